// History years through the main job: one farm with two history years gives the same history
// years however they reach it, and a history file that is not the year asked for is refused by
// name and fails the run.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "history_farm.h"
#include "tools_support.h"

using namespace tolvane::test;
namespace fs = std::filesystem;

namespace {

const std::string kVoorbeelden = TOLVANE_EXAMPLES;

std::string LeesVoorbeeld(const std::string& naam) { return Lees(fs::path(kVoorbeelden) / naam); }

void Schrijf(const fs::path& pad, const std::string& tekst) { std::ofstream(pad, std::ios::binary) << tekst; }

std::string Vervang(std::string tekst, const std::string& oud, const std::string& nieuw) {
    const auto p = tekst.find(oud);
    if (p != std::string::npos) tekst.replace(p, oud.size(), nieuw);
    return tekst;
}

// The farm of the sand example, and its year `jaar` with a distinct milk delivery and plan
// name, as a document of its own (history number 0) or as a history plan (1 or 2).
struct TBedrijf {
    std::string Doc = LeesVoorbeeld("zandhoeve_melkvee_zand_beweiden.xml");
    std::size_t Begin = Doc.find("  <PLAN>"), Eind = Doc.find("</PLAN>") + std::string("</PLAN>\n").size();

    std::string Plan(int jaar, int nr) const {
        std::string plan = Doc.substr(Begin, Eind - Begin);
        if (jaar == 2025) return plan;
        const std::string j = std::to_string(jaar);
        plan = Vervang(plan, "<jaartal>2025</jaartal>", "<jaartal>" + j + "</jaartal>");
        plan = Vervang(plan, "<plannaam>Zandhoeve 2025</plannaam>", "<plannaam>Zandhoeve " + j + "</plannaam>");
        plan = Vervang(plan, "<historie_nr>0</historie_nr>", "<historie_nr>" + std::to_string(nr) + "</historie_nr>");
        // Less milk each year back, so that no year's figures are another's.
        const std::regex melk("<kgmelk>(\\d+)</kgmelk>");
        std::string uit;
        auto it = std::sregex_iterator(plan.begin(), plan.end(), melk);
        std::size_t vanaf = 0;
        for (; it != std::sregex_iterator(); ++it) {
            const long kg = std::stol((*it)[1]) * (10 - (2025 - jaar)) / 10;
            uit += plan.substr(vanaf, static_cast<std::size_t>(it->position()) - vanaf) + "<kgmelk>" + std::to_string(kg) + "</kgmelk>";
            vanaf = static_cast<std::size_t>(it->position() + it->length());
        }
        return uit + plan.substr(vanaf);
    }
    // A document of these plans, the first naming `hist1` and `hist2` as its history files.
    std::string Document(const std::vector<std::string>& plannen, const std::string& hist1 = "",
                         const std::string& hist2 = "") const {
        std::string alle;
        for (const std::string& p : plannen) alle += p;
        if (!hist1.empty()) alle = Vervang(alle, "<historie1/>", "<historie1>" + hist1 + "</historie1>");
        if (!hist2.empty()) alle = Vervang(alle, "<historie2/>", "<historie2>" + hist2 + "</historie2>");
        return Doc.substr(0, Begin) + alle + Doc.substr(Eind);
    }
};

// What a run shows of its history years: each year's verdict and headline figures, its two
// history blocks of the output document, its begin-stock checks and the dump rows' keys.
struct THistorieBeeld {
    int Code = -1;
    std::string Jaren, Blokken, Sleutels;
    std::size_t BeginVoorraad = 0;
};

// The lines of a check's report that tell what it saved, in order.
std::string Bewaard(const std::string& rapport) {
    std::string uit;
    std::istringstream in(rapport);
    for (std::string r; std::getline(in, r);)
        if (r.rfind("bewaard", 0) == 0) uit += r + "\n";
    return uit;
}

THistorieBeeld Reken(const fs::path& map, const std::string& invoer) {
    const Uitvoer u = Voer("cd '" + map.string() + "' && '" + kReken + "' --uit uit --dump bedrijf '" + invoer + "'");
    THistorieBeeld b;
    b.Code = u.Code;
    const auto p = u.Tekst.find("  historie 1 (");
    b.Jaren = p == std::string::npos ? u.Tekst : u.Tekst.substr(p, u.Tekst.find("XML-bestand") - p);
    const std::string stam = fs::path(invoer).stem().string();
    const std::string doc = Lees(map / "uit" / (stam + "_out.xml"));
    for (const char* blok : {"DUMPFILES_JAAR1", "DUMPFILES_JAAR2"}) {
        const auto a = doc.find(std::string("<") + blok + ">"), e = doc.find(std::string("</") + blok + ">");
        b.Blokken += a == std::string::npos || e == std::string::npos ? std::string("geen ") + blok : doc.substr(a, e - a);
    }
    b.BeginVoorraad = Tel(Lees(map / "uit" / "Bedrijven.sgn"), "Verschil met eindvoorraad vorig jaar");
    std::ifstream dump(map / "uit" / "bedrijf.dmp1");
    for (std::string regel; std::getline(dump, regel);) b.Sleutels += regel.substr(0, regel.find('@')) + ";";
    return b;
}

}  // namespace

