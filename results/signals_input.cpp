// Input rules of categories 1 (farm key figures) and 2 (feed stocks).
#include <cmath>

#include "model/encoding.h"
#include "calc/driver/history.h"
#include "results/signals.h"

namespace tolvane {

namespace {

// Holds its own copy of w, since the functions are stored in a static table that lives on after
// this call.
TSignaalGetal VastInvoer(single w) {
    return [w](const TSignaalBron&) { return w; };
}

bool IsMelkvee(const TSignaalBron& b) { return b.Invoer.TypeZUZ == "MK"; }
// The condition for rules that need results of the nutrient cycle besides a dairy farm.
bool IsMelkveeKringloop(const TSignaalBron& b) { return IsMelkvee(b) && b.Invoer.jnRekenKringloop; }

// Young bulls and calves leaving the farm, short stays and removed calves counted as present.
single AfvoerNuka(const TSignaalBron& b) {
    const TRekenInvoer& in = b.Invoer;
    // Animals that left alive or dead, plus those moved to four categories of other grazing
    // animals on the same farm.
    const extended l = extended(in.nNukaAfvLev) + in.nNukaAfvDood + in.OvGraas[3].nIntern + in.OvGraas[6].nIntern +
                       in.OvGraas[7].nIntern + in.OvGraas[8].nIntern;
    // The animals that left are taken to have stayed 14 days on average: 73 of them make 73 * 14 /
    // 365 = 2.8 animals present.
    const extended kort = l * 14 / 365;
    // The age in months over 12 is the part of a year a removed calf was present: 24 calves at 6
    // months count as 12.
    const extended afgevoerd = (extended(in.nKalfAfvLev) + in.nKalfAfvDood) * in.LftKalfAfv / 12;
    extended rest = in.nKalf - kort - afgevoerd;
    // With many removals the estimate can drop below 0, which would wrongly lower the count of
    // animals that did leave.
    if (rest < 0) rest = 0;
    // With 50 calves present and the figures above, 50 - 2.8 - 12 leaves 35.2, and the 73 that
    // left bring the result to 108.2.
    return static_cast<single>(rest + l);
}

// The result is stored as text. Both limits of rule BED_MELK_VOER use it, so they stay based on
// the same intake.
single OpnameMelkproduct(const TSignaalBron& b) { return TekstNaarGetal(b.Uitvoer.Voeding_OpnameHoev[7]); }

// Phosphate excretion by norm: cows, all dairy cattle, other grazers not on their own feed.
extended ForfaitKoeien(const TRekenInvoer& in) { return extended(in.ExcretieForfaitMlk(1, min_P2O5)) * in.nKoe; }
// Includes the cows, so ForfaitKoeien divided by this is the cows' share and cannot be added to it
// again. Classes 1, 2 and 3 of the norm go with nKoe, nPink and nKalf.
extended ForfaitMelkvee(const TRekenInvoer& in) {
    return ForfaitKoeien(in) + extended(in.ExcretieForfaitMlk(2, min_P2O5)) * in.nPink +
           extended(in.ExcretieForfaitMlk(3, min_P2O5)) * in.nKalf;
}
extended ForfaitOvGraas(const TRekenInvoer& in) {
    // Stays 0 if there are no such animals, in which case the share in BED_ZUZ_OVG is 0 as well.
    extended g = 0;
    for (std::int32_t c = 1; c <= 17; ++c)
        if (!in.OvGraas[c].jnEigenVoer) g += extended(in.ExcretieForfaitOvg(c, min_P2O5)) * in.OvGraas[c].nDieren;
    return g;
}

// Cows housed in rows whose housing is not of the "HA1_100" kind.
extended KoeienEmissieArm(const TRekenInvoer& in) {
    extended s = 0;
    // A row with an empty housing code does not contain the text either, so its cows are counted
    // too.
    for (std::int32_t i = 1; i <= 8; ++i)
        if (in.Stallen[i].StalCod.find("HA1_100") == std::string::npos) s += in.Stallen[i].nKoe;
    return s;
}

}  // namespace

// Limits are functions, so they can be fixed or follow from the herd, as for calves and milk fed.
// BED_ZUZ_MLK also picks its advice by value: with a range of 5600 to 20000, the split at 10000
// gives low values A7 and high ones A8.
const std::vector<TSignaalRegel>& RegelsKengetallen() {
    static const std::vector<TSignaalRegel> r = {
        {1, 1, 1, "BED_VEE_VERV", "Veestapel", "Vervanging melkvee", "Afvoer per mk", "0.00", VastInvoer(0.1F), VastInvoer(1),
         [](const TSignaalBron& b) {
             // Cows moved internally to category 2 are replaced just like those that left: 25 + 5
             // on 100 cows gives 0.30, within 0.1 to 1.
             return single(VeiligDelen(extended(b.Invoer.nKoeAfv()) + b.Invoer.OvGraas[2].nIntern, b.Invoer.nKoe));
         },
         IsMelkveeKringloop, "A1", nullptr},
        {1, 1, 2, "BED_VEE_NUKA", "Veestapel", "Afvoer nuka bedrijf", "Stuks", "0",
         [](const TSignaalBron& b) { return 0.8F * b.Invoer.nNukaGeb_Norm(); },
         [](const TSignaalBron& b) { return 1.2F * b.Invoer.nNukaGeb_Norm(); }, AfvoerNuka, IsMelkveeKringloop, "A2", nullptr},
        {2, 1, 1, "BED_MELK_VET", "Melk", "Gehalten in geproduceerde melk", "% Vet", "0.00", VastInvoer(3.75F), VastInvoer(5),
         [](const TSignaalBron& b) { return b.Invoer.PcVet(); }, IsMelkvee, "A3", nullptr},
        {2, 1, 2, "BED_MELK_EIW", "Melk", "Gehalten in geproduceerde melk", "% Eiwit", "0.00", VastInvoer(3), VastInvoer(4),
         [](const TSignaalBron& b) { return b.Invoer.PcEiwit(); }, IsMelkvee, "A3", nullptr},
        {2, 1, 3, "BED_MELK_URE", "Melk", "Gehalten in geproduceerde melk", "Ureumgetal", "0", VastInvoer(16), VastInvoer(30),
         [](const TSignaalBron& b) { return b.Invoer.GhUreum(); }, IsMelkvee, "A3", nullptr},
        {2, 1, 4, "BED_MELK_FOS", "Melk", "Gehalten in geproduceerde melk", "Fosfor", "0", VastInvoer(86), VastInvoer(112),
         [](const TSignaalBron& b) { return b.Invoer.GhFosfor(); }, IsMelkvee, "A3", nullptr},
        {2, 2, 1, "BED_MELK_KOE", "Melk", "Totale melkproductie op bedrijf", "Kg per koe", "0", VastInvoer(4000),
         VastInvoer(13000), [](const TSignaalBron& b) { return b.Invoer.KgMelkPerKoe(); }, IsMelkvee, "A3", nullptr},
        {2, 2, 2, "BED_MELK_OVE", "Melk", "Aandeel overige melk (incl. gevoerd)", "%", "0.0", VastInvoer(0.000001F),
         VastInvoer(4),
         [](const TSignaalBron& b) {
             // The lower limit lies just above 0, so a farm that enters no other milk at all is
             // signalled, as is one above 4 percent.
             return single(VeiligDelen(
                 100 * (extended(b.Invoer.Melk_Overig.KgMelk) + b.Invoer.Melk_Voeren.KgMelk), b.Invoer.KgMelkTotaal()));
         },
         IsMelkvee, "A3", nullptr},
        {2, 2, 3, "BED_MELK_VOER", "Melk", "Volle melk naar kalveren", "kg melk/kalf", "0.0",
         [](const TSignaalBron& b) { return SignaalGrensOnder(b.Invoer.nKoe, b.Invoer.nKalf, OpnameMelkproduct(b)); },
         [](const TSignaalBron& b) { return SignaalGrensBoven(b.Invoer.nKoe, b.Invoer.nKalf, OpnameMelkproduct(b)); },
         [](const TSignaalBron& b) { return single(VeiligDelen(b.Invoer.Melk_Voeren.KgMelk, b.Invoer.nKalf)); },
         IsMelkvee, "A3", nullptr},
        {3, 1, 1, "BED_ZOM_MK", "Zomerperiode", "Periode vers grasopname bij koeien", "Dagen", "0", VastInvoer(0), VastInvoer(240),
         [](const TSignaalBron& b) { return b.Invoer.DgnWeidegangMk(); },
         [](const TSignaalBron& b) { return b.Scherm.nKoe > 0; }, "A3", nullptr},
        {3, 1, 2, "BED_ZOM_PI", "Zomerperiode", "Periode vers grasopname bij pinken", "Dagen", "0", VastInvoer(0),
         VastInvoer(240), [](const TSignaalBron& b) { return b.Invoer.WeidPi_Dgn(); },
         [](const TSignaalBron& b) { return b.Scherm.nPink > 0; }, "A3", nullptr},
        {3, 1, 3, "BED_ZOM_KA", "Zomerperiode", "Periode vers grasopname bij kalveren", "Dagen", "0", VastInvoer(0),
         VastInvoer(180), [](const TSignaalBron& b) { return b.Invoer.WeidKa_Dgn(); },
         [](const TSignaalBron& b) { return b.Scherm.nKalf > 0; }, "A3", nullptr},
        // Exactly the standard hours: a figure taken over from the norm rather than counted.
        {3, 2, 1, "BED_WEID_MK", "Weidegang", "Uren weidegang bij koeien", "Uren", "0", VastInvoer(0), VastInvoer(0),
         [](const TSignaalBron& b) { return b.Invoer.UrenWeidegangMk(); },
         [](const TSignaalBron& b) { return b.Scherm.nKoe > 0 && Round(b.Invoer.UrenWeidegangMk()) == 720; }, "A4", nullptr},
        {4, 1, 1, "BED_ZUZ_OVG", "ZUZ", "Aantal overige graasdieren", "Aandeel", "0", VastInvoer(0), VastInvoer(25),
         [](const TSignaalBron& b) {
             // Kept in a variable because it is both the part and a term of the whole: 1000
             // against 3000 for dairy cattle gives 100 * 1000 / 4000 = 25, right at the upper
             // limit.
             const extended g = ForfaitOvGraas(b.Invoer);
             return single(VeiligDelen(100 * g, ForfaitMelkvee(b.Invoer) + g));
         },
         nullptr, "A5", nullptr},
        {4, 1, 2, "BED_ZUZ_MK", "ZUZ", "Aantal melkkoeien", "Aandeel", "0",
         [](const TSignaalBron& b) {
             // The lower limit rises to 70 if there are over a third more pinken than calves: 80
             // to 50 is 1.6 and gives 70, while 50 to 50 gives 50.
             return VeiligDelen(b.Invoer.nPink, b.Invoer.nKalf) > 1.333L ? single(70) : single(50);
         },
         VastInvoer(100),
         [](const TSignaalBron& b) {
             // Other grazing animals are left out of this whole, so the percentage is the cows'
             // share within the dairy herd.
             return single(VeiligDelen(100 * ForfaitKoeien(b.Invoer), ForfaitMelkvee(b.Invoer)));
         },
         nullptr, "A6", nullptr},
        {4, 1, 3, "BED_ZUZ_MLK", "ZUZ", "Meetmelkproductie", "Kg melk", "0", VastInvoer(5600), VastInvoer(20000),
         [](const TSignaalBron& b) { return b.Invoer.MeetmelkPerKoe(); }, nullptr, "A7",
         [](single w) { return std::string_view(w < 10000 ? "A7" : "A8"); }},
        {5, 1, 1, "BED_MEST_MK", "Mest", "Aandeel drijfmest emissie-arme stallen", "%", "0",
         [](const TSignaalBron& b) {
             // Up to a quarter of the manure of the counted cows may be something other than
             // slurry. If they are the full herd the limit is 75 percent, if half of it 87.5. The
             // condition below asks for at least one such cow.
             return single(100 - VeiligDelen(25 * KoeienEmissieArm(b.Invoer), b.Invoer.nKoe));
         },
         VastInvoer(100), [](const TSignaalBron& b) { return b.Invoer.PcDrijfMk; },
         [](const TSignaalBron& b) { return b.Scherm.nKoe > 0 && KoeienEmissieArm(b.Invoer) > 0; }, "A9", nullptr},
        {5, 3, 1, "BED_MEST_KA", "Mest", "Aandeel drijfmest bij kalveren", "%", "0", VastInvoer(0), VastInvoer(90),
         [](const TSignaalBron& b) { return b.Invoer.PcDrijfKa; }, nullptr, "A10", nullptr},
    };
    return r;
}

namespace {

// Supply of other grazing animals of categories 1..6 against their average number present.
void AanvoerOvGraas(const TSignaalBron& b) {
    // Compares the animals brought in with the number needed to keep the entered average present,
    // given how long one animal stays.
    if (!b.Invoer.jnRekenKringloop) return;
    for (std::int32_t c = 1; c <= 6; ++c) {
        const RecOvGraas& dier = b.Scherm.OvGraas[c];
        const RecNormenOvGraas& norm = b.Normen.Normen_OvGraas()[c];
        // The norm decides for which categories supply is a meaningful figure.
        if (!(dier.nDieren > 0) || !norm.DierAan_MV) continue;
        // Category 3 keeps these wide limits, so there the rule mainly finds a missing supply.
        single onder = 1, boven = 10000;
        if (c != 3) {
            // A category without days present has no expected supply: no bounds, no signal.
            if (norm.Aanwezig_Dgn == 0) continue;
            // The average present over the length of one stay gives the turnover in a year: 20
            // animals at 146 days each need 20 * 365 / 146 = 50. The limits a quarter either side
            // are then 37.5 and 62.5.
            const extended t = extended(dier.nDieren) * 365 / norm.Aanwezig_Dgn;
            onder = single(0.75L * t);
            boven = single(1.25L * t);
        }
        std::string kort = norm.CatCod;
        // Shortens the code for the text shown to the user; the signal code below still uses the
        // full one.
        if (const auto p = kort.find("RUND"); p != std::string::npos) kort.erase(p, 4);
        kort = Trim(kort);
        // Internal moves and purchases count together, since either can fill the places.
        VoegSignaalToeRegel(b.Lijst, 'I', dier.nIntern + dier.nAankoop, onder, boven, b.Categorie, 6, c, 1,
                            "BED_" + norm.CatCod + "_AAN", "Overige graasdieren",
                            "Aanvoer dieren cat " + kort + " (intern+extern)", "#", "0", SignaalAdvies("A11"),
                            b.Meldingen);
    }
}

// The stock totals of one feed group, with the screen entries the origin rule reads.
struct TVoerGroepSignaal {
    // Pointers to members instead of references, so that one table serves any input:
    // SignalenBeginVoorraad applies Begin to this year and Eind to last year.
    RecVoorraadTotaal TRekenInvoer::*Begin;
    RecVoorraadTotaal TRekenInvoer::*Aanleg;
    RecVoorraadTotaal TRekenInvoer::*Eind;
    RecVoorraadTotaal TRekenInvoer::*VerkoopAanleg;
    // Ash is checked for the first two groups; the loops take four contents when this is set and
    // otherwise three.
    bool MetRas;
    std::string_view KengetalHoev;  // of the consumption
    std::string_view KengetalBegin;  // of the begin-stock comparison
};
// The position is the group number, which also indexes the shared name and code tables, so the
// rows cannot be reordered on their own.
const Arr<TVoerGroepSignaal, 1, 5> VoerGroepen{{
    {&TRekenInvoer::VoorraadBeginGk, &TRekenInvoer::VoorraadAanlegGk, &TRekenInvoer::VoorraadEindGk,
     &TRekenInvoer::VerkoopAanlegGk, true, "kg ds", "Kg ds"},
    {&TRekenInvoer::VoorraadBeginSm, &TRekenInvoer::VoorraadAanlegSm, &TRekenInvoer::VoorraadEindSm,
     &TRekenInvoer::VerkoopAanlegSm, true, "kg ds", "Kg ds"},
    {&TRekenInvoer::VoorraadBeginNt, &TRekenInvoer::VoorraadAanlegNt, &TRekenInvoer::VoorraadEindNt,
     &TRekenInvoer::VerkoopAanlegNt, false, "kg ds", "Kg ds"},
    {&TRekenInvoer::VoorraadBeginKv, &TRekenInvoer::VoorraadAanlegKv, &TRekenInvoer::VoorraadEindKv,
     &TRekenInvoer::VerkoopAanlegKv, false, "kg", "Kg"},
    {&TRekenInvoer::VoorraadBeginMp, &TRekenInvoer::VoorraadAanlegMp, &TRekenInvoer::VoorraadEindMp,
     &TRekenInvoer::VerkoopAanlegMp, false, "kg", "Kg"},
}};

// Contents of the stock totals in the order of the units digits 2..5.
constexpr float RecVoorraadTotaal::*Gehalten[] = {&RecVoorraadTotaal::VEM, &RecVoorraadTotaal::RE,
                                                  &RecVoorraadTotaal::P, &RecVoorraadTotaal::RAS};
// Runs parallel to Gehalten and to the unit texts in Verbruik and SignalenBeginVoorraad; RAS must
// stay last, because groups without ash stop one short.
constexpr std::string_view GehalteCode[] = {"VEM", "RE", "P", "RAS"};

std::string Totaal(std::int32_t g) { return std::string(SignVoerGroepMv[g]) + " - totaal"; }

// Derives what was fed as begin stock plus stock laid in, minus sold, minus end stock, for the
// quantity and for the contents.
void Verbruik(const TSignaalBron& b) {
    static constexpr std::string_view kengetal[] = {"kVEM2022", "kg RE", "kg P", "kg RAS"};
    for (std::int32_t g = 1; g <= 5; ++g) {
        const TVoerGroepSignaal& groep = VoerGroepen[g];
        const RecVoorraadTotaal& bv = b.Invoer.*groep.Begin;
        const RecVoorraadTotaal& av = b.Invoer.*groep.Aanleg;
        const RecVoorraadTotaal& ev = b.Invoer.*groep.Eind;
        const RecVoorraadTotaal& vk = b.Invoer.*groep.VerkoopAanleg;
        const auto regel = [&](single w, single boven, std::int32_t een, std::string_view gehalte,
                               std::string_view wat, std::string_view advies) {
            // Tested before the strings are built, since most calls give no signal and would make
            // them for nothing.
            if (!SignaalBuiten(w, 0, boven)) return;
            VoegSignaalToeRegel(b.Lijst, 'I', w, 0, boven, b.Categorie, 2, g, een,
                                "VERBR_" + std::string(SignVoerGroepCode[g]) + std::string(gehalte), "Voerverbruik",
                                Totaal(g), wat, "0", SignaalAdvies(advies), b.Meldingen);
        };
        // 1000 + 5000 - 500 - 1500 gives 4000. Rounding to an integer makes the later comparison
        // with 0 exact.
        const std::int64_t hoev = Round(extended(bv.Hoev) + av.Hoev - vk.Hoev - ev.Hoev);
        std::int64_t verbruik[4];
        const std::size_t aantal = groep.MetRas ? 4 : 3;
        for (std::size_t q = 0; q < 4; ++q) {
            const auto m = Gehalten[q];
            // Each stock is weighted with its own content, as these may differ. With VEM of 900 in
            // the begin and end stock and 950 in the other two, the quantities above give 3825000
            // / 1000 = 3825.
            verbruik[q] = Round((extended(bv.Hoev) * bv.*m + extended(av.Hoev) * av.*m - extended(vk.Hoev) * vk.*m -
                                 extended(ev.Hoev) * ev.*m) / 1000);
        }
        // The upper limit is so high that in practice this finds negative use: more sold or left
        // over than there was.
        regel(single(hoev), 100000000, 1, "HOEV", groep.KengetalHoev, "A13");
        // Numbers 2 to 5 are used here and 6 to 9 in the loop below, which keeps the two checks on
        // the same content apart. That loop has an upper limit of 0, so what it accepts is no use
        // at all.
        for (std::size_t q = 0; q < aantal; ++q)
            regel(single(verbruik[q]), 100000000, std::int32_t(q) + 2, GehalteCode[q], kengetal[q], "A13");
        // Minerals consumed without any feed value consumed: contents that do not fit.
        if (hoev == 0 || verbruik[0] == 0)
            for (std::size_t q = 0; q < aantal; ++q)
                regel(single(verbruik[q]), 0, std::int32_t(q) + 6, GehalteCode[q], kengetal[q], "A14");
    }
}

// Batches have no shared key, so an end batch is recognised by its kind and contents. The
// description is not compared, and renaming a batch does no harm.
bool ZelfdePartij(const RecVoorraadPartij& eind, const RecVoorraadPartij& p, bool kringloop) {
    // Whether a batch was purchased matters for the match when the nutrient cycle is calculated;
    // otherwise it is ignored.
    if (kringloop && p.Aankoop != eind.Aankoop) return false;
    if (p.SoortNr != eind.SoortNr) return false;
    // Compares numbers and not text, so "900" and "900.0" are equal.
    const auto geheel = [](const std::string& t) { return Round(TekstNaarGetal(t)); };
    // N and P are small figures, so they are compared to two decimals: 4.10 and 4.104 both become
    // 410, but 4.10 and 4.12 differ.
    const auto honderdsten = [](const std::string& t) { return Round(extended(TekstNaarGetal(t)) * 100); };
    return geheel(p.VEM) == geheel(eind.VEM) && geheel(p.RE) == geheel(eind.RE) && geheel(p.RAS) == geheel(eind.RAS) &&
           honderdsten(p.N) == honderdsten(eind.N) && honderdsten(p.P) == honderdsten(eind.P);
}

// A template because the arrays of the feed groups may differ in type; the bounds come from the
// type itself. The three stocks of one group must share that type, as one index range serves them
// all.
template <typename A>
void ZonderHerkomst(const TSignaalBron& b, std::int32_t g, const A& begin, const A& aanleg, const A& eind) {
    const bool kringloop = b.Invoer.jnRekenKringloop;
    for (std::int32_t i = A::Laag; i <= A::Hoog; ++i) {
        const RecVoorraadPartij& e = eind[i];
        // Slots without a quantity are not a stock and need no origin.
        if (!(TekstNaarGetal(e.Hoev) > 0)) continue;
        bool gevonden = false;
        // An end batch with a quantity but no description is not looked up, so it stays unfound
        // and is reported.
        if (!e.Omschr.empty()) {
            // The begin stock is searched first and the batches laid in after it; one match in
            // either is enough and ends the search.
            for (std::int32_t j = A::Laag; j <= A::Hoog && !gevonden; ++j)
                gevonden = ZelfdePartij(e, begin[j], kringloop);
            for (std::int32_t j = A::Laag; j <= A::Hoog && !gevonden; ++j)
                gevonden = ZelfdePartij(e, aanleg[j], kringloop);
        }
        if (gevonden) continue;
        // A presence check: the value 0 stands for absent against limits of 1, so the signal is
        // added without a range test on a calculated figure.
        VoegSignaalToe(b.Lijst, "-", 'I', 0, 1, 1, b.Categorie, 3, g, 0, "EV_BVAV_" + std::string(SignVoerGroepKort[g]),
                       "Eindvoorraad", std::string(SignVoerGroepMv[g]) + " - " + e.Omschr, "Aanwezigheid", "0",
                       SignaalAdvies("A15"), b.Meldingen);
    }
}

void AankoopOverig(const TSignaalBron& b) {
    const TRekenInvoer& in = b.Invoer;
    // Listed in the order of the group numbers 1 to 5, because the loop uses the index for the
    // names as well.
    const Arr<float, 1, 5> aandeel{{in.AandeelOvgSrtGkAk, in.AandeelOvgSrtSmAk, in.AandeelOvgSrtNtAk,
                                    in.AandeelOvgSrtKvAk, in.AandeelOvgSrtMpAk}};
    // The shares are fractions, so 0.6 is tested as 60 and exceeds the limit of 50 percent.
    for (std::int32_t g = 1; g <= 5; ++g)
        VoegSignaalToeRegel(b.Lijst, 'I', 100 * aandeel[g], 0, 50, b.Categorie, 4, g, 0,
                            "AV_" + std::string(SignVoerGroepCode[g]) + "OVG", "Overige voersoorten",
                            std::string(SignVoerGroepMv[g]) + " - aankoop", "%", "0", SignaalAdvies("A16"),
                            b.Meldingen);
}

void MaisAfEnAan(const TSignaalBron& b) {
    // The check concerns farms with organically grown maize; others may buy and sell maize without
    // a signal.
    if (!(b.Invoer.OppMaisOrgan() > 0)) return;
    extended afvoer = 0, aanvoer = 0;
    // Here the four removals all count, where the yield of maize takes the last two.
    for (std::int32_t i = 1; i <= 4; ++i) afvoer += b.Invoer.Afvoer_Sm[i].Hoev;
    const std::int32_t snijmais = b.Normen.Normen_Voer().Nummers.VoerNr_Sm;
    for (std::int32_t i = 1; i <= 25; ++i) {
        // Purchases are read from the separate entries because the stock total does not tell maize
        // of the standard kind from other products in this group.
        const RecVoorraadPartij& p = b.Scherm.VrdAanlegSm[i];
        if (p.SoortNr == snijmais && p.Aankoop) aanvoer += TekstNaarGetal(p.Hoev);
    }
    if (afvoer > 0 && aanvoer > 0)
        VoegSignaalToe(b.Lijst, "-", 'I', 0, 1, 1, b.Categorie, 5, 0, 0, "AFV_AV_SM", "Afvoer en aanvoer", "Snijmais",
                       "Aanwezigheid", "0", SignaalAdvies("A17"), b.Meldingen);
}

}  // namespace

// Expects the input of last year fully calculated, because its end stock totals are read. A begin
// stock should equal the previous end stock, so both limits are 0.
void SignalenBeginVoorraad(const TSignaalBron& b, const TRekenInvoer& vorigJaar) {
    static constexpr std::string_view kengetal[] = {"VEM2022", "RE", "P", "RAS"};
    for (std::int32_t g = 1; g <= 5; ++g) {
        const TVoerGroepSignaal& groep = VoerGroepen[g];
        const RecVoorraadTotaal& nu = b.Invoer.*groep.Begin;
        const RecVoorraadTotaal& toen = vorigJaar.*groep.Eind;
        const std::string code = "BV_" + std::string(SignVoerGroepCode[g]);
        // The difference is rounded before the test, so 0.4 kg counts as equal while 0.6 kg
        // becomes 1 and is signalled.
        VoegSignaalToeRegel(b.Lijst, 'I', single(Round(extended(nu.Hoev) - toen.Hoev)), 0, 0, b.Categorie, 1, g, 1,
                            code + "HOEV", "Verschil met eindvoorraad vorig jaar", Totaal(g), groep.KengetalBegin, "0",
                            SignaalAdvies("A12"), b.Meldingen);
        for (std::size_t q = 0; q < (groep.MetRas ? 4U : 3U); ++q) {
            const auto m = Gehalten[q];
            const extended verschil = extended(nu.*m) - toen.*m;
            // Phosphorus is recognised by its member pointer, not by its place in the table.
            const bool fosfor = m == &RecVoorraadTotaal::P;
            // Phosphorus keeps two decimals, since rounding to whole numbers would hide real
            // differences: 4.12 against 4.10 stays 0.02, where the other contents would become 0.
            const single w = fosfor ? single(extended(Round(verschil * 100)) / 100) : single(Round(verschil));
            VoegSignaalToeRegel(b.Lijst, 'I', w, 0, 0, b.Categorie, 1, g, std::int32_t(q) + 2,
                                code + std::string(GehalteCode[q]), "Verschil met eindvoorraad vorig jaar", Totaal(g),
                                kengetal[q], fosfor ? "0.00" : "0", SignaalAdvies("A12"), b.Meldingen);
        }
    }
}

// The supply of other grazing animals follows the table because it has number 6, after the groups
// 1 to 5 there.
void SignalenKengetallen(const TSignaalBron& bron) {
    LoopRegels(RegelsKengetallen(), bron);
    AanvoerOvGraas(bron);
}

// Last year's input is dereferenced after the tests that a history exists and that it holds that
// year; the order of those conditions has to stay.
void SignalenVoorraden(const TSignaalBron& b) {
    // Begin stocks against last year's end stocks, whenever last year was calculated: held in the
    // document, named as a file or read in the window alike. The libraries have no such rules.
    if (!b.Instelling.Bibliotheek && b.Scherm.IsVersieKring && b.Historie && b.Historie->jnHistorie1())
        SignalenBeginVoorraad(b, *b.Historie->FRekenInvoer1);
    Verbruik(b);
    if (!b.Instelling.Bibliotheek) {
        // Done for the first three groups only; the Kv and Mp stocks are not traced to an origin.
        ZonderHerkomst(b, 1, b.Scherm.VrdBeginGk, b.Scherm.VrdAanlegGk, b.Scherm.VrdEindGk);
        ZonderHerkomst(b, 2, b.Scherm.VrdBeginSm, b.Scherm.VrdAanlegSm, b.Scherm.VrdEindSm);
        ZonderHerkomst(b, 3, b.Scherm.VrdBeginNt, b.Scherm.VrdAanlegNt, b.Scherm.VrdEindNt);
    }
    // This and the next step run for libraries too, as they look at the present input alone.
    AankoopOverig(b);
    MaisAfEnAan(b);
}

}  // namespace tolvane
