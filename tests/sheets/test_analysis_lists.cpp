// The signal and screening lists and the manure-check and separation-check dialogs without a
// display: ticks remembered across calculations, the filters and the button colour, and the
// colours of the check grids, on made-up figures and on calculated examples.
#include <gtest/gtest.h>

#include <memory>

#include "batch_support.h"
#include "model/calc_output.h"
#include "model/report_choice.h"
#include "sheets/commands/check_dialogs.h"
#include "sheets/commands/signal_list_dialog.h"
#include "sheets/program/command_line.h"
#include "xml/import.h"

namespace tolvane {
namespace {

// Signals made here differ in number, code and value alone. The value takes part in the key by
// which a tick is remembered, so passing another value for the same number makes a signal that
// counts as new.
TSignalering Signaal(const std::string& num, const std::string& waarde) {
    TSignalering s;
    s.Sign_num = num;
    s.Sign_cod = "I1_" + num;
    s.Categorie = "Kengetallen";
    s.Onderwerp = "Melk";
    s.Soort = "Productie";
    s.Kengetal = "kg melk per koe";
    s.Waarde = waarde;
    s.Kenmerk = "HOOG";
    s.Actie = "Controleer";
    return s;
}

// The lists are declared before the dialog because members are initialised in that order and the
// dialog works on these very lists: it sets CheckOk in them and empties them. Do not copy this
// struct, as the callback holds this and a copy would report to the original.
struct TLijsten {
    TSignaleringen inv, res;
    TFrmSignalTonen dlg{inv, res};
    // Starts at -1, so a callback that was not called can be told from a reported count of 0.
    int knopAantal = -1;
    TKleur knopKleur = 0;
    TLijsten() {
        dlg.KleurSignalering = [this](int n, TKleur k) { knopAantal = n, knopKleur = k; };
    }
    void Update() {
        dlg.UpdateSignalering(sign_inv);
        dlg.UpdateSignalering(sign_res);
    }
};

TEST(SignaalLijst, FilterHaaltEenRijWegZodraZeNietMeerHoort) {
    struct TGeval {
        const char* naam;
        int filter;
        bool vinkVooraf, vinkNa;
        std::size_t rijenNa;
    };
    // Each case starts from three signals. Under filter 1 ticking one leaves two rows; under
    // filter 2 the one ticked row disappears when it is unticked, leaving none; filter 0 keeps all
    // three rows whatever the tick.
    for (const TGeval& g : {TGeval{"alle: niet opnieuw gevuld", 0, false, true, 3},
                            TGeval{"ongecontroleerd: aangevinkt verdwijnt", 1, false, true, 2},
                            TGeval{"gecontroleerd: uitgevinkt verdwijnt", 2, true, false, 0}}) {
        TLijsten l;
        l.inv = {Signaal("11111", "9000"), Signaal("11112", "12"), Signaal("11113", "3")};
        l.Update();
        // Filter 2 shows ticked signals, so without a tick beforehand its list would be empty and
        // there would be no row to untick. The assertion after the filter guards this.
        if (g.vinkVooraf) l.dlg.ZetVink(sign_inv, 0, true);
        l.dlg.RbtTonenClick(sign_inv, g.filter);
        ASSERT_FALSE(l.dlg.Rijen(sign_inv).empty()) << g.naam;
        l.dlg.ZetVink(sign_inv, 0, g.vinkNa);
        EXPECT_EQ(l.dlg.Rijen(sign_inv).size(), g.rijenNa) << g.naam;
        // The open count follows the ticks and not the rows on view: in the third case no row is
        // left, yet all three signals are open.
        const int open = g.vinkNa ? 2 : 3;
        EXPECT_EQ(l.knopAantal, open) << g.naam;
        EXPECT_EQ(l.dlg.FilterItems(sign_inv)[1], "Toon alle ongecontroleerde signaleringen (" + std::to_string(open) +
                                                       " items)")
            << g.naam;
    }
}

TEST(SignaalLijst, KnopKleurEnAantal) {
    TLijsten l;
    l.Update();
    // An update without signals must still reach the callback, otherwise the count would read -1
    // here.
    EXPECT_EQ(l.knopAantal, 0);
    EXPECT_EQ(l.knopKleur, kleur_venster);
    l.res = {Signaal("21111", "5")};
    l.Update();
    // Three states of the button: the window colour without signals, yellow while one is open, and
    // kleur_geld once those present are ticked. A count of 0 therefore comes with two different
    // colours.
    EXPECT_EQ(l.knopAantal, 1);
    EXPECT_EQ(l.knopKleur, kleur_geel);
    l.dlg.ZetVink(sign_res, 0, true);
    EXPECT_EQ(l.knopAantal, 0);
    EXPECT_EQ(l.knopKleur, kleur_geld);
    // The filter texts run in the order of the filter numbers: 0 for the full list, 1 for the open
    // signals and 2 for the ticked ones. Each carries its own count, and "items" stays plural at
    // 1.
    EXPECT_EQ(l.dlg.FilterItems(sign_res)[0], "Toon alle signaleringen (1 items)");
    EXPECT_EQ(l.dlg.FilterItems(sign_res)[2], "Toon alle gecontroleerde signaleringen (1 items)");
}

TEST(SignaalLijst, OnveranderdBlijftAangevinktEenNieuweWaardeNiet) {
    TLijsten l;
    l.inv = {Signaal("11111", "9000"), Signaal("11112", "12")};
    l.Update();
    l.dlg.ZetVink(sign_inv, 0, true);
    l.dlg.ZetVink(sign_inv, 1, true);
    // Both ticks have to be in place, or the open second signal further on could be one that was
    // never ticked.
    ASSERT_EQ(l.knopAantal, 0);
    // The next evaluation makes the signals anew: one unchanged, one with another value.
    l.inv = {Signaal("11111", "9000"), Signaal("11112", "13")};
    // The new signals come without a tick. The update looks up their keys among the remembered
    // ones and sets CheckOk again: 9000 is found, while 13 in place of 12 is a different key and
    // stays open.
    l.Update();
    EXPECT_TRUE(l.inv[0].CheckOk);
    EXPECT_FALSE(l.inv[1].CheckOk);
    EXPECT_TRUE(l.dlg.Rijen(sign_inv)[0].vink);
    EXPECT_FALSE(l.dlg.Rijen(sign_inv)[1].vink);
    EXPECT_EQ(l.knopAantal, 1);
    // Characteristic and action are no part of the key.
    l.inv[0].Actie = "iets anders";
    l.Update();
    EXPECT_TRUE(l.inv[0].CheckOk);
    // Clears the signals as well as the remembered keys; keeping the keys would bring old ticks
    // back on the next update.
    l.dlg.InitSignalering();
    EXPECT_TRUE(l.inv.empty());
    EXPECT_TRUE(l.dlg.Onthouden().empty());
}

TEST(SignaalLijst, LayoutVanDeLijsten) {
    EXPECT_EQ(TFrmSignalTonen::HoogteInvoer(774, 41), 350);
    EXPECT_EQ(TFrmSignalTonen::BreedteActie(1350), 1350 - 886 - 4);
    // The column takes what remains beside 425 + 4, up to 500: a width of 2000 would leave 1571
    // and is cut to 500, while 800 leaves 371.
    EXPECT_EQ(TFrmScreeningTonen::BreedteOmschrijving(2000), 500);
    EXPECT_EQ(TFrmScreeningTonen::BreedteOmschrijving(800), 800 - 425 - 4);
    TFrmScreeningTonen s;
    s.InitScreening({TScreening{"Melk per koe", "kg", "5000", "12000", "14000", "Hoog"}});
    ASSERT_EQ(s.Rijen().size(), 1u);
    EXPECT_EQ(s.Rijen()[0][5], "Hoog");
    // An empty screening must also remove the rows of the one before it.
    s.InitScreening({});
    EXPECT_TRUE(s.Rijen().empty());
}

using test::LaadVoorbeeld;

TEST(SignaalLijst, VinkBlijftStaanNaHerberekenenEnVerdwijntBijEenNieuwBestand) {
    test::TBatchVenster b;
    TSignaalVensters vensters(b.venster, b.exports);
    // Both hooks are connected before the example is loaded, so that from the loading on a
    // calculation refills the signal lists and a reset reaches the dialog.
    b.reken.BijSignalering = [&] { vensters.UitvoerenSignalering(); };
    b.reken.BijResetSignalering = [&] { vensters.ResetSignalering(); };
    LaadVoorbeeld(b, "zandhoeve_melkvee_zand_beweiden.xml");
    int getoond = 0;
    vensters.ToonSignalen = [&] { ++getoond; };
    b.venster.Model().RoepHandler("BtnSignalering");
    EXPECT_EQ(getoond, 1);
    // The example may have signals in either list, so the first filled one is taken. This is a
    // reference to the member and not a copy, which is why the checks after the recalculation see
    // the new signals through it.
    const TSignaleringen& lijst = vensters.ListObjSignInv.empty() ? vensters.ListObjSignRes : vensters.ListObjSignInv;
    const Tsigntype type = vensters.ListObjSignInv.empty() ? sign_res : sign_inv;
    ASSERT_FALSE(lijst.empty()) << "het voorbeeld geeft geen signalering";
    const std::size_t aantal = vensters.ListObjSignInv.size() + vensters.ListObjSignRes.size();
    // Kept as a copy, because the recalculation replaces the signals that the reference leads to.
    const std::string sleutel = SignaalSleutel(lijst[0]);
    vensters.FrmSignalTonen.ZetVink(type, 0, true);
    // The caption counts the open signals of both lists together, so one tick in either lowers the
    // total by one.
    EXPECT_EQ(b.venster.C("BtnSignalering").bijschrift, "Toon signaleringen (" + std::to_string(aantal - 1) + ")");
    ASSERT_TRUE(b.venster.BerekenResultaat());
    // Confirms that the first place still holds the same signal. If the order had changed, the
    // tick checked next would belong to another one.
    ASSERT_EQ(SignaalSleutel(lijst[0]), sleutel);
    EXPECT_TRUE(lijst[0].CheckOk);
    EXPECT_TRUE(vensters.FrmSignalTonen.Rijen(type)[0].vink);
    EXPECT_EQ(vensters.FrmSignalTonen.Ongecontroleerd(), static_cast<int>(aantal) - 1);
    // With a single signal in the example the tick leaves nothing open, hence the choice between
    // the two colours.
    EXPECT_EQ(b.venster.C("BtnSignalering").kleur, aantal > 1 ? kleur_geel : kleur_geld);
    // Emptying the window must also drop the remembered keys, or a signal with the same key in the
    // next file would start out ticked.
    b.venster.AllesLeegMaken();
    EXPECT_TRUE(vensters.FrmSignalTonen.Onthouden().empty());
}

// A file opened with "-i" is in the window before its signal lists exist: the signal button
// shows its caption and count at once, the same as the next calculation gives.
TEST(SignaalLijst, KnopMetAantalNaOpenenBijStart) {
    // Declared first and so destroyed last, after the window that opened a file from it.
    test::TTijdelijkeMap map;
    test::TBatchVenster b;
    TOpdrachtregel opdracht;
    opdracht.optie = "-i";
    opdracht.bestand = map / "zandhoeve_melkvee_zand_beweiden.xml";
    // Opening writes a native file, so the work is done on a copy in the temporary directory.
    test::KopieerVoorbeeld("zandhoeve_melkvee_zand_beweiden.xml", opdracht.bestand);
    b.venster.FVersie6 = 202505;  // the document's year, so its native file is written
    // Runs while neither the signal windows nor the hook exist. This order is the point of the
    // test: the constructor of TSignaalVensters has to catch up with a file that is already open.
    b.commandos.OpstartenMetFile(opdracht);
    ASSERT_FALSE(b.venster.FBestandNaam.empty());
    TSignaalVensters vensters(b.venster, b.exports);
    const std::string bijOpenen = b.venster.C("BtnSignalering").bijschrift;
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // caption begins with the text; the count itself is left open.
    EXPECT_EQ(bijOpenen.rfind("Toon signaleringen (", 0), 0u) << bijOpenen;
    // Connected after the first caption was read, so that caption cannot have come from this hook.
    b.reken.BijSignalering = [&] { vensters.UitvoerenSignalering(); };
    ASSERT_TRUE(b.venster.BerekenResultaat());
    EXPECT_EQ(b.venster.C("BtnSignalering").bijschrift, bijOpenen);
}

// The window screens every calculation while its screening box is ticked, and shows the outcome
// on the speed bar; the list equals the screening of the same calculation made directly.
TEST(SchermScreening, ElkeBerekeningMetHetVakjeAangevinkt) {
    test::TBatchVenster b;
    TSignaalVensters vensters(b.venster, b.exports);
    b.reken.BijScreening = [&] { vensters.UitvoerenScreening(); };
    // The box is ticked in the screen input during loading, and the assertions below confirm that
    // the tick has reached the window before anything is calculated.
    LaadVoorbeeld(b, "zandhoeve_melkvee_zand_beweiden.xml", [](TSchermInvoer& s) { s.ScreeningAan = true; });
    ASSERT_TRUE(b.venster.jnOptieKring());
    ASSERT_EQ(b.venster.C("ChkScreenen").vink, TVinkStand::aan);
    ASSERT_TRUE(b.venster.BerekenResultaat());

    TScreeningLijst direct;
    // A copy of the output, so that whatever the direct screening writes in it stays out of the
    // window's own calculation.
    auto uitvoer = std::make_unique<TRekenUitvoer>(b.exports.RekenUitvoer());
    ASSERT_TRUE(VulScreening(direct, *b.venster.FSchermInvoer, b.exports.RekenInvoer(), *uitvoer, test::BatchNormen(),
                             ProgrammaTekst(), nullptr));
    ASSERT_EQ(vensters.ListObjScreen.size(), direct.size());
    const std::string n = std::to_string(direct.size());
    // The example may or may not give findings, and the checks follow either outcome: red image
    // and button with findings, green image without a button otherwise. The status text shows in
    // both cases.
    const bool bevindingen = !direct.empty();
    EXPECT_EQ(b.venster.C("ImgScreenRed").zichtbaar, bevindingen);
    EXPECT_EQ(b.venster.C("ImgScreenGre").zichtbaar, !bevindingen);
    EXPECT_TRUE(b.venster.C("SttScreening").zichtbaar);
    EXPECT_EQ(b.venster.C("BtnScreening").zichtbaar, bevindingen);
    if (bevindingen) {
        EXPECT_EQ(b.venster.C("BtnScreening").bijschrift, "Toon screening (" + n + ")");
        EXPECT_EQ(b.venster.C("ImgScreenRed").hint, "Uitslag screening protocol: " + n + " onrealistische waarden gevonden");
    }
    EXPECT_EQ(vensters.FrmScreeningTonen.Rijen().size(), direct.size());

    // Unticked: the outcome goes and the next calculation screens nothing.
    b.venster.Model().ZetVink(b.venster.C("ChkScreenen"), TVinkStand::uit);
    // The tick was set on the control itself; its handler is called by name as a separate step,
    // and that call has to hide the outcome.
    b.venster.Model().RoepHandler("ChkScreenen");
    for (const char* naam : {"ImgScreenRed", "ImgScreenGre", "SttScreening", "BtnScreening"})
        EXPECT_FALSE(b.venster.C(naam).zichtbaar) << naam;
    // Emptied by hand, because a list left from the earlier calculation would hide whether the
    // next one screened anything.
    vensters.ListObjScreen.clear();
    ASSERT_TRUE(b.venster.BerekenResultaat());
    EXPECT_TRUE(vensters.ListObjScreen.empty());
    // The list is empty now, but the green image must stay away: not screened is something other
    // than screened without findings.
    EXPECT_FALSE(b.venster.C("ImgScreenGre").zichtbaar);
}

// --- manure check -------------------------------------------------------------------------------

void Zet(arr02& veld, single ton, single n, single p) { veld[0] = ton, veld[1] = n, veld[2] = p; }

TEST(CheckMest, OordeelOpDeBerekendeHoeveelhedenNietOpDeAfgerondeTekst) {
    auto u = std::make_unique<TRekenUitvoer>();
    RecCheckMest& dm = u->CheckMest.Mest[om_dmgraas];
    // Supply of 0.4 tons shows as "0" beside 3 nitrogen. Judged by that text it would be nutrients
    // without manure and turn red; judged by the amount it is in order.
    Zet(dm.Aanvoer, 0.4f, 3, 1);
    Zet(dm.Afvoer, -2, 10, 4);
    Zet(dm.Beschikbaar, 100, 400, 150);
    TFrmCheckMest d;
    d.VulMeststromen(*u, {});
    // Each kind of manure has a block of rows, starting with tons, nitrogen and phosphate. Block 1
    // is that of om_dmgraas and block 0 that of om_wmgraas.
    const int r = TFrmCheckMest::EersteRij(1);
    EXPECT_EQ(d.Cel(5, r), "0");
    EXPECT_EQ(d.Cel(5, r + 1), "3");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.CelKleur(5, r + i), kleur_venster) << i;
        // One verdict covers the three amounts together: the -2 tons of removal colour the
        // nitrogen and phosphate cells red too, although 10 and 4 are positive.
        EXPECT_EQ(d.CelKleur(6, r + i), kleur_lichtrood) << i;
        EXPECT_EQ(d.CelKleur(18, r + i), kleur_hemelsblauw) << i;
    }
    EXPECT_TRUE(TFrmCheckMest::ControleerMest(0.4f, 3, 0));
    // Nutrients without tons are refused, and so are tons without nitrogen and with a negative
    // phosphate amount.
    EXPECT_FALSE(TFrmCheckMest::ControleerMest(0, 3, 0));
    EXPECT_FALSE(TFrmCheckMest::ControleerMest(1, 0, -1));
}

