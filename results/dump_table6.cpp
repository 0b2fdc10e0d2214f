// The columns of dump table 6: the nitrogen and phosphate cycles of farm, minerals, herd and
// soil, all stored texts of the output.

#include <string>

#include "results/dump.h"
#include "results/dump_columns.h"

namespace tolvane {

namespace {

using V = TDumpVoorwaarde;

// A row of the cycle run: name suffix, output field, the row of a two-dimensional farm
// balance (-1 for a one-dimensional field) and whether nitrogen alone has it.
struct TKringRij {
    // Appended to "kring1" or "kring2" to form the column name, so "_bedbal_aantot" becomes
    // "kring1_bedbal_aantot" and "kring2_bedbal_aantot".
    const char* Naam;
    // Start of the field path. It stays without an index when Rij is -1 or higher, because
    // DumpKolommenTabel6 appends the indexes then.
    const char* Veld;
    // Besides -1 there is -2: Veld already carries its full index and is used as it stands. Such a
    // row needs AlleenN, since its path does not depend on the element and the second pass would
    // offer the same field again under a "kring2" name.
    int Rij;
    bool AlleenN;
};

// The columns are handed to the builder in this order, once per element, so moving a row moves its
// column in both passes. Row numbers of the two-dimensional balances count from 0, and row 0 is
// the one named "tot" in each of them, while the element index counts from 1.
constexpr TKringRij kKringRijen[] = {
    {"_bedbal_aantot", "KringBedrijfAan", 0, false},     {"_bedbal_aankv", "KringBedrijfAan", 1, false},
    {"_bedbal_aanrv", "KringBedrijfAan", 2, false},      {"_bedbal_aankm", "KringBedrijfAan", 3, false},
    {"_bedbal_aanom", "KringBedrijfAan", 4, false},      {"_bedbal_aanint", "KringBedrijfAan", 5, false},
    {"_bedbal_aanstr", "KringBedrijfAan", 6, false},     {"_bedbal_aanvee", "KringBedrijfAan", 7, false},
    {"_bedbal_aanklv", "KringBedrijfAan", 8, false},     {"_bedbal_aandep", "KringBedrijfAan", 9, false},
    {"_bedbal_aanmin", "KringBedrijfAan", 10, false},    {"_bedbal_afvtot", "KringBedrijfAfv", 0, false},
    {"_bedbal_afvmlk", "KringBedrijfAfv", 1, false},     {"_bedbal_afvvee", "KringBedrijfAfv", 2, false},
    {"_bedbal_afvvoe", "KringBedrijfAfv", 3, false},     {"_bedbal_afvmst", "KringBedrijfAfv", 4, false},
    {"_bedbal_muttot", "KringBedrijfMut", 0, false},     {"_bedbal_mutkv", "KringBedrijfMut", 1, false},
    {"_bedbal_mutrv", "KringBedrijfMut", 2, false},      {"_bedbal_mutkm", "KringBedrijfMut", 3, false},
    {"_bedbal_mutmst", "KringBedrijfMut", 4, false},     {"_bedbal_mutvee", "KringBedrijfMut", 5, false},
    {"_bedbal_ovrtot", "KringBedrijfOvr", 0, false},     {"_bedbal_ovrbod", "KringBedrijfOvr", 1, false},
    {"_bedbal_ovrbodi", "KringBedrijfOvr", 2, false},    {"_bedbal_vrlnh3", "KringBedrijfVerl[1]", -2, true},
    {"_bedbal_vrlnov", "KringBedrijfVerl[2]", -2, true}, {"_bedbal_vrln2o", "KringBedrijfVerl[3]", -2, true},
    {"_minaan_vee", "KringMinerAanVee", -1, false},      {"_minaan_gew", "KringMinerAanGew", -1, false},
    {"_minaan_bod", "KringMinerAanBod", -1, false},      {"_minafv_mst", "KringMinerAfvMst", -1, false},
    {"_minafv_vee", "KringMinerAfvVee", -1, false},      {"_minafv_bod", "KringMinerAfvBod", -1, false},
    {"_minafv_nh3", "KringMinerAfvNH3", -1, true},       {"_minafv_n2o", "KringMinerAfvN2O", -1, true},
    {"_minafv_nov", "KringMinerAfvNOV", -1, true},       {"_min_bodgew", "KringMinerBodGew", -1, false},
    {"_min_gewvee", "KringMinerGewVee", -1, false},      {"_min_veemst", "KringMinerVeeMst", -1, false},
    {"_min_mstbod", "KringMinerMstBod", -1, false},      {"_min_veebod", "KringMinerVeeBod", -1, false},
    {"_min_gewbod", "KringMinerGewBod", -1, false},      {"_benut_tot", "KringBenutTot", -1, false},
    {"_benut_vee", "KringBenutVee", -1, false},          {"_benut_mst", "KringBenutMst", -1, false},
    {"_benut_bod", "KringBenutBod", -1, false},          {"_benut_gew", "KringBenutGew", -1, false},
    {"_veebalans", "KringVeeBalans", -1, false},         {"_veeaan_kv", "KringVeeAanKv", -1, false},
    {"_veeaan_gk", "KringVeeAanGk", -1, false},          {"_veeaan_sm", "KringVeeAanSm", -1, false},
    {"_veeaan_vg", "KringVeeAanVg", -1, false},          {"_veeaan_bp", "KringVeeAanBp", -1, false},
    {"_veeafv_mlk", "KringVeeAfvMlk", -1, false},        {"_veeafv_vee", "KringVeeAfvVee", -1, false},
    {"_veeafv_mut", "KringVeeAfvMut", -1, false},        {"_veeafv_exc", "KringVeeAfvExc", -1, false},
    {"_bodbalans", "KringBodBalans", -1, false},         {"_bodaan_dm", "KringBodAanDm", -1, false},
    {"_bodaan_wm", "KringBodAanWm", -1, false},          {"_bodaan_km", "KringBodAanKm", -1, false},
    {"_bodaan_vlb", "KringBodAanVlb", -1, false},        {"_bodaan_dep", "KringBodAanDep", -1, false},
    {"_bodaan_min", "KringBodAanMin", -1, false},        {"_bodafv_gk", "KringBodAfvGk", -1, false},
    {"_bodafv_vg", "KringBodAfvVg", -1, false},          {"_bodafv_sm", "KringBodAfvSm", -1, false},
    {"_bodafv_ov", "KringBodAfvOv", -1, false},          {"_bodover", "KringBodOvrTot", -1, false},
    {"_bodover_vrd", "KringBodOvrVrd", -1, true},        {"_bodover_n2o", "KringBodOvrN2O", -1, true},
    {"_bodover_rst", "KringBodOvrRst", -1, true},
};

}  // namespace

// Builds the list in three steps: the table once per element, two columns without an element
// index, and four checks under a condition. The 73 table rows include nine for nitrogen alone, so
// the first pass gives 73 columns and the second 64.
TDumpKolommen DumpKolommenTabel6() {
    TKolomBouwer b;
    // Element 1 is nitrogen and 2 is phosphate. The element is the outer loop, so the nitrogen
    // columns all come before the first phosphate column.
    for (int n = 1; n <= 2; ++n)
        for (const TKringRij& r : kKringRijen) {
            // Skipping here, before a name is built, leaves no gap or empty column:
            // "kring2_minafv_nh3" simply does not exist.
            if (r.AlleenN && n == 2) continue;
            const std::string nr = "[" + std::to_string(n) + "]";
            std::string pad = r.Veld;
            // The row index goes before the element index. For "_bedbal_aankm" with Rij 3 and n 2
            // the path is "KringBedrijfAan[3][2]"; for "_benut_tot" with Rij -1 it is
            // "KringBenutTot[2]". With -2 neither branch applies and "KringBedrijfVerl[1]" stays
            // whole.
            if (r.Rij >= 0)
                pad += "[" + std::to_string(r.Rij) + "]" + nr;
            else if (r.Rij == -1)
                pad += nr;
            // The path is plain text, so the compiler does not notice when a field of the output
            // is renamed; Veld has to be changed along with it.
            b.U("kring" + std::to_string(n) + r.Naam, pad, Tekst());
        }
    // These two paths have no element index, so they stand outside the loop; inside it they would
    // be added twice.
    b.U("kring_opb_gras", "KringOpbGras", Tekst()).U("kring_opb_mais", "KringOpbMais", Tekst());
    // The four check columns are added under the condition VumIntern, with the element index
    // written out in each path. Keep unconditional columns above this call, so that they do not
    // end up in its chain.
    b.Als(V::VumIntern)
        .U("kringbed_check1", "KringBedCheck[1]", Tekst())
        .U("kringbed_check2", "KringBedCheck[2]", Tekst())
        .U("kringbod_check1", "KringBodCheck[1]", Tekst())
        .U("kringbod_check2", "KringBodCheck[2]", Tekst());
    return b.Klaar();
}

}  // namespace tolvane
