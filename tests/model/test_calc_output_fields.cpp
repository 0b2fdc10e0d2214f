// Every field of the calculation output as name and text: what the calculation core prints and
// compares against golden listings.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "model/calc_output_fields.h"
#include "model/field_table_check.h"
#include "model/numbers.h"

using namespace tolvane;

namespace {

std::map<std::string, std::string> AlsKaart(const TVeldLijst& lijst) {
    std::map<std::string, std::string> kaart;
    for (const TVeld& v : lijst) kaart[v.Naam] = v.Waarde;
    return kaart;
}

// Every member of the output and of each record inside it has its row.
TEST(UitvoerVelden, TabellenDekkenElkLid) {
    EXPECT_EQ(OntbrekendeLeden(VeldTabel<TRekenUitvoer>()), std::vector<std::string>{});
}

// One line per field in declaration order, arrays and sub-records expanded, each kind shown as
// a reset leaves it.
TEST(UitvoerVelden, ElkVeldEenmaalMetZijnNaam) {
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    uitvoer->UitvoerCompleet = true;
    uitvoer->NulStellingRekenUitvoer();
    const TVeldLijst velden = VeldenVan(*uitvoer);
    ASSERT_FALSE(velden.empty());
    EXPECT_EQ(velden.front(), (TVeld{"UitvoerCompleet", "false"}));
    EXPECT_EQ(velden.back(), (TVeld{"KPI_NtoedMest_frOmAan", "0"}));
    std::set<std::string> namen;
    for (const TVeld& v : velden) EXPECT_TRUE(namen.insert(v.Naam).second) << v.Naam;
    const auto kaart = AlsKaart(velden);
    const std::pair<const char*, const char*> verwacht[] = {
        {"UitslagScreening", "0"},
        {"RekenDatumTijd", ""},
        {"ExcretieForf_Melkvee[1]", ""},
        {"ExcretieForf_Dier[4][2]", ""},
        {"Voeding_CH4_80[0]", ""},
        {"BEC_Koolstof_Melk[2][0]", ""},
        {"AandeelNatuur_Vg", "0"},
        {"VastleggingJv[2]", "0"},
        {"VrdVmStalAangepast", "false"},
        {"BeschikbaarOverig[2]", "0"},
        {"StrVerbruik_Totaal.kgP", "0"},
        {"GehalteOverig.pcTAN", "0"},
        {"Broeikasgassen.CO2_Pens", "0"},
        {"Broeikasgassen.ProdVlees[4]", "0"},
        {"Broeikasgassen.Totaal[7][2][4]", ""},
        {"Confrontatie.Metingen.VoeropnKoe[0]", ""},
        {"Meststromen.MstOver[2]", "0"},
        {"CheckMest.Mest[11].ToedGrasPr[2]", "0"},
        {"CheckScheidenDigest.Rendement.Fosfaat", "0"},
        {"Navigator_Sub.CH4_Pensferm", "0"},
    };
    for (auto [naam, tekst] : verwacht) {
        auto it = kaart.find(naam);
        ASSERT_NE(it, kaart.end()) << naam;
        EXPECT_EQ(it->second, tekst) << naam;
    }
    // om_totaal has no entry among the manure kinds.
    EXPECT_FALSE(kaart.count("CheckMest.Mest[12].Productie[0]"));
}

// A top-level member by name, whole: a sub-record is copied with its own assignment.
TEST(UitvoerVelden, VeldOpNaam) {
    auto a = std::make_unique<TRekenUitvoer>(), b = std::make_unique<TRekenUitvoer>();
    a->Broeikasgassen.CO2_Pens = 3.5f;
    a->Broeikasgassen.Totaal[7][2][4] = "1,0";
    a->CH4oxi_ExtraUit_dg = 30;
    for (const char* naam : {"Broeikasgassen", "CH4oxi_ExtraUit_dg"}) {
        const TVeldRij* rij = UitvoerVeld(naam);
        ASSERT_NE(rij, nullptr) << naam;
        KopieerWaarde(*rij, &Lid<unsigned char>(a.get(), *rij), &Lid<unsigned char>(b.get(), *rij));
    }
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(UitvoerVeld("Broeikasgassen")->Sub, &VeldTabel<RecBkg>);
    EXPECT_EQ(UitvoerVeld("CH4oxi_ExtraUit_dg")->Soort, TVeldSoort::Geheel);
    for (const char* naam : {"CO2_Pens", "Broeikasgassen.CO2_Pens", "uitvoercompleet", ""})
        EXPECT_EQ(UitvoerVeld(naam), nullptr) << naam;
}

// The listing of a changed output differs from that of a reset one in exactly the changed
// fields, numbers with the process's decimal separator.
TEST(UitvoerVelden, LijstToontGewijzigdeWaarde) {
    auto leeg = std::make_unique<TRekenUitvoer>(), u = std::make_unique<TRekenUitvoer>();
    u->UitvoerCompleet = true;
    u->ExcretieForf_Melkvee[2] = "1.234";
    u->CH4oxi_pcMesttot = 2.5f;
    u->BeschikbaarDigest[1] = -7;
    u->Broeikasgassen.Veld[3][1][0] = "12,3";
    u->CheckMest.Mest[om_overig].ToedGrasPr[2] = 0.125f;
    u->CheckScheidenDmStal.FracDik.Stikstof = 4.75f;
    ZetDecimaalteken(',');
    const TVeldLijst va = VeldenVan(*leeg), vb = VeldenVan(*u);
    ZetDecimaaltekenUitOmgeving();
    ASSERT_EQ(va.size(), vb.size());
    std::vector<TVeld> verschil;
    for (std::size_t i = 0; i < va.size(); ++i) {
        EXPECT_EQ(va[i].Naam, vb[i].Naam);
        if (va[i].Waarde != vb[i].Waarde) verschil.push_back(vb[i]);
    }
    EXPECT_EQ(verschil, (std::vector<TVeld>{{"UitvoerCompleet", "true"},
                                            {"ExcretieForf_Melkvee[2]", "1.234"},
                                            {"CH4oxi_pcMesttot", "2,5"},
                                            {"BeschikbaarDigest[1]", "-7"},
                                            {"Broeikasgassen.Veld[3][1][0]", "12,3"},
                                            {"CheckMest.Mest[11].ToedGrasPr[2]", "0,125"},
                                            {"CheckScheidenDmStal.FracDik.Stikstof", "4,75"}}));
    u->NulStellingRekenUitvoer();
    EXPECT_EQ(VeldenVan(*u), va);
}

}  // namespace
