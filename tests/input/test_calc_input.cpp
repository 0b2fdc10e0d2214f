// The calculation input: reset, the driver's evaluation number, and the derived quantities of
// herd, milk, grazing, feed sales, purchased protein, housing and energy.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/calc_input.h"
#include "model/error.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "shipped_norms.h"
#include "test_support.h"

using namespace tolvane;
using tolvane::test::GeleverdeNormen;

namespace {

using tolvane::test::Fout;

// Checks the quantities that TRekenInvoer derives from its own fields: a test fills a few fields
// by hand, calls the getters and compares them with values worked out in the test. SetUp runs the
// reset first, so a field that a test leaves alone has its reset value. Getters that read norms
// need MetNormen before they are called, and some tests leave it out on purpose to see the error.
// The active evaluation number, the factor set and the mode live outside the object and influence
// the getters, so TearDown puts them back for the next test.
class RekenInvoer : public ::testing::Test {
protected:
    void SetUp() override { ri.NulStellingRekenInvoer(); }
    void TearDown() override {
        // These three outlive ri, so a new object does not clear them. An evaluation number 29
        // left behind, for instance, would make a later test count 334 lactation days instead of
        // 326.
        ZetActiefEvaluatieNr(0);
        ZetActieveFactorenSet("", RecFactorenReken{});
        ZetModus(modus_interactief);
    }
    // Not part of SetUp, because some tests check the behaviour without a store. The reset clears
    // the pointer again, so call this after NulStellingRekenInvoer. The store is shared with other
    // tests and is not owned by ri.
    void MetNormen() { ri.ObjNorm = &GeleverdeNormen(); }

    // Must stay declared before ri: members are initialised in this order, and the reference binds
    // to the object that riPtr holds.
    std::unique_ptr<TRekenInvoer> riPtr = std::make_unique<TRekenInvoer>();
    TRekenInvoer& ri = *riPtr;
};

using Fractie = float (TRekenInvoer::*)() const;
// Seven feed suffixes for each of Begin, Aanleg and Eind, 21 getters in all, so that one loop can
// check them. A new getter is only checked once it is added here.
const std::vector<Fractie> kEiwitFracties = {
    &TRekenInvoer::FracAkEiwit_BeginGk,    &TRekenInvoer::FracAkEiwit_BeginSm,   &TRekenInvoer::FracAkEiwit_BeginNt,
    &TRekenInvoer::FracAkEiwit_BeginNtRv,  &TRekenInvoer::FracAkEiwit_BeginNtBp, &TRekenInvoer::FracAkEiwit_BeginKv,
    &TRekenInvoer::FracAkEiwit_BeginMp,    &TRekenInvoer::FracAkEiwit_AanlegGk,  &TRekenInvoer::FracAkEiwit_AanlegSm,
    &TRekenInvoer::FracAkEiwit_AanlegNt,   &TRekenInvoer::FracAkEiwit_AanlegNtRv,
    &TRekenInvoer::FracAkEiwit_AanlegNtBp, &TRekenInvoer::FracAkEiwit_AanlegKv,  &TRekenInvoer::FracAkEiwit_AanlegMp,
    &TRekenInvoer::FracAkEiwit_EindGk,     &TRekenInvoer::FracAkEiwit_EindSm,    &TRekenInvoer::FracAkEiwit_EindNt,
    &TRekenInvoer::FracAkEiwit_EindNtRv,   &TRekenInvoer::FracAkEiwit_EindNtBp,  &TRekenInvoer::FracAkEiwit_EindKv,
    &TRekenInvoer::FracAkEiwit_EindMp,
};

}  // namespace

// --- reset and the driver's service ---------------------------------------------------------

TEST_F(RekenInvoer, ResetMaaktLeegOpEenPaarVeldenNa) {
    auto si = std::make_unique<TSchermInvoer>();
    InitSchermInvoer(*si);
    // Km.Init builds its list from the screen input. One batch with a description and a supply
    // gives the single entry that the size check below expects.
    si->Kunstmesten[1].Omschr = "KAS";
    si->Kunstmesten[1].Aanvoer = "100";
    ri.Km.Init(*si);
    MetNormen();
    ri.Release = qf_navigator;
    ri.Postcode = "1234AB";
    ri.nKoe = 80;
    ri.Melk_LevFabriek.KgMelk = 700000;
    ri.VrdGk[3].Omschr = "kuil";
    ri.VrdGk[3].SoortNr = 4;
    ri.Strooisel_Kalk.Bestemming.OvGraas = 50;
    ri.Param_Veen = RecParam_Veen{true, 200};
    ri.LftJvAan = 3;
    ri.LftJvAfv = 22;
    // Fields of one record can fare differently: the reset keeps HpVoerN at 12 but clears
    // Opp_Akker. In MestVergisting_Ext the 7 tonnes of substrate stay and Hoev_Ton goes to 0.
    ri.Akkerbouw.Gewassen[4].HpVoerN = 12;
    ri.Akkerbouw.Gewassen[4].Opp_Akker = 5;
    ri.MestVergisting_Ext.Hoev_Ton = 100;
    ri.MestVergisting_Ext.Substraat.Aanvoer.Ton = 7;
    ri.NulStellingRekenInvoer();

    // Equal to a fresh reset object, apart from what the reset keeps.
    auto verwacht = std::make_unique<TRekenInvoer>();
    verwacht->NulStellingRekenInvoer();
    // Only the fields that survive a reset are set on the reference object. The comparison
    // therefore fails both when the reset forgets one of the fields filled above and when it
    // clears one it should keep. A change in what the reset keeps needs a matching line here.
    verwacht->Km.Init(*si);
    verwacht->LftJvAan = 3;
    verwacht->LftJvAfv = 22;
    verwacht->Akkerbouw.Gewassen[4].HpVoerN = 12;
    verwacht->MestVergisting_Ext.Substraat.Aanvoer.Ton = 7;
    EXPECT_TRUE(ri == *verwacht);

    // Both sides of the comparison went through the same reset, so a wrong reset value would go
    // unnoticed there. The direct checks from here on pin the values themselves.
    EXPECT_EQ(ri.ObjNorm, nullptr);
    EXPECT_EQ(ri.Km.LstKunstmest().size(), 1u);
    RecVoorraadPartijRap legePartij;
    // An empty batch is marked by SoortNr -1, so the number is set explicitly on the otherwise
    // default record.
    legePartij.SoortNr = -1;
    EXPECT_EQ(ri.VrdGk[3], legePartij);
    for (const auto& lijst : ri.RapportVoerLijsten())
        for (const RecVoorraadPartijRap& p : lijst) ASSERT_EQ(p.SoortNr, -1);
    // The loop above accepts an empty list without checking anything. For list 6 being empty is
    // the expected state.
    EXPECT_TRUE(ri.RapportVoerLijsten()[6].empty());
    EXPECT_EQ(ri.VrdMp.Ruimte(), 45u);
    // Positions count from 1, so 45 is still valid, as the next test uses it, and 46 is the first
    // one past the end.
    EXPECT_THROW(ri.VrdMp[46], EFout);
    // The reset does not leave zeros here: the whole 100 goes to the first destination, and the 50
    // given to OvGraas above is gone.
    EXPECT_EQ(ri.Strooisel_Kalk.Bestemming, (RecStrooiBest{100, 0, 0}));
    EXPECT_EQ(ri.Akkerbouw.Gewassen[4].Opp_Akker, 0);
    EXPECT_EQ(ri.MestVergisting_Ext.Hoev_Ton, 0);
}

