// Sections BODEMGEWAS (soils, crop plan, organic and mineral soils, hydrology) and OOGSTOVERIG
// (feed sold, fresh grass, follow-crop harvests) of the schema-13 reader.

#include "model/numbers.h"
#include "xml/read_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013lezer {

namespace {

using S = TSchermInvoer;

// --- BODEMGEWAS ----------------------------------------------------------------------------

using zr013::kTeeltwijze, zr013::kVangVolg, zr013::OppVan, zr013::TeeltRegel, zr013::VolgLand, zr013::VolgRegel;

// The table fills the record first; the two complements come after it because they are taken from
// what was read. With pcKust 30 and pcPerceel 25, pcHoog becomes 70 and pcRegio 75. Neither
// difference is bounded here, so a share above 100 gives a negative complement.
void LeesBodemOrgan(RecBodemOrgan& rec, const Element& el) {
    LeesGetallen(el, rec, zr013::kBodemOrgan);
    rec.pcHoog = 100 - rec.pcKust;
    rec.pcRegio = 100 - rec.pcPerceel;
}

// The regional share is derived, not read, and depends on a regional value being given for that
// property. With pcMonst_OS 60 and Regio_OS 3.5, pcRegio_OS is 40; with Regio_OS 0 it is 0, and
// the two shares then add up to 60 instead of 100. Organic matter, lutum and CN are each decided
// separately.
void LeesBodemMiner(RecBodemMiner& rec, const Element& el) {
    LeesGetallen(el, rec, zr013::kBodemMiner);
    rec.pcRegio_OS = IsPositief(rec.Regio_OS) ? 100 - rec.pcMonst_OS : 0;
    rec.pcRegio_LUT = IsPositief(rec.Regio_Lutum) ? 100 - rec.pcMonst_LUT : 0;
    rec.pcRegio_CN = IsPositief(rec.Regio_CN) ? 100 - rec.pcMonst_CN : 0;
}

// The values are kept as the text of the document, without conversion to a number.
void LeesHydroKust(RecHydroKust& rec, const Element& el) {
    for (const zr013::HydroKustRegel& r : zr013::kHydroKust) rec.*r.Veld = el.LeesTekst(r.Tag);
}

void LeesHydroHoog(RecHydroHoog& rec, const Element& el) {
    rec.grond_dom = el.LeesTekst("grond_dom");
    rec.grond_dek = el.LeesTekst("grond_dek");
    rec.ontwat_dom = el.LeesTekst("ontwat_dom");
    rec.ontwat_dek = el.LeesTekst("ontwat_dek");
    rec.co2 = el.LeesTekst("co2");
}

}  // namespace

