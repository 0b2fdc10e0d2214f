#pragma once
// The calculation driver: turns one farm-year's calculation input into its results with the
// norm store. It owns the six modules, hands them one run context, runs them in their fixed
// order, adds its own results and marks a full run complete. One driver serves many runs, one
// at a time; nothing of a run survives into the next but what the input carries (and which of
// the input's manure stocks and rates a run changed, so that the next run on it starts afresh).

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/driver/module.h"
#include "calc/driver/run_context.h"

namespace tolvane {

class TRekenModule;
class TReken_ZUZ;
class TReken_MST;
class TReken_BEP;
class TReken_BEA;
class TReken_BEN;
class TReken_BEC;

// The places of the farm balance's items and of the land uses' soil balances, by which the
// driver's tables ask them without texts (calc/driver/driver_internal.h).
enum TBalAan : std::uint8_t;
enum TBalAfv : std::uint8_t;
enum TBalMut : std::uint8_t;
enum TGrondSoort : std::uint8_t;
enum TGrondPost : std::uint8_t;

class TReken {
public:
    TReken();
    ~TReken();
    TReken(const TReken&) = delete;
    TReken& operator=(const TReken&) = delete;

    // One full calculation of the farm-year in `invoer` into `uitvoer`, which the caller hands
    // over freshly reset. Messages of the run go to `meldingen`; without a list they go to the
    // driver's own (Meldingen()). Failures leave as exceptions after `RekenDatumTijd` is set;
    // `UitvoerCompleet` is then false. The manure flows' raised opening stocks and limited and
    // spread application rates stay in `invoer`, so everything written from it after the run
    // shows what the run used; the next run of this driver on the same input, whose stocks and
    // rates are still as this run left them, starts from the values the caller gave.
    void BerekenUitvoer(TRekenInvoer& invoer, TRekenUitvoer& uitvoer, const TNormen& normen,
                        TMeldingen* meldingen = nullptr);

    // Forgets every earlier run's inputs (the manure stocks and rates it takes back by the
    // input's address, and the context it read): a driver kept for another farm would otherwise
    // hand a later farm whose input sits at the same address that farm's values.
    void VergeetInvoer();

    // Which figures the run and its modules may keep for speed (calc/driver/keeping.h); all by
    // default. Results are the same either way; tests and the keeping benchmark switch it. Set
    // between runs: it empties what is kept across runs.
    void ZetBewaren(TBewaren bewaren);
    const TBewaren& Bewaren() const { return bewaren_; }

    // The messages of the last run made without a list of the caller's.
    const TMeldingen& Meldingen() const { return eigenMeldingen_; }
    // The farm's reference-group code of the last run that determined one.
    const std::string& GetNormen_Code() const { return normenCode_; }

    TReken_ZUZ& ZUZ() const { return *zuz_; }
    TReken_MST& MST() const { return *mst_; }
    TReken_BEP& BEP() const { return *bep_; }
    TReken_BEA& BEA() const { return *bea_; }
    TReken_BEN& BEN() const { return *ben_; }
    TReken_BEC& BEC() const { return *bec_; }

    // --- animal weights and body contents (driver_weights.cpp)
    // Live weight (kg) of a dairy animal at an age in months, whole kilograms before the
    // plan's weight parameter.
    float GewichtDier(float aLft) const;
    // Weight (kg) of the foetus a heifer carries when she leaves the farm.
    float GewichtVruchtPink() const;
    // Grams of N or P per kg live weight at an age in months.
    float GehalteDier_N(float aLft) const;
    float GehalteDier_P(float aLft) const;

    // --- accessors for excretion, grazing manure, ration and feeding losses (driver_accessors.cpp)
    // Kilograms of N or P per year of the run's farm; 'N' and 'P' are the nutrients, any other
    // character gives 0. Valid once the excretion module has calculated.

