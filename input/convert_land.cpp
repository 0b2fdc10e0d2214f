// The land steps of the conversion of screen input into calculation input. Quantities are
// singles: each assignment and each addition is computed in extended precision and stored as a
// single, so sums build up as the calculation input holds them.

#include "input/convert_land.h"

#include <algorithm>

#include "input/calc_input.h"
#include "model/derived_fields.h"
#include "model/encoding.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

using E = extended;

constexpr int kLandGewassen = 15;
constexpr E kPUitP2O5 = 1 / kP2O5_P;
constexpr E kOSUitSOC = 1.851851852L;    // organic matter per organic carbon, 1 / 0.54
constexpr float kMinWissel = 0.01f;      // ha of mineral land in rotation that counts
constexpr float kMinWisselBraak = 0.0001f;

float Som(E a, E b) { return static_cast<float>(a + b); }

// --- arable crops ---------------------------------------------------------------------------

float PUitP2O5(float p2o5) { return static_cast<float>(p2o5 * kPUitP2O5); }

// A removed product whose contents were left at exactly 0 gets the crop norm's contents.
void StandaardGehalte(float hoevAf, float& gehN, float& gehP, float normN, float normP2O5) {
    if (!(hoevAf > 0)) return;
    if (gehN == 0) gehN = normN;
    if (gehP == 0) gehP = PUitP2O5(normP2O5);
}

// --- crop rotation --------------------------------------------------------------------------

void ZetWissel(RecTeeltWijze& t, float opp) { t.OppWissel = Som(opp, -static_cast<E>(t.OppContinu)); }

// Rotation derived from the areas when the farm does not give it per land use.
void WisselZonderPercelen(TRekenInvoer& ri) {
    RecTeeltWijze& g = ri.Teeltw_Graspr;
    RecTeeltWijze& m = ri.Teeltw_Mais;
    RecTeeltWijze& a = ri.Teeltw_Akker;
    const E mais = ri.OppMais(), akker = ri.OppAkker();
    const E blijvend = static_cast<E>(ri.OppBlijGras) + ri.OppRvoNatuur - ri.OppNatuur();
    g.OppContinu = static_cast<float>(std::max<E>(blijvend, 0));
    m.OppContinu = static_cast<float>(VeiligDelen(mais, akker + mais) * ri.OppContinuB);
    a.OppContinu = static_cast<float>(VeiligDelen(akker, akker + mais) * ri.OppContinuB);
    ZetWissel(g, ri.OppGraspr());
    ZetWissel(m, ri.OppMais());
    ZetWissel(a, ri.OppAkker());

    const E duurG = std::max<E>(ri.DuurWisG_ZonPercTool(), 1);
    const E duurB = std::max<E>(ri.DuurWisB_ZonPercTool(), 1);
    const float pcGras = static_cast<float>(VeiligDelen(duurG, duurB + duurG) * 100);
    g.PcGrasfase = m.PcGrasfase = a.PcGrasfase = pcGras;

    g.OppWissel1 = static_cast<float>(VeiligDelen(g.OppWissel, duurG));
    const E wisselB = static_cast<E>(m.OppWissel) + a.OppWissel;
    m.OppWissel1 = static_cast<float>(VeiligDelen(m.OppWissel, wisselB) * ri.OppWisselB1);
    a.OppWissel1 = static_cast<float>(VeiligDelen(a.OppWissel, wisselB) * ri.OppWisselB1);
}

// --- mineral soils --------------------------------------------------------------------------

// Regional soil values of the plan's postcode. A store that holds another postcode's values
// (a caller that did not reload it for this plan) gives none, so no farm is converted with the
// soil of another.
struct TRegioBodem {
    float socGras = 0, socBouw = 0, lutum = 0;
};

