#pragma once
// The greenhouse gas and carbon module. Once per calculation it computes what needs a
// simulation (soil carbon, methane oxidation of slurry storage) and keeps it in its fields;
// every other figure is a getter that recomputes from the input, the norms and the sibling
// modules when asked, so nothing of an earlier run can go stale. Only while a TCO2Onthouden
// lives do the getters keep what they worked out.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "calc/driver/module.h"
#include "input/fertiliser.h"
#include "model/enums.h"
#include "model/fixed_array.h"
#include "model/numbers.h"
#include "model/records.h"
#include "norms/norm_records.h"

namespace tolvane {

struct TNorm_GHG;
class TKoolstof;
class TMethaanOxidatie;

// What the module keeps for speed lives in its private header (calc/greenhouse/bec_internal.h);
// the getters name a footprint table's getter by these.
template <class T>
class TSleutelGeheugen;
struct TSoortGetter {
    enum TGetter { veld, energie, aanvoer };
    static constexpr int kLeden = 32;  // places per getter and allocation, more than any enumeration has
};
class TSoortGeheugen;

// The carbon result of the mineral soils under one land use.
struct RecC_Miner {
    Arr<single, 1, 4> BodParam{};  // organic matter %, carbon %, clay %, C/N ratio
    single Voorraad = 0;           // initial carbon stock, t C/ha
    Arr<single, 1, 2> Aanvoer{};   // carbon input: [1] crops and residues, [2] manure and compost
    single Afvoer = 0;             // carbon lost as CO2, t C/ha per year
    single Balans = 0;             // change of the carbon stock, t C/ha per year
    bool operator==(const RecC_Miner&) const = default;
};

// The carbon loss of the organic soils under one land use.
struct RecC_Organ {
    single Afvoer = 0, Balans = 0;
    bool operator==(const RecC_Organ&) const = default;
};

// The module's fields of one calculation; reset at the start of every run.
struct TBECVelden {
    RecC_Miner FResC_Miner_Gras, FResC_Miner_Mais, FResC_Miner_Akker;
    RecC_Organ FResC_Organ_Gras, FResC_Organ_Mais, FResC_Organ_Akker;
    single FResC_Miner_VrdMutN_ConM = 0, FResC_Miner_VrdMutN_ConA = 0, FResC_Miner_VrdMutN_WisG = 0,
           FResC_Miner_VrdMutN_WisM = 0, FResC_Miner_VrdMutN_WisA = 0;
    // Organic matter per nitrogen of the twelve kinds of applied manure, in manure-kind order.
    single FToediening_WmGraas_OSN = 0, FToediening_DmGraas_OSN = 0, FToediening_VmGraas_OSN = 0,
           FToediening_DmStal_OSN = 0, FToediening_VmStal_OSN = 0, FToediening_Compost_OSN = 0,
           FToediening_FracDun_OSN = 0, FToediening_FracDik_OSN = 0, FToediening_RenuWat_OSN = 0,
           FToediening_Minconc_OSN = 0, FToediening_Digest_OSN = 0, FToediening_Overig_OSN = 0;
    single FCH4stop_PcGeoxideerd = 0, FCH4dmonb_PcGeoxideerd = 0;
    bool operator==(const TBECVelden&) const = default;
};

// One figure in the five kinds of CO2 by storage position (Co2Opslagpositie: total, biogenic,
// fossil, land-use change, peat oxidation). Every operation works place by place as the same
// operation on one kind would, so each place holds exactly what a figure of that kind holds.
struct TSoorten {
    extended w[5] = {};
    TSoorten() = default;
    explicit TSoorten(const arr04& a) {
        for (int i = 0; i < 5; ++i) w[i] = a[i];
    }
    extended& operator[](int i) { return w[i]; }
    extended operator[](int i) const { return w[i]; }
    TSoorten& operator+=(const TSoorten& b) {
        for (int i = 0; i < 5; ++i) w[i] += b.w[i];
        return *this;
    }
    TSoorten& operator-=(const TSoorten& b) {
        for (int i = 0; i < 5; ++i) w[i] -= b.w[i];
        return *this;
    }
    friend TSoorten operator+(TSoorten a, const TSoorten& b) { return a += b; }
    friend TSoorten operator-(TSoorten a, const TSoorten& b) { return a -= b; }
    friend TSoorten operator*(TSoorten a, extended f) {
        for (extended& x : a.w) x *= f;
        return a;
    }
    friend TSoorten operator*(extended f, TSoorten a) {
        for (extended& x : a.w) x = f * x;
        return a;
    }
    friend TSoorten operator/(TSoorten a, extended d) {
        for (extended& x : a.w) x /= d;
        return a;
    }
    // std::max<extended>(0, x) in every place.
    friend TSoorten NietNegatief(TSoorten a) {
        for (extended& x : a.w) x = std::max<extended>(0, x);
        return a;
    }
};
// Every place of a TSoorten, as bits of `soorten`.
constexpr unsigned kAlleSoorten = 0x1F;
// The kind of CO2 of each storage position.
constexpr Tco2cat kSoortOpPlek[5] = {co2_tot, co2_bio, co2_fos, co2_luc, co2_vox};

class TReken_BEC : public TRekenModule {
public:
    explicit TReken_BEC(TReken& reken);
    ~TReken_BEC() override;

