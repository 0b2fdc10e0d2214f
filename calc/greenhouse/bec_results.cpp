// The greenhouse-gas results in the output: the oxidation of storage methane, the organic
// matter per nitrogen of applied manure, the soil-carbon tables, the feed additives, the
// footprint per kg of corrected milk (once with peat counted as mineral soil, once as it is) and
// the emission tables per kind of CO2.

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "calc/greenhouse/bec_internal.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// A row of a member of a record inside the output, with its pattern.
#define TOLVANE_UITVOER_IN(rec, R, lid, ...) \
    ::tolvane::MaakRij<decltype(R::lid)>(    \
        #rec "." #lid, offsetof(::tolvane::TRekenUitvoer, rec) + offsetof(R, lid) __VA_OPT__(, ) __VA_ARGS__)
// The offset is the place of Broeikasgassen in the output plus the place of the field in RecBkg,
// and the type is taken from the field itself. A row therefore follows the record when its layout
// changes, and a field that no longer exists stops the build.
#define TOLVANE_BKG(lid, ...) TOLVANE_UITVOER_IN(Broeikasgassen, ::tolvane::RecBkg, lid __VA_OPT__(, ) __VA_ARGS__)

#define TOLVANE_GETAL(lid) constexpr TVeldRij k##lid = TOLVANE_UITVOER(lid)
TOLVANE_GETAL(CH4oxi_pcMesttot);
TOLVANE_GETAL(CH4oxi_pcDmOnbew);
TOLVANE_GETAL(CH4oxi_CorUit_fac);
TOLVANE_GETAL(CH4oxi_ExtraUit_m3);
TOLVANE_GETAL(ToedOSN_WmGraas);
TOLVANE_GETAL(ToedOSN_DmGraas);
TOLVANE_GETAL(ToedOSN_VmGraas);
TOLVANE_GETAL(ToedOSN_DmStal);
TOLVANE_GETAL(ToedOSN_VmStal);
TOLVANE_GETAL(ToedOSN_Compost);
TOLVANE_GETAL(ToedOSN_FracDun);
TOLVANE_GETAL(ToedOSN_FracDik);
TOLVANE_GETAL(ToedOSN_RenuWat);
TOLVANE_GETAL(ToedOSN_MinConc);
TOLVANE_GETAL(ToedOSN_Digest);
TOLVANE_GETAL(ToedOSN_Overig);
#undef TOLVANE_GETAL

// A text field whose cells need different numbers of decimals gets one row per pattern, all
// pointing at the same field. Where the name ends in a digit, that is the number of decimals.
// SchrijfResultaten picks the row cell by cell, so a changed pattern only touches the cells
// written through that row.
constexpr TVeldRij kMinerAreaal = TOLVANE_UITVOER(BEC_Miner_Areaal, "0.00");
constexpr TVeldRij kMinerBodem2 = TOLVANE_UITVOER(BEC_Miner_Bodem, "0.00");
constexpr TVeldRij kMinerBodem1 = TOLVANE_UITVOER(BEC_Miner_Bodem, "0.0");
constexpr TVeldRij kMinerAanAfv = TOLVANE_UITVOER(BEC_Miner_AanAfv, "0.0");
constexpr TVeldRij kMinerBalans1 = TOLVANE_UITVOER(BEC_Miner_Balans, "0.0");
constexpr TVeldRij kMinerBalans0 = TOLVANE_UITVOER(BEC_Miner_Balans, "0");
constexpr TVeldRij kOrganAreaal = TOLVANE_UITVOER(BEC_Organ_Areaal, "0.00");
constexpr TVeldRij kOrganAfbraak1 = TOLVANE_UITVOER(BEC_Organ_Afbraak, "0.0");
constexpr TVeldRij kOrganAfbraak0 = TOLVANE_UITVOER(BEC_Organ_Afbraak, "0");
constexpr TVeldRij kOrganHydro = TOLVANE_UITVOER(BEC_Organ_Hydro);
constexpr TVeldRij kKoolstofSam2 = TOLVANE_UITVOER(BEC_Koolstof_Sam, "0.00");
constexpr TVeldRij kKoolstofSam0 = TOLVANE_UITVOER(BEC_Koolstof_Sam, "0");
constexpr TVeldRij kKoolstofMelk = TOLVANE_UITVOER(BEC_Koolstof_Melk, "0");
constexpr TVeldRij kHH_Zwavelzuur = TOLVANE_UITVOER(HH_Zwavelzuur, "0");
constexpr TVeldRij kHH_Salpeterzuur = TOLVANE_UITVOER(HH_Salpeterzuur, "0");
constexpr TVeldRij kHH_Natronloog = TOLVANE_UITVOER(HH_Natronloog, "0");
constexpr TVeldRij kSil0 = TOLVANE_UITVOER(Voeding_Sil, "0");
constexpr TVeldRij kSil1 = TOLVANE_UITVOER(Voeding_Sil, "0.0");
constexpr TVeldRij kBov0 = TOLVANE_UITVOER(Voeding_Bov, "0");
constexpr TVeldRij kBov1 = TOLVANE_UITVOER(Voeding_Bov, "0.0");
constexpr TVeldRij kAdd0 = TOLVANE_UITVOER(Voeding_Add, "0");
constexpr TVeldRij kAdd1 = TOLVANE_UITVOER(Voeding_Add, "0.0");
#define TOLVANE_ENE(rec, lid) TOLVANE_UITVOER_IN(rec, ::tolvane::RecEneVerbruik, lid)
// The order elek, gas, prop, olie, dies is shared with kEneNorm and with the two value lists at
// the end of SchrijfResultaten. They are matched by index alone, so a change of order has to be
// made in all four.
constexpr TVeldRij kEneReken[] = {TOLVANE_ENE(EneVerbruikReken, Elek_kwh), TOLVANE_ENE(EneVerbruikReken, Gas_m3),
                                  TOLVANE_ENE(EneVerbruikReken, Prop_ltr), TOLVANE_ENE(EneVerbruikReken, Olie_ltr),
                                  TOLVANE_ENE(EneVerbruikReken, Dies_ltr)};
constexpr TVeldRij kEneNorm[] = {TOLVANE_ENE(EneVerbruikNorm, Elek_kwh), TOLVANE_ENE(EneVerbruikNorm, Gas_m3),
                                 TOLVANE_ENE(EneVerbruikNorm, Prop_ltr), TOLVANE_ENE(EneVerbruikNorm, Olie_ltr),
                                 TOLVANE_ENE(EneVerbruikNorm, Dies_ltr)};
#undef TOLVANE_ENE

#define TOLVANE_B(lid) constexpr TVeldRij kB_##lid = TOLVANE_BKG(lid)
TOLVANE_B(CO2_Pens);
TOLVANE_B(CO2_Pens_Mk);
TOLVANE_B(CO2_Pens_Jv);
TOLVANE_B(CO2_Pens_Red);
TOLVANE_B(CO2_Stal);
TOLVANE_B(CO2_Stal_CH4_M);
TOLVANE_B(CO2_Stal_N2O_D);
TOLVANE_B(CO2_Stal_N2O_I);
TOLVANE_B(CO2_Veld);
TOLVANE_B(CO2i_Veld_Gras);
TOLVANE_B(CO2i_Veld_Mais);
TOLVANE_B(CO2i_Veld_Akker);
TOLVANE_B(CO2e_Veld_Gras);
TOLVANE_B(CO2e_Veld_Mais);
TOLVANE_B(CO2e_Veld_Akker);
TOLVANE_B(CO2_Ene);
TOLVANE_B(CO2_Aan);
TOLVANE_B(CO2_Aan_KvMp);
TOLVANE_B(CO2v_Aan_Gras);
TOLVANE_B(CO2v_Aan_Mais);
TOLVANE_B(CO2v_Aan_RvBp);
TOLVANE_B(CO2v_Aan_Kv);
TOLVANE_B(CO2v_Aan_Mp);
TOLVANE_B(CO2v_Aan_KvMp);
TOLVANE_B(CO2_Add_Veen);
TOLVANE_B(CO2_Add_Veen1);
TOLVANE_B(CO2_Add_Veen2);
TOLVANE_B(CO2_Add_Veen3);
TOLVANE_B(EneCMelk);
TOLVANE_B(EneVlees);
TOLVANE_B(ProdCMelk);
TOLVANE_B(ProdVlees);
TOLVANE_B(AllocCMelk);
TOLVANE_B(AllocVlees);
#undef TOLVANE_B
// The text tables are whole kilograms of CO2-eq a year.
#define TOLVANE_T(lid) constexpr TVeldRij kB_##lid = TOLVANE_BKG(lid, "0")
TOLVANE_T(Pens);
TOLVANE_T(Stop);
TOLVANE_T(Veld);
TOLVANE_T(Energie);
TOLVANE_T(Aanvoer);
TOLVANE_T(Totaal);
#undef TOLVANE_T

// The field emissions of the footprint, in the order of their fields.
const std::pair<TVeldRij, Tco2veld> kVeld[] = {
    {TOLVANE_BKG(CO2_Veld_CH4_Wm), co2veld_ch4_wm},    {TOLVANE_BKG(CO2_Veld_N2O_Lea), co2veld_n2o_lea},
    {TOLVANE_BKG(CO2_Veld_N2O_Vol), co2veld_n2o_vol},  {TOLVANE_BKG(CO2_Veld_N2O_Wm), co2veld_n2o_wm},
    {TOLVANE_BKG(CO2_Veld_N2O_Km), co2veld_n2o_km},    {TOLVANE_BKG(CO2_Veld_N2O_Om), co2veld_n2o_om},
    {TOLVANE_BKG(CO2_Veld_N2O_Rd), co2veld_n2o_red},   {TOLVANE_BKG(CO2_Veld_N2O_Gr), co2veld_n2o_gr},
    {TOLVANE_BKG(CO2_Veld_N2O_Ve), co2veld_n2o_veen},  {TOLVANE_BKG(CO2_Veld_CH4_Ve), co2veld_ch4_veen},
    {TOLVANE_BKG(CO2_Veld_CO2_Ve), co2veld_co2_veen},  {TOLVANE_BKG(CO2_Veld_CO2_Kal), co2veld_co2_kalk},
    {TOLVANE_BKG(CO2_Veld_CO2_Ure), co2veld_co2_urea},
};
// Energy: the first six make up CO2_Ene.
const std::pair<TVeldRij, Tco2ene> kEne[] = {
    {TOLVANE_BKG(CO2_Ene_Elek), co2ene_elek}, {TOLVANE_BKG(CO2_Ene_Dies), co2ene_dies},
    {TOLVANE_BKG(CO2_Ene_NGas), co2ene_ngas}, {TOLVANE_BKG(CO2_Ene_Prop), co2ene_prop},
    {TOLVANE_BKG(CO2_Ene_Olie), co2ene_olie}, {TOLVANE_BKG(CO2_Ene_Prod), co2ene_prod},
    {TOLVANE_BKG(CO2_Ene_Mest), co2ene_mest},
};
// The order matters in two ways: kAanKv and kAanMp point into this list by position, and the
// footprint loop runs over exactly 13 entries. A row added in front of CO2_Aan_Kv shifts both
// places; a row added anywhere needs the loops and their buffer enlarged.
const std::pair<TVeldRij, Tco2aan> kAan[] = {
    {TOLVANE_BKG(CO2_Aan_Mech), co2aan_mech},   {TOLVANE_BKG(CO2_Aan_Bewerk), co2aan_bewerk},
    {TOLVANE_BKG(CO2_Aan_Gras), co2aan_gras},   {TOLVANE_BKG(CO2_Aan_Mais), co2aan_mais},
    {TOLVANE_BKG(CO2_Aan_RvBp), co2aan_rvbp},   {TOLVANE_BKG(CO2_Aan_Kv), co2aan_kv},
    {TOLVANE_BKG(CO2_Aan_Mp), co2aan_mp},       {TOLVANE_BKG(CO2_Aan_Mest), co2aan_mest},
    {TOLVANE_BKG(CO2_Aan_Vee), co2aan_vee},     {TOLVANE_BKG(CO2_Aan_Water), co2aan_water},
    {TOLVANE_BKG(CO2_Aan_Stro), co2aan_stro},   {TOLVANE_BKG(CO2_Aan_Gwbm), co2aan_gwbm},
    {TOLVANE_BKG(CO2_Aan_Afdek), co2aan_afdek},
};
constexpr int kAanKv = 5, kAanMp = 6;  // places in kAan

// A text of the tables read back as TekstNaarGetal reads it. The tables write whole kilograms,
// so a sign and digits are read here directly (exact up to 18 digits, as there); anything else
// goes through TekstNaarGetal.
single TabelGetal(std::string_view t) {
    // i is the number of sign characters, so the digits start at t[i].
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    // An empty text and a lone minus sign hold no digits and go to TekstNaarGetal. The limit of 18
    // digits also keeps m from overflowing, as the largest value, 10^18 - 1, fits well within 64
    // bits.
    if (t.size() == i || t.size() - i > 18) return TekstNaarGetal(t);
    std::uint64_t m = 0;
    for (std::size_t j = i; j < t.size(); ++j) {
        const char c = t[j];
        // A decimal sign, a thousands separator or a space ends the short route, and the whole
        // text is then read again from the start by TekstNaarGetal.
        if (c < '0' || c > '9') return TekstNaarGetal(t);
        m = m * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // The sign is applied after widening, since m is unsigned. "-1250" gives i = 1, m = 1250 and
    // the result -1250. The rounding to single happens once, on the finished number.
    const extended v = static_cast<extended>(m);
    return static_cast<single>(i ? -v : v);
}

// Peat counted as mineral soil: its share spread evenly over the five mineral soils.
void VeenAlsMineraal(arr6& s) {
    // The peat share is saved before it is cleared. With shares 40, 60, 0, 0, 0, 0 the result is
    // 0, 68, 8, 8, 8, 8: the sum stays 100. A peat share of zero adds nothing, which lets
    // Gewijzigd tell afterwards whether there was any peat.
    const single veen = s[1];
    s[1] = 0;
    for (int c = 2; c <= 6; ++c) s[c] += veen / 5;
}

}  // namespace

// Takes the four sets of soil shares as they are at construction, so it has to be made before
// VeenAlsMineraal touches them. The invoer itself is kept by reference and must outlive this
// object.
TReken_BEC::TBodemAandelenTerug::TBodemAandelenTerug(TRekenInvoer& in)
    : in_(in), bewaard_{in.PcBodemNatuur, in.PcBodemGraspr, in.PcBodemMais, in.PcBodemAkker} {}

// Compares the shares bit by bit with the ones kept, so even the smallest change counts and a NaN
// equals itself. The order of nu has to match the order in which the constructor filled bewaard_.
bool TReken_BEC::TBodemAandelenTerug::Gewijzigd() const {
    const arr6* nu[] = {&in_.PcBodemNatuur, &in_.PcBodemGraspr, &in_.PcBodemMais, &in_.PcBodemAkker};
    for (int i = 0; i < 4; ++i)
        for (int c = 1; c <= 6; ++c)
            if (std::bit_cast<std::uint32_t>((*nu[i])[c]) != std::bit_cast<std::uint32_t>(bewaard_[i][c])) return true;
    return false;
}

// Puts the kept shares back in the same order in which they were taken. The kept set is not
// altered, so Gewijzigd returns false right after this call.
void TReken_BEC::TBodemAandelenTerug::Zet() {
    in_.PcBodemNatuur = bewaard_[0];
    in_.PcBodemGraspr = bewaard_[1];
    in_.PcBodemMais = bewaard_[2];
    in_.PcBodemAkker = bewaard_[3];
}

// Writes the results block by block, and the order counts: later blocks read back what earlier
// ones put in the output, such as the allocation and production behind C and the table texts
// behind the totals. Block 11 temporarily changes the soil shares of the input and restores them
// before its second pass.
void TReken_BEC::SchrijfResultaten() {
    TRekenInvoer& in = Invoer();
    // Without the kringloop calculation this method leaves the output untouched.
    if (!in.jnRekenKringloop) return;
    TPublicatie p(Ctx());
    TRekenUitvoer& uit = Uitvoer();
    // Nothing the footprint getters read changes here but the soil shares of the two passes,
    // which keep their figures apart.
    const TCO2Onthouden onthouden(*this);

    // 1 and 2. Oxidation of storage methane; organic matter per nitrogen of applied manure.
    p.ZetGetal(kCH4oxi_pcMesttot, {}, v_.FCH4stop_PcGeoxideerd);
    p.ZetGetal(kCH4oxi_pcDmOnbew, {}, v_.FCH4dmonb_PcGeoxideerd);
    // The test reads the field written just above, so the figure in the output decides. At zero or
    // below, the correction factor and the two extra-excretion figures are not set here.
    if (uit.CH4oxi_pcDmOnbew > 0) {
        p.ZetGetal(kCH4oxi_CorUit_fac, {}, FMethaanOxidatie->CorUit_fac());
        p.ZetGetal(kCH4oxi_ExtraUit_m3, {}, FMethaanOxidatie->ExtraUit_m3());
        uit.CH4oxi_ExtraUit_dg = FMethaanOxidatie->ExtraUit_dg();
    }
    // The pairs refer to the rows and do not copy them, which holds because the rows are constants
    // of the whole file.
    const std::pair<const TVeldRij&, single> osn[] = {
        {kToedOSN_WmGraas, v_.FToediening_WmGraas_OSN}, {kToedOSN_DmGraas, v_.FToediening_DmGraas_OSN},
        {kToedOSN_VmGraas, v_.FToediening_VmGraas_OSN}, {kToedOSN_DmStal, v_.FToediening_DmStal_OSN},
        {kToedOSN_VmStal, v_.FToediening_VmStal_OSN},   {kToedOSN_Compost, v_.FToediening_Compost_OSN},
        {kToedOSN_FracDun, v_.FToediening_FracDun_OSN}, {kToedOSN_FracDik, v_.FToediening_FracDik_OSN},
        {kToedOSN_RenuWat, v_.FToediening_RenuWat_OSN}, {kToedOSN_MinConc, v_.FToediening_Minconc_OSN},
        {kToedOSN_Digest, v_.FToediening_Digest_OSN},   {kToedOSN_Overig, v_.FToediening_Overig_OSN},
    };
    for (const auto& [rij, waarde] : osn) p.ZetGetal(rij, {}, waarde);

    // 3 to 7. Soil carbon per land use (1 G, 2 M, 3 A, 4 T).
    const char landen[] = {'G', 'M', 'A', 'T'};
    // L is the column in the tables, g the letter the getters expect. A land use without mineral
    // soil or without peat soil leaves the cells of that part unwritten, so no rows of zeros
    // appear there.
    for (int L = 1; L <= 4; ++L) {
        const char g = landen[L - 1];
        const single miner = GetMiner_Areaal(g), organ = GetOrgan_Areaal(g);
        if (miner > 0) {
            p.Zet(kMinerAreaal, {1, L}, miner);
            // Row 1 holds the area, so text i goes to row i + 1.
            for (int i = 1; i <= 3; ++i) p.ZetTekst(kMinerAreaal, {i + 1, L}, GetMiner_Dekking(g, i));
            // The first three rows are written with two decimals, the last two with one.
            for (int i = 1; i <= 5; ++i) p.Zet(i <= 3 ? kMinerBodem2 : kMinerBodem1, {i, L}, GetMiner_Bodem(g, i));
            for (int i = 1; i <= 4; ++i) p.Zet(kMinerAanAfv, {i, L}, GetMiner_AanAfv(g, i));
            p.Zet(kMinerBalans1, {1, L}, GetMiner_Balans(g, 1));
            p.Zet(kMinerBalans0, {2, L}, GetMiner_Balans(g, 2));
        }
        if (organ > 0) {
            p.Zet(kOrganAreaal, {1, L}, organ);
            const extended kust = GetOrgan_Kustvl(g);
            // The second number is the remainder to 100, so a share of 35 reads "35 | 65".
            p.ZetTekst(kOrganAreaal, {2, L}, FormatFloat("0", kust) + " | " + FormatFloat("0", 100 - kust));
            p.ZetTekst(kOrganAreaal, {3, L}, GetOrgan_Dekking(g));
            p.Zet(kOrganAfbraak1, {1, L}, GetVeen_Koolstof(g));
            p.Zet(kOrganAfbraak0, {2, L}, GetVeen_Emissie(g));
        }
    }
    const char regios[] = {'K', 'H'};
    // Here the columns are the two regions and not the land uses; GetOrgan_Areaal takes either
    // kind of letter. A region without peat area keeps its column unwritten.
    for (int r = 1; r <= 2; ++r)
        if (GetOrgan_Areaal(regios[r - 1]) > 0)
            for (int i = 1; i <= 6; ++i) p.ZetTekst(kOrganHydro, {i, r}, GetOrgan_Bodem(regios[r - 1], i));
    for (int L = 1; L <= 4; ++L) {
        const char g = landen[L - 1];
        // Mineral and peat area are added, so a land use with only one of the two still gets its
        // column. The first term is widened so that the addition is done in extended. The negated
        // test below also skips a NaN.
        const extended opp = extended{GetMiner_Areaal(g)} + GetOrgan_Areaal(g);
        if (!(opp > 0)) continue;
        p.Zet(kKoolstofSam2, {1, L}, opp);
        p.Zet(kKoolstofSam0, {2, L}, GetKoolstof_Sam(g, 2));
        p.Zet(kKoolstofSam0, {3, L}, GetKoolstof_Sam(g, 3));
    }
    const char posten[] = {'T', 'L', 'V'};
    // The second index is the place in posten, counted from 0, while v counts from 1.
    for (int v = 1; v <= 2; ++v)
        for (int post = 0; post <= 2; ++post) p.Zet(kKoolstofMelk, {v, post}, GetKoolstof_Melk(posten[post], v));

    // 8. Acid and lye of stripping.
    TReken& reken = Reken();
    if (reken.MST().Velden().FProductieStripwat.Ton > 0) {
        p.ZetNietNul(kHH_Zwavelzuur, {}, extended{ZuurLuchtwasser()} + ZuurStrippen_Zwavel());
        p.ZetNietNul(kHH_Salpeterzuur, {}, ZuurStrippen_Salpeter());
        p.ZetNietNul(kHH_Natronloog, {}, LoogStrippen());
    }

    // 9. The two methane-reducing feed additives and their combination.
    {
        // The last argument asks for the dairy share instead of the whole farm, as in variant 2 of
        // the tables in block 13.
        const extended Mk = CO2_Pens_Alloc(co2pens_mk, co2_tot, true);
        const extended Jv = CO2_Pens_Alloc(co2pens_jv, co2_tot, true);
        const extended Red = CO2_Pens_Alloc(co2pens_red, co2_tot, true);
        const extended I = reken.ZUZ().Velden().Opname_Mk.Tot_Kgds;
        // 8760 is 365 days of 24 hours. With 1752 hours of grazing u is 1 - 0.2 = 0.8.
        const extended u = 1 - extended{in.UrenWeidegangMk()} / 8760;  // share of the year indoors
        // The reductions come as percentages and are kept as fractions, so they can be multiplied
        // with each other and with the emission below.
        const extended s = extended{CH4_ReductieSil(static_cast<single>(I))} / 100;
        const extended b = extended{CH4_ReductieBov(static_cast<single>(I))} / 100;
        const extended R = RestFr_Voeren("KV");
        const extended A = VeiligDelen(AllocatieFactorCMelk(), ProductieCMelk());
        // The additives' reductions apply to Mk only. This share converts them to a reduction of
        // Mk and Jv together: with Mk 300000 and Jv 100000 it is 0.75, so a 10% reduction shows as
        // 7.5.
        const extended mkDeel = VeiligDelen(Mk, Mk + Jv);
        p.Zet(kSil0, {1}, in.VerbruikSilvNO3_Kg);
        // Kilograms of additive per kilogram of intake, times 1000, gives grams per kilogram. With
        // R = 1, 500 kg over an intake of 250000 kg reads 2.0.
        p.Zet(kSil1, {2}, VeiligDelen(R * in.VerbruikSilvNO3_Kg, I) * 1000);
        p.Zet(kSil1, {3}, mkDeel * s * 100);
        p.Zet(kSil0, {4}, A * Mk * 1000 * s);
        p.Zet(kBov0, {1}, in.VerbruikBov3NOP_Kg);
        // This dose is spread over the indoor part of the intake only and is given in milligrams
        // per kilogram, hence the factor 1000 twice. With R = 1, 15 kg over 250000 kg and u = 0.8
        // gives 15 / 200000 * 1000000 = 75.
        p.Zet(kBov0, {2}, VeiligDelen(R * in.VerbruikBov3NOP_Kg, I * u) * 1000 * 1000);
        p.Zet(kBov1, {3}, mkDeel * b * 100);
        p.Zet(kBov0, {4}, A * Mk * 1000 * b);
        p.Zet(kAdd0, {1}, extended{in.VerbruikSilvNO3_Kg} + in.VerbruikBov3NOP_Kg);
        // The second reduction works on what the first leaves, so the percentages are not simply
        // added: 10% and 30% give 1 - 0.9 * 0.7, or 37.0 and not 40. Place 2 of this field is not
        // written here.
        p.Zet(kAdd1, {3}, (1 - (1 - s) * (1 - b)) * 100);
        // Red enters the footprint as a term that is added, so a saving is a negative amount; the
        // minus sign shows it as a positive one.
        p.Zet(kAdd0, {4}, A * -Red * 1000);
    }

    // 10. Production and allocation; C turns kg CO2-eq per year into g per kg corrected milk.
    RecBkg& bkg = uit.Broeikasgassen;
    p.ZetGetal(kB_EneCMelk, {}, EnergieMelk());
    p.ZetGetal(kB_EneVlees, {}, EnergieVlees("TOT"));
    p.ZetGetal(kB_ProdCMelk, {}, ProductieCMelk());
    const char* vlees[] = {"TOT", "MK", "PI", "KA", "NU"};
    // Place 0 takes the total and places 1 to 4 the separate kinds, in the order of vlees.
    for (int i = 0; i <= 4; ++i) p.ZetGetal(kB_ProdVlees, {i}, ProductieVlees(vlees[i]));
    p.ZetGetal(kB_AllocCMelk, {}, AllocatieFactorCMelk());
    p.ZetGetal(kB_AllocVlees, {}, AllocatieFactorVlees());
    // Both terms are read back from the output, so C agrees with the allocation and production
    // shown there; they must be written first. An allocation of 0.85 over 850000 kg gives C =
    // 0.001, and 1200000 kg CO2-eq then becomes 1200 g per kg of milk.
    const extended C = 1000 * VeiligDelen(bkg.AllocCMelk, bkg.ProdCMelk);

    // 11. The footprint twice: peat counted as mineral soil, then as it is. Per pass the total,
    // its peat emissions and the peat oxidation of purchased grass are kept.
    const struct { extended CH4bio, N2O; } gwp{Normen().Normen_GHG().Gwp_CH4bio, Normen().Normen_GHG().Gwp_N2O};
    // Indexed by pass number, so place 0 stays unused.
    extended T[3] = {}, V[3] = {}, G[3] = {};
    {
        // Has to be made before the first pass, while the shares are still those of the input.
        TReken_BEC::TBodemAandelenTerug terug(in);
        bool veen = true;
        for (int pass = 1; pass <= 2; ++pass) {
            if (pass == 1) {
                VeenAlsMineraal(in.PcBodemNatuur);
                VeenAlsMineraal(in.PcBodemGraspr);
                VeenAlsMineraal(in.PcBodemMais);
                VeenAlsMineraal(in.PcBodemAkker);
                // Without peat the shares stay as they are, and so do the figures.
                veen = terug.Gewijzigd();
            } else {
                // The shares go back before anything of pass 2 is calculated. Since both passes
                // write the same fields, the order of the passes also settles that the output ends
                // with peat as it is.
                terug.Zet();
            }
            // Pass 1 puts the figures of the shares as given aside, pass 2 takes them back.
            if (veen) onthouden.Wissel();
            // Each field as written (single), so the sums add what the output holds.
            const auto zet = [&](const TVeldRij& rij, extended waarde) {
                p.ZetGetal(rij, {}, waarde);
                return extended{static_cast<single>(waarde)};
            };
            const extended pensMk = zet(kB_CO2_Pens_Mk, CO2_Pens_Alloc(co2pens_mk, co2_tot, true) * C);
            const extended pensJv = zet(kB_CO2_Pens_Jv, CO2_Pens_Alloc(co2pens_jv, co2_tot, true) * C);
            const extended pensRed = zet(kB_CO2_Pens_Red, CO2_Pens_Alloc(co2pens_red, co2_tot, true) * C);
            const extended pens = zet(kB_CO2_Pens, pensMk + pensJv + pensRed);

            // Oxidised methane counts as 1 kg CO2-eq per kg.
            const extended Q = CH4_Stop(ch4stop_melkvee), pox = extended{v_.FCH4stop_PcGeoxideerd} / 100;
            // The oxidised part no longer counts with the methane factor but with 1. If the factor
            // were 30 and 10% were oxidised, each kilogram would count as 30 * 0.9 + 1 * 0.1 =
            // 27.1.
            const extended ch4 = zet(kB_CO2_Stal_CH4_M, Q * C * gwp.CH4bio * (1 - pox) + Q * C * 1 * pox);
            const extended n2oD = zet(kB_CO2_Stal_N2O_D, (extended{BenN2O_Stal(n2omop_melkvee)} +
                                                          BenN2O_Stal(n2omop_mestbew_graas)) * C * gwp.N2O);
            const extended n2oI = zet(kB_CO2_Stal_N2O_I, extended{BenN2O_Stal(n2omop_volmlk)} * C * gwp.N2O);
            const extended stal = zet(kB_CO2_Stal, ch4 + n2oD + n2oI);

            extended veld = 0;
            for (const auto& [rij, cat] : kVeld) veld += zet(rij, CO2_Veld_Alloc(cat, co2_tot, true) * C);
            // From here veld is the total as the output holds it, rounded to single, and no longer
            // the running sum; ene and aan are treated the same way.
            veld = zet(kB_CO2_Veld, veld);

            extended ene = 0;
            for (int i = 0; i < 7; ++i) {
                const extended w = zet(kEne[i].first, CO2_Ene_Alloc(kEne[i].second, co2_tot, true) * C);
                // CO2_Ene_Mest, the last row, is written as a field of its own but stays out of
                // the sum.
                if (i < 6) ene += w;
            }
            ene = zet(kB_CO2_Ene, ene);

            extended aan = 0;
            extended aanW[13];
            for (int i = 0; i < 13; ++i) aanW[i] = zet(kAan[i].first, CO2_Aan_Alloc(kAan[i].second, co2_tot, true) * C);
            // Kv and Mp are first joined in their own field, and that written figure goes into the
            // total. The loop below therefore skips both, or they would count twice.
            const extended kvmp = zet(kB_CO2_Aan_KvMp, aanW[kAanKv] + aanW[kAanMp]);
            for (int i = 0; i < 13; ++i)
                if (i != kAanKv && i != kAanMp) aan += aanW[i];
            aan = zet(kB_CO2_Aan, aan + kvmp);

            T[pass] = pens + stal + veld + ene + aan;
            // Read from the output within the pass, because the next pass overwrites these three
            // fields.
            V[pass] = extended{bkg.CO2_Veld_N2O_Ve} + bkg.CO2_Veld_CH4_Ve + bkg.CO2_Veld_CO2_Ve;
            // The peat oxidation of purchased grass is kept apart because block 12 takes it out of
            // both totals before comparing them.
            G[pass] = extended{CO2_Aan_Alloc(co2aan_gras, co2_vox, true)} * C;
        }
    }
    // The shares are as given again: the figures kept are those of pass 2.

    // 12. Peat oxidation of purchased feed, the peat addition and the field emissions by crop.
    const auto vox = [&](Tco2aan cat) { return extended{CO2_Aan_Alloc(cat, co2_vox, true)} * C; };
    p.ZetGetal(kB_CO2v_Aan_Gras, {}, vox(co2aan_gras));
    p.ZetGetal(kB_CO2v_Aan_Mais, {}, vox(co2aan_mais));
    p.ZetGetal(kB_CO2v_Aan_RvBp, {}, vox(co2aan_rvbp));
    p.ZetGetal(kB_CO2v_Aan_Kv, {}, vox(co2aan_kv));
    p.ZetGetal(kB_CO2v_Aan_Mp, {}, vox(co2aan_mp));
    p.ZetGetal(kB_CO2v_Aan_KvMp, {}, extended{bkg.CO2v_Aan_Kv} + bkg.CO2v_Aan_Mp);
    // Without organic soil the four addition fields are not set here.
    if (in.OppBedrijfOrgan() > 0) {
        // The difference between the passes that is left after taking out peat emissions and
        // purchased grass. With T 1000 and 1150, V 0 and 120 and G 20 in both, this is 1010 - 980
        // = 30. Adding V[2] and G[2] brings the whole addition to 170.
        p.ZetGetal(kB_CO2_Add_Veen1, {}, (T[2] - V[2] - G[2]) - (T[1] - V[1] - G[1]));
        p.ZetGetal(kB_CO2_Add_Veen2, {}, V[2]);
        p.ZetGetal(kB_CO2_Add_Veen3, {}, G[2]);
        p.ZetGetal(kB_CO2_Add_Veen, {}, extended{bkg.CO2_Add_Veen1} + bkg.CO2_Add_Veen2 + bkg.CO2_Add_Veen3);
    }
    const auto veldC = [&](Tco2veld cat) { return extended{CO2_Veld_Alloc(cat, co2_tot, true)} * C; };
    p.ZetGetal(kB_CO2e_Veld_Gras, {}, veldC(co2veld_prodg_e));
    p.ZetGetal(kB_CO2e_Veld_Mais, {}, veldC(co2veld_prodm_e));
    p.ZetGetal(kB_CO2e_Veld_Akker, {}, veldC(co2veld_proda_e));
    p.ZetGetal(kB_CO2i_Veld_Gras, {}, veldC(co2veld_prodg_i));
    p.ZetGetal(kB_CO2i_Veld_Mais, {}, veldC(co2veld_prodm_i));
    p.ZetGetal(kB_CO2i_Veld_Akker, {}, veldC(co2veld_proda_i));

    // 13. Emission tables in kg CO2-eq per year: variant 1 the whole farm, 2 the dairy share;
    // columns 1..4 by kind, column 0 the sum of the four texts as written.
    constexpr Tco2cat kolommen[] = {co2_bio, co2_fos, co2_luc, co2_vox};
    // Each cell as its text reads, by row, variant and column: read once as written, for the
    // row's sum and for the totals below.
    using TGelezen = single[8][3][5];
    // Rows, variants and columns count from 1 as in the output, apart from column 0 for the sum;
    // the other zero places are unused. Eight rows leave room for the seven of the largest table.
    TGelezen gPens{}, gStop{}, gVeld{}, gEnergie{}, gAanvoer{};
    // Fills one table and keeps what its texts read. The argument cellen must be the same field
    // that rij describes, because each cell is read back right after it is written.
    const auto tabel = [&](const TVeldRij& rij, const auto& cellen, int rijen, TGelezen& gelezen, const auto& waarde) {
        for (int r = 1; r <= rijen; ++r)
            for (int v = 1; v <= 2; ++v) {
                extended som = 0;
                for (int k = 1; k <= 4; ++k) {
                    p.Zet(rij, {r, v, k}, waarde(r, kolommen[k - 1], v == 2));
                    // Adding the rounded texts makes the row add up for the reader: three cells of
                    // 10.4 and one of 0 read 10, 10, 10 and 0, so the sum reads 30 and not 31.
                    som += gelezen[r][v][k] = TabelGetal(cellen[r][v][k]);
                }
                p.Zet(rij, {r, v, 0}, som);
                gelezen[r][v][0] = TabelGetal(cellen[r][v][0]);
            }
    };
    // The row count passed to tabel has to equal the length of the list, here and for the tables
    // below, because the list is indexed with r - 1. The same counts return in rijen for the
    // totals.
    constexpr Tco2pens pens[] = {co2pens_vg, co2pens_gk, co2pens_sm, co2pens_nt, co2pens_kv, co2pens_ovg};
    tabel(kB_Pens, bkg.Pens, 6, gPens, [&](int r, Tco2cat c, bool a) {
        extended w = CO2_Pens_Alloc(pens[r - 1], c, a);
        // The row of co2pens_kv also takes in co2pens_mp, which has no row of its own; leaving
        // this out would drop it from the table and the totals.
        if (pens[r - 1] == co2pens_kv) w += CO2_Pens_Alloc(co2pens_mp, c, a);
        return w;
    });
    constexpr Tco2stop stop[] = {co2stop_ch4, co2stop_n2o};
    tabel(kB_Stop, bkg.Stop, 2, gStop, [&](int r, Tco2cat c, bool a) { return CO2_Stop_Alloc(stop[r - 1], c, a); });
    constexpr Tco2veld veld[] = {co2veld_ch4, co2veld_n2o, co2veld_co2};
    tabel(kB_Veld, bkg.Veld, 3, gVeld, [&](int r, Tco2cat c, bool a) { return CO2_Veld_Alloc(veld[r - 1], c, a); });
    constexpr Tco2ene ene[] = {co2ene_elek, co2ene_ngas, co2ene_dies, co2ene_prol, co2ene_prod, co2ene_mest};
    tabel(kB_Energie, bkg.Energie, 6, gEnergie, [&](int r, Tco2cat c, bool a) { return CO2_Ene_Alloc(ene[r - 1], c, a); });
    constexpr Tco2aan aan[] = {co2aan_ene, co2aan_gras, co2aan_mais, co2aan_rvbp, co2aan_kvmp, co2aan_mest, co2aan_ove};
    tabel(kB_Aanvoer, bkg.Aanvoer, 7, gAanvoer, [&](int r, Tco2cat c, bool a) { return CO2_Aan_Alloc(aan[r - 1], c, a); });

    // The totals add the texts as written: rows 1..5 per table, row 6 their sum, row 7 the
    // total without peat oxidation.
    const auto somRijen = [](const TGelezen& gelezen, int rijen, int v, int k) {
        extended s = 0;
        for (int r = 1; r <= rijen; ++r) s += gelezen[r][v][k];
        return s;
    };
    TGelezen gTotaal{};
    for (int v = 1; v <= 2; ++v)
        for (int k = 0; k <= 4; ++k) {
            // The order of the tables fixes rows 1 to 5 of the totals, and rijen gives the number
            // of rows of each in the same order.
            const TGelezen* tabellen[] = {&gPens, &gStop, &gVeld, &gEnergie, &gAanvoer};
            const int rijen[] = {6, 2, 3, 6, 7};
            for (int t = 1; t <= 5; ++t) {
                p.Zet(kB_Totaal, {t, v, k}, somRijen(*tabellen[t - 1], rijen[t - 1], v, k));
                // The row is read back as text, so that row 6 adds the figures shown in rows 1 to
                // 5.
                gTotaal[t][v][k] = TabelGetal(bkg.Totaal[t][v][k]);
            }
            p.Zet(kB_Totaal, {6, v, k}, somRijen(gTotaal, 5, v, k));
        }
    // A separate loop, because row 7 needs columns 0 and 4 of row 6, and column 4 is the last one
    // the loop above writes.
    for (int v = 1; v <= 2; ++v) {
        // Column 4 is the peat oxidation, so a total of 1200 with 150 in that column gives 1050.
        p.Zet(kB_Totaal, {7, v, 0},
              extended{TabelGetal(bkg.Totaal[6][v][0])} - TabelGetal(bkg.Totaal[6][v][4]));
        // The other kinds do not change without peat oxidation, so their texts are copied as they
        // are. Column 4 of row 7 is not written here.
        for (int k = 1; k <= 3; ++k) p.ZetTekst(kB_Totaal, {7, v, k}, bkg.Totaal[6][v][k]);
    }

    // 14. Energy use of the dairy herd's share, computed and by norm.
    const float gerekend[] = {ElekVerbruik(true), GasVerbruik(true), PropVerbruik(true), OlieVerbruik(true),
                              DiesVerbruik(true)};
    // Same order as gerekend and the two row lists. NormProp and NormOlie take no argument for the
    // dairy share.
    const float norm[] = {NormElek(true), NormGas(true), NormProp(), NormOlie(), NormVerbruikDies_Cat(true, 'T')};
    for (int i = 0; i < 5; ++i) {
        p.ZetGetal(kEneReken[i], {}, gerekend[i]);
        p.ZetGetal(kEneNorm[i], {}, norm[i]);
    }
}

}  // namespace tolvane
