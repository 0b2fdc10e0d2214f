// Sections BEDRIJF (herd, milk, stalls, land, grazing systems, usage room), OVGRAASDIER,
// INTENSIEF and AKKERBOUW of the schema-13 writer.

#include "norms/norm_store.h"
#include "xml/write_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013schrijver {

namespace {

// --- BEDRIJF ------------------------------------------------------------------------------

using zr013::kVee, zr013::VeeRegel;

// A quantity of zero ends the record after kgmelk, so no contents go out for milk that is not
// there. With alles the contents follow regardless; SchrijfBEDRIJF asks that for the factory
// delivery only.
void SchrijfMelkRec(const Element& el, const RecMelk& rec, bool alles) {
    ZetGetal(el, "kgmelk", rec.KgMelk);
    if (!alles && !IsPositief(rec.KgMelk)) return;
    ZetGetal(el, "pcvet", rec.PcVet);
    ZetGetal(el, "pceiwit", rec.PcEiwit);
    ZetGetal(el, "ghfosfor", rec.GhFosfor);
    ZetGetal(el, "ghureum", rec.GhUreum);
}

using zr013::GrondRegel;
using zr013::kGrond;
using zr013::kKlasseTags;

using zr013::kSystemen;
using zr013::SysteemRegel;

void SchrijfSysteem(const RecSysteem& rec, const Element& el) {
    ZetGetal(el, "dagen", rec.Dgn);
    ZetGetal(el, "uren", rec.Uur);
    ZetGetal(el, "pcnatuur", rec.Vgn);
}

}  // namespace

// The farm type steers what is written: type 1, dairy, gets the milk block, the cow counts and the
// table rows marked AlleenMelkvee; type 2 gets the young-stock ages. The manure percentages, land
// and usage room go out for any type.
void SchrijfBEDRIJF(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const bool melkvee = inv.TypeBedrijfNr == 1;
    const zr::TXMLBEDRIJFType bedrijf = s.El.BEDRIJF();

    const zr::TXMLVeestapelType veestapel = bedrijf.Veestapel();
    for (const VeeRegel& r : kVee)
        if (melkvee || !r.AlleenMelkvee) ZetGetal(Kind(veestapel, r.Groep), r.Tag, inv.*r.Veld);
    veestapel.ZetInteger("rasnr", inv.VeerasNr);
    // The young-stock ages, which the reader takes from a rearing farm.
    if (inv.TypeBedrijfNr == 2) {
        ZetGetal(veestapel, "lftjvaan", inv.LftJvAan);
        ZetGetal(veestapel, "lftjvafv", inv.LftJvAfv);
    }

    if (melkvee) {
        const zr::TXMLMelkType melk = bedrijf.Melk();
        SchrijfMelkRec(melk.LeveringFabr(), inv.Melk_LevFabriek, true);
        SchrijfMelkRec(melk.ZelfZuivelen(), inv.Melk_ZelfZuivel, false);
        SchrijfMelkRec(melk.VoerenKalf(), inv.Melk_Voeren, false);
        SchrijfMelkRec(melk.ProdOverig(), inv.Melk_Overig, false);
    }

    const zr::TXMLMestType mest = bedrijf.Mest();
    for (int k = 1; k <= static_cast<int>(ArrStallen::Aantal); ++k) {
        const RecStal& stal = inv.Stallen[k];
        // A stall without a code is skipped and leaves no gap: codes in slots 1 and 3 give two
        // Stal elements in a row. TerugleesVerschillen allows for this by packing the rows the
        // same way.
        if (stal.StalCod.empty()) continue;
        const Element rij = NieuwItem(mest, "Stal");
        rij.ZetTekst("stalcod", stal.StalCod);
        if (melkvee) ZetGetal(rij, "nkoe", stal.nKoe);
        ZetGetal(rij, "npink", stal.nPink);
        ZetGetal(rij, "nkalf", stal.nKalf);
        rij.ZetBoolean("primapart", stal.PrimApart);
    }
    ZetGetal(mest, "pcdrijf_mk", inv.PcDrijfMk);
    ZetGetal(mest, "pcdrijf_pi", inv.PcDrijfPi);
    ZetGetal(mest, "pcdrijf_ka", inv.PcDrijfKa);

    const zr::TXMLGrondType grond = bedrijf.Grond();
    for (const GrondRegel& r : kGrond) {
        const Element gebruik = Kind(grond, r.Tag);
        // The five tags of kKlasseTags and the five fields of a row go by the same index, so their
        // orders have to agree.
        for (int k = 0; k < 5; ++k) ZetGetal(gebruik, kKlasseTags[k], inv.*r.Klasse[k]);
    }

    const zr::TXMLSysteemType systeem = bedrijf.Systeem();
    for (const SysteemRegel& r : kSystemen)
        if (melkvee || !r.AlleenMelkvee)
            Bewaakt(FoutIn("SchrijfSysteem"), [&] { SchrijfSysteem(inv.*r.Veld, Kind(systeem, r.Tag)); });

    const zr::TXMLGebruiksruimteType ruimte = bedrijf.Gebruiksruimte();
    ZetGetal(ruimte, "stikstof_dm", inv.GebrRuimte_Dm1);
    ZetGetal(ruimte, "stikstof_tot", inv.GebrRuimte_Tot1);
    ZetGetal(ruimte, "fosfaat_tot", inv.GebrRuimte_Tot2);
}

