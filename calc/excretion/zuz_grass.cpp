// Fresh grass the dairy herd eats, per grazing and summer-stall feeding system: the farm does not
// weigh it, so it follows from the days and hours of each system; and the energy content of the
// grass each kind of animal eats.

#include <algorithm>

#include "calc/excretion/zuz_internal.h"
#include "model/error.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// The eight parts of a cow's yearly grass intake: grazing restricted (B) and unrestricted (O),
// summer-stall feeding, and the grazing and barn-fed parts of the combined systems.
enum Term : unsigned { GB = 1, GO = 2, ZB = 4, ZO = 8, CB = 16, CO = 32, CZB = 64, CZO = 128 };
constexpr unsigned kAlleTermen = GB | GO | ZB | ZO | CB | CO | CZB | CZO;

// The parts each system of the cows counts, in the order of Tsysteem up to sys_combimk_zo.
constexpr unsigned kTermenPerSysteem[] = {
    kAlleTermen,         // sys_totaal
    GB | GO | CO | CB,   // sys_weid
    ZB | ZO | CZB | CZO, // sys_zstv
    GO | CO | CB,        // sys_weido
    GB,                  // sys_weidb
    ZO | CZO,            // sys_zstvo
    ZB | CZB,            // sys_zstvb
    GB,                  // sys_weidmk_b
    GO,                  // sys_weidmk_o
    ZB,                  // sys_zstvmk_b
    ZO,                  // sys_zstvmk_o
    CB | CZB,            // sys_combimk_b
    CO | CZO,            // sys_combimk_o
    CB,                  // sys_combimk_wb
    CO,                  // sys_combimk_wo
    CZB,                 // sys_combimk_zb
    CZO,                 // sys_combimk_zo
};
constexpr int kSystemenKoe = sizeof kTermenPerSysteem / sizeof kTermenPerSysteem[0];

// The cows' systems with their own grass, for the intake-weighted energy content.
constexpr Tsysteem kSystemenMk[] = {sys_weidmk_b, sys_weidmk_o, sys_zstvmk_b, sys_zstvmk_o, sys_combimk_b,
                                    sys_combimk_o};

// kg DS per day a cow fed fresh grass in the barn eats: restricted and unrestricted.
constexpr extended kZstvB = 6.3075L, kZstvO = 13.485L;

// Hours per day limited to lo..hi; hours that are not a number count as hi.
extended Begrensd(single uren, extended lo, extended hi) {
    if (uren < lo) return lo;
    if (uren <= hi) return uren;
    return hi;
}

extended DagenLac() { return DagenLactatie(); }
extended DagenDrg() { return DagenDroogstand(); }

