#include "sheets/commands/batch_run.h"

#include <algorithm>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "calc/driver/history_source.h"
#include "input/calc_input.h"
#include "input/native_file_norms.h"
#include "model/calc_output.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "model/safe_write.h"
#include "norms/norm_store.h"
#include "run/farm_year_run.h"
#include "results/dump.h"
#include "results/output_writer.h"
#include "results/screening.h"
#include "results/signal_file.h"
#include "sheets/commands/batch_files.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/report_commands.h"
#include "sheets/program/editions.h"
#include "xml/binding.h"
#include "xml/import.h"

namespace tolvane {

namespace fs = std::filesystem;

namespace {


}  // namespace

bool IsPassBestand(const fs::path& p) {
    const std::string n = KleineLettersAscii(p.filename().string());
    if (n == "bedrijven.log" || n == "bedrijven.sgn") return true;
    return n.size() == 14 && n.starts_with("bedrijven.dmp") && n[13] >= '1' && n[13] <= '6';
}

void VerwijderEigen(const fs::path& map, const std::function<bool(const fs::path&)>& eigen) {
    std::error_code fout;
    std::vector<fs::path> weg;
    for (fs::directory_iterator it(map, fout), eind; !fout && it != eind; it.increment(fout))
        if (it->is_regular_file(fout) && eigen(it->path())) weg.push_back(it->path());
    for (const fs::path& p : weg) fs::remove(p, fout);
}

void MaakMap(const fs::path& map, const std::string& melding) {
    std::error_code fout;
    if (fs::is_directory(map, fout)) return;
    if (!fs::create_directories(map, fout) || fout) throw EFout(melding + map.string());
}

void MeldWeigering(const std::string& weigering) {
    ToonMelding(weigering, mtError, mbOK);
    std::fprintf(stderr, "%s\n", weigering.c_str());
}

TAutomaat::TAutomaat(THoofdvenster& venster, TBestandCommandos& commandos, TExportCommandos& exports, TNormen& normen)
    : venster_(venster), commandos_(commandos), exports_(exports), normen_(normen) {
    FormShow();
}

TAutomaat::~TAutomaat() = default;

TMultiType TAutomaat::MultiType() const {
    const bool metXml = venster_.Programma() == prog_vum || venster_.Release() == zuz_intern;
    if (!metXml) return TMultiType::multi_dir_tvn;
    return RdgBestanden == 0 ? TMultiType::multi_dir_xml : TMultiType::multi_dir_tvn;
}

void TAutomaat::FormShow() {
    VerwerkenAan = false;
    StopZichtbaar = PdfZichtbaar = XmlZichtbaar = EvalZichtbaar = false;
    LblBestandIn.clear();
    LblMelding1.clear();
    LblEvaluatie.clear();
    LblPdfFile.clear();
    LblLogFile.clear();
    LblSgnFile.clear();
    plannen_.clear();
    LstAutomat.clear();
    bestanden_.clear();
    FnPdfFiles = FnVerwerkt = FnInvoerOk = FnResultOk = 0;
    xmlGevraagd_ = false;
    FnGeweigerd = 0;
    RdgItems.clear();
    if (venster_.Programma() == prog_vum || venster_.Release() == zuz_intern)
        RdgItems.push_back("XML-directory met 1 of meerdere bedrijven");
    RdgItems.push_back("TVN-directory met 1 of meerdere bedrijven");
    RdgBestanden = 0;
    RdgBestandenClick();
    FInvoerBestand.clear();
}

void TAutomaat::RdgBestandenClick() {
    BtnDirectory = MultiType() == TMultiType::multi_dir_tvn ? "Open tvn-directory" : "Open xml-directory";
    FInvoerBestand.clear();
    FDmpBestand.clear();
    LblMelding1.clear();
    LblEvaluatie.clear();
    plannen_.clear();
    LstAutomat.clear();
    bestanden_.clear();
}

void TAutomaat::KiesMap(const std::string& map) { Kies(map, nullptr); }

void TAutomaat::KiesBestanden(const std::string& map, const std::vector<std::string>& namen) { Kies(map, &namen); }

void TAutomaat::Kies(const std::string& map, const std::vector<std::string>* namen) {
    // A command line that asks for the documents of an edition without the XML batch gets them
    // listed, so that each is refused by name rather than passed over in silence.
    extensie_ = MultiType() == TMultiType::multi_dir_tvn && !xmlGevraagd_ ? ".tvn" : ".xml";
    LblMelding1.clear();
    LblEvaluatie.clear();
    map_ = map;
    gekozen_ = namen ? std::optional<std::vector<std::string>>(*namen) : std::nullopt;
    Scan();
    const fs::path multi = fs::path(map_) / "Multi";
    // Only what a run of this folder writes: the pass files and the outputs named after its inputs.
    std::vector<std::string> stammen;
    for (const std::string& b : bestanden_) stammen.push_back(KleineLettersAscii(fs::path(b).stem().string()));
    VerwijderEigen(multi, [&](const fs::path& p) {
        if (IsPassBestand(p)) return true;
        const std::string n = KleineLettersAscii(p.filename().string());
        for (const std::string& s : stammen)
            if (n == s + ".tvn" || n == s + ".pdf" || n == s + "_inp.xml" || n == s + "_out.xml") return true;
        return false;
    });
    LblBestandIn = map_ + "\n" + std::to_string(LstAutomat.size()) + " bestanden";
    FInvoerBestand = (multi / ("Bedrijven" + extensie_)).string();
    VerwerkenAan = true;
    PdfZichtbaar = static_cast<bool>(MaakPdf);
    XmlZichtbaar = true;
    ChkPdf = ChkXml = ChkEval = false;
    EvalZichtbaar = venster_.Release() == zuz_intern || venster_.Release() == vum_intern;
}

void TAutomaat::Scan() {
    // A folder that is not there is not made by choosing it.
    std::error_code geen;
    if (!fs::is_directory(map_, geen)) throw EFout("Map niet gevonden: " + map_);
    const fs::path multi = fs::path(map_) / "Multi";
    MaakMap(multi, "Kan geen subdirectory maken: ");
    LstAutomat.clear();
    bestanden_.clear();
    if (gekozen_) {
        for (const std::string& n : *gekozen_) {
            if (!fs::is_regular_file(fs::path(map_) / n, geen)) throw EFout("Bestand niet gevonden: " + (fs::path(map_) / n).string());
            bestanden_.push_back(n);
        }
    } else {
        std::error_code fout;
        for (fs::directory_iterator it(map_, fout), eind; !fout && it != eind; it.increment(fout)) {
            // The extension as written: ".XML" is not an input document of this batch.
            if (it->is_regular_file(fout) && it->path().extension().string() == extensie_)
                bestanden_.push_back(it->path().filename().string());
        }
    }
    std::sort(bestanden_.begin(), bestanden_.end());
    for (const std::string& b : bestanden_) LstAutomat.push_back({b, "", "", ""});
}

void TAutomaat::InitialisatieExtern(const std::string& pad) {
    FormShow();
    if (pad.empty()) return;
    LblBestandIn = pad;
    RdgBestanden = pad.find("xml") == std::string::npos ? 1 : 0;
    RdgBestandenClick();
    const fs::path p(pad);
    const std::string naam = KleineLettersAscii(p.filename().string());
    const std::string map = p.parent_path().empty() ? "." : p.parent_path().string();
    if (naam == "*.xml" || naam == "*.tvn") {
        RdgBestanden = naam == "*.xml" ? 0 : 1;
        RdgBestandenClick();
        xmlGevraagd_ = naam == "*.xml";
        KiesMap(map);
        return;
    }
    const std::string extensie = KleineLettersAscii(p.extension().string());
    if (extensie == ".xml" || extensie == ".tvn") {
        FInvoerBestand = pad;
        extensie_ = extensie;
        LeesBestand(pad);
    }
}

std::string TAutomaat::Toelichting() {
    return "Met deze optie kunnen meerdere invoersets automatisch achter elkaar doorgerekend worden.\n"
           "\n"
           "Er zijn 2 mogelijke opties:\n"
           "- XML-directory  :  Een directory selecteren met daarin 1 of meerdere xml-invoer van bedrijven\n"
           "- TVN-directory   :  Een directory selecteren met daarin 1 of meerdere tvn-invoer van bedrijven\n"
           "\n"
           "Nadat een bestand of directory is geselecteerd kunnen de bedrijven automatisch doorgerekend\n"
           "worden door op de knop \"Verwerk bedrijven\" te klikken. De uitvoer komt in aparte bestanden terecht.\n"
           "Voor elk doorgerekend bedrijf wordt een tvn-bestand en een pdf-bestand met uitvoer aangemaakt.\n"
           "Daarnaast wordt een log-file met evt foutmeldingen gemaakt en een file met overzicht van signaleringn.\n"
           "\n"
           "Voor vragen kunt u terecht bij de helpdesk van het programma.";
}

void TAutomaat::BtnStoppenClick() {
    StopZichtbaar = PdfZichtbaar = XmlZichtbaar = EvalZichtbaar = false;
    FStoppen = true;
    Berichten();
}

void TAutomaat::LeesBestand(const std::string& pad) {
    const std::size_t voor = plannen_.size();
    if (KleineLettersAscii(fs::path(pad).extension().string()) == ".tvn" && extensie_ == ".tvn") {
        // A file of a family the edition does not calculate, or a navigator's file whose sets it
        // cannot calculate, is refused as the main job refuses it, and as its document.
        if (const std::string weigering =
                EditieWeigering(FamilieVanTvn(pad, normen_), venster_.Programma(), venster_.Release());
            !weigering.empty()) {
            MeldWeigering("Bestand " + pad + " is niet verwerkt: " + weigering);
            ++FnGeweigerd;
            return;
        }
        try {
            LeesInvoerBestand(pad, plannen_, normen_, venster_.Release(), venster_.Programma(), Meldingenlijst());
        } catch (...) {
            // A file that fails after a plan (a navigator's second set missing) leaves none behind:
            // each plan of the run has its file.
            plannen_.resize(voor);
            throw;
        }
    } else {
        TRapportage rapportage;
        xml::Document doc;
        doc.LaadBestand(pad);
        const std::string weigering = EditieWeigering(FamilieVanDocument(doc), venster_.Programma(),
                                                      venster_.Release(), MultiType() == TMultiType::multi_dir_xml);
        if (!weigering.empty()) {
            MeldWeigering("Bestand " + pad + " is niet verwerkt: " + weigering);
            ++FnGeweigerd;
            return;
        }
        UitlezenXML(true, plannen_, doc, &normen_, &rapportage, Meldingenlijst());
    }
    // A file's outputs are named after its plan (PlanBestandsnaam), the file's one current year
    // after the file (a navigator file's two sets both); the plans keep their own names, the keys
    // of their dump rows. Names that meet are told apart when the files are written.
    std::size_t actueel = 0;
    for (std::size_t i = voor; i < plannen_.size(); ++i) {
        bron_.push_back(pad);
        uitvoerNaam_.push_back(PlanBestandsnaam(plannen_[i]->PlanNaam));
        if (plannen_[i]->Invoer.HistorieNr == 0) ++actueel;
    }
    const bool paar = venster_.Release() == qf_navigator && actueel == 2;
    if (actueel == 1 || paar) {
        const std::string stam = fs::path(pad).stem().string();
        for (std::size_t i = voor; i < plannen_.size(); ++i)
            if (plannen_[i]->Invoer.HistorieNr == 0) uitvoerNaam_[i] = stam;
    }
}

void TAutomaat::BtnVerwerkenClick() {
    if (FInvoerBestand.empty() || map_.empty()) {
        ToonMelding(MultiType() == TMultiType::multi_dir_xml ? "Nog geen directory met xml-bestanden geselecteerd"
                                                              : "Nog geen directory met tvn-bestanden geselecteerd",
                    mtInformation, mbOK);
        return;
    }
    // The batch loads its farms into the window: unsaved input there is asked about first.
    if (!commandos_.MagVervangen()) return;
    // Every farm's files go into Multi: the folder reaches the disk once, after the run.
    TMappenLaterVastleggen mappen;
    TControl* evaluatie = venster_.Model().Zoek("CbxEvaluatie");
    const int n = ChkEval && evaluatie ? std::max(0, static_cast<int>(evaluatie->items.size()) - 1) : 0;
    const fs::path multi = fs::path(map_) / "Multi";
    const std::uint8_t vorigeModus = Verwerkingsmodus();
    eindmeldingen_.clear();
    // Closing the window meanwhile may ask the run to stop after the farm it is on.
    const TLopendeVerwerking lopend(venster_, [this] { BtnStoppenClick(); });
    for (int j = 0; j <= n && !(j > 0 && FStoppen); ++j) {
        ZetModus(modus_batch);
        TSignaalBestand signalen;
        const fs::path eval = multi / ("Eval" + std::to_string(j));
        // Also after an exception: the files closed, the run mode and evaluation back.
        auto sluit = [&] {
            if (IsLogbestandOpen()) SluitLogbestand();
            if (signalen.IsOpen()) {
                try {
                    signalen.Sluit();
                } catch (const std::exception& fout) {
                    eindmeldingen_.push_back(fout.what());
                }
            }
            ZetModus(vorigeModus);
            LblBestandIn.clear();
            if (evaluatie && !evaluatie->items.empty()) venster_.Model().ZetIndex(*evaluatie, 0);
            ZetActiefEvaluatieNr(0);
        };
        struct TAfsluiten {
            const std::function<void()> f;
            ~TAfsluiten() { f(); }
        } afsluiten{sluit};
        if (ChkEval) {
            if (j > 0) Scan();
            if (evaluatie && j < static_cast<int>(evaluatie->items.size())) venster_.Model().ZetIndex(*evaluatie, j);
            ZetActiefEvaluatieNr(j);
            LblEvaluatie = "Evaluatie: " + std::to_string(j);
            VerwijderEigen(multi, IsPassBestand);
            MaakMap(eval, "Kan geen subdirectory evaluatie maken: ");
            VerwijderEigen(eval, IsPassBestand);
            Berichten();
        }
        OpenLogbestand(fs::path(FInvoerBestand).replace_extension(".log").string());
        signalen.Open(fs::path(FInvoerBestand).replace_extension(".sgn").string());
        LeesEnVerwerk(signalen);
        // The pass's files are closed before they move.
        if (ChkEval) {
            sluit();
            std::error_code fout;
            for (fs::directory_iterator it(multi, fout), eind; !fout && it != eind; it.increment(fout)) {
                if (!it->is_regular_file(fout) || !IsPassBestand(it->path())) continue;
                std::error_code f2;
                fs::copy_file(it->path(), eval / it->path().filename(), fs::copy_options::overwrite_existing, f2);
            }
            VerwijderEigen(multi, IsPassBestand);
            Berichten();
        }
    }
    if (ChkEval) VoegDumpTabellenSamen(n);
    for (const std::string& m : eindmeldingen_) {
        if (Eindmelding)
            Eindmelding(m);
        else
            ToonMelding(m, mtInformation, mbOK);
    }
}

void TAutomaat::VoegDumpTabellenSamen(int laatste) {
    const fs::path multi = fs::path(map_) / "Multi";
    for (int i = 1; i <= 6; ++i) {
        const std::string naam = "Bedrijven.dmp" + std::to_string(i);
        std::string inhoud;
        bool iets = false;
        for (int j = 0; j <= laatste; ++j) {
            std::ifstream in(multi / ("Eval" + std::to_string(j)) / naam, std::ios::binary);
            if (!in) {
                // The writer names its tables in lower case.
                in.open(multi / ("Eval" + std::to_string(j)) / KleineLettersAscii(naam), std::ios::binary);
                if (!in) continue;
            }
            iets = true;
            std::string regel;
            bool eerste = true;
            // Line by line to the end of the file: nothing is read past it, so no empty line is
            // added; a later pass's names line is left out.
            while (std::getline(in, regel)) {
                const bool kop = eerste;
                eerste = false;
                if (kop && j > 0) continue;
                inhoud += regel;
                inhoud += '\n';
            }
        }
        if (iets) SchrijfVeilig((multi / naam).string(), inhoud);
    }
}

void TAutomaat::LeesEnVerwerk(TSignaalBestand& signalen) {
    FIsActief = true;
    exports_.BatchActief = true;
    auto* reken = dynamic_cast<TRekenDiensten*>(venster_.Reken);
    if (reken) reken->BatchHoudtPlannen = true;
    struct TEinde {
        TAutomaat& a;
        TRekenDiensten* r;
        ~TEinde() {
            if (r) r->BatchHoudtPlannen = false;
            a.FIsActief = false;
            a.exports_.BatchActief = false;
            a.exports_.RunSleutels = nullptr;
            a.StopZichtbaar = a.PdfZichtbaar = a.XmlZichtbaar = a.EvalZichtbaar = false;
            a.DirectoryAan = true;
        }
    } einde{*this, reken};
    plannen_.clear();
    bron_.clear();
    uitvoerNaam_.clear();
    commandos_.VergeetGenomenNamen();
    FnGeweigerd = 0;
    DirectoryAan = VerwerkenAan = false;
    StopZichtbaar = true;
    FStoppen = false;
    LblMelding1 = "Inlezen bestanden";
    Berichten();
    const std::vector<std::string> bestanden = bestanden_;
    for (std::size_t i = 0; i < bestanden.size(); ++i) {
        const std::string pad = (fs::path(map_) / bestanden[i]).string();
        std::error_code fout;
        if (!fs::exists(pad, fout)) continue;
        try {
            LeesBestand(pad);
        } catch (const xml::ECoderingFout& e) {
            // Refused as a file of another family is: by name, on standard error too, and counted.
            MeldWeigering("Bestand " + pad + " is niet verwerkt: " + e.what());
            ++FnGeweigerd;
        } catch (const std::exception& e) {
            ToonMelding("Er hebben zich problemen voorgedaan bij het verwerken van de file: " + pad + "\n" + e.what(),
                        mtError, mbOK);
        }
        LblMelding1 = "Inlezen bestanden: " + std::to_string(i + 1);
        Berichten();
    }
    try {
        VerwerkPlannen(bestanden.size(), signalen);
    } catch (const std::exception& e) {
        ToonMelding(std::string("Error: ") + e.what(), mtError, mbOK);
        eindmeldingen_.push_back(std::string("Error: ") + e.what());
    }
    LblPdfFile = std::to_string(FnPdfFiles) + " pdf-files";
    LblLogFile = fs::path(FInvoerBestand).replace_extension(".log").string();
    LblSgnFile = fs::path(FInvoerBestand).replace_extension(".sgn").string();
}

void TAutomaat::VerwerkPlannen(std::size_t aantalBestanden, TSignaalBestand& signalen) {
    FDmpBestand = (fs::path(map_) / "Multi" / "bedrijven.dmp").string();
    sleutels_ = TRunSleutels{};
    exports_.RunSleutels = &sleutels_;
    FnPdfFiles = FnVerwerkt = FnInvoerOk = FnResultOk = 0;
    LstAutomat.clear();
    std::size_t geldig = 0;
    for (const auto& p : plannen_)
        if (p->Invoer.HistorieNr == 0) ++geldig;
    // The navigator's plans come in pairs, one farm each: the actual set and its prognosis.
    const bool paren = venster_.Release() == qf_navigator;
    if (paren) geldig = geldig / 2 + (geldig % 2 == 1 && (geldig / 2) % 2 == 1 ? 1 : 0);
    bool fout = false;
    FnHistorieFout = 0;
    for (std::size_t i = 0; i < plannen_.size() && !FStoppen; ++i) {
        if (plannen_[i]->Invoer.HistorieNr != 0 || (paren && i % 2 == 1)) continue;
        huidig_ = i;
        VerwerkPlan(*plannen_[i], signalen, fout);
        LblMelding1 = std::to_string(geldig) + " geldige invoersets en " + std::to_string(FnVerwerkt) + " verwerkt";
        Berichten();
    }
    LblMelding1 = std::to_string(FnVerwerkt) + " bedrijven verwerkt: ERROR invoer = " +
                  std::to_string(FnVerwerkt - FnInvoerOk) +
                  " , ERROR invoer+uitvoer = " + std::to_string(FnVerwerkt - FnResultOk);
    if (FnGeweigerd > 0) LblMelding1 += " , geweigerd = " + std::to_string(FnGeweigerd);
    SchrijfLogregel(LblMelding1);
    // Files left by Stop were not read wrong: only a run that went through counts them as invalid.
    const int ongeldig = FStoppen ? 0 : static_cast<int>(aantalBestanden) - FnVerwerkt - FnGeweigerd;
    if (fout || ongeldig > 0 || FnGeweigerd > 0 || FnHistorieFout > 0) {
        std::string tekst = "\nLet op:";
        if (FnGeweigerd > 0)
            tekst += "\nEr zijn bestanden geweigerd die deze editie niet verwerkt (" + std::to_string(FnGeweigerd) +
                     " bestanden)";
        if (ongeldig > 0) tekst += "\nEr zijn ongeldige invoersets aanwezig (" + std::to_string(ongeldig) + " sets)";
        if (fout)
            tekst += "\nEr zijn fouten opgetreden bij verwerken bedrijven (" + std::to_string(FnVerwerkt - FnResultOk) +
                     " sets)";
        if (FnHistorieFout > 0)
            tekst += "\nEr zijn historiejaren die niet konden worden doorgerekend (" + std::to_string(FnHistorieFout) +
                     " sets)";
        ToonMelding(tekst, mtInformation, mbOK);
        if (!ChkEval)
            eindmeldingen_.push_back(tekst + "\n\nOm de fouten te bekijken, ga naar de log file:\n" +
                                     fs::path(FInvoerBestand).replace_extension(".log").string());
    } else if (!ChkEval) {
        eindmeldingen_.push_back(FStoppen ? "Verwerken afgebroken" : "Verwerken klaar");
    }
}

void TAutomaat::VerwerkPlan(TPlan& plan, TSignaalBestand& signalen, bool& fout) {
    ++FnVerwerkt;
    FIsResultaatBerekend = false;
    const fs::path multi = fs::path(map_) / "Multi";
    // Every farm its own files: a name another farm of this run took gets a counter.
    const std::string& stam = uitvoerNaam_[huidig_];
    const std::string naam = commandos_.NeemNaam(multi, stam.empty() ? "plan" + std::to_string(FnVerwerkt) : stam,
                                                 bron_[huidig_] + "|" + std::to_string(huidig_), 0);
    const std::string eigenStam = fs::path(naam).stem().string();
    LstAutomat.push_back({naam, "", "", ""});
    TAutomaatRij& rij = LstAutomat.back();
    SchrijfLogregel(naam);
    plan.Invoer.Bestand_Naam = naam;
    const bool xml = MultiType() == TMultiType::multi_dir_xml;
    if (xml) {
        plan.Invoer.Bestand_Versie = venster_.FVersie6;
        plan.Invoer.EvaluatieNum = 0;
        plan.Invoer.SheetKlaar = 14;
    }
    if (Meldingenlijst()) Meldingenlijst()->clear();
    venster_.FModusInvoer = invoer_systeem;
    // The plan keeps its own name in the window: the key of its rows, the heading of its messages.
    venster_.FPlanNaam = plan.PlanNaam;
    venster_.FAangepast = plan.Aangepast;
    if (venster_.Release() == qf_navigator) {
        // The pair at this position: both sets into the navigator, calculated and shown.
        const TPlan* paar[2] = {&plan, huidig_ + 1 < plannen_.size() ? plannen_[huidig_ + 1].get() : nullptr};
        const TPlan* act = nullptr;
        const TPlan* prog = nullptr;
        for (const TPlan* p : paar)
            if (p) (p->Invoer.IsJaarPrognose ? prog : act) = p;
        commandos_.NavigatorNaarScherm(act, prog);
    } else {
        commandos_.BestandNaarScherm(plan.Invoer);
        if (venster_.Programma() == prog_vum) HoudHistorieJaren(plan);
    }
    // A plan read from a file is judged as the main job judges it, by the calculation's own input
    // checks; what the sheets find incomplete is noted in the log.
    if (!venster_.isInvoerOk()) {
        std::string bladen;
        for (int i = 0; i <= 13; ++i)
            if (!venster_.FSheetOk[static_cast<std::size_t>(i)]) bladen += (bladen.empty() ? "" : ", ") + std::to_string(i);
        SchrijfLogregel("Tabbladen niet compleet: " + (bladen.empty() ? std::string("neventakken") : bladen));
    }
    if (venster_.Reken) venster_.Reken->NulStelling();
    // The plan's part of the output document carries the messages of its own year, as the main
    // job's does: what the loading told is in the log.
    if (Meldingenlijst()) {
        Meldingenlijst()->clear();
        MeldingMetLijst(Meldingenlijst(), "BEDRIJF " + std::to_string(plan.Invoer.Jaartal));
    }
    // The one run: the plan with its history years, signals and screening.
    bool compleet = false;
    try {
        compleet = venster_.BerekenResultaat() && exports_.RekenUitvoer().UitvoerCompleet;
    } catch (const std::exception& e) {
        ToonMelding(e.what(), mtError, mbOK);
    }
    const auto* reken = dynamic_cast<const TRekenDiensten*>(venster_.Reken);
    // A history year the plan has that was refused or not calculated is an error of the plan, as
    // it is of the main job's run.
    const bool historieFout = reken && reken->Gerekend() && reken->Jaar().HistorieMislukt;
    if (historieFout) ++FnHistorieFout;
    // A navigator pair is judged by its sets' own checks, which a complete pair passed.
    const bool ok = (venster_.Release() == qf_navigator ? compleet
                     : reken                             ? reken->InvoerGoed()
                                                         : venster_.isInvoerOk()) &&
                    !historieFout;
    if (ok) ++FnInvoerOk;
    if (compleet) {
        for (int p = 14; p <= 32; ++p) venster_.SchrijfResultaat(p);
        FIsResultaatBerekend = true;
    }
    if (!compleet) {
        ToonMelding("ERROR: Dit bestand kan niet verder doorgerekend worden, de invoer bevat ongeldige waarden.", mtError,
                    mbOK);
        fout = true;
    }
    if (ok || xml) {
        venster_.FBestandNaam = naam;
        commandos_.MitOpslaanClick();
    }

    // The signals as the run evaluated them (a navigator pair's: its prognosis set's).
    TSignaleringen signInv, signRes;
    exports_.Signaleringen(signInv, signRes);

    // The output document first: a plan whose document is asked for but not written gets no
    // report and no signal lines either.
    bool documentGeschreven = true, dumpGeschreven = true;
    // Only the Ombrisk and ZUZ programs write an output document here, which takes the rows.
    const bool eigen = venster_.Programma() == prog_vum || venster_.Programma() == prog_zuz;
    if (ChkXml) {
        if (venster_.Programma() == prog_vum || venster_.Release() == zuz_intern) {
            // The input document's own report stays out of the output document's messages.
            const TMeldingen bewaard = Meldingenlijst() ? *Meldingenlijst() : TMeldingen{};
            commandos_.XmlOpslaanInp((multi / (eigenStam + "_inp.xml")).string());
            if (Meldingenlijst()) *Meldingenlijst() = bewaard;
        }
        // The list names only a document that was written, and the dump file only beside it.
        const TUitvoerXml uit = SchrijfUitvoerXml(plan, (multi / (eigenStam + "_out.xml")).string());
        if (uit.Document) rij.XmlUitvoer = eigenStam + "_out.xml";
        documentGeschreven = uit.Document || !eigen;
        dumpGeschreven = uit.Dumpregels || !eigen;
    }
    if (compleet) {
        ++FnResultOk;
        if (ChkPdf && MaakPdf && documentGeschreven) {
            const std::string pdf = fs::path(naam).replace_extension(".pdf").string();
            if (MaakPdf(pdf)) {
                ++FnPdfFiles;
                rij.Rapport = fs::path(pdf).filename().string();
            }
        }
    }
    if (compleet) {
        // With "XML" the rows went in with the output document, or were kept out with it; a
        // program without one here writes them as without.
        if (!ChkXml || !eigen) dumpGeschreven = exports_.ExporterenNaarDumpfile(FDmpBestand);
        if (dumpGeschreven) rij.Dumpfile = fs::path(FDmpBestand).filename().string() + "x";
    }
    if (!documentGeschreven) return;
    signalen.SchrijfRegel(venster_.FBestandNaam);
    try {
        SchrijfSignaleringRegels(signalen, signInv, signRes);
    } catch (const std::exception& e) {
        ToonMelding(e.what(), mtError, mbOK);
    }
}

void TAutomaat::HoudHistorieJaren(const TPlan& plan) {
    // The run's rule for where a history year comes from: the document's plan of that year (its
    // year checked), else the file the plan names beside its input file. The window holds them;
    // its calculation runs them, and a year refused there is told and counted by the run.
    const std::string& bron = bron_[huidig_];
    for (int jaar = 1; jaar <= 2; ++jaar) {
        THistorieBronJaar bronJaar;
        bool gevonden = false;
        for (std::size_t k = 0; k < plannen_.size() && !gevonden; ++k) {
            if (bron_[k] != bron || plannen_[k]->Invoer.HistorieNr != jaar) continue;
            gevonden = true;
            const TPlan* gehouden = plannen_[k].get();
            bronJaar.Herkomst = bron + ", plan " + gehouden->PlanNaam;
            bronJaar.PlanNaam = gehouden->PlanNaam;
            try {
                HistoriePlanVanJaar(std::span<const TPlan* const>(&gehouden, 1), plan.Invoer.Jaartal, jaar,
                                    bronJaar.Herkomst);
                bronJaar.Scherm = std::make_unique<TSchermInvoer>(gehouden->Invoer);
                // Named as the main job names a year the document holds: the document's folder,
                // the plan name and ".tvn".
                bronJaar.Scherm->Bestand_Naam = BestandNaam(bron, gehouden->PlanNaam);
            } catch (const std::exception& e) {
                bronJaar.Geweigerd = e.what();
            }
        }
        const std::string& genoemd = jaar == 1 ? plan.Invoer.FileHistorie1 : plan.Invoer.FileHistorie2;
        if (!gevonden)
            bronJaar = HistorieUitBestand(genoemd, bron, plan.Invoer.Jaartal - jaar, normen_, prog_vum, Meldingenlijst());
        THoofdvenster::THistorieInvoer& h = venster_.FHistorieInvoer[static_cast<std::size_t>(jaar - 1)];
        h = {};
        if (!bronJaar.Scherm && bronJaar.Geweigerd.empty()) continue;
        if (bronJaar.Scherm) bronJaar.Scherm->Programma = prog_vum;
        h.Scherm = std::move(bronJaar.Scherm);
        h.Herkomst = bronJaar.Herkomst;
        h.PlanNaam = bronJaar.PlanNaam;
        h.Geweigerd = bronJaar.Geweigerd;
        h.UitDocument = gevonden;
        // The label shows where the year came from, as the window's reading shows it.
        if (h.Scherm)
            venster_.Model().ZetTekst(venster_.C(jaar == 1 ? "LblHistorie1" : "LblHistorie2"),
                                      gevonden ? bron : h.Herkomst);
    }
}

TAutomaat::TUitvoerXml TAutomaat::SchrijfUitvoerXml(const TPlan& plan, const std::string& uit) {
    TUitvoerXml gedaan;
    // The writer keeps the plan's dump rows back: they go in only once the document is in place,
    // as the main job places a document and its rows together.
    std::vector<TDumpRij> rijen;
    TDumpInstelling dump;
    try {
        const auto* reken = dynamic_cast<const TRekenDiensten*>(venster_.Reken);
        if (!reken || !reken->Gerekend()) return gedaan;
        if (venster_.Programma() != prog_vum && venster_.Programma() != prog_zuz) return gedaan;
        dump.Programma = venster_.Programma();
        dump.BatchActief = true;
        dump.HeeftFactorSets = exports_.HeeftFactorSets;
        dump.ActieveFactorenSetID = ActieveFactorenSetID();
        dump.BewaardeRijen = &rijen;
        // Named and keyed by the plan's own name, as the main job names and keys it.
        const std::string planNaam = UitvoerPlanNaam(plan.PlanNaam, bron_[huidig_]);
        dump.Sleutel = DumpSleutel(planNaam, bron_[huidig_]);
        sleutels_.Geef(&reken->Jaar(), dump, Meldingenlijst());
        xml::Document doc;
        // What the one run returned: the year, its history years, signals and screening.
        if (!VulUitvoerDocument(reken->Jaar(), 0, planNaam, FDmpBestand, ProgrammaTekst(), Meldingenlijst(), doc, dump))
            throw EFout("het document is niet volledig gevuld");
        SchrijfVeilig(uit, doc.Tekst());
    } catch (const std::exception& e) {
        ToonFout(std::string("Uitvoer naar XML: ") + e.what());
        if (!rijen.empty()) ToonFout(uit + ": zonder uitvoerdocument ook geen regels in de dumpbestanden");
        return gedaan;
    }
    // All rows or none, and the document only with its rows, as the main job places them: a table
    // that takes none takes the document back too, and says so.
    try {
        VoegDumpRijenToe(rijen, dump, Meldingenlijst());
    } catch (const std::exception& e) {
        std::error_code weg;
        fs::remove(uit, weg);
        ToonFout(uit + ": de dumpregels zijn niet geschreven, en daarom ook het uitvoerdocument niet: " + e.what());
        return gedaan;
    }
    // As the window's "xml >" says it; in the batch the line goes to the log.
    ToonMelding("XML-bestand is aangemaakt met de naam " + uit, mtInformation, mbOK);
    gedaan.Document = gedaan.Dumpregels = true;
    return gedaan;
}

void KoppelBatchPdf(TAutomaat& automaat, TRapportCommandos& rapport) {
    rapport.BatchActief = [&automaat] { return automaat.FIsActief; };
    automaat.MaakPdf = [&rapport](const std::string& pdf) {
        rapport.MitAfdrukkennaarPDFbestandClick();
        if (rapport.LaatstePdf().empty()) return false;
        // The command writes beside the window's file; the batch lists the name it asked for.
        if (fs::path(rapport.LaatstePdf()) != fs::path(pdf)) {
            std::error_code fout;
            fs::rename(rapport.LaatstePdf(), pdf, fout);
            if (fout) return false;
        }
        return true;
    };
}

int UitvoerenAutomaatExtern(TAutomaat& automaat, const std::vector<std::string>& paden) {
    bool goed = true;
    automaat.Eindmelding = [](const std::string& t) { std::fprintf(stderr, "%s\n", t.c_str()); };
    auto verwerk = [&](const std::function<void()>& kies) {
        try {
            kies();
            automaat.BtnVerwerkenClick();
            goed = goed && automaat.FnVerwerkt == automaat.FnResultOk && automaat.FnVerwerkt > 0 &&
                   automaat.FnGeweigerd == 0 && automaat.FnHistorieFout == 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            goed = false;
        }
    };
    // Files named one by one are one batch per folder and kind, in the order given: a single
    // file is a batch of one, never only read.
    std::vector<std::pair<std::pair<std::string, std::string>, std::vector<std::string>>> losse;
    for (const std::string& pad : paden) {
        const fs::path p(pad);
        const std::string naam = KleineLettersAscii(p.filename().string());
        if (naam == "*.xml" || naam == "*.tvn") {
            verwerk([&] { automaat.InitialisatieExtern(pad); });
            continue;
        }
        const std::string extensie = KleineLettersAscii(p.extension().string());
        if (extensie != ".xml" && extensie != ".tvn") {
            std::fprintf(stderr, "Ongeldige filetype voor deze aanroep: %s\n", p.extension().string().c_str());
            goed = false;
            continue;
        }
        const std::pair<std::string, std::string> sleutel{p.parent_path().empty() ? "." : p.parent_path().string(), extensie};
        auto groep = std::find_if(losse.begin(), losse.end(), [&](const auto& g) { return g.first == sleutel; });
        if (groep == losse.end()) groep = losse.insert(losse.end(), {sleutel, {}});
        groep->second.push_back(p.filename().string());
    }
    for (const auto& groep : losse)
        verwerk([&, &map = groep.first.first, &extensie = groep.first.second, &bestanden = groep.second] {
            automaat.InitialisatieExtern("");
            automaat.RdgBestanden = extensie == ".tvn" ? 1 : 0;
            automaat.RdgBestandenClick();
            automaat.KiesBestanden(map, bestanden);
        });
    return goed ? 0 : 1;
}

}  // namespace tolvane
