// The frame of the schema-13 writer: area totals, the header ZRALG and ALGEMEEN, the order of
// the sections with their labels, and the one message a failure gives.

#include <memory>

#include "model/error.h"
#include "xml/write_zr013_sections.h"

namespace tolvane {

namespace zr013schrijver {

// The label is a section name or, inside a section, the name of a step, so nested guards can show
// which part failed; "BEDRIJF" gives "Fout in BEDRIJF: ".
std::string FoutIn(std::string_view label) {
    std::string t = "Fout in ";
    t += label;
    t += ": ";
    return t;
}

Element NieuwItem(const Element& ouder, const char* tag) { return xml::Lijst<Element>(ouder.Knoop(), tag).Add(); }

// Besides filling the header, this sets s.El to the new PLAN element. The section writers hang
// their elements under s.El, so it has to run before the first of them.
void SchrijfKop(TPlanSchrijving& s, const std::string& naam, const zr::TXMLZR013_InputType& wortel) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLZRALGType kop = wortel.ZRALG();
    // The schema number depends on IsVersiePlus alone: 1350 with it, 1300 without.
    kop.Set_schema(inv.IsVersiePlus ? 1350 : 1300);
    // The settings of the document rather than of the plan: a written plan carries the defaults.
    kop.Set_optie_mestcheck(false);
    kop.Set_dmpnaam("bedrijven");
    kop.Rapport().ZetInteger("rapportnr", -1);
    kop.Rapport().ZetBoolean("allerapporten", false);
    kop.Set_release_pilot(inv.IsVersiePilot);

    s.El = wortel.PLAN().Add();
    const Element alg = s.El.ALGEMEEN();
    alg.ZetInteger("historie_nr", 0);
    alg.ZetTekst("plannaam", naam);
    alg.ZetTekst("landcode", inv.LandCode);
    alg.ZetInteger("optienr", inv.OptieNr);
    alg.ZetInteger("typebedrijfnr", inv.TypeBedrijfNr);
    alg.ZetInteger("jaartal", inv.Jaartal);
    struct Tekst {
        const char* Tag;
        std::string TSchermInvoer::*Veld;
    };
    static constexpr Tekst kAdres[] = {
        {"omschrijving", &S::Omschrijving}, {"veehouder", &S::Veehouder}, {"adres", &S::Adres},
        {"postcode", &S::Postcode},         {"plaats", &S::Woonplaats},   {"kvk_nummer", &S::KvkNummer},
        {"brs_nummer", &S::BrsNummer},
    };
    for (const Tekst& t : kAdres) alg.ZetTekst(t.Tag, inv.*t.Veld);
    static constexpr const char* kUbn[] = {"ubn_nummer1", "ubn_nummer2", "ubn_nummer3", "ubn_nummer4"};
    // UbnNummer counts from 1 and the tag table from 0: k = 1 writes UbnNummer[1] as ubn_nummer1.
    for (int k = 1; k <= 4; ++k) alg.ZetTekst(kUbn[k - 1], inv.UbnNummer[k]);
    struct Vlag {
        const char* Tag;
        bool TSchermInvoer::*Veld;
    };
    static constexpr Vlag kVlaggen[] = {
        {"biobedrijf", &S::BioBedrijf},          {"perctool_fosfaat", &S::Perc_Fosfaat},
        {"perctool_koolstof", &S::Perc_Koolstof}, {"perctool_vruchtw", &S::Perc_Vruchtw},
        {"screening_aan", &S::ScreeningAan},
    };
    for (const Vlag& v : kVlaggen) alg.ZetBoolean(v.Tag, inv.*v.Veld);
    static constexpr Tekst kGemachtigden[] = {
        {"gemachtigde1", &S::Gemachtigde1},       {"gemachtigde2", &S::Gemachtigde2},
        {"gevolmachtigde1", &S::Gevolmachtigde1}, {"gevolmachtigde2", &S::Gevolmachtigde2},
    };
    for (const Tekst& t : kGemachtigden) alg.ZetTekst(t.Tag, inv.*t.Veld);
    // The plan's own number decides here, not the fixed historie_nr 0 written above: a plan with
    // number 3 gets neither historie1 nor historie2, while one with number 0 gets both.
    if (inv.HistorieNr == 0) {
        alg.ZetTekst("historie1", inv.FileHistorie1);
        alg.ZetTekst("historie2", inv.FileHistorie2);
    }
}

namespace {

// Adds from left to right and keeps the running total in a single, so the order of the arguments
// can matter for the last digit of the result.
single Som(single a, single b, single c, single d, single e) {
    single som = a;
    som += b;
    som += c;
    som += d;
    som += e;
    return som;
}

void Schrijf(TPlanSchrijving& s, const std::string& naam, const zr::TXMLZR013_InputType& wortel,
             const TZR013SectieProef& proef) {
    struct Sectie {
        const char* Label;
        void (*Schrijf)(TPlanSchrijving&);
    };
    // The order of the rows is the order of the document. The lambdas capture nothing and so fit a
    // plain function pointer; they give the one stock writer its part: Begin, Aanleg or Eind.
    static constexpr Sectie kSecties[] = {
        {"BEDRIJF", SchrijfBEDRIJF},
        {"VRDBEGIN", [](TPlanSchrijving& p) { SchrijfVoorraden(p, TVoorraadDeel::Begin); }},
        {"VRDAANLEG", [](TPlanSchrijving& p) { SchrijfVoorraden(p, TVoorraadDeel::Aanleg); }},
        {"VRDEIND", [](TPlanSchrijving& p) { SchrijfVoorraden(p, TVoorraadDeel::Eind); }},
        {"OVGRAASDIER", SchrijfOVGRAASDIER},
        {"INTENSIEF", SchrijfINTENSIEF},
        {"AKKERBOUW", SchrijfAKKERBOUW},
        {"BODEMGEWAS", SchrijfBODEMGEWAS},
        {"OOGSTOVERIG", SchrijfOOGSTOVERIG},
        {"MESTBEWERK", SchrijfMESTBEWERK},
        {"ORGMEST", SchrijfORGMEST},
        {"KUNSTMEST", SchrijfKUNSTMEST},
        {"HUISVESTING", SchrijfHUISVESTING},
        {"ENERGIE", SchrijfENERGIE},
        {"EXTRA", SchrijfEXTRA},
    };
    for (const Sectie& sectie : kSecties)
        Bewaakt(FoutIn(sectie.Label), [&] {
            // The probe runs inside the guard, so an exception it throws takes the same path as
            // one from the section itself; an empty function is skipped.
            if (proef) proef(sectie.Label);
            // The header and ALGEMEEN belong to the first section's scope.
            if (sectie.Schrijf == SchrijfBEDRIJF) SchrijfKop(s, naam, wortel);
            sectie.Schrijf(s);
        });
}

}  // namespace

}  // namespace zr013schrijver

