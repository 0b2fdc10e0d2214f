// Sections VRDBEGIN, VRDAANLEG and VRDEIND (feed stocks) of the schema-13 reader and the
// numbering of the feed lots against the feed norms. One table says, per element, which
// field it fills, how, for which kinds of lot, in which of the three sections and when.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "xml/read_zr013_sections.h"

namespace tolvane::zr013lezer {

namespace {

// Kinds of lot (a mask) and the three sections (a mask).
enum : std::uint8_t { Gk = 1, Sm = 2, Nt = 4, Kv = 8, Mp = 16, Alle = 31, RuwKv = Gk | Sm | Nt | Kv };
enum : std::uint8_t { Begin = 1, Aanleg = 2, Eind = 4, Overal = 7 };

enum class Vw : std::uint8_t {
    Altijd,
    Kring,      // the plan's IsVersieKring
    KringAdd,   // ... and the feed code has an additive
    KringCH4,   // ... and the feed code has its own methane values
    KringCFP,   // ... and the feed code has its own footprint
    // As KringCFP; a concentrate lot of the start or end stock moreover only when its CO2ex
    // (read just before) is empty or "0".
    KringCFPZonderCO2ex,
    Schema1050,       // the document's schema number is 1050
    Vem2022,          // the version carries vem2022
    NatuurPositief,   // the plan's nature area is positive
};
enum class Om : std::uint8_t { Tekst, F0, F1, F2, Boolean, WaarAankoop, PcNatuur };

using P = RecVoorraadPartij;
struct VoerRegel {
    const char* Tag;
    std::uint8_t Soorten, Delen;
    Vw Voorwaarde;
    Om Omzetting;
    std::string& (*Tekst)(P&) = nullptr;  // text fields
    bool P::*Vlag = nullptr;              // Boolean fields
};

#define TEKST(veld) [](P& p) -> std::string& { return p.veld; }
const VoerRegel kRegels[] = {
    {"omschr", Alle, Overal, Vw::Altijd, Om::Tekst, TEKST(Omschr)},
    {"voercod", Alle, Overal, Vw::Altijd, Om::Tekst, TEKST(Voercod)},
    {"aankoop", RuwKv, Overal, Vw::Altijd, Om::Boolean, nullptr, &P::Aankoop},
    {nullptr, Mp, Overal, Vw::Altijd, Om::WaarAankoop},
    {"buurt", RuwKv, Overal, Vw::Schema1050, Om::Boolean, nullptr, &P::Buurt},
    {"hoev", Alle, Overal, Vw::Altijd, Om::F0, TEKST(Hoev)},
    {"verkoop", Alle, Begin | Aanleg, Vw::Altijd, Om::F0, TEKST(Verk)},
    {"ds", Alle, Overal, Vw::Altijd, Om::F0, TEKST(DS)},
    {"vem", Alle, Overal, Vw::Altijd, Om::F0, TEKST(VEMex)},
    {"vem2022", Alle, Overal, Vw::Vem2022, Om::F0, TEKST(VEM)},
    {"re", Alle, Overal, Vw::Altijd, Om::F0, TEKST(RE)},
    {"p", Alle, Overal, Vw::Altijd, Om::F2, TEKST(P)},
    {"ras", Gk | Sm, Overal, Vw::Altijd, Om::F0, TEKST(RAS)},
    {"ndf", Gk | Sm, Overal, Vw::Kring, Om::F0, TEKST(NDF)},
    {"zet", Sm, Overal, Vw::Kring, Om::F0, TEKST(ZET)},
    {"sil", Kv, Overal, Vw::KringAdd, Om::F1, TEKST(SIL)},
    {"bov", Kv, Overal, Vw::KringAdd, Om::F2, TEKST(BOV)},
    {"ch4_0", Gk | Nt | Kv, Overal, Vw::KringCH4, Om::F2, TEKST(CH4[1])},
    {"ch4_40", Gk | Nt | Kv, Overal, Vw::KringCH4, Om::F2, TEKST(CH4[2])},
    {"ch4_80", Gk | Nt | Kv, Overal, Vw::KringCH4, Om::F2, TEKST(CH4[3])},
    {"co2ex", Kv, Begin | Eind, Vw::KringCFP, Om::F0, TEKST(CO2ex)},
    {"co2b", Nt | Kv, Overal, Vw::KringCFPZonderCO2ex, Om::F0, TEKST(CO2b)},
    {"co2f", Nt | Kv, Overal, Vw::KringCFPZonderCO2ex, Om::F0, TEKST(CO2f)},
    {"co2l", Nt | Kv, Overal, Vw::KringCFPZonderCO2ex, Om::F0, TEKST(CO2l)},
    {"co2v", Nt | Kv, Overal, Vw::KringCFPZonderCO2ex, Om::F0, TEKST(CO2v)},
    {"pcnatuur", Gk, Aanleg, Vw::NatuurPositief, Om::PcNatuur},
};
#undef TEKST

// The five kinds of lot: element, mask, feed group and the lists of the three sections.
struct Soort {
    const char* Tag;
    std::uint8_t Masker;
    TvoerCat Groep;
    extended EiwitFactor;  // crude protein per nitrogen
};
constexpr Soort kSoorten[] = {
    {"Graskuil", Gk, voer_gk, 6.25L}, {"Snijmais", Sm, voer_sm, 6.25L}, {"Overigrvbp", Nt, voer_nt, 6.25L},
    {"Krachtvoer", Kv, voer_kv, 6.25L}, {"Melkpoeder", Mp, voer_mp, 6.38L},
};

// The lots of one kind in one section, as a span over the plan's fixed array.
std::span<RecVoorraadPartij> Lijst(TSchermInvoer& inv, TVoorraadDeel deel, int soort) {
    auto s = [](auto& arr) { return std::span<RecVoorraadPartij>(arr.begin(), arr.end()); };
    switch (deel) {
        case TVoorraadDeel::Begin: {
            std::span<RecVoorraadPartij> l[] = {s(inv.VrdBeginGk), s(inv.VrdBeginSm), s(inv.VrdBeginNt),
                                                s(inv.VrdBeginKv), s(inv.VrdBeginMp)};
            return l[soort];
        }
        case TVoorraadDeel::Aanleg: {
            std::span<RecVoorraadPartij> l[] = {s(inv.VrdAanlegGk), s(inv.VrdAanlegSm), s(inv.VrdAanlegNt),
                                                s(inv.VrdAanlegKv), s(inv.VrdAanlegMp)};
            return l[soort];
        }
        case TVoorraadDeel::Eind: break;
    }
    std::span<RecVoorraadPartij> l[] = {s(inv.VrdEindGk), s(inv.VrdEindSm), s(inv.VrdEindNt), s(inv.VrdEindKv),
                                        s(inv.VrdEindMp)};
    return l[soort];
}

std::uint8_t DeelMasker(TVoorraadDeel deel) {
    switch (deel) {
        case TVoorraadDeel::Begin: return Begin;
        case TVoorraadDeel::Aanleg: return Aanleg;
        case TVoorraadDeel::Eind: return Eind;
    }
    return 0;
}

// The questions about one lot's feed code, each asked of the norms once: several elements
// depend on the same answer, and the code is read before any of them.
class VoerVragen {
public:
    VoerVragen(const TPlanLezing& l, const P& p) : l_(l), p_(p) {}
    bool SpecAdd() { return Antwoord(add_, l_.Opties.Normvragen.IsVoer_SpecAdd); }
    bool SpecCH4() { return Antwoord(ch4_, l_.Opties.Normvragen.IsVoer_SpecCH4); }
    bool SpecCFP() { return Antwoord(cfp_, l_.Opties.Normvragen.IsVoer_SpecCFP); }

private:
    bool Antwoord(std::int8_t& onthouden, const std::function<bool(TNormen*, const std::string&)>& vraag) {
        if (onthouden < 0) onthouden = vraag && vraag(l_.Normen, p_.Voercod);
        return onthouden != 0;
    }
    const TPlanLezing& l_;
    const P& p_;
    std::int8_t add_ = -1, ch4_ = -1, cfp_ = -1;  // -1: not asked yet
};

bool VoorwaardeGeldt(const TPlanLezing& l, const VoerRegel& r, std::uint8_t soort, std::uint8_t deel, const P& p,
                     VoerVragen& vragen) {
    const bool kring = l.Invoer.IsVersieKring;
    switch (r.Voorwaarde) {
        case Vw::Altijd: return true;
        case Vw::Kring: return kring;
        case Vw::KringAdd: return kring && vragen.SpecAdd();
        case Vw::KringCH4: return kring && vragen.SpecCH4();
        case Vw::KringCFP: return kring && vragen.SpecCFP();
        case Vw::KringCFPZonderCO2ex:
            if (!kring || !vragen.SpecCFP()) return false;
            return soort != Kv || deel == Aanleg || p.CO2ex.empty() || p.CO2ex == "0";
        case Vw::Schema1050: return l.Invoer.XML_Schema == 1050;
        case Vw::Vem2022: return l.Profiel.Vem2022;
        case Vw::NatuurPositief: return IsPositief(l.Opp.Natuur);
    }
    return false;
}

// The kinds of lot that carry the special values of their feed code, by version.
std::uint8_t MetSpeciaal(const TZRProfiel& profiel) {
    return static_cast<std::uint8_t>(Kv | (profiel.GraskuilCH4 ? Gk : 0) | (profiel.OverigrvbpSpeciaal ? Nt : 0));
}

bool IsSpeciaal(Vw v) {
    return v == Vw::KringAdd || v == Vw::KringCH4 || v == Vw::KringCFP || v == Vw::KringCFPZonderCO2ex;
}

void LeesPartij(const TPlanLezing& l, const Element& el, P& p, std::uint8_t soort, std::uint8_t deel) {
    VoerVragen vragen(l, p);
    const std::uint8_t speciaal = MetSpeciaal(l.Profiel);
    for (const VoerRegel& r : kRegels) {
        if (IsSpeciaal(r.Voorwaarde) && !(speciaal & soort)) continue;
        if (!(r.Soorten & soort) || !(r.Delen & deel) || !VoorwaardeGeldt(l, r, soort, deel, p, vragen)) continue;
        switch (r.Omzetting) {
            case Om::Tekst: r.Tekst(p) = el.LeesTekst(r.Tag); break;
            case Om::F0: r.Tekst(p) = xml::DocFormatTekst0(el, r.Tag); break;
            case Om::F1: r.Tekst(p) = xml::DocFormatTekst1(el, r.Tag); break;
            case Om::F2: r.Tekst(p) = xml::DocFormatTekst2(el, r.Tag); break;
            case Om::Boolean: p.*r.Vlag = el.LeesBoolean(r.Tag); break;
            case Om::WaarAankoop: p.Aankoop = true; break;
            case Om::PcNatuur: {
                const std::int64_t w = Round(xml::DocGetal(el, r.Tag));
                if (w < INT32_MIN || w > INT32_MAX) throw EFout("pcnatuur buiten bereik: " + el.LeesTekst(r.Tag));
                p.PcNatuur = static_cast<std::int32_t>(w);
                break;
            }
        }
    }
}

}  // namespace

void LeesVoorraden(TPlanLezing& l, TVoorraadDeel deel) {
    const zr::TXMLPLANType plan = l.El;
    const Element sectie = deel == TVoorraadDeel::Begin    ? Element(plan.VRDBEGIN())
                           : deel == TVoorraadDeel::Aanleg ? Element(plan.VRDAANLEG())
                                                           : Element(plan.VRDEIND());
    const std::uint8_t deelMasker = DeelMasker(deel);
    for (int s = 0; s < 5; ++s) {
        const Soort& soort = kSoorten[s];
        const std::span<RecVoorraadPartij> partijen = Lijst(l.Invoer, deel, s);
        const xml::LijstBasis elementen(sectie.Knoop(), soort.Tag);
        const int n = std::min(elementen.Count(), static_cast<int>(partijen.size()));
        for (int i = 0; i < n; ++i) LeesPartij(l, elementen.Nodes(i), partijen[i], soort.Masker, deelMasker);
    }
    // The protein nitrogen of every lot of the section, read or not; most lots are empty.
    const std::string nul = FormatFloat("0.00", 0);
    for (int s = 0; s < 5; ++s)
        for (RecVoorraadPartij& p : Lijst(l.Invoer, deel, s))
            p.N = p.RE.empty() ? nul
                               : FormatFloat("0.00", static_cast<extended>(TekstNaarGetal(p.RE)) / kSoorten[s].EiwitFactor);
}

void NummerVoerpartijen(TPlanLezing& l) {
    const auto& zoek = l.Opties.Normvragen.ZoekVoerNr_Code;
    if (!zoek) return;  // without feed norms the lots stay unnumbered
    // A code the norms do not know leaves the lot without a feed (-1); the lots are named in one
    // warning per plan, as the native-file reader does.
    static constexpr const char* kDelen[] = {"VrdBegin", "VrdAanleg", "VrdEind"};
    static constexpr const char* kSoortNamen[] = {"Gk", "Sm", "Nt", "Kv", "Mp"};
    std::string onbekend;
    for (TVoorraadDeel deel : {TVoorraadDeel::Begin, TVoorraadDeel::Aanleg, TVoorraadDeel::Eind}) {
        for (int s = 0; s < 5; ++s) {
            const std::span<RecVoorraadPartij> partijen = Lijst(l.Invoer, deel, s);
            for (std::size_t i = 0; i < partijen.size(); ++i) {
                RecVoorraadPartij& p = partijen[i];
                if (p.Voercod.empty()) continue;
                p.SoortNr = zoek(l.Normen, kSoorten[s].Groep, p.Voercod);
                if (p.SoortNr >= 0) continue;
                p.SoortNr = -1;
                const std::string lijst = std::string(kDelen[static_cast<int>(deel)]) + kSoortNamen[s];
                onbekend += "\n" + OnbekendeTekst(lijst + "[" + std::to_string(i + 1) + "]",
                                                  "voercode voor " + NaamVan(kSoorten[s].Groep), p.Voercod);
            }
        }
    }
    if (!onbekend.empty())
        MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam, onbekend + "\n\nDeze partijen hebben geen voersoort.");
}

}  // namespace tolvane::zr013lezer
