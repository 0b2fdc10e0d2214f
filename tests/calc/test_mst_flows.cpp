// The manure flows: production per animal, the stock correction, the shortage report and its
// tolerance, the checks of applied manure, the spreading over the land uses and the
// manure-check records of the example farms.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/manure/mst.h"
#include "calc/manure/mst_streams.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/calc_output_fields.h"
#include "model/messages.h"
#include "norms/norm_store.h"
#include "test_support.h"

namespace tolvane {
namespace {

constexpr const char* kTekort = "Onvoldoende mest aanwezig: pas eerst de invoer aan.";

// Catches the messages the desktop program would show.
struct Venster : IMeldingVenster {
    std::vector<std::string> teksten;
    std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
        teksten.push_back(tekst);
        return 0;
    }
    void ToonBericht(const std::string& tekst) override { teksten.push_back(tekst); }
};

class Meststromen : public test::RekenTest {
protected:
    Meststromen() {
        in->VeerasCode = "G";
        in->nKoe = 100, in->nPink = 35, in->nKalf = 30;
        in->Melk_LevFabriek = {950000, 4.4f, 3.5f, 99, 22};
        in->PcDrijfMk = 100, in->PcDrijfPi = 60, in->PcDrijfKa = 0;
        in->OppGrasprH = 40, in->OppMaisH = 10;
        in->jnRekenKringloop = true;
        Voer();
    }
    const TMSTVelden& v() { return reken.MST().Velden(); }
    const RecCheckMest& rij(TomSoort om) { return uit->CheckMest.Mest[om]; }
    // A fresh output and the run; the failure's text, or "(geen fout)".
    std::string Opnieuw() {
        *uit = TRekenUitvoer{};
        return test::Fout([&] { Bereken(); });
    }
    // A farm whose opening stock of housed slurry the run raises (its closing stock lies above
    // what it had and made) and whose other manure on maize and arable land it cuts by a fifth.
    void TekortEnKorting() {
        in->Intensief.DmStal = {1000, 5000, 3000};
        arr02 eigen;
        eigen[0] = 1000, eigen[1] = 5000, eigen[2] = 3000;
        Overschot(in->DmStalVrd_Begin, in->DmStalVrd_Eind, eigen, 0.005L);
        in->OppAkkerH = 10;
        in->OverigAan = {80, 400, 160};
        in->OverigMaisHa = 5, in->OverigAkkerHa = 5;
    }
    // Closing stock that exceeds the own supply of the stream with the opening stock by
    // `overschot` (a share of the own supply) in tonnes, N and P2O5 alike.
    void Overschot(RecMestA& begin, RecMestA& eind, const arr02& eigen, extended overschot) {
        begin = {200, 800, 300};
        eind = {static_cast<single>(begin.Ton + eigen[0] * (1 + overschot)),
                static_cast<single>(begin.kgN + eigen[1] * (1 + overschot)),
                static_cast<single>(begin.kgP2O5 + eigen[2] * (1 + overschot))};
    }
};

// A cow's manure follows her milk between 6,000 and 10,000 kg only: with grass silage alone
// (w = 1) and no grazing, 100 cows in the house all year make 100 x 8,760 h x C(m) kg slurry.
TEST_F(Meststromen, MestPerKoeBinnenZesEnTienDuizendKgMelk) {
    in->nPink = 0, in->nKalf = 0;
    in->VoorraadAanlegSm = {};
    const struct {
        float melk;
        extended m;
    } gevallen[] = {{5000, 6}, {8000, 8}, {12000, 10}};
    const extended sg = test::GeleverdeNormen().Norm_Mest(om_dmgraas, val_SG);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melk);
        in->Melk_LevFabriek.KgMelk = 100 * g.melk;
        ASSERT_EQ(Opnieuw(), "(geen fout)");
        ASSERT_EQ(reken.ZUZ().Velden().Opname_Mk.Sm_Kgds, 0);
        ASSERT_GT(reken.ZUZ().Velden().Opname_Mk.Gk_Kgds, 0);
        const extended m = g.m;
        const extended c = 0.05479L * m + 1.14155L + 0.01142L * m * m + 0.71689L - 0.0137L * m;
        EXPECT_NEAR(v().FProductieDmGraas.Ton, 100 * sg * 24 * 365 * c / 1000, 1e-3);
        EXPECT_EQ(v().FProductieWmGraas.Ton, 0);
    }
}

// A closing stock above what the year leaves is absorbed by raising the opening stock when the
// excess is within 2 % (grazing livestock) or 1 % (housed livestock) of the own supply, at the
// opening stock's own contents; the input holds the stock the run used, and a second run on it
// gives the same results.
TEST_F(Meststromen, VoorraadcorrectieBinnenDeMarge) {
    in->Intensief.DmStal = {1000, 5000, 3000};
    in->VmGraasAan = {500, 3000, 1500};  // the grazing group stays positive as a whole
    ASSERT_EQ(Opnieuw(), "(geen fout)");
    const arr02 eigenGraas = rij(om_dmgraas).Productie, eigenStal = rij(om_dmstal).Productie;
    ASSERT_GT(eigenGraas[0], 1000);
    ASSERT_EQ(eigenStal[0], 1000);
    const struct {
        TomSoort om;
        extended overschot;
        bool opgevangen;
    } gevallen[] = {
        {om_dmgraas, 0.015L, true}, {om_dmgraas, 0.03L, false}, {om_dmstal, 0.005L, true}, {om_dmstal, 0.015L, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << NaamVan(g.om) << " " << g.overschot);
        const bool graas = g.om == om_dmgraas;
        in->DmGraasVrd_Begin = in->DmGraasVrd_Eind = in->DmStalVrd_Begin = in->DmStalVrd_Eind = {};
        RecMestA& begin = graas ? in->DmGraasVrd_Begin : in->DmStalVrd_Begin;
        RecMestA& eind = graas ? in->DmGraasVrd_Eind : in->DmStalVrd_Eind;
        Overschot(begin, eind, graas ? eigenGraas : eigenStal, g.overschot);
        const RecMestA gegeven = begin;
        const ari02& beschikbaar = graas ? uit->BeschikbaarDmGraas : uit->BeschikbaarDmStal;
        const bool& aangepast = graas ? uit->VrdDmGraasAangepast : uit->VrdDmStalAangepast;
        EXPECT_EQ(Opnieuw(), g.opgevangen ? "(geen fout)" : kTekort);
        EXPECT_EQ(aangepast, g.opgevangen);
        const RecCheckMest& r = rij(g.om);
        if (g.opgevangen) {
            for (int k = 0; k <= 2; ++k) EXPECT_GE(beschikbaar[k], 0) << k;
            // Raised at the opening stock's own N and P2O5 per tonne.
            ASSERT_GT(r.VrdBegin[0], gegeven.Ton);
            EXPECT_NEAR(r.VrdBegin[1] / r.VrdBegin[0], 4, 1e-4);
            EXPECT_NEAR(r.VrdBegin[2] / r.VrdBegin[0], 1.5, 1e-4);
            EXPECT_EQ(begin.Ton, r.VrdBegin[0]);
            const TCheckMest eerste = uit->CheckMest;
            const RecMestA verhoogd = begin;
            EXPECT_EQ(Opnieuw(), "(geen fout)");
            EXPECT_EQ(uit->CheckMest, eerste);
            EXPECT_TRUE(aangepast);
            EXPECT_EQ(begin, verhoogd);
        } else {
            EXPECT_EQ(begin, gegeven);
            EXPECT_LT(beschikbaar[0], 0);
            EXPECT_EQ(r.VrdBegin[0], begin.Ton);
        }
    }
}

