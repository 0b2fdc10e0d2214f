#pragma once
// The driver's internals: the places of its tables' items and every figure it keeps for speed.
// Included by the driver's own sources alone (scripts/check_layers.py holds that), so a change
// here rebuilds the driver and nothing else; driver.h is what the rest of the tree reads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "calc/driver/driver.h"

namespace tolvane {

// The farm balance's items by place, as its getters read the codes (driver_balance.cpp): the
// driver's tables ask them so, without texts.
enum TBalAan : std::uint8_t {
    aan_tot, aan_vee, aan_om, aan_str, aan_int, aan_km, aan_kv, aan_rv, aan_klv,
    aan_gbv, aan_dep, aan_min, aan_gbv_gras, aan_gbv_mais, aan_gbv_akker, aan_min_gras, aan_min_mais, aan_min_akker
};
enum TBalAfv : std::uint8_t { afv_tot, afv_mlk, afv_vee, afv_om, afv_str, afv_rv };
enum TBalMut : std::uint8_t { mut_tot, mut_vee, mut_om, mut_str, mut_rv, mut_kv, mut_km };
// The soil balance of one land use (NATUUR, GRASPR, MAIS, AKKER: 0..3) by kind and item, as its
// getters read the codes (driver_soilbal.cpp).
enum TGrondSoort : std::uint8_t {
    grond_aan_n, grond_aan_p, grond_afv_n, grond_afv_p, grond_over_n, grond_over_p, grond_nh3
};
enum TGrondPost : std::uint8_t {
    gp_om, gp_km, gp_wm, gp_vlb, gp_dep, gp_min, gp_tot, gp_oogst, gp_gwnh3, gp_vrd, gp_n2o, gp_rest,
    gp_verlnh3, gp_bemestnh3, gp_bemnh3_om, gp_bemnh3_km, gp_bemnh3_wm, gp_gwrestnh3
};

// The weight grids in whole kilograms for the breed factor they were rounded with
// (driver_weights.cpp); another factor rounds them anew.
struct TReken::TGewichtRaster {
    extended Ras = 0;
    bool Gevuld = false;
    std::array<std::int32_t, 27> A{};
    std::array<std::int32_t, 21> B{};
    std::array<std::int32_t, 10> Vrucht{};
    // The last weights looked up, by grid (0 A, 1 B) and age in tenths of a month: the same
    // few ages are asked again and again.
    struct TOpgezocht {
        std::int32_t Leeftijd = 0, Kg = 0;
        int Raster = -1;
    };
    std::array<TOpgezocht, 32> Opgezocht{};
};

// Kept results of the result tables.
// The result tables ask the same balances, their parts, the dairy herd's land and the
// footprint totals again and again, within a table and from one table to the next. Inside a
// TBewaarVenster, which only the result tables open, each is worked out once and kept: the
// tables change nothing they read (input, norms, the modules' fields). Emptied by
// VergeetBewaard when a run's own results start (ExcretieTotalen, after the modules), so a
// table never reads another run's; outside a window (the modules' own calculation, the
// measured-feed pass, a getter asked after the run) nothing kept is read.
struct TReken::TBewaard {
    TBewaarPlek OppBedrijf;
    // By nutrient "N", "P", "P2O5" and the item lists of the balances.
    TBewaarPlek BalansAan[3][18], BalansAfv[3][6], BalansMut[3][7], BalansBodem[3];
    std::optional<extended> BalansAanKg[2][18], BalansAfvKg[2][6], BalansMutKg[2][7];  // N or P
    TBewaarPlek BalansVerl[AantalLeden<Temverl>()];
    TBewaarPlek Dieren[2][2];  // bought or sold, N or P
    // The nitrogen module's gases; soil by land 'T', 'G', 'M', 'A'.
    TBewaarPlek N2OBodem[4][AantalLeden<Tn2obod>()], N2OStal[AantalLeden<Tn2omop>()],
        NOXN2Stal[AantalLeden<Tnoxmop>()];
    TBewaarPlek Benutting[2][5];  // N or P by compartment letter
    TBewaarPlek VeeAan[3][7], VeeAfv[3][4], BodAan[3][8], BodAfv[3][5];
    // By land "NATUUR", "GRASPR", "MAIS", "AKKER" and item.
    TBewaarPlek Grond[7][4][18];  // by kind, land and item
    TBewaarPlek Alloc[3], OppMelkvee;  // grassland, maize land, arable land
    TBewaarPlek Bemesting[2][AantalLeden<Tbemesten>()][2];  // "N" or "P", source, "NET" or "NETTO"
    TBewaarPlek RefOpbrengst[5][5], RefBkg[2][4];  // the reference's yields and greenhouse gases
    TBewaarPlek CFPOn, CFPOff, AllocatieFactorCMelk, ProductieCMelk, Energie[6];
    std::optional<extended> Teelt[5][5], BkgNIR[3];  // yield rows by land; inventory gases
    TBewaarPlek OvrBodem[2][5];                       // soil nitrogen of the herd's land, the farm's
    TBewaarPlek Samenstelling[2][5];  // the farm's ration shares of dry matter and protein by group
    struct TEiwit {
        extended Eigen, Totaal;  // the herd's own and total protein
    };
    std::optional<TEiwit> Eiwit;
};

// The reference values asked by RefR and the cycles, by the address of the field's name (a
// literal, whose text never changes) and a column (0 for RefR), of one group code. They stay
// while the store's fill (VullingNr) and the decimal separator stay, across runs and windows:
// nothing else changes what GetNormR answers. A few groups are kept, the latest asked first;
// each keeps no more than kRefMax values.
struct TReken::TRefTabel {
    struct TWaarde {
        const char* Veld = nullptr;
        int Kolom = 0;
        float Waarde = 0;
    };
    static constexpr std::size_t kPlekken = 512, kRefMax = 384;
    std::uint64_t Vulling = 0;
    char Teken = 0;
    std::string Code;
    std::size_t Aantal = 0;
    std::array<TWaarde, kPlekken> Plek{};
};

// Everything the driver keeps, owned by the driver and made with it.
struct TReken::TGeheugen {
    TGewichtRaster gewichtRaster_;
    // The farm's TAN production while the run's module results stand (uitkomstenVast_), for the
    // temporary input it was worked out with.
    bool uitkomstenVast_ = false;
    std::optional<extended> tanProductie_;
    TTijdelijkeInvoer tanStand_;
    // Bedding use by quantity ("KG", "N", "P", "P2O5"), kind (S, Z, K, O, T) and group (M, O, I,
    // G, S, T) while the results stand: it reads the input's bedding alone, which no run changes.
    std::array<std::optional<float>, 4 * 5 * 6> strooisel_;
    // The ration supply by nutrient ("N", "P", "V..."), feed group and basis while the results
    // stand, for the temporary input it was worked out with.
    std::array<std::optional<float>, 3 * 6 * 3> rantsoen_;
    // The net supply of each kept nutrient and group, which all three bases start from (the
    // losses ask it twice): worked out once for the same stand.
    std::array<std::optional<extended>, 3 * 6> rantsoenNetto_;
    TTijdelijkeInvoer rantsoenStand_;
    TBewaard bewaard_;
    std::array<std::unique_ptr<TRefTabel>, 4> refTabellen_;  // made when first needed
    TRefTabel* refTabel_ = nullptr;  // the table of normenCode_, checked again for fill and separator
    std::size_t refVolgende_ = 0;    // the table a new group takes next
    int bewaarDiepte_ = 0;           // open TBewaarVensters
};

template <class T, class F>
T TReken::Bewaar(std::optional<T>& plek, F&& reken) {
    if (geheugen_->bewaarDiepte_ == 0) return reken();
    if (!plek) plek = reken();
    return *plek;
}

template <std::size_t N>
int TReken::BewaarIndex(const char* const (&lijst)[N], const std::string& code) const {
    if (geheugen_->bewaarDiepte_ == 0) return -1;
    // The first letter rules out nearly every code before a whole comparison.
    for (std::size_t i = 0; i < N; ++i)
        if (code[0] == lijst[i][0] && code == lijst[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace tolvane