TRegioBodem RegioBodem(const TRekenInvoer& ri, const TNormen& normen) {
    TRegioBodem r;
    const RecNormenPC4_Bod& pc4 = normen.NormenPC4_Bod();
    if (pc4.Postcode4 == ri.Postcode4()) {
        r.socGras = pc4.BodemSOC_G;
        r.socBouw = pc4.BodemSOC_B;
    }
    const RecNormenPC6_Bod& pc6 = normen.NormenPC6_Bod();
    if (pc6.Postcode6 == VerwijderSpaties(HoofdLetters(ri.Postcode))) r.lutum = pc6.BodemLutum;
    return r;
}

// Each regional value whose regional percentage comes to 0 as a whole number gets the default.
void RegioStandaard(RecBodemMiner& m, float soc, float lutum) {
    if (Round(m.pcRegio_OS) == 0) {
        m.Regio_OS = static_cast<float>(soc * kOSUitSOC);
        m.Regio_SOC = soc;
    }
    if (Round(m.pcRegio_LUT) == 0) m.Regio_Lutum = lutum;
    if (Round(m.pcRegio_CN) == 0) m.Regio_CN = m.Regio_Lutum <= 10 ? 16.0f : 10.0f;
}

// Without land in rotation there is nothing sampled or entered by hand: all regional.
void RegioHerstel(RecBodemMiner& m) {
    m.pcRegio_OS = m.pcRegio_LUT = m.pcRegio_CN = 100;
    m.pcMonst_OS = m.pcMonst_LUT = m.pcMonst_CN = 0;
    m.pcHandm = 0;
}

// --- follow crops ---------------------------------------------------------------------------

void StandaardOogst(RecVolgOogst& o, float hoev, float n, float p, float vem) {
    o.Hoev = hoev;
    o.N = n;
    o.P = p;
    o.VEM = vem;
}

void StandaardGras(RecVolgOogst& o) { StandaardOogst(o, 2500, 25.6f, 4.0f, 880); }
void StandaardMais(RecVolgOogst& o) { StandaardOogst(o, 15000, 11.2f, 2.0f, 965); }
void StandaardAkker(RecVolgOogst& o) { StandaardOogst(o, 5000, 25.6f, 4.0f, 880); }

// --- manure per hectare ---------------------------------------------------------------------

// The per-hectare fields of manure kind 1..11 (dairy slurry from grazing .. other) on arable,
// nature and maize land.
using TVeld = float TRekenInvoer::*;
struct TMestHa {
    TVeld akker, natuur, mais;
};

using R = TRekenInvoer;
const Arr<TMestHa, 1, 11> kMestHa{{
    {&R::DmGraasAkkerHa, &R::DmGraasNatuurHa, &R::DmGraasMaisHa},
    {&R::VmGraasAkkerHa, &R::VmGraasNatuurHa, &R::VmGraasMaisHa},
    {&R::DmStalAkkerHa, &R::DmStalNatuurHa, &R::DmStalMaisHa},
    {&R::VmStalAkkerHa, &R::VmStalNatuurHa, &R::VmStalMaisHa},
    {&R::CompostAkkerHa, &R::CompostNatuurHa, &R::CompostMaisHa},
    {&R::FracDunAkkerHa, &R::FracDunNatuurHa, &R::FracDunMaisHa},
    {&R::FracDikAkkerHa, &R::FracDikNatuurHa, &R::FracDikMaisHa},
    {&R::RenuWatAkkerHa, &R::RenuWatNatuurHa, &R::RenuWatMaisHa},
    {&R::MinConcAkkerHa, &R::MinConcNatuurHa, &R::MinConcMaisHa},
    {&R::DigestAkkerHa, &R::DigestNatuurHa, &R::DigestMaisHa},
    {&R::OverigAkkerHa, &R::OverigNatuurHa, &R::OverigMaisHa},
}};

