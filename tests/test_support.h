#pragma once
// Small helpers shared by the test programs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "model/error.h"
#include "model/process_state.h"

namespace tolvane::test {

// The message of the system's failure that `werk` raises, or "(geen fout)" when it raises none.
inline std::string Fout(const std::function<void()>& werk) {
    try {
        werk();
    } catch (const EFout& e) {
        return e.what();
    }
    return "(geen fout)";
}

// The process clock fixed at 7 March 2026 09:05:03 while it lives: a run stamps its date and
// time into the output, so two runs compare equal only on a fixed clock.
struct VasteKlok {
    VasteKlok() {
        using namespace std::chrono;
        ZetKlok([] { return local_days{year{2026} / March / 7} + hours{9} + minutes{5} + seconds{3}; });
    }
    ~VasteKlok() { ZetKlok({}); }
    VasteKlok(const VasteKlok&) = delete;
    VasteKlok& operator=(const VasteKlok&) = delete;
};

// A folder of its own in the temporary folder, removed with the object however the test ends.
// Its name holds the test's suite and name, the process number (other builds on the machine run
// the same tests at the same time) and a count, so no two folders of a run or of two runs meet.
class TMapVoorTest {
public:
    explicit TMapVoorTest(const std::string& voorvoegsel = "tolvane") {
        static std::atomic<int> teller{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string naam = voorvoegsel + "_" + (info ? std::string(info->test_suite_name()) + "_" + info->name() : "x") +
                           "_" + std::to_string(::getpid()) + "_" + std::to_string(teller++);
        for (char& c : naam)
            if (c == '/') c = '_';
        pad_ = std::filesystem::temp_directory_path() / naam;
        std::filesystem::remove_all(pad_);
        std::filesystem::create_directories(pad_);
    }
    ~TMapVoorTest() {
        std::error_code ec;
        std::filesystem::remove_all(pad_, ec);
    }
    TMapVoorTest(const TMapVoorTest&) = delete;
    TMapVoorTest& operator=(const TMapVoorTest&) = delete;

    const std::filesystem::path& Pad() const { return pad_; }
    std::filesystem::path operator/(const std::string& naam) const { return pad_ / naam; }
    void Schrijf(const std::string& naam, const std::string& inhoud) const {
        std::ofstream(pad_ / naam, std::ios::binary) << inhoud;
    }

private:
    std::filesystem::path pad_;
};

}  // namespace tolvane::test
