#pragma once
// The records in which the norm store keeps the reference values of the norms database. The
// database readers fill them field by field; everyone else reads them. Plain values: `Rec{}` is
// the empty record (texts empty, numbers 0, flags false).

#include <cstdint>
#include <string>
#include <vector>

#include "model/fixed_array.h"
#include "model/records.h"
#include "norms/norms_db.h"

namespace tolvane {

using arb12 = Arr<bool, 1, 12>;

// Reference groups 1..36: code and description per group, and all column values per group.
using ars_groep = Arr<std::string, 1, 36>;
using arl_groep = Arr<std::vector<std::string>, 1, 36>;

// The column values of the reference groups as the database holds them: a number becomes text
// only when asked for, with the decimal separator of the moment of reading, so every value gives
// the text it would have had if made then. The groups' cells lie one after another.
struct TRefWaarden {
    std::vector<TNormenCel> Cellen;
    Arr<std::uint32_t, 1, 36> Begin, Aantal;  // a group's cells; none for a group without a row
    std::string Teksten;                       // the bytes of the text cells
    char Decimaalteken = '.';

    void Wis() {
        Cellen.clear();
        Begin.Vul(0);
        Aantal.Vul(0);
        Teksten.clear();
    }
    // The text of a group's i-th value; "" beyond its values.
    std::string Tekst(int groep, std::size_t i) const {
        return i < Aantal[groep] ? CelTekst(Cellen[Begin[groep] + i], Teksten, Decimaalteken) : std::string();
    }
};

// --- excretion ------------------------------------------------------------------------------
// Dairy tables by milk class 1..22 (and milk urea 13..41); young stock 2 = heifer ("PI"),
// 3 = calf ("KA").
using ArrMelkUreum = Arr<Arr<float, 13, 41>, 1, 22>;
using arr22 = Arr<float, 1, 22>;
using arrJv = Arr<float, 2, 3>;

struct RecNormenExcretie {
    ArrMelkUreum Drijf_N, Vast_N;
    arr22 Drijf_7mnd, Vast_7mnd, Mest_P2O5;
    Arr<std::int32_t, 1, 22> MelkKlasse;
    arrJv JvDrijf_N, JvVast_N, JvMest_P2O5, JvDrijf_7mnd, JvVast_7mnd;
    bool operator==(const RecNormenExcretie&) const = default;
};

// --- manure and fertiliser ------------------------------------------------------------------
struct RecKunstMest {
    std::string Km_Code, Naam;
    std::int32_t Vorm = 0;
    float CO2_Prod = 0, CO2_Toed = 0;
    bool BioBased = false;
    std::string Bron;
    bool Relevant = false;  // slot filled
    bool operator==(const RecKunstMest&) const = default;
};

// Om: one per manure kind om_wmgraas .. om_overig; Km: fertiliser slots by database number.
struct ArrNormenMest {
    Arr<RecOrgMest, 0, 11> Om;
    Arr<RecKunstMest, 0, 50> Km;
    bool operator==(const ArrNormenMest&) const = default;
};

// --- dairy housing --------------------------------------------------------------------------
struct RecStalMelkvee {
    std::string Stal_Code, Stal_OwCode, Stal_Omschr, Stal_OmschrLang;
    bool Stal_Luchtwasser = false, Stal_PrimScheid = false, Stal_Mestschuif = false;
    float Emissie_NH3 = 0;
    bool operator==(const RecStalMelkvee&) const = default;
};
using ArrNormenStallen = Arr<RecStalMelkvee, 0, 41>;

// --- grass, maize and leaching --------------------------------------------------------------
struct RecNGebrNorm {
    float KleiMet = 0, KleiZon = 0, ZandNWC = 0, ZandZui = 0, Veen = 0;
    bool operator==(const RecNGebrNorm&) const = default;
};

struct RecGewasrest {
    float OS = 0, HC = 0;
    bool operator==(const RecGewasrest&) const = default;
};

struct RecNormenGrasMais {
    RecNGebrNorm NGebrNorm_Weid, NGebrNorm_Maai, NGebrNorm_Mais;
    std::string MechCod_GrasWeid, MechCod_GrasZstv, MechCod_GrasKuil, MechCod_GrasHooi, MechCod_GrasDrog,
        MechCod_Snijmais;
    RecGewasrest Gwrst_GrasBlij1, Gwrst_GrasBlijOv, Gwrst_GrasTijd, Gwrst_GrasVolg, Gwrst_Snijmais;
    arb12 Bedek_GrasBlij1, Bedek_GrasBlijOv, Bedek_GrasTijd, Bedek_Snijmais0, Bedek_Snijmais1, Bedek_Volgteelt;
    bool operator==(const RecNormenGrasMais&) const = default;
};

// By soil category 1..6.
struct RecUitspoelGrond {
    arr6 UitspoelFractie, NeerslOverschot;
    bool operator==(const RecUitspoelGrond&) const = default;
};

struct RecNormenUitspoel {
    RecUitspoelGrond Grasland, Bouwland;
    bool operator==(const RecNormenUitspoel&) const = default;
};

// --- ammonia --------------------------------------------------------------------------------
struct RecNormen_NH3 {
    float pcNH3_drijf_mk = 0, pcNH3_vast_mk = 0, pcNH3_drijf_jv = 0, pcNH3_vast_jv = 0;
    Arr<float, 0, 20> pcNH3_stal_weid;  // by grazing class
    float pcNH3_beweiding = 0;
    float pcNH3_namm = 0, pcNH3_nnit = 0, pcNH3_ncombi = 0;
    float pcNH3_nure_kornul = 0, pcNH3_nure_vlbnul = 0, pcNH3_nure_korzon = 0, pcNH3_nure_kormet = 0,
          pcNH3_nure_vlbzon = 0, pcNH3_nure_vlbmet = 0, pcNH3_nure_vlbinj = 0;
    float pcNH3_spuiw_gras = 0, pcNH3_spuiw_bouw = 0, pcNH3_comp_gras = 0, pcNH3_comp_bouw = 0,
          pcNH3_vast_gras = 0, pcNH3_vast_bouw = 0;
    arr6 pcNH3_drijf_gras;  // by grassland application technique
    arr5 pcNH3_drijf_bouw;  // by arable application technique
    arr6 pcNH3_mincon_gras;
    arr5 pcNH3_mincon_bouw;
    bool operator==(const RecNormen_NH3&) const = default;
};

// --- field operations and screening ---------------------------------------------------------
struct RecEneAmo {
    float DirDies = 0, DirElek = 0, IndElek = 0, IndNGas = 0, IndKero = 0, IndCoal = 0;
    bool operator==(const RecEneAmo&) const = default;
};

struct RecMechEne {
    std::string MechCod, SpecCod;
    RecEneAmo EneAmo;
    bool operator==(const RecMechEne&) const = default;
};
using ArrMechEne = Arr<RecMechEne, 1, 100>;

struct RecScreening {
    std::string Crit, VarName, Unity, LLim, HLim;
    std::int32_t NDec = 0;
    std::string Remarks;
    bool operator==(const RecScreening&) const = default;
};
using ArrScreening = Arr<RecScreening, 1, 150>;

// --- regional values by postcode ------------------------------------------------------------
struct RecNormenPC4_Div {
    std::int32_t Postcode4 = 0;  // the postcode the record was loaded for
    std::string Provcode;
    float Depositie_N = 0;
    bool operator==(const RecNormenPC4_Div&) const = default;
};

struct RecNormenPC4_Bod {
    std::int32_t Postcode4 = 0;
    float BodemSOC_G = 0, BodemSOC_B = 0;
    bool operator==(const RecNormenPC4_Bod&) const = default;
};

// Soil profile of coastal peat.
struct RecNormen_Kust {
    float aandeel = 0;
    std::string grond_dom;
    float grond_dek = 0;
    std::string profi_dom;
    float profi_dek = 0;
    std::string arche_dom;
    float arche_dek = 0, slootafst = 0, maaiveld = 0, zompeil = 0, winpeil = 0, maatregel = 0, drainondw = 0,
          draindruk = 0, co2 = 0;
    bool operator==(const RecNormen_Kust&) const = default;
};

// Soil profile of raised peat.
struct RecNormen_Hoog {
    float aandeel = 0;
    std::string grond_dom;
    float grond_dek = 0;
    std::string ontw_dom;
    float ontw_dek = 0, co2 = 0;
    bool operator==(const RecNormen_Hoog&) const = default;
};

struct RecNormenPC6_Bod {
    std::string Postcode6;
    float BodemLutum = 0, CorfacMoer = 0;
    RecNormen_Kust OrganKust;
    RecNormen_Hoog OrganHoog;
    bool operator==(const RecNormenPC6_Bod&) const = default;
};

// Twelve monthly values, January first.
struct RecWeerdata {
    arr12 Neerslagsom, Temperatuur, Verdampsom;
    bool operator==(const RecWeerdata&) const = default;
};
constexpr int EersteWeerjaar = 2016;
constexpr int LaatsteWeerjaar = 2025;
using ArrWeerdata = Arr<RecWeerdata, EersteWeerjaar, LaatsteWeerjaar>;

struct RecNormenPC4_Met {
    std::int32_t Postcode4 = 0, WeerzoneID = 0;
    ArrWeerdata Weerdata;
    bool operator==(const RecNormenPC4_Met&) const = default;
};

// --- other grazers --------------------------------------------------------------------------
struct RecNormenOvgVoed {
    float Kvem_Mp = 0, Kvem_Kv = 0, Kvem_Nt = 0, Kvem_Sm = 0, Kvem_Gk = 0, Kvem_Vg = 0;
    float Excr1_Bruto = 0, Excr2_Bruto = 0, EmPens_CH4 = 0;
    bool operator==(const RecNormenOvgVoed&) const = default;
};

struct RecNormenOvgForf {
    float Excr1_Netto = 0, Excr2_Netto = 0;
    bool operator==(const RecNormenOvgForf&) const = default;
};

struct RecNormenOvgEmis {
    float NH3_stal = 0, N2O_stal = 0, NOX_stal = 0, N2min_stal = 0, N2org_stal = 0, NH3_mopex = 0;
    bool operator==(const RecNormenOvgEmis&) const = default;
};

struct RecNormenOvgMest {
    float PcTAN_MestS = 0, PcTAN_MestW = 0, EmStal_pcNH3 = 0, EmStal_pcN2O = 0, EmStal_pcNOv = 0, Mest_Sg = 0,
          Mest_Fosf = 0;
    bool operator==(const RecNormenOvgMest&) const = default;
};

struct RecNormenOvGraas {
    std::string CatCod, CatOmschr;
    bool DierAan_MV = false;
    float DierAan_N = 0, DierAan_P = 0, DierAfv_N = 0, DierAfv_P = 0, Elek_kWh = 0, Gas_M3 = 0, Water_M3 = 0,
          DierAan_Kg = 0, DierAfv_Kg = 0;
    arr04 DierAan_CO2;
    float DierAan_Mnd = 0, Aanwezig_Dgn = 0;
    RecNormenOvgVoed Gb, Bio;           // conventional and organic farming
    RecNormenOvgMest Dm, Vm;            // slurry and solid manure
    RecNormenOvgForf GbDm_Forf, GbVm_Forf, BioDm_Forf, BioVm_Forf;
    RecNormenOvgEmis GbDm_Emis, GbVm_Emis, BioDm_Emis, BioVm_Emis;
    bool operator==(const RecNormenOvGraas&) const = default;
};
using ArrNormenOvGraas = Arr<RecNormenOvGraas, 1, 17>;

// --- intensive livestock --------------------------------------------------------------------
struct RecStalIntensief {
    std::int32_t Stal_Nr = 0;
    std::string Stal_Code, Stal_OwCode, Stal_Omschr;
    bool Stal_Luchtwasser = false;
    float Stal_Emissie_NH3 = 0, Dm_Hoev_Kg = 0, Dm_Geh_N = 0, Dm_Geh_P2O5 = 0, Vm_Hoev_Kg = 0, Vm_Geh_N = 0,
          Vm_Geh_P2O5 = 0;
    bool operator==(const RecStalIntensief&) const = default;
};

struct RecNormenIntensief {
    std::string CatCod, CatOmschr;
    Arr<RecStalIntensief, 1, 45> Stallen;
    std::int32_t nStallen = 0;    // stalls filled
    std::int32_t Stal_Stand = 0;  // number of the standard stall, 0 = none
    float Stal_Bezet = 0, Mest_PcTAN = 0, Excr_BrutoN = 0, Excr_PcNOv_Dm = 0, Excr_PcNOv_Vm = 0, Excr_PcN2O_Dm = 0,
          Excr_PcN2O_Vm = 0, EmMest_CH4 = 0, EmDier_CH4 = 0, Gve_Dier = 0, MestDm_Ds = 0;
    bool operator==(const RecNormenIntensief&) const = default;
};
using ArrNormenIntensief = Arr<RecNormenIntensief, 1, 7>;

// --- arable crops ---------------------------------------------------------------------------
struct RecNormenAkkerbouw {
    std::string CatCod, Gewas_Omschr;
    std::int32_t Gewas_GrpVang = 0;
    bool Gewas_MetBP = false;  // crop has a by-product
    float Oogst_HP_N = 0, Oogst_HP_P2O5 = 0, Oogst_HP_VEM = 0, Oogst_HP_Ds = 0;
    float Oogst_BP_N = 0, Oogst_BP_P2O5 = 0, Oogst_BP_VEM = 0, Oogst_BP_Ds = 0;
    float Onderw_BP = 0, OogstVerlies = 0, GewRst_Min_N = 0, GewRst_Max_N = 0, GewRst_Deel_N = 0, FracN_Bgr = 0,
          EfNH3_Bgr = 0, OS_HP = 0, OS_BP = 0, HC_HP = 0, HC_BP = 0;
    std::string MechCod;
    float Gbm_Ai = 0, Opslag_Dies = 0, Opslag_Elek = 0, Alloc_BP = 0;
    RecNGebrNorm NGebrNorm;
    arb12 Bodembedekking0, Bodembedekking1;  // soil covered per month without / with a catch crop
    bool operator==(const RecNormenAkkerbouw&) const = default;
};
using ArrNormenAkkerbouw = Arr<RecNormenAkkerbouw, 1, 15>;

}  // namespace tolvane
