#pragma once
// Norms databases for tests, built by the same routine as the shipped normen.db: from CSV texts
// written by the test, from fixture folders under tests/norms/fixtures, or from the shipped data
// with some tables replaced.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "norms/norms_builder.h"

namespace tolvane::test {

inline const std::string SchemaPad = TOLVANE_NORMEN_SCHEMA;
inline const std::string DataMap = TOLVANE_NORMEN_DATA;
inline std::string FixtureMap(const std::string& naam) { return std::string(TOLVANE_NORMEN_FIXTURES) + "/" + naam; }

using CsvBestanden = std::vector<std::pair<std::string, std::string>>;  // table name, CSV text

// The shipped CSV text of a table.
inline std::string DataCsv(const std::string& tabel) {
    std::ifstream in(DataMap + "/" + tabel + ".csv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A temporary folder that goes away with the object.
class TijdelijkeMap {
public:
    TijdelijkeMap() {
        static std::atomic<int> teller{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string naam = std::string("tolvane_normen_") + (info ? info->name() : "x") + "_" +
                           std::to_string(::getpid()) + "_" + std::to_string(teller++);
        for (char& c : naam)
            if (c == '/') c = '_';
        pad_ = std::filesystem::temp_directory_path() / naam;
        std::filesystem::remove_all(pad_);
        std::filesystem::create_directories(pad_);
    }
    ~TijdelijkeMap() {
        std::error_code ec;
        std::filesystem::remove_all(pad_, ec);
    }
    const std::filesystem::path& Pad() const { return pad_; }

    void Schrijf(const std::string& naam, const std::string& inhoud) const {
        std::ofstream(pad_ / naam, std::ios::binary) << inhoud;
    }

private:
    std::filesystem::path pad_;
};

// A fixture database: the given folders in order (a later one's table replaces an earlier
// one's), then the CSV texts. Tables without a file stay empty.
class FixtureDb {
public:
    explicit FixtureDb(std::initializer_list<std::pair<const char*, std::string>> csvs,
                       std::vector<std::string> mappen = {}, bool fixture = true)
        : FixtureDb(CsvBestanden(csvs.begin(), csvs.end()), std::move(mappen), fixture) {}
    explicit FixtureDb(const CsvBestanden& csvs, std::vector<std::string> mappen = {}, bool fixture = true) {
        auto csvMap = map_.Pad() / "csv";
        std::filesystem::create_directories(csvMap);
        for (const auto& [tabel, tekst] : csvs) std::ofstream(csvMap / (tabel + ".csv"), std::ios::binary) << tekst;
        mappen.push_back(csvMap.string());
        pad_ = (map_.Pad() / "normen.db").string();
        BouwNormenDb({SchemaPad, mappen, pad_, fixture});
    }
    const std::string& Pad() const { return pad_; }

private:
    TijdelijkeMap map_;
    std::string pad_;
};

}  // namespace tolvane::test
