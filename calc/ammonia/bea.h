#pragma once
// The ammonia module: ammonia and the other nitrogen gases of housing, outside storage,
// processing, grazing, application and crops, in kg N per farm-year, with the TAN of excretion
// and manure production they rest on.

#include <cstdint>
#include <string>
#include <memory>

#include "calc/driver/module.h"
#include "model/enums.h"
#include "model/records.h"

namespace tolvane {

// The module's stored emissions of one pass (kg N per year); reset at the start of every run.
struct TBEAVelden {
    float AmmoniakN_stalmlk = 0, AmmoniakN_stalovg = 0, AmmoniakN_stalint = 0;
    float AmmoniakN_mopexmlk = 0, AmmoniakN_mopexovg = 0, AmmoniakN_mopexint = 0;
    float AmmoniakN_mestbewmlk = 0, AmmoniakN_mestbewovg = 0, AmmoniakN_mestbewint = 0;
    float AmmoniakN_wmest = 0;
    float AmmoniakN_omgras = 0, AmmoniakN_ommais = 0, AmmoniakN_omakk = 0;
    float AmmoniakN_kmgras = 0, AmmoniakN_kmmais = 0, AmmoniakN_kmakk = 0;
    float AmmoniakN_verlwg = 0;
    float AmmoniakN_verlog = 0, AmmoniakN_verlom = 0, AmmoniakN_verloa = 0;
    float AmmoniakN_verloa_Vang = 0;  // of AmmoniakN_verloa: the catch crops on arable land
    float AmmoniakN_verlsg = 0;
    float OverigN_stalmlk = 0, OverigN_stalovg = 0, OverigN_stalint = 0;
    float OverigN_mopexmlk = 0, OverigN_mopexovg = 0, OverigN_mopexint = 0;
    float OverigN_mestbew = 0;
    float NOx_mestbew_graas = 0, NOx_mestbew_stal = 0;
    float EmissieN_stop_mlk_dm = 0, EmissieN_stop_mlk_vm = 0, EmissieN_stop_mlk = 0;
    bool operator==(const TBEAVelden&) const = default;
};

// What the module keeps for speed (calc/ammonia/bea_internal.h).
struct TBEAGeheugen;
struct TBEAStalCode;

class TReken_BEA : public TRekenModule {
public:
    explicit TReken_BEA(TReken& reken);
    ~TReken_BEA() override;

    void SetRekenObject(TRekenContext& ctx) override;
    void BerekenModule() override;
    void VulRekenUitvoer() override;

    const TBEAVelden& Velden() const { return v_; }

    // Computes every stored emission of the pass.
    void SetAmmoniakEmissies();
    // Emission percentages of slurry application per method on grassland and on maize and
    // arable land, by the farm's land code.
    void PcNH3_Drijfmest(arr6& e_g, arr5& e_b) const;
    // NH3 percentage of the N in grass lost as fresh grass or in the field, from its N
    // content in g per kg dry matter; 0 at or below some 13.2 g.
    static float PcNH3_Gras(float ghN);

    // --- excretion and TAN per animal group (bea_tan.cpp); kg N per year
    // Dairy group 1 cows, 2 heifers, 3 calves; other-grazer category 1..17. aN "N" or "TAN";
    // aSW 'S' in the house, 'W' at pasture, 'T' both.
    float Excretie_MelkveeGroep(int aGrp, const std::string& aN, char aSW) const;
    float Excretie_OvGraasGroep(int aGrp, const std::string& aN, char aSW) const;
    float Excretie_TAN_Melkvee(char aSW) const;
    float Excretie_TAN_OvGraas(char aSW) const;
    float TAN_ProductieDm_Melkvee() const;
    float TAN_ProductieVm_Melkvee() const;
    float TAN_ProductieWm_Melkvee() const;
    float TAN_ProductieDm_OvGraas() const;
    float TAN_ProductieVm_OvGraas() const;
    float TAN_ProductieWm_OvGraas() const;
    // TAN as a percentage of the excreted N; 0 without excretion.
    float Excretie_pcTAN_Melkvee() const;
    float Excretie_pcTAN_OvGraas() const;

    // --- housing factors and stable measures (bea_housing.cpp); aGrp "MK", "PI", "KA"
    float EmissieFactor_Stal(const std::string& aGrp, Temibron aEmiBron) const;
    float Emissiefactor_Maatregel_Stal(const std::string& aGrp, Temibron aEmiBron) const;

