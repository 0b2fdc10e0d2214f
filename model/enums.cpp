/*
 * Finds members in the comma-separated text of an enumeration, by position or by exact name;
 * LidIndex asks LidNaam for one position after another until the name turns up.
 */
#include "model/enums.h"

namespace tolvane::detail {

namespace {
std::string_view Bijgesneden(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

std::string_view LidNaam(std::string_view lijst, int index) {
    if (index < 0) return {};
    int i = 0;
    std::size_t begin = 0;
    while (true) {
        std::size_t eind = lijst.find(',', begin);
        if (i == index) return Bijgesneden(lijst.substr(begin, eind == std::string_view::npos ? eind : eind - begin));
        if (eind == std::string_view::npos) return {};
        begin = eind + 1;
        ++i;
    }
}

int LidIndex(std::string_view lijst, std::string_view naam) {
    for (int i = 0;; ++i) {
        std::string_view lid = LidNaam(lijst, i);
        // Past the last member LidNaam gives an empty text, which ends the loop; an empty `naam`
        // thus gives -1 too.
        if (lid.empty()) return -1;
        if (lid == naam) return i;
    }
}

}  // namespace tolvane::detail
