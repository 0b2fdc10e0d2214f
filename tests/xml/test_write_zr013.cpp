// The schema-13 writer: every example read, written and read again gives the same plan but for
// the fields the document does not carry; the faults where writer and reader disagreed; the
// frame (header, number forms, failure); and the cases of the sections.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "shipped_norms.h"
#include "xml/import.h"
#include "xml/write_zr013.h"

using namespace tolvane;

namespace {

TNormen& Normen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

const char* const kVoorbeelden[] = {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                    "veenhoeve_jongvee_veen_schapen.xml"};

// Reads a document text (messages only go to the list); the plans it holds.
TPlanLijst LeesTekst(const std::string& tekst, TMeldingen* meldingen = nullptr) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen eigen;
    ZetModus(modus_bibliotheek);
    xml::Document d;
    d.LaadTekst(tekst);
    try {
        UitlezenXML(true, plannen, d, &Normen(), &rapportage, meldingen ? meldingen : &eigen);
    } catch (...) {
        ZetModus(modus_interactief);
        throw;
    }
    ZetModus(modus_interactief);
    return plannen;
}

std::unique_ptr<TPlan> LeesDocument(const std::string& pad) {
    xml::Document d;
    d.LaadBestand(pad);
    TPlanLijst plannen = LeesTekst(d.Tekst());
    EXPECT_EQ(plannen.size(), 1u) << pad;
    return plannen.empty() ? nullptr : std::move(plannen.front());
}

std::unique_ptr<TPlan> LeesVoorbeeld(const std::string& naam) {
    return LeesDocument(std::string(TOLVANE_EXAMPLES) + "/" + naam);
}

// The farm documents that read: the examples and the fixtures of the writer (the binding's
// fixture of two plans is no farm and does not read).
std::vector<std::string> Documenten() {
    std::vector<std::string> paden;
    for (const char* naam : kVoorbeelden) paden.push_back(std::string(TOLVANE_EXAMPLES) + "/" + naam);
    for (const char* naam : {"zr013_schapen_buiten_kringloop.xml", "zr013_jongvee_leeftijden.xml",
                             "zr013_rund122_intern.xml", "zr013_vruchtwisseling_zonder_koolstof.xml"})
        paden.push_back(std::string(TOLVANE_XML_FIXTURES) + "/" + naam);
    return paden;
}

// The written document of a plan; "" when the writer did not complete.
std::string Schrijf(const TSchermInvoer& inv, TMeldingen* meldingen = nullptr, const TZR013SectieProef& proef = {},
                    const std::string& naam = "Boer") {
    ZetModus(modus_bibliotheek);
    xml::Document d;
    const bool klaar = MaakXML_ZR013(naam, meldingen, inv, &Normen(), d, proef);
    ZetModus(modus_interactief);
    return klaar ? d.Tekst() : "";
}

int Telling(const std::string& tekst, const std::string& deel) {
    int n = 0;
    for (std::size_t p = tekst.find(deel); p != std::string::npos; p = tekst.find(deel, p + 1)) ++n;
    return n;
}

// The text between the first <tag> and its </tag>.
std::string Blok(const std::string& tekst, const std::string& tag, int n = 1) {
    std::size_t b = std::string::npos;
    for (int i = 0; i < n; ++i) b = tekst.find("<" + tag + ">", b == std::string::npos ? 0 : b + 1);
    if (b == std::string::npos) return "";
    const std::size_t e = tekst.find("</" + tag + ">", b);
    return e == std::string::npos ? "" : tekst.substr(b, e - b);
}

class SeparatorTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        vooraf_ = Decimaalteken();
        ZetDecimaalteken(GetParam());
    }
    void TearDown() override { ZetDecimaalteken(vooraf_); }
    char vooraf_ = '.';
};

class Zr013Terugleest : public SeparatorTest {};