// The stock-raising loop alone, over a stream whose quantity for application grows one for one
// with its opening stock: which shortages it makes up, by how much and in how many raises.
TEST(VoorraadVerhogen, TekortenPerSoort) {
    const struct {
        const char* wat;
        RecMestA vb;             // the opening stock given: tonnes, N, P2O5
        RecMestToed toed, eigen;  // the stream's quantity as given, and its own part
        bool historie, eigenTonNodig;
        int verhogingen;
        RecMestA vbNa;
    } gevallen[] = {
        {"niets tekort", {100, 400, 150}, {20, 80, 30}, {100, 400, 150}, false, false, 0, {100, 400, 150}},
        {"alles nul", {100, 400, 150}, {0, 0, 0}, {100, 400, 150}, false, false, 0, {100, 400, 150}},
        // 1.5 t short of 100: raised by the tonnes short at the stock's 4 kg N and 1.5 kg P2O5
        // per tonne; with nothing left but less than a tonne, 5 t more.
        {"kleine tekort tonnen", {100, 400, 150}, {-1.5f, 20, 10}, {100, 400, 150}, false, false, 2, {106.5f, 426, 159.75f}},
        // 3 t short of 100 is more than 2 %: left for the shortage report.
        {"grote tekort tonnen", {100, 400, 150}, {-3, 20, 10}, {100, 400, 150}, false, false, 0, {100, 400, 150}},
        // A history year makes up any shortage.
        {"grote tekort historie", {100, 400, 150}, {-3, 20, 10}, {100, 400, 150}, true, false, 2, {108, 432, 162}},
        // 4 kg N short: the tonnes of stock that carry it.
        {"tekort stikstof", {100, 400, 150}, {10, -4, 5}, {100, 400, 150}, false, false, 1, {101, 404, 151.5f}},
        {"tekort fosfaat", {100, 400, 150}, {10, 5, -1.5f}, {100, 400, 150}, false, false, 1, {101, 404, 151.5f}},
        // A stream that must have tonnes of its own and has none is not made up.
        {"zonder eigen tonnen", {100, 400, 150}, {-0.5f, 5, 5}, {0, 400, 150}, false, true, 0, {100, 400, 150}},
        // A stock without tonnes has no contents to raise N by: it tries its limit and stays.
        {"voorraad zonder tonnen", {0, 0, 0}, {10, -2, 5}, {100, 400, 150}, false, false, kMaxVoorraadStappen, {0, 0, 0}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        RecMestA vb = g.vb;
        const auto stand = [&] {
            TStroomStand st;
            st.Eigen = st.Toets = g.eigen;
            st.Toed = g.toed;
            st.Toed.Ton = static_cast<single>(extended{g.toed.Ton} + vb.Ton - g.vb.Ton);
            st.Toed.kgN = static_cast<single>(extended{g.toed.kgN} + vb.kgN - g.vb.kgN);
            st.Toed.kgP2O5 = static_cast<single>(extended{g.toed.kgP2O5} + vb.kgP2O5 - g.vb.kgP2O5);
            return st;
        };
        TStroomStand st = stand();
        EXPECT_EQ(VulBeginvoorraadAan(vb, st, g.historie, 0.02L, g.eigenTonNodig, stand), g.verhogingen);
        EXPECT_FLOAT_EQ(vb.Ton, g.vbNa.Ton);
        EXPECT_FLOAT_EQ(vb.kgN, g.vbNa.kgN);
        EXPECT_FLOAT_EQ(vb.kgP2O5, g.vbNa.kgP2O5);
        EXPECT_TRUE(st.Toed == stand().Toed);
    }
}

// The measured-feed pass works on the run's own input, output and messages: the stock it raises
// is where the main pass starts, with its flag set, and its cut reaches the user before the main
// pass runs. After the run the input holds the stock and the rates the run used, as the output
// shows them. A second run on that input starts from what the first was given and gives its
// output and messages again; a stock the caller sets in between is the caller's.
TEST_F(Meststromen, MeetvoerrondeEnHoofdrondeDelenInvoerUitvoerEnMeldingen) {
    const test::VasteKlok klok;  // the reruns below must give the same output, time stamp included
    test::InBibliotheek bibliotheek;
    TekortEnKorting();
    const RecMestA gegeven = in->DmStalVrd_Begin;
    const std::string korting = "OVERIG:\nDe opgegeven toegediende hoeveelheid is niet beschikbaar.\nDe hoeveelheden "
                                "op bouwland en/of natuurgrasland zijn gekort met 20.0%";
    TMeldingen meldingen;
    int ronde = 0;
    RecMestA beginHoofdronde;
    bool vlagHoofdronde = false;
    TMeldingen meldingenHoofdronde;
    reken.ZetWaarnemer([&](const char* module, const char* operatie) {
        if (std::string(module) != "Reken_ZUZ" || std::string(operatie) != "BerekenModule" || ++ronde != 2) return;
        beginHoofdronde = in->DmStalVrd_Begin;
        vlagHoofdronde = uit->VrdDmStalAangepast;
        meldingenHoofdronde = meldingen;
    });
    const auto run = [&] {
        ronde = 0;
        meldingen.clear();
        *uit = TRekenUitvoer{};
        return test::Fout([&] { reken.BerekenUitvoer(*in, *uit, test::GeleverdeNormen(), &meldingen); });
    };
    ASSERT_EQ(run(), "(geen fout)");
    ASSERT_EQ(ronde, 2);  // the measured-feed pass ran
    EXPECT_GT(beginHoofdronde.Ton, gegeven.Ton);
    EXPECT_TRUE(vlagHoofdronde);
    EXPECT_EQ(meldingenHoofdronde, TMeldingen{korting});
    EXPECT_EQ(meldingen, TMeldingen{korting});
    EXPECT_TRUE(uit->VrdDmStalAangepast);
    EXPECT_EQ(in->DmStalVrd_Begin.Ton, rij(om_dmstal).VrdBegin[0]);
    EXPECT_EQ(in->DmStalVrd_Begin.Ton, beginHoofdronde.Ton);
    EXPECT_NEAR(in->OverigMaisHa, 4, 1e-5);

    const TVeldLijst eerste = VeldenVan(*uit);
    const TMestInvoerStand na = MestInvoerStand(*in);
    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        ASSERT_EQ(run(), "(geen fout)");
        EXPECT_EQ(VeldenVan(*uit), eerste);
        EXPECT_EQ(meldingen, TMeldingen{korting});
        EXPECT_TRUE(MestInvoerStand(*in) == na);
    }
    // The same input on another driver starts from what that input holds.
    {
        TReken ander;
        auto kopie = std::make_unique<TRekenInvoer>(*in);
        auto uitAnder = std::make_unique<TRekenUitvoer>();
        ander.BerekenUitvoer(*kopie, *uitAnder, test::GeleverdeNormen(), &meldingen);
        EXPECT_FALSE(uitAnder->VrdDmStalAangepast);
        EXPECT_EQ(kopie->DmStalVrd_Begin, in->DmStalVrd_Begin);
    }
    // A stock set between runs is the caller's.
    in->DmStalVrd_Begin = {300, 1200, 450};
    ASSERT_EQ(run(), "(geen fout)");
    EXPECT_FALSE(uit->VrdDmStalAangepast);
    EXPECT_EQ(rij(om_dmstal).VrdBegin[0], 300);
    reken.ZetWaarnemer({});
}

