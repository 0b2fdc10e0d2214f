#pragma once
// Whether a table of fields lists every member of its record: for the tests of every table,
// so that a member added to a record and forgotten in its table fails a test.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/field_table.h"

namespace tolvane {

inline std::size_t UitlijningVan(const TVeldRij& rij) {
    switch (rij.Soort) {
        case TVeldSoort::Single: return alignof(float);
        case TVeldSoort::Geheel: return alignof(std::int32_t);
        case TVeldSoort::Tekst: return alignof(std::string);
        case TVeldSoort::Record: return rij.Sub().Uitlijning;
        case TVeldSoort::Reeks: return UitlijningVan(*rij.Element);
        default: return 1;
    }
}

// What keeps the rows from covering their record, one text each; empty when they do. The rows
// must neither overlap nor leave a gap that a member could fill: a gap as wide as the
// alignment of the member after it, or a byte of alignment padding that the record's equality
// sees. Sub-records and array elements are checked with their own tables, once each.
inline std::vector<std::string> OntbrekendeLeden(const TVeldTabel& tabel) {
    std::vector<std::string> fout;
    std::set<const TVeldTabel*> gezien;
    auto controleer = [&](auto& zelf, const TVeldTabel& t) -> void {
        if (!gezien.insert(&t).second) return;
        std::vector<const TVeldRij*> rijen;
        for (const TVeldRij& r : t.Rijen) rijen.push_back(&r);
        std::stable_sort(rijen.begin(), rijen.end(), [](auto* a, auto* b) { return a->Plek < b->Plek; });
        std::vector<std::pair<std::size_t, std::size_t>> gaten;  // [begin, end) between the rows
        std::size_t eind = 0;
        for (const TVeldRij* r : rijen) {
            const std::string naam = std::string(t.Naam) + "." + r->Naam;
            if (r->Plek < eind) fout.push_back(naam + " overlapt het veld ervoor");
            else if (r->Plek - eind >= UitlijningVan(*r))
                fout.push_back(naam + ": ontbrekend lid ervoor (" + std::to_string(r->Plek - eind) + " bytes)");
            else if (r->Plek > eind)
                gaten.emplace_back(eind, r->Plek);
            eind = std::max(eind, r->Plek + r->Grootte);
            const TVeldRij* deel = r;
            while (deel->Soort == TVeldSoort::Reeks) deel = deel->Element;
            if (deel->Soort == TVeldSoort::Record) zelf(zelf, deel->Sub());
        }
        if (t.Grootte - eind >= t.Uitlijning)
            fout.push_back(std::string(t.Naam) + ": ontbrekend lid aan het eind (" + std::to_string(t.Grootte - eind) +
                           " bytes)");
        else if (eind < t.Grootte)
            gaten.emplace_back(eind, t.Grootte);
        if (gaten.empty() || !t.Gelijk) return;
        // A member small enough to sit in alignment padding: filled in one record, the two
        // records differ only when it is there.
        struct Ruimte {
            const TVeldTabel& t;
            unsigned char* p = nullptr;
            explicit Ruimte(const TVeldTabel& tabel) : t(tabel) {
                p = static_cast<unsigned char*>(::operator new(t.Grootte, std::align_val_t(t.Uitlijning)));
                t.Maak(p);
            }
            ~Ruimte() {
                t.Ruim(p);
                ::operator delete(p, std::align_val_t(t.Uitlijning));
            }
        };
        Ruimte a(t), b(t);
        for (auto [van, tot] : gaten)
            for (std::size_t i = van; i < tot; ++i) b.p[i] = 1;
        if (!t.Gelijk(a.p, b.p)) fout.push_back(std::string(t.Naam) + ": ontbrekend lid in de opvulling");
    };
    controleer(controleer, tabel);
    return fout;
}

}  // namespace tolvane
