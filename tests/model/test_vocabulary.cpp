// Enumerations, bounded arrays, records, code tables and the small domain routines.

#include <gtest/gtest.h>

#include <cmath>

#include "model/code_tables.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "model/records.h"

using namespace tolvane;

namespace {

// Collects messages of the process-wide list in interactive mode without a window.
class MetMeldingen : public ::testing::Test {
protected:
    // Each test gets its own list, so messages from one test cannot turn up in the next.
    void SetUp() override { MaakMeldingenlijst(); }
    void TearDown() override { GeefMeldingenlijstVrij(); }
    // The reference is valid only between SetUp and TearDown, as the list is freed there.
    const TMeldingen& Lijst() { return *Meldingenlijst(); }
};

TEST(Opsommingen, LedenHebbenHunNaamAlsTekst) {
    EXPECT_EQ(NaamVan(voer_gkp), "voer_gkp");
    EXPECT_EQ(NaamVan(co2_luc), "co2_luc");
    EXPECT_EQ(NaamVan(sys_weidka_o), "sys_weidka_o");
    // A value without a name becomes its number as text, so it can still be shown in a message.
    EXPECT_EQ(NaamVan(static_cast<TvoerCat>(200)), "200");
    EXPECT_EQ(AantalLeden<TRelease>(), 13);
    EXPECT_EQ(AantalLeden<Tsysteem>(), 21);
    EXPECT_EQ(AantalLeden<Tco2veld>(), 24);
    EXPECT_EQ(AantalLeden<Tco2aan>(), 18);
    EXPECT_EQ(static_cast<int>(voer_nul), 10);
    // Both sides of the upper limit: voer_nul, 10, is the last valid member and 11 the first
    // invalid value.
    EXPECT_TRUE(IsGeldigLid<TvoerCat>(10));
    EXPECT_FALSE(IsGeldigLid<TvoerCat>(11));
    TomSoort s{};
    EXPECT_TRUE(LidUitNaam("om_digest", s));
    EXPECT_EQ(s, om_digest);
    EXPECT_FALSE(LidUitNaam("om_xyz", s));
    // The storage position is not the enumeration value: co2_luc is 4 as a member, as the array
    // test below shows, but is stored at 3, while co2_vox takes position 4.
    EXPECT_EQ(Co2Opslagpositie(co2_vox), 4);
    EXPECT_EQ(Co2Opslagpositie(co2_luc), 3);
}

TEST(Arrays, GrenzenWordenBewaakt) {
    // Both bounds belong to the range, so 1 and 22 are valid while 0 and 23 throw.
    Arr<int, 1, 22> a;
    a[22] = 5;
    EXPECT_EQ(a[22], 5);
    EXPECT_THROW(a[0], EFout);
    EXPECT_THROW(a[23], EFout);
    arr04 co2;
    co2[0] = 1;
    EXPECT_THROW(co2[5], EFout);
    // Enumeration members can serve as bounds and as index, and a plain number reaches the same
    // element.
    Arr<float, co2_tot, co2_luc> perCat;
    perCat[co2_luc] = 2;
    EXPECT_EQ(perCat[4], 2);
    try {
        a[-3];
        // Reached only when the access did not throw; without it a missing check would pass
        // unnoticed.
        FAIL();
    } catch (const EFout& e) {
        EXPECT_STREQ(e.what(), "Index -3 buiten bereik 1..22");
    }
}

TEST(Records, KopieerEnLeegmaken) {
    ArrStallen stallen;
    stallen[1].StalCod = "A1.100";
    ArrStallen kopie = stallen;
    kopie[1].StalCod = "anders";
    EXPECT_EQ(stallen[1].StalCod, "A1.100");
    RecScheiden sch;
    sch.jnScheiden = true;
    sch.DikGh2 = 3;
    // Assigning a fresh record is the way to empty one; both the flag and the number must be back
    // at their defaults.
    sch = RecScheiden{};
    EXPECT_EQ(sch, RecScheiden{});
    // The record is exactly 32 floats without padding or anything else, 128 bytes with 4-byte
    // floats. A member of another type or an extra one breaks this.
    EXPECT_EQ(sizeof(RecAkkerbouwGewas), 32 * sizeof(float));
    EXPECT_EQ(RecFactorenReken{}.VerliesCons, 1.0f);
}

TEST(Fouten, TekstVanEenOnbekendeCode) {
    EXPECT_EQ(OnbekendeTekst("Reken_VUM - Rantsoen", "NPV", ""), "Reken_VUM - Rantsoen: Onbekende NPV: ");
    EXPECT_THROW(GooiOnbekende("RekenInvoer.AantalGVE", "groep", "mk"), EFout);
    // The last two arguments are the bounds, both included: 3 falls outside 1..2, and 2 on the
    // next line is accepted.
    EXPECT_THROW(ControleerIndex("Invoer", "bedrijfstype", 3, 1, 2), EFout);
    EXPECT_NO_THROW(ControleerIndex("Invoer", "bedrijfstype", 2, 1, 2));
}

// The guard puts its head before the message of a failure of its class, nested guards in the
// order they were entered; a failure of another class passes unchanged.
TEST(Fouten, BewaaktePlekZetKopVoorDeMelding) {
    // Runs the work and returns the text of what it throws. The fixed text for no failure makes a
    // swallowed exception show up as a wrong message.
    auto melding = [](auto&& werk) {
        try {
            werk();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("(geen fout)");
    };
    EXPECT_EQ(melding([] { Bewaakt("Vullen van rekenobject is mislukt.\n", [] { throw EInOutFout("kapot"); }); }),
              "Vullen van rekenobject is mislukt.\nkapot");
    // The inner guard adds its head first and the outer one puts its own before that result, so
    // the text reads from the outside in.
    EXPECT_EQ(melding([] {
                  Bewaakt("Fout in BEDRIJF: ", [] { Bewaakt("Fout in LeesSysteem: ", [] { throw EFout("x"); }); });
              }),
              "Fout in BEDRIJF: Fout in LeesSysteem: x");
    // Without a class argument the guard also handles standard exceptions such as this one.
    EXPECT_EQ(melding([] { Bewaakt("kop - ", [] { throw std::out_of_range("buiten"); }); }), "kop - buiten");
    // Limited to EFout, the guard lets the failure through with its own type, so a caller can
    // still catch it as std::out_of_range.
    EXPECT_THROW(Bewaakt<EFout>("kop - ", [] { throw std::out_of_range("buiten"); }), std::out_of_range);
    EXPECT_EQ(melding([] { Bewaakt<EFout>("DbNormen: NH3_COEF - ", [] { throw EFout("geen tabel"); }); }),
              "DbNormen: NH3_COEF - geen tabel");
    EXPECT_NO_THROW(Bewaakt("kop", [] {}));
}

TEST(Codetabellen, WaardenVolgensDeTabellen) {
    EXPECT_EQ(BedrijfsTypeCodes[2], "JV");
    EXPECT_EQ(ZuurCodes[0], "GEEN");
    EXPECT_EQ(MethOxiCodes[2], "FILTER");
    // The double space is part of the expected text; tidying it here makes the comparison fail.
    EXPECT_EQ(StalMaatregelTeksten[1], "Aanwezigheid van een  mestschuif / mestrobot");
    EXPECT_FLOAT_EQ(StalMaatregelEffecten[6], -7.5f);
    EXPECT_FLOAT_EQ(AanwendMaatregelWaarden[3], 16.2f);
    EXPECT_FLOAT_EQ(ForfaitNBio[2], 32.3f);
    EXPECT_EQ(StrooiselIndex("stro"), 1);
    EXPECT_EQ(StrooiselIndex("Kalk"), 3);
    EXPECT_EQ(StrooiselIndex("Zaagsel"), 2);
}

TEST_F(MetMeldingen, RascodeEnVoerbereik) {
    // Interactive: the caller's list is passed on but the message goes the usual way.
    TMeldingen eigen;
    EXPECT_EQ(ConversieRasNr_Code(1, &eigen), "GROOT");
    EXPECT_EQ(ConversieRasNr_Code(3, &eigen), "KLEIN");
    EXPECT_TRUE(Lijst().empty());
    // An unknown number does not throw: the result is empty and the message goes to the
    // process-wide list, while the caller's own list stays empty.
    EXPECT_EQ(ConversieRasNr_Code(0, &eigen), "");
    EXPECT_EQ(Lijst(), (TMeldingen{"ConversieRasNr_Code: onbekend nummer: 0"}));
    EXPECT_TRUE(eigen.empty());

    struct Geval {
        TvoerCat groep;
        TVoerVal waarde;
        float mn, mx;
    };
    const std::vector<Geval> gevallen = {
        {voer_kv, vw_CH4, -20, 50},   {voer_sm, vw_ZET, 100, 750},   {voer_gkp, vw_DS, 150, 950},
        {voer_mp, vw_N, 7.836991f, 783.69904f}, {voer_bp, vw_RE, 10, 800}, {voer_gkn, vw_NDF, 100, 875},
        {voer_gkn, vw_CH4, -20, 50},  {voer_kv, vw_CO2f, 25, 25000}, {voer_rv, vw_CO2l, 0, 300000},
        {voer_gk, vw_CH4, 15, 29},    {voer_nul, vw_CO2v, 0, 3000},
        {static_cast<TvoerCat>(40), vw_NDF, 0, 1000},  // no group: the range of the groups no row names
    };
    for (const auto& g : gevallen) {
        // Starts at -1, a value no case expects, so a limit that is never written fails the
        // comparison.
        float mn = -1, mx = -1;
        GetMinMax_Voer(g.groep, g.waarde, mn, mx, &eigen);
        EXPECT_FLOAT_EQ(mn, g.mn) << NaamVan(g.groep) << " " << NaamVan(g.waarde);
        EXPECT_FLOAT_EQ(mx, g.mx) << NaamVan(g.groep) << " " << NaamVan(g.waarde);
    }
    // Starts at 1 so that the zeros below prove that an unknown feed value resets both limits.
    float mn = 1, mx = 1;
    GetMinMax_Voer(voer_gk, static_cast<TVoerVal>(40), mn, mx, &eigen);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 0);
    // Looks at the last message only, because the one about the breed number is still in the list.
    EXPECT_EQ(Lijst().back(), "GetMinMax_Voer: Onbekende voederwaarde: 40");
}

TEST(Domeinroutines, PostcodeVemEnMelk) {
    struct Geval {
        const char* postcode;
        bool geldig;
    };
    // Spaces may stand anywhere and lower case is accepted, but the four digits may not be 0000.
    // "12345A" has the right length and still fails, as its fifth character is a digit.
    for (auto g : std::vector<Geval>{{"1234 AB", true}, {"1234ab", true}, {" 1234 a b", true}, {"0000AB", false},
                                     {"1234A", false}, {"1234A1", false}, {"", false}, {"12345A", false},
                                     {"abcdEF", false}})
        EXPECT_EQ(IsGeldigePostcode(g.postcode), g.geldig) << g.postcode;

    EXPECT_FLOAT_EQ(ConverteerVem(300), 300);
    EXPECT_NEAR(ConverteerVem(1000), 986, 0.001);
    EXPECT_NEAR(ConverteerVem(2000), 2046, 0.001);
    // The reverse of the conversion two lines up: 1000 becomes 986 and 986 becomes 1000 again.
    EXPECT_NEAR(ConverteerVemTerug(986), 1000, 0.001);
    EXPECT_FLOAT_EQ(ConverteerVemTerug(241), 241);
    // A value that is not a number must come out as such and not as one of the limits. It needs
    // isnan, since NaN never equals itself.
    EXPECT_TRUE(std::isnan(ConverteerVem(NAN)));
    // The expected figure equals 10000 x (0.337 + 0.116 x 4.4 + 0.06 x 3.5) = 10574. With 2 as
    // first argument the outcome is half of that, 5287.
    EXPECT_NEAR(FPCMPerDier(1, 10000, 4.4f, 3.5f), 10574, 0.01);
    EXPECT_NEAR(FPCMPerDier(2, 10000, 4.4f, 3.5f), 5287, 0.01);
}

TEST(Domeinroutines, MestScheiden) {
    // The figures add up: dry matter 85 and water 915 make 1000, and TAN 2.2 and organic N 2.0
    // make the 4.2 of total N.
    RecMestSamenstelling mest;
    mest.kgDS = 85;
    mest.kgOS = 60;
    mest.kgWater = 915;
    mest.kgN = 4.2f;
    mest.kgTAN = 2.2f;
    mest.kgNorg = 2.0f;
    mest.kgP2O5 = 1.5f;

    RecMestSamenstelling dik, dun;
    BerekenScheidingFractieNorm(om_fracdik, mest, dik, 0, 0);  // 60 % and 250 kg/t
    // 60 % of 85 is 51. At 250 kg dry matter per tonne the thick part weighs 51 / 0.25 = 204,
    // which leaves 153 of water. TAN follows the water, phosphate the 60 %: 0.6 x 1.5 = 0.9.
    EXPECT_FLOAT_EQ(dik.kgDS, 51);
    EXPECT_FLOAT_EQ(dik.kgWater, 153);
    EXPECT_NEAR(dik.kgTAN, 153.0 / 915 * 2.2, 1e-5);
    EXPECT_FLOAT_EQ(dik.kgP2O5, 0.9f);
    BerekenScheidingFractieNorm(om_fracdun, mest, dun, 0, 0);
    // The thin part is what the thick part leaves: 85 - 51 = 34 and 915 - 153 = 762.
    EXPECT_FLOAT_EQ(dun.kgDS, 34);
    EXPECT_FLOAT_EQ(dun.kgWater, 762);

    // A thick part of 0.1 is 100 kg of the tonne. Its contents of 8 and 6 give 0.8 N and 0.6
    // phosphate, and 0.6 of the 1.5 phosphate sets the share for dry matter: 0.4.
    BerekenScheidingFractie(om_fracdik, mest, dik, 0.1f, 8, 6);
    EXPECT_FLOAT_EQ(dik.kgP2O5, 0.6f);
    EXPECT_FLOAT_EQ(dik.kgDS, 0.4f * 85);
    EXPECT_FLOAT_EQ(dik.kgN, 0.8f);
    EXPECT_FLOAT_EQ(dik.kgNorg, 0.8f);  // the smaller of 2.0 x 0.4 and 0.8
    // TAN is what organic N leaves of total N, 0.8 - 0.8, and the tolerance allows for float
    // rounding.
    EXPECT_NEAR(dik.kgTAN, 0, 1e-6);
    EXPECT_FLOAT_EQ(dik.kgWater, 100 - 34);

    BerekenScheidingFractie(om_digest, mest, dik, 0.1f, 8, 6);
    // The record still held the previous outcome, so a kind that is neither fraction has to clear
    // it and not just skip the calculation.
    EXPECT_EQ(dik, RecMestSamenstelling{});

    mest.kgP2O5 = 0;  // no phosphate: thick share 0, water, N and TAN from the share alone
    BerekenScheidingFractie(om_fracdik, mest, dik, 0.1f, 8, 6);
    EXPECT_EQ(dik.kgDS, 0);
    EXPECT_EQ(dik.kgNorg, 0);
    EXPECT_FLOAT_EQ(dik.kgWater, 100);
    EXPECT_FLOAT_EQ(dik.kgN, 0.8f);
    // With no organic N in the thick part, all of its 0.8 N is TAN.
    EXPECT_FLOAT_EQ(dik.kgTAN, 0.8f);
}

}  // namespace
