#pragma once
// What the result frames share to lay themselves out and to read their sources: a builder of
// blocks and rows, the tag decoding and bounds-safe reads of the output's text arrays.

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/calc_output.h"
#include "sheets/frames/result_frame.h"

namespace tolvane::frames {

inline const std::string& Leeg() {
    static const std::string leeg;
    return leeg;
}

// Element i of a fixed array of texts, empty outside its bounds.
template <class A>
const std::string& Tekst(const A& a, long long i) {
    return A::InBereik(i) ? a[i] : Leeg();
}
template <class A>
const std::string& Tekst(const A& a, long long r, long long k) {
    return A::InBereik(r) ? Tekst(a[r], k) : Leeg();
}

template <class A>
const std::string& Tekst(const A& a, long long r, long long p, long long k) {
    return A::InBereik(r) ? Tekst(a[r], p, k) : Leeg();
}

// A tag's parts: block = |tag| div 100, row = the tens of the rest, column = the unit with the
// tag's sign.
struct TTagDeel {
    int blok = 0, rij = 0, kolom = 0;
};
inline TTagDeel DeelTag(int tag) {
    const int a = std::abs(tag);
    TTagDeel d{a / 100, (a % 100) / 10, a % 10};
    if (tag < 0) d.kolom = -d.kolom;
    return d;
}

// A name and a text: a caption or head with a design name, or only a text.
struct TNaamTekst {
    std::string naam, tekst;
    TNaamTekst(const char* t) : tekst(t) {}
    TNaamTekst(std::string t) : tekst(std::move(t)) {}
    TNaamTekst(std::string n, std::string t) : naam(std::move(n)), tekst(std::move(t)) {}
};
inline TNaamTekst N(std::string naam, std::string tekst) { return {std::move(naam), std::move(tekst)}; }

// A value cell: by design name, or by tag (named "T<tag>"); the empty cell is an empty place.
struct TCel {
    std::string naam;
    int tag = 0;
    TCel() = default;
    TCel(const char* n) : naam(n) {}
    TCel(std::string n) : naam(std::move(n)) {}
    TCel(int t) : tag(t) {}
    TCel(std::string n, int t) : naam(std::move(n)), tag(t) {}
};

class TBouwer {
public:
    TBouwer(TFrameInhoud& f, int pagina, std::string frame);
    // Cells made by tag get this before their name (the key-figure frame's panels).
    void Voorvoegsel(std::string v) { voorvoegsel_ = std::move(v); }
    int Label(std::string naam, TLabelSoort soort, std::string tekst = {}, int tag = 0);
    // A new block under a heading band with a title and column heads.
    void Blok(std::string naam, TNaamTekst titel, std::vector<TNaamTekst> koppen = {});
    // A new block without a heading band.
    void Blok(std::string naam);
    // A row: its caption, then its value cells.
    int Rij(TNaamTekst bijschrift, std::vector<TCel> cellen = {});
    // A row of heads only (a second line of units under the heading band).
    void KopRij(std::vector<TNaamTekst> koppen);
    // A help text at the end of the last row.
    void Toelichting(std::string naam, std::string hint, std::string melding);
    // A help button at the end of the last row that opens a text of the information viewer.
    void Knop(std::string naam, std::string hint, int document);
    void Noot(TNaamTekst tekst);
    TFrameLabel& Laatste() { return f_.labels.back(); }

private:
    TFrameBlok& Huidig();
    TFrameInhoud& f_;
    std::string voorvoegsel_;
    int naamloos_ = 0;
};

// The value cells of a frame, for walking by tag.
template <class F>
void ElkeWaarde(TFrameInhoud& f, F&& doe) {
    for (TFrameLabel& l : f.labels)
        if (l.soort == TLabelSoort::waarde) doe(l);
}

// A source of texts addressed [row][column] in an output.
using TTekstBron = const std::string& (*)(const TRekenUitvoer& u, int rij, int kolom);
template <auto Veld>
const std::string& Uit(const TRekenUitvoer& u, int rij, int kolom) {
    return Tekst(u.*Veld, rij, kolom);
}
// The text of a column code: 1 and 2 this year's farm and reference value, -1 and -2 the farm
// value of the year before and two years before.
const std::string& JaarTekst(const TFrameBron& b, TTekstBron bron, int rij, int kolom);
// The mean of the farm values of the three years (empty texts skipped) in a row's pattern.
std::string Gemiddelde(const TFrameBron& b, TTekstBron bron, int rij, std::string_view patroon);

// The year heads: names ending in 0 get the year, 1 the year before, 2 two years before.
void JaarKoppen(TFrameInhoud& f, std::initializer_list<std::string_view> namen, int jaar, bool vorigeJaren = true);

}  // namespace tolvane::frames