// Builds an object on memory that has just held another one with filled fields. A field that
// construction leaves unset would then show the old value and break the comparison with nieuw,
// which was made earlier and still holds its own block.
TEST_F(RekenInvoer, EenBewaardBlokGeeftEenNieuwObject) {
    // A freed object's memory serves the next one, report batches and texts on the heap included.
    const auto nieuw = std::make_unique<TRekenInvoer>();
    const void* plek = nullptr;
    {
        auto vorige = std::make_unique<TRekenInvoer>();
        MetNormen();
        // MetNormen works on ri, so the pointer is passed on from there.
        vorige->ObjNorm = ri.ObjNorm;
        // A hundred characters do not fit the small-string buffer of the common standard
        // libraries, so this text gets a heap block of its own, while the short \"12\" below
        // normally does not.
        vorige->Postcode = std::string(100, 'p');
        vorige->VrdKv[180].Omschr = std::string(100, 'k');
        vorige->VrdKv[180].SoortNr = 2;
        vorige->VrdMp[45].CO2i = "12";
        vorige->Strooisel_Zaag.Bestemming.Melkvee = 100;
        // Only the address is kept, for comparison. Nothing may be read through it once the scope
        // ends and vorige is destroyed.
        plek = vorige.get();
    }
    auto invoer = std::make_unique<TRekenInvoer>();
    // Guards the premise of the test: with a different block, the equality below would say nothing
    // about reused memory.
    EXPECT_EQ(invoer.get(), plek);
    EXPECT_TRUE(*invoer == *nieuw);
}

TEST_F(RekenInvoer, NaResetDeWaardenVanEenLeegBedrijf) {
    // An empty farm still has a full year of 365 days, split evenly into 182.5 summer and 182.5
    // winter days. With no grazing entered, all 365 count for DgnStalSeizMk.
    EXPECT_FLOAT_EQ(ri.TotaalDagen(), 365);
    EXPECT_FLOAT_EQ(ri.ZomerDagen(), 182.5f);
    EXPECT_FLOAT_EQ(ri.WinterDagen(), 182.5f);
    EXPECT_FLOAT_EQ(ri.DgnStalSeizMk(), 365);
    EXPECT_FLOAT_EQ(ri.JaarFactorMonitor(), 1);
    // With nothing in stock and nothing bought there is no ratio to take. The fixed outcomes are 1
    // for own energy and 0 for purchased protein, which keeps a NaN from 0 / 0 out of the
    // calculation.
    EXPECT_FLOAT_EQ(ri.FracEigenVEM_AanlegSm(), 1);
    EXPECT_FLOAT_EQ(ri.FracEigenVEM_AanlegNt(), 1);
    EXPECT_FLOAT_EQ(ri.FracEigenVEM_AanlegKv(), 1);
    for (Fractie f : kEiwitFracties) EXPECT_FLOAT_EQ((ri.*f)(), 0);
    // Quantities that relate to the herd give 0 when nKoe is 0, not an infinity or a NaN.
    EXPECT_FLOAT_EQ(ri.KgMelkPerKoe(), 0);
    EXPECT_FLOAT_EQ(ri.pcVervang(), 0);
    EXPECT_FLOAT_EQ(ri.nNukaGeb_Norm(), 0);
    EXPECT_EQ(ri.VerbruikSubstraat(), RecSubstr{});
    EXPECT_FLOAT_EQ(ri.ExcretieForfaitOvg(1, min_N), 0);  // no norm store
    EXPECT_FLOAT_EQ(ri.ExcretieForfaitMlk(1, min_N), 0);  // no cows
    EXPECT_EQ(ri.CodeStripZuur(), "");
    // A missing breed has no neutral value, so it is an error. Its text differs from the one for a
    // code that is filled in but unknown, which the herd test checks.
    EXPECT_EQ(Fout([&] { ri.IndexType(); }), "RekenInvoer.IndexType: geen veerascode");
    // What needs the norm store says so instead of reading through no store.
    ri.nPink = 10;
    EXPECT_EQ(Fout([&] { ri.AantalGVE("PI"); }), "RekenInvoer.AantalGVE: geen normen gekoppeld");
    EXPECT_EQ(Fout([&] { ri.ProductieBioEle_MJ(); }), "RekenInvoer.ProductieBioEle_MJ: geen normen gekoppeld");
}