// The next farm on a driver that calculated the last is calculated from what it gives, as a new
// driver calculates it, and not from what the farm before was given, however alike: one whose
// input is the last one's changed in place, on a driver told to forget (a library keeps one
// between calls), and one converted into the memory the last was freed from, without a word to
// the driver (a batch). Both give the stocks and rates the last run left as their own.
TEST_F(Meststromen, VolgendBedrijfRekentMetWatHetGeeft) {
    TekortEnKorting();
    const auto voor = std::make_unique<TRekenInvoer>(*in);  // as converted, before any run
    for (const bool nieuweInvoer : {false, true}) {
        SCOPED_TRACE(nieuweInvoer ? "nieuwe invoer op de plek van de vorige" : "bewaarde reken vergeet");
        const test::VasteKlok klok;  // both runs of the second farm stamp the same time
        test::InBibliotheek bibliotheek;  // the messages come back in the list, not in a dialog
        TReken bewaard;  // the driver kept from farm to farm
        *in = *voor;
        TMeldingen meldingen;
        *uit = TRekenUitvoer{};
        ASSERT_EQ(test::Fout([&] { bewaard.BerekenUitvoer(*in, *uit, test::GeleverdeNormen(), &meldingen); }),
                  "(geen fout)");
        ASSERT_TRUE(uit->VrdDmStalAangepast);  // the first farm's stock was raised and its rates cut
        ASSERT_EQ(meldingen.size(), 1u);

        // The second farm gives those stocks and rates, and keeps fewer heifers.
        if (nieuweInvoer) {
            const TMestInvoerStand na = MestInvoerStand(*in);
            in->NulStellingRekenInvoer();
            *in = *voor;
            ZetMestInvoer(*in, na);
        }
        in->nPink = 28;
        const auto gegeven = std::make_unique<TRekenInvoer>(*in);
        TReken nieuw;
        auto kopie = std::make_unique<TRekenInvoer>(*in);
        auto verwacht = std::make_unique<TRekenUitvoer>();
        TMeldingen verwachtMeldingen;
        ASSERT_EQ(test::Fout([&] { nieuw.BerekenUitvoer(*kopie, *verwacht, test::GeleverdeNormen(), &verwachtMeldingen); }),
                  "(geen fout)");

        if (!nieuweInvoer) bewaard.VergeetInvoer();
        meldingen.clear();
        *uit = TRekenUitvoer{};
        ASSERT_EQ(test::Fout([&] { bewaard.BerekenUitvoer(*in, *uit, test::GeleverdeNormen(), &meldingen); }),
                  "(geen fout)");
        EXPECT_FALSE(uit->VrdDmStalAangepast);
        EXPECT_EQ(in->DmStalVrd_Begin, gegeven->DmStalVrd_Begin);
        EXPECT_TRUE(MestInvoerStand(*in) == MestInvoerStand(*kopie));
        EXPECT_EQ(meldingen, verwachtMeldingen);
        EXPECT_EQ(VeldenVan(*uit), VeldenVan(*verwacht));
    }
}

// A history year corrects whatever the size of the shortage; a manure check never raises a stock
// and stops for no shortage.
TEST_F(Meststromen, HistorieCorrigeertAllesEnMestcheckNooit) {
    in->Intensief.DmStal = {1000, 5000, 3000};
    arr02 eigen;
    eigen[0] = 1000, eigen[1] = 5000, eigen[2] = 3000;
    Overschot(in->DmStalVrd_Begin, in->DmStalVrd_Eind, eigen, 0.2L);
    in->isHistorie = true;
    EXPECT_EQ(Opnieuw(), "(geen fout)");
    EXPECT_TRUE(uit->VrdDmStalAangepast);
    for (int k = 0; k <= 2; ++k) EXPECT_GE(uit->BeschikbaarDmStal[k], 0) << k;

    in->isHistorie = false;
    Overschot(in->DmStalVrd_Begin, in->DmStalVrd_Eind, eigen, 0.005L);
    in->isMestCheck = true;
    EXPECT_EQ(Opnieuw(), "(geen fout)");
    EXPECT_FALSE(uit->VrdDmStalAangepast);
    EXPECT_FALSE(uit->UitvoerCompleet);
    EXPECT_EQ(uit->BeschikbaarDmStal[0], -5);
    EXPECT_EQ(rij(om_dmstal).Beschikbaar[0], -5);
    EXPECT_EQ(rij(om_dmstal).VrdBegin[0], 200);
    // The manure-check rows are its result: no contents, cuts or manure-flow totals.
    EXPECT_GT(rij(om_dmgraas).Beschikbaar[0], 0);
    EXPECT_EQ(uit->GehalteDmGraas, RecMestGehalte{});
    EXPECT_EQ(uit->Meststromen, TMeststromen{});
}

