/*
 * Keeps the state of the window's controls and finds them by name, by index or by parent, tag and
 * kind. The constructor turns the inventory into one array whose positions serve as index
 * everywhere else: in the name table, in the links between parents and children and in the
 * handlers. Most setters compare first, store only a real change and then report it through Meld
 * with the kind of change. A control can hold a more exact number than its text shows; a change of
 * text drops that number, and reading the value prefers it. Typed text takes a separate route: it
 * is judged, limited and formatted by free functions before the model stores it.
 */
#include "sheets/window/controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "sheets/window/captions.h"

namespace tolvane {

namespace {

// NaamVanSoort indexes this list with the enum's value and checks no bounds, so the order here
// must be that of TSoortControl.
constexpr std::string_view soortNamen[] = {"spin", "edit", "label", "vink", "radio", "radiogroep", "keuze",
                                           "datum", "tabblad", "paginas", "rooster", "paneel", "knop", "menu"};

// A hash over at most three words of the name: its first and last eight bytes and, for a name
// of more than sixteen, the eight in its middle, so that a name of up to 24 bytes counts whole;
// a longer one that differs only elsewhere shares its slot chain and is told apart by the
// comparison. The rules look up controls by name tens of thousands of times a farm.
[[gnu::always_inline]] inline std::uint64_t NaamHash(const char* p, std::size_t n) {
    std::uint64_t a = 0, b = 0, c = 0;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        if (n > 16) std::memcpy(&c, p + (n - 8) / 2, 8);
    } else if (n >= 4) {
        // Two reads of four bytes cover 4 to 7 bytes by overlapping: for 6 bytes they take bytes
        // 0-3 and 2-5, and none lies outside the name.
        std::uint32_t x = 0, y = 0;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else {
        for (std::size_t i = 0; i < n; ++i) a |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    }
    // The length is mixed in with the first word. The closing shifts fold high bits down, because
    // the mask that picks a slot uses only the low ones.
    std::uint64_t h = (a ^ n) * 0x9E3779B97F4A7C15ull;
    h ^= ((b >> 32) | (b << 32)) ^ (c * 0xBF58476D1CE4E5B9ull);
    h = (h ^ (h >> 31)) * 0x94D049BB133111EBull;
    return h ^ (h >> 29);
}

// Two names of 8 to 16 bytes are equal when their first and last eight bytes are: no call.
// Pointers and lengths rather than views: an unoptimised build calls every member of a view.
[[gnu::always_inline]] inline bool ZelfdeNaam(const char* a, std::size_t n, const char* b, std::size_t bn) {
    if (n != bn) return false;
    // An empty view may carry a null pointer, which memcmp must not be given, so length 0 is
    // settled before the call.
    if (n < 8 || n > 16) return n == 0 || std::memcmp(a, b, n) == 0;
    std::uint64_t a1, a2, b1, b2;
    std::memcpy(&a1, a, 8);
    std::memcpy(&b1, b, 8);
    // The second read overlaps the first below 16 bytes: for 10 bytes they cover 0-7 and 2-9.
    std::memcpy(&a2, a + n - 8, 8);
    std::memcpy(&b2, b + n - 8, 8);
    return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}

}  // namespace

std::string_view NaamVanSoort(TSoortControl soort) { return soortNamen[static_cast<std::size_t>(soort)]; }

TControlModel::TControlModel(std::span<const TControlRij> inventaris) {
    controls_.reserve(inventaris.size());
    for (const TControlRij& rij : inventaris) {
        TControl c;
        c.naam = rij.naam;
        c.soort = rij.soort;
        c.tag = rij.tag;
        c.min = rij.min;
        c.max = rij.max;
        c.bijschrift = rij.bijschrift;
        c.groep = rij.groep;
        // These kinds start out with their declared caption as text; the other kinds keep the
        // default text.
        if (c.soort == TSoortControl::label || c.soort == TSoortControl::knop || c.soort == TSoortControl::menu)
            c.tekst = c.bijschrift;
        controls_.push_back(std::move(c));
    }
    // At most a quarter full, so a search rarely passes more than one other name.
    std::size_t lengte = 16;
    while (lengte < controls_.size() * 4) lengte *= 2;
    // A slot holds the full hash and the index plus one, so that 0 can mark a free slot. The
    // length is a power of two, which lets a mask replace the remainder: 100 controls give 512
    // slots. Free slots always remain, and they are what ends a search.
    namen_.assign(lengte, {0, 0});
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const std::uint64_t h = NaamHash(controls_[i].naam.data(), controls_[i].naam.size());
        std::size_t plek = static_cast<std::size_t>(h) & (lengte - 1);
        // Comparing names and not just hashes keeps two different names with the same hash both
        // allowed; only a true duplicate stops the construction.
        for (; namen_[plek].second != 0; plek = (plek + 1) & (lengte - 1))
            if (namen_[plek].first == h && controls_[static_cast<std::size_t>(namen_[plek].second - 1)].naam == controls_[i].naam)
                throw EFout("Control dubbel in de inventaris: " + controls_[i].naam);
        namen_[plek] = {h, static_cast<int>(i) + 1};
    }
    // Parents may be declared after their children; resolve them once all names are known.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // Row i of the inventory became control i above, so the same index serves both.
        std::string_view ouder = inventaris[i].ouder;
        if (ouder.empty()) continue;
        const int o = ZoekIndex(ouder);
        if (o < 0) throw EFout("Control " + controls_[i].naam + ": onbekende ouder " + std::string(ouder));
        controls_[i].ouder = o;
        // Children are added in inventory order, the order in which KiesRadio walks them.
        controls_[static_cast<std::size_t>(o)].kinderen.push_back(static_cast<int>(i));
    }
    // The first child of each kind and tag, as ZoekOpTag's walk over the children finds it.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (const TControl& c = controls_[i]; c.ouder >= 0)
            opTag_.emplace(TagSleutel(c.ouder, c.tag, c.soort), static_cast<int>(i));
    // A parent chain that runs in a circle would never end a walk to the top.
    for (const TControl& c : controls_) {
        // A chain without a circle has fewer steps than there are controls, so passing that number
        // proves a circle. Getoond and OpBladGetoond rely on this check to come to an end.
        int stappen = 0;
        for (int o = c.ouder; o >= 0; o = controls_[static_cast<std::size_t>(o)].ouder)
            if (++stappen > static_cast<int>(controls_.size())) throw EFout("Control " + c.naam + ": ouders in een kring");
    }
}

