#include "input/input_checks_bounds.h"

#include <cmath>
#include <string_view>

#include "input/calc_input.h"
#include "model/field_ranges.h"
#include "model/numbers.h"
#include "model/records.h"
#include "model/screen_input.h"

namespace tolvane {

namespace {

using std::string_view;

void Meld(std::string& uit, const std::string& tekst) {
    uit += tekst;
    uit += '\n';
}

// --- every number of the plan held to its range ---------------------------------------------------

// The numbers the run reads, each held to its range in the one table (model/field_ranges.h); a
// number typed as text that is no number is named with its text.
// The farm's size that bounds its amounts: its land, at least one hectare, and its grazing animals,
// at least one.
struct TOmvang {
    double ha, dieren;
};

TOmvang OmvangVan(const TRekenInvoer& ri) {
    const double ha = ri.OppBedrijf();
    const double dieren = static_cast<double>(ri.nKoe) + ri.nPink + ri.nKalf + ri.nOvGraasTot();
    return {ha > 1 ? ha : 1, dieren > 1 ? dieren : 1};
}

std::string PerHaTekst(double perHa, double ha) {
    return FormatFloat("0", perHa) + " kg per ha, " + FormatFloat("0.00", ha) + " ha";
}

void Velden(const TSchermInvoer& si, bool kringloop, const TOmvang& omvang, std::string& uit) {
    bool gelezen = false;
    for (const TVeldBereik& r : VeldBereiken()) {
        // The rows of one lot or group share their conditions: weighed once for them all.
        if (!r.alsVorige) gelezen = r.Gelezen(si, kringloop);
        if (!gelezen) continue;
        const double w = r.Waarde(si);
        if (r.Binnen(w)) {
            if (r.perHa > 0 && w > r.perHa * omvang.ha)
                Meld(uit, BovenGrensMelding(NaamVan(r), w, r.perHa * omvang.ha, PerHaTekst(r.perHa, omvang.ha)));
            continue;
        }
        if (std::isnan(w) && r.vorm == TGetalVorm::tekst)
            Meld(uit, GeenGetalMelding(NaamVan(r), r.Tekst(si)));
        else
            Meld(uit, BuitenBereikMelding(NaamVan(r), w));
    }
}

// --- feed lots ------------------------------------------------------------------------------------

// A quantity of a lot inside its range but above what the farm's size gives it.
void VoerOmvang(const TVoerLijst& l, int nr, const RecVoorraadPartij& p, const TVoerBereik& b, const TOmvang& omvang,
                std::string& uit) {
    if (b.perDier <= 0 && b.perHa <= 0) return;
    const double w = VoerWaarde(p, b), grens = b.perDier * omvang.dieren + b.perHa * omvang.ha;
    if (!(w > grens) || !(w <= b.max)) return;  // beyond its range the range names it
    const std::string woorden = l.woorden + " partij " + IntNaarTekst(nr) + " (" + p.Omschr + ") / " + b.woorden;
    const std::string element = l.element + "/" + b.tag;
    const TBereikNaam naam{woorden, element, b.min, b.max, b.decimalen, false};
    Meld(uit, BovenGrensMelding(naam, w, grens,
                                FormatFloat("0", b.perDier) + " kg per graasdier, " + FormatFloat("0", omvang.dieren) +
                                    " graasdieren, en " + PerHaTekst(b.perHa, omvang.ha)));
}

void Voerpartijen(const TSchermInvoer& si, const TOmvang& omvang, std::string& uit) {
    const std::span<const TVoerBereik> bereiken = VoerBereiken();
    const TVoerBereik &hoev = bereiken[0], &verk = bereiken[1];
    for (const TVoerLijst& l : VoerLijsten()) {
        const unsigned groep = 1u << static_cast<unsigned>(l.groep), deel = 1u << static_cast<unsigned>(l.deel);
        for (int nr = 1; nr <= l.aantal; ++nr) {
            const RecVoorraadPartij& p = VoerPartij(si, l, nr);
            // Most lots are empty: their quantities are empty texts.
            if (VoerTekst(p, hoev).empty() && VoerTekst(p, verk).empty()) continue;
            const bool metHoeveelheid = VoerWaarde(p, hoev) > 0 || VoerWaarde(p, verk) > 0;
            for (const TVoerBereik& b : bereiken) {
                if (!(b.groepen & groep) || !(b.delen & deel) || (!b.hoeveelheid && !metHoeveelheid)) continue;
                if (std::string m = VoerBereikMelding(l, nr, p, b); !m.empty()) Meld(uit, m);
                else if (b.hoeveelheid) VoerOmvang(l, nr, p, b, omvang, uit);
            }
        }
    }
}

// --- the contents of a fertiliser lot together --------------------------------------------------

constexpr const char* kKunstmestGehalten[] = {"Namm", "Nnit", "Nure", "Fosf", "Kali", "CaCO3", "MgCO3"};

void Kunstmestpartijen(const TSchermInvoer& si, std::string& uit) {
    for (int i = ArrKunstmesten::Laag; i <= ArrKunstmesten::Hoog; ++i) {
        const RecKunstmestPartij& p = si.Kunstmesten[i];
        if (p.Omschr.empty()) continue;
        extended som = 0;
        bool getallen = true;
        for (const char* g : kKunstmestGehalten) {
            const TVeldBereik* r = BereikVanVeld("Kunstmesten[" + IntNaarTekst(i) + "]." + g);
            const double w = r ? r->Waarde(si) : 0;
            getallen = getallen && r && r->Binnen(w);
            som += w;
        }
        // The contents are shares of one product's mass: together at most the whole of it.
        if (getallen && Round(som) > 100)
            Meld(uit, "Totaal gehalten aan mineralen kan niet groter zijn dan 100 % voor kunstmestsoort: " + p.Omschr);
    }
}

// --- the slurry additive -------------------------------------------------------------------------

// Litres of the nitrification inhibitor a hectare can take in a year: four doses of 2.5 litres,
// each treating 20 tonnes of slurry, so 80 tonnes per ha, more than any land receives.
constexpr float kLiterPerHaGrens = 4 * 2.5f;

void Remmer(const TSchermInvoer& si, const TRekenInvoer& ri, std::string& uit) {
    for (float w : {si.VizuraVrdBegin, si.VizuraAanvoer, si.VizuraVrdEind})
        if (!std::isfinite(w) || w < 0) return;  // the table names it
    // The slurry goes on the farm's own land, and the manure flows decide only later how much of
    // it on which: more than the farm's land can take was never used on it.
    const float opp = ri.OppBedrijf();
    const float max = static_cast<float>(static_cast<extended>(kLiterPerHaGrens) * opp);
    const float gebruik = ri.VizuraVerbruik_ltr();
    if (Round(static_cast<extended>(gebruik) * 10) > Round(static_cast<extended>(max) * 10))
        Meld(uit, "Verbruik Vizura (begin + aanvoer - eind) ligt buiten het bereik [0.." + FormatFloat("0.#", max) +
                      "] liter (" + FormatFloat("0.#", kLiterPerHaGrens) + " liter per ha, " + FormatFloat("0.##", opp) +
                      " ha; opgegeven: " + FormatMeldingGetal(gebruik) + ").");
}

}  // namespace

void BevindingenBegrenzing(const TSchermInvoer& si, const TRekenInvoer& ri, std::string& bevindingen) {
    const bool kringloop = ri.jnRekenKringloop || ri.jnRekenMarvic;
    const TOmvang omvang = OmvangVan(ri);
    Velden(si, kringloop, omvang, bevindingen);
    Voerpartijen(si, omvang, bevindingen);
    if (!kringloop) return;
    Kunstmestpartijen(si, bevindingen);
    Remmer(si, ri, bevindingen);
}

}  // namespace tolvane