// An opening stock without N cannot make up an N shortage: the correction gives up after its
// steps, the shortage is reported and, beyond 5 kg, stops the calculation.
TEST_F(Meststromen, TekortZonderStikstofInDeVoorraad) {
    test::InBibliotheek bibliotheek;
    in->Intensief.DmStal = {1000, 5000, 3000};
    for (const auto& [tekort, fout] : {std::pair{3.0f, "(geen fout)"}, std::pair{6.0f, kTekort}}) {
        SCOPED_TRACE(tekort);
        in->DmStalVrd_Begin = {100, 0, 300};
        in->DmStalVrd_Eind = {500, 5000 + tekort, 3200};  // 600 t left, so the content check passes
        EXPECT_EQ(Opnieuw(), fout);
        EXPECT_TRUE(uit->VrdDmStalAangepast);
        EXPECT_EQ(rij(om_dmstal).VrdBegin[0], 100);
        EXPECT_EQ(uit->BeschikbaarDmStal[1], -static_cast<int>(tekort));
        ASSERT_EQ(reken.Meldingen().size(), 1u);
        EXPECT_EQ(reken.Meldingen()[0],
                  "DRIJFMEST STALDIEREN:\n\nBeschikbare mest voor toediening is negatief of nul "
                  "(productie+aankoop-verkoop-voorraadmutatie).\n\nADVIES:\nControleer de onderstaande invoergegevens "
                  "en pas 1 of meerdere gegevens aan.\n- verhoog de beginvoorraad van deze mestsoort\n- verlaag de "
                  "eindvoorraad van deze mestsoort\n- verhoog de aanvoer van deze mestsoort\n- verlaag de afvoer van "
                  "deze mestsoort\n- kies meer drijfmest als soort mest bij intensieve veeteelt");
    }
}

// Every stream that falls short is in the one message, in stream order, in the language of the
// land code; the desktop program heads it with the farm's year.
TEST_F(Meststromen, TekortmeldingPerTaal) {
    Venster venster;
    ZetMeldingVenster(&venster);
    in->CompostAfv = {0, 2, 0};
    in->OverigAfv = {0, 3, 0};
    const std::string nl = std::string("\n\nBeschikbare mest voor toediening is negatief of nul");
    const struct {
        const char* land;
        std::string begin, midden;
    } gevallen[] = {
        {"NL", "BEDRIJF 2025\n\nCOMPOST,CHAMPOST:" + nl, "\n\nOVERIG:" + nl},
        {"EU", "BEDRIJF 2025\n\nCOMPOST,CHAMPOST:" + nl, "\n\nOVERIG:" + nl},
        {"NW", "BEDRIFT 2025\n\nDet er brukt mer kompost enn det som i følge beregninger er på lager "
               "(tilført-bortført-endringer i balans).",
         "\n\nDet er brukt mer andre organisk gjødsel enn det som i følge bereningen er på lager "
         "(produsert+tilført-bortført-endringer i balans."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.land);
        in->LandCode = g.land;
        venster.teksten.clear();
        EXPECT_EQ(Opnieuw(), "(geen fout)");  // 2 and 3 kg N short are tolerated
        ASSERT_EQ(venster.teksten.size(), 1u);
        const std::string& t = venster.teksten[0];
        EXPECT_EQ(t.rfind(g.begin, 0), 0u) << t;
        EXPECT_NE(t.find(g.midden), std::string::npos) << t;
    }
    in->LandCode = "XX";
    venster.teksten.clear();
    EXPECT_EQ(Opnieuw(), "(geen fout)");
    EXPECT_TRUE(venster.teksten.empty());
    ZetMeldingVenster(nullptr);
}

// Nine streams the farm does not produce, each sold 2 kg N it does not have: every one is named
// in stream order, each in its own words (typos included), and 2 kg N short is tolerated. The
// calculation libraries give no farm heading in Dutch.
TEST_F(Meststromen, TekortmeldingAlleStromenInVolgorde) {
    test::InBibliotheek bibliotheek;
    const std::string nl =
        "\n\nBeschikbare mest voor toediening is negatief of nul (productie+aankoop-verkoop-voorraadmutatie).\n\n"
        "ADVIES:\nControleer de onderstaande invoergegevens en pas 1 of meerdere gegevens aan.\n- verhoog de "
        "beginvoorraad van deze mestsoort\n- verlaag de eindvoorraad van deze mestsoort\n- verhoog de aanvoer van "
        "deze mestsoort\n- verlaag de afvoer van deze mestsoort\n";
    const std::string husdyr = "Det er brukt mer husdyrgjødsel enn det som i følge beregninger er på lager "
                               "(produsert+tilført-bortført-endringer i balans).";
    const std::string kunst = "Det er brukt mer kunstgjødselerstatning enn det som i følge bereningen er på lager "
                              "(produsert+tilført-bortført-endringer i balans.";
    const auto noors = [](const char* wat) {
        return std::string("Det er brukt mer ") + wat +
               " enn det som i følge bereningen er på lager (produsert+tilført-bortført-endringer i balans.";
    };
    const struct {
        RecMestA TRekenInvoer::*afvoer;
        std::string nl, nw;
    } stromen[] = {
        {&TRekenInvoer::DmStalAfv,
         "DRIJFMEST STALDIEREN:" + nl + "- kies meer drijfmest als soort mest bij intensieve veeteelt", husdyr},
        {&TRekenInvoer::VmStalAfv,
         "VASTE MEST STALDIEREN:" + nl + "- kies meer vaste mest als soort mest bij intensieve veeteelt", husdyr},
        {&TRekenInvoer::CompostAfv, "COMPOST,CHAMPOST:" + nl,
         "Det er brukt mer kompost enn det som i følge beregninger er på lager "
         "(tilført-bortført-endringer i balans)."},
        {&TRekenInvoer::FracDunAfv, "GESCHEIDEN DUNNE FRACTIE:" + nl, noors("tynne delen")},
        {&TRekenInvoer::FracDikAfv, "GESCHEIDEN DIKKE FRACTIE:" + nl, noors("tykke delen")},
        {&TRekenInvoer::RenuWatAfv, "SPUIWATER, STRIPWATER:" + nl, kunst},
        {&TRekenInvoer::MinConcAfv, "MINERALENCONCENTRAAT:" + nl, kunst},
        {&TRekenInvoer::DigestAfv, "DIGESTAAT:" + nl, noors("restprodukt biogassannlage")},
        {&TRekenInvoer::OverigAfv, "OVERIG:" + nl, noors("andre organisk gjødsel")},
    };
    for (const auto& s : stromen) (*in).*s.afvoer = {0, 2, 0};
    for (const char* land : {"NL", "EU", "NW"}) {
        SCOPED_TRACE(land);
        in->LandCode = land;
        const bool nw = std::string(land) == "NW";
        std::string verwacht = nw ? "BEDRIFT 2025\n\n" : "";
        for (std::size_t i = 0; i < std::size(stromen); ++i)
            verwacht += (i ? "\n\n" : "") + (nw ? stromen[i].nw : stromen[i].nl);
        EXPECT_EQ(Opnieuw(), "(geen fout)");
        ASSERT_EQ(reken.Meldingen().size(), 1u);
        EXPECT_EQ(reken.Meldingen()[0], verwacht);
    }
}

