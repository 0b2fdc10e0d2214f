// The row writers: one table row on the current row of their counter, which they then
// advance by one. "R" columns are right-aligned, "L" columns left-aligned; the label is
// always left at column 0.

#include "model/numbers.h"
#include "report/report.h"

namespace tolvane {

namespace {

constexpr int L = 0, R = 2;

bool NietLeegOfNul(std::string_view t) { return !t.empty() && t != "0"; }

// Texts at their columns on one row, all with the same alignment.
struct TKolom {
    int Uitlijning;
    double Kolom;
};

}  // namespace

void TRapportPagina::PrintRegelWaarden(std::string_view label, std::string_view formaat, single w1, single w2,
                                       single w3, single w4, single w5) {
    PrintTekst(L, label, 0, regel);
    const single w[] = {w1, w2, w3, w4, w5};
    const double kol[] = {15, 19, 23, 27, 31};
    for (int i = 0; i < 5; ++i)
        if (w[i] > 0) PrintTekst(R, FormatFloat(formaat, w[i]), kol[i], regel);
    ++regel;
}

void TRapportPagina::PrintRegelWaardenLinks(std::string_view label, std::string_view formaat, single w1, single w2,
                                            single w3, single w4, single w5) {
    PrintTekst(L, label, 0, regel);
    const single w[] = {w1, w2, w3, w4, w5};
    const double kol[] = {17, 20, 23, 26, 29};
    for (int i = 0; i < 5; ++i)
        if (w[i] > 0) PrintTekst(L, FormatFloat(formaat, w[i]), kol[i], regel);
    ++regel;
}

void TRapportPagina::PrintRegelProduct(std::string_view label, std::string_view waarde, std::string_view waarde2,
                                       std::string_view pct) {
    // A sub-line ("- ...") without a quantity is left out altogether.
    if (!(TekstNaarGetal(waarde) > 0) && label.find('-') != std::string_view::npos) return;
    PrintTekst(L, label, 0, regel);
    PrintTekst(R, waarde, 15, regel);
    if (NietLeegOfNul(waarde2)) {
        PrintTekst(R, waarde2, 19, regel);
        PrintTekst(R,
                   FormatFloat("0", static_cast<extended>(TekstNaarGetal(waarde)) * TekstNaarGetal(waarde2)), 23,
                   regel);
    }
    if (!pct.empty()) PrintTekst(R, std::string(pct) + "%", 27, regel);
    ++regel;
}

void TRapportPagina::PrintRegelPercentage(std::string_view label, std::string_view waarde,
                                          std::string_view waarde2, std::string_view pct) {
    if (!(TekstNaarGetal(waarde) > 0) && label.find('-') != std::string_view::npos) return;
    PrintTekst(L, label, 0, regel);
    PrintTekst(L, waarde, 17, regel);
    if (NietLeegOfNul(waarde2)) PrintTekst(L, waarde2, 21, regel);
    if (!pct.empty()) PrintTekst(L, std::string(pct) + "%", 25, regel);
    ++regel;
}

#define TOLVANE_RIJ(teller, ...)                                                                     \
    do {                                                                                             \
        const std::pair<TKolom, std::string_view> cellen[] = {__VA_ARGS__};                          \
        for (const auto& [k, t] : cellen) PrintTekst(k.Uitlijning, t, k.Kolom, teller);              \
        ++teller;                                                                                    \
    } while (false)

void TRapportPagina::PrintRegel2(std::string_view label, std::string_view tekst) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{L, 17}, tekst});
}

void TRapportPagina::PrintRegel2Breed(std::string_view label, std::string_view tekst) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{L, 21.5}, tekst});
}

void TRapportPagina::PrintRegelJaNee(std::string_view label, bool ja, std::string_view opm) {
    PrintTekst(L, label, 0, regel);
    PrintTekst(L, JaNee(ja), 21.5, regel);
    if (!opm.empty()) PrintTekst(L, "(" + std::string(opm) + ")", 23.5, regel);
    ++regel;
}

void TRapportPagina::PrintRegel3(std::string_view a, std::string_view b, std::string_view c) {
    TOLVANE_RIJ(regel, {{L, 0}, a}, {{L, 17}, b}, {{L, 21}, c});
}

void TRapportPagina::PrintRegel4(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    TOLVANE_RIJ(regel, {{L, 0}, a}, {{L, 17}, b}, {{L, 21}, c}, {{L, 25}, d});
}

