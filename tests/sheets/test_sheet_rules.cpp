// The sheets' grids, start state, colours and hints, the tab gate and the validation of sheets
// and grids, on the window without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "model/numbers.h"
#include "model/process_state.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/window/main_window.h"
#include "sheets/window/sheet_rules.h"
#include "sheets_support.h"
#include "shipped_norms.h"

namespace tolvane {
namespace {

using namespace std::chrono;

// Pins the program's clock to 7 March of the given year, 09:00, for as long as the object lives.
// Declare it before the window, because the start state and some column headings take their dates
// while the window is being set up. The destructor hands over an empty function, so the fixed date
// does not reach later tests.
struct TVasteKlok {
    explicit TVasteKlok(int jaar) {
        // The year is captured by value because the clock function is called long after this
        // constructor has returned; a reference to the parameter would dangle by then.
        ZetKlok([jaar] { return local_days{year{jaar} / March / 7} + hours{9}; });
    }
    ~TVasteKlok() { ZetKlok({}); }
};

// A window of an edition cleared to an empty farm-year, taking the user's input.
struct TBladVenster {
    // The stall-name hook goes in first, since clearing the farm-year writes stall names into the
    // grid. User input and checking are switched on before the clearing, so every test starts from
    // the same cleared window with live checks.
    explicit TBladVenster(const char* editie = "vum_extern") : vGemaakt(MaakHoofdvenster(*EditieUitTekst(editie))), v(*vGemaakt) {
        v.StalNaam = [](const std::string& code) { return "Stal " + code; };
        v.BeginToestand();
        v.FModusInvoer = invoer_gebruiker;
        v.FModusControle = controle_aan;
        v.AllesLeegMaken();
    }
    TControlModel& m() { return v.Model(); }
    // Zet and Cel write straight into the model and run no control handler. A test that depends on
    // a recalculation or a check therefore calls that rule itself afterwards.
    void Zet(const char* naam, const std::string& tekst) { m().ZetTekst(v.C(naam), tekst); }
    void Cel(const char* grid, int kolom, int rij, const std::string& tekst) { m().ZetCel(v.C(grid), kolom, rij, tekst); }
    // The owner is declared before the reference because members initialise in declaration order:
    // v binds to the window that vGemaakt already holds.
    std::unique_ptr<THoofdvenster> vGemaakt;
    THoofdvenster& v;
};

// Calculation services that count what the gate asks of them.
struct TTelReken : IRekenDiensten {
    // The counters record calls and compute nothing; automaat and uitkomst are the answers a test
    // sets in advance. Pages are kept in the order they were written, so a test can compare the
    // whole sequence.
    int berekend = 0, geschreven = 0, gelezen = 0;
    bool automaat = false, uitkomst = true;
    std::vector<int> paginas;
    void SchermNaarInvoer() override { ++gelezen; }
    bool AutomaatHeeftBerekend() override { return automaat; }
    // The comma operator counts the call first and then returns the preset outcome, so a
    // calculation set to fail is counted too.
    bool Bereken() override { return ++berekend, uitkomst; }
    void SchrijfPagina(int p) override { paginas.push_back(p); }
};

// --- Grids ---------------------------------------------------------------------------------------

TEST(Roosters, KunstmestKolommenMetEnZonderKringloop) {
    TBladVenster w;
    TControl& km = w.v.C("GrdKunstmest");
    w.v.FjnOptieKring = true;
    // The option flag is set directly on the window, so the grid has to be resized by hand before
    // its columns follow. With the option on there are 15, numbered 0 to 14; without it 12 remain.
    w.v.SetOmvangStringGrid(&km);
    EXPECT_EQ(km.kolommen, 15);
    EXPECT_EQ(w.m().Cel(km, 14, 0).tekst, "Kalk\nMgCO3\n(%)");
    int som = 0;
    for (int b : km.breedtes) som += b;
    // The grid's width is the sum of its columns plus a fixed margin of 20, so a changed column
    // width must carry through to the control itself.
    EXPECT_EQ(km.breedte, som + 20);
    w.v.FjnOptieKring = false;
    w.v.SetOmvangStringGrid(&km);
    EXPECT_EQ(km.kolommen, 12);
    EXPECT_EQ(w.m().Cel(km, 0, 40).tekst, "40");
}

TEST(Roosters, NavigatorToontVoorraadOpZijnDatum) {
    // The clock comes before the window: its year becomes the highest year that can be chosen, and
    // its day and month end up in the stock heading as "7 mrt".
    TVasteKlok klok(2025);
    TBladVenster w("qf_navigator");
    EXPECT_EQ(w.v.C("SpeJaartal").max, 2025);  // no year past the current one
    EXPECT_EQ(w.m().Cel(w.v.C("GrdKunstmest"), 7, 0).tekst, "Voorraad\n7 mrt\n(kg)");
    EXPECT_EQ(w.v.C("GrdNavigator_Sub").kolommen, 16);
    EXPECT_EQ(w.v.C("GrdNavigator_Hfd").breedte, 82 + 69 * 10 + 22);
}

TEST(Roosters, VoerBreedteVolgtSchermresolutie) {
    TBladVenster w;
    // The margin beside the columns depends on the screen resolution but not in strict proportion:
    // 20 at 96 ppi would scale to 25 at 120 ppi, while 24 is expected.
    for (auto [ppi, extra] : {std::pair{96, 20}, std::pair{120, 24}}) {
        w.v.FPixelsPerInch = ppi;
        for (const char* n : {"GrdBeginGk", "GrdAanlegGk", "GrdEindKv"}) {
            TControl& g = w.v.C(n);
            w.v.SetOmvangStringGrid(&g);
            int som = 0;
            for (int b : g.breedtes) som += b;
            EXPECT_EQ(g.breedte, som + extra) << n << " " << ppi;
        }
    }
}

TEST(Roosters, VoerKolommenPerGroepEnVoorraad) {
    TBladVenster w;  // vum_extern starts with the cycles option
    ASSERT_TRUE(w.v.jnOptieKring());
    // Column widths are read with at(), so a grid with too few columns throws and fails the test
    // instead of reading past the vector. A width of 0 is how these tests recognise a hidden
    // column.
    auto breedte = [&](const char* n, int k) { return w.v.C(n).breedtes.at(static_cast<std::size_t>(k)); };
    EXPECT_GT(breedte("GrdAanlegGk", 5), 0);  // only the laid-in grass silage has the nature share
    EXPECT_EQ(breedte("GrdBeginGk", 5), 0);
    EXPECT_EQ(breedte("GrdEindSm", 7), 0);  // the end stock has no removal
    EXPECT_GT(breedte("GrdBeginSm", 15), 0);  // starch for maize silage
    EXPECT_EQ(breedte("GrdBeginGk", 15), 0);
    EXPECT_GT(breedte("GrdBeginKv", 16), 0);  // additives for concentrates
    EXPECT_GT(breedte("GrdBeginNt", 24), 0);
    EXPECT_EQ(w.v.C("GrdBeginGk").rijen, 41);
    EXPECT_EQ(w.v.C("GrdBeginMp").rijen, 16);
    EXPECT_EQ(w.m().Cel(w.v.C("GrdAanlegGk"), 6, 0).tekst, "Aanleg\n(kg ds)");
    EXPECT_EQ(w.m().Cel(w.v.C("GrdBeginKv"), 6, 0).tekst, "Voorraad\n(kg)");
    EXPECT_EQ(w.m().Cel(w.v.C("GrdBeginGk"), 0, 0).tekst, "Aanvoer");
    // Worked out: a heading of 31 plus three rows of 19, less 1, gives 87. Folding the grid in
    // again must return to this same height.
    EXPECT_EQ(w.v.C("GrdBeginGk").hoogte, 31 + 3 * 19 - 1);  // collapsed: three batches

    // Without the option the cycle columns go.
    w.v.FjnOptieKring = false;
    w.v.SetOmvangStringGrid(&w.v.C("GrdBeginKv"));
    for (int k = 14; k <= 24; ++k) EXPECT_EQ(breedte("GrdBeginKv", k), 0) << k;

    TBladVenster plus("vum_plus");
    EXPECT_EQ(plus.m().Cel(plus.v.C("GrdBeginGk"), 0, 0).tekst, "Aangevoerd\n| Buurtvoer");
}

TEST(Roosters, LegenGeeftStandaardRijenEnKopieerLaatEigenKolommen) {
    TBladVenster w;
    TControl& km = w.v.C("GrdKunstmest");
    w.Cel("GrdKunstmest", 1, 3, "Kas");
    // Clearing does more than blank the cells: the typed "Kas" disappears, while the row gets its
    // default kind and first choice back. The stall grid's "Stal HA2_100" is the code HA2_100
    // passed through the window's stall-name hook.
    w.v.InitStringGrid(&km);
    EXPECT_EQ(w.m().Cel(km, 1, 3).tekst, "");
    EXPECT_EQ(w.m().Cel(km, 2, 3).tekst, "KM_OVERIG");
    EXPECT_EQ(w.m().Cel(km, 3, 3).index, 0);
    EXPECT_EQ(w.m().Cel(w.v.C("GrdStrooisel"), 1, 1).tekst, "Levering akkerbouw");
    EXPECT_EQ(w.m().Cel(w.v.C("GrdStallen"), 1, 2).tekst, "Stal HA2_100");

    TControl& van = w.v.C("GrdAanlegGk");
    TControl& naar = w.v.C("GrdBeginGk");
    w.Cel("GrdAanlegGk", 3, 1, "Kuil 1");
    w.Cel("GrdAanlegGk", 5, 1, "40");
    w.Cel("GrdAanlegGk", 8, 1, "450");
    // Both grids share a column layout but not every column applies to both. Description and
    // contents are copied; the nature share of 40 is dropped because the begin stock has no such
    // column, and column 0 keeps the target's own row label.
    w.v.KopieerGrid(&van, &naar);
    EXPECT_EQ(w.m().Cel(naar, 3, 1).tekst, "Kuil 1");
    EXPECT_EQ(w.m().Cel(naar, 8, 1).tekst, "450");
    EXPECT_EQ(w.m().Cel(naar, 5, 1).tekst, "");
    EXPECT_EQ(w.m().Cel(naar, 0, 1).tekst, "Partij 1");
}

TEST(Roosters, UitklappenSchuiftPartijenOpMetHunGegevens) {
    TBladVenster w;
    TControl& g = w.v.C("GrdAanlegGk");
    w.Cel("GrdAanlegGk", 3, 1, "Eerste");
    w.Cel("GrdAanlegGk", 3, 3, "Derde");
    w.Cel("GrdAanlegGk", 6, 3, "1200");
    // These arrays run parallel to the grid: the first index 2 stands for the laid-in grids and
    // the last index is the batch's row. Data kept outside the cells has to move along with its
    // row.
    w.v.FPercNatuur[2][3] = 40;
    w.v.FVoerProdNr[2][1][3] = 7;
    w.v.FVoerAankoop[2][1][3] = true;
    // Row 2 is empty, so unfolding closes the gap and the batch of row 3 moves up to row 2, cells
    // and array entries together.
    w.v.BtnUitklappen(&g);
    EXPECT_EQ(w.m().Cel(g, 3, 2).tekst, "Derde");
    EXPECT_EQ(w.m().Cel(g, 6, 2).tekst, "1200");
    EXPECT_EQ(w.m().Cel(g, 3, 3).tekst, "");
    EXPECT_EQ(w.v.FPercNatuur[2][2], 40);
    // The test never typed a share into column 5; the 40 shown here comes from the array, so the
    // move also refreshes the cell from it.
    EXPECT_EQ(w.m().Cel(g, 5, 2).tekst, "40");
    EXPECT_EQ(w.v.FVoerProdNr[2][1][2], 7);
    EXPECT_TRUE(w.v.FVoerAankoop[2][1][2]);
    // The row left behind is reset too, otherwise a new batch typed there would inherit the
    // purchase mark of the one that moved up.
    EXPECT_FALSE(w.v.FVoerAankoop[2][1][3]);
    // Unfolded, the height covers all 41 rows, heading included: 17 times 41 plus 3 is 700.
    EXPECT_EQ(g.hoogte, 17 * 41 + 3);
    w.v.BtnInklappen(&g);
    EXPECT_EQ(g.hoogte, 87);
}

TEST(VoerPartijen, HerkomstEnMinMax) {
    TBladVenster w;
    w.Cel("GrdAanlegGk", 5, 4, "40");
    w.v.LeesVoerHerkomst(2, 1, 4);
    EXPECT_EQ(w.v.FPercNatuur[2][4], 40);
    // A share has to be a whole number: "40,5" is not rounded to 40 or 41 but stored as 0,
    // overwriting the 40 read just before.
    w.Cel("GrdAanlegGk", 5, 4, "40,5");
    w.v.LeesVoerHerkomst(2, 1, 4);
    EXPECT_EQ(w.v.FPercNatuur[2][4], 0);
    w.Cel("GrdBeginGk", 5, 4, "60");
    w.v.LeesVoerHerkomst(1, 1, 4);  // only the laid-in grass silage has a share
    EXPECT_EQ(w.v.FPercNatuur[1][4], 0);

    // Both limits start at -1, a value none of the expectations accept, so a call that leaves them
    // unset fails the test.
    float mn = -1, mx = -1;
    THoofdvenster::VulMinMax(3, 7, mn, mx);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 1000);
    THoofdvenster::VulMinMax(1, 5, mn, mx);
    EXPECT_EQ(mx, 100);
    THoofdvenster::VulMinMax(1, 8, mn, mx);
    EXPECT_GT(mx, mn);
}

// --- Start state, colours and hints -----------------------------------------------------------

TEST(Begintoestand, JaartalNaarLaatsteJaarEnGewichtsfactorOpMinimum) {
    {
        // A clock beyond the last supported year must not push the year past the maximum: 2030
        // falls back to 2026, whereas 2024 in the next block stays as it is.
        TVasteKlok klok(2030);
        TBladVenster w;
        EXPECT_EQ(w.v.C("SpeJaartal").tekst, "2026");
        EXPECT_EQ(w.v.C("SpeJaartal").hint, "Minimum: 2015  -  Maximum: 2026");
    }
    {
        // The separate block matters: the first clock is released before this one is set.
        // Overlapping lifetimes would let one destructor remove the other's date.
        TVasteKlok klok(2024);
        TBladVenster w;
        EXPECT_EQ(w.v.C("SpeJaartal").tekst, "2024");
        EXPECT_EQ(w.v.C("EdtDatum").tekst, "07-03-2024");
        EXPECT_DOUBLE_EQ(w.m().SpinWaarde(w.v.C("SpeGewFactor")), 0.5);
        EXPECT_EQ(w.v.C("SpeFosfor2").tekst, "75");  // 0 raised to the minimum
        EXPECT_EQ(w.v.C("SpeOppGrasprH").tekst, "");
        EXPECT_EQ(w.v.C("SpeOppMaisH").tekst, SpinTekst(0, 2));
        EXPECT_EQ(w.v.C("CbxTypeBedrijf").tekst, "Melkveebedrijf");
        // A second clearing gives the same window.
        const std::string eens = w.m().Momentopname();
        w.v.AllesLeegMaken();
        // The snapshots are compared as a whole, so anything that accumulates or is left behind by
        // a clearing shows up even if no test names that control.
        EXPECT_EQ(w.m().Momentopname(), eens);
    }
    TBladVenster jv("zuz_jongvee");
    EXPECT_EQ(jv.v.C("CbxTypeBedrijf").tekst, "Jongvee-opfokbedrijf");
}

// The separation and the manure stocks start from the norms: the thick fraction's contents for
// the dry matter the sheet starts with, each slurry's own, and every stock's within its limits.
TEST(Begintoestand, ScheidingEnMestvoorradenUitDeNormen) {
    // The norms are loaded once and kept in a static, so they outlive the window that is linked to
    // them below.
    static const std::unique_ptr<TNormen> normen = test::NieuweGeleverdeNormen();
    const auto vGemaakt = MaakHoofdvenster(*EditieUitTekst("vum_extern"));
    THoofdvenster& v = *vGemaakt;
    // Linking comes before the clearing, because clearing is the step that fills the separation
    // and stock contents from the norms.
    KoppelNormen(v, *normen);
    v.BeginToestand();
    v.FModusInvoer = invoer_gebruiker;
    v.AllesLeegMaken();
    const TControlModel& m = v.Model();
    auto waarde = [&](const std::string& naam) { return m.SpinWaarde(v.C(naam)); };
    // The norm as the spin edit shows it: within its limits, to its decimals.
    auto getoond = [&](const std::string& naam, double norm) {
        // Clamping precedes rounding, as in the edit itself. A norm of 35 in an edit that stops at
        // 20 is expected as 20, not as a mismatch.
        const TControl& c = v.C(naam);
        return RondAf(std::clamp(norm, c.min, c.max), c.decimalen);
    };
    for (const char* stroom : {"DmGraas", "DmStal", "Digest"}) {
        const std::string s = std::string("SpeScheiden") + stroom;
        EXPECT_DOUBLE_EQ(waarde(s + "RndDs"), 60);
        EXPECT_DOUBLE_EQ(waarde(s + "DikDs"), 250);
        for (const Tmineraal min : {min_N, min_P2O5}) {
            // The arguments 60 and 250 are the dry matter values of the raw slurry and the thick
            // fraction asserted just above; if those starting values change, this norm has to
            // change with them.
            const double norm = RondAf(normen->Mest_ScheidenNorm(om_fracdik, min, 60, 250), 1);
            EXPECT_GT(norm, 0);
            // In these control names a final 1 stands for nitrogen and a final 2 for phosphate;
            // the stock checks below follow the same numbering.
            const std::string n = s + (min == min_N ? "Dik1" : "Dik2");
            EXPECT_NEAR(waarde(n), getoond(n, norm), 1e-6) << n;
        }
    }
    EXPECT_NEAR(waarde("SpeScheidenDmStalGh1"), getoond("SpeScheidenDmStalGh1", normen->Norm_Mest(om_dmstal, val_N)), 1e-6);
    EXPECT_NEAR(waarde("SpeScheidenDmGraasGh2"), getoond("SpeScheidenDmGraasGh2", normen->Norm_Mest(om_dmgraas, val_P2O5)), 1e-6);

    struct TSoort {
        const char* naam;
        TomSoort soort;
    };
    // Stall slurry is left out of this table because its contents can also come from the intensive
    // branch, which is tested separately at the end.
    for (const TSoort& k : {TSoort{"DmGraas", om_dmgraas}, TSoort{"VmStal", om_vmstal}, TSoort{"Compost", om_compost},
                            TSoort{"Digest", om_digest}, TSoort{"Overig", om_overig}}) {
        for (const char* vrd : {"VrdBegin", "VrdEind"}) {
            const std::string n = std::string("Spe") + k.naam + vrd;
            // Without this check a missing norm could pass unnoticed, since an empty norm and an
            // empty edit would both be 0 and match.
            EXPECT_GT(waarde(n + "1"), 0) << n;
            EXPECT_NEAR(waarde(n + "1"), getoond(n + "1", normen->Norm_Mest(k.soort, val_N)), 1e-6) << n;
            EXPECT_NEAR(waarde(n + "2"), getoond(n + "2", normen->Norm_Mest(k.soort, val_P2O5)), 1e-6) << n;
        }
    }
    // The fractions as the separation of grazing slurry gives them.
    EXPECT_NEAR(waarde("SpeFracDunVrdEind1"), getoond("SpeFracDunVrdEind1", normen->Mest_ScheidenNorm(om_fracdun, min_N, 60, 250)), 1e-6);
    EXPECT_NEAR(waarde("SpeFracDikVrdBegin2"), getoond("SpeFracDikVrdBegin2", normen->Mest_ScheidenNorm(om_fracdik, min_P2O5, 60, 250)), 1e-6);
    EXPECT_NEAR(waarde("SpeDigestTAN"), getoond("SpeDigestTAN", normen->Norm_Mest(om_digest, val_TAN)), 1e-6);

    // Stall slurry takes the contents of the intensive branch's own production when it has any.
    v.Model().ZetTekst(v.C("EdtIntensiefDmStal0"), "1100");
    v.Model().ZetTekst(v.C("EdtIntensiefDmStal1"), "7700");
    v.Model().ZetTekst(v.C("EdtIntensiefDmStal2"), "4400");
    // Setting the three texts recalculates nothing, so the rule is called by hand. The contents
    // are production divided by quantity: 7700 / 1100 = 7 for nitrogen and 4400 / 1100 = 4 for
    // phosphate, for begin and end stock alike.
    v.VulNormGehaltenVoorraad(3);
    EXPECT_DOUBLE_EQ(waarde("SpeDmStalVrdBegin1"), 7);
    EXPECT_DOUBLE_EQ(waarde("SpeDmStalVrdEind2"), 4);
    // Contents beyond an edit's limits show at the limit.
    v.Model().ZetTekst(v.C("EdtIntensiefDmStal1"), "38500");
    // Now 38500 / 1100 = 35, which is above the edit's limit of 20.
    v.VulNormGehaltenVoorraad(3);
    EXPECT_DOUBLE_EQ(waarde("SpeDmStalVrdBegin1"), 20);
}

TEST(Begintoestand, ElkeEditieLaatZichLegen) {
    for (const TEditie& e : Edities()) {
        const auto vGemaakt = MaakHoofdvenster(e);
        THoofdvenster& v = *vGemaakt;
        // The test attaches no stall names, norms or calculation services here, so every edition
        // has to clear itself with those hooks left as the window was made.
        v.BeginToestand();
        v.FModusInvoer = invoer_gebruiker;
        v.FModusControle = controle_aan;
        EXPECT_NO_THROW(v.AllesLeegMaken()) << NaamVan(e.release);
    }
}

TEST(Kleuren, UitgeschakeldEnHints) {
    TBladVenster w;
    TControl& e = w.v.C("EdtOppWisselB2");
    w.m().ZetIngeschakeld(e, false);
    // A disabled edit is coloured by its content: a dash means not applicable and gets the off
    // colour, a number gets the colour of a calculated value.
    for (auto [tekst, kleur] : {std::pair{"-", kleur_uit}, std::pair{"12", kleur_berekend}}) {
        w.m().ZetTekst(e, tekst);
        w.v.SetColorSpeDisable();
        EXPECT_EQ(e.kleur, kleur) << tekst;
    }
    TControl& s = w.v.C("SpeDrijfMk");
    w.m().ZetKleur(s, kleur_fout);
    w.v.SetColorSpeDisable();
    EXPECT_EQ(s.kleur, kleur_fout);  // a marked value keeps its mark

    // A batch from the command line colours nothing.
    w.m().ZetIngeschakeld(s, false);
    w.m().ZetKleur(s, kleur_venster);
    // The mode belongs to the process and not to the window, so it is put back right after the
    // call; otherwise later tests would run as a batch.
    ZetModus(modus_batchstart);
    w.v.SetColorSpeDisable();
    ZetModus(modus_interactief);
    EXPECT_EQ(s.kleur, kleur_venster);
    // The same call in interactive mode does colour the edit, which shows that the mode held it
    // back above and not the state of the control.
    w.v.SetColorSpeDisable();
    EXPECT_EQ(s.kleur, kleur_berekend);

    THoofdvenster::SetHintControl(w.m(), s);
    EXPECT_EQ(s.hint, "Minimum: 0  -  Maximum: 100");
    // The hint formats its limits with the control's own decimals, so it has to be set again after
    // the decimals change. A choice list gets its items as the hint instead of limits.
    s.decimalen = 2;
    THoofdvenster::SetHintControl(w.m(), s);
    EXPECT_EQ(s.hint, "Minimum: " + FormatFloat("0.00", 0) + "  -  Maximum: " + FormatFloat("0.00", 100));
    TControl& k = w.v.C("CbxReinAfvoer1");
    THoofdvenster::SetHintControl(w.m(), k);
    EXPECT_EQ(k.hint, "Riool - Mestput");
}

TEST(Kleuren, ZijtakkenLeegEnAkkerOppervlakte) {
    TBladVenster w;
    EXPECT_EQ(w.v.GetSpeGraas(501)->tekst, "100");
    EXPECT_EQ(w.v.GetSpeGraas(507)->tekst, "0");
    EXPECT_EQ(w.v.GetSpeGraas(517)->tekst, "100");

    // The arable contents come from the crop norms, phosphorus from phosphate; other crops none.
    w.v.AkkerNorm = [](int gewas) { return TAkkerNorm{"Gewas", gewas == 2, 10.0 + gewas, 4.58, 5, 2.29}; };
    // In the control numbers the last two digits are the crop. Crop 1 gives 10 + 1 = 11, and
    // phosphate becomes phosphorus by dividing by 2.29: 4.58 gives 2 and crop 2's by-product gives
    // 2.29 / 2.29 = 1. Crop 15 stays 0 although the hook would return a norm for it.
    w.v.LeegMakenAkkerbouw();
    EXPECT_EQ(w.v.GetSpeAkkerOHP(401)->tekst, SpinTekst(11, 2));
    EXPECT_EQ(w.v.GetSpeAkkerOHP(501)->tekst, SpinTekst(2, 2));
    EXPECT_EQ(w.v.GetSpeAkkerOBP(502)->tekst, SpinTekst(1, 2));
    EXPECT_EQ(w.v.GetSpeAkkerOHP(415)->tekst, SpinTekst(0, 2));

    w.Zet("LblOppAkker", FormatFloat("0.00", 10));
    w.m().ZetTekst(*w.v.GetSpeAkkerOpp(101), FormatFloat("0.00", 9.99));
    // The remainder is the arable area less the crops: 10 - 9.99 leaves 0.01, and even that one
    // hundredth is marked as an error. With 10 filled in, the remainder is 0 and the mark goes.
    w.v.TotaalAkkerOpp(1);
    TControl& over = w.v.C("EdtOppAkkerOver");
    EXPECT_EQ(over.tekst, FormatFloat("0.00", 0.01));
    EXPECT_EQ(over.kleur, kleur_fout);
    EXPECT_EQ(w.v.GetLblAkkerOpp(1)->tekst, FormatFloat("0.00", 9.99));
    w.m().ZetTekst(*w.v.GetSpeAkkerOpp(101), FormatFloat("0.00", 10));
    w.v.TotaalAkkerOpp(1);
    EXPECT_EQ(over.tekst, FormatFloat("0.00", 0));
    EXPECT_EQ(over.kleur, kleur_berekend);
}

// --- Tab gate and current calculation ---------------------------------------------------------

TEST(Tabpoort, SprongStoptBijEersteOnvolledigeBlad) {
    TBladVenster w;
    TTelReken reken;
    w.v.Reken = &reken;
    w.v.FSheetOk.fill(true);
    w.v.FSheetOk[4] = w.v.FSheetOk[6] = false;
    w.v.FModusControle = controle_uit;  // the flags as they stand: no sheet is checked again
    w.m().ZetIndex(w.v.C("TabTolvane"), 2);
    // The jump from 2 to 7 passes two incomplete sheets and must stop at the first, 4. The gate
    // still answers true, because the user does move, only not as far as asked.
    ASSERT_TRUE(w.v.KiesTab(7));
    EXPECT_EQ(w.v.C("TabTolvane").index, 4);
    EXPECT_EQ(reken.gelezen, 1);

    // A result page with sheet 4 incomplete puts the user on sheet 4 with the reason.
    test::TOnthoudMeldingen meldingen;
    w.m().ZetIndex(w.v.C("TabTolvane"), 12);
    ASSERT_TRUE(w.v.KiesTab(15));
    EXPECT_EQ(w.v.C("TabTolvane").index, 4);
    EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{"Vul eerst alle tabbladen goed in"});
    EXPECT_EQ(reken.berekend, 0);

