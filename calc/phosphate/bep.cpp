// The phosphate module: its edit of the input, the phosphate feed balance and the phosphorus
// the farm grew itself, the derived norms, the pass and its results.

#include "calc/phosphate/bep_internal.h"

#include "calc/driver/driver.h"
#include "calc/driver/publish.h"
#include "calc/excretion/zuz.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// kg P in a quantity (kg dry matter) at a content (g P per kg dry matter).
extended KgP(float hoev, float p) { return static_cast<extended>(hoev) * p / 1000; }

}  // namespace

// The memory is made once and later emptied by assignment, so the pointer stays valid as long as
// the module lives.
TReken_BEP::TReken_BEP(TReken& reken)
    : TRekenModule(reken, "Reken_BEP"), geheugen_(std::make_unique<TBEPGeheugen>()) {}

// Defined here because unique_ptr needs the complete TBEPGeheugen to delete it, which
// bep_internal.h provides.
TReken_BEP::~TReken_BEP() = default;

// Figures kept for the previous context would be wrong for the new one. The results in v_ are left
// alone here; SetRekenObject clears those.
void TReken_BEP::ContextGewisseld() { *geheugen_ = TBEPGeheugen{}; }

// Starts a run: the base class takes the context first, as Invoer() and Reken() are used right
// after it. Old results go, and then the fresh grass contents are written into the input itself,
// where the balance below reads them. ZUZ must be able to give its contents by then.
void TReken_BEP::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TBEPVelden{};
    *geheugen_ = TBEPGeheugen{};
    TRekenInvoer& in = Invoer();
    const TReken_ZUZ& zuz = Reken().ZUZ();
    in.Aanvoer_Vg.N = 34.08f;
    in.Aanvoer_Vg.P = 4.4f;
    in.Aanvoer_Vg.VEM = 943;
    in.Afvoer_Vgn.N = zuz.GehalteVoer("VGN", "N");
    in.Afvoer_Vgn.P = zuz.GehalteVoer("VGN", "P");
    in.Afvoer_Vgn.VEM = zuz.GehalteVoer("VGN", "VEM");
    // The content is asked per VEM and multiplied by the 943 VEM set below, which gives the
    // content per kg dry matter. The two numbers have to stay equal.
    in.Afvoer_Vgp.N = zuz.Geh_per_VEM_zstvgras("N") * 943;
    in.Afvoer_Vgp.P = zuz.Geh_per_VEM_zstvgras("P") * 943;
    in.Afvoer_Vgp.VEM = 943;
}

// --- phosphate feed balance -----------------------------------------------------------------

float TReken_BEP::BEPaanvoerVoer(std::string_view aVoer) const {
    const TRekenInvoer& in = Invoer();
    const TZUZVelden& z = Reken().ZUZ().Velden();
    // Only the first letter chooses the case, so "GK" and any other name with a G take the same
    // path. An empty name becomes '\0' and ends in the error, as reading its first character would
    // be undefined.
    switch (aVoer.empty() ? '\0' : aVoer[0]) {
        case 'G':
            // 100000 kg dry matter at 4 g P is 400 kg P; the uptake factor and the fraction from
            // RestFr_Voeren then bring it to the level of feed taken in.
            return static_cast<float>(z.Factor_ZUZopnP_Ruwvoer * KgP(in.AankoopAanlegGk.Hoev, in.AankoopAanlegGk.P) *
                                      RestFr_Voeren("RV"));
        case 'S':
            return static_cast<float>(z.Factor_ZUZopnP_Ruwvoer * KgP(in.AankoopAanlegSm.Hoev, in.AankoopAanlegSm.P) *
                                      RestFr_Voeren("RV"));
        case 'K':
        case 'M':
        case 'N': {
            const TReken_ZUZ& zuz = Reken().ZUZ();
            // These feeds are counted by what the dairy herd and the other grazing animals took in
            // during the year, so no feeding fraction is applied. The full name is passed on,
            // unlike the cases that look at its first letter alone.
            return static_cast<float>(static_cast<extended>(zuz.VoeropnameMelkvee_Jaar(aVoer, "P")) +
                                      zuz.VoeropnameOvGraas_Jaar(aVoer, "P"));
        }
        case 'V':
            // Bought fresh grass has its own uptake factor and no feeding fraction.
            return static_cast<float>(z.Factor_ZUZopnP_Versgras * KgP(in.Aanvoer_Vg.Hoev, in.Aanvoer_Vg.P));
        default:
            // The module has no component name, so its message begins with ": ".
            GooiOnbekende(": Aankoop aanleg", "voersoort", aVoer);
    }
}

