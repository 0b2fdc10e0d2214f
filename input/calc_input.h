#pragma once
// The calculation input of one farm-year: the flat, converted numbers that every calculation
// module, the dumps, signals, output documents and report read, and the derived quantities
// (totals, weighted means, shares, day counts, flags) that they all compute the same way.
// Derived quantities keep no cache: each is recomputed from the fields on every call, and every
// division goes through VeiligDelen, so an empty farm gives zeros. Owners keep it on the heap,
// where a freed object's memory serves the next one. It owns its fertiliser part and refers to a
// norm store it does not own.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/enums.h"
#include "input/fertiliser.h"
#include "model/fixed_array.h"
#include "model/records.h"

namespace tolvane {

class TNormen;

class TRekenInvoer {
public:
    TRekenInvoer() noexcept;
    TRekenInvoer(const TRekenInvoer&);
    TRekenInvoer& operator=(const TRekenInvoer&);
    ~TRekenInvoer();
    bool operator==(const TRekenInvoer&) const;
    // A freed object's memory is kept for the next one (model/kept_blocks.h).
    static void* operator new(std::size_t n);
    static void operator delete(void* p, std::size_t n) noexcept;

    // --- run settings
    const TNormen* ObjNorm = nullptr;  // not owned; set by the conversion
    TProgramma Programma = prog_ontw;
    TRelease Release = rel_ontw;
    bool jnRekenKringloop = false, jnRekenMarvic = false, jnRekenIntern = false;
    bool isMestCheck = false, isHistorie = false, IsJaarPrognose = false;
    // Which run of a driver last left the manure stocks and rates here (0: none since the input
    // was made or emptied). A driver starts a run again from what it was given only on the input
    // it ran, never on a new farm in the freed memory of the last. A copy carries it; it is not
    // part of the input's value.
    struct TMestRunMerk {
        std::uint64_t Nummer = 0;
        bool operator==(const TMestRunMerk&) const { return true; }
    } MestRunMerk;
    std::int32_t EvaluatieNum = 0;
    std::string LandCode, NormenCode, TypeZUZ;  // TypeZUZ "MK" dairy, "JV" young stock
    std::int32_t Jaartal = 0;
    std::int32_t Dagnummer = 0;  // day reached in the year; 365 for a whole year
    std::string Postcode;
    bool BioBedrijf = false;
    bool Perc_Fosfaat = false, Perc_Koolstof = false, Perc_Vruchtw = false;
    std::string VeerasCode;  // first letter G, M or K

    // --- herd (ages in months)
    float nKoe = 0, nPink = 0, nKalf = 0;
    float nKoeAan = 0, nPinkAan = 0, nKalfAan = 0, nNukaAan = 0;
    float nKoeAfvLev = 0, nPinkAfvLev = 0, nKalfAfvLev = 0, nNukaAfvLev = 0;
    float nKoeAfvDood = 0, nPinkAfvDood = 0, nKalfAfvDood = 0, nNukaAfvDood = 0;
    float LftKoeAan = 0, LftKoeAfv = 0, LftPinkAan = 0, LftPinkAfv = 0, LftKalfAan = 0, LftKalfAfv = 0;
    float LftJvAan = 0, LftJvAfv = 0;

    // --- milk: to the factory, processed on the farm, fed, other use
    RecMelk Melk_LevFabriek, Melk_ZelfZuivel, Melk_Voeren, Melk_Overig;

    // --- housing; percent of the manure that is slurry
    ArrStallen Stallen;
    float PcDrijfMk = 0, PcDrijfPi = 0, PcDrijfKa = 0;

    // --- areas (ha) per land use and soil class H, R, N, L, A
    float OppNatuurH = 0, OppNatuurR = 0, OppNatuurN = 0, OppNatuurL = 0, OppNatuurA = 0;
    float OppGrasprH = 0, OppGrasprR = 0, OppGrasprN = 0, OppGrasprL = 0, OppGrasprA = 0;
    float OppMaisH = 0, OppMaisR = 0, OppMaisN = 0, OppMaisL = 0, OppMaisA = 0;
    float OppAkkerH = 0, OppAkkerR = 0, OppAkkerN = 0, OppAkkerL = 0, OppAkkerA = 0;

