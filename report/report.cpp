/*
 * Draws a report page by page and works out what each page number stands for. TekenRapport opens
 * the document and calls PrintRapport per page, which builds a new TRapportPagina; its constructor
 * checks the data and fixes mode, page counts and frame. Teken then walks the table kOnderdelen
 * and runs the painter of the first part whose rule accepts the page. The rules lean on
 * PaginaVanOnderdeel and PaginaVoer, which find a start page by counting what is printed before
 * it, so a section that gains a page needs the change in the count, its rule and the total.
 */
#include "report/report.h"

#include <algorithm>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/error.h"

namespace tolvane {

namespace {

// Returns its argument so that the constructor can check while initialising G. The optional
// pointers in the data are not tested here.
const TRapportGegevens& Gecontroleerd(const TRapportGegevens& g) {
    if (!g.Rapportage || !g.SchermInvoer || !g.RekenInvoer || !g.RekenUitvoer)
        throw EFout("PrintRapport: keuze, scherminvoer, rekeninvoer en rekenuitvoer zijn nodig");
    return g;
}

// The section codes with their flags.
struct TSectieCode {
    int Code;
    TSectieGroep Groep;
    int Nr;
};
// Code order is page order: 71 and 72 belong to group Bas but come after 63.
constexpr TSectieCode kSecties[] = {
    {11, TSectieGroep::Bas, 1}, {12, TSectieGroep::Bas, 2}, {13, TSectieGroep::Bas, 3},
    {21, TSectieGroep::Bed, 1}, {22, TSectieGroep::Bed, 2}, {23, TSectieGroep::Bed, 3},
    {24, TSectieGroep::Bed, 4}, {25, TSectieGroep::Bed, 5}, {31, TSectieGroep::Vee, 1},
    {32, TSectieGroep::Vee, 2}, {33, TSectieGroep::Vee, 3}, {41, TSectieGroep::Mst, 1},
    {42, TSectieGroep::Mst, 2}, {43, TSectieGroep::Mst, 3}, {51, TSectieGroep::Bod, 1},
    {52, TSectieGroep::Bod, 2}, {53, TSectieGroep::Bod, 3}, {61, TSectieGroep::Voe, 1},
    {62, TSectieGroep::Voe, 2}, {63, TSectieGroep::Voe, 3}, {71, TSectieGroep::Bas, 4},
    {72, TSectieGroep::Bas, 5},
};
// Kept out of the table because SectieGeprint decides it from the screen input and the rows, not
// from a section flag.
constexpr int kScreeningCode = 81;

}  // namespace

// Members are initialised in the order the class declares them, so G is checked before Scherm,
// Invoer, Uitvoer and Editie read through those pointers. Keep G ahead of them in the class.
TRapportPagina::TRapportPagina(const TObjRapport& rapport, const TRapportGegevens& g, TCanvas& canvas,
                               std::int32_t pagina)
    : Rapport(rapport),
      G(Gecontroleerd(g)),
      Scherm(*g.SchermInvoer),
      Invoer(*g.RekenInvoer),
      Uitvoer(*g.RekenUitvoer),
      Editie(RapportEditie(g)),
      Canvas(canvas),
      Pagina(pagina) {
    // Mode tag.
    Modus = "-";
    // The tags add up: qf_standaard with the cycle calculated gives -BEA-KRING-, which equals none
    // of the strings the mode tests compare with. Parts that ask VolledigeKring do not look at the
    // tag.
    if (Editie == qf_standaard) Modus += "BEA-";
    if (Editie == qf_navigator) Modus += "BEAMONITOR-";
    if (Invoer.isVum_Kringlopen()) Modus += "KRING-";
    // Page counts.
    const TRapportVoerLijsten voer = Invoer.RapportVoerLijsten();
    nPagVoer1 = TRapportage::AantalPaginasVoer(voer, 1);
    nPagVoer2 = TRapportage::AantalPaginasVoer(voer, 2);
    nPagVoer3 = TRapportage::AantalPaginasVoer(voer, 3);
    nPagSign = TRapportage::AantalPaginasSign(G.SignInv.size(), G.SignRes.size());
    // Paper: A4 for a PDF, else the caller's page, drawn upright.
    if (G.IsPDF) {
        W = A4Breedte;
        H = A4Hoogte;
    } else {
        W = G.Papier.Breedte;
        H = G.Papier.Hoogte;
        // Only a page that is really wider than high is turned; one flagged landscape but given
        // upright stays as it is.
        if (G.Papier.Liggend && W > H) std::swap(W, H);
    }
    // The frame of 10358 x 13958 twips centred on the sheet.
    left = static_cast<int>(Round(774 - (A4Breedte - static_cast<extended>(W)) / 2));
    top = static_cast<int>(Round(1440 - (A4Hoogte - static_cast<extended>(H)) / 2));
    // The far edges mirror the near ones. On A4 this gives 11906 - 774 = 11132, a width of 10358;
    // a sheet 10000 wide gets left -179, so the frame runs off both sides.
    right = W - left;
    bottom = H - top;
    // The centre point of the cover logo.
    centreX = static_cast<int>(Round(static_cast<extended>(W) / 2));
    centreY = 4500;
}

bool TRapportPagina::IsKring() const { return Invoer.isVum_Kringlopen(); }

bool TRapportPagina::SectieGeprint(int code) const {
    if (code == kScreeningCode) return Scherm.ScreeningAan && !G.Screen.empty();
    for (const TSectieCode& s : kSecties)
        if (s.Code == code) return G.Rapportage->Sectie(s.Groep, s.Nr);
    return false;
}

std::int32_t TRapportPagina::PaginaVanOnderdeel(int code) const {
    if (!SectieGeprint(code)) return 0;
    // Cover and contents take pages 1 and 2, and the loop counts the section itself. With 11, 12
    // and 13 printed, 13 gives 2 + 3, plus 1 for the second page of 12: page 6.
    std::int32_t n = 2;
    for (const TSectieCode& s : kSecties)
        if (s.Code <= code && SectieGeprint(s.Code)) ++n;
    if (kScreeningCode <= code && !G.Screen.empty()) ++n;
    // The same condition as TweeMeststromen, which lets section 41 claim its second page. If the
    // two differ, the sections after 41 start on the wrong page.
    const bool tweeMeststromen = Scherm.IsVersieIntern || Scherm.IsVersieControle || Scherm.IsVersiePlus;
    // From here on come the pages sections take beyond their first. The strict comparison keeps a
    // section's extra pages out of its own start.
    if (SectieGeprint(12) && code > 12) ++n;
    if (SectieGeprint(23) && code > 23) ++n;
    if (SectieGeprint(24) && code > 24) ++n;
    if (SectieGeprint(41) && code > 41 && tweeMeststromen) ++n;
    // The loop already counted one feed page, so 4 pages add 3; the lower bound keeps a count of 0
    // from subtracting one.
    if (SectieGeprint(61) && code > 61) n += std::max(G.nPagVoer0 - 1, 0);
    if (SectieGeprint(72) && code > 72) n += nPagSign - 1;
    return n;
}

std::int32_t TRapportPagina::PaginaBed4Vervolg() const {
    const std::int32_t p = PaginaVanOnderdeel(24);
    // Without the test an unprinted section 24 would give 1, the cover's page.
    return p == 0 ? 0 : p + 1;
}

std::int32_t TRapportPagina::AantalPaginasVoerDeel(int deel) const {
    switch (deel) {
        case 1: return nPagVoer1;
        case 2: return nPagVoer2;
        case 3: return nPagVoer3;
        default: return 0;
    }
}

std::int32_t TRapportPagina::PaginaVoer(int deel, int k) const {
    if (IsKring() && !SectieGeprint(61)) return 0;
    if (k < 1 || deel < 1 || deel > 3) return 0;
    // A part takes as many pages as its lines need; a page past its last is its last.
    const std::int32_t eerste = [&]() -> std::int32_t {
        // A part starts one past the last page of the part before it, found by recursion down to
        // part 1. With parts of 2, 1 and 3 pages from page 5, part 2 starts on 7 and part 3 on 8.
        if (deel > 1) return PaginaVoer(deel - 1, AantalPaginasVoerDeel(deel - 1)) + 1;
        if (IsKring()) return PaginaVanOnderdeel(61);
        // Without additions the feed starts on 5, after the four fixed pages of the ZUZ report;
        // jnRekenMarvic makes it 8, after the seven of the BEA report.
        return 5 + (Editie == qf_navigator ? 4 : 0) + (Invoer.jnRekenMarvic ? 3 : 0);
    }();
    return eerste + std::max(std::min(AantalPaginasVoerDeel(deel), k), 1) - 1;
}

std::int32_t TRapportPagina::PaginaVoerRegel(TvoerCat voercat, std::string_view soort, int regelnr,
                                             const std::array<int, 6>& aantallen) {
    static constexpr TvoerCat kVolgorde[] = {voer_gk, voer_sm, voer_rv, voer_bp, voer_kv, voer_mp};
    // Groups count from 1 in the layout, so 0 can mean that voercat is not in the order above.
    int g = 0;
    for (int i = 0; i < 6; ++i)
        if (kVolgorde[i] == voercat) g = i + 1;
    if (g == 0) throw EFout("Onbekende voercat");
    if (soort.empty() || (soort[0] != 'K' && soort[0] != 'V' && soort[0] != 'T'))
        throw EFout("Onbekende soort regel: " + std::string(soort));
    const TVoerIndeling indeling = TRapportage::VoerIndeling(aantallen);
    const TVoerGroepIndeling& groep = indeling.Groepen[g];
    if (soort[0] == 'T') return groep.Totaal.Pagina;
    if (soort[0] == 'V') {
        // The batch by its place among the group's described batches.
        if (regelnr < 1 || groep.Partijen.empty()) return groep.Kop.Pagina;
        // The test above keeps a regelnr below 1 out of the unsigned cast. A number past the end
        // takes the last batch: 5 of 3 gives index 2.
        const std::size_t i = std::min(static_cast<std::size_t>(regelnr), groep.Partijen.size()) - 1;
        return groep.Partijen[i].Pagina;
    }
    // "KOP2" .. : the heading repeated on the first, second, ... further page of the group.
    const int verder = soort.size() == 4 && soort.starts_with("KOP") ? soort[3] - '1' : 0;
    // KOP2 gives 1 and so Vervolg[0]. KOP1, plain KOP and a number past the last repeated heading
    // fall through to the group's first heading.
    if (verder >= 1 && static_cast<std::size_t>(verder) <= groep.Vervolg.size())
        return groep.Vervolg[static_cast<std::size_t>(verder) - 1].Pagina;
    return groep.Kop.Pagina;
}

namespace {

bool IsZuz(const TRapportPagina& r) { return r.Modus == "-"; }
bool IsBea(const TRapportPagina& r) { return r.Modus == "-BEA-"; }
bool IsMonitor(const TRapportPagina& r) { return r.Modus == "-BEAMONITOR-"; }
bool IsKringModus(const TRapportPagina& r) { return r.Modus == "-KRING-"; }
// The pages of the full cycle report, which only the cycle edition calculating the cycle prints.
bool VolledigeKring(const TRapportPagina& r) { return r.Scherm.IsVersieKring && r.IsKring(); }
// The page is the first page of the section, or with `tweede` also the one after it.
bool SectiePagina(const TRapportPagina& r, int code, bool tweede = false) {
    const std::int32_t p = r.PaginaVanOnderdeel(code);
    // A section not printed has p = 0, which matches no page from 1; the test on p keeps 0 + 1
    // from claiming page 1.
    return VolledigeKring(r) && (r.Pagina == p || (tweede && p != 0 && r.Pagina == p + 1));
}
bool TweeMeststromen(const TRapportPagina& r) {
    return r.Scherm.IsVersieIntern || r.Scherm.IsVersieControle || r.Scherm.IsVersiePlus;
}

// One part of the report: the rule whether the page number is (one of) its page(s), and its
// painter. The first part whose rule holds draws the page; none: the page stays blank.
struct TOnderdeel {
    TRapportDeel Deel;
    bool (*Pagina)(const TRapportPagina&);
    void (*Teken)(TRapportPagina&);
};

// Order decides where rules overlap. In a navigator report without jnRekenMarvic the feed range
// starts on 5 + 4 = 9, yet pages 9 to 13 go to rd_navigator and rd_rantsoen because those stand
// earlier.
constexpr TOnderdeel kOnderdelen[] = {
    {rd_voorblad, [](const TRapportPagina& r) { return r.Pagina == 1; }, [](TRapportPagina& r) { r.TekenVoorblad(); }},
    {rd_navigator, [](const TRapportPagina& r) { return IsMonitor(r) && r.Pagina >= 2 && r.Pagina <= 11; },
     [](TRapportPagina& r) { r.TekenNavigator(); }},
    {rd_ammoniak,
     [](const TRapportPagina& r) {
         return (IsBea(r) && r.Pagina == 3) || (IsKringModus(r) && r.Pagina == r.PaginaVanOnderdeel(22));
     },
     [](TRapportPagina& r) { r.TekenAmmoniak(); }},
    {rd_excretie,
     [](const TRapportPagina& r) {
         return ((IsZuz(r) || IsBea(r)) && r.Pagina == 2) || (IsKringModus(r) && r.Pagina == r.PaginaVanOnderdeel(21));
     },
     [](TRapportPagina& r) { r.TekenExcretie(); }},
    {rd_rantsoen,
     [](const TRapportPagina& r) {
         const std::int32_t p = r.Pagina;
         return (IsZuz(r) && p == 3) || (IsBea(r) && p == 4) || (IsMonitor(r) && (p == 12 || p == 13)) ||
                (IsKringModus(r) && p == r.PaginaVanOnderdeel(31));
     },
     [](TRapportPagina& r) { r.TekenRantsoen(); }},
    // The feed parts take the pages their lines need: parts 1 and 2 after the fixed pages of the
    // ZUZ and BEA reports, all three as section 61 of the full cycle report.
    {rd_voer,
     [](const TRapportPagina& r) {
         const bool kring = IsKringModus(r);
         const std::int32_t eerste = r.PaginaVoer(1, 1);
         // The cycle report runs through part 3; the others stop after part 2, as the ZUZ and BEA
         // totals in AantalRapportPaginas do.
         const std::int32_t laatste = kring ? r.PaginaVoer(3, r.nPagVoer3) : r.PaginaVoer(2, r.nPagVoer2);
         // An unprinted section 61 makes first and last both 0, which the test on eerste turns
         // down.
         return (IsZuz(r) || IsBea(r) || IsMonitor(r) || kring) && eerste > 0 && eerste <= r.Pagina &&
                r.Pagina <= laatste;
     },
     [](TRapportPagina& r) { r.TekenVoer(); }},
    {rd_invoer_zuz,
     [](const TRapportPagina& r) {
         return !VolledigeKring(r) && ((IsZuz(r) && r.Pagina == 4) || (IsBea(r) && r.Pagina == 5));
     },
     [](TRapportPagina& r) { r.TekenInvoerZuz(); }},
    {rd_invoer_bea,
     [](const TRapportPagina& r) { return !VolledigeKring(r) && IsBea(r) && (r.Pagina == 6 || r.Pagina == 7); },
     [](TRapportPagina& r) { r.TekenInvoerBea(); }},
    {rd_inhoud, [](const TRapportPagina& r) { return VolledigeKring(r) && r.Pagina == 2; },
     [](TRapportPagina& r) { r.TekenInhoud(); }},
    {rd_portret, [](const TRapportPagina& r) { return SectiePagina(r, 11); },
     [](TRapportPagina& r) { r.TekenPortret(); }},
    {rd_milieu, [](const TRapportPagina& r) { return SectiePagina(r, 12, true); },
     [](TRapportPagina& r) { r.TekenMilieu(r.Pagina == r.PaginaVanOnderdeel(12) ? 1 : 2); }},
    {rd_kengetallen, [](const TRapportPagina& r) { return SectiePagina(r, 13); },
     [](TRapportPagina& r) { r.TekenKengetallen(); }},
    {rd_broeikas, [](const TRapportPagina& r) { return SectiePagina(r, 23, true); },
     [](TRapportPagina& r) { r.TekenBroeikas(r.Pagina == r.PaginaVanOnderdeel(23) ? 1 : 2); }},
    {rd_balans, [](const TRapportPagina& r) { return SectiePagina(r, 24); },
     [](TRapportPagina& r) { r.TekenBalans(); }},
    {rd_kringlopen, [](const TRapportPagina& r) { return VolledigeKring(r) && r.Pagina == r.PaginaBed4Vervolg(); },
     [](TRapportPagina& r) { r.TekenKringlopen(); }},
    {rd_energie, [](const TRapportPagina& r) { return SectiePagina(r, 25); },
     [](TRapportPagina& r) { r.TekenEnergie(); }},
    {rd_voeding, [](const TRapportPagina& r) { return SectiePagina(r, 32); },
     [](TRapportPagina& r) { r.TekenVoeding(); }},
    {rd_veestapel, [](const TRapportPagina& r) { return SectiePagina(r, 33); },
     [](TRapportPagina& r) { r.TekenVeestapel(); }},
    // The extra editions give the manure flows a second page.
    {rd_meststromen, [](const TRapportPagina& r) { return SectiePagina(r, 41, TweeMeststromen(r)); },
     [](TRapportPagina& r) { r.TekenMeststromen(r.Pagina != r.PaginaVanOnderdeel(41)); }},
    {rd_orgmest, [](const TRapportPagina& r) { return SectiePagina(r, 42); },
     [](TRapportPagina& r) { r.TekenOrgMest(); }},
    {rd_kunstmest, [](const TRapportPagina& r) { return SectiePagina(r, 43); },
     [](TRapportPagina& r) { r.TekenKunstmest(); }},
    {rd_bodembalans, [](const TRapportPagina& r) { return SectiePagina(r, 51); },
     [](TRapportPagina& r) { r.TekenBodembalans(); }},
    {rd_bodemkoolstof, [](const TRapportPagina& r) { return SectiePagina(r, 52); },
     [](TRapportPagina& r) { r.TekenBodemkoolstof(); }},
    {rd_bodemgewas, [](const TRapportPagina& r) { return SectiePagina(r, 53); },
     [](TRapportPagina& r) { r.TekenBodemGewas(); }},
    {rd_afvoervoer, [](const TRapportPagina& r) { return SectiePagina(r, 62); },
     [](TRapportPagina& r) { r.TekenAfvoerVoer(); }},
    {rd_akkerbouw, [](const TRapportPagina& r) { return SectiePagina(r, 63); },
     [](TRapportPagina& r) { r.TekenAkkerbouw(); }},
    {rd_confrontatie, [](const TRapportPagina& r) { return SectiePagina(r, 71); },
     [](TRapportPagina& r) { r.TekenConfrontatie(); }},
    {rd_signalen,
     [](const TRapportPagina& r) {
         const std::int32_t eerste = r.PaginaVanOnderdeel(72);
         // SectieGeprint is asked separately because a start of 0 would let the range cover pages
         // 1 to nPagSign - 1.
         return VolledigeKring(r) && r.SectieGeprint(72) && eerste <= r.Pagina && r.Pagina < eerste + r.nPagSign;
     },
     [](TRapportPagina& r) { r.TekenSignalen(); }},
    {rd_screening,
     [](const TRapportPagina& r) {
         const std::int32_t eerste = r.PaginaVanOnderdeel(kScreeningCode);
         // Screening has the highest code, so no section has to move for its further pages and
         // PaginaVanOnderdeel adds none for it.
         return VolledigeKring(r) && r.SectieGeprint(kScreeningCode) && eerste <= r.Pagina &&
                r.Pagina < eerste + TRapportage::AantalPaginasScreen(r.G.Screen.size());
     },
     [](TRapportPagina& r) { r.TekenScreening(); }},
};

}  // namespace

// Walks the table just as Teken does, so the part named is the part drawn.
TRapportDeel TRapportPagina::KiesDeel() const {
    for (const TOnderdeel& o : kOnderdelen)
        if (o.Pagina(*this)) return o.Deel;
    return rd_geen;
}

void TRapportPagina::Teken() {
    for (const TOnderdeel& o : kOnderdelen)
        if (o.Pagina(*this)) return o.Teken(*this);
}

// value_or evaluates its argument even when Editie is set, so RekenInvoer must not be null; both
// callers here run Gecontroleerd first.
TRelease RapportEditie(const TRapportGegevens& g) { return g.Editie.value_or(g.RekenInvoer->Release); }

void TObjRapport::PrintRapport(const TRapportGegevens& g, TCanvas& aCanvas, std::int32_t aPageNr) const {
    TRapportPagina pagina(*this, g, aCanvas, aPageNr);
    pagina.Teken();
}

std::int32_t AantalRapportPaginas(const TRapportGegevens& g) {
    Gecontroleerd(g);
    const TRekenInvoer& invoer = *g.RekenInvoer;
    const TRapportVoerLijsten voer = invoer.RapportVoerLijsten();
    if (invoer.isVum_Kringlopen())
        return g.Rapportage->nVumPaginas(*g.SchermInvoer, voer, g.SignInv.size(), g.SignRes.size(), g.Screen.size());
    const TRelease editie = RapportEditie(g);
    // Cover, navigator pages 2 to 11 and the rd_rantsoen pages 12 and 13.
    if (editie == qf_navigator) return 13;
    const std::int32_t vast = editie == qf_standaard ? 7 : 4;
    // A qf_standaard plan with 2 and 3 feed pages gives 7 + 2 + 3 = 12.
    return vast + TRapportage::AantalPaginasVoer(voer, 1) + TRapportage::AantalPaginasVoer(voer, 2);
}

void TekenRapport(const TObjRapport& rapport, const TRapportGegevens& g, TCanvas& canvas, const std::string& titel,
                  std::int32_t van, std::int32_t tot) {
    try {
        canvas.BeginDocument(titel);
        for (std::int32_t p = van; p <= tot; ++p) {
            // BeginDocument has already opened the first page, whatever its number; testing p > 1
            // would put an empty page before a range that starts later.
            if (p > van) canvas.NieuwePagina();
            try {
                rapport.PrintRapport(g, canvas, p);
            } catch (const std::bad_alloc&) {
                // bad_alloc is itself a std::exception, so it is caught first and passed on;
                // otherwise it would be reported as a page error.
                throw;
            } catch (const std::exception& e) {
                throw EFout("Pagina " + std::to_string(p) + " van het rapport: " + e.what());
            }
        }
        canvas.EindDocument();
    } catch (const std::bad_alloc&) {
        // Also reached when memory runs out in the canvas calls or while the page message above is
        // built.
        throw EFout(std::string(kRapportGeheugenOp));
    }
}

}  // namespace tolvane
