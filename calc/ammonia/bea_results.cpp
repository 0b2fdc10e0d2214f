// The ammonia results: the emission by source in five presentations, the other N gases of
// housing and storage, intake, excretion, TAN and hours of the grazing animals, the housing
// reductions and the organic manure applied per land use.

#include "calc/ammonia/bea_internal.h"
#include "calc/driver/driver.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/numbers.h"

namespace tolvane {

namespace {

// One ammonia array with the pattern of each element: kg, per ha, per tonne of milk, per
// livestock unit, percent of the total.
struct TNH3Rijen {
    // Five elements share three patterns: r0 serves kg and the whole percentages, r1 per ha, per
    // livestock unit and the other percentages, r2 per tonne of milk. The choice is made in
    // schrijf.
    TVeldRij r0, r1, r2;  // "0", "0.0", "0.00"
};

// The same member is named three times because a row carries one pattern; the three rows differ in
// nothing else.
#define TOLVANE_NH3(lid) \
    TNH3Rijen { TOLVANE_UITVOER(lid, "0"), TOLVANE_UITVOER(lid, "0.0"), TOLVANE_UITVOER(lid, "0.00") }

constexpr TNH3Rijen kTotaalInc = TOLVANE_NH3(EmissieNH3_TotaalInc);
constexpr TNH3Rijen kTotaalExc = TOLVANE_NH3(EmissieNH3_TotaalExc);
constexpr TNH3Rijen kStal = TOLVANE_NH3(EmissieNH3_Stal);
constexpr TNH3Rijen kMest = TOLVANE_NH3(EmissieNH3_Mest);
constexpr TNH3Rijen kGewas = TOLVANE_NH3(EmissieNH3_Gewas);
constexpr TNH3Rijen kStalGraas = TOLVANE_NH3(EmissieNH3_StalGraas);
constexpr TNH3Rijen kStalMlk = TOLVANE_NH3(EmissieNH3_StalMlk);
constexpr TNH3Rijen kStalOvg = TOLVANE_NH3(EmissieNH3_StalOvg);
constexpr TNH3Rijen kStalInt = TOLVANE_NH3(EmissieNH3_StalInt);
constexpr TNH3Rijen kOmGras = TOLVANE_NH3(EmissieNH3_OmGras);
constexpr TNH3Rijen kOmBouw = TOLVANE_NH3(EmissieNH3_OmBouw);
constexpr TNH3Rijen kKmGras = TOLVANE_NH3(EmissieNH3_KmGras);
constexpr TNH3Rijen kKmBouw = TOLVANE_NH3(EmissieNH3_KmBouw);
constexpr TNH3Rijen kBeweid = TOLVANE_NH3(EmissieNH3_Beweid);
constexpr TNH3Rijen kVrlOogst = TOLVANE_NH3(EmissieNH3_VrlOogst);
constexpr TNH3Rijen kVrlScheur = TOLVANE_NH3(EmissieNH3_VrlScheur);

#undef TOLVANE_NH3

// A single value per dairy group, so one row with one pattern is enough and it is written without
// an index.
constexpr TVeldRij kRedDrijfMk = TOLVANE_UITVOER(EmissieNH3_redDrijfMk, "0");
constexpr TVeldRij kRedDrijfPi = TOLVANE_UITVOER(EmissieNH3_redDrijfPi, "0");
constexpr TVeldRij kRedDrijfKa = TOLVANE_UITVOER(EmissieNH3_redDrijfKa, "0");

// The name of the constant is pasted from the member, so a row declared here is used below as k
// plus the member name. These rows have no pattern and go out through ZetGetal, while the rows
// with a pattern go out through Zet.
#define TOLVANE_GETAL(lid) constexpr TVeldRij k##lid = TOLVANE_UITVOER(lid)
TOLVANE_GETAL(EmissieNOV_StalMelkvee);
TOLVANE_GETAL(EmissieNOV_StalOvGraas);
TOLVANE_GETAL(EmissieN2O_StalIntensief);
TOLVANE_GETAL(N_Opname_Melkvee);
TOLVANE_GETAL(N_Opname_OvGraas);
TOLVANE_GETAL(N_Excretie_Melkvee);
TOLVANE_GETAL(N_Excretie_OvGraas);
TOLVANE_GETAL(PcTan_Excretie_Melkvee);
TOLVANE_GETAL(PcTan_Excretie_OvGraas);
TOLVANE_GETAL(PcUren_Melkvee_Stal);
TOLVANE_GETAL(PcUren_Melkvee_Weid);
TOLVANE_GETAL(PcUren_OvGraas_Stal);
TOLVANE_GETAL(PcUren_OvGraas_Weid);
TOLVANE_GETAL(PcTAN_UitrijdenDm);
TOLVANE_GETAL(PcTAN_UitrijdenVm);
TOLVANE_GETAL(TAN_Excretie_Stal);
TOLVANE_GETAL(TAN_Excretie_Wei);
TOLVANE_GETAL(TAN_Productie_Stal);
TOLVANE_GETAL(TAN_Productie_Wei);
TOLVANE_GETAL(OmToed_Natuur_N);
TOLVANE_GETAL(OmToed_Graspr_N);
TOLVANE_GETAL(OmToed_Mais_N);
TOLVANE_GETAL(OmToed_Akker_N);
TOLVANE_GETAL(OmToed_Natuur_TAN);
TOLVANE_GETAL(OmToed_Graspr_TAN);
TOLVANE_GETAL(OmToed_Mais_TAN);
TOLVANE_GETAL(OmToed_Akker_TAN);
#undef TOLVANE_GETAL

}  // namespace

// Publishes nothing unless a Marvic or Kringloop run is asked for. It works out little itself: it
// combines the getters of this class with the feed module's results, and it reads that module's
// hour fields directly, so those must be filled before this is called.
void TReken_BEA::VulRekenUitvoer() {
    const TRekenInvoer& in = Invoer();
    if (!in.jnRekenMarvic && !in.jnRekenKringloop) return;
    TPublicatie p(Ctx());

    // 1. Ammonia by source: kg, per ha, per tonne of milk, per livestock unit, percent.
    const auto e = [&](TemNH3 c) { return extended{AmmoniakEmissie(c)}; };
    const extended t = e(emnh3_totaal);
    // Divisors for elements 1 to 5; place 0 is a filler that keeps the index equal to the element
    // number. Dividing by a hundredth of the total gives percent: with a total of 2000 kg, a
    // source of 500 kg becomes 500 / 20 = 25.
    const extended deler[] = {0, 1, in.OppBedrijf(), in.TonMelkTotaal(), in.AantalGVE("TOT"), t / 100};
    const auto schrijf = [&](const TNH3Rijen& rijen, extended waarde, bool heelProcent) {
        for (int i = 1; i <= 5; ++i) {
            // Area, milk and livestock units can be 0 on a farm, and so can the total, hence
            // VeiligDelen and no plain division.
            const extended r = VeiligDelen(1, deler[i]);
            const TVeldRij* rij = &rijen.r0;
            // heelProcent is set for the two totals alone; their percentage then keeps r0, while
            // the separate sources show a decimal.
            if (i == 2 || i == 4 || (i == 5 && !heelProcent)) rij = &rijen.r1;
            if (i == 3) rij = &rijen.r2;
            // The element number is also the index in the published array, which therefore counts
            // from 1.
            p.Zet(*rij, {i}, waarde * r);
        }
    };
    schrijf(kStalGraas, e(emnh3_stalmlk) + e(emnh3_stalovg), false);
    schrijf(kStalMlk, e(emnh3_stalmlk), false);
    schrijf(kStalOvg, e(emnh3_stalovg), false);
    schrijf(kStalInt, e(emnh3_stalint), false);
    schrijf(kOmGras, e(emnh3_omgras), false);
    schrijf(kOmBouw, e(emnh3_ombouw), false);
    schrijf(kKmGras, e(emnh3_kmgras), false);
    schrijf(kKmBouw, e(emnh3_kmbouw), false);
    schrijf(kBeweid, e(emnh3_wmest), false);
    // Two sources share this row; they are added again separately in the crop group below, not
    // taken from here.
    schrijf(kVrlOogst, e(emnh3_verlwg) + e(emnh3_verlot), false);
    schrijf(kVrlScheur, e(emnh3_verlsg), false);
    schrijf(kTotaalInc, t, true);
    // The percentage is still taken of the full total. With 2000 kg in all and 500 kg from
    // emnh3_stalint, this row shows 1500 kg and 75 percent, not 100.
    schrijf(kTotaalExc, t - e(emnh3_stalint), true);
    // This row and the next two regroup the eleven separate sources, each source in exactly one of
    // them. A source moved to another group has to leave its old sum, or it counts twice.
    schrijf(kStal, e(emnh3_stalmlk) + e(emnh3_stalovg) + e(emnh3_stalint), false);
    schrijf(kMest, e(emnh3_omgras) + e(emnh3_ombouw) + e(emnh3_kmgras) + e(emnh3_kmbouw) + e(emnh3_wmest), false);
    schrijf(kGewas, e(emnh3_verlwg) + e(emnh3_verlot) + e(emnh3_verlsg), false);

    // 2. Other N gases of housing and outside storage.
    p.ZetGetal(kEmissieNOV_StalMelkvee, {},
               extended{EmissieN_Stal_Melkvee(emgasN_nov, dv_tot, emi_mest)} + EmissieN_Mopex_Melkvee(emgasN_nov, dv_tot));
    // Widening the first operand is enough to make the whole addition run in extended.
    p.ZetGetal(kEmissieNOV_StalOvGraas, {},
               extended{EmissieN_Stal_OvGraas(emgasN_nov, dv_tot)} + EmissieN_Mopex_OvGraas(emgasN_nov, dv_tot));
    p.ZetGetal(kEmissieN2O_StalIntensief, {},
               extended{EmissieN_Stal_Intensief(emgasN_nov, dv_tot)} + EmissieN_Mopex_Intensief(emgasN_nov, dv_tot));

    // 3. Intake and excretion of N with its TAN share.
    const TReken_ZUZ& zuz = Reken().ZUZ();
    p.ZetGetal(kN_Opname_Melkvee, {}, zuz.VoeropnameMelkvee_Jaar("TOT", "N"));
    p.ZetGetal(kN_Opname_OvGraas, {}, zuz.VoeropnameOvGraas_Jaar("TOT", "N"));
    // 'T' is the sum of house and pasture, so it matches the 'S' and 'W' figures that the TAN rows
    // below use.
    p.ZetGetal(kN_Excretie_Melkvee, {}, Excretie_N_Melkvee('T'));
    p.ZetGetal(kN_Excretie_OvGraas, {}, Excretie_N_OvGraas('T'));
    // The share is worked out from the herd totals, so groups with more N weigh more than in a
    // plain mean of group percentages.
    p.ZetGetal(kPcTan_Excretie_Melkvee, {}, Excretie_pcTAN_Melkvee());
    p.ZetGetal(kPcTan_Excretie_OvGraas, {}, Excretie_pcTAN_OvGraas());

    // 4. Hours of the whole herd and of all other grazers.
    const TZUZVelden& zv = zuz.Velden();
    // Place 0 is the whole herd; the excretion per group reads places 1 and up of these same
    // arrays.
    p.ZetGetal(kPcUren_Melkvee_Stal, {}, zv.pcUren_Stal_Melkvee[0]);
    p.ZetGetal(kPcUren_Melkvee_Weid, {}, zv.pcUren_Weid_Melkvee[0]);
    p.ZetGetal(kPcUren_OvGraas_Stal, {}, zv.pcUren_Stal_OvGraas[0]);
    p.ZetGetal(kPcUren_OvGraas_Weid, {}, zv.pcUren_Weid_OvGraas[0]);

    // 5 and 6. TAN at application, of excretion and of production.
    p.ZetGetal(kPcTAN_UitrijdenDm, {}, PcTAN_UitrijdenEigenDm());
    p.ZetGetal(kPcTAN_UitrijdenVm, {}, PcTAN_UitrijdenEigenVm());
    // Here and in the next row dairy and the other grazers are added up; intensive livestock has
    // no part in these TAN figures.
    p.ZetGetal(kTAN_Excretie_Stal, {}, extended{Excretie_TAN_Melkvee('S')} + Excretie_TAN_OvGraas('S'));
    p.ZetGetal(kTAN_Excretie_Wei, {}, extended{Excretie_TAN_Melkvee('W')} + Excretie_TAN_OvGraas('W'));
    // Housing production is slurry plus solid manure. It differs from the excretion in the house
    // because part of the organic N turns into TAN in slurry and part of the TAN is bound in solid
    // manure.
    p.ZetGetal(kTAN_Productie_Stal, {},
               extended{TAN_ProductieDm_Melkvee()} + TAN_ProductieDm_OvGraas() + TAN_ProductieVm_Melkvee() +
                   TAN_ProductieVm_OvGraas());
    p.ZetGetal(kTAN_Productie_Wei, {}, extended{TAN_ProductieWm_Melkvee()} + TAN_ProductieWm_OvGraas());

    // 7. Housing reductions of the slurry emission.
    p.Zet(kRedDrijfMk, (1 - extended{EmissieFactor_Stal("MK", emi_stal)}) * 100);
    // A factor of 0.7 becomes a reduction of 30 percent. A factor of 1, as in a run where TypeZUZ
    // is not "MK", gives 0, and housing that emits more than the reference gives a negative
    // figure.
    p.Zet(kRedDrijfPi, (1 - extended{EmissieFactor_Stal("PI", emi_stal)}) * 100);
    p.Zet(kRedDrijfKa, (1 - extended{EmissieFactor_Stal("KA", emi_stal)}) * 100);

    // 8. Organic manure applied per land use.
    const struct {
        // The code handed to MstBemestingHa; it has to be one that method knows, whatever the
        // output member is called.
        const char* land;
        extended opp;
        // References to the constants at namespace level, which outlive this table, so nothing is
        // copied.
        const TVeldRij &n, &tan;
    } landen[] = {
        {"Natuur", in.OppNatuur(), kOmToed_Natuur_N, kOmToed_Natuur_TAN},
        {"Graspr", in.OppGraspr(), kOmToed_Graspr_N, kOmToed_Graspr_TAN},
        {"Mais", in.OppMais(), kOmToed_Mais_N, kOmToed_Mais_TAN},
        {"Akker", in.OppAkker(), kOmToed_Akker_N, kOmToed_Akker_TAN},
    };
    // The application is known per hectare and published as a farm total: 20 ha at 170 kg gives
    // 3400 kg.
    for (const auto& l : landen) {
        p.ZetGetal(l.n, {}, l.opp * MstBemestingHa(l.land, "N"));
        p.ZetGetal(l.tan, {}, l.opp * MstBemestingHa(l.land, "TAN"));
    }
}

}  // namespace tolvane
