/*
 * Turns the fertiliser rows of the screen input into batches with contents, applied amounts and
 * CO2 and ammonia factors, and sums them per land-use category. TRekenInvoer_Km::Init has to run
 * first: it fills a batch with TKunstmest::Init, hands out the unassigned use with VerdeelRestant,
 * and adds up the farm totals once the list is complete. The per-category methods share
 * PerCategorie, which splits a composite category into leaves and calls a small term function per
 * batch. Norms are passed in with the call and are not kept. Intermediate results are extended and
 * are rounded to float at fixed points, so the order of additions is part of the outcome.
 */
#include "input/fertiliser.h"

#include <algorithm>
#include <array>

#include "model/error.h"
#include "model/numbers.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

using E = extended;

// Contents above this percentage count as present.
constexpr float kDrempel = 0.1f;

// Adds in extended precision and rounds once at the end, so the parts do not lose digits one by
// one as they would in a float sum.
float SomDelen(std::initializer_list<E> delen) {
    E s = 0;
    for (E d : delen) s += d;
    return static_cast<float>(s);
}

// Fossil CO2 of a fertiliser norm: the fossil part and the total.
TCo2Vector AlleenFossiel(float waarde) {
    // The same value goes into two positions because the fossil part is the whole footprint here;
    // the other parts keep their initial value.
    TCo2Vector v{};
    v[Co2Opslagpositie(co2_fos)] = waarde;
    v[Co2Opslagpositie(co2_tot)] = waarde;
    return v;
}

// These two codes have no product norm of their own to look up: production and urea factors are
// then built from the contents. The match is exact, so an empty code does not count as one.
bool IsOngespecificeerd(std::string_view code) { return code == "KM_NB" || code == "KM_OVERIG"; }

// Adds q kg of a product to a running total. A negative q, possible for Verbruik, is subtracted in
// the same way.
void Accumuleer(RecKmTotaal& t, const TKunstmest& k, float q) {
    // Percent of the product mass to kg: 2000 kg at 27 percent adds 540 kg. The total is rounded
    // to float after every addition.
    auto bij = [q](float& totaal, float pc) {
        totaal = static_cast<float>(static_cast<E>(totaal) + static_cast<E>(q) * pc / 100);
    };
    t.kgProd = static_cast<float>(static_cast<E>(t.kgProd) + q);
    bij(t.kgNamm, k.PcNamm());
    bij(t.kgNnit, k.PcNnit());
    bij(t.kgNure, k.PcNure());
    bij(t.kgStik, k.PcStik());
    bij(t.kgFosf, k.PcFosf());
    bij(t.kgKali, k.PcKali());
    bij(t.kgLime, k.PcLime());
    bij(t.kgDolo, k.PcDolo());
}

// Declared noreturn so that callers can end a switch or a guard with it and need no dummy return
// value.
[[noreturn]] void OnbekendeGrond(std::string_view plaats, TgrondCat grond) {
    throw EFout(std::string(plaats) + ": onbekende grondcategorie: " + NaamVan(grond));
}

// The amount a batch applied on one leaf category. The crop number belongs to arable land
// alone; any other category takes 0.
float Hoeveelheid(const TKunstmest& k, TgrondCat blad, std::int32_t gewas, std::string_view plaats) {
    // Tested before the switch, so a crop number on a composite category fails at its first leaf
    // that is not grond_a: grond_ta with crop 3 still reads grond_a but stops at grond_a_vo.
    // Without batches this is not reached and the sum is 0.
    if (gewas != 0 && blad != grond_a) OnbekendeGrond(plaats, blad);
    switch (blad) {
        case grond_gn: return k.ToedNatuur();
        case grond_gp: return k.ToedGrasPr();
        case grond_m: return k.ToedMais();
        case grond_a:
            // The crop number indexes the array directly, so it is checked against 0..15 first.
            // Index 0 holds the sum of the crops, which is how crop 0 means the whole arable land.
            if (!arrAkker::InBereik(gewas)) OnbekendeGrond(plaats, blad);
            return k.ToedAkker()[gewas];
        case grond_m_va: return k.ToedMaisVang();
        case grond_a_va: return k.ToedAkkerVang();
        case grond_g_vo: return k.ToedGrasVolg();
        case grond_m_vo: return k.ToedMaisVolg();
        case grond_a_vo: return k.ToedAkkerVolg();
        default: OnbekendeGrond(plaats, blad);
    }
}