float TReken_BEP::BEPaanNtKvMp() const {
    return static_cast<float>(static_cast<extended>(BEPaanvoerVoer("NT")) + BEPaanvoerVoer("KV") +
                              BEPaanvoerVoer("MP"));
}

float TReken_BEP::BEPaanVgGkSm() const {
    return static_cast<float>(static_cast<extended>(BEPaanvoerVoer("VG")) + BEPaanvoerVoer("GK") +
                              BEPaanvoerVoer("SM"));
}

// Opening less closing stock, so positive when the farm used up stock. Sales of category 1 are
// taken off here because BEPafvoerVoer starts at category 2. Opening 300, closing 250 and 10 kg P
// of category 1 give 40, before the fraction and the uptake factor.
float TReken_BEP::BEPvrdmutGkSm() const {
    const TRekenInvoer& in = Invoer();
    const extended rf = RestFr_Voeren("RV");
    const extended mutatie = KgP(in.VoorraadBeginGk.Hoev, in.VoorraadBeginGk.P) -
                             KgP(in.VoorraadEindGk.Hoev, in.VoorraadEindGk.P) +
                             KgP(in.VoorraadBeginSm.Hoev, in.VoorraadBeginSm.P) -
                             KgP(in.VoorraadEindSm.Hoev, in.VoorraadEindSm.P);
    const RecVerkoop gk1 = in.GetAfvoer_Gk(1);
    return static_cast<float>(Reken().ZUZ().Velden().Factor_ZUZopnP_Ruwvoer *
                              (rf * mutatie - rf * KgP(gk1.Hoev, gk1.P) - rf * KgP(in.Afvoer_Sm[1].Hoev, in.Afvoer_Sm[1].P)));
}

float TReken_BEP::BEPafvoerVoer() const {
    const TRekenInvoer& in = Invoer();
    const TZUZVelden& z = Reken().ZUZ().Velden();
    extended ruwvoer = 0;
    for (std::uint8_t cat = 2; cat <= 4; ++cat) {
        const RecVerkoop gk = in.GetAfvoer_Gk(cat);
        ruwvoer += KgP(gk.Hoev, gk.P) + KgP(in.Afvoer_Sm[cat].Hoev, in.Afvoer_Sm[cat].P);
    }
    const RecVerkoop vg = in.GetVerkoop_VersGras();
    // What geese ate counts as grass that left the farm and is added as it stands, without the
    // uptake factors.
    return static_cast<float>(ruwvoer * z.Factor_ZUZopnP_Ruwvoer * RestFr_Voeren("RV") +
                              KgP(vg.Hoev, vg.P) * z.Factor_ZUZopnP_Versgras + GanzenOpnameVg('P'));
}

// Closes the balance: what the farm grew is what left plus what the animals ate, less what was
// bought and what came from stock. 100 + 2000 - 700 - 200 - (-50) = 1250 kg P, where the growth in
// stock of 50 adds to the own crop.
float TReken_BEP::BEPnormEigen() const {
    return static_cast<float>(static_cast<extended>(BEPafvoerVoer()) + Reken().ZUZ().Velden().POpnameTot -
                              BEPaanNtKvMp() - BEPaanVgGkSm() - BEPvrdmutGkSm());
}

// --- derived phosphate norms ----------------------------------------------------------------

