// The dashboards: soil nitrogen, ammonia, own protein, permanent grassland, greenhouse gases and
// energy, once for the dairy herd on its share of the land and once for the whole farm.

#include <algorithm>

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/driver/driver_internal.h"
#include "calc/excretion/zuz.h"
#include "model/numbers.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Weights of the four land uses in a soil balance: nature land, productive grassland, maize
// land, arable land.
struct TGewichten {
    // A weight of 1 counts the whole area; a fraction counts the herd's share of it.
    extended Natuur, Graspr, Mais, Akker;
};

// Entry i of each key list belongs to getter index i + 1, so the order must follow the rows of the
// getter that reads it.
const char* const kDzhmOvrBodem[] = {"dzhm_nbodem_over", "dzhm_nbodem_aankm", "dzhm_nbodem_aanom",
                                     "dzhm_nbodem_aanov", "dzhm_nbodem_afv"};
const char* const kDzhbOvrBodem[] = {"dzhb_nbodem_over", "dzhb_nbodem_aankm", "dzhb_nbodem_aanom",
                                     "dzhb_nbodem_aanov", "dzhb_nbodem_afv"};
const char* const kDzhmAmmoniak[] = {"dzhm_nh3_bedrgve", "dzhm_nh3_stalgve", "dzhm_nh3_bedrha", "dzhm_nh3_landha"};
const char* const kDzhbAmmoniak[] = {"dzhb_nh3_bedrgve", "dzhb_nh3_stalgve", "dzhb_nh3_bedrha", "dzhb_nh3_landha"};
const char* const kDzhmBlijGras[] = {"dzhm_blijgras_aand", "dzhm_blijgras_oppb", "dzhm_blijgras_oppt"};
const char* const kDzhbBlijGras[] = {"dzhb_blijgras_aand", "dzhb_blijgras_oppb", "dzhb_blijgras_oppt"};
const char* const kDzhmEiwit[] = {"dzhm_eiwit_pcrants", "dzhm_eiwit_rants", "dzhm_eiwit_verbr"};
const char* const kDzhmKlimaatE[] = {"dzhm_co2e_melkvee",  "dzhm_co2_allocmelk", "dzhm_co2e_melkprod",
                                     "dzhm_co2e_pensferm", "dzhm_co2e_mestopsl", "dzhm_co2e_voerprod",
                                     "dzhm_co2e_energie",  "dzhm_co2e_aanvoer"};
const char* const kDzhmKlimaatI[] = {"dzhm_co2i_melkvee",  "dzhm_co2_allocmelk", "dzhm_co2i_melkprod",
                                     "dzhm_co2i_pensferm", "dzhm_co2i_mestopsl", "dzhm_co2i_voerprod",
                                     "dzhm_co2i_energie",  "dzhm_co2i_aanvoer"};
const char* const kDzhmEnergie[] = {"dzhm_ene_elek", "dzhm_ene_gas", "dzhm_ene_dies",
                                    "dzhm_ene_prop", "dzhm_ene_olie", "dzhm_ene_prod"};

}  // namespace

// Soil nitrogen per hectare of the weighted land: row 2 mineral fertiliser, 3 organic manure
// (with what is dropped at pasture on grassland), 4 other supply, 5 removal.
static float BodemRij(TReken& reken, float (TReken::*aan)(const std::string&, const std::string&),
                      float (TReken::*afv)(const std::string&), const TRekenInvoer& in, const TGewichten& g,
                      extended deler, int rij) {
    // Each figure per hectare is multiplied by its weighted area, and the sum is divided by deler.
    // With productive grassland 20 ha at 250, maize 5 ha at 100 and deler 25 this gives 5500 / 25
    // = 220.
    const struct {
        const char* grond;
        extended opp;
    } landen[] = {{"NATUUR", g.Natuur * in.OppNatuur()},
                  {"GRASPR", g.Graspr * in.OppGraspr()},
                  {"MAIS", g.Mais * in.OppMais()},
                  {"AKKER", g.Akker * in.OppAkker()}};
    extended som = 0;
    for (int l = 0; l < 4; ++l) {
        const char* grond = landen[l].grond;
        // The first two entries are the grassland, so the order of landen matters here. Pasture
        // manure (WM) is asked for them alone.
        const bool gras = l < 2;
        extended s = 0;
        switch (rij) {
            case 2: s = (reken.*aan)(grond, "KM"); break;
            case 3: s = extended{(reken.*aan)(grond, "OM")} + (gras ? (reken.*aan)(grond, "WM") : 0); break;
            case 4:
                s = extended{(reken.*aan)(grond, "VLB")} + (reken.*aan)(grond, "DEP") + (reken.*aan)(grond, "MIN");
                break;
            case 5: s = (reken.*afv)(grond); break;
            default: return 0;
        }
        som += landen[l].opp * s;
    }
    return static_cast<float>(VeiligDelen(som, deler));
}