// --- OVGRAASDIER, INTENSIEF, AKKERBOUW ------------------------------------------------------

namespace {

// The first six categories are cattle, which carry the animals of their own rearing.
constexpr const char* kOvgTags[17] = {"rund104",   "rund120",   "rund115",   "rund116",  "rund117",  "rund122",
                                      "schaap550", "schaap551", "schaap552", "geit600",  "geit601",  "geit602",
                                      "paard941",  "paard943",  "ezel961",   "buffel991", "buffel992"};
constexpr int kRunderen = 6;
// Order matters: entry k - 1 belongs to Categorie[k], so swapping two tags would put one
// category's animals under another's name.
constexpr const char* kIntensiefTags[7] = {"zeugkraam", "zeuggusdr", "gspbiggen", "vlsvarken",
                                           "leghennen", "vlskuiken", "witvlkalf"};

void SchrijfOvGraas(const RecOvGraas& rec, const Element& el, bool metIntern) {
    ZetGetal(el, "gemaanw", rec.nDieren);
    // The count is written even when it is zero; the rest follows only with animals present. A
    // category without animals thus still has its element, with gemaanw alone.
    if (!IsPositief(rec.nDieren)) return;
    if (metIntern) ZetGetal(el, "intern", rec.nIntern);
    ZetGetal(el, "aankoop", rec.nAankoop);
    ZetGetal(el, "verkoop", rec.nVerkoop);
    ZetGetal(el, "pcdrijf", rec.PcDrijf);
    // Outside the full cycle the reader needs it for every category with animals.
    el.ZetBoolean("eigenvoer", rec.jnEigenVoer);
}

void SchrijfIntensief(const RecIntensief& rec, const Element& el) {
    ZetGetal(el, "ndieren", rec.nDieren);
    if (!IsPositief(rec.nDieren)) return;
    ZetGetal(el, "pcdrijf", rec.PcDrijf);
    el.ZetTekst("stalcod", rec.StalCod);
}

void SchrijfAkkerbouwOogst(const TPlanSchrijving& s, int k, const RecAkkerbouwGewas& rec, const Element& el) {
    // Of the quantities in HpHoev and BpHoev only entries 4 and 5 go into the document; entry 5 is
    // hpoverig in the first and bpstrooi in the second.
    ZetGetal(el, "hpafvoer", rec.HpHoev[4]);
    ZetGetal(el, "hpoverig", rec.HpHoev[5]);
    ZetGetal(el, "hpgehafn", rec.HpGehAfN);
    ZetGetal(el, "hpgehafp", rec.HpGehAfP);
    // The store is tested before it is asked, so a null pointer simply means no by-product. The
    // crop number k, 1 to 15, picks the norm row as it picks the plan's crop.
    if (!s.Normen || !s.Normen->Normen_Akkerbouw()[k].Gewas_MetBP) return;
    ZetGetal(el, "bpafvoer", rec.BpHoev[4]);
    ZetGetal(el, "bpstrooi", rec.BpHoev[5]);
    ZetGetal(el, "bpgehafn", rec.BpGehAfN);
    ZetGetal(el, "bpgehafp", rec.BpGehAfP);
}

void SchrijfAkkerbouw(const TPlanSchrijving& s, int k, const RecAkkerbouwGewas& rec, const Element& el) {
    ZetGetal(el, "opp_gras", rec.Opp_Gras);
    ZetGetal(el, "opp_mais", rec.Opp_Mais);
    ZetGetal(el, "opp_akkh", rec.Opp_AkkH);
    ZetGetal(el, "opp_akkv", rec.Opp_AkkV);
    // The harvest block needs some area: 0 + 0 + 2.5 writes oogst, three zeros leave it out. The
    // sum takes Opp_Akker, not the Opp_AkkH and Opp_AkkV written above, so that field must be
    // filled in the plan too.
    if (IsPositief(rec.Opp_Gras + rec.Opp_Mais + rec.Opp_Akker))
        Bewaakt(FoutIn("SchrijfAkkerbouwOogst-" + std::to_string(k)),
                [&] { SchrijfAkkerbouwOogst(s, k, rec, Kind(el, "oogst")); });
}

}  // namespace