bool MaakXML_ZR013(const std::string& aName, TMeldingen* aList, const TSchermInvoer& aSchermInvoer,
                   const TNormen* aNormen, xml::Document& aDoc, const TZR013SectieProef& proef) {
    using namespace zr013schrijver;
    const TSchermInvoer& inv = aSchermInvoer;
    // The plan element is still empty here; SchrijfKop fills it in. The area totals below must be
    // ready before the sections run, since these test s.Opp.Natuur to decide whether elements such
    // as vgn_weid are written.
    TPlanSchrijving s{inv, zr::TXMLPLANType(), aNormen, {}};
    s.Opp.Natuur = Som(inv.OppNatuurH, inv.OppNatuurR, inv.OppNatuurN, inv.OppNatuurL, inv.OppNatuurA);
    s.Opp.Graspr = Som(inv.OppGrasprH, inv.OppGrasprR, inv.OppGrasprN, inv.OppGrasprL, inv.OppGrasprA);
    s.Opp.Mais = Som(inv.OppMaisH, inv.OppMaisR, inv.OppMaisN, inv.OppMaisL, inv.OppMaisA);
    s.Opp.Akker = Som(inv.OppAkkerH, inv.OppAkkerR, inv.OppAkkerN, inv.OppAkkerL, inv.OppAkkerA);
    try {
        if (!aDoc.Wortel()) aDoc.MaakWortel("ZR013_Input", true);
        Schrijf(s, aName, zr::GetZR013_Input(aDoc), proef);
    } catch (const std::exception& e) {
        // What was written before the failure stays in aDoc, so the caller has to go by the false
        // result. Exceptions not derived from std::exception pass through.
        MeldingMetLijst(aList, "Vullen XML: Probleem bij bedrijf " + aName + ": \n" + FoutOorzaak(e), mtError, mbOK, 0);
        return false;
    }
    return true;
}

bool InvoerXmlTekst(const std::string& aName, TMeldingen* aList, const TSchermInvoer& aSchermInvoer,
                    const TNormen* aNormen, std::string& tekst) {
    xml::Document doc;
    // On failure tekst keeps what it held before the call, so the caller has to test the result
    // and not the text.
    if (!MaakXML_ZR013(aName, aList, aSchermInvoer, aNormen, doc)) return false;
    tekst = doc.Tekst();
    return true;
}

}  // namespace tolvane