// Inside each lookup: the rules look up tens of thousands of names a farm.
// Raw pointers into the tables: an unoptimised build calls every member of a vector and a view.
[[gnu::always_inline]] inline int TControlModel::ZoekIndex(std::string_view naam) const {
    // Walks from the slot the hash points at to the first free one, which proves the name absent
    // and gives -1. The slot rule must stay the same as in the constructor, or names that were
    // stored there are no longer found.
    const std::size_t lengte = namen_.size();
    if (lengte == 0) return -1;
    const std::pair<std::uint64_t, int>* plekken = namen_.data();
    const TControl* controls = controls_.data();
    const char* p = naam.data();
    const std::size_t n = naam.size();
    const std::uint64_t h = NaamHash(p, n);
    const std::size_t masker = lengte - 1;
    for (std::size_t plek = static_cast<std::size_t>(h) & masker; plekken[plek].second != 0; plek = (plek + 1) & masker) {
        if (plekken[plek].first != h) continue;
        const int index = plekken[plek].second - 1;
        const std::string& kandidaat = controls[index].naam;
        // Equal hashes do not prove equal names, so the text decides.
        if (ZelfdeNaam(kandidaat.data(), kandidaat.size(), p, n)) return index;
    }
    return -1;
}

// Gives null for an unknown name, for callers that can do without the control; Control throws
// instead. The pointer leads into the model's own array and the caller does not own it.
TControl* TControlModel::Zoek(std::string_view naam) {
    const int i = ZoekIndex(naam);
    return i < 0 ? nullptr : &controls_[static_cast<std::size_t>(i)];
}

const TControl* TControlModel::Zoek(std::string_view naam) const {
    const int i = ZoekIndex(naam);
    return i < 0 ? nullptr : &controls_[static_cast<std::size_t>(i)];
}

TControl& TControlModel::Control(std::string_view naam) {
    if (TControl* c = Zoek(naam)) return *c;
    throw EFout("Onbekende control: " + std::string(naam));
}

const TControl& TControlModel::Control(std::string_view naam) const {
    if (const TControl* c = Zoek(naam)) return *c;
    throw EFout("Onbekende control: " + std::string(naam));
}

