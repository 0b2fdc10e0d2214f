// The history years: which screen inputs count, what is kept, and that a failing year leaves
// its reason in the message list while the object reports it missing.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "calc/driver/history_source.h"
#include "input/convert.h"
#include "calc_examples.h"
#include "model/calc_output_fields.h"
#include "model/error.h"

using namespace tolvane;

namespace {

const test::TBerekendVoorbeeld& KringloopVoorbeeld() {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden())
        if (vb.Fout.empty() && vb.In->jnRekenKringloop) return vb;
    throw std::runtime_error("geen kringloopvoorbeeld");
}

TEST(Historie, AlleenGeldigeKringloopbestandenVanJaar1Of2) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    TReken reken;
    THistorie h;
    struct Geval {
        const char* wat;
        int jaar;
        bool valid, kringloop, verwacht;
    } gevallen[] = {
        {"year 1", 1, true, true, true},     {"year 2", 2, true, true, true},
        {"year 3", 3, true, true, false},    {"year 0", 0, true, true, false},
        {"not valid", 1, false, true, false}, {"no full cycle", 2, true, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        h.InitHistorie(1);
        h.InitHistorie(2);
        TSchermInvoer s = *vb.Scherm;
        s.IsBestValidTvn = g.valid;
        s.IsBestKringloop = g.kringloop;
        EXPECT_EQ(h.BerekenHistorie(g.jaar, s, reken, *vb.Normen), g.verwacht);
        EXPECT_EQ(h.jnHistorie1(), g.verwacht && g.jaar == 1);
        EXPECT_EQ(h.jnHistorie2(), g.verwacht && g.jaar == 2);
        if (g.verwacht) {
            const TSchermInvoer& kept = g.jaar == 1 ? h.FSchermInvoer1 : h.FSchermInvoer2;
            EXPECT_EQ(kept.HistorieNr, g.jaar);
        } else {
            EXPECT_EQ(h.FSchermInvoer1.HistorieNr, 0);
            EXPECT_EQ(h.FSchermInvoer2.HistorieNr, 0);
        }
    }
}

TEST(Historie, JaarZonderBerekeningGeeftZijnRedenDoor) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    TReken reken;
    reken.ZetWaarnemer([](const char* module, const char*) {
        if (std::string(module) == "Reken_BEP") throw std::runtime_error("fosfaat kapot");
    });
    THistorie h;
    TSchermInvoer s = *vb.Scherm;
    s.Bestand_Naam = "boer.tvn";
    TMeldingen meldingen;
    EXPECT_FALSE(h.BerekenHistorie(2, s, reken, *vb.Normen, &meldingen));
    EXPECT_FALSE(h.jnHistorie2());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_NE(meldingen[0].find("boer.tvn"), std::string::npos);
    EXPECT_NE(meldingen[0].find("fosfaat kapot"), std::string::npos);
    // The document the year came from is named, not the plan's own made-up file name.
    meldingen.clear();
    EXPECT_FALSE(h.BerekenHistorie(2, s, reken, *vb.Normen, &meldingen, "bedrijven/boer.xml"));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].rfind("bedrijven/boer.xml: historie jaar 2: ", 0), 0u) << meldingen[0];
}

// A screen input handed over for good gives the year a copy gives; one that is refused is left as
// it was, so its owner still has it.
TEST(Historie, OvergedragenInvoerGeeftHetzelfdeJaar) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    TSchermInvoer s = *vb.Scherm;
    // Less milk: a herd of other size than its stall rows would be refused by the checks.
    s.Melk_LevFabriek.KgMelk = s.Melk_LevFabriek.KgMelk * 0.9f;
    s.Bestand_Naam = "vorig.tvn";
    TReken rekenKopie, rekenOver;
    THistorie kopie, over;
    ASSERT_TRUE(kopie.BerekenHistorie(1, s, rekenKopie, *vb.Normen));
    TSchermInvoer weg = s;
    ASSERT_TRUE(over.BerekenHistorie(1, std::move(weg), rekenOver, *vb.Normen));
    EXPECT_TRUE(over.FSchermInvoer1 == kopie.FSchermInvoer1);
    EXPECT_EQ(over.FSchermInvoer1.HistorieNr, 1);
    kopie.FRekenUitvoer1->RekenDatumTijd = over.FRekenUitvoer1->RekenDatumTijd = "";
    EXPECT_EQ(VeldenVan(*over.FRekenUitvoer1), VeldenVan(*kopie.FRekenUitvoer1));

    for (const bool geenKringloop : {false, true}) {
        TSchermInvoer geweigerd = s;
        (geenKringloop ? geweigerd.IsBestKringloop : geweigerd.IsBestValidTvn) = false;
        TSchermInvoer bron = geweigerd;
        EXPECT_FALSE(over.BerekenHistorie(2, std::move(bron), rekenOver, *vb.Normen));
        EXPECT_TRUE(bron == geweigerd);
        EXPECT_EQ(over.FSchermInvoer2.HistorieNr, 0);
    }
    TSchermInvoer jaar3 = s;
    EXPECT_FALSE(over.BerekenHistorie(3, std::move(jaar3), rekenOver, *vb.Normen));
    EXPECT_TRUE(jaar3 == s);
}

