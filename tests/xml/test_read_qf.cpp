// The Marvic navigator reader, schemas 13 and 12: the two-plan rules, the navigator block, the
// header of a navigator plan, the labels and messages of its sections, where the navigator
// reads the Ombrisk sections otherwise, a table of the differences of schema 12, and the
// example documents.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "input/post_read.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "xml/import.h"
#include "xml/read_qf.h"
#include "shipped_norms.h"
#include "test_support.h"
#include "zr013_reading.h"
#include "zr_versions.h"

using namespace tolvane;

namespace {

// One navigator PLAN with every Boolean and Integer element the reader needs, and nothing else.
std::string QfPlan(bool prognose) {
    // The five carriers each get an aanwezig of false, because this element is one the reader
    // insists on: without it the read stops with "Elektriciteit/aanwezig" holding no true or
    // false, as the case that removes ENERGIE shows.
    std::string ene;
    for (const char* drager : {"Elektriciteit", "Aardgas", "Propaan", "Stookolie", "Diesel"})
        ene += std::string("<") + drager + "><aanwezig>false</aanwezig></" + drager + ">";
    // The organic manures write Aanwezig with a capital, unlike the energy carriers above. XML
    // names are case sensitive, so the two spellings can't be exchanged. A test that wants one of
    // these manures sets its Aanwezig to true afterwards.
    std::string om;
    for (const char* soort : {"DmStal", "VmStal", "Compost", "FracDun", "FracDik", "SpuiWat", "MinConc", "Digest", "Overig"})
        om += std::string("<") + soort + "><Aanwezig>false</Aanwezig></" + soort + ">";
    // Tests rest on these values: year 2025 stands in the messages about day numbers and day 200
    // is the expected Dagnummer of the actual plan. Apart from isprognose both plans of a document
    // are identical, so a difference between them after reading comes from the reader or from a
    // test's own change.
    return std::string("<PLAN><ALGEMEEN><jaartal>2025</jaartal><dagnr>200</dagnr>"
                       "<biobedrijf>false</biobedrijf><perctool_fosfaat>false</perctool_fosfaat>"
                       "<perctool_koolstof>false</perctool_koolstof><perctool_vruchtw>false</perctool_vruchtw>"
                       "<isprognose>") +
           (prognose ? "true" : "false") +
           "</isprognose></ALGEMEEN>"
           "<BEDRIJF><Veestapel><rasnr>1</rasnr></Veestapel></BEDRIJF>"
           "<OVGRAASDIER><aanwezig>false</aanwezig></OVGRAASDIER><AKKERBOUW><aanwezig>false</aanwezig></AKKERBOUW>"
           "<OOGSTOVERIG><OogstVolggewas><jnopgevengras>false</jnopgevengras><jnopgevenmais>false</jnopgevenmais>"
           "<jnopgevenakker>false</jnopgevenakker></OogstVolggewas></OOGSTOVERIG>"
           "<MESTBEWERK><MestscheidenGraas><jnscheiden>false</jnscheiden></MestscheidenGraas>"
           "<MestVergist><aanwezig>false</aanwezig></MestVergist>"
           "<Meststrippen><jnstrippen>false</jnstrippen></Meststrippen></MESTBEWERK>"
           "<ORGMEST>" + om + "</ORGMEST>"
           "<ENERGIE><EneProductie><elek_aanw>false</elek_aanw><gas_aanw>false</gas_aanw></EneProductie>"
           "<EneVerbruik>" + ene + "</EneVerbruik></ENERGIE></PLAN>";
}

// The header, an empty navigator block and the actual plan before its prognosis.
std::string QfDocument() {
    // The empty NAVIGATOR element has to be there, since DagRijen appends its rows to it without
    // creating it. Plan 0 is the actual one and plan 1 the prognosis, the indices used throughout,
    // and "Navigatorboer" is the name that returns in the failure messages.
    return "<QF013_Input><QFALG><schema>1300</schema><plannaam>Navigatorboer</plannaam>"
           "<optie_mestcheck>false</optie_mestcheck></QFALG><NAVIGATOR/>" +
           QfPlan(false) + QfPlan(true) + "</QF013_Input>";
}

// Follows the path from n and creates what is missing, so {"BEDRIJF", "Fosfaatrechten"} uses the
// BEDRIJF of the plan and adds a new element at its end. An existing element is reused, and of
// several with one name the first is taken. A second Stal or Krachtvoer therefore needs
// append_child on the parent that this returns.
pugi::xml_node QfPad(pugi::xml_node n, std::initializer_list<const char*> pad) {
    for (const char* tag : pad) {
        pugi::xml_node k = n.child(tag);
        if (!k) k = n.append_child(tag);
        n = k;
    }
    return n;
}

// Replaces the text of the element at the path, making the element first if needed. With "" the
// element stays in the document without content, which is how the tests tell an empty value from
// an absent one.
void QfZetTekst(pugi::xml_node n, std::initializer_list<const char*> pad, const char* waarde) {
    QfPad(n, pad).text().set(waarde);
}

// Turns a schema-13 navigator document into schema 12 by that version's element lists.
std::string NaarSchema12(const std::string& tekst13) {
    xml::Document d;
    d.LaadTekst(tekst13);
    pugi::xml_node wortel = d.Pugi().document_element();
    wortel.set_name("QF012_Input");
    wortel.child("QFALG").child("schema").text().set("1200");
    // The elements are gathered before anything is renamed or added to the removal list, so the
    // loop doesn't walk a tree that changes under it.
    const std::vector<pugi::xml_node> alle = test::AlleElementen(wortel);
    // Removal waits until the loop is done. Removing Meststrippen at once would also destroy its
    // children, such as jnstrippen, while their handles are still to come in the list, and the
    // loop would then read freed nodes.
    std::vector<pugi::xml_node> weg;
    for (pugi::xml_node n : alle) {
        const std::string naam = n.name();
        const std::string ouder = n.parent().name();
        // rfind with position 0 tests for a prefix. The ch4_ names go only directly under
        // Graskuil: the ch4_pensferm of a navigator day row has Submeters as its parent and must
        // stay. Of the green energy shares pcdies goes and pcgas stays.
        if (naam == "vem2022" || naam == "gehv2" || naam == "pcdies" || naam == "Meststrippen" ||
            naam.rfind("methoxi_", 0) == 0 || (ouder == "Graskuil" && naam.rfind("ch4_", 0) == 0)) {
            weg.push_back(n);
        } else if (naam == "opp_nietlandb") {
            n.set_name("opp_332en335");
        } else if (naam == "opp_akkh") {
            // Schema 12 has one arable area where schema 13 has two, so the pair is added up in
            // the place of opp_akkh. With opp_akkh 3 and opp_akkv 1 the element becomes opp_akker
            // with 4. The opp_akkv node is only marked here, as its own turn in the loop is still
            // possible.
            pugi::xml_node akkv = n.parent().child("opp_akkv");
            const double som = TekstNaarGetal(n.child_value()) + TekstNaarGetal(akkv.child_value());
            n.set_name("opp_akker");
            n.text().set(FormatFloat("0.####", som).c_str());
            if (akkv) weg.push_back(akkv);
        }
    }
    for (pugi::xml_node n : weg) n.parent().remove_child(n);
    // The result is text again, so the schema 12 reader parses it like any other document and
    // shares no nodes with the tree changed here.
    return d.Tekst();
}

// A document read by the reader of its version with the test norm answers (no norm store,
// no completion); the failure's message, or "" when it read.
struct QfLezing {
    // The constructor parses the document and Lees fills the lists from it, so Plannen and
    // Meldingen mean something only after Lees. Each object in these tests is read once, which
    // keeps the lists those of a single read.
    xml::Document Doc;
    TZR013Opties Opties = test::TestOpties();
    TMeldingen Meldingen;
    TPlanLijst Plannen;