// Relies on the area totals in l.Opp, the version profile and inv.Perc_Vruchtw being set before
// the call, since they decide which elements are read. A field whose condition fails is not
// assigned and keeps the value it had.
void LeesBODEMGEWAS(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const TOppTotalen& opp = l.Opp;
    const zr::TXMLBODEMGEWASType sectie = l.El.BODEMGEWAS();

    const zr::TXMLBouwplanType bouwplan = sectie.Bouwplan();
    inv.OppBlijGras = Getal(bouwplan, "opp_blijgras");
    // The element's name differs between schema versions, so it comes from the profile.
    inv.OppRvoNatuur = Getal(bouwplan, l.Profiel.TagOppRvoNatuur);
    inv.OppZaaiGras = Getal(bouwplan, "opp_zaaigras");
    // The flag chooses between two ways of giving the crop plan: per cultivation through the
    // table, or as two areas only. The fields of the way not chosen are left untouched.
    if (inv.Perc_Vruchtw) {
        // Two member pointers in a row: the first picks the record within the input, the second
        // the field in that record. The conversion is given per row.
        for (const TeeltRegel& r : kTeeltwijze) (inv.*r.Teelt).*r.Veld = Omgezet(r.Omzetting, bouwplan, r.Tag);
    } else {
        inv.OppWisselB1 = Getal(bouwplan, "opp_wisselb1");
        inv.OppContinuB = Getal(bouwplan, "opp_continub");
    }

    const zr::TXMLVangVolggewasType vangVolg = sectie.VangVolggewas();
    // These areas land in inv.VolgGewas, the same record LeesOOGSTOVERIG consults before it reads
    // a follow-crop harvest. This section therefore has to be read before that one.
    for (const VolgRegel& r : kVangVolg) OppVan(inv.VolgGewas, r.Land).*r.Veld = Getal(vangVolg, r.Tag);

    inv.OppKlaver = Getal(sectie.Klaver(), "oppervlakte");
    inv.PcKlaver = Getal(sectie.Klaver(), "bezetting");

    const zr::TXMLGanzenType ganzen = sectie.Ganzen();
    if (IsPositief(opp.Natuur)) {
        inv.Ganzen_Natuur.Opp = Getal(ganzen, "natuur_oppschade");
        inv.Ganzen_Natuur.Schade = Getal(ganzen, "natuur_vraatschade");
    }
    if (IsPositief(opp.Graspr)) {
        inv.Ganzen_Graspr.Opp = Getal(ganzen, "prgras_oppschade");
        inv.Ganzen_Graspr.Schade = Getal(ganzen, "prgras_vraatschade");
    }

    // Soil-class shares are whole percents: "40.5" is no whole number and gives 0.
    const zr::TXMLGrondsoortType grondsoort = sectie.Grondsoort();
    // The tag is the row's prefix followed by the class number, so class 3 is the prefix with "3"
    // behind it. Classes count from 1 in both the tag and the array, and the profile sets how many
    // the version has.
    for (const zr013::BodemRegel& r : zr013::kBodem)
        for (int k = 1; k <= l.Profiel.BodemKlassen; ++k) {
            const std::string tag = r.Voorvoegsel + std::to_string(k);
            (inv.*r.Veld)[k] = static_cast<single>(xml::DocGeheelGetal(grondsoort, tag.c_str()));
        }

    const zr::TXMLBodemOrganType organ = sectie.BodemOrgan();
    // Ties a child element to its record and to the area total that decides whether it is read.
    struct OrganRegel {
        const char* Tag;
        RecBodemOrgan TSchermInvoer::*Veld;
        single TOppTotalen::*Opp;
    };
    static constexpr OrganRegel kOrgan[] = {{"Natuur", &S::Organ_Natuur, &TOppTotalen::Natuur},
                                            {"Graspr", &S::Organ_Graspr, &TOppTotalen::Graspr},
                                            {"Mais", &S::Organ_Mais, &TOppTotalen::Mais},
                                            {"Akker", &S::Organ_Akker, &TOppTotalen::Akker}};
    // Where the profile has no soil data per land use, all four elements are read whatever the
    // areas; otherwise only those whose land use has an area.
    for (const OrganRegel& r : kOrgan)
        if (!l.Profiel.BodemPerGebruik || IsPositief(opp.*r.Opp))
            Bewaakt(FoutIn("LeesBodemOrgan"), [&] { LeesBodemOrgan(inv.*r.Veld, Kind(organ, r.Tag)); });

    Bewaakt(FoutIn("LeesHydroKust"), [&] { LeesHydroKust(inv.Organ_Hydro.Kust, sectie.OrganKust()); });
    Bewaakt(FoutIn("LeesHydroHoog"), [&] { LeesHydroHoog(inv.Organ_Hydro.Hoog, sectie.OrganHoog()); });

    const zr::TXMLBodemMinerType miner = sectie.BodemMiner();
    struct MinerRegel {
        const char* Tag;
        RecBodemMiner TSchermInvoer::*Veld;
        single TOppTotalen::*Opp;
    };
    // Both grassland rows hang on the same grass total and both arable rows on the combined maize
    // and arable total, so each pair is read or skipped together.
    static constexpr MinerRegel kMiner[] = {{"Natuur", &S::Miner_Natuur, &TOppTotalen::Natuur},
                                            {"GrasCon", &S::Miner_GrasCon, &TOppTotalen::Graspr},
                                            {"GrasWis", &S::Miner_GrasWis, &TOppTotalen::Graspr},
                                            {"BouwCon", &S::Miner_BouwCon, &TOppTotalen::MaisAkker},
                                            {"BouwWis", &S::Miner_BouwWis, &TOppTotalen::MaisAkker}};
    for (const MinerRegel& r : kMiner)
        if (!l.Profiel.BodemPerGebruik || IsPositief(opp.*r.Opp))
            Bewaakt(FoutIn("LeesBodemMiner"), [&] { LeesBodemMiner(inv.*r.Veld, Kind(miner, r.Tag)); });
}

// --- OOGSTOVERIG ---------------------------------------------------------------------------

namespace {

using zr013::kAfvoerVoer, zr013::kOogstVoer;
// The versions before 13 have no gehv2, the last row.
template <std::size_t N>
std::span<const TVeldRij> Velden(const TPlanLezing& l, const TVeldRij (&rijen)[N]) {
    // Shortening the span drops whatever row stands last, so a new row in either table must go
    // before gehv2.
    return std::span<const TVeldRij>(rijen, l.Profiel.Gehv2 ? N : N - 1);
}

}  // namespace

