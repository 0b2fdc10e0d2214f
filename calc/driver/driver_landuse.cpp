// The driver's results of a full-cycle run that come from its balances: fertilisation and soil
// balance per land use, the farm's surplus per hectare and per tonne of milk, the farm and soil
// cycles with the reference group's values and the closure residuals, the yields per hectare,
// the production the feed balance implies against the yield tables, the manure key figures and
// the C/N ratios of the feed.

#include <string>

#include "calc/nitrogen/ben.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver_internal.h"
#include "calc/manure/mst.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// One land use with its tables of the output.
struct TLandRijen {
    const char* Code;
    // The area getter is kept as a member pointer and called as (in.*l.Opp)(), so one loop serves
    // all four lands. An area above 0 is what makes a land count.
    float (TRekenInvoer::*Opp)() const;
    // Gives a figure per hectare for a nutrient and a source. Farm totals need it multiplied by
    // the land's own area first, as MestKengetallen does.
    float (TReken_MST::*BemestHa)(const std::string&, Tbemesten) const;
    bool Gras;  // grassland gets grazing manure
    // Each table carries its number format with it, so the loops pass bare figures and the
    // rounding to text is settled here.
    TVeldRij Bemesting, Aanvoer, Afvoer, Overschot, VerliesNH3;
};

