/*
 * Fills and colours two check grids from a finished calculation: the manure flows per category,
 * and the mass balance of three separation streams. The dialogs at the end take the result plus
 * areas, ticks and methods read from the window's controls, and hand them to the grid models. Each
 * fill clears the old cells first and then writes text; the colour methods are asked per cell
 * afterwards and judge what the fill left behind. The manure grid also keeps the unrounded numbers
 * for that, while the separation grid reads its own texts back.
 */
#include "sheets/commands/check_dialogs.h"

#include <algorithm>
#include <cstdint>

#include "model/numbers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// A shown number read back as the user sees it: 0 when it does not read.
extended Getal(std::string_view tekst) {
    // Unreadable text gives 0, which the callers judge differently: as an amount it passes the
    // negative test, as a percentage it counts as out of range.
    extended w = 0;
    if (!LeesGetal(tekst, Decimaalteken(), w)) return 0;
    return w;
}

// A control that is not found reads as not ticked, and so does any state other than aan.
bool Aan(const THoofdvenster& v, const char* naam) {
    const TControl* c = v.Model().Zoek(naam);
    return c && c->vink == TVinkStand::aan;
}

// Taken from the text of a label. A label that is not found gives 0, so that land use is treated
// as having no area.
single Oppervlak(const THoofdvenster& v, const char* naam) {
    const TControl* c = v.Model().Zoek(naam);
    return c ? TekstNaarGetal(c->tekst) : 0;
}

// An input of only spaces and tabs gives an empty string; without the early return the substr
// below would start at npos and throw.
std::string TrimSpatieTab(std::string_view t) {
    const auto b = t.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return std::string(t.substr(b, t.find_last_not_of(" \t") - b + 1));
}

// The column table of the manure-flow grid: the field shown and the categories it is shown for
// (bit n for category n).
constexpr std::uint16_t kAlle = 0xFFF, kZonderWeide = 0xFFE;
// The pointer to member lets one loop in VulMeststromen fill every column, so a column is added or
// moved in the table and not in the loop.
struct TMestControleKolom {
    int kolom;
    arr02 RecCheckMest::*veld;
    std::uint16_t categorieen;
};
// Sets one bit per category: Cats({1, 3, 10}) is 2 + 8 + 1024 = 1034. The result has 16 bits, so a
// category above 15 would be lost in the cast.
constexpr std::uint16_t Cats(std::initializer_list<int> l) {
    std::uint16_t b = 0;
    for (int c : l) b = static_cast<std::uint16_t>(b | (1u << c));
    return b;
}
// The column numbers skip 8, 11, 14, 17 and 19, the narrow separators in KolomBreedtes. Columns 20
// to 23 must stay the four land uses in the order akker, mais, natuur, graspr, because
// VulMeststromen finds their area by subtracting 20.
const TMestControleKolom kMestKolommen[] = {
    {3, &RecCheckMest::VrdBegin, kZonderWeide},
    {4, &RecCheckMest::Productie, Cats({0, 1, 2, 3, 4, 6, 7, 8})},
    {5, &RecCheckMest::Aanvoer, kZonderWeide},
    {6, &RecCheckMest::Afvoer, kZonderWeide},
    {7, &RecCheckMest::VrdEind, kZonderWeide},
    {9, &RecCheckMest::BewerkIng1, Cats({1})},
    {10, &RecCheckMest::BewerkUit1, Cats({10})},
    {12, &RecCheckMest::BewerkIng2, Cats({1, 3, 10})},
    {13, &RecCheckMest::BewerkUit2, Cats({6, 7})},
    {15, &RecCheckMest::BewerkIng3, Cats({1, 6, 8, 10})},
    {16, &RecCheckMest::BewerkUit3, Cats({1, 6, 8, 10})},
    {18, &RecCheckMest::Beschikbaar, kAlle},
    {20, &RecCheckMest::ToedAkker, kZonderWeide},
    {21, &RecCheckMest::ToedMais, kZonderWeide},
    {22, &RecCheckMest::ToedNatuur, kAlle},
    {23, &RecCheckMest::ToedGrasPr, kAlle},
};

