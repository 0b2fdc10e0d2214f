#pragma once
// The signal list and the screening list without a display. The signal list shows the window's
// input and result signals with a tick per signal; it remembers the ticked signals by their key
// (number, code, category, subject, kind, key figure and value), so a signal that comes back
// unchanged after a recalculation is still ticked and one whose value changed is not. Its counts
// colour the window's signal button. The screening list shows the findings as they are held.
// The Qt dialogs only show these models and pass the user's clicks on.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "results/screening.h"
#include "results/signals.h"
#include "sheets/window/controls.h"

namespace tolvane {

class THoofdvenster;
class TExportCommandos;
class THistorie;

inline constexpr TKleur kleur_geel = 0xFFFF00, kleur_geld = 0xC0DCC0;

// A signal's key: its first seven texts joined by tabs (characteristic and action not included).
std::string SignaalSleutel(const TSignalering& s);

class TFrmSignalTonen {
public:
    static constexpr const char* Caption = "Overzicht signaleringswaarden";
    static constexpr const char* KopInvoer = "Signaleringen Invoer-kengetallen";
    static constexpr const char* KopResultaat = "Signaleringen Resultaat-kengetallen";
    static constexpr TKleur KleurKopResultaat = 0xF0FBFF;
    static constexpr std::array<const char*, 10> Kolommen = {"",       "Nummer",   "Code",   "Categorie", "Onderwerp",
                                                             "Soort",  "Kengetal", "Waarde", "Kenmerk",   "Actie"};
    static constexpr std::array<int, 10> KolomBreedtes = {26, 50, 110, 125, 125, 200, 100, 75, 75, 600};
    static constexpr int Breedte = 1370, Hoogte = 774;
    static const char* const Toelichting;

    // One row of a list view: the tick and the nine texts.
    struct TRij {
        bool vink = false;
        std::array<std::string, 9> teksten;
    };

    // The window's two signal lists; both must outlive the dialog.
    TFrmSignalTonen(TSignaleringen& invoer, TSignaleringen& resultaat) : lijsten_{&invoer, &resultaat} {}

    // The window's signal button hears the unticked count and the colour after every count.
    std::function<void(int aantal, TKleur kleur)> KleurSignalering;

    // Empties both lists, the memory of ticked signals and both views; both filters to "all".
    void InitSignalering();
    // Both filters back to "all" (the lists are refilled at once).
    void InitLstSignalering();
    // The ticks of that list from the memory, the counts, the button, then the list refilled.
    void UpdateSignalering(Tsigntype type);
    // A filter chosen: 0 all, 1 unticked, 2 ticked.
    void RbtTonenClick(Tsigntype type, int filter);
    // The user (un)ticked row `rij` of a list view: the row is the selected one.
    void ZetVink(Tsigntype type, int rij, bool aan);
    // A click in a list view whose rows' ticks are as the view shows them; `geselecteerd` the
    // selected row, -1 none.
    void LstSignaleringClick(Tsigntype type, int geselecteerd);

    const std::vector<TRij>& Rijen(Tsigntype type) const { return rijen_[type]; }
    int Filter(Tsigntype type) const { return filter_[type]; }
    // The filter's three captions with the counts of the last count (design captions before it).
    const std::array<std::string, 3>& FilterItems(Tsigntype type) const { return items_[type]; }
    const std::vector<std::string>& Onthouden() const { return ok_; }
    TKleur FBtnColor = kleur_venster;
    int Ongecontroleerd() const { return ongecontroleerd_; }

    // Layout: the upper panel's height and the width of the "Actie" column.
    static int HoogteInvoer(int dialoogHoogte, int hoogteOnder) { return (dialoogHoogte - hoogteOnder - 32) / 2; }
    static int BreedteActie(int lijstBreedte);

private:
    void TelEnKleur();
    void Vul(Tsigntype type);
    std::array<TSignaleringen*, 2> lijsten_;
    std::vector<std::string> ok_;
    std::array<std::vector<TRij>, 2> rijen_;
    std::array<int, 2> filter_{0, 0};
    std::array<std::array<std::string, 3>, 2> items_{
        std::array<std::string, 3>{"Toon alle items", "Toon alle ongecontroleerde items", "Toon alle gecontroleerde items"},
        std::array<std::string, 3>{"Toon alle items", "Toon alle ongecontroleerde items", "Toon alle gecontroleerde items"}};
    int ongecontroleerd_ = 0;
};

class TFrmScreeningTonen {
public:
    static constexpr const char* Caption = "Overzicht screeningswaarden met een onreralistische uitkomst";
    static constexpr std::array<const char*, 6> Kolommen = {"Omschrijving", "Eenheid", "Minimum",
                                                            "Maximum",      "Waarde",  "Resultaat"};
    static constexpr std::array<int, 6> KolomBreedtes = {500, 125, 75, 75, 75, 75};
    static constexpr int Breedte = 900, Hoogte = 500;
    static const char* const Toelichting;

    // The rows become the findings as they stand now.
    void InitScreening(const TScreeningLijst& lijst);
    const std::vector<std::array<std::string, 6>>& Rijen() const { return rijen_; }
    // The description column: what the list view leaves after the other columns and 4 pixels,
    // never more than 500.
    static int BreedteOmschrijving(int lijstBreedte);

private:
    std::vector<std::array<std::string, 6>> rijen_;
};

// The window's signal and screening lists with their two dialogs: the buttons "Toon
// signaleringen" and "Toon screening" show them, a calculation refreshes the signals, and opening
// a file or starting a new one forgets the ticks.
class TSignaalVensters {
public:
    // Registers the window's button handlers; everything given must outlive it.
    TSignaalVensters(THoofdvenster& venster, TExportCommandos& exports);
    ~TSignaalVensters();
    TSignaalVensters(const TSignaalVensters&) = delete;
    TSignaalVensters& operator=(const TSignaalVensters&) = delete;

    TSignaleringen ListObjSignInv, ListObjSignRes;
    TScreeningLijst ListObjScreen;
    TFrmSignalTonen FrmSignalTonen{ListObjSignInv, ListObjSignRes};
    TFrmScreeningTonen FrmScreeningTonen;
    // Show a dialog without blocking the window (the Qt view); nothing without a display.
    std::function<void()> ToonSignalen, ToonScreening;

    // Takes both signal families as the one run evaluated them on the window's calculation and
    // refreshes the dialog; only while the user works in the window.
    void UitvoerenSignalering();
    // A file opened or a new one: the ticks are forgotten.
    void ResetSignalering();
    // Takes the screening of the window's calculation, as the one run made it, into ListObjScreen
    // while the user works in the full program with the cycles and the screening box ticked (a
    // calculation made before the box was ticked is made again), and shows the outcome: the red image
    // and the button with the count over findings, the green image over none. A calculation that
    // did not complete shows neither, so no "geen onrealistische waarden" stands for it.
    void UitvoerenScreening();
    void BtnSignaleringClick();
    void BtnScreeningClick();

private:
    THoofdvenster& venster_;
    TExportCommandos& exports_;
    bool herberekend_ = false;  // the screening box's own calculation is under way
};

}  // namespace tolvane