// Rests on the order of the enum, with the leaves up to grond_a_vo and the composites after it. A
// new category has to be placed accordingly.
bool IsBlad(TgrondCat g) { return g <= grond_a_vo; }

// A composite category is the sum of its parts, visited in a fixed order; a leaf sums one
// term per batch in list order. The term gets the batch and its applied amount.
template <typename Term>
float PerCategorie(const std::vector<TKunstmest>& lijst, TgrondCat grond, std::int32_t gewas, std::string_view plaats,
                   const Term& term) {
    // Recursion with the same term. It ends because a composite names smaller categories only, for
    // example grond_t, grond_tg, grond_g_vt, grond_g_vo.
    auto deel = [&](TgrondCat g) { return PerCategorie(lijst, g, gewas, plaats, term); };
    auto twee = [&](TgrondCat a, TgrondCat b) {
        // Separate statements fix the order in which the parts are visited; C++ leaves the order
        // within a + b open, and a term may look up norms that give messages.
        float x = deel(a);
        float y = deel(b);
        return x + y;
    };
    // Added from left to right in float, on parts that were already rounded. Another grouping
    // could change the last digit.
    auto drie = [&](TgrondCat a, TgrondCat b, TgrondCat c) {
        float x = deel(a);
        float y = deel(b);
        float z = deel(c);
        return x + y + z;
    };
    switch (grond) {
        case grond_g_vt: return deel(grond_g_vo);
        case grond_m_vt: return twee(grond_m_vo, grond_m_va);
        case grond_a_vt: return twee(grond_a_vo, grond_a_va);
        case grond_tg: return drie(grond_gn, grond_gp, grond_g_vt);
        case grond_tm: return twee(grond_m, grond_m_vt);
        case grond_ta: return twee(grond_a, grond_a_vt);
        // Built from the three subtotals, so the farm total agrees with those subtotals as they
        // are reported separately.
        case grond_t: return drie(grond_tg, grond_tm, grond_ta);
        default: break;
    }
    // What is left after the switch must be a leaf. Testing it here refuses an unknown category
    // even when there are no batches.
    if (!IsBlad(grond)) OnbekendeGrond(plaats, grond);
    float r = 0;
    for (const TKunstmest& k : lijst) {
        float x = Hoeveelheid(k, grond, gewas, plaats);
        // The running sum is rounded to float after each batch, so the list order can influence
        // the last digit.
        r = static_cast<float>(static_cast<E>(r) + term(k, x));
    }
    return r;
}

// An enum variable can hold a number that is no member. This runs before Co2Opslagpositie, whose
// result is used as an index.
void ControleerCo2Cat(std::string_view plaats, Tco2cat co2cat) {
    if (!IsGeldigLid<Tco2cat>(co2cat)) throw EFout(std::string(plaats) + ": Onbekende co2-cat: " + NaamVan(co2cat));
}

}  // namespace

// --- one batch -------------------------------------------------------------------------------