    // Complete input: one calculation entering from a sheet, none between result pages.
    w.v.FSheetOk.fill(true);
    // The side branches have flags of their own that count towards complete input, so filling
    // FSheetOk alone would not open the result pages.
    w.v.FSheetOvgOk = w.v.FSheetIntOk = w.v.FSheetAkkOk = true;
    w.m().ZetIndex(w.v.C("TabTolvane"), 12);
    w.v.KiesTab(15);
    w.v.KiesTab(16);
    EXPECT_EQ(w.v.C("TabTolvane").index, 16);
    EXPECT_EQ(reken.berekend, 1);
    // Both pages are written although one calculation was made: moving from 15 to 16 reuses the
    // results and writes the new page from them.
    EXPECT_EQ(reken.paginas, (std::vector<int>{15, 16}));
    EXPECT_EQ(w.v.C("TabSheet16").kleur, w.v.C("TabSheet15").kleur);
}

TEST(Tabpoort, OnvolledigBladHoudtGebruikerVast) {
    TBladVenster w;
    test::TOnthoudMeldingen meldingen;
    w.m().ZetIndex(w.v.C("TabTolvane"), 0);
    // Checking is on here, so leaving sheet 0 validates it first. Unlike the jump above, the gate
    // answers false and the index stays where it was.
    EXPECT_FALSE(w.v.KiesTab(1));  // an empty farm has no KvK number
    EXPECT_EQ(w.v.C("TabTolvane").index, 0);
    EXPECT_EQ(w.v.C("TabSheet0").kleur, kleur_fout);
    EXPECT_FALSE(meldingen.meldingen.empty());
}

