// The batch over a folder of input files through the window without a display, its evaluation
// passes with the merged dump tables, and the factor-set run with its farm folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "batch_support.h"
#include "history_farm.h"
#include "input/native_file_norms.h"
#include "model/native_file.h"
#include "run/farm_year_run.h"
#include "model/process_state.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

const char* const kVoorbeelden[] = {"kleihoeve_melkvee_klei_zonder_beweiden.xml", "veenhoeve_jongvee_veen_schapen.xml",
                                    "zandhoeve_melkvee_zand_beweiden.xml"};

std::size_t DataRegels(const std::string& bestand) {
    const auto r = test::Regels(test::Lees(bestand));
    return r.empty() ? 0 : r.size() - 1;
}

TEST(Automaat, MapVanDocumentenGeeftMultiMetLogSignalenDumpEnInvoer) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    for (const char* v : kVoorbeelden) test::KopieerVoorbeeld(v, map / v);
    // Not listed: another extension's case; kept: what the batch did not write.
    test::KopieerVoorbeeld(kVoorbeelden[0], map / "HOOFD.XML");
    fs::create_directories(map / "Multi");
    test::Schrijf(map / "Multi/notities.txt", "van de adviseur");
    test::Schrijf(map / "Multi/Bedrijven.log", "vorige run");
    test::Schrijf(map / "Multi/zandhoeve_melkvee_zand_beweiden_out.xml", "vorige run");

    EXPECT_EQ(UitvoerenAutomaatExtern(b.automaat, {map / "*.xml"}), 0);
    ASSERT_EQ(b.automaat.LstAutomat.size(), 3u);
    EXPECT_EQ(b.automaat.FnResultOk, 3);
    const fs::path multi = map / "Multi";
    EXPECT_EQ(test::Lees((multi / "notities.txt").string()), "van de adviseur");
    EXPECT_FALSE(fs::exists(multi / "zandhoeve_melkvee_zand_beweiden_out.xml"));
    for (const char* v : kVoorbeelden) EXPECT_TRUE(fs::exists(multi / fs::path(v).replace_extension(".tvn"))) << v;
    EXPECT_FALSE(fs::exists(multi / "HOOFD.tvn"));
    const std::string log = test::Lees((multi / "Bedrijven.log").string());
    EXPECT_NE(log.find("3 bedrijven verwerkt: ERROR invoer = 0 , ERROR invoer+uitvoer = 0"), std::string::npos) << log;
    EXPECT_EQ(log.find("vorige run"), std::string::npos);
    const std::string sgn = test::Lees((multi / "Bedrijven.sgn").string());
    for (const char* v : kVoorbeelden)
        EXPECT_NE(sgn.find((multi / fs::path(v).replace_extension(".tvn")).string()), std::string::npos) << v;
    EXPECT_EQ(DataRegels((multi / "bedrijven.dmp1").string()), 3u);
    for (const TAutomaatRij& rij : b.automaat.LstAutomat) EXPECT_EQ(rij.Dumpfile, "bedrijven.dmpx");
    EXPECT_EQ(Verwerkingsmodus(), modus_interactief);
    EXPECT_FALSE(b.automaat.FIsActief);
}

// Two farms of one plan name, and two whose names differ before a "/", each with its years in
// its document: every farm and year its own files in Multi, each farm's native file and input
// document naming its own years by plain names there.
TEST(Automaat, TweeBedrijvenVanEenNaamHoudenElkHunBestanden) {
    test::TTijdelijkeMap map;
    const std::vector<std::string> melkvee = {"Melkveebedrijf 2025", "Melkveebedrijf 2024", "Melkveebedrijf 2023"};
    const std::pair<const char*, std::vector<std::string>> boeren[] = {
        {"a", melkvee},
        {"b", melkvee},
        {"c", {"Mts. Jansen/de Vries 2025", "Mts. Jansen/de Vries 2024", "Mts. Jansen/de Vries 2023"}},
        {"d", {"Fam. Bakker/de Vries 2025", "Fam. Bakker/de Vries 2024", "Fam. Bakker/de Vries 2023"}},
    };
    const std::string zand = test::Lees(std::string(TOLVANE_EXAMPLES) + "/" + kVoorbeelden[2]);
    for (int i = 0; i < 4; ++i)
        test::Schrijf(map / (std::string(boeren[i].first) + ".xml"), test::JarenVanEenBedrijf(zand, boeren[i].second, i));
    test::TBatchVenster b;
    b.automaat.KiesMap(map.Pad());
    b.automaat.ChkXml = true;
    b.automaat.BtnVerwerkenClick();
    EXPECT_EQ(b.automaat.FnResultOk, 4);
    const fs::path multi = fs::path(map.Pad()) / "Multi";
    std::set<std::string> jaarBestanden;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(boeren[i].first);
        TPlanLijst plannen;
        LeesInvoerBestand((multi / (std::string(boeren[i].first) + ".tvn")).string(), plannen, test::BatchNormen(),
                          vum_intern, prog_vum);
        ASSERT_EQ(plannen.size(), 1u);
        const std::string inp = test::Lees(multi / (std::string(boeren[i].first) + "_inp.xml"));
        for (int nr = 1; nr <= 2; ++nr) {
            const std::string& naam = nr == 1 ? plannen[0]->Invoer.FileHistorie1 : plannen[0]->Invoer.FileHistorie2;
            EXPECT_EQ(fs::path(naam).filename().string(), naam);
            EXPECT_TRUE(jaarBestanden.insert(naam).second) << naam << " voor twee jaren";
            EXPECT_NE(inp.find("<historie" + std::to_string(nr) + ">" + naam + "<"), std::string::npos) << naam;
            TPlanLijst jaar;
            LeesInvoerBestand((multi / naam).string(), jaar, test::BatchNormen(), vum_intern, prog_vum);
            ASSERT_EQ(jaar.size(), 1u);
            EXPECT_EQ(jaar[0]->Invoer.Jaartal, 2025 - nr);
            EXPECT_EQ(jaar[0]->Invoer.Melk_LevFabriek.KgMelk, 862500 - 50000 * nr - 1000 * i);
        }
    }
    // The log names every farm's own file once.
    const std::string log = test::Lees(multi / "Bedrijven.log");
    for (const char* boer : {"a", "b", "c", "d"}) {
        const std::string naam = (multi / (std::string(boer) + ".tvn")).string();
        const auto eerste = log.find(naam);
        EXPECT_NE(eerste, std::string::npos) << boer;
        EXPECT_EQ(log.find(naam, eerste + 1), std::string::npos) << boer;
    }
}

// The batch loads its farms into the window: unsaved typing there is asked about first, and
// kept when the question is not answered yes or no.
TEST(Automaat, OngeslagenInvoerVraagtVoorDeBatch) {
    test::TTijdelijkeMap map;
    test::KopieerVoorbeeld(kVoorbeelden[2], map / kVoorbeelden[2]);
    test::TBatchVenster b;
    b.automaat.KiesMap(map.Pad());
    b.venster.Model().ZetTekst(b.venster.C("EdtNaam"), "getypt");
    b.venster.FIsOpgeslagen = false;  // as the view marks the user's typing
    b.automaat.BtnVerwerkenClick();
    EXPECT_EQ(b.meldingen.meldingen, std::vector<std::string>{"Bestand opslaan ?"});
    EXPECT_EQ(b.automaat.FnVerwerkt, 0);
    EXPECT_EQ(b.venster.C("EdtNaam").tekst, "getypt");
    b.meldingen.antwoord = mrNo;
    b.automaat.BtnVerwerkenClick();
    EXPECT_EQ(b.automaat.FnVerwerkt, 1);
}

TEST(Automaat, DrieEvaluatiesGevenEvalMappenEnSamengevoegdeTabellen) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    test::KopieerVoorbeeld(kVoorbeelden[2], map / kVoorbeelden[2]);
    b.venster.Model().ZetItems(b.venster.C("CbxEvaluatie"), {"0 = basis", "1 = eerste", "2 = tweede"});
    b.automaat.KiesMap(map.Pad());
    ASSERT_TRUE(b.automaat.EvalZichtbaar);
    b.automaat.ChkEval = true;
    b.automaat.BtnVerwerkenClick();
    const fs::path multi = map / "Multi";
    for (int j = 0; j <= 2; ++j) {
        const fs::path eval = multi / ("Eval" + std::to_string(j));
        EXPECT_TRUE(fs::exists(eval / "Bedrijven.log")) << j;
        EXPECT_TRUE(fs::exists(eval / "Bedrijven.sgn")) << j;
        EXPECT_EQ(DataRegels((eval / "bedrijven.dmp1").string()), 1u) << j;
    }
    EXPECT_FALSE(fs::exists(multi / "Bedrijven.log"));
    EXPECT_FALSE(fs::exists(multi / "bedrijven.dmp1"));
    const std::string samen = test::Lees((multi / "Bedrijven.dmp1").string());
    const auto regels = test::Regels(samen);
    ASSERT_EQ(regels.size(), 4u);  // one names line, a row per pass, no empty line at the end
    EXPECT_EQ(regels[0], test::Regels(test::Lees((multi / "Eval1/bedrijven.dmp1").string()))[0]);
    EXPECT_EQ(samen.back(), '\n');
    EXPECT_NE(regels[3], "");
    EXPECT_EQ(ActiefEvaluatieNr(), 0);
    EXPECT_EQ(b.venster.C("CbxEvaluatie").index, 0);
}

// The evaluation passes run once per item of the window's evaluation choice: item k is number k,
// from the standard run up to the last number a parameter reads, and the plan keeps its text.
TEST(Automaat, EvaluatieKeuzeNoemtElkNummer) {
    test::TBatchVenster b;
    const TControl& keuze = b.venster.C("CbxEvaluatie");
    ASSERT_EQ(keuze.items.size(), 70u);
    EXPECT_EQ(keuze.items[0], "0   = Standaard\t");
    EXPECT_EQ(keuze.items[1], "1   = VEM-gehalte vers gras : -20%\t");
    EXPECT_EQ(keuze.items[64], "64  = Conserveringsverliezen : +20%\t");
    for (std::size_t k = 0; k < keuze.items.size(); ++k)
        EXPECT_EQ(keuze.items[k].rfind(std::to_string(k) + " ", 0), 0u) << keuze.items[k];
    EXPECT_EQ(keuze.index, 0);
    b.venster.Model().ZetIndex(b.venster.C("CbxEvaluatie"), 6);
    const auto invoer = b.venster.SchermNaarInvoer();
    EXPECT_EQ(invoer->EvaluatieNum, 6);
    EXPECT_EQ(invoer->EvaluatieTxt, "N-gehalte vers gras : -10%");
}

TEST(Automaat, NogGeenMapGekozenEnEenOngeldigPlan) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    b.automaat.BtnVerwerkenClick();
    ASSERT_EQ(b.meldingen.meldingen.size(), 1u);
    EXPECT_EQ(b.meldingen.meldingen[0], "Nog geen directory met xml-bestanden geselecteerd");

    // A folder that is not there is told, not made.
    EXPECT_EQ(UitvoerenAutomaatExtern(b.automaat, {map / "weg/*.xml"}), 1);
    EXPECT_FALSE(fs::exists(map / "weg"));

    // A document that is no input document is told in the log and counted as an invalid set.
    test::Schrijf(map / "kapot.xml", "<niets");
    test::KopieerVoorbeeld(kVoorbeelden[2], map / kVoorbeelden[2]);
    b.automaat.KiesMap(map.Pad());
    b.automaat.Eindmelding = [&](const std::string& t) { b.meldingen.meldingen.push_back("EIND " + t); };
    b.automaat.BtnVerwerkenClick();
    EXPECT_EQ(b.automaat.FnVerwerkt, 1);
    const std::string log = test::Lees(map / "Multi/Bedrijven.log");
    EXPECT_NE(log.find("Er hebben zich problemen voorgedaan bij het verwerken van de file: " + (map / "kapot.xml")),
              std::string::npos) << log;
    EXPECT_NE(log.find("Er zijn ongeldige invoersets aanwezig (1 sets)"), std::string::npos) << log;
    EXPECT_NE(b.meldingen.meldingen.back().find("EIND \nLet op:"), std::string::npos);
}