// Contents as applied: an impossible N or P2O5 content stops the main pass, N first; a stream of
// less than 0.1 tonne gets no contents at all.
TEST_F(Meststromen, OnrealistischGehalte) {
    const struct {
        RecMestA aanvoer;
        const char* fout;
    } gevallen[] = {
        {{5, 6000, 10}, "Onrealistisch gehalte in toegediende mest: pas eerst de invoer aan\noverige mest: N-gehalte = "
                        "1200.00 kg/ton"},
        {{5, 6000, 6000}, "Onrealistisch gehalte in toegediende mest: pas eerst de invoer aan\noverige mest: N-gehalte = "
                          "1200.00 kg/ton\noverige mest: P2O5-gehalte = 1200.00 kg/ton"},
        {{5, 20, 10}, "(geen fout)"},
    };
    for (const auto& g : gevallen) {
        in->OverigAan = g.aanvoer;
        EXPECT_EQ(Opnieuw(), g.fout);
    }
    EXPECT_FLOAT_EQ(v().FGehalteOverig.ghN, 4);
    EXPECT_FLOAT_EQ(v().FGehalteOverig.ghP2O5, 2);
    EXPECT_EQ(uit->GehalteOverig, v().FGehalteOverig);
    in->OverigAan = {0.05f, 4, 1};  // 80 kg N per tonne, but too little to count
    EXPECT_EQ(Opnieuw(), "(geen fout)");
    EXPECT_EQ(v().FGehalteOverig, RecMestGehalte{});
}

// Planned application on maize, arable and nature land beyond what is available is cut back with
// the arable share of every crop; grassland takes the rest. The input keeps the rates the run
// used, and a second run on it cuts and tells the same.
TEST_F(Meststromen, ToedieningGekortTotWatBeschikbaarIs) {
    Venster venster;
    ZetMeldingVenster(&venster);
    in->OppAkkerH = 10;
    float maisHa = 0, akkerHa = 0, grasHa = -1, gewas3 = 0, vang = 0;
    reken.ZetWaarnemer([&](const char* module, const char* operatie) {
        if (std::string(module) != "Reken_BEA" || std::string(operatie) != "BerekenModule") return;
        maisHa = in->OverigMaisHa, akkerHa = in->OverigAkkerHa, grasHa = in->OverigGrasprHa;
        gewas3 = in->OmToedAkker[3][om_overig], vang = in->OmToedAkkerVang[om_overig];
    });
    const struct {
        RecMestA aanvoer;
        single factor;
    } gevallen[] = {{{80, 400, 160}, 0.8f}, {{100.2f, 500, 200}, 1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.aanvoer.Ton);
        in->OverigAan = g.aanvoer;
        in->OverigMaisHa = 5, in->OverigAkkerHa = 5;
        in->OmToedAkker[3][om_overig] = 5, in->OmToedAkkerVang[om_overig] = 2;
        if (g.factor == 1) in->OverigMaisHa = 5.02f, in->OverigAkkerHa = 5.02f;  // 100.4 planned
        const float gepland = in->OverigMaisHa;
        venster.teksten.clear();
        EXPECT_EQ(Opnieuw(), "(geen fout)");
        EXPECT_NEAR(maisHa, gepland * g.factor, 1e-5);
        EXPECT_NEAR(akkerHa, gepland * g.factor, 1e-5);
        EXPECT_NEAR(gewas3, 5 * g.factor, 1e-5);
        EXPECT_NEAR(vang, 2 * g.factor, 1e-5);
        EXPECT_NEAR(grasHa, (g.aanvoer.Ton - 20 * gepland * g.factor) / 40, 1e-4);
        EXPECT_NEAR(uit->ToedOverigKorting, g.factor == 1 ? 0 : 20, 1e-4);
        EXPECT_EQ(in->OverigMaisHa, maisHa);
        EXPECT_EQ(in->OverigGrasprHa, grasHa);
        EXPECT_EQ(in->OmToedAkker[3][om_overig], gewas3);
        const std::vector<std::string> eerste = venster.teksten;
        if (g.factor == 1) {
            EXPECT_TRUE(venster.teksten.empty());
        } else {
            // Both passes cut by the same share: the user hears it once.
            ASSERT_EQ(venster.teksten.size(), 1u);
            EXPECT_EQ(venster.teksten[0], "OVERIG:\nDe opgegeven toegediende hoeveelheid is niet beschikbaar.\nDe "
                                          "hoeveelheden op bouwland en/of natuurgrasland zijn gekort met 20.0%");
        }
        venster.teksten.clear();
        EXPECT_EQ(Opnieuw(), "(geen fout)");
        EXPECT_EQ(venster.teksten, eerste);
        EXPECT_NEAR(uit->ToedOverigKorting, g.factor == 1 ? 0 : 20, 1e-4);
        EXPECT_NEAR(maisHa, gepland * g.factor, 1e-5);
    }
    ZetMeldingVenster(nullptr);
}

