// The navigator writer (both sets or ResultVal 99, manure check or dumps per set, the
// indicators and their patterns) and the ZUZ writer (general data and dumps only when
// complete, result rows without row number).

#include <gtest/gtest.h>

#include "output_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Two years from the same example, told apart by IsJaarPrognose. The tests write different values
// to one field of both, so Act and Prog must not share their records.
struct Sets {
    Jaar Act, Prog;
    Sets() : Act(Voorbeeld("MK")), Prog(Voorbeeld("MK")) {
        Act.Scherm->IsJaarPrognose = false;
        Prog.Scherm->IsJaarPrognose = true;
    }
};

// Passes the actual set's three records ahead of the prognosis's; swapping them would feed each
// indicator from the wrong set. inv becomes the SgnInv elements, and the signal list behind it
// stays empty. meldingen comes by value because the writer takes a pointer to it, so anything
// added there is gone on return.
bool SchrijfQf(xml::Document& doc, const Sets& s, const TSignaleringen& inv = {}, TMeldingen meldingen = {}) {
    return MaakXML_QFout("Nav", "", "Tolvane 1", &meldingen, *s.Act.Scherm, *s.Act.In, *s.Act.Uit, *s.Prog.Scherm,
                         *s.Prog.In, *s.Prog.Uit, inv, {}, doc);
}

// One incomplete set is enough to drop the plans and the navigator of both: what remains is
// ResultVal with the signals and messages passed in. The loop makes each set the incomplete one in
// turn; the part after it does so for both together.
TEST(OutputQf, EenOnvolledigeSetGeeftAlleen99SignalenEnMeldingen) {
    UitvoerOmgeving omgeving;
    for (const bool actOnvolledig : {true, false}) {
        SCOPED_TRACE(actOnvolledig ? "actueel" : "prognose");
        // Built anew for each round; a set kept from the first round would still be incomplete in
        // the second, and the prognosis would no longer be tested alone.
        Sets s;
        (actOnvolledig ? s.Act : s.Prog).Uit->UitvoerCompleet = false;
        xml::Document doc;
        ASSERT_TRUE(SchrijfQf(doc, s, {Signaal("1"), Signaal("2"), Signaal("3")}, {"melding"}));
        const Gelezen g(doc);
        EXPECT_EQ(g.Kinderen(), (Namen{"ResultVal", "SIGNALERINGEN", "MESSAGES"}));
        EXPECT_EQ(g.Tekst("ResultVal"), "99");
        EXPECT_EQ(g.Kinderen("SIGNALERINGEN"), (Namen{"SgnInv", "SgnInv", "SgnInv"}));
        EXPECT_EQ(g.Tekst("SIGNALERINGEN/SgnInv[2]/itemnr"), "3");
    }
    // With no signals and no messages their containers stay away instead of standing empty, so
    // ResultVal is the one child left.
    Sets s;
    s.Act.Uit->UitvoerCompleet = false;
    s.Prog.Uit->UitvoerCompleet = false;
    xml::Document doc;
    ASSERT_TRUE(SchrijfQf(doc, s));
    EXPECT_EQ(Gelezen(doc).Kinderen(), (Namen{"ResultVal"}));
}

