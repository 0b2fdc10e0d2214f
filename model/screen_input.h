#pragma once
// The screen input of one farm-year: everything the input sheets show or a reader took from
// an input document. Quantities of feed, fertiliser and bedding batches keep the text as
// typed; everything else is numeric. The record is large (about half a megabyte), so owners
// keep it on the heap (a plan, the main window, the navigator and history objects).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/records.h"

namespace tolvane {

// Fertiliser applied per arable crop 1..15 and fertiliser batch 1..40.
using ArrKmToedAkker = Arr<arr40, 1, 15>;

using ArrVoorraadGk = Arr<RecVoorraadPartij, 1, 40>;
using ArrVoorraadSm = Arr<RecVoorraadPartij, 1, 25>;
using ArrVoorraadNt = Arr<RecVoorraadPartij, 1, 60>;
using ArrVoorraadKv = Arr<RecVoorraadPartij, 1, 60>;
using ArrVoorraadMp = Arr<RecVoorraadPartij, 1, 15>;
using ArrKunstmesten = Arr<RecKunstmestPartij, 1, 40>;
using ArrStrooisels = Arr<RecStrooiselPartij, 1, 10>;

// The fresh record is all empty (texts empty, numbers 0, flags false, enumerations at their
// first member); InitSchermInvoer gives it its defaults.
struct TSchermInvoer {
    // --- header
    TProgramma Programma{};
    TRelease Release{};
    std::string Bestand_Naam;
    std::int32_t Bestand_Versie = 0;
    TxmlType XML_Type{};
    std::int32_t XML_Schema = 0;
    // The family of the document the plan was first read from: set by the document's reader with
    // XML_Type, and kept by a native file, whose plans have XML_Type xml_nn (their version gates go
    // by the file); xml_nn when none is known. FamilieVan gives a plan's family, however it was made.
    TxmlType Familie = xml_nn;
    std::int32_t SheetKlaar = 0;  // first incomplete input sheet 0..13, 14 when all are complete
    std::int32_t EvaluatieNum = 0;
    std::string EvaluatieTxt;
    std::int32_t OptieNr = 0;
    bool IsBestValidTvn = false, IsBestKringloop = false, IsBestVeenweid = false, IsBestMarvic = false,
         IsBestNavigator = false;
    bool IsVersieZuzJv = false, IsVersieKring = false, IsVersieIntern = false, IsVersieControle = false,
         IsVersiePlus = false, IsVersiePilot = false;
    bool IsMestCheck = false;
    std::int32_t HistorieNr = 0;
    bool IsJaarPrognose = false;
    std::string LandCode;
    std::int32_t TypeBedrijfNr = 0;  // 1 dairy farm, 2 young-stock rearing farm
    std::int32_t Jaartal = 0;
    std::int32_t Dagnummer = 0;

    // --- identity
    std::string FileHistorie1, FileHistorie2;
    std::string Omschrijving;
    std::string KvkNummer, BrsNummer;
    ars4 UbnNummer;
    bool BioBedrijf = false;
    bool Perc_Fosfaat = false, Perc_Koolstof = false, Perc_Vruchtw = false;
    bool ScreeningAan = false;
    std::string Veehouder, Adres, Postcode, Woonplaats;
    std::string Gemachtigde1, Gemachtigde2, Gevolmachtigde1, Gevolmachtigde2;

    // --- herd, milk and housing (ages in months)
    std::int32_t VeerasNr = 0;
    float nKoe = 0, nPink = 0, nKalf = 0;
    float nKoeAan = 0, nPinkAan = 0, nKalfAan = 0, nNukaAan = 0;
    float nKoeAfvLev = 0, nPinkAfvLev = 0, nKalfAfvLev = 0, nNukaAfvLev = 0;
    float nKoeAfvDood = 0, nPinkAfvDood = 0, nKalfAfvDood = 0, nNukaAfvDood = 0;
    float LftKoeAan = 0, LftKoeAfv = 0, LftPinkAan = 0, LftPinkAfv = 0, LftKalfAan = 0, LftKalfAfv = 0,
          LftJvAan = 0, LftJvAfv = 0;
    RecMelk Melk_LevFabriek, Melk_ZelfZuivel, Melk_Voeren, Melk_Overig;
    ArrStallen Stallen;
    float PcDrijfMk = 0, PcDrijfPi = 0, PcDrijfKa = 0;