// One part of a land use: its rates per kind over its area, spread over the land use's area.
void VoegDeelToe(TRekenInvoer& ri, TVeld TMestHa::*grond, const arr11& dosis, E opp, E oppGrond) {
    for (int k = 1; k <= 11; ++k) {
        float& veld = ri.*(kMestHa[k].*grond);
        veld = static_cast<float>(veld + static_cast<E>(dosis[k]) * opp / oppGrond);
    }
}

// --- straw and bedding ----------------------------------------------------------------------

void Tel(RecStrTotaal& t, float kg, float n, float p) {
    t.kg = static_cast<float>(static_cast<E>(t.kg) + kg);
    t.kgN = static_cast<float>(t.kgN + static_cast<E>(kg) * n);
    t.kgP = static_cast<float>(t.kgP + static_cast<E>(kg) * p);
}

RecStrTotaal Maal(float kg, float n, float p) {
    return {kg, static_cast<float>(static_cast<E>(kg) * n), static_cast<float>(static_cast<E>(kg) * p)};
}

RecStrSoort& Strooiselsoort(TRekenInvoer& ri, std::int32_t soortNr) {
    switch (soortNr) {
        case 1: return ri.Strooisel_Stro;
        case 2: return ri.Strooisel_Zaag;
        case 3: return ri.Strooisel_Kalk;
        default: return ri.Strooisel_Over;
    }
}

}  // namespace

// --- soil class shares ----------------------------------------------------------------------

void VulBodemAandelen(const TSchermInvoer& si, TRekenInvoer& ri) {
    if (ri.jnRekenKringloop) {
        if (ri.OppNatuur() > 0) ri.PcBodemNatuur = si.PcBodemNatuur;
        if (ri.OppGraspr() > 0) ri.PcBodemGraspr = si.PcBodemGraspr;
        if (ri.OppMais() > 0) ri.PcBodemMais = si.PcBodemMais;
        if (ri.OppAkker() > 0) ri.PcBodemAkker = si.PcBodemAkker;
        return;
    }
    ri.PcBodemNatuur[2] = ri.PcBodemGraspr[2] = ri.PcBodemMais[2] = ri.PcBodemAkker[2] = 100;
}

// --- arable crops ---------------------------------------------------------------------------

void VulAkkerbouw(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen) {
    ri.Akkerbouw = si.Akkerbouw;
    for (int c = 1; c <= kLandGewassen; ++c) {
        const RecAkkerbouwGewas& s = si.Akkerbouw.Gewassen[c];
        RecAkkerbouwGewas& g = ri.Akkerbouw.Gewassen[c];
        g.Opp_Akker = Som(s.Opp_AkkH, s.Opp_AkkV);
        g.Opp_Totaal = static_cast<float>(static_cast<E>(s.Opp_Akker) + s.Opp_Mais + s.Opp_Gras);
        for (int i = 1; i <= 3; ++i) g.HpHoev[i] = g.BpHoev[i] = 0;
        // The last crop is "other arable": no norm contents to fall back on.
        if (c == kLandGewassen) continue;
        const RecNormenAkkerbouw& n = normen.Normen_Akkerbouw()[c];
        StandaardGehalte(g.HpHoev[4], g.HpGehAfN, g.HpGehAfP, n.Oogst_HP_N, n.Oogst_HP_P2O5);
        StandaardGehalte(g.BpHoev[4], g.BpGehAfN, g.BpGehAfP, n.Oogst_BP_N, n.Oogst_BP_P2O5);
    }
}

// --- grassland, rotation, clover and geese --------------------------------------------------

