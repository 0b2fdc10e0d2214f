#pragma once
// The manure flow module: the scrubber-water nitrogen, the split of grazing-animal excretion,
// fertilisation per hectare by land use, the milking-parlour water, the twelve manure streams
// from production through processing and stock to the land, and the manure-check figures.

#include <cstdint>
#include <string>
#include <vector>
#include <memory>

#include "calc/driver/module.h"
#include "model/enums.h"
#include "model/fixed_array.h"
#include "model/numbers.h"
#include "model/records.h"

namespace tolvane {

struct RecMestToed {
    single Ton = 0, kgN = 0, kgP2O5 = 0, kgTAN = 0, kgOS = 0, kgDS = 0;
    bool operator==(const RecMestToed&) const = default;
};

struct RecEmissieN {
    single kgN_NH3 = 0, kgN_N2O = 0, kgN_NOx = 0, kgN_N2 = 0;
    bool operator==(const RecEmissieN&) const = default;
};

// The working records of one manure-flow calculation, shared by the production and balance of
// the streams and the processing steps (primary separation, digestion, mechanical separation,
// stripping) in that order; fresh for every calculation.
struct TMestWerk {
    // Filled before processing: manure of one animal in a year (tonnes) and its urine part, for
    // cow, heifer and calf (1..3).
    Arr<single, 1, 3> MestDier{}, UrineDier{};
    // Housing slurry of dairy cattle: tonnes and its urine tonnes.
    single DmStalMelkvee_Ton = 0, DmStalMelkvee_UrineTon = 0;
    // Gross N and P2O5 excretion of dairy cattle; housing NH3, other N gases and storage
    // emissions of dairy slurry (kg N).
    single BrutoMelkvee_N = 0, BrutoMelkvee_P2O5 = 0;
    single EmissieDmMelkvee_NH3 = 0, EmissieDmMelkvee_Nov = 0, EmissieDmMelkvee_Mopex = 0;
    // Organic matter of the dairy cattle's slurry (kg) and the DS of their housing slurry (kg).
    single OSDmMelkvee = 0, DSDmStalMelkvee = 0;

