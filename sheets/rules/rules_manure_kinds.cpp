// The organic-manure kinds present on the manure sheet, the end-stock contents that follow the
// begin stock, the methods of mineral concentrate, and the fertilisation dialog's totals per
// land use taken over into the manure and fertiliser sheets.
#include <string>

#include "model/numbers.h"
#include "sheets/rules/fertilisation_dialog.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

struct TOmKolom {
    TomSoort soort;
    const char* kort;  // the kind's part of its control names
};

constexpr TOmKolom omKolommen[] = {
    {om_dmstal, "DmStal"},   {om_vmstal, "VmStal"},   {om_compost, "Compost"},
    {om_fracdun, "FracDun"}, {om_fracdik, "FracDik"}, {om_renuwat, "RenuWat"},
    {om_minconc, "MinConc"}, {om_digest, "Digest"},   {om_overig, "Overig"},
};

const TOmKolom* Kolom(TomSoort soort) {
    for (const TOmKolom& k : omKolommen)
        if (k.soort == soort) return &k;
    return nullptr;
}

// The kinds in the order of the fertilisation dialog's organic rows 1..11.
constexpr const char* bemestSoorten[] = {"DmGraas", "VmGraas", "DmStal", "VmStal", "Compost", "FracDun",
                                         "FracDik", "RenuWat", "MinConc", "Digest", "Overig"};

}  // namespace

void TSheetRegels::ChkOmSoortClick(TomSoort soort) {
    const TOmKolom* k = Kolom(soort);
    if (!k) return;
    TControlModel::TBundel bundel(m_);
    const std::string s = k->kort;
    ToonOmSoort(soort);
    // Switched off or on again by the user, a kind starts from nothing; its contents stay. A plan
    // being loaded brings its own amounts and application.
    if (v_.FModusInvoer == invoer_gebruiker) {
        for (const char* veld : {"VrdBegin0", "VrdEind0", "Aan0", "Afv0"})
            if (TControl* c = Z("Spe" + s + veld)) m_.ZetSpinWaarde(*c, 0);
        m_.RoepHandler("Spe" + s + "Aan0");
        FrmBemesten().InitOmBemesting(soort);
        VulBemestingen(bem_om);
    }
    if (soort == om_renuwat || soort == om_minconc || soort == om_digest || soort == om_overig) SetToedMethMinConc();
}

void TSheetRegels::ToonOmSoort(TomSoort soort) {
    const TOmKolom* k = Kolom(soort);
    if (!k) return;
    const std::string s = k->kort;
    const TControl* chk = Z("Chk" + s);
    const bool aan = chk && chk->vink == TVinkStand::aan;
    if (soort == om_digest || soort == om_overig) Zichtbaar("Spe" + s + "TAN", aan);
    // The explanation stands in the digestate's row and goes with its field.
    if (soort == om_digest) Zichtbaar("BtnToelOmTAN", aan);
    // The kind's column (the window has no panel per kind): its stock, supply and removal.
    for (const char* veld : {"VrdBegin0", "VrdBegin1", "VrdBegin2", "VrdEind0", "VrdEind1", "VrdEind2", "Aan0", "Afv0"})
        Zichtbaar("Spe" + s + veld, aan);
}

bool TSheetRegels::MinConc_Aanwezig() const {
    const TControl* c = m_.Zoek("ChkMinConc");
    return c && c->vink == TVinkStand::aan;
}

void TSheetRegels::SetToedMethMinConc() {
    const bool E = MinConc_Aanwezig() && v_.FjnOptieKring;
    for (const char* n : {"SpeMethMcGras1", "SpeMethMcGras2", "SpeMethMcGras3", "SpeMethMcGras5", "SpeMethMcGras6",
                          "SpeMethMcBouw1", "SpeMethMcBouw2", "SpeMethMcBouw3", "SpeMethMcBouw4"})
        Aan(n, E);
    // Undiluted surface spreading is never allowed for mineral concentrate.
    Aan("SpeMethMcGras4", false);
    Aan("SpeMethMcBouw5", false);
    v_.SetColorSpeDisable();
}

void TSheetRegels::SpeOmVrdGehChange(const std::string& afzender) {
    const auto pos = afzender.find("VrdBegin");
    if (v_.FModusInvoer == invoer_gebruiker && pos != std::string::npos && afzender.size() == pos + 9 && (afzender.back() == '1' || afzender.back() == '2')) {
        const std::string eind = afzender.substr(0, pos) + "VrdEind" + afzender.back();
        if (const TControl* van = Z(afzender)) Tekst(eind, van->tekst);
    }
    OmToedChange();
}

// --- Fertilisation per land use ------------------------------------------------------------------

void TSheetRegels::VulBemestingen(Tbemesten aBem) {
    if (v_.FModusInvoer == invoer_systeem) return;
    TControlModel::TBundel bundel(m_);
    TFrmBemesten& dlg = FrmBemesten();
    struct TGrond {
        char code;
        const char* naam;  // part of the edit names
        const char* opp;   // area label
    };
    static constexpr TGrond gronden[] = {{'A', "Akker", "LblOppAkker"}, {'M', "Mais", "LblOppMais"}, {'N', "Natuur", "LblOppNatuur"}};
    if (aBem == bem_om) {
        dlg.OpenBemesting(bem_om);
        for (const TGrond& g : gronden)
            for (int k = 1; k <= 11; ++k) {
                std::string naam = std::string("Edt") + bemestSoorten[k - 1] + g.naam + "TonHa";
                // The one edit of the design spelled otherwise.
                if (naam == "EdtMinConcMaisTonHa") naam = "EdtMinConcMaisTonha";
                Tekst(naam, dlg.GetBemestingText(bem_om, g.code, k));
            }
        OmToedChange();
        return;
    }
    if (aBem != bem_km) return;
    dlg.OpenBemesting(bem_km);
    TControl* grid = Z("GrdKunstmest");
    static constexpr const char* stammen[] = {"EdtKmKg", "EdtNamm", "EdtNnit", "EdtNure", "EdtFosf", "EdtKali", "EdtLime", "EdtDolo"};
    static constexpr int kolommen[] = {0, 8, 9, 10, 11, 12, 13, 14};
    for (const TGrond& g : gronden) {
        // A land use without area keeps what its edits show.
        if (!(Getal(g.opp) > 0)) continue;
        float som[8] = {};
        for (int r = 1; r <= 40; ++r) {
            const float a = TekstNaarGetal(dlg.GetBemestingText(bem_km, g.code, r));
            som[0] += a;
            for (int i = 1; i < 8; ++i) {
                const int kol = kolommen[i];
                // Potash and lime have columns only with the nutrient cycle.
                const bool cel = grid && r < grid->rijen && kol < grid->kolommen && (kol < 12 || v_.FjnOptieKring);
                som[i] += a * (cel ? TekstNaarGetal(m_.Cel(*grid, kol, r).tekst) : 0.0f) / 100;
            }
        }
        for (int i = 0; i < 8; ++i) Tekst(std::string(stammen[i]) + g.naam, FormatFloat("0", som[i]));
    }
    KmToedChange();
}

void TSheetRegels::BtnBemestClick(Tbemesten aBem) {
    if (FrmBemesten().Toon(aBem)) VulBemestingen(aBem);
    v_.SetColorSpeDisable();
    v_.ControleerSheet(aBem == bem_om ? 9 : 10, false);
}

}  // namespace tolvane