// The plan of the year asked for, wherever it stands in the file; a file without that year, or
// with only plans of another family (a native file of one too), is refused naming the file and the years.
TEST(HistorieBron, HetPlanVanHetGevraagdeJaar) {
    auto plan = [](std::int32_t jaar, TxmlType soort = xml_zr) {
        auto p = std::make_unique<TPlan>();
        p->PlanNaam = "Bedrijf " + std::to_string(jaar);
        p->Invoer.Jaartal = jaar;
        p->Invoer.XML_Type = soort;
        return p;
    };
    TPlanLijst eigen;  // a document with its own history years after the current one
    for (std::int32_t j : {2025, 2024, 2023}) eigen.push_back(plan(j));
    EXPECT_EQ(&HistoriePlanVanJaar(eigen, 2025, 1, "eigen.xml"), eigen[1].get());
    EXPECT_EQ(&HistoriePlanVanJaar(eigen, 2025, 2, "eigen.xml"), eigen[2].get());
    // Last year's own document, for the year after it.
    EXPECT_EQ(&HistoriePlanVanJaar(eigen, 2026, 2, "eigen.xml"), eigen[1].get());

    TPlanLijst dezelfde, verspreid, zuz, leeg;
    dezelfde.push_back(plan(2025));
    for (std::int32_t j : {2025, 2021, 2025, 2020}) verspreid.push_back(plan(j));
    zuz.push_back(plan(2024, xml_zuz));
    TPlanLijst zuzTvn;  // the native file of a ZUZ document keeps its family
    zuzTvn.push_back(plan(2024, xml_nn));
    zuzTvn.back()->Invoer.Familie = xml_zuz;
    const struct {
        const char* wat;
        const TPlanLijst& plannen;
        std::string melding;
    } fout[] = {
        {"the current year", dezelfde, "(het is over 2025)"},
        {"other years", verspreid, "(het is over 2025, 2021 en 2020)"},
        {"another family", zuz, "(het is geen Ombrisk-document)"},
        {"another family's native file", zuzTvn, "(het is geen Ombrisk-document)"},
        {"no plan", leeg, "(het bevat geen plan)"},
    };
    for (const auto& g : fout) {
        SCOPED_TRACE(g.wat);
        try {
            HistoriePlanVanJaar(g.plannen, 2025, 1, "C:/oud/vorig.xml");
            ADD_FAILURE() << "accepted";
        } catch (const EFout& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Bestand C:/oud/vorig.xml\nDit historie-bestand is geen Ombrisk over rekenjaar 2024 " + g.melding);
        }
    }
}

TEST(Historie, ElkJaarAlsOpEenNieuweDriver) {
    const test::TBerekendVoorbeeld& vb = KringloopVoorbeeld();
    TReken gedeeld;
    THistorie h;
    TSchermInvoer s1 = *vb.Scherm, s2 = *vb.Scherm;
    s2.Melk_LevFabriek.KgMelk = s1.Melk_LevFabriek.KgMelk * 0.8f;
    ASSERT_TRUE(h.BerekenHistorie(1, s1, gedeeld, *vb.Normen));
    ASSERT_TRUE(h.BerekenHistorie(2, s2, gedeeld, *vb.Normen));
    TReken vers;
    THistorie apart;
    ASSERT_TRUE(apart.BerekenHistorie(2, s2, vers, *vb.Normen));
    h.FRekenUitvoer2->RekenDatumTijd = apart.FRekenUitvoer2->RekenDatumTijd = "";
    EXPECT_EQ(VeldenVan(*h.FRekenUitvoer2), VeldenVan(*apart.FRekenUitvoer2));
}

}  // namespace

namespace {

// One driver serves plan after plan: a farm calculated after another, or twice, gives the
// output a fresh driver gives it, field for field.
TEST(EenDriverVeleBedrijven, ZelfdeUitvoerNaEenAnderBedrijfEnTweemaal) {
    const auto& vbs = test::BerekendeVoorbeelden();
    TReken gedeeld;
    for (int ronde = 0; ronde < 2; ++ronde)
        for (const test::TBerekendVoorbeeld& vb : vbs) {
            SCOPED_TRACE(vb.Naam);
            ASSERT_EQ(vb.Fout, "");
            auto in = std::make_unique<TRekenInvoer>();
            auto uit = std::make_unique<TRekenUitvoer>();
            VulRekenObject(*vb.Scherm, *in, *vb.Normen);
            gedeeld.BerekenUitvoer(*in, *uit, *vb.Normen);
            ASSERT_TRUE(uit->UitvoerCompleet);
            auto verwacht = std::make_unique<TRekenUitvoer>(*vb.Uit);
            uit->RekenDatumTijd = verwacht->RekenDatumTijd = "";
            EXPECT_EQ(VeldenVan(*uit), VeldenVan(*verwacht));
        }
}

}  // namespace
