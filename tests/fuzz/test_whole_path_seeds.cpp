// The whole-path fuzzer's seeds run once through its entry, in every build: the examples and the
// doors' hostile documents. Each takes the path the doors give it: an example is calculated, a
// value no farm can have is refused by the checks, a document the readers refuse reads no plan,
// a name they bound is cut and calculated; and no complete run writes a number that is not
// finite. With --zaden MAP the seeds are written to MAP, the fuzzer's starting corpus.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "door_documents.h"
#include "whole_path.h"

namespace fs = std::filesystem;
using namespace tolvane::test;

namespace {

const char* const kVoorbeeldZaden[] = {
    "zandhoeve_melkvee_zand_beweiden.xml",   "kleihoeve_melkvee_klei_zonder_beweiden.xml",
    "veenhoeve_jongvee_veen_schapen.xml",    "zuz/zandhoeve_melkvee_zuz013.xml",
    "zuz/kleihoeve_melkvee_zuz012.xml",      "navigator/zandhoeve_navigator.xml",
    "older/zandhoeve_melkvee_zand_beweiden_zr011.xml",
};

std::string LeesZaad(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(HeelPadZaden, ElkZaadNeemtHetPadDatDeDeurenHetGeven) {
    for (const char* naam : kVoorbeeldZaden) {
        SCOPED_TRACE(naam);
        const std::string tekst = LeesZaad(fs::path(TOLVANE_EXAMPLES) / naam);
        ASSERT_FALSE(tekst.empty());
        const tolvane::fuzz::TUitkomst u = tolvane::fuzz::HeelPad(tekst);
        EXPECT_GE(u.Compleet, 1u);
        EXPECT_FALSE(u.Oneindig);
    }
    for (const TDeurDocument& g : DeurDocumenten(TOLVANE_EXAMPLES)) {
        SCOPED_TRACE(g.Naam);
        ASSERT_FALSE(g.Tekst.empty());
        const tolvane::fuzz::TUitkomst u = tolvane::fuzz::HeelPad(g.Tekst);
        EXPECT_FALSE(u.Oneindig);
        if (g.Soort == TDeurSoort::Waarde) {
            EXPECT_GE(u.Gelezen, 1u);
            EXPECT_EQ(u.Compleet, 0u);
        } else if (g.Code != 0) {
            EXPECT_EQ(u.Gelezen, 0u);
        } else {
            EXPECT_GE(u.Compleet, 1u);
        }
        // The fuzzer's own entry takes every seed.
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(g.Tekst.data()), g.Tekst.size()), 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--zaden") == 0) {
        const fs::path map = argv[2];
        fs::create_directories(map);
        for (const char* naam : kVoorbeeldZaden)
            std::ofstream(map / fs::path(naam).filename(), std::ios::binary) << LeesZaad(fs::path(TOLVANE_EXAMPLES) / naam);
        for (const TDeurDocument& g : DeurDocumenten(TOLVANE_EXAMPLES))
            std::ofstream(map / ("deur_" + g.Bestand), std::ios::binary) << g.Tekst;
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
