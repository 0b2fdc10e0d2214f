#pragma once
// The model's fixed parameters that sensitivity and factor-set runs vary. Every module asks
// these functions instead of using the base values, so one evaluation number or one factor
// set varies a parameter everywhere at once. Evaluation numbers come in groups of four that
// scale one parameter by 0.8, 0.9, 1.1 and 1.2. Inside a library every function gives its
// plain base value.

#include <cstdint>
#include <string_view>

#include "model/records.h"

namespace tolvane {

class TNormen;

float Vg_Vem(std::string_view grassoort);  // "VGN", "VGP"
float FactorN_Weidgras();
float FactorN_Zstvgras();
float FactorP_Weidgras();
float FactorP_Zstvgras();
float FactorGrasopname();
float PcScheurenZaaigras();
// Energy requirement of an animal kind (1 lactating cows, 2 dry cows, 3 heifers, 4 calves),
// with the plan's own correction of the requirement.
float VemBehoefte_Pc(const RecParam_VemBeh& paramVemBeh, std::int32_t diersoort);
float FactorGewicht_Type(std::int32_t rasIndex);
std::int32_t DagenDroogstand();
std::int32_t DagenLactatie();
float FactorVemBehoefteA();
float FactorVemBehoefteB();
float AandeelExtraGk();
float AandeelExtraSm();

// Supplementary feed of an other-grazer category 1..17, organic or conventional.
float Kvem_Vg_OvGraas(const TNormen& normen, std::int32_t categorie, bool bio);
float Kvem_Gk_OvGraas(const TNormen& normen, std::int32_t categorie, bool bio);
float Kvem_Sm_OvGraas(const TNormen& normen, std::int32_t categorie, bool bio);
float Kvem_Nt_OvGraas(const TNormen& normen, std::int32_t categorie, bool bio);
float Kvem_Kv_OvGraas(const TNormen& normen, std::int32_t categorie, bool bio);
float Kvem_Mp_OvGraas(const TNormen& normen, std::int32_t categorie, bool bio);

// Losses in percent, and the fraction that remains.
float VerliesPc_Voeren(std::string_view voersoort);  // "RV", "NT", "NT_RV", "NT_BP", "KV", "MP"
float VerliesPc_ConsN(std::string_view gewas);       // "GK", "SM", "OV"
float VerliesPc_ConsP(std::string_view gewas);
float VerliesPc_ConsVEM(std::string_view gewas);
float VerliesPc_ConsDS(std::string_view gewas);
float RestFr_Voeren(std::string_view voersoort);
float RestFr_ConsN(std::string_view gewas);
float RestFr_ConsP(std::string_view gewas);
float RestFr_ConsVEM(std::string_view gewas);
float RestFr_ConsDS(std::string_view gewas);
// Field losses in percent between gross and net harvest of grass products and maize silage, and
// the loss of fresh grass cut for barn feeding or for sale; no run varies them.
inline constexpr float VeldverliesPc_Gk = 5.0f;
inline constexpr float VeldverliesPc_Sm = 2.0f;
inline constexpr float MaaiverliesPc_Vg = 7.0f;

}  // namespace tolvane
