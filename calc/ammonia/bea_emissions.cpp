// Nitrogen gases of housing, outside storage, processing and grazing per livestock kind, and
// the farm's ammonia per category.

#include <algorithm>
#include <array>
#include <string>

#include "calc/ammonia/bea_internal.h"
#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Works out how much nitrogen escapes as ammonia and other gases from housing, outside storage,
// processing and grazing, per livestock kind, and turns stored emissions into kg NH3 per category.
// The per-kind methods work top-down: a request for total gas or total manure calls the method
// again for its parts until one gas and one manure kind remain, which is then computed from norms,
// TAN or excretion. Outside storage of dairy and intensive manure builds on the housing result,
// since N already lost there cannot escape again. The category figures instead read the stored
// fields of the pass, so those must be filled first. Sums run in extended and are rounded to
// single at each method's return, so the splitting order can affect the last digits.
constexpr extended kNH3_NBea = 14.0L / 17.0L;
// Inverse of the factor above: 14 kg N corresponds to 17 kg NH3. Emissions stay in kg N until the
// category figures apply this one.
constexpr extended kN_NH3Bea = 17.0L / 14.0L;

// The slurry share of a group as a fraction, for slurry or for solid manure.
extended Aandeel(TdvSoort aDV, extended pcDrijf) { return aDV == dv_drijf ? pcDrijf / 100 : 1 - pcDrijf / 100; }

// Other N gases of dairy housing, percent of the N excreted in the house.
extended PcOverigMelkvee(TemGasN gas, TdvSoort aDV) {
    // The mineral and organic percentages must add up to the combined one, as 2.4 + 3.43 = 5.83
    // for slurry and 3.5 + 28.21 = 31.71 for solid manure. Change them together, because the
    // combined figure is not derived from the parts.
    const bool dm = aDV == dv_drijf;
    switch (gas) {
        case emgasN_nov: return dm ? 5.83L : 31.71L;
        case emgasNmin_nov: return dm ? 2.4L : 3.5L;
        case emgasNorg_nov: return dm ? 3.43L : 28.21L;
        default: return 0;
    }
}

}  // namespace

// --- dairy housing ----------------------------------------------------------------------------

float TReken_BEA::EmissieN_Stal_Melkvee(TemGasN aEmGasN, TdvSoort aDV, Temibron aEmiBron) const {
    // The three enum values index the table of kept figures, so they are checked before the
    // lookup. An invalid gas or manure kind goes straight to the calculation, which throws with
    // its name.
    if (IsGeldigLid<TemGasN>(aEmGasN) && IsGeldigLid<TdvSoort>(aDV) && IsGeldigLid<Temibron>(aEmiBron))
        return Onthoud(geheugen_->Stal[aEmGasN][aDV][aEmiBron],
                       [&] { return EmissieN_Stal_MelkveeBerekend(aEmGasN, aDV, aEmiBron); });
    return EmissieN_Stal_MelkveeBerekend(aEmGasN, aDV, aEmiBron);
}

