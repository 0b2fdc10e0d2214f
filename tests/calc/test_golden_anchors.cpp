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
#include "input/fertiliser.h"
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

using TListing = std::map<std::string, std::string>;

// A listed number, 0 when the listing leaves it empty.
double Getal(const TListing& l, const std::string& veld) {
    const auto v = l.find(veld);
    EXPECT_NE(v, l.end()) << veld;
    return v == l.end() || v->second.empty() ? 0 : std::stod(v->second);
}

// A figure worked out here, with the margin it inherits from listed figures it starts from (a
// relation of the listing rather than a figure from input alone: the leaching from the listed
// surplus, the grazing ammonia from the listed TAN).
struct TUitkomst {
    double W = 0, Marge = 0;
    TUitkomst(double w, double marge = 0) : W(w), Marge(marge) {}
};

struct TAnker {
    const char* Veld;
    std::function<TUitkomst(const TRekenInvoer&, const TNormen&, const TListing&)> Formule;
};

// The same, for a formula of input and norms alone.
template <class F>
TAnker Anker(const char* veld, F f) {
    return {veld, [f](const TRekenInvoer& in, const TNormen& n, const TListing&) { return TUitkomst(f(in, n)); }};
}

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

double GveMelkvee(const TRekenInvoer& in, const TNormen& n) {
    const RecNormenExcretie& e = n.ExcretieTabel(in.Jaartal);
    return in.nKoe + in.nPink * double{e.JvMest_P2O5[2]} / 41.3 + in.nKalf * double{e.JvMest_P2O5[3]} / 41.3;
}

double GveOvGraas(const TRekenInvoer& in, const TNormen& n) {
    double s = 0;
    for (int g = 1; g <= 17; ++g) s += in.OvGraas[g].nDieren * double{n.Normen_OvGraas()[g].GbDm_Forf.Excr2_Netto} / 41.3;
    return s;
}

TUitkomst AmmoniakWeiden(const TNormen& n, const TListing& l, double deler) {
    const double factor = n.Normen_NH3().pcNH3_beweiding / 100.0 * 17 / 14 / deler;
    return {Getal(l, "TAN_Productie_Wei") * factor, HalveEenheid(l.at("TAN_Productie_Wei")) * factor};
}

// Lucerne and red clover 300 kg N per hectare on arable land and a quarter elsewhere, pulses
// 100, catch crops after maize 40 and after arable crops 60; no farm here grows clover in its
// grassland (whose binding reads the grass yield, which the listing does not show).
double VlinderbloemigenHa(const TRekenInvoer& in) {
    EXPECT_FALSE(in.OppKlaver > 0) << "clover: its yield-based binding is not anchored here";
    double n = 0;
    for (char land : {'G', 'M', 'A'}) {
        const double vl = land == 'A' ? 300 : 75;
        n += vl * (double{in.OppLuzerne(land)} + in.OppRodeKlaver(land)) + 100.0 * in.OppPeulvrucht(land);
    }
    n += 40.0 * in.Volggewas.Maisland.Opp.VangWel + 60.0 * in.Volggewas.Akkerland.Opp.VangWel;
    return n / in.OppBedrijf();
}

TUitkomst KunstmestNettoHa(const TRekenInvoer& in, const TListing& l) {
    double n = 0;
    for (const TKunstmest& k : in.Km.LstKunstmest()) n += double{k.Verbruik()} * k.PcStik() / 100;
    // The ammonia of fertiliser on grassland and on other land, kg NH3 as listed, as N.
    const double nh3 = Getal(l, "EmissieNH3_KmGras[1]") + Getal(l, "EmissieNH3_KmBouw[1]");
    const double marge = (HalveEenheid(l.at("EmissieNH3_KmGras[1]")) + HalveEenheid(l.at("EmissieNH3_KmBouw[1]"))) *
                         14 / 17 / in.OppBedrijf();
    return {(n - nh3 * 14 / 17) / in.OppBedrijf(), marge};
}

TUitkomst UitspoelingGras(const TRekenInvoer& in, const TNormen& n, const TListing& l) {
    const double overschot = Getal(l, "NOverGrasBerek");
    double fractie = 0;
    for (int c = 1; c <= 6; ++c)
        fractie += double{n.Normen_Uitspoel().Grasland.UitspoelFractie[c]} * in.GetPcBodemGras(static_cast<std::uint8_t>(c)) / 100;
    // A listed surplus of 0 may stand for up to half a kilogram either way.
    if (overschot < 0) return 0.0;
    return {overschot * fractie, HalveEenheid(l.at("NOverGrasBerek")) * fractie};
}