    // Intensive livestock as its housing balance gives it.
    float NettoExcretieInt(char aNP);
    // Gross excretion of the dairy herd and of the other grazers.
    float BrutoExcretieMlk(char aNP);
    float BrutoExcretieOvg(char aNP);
    // What the herd and the other grazers drop at pasture.
    float WeidemestMlk(char aNP);
    float WeidemestOvg(char aNP);
    float WeidemestTot(char aNP);
    // The supply of a feed group to all grazing animals, by first letters: nutrient "N", "P" or
    // "V" (VEM); group "V" fresh grass, "G", "S", "N", "K", "M"; basis "N" net (eaten), "B"
    // gross (with the feeding losses) or "V" the losses. An unknown code raises naming it.
    float Rantsoen(const std::string& aNPV, const std::string& aVGSNKM, const std::string& aBNV);
    // Feeding losses of each group in N or P.
    float VoerVerliesVg(char aNP);
    float VoerVerliesGk(char aNP);
    float VoerVerliesSm(char aNP);
    float VoerVerliesNt(char aNP);
    float VoerVerliesKv(char aNP);
    float VoerVerliesMp(char aNP);
    // The feeding losses that end up in manure: 'N' or 'P' in kg, 'H' as kilograms of feed.
    float VoerverliesMest(char aHNP);
    // Percent of the grass grazed that is lost, weighted over the grazing systems; 0 outside a
    // grazing season.
    float PcBeweidVerlies();


    // --- allocation of land to the dairy herd (driver_alloc.cpp)
    // Shares of each land use whose produce serves the dairy herd, worked out when asked after
    // the modules have run; every division by 0 gives 0.

    // Gross quantity (kg dry matter) of the own grass product sold in category 4.
    float TeeltGvk_Hoev_Bruto();
    // Areas (ha) whose produce stays on the farm: grassland and maize land by the part of the
    // gross harvest not sold (all of it without harvest), arable crop 1..15 or 0 for all by
    // the part fed at home and used as dairy bedding; any other crop number gives 0.
    float OppGrasEigen();
    float OppMaisEigen();
    float OppAkkerEigen(int aAkkNr);
    float AllocMelkveeGrasland();
    float AllocMelkveeMaisland();
    float AllocMelkveeAkkerland();
    // One arable crop 1..15; any other number raises.
    float AllocMelkveeAkkerGroep(int aAkkNr);


    // --- accessors for fertilisation, bedding, geese and manure stocks (driver_stocks.cpp)
    // Fertilisation of the whole farm in kg: nutrient "N", "P2O5" or "P"; source; basis by first
    // letter "B" gross, "N" net (gross less the ammonia lost) or "V" that loss.
    float Bemesting(const std::string& aNPx, Tbemesten aMest, const std::string& aBNV);
    // Bedding use: "KG", "N", "P" or "P2O5"; kind "STRO", "ZAAG", "KALK", "OVER" or "TOT"; group
    // "MLK", "OVG", "INT", "GRAAS", "STAL" or "TOT" (decided on first letters).
    float StrooiselVerbruik(const std::string& aHNPx, const std::string& aSoort, const std::string& aGroep);
    // Fresh grass eaten by geese on nature land and on productive grassland: 'H' dry matter,
    // 'N', 'P' or 'V' (VEM); and what they leave behind, 'N' or 'P'.
    float GanzenOpnameVgn(char aHNPV);
    float GanzenOpnameVgp(char aHNPV);
    float GanzenOpnameVg(char aHNPV);
    float GanzenExcretieNatuur(char aNP);
    float GanzenExcretieGraspr(char aNP);
    float GanzenExcretieGras(char aNP);
    // Stock of organic manure (0) or mineral fertiliser (1) at "BEGIN" or the end of the year,
    // "N", "P2O5" or "P"; for the farm balance.
    float MeststofVoorraad(const std::string& aNPx, int aSoort, const std::string& aMoment);


    // --- farm mineral balance (driver_balance.cpp), cycle balances with their utilisation
    //     (driver_cycles.cpp), soil balances per land use (driver_soilbal.cpp)

    // Gross excretion of intensive livestock (net excretion plus what housing and storage lose
    // as gases and the scrubber water added) and of all livestock; 'N' or 'P' in kg, any other
    // character 0.
    float BrutoExcretieInt(char aNP);
    float BrutoExcretieTot(char aNP);

