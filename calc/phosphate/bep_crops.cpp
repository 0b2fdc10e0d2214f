// The farm's own crop production per feed group, reconstructed from the herd's intake, the
// stocks, sales and purchases, and per land, with the follow crops moved to the land they
// grew on.

#include "calc/phosphate/bep_internal.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/driver/driver.h"
#include "calc/excretion/zuz.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Index of a quantity kind by its first letter: H 0, N 1, P 2, V 3; -1 for any other.
int SoortIndex(std::string_view soort) {
    // An empty code is turned into '\0' first, because reading the first character of an empty
    // view is undefined. It then ends in -1 like any other unknown letter, and the caller raises
    // the message.
    switch (soort.empty() ? '\0' : soort[0]) {
        case 'H': return 0;
        case 'N': return 1;
        case 'P': return 2;
        case 'V': return 3;
        default: return -1;
    }
}

// Gives '\0' for an empty basis, which matches none of the basis letters and so ends up in the
// caller's error branch.
char Basis(std::string_view basis) { return basis.empty() ? '\0' : basis[0]; }

// The content of a kind (N, P, VEM) of a stock, purchase or sales record.
template <class R>
extended Gehalte(const R& r, int k) {
    // Index 0 has no content of its own and would fall through to VEM here, so callers handle the
    // quantity in a separate branch before asking for a content.
    return k == 1 ? r.N : k == 2 ? r.P : r.VEM;
}

// The fraction left after conservation differs per kind. RuwvoerEigen divides by it to go back
// from what reached the ration to the net harvest.
float RestFr_Cons(int k, const char* gewas) {
    switch (k) {
        case 0: return RestFr_ConsDS(gewas);
        case 1: return RestFr_ConsN(gewas);
        case 2: return RestFr_ConsP(gewas);
        default: return RestFr_ConsVEM(gewas);
    }
}

}  // namespace

namespace {

// The feed groups of TeeltGewas, found once per call.
enum TGewas { gw_vg, gw_vgn, gw_vgp, gw_gk, gw_gkn, gw_gkp, gw_sm, gw_ov, gw_onbekend };
// Unlike the kind and the basis, the feed group is matched in full, so "VG" and "VGN" stay apart.
// An unknown group gets its own value and is reported by TeeltGewas at its end.
TGewas GewasVan(std::string_view aVGSO) {
    switch (detail::Gepakt(aVGSO)) {
        case detail::Gepakt("VG"): return gw_vg;
        case detail::Gepakt("VGN"): return gw_vgn;
        case detail::Gepakt("VGP"): return gw_vgp;
        case detail::Gepakt("GK"): return gw_gk;
        case detail::Gepakt("GKN"): return gw_gkn;
        case detail::Gepakt("GKP"): return gw_gkp;
        case detail::Gepakt("SM"): return gw_sm;
        case detail::Gepakt("OV"): return gw_ov;
        default: return gw_onbekend;
    }
}

}  // namespace

// Returns 0 when keeping is switched off, which makes Onthoud work out each figure afresh and
// store nothing. Otherwise a kept figure is valid only while the feed module's number stays the
// same.
std::uint64_t TReken_BEP::ZuzStempel() const { return Bewaart(bw_teelt) ? Reken().ZUZ().OnthoudStempel() : 0; }