// Splits the gas first and the manure kind second, then computes a single combination. The parts
// are asked through EmissieN_Stal_Melkvee and not through this method, so each part is kept too
// and later totals can reuse it.
float TReken_BEA::EmissieN_Stal_MelkveeBerekend(TemGasN aEmGasN, TdvSoort aDV, Temibron aEmiBron) const {
    switch (aEmGasN) {
        case emgasN_tot:
            return static_cast<single>(extended{EmissieN_Stal_Melkvee(emgasN_nh3, aDV, aEmiBron)} +
                                       EmissieN_Stal_Melkvee(emgasN_nov, aDV, aEmiBron));
        // Ammonia counts wholly as mineral N, so it belongs in this total and is absent from the
        // organic one below.
        case emgasNmin_tot:
            return static_cast<single>(extended{EmissieN_Stal_Melkvee(emgasN_nh3, aDV, aEmiBron)} +
                                       EmissieN_Stal_Melkvee(emgasNmin_nov, aDV, aEmiBron));
        case emgasNorg_tot: return EmissieN_Stal_Melkvee(emgasNorg_nov, aDV, aEmiBron);
        case emgasN_nh3:
        case emgasN_nov:
        case emgasNmin_nov:
        case emgasNorg_nov: break;
        default: throw EFout("Reken_BEA - Emissie_Stal: Onbekende soort gas: " + NaamVan(aEmGasN));
    }
    // By now the gas is a single kind, so the total over manure kinds is the plain sum of slurry
    // and solid manure.
    if (aDV == dv_tot)
        return static_cast<single>(extended{EmissieN_Stal_Melkvee(aEmGasN, dv_drijf, aEmiBron)} +
                                   EmissieN_Stal_Melkvee(aEmGasN, dv_vast, aEmiBron));
    if (aDV != dv_drijf && aDV != dv_vast)
        throw EFout("Reken_BEA - Emissie_Stal: Onbekende soort mest: " + NaamVan(aDV));

    const TRekenInvoer& in = Invoer();
    const RecNormen_NH3& nh3 = Normen().Normen_NH3();
    const bool dm = aDV == dv_drijf;
    static constexpr const char* kGroep[] = {"", "MK", "PI", "KA"};
    // Slot 0 is a filler, so that the group numbers 1 to 3 index the shares directly, in the same
    // order as the group codes above.
    const std::array<extended, 4> pcDrijf{0, in.PcDrijfMk, in.PcDrijfPi, in.PcDrijfKa};
    extended som = 0;
    if (aEmGasN == emgasN_nh3) {
        // Cows: the housing percentage falls on the hours in the house of grazing days by the
        // grazing hours of that day.
        const extended l = static_cast<extended>(DagenLactatie()) / (DagenLactatie() + DagenDroogstand());
        // Hours per year that the herd spends outside under one system, scaled by the lactating
        // part of the year. With l = 0.8, 180 days and 8 hours this gives 0.8 * 180 * 8 = 1152
        // hours.
        const auto uren = [&](const RecSysteem& s) { return l * extended{s.Dgn} * s.Uur; };
        // Hours in the house over the whole year: all hours less the grazing hours of the four
        // systems. With the 1152 hours above and 365 days, 8760 - 1152 = 7608 remain.
        const extended urenStal = extended{in.TotaalDagen()} * 24 - uren(in.WeidMk_O) - uren(in.WeidMk_B) -
                                  uren(in.CombiMk_O) - uren(in.CombiMk_B);
        // Part of the yearly house hours that falls on grazing days of this system. Continuing the
        // example, 0.8 * 16 * 180 = 2304 hours out of 7608 is about 0.30.
        const auto fractie = [&](const RecSysteem& s) { return VeiligDelen(l * (24 - extended{s.Uur}) * s.Dgn, urenStal); };
        // The housing percentage by grazing hours, as whole hundredths; the table is the same
        // for every system.
        std::array<std::int32_t, 21> x{}, y{};
        // Table point k stands for k grazing hours, 0 to 20, written in tenths of an hour because
        // the interpolation works on whole numbers. A percentage of 12.34 is stored as 1234.
        for (int k = 0; k <= 20; ++k) {
            x[k] = 10 * k;
            y[k] = static_cast<std::int32_t>(Round(extended{nh3.pcNH3_stal_weid[k]} * 100));
        }
        // The lookup must use the same scales as the table: 7.5 hours becomes 75, which lies
        // between the points 70 and 80, and the division by 100 brings the answer back to percent.
        const auto emissieStalWeiden = [&](extended u) {
            return static_cast<extended>(InterpoleerTabel(x, y, static_cast<std::int32_t>(Round(u * 10)))) / 100;
        };
        const extended fO = fractie(in.WeidMk_O), fB = fractie(in.WeidMk_B), fCO = fractie(in.CombiMk_O),
                       fCB = fractie(in.CombiMk_B);
        // What is left are house hours on days without grazing, about 0.70 in the example. The
        // floor at 0 keeps a sum of fractions above 1 from giving this part a negative weight.
        const extended fZonder = std::max<extended>(0, 1 - fO - fB - fCO - fCB);
        // Each group's TAN in this manure kind is multiplied by a percentage. For cows that is the
        // average weighted by house hours, in which just the part without grazing differs between
        // slurry and solid manure; heifers and calves take one fixed percentage per manure kind.
        for (int g = 1; g <= 3; ++g) {
            const extended t = ProductieTAN_MelkveeGroep(g, dm ? "DM" : "VM");
            extended e;
            if (g == 1)
                e = t *
                    (fZonder * (dm ? nh3.pcNH3_drijf_mk : nh3.pcNH3_vast_mk) + fO * emissieStalWeiden(in.WeidMk_O.Uur) +
                     fB * emissieStalWeiden(in.WeidMk_B.Uur) + fCO * emissieStalWeiden(in.CombiMk_O.Uur) +
                     fCB * emissieStalWeiden(in.CombiMk_B.Uur)) /
                    100;
            else
                e = t * (dm ? nh3.pcNH3_drijf_jv : nh3.pcNH3_vast_jv) / 100;
            // Housing type and stable measures change slurry ammonia alone, so aEmiBron makes no
            // difference to solid manure or to the other gases.
            if (dm)
                e *= extended{EmissieFactor_Stal(kGroep[g], aEmiBron)} * Emissiefactor_Maatregel_Stal(kGroep[g], aEmiBron);
            som += e;
        }
    } else {
        // The other gases follow the N excreted in the house, not the TAN. With 10000 kg N and 90
        // percent slurry, the combined gases are 9000 * 5.83 / 100 = 524.7 kg N from slurry and
        // 1000 * 31.71 / 100 = 317.1 kg N from solid manure.
        const extended k = PcOverigMelkvee(aEmGasN, aDV);
        for (int g = 1; g <= 3; ++g)
            som += extended{Excretie_MelkveeGroep(g, "N", 'S')} * Aandeel(aDV, pcDrijf[g]) * k / 100;
    }
    return static_cast<single>(som);
}

