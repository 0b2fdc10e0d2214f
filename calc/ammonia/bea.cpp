/*
 * Works out the nitrogen a farm loses as ammonia and other gases, from housing, storage and manure
 * processing through grazing, spreading and fertiliser to crop losses and grassland renewal.
 * BerekenModule runs SetAmmoniakEmissies, which combines the farm's input and the norms with
 * figures the manure, excretion, phosphate and nitrogen modules hold at that moment, and leaves
 * every result in v_. Those modules are reached through Reken(), so their figures have to be in
 * place first. Besides v_ the module owns geheugen_, a memory that is emptied when the context
 * changes or a new calculation object is set.
 */
#include "calc/ammonia/bea_internal.h"

#include <array>
#include <string>

#include "calc/nitrogen/ben.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Application factors of the Marvic measures: reference emission 17 against these.
constexpr std::array<single, 5> kToedFactor{15.0f, 15.7f, 16.2f, 18.0f, 19.0f};
// Slurry application percentages of the Norwegian edition; arable land takes the first five.
constexpr std::array<single, 6> kDrijfNW{70.0f, 31.0f, 40.0f, 19.0f, 0.0f, 0.0f};
// Fixed loss percentage of fresh grass, as the phosphate module takes it.
constexpr extended kVerliesVersgras = 7.0L;

}  // namespace

TReken_BEA::TReken_BEA(TReken& reken)
    : TRekenModule(reken, "Reken_BEA"), geheugen_(std::make_unique<TBEAGeheugen>()) {}

TReken_BEA::~TReken_BEA() = default;

// Drops only what was remembered; the results in v_ stay, unlike in SetRekenObject.
void TReken_BEA::ContextGewisseld() { *geheugen_ = TBEAGeheugen{}; }

void TReken_BEA::SetRekenObject(TRekenContext& ctx) {
    // The base class takes the new context first; then results and memory go back to their initial
    // state, so nothing of the previous farm carries over into the next.
    TRekenModule::SetRekenObject(ctx);
    v_ = TBEAVelden{};
    *geheugen_ = TBEAGeheugen{};
}

// With bw_stal kept, this module's stamp is that of the excretion module, so it changes exactly
// when that one does; otherwise it is 0.
std::uint64_t TReken_BEA::Stempel() const { return Bewaart(bw_stal) ? Reken().ZUZ().OnthoudStempel() : 0; }

void TReken_BEA::BerekenModule() { SetAmmoniakEmissies(); }

// The emission left after diluting, as a part of the reference 17. Flushing or diluting counts by
// the months it is done: 6 months give 1 - 2 * 0.5 / 17 = 0.941, and 12 months give 15 / 17 =
// 0.882, the same as MaatregelToed[1]. The measures do not add up: the first one set, in the order
// tested, decides. Without Marvic the factor is 1.
float TReken_BEA::FactorVerdunning() const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnRekenMarvic) return 1;
    if (in.MaatregelStal[3]) return static_cast<single>(1 - (17 - extended{kToedFactor[0]}) * (in.Stal_MndSpoel / 12.0L) / 17);
    if (in.MaatregelStal[4]) return static_cast<single>(1 - (17 - extended{kToedFactor[0]}) * (in.Stal_MndVerdun / 12.0L) / 17);
    if (in.MaatregelToed[1]) return static_cast<single>(1 - (17 - extended{kToedFactor[0]}) / 17);
    return 1;
}

// One of two fixed factors, 15.7 / 17 = 0.924 or 16.2 / 17 = 0.953. With both measures set,
// MaatregelToed[2] wins, which is the lower.
float TReken_BEA::FactorOmstandigheden() const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnRekenMarvic) return 1;
    if (in.MaatregelToed[2]) return static_cast<single>(kToedFactor[1] / 17.0L);
    if (in.MaatregelToed[3]) return static_cast<single>(kToedFactor[2] / 17.0L);
    return 1;
}

// These factors lie above 1, so they raise the emission: 18 / 17 = 1.059 and 19 / 17 = 1.118.
// MaatregelToed[4] goes before [5].
float TReken_BEA::FactorZodenbemester() const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnRekenMarvic) return 1;
    if (in.MaatregelToed[4]) return static_cast<single>(kToedFactor[3] / 17.0L);
    if (in.MaatregelToed[5]) return static_cast<single>(kToedFactor[4] / 17.0L);
    return 1;
}

