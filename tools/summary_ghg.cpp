// The greenhouse gases of a calculated farm at a glance: CO2-equivalents per source by kind
// (biogenic, fossil, peat oxidation, land-use change), the gases on the farm in kg, and the
// footprint on and off the farm and per kg of fat-and-protein-corrected milk.

#include <cstdio>
#include <string>

#include "calc/greenhouse/bec.h"
#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "tools/summary.h"

namespace tolvane::tool {

void SamenvattingBroeikas(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken) {
    if (!in.ObjNorm) return;
    const TReken_BEC& bec = reken.BEC();
    const TNormen_GHG& ghg = in.ObjNorm->Normen_GHG();
    const auto getal = [](extended w, const char* patroon = "0") { return FormatFloat(patroon, w); };

    // Per source, kg CO2-eq by kind; the whole farm.
    constexpr Tco2cat kSoorten[] = {co2_tot, co2_bio, co2_fos, co2_vox, co2_luc};
    std::printf("  %-34s %10s %10s %10s %10s %10s\n", "broeikasgassen (kg CO2-eq/jaar)", "totaal", "biogeen", "fossiel",
                "veen", "landgebr.");
    extended totaal[5] = {};
    const auto bron = [&](const char* wat, auto getter) {
        std::printf("  %-34s", wat);
        for (int i = 0; i < 5; ++i) {
            const extended w = getter(kSoorten[i]);
            totaal[i] += w;
            std::printf(" %10s", getal(w).c_str());
        }
        std::printf("\n");
    };
    bron("pensfermentatie", [&](Tco2cat c) { return bec.CO2_Pens_Alloc(co2pens_totaal, c, false); });
    bron("stal en mestopslag", [&](Tco2cat c) { return bec.CO2_Stop_Alloc(co2stop_totaal, c, false); });
    bron("veld en bodem", [&](Tco2cat c) { return bec.CO2_Veld_Alloc(co2veld_totaal, c, false); });
    bron("energie", [&](Tco2cat c) { return bec.CO2_Ene_Alloc(co2ene_totaal, c, false); });
    bron("aanvoer", [&](Tco2cat c) { return bec.CO2_Aan_Alloc(co2aan_totaal, c, false); });
    std::printf("  %-34s", "totaal");
    for (extended w : totaal) std::printf(" %10s", getal(w).c_str());
    std::printf("\n");
    std::printf("  %-34s %10s\n", "minerale bodem (CO2, apart)", getal(bec.CO2_Miner(co2miner_totaal)).c_str());

    // The gases emitted on the farm, kg of each gas.
    const extended ch4 = extended{bec.CH4_Pens(ch4pens_totaal)} + bec.CH4_Stop(ch4stop_melkvee) +
                         bec.CH4_Stop(ch4stop_ovgraas) + bec.CH4_Stop(ch4stop_verglek) + bec.CH4_Weid(ch4weid_totaal) +
                         bec.CH4_Veen(ch4veen_totaal);
    const extended n2o = VeiligDelen(extended{bec.CO2_Stop_Alloc(co2stop_n2o, co2_tot, false)} +
                                         bec.CO2_Veld_Alloc(co2veld_n2o, co2_tot, false),
                                     ghg.Gwp_N2O);
    const extended co2 = extended{bec.CO2_Veld(co2veld_co2_kalk)} + bec.CO2_Veld(co2veld_co2_urea) +
                         bec.CO2_Veen(co2veen_totaal) + bec.CO2_Ene(co2ene_ngasc, false) +
                         bec.CO2_Ene(co2ene_diesc, false) + bec.CO2_Ene(co2ene_propc, false) +
                         bec.CO2_Ene(co2ene_oliec, false);
    std::printf("  %-34s %10s %10s %10s\n", "gassen op het bedrijf (kg/jaar)", "CH4", "N2O", "CO2");
    std::printf("  %-34s %10s %10s %10s\n", "", getal(ch4).c_str(), getal(n2o).c_str(), getal(co2).c_str());

    // Footprint: the farm's total, and the dairy herd's part allocated to milk per kg as the
    // output carries it (g per kg corrected milk; manure processing is not part of it).
    const extended opBedrijf = bec.CFP_Tot_OnFarm(), buiten = bec.CFP_Tot_OffFarm();
    const RecBkg& b = uit.Broeikasgassen;
    const extended perKg = (extended{b.CO2_Pens} + b.CO2_Stal + b.CO2_Veld + b.CO2_Ene + b.CO2_Aan) / 1000;
    const extended cmelk = bec.ProductieCMelk();
    std::printf("  %-34s %10s\n", "voetafdruk op het bedrijf (kg)", getal(opBedrijf).c_str());
    std::printf("  %-34s %10s\n", "voetafdruk buiten het bedrijf (kg)", getal(buiten).c_str());
    std::printf("  %-34s %10s\n", "meetmelk (kg FPCM)", getal(cmelk).c_str());
    std::printf("  %-34s %10s\n", "allocatie melk", getal(bec.AllocatieFactorCMelk(), "0.000").c_str());
    std::printf("  %-34s %10s\n", "kg CO2-eq per kg meetmelk",
                cmelk > 0 ? getal(perKg, "0.00").c_str() : "-");
}

}  // namespace tolvane::tool