TEST(Berekening, InvoerOkAutomaatEnPagina24) {
    TBladVenster w;
    TTelReken reken;
    w.v.Reken = &reken;
    w.v.FSheetOk.fill(true);
    w.v.FSheetOvgOk = w.v.FSheetAkkOk = true;
    w.v.FSheetIntOk = false;
    w.m().ZetZichtbaar(w.v.C("TabIntensief"), false);
    EXPECT_TRUE(w.v.isInvoerOk());  // a hidden page does not count
    w.m().ZetZichtbaar(w.v.C("TabIntensief"), true);
    EXPECT_FALSE(w.v.isInvoerOk());
    EXPECT_FALSE(w.v.BerekenResultaat());
    EXPECT_EQ(reken.berekend, 0);

    // The input is still incomplete at this point. When the services report that the automatic run
    // has already calculated, the result is accepted without checking the sheets or calculating
    // again.
    reken.automaat = true;
    EXPECT_TRUE(w.v.BerekenResultaat());
    EXPECT_EQ(reken.berekend, 0);

    // Page 24 is not passed on to the services, so 15 is the one page recorded. The zuz_melkvee
    // window below shares the same counter and adds nothing, not even for page 15.
    for (int p : {24, 15}) w.v.SchrijfResultaat(p);
    EXPECT_EQ(reken.paginas, std::vector<int>{15});
    TBladVenster zuz("zuz_melkvee");
    zuz.v.Reken = &reken;
    zuz.v.SchrijfResultaat(15);
    EXPECT_EQ(reken.paginas, std::vector<int>{15});
}