// The yearly grass intake of one cow in a system, before the lactation share.
single OpnameKoe(const TReken_ZUZ& zuz, const TRekenInvoer& in, Tsysteem sys) {
    if (static_cast<int>(sys) >= kSystemenKoe)
        throw EFout("Reken_ZUZ - OpnameDsGras_Mk: Onbekend systeem: " + NaamVan(sys));
    const extended c = zuz.MaxGrasopnameDag();
    // Cows milked by a robot spend less time at grass.
    extended a85 = 1, a75 = 1;
    if (const extended ams = in.pcAMS(); ams > 0) {
        a85 = (1 - ams / 100) + ams * 0.85L / 100;
        a75 = (1 - ams / 100) + ams * 0.75L / 100;
    }
    const auto dag = [c](extended uren) { return std::min((uren - 2) * 0.75L + 2, c); };
    // A cow that gives more than 9500 kg of fat- and protein-corrected milk eats more grass.
    const extended w = zuz.FactorMetabGewicht();
    const extended k = w * (1 - (w * 9500 - extended{in.KgMelkPerKoe()} * MeetmelkFactor(in.PcVet(), in.PcEiwit())) *
                                    0.00004L);
    const auto term = [](extended kg) { return static_cast<single>(kg); };
    const single termen[] = {
        term(term(dag(Begrensd(in.WeidMk_B.Uur, 2, 10)) * in.WeidMk_B.Dgn) * k * a75),
        term(term(dag(Begrensd(in.WeidMk_O.Uur, 10, 20)) * in.WeidMk_O.Dgn) * k * a85),
        term(term(in.ZstvMk_B.Dgn * kZstvB) * k),
        term(term(in.ZstvMk_O.Dgn * kZstvO) * k),
        term(term(dag(Begrensd(in.CombiMk_B.Uur, 2, 10)) * in.CombiMk_B.Dgn) * k * a85),
        term(term(dag(Begrensd(in.CombiMk_O.Uur, 2, 10)) * in.CombiMk_O.Dgn) * k * a85),
        term(term(in.CombiMk_B.Dgn * kZstvB * (20 - extended{in.CombiMk_B.Uur}) / 20) * k),
        term(term(in.CombiMk_O.Dgn * kZstvO * (20 - extended{in.CombiMk_O.Uur}) / 20) * k),
    };
    extended g = 0;
    for (int i = 0; i < 8; ++i)
        if (kTermenPerSysteem[sys] & (1u << i)) g += termen[i];
    return static_cast<single>(static_cast<single>(g) * extended{FactorGrasopname()});
}

// Hours factor of young stock on a young-stock farm: all day at grass they take the whole
// grazing day's requirement from it, half of it at 12 hours, 15 % at 6 hours, none at 0.
extended UrenFactorOpfok(single uren, extended negatief) {
    const extended h = uren;
    if (h >= 12) return (100 - (24 - h) * 50 / 12) / 100;
    if (h >= 6) return (50 - (12 - h) * 35 / 6) / 100;
    if (h >= 0) return (15 - (6 - h) * 2.5L) / 100;
    return negatief;
}

// Heifers or calves: their grass in the restricted and the unrestricted system.
struct Jongvee {
    const char* Melding;
    Tsysteem SysB, SysO;
    single B, O, Aantal;

    single Opname(Tsysteem aSys) const {
        if (aSys == sys_zstv || aSys == sys_zstvo || aSys == sys_zstvb) return 0;
        if (aSys == sys_totaal || aSys == sys_weid) return static_cast<single>((extended{B} + O) * Aantal);
        if (aSys == sys_weido || aSys == SysO) return static_cast<single>(extended{O} * Aantal);
        if (aSys == sys_weidb || aSys == SysB) return static_cast<single>(extended{B} * Aantal);
        throw EFout(std::string(Melding) + NaamVan(aSys));
    }
};

// A grazing day's requirement over the VEM of the grass, times the hours factor.
single GrasPerJaar(extended vemDag, const RecSysteem& sys, extended vemGras, extended factor) {
    return static_cast<single>(VeiligDelen(vemDag * sys.Dgn, vemGras) * factor);
}

// VEM of the grass when the farm has only nature or only production grassland.
bool EnkelEenSoortGras(const TRekenInvoer& in, single& vem) {
    if (in.OppNatuur() > 0 && RondAf(in.OppGraspr(), 2) == 0) {
        vem = Vg_Vem("VGN");
        return true;
    }
    if (in.OppGraspr() > 0 && RondAf(in.OppNatuur(), 2) == 0) {
        vem = Vg_Vem("VGP");
        return true;
    }
    return false;
}

}  // namespace

float TReken_ZUZ::MaxGrasopnameDag() const {
    const TRekenInvoer& in = Invoer();
    const RecParam_OpnVg& p = in.Param_OpnVg;
    if (!(in.jnRekenIntern && p.jnOpg && p.PcHuis < 100)) return 99;
    // Lactating cows per hectare of grassland at home.
    const extended n = DagenLac() * in.nKoe / (DagenLac() + DagenDrg());
    const extended dichtheid = VeiligDelen(n, extended{in.OppGras()} * p.PcHuis / 100);
    const single d = static_cast<single>(std::max(std::min(dichtheid, 13.0L), 1.5L));
    const single d2 = static_cast<single>(extended{d} * d);
    const single d3 = static_cast<single>(extended{d} * d * d);
    return static_cast<single>(-0.0209L * d3 + 0.5673L * d2 - 5.6473L * d + 23.159L);
}

