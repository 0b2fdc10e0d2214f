// The one farm-year run as every door calls it: the edition's flags on the plan (which the
// calculation, checks, signals, dump and report read), the control and internal editions' own
// signals and dump columns, and the key of a plan's dump rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/driver/driver.h"
#include "farm_generator.h"
#include "history_farm.h"
#include "input/edition_scope.h"
#include "report/recording_canvas.h"
#include "report/report.h"
#include "run/farm_year_run.h"
#include "shipped_norms.h"
#include "test_support.h"

namespace tolvane {
namespace {

TNormen& Normen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

// The current-year plan of an example document, read as the main job reads it.
std::unique_ptr<TSchermInvoer> Plan(const std::string& document, TProgramma programma) {
    TPlanLijst plannen = LeesPlannen(std::string(TOLVANE_EXAMPLES) + "/" + document, Normen(), programma, nullptr);
    for (const auto& p : plannen)
        if (p->Invoer.HistorieNr == 0) {
            auto scherm = std::make_unique<TSchermInvoer>(p->Invoer);
            scherm->Programma = programma;
            return scherm;
        }
    ADD_FAILURE() << document << ": geen plan van het actuele jaar";
    return std::make_unique<TSchermInvoer>();
}

// Every flag planted the other way, so a flag the run leaves as it found it fails.
void ZetVlaggenOmgekeerd(TSchermInvoer& s, bool aan) {
    s.IsVersieKring = s.IsVersieIntern = s.IsVersieControle = s.IsVersiePlus = s.IsVersiePilot = s.IsVersieZuzJv = aan;
}

struct TVlaggen {
    const char* editie;
    bool kring, intern, controle, plus, pilot, zuzJv;
};

// Each edition's flags as its window sets them, whichever flags the plan brought: a run only
// converting the plan (the window between its sheets) sets them as a calculating one does, and
// the internal edition's cycle runs as the internal calculation.
TEST(EenRunEditie, ElkeEditieZetDeVlaggenVanHaarVenster) {
    const TVlaggen gevallen[] = {
        {"vum_intern", true, true, false, false, false, false},
        {"vum_controle", true, false, true, false, false, false},
        {"vum_extern", true, false, false, false, false, false},
        {"vum_plus", true, false, false, true, false, false},
        {"vum_pilot", true, false, false, false, true, false},
        {"zuz_intern", false, true, false, false, false, false},
        {"zuz_controle", false, false, true, false, false, false},
        {"zuz_jongvee", false, false, false, false, false, true},
    };
    const std::unique_ptr<TSchermInvoer> ombrisk = Plan("zandhoeve_melkvee_zand_beweiden.xml", prog_vum);
    const std::unique_ptr<TSchermInvoer> zuz = Plan("zuz/zandhoeve_melkvee_zuz013.xml", prog_zuz);
    TReken reken;
    for (const TVlaggen& g : gevallen) {
        SCOPED_TRACE(g.editie);
        const TRelease editie = *EditieUitNaam(g.editie);
        for (const bool geplant : {false, true}) {
            auto scherm = std::make_unique<TSchermInvoer>(ProgrammaVanEditie(editie) == prog_zuz ? *zuz : *ombrisk);
            ZetVlaggenOmgekeerd(*scherm, geplant);
            TMeldingen meldingen;
            TRunInstelling instelling;
            instelling.Editie = editie;
            instelling.Rekenen = false;
            instelling.Meldingen = &meldingen;
            TBedrijfsjaar jaar;
            RekenBedrijfsjaar(std::move(scherm), {}, reken, Normen(), instelling, jaar);
            ASSERT_TRUE(jaar.Omgezet);
            const TSchermInvoer& s = *jaar.Scherm;
            EXPECT_EQ(s.Release, editie);
            EXPECT_EQ(s.IsVersieKring, g.kring);
            EXPECT_EQ(s.IsVersieIntern, g.intern);
            EXPECT_EQ(s.IsVersieControle, g.controle);
            EXPECT_EQ(s.IsVersiePlus, g.plus);
            EXPECT_EQ(s.IsVersiePilot, g.pilot);
            EXPECT_EQ(s.IsVersieZuzJv, g.zuzJv);
            EXPECT_EQ(jaar.Invoer->jnRekenIntern, g.intern && jaar.Invoer->jnRekenKringloop);
            EXPECT_EQ(s.EvaluatieTxt, "Standaard");
        }
    }
}

// The control edition's own checks (use of soil and feed, the manure-policy norms, the manure
// flows) are signals of its run at every door, and of that edition only; the internal edition's
// table 1 carries its evaluation and factor set. The wide farm takes the paths the examples leave.
TEST(EenRunEditie, ControleEditieSignaleertDeMeststromenInterneSchrijftDeEvaluatie) {
    TPlanLijst plannen = LeesPlannen(TOLVANE_WIDE_FARM, Normen(), prog_vum, nullptr);
    ASSERT_FALSE(plannen.empty());
    const TSchermInvoer& plan = plannen.front()->Invoer;
    TReken reken;
    auto codes = [&](const char* naam) {
        TMeldingen meldingen;
        TRunInstelling instelling;
        instelling.Editie = *EditieUitNaam(naam);
        instelling.Meldingen = &meldingen;
        TBedrijfsjaar jaar;
        RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan), {}, reken, Normen(), instelling, jaar);
        EXPECT_TRUE(jaar.Compleet) << naam;
        std::set<std::string> uit;
        for (const TSignalering& s : jaar.SignRes) uit.insert(s.Sign_cod);
        return uit;
    };
    const std::set<std::string> controle = codes("vum_controle"), extern_ = codes("vum_extern");
    std::set<std::string> eigen;
    std::set_difference(controle.begin(), controle.end(), extern_.begin(), extern_.end(),
                        std::inserter(eigen, eigen.end()));
    EXPECT_TRUE(std::includes(controle.begin(), controle.end(), extern_.begin(), extern_.end()));
    EXPECT_EQ(eigen, (std::set<std::string>{"R2_BENUT_BODEM1", "R7_MSTBEL_DIER1", "R7_MSTBEL_DIER2", "R7_MSTBEL_MEST2",
                                            "R8_MST_TOED-AFV1", "R8_MST_TOED-AFV2"}));