    explicit QfLezing(const std::string& tekst) { Doc.LaadTekst(tekst); }
    // versie picks the reader and must fit the document: 13 for the text of QfDocument, 12 for
    // what NaarSchema12 returns. Only EFout becomes a message. Another kind of exception passes
    // through and fails the test, instead of looking like an ordinary refusal.
    std::string Lees(int versie = 13) {
        try {
            if (versie == 13)
                LeesXML_QF013(true, Plannen, Doc, &Meldingen, nullptr, Opties);
            else
                LeesXML_QF012(true, Plannen, Doc, &Meldingen, nullptr, Opties);
        } catch (const EFout& e) {
            return e.what();
        }
        return "";
    }
    // Plans are counted from 0 in document order. at() throws when the plan is absent, so a test
    // that reads too few plans fails with an exception and not by reading outside the list.
    TSchermInvoer& Invoer(int i) { return Plannen.at(static_cast<std::size_t>(i))->Invoer; }
};

// The document with one change made through pugixml on the document element.
std::string Gewijzigd(void (*zet)(pugi::xml_node wortel)) {
    // Starts from a fresh QfDocument each time, so no change leaks into the next case. The changed
    // tree is written out as text and parsed again by QfLezing. The plain function pointer accepts
    // lambdas without captures only, so a case that needs a parameter edits a document of its own.
    xml::Document d;
    d.LaadTekst(QfDocument());
    zet(d.Pugi().document_element());
    return d.Tekst();
}

// Counts from 0 over the PLAN elements as they stand at that moment. Past the last plan it gives a
// null node, on which pugixml's edits have no effect, so a wrong index shows up as a change that
// never arrives.
pugi::xml_node PlanNr(pugi::xml_node wortel, int i) {
    pugi::xml_node p = wortel.child("PLAN");
    while (i-- > 0) p = p.next_sibling("PLAN");
    return p;
}

// Appends `n` day rows (day numbers 10, 20, ...) with every value its row number.
void DagRijen(pugi::xml_node wortel, int n) {
    // Row k gets day 10 * k and the value k, so row 24 has day 240 and value 24. As every row
    // differs, a row stored in the wrong place is seen. The caller decides how many rows there
    // are, also more than the reader accepts.
    pugi::xml_node nav = wortel.child("NAVIGATOR");
    for (int k = 1; k <= n; ++k) {
        pugi::xml_node rij = nav.append_child("NavigatorWaarden");
        rij.append_child("Dagnummer").text().set(10 * k);
        // One row feeds two sets: the Hoofdmeters values are looked up in Navigator_Hfd and the
        // Submeters values in Navigator_Sub, both under the day number of the row.
        rij.append_child("Hoofdmeters").append_child("co2melk_tot").text().set(k);
        rij.child("Hoofdmeters").append_child("fosfaat_prod").text().set(k);
        rij.append_child("Submeters").append_child("ch4_pensferm").text().set(k);
    }
}

// What follows this head depends on how far the read came: nothing but ": " when the pair or the
// navigator rows are refused, "Bedrijf 1" when the schema number can't be read, and the plan name
// "Navigatorboer" when a section of a plan fails.
const std::string kQfKop = "Uitlezen XML: Probleem bij bedrijf ";

// --- the two-plan rules --------------------------------------------------------------------------

TEST(QfLezer, TweePlannenRegels) {
    struct Geval {
        const char* Naam;
        void (*Zet)(pugi::xml_node);
        // A null pointer means that only the head of the message is checked, for failures whose
        // exact wording isn't pinned down here.
        const char* Melding;
    };
    {
        // No plan at all is no pair to refuse: none is read, as of a farm document without one.
        QfLezing geen(Gewijzigd([](pugi::xml_node w) { while (w.remove_child("PLAN")) {} }));
        EXPECT_EQ(geen.Lees(), "");
        EXPECT_TRUE(geen.Plannen.empty());
    }
    // remove_child takes the first PLAN, so the single plan left is the prognosis, and append_copy
    // adds a second actual plan. In both cases the message is about the count, not about the kind
    // that is missing or double. The kinds matter only once there are two plans.
    const Geval kGevallen[] = {
        {"een plan", [](pugi::xml_node w) { w.remove_child("PLAN"); }, "XML bevat 1 plannen ipv 2 plannen"},
        {"drie plannen", [](pugi::xml_node w) { w.append_copy(w.child("PLAN")); }, "XML bevat 3 plannen ipv 2 plannen"},
        {"twee prognoses", [](pugi::xml_node w) { QfZetTekst(PlanNr(w, 0), {"ALGEMEEN", "isprognose"}, "true"); },
         "XML bevat geen plan met actuele gegevens"},
        {"twee actuele plannen", [](pugi::xml_node w) { QfZetTekst(PlanNr(w, 1), {"ALGEMEEN", "isprognose"}, "false"); },
         "XML bevat geen plan met prognose gegevens"},
        {"isprognose leeg", [](pugi::xml_node w) { QfZetTekst(PlanNr(w, 1), {"ALGEMEEN", "isprognose"}, ""); },
         nullptr},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.Naam);
        QfLezing l(Gewijzigd(g.Zet));
        const std::string fout = l.Lees();
        // Refused before any plan is made: no plan name, and nothing to calculate.
        EXPECT_TRUE(fout.starts_with(kQfKop + ": \n")) << fout;
        if (g.Melding) {
            EXPECT_EQ(fout, kQfKop + ": \n" + g.Melding);
        }
        EXPECT_TRUE(l.Plannen.empty());
    }
    // The prognosis may come first; the plans keep the document's order.
    QfLezing l(Gewijzigd([](pugi::xml_node w) {
        // Only the two flags are swapped, so the first plan becomes the prognosis. The checks
        // below then show that the reader doesn't sort the actual plan to the front.
        QfZetTekst(PlanNr(w, 0), {"ALGEMEEN", "isprognose"}, "true");
        QfZetTekst(PlanNr(w, 1), {"ALGEMEEN", "isprognose"}, "false");
    }));
    ASSERT_EQ(l.Lees(), "");
    ASSERT_EQ(l.Plannen.size(), 2u);
    EXPECT_TRUE(l.Invoer(0).IsJaarPrognose);
    EXPECT_FALSE(l.Invoer(1).IsJaarPrognose);
}

