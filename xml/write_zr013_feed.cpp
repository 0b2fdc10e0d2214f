// Sections VRDBEGIN, VRDAANLEG and VRDEIND (feed stocks) of the schema-13 writer. One table
// says, per element, which field it carries, for which kinds of lot and in which of the three
// sections; the texts of a lot go out as typed.

#include <cstdint>
#include <span>

#include "xml/write_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013schrijver {

namespace {

// The kinds of lot, the three sections and the element table of a lot, shared with the reader.
using zr013::Aanleg, zr013::Begin, zr013::Eind;
using zr013::kVoerRegels, zr013::kVoerSoorten, zr013::Om, zr013::P, zr013::VoerRegel;

std::span<const RecVoorraadPartij> Lijst(const TSchermInvoer& inv, TVoorraadDeel deel, int soort) {
    return zr013::VoerLijst(inv, static_cast<int>(deel), soort);
}

void SchrijfPartij(const TPlanSchrijving& s, const Element& el, const P& p, std::uint8_t soort, std::uint8_t deel) {
    for (const VoerRegel& r : kVoerRegels) {
        if (!r.Tag || !r.Geschreven || !(r.Soorten & soort) || !(r.Delen & deel)) continue;
        switch (r.Omzetting) {
            case Om::Tekst:
            case Om::F0:
            case Om::F1:
            case Om::F2: el.ZetTekst(r.Tag, r.Tekst(const_cast<P&>(p))); break;  // texts as typed
            case Om::Boolean: el.ZetBoolean(r.Tag, p.*r.Vlag); break;
            case Om::PcNatuur:
                if (IsPositief(s.Opp.Natuur)) el.ZetTekst(r.Tag, FormatFloat("0", p.PcNatuur));
                break;
            case Om::WaarAankoop: break;
        }
    }
}

}  // namespace

void SchrijfVoorraden(TPlanSchrijving& s, TVoorraadDeel deel) {
    const Element sectie = zr013::VoerSectie(zr::TXMLPLANType(s.El), static_cast<int>(deel));
    const std::uint8_t deelMasker = zr013::VoerDeelMasker(static_cast<int>(deel));
    for (int k = 0; k < 5; ++k)
        for (const RecVoorraadPartij& p : Lijst(s.Invoer, deel, k))
            if (!p.Omschr.empty()) SchrijfPartij(s, NieuwItem(sectie, kVoerSoorten[k].Tag), p, kVoerSoorten[k].Masker, deelMasker);
}

}  // namespace tolvane::zr013schrijver
