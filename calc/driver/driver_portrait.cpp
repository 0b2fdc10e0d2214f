// The farm portrait beside its reference group: crops and land, herd, milk, grazing and
// buildings, one text per row.

#include <string>

#include "calc/ammonia/bea.h"
#include "calc/driver/driver_internal.h"
#include "calc/manure/mst.h"
#include "calc/excretion/zuz.h"
#include "model/code_tables.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

std::string F(const char* patroon, extended waarde) { return FormatFloat(patroon, waarde); }

// Six soil shares, "0" each, joined as the portrait shows them.
template <class Aandeel>
std::string Bodemreeks(Aandeel aandeel) {
    std::string s;
    // Shares are numbered from 1 and rounded one by one, so 60 and 40 give "60 / 40 / 0 / 0 / 0 /
    // 0", while fractional shares may add up to slightly more or less than 100.
    for (std::uint8_t c = 1; c <= 6; ++c) s += (c > 1 ? " / " : "") + F("0", aandeel(c));
    return s;
}

// Number of a milking parlour's code table: below 1 counts as 1, above the table is refused.
int ParlourNr(std::int32_t nr, int hoog, const char* soort) {
    if (nr < 1) return 1;
    // The number is used directly as an index in the name tables, so a value above the table has
    // to stop here; the error names the kind of code and the number.
    if (nr > hoog) throw EFout(OnbekendeTekst("Reken_VUM - GetPortretGebouwen", soort, IntNaarTekst(nr)));
    return nr;
}

// The parlours' milking system or cleaning-water destination: the long text of the first
// parlour alone, or the short texts of both when the second is present.
template <class Lang, class Kort>
std::string Melkstaltekst(const ArrMelkstallen& stallen, std::int32_t RecMelkstal::*veld, const Lang& lang,
                          const Kort& kort, const char* soort) {
    // The upper bound comes from the long table but also guards the short one, so both tables must
    // cover the same codes.
    const int hoog = lang.Hoog;
    // The first parlour is read without asking whether it is present; a number of 0 then shows as
    // code 1.
    const int eerste = ParlourNr(stallen[1].*veld, hoog, soort);
    if (!stallen[2].jnAanwezig) return std::string(lang[eerste]);
    // The second number is checked only when that parlour is present, so a leftover number in an
    // absent one cannot raise the error.
    return std::string(kort[eerste]) + "/" + std::string(kort[ParlourNr(stallen[2].*veld, hoog, soort)]);
}

}  // namespace

// Column 'R' reads the reference group's figures through RefR and RefS, column 'B' the farm's own
// input. Rows start at 2; another row or column gives an empty text.
std::string TReken::GetPortretGewassen(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"opp_totaal", "opp_prgras", "opp_natuur", "opp_mais", "opp_overig"};
    const TRekenInvoer& in = Ctx().Invoer;
    if (aBedrijf == 'R') {
        // Row 2 is the first name in kVelden, hence the shift by 2.
        if (aIndex >= 2 && aIndex <= 6) return F("0.00", RefR(kVelden[aIndex - 2]));
        if (aIndex == 7) return F("0.0", RefR("pc_klaver"));
        // The reference group keeps its soil shares as one ready text, where the farm's text is
        // built from six separate shares.
        if (aIndex == 8) return RefS("grond_gras");
        if (aIndex == 9) return RefS("grond_bouw");
    } else if (aBedrijf == 'B') {
        switch (aIndex) {
            case 2: return F("0.00", in.OppBedrijf());
            case 3: return F("0.00", in.OppGraspr());
            case 4: return F("0.00", in.OppNatuur());
            case 5: return F("0.00", in.OppMais());
            case 6: return F("0.00", in.OppAkker());
            // Clover share over all grassland: 10 ha with 20 percent clover on 40 ha of grass
            // gives 5.0.
            case 7: return F("0.0", VeiligDelen(extended{in.OppKlaver} * in.PcKlaver, in.OppGras()));
            case 8: return Bodemreeks([&](std::uint8_t c) { return in.GetPcBodemGras(c); });
            case 9: return Bodemreeks([&](std::uint8_t c) { return in.GetPcBodemBouw(c); });
            default: break;
        }
    }
    return {};
}

