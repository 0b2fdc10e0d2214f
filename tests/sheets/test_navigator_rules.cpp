// The navigator sheet: cell editors and date range, a picked date copied to the sub grid,
// deleting chosen rows from both grids, and filling both from a native file.
#include <gtest/gtest.h>

#include <filesystem>

#include "input/native_file_norms.h"
#include "model/native_file.h"
#include "model/numbers.h"
#include "rules_support.h"
#include "sheets/rules/nav_delete_dialog.h"
#include "sheets/window/captions.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;

// Fixture that the tests below share: the navigator edition with year 2022 and monitoring date
// 01-03-2022. In 2022 that is day 31 + 28 + 1 = 60, so an entry of day 40 falls before it and one
// of day 70 after it. A plan must also carry year 2022 to be accepted.
struct TNavigatorVenster : TRegelVenster {
    TNavigatorVenster() : TRegelVenster("qf_navigator") {
        m().ZetSpinWaarde(v.C("SpeJaartal"), 2022);
        m().ZetTekst(v.C("EdtDatum"), "01-03-2022");  // day 60
    }
    TControl& hfd() { return v.C("GrdNavigator_Hfd"); }
    TControl& sub() { return v.C("GrdNavigator_Sub"); }
};

// The targets name their units, and the date columns the dates as they stand in them.
TEST(Navigator, StreefwaardenMetEenheidEnDatumkoppenZoalsDeDatums) {
    TNavigatorVenster w;
    for (int i = 1; i <= 8; ++i) {
        const std::string b = Opschrift(w.v.C("SpeDoelNavig" + std::to_string(i)));
        EXPECT_TRUE(b.starts_with("Streefwaarde ") && b.ends_with(")") && b.find(" (") != std::string::npos) << b;
    }
    // The date picker takes the row first and then the column, while Cel and ZetCel take the
    // column first: this picks a date in row 4, read back below as Cel(grid, 0, 4).
    w.r().GrdNavigator_HfdDatePickerCloseUp(4, 0, "15-03-2022");
    for (TControl* g : {&w.hfd(), &w.sub()}) {
        EXPECT_EQ(w.m().Cel(*g, 0, 0).tekst, "Datum\nmonitoring\n(dd-mm-jjjj)") << g->naam;
    }
    EXPECT_EQ(w.m().Cel(w.sub(), 0, 4).tekst.size(), std::string("dd-mm-jjjj").size());
}

TEST(Navigator, EditorsEnDatumbereik) {
    TNavigatorVenster w;
    EXPECT_EQ(TSheetRegels::GrdNavigatordGetEditorType(w.hfd(), 0), TEditorSoort::datum);
    EXPECT_EQ(TSheetRegels::GrdNavigatordGetEditorType(w.hfd(), 3), TEditorSoort::positiefGeheel);
    EXPECT_EQ(TSheetRegels::GrdNavigatordGetEditorType(w.sub(), 5), TEditorSoort::getal);
    EXPECT_EQ(TSheetRegels::GrdNavigatordGetEditorType(w.sub(), 7), TEditorSoort::positiefGetal);
    // Row first here too: the sub grid's date column is closed to typing, because its dates are
    // copied from the main grid.
    EXPECT_FALSE(TSheetRegels::GrdNavigator_SubCanEditCell(3, 0));
    EXPECT_TRUE(TSheetRegels::GrdNavigator_SubCanEditCell(3, 1));
    // The allowed dates run over the whole of the chosen year, not up to the monitoring date.
    EXPECT_EQ(w.r().GrdNavigatorGetEditorProp(), (std::pair<std::string, std::string>{"01-01-2022", "31-12-2022"}));
    w.r().GrdNavigator_HfdDatePickerCloseUp(4, 0, "15-03-2022");
    EXPECT_EQ(w.m().Cel(w.sub(), 0, 4).tekst, "15-03-2022");
}

