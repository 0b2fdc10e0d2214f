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
    LeesInvoerBestand(naam, plannen, TInvoerBestandNormen(normen), release, programma, meldingen);
}

}  // namespace tolvane