    // --- grazing (the combination of dairy cows comes O before B)
    RecSysteem WeidMk_B, WeidMk_O, ZstvMk_B, ZstvMk_O, CombiMk_O, CombiMk_B;
    RecSysteem WeidDk_O;
    RecSysteem WeidPi_B, WeidPi_O;
    RecSysteem WeidKa_B, WeidKa_O;
    float WeidOvg_Vgn = 0;
    RecGanzen Ganzen_Natuur, Ganzen_Graspr;
    float GebrRuimte_Dm1 = 0, GebrRuimte_Tot1 = 0, GebrRuimte_Tot2 = 0;

    // --- areas (ha) per land use in the parts H, R, N, L, A
    float OppNatuurH = 0, OppNatuurR = 0, OppNatuurN = 0, OppNatuurL = 0, OppNatuurA = 0;
    float OppGrasprH = 0, OppGrasprR = 0, OppGrasprN = 0, OppGrasprL = 0, OppGrasprA = 0;
    float OppMaisH = 0, OppMaisR = 0, OppMaisN = 0, OppMaisL = 0, OppMaisA = 0;
    float OppAkkerH = 0, OppAkkerR = 0, OppAkkerN = 0, OppAkkerL = 0, OppAkkerA = 0;

    // --- side branches, crops and soil
    bool jnOvGraas = false;
    TOvGraas OvGraas;
    bool jnIntensief = false;
    TIntensief Intensief;
    bool jnAkkerbouw = false;
    TAkkerbouw Akkerbouw;
    TVolgGewas VolgGewas;
    float OppBlijGras = 0, OppRvoNatuur = 0, OppZaaiGras = 0, OppContinuB = 0, OppWisselB1 = 0;
    RecTeeltWijze Teeltw_Graspr, Teeltw_Mais, Teeltw_Akker;
    float OppKlaver = 0, PcKlaver = 0;
    arr6 PcBodemNatuur, PcBodemGraspr, PcBodemMais, PcBodemAkker;  // peat, clay, wet, moderate, dry sand, loess
    RecBodemOrgan Organ_Natuur, Organ_Graspr, Organ_Mais, Organ_Akker;
    RecHydroOrgan Organ_Hydro;
    RecBodemMiner Miner_Natuur, Miner_GrasCon, Miner_GrasWis, Miner_BouwCon, Miner_BouwWis;
    RecBodemMiner MinerEx_Natuur, MinerEx_Graspr, MinerEx_Mais, MinerEx_Akker;

    // --- manure processing and kinds present
    bool jnMestVergisting = false;
    RecMestVergisting MestVergisting_Bed, MestVergisting_Ext;
    RecScheiden ScheidenDmGraas, ScheidenDmStal, ScheidenDigest;
    bool jnMestStrippen = false;
    RecStrippen MestStrippen;
    bool jnDmStal = false, jnVmStal = false, jnCompost = false, jnFracDun = false, jnFracDik = false,
         jnRenuWat = false, jnMinConc = false, jnDigest = false, jnOverig = false;
    float DigestPcTAN = 0, OverigPcTAN = 0;