float TReken_ZUZ::Formule_OpnameDsGras_Mlk(Tsysteem aSys) const {
    return Onthoud(GrasPlek(0, aSys), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        if (in.TypeZUZ != "MK") return 0;
        // The plan's own grass intake holds for every system.
        single g = 0;
        if (in.Param_Gras.jnOpg) g = in.Param_Gras.OpnMk;
        else if (in.jnWeideSeizMk()) g = OpnameKoe(*this, in, aSys);
        return static_cast<single>(DagenLac() * (extended{g} * in.nKoe) / (DagenLac() + DagenDrg()));
    }, &TZUZGeheugen::GenInhoud);
}

float TReken_ZUZ::Formule_OpnameDsGras_Drg(Tsysteem aSys) const {
    return Onthoud(GrasPlek(1, aSys), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        if (in.TypeZUZ != "MK") return 0;
        const extended o = in.Param_Gras.jnOpg ? in.Param_Gras.OpnMk : 0;
        return static_cast<single>(DagenDrg() * (o * in.nKoe) / (DagenLac() + DagenDrg()));
    }, &TZUZGeheugen::GenInhoud);
}

float TReken_ZUZ::FactorUrenPink(float uren) const {
    if (Invoer().TypeZUZ != "JV") return 1;
    return static_cast<single>(std::clamp(UrenFactorOpfok(uren, 1), 0.0L, 1.0L));
}

float TReken_ZUZ::FactorUrenKalf(float uren) const {
    if (Invoer().TypeZUZ != "JV") return 0.9f;
    return static_cast<single>(std::clamp(UrenFactorOpfok(uren, 0.9L), 0.0L, 0.9L));
}

float TReken_ZUZ::Formule_OpnameDsGras_Pi(Tsysteem aSys) const {
    return Onthoud(GrasPlek(2, aSys), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        if (!(in.WeidPi_Dgn() > 0)) return 0;
        const extended v = static_cast<single>((extended{VemBehoeftePinkBasisDag()} + VemBehoeftePinkDrachtDag() +
                                                VemBehoeftePinkWeideDag()) *
                                               VemBehoefte_Pc(in.Param_VemBeh, 3) / 100);
        const Jongvee pink{"Reken_ZUZ - OpnameDsGras_Pi: Onbekend systeem: ", sys_weidpi_b, sys_weidpi_o,
                           GrasPerJaar(v, in.WeidPi_B, in.Vg_Vem_Pi(sys_weidpi_b), FactorUrenPink(in.WeidPi_B.Uur)),
                           GrasPerJaar(v, in.WeidPi_O, in.Vg_Vem_Pi(sys_weidpi_o), FactorUrenPink(in.WeidPi_O.Uur)),
                           in.nPink};
        return pink.Opname(aSys);
    }, &TZUZGeheugen::GenInhoud);
}

