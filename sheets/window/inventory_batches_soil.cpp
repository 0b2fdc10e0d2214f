// Controls the rules of the fertiliser, bedding, energy, parlour, soil, harvest and measure inputs
// use beyond the window's own rows: the totals under the two batch grids, the energy panels, the
// derived soil areas and rotation shares, the follow-crop areas of the harvest sheet, the month
// captions and the parlours' explanation buttons. A name the inventory already holds is dropped
// where the rows are joined.
#include <deque>
#include <string>
#include <vector>

#include "sheets/window/inventory.h"

namespace tolvane {

std::vector<TControlRij> BladRegelsInventaris() {
    using enum TSoortControl;
    static std::deque<std::string> namen;
    static std::vector<TControlRij> rijen;
    if (!rijen.empty()) return rijen;
    auto rij = [&](std::string naam, TSoortControl soort, const char* ouder, std::string bijschrift, const char* groep = "") {
        namen.push_back(std::move(naam));
        namen.push_back(std::move(bijschrift));
        rijen.push_back({namen[namen.size() - 2].c_str(), soort, ouder, 0, 0, 0, namen.back().c_str(), groep});
    };
    // Fertiliser totals: supply, removal, both stocks, use and the liquid share.
    rij("PnlKmTotaal", paneel, "TabSheet10", "");
    const char* grootheden[] = {"Hoev", "Namm", "Nnit", "Nure", "Fosf", "Kali", "Lime", "Dolo"};
    for (const char* regel : {"Aan", "Afv", "Bv", "Ev", "Toed"})
        for (const char* q : grootheden) rij(std::string("LblKm") + regel + q, label, "TabSheet10", "0");
    for (const char* q : grootheden) rij(std::string("LblKmVlb") + q, label, "TabSheet10", "0%");
    // Bedding use per kind: product, nitrogen, phosphorus.
    const char* soorten[] = {"stro", "zaagsel", "kalk", "overig"};
    const char* delen[] = {"product (kg)", "stikstof (kg N)", "fosfor (kg P)"};
    for (int s = 1; s <= 4; ++s)
        for (int d = 0; d < 3; ++d)
            rij("EdtStrooisel" + std::to_string(s) + std::to_string(d), edit, "TabSheet11",
                std::string("Verbruik ") + soorten[s - 1] + ": " + delen[d]);
    // Energy: the panels of each source, own production and contract work in euros.
    rij("PnlEnergie", paneel, "TabSheet11", "Energie ");
    for (const char* d : {"Elek", "Gas", "Prop", "Olie", "Dies"}) {
        rij(std::string("PnlEne") + d + "1", paneel, "TabSheet11", "");
        rij(std::string("PnlEne") + d + "2", paneel, "TabSheet11", "");
    }
    rij("PnlEleProd", paneel, "TabSheet11", "");
    rij("PnlGasProd", paneel, "TabSheet11", "");
    rij("SttLoonwerk", label, "TabSheet11", "Verbruik loonwerk");
    rij("RbtLoonwerkEx", radio, "TabSheet11", ": eur", "RbtLoonwerk");
    rij("SpeEneLwEurTx", spin, "TabSheet11", "Loonwerk levering (eur)");
    rij("SpeEneLwEurOx", spin, "TabSheet11", "Loonwerk overige takken (eur)");
    // Milking parlours, in their panel.
    rij("PnlLeidingRuim1", paneel, "PnlMelkstallen", "Melkleidingen ruim gedimensioneerd");
    rij("PnlLeidingRuim2", paneel, "PnlMelkstallen", "Melkleidingen ruim gedimensioneerd");
    rij("SttStal2ene", label, "PnlMelkstallen", "melkstaltype 2");
    for (const char* k : {"BtnToelMelkSys", "BtnToelMelkStel", "BtnToelMelkAMS", "BtnToelDimRuim", "BtnToelReinWater"})
        rij(k, knop, "PnlMelkstallen", "?");
    // Soil: organic and mineral area per land use, the arable phase of each rotation.
    for (const char* l : {"N", "G", "M", "A"}) {
        rij(std::string("EdtOppOrgan") + l, edit, "TabSheet6", std::string("Oppervlakte organische gronden ") + l + " (ha)");
        rij(std::string("EdtOppMiner") + l, edit, "TabSheet6", std::string("Oppervlakte minerale gronden ") + l + " (ha)");
    }
    for (const char* w : {"Graspr", "Mais", "Akker"})
        rij(std::string("Edt") + w + "_Bouwfase", edit, "PnlTeeltKoto1", std::string(w) + ": aandeel bouwlandfase in rotatieduur (%)");
    rij("LblPcBlijGras", label, "TabSheet6", ": 0 %");
    // The follow crops' areas on the harvest sheet.
    for (const char* n : {"LblMais_VolgG_Opp", "LblAkker_VolgG_Opp", "LblGras_VolgM_Opp", "LblAkker_VolgM_Opp", "LblGras_VolgA_Opp",
                          "LblMais_VolgA_Opp"})
        rij(n, label, "TabSheet7", "0.00");
    rij("SttMndSpoel", label, "GrpMaatregStal", "mnd/jaar");
    rij("SttMndVerdun", label, "GrpMaatregStal", "mnd/jaar");
    return rijen;
}

}  // namespace tolvane