void TKunstmest::Init(std::int32_t aNum, const RecKunstmestPartij& aKmPartij, float aToedNatuur, float aToedGraspr,
                      float aToedMais, const arrAkker& aToedAkker, float aToedMaisVang, float aToedAkkerVang,
                      float aToedGrasVolg, float aToedMaisVolg, float aToedAkkerVolg, const arr2& aPcMethUreKor,
                      const arr3& aPcMethUreVlb) {
    // Overwrites every field, so a batch can be initialised again without traces of the previous
    // row. Quantities and contents arrive as text and are converted once here.
    FNum = aNum;
    FOms = aKmPartij.Omschr;
    FCode = aKmPartij.KmCode;
    FVormVlb = aKmPartij.VormVlb;
    FAanvoer = TekstNaarGetal(aKmPartij.Aanvoer);
    FAfvoer = TekstNaarGetal(aKmPartij.Afvoer);
    FVrdBegin = TekstNaarGetal(aKmPartij.VrdBegin);
    FVrdEind = TekstNaarGetal(aKmPartij.VrdEind);
    FPcNamm = TekstNaarGetal(aKmPartij.Namm);
    FPcNnit = TekstNaarGetal(aKmPartij.Nnit);
    FPcNure = TekstNaarGetal(aKmPartij.Nure);
    FPcFosf = TekstNaarGetal(aKmPartij.Fosf);
    FPcKali = TekstNaarGetal(aKmPartij.Kali);
    FPcCaCO3 = TekstNaarGetal(aKmPartij.CaCO3);
    FPcMgCO3 = TekstNaarGetal(aKmPartij.MgCO3);

    // Magnesium carbonate binds 46/21 of its mass as dolomite; the calcium carbonate that
    // is left over counts as lime.
    FPcLime = 0;
    FPcDolo = 0;
    if (static_cast<E>(FPcCaCO3) + FPcMgCO3 > 0) {
        // Capped at 100 percent: MgCO3 of 20 gives 43.8, while 50 would give 109.5 and becomes
        // 100.
        FPcDolo = static_cast<float>(std::min(static_cast<E>(FPcMgCO3) * 46.0L / 21.0L, 100.0L));
        // CaCO3 60 with MgCO3 20 leaves 80 - 43.8 = 36.2 as lime. CaCO3 10 with MgCO3 20 would
        // leave a negative share and becomes 0.
        FPcLime = static_cast<float>(std::max(static_cast<E>(FPcCaCO3) + FPcMgCO3 - FPcDolo, 0.0L));
    }

    // The amounts as entered. VerdeelRestant may still replace the one for production grassland,
    // nature grassland or maize.
    FToedNatuur = aToedNatuur;
    FToedGrasPr = aToedGraspr;
    FToedMais = aToedMais;
    FToedAkker = aToedAkker;
    FToedMaisVang = aToedMaisVang;
    FToedAkkerVang = aToedAkkerVang;
    FToedGrasVolg = aToedGrasVolg;
    FToedMaisVolg = aToedMaisVolg;
    FToedAkkerVolg = aToedAkkerVolg;
    FMethUreKor = aPcMethUreKor;
    FMethUreVlb = aPcMethUreVlb;
}

// Worked out from the three N forms at each call. It is the divisor in EF_NH3 and the share given
// to a combined form in EF_CO2_Productie.
float TKunstmest::PcStik() const { return SomDelen({FPcNamm, FPcNnit, FPcNure}); }

// Not clamped: 500 at the start, 2000 supplied and 2600 left at the end gives -100, and the totals
// take that as it is.
float TKunstmest::Verbruik() const { return SomDelen({FVrdBegin, FAanvoer, -static_cast<E>(FAfvoer), -static_cast<E>(FVrdEind)}); }

// Example: use 2200, arable 300, catch and following crops 100 leaves rest 1800. With maize 400
// and nature 0, production grassland gets 1400. Needs the contents of Init, since Verbruik and the
// applied amounts are read.
void TKunstmest::VerdeelRestant(float aOppGraspr, float aOppNatuur, float aOppMais) {
    E akker = 0;
    // Starts at crop 1, because index 0 already holds the sum and would count the arable land
    // twice.
    for (int c = 1; c <= 15; ++c) akker += FToedAkker[c];
    const E rest = static_cast<E>(Verbruik()) - (static_cast<E>(FToedMaisVang) + FToedAkkerVang) -
                   (static_cast<E>(FToedGrasVolg) + FToedMaisVolg + FToedAkkerVolg) - akker;
    // One branch runs at most, and it deducts the amounts of the land uses after it in the chain.
    // When more was assigned than used, the outcome is 0 and not negative. Without any of the
    // three areas the entered amounts stay.
    if (aOppGraspr > 0)
        FToedGrasPr = static_cast<float>(std::max(rest - FToedMais - FToedNatuur, 0.0L));
    else if (aOppNatuur > 0)
        FToedNatuur = static_cast<float>(std::max(rest - FToedMais, 0.0L));
    else if (aOppMais > 0)
        FToedMais = static_cast<float>(std::max(rest, 0.0L));
}

