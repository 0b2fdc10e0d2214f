#pragma once
// Plain records and fixed arrays shared by the screen input, the calculation input and the
// native input file. Every record is a value: copies are independent, `Rec{}` is the empty
// record (texts empty, numbers 0, flags false) and assigning it resets a record.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/fixed_array.h"

namespace tolvane {

// --- general arrays ------------------------------------------------------------------
using arr2 = Arr<float, 1, 2>;
using arr3 = Arr<float, 1, 3>;
using arr4 = Arr<float, 1, 4>;
using arr5 = Arr<float, 1, 5>;
using arr6 = Arr<float, 1, 6>;
using arr11 = Arr<float, 1, 11>;
using arr12 = Arr<float, 1, 12>;
using arr40 = Arr<float, 1, 40>;
using arr02 = Arr<float, 0, 2>;
using arr03 = Arr<float, 0, 3>;
using arr04 = Arr<float, 0, 4>;
using ars2 = Arr<std::string, 1, 2>;
using ars3 = Arr<std::string, 1, 3>;
using ars4 = Arr<std::string, 1, 4>;
using ars5 = Arr<std::string, 1, 5>;
using arb3 = Arr<bool, 1, 3>;
using arb5 = Arr<bool, 1, 5>;
using arb10 = Arr<bool, 1, 10>;
using ari02 = Arr<std::int32_t, 0, 2>;
using ars02 = Arr<std::string, 0, 2>;
using ars04 = Arr<std::string, 0, 4>;
using ars06 = Arr<std::string, 0, 6>;
using ars07 = Arr<std::string, 0, 7>;
using ari3_1_75 = Arr<Arr<Arr<std::int32_t, 1, 75>, 1, 1>, 1, 3>;
using ari3_5_75 = Arr<Arr<Arr<std::int32_t, 1, 75>, 1, 5>, 1, 3>;
using arb3_5_75 = Arr<Arr<Arr<bool, 1, 75>, 1, 5>, 1, 3>;

// Two-dimensional text arrays 1..M by 1..N.
template <int M, int N>
using arsMN = Arr<Arr<std::string, 1, N>, 1, M>;
using ars2_4 = arsMN<2, 4>;
using ars3_4 = arsMN<3, 4>;
using ars4_4 = arsMN<4, 4>;
using ars5_4 = arsMN<5, 4>;
using ars5_6 = arsMN<5, 6>;
using ars6_6 = arsMN<6, 6>;
using ars7_6 = arsMN<7, 6>;
using ars1_2 = arsMN<1, 2>;
using ars2_2 = arsMN<2, 2>;
using ars3_2 = arsMN<3, 2>;
using ars4_2 = arsMN<4, 2>;
using ars6_2 = arsMN<6, 2>;
using ars7_2 = arsMN<7, 2>;
using ars8_2 = arsMN<8, 2>;
using ars9_2 = arsMN<9, 2>;
using ars10_2 = arsMN<10, 2>;
using ars2_02 = Arr<Arr<std::string, 0, 2>, 1, 2>;
using ars4_02 = Arr<Arr<std::string, 0, 2>, 1, 4>;
using ars02_2 = Arr<Arr<std::string, 1, 2>, 0, 2>;
using ars05_2 = Arr<Arr<std::string, 1, 2>, 0, 5>;
using ars010_2 = Arr<Arr<std::string, 1, 2>, 0, 10>;
using ars2_2_04 = Arr<Arr<Arr<std::string, 0, 4>, 1, 2>, 1, 2>;
using ars6_2_04 = Arr<Arr<Arr<std::string, 0, 4>, 1, 2>, 1, 6>;
using ars7_2_04 = Arr<Arr<Arr<std::string, 0, 4>, 1, 2>, 1, 7>;

// --- herd, milk, housing and grazing -------------------------------------------------
struct RecMelk {
    float KgMelk = 0, PcVet = 0, PcEiwit = 0, GhFosfor = 0, GhUreum = 0;
    bool operator==(const RecMelk&) const = default;
};

struct RecStal {
    std::string StalCod, StalNaam;
    float nKoe = 0, nPink = 0, nKalf = 0;
    bool PrimApart = false;
    bool operator==(const RecStal&) const = default;
};
using ArrStallen = Arr<RecStal, 1, 8>;

struct RecSysteem {
    float Dgn = 0, Uur = 0, Vgn = 0;
    bool operator==(const RecSysteem&) const = default;
};

struct RecOvGraas {
    float nDieren = 0, nIntern = 0, nAankoop = 0, nVerkoop = 0, PcDrijf = 0;
    bool jnEigenVoer = false;
    bool operator==(const RecOvGraas&) const = default;
};
using TOvGraas = Arr<RecOvGraas, 1, 17>;

struct RecMestA {
    float Ton = 0, kgN = 0, kgP2O5 = 0;
    bool operator==(const RecMestA&) const = default;
};

struct RecIntensief {
    float nDieren = 0, PcDrijf = 0;
    std::string StalCod;
    bool operator==(const RecIntensief&) const = default;
};

struct TIntensief {
    Arr<RecIntensief, 1, 7> Categorie;
    RecMestA StalBalans, DmStal, VmStal;
    bool operator==(const TIntensief&) const = default;
};

// One milking parlour. A parlour counts as in use when PcAandeel is at least 1; the shares
// of the parlours in use add up to 100.
struct RecMelkstal {
    bool jnAanwezig = false;
    std::int32_t PcAandeel = 0;
    std::int32_t MelkSysteemNr = 0;  // 1..4, MelkSysteemCodes
    std::int32_t nAmsSystemen = 0;
    std::int32_t ReinSysteemNr = 0;  // ReinigingCodes
    bool RuimeLeiding = false;
    std::int32_t nMelkstellen = 0;
    std::int32_t nMelkmalenNr = 0;
    std::int32_t ReinAfvoerNr = 0;   // ReinigingswaterCodes
    std::int32_t EnergieBronNr = 0;  // EnergieBronCodes
    bool WarmeTerug = false, VoorKoeler = false;
    bool operator==(const RecMelkstal&) const = default;
    bool InGebruik() const { return PcAandeel >= 1; }
};
using ArrMelkstallen = Arr<RecMelkstal, 1, 2>;

// --- feed -------------------------------------------------------------------------------
// An empty batch has no feed: SoortNr -1 (feed numbers start at 1).
struct RecVoorraadPartij {
    // Built member by member: a screen input holds 600 batches, and the value-initialisation
    // of an aggregate zeroed each one whole before building it.
    RecVoorraadPartij() noexcept {}
    // Nearly every batch is empty but for its protein nitrogen, which the readers give every
    // batch: the other 25 texts are taken over one by one only when one of them holds
    // something. An empty text still costs a call to copy and a moved short one a memcpy,
    // which made a copy of a screen input a quarter of a million instructions.
    RecVoorraadPartij(const RecVoorraadPartij& b)
        : SoortNr(b.SoortNr), PcNatuur(b.PcNatuur), Aankoop(b.Aankoop), Buurt(b.Buurt) {
        if (b.LeegOpNNa())
            N = b.N;
        else
            *this = b;
    }
    RecVoorraadPartij(RecVoorraadPartij&& b) noexcept
        : SoortNr(b.SoortNr), PcNatuur(b.PcNatuur), Aankoop(b.Aankoop), Buurt(b.Buurt) {
        if (b.LeegOpNNa())
            N = std::move(b.N);
        else
            *this = std::move(b);
    }
    RecVoorraadPartij& operator=(const RecVoorraadPartij&) = default;
    RecVoorraadPartij& operator=(RecVoorraadPartij&&) noexcept = default;
    ~RecVoorraadPartij() = default;

