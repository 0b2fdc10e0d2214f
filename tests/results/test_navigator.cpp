// The navigator's pair of sets: which sets count, the texts of its failures, which set is
// calculated, and how the indicators of the two calculations reach both screen inputs.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "calc/driver/driver.h"
#include "calc_examples.h"
#include "results/navigator.h"

using namespace tolvane;

namespace {

// Finds the first calculated example without an error that runs the kringloop calculation. Callers
// get a reference into the list of examples, so a test copies what it wants to change. With no
// match it throws, and the test fails with that text.
const test::TBerekendVoorbeeld& KringloopVoorbeeld() {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden())
        if (vb.Fout.empty() && vb.In->jnRekenKringloop) return vb;
    throw std::runtime_error("geen kringloopvoorbeeld");
}

// Makes a set the navigator accepts: a copy of the example's screen input with both flags on.
// Turning off either one is enough to have a set refused, as the first test shows.
TSchermInvoer NavigatorSet(const test::TBerekendVoorbeeld& vb) {
    TSchermInvoer s = *vb.Scherm;
    s.IsBestValidTvn = true;
    s.IsBestNavigator = true;
    // The targets a navigator plan holds, as the window's design gives them.
    s.NavigatorDoel = RecNavigator_Hfd{.Mestafzet_Kg1 = 12000, .Mestafzet_Kg2 = 4500, .Ammoniak_Ha = 60, .Ammoniak_GVE = 25,
                                       .CO2_Bedr_Tot = 1500, .CO2_Bedr_CH4 = 900, .CO2_Melk_Tot = 1200, .CO2_Melk_CH4 = 720};
    return s;
}

// Gives the text of the exception BerekenNavigator throws, or "" when it returns. The bool result
// is dropped, so "" does not say that indicators were made; messages and signals go into local
// lists and are lost.
std::string Fout(TNavigator& nav, TReken& reken, TNormen& normen) {
    TMeldingen meldingen;
    TSignaleringen invoer, resultaat;
    try {
        nav.BerekenNavigator(reken, normen, meldingen, invoer, resultaat);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(Navigator, OngeldigeSetsMetHunTekst) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    TReken reken;
    struct Geval {
        bool act, prog;
        const char* tekst;
    } gevallen[] = {
        {false, false, "Ongeldige navigator invoerbestanden"},
        {false, true, "Ongeldig navigator invoerbestand: actueel"},
        {true, false, "Ongeldig navigator invoerbestand: prognose"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        TNavigator nav;
        TSchermInvoer a = NavigatorSet(vb), p = NavigatorSet(vb);
        // The two sides lose different flags: the actual set its IsBestNavigator, the forecast its
        // IsBestValidTvn. In the case {false, true} only the actual set falls short, and the text
        // names "actueel" alone.
        a.IsBestNavigator = g.act;
        p.IsBestValidTvn = g.prog;
        nav.SetSchermInvoerProg(p);
        nav.SetSchermInvoerAct(a);
        EXPECT_EQ(Fout(nav, reken, *vb.Normen), g.tekst);
    }
}

TEST(Navigator, MislukteBerekeningNoemtDeSet) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    for (const bool actueelFaalt : {true, false}) {
        TReken reken;
        int runs = 0;
        // SetRekenObject of Reken_ZUZ marks the start of a calculation, so runs is 1 during the
        // first and 2 during the second. When the forecast has to fail, the first calculation
        // passes Reken_BEP with runs at 1 and the exception waits for the second. This also pins
        // the order: the actual set is calculated first.
        reken.ZetWaarnemer([&](const char* module, const char* operatie) {
            if (std::string(module) == "Reken_ZUZ" && std::string(operatie) == "SetRekenObject") ++runs;
            if (runs == (actueelFaalt ? 1 : 2) && std::string(module) == "Reken_BEP") throw std::runtime_error("kapot");
        });
        TNavigator nav;
        nav.SetSchermInvoerAct(NavigatorSet(vb));
        nav.SetSchermInvoerProg(NavigatorSet(vb));
        EXPECT_EQ(Fout(nav, reken, *vb.Normen),
                  actueelFaalt ? "Error bij doorrekenen actuele set: kapot" : "Error bij doorrekenen prognose set: kapot");
    }
}

TEST(Navigator, ActueleSetAlsPrognoseGemarkeerdTeltNiet) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    TReken reken;
    TNavigator nav;
    nav.SetSchermInvoerAct(NavigatorSet(vb));
    nav.SetSchermInvoerProg(NavigatorSet(vb));
    // Marked on the stored input after both setters, so that neither can change it again.
    nav.FSchermInvoerAct.IsJaarPrognose = true;
    // A leftover from an earlier run. Without it the comparison with an empty record below would
    // also pass if the navigator cleared nothing.
    nav.FSchermInvoerAct.NavigatorRes_Sub.Dagnummer = 77;
    TMeldingen meldingen;
    TSignaleringen invoer, resultaat;
    // A skipped actual set gives false, not an exception. The forecast is still calculated, but
    // neither screen input receives indicators.
    EXPECT_FALSE(nav.BerekenNavigator(reken, *vb.Normen, meldingen, invoer, resultaat));
    EXPECT_FALSE(nav.FRekenUitvoerAct->UitvoerCompleet);
    EXPECT_TRUE(nav.FRekenUitvoerProg->UitvoerCompleet);
    for (const TSchermInvoer* s : {&nav.FSchermInvoerAct, &nav.FSchermInvoerProg}) {
        EXPECT_TRUE(s->NavigatorRes_Hfd == RecNavigator_Hfd{});
        EXPECT_TRUE(s->NavigatorRes_Sub == RecNavigator_Sub{});
    }
}