namespace {

// The phosphorus terms both norms share: fresh grass grown and the own harvest of grass
// products and maize, sold and into stock.
struct TEigenP {
    extended Pvg, VerkGk, VerkSm, EigenGk, EigenSm;
    // Pvg stays out of the divisor: both norms first take fresh grass off the total and divide
    // only the rest over these four harvest terms.
    extended Noemer() const { return EigenGk + EigenSm + VerkGk + VerkSm; }
};

TEigenP EigenP(const TRekenInvoer& in, const TZUZVelden& z, extended ganzenP) {
    // Holds the division by 1000 as well, so maal below multiplies quantity and content without
    // it. Using KgP there would divide twice.
    const extended rf = static_cast<extended>(RestFr_Voeren("RV")) * z.Factor_ZUZopnP_Ruwvoer / 1000;
    const RecVerkoop gk3 = in.GetAfvoer_Gk(3), gk4 = in.GetAfvoer_Gk(4), vg = in.GetVerkoop_VersGras();
    const auto maal = [](const auto& r) { return static_cast<extended>(r.Hoev) * r.P; };
    TEigenP e;
    // Own fresh grass is what was sold, what the animals ate less the bought part, and what geese
    // took.
    e.Pvg = z.Factor_ZUZopnP_Versgras * KgP(vg.Hoev, vg.P) +
            (z.POpnameVg - z.Factor_ZUZopnP_Versgras * KgP(in.Aanvoer_Vg.Hoev, in.Aanvoer_Vg.P)) + ganzenP;
    e.VerkGk = rf * (maal(gk3) + maal(gk4));
    e.VerkSm = rf * (maal(in.Afvoer_Sm[3]) + maal(in.Afvoer_Sm[4]));
    // What was laid into stock includes bought product, so the purchase is subtracted to leave the
    // own harvest.
    e.EigenGk = rf * (maal(in.VoorraadAanlegGk) - maal(in.AankoopAanlegGk));
    e.EigenSm = rf * (maal(in.VoorraadAanlegSm) - maal(in.AankoopAanlegSm));
    return e;
}

}  // namespace

// Grassland gets all fresh grass plus its part of the remainder. With Pvg 300, grass products 800,
// maize 200 and PnormEigen 1400: 300 + 0.8 * 1100 = 1180, and 220 for maize. PnormEigen comes from
// v_, so BerekenModule must have set it.
float TReken_BEP::BEPteeltGras(bool incVolgt) const {
    const TEigenP e = EigenP(Invoer(), Reken().ZUZ().Velden(), GanzenOpnameVg('P'));
    extended cg = 0;
    // Moves follow crops between the lands: grass harvested on maize or arable land is added,
    // other crops harvested on grassland are taken off. The exchange between grass and maize has
    // the opposite sign in BEPteeltMais and cancels there; the divisor does not change.
    if (incVolgt)
        cg = static_cast<extended>(RestFr_Voeren("RV")) * VolgGras_OogstMais("P", "RANTSOEN") +
             static_cast<extended>(RestFr_Voeren("NT")) * VolgGras_OogstAkker("P", "RANTSOEN") -
             static_cast<extended>(RestFr_Voeren("RV")) * VolgMais_OogstGras("P", "RANTSOEN") -
             static_cast<extended>(RestFr_Voeren("RV")) * VolgAkker_OogstGras("P", "RANTSOEN");
    return static_cast<float>(e.Pvg + VeiligDelen(e.VerkGk + e.EigenGk + cg, e.Noemer()) * (v_.PnormEigen - e.Pvg));
}

float TReken_BEP::BEPteeltMais(bool incVolgt) const {
    if (Invoer().OppMais() <= 0) return 0;
    const TEigenP e = EigenP(Invoer(), Reken().ZUZ().Velden(), GanzenOpnameVg('P'));
    extended cm = 0;
    if (incVolgt)
        cm = static_cast<extended>(RestFr_Voeren("RV")) * VolgMais_OogstGras("P", "RANTSOEN") +
             static_cast<extended>(RestFr_Voeren("NT")) * VolgMais_OogstAkker("P", "RANTSOEN") -
             static_cast<extended>(RestFr_Voeren("RV")) * VolgGras_OogstMais("P", "RANTSOEN") -
             static_cast<extended>(RestFr_Voeren("RV")) * VolgAkker_OogstMais("P", "RANTSOEN");
    // Fresh grass is only taken off the total here and not added back, as it belongs to
    // BEPteeltGras.
    return static_cast<float>(VeiligDelen(e.EigenSm + e.VerkSm + cm, e.Noemer()) * (v_.PnormEigen - e.Pvg));
}

// Goose droppings on grassland are subtracted in kg P, before the conversion to phosphate. 1180
// less 20 kg P on 50 ha is 23.2 kg P per ha, times kP2O5_P; a negative outcome becomes 0.
float TReken_BEP::GetBepAfgeleideNormGras() const {
    const extended n = VeiligDelen((static_cast<extended>(BEPteeltGras(true)) - GanzenExcretieGras('P')) * kP2O5_P,
                                   Invoer().OppGras());
    return n < 0 ? 0 : static_cast<float>(n);
}

