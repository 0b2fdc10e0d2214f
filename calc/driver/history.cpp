/*
 * Takes one earlier farm year from screen input to calculated output on a driver that the caller
 * lends. Both BerekenHistorie overloads test the year number and the two file flags, place the
 * screen input in that year's record and hand over to BerekenJaar. That function converts, checks
 * and calculates in this order, each step using what the previous one filled in. Input stopped by
 * the first tests returns false without a message; later refusals and failed calculations do add
 * one when a list is given.
 */
#include "calc/driver/history.h"

#include <exception>
#include <string>
#include <utility>

#include "calc/driver/driver.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/numbers.h"

namespace tolvane {

// All four records exist from the start, because jnHistorie1, jnHistorie2 and BerekenJaar
// dereference them without a test.
THistorie::THistorie()
    : FRekenInvoer1(std::make_unique<TRekenInvoer>()),
      FRekenInvoer2(std::make_unique<TRekenInvoer>()),
      FRekenUitvoer1(std::make_unique<TRekenUitvoer>()),
      FRekenUitvoer2(std::make_unique<TRekenUitvoer>()) {}

THistorie::~THistorie() = default;

void THistorie::InitHistorie(std::int32_t aJaar) {
    if (aJaar != 1 && aJaar != 2) return;
    // Screen input, calculation input and output are reset together, so no part of an earlier
    // calculation stays behind beside empty ones.
    InitSchermInvoer(aJaar == 1 ? FSchermInvoer1 : FSchermInvoer2);
    (aJaar == 1 ? FRekenInvoer1 : FRekenInvoer2)->NulStellingRekenInvoer();
    (aJaar == 1 ? FRekenUitvoer1 : FRekenUitvoer2)->NulStellingRekenUitvoer();
}

bool THistorie::BerekenHistorie(std::int32_t aJaar, const TSchermInvoer& aSchermInvoer, TReken& aRekenObject,
                                TNormen& aNormen, TMeldingen* meldingen, const std::string& bron) {
    if (aJaar != 1 && aJaar != 2) return false;
    // Tested before the assignment, so refused input leaves the year's earlier record untouched.
    if (!aSchermInvoer.IsBestValidTvn || !aSchermInvoer.IsBestKringloop) return false;
    // Into the year's own record at once: a screen input is hundreds of kilobytes of texts.
    (aJaar == 1 ? FSchermInvoer1 : FSchermInvoer2) = aSchermInvoer;
    return BerekenJaar(aJaar, aRekenObject, aNormen, meldingen, bron);
}

bool THistorie::BerekenHistorie(std::int32_t aJaar, TSchermInvoer&& aSchermInvoer, TReken& aRekenObject,
                                TNormen& aNormen, TMeldingen* meldingen, const std::string& bron) {
    if (aJaar != 1 && aJaar != 2) return false;
    if (!aSchermInvoer.IsBestValidTvn || !aSchermInvoer.IsBestKringloop) return false;
    TSchermInvoer& scherm = aJaar == 1 ? FSchermInvoer1 : FSchermInvoer2;
    // The records are public, so a caller can pass the year's own one; moving it onto itself could
    // lose its contents.
    if (&scherm != &aSchermInvoer) scherm = std::move(aSchermInvoer);
    return BerekenJaar(aJaar, aRekenObject, aNormen, meldingen, bron);
}

bool THistorie::BerekenJaar(std::int32_t aJaar, TReken& aRekenObject, TNormen& aNormen, TMeldingen* meldingen,
                            const std::string& bron) {
    TSchermInvoer& scherm = aJaar == 1 ? FSchermInvoer1 : FSchermInvoer2;
    TRekenInvoer& invoer = aJaar == 1 ? *FRekenInvoer1 : *FRekenInvoer2;
    TRekenUitvoer& uitvoer = aJaar == 1 ? *FRekenUitvoer1 : *FRekenUitvoer2;
    // Set after the copy or move, which would otherwise overwrite it with the number in the
    // incoming input.
    scherm.HistorieNr = aJaar;
    // Outside the try block below, so an exception from the conversion reaches the caller instead
    // of becoming a message.
    VulRekenObject(scherm, invoer, aNormen);
    // Checked as the current year is before it counts: a year the checks refuse would give means,
    // begin-stock checks and dump rows of input that cannot be calculated.
    const std::string bevindingen = BevindingenInvoer(scherm, invoer, aNormen);
    if (!bevindingen.empty()) {
        // Output of an earlier calculation must not remain beside input that was refused.
        uitvoer.NulStellingRekenUitvoer();
        if (meldingen)
            meldingen->push_back("HISTORIE " + IntNaarTekst(scherm.Jaartal) + " - " +
                                 (bron.empty() ? scherm.Bestand_Naam : bron) + "\n\n" + bevindingen +
                                 "Met deze invoer kan niet (meer) gerekend worden");
        return false;
    }
    try {
        aRekenObject.BerekenUitvoer(invoer, uitvoer, aNormen);
        return true;
    } catch (const std::exception& e) {
        // The current year still runs; the reason this year is missing must not be lost.
        if (meldingen) meldingen->push_back((bron.empty() ? scherm.Bestand_Naam : bron) + ": historie jaar " + std::to_string(aJaar) + ": " + e.what());
        return false;
    }
}

}  // namespace tolvane