// The cut is told in the language of the land code; other land codes hear nothing.
TEST_F(Meststromen, ToedieningGekortPerTaal) {
    Venster venster;
    ZetMeldingVenster(&venster);
    in->OppAkkerH = 10;
    in->OverigAan = {80, 400, 160};
    in->DmStalAan = {80, 400, 160};
    const struct {
        const char* land;
        std::vector<std::string> teksten;
    } gevallen[] = {
        {"EU",
         {"SLURRY OF NON-RUMINANTS:\nThe specified applied amount of manure is not available.\nThe amounts on arable "
          "land and low-production grassland are reduced with 20.0%",
          "OTHER\nThe specified applied amount of manure is not available.\nThe amounts on arable land and "
          "low-production grassland are reduced with 20.0%"}},
        {"NW",
         {"BLAUT HUSDYRGJØDSEL FRA GRIS/HØNS/KYLLING\nOppgitt spredd mengde er ifølge beregninger ikke på lager.\n"
          "Mengder gitt på åkerareal og grasareal med restriksjoner er redusert med 20.0%",
          "ANDRE:\nOppgitt spredd mengde er ifølge beregninger ikke på lager.\nMengder gitt på åkerareal og grasareal "
          "med restriksjoner er redusert med 20.0%"}},
        {"XX", {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.land);
        in->LandCode = g.land;
        in->OverigMaisHa = in->OverigAkkerHa = in->DmStalMaisHa = in->DmStalAkkerHa = 5;
        venster.teksten.clear();
        EXPECT_EQ(Opnieuw(), "(geen fout)");
        EXPECT_EQ(venster.teksten, g.teksten);
        EXPECT_NEAR(uit->ToedDmStalKorting, 20, 1e-4);
    }
    ZetMeldingVenster(nullptr);
}

// All that is available goes on the land: the first land use with area in the order grassland,
// nature, maize, arable takes what the rates of the others leave; rates on land without area
// are cleared except on arable land.
TEST_F(Meststromen, VerspreidingOverHetGrondgebruik) {
    in->OverigAan = {100, 500, 200};
    float ha[4] = {};  // grassland, nature, maize, arable during the run
    reken.ZetWaarnemer([&](const char* module, const char* operatie) {
        if (std::string(module) != "Reken_BEA" || std::string(operatie) != "BerekenModule") return;
        ha[0] = in->OverigGrasprHa, ha[1] = in->OverigNatuurHa, ha[2] = in->OverigMaisHa, ha[3] = in->OverigAkkerHa;
    });
    const struct {
        float gras, natuur, mais, akker;
        float verwacht[4];
    } gevallen[] = {
        {40, 10, 10, 10, {1, 3, 2, 1}},   // grassland: (100 - 20 - 10 - 30) / 40
        {0, 10, 10, 10, {0, 7, 2, 1}},    // nature: (100 - 20 - 10) / 10
        {0, 0, 10, 10, {0, 0, 9, 1}},     // maize: (100 - 10) / 10
        {0, 0, 0, 10, {0, 0, 0, 10}},     // arable alone
        {40, 0, 0, 0, {2.5f, 0, 0, 1}},   // the arable rate stays without arable land
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.gras << "/" << g.natuur << "/" << g.mais << "/" << g.akker);
        in->OppGrasprH = g.gras, in->OppNatuurH = g.natuur, in->OppMaisH = g.mais, in->OppAkkerH = g.akker;
        in->OverigGrasprHa = 9, in->OverigNatuurHa = 3, in->OverigMaisHa = 2, in->OverigAkkerHa = 1;
        ASSERT_EQ(Opnieuw(), "(geen fout)");
        for (int l = 0; l < 4; ++l) EXPECT_NEAR(ha[l], g.verwacht[l], 1e-5) << l;
        EXPECT_EQ(v().FToedTonOverig, 100);
        const RecCheckMest& r = rij(om_overig);
        EXPECT_NEAR(extended{r.ToedGrasPr[0]} + r.ToedNatuur[0] + r.ToedMais[0] + r.ToedAkker[0], 100, 1e-3);
        EXPECT_EQ(in->OverigGrasprHa, ha[0]);
    }
    // N and P2O5 per land use at the stream's contents: 5 kg N and 2 kg P2O5 per tonne.
    const RecCheckMest& r = rij(om_overig);
    EXPECT_NEAR(r.ToedGrasPr[1], 5 * r.ToedGrasPr[0], 1e-3);
    EXPECT_NEAR(r.ToedGrasPr[2], 2 * r.ToedGrasPr[0], 1e-3);
}

// Bedding joins the stream of its kind and group: sawdust and lime the slurry, straw and other
// bedding the solid manure; the grazers' share (dairy cattle and other grazers) goes with the
// grazing livestock, the intensive share with the housed livestock.
TEST_F(Meststromen, StrooiselNaarSoortEnGroep) {
    Bereken();
    const RecCheckMest zonder[] = {rij(om_dmgraas), rij(om_vmgraas), rij(om_dmstal), rij(om_vmstal)};
    in->Strooisel_Stro = {{1000, 5, 1}, {40, 10, 50}};
    in->Strooisel_Zaag = {{400, 2, 0.5f}, {60, 10, 30}};
    in->Strooisel_Kalk = {{300, 0.1f, 0.2f}, {70, 10, 20}};
    in->Strooisel_Over = {{100, 1, 0.3f}, {80, 10, 10}};
    ASSERT_EQ(Opnieuw(), "(geen fout)");
    struct Deel {
        const RecStrSoort& soort;
        bool graas;
    };
    // Tonnes, N and P2O5 of two kinds' share of one group.
    const auto verwacht = [](Deel a, Deel b) {
        const auto pc = [](Deel d) {
            const RecStrooiBest& s = d.soort.Bestemming;
            return (d.graas ? extended{s.Melkvee} + s.OvGraas : extended{s.Intensief}) / 100;
        };
        const RecStrTotaal &x = a.soort.Verbruik, &y = b.soort.Verbruik;
        return std::array<extended, 3>{(x.kg * pc(a) + y.kg * pc(b)) / 1000, x.kgN * pc(a) + y.kgN * pc(b),
                                       (x.kgP * pc(a) + y.kgP * pc(b)) * 2.29L};
    };
    const struct {
        TomSoort om;
        std::array<extended, 3> bij;
    } gevallen[] = {
        {om_dmgraas, verwacht({in->Strooisel_Zaag, true}, {in->Strooisel_Kalk, true})},
        {om_vmgraas, verwacht({in->Strooisel_Stro, true}, {in->Strooisel_Over, true})},
        {om_dmstal, verwacht({in->Strooisel_Zaag, false}, {in->Strooisel_Kalk, false})},
        {om_vmstal, verwacht({in->Strooisel_Stro, false}, {in->Strooisel_Over, false})},
    };
    for (std::size_t i = 0; i < std::size(gevallen); ++i)
        for (int k = 0; k <= 2; ++k)
            EXPECT_NEAR(extended{rij(gevallen[i].om).Productie[k]} - zonder[i].Productie[k], gevallen[i].bij[k], 2e-3)
                << NaamVan(gevallen[i].om) << " " << k;
}

