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

// The sand example's document (`document`, its text) as one farm's years 2025, 2024, ... (as
// many as `namen` names), each a plan under its own name with its own milk delivery, and the
// farm's (`boer`) apart from another farm's.
inline std::string JarenVanEenBedrijf(const std::string& document, const std::vector<std::string>& namen, int boer = 0) {
    const std::size_t begin = document.find("  <PLAN>");
    const std::size_t eind = document.find("</PLAN>") + std::string("</PLAN>\n").size();
    std::string plannen;
    for (std::size_t nr = 0; nr < namen.size(); ++nr) {
        std::string p = document.substr(begin, eind - begin);
        const auto zet = [&p](const std::string& van, const std::string& naar) { p.replace(p.find(van), van.size(), naar); };
        const int n = static_cast<int>(nr);
        zet("<jaartal>2025</jaartal>", "<jaartal>" + std::to_string(2025 - n) + "</jaartal>");
        zet("<historie_nr>0</historie_nr>", "<historie_nr>" + std::to_string(n) + "</historie_nr>");
        zet("<plannaam>Zandhoeve 2025</plannaam>", "<plannaam>" + namen[nr] + "</plannaam>");
        zet("<kgmelk>862500</kgmelk>", "<kgmelk>" + std::to_string(862500 - 50000 * n - 1000 * boer) + "</kgmelk>");
        plannen += p;
    }
    return document.substr(0, begin) + plannen + document.substr(eind);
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