float TReken_BEP::GetBepAfgeleideNormMais() const {
    const float opp = Invoer().OppMais();
    // The plain division further on relies on this test.
    if (opp <= 0) return 0;
    const extended n = BEPteeltMais(true) * kP2O5_P / opp;
    return n < 0 ? 0 : static_cast<float>(n);
}

// --- geese ----------------------------------------------------------------------------------

float TReken_BEP::GanzenOpname(bool natuur, char aHNPV) const {
    return natuur ? Reken().GanzenOpnameVgn(aHNPV) : Reken().GanzenOpnameVgp(aHNPV);
}

float TReken_BEP::GanzenExcretieGras(char aNP) const { return Reken().GanzenExcretieGras(aNP); }

// --- the pass and its results ---------------------------------------------------------------

void TReken_BEP::VulTeelt(int k, const char* soort) {
    // Fills row k of the crop and land arrays for one kind. The order is fixed: net and gross per
    // crop, then the losses taken from them, then the land entries that read the crop entries.
    const std::string_view s = soort;
    v_.TeeltGewas_Vg_Rants[k] = TeeltGewas(s, "VG", "RANTSOEN");
    v_.TeeltGewas_Gk_Rants[k] = TeeltGewas(s, "GK", "RANTSOEN");
    v_.TeeltGewas_Sm_Rants[k] = TeeltGewas(s, "SM", "RANTSOEN");
    v_.TeeltGewas_Ov_Rants[k] = TeeltGewas(s, "OV", "RANTSOEN");
    const auto gewassen = [&](const char* basis, arr03& vgn, arr03& vgp, arr03& vg, arr03& gkn, arr03& gkp, arr03& gk,
                              arr03& sm, arr03& ov) {
        vgn[k] = TeeltGewas(s, "VGN", basis);
        vgp[k] = TeeltGewas(s, "VGP", basis);
        gkn[k] = TeeltGewas(s, "GKN", basis);
        gkp[k] = TeeltGewas(s, "GKP", basis);
        sm[k] = TeeltGewas(s, "SM", basis);
        ov[k] = TeeltGewas(s, "OV", basis);
        // The totals add the entries set above in this same call, so these lines must follow the
        // separate nature and production entries.
        vg[k] = vgn[k] + vgp[k];
        gk[k] = gkn[k] + gkp[k];
    };
    gewassen("NETTO", v_.TeeltGewas_Vgn_Netto, v_.TeeltGewas_Vgp_Netto, v_.TeeltGewas_Vg_Netto,
             v_.TeeltGewas_Gkn_Netto, v_.TeeltGewas_Gkp_Netto, v_.TeeltGewas_Gk_Netto, v_.TeeltGewas_Sm_Netto,
             v_.TeeltGewas_Ov_Netto);
    gewassen("BRUTO", v_.TeeltGewas_Vgn_Bruto, v_.TeeltGewas_Vgp_Bruto, v_.TeeltGewas_Vg_Bruto,
             v_.TeeltGewas_Gkn_Bruto, v_.TeeltGewas_Gkp_Bruto, v_.TeeltGewas_Gk_Bruto, v_.TeeltGewas_Sm_Bruto,
             v_.TeeltGewas_Ov_Bruto);
    if (k > 0) {
        // The losses are gross less net of each group, as TeeltGewas works them out, from the
        // entries just filled (an empty group gives 0 either way).
        const auto verlies = [](float bruto, float netto) {
            return static_cast<float>(static_cast<extended>(bruto) - netto);
        };
        const TBEPVelden& v = v_;
        // Gross 110 and 55 against net 100 and 50 give a loss of 10 + 5 = 15. Each part is rounded
        // to single before the sum.
        v_.TeeltGewas_Vg_Verlw[k] =
            static_cast<float>(static_cast<extended>(verlies(v.TeeltGewas_Vgn_Bruto[k], v.TeeltGewas_Vgn_Netto[k])) +
                               verlies(v.TeeltGewas_Vgp_Bruto[k], v.TeeltGewas_Vgp_Netto[k]));
        v_.TeeltGewas_Gk_Verlm[k] =
            static_cast<float>(static_cast<extended>(verlies(v.TeeltGewas_Gkn_Bruto[k], v.TeeltGewas_Gkn_Netto[k])) +
                               verlies(v.TeeltGewas_Gkp_Bruto[k], v.TeeltGewas_Gkp_Netto[k]));
        v_.TeeltGewas_Sm_Verlm[k] = verlies(v.TeeltGewas_Sm_Bruto[k], v.TeeltGewas_Sm_Netto[k]);
        v_.TeeltGewas_Ov_Verlm[k] = verlies(v.TeeltGewas_Ov_Bruto[k], v.TeeltGewas_Ov_Netto[k]);
    }
    // The land entries read the crop entries of the same kind, complete by now, and the follow
    // crops of the kind and basis, the same for every land.
    const auto gronden = [&](const char* basis, arr03& grn, arr03& grp, arr03& gr, arr03& sm, arr3& ov) {
        const TVolgOogsten o = VolgOogsten(s, basis);
        // The first letter tells the two bases apart: "NETTO" gives true and "BRUTO" false.
        const bool netto = basis[0] == 'N';
        grn[k] = TeeltGrondUit(k, "GRN", netto, true, o);
        grp[k] = TeeltGrondUit(k, "GRP", netto, true, o);
        sm[k] = TeeltGrondUit(k, "SM", netto, true, o);
        // This array is an arr3 and not an arr03 like the others, so row 0, the quantity, is not
        // written.
        if (k > 0) ov[k] = TeeltGrondUit(k, "OV", netto, true, o);
        gr[k] = grn[k] + grp[k];
    };
    gronden("NETTO", v_.TeeltGrond_Grn_Netto, v_.TeeltGrond_Grp_Netto, v_.TeeltGrond_Gr_Netto,
            v_.TeeltGrond_Sm_Netto, v_.TeeltGrond_Ov_Netto);
    gronden("BRUTO", v_.TeeltGrond_Grn_Bruto, v_.TeeltGrond_Grp_Bruto, v_.TeeltGrond_Gr_Bruto,
            v_.TeeltGrond_Sm_Bruto, v_.TeeltGrond_Ov_Bruto);
}