void TRapportPagina::PrintRegel5Links(std::string_view a, std::string_view b, std::string_view c,
                                      std::string_view d, std::string_view e) {
    TOLVANE_RIJ(regel, {{L, 0}, a}, {{L, 17}, b}, {{L, 20}, c}, {{L, 23}, d}, {{L, 26}, e});
}

void TRapportPagina::PrintRegel4R(std::string_view label, std::string_view b, std::string_view c,
                                  std::string_view d) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{R, 15}, b}, {{R, 19}, c}, {{R, 23}, d});
}

void TRapportPagina::PrintRegel5R(std::string_view label, std::string_view b, std::string_view c,
                                  std::string_view d, std::string_view e) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{R, 15}, b}, {{R, 19}, c}, {{R, 23}, d}, {{R, 27}, e});
}

void TRapportPagina::PrintRegel6R(std::string_view label, std::string_view b, std::string_view c,
                                  std::string_view d, std::string_view e, std::string_view f) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{R, 15}, b}, {{R, 19}, c}, {{R, 23}, d}, {{R, 27}, e}, {{R, 31}, f});
}

void TRapportPagina::PrintRegel4Smal(std::string_view label, std::string_view b, std::string_view c,
                                     std::string_view d) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{R, 19}, b}, {{R, 22}, c}, {{R, 25}, d});
}

void TRapportPagina::PrintRegel8(std::string_view label, std::string_view b, std::string_view c,
                                 std::string_view d, std::string_view e, std::string_view f, std::string_view g,
                                 std::string_view h) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{R, 10}, b}, {{R, 12.5}, c}, {{R, 15}, d}, {{L, 16}, e}, {{R, 26}, f},
                {{R, 28.5}, g}, {{R, 31}, h});
}

void TRapportPagina::PrintRegel9(std::string_view label, std::string_view b, std::string_view c,
                                 std::string_view d, std::string_view e, std::string_view f, std::string_view g,
                                 std::string_view h, std::string_view i) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{R, 10}, b}, {{R, 13}, c}, {{R, 16}, d}, {{R, 19}, e}, {{R, 22}, f},
                {{R, 25}, g}, {{R, 28}, h}, {{R, 31}, i});
}

void TRapportPagina::PrintRegel5Breed(std::string_view label, std::string_view b, std::string_view c,
                                      std::string_view d, std::string_view e) {
    TOLVANE_RIJ(regelF, {{L, 0}, label}, {{R, 15}, b}, {{R, 20}, c}, {{R, 25}, d}, {{R, 30}, e});
}

void TRapportPagina::PrintRegel7(std::string_view label, std::string_view b, std::string_view c,
                                 std::string_view d, std::string_view e, std::string_view f, std::string_view g) {
    TOLVANE_RIJ(regelF, {{L, 0}, label}, {{R, 13.5}, b}, {{R, 17}, c}, {{R, 20.5}, d}, {{R, 24}, e},
                {{R, 27.5}, f}, {{R, 31}, g});
}

void TRapportPagina::PrintRegelMarkering(std::string_view label, const std::array<bool, 6>& a,
                                         const std::array<std::string_view, 6>& t) {
    static constexpr double kTekst[] = {13.5, 17, 20.5, 24, 27.5, 31};
    static constexpr double kMerk[] = {13.6, 17.1, 20.6, 24.1, 27.6, 31.1};
    PrintTekst(L, label, 0, regelF);
    for (std::size_t i = 0; i < 6; ++i) {
        PrintTekst(R, t[i], kTekst[i], regelF);
        if (a[i]) PrintTekst(L, "A", kMerk[i], regelF);
    }
    ++regelF;
}

void TRapportPagina::PrintRegel9f(std::string_view label, std::string_view b, std::string_view c,
                                  std::string_view d, std::string_view e, std::string_view f, std::string_view g,
                                  std::string_view h, std::string_view i) {
    if (!label.empty()) PrintTekst(L, label, 0, regelF);
    TOLVANE_RIJ(regelF, {{R, 11.5}, b}, {{R, 14}, c}, {{R, 16.5}, d}, {{R, 20}, e}, {{R, 22.5}, f}, {{R, 25}, g},
                {{R, 28.5}, h}, {{R, 31}, i});
}

void TRapportPagina::PrintRegel3f(std::string_view label, std::string_view b, std::string_view c) {
    TOLVANE_RIJ(regelF, {{L, 0}, label}, {{R, 14}, b}, {{R, 16.5}, c});
}