TEST(CheckMest, KolommenNaarOppervlakEnMestsoort) {
    auto u = std::make_unique<TRekenUitvoer>();
    RecCheckMest& weide = u->CheckMest.Mest[om_wmgraas];
    // Each of these streams gets figures, so a blank cell below is due to the kind of manure or
    // the missing area and not to a zero amount.
    for (arr02* v : {&weide.VrdBegin, &weide.Aanvoer, &weide.Afvoer, &weide.VrdEind, &weide.Productie,
                     &weide.Beschikbaar, &weide.ToedAkker, &weide.ToedMais, &weide.ToedGrasPr})
        Zet(*v, 10, 50, 20);
    TFrmCheckMest d;
    // The four areas go with columns 20 to 23. The last two are 0, so those columns lose their
    // heading and turn silver.
    d.VulMeststromen(*u, TMestOppervlakten{5, 3, 0, 0});
    EXPECT_EQ(d.Cel(20, 0), "- bemest");
    EXPECT_EQ(d.Cel(21, 0), "= bemest");
    EXPECT_EQ(d.Cel(22, 0), "");
    EXPECT_EQ(d.Cel(23, 0), "");
    const int r = TFrmCheckMest::EersteRij(0);
    EXPECT_EQ(d.CelKleur(22, r), kleur_zilver);
    EXPECT_EQ(d.CelKleur(23, r + 2), kleur_zilver);
    // Grazing manure has no stocks, supply, removal or application on arable land or maize.
    for (int k : {3, 5, 6, 7, 20, 21}) EXPECT_EQ(d.Cel(k, r), "") << k;
    EXPECT_EQ(d.Cel(4, r), "10");
    EXPECT_EQ(d.CelKleur(4, r), kleur_hemelsblauw);
    EXPECT_EQ(d.Cel(18, r + 1), "50");
    // No processing: the loss edits hold two blanks in the window colour.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.EdtVerl[static_cast<std::size_t>(i)], "  ");
        EXPECT_EQ(d.EdtVerlKleur[static_cast<std::size_t>(i)], kleur_venster);
    }
    EXPECT_EQ(d.CelKleur(8, r), kleur_zilver);
    // The fourth row of a block holds no figures and is silver even in a column that is in use.
    EXPECT_EQ(d.CelKleur(4, r + 3), kleur_zilver);
    // Written as separate terms to keep the build-up visible; together they come to 659.
    EXPECT_EQ(TFrmCheckMest::GridHoogte(), 16 + 20 + 36 * 14 + 11 * 6 + 49 + 4);
}

