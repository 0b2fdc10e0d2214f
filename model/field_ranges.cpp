/*
 * Checks the numbers of the screen input against their permitted ranges, reaching each one by its
 * byte offset in the record. Tabel() prepares everything on first use: it takes the rows from
 * bereik::VulRijen, resolves their member paths and conditions to offsets through TPlekZoeker, and
 * indexes them by control, field and element. A check then goes from offset through Getal to a
 * double, which BinnenBereik judges and the message functions put into words. Feed lots take a
 * second route: a list gives the place of the lot, a column the place within it, and VoerGrenzen
 * the bounds. BegrensVelden and VerhoogVoerNullen also change the input, and return a message for
 * each change.
 */
#include "model/field_ranges.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include "model/code_tables.h"
#include "model/enums.h"
#include "model/error.h"
#include "model/field_ranges_rows.h"
#include "model/field_table.h"
#include "model/numbers.h"
#include "model/screen_input.h"
#include "model/screen_input_fields.h"

namespace tolvane {

namespace {

// --- where a member path lies ------------------------------------------------------------------

struct TPlek {
    std::size_t plek = 0;
    TVeldSoort soort = TVeldSoort::Single;
};

// Member paths resolved against the field tables; each table's index is made once.
class TPlekZoeker {
public:
    // Walks the path one name at a time from the root table and adds up offsets on the way. For
    // "CH4[2]" with a lower bound of 1 it takes the offset of CH4 and adds (2 - 1) times the
    // element size. An unknown name, a subscript on something that is no array or a step into
    // something that is no record throws, so a mistyped row shows up when the table is built.
    TPlek Zoek(const TVeldTabel& wortel, std::string_view pad) {
        const TVeldTabel* tabel = &wortel;
        TPlek uit;
        std::size_t i = 0;
        auto fout = [&](const char* waarom) { return EFout("Veldbereik " + std::string(pad) + ": " + waarom); };
        for (;;) {
            // The last name has no separator after it; clipping npos to the length makes it run to
            // the end of the path.
            const std::size_t eind = std::min(pad.find_first_of(".[", i), pad.size());
            const TVeldRij* rij = Index(*tabel).Zoek(pad.substr(i, eind - i));
            if (!rij) throw fout("onbekend lid");
            // Plek counts from the start of the record that holds the member, so nested records
            // need the sum.
            uit.plek += rij->Plek;
            i = eind;
            // A loop rather than a single test, so that an array of arrays can take several
            // subscripts in a row.
            while (i < pad.size() && pad[i] == '[') {
                const std::size_t sluit = pad.find(']', i);
                if (sluit == std::string_view::npos || rij->Soort != TVeldSoort::Reeks) throw fout("geen reeks");
                const int index = std::atoi(std::string(pad.substr(i + 1, sluit - i - 1)).c_str());
                if (index < rij->Laag || index > rij->Hoog) throw fout("index buiten de grenzen");
                // Subscripts count from the array's own lower bound, not from 0; both bounds were
                // checked above, so the difference is never negative.
                uit.plek += static_cast<std::size_t>(index - rij->Laag) * rij->Element->Grootte;
                rij = rij->Element;
                i = sluit + 1;
            }
            // A path may also end on an array without a subscript. Its offset is then that of the
            // first element, which is what MaakVoerLijsten asks for.
            if (i >= pad.size()) {
                uit.soort = rij->Soort;
                return uit;
            }
            if (pad[i] != '.' || rij->Soort != TVeldSoort::Record) throw fout("geen record");
            tabel = &rij->Sub();
            ++i;
        }
    }

private:
    // Makes the index of a table at its first use and keeps it by the table's address, so a record
    // type reached along several paths is indexed once per TPlekZoeker.
    const TVeldIndex& Index(const TVeldTabel& t) {
        auto& i = indexen_[&t];
        if (!i) i = std::make_unique<TVeldIndex>(t);
        return *i;
    }
    std::map<const TVeldTabel*, std::unique_ptr<TVeldIndex>> indexen_;
};

// Only these three kinds can be read as a number by Getal. Flags and enum members have no
// TGetalVorm and throw here, which is why MaakTerm sorts them out before calling.
TGetalVorm VormVan(TVeldSoort s, std::string_view pad) {
    switch (s) {
        case TVeldSoort::Single: return TGetalVorm::enkel;
        case TVeldSoort::Geheel: return TGetalVorm::geheel;
        case TVeldSoort::Tekst: return TGetalVorm::tekst;
        default: throw EFout("Veldbereik " + std::string(pad) + ": geen getal");
    }
}

// --- reading a number at its place -------------------------------------------------------------

const unsigned char* Op(const TSchermInvoer& s, std::size_t plek) { return reinterpret_cast<const unsigned char*>(&s) + plek; }

// A number held as text: either separator, blanks around; empty is 0, anything else NaN.
double TekstGetal(const std::string& t) {
    if (t.empty()) return 0;
    extended w = 0;
    // The point is tried before the comma, so a text that both readings accept gets the value of
    // the point reading.
    if (LeesGetal(t, '.', w) || LeesGetal(t, ',', w)) return static_cast<double>(w);
    return std::nan("");
}

// `p` must point at a field of exactly the kind `vorm` tells, since nothing here can check it.
// Numbers are copied out bytewise, while a text is used in place as the live std::string it is.
double Getal(const unsigned char* p, TGetalVorm vorm) {
    switch (vorm) {
        case TGetalVorm::enkel: {
            float w;
            std::memcpy(&w, p, sizeof w);
            return w;
        }
        case TGetalVorm::geheel: {
            std::int32_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        }
        case TGetalVorm::tekst: return TekstGetal(*reinterpret_cast<const std::string*>(p));
    }
    return 0;
}

// Whether a field "holds": a flag set, a number above 0 (or without order), a whole number other
// than 0, a number typed as text other than 0, another text that is not empty.
bool Houdt(const TSchermInvoer& s, std::size_t plek, TGetalVorm vorm, bool vlag) {
    const unsigned char* p = Op(s, plek);
    if (vlag) return *reinterpret_cast<const bool*>(p);
    switch (vorm) {
        // Written as a negation so that NaN, for which every comparison is false, counts as
        // holding.
        case TGetalVorm::enkel: return !(Getal(p, vorm) <= 0);
        case TGetalVorm::geheel: return Getal(p, vorm) != 0;
        case TGetalVorm::tekst: {
            // A number typed as text holds when it is not 0; any other text when it is not empty.
            const std::string& t = *reinterpret_cast<const std::string*>(p);
            // So "0" and an empty text do not hold, while "abc" reads as NaN and does.
            const double w = TekstGetal(t);
            return std::isnan(w) ? !t.empty() : w != 0;
        }
    }
    return false;
}

// Turns one written condition into offsets: "x" holds when x is filled, "!x" when it is not,
// "x>=3", "x<3" and "x=3" compare with a whole number, and "x|y" holds when either is filled.
// Parsing happens once, at the building of the table, so that TermHoudt need not touch names.
TBereikTerm MaakTerm(TPlekZoeker& zoeker, std::string term) {
    TBereikTerm t;
    using V = TBereikTerm::TVergelijk;
    if (!term.empty() && term[0] == '!') t.vergelijk = V::onwaar, term.erase(0, 1);
    // The order matters: were "=" tried before ">=", then "x>=3" would be cut at the equals sign
    // and leave "x>" as the path.
    for (const auto& [teken, v] : {std::pair{">=", V::minstens}, std::pair{"<", V::onder}, std::pair{"=", V::gelijk}}) {
        const std::size_t p = term.find(teken);
        if (p == std::string::npos) continue;
        t.vergelijk = v;
        t.getal = std::atoi(term.c_str() + p + std::strlen(teken));
        term.resize(p);
        break;
    }
    std::vector<std::string> of;
    // Alternatives are split off from the right until only the first name is left in `term`. They
    // land in `of` in reverse, which makes no difference to an "or".
    for (std::size_t p = term.rfind('|'); p != std::string::npos; p = term.rfind('|'))
        of.push_back(term.substr(p + 1)), term.resize(p);
    const TPlek plek = zoeker.Zoek(VeldTabel<TSchermInvoer>(), term);
    t.plek = plek.plek;
    t.isVlag = plek.soort == TVeldSoort::Boolean;
    t.isLid = plek.soort == TVeldSoort::Opsomming;
    // A flag or enum member may stand only as the first name: it keeps the default `vorm` here,
    // whereas the alternatives below all go through VormVan and would throw.
    if (!t.isVlag && !t.isLid) t.vorm = VormVan(plek.soort, term);
    for (const std::string& veld : of) {
        const TPlek p = zoeker.Zoek(VeldTabel<TSchermInvoer>(), veld);
        t.of.push_back({p.plek, VormVan(p.soort, veld)});
    }
    return t;
}

bool TermHoudt(const TSchermInvoer& s, const TBereikTerm& t) {
    using V = TBereikTerm::TVergelijk;
    // An enum member is read as one byte and judged by its ordinal: "=" wants that very ordinal,
    // "!" wants 0, and a bare name wants anything but 0.
    if (t.isLid) {
        const int lid = *Op(s, t.plek);
        return t.vergelijk == V::gelijk ? lid == t.getal : t.vergelijk == V::onwaar ? lid == 0 : lid != 0;
    }
    switch (t.vergelijk) {
        // The alternatives are looked at only in this case, and the first one that holds settles
        // it.
        case V::waar:
            if (Houdt(s, t.plek, t.vorm, t.isVlag)) return true;
            for (const auto& [plek, vorm] : t.of)
                if (Houdt(s, plek, vorm, false)) return true;
            return false;
        case V::onwaar: return !Houdt(s, t.plek, t.vorm, t.isVlag);
        // A text that is no number gives NaN and so fails this comparison and the two below it.
        case V::gelijk: return Getal(Op(s, t.plek), t.vorm) == t.getal;
        case V::minstens: return Getal(Op(s, t.plek), t.vorm) >= t.getal;
        case V::onder: return Getal(Op(s, t.plek), t.vorm) < t.getal;
    }
    return false;
}

// --- the feed lots -----------------------------------------------------------------------------

constexpr unsigned Groep(TvoerCat g) { return 1u << static_cast<unsigned>(g); }
// A set of feed groups is a bit mask with the bit at the group's enum value, so membership is a
// single "and".
constexpr unsigned kAlleGroepen = Groep(voer_gk) | Groep(voer_sm) | Groep(voer_nt) | Groep(voer_kv) | Groep(voer_mp);
// Bit 0 is the opening stock, bit 1 the newly laid stock and bit 2 the closing stock, in the order
// of `delen` in MaakVoerLijsten. Hence 7 is all three, 3 = 1 + 2 is opening and new, and 5 = 1 + 4
// is opening and closing.
constexpr unsigned kAlleDelen = 7, kBeginAanleg = 3, kAanleg = 2, kBeginEind = 5;

// A lot of feed a farm holds: a cow eats some 20 tonnes of silage a year and a hectare yields at
// most some 90 tonnes of fresh beet, so 100 tonnes per animal and 200 per hectare hold a year's
// stock of any farm twice over, and refuse a quantity typed a thousand times too large.
constexpr double kVoerPerDier = 100000, kVoerPerHa = 200000;

// The numbers of a lot, named as the input sheets name them, in the groups whose typed value the
// calculation reads (the others it computes from the norms, or does not use): the window's grids
// hold each to the range of the feed value of its column.
std::vector<TVoerBereik> MaakVoerBereiken(TPlekZoeker& zoeker) {
    const unsigned ruw = Groep(voer_gk) | Groep(voer_sm), speciaal = Groep(voer_nt) | Groep(voer_kv);
    // A column with -1 where others name a vw_ value carries its own minimum and maximum. For the
    // others the 0, 0 is not used, because VoerGrenzen asks GetMinMax_Voer per group. The flag at
    // the end of DS, VEM, RE and P lets VerhoogVoerNullen raise a zero.
    std::vector<TVoerBereik> v = {
        {"Hoev", "hoev", "hoeveelheid (kg)", kAlleGroepen, kAlleDelen, -1, 0, 1e10, true, 0, false, kVoerPerDier, kVoerPerHa},
        {"Verk", "verkoop", "verkoop (kg)", kAlleGroepen, kBeginAanleg, -1, 0, 1e10, true, 0, false, kVoerPerDier, kVoerPerHa},
        {"DS", "ds", "DS", kAlleGroepen, kAlleDelen, vw_DS, 0, 0, false, 0, true},
        {"VEMex", "vem", "VEM", kAlleGroepen, kAlleDelen, vw_VEM, 0, 0, false, 0},
        {"VEM", "vem2022", "VEM", kAlleGroepen, kAlleDelen, vw_VEM, 0, 0, false, 0, true},
        {"RE", "re", "RE", kAlleGroepen, kAlleDelen, vw_RE, 0, 0, false, 0, true},
        {"P", "p", "P", kAlleGroepen, kAlleDelen, vw_P, 0, 0, false, 2, true},
        {"RAS", "ras", "RAS", ruw, kAlleDelen, vw_RAS, 0, 0, false, 0},
        {"NDF", "ndf", "NDF", ruw, kAlleDelen, vw_NDF, 0, 0, false, 0},
        {"ZET", "zet", "ZET", Groep(voer_sm), kAlleDelen, vw_ZET, 0, 0, false, 0},
        {"SIL", "sil", "SIL", Groep(voer_kv), kAlleDelen, vw_SIL, 0, 0, false, 1},
        {"BOV", "bov", "BOV", Groep(voer_kv), kAlleDelen, vw_BOV, 0, 0, false, 2},
        {"CH4[1]", "ch4_0", "CH4_0", speciaal, kAlleDelen, vw_CH4, 0, 0, false, 2},
        {"CH4[2]", "ch4_40", "CH4_40", speciaal, kAlleDelen, vw_CH4, 0, 0, false, 2},
        {"CH4[3]", "ch4_80", "CH4_80", speciaal, kAlleDelen, vw_CH4, 0, 0, false, 2},
        {"CO2b", "co2b", "CO2_bio", speciaal, kAlleDelen, vw_CO2b, 0, 0, false, 0},
        {"CO2f", "co2f", "CO2_fos", speciaal, kAlleDelen, vw_CO2f, 0, 0, false, 0},
        {"CO2l", "co2l", "CO2_luc", speciaal, kAlleDelen, vw_CO2l, 0, 0, false, 0},
        {"CO2v", "co2v", "CO2_ve", speciaal, kAlleDelen, vw_CO2v, 0, 0, false, 0},
        {"CO2ex", "co2ex", "CO2", Groep(voer_kv), kBeginEind, -1, 0, 1e6, false, 0},
        {"PcNatuur", "pcnatuur", "aandeel natuurgrasland (%)", Groep(voer_gk), kAanleg, -1, 0, 100, false, 0},
    };
    for (TVoerBereik& b : v) {
        // These offsets count from the start of a lot, not of the whole input; they are added to
        // the address of the lot that Lot finds.
        const TPlek p = zoeker.Zoek(VeldTabel<RecVoorraadPartij>(), b.lid);
        b.plek = p.plek;
        b.vorm = VormVan(p.soort, b.lid);
    }
    return v;
}

// Pairs the three stocks with the five groups, giving fifteen lists. The first has path
// "VrdBeginGk", name "Beginvoorraad graslandproducten", element "VRDBEGIN/Graskuil" and key
// "VRDBEGIN_GK".
std::vector<TVoerLijst> MaakVoerLijsten(TPlekZoeker& zoeker) {
    const struct {
        const char* veld;
        const char* kind;
        const char* naam;
        TvoerCat groep;
        const char* grid;  // the grid's part of its key (GrdBeginNt is VRDBEGIN_OV)
    } groepen[] = {{"Gk", "Graskuil", "graslandproducten", voer_gk, "GK"},
                   {"Sm", "Snijmais", "snijmais", voer_sm, "SM"},
                   {"Nt", "Overigrvbp", "overige ruwvoeders en bijproducten", voer_nt, "OV"},
                   {"Kv", "Krachtvoer", "krachtvoer", voer_kv, "KV"},
                   {"Mp", "Melkpoeder", "melkproducten", voer_mp, "MP"}};
    const struct {
        const char* veld;
        const char* sectie;
        const char* naam;
    } delen[] = {{"VrdBegin", "VRDBEGIN", "Beginvoorraad"}, {"VrdAanleg", "VRDAANLEG", "Aanleg"}, {"VrdEind", "VRDEIND", "Eindvoorraad"}};
    std::vector<TVoerLijst> v;
    // The stock is the outer loop, so the lists, and the messages made by walking them, come stock
    // by stock.
    for (int d = 0; d < 3; ++d)
        for (const auto& g : groepen) {
            const std::string pad = std::string(delen[d].veld) + g.veld;
            const TVeldRij* rij = SchermInvoerVeld(pad);
            if (!rij || rij->Soort != TVeldSoort::Reeks) throw EFout("Veldbereik " + pad + ": geen lijst van partijen");
            // `d` is kept as the part number and doubles as the bit position tested against the
            // `delen` mask of a column. The count includes both bounds: 1 to 30 would be 30 lots.
            v.push_back({std::string(delen[d].naam) + " " + g.naam, std::string(delen[d].sectie) + "/" + g.kind,
                         static_cast<int>(g.groep), d, zoeker.Zoek(VeldTabel<TSchermInvoer>(), pad).plek,
                         rij->Hoog - rij->Laag + 1, std::string(delen[d].sectie) + "_" + g.grid});
        }
    return v;
}

// --- the table, built once ---------------------------------------------------------------------

struct TTabel {
    // The pointers and string_view keys below look into these rows, so the vector must not grow or
    // be reordered once they are made. Moving the whole table is fine, as the rows then stay where
    // they are on the heap.
    std::vector<TVeldBereik> rijen;
    std::vector<const TVeldBereik*> begrenzen;  // the rows taken to their bounds
    std::unordered_map<std::string_view, const TVeldBereik*> opControl, opVeld, opElement;
    std::vector<TVoerLijst> voerLijsten;
    std::vector<TVoerBereik> voer;
};

// The static is initialised by the first caller, also when several threads arrive together. If a
// row throws, it stays uninitialised and the next call tries again.
const TTabel& Tabel() {
    static const TTabel tabel = [] {
        TTabel t;
        bereik::TBouw b;
        bereik::VulRijen(b);
        t.rijen = std::move(b.rijen);
        TPlekZoeker zoeker;
        // Offsets and terms are filled in before the indexes are made, while the rows may still be
        // changed.
        for (TVeldBereik& r : t.rijen) {
            const TPlek p = zoeker.Zoek(VeldTabel<TSchermInvoer>(), r.veld);
            r.plek = p.plek;
            r.vorm = VormVan(p.soort, r.veld);
            for (const std::string& term : r.als) r.termen.push_back(MaakTerm(zoeker, term));
        }
        for (std::size_t i = 1; i < t.rijen.size(); ++i) {
            const TVeldBereik &r = t.rijen[i], &v = t.rijen[i - 1];
            // Set when Gelezen must give the same answer for this row as for the one before. The
            // terms are compared as written, so the same terms in another order do not count. The
            // first row keeps its default.
            t.rijen[i].alsVorige = r.als == v.als && r.kringloop == v.kringloop && r.nooit == v.nooit;
        }
        for (const TVeldBereik& r : t.rijen) {
            // A row without a control is left out of this index; otherwise all such rows would
            // clash on the empty name.
            if (!r.control.empty() && !t.opControl.emplace(r.control, &r).second)
                throw EFout("Veldbereik: spin edit " + r.control + " staat twee keer in de tabel");
            if (!t.opVeld.emplace(r.veld, &r).second) throw EFout("Veldbereik: veld " + r.veld + " staat twee keer in de tabel");
            if (r.buiten == TBuitenBereik::begrenzen) t.begrenzen.push_back(&r);
            // Both names lead to the same row, so an element found under either gets the same
            // range.
            for (const std::string* e : {&r.element, &r.ook})
                if (!e->empty() && !t.opElement.emplace(*e, &r).second)
                    throw EFout("Veldbereik: element " + *e + " staat twee keer in de tabel");
        }
        t.voerLijsten = MaakVoerLijsten(zoeker);
        t.voer = MaakVoerBereiken(zoeker);
        return t;
    }();
    return tabel;
}

// `nr` counts from 1 and must not exceed the list's `aantal`; there is no check here.
const RecVoorraadPartij& Lot(const TSchermInvoer& s, const TVoerLijst& l, int nr) {
    return reinterpret_cast<const RecVoorraadPartij*>(Op(s, l.plek))[nr - 1];
}

}  // namespace

// --- rows ----------------------------------------------------------------------------------------

bool TVeldBereik::Gelezen(const TSchermInvoer& scherm, bool kringloopRun) const {
    // Tells whether the run uses the field at all. The terms are joined by "and", so a row without
    // any is read unless Nooit or Kring rules it out.
    if (nooit || (kringloop && !kringloopRun)) return false;
    for (const TBereikTerm& t : termen)
        if (!TermHoudt(scherm, t)) return false;
    return true;
}

double TVeldBereik::Waarde(const TSchermInvoer& scherm) const { return Getal(Op(scherm, plek), vorm); }

const std::string& TVeldBereik::Tekst(const TSchermInvoer& scherm) const {
    if (vorm != TGetalVorm::tekst) throw EFout("Veldbereik " + veld + ": geen tekst");
    return *reinterpret_cast<const std::string*>(Op(scherm, plek));
}

// The plain comparison settles the common case; only a value that fails it goes on to the rounding
// in BinnenBereik.
bool TVeldBereik::Binnen(double w) const {
    if (w >= min && w <= max && (!geheel || w == std::floor(w))) return true;
    return BinnenBereik(NaamVan(*this), w);
}

// The counterpart of Waarde: stores `w` in the form the field has. A whole field gets it rounded
// and a text field gets it written out from a single, so reading it back may differ slightly from
// `w`.
void TVeldBereik::Zet(TSchermInvoer& scherm, double w) const {
    unsigned char* p = reinterpret_cast<unsigned char*>(&scherm) + plek;
    switch (vorm) {
        case TGetalVorm::enkel: {
            const float f = static_cast<float>(w);
            std::memcpy(p, &f, sizeof f);
            break;
        }
        case TGetalVorm::geheel: {
            const auto i = static_cast<std::int32_t>(Round(w));
            std::memcpy(p, &i, sizeof i);
            break;
        }
        case TGetalVorm::tekst: *reinterpret_cast<std::string*>(p) = FormatGetal(static_cast<single>(w)); break;
    }
}

const std::vector<TVeldBereik>& VeldBereiken() { return Tabel().rijen; }

const TVeldBereik* BereikVanControl(std::string_view control) {
    const auto& i = Tabel().opControl;
    const auto it = i.find(control);
    return it == i.end() ? nullptr : it->second;
}

// The path must be spelled just as in the row, subscripts included; anything else gives nullptr.
const TVeldBereik* BereikVanVeld(std::string_view veld) {
    const auto& i = Tabel().opVeld;
    const auto it = i.find(veld);
    return it == i.end() ? nullptr : it->second;
}

const TVeldBereik* BereikVanElement(std::string_view element) {
    const auto& i = Tabel().opElement;
    const auto it = i.find(element);
    return it == i.end() ? nullptr : it->second;
}

// --- feed lots -------------------------------------------------------------------------------------

std::span<const TVoerLijst> VoerLijsten() { return Tabel().voerLijsten; }
std::span<const TVoerBereik> VoerBereiken() { return Tabel().voer; }

// Bounds of a column depend on the group as well as the column, so the same content can have
// another range in grass silage than in concentrates.
void VoerGrenzen(int groep, const TVoerBereik& b, double& min, double& max) {
    if (b.waarde < 0) {
        min = b.min, max = b.max;
        return;
    }
    float mn = 0, mx = 0;
    GetMinMax_Voer(static_cast<TvoerCat>(groep), static_cast<TVoerVal>(b.waarde), mn, mx, nullptr);
    min = mn, max = mx;
    // The VEM a document gives under the old evaluation is converted to the new one, whose range
    // the grid holds; the old one itself may lie below the new floor.
    if (b.lid == "VEMex") min = 0;
}

// Lists the element paths that can be checked, with empty brackets for the lot number, such as
// "VRDBEGIN/Graskuil[]/ds". A column appears only under lists whose part and group are both in its
// masks.
std::vector<std::string> VoerElementen() {
    std::vector<std::string> uit;
    for (const TVoerLijst& l : VoerLijsten()) {
        const std::string lijst = l.element + "[]/";
        for (const TVoerBereik& b : VoerBereiken())
            if ((b.delen & (1u << static_cast<unsigned>(l.deel))) && (b.groepen & (1u << static_cast<unsigned>(l.groep))))
                uit.push_back(lijst + b.tag);
    }
    return uit;
}

const RecVoorraadPartij& VoerPartij(const TSchermInvoer& scherm, const TVoerLijst& l, int nr) { return Lot(scherm, l, nr); }

const std::string& VoerTekst(const RecVoorraadPartij& partij, const TVoerBereik& b) {
    if (b.vorm != TGetalVorm::tekst) throw EFout("Veldbereik " + b.lid + ": geen tekst");
    return *reinterpret_cast<const std::string*>(reinterpret_cast<const unsigned char*>(&partij) + b.plek);
}

double VoerWaarde(const RecVoorraadPartij& partij, const TVoerBereik& b) {
    return Getal(reinterpret_cast<const unsigned char*>(&partij) + b.plek, b.vorm);
}

// --- messages -----------------------------------------------------------------------------------

TBereikNaam NaamVan(const TVeldBereik& r) { return {r.woorden, r.element, r.min, r.max, r.decimalen, r.geheel}; }

namespace {

std::string Kop(const TBereikNaam& n) {
    std::string kop(n.woorden);
    if (!n.element.empty()) kop += " (" + std::string(n.element) + ")";
    return kop + ": ";
}

// 2 decimals give "0.00"; 0 or fewer give "0".
std::string DecimalenPatroon(int decimalen) {
    return decimalen <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimalen), '0');
}

