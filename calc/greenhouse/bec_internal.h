#pragma once
// The greenhouse-gas module's internals: every figure it keeps for speed and the helpers that
// keep them. Included by the group's own sources alone (scripts/check_layers.py holds that), so
// a change here rebuilds this group and nothing else; bec.h is what the driver and the other
// modules read.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "calc/greenhouse/bec.h"
#include "calc/greenhouse/soil_carbon.h"
#include "calc/greenhouse/methane_oxidation.h"

namespace tolvane {

// Figures kept by a 64-bit key: open addressing, so a look-up is a multiply and
// a probe or two. Emptying moves to a new generation instead of clearing every place.
template <class T>
class TSleutelGeheugen {
public:
    const T* Zoek(std::uint64_t sleutel) const {
        if (plekken_.empty()) return nullptr;
        for (std::size_t i = Plek(sleutel);; i = (i + 1) & (plekken_.size() - 1)) {
            const TPlek& p = plekken_[i];
            if (p.generatie != generatie_) return nullptr;
            if (p.sleutel == sleutel) return &p.waarde;
        }
    }
    void Zet(std::uint64_t sleutel, T waarde) {
        if (2 * (aantal_ + 1) > plekken_.size()) Groei();
        std::size_t i = Plek(sleutel);
        while (plekken_[i].generatie == generatie_ && plekken_[i].sleutel != sleutel)
            i = (i + 1) & (plekken_.size() - 1);
        if (plekken_[i].generatie != generatie_) ++aantal_;
        plekken_[i] = {sleutel, generatie_, waarde};
    }
    void Leeg() {
        if (aantal_ == 0) return;
        aantal_ = 0;
        // After 2^32 generations the places are cleared once, so no old place looks current.
        if (++generatie_ == 0) {
            std::fill(plekken_.begin(), plekken_.end(), TPlek{});
            generatie_ = 1;
        }
    }
    void swap(TSleutelGeheugen& ander) noexcept {
        plekken_.swap(ander.plekken_);
        std::swap(aantal_, ander.aantal_);
        std::swap(generatie_, ander.generatie_);
    }

private:
    struct TPlek {
        std::uint64_t sleutel = 0;
        std::uint32_t generatie = 0;  // current when equal to the table's
        T waarde{};
    };
    // The top bits of the product, which every bit of the key reaches (the getter sits in the
    // key's top bits, which the middle bits of the product would leave out).
    std::size_t Plek(std::uint64_t sleutel) const {
        return static_cast<std::size_t>((sleutel * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(plekken_.size())));
    }
    void Groei() {
        std::vector<TPlek> oud(plekken_.empty() ? 256 : 2 * plekken_.size());
        oud.swap(plekken_);
        const std::uint32_t was = generatie_;
        generatie_ = 1;
        aantal_ = 0;
        for (const TPlek& p : oud)
            if (p.generatie == was) Zet(p.sleutel, p.waarde);
    }
    std::vector<TPlek> plekken_;
    std::size_t aantal_ = 0;
    std::uint32_t generatie_ = 1;
};

// The footprint figures of field, energy and purchase (TReken_BEC::CO2_Veld_Alloc, _Ene_, _Aan_)
// by term, allocation and kind of CO2: a place per figure, so a question is an index. Emptying
// moves to a new generation instead of clearing every place.
class TSoortGeheugen : public TSoortGetter {
public:
    TSoortGeheugen() : plekken_(3 * kLeden * 2) {}
    const float* Zoek(TGetter g, int lid, int plek, bool alloc) const {
        const TPlek& p = plekken_[Index(g, lid, alloc)];
        return p.generatie == generatie_ && (p.gezet >> plek & 1u) ? &p.w[plek] : nullptr;
    }
    void Zet(TGetter g, int lid, int plek, bool alloc, float w) {
        TPlek& p = plekken_[Index(g, lid, alloc)];
        if (p.generatie != generatie_) p = TPlek{generatie_};
        p.w[plek] = w;
        p.gezet = static_cast<std::uint8_t>(p.gezet | 1u << plek);
    }
    void Leeg() {
        // After 2^32 generations the places are cleared once, so no old place looks current.
        if (++generatie_ == 0) {
            std::fill(plekken_.begin(), plekken_.end(), TPlek{});
            generatie_ = 1;
        }
    }
    void swap(TSoortGeheugen& ander) noexcept {
        plekken_.swap(ander.plekken_);
        std::swap(generatie_, ander.generatie_);
    }

private:
    struct TPlek {
        std::uint32_t generatie = 0;  // current when equal to the table's
        std::uint8_t gezet = 0;       // the kinds kept, by storage position
        float w[5] = {};
    };
    static std::size_t Index(TGetter g, int lid, bool alloc) {
        return (static_cast<std::size_t>(g) * kLeden + static_cast<std::size_t>(lid)) * 2 + (alloc ? 1 : 0);
    }
    std::vector<TPlek> plekken_;
    std::uint32_t generatie_ = 1;
};

// The figures kept for one state of the soil shares and the grass intake (`stand`): emptied
// together, and put aside and taken back together by TCO2Onthouden::Wissel.
struct TReken_BEC::TStandMemo {
    TSleutelGeheugen<float> co2;  // by getter, member, kind of CO2 and allocation
    TSoortGeheugen soort;         // field, energy and purchase
    TSleutelGeheugen<extended> ext;  // soil N2O, lime and urea per land use, feed rests
    std::optional<TVeldwerk> veldwerk[3][2];  // per norm kind and allocation
    std::optional<TGrasWerk> grasWerk;
    std::optional<TPensMelkvee> pens;
    std::optional<TMestAankoop> mestAankoop[2];  // per allocation
    float allocLand[18] = {};                    // AllocLand: G, M, A, arable groups 1..15
    std::uint32_t allocLandGezet = 0;            // which of them are kept, by bit
    ::tolvane::TTijdelijkeInvoer stand;          // the state they are kept for, when standGezet
    bool standGezet = false;
    void Leeg();
};

struct TReken_BEC::TNormGHGPlek {
    const void* lijst = nullptr;
    const char* cod1 = nullptr;
    const char* cod2 = nullptr;
    std::uint32_t rij = 0;  // the row's place in its list; 0 (the empty row, never kept): a free place
};

// Everything the module keeps, owned by the module and made with it.
struct TReken_BEC::TGeheugen {
    // Figures are kept while a TCO2Onthouden lives (FCO2MemoDiepte > 0), in FMemo (below) and
    // FCO2MemoVast.
    int FCO2MemoDiepte = 0;
    // Figures that read nothing a Wissel changes (the fertiliser record and the norms), kept
    // through it.
    TSleutelGeheugen<float> FCO2MemoVast;
    // Rows of the greenhouse-gas norm lists by their literal codes (NormGHG), for the store and
    // fill they were found in.
    std::vector<TNormGHGPlek> FNormGHGMemo;
    std::size_t FNormGHGAantal = 0;
    const TNormen* FNormGHGNormen = nullptr;
    std::uint64_t FNormGHGVulling = 0;
    // The field operations' norms by kind and place in the field work's list (EenheidWerk), for
    // the store and fill they were worked out with.
    std::optional<extended> FEenheden[3][kAantalWerkCodes];  // by TWerkNorm
    const TNormen* FEenhedenNormen = nullptr;
    std::uint64_t FEenhedenVulling = 0;
    // How often a pair was not found: a figure worked out meanwhile met a missing row.
    std::size_t FNormGHGMist = 0;
    // The production factors of each fertiliser batch (KmProductie).
    std::optional<std::vector<std::optional<TCo2Vector>>> FKmProductie;
    // Those of the current state, and those of the other state put aside by Wissel.
    TStandMemo FMemo, FMemoOpzij;
};

inline void TReken_BEC::NormGHGLeeg() const {
    if (FGeheugen->FNormGHGAantal > 0)
        std::fill(FGeheugen->FNormGHGMemo.begin(), FGeheugen->FNormGHGMemo.end(), TNormGHGPlek{});
    FGeheugen->FNormGHGAantal = 0;
}

template <class F>
float TReken_BEC::OnthoudVast(int getter, int lid, int co2cat, F&& reken) const {
    return Onthoud(FGeheugen->FCO2MemoVast, FGeheugen->FCO2MemoDiepte > 0, getter, lid, co2cat, false,
                   std::forward<F>(reken));
}

template <class F>
float TReken_BEC::Onthoud(int getter, int lid, int co2cat, bool alloc, F&& reken) const {
    return Onthoud(FGeheugen->FMemo.co2, FGeheugen->FCO2MemoDiepte > 0, getter, lid, co2cat, alloc,
                   std::forward<F>(reken));
}

template <class E, class F>
float TReken_BEC::PerSoort(TSoortGetter::TGetter getter, E lid, Tco2cat co2cat, bool alloc, const char* routine,
                           F&& reken) const {
    static_assert(AantalLeden<E>() <= TSoortGeheugen::kLeden);
    const int c = Co2Opslagpositie(co2cat);
    TSoorten w;
    TGeheugen& g = *FGeheugen;
    if (g.FCO2MemoDiepte == 0) {
        reken(1u << c, w);
        return EindigGetal(w[c], routine, lid);
    }
    if (const float* k = g.FMemo.soort.Zoek(getter, lid, c, alloc)) return EindigGetal(*k, routine, lid);
    const std::size_t mist = g.FNormGHGMist;
    reken(kAlleSoorten, w);
    for (int i = 0; i < 5; ++i)
        if (i == c || mist == g.FNormGHGMist) g.FMemo.soort.Zet(getter, lid, i, alloc, static_cast<single>(w[i]));
    return EindigGetal(w[c], routine, lid);
}

template <class E, class F>
float TReken_BEC::SomSoort(TSoortGetter::TGetter getter, E lid, Tco2cat co2cat, bool alloc, F&& reken) const {
    const int c = Co2Opslagpositie(co2cat);
    TGeheugen& g = *FGeheugen;
    if (g.FCO2MemoDiepte == 0) return reken();
    if (const float* k = g.FMemo.soort.Zoek(getter, lid, c, alloc)) return *k;
    const float w = reken();
    g.FMemo.soort.Zet(getter, lid, c, alloc, w);
    return w;
}

}  // namespace tolvane
