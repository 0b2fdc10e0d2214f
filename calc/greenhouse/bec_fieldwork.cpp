// Field work and feeding by norm, for farms that do not register their own energy use: how
// often the grassland is grazed, mown, tedded and baled, how much manure is spread and land
// ploughed, which crops are grown and dried and how much silage is fed, each times the norm of
// the field operations it takes, in diesel, electricity or the emissions of making the machines.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "calc/greenhouse/bec_internal.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "input/calc_input.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/process_state.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Losses and yields per grazing cycle or cut (kg dry matter per ha).
constexpr extended kVerliesOnbeperkt = 0.20L, kVerliesBeperkt = 0.15L, kVerliesZomerstal = 0.07L,
                   kVerliesConserveren = 0.05L;
constexpr extended kOpbrengstWeiden = 1550, kOpbrengstZomerstal = 2000, kOpbrengstKuil = 3100,
                   kOpbrengstDrogen = 2500;
constexpr extended kDieselScheiden = 0.8L;  // litres per tonne of slurry separated

// Switches the plan's own grass intake off while the grazing quantities are worked out, and
// back on leaving, also when a formula raises.
class TZonderEigenGrasopname {
public:
    explicit TZonderEigenGrasopname(RecParam_Gras& gras) : gras_(gras), was_(gras.jnOpg) { gras_.jnOpg = false; }
    ~TZonderEigenGrasopname() { gras_.jnOpg = was_; }
    TZonderEigenGrasopname(const TZonderEigenGrasopname&) = delete;
    TZonderEigenGrasopname& operator=(const TZonderEigenGrasopname&) = delete;

private:
    RecParam_Gras& gras_;
    bool was_;
};

}  // namespace

extended TReken_BEC::EenheidNorm(TWerkNorm soort, const std::string& aMechCod, const std::string& aSpecCod) const {
    return EenheidNormVan(soort, Normen().GetMechEneAmo(aMechCod, aSpecCod));
}

namespace {

// The field operations of machine code "Act" the field work asks, by their place among the kept
// norms.
enum TWerk : int {
    wk_MestKume, wk_Maaien, wk_Schudden, wk_Wiersen, wk_Grasladen, wk_Ploegen, wk_Eggen,
    wk_Inzaaien, wk_Spuiten, wk_Onkruid, wk_Bloten, wk_Aanrijden, wk_PersPakGr, wk_MestDrijf,
    wk_MestVast, wk_Slepen, wk_Rollen, wk_KuilSnijden, wk_VoerenRv, wk_VoerenBp, wk_VoerenVg
};
constexpr const char* kWerkCode[] = {
    "MestKume", "Maaien", "Schudden", "Wiersen", "Grasladen", "Ploegen", "Eggen",
    "Inzaaien", "Spuiten", "Onkruid", "Bloten", "Aanrijden", "PersPakGr", "MestDrijf",
    "MestVast", "Slepen", "Rollen", "KuilSnijden", "VoerenRv", "VoerenBp", "VoerenVg"};

}  // namespace

extended TReken_BEC::EenheidWerk(TWerkNorm soort, int werk) const {
    static_assert(std::size(kWerkCode) == kAantalWerkCodes);
    const TNormen& normen = Normen();
    if (!Bewaart(bw_ghg_rijen)) return EenheidNormVan(soort, normen.GetMechEneAmo("Act", kWerkCode[werk]));
    TGeheugen& g = *FGeheugen;
    if (g.FEenhedenNormen != &normen || g.FEenhedenVulling != normen.VullingNr()) {
        for (auto& soorten : g.FEenheden)
            for (std::optional<extended>& e : soorten) e.reset();
        g.FEenhedenNormen = &normen;
        g.FEenhedenVulling = normen.VullingNr();
    }
    std::optional<extended>& plek = g.FEenheden[static_cast<std::size_t>(soort)][static_cast<std::size_t>(werk)];
    if (plek) return *plek;
    const RecEneAmo* n = normen.VindMechEneAmo("Act", kWerkCode[werk]);
    if (!n) return EenheidNormVan(soort, normen.GetMechEneAmo("Act", kWerkCode[werk]));
    const std::size_t mist = g.FNormGHGMist;
    const extended norm = EenheidNormVan(soort, *n);
    if (mist == g.FNormGHGMist) plek = norm;
    return norm;
}