void VulGraslandEnVruchtwisseling(const TSchermInvoer& si, TRekenInvoer& ri) {
    if (!ri.jnRekenKringloop) return;
    ri.OppBlijGras = si.OppBlijGras;
    ri.OppRvoNatuur = si.OppRvoNatuur;
    ri.OppZaaiGras = si.OppZaaiGras;

    if (ri.Perc_Vruchtw) {
        ri.Teeltw_Graspr = si.Teeltw_Graspr;
        ri.Teeltw_Mais = si.Teeltw_Mais;
        ri.Teeltw_Akker = si.Teeltw_Akker;
        ri.OppContinuB = Som(ri.Teeltw_Mais.OppContinu, ri.Teeltw_Akker.OppContinu);
        ri.OppWisselB1 = Som(ri.Teeltw_Mais.OppWissel1, ri.Teeltw_Akker.OppWissel1);
        ZetWissel(ri.Teeltw_Graspr, ri.OppGraspr());
        ZetWissel(ri.Teeltw_Mais, ri.OppMais());
        ZetWissel(ri.Teeltw_Akker, ri.OppAkker());
    } else {
        ri.OppContinuB = si.OppContinuB;
        ri.OppWisselB1 = si.OppWisselB1;
        // All grassland permanent (to two decimals): no arable land rotates with it either.
        const E blijvend = static_cast<E>(ri.OppBlijGras) + ri.OppRvoNatuur;
        if (Round(static_cast<E>(ri.OppGras()) * 100) == Round(blijvend * 100)) {
            ri.OppContinuB = ri.OppBouw();
            ri.OppWisselB1 = 0;
        }
        if (ri.jnWissel_ZonPercTool()) {
            WisselZonderPercelen(ri);
        } else {
            ri.Teeltw_Graspr.OppContinu = ri.OppGraspr();
            ri.Teeltw_Mais.OppContinu = ri.OppMais();
            ri.Teeltw_Akker.OppContinu = ri.OppAkker();
        }
    }
    for (RecTeeltWijze* t : {&ri.Teeltw_Graspr, &ri.Teeltw_Mais, &ri.Teeltw_Akker})
        t->PcBouwfase = static_cast<float>(100 - static_cast<E>(t->PcGrasfase));

    ri.OppKlaver = si.OppKlaver;
    if (ri.OppKlaver > 0) ri.PcKlaver = si.PcKlaver;
    if (ri.OppNatuur() > 0) ri.Ganzen_Natuur = si.Ganzen_Natuur;
    if (ri.OppGraspr() > 0) ri.Ganzen_Graspr = si.Ganzen_Graspr;
}

// --- organic and mineral soils --------------------------------------------------------------

void VulBodemOrganMiner(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen) {
    if (!ri.jnRekenKringloop) return;
    ri.Organ_Natuur = si.Organ_Natuur;
    ri.Organ_Graspr = si.Organ_Graspr;
    ri.Organ_Mais = si.Organ_Mais;
    ri.Organ_Akker = si.Organ_Akker;
    if (ri.Organ_frKust() > 0) ri.Organ_Hydro.Kust = si.Organ_Hydro.Kust;
    if (ri.Organ_frHoog() > 0) ri.Organ_Hydro.Hoog = si.Organ_Hydro.Hoog;

    ri.Miner_Natuur = si.Miner_Natuur;
    ri.Miner_GrasCon = si.Miner_GrasCon;
    ri.Miner_GrasWis = si.Miner_GrasWis;
    ri.Miner_BouwCon = si.Miner_BouwCon;
    ri.Miner_BouwWis = si.Miner_BouwWis;

    const TRegioBodem regio = RegioBodem(ri, normen);
    const float grasW = ri.OppGrasprMinerW();
    const float bouwW = Som(ri.OppMaisMinerW(), ri.OppAkkerMinerW());
    if (static_cast<E>(grasW) + bouwW > 0) {
        RegioStandaard(ri.Miner_GrasCon, regio.socGras, regio.lutum);
        RegioStandaard(ri.Miner_GrasWis, regio.socGras, regio.lutum);
        if (grasW < kMinWissel) RegioHerstel(ri.Miner_GrasWis);
        RegioStandaard(ri.Miner_BouwCon, regio.socBouw, regio.lutum);
        RegioStandaard(ri.Miner_BouwWis, regio.socBouw, regio.lutum);
        if (bouwW < kMinWissel) RegioHerstel(ri.Miner_BouwWis);
    }
    // Fallow beside arable land that does not rotate: the continuous arable record carries the
    // soil of the fallow, decided by its own regional percentages.
    if (ri.Akkerbouw.OppBraak > 0 && ri.OppAkkerMinerW() < kMinWisselBraak) {
        RegioStandaard(ri.Miner_BouwCon, regio.socBouw, regio.lutum);
        if (ri.OppAkkerMinerC() < kMinWissel) RegioHerstel(ri.Miner_BouwCon);
    }
}

