// Sections BEDRIJF (herd, milk, stalls, land, grazing systems, usage room), OVGRAASDIER,
// INTENSIEF and AKKERBOUW of the schema-13 reader.

#include <cmath>
#include <string>

#include "model/field_ranges.h"

#include "xml/read_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013lezer {

namespace {

// A value held to the range of its element in the table of ranges; a value without order becomes
// the maximum. The change is told where the run reads the value (an age of animals that came).
single Begrensd(const TPlanLezing& l, single w, const std::string& element) {
    // The table is keyed by the element's path in the document. A path it does not hold raises, so
    // a misspelt path in a caller stops the reading instead of letting a value through unbounded.
    const TVeldBereik* r = BereikVanElement(element);
    if (!r) throw EFout("Geen bereik voor element " + element);
    const single lo = static_cast<single>(r->min), hi = static_cast<single>(r->max);
    single uit = w;
    // NaN compares false with both bounds and would slip through them, hence the separate test;
    // infinities need none, as the comparisons catch them.
    if (uit > hi || std::isnan(uit)) uit = hi;
    if (uit < lo) uit = lo;
    // NaN equals nothing, itself included, so its replacement counts as a change too. Gelezen
    // looks at the input as filled so far; where it says no, the value is still bounded, only
    // without a message.
    if (!(uit == w) && r->Gelezen(l.Invoer, true))
        MeldAangepast(l.Meldingen, l.Plan, AangepastMelding(NaamVan(*r), w, uit));
    return uit;
}

// --- BEDRIJF ------------------------------------------------------------------------------

using zr013::kVee, zr013::VeeRegel;
using S = TSchermInvoer;
// A plan of the first option holds only the numbers present.
constexpr VeeRegel kVeeBeperkt[] = {
    {"koe", "aanwezig", &S::nKoe, true},
    {"pink", "aanwezig", &S::nPink, false},
    {"kalf", "aanwezig", &S::nKalf, false},
};

// One loop serves both tables: the array reference carries the row count, and each row's member
// pointer names the field to fill. A row skipped for the farm type leaves its field as the new
// plan had it.
template <std::size_t N>
void LeesVee(const TPlanLezing& l, const Element& veestapel, TSchermInvoer& inv, const VeeRegel (&regels)[N],
             bool begrensd) {
    for (const VeeRegel& r : regels) {
        if (r.AlleenMelkvee && inv.TypeBedrijfNr != 1) continue;
        single w = Getal(Kind(veestapel, r.Groep), r.Tag);
        // This path must be spelt exactly as in the table of ranges, since Begrensd raises on an
        // unknown one.
        if (begrensd && r.Begrensd)
            w = Begrensd(l, w, std::string("BEDRIJF/Veestapel/") + r.Groep + "/" + r.Tag);
        inv.*r.Veld = w;
    }
}

constexpr TVeldRij kMelkInhoud[] = {
    TOLVANE_KOLOM("pcvet", RecMelk, PcVet), TOLVANE_KOLOM("pceiwit", RecMelk, PcEiwit),
    TOLVANE_KOLOM("ghfosfor", RecMelk, GhFosfor), TOLVANE_KOLOM("ghureum", RecMelk, GhUreum),
};

// The four contents are read for factory milk whatever its quantity, but for milk processed on the
// farm only when its quantity is above zero; without it they keep the values of a new plan. Milk
// fed to calves and other production have a quantity alone.
void LeesMelk(const zr::TXMLMelkType& melk, TSchermInvoer& inv) {
    inv.Melk_LevFabriek.KgMelk = Getal(melk.LeveringFabr(), "kgmelk");
    LeesGetallen(melk.LeveringFabr(), inv.Melk_LevFabriek, kMelkInhoud);
    inv.Melk_ZelfZuivel.KgMelk = Getal(melk.ZelfZuivelen(), "kgmelk");
    if (IsPositief(inv.Melk_ZelfZuivel.KgMelk)) LeesGetallen(melk.ZelfZuivelen(), inv.Melk_ZelfZuivel, kMelkInhoud);
    inv.Melk_Voeren.KgMelk = Getal(melk.VoerenKalf(), "kgmelk");
    inv.Melk_Overig.KgMelk = Getal(melk.ProdOverig(), "kgmelk");
}

void LeesStallen(const TPlanLezing& l, const zr::TXMLMestType& mest) {
    TSchermInvoer& inv = l.Invoer;
    const auto stallen = mest.Stal();
    // Stalls beyond the size of the array are dropped with a message that also goes into the
    // plan's Aangepast text, so the loop cannot write past the end.
    const int n = BinnenGrens(l, stallen, mest, "Stal", static_cast<int>(ArrStallen::Aantal), "stallen");
    for (int k = 1; k <= n; ++k) {
        // The document list counts from 0 and Stallen from 1: the first Stal element goes to
        // Stallen[1].
        const zr::TXMLStalType el = stallen[k - 1];
        RecStal& stal = inv.Stallen[k];
        stal.StalCod = el.stalcod();
        if (inv.TypeBedrijfNr == 1) stal.nKoe = Getal(el, "nkoe");
        stal.nPink = Getal(el, "npink");
        stal.nKalf = Getal(el, "nkalf");
        const auto& vraag = l.Opties.Normvragen.StalPrimScheid;
        // The profile decides when primapart counts. In the first case the norm store is asked
        // about the housing code just read, so StalCod has to be filled before this point; an
        // empty hook counts as a no. Where the element is not read, PrimApart keeps its value from
        // the new plan.
        switch (l.Profiel.PrimApartLezen) {
            case TZRProfiel::PrimApart::AlsStalHetToelaat:
                if (LeestKring(inv, l.Profiel) && vraag && vraag(l.Normen, stal.StalCod))
                    stal.PrimApart = el.primapart();
                break;
            case TZRProfiel::PrimApart::AlleenKring:
                if (LeestKring(inv, l.Profiel)) stal.PrimApart = el.primapart();
                break;
            case TZRProfiel::PrimApart::Nooit: break;
        }
    }
    inv.PcDrijfMk = Getal(mest, "pcdrijf_mk");
    inv.PcDrijfPi = Getal(mest, "pcdrijf_pi");
    inv.PcDrijfKa = Getal(mest, "pcdrijf_ka");
}

using zr013::GrondRegel;
using zr013::kGrond;
using zr013::kKlasseTags;

single Som(const TSchermInvoer& inv, const GrondRegel& r) {
    single som = 0;
    for (auto veld : r.Klasse) som += inv.*veld;
    return som;
}

// Hours are read for the systems that have them, held to their range in every schema: one value
// gives one outcome whichever version the document is.
void LeesSysteem(const TPlanLezing& l, RecSysteem& rec, const Element& el, const char* tag, bool uren,
                 bool natuurPositief) {
    // A system without days is not in use: its hours and nature share are left untouched, and no
    // message about hours out of range can arise.
    rec.Dgn = Getal(el, "dagen");
    if (!IsPositief(rec.Dgn)) return;
    if (uren) rec.Uur = Begrensd(l, Getal(el, "uren"), std::string("BEDRIJF/Systeem/") + tag + "/uren");
    if (natuurPositief) rec.Vgn = Getal(el, "pcnatuur");
}

using zr013::kSystemen;
using zr013::SysteemRegel;

}  // namespace