// --- other grazers ----------------------------------------------------------------------------

namespace {

// Picks the norm record by organic or conventional farm and by manure kind. Anything but slurry
// selects the solid manure record, so the total over both kinds has to be split before coming
// here.
const RecNormenOvgEmis& EmisRecord(const RecNormenOvGraas& n, bool bio, TdvSoort aDV) {
    if (bio) return aDV == dv_drijf ? n.BioDm_Emis : n.BioVm_Emis;
    return aDV == dv_drijf ? n.GbDm_Emis : n.GbVm_Emis;
}

}  // namespace

float TReken_BEA::EmissieN_Stal_OvGraas(TemGasN aEmGasN, TdvSoort aDV) const {
    // Unlike the dairy method, the combined other gases are built here from the mineral and
    // organic parts, because the norms list the separate gases per animal and no combined figure
    // is read.
    switch (aEmGasN) {
        case emgasN_tot:
            return static_cast<single>(extended{EmissieN_Stal_OvGraas(emgasN_nh3, aDV)} +
                                       EmissieN_Stal_OvGraas(emgasN_nov, aDV));
        case emgasNmin_tot:
            return static_cast<single>(extended{EmissieN_Stal_OvGraas(emgasN_nh3, aDV)} +
                                       EmissieN_Stal_OvGraas(emgasNmin_nov, aDV));
        case emgasNorg_tot: return EmissieN_Stal_OvGraas(emgasNorg_nov, aDV);
        case emgasN_nov:
            return static_cast<single>(extended{EmissieN_Stal_OvGraas(emgasNmin_nov, aDV)} +
                                       EmissieN_Stal_OvGraas(emgasNorg_nov, aDV));
        default: break;
    }
    if (aDV == dv_tot)
        return static_cast<single>(extended{EmissieN_Stal_OvGraas(aEmGasN, dv_drijf)} +
                                   EmissieN_Stal_OvGraas(aEmGasN, dv_vast));
    const TRekenInvoer& in = Invoer();
    // After the splits above just three single gases can be answered; this stops another value
    // from ending up in the organic branch of the loop.
    if (aEmGasN != emgasN_nh3 && aEmGasN != emgasNmin_nov && aEmGasN != emgasNorg_nov)
        throw EFout(std::string("Reken_BEA - EmissieN_Stal_Ovgraas: Onbekende combi mestsoort en type N-gas bij ") +
                    (in.BioBedrijf ? "biologisch: " : "gangbaar: ") + NaamVan(aDV) + "," + NaamVan(aEmGasN));
    extended som = 0;
    for (int c = 1; c <= 17; ++c) {
        const RecOvGraas& cat = in.OvGraas[c];
        const extended s = Aandeel(aDV, cat.PcDrijf);
        // A category kept wholly on slurry has a solid share of 0 and drops out of the solid sum,
        // and the reverse. The negated comparisons also skip a value that is not a number.
        if (!(cat.nDieren > 0) || !(s > 0)) continue;
        const RecNormenOvgEmis& r = EmisRecord(Normen().Normen_OvGraas()[c], in.BioBedrijf, aDV);
        extended e = 0;
        if (aEmGasN == emgasN_nh3) e = r.NH3_stal;
        else if (aEmGasN == emgasNmin_nov) e = extended{r.N2O_stal} + r.NOX_stal + r.N2min_stal;
        else e = r.N2org_stal;
        // The norm is per animal, so 50 animals with 40 percent slurry and a norm of 2 give 2 * 50
        // * 0.4 = 40 kg N. No NH3 to N conversion takes place here, unlike for intensive
        // livestock.
        som += e * cat.nDieren * s;
    }
    return static_cast<single>(som);
}

