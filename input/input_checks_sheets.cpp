/*
 * Checks the values of one plan against each other, where each number alone may be fine but the
 * combination cannot be. BevindingenBladen wraps the caller's text in one TMelder and hands it to
 * a series of independent check groups, which read the screen input, the calculation input or both
 * and change neither. A group whose switch or condition is off adds nothing. Findings are only
 * appended, so the order of the calls is the order of the lines the user reads.
 */
#include "input/input_checks_sheets.h"

#include <string_view>

#include "input/calc_input.h"
#include "model/numbers.h"
#include "model/screen_input.h"

namespace tolvane {

namespace {

using E = extended;

// The window's own words for a field that must be given.
constexpr std::string_view kNietIngevuld = " is niet ingevuld of heeft geen geldige waarde";

// Areas are compared as the sheets show them, to a hundredth of a hectare.
std::int64_t Honderdste(E x) { return Round(x * 100); }

// The addition runs in extended and is rounded to float once, so the sum has the same precision as
// the float areas it is compared with.
float SomOpp(E a, E b) { return static_cast<float>(a + b); }

// Holds a reference to the caller's text, not a copy, so it must not outlive that text. Findings
// already in the text stay in front of the new ones.
class TMelder {
public:
    explicit TMelder(std::string& tekst) : tekst_(tekst) {}
    void operator()(const std::string& regel) { tekst_ += regel + '\n'; }
    // Only exactly zero counts as not filled in. A negative number or a NaN differs from zero and
    // gives no line here.
    void Gevuld(std::string_view label, float waarde) {
        if (waarde == 0) (*this)(std::string(label) + std::string(kNietIngevuld));
    }

private:
    std::string& tekst_;
};

// --- grassland and arable land in continuous culture, without parcel rotation data -------------

void Teeltwijze(const TSchermInvoer& si, const TRekenInvoer& ri, TMelder& meld) {
    if (si.Perc_Vruchtw) return;
    const float gras = ri.OppGras(), bouw = ri.OppBouw();
    const float continuG = SomOpp(si.OppBlijGras, si.OppRvoNatuur);
    // Both sides are rounded to hundredths first, so noise below what the sheet shows is no
    // finding: with 10.00 ha of grass, 10.004 gives 1000 against 1000 and passes, while 10.02
    // gives 1002 and is reported.
    if (Honderdste(continuG) < 0 || Honderdste(continuG) > Honderdste(gras))
        meld("Oppervlakte gras continuteelt (blijvend grasland + code 332+335+338): " + BuitenGrens(continuG, 0, gras, "ha") +
             " (natuurgrasland + productiegrasland).");
    const float continuB = ri.OppContinuB;
    if (Honderdste(continuB) > Honderdste(bouw))
        meld("Oppervlakte bouwland continuteelt: " + BuitenGrens(continuB, 0, bouw, "ha") + " (snijmais + akkerbouw).");
    // What is left of the arable land after continuous culture and first-year rotation. The two
    // can fit one by one and still not together: 20 ha with 15 continuous and 6 first-year leaves
    // -1 and is reported. A remainder of -0.004 rounds to zero and passes.
    const float wissel2 = static_cast<float>(static_cast<E>(bouw) - continuB - ri.OppWisselB1);
    if (Honderdste(wissel2) < 0)
        meld("Oppervlakte wisselbouw > 1 jaar (snijmais + akkerbouw - continuteelt - 1e jaars wisselbouw): " +
             BuitenGrens(wissel2, 0, bouw, "ha") + ".");
}

// --- contents of what the sheets ask with a quantity --------------------------------------------

void Verkopen(const TSchermInvoer& si, TMelder& meld) {
    // Refers to the record inside the screen input instead of copying it. The three labels are
    // written out per row because their wording does not follow one pattern.
    struct TVerkoop {
        const RecVerkoop& rec;
        const char *n, *p, *vem;
    };
    // Only entries 3 and 4 of each of the three sales arrays are looked at here.
    const TVerkoop verkopen[] = {
        {si.Afvoer_Gkn[3], "Afvoer graskuil, natuur 3: N-gehalte", "Graskuil, natuur 3: afvoer P-gehalte",
         "Afvoer graskuil, natuur 3: Vem-gehalte"},
        {si.Afvoer_Gkn[4], "Afvoer graskuil, natuur 4: N-gehalte", "Graskuil, natuur 4: afvoer P-gehalte",
         "Afvoer graskuil, natuur 4: Vem-gehalte"},
        {si.Afvoer_Gkp[3], "Afvoer graskuil, productie 3: N-gehalte", "Graskuil, productie: afvoer P-gehalte",
         "Afvoer graskuil, productie 3: Vem-gehalte"},
        {si.Afvoer_Gkp[4], "Afvoer graskuil, productie 4: N-gehalte", "Graskuil, productie 4: afvoer P-gehalte",
         "Afvoer graskuil, productie 4: Vem-gehalte"},
        {si.Afvoer_Sm[3], "Afvoer snijmais 3: N-gehalte", "Snijmais 3: afvoer P-gehalte", "Afvoer snijmais 3: Vem-gehalte"},
        {si.Afvoer_Sm[4], "Afvoer snijmais 4: N-gehalte", "Snijmais 4: afvoer P-gehalte", "Afvoer snijmais 4: Vem-gehalte"},
    };
    for (const TVerkoop& v : verkopen) {
        // Contents matter only when something was sold. Written as a negation so that a NaN
        // quantity is skipped too, which a test for zero or less would let through.
        if (!(v.rec.Hoev > 0)) continue;
        meld.Gevuld(v.vem, v.rec.VEM);
        meld.Gevuld(v.n, v.rec.N);
        meld.Gevuld(v.p, v.rec.P);
    }
}

// The harvests of follow crops that the plan gives itself, where the sheet asks them.
void Volgoogsten(const TRekenInvoer& ri, TMelder& meld) {
    const TVolgGewas& v = ri.Volggewas;
    struct TOogst {
        bool gevraagd;
        const RecVolgOogst& oogst;
        const char* naam;
    };
    // A harvest is asked for when the plan gives harvests of that crop itself and the crop has
    // some area on that land. One grass switch serves both maize land and arable land, so setting
    // it can ask for two harvests, each depending on its own area.
    const TOogst oogsten[] = {
        {v.OogstGrasOpgeven && v.Maisland.Opp.TeeltGras > 0, v.Maisland.OogstGras, "Volgteelt snijmais met gras"},
        {v.OogstAkkerOpgeven && v.Maisland.Opp.TeeltAkker > 0, v.Maisland.OogstAkker, "Volgteelt snijmais met akkerbouw gewas"},
        {v.OogstGrasOpgeven && v.Akkerland.Opp.TeeltGras > 0, v.Akkerland.OogstGras, "Volgteelt akkerbouw met gras"},
        {v.OogstMaisOpgeven && v.Akkerland.Opp.TeeltMais > 0, v.Akkerland.OogstMais, "Volgteelt akkerbouw met snijmais gewas"},
    };
    for (const TOogst& o : oogsten) {
        if (!o.gevraagd) continue;
        const std::string naam = o.naam;
        meld.Gevuld(naam + ": N-gehalte", o.oogst.N);
        meld.Gevuld(naam + ": P-gehalte", o.oogst.P);
        meld.Gevuld(naam + ": VEM-gehalte", o.oogst.VEM);
    }
}

// --- intensive livestock: a stall balance goes with animals -------------------------------------

void Intensief(const TSchermInvoer& si, TMelder& meld) {
    if (!si.jnIntensief) return;
    E dieren = 0;
    for (const RecIntensief& c : si.Intensief.Categorie) dieren += c.nDieren;
    const std::int64_t n = Round(dieren), stalN = Round(si.Intensief.StalBalans.kgN), stalP = Round(si.Intensief.StalBalans.kgP2O5);
    // Works in both directions: a positive balance without animals is reported, and so are animals
    // with either half of the balance at zero. For example, 120 animals with 900 kg N and 0 kg
    // P2O5 give a finding, while zero for all three passes. The test uses the same whole numbers
    // as the message, so 0.4 kg counts as zero.
    if ((n == 0 && (stalN > 0 || stalP > 0)) || (n > 0 && (stalN == 0 || stalP == 0)))
        meld("De netto-stalbalans of het aantal aanwezige dieren is nul bij intensief (dieren: " + IntNaarTekst(n) +
             ", stalbalans: " + IntNaarTekst(stalN) + " kg N, " + IntNaarTekst(stalP) + " kg P2O5).");
}

// --- the farm's share of registered energy use ---------------------------------------------------

void Energieverbruik(const TSchermInvoer& si, TMelder& meld) {
    struct TDrager {
        bool aanwezig, geregistreerd;
        const RecEneRegis& rec;
        const char* label;
    };
    const RecEneVerbruikRegis& r = si.EneVerbruikRegis;
    // Diesel and contract work in litres share the same two switches, so both rows are checked or
    // skipped together.
    const TDrager dragers[] = {
        {si.jnEneAanw_Prop, si.jnEneRegis_Prop, r.Prop, "Energieverbruik: propaan"},
        {si.jnEneAanw_Olie, si.jnEneRegis_Olie, r.Olie, "Energieverbruik: stookolie"},
        {si.jnEneAanw_Dies, si.jnEneRegis_Dies, r.Dies, "Energieverbruik: diesel"},
        {si.jnEneAanw_Dies, si.jnEneRegis_Dies, r.LwLtr, "Energieverbruik: loonwerk ltr"},
    };
    for (const TDrager& d : dragers) {
        if (!d.aanwezig || !d.geregistreerd) continue;
        // Subtracted in extended and judged in whole units: 100 minus 100.4 rounds to zero and
        // passes, 100 minus 101 is reported.
        const E bedrijf = static_cast<E>(d.rec.Totaal) - d.rec.Overig;
        if (Round(bedrijf) < 0)
            meld(std::string(d.label) + " is negatief (totaal " + FormatFloat("0", d.rec.Totaal) + " min overig " +
                 FormatFloat("0", d.rec.Overig) + ").");
    }
}

// --- manure processing ---------------------------------------------------------------------------

void Scheiden(const TSchermInvoer& si, TMelder& meld) {
    struct TStroom {
        bool aan;
        const RecScheiden& s;
        const char* naam;
        const char* mest;  // what goes in
        bool ingaand;      // the contents of what goes in may be given
    };
    // Separation of stall slurry counts only with intensive livestock, and that of digestate only
    // with digestion. A separation switch left on without its parent switch therefore asks for
    // nothing.
    const TStroom stromen[] = {
        {si.ScheidenDmGraas.jnScheiden, si.ScheidenDmGraas, "Mestscheiding graasdieren drijfmest", "drijfmest", true},
        {si.jnIntensief && si.ScheidenDmStal.jnScheiden, si.ScheidenDmStal, "Mestscheiding staldieren drijfmest", "drijfmest", true},
        {si.jnMestVergisting && si.ScheidenDigest.jnScheiden, si.ScheidenDigest, "Mestscheiding digestaat", "digestaat", false},
    };
    for (const TStroom& t : stromen) {
        if (!t.aan) continue;
        const std::string k = std::string(t.naam) + ": ";
        // The digestate's quantity is always a share.
        if (t.s.MethodeVol && t.ingaand)
            meld.Gevuld(k + "Hoeveelheid drijfmest scheiden", t.s.HoevInTon);
        else
            meld.Gevuld(k + "Aandeel " + t.mest + " scheiden", t.s.HoevInPerc);
        // The thick fraction is described in one of two ways, and only the fields of the chosen
        // one are required: its measured tonnes and contents, or a separation efficiency with a
        // dry matter content. Zeros in the fields of the other method are no finding.
        if (t.s.MethodeDik) {
            if (t.ingaand && t.s.DmInOpg) {
                meld.Gevuld(k + "N-gehalte ingaande mest", t.s.DmInGh1);
                meld.Gevuld(k + "P2O5-gehalte ingaande mest", t.s.DmInGh2);
            }
            meld.Gevuld(k + "Hoeveelheid dikke fractie", t.s.DikTon);
            meld.Gevuld(k + "N-gehalte in dikke fractie", t.s.DikGh1);
            meld.Gevuld(k + "P2O5-gehalte in dikke fractie", t.s.DikGh2);
        } else {
            meld.Gevuld(k + "Scheidingsrendement droge stof", t.s.Rendement);
            meld.Gevuld(k + "DS-gehalte in dikke fractie", t.s.DikGh0);
        }
    }
    // Stands apart from the separation streams, so it is checked even when none of them is on.
    // Only method numbers 1 and 2 count as a choice.
    if (si.jnMestStrippen) {
        meld.Gevuld("Meststrippen: Renure", si.MestStrippen.Renure_kgN);
        if (si.MestStrippen.GebrZuurNr != 1 && si.MestStrippen.GebrZuurNr != 2)
            meld("Meststrippen: Methode" + std::string(kNietIngevuld));
    }
}

void Substraat(const TSchermInvoer& si, TMelder& meld) {
    if (!si.jnMestVergisting || !(si.MestVergisting_Bed.Hoev_Ton > 0)) return;
    const RecSubstraat& s = si.MestVergisting_Bed.Substraat;
    // A pointer to member lets one formula serve tonnes, N and P, applied to the same field of all
    // four records.
    struct TDeel {
        float RecSubstr::*veld;
        const char* label;
    };
    static constexpr TDeel delen[] = {{&RecSubstr::Ton, "verbruik hoeveelheid substraat: ton"},
                                      {&RecSubstr::kgN, "verbruik hoeveelheid substraat: kg N"},
                                      {&RecSubstr::kgP, "verbruik hoeveelheid substraat: kg P"}};
    for (const TDeel& d : delen) {
        // The cast on the first term makes the whole sum run in extended. Supply 10, removal 2,
        // opening stock 1 and closing stock 9.5 give -0.5, which is -5 tenths and is reported;
        // -0.04 rounds to zero and passes.
        const E verbruik = static_cast<E>(s.Aanvoer.*d.veld) - s.Afvoer.*d.veld + s.Vrd_Begin.*d.veld - s.Vrd_Eind.*d.veld;
        // As the sheet shows it, to a tenth.
        if (Round(verbruik * 10) < 0)
            meld(std::string(d.label) + " is negatief (aanvoer - afvoer + voorraad begin - voorraad eind = " +
                 FormatFloat("0.#", verbruik) + ").");
    }
}

void TanAandelen(const TSchermInvoer& si, TMelder& meld) {
    if (si.jnDigest) meld.Gevuld("Digestaat aandeel TAN", si.DigestPcTAN);
    if (si.jnOverig) meld.Gevuld("Overig aandeel TAN", si.OverigPcTAN);
}

// --- feed batches: a batch with a quantity has a description ------------------------------------

template <typename L>
void Beschreven(const L& lijst, const char* naam, TMelder& meld) {
    // Runs over the list's own index bounds, so the number in the message is the index of the
    // batch in that list. Either quantity above zero is enough to require a description.
    for (int i = L::Laag; i <= L::Hoog; ++i) {
        const RecVoorraadPartij& p = lijst[i];
        if (p.Omschr.empty() && (TekstNaarGetal(p.Hoev) > 0 || TekstNaarGetal(p.Verk) > 0))
            meld(std::string(naam) + ": Omschrijving is niet ingevuld voor partij " + IntNaarTekst(i));
    }
}

// Ordered by moment first (opening stock, newly laid in, closing stock) and by kind of feed within
// it, which is also the order of the findings.
void Omschrijvingen(const TSchermInvoer& si, TMelder& meld) {
    Beschreven(si.VrdBeginGk, "Voorraad begin graslandproducten", meld);
    Beschreven(si.VrdBeginSm, "Voorraad begin snijmais", meld);
    Beschreven(si.VrdBeginNt, "Voorraad begin overig ruwvoer en natte bijproducten", meld);
    Beschreven(si.VrdBeginKv, "Voorraad begin krachtvoeders en mineralen", meld);
    Beschreven(si.VrdBeginMp, "Voorraad begin melkproducten", meld);
    Beschreven(si.VrdAanlegGk, "Aanleg graslandproducten", meld);
    Beschreven(si.VrdAanlegSm, "Aanleg snijmais", meld);
    Beschreven(si.VrdAanlegNt, "Aanleg overig ruwvoer en natte bijproducten", meld);
    Beschreven(si.VrdAanlegKv, "Aanleg krachtvoeders en mineralen", meld);
    Beschreven(si.VrdAanlegMp, "Aanleg melkproducten", meld);
    Beschreven(si.VrdEindGk, "Voorraad eind graslandproducten", meld);
    Beschreven(si.VrdEindSm, "Voorraad eind snijmais", meld);
    Beschreven(si.VrdEindNt, "Voorraad eind overig ruwvoer en natte bijproducten", meld);
    Beschreven(si.VrdEindKv, "Voorraad eind krachtvoeders en mineralen", meld);
    Beschreven(si.VrdEindMp, "Voorraad eind melkproducten", meld);
}

// --- the ZUZ editions' stocks of grass silage and maize ------------------------------------------

template <typename L>
E SomHoev(const L& lijst) {
    // Only quantities above zero are added, so a negative or NaN batch can neither lower the total
    // nor spoil it.
    E s = 0;
    for (const RecVoorraadPartij& p : lijst)
        if (const float h = TekstNaarGetal(p.Hoev); h > 0) s += h;
    return s;
}

void ZuzVoorraden(const TSchermInvoer& si, TMelder& meld) {
    if (si.Release != zuz_controle && si.Release != zuz_melkvee && si.Release != zuz_jongvee) return;
    struct TVoorraad {
        E som;
        const char* naam;
    };
    // Grass and maize are added per moment, so one may be absent: no grass silage with 40 of maize
    // passes. Each moment must hold a stock of its own, and a full opening stock does not make up
    // for an empty closing one.
    const TVoorraad voorraden[] = {{SomHoev(si.VrdBeginGk) + SomHoev(si.VrdBeginSm), "Voorraad begin"},
                                   {SomHoev(si.VrdAanlegGk) + SomHoev(si.VrdAanlegSm), "Aanleg"},
                                   {SomHoev(si.VrdEindGk) + SomHoev(si.VrdEindSm), "Voorraad eind"}};
    for (const TVoorraad& v : voorraden)
        if (!(v.som > 0.1L)) meld(std::string(v.naam) + ": Er moet een voorraad aan graskuil+mais aanwezig zijn");
}

}  // namespace

// Only builds the text; the caller has already decided that the value is outside. Two decimals
// match the hundredths in which areas are compared, so a reported area also looks different from
// the limit it broke.
std::string BuitenGrens(double waarde, double onder, double boven, const char* eenheid) {
    return FormatFloat("0.00", waarde) + " " + eenheid + ", toegestaan " + FormatFloat("0.00", onder) + " tot " +
           FormatFloat("0.00", boven) + " " + eenheid;
}

// Expects the calculation input converted from this same screen input, since several groups set a
// value of one against a total of the other.
void BevindingenBladen(const TSchermInvoer& si, const TRekenInvoer& ri, std::string& bevindingen) {
    TMelder meld(bevindingen);
    Omschrijvingen(si, meld);
    ZuzVoorraden(si, meld);
    // A run with only jnRekenMarvic set skips these five groups but still gets the manure groups
    // below; a jnRekenKringloop run gets both.
    if (ri.jnRekenKringloop) {
        Intensief(si, meld);
        Teeltwijze(si, ri, meld);
        Verkopen(si, meld);
        Volgoogsten(ri, meld);
        Energieverbruik(si, meld);
    }
    if (ri.jnRekenKringloop || ri.jnRekenMarvic) {
        Scheiden(si, meld);
        Substraat(si, meld);
        TanAandelen(si, meld);
    }
}

}  // namespace tolvane