    // --- other animals and crops; organic manure on arable crops by kind 1..11
    // (om_dmgraas .. om_overig)
    TOvGraas OvGraas;
    TIntensief Intensief;
    TAkkerbouw Akkerbouw;
    ArrOmToedAkker OmToedAkker;
    arr11 OmToedAkkerVang, OmToedAkkerVolg;
    TVolgGewas Volggewas;

    // --- grazing systems
    RecSysteem WeidMk_B, WeidMk_O, ZstvMk_B, ZstvMk_O, CombiMk_O, CombiMk_B;
    RecSysteem WeidDk_O;
    RecSysteem WeidPi_B, WeidPi_O;
    RecSysteem WeidKa_B, WeidKa_O;
    float WeidOvg_Vgn = 0;

    // --- goose damage, application room, rights
    RecGanzen Ganzen_Natuur, Ganzen_Graspr;
    float GebrRuimte_Dm1 = 0, GebrRuimte_Tot1 = 0, GebrRuimte_Tot2 = 0;
    float FosfaatRechten = 0;

    // --- feed stocks: begin, harvest or supply during the year, end
    RecVoorraadTotaal VoorraadBeginGk, VoorraadBeginSm, VoorraadBeginNt, VoorraadBeginNtRv, VoorraadBeginNtBp,
        VoorraadBeginKv, VoorraadBeginMp;
    RecVoorraadTotaal VoorraadAanlegGkn, VoorraadAanlegGkp, VoorraadAanlegGk, VoorraadAanlegSm, VoorraadAanlegNt,
        VoorraadAanlegNtRv, VoorraadAanlegNtBp, VoorraadAanlegKv, VoorraadAanlegMp;
    RecVoorraadTotaal VoorraadEindGk, VoorraadEindSm, VoorraadEindNt, VoorraadEindNtRv, VoorraadEindNtBp,
        VoorraadEindKv, VoorraadEindMp;
    // sales out of the begin stock and out of the harvest
    RecVoorraadTotaal VerkoopBeginGk, VerkoopBeginSm, VerkoopBeginNt, VerkoopBeginNtRv, VerkoopBeginNtBp,
        VerkoopBeginKv, VerkoopBeginMp;
    RecVoorraadTotaal VerkoopAanlegGkn, VerkoopAanlegGkp, VerkoopAanlegGk, VerkoopAanlegSm, VerkoopAanlegNt,
        VerkoopAanlegNtRv, VerkoopAanlegNtBp, VerkoopAanlegKv, VerkoopAanlegMp;
    // purchased part of each stock
    RecAankoopTotaal AankoopBeginGk, AankoopBeginSm, AankoopBeginNt, AankoopBeginNtRv, AankoopBeginNtBp,
        AankoopBeginKv, AankoopBeginMp;
    RecAankoopTotaal AankoopAanlegGkn, AankoopAanlegGkp, AankoopAanlegGk, AankoopAanlegSm, AankoopAanlegNt,
        AankoopAanlegNtRv, AankoopAanlegNtBp, AankoopAanlegKv, AankoopAanlegMp;
    RecAankoopTotaal AankoopEindGk, AankoopEindSm, AankoopEindNt, AankoopEindNtRv, AankoopEindNtBp, AankoopEindKv,
        AankoopEindMp;
    RecVoorraadTotaal VoorraadBasisGkp;

    // --- feed batches as the report lists them; an empty batch has SoortNr -1
    ArrRapPartijGk VrdGk;
    ArrRapPartijSm VrdSm;
    ArrRapPartijNt VrdRv, VrdBp;
    ArrRapPartijKv VrdKv;
    ArrRapPartijMp VrdMp;