// A value as the messages show any: one beyond a single's range ("1e300") with its exponent, not
// as the infinity a single would make of it.
std::string BereikMeldingGetal(double w) {
    if (std::isfinite(w) && std::fabs(w) > FLT_MAX) return FormatFloat("0.0#####E+00", static_cast<extended>(w));
    return FormatMeldingGetal(static_cast<single>(w));
}

std::string BereikTekst(const TBereikNaam& n) {
    return FormatFloat(DecimalenPatroon(n.decimalen), n.min) + " - " + FormatFloat(DecimalenPatroon(n.decimalen), n.max);
}

}  // namespace

std::string BereikGetal(const TBereikNaam& n, double w) {
    // Infinities, NaN and anything of 1e9 or more in size skip the fixed pattern.
    if (!std::isfinite(w) || std::fabs(w) >= 1e9) return BereikMeldingGetal(w);
    const std::string p = DecimalenPatroon(n.decimalen), t = FormatFloat(p, w);
    // A value just past a bound would read as the bound itself.
    if (t == FormatFloat(p, n.min) || t == FormatFloat(p, n.max)) return BereikMeldingGetal(w);
    return t;
}

bool BinnenBereik(const TBereikNaam& n, double w) {
    if (!std::isfinite(w)) return false;
    // Comes before the rounding, so that 7.999 in a whole field is refused rather than taken for
    // 8.
    if (n.geheel && w != std::floor(w)) return false;
    // Rounding keeps the order of numbers: one inside stays inside (the checks' common case).
    if (w >= n.min && w <= n.max) return true;
    // Below a range from 0 is less than nothing, however little.
    if (w < 0 && n.min >= 0) return false;
    // At the decimals the window holds the field with: 8.004 is the 8.00 a spin edit shows.
    const double r = static_cast<double>(RondAf(w, n.decimalen));
    // The bounds are rounded along with the value. With maximum 8 and 2 decimals, 8.004 becomes
    // 8.00 and is inside, 8.006 becomes 8.01 and is outside.
    return !(r < static_cast<double>(RondAf(n.min, n.decimalen))) && !(r > static_cast<double>(RondAf(n.max, n.decimalen)));
}

