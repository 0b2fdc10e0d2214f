// The navigator writer (both sets or ResultVal 99, manure check or dumps per set, the
// indicators and their patterns) and the ZUZ writer (general data and dumps only when
// complete, result rows without row number).

#include <gtest/gtest.h>

#include "output_fixture.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

struct Sets {
    Jaar Act, Prog;
    Sets() : Act(Voorbeeld("MK")), Prog(Voorbeeld("MK")) {
        Act.Scherm->IsJaarPrognose = false;
        Prog.Scherm->IsJaarPrognose = true;
    }
};

bool SchrijfQf(xml::Document& doc, const Sets& s, const TSignaleringen& inv = {}, TMeldingen meldingen = {}) {
    return MaakXML_QFout("Nav", "", "Tolvane 1", &meldingen, *s.Act.Scherm, *s.Act.In, *s.Act.Uit, *s.Prog.Scherm,
                         *s.Prog.In, *s.Prog.Uit, inv, {}, doc);
}

TEST(OutputQf, EenOnvolledigeSetGeeftAlleen99SignalenEnMeldingen) {
    UitvoerOmgeving omgeving;
    for (const bool actOnvolledig : {true, false}) {
        SCOPED_TRACE(actOnvolledig ? "actueel" : "prognose");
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
    s.Prog.Scherm->NavigatorRes_Hfd.Ammoniak_Ha = 12.5f;
    s.Act.Scherm->NavigatorRes_Hfd.Ammoniak_Ha = 99;  // the main indicators come from the prognosis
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
    EXPECT_EQ(g.Kinderen("NAVIGATOR/Hoofdmeters").size(), 10u);
    EXPECT_EQ(g.Kinderen("NAVIGATOR/Submeters").size(), 17u);
    EXPECT_EQ(g.Tekst("NAVIGATOR/Hoofdmeters/ammoniak_ha"), "13");
    EXPECT_EQ(g.Tekst("NAVIGATOR/Submeters/rantsoen_p"), "0,5");
    EXPECT_EQ(g.Tekst("NAVIGATOR/Submeters/voerbenut_n"), "31");
    EXPECT_EQ(g.Tekst("NAVIGATOR/Submeters/voermelkeff"), "1,26");
}

TEST(OutputQf, MestcheckZonderDigestaatscheiding) {
    UitvoerOmgeving omgeving;
    Sets s;
    for (Jaar* j : {&s.Act, &s.Prog}) {
        j->In->isMestCheck = true;
        j->In->ScheidenDmGraas.jnScheiden = false;
        j->In->ScheidenDmStal.jnScheiden = true;
        j->In->ScheidenDigest.jnScheiden = true;
        j->Uit->CheckScheidenDmStal.Rendement.Fosfaat = 62.5f;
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
