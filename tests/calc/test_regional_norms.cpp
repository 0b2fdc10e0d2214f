// Plans of one document with different postcodes, calculated as the tools calculate them: every
// plan read first into one norm store, then each converted and calculated on one driver. Each
// plan, and a history year taken from the document, must come out field for field as when it
// stands alone in a document of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/post_read.h"
#include "model/calc_output_fields.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "shipped_norms.h"
#include "xml/import.h"

using namespace tolvane;
using namespace std::chrono;

namespace {

struct VasteRegioKlok {
    VasteRegioKlok() { ZetKlok([] { return local_days{year{2026} / March / 7} + hours{9} + minutes{5}; }); }
    ~VasteRegioKlok() { ZetKlok({}); }
};

std::string Voorbeeld(const std::string& naam) {
    std::ifstream in(std::filesystem::path(TOLVANE_EXAMPLES) / naam, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

const std::string kZand = "zandhoeve_melkvee_zand_beweiden.xml";      // 5491AA
const std::string kKlei = "kleihoeve_melkvee_klei_zonder_beweiden.xml";  // 8801AA
const std::string kVeen = "veenhoeve_jongvee_veen_schapen.xml";          // 2811AB

// The PLAN element of an example, as text; `historieNr` makes it a history year.
std::string Plan(const std::string& naam, int historieNr = 0) {
    const std::string tekst = Voorbeeld(naam);
    const auto begin = tekst.find("  <PLAN>");
    const auto eind = tekst.find("</PLAN>");
    std::string plan = tekst.substr(begin, eind + 8 - begin);
    if (historieNr) {
        const std::string nul = "<historie_nr>0</historie_nr>";
        plan.replace(plan.find(nul), nul.size(), "<historie_nr>" + std::to_string(historieNr) + "</historie_nr>");
    }
    return plan;
}

// A document of these plans under the header of the sand example.
std::string Document(const std::vector<std::string>& plannen) {
    const std::string kop = Voorbeeld(kZand);
    std::string doc = kop.substr(0, kop.find("  <PLAN>"));
    for (const std::string& p : plannen) doc += p;
    return doc + "</ZR013_Input>\n";
}

TPlanLijst Lees(const std::string& document, TNormen& normen) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBytes(document);
    UitlezenXML(true, plannen, doc, &normen, &rapportage, &meldingen);
    for (const std::string& m : meldingen) ADD_FAILURE() << m;
    return plannen;
}

// One current year converted, checked and calculated as the tools do; the whole output.
TVeldLijst Reken(const TSchermInvoer& scherm, TReken& reken, TNormen& normen) {
    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    VulRekenObject(scherm, *in, normen);
    EXPECT_EQ(BevindingenInvoer(scherm, *in, normen), "") << scherm.Postcode;
    reken.BerekenUitvoer(*in, *uit, normen);
    EXPECT_TRUE(uit->UitvoerCompleet) << scherm.Postcode;
    return VeldenVan(*uit);
}

// A plan alone: its own document, store and driver.
TVeldLijst Alleen(const std::string& plan) {
    auto normen = test::NieuweGeleverdeNormen();
    const TPlanLijst plannen = Lees(Document({plan}), *normen);
    TReken reken;
    return Reken(plannen.at(0)->Invoer, reken, *normen);
}

// The fields that differ, "name: value (alone: value)", at most ten of them, with their count.
std::string Verschillen(const TVeldLijst& velden, const TVeldLijst& alleen) {
    if (velden.size() != alleen.size()) return "aantal velden " + std::to_string(velden.size());
    std::string tekst;
    int n = 0;
    for (std::size_t i = 0; i < velden.size(); ++i)
        if (!(velden[i].Naam == alleen[i].Naam && velden[i].Waarde == alleen[i].Waarde) && ++n <= 10)
            tekst += velden[i].Naam + ": " + velden[i].Waarde + " (alleen: " + alleen[i].Waarde + ")\n";
    return n == 0 ? "" : std::to_string(n) + " velden anders\n" + tekst;
}

TEST(RegionaleNormen, ElkPlanVanEenDocumentRekentAlsOfHetAlleenStond) {
    VasteRegioKlok klok;
    for (const auto& volgorde : {std::vector{kZand, kKlei, kVeen}, std::vector{kVeen, kKlei, kZand}}) {
        std::vector<std::string> plannen;
        for (const std::string& naam : volgorde) plannen.push_back(Plan(naam));
        auto normen = test::NieuweGeleverdeNormen();
        const TPlanLijst gelezen = Lees(Document(plannen), *normen);
        ASSERT_EQ(gelezen.size(), 3u);
        TReken reken;
        for (std::size_t i = 0; i < gelezen.size(); ++i) {
            SCOPED_TRACE(volgorde[i] + " als plan " + std::to_string(i + 1));
            EXPECT_EQ(Verschillen(Reken(gelezen[i]->Invoer, reken, *normen), Alleen(plannen[i])), "");
        }
    }
}

// The main job takes a history year from the document and calculates it after the current year,
// with the store as reading and the current year left it.
TEST(RegionaleNormen, HistoriejaarUitHetDocumentRekentMetZijnEigenRegio) {
    VasteRegioKlok klok;
    const std::string historie = Plan(kKlei, 1), actueel = Plan(kZand);
    auto normen = test::NieuweGeleverdeNormen();
    const TPlanLijst gelezen = Lees(Document({historie, actueel}), *normen);
    ASSERT_EQ(gelezen.size(), 2u);
    TReken reken;
    EXPECT_EQ(Verschillen(Reken(gelezen[1]->Invoer, reken, *normen), Alleen(actueel)), "");
    THistorie h;
    ASSERT_TRUE(h.BerekenHistorie(1, gelezen[0]->Invoer, reken, *normen));

    auto eigen = test::NieuweGeleverdeNormen();
    const TPlanLijst alleen = Lees(Document({historie}), *eigen);
    TReken eigenReken;
    THistorie eigenH;
    ASSERT_TRUE(eigenH.BerekenHistorie(1, alleen.at(0)->Invoer, eigenReken, *eigen));
    EXPECT_EQ(Verschillen(VeldenVan(*h.FRekenUitvoer1), VeldenVan(*eigenH.FRekenUitvoer1)), "");
}

// A caller that loads another farm's regional records between the conversion and the run gets
// a failed run, not that farm's deposition and weather.
TEST(RegionaleNormen, EenRunOpDeRegioVanEenAnderBedrijfFaalt) {
    auto normen = test::NieuweGeleverdeNormen();
    const TPlanLijst gelezen = Lees(Document({Plan(kZand), Plan(kKlei)}), *normen);
    ASSERT_EQ(gelezen.size(), 2u);
    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    VulRekenObject(gelezen[0]->Invoer, *in, *normen);
    VulRegioNormen(gelezen[1]->Invoer, *normen);
    TReken reken;
    try {
        reken.BerekenUitvoer(*in, *uit, *normen);
        ADD_FAILURE() << "de run liep";
    } catch (const EFout& e) {
        EXPECT_STREQ(e.what(), "Reken: de regionale normen zijn geladen voor een ander bedrijf, niet voor postcode 5491AA");
    }
    EXPECT_FALSE(uit->UitvoerCompleet);
    // Its own records back: the run goes.
    VulRegioNormen(gelezen[0]->Invoer, *normen);
    reken.BerekenUitvoer(*in, *uit, *normen);
    EXPECT_TRUE(uit->UitvoerCompleet);
}

}  // namespace