std::string BuitenBereikMelding(const TBereikNaam& n, double w) {
    if (!std::isfinite(w))
        return Kop(n) + "waarde " + (std::isnan(w) ? "NaN" : w > 0 ? "oneindig" : "-oneindig") + " buiten " + BereikTekst(n);
    // A fraction within the bounds is wrong only for not being whole, so saying that it lies
    // outside them would mislead.
    if (n.geheel && std::isfinite(w) && w != std::floor(w) && w >= n.min && w <= n.max)
        return Kop(n) + "waarde " + BereikMeldingGetal(w) + " is geen geheel getal (" + BereikTekst(n) + ")";
    return Kop(n) + "waarde " + BereikGetal(n, w) + " buiten " + BereikTekst(n);
}

std::string GeenGetalMelding(const TBereikNaam& n, std::string_view tekst) {
    return Kop(n) + "\"" + std::string(tekst) + "\" is geen getal";
}

std::string AangepastMelding(const TBereikNaam& n, double w, double grens) {
    const std::string p = DecimalenPatroon(n.decimalen);
    return Kop(n) + "waarde " + (std::isfinite(w) ? FormatFloat(p, w) : BereikMeldingGetal(w)) +
           (grens <= n.min ? " aangepast naar minimum " : " aangepast naar maximum ") + FormatFloat(p, grens);
}