extended TReken_BEC::EenheidNormVan(TWerkNorm soort, const RecEneAmo& n) const {
    switch (soort) {
        case TWerkNorm::diesel: return n.DirDies;
        case TWerkNorm::elektriciteit: return n.DirElek;
        case TWerkNorm::machines: {
            const TNormen_GHG& ghg = Normen().Normen_GHG();
            const auto ef = [&](const char* drager) -> extended {
                return NormGHG(ghg.LstEne, "MECH", drager).EF_CO2[Co2Opslagpositie(co2_tot)];
            };
            return (extended{n.IndElek} * ef("ELEK") + extended{n.IndNGas} * ef("NGAS") +
                    extended{n.IndKero} * ef("KERO") + extended{n.IndCoal} * ef("COAL")) /
                   1000;
        }
    }
    return 0;
}

TReken_BEC::TVeldwerk TReken_BEC::Veldwerk(TWerkNorm soort, bool alloc) const {
    if (FGeheugen->FCO2MemoDiepte == 0) return VeldwerkVers(soort, alloc);
    std::optional<TVeldwerk>& w = FGeheugen->FMemo.veldwerk[static_cast<int>(soort)][alloc ? 1 : 0];
    if (!w) w = VeldwerkVers(soort, alloc);
    return *w;
}

TReken_BEC::TGrasWerk TReken_BEC::GrasWerk() const {
    if (FGeheugen->FCO2MemoDiepte == 0) return GrasWerkVers();
    if (!FGeheugen->FMemo.grasWerk) FGeheugen->FMemo.grasWerk = GrasWerkVers();
    return *FGeheugen->FMemo.grasWerk;
}

TReken_BEC::TGrasWerk TReken_BEC::GrasWerkVers() const {
    TRekenInvoer& in = Invoer();
    const TNormen& normen = Normen();
    TReken& reken = Reken();
    const TReken_ZUZ& zuz = reken.ZUZ();
    const TBEPVelden& bep = reken.BEP().Velden();
    TGrasWerk q;
    {
        const TZonderEigenGrasopname zonder(in.Param_Gras);
        const auto vier = [&](Tsysteem s) {
            return extended{zuz.Formule_OpnameDsGras_Mlk(s)} + zuz.Formule_OpnameDsGras_Drg(s) +
                   zuz.Formule_OpnameDsGras_Pi(s) + zuz.Formule_OpnameDsGras_Ka(s);
        };
        const extended U = vier(sys_weido);
        const extended B = extended{zuz.Formule_OpnameDsGras_Mlk(sys_weidb)} + zuz.Formule_OpnameDsGras_Pi(sys_weidb) +
                           zuz.Formule_OpnameDsGras_Ka(sys_weidb);
        const extended R = std::max<extended>(0, vier(sys_totaal) - U - B);
        const extended N = bep.TeeltGewas_Vg_Netto[0];
        q.Weiden = VeiligDelen(U, U + B + R) * N / ((1 - kVerliesOnbeperkt) * kOpbrengstWeiden) +
                   VeiligDelen(B, U + B + R) * N / ((1 - kVerliesBeperkt) * kOpbrengstWeiden);
        q.Zomerstal = VeiligDelen(R, U + B + R) * N / ((1 - kVerliesZomerstal) * kOpbrengstZomerstal);
    }
    q.Grassa = extended{reken.TeeltGvk_Hoev_Bruto()} / kOpbrengstZomerstal;
    const extended G = bep.TeeltGewas_Gk_Netto[0];
    const extended kuil = (1 - kVerliesConserveren) * kOpbrengstKuil, drogen = (1 - kVerliesConserveren) * kOpbrengstDrogen;
    q.Kuil = G * std::max<extended>(0, 1 - extended{in.AandeelEigen_AdGk} - in.AandeelEigen_Hooi) / kuil;
    q.Hooi = G * in.AandeelEigen_Hooi / kuil;
    q.DrogenGras = G * in.AandeelEigen_AdGk * (extended{in.AandeelVgDrg_Baal} + in.AandeelVgDrg_Brok) / drogen;
    q.DrogenKuil = G * in.AandeelEigen_AdGk * (extended{in.AandeelGkDrg_Baal} + in.AandeelGkDrg_Brok) / drogen;
    // Slurry in m3 by the density of each kind. A density norm of 0 would make the volume
    // infinite: that kind is left out and the run's list says once which norm it is.
    // The rates the manure flows spread (kind 1..11 in manure-kind order), as the nitrogen
    // module reads them: a getter asked after the run sees the run's rates, not the given ones.
    const TReken_MST& mst = reken.MST();
    const auto ha = [&](int kind, char land) { return extended{mst.ToedieningHa(kind, land)}; };
    const struct {
        TomSoort soort;
        int kind;
    } kDrijf[] = {{om_dmgraas, 1}, {om_dmstal, 3}, {om_fracdun, 6}, {om_renuwat, 8},
                  {om_minconc, 9}, {om_digest, 10}, {om_overig, 11}};
    extended graspr = 0, natuur = 0;
    for (const auto& k : kDrijf) {
        const extended sg = normen.Norm_Mest(k.soort, val_SG);
        if (sg == 0) {
            if (ha(k.kind, 'G') != 0 || ha(k.kind, 'N') != 0) {
                const std::string melding = "Reken_BEC - Veldwerk: dichtheid van " + NaamVan(k.soort) +
                                            " (Norm_Mest val_SG) is 0; die mest telt niet mee voor het uitrijden";
                const auto gemeld = [&](const TMeldingen* lijst) {
                    return lijst && std::find(lijst->begin(), lijst->end(), melding) != lijst->end();
                };
                if (!gemeld(&Ctx().Meldingen) && !gemeld(Meldingenlijst()))
                    MeldingMetLijst(&Ctx().Meldingen, melding, mtWarning);
            }
            continue;
        }
        graspr += ha(k.kind, 'G') / sg;
        natuur += ha(k.kind, 'N') / sg;
    }
    q.Drijfmest = graspr * in.OppGraspr() + natuur * in.OppNatuur();
    // Solid manure, compost and thick fraction.
    extended vastGraspr = 0, vastNatuur = 0;
    for (int kind : {2, 4, 5, 7}) vastGraspr += ha(kind, 'G'), vastNatuur += ha(kind, 'N');
    q.VasteMest = vastGraspr * in.OppGraspr() + vastNatuur * in.OppNatuur();
    q.Herinzaai = in.Teeltw_Graspr.OppWissel1;
    return q;
}

