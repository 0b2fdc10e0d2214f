#include "input/edition_scope.h"

#include <cstdlib>
#include <memory>
#include <span>

#include "model/error.h"

namespace tolvane {

namespace {

const TSchermInvoer& NieuwePlanWaarden() {
    static const std::unique_ptr<TSchermInvoer> nieuw = [] {
        auto s = std::make_unique<TSchermInvoer>();
        InitSchermInvoer(*s);
        return s;
    }();
    return *nieuw;
}

bool AlleenIntern(TRelease r) { return r == vum_intern; }
bool InternOfVeen(TRelease r) { return r == vum_intern || r == vum_veenweid; }

// One input an edition may hide: the editions that take it, whether a plan holds it, and how it
// is left out (as the hidden controls read back: a new plan's value).
struct TEditieInvoer {
    const char* Naam;
    bool (*Neemt)(TRelease);
    bool (*Houdt)(const TSchermInvoer&);
    void (*Wis)(TSchermInvoer&, const TSchermInvoer& nieuw);
};

bool Nooit(TRelease) { return false; }

// What an Ombrisk document can hold that only the internal Ombrisk edition shows; a ZUZ edition,
// which calculates an Ombrisk plan's excretion, shows none of it either.
constexpr TEditieInvoer kMethaanoxidatie{"methaanoxidatie", AlleenIntern,
                                         [](const TSchermInvoer& s) { return s.MethOxi_Aanwezig; },
                                         [](TSchermInvoer& s, const TSchermInvoer& n) {
                                             s.MethOxi_Aanwezig = n.MethOxi_Aanwezig;
                                             s.MethOxi_SoortNr = n.MethOxi_SoortNr;
                                             s.MethOxi_Opslag = n.MethOxi_Opslag;
                                         }};
constexpr TEditieInvoer kExtra{
    "EXTRA", AlleenIntern,
    [](const TSchermInvoer& s) { return s.Param_Gewicht.jnOpg || s.Param_Pens.jnSelectie || s.Param_MethOxi.jnOxidatie; },
    [](TSchermInvoer& s, const TSchermInvoer& n) {
        s.Param_Gewicht = n.Param_Gewicht;
        s.Param_Pens = n.Param_Pens;
        s.Param_MethOxi = n.Param_MethOxi;
    }};
constexpr TEditieInvoer kScreening{"screening", AlleenIntern, [](const TSchermInvoer& s) { return s.ScreeningAan; },
                                   [](TSchermInvoer& s, const TSchermInvoer& n) { s.ScreeningAan = n.ScreeningAan; }};

constexpr TEditieInvoer NergensGenomen(TEditieInvoer i) {
    i.Neemt = Nooit;
    return i;
}

// The Ombrisk editions' hidden inputs, in the order the message names them. The controls are
// shown only in the internal edition (the peat parameters in the peat edition too).
constexpr TEditieInvoer kOmbriskInvoer[] = {
    kMethaanoxidatie,
    kExtra,
    {"opname huiskavel", AlleenIntern, [](const TSchermInvoer& s) { return s.Param_OpnVg.jnOpg; },
     [](TSchermInvoer& s, const TSchermInvoer& n) { s.Param_OpnVg = n.Param_OpnVg; }},
    {"VEM-behoefte", AlleenIntern, [](const TSchermInvoer& s) { return s.Param_VemBeh.jnOpg; },
     [](TSchermInvoer& s, const TSchermInvoer& n) { s.Param_VemBeh = n.Param_VemBeh; }},
    {"graslandparameters", InternOfVeen, [](const TSchermInvoer& s) { return s.Param_Gras.jnOpg; },
     [](TSchermInvoer& s, const TSchermInvoer& n) { s.Param_Gras = n.Param_Gras; }},
    {"veenmineralisatie", InternOfVeen, [](const TSchermInvoer& s) { return s.Param_Veen.jnOpg; },
     [](TSchermInvoer& s, const TSchermInvoer& n) { s.Param_Veen = n.Param_Veen; }},
    kScreening,
    // The window reads back the housing measures 1 to 8 (9 and 10 keep a new plan's values).
    {"maatregelen stal en mesttoediening", MaatregelenInEditie,
     [](const TSchermInvoer& s) {
         bool gekozen = s.Stal_MndSpoel != 0 || s.Stal_MndVerdun != 0;
         for (int i = 1; i <= 8; ++i) gekozen = gekozen || s.MaatregelStal[i];
         for (int i = 1; i <= 5; ++i) gekozen = gekozen || s.MaatregelToed[i];
         return gekozen;
     },
     [](TSchermInvoer& s, const TSchermInvoer& n) {
         for (int i = 1; i <= 8; ++i) s.MaatregelStal[i] = n.MaatregelStal[i];
         s.MaatregelToed = n.MaatregelToed;
         s.Stal_MndSpoel = n.Stal_MndSpoel;
         s.Stal_MndVerdun = n.Stal_MndVerdun;
     }},
};

bool NietJongveeEditie(TRelease r) { return r != zuz_jongvee; }
bool Navigatoreditie(TRelease r) { return r == qf_navigator; }

// The ZUZ editions: the young-stock edition reads every plan as a young-stock farm, with no cows
// and no milk (its window shows neither); the others take what the internal one takes. None
// takes what only the internal Ombrisk edition shows of an Ombrisk document: the ZUZ window drops
// it, so every door leaves it out and says so.
constexpr TEditieInvoer kZuzInvoer[] = {
    {"melkvee (koeien en melk)", NietJongveeEditie,
     [](const TSchermInvoer& s) {
         bool koeienInStal = false;
         for (const RecStal& stal : s.Stallen) koeienInStal = koeienInStal || stal.nKoe > 0;
         return s.nKoe > 0 || koeienInStal || s.Melk_LevFabriek.KgMelk > 0 || s.Melk_ZelfZuivel.KgMelk > 0 ||
                s.Melk_Voeren.KgMelk > 0 || s.Melk_Overig.KgMelk > 0;
     },
     [](TSchermInvoer& s, const TSchermInvoer& n) {
         s.nKoe = n.nKoe;
         for (RecStal& stal : s.Stallen) stal.nKoe = 0;
         s.Melk_LevFabriek = n.Melk_LevFabriek;
         s.Melk_ZelfZuivel = n.Melk_ZelfZuivel;
         s.Melk_Voeren = n.Melk_Voeren;
         s.Melk_Overig = n.Melk_Overig;
     }},
    NergensGenomen(kMethaanoxidatie),
    NergensGenomen(kExtra),
    NergensGenomen(kScreening),
    // Nor the cycle program's land inputs, which the ZUZ window neither shows nor reads back.
    {"vruchtwisseling van grasland en bouwland", Nooit, [](const TSchermInvoer& s) { return s.Perc_Vruchtw; },
     [](TSchermInvoer& s, const TSchermInvoer& n) { s.Perc_Vruchtw = n.Perc_Vruchtw; }},
    {"braakliggend bouwland", Nooit, [](const TSchermInvoer& s) { return s.Akkerbouw.OppBraak > 0; },
     [](TSchermInvoer& s, const TSchermInvoer& n) { s.Akkerbouw.OppBraak = n.Akkerbouw.OppBraak; }},
    {"gebruiksruimte stikstof totaal", Nooit, [](const TSchermInvoer& s) { return s.GebrRuimte_Tot1 > 0; },
     [](TSchermInvoer& s, const TSchermInvoer& n) { s.GebrRuimte_Tot1 = n.GebrRuimte_Tot1; }},
};

// The Marvic editions: the herd's purchases and disposals (numbers and ages) are shown only in
// the navigator edition.
constexpr TEditieInvoer kMarvicInvoer[] = {
    {"aan- en afvoer vee", Navigatoreditie,
     [](const TSchermInvoer& s) {
         return s.nKoeAan > 0 || s.nPinkAan > 0 || s.nKalfAan > 0 || s.nNukaAan > 0 || s.nKoeAfvLev > 0 ||
                s.nPinkAfvLev > 0 || s.nKalfAfvLev > 0 || s.nNukaAfvLev > 0 || s.nKoeAfvDood > 0 ||
                s.nPinkAfvDood > 0 || s.nKalfAfvDood > 0 || s.nNukaAfvDood > 0;
     },
     [](TSchermInvoer& s, const TSchermInvoer& n) {
         for (float TSchermInvoer::*veld :
              {&TSchermInvoer::nKoeAan, &TSchermInvoer::nPinkAan, &TSchermInvoer::nKalfAan, &TSchermInvoer::nNukaAan,
               &TSchermInvoer::nKoeAfvLev, &TSchermInvoer::nPinkAfvLev, &TSchermInvoer::nKalfAfvLev,
               &TSchermInvoer::nNukaAfvLev, &TSchermInvoer::nKoeAfvDood, &TSchermInvoer::nPinkAfvDood,
               &TSchermInvoer::nKalfAfvDood, &TSchermInvoer::nNukaAfvDood, &TSchermInvoer::LftKoeAan,
               &TSchermInvoer::LftPinkAan, &TSchermInvoer::LftKalfAan, &TSchermInvoer::LftKoeAfv,
               &TSchermInvoer::LftPinkAfv, &TSchermInvoer::LftKalfAfv})
             s.*veld = n.*veld;
     }},
};

// The table of the edition's program.
std::span<const TEditieInvoer> InvoerVanEditie(TRelease editie) {
    switch (ProgrammaVanEditie(editie)) {
        case prog_vum: return kOmbriskInvoer;
        case prog_zuz: return kZuzInvoer;
        case prog_qf: return kMarvicInvoer;
        default: return {};
    }
}

}  // namespace

TProgramma ProgrammaVanEditie(TRelease editie) {
    switch (editie) {
        case zuz_intern:
        case zuz_controle:
        case zuz_melkvee:
        case zuz_jongvee: return prog_zuz;
        case qf_standaard:
        case qf_navigator: return prog_qf;
        case rel_ontw: return prog_ontw;
        default: return prog_vum;
    }
}

TRelease VolleEditie(TProgramma programma) {
    return programma == prog_zuz ? zuz_intern : programma == prog_qf ? qf_navigator : vum_intern;
}

std::optional<TRelease> EditieUitNaam(std::string_view naam) {
    TRelease r{};
    if (!LidUitNaam(naam, r) || r == rel_ontw) return std::nullopt;
    return r;
}

std::optional<TRelease> GevraagdeEditie(const std::string& optie) {
    std::string naam = optie;
    std::string bron = "--editie";
    if (naam.empty()) {
        const char* omgeving = std::getenv("TOLVANE_EDITIE");
        if (!omgeving || !*omgeving) return std::nullopt;
        naam = omgeving;
        bron = "TOLVANE_EDITIE";
        // The window's setting may name its program too ("prog_ontw/zuz_intern").
        if (const auto schuin = naam.find('/'); schuin != std::string::npos) naam.erase(0, schuin + 1);
    }
    if (auto r = EditieUitNaam(naam)) return r;
    throw EFout("Onbekende editie in " + bron + ": " + naam);
}

void ZetEditieVlaggen(TSchermInvoer& scherm, TRelease editie) {
    scherm.Release = editie;
    scherm.IsVersieZuzJv = editie == zuz_jongvee;
    scherm.IsVersieKring = ProgrammaVanEditie(editie) == prog_vum;
    scherm.IsVersieIntern = editie == zuz_intern || editie == vum_intern;
    scherm.IsVersieControle = editie == zuz_controle || editie == vum_controle;
    scherm.IsVersiePlus = editie == vum_plus;
    scherm.IsVersiePilot = editie == vum_pilot;
}

bool MaatregelenInEditie(TRelease editie) {
    return editie == vum_intern || editie == qf_standaard || editie == qf_navigator;
}

std::vector<std::string> NietInEditie(const TSchermInvoer& scherm, TRelease editie) {
    std::vector<std::string> namen;
    for (const TEditieInvoer& i : InvoerVanEditie(editie))
        if (!i.Neemt(editie) && i.Houdt(scherm)) namen.emplace_back(i.Naam);
    return namen;
}

std::vector<std::string> PasEditieToe(TSchermInvoer& scherm, TRelease editie) {
    std::vector<std::string> namen;
    for (const TEditieInvoer& i : InvoerVanEditie(editie))
        if (!i.Neemt(editie) && i.Houdt(scherm)) {
            namen.emplace_back(i.Naam);
            i.Wis(scherm, NieuwePlanWaarden());
        }
    // The young-stock edition's farm type, as its window sets it for every plan (a ZUZ document
    // names none).
    if (editie == zuz_jongvee) scherm.TypeBedrijfNr = 2;
    return namen;
}

std::string EditieMelding(const std::string& kop, const std::vector<std::string>& namen, TRelease editie) {
    if (namen.empty()) return {};
    std::string lijst;
    for (const std::string& n : namen) lijst += (lijst.empty() ? "" : ", ") + n;
    return kop + (kop.empty() ? "" : " ") + "(editie " + NaamVan(editie) +
           "): deze invoer wordt in deze editie niet meegerekend: " + lijst;
}

}  // namespace tolvane
