#pragma once
// The headless control model of the main window: every control is a record of plain values
// (text, state, colour, limits, items, cells) held in one registry by name. Sheet rules, the
// loading of a plan and the tests work on this model; the Qt window only mirrors it. A change
// made through the setters is announced to the observer (the view), so the view never has to
// poll.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolvane {

enum class TSoortControl : std::uint8_t {
    spin,     // numeric spin edit; its text may be empty
    edit,     // one line of text
    label,    // a caption that shows a value or a text
    vink,     // check box with three states
    radio,    // radio button; one of its group is ticked
    radiogroep,  // a radio group with items and an index
    keuze,    // combo box with items and an index
    datum,    // date picker
    tabblad,  // a page of a page control
    paginas,  // page control
    rooster,  // string grid with per-cell kinds
    paneel,   // panel or group box: only visibility and caption
    knop,     // button
    menu,     // menu item
};
std::string_view NaamVanSoort(TSoortControl soort);

enum class TVinkStand : std::uint8_t { uit, aan, grijs };
enum class TCelSoort : std::uint8_t { tekst, getal, vink, radio, keuze };

// RGB as 0xRRGGBB; kleur_venster is the window colour of a valid enabled input.
using TKleur = std::uint32_t;
constexpr TKleur kleur_venster = 0xFFFFFF;
constexpr TKleur kleur_fout = 0xFF7777;       // invalid, incomplete or unbalanced
constexpr TKleur kleur_berekend = 0xE6E6FA;   // computed, or disabled with a value
constexpr TKleur kleur_uit = 0xC0C0C0;        // disabled without a value, cannot be edited
constexpr TKleur kleur_info = 0xFFFFE1;       // the information background

struct TCel {
    TCelSoort soort = TCelSoort::tekst;
    std::string tekst;
    // A plan's value as the plan wrote it, when the cell's text shows it rounded to its column's
    // format; empty when the text is the value. A new text lets it go.
    std::string gehouden;
    TVinkStand vink = TVinkStand::uit;
    std::vector<std::string> items;  // radio and combo cells
    int index = -1;
    TKleur kleur = kleur_venster;
    bool operator==(const TCel&) const = default;
};

// One row of the inventory: how a control is declared.
struct TControlRij {
    const char* naam;
    TSoortControl soort;
    const char* ouder;  // empty for a top-level control
    int tag;
    double min, max;    // spin edits; 0 means no limit on that side
    const char* bijschrift;
    const char* groep;  // radio buttons: the buttons of one group exclude each other
};

struct TControl {
    std::string naam;
    TSoortControl soort = TSoortControl::label;
    int ouder = -1;  // index in the registry, -1 at the top
    int tag = 0;
    std::string groep;

    std::string tekst;       // spin, edit, label, date (dd-MM-yyyy): the value as text
    // The number a plan gave this spin or edit when its text shows it rounded to the control's
    // decimals: the control holds the plan's value and only its display is rounded. Any other
    // value set (a text of its own, the user's edit) lets it go.
    std::optional<double> gehouden;
    std::string bijschrift;  // caption of check box, radio, tab, panel, button, menu item
    bool ingeschakeld = true;
    bool zichtbaar = true;
    TKleur kleur = kleur_venster;
    std::string hint;
    double min = 0, max = 0;
    int decimalen = 0;
    TVinkStand vink = TVinkStand::uit;
    bool grijsToegestaan = false;
    std::vector<std::string> items;
    int index = -1;  // combo, radio group, page control (the page shown)
    int rijen = 0, kolommen = 0;
    std::vector<TCel> cellen;  // rij * kolommen + kolom
    // Grid shape in design pixels: column widths (0 hides a column), the header row's and the
    // other rows' height, the grid's own width and height (its height shows as many rows as fit).
    std::vector<int> breedtes;
    int kopHoogte = 0, rijHoogte = 0;
    int breedte = 0, hoogte = 0;

    std::vector<int> kinderen;
};

// What changed, so that the view updates only what it must.
enum class TWijziging : std::uint8_t { waarde, staat, items, cellen };

class TControlModel {
public:
    using TWaarnemer = std::function<void(const TControl&, TWijziging)>;
    using THandler = std::function<void()>;

    TControlModel() = default;
    explicit TControlModel(std::span<const TControlRij> inventaris);
    TControlModel(const TControlModel&) = delete;
    TControlModel& operator=(const TControlModel&) = delete;