    // --- feed additives and shares
    float VerbruikSilvNO3_Kg = 0, VerbruikBov3NOP_Kg = 0;
    float AandeelBpBeginKv = 0, AandeelBpAanlegKv = 0, AandeelBpEindKv = 0;
    float AandeelEigen_Hooi = 0, AandeelEigen_AdGk = 0, AandeelEigen_AdSm = 0, AandeelEigen_AdNt = 0;
    float AandeelGkDrg_Brok = 0, AandeelGkDrg_Baal = 0, AandeelVgDrg_Brok = 0, AandeelVgDrg_Baal = 0;
    float AandeelAanRE_Gvk = 0, AandeelEigen_Gvk = 0;
    float GkAankoop_Gvk_kgDS = 0, GkAankoop_Gvk_kgP = 0;
    float AandeelOvgSrtGkAk = 0, AandeelOvgSrtSmAk = 0, AandeelOvgSrtNtAk = 0, AandeelOvgSrtKvAk = 0,
          AandeelOvgSrtMpAk = 0;
    float AandeelOverigGk = 0, AandeelOverigSm = 0, AandeelOverigNt = 0, AandeelOverigKv = 0, AandeelOverigMp = 0;
    float KvHoev_ExtBewerk = 0, KvHoev_ExtDrogen = 0, KvHoev_ExtMalen = 0, KvHoev_ExtOntsl = 0, KvHoev_ExtPellen = 0,
          KvHoev_ExtPletten = 0, KvHoev_ExtToasten = 0, KvHoev_ExtZeven = 0;

    // --- digestion, separation, stripping
    bool jnMestVergisting = false;
    RecMestVergisting MestVergisting_Bed, MestVergisting_Ext;
    RecScheiden ScheidenDmGraas, ScheidenDmStal, ScheidenDigest;
    bool jnMestStrippen = false;
    RecStrippen MestStrippen;
    float DigestPcTAN = 0, OverigPcTAN = 0;

    // --- manure flows of the eleven kinds: removed, supplied, stocks at begin and end
    RecMestA DmGraasAfv, DmGraasAan, VmGraasAfv, VmGraasAan, DmStalAfv, DmStalAan, VmStalAfv, VmStalAan, CompostAfv,
        CompostAan, FracDunAfv, FracDunAan, FracDikAfv, FracDikAan, RenuWatAfv, RenuWatAan, MinConcAfv, MinConcAan,
        DigestAfv, DigestAan, OverigAfv, OverigAan;
    RecMestA DmGraasVrd_Begin, DmGraasVrd_Eind, VmGraasVrd_Begin, VmGraasVrd_Eind, DmStalVrd_Begin, DmStalVrd_Eind,
        VmStalVrd_Begin, VmStalVrd_Eind, CompostVrd_Begin, CompostVrd_Eind, FracDunVrd_Begin, FracDunVrd_Eind,
        FracDikVrd_Begin, FracDikVrd_Eind, RenuWatVrd_Begin, RenuWatVrd_Eind, MinConcVrd_Begin, MinConcVrd_Eind,
        DigestVrd_Begin, DigestVrd_Eind, OverigVrd_Begin, OverigVrd_Eind;

    // --- slurry additive (litres)
    float VizuraVrdBegin = 0, VizuraAanvoer = 0, VizuraVrdEind = 0;