    // The farm-gate balance per hectare of farm area. Nutrient "N", "P" or "P2O5" (P x 2.29);
    // any other nutrient gives 0 without looking at the code. Items by their first letter (a
    // "K" code by its second): supply VEE, OM, STR, INT, KM, KV, RV, KLV, GBV, DEP, MIN and
    // TOT (GBV_ and MIN_ with _GRAS, _MAIS or _AKKER for one land use); removal MLK, VEE, OM,
    // STR, RV and TOT; stock change VEE, OM, STR, RV, KV, KM and TOT. An unknown code raises.
    float MinBalansAan(const std::string& aNPx, const std::string& aSoort);
    float MinBalansAfv(const std::string& aNPx, const std::string& aSoort);
    float MinBalansMut(const std::string& aNPx, const std::string& aSoort);
    // Supply less removal less stock change.
    float MinBalansOver(const std::string& aNPx);
    // What the soil keeps of the surplus; with the soil's own nitrous oxide added back.
    float MinBalansBodem(const std::string& aNPx);
    float MinBalansBodemOver(const std::string& aNPx);
    // Gaseous nitrogen losses per hectare; every loss is 0 for another nutrient than "N".
    float MinBalansVerl(const std::string& aNPx, Temverl aEmVerl);

    // --- land-use balances, farm and soil cycles, yields, production ratios, manure key
    //     figures, C/N of the feed (driver_landuse.cpp); ration, fresh-grass and cycle closure
    //     checks (driver_checks.cpp)

    // Fresh grass bought and sold against what the herd eats, for the fresh-grass check.
    struct TVersGras {
        RecVerkoop Aanvoer, Afvoer;    // bought and sold: kg DS, and N, P, VEM per kg DS
        float FactorH = 0, FactorN = 0, FactorP = 0, FactorV = 0;
        float OpnameH = 0, OpnameN = 0, OpnameP = 0, OpnameV = 0;  // kg DS; N, P, VEM in thousands
    };
    // The checks that refuse a run's results; each raises with the text the user reads. The
    // ration: a minus sign in any feed value of the dairy ration. Fresh grass: more bought than
    // eaten plus sold, with the advice. The four closure residuals of the farm and soil cycles,
    // read back from their texts under either separator; a residual that is not a number fails.
    static void ControleerRantsoen(const TRekenUitvoer& uit);
    static void ControleerVersGras(const TVersGras& vg);
    static void ControleerKringlopen(const TRekenUitvoer& uit);

    // --- reference group (driver_reference.cpp); excretion totals and indicator tables
    //     (driver_indicators.cpp); farm portrait (driver_portrait.cpp); ration and feed
    //     efficiency (driver_ration.cpp); dashboards (driver_dashboard.cpp); scores
    //     (driver_scores.cpp); ammonia and TAN key figures (driver_ammonia.cpp)

    // Farm-and-reference getters: 'B' the farm of the run, 'R' its reference group (read from
    // the norm store by the run's group code); any other character and any row not listed give
    // 0 or the empty text. Valid after the modules have calculated.

    // Soil code of the reference group from the areas (ha) on peat, clay, wet sand and the
    // other sands with loess, and the farm's area: the largest, earlier codes winning ties in
    // the order ZD, ZN, KL, VE; "OV" when it covers less than three quarters of the farm.
    static std::string ReferentieGrondsoort(float aVeen, float aKlei, float aZandNat, float aZandDroog,
                                            float aOppBedrijf);
    // Milk class 1..7 of a milk production in kg per ha; a bound falls in the next class.
    static int ReferentieMelkklasse(float aMelkHa);
    // The reference-group code of the run's input ("QMR2325BIO", "QMR2325KL3").
    std::string BepaalNormen_Code();

    // Portrait texts, rows as the output records have them.
    std::string GetPortretGewassen(char aBedrijf, int aIndex);
    std::string GetPortretVeestapel(char aBedrijf, int aIndex);
    std::string GetPortretMelkprod(char aBedrijf, int aIndex);
    std::string GetPortretBeweiding(char aBedrijf, int aIndex);
    std::string GetPortretGebouwen(char aBedrijf, int aIndex);
    // Slurry of the whole herd in m3 per year.
    float DrijfmestVolume();

    // Ration and feed: farm and reference, then the farm-only figures.
    float GetVoerMelkEff(char aBedrijf, int aIndex);
    float GetRantsoenKenmerk(char aBedrijf, int aIndex);
    float GetRantsoenSamenstDs(char aBedrijf, int aIndex);
    float GetRantsoenSamenstRe(char aBedrijf, int aIndex);
    float GetRantsoenEigenEiw(char aBedrijf, int aIndex);
    float GetVoedervoorziening(int aIndex);
    float GetVoeraankoop(int aIndex);
    float GetEiwitEigen_Teelt(int aIndex);
    float GetEiwitEigen_Verbr(int aIndex);
    float GetBedrijf_EiwTeelt(int aIndex);

