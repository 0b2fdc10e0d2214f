// The score figures beside the reference group: surpluses and nitrogen losses, yields of each
// land use, excretion and its advantage, utilisation, ammonia, greenhouse gases, groundwater
// and soil organic matter.

#include <optional>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/nitrogen/ben.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver_internal.h"
#include "calc/excretion/zuz.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Turns a figure per hectare into one per ton of milk: the area brings it back to the farm total,
// which the milk then divides. 150 per ha on 50 ha with 1000 tons of milk gives 7500 / 1000 = 7.5.
extended PerTonMelk(extended perHa, const TRekenInvoer& in) {
    return VeiligDelen(perHa * in.OppBedrijf(), in.TonMelkTotaal());
}

// Rows 6..8 of a yield: VEM, crude protein and P per kg dry matter from rows 2..5.
float Gehalte(int rij, extended ds, extended kvem, extended n, extended p2o5) {
    // The row picks its numerator, while dry matter is the divisor in all three cases. With 10000
    // dry matter, 9500 in row 3 gives 950 and 250 nitrogen gives 0.025 * 1000 * 6.25 = 156.25,
    // where 6.25 is the usual step from nitrogen to crude protein. Row 5 holds phosphate, so row 8
    // divides by kP2O5_P to get back to phosphorus.
    switch (rij) {
        case 6: return static_cast<float>(VeiligDelen(kvem, ds) * 1000);
        case 7: return static_cast<float>(VeiligDelen(n, ds) * 1000 * 6.25L);
        case 8: return static_cast<float>(VeiligDelen(p2o5, ds) * 1000 / kP2O5_P);
        default: return 0;
    }
}

// A yield row from rows 1..5 as a function of the row.
template <class Rij>
float Opbrengst(int aIndex, Rij rij) {
    // Rows 1..5 go straight to rij, which may therefore use the row minus one as an array index
    // without a check of its own.
    if (aIndex >= 1 && aIndex <= 5) return static_cast<float>(rij(aIndex));
    if (aIndex < 6 || aIndex > 8) return 0;
    // C++ leaves the order of these four calls open, so rij must give the same answer whichever
    // row is asked first.
    return Gehalte(aIndex, rij(2), rij(3), rij(4), rij(5));
}

}  // namespace