// --- follow crops ---------------------------------------------------------------------------

void VulVolggewassen(const TSchermInvoer& si, TRekenInvoer& ri) {
    TVolgGewas& v = ri.Volggewas;
    v = si.VolgGewas;
    const TVolgteeltAkker akkerbouw = VolgteeltAkkerbouw(ri.Akkerbouw);
    v.Grasland.Opp.TeeltAkker = akkerbouw.Grasland;
    v.Maisland.Opp.TeeltAkker = akkerbouw.Maisland;
    v.Akkerland.Opp.TeeltAkker = akkerbouw.Akkerland;

    // Only the internal and plus editions may give their own maize and arable harvests.
    const bool eigenOogst = ri.Release == vum_intern || ri.Release == vum_plus;
    v.OogstGrasOpgeven = si.VolgGewas.OogstGrasOpgeven && ri.OppGras() > 0;
    if (!v.OogstGrasOpgeven) {
        StandaardGras(v.Maisland.OogstGras);
        StandaardGras(v.Akkerland.OogstGras);
    }
    v.OogstMaisOpgeven = si.VolgGewas.OogstMaisOpgeven && ri.OppMais() > 0 && eigenOogst;
    if (!v.OogstMaisOpgeven) {
        StandaardMais(v.Grasland.OogstMais);
        StandaardMais(v.Akkerland.OogstMais);
    }
    v.OogstAkkerOpgeven = si.VolgGewas.OogstAkkerOpgeven && ri.OppAkker() > 0 && eigenOogst;
    if (!v.OogstAkkerOpgeven) {
        StandaardAkker(v.Grasland.OogstAkker);
        StandaardAkker(v.Maisland.OogstAkker);
    }
}

// --- manure per hectare ---------------------------------------------------------------------

void VulMestToedieningHa(const TSchermInvoer& si, TRekenInvoer& ri) {
    const E akker = ri.OppAkker();
    if (akker > 0) {
        for (int c = 1; c <= kLandGewassen; ++c)
            VoegDeelToe(ri, &TMestHa::akker, si.OmToedAkker[c], ri.Akkerbouw.Gewassen[c].Opp_Akker, akker);
        const RecVolgAreaal& a = ri.Volggewas.Akkerland.Opp;
        VoegDeelToe(ri, &TMestHa::akker, si.OmToedAkkerVang, static_cast<E>(a.VangNiet) + a.VangWel, akker);
        VoegDeelToe(ri, &TMestHa::akker, si.OmToedAkkerVolg, static_cast<E>(a.TeeltGras) + a.TeeltMais, akker);
    }
    if (ri.OppNatuur() > 0)
        for (int k = 1; k <= 11; ++k) ri.*(kMestHa[k].natuur) = si.OmToedNatuur[k];
    const E mais = ri.OppMais();
    if (mais > 0) {
        // The follow crops on maize land with the arable crops' area derived from the crops, as on
        // arable land: a plan gives these rates whichever door read it.
        const RecVolgAreaal& m = ri.Volggewas.Maisland.Opp;
        VoegDeelToe(ri, &TMestHa::mais, si.OmToedMais, mais, mais);
        VoegDeelToe(ri, &TMestHa::mais, si.OmToedMaisVang, static_cast<E>(m.VangNiet) + m.VangWel, mais);
        VoegDeelToe(ri, &TMestHa::mais, si.OmToedMaisVolg, static_cast<E>(m.TeeltGras) + m.TeeltAkker, mais);
    }
}