float TReken_BEP::TeeltGewas(std::string_view aHNPV, std::string_view aVGSO, std::string_view aRNBV) const {
    const TRekenInvoer& in = Invoer();
    const TGewas g = GewasVan(aVGSO);
    // The empty cases come before any code is looked at.
    if ((g == gw_vgn || g == gw_gkn) && in.OppNatuur() == 0) return 0;
    // Maize and arable crops are tested by their crop area. The total groups VG and GK need no
    // such test, since their nature half already comes back as 0 on a farm without nature land.
    if (g == gw_sm && in.OppMaisGewas() == 0) return 0;
    if (g == gw_ov && in.OppAkkerGewas() == 0) return 0;

    if (g == gw_vgn || g == gw_vgp) return GrasEigen(aVGSO, aHNPV, aRNBV);
    // The total is built from the two separately rounded halves, so VG equals the sum of VGN and
    // VGP as a caller would get them. An unknown kind or basis is still caught without nature
    // land, because the VGP half checks both.
    if (g == gw_vg)
        return static_cast<float>(static_cast<extended>(TeeltGewas(aHNPV, "VGN", aRNBV)) +
                                  TeeltGewas(aHNPV, "VGP", aRNBV));
    if (g == gw_gkn || g == gw_gkp || g == gw_sm) return RuwvoerEigen(aVGSO, aHNPV, aRNBV);
    if (g == gw_gk)
        return static_cast<float>(static_cast<extended>(TeeltGewas(aHNPV, "GKN", aRNBV)) +
                                  TeeltGewas(aHNPV, "GKP", aRNBV));
    if (g == gw_ov) {
        const char b = Basis(aRNBV);
        if (b == 'V')
            return static_cast<float>(static_cast<extended>(TeeltGewas(aHNPV, "OV", "BRUTO")) -
                                      TeeltGewas(aHNPV, "OV", "NETTO"));
        // Tested here as well, because AkkerbouwOogst looks at the basis only when it meets a crop
        // that has area.
        if (b != 'R' && b != 'N' && b != 'B') GooiOnbekende(": TeeltGewas OV", "RNBV", aRNBV);
        extended r = AkkerbouwOogstVeevoer(aHNPV, aRNBV, 0);
        // The harvest removed or put to other use has no feed value.
        if (SoortIndex(aHNPV) != 3)
            r += static_cast<extended>(AkkerbouwOogstAfvoer(aHNPV, aRNBV, 0)) + AkkerbouwOogstOverig(aHNPV, aRNBV, 0);
        return static_cast<float>(r);
    }
    // Each known group has returned by now, so only an unknown one gets here.
    GooiOnbekende(": Eigen teelt", "VSO", aVGSO);
}

float TReken_BEP::GrasEigen(std::string_view groep, std::string_view aHNPV, std::string_view aRNBV) const {
    // The message's place is put together only when one is raised.
    const auto plaats = [&] { return std::string(": TeeltGewas ") + std::string(groep); };
    // The kind is tested before the basis, so a call with both wrong reports the kind.
    const int k = SoortIndex(aHNPV);
    if (k < 0) GooiOnbekende(plaats(), "HNPV", aHNPV);
    const char b = Basis(aRNBV);
    // A loss is gross minus net of the same group and kind, each rounded to float first. The first
    // letter decides, so "VERLW" and "VERLM" give the same here.
    if (b == 'V')
        return static_cast<float>(static_cast<extended>(GrasEigen(groep, aHNPV, "BRUTO")) -
                                  GrasEigen(groep, aHNPV, "NETTO"));
    if (b != 'R' && b != 'N' && b != 'B') GooiOnbekende(plaats(), "RNBV", aRNBV);

    const bool natuur = groep == "VGN";
    const TGrasDelen d = GrasDelen(natuur, k);
    const extended opn = d.Opn, stal = d.Stal, verk = d.Verk, gans = d.Gans;
    extended r;
    // Each part is raised by the loss of its own route: grazed grass by the grazing loss, barn-fed
    // and sold grass by the mowing loss. With a grazing loss of 20 percent, 800 eaten becomes 800
    // / 0.8 = 1000 grown. What the geese ate is added without a loss. The other two bases share
    // one sum, so ration and net are equal for fresh grass.
    if (b == 'B')
        r = opn / (1 - static_cast<extended>(Reken().PcBeweidVerlies()) / 100) +
            stal / (1 - MaaiverliesPc_Vg / 100.0L) + verk / (1 - MaaiverliesPc_Vg / 100.0L) + gans;
    else
        r = opn + stal + verk + gans;
    // Dry matter is already in kg. The other kinds were summed at 1000 times their unit and are
    // brought back here, once, for all four parts.
    return static_cast<float>(k == 0 ? r : r / 1000);
}

