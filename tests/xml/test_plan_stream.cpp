// A document read one plan at a time: the cut into the root's PLAN elements, and plans, names,
// history plans and messages the same as when the document is read whole, also for plans read
// a second time; a document the stream does not take shows nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "shipped_norms.h"
#include "xml/import.h"
#include "xml/plan_stream.h"

using namespace tolvane;

namespace {

TEST(PlanStroom, KindDelen) {
    using D = std::vector<TTekstDeel>;
    struct Geval {
        const char* wat;
        std::string tekst;
        std::optional<D> verwacht;
    };
    const std::string twee = "<R><A/><PLAN>x</PLAN> <PLAN a=\"1\"><PLAN/></PLAN></R>";
    const Geval gevallen[] = {
        {"two plans, a plan inside a plan not counted", twee, D{{7, 21}, {22, 48}}},
        {"empty PLAN", "<?xml version=\"1.0\"?><R><PLAN/></R>", D{{24, 31}}},
        {"only children of the root", "<R><A><PLAN></PLAN></A></R>", D{}},
        {"name as written", "<R><plan/><PLANNEN/></R>", D{}},
        {"comment, section, instruction between plans", "<R><!-- <PLAN> --><?pi </PLAN>?><PLAN>x</PLAN></R>",
         D{{32, 46}}},
        {"an end tag of a plan inside a plan's section", "<R><PLAN><![CDATA[</PLAN>]]></PLAN></R>", std::nullopt},
        {"... inside a plan's comment", "<R><PLAN><!-- </PLAN > --></PLAN></R>", std::nullopt},
        {"... inside a plan's value", "<R><PLAN><a b=\"</PLAN>\"/></PLAN><PLAN/></R>", std::nullopt},
        {"end tag with blanks, a longer name", "<R><PLAN><PLANNEN></PLANNEN></PLAN\n></R>", D{{3, 36}}},
        {"the name's letters in a plan's text, outside an end tag", "<R><PLAN>P /P <P></P>PLA</PLAN></R>",
         D{{3, 31}}},
        {"end tag right after the start tag", "<R><PLAN></PLAN></R>", D{{3, 16}}},
        {"end tag cut off by the text's end", "<R><PLAN></PLA", std::nullopt},
        {"'>' and '/>' inside an attribute", "<R><PLAN a='>' b=\"/>\"></PLAN></R>", D{{3, 29}}},
        {"a DTD", "<!DOCTYPE R []><R><PLAN/></R>", std::nullopt},
        {"tag left open", "<R><PLAN", std::nullopt},
        {"element left open", "<R><PLAN>", std::nullopt},
        {"comment left open", "<R><!-- </R>", std::nullopt},
        {"end tag without start", "<R></PLAN></R></R>", std::nullopt},
        {"two roots", "<R/><R/>", std::nullopt},
        {"no root", "<!-- x -->", std::nullopt},
    };
    for (const Geval& g : gevallen) {
        const auto delen = KindDelen(g.tekst, "PLAN");
        EXPECT_EQ(delen, g.verwacht) << g.wat;
        if (delen && !delen->empty() && g.tekst == twee) {
            EXPECT_EQ(g.tekst.substr((*delen)[1].Begin, (*delen)[1].Eind - (*delen)[1].Begin),
                      "<PLAN a=\"1\"><PLAN/></PLAN>");
        }
    }
}

std::string LeesBestand(const std::string& naam) {
    std::ifstream f(std::string(TOLVANE_EXAMPLES) + "/" + naam, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string PlanVan(const std::string& document) {
    const std::size_t b = document.find("  <PLAN>"), e = document.find("</PLAN>") + 8;
    return document.substr(b, e - b);
}

std::string VervangEerste(std::string tekst, const std::string& van, const std::string& naar) {
    const std::size_t p = tekst.find(van);
    EXPECT_NE(p, std::string::npos) << van;
    if (p != std::string::npos) tekst.replace(p, van.size(), naar);
    return tekst;
}

std::string Naam(const std::string& plan, const std::string& naam) {
    const std::size_t b = plan.find("<plannaam>") + 10;
    return plan.substr(0, b) + naam + plan.substr(plan.find("</plannaam>"));
}

std::string Historie(const std::string& plan, int nr) {
    return VervangEerste(plan, "<historie_nr>0</historie_nr>", "<historie_nr>" + std::to_string(nr) + "</historie_nr>");
}

// Plans of the three examples, two history plans of each year, a plan without a name (its default
// name is its place), plans with a feed code the norms do not know (a warning while reading), a
// comment between plans.
std::string GemengdDocument() {
    const std::string zand = LeesBestand("zandhoeve_melkvee_zand_beweiden.xml");
    const std::string z = PlanVan(zand), k = PlanVan(LeesBestand("kleihoeve_melkvee_klei_zonder_beweiden.xml")),
                      v = PlanVan(LeesBestand("veenhoeve_jongvee_veen_schapen.xml"));
    const std::string onbekend = VervangEerste(z, "<voercod>MV_eiwit</voercod>", "<voercod>MV_ONBEKEND</voercod>");
    const std::string zonderNaam = VervangEerste(z, "<plannaam>Zandhoeve 2025</plannaam>", "");
    const std::string plannen = Naam(z, "Z1") + Naam(k, "K1") + Historie(Naam(z, "ZH1"), 1) + Naam(v, "V1") +
                                Naam(onbekend, "O1") + "  <!-- <PLAN> -->\n" + zonderNaam +
                                Historie(Naam(k, "KH2"), 2) + Historie(Naam(v, "VH1"), 1) + Naam(z, "Z2") +
                                Naam(onbekend, "O2") + Historie(Naam(v, "VH2"), 2) + Naam(v, "V2");
    return zand.substr(0, zand.find("  <PLAN>")) + plannen + zand.substr(zand.find("</PLAN>") + 8);
}

std::string VervangLaatste(std::string t, const std::string& van, const std::string& naar) {
    const std::size_t p = t.rfind(van);
    return p == std::string::npos ? t : t.replace(p, van.size(), naar);
}

// The document with its header (and schema number) behind its plans.
std::string HeaderAchter(const std::string& t) {
    const std::size_t begin = t.find("  <ZRALG>"), eind = t.find("</ZRALG>") + 9;
    const std::string kop = t.substr(begin, eind - begin);
    std::string zonder = t.substr(0, begin) + t.substr(eind);
    return zonder.insert(zonder.rfind("</ZR013_Input>"), kop);
}

class PlanStroomLezen : public ::testing::Test {
protected:
    void SetUp() override {
        MaakMeldingenlijst();
        ZetModus(modus_interactief);
    }
    void TearDown() override { GeefMeldingenlijstVrij(); }
    // Reading fills the store's regional records, so these tests have a store of their own.
    static TNormen& Normen() {
        static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
        return *normen;
    }
};

TEST_F(PlanStroomLezen, GeeftDePlannenEnMeldingenVanHetHeleDocument) {
    const std::string tekst = GemengdDocument();
    TPlanLijst heel;
    {
        xml::Document doc;
        doc.LaadTekst(tekst);
        TRapportage rapportage;
        UitlezenXML(true, heel, doc, &Normen(), &rapportage, nullptr);
    }
    const TMeldingen meldingenHeel = *Meldingenlijst();
    ASSERT_EQ(heel.size(), 12u);
    ASSERT_EQ(meldingenHeel.size(), 2u);  // the two plans with the unknown feed code
    EXPECT_EQ(heel[5]->PlanNaam, "");     // a plan without plannaam has an empty name

    for (std::size_t bewaard : {std::size_t{0}, std::size_t{3}, std::size_t{100}}) {
        Meldingenlijst()->clear();
        TPlanStroom stroom;
        ASSERT_TRUE(stroom.Open(tekst, &Normen(), bewaard)) << bewaard;
        EXPECT_EQ(*Meldingenlijst(), meldingenHeel) << bewaard;
        ASSERT_EQ(stroom.Aantal(), heel.size());
        for (std::size_t i = 0; i < heel.size(); ++i) {
            EXPECT_EQ(stroom.HistorieNr(i), heel[i]->Invoer.HistorieNr) << i;
            if (heel[i]->Invoer.HistorieNr != 0) continue;
            const std::unique_ptr<TPlan> plan = stroom.Neem(i);
            EXPECT_EQ(plan->PlanNaam, heel[i]->PlanNaam) << i;
            EXPECT_TRUE(plan->Invoer == heel[i]->Invoer) << bewaard << " " << i;
        }
        // Plans read a second time say nothing again.
        EXPECT_EQ(*Meldingenlijst(), meldingenHeel) << bewaard;
        // The first plan of each history year.
        EXPECT_EQ(stroom.HistoriePlan(1)->PlanNaam, "ZH1");
        EXPECT_TRUE(stroom.HistoriePlan(1)->Invoer == heel[2]->Invoer);
        EXPECT_EQ(stroom.HistoriePlan(2)->PlanNaam, "KH2");
        EXPECT_EQ(stroom.HistoriePlan(3), nullptr);
    }
}

TEST_F(PlanStroomLezen, EenPlanDatFaaltLaatAllesAanHetHeleDocument) {
    // Read whole, the plan that fails before its name is read is reported under its place in the
    // document, after the warnings of the plans before it.
    const std::string tekst = GemengdDocument();
    const std::string kapot = tekst.substr(0, tekst.rfind("<optienr>")) + "<optienr>x" +
                              tekst.substr(tekst.find("</optienr>", tekst.rfind("<optienr>")));
    xml::Document doc;
    doc.LaadTekst(kapot);
    TPlanLijst heel;
    Meldingenlijst()->clear();
    try {
        UitlezenXML(true, heel, doc, &Normen(), nullptr, nullptr);
        ADD_FAILURE() << "the last plan reads";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Probleem bij bedrijf Bedrijf 12:"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Meldingenlijst()->size(), 2u);
    // The stream does not take it, and shows nothing of the plans before it.
    Meldingenlijst()->clear();
    TPlanStroom stroom;
    EXPECT_FALSE(stroom.Open(kapot, &Normen(), 0));
    EXPECT_TRUE(Meldingenlijst()->empty());
}

TEST_F(PlanStroomLezen, DocumentenDieHijNietNeemt) {
    const std::string tekst = GemengdDocument();
    const std::string plan = PlanVan(tekst);
    const struct {
        const char* wat;
        std::string tekst;
    } gevallen[] = {
        {"a DTD", "<!DOCTYPE ZR013_Input []>" + tekst},
        {"not well-formed inside a plan", VervangEerste(tekst, "</ALGEMEEN>", "</ALGEMEENX>")},
        {"not well-formed outside the plans", VervangEerste(tekst, "</ZRALG>", "</ZRALGX>")},
        {"an unknown schema", VervangEerste(tekst, "<schema>1300</schema>", "<schema>1400</schema>")},
        {"a navigator document", VervangEerste(tekst, "<ZRALG>", "<QFALG/><ZRALG>")},
        {"another family in one plan only", VervangEerste(tekst, "</ALGEMEEN>", "</ALGEMEEN><QFALG/>")},
        // A later plan recognised as the first one is only when neither holds what the
        // recognition looks for.
        {"another family in the last plan only", VervangLaatste(tekst, "</ALGEMEEN>", "</ALGEMEEN><QFALG/>")},
        {"a header in lower case in the last plan", VervangLaatste(tekst, "</ALGEMEEN>", "</ALGEMEEN><zuzAlg />")},
        {"the header behind the plans, another schema number in the last plan",
         VervangLaatste(HeaderAchter(tekst), "</ALGEMEEN>", "</ALGEMEEN><schema>1400</schema>")},
        {"no plan", tekst.substr(0, tekst.find("  <PLAN>")) + "</ZR013_Input>\n"},
    };
    for (const auto& g : gevallen) {
        Meldingenlijst()->clear();
        TPlanStroom stroom;
        EXPECT_FALSE(stroom.Open(g.tekst, &Normen(), 0)) << g.wat;
        EXPECT_TRUE(Meldingenlijst()->empty()) << g.wat;
    }
    // What only looks like a header or a schema number in a plan's text costs the walk, and is
    // taken: the document with its header behind the plans as well.
    for (const std::string& g : {VervangLaatste(tekst, "<omschr>", "<omschr>Zralg schema "), HeaderAchter(tekst)}) {
        TPlanStroom stroom;
        EXPECT_TRUE(stroom.Open(g, &Normen(), 0));
    }
    // Inside a calculation library the first plan only is read: read whole.
    ZetModus(modus_bibliotheek);
    TPlanStroom stroom;
    EXPECT_FALSE(stroom.Open(tekst, &Normen(), 0));
    ZetModus(modus_interactief);
}

}  // namespace