    // --- manure flows of the eleven kinds: removed and supplied, then the stocks
    RecMestA DmGraasAfv, DmGraasAan, VmGraasAfv, VmGraasAan, DmStalAfv, DmStalAan, VmStalAfv, VmStalAan,
        CompostAfv, CompostAan, FracDunAfv, FracDunAan, FracDikAfv, FracDikAan, RenuWatAfv, RenuWatAan,
        MinConcAfv, MinConcAan, DigestAfv, DigestAan, OverigAfv, OverigAan;
    RecMestVrd DmGraasVrd_Begin, DmGraasVrd_Eind, VmGraasVrd_Begin, VmGraasVrd_Eind, DmStalVrd_Begin,
        DmStalVrd_Eind, VmStalVrd_Begin, VmStalVrd_Eind, CompostVrd_Begin, CompostVrd_Eind, FracDunVrd_Begin,
        FracDunVrd_Eind, FracDikVrd_Begin, FracDikVrd_Eind, RenuWatVrd_Begin, RenuWatVrd_Eind, MinConcVrd_Begin,
        MinConcVrd_Eind, DigestVrd_Begin, DigestVrd_Eind, OverigVrd_Begin, OverigVrd_Eind;
    float VizuraVrdBegin = 0, VizuraAanvoer = 0, VizuraVrdEind = 0;

    // --- application of organic manure (per manure kind) and fertiliser (per batch 1..40)
    arr11 OmToedGraspr, OmToedNatuur, OmToedMais;
    ArrOmToedAkker OmToedAkker;
    arr11 OmToedMaisVang, OmToedAkkerVang, OmToedGrasVolg, OmToedMaisVolg, OmToedAkkerVolg;
    arr40 KmToedGraspr, KmToedNatuur, KmToedMais;
    ArrKmToedAkker KmToedAkker;
    arr40 KmToedMaisVang, KmToedAkkerVang, KmToedGrasVolg, KmToedMaisVolg, KmToedAkkerVolg;
    arr6 PcMethodeDmGras, PcMethodeMcGras;
    arr5 PcMethodeDmBouw, PcMethodeMcBouw;
    arr2 PcMethodeUreKor;
    arr3 PcMethodeUreVlb;
    std::int32_t MethodeUreumKor_Ex = 0, MethodeUreumVlb_Ex = 0;

    // --- feed sales and bedding
    RecVerkoop Aanvoer_Vg;
    RecVerkoop Afvoer_Vgn, Afvoer_Vgp;
    ArrVerkoop4 Afvoer_Gkn, Afvoer_Gkp, Afvoer_Sm, Afvoer_Ov;
    std::string StrooiIntern_Ev, StrooiIntern_Afv;
    RecStrooiBest StrooiBest_Stro, StrooiBest_Zaag, StrooiBest_Kalk, StrooiBest_Over;

    // --- housing measures, milking parlours, storage and methane treatment
    float Stal_MndSpoel = 0, Stal_MndVerdun = 0;
    arb10 MaatregelStal;
    arb5 MaatregelToed;
    ArrMelkstallen Melkstallen;
    float CapMestopslag = 0;
    bool MethOxi_Aanwezig = false;
    std::int32_t MethOxi_SoortNr = 0;
    float MethOxi_Opslag = 0;

    // --- energy, phosphate rights and navigator
    bool EneProdEleAanw = false;
    float EneProdEleBedr = 0, EneProdEleTerug = 0;
    arr4 EneProdEleHerk;
    bool EneProdGasAanw = false;
    float EneProdGasBedr = 0, EneProdGasTerug = 0;
    bool jnEneAanw_Elek = false, jnEneAanw_Gas = false, jnEneAanw_Prop = false, jnEneAanw_Olie = false,
         jnEneAanw_Dies = false;
    bool jnEneRegis_Elek = false, jnEneRegis_Gas = false, jnEneRegis_Prop = false, jnEneRegis_Olie = false,
         jnEneRegis_Dies = false;
    RecEneVerbruikRegis EneVerbruikRegis;
    float EneGroen_PcElek = 0, EneGroen_PcGas = 0, EneGroen_PcDies = 0;
    float FosfaatRechten = 0;
    RecNavigator_Hfd NavigatorDoel;
    ArrNavigator_Hfd Navigator_Hfd;
    ArrNavigator_Sub Navigator_Sub;
    RecNavigator_Hfd NavigatorRes_Hfd;
    RecNavigator_Sub NavigatorRes_Sub;