TEST(CheckMest, MenuOpentEenGevuldRoosterVanHetVoorbeeld) {
    test::TBatchVenster b;
    LaadVoorbeeld(b, "zandhoeve_melkvee_zand_beweiden.xml");
    TCheckMestDialoog dlg(b.venster);
    int getoond = 0;
    dlg.BijToon = [&] { ++getoond; };
    ASSERT_TRUE(b.exports.MitCheckMestClick(dlg));
    EXPECT_EQ(getoond, 1);
    // The click must leave this flag down again once the dialog has been shown.
    EXPECT_FALSE(b.venster.FIsCheckMest);
    const int dm = TFrmCheckMest::EersteRij(1);
    // The figures come out of a full calculation, so just a filled cell and its colour are asked
    // for and no amount.
    EXPECT_FALSE(dlg.Model.Cel(18, dm).empty());
    EXPECT_EQ(dlg.Model.CelKleur(18, dm), kleur_hemelsblauw);
}


// --- separation check ---------------------------------------------------------------------------

TEST(CheckScheiden, AlleenStaldierenBovenaanEnDeGehalten) {
    // The contents are compared with typed texts such as "4.50", so the decimal sign has to be
    // fixed first.
    ZetDecimaalteken('.');
    auto u = std::make_unique<TRekenUitvoer>();
    // The first figure is the volume, by which the others are divided: 16 / 200 = 0.08 shown per
    // thousand as 80, 900 / 200 = 4.50 and 300 / 200 = 1.50.
    u->CheckScheidenDmStal.Ingaand = {200, 16, 900, 300};
    u->CheckScheidenDmStal.FracDik = {20, 8, 150, 120};
    u->CheckScheidenDmStal.Rendement = {10, 50, 17, 40};
    TFrmCheckScheiden d;
    d.VulMestscheiden(*u, false, true, false);
    EXPECT_FALSE(d.Stromen[0].zichtbaar);
    EXPECT_TRUE(d.Stromen[1].zichtbaar);
    // One visible stream gives 272, here for the second and in the menu test below for the first.
    EXPECT_EQ(d.Hoogte(), 272);
    const auto& s = d.Stromen[1];
    EXPECT_EQ(s.Cel(2, 7), "80");
    EXPECT_EQ(s.Cel(2, 8), "4.50");
    EXPECT_EQ(s.Cel(2, 9), "1.50");
    // No volume: the contents read 0.
    EXPECT_EQ(s.Cel(3, 8), "0.00");
    EXPECT_EQ(s.Cel(6, 2), "10 %");
    EXPECT_EQ(d.CelKleur(1, 6, 2), kleur_signaal);
    EXPECT_EQ(d.CelKleur(1, 0, 2), kleur_vast);
    EXPECT_EQ(d.CelKleur(1, 3, 6), kleur_zilver);
}

