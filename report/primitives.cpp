// The drawing primitives of the report grid, the page header and footer and the chart.

#include <algorithm>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/report.h"
#include "report/text_measure.h"

namespace tolvane {

namespace {

// Both kinds of slash count as separators. A path without one is returned whole, and one that ends
// in a slash gives an empty name.
std::string BestandZonderMap(const std::string& pad) {
    const auto slash = pad.find_last_of("/\\");
    return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

}  // namespace

// Turns a grid column into twips on the page. The offset is rounded before `left` is added, so a
// column keeps the same distance from the margin wherever that margin lies.
int TRapportPagina::X(double kolom) const {
    return left + static_cast<int>(Round(static_cast<extended>(kolom) * KolomBreedte));
}

// Rows may be fractional or negative: PrintKop puts its title at row -1.5, above `top`.
int TRapportPagina::Y(double rij) const {
    return top + static_cast<int>(Round(static_cast<extended>(rij) * RijHoogte));
}

// Sets every font attribute used here, so nothing is left over from earlier text. ZetStijl is the
// lighter form, which keeps the name and colour in force.
void TRapportPagina::ZetFont(int grootte, bool vet, bool cursief, TKleur kleur) {
    Canvas.Font.Naam = FontNaam;
    Canvas.Font.Grootte = grootte;
    Canvas.Font.Vet = vet;
    Canvas.Font.Cursief = cursief;
    Canvas.Font.Onderstreept = false;
    Canvas.Font.Kleur = kleur;
}

void TRapportPagina::ZetStijl(int grootte, bool vet, bool cursief) {
    Canvas.Font.Grootte = grootte;
    Canvas.Font.Vet = vet;
    Canvas.Font.Cursief = cursief;
    Canvas.Font.Onderstreept = false;
}

// `kolom` is the text's left edge for alignment 0, its middle for 1 and its right edge for 2. The
// width is measured in the current font, so the font must be set before the call.
void TRapportPagina::PrintTekst(int uitlijning, std::string_view tekst, double kolom, double rij) {
    int x = X(kolom);
    if (uitlijning == 1) x -= Canvas.TextWidth(tekst) / 2;
    if (uitlijning == 2) x -= Canvas.TextWidth(tekst);
    Canvas.TextOut(x, Y(rij), tekst);
}

// The room is `breedte` columns but at least one, so a zero or negative width still leaves space
// for a few characters.
void TRapportPagina::PrintTekstKort(int uitlijning, std::string_view tekst, double kolom, double breedte,
                                    double rij) {
    PrintTekst(uitlijning, Ingekort(tekst, static_cast<int>(std::max(breedte, 1.0) * KolomBreedte)), kolom, rij);
}

// Measures in the current font, so the caller sets that first. Text that fits comes back without
// dots. When not even one character fits beside them, the result is just "..", which can be wider
// than `ruimte`.
std::string TRapportPagina::Ingekort(std::string_view tekst, int ruimte) {
    tekst = TekenbaarDeel(tekst);
    if (Canvas.TextWidth(tekst) <= ruimte) return std::string(tekst);
    // The longest front that fits with ".." behind it, by halving: a few measurements however
    // long the text is. `past` fits, `teLang` does not; both stand on a character's boundary.
    auto grens = [&](std::size_t n) {
        while (n > 0 && (static_cast<unsigned char>(tekst[n]) & 0xC0) == 0x80) --n;
        return n;
    };
    // Bytes of the form 10xxxxxx continue a UTF-8 character. In "é", two bytes long, a cut at 1
    // goes back to 0 with `grens` and on to 2 with `volgende`, so a character is never split.
    auto volgende = [&](std::size_t n) {
        do ++n;
        while (n < tekst.size() && (static_cast<unsigned char>(tekst[n]) & 0xC0) == 0x80);
        return n;
    };
    // The full length can start as too long because the text did not fit even without the dots.
    std::size_t past = 0, teLang = tekst.size();
    std::string proef;
    for (;;) {
        std::size_t midden = grens(past + (teLang - past) / 2);
        // Halving can fall back onto `past`, for instance between 1 and 2 or inside a long
        // character. Trying the next boundary instead makes every round move one of the two
        // limits, and the search ends when no boundary lies between them.
        if (midden <= past) midden = volgende(past);
        if (midden >= teLang) break;
        proef.assign(tekst.substr(0, midden));
        proef += "..";
        (Canvas.TextWidth(proef) <= ruimte ? past : teLang) = midden;
    }
    return std::string(tekst.substr(0, past)) + "..";
}

// Prints a label in the room left by a value that ends at kolWaarde, shortening the label where
// needed. `breedste` is the widest value expected in that place, so labels above each other can be
// cut at the same point.
void TRapportPagina::PrintLabelVoor(std::string_view label, double kolom, double kolWaarde,
                                    std::string_view breedste, double rij) {
    // Measured with its digits as zeros: the widest text is chosen by its length, and a value of
    // that length with a kerned pair ("11") is narrower than one without.
    std::string maat(breedste);
    for (char& c : maat)
        if (c >= '1' && c <= '9') c = '0';
    // The last term keeps 40 twips free between the label and the value.
    const int ruimte = X(kolWaarde) - X(kolom) - Canvas.TextWidth(maat) - 2 * 20;
    PrintTekst(0, Ingekort(label, ruimte), kolom, rij);
}

// Finds the largest size, from `grootte` down, at which every cell fits in `ruimte`, and leaves
// the font in that size, not bold. `zak` returns how many rows lower the text must go to stay on
// the line of its neighbours: from 10 to 8 points is 36 twips, divided by RijHoogte.
int TRapportPagina::PassendeGrootte(std::initializer_list<std::string_view> cellen, int ruimte, int grootte,
                                    double& zak) {
    int kleiner = grootte;
    // Size 7 is the floor and is accepted without measuring. A `grootte` of 7 or less is returned
    // unchanged.
    for (; kleiner > 7; --kleiner) {
        ZetStijl(kleiner, false);
        int breedste = 0;
        for (std::string_view c : cellen) breedste = std::max(breedste, Canvas.TextWidth(c));
        if (breedste <= ruimte) break;
    }
    // Needed for the floor: the loop ends at 7 without having set that size.
    ZetStijl(kleiner, false);
    // Lower by the ascent the smaller text lacks.
    zak = (grootte - kleiner) * 18.0 / RijHoogte;
    return kleiner;
}

// As PrintTekst, but the row distance follows the font size, with 10 points as the norm. At 8
// points, row 10 lands where row 8 normally is; columns are not scaled.
void TRapportPagina::PrintTekstSchaal(int uitlijning, std::string_view tekst, double kolom, double rij) {
    int x = X(kolom);
    if (uitlijning == 1) x -= Canvas.TextWidth(tekst) / 2;
    if (uitlijning == 2) x -= Canvas.TextWidth(tekst);
    const int y = top + static_cast<int>(Round(Canvas.Font.Grootte * (static_cast<extended>(rij) * RijHoogte) / 10));
    Canvas.TextOut(x, y, tekst);
}

void TRapportPagina::PrintLijnH(single kolVan, single kolTot, single rij) {
    Canvas.MoveTo(X(kolVan), Y(rij));
    Canvas.LineTo(X(kolTot), Y(rij));
}

// rijTot is included: the line runs to the bottom of that row, so 2 to 4 covers three rows and
// ends at Y(5).
void TRapportPagina::PrintLijnV(single kolom, single rijVan, single rijTot) {
    Canvas.MoveTo(X(kolom), Y(rijVan));
    Canvas.LineTo(X(kolom), Y(static_cast<double>(rijTot) + 1));
}

// Frames `aantal` rows over the grid's full width, columns 0 to 31.
void TRapportPagina::PrintKader(single rij, single aantal) {
    PrintLijnH(0, 31, rij);
    PrintLijnH(0, 31, rij + aantal);
    // One row less, because PrintLijnV adds one itself. For rij 3 and aantal 4 the horizontal
    // lines are at 3 and 7, and the sides run from 3 to 7 as well.
    PrintLijnV(0, rij, rij + aantal - 1);
    PrintLijnV(31, rij, rij + aantal - 1);
}

namespace {
// A band is drawn without outline; afterwards the pen is solid and the brush white and clear.
template <typename F>
void Band(TCanvas& c, TKleur kleur, F teken) {
    c.Brush.Kleur = kleur;
    c.Brush.Stijl = TStijl::Vol;
    c.Pen.Stijl = TStijl::Leeg;
    teken();
    c.Pen.Stijl = TStijl::Vol;
    c.Brush.Kleur = clWit;
    c.Brush.Stijl = TStijl::Leeg;
}
}  // namespace

// The band lies slightly above its rows: it starts 60 twips above the first and stops 30 short of
// the end, so it is 30 twips taller than the rows it covers.
void TRapportPagina::PrintBalk(int aantal, TKleur kleur, single rij) {
    Band(Canvas, kleur, [&] {
        Canvas.Rectangle(left, top + static_cast<int>(Round(static_cast<extended>(rij) * RijHoogte - 60)), right,
                         static_cast<int>(Round((aantal + static_cast<extended>(rij)) * RijHoogte + top - 30)));
    });
}

// Left half of a band, stopping at 98% of the half width. PrintBalkHalfRechts starts at 102%, so
// with a half of 5000 twips the two end at 4900 and start at 5100, leaving a gap of 200.
void TRapportPagina::PrintBalkHalf(int aantal, TKleur kleur, single rij) {
    const extended half = Round(static_cast<extended>(right - left) / 2);
    Band(Canvas, kleur, [&] {
        Canvas.Rectangle(left, top + static_cast<int>(Round(static_cast<extended>(rij) * RijHoogte - 60)),
                         left + static_cast<int>(Round(half * 0.98L)),
                         static_cast<int>(Round((aantal + static_cast<extended>(rij)) * RijHoogte + top - 30)));
    });
}

void TRapportPagina::PrintBalkHalfRechts(int aantal, TKleur kleur, single rij) {
    const extended half = Round(static_cast<extended>(right - left) / 2);
    Band(Canvas, kleur, [&] {
        Canvas.Rectangle(static_cast<int>(Round(half * 1.02L + left)),
                         top + static_cast<int>(Round(static_cast<extended>(rij) * RijHoogte - 60)), right,
                         static_cast<int>(Round((aantal + static_cast<extended>(rij)) * RijHoogte + top - 30)));
    });
}

// One row high and limited to the given columns, with smaller offsets than the wide bands: 40
// twips above the row and 20 short of its end.
void TRapportPagina::PrintBalkKolom(TKleur kleur, single rij, single kolVan, single kolTot) {
    Band(Canvas, kleur, [&] {
        Canvas.Rectangle(X(kolVan), top + static_cast<int>(Round(static_cast<extended>(rij) * RijHoogte - 40)),
                         X(kolTot),
                         static_cast<int>(Round((static_cast<extended>(rij) + 1) * RijHoogte + top - 20)));
    });
}

void TRapportPagina::PrintBalkTekst(TKleur kleur, std::span<const std::string> teksten, single rij) {
    // The band goes first, one row for each text; drawn later it would cover the texts.
    PrintBalk(static_cast<int>(teksten.size()), kleur, rij);
    ZetStijl(10, true);
    for (std::size_t i = 0; i < teksten.size(); ++i)
        PrintTekst(0, teksten[i], 0, static_cast<double>(rij) + static_cast<double>(i));
    // The caller gets 10 points regular back, whatever style was set before.
    ZetStijl(10, false);
}

// Writes one line of the table of contents, with text, dots and page number, and moves `rij` on to
// the next line.
void TRapportPagina::PrintInhoudRegel(std::int32_t& rij, std::string_view tekst, std::int32_t pagina,
                                      single kolTekst, single kolPunten, single kolPagina) {
    PrintTekst(0, tekst, kolTekst, rij);
    // Width the dots should fill, keeping one column free after the text. With kolTekst 1,
    // kolPunten 21 and a text four columns wide, that is 15 columns.
    const auto doel = Round(static_cast<extended>(kolPunten - 1) * KolomBreedte -
                            static_cast<extended>(kolTekst) * KolomBreedte - Canvas.TextWidth(tekst));
    std::string punten = ".";
    // Bounded, so a text wider than its room still ends.
    while (Canvas.TextWidth(punten) < doel && punten.size() < 500) punten += '.';
    // The dots are aligned on their right end, so they stop at the same column on every line and
    // any unevenness falls beside the text.
    Canvas.TextOut(left + static_cast<int>(Round(static_cast<extended>(kolPunten) * KolomBreedte -
                                                 Canvas.TextWidth(punten))),
                   Y(rij), punten);
    PrintTekst(2, IntNaarTekst(pagina), kolPagina, rij);
    ++rij;
}

// Looks at the first character only, which suits the signed texts TekenTekst makes; a text without
// a sign is black.
TKleur TRapportPagina::KleurTeken(std::string_view tekst) {
    if (tekst.empty()) return clZwart;
    if (tekst[0] == '-') return clRood;
    if (tekst[0] == '+') return clGroen;
    return clZwart;
}

// The sign is written separately and the number formatted from its absolute value, so a minus
// cannot appear twice. Zero gets no sign.
void TRapportPagina::TekenTekst(std::string& tekst, single waarde) {
    tekst = waarde > 0 ? "+" : waarde < 0 ? "-" : "";
    tekst += FormatFloat("0", std::fabs(static_cast<extended>(waarde)));
}

std::string TRapportPagina::KortSignaalTekst(std::string_view tekst) {
    std::string t(tekst);
    auto vervang = [&t](std::string_view oud, std::string_view nieuw) {
        if (const auto pos = t.find(oud); pos != std::string::npos) t.replace(pos, oud.size(), nieuw);
    };
    // These two replace a phrase anywhere in the text and keep the words around it. The table
    // below applies only when the whole text equals its long form.
    vervang("Opbrengst productiegrasland", "Opbrengst grasland prod");
    vervang("Opbrengst natuurgrasland", "Opbrengst grasland natu");
    static constexpr std::pair<std::string_view, std::string_view> kKort[] = {
        {"Gerekend met verhoogde beginvoorraad", "Beginvoorraad is verhoogd"},
        {"Gerekend met verlaagde toediening", "Toediening is verlaagd"},
        {"Rantsoenkenmerken", "Rantsoenkenmerk"},
        {"Gebruiksnorm dierlijke mest", "Gebruiksnorm dierl.mest"},
        {"Beschikbare mest voor toediening is negatief", "Beschikbare mest < 0"},
        {"Beschikbare mest voor toediening is nul", "Beschikbare mest = 0"},
        {"Verschil met eindvoorraad vorig jaar", "Verschil met eindvoorraad"},
    };
    for (const auto& [lang, kort] : kKort)
        if (t == lang) return std::string(kort);
    return t;
}

void TRapportPagina::PrintKop() {
    // A 30-twip rule under the title.
    Canvas.Brush.Kleur = clZwart;
    Canvas.Brush.Stijl = TStijl::Vol;
    Canvas.Rectangle(left, top + 500, right, top + 530);
    Canvas.Brush.Kleur = clWit;

    ZetFont(22, true);
    std::string titel;
    // The order of these tests decides the title: the young-stock version goes before the cycle
    // editions, and TypeZUZ counts only when none of the earlier cases applies.
    if (Scherm.IsVersieZuzJv) {
        titel = "ZUZ jongvee";
    } else if (IsKring()) {
        switch (Editie) {
            case vum_veenweid: titel = "VUM Marvic veenweiden"; break;
            case vum_plus: titel = "Ombrisk PLUS"; break;
            case vum_pilot: titel = "Ombrisk PILOT"; break;
            default: titel = "Ombrisk bedrijf"; break;
        }
    } else if (Invoer.jnRekenMarvic && Editie == qf_standaard) {
        titel = "Marvic Natura 2000";
    } else if (Invoer.jnRekenMarvic && Editie == qf_navigator) {
        Canvas.Font.Grootte = 20;
        // The end date comes from the current calculation input when there is one, otherwise from
        // the page's own input; the start year comes from Scherm.
        const TRekenInvoer& act = G.RekenInvoerAct ? *G.RekenInvoerAct : Invoer;
        // A day that is no date of the year prints as its number.
        std::string dag = DagnummerNaarDatum(act.Jaartal, act.Dagnummer);
        dag = dag.empty() ? IntNaarTekst(act.Dagnummer) : dag + "-" + IntNaarTekst(act.Jaartal);
        titel = "Navigator: 1-1-" + IntNaarTekst(Scherm.Jaartal) + " t/m " + dag;
    } else if (Invoer.TypeZUZ == "MK") {
        titel = "Tolvane melkvee";
    } else if (Invoer.TypeZUZ != "JV") {
        titel = "Tolvane PLUS";
    } else {
        titel = "ZUZ jongvee";
    }
    PrintTekst(0, titel, 0, -1.5);

    // Must precede the name, which is measured in this font. Right-aligned on column 31 and at
    // most 20 columns wide, it starts no further left than column 11.
    ZetFont(10);
    // A name of any length stays right of the title's place.
    PrintTekst(2, Ingekort(Scherm.Veehouder, 20 * KolomBreedte), 31, 0.5);
    // The plan name is left off the first page, and in a cycle report off every page before the
    // one where part 11 starts.
    if ((!IsKring() && Pagina > 1) || (IsKring() && Pagina >= PaginaVanOnderdeel(11))) {
        ZetFont(10, true);
        Canvas.TextOut(left, top + 650, "Invoerset");
        ZetFont(10);
        // A plan name of any length ends within the frame.
        const std::string plan(TekenbaarDeel(BestandZonderMap(Scherm.Bestand_Naam)));
        // The text starts 1000 twips in, after the bold label, so the same 1000 is taken off its
        // room.
        Canvas.TextOut(left + 1000, top + 650, Ingekort(":  " + plan, right - left - 1000));
    }
    ZetFont(10);
}

void TRapportPagina::PrintVoet(std::int32_t pagina) {
    Canvas.Brush.Kleur = clWit;
    Canvas.Brush.Stijl = TStijl::Vol;
    ZetFont(9);
    const int y = bottom + 1100;
    Canvas.TextOut(left, y, "berekend op " + Uitvoer.RekenDatumTijd);
    const std::string nr = IntNaarTekst(pagina);
    Canvas.TextOut(static_cast<int>(Round(static_cast<extended>(right - left) / 2 + left)) - Canvas.TextWidth(nr) / 2,
                   y, nr);
    const std::string versie = G.ProgOmschr + " " + G.VersieNr;
    Canvas.TextOut(right - Canvas.TextWidth(versie), y, versie);
}

// Draws the picture across the full width between the margins and moves `rij` past it, returning
// the new row as well. The height gets the same scale less 5%: with a half of 5000 twips, a
// picture of 800 by 400 has scale 12.5 and becomes 10000 by 4750.
std::int32_t TRapportPagina::PrintGrafiek(std::int32_t& rij, const TBeeld& beeld) {
    const extended half = Round(static_cast<extended>(right - left) / 2);
    const auto y0 = Round(static_cast<extended>(rij) * RijHoogte);
    const extended schaal = VeiligDelen(2 * half, beeld.Breedte);
    const auto h = std::max<std::int64_t>(Round(beeld.Hoogte * schaal * 0.95L), 0);
    Canvas.StretchDraw(left + static_cast<int>(Round(half - beeld.Breedte * 0.5L * schaal)),
                       top + static_cast<int>(y0),
                       left + static_cast<int>(Round(beeld.Breedte * 0.5L * schaal + half)),
                       top + static_cast<int>(Round(static_cast<extended>(y0 + h))), beeld);
    // Rounded to whole rows, so what follows stays on the grid: a height of 4750 with rows of 250
    // moves on 19 rows.
    rij += static_cast<std::int32_t>(Round(static_cast<extended>(h) / RijHoogte));
    return rij;
}

}  // namespace tolvane
