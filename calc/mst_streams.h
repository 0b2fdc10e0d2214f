#pragma once
// The eleven stored manure streams as the manure flows walk them: where each keeps its trade,
// stocks and application rates in the input, its records in the module and its results in the
// output; and the farm's own supply of the four streams it produces. Private to the
// manure-flow module's sources.

#include <array>

#include "calc/mst.h"
#include "input/calc_input.h"
#include "model/calc_output.h"

namespace tolvane {

struct TMestStroom {
    TomSoort Soort;
    const char* Label;  // the stream in messages: "drijfmest graasdieren"
    RecMestA TRekenInvoer::*Aan;
    RecMestA TRekenInvoer::*Afv;
    RecMestA TRekenInvoer::*VrdBegin;
    RecMestA TRekenInvoer::*VrdEind;
    float TRekenInvoer::*MaisHa;
    float TRekenInvoer::*AkkerHa;
    float TRekenInvoer::*NatuurHa;
    float TRekenInvoer::*GrasprHa;
    RecMestToed TMSTVelden::*Toed;
    RecMestGehalte TMSTVelden::*Gehalte;
    single TMSTVelden::*ToedTon;
    ari02 TRekenUitvoer::*Beschikbaar;
    float TRekenUitvoer::*Korting;
};

// In the order of the manure kinds, om_dmgraas .. om_overig; index i holds kind i + 1.
const std::array<TMestStroom, 11>& MestStromen();
inline const TMestStroom& MestStroom(TomSoort om) { return MestStromen()[static_cast<std::size_t>(om) - 1]; }

// The own supply (production plus bedding, milk, rinse water and feed losses) of the four streams
// the farm produces, valued as the manure flows value sale and stock, and the figures the
// manure-flow totals take from production; fresh for every calculation.
struct TMestEigen {
    RecMestToed DmGraas, VmGraas, DmStal, VmStal;  // kgTAN: the TAN the own supply carries
    single PcTAN_DmGraas = 0, PcTAN_VmGraas = 0, PcTAN_DmStal = 0, PcTAN_VmStal = 0;
    single OSN_DmGraas = 0, OSN_VmGraas = 0;  // kg OS per kg N
    single DsTon_DmGraas = 0;                 // kg DS per tonne
    single TonGraasdieren = 0;                // all manure of grazing livestock, grazing included
    single EmissieStalGraas_N = 0;            // housing and storage N losses of that manure
    RecMestToed Toevoegingen;                 // everything added to the four streams
};

}  // namespace tolvane