// --- Sheet validation -------------------------------------------------------------------------

// Validates one sheet with messages and gives them.
std::vector<std::string> Controleer(TBladVenster& w, int sheet) {
    // The collector gathers messages for as long as it lives, and the return copies them out
    // before it goes. The flags and colours set by the check stay on the window for the caller to
    // read.
    test::TOnthoudMeldingen meldingen;
    w.v.ControleerSheet(sheet, true);
    return meldingen.meldingen;
}

bool InLijst(const std::vector<std::string>& lijst, const std::string& tekst) {
    // Messages are compared whole, so a fragment finds nothing; a text with an empty name in it
    // must be given with its trailing space.
    return std::find(lijst.begin(), lijst.end(), tekst) != lijst.end();
}

TEST(Bladcontrole, ElkeRegelHeeftZijnControl) {
    TBladVenster w;
    for (const TVeldRegel& r : VeldRegels()) {
        // Rules of the kind stap do not refer to a control, so their name is not looked up. For
        // the others a mistyped name would otherwise surface only when that sheet is checked.
        if (r.soort == TRegelSoort::stap) continue;
        EXPECT_NE(w.m().Zoek(r.naam), nullptr) << r.naam;
        for (const char* g : {r.grens1, r.grens2}) {
            if (g) {
                EXPECT_NE(w.m().Zoek(g), nullptr) << g;
            }
        }
    }
}