// The nitrogen the air scrubbers of the housing catch becomes scrubber water at 45 kg N per tonne.
TEST_F(Meststromen, SpuiwaterUitDeLuchtwasser) {
    // Farrowing sows in a housing with a chemical scrubber: 8.3 - 2.49 kg NH3 kept per place.
    in->Intensief.Categorie[1] = {static_cast<float>(450 / ((8.3L - 2.49L) * 14 / 17)), 100, "HD1_2_3"};
    in->Intensief.StalBalans = {1000, 5000, 3000};
    in->Intensief.DmStal = {1000, 5000, 3000};
    ASSERT_EQ(Opnieuw(), "(geen fout)");
    ASSERT_NEAR(v().FSpuiwaterDmStalN, 450, 1e-3);
    EXPECT_NEAR(v().FProductieSpuiwat.Ton, 10, 1e-5);
    EXPECT_NEAR(rij(om_renuwat).Productie[0], 10, 1e-5);
    EXPECT_NEAR(rij(om_renuwat).Beschikbaar[1], extended{v().FSpuiwaterDmStalN} + v().FSpuiwaterDmGraasN, 1e-3);
    EXPECT_EQ(uit->BeschikbaarRenuWat[0], 10);
    EXPECT_NEAR(v().FToedTonRenuWat, 10, 1e-5);
    const ars4_5& t = uit->Luchtwassen;
    EXPECT_EQ(t[1][2], "-");
    EXPECT_EQ(t[2][2], "450");
    EXPECT_EQ(t[4][2], "100%");
    EXPECT_EQ(t[1][4], "10");
    EXPECT_EQ(t[2][4], "");
    EXPECT_EQ(t[1][5], "10");
    EXPECT_EQ(t[2][5], "450");
    EXPECT_EQ(t[3][5], "45.0");
    EXPECT_EQ(t[4][5], "100%");
}

// A farm with every processing step: primary separation in one housing, digestion with
// co-substrate, mechanical separation of slurry and digestate, stripping and an air scrubber.
// Every manure-check row balances in tonnes, N and P2O5, and all tonnes available go on the land.
TEST_F(Meststromen, CheckMestSluitMetAlleBewerkingen) {
    in->Stallen[2] = {"HA1_36", "", 100, 35, 0, true};
    in->Intensief.Categorie[1] = {300, 100, "HD1_2_3"};
    in->Intensief.StalBalans = {1000, 5000, 3000};
    in->Intensief.DmStal = {1000, 5000, 3000};
    in->jnMestVergisting = true;
    in->MestVergisting_Bed = {};
    in->MestVergisting_Bed.Hoev_Ton = 600;
    in->MestVergisting_Bed.Substraat.Aanvoer = {20, 100, 10};
    for (RecScheiden* r : {&in->ScheidenDmGraas, &in->ScheidenDmStal, &in->ScheidenDigest})
        r->jnScheiden = true, r->HoevInPerc = 40, r->Rendement = 60, r->DikGh0 = 250;
    in->jnMestStrippen = true;
    in->MestStrippen = {300, 1};
    in->OppAkkerH = 10;
    ASSERT_EQ(Opnieuw(), "(geen fout)");
    const TCheckMest& c = uit->CheckMest;
    // Each step ran.
    EXPECT_GT(v().FPrimScheidenDm.Ton, 0);
    EXPECT_GT(v().FVergistDmGraas.Ton, 0);
    EXPECT_GT(v().FGescheidDmGraas.Ton, 0);
    EXPECT_GT(v().FGescheidDmStal.Ton, 0);
    EXPECT_GT(v().FGescheidDigest.Ton, 0);
    EXPECT_GT(v().FProductieStripwat.Ton, 0);
    EXPECT_GT(v().FProductieSpuiwat.Ton, 0);
    for (int i = om_wmgraas; i <= om_overig; ++i) {
        const auto om = static_cast<TomSoort>(i);
        SCOPED_TRACE(NaamVan(om));
        const RecCheckMest& r = c.Mest[om];
        for (int k = 0; k <= 2; ++k) {
            const extended som = extended{r.Productie[k]} + r.Aanvoer[k] - r.Afvoer[k] + r.VrdBegin[k] - r.VrdEind[k] +
                                 r.BewerkUit1[k] + r.BewerkUit2[k] + r.BewerkUit3[k] - r.BewerkIng1[k] -
                                 r.BewerkIng2[k] - r.BewerkIng3[k];
            EXPECT_NEAR(r.Beschikbaar[k], som, 1e-5 * std::fabs(som) + 0.01) << k;
            EXPECT_GE(r.Beschikbaar[k], -0.01) << k;
        }
        const extended op = extended{r.ToedMais[0]} + r.ToedAkker[0] + r.ToedNatuur[0] + r.ToedGrasPr[0];
        EXPECT_NEAR(op, r.Beschikbaar[0], 1e-5 * r.Beschikbaar[0] + 0.01);
    }
    for (TomSoort om : {om_fracdun, om_fracdik, om_renuwat, om_digest})
        EXPECT_GT(c.Mest[om].Beschikbaar[0], 0) << NaamVan(om);
}

