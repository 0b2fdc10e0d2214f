#pragma once
// Feed values that the norms do not hold as fixed numbers: digestible crude protein,
// digestibility of organic matter, enteric methane and the carbon footprint of a feed batch.
// For the standard feeds of a group a formula of the batch's contents applies, for the others
// the value of the feed table. The routines keep nothing between calls; everything they read
// (feed lists, the standard feed numbers, greenhouse-gas rows) is that of the norm store handed
// in, and their messages go to that store's list (TNormen::Meldingen). Every quantity is single
// precision.
//
// Contents of a batch: RE crude protein, RAS crude ash, VEM feed energy, NDF fibre, ZET starch,
// P phosphorus (per kg dry matter for roughage, per kg product for concentrates and milk
// products), DS dry matter in g per kg.
//
// A feed number outside its group's list sends "<routine>, onbekende index: <nr>" and gives 0
// (a footprint stays all zero); nothing is raised. A methane class outside 1..3 gives 0, except
// where the standard grass-silage formulas limit the result to at least 15.

#include <cstdint>

#include "model/records.h"

namespace tolvane {

class TNormen;

// Footprint of a batch: 1 biogenic, 2 fossil, 3 land-use change, 4 peat oxidation, 0 the sum.
using TVoerCO2 = arr04;

// --- digestible crude protein --------------------------------------------------------------
float RE_VgP(float nPerVem);  // crude protein of fresh grass from nitrogen per VEM
float VRE_Vg(const TNormen& normen, std::int32_t nr, float RE);
float VRE_Gk(const TNormen& normen, std::int32_t nr, float RE, float RAS);
float VRE_Sm(const TNormen& normen, std::int32_t nr, float RE, float RAS);
float VRE_Nt(const TNormen& normen, std::int32_t nr, float RE);
float VRE_Kv(const TNormen& normen, std::int32_t nr, float DS, float RE);
float VRE_Mp(const TNormen& normen, std::int32_t nr, float RE);

// Digestibility of the organic matter of a concentrate, as a fraction.
float VCOS_Kv(const TNormen& normen, std::int32_t nr, float DS, float VEM, float P);

// --- methane (class 1..3) -------------------------------------------------------------------
float CH4_Gk_Ex(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float VEM, float RE, float RAS);
float CH4_Sm_Ex(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float VEM);
float CH4_Kv_Ex(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float DS, float RE);  // per kg product
float CH4_Vg(const TNormen& normen, std::int32_t nr, std::int32_t klasse);
float CH4_Nt(const TNormen& normen, std::int32_t nr, std::int32_t klasse);
float CH4_Gk(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float NDF);
float CH4_Sm(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float NDF, float ZET);
float CH4_Kv(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float DS);  // per kg product
float CH4_Mp(const TNormen& normen, std::int32_t nr, std::int32_t klasse, float DS);  // per kg product

// --- footprint ------------------------------------------------------------------------------
// `aankoop`: the batch was bought, which adds its transport; `overig`: the footprint of a batch
// that was not bought. With neither the footprint stays zero. The four shares are the farm's
// fractions of grassland on coastal peat, raised peat, coastal peaty and raised peaty soil.
void CO2_Vg(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, float pcVeenKust,
            float pcVeenHoog, float pcMoerKust, float pcMoerHoog, TVoerCO2& co2);
void CO2_Gk(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, float pcVeenKust,
            float pcVeenHoog, float pcMoerKust, float pcMoerHoog, TVoerCO2& co2);
void CO2_Sm(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, TVoerCO2& co2);
void CO2_Nt(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, TVoerCO2& co2);
void CO2_Mp(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, TVoerCO2& co2);
// `dosis1`, `dosis2`: doses of the two feed additives.
void CO2_Kv(const TNormen& normen, std::int32_t nr, bool aankoop, bool overig, float DS, float RE, float dosis1,
            float dosis2, TVoerCO2& co2);

// Splits the footprint typed for a concentrate batch with a feed-specific footprint (CO2ex)
// into its fossil and land-use parts (CO2f, CO2l; CO2b and CO2v become "0"). A batch without a
// description, without a footprint above 0, with another feed or with a number outside the
// concentrate list is left as it is.
void BerekenCFP_KvPartij(const TNormen& normen, RecVoorraadPartij& partij);

}  // namespace tolvane
