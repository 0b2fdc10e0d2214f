// The farm-specific excretion frames: the ZUZ result (page 14) and the manure disposal (page 19),
// one design with the disposal frame's extra rows, the N/P2O5 ratio and the note on the manure
// composition the tons are computed with.

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "sheets/frames/result_frame_build.h"

namespace tolvane {

using namespace frames;

namespace {

// Works in two passes over one set of label names. The builder first lays out panels and rows
// whose cells carry names such as LblExc12; the loops further down then compose the same names to
// put the calculated texts into `f`. Renaming a label or adding a row therefore means changing
// both halves. `afvoer` selects the page, the captions, the extra cells and the block order.
TFrameInhoud Schrijf(const TFrameBron& b, bool afvoer) {
    TFrameInhoud f;
    TBouwer m(f, afvoer ? 19 : 14, afvoer ? "TFraMestafvoer" : "TFraResultZUZ");
    const TRekenUitvoer& u = b.uitvoer;

    // The ratio column exists only with `afvoer`; otherwise the first three rows pass an empty
    // cell in its place. The advantage row names two cells on either page, because no ratio is
    // worked out for it.
    auto excretie = [&] {
        m.Blok("Panel6", "Excretie", afvoer ? std::vector<TNaamTekst>{"Stikstof", "Fosfaat", "N / P2O5"}
                                            : std::vector<TNaamTekst>{"Stikstof", "Fosfaat"});
        m.Rij("Bedrijfsspecifieke excretie, bruto (kg)", {"LblExc01", "LblExc02", afvoer ? "LblExc03" : frames::TCel{}});
        m.Rij("Bedrijfsspecifieke excretie, netto (kg)", {"LblExc11", "LblExc12", afvoer ? "LblExc13" : frames::TCel{}});
        m.Rij("Forfaitaire excretie, netto (kg)", {"LblExc21", "LblExc22", afvoer ? "LblExc23" : frames::TCel{}});
        m.Rij(afvoer ? "Voordeel bedrijfsspecifieke excretie (kg)" : "Voordeel bedrijfsspecifiek (kg)",
              {"LblExc31", "LblExc32"});
    };
    auto bedrijf = [&] {
        m.Blok("PnlBedrijf", "Bedrijf", {"Stikstof", "Fosfaat"});
        m.Rij(afvoer ? "Voordeel bedrijfsspecifieke excretie (%)" : "Voordeel bedrijfsspecifieke excretie",
              {"LblVoorZuz1", "LblVoorZuz2"});
        // N gives a caption a name of its own, so that later code can reach it as it does a value
        // cell. The two milk captions need this: they are hidden together with their values when
        // the farm has no dairy.
        m.Rij(N("SttVoerEff", "Benutting voer (%)"), {"LblVoerEff1", "LblVoerEff2"});
        m.Rij(N("SttExcrMelk", "ZUZ-excretie per ton melk (kg)"), {"LblExcrMelk1", "LblExcrMelk2"});
        m.Rij(N("SttMelkExcr", "Melk per kg ZUZ-excretie (kg melk)"), {"LblMelkExcr1", "LblMelkExcr2"});
    };
    auto mestafzet = [&] {
        m.Blok("Panel2", "Mestafzet (indicatief)", {"Stikstof", "Fosfaat"});
        m.Rij("Gebruiksnorm dierlijke mest (kg)", {"LblAfzet11", "LblAfzet12"});
        m.Rij(afvoer ? "Afzet mineraal bij bedrijfsspecifieke excretie (kg)" : "Mestafzet bij bedrijfsspecifieke excretie (kg)",
              {"LblAfzet21", "LblAfzet22"});
        m.Rij(afvoer ? "Afzet mineraal bij forfaitaire excretie (kg)" : "Mestafzet bij forfaitaire excretie (kg)",
              {"LblAfzet31", "LblAfzet32"});
        m.Rij(afvoer ? "Voordeel bedrijfsspecifieke excretie (kg)" : "Voordeel bedrijfsspecifiek (kg)",
              {"LblAfzet41", "LblAfzet42"});
        // The rows in tons and the note belong to the disposal page only, and the fill loop for
        // LblAfzet makes the same split with its bound of 7 or 4. The note gets its full text
        // further down, and only when norms are present; without them it stays as written here.
        if (!afvoer) return;
        m.Rij("Afzet mest bij bedrijfsspecifieke excretie (ton) *", {"LblAfzet51", "LblAfzet52"});
        m.Rij("Afzet mest bij forfaitaire excretie (ton) *", {"LblAfzet61", "LblAfzet62"});
        m.Rij("Voordeel bedrijfsspecifieke excretie (ton) *", {"LblAfzet71", "LblAfzet72"});
        m.Noot(N("SttMestafvoer", "* Hoeveelheid mest is berekend bij een samenstelling van"));
    };
    auto opgesplitst = [&] {
        m.Blok("Panel1", "Bedrijfsspecifieke excretie (opgesplitst)", {"Stikstof", "", "Fosfaat"});
        // Second heading line: the first entry stands over the row captions, the next two divide
        // nitrogen into gross and net, and phosphate keeps a single column. The empty second title
        // in the block above belongs to this split.
        m.KopRij({"", "bruto", "netto", ""});
        m.Rij("Bedrijfsspecifieke excretie, totaal (kg)", {"LblZuzStikBruto", "LblZuzStikNetto", "LblZuzFosfaat"});
        m.Rij("- melkvee: drijfmest", {"LblDmStikBruto", "LblDmStikNetto", "LblDmFosfaat"});
        m.Rij("- melkvee: vaste mest", {"LblVmStikBruto", "LblVmStikNetto", "LblVmFosfaat"});
        m.Rij("- melkvee: weidemest", {"LblWmStikBruto", "LblWmStikNetto", "LblWmFosfaat"});
        m.Rij("- overige graasdieren (forfait)", {"LblOvgStikBruto", "LblOvgStikNetto", "LblOvgFosfaat"});
    };
    // The lambdas add nothing until they are called, so this sequence sets the order of the
    // blocks; the two pages differ only in which of the middle two comes first.
    excretie();
    if (afvoer) {
        bedrijf();
        mestafzet();
    } else {
        mestafzet();
        bedrijf();
    }
    opgesplitst();

    // The note names the norm contents of grazing slurry.
    if (afvoer && b.normen)
        f["SttMestafvoer"].tekst = "* Hoeveelheid mest is berekend bij een samenstelling van " +
                                   FormatFloat("0.0", b.normen->Norm_Mest(om_dmgraas, val_N)) + " kg N en " +
                                   FormatFloat("0.0", b.normen->Norm_Mest(om_dmgraas, val_P2O5)) +
                                   " kg P2O5 per ton mest";
    // Milk rows only on a dairy farm.
    for (const char* n : {"SttExcrMelk", "LblExcrMelk1", "LblExcrMelk2", "SttMelkExcr", "LblMelkExcr1", "LblMelkExcr2"})
        f[n].zichtbaar = b.Melkvee();

    // The cells by their names.
    const ars2* excr[] = {&u.ExcretieBrut_Bedrijf, &u.ExcretieSpec_Bedrijf, &u.ExcretieForf_Bedrijf,
                          &u.ExcretieVoor_Bedrijf};
    // Entry r - 1 belongs to label row r, so the order here must follow the rows of the Panel2
    // block. LblAfzet62 takes afzet[5], the tons at flat-rate excretion, and from it element 2,
    // phosphate.
    const ars2* afzet[] = {&u.GebruiksNorm,       &u.MestafzetSpec_Min, &u.MestafzetForf_Min, &u.MestafzetVoor_Min,
                           &u.MestafzetSpec_Ton,  &u.MestafzetForf_Ton, &u.MestafzetVoor_Ton};
    // The first digit of the label is the index in `excr`, the second the element of the ars2,
    // which is read from 1: nitrogen at 1, phosphate at 2. LblExc12 thus shows
    // ExcretieSpec_Bedrijf[2].
    for (int r = 0; r <= 3; ++r) {
        for (int k = 1; k <= 2; ++k) {
            TFrameLabel& l = f["LblExc" + std::to_string(r) + std::to_string(k)];
            l.tekst = (*excr[r])[k];
            if (r == 3) l.kleur = KleurVanTeken(l.tekst);
        }
        // The results are texts, so the ratio is taken from them after converting back to numbers:
        // 300 nitrogen over 120 phosphate gives 2.5. Row 3 is left out because it has no third
        // cell.
        if (afvoer && r <= 2)
            f["LblExc" + std::to_string(r) + "3"].tekst =
                FormatFloat("0.0", VeiligDelen(TekstNaarGetal((*excr[r])[1]), TekstNaarGetal((*excr[r])[2])));
    }
    for (int k = 1; k <= 2; ++k) {
        const std::string c = std::to_string(k);
        TFrameLabel& v = f["LblVoorZuz" + c];
        v.tekst = u.VoordeelSpec[k] + "%";
        // The colour is derived from the finished text, percent sign included, so the text has to
        // be set first.
        v.kleur = KleurVanTeken(v.tekst);
        f["LblVoerEff" + c].tekst = u.Efficientie_Voer[k];
        f["LblExcrMelk" + c].tekst = u.Excretie_Melk[k];
        f["LblMelkExcr" + c].tekst = u.Melk_Excretie[k];
        for (int r = 1; r <= (afvoer ? 7 : 4); ++r) {
            TFrameLabel& l = f["LblAfzet" + std::to_string(r) + c];
            l.tekst = (*afzet[r - 1])[k];
            // Rows 4 and 7 are the advantages, in kg and in tons; they are differences that can
            // turn negative, hence the colour by sign.
            if (r == 4 || r == 7) l.kleur = KleurVanTeken(l.tekst);
        }
    }
    // The split by manure kind.
    const char* soorten[] = {"Zuz", "Dm", "Vm", "Wm", "Ovg"};
    const ars2* bruto[] = {&u.ExcretieZuzBruto_Tot, &u.ExcretieZuzBruto_Dm, &u.ExcretieZuzBruto_Vm,
                           &u.ExcretieZuzBruto_Wm, &u.ExcretieZuzBruto_Ovg};
    const ars2* netto[] = {&u.ExcretieZuzNetto_Tot, &u.ExcretieZuzNetto_Dm, &u.ExcretieZuzNetto_Vm,
                           &u.ExcretieZuzNetto_Wm, &u.ExcretieZuzNetto_Ovg};
    // The three arrays run in parallel, so a new manure kind needs an entry in each, a higher
    // bound and a row in the Panel1 block. Index 2 fills LblVmStikBruto, LblVmStikNetto and
    // LblVmFosfaat. Phosphate comes from the net figures alone.
    for (int i = 0; i < 5; ++i) {
        const std::string s = std::string("Lbl") + soorten[i];
        f[s + "StikBruto"].tekst = (*bruto[i])[1];
        f[s + "StikNetto"].tekst = (*netto[i])[1];
        f[s + "Fosfaat"].tekst = (*netto[i])[2];
    }
    return f;
}

}  // namespace

TFrameInhoud SchrijfResultaatZUZ(const TFrameBron& b) { return Schrijf(b, false); }
TFrameInhoud SchrijfResultaatMestafvoer(const TFrameBron& b) { return Schrijf(b, true); }

}  // namespace tolvane
