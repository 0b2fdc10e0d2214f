/*
 * Turns an edition and the data ini into the addresses of the version check, and judges the
 * server's answer. ZetAdressen splits the version file's address into folder and file name;
 * VersieUrl joins them again for ControleerVersie, which fetches the file and hands the answer to
 * BeoordeelVersie. That reads the answer with LeesVersieBestand, asks the user through ToonMelding
 * and opens a page through OpenPagina. ZetAdressen must run before a check, and since it leaves
 * Versie and Datum alone, the caller fills those two.
 */
#include "sheets/program/about_box.h"

#include <cstdlib>

#include "model/encoding.h"
#include "model/messages.h"
#include "model/version.h"
#include "sheets/program/browser.h"
#include "sheets/program/ini_file.h"

namespace tolvane {

namespace {
std::string ZonderSchema(const std::string& adres) {
    for (const char* schema : {"https://", "http://"})
        if (KleineLettersAscii(adres).rfind(schema, 0) == 0) return adres.substr(std::string_view(schema).size());
    return adres;
}
bool IsEinde(char c) { return c == '\r' || c == '\n' || c == '\0'; }
}  // namespace

TVersieBestand LeesVersieBestand(std::string_view tekst) {
    std::string velden[4];
    std::size_t i = 0;
    // Because a whole run of line ends is skipped, an empty line never yields an empty field:
    // "A\r\n\r\n1.0" gives Naam "A" and Versie "1.0". Only a line end at the very start leaves
    // Naam empty.
    for (std::string& veld : velden) {
        while (i < tekst.size() && !IsEinde(tekst[i])) veld += tekst[i++];
        while (i < tekst.size() && IsEinde(tekst[i])) ++i;
    }
    return {velden[0], velden[1], velden[2], velden[3]};
}

TQoInfoBox::TQoInfoBox() : VersieFile("versie.txt"), OpenPagina([](const std::string& a) { return Website(a); }) {}

void TQoInfoBox::ZetAdressen(const TEditie& editie, const std::string& dataIni) {
    ProgNaam = editie.programmaNaam;
    WebAdres = ZonderSchema(editie.webadres);
    DownloadAdres = editie.downloadAdres;
    std::string versie = editie.versieAdres;
    if (!dataIni.empty()) {
        versie = IniLeesTekst(dataIni, "Versiecontrole", "Adres", versie);
        DownloadAdres = IniLeesTekst(dataIni, "Versiecontrole", "Download", DownloadAdres);
    }
    versie = ZonderSchema(versie);
    const auto slash = versie.rfind('/');
    if (slash == std::string::npos) {
        VersieAdres = versie;
    } else {
        VersieAdres = versie.substr(0, slash);
        VersieFile = versie.substr(slash + 1);
    }
}

std::string TQoInfoBox::GetWebCaption() const {
    return WebAdres.find("http") == std::string::npos ? "https://" + WebAdres : WebAdres;
}

void TQoInfoBox::GotoWebsite() const {
    try {
        // Website reports its own failures and returns 0. The catch is for an OpenPagina that
        // throws, an empty one included, which raises std::bad_function_call.
        OpenPagina(GetWebCaption());
    } catch (const std::exception& e) {
        ToonMelding("Fout in procedure GotoWebsite: " + std::string(e.what()), mtError, mbOK);
    }
}

std::pair<std::string, bool> TQoInfoBox::ProgrammaNaamRegels() const {
    std::string s = ProgNaam + " ";
    if (s.size() <= 40) return {s, false};
    // The added blank counts, so a name of 39 characters still fits and one of 40 is broken. The
    // search covers positions 0 to 38 and so never finds that added blank; the blank found is
    // replaced, which keeps the length.
    const auto blank = s.find_last_of(' ', 38);
    if (blank == std::string::npos)
        s.insert(s.begin(), '\n');
    else
        s[blank] = '\n';
    return {s, true};
}

std::string TQoInfoBox::VersieUrl() const {
    std::string url = KleineLettersAscii("https://" + VersieAdres + "/" + VersieFile);
    if (const auto p = url.find("http://"); p != std::string::npos) url.replace(p, 7, "https://");
    return url;
}

std::string TQoInfoBox::WerktMet() const { return ProgNaam + " versie " + Versie + " - " + Datum; }

std::string TQoInfoBox::MisluktTekst() const {
    return "De controle op het versienummer van het programma is mislukt.\n\nGa naar de website " + DownloadAdres +
           "\nom te controleren of er een nieuwe versie beschikbaar is.\n\nU werkt nu met versie:\n" + WerktMet() +
           "\n\nNieuwe versies kunt u vanaf de website downloaden naar uw PC.";
}

bool TQoInfoBox::MagOpenen(const std::string& adres) const {
    // Only an https page on a host this program was set up with: the answer of a server is not
    // trusted to send the user anywhere else.
    const std::string host = HttpsHost(adres);
    // An empty host stops here, since it could otherwise equal the empty host of an address that
    // was never filled in.
    if (host.empty()) return false;
    return host == HttpsHost(DownloadAdres) || host == HttpsHost("https://" + VersieAdres) ||
           host == HttpsHost(GetWebCaption());
}

int TQoInfoBox::BeoordeelVersie(const THttpsAntwoord& antwoord, bool jnGoedTonen) const {
    // A failed request and an empty answer are both a failed check.
    if (!antwoord.Gelukt || antwoord.Inhoud.find_first_not_of("\r\n", 0) == std::string::npos) {
        if (jnGoedTonen) ToonMelding(MisluktTekst(), mtInformation, mbOK);
        return -1;
    }
    const TVersieBestand v = LeesVersieBestand(antwoord.Inhoud);
    // The server's version is sought as a part of Versie: "4.2" is found in "4.2 beta". The test
    // for empty is needed because an empty text is found in every string, so an answer without a
    // second line would pass as up to date.
    if (!v.Versie.empty() && Versie.find(v.Versie) != std::string::npos) {
        if (jnGoedTonen)
            ToonMelding("Er is geen nieuwe versie van het programma beschikbaar.\n\nU werkt nu met de meest recente "
                        "versie:\n" + WerktMet(),
                        mtInformation, mbOK);
        return -1;
    }
    // jnGoedTonen plays no part here: a new version is also reported by a quiet check.
    const int keuze = ToonMelding("Er is een nieuwe versie beschikbaar:\n" + v.Naam + " versie " + v.Versie + " - " +
                                      v.Datum + "\n\nU werkt nu met versie:\n" + WerktMet() +
                                      "\n\nU kunt de nieuwste versie downloaden vanaf de website:    \n" +
                                      DownloadAdres + "\n\nWilt u de nieuwe versie nu downloaden naar uw PC?\n" +
                                      "(sterk aanbevolen)",
                                  mtWarning, mbYesNoCancel);
    if (keuze == mrYes) {
        try {
            // A download address that is empty or on another host is replaced by DownloadAdres. A
            // failure to open is only shown; the caller still gets mrYes.
            OpenPagina(MagOpenen(v.Download) ? v.Download : DownloadAdres);
        } catch (const std::exception& e) {
            ToonMelding("Fout in procedure versie controleren: " + std::string(e.what()), mtError, mbOK);
        }
    }
    return keuze;
}

int TQoInfoBox::ControleerVersie(bool jnGoedTonen) const {
    return BeoordeelVersie(HaalHttps(VersieUrl(), TimeoutSeconden, CaBestand), jnGoedTonen);
}

}  // namespace tolvane