    TMeldingen meldingen;
    TRunInstelling instelling;
    instelling.Editie = vum_intern;
    instelling.Evaluatie = 13;
    instelling.Rekenen = false;
    instelling.Meldingen = &meldingen;
    TBedrijfsjaar jaar;
    RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan), {}, reken, Normen(), instelling, jaar);
    std::vector<std::string> lijst;
    TDumpInstelling dump;
    dump.Programma = prog_vum;
    SchrijfDumpfile("", nullptr, nullptr, nullptr, &lijst, "Tolvane", *jaar.Scherm, *jaar.Invoer, *jaar.Uitvoer,
                    &meldingen, dump);
    for (const char* regel : {"evalnr=13", "evaltxt=Grasopname : -20%", "factorid="})
        EXPECT_NE(std::find(lijst.begin(), lijst.end(), regel), lijst.end()) << regel;
}

// A plan handed whole is run where it stands: the year's screen input is the plan's own, with
// the figures of a run on a copy, and the plan goes when the year is run on another screen input
// (the address checker tells a plan freed twice).
TEST(EenRunPlan, HeelGegevenPlanWordtOpZijnPlekDoorgerekend) {
    TPlanLijst plannen = LeesPlannen(TOLVANE_WIDE_FARM, Normen(), prog_vum, nullptr);
    ASSERT_FALSE(plannen.empty());
    std::unique_ptr<TPlan> plan = std::move(plannen.front());
    const TSchermInvoer* const plek = &plan->Invoer;
    TReken reken;
    TMeldingen meldingen;
    TRunInstelling instelling;
    instelling.Meldingen = &meldingen;
    TBedrijfsjaar kopie;
    RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), {}, reken, Normen(), instelling, kopie);
    ASSERT_TRUE(kopie.Compleet);
    TBedrijfsjaar jaar(nullptr);
    RekenBedrijfsjaar(SchermVanPlan(std::move(plan)), {}, reken, Normen(), instelling, jaar);
    ASSERT_TRUE(jaar.Compleet);
    EXPECT_EQ(jaar.Scherm.get(), plek);
    EXPECT_TRUE(*jaar.Scherm == *kopie.Scherm);
    jaar.Uitvoer->RekenDatumTijd = kopie.Uitvoer->RekenDatumTijd;
    EXPECT_TRUE(*jaar.Uitvoer == *kopie.Uitvoer);
    // Run on another screen input, the year lets the plan go whole, never its screen input alone
    // (which the next screen input made would be given).
    RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(*kopie.Scherm), {}, reken, Normen(), instelling, jaar);
    EXPECT_TRUE(jaar.Compleet);
    const std::unique_ptr<TSchermInvoer> volgende = MaakSchermInvoer();
    EXPECT_NE(volgende.get(), plek);
}

