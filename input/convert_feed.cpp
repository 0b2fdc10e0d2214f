// The feed step of the conversion: batch contents, totals per feed group and phase, report
// lists, feed shares and own arable feed. Quantities are summed in extended precision and
// stored as singles; every division goes through VeiligDelen.

#include "input/convert_feed.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "input/calc_input.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/screen_input.h"
#include "norms/feed_formulas.h"
#include "norms/feed_norms.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

using E = extended;

// Phases of the year: stock at the start, supply during the year, stock at the end.
constexpr int kBegin = 0, kAanleg = 1, kEind = 2;
constexpr TvoerCat kGroepen[] = {voer_gk, voer_sm, voer_nt, voer_kv, voer_mp};

// Crop code of the conservation losses of feed from own arable crops.
constexpr std::string_view kAkkerGewas = "OV";

E Getal(std::string_view tekst) { return TekstNaarGetal(tekst); }
// Nearest whole number, ties to even.
E Heel(E x) { return static_cast<E>(Round(x)); }
E Fractie(std::int32_t procent) { return static_cast<E>(procent) / 100; }

// The batches of one feed group (voer_gk .. voer_mp) and phase.
template <typename S>
auto PartijenVan(S& invoer, int fase, TvoerCat groep) {
    using P = std::conditional_t<std::is_const_v<S>, const RecVoorraadPartij, RecVoorraadPartij>;
    auto kies = [fase](auto& begin, auto& aanleg, auto& eind) {
        auto& l = fase == kBegin ? begin : fase == kAanleg ? aanleg : eind;
        return std::span<P>(l.data(), l.size());
    };
    switch (groep) {
        case voer_gk: return kies(invoer.VrdBeginGk, invoer.VrdAanlegGk, invoer.VrdEindGk);
        case voer_sm: return kies(invoer.VrdBeginSm, invoer.VrdAanlegSm, invoer.VrdEindSm);
        case voer_nt: return kies(invoer.VrdBeginNt, invoer.VrdAanlegNt, invoer.VrdEindNt);
        case voer_kv: return kies(invoer.VrdBeginKv, invoer.VrdAanlegKv, invoer.VrdEindKv);
        case voer_mp: return kies(invoer.VrdBeginMp, invoer.VrdAanlegMp, invoer.VrdEindMp);
        default: GooiOnbekende("VulVoergegevens", "voersoort", NaamVan(groep));
    }
}

// The group whose batches a derived group takes: production and nature grass silage are parts
// of the grass silage, roughage and by-products parts of the other roughage.
TvoerCat BronGroep(TvoerCat groep) {
    switch (groep) {
        case voer_gkp:
        case voer_gkn: return voer_gk;
        case voer_rv:
        case voer_bp: return voer_nt;
        default: return groep;
    }
}

// The feed of a number of the group's list in this store; nullptr for any other number, so a
// number from input never reaches past the list.
const TVoer* VoerVan(const TNormen& normen, TvoerCat groep, std::int32_t nr) {
    const auto& lijst = normen.Normen_Voer().Lijst(groep);
    if (nr < 1 || static_cast<std::size_t>(nr) > lijst.size()) return nullptr;
    return &lijst[static_cast<std::size_t>(nr - 1)];
}

// Concentrates and milk products are counted in kg product, the other groups in kg dry matter.
bool PerKgProduct(TvoerCat groep) { return groep == voer_kv || groep == voer_mp; }

// ================================================================================================
// Contents of the batches

struct TVeenAandelen {
    float veenKust, veenHoog, moerKust, moerHoog;
};

float Methaan(const TNormen& normen, TvoerCat groep, std::int32_t nr, std::int32_t klasse, E ingevuld, bool specCH4,
              float DS, float VEM, float RE, float RAS, float NDF, float ZET) {
    // A feed with its own methane factor keeps a value typed for it.
    const bool houden = specCH4 && Heel(ingevuld) != 0;
    switch (groep) {
        case voer_gk:
            if (houden) return static_cast<float>(ingevuld);
            return Heel(NDF) != 0 ? CH4_Gk(normen, nr, klasse, NDF) : CH4_Gk_Ex(normen, nr, klasse, VEM, RE, RAS);
        case voer_sm:
            return Heel(NDF) != 0 && Heel(ZET) != 0 ? CH4_Sm(normen, nr, klasse, NDF, ZET)
                                                     : CH4_Sm_Ex(normen, nr, klasse, VEM);
        case voer_nt: return houden ? static_cast<float>(ingevuld) : CH4_Nt(normen, nr, klasse);
        case voer_kv: return houden ? static_cast<float>(ingevuld) : CH4_Kv(normen, nr, klasse, DS);
        default: return CH4_Mp(normen, nr, klasse, DS);
    }
}

void Voetafdruk(const TNormen& normen, TvoerCat groep, int fase, const TVeenAandelen& veen, RecVoorraadPartij& p,
                float DS, float RE) {
    const bool gekocht = groep == voer_mp || p.Aankoop;
    const bool verkocht = Getal(p.Verk) > 0;
    const bool overig = fase == kBegin ? verkocht : fase == kAanleg ? verkocht && p.Aankoop : false;
    if (!gekocht && !overig) return;  // the typed texts stay

    const std::int32_t nr = p.SoortNr;
    TVoerCO2 co2{};
    // The list of feeds with their own footprint is searched only for a footprint typed.
    const bool ingevuld = (groep == voer_nt || groep == voer_kv) && Heel(Getal(p.CO2f)) != 0 &&
                          normen.Normen_Voer().IsVoer_SpecCFP(p.Voercod);
    if (ingevuld) {
        co2[1] = TekstNaarGetal(p.CO2b);
        co2[2] = TekstNaarGetal(p.CO2f);
        co2[3] = TekstNaarGetal(p.CO2l);
        co2[4] = TekstNaarGetal(p.CO2v);
        co2[0] = static_cast<float>(static_cast<E>(co2[1]) + co2[2] + co2[3] + co2[4]);
    } else {
        switch (groep) {
            case voer_gk:
                CO2_Gk(normen, nr, gekocht, overig, DS, veen.veenKust, veen.veenHoog, veen.moerKust, veen.moerHoog, co2);
                break;
            case voer_sm: CO2_Sm(normen, nr, gekocht, overig, DS, co2); break;
            case voer_nt: CO2_Nt(normen, nr, gekocht, overig, DS, co2); break;
            case voer_kv:
                CO2_Kv(normen, nr, gekocht, overig, DS, RE, TekstNaarGetal(p.SIL), TekstNaarGetal(p.BOV), co2);
                break;
            default: CO2_Mp(normen, nr, gekocht, overig, DS, co2); break;
        }
    }
    FormatFloatIn(p.CO2ex, "0.0", co2[0]);
    FormatFloatIn(p.CO2b, "0.0", co2[1]);
    FormatFloatIn(p.CO2f, "0.0", co2[2]);
    FormatFloatIn(p.CO2l, "0.0", co2[3]);
    FormatFloatIn(p.CO2v, "0.0", co2[4]);
}