TEST_F(RekenInvoer, EvaluatienummerAanHetBeginVanEenBerekening) {
    // Starts with a leftover 17 to show that a run that is not internal writes 0 instead of
    // leaving the old number in place.
    ZetActiefEvaluatieNr(17);
    ri.EvaluatieNum = 29;
    ZetEvaluatieVoorBerekening(ri);
    EXPECT_EQ(ActiefEvaluatieNr(), 0);  // only internal runs take the input's number
    ri.jnRekenIntern = true;
    ZetEvaluatieVoorBerekening(ri);
    EXPECT_EQ(ActiefEvaluatieNr(), 29);

    // The lactation days follow it: 326 in the base run, 334 with evaluation 29.
    ri.nKoe = 1;
    // One cow and 3340 kg make the result easy to read: 3340 / 334 is exactly 10, while the base
    // run gives 3340 / 326, about 10.25.
    ri.Melk_LevFabriek = RecMelk{3340, 4, 3.5, 0, 0};
    EXPECT_FLOAT_EQ(ri.Melk_pLacDag(), 10);
    ri.jnRekenIntern = false;
    // EvaluatieNum is still 29 here. Only the call for a run that is no longer internal brings the
    // days back to 326.
    ZetEvaluatieVoorBerekening(ri);
    EXPECT_FLOAT_EQ(ri.Melk_pLacDag(), 3340.0f / 326);
}

// --- run and year ---------------------------------------------------------------------------

TEST_F(RekenInvoer, DeelVanHetJaarInDeNavigator) {
    struct Geval {
        TRelease release;
        std::int32_t dag;
        bool prognose;
        float jaarFactor, totaal, zomer, winter, melkFactor;
    };
    // On day 73 the year factor is 73 / 365 = 0.2 and the milk is scaled by its inverse, 5. Summer
    // begins after 91.25 days, half of the winter's 182.5: day 73 has no summer days, day 200 has
    // 200 - 91.25 = 108.75. Past the year, at day 400, both factors stay at 1 and summer stays at
    // 182.5, but the total keeps counting and the surplus goes to winter: 400 - 182.5 = 217.5.
    // Another release ignores the day number.
    const Geval gevallen[] = {
        {qf_navigator, 73, false, 0.2f, 73, 0, 73, 5},
        {qf_navigator, 73, true, 1, 73, 0, 73, 5},  // the milk is scaled whatever the forecast says
        {qf_navigator, 200, false, 200.0f / 365, 200, 108.75f, 91.25f, 365.0f / 200},
        {qf_navigator, 400, false, 1, 400, 182.5f, 217.5f, 1},
        {vum_intern, 73, false, 1, 365, 182.5f, 182.5f, 1},
    };
    ri.nKoe = 100;
    ri.Melk_LevFabriek = RecMelk{800000, 4.4f, 3.5f, 0, 0};
    for (const Geval& g : gevallen) {
        ri.Release = g.release;
        ri.Dagnummer = g.dag;
        ri.IsJaarPrognose = g.prognose;
        SCOPED_TRACE(std::to_string(g.dag) + (g.prognose ? " prognose" : ""));
        EXPECT_NEAR(ri.JaarFactorMonitor(), g.jaarFactor, 1e-6);
        EXPECT_FLOAT_EQ(ri.TotaalDagen(), g.totaal);
        EXPECT_FLOAT_EQ(ri.ZomerDagen(), g.zomer);
        EXPECT_FLOAT_EQ(ri.WinterDagen(), g.winter);
        // 800000 kg over 100 cows is 8000 kg per cow before scaling, so day 73 gives 40000.
        EXPECT_NEAR(ri.KgMelkPerKoe(), 8000 * g.melkFactor, 1e-2);
        // Only the figure per cow is scaled to a full year; MeetmelkTotaal is taken as it stands
        // and divided by the 100 cows.
        EXPECT_NEAR(ri.MeetmelkPerKoe(), ri.MeetmelkTotaal() / 100 * g.melkFactor, 1e-2);
    }
}

TEST_F(RekenInvoer, PostcodeEnProgramma) {
    // Spaces are skipped and the leading digits count, so \" 12 34 ab\" gives 1234 and a short
    // \"12\" gives 12. Text that starts with a letter, a dollar sign or a minus gives 0, not a
    // partial or negative number.
    for (auto [pc, nr] : std::vector<std::pair<std::string, int>>{
             {"1234AB", 1234}, {" 12 34 ab", 1234}, {"12", 12}, {"AB12", 0}, {"", 0}, {"$1A2", 0}, {"-123", 0}}) {
        ri.Postcode = pc;
        EXPECT_EQ(ri.Postcode4(), nr) << pc;
    }
    ri.Programma = prog_vum;
    EXPECT_FALSE(ri.isVum_Kringlopen());
    ri.jnRekenKringloop = true;
    EXPECT_TRUE(ri.isVum_Kringlopen());
    // The flag is still on here, so this shows that the programme must match as well.
    ri.Programma = prog_zuz;
    EXPECT_FALSE(ri.isVum_Kringlopen());
}

// --- herd -----------------------------------------------------------------------------------

TEST_F(RekenInvoer, VeestapelAfvoerEnGeboorten) {
    // With 100 cows, the number removed and the replacement percentage are the same figure, 30.
    ri.nKoe = 100;
    ri.nKoeAfvLev = 25;
    ri.nKoeAfvDood = 5;
    ri.OvGraas[2].nIntern = 5;
    EXPECT_FLOAT_EQ(ri.nKoeAfv(), 30);
    EXPECT_FLOAT_EQ(ri.pcVervang(), 30);
    EXPECT_NEAR(ri.nNukaGeb_Norm(), (0.35 * 0.7258 + 0.96993) * 100 * 0.8859223300970874 * 1.05, 1e-3);

    for (auto [code, nr] : std::vector<std::pair<std::string, int>>{{"G", 1}, {"MRIJ", 2}, {"K1", 3}}) {
        ri.VeerasCode = code;
        EXPECT_EQ(ri.IndexType(), nr) << code;
    }
    ri.VeerasCode = "X12";
    EXPECT_EQ(Fout([&] { ri.IndexType(); }), "Onbekend type: X12");
    // Codes are compared with their case: \"G\" is breed 1, \"g\" is unknown. The message repeats
    // the code as entered.
    ri.VeerasCode = "g";
    EXPECT_EQ(Fout([&] { ri.IndexType(); }), "Onbekend type: g");
}