// --- what the manure-flow and nitrogen modules give; nothing while they calculate nothing -----

float TReken_BEA::MstGehalte_N(TomSoort om) const { return Reken().MST().Gehalte(om).ghN; }
float TReken_BEA::MstGehalte_pcTAN(TomSoort om) const { return Reken().MST().Gehalte(om).pcTAN; }
float TReken_BEA::MstEmissieStrippen_NH3() const { return Reken().MST().Velden().FEmissieStrippen_Mest.kgN_NH3; }
// The emission of one gas from processing one kind of manure, for grazing livestock or for the
// other livestock. Only the four single gases are known here: codes such as emgasN_nov and
// emgasN_tot give 0, and so does a manure kind outside the three below, such as om_totaal.
float TReken_BEA::MstEmissieBewerking(TomSoort om, bool graasdier, TemGasN gas) const {
    const TMSTVelden& m = Reken().MST().Velden();
    const auto x = [gas](const RecEmissieN& r) {
        switch (gas) {
            case emgasN_nh3: return extended{r.kgN_NH3};
            case emgasN_nox: return extended{r.kgN_NOx};
            case emgasN_n2o: return extended{r.kgN_N2O};
            case emgasN_n2: return extended{r.kgN_N2};
            default: return extended{0};
        }
    };
    // The digestate's fractions by the share of the digested slurry each kind of livestock gave.
    const extended a = VeiligDelen(graasdier ? m.FVergistDmGraas.Ton : m.FVergistDmStal.Ton,
                                   extended{m.FVergistDmStal.Ton} + m.FVergistDmGraas.Ton);
    const RecEmissieN& dun = graasdier ? m.FEmissieFracDun_DmGraas : m.FEmissieFracDun_DmStal;
    const RecEmissieN& dik = graasdier ? m.FEmissieFracDik_DmGraas : m.FEmissieFracDik_DmStal;
    // Separated fractions have two sources: the fraction's own emission, already kept per kind of
    // livestock, and that of separated digestate, which is known only as a whole and is split by
    // a. If grazing livestock gave 300 of 400 tonnes of digested slurry, a is 0.75 for it and 0.25
    // for the rest, so 40 kg from the digestate's fraction is booked as 30 and 10. Digestate
    // itself needs no split.
    switch (om) {
        case om_fracdun: return static_cast<single>(a * x(m.FEmissieFracDun_Digest) + x(dun));
        case om_fracdik: return static_cast<single>(a * x(m.FEmissieFracDik_Digest) + x(dik));
        case om_digest: return static_cast<single>(x(graasdier ? m.FEmissieDigest_DmGraas : m.FEmissieDigest_DmStal));
        default: return 0;
    }
}
float TReken_BEA::MstVerdelingMestExcretieMelkveeDV(TdvSoort aDV) const {
    return Reken().MST().VerdelingMestExcretieMelkveeDV(aDV);
}
float TReken_BEA::MstVerdelingMestExcretieOvGraasDV(TdvSoort aDV) const {
    return Reken().MST().VerdelingMestExcretieOvGraasDV(aDV);
}
// Any name but the first three is answered as arable land, so a misspelt land name gives a figure
// and no error.
float TReken_BEA::MstBemestingHa(const std::string& land, const std::string& soort) const {
    const TReken_MST& mst = Reken().MST();
    if (land == "Natuur") return mst.GetBemestNatuurHa(soort, bem_om);
    if (land == "Graspr") return mst.GetBemestGrasprHa(soort, bem_om);
    if (land == "Mais") return mst.GetBemestMaisHa(soort, bem_om);
    return mst.GetBemestAkkerHa(soort, bem_om);
}
float TReken_BEA::BenNGewasrest_Akker(int aAkkNr) const { return Reken().BEN().NGewasrest_Akker(aAkkNr, 'B'); }

// The percentage of the nitrogen lost as ammonia rises linearly with the nitrogen content: 30
// gives 0.41 * 30 - 5.42 = 6.88. Below about 13.2 the line turns negative, and the result is held
// at 0.
float TReken_BEA::PcNH3_Gras(float ghN) {
    const extended e = 0.41L * ghN - 5.42L;
    return e < 0 ? 0 : static_cast<single>(e);
}