// Needs OptieNr and TypeBedrijfNr, which choose the tables and elements here, so the header must
// be read first. It also leaves the area totals in l.Opp for later sections.
void LeesBEDRIJF(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLBEDRIJFType bedrijf = l.El.BEDRIJF();

    const zr::TXMLVeestapelType veestapel = bedrijf.Veestapel();
    if (inv.OptieNr == 1)
        LeesVee(l, veestapel, inv, kVeeBeperkt, l.Profiel.LeeftijdenBegrensd);
    else
        LeesVee(l, veestapel, inv, kVee, l.Profiel.LeeftijdenBegrensd);
    inv.VeerasNr = veestapel.rasnr();
    if (inv.TypeBedrijfNr == 2) {
        inv.LftJvAan = Getal(veestapel, "lftjvaan");
        inv.LftJvAfv = Getal(veestapel, "lftjvafv");
    }

    if (inv.TypeBedrijfNr == 1) LeesMelk(bedrijf.Melk(), inv);
    LeesStallen(l, bedrijf.Mest());

    const zr::TXMLGrondType grond = bedrijf.Grond();
    for (const GrondRegel& r : kGrond) {
        const Element gebruik = Kind(grond, r.Tag);
        for (int k = 0; k < 5; ++k) inv.*r.Klasse[k] = Getal(gebruik, kKlasseTags[k]);
    }
    // The totals go by row position: rows 0 to 3 of kGrond must stay nature, grassland, maize and
    // arable land. They can only be taken once the loop above has filled the class fields.
    l.Opp.Natuur = Som(inv, kGrond[0]);
    l.Opp.Graspr = Som(inv, kGrond[1]);
    l.Opp.Mais = Som(inv, kGrond[2]);
    l.Opp.Akker = Som(inv, kGrond[3]);
    l.Opp.MaisAkker = l.Opp.Mais + l.Opp.Akker;

    const zr::TXMLSysteemType systeem = bedrijf.Systeem();
    const bool natuur = IsPositief(l.Opp.Natuur);
    for (const SysteemRegel& r : kSystemen) {
        if (r.AlleenMelkvee && inv.TypeBedrijfNr != 1) continue;
        Bewaakt(FoutIn("LeesSysteem"), [&] {
            LeesSysteem(l, inv.*r.Veld, Kind(systeem, r.Tag), r.Tag, r.Uren, natuur);
        });
    }

    const zr::TXMLGebruiksruimteType ruimte = bedrijf.Gebruiksruimte();
    inv.GebrRuimte_Dm1 = Getal(ruimte, "stikstof_dm");
    if (LeestKring(inv, l.Profiel)) inv.GebrRuimte_Tot1 = Getal(ruimte, "stikstof_tot");
    inv.GebrRuimte_Tot2 = Getal(ruimte, "fosfaat_tot");
}

