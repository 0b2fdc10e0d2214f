// A plan into the window as the sheets load it: the history years it names, the boxes the
// window's own rules have closed, the postcode's soil values, the young-stock housing grid and
// the values that are not a number; and every field the sheets load, there and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "input/convert.h"
#include "input/edition_scope.h"
#include "input/input_checks.h"
#include "input/post_read.h"
#include "model/native_file.h"
#include "model/numbers.h"
#include "model/report_choice.h"
#include "model/screen_input_fields.h"
#include "norms/norm_store.h"
#include "sheets/commands/file_commands.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/window/main_window.h"
#include "sheets/window/screen_binding.h"
#include "sheets_support.h"
#include "shipped_norms.h"
#include "xml/import.h"

namespace tolvane {
namespace {

TNormen& LaadNormen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

TPlanLijst VoorbeeldPlannen(const char* naam) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/" + naam);
    UitlezenXML(true, plannen, doc, &LaadNormen(), &rapportage, &meldingen);
    return plannen;
}

std::unique_ptr<THoofdvenster> PlanVenster(const char* editie) {
    auto v = MaakHoofdvenster(*EditieUitTekst(editie));
    KoppelNormen(*v, LaadNormen());
    v->BeginToestand();
    v->AllesLeegMaken();
    return v;
}

// A small dairy farm with grassland on sand that the cycle program shows with its housing and
// energy sheet.
std::unique_ptr<TSchermInvoer> KleinStalPlan() {
    auto r = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*r);
    r->Jaartal = 2024, r->TypeBedrijfNr = 1, r->OptieNr = 2, r->VeerasNr = 1;
    r->nKoe = 100, r->Melk_LevFabriek.KgMelk = 800000;
    r->OppGrasprH = 40;
    r->Postcode = "5491AA";
    return r;
}

struct TGeenBestandDialogen : IBestandDialogen {
    std::optional<std::string> Opslaan(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Openen() override { return std::nullopt; }
    std::optional<std::string> OpenenHistorie() override { return std::nullopt; }
};

TEST(PlanLaden, HistoriejarenDieHetPlanNoemtWordenGelezen) {
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    const auto vensterGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_intern"));
    THoofdvenster& venster = *vensterGemaakt;
    KoppelNormen(venster, LaadNormen());
    TGeenBestandDialogen dialogen;
    TBestandCommandos commandos(venster, LaadNormen(), dialogen);
    venster.BeginToestand();
    venster.AllesLeegMaken();

    TPlanLijst plannen = VoorbeeldPlannen("zandhoeve_melkvee_zand_beweiden.xml");
    TSchermInvoer& plan = plannen[0]->Invoer;
    const int jaar = plan.Jaartal;
    // Last year and the year before lie beside the plan; the latter with its extension in capitals.
    plan.Jaartal = jaar - 1;
    SchrijfInvoerBestand(map / "vorig.tvn", plannen);
    plan.Jaartal = jaar - 2;
    SchrijfInvoerBestand(map / "eerder.TVN", plannen);
    plan.Jaartal = jaar;
    plan.Bestand_Naam = map / "plan.tvn";
    // Named as on the machine it was saved on: a folder this one does not have.
    plan.FileHistorie1 = "C:\\Bedrijven\\vorig.tvn";
    plan.FileHistorie2 = map / "eerder.TVN";
    venster.InvoerNaarScherm(plan);

    // Both found as the main job finds them: the plain name beside the plan, whatever its case.
    EXPECT_TRUE(commandos.Historie().jnHistorie1());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, map / "vorig.tvn");
    EXPECT_EQ(venster.C("BtnHistorie1").bijschrift, "Verwijder");
    EXPECT_TRUE(commandos.Historie().jnHistorie2());
    EXPECT_EQ(venster.C("LblHistorie2").tekst, map / "eerder.TVN");
    EXPECT_EQ(venster.C("BtnHistorie2").bijschrift, "Verwijder");
    EXPECT_EQ(venster.SchermNaarInvoer()->FileHistorie1, map / "vorig.tvn");
    EXPECT_TRUE(meldingen.meldingen.empty()) << meldingen.meldingen.front();
}

// A history year's name is looked up as the main job looks it up: beside the plan, never in the
// program's working folder, where another farm's file of that name stands; a document named in
// capitals is read as the document it is. A name that is no file there is told, naming the plan.
TEST(PlanLaden, HistoriejaarVanDeNaamNaastHetPlanNooitUitDeWerkmap) {
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    const auto vensterGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_intern"));
    THoofdvenster& venster = *vensterGemaakt;
    KoppelNormen(venster, LaadNormen());
    TGeenBestandDialogen dialogen;
    TBestandCommandos commandos(venster, LaadNormen(), dialogen);
    venster.BeginToestand();
    venster.AllesLeegMaken();
    const std::filesystem::path plan = map / "plan", werk = map / "werk";
    std::filesystem::create_directories(plan);
    std::filesystem::create_directories(werk);

    TPlanLijst plannen = VoorbeeldPlannen("zandhoeve_melkvee_zand_beweiden.xml");
    TSchermInvoer& r = plannen[0]->Invoer;
    const int jaar = r.Jaartal;
    r.Jaartal = jaar - 1;
    r.Veehouder = "Ander bedrijf";
    SchrijfInvoerBestand((werk / "vorig.tvn").string(), plannen);
    r.Veehouder = "Zelfde bedrijf";
    SchrijfInvoerBestand((plan / "vorig.tvn").string(), plannen);
    // The year before as a document of its own, its name in capitals.
    {
        const std::string doc = test::Lees(std::string(TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml");
        std::string oud = doc;
        oud.replace(oud.find("<jaartal>2025<"), 14, "<jaartal>" + std::to_string(jaar - 2) + "<");
        test::Schrijf((plan / "B_H1.XML").string(), oud);
    }
    r.Jaartal = jaar;
    r.Veehouder = "Zelfde bedrijf";
    r.Bestand_Naam = (plan / "plan.tvn").string();
    r.FileHistorie1 = "vorig.tvn";
    r.FileHistorie2 = "B_H1.XML";
    const std::filesystem::path eerder = std::filesystem::current_path();
    std::filesystem::current_path(werk);
    venster.FPlanNaam = "Zandhoeve 2025";
    venster.InvoerNaarScherm(r);
    std::filesystem::current_path(eerder);
    ASSERT_TRUE(commandos.Historie().jnHistorie1());
    EXPECT_EQ(commandos.Historie().FSchermInvoer1.Veehouder, "Zelfde bedrijf");
    EXPECT_EQ(venster.C("LblHistorie1").tekst, (plan / "vorig.tvn").string());
    EXPECT_TRUE(commandos.Historie().jnHistorie2());
    EXPECT_EQ(commandos.Historie().FSchermInvoer2.Jaartal, jaar - 2);
    EXPECT_EQ(venster.C("LblHistorie2").tekst, (plan / "B_H1.XML").string());

    meldingen.meldingen.clear();
    r.FileHistorie2 = "weg.tvn";
    venster.InvoerNaarScherm(r);
    EXPECT_FALSE(commandos.Historie().jnHistorie2());
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(),
                        "Zandhoeve 2025: Historie2 - Bestand weg.tvn\nDit historie-bestand staat niet in de map " +
                            plan.string()),
              meldingen.meldingen.end())
        << (meldingen.meldingen.empty() ? "" : meldingen.meldingen.front());
}

TEST(PlanLaden, EnergiedragerDieDeRegelsAanzettenBlijftAan) {
    // The parlour heats with electricity or the farm makes its own: the rules tick the box and
    // close it, and the plan's "no" does not undo that. An open box takes the plan's own flag.
    struct TGeval {
        int bron;            // the parlour's energy source: 1 electricity, 3 propane
        bool eigenStroom;    // own electricity production
        bool planElek;       // the plan's jnEneAanw_Elek
        bool aan, open;      // ChkEneElek after loading
    };
    const TGeval gevallen[] = {
        {1, false, false, true, false},
        {3, true, false, true, false},
        {3, false, false, false, true},
        {3, false, true, true, true},
    };
    for (const TGeval& g : gevallen) {
        test::TOnthoudMeldingen meldingen;
        auto v = PlanVenster("vum_intern");
        auto r = KleinStalPlan();
        RecMelkstal& stal = r->Melkstallen[1];
        stal.jnAanwezig = true, stal.PcAandeel = 100, stal.MelkSysteemNr = 1, stal.EnergieBronNr = g.bron;
        r->EneProdEleAanw = g.eigenStroom;
        r->jnEneAanw_Elek = g.planElek;
        v->InvoerNaarScherm(*r);
        const TControl& elek = v->C("ChkEneElek");
        EXPECT_EQ(elek.vink == TVinkStand::aan, g.aan) << g.bron << " " << g.eigenStroom << " " << g.planElek;
        EXPECT_EQ(elek.ingeschakeld, g.open) << g.bron << " " << g.eigenStroom;
        EXPECT_EQ(v->SchermNaarInvoer()->jnEneAanw_Elek, g.aan);
    }
}