    // --- feed stocks: at the start, laid in during the year, at the end
    ArrVoorraadGk VrdBeginGk, VrdAanlegGk, VrdEindGk;
    ArrVoorraadSm VrdBeginSm, VrdAanlegSm, VrdEindSm;
    ArrVoorraadNt VrdBeginNt, VrdAanlegNt, VrdEindNt;
    ArrVoorraadKv VrdBeginKv, VrdAanlegKv, VrdEindKv;
    ArrVoorraadMp VrdBeginMp, VrdAanlegMp, VrdEindMp;

    // --- batches and the parameter records of the sensitivity settings
    ArrKunstmesten Kunstmesten;
    ArrStrooisels Strooisels;
    RecParam_Gras Param_Gras;
    RecParam_OpnVg Param_OpnVg;
    RecParam_Gewicht Param_Gewicht;
    RecParam_VemBeh Param_VemBeh;
    RecParam_Veen Param_Veen;
    RecParam_Pens Param_Pens;
    RecParam_MethOxi Param_MethOxi;

    // Out of line: the record has thousands of members, so its copy, destruction and
    // comparison are compiled once.
    TSchermInvoer() noexcept;
    TSchermInvoer(const TSchermInvoer&);
    TSchermInvoer(TSchermInvoer&&) noexcept;
    TSchermInvoer& operator=(const TSchermInvoer&);
    TSchermInvoer& operator=(TSchermInvoer&&) noexcept;
    ~TSchermInvoer();
    bool operator==(const TSchermInvoer&) const;

    // A freed record's memory is kept for the next one (model/kept_blocks.h).
    static void* operator new(std::size_t n);
    static void operator delete(void* p, std::size_t n) noexcept;
};

// Sets every field to its default: empty, 0 or false, except XML_Type xml_nn, Dagnummer the
// day of the year of the process clock's date, KvkNummer "00000000", BrsNummer and the first
// UbnNummer "0000", and every bedding destination 100 percent dairy cattle.
void InitSchermInvoer(TSchermInvoer& invoer);

// The family of the document a plan comes from: that of the document it was read from, else the
// one its native file keeps; xml_nn for a new plan and a native file that tells none.
inline TxmlType FamilieVan(const TSchermInvoer& invoer) {
    return invoer.XML_Type != xml_nn ? invoer.XML_Type : invoer.Familie;
}

// One plan of an input document or of a batch run. A new plan is empty; whoever creates it
// calls InitSchermInvoer on Invoer and fills the fields.
struct TPlan {
    std::string PlanNaam;
    TSchermInvoer Invoer;
    std::string DmpNaam;
    bool PdfMaken = false;
    std::string FactorenSetID;  // empty: no factor set applied
    RecFactorenReken FactorenReken;
    // What reading the plan changed of its figures (items past a list's room left out, values
    // held to their range), one line each as the reader told it: the report names them beside
    // the figures.
    std::string Aangepast;

    // A freed plan's memory is kept for the next one (model/kept_blocks.h).
    static void* operator new(std::size_t n);
    static void operator delete(void* p, std::size_t n) noexcept;
};

// A plan list belongs to its creator, which owns the plans in it; readers append to it.
using TPlanLijst = std::vector<std::unique_ptr<TPlan>>;

// A new plan whose screen input holds its defaults (as after InitSchermInvoer).
std::unique_ptr<TPlan> MaakPlan();

// A new screen input holding its defaults (as after InitSchermInvoer), built once.
std::unique_ptr<TSchermInvoer> MaakSchermInvoer();

// Appends a new plan whose screen input holds its defaults and returns it.
TPlan& NieuwPlan(TPlanLijst& lijst);

}  // namespace tolvane