// --- the navigator block ----------------------------------------------------------------------------

// A target outside its range is one value of the document, read into both sets: told once.
TEST(QfLezer, StreefwaardeBuitenBereikEenKeerGemeld) {
    // 12 lies below the minimum of 40, so it is raised to 40 and reported. Both plans must end
    // with 40 in their targets while the list holds the message once.
    QfLezing l(Gewijzigd([](pugi::xml_node w) { QfZetTekst(w, {"NAVIGATOR", "NavigatorDoel", "ammoniak_ha"}, "12"); }));
    ZetModus(modus_bibliotheek);  // messages only go to the list
    const std::string fout = l.Lees();
    // The mode belongs to the process, so it is put back before the first ASSERT. A failing ASSERT
    // leaves the test at once, and later tests would otherwise run in library mode. Lees turns an
    // EFout into a string, so this line is reached after a refused document as well.
    ZetModus(modus_interactief);
    ASSERT_EQ(fout, "");
    ASSERT_EQ(l.Plannen.size(), 2u);
    const std::string melding = "(NAVIGATOR/NavigatorDoel/ammoniak_ha): waarde 12.0 aangepast naar minimum 40.0";
    // Searched for as part of a message, so text around it doesn't matter, and counted instead of
    // merely found, because a second report for the other plan is exactly what must not happen.
    EXPECT_EQ(std::count_if(l.Meldingen.begin(), l.Meldingen.end(),
                            [&](const std::string& m) { return m.find(melding) != std::string::npos; }),
              1)
        << ::testing::PrintToString(l.Meldingen);
    for (int p = 0; p < 2; ++p) EXPECT_FLOAT_EQ(l.Invoer(p).NavigatorDoel.Ammoniak_Ha, 40.f);
}

TEST(QfLezer, NavigatorblokInBeidePlannen) {
    QfLezing l(Gewijzigd([](pugi::xml_node w) {
        // 24 rows is the largest number accepted: the next test has 25 refused. The last row is
        // therefore a check on the upper end of the arrays.
        DagRijen(w, 24);
        // Written with a decimal comma and expected as 55.5, so this also checks that the reader
        // takes a comma in a number.
        QfZetTekst(w, {"NAVIGATOR", "NavigatorDoel", "ammoniak_ha"}, "55,5");
        // The targets have no phosphate: an element of that name under them is never read.
        QfZetTekst(w, {"NAVIGATOR", "NavigatorDoel", "fosfaat_prod"}, "999");
        // The two plans get different rights, so that the target of 4200 can only have come from
        // the prognosis. Equal amounts would not show from which plan it was taken.
        QfZetTekst(PlanNr(w, 0), {"BEDRIJF", "Fosfaatrechten"}, "4100");
        QfZetTekst(PlanNr(w, 1), {"BEDRIJF", "Fosfaatrechten"}, "4200");
    }));
    ASSERT_EQ(l.Lees(), "");
    ASSERT_EQ(l.Plannen.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        const TSchermInvoer& inv = l.Invoer(p);
        // The navigator arrays count from 1: the first row of the document is element 1 and the
        // twenty-fourth is element 24.
        EXPECT_EQ(inv.Navigator_Hfd[1].Dagnummer, 10);
        EXPECT_EQ(inv.Navigator_Hfd[24].Dagnummer, 240);
        EXPECT_EQ(inv.Navigator_Sub[24].Dagnummer, 240);
        EXPECT_FLOAT_EQ(inv.Navigator_Hfd[24].CO2_Melk_Tot, 24.f);
        EXPECT_FLOAT_EQ(inv.Navigator_Hfd[7].Fosfaat_Prod, 7.f);
        EXPECT_FLOAT_EQ(inv.Navigator_Sub[24].CH4_Pensferm, 24.f);
        EXPECT_FLOAT_EQ(inv.NavigatorDoel.Ammoniak_Ha, 55.5f);
        // The targets have the same record layout in use as a day row but belong to no day, so
        // their day number stays 0 even with 24 rows filled.
        EXPECT_EQ(inv.NavigatorDoel.Dagnummer, 0);
    }
    // Compares the whole arrays, so fields that are not checked one by one above are the same in
    // both plans too.
    EXPECT_EQ(l.Invoer(0).Navigator_Hfd, l.Invoer(1).Navigator_Hfd);
    EXPECT_EQ(l.Invoer(0).Navigator_Sub, l.Invoer(1).Navigator_Sub);
    // The phosphate target is the prognosis' own rights; the actual plan has none.
    EXPECT_FLOAT_EQ(l.Invoer(0).NavigatorDoel.Fosfaat_Prod, 0.f);
    EXPECT_FLOAT_EQ(l.Invoer(1).NavigatorDoel.Fosfaat_Prod, 4200.f);
    EXPECT_FLOAT_EQ(l.Invoer(1).FosfaatRechten, 4200.f);
}

TEST(QfLezer, NavigatorrijenBuitenBereik) {
    struct Geval {
        const char* Naam;
        void (*Zet)(pugi::xml_node);
        const char* Melding;
    };
    // The row number in a message counts from 1 in document order, also when the day number itself
    // is the problem. The highest valid day depends on the year in the plan, which is 2025 here
    // and so ends at 365.
    const Geval kGevallen[] = {
        {"25 rijen", [](pugi::xml_node w) { DagRijen(w, 25); },
         "NavigatorWaarden: 25 rijen opgegeven, er kunnen er hoogstens 24 worden ingelezen"},
        {"dag 0", [](pugi::xml_node w) {
             DagRijen(w, 3);
             w.child("NAVIGATOR").child("NavigatorWaarden").child("Dagnummer").text().set(0);
         },
         "NavigatorWaarden rij 1: dagnummer 0 is geen dag van het jaar 2025"},
        {"dag 366 in een gewoon jaar", [](pugi::xml_node w) {
             DagRijen(w, 2);
             // The rows are appended last, so last_child is the second row and the expected
             // message names "rij 2". The first row keeps its valid day 10, which shows that the
             // check goes past it.
             w.child("NAVIGATOR").last_child().child("Dagnummer").text().set(366);
         },
         "NavigatorWaarden rij 2: dagnummer 366 is geen dag van het jaar 2025"},
        {"dagnummer leeg", [](pugi::xml_node w) {
             DagRijen(w, 1);
             w.child("NAVIGATOR").child("NavigatorWaarden").child("Dagnummer").text().set("");
         },
         nullptr},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.Naam);
        QfLezing l(Gewijzigd(g.Zet));
        const std::string fout = l.Lees();
        EXPECT_TRUE(fout.starts_with(kQfKop + ": \n")) << fout;
        if (g.Melding) {
            EXPECT_EQ(fout, kQfKop + ": \n" + g.Melding);
        }
        EXPECT_TRUE(l.Plannen.empty());
    }
    // Day 366 is a day of a leap year.
    QfLezing schrikkel(Gewijzigd([](pugi::xml_node w) {
        // The same 366 that is refused for 2025 above is accepted once the year is 2024. The year
        // is changed in both plans so that they remain a pair for one year.
        DagRijen(w, 1);
        w.child("NAVIGATOR").child("NavigatorWaarden").child("Dagnummer").text().set(366);
        for (int p = 0; p < 2; ++p) QfZetTekst(PlanNr(w, p), {"ALGEMEEN", "jaartal"}, "2024");
    }));
    EXPECT_EQ(schrikkel.Lees(), "");
}