// --- intensive livestock ----------------------------------------------------------------------

float TReken_BEA::EmissieN_Stal_Intensief_Cat(TemGasN aEmGasN, TdvSoort aDV, int aCat) const {
    // Handles the total, ammonia and the combined other gases. A request for a separate mineral or
    // organic part ends at the final return and yields 0.
    if (aEmGasN == emgasN_tot)
        return static_cast<single>(extended{EmissieN_Stal_Intensief_Cat(emgasN_nh3, aDV, aCat)} +
                                   EmissieN_Stal_Intensief_Cat(emgasN_nov, aDV, aCat));
    if (aDV == dv_tot)
        return static_cast<single>(extended{EmissieN_Stal_Intensief_Cat(aEmGasN, dv_drijf, aCat)} +
                                   EmissieN_Stal_Intensief_Cat(aEmGasN, dv_vast, aCat));
    const RecIntensief& cat = Invoer().Intensief.Categorie[aCat];
    // Leaves before any norm is read, so an unused category needs neither a housing code nor a
    // valid standard housing.
    if (!(cat.nDieren > 0) || cat.StalCod.empty()) return 0;
    const RecNormenIntensief& norm = Normen().Normen_Intensief()[aCat];
    const std::int32_t std_ = norm.Stal_Stand;
    // The standard housing number indexes the housing table below, so a norm record without a
    // valid one is refused, whichever gas is asked.
    if (std_ < 1 || std_ > norm.nStallen)
        throw EFout("Reken_BEA - EmissieN_Stal_Intensief: Onbekende standaardstal voor categorie: " +
                    std::to_string(aCat));
    const extended s = Aandeel(aDV, cat.PcDrijf);
    if (aEmGasN == emgasN_nh3) {
        // The farm's housing code is translated into a row number of the norm table, and that
        // number is checked before it is used as an index.
        const std::int32_t nr = Normen().StalNrIntensief(aCat, cat.StalCod);
        ControleerIndex("Reken_BEA - EmissieN_Stal_Intensief", "stal", nr, 1, norm.nStallen);
        const extended eStd = norm.Stallen[std_].Stal_Emissie_NH3;
        // The ratio to the standard housing times the standard emission per occupied place. With a
        // non-zero standard the latter cancels out: 3 kg NH3 per place at 90 percent occupancy is
        // 3.33 kg per animal, and 100 animals on slurry give 333.3 * 14 / 17 = 274.5 kg N.
        return static_cast<single>(VeiligDelen(norm.Stallen[nr].Stal_Emissie_NH3, eStd) *
                                   VeiligDelen(eStd, extended{norm.Stal_Bezet} / 100) * cat.nDieren * s * kNH3_NBea);
    }
    if (aEmGasN == emgasN_nov)
        return static_cast<single>(extended{cat.nDieren} * s * norm.Excr_BrutoN *
                                   (aDV == dv_drijf ? norm.Excr_PcNOv_Dm : norm.Excr_PcNOv_Vm) / 100);
    return 0;
}

// Adds categories 1 to 7. Splitting totals is left to the category method, so the sum passes gas
// and manure kind on unchanged.
float TReken_BEA::EmissieN_Stal_Intensief(TemGasN aEmGasN, TdvSoort aDV) const {
    extended som = 0;
    for (int c = 1; c <= 7; ++c) som += EmissieN_Stal_Intensief_Cat(aEmGasN, aDV, c);
    return static_cast<single>(som);
}

// --- outside storage --------------------------------------------------------------------------

