// The driver's indicator tables: which getter fills which table, over which rows and columns,
// with which number pattern and under which condition. Column 1 is the farm; column 2 its
// reference group, filled only in a run that determined one.

#include <initializer_list>
#include <string>

#include "calc/greenhouse/bec.h"
#include "calc/driver/driver_internal.h"
#include "calc/driver/publish.h"
#include "model/numbers.h"

namespace tolvane {

namespace {

using TGetal = float (TReken::*)(char, int);
using TTekstGetter = std::string (TReken::*)(char, int);

// A table of numbers: its member, getter, first row and one pattern letter per row from the
// first: '0', '1', '2' decimals, '#' up to two, '%' whole followed by "%".
struct TGetalTabel {
    TVeldRij Rij;
    TGetal Getter;
    int Van;
    // The rows run from Van for the length of this string, so there is no separate last row that
    // could disagree with it.
    const char* Patronen;
};

struct TTekstTabel {
    TVeldRij Rij;
    TTekstGetter Getter;
    int Van, Tot;
};

// '0' has no case of its own and takes the default, as would an unknown letter; '%' is dealt with
// in Schrijf before it gets here.
const char* Patroon(char letter) {
    switch (letter) {
        case '1': return "0.0";
        case '2': return "0.00";
        case '#': return "0.##";
        default: return "0";
    }
}

void Schrijf(TPublicatie& p, const TGetalTabel& t, TReken& reken, int kolom) {
    const char code = kolom == 1 ? 'B' : 'R';
    TVeldRij r = t.Rij;  // one copy per table; each row sets its pattern
    // The end of the string ends the table: "000" from row 1 writes rows 1, 2 and 3. A string
    // longer than a dashboard getter's range would add rows of 0, as those getters return 0 past
    // their last index.
    for (int i = 0; t.Patronen[i]; ++i) {
        const int rij = t.Van + i;
        const float w = (reken.*t.Getter)(code, rij);
        if (t.Patronen[i] == '%') {
            // Percentages go out as finished text, because the sign is added after formatting.
            p.ZetTekst(t.Rij, {rij, kolom}, FormatFloat("0", w) + "%");
        } else {
            r.Patroon = Patroon(t.Patronen[i]);
            p.Zet(r, {rij, kolom}, w);
        }
    }
}

void Schrijf(TPublicatie& p, const TTekstTabel& t, TReken& reken, int kolom) {
    for (int rij = t.Van; rij <= t.Tot; ++rij) p.ZetTekst(t.Rij, {rij, kolom}, (reken.*t.Getter)(kolom == 1 ? 'B' : 'R', rij));
}

// One name gives both the output member and its getter, so a table cannot be paired with another
// table's getter by mistake; a member without a matching Get method does not compile.
#define TABEL(lid) TOLVANE_UITVOER(lid), &TReken::Get##lid

const TTekstTabel kPortret[] = {
    {TABEL(PortretGewassen), 1, 9},  {TABEL(PortretVeestapel), 1, 8}, {TABEL(PortretMelkprod), 1, 8},
    {TABEL(PortretBeweiding), 1, 4}, {TABEL(PortretGebouwen), 1, 6},
};

// Each letter stands for one row: "2220" gives rows 1 to 3 two decimals and row 4 none.
const TGetalTabel kRantsoenIndicatoren[] = {
    {TABEL(VoerMelkEff), 1, "2220"},       {TABEL(RantsoenKenmerk), 1, "0200111"},
    {TABEL(RantsoenSamenstDs), 1, "%%%%%%"}, {TABEL(RantsoenSamenstRe), 1, "%%%%%%"},
    {TABEL(RantsoenEigenEiw), 1, "%%%%%%"},
};

// The pattern lengths match the index ranges the getters accept: 5, 4, 3, 3, 8, 8 and 6. Row 2 of
// the climate tables is the allocation factor, hence its two decimals.
const TGetalTabel kDzhMelkvee[] = {
    {TABEL(DzhMelkvee_OvrBodem), 1, "00000"},   {TABEL(DzhMelkvee_Ammoniak), 1, "0000"},
    {TABEL(DzhMelkvee_EiwRants), 1, "000"},     {TABEL(DzhMelkvee_BlijGras), 1, "022"},
    {TABEL(DzhMelkvee_KlimaatE), 1, "02000000"}, {TABEL(DzhMelkvee_KlimaatI), 1, "02000000"},
    {TABEL(DzhMelkvee_Energie), 1, "000000"},
};

// The farm's protein and climate tables are not listed here because IndicatorTabellen copies the
// herd's texts for them.
const TGetalTabel kDzhBedrijf[] = {
    {TABEL(DzhBedrijf_OvrBodem), 1, "00000"},
    {TABEL(DzhBedrijf_Ammoniak), 1, "0000"},
    {TABEL(DzhBedrijf_BlijGras), 1, "022"},
    {TABEL(DzhBedrijf_Energie), 1, "000000"},
};

#undef TABEL

constexpr TVeldRij kExcretieBrutoMlk_Min = TOLVANE_UITVOER(ExcretieBrutoMlk_Min, "0");
constexpr TVeldRij kExcretieBrutoOvg_Min = TOLVANE_UITVOER(ExcretieBrutoOvg_Min, "0");
constexpr TVeldRij kAllocGras = TOLVANE_UITVOER(AllocMelkvee_Gras, "0.##");
constexpr TVeldRij kAllocMais = TOLVANE_UITVOER(AllocMelkvee_Mais, "0.##");
constexpr TVeldRij kAllocAkker = TOLVANE_UITVOER(AllocMelkvee_Akker, "0.##");
// The rows from here to kVoeraankoop have no pattern: they are written as text or, for
// kVoeraankoop, get a pattern per element.
constexpr TVeldRij kDzhBedrijf_EiwRants = TOLVANE_UITVOER(DzhBedrijf_EiwRants);
constexpr TVeldRij kDzhBedrijf_KlimaatE = TOLVANE_UITVOER(DzhBedrijf_KlimaatE);
constexpr TVeldRij kDzhBedrijf_KlimaatI = TOLVANE_UITVOER(DzhBedrijf_KlimaatI);
constexpr TVeldRij kVoedervoorziening = TOLVANE_UITVOER(Voedervoorziening);
constexpr TVeldRij kVoeraankoop = TOLVANE_UITVOER(Voeraankoop);
constexpr TVeldRij kEiwitEigen_Teelt = TOLVANE_UITVOER(EiwitEigen_Teelt, "0");
constexpr TVeldRij kEiwitEigen_Verbr = TOLVANE_UITVOER(EiwitEigen_Verbr, "0");
constexpr TVeldRij kBedrijf_EiwTeelt = TOLVANE_UITVOER(Bedrijf_EiwTeelt, "0");

// Like TABEL, but with the braces, the start at row 1 and the pattern included, so one use is a
// whole initialiser and can also stand alone outside an array.
#define SCORE(lid, patronen) {TOLVANE_UITVOER(lid), &TReken::Get##lid, 1, patronen}
const TGetalTabel kScoreOverVerl[] = {
    SCORE(ScoreOverHa, "0000"),
    SCORE(ScoreOverMelk, "1111"),
    SCORE(ScoreVerlHa, "000111111"),
    SCORE(ScoreVerlMelk, "111222222"),
    SCORE(ScoreExcretie, "00"),
};
constexpr TVeldRij kScoreZuz = TOLVANE_UITVOER(ScoreZuz);
// Eight yield rows, the last with two decimals; the seven yield tables share the string so that
// they stay alike.
constexpr const char* kOpbrengst = "00000002";
// The yield tables are separate constants and not one array because the land use or the column
// decides for each whether it is written.
const TGetalTabel kScoreOpbNatuur = SCORE(ScoreOpbNatuur, kOpbrengst);
const TGetalTabel kScoreOpbGraspr = SCORE(ScoreOpbGraspr, kOpbrengst);
const TGetalTabel kScoreOpbGras = SCORE(ScoreOpbGras, kOpbrengst);
const TGetalTabel kScoreOpbMais = SCORE(ScoreOpbMais, kOpbrengst);
const TGetalTabel kScoreOpbAkker = SCORE(ScoreOpbAkker, kOpbrengst);
const TGetalTabel kScoreOpbVoorNa = SCORE(ScoreOpbVoorNa, kOpbrengst);
const TGetalTabel kScoreOpbGrMa = SCORE(ScoreOpbGrMa, kOpbrengst);
const TGetalTabel kScoreBenut[] = {
    SCORE(ScoreBenutN, "00000"),
    SCORE(ScoreBenutP, "00000"),
    SCORE(ScoreAmmoniak, "0211"),
    SCORE(ScoreBkgMelk, "120000"),
    SCORE(ScoreBkgGve, "010000"),
};
// Stands apart from kScoreBenut because it is written for column 1 only.
const TGetalTabel kScoreBkgNIR = SCORE(ScoreBkgNIR, "000000");
const TGetalTabel kScoreBodem[] = {
    SCORE(ScoreGrondwater, "0"),
    SCORE(ScoreOrgStof, "0"),
};
const TGetalTabel kAmmoniak[] = {
    SCORE(Ammoniak_Bedrijf, "2010000000"),
    SCORE(Ammoniak_VoedStal, "001"),
};
#undef SCORE

// The row number picks the member and the column is the only index, so the order here must follow
// rows 1 to 4 of GetProductieTAN.
constexpr TVeldRij kProductieTAN[] = {
    TOLVANE_UITVOER(ProductieTAN_Bedrijf, "0"), TOLVANE_UITVOER(ProductieTAN_Ha, "0.0"),
    TOLVANE_UITVOER(ProductieTAN_Melk, "0.0"), TOLVANE_UITVOER(ProductieTAN_Gve, "0.0")};
constexpr TVeldRij kAmmoniak_DmToed = TOLVANE_UITVOER(Ammoniak_DmToed);

// The dairy area below which the farm gets no dairy-herd dashboard.
constexpr float kMinOppMelkvee = 0.01f;

}  // namespace

// Aan is asked once and its answer stays in aan_, so the destructor lowers the depth exactly when
// the constructor raised it.
TReken::TBewaarVenster::TBewaarVenster(TReken& reken) : reken_(reken), aan_(reken.bewaren_.Aan(bw_tabellen)) {
    // A counter and not a flag, so that a window closed inside another leaves the outer one open:
    // the depth goes 0, 1, 2, 1, 0.
    if (aan_) ++reken_.geheugen_->bewaarDiepte_;
}

TReken::TBewaarVenster::~TBewaarVenster() {
    if (aan_) --reken_.geheugen_->bewaarDiepte_;
}

// Assigning a fresh TBewaard drops all kept figures at once, so a member added to that type needs
// no extra line here. Figures kept from before a change of input would otherwise still be there to
// be handed out.
void TReken::VergeetBewaard() { geheugen_->bewaard_ = TBewaard{}; }

void TReken::ExcretieTotalen() {
    // The first of the run's own results: the modules have written theirs and what the result
    // tables keep from here on is this run's.
    VergeetBewaard();
    TPublicatie p(Ctx());
    // Element 1 holds nitrogen and element 2 phosphorus, for the dairy herd and the other grazing
    // stock alike.
    p.Zet(kExcretieBrutoMlk_Min, {1}, BrutoExcretieMlk('N'));
    p.Zet(kExcretieBrutoMlk_Min, {2}, BrutoExcretieMlk('P'));
    p.Zet(kExcretieBrutoOvg_Min, {1}, BrutoExcretieOvg('N'));
    p.Zet(kExcretieBrutoOvg_Min, {2}, BrutoExcretieOvg('P'));
}

void TReken::PortretTabellen() {
    const TBewaarVenster bewaar(*this);
    TPublicatie p(Ctx());
    // Without a reference group the second column is not touched.
    for (int kolom = 1; kolom <= (referentie_ ? 2 : 1); ++kolom)
        for (const TTekstTabel& t : kPortret) Schrijf(p, t, *this, kolom);
}

void TReken::IndicatorTabellen() {
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    TRekenUitvoer& uit = ctx.Uitvoer;
    TPublicatie p(ctx);
    const int kolommen = referentie_ ? 2 : 1;
    // The tables ask the footprint for every index; nothing here changes what it is made of.
    const TReken_BEC::TCO2Onthouden onthouden(BEC());
    // Both guards last to the end of the method, also when a getter throws, and are released in
    // reverse order.
    const TBewaarVenster bewaar(*this);

    for (int kolom = 1; kolom <= kolommen; ++kolom)
        for (const TGetalTabel& t : kRantsoenIndicatoren) Schrijf(p, t, *this, kolom);

    for (int rij = 1; rij <= 3; ++rij)
        p.ZetTekst(kVoedervoorziening, {rij}, FormatFloat("0", GetVoedervoorziening(rij)) + "%");
    // The shared row description is constexpr, so a local copy takes the pattern: one decimal for
    // element 1, two for element 2.
    TVeldRij aankoop = kVoeraankoop;
    aankoop.Patroon = "0.0";
    p.Zet(aankoop, {1}, GetVoeraankoop(1));
    aankoop.Patroon = "0.00";
    p.Zet(aankoop, {2}, GetVoeraankoop(2));
    // These two protein tables start at row 0, unlike the tables around them.
    for (int rij = 0; rij <= 4; ++rij) p.Zet(kEiwitEigen_Teelt, {rij}, GetEiwitEigen_Teelt(rij));
    for (int rij = 0; rij <= 6; ++rij) p.Zet(kEiwitEigen_Verbr, {rij}, GetEiwitEigen_Verbr(rij));
    for (int rij = 1; rij <= 3; ++rij) p.Zet(kBedrijf_EiwTeelt, {rij}, GetBedrijf_EiwTeelt(rij));

    // The dairy herd's share of each land use.
    const extended a = AllocMelkveeGrasland(), b = AllocMelkveeMaisland(), c = AllocMelkveeAkkerland();
    // The weighted area: 40 ha of grass at 0.9 and 10 ha of maize at 1 give 46. Dividing and
    // multiplying by the farm area changes nothing but rounding while there is land.
    const extended oppMelkvee =
        in.OppBedrijf() * VeiligDelen(in.OppGras() * a + in.OppMais() * b + in.OppAkker() * c, in.OppBedrijf());
    p.Zet(kAllocGras, a);
    p.Zet(kAllocMais, b);
    p.Zet(kAllocAkker, c);

    for (int kolom = 1; kolom <= kolommen; ++kolom) {
        // Written so that an undecided comparison counts as enough land.
        const bool melkvee = kolom == 2 || !(oppMelkvee < kMinOppMelkvee);
        // The herd's tables must be written before the copying below, which reads their texts from
        // uit. The reference column is filled even when the farm itself has too little dairy land.
        if (melkvee) {
            for (const TGetalTabel& t : kDzhMelkvee) Schrijf(p, t, *this, kolom);
            // Set for the farm's own column only, so a filled reference column does not mark the
            // herd dashboard as computed.
            if (kolom == 1) uit.DzhMelkvee_Berekend = true;
        }
        for (const TGetalTabel& t : kDzhBedrijf) Schrijf(p, t, *this, kolom);
        // The farm set shows the dairy herd's protein and greenhouse-gas texts, empty or not.
        for (int rij = 1; rij <= 3; ++rij)
            p.ZetTekst(kDzhBedrijf_EiwRants, {rij, kolom}, uit.DzhMelkvee_EiwRants[rij][kolom]);
        for (int rij = 1; rij <= 8; ++rij) {
            p.ZetTekst(kDzhBedrijf_KlimaatE, {rij, kolom}, uit.DzhMelkvee_KlimaatE[rij][kolom]);
            p.ZetTekst(kDzhBedrijf_KlimaatI, {rij, kolom}, uit.DzhMelkvee_KlimaatI[rij][kolom]);
        }
    }

    for (int kolom = 1; kolom <= kolommen; ++kolom) {
        const char code = kolom == 1 ? 'B' : 'R';
        for (const TGetalTabel& t : kScoreOverVerl) Schrijf(p, t, *this, kolom);
        for (int rij = 1; rij <= 6; ++rij) p.ZetTekst(kScoreZuz, {rij, kolom}, GetScoreZuz(code, rij));
        const bool gras = in.OppGras() > 0;
        // Nature land and productive grassland need both their own area and grassland in total; a
        // table whose condition fails is not written at all.
        if (gras && in.OppNatuur() > 0) Schrijf(p, kScoreOpbNatuur, *this, kolom);
        if (gras && in.OppGraspr() > 0) Schrijf(p, kScoreOpbGraspr, *this, kolom);
        if (gras) Schrijf(p, kScoreOpbGras, *this, kolom);
        if (in.OppMais() > 0) Schrijf(p, kScoreOpbMais, *this, kolom);
        if (in.OppAkker() > 0) {
            Schrijf(p, kScoreOpbAkker, *this, kolom);
            // The reference holds only N and phosphate of arable crops: its zeros show empty.
            if (kolom == 2)
                for (int rij = 1; rij <= 8; ++rij)
                    if (uit.ScoreOpbAkker[rij][2] == "0") uit.ScoreOpbAkker[rij][2].clear();
        }
        if (kolom == 1 && in.OppVoorNa() > 0) Schrijf(p, kScoreOpbVoorNa, *this, kolom);
        if (kolom == 1) Schrijf(p, kScoreOpbGrMa, *this, kolom);
        for (const TGetalTabel& t : kScoreBenut) Schrijf(p, t, *this, kolom);
        if (kolom == 1) Schrijf(p, kScoreBkgNIR, *this, kolom);
        for (const TGetalTabel& t : kScoreBodem) Schrijf(p, t, *this, kolom);
    }
}

void TReken::AmmoniakTabellen() {
    const TBewaarVenster bewaar(*this);
    TRekenContext& ctx = Ctx();
    TPublicatie p(ctx);
    for (int kolom = 1; kolom <= (referentie_ ? 2 : 1); ++kolom) {
        const char code = kolom == 1 ? 'B' : 'R';
        for (int rij = 1; rij <= 4; ++rij) p.Zet(kProductieTAN[rij - 1], {kolom}, GetProductieTAN(code, rij));
        for (int rij = 1; rij <= 2; ++rij) p.ZetTekst(kAmmoniak_DmToed, {rij, kolom}, GetAmmoniak_DmToed(code, rij));
        for (const TGetalTabel& t : kAmmoniak) Schrijf(p, t, *this, kolom);
    }
}

// Each land use counts for the herd's share of it. The sum is made in extended and narrowed to
// float once, and the dashboards above use it as their land area.
float TReken::OppMelkvee() {
    return Bewaar(geheugen_->bewaard_.OppMelkvee, [&] {
        const TRekenInvoer& in = Ctx().Invoer;
        return static_cast<float>(extended{AllocMelkveeGrasland()} * in.OppGras() +
                                  extended{AllocMelkveeMaisland()} * in.OppMais() +
                                  extended{AllocMelkveeAkkerland()} * in.OppAkker());
    });
}

// --- stand-ins --------------------------------------------------------------------------------
// The farm balance, the cycles, the soil balances and the nitrous oxide of soil and housing are
// built elsewhere; until they are, their figures are zero here.

float TReken::BalansMinBalansOver(const std::string& aMin) { return MinBalansOver(aMin); }
float TReken::BalansMinBalansBodemOver(const std::string& aMin) { return MinBalansBodemOver(aMin); }
float TReken::KringMinBenutting(const std::string& aMin, const std::string& aDeel) { return MinBenutting(aMin, aDeel); }
// This method and the next have the signatures that the member pointers of BodemRij ask for; this
// one passes both codes on unchanged.
float TReken::BodemGrondBalansAan_N(const std::string& aGrond, const std::string& aSoort) {
    return GrondBalansAan_N(aGrond, aSoort);
}
// The code is fixed to "TOT" so that the method fits a pointer with one argument: the removal row
// asks for the total per land use.
float TReken::BodemGrondBalansAfv_N(const std::string& aGrond) { return GrondBalansAfv_N(aGrond, "TOT"); }

}  // namespace tolvane
