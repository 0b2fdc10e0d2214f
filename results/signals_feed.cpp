// Input rules of category 3: the feed entries of the begin stock and the harvest against the
// ranges of their feed kind, standard methane and footprint values put in, feed sold outside
// the farm-specific method, and bedding entries.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "model/encoding.h"
#include "norms/feed_formulas.h"
#include "results/signals.h"

namespace tolvane {

namespace {

// The entries of a stock (1 begin, 2 harvest) of a signal group (0..5; 0 and 1 share the grass
// entries), as many as the group counts: the rules walk every entry of every group, and take
// the list once.
std::span<const RecVoorraadPartij> Partijen(const TSchermInvoer& s, std::int32_t voorraad, std::int32_t groep) {
    // A voorraad other than 1 is read as the harvest, and a group outside 0 to 4 as group 5. The
    // span returned points into s and is valid as long as s is.
    const bool begin = voorraad == 1;
    const std::size_t n = static_cast<std::size_t>(SignAantalPartijen[groep]);
    // The smaller of the group's count and the array's size is taken, so a larger count cannot
    // read past the array. The span starts at the raw storage, which leaves the lower index of the
    // array out of account.
    const auto lijst = [n](const auto& a) { return std::span<const RecVoorraadPartij>(a.v, std::min(n, a.Aantal)); };
    switch (groep) {
        case 0:
        case 1: return begin ? lijst(s.VrdBeginGk) : lijst(s.VrdAanlegGk);
        case 2: return begin ? lijst(s.VrdBeginSm) : lijst(s.VrdAanlegSm);
        case 3: return begin ? lijst(s.VrdBeginNt) : lijst(s.VrdAanlegNt);
        case 4: return begin ? lijst(s.VrdBeginKv) : lijst(s.VrdAanlegKv);
        default: return begin ? lijst(s.VrdBeginMp) : lijst(s.VrdAanlegMp);
    }
}

// The feed-norm group of a signal group.
TvoerCat NormGroep(std::int32_t groep) { return groep <= 1 ? voer_gk : static_cast<TvoerCat>(groep); }

// The figures of a batch are kept as text, so they pass through here before they are compared or
// calculated with.
single G(const std::string& t) { return TekstNaarGetal(t); }

// Decides whether a grass entry is tested as group 0 or group 1. One sign is enough: a word in the
// name, the feed kind itself, or more than half nature grass; exactly 50 percent is not enough.
bool IsHooiPartij(const RecVoorraadPartij& p, const TVoer& voer) {
    // Lower case first, so that "Hooi 1e snede" is found as well. The search is for a part of the
    // text, so "Natuurgras" also counts.
    const std::string naam = KleineLetters(p.Omschr);
    return naam.find("hooi") != std::string::npos || voer.IsHooi() || naam.find("beheer") != std::string::npos ||
           naam.find("natuur") != std::string::npos || p.PcNatuur > 50;
}

// Bundles what the rules on one batch have in common. It holds references and a view, owns
// nothing, and is made for a single call of TestPartij, so it must not be stored.
struct TPartijContext {
    const TSignaalBron& B;
    const RecVoorraadPartij& P;
    const TVoer& Voer;
    // Both also serve as the first two numbers of the signal and as indexes into the name and code
    // tables.
    std::int32_t Voorraad, Groep;
    std::string_view Inhoud;  // the content label
    bool Gehalten;            // the content condition
};

// A rule on a batch; its texts ("<label> - <batch>" and the code) are made only for a signal,
// and nearly every batch gives none.
void Regel(const TPartijContext& c, std::int32_t een, std::string_view suffix, std::string_view kengetal,
           std::string_view formaat, single waarde, single onder, single boven, std::string_view label,
           std::string_view advies) {
    // Has to stay ahead of the string work below, which is the costly part of a rule.
    if (!SignaalBuiten(waarde, onder, boven)) return;
    std::string code;
    code.reserve(SignVoorraadCode[c.Voorraad].size() + SignVoerGroepCode[c.Groep].size() + suffix.size());
    code.append(SignVoorraadCode[c.Voorraad]).append(SignVoerGroepCode[c.Groep]).append(suffix);
    std::string soort;
    // The 3 is the length of " - "; with it the text is allocated at its full size at once.
    soort.reserve(label.size() + 3 + c.P.Omschr.size());
    soort.append(label).append(" - ").append(c.P.Omschr);
    VoegSignaalToeRegel(c.B.Lijst, 'I', waarde, onder, boven, c.B.Categorie, c.Voorraad, c.Groep, een, code,
                        SignVoorraadNaam[c.Voorraad], soort, kengetal, formaat, SignaalAdvies(advies), c.B.Meldingen);
}

// Tests one batch in four steps: origin, contents, methane and footprint. The steps have their own
// conditions and do not depend on each other, so a batch without a content check can still be
// tested for methane.
void TestPartij(const TPartijContext& c) {
    const TSignaalBron& b = c.B;
    const RecVoorraadPartij& p = c.P;
    const RecMinMax& mm = c.Voer.MinMax;
    const std::string_view mv = SignVoerGroepMv[c.Groep];
    const std::string_view inhoud = c.Inhoud;
    // Grass harvested from nature land on a farm that has no such land. Both limits are 0, so the
    // positive percentage itself is the signal.
    if (c.Voorraad == 2 && c.Groep <= 1 && b.Invoer.jnRekenKringloop && b.Invoer.OppNatuur() == 0 && p.PcNatuur > 0)
        Regel(c, 0, "SRT", "Voersoort", "0", single(p.PcNatuur), 0, 0, mv, "B1");
    // False for compound feed, premix and milk powder, whose contents are not held against the
    // range of their kind.
    if (c.Gehalten) {
        Regel(c, 1, "VEM", "VEM2022", "0", G(p.VEM), mm.VEM_min, mm.VEM_max, inhoud, "B3");
        Regel(c, 2, "RE", "RE", "0", G(p.RE), mm.RE_min, mm.RE_max, inhoud, "B3");
        Regel(c, 3, "P", "P", "0.00", G(p.P), mm.P_min, mm.P_max, inhoud, "B3");
        // These four are tested at 0 too, whereas NDF and starch below are passed over at 0, which
        // stands for not entered.
        Regel(c, 4, "RAS", "RAS", "0", G(p.RAS), mm.RAS_min, mm.RAS_max, inhoud, "B3");
        // NDF and starch share their numbers with the first two methane rows; nothing keys a
        // signal on its number alone.
        if (c.Groep <= 2 && G(p.NDF) > 0)
            Regel(c, 5, "NDF", "NDF", "0", G(p.NDF), mm.NDF_min, mm.NDF_max, inhoud, "B3");
        // Starch is tested for maize alone, and NDF for grass and maize.
        if (c.Groep == 2 && G(p.ZET) > 0)
            Regel(c, 6, "ZETM", "Zetmeel", "0", G(p.ZET), mm.ZET_min, mm.ZET_max, inhoud, "B3");
    }
    const TNormen_Voer& nv = b.Normen.Normen_Voer();
    const bool kringloop = b.Invoer.jnRekenKringloop;
    // Group 0 is left out, so batches sorted as hay get no methane test here.
    if (kringloop && (c.Groep == 1 || c.Groep == 3 || c.Groep == 4) && nv.IsVoer_SpecCH4(p.Voercod)) {
        static constexpr std::string_view ch4[] = {"CH4-0", "CH4-40", "CH4-80"};
        for (std::int32_t k = 1; k <= 3; ++k) {
            const single w = G(p.CH4[k]);
            // A 0 means that no value was put in, so there is nothing to compare. For harvest
            // entries StandaardWaarden reports the standard that was used instead.
            if (w == 0) continue;
            // For group 4 the standard depends on the batch's own dry matter and protein and is
            // calculated; the others take it from their feed kind.
            const single standaard = c.Groep == 4 ? CH4_Kv_Ex(b.Normen, p.SoortNr, k, G(p.DS), G(p.RE)) : c.Voer.CH4[k];
            // A quarter either way is accepted: a standard of 20 gives 15 to 25. The numbers 5 to
            // 7 come from 4 + k.
            Regel(c, 4 + k, ch4[k - 1], ch4[k - 1], "0.00", w, 0.75F * standaard, 1.25F * standaard, mv, "B4");
        }
    }
    // Limited to purchased batches, because a footprint is entered for feed that comes from
    // outside.
    if (kringloop && (c.Groep == 3 || c.Groep == 4) && nv.IsVoer_SpecCFP(p.Voercod) && p.Aankoop) {
        const single w = single(extended(G(p.CO2b)) + G(p.CO2f) + G(p.CO2l) + G(p.CO2v));
        // Rounded first, so a sum below a half counts as not entered.
        if (Round(w) != 0) {
            single standaard = 0;
            if (c.Groep == 3) {
                // The same four parts as in the entered sum, so that like is compared with like.
                standaard = single(extended(c.Voer.CFP_fos) + c.Voer.CFP_bio + c.Voer.CFP_luc + c.Voer.CFP_vox);
            } else {
                TVoerCO2 co2;
                CO2_Kv(b.Normen, p.SoortNr, true, false, G(p.DS), G(p.RE), G(p.SIL), G(p.BOV), co2);
                // Element 0 is the total, the counterpart of the entered sum.
                standaard = co2[0];
            }
            // The margin is wider than for methane: a standard of 600 accepts 300 to 900.
            Regel(c, 8, "CO2", "CO2", "0", w, 0.5F * standaard, 1.5F * standaard, SignVoerGroepEv[c.Groep], "B4");
        }
    }
}

// Goes over both stocks and six groups, drops entries that cannot or need not be judged, and hands
// the rest to TestPartij with their feed kind and label.
void PartijenPass(const TSignaalBron& b) {
    const TNormen_Voer& nv = b.Normen.Normen_Voer();
    const std::int32_t mengvoer = nv.Nummers.VoerNr_Kv, premix = nv.Nummers.VoerNr_Premix;
    // Looked up by name once, ahead of the loops, as it does not depend on the batch.
    const std::int32_t kunstmelk = nv.ZoekVoerNr_Naam(voer_mp, "Kunstmelk");
    for (std::int32_t voorraad = 1; voorraad <= 2; ++voorraad)
        for (std::int32_t groep = 0; groep <= 5; ++groep)
            for (const RecVoorraadPartij& p : Partijen(b.Scherm, voorraad, groep)) {
                // Small lots of concentrate are ignored, in proportion to the herd: with 100 cows
                // the lot must exceed 500 in the begin stock and 5000 in the harvest. Other groups
                // have a threshold of 0.
                const single drempel = groep == 4 ? (voorraad == 1 ? 5 : 50) * b.Scherm.nKoe : 0;
                // The absolute value lets negative quantities through to the tests as well.
                // Entries without a name or feed kind stop here, before the lookup.
                if (p.Omschr.empty() || !(std::abs(G(p.Hoev)) > drempel) || p.SoortNr <= 0) continue;
                const TVoer* voer = nv.GetVoerByNr(NormGroep(groep), p.SoortNr);
                // The kind may be missing from the norms; this must come before the pointer is
                // dereferenced below.
                if (voer == nullptr) continue;
                const bool hooi = groep <= 1 && IsHooiPartij(p, *voer);
                if (groep == 4 && voer->IsExternal()) continue;
                // Groups 0 and 1 walk the same grass entries. Hay stays in 0 and the rest in 1, so
                // a grass entry is not tested twice within one stock.
                if ((groep == 0 && !hooi) || (groep == 1 && hooi)) continue;
                // The group name is the fallback; the first matching subkind below replaces it, so
                // the order of the tests decides if a kind fits more than one.
                std::string_view inhoud = SignVoerGroepEv[groep];
                if (groep == 3 && voer->IsGedroogd())
                    inhoud = "Gedroogd ruwvoer";
                else if (groep == 3 && voer->IsOvRuwvoer())
                    inhoud = "Overig ruwvoer";
                else if (groep == 3 && voer->IsNtBijprod())
                    inhoud = "Vochtrijk product";
                else if (groep == 4 && voer->IsKvBijprod())
                    inhoud = "Enkelv.krachtvoer";
                const bool gehalten = groep <= 3 || (groep == 4 && p.SoortNr != mengvoer && p.SoortNr != premix) ||
                                      (groep == 5 && p.SoortNr != kunstmelk);
                TestPartij({b, p, *voer, voorraad, groep, inhoud, gehalten});
            }
}

// Standard footprint and methane values the calculation put into harvest entries without them.
void StandaardWaarden(const TSignaalBron& b) {
    if (!b.Invoer.jnRekenKringloop) return;
    const TNormen_Voer& nv = b.Normen.Normen_Voer();
    const TRekenInvoer& in = b.Invoer;
    // Unlike PartijenPass this has no threshold per cow: a standard is reported for small lots of
    // concentrate too. The lookup comes last because it is the dearest test and needs a positive
    // kind number.
    const auto telt = [&](const RecVoorraadPartij& p, std::int32_t groep) {
        return !p.Omschr.empty() && std::abs(G(p.Hoev)) > 0 && p.SoortNr > 0 &&
               nv.GetVoerByNr(NormGroep(groep), p.SoortNr) != nullptr;
    };
    const auto soort = [](std::int32_t groep, const RecVoorraadPartij& p) {
        return std::string(SignVoerGroepEv[groep]) + " - " + p.Omschr;
    };
    // Starts at 1, because group 0 would return the same grass entries and report them a second
    // time.
    for (std::int32_t groep = 1; groep <= 5; ++groep)
        for (const RecVoorraadPartij& p : Partijen(b.Scherm, 2, groep)) {
            // Most lots are empty: they are passed over before the code is looked up.
            if (!p.Aankoop || !telt(p, groep) || !nv.IsVoer_SpecCFP(p.Voercod)) continue;
            // One entered part is enough to pass the batch over, as is a value in CO2ex.
            if (Round(extended(G(p.CO2b)) + G(p.CO2f) + G(p.CO2v) + G(p.CO2l)) != 0 || Round(G(p.CO2ex)) != 0) continue;
            TVoerCO2 co2;
            switch (groep) {
                case 1:
                    // Grass is the one group whose standard also depends on the farm, through its
                    // shares of peat soil.
                    CO2_Gk(b.Normen, p.SoortNr, true, false, G(p.DS), in.frVeenKust_Gras(), in.frVeenHoog_Gras(),
                           in.frMoerKust_Gras(), in.frMoerHoog_Gras(), co2);
                    break;
                case 2: CO2_Sm(b.Normen, p.SoortNr, true, false, G(p.DS), co2); break;
                case 3: CO2_Nt(b.Normen, p.SoortNr, true, false, G(p.DS), co2); break;
                case 4: CO2_Kv(b.Normen, p.SoortNr, true, false, G(p.DS), G(p.RE), G(p.SIL), G(p.BOV), co2); break;
                default: CO2_Mp(b.Normen, p.SoortNr, true, false, G(p.DS), co2); break;
            }
            // With both limits 0 this is a notice, not a range test: a standard other than 0 is
            // outside and so gets listed with its value.
            VoegSignaalToeRegel(b.Lijst, 'I', co2[0], 0, 0, b.Categorie, 2, groep, 9,
                                "AV_" + std::string(SignVoerGroepCode[groep]) + "CO2-eq", "Voorraad aanleg",
                                soort(groep, p), "CO2-eq", "0", SignaalAdvies("B5"), b.Meldingen);
        }
    static constexpr std::string_view kengetal[] = {"CH4_0", "CH4_40", "CH4_80"};
    for (std::int32_t groep = 1; groep <= 5; ++groep)
        for (const RecVoorraadPartij& p : Partijen(b.Scherm, 2, groep)) {
            // Home-grown batches count here as well; the footprint loop above asks for purchased
            // ones.
            if (!telt(p, groep) || !nv.IsVoer_SpecCH4(p.Voercod)) continue;
            for (std::int32_t k = 1; k <= 3; ++k) {
                // Judged per value: a batch with only the second one filled in still gets a notice
                // for the first and third.
                if (G(p.CH4[k]) != 0) continue;
                single standaard = 0;
                switch (groep) {
                    case 1:
                        // With NDF entered the formula on NDF is used, and otherwise the one on
                        // VEM, RE and RAS.
                        standaard = Round(G(p.NDF)) == 0 ? CH4_Gk_Ex(b.Normen, p.SoortNr, k, G(p.VEM), G(p.RE), G(p.RAS))
                                                         : CH4_Gk(b.Normen, p.SoortNr, k, G(p.NDF));
                        break;
                    case 2:
                        // Maize needs both NDF and starch for the fuller formula; if one is
                        // missing, VEM alone decides.
                        standaard = Round(G(p.NDF)) != 0 && Round(G(p.ZET)) != 0
                                        ? CH4_Sm(b.Normen, p.SoortNr, k, G(p.NDF), G(p.ZET))
                                        : CH4_Sm_Ex(b.Normen, p.SoortNr, k, G(p.VEM));
                        break;
                    case 3: standaard = CH4_Nt(b.Normen, p.SoortNr, k); break;
                    case 4: standaard = CH4_Kv(b.Normen, p.SoortNr, k, G(p.DS)); break;
                    default: standaard = CH4_Mp(b.Normen, p.SoortNr, k, G(p.DS)); break;
                }
                // The three values share number 9 with the footprint notice; their codes differ by
                // the suffix.
                VoegSignaalToeRegel(b.Lijst, 'I', standaard, 0, 0, b.Categorie, 2, groep, 9,
                                    "AV_" + std::string(SignVoerGroepCode[groep]) + std::string(kengetal[k - 1]),
                                    "Voorraad aanleg", soort(groep, p), kengetal[k - 1], "0.00", SignaalAdvies("B6"),
                                    b.Meldingen);
            }
        }
}

void AfvoerNietZuz(const TSignaalBron& b) {
    const TNormen_Voer& nv = b.Normen.Normen_Voer();
    struct TAfvoer {
        // A reference into the input on screen, which is why the table below is a local of this
        // call and not static.
        const ArrVerkoop4& Partijen;
        TvoerCat Cat;
        std::int32_t Nr;
        std::int32_t Tien;
        std::string_view Code, Soort;
    };
    const TAfvoer afvoeren[] = {
        {b.Scherm.Afvoer_Gkn, voer_gk, nv.Nummers.VoerNr_GK_overig, 0, "AF_GKN_", "Natuurgrasland, "},
        {b.Scherm.Afvoer_Gkp, voer_gk, nv.Nummers.VoerNr_Gk, 1, "AF_GKP_", "Productiegrasland, "},
        {b.Scherm.Afvoer_Sm, voer_sm, nv.Nummers.VoerNr_Sm, 2, "AF_SM_", "Snijmaisland, "},
    };
    for (const TAfvoer& a : afvoeren) {
        // A standard feed kind the store lacks: that feed's rules are skipped.
        const TVoer* voer = a.Nr > 0 ? nv.GetVoerByNr(a.Cat, a.Nr) : nullptr;
        if (voer == nullptr) continue;
        const RecMinMax& mm = voer->MinMax;
        // Entries 3 and 4 are the ones tested, silage and feed sold straight from the land, as the
        // text below says.
        for (std::int32_t e = 3; e <= 4; ++e) {
            const RecVerkoop& v = a.Partijen[e];
            if (!(v.Hoev > 0)) continue;
            const std::string soort = std::string(a.Soort) + (e == 3 ? "ingekuild" : "vanaf land");
            const std::string code(a.Code);
            const auto regel = [&](std::int32_t een, const char* wat, std::string_view kengetal, std::string_view fmt,
                                   single w, single onder, single boven) {
                VoegSignaalToeRegel(b.Lijst, 'I', w, onder, boven, b.Categorie, 4, a.Tien, een, code + wat,
                                    "Afvoer niet ZUZ", soort, kengetal, fmt, SignaalAdvies("B3"), b.Meldingen);
            };
            regel(1, "VEM", "VEM2022", "0", v.VEM, mm.VEM_min, mm.VEM_max);
            // The range is kept for crude protein, so it is divided by 6.25 to judge nitrogen: an
            // RE limit of 160 becomes 25.6.
            regel(2, "N", "N", "0.00", v.N, mm.RE_min / 6.25F, mm.RE_max / 6.25F);
            regel(3, "P", "P", "0.00", v.P, mm.P_min, mm.P_max);
        }
    }
}

void Strooisel(const TSignaalBron& b) {
    for (std::int32_t i = 1; i <= 10; ++i) {
        const RecStrooiselPartij& s = b.Scherm.Strooisels[i];
        if (s.Omschr.empty()) continue;
        // Kind 3 may have contents of 0; for other kinds a value below 0.05 is signalled, which
        // catches contents left at 0.
        const single onder = s.SoortNr == 3 ? 0 : 0.05F;
        VoegSignaalToeRegel(b.Lijst, 'I', G(s.N), onder, 10, b.Categorie, 5, 0, 1, "STROOISEL_N", "Strooisel", s.Omschr,
                            "g N/kg", "0.0", SignaalAdvies("B7"), b.Meldingen);
        // The lower limit is shared with nitrogen, but the upper one is 2 against 10.
        VoegSignaalToeRegel(b.Lijst, 'I', G(s.P), onder, 2, b.Categorie, 5, 0, 2, "STROOISEL_P", "Strooisel", s.Omschr,
                            "g P/kg", "0.0", SignaalAdvies("B7"), b.Meldingen);
    }
}

}  // namespace

// The steps are independent; their order sets the order in which signals are added to the list.
// StandaardWaarden leaves at once when the nutrient cycle is not calculated.
void SignalenVoerpartijen(const TSignaalBron& b) {
    PartijenPass(b);
    StandaardWaarden(b);
    AfvoerNietZuz(b);
    Strooisel(b);
}

}  // namespace tolvane
