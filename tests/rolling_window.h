#pragma once
// The rolling window of generated farms a test run adds to its fixed seeds: each commit tries
// farms no run before it tried, and a failure names the seed that runs it again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tolvane::test {

// The farms of each family in a window.
inline constexpr std::uint64_t kRollendAantal = 60;

// The first seed of this run's window: TOLVANE_ROLLEND_ZAAD, else drawn from the commit the
// tests were built from (`git rev-parse HEAD` of the source tree `bronMap`), else a fixed one.
// `bron` says which.
inline std::uint64_t RollendBegin(const std::string& bronMap, std::string& bron) {
    if (const char* z = std::getenv("TOLVANE_ROLLEND_ZAAD"); z && *z) {
        bron = "TOLVANE_ROLLEND_ZAAD";
        return std::stoull(z);
    }
    std::string commit;
    if (FILE* p = popen(("git -C \"" + bronMap + "\" rev-parse HEAD 2>/dev/null").c_str(), "r")) {
        char buf[64];
        while (std::fgets(buf, sizeof buf, p)) commit += buf;
        pclose(p);
    }
    while (!commit.empty() && (commit.back() == '\n' || commit.back() == '\r')) commit.pop_back();
    std::uint64_t h = 1469598103934665603ULL;
    for (char c : commit) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    bron = commit.empty() ? "vast (geen git)" : "commit " + commit;
    return commit.empty() ? 5000 : 1000 + h % 1000000 * kRollendAantal;
}

}  // namespace tolvane::test
