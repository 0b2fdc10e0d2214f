// The fertiliser and bedding batch grids: their cell rules (editor, kind list, what may be clicked
// or selected, hints) and the totals under them, with the urea application methods that the
// fertiliser totals switch on.
#include <array>
#include <string>

#include "model/code_tables.h"
#include "model/numbers.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// The eight fertiliser quantities: product, then the contents of columns 8 to 14.
constexpr const char* kmGrootheden[] = {"Hoev", "Namm", "Nnit", "Nure", "Fosf", "Kali", "Lime", "Dolo"};
// Supply, removal, start stock and end stock, by grid column 4 to 7.
constexpr const char* kmRegels[] = {"Aan", "Afv", "Bv", "Ev"};

std::string IntervalHint() { return "Minimum: " + FormatFloat("0", 0) + " - " + "Maximum: " + FormatFloat("0", 100); }

const std::string& CelTekst(const TControlModel& m, const TControl& g, int kolom, int rij) {
    static const std::string leeg;
    if (kolom >= g.kolommen || rij >= g.rijen) return leeg;
    return m.Cel(g, kolom, rij).tekst;
}

}  // namespace

// --- Fertiliser grid ---------------------------------------------------------------------------

void TSheetRegels::VulTotalenGrid_Kunstmest(TControl& grid) {
    TControlModel::TBundel bundel(m_);
    using TRij = std::array<single, 8>;
    std::array<TRij, 4> alle{}, vlb{};
    for (int rij = 1; rij < grid.rijen; ++rij) {
        const bool vloeibaar = m_.Cel(grid, 3, rij).index == 1;
        for (int j = 0; j < 4; ++j) {
            const std::string& t = CelTekst(m_, grid, 4 + j, rij);
            if (t.empty()) continue;
            const single q = TekstNaarGetal(t);
            // A negative stock (pasted text) is left out; supply and removal count with their sign.
            if (j < 2 ? q == 0 : !(q > 0)) continue;
            for (std::array<TRij, 4>* doel : {&alle, &vlb}) {
                if (doel == &vlb && !vloeibaar) continue;
                TRij& d = (*doel)[static_cast<std::size_t>(j)];
                d[0] += q;
                for (int k = 1; k <= 7; ++k) {
                    const std::string& gehalte = CelTekst(m_, grid, 7 + k, rij);
                    if (!gehalte.empty()) d[static_cast<std::size_t>(k)] += q * TekstNaarGetal(gehalte) / 100;
                }
            }
        }
    }
    TRij gebruik{}, gebruikVlb{};
    for (std::size_t k = 0; k < 8; ++k) {
        gebruik[k] = alle[0][k] - alle[1][k] + alle[2][k] - alle[3][k];
        gebruikVlb[k] = vlb[0][k] - vlb[1][k] + vlb[2][k] - vlb[3][k];
        for (std::size_t j = 0; j < 4; ++j) Tekst(std::string("LblKm") + kmRegels[j] + kmGrootheden[k], FormatFloat("0", alle[j][k]));
        Tekst(std::string("LblKmToed") + kmGrootheden[k], FormatFloat("0", gebruik[k]));
        Tekst(std::string("LblKmVlb") + kmGrootheden[k], FormatFloat("0", VeiligDelen(gebruikVlb[k], gebruik[k]) * 100) + "%");
    }
    const single ureum = gebruik[3], ureumVlb = gebruikVlb[3];
    for (const char* n : {"SpeMethKmKor1", "SpeMethKmKor2"}) Zichtbaar(n, ureum > 0 && ureum - ureumVlb > 0);
    for (const char* n : {"SpeMethKmVlb1", "SpeMethKmVlb2", "SpeMethKmVlb3"}) Zichtbaar(n, ureum > 0 && ureumVlb > 0);
    KmToedChange();
}

TEditorSoort TSheetRegels::GrdKunstmestGetEditorType(int kolom) {
    if (kolom == 2) return TEditorSoort::keuzelijst;
    if (kolom >= 4 && kolom <= 7) return TEditorSoort::positiefGeheel;
    if (kolom >= 8 && kolom <= 14) return TEditorSoort::positiefGetal;
    return TEditorSoort::normaal;
}