    void SetRekenObject(TRekenContext& ctx) override;
    void ContextGewisseld() override;
    void UitkomstenVast(bool vast) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TBECVelden& Velden() const { return v_; }

    // --- milk, meat and their allocation (bec_milk.cpp)
    float ProductieCMelk() const;
    float ProductieVlees(const std::string& aCat) const;
    float EnergieMelk() const;
    float EnergieVlees_pKg(float aLft) const;
    float EnergieVlees(const std::string& aCat) const;
    float AllocatieFactorCMelk() const;
    float AllocatieFactorVlees() const;
    // kg CO2-equivalents of the emission kind for carrying `aKg` over `aKm` by road; the energy
    // and purchase figures build on it.
    float CO2_Trasport(Tco2cat co2cat, float aKg, float aKm) const;

    // --- enteric methane and feed additives (bec_enteric.cpp)
    float CH4_ReductieSil(float aOpnDS) const;
    float CH4_ReductieBov(float aOpnDS) const;
    float CH4_Pens(Tch4pens aCH4em) const;
    float CO2_Pens_Alloc(Tco2pens aCO2em, Tco2cat co2cat, bool alloc) const;

    // --- manure organic matter, storage and pasture methane (bec_manure.cpp)
    float OS_Mest_Melkvee(TdvwSoort aDVW) const;
    float OS_Vorest_Melkvee(TdvwSoort aDVW) const;
    float OS_Strooi_Melkvee(TdvwSoort aDVW) const;
    float OS_Mest_Ovgraas(TdvwSoort aDVW) const;
    float OS_Vorest_Ovgraas(TdvwSoort aDVW) const;
    float OS_Strooi_Ovgraas(TdvwSoort aDVW) const;
    float CH4_Stop(Tch4stop aCH4em) const;
    float CO2_Stop_Alloc(Tco2stop aCO2em, Tco2cat co2cat, bool alloc) const;
    float CH4_Weid(Tch4weid aCH4em) const;

    // --- peat, mineral-soil and field emissions (bec_soil.cpp)
    float CH4_Veen(Tch4veen aCH4em) const;
    float CO2_Veen(Tco2veen aCO2em) const;
    float CO2_Miner(Tco2miner aCO2em) const;
    float CO2_Veld_Alloc(Tco2veld aCO2em, Tco2cat co2cat, bool alloc) const;
    float CO2_Veld(Tco2veld aCO2em) const;

