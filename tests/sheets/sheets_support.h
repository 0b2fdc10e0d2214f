#pragma once
// A fresh folder per test, and a message window that keeps what would have been shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/messages.h"

namespace tolvane::test {

class TTijdelijkeMap {
public:
    TTijdelijkeMap() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number too: other builds on the machine run the same tests at the same time.
        pad_ = std::filesystem::temp_directory_path() / ("tolvane_sheets_" + std::string(info->test_suite_name()) + "_" +
                                                        info->name() + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(pad_);
        std::filesystem::create_directories(pad_);
    }
    ~TTijdelijkeMap() { std::filesystem::remove_all(pad_); }
    std::string operator/(const std::string& naam) const { return (pad_ / naam).string(); }
    std::string Pad() const { return pad_.string(); }

private:
    std::filesystem::path pad_;
};

inline void Schrijf(const std::string& pad, const std::string& tekst) {
    std::ofstream(pad, std::ios::binary) << tekst;
}

inline std::string Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TOnthoudMeldingen : public IMeldingVenster {
public:
    TOnthoudMeldingen() {
        ZetModus(0);
        ZetMeldingVenster(this);
    }
    ~TOnthoudMeldingen() override {
        ZetMeldingVenster(nullptr);
        ZetModus(0);
    }
    std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType, TMsgDlgButtons, std::int32_t) override {
        meldingen.push_back(tekst);
        return mrOk;
    }
    void ToonBericht(const std::string& tekst) override { meldingen.push_back(tekst); }
    std::vector<std::string> meldingen;
};

}  // namespace tolvane::test