// Mean of the factors of the three N forms, weighted by their contents.
float TKunstmest::EF_NH3(const TNormen& aNormen) const {
    const float stik = PcStik();
    // A product without N emits nothing, and the division at the end would have a zero divisor.
    if (stik <= 0) return 0;
    const RecNormen_NH3& n = aNormen.Normen_NH3();
    // Both forms must be present before the combined norm replaces their separate norms. With 13.5
    // percent of each and no urea, the result is then simply pcNH3_ncombi. Urea keeps its own
    // factor.
    const bool combi = FPcNamm > kDrempel && FPcNnit > kDrempel;
    const E fAmm = combi ? n.pcNH3_ncombi : n.pcNH3_namm;
    const E fNit = combi ? n.pcNH3_ncombi : n.pcNH3_nnit;
    // Urea depends on how it is applied: the method shares, in percent, weigh three norms for a
    // liquid product and two for a granular one. The shares are not rescaled, so they need to add
    // up to 100.
    E fUre;
    if (FVormVlb)
        fUre = static_cast<E>(FMethUreVlb[1]) / 100 * n.pcNH3_nure_vlbzon +
               static_cast<E>(FMethUreVlb[2]) / 100 * n.pcNH3_nure_vlbmet +
               static_cast<E>(FMethUreVlb[3]) / 100 * n.pcNH3_nure_vlbinj;
    else
        fUre = static_cast<E>(FMethUreKor[1]) / 100 * n.pcNH3_nure_korzon +
               static_cast<E>(FMethUreKor[2]) / 100 * n.pcNH3_nure_kormet;
    return static_cast<float>((FPcNamm * fAmm + FPcNnit * fNit + FPcNure * fUre) / stik);
}

// Takes one of three routes: a known code uses its product norm, an empty code gives an empty
// vector without a lookup, and an unspecified product is composed from its contents.
TCo2Vector TKunstmest::EF_CO2_Productie(const TNormen& aNormen) const {
    if (!IsOngespecificeerd(FCode)) {
        if (FCode.empty()) return TCo2Vector{};
        return AlleenFossiel(aNormen.Norm_Kunstmest(FCode).CO2_Prod);
    }
    // A product of unknown make: its N counts as one or more N forms, each with the
    // production footprint of that form.
    struct Aandeel {
        std::string_view vorm;
        float pc;
    };
    std::array<Aandeel, 6> vormen{{{"NAMM", 0}, {"NNIT", 0}, {"NURE", 0}, {"NCOMBI_AN", 0}, {"NCOMBI_UREAN", 0},
                                   {"NCOMBI_PK", 0}}};
    // The whole N content goes to one combined form, or stays split over the three single ones.
    // The tests run from specific to general, and the first that holds decides.
    const float stik = PcStik();
    if (stik <= 0) {
    } else if (FPcFosf > kDrempel || FPcKali > kDrempel) {
        // Phosphate or potash comes first: 7 ammonium, 8 nitrate and 15 phosphate counts as 15
        // percent NCOMBI_PK, not as NCOMBI_AN. The phosphate itself is added again below as its
        // own term.
        vormen[5].pc = stik;
    } else if ((FPcNamm > kDrempel || FPcNnit > kDrempel) && FPcNure > kDrempel) {
        vormen[4].pc = stik;
    } else if (FPcNamm > kDrempel && FPcNnit > kDrempel) {
        vormen[3].pc = stik;
    } else {
        // With no combination present each form keeps its own percentage, traces below the
        // threshold included.
        vormen[0].pc = FPcNamm;
        vormen[1].pc = FPcNnit;
        vormen[2].pc = FPcNure;
    }
    const TNormen_GHG& ghg = aNormen.Normen_GHG();
    std::array<Aandeel, 10> termen{};
    for (std::size_t i = 0; i < vormen.size(); ++i) termen[i] = vormen[i];
    termen[6] = {"FOSF", FPcFosf};
    termen[7] = {"KALI", FPcKali};
    termen[8] = {"LIME", FPcLime};
    termen[9] = {"DOLO", FPcDolo};
    std::array<E, TCo2Vector::Aantal> som{};
    for (const Aandeel& t : termen) {
        // Looked up for terms of 0 percent as well, so an unspecified product needs all ten norms.
        // ProductieNormenBekend tests the same ten names and must change along with this list.
        const TNorm_GHG& norm = ghg.GetNormGHG_Aan("KM", t.vorm);
        for (int i = TCo2Vector::Laag; i <= TCo2Vector::Hoog; ++i)
            som[static_cast<std::size_t>(i)] += static_cast<E>(t.pc) / 100 * norm.EF_CO2[i];
    }
    TCo2Vector v{};
    for (int i = TCo2Vector::Laag; i <= TCo2Vector::Hoog; ++i) v[i] = static_cast<float>(som[static_cast<std::size_t>(i)]);
    return v;
}