    // --- energy use and its emissions (bec_energy.cpp)
    float CO2_Ene_Alloc(Tco2ene aCO2em, Tco2cat co2cat, bool alloc) const;
    float CO2_Ene(Tco2ene aCO2em, bool regis) const;
    // Norm use of the parlours, the herd, field work, manure processing and (alloc false) the
    // other grazers: electricity kWh, gas m3; propane and oil for hot water, litres.
    float NormElek(bool alloc) const;
    float NormGas(bool alloc) const;
    float NormProp() const;
    float NormOlie() const;
    // Use per carrier, registered where the farm registers it and by norm otherwise: own
    // production used on the farm, bought, their sum (kWh, m3); propane, oil and diesel with
    // contract work in litres. With alloc the dairy herd's share.
    float ElekEigenProductie(bool alloc) const;
    float ElekInkoop(bool alloc) const;
    float ElekVerbruik(bool alloc) const;
    float GasEigenProductie(bool alloc) const;
    float GasInkoop(bool alloc) const;
    float GasVerbruik(bool alloc) const;
    float PropVerbruik(bool alloc) const;
    float OlieVerbruik(bool alloc) const;
    float DiesVerbruik(bool alloc) const;

    // --- purchased inputs (bec_purchase.cpp)
    float CO2_Aan_Alloc(Tco2aan aCO2em, Tco2cat co2cat, bool alloc) const;
    float CO2_Aan(Tco2aan aCO2em) const;
    // kg of sulphuric acid of the air scrubber and of stripping, of nitric acid of stripping,
    // and of lye to raise the stripped slurry to the pH its efficiency needs.
    float ZuurLuchtwasser() const;
    float ZuurStrippen_Zwavel() const;
    float ZuurStrippen_Salpeter() const;
    float LoogStrippen() const;
    // pH the stripping reaches at an efficiency (fraction): 9.5 up to 67.3 %, 11.5 from 86 %,
    // between them by a table of efficiencies, in tenths.
    static single StripPH(single aEfficiency);

    // --- field-work quantities and norms (bec_fieldwork.cpp)
    // Norm diesel in litres of 'G' grassland work, 'M' maize, 'A' arable crops, 'V' feeding,
    // 'O' slurry separation or 'T' all; norm electricity (kWh) and the emissions of making the
    // machines (kg CO2-eq) of all field work and feeding. With alloc the dairy herd's share.
    float NormVerbruikDies_Cat(bool alloc, char aBron) const;
    float NormVerbruikElek(bool alloc) const;
    float NormEmissieMech(bool alloc) const;

    // --- organic-matter supply, effective organic matter and footprint totals (bec_totals.cpp)
    float EOS_Saldo(char aGrond, char aTeeltw) const;
    float CFP_Tot_OnFarm() const;
    float CFP_Tot_OffFarm() const;
    // kg organic matter per ha per year of a source on a land use and cultivation; effective
    // organic matter when asked.
    float AanvoerOS(char aGrond, char aTeeltw, Torgstof aBron, bool effectief) const;

    // --- soil carbon per land use and its accessors (bec_carbon.cpp)
    // The soil-carbon model and the storage simulation the module owns, with their last results.
    const TKoolstof& Koolstof() const { return *FKoolstof; }
    const TMethaanOxidatie& MethaanOxidatie() const { return *FMethaanOxidatie; }
    // The soil-carbon results as the output tables show them, by land-use code 'G' grassland,
    // 'M' maize, 'A' arable land, 'T' farm (organic soils also 'K' coastal, 'H' high); an
    // unknown code or index raises naming the accessor.
    float GetMiner_Areaal(char aGrond) const;
    std::string GetMiner_Dekking(char aGrond, int aIndex) const;  // 1 regional, 2 sampled, 3 by hand
    float GetMiner_Bodem(char aGrond, int aIndex) const;          // OS %, C %, clay %, C/N, stock
    float GetMiner_AanAfv(char aGrond, int aIndex) const;         // input, of crops, of manure, loss
    float GetMiner_Balans(char aGrond, int aIndex) const;         // t C/ha, kg CO2/ha
    float GetOrgan_Areaal(char aGrond) const;
    float GetOrgan_Kustvl(char aGrond) const;
    std::string GetOrgan_Dekking(char aGrond) const;
    float GetVeen_Koolstof(char aGrond) const;
    float GetVeen_Emissie(char aGrond) const;
    std::string GetOrgan_Bodem(char aGrond, int aIndex) const;  // description of 'K' or 'H', 1..6
    float GetKoolstof_Sam(char aGrond, int aIndex) const;       // area, effective OS, CO2 per ha
    float GetKoolstof_Melk(char aPost, int aVariant) const;     // 'L' mineral, 'V' peat, 'T' both

private:
    // The mineral soils of one land use through the soil-carbon model, sub-type by sub-type.
    void BerekenMiner_Gras();
    void BerekenMiner_Mais();
    void BerekenMiner_Akker();