void TRapportPagina::PrintRegelVerhouding3(std::string_view label, single x, single y, single z, single n) {
    const std::string f[] = {FormatFloat("0", x),
                             FormatFloat("0", y),
                             FormatFloat("0", z),
                             FormatFloat("0", VeiligDelen(x, n)),
                             FormatFloat("0", VeiligDelen(y, n)),
                             FormatFloat("0", VeiligDelen(z, n)),
                             FormatFloat("0.00", VeiligDelen(y, x)),
                             FormatFloat("0.00", VeiligDelen(z, x))};
    TOLVANE_RIJ(regelF, {{L, 0}, label}, {{R, 11.5}, f[0]}, {{R, 14}, f[1]}, {{R, 16.5}, f[2]}, {{R, 20}, f[3]},
                {{R, 22.5}, f[4]}, {{R, 25}, f[5]}, {{R, 28.5}, f[6]}, {{R, 31}, f[7]});
}

void TRapportPagina::PrintRegelVerhouding2(std::string_view label, single a, single b, single n) {
    const std::string f[] = {FormatFloat("0", a), FormatFloat("0", b), FormatFloat("0", VeiligDelen(a, n)),
                             FormatFloat("0", VeiligDelen(b, n))};
    TOLVANE_RIJ(regelF, {{L, 0}, label}, {{R, 14}, f[0]}, {{R, 16.5}, f[1]}, {{R, 22.5}, f[2]}, {{R, 25}, f[3]});
}

void TRapportPagina::PrintRegelKgHa(std::string_view label, std::string_view b, std::string_view c,
                                    std::string_view d, std::string_view e, std::string_view f,
                                    std::string_view g) {
    // Bold unless a sub-line; the style stays as set for the rows after it.
    Canvas.Font.Vet = !label.starts_with("-");
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{L, 7}, "(kg/ha)"}, {{R, 15}, b}, {{R, 17.5}, c}, {{R, 20}, d},
                {{R, 25}, e}, {{R, 27.5}, f}, {{R, 30}, g});
}

void TRapportPagina::PrintRegelProcent(std::string_view label, std::string_view b, std::string_view c,
                                       std::string_view d, std::string_view e, std::string_view f,
                                       std::string_view g) {
    TOLVANE_RIJ(regel, {{L, 0}, label}, {{L, 7}, "(%)"}, {{R, 15}, b}, {{R, 17.5}, c}, {{R, 20}, d}, {{R, 25}, e},
                {{R, 27.5}, f}, {{R, 30}, g});
}

void TRapportPagina::PrintRegelVetAlsNietNul(std::string_view label, std::string_view w, std::string_view b,
                                             std::string_view c, std::string_view d) {
    Canvas.Font.Vet = true;
    Canvas.Font.Grootte = 10;
    PrintTekst(L, label, 0, regel);
    Canvas.Font.Vet = false;
    Canvas.Font.Grootte = 9;
    PrintTekst(R, w, 15, regel);
    if (NietLeegOfNul(w)) {
        PrintTekst(R, b, 20, regel);
        PrintTekst(R, c, 25, regel);
        PrintTekst(R, d, 30, regel);
    }
    Canvas.Font.Grootte = 10;
    ++regel;
}

void TRapportPagina::PrintRegelAlsNietNul(std::string_view label, std::string_view w, std::string_view b,
                                          std::string_view c, std::string_view d) {
    PrintTekst(L, label, 0, regel);
    PrintTekst(R, w, 15, regel);
    if (NietLeegOfNul(w)) {
        PrintTekst(R, b, 20, regel);
        PrintTekst(R, c, 25, regel);
        PrintTekst(R, d, 30, regel);
    }
    ++regel;
}

void TRapportPagina::PrintRegelLabel(std::string_view label, std::string_view tekst) {
    PrintTekst(L, label, 0, regel);
    PrintTekst(L, ":", 8.5, regel);
    // A value of any length stays inside the frame.
    PrintTekstKort(L, tekst, 9, 31 - 9, regel);
    ++regel;
}

// --- feed tables --------------------------------------------------------------------------

namespace {
constexpr double kHoeveelheden[] = {21, 23.5, 26, 28.5, 31};
constexpr std::string_view kVoorraad[] = {"VOORRAAD begin", "VOORRAAD aanleg", "VOORRAAD eind"};
// The label of a stock total; a kind outside 1..3 has none.
std::string_view VoorraadLabel(int soort) {
    return soort >= 1 && soort <= 3 ? kVoorraad[soort - 1] : std::string_view();
}
}  // namespace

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
    const single h[] = {partij.Hoev_BeginVrd, partij.Hoev_BeginVk, partij.Hoev_AanlegVrd, partij.Hoev_AanlegVk,
                        partij.Hoev_EindVrd};
    for (int i = 0; i < 5; ++i)
        if (h[i] > 0) PrintTekst(R, FormatFloat("0", h[i]), kHoeveelheden[i], regel);
    ZetFont(9);
    ++regel;
}