// For a ceiling worked out from something else than the row's own range; `grondslag` names that
// basis in the message.
std::string BovenGrensMelding(const TBereikNaam& n, double w, double grens, std::string_view grondslag) {
    return Kop(n) + "waarde " + BereikGetal(n, w) + " boven " + BereikGetal(n, grens) + " (" + std::string(grondslag) + ")";
}

// Gives an empty string when there is nothing to report. The group and part masks of the column
// are not looked at here, so the caller has to pair a list with a column that belongs to it.
std::string VoerBereikMelding(const TVoerLijst& l, int nr, const RecVoorraadPartij& p, const TVoerBereik& b) {
    const double w = VoerWaarde(p, b);
    // A content of 0 is one not given: the reading completes it from the norms, or the run does
    // without it, and the window's grid shows none.
    if (w == 0 && !b.hoeveelheid) return {};
    double mn = 0, mx = 0;
    VoerGrenzen(l.groep, b, mn, mx);
    if (BinnenBereik({b.woorden, {}, mn, mx, b.decimalen, false}, w)) return {};
    // A negative quantity has a finding of its own ("Voorraad mag niet negatief zijn").
    if (b.hoeveelheid && w < 0) return {};
    // The lot's name is made only for a finding.
    const std::string woorden = l.woorden + " partij " + IntNaarTekst(nr) + " (" + p.Omschr + ") / " + b.woorden;
    const std::string element = l.element + "/" + b.tag;
    const TBereikNaam naam{woorden, element, mn, mx, b.decimalen, false};
    // A text that is no number is quoted as typed; NaN in its place would tell the user nothing.
    if (std::isnan(w) && b.vorm == TGetalVorm::tekst) return GeenGetalMelding(naam, VoerTekst(p, b));
    return BuitenBereikMelding(naam, w);
}

