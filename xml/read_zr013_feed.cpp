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

// The kinds of lot, the three sections and the element table of a lot, shared with the writer.
using zr013::Gk, zr013::Sm, zr013::Nt, zr013::Kv, zr013::Mp;
using zr013::Begin, zr013::Aanleg, zr013::Eind;
using zr013::kVoerRegels, zr013::kVoerSoorten, zr013::Om, zr013::P, zr013::VoerRegel, zr013::VoerSoort, zr013::Vw;

std::span<RecVoorraadPartij> Lijst(TSchermInvoer& inv, TVoorraadDeel deel, int soort) {
    return zr013::VoerLijst(inv, static_cast<int>(deel), soort);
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

bool VoorwaardeGeldt(const TPlanLezing& l, const VoerRegel& r, std::uint8_t soort, std::uint8_t deel, const Element& el,
                     VoerVragen& vragen) {
    const bool kring = l.Invoer.IsVersieKring;
    switch (r.Voorwaarde) {
        case Vw::Altijd: return true;
        case Vw::Kring: return kring;
        // A navigator plan calculates the cycle without being a cycle edition; the additive in
        // its concentrates is what its planned methane measure rests on.
        case Vw::KringAdd: return (kring || l.Profiel.Familie == xml_qf) && vragen.SpecAdd();
        case Vw::KringCH4: return kring && vragen.SpecCH4();
        case Vw::KringCFP: return kring && vragen.SpecCFP();
        case Vw::KringCFPZonderCO2ex:
            if (!kring || !vragen.SpecCFP()) return false;
            if (soort != Kv || deel == Aanleg) return true;
            // The lot's co2ex as that row reads it, whichever comes first in the table.
            {
                const std::string co2ex = xml::DocFormatTekst0(el, "co2ex");
                return co2ex.empty() || co2ex == "0";
            }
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
    for (const VoerRegel& r : kVoerRegels) {
        if (IsSpeciaal(r.Voorwaarde) && !(speciaal & soort)) continue;
        if (!(r.Soorten & soort) || !(r.Delen & deel) || !VoorwaardeGeldt(l, r, soort, deel, el, vragen)) continue;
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
    const Element sectie = zr013::VoerSectie(zr::TXMLPLANType(l.El), static_cast<int>(deel));
    const std::uint8_t deelMasker = zr013::VoerDeelMasker(static_cast<int>(deel));
    for (int s = 0; s < 5; ++s) {
        const VoerSoort& soort = kVoerSoorten[s];
        const std::span<RecVoorraadPartij> partijen = Lijst(l.Invoer, deel, s);
        const xml::LijstBasis elementen(sectie.Knoop(), soort.Tag);
        const int n = BinnenGrens(l, elementen, sectie, soort.Tag, static_cast<int>(partijen.size()), "partijen");
        for (int i = 0; i < n; ++i) LeesPartij(l, elementen.Nodes(i), partijen[i], soort.Masker, deelMasker);
    }
    // The protein nitrogen of every lot of the section, read or not; most lots are empty.
    const std::string nul = FormatFloat("0.00", 0);
    for (int s = 0; s < 5; ++s)
        for (RecVoorraadPartij& p : Lijst(l.Invoer, deel, s))
            p.N = p.RE.empty() ? nul
                               : FormatFloat("0.00", static_cast<extended>(TekstNaarGetal(p.RE)) / kVoerSoorten[s].EiwitFactor);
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
                p.SoortNr = zoek(l.Normen, kVoerSoorten[s].Groep, p.Voercod);
                if (p.SoortNr >= 0) continue;
                p.SoortNr = -1;
                const std::string lijst = std::string(kDelen[static_cast<int>(deel)]) + kSoortNamen[s];
                onbekend += "\n" + OnbekendeTekst(lijst + "[" + std::to_string(i + 1) + "]",
                                                  "voercode voor " + NaamVan(kVoerSoorten[s].Groep), p.Voercod);
            }
        }
    }
    if (!onbekend.empty())
        MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam, onbekend + "\n\nDeze partijen hebben geen voersoort.");
}

}  // namespace tolvane::zr013lezer