float TReken_ZUZ::Formule_OpnameDsGras_Ka(Tsysteem aSys) const {
    return Onthoud(GrasPlek(3, aSys), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        if (!(in.WeidKa_Dgn() > 0)) return 0;
        // On a dairy farm the calves' base requirement counts for 1243400 of its 1333000 VEM.
        const extended basis = in.TypeZUZ == "MK" ? extended{VemBehoefteKalfBasisDag()} * 1243400 / 1333000
                                                  : extended{VemBehoefteKalfBasisDag()};
        const extended v =
            static_cast<single>((basis + VemBehoefteKalfWeideDag()) * VemBehoefte_Pc(in.Param_VemBeh, 4) / 100);
        const Jongvee kalf{"Reken_ZUZ - OpnameDsGras_Ka: Onbekend systeem: ", sys_weidka_b, sys_weidka_o,
                           GrasPerJaar(v, in.WeidKa_B, in.Vg_Vem_Ka(sys_weidka_b), FactorUrenKalf(in.WeidKa_B.Uur)),
                           GrasPerJaar(v, in.WeidKa_O, in.Vg_Vem_Ka(sys_weidka_o), FactorUrenKalf(in.WeidKa_O.Uur)),
                           in.nKalf};
        return kalf.Opname(aSys);
    }, &TZUZGeheugen::GenInhoud);
}

float TReken_ZUZ::Formule_OpnameDsGrasZUZ(Tsysteem aSys) const {
    return static_cast<single>(extended{Formule_OpnameDsGras_Mlk(aSys)} + Formule_OpnameDsGras_Drg(aSys) +
                               Formule_OpnameDsGras_Pi(aSys) + Formule_OpnameDsGras_Ka(aSys));
}

float TReken_ZUZ::VemVersgras_Mk() const {
    const TRekenInvoer& in = Invoer();
    // For cows the plan's grass content holds even without a grazing season.
    if (in.Param_Gras.jnOpg) return in.Param_Gras.GehVEM;
    if (!in.jnWeideSeizMk()) return 0;
    if (single vem; EnkelEenSoortGras(in, vem)) return vem;
    extended som = 0;
    for (Tsysteem sys : kSystemenMk) som += extended{Formule_OpnameDsGras_Mlk(sys)} * in.Vg_Vem_Mlk(sys);
    return static_cast<single>(VeiligDelen(som, Formule_OpnameDsGras_Mlk(sys_totaal)));
}

float TReken_ZUZ::VemVersgras_Drg() const {
    const RecParam_Gras& gras = Invoer().Param_Gras;
    return gras.jnOpg ? gras.GehVEM : 0;
}

float TReken_ZUZ::VemVersgras_Pi() const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnWeideSeizPi()) return 0;
    if (in.Param_Gras.jnOpg) return in.Param_Gras.GehVEM;
    if (single vem; EnkelEenSoortGras(in, vem)) return vem;
    const extended som = extended{Formule_OpnameDsGras_Pi(sys_weidpi_b)} * in.Vg_Vem_Pi(sys_weidpi_b) +
                         extended{Formule_OpnameDsGras_Pi(sys_weidpi_o)} * in.Vg_Vem_Pi(sys_weidpi_o);
    return static_cast<single>(VeiligDelen(som, Formule_OpnameDsGras_Pi(sys_totaal)));
}

float TReken_ZUZ::VemVersgras_Ka() const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnWeideSeizKa()) return 0;
    if (in.Param_Gras.jnOpg) return in.Param_Gras.GehVEM;
    if (single vem; EnkelEenSoortGras(in, vem)) return vem;
    const extended som = extended{Formule_OpnameDsGras_Ka(sys_weidka_b)} * in.Vg_Vem_Ka(sys_weidka_b) +
                         extended{Formule_OpnameDsGras_Ka(sys_weidka_o)} * in.Vg_Vem_Ka(sys_weidka_o);
    return static_cast<single>(VeiligDelen(som, Formule_OpnameDsGras_Ka(sys_totaal)));
}

extended TReken_ZUZ::VemVersgrasMelkvee() const {
    return extended{VemVersgras_Mk()} * Formule_OpnameDsGras_Mlk(sys_totaal) +
           extended{VemVersgras_Drg()} * Formule_OpnameDsGras_Drg(sys_totaal) +
           extended{VemVersgras_Pi()} * Formule_OpnameDsGras_Pi(sys_totaal) +
           extended{VemVersgras_Ka()} * Formule_OpnameDsGras_Ka(sys_totaal);
}

}  // namespace tolvane
