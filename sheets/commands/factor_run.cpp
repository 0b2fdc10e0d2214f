/*
 * Runs each input document of a chosen folder once per factor set of a loaded factor file and
 * gathers the outcome per document. LeesFactoren and KiesMap fill the two lists that
 * BtnVerwerkenClick needs; it returns at once while either is empty. From there control goes down
 * per document to VerwerkBedrijf, which loads the plan, and on to VerwerkSets, which pushes that
 * plan through the window once per set. The active factor set, run mode and log are process-wide,
 * so a guard object restores the first two and the log is closed per document. A stop is a flag
 * tested between steps.
 */
#include "sheets/commands/factor_run.h"

#include <algorithm>
#include <filesystem>

#include "model/calc_output.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "results/signal_file.h"
#include "sheets/commands/batch_files.h"
#include "sheets/commands/norm_services.h"
#include "sheets/program/editions.h"
#include "xml/import.h"

namespace tolvane {

namespace fs = std::filesystem;

namespace {


// A set's name becomes part of a file name: only a plain name.
std::string SetNaam(const std::string& id) {
    // Example: "A/1.5" becomes "A_15", as SchoneBestandNaam turns the slash into an underscore and
    // drops the dot. An id made of dropped characters alone, such as "...", would leave nothing,
    // hence the "0".
    std::string n = fs::path(SchoneBestandNaam(id)).filename().string();
    return n.empty() ? "0" : n;
}

}  // namespace

TFrmMonteCarlo::TFrmMonteCarlo(THoofdvenster& venster, TBestandCommandos& commandos, TExportCommandos& exports,
                               TNormen& normen)
    : venster_(venster), commandos_(commandos), exports_(exports), normen_(normen) {
    SetFactorenSetID({}, "");
    FormShow();
}

// Resets the run's lists, counters and labels but leaves FFactorList and the combo box alone, so a
// factor file read earlier survives BtnStartMonteCarloClick and the user only has to choose a
// folder.
void TFrmMonteCarlo::FormShow() {
    VerwerkenAan = StopZichtbaar = FactorenAan = DirectoryAan = false;
    StartMonteCarloAan = !FFactorList.empty();
    LblBestandenDir.clear();
    LblMeldingen.clear();
    plannen_.clear();
    LstBedrijven.clear();
    bestanden_.clear();
    FnVerwerkt = FnInvoerOk = FnResultOk = 0;
    FInvoerBestand.clear();
    FDmpBestand.clear();
}

void TFrmMonteCarlo::BtnStartFactorenClick() {
    FormShow();
    SetFactorenSetID({}, "");
    LblFactorenFile.clear();
    FFactorList.clear();
    CbxFactoren.clear();
    CbxIndex = -1;
    // Set after FormShow, which derives StartMonteCarloAan from the factor list while that list is
    // still filled.
    FactorenAan = true;
    StartMonteCarloAan = false;
}

void TFrmMonteCarlo::LeesFactoren(const std::string& bestand) {
    try {
        LeesFactorenBestand(bestand, FFactorList);
    } catch (const std::exception& e) {
        // A read error is shown and not passed on; the label and buttons below then follow
        // whatever the list holds.
        ToonFout(e.what());
    }
    LblFactorenFile = bestand + "\naantal factoren = " + std::to_string(FFactorList.size());
    VerwerkenAan = !bestanden_.empty() && !FFactorList.empty();
    CbxFactoren.clear();
    for (const TMonteCarlo& s : FFactorList) CbxFactoren.push_back(s.FactorenSetID);
    // The first set shows, but none is active until the run or a choice.
    CbxIndex = CbxFactoren.empty() ? -1 : 0;
    FactorenAan = FFactorList.empty();
    StartMonteCarloAan = !FFactorList.empty();
}

void TFrmMonteCarlo::CbxFactorenChange(const std::string& id) {
    const auto it = std::find(CbxFactoren.begin(), CbxFactoren.end(), id);
    if (it == CbxFactoren.end()) {
        // An unknown id changes the shown index only; the active set stays what it was.
        CbxIndex = -1;
        return;
    }
    CbxIndex = static_cast<int>(it - CbxFactoren.begin());
    SetFactorenSetID(FFactorList, id);
}

void TFrmMonteCarlo::BtnStartMonteCarloClick() {
    FormShow();
    DirectoryAan = true;
}

void TFrmMonteCarlo::KiesMap(const std::string& map) {
    map_ = map;
    // The run's work folder lies inside the chosen folder. The listing below does not descend into
    // subfolders, so copies in "Multi" are not taken for input.
    const fs::path multi = fs::path(map_) / "Multi";
    MaakMap(multi, "Kan geen subdirectory maken: ");
    bestanden_.clear();
    LstBedrijven.clear();
    // The error_code overloads keep an unreadable folder from throwing: the list stays empty and
    // DirectoryAan is switched on again below.
    std::error_code fout;
    for (fs::directory_iterator it(map_, fout), eind; !fout && it != eind; it.increment(fout))
        if (it->is_regular_file(fout) && it->path().extension().string() == ".xml")
            bestanden_.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting gives runs of the same folder the same order.
    std::sort(bestanden_.begin(), bestanden_.end());
    // Only what a run of this folder writes: the pass files and the copies of its documents.
    VerwijderEigen(multi, [&](const fs::path& p) {
        return IsPassBestand(p) ||
               std::find(bestanden_.begin(), bestanden_.end(), p.filename().string()) != bestanden_.end();
    });
    // One row per document in the same order: BtnVerwerkenClick and VulRij index LstBedrijven with
    // the position in bestanden_.
    for (const std::string& b : bestanden_) LstBedrijven.push_back({b, "", "", "", ""});
    FInvoerBestand = (multi / "Bedrijven.xml").string();
    LblBestandenDir = map_ + "\naantal bedrijven = " + std::to_string(bestanden_.size());
    VerwerkenAan = !bestanden_.empty() && !FFactorList.empty();
    DirectoryAan = bestanden_.empty();
}

void TFrmMonteCarlo::BtnStoppenClick() {
    StopZichtbaar = false;
    StartMonteCarloAan = !FFactorList.empty();
    // Nothing is interrupted: the set being calculated is finished, and VerwerkSets sees the flag
    // before it starts the next one.
    FStoppen = true;
    if (VerwerkBerichten) VerwerkBerichten();
}

void TFrmMonteCarlo::BtnVerwerkenClick() {
    if (bestanden_.empty() || FFactorList.empty()) return;
    FStoppen = false;
    VerwerkenAan = FactorenAan = StartMonteCarloAan = DirectoryAan = false;
    StopZichtbaar = true;
    if (TControl* e = venster_.Model().Zoek("CbxEvaluatie"); e && !e->items.empty()) venster_.Model().ZetIndex(*e, 0);
    ZetActiefEvaluatieNr(0);
    // Read before ZetModus below, so that the guard puts back the caller's mode and not the batch
    // mode.
    const std::uint8_t vorigeModus = Verwerkingsmodus();
    // However the run ends: no set active, the run mode back, the dump rows without sets.
    struct THerstel {
        TFrmMonteCarlo& d;
        std::uint8_t modus;
        // As a member it is destroyed after the destructor's body has run, so the mode and flags
        // are back before the set is released.
        TActieveFactorenSet set;
        ~THerstel() {
            ZetModus(modus);
            d.exports_.HeeftFactorSets = false;
            if (d.reken_) d.reken_->BatchHoudtPlannen = false;
            d.exports_.BatchActief = false;
            d.StopZichtbaar = false;
            d.StartMonteCarloAan = !d.FFactorList.empty();
        }
    } herstel{*this, vorigeModus, {}};
    const TLopendeVerwerking lopend(venster_, [this] { BtnStoppenClick(); });
    ZetModus(modus_batch);
    FnGeweigerd = 0;
    exports_.HeeftFactorSets = true;
    // Null when the window has no calculation service or one of another type; the run then goes on
    // without the plan-holding flag.
    reken_ = dynamic_cast<TRekenDiensten*>(venster_.Reken);
    if (reken_) reken_->BatchHoudtPlannen = true;
    const fs::path multi = fs::path(map_) / "Multi";
    for (std::size_t nr = 0; nr < bestanden_.size(); ++nr) {
        const std::string bedrijf = fs::path(bestanden_[nr]).stem().string();
        const fs::path bedrijfMap = multi / bedrijf;
        LstBedrijven[nr].Dumpfile = (bedrijfMap / (bedrijf + ".dmpx")).string();
        // The pass files have fixed names shared by all farms, so leftovers must go before this
        // farm writes its own.
        VerwijderEigen(multi, IsPassBestand);
        MaakMap(bedrijfMap, "Kan geen subdirectory evaluatie maken: ");
        const std::string klein = KleineLettersAscii(bedrijf);
        // The farm folder's own files: the farm's pass files and the saved inputs of its sets.
        auto eigen = [&](const fs::path& p) {
            const std::string n = KleineLettersAscii(p.filename().string());
            // The length test allows exactly one character after ".dmp": for farm "a12" it takes
            // "a12.dmpx" (3 + 5 characters) but neither "a12.dmp" nor "a12.dmp.bak".
            return n.starts_with("mc_") || n == klein + ".log" || n == klein + ".sgn" ||
                   (n.size() == klein.size() + 5 && n.starts_with(klein + ".dmp"));
        };
        VerwijderEigen(bedrijfMap, eigen);
        if (VerwerkBerichten) VerwerkBerichten();
        {
            TSignaalBestand signalen;
            OpenLogbestand((multi / "Bedrijven.log").string());
            // Declared after signalen and thus destroyed before it, also when Open throws. The
            // inner block ends here on purpose: log and signal file must be closed before they are
            // copied below. The catch is needed because an exception leaving a destructor would
            // end the program.
            struct TSluit {
                TSignaalBestand& s;
                ~TSluit() {
                    if (IsLogbestandOpen()) SluitLogbestand();
                    try {
                        if (s.IsOpen()) s.Sluit();
                    } catch (const std::exception& e) {
                        ToonFout(e.what());
                    }
                }
            } sluit{signalen};
            signalen.Open((multi / "Bedrijven.sgn").string());
            VerwerkBedrijf(nr, signalen);
        }
        // The farm's pass files under its own name, in its folder.
        std::error_code fout;
        for (fs::directory_iterator it(multi, fout), eind; !fout && it != eind; it.increment(fout)) {
            if (!it->is_regular_file(fout) || !IsPassBestand(it->path())) continue;
            // Nine is the length of "Bedrijven": for farm "A12" the file "Bedrijven.log" becomes
            // "A12.log".
            const std::string naam = bedrijf + it->path().filename().string().substr(9);
            // A separate error code, since fout steers the loop: one failed copy does not keep the
            // remaining files from being copied.
            std::error_code f2;
            fs::copy_file(it->path(), bedrijfMap / naam, fs::copy_options::overwrite_existing, f2);
        }
        // The inputs saved per set serve during the pass only; the log, signals and dump tables
        // stay.
        VerwijderEigen(bedrijfMap, [](const fs::path& p) { return KleineLettersAscii(p.extension().string()) == ".xml" && KleineLettersAscii(p.filename().string()).starts_with("mc_"); });
        VerwijderEigen(multi, IsPassBestand);
        if (VerwerkBerichten) VerwerkBerichten();
    }
}

// Loads one document and hands its plan to VerwerkSets. A refusal, a read error or a stop leaves
// plannen_ empty, which is what skips the calculation; errors are reported here, so the next farm
// still gets its turn.
void TFrmMonteCarlo::VerwerkBedrijf(std::size_t nr, TSignaalBestand& signalen) {
    const std::string bestand = bestanden_[nr];
    const std::string bedrijf = fs::path(bestand).stem().string();
    LblMeldingen = "Aanmaken Monte Carlo varianten: " + bedrijf;
    const fs::path bron = fs::path(map_) / bestand;
    const fs::path kopie = fs::path(map_) / "Multi" / bestand;
    plannen_.clear();
    if (fs::exists(bron) && !FStoppen) {
        try {
            fs::copy_file(bron, kopie, fs::copy_options::overwrite_existing);
            // The document is read with no set active; VerwerkSets then activates the sets one by
            // one on the plan loaded here.
            SetFactorenSetID({}, "");
            TRapportage rapportage;
            xml::Document doc;
            doc.LaadBestand(kopie.string());
            const std::string weigering =
                EditieWeigering(FamilieVanDocument(doc), venster_.Programma(), venster_.Release());
            if (!weigering.empty()) {
                MeldWeigering("Bestand " + bron.string() + " is niet verwerkt: " + weigering);
                ++FnGeweigerd;
                LblMeldingen = bedrijf + " : geweigerd";
                SchrijfLogregel(LblMeldingen);
            } else {
                UitlezenXML(true, plannen_, doc, &normen_, &rapportage, Meldingenlijst());
            }
            if (!plannen_.empty()) plannen_.back()->PlanNaam = bedrijf;
        } catch (const std::exception& e) {
            ToonMelding("Er hebben zich problemen voorgedaan bij het verwerken van de file: " + bron.string() + "\n" +
                            e.what(),
                        mtError, mbOK);
            // Drops plans read before the failure, so that a half-read document is not calculated.
            plannen_.clear();
        }
    }
    if (!FStoppen && !plannen_.empty()) {
        try {
            VerwerkSets(nr, bedrijf, signalen);
        } catch (const std::exception& e) {
            ToonMelding(std::string("Error: ") + e.what(), mtError, mbOK);
        }
    }
    VulRij(nr);
}

// Example: 10 sets processed, 8 with good input and 7 with complete output show as 7 good, 2 input
// errors and 3 calculation errors. The last figure counts from all processed sets, so it overlaps
// the input errors.
void TFrmMonteCarlo::VulRij(std::size_t nr) {
    TMonteCarloRij& rij = LstBedrijven[nr];
    rij.OkInvoerReken = std::to_string(FnResultOk);
    rij.ErrorInvoer = std::to_string(FnVerwerkt - FnInvoerOk);
    rij.ErrorReken = std::to_string(FnVerwerkt - FnResultOk);
}

// Reuses one plan for all sets: only its set fields and file name change per round, and the window
// receives the input as const, so no set starts from the previous one's values. An exception from
// saving or exporting ends the farm's remaining sets and is reported by VerwerkBedrijf.
void TFrmMonteCarlo::VerwerkSets(std::size_t nr, const std::string& bedrijf, TSignaalBestand& signalen) {
    const fs::path multi = fs::path(map_) / "Multi";
    FDmpBestand = (multi / "bedrijven.dmp").string();
    FnVerwerkt = FnInvoerOk = FnResultOk = 0;
    bool fout = false;
    // Only the document's first plan runs through the sets.
    TPlan& plan = *plannen_.front();
    for (const TMonteCarlo& set : FFactorList) {
        if (FStoppen) break;
        ++FnVerwerkt;
        const std::string naam = (multi / bedrijf / ("mc_" + SetNaam(set.FactorenSetID) + ".xml")).string();
        FIsResultaatBerekend = false;
        // The index comes from the element's address, so the loop variable must stay a reference
        // into FFactorList; a copy would give nonsense.
        CbxIndex = static_cast<int>(&set - FFactorList.data());
        SetFactorenSetID(FFactorList, set.FactorenSetID);
        plan.FactorenSetID = set.FactorenSetID;
        plan.FactorenReken = set.FactorenReken;
        SchrijfLogregel(naam);
        plan.Invoer.Bestand_Naam = naam;
        // Each set's rows are keyed by its own file.
        venster_.FPlanNaam = fs::path(naam).stem().string();
        venster_.FAangepast = plan.Aangepast;
        commandos_.BestandNaarScherm(plan.Invoer);
        // Judged by the calculation's own input checks, as the batch judges a plan from a file.
        bool compleet = false;
        try {
            // A thrown error leaves compleet false, and the set is still counted and written to
            // the signal file.
            compleet = venster_.BerekenResultaat() && exports_.RekenUitvoer().UitvoerCompleet;
        } catch (const std::exception& e) {
            ToonMelding(e.what(), mtError, mbOK);
        }
        const auto* reken = dynamic_cast<const TRekenDiensten*>(venster_.Reken);
        const bool ok = reken ? reken->InvoerGoed() : venster_.isInvoerOk();
        if (ok) {
            ++FnInvoerOk;
            if (compleet) {
                FIsResultaatBerekend = true;
            } else {
                ToonMelding("ERROR: Dit bestand kan niet verder doorgerekend worden, de uitvoer is niet compleet.",
                            mtError, mbOK);
                fout = true;
            }
        } else {
            ToonMelding("ERROR: Dit bestand kan niet verder doorgerekend worden, de invoer bevat ongeldige waarden.",
                        mtError, mbOK);
            fout = true;
        }
        if (ok) {
            // With a file name set and batch mode on, MitOpslaanClick writes straight to this
            // file: no save dialog opens and the year check lets it pass.
            venster_.FBestandNaam = naam;
            commandos_.MitOpslaanClick();
        }
        if (compleet) {
            ++FnResultOk;
            // On only around the dump; if the export throws, the guard in BtnVerwerkenClick
            // switches it off.
            exports_.BatchActief = true;
            exports_.ExporterenNaarDumpfile(FDmpBestand);
            exports_.BatchActief = false;
        }
        TSignaleringen inv, res;
        if (compleet) exports_.Signaleringen(inv, res);
        // The file name is written for failed sets too, with empty signal lists. It is this set's
        // name even when nothing was saved, because BestandNaarScherm took it from the plan.
        signalen.SchrijfRegel(venster_.FBestandNaam);
        SchrijfSignaleringRegels(signalen, inv, res);
        LblMeldingen = bedrijf + " : " + std::to_string(FFactorList.size()) + " varianten ingelezen en " +
                       std::to_string(FnVerwerkt) + " verwerkt";
        // The farm's columns follow each set, so the list shows the run as it goes.
        VulRij(nr);
        if (VerwerkBerichten) VerwerkBerichten();
    }
    LblMeldingen = bedrijf + " : " + std::to_string(FnVerwerkt) + " varianten verwerkt\nERROR invoer = " +
                   std::to_string(FnVerwerkt - FnInvoerOk) +
                   " , ERROR invoer+uitvoer = " + std::to_string(FnVerwerkt - FnResultOk);
    // One closing notice per farm, on top of the error already shown for each failed set.
    if (fout) ToonMelding("\nLet op:\nIn 1 of meerdere invoersets zijn fouten opgetreden.", mtInformation, mbOK);
}

}  // namespace tolvane
