#pragma once
// The calculation driver: turns one farm-year's calculation input into its results with the
// norm store. It owns the six modules, hands them one run context, runs them in their fixed
// order, adds its own results and marks a full run complete. One driver serves many runs, one
// at a time; nothing of a run survives into the next but what the input carries.

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/run_context.h"

namespace tolvane {

class TRekenModule;
class TReken_ZUZ;
class TReken_MST;
class TReken_BEP;
class TReken_BEA;
class TReken_BEN;
class TReken_BEC;

class TReken {
public:
    TReken();
    ~TReken();
    TReken(const TReken&) = delete;
    TReken& operator=(const TReken&) = delete;

    // One full calculation of the farm-year in `invoer` into `uitvoer`, which the caller hands
    // over freshly reset. Messages of the run go to `meldingen`; without a list they go to the
    // driver's own (Meldingen()). Failures leave as exceptions after `RekenDatumTijd` is set;
    // `UitvoerCompleet` is then false. The manure flows' raised stocks and limited and spread
    // application rates hold during the run only; `invoer` gets back the values it came with.
    void BerekenUitvoer(TRekenInvoer& invoer, TRekenUitvoer& uitvoer, const TNormen& normen,
                        TMeldingen* meldingen = nullptr);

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

    // --- land-use balances, farm and soil cycles, yields, production ratios, manure key
    //     figures, C/N of the feed (driver_landuse.cpp); ration, fresh-grass and cycle closure
    //     checks (driver_checks.cpp)

    // --- reference group (driver_reference.cpp); excretion totals and indicator tables
    //     (driver_indicators.cpp); farm portrait (driver_portrait.cpp); ration and feed
    //     efficiency (driver_ration.cpp); dashboards (driver_dashboard.cpp); scores
    //     (driver_scores.cpp); ammonia and TAN key figures (driver_ammonia.cpp)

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

    // The farm balance's ammonia loss per hectare; zero until the farm balance is there.
    float BalansMinBalansVerl(Temverl aVerl);

    void JaarWaarschuwing();
    void Referentiegroep();
    void MeetvoerRonde();
    void Hoofdronde();
    void OverigeModules();
    void RegioVelden();
    void VulModules();
    void ExcretieTotalen();
    void KringloopResultaten();
    void AmmoniakTabellen();
    void KringloopBalansen();
    void Afronden();

    std::unique_ptr<TReken_ZUZ> zuz_;
    std::unique_ptr<TReken_MST> mst_;
    std::unique_ptr<TReken_BEP> bep_;
    std::unique_ptr<TReken_BEA> bea_;
    std::unique_ptr<TReken_BEN> ben_;
    std::unique_ptr<TReken_BEC> bec_;

    std::optional<TRekenContext> ctx_;
    TMeldingen eigenMeldingen_;
    std::string normenCode_;
    bool referentie_ = false;  // this run determines the reference group
    std::vector<TGepubliceerd>* gepubliceerd_ = nullptr;
    TWaarnemer waarnemer_;
};

// The date and time as the driver stamps a run: "d mmmm yyyy - hh:mm:ss" with the Dutch name
// of the month in full ("7 maart 2026 - 09:05:03").
std::string RekenDatumTijdTekst(std::chrono::local_seconds tijd);

}  // namespace tolvane
