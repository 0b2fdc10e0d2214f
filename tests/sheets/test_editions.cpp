/*
 * Builds the main window for one edition after another and checks which tab sheets, captions,
 * lists and locked controls result. Most tests create a window, bring it to its start state, set
 * an index or radio in the control model and call the matching change handler, then read the
 * controls back. Setting the model and running the handler are separate steps here, in that order.
 * The last two tests need no window: they check the refusal text for a document kind and the
 * parsing of edition names.
 */
#include <gtest/gtest.h>

#include "model/numbers.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/program/editions.h"
#include "sheets/window/main_window.h"
#include "sheets_support.h"

namespace tolvane {
namespace {

// A window of an edition in its start state, as the creation leaves it.
struct TVenster {
    // The edition name must be one EditieUitTekst knows, since its result is dereferenced
    // unchecked. StalNaam has to be set before BeginToestand, which fills the housing grid: code
    // HA1_100 then reads "Stal HA1_100", the text the dairy test expects straight after
    // construction.
    explicit TVenster(const char* editie) : vGemaakt(MaakHoofdvenster(*EditieUitTekst(editie))), v(*vGemaakt) {
        v.StalNaam = [](const std::string& code) { return "Stal " + code; };
        v.BeginToestand();
    }
    // Both bounds are included and the numbers come out ascending, so the result compares directly
    // with a literal list. Only the sheet's own visible flag is read, not that of its parents.
    std::vector<int> Tabs(int van, int tot) {
        std::vector<int> uit;
        for (int i = van; i <= tot; ++i)
            if (v.C("TabSheet" + std::to_string(i)).zichtbaar) uit.push_back(i);
        return uit;
    }
    // The text must match an item exactly. A failed ASSERT leaves only this helper, so the calling
    // test goes on with the module it had.
    void KiesModule(const char* tekst) {
        TControl& c = v.C("CbxModule");
        auto it = std::find(c.items.begin(), c.items.end(), tekst);
        ASSERT_NE(it, c.items.end()) << tekst;
        v.Model().ZetIndex(c, static_cast<int>(it - c.items.begin()));
        v.CbxModuleChange();
    }
    std::unique_ptr<THoofdvenster> vGemaakt;
    // Refers to the window vGemaakt owns and must stay declared after it: members are initialised
    // in declaration order, and the reverse would dereference a pointer not yet constructed.
    THoofdvenster& v;
};

TEST(Edities, ExternMetKringlopen) {
    TVenster w("vum_extern");
    EXPECT_TRUE(w.v.jnOptieKring());
    // With the cycles option on, 14 and 24 are missing from the run 15 to 28, and 29 to 32 stay
    // hidden.
    EXPECT_EQ(w.Tabs(14, 32), (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28}));
    EXPECT_EQ(w.Tabs(0, 13), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // "ZUZ" hides every cycle tab, shows tab 14 and answers No for both side branches.
    w.v.Model().KiesRadio(w.v.C("RbtIntensiefJa"));
    // Both branches are put on Ja first, so that the Nee found after the module change must come
    // from that change and not from the start state.
    w.v.Model().KiesRadio(w.v.C("RbtAkkerbouwJa"));
    w.KiesModule("ZUZ");
    EXPECT_FALSE(w.v.jnOptieKring());
    // The range starts at 6 to take in the input sheets too: 6 to 11 were visible a moment ago and
    // are now gone.
    EXPECT_EQ(w.Tabs(6, 32), (std::vector<int>{14, 22}));
    EXPECT_EQ(w.v.C("RbtIntensiefNee").vink, TVinkStand::aan);
    EXPECT_EQ(w.v.C("RbtIntensiefJa").vink, TVinkStand::uit);
    EXPECT_EQ(w.v.C("RbtAkkerbouwNee").vink, TVinkStand::aan);
    EXPECT_FALSE(w.v.C("RbtIntensiefJa").ingeschakeld);
}

TEST(Edities, TabbladenPerEditie) {
    TVenster qf("qf_standaard");
    EXPECT_EQ(qf.v.C("TabSheet21").bijschrift, "Resultaat");
    EXPECT_EQ(qf.Tabs(14, 32), (std::vector<int>{21, 22}));
    EXPECT_FALSE(qf.v.C("CbxModule").ingeschakeld);

    TVenster jong("zuz_jongvee");
    EXPECT_EQ(jong.v.C("CbxModule").items, (std::vector<std::string>{"ZUZ jongvee"}));
    EXPECT_FALSE(jong.v.C("CbxModule").ingeschakeld);
    EXPECT_FALSE(jong.v.jnOptieKring());
    // The young-stock type holds from the start state, without a choice in CbxTypeBedrijf.
    EXPECT_EQ(jong.v.typeZUZ(), "JV");

    TVenster nav("qf_navigator");
    EXPECT_EQ(nav.Tabs(0, 32), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22, 29, 30, 31, 32}));
    EXPECT_EQ(nav.v.C("TabSheet2").bijschrift, "Voorraad op 1 jan");
    EXPECT_EQ(nav.v.C("TabSheet22").bijschrift, "Rantsoen realisatie");
}

