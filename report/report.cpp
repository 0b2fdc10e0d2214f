#include "report/report.h"

#include <algorithm>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/error.h"

namespace tolvane {

namespace {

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
constexpr int kScreeningCode = 81;

}  // namespace

TRapportPagina::TRapportPagina(const TObjRapport& rapport, const TRapportGegevens& g, TCanvas& canvas,
                               std::int32_t pagina)
    : Rapport(rapport),
      G(Gecontroleerd(g)),
      Scherm(*g.SchermInvoer),
      Invoer(*g.RekenInvoer),
      Uitvoer(*g.RekenUitvoer),
      Canvas(canvas),
      Pagina(pagina) {
    // 1. Mode tag.
    Modus = "-";
    if (Invoer.Release == qf_standaard) Modus += "BEA-";
    if (Invoer.Release == qf_navigator) Modus += "BEAMONITOR-";
    if (Invoer.isVum_Kringlopen()) Modus += "KRING-";
    // 2. Page counts.
    const TRapportVoerLijsten voer = Invoer.RapportVoerLijsten();
    nPagVoer1 = TRapportage::AantalPaginasVoer(voer, 1);
    nPagVoer2 = TRapportage::AantalPaginasVoer(voer, 2);
    nPagVoer3 = TRapportage::AantalPaginasVoer(voer, 3);
    nPagSign = TRapportage::AantalPaginasSign(G.SignInv.size(), G.SignRes.size());
    // 3. Paper: A4 for a PDF, else the caller's page, drawn upright.
    if (G.IsPDF) {
        W = A4Breedte;
        H = A4Hoogte;
    } else {
        W = G.Papier.Breedte;
        H = G.Papier.Hoogte;
        if (G.Papier.Liggend && W > H) std::swap(W, H);
    }
    // 4. The frame of 10358 x 13958 twips centred on the sheet.
    left = static_cast<int>(Round(774 - (A4Breedte - static_cast<extended>(W)) / 2));
    top = static_cast<int>(Round(1440 - (A4Hoogte - static_cast<extended>(H)) / 2));
    right = W - left;
    bottom = H - top;
    // 6. The centre point of the cover logo.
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
    std::int32_t n = 2;
    for (const TSectieCode& s : kSecties)
        if (s.Code <= code && SectieGeprint(s.Code)) ++n;
    if (kScreeningCode <= code && !G.Screen.empty()) ++n;
    const bool tweeMeststromen = Scherm.IsVersieIntern || Scherm.IsVersieControle || Scherm.IsVersiePlus;
    if (SectieGeprint(12) && code > 12) ++n;
    if (SectieGeprint(23) && code > 23) ++n;
    if (SectieGeprint(24) && code > 24) ++n;
    if (SectieGeprint(41) && code > 41 && tweeMeststromen) ++n;
    if (SectieGeprint(61) && code > 61) n += std::max(G.nPagVoer0 - 1, 0);
    if (SectieGeprint(72) && code > 72) n += nPagSign - 1;
    return n;
}

std::int32_t TRapportPagina::PaginaBed4Vervolg() const {
    const std::int32_t p = PaginaVanOnderdeel(24);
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
        if (deel > 1) return PaginaVoer(deel - 1, AantalPaginasVoerDeel(deel - 1)) + 1;
        if (IsKring()) return PaginaVanOnderdeel(61);
        return 5 + (Invoer.Release == qf_navigator ? 4 : 0) + (Invoer.jnRekenMarvic ? 3 : 0);
    }();
    return eerste + std::max(std::min(AantalPaginasVoerDeel(deel), k), 1) - 1;
}

std::int32_t TRapportPagina::PaginaVoerRegel(TvoerCat voercat, std::string_view soort, int regelnr,
                                             const std::array<int, 6>& aantallen) {
    static constexpr TvoerCat kVolgorde[] = {voer_gk, voer_sm, voer_rv, voer_bp, voer_kv, voer_mp};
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
        const std::size_t i = std::min(static_cast<std::size_t>(regelnr), groep.Partijen.size()) - 1;
        return groep.Partijen[i].Pagina;
    }
    // "KOP2" .. : the heading repeated on the first, second, ... further page of the group.
    const int verder = soort.size() == 4 && soort.starts_with("KOP") ? soort[3] - '1' : 0;
    if (verder >= 1 && static_cast<std::size_t>(verder) <= groep.Vervolg.size())
        return groep.Vervolg[static_cast<std::size_t>(verder) - 1].Pagina;
    return groep.Kop.Pagina;
}