// The minimum to which a zero content must be raised, or 0 when it must stay as it is.
double VoerNulMinimum(const TVoerLijst& l, const RecVoorraadPartij& p, const TVoerBereik& b) {
    if (!b.nulVerhogen || !(b.groepen & (1u << static_cast<unsigned>(l.groep))) ||
        !(b.delen & (1u << static_cast<unsigned>(l.deel))))
        return 0;
    // Only a lot with a stock or a sale counts, and only a content that is empty or 0. A text that
    // is no number compares unequal to 0 and is left alone.
    if (!(TekstGetal(p.Hoev) > 0 || TekstGetal(p.Verk) > 0) || VoerWaarde(p, b) != 0) return 0;
    // When the lot gives its VEM under the old evaluation, an empty new one is no omission and
    // must not be filled with the minimum.
    if (b.lid == "VEM" && TekstGetal(p.VEMex) != 0) return 0;
    double mn = 0, mx = 0;
    VoerGrenzen(l.groep, b, mn, mx);
    return mn > 0 ? mn : 0;
}

std::string VoerVerhoogdMelding(const TVoerLijst& l, const RecVoorraadPartij& p, const TVoerBereik& b, double min) {
    return l.sleutel + " " + p.Omschr + ": " + b.woorden + "-waarde " + VoerTekst(p, b) + " aangepast naar minimum " +
           FormatFloat("0", min) + " (" + l.element + "/" + b.tag + ")";
}