void TRapportPagina::VoerSom(std::string_view label, int n, std::span<const RecVoorraadPartijRap> partijen,
                             bool alleenAankoop) {
    ZetFont(9, false, true, clBlauw);
    PrintTekst(L, label, 0, regel);
    extended som[5] = {};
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
    if (soort == 1) PrintTekst(R, "(%)", 13.5, regel);
    PrintTekst(R, "(g/kg)", 16, regel);
    PrintTekst(R, "(/" + std::string(eenheid) + ")", 18.5, regel);
    const std::string g = "(g/" + std::string(eenheid) + ")";
    for (double k : {21.0, 23.5, 26.0, 28.5}) PrintTekst(R, g, k, regel);
    PrintTekst(R, "(-)", 31, regel);
    ZetFont(9);
    ++regel;
}

void TRapportPagina::PrintVoerPartij2(const RecVoorraadPartijRap& p) {
    PrintTekst(L, IntNaarTekst(p.PartijNr), 0, regel);
    PrintTekstKort(L, p.Omschr, 1, 9.5, regel);
    if (p.PcNatuur != 0) PrintTekst(R, FormatFloat("0", p.PcNatuur), 13.5, regel);
    TOLVANE_RIJ(regel, {{R, 16}, p.DS}, {{R, 18.5}, p.VEM}, {{R, 21}, p.RE}, {{R, 23.5}, p.N}, {{R, 26}, p.P},
                {{R, 28.5}, p.RAS}, {{R, 31}, p.VCRE});
    ZetFont(9);
}

void TRapportPagina::PrintVoerVoorraad2(int soort, const RecVoorraadTotaal& t) {
    ZetFont(9, false, true, clBlauw);
    PrintTekst(L, VoorraadLabel(soort), 0, regel);
    if (t.DS > 0) {
        const std::string f[] = {FormatFloat("0", t.DS),     FormatFloat("0", t.VEM),  FormatFloat("0", t.RE),
                                 FormatFloat("0.00", t.N),   FormatFloat("0.00", t.P), FormatFloat("0", t.RAS),
                                 FormatFloat("0.00", VeiligDelen(t.VRE, t.RE))};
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
    if (soort == 1 || soort == 2) PrintTekst(R, g, 18, regel);
    if (soort == 2) PrintTekst(R, g, 20, regel);
    for (double k : {22.5, 24.5, 26.5, 29.0, 31.0}) PrintTekst(R, g, k, regel);
    ZetFont(9);
    ++regel;
}

void TRapportPagina::PrintVoerPartij3(const RecVoorraadPartijRap& p) {
    PrintTekst(L, IntNaarTekst(p.PartijNr), 0, regel);
    PrintTekstKort(L, p.Omschr, 1, 9.5, regel);
    TOLVANE_RIJ(regel, {{R, 13.5}, p.OS}, {{R, 15.5}, p.VCOS}, {{R, 18}, p.NDF}, {{R, 20}, p.ZET},
                {{R, 22.5}, p.CH4[1]}, {{R, 24.5}, p.CH4[2]}, {{R, 26.5}, p.CH4[3]}, {{R, 29}, p.CO2i},
                {{R, 31}, p.CO2e});
    ZetFont(9);
}

void TRapportPagina::PrintVoerVoorraad3(int soort, const RecVoorraadTotaal& t) {
    ZetFont(9, false, true, clBlauw);
    PrintTekst(L, VoorraadLabel(soort), 0, regel);
    if (t.OS > 0) {
        PrintTekst(R, FormatFloat("0", t.OS), 13.5, regel);
        PrintTekst(R, FormatFloat("0.00", VeiligDelen(t.VOS, t.OS)), 15.5, regel);
        if (t.NDF > 0) PrintTekst(R, FormatFloat("0", t.NDF), 18, regel);
        if (t.ZET > 0) PrintTekst(R, FormatFloat("0", t.ZET), 20, regel);
        PrintTekst(R, FormatFloat("0.00", t.CH4[1]), 22.5, regel);
        PrintTekst(R, FormatFloat("0.00", t.CH4[2]), 24.5, regel);
        PrintTekst(R, FormatFloat("0.00", t.CH4[3]), 26.5, regel);
    }
    ZetFont(9);
    ++regel;
}

#undef TOLVANE_RIJ

}  // namespace tolvane