TEST(CheckScheiden, RendementenOngeldigBovenSignaal) {
    struct TGeval {
        const char* tekst;
        bool signaal, ongeldig;
    };
    // The range without a signal lies between 10 and 90, both ends excluded. 0, 100 and a text
    // that cannot be read are invalid as well, so an invalid yield signals too.
    for (const TGeval& g : {TGeval{"10 %", true, false}, TGeval{"11 %", false, false}, TGeval{"90 %", true, false},
                            TGeval{"0 %", true, true}, TGeval{"100 %", true, true}, TGeval{"onleesbaar", true, true}}) {
        EXPECT_EQ(TFrmCheckScheiden::SignalerenRend(2, g.tekst), g.signaal) << g.tekst;
        EXPECT_EQ(TFrmCheckScheiden::IsOngeldigRend(2, g.tekst), g.ongeldig) << g.tekst;
        // With 5 as first argument none of these texts signals, not even an unreadable one.
        EXPECT_FALSE(TFrmCheckScheiden::SignalerenRend(5, g.tekst)) << g.tekst;
    }
    auto u = std::make_unique<TRekenUitvoer>();
    // The four figures land in rows 2 to 5. Yields of 0 and 100 try both invalid ends, and the
    // negative amounts stand in the first and last rows of the balance.
    u->CheckScheidenDmGraas.Rendement = {0, 45, 100, 60};
    u->CheckScheidenDmGraas.FracDik = {-3, 5, 20, -1};
    TFrmCheckScheiden d;
    d.VulMestscheiden(*u, true, false, false, {TScheidenMethode{false, true, false}, {}, {}});
    // A yield of 0 both signals and is invalid, and the red of invalid wins. Valid 45 in row 3
    // gets the input colour because of the chosen method, while 60 in row 5 keeps the window
    // colour.
    EXPECT_EQ(d.CelKleur(0, 6, 2), kleur_lichtrood);
    EXPECT_EQ(d.CelKleur(0, 6, 4), kleur_lichtrood);
    EXPECT_EQ(d.CelKleur(0, 6, 3), kleur_invoer);
    EXPECT_EQ(d.CelKleur(0, 6, 5), kleur_venster);
    // Every negative amount of the balance is marked, phosphate too.
    EXPECT_EQ(d.CelKleur(0, 4, 2), kleur_lichtrood);
    EXPECT_EQ(d.CelKleur(0, 4, 5), kleur_lichtrood);
    EXPECT_EQ(d.CelKleur(0, 4, 3), kleur_venster);
    // Another method moves the input colour: the yield in row 3 loses it and the cell in column 2,
    // row 2 gets it, with the same output.
    d.VulMestscheiden(*u, true, false, false, {TScheidenMethode{true, false, false}, {}, {}});
    EXPECT_EQ(d.CelKleur(0, 6, 3), kleur_venster);
    EXPECT_EQ(d.CelKleur(0, 2, 2), kleur_invoer);
}

