// Every field of a plan as name and text: the names a reader check relies on, and the
// differences between two records.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "model/numbers.h"
#include "model/screen_input_fields.h"

using namespace tolvane;

namespace {

TEST(SchermInvoerVelden, ElkVeldEenmaalMetZijnNaam) {
    TPlanLijst lijst;
    TPlan& plan = NieuwPlan(lijst);
    const TVeldLijst velden = VeldenVan(plan);
    std::set<std::string> namen, bovenste;
    for (const TVeld& v : velden) {
        EXPECT_TRUE(namen.insert(v.Naam).second) << v.Naam;
        if (v.Naam.rfind("Invoer.", 0) == 0) bovenste.insert(v.Naam.substr(7, v.Naam.find_first_of(".[", 7) - 7));
    }
    EXPECT_EQ(bovenste.size(), 316u);  // every field of the screen input
    for (const char* naam : {"PlanNaam", "Invoer.XML_Type", "Invoer.VrdEindMp[15].CO2v", "Invoer.OmToedAkker[15][11]",
                             "Invoer.KmToedAkker[1][40]", "Invoer.Navigator_Sub[24].CH4_Pensferm",
                             "Invoer.Param_MethOxi.PcOxidatie", "FactorenReken.VerliesCons"})
        EXPECT_TRUE(namen.count(naam)) << naam;
}

TEST(SchermInvoerVelden, VerschillenMetNaamEnTekst) {
    auto a = std::make_unique<TSchermInvoer>(), b = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*a);
    *b = *a;
    EXPECT_TRUE(VerschillendeVelden(*a, *b).empty());
    b->VrdEindKv[60].CH4[3] = "1,25";
    b->OmToedAkker[15][11] = 2.5f;
    b->MethOxi_Aanwezig = true;
    b->Release = vum_pilot;
    ZetDecimaalteken(',');
    const auto verschil = VerschillendeVelden(*a, *b);
    ZetDecimaaltekenUitOmgeving();
    EXPECT_EQ(verschil, (std::vector<TVeldVerschil>{{"Release", "rel_ontw", "vum_pilot"},
                                                    {"OmToedAkker[15][11]", "0", "2,5"},
                                                    {"MethOxi_Aanwezig", "false", "true"},
                                                    {"VrdEindKv[60].CH4[3]", "", "1,25"}}));
}

}  // namespace
