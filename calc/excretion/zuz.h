#pragma once
// The farm-specific excretion module: distributes the farm's feed over the other grazers and
// the dairy groups, works out the gross excretion of the herd and splits it over slurry, solid
// manure and pasture; the other modules and the driver read its intake totals, shares and
// factors. Messages begin with "Reken_ZUZ - ".

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "calc/driver/module.h"
#include "calc/driver/publish.h"
#include "model/fixed_array.h"
#include "model/records.h"

namespace tolvane {

// Yearly feed intake of one dairy group (kg dry matter; concentrates and milk products in kg
// product), in double precision.
struct RecOpname {
    double Vg_Kgds = 0, Gk_Kgds = 0, Sm_Kgds = 0, Nt_Kgds = 0, Kv_Kg = 0, Mp_Kg = 0, Tot_Kgds = 0;
    bool operator==(const RecOpname&) const = default;
};
using arrNP2 = Arr<float, 0, 1>;         // 0 nitrogen, 1 phosphate (P2O5)
using arr0nOvgraas = Arr<float, 0, 17>;  // 0 all other grazers, 1..17 their categories
using arr1nOvgraas = Arr<float, 1, 17>;

// The module's intermediate results of one pass; reset at the start of every run.
struct TZUZVelden {
    std::string TypeVoerverbruik;  // "ZUZ" or "METING"
    arr1nOvgraas OvGraaskVemVg_Act, OvGraaskVemGk_Act, OvGraaskVemSm_Act, OvGraaskVemNt_Act, OvGraaskVemKv_Act,
        OvGraaskVemMp_Act;
    RecOpname Opname_Mk, Opname_Pi, Opname_Ka;
    float POpnameVg = 0, POpnameTot = 0, NOpnameVg = 0, NOpnameTot = 0, VOpnameVg = 0, HOpnameVg = 0;
    float Rantsoen_RE = 0;
    float ExcretieBruto_Melkvee_N = 0, ExcretieBruto_Melkvee_P = 0;
    float ExcretieBruto_OvGraas_N = 0, ExcretieBruto_OvGraas_P = 0;
    arrNP2 ExcretieBruto_Mk_NP2, ExcretieBruto_Pi_NP2, ExcretieBruto_Ka_NP2;
    arrNP2 ExcretieBruto_Dm_NP2, ExcretieBruto_Vm_NP2, ExcretieBruto_Wm_NP2;
    arr03 pcUren_Stal_Melkvee, pcUren_Weid_Melkvee;
    arr0nOvgraas pcUren_Stal_OvGraas, pcUren_Weid_OvGraas;
    arr03 frExcretieDrijf_Melkvee, frExcretieVast_Melkvee, frExcretieWeid_Melkvee;
    arr0nOvgraas frExcretieDrijf_OvGraas, frExcretieVast_OvGraas, frExcretieWeid_OvGraas;
    float AandeelNatuur_Vg_Zstv = 0, AandeelNatuur_Vg_Hoev = 0, AandeelNatuur_Vg_N = 0, AandeelNatuur_Vg_P = 0,
          AandeelNatuur_Vg_Vem = 0;
    float AandeelNatuur_Gk_Hoev = 0, AandeelNatuur_Gk_N = 0, AandeelNatuur_Gk_P = 0, AandeelNatuur_Gk_Vem = 0;
    float AandeelZstv_Vg = 0, AandeelRv_Nt = 0, AandeelBp_Nt = 0, AandeelBp_Kv = 0;
    float Factor_ZUZopnP_Versgras = 0, Factor_ZUZopnP_Ruwvoer = 0, Factor_ZUZopnN_Versgras = 0,
          Factor_ZUZopnN_Ruwvoer = 0, Factor_ZUZopnV_Versgras = 0, Factor_ZUZopnV_Ruwvoer = 0,
          Factor_ZUZopnH_Versgras = 0, Factor_ZUZopnH_Ruwvoer = 0;
    float AandeelOpnMlk_Vg = 0, AandeelOpnMlk_Gk = 0, AandeelOpnMlk_Sm = 0, AandeelOpnMlk_Nt = 0,
          AandeelOpnMlk_Kv = 0, AandeelOpnMlk_Mp = 0;
    float AandeelMlk_SmNtKv = 0;
    bool operator==(const TZUZVelden&) const = default;
};

namespace detail {

// A code of up to seven letters as one number with its length, so that finding it is one
// switch; 0 for any other code.
constexpr std::uint64_t Gepakt(std::string_view code) {
    if (code.empty() || code.size() > 7) return 0;
    std::uint64_t r = std::uint64_t{code.size()} << 56;
    if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
        for (std::size_t i = 0; i < code.size(); ++i)
            r |= std::uint64_t{static_cast<unsigned char>(code[i])} << (8 * i);
        return r;
    }
    // The same number by whole loads: the letters in memory order are the bytes from the lowest.
    // Two loads that may overlap cover every length without reading past the code; a byte
    // both hold is the same byte, so or-ing them changes nothing.
    const std::size_t n = code.size();
    const char* p = code.data();
    if (n >= 4) {
        std::uint32_t lo = 0, hi = 0;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        return r | lo | (std::uint64_t{hi} << (8 * (n - 4)));
    }
    const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i); };
    return r | byte(0) | byte(n / 2) | byte(n - 1);
}