// Divides the herd's fresh grass between nature and production land and takes off what was bought,
// so that only the farm's own growth remains. No loss is applied here; that is left to the basis
// step in GrasEigen.
TReken_BEP::TGrasDelen TReken_BEP::GrasDelen(bool natuur, int k) const {
    const TRekenInvoer& in = Invoer();
    TReken& reken = Reken();
    const TReken_ZUZ& zuz = reken.ZUZ();
    const TZUZVelden& z = zuz.Velden();
    const bool heeftNatuur = in.OppNatuur() > 0;
    const float sNat[4] = {z.AandeelNatuur_Vg_Hoev, z.AandeelNatuur_Vg_N, z.AandeelNatuur_Vg_P, z.AandeelNatuur_Vg_Vem};
    // The production share is whatever nature leaves, so the two groups together always make up
    // the whole: a nature share of 0.3 gives 0.3 and 0.7. Without nature land the stored share is
    // ignored and all of it goes to production.
    const auto deel = [&](float s) -> extended {
        const extended n = heeftNatuur ? s : 0;
        return natuur ? n : 1 - n;
    };
    // Grazing uses a nature share per kind, while barn feeding uses one share for all four kinds.
    const extended sigma = deel(sNat[k]);
    const extended sigmaZ = deel(z.AandeelNatuur_Vg_Zstv);
    const float factor[4] = {z.Factor_ZUZopnH_Versgras, z.Factor_ZUZopnN_Versgras, z.Factor_ZUZopnP_Versgras,
                             z.Factor_ZUZopnV_Versgras};
    const float opname[4] = {z.HOpnameVg, z.NOpnameVg, z.POpnameVg, z.VOpnameVg};
    const RecVerkoop& verkocht = natuur ? in.Afvoer_Vgn : in.Afvoer_Vgp;
    const char letter = "HNPV"[k];

    // Contents per kg dry matter make the N, P and VEM parts 1000 times the result unit.
    extended opn, stal, verk, gans;
    // Barn-fed dry matter is worked back from its phosphorus: 1000 times the ration's P divided by
    // the P content. With a share of 1, a ration P of 4 and a content of 4 give 1000.
    if (k == 0) {
        opn = sigma * (opname[0] - static_cast<extended>(in.Aanvoer_Vg.Hoev) * factor[0]);
        stal = VeiligDelen(1000 * sigmaZ * reken.Rantsoen("P", "VG", "V"), zuz.GehalteVoer("VG", "P"));
        verk = static_cast<extended>(factor[0]) * verkocht.Hoev;
    } else {
        // The intake is multiplied by 1000 to match the purchase term, which is a quantity times a
        // content per kg. At a factor of 1, 100 kg bought at 34.08 g N takes 3408 off before the
        // share is applied.
        opn = sigma * (1000 * static_cast<extended>(opname[k]) -
                       static_cast<extended>(in.Aanvoer_Vg.Hoev) * factor[k] * Gehalte(in.Aanvoer_Vg, k));
        stal = 1000 * sigmaZ * reken.Rantsoen(std::string(1, letter), "VG", "V");
        verk = static_cast<extended>(factor[k]) * verkocht.Hoev * Gehalte(verkocht, k);
    }
    // Scaled up for N, P and VEM only so that the division by 1000 in GrasEigen cancels out.
    gans = GanzenOpname(natuur, letter) * (k == 0 ? 1 : 1000);
    return {opn, stal, verk, gans};
}

// Works backwards from the ration: net is ration divided by the conservation fraction, gross is
// net divided by what field losses leave. A ration figure of 90 with a fraction of 0.9 gives 100
// net, and a field loss of 20 percent would make that 125 gross. Each step calls the method again
// with the basis before it, so the intermediate results are rounded to float.
float TReken_BEP::RuwvoerEigen(std::string_view groep, std::string_view aHNPV, std::string_view aRNBV) const {
    const bool gk = groep != "SM";
    const auto plaats = [&] {
        return groep == "GKP" ? std::string(": TeeltGewas GK") : std::string(": TeeltGewas ") + std::string(groep);
    };
    const char b = Basis(aRNBV);
    if (b != 'R' && b != 'N' && b != 'B' && b != 'V') GooiOnbekende(plaats(), "RNBV", aRNBV);
    if (b == 'V')
        return static_cast<float>(static_cast<extended>(RuwvoerEigen(groep, aHNPV, "BRUTO")) -
                                  RuwvoerEigen(groep, aHNPV, "NETTO"));
    const int k = SoortIndex(aHNPV);
    if (k < 0) GooiOnbekende(plaats(), groep == "GKP" && b == 'R' ? "NPV" : "HNPV", aHNPV);
    const char* gewas = gk ? "GK" : "SM";
    if (b == 'B')
        return static_cast<float>(RuwvoerEigen(groep, aHNPV, "NETTO") /
                                  (1 - (gk ? VeldverliesPc_Gk : VeldverliesPc_Sm) / 100.0L));
    if (b == 'N') return static_cast<float>(RuwvoerEigen(groep, aHNPV, "RANTSOEN") / static_cast<extended>(RestFr_Cons(k, gewas)));

    const TRekenInvoer& in = Invoer();
    const TZUZVelden& z = Reken().ZUZ().Velden();
    // From here on the basis is ration. The own crop is what was laid into stock, less the part of
    // it that was bought, plus entries 3 and 4 of the removals. Any group other than GKN and GKP
    // takes the maize records.
    const RecVoorraadTotaal& aanleg = groep == "GKN" ? in.VoorraadAanlegGkn : groep == "GKP" ? in.VoorraadAanlegGkp
                                                                                             : in.VoorraadAanlegSm;
    const RecAankoopTotaal& aankoop = groep == "GKN" ? in.AankoopAanlegGkn : groep == "GKP" ? in.AankoopAanlegGkp
                                                                                             : in.AankoopAanlegSm;
    const ArrVerkoop4& afvoer = groep == "GKN" ? in.Afvoer_Gkn : groep == "GKP" ? in.Afvoer_Gkp : in.Afvoer_Sm;
    // For example, 1200 laid in, 200 of it bought, and removals of 50 and 0 give 1050 before the
    // intake factor. More bought than laid in can make the result negative.
    if (k == 0)
        return static_cast<float>(z.Factor_ZUZopnH_Ruwvoer *
                                  (static_cast<extended>(aanleg.Hoev) - aankoop.Hoev + afvoer[3].Hoev + afvoer[4].Hoev));
    const float factor[4] = {0, z.Factor_ZUZopnN_Ruwvoer, z.Factor_ZUZopnP_Ruwvoer, z.Factor_ZUZopnV_Ruwvoer};
    // Each quantity is multiplied by its own content before adding up, since bought and sold lots
    // can differ in content from the stock. The first entry of the factors is never used: dry
    // matter has already returned.
    const extended som = aanleg.Hoev * Gehalte(aanleg, k) - aankoop.Hoev * Gehalte(aankoop, k) +
                         afvoer[3].Hoev * Gehalte(afvoer[3], k) + afvoer[4].Hoev * Gehalte(afvoer[4], k);
    return static_cast<float>(factor[k] * som / 1000);
}

