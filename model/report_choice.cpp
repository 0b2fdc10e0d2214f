/*
 * Turns the user's report choice into section flags and those flags into a page total. One table
 * of sections drives reading, saving and counting, so a row's group and number link its flag, its
 * ini key and its pages. Setting the report type rewrites every flag, so stored flags have to be
 * read after it. Feed tables are counted by laying out their rows page by page, because repeated
 * headings and unsplittable totals make plain division wrong.
 */
#include "model/report_choice.h"

#include <algorithm>
#include <string>

#include "model/error.h"

namespace tolvane {

// Indexed by report type, so the order has to follow rapport_vrij, rapport_verkort,
// rapport_compleet.
const Arr<std::string_view, 0, 2> RapportKeuzeTeksten{{
    "Vrije keuze : zelf pagina's kiezen",
    "Overzicht 1 : Verkort overzicht (10 pagina's)",
    "Overzicht 2 : Complete uitvoer (27+ pagina's)",
}};

namespace {
using G = TSectieGroep;
using T = TPaginaTelling;
}  // namespace

// The number is both the flag's index in its group and part of its ini key, so renumbering a row
// detaches flags already stored. A page count of 0 marks rows whose pages are computed from the
// data.
const Arr<TRapportSectie, 1, 22> RapportSecties{{
    {G::Bas, 1, "Bedrijfsportret", T::Vast, 1},
    {G::Bas, 2, "Milieu && Klimaat", T::Vast, 2},
    {G::Bas, 3, "Resultaatkengetallen VUM", T::Vast, 1},
    {G::Bas, 4, "Confrontatiematrix (bijlage)", T::Vast, 1},
    {G::Bas, 5, "Signaleringen (bijlage)", T::Signaleringen, 0},
    {G::Bed, 1, "Excretie en mestafzet", T::Vast, 1},
    {G::Bed, 2, "Ammoniak", T::Vast, 1},
    {G::Bed, 3, "Broeikasgassen", T::Vast, 2},
    {G::Bed, 4, "Stoffenbalans NP, kringlopen", T::Vast, 2},
    {G::Bed, 5, "Energie (invoer)", T::Vast, 1},
    {G::Vee, 1, "Rantsoen", T::Vast, 1},
    {G::Vee, 2, "Voeding", T::Vast, 1},
    {G::Vee, 3, "Veestapel (invoer)", T::Vast, 1},
    {G::Mst, 1, "Analyse meststromen", T::Meststromen, 0},
    {G::Mst, 2, "Organische mest (invoer)", T::Vast, 1},
    {G::Mst, 3, "Kunstmest, strooisel (invoer)", T::Vast, 1},
    {G::Bod, 1, "Bodembalansen NP", T::Vast, 1},
    {G::Bod, 2, "Bodemkoolstof ", T::Vast, 1},
    {G::Bod, 3, "Bodem en gewas (invoer)", T::Vast, 1},
    {G::Voe, 1, "Voervoorraden, 3x (invoer)", T::Voervoorraden, 0},
    {G::Voe, 2, "Afvoer voer, gewas (invoer)", T::Vast, 1},
    {G::Voe, 3, "Akkerbouw (invoer)", T::Vast, 1},
}};

// Clearing all six groups first keeps flags of an earlier choice from surviving a switch, for
// instance from complete to short. The value is stored as given; limiting it is left to the
// caller.
void TRapportage::SetRapportKeuzeNr(std::int32_t waarde) {
    FRapportKeuzeNr = waarde;
    RapportBas.Vul(false);
    RapportBed.Vul(false);
    RapportVee.Vul(false);
    RapportMst.Vul(false);
    RapportBod.Vul(false);
    RapportVoe.Vul(false);
    if (waarde != rapport_verkort && waarde != rapport_compleet) return;
    RapportBas.Vul(true);
    RapportBed[1] = true;
    RapportVee[1] = true;
    RapportBod[1] = true;
    if (waarde == rapport_compleet) {
        RapportBed.Vul(true);
        RapportVee.Vul(true);
        RapportMst.Vul(true);
        RapportBod.Vul(true);
        RapportVoe.Vul(true);
    }
}

std::string SectieSleutel(const TRapportSectie& sectie) {
    // Indexed by the enum value, so this order must match TSectieGroep. Group Mst with number 2
    // gives "Mst2".
    static constexpr std::string_view kGroepen[] = {"Bas", "Bed", "Vee", "Mst", "Bod", "Voe"};
    return std::string(kGroepen[static_cast<std::size_t>(sectie.Groep)]) + std::to_string(sectie.Nr);
}

std::int32_t BegrensdeRapportKeuze(std::int32_t keuze) {
    // For example -3 becomes 0 and 7 becomes 2.
    return keuze < rapport_vrij ? rapport_vrij : keuze > rapport_compleet ? rapport_compleet : keuze;
}

void LeesRapportKeuzeIni(TRapportage& rapportage, const TRapportKeuzeOpslag& opslag) {
    try {
        // A flag is assigned after its read succeeds, so a failure at the fourth row leaves three
        // flags from the store and the others as they were on entry.
        for (const TRapportSectie& s : RapportSecties)
            rapportage.Sectie(s.Groep, s.Nr) =
                opslag.LeesVlag(RapportSectiesIniSectie, SectieSleutel(s), s.Groep == G::Bas);
    } catch (const std::exception&) {
        // An unreadable store leaves the flags read so far, as the dialog then shows them.
    }
}

void OpenRapportKeuze(TRapportage& rapportage, const TRapportKeuzeOpslag& opslag) {
    // Stays at free choice when the read throws, so the section flags are still tried afterwards.
    int keuze = rapport_vrij;
    try {
        keuze = opslag.LeesGetal(RapportKeuzeIniSectie, RapportKeuzeIniSleutel, rapport_vrij);
    } catch (const std::exception&) {
    }
    // Has to precede the flag reading, since it clears every flag.
    rapportage.SetRapportKeuzeNr(BegrensdeRapportKeuze(keuze));
    if (rapportage.RapportKeuzeNr() == rapport_vrij) LeesRapportKeuzeIni(rapportage, opslag);
}

void BewaarRapportKeuze(const TRapportage& rapportage, const TRapportKeuzeOpslag& opslag) {
    opslag.SchrijfGetal(RapportKeuzeIniSectie, RapportKeuzeIniSleutel, rapportage.RapportKeuzeNr());
    // For a preset the stored flags stay untouched, so they return when free choice is next stored
    // and opened. Exceptions from the write functions pass to the caller.
    if (rapportage.RapportKeuzeNr() != rapport_vrij) return;
    for (const TRapportSectie& s : RapportSecties)
        opslag.SchrijfVlag(RapportSectiesIniSectie, SectieSleutel(s), rapportage.Sectie(s.Groep, s.Nr));
}

bool& TRapportage::Sectie(TSectieGroep groep, int nr) {
    switch (groep) {
        case G::Bas: return RapportBas[nr];
        case G::Bed: return RapportBed[nr];
        case G::Vee: return RapportVee[nr];
        case G::Mst: return RapportMst[nr];
        case G::Bod: return RapportBod[nr];
        case G::Voe: return RapportVoe[nr];
    }
    // Reached when a number outside the enumerators was cast to TSectieGroep.
    throw EFout("Rapportage: Onbekende sectiegroep: " + std::to_string(static_cast<int>(groep)));
}

// Dropping const is harmless here because the other overload just selects an element and the
// result is returned as a copy.
bool TRapportage::Sectie(TSectieGroep groep, int nr) const { return const_cast<TRapportage*>(this)->Sectie(groep, nr); }

namespace {

// Batches with an empty description take no row, wherever they stand in the list.
std::int32_t BeschrevenPartijen(std::span<const RecVoorraadPartijRap> lijst) {
    std::int32_t n = 0;
    for (const auto& partij : lijst)
        if (!partij.Omschr.empty()) ++n;
    return n;
}

std::int32_t RegelsVanGroep(const TRapportVoerLijsten& voer, std::int32_t groep) {
    // Heading and total lines; the last group (milk powder) has one line less.
    return BeschrevenPartijen(voer[groep]) + 4 + (groep <= 5 ? 1 : 0);
}

}  // namespace

std::int32_t TRapportage::AantalRegelsVoer(const TRapportVoerLijsten& voer, std::int32_t aDeelNr,
                                           std::int32_t aVoergroepNr) {
    if (aDeelNr == 0) {
        std::int32_t n = 0;
        for (std::int32_t deel = 1; deel <= 3; ++deel) n += AantalRegelsVoer(voer, deel, 0);
        return n;
    }
    if (aDeelNr < 1 || aDeelNr > 3) return 0;
    // Each part lists the same batches, so the part number selects nothing further.
    if (aVoergroepNr == 0) {
        // Six lists without described batches still give 5 x 5 + 4 = 29 lines, as headings, totals
        // and blank lines remain.
        std::int32_t n = 0;
        for (std::int32_t groep = 1; groep <= 6; ++groep) n += RegelsVanGroep(voer, groep);
        return n;
    }
    if (!TRapportVoerLijsten::InBereik(aVoergroepNr)) return 0;
    return RegelsVanGroep(voer, aVoergroepNr);
}

// A cursor of page and row moves through the groups, and each line records the cursor before
// advancing it. With 45 lines in group 1 there are 40 batches: the heading takes row 0 and 39
// batches fill page 1. Page 2 then holds the repeated heading, the last batch on row 1 and the
// totals from row 2.
TVoerIndeling TRapportage::VoerIndeling(const std::array<std::int32_t, 6>& regels) {
    TVoerIndeling uit;
    TVoerPlek plek;
    auto volgende = [&plek] {
        ++plek.Pagina;
        plek.Rij = 0;
    };
    // Does not check for room; a caller that must keep its rows on the page tests that first.
    auto neem = [&plek](std::int32_t rijen) {
        const TVoerPlek hier = plek;
        plek.Rij += rijen;
        return hier;
    };
    for (std::int32_t g = 1; g <= 6; ++g) {
        const std::int32_t aantal = regels[static_cast<std::size_t>(g - 1)];
        TVoerGroepIndeling& groep = uit.Groepen[g];
        if (aantal <= 0) {
            // Not listed: its lines would stand where the tables have got to.
            groep.Kop = groep.Totaal = plek;
            continue;
        }
        groep.Getoond = true;
        // Reverses the sum in RegelsVanGroep: 8 lines in group 2 are 3 batches. Smaller counts are
        // held at 0.
        const std::int32_t partijen = std::max(aantal - 4 - (g <= 5 ? 1 : 0), 0);
        // The heading with at least the line under it.
        if (plek.Rij + 2 > RegelsPerPagina) volgende();
        groep.Kop = neem(1);
        // Breaks the page inside a group; the repeated heading uses row 0, so the next line lands
        // on row 1.
        auto vervolg = [&] {
            volgende();
            groep.Vervolg.push_back(neem(1));
        };
        groep.Partijen.reserve(static_cast<std::size_t>(partijen));
        for (std::int32_t i = 0; i < partijen; ++i) {
            if (plek.Rij + 1 > RegelsPerPagina) vervolg();
            groep.Partijen.push_back(neem(1));
        }
        // Totals starting at row 37 just fit on rows 37 to 39; from row 38 they move on together.
        if (plek.Rij + 3 > RegelsPerPagina) vervolg();
        groep.Totaal = neem(3);
        // Taken before the blank line, so that line cannot add a page.
        uit.Paginas = plek.Pagina;
        if (g <= 5) neem(1);
    }
    return uit;
}

TVoerIndeling TRapportage::VoerIndeling(const TRapportVoerLijsten& voer) {
    std::array<std::int32_t, 6> regels{};
    // Part 1 stands for all three, since the line count is the same for each.
    for (std::int32_t g = 1; g <= 6; ++g) regels[static_cast<std::size_t>(g - 1)] = AantalRegelsVoer(voer, 1, g);
    return VoerIndeling(regels);
}

std::int32_t TRapportage::AantalPaginasVoer(const TRapportVoerLijsten& voer, std::int32_t aDeelNr) {
    if (aDeelNr == 0) {
        std::int32_t n = 0;
        // Parts are rounded up separately, so even empty lists give 3 pages.
        for (std::int32_t deel = 1; deel <= 3; ++deel) n += AantalPaginasVoer(voer, deel);
        return n;
    }
    if (aDeelNr < 1 || aDeelNr > 3) return 0;
    // Every part lists the same lines the same way: as many pages as the report draws.
    return VoerIndeling(voer).Paginas;
}

namespace {
std::int32_t PaginasVoor(std::size_t n, std::int32_t perPagina) {
    const auto per = static_cast<std::size_t>(perPagina);
    // Rounds up with a minimum of one page: 0 and 40 items give 1, 41 gives 2. The page size must
    // be positive.
    return n <= per ? 1 : static_cast<std::int32_t>((n + per - 1) / per);
}
}  // namespace

std::int32_t TRapportage::AantalPaginasSign(std::size_t nSignInv, std::size_t nSignRes) {
    return PaginasVoor(nSignInv + nSignRes, SignaleringenPerPagina);
}

std::int32_t TRapportage::AantalPaginasScreen(std::size_t nScreen) { return PaginasVoor(nScreen, ScreeningsPerPagina); }

std::int32_t TRapportage::nVumPaginas(const TSchermInvoer& invoer, const TRapportVoerLijsten& voer,
                                      std::size_t nSignInv, std::size_t nSignRes, std::size_t nScreen) const {
    std::int32_t paginas = 2;
    // The test for findings is needed because the count function returns 1 page even for none.
    if (invoer.ScreeningAan && nScreen >= 1) paginas += AantalPaginasScreen(nScreen);
    for (const TRapportSectie& sectie : RapportSecties) {
        if (!Sectie(sectie.Groep, sectie.Nr)) continue;
        switch (sectie.Telling) {
            case T::Vast: paginas += sectie.Paginas; break;
            // A chosen signal annex counts one page even without signals.
            case T::Signaleringen: paginas += AantalPaginasSign(nSignInv, nSignRes); break;
            case T::Voervoorraden: paginas += AantalPaginasVoer(voer, 0); break;
            case T::Meststromen:
                paginas += (invoer.IsVersieControle || invoer.IsVersieIntern || invoer.IsVersiePlus) ? 2 : 1;
                break;
        }
    }
    return paginas;
}

}  // namespace tolvane