// 'R' selects the reference group and 'B' the farm; another letter gives 0, as does a row outside
// 1..4. Rows 1 and 2 are the farm balance, rows 3 and 4 the soil balance.
float TReken::GetScoreOverHa(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"verl_bedbal1_ha", "verl_bedbal2_ha", "verl_bodbal1_ha", "verl_bodbal2_ha"};
    if (aIndex < 1 || aIndex > 4) return 0;
    if (aBedrijf == 'R') return RefR(kVelden[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    // Odd rows are nitrogen and even rows phosphate, in step with the 1 and 2 in the field names.
    const char* min = aIndex % 2 == 1 ? "N" : "P2O5";
    return aIndex <= 2 ? BalansMinBalansOver(min) : BalansMinBalansBodemOver(min);
}

// The reference has fields of its own per quantity of milk, but the farm's rows are derived from
// the hectare rows, so a change in GetScoreOverHa for 'B' carries through to here.
float TReken::GetScoreOverMelk(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"verl_bedbal1_mlk", "verl_bedbal2_mlk", "verl_bodbal1_mlk",
                                          "verl_bodbal2_mlk"};
    if (aIndex < 1 || aIndex > 4) return 0;
    if (aBedrijf == 'R') return RefR(kVelden[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    return static_cast<float>(PerTonMelk(GetScoreOverHa('B', aIndex), Ctx().Invoer));
}

namespace {

// The position is the row less one, for rows 1..8. Row 9 has no field and is added up from the
// first three, so moving a name here also changes that sum.
const char* const kVerlHa[] = {"verl_nh3stal_ha", "verl_nh3weid_ha", "verl_nh3bem_ha",  "verl_nh3veld_ha",
                               "verl_n2ostal_ha", "verl_n2obod_ha",  "verl_novstal_ha", "verl_novcons_ha"};
// Keeps the same order as kVerlHa, because both getters use one row numbering.
const char* const kVerlMelk[] = {"verl_nh3stal_mlk", "verl_nh3weid_mlk", "verl_nh3bem_mlk",  "verl_nh3veld_mlk",
                                 "verl_n2ostal_mlk", "verl_n2obod_mlk",  "verl_novstal_mlk", "verl_novcons_mlk"};

}  // namespace

float TReken::GetScoreVerlHa(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 9) return 0;
    if (aBedrijf == 'R') {
        // Row 9 is the ammonia of housing, grazing and fertilisation together.
        if (aIndex == 9) return static_cast<float>(extended{RefR(kVerlHa[0])} + RefR(kVerlHa[1]) + RefR(kVerlHa[2]));
        return RefR(kVerlHa[aIndex - 1]);
    }
    if (aBedrijf != 'B') return 0;
    // Returning extended makes the sums in rows 3 and 4 run in that type; the result is narrowed
    // to float once, at the end.
    const auto v = [this](Temverl k) { return extended{BalansMinBalansVerl(k)}; };
    switch (aIndex) {
        case 1: return static_cast<float>(v(emverl_nh3stalmop));
        case 2: return static_cast<float>(v(emverl_nh3wmest));
        // Two loss codes share this row: emverl_nh3omest and emverl_nh3kmest are shown as one
        // figure, to stand beside one reference field.
        case 3: return static_cast<float>(v(emverl_nh3omest) + v(emverl_nh3kmest));
        case 4: return static_cast<float>(v(emverl_nh3weiden) + v(emverl_nh3oogsten) + v(emverl_nh3scheuren));
        case 5: return static_cast<float>(v(emverl_n2ostop));
        case 6: return static_cast<float>(v(emverl_n2obodem));
        case 7: return static_cast<float>(v(emverl_ovestop));
        case 8: return static_cast<float>(v(emverl_ovecons));
        // Row 9 is the one left after the range check. The farm reads it from a single loss code,
        // where the reference has to add up its rows 1..3.
        default: return static_cast<float>(v(emverl_nh3mest));
    }
}

float TReken::GetScoreVerlMelk(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 9) return 0;
    if (aBedrijf == 'R') {
        // The same three-row sum as for the hectare figures, needed because kVerlMelk has no ninth
        // entry to index.
        if (aIndex == 9)
            return static_cast<float>(extended{RefR(kVerlMelk[0])} + RefR(kVerlMelk[1]) + RefR(kVerlMelk[2]));
        return RefR(kVerlMelk[aIndex - 1]);
    }
    if (aBedrijf != 'B') return 0;
    // All nine farm rows are the hectare rows times area over milk, row 9 included, so the choice
    // of loss codes lives in GetScoreVerlHa alone.
    return static_cast<float>(PerTonMelk(GetScoreVerlHa('B', aIndex), Ctx().Invoer));
}

namespace {

// The lands of the yields: nature land, productive grassland, grassland, maize land, arable land.
enum TOpbLand { opb_natuur, opb_graspr, opb_gras, opb_mais, opb_akker };

}  // namespace

// The reference's yield rows 1..5 of a land, from its fields.
float TReken::RefOpbrengst(int aLand, int aRij, const char* const (&aVelden)[5]) {
    // The slot is found by land and row only, not by field name. A land must therefore be passed
    // the same table on each call, and aRij must lie in 1..5 because it is used less one.
    return Bewaar(geheugen_->bewaard_.RefOpbrengst[aLand][aRij - 1], [&] { return RefR(aVelden[aRij - 1]); });
}