TEST_P(Zr013Terugleest, DocumentenKomenGelijkTerug) {
    for (const std::string& naam : Documenten()) {
        const auto plan = LeesDocument(naam);
        ASSERT_TRUE(plan) << naam;
        const std::string tekst = Schrijf(plan->Invoer);
        ASSERT_NE(tekst, "") << naam;
        const TPlanLijst terug = LeesTekst(tekst);
        ASSERT_EQ(terug.size(), 1u) << naam;
        for (const TVeldVerschil& v : TerugleesVerschillen(plan->Invoer, terug.front()->Invoer))
            ADD_FAILURE() << naam << ": " << v.Naam << " " << v.WaardeA << " -> " << v.WaardeB;
        EXPECT_EQ(Schrijf(terug.front()->Invoer), tekst) << naam;
    }
}

// Rows after a slot without description or stall code come back one slot up, with what goes
// with them; the comparison takes the plan's rows packed as written.
TEST_P(Zr013Terugleest, RijenMetGatenKomenAaneengeslotenTerug) {
    auto plan = LeesVoorbeeld("kleihoeve_melkvee_klei_zonder_beweiden.xml");
    ASSERT_TRUE(plan);
    TSchermInvoer& inv = plan->Invoer;
    const RecKunstmestPartij partij = inv.Kunstmesten[1];
    ASSERT_FALSE(partij.Omschr.empty());
    for (int k = 1; k <= 40; ++k) inv.Kunstmesten[k] = {};
    for (int k : {1, 4, 9}) {
        inv.Kunstmesten[k] = partij;
        inv.Kunstmesten[k].Omschr = "km" + std::to_string(k);
    }
    inv.OppMaisH = 2;
    inv.KmToedMais[4] = 77;
    inv.Stallen[5] = inv.Stallen[1];
    inv.Stallen[1] = {};
    const TPlanLijst terug = LeesTekst(Schrijf(inv));
    ASSERT_EQ(terug.size(), 1u);
    const TSchermInvoer& t = terug.front()->Invoer;
    EXPECT_EQ(t.Kunstmesten[2].Omschr, "km4");
    EXPECT_EQ(t.KmToedMais[2], 77);
    EXPECT_EQ(t.Stallen[1].StalCod, inv.Stallen[2].StalCod);
    for (const TVeldVerschil& v : TerugleesVerschillen(inv, t))
        ADD_FAILURE() << v.Naam << " " << v.WaardeA << " -> " << v.WaardeB;
}

// One fixture per place where writer and reader disagreed; each failed before the writer
// carried what the reader asks for.
TEST_P(Zr013Terugleest, HerstelteFouten) {
    struct Geval {
        const char* Fixture;
        bool (*Klopt)(const TSchermInvoer&);
    };
    static const Geval kGevallen[] = {
        {"zr013_schapen_buiten_kringloop.xml",
         [](const TSchermInvoer& i) { return i.OvGraas[7].nDieren == 20 && i.OvGraas[7].jnEigenVoer; }},
        {"zr013_jongvee_leeftijden.xml", [](const TSchermInvoer& i) { return i.LftJvAan == 24 && i.LftJvAfv == 20; }},
        {"zr013_rund122_intern.xml", [](const TSchermInvoer& i) { return i.OvGraas[6].nIntern == 3; }},
        {"zr013_vruchtwisseling_zonder_koolstof.xml",
         [](const TSchermInvoer& i) { return i.Teeltw_Graspr.OppContinu == 4.25f; }},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.Fixture);
        const auto plan = LeesDocument(std::string(TOLVANE_XML_FIXTURES) + "/" + g.Fixture);
        ASSERT_TRUE(plan);
        ASSERT_TRUE(g.Klopt(plan->Invoer));
        TPlanLijst terug;
        try {
            terug = LeesTekst(Schrijf(plan->Invoer));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        ASSERT_EQ(terug.size(), 1u);
        EXPECT_TRUE(g.Klopt(terug.front()->Invoer));
        for (const TVeldVerschil& v : TerugleesVerschillen(plan->Invoer, terug.front()->Invoer))
            ADD_FAILURE() << v.Naam << " " << v.WaardeA << " -> " << v.WaardeB;
    }
}

INSTANTIATE_TEST_SUITE_P(Scheidingstekens, Zr013Terugleest, ::testing::Values(',', '.'));