TEST(Bladcontrole, NummersVanBedrijf) {
    TBladVenster w;
    struct TGeval {
        const char* veld;
        const char* tekst;
        const char* melding;  // null: passes
    };
    // The KvK number needs eight digits once spaces are removed, and an empty one has its own
    // message. The second UBN number may stay empty but is checked as soon as something is filled
    // in.
    const TGeval gevallen[] = {
        {"EdtKvkNum", "1234567", "KvK-nummer heeft geen geldige waarde"},
        {"EdtKvkNum", "123456789", "KvK-nummer heeft geen geldige waarde"},
        {"EdtKvkNum", "1234567a", "KvK-nummer heeft geen geldige waarde"},
        {"EdtKvkNum", "", "KvK-nummer is niet ingevuld"},
        {"EdtKvkNum", "1 2 3 4 5 6 7 8", nullptr},
        {"EdtUbnNum2", "", nullptr},
        {"EdtUbnNum2", "5", "UBN-nummer 2 heeft geen geldige waarde"},
    };
    for (const TGeval& g : gevallen) {
        w.Zet(g.veld, g.tekst);
        const auto meldingen = Controleer(w, 0);
        const std::string label = std::string(g.veld) == "EdtKvkNum" ? "KvK-nummer" : "UBN-nummer 2";
        bool gemeld = false;
        // An empty farm fails on other fields too, so a passing case looks for messages that start
        // with this field's label instead of expecting none. The added space keeps the label from
        // matching a longer one.
        for (const std::string& m : meldingen) gemeld = gemeld || m.rfind(label + " ", 0) == 0;
        if (g.melding) {
            EXPECT_TRUE(InLijst(meldingen, g.melding)) << g.veld << " '" << g.tekst << "'";
        } else {
            EXPECT_FALSE(gemeld) << g.veld << " '" << g.tekst << "'";
        }
    }
    EXPECT_FALSE(w.v.FSheetOk[0]);
    EXPECT_EQ(w.v.SheetKlaar(), 0);
}