    // --- manure applied, tonnes per ha of maize, arable, nature and production grassland
    float DmGraasMaisHa = 0, DmGraasAkkerHa = 0, DmGraasNatuurHa = 0, DmGraasGrasprHa = 0;
    float VmGraasMaisHa = 0, VmGraasAkkerHa = 0, VmGraasNatuurHa = 0, VmGraasGrasprHa = 0;
    float DmStalMaisHa = 0, DmStalAkkerHa = 0, DmStalNatuurHa = 0, DmStalGrasprHa = 0;
    float VmStalMaisHa = 0, VmStalAkkerHa = 0, VmStalNatuurHa = 0, VmStalGrasprHa = 0;
    float CompostMaisHa = 0, CompostAkkerHa = 0, CompostNatuurHa = 0, CompostGrasprHa = 0;
    float FracDunMaisHa = 0, FracDunAkkerHa = 0, FracDunNatuurHa = 0, FracDunGrasprHa = 0;
    float FracDikMaisHa = 0, FracDikAkkerHa = 0, FracDikNatuurHa = 0, FracDikGrasprHa = 0;
    float RenuWatMaisHa = 0, RenuWatAkkerHa = 0, RenuWatNatuurHa = 0, RenuWatGrasprHa = 0;
    float MinConcMaisHa = 0, MinConcAkkerHa = 0, MinConcNatuurHa = 0, MinConcGrasprHa = 0;
    float DigestMaisHa = 0, DigestAkkerHa = 0, DigestNatuurHa = 0, DigestGrasprHa = 0;
    float OverigMaisHa = 0, OverigAkkerHa = 0, OverigNatuurHa = 0, OverigGrasprHa = 0;

    // --- fertiliser (owned; filled by its Init, kept by the reset)
    TRekenInvoer_Km Km;

    // --- feed bought and sold: fresh grass, and per position 1..4
    RecVerkoop Aanvoer_Vg;
    RecVerkoop Afvoer_Vgn, Afvoer_Vgp;
    ArrVerkoop4 Afvoer_Gkn, Afvoer_Gkp, Afvoer_Sm, Afvoer_Ov;

    // --- soil: percent per category 1 peat, 2 clay, 3 wet, 4 moderately dry, 5 dry sand, 6 loess
    arr6 PcBodemNatuur, PcBodemGraspr, PcBodemMais, PcBodemAkker;
    RecBodemOrgan Organ_Natuur, Organ_Graspr, Organ_Mais, Organ_Akker;
    RecHydroOrgan Organ_Hydro;
    RecBodemMiner Miner_Natuur, Miner_GrasCon, Miner_GrasWis, Miner_BouwCon, Miner_BouwWis;

    // --- crop rotation, grassland, clover
    float OppBlijGras = 0, OppRvoNatuur = 0, OppZaaiGras = 0, OppContinuB = 0, OppWisselB1 = 0;
    RecTeeltWijze Teeltw_Graspr, Teeltw_Mais, Teeltw_Akker;
    float OppKlaver = 0, PcKlaver = 0;

    // --- application methods, percent per method
    arr6 PcMethodeDmGras, PcMethodeMcGras;
    arr5 PcMethodeDmBouw, PcMethodeMcBouw;
    arr2 PcMethodeUreKor;
    arr3 PcMethodeUreVlb;

    // --- bedding
    RecStrTotaal StrAkkerbouw, StrAanvoer, StrAfvoer, StrVrdBegin, StrVrdEind;
    RecStrSoort Strooisel_Stro, Strooisel_Zaag, Strooisel_Kalk, Strooisel_Over;

    // --- housing measures, milking parlours, storage and methane oxidation
    ArrMelkstallen Melkstallen;
    float Stal_MndSpoel = 0, Stal_MndVerdun = 0;
    arb10 MaatregelStal;
    arb5 MaatregelToed;
    float CapMestopslag = 0;
    bool MethOxi_Aanwezig = false;
    std::string MethOxi_SoortCod;
    float MethOxi_Opslag = 0;

    // --- energy
    bool EneProdEleAanw = false;
    float EneProdEleBedr = 0, EneProdEleTerug = 0;  // kWh produced, delivered to the grid
    arr4 EneProdEleHerk;                            // percent of the production by source
    bool EneProdGasAanw = false;
    float EneProdGasBedr = 0, EneProdGasTerug = 0;
    bool jnEneAanw_Elek = false, jnEneAanw_Gas = false, jnEneAanw_Prop = false, jnEneAanw_Olie = false,
         jnEneAanw_Dies = false;
    bool jnEneRegis_Elek = false, jnEneRegis_Gas = false, jnEneRegis_Prop = false, jnEneRegis_Olie = false,
         jnEneRegis_Dies = false;
    RecEneVerbruikRegis EneVerbruikRegis;
    float EneGroen_PcElek = 0, EneGroen_PcGas = 0, EneGroen_PcDies = 0;

