#pragma once
// The main window without a display: its controls (the model built from the inventory), its
// state and its operations. The Qt window holds one and mirrors its controls; tests drive it
// directly. Change handlers are plain functions over this object, registered by control name.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/enums.h"
#include "sheets/command_line.h"
#include "sheets/controls.h"
#include "sheets/editions.h"

namespace tolvane {

// What the start-up asks of the world outside the model: dialogs, the norm store, the batch.
// The default answers suit a start without a display (every dialog confirmed, nothing loaded).
class IStartDiensten {
public:
    virtual ~IStartDiensten() = default;
    virtual void VulNormen() {}
    // The start screen shown modally; true when it was confirmed.
    virtual bool ToonStartscherm() { return true; }
    virtual void VersieControle() {}
    virtual void OpstartenMetFile(const std::string& /*bestand*/) {}
    virtual void UitvoerenAutomat(const std::string& /*bestand*/) {}
    virtual void ZetLettertype() {}
};

class THoofdvenster {
public:
    explicit THoofdvenster(TEditie editie = StandaardEditie());
    THoofdvenster(const THoofdvenster&) = delete;
    THoofdvenster& operator=(const THoofdvenster&) = delete;

    TControlModel& Model() { return model_; }
    const TControlModel& Model() const { return model_; }
    TControl& C(std::string_view naam) { return model_.Control(naam); }

    // The window's creation: command line, edition, settings files, start screen. False when
    // the program is to end (batch done, option unknown, start screen refused, start-up failed;
    // a failure has been shown through ToonFout).
    bool FormCreate(const std::vector<std::string>& argumenten, const std::string& programmaBestand,
                    IStartDiensten& diensten);

    // The edition's menus, option box, captions and fixed lists, then the layout of the farm
    // type and option: the state the creation leaves the window in.
    void BeginToestand();

    // Edition and its switches.
    void SetNamenSheets();
    void SetNamenSheetsKring();
    void CbxModuleChange();
    void CbxTypeBedrijfChange();

    // The side-branch controls by tag; an invalid tag is reported through ToonMelding and gives
    // null, a valid tag without a control gives null silently.
    TControl* GetChkGraas(int tag);
    TControl* GetPnlGraas(int tag);
    TControl* GetLblGraas(int tag);
    TControl* GetSpeGraas(int tag);
    TControl* GetRbtGraas(int tag);
    TControl* GetChkIntensief(int tag);
    TControl* GetSpeIntensiefAanw(int tag);
    TControl* GetSpeIntensiefHuis(int tag);
    TControl* GetCbxIntensiefHuis(int tag);
    TControl* GetBtnIntensiefHuis(int tag);
    TControl* GetLblIntensiefHuis(int tag);
    TControl* GetChkAkker(int tag);
    TControl* GetSpeAkkerOpp(int tag);
    TControl* GetLblAkkerOpp(int tag);
    TControl* GetEdtAkkerOHP(int tag);
    TControl* GetEdtAkkerOBP(int tag);
    TControl* GetSpeAkkerOHP(int tag);
    TControl* GetSpeAkkerOBP(int tag);
    TControl* GetLblAkkerOHP(int tag);
    TControl* GetLblAkkerOBP(int tag);

    // The display text of a housing code (the norm store's); without one the code itself.
    std::function<std::string(const std::string&)> StalNaam;

    // State, named as the window's fields.
    TProgramma Programma() const { return editie_.programma; }
    TRelease Release() const { return editie_.release; }
    const TEditie& Editie() const { return editie_; }
    bool jnOptieKring() const { return FjnOptieKring; }
    const std::string& typeZUZ() const { return FTypeZUZ; }
    const TOpdrachtregel& Opdrachtregel() const { return opdracht_; }

    TModusInvoer FModusInvoer = invoer_systeem;
    TModusControle FModusControle = controle_uit;
    bool FjnOptieKring = false;
    std::string FTypeZUZ = "MK";
    std::string Caption;
    std::int32_t FVersie6 = 0;
    std::string FIniFile_ProgramFile, FIniFile_ProgramData, FBeginDir, FLogoBedrijf;
    std::vector<std::string> BestandHistorie;
    bool FDisclaimTonen = false, FDisclaimGetoond = false;
    bool FjnCreateHelp = false;
    bool FIsClosing = false;
    bool FIsJaarprognose = false;
    bool FIsOpgeslagen = true;
    std::array<bool, 14> FSheetOk{};
    // What the start-up did, for whoever shows the window.
    bool StartschermGetoond = false;
    bool LettertypeGezet = false;

    // Closing: the recent files and the company identity go to the data ini, except in run mode 1.
    void FormClose(const std::string& huidigBestand);

private:
    void InitRoosters();
    void VasteLijsten();
    void SetEditieStart();
    void ZetZichtbaar(std::string_view naam, bool zichtbaar);
    void ZetZichtbaarEnAan(std::string_view naam, bool aan);
    TControl* PerTag(const char* melding, TSoortControl soort, const char* ouder, int tag, bool geldig, int eigenTag);

    TEditie editie_;
    TControlModel model_;
    TOpdrachtregel opdracht_;
};

}  // namespace tolvane
