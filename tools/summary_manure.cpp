// The manure flows of a calculated farm: per kind what the farm produces, buys, sells, keeps in
// stock, puts into and takes out of processing, has available and spreads, in tonnes, kg N and
// kg P2O5, as the manure-check record holds them.

#include <cstdio>
#include <string>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "tools/summary.h"

namespace tolvane::tool {

// Prints the manure-check record as three tables of the same shape, in tonnes, kg N and kg P2O5,
// with a row for each manure kind, and then one line of nitrogen lost in processing. Most columns
// are single fields of the record; the processing and spreading columns are added up here from
// their parts. The numbers are rounded only when printed.
void SamenvattingMest(const TRekenInvoer&, const TRekenUitvoer& uit, const TReken&) {
    // Looked up by the value of TomSoort, so the labels must keep the order of that enumeration,
    // starting at 0.
    static constexpr const char* kSoorten[] = {
        "weidemest graasdieren", "drijfmest graasdieren", "vaste mest graasdieren", "drijfmest staldieren",
        "vaste mest staldieren", "compost,champost",      "dunne fractie",          "dikke fractie",
        "spuiwater,stripwater",  "mineralenconcentraat",  "digestaat",              "overige mest"};
    // The position is also the index k into each quantity of the record: 0 tonnes, 1 N, 2 P2O5.
    static constexpr const char* kEenheden[] = {"ton", "kg N", "kg P2O5"};
    const auto getal = [](extended w) { return FormatFloat("0", w); };
    for (int k = 0; k <= 2; ++k) {
        const std::string kop = std::string("mest (") + kEenheden[k] + ")";
        std::printf("  %-24s %10s %10s %10s %10s %10s %10s %10s %10s %10s\n", kop.c_str(), "productie", "aanvoer",
                    "afvoer", "beginvrd", "eindvrd", "bewerk in", "bewerk uit", "beschikb", "uitgereden");
        for (int om = om_wmgraas; om <= om_overig; ++om) {
            const RecCheckMest& r = uit.CheckMest.Mest[static_cast<TomSoort>(om)];
            // Three processing inputs share one column: 500, 200 and 0 show as 700. Output is
            // summed likewise.
            const extended in = extended{r.BewerkIng1[k]} + r.BewerkIng2[k] + r.BewerkIng3[k];
            const extended weg = extended{r.BewerkUit1[k]} + r.BewerkUit2[k] + r.BewerkUit3[k];
            // Spreading is the sum over maize, arable, nature and production grassland.
            const extended op = extended{r.ToedMais[k]} + r.ToedAkker[k] + r.ToedNatuur[k] + r.ToedGrasPr[k];
            std::printf("  %-24s %10s %10s %10s %10s %10s %10s %10s %10s %10s\n", kSoorten[om],
                        getal(r.Productie[k]).c_str(), getal(r.Aanvoer[k]).c_str(), getal(r.Afvoer[k]).c_str(),
                        getal(r.VrdBegin[k]).c_str(), getal(r.VrdEind[k]).c_str(), getal(in).c_str(),
                        getal(weg).c_str(), getal(r.Beschikbaar[k]).c_str(), getal(op).c_str());
        }
    }
    // Only nitrogen is involved, so this stands outside the unit loop; the losses are counted from
    // 1.
    std::printf("  %-34s %10s %10s %10s\n", "N-verlies bewerking (kg N)", "vergisten", "scheiden", "strippen");
    const arr3& v = uit.CheckMest.Nverl;
    std::printf("  %-34s %10s %10s %10s\n", "", getal(v[1]).c_str(), getal(v[2]).c_str(), getal(v[3]).c_str());
}

}  // namespace tolvane::tool
