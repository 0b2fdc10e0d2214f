#pragma once
// The eleven stored manure streams as the manure flows walk them: where each keeps its trade,
// stocks and application rates in the input, its records in the module and its results in the
// output; and the farm's own supply of the four streams it produces. Private to the
// manure-flow module's sources.

#include <array>
#include <functional>

#include "calc/manure/mst.h"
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
    // The production steps' figures that later steps read, in the precision they were worked
    // out in.
    struct TProductie {
        extended Jf = 0;                               // the year's factor
        extended Hm = 0, Ho = 0;                       // share of hours in the housing: dairy, other grazers
        extended DmMk = 0, VmMk = 0, DmOvg = 0, VmOvg = 0;  // tonnes of slurry and solid manure
        extended WmN = 0, WmP = 0, WmNo = 0, WmPo = 0;      // grazing manure N and P2O5: dairy, other grazers
        extended DmN = 0, VmN = 0, DmP = 0, VmP = 0;        // housing slurry and solid manure N and P2O5
        extended VerliesStal = 0;                      // housing and storage N losses of both kinds
        extended PcTanDmStal = 0, PcTanVmStal = 0;     // TAN share of the housed livestock's manure
        single MelkPutTAN = 0;                         // TAN of the milk put into the pit
        single ZaagStalDS = 0;                         // DS of sawdust and lime of the housed livestock
    } Productie;
};

// One stream's quantity left for application with the input as it now stands, and the own part
// before trade and stock (Toets: the own part the stock correction weighs the shortage against).
struct TStroomStand {
    RecMestToed Eigen, Toets, Toed;
};

// The stock-raising loop of a stream. While its quantity for application (`st.Toed`) falls
// short in tonnes, N or P2O5 by a small share of its own part (`st.Toets`: each above
// -`drempel`, and with tonnes of its own when `eigenTonNodig`; any shortage in a history year),
// its opening stock `vb` is raised by the tonnes short, or the tonnes at the stock's contents
// that make up the N or else the P2O5 short, or 5 tonnes when only a fraction of a tonne is left
// against whole kilograms; `stand` then works the stream out anew into `st`. It stops when
// whole tonnes, N and P2O5 are all 0 or none is short, and after kMaxVoorraadStappen raises.
// Returns how often it raised.
inline constexpr int kMaxVoorraadStappen = 150;
int VulBeginvoorraadAan(RecMestA& vb, TStroomStand& st, bool historie, extended drempel, bool eigenTonNodig,
                        const std::function<TStroomStand()>& stand);

}  // namespace tolvane