TEST_F(RekenInvoer, GrootveeEenheden) {
    MetNormen();
    ri.Jaartal = 2024;
    ri.nKoe = 100;
    // Chosen to cancel the divisor 41.3, so that the outcome is the figure per animal itself: 24.5
    // for heifers, equal to their P2O5 norm in the next test, and 10 for calves. Cows count as 1
    // each.
    ri.nPink = 41.3f;
    ri.nKalf = 41.3f;
    ri.OvGraas[1].nDieren = 10;                // RUND104: 22 kg P2O5 on slurry
    ri.Intensief.Categorie[1].nDieren = 10;  // ZEUGKRAAM: 0.4 per animal
    EXPECT_FLOAT_EQ(ri.AantalGVE("MK"), 100);
    EXPECT_NEAR(ri.AantalGVE("PI"), 24.5, 1e-4);
    EXPECT_NEAR(ri.AantalGVE("KA"), 10, 1e-4);
    EXPECT_NEAR(ri.AantalGVE("MLK"), 134.5, 1e-3);
    EXPECT_NEAR(ri.AantalGVE("OVG"), 10 * 22 / 41.3, 1e-4);
    EXPECT_NEAR(ri.AantalGVE("INT"), 4, 1e-5);
    // The total adds the three groups: 100 + 24.5 + 10 = 134.5 for dairy, 220 / 41.3 = 5.33 for
    // other grazers and 10 x 0.4 = 4 for the intensive animals, together about 143.83.
    EXPECT_NEAR(ri.AantalGVE("TOT"), 134.5 + 220 / 41.3 + 4, 1e-3);
    // Group codes are matched with their case, and an empty code is an error as well, not a
    // request for the total.
    EXPECT_EQ(Fout([&] { ri.AantalGVE("mk"); }), "RekenInvoer.AantalGVE: Onbekende groep: mk");
    EXPECT_EQ(Fout([&] { ri.AantalGVE(""); }), "RekenInvoer.AantalGVE: Onbekende groep: ");
}

TEST_F(RekenInvoer, ForfaitaireExcretie) {
    MetNormen();
    ri.Jaartal = 2024;
    // The number itself does not matter as long as it is above zero: the result is the norm per
    // animal, but a group without animals gives 0, as checked further on.
    ri.nPink = 10;
    ri.nKalf = 10;
    struct Geval {
        bool bio;
        float pcDrijf;
        float pink, kalf;
    };
    // Young stock 2024: heifers 70 on slurry and 49.7 on solid manure, calves 35 and 24.8.
    for (const Geval& g : {Geval{false, 100, 70, 35}, Geval{false, 0, 49.7f, 24.8f}, Geval{false, 50, 59.85f, 29.9f},
                           Geval{true, 0, 66.0f, 32.3f}, Geval{true, 100, 66.0f, 32.3f}}) {
        ri.BioBedrijf = g.bio;
        // Conventional norms are mixed by the slurry share: at 50 percent, (70 + 49.7) / 2 = 59.85
        // for heifers and (35 + 24.8) / 2 = 29.9 for calves. The organic rows give the same figure
        // at 0 and 100 percent, so there the share has no effect.
        ri.PcDrijfPi = ri.PcDrijfKa = g.pcDrijf;
        EXPECT_NEAR(ri.ExcretieForfaitMlk(2, min_N), g.pink, 1e-4) << g.bio << " " << g.pcDrijf;
        EXPECT_NEAR(ri.ExcretieForfaitMlk(3, min_N), g.kalf, 1e-4) << g.bio << " " << g.pcDrijf;
    }
    EXPECT_FLOAT_EQ(ri.ExcretieForfaitMlk(2, min_P2O5), 24.5f);
    // An unknown dairy group gives 0, whereas ExcretieForfaitOvg throws for a number outside its
    // range.
    EXPECT_FLOAT_EQ(ri.ExcretieForfaitMlk(4, min_N), 0);
    ri.nPink = 0;
    EXPECT_FLOAT_EQ(ri.ExcretieForfaitMlk(2, min_N), 0);

    // Cows: slurry and solid-manure norms weighted by the slurry share; no organic variant.
    ri.nKoe = 100;
    // 900000 kg over 100 cows makes the 9000 kg per cow that, with urea 22, is the key for the
    // norm lookups below.
    ri.Melk_LevFabriek = RecMelk{900000, 4.4f, 3.5f, 0, 22};
    const TNormen& n = GeleverdeNormen();
    // The expected values come from the store itself, so this checks the lookup keys and the
    // weighting, not the table contents.
    const float drijf = n.Zoek_Excretie_Drijf_N(2024, 9000, 22), vast = n.Zoek_Excretie_Vast_N(2024, 9000, 22);
    ri.PcDrijfMk = 75;
    EXPECT_NEAR(ri.ExcretieForfaitMlk(1, min_N), 0.75 * drijf + 0.25 * vast, 1e-4);
    EXPECT_FLOAT_EQ(ri.ExcretieForfaitMlk(1, min_P2O5), n.Zoek_Excretie_P2O5(2024, 9000));

    // Other grazers: RUND104 conventional 54 / 38.3 kg N, organic 51 on slurry.
    ri.BioBedrijf = false;
    ri.OvGraas[1].PcDrijf = 25;
    // A quarter slurry gives 0.25 x 54 + 0.75 x 38.3 = 42.225 kg N.
    EXPECT_NEAR(ri.ExcretieForfaitOvg(1, min_N), 0.75 * 38.3 + 0.25 * 54, 1e-4);
    EXPECT_NEAR(ri.ExcretieForfaitOvg(1, min_P2O5), 22, 1e-4);
    ri.OvGraas[1].PcDrijf = 100;
    ri.BioBedrijf = true;
    EXPECT_NEAR(ri.ExcretieForfaitOvg(1, min_N), 51, 1e-4);
    EXPECT_EQ(Fout([&] { ri.ExcretieForfaitOvg(18, min_N); }),
              "RekenInvoer.ExcretieForfaitOvg: diersoort 18 buiten bereik 1..17");
}

