/*
 * Expresses the farm's milk and meat as energy and divides emissions between them in that
 * proportion. ProductieVlees and EnergieVlees run the same path, told apart by a flag: Vlees turns
 * the category text into an index, VleesNr keeps the result and VleesVers computes it, working
 * down from the total to the groups and then to delivered and internal animals. That descent is
 * index arithmetic on kVleesCats, so the order of that table is part of the logic. The milk side
 * is corrected milk times a fixed energy content, and CO2_Trasport separately prices road
 * transport.
 */
#include "calc/greenhouse/bec_internal.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <string>

#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Energy per kg live weight of meat by age (months), one curve per breed type 1..3.
struct VleesEnergieRij {
    float Lft;
    std::array<float, 3> Type;
};
// Ages rise from row to row in uneven steps, half a month at first and six months from 43 on.
// VleesVers also relies on the 0.5 row's age for newborn calves.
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
    // Indexes both the farm's other-grazer list and the norms for those categories.
    int OvgCat;
    char Groep;  // first letter of "MK", "PI", "KA", "NU"
};
// N and K each occur twice, so those groups sum two categories.
constexpr InternRij kIntern[] = {{1, 'P'}, {2, 'M'}, {3, 'N'}, {4, 'K'}, {5, 'N'}, {6, 'K'}};

}  // namespace

float TReken_BEC::ProductieCMelk() const {
    return Onthoud(og_productieCMelk, 0, 0, false, [&] {
        const TRekenInvoer& in = Invoer();
        // With 4 % fat and 3.5 % protein, f is 0.2534 + 0.4904 + 0.2716 = 1.0154, so 1000 kg of
        // milk counts as 1015.4 kg.
        const extended f = 0.2534L + 0.1226L * in.PcVet() + 0.0776L * in.PcEiwit();
        return Eindig("ProductieCMelk", "meetmelk",
                      f * (extended{in.Melk_LevFabriek.KgMelk} + in.Melk_ZelfZuivel.KgMelk));
    });
}

float TReken_BEC::EnergieMelk() const { return static_cast<single>(ProductieCMelk() * kEnergieMelk_pKg); }

float TReken_BEC::EnergieVlees_pKg(float aLft) const {
    return OnthoudBijGetal(og_vleesPKg, aLft, [&] { return EnergieVlees_pKgVers(aLft); });
}

float TReken_BEC::EnergieVlees_pKgVers(float aLft) const {
    const std::int32_t type = Invoer().IndexType();
    std::array<std::int32_t, kVleesLeeftijden> x{}, y{};
    for (std::size_t i = 0; i < kVleesLeeftijden; ++i) {
        // The table is scaled to whole numbers, ages by 10 so that half a month fits and energy by
        // 100. An age of 1.5 becomes 15 and lies between the points 10 and 20, which for type 1
        // hold 2220 and 1770.
        x[i] = static_cast<std::int32_t>(Round(extended{kVleesEnergie[i].Lft} * 10));
        // IndexType has to be 1 to 3; another value would read outside the row.
        y[i] = static_cast<std::int32_t>(Round(extended{kVleesEnergie[i].Type[type - 1]} * 100));
    }
    const extended lft = Eindig("EnergieVlees_pKg", "leeftijd", aLft);
    const std::int32_t l = static_cast<std::int32_t>(Round(lft * 10));
    return static_cast<single>(InterpoleerTabel(x, y, l) / 100.0L);
}

float TReken_BEC::ProductieVlees(const std::string& aCat) const { return Vlees(aCat, false, "ProductieVlees"); }

float TReken_BEC::EnergieVlees(const std::string& aCat) const { return Vlees(aCat, true, "EnergieVlees"); }

namespace {

// The meat categories: the total, the four groups, what each group delivers (_A) and its
// internal cattle (_I), in that order.
constexpr const char* kVleesCats[] = {"TOT",  "MK",   "PI",   "KA",   "NU",   "MK_A", "PI_A",
                                      "KA_A", "NU_A", "MK_I", "PI_I", "KA_I", "NU_I"};
// Each block has the groups in the same order, so MK at 1 matches MK_A at 5 and MK_I at 9.
constexpr int kVleesMK = 1, kVleesAfvoer = 5, kVleesIntern = 9;

}  // namespace

float TReken_BEC::Vlees(const std::string& aCat, bool energie, const char* routine) const {
    const auto cat = std::find(std::begin(kVleesCats), std::end(kVleesCats), aCat);
    if (cat == std::end(kVleesCats)) GooiOnbekende(std::string("Reken_BEC - ") + routine, "diercat", aCat);
    return VleesNr(static_cast<int>(cat - std::begin(kVleesCats)), energie, routine);
}

