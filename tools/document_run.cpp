#include "tools/document_run.h"

#include <cstdio>
#include <string_view>

#include "input/edition_scope.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/version.h"
#include "report/report.h"
#include "xml/import.h"

namespace tolvane::tool {

const std::string kVersie = std::string("Tolvane ") + TOLVANE_VERSIE;

namespace {

// A year's heading ("BEDRIJF 2025") that the message list and the log keep before that year's
// messages.
bool IsJaarKop(const std::string& tekst) {
    constexpr std::string_view kKop = "BEDRIJF ";
    if (tekst.size() <= kKop.size() || tekst.compare(0, kKop.size(), kKop) != 0) return false;
    for (std::size_t i = kKop.size(); i < tekst.size(); ++i)
        if (tekst[i] < '0' || tekst[i] > '9') return false;
    return true;
}

}  // namespace

void ToonNieuweMeldingen(std::size_t& vanaf) {
    const TMeldingen* lijst = Meldingenlijst();
    // Outside a batch the message routine has shown them on the terminal itself.
    if (lijst && Verwerkingsmodus() == modus_interactief) vanaf = lijst->size();
    for (; lijst && vanaf < lijst->size(); ++vanaf) {
        const std::string& tekst = (*lijst)[vanaf];
        // On the terminal a year's heading stands only above messages of its year: one that
        // nothing follows yet waits for the next call, one another heading follows is left out.
        if (IsJaarKop(tekst)) {
            if (vanaf + 1 == lijst->size()) break;
            if (IsJaarKop((*lijst)[vanaf + 1])) continue;
        }
        std::fprintf(stderr, "%s\n", tekst.c_str());
    }
}

void Meld(const std::string& tekst) { MeldingMetLijst(Meldingenlijst(), tekst); }

TRunInstelling RunInstelling(std::optional<TRelease> editie, const std::string& kop) {
    TRunInstelling instelling;
    instelling.Editie = editie;
    instelling.Meldingen = Meldingenlijst();
    instelling.Kop = kop;
    return instelling;
}

std::string EditieWeigert(std::optional<TRelease> editie, TProgramma programma) {
    if (!editie || ProgrammaVanEditie(*editie) == programma) return {};
    return std::string("de editie ") + NaamVan(*editie) + " rekent geen " +
           FamilieNaam(programma == prog_zuz ? xml_zuz : programma == prog_qf ? xml_qf : xml_zr) + "-documenten";
}

std::string GeenRapportTekst(const TRapportage& keuze) {
    return "geen rapport: het document vraagt er geen (rapportnr " + IntNaarTekst(keuze.RapportKeuzeNr()) + ")";
}

const char* const kAfgebrokenTekenen = kRapportAfgebroken;

namespace {
std::string& EditieOptieOpslag() {
    static std::string optie;
    return optie;
}
}  // namespace

void ZetEditieOptie(const std::string& optie) { EditieOptieOpslag() = optie; }
const std::string& EditieOptie() { return EditieOptieOpslag(); }

}  // namespace tolvane::tool