    std::unique_ptr<TKoolstof> FKoolstof;
    std::unique_ptr<TMethaanOxidatie> FMethaanOxidatie;

public:
    // --- greenhouse-gas results written to the output (bec_results.cpp)
    // Keeps the input's soil shares of the four land uses and puts them back when it ends, also
    // when a getter raises while they are changed.
    class TBodemAandelenTerug {
    public:
        explicit TBodemAandelenTerug(TRekenInvoer& in);
        ~TBodemAandelenTerug() { Zet(); }
        TBodemAandelenTerug(const TBodemAandelenTerug&) = delete;
        TBodemAandelenTerug& operator=(const TBodemAandelenTerug&) = delete;
        void Zet();
        // Whether a share differs, to the bit, from the one kept.
        bool Gewijzigd() const;

    private:
        TRekenInvoer& in_;
        Arr<single, 1, 6> bewaard_[4];
    };

    // While one lives, the footprint getters keep each figure they work out, so a total and its
    // parts are worked out once. Only for a stretch in which nothing they read changes (input,
    // norms, the modules' fields); Vergeet after such a change. Emptied when it starts and ends,
    // except while the run's results stand (UitkomstenVast): then what one stretch kept serves
    // the next for the same soil shares and grass intake (TTijdelijkeInvoer).
    class TCO2Onthouden {
    public:
        explicit TCO2Onthouden(const TReken_BEC& bec);
        ~TCO2Onthouden();
        TCO2Onthouden(const TCO2Onthouden&) = delete;
        TCO2Onthouden& operator=(const TCO2Onthouden&) = delete;
        void Vergeet() const { bec_.MemoLeeg(); }
        // Puts the figures kept so far aside and takes back those put aside at the previous
        // Wissel: for a stretch that goes back and forth between two states of what the
        // getters read (the soil shares with peat counted as mineral soil, and as given).
        void Wissel() const {
            if (aan_) bec_.MemoWissel();
        }