// --- milk and grazing -----------------------------------------------------------------------

TEST_F(RekenInvoer, MelkGehaltenGewogenOverGeleverdeEnZelfVerwerkteMelk) {
    ri.nKoe = 100;
    ri.Melk_LevFabriek = RecMelk{800000, 4.4f, 3.5f, 1.0f, 20};
    ri.Melk_ZelfZuivel = RecMelk{200000, 4.9f, 3.6f, 1.5f, 25};
    // The contents of 9 are far off on purpose: if this milk were weighed in, the fat percentage
    // would be 4.54 instead of 4.5.
    ri.Melk_Voeren = RecMelk{10000, 9, 9, 9, 9};  // counts in the quantity only
    EXPECT_FLOAT_EQ(ri.KgMelkTotaal(), 1010000);
    EXPECT_FLOAT_EQ(ri.TonMelkTotaal(), 1010);
    EXPECT_FLOAT_EQ(ri.KgMelkPerKoe(), 10100);
    // Weights are 0.8 and 0.2, from 800000 and 200000 kg: 0.8 x 4.4 + 0.2 x 4.9 = 4.5 for fat, and
    // likewise 3.52, 1.1 and 21 below.
    EXPECT_NEAR(ri.PcVet(), 4.5, 1e-5);
    EXPECT_NEAR(ri.PcEiwit(), 3.52, 1e-5);
    EXPECT_NEAR(ri.GhFosfor(), 1.1, 1e-5);
    EXPECT_NEAR(ri.GhUreum(), 21, 1e-5);
    // The factor is 0.337 + 0.522 + 0.2112 = 1.0702, applied to the full 1010000 kg including the
    // milk that was fed: 1080902 kg. The wide tolerance suits a float of this size.
    EXPECT_NEAR(ri.MeetmelkTotaal(), 1010000 * (0.337 + 0.116 * 4.5 + 0.06 * 3.52), 0.5);
    EXPECT_NEAR(ri.FPCM_pLacDag(), ri.MeetmelkPerKoe() / 326, 1e-3);
}

TEST_F(RekenInvoer, WeidedagenBegrensdOpHetDagnummer) {
    ri.Dagnummer = 365;
    ri.WeidMk_O = RecSysteem{200, 8, 0};
    ri.CombiMk_O = RecSysteem{200, 4, 0};
    // The 200 days of the combined system are split in half: 200 + 100 = 300 days here and the
    // other 100 in ZstvMk_Dgn. The days of both systems together, 400, are cut to the 365 days of
    // the year.
    EXPECT_FLOAT_EQ(ri.WeidMk_Dgn(), 300);
    EXPECT_FLOAT_EQ(ri.ZstvMk_Dgn(), 100);
    EXPECT_FLOAT_EQ(ri.DgnWeidegangMk(), 365);
    // Hours are neither halved nor cut: 1600 + 800 = 2400.
    EXPECT_FLOAT_EQ(ri.UrenWeidegangMk(), 200 * 8 + 200 * 4);
    EXPECT_TRUE(ri.jnWeidenMk());
    EXPECT_TRUE(ri.jnZomStalVoeren());

    ri.Dagnummer = 100;  // part of the year: no more grazing days than days
    EXPECT_FLOAT_EQ(ri.WeidMk_Dgn(), 100);
    EXPECT_FLOAT_EQ(ri.DgnWeidegangMk(), 100);

    ri.WeidMk_O = ri.CombiMk_O = RecSysteem{};
    EXPECT_FALSE(ri.jnWeideSeizoen());
    // One group with grazing days is enough for the general season, while the cows' own season
    // stays off. Both 30 and 10 lie below the day number 100, so they are not cut.
    ri.WeidKa_B.Dgn = 30;
    ri.WeidPi_O.Dgn = 10;
    EXPECT_FLOAT_EQ(ri.WeidKa_Dgn(), 30);
    EXPECT_FLOAT_EQ(ri.WeidPi_Dgn(), 10);
    EXPECT_TRUE(ri.jnWeideSeizKa());
    EXPECT_TRUE(ri.jnWeideSeizoen());
    EXPECT_FALSE(ri.jnWeideSeizMk());
}

TEST_F(RekenInvoer, VemVanVersGrasPerSysteem) {
    // Vgn is the percentage valued at 837 VEM; the rest counts at 943. So 40 gives 334.8 + 565.8 =
    // 900.6, 100 gives 837 and 0 gives 943.
    ri.WeidMk_O.Vgn = 40;
    ri.WeidPi_B.Vgn = 100;
    ri.WeidDk_O.Vgn = 0;
    ri.WeidOvg_Vgn = 100;
    EXPECT_NEAR(ri.Vg_Vem_Mlk(sys_weidmk_o), 837 * 0.4 + 943 * 0.6, 1e-3);
    EXPECT_NEAR(ri.Vg_Vem_Pi(sys_weidpi_b), 837, 1e-3);
    EXPECT_NEAR(ri.Vg_Vem_Drg(sys_totaal), 943, 1e-3);
    EXPECT_NEAR(ri.Vg_Vem_Ovg(), 837, 1e-3);

    // Evaluation 2 of an internal run with a factor set on the grass VEM.
    ri.jnRekenIntern = true;
    ri.EvaluatieNum = 2;
    ZetEvaluatieVoorBerekening(ri);
    RecFactorenReken f;
    f.Gras_Vem = 1.05f;
    ZetActieveFactorenSet("SET1", f);
    // The two corrections multiply: 837 x 0.9 x 1.05 = 790.965.
    EXPECT_NEAR(ri.Vg_Vem_Pi(sys_weidpi_b), 837 * 0.9 * 1.05, 1e-3);
    // Inside a library the base values hold.
    ZetModus(modus_bibliotheek);
    EXPECT_NEAR(ri.Vg_Vem_Pi(sys_weidpi_b), 837, 1e-3);
    // Back before the next check, so that own contents are tested with the evaluation and the
    // factor set in force again.
    ZetModus(modus_interactief);

    // Own grass contents replace both.
    ri.Param_Gras.jnOpg = true;
    ri.Param_Gras.GehVEM = 900;
    // With the corrections applied to the mixed value this would be about 851; the entered 900 is
    // used unchanged, for any share.
    EXPECT_NEAR(ri.Vg_Vem_Mlk(sys_weidmk_o), 900, 1e-3);
    EXPECT_FLOAT_EQ(ri.Vg_Vem_Ovg(), 900);

    // Each getter accepts only the systems of its own animal group and names the rejected one,
    // instead of returning another group's value.
    EXPECT_EQ(Fout([&] { ri.Vg_Vem_Mlk(sys_weidpi_b); }), "Reken_Invoer - Vg_Vem_Mlk: Onbekend systeem: sys_weidpi_b");
    EXPECT_EQ(Fout([&] { ri.Vg_Vem_Pi(sys_weidmk_b); }), "Reken_Invoer - Vg_Vem_Pi: Onbekend systeem: sys_weidmk_b");
    EXPECT_EQ(Fout([&] { ri.Vg_Vem_Ka(sys_combimk_wo); }), "Reken_Invoer - Vg_Vem_Ka: Onbekend systeem: sys_combimk_wo");
}