// Follows the routes of EF_CO2_Productie without calling its lookups. An empty code is fine, as
// nothing is looked up for it.
bool TKunstmest::ProductieNormenBekend(const TNormen& aNormen) const {
    if (FCode.empty()) return true;
    if (!IsOngespecificeerd(FCode)) {
        // Found when a slot has this very code: its index holds the code without spaces.
        if (VerwijderSpaties(FCode).empty()) return false;
        const auto& km = aNormen.Normen_Mest().Km;
        for (int i = km.Laag; i <= km.Hoog; ++i)
            if (km[i].Km_Code == FCode) return true;
        return false;
    }
    const std::vector<TNorm_GHG>& lijst = aNormen.Normen_GHG().LstAan;
    for (std::string_view vorm :
         {"NAMM", "NNIT", "NURE", "NCOMBI_AN", "NCOMBI_UREAN", "NCOMBI_PK", "FOSF", "KALI", "LIME", "DOLO"}) {
        bool gevonden = false;
        // Slot 0 is left out of the search, so a norm found there does not count.
        for (std::size_t i = 1; i < lijst.size() && !gevonden; ++i)
            gevonden = lijst[i].Cod1 == "KM" && lijst[i].Cod2 == vorm;
        if (!gevonden) return false;
    }
    return true;
}

TCo2Vector TKunstmest::EF_CO2_ToedUreum(const TNormen& aNormen) const {
    TCo2Vector v{};
    // Written as a negated comparison, so a content that is not a number gives an empty vector
    // too.
    if (!(FPcNure > kDrempel)) return v;
    if (IsOngespecificeerd(FCode)) {
        // Urea per N 15/7, CO2 per C 11/3.
        const TNorm_GHG& norm = aNormen.Normen_GHG().GetNormGHG_Toed("NURE", "");
        // For 46 percent urea N: 0.46 x 15/7 x 11/3 = 3.61 times the norm.
        for (int i = TCo2Vector::Laag; i <= TCo2Vector::Hoog; ++i)
            v[i] = static_cast<float>(static_cast<E>(FPcNure) / 100 * norm.EF_CO2[i] * (15.0L / 7.0L) * (11.0L / 3.0L));
        return v;
    }
    if (FCode.empty()) return v;
    // The norm of a known product is taken as it stands, without scaling by its urea content.
    return AlleenFossiel(aNormen.Norm_Kunstmest(FCode).CO2_Toed);
}

TCo2Vector TKunstmest::EF_CO2_ToedKalk(const TNormen& aNormen) const {
    TCo2Vector v{};
    // One of the two above the threshold is enough, and then both contribute, even the one below
    // it. The product code plays no part: the contents decide.
    if (!(FPcLime > kDrempel) && !(FPcDolo > kDrempel)) return v;
    const TNormen_GHG& ghg = aNormen.Normen_GHG();
    const TNorm_GHG& lime = ghg.GetNormGHG_Toed("KALK", "LIME");
    const TNorm_GHG& dolo = ghg.GetNormGHG_Toed("KALK", "DOLO");
    for (int i = TCo2Vector::Laag; i <= TCo2Vector::Hoog; ++i)
        v[i] = static_cast<float>(static_cast<E>(FPcLime) / 100 * lime.EF_CO2[i] * (11.0L / 3.0L) +
                                  static_cast<E>(FPcDolo) / 100 * dolo.EF_CO2[i] * (11.0L / 3.0L));
    return v;
}

// --- the batches of a farm -------------------------------------------------------------------