// A batch over documents its edition does not take says so for each file, in the log and on
// standard error, naming the file, its family and the edition, and counts it as refused: the
// default edition takes no documents into a batch, an Ombrisk edition no other family (a ZUZ
// document is the ZUZ program's, whose editions calculate it). The main job asked for the same
// edition refuses the same files in the same words.
TEST(Automaat, DocumentVanEenFamilieDieDeEditieNietNeemtWordtPerBestandGeweigerd) {
    struct Geval {
        const char* editie;
        std::vector<std::string> voorbeelden;
        int verwerkt;
        std::vector<std::string> weigeringen;  // per refused file: its name, then why
        std::string samenvatting;
    };
    const std::string tvn = "verwerkt in een batch alleen tvn-bestanden";
    const Geval gevallen[] = {
        {"zuz_melkvee",
         {kVoorbeelden[0], kVoorbeelden[1], kVoorbeelden[2]},
         0,
         {kVoorbeelden[0] + (": het is een Ombrisk-document en de editie zuz_melkvee (prog_zuz) " + tvn),
          kVoorbeelden[1] + (": het is een Ombrisk-document en de editie zuz_melkvee (prog_zuz) " + tvn),
          kVoorbeelden[2] + (": het is een Ombrisk-document en de editie zuz_melkvee (prog_zuz) " + tvn)},
         "0 bedrijven verwerkt: ERROR invoer = 0 , ERROR invoer+uitvoer = 0 , geweigerd = 3"},
        {"vum_extern",
         {kVoorbeelden[2], "navigator/kleihoeve_navigator.xml", "zuz/zandhoeve_melkvee_zuz013.xml"},
         1,
         {"kleihoeve_navigator.xml: het is een Marvic-document en de editie vum_extern (prog_vum) rekent geen "
          "Marvic-documenten",
          "zandhoeve_melkvee_zuz013.xml: het is een ZUZ-document en de editie vum_extern (prog_vum) rekent geen "
          "ZUZ-documenten"},
         "1 bedrijven verwerkt: ERROR invoer = 0 , ERROR invoer+uitvoer = 0 , geweigerd = 2"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.editie);
        test::TTijdelijkeMap map;
        test::TBatchVenster b(g.editie);
        for (const std::string& v : g.voorbeelden) test::KopieerVoorbeeld(v, map / fs::path(v).filename());
        testing::internal::CaptureStderr();
        EXPECT_EQ(UitvoerenAutomaatExtern(b.automaat, {map / "*.xml"}), 1);
        const std::string fouten = testing::internal::GetCapturedStderr();
        EXPECT_EQ(b.automaat.FnVerwerkt, g.verwerkt);
        EXPECT_EQ(b.automaat.FnGeweigerd, static_cast<int>(g.weigeringen.size()));
        const std::string log = test::Lees(map / "Multi/Bedrijven.log");
        for (const std::string& w : g.weigeringen) {
            const std::string regel = "Bestand " + (map / "") + w.substr(0, w.find(':')) + " is niet verwerkt" +
                                      w.substr(w.find(':'));
            EXPECT_NE(log.find(regel), std::string::npos) << regel << "\n" << log;
            EXPECT_NE(fouten.find(regel + "\n"), std::string::npos) << regel << "\n" << fouten;
        }
        EXPECT_NE(log.find(g.samenvatting), std::string::npos) << log;
        EXPECT_NE(fouten.find("Er zijn bestanden geweigerd die deze editie niet verwerkt (" +
                              std::to_string(g.weigeringen.size()) + " bestanden)"),
                  std::string::npos)
            << fouten;
        if (std::string(g.editie) != "vum_extern") continue;
        const std::string uit = (map / "reken.txt");
        std::string opdracht = std::string("\"") + TOLVANE_REKEN + "\" --editie vum_extern --uit \"" + (map / "ref") + "\"";
        for (const std::string& v : g.voorbeelden) opdracht += " \"" + (map / fs::path(v).filename().string()) + "\"";
        EXPECT_NE(std::system((opdracht + " > \"" + uit + "\" 2>&1").c_str()), 0);
        const std::string hoofd = test::Lees(uit);
        for (const std::string& w : g.weigeringen) {
            const std::string regel = (map / "") + w;
            EXPECT_NE(hoofd.find(regel), std::string::npos) << regel << "\n" << hoofd;
        }
    }
}

// The dialog as the user meets it: the kinds of folder of the edition, the boxes offered, the
// list filled farm by farm while the run goes, Stop after the first farm, and the log naming
// every document written.
TEST(Automaat, DialoogVolgtDeRunEnStoptNaHetLopendeBedrijf) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b("vum_extern");
    TAutomaat& a = b.automaat;
    a.FormShow();
    EXPECT_EQ(a.RdgItems, (std::vector<std::string>{"XML-directory met 1 of meerdere bedrijven",
                                                    "TVN-directory met 1 of meerdere bedrijven"}));
    a.RdgBestanden = 1;
    a.RdgBestandenClick();
    EXPECT_EQ(a.BtnDirectory, "Open tvn-directory");
    a.RdgBestanden = 0;
    a.RdgBestandenClick();
    EXPECT_EQ(a.BtnDirectory, "Open xml-directory");

    for (const char* v : {kVoorbeelden[0], kVoorbeelden[2]}) test::KopieerVoorbeeld(v, map / v);
    a.KiesMap(map.Pad());
    ASSERT_EQ(a.LstAutomat.size(), 2u);
    EXPECT_EQ(a.LstAutomat[0].Rekenset, kVoorbeelden[0]);
    EXPECT_TRUE(a.VerwerkenAan && a.XmlZichtbaar);
    EXPECT_FALSE(a.EvalZichtbaar);  // evaluations only in the internal editions
    EXPECT_EQ(a.LblBestandIn, map.Pad() + "\n2 bestanden");

    a.ChkXml = true;
    std::vector<TAutomaatRij> naEerste;
    bool stopZichtbaar = false;
    a.VerwerkBerichten = [&] {
        stopZichtbaar = stopZichtbaar || a.StopZichtbaar;
        if (a.FnVerwerkt == 1 && naEerste.empty()) {
            naEerste = a.LstAutomat;
            a.BtnStoppenClick();
        }
    };
    std::vector<std::string> eind;
    a.Eindmelding = [&](const std::string& t) { eind.push_back(t); };
    a.BtnVerwerkenClick();

    const fs::path multi = map / "Multi";
    ASSERT_EQ(naEerste.size(), 1u);
    EXPECT_EQ(naEerste[0].Rekenset, (multi / "kleihoeve_melkvee_klei_zonder_beweiden.tvn").string());
    EXPECT_EQ(naEerste[0].XmlUitvoer, "kleihoeve_melkvee_klei_zonder_beweiden_out.xml");
    EXPECT_EQ(naEerste[0].Dumpfile, "bedrijven.dmpx");
    EXPECT_TRUE(stopZichtbaar);
    EXPECT_EQ(a.FnVerwerkt, 1);
    EXPECT_EQ(eind, (std::vector<std::string>{"Verwerken afgebroken"}));
    EXPECT_FALSE(a.StopZichtbaar || a.FIsActief);
    EXPECT_TRUE(a.DirectoryAan);
    EXPECT_FALSE(fs::exists(multi / "zandhoeve_melkvee_zand_beweiden.tvn"));
    const std::string log = test::Lees((multi / "Bedrijven.log").string());
    for (const char* soort : {"_inp.xml", "_out.xml"})
        EXPECT_NE(log.find("XML-bestand is aangemaakt met de naam " +
                           (multi / ("kleihoeve_melkvee_klei_zonder_beweiden" + std::string(soort))).string()),
                  std::string::npos)
            << soort << "\n" << log;
    EXPECT_NE(TAutomaat::Toelichting().find("\"Verwerk bedrijven\""), std::string::npos);
}

// With "PDF" and "XML" ticked, what stands in the way of a plan's output document or of a dump
// table: a plan without its document gets no report, no signal lines and no dump rows, and the
// next plan is still processed in full; a table that takes no rows keeps every plan's rows out
// (none of the tables gains one), while documents, reports and signals are written. The log
// says why and the list names only what was written.
TEST(Automaat, DocumentEnDumpregelsAlleenSamenEnNietsNaEenDocumentDatNietIsGeschreven) {
    const std::string klei = fs::path(kVoorbeelden[0]).stem().string(), zand = fs::path(kVoorbeelden[2]).stem().string();
    struct Geval {
        std::string inDeWeg;           // a folder standing at this name in "Multi"
        bool documenten[2];            // per plan, klei then zand: its document is written
        bool dumpregels[2];            // its rows are in the tables
        std::vector<std::string> log;  // lines the log holds
    };
    const Geval gevallen[] = {
        {klei + "_out.xml",
         {false, true},
         {false, true},
         {"Uitvoer naar XML: Kan bestand", klei + "_out.xml: zonder uitvoerdocument ook geen regels in de dumpbestanden"}},
        {"bedrijven.dmp3",
         {false, false},
         {false, false},
         {klei + "_out.xml: de dumpregels zijn niet geschreven, en daarom ook het uitvoerdocument niet: ",
          zand + "_out.xml: de dumpregels zijn niet geschreven, en daarom ook het uitvoerdocument niet: "}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inDeWeg);
        test::TTijdelijkeMap map;
        test::TBatchVenster b("vum_extern");
        for (const char* v : {kVoorbeelden[0], kVoorbeelden[2]}) test::KopieerVoorbeeld(v, map / v);
        std::vector<std::string> pdfs;
        b.automaat.MaakPdf = [&](const std::string& pdf) {
            pdfs.push_back(fs::path(pdf).filename().string());
            return true;
        };
        b.automaat.KiesMap(map.Pad());
        const fs::path multi = map / "Multi";
        fs::create_directory(multi / g.inDeWeg);
        b.automaat.ChkPdf = b.automaat.ChkXml = true;
        b.automaat.BtnVerwerkenClick();

        ASSERT_EQ(b.automaat.FnVerwerkt, 2);
        ASSERT_EQ(b.automaat.LstAutomat.size(), 2u);
        const std::string log = test::Lees((multi / "Bedrijven.log").string());
        for (const std::string& regel : g.log) EXPECT_NE(log.find(regel), std::string::npos) << regel << "\n" << log;
        const std::string sgn = test::Lees((multi / "Bedrijven.sgn").string());
        std::vector<std::string> verwachtePdfs;
        std::size_t rijen = 0;
        for (int p = 0; p < 2; ++p) {
            const std::string& stam = p == 0 ? klei : zand;
            SCOPED_TRACE(stam);
            const TAutomaatRij& rij = b.automaat.LstAutomat[static_cast<std::size_t>(p)];
            const bool document = g.documenten[p];
            EXPECT_EQ(fs::is_regular_file(multi / (stam + "_out.xml")), document);
            EXPECT_EQ(rij.XmlUitvoer, document ? stam + "_out.xml" : "");
            EXPECT_EQ(rij.Rapport, document ? stam + ".pdf" : "");
            if (document) verwachtePdfs.push_back(stam + ".pdf");
            EXPECT_EQ(sgn.find((multi / (stam + ".tvn")).string()) != std::string::npos, document);
            EXPECT_EQ(rij.Dumpfile, g.dumpregels[p] ? "bedrijven.dmpx" : "");
            if (g.dumpregels[p]) ++rijen;
        }
        EXPECT_EQ(pdfs, verwachtePdfs);
        for (int t = 1; t <= 6; ++t) {
            const fs::path tabel = multi / ("bedrijven.dmp" + std::to_string(t));
            if (!fs::is_regular_file(tabel)) continue;
            const std::string tekst = test::Lees(tabel.string());
            EXPECT_EQ(DataRegels(tabel.string()), rijen) << tabel;
            EXPECT_EQ(tekst.find("KLEIHOEVE"), std::string::npos) << tabel;  // the clay farm's row key
        }
        EXPECT_EQ(rijen > 0, fs::is_regular_file(multi / "bedrijven.dmp1"));
    }
}