std::string TReken::GetPortretVeestapel(char aBedrijf, int aIndex) {
    const TRekenInvoer& in = Ctx().Invoer;
    extended w = 0;
    // Checking the row first means the two switches below need no default and w is set for each
    // row that reaches the formatting.
    if (aIndex < 1 || aIndex > 8) return {};
    if (aBedrijf == 'R') {
        switch (aIndex) {
            case 1: w = RefR("nkoeien"); break;
            case 2: w = RefR("npinken"); break;
            case 3: w = RefR("nkalveren"); break;
            // Young stock per 10 cows: 20 yearlings and 24 calves beside 80 cows give 44 / 8 =
            // 5.5. The farm column uses the same formula, so the two can be compared.
            case 4: w = VeiligDelen(extended{RefR("npinken")} + RefR("nkalveren"), RefR("nkoeien") / 10.0L); break;
            case 5: w = VeiligDelen(RefR("nkoe_vk"), RefR("nkoeien") / 10.0L); break;
            case 6: w = RefR("gve_melkvee"); break;
            case 7: w = RefR("gve_ovgraas"); break;
            case 8: w = RefR("gve_intensief"); break;
        }
    } else if (aBedrijf == 'B') {
        switch (aIndex) {
            case 1: w = in.nKoe; break;
            case 2: w = in.nPink; break;
            case 3: w = in.nKalf; break;
            case 4: w = VeiligDelen(extended{in.nPink} + in.nKalf, in.nKoe / 10.0L); break;
            case 5: w = VeiligDelen(in.nKoeAfv(), in.nKoe / 10.0L); break;
            case 6: w = in.AantalGVE("MLK"); break;
            case 7: w = in.AantalGVE("OVG"); break;
            case 8: w = in.AantalGVE("INT"); break;
        }
    } else {
        return {};
    }
    // Rows 4 and 5 are ratios per 10 cows and would lose too much in whole numbers; the other rows
    // are counts or GVE.
    return F(aIndex == 4 || aIndex == 5 ? "0.0" : "0", w);
}

std::string TReken::GetPortretMelkprod(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"melk_bedr", "melk_ha",     "melk_koe",  "melk_vet",
                                          "melk_eiwit", "melk_fosfor", "melk_ureum"};
    static const char* const kPatronen[] = {"0", "0", "0", "0.00", "0.00", "0", "0"};
    const TRekenInvoer& in = Ctx().Invoer;
    if (aIndex < 1 || aIndex > 8 || (aBedrijf != 'R' && aBedrijf != 'B')) return {};
    // Row 8 joins fat and protein, the figures of rows 4 and 5, in one text. It must be handled
    // before the tables are read, since they have seven entries and row 8 would index past their
    // end.
    if (aIndex == 8) {
        if (aBedrijf == 'R') return F("0.00", RefR("melk_vet")) + " en " + F("0.00", RefR("melk_eiwit"));
        return F("0.00", in.PcVet()) + " en " + F("0.00", in.PcEiwit());
    }
    if (aBedrijf == 'R') return F(kPatronen[aIndex - 1], RefR(kVelden[aIndex - 1]));
    // Only the row's own figure: each row asks one.
    float boer = 0;
    switch (aIndex) {
        case 1: boer = in.KgMelkTotaal(); break;
        case 2: boer = ZUZ().MelkproductieHa(); break;
        case 3: boer = in.KgMelkPerKoe(); break;
        case 4: boer = in.PcVet(); break;
        case 5: boer = in.PcEiwit(); break;
        case 6: boer = in.GhFosfor(); break;
        // Only row 7 can arrive here, as the range was checked above and row 8 has returned.
        default: boer = in.GhUreum(); break;
    }
    return F(kPatronen[aIndex - 1], boer);
}

std::string TReken::GetPortretBeweiding(char aBedrijf, int aIndex) {
    static const char* const kVelden[] = {"weidmk_dgn", "weidmk_urn", "weidpi_dgn", "weidka_dgn"};
    const TRekenInvoer& in = Ctx().Invoer;
    if (aIndex < 1 || aIndex > 4) return {};
    const char* patroon = aIndex == 2 ? "0.0" : "0";
    if (aBedrijf == 'R') return F(patroon, RefR(kVelden[aIndex - 1]));
    if (aBedrijf != 'B') return {};
    switch (aIndex) {
        case 1: return F(patroon, in.DgnWeidegangMk());
        // The input holds hours and days of the whole period, so 1080 hours over 180 days show as
        // 6.0 hours per day. The reference field is shown as it is stored.
        case 2: return F(patroon, VeiligDelen(in.UrenWeidegangMk(), in.DgnWeidegangMk()));
        case 3: return F(patroon, in.WeidPi_Dgn());
        default: return F(patroon, in.WeidKa_Dgn());
    }
}