class Zr013Schrijver : public SeparatorTest {};

TEST_P(Zr013Schrijver, KopEnGetalvormen) {
    const auto plan = LeesVoorbeeld(kVoorbeelden[0]);
    ASSERT_TRUE(plan);
    TSchermInvoer inv = plan->Invoer;
    EXPECT_NE(Schrijf(inv).find("<schema>1300</schema>"), std::string::npos);
    inv.IsVersiePlus = true;
    inv.HistorieNr = 1;
    inv.Gemachtigde2 = "";
    inv.nKoe = 0.5f;
    inv.nPink = 0.00004f;
    inv.nKalf = 2.123456f;
    const std::string tekst = Schrijf(inv);
    const std::string d(1, GetParam());
    EXPECT_NE(tekst.find("<schema>1350</schema>"), std::string::npos);
    EXPECT_NE(tekst.find("<historie_nr>0</historie_nr>"), std::string::npos);
    EXPECT_EQ(Telling(tekst, "<historie1>"), 0);
    EXPECT_EQ(Telling(tekst, "<PLAN>"), 1);
    EXPECT_NE(tekst.find("<gemachtigde2></gemachtigde2>"), std::string::npos);
    const std::string veestapel = Blok(tekst, "Veestapel");
    EXPECT_NE(Blok(veestapel, "koe").find("<aanwezig>0" + d + "5</aanwezig>"), std::string::npos);
    EXPECT_NE(Blok(veestapel, "pink").find("<aanwezig>0</aanwezig>"), std::string::npos);
    EXPECT_NE(Blok(veestapel, "kalf").find("<aanwezig>2" + d + "1235</aanwezig>"), std::string::npos);
}

TEST_P(Zr013Schrijver, FoutInEenSectieGeeftEenMeldingEnGeenDocument) {
    const auto plan = LeesVoorbeeld(kVoorbeelden[0]);
    ASSERT_TRUE(plan);
    TMeldingen meldingen;
    std::vector<std::string> gezien;
    xml::Document d;
    ZetModus(modus_bibliotheek);
    const bool klaar = MaakXML_ZR013("X", &meldingen, plan->Invoer, &Normen(), d, [&](std::string_view sectie) {
        gezien.emplace_back(sectie);
        if (sectie == "VRDAANLEG") throw EFout("kapot");
    });
    ZetModus(modus_interactief);
    EXPECT_FALSE(klaar);
    EXPECT_EQ(meldingen, std::vector<std::string>{"Vullen XML: Probleem bij bedrijf X: \nFout in VRDAANLEG: kapot"});
    EXPECT_EQ(gezien, (std::vector<std::string>{"BEDRIJF", "VRDBEGIN", "VRDAANLEG"}));
    const std::string tekst = d.Tekst();
    EXPECT_NE(tekst.find("<VRDBEGIN>"), std::string::npos);
    EXPECT_EQ(tekst.find("<VRDEIND>"), std::string::npos);
    EXPECT_EQ(tekst.find("<OVGRAASDIER>"), std::string::npos);
}