// Held in the document, named as files beside it, named with the folder of another machine, and
// named as the document itself (as a plan saved from that document names it, in an input
// document and in a native file): the same two years, checks and keys every time.
TEST(TolvaneRekenHistorie, TweeHistoriejarenOpElkeManierHetzelfde) {
    const TijdelijkeMap map;
    const TBedrijf z;
    const std::string h1 = z.Plan(2024, 1), h2 = z.Plan(2023, 2);
    Schrijf(map / "eigen.xml", z.Document({z.Plan(2025, 0), h1, h2}));
    Schrijf(map / "vorig.xml", z.Document({Vervang(h1, "<historie_nr>1</historie_nr>", "<historie_nr>0</historie_nr>")}));
    Schrijf(map / "eerder.xml", z.Document({Vervang(h2, "<historie_nr>2</historie_nr>", "<historie_nr>0</historie_nr>")}));
    Schrijf(map / "naast.xml", z.Document({z.Plan(2025, 0)}, "vorig.xml", "eerder.xml"));
    Schrijf(map / "elders.xml", z.Document({z.Plan(2025, 0)}, "C:\\oud\\vorig.xml", "/bedrijven/2023/eerder.xml"));
    Schrijf(map / "zelf.xml", z.Document({z.Plan(2025, 0)}, "eigen.xml", "C:\\oud\\eigen.xml"));
    ASSERT_EQ(Voer("cd '" + map.Pad().string() + "' && '" + kCheck + "' --tvn . zelf.xml").Code, 0);
    fs::rename(map / "Zandhoeve 2025.tvn", map / "zelf.tvn");
    // Saved into another folder, a plan that names its years by file takes them along.
    // Its report tells the farm's file from its years': a script (and the batch it feeds) takes
    // the current year's, which is saved after the years it names.
    const Uitvoer genoemd = Voer("cd '" + map.Pad().string() + "' && '" + kCheck + "' --tvn genoemd naast.xml");
    ASSERT_EQ(genoemd.Code, 0) << genoemd.Tekst;
    EXPECT_EQ(Bewaard(genoemd.Tekst), "bewaard historiejaar 2024: genoemd/Zandhoeve 2024.tvn\n"
                                      "bewaard historiejaar 2023: genoemd/Zandhoeve 2023.tvn\n"
                                      "bewaard: genoemd/Zandhoeve 2025.tvn\n");
    // The checker saves the document that holds its years: the current year names the native
    // files its history years went into.
    ASSERT_EQ(Voer("cd '" + map.Pad().string() + "' && '" + kCheck + "' --tvn bewaard eigen.xml").Code, 0);

    const THistorieBeeld eigen = Reken(map.Pad(), "eigen.xml");
    ASSERT_EQ(eigen.Code, 0) << eigen.Jaren;
    EXPECT_NE(eigen.Jaren.find("historie 1 (2024): compleet"), std::string::npos) << eigen.Jaren;
    EXPECT_NE(eigen.Jaren.find("historie 2 (2023): compleet"), std::string::npos) << eigen.Jaren;
    EXPECT_EQ(eigen.BeginVoorraad, 11U);
    EXPECT_EQ(eigen.Sleutels, "naaminv;ZANDHOEVE 2025;ZANDHOEVE 2024;ZANDHOEVE 2023;");
    for (const std::string invoer : {"naast.xml", "elders.xml", "zelf.xml", "zelf.tvn", "bewaard/Zandhoeve 2025.tvn",
                                    "genoemd/Zandhoeve 2025.tvn"}) {
        SCOPED_TRACE(invoer);
        fs::remove_all(map / "uit");
        const THistorieBeeld b = Reken(map.Pad(), invoer);
        EXPECT_EQ(b.Code, 0);
        EXPECT_EQ(b.Jaren, eigen.Jaren);
        EXPECT_TRUE(b.Blokken == eigen.Blokken) << b.Blokken.substr(0, 300);
        // A native file keeps no current plan's name (its key is the file's); its edition flags
        // come from the plan's module choice, so the begin-stock checks are there too.
        EXPECT_EQ(b.BeginVoorraad, eigen.BeginVoorraad);
        EXPECT_EQ(invoer == "zelf.tvn" ? "naaminv;ZELF;ZANDHOEVE 2024;ZANDHOEVE 2023;" : eigen.Sleutels, b.Sleutels);
    }
}

