#pragma once
// The program's identity and the online version check, without a display: the about box's texts
// (the Qt about form shows them), the version file's address and its reading, and the outcome of
// a check with its messages. The request itself (sheets/program/version_check.h) is made by whoever runs
// the check, on a thread of its own, so the window never waits for the network.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheets/program/editions.h"
#include "sheets/program/version_check.h"

namespace tolvane {

// The four lines of the version file: program name, version, date, download address. A line ends
// at CR, LF or NUL; the run of them after it is skipped; lines past the end are empty.
struct TVersieBestand {
    std::string Naam, Versie, Datum, Download;
};
TVersieBestand LeesVersieBestand(std::string_view tekst);

class TQoInfoBox {
public:
    std::string ProgAfkorting, ProgNaam, Versie, Datum, Programmeur, Logo, Helpdesk;
    std::string WebAdres;       // without scheme
    std::string VersieAdres;    // folder of the version file, without scheme
    std::string VersieFile;     // "versie.txt"
    std::string DownloadAdres;  // where new versions are offered
    // Loaded libraries, each "name" TAB "version".
    std::vector<std::string> DLLs;
    // The check's time limit and, for tests, the authorities the server's certificate must come from.
    int TimeoutSeconden = 10;
    std::string CaBestand;
    // Opens a page in the browser (Website; tests record instead).
    std::function<int(const std::string&)> OpenPagina;

    TQoInfoBox();

    // The edition's addresses, replaced by the data ini's [Versiecontrole] "Adres" (the whole
    // https address of the version file) and "Download" when it holds them.
    void ZetAdressen(const TEditie& editie, const std::string& dataIni);

    void ClearDLLs() { DLLs.clear(); }
    void VoegDLLToe(const std::string& naam, const std::string& versie) { DLLs.push_back(naam + "\t" + versie); }
    // WebAdres with "https://" in front when it holds no "http".
    std::string GetWebCaption() const;
    // Opens WebAdres; a failure is shown as "Fout in procedure GotoWebsite: " + its message.
    void GotoWebsite() const;
    // The program name as the about form shows it: one line up to 40 characters (with the added
    // blank), else broken at the last blank among the first 39 (or put wholly on a second line).
    std::pair<std::string, bool> ProgrammaNaamRegels() const;

    // "https://" + VersieAdres + "/" + VersieFile in lower case.
    std::string VersieUrl() const;
    // The outcome of a check from the server's answer: -1 up to date or failed, else the answer
    // to the question (mrYes, mrNo, mrCancel). An up-to-date result is told only when asked for
    // (jnGoedTonen), a failure only then too: the check at start stays quiet without a network.
    int BeoordeelVersie(const THttpsAntwoord& antwoord, bool jnGoedTonen) const;
    // The request and its outcome at once (tests, and callers that may wait).
    int ControleerVersie(bool jnGoedTonen) const;
    // The failure text of a check.
    std::string MisluktTekst() const;

private:
    std::string WerktMet() const;
    bool MagOpenen(const std::string& adres) const;
};

}  // namespace tolvane
