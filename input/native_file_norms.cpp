#include "input/native_file_norms.h"

#include "input/post_read.h"
#include "norms/norm_store.h"

namespace tolvane {

void TInvoerBestandNormen::ConverteerVoercode(std::string& code, const TSchermInvoer& invoer) const {
    tolvane::ConverteerVoercode(code, invoer.XML_Type, invoer.XML_Schema, invoer.Bestand_Versie, normen_);
}

std::int32_t TInvoerBestandNormen::VoerNrVanCode(TvoerCat categorie, const std::string& code) const {
    return normen_.Normen_Voer().VindVoerNr_Code(categorie, code);
}

void TInvoerBestandNormen::VoltooiNaLezen(TSchermInvoer& invoer) const { tolvane::VoltooiNaLezen(invoer, normen_); }

void LeesInvoerBestand(const std::string& naam, TPlanLijst& plannen, TNormen& normen, TRelease release,
                       TProgramma programma, TMeldingen* meldingen) {
    const std::size_t eerder = plannen.size();
    LeesInvoerBestand(naam, plannen, TInvoerBestandNormen(normen), release, programma, meldingen);
    // The file keeps the plan's module choice but not the edition it was checked under: a
    // full-cycle plan of the cycle program is the full-cycle edition's again, as the document
    // reader makes it, so that the saved plan gets the verdict it was saved with.
    for (std::size_t i = eerder; i < plannen.size(); ++i) {
        TSchermInvoer& r = plannen[i]->Invoer;
        if (programma == prog_vum && !r.IsBestNavigator) r.IsVersieKring = r.OptieNr == 2;
    }
}

}  // namespace tolvane