// Yield of a land use per hectare, without follow crops: rows 1..5 of the farm.
extended TReken::TeeltRij(int aLand, int aRij) {
    // Kept by land and row, since rows 6..8 of a yield ask for rows 2..5 again. Both indexes must
    // be in range: aLand is a TOpbLand value and aRij runs from 1 to 5.
    return Bewaar(geheugen_->bewaard_.Teelt[aLand][aRij - 1], [&] {
        // Follows the order of TOpbLand, which indexes it directly; a land added to the enum needs
        // its code at the same place here.
        static const char* const kCodes[] = {"GRN", "GRP", "GR", "SM", "OV"};
        // Row 1 is the gross quantity and rows 2..5 are net. Row 5 is asked for as "P" and brought
        // to phosphate by its factor, which Gehalte later divides out again for the phosphorus
        // content.
        static const struct {
            const char* hnpv;
            const char* basis;
            extended factor;
        } kRijen[] = {{"H", "BRUTO", 1}, {"H", "NETTO", 1}, {"V", "NETTO", 1}, {"N", "NETTO", 1}, {"P", "NETTO", kP2O5_P}};
        const TRekenInvoer& in = Ctx().Invoer;
        extended opp = 0;
        switch (aLand) {
            case opb_natuur: opp = in.OppNatuur(); break;
            // Productive grassland is what remains of the grassland after the nature land,
            // matching code "GRP" beside "GRN" and "GR".
            case opb_graspr: opp = extended{in.OppGras()} - in.OppNatuur(); break;
            case opb_gras: opp = in.OppGras(); break;
            case opb_mais: opp = in.OppMais(); break;
            default: opp = in.OppAkker(); break;
        }
        const auto& r = kRijen[aRij - 1];
        // The production is a quantity for the whole land, so the area of that same land must be
        // the divisor: 480000 on 40 ha gives 12000 per ha.
        return VeiligDelen(BEP().TeeltGrond(r.hnpv, kCodes[aLand], r.basis, false) * r.factor, opp);
    });
}

// The yields of grassland, maize and arable land by one rule: reference fields 1..5, farm
// production of the land code over its area.
#define TOLVANE_OPBRENGST(naam, land, v1, v2, v3, v4, v5)                                           \
    float TReken::naam(char aBedrijf, int aIndex) {                                                  \
        static const char* const kVelden[] = {v1, v2, v3, v4, v5};                                  \
        if (aBedrijf == 'R') return Opbrengst(aIndex, [&](int i) { return RefOpbrengst(land, i, kVelden); }); \
        if (aBedrijf != 'B') return 0;                                                                        \
        return Opbrengst(aIndex, [&](int i) { return TeeltRij(land, i); });                                   \
    }

TOLVANE_OPBRENGST(GetScoreOpbGraspr, opb_graspr, "opb_graspr_bruto", "opb_graspr_ds", "opb_graspr_kvem2",
                  "opb_graspr_n", "opb_graspr_p2o5")
TOLVANE_OPBRENGST(GetScoreOpbGras, opb_gras, "opb_gras_bruto", "opb_gras_ds", "opb_gras_kvem2", "opb_gras_n",
                  "opb_gras_p2o5")
TOLVANE_OPBRENGST(GetScoreOpbMais, opb_mais, "opb_mais_bruto", "opb_mais_ds", "opb_mais_kvem2", "opb_mais_n",
                  "opb_mais_p2o5")
#undef TOLVANE_OPBRENGST

float TReken::GetScoreOpbNatuur(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"opb_natuur_bruto", "opb_natuur_ds", "opb_natuur_kvem2", "opb_natuur_n",
                                          "opb_natuur_p2o5"};
    // The reference is answered before the farm's area is looked at, so its nature land yield also
    // shows for a farm without nature land.
    if (aBedrijf == 'R') return Opbrengst(aIndex, [&](int i) { return RefOpbrengst(opb_natuur, i, kVelden); });
    if (aBedrijf != 'B') return 0;
    // Written as not greater than zero, so that an area that is not a number ends here as well; a
    // farm without nature land gets 0 in all rows without its production being asked for.
    if (!(Ctx().Invoer.OppNatuur() > 0)) return 0;
    return Opbrengst(aIndex, [&](int i) { return TeeltRij(opb_natuur, i); });
}

float TReken::GetScoreOpbAkker(char aBedrijf, int aIndex) {
    // Only N and phosphate: the arable crops differ too much for one yield.
    if (aIndex != 4 && aIndex != 5) return 0;
    // Read directly by name, without the slots of RefOpbrengst, because there is no table of five
    // fields for arable land.
    if (aBedrijf == 'R') return RefR(aIndex == 4 ? "opb_akker_n" : "opb_akker_p2o5");
    if (aBedrijf != 'B') return 0;
    // Rows 4 and 5 mean the same as in TeeltRij, so the row can be passed on unchanged; row 5
    // comes back as phosphate.
    return static_cast<float>(TeeltRij(opb_akker, aIndex));
}

