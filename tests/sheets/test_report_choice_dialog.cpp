// The report-choice dialog without a display: the stored type as it opens, the presets, the free
// choice from the data ini, the three-state master boxes and what OK stores.
#include <gtest/gtest.h>

#include "sheets/commands/report_choice_dialog.h"
#include "sheets/program/ini_file.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

class RapportKeuze : public ::testing::Test {
protected:
    RapportKeuze() : ini(map / "data.ini") { test::Schrijf(ini, "[Gebruik]\n"); }
    TFrmRapportKeuze Dialoog() { return TFrmRapportKeuze(rapportage, IniRapportKeuzeOpslag(ini), vum_extern); }
    std::vector<int> Aan(const TFrmRapportKeuze& d) const {
        std::vector<int> tags;
        for (const TKeuzeVak& v : d.Secties())
            if (v.Stand == TVinkStand::aan) tags.push_back(v.Tag);
        return tags;
    }
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    std::string ini;
    TRapportage rapportage;
};

TEST_F(RapportKeuze, OpgeslagenTypeOpentBegrensd) {
    struct Geval {
        const char* opgeslagen;
        int type;
        bool ingeschakeld;
    };
    for (const Geval& g : {Geval{"7", 2, false}, Geval{"-1", 0, true}, Geval{"1", 1, false}, Geval{"x", 0, true}}) {
        IniSchrijfTekst(ini, "Gebruik", "RapportKeuze", g.opgeslagen);
        TFrmRapportKeuze d = Dialoog();
        d.FormShow();
        EXPECT_EQ(d.ItemIndex(), g.type) << g.opgeslagen;
        EXPECT_EQ(d.Secties()[0].Ingeschakeld, g.ingeschakeld) << g.opgeslagen;
        EXPECT_EQ(d.GroepenVrij(), g.type == 0) << g.opgeslagen;
        if (g.type == 2) {
            EXPECT_EQ(Aan(d).size(), 22u);
        }
    }
}

TEST_F(RapportKeuze, VerkortOverzichtZetZijnSectiesEnLaatDeVrijeKeuzeStaan) {
    IniSchrijfVlag(ini, "Rapport", "Vee3", true);
    TFrmRapportKeuze d = Dialoog();
    d.FormShow();
    d.RdgRapportKeuzeClick(1);
    d.BtnOkClick();
    EXPECT_EQ(Aan(d), (std::vector<int>{11, 12, 13, 14, 15, 21, 31, 51}));
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(rapportage.RapportBas[i]);
    EXPECT_TRUE(rapportage.RapportBed[1] && rapportage.RapportVee[1] && rapportage.RapportBod[1]);
    EXPECT_FALSE(rapportage.RapportBed[2] || rapportage.RapportVee[3] || rapportage.RapportMst[1] || rapportage.RapportVoe[1]);
    EXPECT_EQ(rapportage.RapportKeuzeNr(), 1);
    EXPECT_EQ(IniLeesGetal(ini, "Gebruik", "RapportKeuze", -9), 1);
    // The free choice's keys are as they were: only the one the user stored, nothing written.
    EXPECT_EQ(IniLees(ini, "Rapport", "Vee3"), "1");
    EXPECT_FALSE(IniLees(ini, "Rapport", "Bas1").has_value());
    // The Basis master is ticked, the Bedrijf master grey: one of its five.
    EXPECT_EQ(d.Masters()[0].Stand, TVinkStand::aan);
    EXPECT_EQ(d.Masters()[1].Stand, TVinkStand::grijs);
}

TEST_F(RapportKeuze, VrijeKeuzeZonderOpslagZetDeVijfBasissecties) {
    TFrmRapportKeuze d = Dialoog();
    d.FormShow();
    EXPECT_EQ(d.ItemIndex(), 0);
    EXPECT_EQ(Aan(d), (std::vector<int>{11, 12, 13, 14, 15}));
    d.BtnOkClick();
    EXPECT_EQ(IniLees(ini, "Rapport", "Bas1"), "1");
    EXPECT_EQ(IniLees(ini, "Rapport", "Bed1"), "0");
}

TEST_F(RapportKeuze, MasterVolgtZijnGroep) {
    TFrmRapportKeuze d = Dialoog();
    d.FormShow();
    // Bedrijf: all but one ticked by hand gives a grey master; clicking it ticks all five.
    for (int tag : {21, 22, 23, 24}) d.SectieClick(tag);
    EXPECT_EQ(d.Masters()[1].Stand, TVinkStand::grijs);
    d.MasterClick(1);
    EXPECT_EQ(d.Masters()[1].Stand, TVinkStand::aan);
    EXPECT_EQ(Aan(d), (std::vector<int>{11, 12, 13, 14, 15, 21, 22, 23, 24, 25}));
    // A ticked master clicked unticks its group; the last box ticked again ticks the master.
    d.MasterClick(0);
    EXPECT_EQ(d.Masters()[0].Stand, TVinkStand::uit);
    for (int tag : {11, 12, 13, 14}) d.SectieClick(tag);
    EXPECT_EQ(d.Masters()[0].Stand, TVinkStand::grijs);
    d.SectieClick(15);
    EXPECT_EQ(d.Masters()[0].Stand, TVinkStand::aan);
    // A preset's boxes cannot be changed.
    d.RdgRapportKeuzeClick(2);
    d.MasterClick(0);
    d.SectieClick(11);
    EXPECT_EQ(Aan(d).size(), 22u);
}

}  // namespace
}  // namespace tolvane