    std::string Omschr, Voercod;
    std::int32_t SoortNr = -1, PcNatuur = 0;
    bool Aankoop = false, Buurt = false;
    std::string Hoev, Verk, DS, OS, VEMex, VEM, RE, N, P, RAS, NDF, ZET, VCRE, VCOS, SIL, BOV;
    ars3 CH4;
    std::string CO2ex, CO2b, CO2f, CO2l, CO2v;
    bool operator==(const RecVoorraadPartij&) const = default;

    // Whether every text but N is empty.
    bool LeegOpNNa() const noexcept {
        return (Omschr.size() | Voercod.size() | Hoev.size() | Verk.size() | DS.size() | OS.size() | VEMex.size() |
                VEM.size() | RE.size() | P.size() | RAS.size() | NDF.size() | ZET.size() | VCRE.size() | VCOS.size() |
                SIL.size() | BOV.size() | CH4.v[0].size() | CH4.v[1].size() | CH4.v[2].size() | CO2ex.size() |
                CO2b.size() | CO2f.size() | CO2l.size() | CO2v.size()) == 0;
    }
};
// The constructors above name the members that are not texts, and LeegOpNNa every text but N:
// a member added is added there too.
static_assert(sizeof(RecVoorraadPartij) == 26 * sizeof(std::string) + 2 * sizeof(std::int32_t) + 8,
              "RecVoorraadPartij changed: take the new member over in its constructors and LeegOpNNa");

struct RecVoorraadTotaal {
    float Hoev = 0, KgDs = 0, KgPr = 0, DS = 0, VEM = 0, RE = 0, N = 0, P = 0, RAS = 0, VRE = 0, OS = 0, VOS = 0;
    arr3 CH4;
    arr04 CO2;
    float NDF = 0, ZET = 0;
    bool operator==(const RecVoorraadTotaal&) const = default;
};

struct RecAankoopTotaal {
    float Hoev = 0, KgDs = 0, KgPr = 0, DS = 0, VEM = 0, RE = 0, N = 0, P = 0;
    arr04 CO2;
    float Hoev_Vk = 0;
    arr04 CO2_Vk;
    float BuurtRE = 0;
    bool operator==(const RecAankoopTotaal&) const = default;
};

// One feed batch as the report lists it: the batches of the three phases (start, laid in,
// end) that describe the same feed are merged into one. SoortNr is -1 in an empty batch.
struct RecVoorraadPartijRap {
    // Built member by member, as RecVoorraadPartij.
    RecVoorraadPartijRap() noexcept {}