// Follow crops have no reference figures, so 'R' gives 0 here like an unknown letter.
float TReken::GetScoreOpbVoorNa(char aBedrijf, int aIndex) {
    if (aBedrijf != 'B') return 0;
    const TReken_BEP& bep = BEP();
    const extended opp = Ctx().Invoer.OppVoorNa();
    // The same row layout as in TeeltRij. The two tables must agree, since Opbrengst and Gehalte
    // read rows 2..5 by position for both.
    static const struct {
        const char* hnpv;
        const char* basis;
        extended factor;
    } kRijen[] = {{"H", "BRUTO", 1}, {"H", "NETTO", 1}, {"V", "NETTO", 1}, {"N", "NETTO", 1}, {"P", "NETTO", kP2O5_P}};
    return Opbrengst(aIndex, [&](int i) {
        const auto& r = kRijen[i - 1];
        // Covers the six pairs in which grass, maize or arable land is followed by a crop of
        // another kind. Nothing is kept between calls, so a content row, which needs four yield
        // rows, makes 24 harvest calls.
        const extended som = extended{bep.VolgGras_OogstMais(r.hnpv, r.basis)} + bep.VolgGras_OogstAkker(r.hnpv, r.basis) +
                             bep.VolgMais_OogstGras(r.hnpv, r.basis) + bep.VolgMais_OogstAkker(r.hnpv, r.basis) +
                             bep.VolgAkker_OogstGras(r.hnpv, r.basis) + bep.VolgAkker_OogstMais(r.hnpv, r.basis);
        return VeiligDelen(som * r.factor, opp);
    });
}

// The mean of two yields weighted by area: 40 ha grass at 12000 and 10 ha maize at 16000 give
// 640000 / 50 = 12800. The farm's own areas are the weights for the reference too, so both columns
// describe the same mix of land.
float TReken::GetScoreOpbGrMa(char aBedrijf, int aIndex) {
    const TRekenInvoer& in = Ctx().Invoer;
    const extended gras = in.OppGras(), mais = in.OppMais();
    return static_cast<float>(
        VeiligDelen(gras * GetScoreOpbGras(aBedrijf, aIndex) + mais * GetScoreOpbMais(aBedrijf, aIndex), gras + mais));
}

float TReken::GetScoreExcretie(char aBedrijf, int aIndex) {
    if (aIndex != 1 && aIndex != 2) return 0;
    if (aBedrijf == 'R') return RefR(aIndex == 1 ? "excretie_mk_n" : "excretie_mk_p2o5");
    if (aBedrijf != 'B') return 0;
    // The excretion of the whole farm is spread over the number of cows, nKoe, and not over the
    // milk as in GetScoreZuz.
    return static_cast<float>(
        VeiligDelen(ZUZ().Excretie_Bedrijf_Zuz(aIndex == 1 ? min_N : min_P2O5), Ctx().Invoer.nKoe));
}

std::string TReken::VoordeelTekst(float aPc) {
    // The sign is chosen after rounding, so 4.7 becomes +5% while 0.3 becomes 0% without a plus.
    const std::int64_t heel = Round(aPc);
    return (heel > 0 ? "+" : "") + IntNaarTekst(heel) + "%";
}

std::string TReken::GetScoreZuz(char aBedrijf, int aIndex) {
    // An unknown letter gives an empty text, whereas a row out of range gives "0"; callers can
    // tell the two apart.
    if (aBedrijf != 'R' && aBedrijf != 'B') return {};
    if (aIndex < 1 || aIndex > 6) return "0";
    // The six rows are three pairs, nitrogen first and phosphate second: the advantage, the
    // excretion per ton of milk, and the milk per unit of excretion.
    const bool n = aIndex % 2 == 1;
    if (aBedrijf == 'R') {
        const char* excretie = n ? "excretie1_mlk" : "excretie2_mlk";
        if (aIndex <= 2) return VoordeelTekst(RefR(n ? "voordeel_zuz1" : "voordeel_zuz2"));
        if (aIndex <= 4) return FormatFloat("0.0", RefR(excretie));
        // The reference has no field for milk per unit of excretion, so it is the inverse of the
        // field per ton: 20 per 1000 kg of milk gives 1000 / 20 = 50.
        return FormatFloat("0", VeiligDelen(1000, RefR(excretie)));
    }
    const TRekenInvoer& in = Ctx().Invoer;
    const Tmineraal min = n ? min_N : min_P2O5;
    if (aIndex <= 2) {
        std::string s = ZUZ().Excretie_Bedrijf_Voordeel_Perc(min) + "%";
        // Drops the first opening and the first closing bracket where present, so that "(5)%"
        // reads 5%; a text without brackets passes unchanged.
        for (char haakje : {'(', ')'})
            if (const auto p = s.find(haakje); p != std::string::npos) s.erase(p, 1);
        return s;
    }
    const extended excretie = ZUZ().Excretie_Melkvee_Zuz(min);
    // Dividing the milk by 1000 gives the same scale as the reference field. With 1000000 milk and
    // 20000 excretion this row is 20.0 and the inverse below is 50.
    if (aIndex <= 4) return FormatFloat("0.0", VeiligDelen(excretie, in.MeetmelkTotaal() / 1000.0L));
    return FormatFloat("0", VeiligDelen(in.MeetmelkTotaal(), excretie));
}