// One farm's three years under names that meet or that no file name or code page holds as they
// stand, saved by tolvane-check into another folder and by invoerxml: every year its own file,
// and the saved current year, recalculated, finds its own history years.
TEST(TolvaneRekenHistorie, NaamGevallenKrijgenElkJaarEenEigenBestand) {
    const std::string lang = "Melkveebedrijf en zorgboerderij De Grote Weide aan de Dijk";  // over 50 characters
    const std::string verre = "Opfok 't Hooge L\xC3\xA2nd \xE2\x80\x93 \xC5\x8A\xC3\xB8r\xC3\xB0w\xC3\xADjk "
                              "\xE7\x89\xA7\xE5\xA0\xB4 \xF0\x9F\x90\x84 ";
    const std::string verreStam = "Opfok 't Hooge L\xC3\xA2nd \xE2\x80\x93 %C5%8A\xC3\xB8r\xC3\xB0w\xC3\xADjk "
                                  "%E7%89%A7%E5%A0%B4 %F0%9F%90%84 ";
    const struct {
        const char* wat;
        std::string namen[3];  // the plan names of 2025, 2024 and 2023
        std::vector<std::string> tvn;  // the files of 2025, 2024 and 2023
    } gevallen[] = {
        {"een naam voor elk jaar", {"Biohoeve De Eik", "Biohoeve De Eik", "Biohoeve De Eik"},
         {"Biohoeve De Eik.tvn", "Biohoeve De Eik 2024.tvn", "Biohoeve De Eik 2023.tvn"}},
        {"langer dan 50 tekens", {lang + " 2025", lang + " 2024", lang + " 2023"},
         {lang.substr(0, 50) + ".tvn", lang.substr(0, 50) + " 2024.tvn", lang.substr(0, 50) + " 2023.tvn"}},
        {"verschil voor de slash", {"Mts. Jansen/de Vries 2025", "Fam. Bakker/de Vries 2024", "Mts. Jansen/de Vries 2023"},
         {"Mts. Jansen%2Fde Vries 2025.tvn", "Fam. Bakker%2Fde Vries 2024.tvn", "Mts. Jansen%2Fde Vries 2023.tvn"}},
        {"buiten de codetabel", {verre + "2025", verre + "2024", verre + "2023"},
         {verreStam + "2025.tvn", verreStam + "2024.tvn", verreStam + "2023.tvn"}},
    };
    const TBedrijf z;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const TijdelijkeMap map;
        std::string plannen[3] = {z.Plan(2025, 0), z.Plan(2024, 1), z.Plan(2023, 2)};
        for (int i = 0; i < 3; ++i) {
            const auto a = plannen[i].find("<plannaam>") + 10, e = plannen[i].find("</plannaam>");
            plannen[i].replace(a, e - a, g.namen[i]);
        }
        Schrijf(map / "doc.xml", z.Document({plannen[0], plannen[1], plannen[2]}));
        const THistorieBeeld doc = Reken(map.Pad(), "doc.xml");
        ASSERT_EQ(doc.Code, 0) << doc.Jaren;
        ASSERT_NE(doc.Jaren.find("historie 2 (2023): compleet"), std::string::npos) << doc.Jaren;

        const Uitvoer check = Voer("cd '" + map.Pad().string() + "' && '" + kCheck + "' --kort --tvn tvn doc.xml");
        ASSERT_EQ(check.Code, 0) << check.Tekst;
        std::set<std::string> tvn;
        for (const auto& f : fs::directory_iterator(map / "tvn")) tvn.insert(f.path().filename().string());
        EXPECT_EQ(tvn, std::set<std::string>(g.tvn.begin(), g.tvn.end())) << check.Tekst;
        // Under a name every year shares too, "bewaard: " names the current year's file alone.
        EXPECT_EQ(Bewaard(check.Tekst), "bewaard: tvn/" + g.tvn[0] + "\nbewaard historiejaar 2024: tvn/" + g.tvn[1] +
                                            "\nbewaard historiejaar 2023: tvn/" + g.tvn[2] + "\n");
        const Uitvoer invoer =
            Voer("cd '" + map.Pad().string() + "' && '" + kTool + "' invoerxml doc.xml --uit inp");
        ASSERT_EQ(invoer.Code, 0) << invoer.Tekst;
        // Recalculated under a name the shell takes as it stands; its years are found by theirs.
        fs::copy_file(map / "tvn" / g.tvn[0], map / "tvn" / "huidig.tvn");
        const std::string huidig = "tvn/huidig.tvn";
        for (const std::string& opnieuw : {huidig, std::string("inp/doc_inp.xml")}) {
            SCOPED_TRACE(opnieuw);
            fs::remove_all(map / "uit");
            const THistorieBeeld b = Reken(map.Pad(), opnieuw);
            EXPECT_EQ(b.Code, 0);
            EXPECT_EQ(b.Jaren, doc.Jaren);
            EXPECT_EQ(b.BeginVoorraad, doc.BeginVoorraad);
            // The history years' dump rows keyed as the document's (the current year's is the file's).
            EXPECT_EQ(b.Sleutels.substr(b.Sleutels.find(';', 8)), doc.Sleutels.substr(doc.Sleutels.find(';', 8)));
        }
    }
}