std::vector<std::string> VerhoogVoerNullen(TSchermInvoer& scherm) {
    std::vector<std::string> meldingen;
    for (const TVoerLijst& l : VoerLijsten())
        for (int nr = 1; nr <= l.aantal; ++nr) {
            // The const_cast is allowed because `scherm` itself is not const; Lot merely hands out
            // a const view of it.
            auto& p = const_cast<RecVoorraadPartij&>(Lot(scherm, l, nr));
            // Nearly every lot is empty: the contents are looked at only on one with a quantity.
            if ((p.Hoev.empty() && p.Verk.empty()) || !(TekstGetal(p.Hoev) > 0 || TekstGetal(p.Verk) > 0)) continue;
            for (const TVoerBereik& b : VoerBereiken()) {
                if (!b.nulVerhogen) continue;
                const double mn = VoerNulMinimum(l, p, b);
                if (mn <= 0) continue;
                // The message comes first because it quotes the old text, which the next statement
                // overwrites. That write treats the field as a std::string, so a column with
                // `nulVerhogen` has to be a text; VoerTekst throws if it is not.
                meldingen.push_back(VoerVerhoogdMelding(l, p, b, mn));
                *reinterpret_cast<std::string*>(reinterpret_cast<unsigned char*>(&p) + b.plek) = FormatFloat("0.##", mn);
            }
        }
    return meldingen;
}