namespace {

// The place of a land in the kept figures, or -1.
int LandPlaatsBep(std::string_view aGSO) {
    // An unknown land gives -1, which must not be used as an index. TeeltGrond then passes the
    // call on to TeeltGrondBerekend, which raises the message.
    switch (detail::Gepakt(aGSO)) {
        case detail::Gepakt("GRN"): return 0;
        case detail::Gepakt("GRP"): return 1;
        case detail::Gepakt("GR"): return 2;
        case detail::Gepakt("SM"): return 3;
        case detail::Gepakt("OV"): return 4;
        default: return -1;
    }
}

}  // namespace

float TReken_BEP::TeeltGrond(std::string_view aHNPV, std::string_view aGSO, std::string_view aNBV,
                             bool incVolgt) const {
    // Only net and gross of a known kind and land have a kept place. A loss is not kept itself,
    // but is the difference of two figures that are.
    const int k = SoortIndex(aHNPV), l = LandPlaatsBep(aGSO);
    const char b = Basis(aNBV);
    // The crop arrays are being filled while the pass runs.
    if (k < 0 || l < 0 || (b != 'N' && b != 'B')) return TeeltGrondBerekend(aHNPV, aGSO, aNBV, incVolgt);
    // While the pass is busy the number given is 0, so nothing is read from or written to the kept
    // figures. Otherwise a result from half-filled arrays could be handed out after the pass. The
    // last two indexes are net 0 or gross 1, and without 0 or with 1 follow crops.
    return Onthoud(geheugen_->TeeltGrond[k][l][b == 'N' ? 0 : 1][incVolgt ? 1 : 0], bezig_ ? 0 : ZuzStempel(),
                   [&] { return TeeltGrondBerekend(aHNPV, aGSO, aNBV, incVolgt); });
}

float TReken_BEP::TeeltGrondBerekend(std::string_view aHNPV, std::string_view aGSO, std::string_view aNBV,
                                     bool incVolgt) const {
    const char b = Basis(aNBV);
    // Asks TeeltGrond rather than itself, so both halves can come from the kept figures.
    if (b == 'V')
        return static_cast<float>(static_cast<extended>(TeeltGrond(aHNPV, aGSO, "BRUTO", incVolgt)) -
                                  TeeltGrond(aHNPV, aGSO, "NETTO", incVolgt));
    const int k = SoortIndex(aHNPV);
    if (k < 0) GooiOnbekende(": TeeltGrond", "HNPV", aHNPV);
    // Land and basis are reported together as one combination, after the kind has been found
    // valid.
    const bool land = aGSO == "GRN" || aGSO == "GRP" || aGSO == "GR" || aGSO == "SM" || aGSO == "OV";
    if (!land || (b != 'N' && b != 'B'))
        GooiOnbekende(": TeeltGrond", "combi GSO+NBV", std::string(aGSO) + "_" + std::string(aNBV));
    return TeeltGrondUit(k, aGSO, b == 'N', incVolgt, VolgOogsten(aHNPV, aNBV));
}