float TReken_BEA::EmissieN_Mopex_Melkvee(TemGasN aEmGasN, TdvSoort aDV) const {
    // Outside storage counts ammonia alone: the other gases return 0 further down, so the total
    // equals the ammonia figure.
    if (aEmGasN == emgasN_tot)
        return static_cast<single>(extended{EmissieN_Mopex_Melkvee(emgasN_nh3, aDV)} +
                                   EmissieN_Mopex_Melkvee(emgasN_nov, aDV));
    if (aDV == dv_tot)
        return static_cast<single>(extended{EmissieN_Mopex_Melkvee(aEmGasN, dv_drijf)} +
                                   EmissieN_Mopex_Melkvee(aEmGasN, dv_vast));
    if (aDV != dv_drijf && aDV != dv_vast)
        throw EFout("Reken_BEA - EmissieN_Mopex_Melkvee: Onbekende soort mest: " + NaamVan(aDV));
    if (aEmGasN != emgasN_nh3) return 0;
    // House excretion of N that goes into this manure kind. The split comes from the manure-flow
    // module, so the result is 0 while that module calculates nothing.
    const extended a = extended{MstVerdelingMestExcretieMelkveeDV(aDV)} * Excretie_N_Melkvee('S');
    if (!(a > 0)) return 0;
    const bool dm = aDV == dv_drijf;
    // The two factors multiply to a loss of 0.2 percent for slurry and 2 percent for solid manure.
    const extended b = dm ? 0.2L : 1.0L, k = dm ? 1 : 2;
    // Storage receives what housing has not already lost as gas. With 10000 kg N excreted and 1000
    // kg lost, slurry loses 9000 * 0.2 / 100 = 18 kg N and solid manure 180 kg N.
    return static_cast<single>((a - EmissieN_Stal_Melkvee(emgasN_tot, aDV, emi_mest)) * b * k / 100);
}

float TReken_BEA::EmissieN_Mopex_OvGraas(TemGasN aEmGasN, TdvSoort aDV) const {
    const TRekenInvoer& in = Invoer();
    // Without other grazers the answer is 0 before the gas or manure kind is looked at.
    if (!(in.nOvGraasTot() > 0)) return 0;
    if (aEmGasN == emgasN_tot)
        return static_cast<single>(extended{EmissieN_Mopex_OvGraas(emgasN_nh3, aDV)} +
                                   EmissieN_Mopex_OvGraas(emgasN_nov, aDV));
    if (aDV == dv_tot)
        return static_cast<single>(extended{EmissieN_Mopex_OvGraas(aEmGasN, dv_drijf)} +
                                   EmissieN_Mopex_OvGraas(aEmGasN, dv_vast));
    if (aEmGasN != emgasN_nh3) return 0;
    extended som = 0;
    for (int c = 1; c <= 17; ++c) {
        const RecOvGraas& cat = in.OvGraas[c];
        if (!(cat.nDieren > 0)) continue;
        // Uses a storage norm per animal directly, so the housing loss is not subtracted here as
        // it is for the dairy herd.
        som += Aandeel(aDV, cat.PcDrijf) * EmisRecord(Normen().Normen_OvGraas()[c], in.BioBedrijf, aDV).NH3_mopex *
               cat.nDieren;
    }
    return static_cast<single>(som);
}

float TReken_BEA::EmissieN_Mopex_Intensief_Cat(TemGasN aEmGasN, TdvSoort aDV, int aCat) const {
    const RecIntensief& cat = Invoer().Intensief.Categorie[aCat];
    if (aEmGasN != emgasN_nh3 || !(cat.nDieren > 0) || cat.StalCod.empty()) return 0;
    const RecNormenIntensief& norm = Normen().Normen_Intensief()[aCat];
    // The category's own housing loss comes off its own excretion.
    const extended basis = extended{norm.Excr_BrutoN} * cat.nDieren * Aandeel(aDV, cat.PcDrijf) -
                           EmissieN_Stal_Intensief_Cat(emgasN_tot, aDV, aCat);
    // The floor at 0 prevents a negative storage loss when the housing loss by norm exceeds the
    // excretion. The factors amount to 0.38 percent for slurry and 2 percent for solid manure:
    // 5000 kg N left gives 19 or 100 kg N.
    return static_cast<single>(std::max<extended>(0, basis) * (aDV == dv_drijf ? 0.19L : 1.0L) * 2 / 100);
}

