#pragma once
// Running the command-line tools as a user runs them, for the tools' tests.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// How a program run in a child ended: its wait status and what it printed (standard output and
// standard error together, in the order written).
struct TKindUitslag {
    int Status = -1;
    std::string Tekst;
    bool Gestopt(int signaal) const { return WIFSIGNALED(Status) && WTERMSIG(Status) == signaal; }
    int Code() const { return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1; }
};

// Runs `args` (the program first) in a child, under `grens` bytes of the resource `bron`
// (RLIMIT_AS, RLIMIT_FSIZE, ...) when given, with `omgeving` ("NAAM=waarde") added to its
// environment; with `seconden`, ended by SIGALRM when it takes longer.
inline TKindUitslag VoerOnderGrens(const std::vector<std::string>& args, int bron = -1, rlim_t grens = 0,
                                   const std::vector<std::string>& omgeving = {}, unsigned seconden = 0) {
    int buis[2];
    TKindUitslag u;
    if (::pipe(buis) != 0) return u;
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(buis[1], 1);
        ::dup2(buis[1], 2);
        ::close(buis[0]);
        ::close(buis[1]);
        for (const std::string& o : omgeving) ::putenv(const_cast<char*>(o.c_str()));
        if (bron >= 0) {
            const rlimit r{grens, grens};
            if (::setrlimit(bron, &r) != 0) ::_exit(126);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // An alarm outlives the exec.
        if (seconden > 0) ::alarm(seconden);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(buis[1]);
    char buf[4096];
    for (ssize_t n; (n = ::read(buis[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        u.Tekst.append(buf, static_cast<std::size_t>(n));
    }
    ::close(buis[0]);
    while (::waitpid(kind, &u.Status, 0) < 0 && errno == EINTR) {
    }
    return u;
}

// The hidden files of a folder, by name, sorted.
inline std::vector<std::string> VerborgenBestanden(const fs::path& map) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(map))
        if (e.path().filename().string().starts_with(".")) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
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
