// The user's series of edits on an example plan through the controls' handlers: the plan read
// back holds them, passes the sheets' checks and calculates. A second parlour type ticked while
// its lists are still empty is flagged instead of reaching the calculation as choice 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/numbers.h"
#include "rules_script.h"
#include "rules_support.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

using test::TRegelVenster;
using test::TScriptStap;

// The edit as the control's own handler takes it.
void PasToe(TRegelVenster& w, const TScriptStap& s) {
    TControl& c = w.v.C(s.control);
    test::NaarBlad(w.v, c);
    ASSERT_EQ(w.v.C("TabTolvane").index, test::BladVan(w.v, c)) << s.control << ": the page is not open";
    ASSERT_TRUE(c.zichtbaar && c.ingeschakeld) << s.control << " is not the user's to change";
    const std::string waarde = s.waarde;
    switch (c.soort) {
        case TSoortControl::rooster:
            w.m().ZetCel(c, s.kolom, s.rij, waarde);
            w.r().CelGewijzigd(c, s.kolom, s.rij);
            return;
        case TSoortControl::vink:
            // A click changes the box: the window's test clicks it.
            ASSERT_NE(c.vink == TVinkStand::aan, waarde == "1") << s.control;
            w.m().ZetVink(c, waarde == "1" ? TVinkStand::aan : TVinkStand::uit);
            break;
        case TSoortControl::radio:
            ASSERT_NE(c.vink, TVinkStand::aan) << s.control;
            w.m().KiesRadio(c);
            break;
        case TSoortControl::keuze: {
            const auto it = std::find(c.items.begin(), c.items.end(), waarde);
            ASSERT_NE(it, c.items.end()) << s.control << ": " << waarde;
            w.m().ZetIndex(c, static_cast<int>(it - c.items.begin()));
            break;
        }
        default: w.m().ZetTekst(c, waarde); break;
    }
    w.m().RoepHandler(c.naam);
}

// Every sheet checked without messages; the messages of the sheets that fail.
std::vector<std::string> Controleer(TRegelVenster& w) {
    for (int s = 0; s <= 13; ++s) w.v.ControleerSheet(s, false);
    for (int s = 51; s <= 53; ++s) w.v.ControleerSheet(s, false);
    if (w.v.isInvoerOk()) return {};
    test::TOnthoudMeldingen meldingen;
    for (int s = 0; s <= 13; ++s)
        if (!w.v.FSheetOk[static_cast<std::size_t>(s)]) w.v.ControleerSheet(s, true);
    return meldingen.meldingen.empty() ? std::vector<std::string>{"a page of the side branches"} : meldingen.meldingen;
}

struct TScriptVenster : TRegelVenster {
    TScriptVenster() : TRegelVenster(test::ScriptEditie()), diensten(v, *normen) {
        v.Reken = &diensten;
        plan = test::ScriptPlan(*normen);
        if (!plan) return;
        test::TOnthoudMeldingen stil;
        v.InvoerNaarScherm(*plan);
        v.FModusInvoer = invoer_gebruiker;
    }
    ~TScriptVenster() { v.Reken = nullptr; }
    TRekenDiensten diensten;
    std::unique_ptr<TSchermInvoer> plan;
};

TEST(BewerkingsScript, VoorbeeldBewerktGecontroleerdEnBerekend) {
    TScriptVenster w;
    ASSERT_TRUE(w.plan);
    ASSERT_EQ(Controleer(w), std::vector<std::string>{});
    // The rows the script fills are empty in the example.
    ASSERT_EQ(w.m().Cel(w.v.C("GrdKunstmest"), 1, 6).tekst, "");
    ASSERT_EQ(w.m().Cel(w.v.C("GrdStrooisel"), 1, 11).tekst, "");
    const double zaagsel = TekstNaarGetal(w.T("EdtStrooisel20"));
    test::TOnthoudMeldingen meldingen;
    for (const TScriptStap& s : test::BewerkingsScript()) {
        SCOPED_TRACE(s.control);
        PasToe(w, s);
    }
    EXPECT_TRUE(meldingen.meldingen.empty()) << meldingen.meldingen.front();
    EXPECT_EQ(Controleer(w), std::vector<std::string>{});

    const auto terug = w.v.SchermNaarInvoer();
    EXPECT_EQ(terug->Veehouder, "Maatschap Zandkant");
    EXPECT_EQ(terug->Gevolmachtigde1, "J. Jansen");
    EXPECT_EQ(terug->nKoe, 98);
    EXPECT_EQ(terug->Kunstmesten[6].Aanvoer, "2000");
    EXPECT_EQ(TekstNaarGetal(terug->Kunstmesten[6].Nure), 46);
    EXPECT_EQ(terug->Strooisels[10].SoortNr, 2);
    EXPECT_EQ(terug->EneVerbruikRegis.Dies.Totaal, 9000);
    EXPECT_EQ(terug->EneProdEleTerug, 20000);  // lowered with the production
    EXPECT_TRUE(terug->Melkstallen[2].jnAanwezig);
    EXPECT_EQ(terug->Melkstallen[1].PcAandeel, 60);
    EXPECT_EQ(terug->Melkstallen[2].ReinAfvoerNr, 2);
    EXPECT_EQ(terug->Afvoer_Gkp[3].Hoev, 5000);
    EXPECT_EQ(TekstNaarGetal(w.T("EdtStrooisel20")), zaagsel + 3000);
    w.diensten.SchermNaarInvoer();
    EXPECT_TRUE(w.diensten.Bereken()) << (meldingen.meldingen.empty() ? "" : meldingen.meldingen.back());
}