TEST(PlanLaden, RegionaleBodemwaardenKomenVanDePostcode) {
    // All regional, its values left empty: the postcode fills them as the plan loads, the soil
    // sheet is complete, and a reader completes the document itself with the same values.
    test::TOnthoudMeldingen meldingen;
    auto r = KleinStalPlan();
    r->PcBodemGraspr[4] = 100;
    RecBodemMiner& m = r->Miner_GrasCon;
    m = RecBodemMiner{};
    m.pcRegio_OS = m.pcRegio_LUT = m.pcRegio_CN = 100;
    auto v = PlanVenster("vum_intern");
    v->InvoerNaarScherm(*r);
    const TControl& soc = v->C("SpeMinerRegGconSOC");
    EXPECT_GT(TekstNaarGetal(soc.tekst), 0);
    EXPECT_GT(TekstNaarGetal(v->C("SpeMinerRegGconOS").tekst), 0);
    EXPECT_GT(TekstNaarGetal(v->C("SpeMinerRegGconCN").tekst), 0);
    v->ControleerSheet(6, false);
    EXPECT_TRUE(v->FSheetOk[6]);
    const auto terug = v->SchermNaarInvoer();

    // The document as a reader completes it and a batch converts it: a cycle plan in a native
    // file of this version.
    r->Programma = prog_vum, r->IsBestKringloop = true, r->Bestand_Versie = 202605;
    TSchermInvoer gelezen = *r;
    AanvullenNaLezen(gelezen, LaadNormen());
    auto ri = std::make_unique<TRekenInvoer>();
    VulRekenObject(gelezen, *ri, LaadNormen());
    for (auto [venster, conversie] : {std::pair{terug->Miner_GrasCon.Regio_SOC, ri->Miner_GrasCon.Regio_SOC},
                                      {terug->Miner_GrasCon.Regio_OS, ri->Miner_GrasCon.Regio_OS},
                                      {terug->Miner_GrasCon.Regio_Lutum, ri->Miner_GrasCon.Regio_Lutum},
                                      {terug->Miner_GrasCon.Regio_CN, ri->Miner_GrasCon.Regio_CN}}) {
        EXPECT_GT(venster, 0);
        EXPECT_EQ(venster, conversie);
    }
    EXPECT_EQ(BevindingenInvoer(gelezen, *ri, LaadNormen()).find("regio:"), std::string::npos);
    // A farm with its own carbon figures is left to them, by the window as by the reader.
    r->Perc_Koolstof = true;
    gelezen = *r;
    AanvullenNaLezen(gelezen, LaadNormen());
    EXPECT_EQ(gelezen.Miner_GrasCon.Regio_SOC, 0);
}

TEST(PlanLaden, JongveebedrijfHeeftEenStalEnGeenMelkstal) {
    // A rearing farm shows one housing system and reads back that one, with no second empty
    // stall and no milking parlour; a dairy farm loaded next has its eight rows again.
    test::TOnthoudMeldingen meldingen;
    auto v = PlanVenster("vum_intern");
    TPlanLijst plannen = VoorbeeldPlannen("veenhoeve_jongvee_veen_schapen.xml");
    v->InvoerNaarScherm(plannen[0]->Invoer);
    EXPECT_EQ(v->C("GrdStallen").rijen, 2);
    const auto terug = v->SchermNaarInvoer();
    EXPECT_EQ(terug->Stallen[1].StalCod, "HA2_100");
    EXPECT_EQ(terug->Stallen[1].nPink, plannen[0]->Invoer.Stallen[1].nPink);
    EXPECT_EQ(terug->Stallen[2], RecStal{});
    EXPECT_FALSE(terug->Melkstallen[1].jnAanwezig);
    EXPECT_FALSE(terug->Melkstallen[2].jnAanwezig);

    auto r = KleinStalPlan();
    r->Stallen[2].StalCod = "HA1_100", r->Stallen[2].nKoe = 10;
    r->Stallen[1].StalCod = "HA1_100", r->Stallen[1].nKoe = 90;
    v->InvoerNaarScherm(*r);
    const TControl& g = v->C("GrdStallen");
    ASSERT_EQ(g.rijen, 9);
    EXPECT_EQ(v->Model().Cel(g, 1, 8).soort, v->Model().Cel(g, 1, 1).soort);
    EXPECT_EQ(v->SchermNaarInvoer()->Stallen[2].nKoe, 10);
}

// What a sheet shows is read back as the plan had it, whatever the farm: a young-stock farm's
// storage with its methane oxidation, the urea methods a farm without urea fertiliser does not
// see, and no bedding where the edition has no bedding sheet.
TEST(PlanLaden, WatHetBladToontKomtTerugEnEenVerborgenBladVoegtNietsToe) {
    test::TOnthoudMeldingen meldingen;
    auto v = PlanVenster("vum_intern");
    TPlanLijst jongvee = VoorbeeldPlannen("veenhoeve_jongvee_veen_schapen.xml");
    TSchermInvoer& r = jongvee[0]->Invoer;
    r.CapMestopslag = 1500, r.MethOxi_Aanwezig = true, r.MethOxi_SoortNr = 2, r.MethOxi_Opslag = 850;
    const float kor[] = {0, 70, 30}, vlb[] = {0, 50, 30, 20};
    for (int i = 1; i <= 2; ++i) r.PcMethodeUreKor[i] = kor[i];
    for (int i = 1; i <= 3; ++i) r.PcMethodeUreVlb[i] = vlb[i];
    v->InvoerNaarScherm(r);
    const auto terug = v->SchermNaarInvoer();
    EXPECT_EQ(terug->CapMestopslag, 1500);
    EXPECT_TRUE(terug->MethOxi_Aanwezig);
    EXPECT_EQ(terug->MethOxi_SoortNr, 2);
    EXPECT_EQ(terug->MethOxi_Opslag, 850);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(terug->PcMethodeUreKor[i], kor[i]) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(terug->PcMethodeUreVlb[i], vlb[i]) << i;

    auto zuz = PlanVenster("zuz_intern");
    TPlanLijst plannen = VoorbeeldPlannen("zuz/zandhoeve_melkvee_zuz013.xml");
    zuz->InvoerNaarScherm(plannen[0]->Invoer);
    const auto zonder = zuz->SchermNaarInvoer();
    for (int b = 1; b <= 10; ++b) EXPECT_EQ(zonder->Strooisels[b], RecStrooiselPartij{}) << b;
}

// A feed content of 0 on a lot with a quantity is raised to its column's minimum on load, with the
// message every door's run gives for it, and comes back raised.
TEST(PlanLaden, GehalteNulWordtHetMinimumVanDeKolom) {
    TPlanLijst plannen = VoorbeeldPlannen("zandhoeve_melkvee_zand_beweiden.xml");
    ASSERT_FALSE(plannen.empty());
    TSchermInvoer r = plannen[0]->Invoer;
    RecVoorraadPartij& kuil = r.VrdAanlegGk[1];
    ASSERT_GT(TekstNaarGetal(kuil.Hoev), 0);
    kuil.RE = "0";
    auto v = PlanVenster("vum_intern");
    test::TOnthoudMeldingen meldingen;
    v->InvoerNaarScherm(r);
    const std::string melding = "VRDAANLEG_GK " + kuil.Omschr + ": RE-waarde 0 aangepast naar minimum 10 (VRDAANLEG/Graskuil/re)";
    EXPECT_NE(std::find(meldingen.meldingen.begin(), meldingen.meldingen.end(), melding), meldingen.meldingen.end())
        << ::testing::PrintToString(meldingen.meldingen);
    EXPECT_EQ(TekstNaarGetal(v->SchermNaarInvoer()->VrdAanlegGk[1].RE), 10);
}

// The parcel choices of an Ombrisk plan, which the ZUZ editions hide, come back as the plan has
// them: a hidden control never sets its field to what the window happens to show.
TEST(PlanLaden, VerborgenPercelenKeuzesBlijvenZoalsGepland) {
    TPlanLijst plannen = VoorbeeldPlannen("zandhoeve_melkvee_zand_beweiden.xml");
    ASSERT_FALSE(plannen.empty());
    for (const char* editie : {"zuz_intern", "zuz_melkvee", "zuz_controle"}) {
        auto v = PlanVenster(editie);
        for (const bool aan : {true, false}) {
            TSchermInvoer r = plannen[0]->Invoer;
            r.Perc_Koolstof = aan, r.Perc_Vruchtw = !aan;
            v->InvoerNaarScherm(r);
            EXPECT_FALSE(v->Model().Getoond(v->C("ChkPerc_Koolstof"))) << editie;
            const auto terug = v->SchermNaarInvoer();
            EXPECT_EQ(terug->Perc_Koolstof, aan) << editie;
            EXPECT_EQ(terug->Perc_Vruchtw, !aan) << editie;
        }
    }
}