// Also throws when the control exists but is of another kind, with both kinds in the message.
TControl& TControlModel::Control(std::string_view naam, TSoortControl soort) {
    TControl& c = Control(naam);
    if (c.soort != soort)
        throw EFout("Control " + c.naam + " is een " + std::string(NaamVanSoort(c.soort)) + ", geen " +
                    std::string(NaamVanSoort(soort)));
    return c;
}

// An unknown parent and a parent without such a child both give null. Where several children share
// tag and kind, the first in the inventory is the one found.
TControl* TControlModel::ZoekOpTag(std::string_view ouder, int tag, TSoortControl soort) {
    const int o = ZoekIndex(ouder);
    if (o < 0) return nullptr;
    const auto it = opTag_.find(TagSleutel(o, tag, soort));
    return it == opTag_.end() ? nullptr : &controls_[static_cast<std::size_t>(it->second)];
}

void TControlModel::ZetHandler(std::string_view naam, THandler h) {
    const auto i = static_cast<std::size_t>(Index(Control(naam)));
    // The handlers lie in parallel with the controls, one place each, and the list gets its full
    // length at the first handler set. Setting a second handler for a control replaces the first.
    if (handlers_.size() < controls_.size()) handlers_.resize(controls_.size());
    handlers_[i] = std::move(h);
}

void TControlModel::RoepHandler(std::string_view naam) {
    // A name that is no control is a call that would never run: as loud as ZetHandler.
    RoepHandler(Control(naam));
}

void TControlModel::ZetTekst(TControl& c, std::string tekst) {
    if (c.tekst == tekst) return;
    // Dropped before the report, so that whoever is told of the new text does not read the number
    // that belonged to the old one.
    c.gehouden.reset();
    c.tekst = std::move(tekst);
    Meld(c, TWijziging::waarde);
}

// Shows a text and keeps the exact number behind it, but only where the text reads as something
// else. With "12.35" shown for 12.3456 the number is held; with "12.5" for 12.5 nothing is, and
// the text alone is enough. A text that does not read as a number holds nothing either.
void TControlModel::ZetGehouden(TControl& c, std::string tekst, double waarde) {
    ZetTekst(c, std::move(tekst));
    extended getoond = 0;
    const bool leesbaar = LeesGetal(c.tekst, Decimaalteken(), getoond);
    // Both sides are narrowed to single precision first, so differences beyond it, such as those
    // left by parsing the text, do not count as a different value.
    if (leesbaar && static_cast<double>(static_cast<float>(getoond)) != static_cast<double>(static_cast<float>(waarde)))
        c.gehouden = waarde;
    else
        c.gehouden.reset();
}

double TControlModel::Getal(const TControl& c) {
    return c.gehouden ? *c.gehouden : static_cast<double>(TekstNaarGetal(c.tekst));
}

void TControlModel::ZetBijschrift(TControl& c, std::string tekst) {
    if (c.bijschrift == tekst) return;
    c.bijschrift = std::move(tekst);
    Meld(c, TWijziging::staat);
}

void TControlModel::ZetZichtbaar(TControl& c, bool zichtbaar) {
    if (c.zichtbaar == zichtbaar) return;
    c.zichtbaar = zichtbaar;
    Meld(c, TWijziging::staat);
}

void TControlModel::ZetIngeschakeld(TControl& c, bool aan) {
    if (c.ingeschakeld == aan) return;
    c.ingeschakeld = aan;
    Meld(c, TWijziging::staat);
}

void TControlModel::ZetKleur(TControl& c, TKleur kleur) {
    if (c.kleur == kleur) return;
    c.kleur = kleur;
    Meld(c, TWijziging::staat);
}

void TControlModel::ZetHint(TControl& c, std::string hint) {
    if (c.hint == hint) return;
    c.hint = std::move(hint);
    Meld(c, TWijziging::staat);
}

// Changes the limits alone: a text outside the new range stays until a value is set or typed
// again.
void TControlModel::ZetGrenzen(TControl& c, double min, double max) {
    if (c.min == min && c.max == max) return;
    c.min = min;
    c.max = max;
    Meld(c, TWijziging::staat);
}

void TControlModel::ZetVink(TControl& c, TVinkStand stand) {
    // Done before the comparison, so asking for grey on an unticked box that does not allow it
    // changes and reports nothing.
    if (stand == TVinkStand::grijs && !c.grijsToegestaan) stand = TVinkStand::uit;
    if (c.vink == stand) return;
    c.vink = stand;
    Meld(c, TWijziging::waarde);
}