// --- the header -----------------------------------------------------------------------------------

TEST(QfLezer, KopVanEenNavigatorplan) {
    // The fixed clock must exist before the read, because the day number of the prognosis comes
    // from it: 31 days of January, 28 of February and 7 of March make 66. With the real clock the
    // expected number would change daily.
    test::VasteKlok klok;  // 7 March 2026: day 66
    QfLezing l(Gewijzigd([](pugi::xml_node w) {
        QfZetTekst(PlanNr(w, 0), {"ALGEMEEN", "landcode"}, "BE");
        // The blanks at both ends are part of the check: the description is expected back with
        // them, untrimmed.
        QfZetTekst(PlanNr(w, 0), {"ALGEMEEN", "omschrijving"}, " Proefbedrijf ");
        // A value that differs from both 200 and 66, so that the check at the end can tell the day
        // of reading from a dagnr that was taken over.
        QfZetTekst(PlanNr(w, 1), {"ALGEMEEN", "dagnr"}, "250");
    }));
    ASSERT_EQ(l.Lees(), "");
    for (int p = 0; p < 2; ++p) {
        const TPlan& plan = *l.Plannen[static_cast<std::size_t>(p)];
        const TSchermInvoer& inv = plan.Invoer;
        EXPECT_EQ(plan.PlanNaam, "Navigatorboer");  // QFALG/plannaam for both
        EXPECT_EQ(plan.DmpNaam, "");
        EXPECT_EQ(inv.Programma, prog_qf);
        EXPECT_EQ(inv.Release, qf_navigator);
        EXPECT_EQ(inv.XML_Type, xml_qf);
        EXPECT_EQ(inv.XML_Schema, 1300);
        EXPECT_TRUE(inv.IsBestValidTvn && inv.IsBestKringloop && inv.IsBestMarvic && inv.IsBestNavigator);
        EXPECT_FALSE(inv.IsVersieKring || inv.IsVersieZuzJv);
        // The small document holds no option and no farm type, so this 0 and the 1 below are what
        // the reader fills in for a navigator plan itself.
        EXPECT_EQ(inv.OptieNr, 0);
        EXPECT_EQ(inv.TypeBedrijfNr, 1);
        EXPECT_EQ(inv.LandCode, "NL");  // landcode is not read
        EXPECT_EQ(inv.Jaartal, 2025);
    }
    EXPECT_EQ(l.Invoer(0).Omschrijving, " Proefbedrijf ");
    EXPECT_EQ(l.Invoer(0).Dagnummer, 200);
    // The prognosis runs to the day of reading, whatever dagnr says.
    EXPECT_EQ(l.Invoer(1).Dagnummer, 66);
}

// --- labels and messages -----------------------------------------------------------------------

TEST(QfLezer, SectiesMetHunLabels) {
    struct Geval {
        const char* Naam;
        void (*Zet)(pugi::xml_node);
        std::string Melding;  // after the plan-level head
        std::size_t Plannen;
    };
    // The head shows where the reading stood. An unreadable schema number comes before a plan has
    // its name, so the plan is called by its place, "Bedrijf 1". In the last two cases the actual
    // plan is unchanged and only the prognosis fails, and still no plan may be left.
    const Geval kGevallen[] = {
        {"schema leeg", [](pugi::xml_node w) { QfZetTekst(w, {"QFALG", "schema"}, ""); },
         "Bedrijf 1: \nFout in BEDRIJF: Element \"QFALG/schema\" bevat geen geheel getal: \"\"", 0},
        {"uren geen getal",
         [](pugi::xml_node w) {
             QfZetTekst(PlanNr(w, 0), {"BEDRIJF", "Systeem", "weidmk_b", "dagen"}, "100");
             QfZetTekst(PlanNr(w, 0), {"BEDRIJF", "Systeem", "weidmk_b", "uren"}, "acht");
         },
         "Navigatorboer: \nFout in BEDRIJF: Fout in LeesSysteem: Element", 0},
        {"onbekende voercode",
         [](pugi::xml_node w) {
             // QfPad makes VRDAANLEG and append_child adds the lot to it. The paths after that
             // start at the lot, so they have no section names in front.
             pugi::xml_node kv = QfPad(PlanNr(w, 0), {"VRDAANLEG"}).append_child("Krachtvoer");
             QfZetTekst(kv, {"voercod"}, "KV_ONBEKEND");
             QfZetTekst(kv, {"aankoop"}, "true");
         },
         "Navigatorboer: \nFout in Voorraden voernummering: : ZoekVoerNr_Code: Onbekende voercode voor voer_kv: KV_ONBEKEND",
         0},
        {"andere graasdieren zonder aanwezig",
         [](pugi::xml_node w) { PlanNr(w, 0).child("OVGRAASDIER").remove_child("aanwezig"); },
         "Navigatorboer: \nFout in OVGRAASDIEREN: Element \"OVGRAASDIER/aanwezig\" bevat geen ja/nee-waarde (true of false): \"\"", 0},
        {"strippen zonder zuur",
         [](pugi::xml_node w) { QfZetTekst(PlanNr(w, 0), {"MESTBEWERK", "Meststrippen", "jnstrippen"}, "true"); },
         "Navigatorboer: \nFout in MESTBERWERK: Element \"Meststrippen/gebrzuurnr\" bevat geen geheel getal: \"\"", 0},
        {"energie ontbreekt in de prognose", [](pugi::xml_node w) { PlanNr(w, 1).remove_child("ENERGIE"); },
         "Navigatorboer: \nFout in Klimaat: Element \"Elektriciteit/aanwezig\" bevat geen ja/nee-waarde (true of false): \"\"", 0},
        {"kunstmest zonder vorm in de prognose",
         [](pugi::xml_node w) { QfZetTekst(PlanNr(w, 1), {"KUNSTMEST", "Km", "Soort", "omschr"}, "KAS"); },
         "Navigatorboer: \nFout in KUNSTMEST: Element \"Soort/vormvlb\" bevat geen ja/nee-waarde (true of false): \"\"", 0},
    };
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.Naam);
        QfLezing l(Gewijzigd(g.Zet));
        const std::string fout = l.Lees();
        // Compared as a beginning only: the case with hours that are no number lists its message
        // just as far as "Element", which is enough to pin the two nested labels.
        EXPECT_TRUE(fout.starts_with(kQfKop + g.Melding)) << fout;
        // A failing plan leaves both out: the navigator calculates the pair or nothing.
        EXPECT_EQ(l.Plannen.size(), g.Plannen);
    }
}

