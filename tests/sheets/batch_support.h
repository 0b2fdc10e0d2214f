/*
 * Builds a complete window whose dialogs are answered from fields, so that a test can run the
 * batch without a user. The window, its commands and the example loader share one norm store,
 * which lives as long as the process; a change a test makes to it is seen by later tests.
 * KopieerVoorbeeld puts an example where a run can read it as a file, while LaadVoorbeeld takes
 * one straight to the screen. After a run UitvoerStammen links input files to outputs.
 */
#pragma once
// A window of the internal edition with its calculation, file and export commands, the batch
// and the factor-set dialog, as the program connects them; the shipped norms file behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "sheets/commands/batch_run.h"
#include "sheets/commands/exports.h"
#include "sheets/commands/factor_run.h"
#include "sheets/commands/file_commands.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/window_assembly.h"
#include "sheets/window/main_window.h"
#include "sheets_support.h"
#include "xml/import.h"
#include "shipped_norms.h"
#include "test_support.h"

namespace tolvane::test {

// Made on the first call and kept until the process ends, so the norms file is read once for all
// windows.
inline TNormen& BatchNormen() {
    static const std::unique_ptr<TNormen> normen = NieuweGeleverdeNormen();
    return *normen;
}

// An empty dump or stg answers as a user who chooses no file.
struct TExportAntwoorden : IExportDialogen {
    std::optional<std::string> dump, stg;
    std::vector<std::string> mails;
    bool mailOpent = true;
    std::optional<std::string> KiesDumpBestand() override { return dump; }
    std::optional<std::string> KiesStudiegroepBestand() override { return stg; }
    // The mail is kept before the answer is given, so a test with mailOpent false still sees what
    // was offered.
    bool OpenMail(const std::string& eml) override {
        mails.push_back(eml);
        return mailOpent;
    }
};

class TBatchVenster {
public:
    explicit TBatchVenster(const char* editie = "vum_intern")
        : vensterGemaakt(MaakHoofdvenster(*EditieUitTekst(editie))), venster(*vensterGemaakt), reken(venster, BatchNormen()),
          commandos(venster, BatchNormen(), bestandDialogen), exports(venster, commandos, BatchNormen(), antwoorden),
          automaat(venster, commandos, exports, BatchNormen()), montecarlo(venster, commandos, exports, BatchNormen()) {
        KoppelNormen(venster, BatchNormen());
        venster.Reken = &reken;
        venster.BeginToestand();
        venster.AllesLeegMaken();
        venster.FVersie6 = 202605;
        venster.FModusInvoer = invoer_gebruiker;
        venster.FModusControle = controle_aan;
        if (!Meldingenlijst()) {
            MaakMeldingenlijst();
            eigenLijst_ = true;
        }
    }
    ~TBatchVenster() {
        // The fields go in reverse order, so reken is gone before the window is; without this the
        // window would still point to it.
        venster.Reken = nullptr;
        // A list that was there before this window belongs to someone else and stays.
        if (eigenLijst_) GeefMeldingenlijstVrij();
    }

    // The fields are built in this order: the clock and message window stand before the window
    // exists, and each command object comes after the ones it is given.
    VasteKlok klok;
    TOnthoudMeldingen meldingen;
    std::unique_ptr<THoofdvenster> vensterGemaakt;
    THoofdvenster& venster;
    TRekenDiensten reken;
    IBestandDialogen bestandDialogen;
    TExportAntwoorden antwoorden;
    TBestandCommandos commandos;
    TExportCommandos exports;
    TAutomaat automaat;
    TFrmMonteCarlo montecarlo;

private:
    bool eigenLijst_ = false;
};

inline void KopieerVoorbeeld(const std::string& naam, const std::string& doel) {
    std::filesystem::copy_file(std::string(TOLVANE_EXAMPLES) + "/" + naam, doel,
                               std::filesystem::copy_options::overwrite_existing);
}

// "a\n\nb\n" gives "a", "" and "b": a closing newline adds no empty line, and an empty text gives
// none.
inline std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> r;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        const std::size_t eind = tekst.find('\n', begin);
        r.push_back(tekst.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin));
        if (eind == std::string::npos) break;
        begin = eind + 1;
    }
    return r;
}

// An example document's first plan into the batch's window, as opening the file does; `wijzig`
// changes the plan before it is loaded.
inline void LaadVoorbeeld(TBatchVenster& b, const std::string& naam, const std::function<void(TSchermInvoer&)>& wijzig = {}) {
    TPlanLijst plannen;
    TRapportage r;
    TMeldingen m;
    xml::Document doc;
    doc.LaadBestand(std::string(TOLVANE_EXAMPLES) + "/" + naam);
    UitlezenXML(true, plannen, doc, &BatchNormen(), &r, &m);
    // A failed assert leaves only this function; the calling test runs on.
    ASSERT_FALSE(plannen.empty());
    if (wijzig) wijzig(plannen[0]->Invoer);
    b.commandos.BestandNaarScherm(plannen[0]->Invoer);
}

// The stem of the outputs the batch gave the farm of each input file of `map` with extension
// `extensie` (one farm a file, none refused): its rows follow the files in their order.
inline std::map<std::string, std::string> UitvoerStammen(const TAutomaat& a, const std::filesystem::path& map,
                                                         const std::string& extensie = ".xml") {
    std::vector<std::string> namen;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(map))
        if (e.is_regular_file() && e.path().extension() == extensie) namen.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before row i is paired with
    // name i.
    std::sort(namen.begin(), namen.end());
    std::map<std::string, std::string> stammen;
    for (std::size_t i = 0; i < namen.size() && i < a.LstAutomat.size(); ++i)
        stammen[std::filesystem::path(namen[i]).stem().string()] =
            std::filesystem::path(a.LstAutomat[i].Rekenset).stem().string();
    return stammen;
}

}  // namespace tolvane::test