// A history file that is not last year's Ombrisk plan of this farm is refused with a message
// naming it and what is wrong, is never calculated as last year, and fails the run.
TEST(TolvaneRekenHistorie, VerkeerdHistoriebestandGeweigerd) {
    const TijdelijkeMap map;
    const TBedrijf z;
    Schrijf(map / "dit_jaar.xml", z.Doc);
    Schrijf(map / "veen.xml", LeesVoorbeeld("veenhoeve_jongvee_veen_schapen.xml"));
    Schrijf(map / "zuz.xml", LeesVoorbeeld("zuz/zandhoeve_melkvee_zuz013.xml"));
    Schrijf(map / "oud.xml", z.Document({z.Plan(2021, 0)}));
    Schrijf(map / "kapot.xml", z.Doc.substr(0, z.Doc.size() / 2));
    const struct {
        const char* bestand;
        const char* melding;
    } gevallen[] = {
        {"dit_jaar.xml", "rekenjaar 2024 (het is over 2025)"},
        {"veen.xml", "rekenjaar 2024 (het is over 2025)"},
        {"zuz.xml", "rekenjaar 2024 (het is geen Ombrisk-document)"},
        {"oud.xml", "rekenjaar 2024 (het is over 2021)"},
        {"kapot.xml", "kapot.xml"},
        {"weg.xml", "Dit historie-bestand staat niet naast"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        Schrijf(map / "plan.xml", z.Document({z.Plan(2025, 0)}, g.bestand));
        fs::remove_all(map / "uit");
        const Uitvoer u = Voer("cd '" + map.Pad().string() + "' && '" + kReken + "' --uit uit plan.xml");
        EXPECT_EQ(u.Code, 1) << u.Tekst;
        EXPECT_NE(u.Tekst.find(std::string("Historie1 - ")), std::string::npos) << u.Tekst;
        EXPECT_NE(u.Tekst.find(g.bestand), std::string::npos);
        EXPECT_NE(u.Tekst.find(g.melding), std::string::npos) << u.Tekst;
        EXPECT_EQ(u.Tekst.find("historie 1 ("), std::string::npos) << u.Tekst;
        EXPECT_EQ(Tel(Lees(map / "uit" / "plan_out.xml"), "<DUMPFILES_JAAR1>"), 0U);
    }

    // Held in the document: a plan numbered last year but of another year is refused, and so is
    // a year the checks refuse; both fail the run and name the document, not a file the plan's
    // name makes up.
    std::string faalt = z.Plan(2024, 1);
    const auto eind = faalt.find("<VRDEIND>");
    faalt = faalt.substr(0, eind) + Vervang(faalt.substr(eind), "<hoev>112000</hoev>", "<hoev>20000000</hoev>");
    const struct {
        const char* wat;
        std::string plan, melding;
    } inDocument[] = {
        {"another year", z.Plan(2022, 1), "rekenjaar 2024 (het is over 2022)"},
        {"refused by the checks", faalt,
         "Zandhoeve 2025: HISTORIE 2024 - eigen.xml, plan Zandhoeve 2024\n\nVerbruik graskuil (voorraad begin + aanleg - "
         "verkoop - voorraad eind) is negatief"},
    };
    for (const auto& g : inDocument) {
        SCOPED_TRACE(g.wat);
        Schrijf(map / "eigen.xml", z.Document({z.Plan(2025, 0), g.plan}));
        fs::remove_all(map / "uit");
        const Uitvoer u = Voer("cd '" + map.Pad().string() + "' && '" + kReken + "' --uit uit eigen.xml");
        EXPECT_EQ(u.Code, 1) << u.Tekst;
        EXPECT_NE(u.Tekst.find(g.melding), std::string::npos) << u.Tekst;
        EXPECT_EQ(u.Tekst.find("Zandhoeve 2024.tvn"), std::string::npos) << u.Tekst;
    }
}

// A history year that looks right but that the input checks refuse (heifers in the herd unequal
// to those over the stalls; a negative grass-silage end stock) is checked as the current year is
// before it counts: dropped with the checks' findings and the refusal, no history block, no
// dump row, no begin stock compared against it; the main job and the tool's dump fail, and the
// checker saves no native file of it. The year before a refused one still counts.
TEST(TolvaneRekenHistorie, JaarDatDeControleWeigertTeltNiet) {
    const TijdelijkeMap map;
    const THistorieBedrijf f;
    const struct {
        const char* document;
        std::string tekst;
        const char* weigering;  // the finding, as the checks word it
        const char* jaren;      // the history years' verdicts
        const char* sleutels;   // the rows of the dump
    } gevallen[] = {
        {"pinken.xml", f.Geweigerd(), "Aantal toegedeelde pinken over stallen is ongelijk aan aantal pinken totaal.",
         "historie 1 (2024): niet compleet|historie 2 (2023): niet compleet",
         "naaminv;OPFOKBEDRIJF DE VEENHOEVE 2025;"},
        {"kuil.xml", f.KuilNegatief(), "Voorraad mag niet negatief zijn: Kuil 2025 1e snede",
         "historie 1 (2024): niet compleet|historie 2 (2023): compleet",
         "naaminv;OPFOKBEDRIJF DE VEENHOEVE 2025;OPFOKBEDRIJF DE VEENHOEVE 2023;"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.document);
        Schrijf(map / g.document, g.tekst);
        fs::remove_all(map / "uit");
        const Uitvoer u = Voer("cd '" + map.Pad().string() + "' && '" + kReken + "' --uit uit --dump bedrijf " + g.document);
        EXPECT_EQ(u.Code, 1) << u.Tekst;
        EXPECT_NE(u.Tekst.find("Opfokbedrijf De Veenhoeve 2025: HISTORIE 2024 - " + std::string(g.document) +
                               ", plan Opfokbedrijf De Veenhoeve 2024\n\n" + g.weigering +
                               "\nMet deze invoer kan niet (meer) gerekend worden"),
                  std::string::npos)
            << u.Tekst;
        const std::string jaren = g.jaren;
        EXPECT_NE(u.Tekst.find(jaren.substr(0, jaren.find('|'))), std::string::npos) << u.Tekst;
        EXPECT_NE(u.Tekst.find(jaren.substr(jaren.find('|') + 1)), std::string::npos) << u.Tekst;
        fs::remove_all(map / "uit");
        const THistorieBeeld b = Reken(map.Pad(), g.document);
        EXPECT_NE(b.Blokken.find("geen DUMPFILES_JAAR1"), std::string::npos);
        EXPECT_EQ(b.BeginVoorraad, 0U);
        EXPECT_EQ(b.Sleutels, g.sleutels);

        // The tool's dump writes the rows of the years calculated, and fails for the one refused.
        fs::remove_all(map / "d");
        const Uitvoer dump = Voer("cd '" + map.Pad().string() + "' && '" + kTool + "' dump --map d " + g.document);
        EXPECT_EQ(dump.Code, 1) << dump.Tekst;
        std::string sleutels;
        std::ifstream tabel(map / "d" / "Bedrijven.dmp1");
        for (std::string regel; std::getline(tabel, regel);) sleutels += regel.substr(0, regel.find('@')) + ";";
        EXPECT_EQ(sleutels, g.sleutels);

        // The checker refuses the year and saves no native file of it.
        fs::remove_all(map / "t");
        const Uitvoer check = Voer("cd '" + map.Pad().string() + "' && '" + kCheck + "' --kort --tvn t " + g.document);
        EXPECT_NE(check.Tekst.find("# Opfokbedrijf De Veenhoeve 2024 (2024)\nONGELDIG"), std::string::npos) << check.Tekst;
        EXPECT_FALSE(fs::exists(map / "t" / "Opfokbedrijf De Veenhoeve 2024.tvn"));
    }
}

// Every year of a farm calculated with its history years is a row of its own at the tool's dump
// as at the main job; years that share their plan's name keep the farm's key with their own
// year, so no row is another's.
TEST(TolvaneRekenHistorie, ElkJaarEenEigenDumpRij) {
    const TijdelijkeMap map;
    const THistorieBedrijf f;
    Schrijf(map / "gezond.xml", f.Gezond());
    const std::string eik = "BIOHOEVE DE EIK";
    Schrijf(map / "eik.xml", f.Document({f.Plan(2025, 0, eik), f.Plan(2024, 1, eik), f.Plan(2023, 2, eik)}));
    const std::string verwacht =
        "naaminv;OPFOKBEDRIJF DE VEENHOEVE 2025;OPFOKBEDRIJF DE VEENHOEVE 2024;OPFOKBEDRIJF DE VEENHOEVE 2023;"
        "BIOHOEVE DE EIK;BIOHOEVE DE EIK 2024;BIOHOEVE DE EIK 2023;";
    const Uitvoer dump = Voer("cd '" + map.Pad().string() + "' && '" + kTool + "' dump --map d gezond.xml eik.xml");
    ASSERT_EQ(dump.Code, 0) << dump.Tekst;
    std::string sleutels;
    std::ifstream tabel(map / "d" / "Bedrijven.dmp1");
    for (std::string regel; std::getline(tabel, regel);) sleutels += regel.substr(0, regel.find('@')) + ";";
    EXPECT_EQ(sleutels, verwacht);
    const Uitvoer reken =
        Voer("cd '" + map.Pad().string() + "' && '" + kReken + "' --uit uit --dump bedrijf gezond.xml eik.xml");
    ASSERT_EQ(reken.Code, 0) << reken.Tekst;
    sleutels.clear();
    std::ifstream rijen(map / "uit" / "bedrijf.dmp1");
    for (std::string regel; std::getline(rijen, regel);) sleutels += regel.substr(0, regel.find('@')) + ";";
    EXPECT_EQ(sleutels, verwacht);
}

// A history file of another farm (another KvK number) is refused by name, even of the year
// asked: its figures would make the three-year means two farms'.
TEST(TolvaneRekenHistorie, HistoriebestandVanEenAnderBedrijfGeweigerd) {
    const TijdelijkeMap map;
    const TBedrijf z;
    const THistorieBedrijf veen;
    std::string ander = veen.Document({veen.Plan(2024, 0)});
    Schrijf(map / "buren.xml", ander);
    Schrijf(map / "plan.xml", z.Document({z.Plan(2025, 0)}, "buren.xml"));
    const Uitvoer u = Voer("cd '" + map.Pad().string() + "' && '" + kReken + "' --uit uit plan.xml");
    EXPECT_EQ(u.Code, 1) << u.Tekst;
    EXPECT_NE(u.Tekst.find("Zandhoeve 2025: Historie1 - Bestand buren.xml"
                           "\nDit historie-bestand is van een ander bedrijf (KvK-nummer 29571046, dit bedrijf heeft "
                           "17283945)"),
              std::string::npos)
        << u.Tekst;
    EXPECT_EQ(u.Tekst.find("historie 1 ("), std::string::npos) << u.Tekst;
}

// The ZUZ editions calculate no history years: the main job says so once for the plan, and the
// year's figures come without them.
TEST(TolvaneRekenHistorie, ZuzEditieZegtEenmaalDatDeHistoriejarenNietMeetellen) {
    const TijdelijkeMap map;
    const THistorieBedrijf f;
    Schrijf(map / "gezond.xml", f.Gezond());
    const Uitvoer u = Voer("cd '" + map.Pad().string() + "' && '" + kReken + "' --editie zuz_intern --uit uit gezond.xml");
    EXPECT_EQ(Tel(u.Tekst, "Opfokbedrijf De Veenhoeve 2025: de historiejaren worden in de editie zuz_intern niet "
                           "doorgerekend\n"),
              1U)
        << u.Tekst;
    EXPECT_EQ(u.Tekst.find("historie 1 ("), std::string::npos) << u.Tekst;
}

// A document whose only plan is a history year holds nothing the run calculates: the check
// refuses it in the run's words, and the run says the same.
TEST(TolvaneRekenHistorie, AlleenEenHistoriejaarGeweigerd) {
    const TijdelijkeMap map;
    const TBedrijf z;
    const std::string melding = "alleen.xml: geen plan van het actuele jaar";
    for (int nr : {1, 2}) {
        SCOPED_TRACE(nr);
        Schrijf(map / "alleen.xml", z.Document({z.Plan(2025 - nr, nr)}));
        const Uitvoer check = Voer("cd '" + map.Pad().string() + "' && '" + kCheck + "' alleen.xml");
        EXPECT_EQ(check.Code, 1) << check.Tekst;
        EXPECT_NE(check.Tekst.find("ONGELDIG"), std::string::npos) << check.Tekst;
        EXPECT_EQ(check.Tekst.find("GOED"), std::string::npos) << check.Tekst;
        EXPECT_NE(check.Tekst.find(melding), std::string::npos) << check.Tekst;
    }
    const Uitvoer reken = Voer("cd '" + map.Pad().string() + "' && '" + kReken + "' --uit uit alleen.xml");
    EXPECT_NE(reken.Code, 0) << reken.Tekst;
    EXPECT_NE(reken.Tekst.find(melding), std::string::npos) << reken.Tekst;
}
