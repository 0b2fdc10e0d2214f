// A plan into the window as the sheets load it: the history years it names, the boxes the
// window's own rules have closed, the postcode's soil values, the young-stock housing grid, the
// navigator's dates and the values that are not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "input/post_read.h"
#include "model/native_file.h"
#include "model/numbers.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "sheets/file_commands.h"
#include "sheets/main_window.h"
#include "sheets/norm_services.h"
#include "sheets_support.h"
#include "shipped_norms.h"
#include "xml/import.h"

namespace tolvane {
namespace {

TNormen& Normen() {
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    return *normen;
}

TPlanLijst Voorbeeld(const char* naam) {
    TPlanLijst plannen;
    TRapportage rapportage;
    TMeldingen meldingen;
    xml::Document doc;
    doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/" + naam);
    UitlezenXML(true, plannen, doc, &Normen(), &rapportage, &meldingen);
    return plannen;
}

std::unique_ptr<THoofdvenster> Venster(const char* editie) {
    auto v = std::make_unique<THoofdvenster>(*EditieUitTekst(editie));
    KoppelNormen(*v, Normen());
    v->BeginToestand();
    v->AllesLeegMaken();
    return v;
}

// A small dairy farm with grassland on sand that the cycle program shows with its housing and
// energy sheet.
std::unique_ptr<TSchermInvoer> KleinPlan() {
    auto r = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*r);
    r->Jaartal = 2024, r->TypeBedrijfNr = 1, r->OptieNr = 2, r->VeerasNr = 1;
    r->nKoe = 100, r->Melk_LevFabriek.KgMelk = 800000;
    r->OppGrasprH = 40;
    r->Postcode = "5491AA";
    return r;
}

struct TGeenDialogen : IBestandDialogen {
    std::optional<std::string> Opslaan(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Openen() override { return std::nullopt; }
    std::optional<std::string> OpenenHistorie() override { return std::nullopt; }
};

TEST(PlanLaden, HistoriejarenDieHetPlanNoemtWordenGelezen) {
    test::TTijdelijkeMap map;
    test::TOnthoudMeldingen meldingen;
    THoofdvenster venster(*EditieUitTekst("vum_intern"));
    KoppelNormen(venster, Normen());
    TGeenDialogen dialogen;
    TBestandCommandos commandos(venster, Normen(), dialogen);
    venster.BeginToestand();
    venster.AllesLeegMaken();

    TPlanLijst plannen = Voorbeeld("zandhoeve_melkvee_zand_beweiden.xml");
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

    EXPECT_TRUE(commandos.Historie().jnHistorie1());
    EXPECT_EQ(venster.C("LblHistorie1").tekst, map / "vorig.tvn");
    EXPECT_EQ(venster.C("BtnHistorie1").bijschrift, "Verwijder");
    EXPECT_FALSE(commandos.Historie().jnHistorie2());
    EXPECT_EQ(venster.C("LblHistorie2").tekst, "");
    EXPECT_EQ(venster.C("BtnHistorie2").bijschrift, "Selecteer");
    EXPECT_EQ(venster.SchermNaarInvoer()->FileHistorie1, map / "vorig.tvn");
    EXPECT_TRUE(meldingen.meldingen.empty()) << meldingen.meldingen.front();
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
        auto v = Venster("vum_intern");
        auto r = KleinPlan();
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
    auto r = KleinPlan();
    r->PcBodemGraspr[4] = 100;
    RecBodemMiner& m = r->Miner_GrasCon;
    m = RecBodemMiner{};
    m.pcRegio_OS = m.pcRegio_LUT = m.pcRegio_CN = 100;
    auto v = Venster("vum_intern");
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
    AanvullenNaLezen(gelezen, Normen());
    auto ri = std::make_unique<TRekenInvoer>();
    VulRekenObject(gelezen, *ri, Normen());
    for (auto [venster, conversie] : {std::pair{terug->Miner_GrasCon.Regio_SOC, ri->Miner_GrasCon.Regio_SOC},
                                      {terug->Miner_GrasCon.Regio_OS, ri->Miner_GrasCon.Regio_OS},
                                      {terug->Miner_GrasCon.Regio_Lutum, ri->Miner_GrasCon.Regio_Lutum},
                                      {terug->Miner_GrasCon.Regio_CN, ri->Miner_GrasCon.Regio_CN}}) {
        EXPECT_GT(venster, 0);
        EXPECT_EQ(venster, conversie);
    }
    EXPECT_EQ(BevindingenInvoer(gelezen, *ri, Normen()).find("regio:"), std::string::npos);
    // A farm with its own carbon figures is left to them, by the window as by the reader.
    r->Perc_Koolstof = true;
    gelezen = *r;
    AanvullenNaLezen(gelezen, Normen());
    EXPECT_EQ(gelezen.Miner_GrasCon.Regio_SOC, 0);
}

TEST(PlanLaden, JongveebedrijfHeeftEenStalEnGeenMelkstal) {
    // A rearing farm shows one housing system and reads back that one, with no second empty
    // stall and no milking parlour; a dairy farm loaded next has its eight rows again.
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("vum_intern");
    TPlanLijst plannen = Voorbeeld("veenhoeve_jongvee_veen_schapen.xml");
    v->InvoerNaarScherm(plannen[0]->Invoer);
    EXPECT_EQ(v->C("GrdStallen").rijen, 2);
    const auto terug = v->SchermNaarInvoer();
    EXPECT_EQ(terug->Stallen[1].StalCod, "HA2_100");
    EXPECT_EQ(terug->Stallen[1].nPink, plannen[0]->Invoer.Stallen[1].nPink);
    EXPECT_EQ(terug->Stallen[2], RecStal{});
    EXPECT_FALSE(terug->Melkstallen[1].jnAanwezig);
    EXPECT_FALSE(terug->Melkstallen[2].jnAanwezig);

    auto r = KleinPlan();
    r->Stallen[2].StalCod = "HA1_100", r->Stallen[2].nKoe = 10;
    r->Stallen[1].StalCod = "HA1_100", r->Stallen[1].nKoe = 90;
    v->InvoerNaarScherm(*r);
    const TControl& g = v->C("GrdStallen");
    ASSERT_EQ(g.rijen, 9);
    EXPECT_EQ(v->Model().Cel(g, 1, 8).soort, v->Model().Cel(g, 1, 1).soort);
    EXPECT_EQ(v->SchermNaarInvoer()->Stallen[2].nKoe, 10);
}

TEST(PlanLaden, GeenGetalTeltAlsBovenNul) {
    // An amount that is not a number passes the loading's "above 0": the digester is ticked.
    test::TOnthoudMeldingen meldingen;
    auto v = Venster("vum_intern");
    auto r = KleinPlan();
    r->jnMestVergisting = true;
    r->MestVergisting_Bed.Hoev_Ton = std::numeric_limits<float>::quiet_NaN();
    v->InvoerNaarScherm(*r);
    EXPECT_EQ(v->C("ChkVergistenBedrijf").vink, TVinkStand::aan);
    EXPECT_EQ(v->C("ChkVergistenExtern").vink, TVinkStand::uit);
}

}  // namespace
}  // namespace tolvane