TEST(FactorRun, DrieSetsGevenEenBedrijfsmapZonderXml) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    const std::string boer = "zandhoeve_melkvee_zand_beweiden";
    test::KopieerVoorbeeld(boer + ".xml", map / (boer + ".xml"));
    // Every factor 1, written with either separator.
    std::string fac = "ID\n";
    for (const char* id : {"s1", "s2", "../s3"}) {
        fac += id;
        for (int veld = 2; veld <= 31; ++veld) fac += veld == 25 ? "\t1,0" : "\t1.0";
        fac += "\n";
    }
    test::Schrijf(map / "sets.fac", fac);
    b.montecarlo.BtnStartFactorenClick();
    b.montecarlo.LeesFactoren(map / "sets.fac");
    ASSERT_EQ(b.montecarlo.FFactorList.size(), 3u);
    // The combo box shows the sets, none is active before the run.
    EXPECT_TRUE(ActieveFactorenSetID().empty());
    b.montecarlo.KiesMap(map.Pad());
    b.montecarlo.BtnVerwerkenClick();

    const fs::path boerMap = fs::path(map / "Multi") / boer;
    EXPECT_TRUE(fs::exists(boerMap / (boer + ".log")));
    EXPECT_TRUE(fs::exists(boerMap / (boer + ".sgn")));
    EXPECT_EQ(DataRegels((boerMap / (boer + ".dmp1")).string()), 3u);
    for (const auto& e : fs::directory_iterator(boerMap)) EXPECT_NE(e.path().extension(), ".xml") << e.path();
    EXPECT_FALSE(fs::exists(map / "s3.tvn"));
    EXPECT_FALSE(fs::exists(map / "Multi/bedrijven.dmp1"));
    EXPECT_EQ(b.montecarlo.LstBedrijven.at(0).OkInvoerReken, "3");
    // After the run no set is active, and the run mode is back.
    EXPECT_TRUE(ActieveFactorenSetID().empty());
    EXPECT_EQ(Verwerkingsmodus(), modus_interactief);
}

// The dialog's list of sets chooses the active one; during the run the farm's columns follow
// each set, and Stop skips the sets left.
TEST(FactorRun, SetlijstEnStopTijdensDeRun) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    TFrmMonteCarlo& d = b.montecarlo;
    test::KopieerVoorbeeld(kVoorbeelden[2], map / kVoorbeelden[2]);
    std::string fac = "ID\n";
    for (const char* id : {"a", "b", "c"}) {
        fac += id;
        for (int veld = 2; veld <= 31; ++veld) fac += "\t1";
        fac += "\n";
    }
    test::Schrijf(map / "sets.fac", fac);
    d.BtnStartFactorenClick();
    EXPECT_TRUE(d.FactorenAan);
    d.LeesFactoren(map / "sets.fac");
    EXPECT_EQ(d.CbxFactoren, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(d.CbxIndex, 0);
    EXPECT_TRUE(ActieveFactorenSetID().empty());
    EXPECT_FALSE(d.FactorenAan);
    d.CbxFactorenChange("b");
    EXPECT_EQ(d.CbxIndex, 1);
    EXPECT_EQ(ActieveFactorenSetID(), "b");
    d.CbxFactorenChange("z");
    EXPECT_EQ(d.CbxIndex, -1);
    d.BtnStartMonteCarloClick();
    EXPECT_TRUE(d.DirectoryAan);
    d.KiesMap(map.Pad());
    EXPECT_TRUE(d.VerwerkenAan);
    EXPECT_FALSE(d.DirectoryAan);

    std::vector<TMonteCarloRij> naEersteSet;
    d.VerwerkBerichten = [&] {
        if (d.FnVerwerkt == 1 && naEersteSet.empty() && d.StopZichtbaar) {
            naEersteSet = d.LstBedrijven;
            d.BtnStoppenClick();
        }
    };
    d.BtnVerwerkenClick();
    ASSERT_EQ(naEersteSet.size(), 1u);
    EXPECT_EQ(naEersteSet[0].OkInvoerReken, "1");
    EXPECT_EQ(naEersteSet[0].ErrorInvoer, "0");
    EXPECT_EQ(d.FnVerwerkt, 1);
    EXPECT_EQ(d.LstBedrijven[0].OkInvoerReken, "1");
    EXPECT_FALSE(d.StopZichtbaar);
    EXPECT_TRUE(d.StartMonteCarloAan);
    EXPECT_TRUE(ActieveFactorenSetID().empty());
}

TEST(FactorRun, NaEenMislukteRunIsGeenSetActief) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    test::KopieerVoorbeeld(kVoorbeelden[2], map / kVoorbeelden[2]);
    std::string regel = "A";
    for (int veld = 2; veld <= 31; ++veld) regel += "\t2";
    test::Schrijf(map / "sets.fac", "ID\n" + regel + "\n");
    b.montecarlo.LeesFactoren(map / "sets.fac");
    ASSERT_EQ(b.montecarlo.FFactorList.size(), 1u);
    b.montecarlo.KiesMap(map.Pad());
    // The farm's folder cannot be made: a file stands in its place.
    test::Schrijf((fs::path(map / "Multi") / fs::path(kVoorbeelden[2]).stem()).string(), "");
    SetFactorenSetID(b.montecarlo.FFactorList, "A");
    EXPECT_EQ(test::Fout([&] { b.montecarlo.BtnVerwerkenClick(); }).rfind("Kan geen subdirectory evaluatie maken: ", 0), 0u);
    EXPECT_TRUE(ActieveFactorenSetID().empty());
    EXPECT_EQ(Verwerkingsmodus(), modus_interactief);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// Dates and times of the run, which the main job takes from its own clock.
std::string ZonderKlok(const std::string& tekst) {
    static const std::regex datum(R"(\d{1,4}[-/]\d{1,2}[-/]\d{1,4}([ T]\d{1,2}:\d{2}(:\d{2})?)?|\d{1,2}:\d{2}:\d{2})");
    return std::regex_replace(tekst, datum, "<klok>");
}

// The plan's name and key: the batch names a farm after its file and keys its rows by the
// document's plan name, the main job a native file's plan after the file (the file keeps no plan
// name).
std::string ZonderPlannaam(const std::string& tekst) {
    static const std::regex naam("<(plannaam|naaminv)>[^<]*</(plannaam|naaminv)>");
    return ZonderKlok(std::regex_replace(tekst, naam, "<$1/>"));
}

// A dump table without the key of its rows (the first field of each), for the same reason.
std::string ZonderSleutels(const std::string& tekst) {
    static const std::regex sleutel("(^|\n)[^@\n]*@");
    return ZonderKlok(std::regex_replace(tekst, sleutel, "$1@"));
}

// The main job's elements (and the fields of the dump rows its document carries) in their order
// within those of a document another door wrote, which may add its own; names, clocks and the
// years' message headings aside.
void VerwachtElementenVanHetHoofdprogramma(const fs::path& deur, const fs::path& hoofdprogramma) {
    static const std::regex naam("<(plannaam|naaminv)>[^<]*</(plannaam|naaminv)>");
    static const std::regex element("<[^<@]*|@[^<@]*");
    auto elementen = [](const std::string& tekst) {
        const std::string zonder = ZonderKlok(std::regex_replace(tekst, naam, "<$1/>"));
        std::vector<std::string> lijst;
        for (std::sregex_iterator it(zonder.begin(), zonder.end(), element), eind; it != eind; ++it) {
            // Without the indentation that follows, which depends on the next element.
            std::string e = it->str();
            e.erase(e.find_last_not_of(" \t\r\n") + 1);
            lijst.push_back(e);
        }
        return lijst;
    };
    const auto andere = elementen(test::Lees(deur.string()));
    auto hoofd = elementen(test::Lees(hoofdprogramma.string()));
    // The main job heads the messages of each year it calculates; the batch keeps them in its log.
    // The heading's closing tag goes with it, or another message's could stand in for it.
    for (std::size_t i = 0; i < hoofd.size();)
        if (hoofd[i].starts_with("<Message>BEDRIJF "))
            hoofd.erase(hoofd.begin() + static_cast<std::ptrdiff_t>(i),
                        hoofd.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, hoofd.size())));
        else
            ++i;
    std::size_t k = 0;
    for (const std::string& e : andere)
        if (k < hoofd.size() && e == hoofd[k]) ++k;
    EXPECT_GT(hoofd.size(), 0u) << hoofdprogramma;
    EXPECT_EQ(k, hoofd.size()) << deur << ": eerste verschil bij " << (k < hoofd.size() ? hoofd[k] : "") << " (element "
                               << k << ")";
}

// What the batch writes for a farm is what the main job writes for the input the batch saved of
// it: the same calculation, history years, signals, screening, document and dump rows.
TEST(Automaat, UitvoerIsDieVanHetRekenprogrammaVoorDeOpgeslagenInvoer) {
    test::TTijdelijkeMap map;
    for (const char* v : kVoorbeelden) test::KopieerVoorbeeld(v, map / v);
    test::TBatchVenster b("vum_extern");
    b.automaat.KiesMap(map.Pad());
    b.automaat.ChkXml = true;
    b.automaat.BtnVerwerkenClick();
    ASSERT_EQ(b.automaat.FnResultOk, 3);
    const fs::path multi = map / "Multi";
    const fs::path ref = map / "ref";
    // The same edition as the batch's window.
    std::string opdracht = std::string("\"") + TOLVANE_REKEN + "\" --editie vum_extern --uit \"" + ref.string() +
                           "\" --dump bedrijven.dmp";
    for (const char* v : kVoorbeelden) opdracht += " \"" + (multi / fs::path(v).replace_extension(".tvn")).string() + "\"";
    opdracht += " > \"" + ref.string() + ".txt\" 2>&1";
    ASSERT_EQ(std::system(opdracht.c_str()), 0) << test::Lees(ref.string() + ".txt");
    for (const char* v : kVoorbeelden) {
        const std::string stam = fs::path(v).stem().string();
        EXPECT_EQ(ZonderPlannaam(test::Lees((multi / (stam + "_out.xml")).string())),
                  ZonderPlannaam(test::Lees((ref / (stam + "_out.xml")).string())))
            << stam;
    }
    for (int i = 1; i <= 6; ++i) {
        const std::string naam = "bedrijven.dmp" + std::to_string(i);
        EXPECT_EQ(ZonderSleutels(test::Lees((multi / naam).string())), ZonderSleutels(test::Lees((ref / naam).string())))
            << naam;
    }
}

// The batch of the internal edition, which shows every input of a document, against the main job
// on the documents themselves: every element the main job writes is written alike (the edition
// adds its own elements, and names a plan after its file), and a value the document leaves empty
// stays empty rather than taking the soil defaults of its postcode or of the farm before it.
// The external edition hides methane oxidation and screening, so its figures for them differ.
TEST(Automaat, UitvoerBevatDieVanHetRekenprogrammaVoorDeDocumenten) {
    test::TTijdelijkeMap map;
    for (const char* v : kVoorbeelden) test::KopieerVoorbeeld(v, map / v);
    test::TBatchVenster b;
    b.automaat.KiesMap(map.Pad());
    b.automaat.ChkXml = true;
    b.automaat.BtnVerwerkenClick();
    ASSERT_EQ(b.automaat.FnResultOk, 3);
    const fs::path ref = fs::path(map.Pad()) / "ref";
    // With a dump base, as the batch writes its documents.
    std::string opdracht = std::string("\"") + TOLVANE_REKEN + "\" --uit \"" + ref.string() + "\" --dump bedrijven.dmp";
    for (const char* v : kVoorbeelden) opdracht += " \"" + (map / v) + "\"";
    opdracht += " > \"" + ref.string() + ".txt\" 2>&1";
    ASSERT_EQ(std::system(opdracht.c_str()), 0) << test::Lees(ref.string() + ".txt");
    for (const char* v : kVoorbeelden) {
        const std::string stam = fs::path(v).stem().string();
        VerwachtElementenVanHetHoofdprogramma(fs::path(map.Pad()) / "Multi" / (stam + "_out.xml"), ref / (stam + "_out.xml"));
    }
}

