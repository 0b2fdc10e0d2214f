// Housing emission factors of the dairy groups: low-emission housing against the reference
// housing, and the stable measures of the Marvic and peat-meadow runs.

#include <string>

#include "calc/ammonia/bea_internal.h"
#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

// Animals of the group in one housing; the group was checked by the caller.
extended DierenInStal(const RecStal& stal, const std::string& aGrp) {
    // Codes other than "MK" and "PI" fall through to nKalf, so an unknown group would be counted
    // as "KA" without an error.
    if (aGrp == "MK") return stal.nKoe;
    if (aGrp == "PI") return stal.nPink;
    return stal.nKalf;
}

// Both calculations below throw on this test before they first call DierenInStal, which cannot
// tell a wrong code itself.
bool IsMelkveeGroep(const std::string& aGrp) { return aGrp == "MK" || aGrp == "PI" || aGrp == "KA"; }

// Measures that also act on the emission from the manure.
constexpr bool kOpMest[] = {false, true, true, true, true, true, true, false, true, true};
// Pairs that cannot go together, in the order they are reported.
constexpr const char* kOnmogelijk[] = {"12", "13", "21", "23", "31", "32", "34", "43", "67", "76"};

// The place of a dairy group in the kept figures, or -1.
int GroepPlaats(const std::string& aGrp) { return aGrp == "MK" ? 0 : aGrp == "PI" ? 1 : aGrp == "KA" ? 2 : -1; }

}  // namespace

float TReken_BEA::EmissieFactor_Stal(const std::string& aGrp, Temibron aEmiBron) const {
    // The place must be tested before it is used as an index: -1 or an invalid source goes
    // straight to the calculation, which decides itself between an error and a factor of 1.
    const int g = GroepPlaats(aGrp);
    if (g >= 0 && IsGeldigLid<Temibron>(aEmiBron))
        return Onthoud(geheugen_->FactorStal[g][aEmiBron], [&] { return EmissieFactor_StalBerekend(aGrp, aEmiBron); });
    return EmissieFactor_StalBerekend(aGrp, aEmiBron);
}

float TReken_BEA::Emissiefactor_Maatregel_Stal(const std::string& aGrp, Temibron aEmiBron) const {
    const int g = GroepPlaats(aGrp);
    if (g >= 0 && IsGeldigLid<Temibron>(aEmiBron))
        return Onthoud(geheugen_->FactorMaatregel[g][aEmiBron],
                       [&] { return Emissiefactor_Maatregel_StalBerekend(aGrp, aEmiBron); });
    return Emissiefactor_Maatregel_StalBerekend(aGrp, aEmiBron);
}

float TReken_BEA::EmissieFactor_StalBerekend(const std::string& aGrp, Temibron aEmiBron) const {
    const TRekenInvoer& in = Invoer();
    // This comes before the group check, so in such a run an unknown group also gets 1 and no
    // error.
    if (in.TypeZUZ != "MK") return 1;
    if (!IsMelkveeGroep(aGrp)) throw EFout("Reken_BEA - EmissieFactor_Stal: onbekende diergroep: " + aGrp);
    const TNormen& nrm = Normen();
    const auto& stallen = nrm.Normen_Stallen();
    extended a = 0, s = 0;
    for (int i = 1; i <= 8; ++i) {
        const extended n = DierenInStal(in.Stallen[i], aGrp);
        // A housing without animals of this group is skipped before its code is looked up, so an
        // unknown code there does no harm.
        if (!(n > 0)) continue;
        const std::string& code = in.Stallen[i].StalCod;
        const TBEAGeheugen::TStalCode sc = StalCode(i);
        const std::int32_t e = sc.Index, nr = sc.Nr;
        const bool lw = sc.Luchtwasser;
        // A housing with Luchtwasser counts for emi_stal alone. For another source its animals
        // stay out of a, as those of number 100 do for every source, and so weigh in at factor 1
        // through d.
        if (e >= 1 && e <= 41 && nr != 100 && (aEmiBron == emi_stal || !lw)) {
            a += n;
            s += n * VeiligDelen(stallen[e].Emissie_NH3, stallen[0].Emissie_NH3);
        } else if (nr != 100 && !lw) {
            // Reached when the index lies outside 1..41, for a code that neither exception covers.
            throw EFout("Reken_BEA - EmissieFactor_Stal: geen emissie voor deze stal: " + code);
        }
    }
    const extended c = VeiligDelen(s, a);
    extended grootte = 0, pcDrijf = 0;
    if (aGrp == "MK") grootte = in.nKoe, pcDrijf = in.PcDrijfMk;
    else if (aGrp == "PI") grootte = in.nPink, pcDrijf = in.PcDrijfPi;
    else grootte = in.nKalf, pcDrijf = in.PcDrijfKa;
    // The covered animals are set against the part of the group on slurry. With 90 covered, 100
    // head and 80 percent slurry this gives 90 / 80 = 1.125; uncapped, the weight 1 - d would turn
    // negative.
    extended d = VeiligDelen(a, grootte * pcDrijf / 100);
    if (d > 1) d = 1;
    return static_cast<single>((1 - d) * 1 + d * c);
}

