// The signal list file: the bytes of its lines, one farm-year's file and a batch's file, and
// that no failure leaves a partial or changed file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "results/signal_file.h"
#include "tests/results/dump_fixture.h"
#include "tests/shipped_norms.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so the \r\n line ends and single code-page bytes reach the comparison as
// they are on disk. A file that cannot be opened gives an empty string, not an error.
std::string Lees(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Only the number, the kind and the advice vary. The other texts are fixed, and the expected lines
// below spell them out (R9_X, Diversen, Ond, Kg, 1, HOOG), so a change here must be made there
// too.
TSignalering Signaal(const char* num, const char* soort, const std::string& actie) {
    TSignalering s;
    s.Sign_num = num;
    s.Sign_cod = "R9_X";
    s.Categorie = "Diversen";
    s.Onderwerp = "Ond";
    s.Soort = soort;
    s.Kengetal = "Kg";
    s.Waarde = "1";
    s.Kenmerk = "HOOG";
    s.Actie = actie;
    return s;
}

class SignaalBestand : public ::testing::Test {
protected:
    fs::path map;
    test::NepVenster venster;

    void SetUp() override {
        map = fs::temp_directory_path() /
              (std::string("tolvane_sgn_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left; a stray file would upset the counts of
        // AantalBestanden.
        fs::remove_all(map);
        fs::create_directories(map);
        ZetMeldingVenster(&venster);
    }
    void TearDown() override {
        // Detached while venster still exists: it is a member and dies with the fixture, after
        // TearDown.
        ZetMeldingVenster(nullptr);
        fs::remove_all(map);
    }
    // Counts the entries directly in the directory, subdirectories included, so a temporary file
    // left beside the target shows up as one too many.
    std::size_t AantalBestanden() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(map), fs::directory_iterator()));
    }
};

// An input signal made by the evaluation under the "," separator, as the file holds it.
TEST(SignaalRegels, InputLineByteForByte) {
    const char oud = Decimaalteken();
    ZetDecimaalteken(',');
    auto scherm = std::make_unique<TSchermInvoer>();
    auto invoer = std::make_unique<TRekenInvoer>();
    auto uitvoer = std::make_unique<TRekenUitvoer>();
    invoer->ObjNorm = &test::GeleverdeNormen();
    invoer->TypeZUZ = "MK";
    // The 5.2 is the fat content; it comes back below as "5,20" with HOOG.
    invoer->Melk_LevFabriek = {800000, 5.2F, 3.5F, 100, 20};
    TSignaleringen inv, res;
    CheckSignaleringen(sign_inv, inv, res, *scherm, *invoer, *uitvoer, test::GeleverdeNormen(), nullptr, nullptr);
    // Put back before the first ASSERT, which would leave the test early and pass the comma on to
    // later tests. The lines are built after this, yet still show "5,20": the value became text
    // during the evaluation.
    ZetDecimaalteken(oud);
    TSignaleringen vet;
    // The sparse farm may raise other input signals as well; only the one on fat is compared.
    for (const auto& s : inv)
        if (s.Sign_num == "11211") vet.push_back(s);
    ASSERT_EQ(vet.size(), 1U);
    EXPECT_EQ(SignaleringRegelsTekst(vet, {}),
              "\tInvoer\t11211\tI1_BED_MELK_VET\tKengetallen bedrijf\tMelk\tGehalten in geproduceerde melk\t% Vet\t"
              "5,20\tHOOG\tControleer de ingevoerde waarde(n) van het kengetal\r\n\r\n");
}

TEST(SignaalRegels, WindowsCodePageAndOneLinePerSignal) {
    const TSignaleringen inv = {Signaal("14111", "Snijmais", SignaalAdvies("C1"))};
    // Each control character becomes one space: the \r\n pair gives two, and the trailing \x01 and
    // \x1F each leave a space at the end of their field.
    const TSignaleringen res = {Signaal("29111", "Kuil\t2020\r\nnieuw\x01", "a\nb\x1F")};
    const std::string t = SignaleringRegelsTekst(inv, res);
    // The ï must be the single byte EF; the next check rules out its UTF-8 form, C3 AF.
    EXPECT_NE(t.find("Ma\xEFsopbrengst per ha"), std::string::npos);
    EXPECT_EQ(t.find("Ma\xC3\xAF"), std::string::npos);
    EXPECT_NE(t.find("\tResult\t29111\tR9_X\tDiversen\tOnd\tKuil 2020  nieuw \tKg\t1\tHOOG\ta b \r\n\r\n"),
              std::string::npos);
    // Fourteen bytes are the tab, "Invoer", a tab, five digits and a tab. The input signals come
    // first, with no heading before them.
    EXPECT_EQ(t.substr(0, 14), "\tInvoer\t14111\t");
}

TEST_F(SignaalBestand, EmptyListsGiveHeadingAndOneEmptyLine) {
    const std::string naam = (map / "Farm1.sgn").string();
    EXPECT_TRUE(SchrijfSignaleringen(naam, {}, {}));
    // The heading is the full path without its extension; the empty line closes the block even
    // when there are no signals.
    EXPECT_EQ(Lees(naam), (map / "Farm1").string() + "\r\n\r\n");
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{"Signaleringen zijn opgeslagen in: " + naam});
    EXPECT_EQ(venster.vragen[0].Soort, mtInformation);
}