void SchrijfOVGRAASDIER(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLOVGRAASDIERType sectie = s.El.OVGRAASDIER();
    sectie.ZetBoolean("aanwezig", inv.jnOvGraas);
    if (!inv.jnOvGraas) return;
    // The total comes from MaakXML_ZR013, which adds up the five nature areas; without nature land
    // vgn_weid is left out.
    if (IsPositief(s.Opp.Natuur)) ZetGetal(sectie, "vgn_weid", inv.WeidOvg_Vgn);
    // OvGraas counts from 1 and the tags from 0. The last argument is true for k = 1 to 6, so
    // rund122 still gets intern and schaap550, at k = 7, does not.
    for (int k = 1; k <= 17; ++k)
        Bewaakt(FoutIn("SchrijfOvGraas"),
                [&] { SchrijfOvGraas(inv.OvGraas[k], Kind(sectie, kOvgTags[k - 1]), k <= kRunderen); });
}

void SchrijfINTENSIEF(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLINTENSIEFType sectie = s.El.INTENSIEF();
    sectie.ZetBoolean("aanwezig", inv.jnIntensief);
    if (!inv.jnIntensief) return;
    // The stall balance belongs to the section as a whole and goes out as soon as the section is
    // present, even if the seven categories hold no animals.
    ZetGetal(sectie, "stalbalans_ton", inv.Intensief.StalBalans.Ton);
    ZetGetal(sectie, "stalbalans_n", inv.Intensief.StalBalans.kgN);
    ZetGetal(sectie, "stalbalans_p2o5", inv.Intensief.StalBalans.kgP2O5);
    for (int k = 1; k <= 7; ++k)
        Bewaakt(FoutIn("SchrijfIntensief-" + std::to_string(k)),
                [&] { SchrijfIntensief(inv.Intensief.Categorie[k], Kind(sectie, kIntensiefTags[k - 1])); });
}

void SchrijfAKKERBOUW(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLAKKERBOUWType sectie = s.El.AKKERBOUW();
    sectie.ZetBoolean("aanwezig", inv.jnAkkerbouw);
    // An absent section is written as aanwezig false and nothing else, so crops and fallow area
    // still held in the plan do not reach the document.
    if (!inv.jnAkkerbouw) return;
    for (int k = 1; k <= 15; ++k)
        Bewaakt(FoutIn("SchrijfAkkerbouw" + std::to_string(k)),
                [&] { SchrijfAkkerbouw(s, k, inv.Akkerbouw.Gewassen[k], Kind(sectie, kGewasTags[k - 1])); });
    ZetGetal(sectie, "oppbraak", inv.Akkerbouw.OppBraak);
}

}  // namespace tolvane::zr013schrijver