    // Raises EFout naming the control and the kind asked for when it does not exist or is of
    // another kind.
    TControl& Control(std::string_view naam);
    const TControl& Control(std::string_view naam) const;
    TControl& Control(std::string_view naam, TSoortControl soort);
    TControl* Zoek(std::string_view naam);
    const TControl* Zoek(std::string_view naam) const;
    // The first control (in inventory order) of that kind on that parent with that tag, or null.
    TControl* ZoekOpTag(std::string_view ouder, int tag, TSoortControl soort);
    std::size_t Aantal() const { return controls_.size(); }
    const std::vector<TControl>& Alle() const { return controls_; }
    TControl& Op(int index) { return controls_[static_cast<std::size_t>(index)]; }
    const TControl& Op(int index) const { return controls_[static_cast<std::size_t>(index)]; }
    int Index(const TControl& c) const { return static_cast<int>(&c - controls_.data()); }

    void ZetWaarnemer(TWaarnemer w) { waarnemer_ = std::move(w); }
    void ZetHandler(std::string_view naam, THandler h);
    // Runs the control's handler when it has one; a name that is no control raises EFout, as
    // ZetHandler does.
    void RoepHandler(std::string_view naam);
    // The same for a control of this model, without a lookup: the loading calls a handler per field.
    void RoepHandler(const TControl& c) {
        const auto i = static_cast<std::size_t>(Index(c));
        if (i < handlers_.size() && handlers_[i]) handlers_[i]();
    }

    // Setters: each announces its change. ZetTekst on a spin edit keeps the text as given
    // (empty allowed); ZetSpinWaarde clamps.
    void ZetTekst(TControl& c, std::string tekst);
    void ZetBijschrift(TControl& c, std::string tekst);
    void ZetZichtbaar(TControl& c, bool zichtbaar);
    void ZetIngeschakeld(TControl& c, bool aan);
    void ZetKleur(TControl& c, TKleur kleur);
    void ZetHint(TControl& c, std::string hint);
    void ZetGrenzen(TControl& c, double min, double max);
    void ZetVink(TControl& c, TVinkStand stand);
    // Ticks a radio button and unticks the others of its group.
    void KiesRadio(TControl& c);
    void ZetItems(TControl& c, std::vector<std::string> items, int index = -1);
    void ZetIndex(TControl& c, int index);
    // Rows and columns; cells inside both the old and the new size keep their contents.
    void ZetRooster(TControl& c, int rijen, int kolommen);
    // Column widths, row heights and size of a grid.
    void ZetVorm(TControl& c, std::vector<int> breedtes, int kopHoogte, int rijHoogte, int breedte, int hoogte);
    void ZetHoogte(TControl& c, int hoogte);
    void ZetCelKleur(TControl& c, int kolom, int rij, TKleur kleur);
    // Inline: the grids are filled, cleared and read cell by cell on every loading of a plan.
    TCel& Cel(TControl& c, int kolom, int rij) {
        if (kolom < 0 || kolom >= c.kolommen || rij < 0 || rij >= c.rijen) GeenCel(c, kolom, rij);
        return c.cellen[static_cast<std::size_t>(rij * c.kolommen + kolom)];
    }
    const TCel& Cel(const TControl& c, int kolom, int rij) const {
        if (kolom < 0 || kolom >= c.kolommen || rij < 0 || rij >= c.rijen) GeenCel(c, kolom, rij);
        return c.cellen[static_cast<std::size_t>(rij * c.kolommen + kolom)];
    }
    void ZetCel(TControl& c, int kolom, int rij, std::string tekst);
    // A plan's value into a cell: `tekst` shows it, and the cell holds `plan`, the value as the
    // plan wrote it, when `tekst` is another number.
    void ZetCelGehouden(TControl& c, int kolom, int rij, std::string tekst, std::string plan);
    // A cell's value: the one it holds, else its text.
    static const std::string& CelWaarde(const TCel& cel) { return cel.gehouden.empty() ? cel.tekst : cel.gehouden; }
    void ZetCelSoort(TControl& c, int kolom, int rij, TCelSoort soort);