    // Dashboards of the dairy herd (on its share of the land) and of the whole farm.
    float GetDzhMelkvee_OvrBodem(char aBedrijf, int aIndex);
    float GetDzhMelkvee_Ammoniak(char aBedrijf, int aIndex);
    float GetDzhMelkvee_EiwRants(char aBedrijf, int aIndex);
    float GetDzhMelkvee_BlijGras(char aBedrijf, int aIndex);
    float GetDzhMelkvee_KlimaatE(char aBedrijf, int aIndex);
    float GetDzhMelkvee_KlimaatI(char aBedrijf, int aIndex);
    float GetDzhMelkvee_Energie(char aBedrijf, int aIndex);
    float GetDzhBedrijf_OvrBodem(char aBedrijf, int aIndex);
    float GetDzhBedrijf_Ammoniak(char aBedrijf, int aIndex);
    float GetDzhBedrijf_BlijGras(char aBedrijf, int aIndex);
    float GetDzhBedrijf_Energie(char aBedrijf, int aIndex);

    // Scores.
    float GetScoreOverHa(char aBedrijf, int aIndex);
    float GetScoreOverMelk(char aBedrijf, int aIndex);
    float GetScoreVerlHa(char aBedrijf, int aIndex);
    float GetScoreVerlMelk(char aBedrijf, int aIndex);
    float GetScoreOpbNatuur(char aBedrijf, int aIndex);
    float GetScoreOpbGraspr(char aBedrijf, int aIndex);
    float GetScoreOpbGras(char aBedrijf, int aIndex);
    float GetScoreOpbMais(char aBedrijf, int aIndex);
    float GetScoreOpbAkker(char aBedrijf, int aIndex);
    float GetScoreOpbVoorNa(char aBedrijf, int aIndex);
    float GetScoreOpbGrMa(char aBedrijf, int aIndex);
    float GetScoreExcretie(char aBedrijf, int aIndex);
    std::string GetScoreZuz(char aBedrijf, int aIndex);
    float GetScoreBenutN(char aBedrijf, int aIndex);
    float GetScoreBenutP(char aBedrijf, int aIndex);
    float GetScoreAmmoniak(char aBedrijf, int aIndex);
    float GetScoreBkgMelk(char aBedrijf, int aIndex);
    float GetScoreBkgGve(char aBedrijf, int aIndex);
    float GetScoreBkgNIR(char aBedrijf, int aIndex);
    float GetScoreGrondwater(char aBedrijf, int aIndex);
    float GetScoreOrgStof(char aBedrijf, int aIndex);
    // An advantage in percent as the score shows it: whole, ties to even, "+" above 0 ("+12%").
    static std::string VoordeelTekst(float aPc);

    // Ammonia and TAN key figures.
    float GetAmmoniak_Bedrijf(char aBedrijf, int aIndex);
    float GetAmmoniak_VoedStal(char aBedrijf, int aIndex);
    float GetProductieTAN(char aBedrijf, int aIndex);
    std::string GetAmmoniak_DmToed(char aBedrijf, int aIndex);

private:
    // A reference value of the run's group; `aVeld` a literal (kept by its address within a
    // window).
    float RefR(const char* aVeld);
    std::string RefS(const char* aVeld);
    // Own-protein bookkeeping of a feed group (1 fresh grass, 2 grass silage, 3 maize silage,
    // 4 roughage-like by-products, 5 other by-products, 6 wet by-products together, 7
    // concentrates, 8 milk products): N used and N bought, kg.
    void EiwitGroep(int aGroep, extended& aGebruikt, extended& aGekocht);
    // The dairy land L (ha) of the allocation.
    float OppMelkvee();
    // The farm's greenhouse-gas quantity of score row 1..6, not divided.
    float BkgBedrijf(int aIndex);
    void PortretTabellen();
    void IndicatorTabellen();
    // The farm balance, the cycles and the soil balances as the indicator tables read them.
    float BalansMinBalansOver(const std::string& aMin);
    float BalansMinBalansBodemOver(const std::string& aMin);
    float KringMinBenutting(const std::string& aMin, const std::string& aDeel);
    float BodemGrondBalansAan_N(const std::string& aGrond, const std::string& aSoort);
    float BodemGrondBalansAfv_N(const std::string& aGrond);

public:

    // Every number a module publishes in the following runs is also kept here (for tests and
    // inspection); nullptr stops it.
    void ZetGepubliceerd(std::vector<TGepubliceerd>* lijst) { gepubliceerd_ = lijst; }
    // Called with the module's name and the operation before every call of a module's
    // operation ("Reken_ZUZ", "BerekenModule"); shows the order of a run, and a hook that
    // raises stands for a module that fails.
    using TWaarnemer = std::function<void(const char* module, const char* operatie)>;
    void ZetWaarnemer(TWaarnemer waarnemer) { waarnemer_ = std::move(waarnemer); }

private:
    struct TStap;
    static const TStap kStappen[];

    // The context of the current run; raises outside a run.
    TRekenContext& Ctx();
    void Roep(TRekenModule& module, void (TRekenModule::*operatie)(), const char* naam);
    void Bereken(std::initializer_list<TRekenModule*> modules);
    // Tells every module that the run's module results stand (true) or no longer (false).
    void ZetUitkomstenVast(bool vast);
    // The TAN production of the grazing livestock, kg; kept while the results stand.
    extended TANProductieBedrijf();

    // The farm balance's ammonia loss per hectare, as the fertilisation reads it.
    float BalansMinBalansVerl(Temverl aVerl);

    // --- farm mineral balance, cycles and soil balances (driver_balance.cpp,
    //     driver_cycles.cpp, driver_soilbal.cpp)
    // Animals bought (aanvoer) or sold and dead, kg N ('N') or P ('P') for the farm.
    float DierenBalans(bool aanvoer, char aNP);
    // Nitrogen fixed by clover in grassland, kg N for the farm.
    float NBindingKlaver();
    // Legumes and catch crops ("GBV") and peat mineralisation ("MIN") of one land use 'G', 'M'
    // or 'A', kg N for the farm.
    float VlinderbloemigenN(char aLand);
    float VeenMineralisatieN(char aLand);
    // The nitrogen module's nitrous oxide of soil and housing and the other nitrogen gases of
    // housing.
    float BenN2O_Bodem_Gewas(char aGrond, Tn2obod aN2Oem);
    float BenN2O_Bodem(Tn2obod aN2Oem);
    float BenN2O_Stal(Tn2omop aN2Oem);
    float BenNOXN2_Stal(Tnoxmop aNOXem);
    // Direct soil nitrous oxide as kg N for the farm; 0 unless "N".
    float VerliesN2OBodem(const std::string& aNPx);

    // The cycle of herd, manure, soil and crop per hectare: supply from outside into a
    // compartment ("VEE", "GEW", "BOD", "MST"), output to outside ("V..." the herd, "EMBOD",
    // "EMNH3", "EMN2O", "EMNOV"), internal flows ("BG", "GV", "GB", "VM", "VB", "VB1", "VB2",
    // "MB") and the utilisation of a compartment or the farm ("TOT") in whole percent.
    float MinKringAan(const std::string& aNPx, const std::string& aSoort);
    float MinKringAfv(const std::string& aNPx, const std::string& aSoort);
    float MinKringInt(const std::string& aNPx, const std::string& aSoort);
    float MinBenutting(const std::string& aNPx, const std::string& aSoort);
    // The herd's balance per hectare: intake by feed group ("VG", "GK", "SM", "NT", "KV", "MP",
    // "TOT"), output ("MLK", "VEE", "MUT", "TOT") and the excretion it leaves.
    float VeeBalansAan(const std::string& aNPx, const std::string& aSoort);
    float VeeBalansAfv(const std::string& aNPx, const std::string& aSoort);
    float VeeBalansExc(const std::string& aNPx);