// --- where a navigator plan reads the Ombrisk sections otherwise -------------------------------

TEST(QfLezer, NavigatorLeestAlsKringloopplan) {
    // A single actual plan carries all these departures at once, as they lie in separate sections.
    // Several inputs are there in order not to be read: pcmeth_gras6, intern of the sheep and the
    // methoxi_ elements are filled in and must leave their fields at 0 or false.
    QfLezing l(Gewijzigd([](pugi::xml_node w) {
        pugi::xml_node p = PlanNr(w, 0);
        // Ages of animals bought in are taken as given (the Ombrisk reader bounds them to 24-500).
        QfZetTekst(p, {"BEDRIJF", "Veestapel", "koe", "aanvoer_lft"}, "12");
        QfZetTekst(p, {"BEDRIJF", "Gebruiksruimte", "stikstof_tot"}, "14000");
        // Soils of a land use without area, and only five grassland methods.
        QfZetTekst(p, {"BODEMGEWAS", "BodemOrgan", "Mais", "pckust"}, "30");
        QfZetTekst(p, {"BODEMGEWAS", "BodemMiner", "BouwWis", "regio_os"}, "2.5");
        QfZetTekst(p, {"ORGMEST", "MethodeDm", "pcmeth_gras5"}, "40");
        QfZetTekst(p, {"ORGMEST", "MethodeDm", "pcmeth_gras6"}, "60");
        // Other grazers: bought and sold read, eigenvoer not even looked at.
        QfZetTekst(p, {"OVGRAASDIER", "aanwezig"}, "true");
        QfZetTekst(p, {"OVGRAASDIER", "schaap550", "gemaanw"}, "20");
        QfZetTekst(p, {"OVGRAASDIER", "schaap550", "aankoop"}, "4");
        QfZetTekst(p, {"OVGRAASDIER", "schaap550", "intern"}, "3");
        // Stalls, storage and bedding without an option; no methane treatment of the storage.
        pugi::xml_node stal = QfPad(p, {"BEDRIJF", "Mest"}).append_child("Stal");
        // With this stall code primapart is kept. The schema comparison further down uses the code
        // XX, for which the schema 13 reader drops the same value.
        QfZetTekst(stal, {"stalcod"}, "HA1_9");
        QfZetTekst(stal, {"primapart"}, "true");
        QfZetTekst(p, {"HUISVESTING", "Mestopslag", "capmestopslag"}, "1200");
        QfZetTekst(p, {"HUISVESTING", "Mestopslag", "methoxi_aanwezig"}, "true");
        QfZetTekst(p, {"HUISVESTING", "Mestopslag", "methoxi_soortnr"}, "1");
        QfZetTekst(p, {"HUISVESTING", "Strooisel", "GebruikStro", "melkvee"}, "");
    }));
    ASSERT_EQ(l.Lees(), "");
    const TSchermInvoer& inv = l.Invoer(0);
    EXPECT_FLOAT_EQ(inv.LftKoeAan, 12.f);
    EXPECT_FLOAT_EQ(inv.GebrRuimte_Tot1, 14000.f);
    EXPECT_FLOAT_EQ(inv.Organ_Mais.pcKust, 30.f);
    // Not in the document: it is the remainder of the 30 percent given for pckust, 100 - 30 = 70.
    EXPECT_FLOAT_EQ(inv.Organ_Mais.pcHoog, 70.f);
    EXPECT_FLOAT_EQ(inv.Miner_BouwWis.Regio_OS, 2.5f);
    EXPECT_FLOAT_EQ(inv.PcMethodeDmGras[5], 40.f);
    EXPECT_FLOAT_EQ(inv.PcMethodeDmGras[6], 0.f);
    // schaap550 is kept in element 7 of the other grazers. Its gemaanw and aankoop arrive there,
    // while the 3 given as intern does not.
    EXPECT_FLOAT_EQ(inv.OvGraas[7].nDieren, 20.f);
    EXPECT_FLOAT_EQ(inv.OvGraas[7].nAankoop, 4.f);
    EXPECT_FLOAT_EQ(inv.OvGraas[7].nIntern, 0.f);  // intern only of cattle
    EXPECT_TRUE(inv.Stallen[1].PrimApart);
    EXPECT_FLOAT_EQ(inv.CapMestopslag, 1200.f);
    EXPECT_FALSE(inv.MethOxi_Aanwezig);
    EXPECT_FLOAT_EQ(inv.StrooiBest_Stro.Melkvee, 0.f);
    // Feed lots carry no special values in the navigator: ndf of a silage lot is not read.
    QfLezing voer(Gewijzigd([](pugi::xml_node w) {
        pugi::xml_node gk = QfPad(PlanNr(w, 0), {"VRDBEGIN"}).append_child("Graskuil");
        QfZetTekst(gk, {"ndf"}, "400");
        QfZetTekst(gk, {"aankoop"}, "false");
    }));
    ASSERT_EQ(voer.Lees(), "");
    EXPECT_EQ(voer.Invoer(0).VrdBeginGk[1].NDF, "");
    // But the feed additive of a concentrate is read where its code is one, as a cycle plan's:
    // the planned methane measure rests on it.
    QfLezing additief(Gewijzigd([](pugi::xml_node w) {
        // Both lots get identical values and differ in their code only. KV_ADD is expected to keep
        // sil and bov and KV_CFP to lose them, so the code alone decides. co2b is given too and
        // stays empty even for KV_ADD.
        for (const char* code : {"KV_ADD", "KV_CFP"}) {
            pugi::xml_node kv = QfPad(PlanNr(w, 1), {"VRDAANLEG"}).append_child("Krachtvoer");
            QfZetTekst(kv, {"voercod"}, code);
            QfZetTekst(kv, {"aankoop"}, "true");
            QfZetTekst(kv, {"sil"}, "3.25");
            QfZetTekst(kv, {"bov"}, "0.375");
            QfZetTekst(kv, {"co2b"}, "11");
        }
    }));
    ASSERT_EQ(additief.Lees(), "");
    const TSchermInvoer& prognose = additief.Invoer(1);
    // 3.25 becomes 3.2 and 0.375 becomes 0.38: both are exact halves at the last digit kept, and a
    // half goes to the even digit. The expected text is made with FormatFloat, so it follows the
    // same number format as the reader's.
    EXPECT_EQ(prognose.VrdAanlegKv[1].SIL, FormatFloat("0.0", 3.2L));
    EXPECT_EQ(prognose.VrdAanlegKv[1].BOV, FormatFloat("0.00", 0.38L));
    EXPECT_EQ(prognose.VrdAanlegKv[1].CO2b, "");
    EXPECT_EQ(prognose.VrdAanlegKv[2].SIL, "");
}