// Writes the computed contents into one batch with a description.
void BerekenVoerwaardenPartij(const TNormen& normen, TvoerCat groep, int fase, const TVeenAandelen& veen,
                              RecVoorraadPartij& p) {
    if (p.Omschr.empty()) return;
    // A batch without a feed of its group gets no contents; the totals refuse it when it holds
    // a quantity.
    const TVoer* voer = VoerVan(normen, groep, p.SoortNr);
    if (!voer) return;
    const TNormen_Voer& voeders = normen.Normen_Voer();
    const std::int32_t nr = p.SoortNr;
    const float DS = TekstNaarGetal(p.DS), VEM = TekstNaarGetal(p.VEM), RE = TekstNaarGetal(p.RE),
                P = TekstNaarGetal(p.P), NDF = TekstNaarGetal(p.NDF), ZET = TekstNaarGetal(p.ZET);

    // Nitrogen of the crude protein: milk protein holds more nitrogen.
    FormatFloatIn(p.N, "0.00", Afronden2(static_cast<float>(RE / (groep == voer_mp ? 6.38L : 6.25L))));

    float RAS = 0;
    switch (groep) {
        case voer_gk:
        case voer_sm: RAS = TekstNaarGetal(p.RAS); break;
        case voer_nt: RAS = voer->RAS; break;
        default: RAS = static_cast<float>(static_cast<E>(voer->RAS) * DS / 1000); break;
    }
    FormatFloatIn(p.RAS, "0", RAS);
    FormatFloatIn(p.OS, "0", (PerKgProduct(groep) ? static_cast<E>(DS) : 1000) - RAS);

    float VRE = 0;
    switch (groep) {
        case voer_gk: VRE = VRE_Gk(normen, nr, RE, RAS); break;
        case voer_sm: VRE = VRE_Sm(normen, nr, RE, RAS); break;
        case voer_nt: VRE = VRE_Nt(normen, nr, RE); break;
        case voer_kv: VRE = VRE_Kv(normen, nr, DS, RE); break;
        default: VRE = VRE_Mp(normen, nr, RE); break;
    }
    FormatFloatIn(p.VCRE, "0.00", VeiligDelen(Heel(VRE), RE));
    FormatFloatIn(p.VCOS, "0.00", groep == voer_kv ? VCOS_Kv(normen, nr, DS, VEM, P) : voer->VCOS);

    // The list of feeds with their own methane factor counts only for a factor typed.
    Arr<E, 1, 3> getypt{};
    bool ch4Getypt = false;
    for (std::int32_t k = 1; k <= 3; ++k) {
        getypt[k] = Getal(p.CH4[k]);
        if (Heel(getypt[k]) != 0) ch4Getypt = true;
    }
    const bool specCH4 = ch4Getypt && voeders.IsVoer_SpecCH4(p.Voercod);
    for (std::int32_t k = 1; k <= 3; ++k)
        FormatFloatIn(p.CH4[k], "0.00", Methaan(normen, groep, nr, k, getypt[k], specCH4, DS, VEM, RE, RAS, NDF, ZET));

    Voetafdruk(normen, groep, fase, veen, p, DS, RE);
}

// ================================================================================================
// Totals

// The numbers of a batch as the totals read them, after its contents were completed.
struct TWaarden {
    E DS = 0, VEM = 0, RE = 0, N = 0, P = 0, RAS = 0, OS = 0, VRE = 0, VOS = 0;
    Arr<E, 1, 3> CH4{};
    Arr<E, 0, 4> CO2{};  // total, biogenic, fossil, land-use change, peat oxidation
};

TWaarden LeesWaarden(const RecVoorraadPartij& p) {
    TWaarden w;
    w.DS = Getal(p.DS);
    w.VEM = Getal(p.VEM);
    w.RE = Getal(p.RE);
    w.N = Getal(p.N);
    w.P = Getal(p.P);
    w.RAS = Getal(p.RAS);
    w.OS = Getal(p.OS);
    for (int k = 1; k <= 3; ++k) w.CH4[k] = Getal(p.CH4[k]);
    w.CO2[1] = Getal(p.CO2b);
    w.CO2[2] = Getal(p.CO2f);
    w.CO2[3] = Getal(p.CO2l);
    w.CO2[4] = Getal(p.CO2v);
    w.CO2[0] = w.CO2[1] + w.CO2[2] + w.CO2[3] + w.CO2[4];
    w.VRE = w.RE * Getal(p.VCRE);
    w.VOS = w.OS * Getal(p.VCOS);
    return w;
}

// A batch as the totals read it, with its quantity and sale read once.
struct TPartijMet {
    const RecVoorraadPartij& p;
    E hoev, verk;
    const TWaarden* w;  // the numbers of a batch with a quantity or a sale above 0, else nullptr
};

// The batches of the fifteen lists as the totals read them: the screen input's own batches, or
// in their place the copies that got their computed contents. Lees() reads the numbers of every
// batch once the places are final; the lists are read after it.
class TPartijen {
public:
    class Lijst {
    public:
        struct Iter {
            const TPartijen* t;
            const std::uint16_t* plaatsen;  // the places of the active batches, or nullptr for all
            std::size_t i;
            TPartijMet operator*() const { return t->Met(plaatsen ? plaatsen[i] : i); }
            Iter& operator++() {
                ++i;
                return *this;
            }
            bool operator!=(const Iter& o) const { return i != o.i; }
        };
        Iter begin() const { return {t_, plaatsen_, begin_}; }
        Iter end() const { return {t_, plaatsen_, end_}; }

    private:
        friend class TPartijen;
        const TPartijen* t_ = nullptr;
        const std::uint16_t* plaatsen_ = nullptr;
        std::size_t begin_ = 0, end_ = 0;
    };

    // Every batch as it stands in `invoer`.
    explicit TPartijen(const TSchermInvoer& invoer) {
        std::size_t n = 0;
        for (int fase = kBegin; fase <= kEind; ++fase)
            for (std::size_t g = 0; g < std::size(kGroepen); ++g) {
                Lijst& l = lijsten_[fase][g];
                l.t_ = this;
                l.begin_ = n;
                for (const RecVoorraadPartij& p : PartijenVan(invoer, fase, kGroepen[g])) partijen_[n++] = &p;
                l.end_ = n;
            }
    }
    TPartijen(const TPartijen&) = delete;
    TPartijen& operator=(const TPartijen&) = delete;