// After a plan is loaded, in each edition of its family: no control the sheets hide holds a value
// the read-back takes, and no control they show holds one the read-back skips; either holds what
// the cleared window holds. The exceptions below hold a value of their own for a reason, and the
// read-back must give exactly that: the plan's own value kept whole, what the reader completes
// from the postcode, or no parlour at all.
TEST(PlanLaden, VerborgenControlsHoudenNietsVast) {
    enum class TWaarom { geen, zoalsGepland, zoalsAangevuld, geenMelkstal };
    static const struct {
        std::regex controls;
        TWaarom waarom;
    } uitzonderingen[] = {
        // Hidden while the farm buys no urea fertiliser: the plan's shares are written back.
        {std::regex("SpeMethKm(Kor|Vlb)\\d"), TWaarom::zoalsGepland},
        // The origin shares of organic soil per land use, hidden while it has none, kept likewise.
        {std::regex("EdtOrgan[NGMA]_(Some|Kuik)|EdtOrgan(Natuur|Graspr|Mais|Akker)(Reg|Prc)"), TWaarom::zoalsGepland},
        // The hours of young stock's unlimited grazing, hidden while it has no days, kept likewise.
        {std::regex("SpeUurWeidO(Pi|Ka)"), TWaarom::zoalsGepland},
        // The parcel choices the other programs hide, kept likewise.
        {std::regex("ChkPerc_(Koolstof|Vruchtw)"), TWaarom::zoalsGepland},
        // The regional soil values, which the postcode gives the window as it gives the reader.
        {std::regex("SpeMinerReg\\w+|EdtMiner\\w+Reg\\d|EdtOrgan[KH]_\\w+"), TWaarom::zoalsAangevuld},
        // A parlour the plan lacks shows no choices, so that it reads as none; of one the short
        // form shows in part, the full form's hidden controls hold the rest as the plan has it.
        {std::regex("ChkStal1|SpenMelkstellen\\d|SpenAmsSystemen\\d|Cbx(Reiniging|MelkMalen|ReinAfvoer|Melksysteem|EnergieBron)\\d|"
                    "RbtLeidingRuim(Ja|Nee)\\d"),
         TWaarom::geenMelkstal},
    };
    auto uitzondering = [](const std::string& naam) -> std::optional<TWaarom> {
        for (const auto& u : uitzonderingen)
            if (std::regex_match(naam, u.controls)) return u.waarom;
        return std::nullopt;
    };
    auto kaart = [](const TSchermInvoer& r) {
        std::map<std::string, std::string> k;
        for (TVeld& v : VeldenVan(r)) k.emplace(std::move(v.Naam), std::move(v.Waarde));
        return k;
    };
    const struct {
        const char* editie;
        std::vector<const char*> voorbeelden;
    } gevallen[] = {
        // With a farm that takes the paths the examples leave at zero: every side branch, rotation
        // per land use, digestate, its own energy.
        {"vum_intern",
         {"kleihoeve_melkvee_klei_zonder_beweiden.xml", "veenhoeve_jongvee_veen_schapen.xml", "../tests/calc/fixtures/wide_farm.xml"}},
        {"vum_extern", {"zandhoeve_melkvee_zand_beweiden.xml", "veenhoeve_jongvee_veen_schapen.xml"}},
        {"zuz_intern", {"zuz/zandhoeve_melkvee_zuz013.xml"}},
        // The edition the program starts in without a setting: a dairy edition that takes a
        // young-stock plan as one.
        {"zuz_melkvee", {"veenhoeve_jongvee_veen_schapen.xml"}},
        {"qf_navigator", {"navigator/kleihoeve_navigator.xml"}},
    };
    // What a young-stock farm never shows, whichever edition holds it.
    static const char* const melkEnKoeien[] = {"GrpMelk",       "SpeMelk1",        "SpeMelk4",       "SpenKoe",
                                               "SpeDrijfMk",    "SpeDgnWeidBMk",   "ChkStal1",       "CbxMelksysteem1",
                                               "CbxEnergieBron1"};
    // A number as its value, so that "0.00" and "0" are one.
    auto waarde = [](const TControl& c) {
        const bool getal = c.soort == TSoortControl::spin || c.soort == TSoortControl::edit;
        return (getal ? FormatGetal(TekstNaarGetal(c.tekst)) : c.tekst) + "|" + std::to_string(static_cast<int>(c.vink)) + "|" +
               std::to_string(c.index);
    };
    for (const auto& g : gevallen) {
        auto leeg = PlanVenster(g.editie);
        auto v = PlanVenster(g.editie);
        for (const char* voorbeeld : g.voorbeelden) {
            // The clay farm also with rotation per land use, which shows the other rotation panel.
            for (const bool vruchtw : {false, true}) {
                if (vruchtw && std::string(voorbeeld).find("klei") != 0) continue;
                const std::string waar = std::string(g.editie) + " " + voorbeeld + (vruchtw ? " met vruchtwisseling" : "");
                test::TOnthoudMeldingen meldingen;
                TPlanLijst plannen = VoorbeeldPlannen(voorbeeld);
                ASSERT_FALSE(plannen.empty()) << waar;
                TSchermInvoer r = plannen[0]->Invoer;
                // Milk for other use, which a young-stock farm after a dairy farm must not keep.
                r.Melk_Overig.KgMelk = 2750;
                if (vruchtw) {
                    r.Perc_Vruchtw = true;
                    r.Teeltw_Graspr.OppContinu = 20.5f, r.Teeltw_Graspr.OppWissel1 = 2.5f, r.Teeltw_Graspr.PcGrasfase = 60;
                }
                v->InvoerNaarScherm(r);
                const auto terug = v->SchermNaarInvoer();
                const TControlModel& m = v->Model();
                TSchermInvoer aangevuld = r;
                AanvullenNaLezen(aangevuld, LaadNormen());
                const auto gepland = kaart(r), teruggelezen = kaart(*terug), aanvulling = kaart(aangevuld);
                if (r.TypeBedrijfNr == 2) {
                    EXPECT_EQ(terug->TypeBedrijfNr, 2) << waar;
                    for (const char* n : melkEnKoeien) EXPECT_FALSE(m.Getoond(v->C(n))) << waar << ": " << n;
                }
                for (const TBinding& b : SchermBindingen()) {
                    if (b.lees == TLees::geen || b.veld.empty()) continue;
                    const TControl* c = m.Zoek(b.control);
                    if (!c) continue;
                    const bool gelezen = !b.lezen || b.lezen(*v, *terug);
                    const bool getoond = m.Getoond(*c);
                    // A spin edit that is hidden itself reads as 0 whatever it holds.
                    const bool neemt = gelezen && !(b.lees == TLees::spin && !c->zichtbaar);
                    if (getoond == neemt || waarde(*c) == waarde(leeg->C(b.control))) continue;
                    const std::string fout = waar + ": " + b.control + (getoond ? " getoond en niet gelezen" : " verborgen en gelezen");
                    // A plain value: g++ at -O1 takes the optional's payload for uninitialised.
                    const TWaarom waarom = getoond ? TWaarom::geen : uitzondering(b.control).value_or(TWaarom::geen);
                    const std::string& terugWaarde = teruggelezen.at(b.veld);
                    if (waarom == TWaarom::geen) {
                        ADD_FAILURE() << fout << ": " << waarde(*c) << " in plaats van " << waarde(leeg->C(b.control));
                    } else if (waarom == TWaarom::zoalsGepland) {
                        EXPECT_EQ(terugWaarde, gepland.at(b.veld)) << fout << ", niet zoals gepland";
                    } else if (waarom == TWaarom::zoalsAangevuld) {
                        EXPECT_EQ(terugWaarde, aanvulling.at(b.veld)) << fout << ", niet zoals de lezer aanvult";
                    } else {
                        const std::string stal = b.veld.substr(0, b.veld.find('.'));
                        if (gepland.at(stal + ".jnAanwezig") == "true")
                            EXPECT_EQ(terugWaarde, gepland.at(b.veld)) << fout << ", niet zoals gepland";
                        else
                            EXPECT_TRUE(terugWaarde == "0" || terugWaarde == "false") << fout << ": " << terugWaarde;
                    }
                }
            }
        }
    }
}

TEST(PlanLaden, GeenGetalTeltAlsBovenNul) {
    // An amount that is not a number passes the loading's "above 0": the digester is ticked.
    test::TOnthoudMeldingen meldingen;
    auto v = PlanVenster("vum_intern");
    auto r = KleinStalPlan();
    r->jnMestVergisting = true;
    r->MestVergisting_Bed.Hoev_Ton = std::numeric_limits<float>::quiet_NaN();
    v->InvoerNaarScherm(*r);
    EXPECT_EQ(v->C("ChkVergistenBedrijf").vink, TVinkStand::aan);
    EXPECT_EQ(v->C("ChkVergistenExtern").vink, TVinkStand::uit);
}

// --- Every field the sheets load, planted with a value of its own in each example, loaded into
// the window and read back. The table below is written from what the sheets load, field by
// field, not from the window's binding table: a field the binding drops, or loads and does not
// read, fails here. Every other field of the record must come back as planted, unless the list
// of exceptions says why not.

// One field: the value planted in the plan and the value the window gives back: "" for the
// planted one, "~" for the cleared window's (a control the plan's own choices hide keeps the
// state clearing gave it). Texts as the record's listing writes them, numbers with a point.
struct TVeldRij {
    std::string veld, zet, terug;
};