TEST(Navigator, RegelsVerwijderenInBeideRoosters) {
    TNavigatorVenster w;
    // Each row gets a mark derived from its number in both grids, so that after a deletion the
    // surviving rows can be recognised and the two grids compared row by row.
    for (int r = 1; r <= 7; ++r) {
        w.m().ZetCel(w.hfd(), 0, r, "0" + std::to_string(r) + "-01");
        w.m().ZetCel(w.hfd(), 10, r, std::to_string(100 * r));
        w.m().ZetCel(w.sub(), 15, r, std::to_string(r));
    }
    std::vector<std::string> getoond;
    std::vector<bool> kies;
    bool ok = true;
    // Stands in for showing the dialog. It captures by reference, so the values given to kies and
    // ok before each click decide what that click ticks and whether it confirms.
    Regels(w.v).FrmNavDelete().ToonModaal = [&](TFrmNavDelete& d) {
        getoond = d.Regels;
        EXPECT_EQ(d.Aangevinkt, std::vector<bool>(24, false));  // all items start unchecked
        d.Aangevinkt = kies;
        return ok;
    };
    // Cancelled: nothing changes.
    kies.assign(24, true);
    // Every row is ticked, so only the refused dialog keeps the rows in place.
    ok = false;
    w.m().RoepHandler("BtnNavigatorDel");
    ASSERT_EQ(getoond.size(), 24u);
    // Item i of the dialog stands for grid row i + 1: item 6 shows the date of row 7, and item 7
    // shows the empty row 8, which is listed all the same.
    EXPECT_EQ(getoond[6], "07-01");
    EXPECT_EQ(getoond[7], "");
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 7).tekst, "700");

    kies.assign(24, false);
    kies[1] = kies[4] = true;  // rows 2 and 5
    ok = true;
    w.m().RoepHandler("BtnNavigatorDel");
    // The rows left after deleting 2 and 5, in their old order. They close up from row 1, so old
    // row 4 lands in row 3 with 400 in the main grid and 4 in the sub grid.
    const int blijft[] = {1, 3, 4, 6, 7};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.m().Cel(w.hfd(), 10, i + 1).tekst, std::to_string(100 * blijft[i])) << i;
        EXPECT_EQ(w.m().Cel(w.sub(), 15, i + 1).tekst, std::to_string(blijft[i])) << i;
    }
    for (int r = 6; r <= 24; ++r) EXPECT_EQ(w.m().Cel(w.hfd(), 0, r).tekst, "") << r;

    w.m().RoepHandler("BtnNavigatorInit");
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 1).tekst, "");
    EXPECT_EQ(w.m().Cel(w.sub(), 15, 1).tekst, "");
}

// A navigator plan of 2022 with main entries on the given days (value = 10 x day).
TSchermInvoer NavigatorPlan(std::initializer_list<int> dagen, int resDag = 0) {
    TSchermInvoer r;
    InitSchermInvoer(r);
    r.IsBestValidTvn = r.IsBestNavigator = true;
    r.Jaartal = 2022;
    // Grid rows count from 1, and a main row and its sub row share the same day.
    int i = 1;
    for (int d : dagen) {
        r.Navigator_Hfd[i].Dagnummer = r.Navigator_Sub[i].Dagnummer = d;
        r.Navigator_Hfd[i].Fosfaat_Prod = static_cast<float>(10 * d);
        r.Navigator_Sub[i].Rantsoen_P = 4.256f;
        ++i;
    }
    // With resDag 0 the result row has no day and adds no value to the grids; a real day makes it
    // one more entry after the listed ones.
    r.NavigatorRes_Hfd.Dagnummer = r.NavigatorRes_Sub.Dagnummer = resDag;
    r.NavigatorRes_Hfd.Fosfaat_Prod = static_cast<float>(10 * resDag);
    return r;
}

TEST(Navigator, InlezenTotDatumOpgave) {
    TNavigatorVenster w;
    TSchermInvoer plan = NavigatorPlan({40, 30, 70});
    // Both hooks replace the file dialog and the reader. The plan is captured by reference, so a
    // change to it below is what the next click reads.
    w.r().KiesNavigatorBestand = [] { return std::optional<std::string>("plan.tvn"); };
    w.r().LeesNavigatorBestand = [&plan](const std::string&) { return plan; };
    // A leftover in a row the plan doesn't reach, to show that reading clears the old contents
    // first.
    w.m().ZetCel(w.hfd(), 5, 9, "oud");
    w.m().RoepHandler("BtnNavigatorLees_Hfd");
    // Day 30 is not later than 40, day 70 is after the monitoring date.
    EXPECT_EQ(w.m().Cel(w.hfd(), 0, 1).tekst, "09-02");
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 1).tekst, "400");
    EXPECT_EQ(w.m().Cel(w.sub(), 2, 1).tekst, FormatFloat("0.##", 4.256f));
    EXPECT_EQ(w.m().Cel(w.hfd(), 0, 2).tekst, "");
    EXPECT_EQ(w.m().Cel(w.hfd(), 5, 9).tekst, "");

    // Refused: another year, or no navigator file; the grids stay.
    test::TOnthoudMeldingen meldingen;
    plan.Jaartal = 2021;
    w.m().RoepHandler("BtnNavigatorLees_Hfd");
    // The rebuilt plan is of 2022 again, so only the missing navigator mark can refuse it. Had it
    // been read, row 1 would show 100 instead of 400.
    plan = NavigatorPlan({10});
    plan.IsBestNavigator = false;
    w.m().RoepHandler("BtnNavigatorLees_Hfd");
    EXPECT_EQ(meldingen.meldingen, (std::vector<std::string>{"Het ingelezen bestand is niet uit het actuele jaar",
                                                            "Het ingelezen bestand is geen geldig Navigator-bestand"}));
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 1).tekst, "400");
}