void TReken_BEP::BerekenModule() {
    const TRekenInvoer& in = Invoer();
    // Leaves v_ untouched when neither calculation is asked for.
    if (!in.jnRekenKringloop && !in.jnRekenMarvic) return;
    // Nothing is kept while the pass fills the arrays, and nothing kept before holds after it.
    struct TPass {
        // Tied to the scope of the pass, so bezig_ is reset and the memory emptied even when one
        // of the calculations throws.
        TReken_BEP& bep;
        explicit TPass(TReken_BEP& b) : bep(b) {
            *bep.geheugen_ = TBEPGeheugen{};
            bep.bezig_ = true;
        }
        ~TPass() {
            bep.bezig_ = false;
            *bep.geheugen_ = TBEPGeheugen{};
        }
    } pass(*this);
    // Must come before anything that uses the derived norms, as these read PnormEigen from v_; it
    // is set for both kinds of calculation.
    v_.PnormEigen = BEPnormEigen();
    if (in.jnRekenKringloop) {
        // The position is the row k in the arrays, so the order of these names may not change.
        static const char* const kSoorten[] = {"HOEV", "N", "P", "VEM"};
        for (int k = 0; k <= 3; ++k) VulTeelt(k, kSoorten[k]);
    } else {
        // Row 1 is the same nitrogen row as in the full calculation; the other rows keep what they
        // held.
        VulTeelt(1, "N");
    }
}

void TReken_BEP::VulRekenUitvoer() {
    if (!Invoer().jnRekenKringloop) return;
    TPublicatie p(Ctx());
    p.Zet(TOLVANE_UITVOER(PaanNtKvMp, "0"), BEPaanNtKvMp());
    p.Zet(TOLVANE_UITVOER(PaanVgGkSm, "0"), BEPaanVgGkSm());
    // The herd's fixation is in phosphate and is divided back to P before the feed output, which
    // is in kg P, is added.
    p.Zet(TOLVANE_UITVOER(Pafvoer, "0"),
          Reken().ZUZ().VastleggingMelkvee(min_P2O5) / kP2O5_P + static_cast<extended>(BEPafvoerVoer()));
}

}  // namespace tolvane
