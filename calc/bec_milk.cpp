/*
 * Divides a dairy farm's burden between milk and meat by the energy in each. Corrected milk is
 * turned into energy with a fixed factor, and live weight with an age and breed curve. Meat is
 * gathered recursively, from the total through the animal groups to animals sold and animals kept
 * internally. The getters calculate when asked and go through the Onthoud helpers, so they rely on
 * the input and norms of the current run. A separate function gives the CO2 of transport.
 */
#include "calc/bec.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <string>

#include "calc/driver.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Energy per kg live weight of meat by age (months), one curve per breed type 1..3.
struct VleesEnergieRij {
    // Ages ascend down the table; 0.5 is the only fraction, and tenfold scaling makes it the whole
    // number 5.
    float Lft;
    std::array<float, 3> Type;
};
constexpr VleesEnergieRij kVleesEnergie[] = {
    {0, {27.5f, 27.5f, 27.5f}},  {0.5f, {24.8f, 24.8f, 24.8f}}, {1, {22.2f, 22.1f, 22.1f}},
    {2, {17.7f, 17.6f, 17.6f}},  {3, {14.8f, 14.7f, 14.7f}},    {4, {13.0f, 12.9f, 12.8f}},
    {5, {12.0f, 11.9f, 11.8f}},  {6, {11.4f, 11.3f, 11.2f}},    {7, {11.2f, 11.1f, 10.9f}},
    {8, {11.1f, 10.9f, 10.8f}},  {9, {11.1f, 10.9f, 10.8f}},    {10, {11.2f, 11.0f, 10.8f}},
    {11, {11.3f, 11.1f, 10.9f}}, {12, {11.5f, 11.3f, 11.1f}},   {13, {11.7f, 11.5f, 11.3f}},
    {14, {11.9f, 11.8f, 11.5f}}, {15, {12.2f, 12.0f, 11.7f}},   {17, {12.7f, 12.5f, 12.2f}},
    {19, {13.2f, 12.9f, 12.6f}}, {21, {13.6f, 13.3f, 13.0f}},   {23, {13.8f, 13.6f, 13.3f}},
    {25, {14.0f, 13.7f, 13.4f}}, {28, {14.1f, 13.8f, 13.5f}},   {31, {14.3f, 14.0f, 13.7f}},
    {34, {14.4f, 14.1f, 13.8f}}, {37, {14.6f, 14.3f, 13.9f}},   {40, {14.7f, 14.4f, 14.1f}},
    {43, {14.8f, 14.5f, 14.1f}}, {49, {14.9f, 14.6f, 14.2f}},   {55, {15.0f, 14.7f, 14.3f}},
    {61, {15.0f, 14.7f, 14.3f}}, {67, {15.0f, 14.8f, 14.4f}},   {73, {15.1f, 14.8f, 14.4f}},
    {79, {15.1f, 14.8f, 14.5f}},
};
constexpr std::size_t kVleesLeeftijden = std::size(kVleesEnergie);

// Energy of a kg of corrected milk on the scale of the meat table.
constexpr extended kEnergieMelk_pKg = 3.1L;

// The other-grazer categories that count as internal cattle of a dairy group.
struct InternRij {
    // Indexes both the input's OvGraas and the norm table, so the two must number their categories
    // alike.
    int OvgCat;
    char Groep;  // first letter of "MK", "PI", "KA", "NU"
};
// Categories 3 and 5 share group N, and 4 and 6 share K; their weights are added together.
constexpr InternRij kIntern[] = {{1, 'P'}, {2, 'M'}, {3, 'N'}, {4, 'K'}, {5, 'N'}, {6, 'K'}};

}  // namespace