    // The slurries being processed: of grazing livestock (starts as FAanwDmGraas) and of housed
    // livestock (starts as FAanwDmStal).
    RecMestToed DmGraas, DmStal;
    // The two parts of primary separation and their TAN percentages.
    RecMestToed PrimDrijf, PrimDun;
    single PrimDrijf_pcTAN = 0, PrimDun_pcTAN = 0;
    // TAN share of the own slurry of grazing livestock as it leaves the housing, after primary
    // separation: at it the slurry's sale and stocks carry TAN.
    single PcTAN_DmGraas = 0;
    // The digestate produced and its TAN percentage.
    RecMestToed Digestaat;
    single Digestaat_pcTAN = 0;
    // Thin fractions of mechanical separation: total, of the two slurries, of digestate; the
    // thick-fraction total; their TAN percentages and DS per tonne.
    RecMestToed FracDunTot, FracDunDm, FracDunDig, FracDikTot;
    single FracDun_pcTAN = 0, FracDik_pcTAN = 0, FracDun_DsTon = 0, FracDik_DsTon = 0;
    // Scrubber water and strip water; N stripped from the slurry of grazing livestock, from the
    // thin fractions and from the digestate.
    RecMestToed Spuiwater, Stripwater;
    single GestriptDmGraas_N = 0, GestriptDun_N = 0, GestriptDigest_N = 0;
};

// The input fields a run's manure flows change: the raised opening stocks, the limited and
// spread application rates and the arable application per crop. They stay in the input after
// the run; the driver starts a second run on the same input from these as the caller gave them.
struct TMestInvoerStand {
    Arr<RecMestA, 1, 11> VrdBegin;
    Arr<float, 1, 44> ToedHa;  // maize, arable, nature, grassland of each kind in turn
    ArrOmToedAkker OmToedAkker;
    arr11 OmToedAkkerVang, OmToedAkkerVolg;
    bool operator==(const TMestInvoerStand&) const = default;
};
TMestInvoerStand MestInvoerStand(const TRekenInvoer& in);
void ZetMestInvoer(TRekenInvoer& in, const TMestInvoerStand& stand);

// The module's intermediate results of one pass; reset at the start of every run.
struct TMSTVelden {
    single FDmGraasNaarOpslag_Ton = 0;
    RecMestToed FProductieWmGraas, FProductieDmGraas, FProductieVmGraas, FProductieSpuiwat, FProductieStripwat;
    RecMestToed FAanwDmGraas, FAanwVmGraas, FAanwDmStal, FAanwVmStal;
    single FSpuiwaterDmGraasN = 0, FSpuiwaterDmStalN = 0;
    // Dry matter, kg per tonne: slurry of intensive livestock as produced, the working slurries
    // of grazing and of housed livestock, digestate.
    single FDsGehalteDmIntensief = 0, FDsGehalteDmGraas = 0, FDsGehalteDmStal = 0, FDsGehalteDigest = 0;
    // Organic-matter losses: fractions of the streams, except FVerlOS_WmGraas (kg OS).
    single FVerlOS_WmGraas = 0, FVerlOS_DmGraas = 0, FVerlOS_VmGraas = 0, FVerlOS_DmGraas_Scheiden = 0,
           FVerlOS_DmGraas_Vergisten = 0, FVerlOS_Bewerk_Vergisten = 0, FVerlOS_FracDun_NaOpslag = 0,
           FVerlOS_FracDik_NaOpslag = 0, FVerlOS_Digest_NaOpslag = 0, FVerlOS_DigDun_NaOpslag = 0,
           FVerlOS_DigDik_NaOpslag = 0;
    // kg organic matter per kg N.
    single FOSN_VmGraas_Toed = 0, FOSN_DmGraas_Toed = 0, FOSN_DmGraas_Scheiden = 0, FOSN_DmGraas_Vergisten = 0,
           FOSN_Digest_NaVergist = 0;
    RecMestGehalte FGehalteWmGraas, FGehalteDmGraas, FGehalteVmGraas, FGehalteDmStal, FGehalteVmStal,
        FGehalteCompost, FGehalteFracDun, FGehalteFracDik, FGehalteRenuWat, FGehalteMinConc, FGehalteDigest,
        FGehalteOverig;
    single FToedTonDmGraas = 0, FToedTonVmGraas = 0, FToedTonDmStal = 0, FToedTonVmStal = 0, FToedTonCompost = 0,
           FToedTonFracDun = 0, FToedTonFracDik = 0, FToedTonRenuWat = 0, FToedTonMinConc = 0, FToedTonDigest = 0,
           FToedTonOverig = 0;
    RecMestToed FPrimScheidenDm, FVergistDmGraas, FVergistDmStal, FGescheidDmGraas, FGescheidDmStal, FGescheidDigest;
    RecMestToed FGestriptDmGraas, FGestriptDigest, FGestriptDun, FGestriptDun_Dig, FGestriptDun_Dm, FGestriptDun_Prim;
    RecEmissieN FEmissieFracDun_DmGraas, FEmissieFracDik_DmGraas, FEmissieFracDun_DmStal, FEmissieFracDik_DmStal,
        FEmissieFracDun_Digest, FEmissieFracDik_Digest, FEmissieDigest_DmGraas, FEmissieDigest_DmStal,
        FEmissieStrippen_Mest;
    single FZuurStripwater_kgN = 0, FEfficiencyStrippen = 0;
    RecMestToed toedDmGraas, toedVmGraas, toedDmStal, toedVmStal, toedCompost, toedFracDun, toedFracDik, toedRenuWat,
        toedMinConc, toedDigest, toedOverig;
    // The application rates as the manure flows limited and spread them; the fertilisation per
    // hectare reads these once the flows have run, also when the caller has set other rates in
    // the input since.
    TMestInvoerStand Toediening;
    bool ToedieningVerdeeld = false;
    // The input's rates as the run found them: every pass limits and spreads from these, so the
    // main pass does not take the measured-feed pass's spread rates for planned ones.
    TMestInvoerStand Gegeven;
    bool GegevenBewaard = false;
    bool operator==(const TMSTVelden&) const = default;
};

// What the module keeps for speed (calc/manure/mst_internal.h).
struct TMSTGeheugen;

struct TMestEigen;

class TReken_MST : public TRekenModule {
public:
    explicit TReken_MST(TReken& reken);
    ~TReken_MST() override;

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TMSTVelden& Velden() const { return v_; }

protected:
    void ContextGewisseld() override;
    void UitkomstenVast(bool vast) override;

public:
    single SpuiwaterDmGraasN() const { return v_.FSpuiwaterDmGraasN; }
    single SpuiwaterDmStalN() const { return v_.FSpuiwaterDmStalN; }

    // Share of the housing excretion of dairy cattle, respectively other grazers, that goes into
    // slurry (dv_drijf) or solid manure (dv_vast); any other kind raises.
    float VerdelingMestExcretieMelkveeDV(TdvSoort aDV) const;
    float VerdelingMestExcretieOvGraasDV(TdvSoort aDV) const;

    // Fertilisation per hectare of a land use: "HOEV" (tonnes), "N", "TAN", "P2O5" or "P" from
    // organic manure, mineral fertiliser, grazing or all; a land use without area gives 0.
    float GetBemestNatuurHa(const std::string& aHNPx, Tbemesten aMest) const;
    float GetBemestGrasprHa(const std::string& aHNPx, Tbemesten aMest) const;
    float GetBemestMaisHa(const std::string& aHNPx, Tbemesten aMest) const;
    float GetBemestAkkerHa(const std::string& aHNPx, Tbemesten aMest) const;