// Passed to the loader to switch on separation for one stream. With both method flags off the
// yield of 45 counts as entered, which the menu test finds back as "45 %" in the input colour.
void ScheidGraasdierDrijfmest(TSchermInvoer& s) {
    s.ScheidenDmGraas.jnScheiden = true;
    s.ScheidenDmGraas.MethodeDik = false;
    s.ScheidenDmGraas.MethodeVol = false;
    s.ScheidenDmGraas.HoevInPerc = 50;
    s.ScheidenDmGraas.Rendement = 45;
    s.ScheidenDmGraas.DikGh0 = 250;
}

TEST(CheckScheiden, MenuVultDeGescheidenStroomVanHetVoorbeeld) {
    ZetDecimaalteken('.');
    test::TBatchVenster b;
    LaadVoorbeeld(b, "zandhoeve_melkvee_zand_beweiden.xml", ScheidGraasdierDrijfmest);
    TCheckScheidenDialoog dlg(b.venster);
    int getoond = 0;
    dlg.BijToon = [&] { ++getoond; };
    // On failure the messages collected by the window are printed, since they can tell why the
    // menu refused.
    ASSERT_TRUE(b.exports.MitCheckScheidenClick(dlg)) << ::testing::PrintToString(b.meldingen.meldingen);
    EXPECT_EQ(getoond, 1);
    EXPECT_TRUE(dlg.Model.Stromen[0].zichtbaar);
    EXPECT_FALSE(dlg.Model.Stromen[1].zichtbaar);
    EXPECT_EQ(dlg.Model.Hoogte(), 272);
    EXPECT_EQ(dlg.Model.Stromen[0].Cel(6, 3), "45 %");
    EXPECT_EQ(dlg.Model.CelKleur(0, 6, 3), kleur_invoer);
    // An ingoing volume of 0 would mean that the example had nothing to separate, and the checks
    // above would then say little.
    EXPECT_NE(dlg.Model.Stromen[0].Cel(2, 2), "0");
}

}  // namespace
}  // namespace tolvane
