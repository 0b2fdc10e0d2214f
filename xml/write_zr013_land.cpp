// Sections BODEMGEWAS (soils, organic and mineral soils, hydrology, crop plan, catch and follow
// crops, clover, geese) and OOGSTOVERIG (feed sold, fresh grass, follow-crop harvests) of the
// schema-13 writer.

#include "xml/write_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013schrijver {

namespace {

// --- BODEMGEWAS ----------------------------------------------------------------------------

using zr013::kBodemMiner, zr013::kBodemOrgan, zr013::kTeeltwijze, zr013::kVangVolg, zr013::OppVan, zr013::TeeltRegel, zr013::VolgRegel;


// Walks kHydroKust, so the table fixes both the order of the elements and which field feeds each.
// The tag and the field can differ in name, as with slootafst, which is read from slootafs. The
// fields are texts and go out as typed, without passing through FormatGetal.
void SchrijfHydroKust(const RecHydroKust& rec, const Element& el) {
    for (const zr013::HydroKustRegel& r : zr013::kHydroKust) el.ZetTekst(r.Tag, rec.*r.Veld);
}

void SchrijfHydroHoog(const RecHydroHoog& rec, const Element& el) {
    el.ZetTekst("grond_dom", rec.grond_dom);
    el.ZetTekst("grond_dek", rec.grond_dek);
    el.ZetTekst("ontwat_dom", rec.ontwat_dom);
    el.ZetTekst("ontwat_dek", rec.ontwat_dek);
    el.ZetTekst("co2", rec.co2);
}

}  // namespace