// --- feed sales and purchased protein -------------------------------------------------------

TEST_F(RekenInvoer, VerkoopVersGrasEnGraskuil) {
    // Contents are weighted by quantity: N = (1000 x 30 + 3000 x 34) / 4000 = 33, P = 4.75, VEM =
    // 975. For fresh grass the second, third and last fields stay 0 even though both records have
    // them filled.
    ri.Afvoer_Vgn = RecVerkoop{1000, 5, 5, 30, 4, 900, 7};
    ri.Afvoer_Vgp = RecVerkoop{3000, 5, 5, 34, 5, 1000, 7};
    const RecVerkoop vg = ri.GetVerkoop_VersGras();
    EXPECT_EQ(vg, (RecVerkoop{4000, 0, 0, 33, 4.75f, 975, 0}));

    // Silage differs from fresh grass in that its second and third fields are added up: 800 + 2400
    // = 3200 and 1100 + 3300 = 4400. The last field is still dropped.
    ri.Afvoer_Gkn[2] = RecVerkoop{1000, 800, 1100, 30, 4, 900, 7};
    ri.Afvoer_Gkp[2] = RecVerkoop{3000, 2400, 3300, 34, 5, 1000, 7};
    EXPECT_EQ(ri.GetAfvoer_Gk(2), (RecVerkoop{4000, 3200, 4400, 33, 4.75f, 975, 0}));
    EXPECT_EQ(Fout([&] { ri.GetAfvoer_Gk(5); }), "RekenInvoer.GetAfvoer_Gk: positie 5 buiten bereik 1..4");
}

TEST_F(RekenInvoer, HerberekeningVanDeVerkoopRecords) {
    MetNormen();
    ri.VerkoopBeginGk.Hoev = 500;
    ri.VerkoopBeginGk.VEM = 880;
    // Set beforehand, here and on Afvoer_Ov[1], to show that the recalculation leaves VEMex alone
    // while it replaces the other contents.
    ri.Afvoer_Gkp[1].VEMex = 7;
    ri.VerkoopBeginNt.Hoev = 1000;
    ri.VerkoopBeginNt.N = 20;
    ri.VerkoopBeginKv.Hoev = 2000;
    ri.VerkoopBeginKv.DS = 900;
    ri.VerkoopBeginKv.N = 30;
    ri.VerkoopBeginMp.Hoev = 100;
    ri.VerkoopBeginMp.DS = 950;
    ri.VerkoopBeginMp.N = 40;
    ri.Afvoer_Ov[1].VEMex = 7;
    // GPS (no by-product, 350 g dry matter) and beet (by-product with 150 g dry matter).
    RecAkkerbouwGewas& gps = ri.Akkerbouw.Gewassen[1];
    // This area lets the harvest count as sold for both crops, since the beet has no area of its
    // own. It does not multiply the quantity: 10 tonnes become 10000 kg, not 20000.
    gps.Opp_Akker = 2;
    gps.HpHoev[4] = 10;
    gps.HpGehAfN = 5;
    // Must not show up in the result, because this crop has no by-product in the norms.
    gps.BpHoev[4] = 99;
    RecAkkerbouwGewas& biet = ri.Akkerbouw.Gewassen[4];
    biet.BpHoev[4] = 4;
    biet.BpGehAfP = 0.5f;
    ri.HerberekenAfvoerVoer();

    EXPECT_FLOAT_EQ(ri.Afvoer_Gkp[1].Hoev, 500);
    EXPECT_FLOAT_EQ(ri.Afvoer_Gkp[1].VEM, 880);
    EXPECT_FLOAT_EQ(ri.Afvoer_Gkp[1].VEMex, 7);
    const RecVerkoop& ov = ri.Afvoer_Ov[1];
    // Kv and Mp are converted to dry matter, 2000 x 0.9 and 100 x 0.95, and Nt counts in full:
    // 2895 kg.
    EXPECT_FLOAT_EQ(ov.Hoev, 2000 * 0.9f + 1000 + 95);
    // The nitrogen is summed over the unconverted quantities, 2000 x 30 + 1000 x 20 + 100 x 40 =
    // 84000, and then divided by the converted 2895 kg. That keeps the total and raises the
    // content to about 29.02.
    EXPECT_NEAR(ov.N, 84000.0 / 2895, 1e-4);
    EXPECT_FLOAT_EQ(ov.VEMex, 7);
    // Dry matter follows from the norms: 10000 kg at 350 g is 3500 kg, and for the beet by-product
    // 4000 kg at 150 g is 600 kg.
    EXPECT_EQ(ri.Afvoer_Ov[3], (RecVerkoop{10000, 3500, 10000, 5, 0, 0, 0}));
    EXPECT_EQ(ri.Afvoer_Ov[4], (RecVerkoop{4000, 600, 4000, 0, 0.5f, 0, 0}));

    // Without any crop area nothing counts as sold.
    gps.Opp_Akker = 0;
    // A second call replaces the earlier outcome and does not add to it: the filled record becomes
    // empty.
    ri.HerberekenAfvoerVoer();
    EXPECT_EQ(ri.Afvoer_Ov[3], RecVerkoop{});
}

