// The conversion of screen input into calculation input: the frame (private copy, reset, error
// wrapper) and the steps it does itself.

#include <gtest/gtest.h>

#include "input_checks_fixture.h"
#include "input/convert.h"
#include "model/error.h"
#include "test_support.h"

namespace tolvane::test {
namespace {

// Fixture for tests that run the whole conversion. A test changes the screen input si, calls
// Omzetten and reads the calculation input ri. Later calls in the same test go on from the si of
// the earlier ones.
class Conversie : public InvoerControle {
protected:
    // Calls the conversion directly and returns the error text, or "(geen fout)" when it goes
    // through.
    std::string Fout() { return test::Fout([&] { VulRekenObject(si, ri, ConversieNormen()); }); }
};

TEST_F(Conversie, JongveebedrijfKrijgtZijnVasteWaarden) {
    si.TypeBedrijfNr = 2;
    si.LandCode = "BE";
    si.nKoe = 0;
    si.Stallen[1] = RecStal{"HA1_100", "", 0, 30, 30, false};
    si.LftJvAan = 2, si.LftJvAfv = 22;
    // A share of 0 and energy source 3 are typed on purpose: the 100 and 1 expected below can then
    // come only from the conversion.
    si.Melkstallen[1].PcAandeel = 0;
    si.Melkstallen[1].EnergieBronNr = 3;
    Omzetten();
    EXPECT_EQ(ri.TypeZUZ, "JV");
    EXPECT_EQ(ri.LandCode, "NL");
    EXPECT_EQ(ri.NormenCode, "ONBEKEND");
    for (const RecStal& stal : ri.Stallen) EXPECT_EQ(stal.StalCod, "HA2_100");
    EXPECT_EQ(ri.LftJvAan, 2);
    EXPECT_EQ(ri.LftJvAfv, 22);
    EXPECT_EQ(ri.Melkstallen[1].PcAandeel, 100);
    EXPECT_EQ(ri.Melkstallen[1].EnergieBronNr, 1);
    EXPECT_EQ(ri.Melk_LevFabriek, RecMelk{});
    EXPECT_EQ(ri.Melk_Voeren, RecMelk{});
}

TEST_F(Conversie, LeeftijdenVolgenAankoopEnAfvoer) {
    // The typed ages count only when there are animals to apply them to. Without them 25 and 70
    // become 30 and 60; with 2 cows bought and 30 delivered the typed ages come through.
    si.LftKoeAan = 25, si.LftKoeAfv = 70;
    Omzetten();
    EXPECT_EQ(ri.LftKoeAan, 30);  // no cows bought
    EXPECT_EQ(ri.LftKoeAfv, 60);
    EXPECT_EQ(ri.LftJvAan, 0);
    EXPECT_EQ(ri.LftJvAfv, 24);
    si.nKoeAan = 2, si.nKoeAfvLev = 30;
    Omzetten();
    EXPECT_EQ(ri.LftKoeAan, 25);
    EXPECT_EQ(ri.LftKoeAfv, 70);
}

TEST_F(Conversie, StallenZonderDierenVallenWeg) {
    si.Stallen[1] = RecStal{"HA1_100", "", 60, 0, 0, false};
    // This housing has no animals, so the third one moves up to place 2 and takes its PrimApart
    // flag along.
    si.Stallen[2] = RecStal{"HA1_29", "", 0, 0, 0, false};
    si.Stallen[3] = RecStal{"HA1_100", "", 40, 30, 30, true};
    Omzetten();
    EXPECT_EQ(ri.Stallen[1].nKoe, 60);
    EXPECT_EQ(ri.Stallen[2].nKoe, 40);
    EXPECT_TRUE(ri.Stallen[2].PrimApart);
    // The place left free at the end has an empty code but still carries the name belonging to
    // HA1_100.
    EXPECT_EQ(ri.Stallen[3].StalCod, "");
    EXPECT_EQ(ri.Stallen[3].StalNaam, GeleverdeNormen().StalCodeToStalNaam("HA1_100"));
    // Milk fed carries the contents of the milk delivered, in the calculation input only.
    EXPECT_FLOAT_EQ(ri.Melk_Voeren.PcVet, ri.PcVet());
    EXPECT_EQ(si.Melk_Voeren.PcVet, 4.4f);
}

TEST_F(Conversie, BeweidingAlleenMetGraslandOfVersGras) {
    si.OppGrasprA = 0;
    si.PcBodemGraspr[4] = 0;
    si.OppMaisA = 40;
    si.PcBodemMais[4] = 100;
    si.WeidMk_B = RecSysteem{120, 8, 0};
    // The limit is exclusive: without grassland, 1000 of purchased fresh grass still clears the
    // grazing record, and 1001 keeps its 120 days.
    si.Aanvoer_Vg.Hoev = 1000;
    Omzetten();
    EXPECT_EQ(ri.WeidMk_B, RecSysteem{});
    si.Aanvoer_Vg.Hoev = 1001;
    Omzetten();
    EXPECT_EQ(ri.WeidMk_B.Dgn, 120);
}

TEST_F(Conversie, AlleenNatuurgraslandGeeftVgn100) {
    si.OppGrasprA = 0;
    si.PcBodemGraspr[4] = 0;
    si.OppNatuurA = 40;
    si.PcBodemNatuur[4] = 100;
    // The typed 20 must give way to 100, because all the grassland here is nature grassland.
    si.WeidMk_B = RecSysteem{120, 8, 20};
    si.WeidKa_O = RecSysteem{100, 6, 0};
    si.WeidDk_O = RecSysteem{50, 4, 0};
    Omzetten();
    EXPECT_EQ(ri.WeidMk_B.Vgn, 100);
    EXPECT_EQ(ri.ZstvMk_O.Vgn, 100);
    EXPECT_EQ(ri.WeidOvg_Vgn, 100);
    EXPECT_EQ(ri.WeidKa_O.Uur, 24);  // unlimited grazing of calves
    EXPECT_EQ(ri.WeidDk_O, RecSysteem{});
}

TEST_F(Conversie, DagnummerEnParameterrecords) {
    si.Dagnummer = 120;
    Omzetten();
    EXPECT_EQ(ri.Dagnummer, 365);
    // The typed day number counts only for this release, and a year forecast sets it back to 365
    // even then.
    si.Release = qf_navigator;
    Omzetten();
    EXPECT_EQ(ri.Dagnummer, 120);
    si.IsJaarPrognose = true;
    Omzetten();
    EXPECT_EQ(ri.Dagnummer, 365);

    // The flag at the front decides: with false the record falls back to its default and 1.2 is
    // lost, with true it is taken over whole.
    si.Param_Gewicht = RecParam_Gewicht{false, 1.2f};
    si.Param_Pens = RecParam_Pens{true, 0.9f};
    Omzetten();
    EXPECT_EQ(ri.Param_Gewicht, RecParam_Gewicht{});
    EXPECT_EQ(ri.Param_Pens, si.Param_Pens);
}

TEST_F(Conversie, IntensieveMestNaarStalnormen) {
    si.Intensief.Categorie[1] = RecIntensief{10, 100, "HD1_2_100"};
    // The balance holds twice the standard 247.5 kg N and 165 kg P2O5, so both double to 495 and
    // 330. The tonnage stays 55 and is also filled in for the balance.
    si.Intensief.StalBalans = RecMestA{0, 495, 330};
    Omzetten();
    // 10 animals x 5500 kg slurry: 55 t with 247.5 kg N and 165 kg P2O5, scaled to the balance.
    EXPECT_FLOAT_EQ(ri.Intensief.DmStal.Ton, 55);
    EXPECT_FLOAT_EQ(ri.Intensief.DmStal.kgN, 495);
    EXPECT_FLOAT_EQ(ri.Intensief.DmStal.kgP2O5, 330);
    EXPECT_EQ(ri.Intensief.VmStal, RecMestA{});
    EXPECT_FLOAT_EQ(ri.Intensief.StalBalans.Ton, 55);

    // With 20 t and no nitrogen in the balance nothing is derived, and the typed slurry record
    // below stays as it is.
    si.Intensief.StalBalans = RecMestA{20, 0, 330};
    si.Intensief.DmStal = RecMestA{12, 1, 2};
    Omzetten();
    EXPECT_EQ(ri.Intensief.DmStal, (RecMestA{12, 1, 2}));
}

TEST_F(Conversie, FoutenKomenInDeOmhullendeMelding) {
    si.VrdAanlegKv[1].Omschr = "Brok X";
    si.VrdAanlegKv[1].Voercod = "BESTAATNIET";
    si.VrdAanlegKv[1].Hoev = "1000";
    EXPECT_EQ(Fout(), "Vullen van rekenobject is mislukt.\nOnbekende voercode voor: Brok X");
    // The batch is cleared first, otherwise its unknown feed code could be the cause of the next
    // error too.
    si.VrdAanlegKv[1] = RecVoorraadPartij{};

    si.TypeBedrijfNr = 3;
    // Finding the prefix at position 0 checks the wrapper alone and leaves the wording of the
    // inner error open.
    EXPECT_EQ(Fout().rfind("Vullen van rekenobject is mislukt.\n", 0), 0u);
    si.TypeBedrijfNr = 1;

    si.MethOxi_Aanwezig = true;
    si.MethOxi_SoortNr = 3;
    EXPECT_EQ(Fout().rfind("Vullen van rekenobject is mislukt.\n", 0), 0u);
    si.MethOxi_SoortNr = 1;
    EXPECT_EQ(Fout(), "(geen fout)");
    EXPECT_EQ(ri.MethOxi_SoortCod, "FAKKEL");
}

TEST_F(Conversie, BibliotheekLeidtEnergiedragersAfUitDeMelkstallen) {
    si.Melkstallen[1] = RecMelkstal{};
    si.Melkstallen[1].jnAanwezig = true;
    si.Melkstallen[1].PcAandeel = 100;
    si.Melkstallen[1].EnergieBronNr = 2;
    si.EneProdEleBedr = 5000, si.EneProdEleTerug = 1000;
    // The values lie outside the range on both sides: -5 is raised to 0 and 2000000 is cut to
    // 1000000.
    si.EneVerbruikRegis.Elek = RecEneRegis{-5, 2000000, 0};
    Omzetten();
    EXPECT_FALSE(ri.jnEneAanw_Gas);
    // The same input is converted again, so the gas flag changes through the mode alone.
    ZetModus(modus_bibliotheek);
    Omzetten();
    EXPECT_TRUE(ri.jnEneAanw_Gas);
    EXPECT_EQ(ri.EneVerbruikRegis.Elek.Totaal, 0);
    EXPECT_EQ(ri.EneVerbruikRegis.Elek.Overig, 1000000);
    EXPECT_EQ(ri.EneVerbruikRegis.Elek.Bedrijf, 0);  // 4000 + 0 - 1000000, not below 0
}

}  // namespace
}  // namespace tolvane::test