TRapportDeel TRapportPagina::KiesDeel() const {
    const int p = Pagina;
    auto P = [this](int c) { return PaginaVanOnderdeel(c); };
    const bool zuz = Modus == "-", bea = Modus == "-BEA-", monitor = Modus == "-BEAMONITOR-",
               kring = Modus == "-KRING-";
    if (p == 1) return rd_voorblad;
    if (monitor && p >= 2 && p <= 11) return rd_navigator;
    if ((bea && p == 3) || (kring && p == P(22))) return rd_ammoniak;
    if (((zuz || bea) && p == 2) || (kring && p == P(21))) return rd_excretie;
    if ((zuz && p == 3) || (bea && p == 4) || (monitor && (p == 12 || p == 13)) || (kring && p == P(31)))
        return rd_rantsoen;
    // The feed parts take the pages their lines need: parts 1 and 2 after the fixed pages of the
    // ZUZ and BEA reports, all three as section 61 of the full cycle report.
    const std::int32_t laatsteVoer = kring ? PaginaVoer(3, nPagVoer3) : PaginaVoer(2, nPagVoer2);
    if ((zuz || bea || monitor || kring) && PaginaVoer(1, 1) > 0 && PaginaVoer(1, 1) <= p && p <= laatsteVoer)
        return rd_voer;
    if (!Scherm.IsVersieKring || !IsKring()) {
        if ((zuz && p == 4) || (bea && p == 5)) return rd_invoer_zuz;
        if (bea && (p == 6 || p == 7)) return rd_invoer_bea;
        return rd_geen;
    }
    if (p == 2) return rd_inhoud;
    if (p == P(11)) return rd_portret;
    if (p == P(12) || (P(12) != 0 && p == P(12) + 1)) return rd_milieu;
    if (p == P(13)) return rd_kengetallen;
    if (p == P(23) || (P(23) != 0 && p == P(23) + 1)) return rd_broeikas;
    if (p == P(24)) return rd_balans;
    if (p == PaginaBed4Vervolg()) return rd_kringlopen;
    if (p == P(25)) return rd_energie;
    if (p == P(32)) return rd_voeding;
    if (p == P(33)) return rd_veestapel;
    if (p == P(41) ||
        (P(41) != 0 && p == P(41) + 1 && (Scherm.IsVersieIntern || Scherm.IsVersieControle || Scherm.IsVersiePlus)))
        return rd_meststromen;
    if (p == P(42)) return rd_orgmest;
    if (p == P(43)) return rd_kunstmest;
    if (p == P(51)) return rd_bodembalans;
    if (p == P(52)) return rd_bodemkoolstof;
    if (p == P(53)) return rd_bodemgewas;
    if (p == P(62)) return rd_afvoervoer;
    if (p == P(63)) return rd_akkerbouw;
    if (p == P(71)) return rd_confrontatie;
    if (SectieGeprint(72) && P(72) <= p && p < P(72) + nPagSign) return rd_signalen;
    if (SectieGeprint(kScreeningCode) && P(kScreeningCode) <= p &&
        p < P(kScreeningCode) + TRapportage::AantalPaginasScreen(G.Screen.size()))
        return rd_screening;
    return rd_geen;
}

// A page without painter of its own shows its frame: header and footer.
void TRapportPagina::PaginaKader() {
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintVoet(Pagina);
}

void TRapportPagina::Teken() {
    const TRapportDeel deel = KiesDeel();
    switch (deel) {
        case rd_geen: return;
        case rd_voorblad: TekenVoorblad(); return;
        case rd_excretie: TekenExcretie(); return;
        case rd_inhoud: TekenInhoud(); return;
        case rd_portret: TekenPortret(); return;
        case rd_milieu: TekenMilieu(Pagina == PaginaVanOnderdeel(12) ? 1 : 2); return;
        case rd_kengetallen: TekenKengetallen(); return;
        case rd_meststromen: TekenMeststromen(Pagina != PaginaVanOnderdeel(41)); return;
        case rd_orgmest: TekenOrgMest(); return;
        case rd_kunstmest: TekenKunstmest(); return;
        case rd_bodembalans: TekenBodembalans(); return;
        case rd_bodemkoolstof: TekenBodemkoolstof(); return;
        case rd_bodemgewas: TekenBodemGewas(); return;
        case rd_voer: TekenVoer(); return;
        case rd_afvoervoer: TekenAfvoerVoer(); return;
        case rd_akkerbouw: TekenAkkerbouw(); return;
        case rd_ammoniak: TekenAmmoniak(); return;
        case rd_broeikas: TekenBroeikas(Pagina == PaginaVanOnderdeel(23) ? 1 : 2); return;
        case rd_balans: TekenBalans(); return;
        case rd_kringlopen: TekenKringlopen(); return;
        case rd_energie: TekenEnergie(); return;
        case rd_rantsoen: TekenRantsoen(); return;
        case rd_voeding: TekenVoeding(); return;
        case rd_veestapel: TekenVeestapel(); return;
        case rd_navigator: TekenNavigator(); return;
        case rd_invoer_zuz: TekenInvoerZuz(); return;
        case rd_invoer_bea: TekenInvoerBea(); return;
        case rd_confrontatie: TekenConfrontatie(); return;
        case rd_signalen: TekenSignalen(); return;
        case rd_screening: TekenScreening(); return;
        default: PaginaKader(); return;
    }
}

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
    if (invoer.Release == qf_navigator) return 13;
    const std::int32_t vast = invoer.Release == qf_standaard ? 7 : 4;
    return vast + TRapportage::AantalPaginasVoer(voer, 1) + TRapportage::AantalPaginasVoer(voer, 2);
}

void TekenRapport(const TObjRapport& rapport, const TRapportGegevens& g, TCanvas& canvas, const std::string& titel,
                  std::int32_t van, std::int32_t tot) {
    canvas.BeginDocument(titel);
    for (std::int32_t p = van; p <= tot; ++p) {
        if (p > van) canvas.NieuwePagina();
        try {
            rapport.PrintRapport(g, canvas, p);
        } catch (const std::exception& e) {
            throw EFout("Pagina " + std::to_string(p) + " van het rapport: " + e.what());
        }
    }
    canvas.EindDocument();
}

}  // namespace tolvane