// --- OVGRAASDIER, INTENSIEF, AKKERBOUW ------------------------------------------------------

namespace {

// Position fixes the place in OvGraas: rund104 goes to OvGraas[1], buffel992 to OvGraas[17]. The
// six cattle tags must stay in front, because the caller recognises cattle by k <= 6.
constexpr const char* kOvgTags[17] = {"rund104",   "rund120",   "rund115",   "rund116",  "rund117",  "rund122",
                                      "schaap550", "schaap551", "schaap552", "geit600",  "geit601",  "geit602",
                                      "paard941",  "paard943",  "ezel961",   "buffel991", "buffel992"};
// Position fixes the category and the number in the error label: gspbiggen is Categorie[3] and
// fails under "LeesIntensief-3".
constexpr const char* kIntensiefTags[7] = {"zeugkraam", "zeuggusdr", "gspbiggen", "vlsvarken",
                                           "leghennen", "vlskuiken", "witvlkalf"};

// With the cycle option the animal movements are read, internal ones for cattle alone; without it
// a single yes or no on own feed takes their place. Zero animals end the reading after the count.
void LeesOvGraas(RecOvGraas& rec, const Element& el, bool rund, bool kring) {
    rec.nDieren = Getal(el, "gemaanw");
    if (!IsPositief(rec.nDieren)) return;
    rec.PcDrijf = Getal(el, "pcdrijf");
    if (kring) {
        if (rund) rec.nIntern = Getal(el, "intern");
        rec.nAankoop = Getal(el, "aankoop");
        rec.nVerkoop = Getal(el, "verkoop");
    } else {
        rec.jnEigenVoer = el.LeesBoolean("eigenvoer");
    }
}

void LeesIntensief(RecIntensief& rec, const Element& el) {
    rec.nDieren = Getal(el, "ndieren");
    if (!IsPositief(rec.nDieren)) return;
    rec.PcDrijf = Getal(el, "pcdrijf");
    rec.StalCod = el.LeesTekst("stalcod");
}

// Only places 4 and 5 of the quantities are filled here. The by-product follows only if the norm
// store grants one to crop k, so k must be the crop's number in the norms.
void LeesAkkerbouwOogst(const TPlanLezing& l, int k, RecAkkerbouwGewas& rec, const Element& el) {
    rec.HpHoev[4] = Getal(el, "hpafvoer");
    rec.HpHoev[5] = Getal(el, "hpoverig");
    rec.HpGehAfN = Getal(el, "hpgehafn");
    rec.HpGehAfP = Getal(el, "hpgehafp");
    const auto& vraag = l.Opties.Normvragen.GewasMetBP;
    if (!vraag || !vraag(l.Normen, k)) return;
    rec.BpHoev[4] = Getal(el, "bpafvoer");
    rec.BpHoev[5] = Getal(el, "bpstrooi");
    rec.BpGehAfN = Getal(el, "bpgehafn");
    rec.BpGehAfP = Getal(el, "bpgehafp");
}

void LeesAkkerbouw(const TPlanLezing& l, int k, RecAkkerbouwGewas& rec, const Element& el) {
    rec.Opp_Gras = Getal(el, "opp_gras");
    rec.Opp_Mais = Getal(el, "opp_mais");
    single akker = 0;
    if (l.Profiel.AkkerGesplitst) {
        rec.Opp_AkkH = Getal(el, "opp_akkh");
        rec.Opp_AkkV = Getal(el, "opp_akkv");
        akker = rec.Opp_AkkH + rec.Opp_AkkV;
    } else {
        // One area on arable land; the completion splits it into main and second crop.
        rec.Opp_Akker = Getal(el, "opp_akker");
        akker = rec.Opp_Akker;
    }
    // Harvest is read only for a crop with some area. With 0 grass, 0 maize, 1.5 in opp_akkh and
    // 0.5 in opp_akkv the sum is 2 and the harvest is read; with all areas 0 its elements are
    // ignored.
    if (IsPositief(rec.Opp_Gras + rec.Opp_Mais + akker))
        Bewaakt(FoutIn("LeesAkkerbouwOogst-" + std::to_string(k)),
                  [&] { LeesAkkerbouwOogst(l, k, rec, Kind(el, "oogst")); });
}

}  // namespace

