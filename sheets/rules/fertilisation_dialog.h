#pragma once
// The fertilisation dialog without a display: organic manure (ton per ha, GrdOm) and mineral
// fertiliser batches (kg over the crop's area, GrdKm) distributed over the 23 crop groups, with
// the rest column, the totals and the figures per land use that the sheets take over on OK. One
// instance lives with the main window; its two grids are controls of the window's model.

#include <array>
#include <functional>
#include <string>

#include "model/enums.h"
#include "sheets/window/controls.h"

namespace tolvane {

class THoofdvenster;

class TFrmBemesten {
public:
    explicit TFrmBemesten(THoofdvenster& venster);
    TFrmBemesten(const TFrmBemesten&) = delete;
    TFrmBemesten& operator=(const TFrmBemesten&) = delete;

    void OpenBemesting(Tbemesten aBem);
    // Opens for one kind and shows the dialog modally (through ToonModaal); true when it closed
    // with OK. Without a display nothing is shown and the answer is Cancel.
    bool Toon(Tbemesten aBem);
    std::function<bool(TFrmBemesten&)> ToonModaal;
    void InitOmBemesting(TomSoort aMest);
    void InitStringGrids();
    void LeegmakenGrid(TControl& grid);
    bool ControleerCell(TControl& grid, int kolom, int rij);
    void ControleerGrid(TControl& grid);

    // Selecting and editing: crop column with area, not the rest column, a named kind row.
    bool GrdBemSelectCell(const TControl& grid, int kolom, int rij) const;
    bool GrdBemCanEditCell(const TControl& grid, int rij, int kolom) const { return GrdBemSelectCell(grid, kolom, rij); }
    void GrdBemSetEditText(TControl& grid, int kolom, int rij);
    void GrdBemExit(TControl& grid);

    // OK: false keeps the dialog open (the invalid-values message has been shown).
    bool FormCloseQuery();
    void FormClose();
    bool BtnBemestenOkClick();
    void BtnBemestenCancelClick();
    void BtnInitOmClick();
    void BtnInitKmClick();
    void BtnToelMestClick();
    void BtnToelToedDmGraasClick();

    // Totals, rest and the figures per land use.
    void VulTotalenGrid(TControl& grid);
    float BeschikbaarOm(int k);
    float BeschikbaarKm(int n);
    std::string GetBemestingText(Tbemesten aBem, char aGrond, int aMestNr);
    float GetBemesting(Tbemesten aBem, char aGrond, int aMestNr);
    float GetBemestingAkker(Tbemesten aBem, int aGewasNr, int aMestNr);

    TControl& GrdOm() { return *om_; }
    TControl& GrdKm() { return *km_; }
    TControl& Getoond() { return FBemType == bem_om ? *om_ : *km_; }

    bool FGrdOmOk = true, FGrdKmOk = true;
    Tbemesten FBemType = bem_om;
    int FColBemRest = 0;
    int FnMest = 11;
    int FGrdHeight = 0, FGrdWidth = 0;
    std::string LblTabel = "  Toediening aan gewassen";
    bool ToelToedZichtbaar = true;
    // Backups of the crop columns: [column - 3][row - 3].
    std::array<std::array<std::string, 13>, 23> FToedOm{};
    std::array<std::array<std::string, 46>, 23> FToedKm{};

private:
    void FormCreate();
    void MaakGrid(TControl& grid, int rijen);
    double Opp(const TControl& grid, int kolom) const;

    THoofdvenster& v_;
    TControlModel& m_;
    TControl* om_;
    TControl* km_;
};

}  // namespace tolvane