// The cells the calculation derives besides the "=" columns: column and categories.
const std::pair<int, std::uint16_t> kBerekend[] = {
    {4, Cats({0, 1, 2, 6, 8})}, {10, Cats({10})}, {13, Cats({6, 7})}, {15, Cats({1, 6, 10})}, {16, Cats({1, 6, 10})},
};

// The category of a value row, -1 for a heading or spacer row.
int CategorieVanRij(int rij) {
    // After two heading rows each category takes four rows: three values and a spacer. Row 8 gives
    // (8 - 2) / 4 = 1 with remainder 2, the phosphate row of category 1; row 9 has remainder 3 and
    // is its spacer. Rows past category 11 also give -1.
    if (rij < 2) return -1;
    const int c = (rij - 2) / 4;
    return (rij - 2) % 4 == 3 || c > 11 ? -1 : c;
}

}  // namespace

// The areas are those the window shows at this moment, not figures from the calculation result.
TMestOppervlakten MestOppervlakten(const THoofdvenster& venster) {
    return {Oppervlak(venster, "LblOppAkker"), Oppervlak(venster, "LblOppMais"), Oppervlak(venster, "LblOppNatuur"),
            Oppervlak(venster, "LblOppGraspr")};
}

// --- manure check -------------------------------------------------------------------------------

const std::array<int, TFrmCheckMest::Kolommen> TFrmCheckMest::KolomBreedtes = {
    150, 80, 40, 75, 75, 75, 75, 75, 3, 75, 75, 3, 75, 75, 3, 75, 75, 9, 75, 9, 75, 75, 75, 75};

// The position in this list is the category number: it indexes CheckMest.Mest and is the bit
// tested in the column masks, so reordering the names means reordering those too.
const std::array<const char*, 12> TFrmCheckMest::Categorieen = {
    "Graasdieren - weidemest",    "Graasdieren - drijfmest",    "Graasdieren - vaste mest", "Staldieren - drijfmest",
    "Staldieren - vaste mest",    "Compost, champost",          "Gescheiden - dunne fractie",
    "Gescheiden - dikke fractie", "Spuiwater, stripwater",      "Mineralenconcentraat",     "Digestaat",
    "Overige organische mest"};

// The one and two asterisks refer to the headings "productie *" and "uitgaand **" set in the
// constructor.
const std::array<const char*, 7> TFrmCheckMest::Voetnoten = {
    "*  Mestproductie is excl. de N-verliezen in stal en mestopslag en incl. onderstaande posten",
    "   - spoelwater         : in meststroom van drijfmest",
    "   - overtollige melk   : in meststroom van drijfmest",
    "   - voerresten          : in meststroom van vaste mest",
    "   - strooisel              : in meststroom van drijfmest (zaagsel en kalk), in meststroom van vaste mest (stro en "
    "overig)",
    "   - zuur-oplossing    : in meststroom van spuiwater, stripwater (o.a. in productie bij luchtwasser en aanvoer bij "
    "strippen)",
    "** Uitgaande bewerkte mest is excl. de N-verliezen tijdens de bewerkingen en uit na-opslag en is incl. "
    "zuur-oplossing bij strippen"};

// With the one-pixel line that GridHoogte adds per row, a category takes 3 * 15 + 7 = 52 pixels.
int TFrmCheckMest::RijHoogte(int rij) {
    if (rij == 0) return 16;
    if (rij == 1) return 20;
    return CategorieVanRij(rij) < 0 ? 6 : 14;
}

// Each column brings one pixel for its grid line, and 4 is added once: the 24 widths listed add up
// to 1497, so the grid is 1497 + 24 + 4 = 1525 wide.
int TFrmCheckMest::GridBreedte() {
    int b = 4;
    for (int w : KolomBreedtes) b += w + 1;
    return b;
}