// Schema 13 reads the details of a parlour as schema 12 does (the navigator has no option that
// would gate them), with the share as given; a third parlour is refused.
TEST(QfLezer, MelkstallenMetAlleGegevens) {
    // Fills in every detail for each parlour, whatever its system. That way the checks can show
    // which details the reader keeps for a system and which it leaves at 0.
    auto melkstal = [](pugi::xml_node p, const char* systeem) {
        pugi::xml_node ms = QfPad(p, {"HUISVESTING"}).append_child("Melkstallen");
        QfZetTekst(ms, {"jnaanwezig"}, "true");
        QfZetTekst(ms, {"pcaandeel"}, "60");
        QfZetTekst(ms, {"melksysteemnr"}, systeem);
        QfZetTekst(ms, {"namssystemen"}, "2");
        QfZetTekst(ms, {"reinsysteemnr"}, "1");
        QfZetTekst(ms, {"nmelkstellen"}, "16");
        QfZetTekst(ms, {"nmelkmalennr"}, "2");
        QfZetTekst(ms, {"ruimeleiding"}, "true");
        QfZetTekst(ms, {"reinafvoernr"}, "1");
        QfZetTekst(ms, {"energiebronnr"}, "2");
        QfZetTekst(ms, {"warmeterug"}, "true");
        QfZetTekst(ms, {"voorkoeler"}, "false");
    };
    xml::Document d;
    d.LaadTekst(QfDocument());
    melkstal(PlanNr(d.Pugi().document_element(), 0), "2");
    melkstal(PlanNr(d.Pugi().document_element(), 0), "3");
    // Taken while the document has two parlours. The tree d is used again at the end of the test,
    // where one more call makes it three.
    const std::string tekst = d.Tekst();
    for (int versie : {13, 12}) {
        SCOPED_TRACE(versie);
        QfLezing l(versie == 13 ? tekst : NaarSchema12(tekst));
        ASSERT_EQ(l.Lees(versie), "");
        const RecMelkstal& a = l.Invoer(0).Melkstallen[1];
        const RecMelkstal& b = l.Invoer(0).Melkstallen[2];
        // The 60 percent is kept by schema 13, while schema 12 gives the first parlour 100.
        EXPECT_EQ(a.PcAandeel, versie == 13 ? 60 : 100);
        EXPECT_EQ(a.nMelkstellen, 16);
        EXPECT_EQ(a.nMelkmalenNr, 2);
        EXPECT_TRUE(a.RuimeLeiding);
        // System 2 keeps the 16 milking stands and drops the 2 of namssystemen. System 3, the
        // second parlour, does the opposite: 2 systems and no stands.
        EXPECT_EQ(a.nAmsSystemen, 0);
        EXPECT_EQ(a.EnergieBronNr, 2);
        EXPECT_TRUE(a.WarmeTerug);
        EXPECT_EQ(b.nAmsSystemen, 2);
        EXPECT_EQ(b.ReinSysteemNr, 1);
        EXPECT_EQ(b.nMelkstellen, 0);
    }
    melkstal(PlanNr(d.Pugi().document_element(), 0), "1");
    QfLezing drie(d.Tekst());
    EXPECT_EQ(drie.Lees(), kQfKop + "Navigatorboer: \nFout in HUISVESTING: Melkstallen: 3 melkstallen opgegeven, er "
                                  "kunnen er hoogstens 2 worden ingelezen");
    EXPECT_TRUE(drie.Plannen.empty());
}

// --- schema 12 against schema 13, one small document each ---------------------------------------

struct VersieGeval {
    // Zet is always written with schema 13 names and is applied to both plans, and NaarSchema12
    // translates the result. Toets gets the version as well, because one check serves both and
    // chooses the expected value by it. A new case with an element that schema 12 lacks needs that
    // element in NaarSchema12 too.
    const char* Naam;
    void (*Zet)(pugi::xml_node plan);
    void (*Toets)(const TSchermInvoer& inv, int versie);
};