// The fields of the cycle program's internal edition with the housing and energy option, sheet
// by sheet in loading order, the values consistent with each other so that no rule of the sheets
// changes them while the plan loads.
std::vector<TVeldRij> Velden(const THoofdvenster& v) {
    std::vector<TVeldRij> t;
    auto rij = [&t](const std::string& veld, const std::string& zet, const std::string& terug = "") {
        t.push_back({veld, zet, terug.empty() ? zet : terug});
    };
    auto getal = [](double w) { return FormatFloat("0.####", w); };
    const std::string n[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"};

    // --- sheet 0
    rij("Jaartal", "2025");
    rij("TypeBedrijfNr", "1");
    rij("OptieNr", "2");
    rij("Omschrijving", "Proefplan");
    rij("KvkNummer", "12345678");
    rij("BrsNummer", "87654321");
    for (int i = 1; i <= 4; ++i) rij("UbnNummer[" + n[i] + "]", std::string(7, static_cast<char>('0' + i)));
    rij("BioBedrijf", "true");
    rij("ScreeningAan", "true");
    rij("Perc_Fosfaat", "true");
    rij("Perc_Koolstof", "false");
    rij("Perc_Vruchtw", "true");
    rij("Veehouder", "J. Proef");
    rij("Adres", "Zandweg 12");
    rij("Postcode", "5491AA");
    rij("Woonplaats", "Proefdorp");
    rij("Gemachtigde1", "Gemachtigde een");
    rij("Gemachtigde2", "Gemachtigde twee");
    rij("Gevolmachtigde1", "Gevolmachtigde een");
    rij("Gevolmachtigde2", "Gevolmachtigde twee");

    // --- sheet 1: herd and milk
    rij("nKoe", "101.5"), rij("nPink", "40.5"), rij("nKalf", "30.5");
    const char* dieren[] = {"Koe", "Pink", "Kalf", "Nuka"};
    for (int i = 0; i < 4; ++i) {
        rij(std::string("n") + dieren[i] + "Aan", getal(3 + i));
        rij(std::string("n") + dieren[i] + "AfvLev", getal(7 + i));
        rij(std::string("n") + dieren[i] + "AfvDood", getal(2 + i));
    }
    rij("LftKoeAan", "30.5"), rij("LftPinkAan", "15.5"), rij("LftKalfAan", "2.5");
    rij("LftKoeAfv", "60.5"), rij("LftPinkAfv", "20.5"), rij("LftKalfAfv", "3.5");
    rij("VeerasNr", "2");
    // The ages of young stock are asked of a rearing farm only.
    rij("LftJvAan", "1.5", "~"), rij("LftJvAfv", "24.5", "~");
    rij("PcDrijfMk", "61"), rij("PcDrijfPi", "62"), rij("PcDrijfKa", "63");
    rij("Melk_LevFabriek.KgMelk", "900001"), rij("Melk_LevFabriek.PcVet", "4.41"), rij("Melk_LevFabriek.PcEiwit", "3.51");
    rij("Melk_LevFabriek.GhFosfor", "101"), rij("Melk_LevFabriek.GhUreum", "21");
    rij("Melk_ZelfZuivel.KgMelk", "1001"), rij("Melk_ZelfZuivel.PcVet", "4.21"), rij("Melk_ZelfZuivel.PcEiwit", "3.31");
    rij("Melk_ZelfZuivel.GhFosfor", "99"), rij("Melk_ZelfZuivel.GhUreum", "19");
    rij("Melk_Voeren.KgMelk", "2001"), rij("Melk_Overig.KgMelk", "3001");

    // --- sheet 1: areas, grazing, manure usage space
    const char* klassen = "HRNLA";
    const std::pair<const char*, double> landen[] = {{"Natuur", 2}, {"Graspr", 6}, {"Mais", 4}, {"Akker", 2.5}};
    for (auto [land, basis] : landen)
        for (int k = 0; k < 5; ++k) rij(std::string("Opp") + land + klassen[k], getal(basis + 0.01 * (k + 1)));
    const std::pair<const char*, const char*> koeDagen[] = {{"WeidMk_B", "101"}, {"WeidMk_O", "41"}, {"CombiMk_B", "21"},
                                                             {"CombiMk_O", "11"}, {"ZstvMk_B", "5"}, {"ZstvMk_O", "6"}};
    for (auto [s, d] : koeDagen) rij(std::string(s) + ".Dgn", d);
    rij("WeidMk_B.Uur", "8.5"), rij("WeidMk_O.Uur", "15.5"), rij("CombiMk_B.Uur", "6.5"), rij("CombiMk_O.Uur", "7.5");
    // The limited grazing of young stock is counted as unlimited days: 48 × 12 / 24 + 100.
    rij("WeidKa_B.Dgn", "48", "0"), rij("WeidKa_B.Uur", "12", "0"), rij("WeidKa_O.Dgn", "100", "124");
    rij("WeidPi_B.Dgn", "24", "0"), rij("WeidPi_B.Uur", "6", "0"), rij("WeidPi_O.Dgn", "90", "96");
    const std::pair<const char*, const char*> natuurgras[] = {
        {"WeidMk_B", "11"}, {"WeidMk_O", "12"}, {"ZstvMk_B", "13"}, {"ZstvMk_O", "14"}, {"CombiMk_B", "15"},
        {"CombiMk_O", "16"}, {"WeidPi_B", "17"}, {"WeidPi_O", "18"}, {"WeidKa_B", "19"}, {"WeidKa_O", "20"}};
    // The limited grazing of young stock has no days of its own here, so no nature-grass share.
    for (auto [s, w] : natuurgras) rij(std::string(s) + ".Vgn", w, std::string(s).find("_B") != std::string::npos &&
                                                                         (s[4] == 'P' || s[4] == 'K') ? "~" : "");
    rij("WeidOvg_Vgn", "21");
    rij("GebrRuimte_Dm1", "1234"), rij("GebrRuimte_Tot1", "2345"), rij("GebrRuimte_Tot2", "3456");

    // --- sheet 5: grazing animals, intensive livestock, arable farming
    rij("jnOvGraas", "true");
    for (int k = 1; k <= 17; ++k) {
        const std::string c = "OvGraas[" + n[k] + "].";
        rij(c + "nDieren", getal(10.5 + k));
        rij(c + "nIntern", getal(k), v.OvGraasVanMelkvee(k) ? getal(k) : "0");
        rij(c + "nAankoop", getal(k + 1)), rij(c + "nVerkoop", getal(k + 2)), rij(c + "PcDrijf", getal(10 + k));
        rij(c + "jnEigenVoer", k % 2 ? "true" : "false");
    }
    rij("jnIntensief", "true");
    for (int k = 1; k <= 7; ++k) {
        const std::string c = "Intensief.Categorie[" + n[k] + "].";
        const auto stallen = v.IntensiefStallen(k);
        if (stallen.empty()) continue;
        rij(c + "nDieren", getal(100 + k)), rij(c + "PcDrijf", getal(50 + k)), rij(c + "StalCod", stallen.back().first);
    }
    rij("Intensief.StalBalans.kgN", "501"), rij("Intensief.StalBalans.kgP2O5", "502"), rij("Intensief.StalBalans.Ton", "503");
    rij("jnAkkerbouw", "true");
    for (int g = 1; g <= 15; ++g) {
        const std::string c = "Akkerbouw.Gewassen[" + n[g] + "].";
        rij(c + "Opp_AkkH", "0.5"), rij(c + "Opp_AkkV", "0.25"), rij(c + "Opp_Mais", "0.1"), rij(c + "Opp_Gras", "0.15");
        rij(c + "Opp_Akker", "0.75"), rij(c + "Opp_Totaal", "1");
        const bool bp = v.AkkerNorm(g).metBP;
        for (const char* p : {"Hp", "Bp"}) {
            const bool dit = p[0] == 'H' || bp;
            rij(c + p + "Hoev[4]", "10.5", dit ? "" : "0"), rij(c + p + "Hoev[5]", "11.5", dit ? "" : "0");
            rij(c + p + "GehAfN", "5.25", dit ? "" : "0"), rij(c + p + "GehAfP", "1.25", dit ? "" : "0");
        }
    }
    rij("Akkerbouw.OppBraak", "0.55");

    // --- sheet 6: land use with rotation, follow crops, clover, geese, soil
    // Permanent and sown grass stand whatever the rotation; the farm-wide arable rotation is
    // loaded but, with rotation per land use, not read.
    rij("OppBlijGras", "30.5"), rij("OppRvoNatuur", "5.5"), rij("OppZaaiGras", "1.5");
    rij("OppContinuB", "2.5", "0"), rij("OppWisselB1", "1.5", "0");
    for (auto [rec, opp, wis, gras] : {std::tuple{"Teeltw_Graspr", "20.5", "2.5", "60"}, {"Teeltw_Mais", "10.5", "1.5", "40"},
                                       {"Teeltw_Akker", "5.5", "1.5", "30"}}) {
        rij(std::string(rec) + ".OppContinu", opp), rij(std::string(rec) + ".OppWissel1", wis);
        rij(std::string(rec) + ".PcGrasfase", gras);
    }
    rij("VolgGewas.Maisland.Opp.VangNiet", "1.11"), rij("VolgGewas.Maisland.Opp.VangWel", "1.12");
    rij("VolgGewas.Akkerland.Opp.VangNiet", "0.51"), rij("VolgGewas.Akkerland.Opp.VangWel", "0.52");
    rij("VolgGewas.Grasland.Opp.TeeltMais", "0.21"), rij("VolgGewas.Maisland.Opp.TeeltGras", "0.31");
    rij("VolgGewas.Akkerland.Opp.TeeltGras", "0.41"), rij("VolgGewas.Akkerland.Opp.TeeltMais", "0.42");
    rij("OppKlaver", "3.25"), rij("PcKlaver", "20.5");
    rij("Ganzen_Natuur.Opp", "1.25"), rij("Ganzen_Natuur.Schade", "101");
    rij("Ganzen_Graspr.Opp", "2.25"), rij("Ganzen_Graspr.Schade", "202");
    const std::pair<const char*, std::array<int, 6>> bodems[] = {{"PcBodemNatuur", {0, 0, 50, 50, 0, 0}},
                                                                 {"PcBodemGraspr", {10, 20, 30, 40, 0, 0}},
                                                                 {"PcBodemMais", {40, 30, 20, 10, 0, 0}},
                                                                 {"PcBodemAkker", {25, 25, 25, 25, 0, 0}}};
    for (const auto& [veld, delen] : bodems)
        for (int i = 1; i <= 6; ++i) rij(std::string(veld) + "[" + n[i] + "]", getal(delen[static_cast<std::size_t>(i - 1)]));
    int blok = 0;
    for (const char* rec : {"Organ_Natuur", "Organ_Graspr", "Organ_Mais", "Organ_Akker"}) {
        const std::string c = std::string(rec) + ".";
        rij(c + "cfMoerig", getal(0.51 + 0.01 * blok)), rij(c + "pcKust", getal(30 + blok)), rij(c + "pcHoog", getal(70 - blok));
        rij(c + "pcRegio", getal(80 + blok)), rij(c + "pcPerceel", getal(20 - blok));
        ++blok;
    }
    blok = 0;
    for (const char* rec : {"Miner_Natuur", "Miner_GrasCon", "Miner_GrasWis", "Miner_BouwCon", "Miner_BouwWis"}) {
        const std::string c = std::string(rec) + ".";
        rij(c + "pcRegio_OS", getal(60 + blok)), rij(c + "pcRegio_LUT", getal(70 + blok)), rij(c + "pcRegio_CN", getal(80 + blok));
        rij(c + "pcMonst_OS", getal(40 - blok)), rij(c + "pcMonst_LUT", getal(30 - blok)), rij(c + "pcMonst_CN", getal(20 - blok));
        rij(c + "pcHandm", "0");
        rij(c + "Regio_OS", getal(3.51 + blok)), rij(c + "Regio_SOC", getal(1.91 + blok));
        rij(c + "Regio_Lutum", getal(12.25 + blok)), rij(c + "Regio_CN", getal(11.5 + blok));
        rij(c + "Monst_OS", getal(4.51 + blok)), rij(c + "Monst_SOC", getal(2.41 + blok));
        rij(c + "Monst_Lutum", getal(15.125 + blok)), rij(c + "Monst_CN", getal(12.125 + blok));
        ++blok;
    }

    // --- sheet 7: sale and purchase of roughage, harvests of follow crops
    rij("Afvoer_Vgn.Hoev", "1001"), rij("Afvoer_Vgp.Hoev", "1002"), rij("Aanvoer_Vg.Hoev", "1003");
    int verkoop = 0;
    for (const char* veld : {"Afvoer_Gkn[3]", "Afvoer_Gkn[4]", "Afvoer_Gkp[3]", "Afvoer_Gkp[4]", "Afvoer_Sm[3]", "Afvoer_Sm[4]"}) {
        const std::string c = std::string(veld) + ".";
        rij(c + "Hoev", getal(2001 + verkoop)), rij(c + "N", getal(25.25 + verkoop)), rij(c + "P", getal(4.25 + verkoop));
        rij(c + "VEM", getal(851 + verkoop));
        ++verkoop;
    }
    rij("VolgGewas.OogstGrasOpgeven", "true"), rij("VolgGewas.OogstMaisOpgeven", "true"), rij("VolgGewas.OogstAkkerOpgeven", "true");
    int oogst = 0;
    for (const char* veld : {"VolgGewas.Maisland.OogstGras", "VolgGewas.Akkerland.OogstGras", "VolgGewas.Grasland.OogstMais",
                             "VolgGewas.Akkerland.OogstMais", "VolgGewas.Grasland.OogstAkker", "VolgGewas.Maisland.OogstAkker"}) {
        const std::string c = std::string(veld) + ".";
        rij(c + "Hoev", getal(3001 + oogst)), rij(c + "N", getal(30.25 + oogst)), rij(c + "P", getal(5.25 + oogst));
        rij(c + "VEM", getal(901 + oogst));
        ++oogst;
    }

    // --- sheet 8: digestion, separation (thick fraction, efficiency, digestate), stripping
    rij("jnMestVergisting", "true");
    rij("MestVergisting_Bed.Hoev_Ton", "5001"), rij("MestVergisting_Ext.Hoev_Ton", "5002");
    int substraat = 101;
    for (const char* deel : {"Vrd_Begin", "Vrd_Eind", "Aanvoer", "Afvoer"})
        for (const char* q : {"Ton", "kgN", "kgP"}) rij(std::string("MestVergisting_Bed.Substraat.") + deel + "." + q, getal(substraat++));
    rij("ScheidenDmGraas.jnScheiden", "true"), rij("ScheidenDmGraas.MethodeDik", "true"), rij("ScheidenDmGraas.MethodeVol", "true");
    rij("ScheidenDmGraas.DmInOpg", "true"), rij("ScheidenDmGraas.DmInGh1", "5.25"), rij("ScheidenDmGraas.DmInGh2", "2.25");
    rij("ScheidenDmGraas.DikTon", "301"), rij("ScheidenDmGraas.DikGh1", "8.25"), rij("ScheidenDmGraas.DikGh2", "4.25");
    // Each stream's quantity is read in the unit it is given in.
    rij("ScheidenDmGraas.HoevInTon", "1001"), rij("ScheidenDmGraas.HoevInPerc", "41", "~");
    rij("ScheidenDmStal.jnScheiden", "true"), rij("ScheidenDmStal.MethodeDik", "false"), rij("ScheidenDmStal.MethodeVol", "false");
    rij("ScheidenDmStal.Rendement", "51"), rij("ScheidenDmStal.DikGh0", "251");
    rij("ScheidenDmStal.HoevInTon", "1002", "~"), rij("ScheidenDmStal.HoevInPerc", "42");
    rij("ScheidenDigest.jnScheiden", "true"), rij("ScheidenDigest.MethodeDik", "true");
    rij("ScheidenDigest.DikTon", "302"), rij("ScheidenDigest.DikGh1", "9.25"), rij("ScheidenDigest.DikGh2", "5.25");
    rij("ScheidenDigest.HoevInPerc", "43");
    rij("jnMestStrippen", "true"), rij("MestStrippen.Renure_kgN", "401"), rij("MestStrippen.GebrZuurNr", "2");

    // --- sheet 9: manure kinds, stocks, flows, fertilisation, methods
    const char* soorten[] = {"DmGraas", "VmGraas", "DmStal", "VmStal", "Compost", "FracDun", "FracDik", "RenuWat", "MinConc", "Digest", "Overig"};
    for (int k = 2; k < 11; ++k) rij(std::string("jn") + soorten[k], "true");
    rij("DigestPcTAN", "61"), rij("OverigPcTAN", "62");
    for (int k = 0; k < 11; ++k) {
        const std::string s = soorten[k];
        rij(s + "Vrd_Begin.ton", getal(100 + k)), rij(s + "Vrd_Begin.ghN", "3.25"), rij(s + "Vrd_Begin.ghP2O5", "1.25");
        rij(s + "Vrd_Eind.ton", getal(120 + k)), rij(s + "Vrd_Eind.ghN", "3.5"), rij(s + "Vrd_Eind.ghP2O5", "1.5");
        const char* q[] = {"Ton", "kgN", "kgP2O5"};
        for (int i = 0; i < 3; ++i) rij(s + "Aan." + q[i], getal(200 + 10 * k + i)), rij(s + "Afv." + q[i], getal(400 + 10 * k + i));
    }
    for (int j = 1; j <= 11; ++j) {
        for (int g = 1; g <= 15; ++g) rij("OmToedAkker[" + n[g] + "][" + n[j] + "]", getal(0.25 * g + j));
        int kol = 0;
        for (const char* veld : {"OmToedAkkerVang", "OmToedAkkerVolg", "OmToedMais", "OmToedMaisVang", "OmToedMaisVolg", "OmToedGrasVolg", "OmToedNatuur"})
            rij(std::string(veld) + "[" + n[j] + "]", getal(20 + 0.5 * kol++ + j));
    }
    const std::pair<const char*, std::vector<int>> methoden[] = {{"PcMethodeDmGras", {5, 10, 15, 20, 25, 25}},
                                                                 {"PcMethodeDmBouw", {10, 20, 30, 20, 20}},
                                                                 {"PcMethodeMcGras", {25, 25, 20, 10, 10, 10}},
                                                                 {"PcMethodeMcBouw", {30, 30, 20, 10, 10}},
                                                                 {"PcMethodeUreKor", {60, 40}},
                                                                 {"PcMethodeUreVlb", {50, 30, 20}}};
    for (const auto& [veld, delen] : methoden)
        for (std::size_t i = 0; i < delen.size(); ++i) rij(std::string(veld) + "[" + n[i + 1] + "]", getal(delen[i]));
    rij("VizuraVrdBegin", "101"), rij("VizuraAanvoer", "102"), rij("VizuraVrdEind", "103");

    // --- sheet 10: two urea fertilisers, granular and liquid, so that both method groups are asked
    const std::pair<const char*, const char*> kunstmest[] = {{"Omschr", "Ureum korrel"}, {"KmCode", "KM_OVERIG"}, {"Aanvoer", "1000"},
                                                             {"Afvoer", "0"}, {"VrdBegin", "0"}, {"VrdEind", "0"}, {"Namm", "0"},
                                                             {"Nnit", "0"}, {"Nure", "46"}, {"Fosf", "0"}, {"Kali", "0"},
                                                             {"CaCO3", "0"}, {"MgCO3", "0"}};
    for (int b = 1; b <= 2; ++b) {
        for (auto [veld, w] : kunstmest)
            rij("Kunstmesten[" + n[b] + "]." + veld, b == 2 && std::strcmp(veld, "Omschr") == 0 ? "Ureum vloeibaar" : w);
        rij("Kunstmesten[" + n[b] + "].VormVlb", b == 2 ? "true" : "false");
    }

    // --- sheet 11: milking parlours (the first, a rotary heated by electricity, the second a
    // milking robot), storage, bedding, energy. The choices a parlour kind does not ask keep the
    // cleared window's.
    const std::string stal1[] = {"true", "61", "2", "12", "2", "true", "2", "2", "2", "1", "true", "true"};
    const std::string stal2[] = {"true", "39", "3", "8", "2", "true", "1", "1", "1", "2", "false", "false"};
    const std::string stal1Terug[] = {"", "", "", "", "", "", "~", "", "", "", "", ""};
    const std::string stal2Terug[] = {"", "", "", "~", "", "", "", "", "", "", "", ""};
    const char* stalVelden[] = {"jnAanwezig", "PcAandeel", "MelkSysteemNr", "nMelkstellen", "nMelkmalenNr", "RuimeLeiding",
                                "nAmsSystemen", "ReinSysteemNr", "ReinAfvoerNr", "EnergieBronNr", "WarmeTerug", "VoorKoeler"};
    for (int i = 0; i < 12; ++i) {
        rij(std::string("Melkstallen[1].") + stalVelden[i], stal1[i], stal1Terug[i]);
        rij(std::string("Melkstallen[2].") + stalVelden[i], stal2[i], stal2Terug[i]);
    }
    rij("CapMestopslag", "2501"), rij("MethOxi_Aanwezig", "true"), rij("MethOxi_SoortNr", "2"), rij("MethOxi_Opslag", "1501");
    const std::pair<const char*, std::array<int, 3>> strooisel[] = {
        {"StrooiBest_Stro", {40, 30, 20}}, {"StrooiBest_Zaag", {30, 30, 30}}, {"StrooiBest_Kalk", {20, 20, 20}}, {"StrooiBest_Over", {10, 20, 30}}};
    for (const auto& [veld, delen] : strooisel) {
        rij(std::string(veld) + ".Melkvee", getal(delen[0])), rij(std::string(veld) + ".OvGraas", getal(delen[1]));
        rij(std::string(veld) + ".Intensief", getal(delen[2]));
    }
    rij("EneProdEleAanw", "true"), rij("EneProdEleBedr", "50001"), rij("EneProdEleTerug", "10001");
    for (int i = 1; i <= 4; ++i) rij("EneProdEleHerk[" + n[i] + "]", getal(10 * i));
    rij("EneProdGasAanw", "true"), rij("EneProdGasBedr", "20001"), rij("EneProdGasTerug", "5001");
    // Electricity heats the first parlour and is produced, gas the second: the rules tick both
    // boxes and close them, whatever the plan says. Propane and diesel are the plan's own.
    rij("jnEneAanw_Elek", "false", "true"), rij("jnEneAanw_Gas", "false", "true");
    rij("jnEneAanw_Prop", "true"), rij("jnEneAanw_Olie", "false"), rij("jnEneAanw_Dies", "true");
    for (const char* d : {"Elek", "Gas", "Prop", "Olie", "Dies"}) rij(std::string("jnEneRegis_") + d, "true");
    int energie = 0;
    for (const char* d : {"Elek", "Gas", "Prop", "Olie", "Dies", "LwLtr"}) {
        // The use of a carrier the farm does not have is not read.
        const bool olie = std::strcmp(d, "Olie") == 0;
        rij(std::string("EneVerbruikRegis.") + d + ".Totaal", getal(60001 + 1000 * energie), olie ? "0" : "");
        rij(std::string("EneVerbruikRegis.") + d + ".Overig", getal(1001 + energie), olie ? "0" : "");
        ++energie;
    }
    rij("EneGroen_PcElek", "21"), rij("EneGroen_PcGas", "22"), rij("EneGroen_PcDies", "23");

    // --- sheet 12: the internal edition's parameters and the peat hydrology
    rij("Param_Gras.jnOpg", "true"), rij("Param_Gras.VEMgat", "true"), rij("Param_Gras.OpnMk", "1001");
    rij("Param_Gras.GehVEM", "951"), rij("Param_Gras.GehRE", "181"), rij("Param_Gras.GehP", "4.25"), rij("Param_Gras.GehCH4", "21.25");
    rij("Param_OpnVg.jnOpg", "true"), rij("Param_OpnVg.PcHuis", "61");
    rij("Param_Gewicht.jnOpg", "true"), rij("Param_Gewicht.Factor", "1.125");
    rij("Param_VemBeh.jnOpg", "true"), rij("Param_VemBeh.Factor", "1.05"), rij("Param_VemBeh.VEMgat", "true");
    rij("Param_Pens.jnSelectie", "true"), rij("Param_Pens.Correctie", "1.25");
    rij("Param_MethOxi.jnOxidatie", "true"), rij("Param_MethOxi.PcOxidatie", "31");
    rij("Param_Veen.jnOpg", "true"), rij("Param_Veen.Nveenmin", "201");
    int hydro = 1;
    for (const char* h : {"grond_dom", "grond_dek", "profiel_dom", "profiel_dek", "arche_dom", "arche_dek", "slootafs",
                          "maaiveld", "zompeil", "winpeil", "maatreg", "drainondw", "draindruk", "co2"})
        rij(std::string("Organ_Hydro.Kust.") + h, "k" + std::to_string(hydro++));
    for (const char* h : {"grond_dom", "grond_dek", "ontwat_dom", "ontwat_dek", "co2"})
        rij(std::string("Organ_Hydro.Hoog.") + h, "h" + std::to_string(hydro++));
    return t;
}

// Fields outside the table that do not come back as planted, each with its reason.
const std::vector<std::pair<std::regex, const char*>>& Uitzonderingen() {
    static const std::vector<std::pair<std::regex, const char*>> lijst = [] {
        std::vector<std::pair<std::regex, const char*>> l;
        auto uit = [&l](const char* patroon, const char* reden) { l.emplace_back(std::regex(patroon), reden); };
        uit("Programma|Release|Bestand_Versie|Bestand_Naam|XML_Type|XML_Schema|SheetKlaar|EvaluatieNum|EvaluatieTxt|"
            "IsBest.*|IsVersie.*|IsMestCheck|IsJaarPrognose|HistorieNr|LandCode",
            "the header is the window's edition and state, not the plan's");
        uit("FileHistorie[12]", "the history labels show a year only once it is read");
        uit("Dagnummer", "the end date is the navigator edition's");
        uit("Navigator.*|FosfaatRechten", "the navigator edition's sheet");
        uit("MinerEx_.*|MethodeUreum(Kor|Vlb)_Ex", "no control shows these");
        uit("Vrd(Begin|Aanleg|Eind)(Gk|Sm|Nt|Kv|Mp)\\[\\d+\\]\\.(OS|VEMex|VCRE|VCOS|CO2ex|N)",
            "batch values the grids do not show; N follows from RE");
        uit("Vrd(Begin|Eind)\\w+\\[\\d+\\]\\.PcNatuur|VrdAanleg(Sm|Nt|Kv|Mp)\\[\\d+\\]\\.PcNatuur",
            "only laid-in grass silage has a nature share; any other batch reads as having none");
        uit("Stallen\\[\\d\\]\\.StalNaam", "the housing name is the display text of its code");
        uit("Akkerbouw\\.Gewassen\\[\\d+\\]\\.(HpHoev|BpHoev)\\[[123]\\]|.*Reserve.*|.*Voer(N|P|VEM)",
            "arable values the sheet derives");
        uit("Intensief\\.(DmStal|VmStal)\\..*", "the manure of the intensive categories is derived by the sheet");
        uit("Teeltw_.*\\.(OppWissel|PcBouwfase)|VolgGewas\\.\\w+\\.Opp\\.TeeltAkker", "areas the sheet derives");
        uit("OppContinuB|OppWisselB1", "read only without rotation per land use");
        uit("Aanvoer_Vg\\.(N|P|VEM|KgDs|KgPr|VEMex)|Afvoer_\\w+(\\[\\d\\])?\\.(KgDs|KgPr|VEMex)|Afvoer_(Gkp|Sm|Gkn)\\[[12]\\]\\..*|"
            "Afvoer_Ov\\[\\d\\]\\..*",
            "sales the sheet derives from the stocks and norms");
        uit("EneVerbruikRegis\\.\\w+\\.Bedrijf|EneVerbruikRegis\\.LwEur\\..*|EneVerbruikRegis\\.Lw_in_Ltr", "energy the sheet derives");
        uit("OmToedGraspr\\[\\d+\\]|KmToedGraspr\\[\\d+\\]", "productive grassland gets the rest of the manure");
        uit("WeidDk_O\\..*|ZstvMk_[BO]\\.Uur|Melk_(Voeren|Overig)\\.(PcVet|PcEiwit|GhFosfor|GhUreum)|Weid(Pi|Ka)_O\\.Uur",
            "no control for these");
        uit("Scheiden(DmGraas|DmStal|Digest)\\.(Rendement|DikGh0|DikTon|DikGh1|DikGh2|DmInOpg|DmInGh1|DmInGh2|MethodeVol|HoevInTon)",
            "the values of the separation method a stream does not use");
        uit("Kunstmesten\\[\\d+\\]\\.KmCode|Strooisels\\[\\d+\\]\\.SoortNr", "an empty batch row reads as no fertiliser, the first bedding kind");
        return l;
    }();
    return lijst;
}

bool Uitzondering(const std::string& naam) {
    for (const auto& [patroon, reden] : Uitzonderingen())
        if (std::regex_match(naam, patroon)) return true;
    return false;
}

void Plant(TSchermInvoer& r, const TVeldRij& rij) {
    const TSchermVeldPlek p = ZoekSchermVeld(rij.veld);
    auto* a = reinterpret_cast<unsigned char*>(&r) + p.plek;
    switch (p.soort) {
        case TVeldSoort::Single: *reinterpret_cast<float*>(a) = TekstNaarGetal(rij.zet); break;
        case TVeldSoort::Geheel: *reinterpret_cast<std::int32_t*>(a) = static_cast<std::int32_t>(TekstNaarGetal(rij.zet)); break;
        case TVeldSoort::Boolean: *reinterpret_cast<bool*>(a) = rij.zet == "true"; break;
        case TVeldSoort::Tekst: *reinterpret_cast<std::string*>(a) = rij.zet; break;
        default: FAIL() << rij.veld << ": no field to plant in";
    }
}

// A grid row the plan leaves empty (a batch without description or amount, a housing record
// without animals) is not loaded: it reads as the cleared window's row.
bool LegeRij(const std::map<std::string, std::string>& plan, const std::string& naam) {
    static const std::regex partij(R"((Vrd\w+\[\d+\])\..*)"), stal(R"((Stallen\[\d\])\..*)");
    auto leeg = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    std::smatch m;
    if (std::regex_match(naam, m, partij)) return leeg(plan.at(m[1].str() + ".Omschr")) || leeg(plan.at(m[1].str() + ".Hoev"));
    if (std::regex_match(naam, m, stal))
        return TekstNaarGetal(plan.at(m[1].str() + ".nKoe")) + TekstNaarGetal(plan.at(m[1].str() + ".nPink")) +
                   TekstNaarGetal(plan.at(m[1].str() + ".nKalf")) == 0;
    return false;
}

bool Gelijk(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const bool getallen = !a.empty() && !b.empty() && a.find_first_not_of("-0123456789.,") == std::string::npos &&
                          b.find_first_not_of("-0123456789.,") == std::string::npos;
    return getallen && std::fabs(TekstNaarGetal(a) - TekstNaarGetal(b)) < 1e-4;
}

// The rows and parlours the field table does not reach, there and back with a distinct value in
// every field: a navigator monitoring in each column of both grids, and a ZUZ farm's second
// milking parlour in each ZUZ module.
TEST(PlanRondgang, NavigatorkolommenEnTweedeMelkstalKomenTerug) {
    {
        test::TOnthoudMeldingen meldingen;
        auto v = PlanVenster("qf_navigator");
        TPlanLijst plannen = VoorbeeldPlannen("navigator/kleihoeve_navigator.xml");
        ASSERT_FALSE(plannen.empty());
        TSchermInvoer r = plannen[0]->Invoer;
        for (int i = 1; i <= 24; ++i) r.Navigator_Hfd[i] = RecNavigator_Hfd{}, r.Navigator_Sub[i] = RecNavigator_Sub{};
        RecNavigator_Hfd& h = r.Navigator_Hfd[3];
        h.Dagnummer = 130;
        float* hfd[] = {&h.Mestafzet_Kg1, &h.Mestafzet_Kg2, &h.Ammoniak_Ha, &h.Ammoniak_GVE, &h.CO2_Bedr_Tot,
                        &h.CO2_Bedr_CH4, &h.CO2_Melk_Tot, &h.CO2_Melk_CH4, &h.Fosfaat_Recht, &h.Fosfaat_Prod};
        for (int k = 0; k < 10; ++k) *hfd[k] = static_cast<float>(1101 + 13 * k);
        RecNavigator_Sub& sb = r.Navigator_Sub[2];
        sb.Dagnummer = 160;
        float* sub[] = {&sb.Rantsoen_RE, &sb.Rantsoen_P, &sb.VoerBenut_N, &sb.VoerBenut_P, &sb.ZUZ_Voordeel1,
                        &sb.ZUZ_Voordeel2, &sb.JvPer10Mk, &sb.UrenWeiden, &sb.AandeelMais, &sb.VoerMelkEff,
                        &sb.AfvoerKoeien, &sb.MelkProdKoe, &sb.Melkvee_nKoe, &sb.Melkvee_nPink, &sb.Melkvee_nKalf};
        for (int k = 0; k < 15; ++k) *sub[k] = static_cast<float>(21 + 3 * k);
        v->InvoerNaarScherm(r);
        const auto terug = v->SchermNaarInvoer();
        EXPECT_EQ(terug->Navigator_Hfd[3].Dagnummer, 130);
        for (int k = 0; k < 10; ++k) {
            const float* t = &terug->Navigator_Hfd[3].Mestafzet_Kg1 + k;
            EXPECT_EQ(*t, *hfd[k]) << "hoofdkolom " << k + 1;
        }
        EXPECT_EQ(terug->Navigator_Sub[2].Dagnummer, 160);
        for (int k = 0; k < 15; ++k) {
            const float* t = &terug->Navigator_Sub[2].Rantsoen_RE + k;
            EXPECT_EQ(*t, *sub[k]) << "subkolom " << k + 1;
        }
    }
    for (const int optie : {1, 2}) {
        SCOPED_TRACE("ZUZ-module " + std::to_string(optie));
        test::TOnthoudMeldingen meldingen;
        auto v = PlanVenster("zuz_intern");
        TPlanLijst plannen = VoorbeeldPlannen("zuz/zandhoeve_melkvee_zuz013.xml");
        ASSERT_FALSE(plannen.empty());
        TSchermInvoer r = plannen[0]->Invoer;
        r.OptieNr = optie;
        r.Melkstallen[1].jnAanwezig = r.Melkstallen[2].jnAanwezig = true;
        r.Melkstallen[1].PcAandeel = 65, r.Melkstallen[2].PcAandeel = 35;
        r.Melkstallen[1].MelkSysteemNr = 2, r.Melkstallen[2].MelkSysteemNr = 3;
        v->InvoerNaarScherm(r);
        const auto terug = v->SchermNaarInvoer();
        // The short form asks the second parlour's presence and share only.
        for (int p = 1; p <= 2; ++p) {
            EXPECT_TRUE(terug->Melkstallen[p].jnAanwezig) << p;
            EXPECT_EQ(terug->Melkstallen[p].PcAandeel, r.Melkstallen[p].PcAandeel) << p;
        }
        EXPECT_EQ(terug->Melkstallen[1].MelkSysteemNr, 2);
    }
}

// The external edition hides the internal extras and screening: a plan that has them loads
// without touching their controls, which stay as the cleared window has them, and reads back
// without them.
TEST(PlanRondgang, VerborgenInvoerVanDeExterneEditieBlijftLeeg) {
    test::TOnthoudMeldingen meldingen;
    auto leeg = PlanVenster("vum_extern");
    auto v = PlanVenster("vum_extern");
    TPlanLijst plannen = VoorbeeldPlannen("kleihoeve_melkvee_klei_zonder_beweiden.xml");
    ASSERT_FALSE(plannen.empty());
    TSchermInvoer r = plannen[0]->Invoer;
    r.ScreeningAan = true;
    r.Param_OpnVg.jnOpg = true, r.Param_OpnVg.PcHuis = 35;
    r.Param_Gewicht.jnOpg = true, r.Param_Gewicht.Factor = 1.125f;
    r.Param_VemBeh.jnOpg = true, r.Param_VemBeh.Factor = 0.95f;
    r.Param_Pens.jnSelectie = true, r.Param_Pens.Correctie = 0.85f;
    r.Param_MethOxi.jnOxidatie = true, r.Param_MethOxi.PcOxidatie = 45;
    v->InvoerNaarScherm(r);
    for (const char* n : {"ChkScreenen", "RbtOpnVgJa", "SpeHuiskavel", "RbtGewichtJa", "SpeGewFactor", "RbtVemBehJa", "SpeVemFactor",
                          "RbtPensJa", "SpeCorrectieCH4", "RbtOxidatieJa", "SpeOxidatieCH4"}) {
        const TControl& c = v->C(n);
        EXPECT_FALSE(v->Model().Getoond(c)) << n;
        EXPECT_EQ(c.tekst, leeg->C(n).tekst) << n;
        EXPECT_EQ(c.vink, leeg->C(n).vink) << n;
    }
    const auto terug = v->SchermNaarInvoer();
    EXPECT_FALSE(terug->ScreeningAan);
    EXPECT_FALSE(terug->Param_OpnVg.jnOpg);
    EXPECT_FALSE(terug->Param_Gewicht.jnOpg);
    EXPECT_FALSE(terug->Param_VemBeh.jnOpg);
    EXPECT_FALSE(terug->Param_Pens.jnSelectie);
    EXPECT_FALSE(terug->Param_MethOxi.jnOxidatie);
}

// The housing and spreading measures show and load wherever their groups show a dairy farm (the
// internal and both Marvic editions), so a plan saved with them reopens with them; elsewhere they
// stay as the cleared window has them and read back as none, which the edition's message names.
TEST(PlanRondgang, MaatregelenKomenTerugWaarHunGroepenStaan) {
    const struct {
        const char* editie;
        const char* voorbeeld;
        bool terug;
    } gevallen[] = {
        {"vum_intern", "kleihoeve_melkvee_klei_zonder_beweiden.xml", true},
        {"qf_standaard", "navigator/kleihoeve_navigator.xml", true},
        {"qf_navigator", "navigator/kleihoeve_navigator.xml", true},
        {"vum_extern", "kleihoeve_melkvee_klei_zonder_beweiden.xml", false},
        {"vum_veenweid", "kleihoeve_melkvee_klei_zonder_beweiden.xml", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.editie);
        test::TOnthoudMeldingen meldingen;
        auto v = PlanVenster(g.editie);
        TPlanLijst plannen = VoorbeeldPlannen(g.voorbeeld);
        ASSERT_FALSE(plannen.empty());
        TSchermInvoer r = plannen[0]->Invoer;
        // Two that every housing allows and nothing excludes.
        r.MaatregelStal[7] = true;  // lime in the cubicles
        r.MaatregelToed[2] = true;  // half the manure under favourable conditions
        v->InvoerNaarScherm(r);
        const auto terug = v->SchermNaarInvoer();
        EXPECT_EQ(terug->MaatregelStal[7], g.terug);
        EXPECT_EQ(terug->MaatregelToed[2], g.terug);
        for (int i : {1, 2, 3, 4, 5, 6, 8}) EXPECT_FALSE(terug->MaatregelStal[i]) << i;
        // The sheet shows the measures where they are read, and the internal parameters and the
        // soil hydrology in the internal edition: a group the edition hides hides its fields.
        // (The parameters' group shows in the peat edition too, for its grassland parameters.)
        const std::string e = g.editie;
        EXPECT_EQ(v->Model().Getoond(v->C("ChkMaatToed2")), g.terug);
        if (e != "vum_veenweid") {
            EXPECT_EQ(v->Model().Getoond(v->C("RbtGewichtJa")), e == "vum_intern");
        }
        EXPECT_EQ(v->Model().Getoond(v->C("EdtOrganK_co2")), e == "vum_intern");
        const TRelease editie = *EditieUitNaam(g.editie);
        const std::vector<std::string> weg = NietInEditie(r, editie);
        EXPECT_EQ(std::count(weg.begin(), weg.end(), "maatregelen stal en mesttoediening"), g.terug ? 0 : 1);
    }
}

TEST(PlanRondgang, ElkGeladenVeldKomtTerug) {
    for (const char* voorbeeld : {"zandhoeve_melkvee_zand_beweiden.xml", "kleihoeve_melkvee_klei_zonder_beweiden.xml",
                                  "veenhoeve_jongvee_veen_schapen.xml"}) {
        SCOPED_TRACE(voorbeeld);
        TPlanLijst plannen = VoorbeeldPlannen(voorbeeld);
        ASSERT_FALSE(plannen.empty());
        test::TOnthoudMeldingen meldingen;
        auto venster = PlanVenster("vum_intern");
        THoofdvenster& v = *venster;
        std::map<std::string, std::string> leeg;
        for (const TVeld& f : VeldenVan(*v.SchermNaarInvoer())) leeg[f.Naam] = f.Waarde;
        TSchermInvoer& plan = plannen[0]->Invoer;
        const std::vector<TVeldRij> velden = Velden(v);
        for (const TVeldRij& rij : velden) Plant(plan, rij);
        v.InvoerNaarScherm(plan);
        // Field, control, shown text: each planted value stands in its own control, so two fields
        // loaded into each other's controls fail here even when they are read back crosswise.
        std::map<std::string, const TBinding*> bindingVan;
        for (const TBinding& b : SchermBindingen())
            if (!b.veld.empty() && b.zet != TZet::geen && !b.afgeleid) bindingVan.emplace(b.veld, &b);
        int getoond = 0;
        for (const TVeldRij& rij : velden) {
            const auto it = bindingVan.find(rij.veld);
            // A row read back as something else than planted is not shown as planted either.
            if (rij.terug != rij.zet || it == bindingVan.end() || (it->second->laden && !it->second->laden(v, plan))) continue;
            const TControl& c = v.C(it->second->control);
            std::string tekst;
            switch (c.soort) {
                case TSoortControl::spin:
                case TSoortControl::edit: tekst = c.tekst; break;
                case TSoortControl::vink: tekst = c.vink == TVinkStand::aan ? "true" : "false"; break;
                default: continue;
            }
            if (c.soort == TSoortControl::vink && rij.zet != "true" && rij.zet != "false") continue;
            ++getoond;
            EXPECT_TRUE(Gelijk(tekst, rij.zet)) << rij.veld << " -> " << c.naam << " shows " << tekst << ", planted " << rij.zet;
        }
        EXPECT_GT(getoond, 200);
        // The same by name, independent of the binding table, for fields that lie side by side.
        const std::pair<const char*, const char*> controlVan[] = {
            {"Melk_LevFabriek.KgMelk", "SpeMelk1"}, {"Melk_ZelfZuivel.KgMelk", "SpeMelk2"}, {"Melk_Voeren.KgMelk", "SpeMelk3"},
            {"Melk_Overig.KgMelk", "SpeMelk4"}, {"Melk_LevFabriek.PcVet", "SpeVet1"}, {"Melk_LevFabriek.PcEiwit", "SpeEiwit1"},
            {"Melk_LevFabriek.GhFosfor", "SpeFosfor1"}, {"Melk_LevFabriek.GhUreum", "SpeUreum1"},
            {"EneGroen_PcElek", "SpeEneElecGroen"}, {"EneGroen_PcGas", "SpeEneGasBio"}, {"EneGroen_PcDies", "SpeEneDiesHVO"},
            {"EneProdEleBedr", "SpeEneEleProd"}, {"EneProdEleTerug", "SpeEneEleTerug"}, {"CapMestopslag", "SpeCapMestopslag"},
            {"MethOxi_Opslag", "SpeOxidatieMopex"}, {"OppBlijGras", "SpeOppBlijGras"}, {"OppRvoNatuur", "SpeOppRvoNatuur"},
            {"OppZaaiGras", "SpeOppZaaiGras"}, {"Melkstallen[1].PcAandeel", "SpePcMelkstal1"},
            {"Melkstallen[2].PcAandeel", "SpePcMelkstal2"}, {"Teeltw_Graspr.OppContinu", "SpeOppGrasprCon"},
            {"Teeltw_Mais.OppContinu", "SpeOppMaisCon"}};
        for (const auto& paar : controlVan) {
            const std::string veld = paar.first, control = paar.second;
            const auto rij = std::find_if(velden.begin(), velden.end(), [&veld](const TVeldRij& r) { return r.veld == veld; });
            ASSERT_NE(rij, velden.end()) << veld;
            EXPECT_TRUE(Gelijk(v.C(control).tekst, rij->zet)) << veld << " -> " << control << " shows " << v.C(control).tekst
                                                              << ", planted " << rij->zet;
        }
        const auto terug = v.SchermNaarInvoer();
        for (const std::string& m : meldingen.meldingen) ADD_FAILURE() << "message while loading: " << m;

        std::map<std::string, std::string> geplant, gelezen;
        for (const TVeld& f : VeldenVan(plan)) geplant[f.Naam] = f.Waarde;
        for (const TVeld& f : VeldenVan(*terug)) gelezen[f.Naam] = f.Waarde;
        std::map<std::string, const TVeldRij*> inTabel;
        for (const TVeldRij& rij : velden) inTabel[rij.veld] = &rij;
        for (const auto& [naam, waarde] : gelezen) {
            if (const auto it = inTabel.find(naam); it != inTabel.end()) {
                const std::string& verwacht = it->second->terug == "~" ? leeg[naam] : it->second->terug;
                EXPECT_TRUE(Gelijk(waarde, verwacht)) << naam << ": planted " << it->second->zet << ", expected " << verwacht
                                                      << ", read " << waarde;
            } else if (LegeRij(geplant, naam)) {
                EXPECT_TRUE(Gelijk(waarde, leeg[naam])) << naam << " of an empty row: " << leeg[naam] << " -> " << waarde;
            } else if (!Uitzondering(naam)) {
                // A batch's quantities and contents are shown as numbers in their column's format.
                const bool partij = naam.rfind("Vrd", 0) == 0 && TekstNaarGetal(waarde) == TekstNaarGetal(geplant[naam]);
                EXPECT_TRUE(partij || Gelijk(waarde, geplant[naam])) << naam << ": " << geplant[naam] << " -> " << waarde;
            }
        }
    }
}

}  // namespace
}  // namespace tolvane
