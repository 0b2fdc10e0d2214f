#pragma once
// The manure flow module: the scrubber-water nitrogen, the split of grazing-animal excretion,
// fertilisation per hectare by land use, the milking-parlour water and the manure-check
// figures of the manure balance. The manure flows themselves are not computed yet: their
// quantities and contents stay zero.

#include <string>

#include "calc/module.h"
#include "model/enums.h"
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

// The module's intermediate results of one pass; reset at the start of every run.
struct TMSTVelden {
    single FDmGraasNaarOpslag_Ton = 0;
    RecMestToed FProductieWmGraas, FProductieDmGraas, FProductieVmGraas, FProductieSpuiwat, FProductieStripwat;
    RecMestToed FAanwDmGraas, FAanwVmGraas, FAanwDmStal, FAanwVmStal;
    single FSpuiwaterDmGraasN = 0, FSpuiwaterDmStalN = 0;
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
    bool operator==(const TMSTVelden&) const = default;
};

class TReken_MST : public TRekenModule {
public:
    explicit TReken_MST(TReken& reken) : TRekenModule(reken, "Reken_MST") {}

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TMSTVelden& Velden() const { return v_; }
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

    // Cleaning water of the milking parlours into the manure, litres per day.
    float HoevWarmWater() const;

private:
    void BerekenSpuiwaterN();
    // The manure flows are not computed yet; they leave their quantities at zero.
    void BerekenMeststromen() {}
    // The driver's gross mineral fertiliser.
    float DriverBemestingKmBruto(const char* aHNPx) const;

    // Land 0 nature, 1 productive grassland, 2 maize, 3 arable.
    float BemestHa(int aLand, const std::string& aHNPx, Tbemesten aMest) const;
    // The driver's geese droppings on nature land or productive grassland.
    float DriverGanzenExcretie(bool natuur, char aNP) const;

    TMSTVelden v_;
};

}  // namespace tolvane