TEST(Bladcontrole, WeidedagenEnMelkproductie) {
    TBladVenster w;
    // The start state leaves the animal counts empty: a herd of 100 cows and nothing else.
    for (const char* dier : {"Koe", "Pink", "Kalf", "Nuka"})
        for (const char* q : {"", "Aan", "Lev", "Dood"})
            if (TControl* c = w.m().Zoek(std::string("Spen") + dier + q)) w.m().ZetTekst(*c, "0");
    w.Zet("SpenKoe", "100");
    // The stall grid must hold as many cows as the herd, 100 here, or the sheet fails on the
    // division over stalls and not on what this test is about.
    w.Cel("GrdStallen", 2, 1, "100");
    w.Zet("LblMelkKoe", "8000");
    for (const char* n : {"SpeGebrNormDm1", "SpeGebrNormTot1", "SpeGebrNormTot2"}) w.m().ZetSpinWaarde(w.v.C(n), 5000);
    for (const char* bodem : {"H", "R", "N", "L", "A"}) w.m().ZetSpinWaarde(w.v.C(std::string("SpeOppGraspr") + bodem), 0);
    // Filled in, the herd sheet is complete.
    for (const std::string& m : Controleer(w, 1)) ADD_FAILURE() << m;
    EXPECT_TRUE(w.v.FSheetOk[1]);
    // Each value is possible on its own; together they make 400 days, more than the 365 allowed.
    w.m().ZetSpinWaarde(w.v.C("SpeDgnWeidOMk"), 200);
    w.m().ZetSpinWaarde(w.v.C("SpeDgnWeidBMk"), 200);
    const char* dagen = "Koeien: totaal aantal dagen weiden mag niet groter zijn dan 365";
    // Only the grazing days are wrong, told silently too.
    {
        test::TOnthoudMeldingen meldingen;
        w.v.ControleerSheet(1, false);
        EXPECT_EQ(meldingen.meldingen, std::vector<std::string>{dagen});
        EXPECT_FALSE(w.v.FSheetOk[1]);
    }
    // An earlier failure keeps the sum quiet.
    for (const char* melk : {"1999", "20001"}) {
        // The grazing days still add up to 400 in this loop, so the missing message shows that the
        // sum is skipped once an earlier rule has failed.
        w.Zet("LblMelkKoe", melk);
        const auto meldingen = Controleer(w, 1);
        EXPECT_TRUE(InLijst(meldingen, "Melkproductie heeft geen geldige waarde")) << melk;
        EXPECT_FALSE(InLijst(meldingen, dagen));
    }
    // This edition does not apply the lower limit on milk production. The nearly empty farm gives
    // other messages, so the test looks for the absence of this one.
    TBladVenster intern("vum_intern");
    intern.Zet("SpenKoe", "100");
    intern.Zet("LblMelkKoe", "1999");
    EXPECT_FALSE(InLijst(Controleer(intern, 1), "Melkproductie heeft geen geldige waarde"));
}

