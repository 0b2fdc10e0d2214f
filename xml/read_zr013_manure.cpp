// Sections MESTBEWERK (digestion, separation, stripping), ORGMEST (organic manure) and
// KUNSTMEST (mineral fertiliser) of the schema-13 reader, with the application element that
// ORGMEST and KUNSTMEST share.

#include <algorithm>

#include "model/error.h"
#include "xml/read_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013lezer {

using S = TSchermInvoer;

// --- application per land use and crop ------------------------------------------------------

void LeesToediening(const TPlanLezing& l, const Element& toed, const TToedDoelen& d) {
    const TSchermInvoer& inv = l.Invoer;
    const TVolgGewas& v = inv.VolgGewas;
    // A column without area is skipped altogether: its field keeps the value it had, and a text
    // there that is no number raises no failure. With area, an empty element stores 0.
    auto lees = [&](const char* tag, single opp, float* doel) {
        if (IsPositief(opp)) *doel = Getal(toed, tag);
    };
    lees("natuur", l.Opp.Natuur, d.Natuur);
    lees("mais", l.Opp.Mais, d.Mais);
    for (int c = 1; c <= 15; ++c) {
        const RecAkkerbouwGewas& g = inv.Akkerbouw.Gewassen[c];
        // With split areas a crop counts as grown when the sum is positive, so 0 plus 2.5 still
        // reads the column. Crop c is 1-based in Gewassen but sits at c - 1 in the tags and the
        // targets.
        lees(kGewasTags[c - 1], l.Profiel.AkkerGesplitst ? g.Opp_AkkH + g.Opp_AkkV : g.Opp_Akker, d.Akker[c - 1]);
    }
    // This order must match the rows of kToedVolg, because element, area and target are paired by
    // index alone. Swapping two entries would store a value under the wrong crop without any
    // failure.
    float* const volg[5] = {d.MaisVang, d.AkkerVang, d.GrasVolg, d.MaisVolg, d.AkkerVolg};
    for (int i = 0; i < 5; ++i) lees(zr013::kToedVolg[i].Tag, zr013::kToedVolg[i].Opp(v), volg[i]);
}

// --- MESTBEWERK --------------------------------------------------------------------------------

namespace {

// Without a positive tonnage the nitrogen and phosphate are left unread, so the record keeps its
// earlier contents for them.
void LeesSubstraat(RecSubstr& rec, const Element& el) {
    rec.Ton = Getal(el, "ton");
    if (!IsPositief(rec.Ton)) return;
    rec.kgN = Getal(el, "kgn");
    rec.kgP = Getal(el, "kgp");
}

// Separation of a slurry flow; the digestate (reduced) is always given as a percentage and
// never with contents of the slurry put in.
void LeesScheiden(RecScheiden& rec, const zr::TXMLMestscheidenType& el, bool gereduceerd) {
    rec.jnScheiden = el.jnscheiden();
    if (!rec.jnScheiden) return;
    rec.MethodeDik = el.methodedik();
    rec.MethodeVol = gereduceerd ? false : el.methodevol();
    if (rec.MethodeVol)
        rec.HoevInTon = Getal(el, "drijfin_ton");
    else
        rec.HoevInPerc = Getal(el, "drijfin_pc");
    // MethodeDik selects how the solid fraction is described: by its tonnage and its two contents,
    // or else by an efficiency and the content dik_gehds.
    if (rec.MethodeDik) {
        if (gereduceerd) {
            rec.DmInOpg = false;
        } else {
            rec.DmInOpg = el.drijfin_opg();
            if (rec.DmInOpg) {
                rec.DmInGh1 = Getal(el, "drijfin_gehn");
                rec.DmInGh2 = Getal(el, "drijfin_gehp2o5");
            }
        }
        rec.DikTon = Getal(el, "dik_ton");
        rec.DikGh1 = Getal(el, "dik_gehn");
        rec.DikGh2 = Getal(el, "dik_gehp2o5");
    } else {
        rec.Rendement = Getal(el, "rendement");
        rec.DikGh0 = Getal(el, "dik_gehds");
    }
}

}  // namespace