float TReken_BEC::ProductieCMelk() const {
    return Onthoud(og_productieCMelk, 0, 0, false, [&] {
        const TRekenInvoer& in = Invoer();
        // With 4% fat and 3.3% protein the factor is 0.2534 + 0.4904 + 0.2561, about 1, so such
        // milk keeps practically its own weight.
        const extended f = 0.2534L + 0.1226L * in.PcVet() + 0.0776L * in.PcEiwit();
        return Eindig("ProductieCMelk", "meetmelk",
                      f * (extended{in.Melk_LevFabriek.KgMelk} + in.Melk_ZelfZuivel.KgMelk));
    });
}

float TReken_BEC::EnergieMelk() const { return static_cast<single>(ProductieCMelk() * kEnergieMelk_pKg); }

float TReken_BEC::EnergieVlees_pKg(float aLft) const {
    return OnthoudBijGetal(og_vleesPKg, aLft, [&] { return EnergieVlees_pKgVers(aLft); });
}

// Interpolates in whole numbers: ages in tenths of a month, energies in hundredths. Age 16 becomes
// 160 and falls between 150 and 170, where type 1 has 1220 and 1270; the final division by 100
// restores the scale.
float TReken_BEC::EnergieVlees_pKgVers(float aLft) const {
    const std::int32_t type = Invoer().IndexType();
    std::array<std::int32_t, kVleesLeeftijden> x{}, y{};
    for (std::size_t i = 0; i < kVleesLeeftijden; ++i) {
        x[i] = static_cast<std::int32_t>(Round(extended{kVleesEnergie[i].Lft} * 10));
        // The type must be 1, 2 or 3; it is not checked here before it indexes the array.
        y[i] = static_cast<std::int32_t>(Round(extended{kVleesEnergie[i].Type[type - 1]} * 100));
    }
    // Goes through Eindig before the cast, since converting a NaN or infinity to an integer is
    // undefined.
    const extended lft = Eindig("EnergieVlees_pKg", "leeftijd", aLft);
    const std::int32_t l = static_cast<std::int32_t>(Round(lft * 10));
    return static_cast<single>(InterpoleerTabel(x, y, l) / 100.0L);
}

float TReken_BEC::ProductieVlees(const std::string& aCat) const { return Vlees(aCat, false, "ProductieVlees"); }

float TReken_BEC::EnergieVlees(const std::string& aCat) const { return Vlees(aCat, true, "EnergieVlees"); }

float TReken_BEC::Vlees(const std::string& aCat, bool energie, const char* routine) const {
    static constexpr const char* kCats[] = {"TOT",  "MK",   "PI",   "KA",   "NU",   "MK_A", "PI_A",
                                            "KA_A", "NU_A", "MK_I", "PI_I", "KA_I", "NU_I"};
    // The position in the list and the energy flag form the key, so weight and energy of one
    // category stay apart; "KA" has position 3.
    const auto cat = std::find(std::begin(kCats), std::end(kCats), aCat);
    // An unknown category is never kept: it raises.
    if (cat == std::end(kCats)) return VleesVers(aCat, energie, routine);
    return Onthoud(og_vlees, static_cast<int>(cat - std::begin(kCats)), energie, false,
                   [&] { return VleesVers(aCat, energie, routine); });
}