float TReken::GetScoreBenutN(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"benut_n_bed", "benut_n_vee", "benut_n_mst", "benut_n_bod", "benut_n_gew"};
    // Runs parallel to kVelden: the same position names the reference field and the part of the
    // cycle for which the farm's utilisation is asked.
    static const char* const kDelen[] = {"TOTAAL", "VEE", "MEST", "BODEM", "GEWAS"};
    if (aIndex < 1 || aIndex > 5) return 0;
    if (aBedrijf == 'R') return RefR(kVelden[aIndex - 1]);
    return aBedrijf == 'B' ? KringMinBenutting("N", kDelen[aIndex - 1]) : 0;
}

float TReken::GetScoreBenutP(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"benut_p_bed", "benut_p_vee", "benut_p_mst", "benut_p_bod", "benut_p_gew"};
    // The parts are those of nitrogen; only the nutrient passed on differs.
    static const char* const kDelen[] = {"TOTAAL", "VEE", "MEST", "BODEM", "GEWAS"};
    if (aIndex < 1 || aIndex > 5) return 0;
    if (aBedrijf == 'R') return RefR(kVelden[aIndex - 1]);
    return aBedrijf == 'B' ? KringMinBenutting("P", kDelen[aIndex - 1]) : 0;
}

float TReken::GetScoreAmmoniak(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"emnh3_tot_bdr", "emnh3_tot_mlk", "emnh3_stl_gve", "emnh3_ove_ha"};
    if (aIndex < 1 || aIndex > 4) return 0;
    if (aBedrijf == 'R') return RefR(kVelden[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    const TReken_BEA& bea = BEA();
    const extended totaal = bea.AmmoniakEmissie(emnh3_totaal);
    // Housing is the sum of three emission codes. Row 3 divides it by the livestock units and row
    // 4 uses it to find what is left, so a new housing code must be added here to stay out of row
    // 4.
    const extended stal = extended{bea.AmmoniakEmissie(emnh3_stalmlk)} + bea.AmmoniakEmissie(emnh3_stalovg) +
                          bea.AmmoniakEmissie(emnh3_stalint);
    switch (aIndex) {
        case 1: return static_cast<float>(totaal);
        case 2: return static_cast<float>(VeiligDelen(totaal, in.TonMelkTotaal()));
        case 3: return static_cast<float>(VeiligDelen(stal, in.AantalGVE("TOT")));
        // Whatever is not housing counts per hectare: a total of 2500 with 1500 from housing on 50
        // ha gives 1000 / 50 = 20.
        default: return static_cast<float>(VeiligDelen(totaal - stal, in.OppBedrijf()));
    }
}

// The reference rows 4 and 6 are built from the gases with the norm store's warming potentials.
static float BkgReferentie(const TNormen_GHG& ghg, int aIndex, float r1, float r2, float r3, float r5) {
    // Only r1 and r2 are weighted; r3 and r5 are added as they stand. With potentials of 25 and
    // 300, values of 20, 0.5 and 50 give 500 + 150 + 50 = 700, and an r5 of 400 makes row 6 1100.
    const extended r4 = extended{r1} * ghg.Gwp_CH4bio + extended{r2} * ghg.Gwp_N2O + r3;
    switch (aIndex) {
        case 1: return r1;
        case 2: return r2;
        case 3: return r3;
        case 4: return static_cast<float>(r4);
        case 5: return r5;
        case 6: return static_cast<float>(r4 + r5);
        default: return 0;
    }
}

float TReken::GetScoreBkgMelk(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 6) return 0;
    if (aBedrijf == 'R') {
        static const char* const kVelden[] = {"emch4_on_fpcm", "emn2o_on_fpcm", "emove_on_fpcm", "emco2_off_fpcm"};
        // The first index of RefBkg is 0 for the figures per milk and 1 for those per livestock
        // unit. All four fields are read whichever row is asked, so keeping them spares repeated
        // lookups over the six rows.
        const auto r = [&](int i) { return Bewaar(geheugen_->bewaard_.RefBkg[0][i], [&] { return RefR(kVelden[i]); }); };
        return BkgReferentie(Ctx().Normen.Normen_GHG(), aIndex, r(0), r(1), r(2), r(3));
    }
    if (aBedrijf != 'B') return 0;
    // The milk is the same divisor for the six rows and is kept after the first; dividing it by
    // 1000 expresses the rows per 1000 of milk.
    const float melk = Bewaar(geheugen_->bewaard_.ProductieCMelk, [&] { return BEC().ProductieCMelk(); });
    return static_cast<float>(VeiligDelen(BkgBedrijf(aIndex), melk / 1000.0L));
}

