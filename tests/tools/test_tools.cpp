// The command-line tools run as a user runs them: their output, exit code, log file and the
// files they write.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/native_file.h"
#include "model/screen_input.h"
#include "tools_support.h"

using namespace tolvane;
using namespace tolvane::test;
namespace fs = std::filesystem;

namespace {

const std::string kAardgasOordeel =
    "Bedrijf 2022\n\n"
    "Energiebron voor verwarmen water is aardgas, maar er is geen aardgas aanwezig.\n\n"
    "Dit bedrijf kan niet doorgerekend worden, de invoer is niet consistent of valide.";

// --- tolvane-check ------------------------------------------------------------------------------

// Every plan of a document is read and gets its own verdict; a broken section EXTRA is
// reported and does not stop the plan. The first plan passes the checks but not the calculation,
// which the checker makes as the run does, in the run's words.
TEST(TolvaneCheck, EveryPlanOfADocumentGetsItsVerdict) {
    const Uitvoer u = Voer(kCheck + " --kort " + kFixtures + "/twee_plannen.xml");
    EXPECT_EQ(u.Code, 1);
    EXPECT_NE(u.Tekst.find("== " + kFixtures + "/twee_plannen.xml\n"
                           "melding: Uitlezen XML: Waarschuwing bij bedrijf Hoeve West: \n"
                           "Fout in EXTRA: Element \"GewichtSpec/jnspec\" bevat geen ja/nee-waarde (true of false): \"soms\"; "
                           "gelezen als false\n"
                           "# Hoeve Oost (2022)\n"
                           "ONGELDIG\n"
                           "Reken_ZUZ - Verdeling van bruto N-excretie over mk, pi, ka is niet gelijk aan totale bruto "
                           "N-excretie melkvee: -2568\n"
                           "# Hoeve West (2024)\n"
                           "ONGELDIG\n"
                           "Bedrijf 2024\n\n"
                           "Naam veehouder ontbreekt in invoerset\n"),
              std::string::npos)
        << u.Tekst;
    EXPECT_NE(u.Tekst.find("\nDit bedrijf kan niet doorgerekend worden, de invoer is niet consistent of valide.\n"),
              std::string::npos);
}

// Before 2023 the fuel that heats the parlour's water must be present; the conversion does
// not mark it present on the parlour's word.
TEST(TolvaneCheck, ParlourGasMustBePresentIn2022) {
    const std::string fixture = kFixtures + "/melkstal_aardgas_2022.xml";
    const Uitvoer u = Voer(kCheck + " --kort " + fixture);
    EXPECT_EQ(u.Code, 1);
    EXPECT_EQ(u.Tekst, "== " + fixture + "\n# Gashoeve 2022 (2022)\nONGELDIG\n" + kAardgasOordeel + "\n");
}

// The messages are log lines: LF, the text, CR LF, in the order they were given.
TEST(TolvaneCheck, MessagesGoToTheLogFile) {
    TijdelijkeMap map;
    const fs::path log = map / "controle.log";
    const Uitvoer u = Voer(kCheck + " --kort --log " + log.string() + " " + kFixtures + "/melkstal_aardgas_2022.xml " +
                           kFixtures + "/twee_plannen.xml");
    EXPECT_EQ(u.Code, 1);
    const std::string tekst = Lees(log);
    EXPECT_EQ(tekst.rfind("\n" + kAardgasOordeel + "\r\n"
                          "\nUitlezen XML: Waarschuwing bij bedrijf Hoeve West: \n"
                          "Fout in EXTRA: Element \"GewichtSpec/jnspec\" bevat geen ja/nee-waarde (true of false): \"soms\"; "
                          "gelezen als false\r\n"
                          "\nReken_ZUZ - Verdeling van bruto N-excretie over mk, pi, ka is niet gelijk aan totale bruto "
                          "N-excretie melkvee: -2568\r\n"
                          "\nBedrijf 2024\n\n",
                          0),
              0u)
        << tekst;
    EXPECT_TRUE(tekst.ends_with("de invoer is niet consistent of valide.\r\n"));
}

TEST(TolvaneCheck, ReportsAFileThatCannotBeRead) {
    TijdelijkeMap map;
    const Uitvoer u = Voer(kCheck + " " + (map / "bestaat-niet.tvn").string());
    EXPECT_EQ(u.Code, 1);
    EXPECT_NE(u.Tekst.find("melding: Kan bestand \"" + (map / "bestaat-niet.tvn").string() + "\" niet openen: "),
              std::string::npos)
        << u.Tekst;
}

TEST(TolvaneCheck, WrongUse) {
    for (const std::string args : {"", " --onbekend x.xml", " --log", " --tvn"}) {
        const Uitvoer u = Voer(kCheck + args);
        EXPECT_EQ(u.Code, 2) << args;
        EXPECT_NE(u.Tekst.find("Gebruik: tolvane-check [--kort] [--editie EDITIE] [--tvn MAP] [--log BESTAND] BESTAND..."),
                  std::string::npos)
            << args;
    }
}

// With --editie a plan is checked as that edition's run prepares it: what the edition leaves out
// is said and not held against the plan, a document of another family is refused as the main job
// refuses it, and a name that is no edition is wrong use.
TEST(TolvaneCheck, EditieBereidtHetPlanVoorAlsDeRunVanDieEditie) {
    TijdelijkeMap map;
    const fs::path doc = map / "energie.xml";
    std::string tekst = Lees(fs::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml");
    const std::size_t p = tekst.find("<elek_prod>62000</elek_prod>");
    ASSERT_NE(p, std::string::npos);
    std::ofstream(doc) << tekst.replace(p + 11, 5, "1e20");
    const std::string melding = "(ENERGIE/EneProductie/elek_prod): waarde 1.0E+20 buiten 0 - 99000000";
    const Uitvoer vol = Voer(kCheck + " --kort '" + doc.string() + "'");
    EXPECT_EQ(vol.Code, 1) << vol.Tekst;
    EXPECT_NE(vol.Tekst.find(melding), std::string::npos) << vol.Tekst;
    const Uitvoer zuz = Voer(kCheck + " --kort --editie zuz_melkvee '" + doc.string() + "'");
    EXPECT_EQ(zuz.Code, 0) << zuz.Tekst;
    EXPECT_NE(zuz.Tekst.find("GOED"), std::string::npos) << zuz.Tekst;
    EXPECT_NE(zuz.Tekst.find("(editie zuz_melkvee): deze invoer wordt in deze editie niet meegerekend"), std::string::npos)
        << zuz.Tekst;
    const Uitvoer reken = Voer(kReken + " --editie zuz_melkvee --uit '" + (map / "uit").string() + "' '" + doc.string() + "'");
    EXPECT_EQ(reken.Code, 0) << reken.Tekst;

    const Uitvoer ander = Voer(kCheck + " --kort --editie vum_extern '" TOLVANE_EXAMPLES "/zuz/zandhoeve_melkvee_zuz013.xml'");
    EXPECT_EQ(ander.Code, 1) << ander.Tekst;
    EXPECT_NE(ander.Tekst.find("het is een ZUZ-document en de editie vum_extern (prog_vum) rekent geen ZUZ-documenten"),
              std::string::npos)
        << ander.Tekst;
    const Uitvoer fout = Voer(kCheck + " --editie bestaatniet '" + doc.string() + "'");
    EXPECT_EQ(fout.Code, 2) << fout.Tekst;
    EXPECT_NE(fout.Tekst.find("Onbekende editie in --editie: bestaatniet"), std::string::npos) << fout.Tekst;
}

// What run.sh does: the shipped examples pass and every plan is saved as a native file.
TEST(TolvaneCheck, ExamplesPassAndAreSaved) {
    TijdelijkeMap map;
    const Uitvoer u = Voer(kCheck + " --kort --tvn " + map.Pad().string() + " " TOLVANE_EXAMPLES "/*.xml");
    EXPECT_EQ(u.Code, 0) << u.Tekst;
    std::size_t goed = 0;
    for (std::size_t p = u.Tekst.find("\nGOED\n"); p != std::string::npos; p = u.Tekst.find("\nGOED\n", p + 1)) ++goed;
    EXPECT_EQ(goed, 3u);
    EXPECT_EQ(u.Tekst.find("ONGELDIG"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(map.Pad()), fs::directory_iterator()), 3);
}

const std::string kZandhoeve = TOLVANE_EXAMPLES "/zandhoeve_melkvee_zand_beweiden.xml";

// A document whose plans are the example farm on sand (it calculates completely) under the
// given names.
void SchrijfPlannen(const fs::path& pad, std::initializer_list<std::string> namen) {
    const std::string bron = Lees(kZandhoeve);
    const std::size_t begin = bron.find("  <PLAN>"), eind = bron.find("</PLAN>") + 8;
    const std::string plan = bron.substr(begin, eind - begin);
    const std::size_t naamBegin = plan.find("<plannaam>") + 10, naamEind = plan.find("</plannaam>");
    std::string doc = bron.substr(0, begin);
    for (const std::string& naam : namen)
        doc += plan.substr(0, naamBegin) + naam + plan.substr(naamEind);
    std::ofstream(pad, std::ios::binary) << doc << "</ZR013_Input>\n";
}

// The files of a folder, by name.
std::set<std::string> Bestanden(const fs::path& map) {
    std::set<std::string> namen;
    for (const auto& f : fs::directory_iterator(map)) namen.insert(f.path().filename().string());
    return namen;
}

// A plan without a name gets a stand-in, a second plan of the same name a number: every file
// visible and none overwritten, each change told.
TEST(TolvaneCheck, PlanNamesGiveVisibleDistinctFiles) {
    TijdelijkeMap map;
    SchrijfPlannen(map / "namen.xml", {"", "/", ".", "..", "Hoeve", "Hoeve"});
    const Uitvoer u = Voer(kCheck + " --kort --tvn " + (map / "tvn").string() + " " + (map / "namen.xml").string());
    EXPECT_EQ(u.Code, 0) << u.Tekst;
    // A name of points or a slash is a farm's name too, escaped as every door names its file.
    EXPECT_EQ(Bestanden(map / "tvn"), (std::set<std::string>{"Hoeve.tvn", "Hoeve_2.tvn", "plan1.tvn", "%2F.tvn",
                                                              "%2E.tvn", "%2E%2E.tvn"}))
        << u.Tekst;
    for (const char* melding :
         {"Het plan heeft geen naam; het bestand heet \"plan1.tvn\"",
          "Het bestand \"Hoeve.tvn\" is in deze run al geschreven; dit bestand heet \"Hoeve_2.tvn\""})
        EXPECT_NE(u.Tekst.find(melding), std::string::npos) << melding << "\n" << u.Tekst;
}

// --- tolvane-tool tvn ---------------------------------------------------------------------------

class GeenNormen : public IInvoerBestandNormen {
public:
    void ConverteerVoercode(std::string&, const TSchermInvoer&) const override {}
    std::int32_t VoerNrVanCode(TvoerCat, const std::string&) const override { return -1; }
    void VoltooiNaLezen(TSchermInvoer&) const override {}
};

// A file of the navigator: the actual set and the prognosis, both marked, with targets.
void SchrijfNavigatorbestand(const fs::path& pad, bool gemarkeerd) {
    TPlanLijst plannen;
    for (int i = 0; i < 2; ++i) {
        TSchermInvoer& r = NieuwPlan(plannen).Invoer;
        r.Jaartal = 2025;
        r.IsBestNavigator = gemarkeerd;
        r.IsJaarPrognose = i == 1;
        r.NavigatorDoel.Dagnummer = 100 + i;
        r.Navigator_Hfd[24].Dagnummer = 200 + i;
    }
    SchrijfInvoerBestand(pad.string(), plannen);
}

// Rewriting a navigator file keeps both sets and the navigator blocks, with or without
// --navigator; a file that is not the navigator's is written with its one plan.
TEST(TolvaneTool, TvnRewriteKeepsNavigatorData) {
    struct Geval {
        const char* naam;
        bool gemarkeerd;
        const char* opties;
        std::size_t plannen;
        bool melding;
    };
    const Geval gevallen[] = {
        {"navigator file without --navigator", true, "", 2, true},
        {"navigator file with --navigator", true, " --navigator", 2, false},
        {"unmarked file", false, "", 1, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TijdelijkeMap map;
        const fs::path in = map / "nav.tvn", uit = map / "uit.tvn";
        SchrijfNavigatorbestand(in, g.gemarkeerd);
        const Uitvoer u = Voer(kTool + " tvn " + in.string() + g.opties + " --schrijf " + uit.string());
        ASSERT_EQ(u.Code, 0) << u.Tekst;
        EXPECT_EQ(u.Tekst.find("is een navigatorbestand: beide plannen en de navigatorgegevens worden gelezen en "
                               "geschreven, als met --navigator") != std::string::npos,
                  g.melding)
            << u.Tekst;

        TPlanLijst terug;
        try {
            LeesInvoerBestand(uit.string(), terug, GeenNormen(), g.plannen == 2 ? qf_navigator : qf_standaard,
                              prog_qf);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        ASSERT_EQ(terug.size(), g.plannen);
        for (std::size_t i = 0; i < g.plannen; ++i) {
            EXPECT_EQ(terug[i]->Invoer.IsJaarPrognose, i == 1);
            EXPECT_EQ(terug[i]->Invoer.NavigatorDoel.Dagnummer, g.plannen == 2 ? 100 + static_cast<int>(i) : 0);
            EXPECT_EQ(terug[i]->Invoer.Navigator_Hfd[24].Dagnummer, g.plannen == 2 ? 200 + static_cast<int>(i) : 0);
        }
        EXPECT_EQ(fs::file_size(uit), fs::file_size(in) / 2 * g.plannen);
    }
}

}  // namespace

namespace {

// The output fields of each plan ("name=value" lines under its "# file: plan" heading), without
// the time of the calculation.
std::map<std::string, std::vector<std::string>> VeldenPerPlan(const std::string& tekst) {
    std::map<std::string, std::vector<std::string>> plannen;
    std::vector<std::string>* plan = nullptr;
    std::istringstream regels(tekst);
    for (std::string regel; std::getline(regels, regel);) {
        const auto is = regel.find('=');
        if (regel.rfind("# ", 0) == 0)
            plan = &plannen[regel.substr(regel.find(": ") + 2)];
        else if (plan && is != std::string::npos && regel.find(' ') > is && regel.rfind("RekenDatumTijd=", 0) != 0)
            plan->push_back(regel);
    }
    return plannen;
}

// A document of two farms with different postcodes: each plan comes out as in a document of its
// own, with its own deposition, weather and province, not those of the farm read last.
TEST(TolvaneTool, EachPlanOfADocumentIsCalculatedWithItsOwnRegion) {
    TijdelijkeMap map;
    const fs::path zand = fs::path(TOLVANE_EXAMPLES) / "zandhoeve_melkvee_zand_beweiden.xml";
    const fs::path klei = fs::path(TOLVANE_EXAMPLES) / "kleihoeve_melkvee_klei_zonder_beweiden.xml";
    const auto plan = [](const std::string& doc) {
        const auto begin = doc.find("  <PLAN>");
        return doc.substr(begin, doc.find("</PLAN>") + 8 - begin);
    };
    const std::string zandDoc = Lees(zand);
    std::ofstream(map / "twee.xml", std::ios::binary)
        << zandDoc.substr(0, zandDoc.find("  <PLAN>")) << plan(zandDoc) << plan(Lees(klei)) << "</ZR013_Input>\n";
    const Uitvoer samen = Voer(kTool + " reken " + (map / "twee.xml").string());
    ASSERT_EQ(samen.Code, 0) << samen.Tekst;
    const auto inDocument = VeldenPerPlan(samen.Tekst);
    ASSERT_EQ(inDocument.size(), 2u) << samen.Tekst;
    for (const fs::path& alleen : {zand, klei}) {
        const Uitvoer u = Voer(kTool + " reken " + alleen.string());
        ASSERT_EQ(u.Code, 0) << u.Tekst;
        const auto eigen = VeldenPerPlan(u.Tekst);
        ASSERT_EQ(eigen.size(), 1u) << u.Tekst;
        const auto& [naam, velden] = *eigen.begin();
        ASSERT_EQ(inDocument.count(naam), 1u) << naam;
        const std::vector<std::string>& daar = inDocument.at(naam);
        ASSERT_EQ(daar.size(), velden.size()) << naam;
        int anders = 0;
        for (std::size_t i = 0; i < velden.size(); ++i)
            if (daar[i] != velden[i] && ++anders <= 5) ADD_FAILURE() << naam << ": " << daar[i] << ", alleen " << velden[i];
        EXPECT_EQ(anders, 0) << naam;
    }
}

// The summary sets the farm's portrait and key figures beside its reference group.
TEST(TolvaneTool, SummaryShowsThePortraitBesideTheReferenceGroup) {
    const Uitvoer u = Voer(kTool + " reken " TOLVANE_EXAMPLES "/kleihoeve_melkvee_klei_zonder_beweiden.xml --samenvatting");
    ASSERT_EQ(u.Code, 0) << u.Tekst;
    for (const char* regel : {
             "  referentiegroep                        QMR2325KL3 Referentiegroep klei, 12.500 - 15.000 kg melk per ha\n",
             "    koeien                                            212               93\n",
             "    melksysteem                              AMS-multibox                 \n",
         })
        EXPECT_NE(u.Tekst.find(regel), std::string::npos) << regel << u.Tekst;
}

// The summary prints the farm-gate balance, the cycle, the soil balance and the closure
// residuals of a full-cycle run; the example farms close.
TEST(TolvaneTool, SummaryShowsTheBalancesAndTheirClosure) {
    const Uitvoer u = Voer(kTool + " reken " TOLVANE_EXAMPLES "/zandhoeve_melkvee_zand_beweiden.xml --samenvatting");
    ASSERT_EQ(u.Code, 0) << u.Tekst;
    const auto na = [&](const std::string& kop) { return u.Tekst.find(kop); };
    const std::size_t bedrijf = na("  bedrijfsbalans (kg per ha)                  N       P2O5\n");
    const std::size_t kring = na("  kringloop (kg per ha)                       N       P2O5\n");
    const std::size_t bodem = na("  bodembalans (kg per ha)                     N       P2O5\n");
    const std::size_t sluit = na("  sluitverschil kringloop                     N          P\n"
                                 "  bedrijf                                  0.00       0.00\n"
                                 "  bodem                                    0.00       0.00\n");
    ASSERT_NE(sluit, std::string::npos) << u.Tekst;
    EXPECT_LT(bedrijf, kring);
    EXPECT_LT(kring, bodem);
    EXPECT_LT(bodem, sluit);
    for (const char* regel : {"  overschot naar de bodem ", "  benutting bedrijf ", "  vee naar mest "})
        EXPECT_NE(u.Tekst.find(regel, bedrijf), std::string::npos) << regel;
}

// The manure-flow table of the summary: each kind in tonnes, N and P2O5, and all that is
// available spread; the greenhouse-gas block ends with the dairy footprint per kg corrected
// milk, in a wide band around published farm figures.
TEST(TolvaneTool, SummaryShowsManureFlowsAndFootprint) {
    const Uitvoer u = Voer(kTool + " reken " TOLVANE_EXAMPLES "/zandhoeve_melkvee_zand_beweiden.xml --samenvatting");
    ASSERT_EQ(u.Code, 0) << u.Tekst;
    std::istringstream regels(u.Tekst);
    std::string regel;
    int tabellen = 0, rijen = 0;
    double perKg = -1;
    bool inTabel = false;
    while (std::getline(regels, regel)) {
        if (regel.rfind("  mest (", 0) == 0) {
            EXPECT_NE(regel.find("productie    aanvoer     afvoer   beginvrd    eindvrd  bewerk in bewerk uit   beschikb "
                                 "uitgereden"),
                      std::string::npos)
                << regel;
            ++tabellen, inTabel = true;
            continue;
        }
        if (inTabel && regel.size() > 26 && regel[2] != ' ' && regel.rfind("  N-verlies", 0) != 0 &&
            regel.rfind("  mest", 0) != 0) {
            // Nine numbers after the kind; the last two are available and spread.
            std::istringstream getallen(regel.substr(26));
            double g[9];
            for (double& x : g) ASSERT_TRUE(getallen >> x) << regel;
            EXPECT_EQ(g[7], g[8]) << regel;
            ++rijen;
        } else {
            inTabel = false;
        }
        const std::string kop = "  kg CO2-eq per kg meetmelk";
        if (regel.rfind(kop, 0) == 0) perKg = std::stod(regel.substr(kop.size()));
    }
    EXPECT_EQ(tabellen, 3);
    EXPECT_EQ(rijen, 36);
    EXPECT_GT(perKg, 0.6);
    EXPECT_LT(perKg, 2.0);
    EXPECT_NE(u.Tekst.find("  broeikasgassen (kg CO2-eq/jaar)        totaal    biogeen    fossiel       veen  landgebr.\n"),
              std::string::npos);
}

}  // namespace

namespace {

// The control files follow the same rule as the saved input files.
TEST(TolvaneTool, ControlFilesOfPlanNamesAreVisibleAndDistinct) {
    TijdelijkeMap map;
    SchrijfPlannen(map / "namen.xml", {"", "/", ".", "..", "Hoeve", "Hoeve"});
    const Uitvoer u = Voer(kTool + " controle " + (map / "namen.xml").string() + " --map " + (map / "aid").string());
    EXPECT_EQ(u.Code, 0) << u.Tekst;
    EXPECT_EQ(Bestanden(map / "aid"), (std::set<std::string>{"Hoeve.aid", "Hoeve_2.aid", "plan1.aid", "plan2.aid",
                                                             "plan3.aid", "plan4.aid"}))
        << u.Tekst;
    EXPECT_NE(u.Tekst.find("dit bestand heet \"Hoeve_2.aid\""), std::string::npos) << u.Tekst;
}

// A signal list is only written with a plan in it: when no document can be read, an earlier
// list stays and no save is reported.
TEST(TolvaneTool, SignalenKeepsAnEarlierListWhenNoDocumentIsRead) {
    TijdelijkeMap map;
    std::ofstream(map / "kapot.xml") << "geen document";
    std::ofstream(map / "lijst.sgn", std::ios::binary) << "eerder\r\n";
    const Uitvoer u = Voer(kTool + " signalen " + (map / "kapot.xml").string() + " --sgn " + (map / "lijst").string());
    EXPECT_EQ(u.Code, 1);
    EXPECT_EQ(Lees(map / "lijst.sgn"), "eerder\r\n");
    EXPECT_EQ(u.Tekst.find("Signaleringen zijn opgeslagen in"), std::string::npos) << u.Tekst;
    EXPECT_NE(u.Tekst.find("is niet geschreven"), std::string::npos) << u.Tekst;
}

// --- tolvane-reken ------------------------------------------------------------------------------

// The main job writes the run's signal list beside its documents as a batch does: per plan
// its input file name, its signals (the ones its document carries) and an empty line. A run
// that reads nothing leaves the list as it was.
TEST(TolvaneReken, WritesTheSignalListBesideItsDocuments) {
    TijdelijkeMap map;
    const Uitvoer u =
        Voer(kReken + " --uit " + map.Pad().string() + " " + kZandhoeve + " " + kFixtures + "/twee_plannen.xml");
    EXPECT_EQ(u.Code, 1) << u.Tekst;  // the two fixture plans do not complete
    const std::string sgn = Lees(map / "Bedrijven.sgn");
    EXPECT_NE(u.Tekst.find("Signaleringen zijn opgeslagen in: " + (map / "Bedrijven.sgn").string()), std::string::npos)
        << u.Tekst;
    // Each block headed by its input document, the second farm of a document by its number too.
    EXPECT_EQ(sgn.rfind(kZandhoeve + "\r\n\t", 0), 0u) << sgn;
    EXPECT_NE(sgn.find("\r\n\r\n" + kFixtures + "/twee_plannen.xml\r\n"), std::string::npos) << sgn;
    EXPECT_NE(sgn.find("\r\n\r\n" + kFixtures + "/twee_plannen.xml (plan 2)\r\n"), std::string::npos) << sgn;
    EXPECT_TRUE(sgn.ends_with("\r\n\r\n"));
    EXPECT_EQ(Tel(sgn, "\n"), Tel(sgn, "\r\n"));
    const std::string uit = Lees(map / "zandhoeve_melkvee_zand_beweiden_out.xml") + Lees(map / "twee_plannen_out.xml");
    EXPECT_GT(Tel(sgn, "\tResult\t"), 0u);
    EXPECT_EQ(Tel(sgn, "\tInvoer\t"), Tel(uit, "<SgnInv>"));
    EXPECT_EQ(Tel(sgn, "\tResult\t"), Tel(uit, "<SgnRes>"));

    const Uitvoer niets = Voer(kReken + " --uit " + map.Pad().string() + " " + (map / "bestaat-niet.xml").string());
    EXPECT_EQ(niets.Code, 1);
    EXPECT_EQ(Lees(map / "Bedrijven.sgn"), sgn);
    EXPECT_EQ(niets.Tekst.find("Signaleringen zijn opgeslagen"), std::string::npos) << niets.Tekst;
}

// The plans' listing gives one line a field: what reading changed of a plan's figures, one
// message a line in the plan, keeps its breaks as "\n".
TEST(TolvaneTool, PlannenGeeftEenRegelPerVeld) {
    TijdelijkeMap map;
    std::string zand = Lees(kZandhoeve);
    const std::size_t uren = zand.find("<uren>8</uren>");
    ASSERT_NE(uren, std::string::npos);
    zand.replace(uren, 14, "<uren>14</uren>");
    const std::size_t begin = zand.find("<Graskuil>", zand.find("<VRDAANLEG>"));
    const std::size_t eind = zand.find("</Graskuil>", begin) + std::string("</Graskuil>").size();
    ASSERT_NE(begin, std::string::npos);
    std::string meer;
    for (int i = 0; i < 45; ++i) meer += zand.substr(begin, eind - begin);
    zand.insert(eind, meer);
    const fs::path doc = map / "zand.xml";
    std::ofstream(doc) << zand;
    const Uitvoer u = Voer(kTool + " plannen " + doc.string() + " 2>/dev/null");
    ASSERT_EQ(u.Code, 0) << u.Tekst;
    const std::size_t regel = u.Tekst.find("\nAangepast=");
    ASSERT_NE(regel, std::string::npos) << u.Tekst;
    const std::string aangepast = u.Tekst.substr(regel + 1, u.Tekst.find('\n', regel + 1) - regel - 1);
    EXPECT_NE(aangepast.find("uren"), std::string::npos) << aangepast;
    EXPECT_NE(aangepast.find("\\nVRDAANLEG/Graskuil: "), std::string::npos) << aangepast;
}

// On the terminal a year's heading stands above that year's messages only: a farm without
// messages prints none, and no heading stands alone above the next plan or heading.
TEST(TolvaneReken, AYearsHeadingStandsAboveItsMessagesOnly) {
    TijdelijkeMap map;
    const auto koppen = [](const std::string& tekst) {
        std::vector<std::string> regels;
        std::istringstream in(tekst);
        for (std::string r; std::getline(in, r);) regels.push_back(r);
        std::size_t aantal = 0;
        for (std::size_t i = 0; i < regels.size(); ++i) {
            if (regels[i].rfind("BEDRIJF 20", 0) != 0 || regels[i].size() != 12) continue;
            ++aantal;
            EXPECT_LT(i + 1, regels.size()) << tekst;
            if (i + 1 == regels.size()) continue;
            const std::string& volgende = regels[i + 1];
            EXPECT_FALSE(volgende.rfind("BEDRIJF 20", 0) == 0 || volgende.rfind("# ", 0) == 0 ||
                         volgende.find(": editie ") != std::string::npos)
                << "kop zonder melding voor \"" << volgende << "\" in\n" << tekst;
        }
        return aantal;
    };
    const Uitvoer stil = Voer(kReken + " --uit " + (map / "a").string() + " " + kZandhoeve);
    EXPECT_EQ(stil.Code, 0) << stil.Tekst;
    EXPECT_EQ(koppen(stil.Tekst), 0u) << stil.Tekst;
    const Uitvoer meldt = Voer(kReken + " --uit " + (map / "b").string() + " " + kFixtures + "/twee_plannen.xml");
    EXPECT_GT(koppen(meldt.Tekst), 0u) << meldt.Tekst;
}

// The dump rows and the reports of a document go in only with the document: a document that
// cannot take its place (a folder stands there, which stops root too) adds no row and leaves no
// report, and rows that cannot all be appended (a folder in place of table 4) are taken back, a
// table made on the way removed, and keep the document and its report out, an earlier report
// staying as it was. The log tells why, as the terminal does.
TEST(TolvaneReken, NoDumpRowsWithoutTheirDocument) {
    TijdelijkeMap map;
    for (const char* naam : {"a.xml", "b.xml"}) fs::copy_file(kZandhoeve, map / naam);
    const fs::path uit = map / "uit";
    fs::create_directories(uit / "b_out.xml");
    const std::string opdracht = "LSAN_OPTIONS=" TOLVANE_LSAN_OPTIES " " + kReken + " --uit " + uit.string() +
                                 " --dump Bedrijven --rapport ";
    const auto geenTijdelijkeBestanden = [&](const std::string& tekst) {
        for (const auto& f : fs::directory_iterator(uit))
            EXPECT_EQ(f.path().filename().string().find('~'), std::string::npos) << f.path() << "\n" << tekst;
    };
    const Uitvoer u = Voer(opdracht + (map / "a.xml").string() + " " + (map / "b.xml").string());
    EXPECT_EQ(u.Code, 1);
    EXPECT_TRUE(fs::is_regular_file(uit / "a_out.xml")) << u.Tekst;
    for (int nr = 1; nr <= 6; ++nr)
        EXPECT_EQ(Tel(Lees(uit / ("Bedrijven.dmp" + std::to_string(nr))), "\r\n"), 2u)
            << "table " << nr << ": the names and a's row only\n" << u.Tekst;
    EXPECT_EQ(Tel(Lees(uit / "a_out.xml"), "<Dmp1>"), 1u);
    geenTijdelijkeBestanden(u.Tekst);
    const std::string rapportA = (uit / "a_1_rap2.pdf").string(), rapportB = (uit / "b_1_rap2.pdf").string();
    EXPECT_TRUE(fs::is_regular_file(rapportA)) << u.Tekst;
    EXPECT_NE(u.Tekst.find("Rapport is opgeslagen in: " + rapportA), std::string::npos) << u.Tekst;
    EXPECT_FALSE(fs::exists(rapportB)) << u.Tekst;
    EXPECT_EQ(u.Tekst.find("Rapport is opgeslagen in: " + rapportB), std::string::npos) << u.Tekst;
    const std::string geenRapport = ": het rapport " + rapportB + " is niet geschreven";
    EXPECT_NE(u.Tekst.find(geenRapport), std::string::npos) << u.Tekst;
    const std::string log = Lees(uit / "tolvane-reken.log");
    for (const std::string& reden :
         {"Uitvoer naar XML: Kan bestand \"" + (uit / "b_out.xml").string() + "\" niet schrijven", geenRapport})
        EXPECT_NE(log.find(reden), std::string::npos) << reden << "\n" << log;

    const std::string tabel1 = Lees(uit / "Bedrijven.dmp1"), tabel2 = Lees(uit / "Bedrijven.dmp2");
    fs::remove(uit / "Bedrijven.dmp3");
    fs::remove(uit / "Bedrijven.dmp4");
    fs::create_directory(uit / "Bedrijven.dmp4");
    const std::string document = Lees(uit / "a_out.xml"), rapport = Lees(rapportA);
    const Uitvoer twee = Voer(opdracht + (map / "a.xml").string());
    EXPECT_EQ(twee.Code, 1);
    // (Whole tables and documents compared as one truth, so a failure does not print them.)
    EXPECT_TRUE(Lees(uit / "Bedrijven.dmp1") == tabel1) << twee.Tekst;
    EXPECT_TRUE(Lees(uit / "Bedrijven.dmp2") == tabel2);
    EXPECT_FALSE(fs::exists(uit / "Bedrijven.dmp3"));
    EXPECT_TRUE(Lees(uit / "a_out.xml") == document);
    EXPECT_TRUE(Lees(rapportA) == rapport);
    EXPECT_EQ(twee.Tekst.find("Rapport is opgeslagen"), std::string::npos) << twee.Tekst;
    EXPECT_NE(twee.Tekst.find("de dumpregels zijn niet geschreven"), std::string::npos) << twee.Tekst;
    EXPECT_NE(Lees(uit / "tolvane-reken.log").find("het uitvoerdocument is niet geschreven"), std::string::npos);
    geenTijdelijkeBestanden(twee.Tekst);
}

}  // namespace