TEST(Navigator, HoofdindicatorenVanDePrognoseMetDeDagVanHetActueleJaar) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    TReken reken;
    TNavigator nav;
    TSchermInvoer act = NavigatorSet(vb), prog = NavigatorSet(vb);
    // A year's milk in fewer days is more than any cow gives: the checks refuse a set that says so.
    act.Dagnummer = 300;
    nav.SetSchermInvoerAct(act);
    nav.SetSchermInvoerProg(prog);
    TMeldingen meldingen;
    TSignaleringen invoer, resultaat;
    ASSERT_TRUE(nav.BerekenNavigator(reken, *vb.Normen, meldingen, invoer, resultaat));
    const RecNavigator_Hfd& hfd = nav.FRekenUitvoerProg->Navigator_Hfd;
    EXPECT_EQ(hfd.Dagnummer, 365);
    EXPECT_GT(hfd.Fosfaat_Prod, 0);
    EXPECT_GT(hfd.Ammoniak_Ha, 0);
    EXPECT_GE(hfd.Mestafzet_Kg1, 0);
    // The actual year writes no main record, only its sub-indicators.
    EXPECT_TRUE(nav.FRekenUitvoerAct->Navigator_Hfd == RecNavigator_Hfd{});
    EXPECT_EQ(nav.FRekenUitvoerAct->Navigator_Sub.Dagnummer, 300);
    // Both screen inputs hold the same pair: the main record of the forecast and the
    // sub-indicators of the actual year. The day number is the exception: the forecast calculated
    // with 365, while the stored main record says 300.
    for (const TSchermInvoer* s : {&nav.FSchermInvoerAct, &nav.FSchermInvoerProg}) {
        EXPECT_EQ(s->NavigatorRes_Hfd.Fosfaat_Prod, hfd.Fosfaat_Prod);
        EXPECT_EQ(s->NavigatorRes_Hfd.CO2_Melk_Tot, hfd.CO2_Melk_Tot);
        EXPECT_EQ(s->NavigatorRes_Hfd.Dagnummer, 300);
        EXPECT_TRUE(s->NavigatorRes_Sub == nav.FRekenUitvoerAct->Navigator_Sub);
    }
    const RecNavigator_Sub& sub = nav.FRekenUitvoerAct->Navigator_Sub;
    EXPECT_GT(sub.MelkProdKoe, 5000);
    EXPECT_GT(sub.CH4_Pensferm, 0);
    EXPECT_GT(sub.TAN_Productie, 0);
    EXPECT_GT(sub.VoerMelkEff, 0);
}

TEST(Navigator, ZonderKringloopGeenIndicatoren) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    auto in = std::make_unique<TRekenInvoer>(*vb.In);
    auto uit = std::make_unique<TRekenUitvoer>();
    // Release and the forecast mark are set as in a navigator run, which fills the main record;
    // what keeps it empty here is the kringloop switch.
    in->Release = qf_navigator;
    in->IsJaarPrognose = true;
    in->jnRekenKringloop = false;
    TReken reken;
    reken.BerekenUitvoer(*in, *uit, *vb.Normen);
    EXPECT_TRUE(uit->Navigator_Hfd == RecNavigator_Hfd{});
    EXPECT_TRUE(uit->Navigator_Sub == RecNavigator_Sub{});
}

TEST(Navigator, SetsNemenElkaarsDoelenOverEnResultatenGaanNaarBeide) {
    TNavigator nav;
    TSchermInvoer a{}, p{};
    a.NavigatorDoel.Ammoniak_Ha = 11;
    p.NavigatorDoel.Ammoniak_Ha = 22;
    // The forecast goes in first with target 22, the actual set second with 11. The forecast then
    // holds 11, so storing the actual set also changes a forecast that is already there.
    nav.SetSchermInvoerProg(p);
    nav.SetSchermInvoerAct(a);
    EXPECT_EQ(nav.FSchermInvoerProg.NavigatorDoel.Ammoniak_Ha, 11);
    EXPECT_FALSE(nav.FSchermInvoerAct.IsJaarPrognose);
    EXPECT_TRUE(nav.FSchermInvoerProg.IsJaarPrognose);
    EXPECT_EQ(nav.FSchermInvoerAct.Release, qf_navigator);

    RecNavigator_Hfd hfd{};
    hfd.Dagnummer = 365;
    hfd.Fosfaat_Prod = 4321;
    RecNavigator_Sub sub{};
    sub.Dagnummer = 180;
    sub.MelkProdKoe = 9500;
    // The main record comes in with day 365 and is stored with 180, the day of the sub-indicators;
    // its other figures stay as given.
    nav.SetNavigatorRes(hfd, sub);
    for (const TSchermInvoer* s : {&nav.FSchermInvoerAct, &nav.FSchermInvoerProg}) {
        EXPECT_EQ(s->NavigatorRes_Hfd.Fosfaat_Prod, 4321);
        EXPECT_EQ(s->NavigatorRes_Hfd.Dagnummer, 180);
        EXPECT_EQ(s->NavigatorRes_Sub.MelkProdKoe, 9500);
    }
}

}  // namespace