    std::int32_t PartijNr = 0;
    std::string Omschr;
    std::int32_t SoortNr = -1;
    std::string Voercod;
    bool Aankoop = false;
    std::int32_t PcNatuur = 0;
    float Hoev_BeginVrd = 0, Hoev_BeginVk = 0, Hoev_AanlegVrd = 0, Hoev_AanlegVk = 0, Hoev_EindVrd = 0;
    std::string DS, OS, VEM, RE, N, P, RAS, NDF, ZET, VCRE, VCOS, SIL, BOV;
    ars3 CH4;
    std::string CO2e, CO2i;
    bool operator==(const RecVoorraadPartijRap&) const = default;
};

const RecVoorraadPartijRap& LegeRapPartij();
// Two written front parts of report lists as whole lists: what one holds past the other is empty.
bool ZelfdeRapPartijen(std::span<const RecVoorraadPartijRap> a, std::span<const RecVoorraadPartijRap> b);

// A report batch list with room for N batches, numbered 1..N. Only the front part that was
// written is held, every batch past it is empty: a calculation input holds six of these, and
// building and freeing 780 empty batches for every farm-year cost more than the feed work.
template <int N>
class TRapPartijLijst {
public:
    static constexpr int Laag = 1, Hoog = N;
    static constexpr std::size_t Ruimte() { return N; }

    const RecVoorraadPartijRap& operator[](long long i) const {
        if (i < 1 || i > N) GooiIndexFout(i, 1, N);
        return static_cast<std::size_t>(i) <= FPartijen.size() ? FPartijen[static_cast<std::size_t>(i - 1)]
                                                               : LegeRapPartij();
    }
    // To write batch i: the written part grows up to it.
    RecVoorraadPartijRap& operator[](long long i) {
        if (i < 1 || i > N) GooiIndexFout(i, 1, N);
        if (static_cast<std::size_t>(i) > FPartijen.size()) FPartijen.resize(static_cast<std::size_t>(i));
        return FPartijen[static_cast<std::size_t>(i - 1)];
    }
    // The written front part; a span taken before a write may no longer be valid after it.
    std::span<const RecVoorraadPartijRap> Gebruikt() const { return FPartijen; }
    // Every batch empty; the room stays reserved.
    void Wis() { FPartijen.clear(); }