// The group is the set of radio buttons with the same parent and the same group name; a button
// without either affects only itself. The others go off before this one goes on, so a switch
// within a group does not report two ticked buttons.
void TControlModel::KiesRadio(TControl& c) {
    if (c.ouder >= 0 && !c.groep.empty()) {
        for (int k : controls_[static_cast<std::size_t>(c.ouder)].kinderen) {
            TControl& ander = controls_[static_cast<std::size_t>(k)];
            if (&ander != &c && ander.soort == TSoortControl::radio && ander.groep == c.groep)
                ZetVink(ander, TVinkStand::uit);
        }
    }
    ZetVink(c, TVinkStand::aan);
}

void TControlModel::ZetItems(TControl& c, std::vector<std::string> items, int index) {
    c.items = std::move(items);
    // Checked against the new list, as the items are already replaced. An index outside it becomes
    // no choice, -1, without an error, unlike in ZetIndex.
    c.index = (index >= 0 && index < static_cast<int>(c.items.size())) ? index : -1;
    if (c.soort == TSoortControl::keuze) c.tekst = c.index >= 0 ? c.items[static_cast<std::size_t>(c.index)] : "";
    Meld(c, TWijziging::items);
}

void TControlModel::ZetIndex(TControl& c, int index) {
    // -1 stands for no choice and is allowed. Page controls are exempt, as their index is not
    // measured against the items.
    if (c.soort != TSoortControl::paginas && (index < -1 || index >= static_cast<int>(c.items.size())))
        throw EFout(c.naam + ": Onbekende index " + std::to_string(index));
    if (c.index == index) return;
    c.index = index;
    if (c.soort == TSoortControl::keuze) c.tekst = index >= 0 ? c.items[static_cast<std::size_t>(index)] : "";
    Meld(c, TWijziging::waarde);
}

// Resizes a grid and keeps the cells that fall within both the old and the new size; the rest is
// lost or starts empty.
void TControlModel::ZetRooster(TControl& c, int rijen, int kolommen) {
    if (c.rijen == rijen && c.kolommen == kolommen) return;
    // Cells lie row by row, so a new column count moves them: going from 2 to 3 columns, the first
    // cell of row 1 shifts from place 2 to 3. A plain resize would leave texts under the wrong
    // column.
    std::vector<TCel> nieuw(static_cast<std::size_t>(rijen * kolommen));
    for (int r = 0; r < std::min(rijen, c.rijen); ++r)
        for (int k = 0; k < std::min(kolommen, c.kolommen); ++k)
            nieuw[static_cast<std::size_t>(r * kolommen + k)] = std::move(c.cellen[static_cast<std::size_t>(r * c.kolommen + k)]);
    c.rijen = rijen;
    c.kolommen = kolommen;
    c.cellen = std::move(nieuw);
    // Added columns take the width of the last one, or 64 when there were none.
    c.breedtes.resize(static_cast<std::size_t>(kolommen), c.breedtes.empty() ? 64 : c.breedtes.back());
    Meld(c, TWijziging::cellen);
}

void TControlModel::ZetVorm(TControl& c, std::vector<int> breedtes, int kopHoogte, int rijHoogte, int breedte,
                            int hoogte) {
    // The list is cut or filled with zeros to the present column count before comparing, so the
    // grid must have its size from ZetRooster first.
    breedtes.resize(static_cast<std::size_t>(c.kolommen), 0);
    if (c.breedtes == breedtes && c.kopHoogte == kopHoogte && c.rijHoogte == rijHoogte && c.breedte == breedte &&
        c.hoogte == hoogte)
        return;
    c.breedtes = std::move(breedtes);
    c.kopHoogte = kopHoogte;
    c.rijHoogte = rijHoogte;
    c.breedte = breedte;
    c.hoogte = hoogte;
    Meld(c, TWijziging::cellen);
}

void TControlModel::ZetHoogte(TControl& c, int hoogte) {
    if (c.hoogte == hoogte) return;
    c.hoogte = hoogte;
    Meld(c, TWijziging::cellen);
}

void TControlModel::ZetCelKleur(TControl& c, int kolom, int rij, TKleur kleur) {
    TCel& cel = Cel(c, kolom, rij);
    if (cel.kleur == kleur) return;
    cel.kleur = kleur;
    Meld(c, TWijziging::cellen);
}

void TControlModel::GeenCel(const TControl& c, int kolom, int rij) {
    throw EFout(c.naam + ": cel (" + std::to_string(kolom) + ", " + std::to_string(rij) + ") bestaat niet");
}