    // --- parameter records; each applies only when its flag is set
    RecParam_Gras Param_Gras;
    RecParam_OpnVg Param_OpnVg;
    RecParam_Gewicht Param_Gewicht;
    RecParam_VemBeh Param_VemBeh;
    RecParam_Veen Param_Veen;
    RecParam_Pens Param_Pens;
    RecParam_MethOxi Param_MethOxi;

    // ================================================================================
    // Whole-object operations

    // Resets for a new farm-year: no norm store, every flag false, number 0, text empty, every
    // report batch empty, bedding all to dairy cattle. Kept: the fertiliser part, LftJvAan and
    // LftJvAfv, the fed-product values of the arable crops (from HpVoerN on) and the substrate
    // of external digestion.
    void NulStellingRekenInvoer();
    // Sales records from the stock sales and the arable harvest; then the conservation
    // losses of the harvested grass and maize silage sold.
    void HerberekenAfvoerVoer();
    void CorrigeerAfvoerGeoogstGkSm();
    // The six report batch lists as the page counting reads them (TRapportVoerLijsten).
    Arr<std::span<const RecVoorraadPartijRap>, 1, 6> RapportVoerLijsten() const;

    // ================================================================================
    // Run and year. "Navigator" is the qf_navigator edition, whose year may be partial.
    bool isVum_Kringlopen() const;
    std::int32_t Postcode4() const;
    float JaarFactorMonitor() const;
    float TotaalDagen() const;
    float ZomerDagen() const;
    float WinterDagen() const;

    // --- herd
    float nKoeAfv() const;
    float nPinkAfv() const;
    float nKalfAfv() const;
    float nNukaAfv() const;
    float pcVervang() const;
    float nNukaGeb_Norm() const;
    std::int32_t IndexType() const;  // breed 1..3 from VeerasCode
    float nOvGraasTot() const;
    float nIntensiefTot() const;
    // Livestock units of "TOT", "MLK", "MK", "PI", "KA", "OVG" or "INT" (exact).
    float AantalGVE(std::string_view aGroep) const;
    // Fixed excretion per animal (kg): 1 cow, 2 heifer, 3 calf; other grazers 1..17.
    float ExcretieForfaitMlk(std::int32_t aDier, Tmineraal aMin) const;
    float ExcretieForfaitOvg(std::int32_t aDier, Tmineraal aMin) const;

    // --- milk
    float KgMelkTotaal() const;
    float TonMelkTotaal() const;
    float KgMelkPerKoe() const;
    float PcVet() const;
    float PcEiwit() const;
    float GhFosfor() const;
    float GhUreum() const;
    float MeetmelkTotaal() const;
    float MeetmelkPerKoe() const;
    float FPCM_pLacDag() const;
    float Melk_pLacDag() const;

    // --- grazing
    float WeidMk_Dgn() const;
    float ZstvMk_Dgn() const;
    float WeidDk_Dgn() const;
    float WeidPi_Dgn() const;
    float WeidKa_Dgn() const;
    float DgnStalSeizMk() const;
    float DgnWeideSeizMk() const;
    float DgnWeidegangMk() const;
    float UrenWeidegangMk() const;
    bool jnWeideSeizMk() const;
    bool jnWeideSeizPi() const;
    bool jnWeideSeizKa() const;
    bool jnWeideSeizoen() const;
    bool jnZomStalVoeren() const;
    bool jnWeidenMk() const;
    // VEM of the fresh grass of a grazing system, nature and production grass mixed.
    float Vg_Vem_Mlk(Tsysteem aSys) const;
    float Vg_Vem_Drg(Tsysteem aSys) const;
    float Vg_Vem_Pi(Tsysteem aSys) const;
    float Vg_Vem_Ka(Tsysteem aSys) const;
    float Vg_Vem_Ovg() const;

