#pragma once
// Plausibility signals: one key figure of a farm-year outside the range held plausible, or an
// input the calculation had to adjust, with what to check. Two families (input, result), each
// with its own list, refilled whole by every evaluation of that family.
//
// Rules are descriptor rows (number digits, code, texts, format, bounds, value, condition,
// advice id) walked by one routine; loops over entries and categories are code that emits
// through VoegSignaalToe.

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/enums.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"

namespace tolvane {

// One signal; every field a text except the user's mark.
struct TSignalering {
    bool CheckOk = false;  // marked as looked at by the user; false when made
    std::string Sign_num;  // decimal digits
    std::string Sign_cod;  // type letter, category, "_", the rule's code
    std::string Categorie, Onderwerp, Soort, Kengetal, Waarde, Kenmerk, Actie;
    bool operator==(const TSignalering&) const = default;
};
using TSignaleringen = std::vector<TSignalering>;

TOLVANE_ENUM(Tsigntype, sign_inv, sign_res)

// The two earlier years of a farm (calc/driver/history.h); without it the rules that need it are
// skipped.
class THistorie;

// One earlier year of the farm as the result rules read it: its year and its closure checks.
struct THistorieJaar {
    const TRekenInvoer* Invoer = nullptr;
    const TRekenUitvoer* Uitvoer = nullptr;
};

// Run-time settings of the evaluation.
struct TSignaalInstelling {
    // The calculation libraries lack the begin-stock rules against last year ("BV_") and the
    // end-stock entries without origin ("EV_BVAV_").
    bool Bibliotheek = false;
    // Two of the libraries calculate no earlier years: no balance rules of history years.
    bool ZonderHistorieBalans = false;
};
// The setting of the library of a program family: the Ombrisk library keeps the history-year
// rules, the Marvic and ZUZ libraries do not.
TSignaalInstelling SignaalInstellingBibliotheek(TProgramma programma);

// Label tables shared by the rules (feed groups 0..5, stocks 1..3, manure labels 0..2).
extern const Arr<std::string_view, 1, 3> SignVoorraadNaam, SignVoorraadCode;
extern const Arr<std::string_view, 0, 5> SignVoerGroepMv, SignVoerGroepEv, SignVoerGroepCode, SignVoerGroepKort;
extern const Arr<std::string_view, 0, 2> SignMestLabel;
extern const Arr<std::int32_t, 0, 5> SignAantalPartijen;

// Manure content limits (kg per ton), rows 1..4: slurry and solid of grazing animals, slurry
// and solid of housed animals.
struct TMestGrens {
    std::string_view Naam;
    float NOnder, POnder, NBoven, PBoven;
};
extern const Arr<TMestGrens, 1, 4> SignMestGrenzen;

// The advice texts by id ("A1" .. "C18", "D1" .. "D26"); raises EFout for an id that names none.
const std::string& SignaalAdvies(std::string_view id);
// Every id of the advice table, in table order.
std::vector<std::string_view> SignaalAdviesIds();

// The category name for a type letter and category (3/5 of the input family is
// "Strooiselpartijen"); empty outside the table.
std::string SignaalCategorie(char type, std::int32_t categorie, std::int32_t subcategorie);

// Whether `waarde` gives a signal against [onder, boven]: it lies outside, or does not compare.
// Asked before a rule makes the texts of its signal: most rules give none.
inline bool SignaalBuiten(single waarde, single onder, single boven) {
    return waarde < onder || waarde > boven || std::isnan(waarde);
}

// Decides whether `waarde` lies outside [onder, boven] and, when it does, appends the signal.
void VoegSignaalToe(TSignaleringen& lijst, const std::string& waardeTekst, char type, single waarde, single onder,
                    single boven, std::int32_t categorie, std::int32_t subcategorie, std::int32_t tientallen,
                    std::int32_t eenheden, std::string_view code, std::string_view onderwerp, std::string_view soort,
                    std::string_view kengetal, std::string_view formaat, std::string_view advies,
                    TMeldingen* meldingen = nullptr);
void VoegSignaalToeRegel(TSignaleringen& lijst, char type, single waarde, single onder, single boven,
                         std::int32_t categorie, std::int32_t subcategorie, std::int32_t tientallen,
                         std::int32_t eenheden, std::string_view code, std::string_view onderwerp,
                         std::string_view soort, std::string_view kengetal, std::string_view formaat,
                         std::string_view advies, TMeldingen* meldingen = nullptr);

// Bounds of the whole milk fed per calf, from cows, calves and the ration's milk-product intake.
single SignaalGrensOnder(single nKoe, single nKalf, single opnameMp);
single SignaalGrensBoven(single nKoe, single nKalf, single opnameMp);

// Evaluates one family (0 input, 1 result; any other value does nothing): empties its list and
// runs its rules in order. The screen input is copied; an exception of a norm lookup or feed
// formula ends the evaluation and leaves the signals made so far.
void CheckSignaleringen(std::int32_t type, TSignaleringen& invoerLijst, TSignaleringen& resultaatLijst,
                        const TSchermInvoer& scherm, const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer,
                        const TNormen& normen, const THistorie* historie, TMeldingen* meldingen,
                        const TSignaalInstelling& instelling = {});

// What the rules read, for the rule sources.
struct TSignaalBron {
    const TSchermInvoer& Scherm;
    const TRekenInvoer& Invoer;
    const TRekenUitvoer& Uitvoer;
    const TNormen& Normen;
    const THistorie* Historie;
    TMeldingen* Meldingen;
    const TSignaalInstelling& Instelling;
    TSignaleringen& Lijst;
    std::int32_t Categorie;  // the running category
    std::string_view RantsoenWoord = "melkvee";  // of the ration subjects: "melkvee" or "jongvee"
};

// "jongvee" for a young-stock run (TypeZUZ "JV"), else "melkvee".
std::string_view SignaalRantsoenWoord(const TRekenInvoer& invoer);

using TSignaalGetal = std::function<single(const TSignaalBron&)>;

// One rule row: the digits of its number under the running category, its texts, bounds, value,
// condition and advice id. An empty condition always holds.
struct TSignaalRegel {
    std::int32_t Sub = 0, Tien = 0, Een = 0;
    std::string_view Code, Onderwerp, Soort, Kengetal, Formaat;
    TSignaalGetal Onder, Boven, Waarde;
    std::function<bool(const TSignaalBron&)> Voorwaarde;
    std::string_view Advies;
    std::function<std::string_view(single)> AdviesKeus;  // when the advice depends on the value
};

// Walks rows in order, each through VoegSignaalToeRegel with type 'I'.
void LoopRegels(const std::vector<TSignaalRegel>& regels, const TSignaalBron& bron);

// The input rules per category block.
void SignalenKengetallen(const TSignaalBron& bron);   // 1
void SignalenVoorraden(const TSignaalBron& bron);     // 2
void SignalenVoerpartijen(const TSignaalBron& bron);  // 3
void SignalenTeeltTotEnergie(const TSignaalBron& bron, std::int32_t categorie);  // 4..9

// Begin stocks against last year's end stocks (the history object's first year).
void SignalenBeginVoorraad(const TSignaalBron& bron, const TRekenInvoer& vorigJaar);

// The result rules of the running category (1..9); `historie` holds the earlier years in
// order (empty without a history object). Category 1 runs whenever its run flags say so, the
// others only for a completed output, which the caller checks.
void SignalenResultaat(const TSignaalBron& bron, std::span<const THistorieJaar> historie);

// Rule tables, for tests that check them.
const std::vector<TSignaalRegel>& RegelsKengetallen();

}  // namespace tolvane