void TRekenInvoer_Km::Init(const TSchermInvoer& si) {
    // These areas serve as a test for above 0 in VerdeelRestant, which picks the land use that
    // receives the remainder.
    const float oppGraspr = SomDelen({si.OppGrasprH, si.OppGrasprR, si.OppGrasprN, si.OppGrasprL, si.OppGrasprA});
    const float oppNatuur = SomDelen({si.OppNatuurH, si.OppNatuurR, si.OppNatuurN, si.OppNatuurL, si.OppNatuurA});
    const float oppMais = SomDelen({si.OppMaisH, si.OppMaisR, si.OppMaisN, si.OppMaisL, si.OppMaisA});

    FLstKunstmest.clear();
    for (int r = ArrKunstmesten::Laag; r <= ArrKunstmesten::Hoog; ++r) {
        const RecKunstmestPartij& rij = si.Kunstmesten[r];
        if (rij.Omschr.empty()) continue;
        // A row with a description but four empty or negative quantities was not used and gives no
        // batch.
        if (TekstNaarGetal(rij.Aanvoer) <= 0 && TekstNaarGetal(rij.Afvoer) <= 0 && TekstNaarGetal(rij.VrdBegin) <= 0 &&
            TekstNaarGetal(rij.VrdEind) <= 0)
            continue;
        arrAkker akker{};
        E totaal = 0;
        for (int c = 1; c <= 15; ++c) {
            // Here the crop is the first index and the row the second.
            akker[c] = si.KmToedAkker[c][r];
            totaal += akker[c];
        }
        akker[0] = static_cast<float>(totaal);
        // The batch number is the row number. With rows 1 and 3 filled, the batches at list
        // positions 1 and 2 carry numbers 1 and 3.
        TKunstmest k;
        k.Init(r, rij, si.KmToedNatuur[r], si.KmToedGraspr[r], si.KmToedMais[r], akker, si.KmToedMaisVang[r],
               si.KmToedAkkerVang[r], si.KmToedGrasVolg[r], si.KmToedMaisVolg[r], si.KmToedAkkerVolg[r],
               si.PcMethodeUreKor, si.PcMethodeUreVlb);
        // After Init, because it reads the use and the applied amounts, and before the batch goes
        // into the list.
        k.VerdeelRestant(oppGraspr, oppNatuur, oppMais);
        FLstKunstmest.push_back(std::move(k));
    }

    // Starts the totals afresh, so a second Init does not add to the first.
    FAanvoer = FAfvoer = FVrdBegin = FVrdEind = FVerbruik = RecKmTotaal{};
    E vlbAmm = 0, vlbNit = 0, vlbUre = 0;
    for (const TKunstmest& k : FLstKunstmest) {
        Accumuleer(FAanvoer, k, k.Aanvoer());
        Accumuleer(FAfvoer, k, k.Afvoer());
        Accumuleer(FVrdBegin, k, k.VrdBegin());
        Accumuleer(FVrdEind, k, k.VrdEind());
        Accumuleer(FVerbruik, k, k.Verbruik());
        if (k.VormVlb()) {
            vlbAmm += static_cast<E>(k.Verbruik()) * k.PcNamm() / 100;
            vlbNit += static_cast<E>(k.Verbruik()) * k.PcNnit() / 100;
            vlbUre += static_cast<E>(k.Verbruik()) * k.PcNure() / 100;
        }
    }
    // Percent of the form's total use: 300 kg from liquid products out of 1200 kg gives 25.
    FNammPcVlb = static_cast<float>(VeiligDelen(vlbAmm, FVerbruik.kgNamm) * 100);
    FNnitPcVlb = static_cast<float>(VeiligDelen(vlbNit, FVerbruik.kgNnit) * 100);
    FNurePcVlb = static_cast<float>(VeiligDelen(vlbUre, FVerbruik.kgNure) * 100);
}

const TKunstmest& TRekenInvoer_Km::GetKunstmestByNr(std::int32_t aNr) const {
    ControleerIndex("TRekenInvoer_Km.GetKunstmestByNr", "partij", aNr, 1, static_cast<long long>(FLstKunstmest.size()));
    return FLstKunstmest[static_cast<std::size_t>(aNr - 1)];
}

float TRekenInvoer_Km::Toediening(TgrondCat aGrond, std::int32_t aGewasNr, TkmSoort aSoort) const {
    // Refused up front, because the switch in the term would otherwise return 0 for an unknown
    // kind without notice.
    if (!IsGeldigLid<TkmSoort>(aSoort))
        throw EFout("TRekenInvoer_Km.Toediening: onbekende kunstmestsoort: " + NaamVan(aSoort));
    return PerCategorie(FLstKunstmest, aGrond, aGewasNr, "Km.Toediening", [aSoort](const TKunstmest& k, float x) -> E {
        switch (aSoort) {
            case km_hoev: return x;
            case km_namm: return static_cast<E>(x) * k.PcNamm() / 100;
            case km_nnit: return static_cast<E>(x) * k.PcNnit() / 100;
            case km_nure: return static_cast<E>(x) * k.PcNure() / 100;
            case km_stik: return static_cast<E>(x) * k.PcStik() / 100;
            case km_fosf: return static_cast<E>(x) * k.PcFosf() / 100;
            case km_kali: return static_cast<E>(x) * k.PcKali() / 100;
            case km_lime: return static_cast<E>(x) * k.PcLime() / 100;
            case km_dolo: return static_cast<E>(x) * k.PcDolo() / 100;
        }
        return 0;
    });
}