void LeesOVGRAASDIER(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLOVGRAASDIERType sectie = l.El.OVGRAASDIER();
    inv.jnOvGraas = sectie.aanwezig();
    if (!inv.jnOvGraas) return;
    // Relies on the nature area summed by LeesBEDRIJF, so this section has to come after it.
    if (l.Profiel.OvgVgnWeid && IsPositief(l.Opp.Natuur)) inv.WeidOvg_Vgn = Getal(sectie, "vgn_weid");
    const bool kring = LeestKring(inv, l.Profiel);
    for (int k = 1; k <= 17; ++k)
        Bewaakt(FoutIn("LeesOvGraas"),
                  [&] { LeesOvGraas(inv.OvGraas[k], Kind(sectie, kOvgTags[k - 1]), k <= 6, kring); });
}

void LeesINTENSIEF(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLINTENSIEFType sectie = l.El.INTENSIEF();
    inv.jnIntensief = sectie.aanwezig();
    if (!inv.jnIntensief) return;
    inv.Intensief.StalBalans.Ton = Getal(sectie, "stalbalans_ton");
    inv.Intensief.StalBalans.kgN = Getal(sectie, "stalbalans_n");
    inv.Intensief.StalBalans.kgP2O5 = Getal(sectie, "stalbalans_p2o5");
    for (int k = 1; k <= 7; ++k)
        Bewaakt(FoutIn("LeesIntensief-" + std::to_string(k)),
                  [&] { LeesIntensief(inv.Intensief.Categorie[k], Kind(sectie, kIntensiefTags[k - 1])); });
}

void LeesAKKERBOUW(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLAKKERBOUWType sectie = l.El.AKKERBOUW();
    inv.jnAkkerbouw = sectie.aanwezig();
    if (!inv.jnAkkerbouw) return;
    // The same k picks the tag, the record and the crop number put to the norm store, so the order
    // of kGewasTags must match the crop numbering of the norms.
    for (int k = 1; k <= 15; ++k)
        Bewaakt(FoutIn("LeesAkkerbouw" + std::to_string(k)),
                  [&] { LeesAkkerbouw(l, k, inv.Akkerbouw.Gewassen[k], Kind(sectie, kGewasTags[k - 1])); });
    inv.Akkerbouw.OppBraak = Getal(sectie, "oppbraak");
}

}  // namespace tolvane::zr013lezer
