// The kept listings of the example farms anchored: for each example a table of listed fields,
// each worked out here by its own formula from the farm's input and the norms, the way an
// adviser would by hand, and held against the listing within the rounding it is written with.
// A listing regenerated after a wrong formula then fails here, not only in the comparison.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "calc_examples.h"
#include "input/calc_input.h"
#include "norms/norm_records.h"
#include "norms/norm_store.h"

namespace tolvane {
namespace {

std::map<std::string, std::string> Listing(const std::string& voorbeeld) {
    const std::string pad = std::string(TOLVANE_GOLDEN) + "/" + voorbeeld.substr(0, voorbeeld.rfind('.')) + ".txt";
    std::ifstream f(pad);
    EXPECT_TRUE(f) << pad;
    std::map<std::string, std::string> velden;
    for (std::string regel; std::getline(f, regel);) {
        const auto is = regel.find('=');
        if (is != std::string::npos) velden[regel.substr(0, is)] = regel.substr(is + 1);
    }
    return velden;
}

// Half a unit of the last decimal the listing shows ("14235" 0.5, "44.3" 0.05).
double HalveEenheid(const std::string& tekst) {
    const auto punt = tekst.find('.');
    return 0.5 * std::pow(10.0, punt == std::string::npos ? 0 : -static_cast<int>(tekst.size() - punt - 1));
}

struct TAnker {
    const char* Veld;
    std::function<double(const TRekenInvoer&, const TNormen&)> Formule;
};

double Fpcm(const TRekenInvoer& in) { return 0.337 + 0.116 * in.PcVet() + 0.06 * in.PcEiwit(); }

// Fixed excretion per animal a year (kg N, kg P2O5): the norm by milk and urea for a cow, by age
// group for young stock, N weighted between slurry and solid manure by the share on slurry.
double ForfaitPerDier(const TRekenInvoer& in, const TNormen& n, int dier, int nut) {
    const double aantal = dier == 1 ? in.nKoe : dier == 2 ? in.nPink : in.nKalf;
    if (!(aantal > 0)) return 0;
    const auto gewogen = [](double drijf, double vast, double pc) { return drijf * pc / 100 + vast * (1 - pc / 100); };
    if (dier == 1)
        return nut == 2 ? n.Zoek_Excretie_P2O5(in.Jaartal, in.KgMelkPerKoe())
                        : gewogen(n.Zoek_Excretie_Drijf_N(in.Jaartal, in.KgMelkPerKoe(), in.GhUreum()),
                                  n.Zoek_Excretie_Vast_N(in.Jaartal, in.KgMelkPerKoe(), in.GhUreum()), in.PcDrijfMk);
    return nut == 2 ? n.Zoek_ExcretieJv_P2O5(in.Jaartal, dier)
                    : gewogen(n.Zoek_ExcretieJv_Drijf_N(in.Jaartal, dier), n.Zoek_ExcretieJv_Vast_N(in.Jaartal, dier),
                              dier == 2 ? in.PcDrijfPi : in.PcDrijfKa);
}

double ForfaitMelkvee(const TRekenInvoer& in, const TNormen& n, int nut) {
    return ForfaitPerDier(in, n, 1, nut) * in.nKoe + ForfaitPerDier(in, n, 2, nut) * in.nPink +
           ForfaitPerDier(in, n, 3, nut) * in.nKalf;
}

// Other grazers: each category's net excretion, weighted between slurry and solid manure.
double ForfaitOvGraas(const TRekenInvoer& in, const TNormen& n, int nut) {
    double som = 0;
    for (int g = 1; g <= 17; ++g) {
        const double aantal = in.OvGraas[g].nDieren, pc = in.OvGraas[g].PcDrijf;
        if (!(aantal > 0)) continue;
        const RecNormenOvGraas& norm = n.Normen_OvGraas()[g];
        const RecNormenOvgForf& drijf = in.BioBedrijf ? norm.BioDm_Forf : norm.GbDm_Forf;
        const RecNormenOvgForf& vast = in.BioBedrijf ? norm.BioVm_Forf : norm.GbVm_Forf;
        const double d = nut == 1 ? drijf.Excr1_Netto : drijf.Excr2_Netto, v = nut == 1 ? vast.Excr1_Netto : vast.Excr2_Netto;
        som += aantal * (d * pc / 100 + v * (1 - pc / 100));
    }
    return som;
}

const TAnker kAnkers[] = {
    {"MelkPerHa", [](const TRekenInvoer& in, const TNormen&) { return double{in.KgMelkTotaal()} / in.OppBedrijf(); }},
    {"MeetmelkPerKoe", [](const TRekenInvoer& in, const TNormen&) { return in.KgMelkPerKoe() * Fpcm(in); }},
    {"MeetmelkPerHa",
     [](const TRekenInvoer& in, const TNormen&) { return double{in.KgMelkTotaal()} / in.OppBedrijf() * Fpcm(in); }},
    {"JvPer10Mk",
     [](const TRekenInvoer& in, const TNormen&) {
         return in.nKoe > 0 ? (double{in.nPink} + in.nKalf) / (in.nKoe / 10.0) : 0.0;
     }},
    {"ExcretieForf_Dier[1][1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 1, 1); }},
    {"ExcretieForf_Dier[1][2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 1, 2); }},
    {"ExcretieForf_Dier[2][1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 2, 1); }},
    {"ExcretieForf_Dier[2][2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 2, 2); }},
    {"ExcretieForf_Dier[3][1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 3, 1); }},
    {"ExcretieForf_Dier[3][2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 3, 2); }},
    {"ExcretieForf_Melkvee[1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitMelkvee(in, n, 1); }},
    {"ExcretieForf_Melkvee[2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitMelkvee(in, n, 2); }},
    {"ExcretieForf_Ovgraas[1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitOvGraas(in, n, 1); }},
    {"ExcretieForf_Ovgraas[2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitOvGraas(in, n, 2); }},
    {"ExcretieForf_Bedrijf[1]",
     [](const TRekenInvoer& in, const TNormen& n) { return ForfaitMelkvee(in, n, 1) + ForfaitOvGraas(in, n, 1); }},
    {"ExcretieForf_Bedrijf[2]",
     [](const TRekenInvoer& in, const TNormen& n) { return ForfaitMelkvee(in, n, 2) + ForfaitOvGraas(in, n, 2); }},
    // Deposition per hectare of the farm: the postcode area's norm.
    {"KringBedrijfAan[9][1]", [](const TRekenInvoer&, const TNormen& n) { return double{n.NormenPC4_Div().Depositie_N}; }},
};

TEST(GoldenAnkers, VeldenUitHunEigenFormule) {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        // Whole years only: the navigator's part-year factor is not worked out here.
        ASSERT_EQ(vb.In->JaarFactorMonitor(), 1);
        const std::map<std::string, std::string> listing = Listing(vb.Naam);
        std::size_t nietNul = 0;
        for (const TAnker& a : kAnkers) {
            const auto v = listing.find(a.Veld);
            ASSERT_NE(v, listing.end()) << a.Veld;
            const double verwacht = a.Formule(*vb.In, *vb.Normen);
            // A zero is left empty in the listing.
            if (v->second.empty()) {
                EXPECT_EQ(verwacht, 0) << a.Veld;
                continue;
            }
            ++nietNul;
            EXPECT_NEAR(std::stod(v->second), verwacht, HalveEenheid(v->second) + 1e-6 * std::abs(verwacht))
                << a.Veld << " = " << v->second;
        }
        EXPECT_GE(nietNul, std::size(kAnkers) / 2);
    }
}

}  // namespace
}  // namespace tolvane