TEST(Edities, Tab24NooitGetoond) {
    for (const TEditie& e : Edities()) {
        const auto vGemaakt = MaakHoofdvenster(e);
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        for (int i = 0; i < static_cast<int>(v.C("CbxModule").items.size()); ++i) {
            // The index is set in the model whether or not the box is enabled, so editions with a
            // locked module list are swept as well.
            v.Model().ZetIndex(v.C("CbxModule"), i);
            v.CbxModuleChange();
            EXPECT_FALSE(v.C("TabSheet24").zichtbaar) << NaamVan(e.release) << " " << v.C("CbxModule").tekst;
        }
    }
}

// Wherever the history years are offered, their captions, buttons and file labels stand shown on
// the general tab, where the year they belong to is typed.
TEST(Edities, HistoriejarenOpHetAlgemeneTabblad) {
    // Counts the edition and module pairs that reach the checks; without it the test would pass if
    // the buttons were hidden everywhere.
    int getoetst = 0;
    for (const TEditie& e : Edities()) {
        const auto vGemaakt = MaakHoofdvenster(e);
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        TControlModel& m = v.Model();
        for (int module = 0; module < static_cast<int>(v.C("CbxModule").items.size()); ++module) {
            m.ZetIndex(v.C("CbxModule"), module);
            v.CbxModuleChange();
            if (!m.Getoond(v.C("BtnHistorie1"))) continue;
            ++getoetst;
            for (const char* naam : {"BtnToelHistorie", "SttHistorie1", "SttHistorie2", "BtnHistorie1", "BtnHistorie2",
                                     "LblHistorie1", "LblHistorie2"}) {
                const std::string waar = std::string(NaamVan(e.release)) + " " + v.C("CbxModule").tekst + ": " + naam;
                const TControl& c = v.C(naam);
                EXPECT_TRUE(m.Getoond(c)) << waar;
                // Climbs the parent indices to the nearest tab sheet. A negative index means the
                // top was reached without finding one, which the assertion catches before Op is
                // called with it.
                int blad = c.ouder;
                while (blad >= 0 && m.Op(blad).soort != TSoortControl::tabblad) blad = m.Op(blad).ouder;
                ASSERT_GE(blad, 0) << waar;
                EXPECT_EQ(m.Op(blad).naam, "TabSheet0") << waar;
            }
        }
    }
    EXPECT_GT(getoetst, 0);
}