TEST(Bladcontrole, LeeftijdJongveeEnSpinGevuld) {
    TBladVenster w("zuz_jongvee");
    w.m().ZetSpinWaarde(w.v.C("SpenKalf"), 30);
    w.m().ZetSpinWaarde(w.v.C("SpeLftJvAan"), 12);
    w.m().ZetSpinWaarde(w.v.C("SpeLftJvAfv"), 13);
    w.v.ControleerSheet(1, false);
    EXPECT_FALSE(w.v.FSheetOk[1]);
    EXPECT_EQ(w.v.C("SpeLftJvAan").kleur, kleur_fout);
    EXPECT_EQ(w.v.C("SpeLftJvAfv").kleur, kleur_fout);
    // The ages stay at 12 and 13; with the calves gone and 30 pinks instead they are accepted. The
    // new check also has to take away the error colour left by the previous one.
    w.m().ZetSpinWaarde(w.v.C("SpenKalf"), 0);
    w.m().ZetSpinWaarde(w.v.C("SpenPink"), 30);
    w.v.ControleerSheet(1, false);
    EXPECT_EQ(w.v.C("SpeLftJvAan").kleur, kleur_venster);

}

TEST(Bladcontrole, SpinGevuldBovenMinimum) {
    TBladVenster w;
    // A filled spin at its minimum fails while enabled; disabled only an empty one fails.
    TControl& s = w.v.C("SpeGebrNormTot1");
    // If the edit were hidden, a missing message could mean that it was skipped and not that its
    // value passed.
    ASSERT_TRUE(w.m().Getoond(s));
    struct TGeval {
        const char* tekst;
        bool aan, fout;
    };
    for (const TGeval& g : {TGeval{"0", true, true}, TGeval{"0", false, false}, TGeval{"", false, true}, TGeval{"12", true, false}}) {
        w.m().ZetTekst(s, g.tekst);
        w.m().ZetIngeschakeld(s, g.aan);
        const auto meldingen = Controleer(w, 1);
        EXPECT_EQ(InLijst(meldingen, "Gebruiksnormen mest: stikstof is niet ingevuld of heeft geen geldige waarde"), g.fout)
            << "'" << g.tekst << "' " << g.aan;
    }
}

TEST(Bladcontrole, SpinBereikOpEigenDecimalen) {
    TBladVenster w;
    const char* melding = "Koeien: aanwezig is niet ingevuld of heeft geen geldige waarde";
    // The value is rounded to the edit's one decimal before it meets the maximum: 5000,04 becomes
    // 5000.0 and passes, 5000,06 becomes 5000.1 and fails. Comma and point are both read as the
    // decimal sign.
    for (auto [tekst, fout] : {std::pair{"5000,04", false}, std::pair{"5000,06", true}, std::pair{"5000.04", false}}) {
        w.Zet("SpenKoe", tekst);
        EXPECT_EQ(InLijst(Controleer(w, 1), melding), fout) << tekst;
    }
}

TEST(Bladcontrole, ZijtakkenEnVasteBladen) {
    TBladVenster w;
    ASSERT_TRUE(w.v.jnOptieKring());
    // Intensive livestock without animals but with a stall balance.
    w.m().ZetSpinWaarde(w.v.C("SpeIntensiefStalBal1"), 10);
    const auto meldingen = Controleer(w, 52);
    // Counting instead of searching makes sure the message is given once and not repeated for
    // several animal kinds.
    EXPECT_EQ(std::count(meldingen.begin(), meldingen.end(),
                         "De netto-stalbalans of het aantal aanwezige dieren is nul bij intensief"),
              1);
    EXPECT_FALSE(w.v.FSheetIntOk);
    // Checking the grazing page alone counts the other two as complete.
    w.v.ControleerSheet(51, false);
    EXPECT_TRUE(w.v.FSheetIntOk);
    EXPECT_TRUE(w.v.FSheetAkkOk);

    // A crop ticked without area blocks the arable page silently.
    w.m().KiesRadio(w.v.C("RbtAkkerbouwJa"));
    w.m().ZetVink(*w.v.GetChkAkker(3), TVinkStand::aan);
    w.m().ZetTekst(*w.v.GetLblAkkerOpp(3), "0");
    w.v.ControleerSheet(53, false);
    EXPECT_FALSE(w.v.FSheetAkkOk);
    // A failing side page also takes down sheet 5, so the tab gate stops there as well.
    EXPECT_FALSE(w.v.FSheetOk[5]);

    for (int s : {12, 13}) {
        w.v.ControleerSheet(s, false);
        EXPECT_TRUE(w.v.FSheetOk[static_cast<std::size_t>(s)]);
    }
    w.v.FSheetOk.fill(true);
    EXPECT_EQ(w.v.SheetKlaar(), 14);
    // Checking while a plan is loaded changes nothing, not even the tab colour.
    w.v.FModusControle = controle_uit;
    const TKleur kleur = w.v.C("TabSheet0").kleur;
    // The farm is still empty, so a real check of sheet 0 would fail on the KvK number. The flag
    // staying true proves that the check was skipped.
    w.v.ControleerSheet(0, true);
    EXPECT_TRUE(w.v.FSheetOk[0]);
    EXPECT_EQ(w.v.C("TabSheet0").kleur, kleur);
}

// --- Grid validation --------------------------------------------------------------------------

