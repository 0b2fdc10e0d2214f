// The manure-flow dialog's content: three tables of the manure-flow record, written cell by cell.

#include "sheets/frames/manure_flow_dialog.h"

#include <cmath>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "sheets/frames/result_frame_build.h"
#include "sheets/frames/text_reader.h"

namespace tolvane {

using namespace frames;

namespace {

// The window's grid cell has the same short name.
using Cel = frames::TCel;

// The organic manure's flow: caption, field (tons, N, P2O5), label prefix.
struct TStroomRij {
    const char* bijschrift;
    // A pointer to member, so one loop can build and fill all rows; `s.*r.veld` fetches the array
    // from the record at hand.
    arr02 TMeststromen::*veld;
    const char* label;
};
// The constructor builds the rows from this table and SchrijfResultaat fills them from it, so a
// new line here is both shown and written. The signs are caption text only: nothing is added up,
// and the closing stock comes from its own field.
constexpr TStroomRij kStromen[] = {
    {"Beginvoorraad mest", &TMeststromen::OmBeginVrd, "LblBv"},
    {"+  Netto excretie veestapel (VUM)", &TMeststromen::OmExcretie, "LblProd"},
    {"+  Strooisel, voerresten en spoelwater", &TMeststromen::OmStroVorest, "LblStro"},
    {"+  Mestaanvoer", &TMeststromen::OmAanvoer, "LblAan"},
    {"-  Mestafvoer", &TMeststromen::OmAfvoer, "LblAfv"},
    {"-  Mest geproduceerd in wei", &TMeststromen::OmWeidemest, "LblWei"},
    {"-  Toediening aan gewassen (sluitpost)", &TMeststromen::OmToediening, "LblToed"},
    {"=  Eindvoorraad mest", &TMeststromen::OmEindVrd, "LblEv"},
};

// A norm row: nitrogen and phosphate of a field, whether its elements run 0-2 or 1-2.
struct TNormRij {
    const char* bijschrift;
    const char* label;
    // Functions instead of a member pointer, because the fields behind the rows have different
    // array types and one pointer type could not hold them all.
    float (*stikstof)(const TMeststromen&);
    float (*fosfaat)(const TMeststromen&);
};
// Each field and index makes its own function: Element<&TMeststromen::DrmRuimte, 2> returns
// m.DrmRuimte[2].
template <auto Veld, int K>
float Element(const TMeststromen& m) {
    return (m.*Veld)[K];
}
// Expands to two initialisers separated by a comma, which fill `stikstof` and `fosfaat` in that
// order.
#define TOLVANE_NP(veld) &Element<&TMeststromen::veld, 1>, &Element<&TMeststromen::veld, 2>
const TNormRij kDierlijk[] = {
    {"Netto excretie veestapel (ZUZ)", "LblOmExcr", TOLVANE_NP(DrmExcretie)},
    {"+  Beginvoorraad mest - eindvoorraad mest", "LblOmVrd", TOLVANE_NP(DrmVrdMut)},
    {"+  Mestaanvoer - mestafvoer", "LblOmAkVk", TOLVANE_NP(DrmAanAfv)},
    {"=  Dierlijke mest geplaatst", "LblOmPlaats", TOLVANE_NP(DrmPlaats)},
    {"-   Plaatsingsruimte dierlijke mest", "LblOmRuimte", TOLVANE_NP(DrmRuimte)},
    {"=  Geplaatst boven wettelijke norm", "LblOmBoven", TOLVANE_NP(DrmBoven)},
};
const TNormRij kMeststoffen[] = {
    {"Werkzame organische mest, geplaatst", "LblMstWrkz", TOLVANE_NP(MstWerkz)},
    {"+  Kunstmest verbruik", "LblMstKume", TOLVANE_NP(MstKume)},
    {"-   Gebruiksruimte meststoffen", "LblMstRuim", TOLVANE_NP(MstRuim)},
    {"=  Verbruik boven wettelijke norm", "LblMstOver", TOLVANE_NP(MstOver)},
};
#undef TOLVANE_NP

// The effectiveness of the applied organic manure: caption, field, label prefix (1 N, 2 P2O5).
struct TWerkingRij {
    const char* bijschrift;
    // Another array type than in the flow table, read at 1 and 2 only, so these rows have no cell
    // for tons.
    arr2 TMeststromen::*veld;
    const char* label;
};
constexpr TWerkingRij kWerking[] = {
    {"Graasdieren mest, op het bedrijf geproduceerd", &TMeststromen::WkcEigen, "LblWkcEigen"},
    {"Graasdieren mest, aangevoerd", &TMeststromen::WkcGraasAan, "LblWkcGraas"},
    {"Overige dierlijke mest", &TMeststromen::WkcOverig, "LblWkcOverig"},
    {"Compost", &TMeststromen::WkcCompost, "LblWkcCompost"},
};

std::string Getal(std::string_view patroon, extended waarde) { return FormatFloat(patroon, waarde); }

// An excess of a whole kilogram or more is red; less, none or a negative one green.
TFrameKleur KleurOverschot(float waarde) { return std::trunc(waarde) > 0 ? kFrameTeVeel : kFrameBinnenNorm; }

// The suffixes become the cells from left to right: "LblBv" with "Tot0" and "Tot1" gives LblBvTot0
// and LblBvTot1. Their order must therefore follow the column heads.
std::vector<Cel> Cellen(const std::string& prefix, std::initializer_list<const char*> achtervoegsels) {
    std::vector<Cel> c;
    for (const char* a : achtervoegsels) c.emplace_back(prefix + a);
    return c;
}

// The heads of a nitrogen-and-phosphate table, total and per hectare.
void NormKoppen(TBouwer& m, const char* naam, const char* titel) {
    // The title goes in as a named label so that the constructor can find it and make it bold. The
    // empty texts keep the five columns aligned over the caption and four value cells.
    m.KopRij({N(naam, titel), "Mestbeleid totaal", "", "Mestbeleid per hectare", ""});
    m.KopRij({"", "stikstof", "fosfaat", "stikstof", "fosfaat"});
    m.KopRij({"", "(kg)", "(kg)", "(kg/ha)", "(kg/ha)"});
}

}  // namespace

std::string TFrmMeststromen::ExcretieVumMelding() {
    return "Netto excretie veestapel (VUM):\n"
           "Dit is de excretie van stikstof en fosfaat \"onder de staart van de koe\", verminderd met de "
           "gasvormige N-verliezen waaronder ammoniakemissie.\n"
           "Deze gasvormige verliezen zijn niet alleen afhankelijk van diersoort en type mest, maar ook afhankelijk "
           "van de opgegeven staltypes.\n"
           "Overigens zijn de N en P in voerresten geen onderdeel van de netto excretie ZUZ.\n"
           "De netto VUM-excretie stikstof kan afwijken van de netto ZUZ-excretie stikstof door verschil in "
           "rekenwijze N-emissie bij overige graasdieren.";
}

// Three releases give the full dialog, any other the reduced one. The flag is set before the body
// because the help text, the visible blocks, the caption and the height all depend on it. All
// blocks are built in either case and merely hidden, so filling needs no test of the edition.
TFrmMeststromen::TFrmMeststromen(TRelease release)
    : volledig_(release == vum_intern || release == vum_controle || release == vum_plus) {
    TBouwer m(inhoud_, 0, "TFrmMeststromen");
    const char* hint = "Klik voor meer informatie";

    m.Blok("PnlOrgmest", "Bemesting organische mest (excl. kunstmestvervangers)");
    m.Knop("BtnBemestingDm", hint, volledig_ ? rtBemestingDm1 : rtBemestingDm2);
    m.KopRij({N("SttMeststroom", "Meststroom organische mest"), "Meststroom totaal", "", "", "Meststroom per hectare",
              "", "", "Mestsamenstelling", ""});
    m.KopRij({"", "mest", "stikstof", "fosfaat", "mest", "stikstof", "fosfaat", "stikstof", "fosfaat"});
    m.KopRij({"", "(ton)", "(kg)", "(kg)", "(ton/ha)", "(kg/ha)", "(kg/ha)", "(kg/ton)", "(kg/ton)"});
    for (const TStroomRij& r : kStromen) {
        // Three totals, three values per hectare and two contents. There is no Sam0, since the
        // contents are per ton and tons per ton would say nothing.
        m.Rij(r.bijschrift, Cellen(r.label, {"Tot0", "Tot1", "Tot2", "Ha0", "Ha1", "Ha2", "Sam1", "Sam2"}));
        // Recognises the row by its field, not its caption or position. The button belongs to the
        // row just added, so it must be made inside the loop, before the next row.
        if (r.veld == &TMeststromen::OmExcretie) {
            m.Toelichting("BtnExcretieVUM", hint, ExcretieVumMelding());
            m.Laatste().tekst = "i";
        }
    }

    m.Blok("PnlGebrNormDm");
    NormKoppen(m, "SttGebrNormDm", "Gebruiksnormen dierlijke mest");
    for (const TNormRij& r : kDierlijk) m.Rij(r.bijschrift, Cellen(r.label, {"Tot1", "Tot2", "Ha1", "Ha2"}));

    m.Blok("PnlKunstmest", "Gebruik meststoffen (mestbeleid)");
    m.Knop("BtnMeststoffen", hint, rtMeststoffen);
    m.KopRij({N("SttWerking", "Werking toegediende organische mest"), "stikstof", "fosfaat"});
    for (const TWerkingRij& r : kWerking) m.Rij(r.bijschrift, Cellen(r.label, {"1", "2"}));
    NormKoppen(m, "SttGebrNormMst", "Gebruiksnormen meststoffen");
    for (const TNormRij& r : kMeststoffen) m.Rij(r.bijschrift, Cellen(r.label, {"Tot1", "Tot2", "Ha1", "Ha2"}));

    for (const char* n : {"SttMeststroom", "SttGebrNormDm", "SttWerking", "SttGebrNormMst"}) inhoud_[n].vet = true;
    // The design's caption of every value cell until the first filling.
    ElkeWaarde(inhoud_, [](TFrameLabel& l) { l.tekst = "0"; });

    // The reduced editions show the flow of organic manure only.
    for (TFrameBlok& b : inhoud_.blokken)
        if (b.naam != "PnlOrgmest") b.zichtbaar = volledig_;
    bijschrift_ = volledig_ ? "Meststromen en controle bemestingsnormen" : "Analyse meststromen";
    hoogte_ = volledig_ ? 815 : HoogteOrgmest() + 96;
}

// Clears the texts only; the red or green background of the excess rows stays until the next
// filling sets it again.
void TFrmMeststromen::InitLabels() {
    ElkeWaarde(inhoud_, [](TFrameLabel& l) { l.tekst.clear(); });
}

// Formats the record's numbers into the cells. The totals are the record's own; the values per
// hectare and the contents are calculated here, by divisions that go through VeiligDelen because
// neither the area nor the tons are tested for zero in this method.
void TFrmMeststromen::SchrijfResultaat(const TRekenUitvoer& uitvoer, const TRekenInvoer& invoer) {
    const TMeststromen& s = uitvoer.Meststromen;
    TFrameInhoud& f = inhoud_;
    const extended opp = invoer.OppBedrijf();
    const std::string k[] = {"0", "1", "2"};
    for (const TStroomRij& r : kStromen) {
        const arr02& w = s.*r.veld;
        const std::string p = r.label;
        // With 50 ha, 2500 kg of nitrogen in w[1] shows "2500" in Tot1 and "50" in Ha1.
        for (int i = 0; i <= 2; ++i) {
            f[p + "Tot" + k[i]].tekst = Getal("0", w[i]);
            f[p + "Ha" + k[i]].tekst = Getal("0", VeiligDelen(w[i], opp));
        }
        // Elements 1 and 2 are divided by the tons in element 0: 2000 kg in 500 tons shows as
        // "4.00" kg per ton.
        for (int i = 1; i <= 2; ++i) f[p + "Sam" + k[i]].tekst = Getal("0.00", VeiligDelen(w[i], w[0]));
    }
    // Takes the table as `auto` because the two norm tables differ in length and are therefore
    // different array types.
    auto normRijen = [&](const auto& rijen) {
        for (const TNormRij& r : rijen) {
            // This local array counts from 0 while the labels count from 1, hence w[i - 1]:
            // nitrogen, w[0], goes to Tot1 and Ha1.
            const float w[] = {r.stikstof(s), r.fosfaat(s)};
            const std::string p = r.label;
            for (int i = 1; i <= 2; ++i) {
                f[p + "Tot" + k[i]].tekst = Getal("0", w[i - 1]);
                f[p + "Ha" + k[i]].tekst = Getal("0", VeiligDelen(w[i - 1], opp));
            }
        }
    };
    normRijen(kDierlijk);
    normRijen(kMeststoffen);
    // The parentheses around s.*r.veld are required, as the index would otherwise bind to r.veld
    // first.
    for (const TWerkingRij& r : kWerking)
        for (int i = 1; i <= 2; ++i) f[r.label + k[i]].tekst = Getal("0", (s.*r.veld)[i]) + " %";
    // Both pairs must have the same type for this list to compile, so a row added here needs a
    // field of the type DrmBoven and MstOver share.
    for (const auto& [p, w] : {std::pair{"LblOmBoven", &s.DrmBoven}, std::pair{"LblMstOver", &s.MstOver}})
        for (int i = 1; i <= 2; ++i) {
            // The total decides the colour of both cells: an excess of 1.4 kg on 50 ha truncates
            // to 1 and makes both red, though the cell per hectare reads "0". With 0.9 or -3.5
            // both are green.
            const TFrameKleur kleur = KleurOverschot((*w)[i]);
            f[p + std::string("Tot") + k[i]].achtergrond = kleur;
            f[p + std::string("Ha") + k[i]].achtergrond = kleur;
        }
}

// Without a screen BijToon is empty, and calling it would throw.
void TFrmMeststromen::Toon() {
    if (BijToon) BijToon(*this);
}

}  // namespace tolvane