// The places of up to 64 codes, each found by one multiplication of its packed number and one
// comparison; two codes on one place fail the build.
template <std::size_t N>
struct TCodePlaatsen {
    std::array<std::int8_t, 64> Plaats{};
    std::array<std::uint64_t, N> Code{};

    static constexpr unsigned Sleutel(std::uint64_t gepakt) {
        return static_cast<unsigned>((gepakt * 0x64b2d2bc815a47c5ull) >> 58);
    }
    explicit constexpr TCodePlaatsen(const std::string_view (&codes)[N]) {
        Plaats.fill(-1);
        for (std::size_t i = 0; i < N; ++i) {
            Code[i] = Gepakt(codes[i]);
            if (Code[i] == 0 || Plaats[Sleutel(Code[i])] != -1) throw "twee codes op een plaats";
            Plaats[Sleutel(Code[i])] = static_cast<std::int8_t>(i);
        }
    }
    // The place of a code, or -1.
    constexpr int Zoek(std::string_view code) const {
        const std::uint64_t g = Gepakt(code);
        const int i = Plaats[Sleutel(g)];
        return i >= 0 && Code[static_cast<std::size_t>(i)] == g ? i : -1;
    }
};

}  // namespace detail

// The feed, content and group codes of the feed getters, by their places in the kept tables
// (calc/excretion/zuz_internal.h): the getters find the place of a fixed code inline, when
// they are compiled.
struct TZUZCodes {
    static constexpr int nVoer = 11;   // VG VGN VGP GK SM NT NT_RV NT_BP KV MP TOT
    static constexpr int nSoort = 22;  // the content and quantity codes of the getters
    static constexpr int nGroep = 3;   // MK PI KA
    // The codes in the order of their places in the tables.
    static constexpr std::string_view kVoeren[nVoer] = {"VG",    "VGN",   "VGP", "GK", "SM", "NT",
                                                        "NT_RV", "NT_BP", "KV",  "MP", "TOT"};
    static constexpr std::string_view kSoorten[nSoort] = {
        "HOEV", "DS",   "KGDS", "KGPR", "N",   "OS",   "P",    "RE",   "RAS",  "VEM",  "VRE",
        "VOS",  "CH4a", "CH4b", "CH4c", "CO2", "CO2b", "CO2f", "CO2l", "CO2v", "P2O5", "VN"};
    static constexpr detail::TCodePlaatsen<nVoer> kVoerPlaatsen{kVoeren};
    static constexpr detail::TCodePlaatsen<nSoort> kSoortPlaatsen{kSoorten};
    // Index of a code, or -1 for a code the tables do not hold (that call is not kept).
    static constexpr int VoerIndex(std::string_view voer) { return kVoerPlaatsen.Zoek(voer); }
    static constexpr int SoortIndex(std::string_view soort) { return kSoortPlaatsen.Zoek(soort); }
    static constexpr int GroepIndex(std::string_view groep) {
        switch (detail::Gepakt(groep)) {
            case detail::Gepakt("MK"): return 0;
            case detail::Gepakt("PI"): return 1;
            case detail::Gepakt("KA"): return 2;
            default: return -1;
        }
    }
};

// The kept tables themselves live in the module's private header; the module's helpers name
// their places by these.
struct TZUZGeheugen;
struct TZUZTabel;
using TZUZWaarde = TBewaardGetal<std::uint32_t>;  // kept under a generation
using TZUZVoerSoort = TZUZWaarde[TZUZCodes::nVoer][TZUZCodes::nSoort];

class TReken_ZUZ : public TRekenModule {
public:
    explicit TReken_ZUZ(TReken& reken);
    ~TReken_ZUZ() override;

    // Lets the feed getters keep their figures while it lives; the driver makes one for each run
    // once every module has its run context, so getters asked outside a run (or by a test after
    // it) always read the input as it is then.
    class TOnthoudRonde {
    public:
        explicit TOnthoudRonde(TReken_ZUZ& zuz);
        ~TOnthoudRonde();
        TOnthoudRonde(const TOnthoudRonde&) = delete;
        TOnthoudRonde& operator=(const TOnthoudRonde&) = delete;

