// Sections MESTBEWERK (digestion, separation, stripping), ORGMEST (organic manure) and
// KUNSTMEST (mineral fertiliser) of the schema-13 writer, with the application element that
// ORGMEST and KUNSTMEST share.

#include "xml/write_zr013_sections.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013schrijver {

// --- application per land use and crop ------------------------------------------------------

void SchrijfToediening(const TPlanSchrijving& s, const Element& toed, const TToedBronnen& b) {
    const TSchermInvoer& inv = s.Invoer;
    const TVolgGewas& v = inv.VolgGewas;
    // Only the area decides whether a column appears. A value of 0 on a crop with 2.5 of area is
    // written, while a value typed for a crop without area is left out.
    auto zet = [&](const char* tag, single opp, single waarde) {
        if (IsPositief(opp)) ZetGetal(toed, tag, waarde);
    };
    zet("natuur", s.Opp.Natuur, b.Natuur);
    zet("mais", s.Opp.Mais, b.Mais);
    // Gewassen counts from 1, the tags and b.Akker from 0: c = 4 tests the area of Gewassen[4] and
    // writes Akker[3] under bieten.
    for (int c = 1; c <= 15; ++c) zet(kGewasTags[c - 1], inv.Akkerbouw.Gewassen[c].Opp_Akker, b.Akker[c - 1]);
    // Paired with kToedVolg by position alone, so this order must stay that of the table. All
    // values are of one type, and a swap would compile and put them under the wrong tags.
    const single volg[5] = {b.MaisVang, b.AkkerVang, b.GrasVolg, b.MaisVolg, b.AkkerVolg};
    // The area is a sum of two fields: mais_vang with VangNiet 0 and VangWel 1.5 tests 1.5 and is
    // written.
    for (int i = 0; i < 5; ++i) zet(zr013::kToedVolg[i].Tag, zr013::kToedVolg[i].Opp(v), volg[i]);
}

// --- MESTBEWERK --------------------------------------------------------------------------------

namespace {

constexpr TVeldRij kSubstraat[] = {
    TOLVANE_KOLOM("ton", RecSubstr, Ton),
    TOLVANE_KOLOM("kgn", RecSubstr, kgN),
    TOLVANE_KOLOM("kgp", RecSubstr, kgP),
};

// The manure stream being separated. It decides which elements SchrijfScheiden writes for the
// incoming amount.
enum class Stroom : std::uint8_t { Graas, Stal, Digest };

// Two choices shape the element: MethodeVol gives the incoming amount in tons or as a share, and
// MethodeDik describes the result by the thick fraction's own amount and contents or by a yield.
// Without separation, only the jnscheiden flag is written.
void SchrijfScheiden(const RecScheiden& rec, const Element& el, Stroom stroom) {
    el.ZetBoolean("jnscheiden", rec.jnScheiden);
    if (!rec.jnScheiden) return;
    el.ZetBoolean("methodedik", rec.MethodeDik);
    if (stroom == Stroom::Digest) {
        // The digestate is always given as a share, never with the contents put in.
        el.ZetBoolean("methodevol", false);
        ZetGetal(el, "drijfin_pc", rec.HoevInPerc);
        // As in the other branch, drijfin_opg appears only with MethodeDik; here it is fixed at
        // false, so no contents follow.
        if (rec.MethodeDik) el.ZetBoolean("drijfin_opg", false);
    } else {
        el.ZetBoolean("methodevol", rec.MethodeVol);
        if (rec.MethodeVol)
            ZetGetal(el, "drijfin_ton", rec.HoevInTon);
        else
            ZetGetal(el, "drijfin_pc", rec.HoevInPerc);
        if (rec.MethodeDik) {
            el.ZetBoolean("drijfin_opg", rec.DmInOpg);
            // The contents of the incoming manure are written only if the user put them in;
            // otherwise the false flag stands alone.
            if (rec.DmInOpg) {
                ZetGetal(el, "drijfin_gehn", rec.DmInGh1);
                ZetGetal(el, "drijfin_gehp2o5", rec.DmInGh2);
            }
        }
    }
    if (rec.MethodeDik) {
        ZetGetal(el, "dik_ton", rec.DikTon);
        ZetGetal(el, "dik_gehn", rec.DikGh1);
        ZetGetal(el, "dik_gehp2o5", rec.DikGh2);
    } else {
        // For Stal with MethodeVol set this is the only line that writes the share, beside the
        // tonnage above. Graas gets drijfin_pc only when MethodeVol is off.
        if (stroom != Stroom::Graas) ZetGetal(el, "drijfin_pc", rec.HoevInPerc);
        ZetGetal(el, "rendement", rec.Rendement);
        ZetGetal(el, "dik_gehds", rec.DikGh0);
    }
}

}  // namespace

