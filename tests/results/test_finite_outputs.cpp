// No written output holds a number that is not finite, whichever step made it: a potassium
// content of 3.4e38 % that slips past the input checks goes through conversion and calculation
// into the writers, and the output document, the dump tables, the name=value list and the
// signal file refuse the farm-year naming the field instead of writing "INF".

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "calc/driver/publish.h"
#include "input/convert.h"
#include "input/input_checks.h"
#include "output_fixture.h"
#include "results/dump.h"
#include "results/signal_file.h"
#include "test_support.h"

using namespace tolvane;
using namespace tolvane::test;
namespace fs = std::filesystem;

namespace {

bool Bevat(const TMeldingen& meldingen, const std::string& deel) {
    for (const std::string& m : meldingen)
        if (m.find(deel) != std::string::npos) return true;
    return false;
}

using TijdelijkeMap = test::TMapVoorTest;

}  // namespace

TEST(EindigeUitvoer, KaliVan3e38KomtInGeenEnkeleUitvoer) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld* zand = nullptr;
    for (const TBerekendVoorbeeld& vb : BerekendeVoorbeelden())
        if (vb.Naam.find("zandhoeve") != std::string::npos) zand = &vb;
    ASSERT_TRUE(zand && zand->Fout.empty());
    const TBerekendVoorbeeld& vb = *zand;
    TSchermInvoer scherm = *vb.Scherm;
    // The sand farm's NP fertiliser, 1200 kg, with a potassium content no product has.
    RecKunstmestPartij* np = nullptr;
    for (RecKunstmestPartij& k : scherm.Kunstmesten)
        if (k.KmCode == "KM_NP2614") np = &k;
    ASSERT_TRUE(np);
    np->Kali = "3.4e38";

    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    VulRekenObject(scherm, *in, *vb.Normen);
    // The input checks name it; the rest of the path runs as if they had not been asked.
    EXPECT_NE(BevindingenInvoer(scherm, *in, *vb.Normen).find("K2O (%)"), std::string::npos);
    ASSERT_FALSE(std::isfinite(in->Km.Aanvoer().kgKali));
    TMeldingen rekenMeldingen;
    vb.Reken->BerekenUitvoer(*in, *uit, *vb.Normen, &rekenMeldingen);
    ASSERT_TRUE(uit->UitvoerCompleet);  // the calculation itself never reads the total

    // The document and the tables: refused, naming the column; not one table gets a row.
    TijdelijkeMap map;
    const std::string dumpNaam = (map / "Bedrijven.xml").string();
    xml::Document doc;
    TMeldingen meldingen;
    TDumpInstelling dump;
    dump.BatchActief = true;
    dump.Programma = prog_vum;
    EXPECT_FALSE(MaakXML_ZRout(0, "Plan K", dumpNaam, "Tolvane 1", &meldingen, scherm, *in, *uit, nullptr, {}, {}, {},
                               doc, dump));
    EXPECT_TRUE(Bevat(meldingen, "Vullen XML: Probleem bij bedrijf Plan K: \nUitkomst kmaan_kali is geen eindig getal"))
        << (meldingen.empty() ? "" : meldingen.back());
    for (int t = 1; t <= 6; ++t) EXPECT_FALSE(fs::exists(DumpTabelBestand(dumpNaam, t))) << t;

    // The name=value list.
    std::vector<std::string> lijst;
    try {
        SchrijfDumpfile("", nullptr, nullptr, nullptr, &lijst, "Tolvane 1", scherm, *in, *uit, nullptr);
        ADD_FAILURE() << "geen fout";
    } catch (const EFout& e) {
        EXPECT_NE(std::string(e.what()).find("kmaan_kali"), std::string::npos) << e.what();
    }

    // The same farm-year with its own figures writes as before.
    xml::Document goed;
    EXPECT_TRUE(MaakXML_ZRout(0, "Plan K", dumpNaam, "Tolvane 1", &meldingen, *vb.Scherm, *vb.In, *vb.Uit, nullptr,
                              {}, {}, {}, goed, dump));
    for (int t = 1; t <= 6; ++t) EXPECT_TRUE(fs::exists(DumpTabelBestand(dumpNaam, t))) << t;
}

// A number that became text before it reached a writer ("INF", "-INF", "NAN", with a sign or a
// unit after it) is refused as well; a word that only begins like one is a text.
TEST(EindigeUitvoer, EenAlGeschrevenOneindigGetalWordtHerkend) {
    for (const char* t : {"INF", "-INF", "+INF", "NAN", " NAN", "INF% ", "-INF %"})
        EXPECT_TRUE(IsGeenEindigGetal(t)) << t;
    for (const char* t : {"", "0", "1,5", "INFO", "NANDA", "Infiltratie", "inf", "-"})
        EXPECT_FALSE(IsGeenEindigGetal(t)) << t;
    EXPECT_EQ(EindigeTekst("x", "0.0", 1.25L), FormatFloat("0.0", 1.25L));
    EXPECT_EQ(EindigeTekst("x", "0", 0, true), "");
    EXPECT_THROW(EindigeTekst("x", "0", std::numeric_limits<extended>::infinity()), EFout);
}

TEST(EindigeUitvoer, SignaalMetOneindigeWaarde) {
    UitvoerOmgeving omgeving;
    const TBerekendVoorbeeld& vb = Voorbeeld("JV");
    TSignalering s = Signaal("7");
    s.Waarde = "INF";

    // The signal file: the farm-year adds no line at all, the earlier farm-years stay.
    TijdelijkeMap map;
    TSignaalBestand bestand;
    bestand.Open((map / "Bedrijven.sgn").string());
    SchrijfSignaleringRegels(bestand, {Signaal("1")}, {});
    EXPECT_THROW(SchrijfSignaleringRegels(bestand, {Signaal("2")}, {s}), EFout);
    bestand.Sluit();
    EXPECT_EQ(fs::file_size(map / "Bedrijven.sgn"), SignaleringRegelsTekst({Signaal("1")}, {}).size());

    // The document.
    Jaar j(vb);
    xml::Document doc;
    TMeldingen meldingen;
    EXPECT_FALSE(MaakXML_ZUZout(0, "Plan S", "", "Tolvane 1", &meldingen, *j.Scherm, *j.In, *j.Uit, {}, {s}, doc));
    EXPECT_TRUE(Bevat(meldingen, "Uitkomst signalering R1_7 is geen eindig getal (oneindig)"));
}