TEST(OutputQf, TweePlannenMetDumpsEnDeNavigator) {
    UitvoerOmgeving omgeving;
    Sets s;
    // Halves round away from zero: 12.5 becomes 13, where rounding to even would give 12.
    s.Prog.Scherm->NavigatorRes_Hfd.Ammoniak_Ha = 12.5f;
    s.Act.Scherm->NavigatorRes_Hfd.Ammoniak_Ha = 99;  // the main indicators come from the prognosis
    // Rantsoen_P and VoerMelkEff show at most two decimals and no trailing zero: 0.5 gives 0,5 and
    // not 0,50, while 1.256 gives 1,26.
    s.Act.Scherm->NavigatorRes_Sub.Rantsoen_P = 0.5f;
    s.Act.Scherm->NavigatorRes_Sub.VoerBenut_N = 31;
    s.Act.Scherm->NavigatorRes_Sub.VoerMelkEff = 1.256f;
    s.Act.Scherm->Jaartal = 2025;
    s.Act.Scherm->Dagnummer = 180;
    xml::Document doc;
    ASSERT_TRUE(SchrijfQf(doc, s));
    const Gelezen g(doc);
    EXPECT_EQ(g.Kinderen(), (Namen{"PLAN", "PLAN", "NAVIGATOR"}));
    EXPECT_EQ(g.Kinderen("PLAN[0]"), (Namen{"versie", "plannaam", "isprognose", "DUMPFILES"}));
    EXPECT_EQ(g.Tekst("PLAN[0]/isprognose"), "false");
    EXPECT_EQ(g.Tekst("PLAN[1]/isprognose"), "true");
    EXPECT_EQ(g.Tekst("PLAN[1]/plannaam"), "Nav");
    EXPECT_TRUE(g.Heeft("PLAN[1]/DUMPFILES/Dmp1/naaminv"));
    EXPECT_EQ(g.Kinderen("NAVIGATOR"), (Namen{"Jaartal", "Dagnummer", "Hoofdmeters", "Submeters"}));
    EXPECT_EQ(g.Tekst("NAVIGATOR/Dagnummer"), "180");
    // The counts 10 and 17 equal the rows of the two tables in the next test; an added indicator
    // has to be entered there and counted here.
    EXPECT_EQ(g.Kinderen("NAVIGATOR/Hoofdmeters").size(), 10u);
    EXPECT_EQ(g.Kinderen("NAVIGATOR/Submeters").size(), 17u);
    EXPECT_EQ(g.Tekst("NAVIGATOR/Hoofdmeters/ammoniak_ha"), "13");
    EXPECT_EQ(g.Tekst("NAVIGATOR/Submeters/rantsoen_p"), "0,5");
    EXPECT_EQ(g.Tekst("NAVIGATOR/Submeters/voerbenut_n"), "31");
    EXPECT_EQ(g.Tekst("NAVIGATOR/Submeters/voermelkeff"), "1,26");
}