void SchrijfBODEMGEWAS(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLBODEMGEWASType sectie = s.El.BODEMGEWAS();

    const zr::TXMLGrondsoortType grondsoort = sectie.Grondsoort();
    // The arrays are read at 1 to 6, matching the number in the tag: bodem_mais with k = 3 becomes
    // bodem_mais3 and takes PcBodemMais[3]. The joined string lives until the call ends, so its
    // c_str() stays valid that long.
    for (const zr013::BodemRegel& r : zr013::kBodem)
        for (int k = 1; k <= 6; ++k) ZetGetal(grondsoort, (r.Voorvoegsel + std::to_string(k)).c_str(), (inv.*r.Veld)[k]);

    // Rec returns an untyped pointer because SchrijfGetallen finds the fields through a column
    // table. The compiler cannot check that the record fits the table, so rows in kOrgan must
    // yield the record kBodemOrgan describes, and rows in kMiner that of kBodemMiner.
    struct GebruikRegel {
        const char* Tag;
        const void* (*Rec)(const TSchermInvoer&);
    };
    const zr::TXMLBodemOrganType organ = sectie.BodemOrgan();
    static constexpr GebruikRegel kOrgan[] = {
        {"Natuur", [](const S& i) -> const void* { return &i.Organ_Natuur; }},
        {"Graspr", [](const S& i) -> const void* { return &i.Organ_Graspr; }},
        {"Mais", [](const S& i) -> const void* { return &i.Organ_Mais; }},
        {"Akker", [](const S& i) -> const void* { return &i.Organ_Akker; }},
    };
    for (const GebruikRegel& r : kOrgan)
        Bewaakt(FoutIn("SchrijfBodemOrgan"), [&] { SchrijfGetallen(Kind(organ, r.Tag), r.Rec(inv), kBodemOrgan); });

    // Both hydrology records are written without a condition, whatever shares the organic soils
    // above have.
    Bewaakt(FoutIn("SchrijfHydroKust"), [&] { SchrijfHydroKust(inv.Organ_Hydro.Kust, sectie.OrganKust()); });
    Bewaakt(FoutIn("SchrijfHydroHoog"), [&] { SchrijfHydroHoog(inv.Organ_Hydro.Hoog, sectie.OrganHoog()); });

    const zr::TXMLBodemMinerType miner = sectie.BodemMiner();
    static constexpr GebruikRegel kMiner[] = {
        {"Natuur", [](const S& i) -> const void* { return &i.Miner_Natuur; }},
        {"GrasCon", [](const S& i) -> const void* { return &i.Miner_GrasCon; }},
        {"GrasWis", [](const S& i) -> const void* { return &i.Miner_GrasWis; }},
        {"BouwCon", [](const S& i) -> const void* { return &i.Miner_BouwCon; }},
        {"BouwWis", [](const S& i) -> const void* { return &i.Miner_BouwWis; }},
    };
    for (const GebruikRegel& r : kMiner)
        Bewaakt(FoutIn("SchrijfBodemMiner"), [&] { SchrijfGetallen(Kind(miner, r.Tag), r.Rec(inv), kBodemMiner); });

    const zr::TXMLBouwplanType bouwplan = sectie.Bouwplan();
    ZetGetal(bouwplan, "opp_blijgras", inv.OppBlijGras);
    ZetGetal(bouwplan, "opp_nietlandb", inv.OppRvoNatuur);
    ZetGetal(bouwplan, "opp_zaaigras", inv.OppZaaiGras);
    // The flag the reader, the screens and the conversion go by for the rotation values.
    if (inv.Perc_Vruchtw) {
        // Two member pointers in a row: the first picks the land use's record, the second the
        // number in it, so mais_pcgras is Teeltw_Mais.PcGrasfase. The row's Omzetting column is
        // for the reader and is not applied here.
        for (const TeeltRegel& r : kTeeltwijze) ZetGetal(bouwplan, r.Tag, (inv.*r.Teelt).*r.Veld);
    } else {
        // The two branches share no element: a document gets either the nine rotation values or
        // these two areas.
        ZetGetal(bouwplan, "opp_continub", inv.OppContinuB);
        ZetGetal(bouwplan, "opp_wisselb1", inv.OppWisselB1);
    }

    const zr::TXMLVangVolggewasType vangVolg = sectie.VangVolggewas();
    // OppVan picks the land use's areas and Veld the number in them: volg_gras_maisteelt comes
    // from Grasland.Opp.TeeltMais.
    for (const VolgRegel& r : kVangVolg) ZetGetal(vangVolg, r.Tag, OppVan(inv.VolgGewas, r.Land).*r.Veld);

    ZetGetal(sectie.Klaver(), "oppervlakte", inv.OppKlaver);
    ZetGetal(sectie.Klaver(), "bezetting", inv.PcKlaver);

    // Both geese numbers of a land use go out together or not at all. The test is on the area
    // total in s.Opp, so the totals must be filled before this section runs.
    if (IsPositief(s.Opp.Natuur)) {
        ZetGetal(sectie.Ganzen(), "natuur_oppschade", inv.Ganzen_Natuur.Opp);
        ZetGetal(sectie.Ganzen(), "natuur_vraatschade", inv.Ganzen_Natuur.Schade);
    }
    if (IsPositief(s.Opp.Graspr)) {
        ZetGetal(sectie.Ganzen(), "prgras_oppschade", inv.Ganzen_Graspr.Opp);
        ZetGetal(sectie.Ganzen(), "prgras_vraatschade", inv.Ganzen_Graspr.Schade);
    }
}

// --- OOGSTOVERIG ---------------------------------------------------------------------------

namespace {

// VEM goes to gehv2; the old energy value gehv, the first row, is not written.
std::span<const TVeldRij> ZonderOudeVem(std::span<const TVeldRij> rijen) { return rijen.subspan(1); }

}  // namespace