TEST_F(RekenInvoer, ConserveringsverliezenVanGeoogsteKuilVerkocht) {
    ri.Afvoer_Sm[4] = RecVerkoop{1000, 330, 1000, 10, 2, 900, 7};
    ri.Afvoer_Gkn[4] = RecVerkoop{1000, 400, 1000, 30, 4, 900, 7};
    ri.CorrigeerAfvoerGeoogstGkSm();
    // Maize: 3.2 % dry matter, 1 % N, 7.1 % VEM lost; grass: 6 %, 2 %, 9 %.
    EXPECT_NEAR(ri.Afvoer_Sm[4].Hoev, 968, 1e-3);
    // The contents are restated per kg that is left. N loses 1 percent but the quantity 3.2
    // percent, so the content rises from 10 to 9900 / 968 = 10.23. P is not lost at all and rises
    // to 2.07.
    EXPECT_NEAR(ri.Afvoer_Sm[4].N, 1000 * 10 * 0.99 / 968, 1e-4);
    EXPECT_NEAR(ri.Afvoer_Sm[4].P, 1000 * 2 / 968.0, 1e-4);
    EXPECT_NEAR(ri.Afvoer_Sm[4].VEM, 1000 * 900 * 0.929 / 968, 1e-3);
    // The dry matter field keeps its old value; only the quantity and the contents are corrected.
    EXPECT_FLOAT_EQ(ri.Afvoer_Sm[4].KgDs, 330);
    EXPECT_NEAR(ri.Afvoer_Gkn[4].Hoev, 940, 1e-3);
    EXPECT_NEAR(ri.Afvoer_Gkn[4].VEM, 1000 * 900 * 0.91 / 940, 1e-3);
}

TEST_F(RekenInvoer, AangekochtEiwitEnEigenEnergie) {
    // Gives each feed the same figures: 1000 in stock less 100 sold leaves 900, and 600 bought
    // less 100 resold leaves 500. Differences between the outcomes then come from the formulas
    // alone.
    auto vul = [](RecVoorraadTotaal& v, RecVoorraadTotaal& s, RecAankoopTotaal& a) {
        v.Hoev = 1000;
        v.RE = 200;
        v.VEM = 1000;
        s.Hoev = 100;
        s.RE = 200;
        s.VEM = 1000;
        a.Hoev = 600;
        a.Hoev_Vk = 100;
        a.RE = 200;
        a.VEM = 1000;
        a.BuurtRE = 24000;  // a fifth of the purchased protein
    };
    vul(ri.VoorraadBeginKv, ri.VerkoopBeginKv, ri.AankoopBeginKv);
    vul(ri.VoorraadBeginMp, ri.VerkoopBeginMp, ri.AankoopBeginMp);
    vul(ri.VoorraadBeginGk, ri.VerkoopBeginGk, ri.AankoopBeginGk);
    vul(ri.VoorraadAanlegSm, ri.VerkoopAanlegSm, ri.AankoopAanlegSm);
    ri.AandeelAanRE_Gvk = 0.5f;
    ri.AandeelEigen_Gvk = 0.5f;
    // With equal protein and energy contents, the purchased share is simply 500 / 900 = 0.556.
    const double f = 500.0 / 900;
    EXPECT_NEAR(ri.FracAkEiwit_BeginKv(), 0.8 * f, 1e-6);
    // BuurtRE, 24000 of the 600 x 200 = 120000 bought, takes a fifth off for Kv, Gk and Sm, but
    // has no effect for Mp. Gk gets a further factor 0.75 from the two Gvk shares.
    EXPECT_NEAR(ri.FracAkEiwit_BeginMp(), f, 1e-6);
    EXPECT_NEAR(ri.FracAkEiwit_BeginGk(), 0.75 * 0.8 * f, 1e-6);
    EXPECT_NEAR(ri.FracAkEiwit_AanlegSm(), 0.8 * f, 1e-6);
    // Comes to 0.444, as does 0.8 f above, but only by coincidence: this one is the complement of
    // the purchased energy share.
    EXPECT_NEAR(ri.FracEigenVEM_AanlegSm(), 1 - f, 1e-6);

    // More bought than in stock: begin and harvest clamp at 1, the end stock does not.
    ri.AankoopBeginKv = RecAankoopTotaal{};
    ri.AankoopBeginKv.Hoev = 3000;
    ri.AankoopBeginKv.RE = 200;
    EXPECT_FLOAT_EQ(ri.FracAkEiwit_BeginKv(), 1);
    ri.VoorraadEindKv.Hoev = 1000;
    ri.VoorraadEindKv.RE = 200;
    ri.AankoopEindKv.Hoev = 3000;
    ri.AankoopEindKv.RE = 200;
    EXPECT_FLOAT_EQ(ri.FracAkEiwit_EindKv(), 3);
    // Bought less resold is 2900 against 900 left in stock. The own share stops at 0 and does not
    // turn negative.
    ri.AankoopAanlegSm.Hoev = 3000;
    EXPECT_FLOAT_EQ(ri.FracEigenVEM_AanlegSm(), 0);
}

// --- housing and manure processing ----------------------------------------------------------