    private:
        TReken_ZUZ& zuz_;
        bool aan_;  // keeping is on for this run
    };

    // Stores the run, resets the fields, sets the feed-use type to "ZUZ" and edits the input
    // by farm type: a dairy farm ("MK") gets young-stock ages 0 and 25 months, a young-stock
    // farm ("JV") no cows and no milk. Every later reader of the input sees the edit.
    void SetRekenObject(TRekenContext& ctx) override;
    // "ZUZ" (the main pass) or "METING" (the measured-feed pass), compared exactly.
    void SetTypeVoerverbruik(const std::string& type);
    // A number that stays the same exactly as long as the kept feed figures and the module's
    // fields hold, with one number per state of the plan's own grass intake switch; 0 while
    // nothing is kept or the module's pass is under way. A sibling that keeps figures worked
    // out from this module's getters and fields keeps them under this number.
    std::uint64_t OnthoudStempel() const;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    // The intermediate results of the last pass, read by the driver and the sibling modules.
    const TZUZVelden& Velden() const { return v_; }
    const std::string& TypeVoerverbruik() const { return v_.TypeVoerverbruik; }

    // --- feed stocks, net use, whole milk and milk per hectare (zuz_stocks.cpp)
    // Feed groups "GK", "SM", "NT", "NT_RV", "NT_BP", "KV", "MP"; quantity kinds "HOEV",
    // "KGDS", "KGPR", a content ("N", "OS", "P", "RE", "RAS", "VEM", "VRE", "VOS"), "CH4a".."c"
    // and "CO2", "CO2b", "CO2f", "CO2l", "CO2v". An unknown code raises naming the routine.

    // The net use of a feed group in the year: opening stock + laid in - closing stock - sold,
    // each quantity times the content; "HOEV", "N", "OS" and "P" go by their first letter.
    // Milk products include the whole milk fed to calves (not for the footprint kinds).
    // A negative use is returned as it is.
    float Voorraad(std::string_view voer, std::string_view soort) const {
        return VoorraadBij(TZUZCodes::VoerIndex(voer), TZUZCodes::SoortIndex(soort), voer, soort);
    }
    // The part of the net use left for the dairy cattle after the other grazers' intake.
    float VoorraadMelkvee(std::string_view voer, std::string_view soort) const {
        return VoorraadMelkveeBij(TZUZCodes::VoerIndex(voer), TZUZCodes::SoortIndex(soort), voer, soort);
    }
    // VEM per year the other grazers without their own feed take from a feed group ("VG",
    // "VGN", "VGP", "GK", "SM", "NT", "KV", "MP"): all categories for groep 0, else one.
    float VemVoorraadGraas(std::string_view voer, int groep) const {
        return VemVoorraadGraasBij(TZUZCodes::VoerIndex(voer), voer, groep);
    }
    // The content of a feed as the other grazers eat it: fresh grass by their share of nature
    // grass, the standard concentrate with fixed contents, any other feed as the farm used it.
    float GehaltevoerGraas(std::string_view voer, std::string_view soort) const {
        return GehaltevoerGraasBij(TZUZCodes::VoerIndex(voer), TZUZCodes::SoortIndex(soort), voer, soort);
    }
    // Quantity and contents of the whole milk fed to calves and of the milk put into the pit;
    // 0 for every kind when there is none.
    float VolleMelk_Voeren(const std::string& soort) const;
    float VolleMelk_NaarPut(const std::string& soort) const;
    // Milk per hectare of the farm, for a whole year.
    float MelkproductieHa() const;

    // --- feed contents (zuz_contents.cpp)
    // The mean content of a feed group ("GK" .. "MP") or of fresh grass ("VG", "VGN", "VGP",
    // per kg dry matter) as the farm used it in the year; "DS" is g dry matter per kg.
    float GehalteVoer(std::string_view voer, std::string_view soort) const {
        return GehalteVoerBij(TZUZCodes::VoerIndex(voer), TZUZCodes::SoortIndex(soort), voer, soort);
    }
    // The same for the part the dairy cattle ate; 0 when their share rounds to nothing.
    float GehalteVoer_NaCor(std::string_view voer, std::string_view soort) const {
        return GehalteVoer_NaCorBij(TZUZCodes::VoerIndex(voer), TZUZCodes::SoortIndex(soort), voer, soort);
    }
    // Grass contents: the standard (or the plan's) content of nature ("VGN") or production
    // grass ("VGP") per kg dry matter, and contents per VEM ("N", "RE", "VRE", "P"; "VEM"
    // gives 1) of the basis grass silage, of grass fed in the barn and of grazed grass.
    float Geh_standaard_gras(const std::string& voer, const std::string& soort) const;
    float Geh_per_VEM_graskuil(const std::string& soort) const;
    float Geh_per_VEM_zstvgras(const std::string& soort) const;
    float Geh_per_VEM_weidgras(const std::string& soort) const;