// Every indicator of the navigator block beside the field it comes from: a distinct value in each
// field of both sets (the main indicators of the prognosis, the sub-indicators of the actual set,
// the other set's fields holding other values), each tag compared with its own field's value in
// its pattern, so a tag filled from a neighbouring field or from the other set fails.
TEST(OutputQf, ElkeMeterUitZijnEigenVeld) {
    UitvoerOmgeving omgeving;
    Sets s;
    // The pointer to member lets one row reach its field in both sets. It is bound to this record
    // type, so the sub-indicators need a struct of their own.
    struct THfd {
        const char* tag;
        float RecNavigator_Hfd::*veld;
        float waarde;
        const char* tekst;
    };
    // Rows stand in document order, as their tags are compared with the children of Hoofdmeters.
    // The pattern is whole numbers: 11210.4 goes down to 11210 and 4320.6 up to 4321.
    const THfd hoofd[] = {
        {"mestafzet_n", &RecNavigator_Hfd::Mestafzet_Kg1, 11210.4f, "11210"},
        {"mestafzet_p2o5", &RecNavigator_Hfd::Mestafzet_Kg2, 4320.6f, "4321"},
        {"ammoniak_ha", &RecNavigator_Hfd::Ammoniak_Ha, 53.2f, "53"},
        {"ammoniak_gve", &RecNavigator_Hfd::Ammoniak_GVE, 17.8f, "18"},
        {"co2bedr_tot", &RecNavigator_Hfd::CO2_Bedr_Tot, 1975912, "1975912"},
        {"co2bedr_ch4", &RecNavigator_Hfd::CO2_Bedr_CH4, 1090603, "1090603"},
        {"co2melk_tot", &RecNavigator_Hfd::CO2_Melk_Tot, 1206.7f, "1207"},
        {"co2melk_ch4", &RecNavigator_Hfd::CO2_Melk_CH4, 371.4f, "371"},
        {"fosfaat_recht", &RecNavigator_Hfd::Fosfaat_Recht, 6543, "6543"},
        {"fosfaat_prod", &RecNavigator_Hfd::Fosfaat_Prod, 6012.4f, "6012"},
    };
    struct TSub {
        const char* tag;
        float RecNavigator_Sub::*veld;
        float waarde;
        const char* tekst;
    };
    // Three patterns occur: whole numbers, at most one decimal and at most two. 27.36 gives 27,4
    // but 38.04 gives 38, because a decimal that rounds to zero is dropped together with its
    // comma.
    const TSub sub[] = {
        {"rantsoen_re", &RecNavigator_Sub::Rantsoen_RE, 162.4f, "162"},
        {"rantsoen_p", &RecNavigator_Sub::Rantsoen_P, 3.874f, "3,87"},
        {"voerbenut_n", &RecNavigator_Sub::VoerBenut_N, 27.36f, "27,4"},
        {"voerbenut_p", &RecNavigator_Sub::VoerBenut_P, 38.04f, "38"},
        {"zuzvoordeel_n", &RecNavigator_Sub::ZUZ_Voordeel1, 12.12f, "12,1"},
        {"zuzvoordeel_p", &RecNavigator_Sub::ZUZ_Voordeel2, 5.55f, "5,6"},
        {"jvper10mk", &RecNavigator_Sub::JvPer10Mk, 6.66f, "6,7"},
        {"urenweiden", &RecNavigator_Sub::UrenWeiden, 1480.2f, "1480"},
        {"aandeelmais", &RecNavigator_Sub::AandeelMais, 31.7f, "32"},
        {"voermelkeff", &RecNavigator_Sub::VoerMelkEff, 1.378f, "1,38"},
        {"afvoerkoeien", &RecNavigator_Sub::AfvoerKoeien, 28.6f, "29"},
        {"melkprodkoe", &RecNavigator_Sub::MelkProdKoe, 9876.4f, "9876"},
        {"melkvee_nkoe", &RecNavigator_Sub::Melkvee_nKoe, 212, "212"},
        {"melkvee_npink", &RecNavigator_Sub::Melkvee_nPink, 72, "72"},
        {"melkvee_nkalf", &RecNavigator_Sub::Melkvee_nKalf, 76, "76"},
        {"tan_productie", &RecNavigator_Sub::TAN_Productie, 15342.7f, "15343"},
        {"ch4_pensferm", &RecNavigator_Sub::CH4_Pensferm, 33751.2f, "33751"},
    };
    // The other set gets the same field 5000 higher, so a value read from the wrong set can't
    // round to the expected text: ammoniak_ha would read 5053 instead of 53.
    for (const THfd& m : hoofd) {
        s.Prog.Scherm->NavigatorRes_Hfd.*m.veld = m.waarde;
        s.Act.Scherm->NavigatorRes_Hfd.*m.veld = m.waarde + 5000;
    }
    for (const TSub& m : sub) {
        s.Act.Scherm->NavigatorRes_Sub.*m.veld = m.waarde;
        s.Prog.Scherm->NavigatorRes_Sub.*m.veld = m.waarde + 5000;
    }
    s.Prog.Scherm->NavigatorRes_Hfd.Dagnummer = s.Act.Scherm->NavigatorRes_Sub.Dagnummer = 182;
    xml::Document doc;
    ASSERT_TRUE(SchrijfQf(doc, s));
    const Gelezen g(doc);
    // Collected for a comparison of the whole list, since looking up each tag alone would miss an
    // extra element, a double one or a changed order.
    Namen tags;
    for (const THfd& m : hoofd) {
        EXPECT_EQ(g.Tekst(std::string("NAVIGATOR/Hoofdmeters/") + m.tag), m.tekst) << m.tag;
        tags.push_back(m.tag);
    }
    EXPECT_EQ(g.Kinderen("NAVIGATOR/Hoofdmeters"), tags);
    tags.clear();
    for (const TSub& m : sub) {
        EXPECT_EQ(g.Tekst(std::string("NAVIGATOR/Submeters/") + m.tag), m.tekst) << m.tag;
        tags.push_back(m.tag);
    }
    EXPECT_EQ(g.Kinderen("NAVIGATOR/Submeters"), tags);
}

