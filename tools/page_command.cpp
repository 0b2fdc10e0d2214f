// tolvane-tool pagina: one result page of the window as text, written from the document's current
// plan calculated with its history years, as the window writes it after a calculation.

#include "tools/page_command.h"

#include <cstdio>
#include <string>

#include "input/edition_scope.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "results/navigator.h"
#include "sheets/frames/navigator_charts.h"
#include "sheets/frames/result_frame.h"
#include "sheets/frames/result_run.h"
#include "tools/document_run.h"

namespace tolvane {

int Pagina(int argc, char** argv) {
    std::string document;
    int pagina = 0;
    bool zonderVeen = false, fosfaat = false, fout = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--zonder-veen")
            zonderVeen = true;
        else if (a == "--fosfaat")
            fosfaat = true;
        else if (document.empty() && !a.starts_with("--"))
            document = a;
        else if (pagina == 0 && !a.starts_with("--"))
            pagina = GeheelGetalUitTekst(a);
        else
            fout = true;
    }
    if (fout || document.empty() || (!LegeFrame(pagina) && !IsNavigatorPagina(pagina))) {
        std::fprintf(stderr, "Gebruik: pagina DOCUMENT N [--zonder-veen] [--fosfaat], met N een resultaatpagina: 14 tot "
                             "en met 28, zonder 24, of van een navigatordocument 29 tot en met 32\n");
        return 2;
    }
    try {
        TNormen normen;
        normen.VulNormen();
        if (IsNavigatorPagina(pagina)) {
            const auto nav = BerekenNavigatorDocument(document, normen);
            std::fputs(NavigatorFrameTekst(SchrijfNavigatorFrame(pagina, nav->FSchermInvoerAct, nav->FSchermInvoerProg)).c_str(),
                       stdout);
            return 0;
        }
        const auto plan = BerekenDocument(document, normen, GevraagdeEditie(tool::EditieOptie()));
        TFrameBron bron = plan->Bron(normen);
        bron.toonVeen = !zonderVeen;
        bron.kringNutrient = fosfaat ? 2 : 1;
        std::fputs(PaginaTekst(*SchrijfPagina(pagina, bron)).c_str(), stdout);
        // The page is written, but a history year that failed fails the command as the main job.
        if (plan->historieMislukt)
            std::fprintf(stderr, "%s: %s: een historiejaar is niet doorgerekend\n", document.c_str(),
                         plan->planNaam.c_str());
        return plan->uitvoer->UitvoerCompleet && !plan->historieMislukt ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", document.c_str(), FoutOorzaak(e).c_str());
        return 1;
    }
}

}  // namespace tolvane