int TFrmCheckMest::GridHoogte() {
    int h = 4;
    for (int r = 0; r < Rijen; ++r) h += RijHoogte(r) + 1;
    return h;
}

// The upper text is more than a caption: Berekend looks for "=" in it, and CelKleur paints a
// column silver when it is blank.
void TFrmCheckMest::ZetKop(int kolom, const char* boven, const char* onder) {
    tekst_[Index(kolom, 0)] = boven;
    tekst_[Index(kolom, 1)] = onder;
}

// Separator columns get no heading on purpose, which is what makes them silver. The headings of
// columns 20 to 23 are only a starting state; VulMeststromen replaces their upper line at each
// fill.
TFrmCheckMest::TFrmCheckMest() : tekst_(Rijen * Kolommen), waarde_(Rijen * Kolommen) {
    ZetKop(3, "begin", "voorraad");
    ZetKop(4, "+ mest", "productie *");
    ZetKop(5, "+ mest", "aanvoer");
    ZetKop(6, "- mest", "afvoer");
    ZetKop(7, "- eind", "voorraad");
    ZetKop(9, "- vergisten", "ingaand");
    ZetKop(10, "+ vergisten", "uitgaand **");
    ZetKop(12, "- scheiden", "ingaand");
    ZetKop(13, "+ scheiden", "uitgaand **");
    ZetKop(15, "- strippen", "ingaand");
    ZetKop(16, "+ strippen", "uitgaand **");
    ZetKop(18, "= mest", "toediening");
    ZetKop(20, "- bemest", "akkerbouw");
    ZetKop(21, "- bemest", "snijmais");
    ZetKop(22, "= bemest", "natuurgras");
    ZetKop(23, "", "prod. gras");
    for (int c = 0; c < 12; ++c) {
        const int r = EersteRij(c);
        tekst_[Index(0, r)] = Categorieen[static_cast<std::size_t>(c)];
        const char* labels[3][2] = {{"Hoeveelheid", "(ton)"}, {"Stikstof", "(kg)"}, {"Fosfaat", "(kg)"}};
        for (int i = 0; i < 3; ++i) {
            tekst_[Index(1, r + i)] = labels[i][0];
            tekst_[Index(2, r + i)] = labels[i][1];
        }
    }
    Leeg();
}

// Clears only outside the fixed rows and columns, so headings and category labels survive. Text
// and number are reset together, because Consistent reads the numbers behind a cell.
void TFrmCheckMest::Leeg() {
    for (int r = VasteRijen; r < Rijen; ++r)
        for (int k = VasteKolommen; k < Kolommen; ++k) {
            tekst_[Index(k, r)].clear();
            waarde_[Index(k, r)] = 0;
        }
    EdtVerl = {};
}

// A category counts as present when an amount, nitrogen or phosphate figure of one of these flows
// rounds to something other than 0. A lone 0.3 does not bring a category into the grid, a negative
// flow of -2 does. The applications per land use are not looked at.
bool TFrmCheckMest::MestsoortAanwezig(const TRekenUitvoer& uitvoer, int nr) {
    const RecCheckMest& m = uitvoer.CheckMest.Mest[nr];
    for (const arr02* veld : {&m.Productie, &m.Aanvoer, &m.Afvoer, &m.VrdBegin, &m.VrdEind, &m.BewerkIng1,
                              &m.BewerkUit1, &m.BewerkIng2, &m.BewerkUit2, &m.BewerkIng3, &m.BewerkUit3,
                              &m.Beschikbaar})
        for (int i = 0; i <= 2; ++i)
            if (Round((*veld)[i]) != 0) return true;
    return false;
}

// Nothing may be negative, and nutrients need an amount to be in: (0, 5, 0) fails, while (0, 0, 0)
// and (12, 0, 0) pass.
bool TFrmCheckMest::ControleerMest(single ton, single n, single p) {
    if (ton < 0 || n < 0 || p < 0) return false;
    return !(ton == 0 && (n > 0 || p > 0));
}