float TReken_BEA::EmissieN_Mopex_Intensief(TemGasN aEmGasN, TdvSoort aDV) const {
    if (aEmGasN == emgasN_tot)
        return static_cast<single>(extended{EmissieN_Mopex_Intensief(emgasN_nh3, aDV)} +
                                   EmissieN_Mopex_Intensief(emgasN_nov, aDV));
    if (aDV == dv_tot)
        return static_cast<single>(extended{EmissieN_Mopex_Intensief(aEmGasN, dv_drijf)} +
                                   EmissieN_Mopex_Intensief(aEmGasN, dv_vast));
    // The category method would treat an unknown kind as solid manure, so it is refused here
    // first.
    if (aDV != dv_drijf && aDV != dv_vast)
        throw EFout("Reken_BEA - EmissieN_Mopex_Intensief: Onbekende soort mest: " + NaamVan(aDV));
    extended som = 0;
    for (int c = 1; c <= 7; ++c) som += EmissieN_Mopex_Intensief_Cat(aEmGasN, aDV, c);
    return static_cast<single>(som);
}

// --- processing -------------------------------------------------------------------------------

namespace {

// Shared splitter for processing emissions: total gas, then the other N gases, then the total over
// products, until one gas and one product reach basis. A request for both totals thus makes 12
// calls, four gases for each of three products. The text in soort serves the error messages alone.
template <typename F>
float MestBewerk(TemGasN gas, TomSoort om, const char* soort, F basis) {
    const auto self = [&](TemGasN g, TomSoort o) { return MestBewerk(g, o, soort, basis); };
    if (gas == emgasN_tot) return static_cast<single>(extended{self(emgasN_nh3, om)} + self(emgasN_nov, om));
    if (gas == emgasN_nov)
        return static_cast<single>(extended{self(emgasN_nox, om)} + self(emgasN_n2o, om) + self(emgasN_n2, om));
    if (om == om_totaal)
        return static_cast<single>(extended{self(gas, om_fracdun)} + self(gas, om_fracdik) + self(gas, om_digest));
    // The checks stand after the splits, so the totals have already been resolved and basis sees
    // just the three products and four gases listed here.
    if (om != om_fracdun && om != om_fracdik && om != om_digest)
        throw EFout(std::string("Reken_BEA - EmissieN_MestBewerk_") + soort + ": Onbekende soort mest: " + NaamVan(om));
    if (gas != emgasN_nh3 && gas != emgasN_nox && gas != emgasN_n2o && gas != emgasN_n2)
        throw EFout(std::string("Reken_BEA - EmissieN_MestBewerk_") + soort + ": Onbekende soort N-gas: " + NaamVan(gas));
    return basis(gas, om);
}

}  // namespace

float TReken_BEA::EmissieN_MestBewerk_Graasdier(TemGasN aEmGasN, TomSoort aOm) const {
    // The grazers' and the intensive variant differ in the flag handed to the manure-flow figures
    // and in the name used in errors.
    return MestBewerk(aEmGasN, aOm, "Graasdier",
                      [&](TemGasN g, TomSoort o) { return MstEmissieBewerking(o, true, g); });
}

float TReken_BEA::EmissieN_MestBewerk_Intensief(TemGasN aEmGasN, TomSoort aOm) const {
    return MestBewerk(aEmGasN, aOm, "Intensief",
                      [&](TemGasN g, TomSoort o) { return MstEmissieBewerking(o, false, g); });
}

// --- grazing and sums -------------------------------------------------------------------------

float TReken_BEA::EmissieN_Weiden_Melkvee() const {
    // Grazing loses a fixed percentage of the TAN dropped at pasture; 2000 kg TAN at 4 percent
    // would give 80 kg N. The other grazers below use the same percentage.
    return static_cast<single>(extended{TAN_ProductieWm_Melkvee()} * Normen().Normen_NH3().pcNH3_beweiding / 100);
}

float TReken_BEA::EmissieN_Weiden_OvGraas() const {
    return static_cast<single>(extended{TAN_ProductieWm_OvGraas()} * Normen().Normen_NH3().pcNH3_beweiding / 100);
}