// The manure check takes the place of the dumps in each PLAN. The digestate separation is left out
// although its switch is on; the Ombrisk writer, given the same three switches, does write it.
TEST(OutputQf, MestcheckZonderDigestaatscheiding) {
    UitvoerOmgeving omgeving;
    Sets s;
    for (Jaar* j : {&s.Act, &s.Prog}) {
        j->In->isMestCheck = true;
        j->In->ScheidenDmGraas.jnScheiden = false;
        j->In->ScheidenDmStal.jnScheiden = true;
        j->In->ScheidenDigest.jnScheiden = true;
        j->Uit->CheckScheidenDmStal.Rendement.Fosfaat = 62.5f;
        // A zero loss gives an element with empty text, so nverl1 to nverl3 still count: with the
        // twelve flows they make the 15 children expected below.
        j->Uit->CheckMest.Nverl = {};
    }
    xml::Document doc;
    ASSERT_TRUE(SchrijfQf(doc, s));
    const Gelezen g(doc);
    EXPECT_EQ(g.Kinderen("PLAN[1]"), (Namen{"versie", "plannaam", "isprognose", "MESTCHECK"}));
    EXPECT_EQ(g.Kinderen("PLAN[1]/MESTCHECK"), (Namen{"Meststromen", "MestscheidenStal"}));
    EXPECT_EQ(g.Kinderen("PLAN[1]/MESTCHECK/Meststromen").size(), 15u);
    EXPECT_EQ(g.Kinderen("PLAN[1]/MESTCHECK/Meststromen/overig/Stikstof").size(), 16u);
    EXPECT_EQ(g.Tekst("PLAN[1]/MESTCHECK/Meststromen/nverl3"), "");
    EXPECT_EQ(g.Tekst("PLAN[1]/MESTCHECK/MestscheidenStal/Fosfaat/rendement"), "62,50% ");
}

// The incomplete year gets ResultVal ahead of PLAN and loses ALGEMEEN and DUMPFILES. Its signals
// and messages stay inside PLAN, unlike in the navigator document, where they stand at the top
// level.
TEST(OutputZuz, OnvolledigEnVolledig) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld& vb = Voorbeeld("MK");
    for (const bool compleet : {false, true}) {
        SCOPED_TRACE(compleet ? "volledig" : "onvolledig");
        Jaar j = compleet ? Jaar(vb) : Jaar::Leeg(vb);
        j.In->jnRekenKringloop = false;  // a ZUZ calculation has the tables 1 and 2
        xml::Document doc;
        TMeldingen meldingen = {"melding"};
        ASSERT_TRUE(MaakXML_ZUZout(0, "Plan Z", "", "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit,
                                   {Signaal("1"), Signaal("2"), Signaal("3")}, {Signaal("4"), Signaal("5")}, doc));
        const Gelezen g(doc);
        EXPECT_EQ(g.Kinderen(), (compleet ? Namen{"PLAN"} : Namen{"ResultVal", "PLAN"}));
        EXPECT_EQ(g.Kinderen("PLAN"), (compleet ? Namen{"ALGEMEEN", "DUMPFILES", "SIGNALERINGEN", "MESSAGES"}
                                                : Namen{"SIGNALERINGEN", "MESSAGES"}));
        EXPECT_EQ(g.Tekst("PLAN/SIGNALERINGEN/SgnInv[2]/itemnr"), "3");
        // The second of the two result signals. Its leaves start at sign_num, without the itemnr
        // that the SgnInv rows carry.
        EXPECT_EQ(g.Kinderen("PLAN/SIGNALERINGEN/SgnRes[1]"),
                  (Namen{"sign_num", "sign_cod", "categorie", "onderwerp", "soort", "kengetal", "waarde", "kenmerk",
                         "actie"}));
        if (compleet) {
            EXPECT_EQ(g.Kinderen("PLAN/ALGEMEEN"), (Namen{"versie", "plannaam"}));
            EXPECT_EQ(g.Kinderen("PLAN/DUMPFILES"), (Namen{"Dmp1"}));
        }
    }
    Jaar j(vb);
    j.In->jnRekenKringloop = false;
    xml::Document doc;
    TMeldingen meldingen;
    ASSERT_TRUE(MaakXML_ZUZout(0, "Plan Z", "", "v", &meldingen, *j.Scherm, *j.In, *j.Uit, {}, {}, doc));
    EXPECT_EQ(Gelezen(doc).Kinderen("PLAN"), (Namen{"ALGEMEEN", "DUMPFILES"}));
}

}  // namespace