const VersieGeval kVersieGevallen[] = {
    {"uren: begrensd in elk schema",
     [](pugi::xml_node p) {
         QfZetTekst(p, {"BEDRIJF", "Systeem", "weidmk_b", "dagen"}, "150");
         QfZetTekst(p, {"BEDRIJF", "Systeem", "weidmk_b", "uren"}, "14");
         QfZetTekst(p, {"BEDRIJF", "Systeem", "weidmk_o", "dagen"}, "150");
         QfZetTekst(p, {"BEDRIJF", "Systeem", "weidmk_o", "uren"}, "8");
         QfZetTekst(p, {"BEDRIJF", "Systeem", "zstvmk_b", "dagen"}, "150");
         QfZetTekst(p, {"BEDRIJF", "Systeem", "zstvmk_b", "uren"}, "8");
     },
     [](const TSchermInvoer& inv, int) {
         // The hours given are not kept in either schema: the 14 of weidmk_b and the 8 of weidmk_o
         // both end at 10, and the 8 of zstvmk_b ends at 0.
         EXPECT_FLOAT_EQ(inv.WeidMk_B.Uur, 10.f);
         EXPECT_FLOAT_EQ(inv.WeidMk_O.Uur, 10.f);
         EXPECT_FLOAT_EQ(inv.ZstvMk_B.Uur, 0.f);
     }},
    {"primapart: 13 naar de stal, 12 altijd",
     [](pugi::xml_node p) {
         // The code XX makes the difference: schema 13 lets the stall decide and clears primapart,
         // schema 12 takes the true as it is given.
         pugi::xml_node stal = QfPad(p, {"BEDRIJF", "Mest"}).append_child("Stal");
         QfZetTekst(stal, {"stalcod"}, "XX");
         QfZetTekst(stal, {"primapart"}, "true");
     },
     [](const TSchermInvoer& inv, int versie) { EXPECT_EQ(inv.Stallen[1].PrimApart, versie == 12); }},
    {"vem2022 alleen in 13",
     [](pugi::xml_node p) {
         pugi::xml_node gk = QfPad(p, {"VRDBEGIN"}).append_child("Graskuil");
         QfZetTekst(gk, {"vem"}, "950");
         QfZetTekst(gk, {"vem2022"}, "880");
         QfZetTekst(gk, {"aankoop"}, "false");
     },
     [](const TSchermInvoer& inv, int versie) {
         // vem goes to VEMex in both schemas and vem2022 to VEM, so the older value never fills in
         // for the newer one: in schema 12 VEM stays empty although vem is 950.
         EXPECT_EQ(inv.VrdBeginGk[1].VEMex, "950");
         EXPECT_EQ(inv.VrdBeginGk[1].VEM, versie == 13 ? "880" : "");
     }},
    {"verkocht voer en volggewasoogst: gehv2 alleen in 13",
     [](pugi::xml_node p) {
         QfZetTekst(p, {"BEDRIJF", "Grond", "opp_prgras", "hoog"}, "10");
         pugi::xml_node kuil = QfPad(p, {"OOGSTOVERIG", "AfvoerVoer", "afv_gkp_nbkuil"});
         QfZetTekst(kuil, {"hoev"}, "10");
         QfZetTekst(kuil, {"gehv"}, "900");
         QfZetTekst(kuil, {"gehv2"}, "880");
         QfZetTekst(p, {"BODEMGEWAS", "VangVolggewas", "volg_mais_grasteelt"}, "2");
         QfZetTekst(p, {"OOGSTOVERIG", "OogstVolggewas", "jnopgevengras"}, "true");
         QfZetTekst(p, {"OOGSTOVERIG", "OogstVolggewas", "mais_volggras", "hoev"}, "6");
         QfZetTekst(p, {"OOGSTOVERIG", "OogstVolggewas", "mais_volggras", "gehv2"}, "850");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_FLOAT_EQ(inv.Afvoer_Gkp[3].VEMex, 900.f);
         EXPECT_FLOAT_EQ(inv.Afvoer_Gkp[3].VEM, versie == 13 ? 880.f : 0.f);
         EXPECT_FLOAT_EQ(inv.VolgGewas.Maisland.OogstGras.VEM, versie == 13 ? 850.f : 0.f);
     }},
    {"strippen alleen in 13",
     [](pugi::xml_node p) {
         QfZetTekst(p, {"MESTBEWERK", "Meststrippen", "jnstrippen"}, "true");
         QfZetTekst(p, {"MESTBEWERK", "Meststrippen", "renure_kgn"}, "800");
         QfZetTekst(p, {"MESTBEWERK", "Meststrippen", "gebrzuurnr"}, "1");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_EQ(inv.jnMestStrippen, versie == 13);
         EXPECT_FLOAT_EQ(inv.MestStrippen.Renure_kgN, versie == 13 ? 800.f : 0.f);
         EXPECT_EQ(inv.MestStrippen.GebrZuurNr, versie == 13 ? 1 : 0);
         // There is no element for this in the test document. It becomes true along with the
         // stripping.
         EXPECT_EQ(inv.jnRenuWat, versie == 13);
     }},
    {"groene diesel alleen in 13",
     [](pugi::xml_node p) {
         QfZetTekst(p, {"ENERGIE", "EneGroen", "pcdies"}, "30");
         QfZetTekst(p, {"ENERGIE", "EneGroen", "pcgas"}, "32.5");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_FLOAT_EQ(inv.EneGroen_PcDies, versie == 13 ? 30.f : 0.f);
         // 32.5 is read as a whole percentage and, being an exact half, goes to the even 32. This
         // holds for both schemas, unlike the diesel share.
         EXPECT_FLOAT_EQ(inv.EneGroen_PcGas, 32.f);
     }},
    {"akkerbouw: opp_akkh en opp_akkv in 13, een opp_akker in 12",
     [](pugi::xml_node p) {
         QfZetTekst(p, {"AKKERBOUW", "aanwezig"}, "true");
         QfZetTekst(p, {"AKKERBOUW", "bieten", "opp_akkh"}, "3");
         QfZetTekst(p, {"AKKERBOUW", "bieten", "opp_akkv"}, "1");
         QfZetTekst(p, {"AKKERBOUW", "bieten", "oogst", "bpafvoer"}, "12");
         QfZetTekst(p, {"ORGMEST", "Compost", "Aanwezig"}, "true");
         QfZetTekst(p, {"ORGMEST", "Compost", "Toediening", "bieten"}, "20");
     },
     [](const TSchermInvoer& inv, int versie) {
         const RecAkkerbouwGewas& g = inv.Akkerbouw.Gewassen[4];
         EXPECT_FLOAT_EQ(g.Opp_AkkH, versie == 13 ? 3.f : 0.f);
         EXPECT_FLOAT_EQ(g.Opp_AkkV, versie == 13 ? 1.f : 0.f);
         // The areas 3 and 1 reach schema 12 as one area of 4, and the two separate fields stay 0.
         // In schema 13 it is the other way round, so a plan has either the pair or the sum after
         // reading.
         EXPECT_FLOAT_EQ(g.Opp_Akker, versie == 13 ? 0.f : 4.f);  // split later by the completion
         EXPECT_FLOAT_EQ(g.BpHoev[4], 12.f);                       // crop 4 has a by-product
         EXPECT_FLOAT_EQ(inv.OmToedAkker[4][5], 20.f);
     }},
    {"digestaat afwezig bij vergisting: 13 leest het toch, 12 niet",
     [](pugi::xml_node p) {
         // Digest keeps the Aanwezig of false that QfPlan wrote, while digestion itself is
         // switched on. Schema 13 then reads the 50 tons, the 200 kg and the share of 80, and
         // schema 12 leaves the amounts at 0 and the share at the norm of 70.
         QfZetTekst(p, {"MESTBEWERK", "MestVergist", "aanwezig"}, "true");
         QfZetTekst(p, {"MESTBEWERK", "MestscheidenDigest", "jnscheiden"}, "false");
         QfZetTekst(p, {"ORGMEST", "Digest", "Aanvoer", "tonmest"}, "50");
         QfZetTekst(p, {"ORGMEST", "Digest", "Aanvoer", "kgn"}, "200");
         QfZetTekst(p, {"ORGMEST", "Digest", "AandeelTan"}, "80");
     },
     [](const TSchermInvoer& inv, int versie) {
         EXPECT_EQ(inv.jnDigest, versie == 13);
         EXPECT_FLOAT_EQ(inv.DigestAan.Ton, versie == 13 ? 50.f : 0.f);
         EXPECT_FLOAT_EQ(inv.DigestAan.kgN, versie == 13 ? 200.f : 0.f);
         EXPECT_FLOAT_EQ(inv.DigestPcTAN, versie == 13 ? 80.f : 70.f);  // else the norm
     }},
    {"natuurterrein: opp_nietlandb in 13, opp_332en335 in 12",
     [](pugi::xml_node p) { QfZetTekst(p, {"BODEMGEWAS", "Bouwplan", "opp_nietlandb"}, "2.5"); },
     [](const TSchermInvoer& inv, int) { EXPECT_FLOAT_EQ(inv.OppRvoNatuur, 2.5f); }},
};