float TReken_BEA::EmissieN_Stal(TdvSoort aDV) const {
    // These farm sums cover the dairy herd and the other grazers; intensive livestock is not
    // included. PcTAN_UitrijdenEigen relies on that when it sets the losses against the excretion
    // of the same two herds.
    return static_cast<single>(extended{EmissieN_Stal_Melkvee(emgasN_tot, aDV, emi_mest)} +
                               EmissieN_Stal_OvGraas(emgasN_tot, aDV));
}

float TReken_BEA::EmissieNmin_Stal(TdvSoort aDV) const {
    return static_cast<single>(extended{EmissieN_Stal_Melkvee(emgasNmin_tot, aDV, emi_mest)} +
                               EmissieN_Stal_OvGraas(emgasNmin_tot, aDV));
}

float TReken_BEA::EmissieNorg_Stal(TdvSoort aDV) const {
    return static_cast<single>(extended{EmissieN_Stal_Melkvee(emgasNorg_tot, aDV, emi_mest)} +
                               EmissieN_Stal_OvGraas(emgasNorg_tot, aDV));
}

float TReken_BEA::EmissieN_Mopex(TdvSoort aDV) const {
    return static_cast<single>(extended{EmissieN_Mopex_Melkvee(emgasN_tot, aDV)} +
                               EmissieN_Mopex_OvGraas(emgasN_tot, aDV));
}

// --- ammonia per category ---------------------------------------------------------------------

float TReken_BEA::AmmoniakEmissie(TemNH3 aEmNH3) const { return AmmoniakEmissie_Alloc(aEmNH3, false); }

float TReken_BEA::AmmoniakEmissie_Alloc(TemNH3 aEmNH3, bool alloc) const {
    // A fresh set of shares per question: the whole recursion below uses it, and nothing is
    // carried over to a later question, when the shares may have changed.
    TAllocFactoren f;
    return AmmoniakEmissie_Alloc(aEmNH3, alloc, f);
}

