// The navigator edition's indicator records: plain numbers the navigator object hands to the
// screen inputs of the actual year and its prognosis without reading result texts.

#include <algorithm>
#include <string>

#include "calc/ammonia/bea.h"
#include "calc/greenhouse/bec.h"
#include "calc/driver/driver_internal.h"
#include "calc/excretion/zuz.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Parses a result text back to a number, so a figure taken this way has no more decimals than the
// text it came from.
single NavGetal(const std::string& tekst) { return TekstNaarGetal(tekst); }

}  // namespace

// Copies results that other steps have left in the output and in the zuz_, bea_ and bec_ objects.
// It has to run after those texts are filled and those objects exist, because they are used here
// without a check.
void TReken::VulNavigator() {
    TRekenContext& ctx = Ctx();
    const TRekenInvoer& in = ctx.Invoer;
    TRekenUitvoer& uit = ctx.Uitvoer;
    const TReken_ZUZ& zuz = *zuz_;

    // Only a prognosis year fills the main record; for another year this method leaves it as it
    // was.
    if (in.IsJaarPrognose) {
        RecNavigator_Hfd& h = uit.Navigator_Hfd;
        h.Dagnummer = in.Dagnummer;
        // Manure to be disposed of: the smaller excretion less the application standard, never
        // below 0.
        const auto afzet = [&](Tmineraal m, int i) {
            // With excretions of 5000 and 4800 and a standard of 4500 the result is 300; with a
            // standard of 4900 it is 0.
            const extended e = std::min(zuz.Excretie_Bedrijf_Zuz(m), zuz.Excretie_Bedrijf_Forf(m));
            const extended d = e - NavGetal(uit.GebruiksNorm[i]);
            return static_cast<single>(d >= 0 ? d : 0);
        };
        h.Mestafzet_Kg1 = afzet(min_N, 1);
        h.Mestafzet_Kg2 = afzet(min_P2O5, 2);
        // The emnh3_stalint part is taken off here, and the next quotient but one takes "INT" off
        // the GVE as well, so both sides leave out their own part.
        const extended a =
            extended{bea_->AmmoniakEmissie(emnh3_totaal)} - bea_->AmmoniakEmissie(emnh3_stalint);
        h.Ammoniak_Ha = static_cast<single>(VeiligDelen(a, in.OppBedrijf()));
        h.Ammoniak_GVE = static_cast<single>(VeiligDelen(a, extended{in.AantalGVE("TOT")} - in.AantalGVE("INT")));
        h.CO2_Bedr_Tot = NavGetal(uit.ScoreBkgMelk[6][1]);
        // The methane score is multiplied by its warming potential to express it in CO2
        // equivalents.
        h.CO2_Bedr_CH4 = static_cast<single>(extended{NavGetal(uit.ScoreBkgMelk[1][1])} * ctx.Normen.Normen_GHG().Gwp_CH4bio);
        h.CO2_Melk_Tot = GetDzhMelkvee_KlimaatI('B', 3);
        h.CO2_Melk_CH4 = GetDzhMelkvee_KlimaatI('B', 4);
        h.Fosfaat_Recht = in.FosfaatRechten;
        h.Fosfaat_Prod = static_cast<single>(VeiligDelen(zuz.Excretie_Melkvee_Forf(min_P2O5), in.JaarFactorMonitor()));
    }

    // This record is filled for every year, prognosis or not.
    RecNavigator_Sub& s = uit.Navigator_Sub;
    s.Dagnummer = in.Dagnummer;
    s.Rantsoen_RE = NavGetal(uit.Voer_Voederwaarde[2]);
    s.Rantsoen_P = NavGetal(uit.Voer_Voederwaarde[4]);
    s.VoerBenut_N = NavGetal(uit.Efficientie_Voer[1]);
    s.VoerBenut_P = NavGetal(uit.Efficientie_Voer[2]);
    s.ZUZ_Voordeel1 = NavGetal(uit.VoordeelSpec[1]);
    s.ZUZ_Voordeel2 = NavGetal(uit.VoordeelSpec[2]);
    s.JvPer10Mk = NavGetal(uit.JvPer10Mk);
    s.UrenWeiden = in.UrenWeidegangMk();
    s.AandeelMais = NavGetal(uit.Voeding_OpnamePerc[3]);
    s.VoerMelkEff = GetVoerMelkEff('B', 1);
    // Removed cows per 100 cows present: 25 and 3 on a herd of 112 give 25.
    s.AfvoerKoeien = static_cast<single>(VeiligDelen(extended{in.nKoeAfvLev} + in.nKoeAfvDood, in.nKoe) * 100);
    s.MelkProdKoe = in.KgMelkPerKoe();
    s.Melkvee_nKoe = in.nKoe;
    s.Melkvee_nPink = in.nPink;
    s.Melkvee_nKalf = in.nKalf;
    s.TAN_Productie = static_cast<single>(extended{bea_->TAN_ProductieDm_Melkvee()} + bea_->TAN_ProductieVm_Melkvee() +
                                          bea_->TAN_ProductieWm_Melkvee());
    // The same sum that GetRantsoenKenmerk uses for its row 7, here as an amount and not per kg
    // dry matter.
    s.CH4_Pensferm = static_cast<single>(extended{bec_->CH4_Pens(ch4pens_melkvee)} + bec_->CH4_Pens(ch4pens_reductie));
}

}  // namespace tolvane