void SchrijfMESTBEWERK(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLMESTBEWERKType sectie = s.El.MESTBEWERK();

    const zr::TXMLMestVergistType vergist = sectie.MestVergist();
    vergist.ZetBoolean("aanwezig", inv.jnMestVergisting);
    // Without digestion, the section keeps only the flag aanwezig. The substrate belongs to the
    // farm's own digester; the external one has just an amount.
    if (inv.jnMestVergisting) {
        ZetGetal(vergist.bedrijf(), "hoeveelheid", inv.MestVergisting_Bed.Hoev_Ton);
        ZetGetal(vergist.extern_(), "hoeveelheid", inv.MestVergisting_Ext.Hoev_Ton);
        const zr::TXMLSubstraatType substraat = vergist.bedrijf().substraat();
        const RecSubstraat& b = inv.MestVergisting_Bed.Substraat;
        // Each element is paired with a pointer into the plan, so one loop serves the four
        // substrate records without copying them.
        const std::pair<Element, const RecSubstr*> delen[] = {
            {substraat.Aanvoer(), &b.Aanvoer}, {substraat.Afvoer(), &b.Afvoer},
            {substraat.VrdBegin(), &b.Vrd_Begin}, {substraat.VrdEind(), &b.Vrd_Eind}};
        // No structured binding here: clang before 16 cannot capture one in a lambda.
        for (const auto& deel : delen)
            Bewaakt(FoutIn("SchrijfSubstraat"), [&] { SchrijfGetallen(deel.first, deel.second, kSubstraat); });
    }
    // Grazing livestock manure is handed over unconditionally, so its jnscheiden is always
    // present. The other two streams get an element only when the farm has intensive livestock or
    // digestion.
    SchrijfScheiden(inv.ScheidenDmGraas, sectie.MestscheidenGraas(), Stroom::Graas);
    if (inv.jnIntensief) SchrijfScheiden(inv.ScheidenDmStal, sectie.MestscheidenStal(), Stroom::Stal);
    if (inv.jnMestVergisting) SchrijfScheiden(inv.ScheidenDigest, sectie.MestscheidenDigest(), Stroom::Digest);

    const zr::TXMLMeststrippenType strippen = sectie.Meststrippen();
    strippen.ZetBoolean("jnstrippen", inv.jnMestStrippen);
    if (inv.jnMestStrippen) {
        ZetGetal(strippen, "renure_kgn", inv.MestStrippen.Renure_kgN);
        strippen.ZetInteger("gebrzuurnr", inv.MestStrippen.GebrZuurNr);
    }
}

// --- ORGMEST -----------------------------------------------------------------------------------