// 'R' reads the reference value and 'B' the farm's own; another letter or an index out of range
// gives 0 without an error. The other dashboard getters keep to the same pattern.
float TReken::GetDzhMelkvee_OvrBodem(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 5) return 0;
    if (aBedrijf == 'R') return RefR(kDzhmOvrBodem[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    // The first subscript of OvrBodem is 0 for the herd and 1 for the whole farm.
    return Bewaar(geheugen_->bewaard_.OvrBodem[0][aIndex - 1], [&] { return DzhMelkvee_OvrBodem(aIndex); });
}

float TReken::DzhMelkvee_OvrBodem(int aIndex) {
    const extended a = AllocMelkveeGrasland(), b = AllocMelkveeMaisland(), c = AllocMelkveeAkkerland();
    const TRekenInvoer& in = Ctx().Invoer;
    const extended l = OppMelkvee();
    if (aIndex == 1) {
        extended r = 0;
        // Rows 2 to 4 add and row 5 subtracts: 100 + 180 + 40 - 250 = 70. The parts come through
        // the getter, so kept rows are used again; index 1 is not asked here, which keeps the
        // recursion finite.
        for (int i = 2; i <= 5; ++i) r += (i == 5 ? -1 : 1) * extended{GetDzhMelkvee_OvrBodem('B', i)};
        return static_cast<float>(r);
    }
    // Nature land and productive grassland share the one grassland allocation a. The divisor is
    // the herd's share of the land, so the result is per hectare of that land and not of the farm.
    return BodemRij(*this, &TReken::BodemGrondBalansAan_N, &TReken::BodemGrondBalansAfv_N, in, {a, a, b, c}, l,
                    aIndex);
}

float TReken::GetDzhBedrijf_OvrBodem(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 5) return 0;
    if (aBedrijf == 'R') return RefR(kDzhbOvrBodem[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    return Bewaar(geheugen_->bewaard_.OvrBodem[1][aIndex - 1], [&] { return DzhBedrijf_OvrBodem(aIndex); });
}

float TReken::DzhBedrijf_OvrBodem(int aIndex) {
    const TRekenInvoer& in = Ctx().Invoer;
    const extended opp = in.OppBedrijf();
    if (aIndex == 1) {
        extended r = 0;
        for (int i = 2; i <= 5; ++i) r += (i == 5 ? -1 : 1) * extended{GetDzhBedrijf_OvrBodem('B', i)};
        // The rows are already per hectare; multiplying and dividing by the same area leaves r as
        // it is, apart from rounding, when there is land.
        return static_cast<float>(VeiligDelen(r * opp, opp));
    }
    return BodemRij(*this, &TReken::BodemGrondBalansAan_N, &TReken::BodemGrondBalansAfv_N, in, {1, 1, 1, 1}, opp,
                    aIndex);
}

float TReken::GetDzhMelkvee_Ammoniak(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 4) return 0;
    if (aBedrijf == 'R') return RefR(kDzhmAmmoniak[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    const TReken_BEA& bea = BEA();
    const extended gve = in.AantalGVE("MLK");
    const extended land = VeiligDelen(OppMelkvee(), in.OppBedrijf()) * in.OppBedrijf();
    const extended totaal = bea.AmmoniakEmissie_Alloc(emnh3_totaal, true);
    const extended stal = bea.AmmoniakEmissie_Alloc(emnh3_stalmlk, true);
    // Rows 1 and 2 are per livestock unit, rows 3 and 4 per hectare of the herd's land; row 4 is
    // what remains after housing. With totaal 2600, stal 1800 and land 50 it is 800 / 50 = 16.
    switch (aIndex) {
        case 1: return static_cast<float>(VeiligDelen(totaal, gve));
        case 2: return static_cast<float>(VeiligDelen(stal, gve));
        case 3: return static_cast<float>(VeiligDelen(totaal, land));
        default: return static_cast<float>(VeiligDelen(totaal - stal, land));
    }
}

float TReken::GetDzhBedrijf_Ammoniak(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 4) return 0;
    if (aBedrijf == 'R') return RefR(kDzhbAmmoniak[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    const TReken_BEA& bea = BEA();
    const extended gve = extended{in.AantalGVE("MLK")} + in.AantalGVE("OVG");
    const extended totaal = bea.AmmoniakEmissie(emnh3_totaal), stalMlk = bea.AmmoniakEmissie(emnh3_stalmlk),
                   stalOvg = bea.AmmoniakEmissie(emnh3_stalovg), stalInt = bea.AmmoniakEmissie(emnh3_stalint);
    // stalInt is taken out of rows 1, 3 and 4, and row 2 does not add it, so it counts in none of
    // them. With 3000 in all, of which 1800, 200 and 400 for stalMlk, stalOvg and stalInt, on 50
    // ha, row 3 gives 2600 / 50 = 52 and row 4 gives 600 / 50 = 12.
    switch (aIndex) {
        case 1: return static_cast<float>(VeiligDelen(totaal - stalInt, gve));
        case 2: return static_cast<float>(VeiligDelen(stalMlk + stalOvg, gve));
        case 3: return static_cast<float>(VeiligDelen(totaal - stalInt, in.OppBedrijf()));
        default: return static_cast<float>(VeiligDelen(totaal - stalMlk - stalOvg - stalInt, in.OppBedrijf()));
    }
}

float TReken::GetDzhMelkvee_EiwRants(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 3) return 0;
    if (aBedrijf == 'R') return RefR(kDzhmEiwit[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    // The dairy cattle's N intake per group with its feeding losses, and the group of the own
    // protein bookkeeping that gives the bought fraction.
    static const struct {
        const char* voer;
        const char* verlies;  // none: fresh grass, undivided
        int groep;
    } kGroepen[] = {{"VG", nullptr, 1}, {"GK", "RV", 2}, {"SM", "RV", 3},
                    {"NT", "NT", 6},    {"KV", "KV", 7}, {"MP", "KV", 8}};
    // The same sums for every row.
    const auto [eigen, totaal] = Bewaar(geheugen_->bewaard_.Eiwit, [&] {
        TBewaard::TEiwit e{0, 0};
        for (const auto& g : kGroepen) {
            extended opname = ZUZ().VoeropnameMelkvee_Jaar(g.voer, "N");
            // Dividing by the fraction that remains after feeding losses turns intake into the
            // amount fed. An intake of 950 with 0.95 remaining becomes 1000.
            if (g.verlies) opname /= RestFr_Voeren(g.verlies);
            extended gebruikt = 0, gekocht = 0;
            EiwitGroep(g.groep, gebruikt, gekocht);
            // The clamp keeps the bought share between 0 and 1, so own protein is neither negative
            // nor above the intake. With 40 bought of 100 used, f is 0.4 and an opname of 1000
            // counts 600 as own.
            const extended f = std::clamp<extended>(VeiligDelen(gekocht, gebruikt), 0, 1);
            e.Eigen += opname * (1 - f);
            e.Totaal += opname;
        }
        return e;
    });
    switch (aIndex) {
        // The percentage is guarded by the farm area, not by totaal: a farm without land shows 0
        // whatever was fed.
        case 1: return in.OppBedrijf() > 0 ? static_cast<float>(VeiligDelen(eigen, totaal) * 100) : 0;
        case 2: return static_cast<float>(VeiligDelen(eigen, in.AantalGVE("MLK")));
        default: return static_cast<float>(VeiligDelen(totaal, in.AantalGVE("MLK")));
    }
}

float TReken::GetDzhMelkvee_BlijGras(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 3) return 0;
    if (aBedrijf == 'R') return RefR(kDzhmBlijGras[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    const extended a = AllocMelkveeGrasland();
    const extended s = VeiligDelen(OppMelkvee(), in.OppBedrijf());
    // The counted land is the herd's area less nature land at the herd's grassland share. With 45
    // ha of herd land, a = 0.9 and OppRvoNatuur 5 it is 45 - 4.5 = 40.5.
    const extended blijvend = a * in.OppBlijGras, geteld = s * in.OppBedrijf() - a * in.OppRvoNatuur;
    switch (aIndex) {
        case 1: return static_cast<float>(VeiligDelen(blijvend, geteld) * 100);
        case 2: return static_cast<float>(blijvend);
        default: return static_cast<float>(geteld);
    }
}

float TReken::GetDzhBedrijf_BlijGras(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 3) return 0;
    if (aBedrijf == 'R') return RefR(kDzhbBlijGras[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    const TRekenInvoer& in = Ctx().Invoer;
    // No allocation applies here: the whole farm area counts, less the whole of OppRvoNatuur.
    const extended geteld = extended{in.OppBedrijf()} - in.OppRvoNatuur;
    switch (aIndex) {
        case 1: return static_cast<float>(VeiligDelen(in.OppBlijGras, geteld) * 100);
        case 2: return in.OppBlijGras;
        default: return static_cast<float>(geteld);
    }
}

namespace {

// The dairy herd's greenhouse gases per tonne of corrected milk from the greenhouse-gas texts
// of the output, so they carry the rounding of those texts. `exclusief` leaves out element 4.
float Klimaat(const RecBkg& bkg, int rij, bool exclusief) {
    // The texts in bkg must have been written before this is called. Element 0 is the figure
    // itself, and element 4 is the part that can be left out.
    const auto t = [&](int r) {
        const extended w = TekstNaarGetal(bkg.Totaal[r][2][0]);
        return exclusief ? w - TekstNaarGetal(bkg.Totaal[r][2][4]) : w;
    };
    const extended ton = bkg.ProdCMelk / 1000.0L, a = bkg.AllocCMelk;
    // Rows 4 to 8 are the sources 1 to 5 of the totals.
    switch (rij) {
        // Row 1 is the undivided total of row 6, row 2 is the milk's share a itself, and from row
        // 3 on that share is applied. With t(6) = 1200000, 1000 tonnes and a = 0.85, rows 1 and 3
        // give 1200 and 1020.
        case 1: return static_cast<float>(VeiligDelen(t(6), ton));
        case 2: return bkg.AllocCMelk;
        case 3: return static_cast<float>(VeiligDelen(t(6) * a, ton));
        default: return static_cast<float>(VeiligDelen(t(rij - 3) * a, ton));
    }
}

}  // namespace

float TReken::GetDzhMelkvee_KlimaatE(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 8) return 0;
    if (aBedrijf == 'R') return RefR(kDzhmKlimaatE[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    // The two climate getters read the same record and differ in their reference keys and this
    // flag: true leaves element 4 out.
    return Klimaat(Ctx().Uitvoer.Broeikasgassen, aIndex, true);
}

float TReken::GetDzhMelkvee_KlimaatI(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 8) return 0;
    if (aBedrijf == 'R') return RefR(kDzhmKlimaatI[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    return Klimaat(Ctx().Uitvoer.Broeikasgassen, aIndex, false);
}

float TReken::GetDzhMelkvee_Energie(char aBedrijf, int aIndex) {
    if (aIndex < 1 || aIndex > 6) return 0;
    if (aBedrijf == 'R') return RefR(kDzhmEnergie[aIndex - 1]);
    if (aBedrijf != 'B') return 0;
    return Bewaar(geheugen_->bewaard_.Energie[aIndex - 1], [&] { return GetDzhMelkvee_EnergieVers(aIndex); });
}

float TReken::GetDzhMelkvee_EnergieVers(int aIndex) {
    static const Tco2ene kDragers[] = {co2ene_elek, co2ene_ngas, co2ene_dies, co2ene_prop, co2ene_olie};
    const TReken_BEC& bec = BEC();
    // Index 6 has no single carrier but adds two sources, so kDragers, with its five entries, is
    // read for 1 to 5 only.
    const extended co2 = aIndex <= 5 ? extended{bec.CO2_Ene_Alloc(kDragers[aIndex - 1], co2_tot, true)}
                                     : extended{bec.CO2_Ene_Alloc(co2ene_prod, co2_tot, true)} +
                                           bec.CO2_Ene_Alloc(co2ene_mest, co2_tot, true);
    // The factor and the milk are the same for all six rows, so they are kept apart from the row
    // figures.
    const float factor = Bewaar(geheugen_->bewaard_.AllocatieFactorCMelk, [&] { return bec.AllocatieFactorCMelk(); });
    const float melk = Bewaar(geheugen_->bewaard_.ProductieCMelk, [&] { return bec.ProductieCMelk(); });
    // The division by 1000.0L makes the result a figure per 1000 of milk: co2 50000, factor 0.85
    // and melk 1000000 give 42500 / 1000 = 42.5.
    return static_cast<float>(VeiligDelen(co2 * factor, melk / 1000.0L));
}

// The farm dashboard repeats the herd's energy figures, reference included, so a change there
// changes both.
float TReken::GetDzhBedrijf_Energie(char aBedrijf, int aIndex) { return GetDzhMelkvee_Energie(aBedrijf, aIndex); }

}  // namespace tolvane
