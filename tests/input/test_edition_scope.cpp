// What each edition leaves out of an Ombrisk plan that holds what only the internal Ombrisk
// edition shows: a ZUZ edition, which calculates the plan's excretion, takes none of it (the ZUZ
// window drops it), and says so by name like every other edition.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/edition_scope.h"

namespace tolvane {
namespace {

// An Ombrisk plan with a methane oxidation, an EXTRA weight factor, screening and the cycle
// program's land inputs (crop rotation, fallow land, the total nitrogen allowance).
std::unique_ptr<TSchermInvoer> PlanMetAlles() {
    auto s = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*s);
    s->nKoe = 120, s->Melk_LevFabriek.KgMelk = 1080000;
    s->MethOxi_Aanwezig = true, s->MethOxi_SoortNr = 2, s->MethOxi_Opslag = 740;
    s->Param_Gewicht.jnOpg = true, s->Param_Gewicht.Factor = 1.074f;
    s->ScreeningAan = true;
    s->Perc_Vruchtw = true;
    s->Akkerbouw.OppBraak = 3.25f;
    s->GebrRuimte_Tot1 = 18240;
    return s;
}

constexpr const char* kVruchtw = "vruchtwisseling van grasland en bouwland";
constexpr const char* kBraak = "braakliggend bouwland";
constexpr const char* kRuimte = "gebruiksruimte stikstof totaal";

TEST(EditieBereik, ZuzEditiesLatenWegWatAlleenOmbriskInternToont) {
    const struct {
        TRelease Editie;
        std::vector<std::string> Weg;
    } gevallen[] = {
        {vum_intern, {}},
        {vum_extern, {"methaanoxidatie", "EXTRA", "screening"}},
        {zuz_intern, {"methaanoxidatie", "EXTRA", "screening", kVruchtw, kBraak, kRuimte}},
        {zuz_controle, {"methaanoxidatie", "EXTRA", "screening", kVruchtw, kBraak, kRuimte}},
        {zuz_jongvee,
         {"melkvee (koeien en melk)", "methaanoxidatie", "EXTRA", "screening", kVruchtw, kBraak, kRuimte}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(NaamVan(g.Editie));
        const auto plan = PlanMetAlles();
        EXPECT_EQ(NietInEditie(*plan, g.Editie), g.Weg);
        EXPECT_EQ(PasEditieToe(*plan, g.Editie), g.Weg);
        // What is left out reads as a new plan's value; what is taken stays.
        const bool weg = !g.Weg.empty();
        EXPECT_EQ(plan->MethOxi_Aanwezig, !weg);
        EXPECT_EQ(plan->Param_Gewicht.jnOpg, !weg);
        EXPECT_EQ(plan->Param_Gewicht.Factor, weg ? 0.0f : 1.074f);
        EXPECT_EQ(plan->ScreeningAan, !weg);
        EXPECT_EQ(plan->nKoe, g.Editie == zuz_jongvee ? 0.0f : 120.0f);
        // The ZUZ window neither shows nor reads back the cycle program's land inputs.
        const bool zuz = ProgrammaVanEditie(g.Editie) == prog_zuz;
        EXPECT_EQ(plan->Perc_Vruchtw, !zuz);
        EXPECT_EQ(plan->Akkerbouw.OppBraak, zuz ? 0.0f : 3.25f);
        EXPECT_EQ(plan->GebrRuimte_Tot1, zuz ? 0.0f : 18240.0f);
    }
}

}  // namespace
}  // namespace tolvane
