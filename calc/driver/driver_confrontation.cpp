// The measured-feed pass and the confrontation record: the roughage production that the
// farm-specific excretion implies set against the production that follows from the measured
// feed stocks, with the excretion results of both passes.

#include <memory>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/nitrogen/ben.h"
#include "calc/phosphate/bep.h"
#include "calc/driver/driver_internal.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "norms/parameters.h"

namespace tolvane {

namespace {

// Figures enter the record as text, rounded by the pattern, so whatever is later read back from a
// field has that field's precision and no more.
std::string F0(extended x) { return FormatFloat("0", x); }
std::string F00(extended x) { return FormatFloat("0.00", x); }
std::string F000(extended x) { return FormatFloat("0.000", x); }
std::string F0_0(extended x) { return FormatFloat("0.0", x); }
// Reads a figure back from its text, so that a sum made from record fields agrees with the rounded
// figures the record itself shows.
extended T(const std::string& s) { return TekstNaarGetal(s); }
extended Deel(extended a, extended b) { return VeiligDelen(a, b); }

// Intake, fixation and gaseous N loss of the grazing herd, in the order the record is filled.
void VulOpnameVastlegging(RecConfrontatie& r, const TReken_ZUZ& zuz, const TRekenInvoer& in) {
    // Cow-days in a year of 365 days, the divisor for intake per cow per day: 100 cows give 36500.
    // The widening comes before the multiplication, so the product is formed in extended.
    const extended dagen = extended{in.nKoe} * 365;
    // Covers the "MK" group only and is a daily figure per cow, whereas kudde below is a yearly
    // total that adds the other grazing stock to the dairy herd.
    const auto perKoe = [&](const char* soort) { return Deel(zuz.VoeropnameMelkveeGroep("MK", "TOT", soort), dagen); };
    const auto kudde = [&](const char* soort) {
        return extended{zuz.VoeropnameMelkvee_Jaar("TOT", soort)} + zuz.VoeropnameOvGraas_Jaar("TOT", soort);
    };
    // The index picks the substance throughout the record: 0 is dry matter, 1 is N and 2 is P2O5.
    r.VoeropnKoe[0] = F0_0(perKoe("DS"));
    r.VoeropnVee[0] = F0(kudde("DS"));
    r.VoeropnKoe[1] = F00(perKoe("N"));
    r.VoeropnVee[1] = F0(kudde("N"));
    r.Vastlegging[1] = F0(extended{zuz.VastleggingMelkvee(min_N)} + zuz.VastleggingOvGraas(min_N));
    r.VerliesN = F0(extended{zuz.EmissieMest_Ntot_Melkvee()} + zuz.EmissieMest_Ntot_OvGraas());
}

// Fills the index 2 counterparts of the N figures, on the same cow-day basis. There is no gaseous
// loss to add here, as VerliesN concerns N alone.
void VulOpnameFosfaat(RecConfrontatie& r, const TReken_ZUZ& zuz, const TRekenInvoer& in) {
    const extended dagen = extended{in.nKoe} * 365;
    r.VoeropnKoe[2] = F00(Deel(zuz.VoeropnameMelkveeGroep("MK", "TOT", "P2O5"), dagen));
    r.VoeropnVee[2] = F0(extended{zuz.VoeropnameMelkvee_Jaar("TOT", "P2O5")} + zuz.VoeropnameOvGraas_Jaar("TOT", "P2O5"));
    r.Vastlegging[2] = F0(extended{zuz.VastleggingMelkvee(min_P2O5)} + zuz.VastleggingOvGraas(min_P2O5));
}

// Net harvest from the ration basis, and gross before the field losses.
void VulProductie(ars4& prod, extended hoev, extended restConsDs, float veldverliesPc) {
    // Slots run from what is left after feeding losses back up to the gross crop; slot 0 is not
    // written. With rf 0.95, hoev 10000, restConsDs 0.9 and a field loss of 5 percent they become
    // 9500, 10000, 11111 and 11696. Each is worked out from the unrounded hoev, so rounding does
    // not build up.
    const extended rf = RestFr_Voeren("RV");
    prod[1] = F0(rf * hoev);
    prod[2] = F0(hoev);
    prod[3] = F0(Deel(hoev, restConsDs));
    prod[4] = F0(Deel(Deel(hoev, restConsDs), 1 - extended{veldverliesPc} / 100));
}

}  // namespace

void TReken::MeetvoerRonde() {
    // The pass works on the run's own input, output and message list. The stocks it raises stay
    // for the main pass, which starts from them; what it writes into the output the main pass
    // writes again, but for the adjustment flags of the stocks it raised and the measured column
    // of the confrontation record; and its messages reach the user. The modules look at a
    // context of the pass's own while it runs, so that what they keep of it goes when it ends.
    TRekenContext& hoofd = *ctx_;
    TRekenContext meet{hoofd.Invoer, hoofd.Uitvoer, hoofd.Normen, hoofd.Meldingen, hoofd.Decimaalteken, nullptr};
    TRekenModule* const modules[] = {zuz_.get(), mst_.get(), bep_.get(), bea_.get(), ben_.get(), bec_.get()};
    // Puts everything back when the scope ends, also when a calculation throws. It is declared
    // after meet and so destroyed before it: the modules let go of that context while it still
    // exists. It also stands before the first switch, so a switch that fails halfway is undone
    // too. The array reaches it as a bare pointer, so the 6 in its loop must follow the length of
    // modules.
    struct Terug {
        TReken& reken;
        TRekenContext& hoofd;
        TRekenModule* const* modules;
        ~Terug() {
            reken.actief_ = nullptr;
            for (int i = 0; i < 6; ++i) modules[i]->WisselContext(hoofd);
            reken.zuz_->SetTypeVoerverbruik("ZUZ");
        }
    };
    const Terug terug{*this, hoofd, modules};
    actief_ = &meet;
    for (TRekenModule* m : modules) m->WisselContext(meet);

    zuz_->SetTypeVoerverbruik("METING");
    // Four modules calculate here, though all six were switched to the pass's context.
    Bereken({zuz_.get(), bep_.get(), mst_.get(), bea_.get()});
    // Has to happen before the scope ends, while zuz_ and bep_ still hold the results of the
    // measured feed.
    ConfrontatieMetingen(hoofd.Uitvoer.Confrontatie);
}

void TReken::ConfrontatieMetingen(TConfrontatie& c) {
    const TRekenInvoer& in = Ctx().Invoer;
    const TReken_BEP& bep = *bep_;
    const TBEPVelden& b = bep.Velden();
    RecConfrontatie& m = c.Metingen;

    c.MetAanlegGk = F0(in.VoorraadAanlegGk.Hoev);
    c.MetAanvoerGk = F0(in.AankoopAanlegGk.Hoev);
    c.MetAfvoerGk = F0(extended{in.GetAfvoer_Gk(3).Hoev} + in.GetAfvoer_Gk(4).Hoev);
    c.MetBeweidVg = F0(extended{zuz_->OpnameMelkvee("VG")} + zuz_->OpnameOvGraas("VG"));
    c.MetAfvoerVg = F0(in.Afvoer_Vg().Hoev);

    // Own production is what was laid in, less what was bought, plus what was sold: 500000 laid
    // in, 20000 bought and 10000 sold give 490000. It is summed from the rounded texts, so the
    // record adds up as shown.
    const extended gk = T(c.MetAanlegGk) - T(c.MetAanvoerGk) + T(c.MetAfvoerGk);
    const extended vg = b.TeeltGewas_Vg_Netto[0];
    // Stays 0 on a farm without maize, where the maize fields below are skipped altogether.
    extended sm = 0;
    if (vg > 0) {
        c.ProductieVg = F0(vg);
        c.VervVerlVg = F0(0);
        m.ProdVg[1] = m.ProdVg[2] = m.ProdVg[3] = F0(vg);
        m.ProdVg[4] = F0(b.TeeltGewas_Vg_Bruto[0]);
    }
    c.ProductieGk = F0(gk);
    c.VervVerlGk = F0(VerliesPc_Voeren("RV") * gk / 100);
    VulProductie(m.ProdGk, gk, RestFr_ConsDS("GK"), VeldverliesPc_Gk);
    m.ProdGras[1] = F0(Deel(b.TeeltGrond_Gr_Bruto[0], in.OppGras()));
    m.ProdGras[2] = F0(Deel(b.TeeltGrond_Gr_Netto[0], in.OppGras()));
    if (in.OppMais() > 0) {
        c.MetAanlegSm = F0(in.VoorraadAanlegSm.Hoev);
        c.MetAanvoerSm = F0(in.AankoopAanlegSm.Hoev);
        c.MetAfvoerSm = F0(extended{in.Afvoer_Sm[3].Hoev} + in.Afvoer_Sm[4].Hoev);
        sm = T(c.MetAanlegSm) - T(c.MetAanvoerSm) + T(c.MetAfvoerSm);
        c.ProductieSm = F0(sm);
        c.VervVerlSm = F0(VerliesPc_Voeren("RV") * sm / 100);
        VulProductie(m.ProdSm, sm, RestFr_ConsDS("SM"), VeldverliesPc_Sm);
        m.ProdMais[1] = F0(Deel(b.TeeltGrond_Sm_Bruto[0], in.OppMais()));
        m.ProdMais[2] = F0(Deel(b.TeeltGrond_Sm_Netto[0], in.OppMais()));
    }
    const extended rf = RestFr_Voeren("RV");
    if (in.OppGras() > 0) {
        const extended p = b.TeeltGewas_Vg_Rants[2];
        c.VumGehPvg = F000(Deel(p * 1000, vg));
        // The norm times the area is P2O5 and is divided by kP2O5_P to get P. What fresh grass
        // took is subtracted, and the remainder is assigned to the grass silage.
        const extended g = extended{in.OppGras()} * bep.GetBepAfgeleideNormGras() / kP2O5_P - p;
        // The content is set against the quantity after feeding losses, rf * gk. For example, 900
        // kg P in 300000 kg gives 3.000 g per kg.
        c.VumGehPgk = F000(Deel(g * 1000, rf * gk));
    }
    if (in.OppMais() > 0) {
        const extended mais = extended{in.OppMais()} * bep.GetBepAfgeleideNormMais() / kP2O5_P;
        c.VumGehPsm = F000(Deel(mais * 1000, rf * sm));
    }
    // Turns production times content back into P2O5. Slot 1 is the right quantity because the
    // silage contents were divided by that same figure after feeding losses; slot 2 would count
    // those losses as uptake.
    const extended o = (T(m.ProdVg[1]) * T(c.VumGehPvg) + T(m.ProdGk[1]) * T(c.VumGehPgk) +
                        T(m.ProdSm[1]) * T(c.VumGehPsm)) / 1000 * kP2O5_P;
    m.OntGrMaHa = F0_0(Deel(o, extended{in.OppGras()} + in.OppMais()));
    m.OntGrMaTot = F0(o);

    // The output is not written yet in this pass: the excretion comes from the module itself.
    VulOpnameVastlegging(m, *zuz_, in);
    // Starts at 1 because dry matter, index 0, has no excretion.
    for (int n = 1; n <= 2; ++n) {
        const Tmineraal mineraal = n == 1 ? min_N : min_P2O5;
        if (n == 2) VulOpnameFosfaat(m, *zuz_, in);
        m.Excretie[n] = F0(zuz_->Excretie_Bedrijf_Zuz(mineraal));
        m.VoordeelKg[n] = zuz_->Excretie_Bedrijf_Voordeel(mineraal);
        m.VoordeelPc[n] = zuz_->Excretie_Bedrijf_Voordeel_Perc(mineraal) + "%";
    }
}

// Fills the Kringloop column from the main pass. It also rewrites shared fields such as VumGehPgk
// that the measured pass set, so ConfrontatieMetingen must have used them by then. The excretion
// texts are copied from the output and therefore have to be written before this runs.
void TReken::ConfrontatieKringloop() {
    const TRekenInvoer& in = Ctx().Invoer;
    TRekenUitvoer& uit = Ctx().Uitvoer;
    TConfrontatie& c = uit.Confrontatie;
    RecConfrontatie& k = c.Kringloop;
    const TReken_BEP& bep = *bep_;
    const TBEPVelden& b = bep.Velden();
    const extended rf = RestFr_Voeren("RV");

    const extended vg = bep.TeeltGewas("HOEV", "VG", "RANTS");
    const extended gk = bep.TeeltGewas("HOEV", "GK", "RANTS");
    c.BepOpnPtotaal = F0(extended{zuz_->VoeropnameMelkvee_Jaar("TOT", "P")} + zuz_->VoeropnameOvGraas_Jaar("TOT", "P"));
    c.BepOpnPoverig = F0(bep.BEPaanNtKvMp());
    c.BepAanPgrsm = F0(bep.BEPaanVgGkSm());
    c.BepVrdPgrsm = F0(bep.BEPvrdmutGkSm());
    c.BepAfvPgrsm = F0(bep.BEPafvoerVoer());
    c.BepOntPgrsm = F0(b.PnormEigen);
    if (vg > 0) {
        c.BepOntPvg = F0(b.TeeltGewas_Vg_Rants[2]);
        c.VumGehPvg = F000(Deel(extended{b.TeeltGewas_Vg_Rants[2]} * 1000, vg));
        k.ProdVg[1] = k.ProdVg[2] = k.ProdVg[3] = F0(vg);
        k.ProdVg[4] = F0(b.TeeltGewas_Vg_Bruto[0]);
    }
    // Same split as in the measured pass: P from the norm over the grassland, less the part in
    // fresh grass.
    const extended g = extended{in.OppGras()} * bep.GetBepAfgeleideNormGras() / kP2O5_P - b.TeeltGewas_Vg_Rants[2];
    c.BepOntPgk = F0(g);
    c.VumGehPgk = F000(Deel(g * 1000, rf * gk));
    k.ProdGk[1] = F0(rf * gk);
    k.ProdGk[2] = F0(gk);
    // Net and gross come straight from the BEP fields here, whereas the measured pass derives them
    // from the stock by loss factors in VulProductie.
    k.ProdGk[3] = F0(b.TeeltGewas_Gk_Netto[0]);
    k.ProdGk[4] = F0(b.TeeltGewas_Gk_Bruto[0]);
    k.ProdGras[1] = F0(Deel(b.TeeltGrond_Gr_Bruto[0], in.OppGras()));
    k.ProdGras[2] = F0(Deel(b.TeeltGrond_Gr_Netto[0], in.OppGras()));
    if (in.OppMais() > 0) {
        const extended sm = bep.TeeltGewas("HOEV", "SM", "RANTS");
        const extended mais = extended{in.OppMais()} * bep.GetBepAfgeleideNormMais() / kP2O5_P;
        c.BepOntPsm = F0(mais);
        c.VumGehPsm = F000(Deel(mais * 1000, rf * sm));
        k.ProdSm[1] = F0(rf * sm);
        k.ProdSm[2] = F0(sm);
        k.ProdSm[3] = F0(b.TeeltGewas_Sm_Netto[0]);
        k.ProdSm[4] = F0(b.TeeltGewas_Sm_Bruto[0]);
        k.ProdMais[1] = F0(Deel(b.TeeltGrond_Sm_Bruto[0], in.OppMais()));
        k.ProdMais[2] = F0(Deel(b.TeeltGrond_Sm_Netto[0], in.OppMais()));
    }
    // Stays in P2O5 and needs no detour through contents: 40 ha at 90 and 10 ha at 60 give 4200 in
    // total, or 84.0 per hectare.
    const extended w = extended{in.OppGras()} * bep.GetBepAfgeleideNormGras() +
                       extended{in.OppMais()} * bep.GetBepAfgeleideNormMais();
    k.OntGrMaHa = F0_0(Deel(w, extended{in.OppGras()} + in.OppMais()));
    k.OntGrMaTot = F0(w);

    VulOpnameVastlegging(k, *zuz_, in);
    VulOpnameFosfaat(k, *zuz_, in);
    // Taking over the output's own texts keeps this column identical to the reported excretion,
    // with no second rounding.
    for (int n = 1; n <= 2; ++n) {
        k.Excretie[n] = uit.ExcretieSpec_Bedrijf[n];
        k.VoordeelKg[n] = uit.ExcretieVoor_Bedrijf[n];
        k.VoordeelPc[n] = uit.VoordeelSpec[n] + "%";
    }

    // These litter totals go into the output itself, not into the confrontation record.
    uit.StrVerbruik_Totaal.kg = StrooiselVerbruik("KG", "TOT", "TOT");
    uit.StrVerbruik_Totaal.kgN = StrooiselVerbruik("N", "TOT", "TOT");
    uit.StrVerbruik_Totaal.kgP = StrooiselVerbruik("P", "TOT", "TOT");
}

}  // namespace tolvane