TEST(Edities, MelkveeNaarJongvee) {
    TVenster w("vum_extern");
    EXPECT_EQ(w.v.C("GrdStallen").cellen.at(1 * 6 + 1).tekst, "Stal HA1_100");
    // Non-zero figures go in first, so the zeros expected after the switch show that it cleared
    // them.
    for (const char* n : {"SpenKoe", "SpeMelk1", "SpeMelk2", "SpeMelk3"}) w.v.Model().ZetTekst(w.v.C(n), "120");
    w.v.Model().ZetIndex(w.v.C("CbxTypeBedrijf"), 1);
    w.v.CbxTypeBedrijfChange();
    EXPECT_EQ(w.v.typeZUZ(), "JV");
    // Animals present carry one decimal.
    for (const char* n : {"SpenKoe", "SpeMelk1", "SpeMelk2", "SpeMelk3"})
        EXPECT_EQ(w.v.C(n).tekst, SpinTekst(0, w.v.C(n).decimalen)) << n;
    EXPECT_EQ(w.v.Model().Cel(w.v.C("GrdStallen"), 1, 1).tekst, "Stal HA2_100");
    EXPECT_EQ(w.v.C("GrpDieren").bijschrift, "Jongvee");
    EXPECT_FALSE(w.v.C("GrpMelk").zichtbaar);
    // The switch sets 24, then the herd layout derives the age from the movements of the cycles
    // option: without removals the lower bound.
    EXPECT_EQ(w.v.C("SpeLftJvAfv").tekst, FormatFloat("0.0", 4));

    // Back to dairy does not bring the cows back.
    w.v.Model().ZetIndex(w.v.C("CbxTypeBedrijf"), 0);
    w.v.CbxTypeBedrijfChange();
    EXPECT_EQ(w.v.C("SpenKoe").tekst, SpinTekst(0, 1));
    EXPECT_EQ(w.v.Model().Cel(w.v.C("GrdStallen"), 1, 1).tekst, "Stal HA1_100");
}

TEST(Edities, TweeKeerSchakelenGeeftHetzelfdeVenster) {
    for (const TEditie& e : Edities()) {
        const auto vGemaakt = MaakHoofdvenster(e);
        THoofdvenster& v = *vGemaakt;
        v.BeginToestand();
        // The handler runs twice with the index untouched, so anything it adds up, toggles or
        // appends on a repeat shows as a difference from this snapshot.
        const std::string eens = v.Model().Momentopname();
        v.CbxModuleChange();
        v.CbxModuleChange();
        EXPECT_EQ(v.Model().Momentopname(), eens) << NaamVan(e.release);
    }
}

// A ZUZ document is calculated by the ZUZ editions only, as the main job calculates it: every
// other edition refuses it naming the edition.
TEST(Edities, ZuzDocumentAlleenInEenZuzEditie) {
    const struct {
        const char* editie;
        bool neemt;
    } gevallen[] = {{"vum_extern", false}, {"vum_intern", false}, {"zuz_intern", true}, {"qf_standaard", false}, {"qf_navigator", false}};
    for (const auto& g : gevallen) {
        const TEditie e = *EditieUitTekst(g.editie);
        // An empty text means the edition accepts the document; otherwise it is the reason for
        // refusal, compared word for word below.
        const std::string w = EditieWeigering(xml_zuz, e.programma, e.release);
        EXPECT_EQ(w.empty(), g.neemt) << g.editie << ": " << w;
        if (!g.neemt) {
            EXPECT_EQ(w, "het is een ZUZ-document en de editie " + std::string(g.editie) + " (" + NaamVan(e.programma) +
                             ") rekent geen ZUZ-documenten");
        }
    }
    // The refusal works the other way too: this edition does not take a QF document.
    EXPECT_NE(EditieWeigering(xml_qf, prog_vum, vum_extern), "");
}

TEST(Edities, UitDeOmgeving) {
    EXPECT_EQ(EditieUitTekst("vum_extern")->programma, prog_vum);
    EXPECT_EQ(EditieUitTekst("zuz_intern")->programma, prog_zuz);
    // A prefix before the slash replaces the programme the release has by itself, here prog_zuz.
    // Not every pair is allowed: prog_qf with vum_extern gives no edition, just as an unknown name
    // does.
    EXPECT_EQ(EditieUitTekst("prog_ontw/zuz_intern")->programma, prog_ontw);
    EXPECT_FALSE(EditieUitTekst("vum_onbekend"));
    EXPECT_FALSE(EditieUitTekst("prog_qf/vum_extern"));
}

}  // namespace
}  // namespace tolvane
