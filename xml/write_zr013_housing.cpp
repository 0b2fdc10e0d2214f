// Sections HUISVESTING (milking parlours, manure storage, bedding), ENERGIE and EXTRA of the
// schema-13 writer.

#include "xml/write_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013schrijver {

namespace {

// An absent parlour carries jnaanwezig alone. For a present one the system number picks the middle
// part: 3 and higher gives the number of systems and the cleaning system; 2 and lower, zero
// included, gives nmelkstellen, nmelkmalennr and ruimeleiding. The other elements are common to
// both.
void SchrijfMelkstal(const RecMelkstal& rec, const Element& el) {
    el.ZetBoolean("jnaanwezig", rec.jnAanwezig);
    if (!rec.jnAanwezig) return;
    el.ZetInteger("pcaandeel", rec.PcAandeel);
    el.ZetInteger("melksysteemnr", rec.MelkSysteemNr);
    if (rec.MelkSysteemNr > 2) {  // automatic milking
        el.ZetInteger("namssystemen", rec.nAmsSystemen);
        el.ZetInteger("reinsysteemnr", rec.ReinSysteemNr);
    } else {
        el.ZetInteger("nmelkstellen", rec.nMelkstellen);
        el.ZetInteger("nmelkmalennr", rec.nMelkmalenNr);
        el.ZetBoolean("ruimeleiding", rec.RuimeLeiding);
    }
    el.ZetInteger("reinafvoernr", rec.ReinAfvoerNr);
    el.ZetInteger("energiebronnr", rec.EnergieBronNr);
    el.ZetBoolean("warmeterug", rec.WarmeTerug);
    el.ZetBoolean("voorkoeler", rec.VoorKoeler);
}

// Use by other grazing animals or intensive stock is written only if that section is present in
// the plan; the caller passes the same flags that SchrijfOVGRAASDIER and SchrijfINTENSIEF write as
// aanwezig.
void SchrijfStrooiselGebruik(const RecStrooiBest& rec, const Element& el, bool ovGraas, bool intensief) {
    ZetGetal(el, "melkvee", rec.Melkvee);
    if (ovGraas) ZetGetal(el, "ovgraas", rec.OvGraas);
    if (intensief) ZetGetal(el, "intensief", rec.Intensief);
}

}  // namespace

void SchrijfHUISVESTING(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLHUISVESTINGType sectie = s.El.HUISVESTING();

    if (inv.TypeBedrijfNr == 1) {
        // Parlours are written for each slot, also the absent ones, so their positions hold
        // without the packing that stalls and stock rows need.
        for (int k = 1; k <= static_cast<int>(ArrMelkstallen::Aantal); ++k)
            SchrijfMelkstal(inv.Melkstallen[k], NieuwItem(sectie, "Melkstallen"));
        const Element opslag = sectie.Mestopslag();
        ZetGetal(opslag, "capmestopslag", inv.CapMestopslag);
        opslag.ZetBoolean("methoxi_aanwezig", inv.MethOxi_Aanwezig);
        opslag.ZetInteger("methoxi_soortnr", inv.MethOxi_SoortNr);
        ZetGetal(opslag, "methoxi_capopslag", inv.MethOxi_Opslag);
    }

    const zr::TXMLStrooiselType strooisel = sectie.Strooisel();
    strooisel.Akkerbouw().ZetTekst("vrdeind", inv.StrooiIntern_Ev);
    strooisel.Akkerbouw().ZetTekst("afvoer", inv.StrooiIntern_Afv);

    using P = RecStrooiselPartij;
    struct Tekst {
        const char* Tag;
        std::string P::*Veld;
    };
    static constexpr Tekst kPartij[] = {{"aanvoer", &P::Aanvoer},   {"afvoer", &P::Afvoer}, {"vrdbegin", &P::VrdBegin},
                                        {"vrdeind", &P::VrdEind},   {"stikstof", &P::N},    {"fosfor", &P::P}};
    for (int i = 1; i <= static_cast<int>(ArrStrooisels::Aantal); ++i) {
        const P& p = inv.Strooisels[i];
        // A row without description is skipped whatever else it holds, and later rows move up in
        // the document; PakZoalsGeschreven packs Strooisels by the same test.
        if (p.Omschr.empty()) continue;
        const Element rij = NieuwItem(strooisel, "Voorraad");
        rij.ZetTekst("omschrijving", p.Omschr);
        rij.ZetInteger("soortnr", p.SoortNr);
        for (const Tekst& t : kPartij) rij.ZetTekst(t.Tag, p.*t.Veld);
    }

    for (const zr013::StrooiselGebruik& g : zr013::kStrooiselGebruik)
        Bewaakt(FoutIn("SchrijfStrooiselGebruik"), [&] {
            SchrijfStrooiselGebruik(inv.*g.Veld, Kind(strooisel, g.Tag), inv.jnOvGraas, inv.jnIntensief);
        });
}

