#pragma once
// The report-choice dialog without a display: the report type, the six groups of section boxes
// with their three-state master boxes, and OK, which writes the choice into the program's report
// choice and the data ini. The Qt dialog mirrors the boxes and passes the user's clicks in.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/report_choice.h"
#include "sheets/window/controls.h"  // TVinkStand

namespace tolvane {

struct TKeuzeVak {
    int Tag = 0;  // section code 11..63; a master box has 10 x its group number
    std::string Bijschrift;
    TVinkStand Stand = TVinkStand::uit;
    bool Ingeschakeld = true;
};

// The report choice kept in the data ini file at `pad`.
TRapportKeuzeOpslag IniRapportKeuzeOpslag(const std::string& pad);

class TFrmRapportKeuze {
public:
    static constexpr const char* GroepTitels[6] = {"     Basis", "     Bedrijf",   "     Vee",
                                                   "     Mest",  "     Bodem", "     Voer/gewas"};

    TFrmRapportKeuze(TRapportage& rapportage, TRapportKeuzeOpslag opslag, TRelease release);

    // The stored type (limited to 0..2) chosen and its boxes set.
    void FormShow();
    // Report type 0 free choice, 1 short, 2 complete.
    void RdgRapportKeuzeClick(int index);
    // The user clicks a master box (group 0..5): a ticked master is unticked, an unticked or
    // grey one ticked, and the group's enabled boxes follow it.
    void MasterClick(int groep);
    // The user clicks a section box: it toggles and its master shows all, none or some.
    void SectieClick(int tag);
    // OK: the type and sections into the report choice, the type into the ini, and for the free
    // choice the sections too.
    void BtnOkClick();

    int ItemIndex() const { return itemIndex_; }
    // The group boxes take the radio group's colour only for the free choice.
    bool GroepenVrij() const { return itemIndex_ == rapport_vrij; }
    const std::array<TKeuzeVak, 6>& Masters() const { return masters_; }
    const std::vector<TKeuzeVak>& Secties() const { return secties_; }
    // The section box of a tag; null (told as "Onbekende tag voor checkbox") for an unknown one.
    TKeuzeVak* GetCbxRapport(int tag);

private:
    void LeesIni();
    void ZetMaster(int groep);
    TRapportage& rapportage_;
    TRapportKeuzeOpslag opslag_;
    TRelease release_;
    int itemIndex_ = 0;
    std::array<TKeuzeVak, 6> masters_;
    std::vector<TKeuzeVak> secties_;
};

}  // namespace tolvane