// On every example farm each manure-check row balances: what is available is production plus
// supply less disposal plus the stock change plus what processing gives less what it takes; and
// all that is available goes on the land.
TEST(MeststromenVoorbeelden, CheckMestSluitEnAllesGaatOpHetLand) {
    std::size_t n = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        ++n;
        const TCheckMest& c = vb.Uit->CheckMest;
        ASSERT_GT(c.Mest[om_dmgraas].Beschikbaar[0], 0);
        extended toediening[3] = {};
        for (int om = om_wmgraas; om <= om_overig; ++om) {
            SCOPED_TRACE(om);
            const RecCheckMest& r = c.Mest[static_cast<TomSoort>(om)];
            for (int k = 0; k <= 2; ++k) {
                const extended som = extended{r.Productie[k]} + r.Aanvoer[k] - r.Afvoer[k] + r.VrdBegin[k] -
                                     r.VrdEind[k] + r.BewerkUit1[k] + r.BewerkUit2[k] + r.BewerkUit3[k] -
                                     r.BewerkIng1[k] - r.BewerkIng2[k] - r.BewerkIng3[k];
                EXPECT_NEAR(r.Beschikbaar[k], som, 1e-5 * std::fabs(som) + 0.01) << k;
                const extended op = extended{r.ToedMais[k]} + r.ToedAkker[k] + r.ToedNatuur[k] + r.ToedGrasPr[k];
                if (k == 0 || om == om_wmgraas) {
                    EXPECT_NEAR(op, r.Beschikbaar[k], 1e-5 * r.Beschikbaar[k] + 0.01) << k;
                }
                if (om != om_wmgraas && om != om_renuwat && om != om_minconc) toediening[k] += r.Beschikbaar[k];
            }
        }
        for (int k = 0; k <= 2; ++k)
            EXPECT_NEAR(vb.Uit->Meststromen.OmToediening[k], toediening[k], 1e-5 * toediening[k] + 0.01) << k;
        EXPECT_NEAR(vb.Uit->Meststromen.OmWeidemest[1], c.Mest[om_wmgraas].Productie[1], 1e-3);
    }
    EXPECT_EQ(n, 3u);
}

// A manure check of each example farm whose closing slurry stock lies 0.5 % of its production
// above what the year leaves: a full run raises the opening stock, the check does not. The
// check gives its records and what the excretion, phosphate and manure modules write as they
// run, nothing of the later modules or of the driver, and leaves the input's stocks as they
// were.
TEST(MeststromenVoorbeelden, MestcheckAlleenControlesEnGeenHogereVoorraad) {
    const auto toegestaan = [](const std::string& naam) {
        for (const char* begin : {"CheckMest", "CheckScheiden", "Beschikbaar", "Mestprod_", "BehVem_", "Mestvergisten",
                                  "Mestscheiden", "Meststrippen", "Luchtwassen", "RekenDatumTijd"})
            if (naam.rfind(begin, 0) == 0) return true;
        return naam.rfind("Vrd", 0) == 0 && naam.find("Aangepast") != std::string::npos;
    };
    std::size_t n = 0;
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        ++n;
        const RecCheckMest& vol = vb.Uit->CheckMest.Mest[om_dmgraas];
        ASSERT_GT(vol.Productie[0], 0);
        auto in = std::make_unique<TRekenInvoer>(*vb.In);
        RecMestA& eind = in->DmGraasVrd_Eind;
        eind.Ton += vol.Beschikbaar[0] + 0.005f * vol.Productie[0];
        eind.kgN += vol.Beschikbaar[1] + 0.005f * vol.Productie[1];
        eind.kgP2O5 += vol.Beschikbaar[2] + 0.005f * vol.Productie[2];
        {
            auto kopie = std::make_unique<TRekenInvoer>(*in);
            auto uit = std::make_unique<TRekenUitvoer>();
            TReken reken;
            test::InBibliotheek bibliotheek;
            ASSERT_EQ(test::Fout([&] { reken.BerekenUitvoer(*kopie, *uit, *vb.Normen); }), "(geen fout)");
            ASSERT_TRUE(uit->VrdDmGraasAangepast);
            ASSERT_GT(uit->CheckMest.Mest[om_dmgraas].VrdBegin[0], in->DmGraasVrd_Begin.Ton);
        }
        in->isMestCheck = true;
        const auto gegeven = std::make_unique<TRekenInvoer>(*in);
        auto uit = std::make_unique<TRekenUitvoer>();
        const auto leeg = std::make_unique<TRekenUitvoer>();
        TReken reken;
        ASSERT_EQ(test::Fout([&] { reken.BerekenUitvoer(*in, *uit, *vb.Normen); }), "(geen fout)");
        // The rates are spread as in any run; nothing else of the input changes.
        auto terug = std::make_unique<TRekenInvoer>(*in);
        ZetMestInvoer(*terug, MestInvoerStand(*gegeven));
        EXPECT_TRUE(*terug == *gegeven);
        EXPECT_EQ(MestInvoerStand(*in).VrdBegin, MestInvoerStand(*gegeven).VrdBegin);
        EXPECT_FALSE(uit->UitvoerCompleet);
        for (bool vlag : {uit->VrdDmGraasAangepast, uit->VrdVmGraasAangepast, uit->VrdFracDunAangepast,
                          uit->VrdFracDikAangepast, uit->VrdDmStalAangepast, uit->VrdVmStalAangepast})
            EXPECT_FALSE(vlag);
        const RecCheckMest& r = uit->CheckMest.Mest[om_dmgraas];
        EXPECT_EQ(r.VrdBegin[0], in->DmGraasVrd_Begin.Ton);
        EXPECT_EQ(r.VrdEind[0], eind.Ton);
        EXPECT_NEAR(r.Beschikbaar[0], -0.005 * vol.Productie[0], 0.01);
        EXPECT_LT(uit->BeschikbaarDmGraas[0], 0);
        // The other streams as in the full run.
        for (int i = om_wmgraas; i <= om_overig; ++i) {
            const auto om = static_cast<TomSoort>(i);
            if (om != om_dmgraas) {
                EXPECT_EQ(uit->CheckMest.Mest[om], vb.Uit->CheckMest.Mest[om]) << NaamVan(om);
            }
        }
        // Only what the three modules write as they run.
        const TVeldLijst voor = VeldenVan(*leeg), na = VeldenVan(*uit);
        ASSERT_EQ(voor.size(), na.size());
        bool checkMest = false;
        for (std::size_t i = 0; i < voor.size(); ++i) {
            if (voor[i].Waarde == na[i].Waarde) continue;
            EXPECT_TRUE(toegestaan(na[i].Naam)) << na[i].Naam << "=" << na[i].Waarde;
            checkMest = checkMest || na[i].Naam.rfind("CheckMest", 0) == 0;
        }
        EXPECT_TRUE(checkMest);
    }
    EXPECT_EQ(n, 3u);
}

}  // namespace
}  // namespace tolvane
