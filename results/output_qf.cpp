// The navigator writer: the actual set and the year prognosis of one farm as a QF_Output
// document: a PLAN per set, the navigator's main and sub indicators, signals and messages.

#include <iterator>

#include "calc/driver/publish.h"
#include "model/numbers.h"
#include "results/output_frame.h"
#include "results/output_writer.h"
#include "xml/qf_output.h"

namespace tolvane {

namespace {

// Ties a tag to a member of the main indicators, so one loop can write them all. The member
// pointer accepts float fields only; a field of another type does not compile here.
struct THoofdmeter {
    const char* Tag;
    float RecNavigator_Hfd::* Veld;
};
// Elements are written in this order, and a new indicator needs only a row. All of them are
// formatted with the pattern "0", which is why there is no pattern column as in kSubmeters.
constexpr THoofdmeter kHoofdmeters[] = {
    {"mestafzet_n", &RecNavigator_Hfd::Mestafzet_Kg1},   {"mestafzet_p2o5", &RecNavigator_Hfd::Mestafzet_Kg2},
    {"ammoniak_ha", &RecNavigator_Hfd::Ammoniak_Ha},     {"ammoniak_gve", &RecNavigator_Hfd::Ammoniak_GVE},
    {"co2bedr_tot", &RecNavigator_Hfd::CO2_Bedr_Tot},    {"co2bedr_ch4", &RecNavigator_Hfd::CO2_Bedr_CH4},
    {"co2melk_tot", &RecNavigator_Hfd::CO2_Melk_Tot},    {"co2melk_ch4", &RecNavigator_Hfd::CO2_Melk_CH4},
    {"fosfaat_recht", &RecNavigator_Hfd::Fosfaat_Recht}, {"fosfaat_prod", &RecNavigator_Hfd::Fosfaat_Prod},
};

struct TSubmeter {
    const char* Tag;
    float RecNavigator_Sub::* Veld;
    // Number pattern passed to EindigeTekst for this indicator alone.
    const char* Patroon;
};
constexpr TSubmeter kSubmeters[] = {
    {"rantsoen_re", &RecNavigator_Sub::Rantsoen_RE, "0"},
    {"rantsoen_p", &RecNavigator_Sub::Rantsoen_P, "0.##"},
    {"voerbenut_n", &RecNavigator_Sub::VoerBenut_N, "0.#"},
    {"voerbenut_p", &RecNavigator_Sub::VoerBenut_P, "0.#"},
    {"zuzvoordeel_n", &RecNavigator_Sub::ZUZ_Voordeel1, "0.#"},
    {"zuzvoordeel_p", &RecNavigator_Sub::ZUZ_Voordeel2, "0.#"},
    {"jvper10mk", &RecNavigator_Sub::JvPer10Mk, "0.#"},
    {"urenweiden", &RecNavigator_Sub::UrenWeiden, "0"},
    {"aandeelmais", &RecNavigator_Sub::AandeelMais, "0"},
    {"voermelkeff", &RecNavigator_Sub::VoerMelkEff, "0.##"},
    {"afvoerkoeien", &RecNavigator_Sub::AfvoerKoeien, "0"},
    {"melkprodkoe", &RecNavigator_Sub::MelkProdKoe, "0"},
    {"melkvee_nkoe", &RecNavigator_Sub::Melkvee_nKoe, "0"},
    {"melkvee_npink", &RecNavigator_Sub::Melkvee_nPink, "0"},
    {"melkvee_nkalf", &RecNavigator_Sub::Melkvee_nKalf, "0"},
    {"tan_productie", &RecNavigator_Sub::TAN_Productie, "0"},
    {"ch4_pensferm", &RecNavigator_Sub::CH4_Pensferm, "0"},
};

}  // namespace

// Fills the document inside one outer handler, with inner handlers for the results and for the
// signals, so a failure in one part does not stop the next. False therefore does not mean an empty
// document: with a signal value that is not finite, the plans and messages are still there. The
// indicators are read from the screen inputs, so BerekenNavigator must have put them there first.
bool MaakXML_QFout(const std::string& aPlanNaam, const std::string& aDmpNaam, const std::string& aVersie,
                   TMeldingen* aListMsg, const TSchermInvoer& aSchermInvoerAct, const TRekenInvoer& aRekenInvoerAct,
                   const TRekenUitvoer& aRekenUitvoerAct, const TSchermInvoer& aSchermInvoerProg,
                   const TRekenInvoer& aRekenInvoerProg, const TRekenUitvoer& aRekenUitvoerProg,
                   const TSignaleringen& aListObjSignInv, const TSignaleringen& aListObjSignRes, xml::Document& aDoc,
                   TDumpInstelling aDump, std::size_t* aMeldingenGeschreven) {
    using namespace xml::qfout;
    // Set before any work, so that after a failure ahead of the messages the caller reads 0 and
    // knows that no line reached the document.
    if (aMeldingenGeschreven) *aMeldingenGeschreven = 0;
    // The settings are passed by value, so filling in the program here leaves the caller's copy as
    // it was.
    if (aDump.Variant == TDumpVariant::Programma) aDump.Programma = prog_qf;
    bool compleet = false;
    // This and the next flag start as true because their handlers may not run. With an incomplete
    // calculation the results are skipped and this one stays true, so ResultVal 99 alone does not
    // make the outcome false.
    bool resultaten = true;
    bool signalen = true;
    const bool gevuld = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
        const IXMLQF_OutputType wortel = GetQF_Output(aDoc);
        // One incomplete output is enough to leave out both plans and the navigator part; signals
        // and messages are still written.
        if (!aRekenUitvoerAct.UitvoerCompleet || !aRekenUitvoerProg.UitvoerCompleet) {
            wortel.Set_ResultVal(99);
        } else {
            // The results under a handler of their own: a failure there (a dump table that
            // cannot be written) is told in the messages, and the signals and messages are
            // still written.
            resultaten = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
                // Holds references, so the list in the loop below does not copy the large inputs
                // and outputs.
                struct TSet {
                    const TSchermInvoer& Scherm;
                    const TRekenInvoer& Invoer;
                    const TRekenUitvoer& Uitvoer;
                };
                // The actual set comes first and so becomes the first PLAN; isprognose tells the
                // two apart for a reader.
                for (const TSet& set : {TSet{aSchermInvoerAct, aRekenInvoerAct, aRekenUitvoerAct},
                                        TSet{aSchermInvoerProg, aRekenInvoerProg, aRekenUitvoerProg}}) {
                    const IXMLPLANTypeList plannen = wortel.PLAN();
                    const IXMLPLANType plan = plannen.Add();
                    plan.Set_versie(aVersie);
                    plan.Set_plannaam(aPlanNaam);
                    plan.Set_isprognose(set.Scherm.IsJaarPrognose);
                    // A set calculated as a manure check gets a MESTCHECK element in place of the
                    // dump tables, and the dump settings play no part in it.
                    if (set.Invoer.isMestCheck)
                        SchrijfMestcheck(plan.MESTCHECK(), set.Invoer, set.Uitvoer, false);
                    else
                        SchrijfDumpfile(aDmpNaam, nullptr, nullptr, plan.Knoop(), nullptr, aVersie, set.Scherm,
                                        set.Invoer, set.Uitvoer, aListMsg, aDump);
                }
                // Reached only when both plans were written. If one raises, the plans added so far
                // stay in the document and NAVIGATOR is missing.
                const IXMLNAVIGATORType nav = wortel.NAVIGATOR();
                nav.Set_Jaartal(aSchermInvoerAct.Jaartal);
                nav.Set_Dagnummer(aSchermInvoerAct.Dagnummer);
                const xml::Element hoofd = nav.Hoofdmeters();
                // Main indicators come from the prognosis set and sub-indicators from the actual
                // set, the same division by which SetNavigatorRes is filled. Year and day number
                // above are those of the actual set.
                for (const THoofdmeter& m : kHoofdmeters)
                    hoofd.ZetTekst(m.Tag, EindigeTekst(m.Tag, "0", aSchermInvoerProg.NavigatorRes_Hfd.*m.Veld));
                const xml::Element sub = nav.Submeters();
                for (const TSubmeter& m : kSubmeters)
                    sub.ZetTekst(m.Tag, EindigeTekst(m.Tag, m.Patroon, aSchermInvoerAct.NavigatorRes_Sub.*m.Veld));
            });
        }
        // The signals under a handler of their own too: a value that cannot be written (an
        // overflowing input) must not keep the reasons out of MESSAGES.
        signalen = uitvoer::VulOnderHandler(aPlanNaam, aListMsg, [&] {
            uitvoer::SchrijfSignalen([&] { return wortel.SIGNALERINGEN(); }, aListObjSignInv, aListObjSignRes);
        });
        // Has to come last: the inner handlers add their failures to this same list, and only
        // lines present now reach MESSAGES. The heading filter is off, so each line is written. A
        // failure caught by the outer handler is added later, and the count lets the caller find
        // it.
        uitvoer::SchrijfMeldingen([&] { return wortel.MESSAGES(); }, aListMsg, false, aMeldingenGeschreven);
        compleet = true;
    });
    // All four must hold, since the inner handlers swallow their exceptions and the outer one
    // still ends normally after them.
    return gevuld && compleet && resultaten && signalen;
}

}  // namespace tolvane
