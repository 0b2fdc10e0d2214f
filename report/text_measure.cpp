#include "report/text_measure.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "report/font_config.h"

namespace tolvane {

namespace {

struct TFamilie {
    std::string_view Naam, Familie, Pakket;
};
constexpr TFamilie kFamilies[] = {
    {"Arial", "Liberation Sans", "fonts-liberation2"},
    {"Tahoma", "DejaVu Sans", "fonts-dejavu-core"},
};

const TFamilie* ZoekFamilie(std::string_view naam) {
    for (const TFamilie& f : kFamilies)
        if (KleineLetters(std::string(naam)) == KleineLetters(std::string(f.Naam))) return &f;
    return nullptr;
}

bool FontconfigKent(const std::string& familie) {
    ZetLettertypenKlaar();
    FcPattern* patroon = FcPatternCreate();
    FcPatternAddString(patroon, FC_FAMILY, reinterpret_cast<const FcChar8*>(familie.c_str()));
    FcConfigSubstitute(nullptr, patroon, FcMatchPattern);
    FcDefaultSubstitute(patroon);
    FcResult res = FcResultNoMatch;
    FcPattern* gevonden = FcFontMatch(nullptr, patroon, &res);
    bool kent = false;
    if (gevonden) {
        FcChar8* naam = nullptr;
        for (int i = 0; !kent && FcPatternGetString(gevonden, FC_FAMILY, i, &naam) == FcResultMatch; ++i)
            kent = KleineLetters(reinterpret_cast<const char*>(naam)) == KleineLetters(familie);
        FcPatternDestroy(gevonden);
    }
    FcPatternDestroy(patroon);
    return kent;
}

// Pango wants UTF-8; a text in the single-byte code page is read as such.
std::string GeldigeTekst(std::string_view tekst) {
    if (g_utf8_validate(tekst.data(), static_cast<gssize>(tekst.size()), nullptr)) return std::string(tekst);
    return Cp1252NaarUtf8(tekst);
}

}  // namespace

std::string LettertypeFamilie(std::string_view naam) {
    const TFamilie* f = ZoekFamilie(naam);
    return f ? std::string(f->Familie) : std::string(naam);
}

void ControleerLettertype(std::string_view naam) {
    static std::mutex slot;
    static std::set<std::string> bekend;
    const std::string familie = LettertypeFamilie(naam);
    std::lock_guard lock(slot);
    if (bekend.contains(familie)) return;
    if (!FontconfigKent(familie)) {
        const TFamilie* f = ZoekFamilie(naam);
        std::string melding = "Lettertype \"" + familie + "\"";
        if (familie != naam) melding += " (voor \"" + std::string(naam) + "\")";
        // Its files there but not its fonts: the folder's cache says it holds none (one that
        // another program wrote short of memory, say), and fontconfig believes its cache.
        if (FamilieOpSchijf(familie)) {
            melding += " staat op deze computer, maar de lettertypecache is beschadigd; herstel die met \"fc-cache -f\"";
        } else {
            melding += " is niet geïnstalleerd";
            if (f) melding += " (pakket " + std::string(f->Pakket) + ")";
        }
        throw EFout(melding);
    }
    bekend.insert(familie);
}

// One font map for the process: its fonts and matches are loaded once and stay reachable
// (freeing a map drops matches that Pango's font thread still fills). Drawing happens on one
// thread at a time.
PangoFontMap* FontMap() {
    static PangoFontMap* const map = [] {
        ZetLettertypenKlaar();
        return pango_cairo_font_map_new();
    }();
    return map;
}

namespace {

// The widths measured in the process, by font and text; shared by every measure, so a second
// report (a preview, then its PDF) measures nothing again. Emptied when it grows past a bound.
struct TBreedtes {
    std::mutex Slot;
    std::unordered_map<std::string, int> Breedtes;
};
TBreedtes& GedeeldeBreedtes() {
    static TBreedtes* const breedtes = new TBreedtes;
    return *breedtes;
}
constexpr std::size_t kMaxBreedtes = 200000, kMaxLayouts = 20000;

void Sleutel(std::string& sleutel, const TLettertype& font, std::string_view tekst) {
    sleutel.assign(font.Naam);
    sleutel += '\x1f';
    sleutel += std::to_string(font.Grootte);
    sleutel += font.Vet ? 'v' : '-';
    sleutel += font.Cursief ? 'c' : '-';
    sleutel += font.Onderstreept ? 'o' : '-';
    sleutel += '\x1f';
    sleutel += tekst;
}

// The layouts shaped in the process, by font and text, in one context at 1440 dots per inch:
// shaping is most of what a text costs, and a text recurs on the pages of a report and in every
// report after it. Emptied when it grows past a bound; a layout handed out stays valid while its
// holder keeps its reference.
struct TLayouts {
    std::mutex Slot;
    PangoContext* Context = nullptr;
    std::unordered_map<std::string, PangoLayout*> Layouts;
    void Leeg() {
        for (auto& [sleutel, layout] : Layouts) g_object_unref(layout);
        Layouts.clear();
    }
};

TLayouts& GedeeldeLayouts() {
    static TLayouts* const layouts = [] {
        auto* l = new TLayouts;
        l->Context = pango_font_map_create_context(FontMap());
        // One unit of the layout is one twip at 1440 dots per inch.
        pango_cairo_context_set_resolution(l->Context, 1440);
        cairo_font_options_t* opties = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(opties, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opties, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(l->Context, opties);
        cairo_font_options_destroy(opties);
        pango_context_set_round_glyph_positions(l->Context, FALSE);
        return l;
    }();
    return *layouts;
}

// The text with "?" for every character the layout has no glyph for.
std::string ZonderOnbekendeTekens(PangoLayout* layout, const std::string& tekst) {
    std::vector<bool> onbekend(tekst.size() + 1, false);
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        if (!run) continue;
        const PangoGlyphString* glyphs = run->glyphs;
        for (int g = 0; g < glyphs->num_glyphs; ++g)
            if (glyphs->glyphs[g].glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                const std::size_t plek = static_cast<std::size_t>(run->item->offset + glyphs->log_clusters[g]);
                if (plek < tekst.size()) onbekend[plek] = true;
            }
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    std::string uit;
    for (std::size_t i = 0; i < tekst.size();) {
        std::size_t n = 1;
        while (i + n < tekst.size() && (static_cast<unsigned char>(tekst[i + n]) & 0xC0) == 0x80) ++n;
        if (onbekend[i])
            uit += '?';
        else
            uit.append(tekst, i, n);
        i += n;
    }
    return uit;
}

PangoLayout* MaakLayout(PangoContext* context, const TLettertype& font, std::string_view tekst) {
    ControleerLettertype(font.Naam);
    PangoFontDescription* beschrijving = pango_font_description_new();
    const std::string familie = LettertypeFamilie(font.Naam);
    pango_font_description_set_family(beschrijving, familie.c_str());
    pango_font_description_set_size(beschrijving, font.Grootte * PANGO_SCALE);
    pango_font_description_set_weight(beschrijving, font.Vet ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(beschrijving, font.Cursief ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, beschrijving);
    pango_font_description_free(beschrijving);
    if (font.Onderstreept) {
        PangoAttrList* lijst = pango_attr_list_new();
        pango_attr_list_insert(lijst, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, lijst);
        pango_attr_list_unref(lijst);
    }
    const std::string geldig = GeldigeTekst(tekst);
    pango_layout_set_text(layout, geldig.data(), static_cast<int>(geldig.size()));
    // A character no font of the system has would be drawn as a box with its code in it: it is
    // drawn as "?", as the single-byte code page writes what it cannot hold.
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
        const std::string leesbaar = ZonderOnbekendeTekens(layout, geldig);
        pango_layout_set_text(layout, leesbaar.data(), static_cast<int>(leesbaar.size()));
    }
    // Lines laid out now, so drawing the kept layout only reads it.
    pango_layout_get_extents(layout, nullptr, nullptr);
    return layout;
}

}  // namespace

std::string_view TekenbaarDeel(std::string_view tekst) {
    if (tekst.size() <= kMaxTekstOpRegel) return tekst;
    std::size_t n = kMaxTekstOpRegel;
    while (n > 0 && (static_cast<unsigned char>(tekst[n]) & 0xC0) == 0x80) --n;
    return tekst.substr(0, n);
}

std::string DocumentTitel(std::string_view titel) {
    if (titel.size() <= kMaxDocumentTitel) return std::string(titel);
    std::size_t n = kMaxDocumentTitel - 2;
    while (n > 0 && (static_cast<unsigned char>(titel[n]) & 0xC0) == 0x80) --n;
    return std::string(titel.substr(0, n)) + "..";
}

void BereidTekstVoor() {
    TTekstMaat maat;
    for (const TFamilie& f : kFamilies) {
        ControleerLettertype(f.Naam);
        for (const bool vet : {false, true}) {
            TLettertype font;
            font.Naam = std::string(f.Naam);
            font.Grootte = 10;
            font.Vet = vet;
            maat.Breedte(font, "Tolvane 0123456789");
        }
    }
}

void TLayoutVrij::operator()(PangoLayout* layout) const { g_object_unref(layout); }

struct TTekstMaat::Impl {
    std::string Sleutel;
    // The baseline of the font's own letters, for the font asked last (a page asks one font for
    // many texts in a row).
    std::optional<TLettertype> LijnFont;
    int Lijn = 0;
};

TTekstMaat::TTekstMaat() : F(std::make_unique<Impl>()) {}

TTekstMaat::~TTekstMaat() = default;

TLayoutRef TTekstMaat::Layout(const TLettertype& font, std::string_view tekst) {
    tekst = TekenbaarDeel(tekst);
    Sleutel(F->Sleutel, font, tekst);
    TLayouts& gedeeld = GedeeldeLayouts();
    std::lock_guard lock(gedeeld.Slot);
    auto it = gedeeld.Layouts.find(F->Sleutel);
    if (it == gedeeld.Layouts.end()) {
        PangoLayout* layout = MaakLayout(gedeeld.Context, font, tekst);
        if (gedeeld.Layouts.size() >= kMaxLayouts) gedeeld.Leeg();
        it = gedeeld.Layouts.emplace(F->Sleutel, layout).first;
    }
    return TLayoutRef(static_cast<PangoLayout*>(g_object_ref(it->second)));
}

int TTekstMaat::Verschuiving(const TLettertype& font, PangoLayout* layout) {
    const int eigen = pango_layout_get_baseline(layout);
    if (!F->LijnFont || !(*F->LijnFont == font)) {
        F->Lijn = pango_layout_get_baseline(Layout(font, "Invoerset").get());
        F->LijnFont = font;
    }
    return static_cast<int>(Round(static_cast<extended>(F->Lijn - eigen) / PANGO_SCALE));
}

int TTekstMaat::Breedte(const TLettertype& font, std::string_view tekst) {
    tekst = TekenbaarDeel(tekst);
    if (tekst.empty()) return 0;
    TBreedtes& gedeeld = GedeeldeBreedtes();
    Sleutel(F->Sleutel, font, tekst);
    {
        std::lock_guard lock(gedeeld.Slot);
        if (auto it = gedeeld.Breedtes.find(F->Sleutel); it != gedeeld.Breedtes.end()) return it->second;
    }
    const std::string sleutel = F->Sleutel;
    PangoRectangle logisch{};
    pango_layout_get_extents(Layout(font, tekst).get(), nullptr, &logisch);
    const int breedte = static_cast<int>(Round(static_cast<extended>(logisch.width) / PANGO_SCALE));
    std::lock_guard lock(gedeeld.Slot);
    if (gedeeld.Breedtes.size() >= kMaxBreedtes) gedeeld.Breedtes.clear();
    gedeeld.Breedtes.emplace(sleutel, breedte);
    return breedte;
}

}  // namespace tolvane
