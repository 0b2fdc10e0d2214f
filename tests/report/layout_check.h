#pragma once
// What a reader of a recorded report would see as spoilt: two texts whose boxes overlap or that
// nearly touch on one line (a text's own leading blank counts as the space between), a text
// crossed by a drawn rule or standing on a picture, a text outside the frame's width, and a text
// that runs into the column of the rows around it. Each finding is one line naming the page and
// the texts.

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "page_texts.h"

namespace tolvane::test {

struct TOpmaakKader {
    int Links = kPagLinks, Rechts = 11132;  // the frame's width on an A4 page
};

// The space a reader needs between two texts on one line, in twips (2 pt).
inline constexpr int kMinTussenruimte = 40;

// A rule or a picture's rectangle of a recorded page, in twips.
struct TPaginaVlak {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct TPaginaOpname {
    std::vector<TPaginaTekst> Teksten;  // blank texts left out
    std::vector<TPaginaVlak> Lijnen, Beelden;
};

// The recording cut into its pages.
inline std::vector<TPaginaOpname> PaginaOpnames(const std::string& opname) {
    std::vector<TPaginaOpname> paginas;
    std::string pagina;
    auto sluit = [&] {
        if (paginas.empty()) return;
        for (TPaginaTekst& t : PaginaTeksten(pagina))
            if (t.Tekst.find_first_not_of(' ') != std::string::npos) paginas.back().Teksten.push_back(std::move(t));
        pagina.clear();
    };
    std::size_t begin = 0;
    while (begin < opname.size()) {
        std::size_t eind = opname.find('\n', begin);
        if (eind == std::string::npos) eind = opname.size();
        const std::string_view regel(opname.data() + begin, eind - begin);
        // A page drawn on its own, outside a document, has no "pagina" line: it is page 1.
        const bool teken = regel.starts_with("tekst ") || regel.starts_with("lijn ") || regel.starts_with("beeld ");
        if (teken && paginas.empty()) paginas.emplace_back();
        if (regel.starts_with("pagina ")) {
            sluit();
            paginas.emplace_back();
        } else if (regel.starts_with("tekst ")) {
            pagina.append(regel);
            pagina += '\n';
        } else if (regel.starts_with("lijn ") || regel.starts_with("beeld ")) {
            std::istringstream in{std::string(regel.substr(regel.find(' ') + 1))};
            TPaginaVlak v;
            in >> v.X1 >> v.Y1 >> v.X2 >> v.Y2;
            if (v.X1 > v.X2) std::swap(v.X1, v.X2);
            if (v.Y1 > v.Y2) std::swap(v.Y1, v.Y2);
            (regel[0] == 'l' ? paginas.back().Lijnen : paginas.back().Beelden).push_back(v);
        }
        begin = eind + 1;
    }
    sluit();
    return paginas;
}

// The recording cut into its pages' texts, blank texts left out.
inline std::vector<std::vector<TPaginaTekst>> TekstenPerPagina(const std::string& opname) {
    std::vector<std::vector<TPaginaTekst>> uit;
    for (TPaginaOpname& p : PaginaOpnames(opname)) uit.push_back(std::move(p.Teksten));
    return uit;
}

namespace detail {

inline int Hoogte(const TPaginaTekst& t) { return t.Grootte * 20; }

inline bool OpEenRegel(const TPaginaTekst& a, const TPaginaTekst& b) {
    return std::abs(a.Y - b.Y) * 2 < std::min(Hoogte(a), Hoogte(b));
}

// How far two spans [a1, a2) and [b1, b2) overlap; 0 or less when they do not.
inline int Overlap(int a1, int a2, int b1, int b2) { return std::min(a2, b2) - std::max(a1, b1); }

// Two texts whose boxes cover each other by more than a sixth of the smaller font's height:
// rows of one grid never do, and a smaller line laid between them does by a fifth or more.
inline bool BoxenOver(const TPaginaTekst& a, const TPaginaTekst& b) {
    return Overlap(a.X, a.X + a.Breedte, b.X, b.X + b.Breedte) > 0 &&
           Overlap(a.Y, a.Y + Hoogte(a), b.Y, b.Y + Hoogte(b)) * 6 > std::min(Hoogte(a), Hoogte(b));
}

// A rule through the letters: a horizontal one within the middle two thirds of the text's
// height (a rule under or above a row touches only its edge), a vertical one within its width.
inline bool LijnDoor(const TPaginaVlak& l, const TPaginaTekst& t) {
    const int h = Hoogte(t);
    if (l.Y1 == l.Y2)
        return l.Y1 > t.Y + h / 6 && l.Y1 < t.Y + h * 5 / 6 && Overlap(l.X1, l.X2, t.X, t.X + t.Breedte) > 0;
    if (l.X1 == l.X2)
        return l.X1 > t.X && l.X1 < t.X + t.Breedte && Overlap(l.Y1, l.Y2, t.Y + h / 6, t.Y + h * 5 / 6) > 0;
    return false;
}

inline bool OpBeeld(const TPaginaVlak& b, const TPaginaTekst& t) {
    return Overlap(b.X1, b.X2, t.X, t.X + t.Breedte) > 0 && Overlap(b.Y1, b.Y2, t.Y, t.Y + Hoogte(t)) > 0;
}

inline std::string Noem(const TPaginaTekst& t) {
    return "\"" + t.Tekst + "\" (" + std::to_string(t.X) + ".." + std::to_string(t.X + t.Breedte) + ", " +
           std::to_string(t.Y) + ")";
}

// A column of a table: at least three short texts (numbers, codes, units: four grid columns at
// most) that end on one x, each at most two rows below the last. Tables right-align their values.
inline constexpr int kKolomTekstMax = 4 * 333;
using TKolom = std::vector<const TPaginaTekst*>;

inline std::vector<TKolom> Kolommen(const std::vector<TPaginaTekst>& teksten) {
    std::vector<TKolom> uit;
    std::map<int, TKolom> rand;
    for (const TPaginaTekst& t : teksten)
        if (t.Breedte <= kKolomTekstMax) rand[t.X + t.Breedte].push_back(&t);
    for (auto& [x, leden] : rand) {
        std::sort(leden.begin(), leden.end(), [](auto* a, auto* b) { return a->Y < b->Y; });
        TKolom reeks;
        auto sluit = [&] {
            if (reeks.size() >= 3) uit.push_back(reeks);
            reeks.clear();
        };
        for (auto* t : leden) {
            if (!reeks.empty() && t->Y - reeks.back()->Y > 2 * 280 + 40) sluit();
            reeks.push_back(t);
        }
        sluit();
    }
    return uit;
}

}  // namespace detail

// Every finding of the recording; page numbers count from 1 within the recording.
inline std::vector<std::string> OpmaakFouten(const std::string& opname, const TOpmaakKader& kader = {}) {
    std::vector<std::string> fouten;
    const auto paginas = PaginaOpnames(opname);
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        const auto& teksten = paginas[p].Teksten;
        const std::string pag = "pagina " + std::to_string(p + 1) + ": ";
        for (const TPaginaTekst& t : teksten)
            if (t.X < kader.Links || t.X + t.Breedte > kader.Rechts)
                fouten.push_back(pag + "buiten het kader " + detail::Noem(t));
        for (std::size_t i = 0; i < teksten.size(); ++i)
            for (std::size_t j = i + 1; j < teksten.size(); ++j) {
                const TPaginaTekst* a = &teksten[i];
                const TPaginaTekst* b = &teksten[j];
                if (a->X > b->X) std::swap(a, b);
                // A text that begins with a blank (a note after a value: " (met ...)") brings its
                // own space: it may start where the other ends.
                const int ruimte = b->Tekst.starts_with(' ') ? 0 : kMinTussenruimte;
                if (detail::OpEenRegel(*a, *b) ? a->X + a->Breedte + ruimte > b->X : detail::BoxenOver(*a, *b))
                    fouten.push_back(pag + "tekst over of tegen tekst " + detail::Noem(*a) + " en " + detail::Noem(*b));
            }
        for (const TPaginaTekst& t : teksten) {
            for (const TPaginaVlak& l : paginas[p].Lijnen)
                if (detail::LijnDoor(l, t)) {
                    fouten.push_back(pag + "lijn door tekst " + detail::Noem(t));
                    break;
                }
            for (const TPaginaVlak& b : paginas[p].Beelden)
                if (detail::OpBeeld(b, t)) {
                    fouten.push_back(pag + "tekst op een beeld " + detail::Noem(t));
                    break;
                }
        }
        // Into the next column: a cell of a table row (a line with a value of a column) that reaches
        // a column's value on the line above or below, where it would stand over that value were
        // they on one line. Headings, notes and sentences between tables have no value beside them.
        const auto kolommen = detail::Kolommen(teksten);
        std::vector<const TPaginaTekst*> waarden, gemeld;
        for (const auto& k : kolommen) waarden.insert(waarden.end(), k.begin(), k.end());
        auto inTabelRij = [&](const TPaginaTekst& t) {
            return std::any_of(waarden.begin(), waarden.end(),
                               [&](const TPaginaTekst* w) { return w != &t && detail::OpEenRegel(*w, t); });
        };
        for (const auto& k : kolommen)
            for (const TPaginaTekst* lid : k)
                for (const TPaginaTekst& t : teksten) {
                    if (detail::OpEenRegel(t, *lid) || std::abs(t.Y - lid->Y) > 280 * 3 / 2) continue;
                    // A text of the same column, left or right aligned with it, is not its neighbour.
                    if (t.X == lid->X || t.X + t.Breedte == lid->X + lid->Breedte) continue;
                    if (t.Grootte != lid->Grootte || t.Stijl != lid->Stijl) continue;
                    if (std::find(gemeld.begin(), gemeld.end(), &t) != gemeld.end() || !inTabelRij(t)) continue;
                    if (t.X < lid->X - kMinTussenruimte && t.X + t.Breedte + kMinTussenruimte > lid->X) {
                        fouten.push_back(pag + "loopt in de kolom van " + detail::Noem(*lid) + ": " + detail::Noem(t));
                        gemeld.push_back(&t);
                    }
                }
    }
    return fouten;
}

// The decimals of a number as a page prints it ("171", "-3.5", "+12%"); none for a text that is
// not one.
inline std::optional<int> GetalDecimalen(std::string t) {
    std::erase(t, '%');
    std::erase(t, '+');
    if (t.empty() || t.find_first_not_of("-0123456789.") != std::string::npos) return std::nullopt;
    const auto punt = t.find('.');
    return punt == std::string::npos ? 0 : static_cast<int>(t.size() - punt - 1);
}

// A mean printed more precisely than the years it is the mean of: a mean column's "171.3" beside
// "185 172 157" claims a decimal no year has. A mean column is headed "Gem" or "Gemiddeld" on a
// heading line with the years (four digits, a year whose figures are marked "**" too); each value
// under it down to the next such heading is held to the most decimals of the years' values on its
// line. `gezien` counts the means held.
inline std::vector<std::string> GemiddeldeFouten(const std::string& opname, std::size_t* gezien = nullptr) {
    std::vector<std::string> fouten;
    const auto isJaar = [](std::string t) {
        if (t.ends_with("**")) t.resize(t.size() - 2);
        return t.size() == 4 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    const auto paginas = TekstenPerPagina(opname);
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        const auto& t = paginas[p];
        for (const TPaginaTekst& kop : t) {
            if (kop.Tekst != "Gem" && kop.Tekst != "Gemiddeld") continue;
            // The year heads on the heading line, and the next heading line below.
            std::vector<int> jaarRanden;
            for (const TPaginaTekst& x : t)
                if (x.Y == kop.Y && isJaar(x.Tekst)) jaarRanden.push_back(x.X + x.Breedte);
            int volgende = 1 << 30;
            for (const TPaginaTekst& x : t)
                if (x.Tekst == kop.Tekst && x.Y > kop.Y) volgende = std::min(volgende, x.Y);
            for (const TPaginaTekst& gem : t) {
                if (gem.Y <= kop.Y || gem.Y >= volgende || gem.X + gem.Breedte != kop.X + kop.Breedte) continue;
                const auto g = GetalDecimalen(gem.Tekst);
                if (!g) continue;
                std::optional<int> jaren;
                std::string waarden;
                for (const TPaginaTekst& x : t)
                    if (x.Y == gem.Y && std::find(jaarRanden.begin(), jaarRanden.end(), x.X + x.Breedte) != jaarRanden.end())
                        if (const auto d = GetalDecimalen(x.Tekst)) {
                            jaren = std::max(jaren.value_or(0), *d);
                            waarden += " " + x.Tekst;
                        }
                if (!jaren) continue;
                if (gezien) ++*gezien;
                if (*g > *jaren) {
                    const TPaginaTekst* label = nullptr;  // the row's leftmost words
                    for (const TPaginaTekst& x : t)
                        if (detail::OpEenRegel(x, gem) && !GetalDecimalen(x.Tekst) && (!label || x.X < label->X)) label = &x;
                    fouten.push_back("pagina " + std::to_string(p + 1) + ", regel " + std::to_string(gem.Y) + " \"" +
                                     (label ? label->Tekst : "") + "\": gemiddelde " + gem.Tekst + " van jaren" + waarden);
                }
            }
        }
    }
    return fouten;
}

}  // namespace tolvane::test
