/*
 * Divides the gross nitrogen and phosphate excretion of the dairy herd over animal groups and
 * excretion routes, and publishes milk figures as text. SetRekenObject must come first: it clears
 * the state in v_ and adapts the input to the kind of calculation. BerekenModule then fills v_
 * step by step, and VulRekenUitvoer passes one publisher through the output steps.
 */
#include "calc/zuz.h"

#include "calc/publish.h"
#include "model/error.h"

namespace tolvane {

namespace {

// Turns phosphorus into phosphate by mass: 100 kg P counts as 229 kg P2O5.
constexpr single kP2O5_P = 2.29f;

// Results of the module written as text, with their patterns.
constexpr TVeldRij kMelkPerHa = TOLVANE_UITVOER(MelkPerHa, "0");
constexpr TVeldRij kMeetmelkPerHa = TOLVANE_UITVOER(MeetmelkPerHa, "0");
constexpr TVeldRij kMeetmelkPerKoe = TOLVANE_UITVOER(MeetmelkPerKoe, "0");
constexpr TVeldRij kJvPer10Mk = TOLVANE_UITVOER(JvPer10Mk, "0.0");

}  // namespace

// The input is changed in place, not copied, so whatever reads it afterwards sees the adapted
// ages, cow count and milk records. A TypeZUZ other than MK or JV leaves it as it was.
void TReken_ZUZ::SetRekenObject(TRekenContext& ctx) {
    TRekenModule::SetRekenObject(ctx);
    v_ = TZUZVelden{};
    v_.TypeVoerverbruik = "ZUZ";
    TRekenInvoer& in = Invoer();
    if (in.TypeZUZ == "MK") {
        in.LftJvAan = 0;
        in.LftJvAfv = 25;
    } else if (in.TypeZUZ == "JV") {
        in.nKoe = 0;
        for (RecMelk* m : {&in.Melk_LevFabriek, &in.Melk_ZelfZuivel, &in.Melk_Voeren, &in.Melk_Overig}) *m = RecMelk{};
    }
}

// Call this after SetRekenObject, which puts the type back to ZUZ. An unknown type throws before
// anything is stored.
void TReken_ZUZ::SetTypeVoerverbruik(const std::string& type) {
    if (type != "ZUZ" && type != "METING") throw EFout("Reken_ZUZ - Onbkende type TypeVoerverbruik: " + type);
    v_.TypeVoerverbruik = type;
}

void TReken_ZUZ::BerekenModule() {
    VerdeelVoer_OvGraas();
    // The check that no feed group of the dairy ration has a negative intake comes here.
    VerdeelVoer_Melkvee();
    BerekenBrutoExcretie();
    VerdeelUrenEnExcretie();
    VerdeelBrutoExcretie();
}

// Slot 0 of each result is N and slot 1 is P2O5. The fractions are shares of the herd's total, not
// of a group's own: with 10000 N and group 1 at 0.5, 0.1 and 0.1 over the three routes, that group
// gets 7000.
void TReken_ZUZ::VerdeelBrutoExcretie() {
    const extended nTot = v_.ExcretieBruto_Melkvee_N;
    const extended pTot = v_.ExcretieBruto_Melkvee_P * extended{kP2O5_P};
    const auto zet = [&](arrNP2& doel, extended fractie) {
        doel[0] = static_cast<single>(fractie * nTot);
        doel[1] = static_cast<single>(fractie * pTot);
    };
    arrNP2* groep[] = {&v_.ExcretieBruto_Mk_NP2, &v_.ExcretieBruto_Pi_NP2, &v_.ExcretieBruto_Ka_NP2};
    // The fractions count from 1 and the pointer array from 0, hence g - 1.
    for (int g = 1; g <= 3; ++g)
        zet(*groep[g - 1], extended{v_.frExcretieDrijf_Melkvee[g]} + v_.frExcretieVast_Melkvee[g] +
                               v_.frExcretieWeid_Melkvee[g]);
    const auto som = [](const arr03& fr) { return extended{fr[1]} + fr[2] + fr[3]; };
    zet(v_.ExcretieBruto_Dm_NP2, som(v_.frExcretieDrijf_Melkvee));
    zet(v_.ExcretieBruto_Vm_NP2, som(v_.frExcretieVast_Melkvee));
    zet(v_.ExcretieBruto_Wm_NP2, som(v_.frExcretieWeid_Melkvee));

    // The measured-feed pass may leave a difference; the main pass may not.
    if (v_.TypeVoerverbruik != "ZUZ") return;
    // What is left of a total after the three groups. It must round to 0: if the nine fractions
    // add up to 0.99 of 10000, 100 is left and the run stops.
    const auto verschil = [&](extended tot, int i) {
        return tot - v_.ExcretieBruto_Mk_NP2[i] - v_.ExcretieBruto_Pi_NP2[i] - v_.ExcretieBruto_Ka_NP2[i];
    };
    if (Round(verschil(nTot, 0)) != 0)
        throw EFout("Reken_ZUZ - Verdeling van bruto N-excretie over mk, pi, ka is niet gelijk aan totale bruto "
                    "N-excretie melkvee: " +
                    FormatFloat("0", verschil(nTot, 0)));
    if (Round(verschil(pTot, 1)) != 0)
        throw EFout("Reken_ZUZ - Verdeling van bruto P2O5-excretie over mk, pi, ka is niet gelijk aan totale "
                    "P2O5-excretie melkvee: " +
                    FormatFloat("0", verschil(pTot, 1)));
}

void TReken_ZUZ::VulRekenUitvoer() {
    TPublicatie p(Ctx());
    VulExcretieUitvoer(p);
    VulVoederwaardeUitvoer(p);
    VulMelkUitvoer(p);
    VulRuwvoerUitvoer(p);
    VulExcretiePerMelkUitvoer(p);
    // The production efficiency comes from the driver's feed key figures once they are built.
    VulRantsoenUitvoer(p);
    VulGetallenUitvoer(p);
    VulExcretieDetailUitvoer(p);
}

void TReken_ZUZ::VulMelkUitvoer(TPublicatie& p) {
    const TRekenInvoer& in = Invoer();
    p.Zet(kMelkPerHa, MelkproductieHa());
    p.Zet(kMeetmelkPerHa, extended{MelkproductieHa()} * MeetmelkFactor(in.PcVet(), in.PcEiwit()));
    p.Zet(kMeetmelkPerKoe, extended{in.KgMelkPerKoe()} * MeetmelkFactor(in.PcVet(), in.PcEiwit()));
    // Young stock per ten cows: 30 and 30 animals with 100 cows give 60 / 10 = 6.0. The divisor is
    // zero without cows, as SetRekenObject arranges for JV, so a plain division will not do.
    p.Zet(kJvPer10Mk, VeiligDelen(extended{in.nPink} + in.nKalf, in.nKoe / 10.0L));
}

}  // namespace tolvane
