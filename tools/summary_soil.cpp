// The nitrogen soil balance per land use (supply, removal, surplus, leaching, nitrate) and the
// nitrous oxide and nitrogen oxides of soil and housing.

#include <cstdio>
#include <string>

#include "calc/nitrogen/ben.h"
#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "model/numbers.h"
#include "tools/summary.h"

namespace tolvane::tool {

namespace {

// Prints the nitrogen results of the driver in three parts: the soil balance per land use, the N2O
// and NOx of the soil, and those of housing, storage and processing. A land letter ties it
// together: it picks the areas from the input and the figures from the nitrogen calculation, with
// 'T' for the whole farm. PerHaLand merges the continuous and rotation areas of a land use into
// one figure per hectare.
struct TLandRegel {
    // 'G', 'M' or 'A'; the area choices below treat a letter other than 'G' and 'M' as arable
    // land.
    char land;
    const char* naam;
};

// kg N per ha of one land use, over its continuous and rotation areas.
template <class F>
extended PerHaLand(const TRekenInvoer& in, char l, F&& perPaar) {
    const extended c = l == 'G' ? in.OppContinuG() : l == 'M' ? in.OppContinuM() : in.OppContinuA();
    const extended w = l == 'G' ? in.OppWisselG() : l == 'M' ? in.OppWisselM() : in.OppWisselA();
    // Weighted by area, because the two parts may differ in size: 6 ha at 200 and 4 ha at 250 give
    // (1200 + 1000) / 10 = 220 kg per ha.
    return VeiligDelen(c * perPaar('C') + w * perPaar('W'), c + w);
}

}  // namespace

// Reads the driver's current state, so it must still hold the year being reported. The output is
// not used.
void SamenvattingBodem(const TRekenInvoer& in, const TRekenUitvoer&, const TReken& reken) {
    const TReken_BEN& ben = reken.BEN();
    const TLandRegel landen[] = {{'G', "grasland"}, {'M', "maisland"}, {'A', "akkerland"}};
    const auto getal = [](extended w) { return FormatFloat("0", w); };

    std::printf("  %-24s %8s %8s %8s %10s %9s\n", "N-bodembalans (kg/ha)", "aanvoer", "afvoer", "overschot",
                "uitspoeling", "nitraat");
    // Supply and removal are passed in, while surplus, leaching and nitrate are looked up by
    // letter; the surplus is not calculated from the two columns before it.
    const auto regel = [&](const char* naam, extended aan, extended af, char l) {
        std::printf("  %-24s %8s %8s %8s %10s %9s\n", naam, getal(aan).c_str(), getal(af).c_str(),
                    getal(ben.OverschotBasis(l)).c_str(), getal(ben.Uitspoeling_N(l)).c_str(),
                    getal(ben.Concentratie_NO3(l)).c_str());
    };
    for (const TLandRegel& r : landen) {
        const extended opp = r.land == 'G' ? in.OppGras() : r.land == 'M' ? in.OppMais() : in.OppAkker();
        // A land use without area gets no row, which also keeps a total area of zero out of the
        // weighting.
        if (!(opp > 0)) continue;
        regel(r.naam, PerHaLand(in, r.land, [&](char t) { return extended{ben.Aanvoer(r.land, t, aan_totaal)}; }),
              PerHaLand(in, r.land, [&](char t) { return extended{ben.Afvoer(r.land, t, afv_totaal)}; }), r.land);
    }
    // The farm row asks for the farm figures directly, without weighting by area, and is printed
    // whatever land there is.
    regel("bedrijf", ben.Aanvoer('T', 'T', aan_totaal), ben.Afvoer('T', 'T', afv_totaal), 'T');

    // Soil N2O per source for the farm and per land use, kg N2O; NOx in kg N.
    std::printf("  %-24s %8s %8s %8s %10s\n", "lachgas bodem (kg N2O)", "bedrijf", "gras", "mais", "akker");
    // The farm column has its own call and is not the sum of the three land uses.
    const auto n2o = [&](const char* naam, Tn2obod c) {
        std::printf("  %-24s %8s %8s %8s %10s\n", naam, getal(ben.N2O_Bodem(c)).c_str(),
                    getal(ben.N2O_Bodem_Gewas('G', c)).c_str(), getal(ben.N2O_Bodem_Gewas('M', c)).c_str(),
                    getal(ben.N2O_Bodem_Gewas('A', c)).c_str());
    };
    n2o("kunstmest", n2obod_cf);
    n2o("organische mest", n2obod_of);
    n2o("remmer", n2obod_red);
    n2o("weidemest", n2obod_an);
    n2o("gewasresten", n2obod_cr);
    n2o("scheuren, voorraad", n2obod_pl);
    n2o("veen", n2obod_pt);
    n2o("direct", n2obod_dir);
    n2o("vervluchtiging", n2obod_vol);
    n2o("uitspoeling", n2obod_lea);
    n2o("totaal", n2obod_tot);
    std::printf("  %-24s %8s %8s %8s %10s\n", "NOx bodem (kg N)", getal(ben.NOX_Bodem(noxbod_tot)).c_str(),
                getal(ben.NOX_Bodem_Gewas('G', noxbod_tot)).c_str(),
                getal(ben.NOX_Bodem_Gewas('M', noxbod_tot)).c_str(),
                getal(ben.NOX_Bodem_Gewas('A', noxbod_tot)).c_str());

    // Housing, storage and processing: N2O in kg N2O, NOx and N2 in kg N.
    std::printf("  %-24s %8s %8s\n", "stal en opslag", "N2O", "NOx+N2");
    // N2O and NOx+N2 have separate enumerations, so each call must name the same source in both.
    const auto stal = [&](const char* naam, Tn2omop c, Tnoxmop x) {
        std::printf("  %-24s %8s %8s\n", naam, getal(ben.N2O_Stal(c)).c_str(), getal(ben.NOXN2_Stal(x)).c_str());
    };
    stal("melkvee", n2omop_melkvee, noxmop_melkvee);
    stal("overige graasdieren", n2omop_ovgraas, noxmop_ovgraas);
    stal("intensieve veehouderij", n2omop_intensief, noxmop_intensief);
    stal("mestbewerking graasdier", n2omop_mestbew_graas, noxmop_mestbew_graas);
    stal("mestbewerking staldier", n2omop_mestbew_stal, noxmop_mestbew_stal);
    // Only N2O has an indirect part here, so this row ends after one column.
    std::printf("  %-24s %8s\n", "indirect", getal(ben.N2O_Stal(n2omop_ind)).c_str());
    stal("totaal", n2omop_tot, noxmop_totaal);
}

}  // namespace tolvane::tool