TEST(QfLezer, Schema12TegenSchema13) {
    for (const VersieGeval& g : kVersieGevallen) {
        xml::Document d;
        d.LaadTekst(QfDocument());
        for (int p = 0; p < 2; ++p) g.Zet(PlanNr(d.Pugi().document_element(), p));
        // Both versions start from this one text, so a difference in outcome comes from the
        // conversion or from the reader. Elements that the conversion removes are absent for
        // schema 12, and for those the check is on what the field holds without them.
        const std::string tekst13 = d.Tekst();
        for (int versie : {13, 12}) {
            SCOPED_TRACE(std::string(g.Naam) + ", schema " + std::to_string(versie));
            QfLezing l(versie == 13 ? tekst13 : NaarSchema12(tekst13));
            ASSERT_EQ(l.Lees(versie), "");
            ASSERT_EQ(l.Plannen.size(), 2u);
            EXPECT_EQ(l.Invoer(0).XML_Schema, versie * 100);
            for (int p = 0; p < 2; ++p) g.Toets(l.Invoer(p), versie);
        }
    }
}

// --- through the import routine ----------------------------------------------------------------

TNormen& QfNormen() {
    // Made at the first call and shared by the tests below. Reading fills regional records in a
    // store, so what one read adds is there for the next.
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

struct Ingelezen {
    TPlanLijst Plannen;
    std::string Fout;
};

// Goes through UitlezenXML, which finds the version from the document itself, and with a norm
// store, so the plans come back completed. It catches every std::exception, where QfLezing catches
// EFout only. An empty Fout means that the document was read.
Ingelezen LeesDocument(xml::Document& d) {
    Ingelezen g;
    TRapportage rapportage;
    TMeldingen meldingen;
    ZetModus(modus_bibliotheek);
    try {
        UitlezenXML(true, g.Plannen, d, &QfNormen(), &rapportage, &meldingen);
    } catch (const std::exception& e) {
        g.Fout = e.what();
    }
    // Reached after a failed read too, since the handler above swallows the exception. Without it
    // the process would stay in library mode for the tests that follow.
    ZetModus(modus_interactief);
    return g;
}

// Each schema range goes to its version, and a root of the other version is refused.
TEST(QfLezer, ImportKiestDeVersie) {
    for (int versie : {13, 12}) {
        xml::Document d;
        d.LaadTekst(versie == 13 ? QfDocument() : NaarSchema12(QfDocument()));
        const Ingelezen g = LeesDocument(d);
        ASSERT_EQ(g.Fout, "") << versie;
        ASSERT_EQ(g.Plannen.size(), 2u);
        EXPECT_EQ(g.Plannen[0]->Invoer.XML_Schema, versie * 100);
    }
    std::string verkeerd = QfDocument();
    // The first "1300" in the text is the schema number in the header. Only that number changes,
    // and the root keeps its name QF013_Input, so number and root no longer belong together.
    verkeerd.replace(verkeerd.find("1300"), 4, "1250");
    xml::Document d;
    d.LaadTekst(verkeerd);
    const Ingelezen g = LeesDocument(d);
    // A refusal here carries the import routine's own opening line, not the head in kQfKop that
    // the version readers give.
    EXPECT_TRUE(g.Fout.starts_with("Het uitlezen van de XML is mislukt.\n")) << g.Fout;
    EXPECT_TRUE(g.Plannen.empty());
}

// The example navigator documents read with the shipped norms into an actual plan and its
// prognosis, completed: the prognosis has its excretion target from the norms.
TEST(QfLezer, Voorbeelden) {
    // Counts the documents that passed all checks. The loop also ends without a failure when the
    // folder holds no XML file, so the minimum of two at the end keeps the test from passing on
    // nothing.
    int gelezen = 0;
    for (const auto& bestand : std::filesystem::directory_iterator(std::string(TOLVANE_EXAMPLES) + "/navigator")) {
        if (bestand.path().extension() != ".xml") continue;
        SCOPED_TRACE(bestand.path().filename().string());
        xml::Document d;
        d.LaadBestand(bestand.path().string());
        const Ingelezen g = LeesDocument(d);
        ASSERT_EQ(g.Fout, "");
        ASSERT_EQ(g.Plannen.size(), 2u);
        const TSchermInvoer& act = g.Plannen[0]->Invoer;
        const TSchermInvoer& prog = g.Plannen[1]->Invoer;
        EXPECT_FALSE(act.IsJaarPrognose);
        EXPECT_TRUE(prog.IsJaarPrognose);
        EXPECT_GT(act.Dagnummer, 0);
        EXPECT_GT(act.Navigator_Hfd[1].Dagnummer, 0);
        // The prognosis' phosphate targets: the herd's excretion by the norms, and its rights.
        const float melk = prog.Melk_LevFabriek.KgMelk + prog.Melk_ZelfZuivel.KgMelk + prog.Melk_Voeren.KgMelk +
                           prog.Melk_Overig.KgMelk;
        // Checked first, so that the comparison that follows can't succeed with 0 on both sides.
        EXPECT_GT(prog.NavigatorDoel.Fosfaat_Recht, 0.f);
        // The expected target is worked out again from the plan as read: its own year, day number
        // and animal numbers, and the four milk amounts added together. A change in what counts as
        // milk has to be made in this sum as well.
        EXPECT_FLOAT_EQ(prog.NavigatorDoel.Fosfaat_Recht,
                        BerekenFosfaatExcretie(QfNormen(), prog.Jaartal, prog.Dagnummer, prog.nKoe, prog.nPink,
                                               prog.nKalf, melk));
        EXPECT_FLOAT_EQ(prog.NavigatorDoel.Fosfaat_Prod, prog.FosfaatRechten);
        // The actual plan has no phosphate targets: both stay 0, whatever rights it has of its
        // own.
        EXPECT_FLOAT_EQ(act.NavigatorDoel.Fosfaat_Recht, 0.f);
        EXPECT_FLOAT_EQ(act.NavigatorDoel.Fosfaat_Prod, 0.f);
        EXPECT_GT(act.nKoe, 0.f);
        EXPECT_LT(act.Melk_LevFabriek.KgMelk, prog.Melk_LevFabriek.KgMelk);  // the year so far
        ++gelezen;
    }
    EXPECT_GE(gelezen, 2);
}

}  // namespace