    bool operator==(const TRapPartijLijst& o) const { return ZelfdeRapPartijen(FPartijen, o.FPartijen); }

private:
    std::vector<RecVoorraadPartijRap> FPartijen;
};
// The report lists hold every batch a plan can have in its three phases together (40, 25
// and 60 per phase for grass silage, maize and other roughage, 60 and 15 for concentrates
// and milk powder); roughage and by-products both come from the other-roughage batches.
using ArrRapPartijGk = TRapPartijLijst<3 * 40>;
using ArrRapPartijSm = TRapPartijLijst<3 * 25>;
using ArrRapPartijNt = TRapPartijLijst<3 * 60>;
using ArrRapPartijKv = TRapPartijLijst<3 * 60>;
using ArrRapPartijMp = TRapPartijLijst<3 * 15>;

struct RecVerkoop {
    float Hoev = 0, KgDs = 0, KgPr = 0, N = 0, P = 0, VEM = 0, VEMex = 0;
    bool operator==(const RecVerkoop&) const = default;
};
using ArrVerkoop4 = Arr<RecVerkoop, 1, 4>;

// --- manure -----------------------------------------------------------------------------
struct RecMestVrd {
    float ton = 0, ghN = 0, ghP2O5 = 0;
    bool operator==(const RecMestVrd&) const = default;
};

struct RecMestGehalte {
    float ghOS = 0, ghN = 0, ghP2O5 = 0, pcTAN = 0;
    bool operator==(const RecMestGehalte&) const = default;
};

struct RecSubstr {
    float Ton = 0, kgN = 0, kgP = 0;
    bool operator==(const RecSubstr&) const = default;
};

struct RecSubstraat {
    RecSubstr Aanvoer, Afvoer, Vrd_Begin, Vrd_Eind;
    bool operator==(const RecSubstraat&) const = default;
};

struct RecMestVergisting {
    float Hoev_Ton = 0;
    RecSubstraat Substraat;
    bool operator==(const RecMestVergisting&) const = default;
};

struct RecScheiden {
    bool jnScheiden = false, MethodeDik = false, MethodeVol = false;
    float HoevInPerc = 0, Rendement = 0, DikGh0 = 0, HoevInTon = 0;
    bool DmInOpg = false;
    float DmInGh1 = 0, DmInGh2 = 0, DikTon = 0, DikGh1 = 0, DikGh2 = 0;
    bool operator==(const RecScheiden&) const = default;
};

struct RecStrippen {
    float Renure_kgN = 0;
    std::int32_t GebrZuurNr = 0;
    bool operator==(const RecStrippen&) const = default;
};

// Composition of one ton of manure, in kg.
struct RecMestSamenstelling {
    float kgDS = 0, kgOS = 0, kgWater = 0, kgN = 0, kgTAN = 0, kgNorg = 0, kgP2O5 = 0;
    bool operator==(const RecMestSamenstelling&) const = default;
};

// One organic manure kind of the norms.
struct RecOrgMest {
    std::string Om_Cod, Naam;
    float ghN = 0, ghP2O5 = 0, pcTAN = 0, SG = 0, OSN = 0, HC = 0;
    bool operator==(const RecOrgMest&) const = default;
};

// --- fertiliser and bedding ---------------------------------------------------------------
struct RecKunstmestPartij {
    std::string Omschr, KmCode;
    bool VormVlb = false;
    std::string Aanvoer, Afvoer, VrdBegin, VrdEind, Namm, Nnit, Nure, Fosf, Kali, CaCO3, MgCO3;
    bool operator==(const RecKunstmestPartij&) const = default;
};

struct RecKmTotaal {
    float kgProd = 0, kgNamm = 0, kgNnit = 0, kgNure = 0, kgStik = 0, kgFosf = 0, kgKali = 0, kgLime = 0, kgDolo = 0;
    bool operator==(const RecKmTotaal&) const = default;
};

struct RecStrooiselPartij {
    std::string Omschr;
    std::int32_t SoortNr = 0;
    std::string Aanvoer, Afvoer, VrdBegin, VrdEind, N, P;
    bool operator==(const RecStrooiselPartij&) const = default;
};

struct RecStrTotaal {
    float kg = 0, kgN = 0, kgP = 0;
    bool operator==(const RecStrTotaal&) const = default;
};

struct RecStrooiBest {
    float Melkvee = 0, OvGraas = 0, Intensief = 0;
    bool operator==(const RecStrooiBest&) const = default;
};

struct RecStrSoort {
    RecStrTotaal Verbruik;
    RecStrooiBest Bestemming;
    bool operator==(const RecStrSoort&) const = default;
};

// --- crops, soil and peat -----------------------------------------------------------------
struct RecGanzen {
    float Opp = 0, Schade = 0;
    bool operator==(const RecGanzen&) const = default;
};

// One arable crop: 32 singles. The unnamed singles are carried and stored as they are.
struct RecAkkerbouwGewas {
    float Opp_AkkH = 0, Opp_AkkV = 0, Opp_Akker = 0, Opp_Mais = 0, Opp_Gras = 0, Opp_Totaal = 0;
    arr5 HpHoev;  // 4 = removed, 5 = other
    arr5 BpHoev;  // 4 = removed, 5 = used as litter
    float HpGehAfN = 0, HpGehAfP = 0, Reserve1 = 0, Reserve2 = 0;
    float BpGehAfN = 0, BpGehAfP = 0, Reserve3 = 0, Reserve4 = 0;
    float HpVoerN = 0, HpVoerP = 0, HpVoerVEM = 0, Reserve5 = 0;
    float BpVoerN = 0, BpVoerP = 0, BpVoerVEM = 0, Reserve6 = 0;
    bool operator==(const RecAkkerbouwGewas&) const = default;
};

struct TAkkerbouw {
    Arr<RecAkkerbouwGewas, 1, 15> Gewassen;
    float OppBraak = 0;
    bool operator==(const TAkkerbouw&) const = default;
};
// Arable crop 1..15 by manure kind 1..11.
using ArrOmToedAkker = Arr<Arr<float, 1, 11>, 1, 15>;

struct RecTeeltWijze {
    float OppContinu = 0, OppWissel = 0, OppWissel1 = 0, PcGrasfase = 0, PcBouwfase = 0;
    bool operator==(const RecTeeltWijze&) const = default;
};

struct RecBodemOrgan {
    float cfMoerig = 0, pcKust = 0, pcHoog = 0, pcRegio = 0, pcPerceel = 0;
    bool operator==(const RecBodemOrgan&) const = default;
};

struct RecBodemMiner {
    float Regio_OS = 0, Regio_SOC = 0, Regio_Lutum = 0, Regio_CN = 0;
    float Monst_OS = 0, Monst_SOC = 0, Monst_Lutum = 0, Monst_CN = 0;
    float pcRegio_OS = 0, pcRegio_LUT = 0, pcRegio_CN = 0, pcMonst_OS = 0, pcMonst_LUT = 0, pcMonst_CN = 0;
    float pcHandm = 0;
    bool operator==(const RecBodemMiner&) const = default;
};

struct RecHydroKust {
    std::string grond_dom, grond_dek, profiel_dom, profiel_dek, arche_dom, arche_dek, slootafs, maaiveld, zompeil,
        winpeil, maatreg, drainondw, draindruk, co2;
    bool operator==(const RecHydroKust&) const = default;
};

struct RecHydroHoog {
    std::string grond_dom, grond_dek, ontwat_dom, ontwat_dek, co2;
    bool operator==(const RecHydroHoog&) const = default;
};

struct RecHydroOrgan {
    RecHydroKust Kust;
    RecHydroHoog Hoog;
    bool operator==(const RecHydroOrgan&) const = default;
};

// --- follow crops ---------------------------------------------------------------------------
struct RecVolgAreaal {
    float VangNiet = 0, VangWel = 0, TeeltGras = 0, TeeltMais = 0, TeeltAkker = 0;
    bool operator==(const RecVolgAreaal&) const = default;
};

struct RecVolgOogst {
    float Hoev = 0, N = 0, P = 0, VEM = 0, VEMex = 0;
    bool operator==(const RecVolgOogst&) const = default;
};

struct RecVolgGrasland {
    RecVolgAreaal Opp;
    RecVolgOogst OogstMais, OogstAkker;
    bool operator==(const RecVolgGrasland&) const = default;
};

struct RecVolgMaisland {
    RecVolgAreaal Opp;
    RecVolgOogst OogstGras, OogstAkker;
    bool operator==(const RecVolgMaisland&) const = default;
};

struct RecVolgAkkerland {
    RecVolgAreaal Opp;
    RecVolgOogst OogstGras, OogstMais;
    bool operator==(const RecVolgAkkerland&) const = default;
};

struct TVolgGewas {
    RecVolgGrasland Grasland;
    RecVolgMaisland Maisland;
    RecVolgAkkerland Akkerland;
    bool OogstGrasOpgeven = false, OogstMaisOpgeven = false, OogstAkkerOpgeven = false;
    bool operator==(const TVolgGewas&) const = default;
};

// --- energy ---------------------------------------------------------------------------------
struct RecEneRegis {
    float Totaal = 0, Overig = 0, Bedrijf = 0;
    bool operator==(const RecEneRegis&) const = default;
};

struct RecEneVerbruikRegis {
    RecEneRegis Elek, Gas, Prop, Olie, Dies, LwLtr, LwEur;
    bool Lw_in_Ltr = false;
    bool operator==(const RecEneVerbruikRegis&) const = default;
};

// --- parameter records of the sensitivity settings -----------------------------------------
struct RecParam_Gras {
    bool jnOpg = false, VEMgat = false;
    float OpnMk = 0, GehVEM = 0, GehRE = 0, GehP = 0, GehCH4 = 0;
    bool operator==(const RecParam_Gras&) const = default;
};
struct RecParam_OpnVg {
    bool jnOpg = false;
    float PcHuis = 0;
    bool operator==(const RecParam_OpnVg&) const = default;
};
struct RecParam_VemBeh {
    bool jnOpg = false;
    float Factor = 0;
    bool VEMgat = false;
    bool operator==(const RecParam_VemBeh&) const = default;
};
struct RecParam_Gewicht {
    bool jnOpg = false;
    float Factor = 0;
    bool operator==(const RecParam_Gewicht&) const = default;
};
struct RecParam_Veen {
    bool jnOpg = false;
    float Nveenmin = 0;
    bool operator==(const RecParam_Veen&) const = default;
};
struct RecParam_Pens {
    bool jnSelectie = false;
    float Correctie = 0;
    bool operator==(const RecParam_Pens&) const = default;
};
struct RecParam_MethOxi {
    bool jnOxidatie = false;
    float PcOxidatie = 0;
    bool operator==(const RecParam_MethOxi&) const = default;
};

// --- factor sets (1.0 leaves a quantity unchanged) -----------------------------------------
struct RecFactorenInvoer {
    float Aanl_Gk_Hoev = 1, Aanl_Gk_Vem = 1, Aanl_Gk_N = 1, Aanl_Gk_P = 1;
    float Aanl_Sm_Hoev = 1, Aanl_Sm_Vem = 1, Aanl_Sm_N = 1, Aanl_Sm_P = 1;
    float Begin_Gk_Hoev = 1, Eind_Gk_Hoev = 1, Begin_Sm_Hoev = 1, Eind_Sm_Hoev = 1;
    float Aanl_OvDrg_Hoev = 1, Aanl_OvDrg_Vem = 1, Aanl_OvDrg_N = 1, Aanl_OvDrg_P = 1;
    float Aanl_OvNat_Hoev = 1, Aanl_OvNat_Vem = 1, Aanl_OvNat_N = 1, Aanl_OvNat_P = 1;
    float Aank_Sm_Hoev = 1, Uren_Beweid = 1;
    bool operator==(const RecFactorenInvoer&) const = default;
};

struct RecFactorenReken {
    float Grasopname = 1, Gras_Vem = 1, Gras_N = 1, Gras_P = 1, GewichtKoe = 1, VemDekking = 1, VerliesVerv = 1,
          VerliesCons = 1;
    bool operator==(const RecFactorenReken&) const = default;
};

// --- navigator key figures; stored as raw blocks of 44 and 72 bytes ------------------------
struct RecNavigator_Hfd {
    std::int32_t Dagnummer = 0;
    float Mestafzet_Kg1 = 0, Mestafzet_Kg2 = 0, Ammoniak_Ha = 0, Ammoniak_GVE = 0, CO2_Bedr_Tot = 0, CO2_Bedr_CH4 = 0,
          CO2_Melk_Tot = 0, CO2_Melk_CH4 = 0, Fosfaat_Recht = 0, Fosfaat_Prod = 0;
    bool operator==(const RecNavigator_Hfd&) const = default;
};
static_assert(sizeof(RecNavigator_Hfd) == 44);

struct RecNavigator_Sub {
    std::int32_t Dagnummer = 0;
    float Rantsoen_RE = 0, Rantsoen_P = 0, VoerBenut_N = 0, VoerBenut_P = 0, ZUZ_Voordeel1 = 0, ZUZ_Voordeel2 = 0,
          JvPer10Mk = 0, UrenWeiden = 0, AandeelMais = 0, VoerMelkEff = 0, AfvoerKoeien = 0, MelkProdKoe = 0,
          Melkvee_nKoe = 0, Melkvee_nPink = 0, Melkvee_nKalf = 0, TAN_Productie = 0, CH4_Pensferm = 0;
    bool operator==(const RecNavigator_Sub&) const = default;
};
static_assert(sizeof(RecNavigator_Sub) == 72);

using ArrNavigator_Hfd = Arr<RecNavigator_Hfd, 1, 24>;
using ArrNavigator_Sub = Arr<RecNavigator_Sub, 1, 24>;

}  // namespace tolvane