TEST_F(RekenInvoer, StallenEnPrimairScheiden) {
    MetNormen();
    ri.Jaartal = 2024;
    ri.Stallen[2] = RecStal{"HA1_35", "", 0, 0, 0, false};  // separates, but holds no animals
    EXPECT_FALSE(ri.jnPrimScheidStal(2));
    EXPECT_FALSE(ri.jnPrimairScheiden());
    ri.Stallen[2].nPink = 5;
    EXPECT_TRUE(ri.jnPrimScheidStal(2));
    EXPECT_TRUE(ri.jnPrimairScheiden());
    EXPECT_EQ(Fout([&] { ri.jnPrimScheidStal(9); }), "RekenInvoer.jnPrimScheidStal: stal 9 buiten bereik 1..8");

    // Housing 2 has a matching code too but holds only heifers, so the positive answer has to come
    // from the cows here. The code still matches with the suffix .2 behind it.
    ri.Stallen[1] = RecStal{"HA1_36.2", "", 10, 0, 0, false};
    EXPECT_TRUE(ri.jnStal_HA35_HA36_HA38());
    // The rule depends on the year: the same housings count in 2024 and no longer in 2025.
    ri.Jaartal = 2025;
    EXPECT_FALSE(ri.jnStal_HA35_HA36_HA38());
    ri.Jaartal = 2024;
    ri.Stallen[1].nKoe = 0;
    ri.Stallen[1].nPink = 10;
    EXPECT_FALSE(ri.jnStal_HA35_HA36_HA38());  // only housings with cows count
}

TEST_F(RekenInvoer, Melkstallen) {
    struct Geval {
        std::int32_t aandeel, systeem;
        bool grup, ams, doorloop;
    };
    // System 1 answers to jnGrupstal, 3 and 4 to jnAMS, 2 and 7 to jnDoorloop. The share only has
    // to be above zero: 1 percent is enough, and at 0 all three are false whatever the system
    // number.
    for (const Geval& g : {Geval{100, 1, true, false, false}, Geval{100, 2, false, false, true},
                           Geval{100, 3, false, true, false}, Geval{100, 4, false, true, false},
                           Geval{100, 7, false, false, true}, Geval{0, 1, false, false, false},
                           Geval{1, 3, false, true, false}}) {
        ri.Melkstallen[1].PcAandeel = g.aandeel;
        ri.Melkstallen[1].MelkSysteemNr = g.systeem;
        SCOPED_TRACE(std::to_string(g.aandeel) + " " + std::to_string(g.systeem));
        EXPECT_EQ(ri.jnGrupstal(1), g.grup);
        EXPECT_EQ(ri.jnAMS(1), g.ams);
        EXPECT_EQ(ri.jnDoorloop(1), g.doorloop);
    }
    ri.Melkstallen[1].PcAandeel = 60;
    ri.Melkstallen[1].MelkSysteemNr = 4;
    ri.Melkstallen[2].PcAandeel = 40;
    ri.Melkstallen[2].MelkSysteemNr = 3;
    // Adds the shares of the parlours with system 3 or 4: 60 + 40, and only 60 once the second one
    // changes to system 1.
    EXPECT_FLOAT_EQ(ri.pcAMS(), 100);
    ri.Melkstallen[2].MelkSysteemNr = 1;
    EXPECT_FLOAT_EQ(ri.pcAMS(), 60);
    EXPECT_EQ(Fout([&] { ri.jnAMS(3); }), "RekenInvoer.jnAMS: melkstal 3 buiten bereik 1..2");
    EXPECT_THROW(ri.jnDoorloop(0), EFout);
}

TEST_F(RekenInvoer, StrippenEnSubstraat) {
    // The acid number means nothing until jnMestStrippen is on, so the code stays empty at first.
    // The range check on the number shows only with the flag on.
    ri.MestStrippen.GebrZuurNr = 2;
    EXPECT_EQ(ri.CodeStripZuur(), "");
    ri.jnMestStrippen = true;
    EXPECT_EQ(ri.CodeStripZuur(), "SALP");
    ri.MestStrippen.GebrZuurNr = 3;
    EXPECT_EQ(Fout([&] { ri.CodeStripZuur(); }), "RekenInvoer.CodeStripZuur: zuur 3 buiten bereik 0..2");

    RecSubstraat& s = ri.MestVergisting_Bed.Substraat;
    // Use is supply minus removal plus begin stock minus end stock, for each component separately:
    // 100 - 20 + 10 - 30 = 60 and 10 - 2 + 0 - 1 = 7. The second component would be 50 - 60 = -10
    // and is held at 0.
    s.Aanvoer = RecSubstr{100, 50, 10};
    s.Afvoer = RecSubstr{20, 60, 2};
    s.Vrd_Begin = RecSubstr{10, 0, 0};
    s.Vrd_Eind = RecSubstr{30, 0, 1};
    EXPECT_EQ(ri.VerbruikSubstraat(), (RecSubstr{60, 0, 7}));
}

TEST_F(RekenInvoer, EigenEnergieProductie) {
    MetNormen();
    ri.EneProdEleBedr = 10000;
    ri.EneProdEleTerug = 4000;
    ri.EneProdEleHerk[3] = 50;
    ri.EneProdGasBedr = 1000;
    // 4000 of the 10000 goes back to the grid, which leaves 0.6 for the farm. No gas is returned,
    // so that share is 1.
    EXPECT_FLOAT_EQ(ri.FracProdEle_Bedrijf(), 0.6f);
    EXPECT_FLOAT_EQ(ri.FracProdGas_Bedrijf(), 1);
    // At 3.6 MJ per kWh, 10000 kWh is 36000 MJ, and the 50 percent entered at EneProdEleHerk[3]
    // leaves 18000. The electricity returned to the grid is not deducted here.
    EXPECT_NEAR(ri.ProductieBioEle_MJ(), 10000 * 3.6 * 0.5, 1e-2);
    EXPECT_NEAR(ri.ProductieBioGas_MJ(), 1000 * 31.65, 1e-2);
    EXPECT_NEAR(ri.ProductieBioEne_MJ(), 49650, 1e-2);
    // The two shares split the total of 18000 + 31650 = 49650 MJ and so add up to 1.
    EXPECT_NEAR(ri.FracProdBioEle_MJ(), 18000.0 / 49650, 1e-6);
    EXPECT_NEAR(ri.FracProdBioGas_MJ(), 31650.0 / 49650, 1e-6);
}
