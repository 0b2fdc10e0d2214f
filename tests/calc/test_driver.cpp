// The driver's run: the order of the modules for every kind of run, the year warning, the
// stamp and the completeness of a run that stops or fails, the region fields; publication into
// the output and the look over it for numbers that are not finite.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "input/convert.h"
#include "model/calc_output_fields.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "test_support.h"

using namespace tolvane;
using namespace std::chrono;

namespace {

using Rekenen = test::RekenTest;

struct VasteKlok {
    VasteKlok() { ZetKlok([] { return local_days{year{2026} / March / 7} + hours{9} + minutes{5} + seconds{3}; }); }
    ~VasteKlok() { ZetKlok({}); }
};

std::vector<std::string> Volgorde(TReken& reken, TRekenInvoer& in, TRekenUitvoer& uit) {
    std::vector<std::string> stappen;
    reken.ZetWaarnemer([&](const char* module, const char* operatie) {
        if (std::string(operatie) != "SetRekenObject") stappen.push_back(std::string(module).substr(6) + "." + operatie);
    });
    reken.BerekenUitvoer(in, uit, test::GeleverdeNormen());
    return stappen;
}

TEST_F(Rekenen, VolgordeVanDeModulesPerSoortBerekening) {
    const std::vector<std::string> vul = {"ZUZ.VulRekenUitvoer", "BEP.VulRekenUitvoer", "MST.VulRekenUitvoer",
                                          "BEA.VulRekenUitvoer", "BEN.VulRekenUitvoer", "BEC.VulRekenUitvoer"};
    const std::vector<std::string> meetvoer = {"ZUZ.BerekenModule", "BEP.BerekenModule", "MST.BerekenModule",
                                               "BEA.BerekenModule"};
    const std::vector<std::string> hoofd = {"ZUZ.BerekenModule", "BEP.BerekenModule", "MST.BerekenModule"};
    const std::vector<std::string> overig = {"BEA.BerekenModule", "BEN.BerekenModule", "BEC.BerekenModule"};
    const auto samen = [](std::initializer_list<std::vector<std::string>> delen) {
        std::vector<std::string> s;
        for (const auto& d : delen) s.insert(s.end(), d.begin(), d.end());
        return s;
    };
    struct Geval {
        const char* soort;
        bool kringloop, marvic, historie, mestcheck;
        std::vector<std::string> verwacht;
        bool compleet;
    } gevallen[] = {
        {"full cycle", true, false, false, false, samen({meetvoer, hoofd, overig, vul}), true},
        {"full cycle, Marvic", true, true, false, false, samen({hoofd, overig, vul}), true},
        {"full cycle, history year", true, false, true, false, samen({hoofd, overig, vul}), true},
        {"excretion only", false, false, false, false, samen({hoofd, overig, vul}), true},
        {"manure check", false, false, false, true, hoofd, false},
        {"manure check of a full cycle", true, false, false, true, hoofd, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.soort);
        in->jnRekenKringloop = g.kringloop;
        in->jnRekenMarvic = g.marvic;
        in->isHistorie = g.historie;
        in->isMestCheck = g.mestcheck;
        uit = std::make_unique<TRekenUitvoer>();
        EXPECT_EQ(Volgorde(reken, *in, *uit), g.verwacht);
        EXPECT_EQ(uit->UitvoerCompleet, g.compleet);
        // After a full-cycle run the excretion module holds the main pass.
        EXPECT_EQ(reken.ZUZ().TypeVoerverbruik(), "ZUZ");
    }
}

TEST_F(Rekenen, JaarWaarschuwingInDeTaalVanHetLand) {
    test::InBibliotheek bibliotheek;
    struct Geval {
        std::int32_t jaar;
        const char* land;
        TMeldingen verwacht;
    } gevallen[] = {
        {2026, "EU", {}},
        {2027, "EU",
         {"Unknown application standards for the year 2027.\nThe tool has used application standard of 2026."}},
        {2030, "NW", {"For 2030 foreligger det så langt ikke noen normer.\nDet blir regnet med normer fra 2026."}},
        {2027, "NL",
         {"Voor 2027 zijn nog geen gebruiksnormen ingebouwd.\nEr wordt gerekend met de gebruiksnormen van 2026."}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.jaar);
        in->Jaartal = g.jaar;
        in->LandCode = g.land;
        TMeldingen lijst;
        reken.BerekenUitvoer(*in, *uit, test::GeleverdeNormen(), &lijst);
        EXPECT_EQ(lijst, g.verwacht);
        EXPECT_TRUE(uit->UitvoerCompleet);
    }
    // Without a list of the caller's the driver keeps the messages itself.
    reken.BerekenUitvoer(*in, *uit, test::GeleverdeNormen());
    EXPECT_EQ(reken.Meldingen().size(), 1u);
}

TEST_F(Rekenen, GestrandeBerekeningIsNooitCompleetEnKrijgtZijnTijdstempel) {
    VasteKlok klok;
    // The caller handed over an output that still says complete: a run that stops or fails
    // must not leave it so.
    uit->UitvoerCompleet = true;
    in->isMestCheck = true;
    Bereken();
    EXPECT_FALSE(uit->UitvoerCompleet);
    EXPECT_EQ(uit->RekenDatumTijd, "7 maart 2026 - 09:05:03");

    in->isMestCheck = false;
    uit = std::make_unique<TRekenUitvoer>();
    uit->UitvoerCompleet = true;
    reken.ZetWaarnemer([](const char* module, const char* operatie) {
        if (std::string(module) == "Reken_BEA" && std::string(operatie) == "BerekenModule")
            throw EFout("Reken_BEA - onmogelijk");
    });
    EXPECT_EQ(test::Fout([&] { Bereken(); }), "Reken_BEA - onmogelijk");
    EXPECT_FALSE(uit->UitvoerCompleet);
    EXPECT_EQ(uit->RekenDatumTijd, "7 maart 2026 - 09:05:03");
}

TEST_F(Rekenen, OneindigGetalInDeUitvoerMaaktDeBerekeningNietCompleet) {
    // A module that writes a number straight into the output, past the publication.
    reken.ZetWaarnemer([&](const char* module, const char* operatie) {
        if (std::string(module) == "Reken_BEC" && std::string(operatie) == "VulRekenUitvoer")
            uit->AandeelNatuur_Vg = std::numeric_limits<float>::infinity();
    });
    EXPECT_EQ(test::Fout([&] { Bereken(); }),
              "Controleer de invoer op te grote of onmogelijke waarden: de berekening geeft in de stap \"afronden\" "
              "geen eindig getal (uitkomst AandeelNatuur_Vg, oneindig).");
    EXPECT_FALSE(uit->UitvoerCompleet);
}

// Nothing of one farm survives into the next run of the same driver.
TEST_F(Rekenen, TweedeBedrijfAlsOpEenNieuweDriver) {
    VasteKlok klok;
    const auto boerA = [](TRekenInvoer& a) {
        a.TypeZUZ = "MK";
        a.nKoe = 120;
        a.nPink = 40;
        a.nKalf = 35;
        a.Melk_LevFabriek.KgMelk = 1100000;
        a.Jaartal = 2027;
    };
    const auto boerB = [](TRekenInvoer& b) {
        b.TypeZUZ = "JV";
        b.nPink = 150;
        b.nKalf = 90;
        b.LftJvAan = 1;
        b.LftJvAfv = 24;
    };
    Voer();
    auto b = std::make_unique<TRekenInvoer>(*in);
    boerA(*in);
    boerB(*b);
    auto bNaA = std::make_unique<TRekenInvoer>(*b);
    Bereken();
    auto uitB = std::make_unique<TRekenUitvoer>();
    reken.BerekenUitvoer(*bNaA, *uitB, test::GeleverdeNormen());

    TReken vers;
    auto uitVers = std::make_unique<TRekenUitvoer>();
    vers.BerekenUitvoer(*b, *uitVers, test::GeleverdeNormen());
    EXPECT_EQ(VeldenVan(*uitB), VeldenVan(*uitVers));
    EXPECT_TRUE(reken.ZUZ().Velden() == vers.ZUZ().Velden());
    EXPECT_TRUE(*bNaA == *b);
    EXPECT_EQ(reken.Meldingen(), vers.Meldingen());
}

TEST(RekenDatumTijd, VolledigeMaandnaam) {
    EXPECT_EQ(RekenDatumTijdTekst(local_days{year{2025} / December / 31} + hours{23} + minutes{59} + seconds{59}),
              "31 december 2025 - 23:59:59");
    EXPECT_EQ(RekenDatumTijdTekst(local_days{year{2024} / January / 1}), "1 januari 2024 - 00:00:00");
}

TEST_F(Rekenen, RegioVelden) {
    in->LandCode = "EU";
    Bereken();
    EXPECT_EQ(uit->Provincie, "EU");
    EXPECT_EQ(uit->Weerzone, "zone" + IntNaarTekst(test::GeleverdeNormen().NormenPC4_Met().WeerzoneID));
    in->LandCode = "NL";
    Bereken();
    EXPECT_EQ(uit->Provincie, test::GeleverdeNormen().NormenPC4_Div().Provcode);
}

// --- publication into the output and the look over the whole output ---------------------------

TEST(EersteOneindigeUitkomst, NoemtHetEersteNietEindigeGetal) {
    constexpr float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Geval {
        const char* naam;
        void (*zet)(TRekenUitvoer&);
        const char* verwacht;
    } gevallen[] = {
        {"alles eindig", [](TRekenUitvoer&) {}, ""},
        {"groot maar eindig", [](TRekenUitvoer& u) { u.AandeelNatuur_Vg = std::numeric_limits<float>::max(); }, ""},
        {"lid van een record", [](TRekenUitvoer& u) { u.Broeikasgassen.CO2_Pens = nan; }, "Broeikasgassen.CO2_Pens"},
        {"laatste lid van een reeks in een reeks", [](TRekenUitvoer& u) { u.CheckMest.Mest[11].ToedGrasPr[2] = -inf; },
         "CheckMest.Mest[11].ToedGrasPr[2]"},
        {"eerste van twee in de volgorde van de uitvoer",
         [](TRekenUitvoer& u) {
             u.CheckMest.Mest[0].Productie[0] = inf;
             u.Broeikasgassen.CO2_Pens_Jv = nan;
         },
         "Broeikasgassen.CO2_Pens_Jv"},
    };
    for (const Geval& g : gevallen) {
        auto uit = std::make_unique<TRekenUitvoer>();
        g.zet(*uit);
        EXPECT_EQ(EersteOneindigeUitkomst(*uit), g.verwacht) << g.naam;
    }
}

// A number the calculation cannot hold names what the user typed that led to it, in the words of
// the input sheets, or else the step it arose in: never only the internal name of the result.
// The inputs go past the input checks here, as a caller that skips them would send them.
TEST(Publicatie, GeenEindigGetalNoemtDeInvoer) {
    const std::vector<test::TBerekendVoorbeeld>& vbn = test::BerekendeVoorbeelden();
    ASSERT_FALSE(vbn.empty());
    const test::TBerekendVoorbeeld& vb = vbn.front();
    ASSERT_EQ(vb.Fout, "");
    const struct {
        const char* naam;
        std::function<void(TSchermInvoer&)> zet;
        std::string verwacht;
    } gevallen[] = {
        {"graskuil van 1e38 kg", [](TSchermInvoer& s) { s.VrdAanlegGk[1].Hoev = "1e38"; },
         "Controleer de invoer bij \"Voer: hoeveelheid en gehalten van de voerpartijen (begin, aanleg, eind)\" op "
         "te grote of onmogelijke waarden: de berekening geeft daarmee geen eindig getal (uitkomst "},
        // The greenhouse module's own guards go by the same rule.
        {"weidedagen koeien 1e20", [](TSchermInvoer& s) { s.WeidMk_B.Dgn = 1e20f, s.WeidMk_B.Uur = 8; },
         "Controleer de invoer bij \"Weiden en zomerstalvoeren: dagen en uren van de koeien\" op te grote of "
         "onmogelijke waarden: de berekening geeft daarmee geen eindig getal (uitkomst OS_Mest_Melkvee.dvw_weid, "
         "oneindig)."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto scherm = std::make_unique<TSchermInvoer>(*vb.Scherm);
        g.zet(*scherm);
        auto in = std::make_unique<TRekenInvoer>();
        VulRekenObject(*scherm, *in, *vb.Normen);
        auto uit = std::make_unique<TRekenUitvoer>();
        TReken reken;
        const std::string fout = test::Fout([&] { reken.BerekenUitvoer(*in, *uit, *vb.Normen); });
        EXPECT_EQ(fout.substr(0, g.verwacht.size()), g.verwacht) << fout;
        EXPECT_FALSE(uit->UitvoerCompleet);
    }
    // A result the table does not know is named with the step of the calculation it arose in.
    EXPECT_EQ(GeenEindigeUitkomstTekst("AandeelNatuur_Vg", std::numeric_limits<float>::infinity(), "hoofdronde"),
              "Controleer de invoer op te grote of onmogelijke waarden: de berekening geeft in de stap \"hoofdronde\" "
              "geen eindig getal (uitkomst AandeelNatuur_Vg, oneindig).");
    // The writers' guard goes by the same table: a dump column that echoes a typed peat level.
    EXPECT_EQ(GeenEindigeUitkomstTekst("corgan_kust_winpeil", -std::numeric_limits<float>::infinity(), {}),
              "Controleer de invoer bij \"Bodem: veen kustvlakte, winterpeil\" op te grote of onmogelijke waarden: de "
              "berekening geeft daarmee geen eindig getal (uitkomst corgan_kust_winpeil, oneindig).");
    // A record's member is looked up by its own name too.
    EXPECT_EQ(GeenEindigeUitkomstTekst("Broeikasgassen.CO2_Add_Veen", std::numeric_limits<float>::quiet_NaN(), {}),
              "Controleer de invoer bij \"Bodem: veen kustvlakte (peilen, maaiveld, slootafstand, drainage)\" op te "
              "grote of onmogelijke waarden: de berekening geeft daarmee geen eindig getal (uitkomst "
              "Broeikasgassen.CO2_Add_Veen, NaN).");
}

TEST(Publicatie, NoemtHetVeldMetZijnIndices) {
    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    TMeldingen meldingen;
    std::vector<TGepubliceerd> lijst;
    TRekenContext ctx{*in, *uit, test::GeleverdeNormen(), meldingen, Decimaalteken(), &lijst};
    TPublicatie p(ctx);
    constexpr TVeldRij kDier = TOLVANE_UITVOER(ExcretieForf_Dier, "0");
    constexpr TVeldRij kMelk = TOLVANE_UITVOER(MelkPerHa, "0");
    constexpr TVeldRij kAandeel = TOLVANE_UITVOER(AandeelNatuur_Vg);

    p.Zet(kDier, {4, 2}, 12.4L);
    p.ZetGetal(kAandeel, {}, 0.25L);
    EXPECT_EQ(uit->ExcretieForf_Dier[4][2], "12");
    EXPECT_EQ(uit->AandeelNatuur_Vg, 0.25f);
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(lijst[0].Veld, "ExcretieForf_Dier[4][2]");
    EXPECT_EQ(lijst[1].Veld, "AandeelNatuur_Vg");

    const std::string geenGetal = " is geen eindig getal (NaN); controleer de invoer op te grote of onmogelijke waarden.";
    const struct {
        const char* naam;
        std::function<void()> doe;
        std::string verwacht;
    } fouten[] = {
        {"index buiten bereik", [&] { p.Zet(kDier, {2, 3}, 1); },
         "Publiceren: ExcretieForf_Dier[2]: index 3 buiten bereik 1..2"},
        {"index van een tekst", [&] { p.Zet(kMelk, {1}, 1); }, "Publiceren: MelkPerHa heeft geen index"},
        {"te weinig indices", [&] { p.Zet(kDier, {2}, 1); },
         "Publiceren: ExcretieForf_Dier[2] is geen veld van deze soort"},
        {"tekst als getal", [&] { p.ZetGetal(kMelk, {}, 1); }, "Publiceren: MelkPerHa is geen veld van deze soort"},
        {"geen getal in een tekst",
         [&] { p.Zet(kDier, {1, 1}, std::numeric_limits<extended>::quiet_NaN()); },
         "Uitkomst ExcretieForf_Dier[1][1]" + geenGetal},
        {"geen getal in een getal", [&] { p.ZetGetal(kAandeel, {}, std::numeric_limits<extended>::quiet_NaN()); },
         "Uitkomst AandeelNatuur_Vg" + geenGetal},
    };
    for (const auto& f : fouten) EXPECT_EQ(test::Fout(f.doe), f.verwacht) << f.naam;
    // Nothing that failed was written or listed.
    EXPECT_EQ(uit->ExcretieForf_Dier[1][1], "");
    EXPECT_EQ(lijst.size(), 2u);
}

// The result tables ask the farm balance by item, with "P" and "P2O5" sharing each item's
// kilograms; a getter asked after the run works the figure out afresh from its code, read by its
// letters. Both give the same number to the last bit, for every item and either nutrient.
TEST(ResultaatTabellen, BewaardeBalansIsDeVerseTotOpDeBit) {
    const std::vector<test::TBerekendVoorbeeld>& vbn = test::BerekendeVoorbeelden();
    ASSERT_FALSE(vbn.empty());
    std::size_t gecontroleerd = 0;
    for (const test::TBerekendVoorbeeld& vb : vbn) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        if (!vb.In->jnRekenKringloop) continue;
        ++gecontroleerd;
        TReken reken;
        std::vector<TGepubliceerd> gepubliceerd;
        reken.ZetGepubliceerd(&gepubliceerd);
        auto in = std::make_unique<TRekenInvoer>(*vb.In);
        auto uit = std::make_unique<TRekenUitvoer>();
        reken.BerekenUitvoer(*in, *uit, *vb.Normen);
        std::map<std::string, extended> getal;
        for (const TGepubliceerd& g : gepubliceerd) getal[g.Veld] = g.Waarde;
        const auto tabel = [&](const std::string& veld) {
            const auto w = getal.find(veld);
            EXPECT_NE(w, getal.end()) << veld;
            return w == getal.end() ? extended{-1} : w->second;
        };
        // Rows of the farm-gate table as the cycles write them, with a code read by its letters.
        const struct {
            const char* Rij;
            float (TReken::*Getter)(const std::string&, const std::string&);
            const char* Code;
        } rijen[] = {
            {"KringBedrijfAan[0]", &TReken::MinBalansAan, "TOTAAL"},
            {"KringBedrijfAan[1]", &TReken::MinBalansAan, "KV"},
            {"KringBedrijfAan[2]", &TReken::MinBalansAan, "RUWVOER"},
            {"KringBedrijfAan[3]", &TReken::MinBalansAan, "KM"},
            {"KringBedrijfAan[4]", &TReken::MinBalansAan, "OM"},
            {"KringBedrijfAan[5]", &TReken::MinBalansAan, "INT"},
            {"KringBedrijfAan[6]", &TReken::MinBalansAan, "STRO"},
            {"KringBedrijfAan[7]", &TReken::MinBalansAan, "VEE"},
            {"KringBedrijfAan[9]", &TReken::MinBalansAan, "DEP"},
            {"KringBedrijfAan[10]", &TReken::MinBalansAan, "MIN"},
            {"KringBedrijfAfv[0]", &TReken::MinBalansAfv, "TOT"},
            {"KringBedrijfAfv[1]", &TReken::MinBalansAfv, "MELK"},
            {"KringBedrijfAfv[2]", &TReken::MinBalansAfv, "VEE"},
            {"KringBedrijfAfv[3]", &TReken::MinBalansAfv, "RV"},
            {"KringBedrijfMut[0]", &TReken::MinBalansMut, "TOT"},
            {"KringBedrijfMut[1]", &TReken::MinBalansMut, "KV"},
            {"KringBedrijfMut[2]", &TReken::MinBalansMut, "RV"},
            {"KringBedrijfMut[3]", &TReken::MinBalansMut, "KM"},
            {"KringBedrijfMut[5]", &TReken::MinBalansMut, "VEE"},
        };
        for (int k = 1; k <= 2; ++k) {
            const std::string nut = k == 1 ? "N" : "P2O5";
            for (const auto& r : rijen) {
                const std::string veld = std::string(r.Rij) + "[" + std::to_string(k) + "]";
                EXPECT_EQ(tabel(veld), extended{(reken.*r.Getter)(nut, r.Code)}) << veld;
            }
            EXPECT_EQ(tabel("KringBedrijfOvr[0][" + std::to_string(k) + "]"), extended{reken.MinBalansOver(nut)});
            EXPECT_EQ(tabel("KringBedrijfOvr[1][" + std::to_string(k) + "]"), extended{reken.MinBalansBodem(nut)});
        }
    }
    EXPECT_EQ(gecontroleerd, test::kVoorbeeldenMetKringloop);
}

// A run keeps the separator it started with, also when the process's setting changes during it,
// on the quick path of the fixed patterns and on the general one.
TEST(Publicatie, HoudtHetDecimaaltekenVanHetBeginVanDeRun) {
    const char eerder = Decimaalteken();
    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    TMeldingen meldingen;
    for (const char begin : {'.', ','}) {
        ZetDecimaalteken(begin);
        TRekenContext ctx{*in, *uit, test::GeleverdeNormen(), meldingen, Decimaalteken(), nullptr};
        TPublicatie p(ctx);
        ZetDecimaalteken(begin == '.' ? ',' : '.');
        const std::string sep(1, begin);
        p.Zet(TOLVANE_UITVOER(MelkPerHa, "0.00"), {}, 12.345L);
        EXPECT_EQ(uit->MelkPerHa, "12" + sep + "35") << begin;
        p.Zet(TOLVANE_UITVOER(MelkPerHa, "0.0#####"), {}, 1.25L);
        EXPECT_EQ(uit->MelkPerHa, "1" + sep + "25") << begin;
    }
    ZetDecimaalteken(eerder);
}

}  // namespace