// The routine name is not part of the key; it serves messages only and goes together with the
// energie flag.
float TReken_BEC::VleesNr(int aCat, bool energie, const char* routine) const {
    return Onthoud(og_vlees, aCat, energie, false, [&] { return VleesVers(aCat, energie, routine); });
}

float TReken_BEC::VleesVers(int aCat, bool energie, const char* routine) const {
    const TRekenInvoer& in = Invoer();
    if (aCat == 0) {
        extended s = 0;
        for (int g = kVleesMK; g < kVleesAfvoer; ++g) s += VleesNr(g, energie, routine);
        return static_cast<single>(s);
    }
    // A group is its delivered plus its internal animals: PI at 2 leads to 2 - 1 + 5 = 6 and 2 - 1
    // + 9 = 10.
    if (aCat < kVleesAfvoer)
        return static_cast<single>(extended{VleesNr(aCat - kVleesMK + kVleesAfvoer, energie, routine)} +
                                   VleesNr(aCat - kVleesMK + kVleesIntern, energie, routine));

    // Live weight of `n` animals at an age, or its energy.
    const auto dieren = [&](float lft, extended n) -> extended {
        const extended kg = extended{Gewicht(lft)} * n;
        return energie ? kg * EnergieVlees_pKg(lft) : kg;
    };
    // The group: 0 dairy cows, 1 heifers, 2 calves, 3 newborn calves.
    const int groep = (aCat - kVleesAfvoer) % 4;
    extended s = 0;
    if (aCat < kVleesIntern) {
        // On such a farm the cow and newborn calf groups stay at 0.
        if (in.TypeZUZ == "JV") {
            // A young-stock farm delivers heifers and calves, those that died included.
            if (groep == 1) s = dieren(in.LftPinkAfv, in.nPinkAfv());
            if (groep == 2) s = dieren(in.LftKalfAfv, in.nKalfAfv());
        } else if (groep == 0) {
            s = dieren(in.LftKoeAfv, in.nKoeAfvLev);
        } else if (groep == 1) {
            s = dieren(in.LftPinkAfv, in.nPinkAfvLev);
        } else if (groep == 2) {
            s = dieren(in.LftKalfAfv, in.nKalfAfvLev);
        } else {
            s = dieren(0.5f, in.nNukaAfvLev);
        }
    } else if (in.TypeZUZ == "MK") {
        // Internal cattle count only on an MK farm. The first letter of the category picks the
        // rows, so NU_I adds categories 3 and 5.
        for (const InternRij& r : kIntern)
            if (r.Groep == kVleesCats[aCat][0] && in.OvGraas[r.OvgCat].nIntern > 0)
                s += dieren(Normen().Normen_OvGraas()[r.OvgCat].DierAan_Mnd, in.OvGraas[r.OvgCat].nIntern);
    }
    return Eindig(routine, kVleesCats[aCat], s);
}

float TReken_BEC::AllocatieFactorCMelk() const {
    return Onthoud(og_allocCMelk, 0, 0, false, [&] {
        // Without dairy cows as the farm type nothing goes to milk, and AllocatieFactorVlees
        // becomes 1.
        if (Invoer().TypeZUZ != "MK") return 0.0f;
        const extended melk = EnergieMelk();
        // Milk energy of 900 against meat energy of 100 gives 0.9.
        return static_cast<single>(VeiligDelen(melk, melk + EnergieVlees("TOT")));
    });
}

float TReken_BEC::Gewicht(float aLft) const {
    return OnthoudBijGetal(og_gewicht, aLft, [&] { return Reken().GewichtDier(aLft); });
}

float TReken_BEC::AllocatieFactorVlees() const { return static_cast<single>(1.0L - AllocatieFactorCMelk()); }

float TReken_BEC::CO2_Trasport(Tco2cat co2cat, float aKg, float aKm) const {
    if (!IsGeldigLid<Tco2cat>(co2cat)) GooiOnbekende("Reken_BEC - CO2_Trasport", "co2-cat", NaamVan(co2cat));
    const TNorm_GHG& f = NormGHG(Normen().Normen_GHG().LstTra, "EURO5", "");
    // Kilograms times kilometres over 1000 are tonne-kilometres: 20,000 kg over 50 km makes 1000,
    // and at a factor of 100 the result is 100.
    return static_cast<single>(extended{aKg} * aKm / 1000 * f.EF_CO2[Co2Opslagpositie(co2cat)] / 1000);
}

}  // namespace tolvane