// One document, one answer at every door: the window's batch over the documents of the families
// its edition takes (history years and older schemas included) and the window's opening of a
// navigator document ("xml <", then "xml >") write what the main job writes for the document.
TEST(Deuren, BatchEnVensterGevenWatHetHoofdprogrammaGeeft) {
    test::TTijdelijkeMap map;
    const fs::path bron = TOLVANE_EXAMPLES;
    const std::string zand = test::Lees((bron / kVoorbeelden[2]).string());
    // The sand farm with its two history years as plans of the document.
    const std::size_t begin = zand.find("  <PLAN>"), eind = zand.find("</PLAN>\n") + 8;
    std::string jaren;
    for (int nr : {1, 2}) {
        std::string h = zand.substr(begin, eind - begin);
        h.replace(h.find("<jaartal>2025<"), 14, "<jaartal>" + std::to_string(2025 - nr) + "<");
        h.replace(h.find("<historie_nr>0<"), 15, "<historie_nr>" + std::to_string(nr) + "<");
        jaren += h;
    }
    struct Deur {
        const char* editie;
        const char* map;
        std::vector<fs::path> documenten;
        bool venster;  // opened in the window rather than run as a batch
    };
    const Deur deuren[] = {
        {"vum_intern", "zr", {bron / kVoorbeelden[0], bron / "older/zandhoeve_melkvee_zand_beweiden_zr012.xml"}, false},
        {"zuz_intern", "zuz", {bron / "zuz/zandhoeve_melkvee_zuz013.xml", bron / "zuz/kleihoeve_melkvee_zuz012.xml"}, false},
        {"qf_navigator", "qf", {bron / "navigator/kleihoeve_navigator.xml"}, true},
    };
    fs::create_directories(map / "zr");
    test::Schrijf(map / "zr/twee_historiejaren.xml", zand.substr(0, eind) + jaren + zand.substr(eind));
    // The main job per family, each into a folder of its own with a dump base, as the batch writes
    // its documents (a navigator's dump tables have other columns than an Ombrisk farm's).
    for (const Deur& d : deuren) {
        fs::create_directories(map / d.map);
        std::string opdracht = std::string("\"") + TOLVANE_REKEN + "\" --dump bedrijven.dmp --uit \"" +
                               (map / (std::string("ref_") + d.map)) + "\"";
        if (std::string(d.map) == "zr") opdracht += " \"" + (map / "zr/twee_historiejaren.xml") + "\"";
        for (const fs::path& doc : d.documenten) {
            fs::copy_file(doc, fs::path(map / d.map) / doc.filename());
            opdracht += " \"" + (fs::path(map / d.map) / doc.filename()).string() + "\"";
        }
        opdracht += " > \"" + (map / "ref.txt") + "\" 2>&1";
        ASSERT_EQ(std::system(opdracht.c_str()), 0) << test::Lees(map / "ref.txt");
    }
    for (const Deur& d : deuren) {
        SCOPED_TRACE(d.editie);
        test::TBatchVenster b(d.editie);
        const fs::path multi = fs::path(map / d.map) / "Multi";
        if (d.venster) {
            fs::create_directories(multi);
            b.venster.FVersie6 = 202505;  // the documents' year, so their native files are written
            for (const fs::path& doc : d.documenten) {
                b.commandos.LeesXmlInvoer((fs::path(map / d.map) / doc.filename()).string());
                b.commandos.XmlOpslaanOut((multi / (doc.stem().string() + "_out.xml")).string(),
                                          (multi / "bedrijven.dmp").string());
            }
        } else {
            b.automaat.KiesMap(map / d.map);
            b.automaat.ChkXml = true;
            b.automaat.BtnVerwerkenClick();
            // The Ombrisk folder also holds the document with the history years.
            const std::size_t boeren = d.documenten.size() + (std::string(d.map) == "zr" ? 1 : 0);
            EXPECT_EQ(b.automaat.FnResultOk, static_cast<int>(boeren));
            // Every year has its row in every table, the history years' as the main job's: they
            // are dumped under the window's edition, as the current year is.
            for (int t = 1; t <= 6; ++t) {
                const std::string tabel = "bedrijven.dmp" + std::to_string(t);
                EXPECT_EQ(DataRegels((multi / tabel).string()),
                          DataRegels((fs::path(map / (std::string("ref_") + d.map)) / tabel).string()))
                    << tabel;
            }
            EXPECT_EQ(test::Lees(multi / "Bedrijven.log").find("dumpfile format niet gelijk"), std::string::npos);
        }
        for (const fs::path& doc : d.documenten)
            VerwachtElementenVanHetHoofdprogramma(multi / (doc.stem().string() + "_out.xml"),
                                                  fs::path(map / (std::string("ref_") + d.map)) /
                                                      (doc.stem().string() + "_out.xml"));
    }
    // The batch names the file's one current year after the file, though its history years follow it.
    VerwachtElementenVanHetHoofdprogramma(fs::path(map / "zr/Multi/twee_historiejaren_out.xml"),
                                          fs::path(map / "ref_zr/twee_historiejaren_out.xml"));
}

// The feed rules clear the arable page of a farm without crops on every recalculation; a page
// that is already empty gets its totals and check once, after its last crop, instead of after
// each crop as well. Both ways give the same window after every farm and the same files, over
// the examples and the document fixtures, whose farms with and without crops follow each other.
TEST(Automaat, LegeAkkerbouwEenmaalGeteldGeeftHetzelfdeVensterEnDezelfdeBestanden) {
    test::TTijdelijkeMap map;
    for (const fs::path& bron : {fs::path(TOLVANE_EXAMPLES), fs::path(TOLVANE_EXAMPLES) / "older", fs::path(TOLVANE_XML_FIXTURES)})
        for (const fs::directory_entry& e : fs::directory_iterator(bron)) {
            const std::string naam = e.path().filename().string();
            if (e.path().extension() == ".xml" && (bron != fs::path(TOLVANE_XML_FIXTURES) || naam.rfind("zr013_", 0) == 0))
                fs::copy_file(e.path(), fs::path(map / naam));
        }
    auto draai = [&map](bool eenmaal, const std::string& naar) {
        test::TBatchVenster b;
        b.venster.FAkkerTotalenEenmaal = eenmaal;
        std::vector<std::string> vensters;
        b.automaat.VerwerkBerichten = [&] { vensters.push_back(b.venster.Model().Momentopname()); };
        b.automaat.KiesMap(map.Pad());
        b.automaat.ChkXml = true;
        b.automaat.BtnVerwerkenClick();
        EXPECT_GE(b.automaat.FnResultOk, 5);
        fs::rename(fs::path(map / "Multi"), fs::path(map / naar));
        return vensters;
    };
    const std::vector<std::string> eenmaal = draai(true, "eenmaal"), telkens = draai(false, "telkens");
    ASSERT_EQ(eenmaal.size(), telkens.size());
    for (std::size_t i = 0; i < eenmaal.size(); ++i) EXPECT_TRUE(eenmaal[i] == telkens[i]) << "het venster na stap " << i;
    int bestanden = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(map / "eenmaal"))) {
        const std::string naam = e.path().filename().string();
        EXPECT_TRUE(test::Lees(e.path().string()) == test::Lees((fs::path(map / "telkens") / naam).string())) << naam;
        ++bestanden;
    }
    EXPECT_GT(bestanden, 20);
}

// The digester farm: the clay farm with a digester on the farm and its electricity from biomass.
std::string VergisterBedrijf() {
    std::string s = test::Lees(fs::path(TOLVANE_EXAMPLES) / kVoorbeelden[0]);
    const std::pair<const char*, const char*> wijzigingen[] = {
        {"<aanwezig>false</aanwezig>\n        <bedrijf>\n          <hoeveelheid>0</hoeveelheid>",
         "<aanwezig>true</aanwezig>\n        <bedrijf>\n          <hoeveelheid>2400</hoeveelheid>"},
        {"<elek_aanw>false</elek_aanw>\n        <elek_prod>0</elek_prod>\n        <elek_terug>0</elek_terug>",
         "<elek_aanw>true</elek_aanw>\n        <elek_prod>180000</elek_prod>\n        <elek_terug>30000</elek_terug>"},
        {"<elek_pcbiomassa>0</elek_pcbiomassa>", "<elek_pcbiomassa>100</elek_pcbiomassa>"}};
    for (auto [van, naar] : wijzigingen) {
        const std::size_t p = s.find(van);
        EXPECT_NE(p, std::string::npos) << van;
        if (p != std::string::npos) s.replace(p, std::string(van).size(), naar);
    }
    return s;
}

// A farm loaded into the window starts from the cleared window: a digester farm and a
// young-stock farm without one give the same documents through the batch in either order, and
// through "xml <" after each other what each gives alone.
TEST(Automaat, EenBedrijfErftNietsVanHetBedrijfErvoor) {
    test::TTijdelijkeMap tijdelijk;
    const fs::path map = tijdelijk.Pad();
    const std::string vergister = VergisterBedrijf(), jongvee = test::Lees(fs::path(TOLVANE_EXAMPLES) / kVoorbeelden[1]);
    // Both orders by name: the batch takes a folder's files in their order.
    for (auto [volgorde, eerste, tweede] : {std::tuple{"vj", "a_vergister", "b_jongvee"}, {"jv", "b_vergister", "a_jongvee"}}) {
        fs::create_directories(map / volgorde);
        test::Schrijf(map / volgorde / (std::string(eerste) + ".xml"), vergister);
        test::Schrijf(map / volgorde / (std::string(tweede) + ".xml"), jongvee);
        test::TBatchVenster b;
        b.automaat.KiesMap(map / volgorde);
        b.automaat.ChkXml = true;
        b.automaat.BtnVerwerkenClick();
        EXPECT_EQ(b.automaat.FnResultOk, 2) << volgorde << "\n" << test::Lees(map / volgorde / "Multi/Bedrijven.log");
    }
    // The dump rows name the farm after its file.
    auto document = [&map](const char* volgorde, const std::string& stam) {
        static const std::regex naam("<naaminv>[^<]*</naaminv>");
        return std::regex_replace(ZonderPlannaam(test::Lees(map / volgorde / "Multi" / (stam + "_out.xml"))), naam, "<naaminv/>");
    };
    for (auto [vj, jv] : {std::pair{"a_vergister", "b_vergister"}, {"b_jongvee", "a_jongvee"}})
        EXPECT_EQ(document("vj", vj), document("jv", jv)) << vj;

    // "xml <": each farm after the other, against the farm alone in a fresh window.
    // Each run in a folder of its own, where the native files it saves are new.
    auto open = [&](const std::vector<std::string>& stammen, const std::string& uit) {
        const fs::path eigen = map / fs::path(uit).stem();
        fs::create_directories(eigen);
        test::TBatchVenster b;
        b.venster.FVersie6 = 202505;  // the documents' year, so their native files are written
        for (const std::string& stam : stammen) {
            fs::copy_file(map / "vj" / (stam + ".xml"), eigen / (stam + ".xml"));
            b.commandos.LeesXmlInvoer((eigen / (stam + ".xml")).string());
        }
        b.commandos.XmlOpslaanOut((eigen / uit).string(), (eigen / (uit + ".dmp")).string());
        return ZonderPlannaam(test::Lees(eigen / uit));
    };
    EXPECT_EQ(open({"a_vergister", "b_jongvee"}, "na_vergister.xml"), open({"b_jongvee"}, "jongvee.xml"));
    EXPECT_EQ(open({"b_jongvee", "a_vergister"}, "na_jongvee.xml"), open({"a_vergister"}, "vergister.xml"));
}