void TControlModel::ZetCel(TControl& c, int kolom, int rij, std::string tekst) {
    TCel& cel = Cel(c, kolom, rij);
    if (cel.tekst == tekst) return;
    // As with a control's text, the exact value behind a cell does not outlive a change of what
    // the cell shows.
    cel.gehouden.clear();
    cel.tekst = std::move(tekst);
    Meld(c, TWijziging::cellen);
}

void TControlModel::ZetCelGehouden(TControl& c, int kolom, int rij, std::string tekst, std::string plan) {
    ZetCel(c, kolom, rij, std::move(tekst));
    TCel& cel = Cel(c, kolom, rij);
    // ZetCel returns early when the text is unchanged and then leaves the earlier held text in
    // place, so it is cleared here too. The new one is kept only if it reads as another number:
    // "12.34" behind "12.3" is, "12.30" is not.
    cel.gehouden.clear();
    if (TekstNaarGetal(cel.tekst) != TekstNaarGetal(plan)) cel.gehouden = std::move(plan);
}

void TControlModel::ZetCelSoort(TControl& c, int kolom, int rij, TCelSoort soort) {
    Cel(c, kolom, rij).soort = soort;
    Meld(c, TWijziging::cellen);
}

// Here a limit of 0 means no limit on that side: with limits 0 and 100 a value of 120 becomes 100,
// but -5 stays -5. Typed input follows BinnenGrenzen, which treats a 0 differently.
void TControlModel::ZetSpinWaarde(TControl& c, double waarde) {
    if (c.min != 0 && waarde < c.min) waarde = c.min;
    if (c.max != 0 && waarde > c.max) waarde = c.max;
    // Setting the number already held must not round it away to what the text shows.
    if (c.gehouden && *c.gehouden == waarde) return;
    ZetTekst(c, SpinTekst(waarde, c.decimalen));
    // Needed when the text stays the same: with "12.3" shown and 12.34 held, setting 12.3 makes
    // ZetTekst return early, and the control would go on reading as 12.34.
    c.gehouden.reset();
}

// Tells whether ZetSpinWaarde with this value would leave the shown text as it is, so its limits
// and format must stay equal to those there. Only the text counts, not a held number.
bool TControlModel::SpinHoudt(const TControl& c, double waarde) const {
    if (c.min != 0 && waarde < c.min) waarde = c.min;
    if (c.max != 0 && waarde > c.max) waarde = c.max;
    return c.tekst == SpinTekst(waarde, c.decimalen);
}

// The held number goes first, then the text; an empty or unreadable text counts as the minimum.
double TControlModel::SpinWaarde(const TControl& c) const {
    if (c.gehouden) return *c.gehouden;
    extended w = 0;
    // The shortcut for short numbers rounds as the general conversion does, and is far quicker.
    if (c.tekst.empty() || !LeesGetal(c.tekst, Decimaalteken(), w)) return c.min;
    return static_cast<double>(w);
}

// An empty spin counts as 0 here and not as its minimum: with minimum 5, SpinWaarde gives 5 and
// this gives 0. Only the control's own visibility is considered, not that of its parents.
double TControlModel::SpinWaardeZichtbaar(const TControl& c) const {
    if (!c.zichtbaar || c.tekst.empty()) return 0;
    return SpinWaarde(c);
}


// True only if the control and every parent up to the top are visible.
bool TControlModel::Getoond(const TControl& c) const {
    for (const TControl* p = &c;; p = &controls_[static_cast<std::size_t>(p->ouder)]) {
        if (!p->zichtbaar) return false;
        if (p->ouder < 0) return true;
    }
}

bool TControlModel::OpBladGetoond(const TControl& c) const {
    if (!c.zichtbaar) return false;
    for (int o = c.ouder; o >= 0; o = controls_[static_cast<std::size_t>(o)].ouder) {
        const TControl& p = controls_[static_cast<std::size_t>(o)];
        // The walk passes through panels only and ends at the first parent of another kind, whose
        // own visibility is not asked. A control on a page that is not in view therefore still
        // counts as shown on its sheet.
        if (p.soort != TSoortControl::paneel) return true;
        if (!p.zichtbaar) return false;
    }
    return true;
}