// --- ENERGIE and EXTRA -------------------------------------------------------------------------

void SchrijfENERGIE(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLENERGIEType sectie = s.El.ENERGIE();
    const zr::TXMLEneVerbruikType verbruik = sectie.EneVerbruik();

    using zr013::Drager, zr013::kDragers;
    // Three passes run over the carriers: presence, then registration, then the amounts. The first
    // two write their flag for each carrier, true or false; the last only touches carriers with
    // registration on.
    for (const Drager& d : kDragers) Kind(verbruik, d.Tag).ZetBoolean("aanwezig", inv.*d.Aanwezig);

    const zr::TXMLEneProductieType prod = sectie.EneProductie();
    prod.ZetBoolean("elek_aanw", inv.EneProdEleAanw);
    // With the flag off, amounts left in the plan stay out of the document; the gas block below
    // works the same way.
    if (inv.EneProdEleAanw) {
        ZetGetal(prod, "elek_prod", inv.EneProdEleBedr);
        ZetGetal(prod, "elek_terug", inv.EneProdEleTerug);
        static constexpr const char* kHerkomst[] = {"elek_pczon", "elek_pcwind", "elek_pcbiomassa", "elek_pcoverig"};
        // EneProdEleHerk counts from 1: k = 1 goes to elek_pczon, k = 4 to elek_pcoverig.
        for (int k = 1; k <= 4; ++k) ZetGetal(prod, kHerkomst[k - 1], inv.EneProdEleHerk[k]);
    }
    prod.ZetBoolean("gas_aanw", inv.EneProdGasAanw);
    if (inv.EneProdGasAanw) {
        ZetGetal(prod, "gas_prod", inv.EneProdGasBedr);
        ZetGetal(prod, "gas_terug", inv.EneProdGasTerug);
    }

    for (const Drager& d : kDragers) Kind(verbruik, d.Tag).ZetBoolean("registratie", inv.*d.Registratie);
    for (const Drager& d : kDragers) {
        // The inner brackets are needed: ! binds tighter than .* and would otherwise be applied to
        // the plan itself.
        if (!(inv.*d.Registratie)) continue;
        const Element el = Kind(verbruik, d.Tag);
        const RecEneRegis& r = inv.EneVerbruikRegis.*d.Regis;
        el.ZetBoolean("registratie", true);
        ZetGetal(el, "totaal", r.Totaal);
        ZetGetal(el, "overig", r.Overig);
    }
    // Contract work has no registration flag of its own here; its amounts follow jnEneRegis_Dies.
    if (inv.jnEneRegis_Dies) {
        ZetGetal(verbruik.Loonwerk(), "totaal", inv.EneVerbruikRegis.LwLtr.Totaal);
        ZetGetal(verbruik.Loonwerk(), "overig", inv.EneVerbruikRegis.LwLtr.Overig);
    }

    const zr::TXMLEneGroenType groen = sectie.EneGroen();
    ZetGetal(groen, "pcelek", inv.EneGroen_PcElek);
    ZetGetal(groen, "pcgas", inv.EneGroen_PcGas);
    ZetGetal(groen, "pcdies", inv.EneGroen_PcDies);
}

// Each value goes out whether or not its flag is set, so a factor or percentage held in the plan
// stays in the document with jnspec false. This differs from the energy production, where the flag
// holds the amounts back.
void SchrijfEXTRA(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLEXTRAType sectie = s.El.EXTRA();
    sectie.GewichtSpec().ZetBoolean("jnspec", inv.Param_Gewicht.jnOpg);
    ZetGetal(sectie.GewichtSpec(), "factor", inv.Param_Gewicht.Factor);
    sectie.PensfermSpec().ZetBoolean("jnspec", inv.Param_Pens.jnSelectie);
    ZetGetal(sectie.PensfermSpec(), "correctie", inv.Param_Pens.Correctie);
    sectie.OxidatieSpec().ZetBoolean("jnspec", inv.Param_MethOxi.jnOxidatie);
    ZetGetal(sectie.OxidatieSpec(), "pcoxidatie", inv.Param_MethOxi.PcOxidatie);
}

}  // namespace tolvane::zr013schrijver
