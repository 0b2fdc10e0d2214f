#pragma once
// Reading a native input file against the real norm store: old feed codes converted with the
// store's translation rows, batches numbered by their exact feed code, and each plan completed
// as a native file is (VoltooiNaLezen).

#include <string>

#include "model/native_file.h"

namespace tolvane {

class TNormen;

class TInvoerBestandNormen : public IInvoerBestandNormen {
public:
    explicit TInvoerBestandNormen(TNormen& normen) : normen_(normen) {}
    void ConverteerVoercode(std::string& code, const TSchermInvoer& invoer) const override;
    std::int32_t VoerNrVanCode(TvoerCat categorie, const std::string& code) const override;
    // Changes the store's regional records to those of the plan's postcode.
    void VoltooiNaLezen(TSchermInvoer& invoer) const override;

private:
    TNormen& normen_;
};

// LeesInvoerBestand with the store's conversions and completion.
void LeesInvoerBestand(const std::string& naam, TPlanLijst& plannen, TNormen& normen, TRelease release,
                       TProgramma programma, TMeldingen* meldingen = nullptr);

}  // namespace tolvane
