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
#include "test_support.h"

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
using TijdelijkeMap = test::TMapVoorTest;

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