// The reference group has figures for rows 1, 2 and 6 only; its other rows stay empty.
std::string TReken::GetPortretGebouwen(char aBedrijf, int aIndex) {
    const TRekenInvoer& in = Ctx().Invoer;
    if (aBedrijf == 'R') {
        if (aIndex == 1) return F("0", RefR("stalsysdrijf"));
        if (aIndex == 2) return F("0", RefR("stalemreddrijf"));
        if (aIndex == 6) return F("0.0", RefR("mestopslag_mnd"));
        return {};
    }
    if (aBedrijf != 'B') return {};
    switch (aIndex) {
        case 1: return F("0", extended{MST().VerdelingMestExcretieMelkveeDV(dv_drijf)} * 100);
        // Reduction of the housing emission in percent, weighted by each animal group's share of
        // fr[0]. Shares of 0.8, 0.1 and 0.1 with factors 0.5, 1 and 1 give 1 - 0.6, shown as 40.
        case 2: {
            const arr03& fr = ZUZ().Velden().frExcretieDrijf_Melkvee;
            const extended b = VeiligDelen(fr[1], fr[0]), c = VeiligDelen(fr[2], fr[0]), d = VeiligDelen(fr[3], fr[0]);
            // Without any share the weighted factor would be 0 and the row would claim a reduction
            // of 100. The negated test also catches NaN.
            if (!(b + c + d > 0)) return {};
            const TReken_BEA& bea = BEA();
            return F("0", (1 - (b * bea.EmissieFactor_Stal("MK", emi_stal) + c * bea.EmissieFactor_Stal("PI", emi_stal) +
                                d * bea.EmissieFactor_Stal("KA", emi_stal))) *
                              100);
        }
        case 3:
            return Melkstaltekst(in.Melkstallen, &RecMelkstal::MelkSysteemNr, MelkSysteemNamen, MelkSysteemKort,
                                 "melksysteem");
        case 4:
            return Melkstaltekst(in.Melkstallen, &RecMelkstal::ReinAfvoerNr, ReinigingswaterNamen,
                                 ReinigingswaterKort, "bestemming spoelwater");
        case 5: return F("0", in.CapMestopslag);
        // Storage capacity in months of slurry production: 1500 against a yearly volume of 2500
        // gives 7.2.
        case 6: return F("0.0", VeiligDelen(in.CapMestopslag, DrijfmestVolume()) * 12);
        default: return {};
    }
}

// Yearly slurry volume of the whole farm, the divisor for the storage months. Dairy cattle count
// by a volume norm per head, other grazers by converting their phosphate excretion.
float TReken::DrijfmestVolume() {
    const TRekenInvoer& in = Ctx().Invoer;
    const TNormen& normen = Ctx().Normen;
    // The norm per cow depends on the milk yield. At 28 per cow, 100 cows and 90 percent as slurry
    // this adds 2520.
    extended v = extended{normen.Zoek_ExcretieMk_Drijf_M3(in.Jaartal, in.KgMelkPerKoe())} * in.nKoe * in.PcDrijfMk / 100;
    // The young stock norm is looked up by category: 2 for the yearlings here, 3 for the calves
    // below.
    v += extended{normen.Zoek_ExcretieJv_Drijf_M3(in.Jaartal, 2)} * in.nPink * in.PcDrijfPi / 100;
    v += extended{normen.Zoek_ExcretieJv_Drijf_M3(in.Jaartal, 3)} * in.nKalf * in.PcDrijfKa / 100;
    for (int c = 1; c <= 17; ++c) {
        const float pc = in.OvGraas[c].PcDrijf;
        // Groups without slurry are skipped before their excretion is asked; the negated test
        // skips NaN too.
        if (!(pc > 0)) continue;
        const auto& mest = normen.Normen_OvGraas()[c].Dm;
        const extended p2o5 = extended{ZUZ().ExcretieZUZ_OvGraas_Grp(c, min_P2O5)} * pc / 100;
        // Phosphate over its content in the manure gives a weight, and that over the density a
        // volume: 300 with a content of 1.5 and a density of 1 adds 200.
        v += VeiligDelen(VeiligDelen(p2o5, mest.Mest_Fosf), mest.Mest_Sg);
    }
    return static_cast<float>(v);
}

}  // namespace tolvane
