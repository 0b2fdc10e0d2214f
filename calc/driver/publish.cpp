#include "calc/driver/publish.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "model/calc_output_fields.h"
#include "model/error.h"

namespace tolvane {

namespace {

[[noreturn]] void GeenEindigGetal(const std::string& naam, extended waarde) { GeenEindigeUitkomst(naam, waarde); }

// The name of a member with its indices ("ExcretieForf_Dier[2][1]"); only built when a message or
// the list of published numbers needs it.
std::string VeldNaam(const TVeldRij& rij, std::initializer_list<int> index) {
    std::string naam = rij.Naam;
    for (int i : index) naam += "[" + std::to_string(i) + "]";
    return naam;
}

}  // namespace

namespace {

// The guarded results whose input the user can be pointed to, by the start of their name (a
// dump column, an output member, or a member's part after its record's name), in the words of
// the input sheets. The longest start that fits wins; a result of none of them is named with the
// calculation step it arose in.
struct TInvoerVanUitkomst {
    std::string_view begin;
    std::string_view invoer;
};
constexpr std::string_view kVoer = "Voer: hoeveelheid en gehalten van de voerpartijen (begin, aanleg, eind)";
constexpr std::string_view kVeen = "Bodem: veen kustvlakte (peilen, maaiveld, slootafstand, drainage)";
constexpr TInvoerVanUitkomst kInvoerVanUitkomst[] = {
    {"BehVem_", kVoer},
    {"Voeding_", kVoer},
    {"VoedingOvg_", kVoer},
    {"Voer_", kVoer},
    {"Voer", kVoer},
    {"Verhouding_Vrd", kVoer},
    {"Opname_Vg", kVoer},
    {"Efficientie_Voer", kVoer},
    {"KvPer", kVoer},
    {"RvPer", kVoer},
    {"BpPer", kVoer},
    {"OvGraas_Opname", "Neventakken: overige graasdieren (aantallen)"},
    {"ExcretieForf_Melkvee", "Veestapel: aantallen melkkoeien, pinken en kalveren"},
    {"ExcretieForf_Ovgraas", "Neventakken: overige graasdieren (aantallen)"},
    {"MelkPerHa", "Veestapel: melkproductie"},
    {"MeetmelkPer", "Veestapel: melkproductie"},
    {"ProductieCMelk.", "Veestapel: melkproductie"},
    {"OS_Mest_Melkvee.dvw_weid", "Weiden en zomerstalvoeren: dagen en uren van de koeien"},
    {"corgan_kust_winpeil", "Bodem: veen kustvlakte, winterpeil"},
    {"corgan_kust_zompeil", "Bodem: veen kustvlakte, zomerpeil"},
    {"corgan_kust_maaiveld", "Bodem: veen kustvlakte, maaiveld"},
    {"corgan_kust_slootafs", "Bodem: veen kustvlakte, slootafstand"},
    {"corgan_kust_drainondw", "Bodem: veen kustvlakte, onderwaterdrainage"},
    {"corgan_kust_draindruk", "Bodem: veen kustvlakte, drukdrainage"},
    {"corgan_kust", kVeen},
    {"corgan_", "Bodem: organische gronden"},
    {"CO2_Add_Veen", kVeen},
    {"BEC_Miner", "Bodem: minerale gronden (organische stof, lutum, areaal)"},
    {"CO2_Ene", "Energie: verbruik en productie"},
    // The greenhouse module's own guards, by routine: the energy a farm registers.
    {"ElekEigenProductie.", "Energie: verbruik en productie"},
    {"ElekInkoop.", "Energie: verbruik en productie"},
    {"ElekVerbruik.", "Energie: verbruik en productie"},
    {"GasEigenProductie.", "Energie: verbruik en productie"},
    {"GasInkoop.", "Energie: verbruik en productie"},
    {"GasVerbruik.", "Energie: verbruik en productie"},
    {"PropVerbruik.", "Energie: verbruik en productie"},
    {"OlieVerbruik.", "Energie: verbruik en productie"},
    {"DiesVerbruik.", "Energie: verbruik en productie"},
    {"Elek_kwh", "Energie: verbruik en productie"},
    {"Gas_m3", "Energie: verbruik en productie"},
    {"Dies_ltr", "Energie: verbruik en productie"},
};

std::string_view InvoerVanUitkomst(std::string_view naam) {
    std::string_view beste;
    std::size_t lengte = 0;
    // "Broeikasgassen.CO2_Add_Veen" is looked up as itself and as "CO2_Add_Veen".
    for (std::size_t plek = 0;;) {
        const std::string_view deel = naam.substr(plek);
        for (const TInvoerVanUitkomst& r : kInvoerVanUitkomst)
            if (deel.starts_with(r.begin) && r.begin.size() > lengte) beste = r.invoer, lengte = r.begin.size();
        plek = naam.find('.', plek);
        if (plek == std::string_view::npos) break;
        ++plek;
    }
    return beste;
}

}  // namespace

std::string GeenEindigeUitkomstTekst(std::string_view naam, extended waarde, std::string_view stap) {
    const std::string soort = std::isnan(waarde) ? "NaN" : "oneindig";
    const std::string_view invoer = InvoerVanUitkomst(naam);
    const std::string uitkomst = "(uitkomst " + std::string(naam) + ", " + soort + ")";
    if (!invoer.empty())
        return "Controleer de invoer bij \"" + std::string(invoer) +
               "\" op te grote of onmogelijke waarden: de berekening geeft daarmee geen eindig getal " + uitkomst + ".";
    if (!stap.empty())
        return "Controleer de invoer op te grote of onmogelijke waarden: de berekening geeft in de stap \"" +
               std::string(stap) + "\" geen eindig getal " + uitkomst + ".";
    return "Uitkomst " + std::string(naam) + " is geen eindig getal (" + soort +
           "); controleer de invoer op te grote of onmogelijke waarden.";
}

EGeenEindigeUitkomst::EGeenEindigeUitkomst(std::string_view naam, extended waarde, std::string_view stap)
    : EFout(GeenEindigeUitkomstTekst(naam, waarde, stap)), naam_(naam), waarde_(waarde), stap_(stap) {}

void GeenEindigeUitkomst(std::string_view naam, extended waarde) { throw EGeenEindigeUitkomst(naam, waarde, {}); }

std::string EindigeTekst(std::string_view naam, std::string_view patroon, extended waarde, bool nietNul) {
    if (!std::isfinite(waarde)) GeenEindigeUitkomst(naam, waarde);
    return nietNul ? FormatNietNul(patroon, waarde) : FormatFloat(patroon, waarde);
}

bool IsGeenEindigGetal(std::string_view tekst) {
    const auto begin = tekst.find_first_not_of(' ');
    if (begin == std::string_view::npos) return false;
    tekst.remove_prefix(begin);
    if (tekst.front() == '+' || tekst.front() == '-') tekst.remove_prefix(1);
    if (!tekst.starts_with("INF") && !tekst.starts_with("NAN")) return false;
    // What may follow a formatted number: blanks and a unit of signs, never a letter or digit.
    for (char c : tekst.substr(3))
        if (std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

namespace {

extended GeenEindigeWaarde(std::string_view tekst) {
    return tekst.find("INF") != std::string_view::npos ? std::numeric_limits<extended>::infinity()
                                                       : std::numeric_limits<extended>::quiet_NaN();
}

}  // namespace

void ControleerEindigeTekst(std::string_view naam, std::string_view tekst) {
    if (IsGeenEindigGetal(tekst)) GeenEindigeUitkomst(naam, GeenEindigeWaarde(tekst));
}

void ControleerEindigeTekst(std::string_view soort, std::string_view naam, std::string_view tekst) {
    if (IsGeenEindigGetal(tekst))
        GeenEindigeUitkomst(std::string(soort) + " " + std::string(naam), GeenEindigeWaarde(tekst));
}

// Inside each setter: every published number looks up its member.
inline void* TPublicatie::Adres(const TVeldRij& rij, std::initializer_list<int> index, TVeldSoort soort) const {
    unsigned char* adres = reinterpret_cast<unsigned char*>(&ctx_.Uitvoer) + rij.Plek;
    const TVeldRij* r = &rij;
    for (const int i : index) {
        // One unsigned comparison covers both bounds.
        const unsigned plek = static_cast<unsigned>(i) - static_cast<unsigned>(r->Laag);
        if (r->Soort != TVeldSoort::Reeks || plek > static_cast<unsigned>(r->Hoog - r->Laag)) AdresFout(rij, index, soort);
        r = r->Element;
        adres += plek * r->Grootte;
    }
    if (r->Soort != soort) AdresFout(rij, index, soort);
    return adres;
}

void TPublicatie::AdresFout(const TVeldRij& rij, std::initializer_list<int> index, TVeldSoort soort) const {
    const TVeldRij* r = &rij;
    std::string naam = rij.Naam;
    for (int i : index) {
        if (r->Soort != TVeldSoort::Reeks) throw EFout("Publiceren: " + naam + " heeft geen index");
        ControleerIndex("Publiceren: " + naam, "index", i, r->Laag, r->Hoog);
        naam += "[" + std::to_string(i) + "]";
        r = r->Element;
    }
    if (r->Soort != soort) throw EFout("Publiceren: " + naam + " is geen veld van deze soort");
    throw EFout("Publiceren: " + naam);
}

// Inside each setter: a published number passes here by the thousand, and Zet's constant
// `nietNul` takes its test away.
[[gnu::always_inline]] inline void TPublicatie::SchrijfTekst(std::string& doel, const TVeldRij& rij,
                                                             std::initializer_list<int> index, extended waarde,
                                                             bool nietNul) const {
    // Results are single precision: what a single cannot hold is no result.
    if (!std::isfinite(static_cast<float>(waarde))) GeenEindigGetal(VeldNaam(rij, index), waarde);
    if (ctx_.Gepubliceerd) ctx_.Gepubliceerd->push_back({VeldNaam(rij, index), waarde});
    if (nietNul && waarde == 0) {
        doel.clear();
        return;
    }
    const char* const patroon = rij.Patroon ? rij.Patroon : "0.####";
    // Nearly every number takes the shortcut: digits and the separator in force only.
    char buf[kSnelOpmaakRuimte];
    char* const eind = buf + sizeof buf;
    // The run's texts keep the separator the run started with, also when the process's setting
    // changed since.
    if (const char* const begin = FormatFloatSnel(patroon, waarde, eind, ctx_.Decimaalteken)) {
        // Straight into the member: its storage holds the text that was there.
        doel.clear();
        doel.append(begin, static_cast<std::size_t>(eind - begin));
    } else {
        FormatFloatIn(doel, patroon, waarde);
        MetDecimaalteken(doel, ctx_.Decimaalteken);
    }
}

void TPublicatie::Zet(const TVeldRij& rij, std::initializer_list<int> index, extended waarde) {
    SchrijfTekst(*static_cast<std::string*>(Adres(rij, index, TVeldSoort::Tekst)), rij, index, waarde, false);
}

void TPublicatie::ZetNietNul(const TVeldRij& rij, std::initializer_list<int> index, extended waarde) {
    SchrijfTekst(*static_cast<std::string*>(Adres(rij, index, TVeldSoort::Tekst)), rij, index, waarde, true);
}

void TPublicatie::ZetTekst(const TVeldRij& rij, std::initializer_list<int> index, const std::string& tekst) {
    *static_cast<std::string*>(Adres(rij, index, TVeldSoort::Tekst)) = tekst;
}

void TPublicatie::ZetTekst(const TVeldRij& rij, std::initializer_list<int> index, std::string&& tekst) {
    *static_cast<std::string*>(Adres(rij, index, TVeldSoort::Tekst)) = std::move(tekst);
}

void TPublicatie::ZetGetal(const TVeldRij& rij, std::initializer_list<int> index, extended waarde) {
    auto* doel = static_cast<float*>(Adres(rij, index, TVeldSoort::Single));
    const float w = static_cast<float>(waarde);
    if (!std::isfinite(w)) GeenEindigGetal(VeldNaam(rij, index), w);
    if (ctx_.Gepubliceerd) ctx_.Gepubliceerd->push_back({VeldNaam(rij, index), waarde});
    *doel = w;
}

namespace {

// Where the singles of the output lie, as runs of adjacent members (byte offset, count) in the
// order the field walk meets them. The layout is fixed, so the list is made once.
struct TSingles {
    std::size_t Plek, Aantal;
};

void VerzamelSingles(const TVeldRij& rij, std::size_t plek, std::vector<TSingles>& uit) {
    switch (rij.Soort) {
        case TVeldSoort::Record:
            for (const TVeldRij& sub : rij.Sub().Rijen) VerzamelSingles(sub, plek + sub.Plek, uit);
            break;
        case TVeldSoort::Reeks:
            for (int i = rij.Laag; i <= rij.Hoog; ++i)
                VerzamelSingles(*rij.Element, plek + static_cast<std::size_t>(i - rij.Laag) * rij.Element->Grootte,
                                uit);
            break;
        case TVeldSoort::Single:
            if (!uit.empty() && uit.back().Plek + uit.back().Aantal * sizeof(float) == plek)
                ++uit.back().Aantal;
            else
                uit.push_back({plek, 1});
            break;
        default: break;
    }
}

const std::vector<TSingles>& SinglesVanUitvoer() {
    static const std::vector<TSingles> singles = [] {
        std::vector<TSingles> s;
        for (const TVeldRij& rij : VeldTabel<TRekenUitvoer>().Rijen) VerzamelSingles(rij, rij.Plek, s);
        return s;
    }();
    return singles;
}

}  // namespace

std::string EersteOneindigeUitkomst(const TRekenUitvoer& uitvoer, float* waarde) {
    // Nearly always every number is finite: the quick look over the singles decides that, and only
    // a number that is not has its name looked up by the walk over the named fields.
    const auto* basis = reinterpret_cast<const unsigned char*>(&uitvoer);
    bool alleEindig = true;
    for (const TSingles& s : SinglesVanUitvoer()) {
        for (std::size_t k = 0; k < s.Aantal && alleEindig; ++k) {
            float w;
            std::memcpy(&w, basis + s.Plek + k * sizeof(float), sizeof w);
            alleEindig = std::isfinite(w);
        }
        if (!alleEindig) break;
    }
    if (alleEindig) return {};
    std::string eerste;
    DoorloopVelden(VeldTabel<TRekenUitvoer>().Rijen, &uitvoer, "",
                   [&](const std::string& naam, const TVeldRij& rij, const void* adres) {
                       if (eerste.empty() && rij.Soort == TVeldSoort::Single &&
                           !std::isfinite(*static_cast<const float*>(adres))) {
                           eerste = naam;
                           if (waarde) *waarde = *static_cast<const float*>(adres);
                       }
                   });
    return eerste;
}

}  // namespace tolvane