const TAnker kAnkers[] = {
    Anker("MelkPerHa", [](const TRekenInvoer& in, const TNormen&) { return double{in.KgMelkTotaal()} / in.OppBedrijf(); }),
    Anker("MeetmelkPerKoe", [](const TRekenInvoer& in, const TNormen&) { return in.KgMelkPerKoe() * Fpcm(in); }),
    Anker("MeetmelkPerHa",
     [](const TRekenInvoer& in, const TNormen&) { return double{in.KgMelkTotaal()} / in.OppBedrijf() * Fpcm(in); }),
    Anker("JvPer10Mk",
     [](const TRekenInvoer& in, const TNormen&) {
         return in.nKoe > 0 ? (double{in.nPink} + in.nKalf) / (in.nKoe / 10.0) : 0.0;
     }),
    Anker("ExcretieForf_Dier[1][1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 1, 1); }),
    Anker("ExcretieForf_Dier[1][2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 1, 2); }),
    Anker("ExcretieForf_Dier[2][1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 2, 1); }),
    Anker("ExcretieForf_Dier[2][2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 2, 2); }),
    Anker("ExcretieForf_Dier[3][1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 3, 1); }),
    Anker("ExcretieForf_Dier[3][2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitPerDier(in, n, 3, 2); }),
    Anker("ExcretieForf_Melkvee[1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitMelkvee(in, n, 1); }),
    Anker("ExcretieForf_Melkvee[2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitMelkvee(in, n, 2); }),
    Anker("ExcretieForf_Ovgraas[1]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitOvGraas(in, n, 1); }),
    Anker("ExcretieForf_Ovgraas[2]", [](const TRekenInvoer& in, const TNormen& n) { return ForfaitOvGraas(in, n, 2); }),
    Anker("ExcretieForf_Bedrijf[1]",
     [](const TRekenInvoer& in, const TNormen& n) { return ForfaitMelkvee(in, n, 1) + ForfaitOvGraas(in, n, 1); }),
    Anker("ExcretieForf_Bedrijf[2]",
     [](const TRekenInvoer& in, const TNormen& n) { return ForfaitMelkvee(in, n, 2) + ForfaitOvGraas(in, n, 2); }),
    // Deposition per hectare of the farm: the postcode area's norm.
    Anker("KringBedrijfAan[9][1]", [](const TRekenInvoer&, const TNormen& n) { return double{n.NormenPC4_Div().Depositie_N}; }),
    Anker("KringBodAanDep[1]", [](const TRekenInvoer&, const TNormen& n) { return double{n.NormenPC4_Div().Depositie_N}; }),
    // Livestock units: a cow is one; young stock and other grazers by their phosphate norm
    // against a cow's 41.3 kg.
    Anker("PortretVeestapel[6][1]", [](const TRekenInvoer& in, const TNormen& n) { return GveMelkvee(in, n); }),
    Anker("PortretVeestapel[7][1]", [](const TRekenInvoer& in, const TNormen& n) { return GveOvGraas(in, n); }),
    // Ammonia of grazing: the grazing norm's share of the TAN dropped at pasture, as NH3; per
    // hectare of the farm and per tonne of milk.
    {"EmissieNH3_Beweid[1]", [](const TRekenInvoer&, const TNormen& n, const TListing& l) { return AmmoniakWeiden(n, l, 1); }},
    {"EmissieNH3_Beweid[2]",
     [](const TRekenInvoer& in, const TNormen& n, const TListing& l) { return AmmoniakWeiden(n, l, in.OppBedrijf()); }},
    {"EmissieNH3_Beweid[3]",
     [](const TRekenInvoer& in, const TNormen& n, const TListing& l) { return AmmoniakWeiden(n, l, in.TonMelkTotaal()); }},
    // Legumes and clover per hectare of the farm, in the farm-gate balance and the soil balance.
    Anker("KringBedrijfAan[8][1]", [](const TRekenInvoer& in, const TNormen&) { return VlinderbloemigenHa(in); }),
    Anker("KringBodAanVlb[1]", [](const TRekenInvoer& in, const TNormen&) { return VlinderbloemigenHa(in); }),
    // Mineralisation of peat soils: the norm per hectare on the peat share of each land use.
    Anker("KringBodAanMin[1]",
          [](const TRekenInvoer& in, const TNormen&) {
              return double{in.NVeenMin_ha()} *
                     (double{in.GetPcBodemGras(1)} * in.OppGras() + double{in.PcBodemMais[1]} * in.OppMais() +
                      double{in.PcBodemAkker[1]} * in.OppAkker()) /
                     100 / in.OppBedrijf();
          }),
    // Mineral fertiliser per hectare of the farm: the N of the batches used, less its ammonia.
    {"KringBodAanKm[1]", [](const TRekenInvoer& in, const TNormen&, const TListing& l) { return KunstmestNettoHa(in, l); }},
    // Leaching from grassland: the soil surplus times the leaching fraction of each soil.
    {"NUitspoelingGras", [](const TRekenInvoer& in, const TNormen& n, const TListing& l) { return UitspoelingGras(in, n, l); }},
};

TEST(GoldenAnkers, VeldenUitHunEigenFormule) {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        // Whole years only: the navigator's part-year factor is not worked out here.
        ASSERT_EQ(vb.In->JaarFactorMonitor(), 1);
        const TListing listing = Listing(vb.Naam);
        std::size_t nietNul = 0;
        for (const TAnker& a : kAnkers) {
            const auto v = listing.find(a.Veld);
            ASSERT_NE(v, listing.end()) << a.Veld;
            const TUitkomst verwacht = a.Formule(*vb.In, *vb.Normen, listing);
            // A zero is left empty in the listing.
            if (v->second.empty()) {
                EXPECT_NEAR(verwacht.W, 0, verwacht.Marge) << a.Veld;
                continue;
            }
            ++nietNul;
            EXPECT_NEAR(std::stod(v->second), verwacht.W,
                        HalveEenheid(v->second) + verwacht.Marge + 1e-6 * std::abs(verwacht.W))
                << a.Veld << " = " << v->second;
        }
        EXPECT_GE(nietNul, std::size(kAnkers) / 2);
    }
}

}  // namespace
}  // namespace tolvane