// Group categories add up their members, and single categories read one or more stored fields. The
// fields are 0 after the reset of a run, so the answer has meaning once SetAmmoniakEmissies has
// filled them.
float TReken_BEA::AmmoniakEmissie_Alloc(TemNH3 aEmNH3, bool alloc, TAllocFactoren& f) const {
    const auto deel = [&](TemNH3 c) { return extended{AmmoniakEmissie_Alloc(c, alloc, f)}; };
    const auto som = [&](std::initializer_list<TemNH3> cs) {
        extended s = 0;
        for (TemNH3 c : cs) s += deel(c);
        return static_cast<single>(s);
    };
    // The dairy herd's share of a land use, worked out once per question.
    const auto factor = [&](int i, float (TReken::*alloceer)()) -> extended {
        // Without allotment the share is 1 and the driver is not asked at all.
        if (!alloc) return 1;
        // The value is stored before the flag is set, so a share that fails to compute is not
        // marked as known.
        if (!f.Bekend[i]) f.Waarde[i] = (Reken().*alloceer)(), f.Bekend[i] = true;
        return extended{f.Waarde[i]};
    };
    // Kept as functions so that a share is requested when a category needs it. The numbers 0, 1
    // and 2 are the fixed places of grassland, maize land and arable land and must stay distinct.
    const auto fG = [&] { return factor(0, &TReken::AllocMelkveeGrasland); };
    const auto fM = [&] { return factor(1, &TReken::AllocMelkveeMaisland); };
    const auto fA = [&] { return factor(2, &TReken::AllocMelkveeAkkerland); };
    // The step from N to NH3 happens here, in the single categories; groups add figures already
    // converted. A stored 140 kg N with a share of 0.5 becomes 140 * 0.5 * 17 / 14 = 85 kg NH3.
    const auto blad = [](extended aandeel, extended n) { return static_cast<single>(aandeel * n * kN_NH3Bea); };
    const TBEAVelden& v = v_;
    switch (aEmNH3) {
        case emnh3_totaal: return som({emnh3_mest, emnh3_verl});
        case emnh3_mest:
            return som({emnh3_stalmlk, emnh3_stalovg, emnh3_stalint, emnh3_wmest, emnh3_omest, emnh3_kmest});
        case emnh3_omest: return som({emnh3_omgras, emnh3_ombouw});
        case emnh3_ombouw: return som({emnh3_ommais, emnh3_omakk});
        case emnh3_kmest: return som({emnh3_kmgras, emnh3_kmbouw});
        case emnh3_kmbouw: return som({emnh3_kmmais, emnh3_kmakk});
        case emnh3_verl: return som({emnh3_verlwg, emnh3_verlot, emnh3_verlsg});
        case emnh3_verlot: return som({emnh3_verlog, emnh3_verlom, emnh3_verloa});
        case emnh3_stalmlk:
            // Housing, outside storage and processing of the dairy herd belong to it entirely, so
            // the share is 1 even when allotting.
            return blad(1, extended{v.AmmoniakN_stalmlk} + v.AmmoniakN_mopexmlk + v.AmmoniakN_mestbewmlk);
        case emnh3_stalovg:
            // Other grazers, like the intensive livestock below, have no part in the dairy herd's
            // emission and count as 0 when allotting.
            return alloc ? 0 : blad(1, extended{v.AmmoniakN_stalovg} + v.AmmoniakN_mopexovg + v.AmmoniakN_mestbewovg);
        case emnh3_stalint:
            return alloc ? 0 : blad(1, extended{v.AmmoniakN_stalint} + v.AmmoniakN_mopexint + v.AmmoniakN_mestbewint);
        case emnh3_wmest: return blad(fG(), v.AmmoniakN_wmest);
        case emnh3_verlwg: return blad(fG(), v.AmmoniakN_verlwg);
        case emnh3_verlog: return blad(fG(), v.AmmoniakN_verlog);
        case emnh3_verlom: return blad(fM(), v.AmmoniakN_verlom);
        // This field already includes the catch crops, so their separate field must not be added.
        case emnh3_verloa: return blad(fA(), v.AmmoniakN_verloa);
        case emnh3_verlsg: return blad(fG(), v.AmmoniakN_verlsg);
        case emnh3_omgras: return blad(fG(), v.AmmoniakN_omgras);
        case emnh3_ommais: return blad(fM(), v.AmmoniakN_ommais);
        case emnh3_omakk: return blad(fA(), v.AmmoniakN_omakk);
        case emnh3_kmgras: return blad(fG(), v.AmmoniakN_kmgras);
        case emnh3_kmmais: return blad(fM(), v.AmmoniakN_kmmais);
        case emnh3_kmakk: return blad(fA(), v.AmmoniakN_kmakk);
    }
    // The switch has no default, so a value without a case arrives here and is reported instead of
    // counting as 0.
    throw EFout("Reken_BEA - AmmoniakEmissie: Onbekende soort emissie: " + NaamVan(aEmNH3));
}

// --- TAN share of the own manure when applied -------------------------------------------------

float TReken_BEA::PcTAN_UitrijdenEigen(TdvSoort aDV) const {
    const bool dm = aDV == dv_drijf;
    const extended t = dm ? extended{TAN_ProductieDm_Melkvee()} + TAN_ProductieDm_OvGraas()
                          : extended{TAN_ProductieVm_Melkvee()} + TAN_ProductieVm_OvGraas();
    // N excreted in the house by both grazing herds in this manure kind; pasture manure stays out
    // because it is never spread.
    const extended n = extended{MstVerdelingMestExcretieMelkveeDV(aDV)} * Excretie_N_Melkvee('S') +
                       extended{MstVerdelingMestExcretieOvGraasDV(aDV)} * Excretie_N_OvGraas('S');
    // Mineral losses reduce both the TAN and the total N. Storage loss is added whole, as it
    // consists of ammonia.
    const extended m = extended{EmissieNmin_Stal(aDV)} + EmissieN_Mopex(aDV);
    const extended o = EmissieNorg_Stal(aDV);
    // Organic losses lower the total N but not the TAN. With 6000 kg TAN, 10000 kg N, 1000 kg
    // mineral and 200 kg organic loss, the share is 100 * 5000 / 8800 = 56.8 percent. The floor at
    // 0 covers losses larger than the TAN.
    return static_cast<single>(std::max<extended>(0, 100 * VeiligDelen(t - m, n - (m + o))));
}

float TReken_BEA::PcTAN_UitrijdenEigenDm() const { return PcTAN_UitrijdenEigen(dv_drijf); }
float TReken_BEA::PcTAN_UitrijdenEigenVm() const { return PcTAN_UitrijdenEigen(dv_vast); }

}  // namespace tolvane
