// The standard contents of the eleven manure kinds' stocks: the norm store's, or for the housed
// animals' manure those of the intensive branch's own production when it has any. Written when
// the window is cleared, never afterwards.
#include <string>

#include "model/numbers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

struct TMestKolom {
    const char* naam;  // the kind's part of its controls' names
    TomSoort soort;
};

constexpr TMestKolom kMestSoorten[] = {
    {"DmGraas", om_dmgraas}, {"VmGraas", om_vmgraas}, {"DmStal", om_dmstal},   {"VmStal", om_vmstal},
    {"Compost", om_compost}, {"FracDun", om_fracdun}, {"FracDik", om_fracdik}, {"RenuWat", om_renuwat},
    {"MinConc", om_minconc}, {"Digest", om_digest},   {"Overig", om_overig},
};

}  // namespace

void THoofdvenster::VulNormGehaltenVoorraad(int soort) {
    if (soort < 1 || soort > 11 || !MestNorm) return;
    const TMestKolom& k = kMestSoorten[soort - 1];
    double n = MestNorm(k.soort, val_N);
    double p = MestNorm(k.soort, val_P2O5);
    auto tekstGetal = [this](const std::string& naam) {
        const TControl* c = model_.Zoek(naam);
        return c ? TControlModel::Getal(*c) : 0.0;
    };
    if (soort == 3 || soort == 4) {
        // Housed animals' manure: the contents the intensive branch produces, when it produces any
        // (its content fields, or its N and P2O5 over its tons while those are not yet filled).
        const std::string m = soort == 3 ? "EdtIntensiefDmStal" : "EdtIntensiefVmStal";
        if (const double ton = tekstGetal(m + "0"); ton > 0) {
            const double gehN = tekstGetal(m + "Geh1"), gehP = tekstGetal(m + "Geh2");
            n = gehN > 0 ? gehN : tekstGetal(m + "1") / ton;
            p = gehP > 0 ? gehP : tekstGetal(m + "2") / ton;
        }
    } else if ((soort == 6 || soort == 7) && ScheidenNorm) {
        // The fractions as the separation of grazing slurry would give them.
        const auto rndDs = static_cast<float>(model_.SpinWaarde(C("SpeScheidenDmGraasRndDs")));
        const auto dikDs = static_cast<float>(model_.SpinWaarde(C("SpeScheidenDmGraasDikDs")));
        n = ScheidenNorm(k.soort, min_N, rndDs, dikDs);
        p = ScheidenNorm(k.soort, min_P2O5, rndDs, dikDs);
    }
    // Through the spin edits' setter: a norm outside an edit's limits shows at the nearest limit.
    for (const char* vrd : {"VrdBegin", "VrdEind"}) {
        const std::string basis = std::string("Spe") + k.naam + vrd;
        model_.ZetSpinWaarde(C(basis + "1"), n);
        model_.ZetSpinWaarde(C(basis + "2"), p);
    }
    if (soort == 10) model_.ZetSpinWaarde(C("SpeDigestTAN"), MestNorm(k.soort, val_TAN));
    if (soort == 11) model_.ZetSpinWaarde(C("SpeOverigTAN"), MestNorm(k.soort, val_TAN));
}

}  // namespace tolvane
