#pragma once
// What the three libraries' run objects share besides the calculation: the texts of their log
// lines, their version numbers and the names of the files they write.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/paths.h"

namespace tolvane::aanroep {

// "dd-mm-yyyy hh:mm:ss"
inline std::string DatumTijd(std::chrono::local_seconds t) {
    using namespace std::chrono;
    const auto dag = floor<days>(t);
    const year_month_day d{dag};
    const hh_mm_ss<seconds> u{t - dag};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u-%02u-%04d %02d:%02d:%02d", static_cast<unsigned>(d.day()),
                  static_cast<unsigned>(d.month()), static_cast<int>(d.year()), static_cast<int>(u.hours().count()),
                  static_cast<int>(u.minutes().count()), static_cast<int>(u.seconds().count()));
    return buf;
}

// "2026.05" of "Drelmo 2026.05": the seven characters after the library name and a blank.
inline std::string VersieNummer(const std::string& versieDll) {
    const auto blank = versieDll.find(' ');
    return blank == std::string::npos ? std::string() : versieDll.substr(blank + 1, 7);
}

// 202605 of "2026.05".
inline std::int32_t VersieAlsGetal(const std::string& nummer) {
    std::int32_t n = 0;
    for (char c : nummer)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

inline std::string ZonderExtensie(std::string naam) {
    const auto punt = naam.rfind('.');
    if (punt != std::string::npos && punt > 0) naam.erase(punt);
    return naam;
}

// A file of the run named after the document (plan name, dump name): its plain, visible name
// inside the caller's folder.
inline std::string InMap(const std::string& map, const std::string& naam, std::string_view extensie) {
    TBestandsnamen namen;
    return BestandInMap(map.empty() ? "." : map, namen.Geef(naam, extensie));
}

// The lines of the output document's log: the run's log, then the messages the document does
// not carry itself, those after its first `inDocument` (every one when no plan was written, else
// those that came after the writer, its own failure among them), so that the reason of every
// code reaches the caller.
inline TMeldingen LogRegels(const TMeldingen& log, const TMeldingen& meldingen, std::size_t inDocument) {
    TMeldingen regels = log;
    if (inDocument < meldingen.size())
        regels.insert(regels.end(), meldingen.begin() + static_cast<std::ptrdiff_t>(inDocument), meldingen.end());
    return regels;
}

// The text a failed run raises: "Error in procedure <procedure>: " LF, then LF "Foutcode
// <code>: " with the code's row when it has one (`rij`, empty for none and for the unknown
// failure), then the cause, which is all a caller without a document gets to read.
inline std::string RunFoutTekst(std::string_view procedure, std::int32_t code, std::string_view rij,
                                const std::string& oorzaak) {
    std::string tekst = "Error in procedure " + std::string(procedure) + ": \n";
    if (!rij.empty()) tekst += "\nFoutcode " + IntNaarTekst(code) + ": " + std::string(rij);
    return tekst + oorzaak;
}

}  // namespace tolvane::aanroep