// Two percentages in a row: 1000 kg with 27 percent N and a factor of 2.5 percent gives 6.75 kg.
float TRekenInvoer_Km::Emissie_NH3(const TNormen& aNormen, TgrondCat aGrond) const {
    return PerCategorie(FLstKunstmest, aGrond, 0, "Km.Emissie_NH3", [&aNormen](const TKunstmest& k, float x) -> E {
        return static_cast<E>(x) * k.PcStik() / 100 * k.EF_NH3(aNormen) / 100;
    });
}

float TRekenInvoer_Km::Aanvoer_CO2(const TNormen& aNormen, TgrondCat aGrond, std::int32_t aGewasNr,
                                   Tco2cat co2cat) const {
    ControleerCo2Cat("Km.Aanvoer_CO2", co2cat);
    const int pos = Co2Opslagpositie(co2cat);
    // The factors are worked out again for each batch in each leaf; grond_t visits nine leaves.
    // The overload with prepared factors avoids that.
    return PerCategorie(FLstKunstmest, aGrond, aGewasNr, "Km.Aanvoer_CO2", [&](const TKunstmest& k, float x) -> E {
        return static_cast<E>(x) * k.EF_CO2_Productie(aNormen)[pos] / 1000;
    });
}

float TRekenInvoer_Km::Aanvoer_CO2(const TNormen& aNormen, const std::vector<std::optional<TCo2Vector>>& aEF_Productie,
                                   TgrondCat aGrond, std::int32_t aGewasNr, Tco2cat co2cat) const {
    ControleerCo2Cat("Km.Aanvoer_CO2", co2cat);
    const int pos = Co2Opslagpositie(co2cat);
    return PerCategorie(FLstKunstmest, aGrond, aGewasNr, "Km.Aanvoer_CO2", [&](const TKunstmest& k, float x) -> E {
        // The position follows from the address, which works because PerCategorie passes
        // references into FLstKunstmest itself. A copy of the list there would break it.
        const auto nr = static_cast<std::size_t>(&k - FLstKunstmest.data());
        // A list that is too short or an entry left empty falls through to working out the factor.
        if (nr < aEF_Productie.size() && aEF_Productie[nr]) return static_cast<E>(x) * (*aEF_Productie[nr])[pos] / 1000;
        return static_cast<E>(x) * k.EF_CO2_Productie(aNormen)[pos] / 1000;
    });
}

float TRekenInvoer_Km::ToedUreum_CO2(const TNormen& aNormen, TgrondCat aGrond, std::int32_t aGewasNr,
                                     Tco2cat co2cat) const {
    ControleerCo2Cat("Km.EmbUreum_CO2", co2cat);
    const int pos = Co2Opslagpositie(co2cat);
    return PerCategorie(FLstKunstmest, aGrond, aGewasNr, "Km.ToedUreum_CO2", [&](const TKunstmest& k, float x) -> E {
        // The same threshold as in EF_CO2_ToedUreum, tested before any norm is looked up.
        if (!(k.PcNure() > kDrempel)) return 0;
        return static_cast<E>(x) * k.EF_CO2_ToedUreum(aNormen)[pos] / 1000;
    });
}

float TRekenInvoer_Km::ToedKalk_CO2(const TNormen& aNormen, TgrondCat aGrond, std::int32_t aGewasNr,
                                    Tco2cat co2cat) const {
    ControleerCo2Cat("Km.EmbKalk_CO2", co2cat);
    const int pos = Co2Opslagpositie(co2cat);
    return PerCategorie(FLstKunstmest, aGrond, aGewasNr, "Km.ToedKalk_CO2", [&](const TKunstmest& k, float x) -> E {
        // Tests the sum, whereas EF_CO2_ToedKalk tests the parts: 0.06 and 0.06 pass here but
        // still yield a factor of 0.
        if (!(k.PcLime() + k.PcDolo() > kDrempel)) return 0;
        return static_cast<E>(x) * k.EF_CO2_ToedKalk(aNormen)[pos] / 1000;
    });
}

}  // namespace tolvane