    // --- nitrogen gases and ammonia per category (bea_emissions.cpp)
    float EmissieN_Stal_Melkvee(TemGasN aEmGasN, TdvSoort aDV, Temibron aEmiBron) const;
    float EmissieN_Stal_OvGraas(TemGasN aEmGasN, TdvSoort aDV) const;
    float EmissieN_Stal_Intensief(TemGasN aEmGasN, TdvSoort aDV) const;
    float EmissieN_Mopex_Melkvee(TemGasN aEmGasN, TdvSoort aDV) const;
    float EmissieN_Mopex_OvGraas(TemGasN aEmGasN, TdvSoort aDV) const;
    float EmissieN_Mopex_Intensief(TemGasN aEmGasN, TdvSoort aDV) const;
    float EmissieN_MestBewerk_Graasdier(TemGasN aEmGasN, TomSoort aOm) const;
    float EmissieN_MestBewerk_Intensief(TemGasN aEmGasN, TomSoort aOm) const;
    float EmissieN_Weiden_Melkvee() const;
    float EmissieN_Weiden_OvGraas() const;
    float EmissieN_Stal(TdvSoort aDV) const;
    float EmissieNmin_Stal(TdvSoort aDV) const;
    float EmissieNorg_Stal(TdvSoort aDV) const;
    float EmissieN_Mopex(TdvSoort aDV) const;
    // kg NH3 of a category; with alloc the part allotted to the dairy herd.
    float AmmoniakEmissie(TemNH3 aEmNH3) const;
    float AmmoniakEmissie_Alloc(TemNH3 aEmNH3, bool alloc) const;
    // TAN share in percent of the farm's own slurry and solid manure when applied.
    float PcTAN_UitrijdenEigenDm() const;
    float PcTAN_UitrijdenEigenVm() const;

private:
    float Excretie_N_Melkvee(char aSW) const;
    float Excretie_N_OvGraas(char aSW) const;
    float ProductieTAN_MelkveeGroep(int aGrp, const std::string& aMest) const;
    // The kept figures' own work.
    float Excretie_MelkveeGroepBerekend(int aGrp, const std::string& aN, char aSW) const;
    float ProductieTAN_MelkveeGroepBerekend(int aGrp, const std::string& aMest) const;
    float Excretie_OvGraasGroepBerekend(int aGrp, const std::string& aN, char aSW) const;
    float ProductieTAN_OvGraasGroepBerekend(int aGrp, const std::string& aMest) const;
    float EmissieN_Stal_MelkveeBerekend(TemGasN aEmGasN, TdvSoort aDV, Temibron aEmiBron) const;
    float EmissieFactor_StalBerekend(const std::string& aGrp, Temibron aEmiBron) const;
    TBEAStalCode StalCode(int i) const;
    float Emissiefactor_Maatregel_StalBerekend(const std::string& aGrp, Temibron aEmiBron) const;
    float ProductieTAN_OvGraasGroep(int aGrp, const std::string& aMest) const;
    float PcTAN_UitrijdenEigen(TdvSoort aDV) const;
    float EmissieN_Mopex_Intensief_Cat(TemGasN aEmGasN, TdvSoort aDV, int aCat) const;
    float EmissieN_Stal_Intensief_Cat(TemGasN aEmGasN, TdvSoort aDV, int aCat) const;

    // The dairy herd's shares of grassland, maize land and arable land, once each per question.
    struct TAllocFactoren {
        float Waarde[3] = {0, 0, 0};
        bool Bekend[3] = {false, false, false};
    };
    float AmmoniakEmissie_Alloc(TemNH3 aEmNH3, bool alloc, TAllocFactoren& f) const;

    float FactorVerdunning() const;
    float FactorOmstandigheden() const;
    float FactorZodenbemester() const;

    // The manure-flow module's figures this module reads; 0 while that module calculates
    // nothing (contents of applied manure, processing emissions, digested tonnes, the split of
    // excretion over slurry and solid manure, fertilisation per hectare).
    float MstGehalte_N(TomSoort om) const;
    float MstGehalte_pcTAN(TomSoort om) const;
    float MstEmissieStrippen_NH3() const;
    float MstEmissieBewerking(TomSoort om, bool graasdier, TemGasN gas) const;
    float MstVerdelingMestExcretieMelkveeDV(TdvSoort aDV) const;
    float MstVerdelingMestExcretieOvGraasDV(TdvSoort aDV) const;
    float MstBemestingHa(const std::string& land, const std::string& soort) const;
    // The nitrogen module's above-ground crop residue of arable crop 1..15; 0 while that
    // module calculates nothing.
    float BenNGewasrest_Akker(int aAkkNr) const;

    void ContextGewisseld() override;
    // The kept figure at a place, or the one worked out and kept there under the feed module's
    // current number.
    std::uint64_t Stempel() const;
    template <class F>
    float Onthoud(TBewaardGetal<std::uint64_t>& plek, const F& bereken) const {
        const std::uint64_t stempel = Stempel();
        if (stempel == 0) return bereken();
        if (plek.Nr == stempel) return plek.W;
        const float w = bereken();
        if (Stempel() == stempel) plek = {w, stempel};
        return w;
    }

    TBEAVelden v_;
    std::unique_ptr<TBEAGeheugen> geheugen_;  // never part of the fields record
};

}  // namespace tolvane