    // Calls f(fase, groep, place) for every batch, before Lees(); the place may be pointed at a
    // batch that outlives this object.
    template <class F>
    void VoorElke(F&& f) {
        std::size_t i = 0;  // the lists lie one after the other in this order
        for (int fase = kBegin; fase <= kEind; ++fase)
            for (std::size_t g = 0; g < std::size(kGroepen); ++g)
                for (; i != lijsten_[fase][g].end_; ++i) f(fase, kGroepen[g], partijen_[i]);
    }

    void Lees() {
        std::size_t actief = 0;
        for (int fase = kBegin; fase <= kEind; ++fase)
            for (std::size_t g = 0; g < std::size(kGroepen); ++g) {
                const Lijst& l = lijsten_[fase][g];
                Lijst& a = actief_[fase][g];
                a.t_ = this;
                a.plaatsen_ = plaatsen_;
                a.begin_ = actief;
                for (std::size_t i = l.begin_; i < l.end_; ++i) {
                    // Most places are empty batches.
                    const RecVoorraadPartij& p = *partijen_[i];
                    hoev_[i] = p.Hoev.empty() ? 0 : Getal(p.Hoev);
                    verk_[i] = p.Verk.empty() ? 0 : Getal(p.Verk);
                    if (hoev_[i] > 0 || verk_[i] > 0) plaatsen_[actief++] = static_cast<std::uint16_t>(i);
                }
                a.end_ = actief;
            }
        waarden_.reserve(actief);
        for (std::size_t i = 0; i < kAantal; ++i) {
            waarde_[i] = -1;
            if (!(hoev_[i] > 0 || verk_[i] > 0)) continue;
            waarde_[i] = static_cast<std::int16_t>(waarden_.size());
            waarden_.push_back(LeesWaarden(*partijen_[i]));
        }
    }

    Lijst Van(int fase, TvoerCat groep) const { return lijsten_[fase][Groep(groep)]; }
    // Only the batches with a quantity or a sale above 0, after Lees().
    Lijst Actief(int fase, TvoerCat groep) const { return actief_[fase][Groep(groep)]; }

private:
    static std::size_t Groep(TvoerCat groep) {
        for (std::size_t g = 0; g < std::size(kGroepen); ++g)
            if (kGroepen[g] == groep) return g;
        GooiOnbekende("VulVoergegevens", "voersoort", NaamVan(groep));
    }
    TPartijMet Met(std::size_t i) const {
        return {*partijen_[i], hoev_[i], verk_[i], waarde_[i] < 0 ? nullptr : &waarden_[static_cast<std::size_t>(waarde_[i])]};
    }

    static constexpr std::size_t kAantal = 3 * (ArrVoorraadGk::Aantal + ArrVoorraadSm::Aantal + ArrVoorraadNt::Aantal +
                                               ArrVoorraadKv::Aantal + ArrVoorraadMp::Aantal);
    // Not zeroed first: the constructor sets every place and Lees() every number before a read.
    const RecVoorraadPartij* partijen_[kAantal];
    E hoev_[kAantal], verk_[kAantal];
    std::int16_t waarde_[kAantal];
    std::uint16_t plaatsen_[kAantal];
    std::vector<TWaarden> waarden_;
    Lijst lijsten_[3][std::size(kGroepen)], actief_[3][std::size(kGroepen)];
};


// Kg dry matter and kg product of a quantity (kg product for concentrates and milk products,
// kg dry matter otherwise). The derived one is not rounded: a lot of a few kg would carry a
// whole kg more or less into the mean dry matter of its group.
struct TDroogProduct {
    E droog = 0, product = 0;
};
TDroogProduct DroogEnProduct(TvoerCat groep, E q, E DS) {
    if (PerKgProduct(groep)) return {q * DS / 1000, q};
    return {q, VeiligDelen(q, DS / 1000)};
}

// The fields that stock and purchase totals share: quantities as sums, contents as means
// weighted by quantity.
template <class Totaal, class Som>
void VulGedeeld(Totaal& t, const Som& s) {
    auto gem = [&](E som) { return static_cast<float>(VeiligDelen(som, s.Hoev)); };
    t.Hoev = static_cast<float>(s.Hoev);
    t.KgDs = static_cast<float>(s.KgDs);
    t.KgPr = static_cast<float>(s.KgPr);
    t.DS = static_cast<float>(VeiligDelen(s.KgDs, s.KgPr) * 1000);
    t.VEM = gem(s.VEM);
    t.RE = gem(s.RE);
    t.N = gem(s.N);
    t.P = gem(s.P);
    for (int i = 0; i <= 4; ++i) t.CO2[i] = gem(s.CO2[i]);
}

struct TVoorraadSom {
    E Hoev = 0, KgDs = 0, KgPr = 0, VEM = 0, RE = 0, N = 0, P = 0, RAS = 0, VRE = 0, OS = 0, VOS = 0;
    Arr<E, 1, 3> CH4{};
    Arr<E, 0, 4> CO2{};

    // q and dp are the batch's quantities times its share.
    void Tel(E q, const TDroogProduct& dp, const TWaarden& w, E co2Factor) {
        Hoev += q;
        KgDs += dp.droog;
        KgPr += dp.product;
        VEM += q * w.VEM;
        RE += q * w.RE;
        N += q * w.N;
        P += q * w.P;
        RAS += q * w.RAS;
        VRE += q * w.VRE;
        OS += q * w.OS;
        VOS += q * w.VOS;
        for (int k = 1; k <= 3; ++k) CH4[k] += q * w.CH4[k];
        for (int i = 0; i <= 4; ++i) CO2[i] += q * w.CO2[i] * co2Factor;
    }

    // Contents become means weighted by quantity; NDF and starch follow separately.
    RecVoorraadTotaal Totaal() const {
        auto gem = [&](E som) { return static_cast<float>(VeiligDelen(som, Hoev)); };
        RecVoorraadTotaal t;
        VulGedeeld(t, *this);
        t.RAS = gem(RAS);
        t.VRE = gem(VRE);
        t.OS = gem(OS);
        t.VOS = gem(VOS);
        for (int k = 1; k <= 3; ++k) t.CH4[k] = gem(CH4[k]);
        return t;
    }
};

struct TAankoopSom {
    E Hoev = 0, KgDs = 0, KgPr = 0, VEM = 0, RE = 0, N = 0, P = 0, Hoev_Vk = 0, BuurtRE = 0;
    Arr<E, 0, 4> CO2{}, CO2_Vk{};

    void Tel(E q, const TDroogProduct& dp, const TWaarden& w) {
        Hoev += q;
        KgDs += dp.droog;
        KgPr += dp.product;
        VEM += q * w.VEM;
        RE += q * w.RE;
        N += q * w.N;
        P += q * w.P;
        for (int i = 0; i <= 4; ++i) CO2[i] += q * w.CO2[i];
    }
    void TelVerkocht(E q, const TWaarden& w) {
        Hoev_Vk += q;
        for (int i = 0; i <= 4; ++i) CO2_Vk[i] += q * w.CO2[i];
    }

