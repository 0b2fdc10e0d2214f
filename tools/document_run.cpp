#include "tools/document_run.h"

#include <cstdio>

#include "input/edition_scope.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/version.h"
#include "report/report.h"
#include "xml/import.h"

namespace tolvane::tool {

const std::string kVersie = std::string("Tolvane ") + TOLVANE_VERSIE;

void ToonNieuweMeldingen(std::size_t& vanaf) {
    const TMeldingen* lijst = Meldingenlijst();
    // Outside a batch the message routine has shown them on the terminal itself.
    if (lijst && Verwerkingsmodus() == modus_interactief) vanaf = lijst->size();
    for (; lijst && vanaf < lijst->size(); ++vanaf) std::fprintf(stderr, "%s\n", (*lijst)[vanaf].c_str());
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