    // --- energy requirement of cows, heifers and calves (zuz_energy.cpp)
    // Requirements in VEM per animal per year, those named kVem in kVEM. Nothing is kept:
    // each is worked out from the input when asked.

    // Breed type 1..3 of the herd; 0 for a breed code the input does not know, which counts as
    // the standard type (weight factor 1).
    std::int32_t RasType() const;
    // The plan's weight parameter (Param_Gewicht.Factor) when it is given, else 1; a given
    // factor must be above 0.
    float FactorParamGewicht() const;
    float FactorMetabGewicht() const;
    // Mature cow, end of the heifer period, end of the calf period, birth (kg).
    float GewichtVolwassen() const;
    float GewichtAfkalven() const;
    float GewichtJaarling() const;
    float GewichtGeboorte() const;

    // A cow in lactation and in her dry period.
    float kVemMelk() const;
    float kVemOnderhoudLac() const;
    float kVemToeslagLac1() const;
    float kVemToeslagLac2() const;
    float kVemOnderhoudDrg() const;
    float kVemToeslagDrg() const;
    float kVemBeweiding() const;
    float kVemBehoefteKoeLac() const;
    float kVemBehoefteKoeDrg() const;

    // Heifers and calves: fixed values on a dairy farm, the monthly tables over the ages of
    // arrival and departure on a young-stock farm.
    float VemBehoeftePinkBasis() const;
    float VemBehoeftePinkWeide() const;
    float VemBehoeftePinkDracht() const;
    float VemBehoefteKalfBasis() const;
    float VemBehoefteKalfWeide() const;
    float VemBehoeftePinkBasisDag() const;
    float VemBehoeftePinkDrachtDag() const;
    float VemBehoefteKalfBasisDag() const;
    float VemBehoeftePinkWeideDag() const;  // per grazing day
    float VemBehoefteKalfWeideDag() const;  // per grazing day
    float kVemBehoeftePink() const;
    float kVemBehoefteKalf() const;
    // Days of pregnancy of the heifers when they leave the farm.
    float AantalDagenPiDracht() const;
    // The whole herd in kVEM per year, with the requirement percentage of each kind.
    float kVemBehoefteMelkvee() const;
    float kVemBehoefteRest() const;  // the part roughage must cover; not below 0

    // Yearly average of the monthly base (or grazing) table of heifers, from 12 months on, and
    // of calves, up to 12 months, between arrival and departure age in months.
    static float JaargemiddeldePink(bool weide, float lftAan, float lftAfv);
    static float JaargemiddeldeKalf(bool weide, float lftAan, float lftAfv);
    // Requirement of a pregnancy up to the given day, summed over the months of pregnancy.
    static float DrachtCumulatief(std::int32_t dagen);

    // --- grass intake per grazing system (zuz_grass.cpp)
    // Kilograms of dry matter of fresh grass per year for the whole group, from the days and
    // hours of each grazing or summer-stall feeding system; a system a group has no term for
    // raises naming the formula.

    // Lactating cows, for any system from sys_totaal to sys_combimk_zo; 0 off a dairy farm.
    float Formule_OpnameDsGras_Mlk(Tsysteem aSys) const;
    // Dry cows: only the plan's own grass intake counts; the system is not looked at.
    float Formule_OpnameDsGras_Drg(Tsysteem aSys) const;
    // Heifers and calves, from their energy requirement on a grazing day; 0 for the
    // summer-stall systems and for a group without grazing days.
    float Formule_OpnameDsGras_Pi(Tsysteem aSys) const;
    float Formule_OpnameDsGras_Ka(Tsysteem aSys) const;
    // The four groups together.
    float Formule_OpnameDsGrasZUZ(Tsysteem aSys) const;
    // Kilograms of dry matter a cow eats at most per grazing day: 99 (no limit), or, when the
    // plan gives the share of the grassland at home, a limit that falls with the stocking
    // density of the lactating cows on it.
    float MaxGrasopnameDag() const;
    // Share of a grazing day's requirement heifers and calves take from grass at the given
    // hours per day: below one on a young-stock farm only, and for calves at most 0.9.
    float FactorUrenPink(float uren) const;
    float FactorUrenKalf(float uren) const;
    // VEM per kilogram dry matter of the fresh grass each kind of animal eats.
    float VemVersgras_Mk() const;
    float VemVersgras_Drg() const;
    float VemVersgras_Pi() const;
    float VemVersgras_Ka() const;
    // VEM of the fresh grass the whole dairy herd eats in a year, by the intake formulas.
    extended VemVersgrasMelkvee() const;