// Uses the area totals and the follow-crop areas already held in inv.VolgGewas; harvests of land
// without an area are not read.
void LeesOOGSTOVERIG(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const TOppTotalen& opp = l.Opp;
    const zr::TXMLOOGSTOVERIGType sectie = l.El.OOGSTOVERIG();

    const zr::TXMLAfvoerVoerType afvoer = sectie.AfvoerVoer();
    for (const zr013::AfvoerRegel<TOppTotalen>& r : zr013::kAfvoer<TOppTotalen>) {
        if (!IsPositief(opp.*r.Opp)) continue;
        // The silage element goes to entry 3 of the row's array and the fresh one, below, to entry
        // 4.
        Bewaakt(FoutIn("LeesAfvoerVoer"), [&] { LeesGetallen(Kind(afvoer, r.Kuil), (inv.*r.Veld)[3], Velden(l, kAfvoerVoer)); });
        Bewaakt(FoutIn("LeesAfvoerVoer"), [&] { LeesGetallen(Kind(afvoer, r.Vers), (inv.*r.Veld)[4], Velden(l, kAfvoerVoer)); });
    }

    const zr::TXMLAanAfvGrasType gras = sectie.AanAfvGras();
    if (IsPositief(opp.Natuur)) inv.Afvoer_Vgn.Hoev = Getal(gras, "afv_grasn_hoev");
    if (IsPositief(opp.Graspr)) {
        inv.Aanvoer_Vg.Hoev = Getal(gras, "aan_gras_hoev");
        inv.Afvoer_Vgp.Hoev = Getal(gras, "afv_grasp_hoev");
    }

    const zr::TXMLOogstVolggewasType oogst = sectie.OogstVolggewas();
    TVolgGewas& volg = inv.VolgGewas;
    // The harvest record is reached through a function because it lies nested inside a land-use
    // record, where a single member pointer of TVolgGewas cannot point.
    struct OogstRegel {
        const char* Tag;
        float RecVolgAreaal::*Opp;  // of the land use below
        VolgLand Gebruik;
        RecVolgOogst& (*Oogst)(TVolgGewas&);
    };
    struct Groep {
        const char* Vlag;
        bool TVolgGewas::*Opgeven;
        OogstRegel Oogsten[2];
    };
    // Each group is one follow crop, with a row for each of the two other main land uses it can
    // follow.
    static const Groep kGroepen[] = {
        {"jnopgevengras",
         &TVolgGewas::OogstGrasOpgeven,
         {{"mais_volggras", &RecVolgAreaal::TeeltGras, VolgLand::Mais, [](TVolgGewas& v) -> RecVolgOogst& { return v.Maisland.OogstGras; }},
          {"akker_volggras", &RecVolgAreaal::TeeltGras, VolgLand::Akker,
           [](TVolgGewas& v) -> RecVolgOogst& { return v.Akkerland.OogstGras; }}}},
        {"jnopgevenmais",
         &TVolgGewas::OogstMaisOpgeven,
         {{"gras_volgmais", &RecVolgAreaal::TeeltMais, VolgLand::Gras, [](TVolgGewas& v) -> RecVolgOogst& { return v.Grasland.OogstMais; }},
          {"akker_volgmais", &RecVolgAreaal::TeeltMais, VolgLand::Akker,
           [](TVolgGewas& v) -> RecVolgOogst& { return v.Akkerland.OogstMais; }}}},
        {"jnopgevenakker",
         &TVolgGewas::OogstAkkerOpgeven,
         {{"gras_volgakker", &RecVolgAreaal::TeeltAkker, VolgLand::Gras,
           [](TVolgGewas& v) -> RecVolgOogst& { return v.Grasland.OogstAkker; }},
          {"mais_volgakker", &RecVolgAreaal::TeeltAkker, VolgLand::Mais,
           [](TVolgGewas& v) -> RecVolgOogst& { return v.Maisland.OogstAkker; }}}},
    };
    for (const Groep& g : kGroepen) {
        // Schema 11 carries the maize and arable follow-crop harvests but never reads them.
        if (!l.Profiel.VolgOogstMaisAkker && g.Opgeven != &TVolgGewas::OogstGrasOpgeven) continue;
        // The flag is stored before it is tested, so a false one is recorded too and then skips
        // both harvests of the group. With jnopgevenmais true, 2 ha of follow maize on grassland
        // and 0 on arable land, only gras_volgmais is read.
        volg.*g.Opgeven = oogst.LeesBoolean(g.Vlag);
        if (!(volg.*g.Opgeven)) continue;
        // The document holds no area of arable follow crops (it follows from the crops, later):
        // their harvests are read as written, and checked once that area is known.
        for (const OogstRegel& r : g.Oogsten)
            if (r.Opp == &RecVolgAreaal::TeeltAkker || IsPositief(OppVan(volg, r.Gebruik).*r.Opp))
                Bewaakt(FoutIn("LeesOogstVoer"), [&] { LeesGetallen(Kind(oogst, r.Tag), r.Oogst(volg), Velden(l, kOogstVoer)); });
    }
}

}  // namespace tolvane::zr013lezer