// --- straw and bedding ----------------------------------------------------------------------

void VulStrooisel(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen) {
    // Own straw: the main and by-products used as litter, at the crop norm's contents.
    float q = 0, n = 0, p = 0;
    for (int c = 1; c <= kLandGewassen; ++c) {
        const RecAkkerbouwGewas& g = ri.Akkerbouw.Gewassen[c];
        const RecNormenAkkerbouw& norm = normen.Normen_Akkerbouw()[c];
        auto tel = [&](float hoev, float normN, float normP2O5) {
            q = static_cast<float>(static_cast<E>(q) + hoev);
            n = static_cast<float>(n + static_cast<E>(hoev) * normN);
            p = static_cast<float>(p + static_cast<E>(hoev) * normP2O5 * kPUitP2O5);
        };
        tel(g.HpHoev[5], norm.Oogst_HP_N, norm.Oogst_HP_P2O5);
        if (norm.Gewas_MetBP) tel(g.BpHoev[5], norm.Oogst_BP_N, norm.Oogst_BP_P2O5);
    }
    q = static_cast<float>(static_cast<E>(q) * RestFr_ConsDS("OV"));
    n = static_cast<float>(static_cast<E>(n) * RestFr_ConsN("OV"));
    const float nKg = static_cast<float>(VeiligDelen(n, static_cast<E>(q) * 1000));
    const float pKg = static_cast<float>(VeiligDelen(p, static_cast<E>(q) * 1000));

    ri.StrAkkerbouw = {static_cast<float>(static_cast<E>(q) * 1000), n, p};
    ri.StrAfvoer = Maal(TekstNaarGetal(si.StrooiIntern_Afv), nKg, pKg);
    ri.StrVrdEind = Maal(TekstNaarGetal(si.StrooiIntern_Ev), nKg, pKg);
    RecStrTotaal& stro = ri.Strooisel_Stro.Verbruik;
    stro.kg = static_cast<float>(static_cast<E>(ri.StrAkkerbouw.kg) - ri.StrAfvoer.kg - ri.StrVrdEind.kg);
    stro.kgN = static_cast<float>(static_cast<E>(ri.StrAkkerbouw.kgN) - ri.StrAfvoer.kgN - ri.StrVrdEind.kgN);
    stro.kgP = static_cast<float>(static_cast<E>(ri.StrAkkerbouw.kgP) - ri.StrAfvoer.kgP - ri.StrVrdEind.kgP);

    for (const RecStrooiselPartij& b : si.Strooisels) {
        if (b.Omschr.empty() || b.SoortNr <= 0) continue;
        const float bn = static_cast<float>(static_cast<E>(TekstNaarGetal(b.N)) / 1000);
        const float bp = static_cast<float>(static_cast<E>(TekstNaarGetal(b.P)) / 1000);
        const float w = TekstNaarGetal(b.Aanvoer), x = TekstNaarGetal(b.Afvoer);
        const float y = TekstNaarGetal(b.VrdBegin), z = TekstNaarGetal(b.VrdEind);
        Tel(ri.StrAanvoer, w, bn, bp);
        Tel(ri.StrAfvoer, x, bn, bp);
        Tel(ri.StrVrdBegin, y, bn, bp);
        Tel(ri.StrVrdEind, z, bn, bp);
        const float u = static_cast<float>(static_cast<E>(w) - x + y - z);
        Tel(Strooiselsoort(ri, b.SoortNr).Verbruik, u, bn, bp);
    }

    ri.Strooisel_Stro.Bestemming = si.StrooiBest_Stro;
    ri.Strooisel_Zaag.Bestemming = si.StrooiBest_Zaag;
    ri.Strooisel_Kalk.Bestemming = si.StrooiBest_Kalk;
    ri.Strooisel_Over.Bestemming = si.StrooiBest_Over;
}

}  // namespace tolvane