    // --- shares of nature grass, stall-fed grass and by-products; grass contents per VEM (zuz_shares.cpp)
    // Worked out from the input and the module's intake records when asked; a pass stores them
    // in the share fields.

    // Nature grass in the grass the dairy herd eats, by the percentage of each system.
    float AandeelNatuur_Vg_Melkvee() const;
    // Nature grass in all fresh grass eaten, dairy herd and other grazers: "HOEV" as dry
    // matter, any content kind as that content.
    float GetAandeelNatuur_Vg(const std::string& soort) const;
    // Nature grass silage in the home-grown grass silage, by the first letter of the kind:
    // "H" quantity, "N", "P", "V" (VEM). Never below 0; not limited to 1.
    float GetAandeelNatuur_Gk(const std::string& soort) const;
    // Nature grass in the grass the cows are fed in the barn in summer.
    float GetAandeelNatuur_Vg_Zstv() const;
    // Stall-fed grass in the fresh grass of the dairy herd.
    float GetAandeelZstv_Vg() const;
    // Roughage-like by-products in the by-products used, and the rest of them.
    float GetAandeelRv_Nt() const;
    float GetAandeelBp_Nt() const;
    // By-products in the concentrates used.
    float GetAandeelBp_Kv() const;

    // --- feed distribution over the other grazers and the dairy groups (zuz_distribution.cpp)
    // The kVEM per animal each other-grazer category takes from each feed group: the norm
    // values by default, and for the categories fed from the farm what the stocks and the
    // grassland can give, pass by pass. A shortage raises naming the feed group.
    void VerdeelVoer_OvGraas();
    // The dairy ration in kVEM handed to calves, heifers and cows by the requirement of each
    // group scaled to what was eaten; writes BehVem_Mk, BehVem_Pi and BehVem_Ka.
    void VerdeelVoer_Melkvee();


    // --- feed intake and use by animal group (zuz_intake.cpp)
    // Feed groups "VG", "GK", "SM", "NT", "KV", "MP" ("NT_RV", "NT_BP" for the dairy intake and
    // use); quantities in kg dry matter, concentrates and milk products in kg product. Use is
    // intake plus the feeding losses of the group (none for fresh grass).

    // kVEM the dairy cattle take from fresh grass, grass silage and maize silage.
    float kVemOpname_Vg() const;
    float kVemOpname_Gk() const;
    float kVemOpname_Sm() const;
    // The farm used grass silage from its stock.
    bool jnGraskuilVoorraad() const;
    float OpnameMelkvee(std::string_view voer) const { return OpnameMelkveeBij(TZUZCodes::VoerIndex(voer), voer); }
    float VerbruikMelkvee(const std::string& voer) const;
    // Other-grazer category 1..17, or all categories with animals.
    float OpnameOvGraasGroep(const std::string& voer, int groep) const;
    float VerbruikOvGraasGroep(const std::string& voer, int groep) const;
    float OpnameOvGraas(const std::string& voer) const;
    float VerbruikOvGraas(const std::string& voer) const;
    // The yearly intake of a dairy group ("MK", "PI", "KA") or of a category as a quantity
    // ("HOEV", "DS") or an amount of a content (kg; "VEM" in kVEM; "P2O5" from P; "VN"
    // digestible N); "TOT" sums the six feed groups.
    float VoeropnameMelkveeGroep(std::string_view groep, std::string_view voer, std::string_view soort) const {
        const int g = TZUZCodes::GroepIndex(groep), v = TZUZCodes::VoerIndex(voer),
                  s = TZUZCodes::SoortIndex(soort);
        return g >= 0 && v >= 0 && s >= 0 ? VoeropnameGroepOp(g, v, s) : VoeropnameGroepZonder(groep, voer, soort);
    }
    float VoeropnameMelkvee_Jaar(std::string_view voer, std::string_view soort) const {
        return VoeropnameJaarBij(TZUZCodes::VoerIndex(voer), TZUZCodes::SoortIndex(soort), voer, soort);
    }
    float VoeropnameOvGraasGroep(int groep, const std::string& voer, const std::string& soort) const;
    float VoeropnameOvGraas_Jaar(std::string_view voer, std::string_view soort) const {
        return VoeropnameOvGraasBij(TZUZCodes::VoerIndex(voer), TZUZCodes::SoortIndex(soort), voer, soort);
    }