// The farm's quantities of the greenhouse-gas rows: methane, nitrous oxide and other CO2 on the
// farm, the footprint on and off the farm and their sum.
float TReken::BkgBedrijf(int aIndex) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TReken_BEC& bec = BEC();
    extended w = 0;
    switch (aIndex) {
        case 1: {
            // Storage methane counts after oxidation; the digester's leak as far as its energy
            // is used on the farm.
            const extended lek = bec.CH4_Stop(ch4stop_verglek);
            // With 10 percent oxidised, 5000 of storage methane counts as 4500. A leak of 100 with
            // 0.6 of the energy as electricity, half of it used on the farm, counts for 30, and
            // the gas share is added in the same way.
            w = extended{bec.CH4_Pens(ch4pens_melkvee)} + bec.CH4_Pens(ch4pens_reductie) +
                bec.CH4_Pens(ch4pens_ovgraas) +
                extended{bec.CH4_Stop(ch4stop_melkvee)} * (1 - bec.Velden().FCH4stop_PcGeoxideerd / 100.0L) +
                bec.CH4_Stop(ch4stop_ovgraas) + lek * in.FracProdBioEle_MJ() * in.FracProdEle_Bedrijf() +
                lek * in.FracProdBioGas_MJ() * in.FracProdGas_Bedrijf() + bec.CH4_Veen(ch4veen_totaal) +
                bec.CH4_Weid(ch4weid_melkvee) + bec.CH4_Weid(ch4weid_ovgraas);
            break;
        }
        case 2:
            w = extended{BenN2O_Bodem(n2obod_tot)} + BenN2O_Stal(n2omop_melkvee) + BenN2O_Stal(n2omop_ovgraas) +
                BenN2O_Stal(n2omop_volmlk) + BenN2O_Stal(n2omop_volovg);
            break;
        case 3:
            // The four fuels are passed with their own registration flag from the input, while
            // co2ene_prod is always asked with true.
            w = extended{bec.CO2_Veld(co2veld_co2_kalk)} + bec.CO2_Veld(co2veld_co2_urea) +
                bec.CO2_Veld(co2veld_co2_veen) + bec.CO2_Ene(co2ene_ngasc, in.jnEneRegis_Gas) +
                bec.CO2_Ene(co2ene_diesc, in.jnEneRegis_Dies) + bec.CO2_Ene(co2ene_propc, in.jnEneRegis_Prop) +
                bec.CO2_Ene(co2ene_oliec, in.jnEneRegis_Olie) + bec.CO2_Ene(co2ene_prod, true);
            break;
        // Rows 4, 5 and 6 share two kept values, so the sum cannot drift from its parts. Unlike
        // the reference, the farm's row 4 is not built from rows 1..3 but comes from the footprint
        // itself.
        case 4: w = Bewaar(geheugen_->bewaard_.CFPOn, [&] { return bec.CFP_Tot_OnFarm(); }); break;
        case 5: w = Bewaar(geheugen_->bewaard_.CFPOff, [&] { return bec.CFP_Tot_OffFarm(); }); break;
        case 6:
            w = extended{Bewaar(geheugen_->bewaard_.CFPOn, [&] { return bec.CFP_Tot_OnFarm(); })} +
                Bewaar(geheugen_->bewaard_.CFPOff, [&] { return bec.CFP_Tot_OffFarm(); });
            break;
        default: break;
    }
    return static_cast<float>(w);
}