TBEAGeheugen::TStalCode TReken_BEA::StalCode(int i) const {
    const std::uint64_t stempel = Stempel();
    TBEAGeheugen::TStalCode& plek = geheugen_->Stallen[i];
    // A new slot carries stamp 0, so without the test on 0 it would pass for a filled one whenever
    // no stamp is in force.
    if (stempel != 0 && plek.Stempel == stempel) return plek;
    const std::string& code = Invoer().Stallen[i].StalCod;
    const TNormen& nrm = Normen();
    TBEAGeheugen::TStalCode sc;
    sc.Index = nrm.StalIndexMelkvee(code);
    sc.Nr = TNormen::StalCodeNr(code);
    sc.Luchtwasser = nrm.StalMetLuchtwasser(code);
    // The stamp is read again after the lookups; if it moved meanwhile, the result is returned but
    // not kept.
    if (stempel != 0 && Stempel() == stempel) {
        sc.Stempel = stempel;
        plek = sc;
    }
    return sc;
}

float TReken_BEA::Emissiefactor_Maatregel_StalBerekend(const std::string& aGrp, Temibron aEmiBron) const {
    const TRekenInvoer& in = Invoer();
    if (!in.jnRekenMarvic && in.Release != vum_veenweid) return 1;
    if (!IsMelkveeGroep(aGrp))
        throw EFout("Reken_BEA - EmissieFactor_Maatregel_Stal: onbekende diergroep: " + aGrp);
    // Holds the digits of the measures that count for this source. With measure 7 alone and a
    // source other than emi_stal it stays empty, and the factor is 1.
    std::string gekozen;
    for (int j = 1; j <= 9; ++j)
        if (in.MaatregelStal[j] && (aEmiBron == emi_stal || kOpMest[j])) gekozen += static_cast<char>('0' + j);
    const auto combinatieGekozen = [&](const std::string& paar) {
        for (char c : paar)
            if (gekozen.find(c) == std::string::npos) return false;
        return true;
    };
    // Thrown inside the try below, so the message gets the module prefix there.
    const auto meldCombinatie = [&](const std::string& paar) {
        std::string lijst;
        // The pairs name measures 1..8 only, each with its text.
        for (char c : paar) lijst += "\n- " + std::string(StalMaatregelTeksten[c - '0']);
        throw EFout("De volgende combinatie van maatregelen is niet mogelijk: " + KleineLetters(lijst));
    };
    extended sn = 0, aantal = 0;
    for (int i = 1; i <= 8; ++i) {
        const extended n = DierenInStal(in.Stallen[i], aGrp);
        // The pair check comes after this test, so an impossible pair is not reported for a group
        // without animals in any housing.
        if (!(n > 0)) continue;
        try {
            extended a = 0, b = 0, c = 0;
            if (!gekozen.empty()) {
                for (const char* paar : kOnmogelijk)
                    if (combinatieGekozen(paar)) meldCombinatie(paar);
                // The reductions look at every chosen measure once the list holds one.
                const auto maatregel = [&](int j) { return in.MaatregelStal[j]; };
                // s is the fraction left over, so reductions within a block multiply. With measure
                // 4 at 20 percent during 6 of 12 months and measure 5 at 10 percent, s is 0.9 *
                // 0.9 = 0.81 and b is 19, not 20.
                extended s = 1;
                if (maatregel(1)) s *= 1 - 0.01L * StalMaatregelEffecten[1];
                if (maatregel(2)) s *= 1 - 0.01L * StalMaatregelEffecten[2];
                if (maatregel(3)) s *= 1 - 0.01L * StalMaatregelEffecten[3] * in.Stal_MndSpoel / 12;
                a = 100 - 100 * s;
                s = 1;
                if (maatregel(4)) s *= 1 - 0.01L * StalMaatregelEffecten[4] * in.Stal_MndVerdun / 12;
                if (maatregel(5)) s *= 1 - 0.01L * StalMaatregelEffecten[5];
                b = 100 - 100 * s;
                s = 1;
                if (maatregel(7)) s *= 1 - 0.01L * StalMaatregelEffecten[7];
                if (maatregel(8)) s *= 1 - 0.01L * StalMaatregelEffecten[8];
                c = 100 - 100 * s;
            }
            // Each block's percentage applies to what the earlier blocks left. None of it depends
            // on i, so the weighted mean below comes out at this same d.
            const extended d = (1 - 0.01L * a) * (1 - 0.01L * b) * (1 - 0.01L * c);
            sn += n * d;
            aantal += n;
        } catch (const EFout& e) {
            throw EFout(std::string("Reken_BEA - ") + e.what());
        }
    }
    // A group in no housing emits without measures; 0 would wipe out its housing ammonia.
    if (!(aantal > 0)) return 1;
    return static_cast<single>(VeiligDelen(sn, aantal));
}

}  // namespace tolvane