void SchrijfOOGSTOVERIG(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLOOGSTOVERIGType sectie = s.El.OOGSTOVERIG();

    // The template argument ties the rows to the writer's own totals, so r.Opp can be applied to
    // s.Opp. Arable land has no row and so sells no feed here.
    for (const zr013::AfvoerRegel<TOppTotalen>& r : zr013::kAfvoer<TOppTotalen>) {
        if (!IsPositief(s.Opp.*r.Opp)) continue;
        const Element afvoer = sectie.AfvoerVoer();
        // Element 3 of the sales array is the ensiled feed and element 4, on the next line, the
        // fresh feed. Dropping the first row leaves hoev, gehn, gehp and gehv2.
        Bewaakt(FoutIn("SchrijfAfvoerVoer"), [&] { SchrijfGetallen(Kind(afvoer, r.Kuil), &(inv.*r.Veld)[3], ZonderOudeVem(zr013::kAfvoerVoer)); });
        Bewaakt(FoutIn("SchrijfAfvoerVoer"), [&] { SchrijfGetallen(Kind(afvoer, r.Vers), &(inv.*r.Veld)[4], ZonderOudeVem(zr013::kAfvoerVoer)); });
    }

    if (IsPositief(s.Opp.Natuur)) ZetGetal(sectie.AanAfvGras(), "afv_grasn_hoev", inv.Afvoer_Vgn.Hoev);
    // Fresh grass brought in hangs on the permanent grassland alone; a plan with only nature area
    // gets no aan_gras_hoev.
    if (IsPositief(s.Opp.Graspr)) {
        ZetGetal(sectie.AanAfvGras(), "aan_gras_hoev", inv.Aanvoer_Vg.Hoev);
        ZetGetal(sectie.AanAfvGras(), "afv_grasp_hoev", inv.Afvoer_Vgp.Hoev);
    }

    const zr::TXMLOogstVolggewasType oogst = sectie.OogstVolggewas();
    const TVolgGewas& volg = inv.VolgGewas;
    // Oogst returns a reference into the plan, because the loop below takes its address and hands
    // it on as the record to read.
    struct OogstRegel {
        const char* Tag;
        const RecVolgOogst& (*Oogst)(const TVolgGewas&);
    };
    // One flag governs exactly two harvests. A group with fewer rows would still compile, but
    // leave a null Tag and a null Oogst that the loop would then use.
    struct Groep {
        const char* Vlag;
        bool TVolgGewas::*Opgeven;
        OogstRegel Oogsten[2];
    };
    using V = const TVolgGewas&;
    using O = const RecVolgOogst&;
    // Grouped by the crop harvested, not by the land: each crop is paired with the two other land
    // uses.
    static constexpr Groep kGroepen[] = {
        {"jnopgevengras",
         &TVolgGewas::OogstGrasOpgeven,
         {{"mais_volggras", [](V v) -> O { return v.Maisland.OogstGras; }},
          {"akker_volggras", [](V v) -> O { return v.Akkerland.OogstGras; }}}},
        {"jnopgevenmais",
         &TVolgGewas::OogstMaisOpgeven,
         {{"gras_volgmais", [](V v) -> O { return v.Grasland.OogstMais; }},
          {"akker_volgmais", [](V v) -> O { return v.Akkerland.OogstMais; }}}},
        {"jnopgevenakker",
         &TVolgGewas::OogstAkkerOpgeven,
         {{"gras_volgakker", [](V v) -> O { return v.Grasland.OogstAkker; }},
          {"mais_volgakker", [](V v) -> O { return v.Maisland.OogstAkker; }}}},
    };
    for (const Groep& g : kGroepen) {
        // The flag is written even when false; the harvests follow only when it is true. With
        // OogstMaisOpgeven set, jnopgevenmais is followed by gras_volgmais and akker_volgmais. No
        // area is tested here.
        oogst.ZetBoolean(g.Vlag, volg.*g.Opgeven);
        if (!(volg.*g.Opgeven)) continue;
        for (const OogstRegel& r : g.Oogsten)
            Bewaakt(FoutIn("SchrijfOogstVoer"), [&] { SchrijfGetallen(Kind(oogst, r.Tag), &r.Oogst(volg), ZonderOudeVem(zr013::kOogstVoer)); });
    }
}

}  // namespace tolvane::zr013schrijver
