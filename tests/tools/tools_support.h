#pragma once
// Running the command-line tools as a user runs them, for the tools' tests.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "test_support.h"

namespace tolvane::test {

namespace fs = std::filesystem;

struct Uitvoer {
    int Code = -1;
    std::string Tekst;  // standard output, then standard error
};

// Runs a shell command line; standard error comes after standard output.
inline Uitvoer Voer(const std::string& opdracht) {
    const fs::path fouten = fs::temp_directory_path() / ("tolvane-test-" + std::to_string(::getpid()) + ".err");
    Uitvoer u;
    std::FILE* p = ::popen((opdracht + " 2>" + fouten.string()).c_str(), "r");
    if (!p) return u;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) u.Tekst.append(buf, n);
    const int status = ::pclose(p);
    u.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(fouten);
    u.Tekst += std::string((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    fs::remove(fouten);
    return u;
}

inline std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A folder of its own per test, removed afterwards.
using TijdelijkeMap = test::TMapVoorTest;

inline std::size_t Tel(const std::string& tekst, const std::string& wat) {
    std::size_t n = 0;
    for (auto p = tekst.find(wat); p != std::string::npos; p = tekst.find(wat, p + wat.size())) ++n;
    return n;
}

inline const std::string kCheck = TOLVANE_CHECK;
inline const std::string kTool = TOLVANE_TOOL;
inline const std::string kReken = TOLVANE_REKEN;
inline const std::string kFixtures = TOLVANE_TOOLS_FIXTURES;

}  // namespace tolvane::test