TEST_P(Zr013Schrijver, Sectiegevallen) {
    struct Geval {
        const char* Naam;
        const char* Voorbeeld;
        void (*Zet)(TSchermInvoer&);
        void (*Toets)(const std::string& tekst);
    };
    static const Geval kGevallen[] = {
        {"jongvee zonder koe, melk en nkoe", "veenhoeve_jongvee_veen_schapen.xml",
         [](TSchermInvoer& i) { i.Stallen[1].StalCod = "A1"; },
         [](const std::string& t) {
             EXPECT_EQ(Telling(t, "<koe>"), 0);
             EXPECT_EQ(Telling(t, "<nuka>"), 0);
             EXPECT_EQ(Telling(t, "<Melk>"), 0);
             EXPECT_EQ(Telling(t, "<nkoe>"), 0);
             EXPECT_EQ(Telling(t, "<weidmk_b>"), 0);
             EXPECT_EQ(Telling(t, "<Melkstallen>"), 0);
             EXPECT_EQ(Telling(t, "<lftjvaan>"), 1);
         }},
        {"stallen in plaats 2 en 5", "zandhoeve_melkvee_zand_beweiden.xml",
         [](TSchermInvoer& i) {
             for (int k = 1; k <= 8; ++k) i.Stallen[k].StalCod = "";
             i.Stallen[2].StalCod = "TWEE";
             i.Stallen[5].StalCod = "VIJF";
         },
         [](const std::string& t) {
             EXPECT_EQ(Telling(t, "<Stal>"), 2);
             EXPECT_NE(Blok(t, "Stal", 1).find("TWEE"), std::string::npos);
             EXPECT_NE(Blok(t, "Stal", 2).find("VIJF"), std::string::npos);
         }},
        {"getypte hoeveelheid blijft", "zandhoeve_melkvee_zand_beweiden.xml",
         [](TSchermInvoer& i) {
             i.VrdBeginGk[1].Omschr = "kuil";
             i.VrdBeginGk[1].Hoev = "12,5";
         },
         [](const std::string& t) { EXPECT_NE(Blok(t, "VRDBEGIN").find("<hoev>12,5</hoev>"), std::string::npos); }},
        {"kunstmest 1, 4 en 9", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
         [](TSchermInvoer& i) {
             for (int k = 1; k <= 40; ++k) i.Kunstmesten[k].Omschr = "";
             for (int k : {1, 4, 9}) i.Kunstmesten[k].Omschr = "km" + std::to_string(k);
             i.OppMaisH = 1;
             i.KmToedMais[4] = 77;
         },
         [](const std::string& t) {
             EXPECT_EQ(Telling(t, "<Km>"), 3);
             const std::string rij2 = Blok(t, "Km", 2);
             EXPECT_NE(rij2.find("<omschr>km4</omschr>"), std::string::npos);
             EXPECT_NE(rij2.find("<mais>77</mais>"), std::string::npos);
         }},
        {"melkrobot", "zandhoeve_melkvee_zand_beweiden.xml",
         [](TSchermInvoer& i) {
             i.Melkstallen[1].jnAanwezig = true;
             i.Melkstallen[1].MelkSysteemNr = 3;
             i.Melkstallen[2].jnAanwezig = false;
         },
         [](const std::string& t) {
             EXPECT_EQ(Telling(t, "<Melkstallen>"), 2);
             const std::string ams = Blok(t, "Melkstallen", 1);
             EXPECT_NE(ams.find("<namssystemen>"), std::string::npos);
             EXPECT_NE(ams.find("<reinsysteemnr>"), std::string::npos);
             EXPECT_EQ(ams.find("<nmelkstellen>"), std::string::npos);
             EXPECT_EQ(ams.find("<ruimeleiding>"), std::string::npos);
             EXPECT_EQ(Blok(t, "Melkstallen", 2).find("<pcaandeel>"), std::string::npos);
         }},
        {"digestaat scheiden", "zandhoeve_melkvee_zand_beweiden.xml",
         [](TSchermInvoer& i) {
             i.jnMestVergisting = true;
             i.ScheidenDigest.jnScheiden = true;
             i.ScheidenDigest.MethodeVol = true;
             i.ScheidenDigest.MethodeDik = true;
         },
         [](const std::string& t) {
             const std::string digest = Blok(t, "MestscheidenDigest");
             EXPECT_NE(digest.find("<methodevol>false</methodevol>"), std::string::npos);
             EXPECT_NE(digest.find("<drijfin_opg>false</drijfin_opg>"), std::string::npos);
             EXPECT_EQ(digest.find("<drijfin_ton>"), std::string::npos);
         }},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.Naam);
        auto plan = LeesVoorbeeld(g.Voorbeeld);
        ASSERT_TRUE(plan);
        g.Zet(plan->Invoer);
        const std::string tekst = Schrijf(plan->Invoer);
        ASSERT_NE(tekst, "");
        g.Toets(tekst);
    }
}

INSTANTIATE_TEST_SUITE_P(Scheidingstekens, Zr013Schrijver, ::testing::Values(',', '.'));

}  // namespace