// Needs jnIntensief to be set already. It must run before LeesORGMEST, which derives the presence
// of several manure kinds from the separation, digestion and stripping flags set here.
void LeesMESTBEWERK(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLMESTBEWERKType sectie = l.El.MESTBEWERK();

    const zr::TXMLMestVergistType vergist = sectie.MestVergist();
    inv.jnMestVergisting = vergist.aanwezig();
    if (inv.jnMestVergisting) {
        inv.MestVergisting_Bed.Hoev_Ton = Getal(vergist.bedrijf(), "hoeveelheid");
        inv.MestVergisting_Ext.Hoev_Ton = Getal(vergist.extern_(), "hoeveelheid");
        const zr::TXMLSubstraatType substraat = vergist.bedrijf().substraat();
        RecSubstraat& s = inv.MestVergisting_Bed.Substraat;
        Bewaakt(FoutIn("LeesSubstraat"), [&] { LeesSubstraat(s.Aanvoer, substraat.Aanvoer()); });
        Bewaakt(FoutIn("LeesSubstraat"), [&] { LeesSubstraat(s.Afvoer, substraat.Afvoer()); });
        Bewaakt(FoutIn("LeesSubstraat"), [&] { LeesSubstraat(s.Vrd_Begin, substraat.VrdBegin()); });
        Bewaakt(FoutIn("LeesSubstraat"), [&] { LeesSubstraat(s.Vrd_Eind, substraat.VrdEind()); });
    }
    LeesScheiden(inv.ScheidenDmGraas, sectie.MestscheidenGraas(), false);
    // The stall and digestate separations are read only when their source exists. Otherwise their
    // records are untouched, including the jnScheiden that LeesORGMEST tests later.
    if (inv.jnIntensief) LeesScheiden(inv.ScheidenDmStal, sectie.MestscheidenStal(), false);
    if (inv.jnMestVergisting) LeesScheiden(inv.ScheidenDigest, sectie.MestscheidenDigest(), true);

    if (!l.Profiel.Strippen) {
        // The stripping blocks of the earlier versions are not read: no stripping.
        inv.jnMestStrippen = false;
        return;
    }
    const zr::TXMLMeststrippenType strippen = sectie.Meststrippen();
    inv.jnMestStrippen = strippen.jnstrippen();
    if (inv.jnMestStrippen) {
        inv.MestStrippen.Renure_kgN = Getal(strippen, "renure_kgn");
        // The acid of the calculation comes from a table of three: 0 none, 1 sulphuric, 2 nitric.
        const std::int32_t zuur = strippen.gebrzuurnr();
        // The check comes before the assignment, so a number such as 3 or -1 goes to GooiOnbekende
        // instead of being stored as an index outside the three-row table.
        if (zuur < 0 || zuur > 2) GooiOnbekende("Meststrippen", "gebrzuurnr (0 tot en met 2)", std::to_string(zuur));
        inv.MestStrippen.GebrZuurNr = zuur;
    }
}

// --- ORGMEST -----------------------------------------------------------------------------------

namespace {

using zr013::IsAanwezig;
using zr013::kMest;
using zr013::MestSoort;

// The positive test works on the rounded tonnage: 0.4 ton becomes 0, and the nitrogen and
// phosphate of that flow are then not read.
void LeesOmAanAfv(RecMestA& aan, RecMestA& afv, const zr::TXMLOmType& el) {
    auto lees = [](RecMestA& rec, const Element& e) {
        rec.Ton = Omgezet(Omzet::Afgerond0, e, "tonmest");
        if (!IsPositief(rec.Ton)) return;
        rec.kgN = Omgezet(Omzet::Afgerond0, e, "kgn");
        rec.kgP2O5 = Omgezet(Omzet::Afgerond0, e, "kgp2o5");
    };
    lees(aan, el.Aanvoer());
    lees(afv, el.Afvoer());
}

void LeesOmVoorraad(RecMestVrd& begin, RecMestVrd& eind, const zr::TXMLOmType& el) {
    // The pattern in each row sets the rounding in LeesGetallen: "0" gives whole tons, "0.00"
    // gives contents to two decimals, so 4.126 is stored as 4.13. A pattern with more than two
    // decimals would make LeesGetallen throw.
    static constexpr TVeldRij kVoorraad[] = {
        TOLVANE_KOLOM("tonmest", RecMestVrd, ton, "0"), TOLVANE_KOLOM("gehn", RecMestVrd, ghN, "0.00"),
        TOLVANE_KOLOM("gehp2o5", RecMestVrd, ghP2O5, "0.00"),
    };
    LeesGetallen(el.VrdBegin(), begin, kVoorraad);
    LeesGetallen(el.VrdEind(), eind, kVoorraad);
}

void LeesOmToediening(const TPlanLezing& l, int k, const Element& toed) {
    TSchermInvoer& inv = l.Invoer;
    TToedDoelen d{&inv.OmToedNatuur[k], &inv.OmToedMais[k], {}, &inv.OmToedMaisVang[k], &inv.OmToedAkkerVang[k],
                  &inv.OmToedGrasVolg[k], &inv.OmToedMaisVolg[k], &inv.OmToedAkkerVolg[k]};
    // The crop comes first and the manure kind second in OmToedAkker. Crop 1 of kind k goes to
    // index 0 of the targets.
    for (int c = 1; c <= 15; ++c) d.Akker[c - 1] = &inv.OmToedAkker[c][k];
    LeesToediening(l, toed, d);
}

// Only the first grasKlassen grass elements are read: with 5 classes, pcmeth_gras6 is not asked
// for and gras[6] keeps its value. The five arable classes do not depend on the profile.
void LeesMethoden(const Element& el, arr6& gras, arr5& bouw, int grasKlassen) {
    for (int m = 1; m <= grasKlassen; ++m) gras[m] = Getal(el, ("pcmeth_gras" + std::to_string(m)).c_str());
    for (int m = 1; m <= 5; ++m) bouw[m] = Getal(el, ("pcmeth_bouw" + std::to_string(m)).c_str());
}

}  // namespace