// "Nieuw" after a farm gives the window a new program starts with, in the editions of each family.
TEST(Automaat, NieuwNaEenBedrijfIsHetLegeVenster) {
    for (const char* editie : {"vum_intern", "vum_extern", "zuz_intern"}) {
        SCOPED_TRACE(editie);
        test::TBatchVenster b(editie);
        b.commandos.NieuwBestand();
        // Control by control; the fertilisation dialog writes its column heads each time it opens.
        auto staat = [&b] {
            std::vector<std::string> regels;
            for (const TControl& c : b.venster.Model().Alle()) {
                std::string r = c.naam + (c.zichtbaar ? " z" : " -") + (c.ingeschakeld ? "i " : "- ") + std::to_string(c.kleur) + " [" +
                                c.tekst + "] [" + c.bijschrift + "] v" + std::to_string(static_cast<int>(c.vink)) + " #" +
                                std::to_string(c.index) + " " + std::to_string(c.min) + ".." + std::to_string(c.max) + " ?" + c.hint;
                if (c.naam != "GrdOm" && c.naam != "GrdKm")
                    for (const TCel& cel : c.cellen) r += "{" + cel.tekst + "}";
                regels.push_back(r);
            }
            return regels;
        };
        const std::vector<std::string> voor = staat();
        test::LaadVoorbeeld(b, std::string(editie) == "zuz_intern" ? "zuz/zandhoeve_melkvee_zuz013.xml" : kVoorbeelden[0],
                            [](TSchermInvoer& r) {
                                r.Melk_Overig.KgMelk = 3000;
                                r.Melk_Voeren.KgMelk = 12500;
                            });
        ASSERT_EQ(b.venster.C("SpeMelk4").tekst, "3000");
        b.commandos.NieuwBestand();
        const std::vector<std::string> na = staat();
        ASSERT_EQ(na.size(), voor.size());
        for (std::size_t i = 0; i < na.size(); ++i) EXPECT_EQ(na[i], voor[i]);
    }
}

// The batch takes a history year by the main job's rule: a plan the document holds as year 1 that
// is of another year is refused, naming the plan, the document and both years, and never stands
// in for it; a file named that is not beside the document is told, not passed over; and the
// plan counts as an error in the summary, as the main job's run fails.
TEST(Automaat, EenHistoriejaarVanEenAnderJaarWordtGeweigerd) {
    test::TTijdelijkeMap map;
    const std::string zand = test::Lees(std::string(TOLVANE_EXAMPLES) + "/" + kVoorbeelden[2]);
    const std::size_t begin = zand.find("  <PLAN>"), eind = zand.find("</PLAN>\n") + 8;
    // Year 1 held as a plan of four years back.
    std::string jaar1 = zand.substr(begin, eind - begin);
    jaar1.replace(jaar1.find("<jaartal>2025<"), 14, "<jaartal>2021<");
    jaar1.replace(jaar1.find("<historie_nr>0<"), 15, "<historie_nr>1<");
    // Year 2 named as a file that is not there.
    std::string huidig = zand.substr(begin, eind - begin);
    huidig.replace(huidig.find("<historie2/>"), 12, "<historie2>weg.xml</historie2>");
    const fs::path docs = fs::path(map.Pad()) / "docs";
    fs::create_directories(docs);
    test::Schrijf(docs / "zand.xml", zand.substr(0, begin) + huidig + jaar1 + zand.substr(eind));
    test::TBatchVenster b("vum_intern");
    b.automaat.KiesMap(docs.string());
    b.automaat.ChkXml = true;
    b.automaat.BtnVerwerkenClick();
    const std::string log = test::Lees(b.automaat.LblLogFile);
    EXPECT_NE(log.find("Zandhoeve 2025: Historie1 - Bestand " + (docs / "zand.xml").string() +
                       ", plan Zandhoeve 2025\nDit historie-bestand is geen Ombrisk over rekenjaar 2024 (het is over 2021)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Zandhoeve 2025: Historie2 - Bestand weg.xml\nDit historie-bestand staat niet naast"),
              std::string::npos)
        << log;
    EXPECT_EQ(b.automaat.FnHistorieFout, 1);
    EXPECT_NE(b.automaat.LblMelding1.find("ERROR invoer = 1 "), std::string::npos) << b.automaat.LblMelding1;
    const std::string uit = test::Lees(docs / "Multi" / "zand_out.xml");
    EXPECT_EQ(uit.find("<jaartal>2021</jaartal>"), std::string::npos);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// A dump table's data rows without their first column (the farm's name, which each door gives
// its own way).
std::vector<std::string> RijenZonderNaam(const std::string& bestand) {
    std::vector<std::string> rijen;
    const auto regels = test::Regels(test::Lees(bestand));
    for (std::size_t i = 1; i < regels.size(); ++i) {
        std::string r = regels[i];
        if (!r.empty() && r.back() == '\r') r.pop_back();
        if (r.empty()) continue;
        const std::size_t at = r.find('@');
        rijen.push_back(at == std::string::npos ? r : r.substr(at));
    }
    return rijen;
}

// In the navigator edition a file is one farm of two sets: the batch takes the plans in pairs,
// calculates each pair as the navigator, and counts it once and dumps both its sets, as the main
// job does, with "XML" or without (it writes no output document that could take the rows).
TEST(Automaat, NavigatorbatchRekentElkBestandAlsEenPaar) {
    test::TTijdelijkeMap map;
    test::TBatchVenster b("qf_navigator");
    b.venster.FVersie6 = 202505;  // the documents' year, so their native files are written
    fs::create_directories(map / "doc");
    fs::create_directories(map / "tvn");
    const char* const docs[] = {"kleihoeve_navigator", "zandhoeve_navigator"};
    std::string opdracht = std::string("\"") + TOLVANE_REKEN + "\" --dump bedrijven.dmp --uit \"" + (map / "ref") + "\"";
    for (const char* d : docs) {
        const fs::path doc = fs::path(map / "doc") / (std::string(d) + ".xml");
        test::KopieerVoorbeeld(std::string("navigator/") + d + ".xml", doc);
        opdracht += " \"" + doc.string() + "\"";
        // The window writes each document's pair as a native file beside it.
        b.commandos.LeesXmlInvoer(doc.string());
    }
    for (const auto& e : fs::directory_iterator(map / "doc"))
        if (e.path().extension() == ".tvn") fs::copy_file(e.path(), fs::path(map / "tvn") / e.path().filename());
    opdracht += " > \"" + (map / "ref.txt") + "\" 2>&1";
    ASSERT_EQ(std::system(opdracht.c_str()), 0) << test::Lees(map / "ref.txt");

    // The same files for a second batch, with "XML".
    fs::create_directories(map / "tvn_xml");
    for (const auto& e : fs::directory_iterator(map / "tvn")) fs::copy_file(e.path(), fs::path(map / "tvn_xml") / e.path().filename());
    b.automaat.KiesMap(map / "tvn");
    b.automaat.BtnVerwerkenClick();
    EXPECT_EQ(b.automaat.FnVerwerkt, 2);
    EXPECT_EQ(b.automaat.FnInvoerOk, 2);
    EXPECT_EQ(b.automaat.FnResultOk, 2);
    EXPECT_EQ(b.automaat.LblMelding1, "2 bedrijven verwerkt: ERROR invoer = 0 , ERROR invoer+uitvoer = 0");
    const std::string log = test::Lees(b.automaat.LblLogFile);
    EXPECT_EQ(log.find("ontbreekt"), std::string::npos) << log;
    // Two rows per farm, value for value the main job's: the actual set's, then the prognosis's.
    const auto zelfdeRijen = [&](const fs::path& multi) {
        for (int t = 1; t <= 6; ++t) {
            const std::string tabel = "bedrijven.dmp" + std::to_string(t);
            const std::vector<std::string> batch = RijenZonderNaam((multi / tabel).string()),
                                           hoofd = RijenZonderNaam((fs::path(map / "ref") / tabel).string());
            ASSERT_EQ(hoofd.size(), 4u) << tabel;
            EXPECT_EQ(batch, hoofd) << tabel;
        }
    };
    zelfdeRijen(map / "tvn/Multi");
    // The signal list is the main job's, the prognosis set's signals (those the pair's run
    // evaluates), line by line below each farm's file line.
    const auto signalen = [](const std::string& pad) {
        std::vector<std::string> regels;
        for (const std::string& r : test::Regels(test::Lees(pad)))
            if (r.starts_with("\t")) regels.push_back(r);
        return regels;
    };
    const std::vector<std::string> batchSignalen = signalen((fs::path(map / "tvn/Multi") / "Bedrijven.sgn").string());
    EXPECT_FALSE(batchSignalen.empty());
    EXPECT_EQ(batchSignalen, signalen((fs::path(map / "ref") / "Bedrijven.sgn").string()));

    test::TBatchVenster x("qf_navigator");
    x.automaat.KiesMap(map / "tvn_xml");
    x.automaat.ChkXml = true;
    x.automaat.BtnVerwerkenClick();
    EXPECT_EQ(x.automaat.FnResultOk, 2);
    zelfdeRijen(map / "tvn_xml/Multi");
}

// The Marvic BEA edition calculates one whole farm-year: a navigator's file (an actual set up to
// its date and a prognosis) is refused by name at every door, in one text, and never calculated
// as a whole year from its actual set; the navigator edition calculates both sets.
TEST(Automaat, BeaEditieWeigertEenNavigatorbestand) {
    test::TTijdelijkeMap map;
    fs::create_directories(map / "tvn");
    const fs::path doc = fs::path(map.Pad()) / "kleihoeve_navigator.xml";
    test::KopieerVoorbeeld("navigator/kleihoeve_navigator.xml", doc.string());
    {
        test::TBatchVenster nav("qf_navigator");
        nav.venster.FVersie6 = 202505;  // the document's year, so its native file is written
        nav.commandos.LeesXmlInvoer(doc.string());
    }
    const fs::path tvn = fs::path(map.Pad()) / "tvn" / "Kleihoeve navigator 2025.tvn";
    fs::rename(fs::path(map.Pad()) / "Kleihoeve navigator 2025.tvn", tvn);
    const std::string waarom = NavigatorWeigering(qf_standaard);
    ASSERT_FALSE(waarom.empty());

    test::TBatchVenster b("qf_standaard");
    testing::internal::CaptureStderr();
    EXPECT_EQ(UitvoerenAutomaatExtern(b.automaat, {map / "tvn/*.tvn"}), 1);
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(b.automaat.FnVerwerkt, 0);
    EXPECT_EQ(b.automaat.FnGeweigerd, 1);
    EXPECT_NE(fouten.find("Bestand " + tvn.string() + " is niet verwerkt: " + waarom), std::string::npos) << fouten;
    // The window opens nothing of it.
    test::TOnthoudMeldingen meldingen;
    b.commandos.LeesTvnInvoer(tvn.string());
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(),
                        "Bestand " + tvn.string() + " is niet ingelezen: " + waarom),
              meldingen.meldingen.end());
    EXPECT_TRUE(b.venster.FBestandNaam.empty());
    // The main job as the same edition, on the document and on its native file.
    for (const fs::path& invoer : {doc, tvn}) {
        const std::string uit = map / "reken.txt";
        EXPECT_NE(std::system((std::string("\"") + TOLVANE_REKEN + "\" --editie qf_standaard --uit \"" + (map / "ref") +
                               "\" \"" + invoer.string() + "\" > \"" + uit + "\" 2>&1")
                                  .c_str()),
                  0);
        EXPECT_NE(test::Lees(uit).find(invoer.string() + ": " + waarom), std::string::npos) << test::Lees(uit);
    }
}

