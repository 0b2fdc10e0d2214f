// The sample norms of the other grazing animals hold together: what a category eats by its feed
// norms and what it excretes gross differ by what an animal of its kind keeps in growth, milk
// or offspring. The farm balances take that difference out of the soil balance as fixation, so
// a category that keeps half of its N moves tonnes of N out of a farm's surplus.

#include <gtest/gtest.h>

#include <string>

#include "norms/norm_records.h"
#include "norms/norm_store.h"
#include "norms/side_branch_codes.h"
#include "shipped_norms.h"

using namespace tolvane;

namespace {

// Typical contents of a farm's feed per kVEM, N and P in g.
struct TGehalte {
    double N, P;
};
constexpr TGehalte kMp{23, 5.0}, kKv{29.5, 4.8}, kNt{26, 4.5}, kSm{12, 2.1}, kGk{30, 4.7}, kVg{36, 4.4};
constexpr double kP2O5_per_P = 2.2914;

struct TBand {
    const char* Code;
    double Laag, Hoog;  // the share of the N eaten that the animal keeps, per cent
    const char* Waarom;
};

// By kind of animal: adults keep a few per cent, milk and offspring add to it, growth most.
const TBand kBanden[] = {
    {"RUND104", 2, 8, "breeding bulls, grown"},
    {"RUND120", 2, 10, "suckler cows"},
    {"RUND115", 10, 35, "start calves"},
    {"RUND116", 10, 35, "rosé calves from 3 months"},
    {"RUND117", 10, 35, "rosé calves from 2 weeks"},
    {"RUND122", 10, 35, "beef bulls"},
    {"SCHAAP550", 4, 15, "ewes with their lambs"},
    {"SCHAAP551", 10, 35, "fattening lambs"},
    {"SCHAAP552", 4, 15, "rearing ewes"},
    {"GEIT600", 10, 25, "dairy goats, with their milk"},
    {"GEIT601", 10, 35, "kids"},
    {"GEIT602", 4, 15, "rearing goats"},
    {"PAARD941", 2, 8, "ponies"},
    {"PAARD943", 2, 8, "horses"},
    {"EZEL961", 2, 8, "donkeys"},
    {"BUFFEL991", 2, 10, "buffalo cows"},
    {"BUFFEL992", 10, 35, "young buffaloes"},
};

double Opname(const RecNormenOvgVoed& v, double TGehalte::*stof) {
    return (v.Kvem_Mp * kMp.*stof + v.Kvem_Kv * kKv.*stof + v.Kvem_Nt * kNt.*stof + v.Kvem_Sm * kSm.*stof +
            v.Kvem_Gk * kGk.*stof + v.Kvem_Vg * kVg.*stof) /
           1000;
}

TEST(OverigeGraasdierNormen, EachCategoryKeepsWhatAnAnimalOfItsKindCan) {
    const ArrNormenOvGraas& normen = test::GeleverdeNormen().Normen_OvGraas();
    ASSERT_EQ(std::size(kBanden), 17u);
    for (int c = 1; c <= 17; ++c) {
        const TBand& band = kBanden[c - 1];
        ASSERT_EQ(OvGraasCodes[c], band.Code);
        for (bool bio : {false, true}) {
            SCOPED_TRACE(std::string(band.Code) + (bio ? " BIO " : " GB ") + band.Waarom);
            const RecNormenOvgVoed& v = bio ? normen[c].Bio : normen[c].Gb;
            const double inN = Opname(v, &TGehalte::N), inP2O5 = Opname(v, &TGehalte::P) * kP2O5_per_P;
            ASSERT_GT(inN, 0);
            const double keptN = 100 * (inN - v.Excr1_Bruto) / inN, keptP = 100 * (inP2O5 - v.Excr2_Bruto) / inP2O5;
            EXPECT_GE(keptN, band.Laag);
            EXPECT_LE(keptN, band.Hoog);
            // Phosphorus goes into bone: a growing animal keeps somewhat more of it, never double.
            EXPECT_GE(keptP, band.Laag);
            EXPECT_LE(keptP, 1.5 * band.Hoog);
        }
    }
}

}  // namespace