    // The soil balance of the farm per hectare of farm area: supply "OM", "WM", "KM", "KLV",
    // "GBV", "DEP", "MIN", "TOT"; removal "VG", "GK", "SM", "OV", "TOT"; surplus "TOT".
    float BodBalansAan(const std::string& aNPx, const std::string& aSoort);
    float BodBalansAfv(const std::string& aNPx, const std::string& aSoort);
    float BodBalansOvr(const std::string& aNPx, const std::string& aSoort);
    // The soil balance per hectare of one land use ("NATUUR", "GRASPR", "MAIS", "AKKER"); 0 for
    // another land or a land without area, before the item is looked at.
    float GrondBalansAan_N(const std::string& aGewas, const std::string& aSoort);
    float GrondBalansAan_P2O5(const std::string& aGewas, const std::string& aSoort);
    float GrondBalansAfv_N(const std::string& aGewas, const std::string& aSoort);
    float GrondBalansAfv_P2O5(const std::string& aGewas, const std::string& aSoort);
    float GrondBalansOver_N(const std::string& aGewas, const std::string& aSoort);
    float GrondBalansOver_P2O5(const std::string& aGewas, const std::string& aSoort);
    float GrondVerliesNH3_N(const std::string& aGewas, const std::string& aSoort);
    // Carbon to nitrogen of the home-grown ("EIGEN") or purchased ("AANVOER") feed.
    float CNverhVoer(const std::string& aEA);

    // --- the driver's results of the land uses and the cycles (driver_landuse.cpp)
    void LandgebruikBalansen();
    void Kringlopen();
    void Opbrengsten();
    void ProductieVerhoudingen();
    void MestKengetallen();
    void CNVerhoudingen();
    // The three checks of a full-cycle run, in their order (driver_checks.cpp).
    void Controles();

    void JaarWaarschuwing();
    void Referentiegroep();
    // The navigator edition's indicator records (driver_navigator.cpp).
    void VulNavigator();
    // The measured-feed pass and the confrontation record (driver_confrontation.cpp).
    void MeetvoerRonde();
    void ConfrontatieMetingen(TConfrontatie& c);
    void ConfrontatieKringloop();
    void Hoofdronde();
    void OverigeModules();
    void RegioVelden();
    void VulModules();
    void ExcretieTotalen();
    void KringloopResultaten();
    void AmmoniakTabellen();
    void KringloopBalansen();
    void Afronden();
    // What a run takes over of the input's manure stocks and rates (MestRunStart) and what it
    // left there (OnthoudMestRun).
    struct TMestRun;
    TMestRun MestRunStart(TRekenInvoer& invoer);
    void OnthoudMestRun(TMestRun run);

    std::unique_ptr<TReken_ZUZ> zuz_;
    std::unique_ptr<TReken_MST> mst_;
    std::unique_ptr<TReken_BEP> bep_;
    std::unique_ptr<TReken_BEA> bea_;
    std::unique_ptr<TReken_BEN> ben_;
    std::unique_ptr<TReken_BEC> bec_;

    std::optional<TRekenContext> ctx_;
    TBewaren bewaren_ = TBewaren::Alles();
    // The figures the driver keeps for speed (calc/driver/driver_internal.h): only the driver's
    // own sources see them, so a change to them rebuilds the driver alone.
    struct TGewichtRaster;
    struct TBewaard;
    struct TRefTabel;
    struct TGeheugen;
    std::unique_ptr<TGeheugen> geheugen_;
    const TGewichtRaster& GewichtRaster() const;
    // The supply with `nettoPlek` (when given) keeping the net supply it works out or reads.
    float RantsoenVers(const std::string& aNPV, const std::string& aVGSNKM, const std::string& aBNV,
                       std::optional<extended>* nettoPlek = nullptr);
    // A kept supply by nutrient 0 "N", 1 "P", 2 "V...", group 0..5 (V, G, S, N, K, M) and basis
    // 0 net, 1 gross, 2 losses; the texts are asked only to work a figure out.
    float RantsoenBewaard(int n, int g, int k, const std::string& aNPV, const std::string& aVGSNKM,
                          const std::string& aBNV);
    // The feeding losses of group `g` in `aNP`, without making texts while the figure is kept.
    float VoerVerlies(char aNP, int g);
    // The stocks and rates of the manure flows that the last few runs found and left, by input
    // (newest first; driver.cpp).
    std::vector<TMestRun> mestRuns_;
    std::uint64_t mestRunTeller_ = 0;  // the runs of this driver, for TRekenInvoer::MestRunMerk
    TRekenContext* actief_ = nullptr;  // the context the driver's accessors read: ctx_ or a side pass
    TMeldingen eigenMeldingen_;
    std::string normenCode_;
    bool referentie_ = false;  // this run determines the reference group
    std::vector<TGepubliceerd>* gepubliceerd_ = nullptr;
    TWaarnemer waarnemer_;