// An empty result means either that the value is fine or that the table has no row for the field.
std::string BuitenBereikVanVeld(std::string_view veld, double w) {
    const TVeldBereik* r = BereikVanVeld(veld);
    return !r || r->Binnen(w) ? std::string() : BuitenBereikMelding(NaamVan(*r), w);
}

const TVoerLijst* VoerLijstVan(int deel, int groep) {
    for (const TVoerLijst& l : VoerLijsten())
        if (l.deel == deel && l.groep == groep) return &l;
    return nullptr;
}

const TVoerBereik* VoerBereikVan(std::string_view lid) {
    for (const TVoerBereik& b : VoerBereiken())
        if (b.lid == lid) return &b;
    return nullptr;
}

// Takes the rows marked Begrens to their bounds in table order. Each row's conditions are tested
// on the input as earlier rows left it, so a clamped field can decide whether a later one is read.
std::vector<std::string> BegrensVelden(TSchermInvoer& scherm) {
    std::vector<std::string> meldingen;
    for (const TVeldBereik* rij : Tabel().begrenzen) {
        const TVeldBereik& r = *rij;
        // Whatever the run: a reader does not know it yet, and the window takes it on load.
        if (!r.Gelezen(scherm, true)) continue;
        const double w = r.Waarde(scherm);
        if (r.Binnen(w)) continue;
        // No order (a text that is no number) reads as the minimum, as the window's load reads it.
        const double grens = std::isnan(w) || w < r.min ? r.min : r.max;
        meldingen.push_back(AangepastMelding(NaamVan(r), w, grens));
        r.Zet(scherm, grens);
    }
    return meldingen;
}

}  // namespace tolvane

