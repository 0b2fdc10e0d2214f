// The result frames' shared part: finding labels, the sources of a frame, the pages of an
// edition, the dispatch of a page to its frame, the reference heads and the page as text.

#include "sheets/frames/result_frame.h"

#include <cmath>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/error.h"
#include "model/numbers.h"
#include "sheets/frames/result_frame_build.h"

namespace tolvane {

// Turns a calculation into the labels, blocks and rows of a result page, and such a page into
// text. A page number selects a writer function, which gets the source and returns the content;
// the reference heads are filled in afterwards. The empty page runs the same writer on an empty
// calculation and then wipes the values, so both have one layout. Rows refer to labels by index,
// with -1 for an empty place, and the builder appends to the last block or row, so the order of
// its calls is the order on the page.
TFrameKleur KleurVanTeken(std::string_view tekst) {
    if (tekst.empty()) return kFrameZwart;
    if (tekst[0] == '-') return kFrameRood;
    if (tekst[0] == '+') return kFrameGroen;
    return kFrameZwart;
}

// The sign is taken from the unrounded value and the digits from the absolute one, so no second
// minus can appear: -12.3 gives "-12". KleurVanTeken can read the colour from the first character.
std::string TekstMetTeken(double waarde) {
    std::string t = waarde > 0 ? "+" : waarde < 0 ? "-" : "";
    return t + FormatFloat("0", std::fabs(waarde));
}

// A linear search in which the first label of that name wins. The pointer goes into the labels
// vector, so adding a label may invalidate it.
TFrameLabel* TFrameInhoud::Zoek(std::string_view naam) {
    for (TFrameLabel& l : labels)
        if (l.naam == naam) return &l;
    return nullptr;
}
const TFrameLabel* TFrameInhoud::Zoek(std::string_view naam) const {
    // Casting const away is harmless here, because the search itself changes nothing and the
    // result is const again.
    return const_cast<TFrameInhoud*>(this)->Zoek(naam);
}
TFrameLabel& TFrameInhoud::operator[](std::string_view naam) {
    if (TFrameLabel* l = Zoek(naam)) return *l;
    throw EFout(frame + ": geen label " + std::string(naam));
}
const TFrameLabel& TFrameInhoud::operator[](std::string_view naam) const {
    return const_cast<TFrameInhoud&>(*this)[naam];
}

namespace {
const TRekenUitvoer& LegeUitvoer() {
    // One shared instance that lives until the program ends, so references to it can be handed out
    // freely.
    static const TRekenUitvoer leeg;
    return leeg;
}
}  // namespace

// Falls back to the empty output when there is no history or that year is absent, so writers can
// read from it without a null check.
const TRekenUitvoer& TFrameBron::H1() const {
    return historie && historie->FRekenUitvoer1 ? *historie->FRekenUitvoer1 : LegeUitvoer();
}
const TRekenUitvoer& TFrameBron::H2() const {
    return historie && historie->FRekenUitvoer2 ? *historie->FRekenUitvoer2 : LegeUitvoer();
}
const TRekenUitvoer* TFrameBron::Compleet(int j) const {
    // Any number other than 1 means two years back, here and in HistInvoer.
    const TRekenUitvoer& u = j == 1 ? H1() : H2();
    return u.UitvoerCompleet ? &u : nullptr;
}
const TRekenInvoer* TFrameBron::HistInvoer(int j) const {
    if (!historie) return nullptr;
    const auto& p = j == 1 ? historie->FRekenInvoer1 : historie->FRekenInvoer2;
    return p.get();
}
bool TFrameBron::Melkvee() const { return invoer.TypeZUZ == "MK"; }
bool TFrameBron::Kringloop() const { return invoer.jnRekenKringloop; }

// The program is tested before the edition, so prog_zuz gets its two pages in every edition. Each
// number listed here also needs a case in FrameVan, or the page would come back without content.
std::vector<int> ResultaatPaginas(TProgramma programma, TRelease release) {
    if (programma == prog_zuz) return {14, 22};
    if (release == qf_navigator) return {22};
    return {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28};
}

namespace {

using TSchrijf = TFrameInhoud (*)(const TFrameBron&);
// Null for a number without a writer, such as 24 or the chart pages 29 to 32; both callers turn
// that into an empty optional.
TSchrijf FrameVan(int pagina) {
    switch (pagina) {
        case 14: return SchrijfResultaatZUZ;
        case 15: return SchrijfResultaatPortret;
        case 16: return SchrijfResultaatDzhMelkvee;
        case 17: return SchrijfResultaatDzhBedrijf;
        case 18: return SchrijfResultaatKengetallen;
        case 19: return SchrijfResultaatMestafvoer;
        case 20: return SchrijfResultaatOverschotten;
        case 21: return SchrijfResultaatBEA;
        case 22: return SchrijfResultaatRantsoen;
        case 23: return SchrijfResultaatVoeding;
        case 25: return SchrijfResultaatBodem;
        case 26: return SchrijfResultaatBEC;
        case 27: return SchrijfResultaatBKG;
        case 28: return SchrijfResultaatKringlopen;
        default: return nullptr;
    }
}

// The reference heads carry the reference group: its name with its description as hint, or the
// description itself.
void LabelReferentieKoppen(TFrameInhoud& f, const TRekenUitvoer& u) {
    for (TFrameLabel& l : f.labels) {
        // The text may stand anywhere in the name, so heads with something before or after it are
        // found too.
        if (l.naam.find("SttTZJaartal") != std::string::npos) {
            l.tekst = u.Normen_GroepNaam;
            l.hint = u.Normen_GroepOmschr;
        } else if (l.naam.find("SttReferentie") != std::string::npos) {
            l.tekst = u.Normen_GroepOmschr;
        }
    }
}

}  // namespace

std::optional<TFrameInhoud> LegeFrame(int pagina) {
    TSchrijf schrijf = FrameVan(pagina);
    if (!schrijf) return std::nullopt;
    // The design's empty state: written from an empty calculation, with the heads as designed.
    static const TRekenInvoer legeInvoer;
    // The source only keeps references, which is why both the empty output and the empty input are
    // static.
    TFrameBron bron{LegeUitvoer(), legeInvoer};
    TFrameInhoud f = schrijf(bron);
    for (TFrameLabel& l : f.labels) {
        // A writer may put text in a value cell even for an empty calculation, so the values are
        // cleared afterwards. Captions and notes keep their text.
        if (l.soort == TLabelSoort::waarde) l.tekst.clear();
        // rfind from position 0 tests for a leading "SttJaar"; the name's last character is then
        // the number, so "SttJaar1" reads "jaar1".
        if (l.naam.rfind("SttJaar", 0) == 0) l.tekst = "jaar" + std::string(1, l.naam.back());
        if (l.naam.find("SttTZJaartal") != std::string::npos) l.tekst = "Referentie";
    }
    return f;
}

std::optional<TFrameInhoud> SchrijfPagina(int pagina, const TFrameBron& bron) {
    TSchrijf schrijf = FrameVan(pagina);
    if (!schrijf) return std::nullopt;
    TFrameInhoud f = schrijf(bron);
    // Has to follow the writer, since it overwrites the head texts in the finished content.
    LabelReferentieKoppen(f, bron.uitvoer);
    return f;
}

std::string PaginaTekst(const TFrameInhoud& f) {
    std::string uit = "pagina " + std::to_string(f.pagina) + " (" + f.frame + ")\n";
    for (const TFrameInhoud::TKeuze& k : f.keuzes) {
        uit += "[" + k.tekst;
        // No buttons means a check box. Otherwise the value is a 1-based choice: 2 shows the
        // second button, and 0 is raised to 1 and shows the first. It may not exceed the number of
        // buttons.
        if (k.knoppen.empty())
            uit += k.waarde ? ": aan]" : ": uit]";
        else
            uit += ": " + k.knoppen[static_cast<std::size_t>(std::max(1, k.waarde) - 1)] + "]";
        uit += '\n';
    }
    for (const TFrameBlok& b : f.blokken) {
        if (!b.zichtbaar) continue;
        uit += '\n';
        // The heading mark goes to the first row of the block that is actually printed and is
        // dropped after it.
        bool kop = b.kopband;
        for (const TFrameRij& r : b.rijen) {
            if (!r.zichtbaar) continue;
            // A row is left out when it has no visible label; a visible label with an empty text
            // is enough to keep it.
            bool iets = false;
            for (int i : r.labels) iets = iets || (i >= 0 && f.labels[static_cast<std::size_t>(i)].zichtbaar);
            if (!iets) continue;
            std::string regel;
            bool eerste = true;
            // Empty places and hidden labels still get their separator, which keeps later cells in
            // their column. Only separators at the end are cut off: "Melk" followed by two empty
            // cells becomes "Melk |  | " and then, in two steps, "Melk".
            for (int i : r.labels) {
                if (!eerste) regel += " | ";
                eerste = false;
                if (i < 0) continue;
                const TFrameLabel& l = f.labels[static_cast<std::size_t>(i)];
                if (l.zichtbaar) regel += l.tekst;
            }
            while (regel.size() >= 3 && regel.compare(regel.size() - 3, 3, " | ") == 0) regel.resize(regel.size() - 3);
            uit += (kop ? "== " : "   ") + regel + '\n';
            kop = false;
        }
    }
    return uit;
}

// --- the builder --------------------------------------------------------------------------------

namespace frames {

// The builder writes straight into the caller's content, which must outlive it, and adds to
// whatever is already there.
TBouwer::TBouwer(TFrameInhoud& f, int pagina, std::string frame) : f_(f) {
    f_.pagina = pagina;
    f_.frame = std::move(frame);
}

// Returns the label's index, which stays valid while the vector grows, where a pointer would not.
// Labels without a name are numbered "_1", "_2" and so on. Names are not checked for duplicates,
// and a lookup finds the first.
int TBouwer::Label(std::string naam, TLabelSoort soort, std::string tekst, int tag) {
    if (naam.empty()) naam = "_" + std::to_string(++naamloos_);
    TFrameLabel l;
    l.naam = std::move(naam);
    l.soort = soort;
    l.tekst = std::move(tekst);
    l.tag = tag;
    l.vet = soort == TLabelSoort::titel || soort == TLabelSoort::kop;
    f_.labels.push_back(std::move(l));
    return static_cast<int>(f_.labels.size()) - 1;
}

// Rows added before any block get a nameless one without a heading band. The reference holds only
// until the next block is added.
TFrameBlok& TBouwer::Huidig() {
    if (f_.blokken.empty()) Blok("");
    return f_.blokken.back();
}

void TBouwer::Blok(std::string naam, TNaamTekst titel, std::vector<TNaamTekst> koppen) {
    TFrameBlok b;
    b.naam = std::move(naam);
    TFrameRij r;
    // The title and column heads form the first row, the one the heading band covers.
    r.labels.push_back(Label(titel.naam, TLabelSoort::titel, titel.tekst));
    for (TNaamTekst& k : koppen) r.labels.push_back(Label(k.naam, TLabelSoort::kop, k.tekst));
    b.rijen.push_back(std::move(r));
    f_.blokken.push_back(std::move(b));
}

void TBouwer::Blok(std::string naam) {
    TFrameBlok b;
    b.naam = std::move(naam);
    // Without a band the first row added is an ordinary one.
    b.kopband = false;
    f_.blokken.push_back(std::move(b));
}

// Value cells start without text; the writer looks them up by name or tag to fill them. The result
// is the row's index within its block, not a label index.
int TBouwer::Rij(TNaamTekst bijschrift, std::vector<TCel> cellen) {
    TFrameRij r;
    r.labels.push_back(Label(bijschrift.naam, TLabelSoort::bijschrift, bijschrift.tekst));
    for (TCel& c : cellen) {
        // No name and tag 0 marks an empty place, so a cell cannot be addressed by tag 0 alone.
        if (c.naam.empty() && c.tag == 0) {
            r.labels.push_back(-1);
            continue;
        }
        // The prefix applies only to names made from a tag and the sign is kept: tag -101 becomes
        // "T-101" after the prefix. A cell with both a name and a tag keeps its own name.
        std::string naam = c.naam.empty() ? voorvoegsel_ + "T" + std::to_string(c.tag) : c.naam;
        r.labels.push_back(Label(std::move(naam), TLabelSoort::waarde, {}, c.tag));
    }
    Huidig().rijen.push_back(std::move(r));
    return static_cast<int>(Huidig().rijen.size()) - 1;
}

void TBouwer::KopRij(std::vector<TNaamTekst> koppen) {
    TFrameRij r;
    for (TNaamTekst& k : koppen) r.labels.push_back(k.tekst.empty() && k.naam.empty() ? -1 : Label(k.naam, TLabelSoort::kop, k.tekst));
    // Label makes every head bold; on a second line of heads that is undone.
    for (std::size_t i = 0; i < r.labels.size(); ++i)
        if (r.labels[i] >= 0) f_.labels[static_cast<std::size_t>(r.labels[i])].vet = false;
    Huidig().rijen.push_back(std::move(r));
}

// Joins the last row, so the current block must already have one: call it right after the row it
// explains. The label is reached by index because adding it may have moved the others.
void TBouwer::Toelichting(std::string naam, std::string hint, std::string melding) {
    const int i = Label(std::move(naam), TLabelSoort::toelichting, "Toelichting");
    f_.labels[static_cast<std::size_t>(i)].hint = std::move(hint);
    f_.labels[static_cast<std::size_t>(i)].melding = std::move(melding);
    Huidig().rijen.back().labels.push_back(i);
}

// Has the same kind as a help text and the same need for an existing row, but carries a document
// number instead of a message.
void TBouwer::Knop(std::string naam, std::string hint, int document) {
    const int i = Label(std::move(naam), TLabelSoort::toelichting, "?");
    f_.labels[static_cast<std::size_t>(i)].hint = std::move(hint);
    f_.labels[static_cast<std::size_t>(i)].document = document;
    Huidig().rijen.back().labels.push_back(i);
}

// A note gets a row of its own, so a help text or button added next attaches to the note.
void TBouwer::Noot(TNaamTekst tekst) {
    TFrameRij r;
    r.labels.push_back(Label(tekst.naam, TLabelSoort::noot, tekst.tekst));
    Huidig().rijen.push_back(std::move(r));
}

// Earlier years are read from column 1 of their own output, because there the farm value is that
// year's own. Another code, such as 0 or 3, gives the empty text. The reference points into an
// output or the static empty text, so it must not outlive the source.
const std::string& JaarTekst(const TFrameBron& b, TTekstBron bron, int rij, int kolom) {
    switch (kolom) {
        case 1:
        case 2: return bron(b.uitvoer, rij, kolom);
        case -1: return bron(b.H1(), rij, 1);
        case -2: return bron(b.H2(), rij, 1);
        default: return Leeg();
    }
}

std::string Gemiddelde(const TFrameBron& b, TTekstBron bron, int rij, std::string_view patroon) {
    // All three texts come from column 1, the farm value; a year without history contributes
    // whatever the empty output holds.
    return GemiddeldeTekst(patroon, bron(b.uitvoer, rij, 1), bron(b.H1(), rij, 1), bron(b.H2(), rij, 1));
}

void JaarKoppen(TFrameInhoud& f, std::initializer_list<std::string_view> namen, int jaar, bool vorigeJaren) {
    for (std::string_view n : namen) {
        // Throws when the frame has no head of that name, so a misspelt name shows at once.
        TFrameLabel& l = f[n];
        // The last character must be a digit: with year 2023 a name ending in 2 gets 2021. Without
        // earlier years those heads are emptied, not left as they were.
        const int terug = l.naam.back() - '0';
        if (terug == 0)
            l.tekst = std::to_string(jaar);
        else if (vorigeJaren)
            l.tekst = std::to_string(jaar - terug);
        else
            l.tekst.clear();
    }
}

}  // namespace frames

}  // namespace tolvane