// In each field name the land comes first and the crop second: GrasMais is maize harvested on
// grassland. The grass and maize accessors read the net crop arrays even for a gross harvest, so
// those must be filled before this is called.
TReken_BEP::TVolgOogsten TReken_BEP::VolgOogsten(std::string_view aHNPV, std::string_view basis) const {
    TVolgOogsten o;
    o.GrasMais = VolgGras_OogstMais(aHNPV, basis);
    o.GrasAkker = VolgGras_OogstAkker(aHNPV, basis);
    o.MaisGras = VolgMais_OogstGras(aHNPV, basis);
    o.AkkerGras = VolgAkker_OogstGras(aHNPV, basis);
    o.MaisAkker = VolgMais_OogstAkker(aHNPV, basis);
    o.AkkerMais = VolgAkker_OogstMais(aHNPV, basis);
    return o;
}

// Moves production from crop to land: take the crop's total, subtract what of it grew on other
// land, and add other crops that grew on this land. With 100 maize, 20 of it on grassland and 10
// on arable land, and 15 grass on maize land, maize land gets 100 + 15 - 20 - 10 = 85.
float TReken_BEP::TeeltGrondUit(int k, std::string_view aGSO, bool netto, bool incVolgt, const TVolgOogsten& o) const {
    const TBEPVelden& v = v_;
    const extended vgn = (netto ? v.TeeltGewas_Vgn_Netto : v.TeeltGewas_Vgn_Bruto)[k];
    const extended vgp = (netto ? v.TeeltGewas_Vgp_Netto : v.TeeltGewas_Vgp_Bruto)[k];
    const extended vg = (netto ? v.TeeltGewas_Vg_Netto : v.TeeltGewas_Vg_Bruto)[k];
    const extended gkn = (netto ? v.TeeltGewas_Gkn_Netto : v.TeeltGewas_Gkn_Bruto)[k];
    const extended gkp = (netto ? v.TeeltGewas_Gkp_Netto : v.TeeltGewas_Gkp_Bruto)[k];
    const extended gk = (netto ? v.TeeltGewas_Gk_Netto : v.TeeltGewas_Gk_Bruto)[k];
    // The share of production land in all grass, fresh and silage together, for this kind and
    // basis. With 60 fresh and 20 silage out of 100 it is 0.8, which leaves 0.2 for nature land.
    const extended r = VeiligDelen(vgp + gkp, vg + gk);
    const extended q = 1 - r;

    // Widens to extended, so that sums of only follow crops are not added up in float.
    const auto volg = [](float x) -> extended { return x; };
    // Leaving out the follow crops drops only the additions. Maize that grew elsewhere is still
    // subtracted, so in the example of 100 maize the result is 70.
    if (aGSO == "SM") {
        const extended base = (netto ? v.TeeltGewas_Sm_Netto : v.TeeltGewas_Sm_Bruto)[k];
        if (incVolgt)
            return static_cast<float>(base + volg(o.MaisGras) + volg(o.MaisAkker) - volg(o.GrasMais) -
                                      volg(o.AkkerMais));
        return static_cast<float>(base - volg(o.GrasMais) - volg(o.AkkerMais));
    }
    if (aGSO == "OV") {
        const extended base = (netto ? v.TeeltGewas_Ov_Netto : v.TeeltGewas_Ov_Bruto)[k];
        if (incVolgt)
            return static_cast<float>(base + volg(o.AkkerGras) + volg(o.AkkerMais) - volg(o.GrasAkker) -
                                      volg(o.MaisAkker));
        return static_cast<float>(base - volg(o.GrasAkker) - volg(o.MaisAkker));
    }
    // Grassland: what grew on it as a follow crop goes by the productive share.
    const extended a = volg(o.GrasMais) + volg(o.GrasAkker);
    // The first sum is other crops grown on grassland, this one is grass grown on maize and arable
    // land. They have opposite signs in the result.
    const extended bb = volg(o.MaisGras) + volg(o.AkkerGras);
    const extended base = aGSO == "GRN" ? vgn + gkn : aGSO == "GRP" ? vgp + gkp : vg + gk;
    // The nature and production shares add up to 1, so the two corrections together equal that of
    // all grassland. With 10 other crops on grassland, 30 grass elsewhere and a productive share
    // of 0.8, production land changes by -16, nature land by -4 and the total by -20.
    const extended deel = aGSO == "GRN" ? q : aGSO == "GRP" ? r : 1;
    return static_cast<float>(incVolgt ? base + deel * (a - bb) : base - deel * bb);
}

}  // namespace tolvane