namespace tolvane {

using zr013schrijver::S;

std::span<const TBewaardVerschil> BewaardeVerschillen() {
    static constexpr TBewaardVerschil kBewaard[] = {
        {"VEMex", "de oude energiewaarde (vem, gehv) wordt niet geschreven; VEM draagt de waarde"},
        {"LandCode", "wordt gelezen als \"NL\""},
        {"HistorieNr", "het document krijgt historie_nr 0"},
        {"IsMestCheck", "het document krijgt optie_mestcheck false"},
    };
    return kBewaard;
}

namespace {

bool IsBewaard(const std::string& naam) {
    // Only the part after the last point counts, so VEMex is matched in whatever record it sits; a
    // name without a point, such as LandCode, is compared whole.
    const std::size_t punt = naam.rfind('.');
    const std::string laatste = punt == std::string::npos ? naam : naam.substr(punt + 1);
    for (const TBewaardVerschil& b : BewaardeVerschillen())
        if (laatste == b.Naam) return true;
    return false;
}

}  // namespace

namespace {

// Packs a row list as the writer does: the rows that are written move up in order (`verplaats`
// moves what belongs to a row elsewhere in the plan), and the slots left over take what the
// re-read plan holds there, since the document says nothing about them.
template <class A, class Leeg, class Verplaats>
void PakRijen(A& rijen, const A& terug, Leeg leeg, Verplaats verplaats) {
    // With three slots holding A, nothing and C, A stays in 1, C moves to 2 and doel ends at 3, so
    // slot 3 is taken from the re-read plan. As doel never passes i, a move only overwrites a slot
    // that has already been dealt with.
    int doel = 1;
    for (int i = 1; i <= static_cast<int>(A::Aantal); ++i) {
        if (leeg(rijen[i])) continue;
        if (i != doel) {
            rijen[doel] = rijen[i];
            verplaats(i, doel);
        }
        ++doel;
    }
    for (int i = doel; i <= static_cast<int>(A::Aantal); ++i) {
        rijen[i] = terug[i];
        // A source of -1 tells the callback to fetch the slot's data from the re-read plan instead
        // of from another slot.
        verplaats(-1, i);
    }
}

// Plan a as its document carries it: slots without description or stall code are not written,
// so the rows after them come back one slot up.
void PakZoalsGeschreven(TSchermInvoer& a, const TSchermInvoer& b) {
    auto geen = [](int, int) {};
    auto zonderNaam = [](const auto& rij) { return rij.Omschr.empty(); };
    // The emptiness tests here must stay equal to those of the writer: StalCod for stalls, Omschr
    // for the other lists. If they drift apart, rows shift against each other and show up as
    // differences that are not there.
    PakRijen(a.Stallen, b.Stallen, [](const RecStal& s) { return s.StalCod.empty(); }, geen);
    for (auto lijst : {&S::VrdBeginGk, &S::VrdAanlegGk, &S::VrdEindGk}) PakRijen(a.*lijst, b.*lijst, zonderNaam, geen);
    for (auto lijst : {&S::VrdBeginSm, &S::VrdAanlegSm, &S::VrdEindSm}) PakRijen(a.*lijst, b.*lijst, zonderNaam, geen);
    for (auto lijst : {&S::VrdBeginNt, &S::VrdAanlegNt, &S::VrdEindNt}) PakRijen(a.*lijst, b.*lijst, zonderNaam, geen);
    for (auto lijst : {&S::VrdBeginKv, &S::VrdAanlegKv, &S::VrdEindKv}) PakRijen(a.*lijst, b.*lijst, zonderNaam, geen);
    for (auto lijst : {&S::VrdBeginMp, &S::VrdAanlegMp, &S::VrdEindMp}) PakRijen(a.*lijst, b.*lijst, zonderNaam, geen);
    PakRijen(a.Strooisels, b.Strooisels, zonderNaam, geen);
    // The application of a fertiliser batch goes with its row.
    static constexpr arr40 TSchermInvoer::*kToed[] = {&S::KmToedNatuur,    &S::KmToedMais,     &S::KmToedMaisVang,
                                                      &S::KmToedAkkerVang, &S::KmToedGrasVolg, &S::KmToedMaisVolg,
                                                      &S::KmToedAkkerVolg};
    PakRijen(a.Kunstmesten, b.Kunstmesten, zonderNaam, [&](int van, int naar) {
        // The applications are kept outside the row, in arrays indexed by batch; KmToedAkker has
        // the crop, 1 to 15, in front. Moves go to a lower index in rising order, so no source has
        // been overwritten yet when it is read.
        for (auto toed : kToed) (a.*toed)[naar] = van < 0 ? (b.*toed)[naar] : (a.*toed)[van];
        for (int c = 1; c <= 15; ++c) a.KmToedAkker[c][naar] = van < 0 ? b.KmToedAkker[c][naar] : a.KmToedAkker[c][van];
    });
}

}  // namespace

std::vector<TVeldVerschil> TerugleesVerschillen(const TSchermInvoer& a, const TSchermInvoer& b) {
    // The plans are large: the packed copy lives on the heap.
    auto gepakt = std::make_unique<TSchermInvoer>(a);
    // Packing comes before comparing: otherwise one empty slot would set the later rows of that
    // list against the wrong rows of b. The caller's plan a is not changed.
    PakZoalsGeschreven(*gepakt, b);
    std::vector<TVeldVerschil> verschillen = VerschillendeVelden(*gepakt, b);
    std::erase_if(verschillen, [](const TVeldVerschil& v) { return IsBewaard(v.Naam); });
    return verschillen;
}

}  // namespace tolvane
