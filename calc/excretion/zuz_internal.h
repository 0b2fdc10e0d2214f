#pragma once
// The excretion module's internals: the tables its feed getters keep their figures in, and the
// helpers that find a place in them. Included by the module's own sources alone
// (scripts/check_layers.py holds that), so a change here rebuilds this group and nothing else;
// zuz.h is what the driver and the other modules read.

#include <cstdint>

#include "calc/excretion/zuz.h"

namespace tolvane {

// One set of the feed getters' tables (see TZUZGeheugen).
struct TZUZTabel {
    TZUZVoerSoort Voorraad, VoorraadMelkvee, GehalteVoer, GehalteVoer_NaCor, GehaltevoerGraas;
    TZUZWaarde VemVoorraadGraas[TZUZCodes::nVoer][18];
    TZUZWaarde Voeropname[TZUZCodes::nGroep][TZUZCodes::nVoer][TZUZCodes::nSoort];
    TZUZWaarde OpnameMelkvee[TZUZCodes::nVoer];
    TZUZVoerSoort VoeropnameMelkvee_Jaar;
    TZUZWaarde VerdelingMestExcretieDVW[4][4];  // by TdvwSoort and "VEE", "MK", "PI", "KA"
    TZUZWaarde AandeelNatuur_Vg_Melkvee;
    TZUZWaarde Vastlegging[4][2];  // "MELK", "MK", "PI", "KA" by Tmineraal
    TZUZVoerSoort VoeropnameOvGraas_Jaar;
    TZUZWaarde Voeding_Opname_Ds[TZUZCodes::nVoer];
    TZUZWaarde GehalteRantsoenTot[TZUZCodes::nSoort];  // the whole ration ("TOT")
    TZUZWaarde ExcretieBruto_Melkvee[2], VastleggingOvGraas[2];  // by Tmineraal
    TZUZWaarde ExcretieBruto_OvGraas[2];                         // all categories, by Tmineraal
    TZUZWaarde OpnameDsGras[4][AantalLeden<Tsysteem>()];  // cows, dry cows, heifers, calves
    TZUZWaarde kVemBehoefteRest;  // read by the intake of each roughage group
};

// Figures of the feed getters kept during a driver run (Voorraad, VoorraadMelkvee,
// VemVoorraadGraas, GehaltevoerGraas, GehalteVoer, GehalteVoer_NaCor, OpnameMelkvee,
// VoeropnameMelkveeGroep, VoeropnameMelkvee_Jaar, VerdelingMestExcretieDVW,
// AandeelNatuur_Vg_Melkvee, VastleggingMelkveeGroep, VastleggingOvGraas, VoeropnameOvGraas_Jaar,
// Voeding_Opname_Ds, the ration's contents, ExcretieBruto_Melkvee, ExcretieBruto_OvGraasNorm of
// all categories, the four Formule_OpnameDsGras and kVemBehoefteRest). With what they call they read the norm
// store, the process-wide factor set, the feed stock, milk, herd, grazing, housing and grass
// records of the input and, of the module's fields, only TypeVoerverbruik, the OvGraaskVem*_Act
// arrays, Opname_Mk/Pi/Ka and AandeelZstv_Vg. Within a run those fields change only in the
// module's own pass and by SetTypeVoerverbruik: the pass keeps nothing while the other grazers'
// distribution runs, empties the intake tables wherever the intake records change and the
// methane places of the tables when the share changes (only the methane content of fresh
// grass reads it); what it keeps after that holds after the pass. The other
// modules edit manure records and soil shares that no kept getter reads; the driver's side pass
// points the module at copies (ContextGewisseld); the grass-intake formulas switch the plan's
// own grass intake off for a while, so there is one table per state of that switch. A getter
// that comes to read more must empty the tables where that changes. A generation number
// empties the tables at once.
// The net use of the stocks, the contents as the farm used them (GehalteVoer, GehaltevoerGraas),
// the four grass-intake formulas and AandeelNatuur_Vg_Melkvee read only the input's stock, milk,
// herd, grazing, housing and grass records, the norm store and the factor set (the methane
// content of fresh grass the share of stall-fed grass too, whose places WisMethaan empties), so
// they hold for the whole run, both passes: they have a generation of their own (GenInhoud),
// which only WisAlles moves: at the start and end of a run, when the module is pointed at
// another input or norm store, and when a pass fails. VemVoorraadGraas, VoorraadMelkvee,
// GehalteVoer_NaCor and VoeropnameOvGraas_Jaar read besides those only the OvGraaskVem*_Act
// fields, which change only in the other grazers' distribution: they too hold for the run, under
// a generation (GenVelden) that WisAlles moves and the pass when the distribution changed them.
struct TZUZGeheugen : TZUZCodes {
    using TWaarde = TZUZWaarde;
    using TVoerSoort = TZUZVoerSoort;
    using TTabel = TZUZTabel;
    TTabel Tabel[2];  // by the plan's own grass intake switch
    std::uint32_t Gen = 1;
    std::uint32_t GenInhoud = 1;  // of the tables that hold for the whole run
    std::uint32_t GenVelden = 1;  // of those that hold while the other grazers' kVEM fields do
    // The input and norm store the run's tables were worked out from.
    const TRekenInvoer* InhoudInvoer = nullptr;
    const TNormen* InhoudNormen = nullptr;
    std::uint64_t Wissingen = 1;  // every clearing, never coming round (see OnthoudStempel)
    int Rondes = 0;     // driver runs under way
    bool Pauze = false; // the module's own pass is filling its fields
    bool Bezig = false; // the module's pass is under way
    // A place of the intake tables was handed out since the last clearing: only then has
    // WisOpname anything to empty (a new generation already empties them all).
    bool OpnameGevuld = false;