// X is pasted into the area getter, the manure getter and five output names, so a land added to
// the list needs all seven under the same spelling. Only the ammonia losses show a decimal.
#define TOLVANE_LAND(code, X, gras)                                                                                \
    TLandRijen {                                                                                                   \
        code, &TRekenInvoer::Opp##X, &TReken_MST::GetBemest##X##Ha, gras, TOLVANE_UITVOER(Bemesting##X, "0"),      \
            TOLVANE_UITVOER(Aanvoer##X, "0"), TOLVANE_UITVOER(Afvoer##X, "0"), TOLVANE_UITVOER(Overschot##X, "0"), \
            TOLVANE_UITVOER(VerliesNH3##X, "0.0")                                                                  \
    }

// The order is a contract: the place in this list is passed to Grond as the land number, so NATUUR
// must stay 0 and AKKER 3. Swapping two rows would publish one land's soil balance in another's
// tables without any error.
const TLandRijen kLanden[] = {
    TOLVANE_LAND("NATUUR", Natuur, true),
    TOLVANE_LAND("GRASPR", Graspr, true),
    TOLVANE_LAND("MAIS", Mais, false),
    TOLVANE_LAND("AKKER", Akker, false),
};

#undef TOLVANE_LAND

constexpr TVeldRij kOverschotHa = TOLVANE_UITVOER(OverschotBedrijf_Ha, "0");
constexpr TVeldRij kOverschotMelk = TOLVANE_UITVOER(OverschotBedrijf_Melk, "0.0");

// Makes a constant named k plus the output field's name, shown in whole numbers. Texts read back
// from these fields therefore hold the rounded figure, not the one worked out.
#define TOLVANE_F0(lid) constexpr TVeldRij k##lid = TOLVANE_UITVOER(lid, "0")
TOLVANE_F0(KringBedrijfAan);
TOLVANE_F0(KringBedrijfAfv);
TOLVANE_F0(KringBedrijfMut);
TOLVANE_F0(KringBedrijfOvr);
TOLVANE_F0(KringBedrijfVerl);
TOLVANE_F0(RefBedrijfAan);
TOLVANE_F0(RefBedrijfAfv);
TOLVANE_F0(RefBedrijfMut);
TOLVANE_F0(RefBedrijfOvr);
TOLVANE_F0(RefBedrijfVerl);
TOLVANE_F0(KringMinerAanVee);
TOLVANE_F0(KringMinerAanGew);
TOLVANE_F0(KringMinerAanBod);
TOLVANE_F0(KringMinerAfvMst);
TOLVANE_F0(KringMinerAfvVee);
TOLVANE_F0(KringMinerAfvBod);
TOLVANE_F0(KringMinerAfvNH3);
TOLVANE_F0(KringMinerAfvN2O);
TOLVANE_F0(KringMinerAfvNOV);
TOLVANE_F0(KringMinerBodGew);
TOLVANE_F0(KringMinerGewVee);
TOLVANE_F0(KringMinerVeeMst);
TOLVANE_F0(KringMinerMstBod);
TOLVANE_F0(KringMinerVeeBod);
TOLVANE_F0(KringMinerGewBod);
TOLVANE_F0(KringBenutTot);
TOLVANE_F0(KringBenutVee);
TOLVANE_F0(KringBenutMst);
TOLVANE_F0(KringBenutBod);
TOLVANE_F0(KringBenutGew);
TOLVANE_F0(KringVeeBalans);
TOLVANE_F0(KringVeeAanTot);
TOLVANE_F0(KringVeeAanKv);
TOLVANE_F0(KringVeeAanGk);
TOLVANE_F0(KringVeeAanSm);
TOLVANE_F0(KringVeeAanVg);
TOLVANE_F0(KringVeeAanBp);
TOLVANE_F0(KringVeeAfvTot);
TOLVANE_F0(KringVeeAfvMlk);
TOLVANE_F0(KringVeeAfvVee);
TOLVANE_F0(KringVeeAfvMut);
TOLVANE_F0(KringVeeAfvExc);
TOLVANE_F0(KringBodBalans);
TOLVANE_F0(KringBodAanTot);
TOLVANE_F0(KringBodAanDm);
TOLVANE_F0(KringBodAanWm);
TOLVANE_F0(KringBodAanKm);
TOLVANE_F0(KringBodAanVlb);
TOLVANE_F0(KringBodAanDep);
TOLVANE_F0(KringBodAanMin);
TOLVANE_F0(KringBodAfvTot);
TOLVANE_F0(KringBodAfvGk);
TOLVANE_F0(KringBodAfvVg);
TOLVANE_F0(KringBodAfvSm);
TOLVANE_F0(KringBodAfvOv);
TOLVANE_F0(KringBodOvrTot);
TOLVANE_F0(KringBodOvrVrd);
TOLVANE_F0(KringBodOvrN2O);
TOLVANE_F0(KringBodOvrRst);
TOLVANE_F0(KringOpbGras);
TOLVANE_F0(KringOpbMais);
TOLVANE_F0(KringOpbGrond);
TOLVANE_F0(CNverhVoerEigen);
TOLVANE_F0(CNverhVoerAanv);
#undef TOLVANE_F0

// Closure residuals get two decimals, since a small gap between two balances would vanish in whole
// numbers.
constexpr TVeldRij kKringBedCheck = TOLVANE_UITVOER(KringBedCheck, "0.00");
constexpr TVeldRij kKringBodCheck = TOLVANE_UITVOER(KringBodCheck, "0.00");

// No format is given here: these ratios and shares are written with ZetGetal, where the other
// figures go through Zet.
#define TOLVANE_GETAL(lid) constexpr TVeldRij k##lid = TOLVANE_UITVOER(lid)
TOLVANE_GETAL(Verhouding_VrdBep_Grn);
TOLVANE_GETAL(Verhouding_VrdBep_Grp);
TOLVANE_GETAL(Verhouding_VrdBep_Gr);
TOLVANE_GETAL(Verhouding_VrdBep_Sm);
TOLVANE_GETAL(KPI_NaanvMest_frKmAan);
TOLVANE_GETAL(KPI_NaanvMest_frOmAan);
TOLVANE_GETAL(KPI_NtoedMest_frKmAan);
TOLVANE_GETAL(KPI_NtoedMest_frOmAan);
#undef TOLVANE_GETAL

// The reference group's field of a farm-balance figure: "kring", the column and the suffix.
std::string RefVeld(const char* suffix, int kolom) { return "kring" + IntNaarTekst(kolom) + suffix; }

}  // namespace

// --- fertilisation and soil balance per land use, the farm's surplus -------------------------

void TReken::LandgebruikBalansen() {
    // The window must be a named local that lives to the end of the method: the surplus sums at
    // the bottom ask Grond for figures the loop has already had, and only an open window lets them
    // be reused.
    const TBewaarVenster bewaar(*this);
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    TPublicatie p(ctx);
    // Place r - 1 feeds output row r. The grazing source stands last, so a land without it just
    // stops the loop one row earlier.
    static constexpr Tbemesten kSoorten[] = {bem_tot, bem_om, bem_km, bem_wm};
    // Serves nitrogen and phosphate alike: nitrogen uses all seven, phosphate only the first four.
    // Changing the order moves rows in both columns, and gp_wm must stay fourth because the loops
    // skip it by number.
    static constexpr TGrondPost kAanN[] = {gp_tot, gp_om, gp_km, gp_wm, gp_vlb, gp_dep, gp_min};
    // Here too the grazing item is the fourth, matching the j != 4 test in the loss loop.
    static constexpr TGrondPost kVerlies[] = {gp_bemestnh3, gp_bemnh3_om, gp_bemnh3_km, gp_bemnh3_wm, gp_gwrestnh3};
    // The lands by place, as the soil balance numbers them; a land without area is skipped, so
    // its figures are asked of lands that have one only.
    for (int li = 0; li < 4; ++li) {
        const TLandRijen& l = kLanden[li];
        // Written as a negated comparison so that an area that is not a number is skipped as well
        // as zero or a negative one. The rows of a skipped land are not touched here.
        if (!((in.*l.Opp)() > 0)) continue;
        const auto G = [&](TGrondSoort soort, TGrondPost post) { return Grond(soort, li, post); };
        const auto bemestHa = [&](const char* wat, Tbemesten b) { return (MST().*l.BemestHa)(wat, b); };
        // The quantity goes in column 0 of row 2, the same row that takes bem_om for nitrogen and
        // phosphate below.
        p.Zet(l.Bemesting, {2, 0}, bemestHa("HOEV", bem_om));
        // Grazing manure (row 4) falls on grassland only.
        for (int r = 1; r <= (l.Gras ? 4 : 3); ++r) {
            p.Zet(l.Bemesting, {r, 1}, bemestHa("N", kSoorten[r - 1]));
            p.Zet(l.Bemesting, {r, 2}, bemestHa("P2O5", kSoorten[r - 1]));
        }
        // The grazing row lies in the middle here, so it is stepped over instead of cutting the
        // loop short. On maize and arable land rows 5 to 7 are still filled.
        for (int j = 1; j <= 7; ++j)
            if (l.Gras || j != 4) p.Zet(l.Aanvoer, {j, 1}, G(grond_aan_n, kAanN[j - 1]));
        p.Zet(l.Afvoer, {1, 1}, G(grond_afv_n, gp_tot));
        // Phosphate has no counterpart for the last three nitrogen items, so column 2 of rows 5 to
        // 7 is not written.
        for (int j = 1; j <= (l.Gras ? 4 : 3); ++j) p.Zet(l.Aanvoer, {j, 2}, G(grond_aan_p, kAanN[j - 1]));
        p.Zet(l.Afvoer, {1, 2}, G(grond_afv_p, gp_tot));
        p.Zet(l.Overschot, {1}, G(grond_over_n, gp_tot));
        p.Zet(l.Overschot, {2}, G(grond_over_p, gp_tot));
        for (int j = 1; j <= 5; ++j)
            if (l.Gras || j != 4) p.Zet(l.VerliesNH3, {j}, G(grond_nh3, kVerlies[j - 1]));
    }
    // The farm's surplus sums every land use, with or without area (a land without area counts 0).
    static constexpr TGrondPost kOverschot[] = {gp_tot, gp_vrd, gp_n2o, gp_rest};
    // Grond answers per hectare, so each land is weighted by its area before adding. With 10 ha at
    // 100 and 30 ha at 60 the sum is 1000 + 1800 = 2800, which over 40 ha gives 70 per hectare.
    const auto overLanden = [&](TGrondSoort soort, TGrondPost post) {
        extended s = 0;
        for (int li = 0; li < 4; ++li) {
            // Through a reference, as the loop above: with the index inside the member call, g++ 12's
            // undefined-behaviour checker read a wrong index.
            const TLandRijen& l = kLanden[li];
            const float opp = (in.*l.Opp)();
            // The area test stands before the call, so Grond is not asked for a land without area.
            // Widening first keeps the product and the sum in extended precision.
            s += extended{opp > 0 ? Grond(soort, li, post) : 0.0f} * opp;
        }
        return s;
    };
    // Rows 2 to 4 of the per-hectare table are copied as text by Kringlopen, so this method has to
    // run before it and the row order has to match there.
    for (int j = 1; j <= 4; ++j) {
        const extended s = overLanden(grond_over_n, kOverschot[j - 1]);
        const extended perHa = VeiligDelen(s, in.OppBedrijf());
        // A small rest surplus, or one that cannot be told, is shown as below the threshold.
        if (j == 4 && !(perHa >= 5)) {
            // Both texts hang on the per-hectare figure alone. At 4.9 per hectare the milk table
            // shows its text whatever its own quotient would be; at exactly 5 both tables show
            // numbers. A negative rest also ends up here.
            p.ZetTekst(kOverschotHa, {4, 1}, "<5");
            p.ZetTekst(kOverschotMelk, {4, 1}, "<1");
        } else {
            p.Zet(kOverschotHa, {j, 1}, perHa);
            // The same farm total is divided anew by the milk, not derived from the per-hectare
            // figure, so the two tables round independently.
            p.Zet(kOverschotMelk, {j, 1}, VeiligDelen(s, in.TonMelkTotaal()));
        }
    }
    // Phosphate is published as a total only, in column 2 of row 1; it has no split into the three
    // parts that nitrogen has.
    const extended fosfaat = overLanden(grond_over_p, gp_tot);
    p.Zet(kOverschotHa, {1, 2}, VeiligDelen(fosfaat, in.OppBedrijf()));
    p.Zet(kOverschotMelk, {1, 2}, VeiligDelen(fosfaat, in.TonMelkTotaal()));
}

// --- the farm and soil cycles ----------------------------------------------------------------

void TReken::Kringlopen() {
    const TBewaarVenster bewaar(*this);
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    TRekenUitvoer& uit = ctx.Uitvoer;
    TPublicatie p(ctx);
    // The reference values need the group this run determined.
    const bool ref = referentie_ && !normenCode_.empty();
    // The suffix must be a string literal, because reference values are kept by the address of
    // that text. RefVeld builds the full field name from it: column 1 with "_bedbal_aantot" gives
    // "kring1_bedbal_aantot".
    const auto refWaarde = [&](const TVeldRij& rij, std::initializer_list<int> index, int kolom, const char* suffix) {
        p.Zet(rij, index, RefGetal(suffix, kolom, RefVeld));
    };
    // Opens a bracket that the two callers using it close with " %)". Any land code other than the
    // two tested gets the last wording.
    const std::string prefix = in.LandCode == "NW"   ? "(utnyttelse = "
                               : in.LandCode == "EU" ? "(utilisation = "
                                                     : "(benutting = ";
    // Three ways of naming the nutrient run side by side: k is the output column, nut the text for
    // the cycle getters and n the number for the farm balance. Phosphate is n = 2, not 1, since 1
    // stands for P.
    for (int k = 1; k <= 2; ++k) {
        const std::string nut = k == 1 ? "N" : "P2O5";
        const int n = k == 1 ? 0 : 2;
        // These three widen the float answers, so the rows that add two items do so in extended
        // precision.
        const auto aan = [&](TBalAan i) { return extended{BalAan(n, i)}; };
        const auto afv = [&](TBalAfv i) { return extended{BalAfv(n, i)}; };
        const auto mut = [&](TBalMut i) { return extended{BalMut(n, i)}; };

        // The farm-gate balance.
        static constexpr TBalAan kAan[] = {aan_tot, aan_kv, aan_rv, aan_km, aan_om, aan_int, aan_str, aan_vee};
        for (int r = 0; r <= 7; ++r) p.Zet(kKringBedrijfAan, {r, k}, aan(kAan[r]));
        // From here on the rows no longer follow kAan one to one: this one joins two items, which
        // is why the loop above stops at row 7.
        p.Zet(kKringBedrijfAan, {8, k}, aan(aan_klv) + aan(aan_gbv));
        p.Zet(kKringBedrijfAan, {9, k}, aan(aan_dep));
        p.Zet(kKringBedrijfAan, {10, k}, aan(aan_min));
        static constexpr TBalAfv kAfv[] = {afv_tot, afv_mlk, afv_vee, afv_rv};
        for (int r = 0; r <= 3; ++r) p.Zet(kKringBedrijfAfv, {r, k}, afv(kAfv[r]));
        // The two manure items share one row, so that it lines up with the single reference figure
        // "_bedbal_afvmst". The change in stock does the same for "_bedbal_mutmst".
        p.Zet(kKringBedrijfAfv, {4, k}, afv(afv_om) + afv(afv_str));
        static constexpr TBalMut kMut[] = {mut_tot, mut_kv, mut_rv, mut_km};
        for (int r = 0; r <= 3; ++r) p.Zet(kKringBedrijfMut, {r, k}, mut(kMut[r]));
        p.Zet(kKringBedrijfMut, {4, k}, mut(mut_om) + mut(mut_str));
        p.Zet(kKringBedrijfMut, {5, k}, mut(mut_vee));
        // Asked again for the checks below; nothing they read changes while the rows are written.
        const float over = BalOver(n), bodem = MinBalansBodem(nut);
        p.Zet(kKringBedrijfOvr, {0, k}, over);
        p.Zet(kKringBedrijfOvr, {1, k}, bodem);

        if (ref) {
            // Must keep the order of kAan, kAfv and kMut with their joined rows: the farm's figure
            // and the reference's are matched by row number only.
            static constexpr const char* kRefAan[] = {"_bedbal_aantot", "_bedbal_aankv", "_bedbal_aanrv",
                                                      "_bedbal_aankm",  "_bedbal_aanom", "_bedbal_aanint",
                                                      "_bedbal_aanstr", "_bedbal_aanvee"};
            static constexpr const char* kRefAfv[] = {"_bedbal_afvtot", "_bedbal_afvmlk", "_bedbal_afvvee",
                                                      "_bedbal_afvvoe", "_bedbal_afvmst"};
            static constexpr const char* kRefMut[] = {"_bedbal_muttot", "_bedbal_mutkv",  "_bedbal_mutrv",
                                                      "_bedbal_mutkm",  "_bedbal_mutmst", "_bedbal_mutvee"};
            // The upper bounds are the list lengths less one (8, 5 and 6 entries). A suffix added
            // to a list needs its loop changed too.
            for (int r = 0; r <= 7; ++r) refWaarde(kRefBedrijfAan, {r, k}, k, kRefAan[r]);
            for (int r = 0; r <= 4; ++r) refWaarde(kRefBedrijfAfv, {r, k}, k, kRefAfv[r]);
            for (int r = 0; r <= 5; ++r) refWaarde(kRefBedrijfMut, {r, k}, k, kRefMut[r]);
            refWaarde(kRefBedrijfOvr, {0, k}, k, "_bedbal_ovrtot");
            refWaarde(kRefBedrijfOvr, {1, k}, k, "_bedbal_ovrbod");
        }

        if (k == 1) {
            const auto V = [&](Temverl v) { return extended{MinBalansVerl("N", v)}; };
            const extended nh3 = V(emverl_nh3tot), nov = V(emverl_novtot), n2o = V(emverl_n2otot),
                           n2ostop = V(emverl_n2ostop);
            p.Zet(kKringBedrijfVerl, {1}, nh3);
            // The part n2ostop moves from the nitrous oxide row to this one. The three rows still
            // add up to nh3 + nov + n2o, so nothing is counted twice.
            p.Zet(kKringBedrijfVerl, {2}, nov + n2ostop);
            p.Zet(kKringBedrijfVerl, {3}, n2o - n2ostop);
            // Soil surplus with the remaining nitrous oxide added back. With bodem 100, n2o 5 and
            // n2ostop 2 the row shows 103.
            p.Zet(kKringBedrijfOvr, {2, 1}, bodem + n2o - n2ostop);
            // What is left of the surplus once the soil and the gases are taken off, near 0 when
            // the balance closes. Surplus 180 with soil 100, nh3 50, n2o 10 and nov 20 leaves 0.
            // It takes n2o whole, so n2ostop must not be subtracted again.
            p.Zet(kKringBedCheck, {1}, extended{over} - bodem - nh3 - n2o - nov);
            if (ref) {
                refWaarde(kRefBedrijfAan, {8, 1}, 1, "_bedbal_aanklv");
                refWaarde(kRefBedrijfAan, {9, 1}, 1, "_bedbal_aandep");
                refWaarde(kRefBedrijfAan, {10, 1}, 1, "_bedbal_aanmin");
                refWaarde(kRefBedrijfOvr, {2, 1}, 1, "_bedbal_ovrbodi");
                refWaarde(kRefBedrijfVerl, {1}, 1, "_bedbal_vrlnh3");
                refWaarde(kRefBedrijfVerl, {2}, 1, "_bedbal_vrlnov");
                refWaarde(kRefBedrijfVerl, {3}, 1, "_bedbal_vrln2o");
            }
        } else {
            // Phosphate has no gas to add back, so this row repeats the soil row. It copies the
            // text, hence has to follow the write of row 1 above.
            p.ZetTekst(kKringBedrijfOvr, {2, 2}, uit.KringBedrijfOvr[1][2]);
            // With no gaseous losses the whole surplus should be found in the soil, so only that
            // is subtracted.
            p.Zet(kKringBedCheck, {2}, extended{over} - bodem);
            if (ref) refWaarde(kRefBedrijfOvr, {2, 2}, 2, "_bedbal_ovrbod");
        }

        // Herd, manure, soil and crop.
        p.Zet(kKringMinerAanVee, {k}, MinKringAan(nut, "VEE"));
        p.Zet(kKringMinerAanGew, {k}, MinKringAan(nut, "GEW"));
        p.Zet(kKringMinerAanBod, {k}, MinKringAan(nut, "BOD"));
        // The sign is turned because a supply figure goes into an outflow table: a supply of -12
        // is shown as 12.
        p.Zet(kKringMinerAfvMst, {k}, -extended{MinKringAan(nut, "MST")});
        p.Zet(kKringMinerAfvVee, {k}, MinKringAfv(nut, "VEE"));
        p.Zet(kKringMinerAfvBod, {k}, MinKringAfv(nut, "EMBOD"));
        p.Zet(kKringMinerAfvNH3, {k}, MinKringAfv(nut, "EMNH3"));
        p.Zet(kKringMinerAfvN2O, {k}, MinKringAfv(nut, "EMN2O"));
        p.Zet(kKringMinerAfvNOV, {k}, MinKringAfv(nut, "EMNOV"));
        p.Zet(kKringMinerBodGew, {k}, MinKringInt(nut, "BG"));
        p.Zet(kKringMinerGewVee, {k}, MinKringInt(nut, "GV"));
        p.Zet(kKringMinerVeeMst, {k}, MinKringInt(nut, "VM"));
        p.Zet(kKringMinerMstBod, {k}, MinKringInt(nut, "MB"));
        p.Zet(kKringMinerVeeBod, {k}, MinKringInt(nut, "VB1"));
        // The output field is used twice to turn a number into text. This has to be a copy, not a
        // reference, since the next write replaces the field.
        const std::string voerverlies = uit.KringMinerVeeBod[k];
        p.Zet(kKringMinerVeeBod, {k}, MinKringInt(nut, "VB2"));
        // Joins both flows in one text without adding them: 12 and 3 are shown as "12+3".
        p.ZetTekst(kKringMinerVeeBod, {k}, voerverlies + "+" + uit.KringMinerVeeBod[k]);
        p.Zet(kKringMinerGewBod, {k}, MinKringInt(nut, "GB"));

        // Utilisation, in whole percent.
        const auto benutting = [&](const TVeldRij& rij, ars2 TRekenUitvoer::*veld, const char* soort,
                                   const std::string& voor, const char* na) {
            // The number is written first to get its rounded text, which is then read back and
            // wrapped. So rij and veld must name the same output field, or the text of another
            // field would be wrapped.
            p.Zet(rij, {k}, MinBenutting(nut, soort));
            p.ZetTekst(rij, {k}, voor + (uit.*veld)[k] + na);
        };
        benutting(kKringBenutTot, &TRekenUitvoer::KringBenutTot, "TOT", "", " %");
        benutting(kKringBenutVee, &TRekenUitvoer::KringBenutVee, "VEE", "", " %");
        benutting(kKringBenutMst, &TRekenUitvoer::KringBenutMst, "MST", "", " %");
        benutting(kKringBenutBod, &TRekenUitvoer::KringBenutBod, "BOD", "", " %");
        benutting(kKringBenutGew, &TRekenUitvoer::KringBenutGew, "GEW", "", " %");
        // The herd's utilisation once more, now as a bracketed remark beside its balance: 31 gives
        // "(benutting = 31 %)".
        benutting(kKringVeeBalans, &TRekenUitvoer::KringVeeBalans, "VEE", prefix, " %)");

        // The herd's balance.
        p.Zet(kKringVeeAanKv, {k}, extended{VeeBalansAan(nut, "KV")} + VeeBalansAan(nut, "MP"));
        p.Zet(kKringVeeAanGk, {k}, VeeBalansAan(nut, "GK"));
        p.Zet(kKringVeeAanSm, {k}, VeeBalansAan(nut, "SM"));
        p.Zet(kKringVeeAanVg, {k}, VeeBalansAan(nut, "VG"));
        p.Zet(kKringVeeAanBp, {k}, VeeBalansAan(nut, "NT"));
        // The total is asked of the balance and not summed from the rows, so rounded rows may
        // differ from it by a unit or so.
        p.Zet(kKringVeeAanTot, {k}, VeeBalansAan(nut, "TOT"));
        p.Zet(kKringVeeAfvMlk, {k}, VeeBalansAfv(nut, "MLK"));
        p.Zet(kKringVeeAfvVee, {k}, VeeBalansAfv(nut, "VEE"));
        p.Zet(kKringVeeAfvMut, {k}, VeeBalansAfv(nut, "MUT"));
        p.Zet(kKringVeeAfvExc, {k}, VeeBalansExc(nut));
        p.Zet(kKringVeeAfvTot, {k}, VeeBalansAfv(nut, "TOT"));

        // The soil balance.
        benutting(kKringBodBalans, &TRekenUitvoer::KringBodBalans, "BOD", prefix, " %)");
        p.Zet(kKringBodAanDm, {k}, BodBalansAan(nut, "OM"));
        p.Zet(kKringBodAanWm, {k}, BodBalansAan(nut, "WM"));
        p.Zet(kKringBodAanKm, {k}, BodBalansAan(nut, "KM"));
        p.Zet(kKringBodAanVlb, {k}, extended{BodBalansAan(nut, "KLV")} + BodBalansAan(nut, "GBV"));
        p.Zet(kKringBodAanDep, {k}, BodBalansAan(nut, "DEP"));
        p.Zet(kKringBodAanMin, {k}, BodBalansAan(nut, "MIN"));
        p.Zet(kKringBodAanTot, {k}, BodBalansAan(nut, "TOT"));
        p.Zet(kKringBodAfvGk, {k}, BodBalansAfv(nut, "GK"));
        p.Zet(kKringBodAfvVg, {k}, BodBalansAfv(nut, "VG"));
        p.Zet(kKringBodAfvSm, {k}, BodBalansAfv(nut, "SM"));
        p.Zet(kKringBodAfvOv, {k}, BodBalansAfv(nut, "OV"));
        p.Zet(kKringBodAfvTot, {k}, BodBalansAfv(nut, "TOT"));
        const float bodOvr = BodBalansOvr(nut, "TOT");
        p.Zet(kKringBodOvrTot, {k}, bodOvr);
        if (k == 1) {
            // These three take the texts LandgebruikBalansen has published for the farm, so they
            // agree with that table to the digit and a rest shown as "<5" comes through as such.
            p.ZetTekst(kKringBodOvrVrd, {1}, uit.OverschotBedrijf_Ha[2][1]);
            p.ZetTekst(kKringBodOvrN2O, {1}, uit.OverschotBedrijf_Ha[3][1]);
            p.ZetTekst(kKringBodOvrRst, {1}, uit.OverschotBedrijf_Ha[4][1]);
            // Nitrogen is held against the nitrogen module's own soil surplus, phosphate below
            // against the soil part of the farm balance. Both residuals are 0 when the two
            // calculations agree.
            p.Zet(kKringBodCheck, {1}, extended{bodOvr} - BEN().OverschotBodem('T', 'T'));
        } else {
            p.Zet(kKringBodCheck, {2}, extended{bodOvr} - bodem);
        }
    }
}

// --- yields, production ratios, manure key figures, C/N of the feed --------------------------

void TReken::Opbrengsten() {
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    const TBEPVelden& v = BEP().Velden();
    TPublicatie p(ctx);
    const extended g = VeiligDelen(v.TeeltGrond_Gr_Netto[0], in.OppGras());
    const extended m = VeiligDelen(v.TeeltGrond_Sm_Netto[0], in.OppMais());
    p.ZetNietNul(kKringOpbGras, {}, g);
    p.ZetNietNul(kKringOpbMais, {}, m);
    // The mean is weighted by area: 30 ha at 10000 and 10 ha at 16000 give 460000 over 40 ha, or
    // 11500, where a plain mean would give 13000.
    p.ZetNietNul(
        kKringOpbGrond, {},
        VeiligDelen(extended{in.OppGras()} * g + extended{in.OppMais()} * m, extended{in.OppGras()} + in.OppMais()));
}

void TReken::ProductieVerhoudingen() {
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    const TRekenUitvoer& uit = ctx.Uitvoer;
    TPublicatie p(ctx);
    // The yield scores are read back from published text, so they have to be written before this
    // method runs, and their rounding carries into the ratios.
    const auto T = [](const std::string& tekst) { return extended{TekstNaarGetal(tekst)}; };
    if (in.OppGras() > 0) {
        // Laid-in quantities are divided by this fraction to bring them back to what they were
        // before the loss: at 0.9, 900 counts as 1000. Fresh and grazed quantities are added as
        // they are.
        const extended rc = RestFr_ConsDS("GK");
        const extended G = ZUZ().Formule_OpnameDsGrasZUZ(sys_totaal);
        const RecVerkoop vg = in.Afvoer_Vg();
        // Net production per hectare implied by the feed balance: laid in and grazed, less bought,
        // plus sold and eaten by geese.
        const auto verhouding = [&](extended aanleg, extended aankoop, extended weide, extended versAan,
                                    extended uitGk3, extended uitVg, extended uitGk4, extended ganzen, extended opp,
                                    const std::string& score) {
            const extended binnen = VeiligDelen(aanleg, rc) + weide;
            const extended gekocht = VeiligDelen(aankoop, rc) + versAan;
            // Only the outflow from index 3 is divided by rc; the one from index 4 is added
            // undivided, like the fresh grass.
            const extended weg = VeiligDelen(uitGk3, rc) + uitVg + uitGk4 + ganzen;
            // A ratio of 1 means the feed balance and the yield table agree. With 120000 in, 20000
            // bought and 10000 gone over 10 ha the balance implies 11000; against a score of 10000
            // that gives 1.1.
            return VeiligDelen(VeiligDelen(binnen - gekocht + weg, opp), T(score));
        };
        p.ZetGetal(kVerhouding_VrdBep_Gr, {},
                   verhouding(in.VoorraadAanlegGk.Hoev, in.AankoopAanlegGk.Hoev, G, in.Aanvoer_Vg.Hoev,
                              in.GetAfvoer_Gk(3).Hoev, vg.Hoev, in.GetAfvoer_Gk(4).Hoev, GanzenOpnameVg('H'),
                              in.OppGras(), uit.ScoreOpbGras[2][1]));
        // Grazing and bought fresh grass are known for all grassland together, so this share
        // splits them: a for natural grassland and 1 - a for the other. The remaining quantities
        // have their own fields per land.
        const extended a = uit.AandeelNatuur_Vg;
        if (in.OppNatuur() > 0)
            p.ZetGetal(kVerhouding_VrdBep_Grn, {},
                       verhouding(in.VoorraadAanlegGkn.Hoev, in.AankoopAanlegGkn.Hoev, G * a, in.Aanvoer_Vg.Hoev * a,
                                  in.Afvoer_Gkn[3].Hoev, in.Afvoer_Vgn.Hoev, in.Afvoer_Gkn[4].Hoev,
                                  GanzenOpnameVgn('H'), in.OppNatuur(), uit.ScoreOpbNatuur[2][1]));
        if (in.OppGraspr() > 0)
            p.ZetGetal(
                kVerhouding_VrdBep_Grp, {},
                verhouding(in.VoorraadAanlegGkp.Hoev, in.AankoopAanlegGkp.Hoev, G * (1 - a),
                           in.Aanvoer_Vg.Hoev * (1 - a), in.Afvoer_Gkp[3].Hoev, in.Afvoer_Vgp.Hoev,
                           in.Afvoer_Gkp[4].Hoev, GanzenOpnameVgp('H'), in.OppGraspr(), uit.ScoreOpbGraspr[2][1]));
    }
    if (in.OppMais() > 0) {
        const extended rc = RestFr_ConsDS("SM");
        // Maize follows the same reckoning as grass, with its own fraction and without terms for
        // grazing, fresh grass or geese.
        const extended binnen = VeiligDelen(in.VoorraadAanlegSm.Hoev, rc);
        const extended gekocht = VeiligDelen(in.AankoopAanlegSm.Hoev, rc);
        const extended weg = VeiligDelen(in.Afvoer_Sm[3].Hoev, rc) + in.Afvoer_Sm[4].Hoev;
        p.ZetGetal(kVerhouding_VrdBep_Sm, {},
                   VeiligDelen(VeiligDelen(binnen - gekocht + weg, in.OppMais()), T(uit.ScoreOpbMais[2][1])));
    }
}

void TReken::MestKengetallen() {
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    TPublicatie p(ctx);
    // Nitrogen, as nutrient number 0, per hectare of the farm. This method opens no window, so the
    // balance is worked out afresh unless a caller holds one open.
    const extended km = BalAan(0, aan_km), om = BalAan(0, aan_om);
    const extended frKm = VeiligDelen(km, km + om);
    p.ZetGetal(kKPI_NaanvMest_frKmAan, {}, frKm);
    // Taken as the complement, so the two shares add up to 1: 60 and 40 give 0.6 and 0.4.
    p.ZetGetal(kKPI_NaanvMest_frOmAan, {}, 1 - frKm);
    extended toegediend = 0;
    // Turns each land's figure per hectare into kilograms before adding, since the lands differ in
    // size.
    for (const TLandRijen& l : kLanden) toegediend += extended{(MST().*l.BemestHa)("N", bem_tot)} * (in.*l.Opp)();
    // The supply is per hectare and the applied total is not, so it is first multiplied by the
    // farm's area: 40 ha at 60 is 2400, over 8000 applied 0.3. These two shares need not add up to
    // 1, as the applied total also holds manure that was not bought.
    p.ZetGetal(kKPI_NtoedMest_frKmAan, {}, VeiligDelen(extended{in.OppBedrijf()} * km, toegediend));
    p.ZetGetal(kKPI_NtoedMest_frOmAan, {}, VeiligDelen(extended{in.OppBedrijf()} * om, toegediend));
}

void TReken::CNVerhoudingen() {
    TPublicatie p(Ctx());
    p.Zet(kCNverhVoerEigen, CNverhVoer("EIGEN"));
    p.Zet(kCNverhVoerAanv, CNverhVoer("AANVOER"));
}

}  // namespace tolvane