namespace {

using zr013::IsAanwezig;
using zr013::kMest;
using zr013::MestSoort;

// Supply and removal hold amounts of N and P2O5, the stocks below hold contents, in another record
// type. SchrijfGetallen takes the record untyped, so each table must be used only with its own
// record.
constexpr TVeldRij kAanAfv[] = {
    TOLVANE_KOLOM("tonmest", RecMestA, Ton),
    TOLVANE_KOLOM("kgn", RecMestA, kgN),
    TOLVANE_KOLOM("kgp2o5", RecMestA, kgP2O5),
};
constexpr TVeldRij kVoorraad[] = {
    TOLVANE_KOLOM("tonmest", RecMestVrd, ton),
    TOLVANE_KOLOM("gehn", RecMestVrd, ghN),
    TOLVANE_KOLOM("gehp2o5", RecMestVrd, ghP2O5),
};

// Shared by MethodeDm and MethodeMc. Both arrays are read from 1, six values for grass and five
// for arable, and the index becomes the end of the tag.
void SchrijfMethoden(const Element& el, const arr6& gras, const arr5& bouw) {
    for (int m = 1; m <= 6; ++m) ZetGetal(el, ("pcmeth_gras" + std::to_string(m)).c_str(), gras[m]);
    for (int m = 1; m <= 5; ++m) ZetGetal(el, ("pcmeth_bouw" + std::to_string(m)).c_str(), bouw[m]);
}

}  // namespace

void SchrijfORGMEST(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLORGMESTType sectie = s.El.ORGMEST();
    // Turns a kind number 1 to 11 into its element; the table itself counts from 0.
    auto om = [&](int k) { return Kind(sectie, kMest[k - 1].Tag); };

    // Every kind gets its flag, present or not. The first two have no field for it in kMest, and
    // IsAanwezig then answers true.
    for (int k = 1; k <= 11; ++k) om(k).ZetBoolean("Aanwezig", IsAanwezig(inv, kMest[k - 1]));
    // The literals 10 and 11 are Digest and Overig by their place in kMest; moving rows there
    // means changing them here.
    if (inv.jnDigest) ZetGetal(om(10), "AandeelTan", inv.DigestPcTAN);
    if (inv.jnOverig) ZetGetal(om(11), "AandeelTan", inv.OverigPcTAN);

    // A kind that is absent is skipped in this loop and the next ones, so nothing but its Aanwezig
    // flag is written.
    for (int k = 1; k <= 11; ++k)
        if (IsAanwezig(inv, kMest[k - 1]))
            Bewaakt(FoutIn("SchrijfOmAanAfv"), [&] {
                SchrijfGetallen(Kind(om(k), "Aanvoer"), &(inv.*kMest[k - 1].Aan), kAanAfv);
                SchrijfGetallen(Kind(om(k), "Afvoer"), &(inv.*kMest[k - 1].Afv), kAanAfv);
            });
    for (int k = 1; k <= 11; ++k)
        if (IsAanwezig(inv, kMest[k - 1]))
            Bewaakt(FoutIn("SchrijfOmVoorraad"), [&] {
                SchrijfGetallen(Kind(om(k), "VrdBegin"), &(inv.*kMest[k - 1].Begin), kVoorraad);
                SchrijfGetallen(Kind(om(k), "VrdEind"), &(inv.*kMest[k - 1].Eind), kVoorraad);
            });

    // These three amounts belong to no manure kind and are written without a condition.
    const zr::TXMLVizuraType vizura = sectie.Vizura();
    ZetGetal(vizura, "begin_ltr", inv.VizuraVrdBegin);
    ZetGetal(vizura, "aanv_ltr", inv.VizuraAanvoer);
    ZetGetal(vizura, "eind_ltr", inv.VizuraVrdEind);

    for (int k = 1; k <= 11; ++k) {
        if (!IsAanwezig(inv, kMest[k - 1])) continue;
        // Filled by position, so the order must be that of the members of TToedBronnen. The empty
        // braces set the fifteen crop values to zero until the loop below fills them.
        TToedBronnen b{inv.OmToedNatuur[k],    inv.OmToedMais[k],     {},
                       inv.OmToedMaisVang[k],  inv.OmToedAkkerVang[k], inv.OmToedGrasVolg[k],
                       inv.OmToedMaisVolg[k],  inv.OmToedAkkerVolg[k]};
        // This array has the crop first and the manure kind second; the others above are indexed
        // by kind alone.
        for (int c = 1; c <= 15; ++c) b.Akker[c - 1] = inv.OmToedAkker[c][k];
        Bewaakt(FoutIn("SchrijfOmToediening"), [&] { SchrijfToediening(s, Kind(om(k), "Toediening"), b); });
    }

    SchrijfMethoden(sectie.MethodeDm(), inv.PcMethodeDmGras, inv.PcMethodeDmBouw);
    // The concentrate's methods depend on the same flag as kind 9, while those of MethodeDm are
    // always written.
    if (inv.jnMinConc) SchrijfMethoden(sectie.MethodeMc(), inv.PcMethodeMcGras, inv.PcMethodeMcBouw);
}