namespace {

// The contents page (page 2, as the recording canvas records it) of an example farm whose
// document text `wijzig` changes, read and run as a door does: as `editie`, with what reading
// changed of its figures.
std::string InhoudsPagina(const char* document, const std::function<void(std::string&)>& wijzig,
                          std::optional<TRelease> editie) {
    const test::TMapVoorTest map;
    std::ifstream in(std::string(TOLVANE_EXAMPLES) + "/" + document, std::ios::binary);
    std::string tekst((std::istreambuf_iterator<char>(in)), {});
    wijzig(tekst);
    map.Schrijf("plan.xml", tekst);
    TMeldingen meldingen;
    TRapportage keuze;
    TPlanLijst plannen = LeesPlannen((map / "plan.xml").string(), Normen(), prog_vum, &meldingen, &keuze);
    EXPECT_FALSE(plannen.empty());
    if (plannen.empty()) return {};
    TReken reken;
    TRunInstelling instelling;
    instelling.Meldingen = &meldingen;
    instelling.Editie = editie;
    instelling.Aangepast = plannen.front()->Aangepast;
    TBedrijfsjaar jaar(nullptr);
    RekenBedrijfsjaar(SchermVanPlan(std::move(plannen.front())), {}, reken, Normen(), instelling, jaar);
    EXPECT_TRUE(jaar.Compleet);
    TObjRapport rapport;
    TRapportGegevens g = RapportGegevens(rapport, keuze, jaar, Normen(), "test", &meldingen);
    g.Rapportage = &keuze;
    TOpnameCanvas canvas;
    canvas.BeginDocument("rapport");
    rapport.PrintRapport(g, canvas, 2);
    canvas.EindDocument();
    return canvas.Opname();
}

// Replaces the one `oud` of a document text by `nieuw`.
void Vervang(std::string& tekst, const std::string& oud, const std::string& nieuw) {
    const std::size_t plek = tekst.find(oud);
    ASSERT_NE(plek, std::string::npos) << oud;
    tekst.replace(plek, oud.size(), nieuw);
}

}  // namespace

// The inputs an edition does not count stand on the report's contents page, as the run told
// them: the adviser hands over the report, not the log. The clay farm with its methane
// oxidation of 40 %, run as the external edition.
TEST(EenRunRapport, WatDeEditieNietMeerekentStaatInHetRapport) {
    const std::string pagina = InhoudsPagina(
        "kleihoeve_melkvee_klei_zonder_beweiden.xml",
        [](std::string& klei) {
            Vervang(klei, "<OxidatieSpec>\n        <jnspec>false</jnspec>\n        <pcoxidatie>0</pcoxidatie>",
                    "<OxidatieSpec>\n        <jnspec>true</jnspec>\n        <pcoxidatie>40</pcoxidatie>");
        },
        vum_extern);
    EXPECT_NE(pagina.find("\"Niet of aangepast meegerekend\""), std::string::npos);
    EXPECT_NE(pagina.find("\"- In deze editie niet meegerekend: methaanoxidatie"), std::string::npos) << pagina;
}

// What reading the plan changed of its figures stands there too: the lots past a list's room
// that its laid-in total leaves out, a value held to its range. Without a change the block is
// not there.
TEST(EenRunRapport, WatHetLezenAanpasteStaatInHetRapport) {
    const struct {
        const char* naam;
        std::function<void(std::string&)> wijzig;
        const char* regel;  // the line of the block; none: no block
    } gevallen[] = {
        {"73 partijen graskuil",
         [](std::string& zand) {
             const std::size_t begin = zand.find("<Graskuil>", zand.find("<VRDAANLEG>"));
             const std::size_t eind = zand.find("</Graskuil>", begin) + std::string("</Graskuil>").size();
             ASSERT_NE(begin, std::string::npos);
             std::string meer;
             for (int i = 0; i < 69; ++i) meer += "\n      " + zand.substr(begin, eind - begin);
             zand.insert(eind, meer);
         },
         "\"- VRDAANLEG/Graskuil: 33 partijen na de 40e niet meegenomen\""},
        {"14 uren beperkt weiden",
         [](std::string& zand) {
             Vervang(zand, "<dagen>160</dagen>\n          <uren>8</uren>", "<dagen>160</dagen>\n          <uren>14</uren>");
         },
         "\"- Beweiding / Koeien: weiden beperkt / Uren per dag (BEDRIJF/Systeem/weidmk_b/uren): waarde 14.0 "
         "aangepast\""},
        {"RE 0 op een partij graskuil",
         [](std::string& zand) { Vervang(zand, "<re>168</re>", "<re>0</re>"); },
         "RE-waarde 0 aangepast naar minimum"},
        {"zoals het is", [](std::string&) {}, nullptr},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const std::string pagina = InhoudsPagina("zandhoeve_melkvee_zand_beweiden.xml", geval.wijzig, std::nullopt);
        EXPECT_EQ(pagina.find("\"Niet of aangepast meegerekend\"") != std::string::npos, geval.regel != nullptr);
        if (geval.regel) {
            EXPECT_NE(pagina.find(geval.regel), std::string::npos) << pagina;
        }
    }
}