// A native file whose reading fails after its first plan (a file of one plan, which the navigator
// edition reads as two sets) is told, and leaves no plan behind without its file: the batch goes
// on with the next file and calculates nothing of it.
TEST(Automaat, EenTvnDatHalverwegeMisluktLaatGeenPlanAchter) {
    test::TTijdelijkeMap tijdelijk;
    const fs::path map = tijdelijk.Pad();
    TPlanLijst plannen;
    TPlan& plan = NieuwPlan(plannen);
    plan.Invoer.Bestand_Versie = VersieProgramma;
    plan.Invoer.Jaartal = 2025;
    const fs::path tvn = map / "een_plan.tvn";
    SchrijfInvoerBestand(tvn.string(), plannen);
    test::TBatchVenster b("qf_navigator");
    testing::internal::CaptureStderr();
    UitvoerenAutomaatExtern(b.automaat, {(map / "*.tvn").string()});
    const std::string fouten = testing::internal::GetCapturedStderr();
    EXPECT_EQ(b.automaat.FnVerwerkt, 0);
    const std::string log = test::Lees(map / "Multi/Bedrijven.log");
    EXPECT_NE(log.find("Er hebben zich problemen voorgedaan bij het verwerken van de file: " + tvn.string() +
                       "\nUitlezen tvn-bestand: "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("0 bedrijven verwerkt"), std::string::npos) << log;
}

// What a command-line door says of one input among those of its run: the part of its output from
// the input's heading ("# <input>") to the next input's.
std::string DeelVan(const std::string& uitvoer, const std::string& invoer) {
    const std::size_t begin = uitvoer.find("# " + invoer + "\n");
    if (begin == std::string::npos) return {};
    const std::size_t eind = uitvoer.find("\n# /", begin + 1);
    return uitvoer.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
}

std::string Uitvoer(const std::string& opdracht, const fs::path& naar) {
    std::system((opdracht + " > \"" + naar.string() + "\" 2>&1").c_str());
    return test::Lees(naar);
}

// A native file keeps the family of its document, whether the checker ("--tvn") or the window of
// the family's edition saved it: in an edition of each family, at every door (the main job, the
// tool, the checker, the window's opening and its batch over native files), it is calculated
// where the document is and refused where the document is, in the document's words.
TEST(Deuren, EenTvnBestandWordtBerekendOfGeweigerdAlsZijnDocument) {
    struct Document {
        const char* voorbeeld;
        const char* familie;  // as the refusal names it
        const char* eigenEditie;
        std::set<std::string> berekend;  // the editions that calculate it
    };
    const Document documenten[] = {
        {"zuz/zandhoeve_melkvee_zuz013.xml", "ZUZ", "zuz_melkvee", {"zuz_melkvee"}},
        {"zandhoeve_melkvee_zand_beweiden.xml", "Ombrisk", "vum_extern", {"vum_extern", "zuz_melkvee"}},
        {"navigator/kleihoeve_navigator.xml", "Marvic", "qf_navigator", {"qf_navigator"}},
    };
    const struct {
        const char* naam;
        const char* programma;
    } edities[] = {{"vum_extern", "prog_vum"}, {"zuz_melkvee", "prog_zuz"}, {"qf_navigator", "prog_qf"}};
    test::TTijdelijkeMap tijdelijk;
    const fs::path map = tijdelijk.Pad();
    struct Invoer {
        const Document* document;
        fs::path pad;
        bool tvn;
    };
    std::vector<Invoer> invoer;
    for (const Document& d : documenten) {
        const std::string stam = fs::path(d.voorbeeld).stem().string();
        const fs::path doc = map / (stam + ".xml");
        test::KopieerVoorbeeld(d.voorbeeld, doc);
        invoer.push_back({&d, doc, false});
        // Saved by the checker, and by the window of the document's own edition.
        const fs::path check = map / ("check_" + stam);
        const std::string checkTekst =
            Uitvoer(std::string("\"") + TOLVANE_CHECK + "\" --kort --tvn \"" + check.string() + "\" \"" + doc.string() + "\"",
                    map / "check.txt");
        std::vector<fs::path> bewaard;
        if (fs::exists(check))
            for (const fs::directory_entry& e : fs::directory_iterator(check)) bewaard.push_back(e.path());
        ASSERT_EQ(bewaard.size(), 1u) << checkTekst;
        invoer.push_back({&d, map / (stam + "_check.tvn"), true});
        fs::rename(bewaard.front(), invoer.back().pad);
        test::TBatchVenster v(d.eigenEditie);
        v.commandos.LeesXmlInvoer(doc.string(), false);
        invoer.push_back({&d, map / (stam + "_venster.tvn"), true});
        v.commandos.SchrijfTvnInvoer(invoer.back().pad.string());
    }

    for (const auto& e : edities) {
        SCOPED_TRACE(e.naam);
        const auto waarom = [&](const Document& d) {
            return d.berekend.count(e.naam) ? std::string()
                                            : std::string("het is een ") + d.familie + "-document en de editie " +
                                                  e.naam + " (" + e.programma + ") rekent geen " + d.familie +
                                                  "-documenten";
        };
        std::string namen;
        for (const Invoer& i : invoer) namen += " \"" + i.pad.string() + "\"";
        const std::string editie = std::string(" --editie ") + e.naam;
        const std::string reken = Uitvoer(std::string("\"") + TOLVANE_REKEN + "\"" + editie + " --uit \"" +
                                              (map / (std::string("uit_") + e.naam)).string() + "\"" + namen,
                                          map / "reken.txt");
        const std::string tool =
            Uitvoer(std::string("\"") + TOLVANE_TOOL + "\" reken --samenvatting" + editie + namen, map / "tool.txt");
        test::TBatchVenster venster(e.naam);
        const fs::path batch = map / (std::string("batch_") + e.naam);
        fs::create_directories(batch);
        for (const Invoer& i : invoer)
            if (i.tvn) fs::copy_file(i.pad, batch / i.pad.filename());
        testing::internal::CaptureStderr();
        UitvoerenAutomaatExtern(venster.automaat, {batch / "*.tvn"});
        const std::string batchFouten = testing::internal::GetCapturedStderr();
        int geweigerd = 0;
        for (const Invoer& i : invoer) {
            const std::string& naam = i.pad.string();
            SCOPED_TRACE(naam);
            const std::string w = waarom(*i.document);
            // The main job: the document written, or the input refused by name.
            const std::string deel = DeelVan(reken, naam);
            ASSERT_FALSE(deel.empty()) << reken;
            if (w.empty()) {
                EXPECT_NE(deel.find("XML-bestand is aangemaakt"), std::string::npos) << deel;
            } else {
                EXPECT_NE(deel.find(naam + ": " + w), std::string::npos) << deel;
                EXPECT_EQ(deel.find("XML-bestand is aangemaakt"), std::string::npos) << deel;
            }
            // The tool: its plans calculated, or the input refused by name.
            EXPECT_EQ(tool.find("# " + naam + ": ") != std::string::npos, w.empty()) << tool;
            EXPECT_EQ(tool.find(naam + ": " + w + "\n") != std::string::npos, !w.empty()) << tool;
            // The checker: GOED, or the refusal.
            const std::string check =
                Uitvoer(std::string("\"") + TOLVANE_CHECK + "\" --kort" + editie + " \"" + naam + "\"", map / "check.txt");
            if (w.empty()) {
                EXPECT_NE(check.find("\nGOED\n"), std::string::npos) << check;
            } else {
                EXPECT_NE(check.find(": " + w), std::string::npos) << check;
                EXPECT_NE(check.find("ONGELDIG"), std::string::npos) << check;
            }
            // The window's opening: the plan loaded, or the window left as it is with the refusal.
            venster.commandos.NieuwBestand();
            test::TOnthoudMeldingen meldingen;
            if (i.tvn)
                venster.commandos.LeesTvnInvoer(naam);
            else
                venster.commandos.LeesXmlInvoer(naam, false);
            const std::string melding = "Bestand " + naam + " is niet ingelezen: " + w;
            const auto& gezegd = meldingen.meldingen;
            EXPECT_EQ(std::find(gezegd.begin(), gezegd.end(), melding) != gezegd.end(), !w.empty());
            EXPECT_EQ(venster.venster.FPlanNaam.empty(), !w.empty());
            if (!i.tvn) continue;
            // The window's batch over native files.
            const std::string regel =
                "Bestand " + (batch / i.pad.filename()).string() + " is niet verwerkt: " + w + "\n";
            EXPECT_EQ(batchFouten.find(regel) != std::string::npos, !w.empty()) << batchFouten;
            if (!w.empty()) ++geweigerd;
        }
        EXPECT_EQ(venster.automaat.FnGeweigerd, geweigerd);
    }
    // Without an edition the main job calculates each file as the family's full edition, as its document.
    std::string namen;
    for (const Invoer& i : invoer) namen += " \"" + i.pad.string() + "\"";
    const std::string reken =
        Uitvoer(std::string("\"") + TOLVANE_REKEN + "\" --uit \"" + (map / "uit").string() + "\"" + namen, map / "reken.txt");
    static const std::regex editieRegel(": editie ([a-z_]+)\n");
    std::string vanDocument;
    for (const Invoer& i : invoer) {
        SCOPED_TRACE(i.pad.string());
        const std::string deel = DeelVan(reken, i.pad.string());
        std::smatch m;
        const std::string editie = std::regex_search(deel, m, editieRegel) ? m[1].str() : "(geen)";
        if (!i.tvn) vanDocument = editie;
        EXPECT_EQ(editie, vanDocument) << deel;
        EXPECT_NE(deel.find("XML-bestand is aangemaakt"), std::string::npos) << deel;
    }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// The first column of a dump table's data rows: the keys of the years written.
std::vector<std::string> DumpSleutels(const std::string& bestand) {
    std::vector<std::string> sleutels;
    const auto regels = test::Regels(test::Lees(bestand));
    for (std::size_t i = 1; i < regels.size(); ++i)
        if (!regels[i].empty() && regels[i] != "\r") sleutels.push_back(regels[i].substr(0, regels[i].find('@')));
    std::sort(sleutels.begin(), sleutels.end());
    return sleutels;
}

bool Gezegd(const std::vector<std::string>& meldingen, const std::string& tekst) {
    return std::any_of(meldingen.begin(), meldingen.end(),
                       [&](const std::string& m) { return m.find(tekst) != std::string::npos; });
}

// One farm with its two years held in its document, at every door of the window: a year the
// checks refuse is dropped with its message and counted; every dump door writes a row per year
// calculated; years that share their plan's name keep the farm's key with their own year, and
// writing them asks nothing.
TEST(Deuren, HistoriejarenAanElkeDeurVanHetVenster) {
    test::TTijdelijkeMap map;
    const test::THistorieBedrijf f;
    const fs::path docs = fs::path(map.Pad()) / "docs";
    fs::create_directories(docs);
    const std::string eik = "BIOHOEVE DE EIK";
    test::Schrijf(docs / "gezond.xml", f.Gezond());
    test::Schrijf(docs / "pinken.xml", f.Geweigerd());
    test::Schrijf(docs / "eik.xml", f.Document({f.Plan(2025, 0, eik), f.Plan(2024, 1, eik), f.Plan(2023, 2, eik)}));
    const std::vector<std::string> alle{"BIOHOEVE DE EIK",
                                        "BIOHOEVE DE EIK 2023",
                                        "BIOHOEVE DE EIK 2024",
                                        "OPFOKBEDRIJF DE VEENHOEVE 2023",
                                        "OPFOKBEDRIJF DE VEENHOEVE 2024",
                                        "OPFOKBEDRIJF DE VEENHOEVE 2025",
                                        "OPFOKBEDRIJF DE VEENHOEVE 2025_2"};
    const std::string weigering = "Opfokbedrijf De Veenhoeve 2025: HISTORIE 2024 - " + (docs / "pinken.xml").string() +
                                  ", plan Opfokbedrijf De Veenhoeve 2024\n\nAantal toegedeelde pinken over stallen is "
                                  "ongelijk aan aantal pinken totaal.\nMet deze invoer kan niet (meer) gerekend worden";
    // The batch with and without "XML" (the rows with the output document, or through the dump).
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "met XML" : "zonder XML");
        fs::remove_all(docs / "Multi");
        test::TBatchVenster b;
        b.automaat.KiesMap(docs.string());
        b.automaat.ChkXml = xml;
        b.automaat.BtnVerwerkenClick();
        EXPECT_EQ(DumpSleutels((docs / "Multi" / "bedrijven.dmp1").string()), alle);
        const std::string log = test::Lees(b.automaat.LblLogFile);
        EXPECT_NE(log.find(weigering), std::string::npos) << log;
        EXPECT_EQ(b.automaat.FnHistorieFout, 1);
        EXPECT_NE(b.automaat.LblMelding1.find("ERROR invoer = 1 "), std::string::npos) << b.automaat.LblMelding1;
        EXPECT_FALSE(Gezegd(b.meldingen.meldingen, "bevat al een bestand"));
    }

    // "xml <": the refused years are told and not held, yet stay named, so the report lists
    // them as not calculated.
    {
        test::TBatchVenster b;
        Meldingenlijst()->clear();
        b.commandos.LeesXmlInvoer((docs / "pinken.xml").string(), false);
        EXPECT_TRUE(Gezegd(*Meldingenlijst(), "HISTORIE 2024 - " + (docs / "pinken.xml").string() +
                                                  ", plan Opfokbedrijf De Veenhoeve 2024\n\nAantal toegedeelde pinken"));
        EXPECT_TRUE(Gezegd(*Meldingenlijst(), "HISTORIE 2023 - "));
        ASSERT_TRUE(b.reken.Gerekend());
        EXPECT_EQ(b.reken.Jaar().Jaren(), nullptr);
        EXPECT_EQ(b.reken.Jaar().Scherm->FileHistorie1, (docs / "pinken.xml").string());
        EXPECT_EQ(b.reken.Jaar().Scherm->FileHistorie2, (docs / "pinken.xml").string());
    }

    // A ZUZ edition's window says once that it calculates no history years, and holds none.
    {
        test::TBatchVenster b("zuz_intern");
        Meldingenlijst()->clear();
        b.commandos.LeesXmlInvoer((docs / "gezond.xml").string(), false);
        const std::vector<std::string>& lijst = *Meldingenlijst();
        EXPECT_EQ(std::count(lijst.begin(), lijst.end(),
                             "Opfokbedrijf De Veenhoeve 2025: de historiejaren worden in de editie zuz_intern niet "
                             "doorgerekend"),
                  1);
        EXPECT_FALSE(Gezegd(lijst, "(editie zuz_intern): deze invoer wordt in deze editie niet meegerekend: EXTRA"));
        EXPECT_EQ(b.venster.C("LblHistorie1").tekst, "");
        EXPECT_FALSE(b.venster.FHistorieInvoer[0].Scherm);
    }

    // The window's "Dump" and "xml >" with the years the document holds.
    {
        test::TBatchVenster b;
        b.commandos.LeesXmlInvoer((docs / "eik.xml").string());
        ASSERT_TRUE(b.reken.Gerekend() && b.reken.Jaar().Jaren());
        b.meldingen.meldingen.clear();
        ASSERT_TRUE(b.exports.ExporterenNaarDumpfile((map / "venster.dmp")));
        EXPECT_EQ(DumpSleutels((map / "venster.dmp1")),
                  (std::vector<std::string>{"BIOHOEVE DE EIK", "BIOHOEVE DE EIK 2023", "BIOHOEVE DE EIK 2024"}));
        b.commandos.XmlOpslaanOut((map / "uit.xml"), (map / "uitvoer.dmp"));
        EXPECT_EQ(DumpSleutels((map / "uitvoer.dmp1")),
                  (std::vector<std::string>{"BIOHOEVE DE EIK", "BIOHOEVE DE EIK 2023", "BIOHOEVE DE EIK 2024"}));
        EXPECT_FALSE(Gezegd(b.meldingen.meldingen, "bevat al een bestand")) << b.meldingen.meldingen.back();
    }
}