TEST(Navigator, VijfentwintigsteWaardeOverschrijftRegel24MetWaarschuwing) {
    TNavigatorVenster w;
    // Moves the monitoring date to the end of the year; at day 60 the result row of day 100 would
    // be left out and the grid would never overflow.
    w.m().ZetTekst(w.v.C("EdtDatum"), "31-12-2022");
    TSchermInvoer plan = NavigatorPlan({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    w.r().KiesNavigatorBestand = [] { return std::optional<std::string>("plan.tvn"); };
    w.r().LeesNavigatorBestand = [&plan](const std::string&) { return plan; };
    test::TOnthoudMeldingen meldingen;
    w.m().RoepHandler("BtnNavigatorLees_Hfd");
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 24).tekst, "240");
    EXPECT_TRUE(meldingen.meldingen.empty());
    // The result row now has a day and comes as the 25th value for 24 rows. It replaces the 240 of
    // row 24, while row 23 keeps its 230.
    plan.NavigatorRes_Hfd.Dagnummer = 100;
    plan.NavigatorRes_Hfd.Fosfaat_Prod = 1000;
    w.m().RoepHandler("BtnNavigatorLees_Hfd");
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 23).tekst, "230");
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 24).tekst, "1000");
    // Day 100 of 2022 is 10 April: January to March take 31 + 28 + 31 = 90 days.
    EXPECT_EQ(w.m().Cel(w.hfd(), 0, 24).tekst, "10-04");
    ASSERT_EQ(meldingen.meldingen.size(), 1u);
    EXPECT_NE(meldingen.meldingen[0].find("24"), std::string::npos);
}

// The reader hook against a real file: a plain native file is no navigator file.
TEST(Navigator, GeenNavigatorBestandUitEchtBestand) {
    const test::TMapVoorTest tijdelijk("tolvane_navigator_regels");
    const std::filesystem::path map = tijdelijk.Pad();
    const std::string pad = (map / "gewoon.tvn").string();
    {
        // The navigator edition reads two plans, its actual and prognosis set.
        TPlanLijst plannen;
        for (int i = 0; i < 2; ++i) {
            auto plan = std::make_unique<TPlan>();
            InitSchermInvoer(plan->Invoer);
            plan->Invoer.Jaartal = 2022;
            // The plan is marked as a valid file but not as a navigator file, so the refusal comes
            // from the kind of file and not from its year or validity.
            plan->Invoer.IsBestValidTvn = true;
            plannen.push_back(std::move(plan));
        }
        SchrijfInvoerBestand(pad, plannen);
    }
    TNavigatorVenster w;
    // Only the choice of file is replaced; the window's own reader opens the file written above.
    w.r().KiesNavigatorBestand = [&pad] { return std::optional<std::string>(pad); };
    w.m().ZetCel(w.hfd(), 10, 1, "5");
    test::TOnthoudMeldingen meldingen;
    w.m().RoepHandler("BtnNavigatorLees_Hfd");
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Het ingelezen bestand is geen geldig Navigator-bestand"});
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 1).tekst, "5");
    // A file that cannot be read is told and leaves the grids.
    meldingen.meldingen.clear();
    w.r().KiesNavigatorBestand = [&map] { return std::optional<std::string>((map / "ontbreekt.tvn").string()); };
    w.m().RoepHandler("BtnNavigatorLees_Hfd");
    EXPECT_EQ(meldingen.meldingen.size(), 1u);
    EXPECT_EQ(w.m().Cel(w.hfd(), 10, 1).tekst, "5");
}

}  // namespace
}  // namespace tolvane
