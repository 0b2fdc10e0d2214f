// Sections VRDBEGIN, VRDAANLEG and VRDEIND (feed stocks) of the schema-13 writer. One table
// says, per element, which field it carries, for which kinds of lot and in which of the three
// sections; the texts of a lot go out as typed.

#include <cstdint>
#include <span>

#include "xml/write_zr013_sections.h"

namespace tolvane::zr013schrijver {

namespace {

// Kinds of lot (a mask) and the three sections (a mask).
enum : std::uint8_t { Gk = 1, Sm = 2, Nt = 4, Kv = 8, Mp = 16, Alle = 31, RuwKv = Gk | Sm | Nt | Kv };
enum : std::uint8_t { Begin = 1, Aanleg = 2, Eind = 4, Overal = 7 };

using P = RecVoorraadPartij;
enum class Vorm : std::uint8_t { Tekst, Boolean, PcNatuur };
struct VoerRegel {
    const char* Tag;
    std::uint8_t Soorten, Delen;
    Vorm Soort;
    const std::string& (*Tekst)(const P&) = nullptr;
    bool P::*Vlag = nullptr;
};

#define TEKST(veld) [](const P& p) -> const std::string& { return p.veld; }
const VoerRegel kRegels[] = {
    {"omschr", Alle, Overal, Vorm::Tekst, TEKST(Omschr)},
    {"voercod", Alle, Overal, Vorm::Tekst, TEKST(Voercod)},
    {"aankoop", RuwKv, Overal, Vorm::Boolean, nullptr, &P::Aankoop},
    {"buurt", RuwKv, Overal, Vorm::Boolean, nullptr, &P::Buurt},
    {"hoev", Alle, Overal, Vorm::Tekst, TEKST(Hoev)},
    {"verkoop", Alle, Begin | Aanleg, Vorm::Tekst, TEKST(Verk)},
    {"ds", Alle, Overal, Vorm::Tekst, TEKST(DS)},
    {"vem2022", Alle, Overal, Vorm::Tekst, TEKST(VEM)},
    {"re", Alle, Overal, Vorm::Tekst, TEKST(RE)},
    {"p", Alle, Overal, Vorm::Tekst, TEKST(P)},
    {"ras", Gk | Sm, Overal, Vorm::Tekst, TEKST(RAS)},
    {"ndf", Gk | Sm, Overal, Vorm::Tekst, TEKST(NDF)},
    {"zet", Sm, Overal, Vorm::Tekst, TEKST(ZET)},
    {"sil", Kv, Overal, Vorm::Tekst, TEKST(SIL)},
    {"bov", Kv, Overal, Vorm::Tekst, TEKST(BOV)},
    {"ch4_0", Gk | Nt | Kv, Overal, Vorm::Tekst, TEKST(CH4[1])},
    {"ch4_40", Gk | Nt | Kv, Overal, Vorm::Tekst, TEKST(CH4[2])},
    {"ch4_80", Gk | Nt | Kv, Overal, Vorm::Tekst, TEKST(CH4[3])},
    {"co2b", Nt | Kv, Overal, Vorm::Tekst, TEKST(CO2b)},
    {"co2f", Nt | Kv, Overal, Vorm::Tekst, TEKST(CO2f)},
    {"co2v", Nt | Kv, Overal, Vorm::Tekst, TEKST(CO2v)},
    {"co2l", Nt | Kv, Overal, Vorm::Tekst, TEKST(CO2l)},
    {"co2ex", Kv, Begin | Eind, Vorm::Tekst, TEKST(CO2ex)},
    {"pcnatuur", Gk, Aanleg, Vorm::PcNatuur},
};
#undef TEKST

struct Soort {
    const char* Tag;
    std::uint8_t Masker;
};
constexpr Soort kSoorten[] = {{"Graskuil", Gk}, {"Snijmais", Sm}, {"Overigrvbp", Nt}, {"Krachtvoer", Kv}, {"Melkpoeder", Mp}};

std::span<const RecVoorraadPartij> Lijst(const TSchermInvoer& inv, TVoorraadDeel deel, int soort) {
    auto s = [](const auto& arr) { return std::span<const RecVoorraadPartij>(arr.begin(), arr.end()); };
    switch (deel) {
        case TVoorraadDeel::Begin: {
            std::span<const RecVoorraadPartij> l[] = {s(inv.VrdBeginGk), s(inv.VrdBeginSm), s(inv.VrdBeginNt),
                                                      s(inv.VrdBeginKv), s(inv.VrdBeginMp)};
            return l[soort];
        }
        case TVoorraadDeel::Aanleg: {
            std::span<const RecVoorraadPartij> l[] = {s(inv.VrdAanlegGk), s(inv.VrdAanlegSm), s(inv.VrdAanlegNt),
                                                      s(inv.VrdAanlegKv), s(inv.VrdAanlegMp)};
            return l[soort];
        }
        case TVoorraadDeel::Eind: break;
    }
    std::span<const RecVoorraadPartij> l[] = {s(inv.VrdEindGk), s(inv.VrdEindSm), s(inv.VrdEindNt), s(inv.VrdEindKv),
                                              s(inv.VrdEindMp)};
    return l[soort];
}

void SchrijfPartij(const TPlanSchrijving& s, const Element& el, const P& p, std::uint8_t soort, std::uint8_t deel) {
    for (const VoerRegel& r : kRegels) {
        if (!(r.Soorten & soort) || !(r.Delen & deel)) continue;
        switch (r.Soort) {
            case Vorm::Tekst: el.ZetTekst(r.Tag, r.Tekst(p)); break;
            case Vorm::Boolean: el.ZetBoolean(r.Tag, p.*r.Vlag); break;
            case Vorm::PcNatuur:
                if (IsPositief(s.Opp.Natuur)) el.ZetTekst(r.Tag, FormatFloat("0", p.PcNatuur));
                break;
        }
    }
}

}  // namespace

void SchrijfVoorraden(TPlanSchrijving& s, TVoorraadDeel deel) {
    const zr::TXMLPLANType plan = s.El;
    const Element sectie = deel == TVoorraadDeel::Begin    ? Element(plan.VRDBEGIN())
                           : deel == TVoorraadDeel::Aanleg ? Element(plan.VRDAANLEG())
                                                           : Element(plan.VRDEIND());
    const std::uint8_t deelMasker = deel == TVoorraadDeel::Begin ? Begin : deel == TVoorraadDeel::Aanleg ? Aanleg : Eind;
    for (int k = 0; k < 5; ++k)
        for (const RecVoorraadPartij& p : Lijst(s.Invoer, deel, k))
            if (!p.Omschr.empty()) SchrijfPartij(s, NieuwItem(sectie, kSoorten[k].Tag), p, kSoorten[k].Masker, deelMasker);
}

}  // namespace tolvane::zr013schrijver