    RecAankoopTotaal Totaal() const {
        RecAankoopTotaal t;
        VulGedeeld(t, *this);
        t.Hoev_Vk = static_cast<float>(Hoev_Vk);
        for (int i = 0; i <= 4; ++i) t.CO2_Vk[i] = static_cast<float>(VeiligDelen(CO2_Vk[i], Hoev_Vk));
        t.BuurtRE = static_cast<float>(BuurtRE);
        return t;
    }
};

// Own grass silage of production grassland of the standard grass silage.
struct TBasisSom {
    E Hoev = 0, VEM = 0, RE = 0, N = 0, P = 0;
    RecVoorraadTotaal Totaal() const {
        RecVoorraadTotaal t;
        t.Hoev = static_cast<float>(Hoev);
        t.VEM = static_cast<float>(VeiligDelen(VEM, Hoev));
        t.RE = static_cast<float>(VeiligDelen(RE, Hoev));
        t.N = static_cast<float>(VeiligDelen(N, Hoev));
        t.P = static_cast<float>(VeiligDelen(P, Hoev));
        return t;
    }
};

// Own arable feed of one crop, main product or by-product: tonnes of dry matter and product
// before conservation losses, tonnes of product sold, and kg N, P and VEM fed.
struct TProductSom {
    E droog = 0, product = 0, verkocht = 0, N = 0, P = 0, VEM = 0;
};
struct TAkkerSom {
    TProductSom hp, bp;
};
using TAkkerSommen = Arr<TAkkerSom, 1, 15>;

struct TConserveringsRest {
    E DS, N, P, VEM;
};

// Own roughage (group 3) or concentrate (group 4) of an arable crop, laid in and sold.
void BoekEigenAkkervoer(TvoerCat groep, const TVoer& voer, E hoev, E verk, const TWaarden& w,
                        const TConserveringsRest& rest, TAkkerSommen& akker) {
    const std::int32_t gewas = voer.AkkerNr;
    if (gewas <= 0) return;
    ControleerIndex("VulVoervoorraden", "akkerbouwgewas van voer " + voer.Voer_Cod, gewas, 1, 15);
    TProductSom& s = groep == voer_nt && voer.AkkerBP ? akker[gewas].bp : akker[gewas].hp;
    // Dry matter and product harvested, before the losses of conservation.
    auto geoogst = [&](E q) -> TDroogProduct {
        if (groep == voer_nt) {
            const E droog = VeiligDelen(q, rest.DS);
            return {droog, VeiligDelen(droog, w.DS / 1000)};
        }
        const E product = VeiligDelen(q, rest.DS);
        return {product * w.DS / 1000, product};
    };
    if (hoev > 0) {
        const TDroogProduct dp = geoogst(hoev);
        s.droog += dp.droog / 1000;
        s.product += dp.product / 1000;
        s.N += VeiligDelen(hoev * w.N / 1000, rest.N);
        s.P += VeiligDelen(hoev * w.P / 1000, rest.P);
        s.VEM += VeiligDelen(hoev * w.VEM / 1000, rest.VEM);
    }
    if (verk > 0) s.verkocht += geoogst(verk).product / 1000;
}

// One call of the totals: a feed group (voer_gk .. voer_bp) in one phase and its targets. A
// phase without sales total has none; the other targets are always there.
struct TVoorraadStap {
    int fase;
    TvoerCat groep;
    RecVoorraadTotaal TRekenInvoer::*voorraad;
    RecVoorraadTotaal TRekenInvoer::*verkoop;
    RecAankoopTotaal TRekenInvoer::*aankoop;
};

using R = TRekenInvoer;
constexpr TVoorraadStap kVoorraadStappen[] = {
    {kBegin, voer_gk, &R::VoorraadBeginGk, &R::VerkoopBeginGk, &R::AankoopBeginGk},
    {kBegin, voer_sm, &R::VoorraadBeginSm, &R::VerkoopBeginSm, &R::AankoopBeginSm},
    {kBegin, voer_nt, &R::VoorraadBeginNt, &R::VerkoopBeginNt, &R::AankoopBeginNt},
    {kBegin, voer_kv, &R::VoorraadBeginKv, &R::VerkoopBeginKv, &R::AankoopBeginKv},
    {kBegin, voer_mp, &R::VoorraadBeginMp, &R::VerkoopBeginMp, &R::AankoopBeginMp},
    {kBegin, voer_rv, &R::VoorraadBeginNtRv, &R::VerkoopBeginNtRv, &R::AankoopBeginNtRv},
    {kBegin, voer_bp, &R::VoorraadBeginNtBp, &R::VerkoopBeginNtBp, &R::AankoopBeginNtBp},
    {kAanleg, voer_gk, &R::VoorraadAanlegGk, &R::VerkoopAanlegGk, &R::AankoopAanlegGk},
    {kAanleg, voer_sm, &R::VoorraadAanlegSm, &R::VerkoopAanlegSm, &R::AankoopAanlegSm},
    {kAanleg, voer_nt, &R::VoorraadAanlegNt, &R::VerkoopAanlegNt, &R::AankoopAanlegNt},
    {kAanleg, voer_kv, &R::VoorraadAanlegKv, &R::VerkoopAanlegKv, &R::AankoopAanlegKv},
    {kAanleg, voer_mp, &R::VoorraadAanlegMp, &R::VerkoopAanlegMp, &R::AankoopAanlegMp},
    {kAanleg, voer_gkn, &R::VoorraadAanlegGkn, &R::VerkoopAanlegGkn, &R::AankoopAanlegGkn},
    {kAanleg, voer_gkp, &R::VoorraadAanlegGkp, &R::VerkoopAanlegGkp, &R::AankoopAanlegGkp},
    {kAanleg, voer_rv, &R::VoorraadAanlegNtRv, &R::VerkoopAanlegNtRv, &R::AankoopAanlegNtRv},
    {kAanleg, voer_bp, &R::VoorraadAanlegNtBp, &R::VerkoopAanlegNtBp, &R::AankoopAanlegNtBp},
    {kEind, voer_gk, &R::VoorraadEindGk, nullptr, &R::AankoopEindGk},
    {kEind, voer_sm, &R::VoorraadEindSm, nullptr, &R::AankoopEindSm},
    {kEind, voer_nt, &R::VoorraadEindNt, nullptr, &R::AankoopEindNt},
    {kEind, voer_kv, &R::VoorraadEindKv, nullptr, &R::AankoopEindKv},
    {kEind, voer_mp, &R::VoorraadEindMp, nullptr, &R::AankoopEindMp},
    {kEind, voer_rv, &R::VoorraadEindNtRv, nullptr, &R::AankoopEindNtRv},
    {kEind, voer_bp, &R::VoorraadEindNtBp, nullptr, &R::AankoopEindNtBp},
};

