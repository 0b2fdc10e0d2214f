#pragma once
// Constant code tables that turn input numbers into texts and codes, the constants read by
// the calculation modules, the housing-code translation row and small domain routines
// (milk per animal, manure separation, breed and litter codes, postcode test, feed ranges).

#include <cstdint>
#include <string>
#include <string_view>

#include "model/enums.h"
#include "model/fixed_array.h"
#include "model/messages.h"
#include "model/records.h"

namespace tolvane {

using TekstTabel2 = Arr<std::string_view, 1, 2>;
using TekstTabel3 = Arr<std::string_view, 1, 3>;
using TekstTabel4 = Arr<std::string_view, 1, 4>;
using TekstTabel02 = Arr<std::string_view, 0, 2>;
// Name tables that the dump's lookups and the window's lists also take, as C strings.
using NaamTabel3 = Arr<const char*, 1, 3>;
using NaamTabel4 = Arr<const char*, 1, 4>;

extern const TekstTabel2 BedrijfsTypeNamen;     // farm type 1..2
extern const TekstTabel2 BedrijfsTypeCodes;
extern const NaamTabel3 RasNamen;               // breed size 1..3
extern const TekstTabel02 ZuurNamen;            // acid of stripping 0..2
extern const TekstTabel02 ZuurCodes;
extern const TekstTabel02 MethOxiNamen;         // methane treatment 0..2
extern const TekstTabel02 MethOxiCodes;
extern const TekstTabel4 StrooiselNamen;        // litter kind 1..4
extern const NaamTabel4 MelkSysteemNamen;       // milking system 1..4
extern const TekstTabel4 MelkSysteemKort;
extern const TekstTabel4 MelkSysteemCodes;
extern const TekstTabel2 MelkFrequentieNamen;
extern const TekstTabel2 MelkFrequentieCodes;
extern const TekstTabel2 ReinigingNamen;
extern const TekstTabel2 ReinigingCodes;
extern const TekstTabel2 ReinigingswaterNamen;
extern const TekstTabel2 ReinigingswaterKort;
extern const TekstTabel2 ReinigingswaterCodes;
extern const NaamTabel4 EnergieBronNamen;       // energy source 1..4
extern const TekstTabel4 EnergieBronCodes;
// The measures in housing 1..8 as the report and the ammonia module's messages name
// them, and their reduction in percent (6 acts through the extra housing ammonia instead).
extern const Arr<std::string_view, 1, 8> StalMaatregelTeksten;
extern const Arr<float, 1, 8> StalMaatregelEffecten;
// The measures in slurry application 1..5, as the report names them.
extern const Arr<std::string_view, 1, 5> AanwendMaatregelTeksten;
extern const Arr<float, 1, 5> AanwendMaatregelWaarden;  // related to 17 by the ammonia module
extern const Arr<float, 1, 3> RasGewichtFactoren;
extern const Arr<float, 1, 2> ForfaitNBio;              // heifers, calves
extern const Arr<float, 1, 6> AmmoniakKengetallen;

// One row of the housing-code translation table.
struct TStalCodEx {
    std::string Diergroep, StalCod_RAV, StalCod_OW;
    std::int32_t VersieTvn = 0, VersieXml = 0;
};

// Fat-and-protein-corrected milk per animal; pass 1 animal for the herd's total.
float FPCMPerDier(std::int32_t nDieren, float kgMelk, float pcVet, float pcEiwit);
void BerekenScheidingFractie(TomSoort soort, const RecMestSamenstelling& mest, RecMestSamenstelling& fractie,
                             float aandeelDik, float nDik, float pDik);
void BerekenScheidingFractieNorm(TomSoort soort, const RecMestSamenstelling& mest, RecMestSamenstelling& fractie,
                                 float rendementDS, float gehalteDS);
// "GROOT", "MIDDEL" or "KLEIN" for breed 1..3; another number gives "" after the message
// "ConversieRasNr_Code: onbekend nummer: <nr>" to the caller's list.
std::string ConversieRasNr_Code(std::int32_t rasNr, TMeldingen* meldingen);
std::int32_t StrooiselIndex(std::string_view naam);
bool IsGeldigePostcode(std::string_view postcode);
// Plausible range of a feed value for a feed group, from one table; a value the table does not
// hold gives 0..0 after the message "GetMinMax_Voer: Onbekende voederwaarde: <value>" to the
// caller's list.
void GetMinMax_Voer(TvoerCat groep, TVoerVal waarde, float& minimum, float& maximum, TMeldingen* meldingen);
float ConverteerVem(float x);
float ConverteerVemTerug(float x);

// The evaluation numbers of a sensitivity run (the internal editions), 0 the standard one.
inline constexpr std::int32_t kAantalEvaluaties = 70;
// The text of evaluation `nr` as the window lists it and the dump writes it ("Standaard" for 0;
// a number no parameter reads is "niet in gebruik"); empty outside 0..69.
std::string EvaluatieTekst(std::int32_t nr);

}  // namespace tolvane