    // The result tables ask the same balances, their parts, the dairy herd's land and the
    // footprint totals again and again; inside a TBewaarVenster each is worked out once
    // (TBewaard in calc/driver/driver_internal.h).
    using TBewaarPlek = std::optional<float>;
    // The reference value of `aVeld` in column `aKolom`: the field named `aVeld`, or the name
    // `aNaam` makes of both, worked out only when the value is not kept.
    float RefGetal(const char* aVeld, int aKolom, std::string (*aNaam)(const char*, int) = nullptr);
    TRefTabel& RefTabel(std::uint64_t aVulling, char aTeken);
    void VergeetBewaard();
    class TBewaarVenster {
    public:
        explicit TBewaarVenster(TReken& reken);
        ~TBewaarVenster();
        TBewaarVenster(const TBewaarVenster&) = delete;
        TBewaarVenster& operator=(const TBewaarVenster&) = delete;

    private:
        TReken& reken_;
        bool aan_;  // keeping is on (bw_tabellen)
    };
    // A figure kept in `plek` inside a window, worked out afresh outside one.
    template <class T, class F>
    T Bewaar(std::optional<T>& plek, F&& reken);
    // Place of a code in a list of the codes kept; -1 for another code or outside a window.
    template <std::size_t N>
    int BewaarIndex(const char* const (&lijst)[N], const std::string& code) const;
    float OppBedrijfBewaard();
    float BemestingBewaard(const std::string& aNPx, Tbemesten aMest, const std::string& aBNV);
    // The farm balance by item without texts; `nut` 0 "N", 1 "P", 2 "P2O5".
    float BalAan(int nut, TBalAan i);
    float BalAfv(int nut, TBalAfv i);
    float BalMut(int nut, TBalMut i);
    float BalOver(int nut);
    // An item (not a total) in kg N ('N') or kg P ('P') for the farm: "P" and "P2O5" share it.
    extended BalAanKg(char c, TBalAan i);
    extended BalAfvKg(char c, TBalAfv i);
    extended BalMutKg(char c, TBalMut i);
    // The getters without keeping: each works its figure out afresh.
    float MinBalansBodemVers(const std::string& aNPx);
    float MinBalansVerlVers(Temverl aEmVerl);
    float DierenBalansVers(bool aanvoer, char aNP);
    float MinBenuttingVers(const std::string& aNPx, const std::string& aSoort);
    float VeeBalansAanVers(const std::string& aNPx, const std::string& aSoort);
    float VeeBalansAfvVers(const std::string& aNPx, const std::string& aSoort);
    float BodBalansAanVers(const std::string& aNPx, const std::string& aSoort);
    float BodBalansAfvVers(const std::string& aNPx, const std::string& aSoort);
    // The soil balance of a land use by place, kept and afresh; the text getters read their
    // codes into these.
    float Grond(TGrondSoort aSoort, int aLand, TGrondPost aPost);
    float GrondVers(TGrondSoort aSoort, int aLand, TGrondPost aPost);
    float GrondCode(TGrondSoort aSoort, const std::string& aGewas, const std::string& aPost);
    // The grassland of OppGrasEigen with the gross grass products sold worked out by the caller.
    float OppGrasEigen(extended aVerkochtGk);
    float AllocMelkveeGraslandVers();
    float AllocMelkveeMaislandVers();
    float AllocMelkveeAkkerlandVers();
    float GetDzhMelkvee_EnergieVers(int aIndex);
    extended TeeltRij(int aLand, int aRij);
    float RefOpbrengst(int aLand, int aRij, const char* const (&aVelden)[5]);
    extended BkgNIRGas(int aGas);
    float DzhMelkvee_OvrBodem(int aIndex);
    float DzhBedrijf_OvrBodem(int aIndex);
};

// The date and time as the driver stamps a run: "d mmmm yyyy - hh:mm:ss" with the Dutch name
// of the month in full ("7 maart 2026 - 09:05:03").
std::string RekenDatumTijdTekst(std::chrono::local_seconds tijd);

}  // namespace tolvane
