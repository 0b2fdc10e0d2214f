#pragma once
// A temporary dump folder, a message window that records what is asked and answers as told,
// and helpers that read a table file back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/messages.h"
#include "model/screen_input.h"
#include "results/dump.h"

namespace tolvane::test {

struct NepVenster : IMeldingVenster {
    struct TVraag {
        std::string Tekst;
        TMsgDlgType Soort;
        TMsgDlgButtons Knoppen;
    };
    std::vector<TVraag> vragen;
    // Returned for every dialog; set it before the call under test to answer otherwise.
    std::uint16_t antwoord = mrYes;
    std::uint16_t ToonDialoog(const std::string& t, TMsgDlgType s, TMsgDlgButtons k, std::int32_t) override {
        vragen.push_back({t, s, k});
        return antwoord;
    }
    // Plain messages join the same list, recorded as an error with an OK button.
    void ToonBericht(const std::string& t) override { vragen.push_back({t, mtError, mbOK}); }
    std::vector<std::string> Teksten() const {
        std::vector<std::string> t;
        for (const auto& v : vragen) t.push_back(v.Tekst);
        return t;
    }
};

class DumpMap : public ::testing::Test {
protected:
    std::filesystem::path map;
    NepVenster venster;
    std::unique_ptr<TSchermInvoer> scherm = std::make_unique<TSchermInvoer>();
    std::unique_ptr<TRekenInvoer> invoer = std::make_unique<TRekenInvoer>();
    std::unique_ptr<TRekenUitvoer> uitvoer = std::make_unique<TRekenUitvoer>();

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep tests that run in parallel out of each other's
        // folder.
        map = std::filesystem::temp_directory_path() /
              (std::string("tolvane_dump_") + info->test_suite_name() + "_" + info->name() + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(map);
        std::filesystem::create_directories(map);
        ZetMeldingVenster(&venster);
        scherm->Bestand_Naam = "/boeren/Farm1.tvn";
    }
    void TearDown() override {
        // The window is a member of the fixture, so the registered pointer must be cleared before
        // the fixture is destroyed.
        ZetMeldingVenster(nullptr);
        std::filesystem::remove_all(map);
    }
    std::string DumpNaam() const { return (map / "Bedrijven.xml").string(); }
    std::string Tabel(int nr) const { return (map / ("Bedrijven.dmp" + std::to_string(nr))).string(); }
};

inline std::string LeesBestand(const std::string& naam) {
    // Binary mode keeps the CR LF pairs that Regels splits on.
    std::ifstream in(naam, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a table file without their CR LF.
inline std::vector<std::string> Regels(const std::string& naam) {
    std::vector<std::string> regels;
    const std::string t = LeesBestand(naam);
    std::size_t begin = 0;
    while (begin < t.size()) {
        auto eind = t.find("\r\n", begin);
        // A last line without CR LF still counts, while a closing CR LF adds no empty line.
        if (eind == std::string::npos) eind = t.size();
        regels.push_back(t.substr(begin, eind - begin));
        begin = eind + 2;
    }
    return regels;
}

// The fields of a row ("a@b@" gives a, b).
inline std::vector<std::string> Velden(const std::string& regel) {
    std::vector<std::string> v;
    std::size_t begin = 0;
    // Text after the last @ is dropped: "a@b" gives only a, and "a@@" gives a and an empty field.
    for (auto p = regel.find('@'); p != std::string::npos; p = regel.find('@', begin)) {
        v.push_back(regel.substr(begin, p - begin));
        begin = p + 1;
    }
    return v;
}

}  // namespace tolvane::test