    // --- feed sales
    RecVerkoop GetVerkoop_VersGras() const;
    RecVerkoop Afvoer_Vg() const { return GetVerkoop_VersGras(); }
    RecVerkoop GetAfvoer_Gk(std::uint8_t cat) const;  // 1..4

    // --- purchased protein (fraction of the protein of a stock that was bought) and own energy
    float FracAkEiwit_BeginGk() const;
    float FracAkEiwit_BeginSm() const;
    float FracAkEiwit_BeginNt() const;
    float FracAkEiwit_BeginNtRv() const;
    float FracAkEiwit_BeginNtBp() const;
    float FracAkEiwit_BeginKv() const;
    float FracAkEiwit_BeginMp() const;
    float FracAkEiwit_AanlegGk() const;
    float FracAkEiwit_AanlegSm() const;
    float FracAkEiwit_AanlegNt() const;
    float FracAkEiwit_AanlegNtRv() const;
    float FracAkEiwit_AanlegNtBp() const;
    float FracAkEiwit_AanlegKv() const;
    float FracAkEiwit_AanlegMp() const;
    float FracAkEiwit_EindGk() const;
    float FracAkEiwit_EindSm() const;
    float FracAkEiwit_EindNt() const;
    float FracAkEiwit_EindNtRv() const;
    float FracAkEiwit_EindNtBp() const;
    float FracAkEiwit_EindKv() const;
    float FracAkEiwit_EindMp() const;
    float FracEigenVEM_AanlegSm() const;
    float FracEigenVEM_AanlegNt() const;
    float FracEigenVEM_AanlegKv() const;

    // --- housing and manure processing; housing aNr 1..8, milking parlour aNr 1..2
    bool jnPrimairScheiden() const;
    bool jnPrimScheidStal(std::int32_t aNr) const;
    bool jnStal_HA35_HA36_HA38() const;
    bool jnGrupstal(std::int32_t aNr) const;
    bool jnDoorloop(std::int32_t aNr) const;
    bool jnAMS(std::int32_t aNr) const;
    float pcAMS() const;
    std::string CodeStripZuur() const;
    RecSubstr VerbruikSubstraat() const;

    // --- energy
    float FracProdEle_Bedrijf() const;
    float FracProdGas_Bedrijf() const;
    float ProductieBioEle_MJ() const;
    float ProductieBioGas_MJ() const;
    float ProductieBioEne_MJ() const;
    float FracProdBioEle_MJ() const;
    float FracProdBioGas_MJ() const;

    // ================================================================================
    // Land use (ha); the sums of the five soil classes are inline, as every module asks for them
    // in its loops.
    float OppNatuur() const { return OppSom(OppNatuurH, OppNatuurR, OppNatuurN, OppNatuurL, OppNatuurA); }
    float OppGraspr() const { return OppSom(OppGrasprH, OppGrasprR, OppGrasprN, OppGrasprL, OppGrasprA); }
    float OppMais() const { return OppSom(OppMaisH, OppMaisR, OppMaisN, OppMaisL, OppMaisA); }
    float OppAkker() const { return OppSom(OppAkkerH, OppAkkerR, OppAkkerN, OppAkkerL, OppAkkerA); }
    float OppGrasH() const;
    float OppGrasR() const;
    float OppGrasN() const;
    float OppGrasL() const;
    float OppGrasA() const;
    float OppBouwH() const;
    float OppBouwR() const;
    float OppBouwN() const;
    float OppBouwL() const;
    float OppBouwA() const;
    float OppGras() const { return OppSom(OppNatuur(), OppGraspr()); }
    float OppBouw() const { return OppSom(OppMais(), OppAkker()); }
    float OppBedrijf() const { return OppSom(OppGras(), OppBouw()); }
    float OppGrasGewas() const;
    float OppMaisGewas() const;
    float OppAkkerGewasAH() const;
    float OppAkkerGewasAV() const;
    float OppAkkerGewasA() const;
    float OppAkkerGewasM() const;
    float OppAkkerGewasG() const;
    float OppAkkerGewas() const;
    float OppVoorNa() const;
    bool jnVoorNa() const;
    // Crop 2, 3 or 9 on grassland ('G'), maize land ('M') or arable land ('A').
    float OppLuzerne(char aGrond) const;
    float OppRodeKlaver(char aGrond) const;
    float OppPeulvrucht(char aGrond) const;