void TFrmCheckMest::VulMeststromen(const TRekenUitvoer& uitvoer, const TMestOppervlakten& opp) {
    Leeg();
    // Nverl is counted from 1 and the edit boxes from 0, hence the i + 1 here and in the loop at
    // the end.
    for (int i = 0; i < 3; ++i)
        EdtVerlKleur[static_cast<std::size_t>(i)] = uitvoer.CheckMest.Nverl[i + 1] > 0 ? kleur_hemelsblauw : kleur_venster;
    // The last land use with an area closes the application ("="); the arable area never does.
    std::array<const char*, 4> kop = {"= bemest", "", "", ""};
    // With 3 ha of natuur and no graspr, column 22 gets "= bemest" and column 23 an empty heading.
    // That turns 22 into a calculated column for Berekend and 23 silver in CelKleur.
    if (opp.graspr > 0)
        kop = {"- bemest", "- bemest", "- bemest", "= bemest"};
    else if (opp.natuur > 0)
        kop = {"- bemest", "- bemest", "= bemest", ""};
    else if (opp.mais > 0)
        kop = {"- bemest", "= bemest", "", ""};
    for (int k = 0; k < 4; ++k) tekst_[Index(20 + k, 0)] = kop[static_cast<std::size_t>(k)];
    const std::array<bool, 4> metOpp = {opp.akker > 0, opp.mais > 0, opp.natuur > 0, opp.graspr > 0};

    for (int c = 0; c < 12; ++c) {
        // The rows of a skipped category keep their labels and stay empty from the Leeg above.
        if (!MestsoortAanwezig(uitvoer, c)) continue;
        const RecCheckMest& m = uitvoer.CheckMest.Mest[c];
        for (const TMestControleKolom& kol : kMestKolommen) {
            if (!(kol.categorieen & (1u << c))) continue;
            // A land use without area shows nothing, even when the result holds an application for
            // it.
            if (kol.kolom >= 20 && !metOpp[static_cast<std::size_t>(kol.kolom - 20)]) continue;
            const arr02& veld = m.*kol.veld;
            // Without an amount the whole triple stays empty.
            if (veld[0] == 0) continue;
            // The three elements are tonnes, kg nitrogen and kg phosphate, in the order of the row
            // labels. The number is stored unrounded beside the rounded text, so an amount of -0.3
            // still fails Consistent although its text is rounded to whole tonnes.
            for (int i = 0; i < 3; ++i) {
                const std::size_t at = Index(kol.kolom, EersteRij(c) + i);
                tekst_[at] = FormatFloat("0", veld[i]);
                waarde_[at] = veld[i];
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        const single v = uitvoer.CheckMest.Nverl[i + 1];
        EdtVerl[static_cast<std::size_t>(i)] = v == 0 ? "  " : "  " + FormatFloat("0", v);
    }
}

// Judges the whole triple whichever of its rows is asked, so amount, nitrogen and phosphate of one
// flow turn red together. Fixed, empty and spacer cells have nothing to judge and pass.
bool TFrmCheckMest::Consistent(int kolom, int rij) const {
    if (Vast(kolom, rij) || Cel(kolom, rij).empty()) return true;
    const int c = CategorieVanRij(rij);
    if (c < 0) return true;
    const int r = EersteRij(c);
    return ControleerMest(waarde_[Index(kolom, r)], waarde_[Index(kolom, r + 1)], waarde_[Index(kolom, r + 2)]);
}

// A "=" in the upper heading marks the whole column, which is why the result for columns 20 to 23
// changes with the areas. Otherwise kBerekend decides per category: in column 4 category 0 is
// calculated and category 3 is not.
bool TFrmCheckMest::Berekend(int kolom, int rij) const {
    if (Cel(kolom, 0).find('=') != std::string::npos) return true;
    const int c = CategorieVanRij(rij);
    if (c < 0) return false;
    for (const auto& [k, cats] : kBerekend)
        if (k == kolom && (cats & (1u << c))) return true;
    return false;
}

// The order of the tests is the priority. An empty unit label in column 1 means a spacer row and a
// blank heading a separator or unused land use, both silver before contents matter. Red comes
// before blue, so a calculated cell that fails its check still shows as wrong.
TKleur TFrmCheckMest::CelKleur(int kolom, int rij) const {
    if (Vast(kolom, rij)) return kleur_vast;
    if (Cel(1, rij).empty() || TrimSpatieTab(Cel(kolom, 0)).empty()) return kleur_zilver;
    if (Cel(kolom, rij).empty()) return kleur_venster;
    if (!Consistent(kolom, rij)) return kleur_lichtrood;
    if (Berekend(kolom, rij)) return kleur_hemelsblauw;
    return kleur_venster;
}

// --- separation check ---------------------------------------------------------------------------

std::array<TScheidenMethode, 3> ScheidenMethoden(const THoofdvenster& v) {
    // The order must be that of Stromen: graas, stal, digestaat, since VulMestscheiden pairs them
    // by index. Digestaat has no tick box for the third setting and gets a fixed false.
    return {TScheidenMethode{Aan(v, "RbtInvoerMethDmGraasDik"), Aan(v, "RbtInvoerMethDmGraasRnd"), Aan(v, "ChkDmGraasOpg")},
            TScheidenMethode{Aan(v, "RbtInvoerMethDmStalDik"), Aan(v, "RbtInvoerMethDmStalRnd"), Aan(v, "ChkDmStalOpg")},
            TScheidenMethode{Aan(v, "RbtInvoerMethDigestDik"), Aan(v, "RbtInvoerMethDigestRnd"), false}};
}

int TFrmCheckScheiden::GridBreedte() {
    int b = 4;
    for (int w : KolomBreedtes) b += w + 1;
    return b;
}

TFrmCheckScheiden::TFrmCheckScheiden()
    : Stromen{TStroom{"PnlDmGraas", "Mestscheiding drijfmest graasdieren", "GrdDmGraas"},
              TStroom{"PnlDmStal", "Mestscheiding drijfmest staldieren", "GrdDmStal"},
              TStroom{"PnlDigest", "Mestscheiding digestaat uit vergister", "GrdDigest"}} {
    static const char* const koppen[2][5] = {
        {"Ingaande mest", "Uitgaande mest", "Uitgaande mest", "Emissieverlies", "Rendement"},
        {"drijfmest", "dunne fractie", "dikke fractie", "scheiden", "scheiden"}};
    static const char* const labels[10][2] = {{"", ""},           {"", ""},           {"Hoeveelheid", "(ton)"},
                                              {"Droge stof", "(ton)"}, {"Stikstof", "(kg)"}, {"Fosfaat", "(kg)"},
                                              {"", ""},           {"Gehalte DS", "(kg/ton)"}, {"Gehalte N", "(kg/ton)"},
                                              {"Gehalte P2O5", "(kg/ton)"}};
    // Cells lie row after row, at rij * Kolommen + kolom. The loops run to Kolommen and Rijen
    // while the text tables have 2 + 5 columns and 10 rows, so enlarging the grid requires
    // enlarging the tables as well.
    for (TStroom& s : Stromen) {
        for (int r = 0; r < 2; ++r)
            for (int k = 2; k < Kolommen; ++k) s.cellen[static_cast<std::size_t>(r * Kolommen + k)] = koppen[r][k - 2];
        for (int r = 0; r < Rijen; ++r)
            for (int k = 0; k < 2; ++k) s.cellen[static_cast<std::size_t>(r * Kolommen + k)] = labels[r][k];
    }
}

// Headings and labels stay, and so do each stream's visibility and method.
void TFrmCheckScheiden::Leeg() {
    for (TStroom& s : Stromen)
        for (int r = 2; r < Rijen; ++r)
            for (int k = 2; k < Kolommen; ++k) s.cellen[static_cast<std::size_t>(r * Kolommen + k)].clear();
}

// Each visible stream adds 220: none gives 52, all three give 52 + 660 = 712.
int TFrmCheckScheiden::Hoogte() const {
    int n = 0;
    for (const TStroom& s : Stromen) n += s.zichtbaar ? 1 : 0;
    return 52 + 220 * n;
}

// The flags, the methods and the sources are matched to Stromen by index. A stream that is
// switched off is hidden and left empty, so no figures of an earlier calculation remain in it.
void TFrmCheckScheiden::VulMestscheiden(const TRekenUitvoer& uitvoer, bool jnDmGraas, bool jnDmStal, bool jnDigest,
                                        const std::array<TScheidenMethode, 3>& methoden) {
    Leeg();
    const std::array<bool, 3> aan = {jnDmGraas, jnDmStal, jnDigest};
    const std::array<const TCheckScheiden*, 3> bron = {&uitvoer.CheckScheidenDmGraas, &uitvoer.CheckScheidenDmStal,
                                                       &uitvoer.CheckScheidenDigest};
    for (std::size_t i = 0; i < 3; ++i) {
        TStroom& s = Stromen[i];
        s.zichtbaar = aan[i];
        s.methode = methoden[i];
        if (!s.zichtbaar) continue;
        auto zet = [&s](int kolom, int rij, std::string t) {
            s.cellen[static_cast<std::size_t>(rij * Kolommen + kolom)] = std::move(t);
        };
        const TCheckScheiden& c = *bron[i];
        const std::array<const RecCheckScheiden*, 3> recs = {&c.Ingaand, &c.FracDun, &c.FracDik};
        for (int k = 0; k < 3; ++k) {
            const RecCheckScheiden& r = *recs[static_cast<std::size_t>(k)];
            zet(2 + k, 2, FormatFloat("0", r.Volume));
            zet(2 + k, 3, FormatFloat("0", r.Drogestof));
            zet(2 + k, 4, FormatFloat("0", r.Stikstof));
            zet(2 + k, 5, FormatFloat("0", r.Fosfaat));
            // Content per tonne of manure, 0 for an empty stream to avoid dividing by zero. Dry
            // matter is itself in tonnes and is multiplied by 1000 for kg/ton: 3 in a volume of 40
            // gives 75. Nitrogen and phosphate are in kg already, so 160 in 40 gives 4.00.
            auto per = [&r](single w) { return r.Volume == 0 ? extended{0} : extended{w} / r.Volume; };
            zet(2 + k, 7, FormatFloat("0", per(r.Drogestof) * 1000));
            zet(2 + k, 8, FormatFloat("0.00", per(r.Stikstof)));
            zet(2 + k, 9, FormatFloat("0.00", per(r.Fosfaat)));
        }
        // The emission column has a figure in the nitrogen row only; its other cells stay empty.
        zet(5, 4, FormatFloat("0", c.Nemissie));
        // CelKleur reads these texts back, so the limits apply to the rounded percentage: 10.4
        // becomes "10 %" and is signalled, 0.4 becomes "0 %" and is invalid.
        zet(6, 2, FormatFloat("0", c.Rendement.Volume) + " %");
        zet(6, 3, FormatFloat("0", c.Rendement.Drogestof) + " %");
        zet(6, 4, FormatFloat("0", c.Rendement.Stikstof) + " %");
        zet(6, 5, FormatFloat("0", c.Rendement.Fosfaat) + " %");
    }
}

namespace {

// The percent sign has to go before the trim, which then also removes the space that stood in
// front of it.
extended Rendement(std::string_view sRend) {
    std::string t(sRend);
    if (const auto p = t.find('%'); p != std::string::npos) t.erase(p, 1);
    return Getal(TrimSpatieTab(t));
}

}  // namespace

// Kinds 1 to 4 are volume, dry matter, nitrogen and phosphate; any other kind is never signalled.
// The limits themselves count, so 10 and 90 are signalled and 11 and 89 are not.
bool TFrmCheckScheiden::SignalerenRend(int aSoort, std::string_view sRend) {
    if (aSoort < 1 || aSoort > 4) return false;
    const extended r = Rendement(sRend);
    return r <= 10 || r >= 90;
}

// The outer limits, also inclusive: 0 and 100 are invalid. Whatever is invalid here satisfies
// SignalerenRend too, so a caller has to test this one first.
bool TFrmCheckScheiden::IsOngeldigRend(int aSoort, std::string_view sRend) {
    if (aSoort < 1 || aSoort > 4) return false;
    const extended r = Rendement(sRend);
    return r <= 0 || r >= 100;
}

bool TFrmCheckScheiden::IsOngeldigMest(std::string_view sDm, std::string_view sDun, std::string_view sDik) {
    return Getal(sDm) < 0 || Getal(sDun) < 0 || Getal(sDik) < 0;
}

// Which cells hold entered figures depends on the method. With dik these are the ingoing and thick
// volumes and the thick fraction's nitrogen and phosphate contents, plus the ingoing contents when
// gehalten is set for the first two streams. With rendement they are the ingoing volume, the dry
// matter efficiency and the thick fraction's dry matter content. If both are set, dik wins.
bool TFrmCheckScheiden::Invoer(int stroom, int kolom, int rij) const {
    const TScheidenMethode& m = Stromen[static_cast<std::size_t>(stroom)].methode;
    auto is = [&](int k, int r) { return kolom == k && rij == r; };
    if (m.dik) {
        if (is(2, 2) || is(4, 2) || is(4, 8) || is(4, 9)) return true;
        if (stroom < 2 && m.gehalten && (is(2, 8) || is(2, 9))) return true;
    } else if (m.rendement) {
        if (is(2, 2) || is(6, 3) || is(4, 7)) return true;
    }
    return false;
}

// The row minus 1 is the kind of efficiency: row 2 is volume, row 5 phosphate. The contents in
// rows 7 to 9 are never judged. A row without a label is silver whatever it holds, and invalid
// precedes signal because "0 %" meets both conditions. The input colour therefore shows only on
// cells that raise neither.
TKleur TFrmCheckScheiden::CelKleur(int stroom, int kolom, int rij) const {
    const TStroom& s = Stromen[static_cast<std::size_t>(stroom)];
    if (kolom < 2 || rij < 2) return kleur_vast;
    const std::string& t = s.Cel(kolom, rij);
    bool ongeldig = false, signaal = false;
    if (!t.empty()) {
        if (kolom == 6) {
            ongeldig = IsOngeldigRend(rij - 1, t);
            signaal = SignalerenRend(rij - 1, t);
        } else if (kolom >= 2 && kolom <= 5 && rij >= 2 && rij <= 5) {
            // Every amount of the balance, phosphate included, is judged.
            ongeldig = IsOngeldigMest(t, t, t);
        }
    }
    if (s.Cel(1, rij).empty()) return kleur_zilver;
    if (t.empty()) return kleur_venster;
    if (ongeldig) return kleur_lichtrood;
    if (signaal) return kleur_signaal;
    if (Invoer(stroom, kolom, rij)) return kleur_invoer;
    return kleur_venster;
}

// --- the dialogs behind the window's menu items -------------------------------------------------

void TCheckMestDialoog::SchrijfResultaat(const TRekenUitvoer& uitvoer, const TRekenInvoer& /*invoer*/) {
    // The flows come from the result but the areas from the window, so the land-use columns follow
    // what the labels show when the result is written.
    Model.VulMeststromen(uitvoer, MestOppervlakten(venster_));
}

// Which streams appear and which cells count as input follow the window's ticks and buttons at
// this moment; only the figures come from the result.
void TCheckScheidenDialoog::SchrijfResultaat(const TRekenUitvoer& uitvoer, const TRekenInvoer& /*invoer*/) {
    Model.VulMestscheiden(uitvoer, Aan(venster_, "ChkScheidenDmGraas"), Aan(venster_, "ChkScheidenDmStal"),
                          Aan(venster_, "ChkScheidenDigest"), ScheidenMethoden(venster_));
}

}  // namespace tolvane