// The presence flags are settled first, since the passes below use IsAanwezig to decide which
// kinds to read; an absent kind keeps its record as it was. The flags from LeesMESTBEWERK must
// therefore already be in place.
void LeesORGMEST(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLORGMESTType sectie = l.El.ORGMEST();
    // Kind k is row k - 1 of kMest. The literal numbers 3 to 11 below rely on that row order, so
    // reordering the table would attach flags to other kinds.
    auto om = [&](int k) { return zr::TXMLOmType(sectie.Kind(kMest[k - 1].Tag)); };

    // The presence element is read first and always, whatever the other operand says.
    const bool afgeleid = l.Profiel.AanwezigAfgeleid;
    const bool gescheiden = afgeleid && (inv.ScheidenDmGraas.jnScheiden || inv.ScheidenDmStal.jnScheiden ||
                                         inv.ScheidenDigest.jnScheiden);
    // The two stall kinds follow jnIntensief in every profile, unlike the fractions, stripping
    // product and digestate, whose derived presence can be switched off by AanwezigAfgeleid.
    inv.jnDmStal = om(3).Aanwezig() || inv.jnIntensief;
    inv.jnVmStal = om(4).Aanwezig() || inv.jnIntensief;
    inv.jnCompost = om(5).Aanwezig();
    inv.jnFracDun = om(6).Aanwezig() || gescheiden;
    inv.jnFracDik = om(7).Aanwezig() || gescheiden;
    inv.jnRenuWat = om(8).Aanwezig() || (afgeleid && inv.jnMestStrippen);
    inv.jnMinConc = om(9).Aanwezig();
    inv.jnDigest = om(10).Aanwezig() || (afgeleid && inv.jnMestVergisting);
    inv.jnOverig = om(11).Aanwezig();

    const auto& norm = l.Opties.Normvragen.Norm_Mest;
    // The norm is the starting value, or 0 when no norm query is supplied. The document's own
    // share replaces it below only if the kind is present and the share is positive, so an empty
    // or zero AandeelTan keeps the norm.
    inv.DigestPcTAN = norm ? norm(l.Normen, om_digest, val_TAN) : 0;
    inv.OverigPcTAN = norm ? norm(l.Normen, om_overig, val_TAN) : 0;
    if (inv.jnDigest && IsPositief(Getal(om(10), "AandeelTan"))) inv.DigestPcTAN = Getal(om(10), "AandeelTan");
    if (inv.jnOverig && IsPositief(Getal(om(11), "AandeelTan"))) inv.OverigPcTAN = Getal(om(11), "AandeelTan");

    // Flows, stocks and applications are read in separate passes over all kinds. A failure ends
    // the reading, so a bad flow of kind 11 is reported before a bad stock of kind 1; merging the
    // loops would change which message the user gets.
    for (int k = 1; k <= 11; ++k)
        if (IsAanwezig(inv, kMest[k - 1]))
            Bewaakt(FoutIn("LeesOmAanAfv"), [&] { LeesOmAanAfv(inv.*kMest[k - 1].Aan, inv.*kMest[k - 1].Afv, om(k)); });
    for (int k = 1; k <= 11; ++k)
        if (IsAanwezig(inv, kMest[k - 1]))
            Bewaakt(FoutIn("LeesOmVoorraad"),
                      [&] { LeesOmVoorraad(inv.*kMest[k - 1].Begin, inv.*kMest[k - 1].Eind, om(k)); });

    const zr::TXMLVizuraType vizura = sectie.Vizura();
    inv.VizuraVrdBegin = Getal(vizura, "begin_ltr");
    inv.VizuraAanvoer = Getal(vizura, "aanv_ltr");
    inv.VizuraVrdEind = Getal(vizura, "eind_ltr");

    for (int k = 1; k <= 11; ++k)
        if (IsAanwezig(inv, kMest[k - 1]))
            Bewaakt(FoutIn("LeesOmToediening"), [&] { LeesOmToediening(l, k, om(k).Toediening()); });

    const int klassen = l.Profiel.MethodeGrasKlassen;
    LeesMethoden(sectie.MethodeDm(), inv.PcMethodeDmGras, inv.PcMethodeDmBouw, klassen);
    // Depends on jnMinConc as set above; without mineral concentrate its method percentages stay
    // untouched.
    if (inv.jnMinConc) LeesMethoden(sectie.MethodeMc(), inv.PcMethodeMcGras, inv.PcMethodeMcBouw, klassen);
}

