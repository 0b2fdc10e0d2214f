// The Ombrisk writer: one PLAN of a ZR_Output document from a calculated year, its two history
// years, the signals, the screening and the messages.

#include <memory>

#include "calc/driver/history.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "results/output_frame.h"
#include "results/output_writer.h"
#include "xml/zr_output.h"

namespace tolvane {

namespace {

// What a missing history object stands for: two years that were never calculated.
const TRekenUitvoer& LeegJaar() {
    static const auto leeg = std::make_unique<TRekenUitvoer>();
    return *leeg;
}

}  // namespace

bool MaakXML_ZRout(std::int32_t aPlanNr, const std::string& aPlanNaam, const std::string& aDmpNaam,
                   const std::string& aVersie, TMeldingen* aListMsg, const TSchermInvoer& aSchermInvoer,
                   const TRekenInvoer& aRekenInvoer, const TRekenUitvoer& aRekenUitvoer, const THistorie* aHistorie,
                   const TSignaleringen& aListObjSignInv, const TSignaleringen& aListObjSignRes,
                   const TScreeningLijst& aListObjScreen, xml::Document& aDoc, TDumpInstelling aDump,
                   std::size_t* aMeldingenGeschreven) {
    using namespace xml::zrout;
    if (aMeldingenGeschreven) *aMeldingenGeschreven = 0;
    if (aDump.Variant == TDumpVariant::Programma) aDump.Programma = prog_vum;
    bool compleet = false;
    bool resultaten = true;
    bool signalen = true;
    const bool gevuld = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
        const IXMLZR_OutputType wortel = GetZR_Output(aDoc);
        if (aPlanNr < 0) {
            MeldingMetLijst(aListMsg, "Vullen XML: Onbekend plannummer " + IntNaarTekst(aPlanNr));
            return;
        }
        if (!aRekenUitvoer.UitvoerCompleet) wortel.Set_ResultVal(99);
        const IXMLPLANTypeList plannen = wortel.PLAN();
        const IXMLPLANType plan = plannen.Add();

        // The results under a handler of their own: a failure there (a dump table that cannot
        // be written) is told in the messages, and the signals and messages are still written.
        resultaten = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
            SchrijfMestcheck(plan.MESTCHECK(), aRekenInvoer, aRekenUitvoer, true);

            if (aRekenUitvoer.UitvoerCompleet) {
                const IXMLALGEMEENType alg = plan.ALGEMEEN();
                alg.Set_versie(aVersie);
                alg.Set_plannaam(aPlanNaam);
                const TZrJaren jaren{{&aRekenUitvoer, aHistorie ? aHistorie->FRekenUitvoer1.get() : &LeegJaar(),
                                      aHistorie ? aHistorie->FRekenUitvoer2.get() : &LeegJaar()}};
                if (aRekenInvoer.jnRekenKringloop) {
                    alg.Set_ref_groepnaam(aRekenUitvoer.Normen_GroepCode);
                    alg.Set_ref_groepomschr(aRekenUitvoer.Normen_GroepOmschr);
                    alg.Set_ref_grondsoort(aRekenUitvoer.Normen_Grondsoort);
                    alg.Set_ref_intensiteit(aRekenUitvoer.Normen_Intensiteit);
                    ZrSchrijfPortret(plan, jaren, aListMsg);
                    ZrSchrijfDuurzaamheid(plan, jaren);
                    ZrSchrijfKengetallen(plan, jaren, aRekenInvoer, aListMsg);
                    ZrSchrijfVoeding(plan, jaren, aListMsg);
                }
                SchrijfDumpfile(aDmpNaam, nullptr, plan.Knoop(), nullptr, nullptr, aVersie, aSchermInvoer, aRekenInvoer,
                                aRekenUitvoer, aListMsg, aDump);
                // Each history year under its own key.
                TDumpInstelling dumpJaar = aDump;
                if (aHistorie && aHistorie->jnHistorie1()) {
                    dumpJaar.Sleutel = aDump.HistorieSleutels[0];
                    SchrijfDumpfile(aDmpNaam, nullptr, plan.Knoop(), nullptr, nullptr, aVersie,
                                    aHistorie->FSchermInvoer1, *aHistorie->FRekenInvoer1, *aHistorie->FRekenUitvoer1,
                                    aListMsg, dumpJaar);
                }
                if (aHistorie && aHistorie->jnHistorie2()) {
                    dumpJaar.Sleutel = aDump.HistorieSleutels[1];
                    SchrijfDumpfile(aDmpNaam, nullptr, plan.Knoop(), nullptr, nullptr, aVersie,
                                    aHistorie->FSchermInvoer2, *aHistorie->FRekenInvoer2, *aHistorie->FRekenUitvoer2,
                                    aListMsg, dumpJaar);
                }
            }
        });

        // The signals and the screening under a handler of their own too: a value that cannot
        // be written (an overflowing input) must not keep the reasons out of MESSAGES.
        signalen = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
            uitvoer::SchrijfSignalen([&] { return plan.SIGNALERINGEN(); }, aListObjSignInv, aListObjSignRes);
        });
        signalen = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
            uitvoer::SchrijfScreening([&] { return plan.SCREENING(); }, aListObjScreen);
        }) && signalen;
        uitvoer::SchrijfMeldingen([&] { return plan.MESSAGES(); }, aListMsg, Verwerkingsmodus() == modus_bibliotheek,
                                  aMeldingenGeschreven);
        compleet = true;
    });
    return gevuld && compleet && resultaten && signalen;
}

}  // namespace tolvane