    // --- farm-specific and fixed excretion, advantage and manure disposal (zuz_excretion.cpp)
    // kg N or P2O5 per year for the whole farm, worked out when asked; divisions by 0 give 0.
    // Other-grazer categories 1..17, 0 for all; a category counts only with animals.

    // Stores the gross excretion of the dairy herd and of the other grazers (kg N, kg P) in the
    // pass's fields.
    void BerekenBrutoExcretie();
    // Dairy cattle: the intake at their contents minus what milk and growth fix; not limited at 0.
    float ExcretieBruto_Melkvee(Tmineraal aMin) const;
    // The norm gross excretion of other grazers, organic or conventional, without year factor.
    float ExcretieBruto_OvGraasNorm(int aGrpNr, Tmineraal aMin) const;
    float ExcretieBruto_OvGraas(Tmineraal aMin) const;
    // kg N lost from the manure in housing and storage, as the ammonia and manure-flow modules
    // report it.
    float EmissieMest_Ntot_Melkvee() const;
    float EmissieMest_Ntot_OvGraas() const;
    // The farm-specific figure: the dairy herd's gross excretion less the N losses; other
    // grazers with their fixed figure times the year factor, losses not taken off.
    float Excretie_Melkvee_Zuz(Tmineraal aMin) const;
    float ExcretieZUZ_OvGraas_Grp(int aGrpNr, Tmineraal aMin) const;
    float Excretie_OvGraas_Zuz(Tmineraal aMin) const;
    float Excretie_Bedrijf_Zuz(Tmineraal aMin) const;
    // The dairy herd's gross figure with the other grazers' norm gross excretion.
    float Excretie_Bruto_Zuz(Tmineraal aMin) const;
    // Fixed excretion of one animal, times the year factor: 1 cow, 2 heifer, 3 calf, 4 the
    // average other grazer; 0 for any other kind.
    float Excretie_Dier_Forf(int aDier, Tmineraal aMin) const;
    float Excretie_Melkvee_Forf(Tmineraal aMin) const;
    float Excretie_OvGraas_Forf(Tmineraal aMin) const;
    float Excretie_Bedrijf_Forf(Tmineraal aMin) const;
    // Fixed minus farm-specific excretion, in kg and in percent of the fixed figure, as signed
    // whole numbers ("+12", "-3", "0").
    std::string Excretie_Bedrijf_Voordeel(Tmineraal aMin) const;
    std::string Excretie_Bedrijf_Voordeel_Perc(Tmineraal aMin) const;
    // Application standard for animal manure and for all fertilisers (P2O5 has one standard).
    float GebruiksNormDiermest(Tmineraal aMin) const;
    float GebruiksNormMeststoffen(Tmineraal aMin) const;
    // Excretion beyond the standard for animal manure; never below 0.
    float Mestafzet_Forf(Tmineraal aMin) const;
    float Mestafzet_Zuz(Tmineraal aMin) const;
    // What the farm-specific figure saves in disposal, in kg and in tonnes of grazing-cattle
    // slurry, as signed whole numbers.
    std::string Mestafzet_Voordeel_Min(Tmineraal aMin) const;
    std::string Mestafzet_Voordeel_Ton(Tmineraal aMin) const;
    // Milk per hectare at which the farm-specific excretion just fills the standard.
    float MaxMelkproductieHa(Tmineraal aMin) const;


    // --- hours in housing and at grazing; excretion over slurry, solid manure and pasture (zuz_hours.cpp)
    // Fills the pcUren_ and frExcretie fields of the pass; hour percentages limited to 0..100.
    void VerdeelUrenEnExcretie();
    // Percent of a group's hours in housing ('S') or at grazing ('W'); 0 without animals.
    float PcUren_Koeien(char SW) const;
    float PcUren_Pinken(char SW) const;
    float PcUren_Kalveren(char SW) const;
    // The same for other-grazer category 1..17 by the kVEM each takes from grass and from the
    // rest of its ration ('T' both); category 0 weighs the categories by their norm gross P2O5.
    float PcUren_Graas(char SW, int g) const;
    // The dairy groups' percentages weighed by their share of the herd's N excretion.
    float PcUren_Melkvee(char SW) const;
    // Fraction of the dairy herd's N excretion a group ("MK", "PI", "KA"; "VEE" the herd)
    // leaves in slurry, solid manure or at pasture; dvw_tot its share of the whole.
    float VerdelingMestExcretieDVW(TdvwSoort type, const std::string& dier) const;
    // Fraction of all other grazers' norm gross N excretion a category (0 all) leaves in
    // slurry, solid manure or at pasture; limited to 0..1.
    float VerdelingMestExcretieOvGraasDVW(TdvwSoort type, int g) const;