    // --- soil shares (percent) of soil category 1..6
    float GetPcBodemGras(std::uint8_t cat) const;
    float GetPcBodemBouw(std::uint8_t cat) const;
    float GetPcBodemBedr(std::uint8_t cat) const;

    // --- organic (peat and peaty) and mineral soil per land use, in two decimals
    float OppNatuurVeen() const;
    float OppNatuurZKmoer() const;
    float OppNatuurOrgan() const;
    float OppNatuurOrganK() const;
    float OppNatuurOrganH() const;
    float OppNatuurMiner() const;
    float OppGrasprVeen() const;
    float OppGrasprZKmoer() const;
    float OppGrasprOrgan() const;
    float OppGrasprOrganK() const;
    float OppGrasprOrganH() const;
    float OppGrasprMiner() const;
    float OppGrasprMinerC() const;
    float OppGrasprMinerW() const;
    float OppMaisVeen() const;
    float OppMaisZKmoer() const;
    float OppMaisOrgan() const;
    float OppMaisOrganK() const;
    float OppMaisOrganH() const;
    float OppMaisMiner() const;
    float OppMaisMinerC() const;
    float OppMaisMinerW() const;
    float OppAkkerVeen() const;
    float OppAkkerZKmoer() const;
    float OppAkkerOrgan() const;
    float OppAkkerOrganK() const;
    float OppAkkerOrganH() const;
    float OppAkkerMiner() const;
    float OppAkkerMinerC() const;
    float OppAkkerMinerW() const;
    float OppGrasVeen() const;
    float OppGrasZKmoer() const;
    float OppGrasOrganK() const;
    float OppGrasOrganH() const;
    float OppGrasOrgan() const;
    float OppGrasMiner() const;
    float OppBouwMiner() const;
    float OppBouwMinerC() const;
    float OppBouwMinerW() const;
    float OppBedrijfVeen() const;
    float OppBedrijfZKmoer() const;
    float OppBedrijfOrgan() const;
    float OppBedrijfMiner() const;
    float OppBedrijfOrganK() const;
    float OppBedrijfOrganH() const;

    // --- organic-soil fractions, CO2 per ha of organic soil, peat mineralisation, geese
    float Organ_frKust() const;
    float Organ_frHoog() const;
    float frVeenKust_Gras() const;
    float frVeenHoog_Gras() const;
    float frMoerKust_Gras() const;
    float frMoerHoog_Gras() const;
    float frVeenKust_Mais() const;
    float frVeenHoog_Mais() const;
    float frMoerKust_Mais() const;
    float frMoerHoog_Mais() const;
    float Organ_haCO2_Natuur() const;
    float Organ_haCO2_Graspr() const;
    float Organ_haCO2_Mais() const;
    float Organ_haCO2_Akker() const;
    float NVeenMin_ha() const;
    float GanzenSchadeHa_Natuur() const;
    float GanzenSchadeHa_Graspr() const;
    float GanzenSchadeHa_Gras() const;

    // --- crop rotation
    float OppContinuG() const;
    float OppContinuM() const;
    float OppContinuA() const;
    float OppWisselG() const;
    float OppWisselM() const;
    float OppWisselA() const;
    float OppWisselB() const;
    float WisselB_Opp() const;
    float frWissel_Graspr() const;
    float frWissel_Mais() const;
    float frWissel_Akker() const;
    float WisselG_DuurG() const;
    float WisselG_DuurM() const;
    float WisselG_DuurA() const;
    float WisselG_DuurGMA() const;
    float WisselM_DuurG() const;
    float WisselM_DuurM() const;
    float WisselM_DuurA() const;
    float WisselM_DuurGMA() const;
    float WisselA_DuurG() const;
    float WisselA_DuurM() const;
    float WisselA_DuurA() const;
    float WisselA_DuurGMA() const;
    bool jnWissel_ZonPercTool() const;
    bool jnWisselC_ZonPercTool() const;
    bool jnWissel_Graspr() const;
    bool jnWissel_Mais() const;
    bool jnWissel_Akker() const;
    float DuurWisB_ZonPercTool() const;  // years, 1..8
    float DuurWisG_ZonPercTool() const;