    // Spin edits: a value set from the program is raised to the minimum when the minimum is not
    // 0 and lowered to the maximum when the maximum is not 0. The value the control holds set
    // again keeps it; any other lets it go.
    void ZetSpinWaarde(TControl& c, double waarde);
    // A plan's value into a spin or edit: `tekst` shows it, and the control holds `waarde` as
    // the plan has it when the text's number is not that value.
    void ZetGehouden(TControl& c, std::string tekst, double waarde);
    // The number of a spin or edit: the value it holds, else its text as a number (0 when the
    // text is none).
    static double Getal(const TControl& c);
    // Whether ZetSpinWaarde would leave the text as it is.
    bool SpinHoudt(const TControl& c, double waarde) const;
    // The value: the one it holds, else its text; unreadable or empty text reads as the minimum.
    double SpinWaarde(const TControl& c) const;
    // The value when visible and not empty, else 0.
    double SpinWaardeZichtbaar(const TControl& c) const;
    // The user's edit of a spin edit ends with `tekst`: SpinTekstNaInvoer's text is set (the
    // user's value, rounded as typed; an edit that leaves the text as it shows keeps the value the
    // spin holds) and a mark of refused input goes; a text the spin refuses changes nothing (false).
    // A number the limits replaced (below the minimum) is marked and told.
    bool ZetSpinInvoer(TControl& c, std::string_view tekst);
    // Input the spin edit refused (a key or a paste that is no part of a number) marks it, so
    // the user sees why nothing changed.
    void WeigerSpinInvoer(TControl& c) { ZetKleur(c, kleur_fout); }
    // The user typed or pasted a number past a limit that no further typing brings it back
    // within (SpinTekstVoorbijGrens): the spin takes that limit at once, is marked as for refused
    // input and the user is told. False, and nothing changed, for any other text.
    bool BegrensSpinInvoer(TControl& c, std::string_view tekst);

    // Visible on screen: itself and every parent visible.
    bool Getoond(const TControl& c) const;
    // Shown on its page: it and every panel holding it are visible (the page itself aside).
    bool OpBladGetoond(const TControl& c) const;

    // While a bundle lives, the cell changes of a grid are announced once, when the last bundle
    // ends: a grid checked or shaped cell by cell is shown once, not once per cell.
    class TBundel {
    public:
        explicit TBundel(TControlModel& m) : m_(m) { ++m_.bundels_; }
        ~TBundel() {
            if (--m_.bundels_ == 0) m_.MeldUitgesteld();
        }
        TBundel(const TBundel&) = delete;
        TBundel& operator=(const TBundel&) = delete;

    private:
        TControlModel& m_;
    };

    // Every control's state as text, one line each: two models that give the same text show
    // the same window.
    std::string Momentopname() const;

private:
    void Meld(const TControl& c, TWijziging w) {
        if (!waarnemer_) return;
        if (w == TWijziging::cellen && bundels_ > 0) {
            uitgesteld_.push_back(Index(c));
            return;
        }
        waarnemer_(c, w);
    }
    void MeldUitgesteld();
    [[noreturn]] static void GeenCel(const TControl& c, int kolom, int rij);
    // The registry's index of a name, -1 when there is none.
    int ZoekIndex(std::string_view naam) const;
    static std::uint64_t TagSleutel(int ouder, int tag, TSoortControl soort) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ouder)) << 40) ^
               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tag)) << 8) ^ static_cast<std::uint64_t>(soort);
    }
    int bundels_ = 0;
    std::vector<int> uitgesteld_;
    std::vector<TControl> controls_;
    // Control names are looked up by the thousand per plan: an open table of the names' hashes,
    // a power of two long, each used slot holding the hash and the control's index + 1.
    std::vector<std::pair<std::uint64_t, int>> namen_;
    std::unordered_map<std::uint64_t, int> opTag_;  // (parent, tag, kind) -> first such child
    // By the control's index: a call looks up nothing beyond the control itself.
    std::vector<THandler> handlers_;
    TWaarnemer waarnemer_;
};

// What the user has typed into a spin edit so far: a number in the program's separator within
// the spin's limits (both hold whenever either is not 0); the beginning of one (nothing, a sign,
// a separator without digits after it, a number outside the limits not yet finished); or text the
// spin refuses (a letter, a blank, the other separator, a second one, a separator in a whole-number
// spin, a sign where no negative value is allowed).
enum class TSpinInvoer : std::uint8_t { geldig, begonnen, geweigerd };
TSpinInvoer BeoordeelSpinInvoer(const TControl& c, std::string_view tekst);
// The text a spin edit keeps when the user ends an edit with `tekst`: empty when it holds no
// digit, else the number rounded to the spin's decimals and brought within its limits; none for
// text the spin refuses.
std::optional<std::string> SpinTekstNaInvoer(const TControl& c, std::string_view tekst);
// The limit's text when `tekst` is a number past a limit that more digits only take further
// away (above a positive maximum, below a negative minimum); none otherwise, a number below a
// positive minimum too, as the user may be typing on.
std::optional<std::string> SpinTekstVoorbijGrens(const TControl& c, std::string_view tekst);

// Number text of a spin edit with its decimals ("12" or "12,50" after the run's separator).
std::string SpinTekst(double waarde, int decimalen);

}  // namespace tolvane