// "TOT" asks for four groups and each group for its _A and _I part. These calls go back through
// Vlees, so the parts are shared with later questions about a single group.
float TReken_BEC::VleesVers(const std::string& aCat, bool energie, const char* routine) const {
    const TRekenInvoer& in = Invoer();
    if (aCat == "TOT") {
        extended s = 0;
        for (const char* g : {"MK", "PI", "KA", "NU"}) s += Vlees(g, energie, routine);
        return static_cast<single>(s);
    }
    const bool groep = aCat == "MK" || aCat == "PI" || aCat == "KA" || aCat == "NU";
    if (groep)
        return static_cast<single>(extended{Vlees(aCat + "_A", energie, routine)} +
                                   Vlees(aCat + "_I", energie, routine));

    const bool afvoer = aCat == "MK_A" || aCat == "PI_A" || aCat == "KA_A" || aCat == "NU_A";
    const bool intern = aCat == "MK_I" || aCat == "PI_I" || aCat == "KA_I" || aCat == "NU_I";
    // Past this check exactly one of afvoer and intern is true, which the branches below rely on.
    if (!afvoer && !intern) GooiOnbekende(std::string("Reken_BEC - ") + routine, "diercat", aCat);

    // Live weight of `n` animals at an age, or its energy.
    const auto dieren = [&](float lft, extended n) -> extended {
        const extended kg = extended{Gewicht(lft)} * n;
        // Weight and energy use the same age: 600 kg at 49 months for type 1 gives 600 * 14.9 =
        // 8940.
        return energie ? kg * EnergieVlees_pKg(lft) : kg;
    };
    extended s = 0;
    if (afvoer) {
        // For "JV" the categories MK_A and NU_A match neither test and stay 0.
        if (in.TypeZUZ == "JV") {
            // A young-stock farm delivers heifers and calves, those that died included.
            if (aCat == "PI_A") s = dieren(in.LftPinkAfv, in.nPinkAfv());
            if (aCat == "KA_A") s = dieren(in.LftKalfAfv, in.nKalfAfv());
        } else if (aCat == "MK_A") {
            s = dieren(in.LftKoeAfv, in.nKoeAfvLev);
        } else if (aCat == "PI_A") {
            s = dieren(in.LftPinkAfv, in.nPinkAfvLev);
        } else if (aCat == "KA_A") {
            s = dieren(in.LftKalfAfv, in.nKalfAfvLev);
        } else {
            // Only NU_A is left here; its age is fixed at half a month.
            s = dieren(0.5f, in.nNukaAfvLev);
        }
    } else if (in.TypeZUZ == "MK") {
        // Matches on the first letter: "KA_I" adds categories 4 and 6. Other farm types skip this
        // loop, so their internal part is 0.
        for (const InternRij& r : kIntern)
            if (r.Groep == aCat[0] && in.OvGraas[r.OvgCat].nIntern > 0)
                s += dieren(Normen().Normen_OvGraas()[r.OvgCat].DierAan_Mnd, in.OvGraas[r.OvgCat].nIntern);
    }
    return Eindig(routine, aCat.c_str(), s);
}

float TReken_BEC::AllocatieFactorCMelk() const {
    return Onthoud(og_allocCMelk, 0, 0, false, [&] {
        // Any other farm type gets 0 for milk, which makes AllocatieFactorVlees 1.
        if (Invoer().TypeZUZ != "MK") return 0.0f;
        const extended melk = EnergieMelk();
        // Milk energy 3100 against meat energy 100 gives 3100 / 3200 = 0.96875, leaving 0.03125
        // for meat.
        return static_cast<single>(VeiligDelen(melk, melk + EnergieVlees("TOT")));
    });
}

float TReken_BEC::Gewicht(float aLft) const {
    return OnthoudBijGetal(og_gewicht, aLft, [&] { return Reken().GewichtDier(aLft); });
}

float TReken_BEC::AllocatieFactorVlees() const { return static_cast<single>(1.0L - AllocatieFactorCMelk()); }

float TReken_BEC::CO2_Trasport(Tco2cat co2cat, float aKg, float aKm) const {
    // Checked first because the category selects a position in the emission factor array below.
    if (!IsGeldigLid<Tco2cat>(co2cat)) GooiOnbekende("Reken_BEC - CO2_Trasport", "co2-cat", NaamVan(co2cat));
    const TNorm_GHG& f = NormGHG(Normen().Normen_GHG().LstTra, "EURO5", "");
    // Kilograms times kilometres over 1000 are tonne-kilometres: 20000 kg over 100 km is 2000, and
    // a factor of 50 then gives 2000 * 50 / 1000 = 100.
    return static_cast<single>(extended{aKg} * aKm / 1000 * f.EF_CO2[Co2Opslagpositie(co2cat)] / 1000);
}

}  // namespace tolvane
