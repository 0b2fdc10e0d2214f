/*
 * Finds in a history file the plan that belongs to an expected earlier year, and tells whether a
 * year's input comes from another farm. The plan search either returns a plan or raises an error
 * saying what the file holds instead. The farm comparison raises nothing: it returns a message,
 * empty when there is no objection.
 */
#include "calc/driver/history_source.h"

#include <algorithm>
#include <vector>

#include "model/error.h"
#include "model/numbers.h"

namespace tolvane {

namespace {

std::string GeenHistorieKop(const std::string& bestand, std::int32_t verwacht) {
    return "Bestand " + bestand + "\nDit historie-bestand is geen Ombrisk over rekenjaar " + IntNaarTekst(verwacht);
}

// "2025", "2025 en 2023", "2025, 2024 en 2022": the years a file holds, in its order.
std::string JarenTekst(const std::vector<std::int32_t>& jaren) {
    std::string tekst;
    for (std::size_t i = 0; i < jaren.size(); ++i) {
        if (i > 0) tekst += i + 1 == jaren.size() ? " en " : ", ";
        tekst += IntNaarTekst(jaren[i]);
    }
    return tekst;
}

}  // namespace

const TPlan& HistoriePlanVanJaar(std::span<const TPlan* const> plannen, std::int32_t rekenjaar, std::int32_t jaar,
                                 const std::string& bestand) {
    // History year 2 of calculation year 2025 expects 2023.
    const std::int32_t verwacht = rekenjaar - jaar;
    std::vector<std::int32_t> jaren;
    bool anderGezin = false;
    for (const TPlan* plan : plannen) {
        // Null entries are skipped and do not count as a plan of another family.
        if (!plan) continue;
        const TSchermInvoer& r = plan->Invoer;
        // A ZUZ plan or a navigator set has no cycle to compare a year against, nor has the native
        // file of one.
        if (const TxmlType familie = FamilieVan(r); familie == xml_zuz || familie == xml_qf || r.IsBestNavigator) {
            anderGezin = true;
            continue;
        }
        // The first plan of the expected year wins, even if more follow.
        if (r.Jaartal == verwacht) return *plan;
        // Each year is listed once, in file order, however many plans share it.
        if (std::find(jaren.begin(), jaren.end(), r.Jaartal) == jaren.end()) jaren.push_back(r.Jaartal);
    }
    // Years found take precedence over plans of another family in the message.
    if (!jaren.empty()) throw EFout(GeenHistorieKop(bestand, verwacht) + " (het is over " + JarenTekst(jaren) + ")");
    throw EFout(GeenHistorieKop(bestand, verwacht) +
                (anderGezin ? " (het is geen Ombrisk-document)" : " (het bevat geen plan)"));
}

std::string AnderBedrijf(const TSchermInvoer& jaar, const TSchermInvoer& huidig, const std::string& bestand) {
    // Empty, or only zeros and spaces, counts as no number.
    const auto geen = [](const std::string& kvk) { return kvk.find_first_not_of("0 ") == std::string::npos; };
    // Without a number on both sides nothing can be compared, so no objection is made.
    if (geen(jaar.KvkNummer) || geen(huidig.KvkNummer) || jaar.KvkNummer == huidig.KvkNummer) return {};
    return "Bestand " + bestand + "\nDit historie-bestand is van een ander bedrijf (KvK-nummer " + jaar.KvkNummer +
           ", dit bedrijf heeft " + huidig.KvkNummer + ")";
}

// The local list holds bare pointers; the returned plan still belongs to `plannen` and lives no
// longer than it does there.
const TPlan& HistoriePlanVanJaar(const TPlanLijst& plannen, std::int32_t rekenjaar, std::int32_t jaar,
                                 const std::string& bestand) {
    std::vector<const TPlan*> lijst;
    lijst.reserve(plannen.size());
    for (const auto& plan : plannen) lijst.push_back(plan.get());
    return HistoriePlanVanJaar(lijst, rekenjaar, jaar, bestand);
}

}  // namespace tolvane
