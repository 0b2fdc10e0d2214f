/*
 * Screens a complete calculation and keeps only the marks left in its output; an incomplete output
 * is left as it is.
 */
#include "screening_reference.h"

#include "results/screening.h"

namespace tolvane {

void ScreenZoalsDeDeuren(const TSchermInvoer& scherm, const TRekenInvoer& invoer, TRekenUitvoer& uitvoer,
                         const TNormen& normen) {
    if (!uitvoer.UitvoerCompleet) return;
    TScreeningLijst lijst;
    TMeldingen meldingen;
    VulScreening(lijst, scherm, invoer, uitvoer, normen, "Tolvane", &meldingen);
}

}  // namespace tolvane