    // Tonnes per hectare of stored manure kind 1..11 (slurry of grazing livestock .. other
    // manure) on land 'M' maize, 'A' arable, 'N' nature or 'G' productive grassland: as the
    // manure flows limited and spread them once they ran (also when the caller has set other
    // rates in the input since), else as the input holds them.
    float ToedieningHa(int aSoort, char aLand) const;

    // Cleaning water of the milking parlours into the manure, litres per day.
    float HoevWarmWater() const;

    // Contents of a manure kind as applied, om_wmgraas .. om_overig; any other kind raises.
    const RecMestGehalte& Gehalte(TomSoort aOm) const;

private:
    void BerekenSpuiwaterN();

    // --- the manure streams, stock correction, shortage, spreading and manure checks
    //     (mst_flows.cpp, mst_spreading.cpp, mst_checks.cpp)
    // In its numbered steps over the working records (TMestWerk) and the own supply (TMestEigen).
    void BerekenMeststromen();
    void MeststromenBegin(TMestWerk& w);
    void MestGraasdierenTon(TMestWerk& w, TMestEigen& e);
    void MestGraasdierenNutrienten(TMestWerk& w, TMestEigen& e);
    void MestStaldieren(TMestEigen& e);
    void MestProductieGraasdieren(TMestWerk& w, const TMestEigen& e);
    void MestToevoegingen(const TMestWerk& w, TMestEigen& e);
    void MestEigenWaardering(TMestEigen& e);
    void MestBeschikbaar(TMestWerk& w, const TMestEigen& e);
    void MestBewerken(TMestWerk& w, const TMestEigen& e);
    void MestToedienbaar(TMestWerk& w, const TMestEigen& e);
    void MeststromenAfsluiten(const TMestEigen& e);
    // Scrubber water from the nitrogen the air scrubbers of the housing catch, with its table.
    void Uitvoeren_Luchtwassen(TMestWerk& w);
    // Streams with less than nothing left: the message, then the stop beyond the tolerance.
    void MeldMestTekort();
    // Every stream's tonnes go on the land: the land use first in the order grassland,
    // nature, maize, arable takes what the rates of the others leave; then the manure-check
    // rows of application per land use.
    void VerdeelMestOverGrondgebruik();
    // The manure-flow totals of the full-cycle results.
    void VulMeststromenTotalen(const TMestEigen& eigen);
    // Contents of one stream as applied; an unrealistic N or P2O5 content stops the main pass.
    void ControleerToedGehalte(const char* label, RecMestGehalte& gehalte, const RecMestToed& hoev);
    // Rates on maize, arable and nature land cut back to what is available, with a message.
    void ControleerToediening();

    // --- processing of the streams: primary separation, digestion, mechanical separation,
    //     stripping and scrubber water (mst_processing.cpp); each reads and changes the working
    //     records in the order of the flow calculation.
public:
    // Public so that a step can run on working records of its own after a run has set the
    // module's context. Each first clears what it computes, so a step may run again.
    // The slurry of dairy housing with primary separation splits into a slurry part and a thin
    // part by the urine and faeces that each keeps.
    void Uitvoeren_PrimairScheiden(TMestWerk& w);
    // The parts' TAN on the basis of the slurry's own supply (its TAN share `pcTanEigen`, its
    // TAN `tanEigen`), so that separating makes and loses none.
    void PrimairScheidenOpEigenTAN(TMestWerk& w, single pcTanEigen, single tanEigen);
    // Slurry of grazing livestock and co-substrate into the digester; the digestate, its
    // ammonia loss and the table Mestvergisten.
    void Uitvoeren_MestVergisten(TMestWerk& w);
    // Mechanical separation of the two slurries and the digestate into thin and thick fractions
    // with their losses, check records and the table Mestscheiden; impossible efficiencies stop
    // the calculation outside a manure check.
    void Uitvoeren_MestScheiden(TMestWerk& w);
    // Ammonia stripped from thin fractions, digestate and slurry into acid strip water, up to
    // the N of the stripping product; the table Meststrippen.
    void Uitvoeren_MestStrippen(TMestWerk& w);

private:
    // The driver's gross mineral fertiliser.
    float DriverBemestingKmBruto(const char* aHNPx) const;

    // Land 0 nature, 1 productive grassland, 2 maize, 3 arable; kept while the results stand.
    float BemestHa(int aLand, const std::string& aHNPx, Tbemesten aMest) const;
    float BemestHaVers(int aLand, const std::string& aHNPx, Tbemesten aMest) const;
    // The driver's geese droppings on nature land or productive grassland.
    float DriverGanzenExcretie(bool natuur, char aNP) const;

    TMSTVelden v_;
    std::unique_ptr<TMSTGeheugen> geheugen_;  // never part of the fields record
    // The housing ammonia of the dairy cattle's slurry (kg N) as the scrubber-water nitrogen of
    // the pass asked it; the manure flows of the same pass take it from here.
    single ammoniakDmStalMelkvee_ = 0;
    // The cuts of application rates told in this run, as told.
    std::vector<std::string> gemeldeKortingen_;
};

}  // namespace tolvane