    private:
        const TReken_BEC& bec_;
        bool aan_;  // keeping is on (bw_co2)
    };

private:
    // Figures are kept while a TCO2Onthouden lives, in the module's TGeheugen (its private
    // header). No part of the module's fields: empty outside such a stretch.
    struct TGeheugen;
    struct TStandMemo;
    struct TNormGHGPlek;
    std::unique_ptr<TGeheugen> FGeheugen;
    template <class F>
    float OnthoudVast(int getter, int lid, int co2cat, F&& reken) const;
    // Empties every kept figure.
    void MemoLeeg() const;
    void MemoWissel() const;
    // The figures that depend on the soil shares and the grass intake (FMemo): emptied here.
    void MemoLeegStand() const;
    // Start of a stretch while the results stand: keeps the figures of the current soil shares
    // and grass intake, takes back those put aside for them, or starts anew.
    void MemoKiesStand() const;
    // Whether the run's results stand: figures kept by one stretch serve the next.
    bool FUitkomstenVast = false;
    // A row of a greenhouse-gas norm list by two literal codes, found once per store and fill:
    // the store's lists change only with its fill and a literal's text never changes, so list
    // and code addresses are the key, and the row is kept by its place in the list. A pair the
    // list lacks is not kept, so its message comes every time.
    const TNorm_GHG& NormGHG(const std::vector<TNorm_GHG>& aLijst, const char* aCod1, const char* aCod2) const;
    // Open addressing by the three addresses; the rows asked are few, so the table stays small
    // and a look-up is a probe or two.
    static std::size_t NormGHGPlek(const void* lijst, const char* cod1, const char* cod2, std::size_t maat) {
        const auto h = [](const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); };
        const std::uint64_t k = (h(lijst) * 0x9E3779B97F4A7C15ull) ^ (h(cod1) * 0xC2B2AE3D27D4EB4Full) ^ h(cod2);
        return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 32) & (maat - 1);
    }
    void NormGHGZet(const void* lijst, const char* cod1, const char* cod2, std::uint32_t rij) const;
    void NormGHGLeeg() const;
    // The production factors of each fertiliser batch, worked out once per run; a batch whose
    // norms are not all found works them out at every question, so its messages stay.
    const std::vector<std::optional<TCo2Vector>>& KmProductie() const;
    // Getters kept the same way besides the footprint getters (1..7 of FMemo.co2); the driver's
    // and sibling modules' figures they ask often are kept under these too.
    enum TOnthoudGetter : int {
        og_productieCMelk = 9, og_allocCMelk, og_vlees, og_vleesPKg, og_gewicht, og_ch4Pens, og_ch4Stop,
        og_ch4Weid, og_ch4Veen, og_co2Veen, og_co2Miner, og_osMest, og_osStrooi, og_osVorest, og_n2oStal,
        og_normElek, og_normGas, og_elekEigen, og_elekInkoop, og_gasEigen, og_gasInkoop, og_dies, og_prop, og_olie,
        og_normDies, og_strooisel, og_veldKm, og_normProp, og_normOlie, og_minerAreaal, og_organAreaal, og_frGras,
        og_aanKm, og_aanvoerOS, og_eosSaldo, og_voerrest, og_osMestBasis, og_oppMiner, og_vizura,
        og_kmLand,  // lime and urea of a land use with its weights, in FMemo.ext
    };
    // Kept under the bit pattern of a float argument.
    template <class F>
    float OnthoudBijGetal(int getter, float x, F&& reken) const {
        const auto b = std::bit_cast<std::uint32_t>(x);
        return Onthoud(getter, static_cast<int>(b >> 16), static_cast<int>(b & 0xFFFFu), false,
                       std::forward<F>(reken));
    }
    // The getters kept so, without keeping.
    float CH4_PensVers(Tch4pens aCH4em) const;
    float CH4_StopVers(Tch4stop aCH4em) const;
    float CH4_WeidVers(Tch4weid aCH4em) const;
    float CH4_VeenVers(Tch4veen aCH4em) const;
    float CO2_VeenVers(Tco2veen aCO2em) const;
    float CO2_MinerVers(Tco2miner aCO2em) const;
    float OS_Mest_MelkveeVers(TdvwSoort aDVW) const;
    float OS_Mest_OvgraasVers(TdvwSoort aDVW) const;
    float OS_Strooi_MelkveeVers(TdvwSoort aDVW) const;
    float OS_Strooi_OvgraasVers(TdvwSoort aDVW) const;
    float OS_Vorest_MelkveeVers(TdvwSoort aDVW) const;
    float OS_Vorest_OvgraasVers(TdvwSoort aDVW) const;
    float BenN2O_StalVers(Tn2omop aN2Oem) const;
    float NormElekVers(bool alloc) const;
    float NormGasVers(bool alloc) const;
    float NormPropVers() const;
    float NormOlieVers() const;
    float ElekEigenProductieVers(bool alloc) const;
    float ElekInkoopVers(bool alloc) const;
    float GasEigenProductieVers(bool alloc) const;
    float GasInkoopVers(bool alloc) const;
    float PropVerbruikVers(bool alloc) const;
    float OlieVerbruikVers(bool alloc) const;
    float DiesVerbruikVers(bool alloc) const;
    float NormVerbruikDies_CatVers(bool alloc, char aBron) const;
    float AanvoerOSVers(char aGrond, char aTeeltw, Torgstof aBron, bool effectief) const;
    float EOS_SaldoVers(char aGrond, char aTeeltw) const;
    // The dairy herd's share of grassland 'G', maize land 'M', arable land 'A' or arable crop
    // group 1..15 ('K'), as the driver gives it, kept.
    float AllocLand(char aLand, int aGroep = 0) const;
    static std::uint64_t Sleutel(int getter, int lid, int co2cat, bool alloc) {
        return (static_cast<std::uint64_t>(getter) << 48) |
               (static_cast<std::uint64_t>(static_cast<std::uint16_t>(lid)) << 32) |
               (static_cast<std::uint64_t>(static_cast<std::uint16_t>(co2cat)) << 16) | (alloc ? 1u : 0u);
    }
    template <class T, class F>
    static T Onthoud(TSleutelGeheugen<T>& memo, bool aan, int getter, int lid, int co2cat, bool alloc,
                     F&& reken) {
        if (!aan) return reken();
        const std::uint64_t sleutel = Sleutel(getter, lid, co2cat, alloc);
        if (const T* w = memo.Zoek(sleutel)) return *w;
        const T w = reken();
        memo.Zet(sleutel, w);
        return w;
    }
    template <class F>
    float Onthoud(int getter, int lid, int co2cat, bool alloc, F&& reken) const;
    // A term of a footprint getter in the five kinds of CO2 at once (TSoorten), `soorten` the
    // places (bits by storage position) worked out. While kept all five are worked out together,
    // so what the kinds share (quantities, norm rows, weights) is done once, and all five are
    // kept under the getter's keys. A norm row not found sends its message at every question:
    // then only the kind asked is kept, as a getter of one kind keeps it. Without keeping only the
    // kind asked is worked out.
    template <class E, class F>
    float PerSoort(TSoortGetter::TGetter getter, E lid, Tco2cat co2cat, bool alloc, const char* routine,
                   F&& reken) const;
    // A sum of the terms of such a getter in one kind, kept the same way.
    template <class E, class F>
    float SomSoort(TSoortGetter::TGetter getter, E lid, Tco2cat co2cat, bool alloc, F&& reken) const;
    // The terms themselves in the kinds of `soorten` (bec_purchase.cpp, bec_energy.cpp, bec_soil.cpp).
    void CO2_Aan_Soorten(Tco2aan aCO2em, bool alloc, unsigned soorten, TSoorten& w) const;
    void CO2_Ene_Soorten(Tco2ene aCO2em, bool alloc, unsigned soorten, TSoorten& w) const;
    void CO2_Veld_Soorten(Tco2veld aCO2em, bool alloc, unsigned soorten, TSoorten& w) const;
    // Road transport (CO2_Trasport) in every kind.
    TSoorten VervoerSoorten(extended aKg, extended aKm) const;

    // The footprint getters themselves, without keeping.
    float CO2_Pens_AllocVers(Tco2pens aCO2em, Tco2cat co2cat, bool alloc) const;
    float CO2_Stop_AllocVers(Tco2stop aCO2em, Tco2cat co2cat, bool alloc) const;
    float CFP_Tot_OnFarmVers() const;
    float CFP_Tot_OffFarmVers() const;

    // The purchased manure of the dairy herd's share (alloc) or the farm, the same in every kind
    // of CO2 (bec_purchase.cpp): per kind 1..11 the bought share times what was spread weighted
    // by land, all of it in kg carried, and the land weight of the mineral-concentrate water.
    // Kept like field work, for the land weights `g`, `m`, `a` of that allocation.
    struct TMestAankoop {
        extended JA[11] = {};
        extended gekocht = 0, f = 0;
    };
    TMestAankoop MestAankoop(bool alloc, extended g, extended m, extended a) const;

    // Field work and feeding in one norm kind, per source (bec_fieldwork.cpp): diesel in kg,
    // electricity in kWh, machines in kg CO2-eq.
    enum class TWerkNorm { diesel, elektriciteit, machines };
    struct TVeldwerk {
        extended Gras = 0, Mais = 0, Akker = 0, Voeren = 0;
    };
    // The grazing and mowing quantities of the grassland (Q1..Q10), the same in every norm kind
    // and allocation: kept like field work.
    struct TGrasWerk {
        extended Weiden = 0, Zomerstal = 0, Grassa = 0, Kuil = 0, Hooi = 0, DrogenGras = 0, DrogenKuil = 0,
                 Drijfmest = 0, VasteMest = 0, Herinzaai = 0;
    };
    TGrasWerk GrasWerk() const;
    TGrasWerk GrasWerkVers() const;
    TVeldwerk Veldwerk(TWerkNorm soort, bool alloc) const;
    TVeldwerk VeldwerkVers(TWerkNorm soort, bool alloc) const;
    // Norm of one field operation in a norm kind.
    extended EenheidNorm(TWerkNorm soort, const std::string& aMechCod, const std::string& aSpecCod) const;
    // The norm of a field operation of machine code "Act" by its place in the field work's list
    // (bec_fieldwork.cpp), worked out once per store and fill: a code the store does not know, or
    // a norm that met a missing norm row, is worked out at every question, so its message comes
    // every time.
    static constexpr int kAantalWerkCodes = 21;
    extended EenheidWerk(TWerkNorm soort, int werk) const;
    extended EenheidNormVan(TWerkNorm soort, const RecEneAmo& n) const;

    // Parlour codes and hot water of milking parlour 1..2 (bec_energy.cpp).
    single nxMelken(int aNr) const;
    std::string CodReinSys(int aNr) const;
    int CodeEnergieBron(int aNr) const;
    extended HoevWarmWater(int aNr) const;

    // kg CO2-eq of carrying an amount (kg) over a distance (km) by road (bec_energy.cpp).
    extended Vervoer(Tco2cat co2cat, extended aKg, extended aKm) const;
    // The nitrogen module's nitrous oxide of housing and storage and of the soil per land use
    // (kg N2O per year; bec_soil.cpp).
    extended N2O_Stal_BEN(Tn2omop aN2Oem) const;
    extended N2O_Bodem_BEN(char aGrond, Tn2obod aN2Oem) const;

    // A figure of this module that is not a finite number raises the failure of such a result
    // (calc/driver/publish.h), named "routine.quantity", so no NaN or infinity reaches the
    // output (bec_totals.cpp).
    static single EindigGetal(extended waarde, const char* routine, const std::string& grootheid);
    // The same naming a member of an enumeration, whose name is only made when it raises.
    template <class E>
        requires std::is_enum_v<E>
    static single EindigGetal(extended waarde, const char* routine, E lid) {
        const single r = static_cast<single>(waarde);
        return std::isfinite(r) ? r : EindigGetal(waarde, routine, NaamVan(lid));
    }

    // Steps of BerekenModule: the soil-carbon pass and the methane oxidation of slurry storage
    // (bec_carbon.cpp).
    void BerekenKoolstof();
    void BerekenMethaanOxidatie();
    // The module's results into the run's output (bec_results.cpp).
    void SchrijfResultaten();

    // Enteric methane of the dairy groups before the plan's correction, kg CH4 per year
    // (bec_enteric.cpp); kept like field work.
