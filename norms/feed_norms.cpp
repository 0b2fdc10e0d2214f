/*
 * Finds feeds in the norm store's table by position, name or code, and completes that table once
 * the feed lists are filled. The lookups reach a group's list through one selector and number
 * feeds from 1, so a number found by name or code can go straight to the lookup by position. The
 * completion derives the feed counts, the upper-case code lists and the standard feed numbers from
 * those lists. It has to run after the lists are filled, and again when they change, because the
 * numbers are positions.
 */
#include "norms/feed_norms.h"

#include <algorithm>

#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"

namespace tolvane {

namespace {

// Deduces constness from the table passed in: a const table yields a pointer to a const list. A
// group without a list gives nullptr, and each caller decides whether that raises or counts as not
// found.
template <typename V>
auto* LijstVan(V& v, TvoerCat cat) {
    switch (cat) {
        case voer_vg: return &v.LstVg;
        case voer_gk: return &v.LstGk;
        case voer_sm: return &v.LstSm;
        case voer_nt: return &v.LstNt;
        case voer_kv: return &v.LstKv;
        case voer_mp: return &v.LstMp;
        // The cast keeps the deduced return type equal to that of the other cases; a bare nullptr
        // would not compile.
        default: return static_cast<decltype(&v.LstVg)>(nullptr);
    }
}

// Applied to both sides of a name comparison, so "Snijmais kuil" and "SNIJMAISKUIL" give the same
// key.
std::string NaamSleutel(std::string_view naam) { return VerwijderSpaties(HoofdLetters(naam)); }

// Shared by the full-code and fragment lookups, so a missing standard feed also reports under the
// name ZoekVoerNr_Code.
[[noreturn]] void OnbekendeCode(TvoerCat cat, std::string_view code) {
    throw EFout("ZoekVoerNr_Code: Onbekende voercode voor " + NaamVan(cat) + ": " + std::string(code));
}

// Number of the first feed whose code equals the code ignoring case; -1 when none does.
std::int32_t ExacteCode(const std::vector<TVoer>& lijst, std::string_view code) {
    for (std::size_t i = 0; i < lijst.size(); ++i)
        if (GelijkZonderHoofdletters(lijst[i].Voer_Cod, code)) return static_cast<std::int32_t>(i + 1);
    return -1;
}

// The standard feeds' code fragments ("EV_graan" for every cereal code): a feed with exactly
// that code wins, else the first whose code contains it.
std::int32_t ZoekCodeDeel(const TNormen_Voer& v, TvoerCat cat, std::string_view deel) {
    const auto& lijst = v.Lijst(cat);
    // The exact pass must come first: with "EV_graan1" at position 1 and "EV_graan" at 2, the
    // fragment "EV_graan" has to give 2, while the containment search alone would give 1.
    if (std::int32_t nr = ExacteCode(lijst, deel); nr > 0) return nr;
    std::string gezocht = HoofdLetters(deel);
    for (std::size_t i = 0; i < lijst.size(); ++i)
        if (HoofdLetters(lijst[i].Voer_Cod).find(gezocht) != std::string::npos)
            return static_cast<std::int32_t>(i + 1);
    OnbekendeCode(cat, deel);
}

struct StandaardVoer {
    TvoerCat cat;
    std::string_view tekst;
    bool opNaam;  // by name, else by code fragment
    // Member of TVoerNummers that receives the number found, so one loop can fill them all.
    std::int32_t TVoerNummers::*nummer;
};

// In the order in which the standard feeds are looked up.
constexpr StandaardVoer StandaardVoeders[] = {
    {voer_vg, "Weiden", true, &TVoerNummers::VoerNr_Vg},
    {voer_gk, "Graskuil/grasbalen", true, &TVoerNummers::VoerNr_Gk},
    {voer_sm, "Snijmais kuil", true, &TVoerNummers::VoerNr_Sm},
    {voer_nt, "Overig ruwvoer", true, &TVoerNummers::VoerNr_Nt},
    {voer_kv, "Mengvoer", true, &TVoerNummers::VoerNr_Kv},
    {voer_mp, "Kunstmelk", true, &TVoerNummers::VoerNr_Mp},
    {voer_vg, "Weiden", true, &TVoerNummers::VoerNr_Weiden},
    {voer_vg, "Zomerstalvoeren", true, &TVoerNummers::VoerNr_Zomerstal},
    {voer_gk, "Grashooi", true, &TVoerNummers::VoerNr_Grashooi},
    {voer_gk, "Grasvezelkuil ontsloten", true, &TVoerNummers::VoerNr_Grasvezel},
    {voer_kv, "Premix", true, &TVoerNummers::VoerNr_Premix},
    {voer_nt, "BP_meng", false, &TVoerNummers::VoerNr_BP_meng},
    {voer_kv, "EV_graan", false, &TVoerNummers::VoerNr_EV_graan},
    {voer_kv, "EV_peulvr", false, &TVoerNummers::VoerNr_EV_peulvr},
    {voer_kv, "EV_zaad", false, &TVoerNummers::VoerNr_EV_zaad},
    {voer_kv, "EV_coprod", false, &TVoerNummers::VoerNr_EV_coprod},
    {voer_kv, "EV_schroot", false, &TVoerNummers::VoerNr_EV_schroot},
    {voer_gk, "GK_overig", false, &TVoerNummers::VoerNr_GK_overig},
    {voer_sm, "SM_overig", false, &TVoerNummers::VoerNr_SM_overig},
    {voer_nt, "RV_overig", false, &TVoerNummers::VoerNr_RV_overig},
    {voer_nt, "BP_overig", false, &TVoerNummers::VoerNr_BP_overig},
    {voer_kv, "EV_overig", false, &TVoerNummers::VoerNr_EV_overig},
    {voer_kv, "EX_overig", false, &TVoerNummers::VoerNr_EX_overig},
    {voer_mp, "MP_overig", false, &TVoerNummers::VoerNr_MP_overig},
};

constexpr TvoerCat VoerGroepen[] = {voer_vg, voer_gk, voer_sm, voer_nt, voer_kv, voer_mp};

// Upper-cases only the code asked for, so the lists themselves must hold upper-case codes. The
// test for empty keeps a blank code from matching a blank entry.
bool InLijst(const std::vector<std::string>& lijst, std::string_view code) {
    if (code.empty()) return false;
    return std::find(lijst.begin(), lijst.end(), HoofdLetters(code)) != lijst.end();
}

}  // namespace

bool TVoer::IsGrassa() const { return HoofdLetters(Voer_Cod) == "GK_40900"; }
bool TVoer::IsGrasmeel() const { return HoofdLetters(Naam) == "GRASMEEL"; }

std::vector<TVoer>& TNormen_Voer::Lijst(TvoerCat cat) {
    auto* l = LijstVan(*this, cat);
    if (!l) throw EFout("GetVoerByNr: Onbekende voersoort: " + NaamVan(cat));
    return *l;
}

const std::vector<TVoer>& TNormen_Voer::Lijst(TvoerCat cat) const {
    auto* l = LijstVan(*this, cat);
    if (!l) throw EFout("GetVoerByNr: Onbekende voersoort: " + NaamVan(cat));
    return *l;
}

const TVoer* TNormen_Voer::GetVoerByNr(TvoerCat cat, std::int32_t nr) const {
    const auto& l = Lijst(cat);
    // Above the list's own count, not a process-wide one, so a store never reads past its list.
    if (nr > static_cast<std::int64_t>(l.size())) return nullptr;
    // Reached only for numbers not above the count; on an empty list, 1 gives nullptr and 0 raises
    // with index -1 in the text.
    if (nr < 1) throw EFout("List index out of bounds (" + std::to_string(nr - 1) + ")");
    return &l[static_cast<std::size_t>(nr - 1)];
}

TVoer* TNormen_Voer::GetVoerByNr(TvoerCat cat, std::int32_t nr) {
    // Casting const away is allowed because this overload runs only on a non-const table.
    return const_cast<TVoer*>(static_cast<const TNormen_Voer&>(*this).GetVoerByNr(cat, nr));
}

const TVoer* TNormen_Voer::GetVoerByNaam(TvoerCat cat, std::string_view naam) const {
    // Never nullptr: the name lookup either raises or returns a position within the list.
    return GetVoerByNr(cat, ZoekVoerNr_Naam(cat, naam));
}

std::int32_t TNormen_Voer::ZoekVoerNr_Naam(TvoerCat cat, std::string_view naam) const {
    // A group without a list skips the search and ends in the same error as an unknown name.
    if (const auto* l = LijstVan(*this, cat)) {
        std::string gezocht = NaamSleutel(naam);
        for (std::size_t i = 0; i < l->size(); ++i)
            if (NaamSleutel((*l)[i].Naam) == gezocht) return static_cast<std::int32_t>(i + 1);
    }
    throw EFout("ZoekVoerNr_Naam: Onbekende voernaam voor " + NaamVan(cat) + ": " + std::string(naam));
}

std::int32_t TNormen_Voer::ZoekVoerNr_Code(TvoerCat cat, std::string_view code) const {
    std::int32_t nr = VindVoerNr_Code(cat, code);
    // Only -1 raises; the 0 of an empty code passes through, and GetVoerByNr rejects it with an
    // index error.
    if (nr < 0) OnbekendeCode(cat, code);
    return nr;
}

std::int32_t TNormen_Voer::VindVoerNr_Code(TvoerCat cat, std::string_view code) const {
    // Tested before the group, so an empty code gives 0 even for a group without a list.
    if (code.empty()) return 0;
    auto* l = LijstVan(*this, cat);
    return l ? ExacteCode(*l, code) : -1;
}

bool TNormen_Voer::IsVoer_SpecCFP(std::string_view code) const { return InLijst(LstCodCFP, code); }
bool TNormen_Voer::IsVoer_SpecCH4(std::string_view code) const { return InLijst(LstCodCH4, code); }
bool TNormen_Voer::IsVoer_SpecAdd(std::string_view code) const { return InLijst(LstCodAdd, code); }

void TNormen_Voer::InitVoeders() {
    // Collected in a local and stored only at the end, so a lookup that raises leaves Nummers
    // untouched. The code lists are already rebuilt by then.
    TVoerNummers n;
    n.nVoerVg = static_cast<std::int32_t>(LstVg.size());
    n.nVoerGk = static_cast<std::int32_t>(LstGk.size());
    n.nVoerSm = static_cast<std::int32_t>(LstSm.size());
    n.nVoerNt = static_cast<std::int32_t>(LstNt.size());
    n.nVoerKv = static_cast<std::int32_t>(LstKv.size());
    n.nVoerMp = static_cast<std::int32_t>(LstMp.size());

    // Both lists start empty, so a second completion does not repeat their codes.
    LstCodCFP.clear();
    LstCodCH4.clear();
    for (TvoerCat cat : VoerGroepen)
        for (const auto& v : Lijst(cat)) {
            // Stored in upper case because InLijst compares exactly against an upper-cased code.
            if (v.Spec_CFP) LstCodCFP.push_back(HoofdLetters(v.Voer_Cod));
            if (v.Spec_CH4) LstCodCH4.push_back(HoofdLetters(v.Voer_Cod));
        }
    LstCodAdd = {"MV_STAND", "EX_937"};

    for (const auto& s : StandaardVoeders)
        n.*(s.nummer) = s.opNaam ? ZoekVoerNr_Naam(s.cat, s.tekst) : ZoekCodeDeel(*this, s.cat, s.tekst);
    // Second names for the same feeds, copied after the loop because it finds the numbers they
    // repeat.
    n.VoerNr_Mengvoer = n.VoerNr_Kv;
    n.VoerNr_Graskuil = n.VoerNr_Gk;
    n.VoerNr_Snijmais = n.VoerNr_Sm;
    Nummers = n;
}

}  // namespace tolvane