// --- KUNSTMEST ---------------------------------------------------------------------------------

void LeesKUNSTMEST(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLKUNSTMESTType sectie = l.El.KUNSTMEST();
    const auto lots = sectie.Km();
    // The count is capped at the room in Kunstmesten, and lots past it are reported and skipped.
    // Without the cap the 1-based writes below could run past the arrays.
    const int n = BinnenGrens(l, lots, sectie, "Km", static_cast<int>(ArrKunstmesten::Aantal), "partijen");
    for (int k = 1; k <= n; ++k) {
        // The list counts from 0 and the plan from 1: the third lot is lots[2] and fills
        // Kunstmesten[3], as well as index 3 of the application arrays.
        const zr::TXMLKmType el = lots[k - 1];
        RecKunstmestPartij& km = inv.Kunstmesten[k];
        const zr::TXMLKmSoortType soort = el.Soort();
        km.Omschr = soort.omschr();
        // Schema 11 names no fertiliser: the calculation derives its factors from the contents.
        km.KmCode = l.Profiel.KmCode ? soort.kmcod() : "KM_NB";
        km.VormVlb = soort.vormvlb();
        km.Aanvoer = xml::DocFormatTekst0(el, "Aanvoer");
        km.Afvoer = xml::DocFormatTekst0(el, "Afvoer");
        km.VrdBegin = xml::DocFormatTekst0(el, "VrdBegin");
        km.VrdEind = xml::DocFormatTekst0(el, "VrdEind");
        const zr::TXMLKmMineralenType min = el.Mineralen();
        km.Namm = min.pcnamm();
        km.Nnit = min.pcnnit();
        km.Nure = min.pcnure();
        km.Fosf = min.pcfosf();
        km.Kali = min.pckali();
        km.CaCO3 = min.pccaco3();
        km.MgCO3 = min.pcmgco3();
        TToedDoelen d{&inv.KmToedNatuur[k],  &inv.KmToedMais[k],     {},
                      &inv.KmToedMaisVang[k], &inv.KmToedAkkerVang[k], &inv.KmToedGrasVolg[k],
                      &inv.KmToedMaisVolg[k], &inv.KmToedAkkerVolg[k]};
        for (int c = 1; c <= 15; ++c) d.Akker[c - 1] = &inv.KmToedAkker[c][k];
        LeesToediening(l, el.Toediening(), d);
    }
    // These percentages belong to the section and not to a lot, so they are read even when there
    // are no lots. Slots 1 and 2 mean the same in both arrays; only the Vlb array has a third, for
    // pcmeth_inject.
    const zr::TXMLMethKmUreType kor = sectie.MethodeUreKor();
    inv.PcMethodeUreKor[1] = Getal(kor, "pcmeth_zonzuur");
    inv.PcMethodeUreKor[2] = Getal(kor, "pcmeth_metzuur");
    const zr::TXMLMethKmUreType vlb = sectie.MethodeUreVlb();
    inv.PcMethodeUreVlb[1] = Getal(vlb, "pcmeth_zonzuur");
    inv.PcMethodeUreVlb[2] = Getal(vlb, "pcmeth_metzuur");
    inv.PcMethodeUreVlb[3] = Getal(vlb, "pcmeth_inject");
}

}  // namespace tolvane::zr013lezer