TEST(BewerkingsScript, TweedeMelkstalMetLegeKeuzesWordtGemeld) {
    TScriptVenster w;
    ASSERT_TRUE(w.plan);
    ASSERT_FALSE(w.plan->Melkstallen[2].jnAanwezig);
    ASSERT_EQ(w.v.C("CbxReinAfvoer2").index, -1);
    w.Vink("ChkStal2", true);
    w.Typ("SpePcMelkstal2", "40");
    // The number of milkings and the units are the system's defaults; the lists the user still
    // has to choose from are named.
    const auto fouten = Controleer(w);
    const std::string niet = " is niet ingevuld of heeft geen geldige waarde";
    for (const char* lijst : {"Toegepast melksysteem", "Afvoer van reinigingswater melkstal"})
        EXPECT_NE(std::find(fouten.begin(), fouten.end(), std::string("Melkstaltype 2: ") + lijst + niet), fouten.end()) << lijst;
    EXPECT_FALSE(w.v.FSheetOk[11]);
    EXPECT_EQ(w.v.C("CbxReinAfvoer2").kleur, kleur_fout);
    for (const std::string& f : fouten) EXPECT_EQ(f.rfind("Melkstaltype 2: ", 0), 0u) << f;

    for (auto [lijst, item] : {std::pair{"CbxMelksysteem2", "Doorloop"}, {"CbxReinAfvoer2", "Riool"}, {"CbxEnergieBron2", "Elektriciteit"}}) {
        TControl& c = w.v.C(lijst);
        w.m().ZetIndex(c, static_cast<int>(std::find(c.items.begin(), c.items.end(), item) - c.items.begin()));
        w.m().RoepHandler(lijst);
    }
    EXPECT_EQ(Controleer(w), std::vector<std::string>{});
    // A hidden list is not asked for: the cleaning of a robot with another system.
    EXPECT_FALSE(w.v.C("CbxReiniging2").zichtbaar);
    test::TOnthoudMeldingen meldingen;
    w.diensten.SchermNaarInvoer();
    EXPECT_TRUE(w.diensten.Bereken()) << (meldingen.meldingen.empty() ? "" : meldingen.meldingen.back());
}

// The examples as they are loaded pass the parlour lists: a type the plan does not have is
// unticked, a young-stock farm is asked only for its energy source.
TEST(BewerkingsScript, VoorbeeldenZonderMeldingOverMelkstallen) {
    for (const auto& pad : std::filesystem::directory_iterator(TOLVANE_EXAMPLES)) {
        if (pad.path().extension() != ".xml") continue;
        TRegelVenster w(test::ScriptEditie());
        TPlanLijst plannen;
        TRapportage rapportage;
        TMeldingen gelezen;
        xml::Document doc;
        doc.LaadBestand(pad.path().string());
        UitlezenXML(true, plannen, doc, w.normen.get(), &rapportage, &gelezen);
        ASSERT_FALSE(plannen.empty()) << pad.path();
        {
            test::TOnthoudMeldingen stil;
            w.v.InvoerNaarScherm(plannen[0]->Invoer);
        }
        w.v.FModusInvoer = invoer_gebruiker;
        test::TOnthoudMeldingen meldingen;
        w.v.ControleerSheet(11, true);
        for (const std::string& m : meldingen.meldingen) EXPECT_EQ(m.find("Melkstaltype"), std::string::npos) << pad.path() << ": " << m;
    }
}

}  // namespace
}  // namespace tolvane