public:
    struct TPensMelkvee {
        std::int32_t m = 0;  // maize silage in the roughage, whole percent
        extended E = 0;      // herd methane from the feeds' factors
        extended Wk = 0, Wp = 0, Wc = 0;
    };

private:
    TPensMelkvee Pens() const;


    // Milk, meat and allocation (bec_milk.cpp): live weight of a meat category, or its energy.
    float Vlees(const std::string& aCat, bool energie, const char* routine) const;
    // By the category's place in the list of categories (bec_milk.cpp).
    float VleesNr(int aCat, bool energie, const char* routine) const;
    float VleesVers(int aCat, bool energie, const char* routine) const;
    float EnergieVlees_pKgVers(float aLft) const;
    // The driver's live weight of an animal at an age (months), kept.
    float Gewicht(float aLft) const;

    // Manure methane (bec_manure.cpp). Digestion shares and methane conversion factors of the
    // grazers' slurry, fresh for every question.
    struct TVergisting {
        extended fv = 0, fb = 0, fe = 0;  // digested: all, in the own digester, off the farm
        extended ms = 0, md = 0;          // MCF (%) of all slurry and of the digested part
    };
    TVergisting Vergisting() const;
    // Nitrous oxide of housing and storage from the nitrogen module.
    float BenN2O_Stal(Tn2omop aN2Oem) const;

    // A figure of this module that is not a finite number stops the run as EindigGetal does.
    static single Eindig(const char* routine, const char* grootheid, extended waarde);
    template <class E>
        requires std::is_enum_v<E>
    static single Eindig(const char* routine, E lid, extended waarde) {
        const single r = static_cast<single>(waarde);
        return std::isfinite(r) ? r : Eindig(routine, NaamVan(lid).c_str(), waarde);
    }

    TBECVelden v_;
};

}  // namespace tolvane