// --- KUNSTMEST ---------------------------------------------------------------------------------

void SchrijfKUNSTMEST(TPlanSchrijving& s) {
    const TSchermInvoer& inv = s.Invoer;
    const zr::TXMLKUNSTMESTType sectie = s.El.KUNSTMEST();
    using K = RecKunstmestPartij;
    // Batch amounts and percentages are kept as texts, so they are written as typed and not
    // through FormatGetal.
    struct Tekst {
        const char* Tag;
        std::string K::*Veld;
    };
    static constexpr Tekst kHoeveelheden[] = {
        {"Aanvoer", &K::Aanvoer}, {"Afvoer", &K::Afvoer}, {"VrdBegin", &K::VrdBegin}, {"VrdEind", &K::VrdEind}};
    static constexpr Tekst kMineralen[] = {
        {"pcnamm", &K::Namm}, {"pcnnit", &K::Nnit},   {"pcnure", &K::Nure},   {"pcfosf", &K::Fosf},
        {"pckali", &K::Kali}, {"pccaco3", &K::CaCO3}, {"pcmgco3", &K::MgCO3},
    };
    for (int i = 1; i <= static_cast<int>(ArrKunstmesten::Aantal); ++i) {
        const K& km = inv.Kunstmesten[i];
        // An empty description marks a slot as unused, even if it holds amounts. Testing this
        // before NieuwItem avoids an empty Km: with slots 1 and 3 filled, the document gets two
        // rows, the second from slot 3.
        if (km.Omschr.empty()) continue;
        const Element rij = NieuwItem(sectie, "Km");
        const Element soort = Kind(rij, "Soort");
        soort.ZetTekst("omschr", km.Omschr);
        soort.ZetTekst("kmcod", km.KmCode);
        soort.ZetBoolean("vormvlb", km.VormVlb);
        for (const Tekst& t : kHoeveelheden) rij.ZetTekst(t.Tag, km.*t.Veld);
        const Element mineralen = Kind(rij, "Mineralen");
        for (const Tekst& t : kMineralen) mineralen.ZetTekst(t.Tag, km.*t.Veld);
        // The application of the batch's own index, not of the row.
        TToedBronnen b{inv.KmToedNatuur[i],   inv.KmToedMais[i],      {},
                       inv.KmToedMaisVang[i], inv.KmToedAkkerVang[i], inv.KmToedGrasVolg[i],
                       inv.KmToedMaisVolg[i], inv.KmToedAkkerVolg[i]};
        // Here too the crop comes first and the batch second.
        for (int c = 1; c <= 15; ++c) b.Akker[c - 1] = inv.KmToedAkker[c][i];
        SchrijfToediening(s, Kind(rij, "Toediening"), b);
    }
    // The method shares stand apart from the batches and are written even when there are none.
    // Index 1 is zonzuur and 2 metzuur in both arrays; only PcMethodeUreVlb is read at 3, for
    // pcmeth_inject.
    const Element kor = sectie.MethodeUreKor();
    ZetGetal(kor, "pcmeth_zonzuur", inv.PcMethodeUreKor[1]);
    ZetGetal(kor, "pcmeth_metzuur", inv.PcMethodeUreKor[2]);
    const Element vlb = sectie.MethodeUreVlb();
    ZetGetal(vlb, "pcmeth_zonzuur", inv.PcMethodeUreVlb[1]);
    ZetGetal(vlb, "pcmeth_metzuur", inv.PcMethodeUreVlb[2]);
    ZetGetal(vlb, "pcmeth_inject", inv.PcMethodeUreVlb[3]);
}

}  // namespace tolvane::zr013schrijver
