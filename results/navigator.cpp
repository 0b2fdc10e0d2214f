/*
 * Runs a farm's actual year and its prognosis as two sets that share their navigator targets. The
 * setters store a screen input, stamp it for this edition and copy the navigator records to the
 * other set, so both must be called before BerekenNavigator. That method clears earlier results,
 * takes each set through conversion, check and calculation, evaluates the signals and finally
 * shares the indicators through SetNavigatorRes. Both runs use the same norm store, so a set's
 * conversion and calculation have to stay together.
 */
#include "results/navigator.h"

#include <exception>

#include "calc/driver/driver.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "model/error.h"
#include "model/enums.h"

namespace tolvane {

namespace {

// Both flags are needed. The setters leave them as they were in the caller's screen input, so they
// must be right before the set is handed over.
bool Geldig(const TSchermInvoer& s) { return s.IsBestValidTvn && s.IsBestNavigator; }

// Copies the navigator records and nothing else. As each setter calls this for the other set, the
// last setter called decides the targets of both.
void NeemNavigatorOver(TSchermInvoer& doel, const TSchermInvoer& bron) {
    doel.NavigatorDoel = bron.NavigatorDoel;
    doel.Navigator_Hfd = bron.Navigator_Hfd;
    doel.Navigator_Sub = bron.Navigator_Sub;
}

// Converts, checks and calculates one set; a set the checks refuse is not calculated, and that
// and a failure of the run are named after its set.
void RekenSet(TReken& reken, const TSchermInvoer& scherm, TRekenInvoer& invoer, TRekenUitvoer& uitvoer,
              TNormen& normen, TMeldingen& meldingen, const char* set) {
    // Conversion comes first because the check reads the converted input and the norms along with
    // the screen input.
    VulRekenObject(scherm, invoer, normen);
    const std::string bevindingen = BevindingenInvoer(scherm, invoer, normen);
    // An empty text means no findings; any finding stops the set before the driver is called.
    if (!bevindingen.empty())
        throw EFout(std::string("De ") + set + " set is afgekeurd door de invoercontrole:\n" + bevindingen);
    try {
        reken.BerekenUitvoer(invoer, uitvoer, normen, &meldingen);
    } catch (const std::exception& e) {
        throw EFout(std::string("Error bij doorrekenen ") + set + " set: " + e.what());
    }
}

}  // namespace

TNavigator::TNavigator()
    : FRekenInvoerAct(std::make_unique<TRekenInvoer>()),
      FRekenInvoerProg(std::make_unique<TRekenInvoer>()),
      FRekenUitvoerAct(std::make_unique<TRekenUitvoer>()),
      FRekenUitvoerProg(std::make_unique<TRekenUitvoer>()) {}

TNavigator::~TNavigator() = default;

void TNavigator::InitNavigator(const std::string& aActProg) {
    // Only the first character counts, and only as a capital: "Actueel" resets the actual set,
    // while "actueel" or an empty text changes nothing.
    const char c = aActProg.empty() ? '\0' : aActProg[0];
    if (c == 'A') {
        InitSchermInvoer(FSchermInvoerAct);
        FRekenInvoerAct->NulStellingRekenInvoer();
        FRekenUitvoerAct->NulStellingRekenUitvoer();
    } else if (c == 'P') {
        InitSchermInvoer(FSchermInvoerProg);
        FRekenInvoerProg->NulStellingRekenInvoer();
        FRekenUitvoerProg->NulStellingRekenUitvoer();
    }
}

void TNavigator::SetSchermInvoerAct(const TSchermInvoer& aSchermInvoer) {
    FSchermInvoerAct = aSchermInvoer;
    // Stamped after the assignment, which would otherwise overwrite these values with the
    // caller's. BerekenNavigator skips a set whose IsJaarPrognose does not fit its place.
    FSchermInvoerAct.Programma = prog_qf;
    FSchermInvoerAct.Release = qf_navigator;
    FSchermInvoerAct.IsJaarPrognose = false;
    NeemNavigatorOver(FSchermInvoerProg, aSchermInvoer);
}

void TNavigator::SetSchermInvoerProg(const TSchermInvoer& aSchermInvoer) {
    FSchermInvoerProg = aSchermInvoer;
    FSchermInvoerProg.Programma = prog_qf;
    FSchermInvoerProg.Release = qf_navigator;
    FSchermInvoerProg.IsJaarPrognose = true;
    NeemNavigatorOver(FSchermInvoerAct, aSchermInvoer);
}

void TNavigator::SetNavigatorRes(const RecNavigator_Hfd& aNavigator_Hfd, const RecNavigator_Sub& aNavigator_Sub) {
    for (TSchermInvoer* s : {&FSchermInvoerAct, &FSchermInvoerProg}) {
        s->NavigatorRes_Hfd = aNavigator_Hfd;
        s->NavigatorRes_Sub = aNavigator_Sub;
        // Must follow the copy of the main indicators, which brings the day number of the
        // prognosis with it; the one of the actual set replaces it.
        s->NavigatorRes_Hfd.Dagnummer = aNavigator_Sub.Dagnummer;
    }
}

bool TNavigator::BerekenNavigator(TReken& aRekenObject, TNormen& aNormen, TMeldingen& aListMsg,
                                  TSignaleringen& invoerSignalen, TSignaleringen& resultaatSignalen,
                                  const TSignaalInstelling& instelling) {
    // Cleared before anything can raise, so a run that fails or returns false does not leave the
    // indicators of an earlier run behind.
    for (TSchermInvoer* s : {&FSchermInvoerAct, &FSchermInvoerProg}) {
        s->NavigatorRes_Hfd = RecNavigator_Hfd{};
        s->NavigatorRes_Sub = RecNavigator_Sub{};
    }
    FRekenInvoerAct->NulStellingRekenInvoer();
    FRekenInvoerProg->NulStellingRekenInvoer();
    FRekenUitvoerAct->NulStellingRekenUitvoer();
    FRekenUitvoerProg->NulStellingRekenUitvoer();

    // Tested before the single checks, because otherwise two invalid sets would be reported as an
    // invalid actual set only.
    if (!Geldig(FSchermInvoerAct) && !Geldig(FSchermInvoerProg)) throw EFout("Ongeldige navigator invoerbestanden");
    if (!Geldig(FSchermInvoerAct)) throw EFout("Ongeldig navigator invoerbestand: actueel");
    // A set flagged the wrong way is skipped without a message.
    if (!FSchermInvoerAct.IsJaarPrognose)
        RekenSet(aRekenObject, FSchermInvoerAct, *FRekenInvoerAct, *FRekenUitvoerAct, aNormen, aListMsg, "actuele");
    if (!Geldig(FSchermInvoerProg)) throw EFout("Ongeldig navigator invoerbestand: prognose");
    if (FSchermInvoerProg.IsJaarPrognose)
        RekenSet(aRekenObject, FSchermInvoerProg, *FRekenInvoerProg, *FRekenUitvoerProg, aNormen, aListMsg, "prognose");

    // Placed after both runs: the prognosis output is filled by then, and the norm store was last
    // loaded for that set.
    for (const std::int32_t type : {0, 1})
        CheckSignaleringen(type, invoerSignalen, resultaatSignalen, FSchermInvoerProg, *FRekenInvoerProg,
                           *FRekenUitvoerProg, aNormen, nullptr, &aListMsg, instelling);

    // On false the signal lists may already have been filled, but the indicators in both screen
    // inputs stay cleared.
    if (!FRekenUitvoerAct->UitvoerCompleet || !FRekenUitvoerProg->UitvoerCompleet) return false;
    SetNavigatorRes(FRekenUitvoerProg->Navigator_Hfd, FRekenUitvoerAct->Navigator_Sub);
    return true;
}

}  // namespace tolvane