std::vector<std::string> TSheetRegels::GrdKunstmestGetEditorProp(int kolom, int& rijenUitgeklapt) const {
    std::vector<std::string> namen;
    if (kolom == 2 && KunstmestSoorten)
        for (const auto& [naam, vorm] : KunstmestSoorten()) namen.push_back(naam);
    rijenUitgeklapt = static_cast<int>(namen.size());
    return namen;
}

namespace {

// The form a kind fixes (1 granular, 2 liquid), 0 when it comes in either or is not known.
int VormVan(const std::function<std::vector<std::pair<std::string, int>>()>& soorten, const std::string& naam) {
    if (!soorten || naam.empty()) return 0;
    for (const auto& [n, vorm] : soorten())
        if (n == naam) return vorm;
    return 0;
}

}  // namespace

void TSheetRegels::GrdKunstmestComboChange(TControl& grid, int kolom, int rij, const std::string& tekst) {
    if (rij < 1 || rij >= grid.rijen || kolom != 2) return;
    m_.ZetCel(grid, kolom, rij, tekst);
    if (const int vorm = VormVan(KunstmestSoorten, tekst); vorm != 0) {
        TCel& cel = m_.Cel(grid, 3, rij);
        cel.index = vorm - 1;
        m_.ZetCelSoort(grid, 3, rij, TCelSoort::radio);
    }
    // The form may have changed: the totals follow at once rather than with the next edit.
    VulTotalenGrid_Kunstmest(grid);
    v_.ControleerSheet(10, false);
}

bool TSheetRegels::GrdKunstmestCanClickCell(const TControl& grid, int rij, int kolom) const {
    if (kolom != 3 || rij < 1 || rij >= grid.rijen) return true;
    return VormVan(KunstmestSoorten, m_.Cel(grid, 2, rij).tekst) == 0;
}

bool TSheetRegels::GrdKunstmestSelectCell(const TControl& grid, int kolom, int rij) const {
    return kolom >= 1 && kolom <= grid.kolommen - 1 && rij >= 1 && rij <= grid.rijen - 1 && GrdKunstmestCanClickCell(grid, rij, kolom);
}

std::string TSheetRegels::GrdKunstmestGridHint(int rij, int kolom) {
    static const char* koppen[] = {"Ammoniumstikstof", "Nitraatstikstof", "Ureumstikstof", "Fosfaat", "Kali", "Kalksteen", "Dolomiet"};
    if (kolom == 1) return "Omschrijving";
    if (kolom >= 4 && kolom <= 7) return "Hoeveelheid";
    if (kolom >= 8 && kolom <= 14) return rij == 0 ? koppen[kolom - 8] : IntervalHint();
    return "";
}

void TSheetRegels::GrdKunstmestExit(TControl& grid) {
    v_.ControleerInvoerGrid(10, grid, true);
    v_.ControleerSheet(10, false);
}

// --- Bedding grid ------------------------------------------------------------------------------

void TSheetRegels::VulTotalenGrid_Strooisel(TControl& grid) {
    TControlModel::TBundel bundel(m_);
    for (int soort = 1; soort <= 4; ++soort) {
        const std::string naam(StrooiselNamen[soort]);
        single gebruik = 0, n = 0, p = 0;
        for (int rij = 1; rij < grid.rijen; ++rij) {
            if (m_.Cel(grid, 2, rij).tekst != naam) continue;
            auto w = [&](int kolom) { return TekstNaarGetal(CelTekst(m_, grid, kolom, rij)); };
            const single rijGebruik = w(3) - w(4) + w(5) - w(6);
            gebruik += rijGebruik;
            n += rijGebruik * w(7) / 1000;
            p += rijGebruik * w(8) / 1000;
        }
        const std::string s = "EdtStrooisel" + std::to_string(soort);
        Tekst(s + "0", FormatFloat("0", gebruik));
        Tekst(s + "1", FormatFloat("0", n));
        Tekst(s + "2", FormatFloat("0", p));
    }
    v_.ControleerInvoerGrid(11, grid, false);
}

bool TSheetRegels::GrdStrooiselCanEditCell(const TControl& grid, int rij, int kolom) {
    if (kolom < 1 || kolom > grid.kolommen - 1 || rij < 1 || rij > grid.rijen - 1) return false;
    if (rij >= 2) return true;
    // The arable branch's own straw: only its removal and end stock, once it delivers any.
    const TCel& aanvoer = grid.cellen[static_cast<std::size_t>(rij * grid.kolommen + 3)];
    return (kolom == 4 || kolom == 6) && TekstNaarGetal(aanvoer.tekst) > 0;
}

