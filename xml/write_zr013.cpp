// The frame of the schema-13 writer: area totals, the header ZRALG and ALGEMEEN, the order of
// the sections with their labels, and the one message a failure gives.

#include "xml/write_zr013_sections.h"

namespace tolvane {

namespace zr013schrijver {

std::string FoutIn(std::string_view label) {
    std::string t = "Fout in ";
    t += label;
    t += ": ";
    return t;
}

Element NieuwItem(const Element& ouder, const char* tag) { return xml::Lijst<Element>(ouder.Knoop(), tag).Add(); }

void SchrijfKop(TPlanSchrijving& s, const std::string& naam, const zr::TXMLZR013_InputType& wortel) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLZRALGType kop = wortel.ZRALG();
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
    if (inv.HistorieNr == 0) {
        alg.ZetTekst("historie1", inv.FileHistorie1);
        alg.ZetTekst("historie2", inv.FileHistorie2);
    }
}

namespace {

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
    TPlanSchrijving s{inv, zr::TXMLPLANType(), aNormen, {}};
    s.Opp.Natuur = Som(inv.OppNatuurH, inv.OppNatuurR, inv.OppNatuurN, inv.OppNatuurL, inv.OppNatuurA);
    s.Opp.Graspr = Som(inv.OppGrasprH, inv.OppGrasprR, inv.OppGrasprN, inv.OppGrasprL, inv.OppGrasprA);
    s.Opp.Mais = Som(inv.OppMaisH, inv.OppMaisR, inv.OppMaisN, inv.OppMaisL, inv.OppMaisA);
    s.Opp.Akker = Som(inv.OppAkkerH, inv.OppAkkerR, inv.OppAkkerN, inv.OppAkkerL, inv.OppAkkerA);
    try {
        if (!aDoc.Wortel()) aDoc.MaakWortel("ZR013_Input", true);
        Schrijf(s, aName, zr::GetZR013_Input(aDoc), proef);
    } catch (const std::exception& e) {
        MeldingMetLijst(aList, "Vullen XML: Probleem bij bedrijf " + aName + ": \n" + e.what(), mtError, mbOK, 0);
        return false;
    }
    return true;
}

bool InvoerXmlTekst(const std::string& aName, TMeldingen* aList, const TSchermInvoer& aSchermInvoer,
                    const TNormen* aNormen, std::string& tekst) {
    xml::Document doc;
    if (!MaakXML_ZR013(aName, aList, aSchermInvoer, aNormen, doc)) return false;
    tekst = doc.Tekst();
    return true;
}

}  // namespace tolvane

namespace tolvane {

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
    const std::size_t punt = naam.rfind('.');
    const std::string laatste = punt == std::string::npos ? naam : naam.substr(punt + 1);
    for (const TBewaardVerschil& b : BewaardeVerschillen())
        if (laatste == b.Naam) return true;
    return false;
}

}  // namespace

std::vector<TVeldVerschil> TerugleesVerschillen(const TSchermInvoer& a, const TSchermInvoer& b) {
    std::vector<TVeldVerschil> verschillen = VerschillendeVelden(a, b);
    std::erase_if(verschillen, [](const TVeldVerschil& v) { return IsBewaard(v.Naam); });
    return verschillen;
}

}  // namespace tolvane