    // --- ration composition and stock-to-intake ratios (zuz_ration.cpp)
    // Feed groups "VG", "GK", "SM", "NT", "NT_RV", "NT_BP", "KV", "MP"; a code beginning with
    // "T" is the whole ration. Contents of a group are per kg dry matter, of concentrates and
    // milk products per kg product; a content of the whole ration is per kg dry matter.

    // Kilograms of dry matter the dairy cattle take in; concentrates ("K") and milk products
    // ("M") from their product by their dry matter.
    float Voeding_Opname_Ds(std::string_view voer) const {
        return Voeding_Opname_DsBij(TZUZCodes::VoerIndex(voer), voer);
    }
    // Percent of the ration's dry matter and of its crude protein.
    float Voeding_Opname_PercDS(const std::string& voer) const;
    float Voeding_Opname_PercRE(const std::string& voer) const;
    // Grams of dry matter per kg of the group as the farm used it, or of the ration as fed.
    float Voeding_Gehalte_DS(const std::string& voer) const;
    // The dairy cattle's content of a group, or the intake-weighted content of the ration.
    float Voeding_Gehalte_VEM(const std::string& voer) const;
    float Voeding_Gehalte_RE(const std::string& voer) const;
    float Voeding_Gehalte_N(const std::string& voer) const;
    float Voeding_Gehalte_VRE(const std::string& voer) const;
    float Voeding_Gehalte_P(const std::string& voer) const;
    float Voeding_Gehalte_CH4a(const std::string& voer) const;
    float Voeding_Gehalte_CH4b(const std::string& voer) const;
    float Voeding_Gehalte_CH4c(const std::string& voer) const;
    // Crude protein and phosphorus per kVEM.
    float Voeding_Verh_RE_KVEM(const std::string& voer) const;
    float Voeding_Verh_P_KVEM(const std::string& voer) const;
    // Dry matter of a group (the other grazers' concentrate at 876 g/kg) or of their ration.
    float VoedingOvg_Gehalte_DS(const std::string& voer) const;
    // Mean content ("VEM", "RE", "N", "P") per kg dry matter of the dairy ration.
    float VoederwaardeRantsoen(const std::string& soort) const;
    // Feed use from the stocks over the intake the calculation needs, by the first letter of
    // the kind: "D" dry matter, "N", "P", "V" energy, "R" roughage energy.
    float Verhouding_VrdZuz(const std::string& soort) const;
    // The methane factor at a maize percentage, between the factors at 0, 40 and 80 %.
    static float InterpoleerCH4(std::int32_t pcMais, float ch4a, float ch4b, float ch4c);


    // --- fixation in animals and milk (zuz_fixation.cpp)
    // kg N or P2O5 fixed in the year in milk ("MELK") and in the growth of cows ("MK"),
    // heifers ("PI", with their foetus) and calves ("KA"); 0 for any other group.
    float VastleggingMelkveeGroep(std::string_view groep, Tmineraal mineraal) const;
    // Milk, cows, heifers and calves; on a young-stock farm heifers and calves only.
    float VastleggingMelkvee(Tmineraal mineraal) const;
    // Intake minus norm gross excretion of a category 1..17, or of all with animals.
    float VastleggingOvGraasGroep(int groep, Tmineraal mineraal) const;
    float VastleggingOvGraas(Tmineraal mineraal) const;
    // Percent of the dairy intake that is fixed: 1 for N, 2 for P2O5, 0 for any other code.
    float VoerEfficientie(int mineraal) const;


private:
    // The module's results, in the order they are written (the excretion parts in
    // zuz_excretion.cpp, the ration parts in zuz_ration.cpp).
    void VulExcretieUitvoer(TPublicatie& p);        // excretion, disposal, feed efficiency; fixation
    void VulVoederwaardeUitvoer(TPublicatie& p);    // feed value of the ration
    void VulMelkUitvoer(TPublicatie& p);            // milk and herd figures
    void VulRuwvoerUitvoer(TPublicatie& p);         // roughage and concentrates per farm and per 100 kg milk
    void VulExcretiePerMelkUitvoer(TPublicatie& p); // excretion per tonne of milk, advantage, maximum milk
    void VulRantsoenUitvoer(TPublicatie& p);        // dairy ration and the other grazers' ration
    void VulGetallenUitvoer(TPublicatie& p);        // ratios, fixation and intake as numbers
    void VulExcretieDetailUitvoer(TPublicatie& p);  // gross and net excretion by manure kind and group

