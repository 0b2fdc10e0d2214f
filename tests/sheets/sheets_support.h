#pragma once
// A fresh folder per test, and a message window that keeps what would have been shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/messages.h"
#include "test_support.h"

namespace tolvane::test {

// The shared test folder, with its paths as texts as the window's operations take them.
class TTijdelijkeMap {
public:
    std::string operator/(const std::string& naam) const { return (map_ / naam).string(); }
    std::string Pad() const { return map_.Pad().string(); }

private:
    TMapVoorTest map_{"tolvane_sheets"};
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
    std::uint16_t ToonDialoog(const std::string& tekst, TMsgDlgType soort, TMsgDlgButtons, std::int32_t) override {
        meldingen.push_back(tekst);
        soorten.push_back(soort);
        return antwoord;
    }
    void ToonBericht(const std::string& tekst) override { meldingen.push_back(tekst); }
    std::vector<std::string> meldingen;
    std::vector<TMsgDlgType> soorten;  // of the dialogs, in their order
    // What every dialog is answered.
    std::uint16_t antwoord = mrOk;
};

}  // namespace tolvane::test