void TControlModel::MeldUitgesteld() {
    std::vector<int> lijst;
    // Swapping takes the list out of the model, so a change put off while the observer runs lands
    // in a new list and does not disturb this loop.
    lijst.swap(uitgesteld_);
    std::sort(lijst.begin(), lijst.end());
    // A control whose cells changed many times is reported once, in inventory order.
    lijst.erase(std::unique(lijst.begin(), lijst.end()), lijst.end());
    for (int i : lijst)
        if (waarnemer_) waarnemer_(controls_[static_cast<std::size_t>(i)], TWijziging::cellen);
}

// Writes one line per control in inventory order, starting with name and state: " zi" for visible
// and enabled, " --" for neither. Limits, held number, items, cells and hint follow only where
// present. Colours, kinds and held texts of cells are left out, as are grid sizes, so two equal
// snapshots can still differ in those.
std::string TControlModel::Momentopname() const {
    std::string uit;
    uit.reserve(controls_.size() * 48);
    for (const TControl& c : controls_) {
        uit += c.naam;
        uit += c.zichtbaar ? " z" : " -";
        uit += c.ingeschakeld ? "i" : "-";
        char kleur[16];
        std::snprintf(kleur, sizeof kleur, " %06X ", static_cast<unsigned>(c.kleur));
        uit += kleur;
        uit += "[" + c.tekst + "][" + c.bijschrift + "]";
        if (c.gehouden) uit += " =" + FormatFloat("0.#########", *c.gehouden);
        uit += " v" + std::to_string(static_cast<int>(c.vink)) + " #" + std::to_string(c.index);
        if (c.min != 0 || c.max != 0) uit += " " + FormatGetal(static_cast<single>(c.min)) + ".." + FormatGetal(static_cast<single>(c.max));
        for (const std::string& i : c.items) uit += "|" + i;
        for (const TCel& cel : c.cellen) uit += "{" + cel.tekst + "}";
        if (!c.hint.empty()) uit += " ?" + c.hint;
        uit += '\n';
    }
    return uit;
}

namespace {

// What the user types stays within the spin's limits when either is not 0; a maximum that is not
// above the minimum is none (a spin with only a minimum).
bool Begrensd(const TControl& c) { return c.min != 0 || c.max != 0; }
// With limits 5 and 0 only the minimum applies: 3 becomes 5 and 200 stays. With 0 and 100 both
// apply, so -5 becomes 0. With -10 and 0 the maximum of 0 counts, as it lies above the minimum.
extended BinnenGrenzen(const TControl& c, extended w) {
    if (!Begrensd(c)) return w;
    if (w < c.min) return c.min;
    if (c.max > c.min && w > c.max) return c.max;
    return w;
}

// The text without a separator at its end, which the user may be about to type digits after.
std::string_view ZonderScheidingAchteraan(std::string_view tekst) {
    if (!tekst.empty() && tekst.back() == Decimaalteken()) tekst.remove_suffix(1);
    return tekst;
}

}  // namespace

// Takes over what was typed once the edit ends. Refused text gives false and leaves the control
// untouched.
bool TControlModel::ZetSpinInvoer(TControl& c, std::string_view tekst) {
    const std::optional<std::string> nieuw = SpinTekstNaInvoer(c, tekst);
    if (!nieuw) return false;
    if (c.kleur == kleur_fout) ZetKleur(c, kleur_venster);  // the sheet's check marks it again when it fails
    // Leaving a field as it shows (the view ends an edit on every loss of focus) keeps what it holds.
    if (*nieuw != c.tekst) ZetTekst(c, *nieuw);
    // A number below the minimum can only be told when the edit ends (a "5" may still become
    // "15"): it is marked and told as one past the maximum is while it is typed.
    extended w = 0;
    // The typed number is formatted like the result, so rounding is not mistaken for limiting.
    // With two decimals "12.346" and its result both read "12.35" and nothing is told; with
    // minimum 10 a "5" gives "10", which differs and is marked.
    const std::string_view getal = ZonderScheidingAchteraan(tekst);
    if (!nieuw->empty() && LeesGetal(getal, Decimaalteken(), w) && SpinTekst(static_cast<double>(w), c.decimalen) != *nieuw) {
        c.gehouden.reset();  // a clamped value is the limit
        ZetKleur(c, kleur_fout);
        ToonMelding(NaamInMelding(*this, c) + ": waarde " + std::string(getal) +
                        (w > BinnenGrenzen(c, w) ? " aangepast naar maximum " : " aangepast naar minimum ") + *nieuw,
                    mtError, mbOK);
    }
    return true;
}