// --- a ZUZ document of several plans, and a refused farm's signals, at every door ----------------

// The PLAN elements of a document's text, in order.
std::vector<std::string> PlanTeksten(const std::string& tekst) {
    std::vector<std::string> plannen;
    for (std::size_t b = tekst.find("<PLAN>"); b != std::string::npos; b = tekst.find("<PLAN>", b + 1))
        plannen.push_back(tekst.substr(b, tekst.find("</PLAN>", b) + 7 - b));
    return plannen;
}

long long Getal(const std::string& tekst, const std::string& element) {
    const std::regex r("<" + element + ">([-+]?\\d+)</" + element + ">");
    std::smatch m;
    return std::regex_search(tekst, m, r) ? std::stoll(m[1]) : -1;
}

// The lines of a signal list that list a signal (the headings, which name files, aside), by block.
std::vector<std::vector<std::string>> SignaalRegels(const std::string& sgn) {
    std::vector<std::vector<std::string>> blokken;
    for (const std::string& r : test::Regels(sgn)) {
        std::string regel = r;
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        if (regel.empty()) continue;
        if (regel[0] != '\t')
            blokken.emplace_back();
        else if (!blokken.empty())
            blokken.back().push_back(regel);
    }
    return blokken;
}

// The sand farm as a ZUZ document of two plans, two locations of different herds (95 and 140
// cows, their own names and KvK numbers): `wijzig` changes the document's text first.
std::string TweeLocaties(const std::function<void(std::string&)>& wijzig = {}) {
    std::string zuz = test::Lees(std::string(TOLVANE_EXAMPLES) + "/zuz/zandhoeve_melkvee_zuz013.xml");
    if (wijzig) wijzig(zuz);
    const std::size_t begin = zuz.find("  <PLAN>"), eind = zuz.find("</PLAN>\n") + 8;
    std::string tweede = zuz.substr(begin, eind - begin);
    const auto vervang = [&](const std::string& van, const std::string& naar) {
        for (std::size_t p = tweede.find(van); p != std::string::npos; p = tweede.find(van, p + naar.size()))
            tweede.replace(p, van.size(), naar);
    };
    vervang("<plannaam>Zandhoeve 2025<", "<plannaam>Zandhoeve locatie Heide 2025<");
    vervang("<kvk_nummer>17283945<", "<kvk_nummer>17283946<");
    vervang("<aanwezig>95<", "<aanwezig>140<");
    vervang("<nkoe>95<", "<nkoe>140<");
    return zuz.substr(0, eind) + tweede + zuz.substr(eind);
}

// A ZUZ document of two plans: the main job and the window's batch (over the document, and over
// the native files it saved) calculate and write each plan with files of its own, the same
// figures for each; the window reads the first plan and says that it leaves the second out, and
// its Save As writes that one plan.
TEST(Deuren, ZuzDocumentVanTweePlannenAanElkeDeur) {
    test::TMapVoorTest map;
    fs::create_directories(map / "zuz");
    test::Schrijf(map / "zuz/twee.xml", TweeLocaties());
    const fs::path ref = map / "ref";
    const std::string opdracht = std::string("\"") + TOLVANE_REKEN + "\" --dump bedrijven.dmp --uit \"" + ref.string() +
                                 "\" \"" + (map / "zuz/twee.xml").string() + "\" > \"" + (map / "ref.txt").string() + "\" 2>&1";
    ASSERT_EQ(std::system(opdracht.c_str()), 0) << test::Lees(map / "ref.txt");
    const std::vector<std::string> hoofd = PlanTeksten(test::Lees(ref / "twee_out.xml"));
    ASSERT_EQ(hoofd.size(), 2u);
    const long long excretie[2] = {Getal(hoofd[0], "excr_spec1"), Getal(hoofd[1], "excr_spec1")};
    EXPECT_GT(excretie[0], 0);
    EXPECT_GT(excretie[1], excretie[0]) << "de tweede locatie heeft meer koeien";
    const std::string stammen[2] = {"Zandhoeve 2025", "Zandhoeve locatie Heide 2025"};
    const fs::path multi = map / "zuz/Multi";
    {
        SCOPED_TRACE("batch over het document");
        test::TBatchVenster b("zuz_intern");
        b.automaat.KiesMap(map / "zuz");
        b.automaat.ChkXml = true;
        b.automaat.BtnVerwerkenClick();
        EXPECT_EQ(b.automaat.FnResultOk, 2);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(stammen[i]);
            const std::vector<std::string> plan = PlanTeksten(test::Lees(multi / (stammen[i] + "_out.xml")));
            ASSERT_EQ(plan.size(), 1u);
            EXPECT_EQ(Getal(plan[0], "excr_spec1"), excretie[i]);
            test::Schrijf(map / "deur.xml", plan[0]);
            test::Schrijf(map / "hoofd.xml", hoofd[static_cast<std::size_t>(i)]);
            VerwachtElementenVanHetHoofdprogramma(map / "deur.xml", map / "hoofd.xml");
            TPlanLijst plannen;
            LeesInvoerBestand((multi / (stammen[i] + ".tvn")).string(), plannen, test::BatchNormen(), zuz_intern, prog_zuz);
            ASSERT_EQ(plannen.size(), 1u);
            EXPECT_EQ(plannen[0]->Invoer.nKoe, i == 0 ? 95 : 140);
        }
        EXPECT_EQ(DataRegels((multi / "bedrijven.dmp1").string()), 2u);
        EXPECT_EQ(SignaalRegels(test::Lees(multi / "Bedrijven.sgn")), SignaalRegels(test::Lees(ref / "Bedrijven.sgn")));
    }
    {
        SCOPED_TRACE("batch over de tvn-bestanden");
        fs::create_directories(map / "tvn");
        for (const std::string& stam : stammen) fs::copy_file(multi / (stam + ".tvn"), map / "tvn" / (stam + ".tvn"));
        test::TBatchVenster b("zuz_melkvee");
        b.automaat.KiesMap(map / "tvn");
        b.automaat.ChkXml = true;
        b.automaat.BtnVerwerkenClick();
        EXPECT_EQ(b.automaat.FnResultOk, 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Getal(test::Lees(map / "tvn/Multi" / (stammen[i] + "_out.xml")), "excr_spec1"), excretie[i]) << stammen[i];
    }
    {
        SCOPED_TRACE("het venster en Opslaan als");
        test::TBatchVenster w("zuz_intern");
        struct TNaar : IBestandDialogen {
            std::string pad;
            std::optional<std::string> Opslaan(const std::string&) override { return pad; }
        } dialoog;
        dialoog.pad = (map / "kopie.tvn").string();
        TBestandCommandos commandos(w.venster, test::BatchNormen(), dialoog);
        commandos.LeesXmlInvoer((map / "zuz/twee.xml").string());
        const std::string gezegd = "bevat 2 plannen; het programma rekent alleen het eerste door, het tweede wordt niet gelezen.";
        EXPECT_TRUE(std::any_of(w.meldingen.meldingen.begin(), w.meldingen.meldingen.end(),
                                [&](const std::string& m) { return m.find(gezegd) != std::string::npos; }))
            << ::testing::PrintToString(w.meldingen.meldingen);
        commandos.XmlOpslaanOut((map / "venster_out.xml").string(), (map / "venster.dmp").string());
        const std::vector<std::string> plan = PlanTeksten(test::Lees(map / "venster_out.xml"));
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(Getal(plan[0], "excr_spec1"), excretie[0]);
        ASSERT_TRUE(commandos.MitOpslaanalsClick());
        TPlanLijst plannen;
        LeesInvoerBestand(dialoog.pad, plannen, test::BatchNormen(), zuz_intern, prog_zuz);
        ASSERT_EQ(plannen.size(), 1u);
        EXPECT_EQ(plannen[0]->Invoer.nKoe, 95);
    }
}