TReken_BEC::TVeldwerk TReken_BEC::VeldwerkVers(TWerkNorm soort, bool alloc) const {
    const TRekenInvoer& in = Invoer();
    const TNormen& normen = Normen();
    const TReken_ZUZ& zuz = Reken().ZUZ();
    // The field operations by their codes.
    const auto u = [&](TWerk werk) { return EenheidWerk(soort, werk); };
    TVeldwerk w;

    // --- grassland
    const TGrasWerk q = GrasWerk();
    if (in.OppGras() > 0) {
        const extended kunstmest = u(wk_MestKume), maaien = u(wk_Maaien), schudden = u(wk_Schudden),
                       wiersen = u(wk_Wiersen), laden = u(wk_Grasladen), ploegen = u(wk_Ploegen), eggen = u(wk_Eggen),
                       inzaaien = u(wk_Inzaaien), spuiten = u(wk_Spuiten), onkruid = u(wk_Onkruid);
        // Lime spreading once in four years is left out: the norms give no area it applies to.
        extended g = q.Weiden * (kunstmest + 0.5L * u(wk_Bloten));
        g += (q.Zomerstal + q.Grassa) * (kunstmest + maaien + laden);
        g += q.Kuil * (kunstmest + maaien + 2 * schudden + wiersen + laden + u(wk_Aanrijden));
        g += q.Hooi * (kunstmest + maaien + 3 * schudden + wiersen + u(wk_PersPakGr));
        g += q.DrogenGras * (kunstmest + maaien + laden);
        g += q.DrogenKuil * (kunstmest + maaien + 2 * schudden + wiersen + laden);
        g += q.Drijfmest * u(wk_MestDrijf);
        g += q.VasteMest * u(wk_MestVast);
        g += extended{in.OppGras()} * (0.5L * u(wk_Slepen) + 0.5L * u(wk_Rollen));
        g += extended{in.OppScheurenGG()} * (spuiten + onkruid + ploegen + 2 * eggen + inzaaien);
        g += extended{in.OppDoorzaaiGG()} * (spuiten + onkruid + inzaaien);
        g += q.Herinzaai * (ploegen + 2 * eggen + inzaaien);
        w.Gras = g * (alloc ? extended{AllocLand('G')} : 1);
    }

    // --- maize and arable crops
    if (in.OppMaisGewas() > 0)
        w.Mais = extended{in.OppMaisGewas()} * EenheidNorm(soort, "Bouwland", normen.Normen_GrasMais().MechCod_Snijmais) *
                 (alloc ? extended{AllocLand('M')} : 1);
    if (in.OppAkkerGewas() > 0) {
        const TNormen_GHG& ghg = normen.Normen_GHG();
        for (int k = 1; k <= 15; ++k) {
            const RecAkkerbouwGewas& g = in.Akkerbouw.Gewassen[k];
            const RecNormenAkkerbouw& n = normen.Normen_Akkerbouw()[k];
            const extended a = extended{g.Opp_Akker} + g.Opp_Gras + g.Opp_Mais;
            // Electricity asks the norm of every crop, so an unknown code is reported even
            // without area.
            if (!(a > 0) && soort != TWerkNorm::elektriciteit) continue;
            const extended norm = EenheidNorm(soort, "Bouwland", n.MechCod);
            if (!(a > 0)) continue;
            w.Akker += a * norm * (alloc ? extended{AllocLand('K', k)} : 1);
            // Drying and storing the main product kept, used otherwise and (whole farm) sold.
            const extended opslag = extended{g.HpHoev[2]} + g.HpHoev[5] + (alloc ? 0 : extended{g.HpHoev[4]});
            if (soort == TWerkNorm::diesel) w.Akker += VeiligDelen(opslag * n.Opslag_Dies, ghg.DiesReg_MJpKg);
            if (soort == TWerkNorm::elektriciteit) w.Akker += VeiligDelen(opslag * n.Opslag_Elek, ghg.Elek_MJpKwh);
        }
    }

    // --- feeding; with alloc the other grazers' feed is left out
    const auto verbruik = [&](const char* voer) {
        return extended{zuz.VerbruikMelkvee(voer)} + (alloc ? 0 : extended{zuz.VerbruikOvGraas(voer)});
    };
    const auto ton = [&](extended kgds, const char* voer) {
        return VeiligDelen(kgds, extended{zuz.GehalteVoer(voer, "DS")} / 1000) / 1000;
    };
    const TZUZVelden& z = zuz.Velden();
    const extended kuilen = ton(verbruik("GK"), "GK") + ton(verbruik("SM"), "SM");
    const extended nt = verbruik("NT");
    const extended los = (1 - extended{z.AandeelBp_Nt}) * ton(nt, "NT");
    const extended bulk = (VeiligDelen(z.AandeelBp_Nt * nt, extended{zuz.GehalteVoer("NT", "DS")} / 1000) +
                           z.AandeelBp_Kv * verbruik("KV")) /
                          1000;
    const extended vers = ton(extended{zuz.VerbruikMelkvee("VG")} * z.AandeelZstv_Vg, "VG");
    w.Voeren = kuilen * u(wk_KuilSnijden) + los * u(wk_VoerenRv) + bulk * u(wk_VoerenBp) + vers * u(wk_VoerenVg);
    return w;
}