TEST_F(SignaalBestand, SecondWriteKeepsOnlyTheSecondFile) {
    const std::string naam = (map / "Farm1.sgn").string();
    // The first list is longer than the second, so both appending and overwriting in place would
    // leave traces in the comparison.
    SchrijfSignaleringen(naam, {Signaal("11111", "a", "b"), Signaal("11112", "a", "b")}, {});
    SchrijfSignaleringen(naam, {}, {Signaal("29111", "c", "d")});
    EXPECT_EQ(Lees(naam), (map / "Farm1").string() + "\r\n\tResult\t29111\tR9_X\tDiversen\tOnd\tc\tKg\t1\tHOOG\td\r\n\r\n");
    EXPECT_EQ(AantalBestanden(), 1U);
}

TEST_F(SignaalBestand, EmptyNameWritesNothing) {
    // A missing name is answered with a message and false, whereas a target that cannot be written
    // raises.
    EXPECT_FALSE(SchrijfSignaleringen("", {Signaal("11111", "a", "b")}, {}));
    EXPECT_EQ(venster.Teksten(), std::vector<std::string>{"Bestand moet eerst opgeslagen worden!"});
    EXPECT_EQ(venster.vragen[0].Soort, mtError);
    EXPECT_EQ(AantalBestanden(), 0U);
}

TEST_F(SignaalBestand, TargetThatCannotBeMadeRaisesAndChangesNothing) {
    // A directory under the target's own name blocks the file whatever the rights of the user
    // running the test.
    const fs::path folder = map / "Farm1.sgn";
    fs::create_directories(folder);
    try {
        SchrijfSignaleringen(folder.string(), {Signaal("11111", "a", "b")}, {});
        ADD_FAILURE() << "no failure";
    } catch (const EInOutFout& e) {
        EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(SchrijfSignaleringen((map / "geen" / "Farm1.sgn").string(), {}, {}), EInOutFout);
    EXPECT_TRUE(venster.Teksten().empty());
    EXPECT_TRUE(fs::is_directory(folder));
    // The one entry is the blocking directory itself, so no temporary file stayed behind.
    EXPECT_EQ(AantalBestanden(), 1U);
}

TEST_F(SignaalBestand, BatchWritesOneBlockPerFarmWhenClosed) {
    const std::string naam = (map / "Bedrijven.sgn").string();
    {
        TSignaalBestand b;
        b.Open(naam);
        b.SchrijfRegel("/boeren/Farm1.tvn");
        SchrijfSignaleringRegels(b, {Signaal("11111", "a", "b")}, {Signaal("29111", "c", "d")});
        b.SchrijfRegel("/boeren/Farm2.tvn");
        SchrijfSignaleringRegels(b, {}, {});
        EXPECT_FALSE(fs::exists(naam));  // nothing before closing
        b.Sluit();
        EXPECT_FALSE(b.IsOpen());
        EXPECT_THROW(b.Sluit(), EInOutFout);
    }
    // A batch heading is written as given, extension included, unlike the heading of a single
    // farm's file. The second farm has no signals but still gets its empty line.
    EXPECT_EQ(Lees(naam), "/boeren/Farm1.tvn\r\n"
                          "\tInvoer\t11111\tR9_X\tDiversen\tOnd\ta\tKg\t1\tHOOG\tb\r\n"
                          "\tResult\t29111\tR9_X\tDiversen\tOnd\tc\tKg\t1\tHOOG\td\r\n"
                          "\r\n"
                          "/boeren/Farm2.tvn\r\n"
                          "\r\n");
    EXPECT_TRUE(venster.Teksten().empty());
}

TEST_F(SignaalBestand, BatchThatFailsMidwayLeavesTheFormerFile) {
    const std::string naam = (map / "Bedrijven.sgn").string();
    // The unnamed stream closes at the end of this statement, so "oud" is on disk before the batch
    // opens the same name.
    std::ofstream(naam, std::ios::binary) << "oud";
    try {
        // Declared inside the try, so the throw destroys it without Sluit before the checks run;
        // that path must drop the lines already written.
        TSignaalBestand b;
        b.Open(naam);
        b.SchrijfRegel("/boeren/Farm1.tvn");
        SchrijfSignaleringRegels(b, {Signaal("11111", "a", "b")}, {});
        throw EFout("farm 2 failed");
    } catch (const EFout&) {
    }
    EXPECT_EQ(Lees(naam), "oud");
    EXPECT_EQ(AantalBestanden(), 1U);  // no temporary file left
}

TEST_F(SignaalBestand, WritingToAFileNotOpenRaises) {
    TSignaalBestand b;
    // Empty lists raise as well, so a caller cannot miss the error on a farm without signals.
    EXPECT_THROW(SchrijfSignaleringRegels(b, {}, {}), EInOutFout);
    EXPECT_THROW(b.SchrijfRegel("x"), EInOutFout);
    EXPECT_THROW(b.Open((map / "geen" / "Bedrijven.sgn").string()), EInOutFout);  // told before the first farm
    EXPECT_FALSE(b.IsOpen());
}

}  // namespace
}  // namespace tolvane