// Generated farms whose soil cycle did not close: grain grown on grassland, arable crops after
// maize, catch crops, a history year held as a document of its own, none with arable land of its
// own; and one whose farm cycle did not: two tonnes of a thick fraction rich in phosphate, its
// content taken from rounded tonnes. Every plan of each, its history years included, closes both
// cycles to the printed hundredth.
TEST(EenRunKringloop, GegenereerdeBoerderijenSluitenOpDeHonderdste) {
    const test::TMapVoorTest map;
    int plannen = 0;
    for (std::uint64_t zaad : {7, 1007, 1019, 1032, 3344}) {
        const test::TGegenereerdeBoerderij b = test::GenereerBoerderij(zaad, test::TFamilie::ombrisk);
        SCOPED_TRACE(b.Naam + ": " + b.Paden);
        std::vector<std::string> bestanden{b.Naam + ".xml"};
        map.Schrijf(bestanden[0], b.Tekst);
        for (const test::TBoerderijBestand& h : b.Historie) {
            map.Schrijf(h.Naam, h.Tekst);
            bestanden.push_back(h.Naam);
        }
        for (const std::string& bestand : bestanden)
            for (const auto& p : LeesPlannen((map / bestand).string(), Normen(), prog_vum, nullptr)) {
                SCOPED_TRACE(bestand + ", " + p->PlanNaam);
                TReken reken;
                TRunInstelling instelling;
                instelling.Historie = false;
                instelling.Signalen = instelling.Screening = false;
                TMeldingen meldingen;
                instelling.Meldingen = &meldingen;
                TBedrijfsjaar jaar;
                RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(p->Invoer), {}, reken, Normen(), instelling, jaar);
                ASSERT_TRUE(jaar.Compleet);
                ++plannen;
                for (const ars2* rest : {&jaar.Uitvoer->KringBedCheck, &jaar.Uitvoer->KringBodCheck})
                    for (int e : {1, 2}) EXPECT_EQ((*rest)[e], "0.00") << e;
            }
    }
    EXPECT_GE(plannen, 5);  // 1032's history years too
}

// The key of a plan's rows is its whole name in capitals: a point or a slash is part of a farm's
// name; a plan without a visible name takes its file's.
TEST(DumpSleutel, DeHeleNaamVanHetPlan) {
    const struct {
        const char* plan;
        const char* bestand;
        const char* sleutel;
    } gevallen[] = {
        {"Mts. v.d. Wiel 2026", "/boer/wiel.xml", "MTS. V.D. WIEL 2026"},
        {"Mts. Jansen", "/boer/a.xml", "MTS. JANSEN"},
        {"Bos/Veld", "/boer/b.xml", "BOS/VELD"},
        {"Hoeve Ève", "/boer/c.xml", "HOEVE ÈVE"},
        {"", "/boer/De Linde.tvn", "DE LINDE"},
        {" \t", "/boer/e.xml", "E"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(DumpSleutel(g.plan, g.bestand), g.sleutel) << g.plan;
    // The document's plan name is the same name as written.
    EXPECT_EQ(UitvoerPlanNaam("Mts. v.d. Wiel/Bos 2026", "/boer/wiel.xml"), "Mts. v.d. Wiel/Bos 2026");
    EXPECT_EQ(UitvoerPlanNaam(" ", "C:\\boer\\De Linde.tvn"), "De Linde");
}

// Begin stocks against last year's end stocks, through the run with the years a document holds:
// a farm whose begin stocks are last year's end stocks, batch for batch, gets no begin-stock
// signal, though the year before last ended with other stocks (rules that took that year would
// give them). The same farm whose year before last ends as this year begins, and last year
// otherwise, gets them.
TEST(EenRunHistorie, BeginvoorraadTegenDeEindvoorraadVanVorigJaar) {
    const test::TMapVoorTest map;
    const test::THistorieBedrijf f;
    const std::string dit = f.Plan(2025, 0);
    const std::string vorig = test::THistorieBedrijf::MetEindAlsBeginVan(f.Plan(2024, 1), dit);
    const struct {
        const char* wat;
        std::string document;
        std::size_t signalen;
    } gevallen[] = {
        {"last year ended as this year begins", f.Document({dit, vorig, f.Plan(2023, 2)}), 0},
        {"the year before last ended as this year begins",
         f.Document({dit, f.Plan(2024, 1), test::THistorieBedrijf::MetEindAlsBeginVan(f.Plan(2023, 2), dit)}), 8},
    };
    TReken reken;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        map.Schrijf("jaren.xml", g.document);
        TMeldingen meldingen;
        TInvoerPlannen plannen((map / "jaren.xml").string(), Normen(), prog_vum, &meldingen);
        std::unique_ptr<TPlan> plan = plannen.Neem(0);
        ASSERT_EQ(plan->Invoer.Jaartal, 2025);
        TRunInstelling instelling;
        instelling.Meldingen = &meldingen;
        instelling.Kop = plan->PlanNaam;
        TBedrijfsjaar jaar;
        const THistorieBron bron = plannen.HistorieVan(plan->Invoer, Normen());
        RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), bron, reken, Normen(), instelling, jaar);
        ASSERT_TRUE(jaar.Compleet);
        ASSERT_FALSE(jaar.HistorieMislukt) << (meldingen.empty() ? "" : meldingen.back());
        ASSERT_TRUE(jaar.Jaren() && jaar.Jaren()->jnHistorie1() && jaar.Jaren()->jnHistorie2());
        std::size_t beginVoorraad = 0;
        for (const TSignalering& s : jaar.SignInv)
            if (s.Sign_cod.starts_with("I2_BV_")) ++beginVoorraad;
        EXPECT_EQ(beginVoorraad, g.signalen);
    }
}