float TReken_BEC::NormVerbruikDies_Cat(bool alloc, char aBron) const {
    return Onthoud(og_normDies, aBron, 0, alloc, [&] { return NormVerbruikDies_CatVers(alloc, aBron); });
}

float TReken_BEC::NormVerbruikDies_CatVers(bool alloc, char aBron) const {
    if (aBron != 'G' && aBron != 'M' && aBron != 'A' && aBron != 'V' && aBron != 'O' && aBron != 'T')
        throw EFout(std::string("Reken_BEC - NormVerbruikDies_Cat: ") + aBron);
    const extended overig = kDieselScheiden * Reken().MST().Velden().FGescheidDmStal.Ton;
    if (aBron == 'O') return EindigGetal(overig, "NormVerbruikDies_Cat", "O");
    const TVeldwerk w = Veldwerk(TWerkNorm::diesel, alloc);
    const extended kgPerLtr = Normen().Normen_GHG().Kg_pLtrDiesReg;
    const auto ltr = [&](extended kg) { return VeiligDelen(kg, kgPerLtr); };
    extended r = 0;
    switch (aBron) {
        case 'G': r = ltr(w.Gras); break;
        case 'M': r = ltr(w.Mais); break;
        case 'A': r = ltr(w.Akker); break;
        case 'V': r = ltr(w.Voeren); break;
        default: r = ltr(w.Gras) + ltr(w.Mais) + ltr(w.Akker) + ltr(w.Voeren) + overig; break;
    }
    return EindigGetal(r, "NormVerbruikDies_Cat", std::string(1, aBron));
}

float TReken_BEC::NormVerbruikElek(bool alloc) const {
    const TVeldwerk w = Veldwerk(TWerkNorm::elektriciteit, alloc);
    return EindigGetal(w.Gras + w.Mais + w.Akker + w.Voeren, "NormVerbruikElek", "elektriciteit");
}

float TReken_BEC::NormEmissieMech(bool alloc) const {
    const TVeldwerk w = Veldwerk(TWerkNorm::machines, alloc);
    return EindigGetal(w.Gras + w.Mais + w.Akker + w.Voeren, "NormEmissieMech", "machines");
}

}  // namespace tolvane