void TReken_BEA::PcNH3_Drijfmest(arr6& e_g, arr5& e_b) const {
    // Any land code but "NW" takes the norms: the input checks refuse no code, and a farm of
    // an unknown code should not lose its application ammonia.
    const RecNormen_NH3& nh3 = Normen().Normen_NH3();
    const bool nw = Invoer().LandCode == "NW";
    // Methods count from 1 and kDrijfNW from 0, hence k - 1. Arable land has no sixth method, so
    // e_b must not be written at k = 6.
    for (int k = 1; k <= 6; ++k) {
        e_g[k] = nw ? kDrijfNW[k - 1] : nh3.pcNH3_drijf_gras[k];
        if (k <= 5) e_b[k] = nw ? kDrijfNW[k - 1] : nh3.pcNH3_drijf_bouw[k];
    }
}

// Fills v_ in one pass. The step numbers do not follow the order of the code, but the order
// matters: the percentages of step 2 go into the table of steps 3 and 8, and step 6 adds to the
// dairy housing figure that step 4 has just set. Because step 4 assigns afresh, a second run does
// not add that supplement twice. In step 6 the factor 14 / 17 turns ammonia into nitrogen: 100
// cows wholly on slurry add 82.4 kg.
void TReken_BEA::SetAmmoniakEmissies() {
    const TRekenInvoer& in = Invoer();
    const RecNormen_NH3& nh3 = Normen().Normen_NH3();
    TBEAVelden& v = v_;

    // 1. Slurry application percentages.
    arr6 e_g;
    arr5 e_b;
    PcNH3_Drijfmest(e_g, e_b);

    // 2. Mean percentages of slurry and mineral concentrate over the application methods.
    const extended fv = FactorVerdunning(), fo = FactorOmstandigheden(), fz = FactorZodenbemester();
    const auto p = [&](int k) { return extended{in.PcMethodeDmGras[k]} / 100; };
    // A mean weighted by each method's share, with the Marvic factors only on the methods they
    // affect: method 4 gets none, fz touches method 1 alone, fv methods 2 and 5. Example with land
    // code NW and no Marvic: half by method 1 and half by method 3 gives 0.5 * 70 + 0.5 * 40 = 55
    // percent. The shares are not scaled, so shares that total less than 100 lower the mean.
    const single efDmGras = static_cast<single>(fz * fo * p(1) * e_g[1] + fv * fo * p(2) * e_g[2] +
                                                fo * p(3) * e_g[3] + p(4) * e_g[4] + fv * fo * p(5) * e_g[5] +
                                                fo * p(6) * e_g[6]);
    // Arable land and mineral concentrate take the plain weighted mean, without the Marvic
    // factors.
    extended s = 0, sMcG = 0, sMcB = 0;
    for (int k = 1; k <= 5; ++k) s += extended{in.PcMethodeDmBouw[k]} / 100 * e_b[k];
    for (int k = 1; k <= 6; ++k) sMcG += extended{in.PcMethodeMcGras[k]} / 100 * nh3.pcNH3_mincon_gras[k];
    for (int k = 1; k <= 5; ++k) sMcB += extended{in.PcMethodeMcBouw[k]} / 100 * nh3.pcNH3_mincon_bouw[k];
    // Summed in extended and narrowed once, so rounding to single does not build up per method.
    const single efDmBouw = static_cast<single>(s), efMcGras = static_cast<single>(sMcG),
                 efMcBouw = static_cast<single>(sMcB);

    // 4. Housing and outside storage.
    v.AmmoniakN_stalmlk = EmissieN_Stal_Melkvee(emgasN_nh3, dv_tot, emi_stal);
    v.AmmoniakN_stalovg = EmissieN_Stal_OvGraas(emgasN_nh3, dv_tot);
    v.AmmoniakN_stalint = EmissieN_Stal_Intensief(emgasN_nh3, dv_tot);
    v.AmmoniakN_mopexmlk = EmissieN_Mopex_Melkvee(emgasN_nh3, dv_tot);
    v.AmmoniakN_mopexovg = EmissieN_Mopex_OvGraas(emgasN_nh3, dv_tot);
    v.AmmoniakN_mopexint = EmissieN_Mopex_Intensief(emgasN_nh3, dv_tot);

    // 5. Processing; stripping is booked on dairy cattle as a whole.
    const TZUZVelden& zuz = Reken().ZUZ().Velden();
    // Dairy cattle's part of the gross nitrogen excretion of all grazing livestock; it splits the
    // processing emission, which is known only for both together.
    const extended a = VeiligDelen(zuz.ExcretieBruto_Melkvee_N,
                                   extended{zuz.ExcretieBruto_OvGraas_N} + zuz.ExcretieBruto_Melkvee_N);
    const extended bewGraas = EmissieN_MestBewerk_Graasdier(emgasN_nh3, om_totaal);
    // With a = 0.9, 100 kg from processing and 20 kg from stripping, dairy cattle gets 20 + 90 =
    // 110 and the other grazing livestock 10.
    v.AmmoniakN_mestbewmlk = static_cast<single>(MstEmissieStrippen_NH3() + a * bewGraas);
    v.AmmoniakN_mestbewovg = static_cast<single>((1 - a) * bewGraas);
    v.AmmoniakN_mestbewint = EmissieN_MestBewerk_Intensief(emgasN_nh3, om_totaal);

    // 6. Separated manure in the cubicles: a kilogram of ammonia per cow on slurry.
    if ((in.jnRekenMarvic || in.Release == vum_veenweid) && in.MaatregelStal[6])
        v.AmmoniakN_stalmlk = static_cast<single>(extended{v.AmmoniakN_stalmlk} +
                                                  extended{in.nKoe} * 14 / 17 * in.PcDrijfMk / 100);

    // 7. Grazing.
    v.AmmoniakN_wmest = static_cast<single>(extended{EmissieN_Weiden_Melkvee()} + EmissieN_Weiden_OvGraas());

    // 3 and 8. Organic manure applied per land use.
    struct Soort {
        TomSoort om;
        // Pointers to the input fields with the amount per hectare, so one loop serves all manure
        // kinds. The four have the same type: a row that lists them in another order still
        // compiles but books manure on the wrong land.
        float TRekenInvoer::*natuur, TRekenInvoer::*graspr, TRekenInvoer::*mais, TRekenInvoer::*akker;
        // Percentages of the ammoniacal nitrogen applied, not of total nitrogen.
        single efGras, efBouw;
    };
    // Thin fraction, digestate and other manure take the slurry percentages; thick fraction takes
    // those of solid manure. The slurry and concentrate figures depend on the farm's application
    // methods, so the table is built in each run.
    const Soort soorten[] = {
        {om_dmgraas, &TRekenInvoer::DmGraasNatuurHa, &TRekenInvoer::DmGraasGrasprHa, &TRekenInvoer::DmGraasMaisHa,
         &TRekenInvoer::DmGraasAkkerHa, efDmGras, efDmBouw},
        {om_vmgraas, &TRekenInvoer::VmGraasNatuurHa, &TRekenInvoer::VmGraasGrasprHa, &TRekenInvoer::VmGraasMaisHa,
         &TRekenInvoer::VmGraasAkkerHa, nh3.pcNH3_vast_gras, nh3.pcNH3_vast_bouw},
        {om_dmstal, &TRekenInvoer::DmStalNatuurHa, &TRekenInvoer::DmStalGrasprHa, &TRekenInvoer::DmStalMaisHa,
         &TRekenInvoer::DmStalAkkerHa, efDmGras, efDmBouw},
        {om_vmstal, &TRekenInvoer::VmStalNatuurHa, &TRekenInvoer::VmStalGrasprHa, &TRekenInvoer::VmStalMaisHa,
         &TRekenInvoer::VmStalAkkerHa, nh3.pcNH3_vast_gras, nh3.pcNH3_vast_bouw},
        {om_compost, &TRekenInvoer::CompostNatuurHa, &TRekenInvoer::CompostGrasprHa, &TRekenInvoer::CompostMaisHa,
         &TRekenInvoer::CompostAkkerHa, nh3.pcNH3_comp_gras, nh3.pcNH3_comp_bouw},
        {om_fracdun, &TRekenInvoer::FracDunNatuurHa, &TRekenInvoer::FracDunGrasprHa, &TRekenInvoer::FracDunMaisHa,
         &TRekenInvoer::FracDunAkkerHa, efDmGras, efDmBouw},
        {om_fracdik, &TRekenInvoer::FracDikNatuurHa, &TRekenInvoer::FracDikGrasprHa, &TRekenInvoer::FracDikMaisHa,
         &TRekenInvoer::FracDikAkkerHa, nh3.pcNH3_vast_gras, nh3.pcNH3_vast_bouw},
        {om_renuwat, &TRekenInvoer::RenuWatNatuurHa, &TRekenInvoer::RenuWatGrasprHa, &TRekenInvoer::RenuWatMaisHa,
         &TRekenInvoer::RenuWatAkkerHa, nh3.pcNH3_spuiw_gras, nh3.pcNH3_spuiw_bouw},
        {om_minconc, &TRekenInvoer::MinConcNatuurHa, &TRekenInvoer::MinConcGrasprHa, &TRekenInvoer::MinConcMaisHa,
         &TRekenInvoer::MinConcAkkerHa, efMcGras, efMcBouw},
        {om_digest, &TRekenInvoer::DigestNatuurHa, &TRekenInvoer::DigestGrasprHa, &TRekenInvoer::DigestMaisHa,
         &TRekenInvoer::DigestAkkerHa, efDmGras, efDmBouw},
        {om_overig, &TRekenInvoer::OverigNatuurHa, &TRekenInvoer::OverigGrasprHa, &TRekenInvoer::OverigMaisHa,
         &TRekenInvoer::OverigAkkerHa, efDmGras, efDmBouw},
    };
    const extended oppNatuur = in.OppNatuur(), oppGraspr = in.OppGraspr(), oppMais = in.OppMais(),
                   oppAkker = in.OppAkker();
    extended omGras = 0, omMais = 0, omAkk = 0;
    for (const Soort& x : soorten) {
        const extended ghN = MstGehalte_N(x.om), tan = extended{MstGehalte_pcTAN(x.om)} / 100;
        // Nature land counts as grassland, both in the emission percentage and in the total.
        // Example: 40 ha of grassland at 50 per hectare with 4 N each holds 8000 N; at 50 percent
        // TAN and an emission of 19 percent, 760 is lost.
        const extended nGras = (oppGraspr * (in.*x.graspr) + oppNatuur * (in.*x.natuur)) * ghN;
        const extended nMais = oppMais * (in.*x.mais) * ghN;
        const extended nAkker = oppAkker * (in.*x.akker) * ghN;
        omGras += nGras * tan * x.efGras / 100;
        omMais += nMais * tan * x.efBouw / 100;
        omAkk += nAkker * tan * x.efBouw / 100;
    }
    v.AmmoniakN_omgras = static_cast<single>(omGras);
    v.AmmoniakN_ommais = static_cast<single>(omMais);
    v.AmmoniakN_omakk = static_cast<single>(omAkk);

    // 9. Mineral fertiliser.
    v.AmmoniakN_kmgras = in.Km.Emissie_NH3(Normen(), grond_tg);
    v.AmmoniakN_kmmais = in.Km.Emissie_NH3(Normen(), grond_tm);
    v.AmmoniakN_kmakk = in.Km.Emissie_NH3(Normen(), grond_ta);

    // 10. Fresh grass fed in the house.
    const TBEPVelden& bep = Reken().BEP().Velden();
    const extended cVg = VeiligDelen(extended{bep.TeeltGewas_Vg_Bruto[1]} * 1000, bep.TeeltGewas_Vg_Bruto[0]);
    // The net yield is what remains after the fixed loss, so dividing by 0.93 brings back the
    // nitrogen before it. For a net 10000 with 32 N per thousand, all fed in the house, z is 320 /
    // 0.93 = 344.
    const extended z = extended{zuz.AandeelZstv_Vg} * bep.TeeltGewas_Vg_Netto[0] * cVg / 1000 /
                       (1 - kVerliesVersgras / 100);
    // Ammonia is a part of the lost nitrogen only. Continuing the example: 7 percent of 344 is
    // 24.1, of which 0.41 * 32 - 5.42 = 7.7 percent escapes, or 1.85.
    v.AmmoniakN_verlwg = static_cast<single>(z * kVerliesVersgras / 100 * PcNH3_Gras(static_cast<single>(cVg)) / 100);

    // 11. Grass products.
    const extended cGk = VeiligDelen(extended{bep.TeeltGewas_Gk_Bruto[1]} * 1000, bep.TeeltGewas_Gk_Bruto[0]);
    // Here the phosphate module already gives the nitrogen lost, so no fixed loss is applied; the
    // gross content serves only to find the percentage.
    v.AmmoniakN_verlog = static_cast<single>(extended{bep.TeeltGewas_Gk_Verlm[1]} * PcNH3_Gras(static_cast<single>(cGk)) / 100);

    // 12. Catch crops after maize.
    const RecVolgAreaal& mais = in.Volggewas.Maisland.Opp;
    // Both areas weigh the same, 40 * 0.8 * 2.01 / 100 = 0.643 per hectare, so 10 ha give 6.4
    // however they are divided.
    v.AmmoniakN_verlom = static_cast<single>(extended{mais.VangNiet} * 40 * 0.8L * 2.01L / 100 +
                                             extended{mais.VangWel} * 40 * 0.8L * 2.01L / 100);

    // 13. Arable land: losses of other roughage, catch crops and crop residues.
    const RecVolgAreaal& akker = in.Volggewas.Akkerland.Opp;
    // Unlike after maize, the two areas differ: 0.608 per hectare for VangNiet and 0.730 for
    // VangWel.
    const extended vangAkker =
        extended{akker.VangNiet} * 50 * 0.8L * 1.52L / 100 + extended{akker.VangWel} * 60 * 0.8L * 1.52L / 100;
    // The catch crops are stored apart but are also part of AmmoniakN_verloa below; adding the two
    // fields would count them twice.
    v.AmmoniakN_verloa_Vang = static_cast<single>(vangAkker);
    extended verloa = extended{bep.TeeltGewas_Ov_Verlm[1]} * 7.29L / 100 + vangAkker;
    // Crop numbers run from 1 to 15 and index both the nitrogen module's residues and the arable
    // norms, so the two must keep the same numbering.
    for (int k = 1; k <= 15; ++k)
        verloa += extended{BenNGewasrest_Akker(k)} * Normen().Normen_Akkerbouw()[k].EfNH3_Bgr / 100;
    v.AmmoniakN_verloa = static_cast<single>(verloa);

    // 14. Grassland renewal.
    v.AmmoniakN_verlsg = static_cast<single>(extended{in.OppScheurenGG()} * 190 * 0.9L * 0.45L * 4.8L / 100 +
                                             extended{in.OppWisselB1} * 190 * 0.5L * 0.45L * 4.8L / 100);

    // 15. Other gases.
    v.OverigN_stalmlk = EmissieN_Stal_Melkvee(emgasN_nov, dv_tot, emi_mest);
    v.OverigN_stalovg = EmissieN_Stal_OvGraas(emgasN_nov, dv_tot);
    v.OverigN_stalint = EmissieN_Stal_Intensief(emgasN_nov, dv_tot);
    v.OverigN_mopexmlk = EmissieN_Mopex_Melkvee(emgasN_nov, dv_tot);
    v.OverigN_mopexovg = EmissieN_Mopex_OvGraas(emgasN_nov, dv_tot);
    v.OverigN_mopexint = EmissieN_Mopex_Intensief(emgasN_nov, dv_tot);
    // One figure for all livestock, whereas the NOx below is kept apart for grazing and other
    // livestock.
    v.OverigN_mestbew = static_cast<single>(extended{EmissieN_MestBewerk_Graasdier(emgasN_nov, om_totaal)} +
                                            EmissieN_MestBewerk_Intensief(emgasN_nov, om_totaal));
    v.NOx_mestbew_graas = EmissieN_MestBewerk_Graasdier(emgasN_nox, om_totaal);
    v.NOx_mestbew_stal = EmissieN_MestBewerk_Intensief(emgasN_nox, om_totaal);

    // 16. Dairy housing with outside storage.
    v.EmissieN_stop_mlk_dm = static_cast<single>(extended{EmissieN_Stal_Melkvee(emgasN_tot, dv_drijf, emi_stal)} +
                                                 EmissieN_Mopex_Melkvee(emgasN_tot, dv_drijf));
    v.EmissieN_stop_mlk_vm = static_cast<single>(extended{EmissieN_Stal_Melkvee(emgasN_tot, dv_vast, emi_stal)} +
                                                 EmissieN_Mopex_Melkvee(emgasN_tot, dv_vast));
    // The sum of the slurry and solid manure parts just stored, so it has to come after both.
    v.EmissieN_stop_mlk = static_cast<single>(extended{v.EmissieN_stop_mlk_dm} + v.EmissieN_stop_mlk_vm);
}

}  // namespace tolvane
