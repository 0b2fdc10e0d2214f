// Shares the phosphate, nitrogen and cycle calculations need: which part of the grass eaten and
// of the grass silage came from nature grassland, which part of the fresh grass was fed in the
// barn, and how the by-products split into roughage-like feed and concentrates.

#include <algorithm>

#include "calc/excretion/zuz_internal.h"
#include "model/error.h"

namespace tolvane {

namespace {

// A share limited to 0..1.
single Begrensd01(extended w) { return static_cast<single>(std::clamp(w, 0.0L, 1.0L)); }

// Percent of nature grass of a system as a fraction.
extended Natuur(const RecSysteem& s) { return extended{s.Vgn} / 100; }

// Net use of a stock of by-products or concentrates in the year, as quantity.
extended NettoGebruik(const RecVoorraadTotaal& begin, const RecVoorraadTotaal& verkoopBegin,
                      const RecVoorraadTotaal& aanleg, const RecVoorraadTotaal& verkoopAanleg,
                      const RecVoorraadTotaal& eind) {
    return (extended{begin.Hoev} - verkoopBegin.Hoev) + (extended{aanleg.Hoev} - verkoopAanleg.Hoev) - eind.Hoev;
}

}  // namespace

float TReken_ZUZ::AandeelNatuur_Vg_Melkvee() const {
    return Onthoud(AandeelNatuurPlek(), [&]() -> float {
        const TRekenInvoer& in = Invoer();
        if (!(in.OppNatuur() > 0)) return 0;
        const struct {
            Tsysteem Sys;
            const RecSysteem& Systeem;
        } koe[] = {{sys_weidmk_b, in.WeidMk_B}, {sys_weidmk_o, in.WeidMk_O},   {sys_zstvmk_b, in.ZstvMk_B},
                   {sys_zstvmk_o, in.ZstvMk_O}, {sys_combimk_b, in.CombiMk_B}, {sys_combimk_o, in.CombiMk_O}};
        extended natuur = 0;
        for (const auto& k : koe) natuur += Formule_OpnameDsGras_Mlk(k.Sys) * Natuur(k.Systeem);
        natuur += Formule_OpnameDsGras_Drg(sys_totaal) * Natuur(in.WeidDk_O);
        natuur += Formule_OpnameDsGras_Pi(sys_weidpi_b) * Natuur(in.WeidPi_B);
        natuur += Formule_OpnameDsGras_Pi(sys_weidpi_o) * Natuur(in.WeidPi_O);
        natuur += Formule_OpnameDsGras_Ka(sys_weidka_b) * Natuur(in.WeidKa_B);
        natuur += Formule_OpnameDsGras_Ka(sys_weidka_o) * Natuur(in.WeidKa_O);
        const extended totaal = extended{Formule_OpnameDsGras_Mlk(sys_totaal)} + Formule_OpnameDsGras_Drg(sys_totaal) +
                                Formule_OpnameDsGras_Pi(sys_totaal) + Formule_OpnameDsGras_Ka(sys_totaal);
        return static_cast<single>(VeiligDelen(natuur, totaal));
    }, &TZUZGeheugen::GenInhoud);
}

float TReken_ZUZ::GetAandeelNatuur_Vg(const std::string& soort) const {
    const TRekenInvoer& in = Invoer();
    if (!(in.OppNatuur() > 0)) return 0;
    // Dry matter of fresh grass the dairy groups and the other grazers took in over the year.
    const extended m = VoeropnameMelkvee_Jaar("VG", "DS");
    const extended o = VoeropnameOvGraas_Jaar("VG", "DS");
    const extended s = AandeelNatuur_Vg_Melkvee();
    extended gN = 1, gV = 1;
    if (soort != "HOEV") {
        gN = GehalteVoer("VGN", soort);
        gV = GehalteVoer("VG", soort);
    }
    return static_cast<single>(VeiligDelen((s * m + o * in.WeidOvg_Vgn / 100) * gN, (o + m) * gV));
}

float TReken_ZUZ::GetAandeelNatuur_Gk(const std::string& soort) const {
    const TRekenInvoer& in = Invoer();
    if (!(in.OppNatuur() > 0)) return 0;
    const char c = soort.empty() ? '\0' : soort[0];
    if (c != 'H' && c != 'N' && c != 'P' && c != 'V')
        throw EFout("Reken_ZUZ - AandeelNatuur_Gk: Onbekend soort: " + soort);
    // Stock, purchase and sale records all carry the quantity and the three contents.
    const auto term = [c](const auto& r) -> extended {
        switch (c) {
            case 'N': return extended{r.Hoev} * r.N / 1000;
            case 'P': return extended{r.Hoev} * r.P / 1000;
            case 'V': return extended{r.Hoev} * r.VEM / 1000;
            default: return r.Hoev;
        }
    };
    // Grown on the farm: laid in, less bought, with what was sold off the field.
    const extended natuur = term(in.VoorraadAanlegGkn) - term(in.AankoopAanlegGkn) + term(in.Afvoer_Gkn[3]) +
                            term(in.Afvoer_Gkn[4]);
    const extended alles =
        term(in.VoorraadAanlegGk) - term(in.AankoopAanlegGk) + term(in.GetAfvoer_Gk(3)) + term(in.GetAfvoer_Gk(4));
    return static_cast<single>(std::max(VeiligDelen(natuur, alles), 0.0L));
}

float TReken_ZUZ::GetAandeelNatuur_Vg_Zstv() const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnZomStalVoeren()) return 0;
    const extended natuur = Formule_OpnameDsGras_Mlk(sys_zstvmk_b) * Natuur(in.ZstvMk_B) +
                            Formule_OpnameDsGras_Mlk(sys_zstvmk_o) * Natuur(in.ZstvMk_O) +
                            Formule_OpnameDsGras_Mlk(sys_combimk_zb) * Natuur(in.CombiMk_B) +
                            Formule_OpnameDsGras_Mlk(sys_combimk_zo) * Natuur(in.CombiMk_O);
    // Without lactating cows there is no barn-fed grass to share.
    return Begrensd01(VeiligDelen(natuur, Formule_OpnameDsGras_Mlk(sys_zstv)));
}