    // --- grassland renewal
    float OppScheurenGG() const;
    float OppDoorzaaiGG() const;
    float OppJr1Graspr() const;
    float OppOudGraspr() const;
    float OppTijdGraspr() const;

    // --- catch crops
    float OppVangMais() const;
    float OppVangAkker() const;
    float OppVangContinuM() const;
    float OppVangWisselM() const;
    float OppVangContinuA() const;
    float OppVangWisselA() const;
    float OppVangWissel() const;
    float OppVangWisselB() const;
    float OppVangContinu() const;
    bool jnVangWissel() const;
    bool jnVangContinu() const;
    float OppContinuM_vang1() const;
    float OppContinuM_vang0() const;
    float OppWisselM_vang1() const;
    float OppWisselM_vang0() const;
    float OppContinuA_vang1() const;
    float OppContinuA_vang0() const;
    float OppWisselA_vang1() const;
    float OppWisselA_vang0() const;
    // Arable area of a catch-crop group (0 = every crop; above 3 raises).
    float OppAkker_Grp(std::int32_t grp) const;
    // Catch-crop area on arable crop cat (1..15), handed out over the groups 1, 2, 3.
    float OppVangA_Spec(std::int32_t cat) const;
    float OppVangA_Grp(std::int32_t grp) const;
    float PcVerliesAkkVolgG() const;
    float PcVerliesAkkVolgM() const;

    // --- arable fertilising and harvest, crop category aCat
    bool IsBemestAkkerKm1(std::int32_t aCat) const;
    bool IsBemestAkkerKm2(std::int32_t aCat) const;
    bool IsBemestAkkerVangKm1() const;
    bool IsBemestAkkerVangKm2() const;
    bool IsBemestAkkerVolgKm1() const;
    bool IsBemestAkkerVolgKm2() const;
    float OppAkkerStrooi() const;
    bool IsGeoogstAkkerHP(std::int32_t aCat) const;
    bool IsGeoogstAkkerBP(std::int32_t aCat) const;
    float OppAkkerOogstGewas() const;
    float OppAkkerOogstMais() const;
    float OppAkkerOogstDors() const;
    float OppAkkerOogstRooi() const;
    float OppAkkerOogstOve() const;

    // --- areas treated with dairy slurry or digestate, and the slurry additive on them
    float OppGewasG_DmGraasDigest() const;
    float OppGewasM_DmGraasDigest() const;
    float OppGewasA_DmGraasDigest() const;
    float VizuraVerbruik_ltr() const;
    float VizuraVerbruikG_ltr() const;
    float VizuraVerbruikM_ltr() const;
    float VizuraVerbruikA_ltr() const;
    float VizuraVerbruikG_opp() const;
    float VizuraVerbruikM_opp() const;
    float VizuraVerbruikA_opp() const;
    float VizuraPcReductieG() const;
    float VizuraPcReductieM() const;
    float VizuraPcReductieA() const;

private:
    // Summed from 0 in extended precision, stored as single.
    template <class... T>
    static float OppSom(T... delen) {
        long double s = 0;
        ((s += delen), ...);
        return static_cast<float>(s);
    }
    // The norm store, or EFout naming the routine when none is set.
    const TNormen& Normen(std::string_view plaats) const;
    bool IsNavigator() const { return Release == qf_navigator; }
};

// At the start of every calculation, before any module reads a parameter: the evaluation
// number of the run is the input's own for an internal run and 0 otherwise.
void ZetEvaluatieVoorBerekening(const TRekenInvoer& invoer);

}  // namespace tolvane