// A farm the run refuses (a milk urea below the window's range) still has the input signals
// the run evaluated: the main job, the tool's signal list and the batch over the document and over
// a native file of the farm all list the same lines for it.
TEST(Deuren, GeweigerdBedrijfHoudtZijnInvoersignaleringenAanElkeDeur) {
    test::TMapVoorTest map;
    std::string zuz = test::Lees(std::string(TOLVANE_EXAMPLES) + "/zuz/zandhoeve_melkvee_zuz013.xml");
    zuz.replace(zuz.find("<ghureum>21<"), 12, "<ghureum>8<");
    fs::create_directories(map / "xml");
    test::Schrijf(map / "xml/laag.xml", zuz);
    const std::string doc = (map / "xml/laag.xml").string();
    const auto voer = [&](const std::string& opdracht) {
        return std::system((opdracht + " > \"" + (map / "uit.txt").string() + "\" 2>&1").c_str());
    };
    EXPECT_NE(voer(std::string("\"") + TOLVANE_REKEN + "\" --uit \"" + (map / "ref").string() + "\" \"" + doc + "\""), 0);
    const auto verwacht = SignaalRegels(test::Lees(map / "ref/Bedrijven.sgn"));
    ASSERT_EQ(verwacht.size(), 1u);
    EXPECT_TRUE(std::any_of(verwacht[0].begin(), verwacht[0].end(),
                            [](const std::string& r) { return r.find("\tI1_BED_MELK_URE\t") != std::string::npos; }));
    // Refused, and said so, however its signals are listed.
    EXPECT_NE(voer(std::string("\"") + TOLVANE_TOOL + "\" signalen \"" + doc + "\" --sgn \"" + (map / "tool.sgn").string() + "\""), 0);
    EXPECT_EQ(SignaalRegels(test::Lees(map / "tool.sgn")), verwacht);
    {
        test::TBatchVenster b("zuz_intern");
        b.automaat.KiesMap(map / "xml");
        b.automaat.BtnVerwerkenClick();
        EXPECT_EQ(b.automaat.FnResultOk, 0);
        EXPECT_EQ(SignaalRegels(test::Lees(b.automaat.LblSgnFile)), verwacht);
    }
    {
        // The native file as the window would hold the farm: its input, the check's verdict not kept.
        TPlanLijst plannen;
        TRapportage r;
        TMeldingen m;
        xml::Document d;
        d.LaadBestand(doc);
        UitlezenXML(true, plannen, d, &test::BatchNormen(), &r, &m);
        ASSERT_EQ(plannen.size(), 1u);
        plannen[0]->Invoer.Bestand_Versie = 202605;
        fs::create_directories(map / "tvn");
        SchrijfInvoerBestand((map / "tvn/laag.tvn").string(), plannen);
        test::TBatchVenster b("zuz_intern");
        b.automaat.RdgBestanden = 1;
        b.automaat.RdgBestandenClick();
        b.automaat.KiesMap(map / "tvn");
        b.automaat.BtnVerwerkenClick();
        EXPECT_EQ(b.automaat.FnVerwerkt, 1);
        EXPECT_EQ(b.automaat.FnResultOk, 0);
        EXPECT_EQ(SignaalRegels(test::Lees(b.automaat.LblSgnFile)), verwacht);
    }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// A dump table's data rows (without CR), by table number, of the tables beside `basis`.
std::map<int, std::vector<std::string>> TabelRijenPerNummer(const fs::path& basis) {
    std::map<int, std::vector<std::string>> tabellen;
    for (int i = 1; i <= 6; ++i) {
        const fs::path tabel = fs::path(DumpTabelBestand(basis.string(), i));
        if (!fs::exists(tabel)) continue;
        const auto regels = test::Regels(test::Lees(tabel.string()));
        for (std::size_t r = 1; r < regels.size(); ++r) {
            std::string regel = regels[r];
            if (!regel.empty() && regel.back() == '\r') regel.pop_back();
            if (!regel.empty()) tabellen[i].push_back(regel);
        }
    }
    return tabellen;
}

std::size_t KeerGezegd(const std::string& tekst, const std::string& stuk) {
    std::size_t n = 0;
    for (auto p = tekst.find(stuk); p != std::string::npos; p = tekst.find(stuk, p + 1)) ++n;
    return n;
}

// Two farms of two farmers, both "Melkveebedrijf 2025", in one run of each dump door: every
// table's rows are each farm's own (its rows when run alone), the second farm's under its key
// with a counter, told once; the signal list heads each farm's block with a file that is there.
TEST(Deuren, TweeBedrijvenVanEenPlanNaamHoudenElkHunEigenRegels) {
    test::TTijdelijkeMap tijd;
    const fs::path map = tijd.Pad();
    const test::THistorieBedrijf f;
    using V = test::THistorieBedrijf;
    const std::string naam = "Melkveebedrijf 2025", sleutel = "MELKVEEBEDRIJF 2025";
    // Farm a on option 1 (no full cycle: table 1 only), another farmer, fewer calves and
    // heifers; farm b as the example, on option 2.
    std::string a = V::Vervang(f.Plan(2025, 0, naam), "<optienr>2</optienr>", "<optienr>1</optienr>");
    a = V::Vervang(a, "<veehouder>M.C. Verhoef</veehouder>", "<veehouder>J. de Boer</veehouder>");
    a = V::Vervang(a, "<kvk_nummer>29571046</kvk_nummer>", "<kvk_nummer>31887204</kvk_nummer>");
    a = V::Vervang(V::Vervang(a, "<aanwezig>138</aanwezig>", "<aanwezig>117</aanwezig>"), "<nkalf>138</nkalf>",
                   "<nkalf>117</nkalf>");
    const std::map<std::string, std::string> documenten{{"a", f.Document({a})}, {"b", f.Document({f.Plan(2025, 0, naam)})}};
    // The folder of one run over `wie`: its documents, and what the doors write.
    const auto maakMap = [&](const std::string& run, const std::vector<std::string>& wie) {
        const fs::path m = map / run;
        fs::create_directories(m / "uit");
        for (const std::string& w : wie) test::Schrijf((m / (w + ".xml")).string(), documenten.at(w));
        return m;
    };
    const auto opdracht = [](const std::string& programma, const std::string& args, const fs::path& log) {
        return std::system((std::string("\"") + programma + "\" " + args + " > \"" + log.string() + "\" 2>&1").c_str());
    };
    const std::string melding = "De sleutel \"" + sleutel + "\" is in deze run al gebruikt; dit bedrijf heet in de "
                                "dumptabellen \"" + sleutel + "_2\"";
    struct TDeur {
        const char* Naam;
        // Runs the door over the folder's documents; gives the dump base and what it said.
        std::function<std::pair<fs::path, std::string>(const fs::path&, const std::vector<std::string>&)> Voer;
    };
    const auto batch = [&](bool xml) {
        return [&, xml](const fs::path& m, const std::vector<std::string>&) {
            test::TBatchVenster b;
            b.automaat.KiesMap(m.string());
            b.automaat.ChkXml = xml;
            b.automaat.BtnVerwerkenClick();
            return std::pair{m / "Multi" / "bedrijven.dmp", test::Lees(b.automaat.LblLogFile)};
        };
    };
    const auto docs = [](const fs::path& m, const std::vector<std::string>& wie) {
        std::string s;
        for (const std::string& w : wie) s += " \"" + (m / (w + ".xml")).string() + "\"";
        return s;
    };
    const std::vector<TDeur> deuren{
        {"tolvane-reken",
         [&](const fs::path& m, const std::vector<std::string>& wie) {
             EXPECT_EQ(opdracht(TOLVANE_REKEN, "--uit \"" + (m / "uit").string() + "\" --dump bedrijven.dmp" + docs(m, wie),
                                m / "log.txt"),
                       0);
             return std::pair{m / "uit" / "bedrijven.dmp", test::Lees((m / "log.txt").string())};
         }},
        {"tolvane-tool dump",
         [&](const fs::path& m, const std::vector<std::string>& wie) {
             EXPECT_EQ(opdracht(TOLVANE_TOOL, "dump --map \"" + (m / "uit").string() + "\"" + docs(m, wie), m / "log.txt"), 0);
             return std::pair{m / "uit" / "Bedrijven.dmp", test::Lees((m / "log.txt").string())};
         }},
        {"batch", batch(false)},
        {"batch met XML", batch(true)},
    };
    for (std::size_t d = 0; d < deuren.size(); ++d) {
        const TDeur& deur = deuren[d];
        SCOPED_TRACE(deur.Naam);
        const std::string stam = "deur" + std::to_string(d);
        const auto alleenA = TabelRijenPerNummer(deur.Voer(maakMap(stam + "_a", {"a"}), {"a"}).first);
        const auto alleenB = TabelRijenPerNummer(deur.Voer(maakMap(stam + "_b", {"b"}), {"b"}).first);
        const auto [basis, log] = deur.Voer(maakMap(stam + "_ab", {"a", "b"}), {"a", "b"});
        // Farm a alone fills table 1 only, the full cycle's farm all six.
        ASSERT_EQ(alleenA.size(), 1u);
        ASSERT_EQ(alleenB.size(), 6u);
        std::map<int, std::vector<std::string>> verwacht = alleenA;
        for (const auto& [tabel, rijen] : alleenB)
            for (const std::string& rij : rijen) {
                ASSERT_TRUE(rij.starts_with(sleutel + "@")) << rij;
                verwacht[tabel].push_back(sleutel + "_2" + rij.substr(sleutel.size()));
            }
        auto samen = TabelRijenPerNummer(basis);
        for (auto* t : {&verwacht, &samen})
            for (auto& [tabel, rijen] : *t) std::sort(rijen.begin(), rijen.end());
        EXPECT_EQ(samen, verwacht);
        EXPECT_NE(alleenA.at(1), alleenB.at(1));
        EXPECT_EQ(KeerGezegd(log, melding), 1u) << log;
    }

    // The signal lists: each block headed by a file that is there, no two alike.
    const fs::path m = maakMap("signalen", {"a", "b"});
    ASSERT_EQ(opdracht(TOLVANE_REKEN, "--uit \"" + (m / "uit").string() + "\"" + docs(m, {"a", "b"}), m / "log.txt"), 0);
    ASSERT_EQ(opdracht(TOLVANE_TOOL, "signalen --sgn \"" + (m / "tool.sgn").string() + "\"" + docs(m, {"a", "b"}),
                       m / "log2.txt"),
              0);
    test::TBatchVenster b;
    b.automaat.KiesMap(m.string());
    b.automaat.BtnVerwerkenClick();
    for (const fs::path& sgn : {m / "uit" / "Bedrijven.sgn", m / "tool.sgn", m / "Multi" / "Bedrijven.sgn"}) {
        SCOPED_TRACE(sgn.string());
        const auto regels = test::Regels(test::Lees(sgn.string()));
        std::vector<std::string> koppen;
        bool kop = true;
        for (std::string r : regels) {
            if (!r.empty() && r.back() == '\r') r.pop_back();
            if (kop && !r.empty()) koppen.push_back(r);
            kop = r.empty();
        }
        ASSERT_EQ(koppen.size(), 2u);
        EXPECT_NE(koppen[0], koppen[1]);
        for (const std::string& k : koppen) EXPECT_TRUE(fs::exists(k)) << k;
    }
}

}  // namespace
}  // namespace tolvane