float TReken::GetScoreBkgGve(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 6) return 0;
    if (aBedrijf == 'R') {
        static const char* const kVelden[] = {"emch4_on_gve", "emn2o_on_gve", "emove_on_gve", "emco2_off_gve"};
        const auto r = [&](int i) { return Bewaar(geheugen_->bewaard_.RefBkg[1][i], [&] { return RefR(kVelden[i]); }); };
        return BkgReferentie(Ctx().Normen.Normen_GHG(), aIndex, r(0), r(1), r(2), r(3));
    }
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    // Only the units under "MLK" and "OVG" divide the emissions, not the "TOT" count that
    // GetScoreAmmoniak uses.
    return static_cast<float>(VeiligDelen(BkgBedrijf(aIndex), extended{in.AantalGVE("MLK")} + in.AantalGVE("OVG")));
}

float TReken::GetScoreBkgNIR(char aBedrijf, int aIndex) {
    if (aBedrijf != 'B' || aIndex < 1 || aIndex > 6) return 0;
    const TNormen_GHG& ghg = Ctx().Normen.Normen_GHG();
    // Rows 4..6 are the gases of rows 1..3 once more, weighted by their warming potential; row 5
    // maps to gas 2.
    const int gas = aIndex > 3 ? aIndex - 3 : aIndex;
    // Kept per gas and unweighted, so a quantity row and its weighted row draw on the same value.
    const extended w = Bewaar(geheugen_->bewaard_.BkgNIR[gas - 1], [&] { return BkgNIRGas(gas); });
    if (aIndex <= 3) return static_cast<float>(w);
    // Must stay in the order methane, nitrous oxide, CO2, as it is indexed by the gas number less
    // one.
    const float gwp[] = {ghg.Gwp_CH4bio, ghg.Gwp_N2O, ghg.Gwp_CO2};
    return static_cast<float>(w * gwp[gas - 1]);
}

// The inventory's quantity of gas 1 methane, 2 nitrous oxide, 3 CO2.
extended TReken::BkgNIRGas(int gas) {
    const TReken_BEC& bec = BEC();
    extended w = 0;
    if (gas == 1) {
        // The inventory counts no digester leak and no peat methane.
        w = extended{bec.CH4_Pens(ch4pens_melkvee)} + bec.CH4_Pens(ch4pens_reductie) + bec.CH4_Pens(ch4pens_ovgraas) +
            extended{bec.CH4_Stop(ch4stop_melkvee)} * (1 - bec.Velden().FCH4stop_PcGeoxideerd / 100.0L) +
            bec.CH4_Stop(ch4stop_ovgraas) + bec.CH4_Weid(ch4weid_melkvee) + bec.CH4_Weid(ch4weid_ovgraas);
    } else if (gas == 2) {
        // Nitrous oxide is the same sum as on the farm's own rows, so a term added there counts
        // here too.
        w = BkgBedrijf(2);
    } else {
        // Narrower than row 3 of BkgBedrijf: peat and energy use are left out, and only urea and
        // lime remain.
        w = extended{bec.CO2_Veld(co2veld_co2_urea)} + bec.CO2_Veld(co2veld_co2_kalk);
    }
    return w;
}

float TReken::GetScoreGrondwater(char aBedrijf, int aIndex) {
    if (aIndex != 1) return 0;
    if (aBedrijf == 'R') return RefR("no3_grondwater");
    // The farm's figure comes from the nitrogen module and is the only row; other indexes have
    // already given 0.
    return aBedrijf == 'B' ? BEN().Concentratie_NO3('T') : 0;
}

float TReken::GetScoreOrgStof(char aBedrijf, int aIndex) {
    if (aIndex != 1) return 0;
    if (aBedrijf == 'R') return RefR("osontw_bodem");
    // The balance comes from the greenhouse-gas module, which also supplies the carbon footprint
    // rows.
    return aBedrijf == 'B' ? BEC().EOS_Saldo('T', 'T') : 0;
}

}  // namespace tolvane