    // Splits the dairy gross excretion over the groups and the manure kinds, and in the main
    // pass checks that the groups add up to the whole.
    void VerdeelBrutoExcretie();

    // The pass's tables go; those of the whole run only for another input or norm store.
    void ContextGewisseld() override;
    // The table of the current state, or nullptr when figures are not kept now.
    TZUZTabel* Geheugen() const;
    // The places in the tables WisOpname empties, marked as handed out.
    TZUZWaarde* OpnamePlek(TZUZWaarde* plek) const;
    // The place of a feed and kind in one of the tables by the places of the codes, nullptr
    // when either is -1.
    TZUZWaarde* PlekBij(TZUZVoerSoort TZUZTabel::*tabel, int v, int s) const;
    // The same by the places of the codes (both valid).
    TZUZWaarde* Plek(TZUZVoerSoort TZUZTabel::*tabel, int v, int s) const;
    // The getters by the places of their codes in the tables, -1 for a code the tables do not
    // hold (nothing is kept then), with the codes themselves. The public getters find the
    // places inline, so that a call with fixed codes looks nothing up when it runs.
    float VoorraadBij(int v, int s, std::string_view voer, std::string_view soort) const;
    float VoorraadMelkveeBij(int v, int s, std::string_view voer, std::string_view soort) const;
    float GehaltevoerGraasBij(int v, int s, std::string_view voer, std::string_view soort) const;
    float GehalteVoerBij(int v, int s, std::string_view voer, std::string_view soort) const;
    float GehalteVoer_NaCorBij(int v, int s, std::string_view voer, std::string_view soort) const;
    float VoeropnameJaarBij(int v, int s, std::string_view voer, std::string_view soort) const;
    float VoeropnameOvGraasBij(int v, int s, std::string_view voer, std::string_view soort) const;
    float VemVoorraadGraasBij(int v, std::string_view voer, int groep) const;
    float OpnameMelkveeBij(int v, std::string_view voer) const;
    float Voeding_Opname_DsBij(int v, std::string_view voer) const;
    // VoeropnameMelkveeGroep with a code the tables do not hold: nothing is kept.
    float VoeropnameGroepZonder(std::string_view groep, std::string_view voer, std::string_view soort) const;
    // The getters by the places of their codes in the tables (all valid), so that the loops
    // within the intake figures look no code up: the same figures, kept at the same places.
    float GehalteVoerOp(int v, int s) const;
    float GehalteVoer_NaCorOp(int v, int s) const;
    float VoeropnameGroepOp(int g, int v, int s) const;
    float VoeropnameJaarOp(int v, int s) const;
    TZUZWaarde* VemVoorraadGraasPlek(int v, int groep) const;
    TZUZWaarde* OpnameMelkveePlek(int v) const;
    TZUZWaarde* AandeelNatuurPlek() const;
    TZUZWaarde* VerdelingPlek(TdvwSoort type, std::string_view dier) const;
    TZUZWaarde* VastleggingPlek(std::string_view groep, Tmineraal mineraal) const;
    TZUZWaarde* OpnameDsPlek(int v) const;
    TZUZWaarde* MineraalPlek(TZUZWaarde (TZUZTabel::*tabel)[2],
                                        Tmineraal mineraal) const;
    TZUZWaarde* RantsoenTotPlek(std::string_view soort) const;
    TZUZWaarde* GrasPlek(int groep, Tsysteem aSys) const;
    // VerdelingMestExcretieOvGraasDVW of slurry, solid manure and grazing at once (all 0 without
    // other grazers), for whoever asks all three.
    struct TOvGraasDVW {
        float Drijf = 0, Vast = 0, Weid = 0;
        bool Leeg = true;
    };
    TOvGraasDVW VerdelingOvGraasDVW(int g) const;
    // The place of a figure the tables hold once, or nullptr.
    TZUZWaarde* EnkelePlek(TZUZWaarde TZUZTabel::*veld) const;
    // A content of the dairy cattle's part of a group, or intake-weighted over the whole ration
    // for a code beginning with "T".
    float GehalteRantsoen(std::string_view voer, std::string_view soort) const;
    // The kept figure at a place, or the one worked out and kept there; a table kept for the
    // whole run passes its own generation.
    template <class F>
    float Onthoud(TZUZWaarde* plek, const F& bereken) const;
    template <class F>
    float Onthoud(TZUZWaarde* plek, const F& bereken, std::uint32_t TZUZGeheugen::*generatie) const;

    TZUZVelden v_;
    std::unique_ptr<TZUZGeheugen> geheugen_;  // never part of the fields record
};

}  // namespace tolvane
