#pragma once
// Completion of a plan that a reader has just filled, before anybody uses it: regional and soil
// norms for the farm's postcode, missing feed values from the norms, old housing and feed codes
// replaced by current ones, fields of later file versions derived for older files, and a few
// summary fields and flags. Each step works on one screen-input record; the only effect on the
// norm store is the reload (or emptying) of its regional records.
//
// Versions of a record's origin: a native file (XML_Type xml_nn) by Bestand_Versie, any XML
// document by XML_Schema.

#include <cstdint>
#include <string>

#include "model/enums.h"
#include "model/screen_input.h"

namespace tolvane {

class TNormen;

// --- the sequence per origin ----------------------------------------------------------------
// Everything after the reader converted the feed codes and numbered the batches, chosen by the
// record's XML_Type:
// - xml_nn (native file) and xml_zr: AanvullenVoerpartijen, VulRegioNormen, ConverteerStalcodes,
//   ConverteerOudeAkkerbouw, VulBodemNormen, AanvullenNulwaarden, BerekenSaldi, VulStallen;
// - xml_qf: the same, and for a prognosis plan the herd's phosphate excretion into
//   NavigatorDoel.Fosfaat_Recht;
// - xml_zuz: AanvullenVoerpartijen and ConverteerStalcodes; the store's regional records are
//   emptied, since the plan loads none.
// Raises what ConverteerStalcodes and the regional reads raise.
void VoltooiNaLezen(TSchermInvoer& invoer, TNormen& normen);
// The same without AanvullenVoerpartijen, for readers that complete the batches themselves
// right after numbering them.
void AanvullenNaLezen(TSchermInvoer& invoer, TNormen& normen);

// --- the steps ------------------------------------------------------------------------------
// Whether a plan uses regional norms: the development, VUM and QF editions, or a full-cycle or
// navigator plan.
bool GebruiktRegioNormen(const TSchermInvoer& invoer);

// Loads the regional records of the farm's postcode (upper case, blanks removed): for land "EU"
// or "NW" from that land's regional rows with any postcode, for any other land as a Dutch farm
// ("NL"). A plan without regional norms, or a farm read as Dutch without a Dutch postcode,
// empties them, so it never sees the regional values of the farm read before it.
void VulRegioNormen(const TSchermInvoer& invoer, TNormen& normen);

// Completes one batch of a feed group (voer_gk .. voer_mp) that has a feed (SoortNr > 0) and a
// quantity or sale above 0: a DS that rounds to 0 from the feed's dry matter, a VEM that rounds
// to 0 from VEMex (for concentrates and milk products per kg dry matter). A number outside the
// group's list leaves the batch as it is.
void AanvullenVoerpartij(RecVoorraadPartij& partij, TvoerCat categorie, const TNormen& normen);
// Every batch of the fifteen lists; then bought marks processed products laid in as bought,
// and the typed footprint of concentrate stocks at the start and the end is split.
void AanvullenVoerpartijen(TSchermInvoer& invoer, const TNormen& normen);

// Zero VEM values of feed sold and of harvested second crops, from their VEMex.
void AanvullenNulwaarden(TSchermInvoer& invoer);

// The farm's own share of the registered energy use per carrier.
void BerekenSaldi(TSchermInvoer& invoer);

// Manure-product flags that follow from the rest of the input; flags are only set.
void VulStallen(TSchermInvoer& invoer, const TNormen& normen);

// Old housing codes of the dairy stalls and the intensive categories replaced by current ones.
// In a record old enough to carry only old codes, a code without a conversion raises
// "Oude stalcode niet gevonden in conversielijst voor codering stallen melkvee: <code>" or
// "Oude stalcode niet gveonden in conversielijst voor codering stallen intensief: <code>".
void ConverteerStalcodes(TSchermInvoer& invoer, const TNormen& normen);

// Replaces an old feed code in place: the translation rows apply in list order, each when the
// record's version lies below the row's, the code equals the row's old code exactly and the
// row is newer than the one applied last, so conversions chain. Other codes stay as they are.
void ConverteerVoercode(std::string& code, TxmlType xmlType, std::int32_t xmlSchema, std::int32_t bestandVersie,
                        const TNormen& normen);
// ConverteerVoercode on the code of every batch of the fifteen lists.
void ConverteerVoercodes(TSchermInvoer& invoer, const TNormen& normen);

// Soil data that older files did not carry, from the regional soil norms that VulRegioNormen
// loaded for this plan; current records are left as they are.
void VulBodemNormen(TSchermInvoer& invoer, const TNormen& normen);

// Older files held one arable area per crop: it is divided over main and second crop. For
// every record the crop totals are recomputed and jnAkkerbouw set when a crop has an area.
void ConverteerOudeAkkerbouw(TSchermInvoer& invoer);

// Phosphate (P2O5, kg) excreted by the herd in a year, the milk up to day `dagnummer` taken
// as the milk of the year.
float BerekenFosfaatExcretie(const TNormen& normen, std::int32_t jaar, std::int32_t dagnummer, float nKoe, float nPink,
                             float nKalf, float kgMelk);

}  // namespace tolvane