// Judges text at any moment of typing. Refused is what holds a character that has no place there;
// begun is what is no full number yet or lies outside the limits; valid is the rest.
TSpinInvoer BeoordeelSpinInvoer(const TControl& c, std::string_view tekst) {
    const char scheiding = Decimaalteken();
    // A minus is accepted only where a negative value can be: with limits 0 and 100 even a lone
    // "-" is refused, with -10 and 10 it is a beginning.
    const bool negatief = !Begrensd(c) || c.min < 0;
    bool cijfers = false, gescheiden = false;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char t = tekst[i];
        if (t >= '0' && t <= '9')
            cijfers = true;
        else if (t == '-' && i == 0 && negatief)
            continue;
        else if (t == scheiding && c.decimalen > 0 && !gescheiden)
            gescheiden = true;
        else
            return TSpinInvoer::geweigerd;
    }
    // The test for digits comes first and also covers empty text, on which back() may not be
    // called.
    if (!cijfers || tekst.back() == scheiding) return TSpinInvoer::begonnen;
    extended w = 0;
    if (!LeesGetal(tekst, scheiding, w)) return TSpinInvoer::geweigerd;
    if (BinnenGrenzen(c, w) != w) return TSpinInvoer::begonnen;
    return TSpinInvoer::geldig;
}

// No value means refused, an empty string means the field is emptied, as for a lone minus or
// separator. Otherwise the number comes back limited and rounded: with limits 10 and 100 and one
// decimal, "5" gives "10.0".
std::optional<std::string> SpinTekstNaInvoer(const TControl& c, std::string_view tekst) {
    if (BeoordeelSpinInvoer(c, tekst) == TSpinInvoer::geweigerd) return std::nullopt;
    const std::string_view getal = ZonderScheidingAchteraan(tekst);
    if (getal.find_first_of("0123456789") == std::string_view::npos) return std::string();
    extended w = 0;
    if (!LeesGetal(getal, Decimaalteken(), w)) return std::nullopt;
    return SpinTekst(static_cast<double>(BinnenGrenzen(c, w)), c.decimalen);
}

std::optional<std::string> SpinTekstVoorbijGrens(const TControl& c, std::string_view tekst) {
    if (!Begrensd(c) || BeoordeelSpinInvoer(c, tekst) != TSpinInvoer::begonnen) return std::nullopt;
    const std::string_view getal = ZonderScheidingAchteraan(tekst);
    extended w = 0;
    if (getal.find_first_of("0123456789") == std::string_view::npos || !LeesGetal(getal, Decimaalteken(), w))
        return std::nullopt;
    const extended grens = BinnenGrenzen(c, w);
    // Further digits only move a number away from zero, so only a positive one above the maximum
    // or a negative one below the minimum is beyond repair. With limits 15 and 100, "120" gives
    // "100", while "5" gives nothing because it may become "50".
    if (!(w > grens && w > 0) && !(w < grens && w < 0)) return std::nullopt;
    return SpinTekst(static_cast<double>(grens), c.decimalen);
}

// The counterpart of ZetSpinInvoer during typing: it acts only once the text has passed a limit
// for good, and otherwise returns false and leaves the control alone.
bool TControlModel::BegrensSpinInvoer(TControl& c, std::string_view tekst) {
    const std::optional<std::string> grens = SpinTekstVoorbijGrens(c, tekst);
    if (!grens) return false;
    // Past the maximum when positive, past the minimum when negative.
    const bool boven = tekst.front() != '-';
    ZetTekst(c, *grens);
    // ZetTekst does nothing when the limit was already shown, so a held number has to be dropped
    // separately.
    c.gehouden.reset();
    ZetKleur(c, kleur_fout);
    ToonMelding(NaamInMelding(*this, c) + ": waarde " + std::string(tekst) +
                    (boven ? " aangepast naar maximum " : " aangepast naar minimum ") + *grens,
                mtError, mbOK);
    return true;
}

// Two decimals give the pattern "0.00", so 3.14159 reads "3.14". SpinHoudt and ZetSpinInvoer
// compare texts made here, so values that round alike count as equal to them.
std::string SpinTekst(double waarde, int decimalen) {
    if (decimalen <= 0) return FormatFloat("0", waarde);
    return FormatFloat("0." + std::string(static_cast<std::size_t>(decimalen), '0'), waarde);
}

}  // namespace tolvane