float TReken_ZUZ::GetAandeelZstv_Vg() const {
    if (!Invoer().jnZomStalVoeren()) return 0;
    return static_cast<single>(VeiligDelen(Formule_OpnameDsGrasZUZ(sys_zstv), Formule_OpnameDsGrasZUZ(sys_totaal)));
}

float TReken_ZUZ::GetAandeelRv_Nt() const {
    const TRekenInvoer& in = Invoer();
    const extended r = std::max(NettoGebruik(in.VoorraadBeginNtRv, in.VerkoopBeginNtRv, in.VoorraadAanlegNtRv,
                                             in.VerkoopAanlegNtRv, in.VoorraadEindNtRv),
                                0.0L);
    const extended n = std::max(
        NettoGebruik(in.VoorraadBeginNt, in.VerkoopBeginNt, in.VoorraadAanlegNt, in.VerkoopAanlegNt, in.VoorraadEindNt),
        0.0L);
    return Begrensd01(VeiligDelen(r, n));
}

float TReken_ZUZ::GetAandeelBp_Nt() const { return static_cast<single>(1 - extended{GetAandeelRv_Nt()}); }

float TReken_ZUZ::GetAandeelBp_Kv() const {
    const TRekenInvoer& in = Invoer();
    const extended b = extended{in.VoorraadBeginKv.Hoev} - in.VerkoopBeginKv.Hoev;
    const extended a = extended{in.VoorraadAanlegKv.Hoev} - in.VerkoopAanlegKv.Hoev;
    const extended e = in.VoorraadEindKv.Hoev;
    return Begrensd01(
        VeiligDelen(b * in.AandeelBpBeginKv + a * in.AandeelBpAanlegKv - e * in.AandeelBpEindKv, b + a - e));
}

}  // namespace tolvane
