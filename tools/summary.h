#pragma once
// The short account of a calculated farm-year that `tolvane-tool reken --samenvatting` prints:
// one block per subject, each from the run's input, output and driver.

namespace tolvane {
class TRekenInvoer;
class TRekenUitvoer;
class TReken;
}  // namespace tolvane

namespace tolvane::tool {

void Samenvatting(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken);

// The headline figures of a calculated year from its output alone (so also of a history year
// whose driver has moved on): excretion, ammonia, soil surplus, the four closure residuals and
// the greenhouse gases per kg of corrected milk (summary.cpp).
void Kopcijfers(const TRekenInvoer& in, const TRekenUitvoer& uit);
// Excretion per group and animal; phosphate, crop production and ammonia (summary.cpp).
void SamenvattingUitscheiding(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken);
void SamenvattingFosfaatAmmoniak(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken);
// Nitrogen soil balance per land use, N2O and NOx (summary_soil.cpp).
void SamenvattingBodem(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken);
// The manure-flow table per kind (summary_manure.cpp).
void SamenvattingMest(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken);
// Greenhouse gases per source and gas, footprint per kg of corrected milk (summary_ghg.cpp).
void SamenvattingBroeikas(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken);
// Farm-gate balance, cycle compartments, soil balances, closure residuals (summary_balance.cpp).
void SamenvattingBalansen(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken);
// Portrait and key figures beside the reference group (summary_portrait.cpp).
void SamenvattingPortret(const TRekenInvoer& in, const TRekenUitvoer& uit, const TReken& reken);

}  // namespace tolvane::tool
