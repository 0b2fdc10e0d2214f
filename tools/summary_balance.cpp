// The balances of a calculated farm as the run wrote them: the farm-gate balance of N and P2O5,
// the four compartments of the cycle with their utilisation, the soil balance and the four
// closure residuals; full-cycle runs only.

#include <cstdio>
#include <string>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "tools/summary.h"

namespace tolvane::tool {

// Prints four tables straight from the output record: the farm-gate balance, the flows between
// herd, manure, soil and crop, the soil balance and the closure residuals. The figures are already
// texts, so nothing is calculated, converted or rounded, and a total or surplus is a stored field,
// not a sum of the rows shown. The input and driver are left unnamed because only the common
// signature of the blocks asks for them. The full-cycle check is made by Samenvatting before the
// call, not here.
void SamenvattingBalansen(const TRekenInvoer&, const TRekenUitvoer& uit, const TReken&) {
    const auto regel = [](const char* wat, const std::string& n, const std::string& p) {
        std::printf("  %-34s %10s %10s\n", wat, n.c_str(), p.c_str());
    };
    // For a pair of texts counted from 1: element 1 goes to the first column, element 2 to the
    // second.
    const auto rij = [&](const char* wat, const ars2& a) { regel(wat, a[1], a[2]); };
    std::printf("  %-34s %10s %10s\n", "bedrijfsbalans (kg per ha)", "N", "P2O5");
    // The position of a label is the row number in KringBedrijfAan, with the total at row 0. The
    // eleven labels cover rows 0 to 10; a label added or moved must match the table, and the loop
    // bound must follow the count.
    static constexpr const char* kAan[] = {"aanvoer totaal",
                                           "krachtvoer, melkproducten",
                                           "ruwvoer, bijproducten",
                                           "kunstmest",
                                           "organische mest",
                                           "intensieve veehouderij",
                                           "strooisel",
                                           "vee",
                                           "klaver en vlinderbloemigen",
                                           "depositie",
                                           "mineralisatie veen"};
    for (int r = 0; r <= 10; ++r) rij(kAan[r], uit.KringBedrijfAan[r]);
    // The same pairing for removal: five labels for rows 0 to 4, the total first.
    static constexpr const char* kAfv[] = {"afvoer totaal", "melk", "vee", "voer en gewassen", "mest en strooisel"};
    for (int r = 0; r <= 4; ++r) rij(kAfv[r], uit.KringBedrijfAfv[r]);
    rij("voorraadmutatie", uit.KringBedrijfMut[0]);
    rij("overschot", uit.KringBedrijfOvr[0]);
    rij("overschot naar de bodem", uit.KringBedrijfOvr[1]);
    // The losses hold a single text per row, for nitrogen, so the P2O5 column is passed an empty
    // text. Their rows are counted from 1, unlike the supply and removal rows.
    regel("ammoniak", uit.KringBedrijfVerl[1], "");
    regel("NOx, N2 en N2O stal en opslag", uit.KringBedrijfVerl[2], "");
    regel("N2O bodem", uit.KringBedrijfVerl[3], "");

    // The rows follow the cycle from herd to manure, soil and crop. Each compartment closes with
    // its utilisation, and the whole farm's comes last.
    std::printf("  %-34s %10s %10s\n", "kringloop (kg per ha)", "N", "P2O5");
    rij("vee: aanvoer", uit.KringMinerAanVee);
    rij("vee: afvoer", uit.KringMinerAfvVee);
    rij("vee naar mest", uit.KringMinerVeeMst);
    rij("vee naar bodem (voer+strooisel)", uit.KringMinerVeeBod);
    rij("benutting vee", uit.KringBenutVee);
    rij("mest: afvoer", uit.KringMinerAfvMst);
    rij("mest naar bodem", uit.KringMinerMstBod);
    rij("benutting mest", uit.KringBenutMst);
    rij("bodem: aanvoer", uit.KringMinerAanBod);
    rij("bodem naar gewas", uit.KringMinerBodGew);
    rij("bodem: overschot", uit.KringMinerAfvBod);
    rij("benutting bodem", uit.KringBenutBod);
    rij("gewas: aanvoer", uit.KringMinerAanGew);
    rij("gewas naar vee", uit.KringMinerGewVee);
    rij("gewas naar bodem", uit.KringMinerGewBod);
    rij("benutting gewas", uit.KringBenutGew);
    rij("benutting bedrijf", uit.KringBenutTot);

    std::printf("  %-34s %10s %10s\n", "bodembalans (kg per ha)", "N", "P2O5");
    rij("aanvoer totaal", uit.KringBodAanTot);
    rij("afvoer totaal", uit.KringBodAfvTot);
    rij("overschot", uit.KringBodOvrTot);
    rij("voorraadmutatie", uit.KringBodOvrVrd);
    rij("N2O", uit.KringBodOvrN2O);
    rij("rest", uit.KringBodOvrRst);

    std::printf("  %-34s %10s %10s\n", "sluitverschil kringloop", "N", "P");
    // Two rows of two columns make up the four residuals. Kopcijfers shows the same fields, there
    // with "-" for an empty text.
    rij("bedrijf", uit.KringBedCheck);
    rij("bodem", uit.KringBodCheck);
}

}  // namespace tolvane::tool