TEST(Roostercontrole, StallenTiendenVanDieren) {
    TBladVenster w;
    w.Zet("SpenKoe", "40");
    TControl& g = w.v.C("GrdStallen");
    w.Cel("GrdStallen", 2, 1, "20,04");
    const char* melding = "Aantal toegedeelde koeien over stallen is ongelijk aan aantal koeien totaal";
    // The stalls are added first and then compared in tenths: 20,04 + 19,96 is 40.0 and matches
    // the herd, 20,04 + 20,02 is 40.06 and counts as 40.1. Rounding each stall first would give
    // 40.0 both times and miss the difference.
    for (auto [tweede, fout] : {std::pair{"19,96", false}, std::pair{"20,02", true}}) {
        w.Cel("GrdStallen", 2, 2, tweede);
        test::TOnthoudMeldingen meldingen;
        w.v.ControleerInvoerGrid(1, g, true);
        EXPECT_EQ(InLijst(meldingen.meldingen, melding), fout) << tweede;
        EXPECT_EQ(w.m().Cel(g, 2, 0).kleur == kleur_fout, fout);
        EXPECT_EQ(w.v.FSheetOk[1], !fout);
    }
}

TEST(Roostercontrole, KunstmestGehaltenEnBalans) {
    TBladVenster w;
    TControl& g = w.v.C("GrdKunstmest");
    w.Cel("GrdKunstmest", 1, 1, "KAS");  // a description without quantities is an empty row
    w.v.ControleerInvoerGrid(10, g, false);
    EXPECT_TRUE(w.v.FSheetOk[10]);
    w.Cel("GrdKunstmest", 4, 1, "100");
    const char* melding = "Totaal gehalten aan mineralen kan niet groter zijn dan 100 % voor kunstmestsoort: KAS";
    for (auto [laatste, fout] : {std::pair{"11", true}, std::pair{"10,4", false}}) {
        // Three contents of 30 make 90; with 11 the total is 101 and fails, with 10,4 it is 100.4
        // and still passes, so a fraction over 100 is tolerated.
        for (int k : {8, 9, 10}) w.Cel("GrdKunstmest", k, 1, "30");
        w.Cel("GrdKunstmest", 11, 1, laatste);
        test::TOnthoudMeldingen meldingen;
        w.v.ControleerInvoerGrid(10, g, true);
        EXPECT_EQ(InLijst(meldingen.meldingen, melding), fout) << laatste;
        EXPECT_EQ(w.v.FSheetOk[10], !fout);
        EXPECT_EQ(w.m().Cel(g, 0, 1).kleur == kleur_fout, fout);
    }
    // More used than supplied and held: invalid without a message.
    w.Cel("GrdKunstmest", 7, 1, "150");
    test::TOnthoudMeldingen meldingen;
    w.v.ControleerInvoerGrid(10, g, true);
    EXPECT_FALSE(w.v.FSheetOk[10]);
    EXPECT_TRUE(meldingen.meldingen.empty());
}

TEST(Roostercontrole, OnbekendeKunstmestAlleenBijMelden) {
    TBladVenster w;
    // The norms know no fertiliser by this name: its name is kept as its code.
    w.v.KunstmestNaamToCode = [](const std::string& naam) { return naam; };
    w.v.KunstmestNaam = [](const std::string&) { return std::string(); };
    w.Cel("GrdKunstmest", 2, 1, "Onbekend");
    const std::string melding = "KunstmestNaamToCode: Onbekende kunstmestcode: Onbekend";
    test::TOnthoudMeldingen meldingen;
    // The silent check has to come first: both calls share one collector, and after the reporting
    // call the message would already be in it.
    w.v.ControleerInvoerGrid(10, w.v.C("GrdKunstmest"), false);
    EXPECT_FALSE(InLijst(meldingen.meldingen, melding));
    w.v.ControleerInvoerGrid(10, w.v.C("GrdKunstmest"), true);
    EXPECT_TRUE(InLijst(meldingen.meldingen, melding));
}

TEST(Roostercontrole, StrooiselEnVoer) {
    TBladVenster w;
    // The last row, which has no default batch.
    w.Cel("GrdStrooisel", 1, 11, "Zaagsel");
    w.Cel("GrdStrooisel", 2, 11, "Zaagsel");
    // The quantity is what makes the row count as a batch; from then on its content becomes
    // mandatory.
    w.Cel("GrdStrooisel", 3, 11, "500");
    {
        test::TOnthoudMeldingen meldingen;
        w.v.ControleerInvoerGrid(11, w.v.C("GrdStrooisel"), true);
        EXPECT_TRUE(InLijst(meldingen.meldingen, "Gehalte is niet ingevuld voor strooisel: Zaagsel"));
    }

    TControl& kv = w.v.C("GrdBeginKv");
    w.Cel("GrdBeginKv", 6, 1, "1000");
    {
        test::TOnthoudMeldingen meldingen;
        w.v.ControleerInvoerGrid(2, kv, true);
        const auto& m = meldingen.meldingen;
        // The missing description is reported once for the batch, however many contents are
        // missing too.
        EXPECT_EQ(std::count(m.begin(), m.end(), "Omschrijving is niet ingevuld voor partij 1"), 1);
        // The text ends in a space because the batch's name, which would follow, is empty.
        EXPECT_TRUE(InLijst(m, "DS gehalte is niet ingevuld voor "));
        EXPECT_FALSE(InLijst(m, "SIL gehalte is niet ingevuld voor "));  // NO3 may stay empty
        // The begin grids each keep their own flag, here index 4 for the concentrates, and one
        // failing grid brings down the whole sheet.
        EXPECT_FALSE(w.v.FGrdBeginOk[4]);
        EXPECT_FALSE(w.v.FSheetOk[2]);
    }
    // A batch without quantities is never checked.
    w.Cel("GrdBeginKv", 6, 1, "0");
    w.Cel("GrdBeginKv", 8, 1, "99999");
    w.v.ControleerInvoerGrid(2, kv, true);
    // The flag was false after the previous check, so skipping the batch has to set it to true
    // again and not merely leave it alone.
    EXPECT_TRUE(w.v.FGrdBeginOk[4]);
}

}  // namespace
}  // namespace tolvane
