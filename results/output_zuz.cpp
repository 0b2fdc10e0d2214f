// The ZUZ writer: one PLAN of a ZUZ_Output document with the general data and dumps of a
// complete calculation, the signals and the messages.

#include "model/numbers.h"
#include "results/output_frame.h"
#include "results/output_writer.h"
#include "xml/zuz_output.h"

namespace tolvane {

bool MaakXML_ZUZout(std::int32_t aPlanNr, const std::string& aPlanNaam, const std::string& aDmpNaam,
                    const std::string& aVersie, TMeldingen* aListMsg, const TSchermInvoer& aSchermInvoer,
                    const TRekenInvoer& aRekenInvoer, const TRekenUitvoer& aRekenUitvoer,
                    const TSignaleringen& aListObjSignInv, const TSignaleringen& aListObjSignRes, xml::Document& aDoc,
                    TDumpInstelling aDump, std::size_t* aMeldingenGeschreven) {
    using namespace xml::zuzout;
    if (aMeldingenGeschreven) *aMeldingenGeschreven = 0;
    if (aDump.Variant == TDumpVariant::Programma) aDump.Programma = prog_zuz;
    bool compleet = false;
    bool resultaten = true;
    bool signalen = true;
    const bool gevuld = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
        const IXMLZUZ_OutputType wortel = GetZUZ_Output(aDoc);
        if (aPlanNr < 0) {
            MeldingMetLijst(aListMsg, "Vullen XML: Onbekend plannummer " + IntNaarTekst(aPlanNr));
            return;
        }
        if (!aRekenUitvoer.UitvoerCompleet) wortel.Set_ResultVal(99);
        const IXMLPLANTypeList plannen = wortel.PLAN();
        const IXMLPLANType plan = plannen.Add();
        // The results under a handler of their own: a failure there (a dump table that cannot
        // be written) is told in the messages, and the signals and messages are still written.
        if (aRekenUitvoer.UitvoerCompleet)
            resultaten = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
                plan.ALGEMEEN().Set_versie(aVersie);
                plan.ALGEMEEN().Set_plannaam(aPlanNaam);
                SchrijfDumpfile(aDmpNaam, plan.Knoop(), nullptr, nullptr, nullptr, aVersie, aSchermInvoer,
                                aRekenInvoer, aRekenUitvoer, aListMsg, aDump);
            });
        // The ZUZ result rows carry no row number.
        // The signals under a handler of their own too: a value that cannot be written (an
        // overflowing input) must not keep the reasons out of MESSAGES.
        signalen = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
            uitvoer::SchrijfSignalen([&] { return plan.SIGNALERINGEN(); }, aListObjSignInv, aListObjSignRes, false);
        });
        uitvoer::SchrijfMeldingen([&] { return plan.MESSAGES(); }, aListMsg, false, aMeldingenGeschreven);
        compleet = true;
    });
    return gevuld && compleet && resultaten && signalen;
}

}  // namespace tolvane
