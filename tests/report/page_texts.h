#pragma once
// The texts of a recorded page with their places, and the report grid's places in twips, for
// the page tests that check where a page puts its texts.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/numbers.h"
#include "report_fixture.h"

namespace tolvane::test {

struct TPaginaTekst {
    int X = 0, Y = 0, Breedte = 0, Grootte = 0;
    std::string Stijl, Kleur, Tekst;
};

inline std::vector<TPaginaTekst> PaginaTeksten(const std::string& opname) {
    std::vector<TPaginaTekst> uit;
    for (const std::string& r : Regels(opname, "tekst ")) {
        TPaginaTekst t;
        std::istringstream in(r.substr(6));
        std::string font;
        in >> t.X >> t.Y >> t.Breedte >> font >> t.Grootte >> t.Stijl >> t.Kleur;
        // After the font's name in quotes comes the text in quotes, up to the line's end.
        const auto naam = r.find('"', r.find('"') + 1);
        const auto begin = r.find('"', naam + 1);
        t.Tekst = r.substr(begin + 1, r.size() - begin - 2);
        uit.push_back(t);
    }
    return uit;
}

// The grid of an A4 page: the frame's top-left corner and the sizes of a column and a row.
constexpr int kPagLinks = 774, kPagBoven = 1440;
inline int PagKol(double k) { return kPagLinks + static_cast<int>(Round(k * 333)); }
inline int PagRij(double r) { return kPagBoven + static_cast<int>(Round(r * 280)); }

// The non-empty texts of one row, left to right as drawn.
inline std::vector<std::string> TekstenOpRij(const std::vector<TPaginaTekst>& teksten, double rij) {
    std::vector<std::string> uit;
    for (const TPaginaTekst& t : teksten)
        if (t.Y == PagRij(rij) && !t.Tekst.empty()) uit.push_back(t.Tekst);
    return uit;
}

// The non-empty texts on the row of the first text equal to `label`, the label first.
inline std::vector<std::string> RijVan(const std::vector<TPaginaTekst>& teksten, std::string_view label,
                                       int overslaan = 0) {
    for (const TPaginaTekst& t : teksten)
        if (t.Tekst == label && overslaan-- == 0) {
            std::vector<std::string> uit;
            for (const TPaginaTekst& x : teksten)
                if (x.Y == t.Y && !x.Tekst.empty()) uit.push_back(x.Tekst);
            return uit;
        }
    return {};
}

// The same grid under the names the annex and navigator tests use.
inline int GridKol(double k) { return PagKol(k); }
inline int GridRij(double r) { return PagRij(r); }

inline const TPaginaTekst* ZoekTekst(const std::vector<TPaginaTekst>& teksten, std::string_view tekst) {
    for (const TPaginaTekst& t : teksten)
        if (t.Tekst == tekst) return &t;
    return nullptr;
}

// The text on the row of `label` whose right edge stands on column `kolom`; empty when none.
inline std::string RechtsOp(const std::vector<TPaginaTekst>& teksten, std::string_view label, double kolom,
                            int overslaan = 0) {
    for (const TPaginaTekst& t : teksten)
        if (t.Tekst == label && overslaan-- == 0) {
            for (const TPaginaTekst& x : teksten)
                if (x.Y == t.Y && x.X + x.Breedte == PagKol(kolom) && !x.Tekst.empty()) return x.Tekst;
            return {};
        }
    return {};
}

// The recording of one page of the plan's report.
inline std::string TekenPagina(TRapportPlan& p, int pagina, const TRapportGegevens* gegevens = nullptr) {
    ZetDecimaalteken('.');
    const TRapportGegevens g = gegevens ? *gegevens : p.Gegevens();
    TOpnameCanvas c;
    p.Rapport.PrintRapport(g, c, pagina);
    return c.Opname();
}

}  // namespace tolvane::test