// The share of a batch that belongs to a group: nature and production grass silage by the
// batch's percentage of nature land, roughage and by-products by the kind of feed.
E Aandeel(TvoerCat groep, const RecVoorraadPartij& p, const TVoer& voer) {
    switch (groep) {
        case voer_gkn: return Fractie(p.PcNatuur);
        case voer_gkp: return 1 - Fractie(p.PcNatuur);
        case voer_rv: return voer.IsOvRuwvoer() ? 1 : 0;
        case voer_bp: return voer.IsOvRuwvoer() ? 0 : 1;
        default: return 1;
    }
}

void VulVoervoorraad(const TPartijen& partijen, TRekenInvoer& reken, const TNormen& normen,
                     const TVoorraadStap& stap, const TConserveringsRest& rest, TAkkerSommen& akker) {
    const TvoerCat bron = BronGroep(stap.groep);
    const bool basisGkp = stap.fase == kAanleg && stap.groep == voer_gk;
    const bool eigenAkker = stap.fase == kAanleg && (stap.groep == voer_nt || stap.groep == voer_kv);
    const std::int32_t voerNrGk = normen.Normen_Voer().Nummers.VoerNr_Gk;
    TVoorraadSom voorraad, verkoop;
    TAankoopSom aankoop;
    TBasisSom basis;

    for (const TPartijMet m : partijen.Actief(stap.fase, bron)) {
        const RecVoorraadPartij& p = m.p;
        const E hoev = m.hoev, verk = m.verk;
        if (!(hoev > 0) && !(verk > 0)) continue;
        const TVoer* voer = VoerVan(normen, bron, p.SoortNr);
        if (!voer) throw EFout("Onbekende voercode voor: " + p.Omschr);
        const TWaarden& w = *m.w;
        const E a = Aandeel(stap.groep, p, *voer);
        const bool inAankoop = p.Aankoop || bron == voer_mp;

        if (a > 0 && hoev > 0) {
            const TDroogProduct dp = DroogEnProduct(bron, hoev, w.DS);
            const TDroogProduct dpa{dp.droog * a, dp.product * a};
            // The stock carries the footprint of bought feed only.
            voorraad.Tel(hoev * a, dpa, w, p.Aankoop ? 1 : 0);
            if (inAankoop) {
                aankoop.Tel(hoev * a, dpa, w);
                if (p.Buurt) aankoop.BuurtRE += hoev * a * w.RE;
            }
        }
        if (a > 0 && verk > 0) {
            const TDroogProduct dp = DroogEnProduct(bron, verk, w.DS);
            if (stap.verkoop) verkoop.Tel(verk * a, {dp.droog * a, dp.product * a}, w, 1);
            if (inAankoop) aankoop.TelVerkocht(verk * a, w);
        }
        if (basisGkp && p.SoortNr == voerNrGk && hoev > 0 && !p.Aankoop) {
            const E b = (1 - Fractie(p.PcNatuur)) * hoev;
            basis.Hoev += b;
            basis.VEM += b * w.VEM;
            basis.RE += b * w.RE;
            basis.N += b * w.N;
            basis.P += b * w.P;
        }
        if (eigenAkker && !p.Aankoop) BoekEigenAkkervoer(bron, *voer, hoev, verk, w, rest, akker);
    }

    reken.*stap.voorraad = voorraad.Totaal();
    if (stap.verkoop) reken.*stap.verkoop = verkoop.Totaal();
    reken.*stap.aankoop = aankoop.Totaal();
    if (basisGkp) reken.VoorraadBasisGkp = basis.Totaal();
}

// The own arable feed of each crop: quantities in tonnes, contents per tonne of product.
void ZetAkkervoer(TRekenInvoer& reken, const TAkkerSommen& akker) {
    for (int c = 1; c <= 15; ++c) {
        RecAkkerbouwGewas& g = reken.Akkerbouw.Gewassen[c];
        const TAkkerSom& s = akker[c];
        g.HpHoev[1] = static_cast<float>(s.hp.droog);
        g.HpHoev[2] = static_cast<float>(s.hp.product);
        g.HpHoev[3] = static_cast<float>(s.hp.verkocht);
        g.BpHoev[1] = static_cast<float>(s.bp.droog);
        g.BpHoev[2] = static_cast<float>(s.bp.product);
        g.BpHoev[3] = static_cast<float>(s.bp.verkocht);
        g.HpVoerN = static_cast<float>(VeiligDelen(s.hp.N, s.hp.product));
        g.HpVoerP = static_cast<float>(VeiligDelen(s.hp.P, s.hp.product));
        g.HpVoerVEM = static_cast<float>(VeiligDelen(s.hp.VEM, s.hp.product));
        g.BpVoerN = static_cast<float>(VeiligDelen(s.bp.N, s.bp.product));
        g.BpVoerP = static_cast<float>(VeiligDelen(s.bp.P, s.bp.product));
        g.BpVoerVEM = static_cast<float>(VeiligDelen(s.bp.VEM, s.bp.product));
    }
}

// ================================================================================================
// Report batches

enum class TRapportDeel { alles, ruwvoer, bijproduct };