TEditorSoort TSheetRegels::GrdStrooiselGetEditorType(const TControl& grid, int kolom, int rij) {
    if (!GrdStrooiselCanEditCell(grid, rij, kolom) || kolom == 1) return TEditorSoort::normaal;
    return kolom == 2 ? TEditorSoort::keuzelijst : TEditorSoort::positiefGetal;
}

std::vector<std::string> TSheetRegels::GrdStrooiselGetEditorProp(int kolom, int& rijenUitgeklapt) {
    std::vector<std::string> namen;
    if (kolom == 2)
        for (int soort = 1; soort <= 4; ++soort) namen.emplace_back(StrooiselNamen[soort]);
    rijenUitgeklapt = static_cast<int>(namen.size());
    return namen;
}

void TSheetRegels::GrdStrooiselComboChange(TControl& grid, int kolom, int rij, const std::string& tekst) {
    if (rij < 1 || rij >= grid.rijen || kolom != 2) return;
    m_.ZetCel(grid, kolom, rij, tekst);
    // The kind decides which total the row joins: recomputed at once.
    VulTotalenGrid_Strooisel(grid);
    v_.ControleerSheet(11, false);
}

std::string TSheetRegels::GrdStrooiselGridHint(int /*rij*/, int kolom) {
    if (kolom == 1) return "Omschrijving";
    if (kolom == 2) return "Soort";
    if (kolom >= 3 && kolom <= 6) return "Hoeveelheid";
    if (kolom == 7 || kolom == 8) return IntervalHint();
    return "";
}

void TSheetRegels::GrdStrooiselExit(TControl& grid) {
    v_.ControleerInvoerGrid(11, grid, true);
    v_.ControleerSheet(11, false);
}

void TSheetRegels::SpeStrooiselChange(const std::string& afzender) {
    const TControl* c = Z(afzender);
    if (!c || c->tekst.empty()) return;
    // The three shares of one bedding kind keep their total at 100 %: the share-group rule.
    if (AandeelGroep) AandeelGroep(afzender);
}

}  // namespace tolvane

namespace tolvane {

void TSheetRegels::PartijCelGewijzigd(TControl& grid, int kolom, int rij, bool geplakt) {
    if (rij < 1 || rij >= grid.rijen || kolom < 1 || kolom >= grid.kolommen) return;
    if (grid.naam == "GrdKunstmest") {
        if (kolom == 2 && !geplakt) {
            GrdKunstmestComboChange(grid, kolom, rij, m_.Cel(grid, kolom, rij).tekst);
            return;
        }
        if (kolom == 3 && !GrdKunstmestCanClickCell(grid, rij, kolom)) {
            // A form the kind fixes stays as the kind has it.
            m_.Cel(grid, 3, rij).index = VormVan(KunstmestSoorten, m_.Cel(grid, 2, rij).tekst) - 1;
            m_.ZetCelSoort(grid, 3, rij, TCelSoort::radio);
            return;
        }
        VulTotalenGrid_Kunstmest(grid);
        return;
    }
    if (kolom == 2 && !geplakt) {
        GrdStrooiselComboChange(grid, kolom, rij, m_.Cel(grid, kolom, rij).tekst);
        return;
    }
    VulTotalenGrid_Strooisel(grid);
    if (!geplakt) v_.ControleerSheet(11, false);
}

}  // namespace tolvane

namespace tolvane {

void TSheetRegels::HerberekenBladen() {
    VulTotalenGrid_Kunstmest(m_.Control("GrdKunstmest"));
    VulTotalenGrid_Strooisel(m_.Control("GrdStrooisel"));
    for (const char* l : {"N", "G", "M", "A"}) ZichtbaarBodemLand(l);
    UpdateOppOrganMiner();
    SetZichtbaarMinerMonsters();
    ZichtbaarMelkstallen();
    // The removals' contents show for the quantities the plan brought, not only once retyped.
    AfvoerHoevChange();
    v_.EnergieChange();
    // The housing of the loaded plan decides which measures can be chosen.
    SetMaatregelen();
}

}  // namespace tolvane
