// The table rows: one writer over a column layout, and the rows with a rule of their own that
// choose their texts, and which of them stand, before handing them to it.

#include <string>

#include "model/error.h"
#include "model/numbers.h"
#include "report/report.h"

namespace tolvane {

namespace {

// Alignment codes, used in the column tables and as first argument of PrintTekst and
// PrintTekstKort: text at L starts at its column, text at R ends there.
constexpr int L = 0, R = 2;

// Compares text, not value: "0.0" or "0.00" counts as filled, only an empty text and exactly "0"
// do not.
bool NietLeegOfNul(std::string_view t) { return !t.empty() && t != "0"; }

// A value column that stays blank without a value.
constexpr TRijKolom Gevuld(double kolom, int uitlijning) { return {kolom, uitlijning, 0, 0, false, true}; }

// A lot's content of two decimals as a document's reading gives it ("4.10"), whatever file it came
// from: a native file keeps it as typed ("4.1"). No text stays none.
std::string VoerTekst2(const std::string& t) { return t.empty() ? t : FormatTekst2(t); }

// The label column is handed on even when empty; the value columns are skipped when blank, which
// is how the empty texts of Positief leave gaps.
constexpr TRijKolom kWaarden[] = {{0}, Gevuld(15, R), Gevuld(19, R), Gevuld(23, R), Gevuld(27, R), Gevuld(31, R)};
constexpr TRijKolom kWaardenLinks[] = {{0}, Gevuld(17, L), Gevuld(20, L), Gevuld(23, L), Gevuld(26, L), Gevuld(29, L)};
// The quantity at 15 is printed even when it is "0"; the second factor, the product and the
// percentage stand only when they have text.
constexpr TRijKolom kProduct[] = {{0}, {15, R}, Gevuld(19, R), Gevuld(23, R), Gevuld(27, R)};
constexpr TRijKolom kPercentage[] = {{0}, {17, L}, Gevuld(21, L), Gevuld(25, L)};
constexpr TRijKolom kJaNee[] = {{0}, {21.5, L}, Gevuld(23.5, L)};
// Six values at the manure kinds' columns.
constexpr TRijKolom kMarkering[] = {{0}, {13.5, R}, {17, R}, {20.5, R}, {24, R}, {27.5, R}, {31, R}};
constexpr TRijKolom kVerhouding3[] = {{0},       {11.5, R}, {14, R},   {16.5, R}, {20, R},
                                      {22.5, R}, {25, R},   {28.5, R}, {31, R}};
constexpr TRijKolom kVerhouding2[] = {{0}, {14, R}, {16.5, R}, {22.5, R}, {25, R}};
// A label, its unit and nitrogen and phosphate in three columns each.
constexpr TRijKolom kEenheidNP[] = {{0}, {7}, {15, R}, {17.5, R}, {20, R}, {25, R}, {27.5, R}, {30, R}};
// A quantity with three contents; the bold heading of such a block in 10 point, its units in 9.
constexpr TRijKolom kHoeveelheid[] = {{0}, {15, R}, {20, R}, {25, R}, {30, R}};
constexpr TRijKolom kHoeveelheidKop[] = {{0, L, 0, 10, true}, {15, R, 0, 9, false}, {20, R}, {25, R}, {30, R}};
// A label, a colon and a value of any length kept inside the frame.
constexpr TRijKolom kLabel[] = {{0}, {8.5}, {9, L, 31 - 9}};

// Rij places a row on the whole line counter regel, RijF on the fractional regelF. Both take a
// view of the columns, so the array must outlive the row; the tables here are constants and do.
constexpr TRijIndeling Rij(std::span<const TRijKolom> k) { return {k, false}; }
constexpr TRijIndeling RijF(std::span<const TRijKolom> k) { return {k, true}; }

// Zero and negative values become an empty text. The test is on the unrounded value, so a small
// positive number is still printed, in whatever form the format gives it.
std::string Positief(std::string_view formaat, single w) { return w > 0 ? FormatFloat(formaat, w) : std::string(); }

}  // namespace

// Prints one text per column of the layout and then moves one line down. The texts are only views:
// strings built for a row must live until this call returns, as the named locals and the
// temporaries in the callers' argument lists do.
void TRapportPagina::PrintRij(const TRijIndeling& indeling, std::initializer_list<std::string_view> teksten) {
    // The loop below walks the columns by pointer without a bound of its own, so the counts must
    // match. The check comes before any drawing: a wrong call leaves no half row and does not move
    // the line.
    if (teksten.size() != indeling.Kolommen.size())
        throw EFout("PrintRij: " + std::to_string(teksten.size()) + " teksten voor " +
                    std::to_string(indeling.Kolommen.size()) + " kolommen");
    // The line is read once, so all columns of the row share it; only the counter read here is
    // advanced at the end.
    const double rij = indeling.Fractioneel ? static_cast<double>(regelF) : static_cast<double>(regel);
    const TRijKolom* k = indeling.Kolommen.data();
    for (const std::string_view tekst : teksten) {
        const TRijKolom& kolom = *k++;
        // The column pointer has already moved on, so a skipped text does not shift the ones after
        // it. A skipped column does not set its font either.
        if (kolom.AlleenGevuld && tekst.empty()) continue;
        // A size above 0 sets both size and weight, and nothing puts them back: later columns with
        // size 0 keep them, and so do the rows after this one.
        if (kolom.Grootte > 0) {
            Canvas.Font.Vet = kolom.Vet;
            Canvas.Font.Grootte = kolom.Grootte;
        }
        // Only a column with a width goes through the shortening writer; width 0 means no limit.
        if (kolom.Breedte > 0)
            PrintTekstKort(kolom.Uitlijning, tekst, kolom.Kolom, kolom.Breedte, rij);
        else
            PrintTekst(kolom.Uitlijning, tekst, kolom.Kolom, rij);
    }
    if (indeling.Fractioneel)
        ++regelF;
    else
        ++regel;
}

void TRapportPagina::PrintRegelWaarden(std::string_view label, std::string_view formaat, single w1, single w2,
                                       single w3, single w4, single w5) {
    PrintRij(Rij(kWaarden), {label, Positief(formaat, w1), Positief(formaat, w2), Positief(formaat, w3),
                             Positief(formaat, w4), Positief(formaat, w5)});
}

void TRapportPagina::PrintRegelWaardenLinks(std::string_view label, std::string_view formaat, single w1, single w2,
                                            single w3, single w4, single w5) {
    PrintRij(Rij(kWaardenLinks), {label, Positief(formaat, w1), Positief(formaat, w2), Positief(formaat, w3),
                                  Positief(formaat, w4), Positief(formaat, w5)});
}

// Prints quantity, second factor, their product and a percentage. With "12" and "30" the product
// column reads 360; with an empty or "0" second factor both that factor and the product stay
// blank.
void TRapportPagina::PrintRegelProduct(std::string_view label, std::string_view waarde, std::string_view waarde2,
                                       std::string_view pct) {
    // A sub-line ("- ...") without a quantity is left out altogether.
    if (!(TekstNaarGetal(waarde) > 0) && label.find('-') != std::string_view::npos) return;
    const bool tweede = NietLeegOfNul(waarde2);
    // One factor is widened first, so the multiplication is done in extended and not in single.
    const std::string product =
        tweede ? FormatFloat("0", static_cast<extended>(TekstNaarGetal(waarde)) * TekstNaarGetal(waarde2)) : "";
    const std::string procent = pct.empty() ? "" : std::string(pct) + "%";
    PrintRij(Rij(kProduct), {label, waarde, tweede ? waarde2 : "", product, procent});
}

void TRapportPagina::PrintRegelPercentage(std::string_view label, std::string_view waarde,
                                          std::string_view waarde2, std::string_view pct) {
    // The same rule as in PrintRegelProduct: no quantity above zero and a hyphen anywhere in the
    // label means no row, and the line does not advance.
    if (!(TekstNaarGetal(waarde) > 0) && label.find('-') != std::string_view::npos) return;
    const std::string procent = pct.empty() ? "" : std::string(pct) + "%";
    PrintRij(Rij(kPercentage), {label, waarde, NietLeegOfNul(waarde2) ? waarde2 : "", procent});
}

// The remark gets its brackets here, so callers pass the bare text; an empty remark stays empty
// rather than "()" and its column is skipped.
void TRapportPagina::PrintRegelJaNee(std::string_view label, bool ja, std::string_view opm) {
    const std::string toelichting = opm.empty() ? "" : "(" + std::string(opm) + ")";
    PrintRij(Rij(kJaNee), {label, JaNee(ja), toelichting});
}

// The marks are drawn before the row because PrintRij advances regelF; afterwards they would land
// one line too low.
void TRapportPagina::PrintRegelMarkering(std::string_view label, const std::array<bool, 6>& a,
                                         const std::array<std::string_view, 6>& t) {
    // A mark stands just left of its value: right of it, the last column's would lie past the
    // table's frame.
    for (std::size_t i = 0; i < 6; ++i)
        if (a[i]) {
            // Column 0 of the layout is the label, so value i stands at column i + 1. A text 273
            // wide gives (273 + 60) / 333 = 1, which puts the mark of the first value, at 13.5, so
            // that it ends at 12.5.
            const double kolom = kMarkering[i + 1].Kolom;
            PrintTekst(R, "A", kolom - (Canvas.TextWidth(t[i]) + 60) / 333.0, static_cast<double>(regelF));
        }
    PrintRij(RijF(kMarkering), {label, t[0], t[1], t[2], t[3], t[4], t[5]});
}

// Three groups: the values themselves, the values divided by n, and y and z relative to x. With x
// = 200, y = 50, z = 20 and n = 10 the row reads 200, 50, 20, then 20, 5, 2, then 0.25 and 0.10.
void TRapportPagina::PrintRegelVerhouding3(std::string_view label, single x, single y, single z, single n) {
    const std::string f[] = {FormatFloat("0", x),
                             FormatFloat("0", y),
                             FormatFloat("0", z),
                             FormatFloat("0", VeiligDelen(x, n)),
                             FormatFloat("0", VeiligDelen(y, n)),
                             FormatFloat("0", VeiligDelen(z, n)),
                             FormatFloat("0.00", VeiligDelen(y, x)),
                             FormatFloat("0.00", VeiligDelen(z, x))};
    PrintRij(RijF(kVerhouding3), {label, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
}

// The columns are those of y and z in PrintRegelVerhouding3, in both the first and the second
// group, so the two kinds of row line up in one table.
void TRapportPagina::PrintRegelVerhouding2(std::string_view label, single a, single b, single n) {
    const std::string f[] = {FormatFloat("0", a), FormatFloat("0", b), FormatFloat("0", VeiligDelen(a, n)),
                             FormatFloat("0", VeiligDelen(b, n))};
    PrintRij(RijF(kVerhouding2), {label, f[0], f[1], f[2], f[3]});
}

void TRapportPagina::PrintRegelKgHa(std::string_view label, std::string_view b, std::string_view c,
                                    std::string_view d, std::string_view e, std::string_view f,
                                    std::string_view g) {
    // Bold unless a sub-line; the style stays as set for the rows after it.
    Canvas.Font.Vet = !label.starts_with("-");
    PrintRij(Rij(kEenheidNP), {label, "(kg/ha)", b, c, d, e, f, g});
}

void TRapportPagina::PrintRegelProcent(std::string_view label, std::string_view b, std::string_view c,
                                       std::string_view d, std::string_view e, std::string_view f,
                                       std::string_view g) {
    // Unlike PrintRegelKgHa this sets no weight: a percentage row following such a row takes over
    // its bold or plain style.
    PrintRij(Rij(kEenheidNP), {label, "(%)", b, c, d, e, f, g});
}

void TRapportPagina::PrintRegelVetAlsNietNul(std::string_view label, std::string_view w, std::string_view b,
                                             std::string_view c, std::string_view d) {
    // Without a quantity only the label and the quantity's column stand.
    if (NietLeegOfNul(w))
        PrintRij(Rij(kHoeveelheidKop), {label, w, b, c, d});
    else
        PrintRij(Rij(std::span(kHoeveelheidKop).first(2)), {label, w});
    // The quantity column left the size at 9, so it is put back to 10 for the next rows. The
    // weight is not: it stays plain.
    Canvas.Font.Grootte = 10;
}

void TRapportPagina::PrintRegelAlsNietNul(std::string_view label, std::string_view w, std::string_view b,
                                          std::string_view c, std::string_view d) {
    // Same choice of columns as PrintRegelVetAlsNietNul, but without touching the font. The layout
    // is cut to two columns along with the texts, since PrintRij refuses unequal counts.
    if (NietLeegOfNul(w))
        PrintRij(Rij(kHoeveelheid), {label, w, b, c, d});
    else
        PrintRij(Rij(std::span(kHoeveelheid).first(2)), {label, w});
}

void TRapportPagina::PrintRegelLabel(std::string_view label, std::string_view tekst) {
    PrintRij(Rij(kLabel), {label, ":", tekst});
}

// --- feed tables --------------------------------------------------------------------------

namespace {
// Shared by the heading, the lot rows and the sums of the first feed table; index i is the same
// quantity in each, in the order begin, begin, aanleg, aanleg, eind.
constexpr double kHoeveelheden[] = {21, 23.5, 26, 28.5, 31};
// The contents of a batch behind its number and name: feed values, then methane and CO2.
constexpr TRijKolom kVoerWaarden2[] = {{16, R}, {18.5, R}, {21, R}, {23.5, R}, {26, R}, {28.5, R}, {31, R}};
constexpr TRijKolom kVoerWaarden3[] = {{13.5, R}, {15.5, R}, {18, R}, {20, R}, {22.5, R},
                                       {24.5, R}, {26.5, R}, {29, R}, {31, R}};
constexpr std::string_view kVoorraad[] = {"VOORRAAD begin", "VOORRAAD aanleg", "VOORRAAD eind"};
// The label of a stock total; a kind outside 1..3 has none.
std::string_view VoorraadLabel(int soort) {
    return soort >= 1 && soort <= 3 ? kVoorraad[soort - 1] : std::string_view();
}
}  // namespace

// Leaves the font at ZetFont(9), which the lot rows below count on: they print their number and
// name without setting a font first.
void TRapportPagina::PrintVoerKop1(std::string_view label, std::string_view eenheid) {
    ZetStijl(9, true);
    PrintTekst(L, label, 0, regel);
    ZetStijl(8, false);
    PrintTekst(R, "(x)", 18.5, regel);
    const std::string e = "(" + std::string(eenheid) + ")";
    for (double k : kHoeveelheden) PrintTekst(R, e, k, regel);
    ZetFont(9);
    ++regel;
}

void TRapportPagina::PrintVoerPartij1(const RecVoorraadPartijRap& partij, std::string_view opm) {
    PrintTekst(L, IntNaarTekst(partij.PartijNr), 0, regel);
    PrintTekstKort(L, partij.Omschr, 1, 8, regel);
    if (!opm.empty()) {
        Canvas.Font.Grootte = 8;
        PrintTekstKort(L, ": " + std::string(opm), 9.8, 10, regel);
        Canvas.Font.Grootte = 9;
    }
    if (partij.Aankoop) PrintTekst(R, "x", 18.5, regel);
    // This order must match both kHoeveelheden and the order in which VoerSom fills its sums, or
    // totals end up under the wrong column.
    const single h[] = {partij.Hoev_BeginVrd, partij.Hoev_BeginVk, partij.Hoev_AanlegVrd, partij.Hoev_AanlegVk,
                        partij.Hoev_EindVrd};
    for (int i = 0; i < 5; ++i)
        if (h[i] > 0) PrintTekst(R, FormatFloat("0", h[i]), kHoeveelheden[i], regel);
    ZetFont(9);
    ++regel;
}

// Sums the first n lots, or only the purchased ones among them, and prints the five totals. When
// nothing adds up above zero the label still stands and the line still advances.
void TRapportPagina::VoerSom(std::string_view label, int n, std::span<const RecVoorraadPartijRap> partijen,
                             bool alleenAankoop) {
    ZetFont(9, false, true, clBlauw);
    PrintTekst(L, label, 0, regel);
    extended som[5] = {};
    // Negative n is raised to 0 before the cast, which would otherwise turn it into a huge count,
    // and n is capped at the lots present: 5 asked of 3 gives 3, -1 gives none.
    const std::size_t tot = std::min(partijen.size(), static_cast<std::size_t>(std::max(n, 0)));
    for (std::size_t i = 0; i < tot; ++i) {
        const RecVoorraadPartijRap& p = partijen[i];
        if (alleenAankoop && !p.Aankoop) continue;
        som[0] += p.Hoev_BeginVrd;
        som[1] += p.Hoev_BeginVk;
        som[2] += p.Hoev_AanlegVrd;
        som[3] += p.Hoev_AanlegVk;
        som[4] += p.Hoev_EindVrd;
    }
    // Added up in extended, but tested and printed as single, so the check sees the same value as
    // the formatter.
    for (int i = 0; i < 5; ++i)
        if (static_cast<single>(som[i]) > 0) PrintTekst(R, FormatFloat("0", static_cast<single>(som[i])), kHoeveelheden[i], regel);
    ZetFont(9);
    ++regel;
}

void TRapportPagina::PrintVoerTotaal(int n, std::span<const RecVoorraadPartijRap> partijen) {
    VoerSom("TOTAAL", n, partijen, false);
}

void TRapportPagina::PrintVoerAankoop(int n, std::span<const RecVoorraadPartijRap> partijen) {
    VoerSom("AANKOOP", n, partijen, true);
}

void TRapportPagina::PrintVoerKop2(int soort, std::string_view label, std::string_view eenheid) {
    ZetStijl(9, true);
    PrintTekst(L, label, 0, regel);
    ZetStijl(8, false);
    // Heads the PcNatuur column that PrintVoerPartij2 fills when it is not zero; other kinds get
    // no unit there.
    if (soort == 1) PrintTekst(R, "(%)", 13.5, regel);
    PrintTekst(R, "(g/kg)", 16, regel);
    PrintTekst(R, "(/" + std::string(eenheid) + ")", 18.5, regel);
    const std::string g = "(g/" + std::string(eenheid) + ")";
    for (double k : {21.0, 23.5, 26.0, 28.5}) PrintTekst(R, g, k, regel);
    PrintTekst(R, "(-)", 31, regel);
    ZetFont(9);
    ++regel;
}

// Number, name and percentage go first because PrintRij closes the line; no separate step to the
// next line may be added here.
void TRapportPagina::PrintVoerPartij2(const RecVoorraadPartijRap& p) {
    PrintTekst(L, IntNaarTekst(p.PartijNr), 0, regel);
    PrintTekstKort(L, p.Omschr, 1, 9.5, regel);
    if (p.PcNatuur != 0) PrintTekst(R, FormatFloat("0", p.PcNatuur), 13.5, regel);
    PrintRij(Rij(kVoerWaarden2), {p.DS, p.VEM, p.RE, VoerTekst2(p.N), VoerTekst2(p.P), p.RAS, p.VCRE});
    ZetFont(9);
}

void TRapportPagina::PrintVoerVoorraad2(int soort, const RecVoorraadTotaal& t) {
    ZetFont(9, false, true, clBlauw);
    PrintTekst(L, VoorraadLabel(soort), 0, regel);
    // Without DS above zero only the label is printed, though the row still takes its line.
    if (t.DS > 0) {
        const std::string f[] = {FormatFloat("0", t.DS),     FormatFloat("0", t.VEM),  FormatFloat("0", t.RE),
                                 FormatFloat("0.00", t.N),   FormatFloat("0.00", t.P), FormatFloat("0", t.RAS),
                                 FormatFloat("0.00", VeiligDelen(t.VRE, t.RE))};
        // Repeats the positions of kVoerWaarden2, so that a total stands under its lots; change
        // both together, and the units in PrintVoerKop2 too.
        const double kol[] = {16, 18.5, 21, 23.5, 26, 28.5, 31};
        for (int i = 0; i < 7; ++i) PrintTekst(R, f[i], kol[i], regel);
    }
    ZetFont(9);
    ++regel;
}

void TRapportPagina::PrintVoerKop3(int soort, std::string_view label, std::string_view eenheid) {
    ZetStijl(9, true);
    PrintTekst(L, label, 0, regel);
    ZetStijl(8, false);
    const std::string g = "(g/" + std::string(eenheid) + ")";
    PrintTekst(R, g, 13.5, regel);
    PrintTekst(R, "(-)", 15.5, regel);
    // The units at 18 and 20 belong to the NDF and ZET columns: kind 1 shows the first, kind 2
    // both, any other kind neither.
    if (soort == 1 || soort == 2) PrintTekst(R, g, 18, regel);
    if (soort == 2) PrintTekst(R, g, 20, regel);
    for (double k : {22.5, 24.5, 26.5, 29.0, 31.0}) PrintTekst(R, g, k, regel);
    ZetFont(9);
    ++regel;
}

void TRapportPagina::PrintVoerPartij3(const RecVoorraadPartijRap& p) {
    PrintTekst(L, IntNaarTekst(p.PartijNr), 0, regel);
    PrintTekstKort(L, p.Omschr, 1, 9.5, regel);
    // CH4 is read at indexes 1 to 3. As in PrintVoerPartij2, this call also moves to the next
    // line.
    PrintRij(Rij(kVoerWaarden3),
             {p.OS, p.VCOS, p.NDF, p.ZET, VoerTekst2(p.CH4[1]), VoerTekst2(p.CH4[2]), VoerTekst2(p.CH4[3]), p.CO2i, p.CO2e});
    ZetFont(9);
}

void TRapportPagina::PrintVoerVoorraad3(int soort, const RecVoorraadTotaal& t) {
    ZetFont(9, false, true, clBlauw);
    PrintTekst(L, VoorraadLabel(soort), 0, regel);
    if (t.OS > 0) {
        PrintTekst(R, FormatFloat("0", t.OS), 13.5, regel);
        // The total's coefficient is derived from the summed amounts, not averaged over lots: VOS
        // 600 on OS 800 gives 0.75.
        PrintTekst(R, FormatFloat("0.00", VeiligDelen(t.VOS, t.OS)), 15.5, regel);
        // NDF and ZET are left blank at zero, while the CH4 values below print even then. The
        // columns at 29 and 31, filled for a lot, stay empty for a total.
        if (t.NDF > 0) PrintTekst(R, FormatFloat("0", t.NDF), 18, regel);
        if (t.ZET > 0) PrintTekst(R, FormatFloat("0", t.ZET), 20, regel);
        PrintTekst(R, FormatFloat("0.00", t.CH4[1]), 22.5, regel);
        PrintTekst(R, FormatFloat("0.00", t.CH4[2]), 24.5, regel);
        PrintTekst(R, FormatFloat("0.00", t.CH4[3]), 26.5, regel);
    }
    ZetFont(9);
    ++regel;
}

}  // namespace tolvane