// HoofdLetters(a) == HoofdLetters(b), without building the two texts when both are ASCII.
bool GelijkInHoofdletters(std::string_view a, std::string_view b) {
    auto ascii = [](std::string_view s) {
        for (char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    };
    if (!ascii(a) || !ascii(b)) return HoofdLetters(a) == HoofdLetters(b);
    if (a.size() != b.size()) return false;
    auto groot = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (groot(a[i]) != groot(b[i])) return false;
    return true;
}

// The same feed as the report batch: description (any case), purchase, feed and the contents
// typed or computed (N, organic matter, digestibility and footprint are not compared).
bool ZelfdePartij(const RecVoorraadPartijRap& r, const RecVoorraadPartij& p) {
    return !r.Omschr.empty() && r.Aankoop == p.Aankoop && r.SoortNr == p.SoortNr && r.Voercod == p.Voercod &&
           r.DS == p.DS && r.VEM == p.VEM && r.RE == p.RE && r.P == p.P && r.RAS == p.RAS && r.NDF == p.NDF &&
           r.ZET == p.ZET && r.SIL == p.SIL && r.BOV == p.BOV && r.CH4 == p.CH4 &&
           GelijkInHoofdletters(r.Omschr, p.Omschr);
}

// Index of the first matching report batch among the first `bezet`, or -1.
std::ptrdiff_t ZoekRapportPartij(const RecVoorraadPartij& p, std::span<const RecVoorraadPartijRap> lijst,
                                 std::size_t bezet) {
    for (std::size_t i = 0; i < std::min(bezet, lijst.size()); ++i)
        if (ZelfdePartij(lijst[i], p)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void TelRapportPartij(std::size_t index, int fase, const RecVoorraadPartij& p, E hoev, E verk, bool gkLijst,
                      RecVoorraadPartijRap& r) {
    if (r.Omschr.empty()) {
        r.PartijNr = static_cast<std::int32_t>(index + 1);
        r.Aankoop = p.Aankoop;
        r.Omschr = p.Omschr;
        r.SoortNr = p.SoortNr;
        r.Voercod = p.Voercod;
        r.DS = p.DS;
        r.VEM = p.VEM;
        r.RE = p.RE;
        r.N = p.N;
        r.P = p.P;
        r.RAS = p.RAS;
        r.OS = p.OS;
        r.NDF = p.NDF;
        r.ZET = p.ZET;
        r.SIL = p.SIL;
        r.BOV = p.BOV;
        r.VCRE = p.VCRE;
        r.VCOS = p.VCOS;
        r.CH4 = p.CH4;
        if (gkLijst && fase == kAanleg) r.PcNatuur = p.PcNatuur;
        if (p.Aankoop || (fase == kBegin && verk > 0)) {
            const E zonderVeen = Getal(p.CO2b) + Getal(p.CO2f) + Getal(p.CO2l);
            FormatFloatIn(r.CO2e, "0", zonderVeen);
            FormatFloatIn(r.CO2i, "0", zonderVeen + Getal(p.CO2v));
        }
    }
    if (hoev > 0) {
        float& doel = fase == kBegin ? r.Hoev_BeginVrd : fase == kAanleg ? r.Hoev_AanlegVrd : r.Hoev_EindVrd;
        doel = static_cast<float>(doel + hoev);
    }
    if (verk > 0 && fase != kEind) {
        float& doel = fase == kBegin ? r.Hoev_BeginVk : r.Hoev_AanlegVk;
        doel = static_cast<float>(doel + verk);
    }
}

template <typename L>
void VulRapportPartijen(const TPartijen& partijen, const TNormen& normen, TvoerCat groep, TRapportDeel deel,
                        bool leegMaken, L& rapport) {
    if (leegMaken) rapport.Wis();
    std::size_t gevuld = 0;
    // Only a batch with a description matches, and new ones go in from the front: past the last
    // one that has a description at the start and the ones added since, none can match.
    std::size_t beschreven = 0;
    const std::span<const RecVoorraadPartijRap> begin = rapport.Gebruikt();
    for (std::size_t i = 0; i < begin.size(); ++i)
        if (!begin[i].Omschr.empty()) beschreven = i + 1;
    for (int fase = kBegin; fase <= kEind; ++fase)
        for (const TPartijMet m : partijen.Actief(fase, groep)) {
            const RecVoorraadPartij& p = m.p;
            // Quantities that come to whole kg: a batch of less than half a kg is not reported.
            const E hoev = Heel(m.hoev), verk = Heel(m.verk);
            if (p.Omschr.empty() || !(hoev >= 1 || verk >= 1)) continue;
            if (deel != TRapportDeel::alles) {
                const TVoer* voer = VoerVan(normen, voer_nt, p.SoortNr);
                if (!voer) throw EFout("Onbekende voercode voor: " + p.Omschr);
                if (voer->IsNtBijprod() != (deel == TRapportDeel::bijproduct)) continue;
            }
            // Every batch up to the one filled last is held, so the search stays in the written part.
            std::ptrdiff_t i = ZoekRapportPartij(p, rapport.Gebruikt(), std::max(beschreven, gevuld));
            if (i < 0) {
                // Sized for every batch of the three phases, so a new one always has room.
                if (gevuld >= L::Ruimte()) GooiIndexFout(static_cast<long long>(gevuld) + 1, 1, L::Hoog);
                i = static_cast<std::ptrdiff_t>(gevuld++);
            }
            const auto index = static_cast<std::size_t>(i);
            TelRapportPartij(index, fase, p, hoev, verk, groep == voer_gk, rapport[static_cast<long long>(index) + 1]);
        }
}

// ================================================================================================
// NDF, starch, additives and shares

// NDF (and for maize starch) of a stock total, over the batches of the standard feed only.
void BerekenNdfZet(const TPartijen::Lijst& partijen, std::int32_t voerNr, bool metZet,
                   RecVoorraadTotaal& totaal) {
    E ndf = 0, ndfHoev = 0, zet = 0, zetHoev = 0;
    for (const TPartijMet m : partijen) {
        const RecVoorraadPartij& p = m.p;
        const E hoev = m.hoev;
        if (!(hoev > 0) || p.SoortNr <= 0 || p.SoortNr != voerNr) continue;
        if (const E n = Getal(p.NDF); n > 0) {
            ndf += n * hoev;
            ndfHoev += hoev;
        }
        if (const E z = Getal(p.ZET); metZet && z > 0) {
            zet += z * hoev;
            zetHoev += hoev;
        }
    }
    totaal.NDF = static_cast<float>(VeiligDelen(ndf, ndfHoev));
    if (metZet) totaal.ZET = static_cast<float>(VeiligDelen(zet, zetHoev));
}

// Feed additives in compound feed and premix, used over the year in kg.
void BerekenToevoegmiddelen(const TPartijen& partijen, TRekenInvoer& reken, const TNormen& normen) {
    const auto& vn = normen.Normen_Voer().Nummers;
    E sil = 0, bov = 0;
    for (int fase = kBegin; fase <= kEind; ++fase)
        for (const TPartijMet m : partijen.Van(fase, voer_kv)) {
            const RecVoorraadPartij& p = m.p;
            if (p.Omschr.empty() || (p.SoortNr != vn.VoerNr_Mengvoer && p.SoortNr != vn.VoerNr_Premix)) continue;
            const E gebruikt = fase == kEind ? -m.hoev : m.hoev - m.verk;
            sil += gebruikt * Getal(p.SIL) / 1000;
            bov += gebruikt * Getal(p.BOV) / 1000;
        }
    reken.VerbruikSilvNO3_Kg = static_cast<float>(sil);
    reken.VerbruikBov3NOP_Kg = static_cast<float>(bov);
}

float Deel(E teller, E noemer) { return static_cast<float>(VeiligDelen(teller, noemer)); }

// Grass silage laid in: dried grass, hay and purchased nature grass.
void BerekenAandelenGk(const TSchermInvoer& invoer, const TPartijen& partijen, TRekenInvoer& reken,
                       const TNormen& normen) {
    static constexpr std::string_view kGedroogd[] = {"GK_40800", "GK_40805", "GK_59800", "GK_59900"};
    E A = 0, B = 0, kgDS = 0, kgP = 0, T = 0, H = 0, D = 0;
    Arr<E, 1, 4> Dn{};
    for (const TPartijMet m : partijen.Van(kAanleg, voer_gk)) {
        const RecVoorraadPartij& p = m.p;
        const TVoer* voer = p.SoortNr > 0 ? VoerVan(normen, voer_gk, p.SoortNr) : nullptr;
        if (!voer) continue;
        const E hoev = m.hoev;
        if (p.Aankoop) {
            A += hoev * Getal(p.N) / 1000;
            if (voer->IsGrassa()) {
                kgDS += hoev;
                B += hoev * Getal(p.N) / 1000;
                kgP += hoev * Getal(p.P) / 1000;
            }
            continue;
        }
        const E net = hoev - m.verk;
        T += net;
        if (voer->IsHooi()) H += net;
        if (voer->IsGedroogd()) {
            D += net;
            int soort = 0;
            for (int i = 1; i <= 4; ++i)
                if (GelijkZonderHoofdletters(p.Voercod, kGedroogd[i - 1])) soort = i;
            if (soort == 0) throw EFout("Onbekende code kunstmatig gedroogd grasland product.");
            Dn[soort] += net;
        }
    }
    reken.GkAankoop_Gvk_kgDS = static_cast<float>(kgDS);
    reken.GkAankoop_Gvk_kgP = static_cast<float>(kgP);
    reken.AandeelEigen_AdGk = Deel(D, T);
    reken.AandeelEigen_Hooi = Deel(H, T);
    reken.AandeelVgDrg_Brok = Deel(Dn[1], D);
    reken.AandeelGkDrg_Brok = Deel(Dn[2], D);
    reken.AandeelVgDrg_Baal = Deel(Dn[3], D);
    reken.AandeelGkDrg_Baal = Deel(Dn[4], D);
    reken.AandeelAanRE_Gvk = Deel(B, A);
    // Phosphate sold in grass silage against the phosphate of the protein press cake bought
    // divided by 0.47; at most 1.
    const RecVerkoop& gkn = invoer.Afvoer_Gkn[4];
    const RecVerkoop& gkp = invoer.Afvoer_Gkp[4];
    const E verkochtP = static_cast<E>(gkn.Hoev) * gkn.P / 1000 + static_cast<E>(gkp.Hoev) * gkp.P / 1000;
    const E eigen = VeiligDelen(verkochtP, VeiligDelen(kgP, 0.47L));
    reken.AandeelEigen_Gvk = static_cast<float>(eigen > 1 ? 1 : eigen);
}

// Share of the own supply (net of sales) that was dried off the farm.
float AandeelGedroogd(const TPartijen::Lijst& partijen, const TNormen& normen, TvoerCat groep) {
    E gedroogd = 0, alles = 0;
    for (const TPartijMet m : partijen) {
        const RecVoorraadPartij& p = m.p;
        const TVoer* voer = p.SoortNr > 0 && !p.Aankoop ? VoerVan(normen, groep, p.SoortNr) : nullptr;
        if (!voer) continue;
        const E net = m.hoev - m.verk;
        alles += net;
        if (voer->IsGedroogd()) gedroogd += net;
    }
    return Deel(gedroogd, alles);
}

// Share of single concentrates (neither compound feed nor processed off the farm); the end
// stock counts without sales.
float AandeelEnkelvoudig(const TPartijen::Lijst& partijen, const TNormen& normen, bool netto) {
    E enkel = 0, alles = 0;
    for (const TPartijMet m : partijen) {
        const RecVoorraadPartij& p = m.p;
        const TVoer* voer = p.SoortNr > 0 ? VoerVan(normen, voer_kv, p.SoortNr) : nullptr;
        if (!voer) continue;
        const E q = m.hoev - (netto ? m.verk : 0);
        alles += q;
        if (!voer->IsMengvoer() && !voer->IsExternal()) enkel += q;
    }
    return Deel(enkel, alles);
}

// Per group the purchased supply of other kinds of feed (by the markers in the feed code) and
// the supply of the group's "other" feed.
void BerekenOverigeSoorten(const TPartijen& partijen, TRekenInvoer& reken) {
    static constexpr std::string_view kMarkers[] = {"_overig", "_coprod", "_graan", "_zaad",
                                                    "_peulvr", "_schroot", "_stro",  "_groen"};
    struct TDoel {
        TvoerCat groep;
        float TRekenInvoer::*aangekocht;
        float TRekenInvoer::*overig;
    };
    static constexpr TDoel kDoelen[] = {
        {voer_gk, &R::AandeelOvgSrtGkAk, &R::AandeelOverigGk}, {voer_sm, &R::AandeelOvgSrtSmAk, &R::AandeelOverigSm},
        {voer_nt, &R::AandeelOvgSrtNtAk, &R::AandeelOverigNt}, {voer_kv, &R::AandeelOvgSrtKvAk, &R::AandeelOverigKv},
        {voer_mp, &R::AandeelOvgSrtMpAk, &R::AandeelOverigMp},
    };
    for (const TDoel& d : kDoelen) {
        E alles = 0, overig = 0, gekocht = 0, gemarkeerd = 0;
        for (const TPartijMet m : partijen.Van(kAanleg, d.groep)) {
            const RecVoorraadPartij& p = m.p;
            const E hoev = m.hoev;
            if (!(hoev > 0)) continue;
            alles += hoev;
            const std::string_view code = p.Voercod;
            if (code.find("_overig") != std::string_view::npos) overig += hoev;
            if (!p.Aankoop) continue;
            gekocht += hoev;
            for (std::string_view marker : kMarkers)
                if (code.find(marker) != std::string_view::npos) {
                    gemarkeerd += hoev;
                    break;
                }
        }
        reken.*d.aangekocht = Deel(gemarkeerd, gekocht);
        reken.*d.overig = Deel(overig, alles);
    }
}

// Own concentrates laid in that were processed off the farm, per kind of processing.
void BerekenExternBewerkt(const TPartijen& partijen, TRekenInvoer& reken, const TNormen& normen) {
    struct TBewerking {
        bool TVoer::*vlag;
        float TRekenInvoer::*hoev;
    };
    static constexpr TBewerking kBewerkingen[] = {
        {&TVoer::Bew_Drogen, &R::KvHoev_ExtDrogen},   {&TVoer::Bew_Malen, &R::KvHoev_ExtMalen},
        {&TVoer::Bew_Ontsl, &R::KvHoev_ExtOntsl},     {&TVoer::Bew_Pellen, &R::KvHoev_ExtPellen},
        {&TVoer::Bew_Pletten, &R::KvHoev_ExtPletten}, {&TVoer::Bew_Toasten, &R::KvHoev_ExtToasten},
        {&TVoer::Bew_Zeven, &R::KvHoev_ExtZeven},
    };
    E bewerkt = 0;
    Arr<E, 1, 7> perSoort{};
    for (const TPartijMet m : partijen.Van(kAanleg, voer_kv)) {
        const RecVoorraadPartij& p = m.p;
        const TVoer* voer = p.SoortNr > 0 && !p.Aankoop ? VoerVan(normen, voer_kv, p.SoortNr) : nullptr;
        if (!voer) continue;
        const E net = m.hoev - m.verk;
        if (!(net > 0)) continue;
        bool ergens = false;
        for (int i = 1; i <= 7; ++i)
            if (voer->*kBewerkingen[i - 1].vlag) {
                perSoort[i] += net;
                ergens = true;
            }
        if (ergens) bewerkt += net;
    }
    reken.KvHoev_ExtBewerk = static_cast<float>(bewerkt);
    for (int i = 1; i <= 7; ++i) reken.*kBewerkingen[i - 1].hoev = static_cast<float>(perSoort[i]);
}

}  // namespace

namespace {

// Whether the contents step writes into the batch: one with a description and a feed of its group.
bool KrijgtWaarden(const TNormen& normen, TvoerCat groep, const RecVoorraadPartij& p) {
    return !p.Omschr.empty() && VoerVan(normen, groep, p.SoortNr) != nullptr;
}

TVeenAandelen VeenAandelen(const TRekenInvoer& reken) {
    return {reken.frVeenKust_Gras(), reken.frVeenHoog_Gras(), reken.frMoerKust_Gras(), reken.frMoerHoog_Gras()};
}

// Totals per group and phase, with the own arable feed of the supply, report lists and shares,
// from the batches with their contents.
void VulTotalen(const TSchermInvoer& invoer, const TPartijen& partijen, TRekenInvoer& reken, const TNormen& normen,
                bool rapportLeegMaken) {
    const TConserveringsRest rest{RestFr_ConsDS(kAkkerGewas), RestFr_ConsN(kAkkerGewas), RestFr_ConsP(kAkkerGewas),
                                  RestFr_ConsVEM(kAkkerGewas)};
    TAkkerSommen akker{};
    for (const TVoorraadStap& stap : kVoorraadStappen) VulVoervoorraad(partijen, reken, normen, stap, rest, akker);
    ZetAkkervoer(reken, akker);

    VulRapportPartijen(partijen, normen, voer_gk, TRapportDeel::alles, rapportLeegMaken, reken.VrdGk);
    VulRapportPartijen(partijen, normen, voer_sm, TRapportDeel::alles, rapportLeegMaken, reken.VrdSm);
    VulRapportPartijen(partijen, normen, voer_nt, TRapportDeel::ruwvoer, rapportLeegMaken, reken.VrdRv);
    VulRapportPartijen(partijen, normen, voer_nt, TRapportDeel::bijproduct, rapportLeegMaken, reken.VrdBp);
    VulRapportPartijen(partijen, normen, voer_kv, TRapportDeel::alles, rapportLeegMaken, reken.VrdKv);
    VulRapportPartijen(partijen, normen, voer_mp, TRapportDeel::alles, rapportLeegMaken, reken.VrdMp);

    const auto& vn = normen.Normen_Voer().Nummers;
    BerekenNdfZet(partijen.Actief(kBegin, voer_gk), vn.VoerNr_Gk, false, reken.VoorraadBeginGk);
    BerekenNdfZet(partijen.Actief(kAanleg, voer_gk), vn.VoerNr_Gk, false, reken.VoorraadAanlegGk);
    BerekenNdfZet(partijen.Actief(kEind, voer_gk), vn.VoerNr_Gk, false, reken.VoorraadEindGk);
    BerekenNdfZet(partijen.Actief(kBegin, voer_sm), vn.VoerNr_Sm, true, reken.VoorraadBeginSm);
    BerekenNdfZet(partijen.Actief(kAanleg, voer_sm), vn.VoerNr_Sm, true, reken.VoorraadAanlegSm);
    BerekenNdfZet(partijen.Actief(kEind, voer_sm), vn.VoerNr_Sm, true, reken.VoorraadEindSm);

    BerekenToevoegmiddelen(partijen, reken, normen);
    BerekenAandelenGk(invoer, partijen, reken, normen);
    reken.AandeelEigen_AdSm = AandeelGedroogd(partijen.Van(kAanleg, voer_sm), normen, voer_sm);
    reken.AandeelEigen_AdNt = AandeelGedroogd(partijen.Van(kAanleg, voer_nt), normen, voer_nt);
    reken.AandeelBpBeginKv = AandeelEnkelvoudig(partijen.Van(kBegin, voer_kv), normen, true);
    reken.AandeelBpAanlegKv = AandeelEnkelvoudig(partijen.Van(kAanleg, voer_kv), normen, true);
    reken.AandeelBpEindKv = AandeelEnkelvoudig(partijen.Van(kEind, voer_kv), normen, false);
    BerekenOverigeSoorten(partijen, reken);
    BerekenExternBewerkt(partijen, reken, normen);
}

}  // namespace

void VulVoergegevens(TSchermInvoer& invoer, TRekenInvoer& reken, const TNormen& normen) {
    // Contents of every batch with a description, phase by phase.
    const TVeenAandelen veen = VeenAandelen(reken);
    for (int fase = kBegin; fase <= kEind; ++fase)
        for (TvoerCat groep : kGroepen)
            for (RecVoorraadPartij& p : PartijenVan(invoer, fase, groep))
                BerekenVoerwaardenPartij(normen, groep, fase, veen, p);
    TPartijen partijen(invoer);
    partijen.Lees();
    VulTotalen(invoer, partijen, reken, normen, true);
}

void VulVoergegevensAlleenLezen(const TSchermInvoer& invoer, TRekenInvoer& reken, const TNormen& normen) {
    // Only the batches that get contents are copied, in the same order as above.
    TPartijen partijen(invoer);
    std::size_t aantal = 0;
    partijen.VoorElke([&](int, TvoerCat groep, const RecVoorraadPartij*& p) {
        if (KrijgtWaarden(normen, groep, *p)) ++aantal;
    });
    std::vector<RecVoorraadPartij> kopieen;
    kopieen.reserve(aantal);  // the places point into it
    const TVeenAandelen veen = VeenAandelen(reken);
    partijen.VoorElke([&](int fase, TvoerCat groep, const RecVoorraadPartij*& p) {
        if (!KrijgtWaarden(normen, groep, *p)) return;
        RecVoorraadPartij& kopie = kopieen.emplace_back(*p);
        BerekenVoerwaardenPartij(normen, groep, fase, veen, kopie);
        p = &kopie;
    });
    partijen.Lees();
    VulTotalen(invoer, partijen, reken, normen, false);  // the lists are empty still
}

}  // namespace tolvane