namespace tolvane::bereik {

// Each call adds a further condition, and all of them must hold for the field to be read.
TRij& TRij::Als(std::string_view term) {
    r_.als.emplace_back(term);
    return *this;
}
// The row then counts only when Gelezen is told that the run is a kringloop run.
TRij& TRij::Kring() {
    r_.kringloop = true;
    return *this;
}
// Puts the row among those BegrensVelden changes; without it that function passes the field by.
TRij& TRij::Begrens() {
    r_.buiten = TBuitenBereik::begrenzen;
    return *this;
}
TRij& TRij::Geheel() {
    r_.geheel = true;
    return *this;
}
// Gelezen then answers false whatever the input, though the row can still be found by name and its
// range used.
TRij& TRij::Nooit() {
    r_.nooit = true;
    return *this;
}
TRij& TRij::PerHa(double max) {
    r_.perHa = max;
    return *this;
}
// A second element name for the same row; it must be unique among all element names, or building
// the table throws.
TRij& TRij::Ook(std::string_view element) {
    r_.ook = element;
    return *this;
}

// The returned TRij works on the row just added. Adding another row may move the vector's
// contents, so a chain such as Spin(...).Als(...).Begrens() has to be finished before the next
// Spin or Getal.
TRij TBouw::Spin(std::string_view veld, std::string_view element, std::string_view control, std::string_view woorden,
                 double min, double max, int decimalen) {
    TVeldBereik& r = rijen.emplace_back();
    r.veld = veld, r.element = element, r.control = control;
    r.woorden = woorden, r.min = min, r.max = max, r.decimalen = decimalen;
    return TRij(r);
}
// A row for a field without a spin edit: the empty control keeps it out of BereikVanControl, while
// field and element still find it.
TRij TBouw::Getal(std::string_view veld, std::string_view element, std::string_view woorden, double min, double max,
                  int decimalen) {
    return Spin(veld, element, {}, woorden, min, max, decimalen);
}

}  // namespace tolvane::bereik