// A history year's own messages are headed with its plan, as the current year's are; an edition
// that calculates no history years (the ZUZ editions) says so once for the plan, and calculates
// none.
// The messages a run outside a library shows.
struct TGetoondeMeldingen : IMeldingVenster {
    TGetoondeMeldingen() { ZetMeldingVenster(this); }
    ~TGetoondeMeldingen() override { ZetMeldingVenster(nullptr); }
    std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
        getoond.push_back(tekst);
        return mrOk;
    }
    void ToonBericht(const std::string& tekst) override { getoond.push_back(tekst); }
    std::vector<std::string> getoond;
};

TEST(EenRunHistorie, MeldingenVanEenHistoriejaarEnEenEditieZonder) {
    const test::TMapVoorTest map;
    const test::THistorieBedrijf f;
    map.Schrijf("jaren.xml", f.Gezond());
    TReken reken;
    for (const char* editie : {"vum_intern", "zuz_intern"}) {
        SCOPED_TRACE(editie);
        TMeldingen meldingen;
        TInvoerPlannen plannen((map / "jaren.xml").string(), Normen(), prog_vum, &meldingen);
        std::unique_ptr<TPlan> plan = plannen.Neem(0);
        TRunInstelling instelling;
        instelling.Editie = *EditieUitNaam(editie);
        instelling.Meldingen = &meldingen;
        instelling.Kop = plan->PlanNaam;
        const THistorieBron gehouden = plannen.HistorieVan(plan->Invoer, Normen());
        // Last year with a follow-crop area its crops contradict.
        const THistorieBron bron = [&](int jaar) {
            THistorieBronJaar b = gehouden(jaar);
            if (jaar == 1 && b.Scherm) b.Scherm->VolgGewas.Grasland.Opp.TeeltAkker = 5;
            return b;
        };
        TBedrijfsjaar jaar;
        const TGetoondeMeldingen venster;
        RekenBedrijfsjaar(std::make_unique<TSchermInvoer>(plan->Invoer), bron, reken, Normen(), instelling, jaar);
        const std::vector<std::string>& m = venster.getoond;
        const auto tel = [&](const std::string& begin) {
            return std::count_if(m.begin(), m.end(), [&](const std::string& t) { return t.starts_with(begin); });
        };
        if (std::string(editie) == "vum_intern") {
            EXPECT_EQ(tel("Opfokbedrijf De Veenhoeve 2024: deze invoer volgt uit andere invoer en wijkt daarvan af"), 1);
            EXPECT_EQ(tel("Historie1"), 0);
            EXPECT_TRUE(jaar.Compleet && jaar.Jaren() && jaar.Jaren()->jnHistorie1());
        } else {
            EXPECT_EQ(tel("Opfokbedrijf De Veenhoeve 2025: de historiejaren worden in de editie zuz_intern niet "
                          "doorgerekend"),
                      1);
            EXPECT_EQ(tel("Historie"), 0);
            EXPECT_EQ(jaar.Jaren(), nullptr);
        }
    }
}

}  // namespace
}  // namespace tolvane
