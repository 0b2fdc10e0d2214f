// The excretion and manure-disposal page: the farm-specific excretion against the flat rate,
// its advantage, feed utilisation, the indicative manure disposal and the split by manure kind.

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "report/report.h"

namespace tolvane {

namespace {
const std::string kLeeg[] = {""};
}  // namespace

void TRapportPagina::TekenExcretie() {
    const TRekenUitvoer& u = Uitvoer;
    const bool kring = Modus == "-KRING-";
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    regel = 5;
    PrintBalkTekst(titelkleur, kLeeg, static_cast<single>(regel));
    ZetStijl(10, true);
    // The title: the cycle report names its ZUZ year, the excretion report its norm year.
    PrintTekst(0,
               kring ? "BEDRIJF - RESULTAAT Excretie en mestafzet (resultaten ZUZ " + IntNaarTekst(Scherm.Jaartal) + ")"
                     : "Resultaten ZUZ (Normen " + FormatFloat("0", Scherm.Jaartal) + ")",
               0, regel);
    // A row of a nitrogen and a phosphate text; `kleur` colours them by their sign.
    auto rij = [&](std::string_view label, const std::string& n, const std::string& p, double kolN, double kolP,
                   bool kleur = false) {
        PrintTekst(0, label, 0, regel);
        if (kleur) Canvas.Font.Kleur = KleurTeken(n);
        PrintTekst(2, n, kolN, regel);
        if (kleur) Canvas.Font.Kleur = KleurTeken(p);
        PrintTekst(2, p, kolP, regel);
        Canvas.Font.Kleur = clZwart;
    };
    auto kop = [&](std::string_view titel, double kolN, double kolP) {
        Canvas.Font.Kleur = clZwart;
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regel);
        PrintTekst(2, "Stikstof", kolN, regel);
        PrintTekst(2, "Fosfaat", kolP, regel);
    };
    // The excretion block and its heads.
    regel += 2;
    kop("Excretie", 20, 25);
    PrintTekst(2, "N / P2O5", 30, regel);
    ++regel;
    ZetStijl(10, false);
    // Gross, net and flat-rate excretion with the ratio of nitrogen to phosphate.
    const std::pair<std::string_view, const ars2*> excretie[] = {
        {"Bedrijfsspecifieke excretie, bruto (kg)", &u.ExcretieBrut_Bedrijf},
        {"Bedrijfsspecifieke excretie, netto (kg)", &u.ExcretieSpec_Bedrijf},
        {"Forfaitaire excretie, netto (kg)", &u.ExcretieForf_Bedrijf},
    };
    for (const auto& [label, veld] : excretie) {
        rij(label, (*veld)[1], (*veld)[2], 20, 25);
        const extended verhouding = VeiligDelen(TekstNaarGetal((*veld)[1]), TekstNaarGetal((*veld)[2]));
        PrintTekst(2, FormatFloat("0.0", verhouding), 30, regel);
        ++regel;
    }
    ZetStijl(10, true);
    rij("Voordeel bedrijfsspecifieke excretie (kg)", u.ExcretieVoor_Bedrijf[1], u.ExcretieVoor_Bedrijf[2], 20, 25, true);
    // The farm block: the gain in percent, feed efficiency and, on a dairy farm, the figures per tonne of milk.
    regel += 3;
    kop("Bedrijf", 18, 24);
    ++regel;
    ZetStijl(10, true);
    rij("Voordeel bedrijfsspecifieke excretie", u.VoordeelSpec[1] + "%", u.VoordeelSpec[2] + "%", 20, 25, true);
    regel += 2;
    ZetStijl(10, false);
    rij("Benutting voer (%)", u.Efficientie_Voer[1], u.Efficientie_Voer[2], 20, 25);
    if (Invoer.TypeZUZ == "MK") {
        ++regel;
        rij("ZUZ-excretie per ton melk (kg)", u.Excretie_Melk[1], u.Excretie_Melk[2], 20, 25);
        ++regel;
        rij("Melk per kg ZUZ-excretie (kg melk)", u.Melk_Excretie[1], u.Melk_Excretie[2], 20, 25);
    }
    // Manure disposal under the use norm.
    regel += 3;
    kop("Mestafzet (indicatief)", 20, 25);
    ++regel;
    ZetStijl(10, false);
    rij("Gebruiksnorm dierlijke mest (kg)", u.GebruiksNorm[1], u.GebruiksNorm[2], 20, 25);
    regel += 2;
    rij("Afzet mineraal bij bedrijfsspecifieke excretie (kg)", u.MestafzetSpec_Min[1], u.MestafzetSpec_Min[2], 20, 25);
    ++regel;
    rij("Afzet mineraal bij forfaitaire excretie (kg)", u.MestafzetForf_Min[1], u.MestafzetForf_Min[2], 20, 25);
    ++regel;
    ZetStijl(10, true);
    rij("Voordeel bedrijfsspecifieke excretie (kg)", u.MestafzetVoor_Min[1], u.MestafzetVoor_Min[2], 20, 25, true);
    ZetStijl(10, false);
    // In the cycle report also the tonnes of manure to dispose of.
    if (kring) {
        regel += 2;
        rij("Afzet mest bij bedrijfsspecifieke excretie (ton) *", u.MestafzetSpec_Ton[1], u.MestafzetSpec_Ton[2], 20, 25);
        ++regel;
        rij("Afzet mest bij forfaitaire excretie (ton) *", u.MestafzetForf_Ton[1], u.MestafzetForf_Ton[2], 20, 25);
        ++regel;
        ZetStijl(10, true);
        rij("Voordeel bedrijfsspecifieke excretie (ton) *", u.MestafzetVoor_Ton[1], u.MestafzetVoor_Ton[2], 20, 25,
            true);
        regel += 2;
        ZetStijl(9, false);
        const single n = G.Normen ? G.Normen->Norm_Mest(om_dmgraas, val_N) : 0;
        const single p = G.Normen ? G.Normen->Norm_Mest(om_dmgraas, val_P2O5) : 0;
        PrintTekst(0,
                   "* Hoeveelheid mest is berekend bij een samenstelling van " + FormatFloat("0.0", n) + " kg N en " +
                       FormatFloat("0.0", p) + " kg P2O5 per ton mest",
                   0, regel);
    }
    // The farm-specific excretion split by manure kind.
    regel += 3;
    Canvas.Font.Kleur = clZwart;
    PrintBalk(2, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Bedrijfsspecifieke excretie (opgesplitst)", 0, regel);
    PrintTekst(2, "Stikstof", 15, regel);
    PrintTekst(2, "Stikstof", 20, regel);
    PrintTekst(2, "Fosfaat", 25, regel);
    ++regel;
    PrintTekst(2, "bruto", 15, regel);
    PrintTekst(2, "netto", 20, regel);
    PrintTekst(2, "", 25, regel);
    ++regel;
    ZetStijl(10, false);
    const std::tuple<std::string_view, const ars2*, const ars2*> soorten[] = {
        {"Bedrijfsspecifieke excretie, totaal (kg)", &u.ExcretieZuzBruto_Tot, &u.ExcretieZuzNetto_Tot},
        {"- melkvee: drijfmest", &u.ExcretieZuzBruto_Dm, &u.ExcretieZuzNetto_Dm},
        {"- melkvee: vaste mest", &u.ExcretieZuzBruto_Vm, &u.ExcretieZuzNetto_Vm},
        {"- melkvee: weidemest", &u.ExcretieZuzBruto_Wm, &u.ExcretieZuzNetto_Wm},
        {"- overige graasdieren (forfait)", &u.ExcretieZuzBruto_Ovg, &u.ExcretieZuzNetto_Ovg},
    };
    for (const auto& [label, bruto, netto] : soorten) {
        PrintTekst(0, label, 0, regel);
        PrintTekst(2, (*bruto)[1], 15, regel);
        PrintTekst(2, (*netto)[1], 20, regel);
        PrintTekst(2, (*netto)[2], 25, regel);
        ++regel;
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