    // Empties the tables of the pass (all but those kept for the whole run).
    void Wis();
    // Empties every table.
    void WisAlles();
    // Empties the tables of the pass and those made from the other grazers' kVEM fields.
    void WisVelden();
    // Empties only the tables of the getters that read the dairy groups' intake records
    // (Voeropname, VoeropnameMelkvee_Jaar, VerdelingMestExcretieDVW), for when those change.
    void WisOpname();
    // Empties only the places of the methane kinds ("CH4a", "CH4b", "CH4c") in the tables kept
    // by kind, for when the share of stall-fed grass changes: the methane content of fresh grass
    // is the one figure that reads it, and only figures of those kinds are made from it.
    void WisMethaan();
};


inline TZUZTabel* TReken_ZUZ::Geheugen() const {
    if (geheugen_->Rondes == 0 || geheugen_->Pauze) return nullptr;
    return &geheugen_->Tabel[Invoer().Param_Gras.jnOpg ? 1 : 0];
}

inline TZUZWaarde* TReken_ZUZ::OpnamePlek(TZUZWaarde* plek) const {
    if (plek) geheugen_->OpnameGevuld = true;
    return plek;
}

inline TZUZWaarde* TReken_ZUZ::PlekBij(TZUZVoerSoort TZUZTabel::*tabel, int v, int s) const {
    if (v < 0 || s < 0) return nullptr;
    TZUZTabel* t = Geheugen();
    return t ? &(t->*tabel)[v][s] : nullptr;
}

inline TZUZWaarde* TReken_ZUZ::Plek(TZUZVoerSoort TZUZTabel::*tabel, int v, int s) const {
    TZUZTabel* t = Geheugen();
    return t ? &(t->*tabel)[v][s] : nullptr;
}

inline TZUZWaarde* TReken_ZUZ::EnkelePlek(TZUZWaarde TZUZTabel::*veld) const {
    TZUZTabel* t = Geheugen();
    return t ? &(t->*veld) : nullptr;
}

template <class F>
float TReken_ZUZ::Onthoud(TZUZWaarde* plek, const F& bereken) const {
    return Onthoud(plek, bereken, &TZUZGeheugen::Gen);
}

template <class F>
float TReken_ZUZ::Onthoud(TZUZWaarde* plek, const F& bereken, std::uint32_t TZUZGeheugen::*generatie) const {
    if (!plek) return bereken();
    const std::uint32_t gen = (*geheugen_).*generatie;
    if (plek->Nr == gen) return plek->W;
    const float w = bereken();
    if ((*geheugen_).*generatie == gen) *plek = {w, gen};
    return w;
}

}  // namespace tolvane
