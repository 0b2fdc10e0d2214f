#include "sheets/program/ini_file.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/encoding.h"
#include "model/error.h"
#include "model/safe_write.h"

namespace tolvane {

namespace {

// Only blanks, tabs and the CR of a CRLF line (encoding.h's Trim takes every control character).
std::string_view TrimWit(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// One line of the text: [begin, eind) without its line end; volgende is where the next starts.
struct TRegel {
    std::size_t begin, eind, volgende;
};

template <typename F>
void LoopRegels(std::string_view tekst, F&& f) {
    std::size_t pos = 0;
    while (pos < tekst.size()) {
        std::size_t nl = tekst.find('\n', pos);
        std::size_t eind = nl == std::string_view::npos ? tekst.size() : nl;
        std::size_t volgende = nl == std::string_view::npos ? tekst.size() : nl + 1;
        std::size_t inhoud = eind;
        if (inhoud > pos && tekst[inhoud - 1] == '\r') --inhoud;
        if (!f(TRegel{pos, inhoud, volgende})) return;
        pos = volgende;
    }
}

// The name of a section header line, or nothing.
std::optional<std::string_view> SectieNaam(std::string_view regel) {
    regel = TrimWit(regel);
    if (regel.size() < 2 || regel.front() != '[') return std::nullopt;
    std::size_t sluit = regel.find(']');
    if (sluit == std::string_view::npos) return std::nullopt;
    return TrimWit(regel.substr(1, sluit - 1));
}

struct TSleutelRegel {
    std::string_view sleutel, waarde;
};

std::optional<TSleutelRegel> SleutelRegel(std::string_view regel) {
    std::size_t is = regel.find('=');
    if (is == std::string_view::npos) return std::nullopt;
    std::string_view sleutel = TrimWit(regel.substr(0, is));
    if (sleutel.empty() || sleutel.front() == ';') return std::nullopt;
    return TSleutelRegel{sleutel, TrimWit(regel.substr(is + 1))};
}

std::optional<std::string> LeesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> IniZoekIn(std::string_view tekst, std::string_view sectie, std::string_view sleutel) {
    int staat = 0;  // 0 before the section, 1 inside it
    std::optional<std::string> gevonden;
    LoopRegels(tekst, [&](const TRegel& r) {
        std::string_view regel = tekst.substr(r.begin, r.eind - r.begin);
        if (auto naam = SectieNaam(regel)) {
            if (staat == 1) return false;  // only the first section of the name counts
            if (GelijkZonderAsciiHoofdletters(*naam, sectie)) staat = 1;
            return true;
        }
        if (staat == 1) {
            if (auto kv = SleutelRegel(regel); kv && GelijkZonderAsciiHoofdletters(kv->sleutel, sleutel)) {
                gevonden = std::string(kv->waarde);
                return false;
            }
        }
        return true;
    });
    return gevonden;
}

std::string IniZetIn(std::string_view tekst, std::string_view sectie, std::string_view sleutel,
                     std::string_view waarde) {
    // A line break would end the line early and make the rest a line of its own.
    if (sleutel.find_first_of("\r\n=") != std::string_view::npos || waarde.find_first_of("\r\n") != std::string_view::npos)
        throw EFout("Ini-bestand: sleutel " + std::string(sleutel) + " kan deze tekst niet bewaren");
    const std::string_view regeleinde = tekst.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    int staat = 0;
    std::size_t sectieEind = std::string_view::npos;  // after the last non-empty line of the section
    std::optional<TRegel> sleutelRegel;
    LoopRegels(tekst, [&](const TRegel& r) {
        std::string_view regel = tekst.substr(r.begin, r.eind - r.begin);
        if (auto naam = SectieNaam(regel)) {
            if (staat == 1) return false;
            if (GelijkZonderAsciiHoofdletters(*naam, sectie)) {
                staat = 1;
                sectieEind = r.volgende;
            }
            return true;
        }
        if (staat == 1) {
            if (!TrimWit(regel).empty()) sectieEind = r.volgende;
            if (auto kv = SleutelRegel(regel); kv && GelijkZonderAsciiHoofdletters(kv->sleutel, sleutel)) {
                sleutelRegel = r;
                return false;
            }
        }
        return true;
    });
    std::string uit;
    if (sleutelRegel) {
        // Keep the key as the file spells it, and the line's own end.
        std::string_view regel = tekst.substr(sleutelRegel->begin, sleutelRegel->eind - sleutelRegel->begin);
        std::string_view sleutelTekst = regel.substr(0, regel.find('='));
        uit.append(tekst.substr(0, sleutelRegel->begin));
        uit.append(sleutelTekst);
        uit += '=';
        uit.append(waarde);
        uit.append(tekst.substr(sleutelRegel->eind));
        return uit;
    }
    std::string nieuweRegel = std::string(sleutel) + "=" + std::string(waarde) + std::string(regeleinde);
    if (staat == 1) {
        std::string_view voor = tekst.substr(0, sectieEind);
        uit.append(voor);
        if (!voor.empty() && voor.back() != '\n') uit.append(regeleinde);
        uit.append(nieuweRegel);
        uit.append(tekst.substr(sectieEind));
        return uit;
    }
    uit.append(tekst);
    if (!uit.empty() && uit.back() != '\n') uit.append(regeleinde);
    uit += '[';
    uit.append(sectie);
    uit += ']';
    uit.append(regeleinde);
    uit.append(nieuweRegel);
    return uit;
}

std::optional<std::string> IniLees(const std::string& pad, std::string_view sectie, std::string_view sleutel) {
    auto tekst = LeesBestand(pad);
    if (!tekst) return std::nullopt;
    return IniZoekIn(*tekst, sectie, sleutel);
}

std::string IniLeesTekst(const std::string& pad, std::string_view sectie, std::string_view sleutel,
                         std::string_view standaard) {
    auto w = IniLees(pad, sectie, sleutel);
    return w ? *w : std::string(standaard);
}

int IniLeesGetal(const std::string& pad, std::string_view sectie, std::string_view sleutel, int standaard) {
    auto w = IniLees(pad, sectie, sleutel);
    if (!w || w->empty()) return standaard;
    std::string_view s = *w;
    if (s.front() == '+') s.remove_prefix(1);
    int getal = 0;
    auto [p, fout] = std::from_chars(s.data(), s.data() + s.size(), getal);
    if (fout != std::errc{} || p != s.data() + s.size()) return standaard;
    return getal;
}

bool IniLeesVlag(const std::string& pad, std::string_view sectie, std::string_view sleutel, bool standaard) {
    return IniLeesGetal(pad, sectie, sleutel, standaard ? 1 : 0) != 0;
}

void IniSchrijfTekst(const std::string& pad, std::string_view sectie, std::string_view sleutel,
                     std::string_view waarde) {
    std::string oud = LeesBestand(pad).value_or(std::string());
    SchrijfVeilig(pad, IniZetIn(oud, sectie, sleutel, waarde));
}

void IniSchrijfGetal(const std::string& pad, std::string_view sectie, std::string_view sleutel, int waarde) {
    IniSchrijfTekst(pad, sectie, sleutel, std::to_string(waarde));
}

void IniSchrijfVlag(const std::string& pad, std::string_view sectie, std::string_view sleutel, bool waarde) {
    IniSchrijfTekst(pad, sectie, sleutel, waarde ? "1" : "0");
}

}  // namespace tolvane
