/*
 * Holds the constant name, code and figure tables behind the input numbers, and the small routines
 * that go with them: corrected milk per animal, splitting manure into a thick and a thin fraction,
 * breed, litter and postcode lookups, feed value ranges, VEM conversion and the texts of the
 * evaluation runs. The tables are indexed by the input number itself, so the position of an entry
 * is its meaning and a names table and its codes table must stay in step. The routines keep no
 * state between calls. Two of them, for an unknown breed number or feed value, report through the
 * message list the caller passes; the others return a fallback value silently.
 */
#include "model/code_tables.h"

#include <cmath>
#include <iterator>

#include "model/messages.h"
#include "model/encoding.h"
#include "model/numbers.h"

namespace tolvane {

const TekstTabel2 BedrijfsTypeNamen{{"Melkveebedrijf", "Jongvee-opfokbedrijf"}};
const TekstTabel2 BedrijfsTypeCodes{{"MK", "JV"}};
const NaamTabel3 RasNamen{{"Middel of groot", "Kruisling jersey", "Jersey"}};
// The acid and methane tables start at index 0, where "Geen" is a real choice; the other name
// tables here start at 1.
const TekstTabel02 ZuurNamen{{"Geen", "Zwavelzuur", "Salpeterzuur"}};
const TekstTabel02 ZuurCodes{{"GEEN", "ZWAV", "SALP"}};
const TekstTabel02 MethOxiNamen{{"Geen", "Affakkelen", "Bodemfilter"}};
const TekstTabel02 MethOxiCodes{{"GEEN", "FAKKEL", "FILTER"}};
const TekstTabel4 StrooiselNamen{{"Stro", "Zaagsel", "Kalk", "Overig"}};
const NaamTabel4 MelkSysteemNamen{{"Grupstal", "Doorloop", "AMS-eenbox", "AMS-multibox"}};
const TekstTabel4 MelkSysteemKort{{"Grup", "Doorl", "AMS1", "AMS+"}};
const TekstTabel4 MelkSysteemCodes{{"GRUP", "DOOR", "AMS1", "AMS+"}};
const TekstTabel2 MelkFrequentieNamen{{"2x daags", "3x daags"}};
const TekstTabel2 MelkFrequentieCodes{{"2X", "3X"}};
const TekstTabel2 ReinigingNamen{{"Circulatie", "Hitte"}};
const TekstTabel2 ReinigingCodes{{"CIRC", "HITTE"}};
const TekstTabel2 ReinigingswaterNamen{{"Riool", "Mestput"}};
const TekstTabel2 ReinigingswaterKort{{"Riool", "Put"}};
const TekstTabel2 ReinigingswaterCodes{{"RIOOL", "PUT"}};
const NaamTabel4 EnergieBronNamen{{"Elektriciteit", "Aardgas/biogas", "Propaan", "Stookolie"}};
const TekstTabel4 EnergieBronCodes{{"ELE", "GAS", "PROP", "OLIE"}};

const Arr<std::string_view, 1, 8> StalMaatregelTeksten{{
    "Aanwezigheid van een  mestschuif / mestrobot",
    "Intensiever schuiven / schuif onderhoud",
    "Spoelen met 10 liter water per m2 roosteroppervlakte",
    "Verdunnen mest in de kelder en mixen",
    "Niet afdichten van de mixputten",
    "Gescheiden mest in de boxen",
    "Kalk in de boxen",
    "ACNV (Automatische regeling gordijnstand) / beperken ventilatie",
}};
// Runs parallel to StalMaatregelTeksten. A negative entry raises the emission instead of cutting
// it: measure 5, mixing pits left unsealed, is -5, while measure 3, flushing with water, is 40.
const Arr<float, 1, 8> StalMaatregelEffecten{{5, 5, 40, 20, -5, -7.5f, -5, 5}};

const Arr<std::string_view, 1, 5> AanwendMaatregelTeksten{{
    "Verdunnen 1 deel water op 1 deel mest op klei en veen met sleepvoeten",
    "In voorjaar en zomer 50% van de mest uitrijden onder gunstige omstandigen",
    "Alleen in voorjaar 50% van de mest uitrijden onder gunstige omstandigen",
    "Niet netjes werken met zodenbemester bij 50% van de uitgereden mest",
    "Niet netjes werken met zodenbemester bij 100% van de uitgereden mest",
}};
// Runs parallel to AanwendMaatregelTeksten: the entry at an index belongs to the measure text at
// that same index.
const Arr<float, 1, 5> AanwendMaatregelWaarden{{15.0f, 15.7f, 16.2f, 18.0f, 19.0f}};
const Arr<float, 1, 3> RasGewichtFactoren{{1.0f, 0.843f, 0.675f}};
const Arr<float, 1, 2> ForfaitNBio{{66.0f, 32.3f}};
const Arr<float, 1, 6> AmmoniakKengetallen{{70.0f, 31.0f, 40.0f, 19.0f, 0, 0}};

float FPCMPerDier(std::int32_t nDieren, float kgMelk, float pcVet, float pcEiwit) {
    // With 4.0 % fat and 3.3 % protein the factor is 0.337 + 0.464 + 0.198 = 0.999, so such milk
    // counts almost kilogram for kilogram. The division is unguarded, so nDieren must not be 0.
    // The sum is worked out in extended and rounded to float once, on return.
    extended v = (0.337L + 0.116L * pcVet + 0.06L * pcEiwit) * kgMelk / nDieren;
    return static_cast<float>(v);
}

namespace {

// Both separation routines work out the thick fraction only and end here. The thin fraction is
// whatever remains of the manure, so thick and thin add up to m for each of the seven amounts. For
// the thin case f must come in cleared, because only these seven fields are written.
void VulFractie(TomSoort soort, const RecMestSamenstelling& m, const RecMestSamenstelling& dik,
                RecMestSamenstelling& f) {
    if (soort == om_fracdik) {
        f = dik;
    } else {
        f.kgDS = m.kgDS - dik.kgDS;
        f.kgOS = m.kgOS - dik.kgOS;
        f.kgWater = m.kgWater - dik.kgWater;
        f.kgN = m.kgN - dik.kgN;
        f.kgTAN = m.kgTAN - dik.kgTAN;
        f.kgNorg = m.kgNorg - dik.kgNorg;
        f.kgP2O5 = m.kgP2O5 - dik.kgP2O5;
    }
}

}  // namespace

// Splits by measured contents: s is the thick share as a fraction of the mass, nDik and pDik are
// the contents of the thick part. Phosphate leads: the part of it that ends up thick also sets the
// part of dry matter, organic matter and organic N. With s 0.2, pDik 5 and 2 kg P2O5 in the
// manure, pThick is 1 and t is 0.5, so 80 kg DS gives 40 kg thick.
void BerekenScheidingFractie(TomSoort soort, const RecMestSamenstelling& m, RecMestSamenstelling& f, float s,
                             float nDik, float pDik) {
    // Cleared before anything is read from m, so m and f must be different objects. A kind other
    // than the two fractions leaves f in this cleared state.
    f = RecMestSamenstelling{};
    if (soort != om_fracdun && soort != om_fracdik) return;
    RecMestSamenstelling dik;
    float pThick = s * pDik;
    float t = static_cast<float>(VeiligDelen(pThick, m.kgP2O5));
    float nThick = s * nDik;
    float norg = m.kgNorg * t;
    // Organic N is capped at the total N of the thick part, which keeps the TAN computed below
    // from going negative. With 2 kg organic N, t 0.5 and nThick 1.2, organic N is 1 and TAN 0.2;
    // with nThick 0.8, organic N is 0.8 and TAN 0.
    dik.kgNorg = norg < nThick ? norg : nThick;
    dik.kgDS = t * m.kgDS;
    dik.kgOS = t * m.kgOS;
    // The amounts are per 1000 kg of manure, so s * 1000 is the mass of the thick part and what is
    // not dry matter is water: 200 - 40 = 160 kg for s 0.2.
    dik.kgWater = s * 1000 - dik.kgDS;
    dik.kgTAN = nThick - dik.kgNorg;
    dik.kgN = nThick;
    dik.kgP2O5 = pThick;
    VulFractie(soort, m, dik, f);
}

// Splits by norm when no contents of the fractions are known: r is the percentage of dry matter
// that goes to the thick part and c the dry matter in that part per 1000 kg. Organic matter,
// organic N and phosphate follow r as well.
void BerekenScheidingFractieNorm(TomSoort soort, const RecMestSamenstelling& m, RecMestSamenstelling& f, float r,
                                 float c) {
    f = RecMestSamenstelling{};
    if (soort != om_fracdun && soort != om_fracdik) return;
    // Zero means not filled in and takes the default, so a separation of exactly 0 % cannot be
    // asked for.
    if (r == 0) r = 60;
    if (c == 0) c = 250;
    RecMestSamenstelling dik;
    dik.kgDS = r * m.kgDS / 100;
    dik.kgOS = r * m.kgOS / 100;
    // Dry matter divided by its content gives the thick mass, and the rest of that mass is water.
    // With 80 kg DS, r 60 and c 250: 48 kg DS, 48 / 0.25 = 192 kg in total, 144 kg water.
    dik.kgWater = static_cast<float>(VeiligDelen(dik.kgDS, c / 1000.0L) - dik.kgDS);
    dik.kgTAN = static_cast<float>(VeiligDelen(dik.kgWater, m.kgWater) * m.kgTAN);  // TAN follows the water
    dik.kgNorg = r * m.kgNorg / 100;
    dik.kgN = dik.kgTAN + dik.kgNorg;
    dik.kgP2O5 = r * m.kgP2O5 / 100;
    VulFractie(soort, m, dik, f);
}

// These codes do not follow the wording of RasNamen: breed 2 is "Kruisling jersey" there and
// "MIDDEL" here, while the word "Middel" appears in the name of breed 1.
std::string ConversieRasNr_Code(std::int32_t rasNr, TMeldingen* meldingen) {
    switch (rasNr) {
        case 1: return "GROOT";
        case 2: return "MIDDEL";
        case 3: return "KLEIN";
        default:
            MeldingMetLijst(meldingen, "ConversieRasNr_Code: onbekend nummer: " + IntNaarTekst(rasNr), mtError, mbOK, 0);
            return {};
    }
}

std::int32_t StrooiselIndex(std::string_view naam) {
    for (int i = StrooiselNamen.Laag; i <= StrooiselNamen.Hoog; ++i)
        if (StrooiselNamen[i] == naam) return i;
    // An unknown or empty name falls back to 1, the same result as "Stro", so the caller cannot
    // tell the two apart. The match is exact, including case.
    return 1;
}

// Accepts four digits and two letters, in either case and with or without a space: "1234 AB" is
// tested as "1234ab". The length test must come first, since the later lines index up to p[5]. A
// number part of "0000" is refused because it reads as 0.
bool IsGeldigePostcode(std::string_view postcode) {
    if (postcode.empty()) return false;
    std::string p = KleineLetters(VerwijderSpaties(postcode));
    if (p.size() != 6) return false;
    if (GeheelGetalUitTekst(p.substr(0, 4)) == 0) return false;
    return p[4] >= 'a' && p[4] <= 'z' && p[5] >= 'a' && p[5] <= 'z';
}

namespace {

struct Bereik {
    float mn, mx;
};

// Plausible range of each feed value, one column per feed group in the order of TvoerCat:
// vg, gk, sm, nt, kv, mp, gkp, gkn, rv, bp, nul.
struct MinMaxRij {
    // Rows are found by this value, so their order is free. The columns are found by the number of
    // the feed group, so their order must be that of TvoerCat.
    TVoerVal waarde;
    Bereik groep[11];
};

// The vw_N row is the vw_RE row divided by 6.25 (800 / 6.25 = 128), except in column mp, where the
// divisor is 6.38 (50 / 6.38 = 7.836991). Change the two rows together.
constexpr MinMaxRij MinMaxVoer[] = {
    //          vg           gk           sm           nt           kv           mp
    //          gkp          gkn          rv           bp           nul
    {vw_DS,    {{10, 1000},  {150, 950},  {200, 950},  {50, 950},   {500, 1000}, {10, 1000},
                {150, 950},  {150, 950},  {10, 1000},  {10, 1000},  {10, 1000}}},
    {vw_VEM,   {{100, 2000}, {100, 2000}, {500, 2000}, {100, 7500}, {0, 5000},   {500, 5000},
                {100, 2000}, {100, 2000}, {100, 2000}, {100, 2000}, {100, 2000}}},
    {vw_RE,    {{10, 800},   {10, 500},   {10, 500},   {0, 1000},   {0, 5000},   {50, 5000},
                {10, 500},   {10, 500},   {10, 800},   {10, 800},   {10, 800}}},
    {vw_N,     {{1.6f, 128}, {1.6f, 80},  {1.6f, 80},  {0, 160},    {0, 800},    {7.836991f, 783.69904f},
                {1.6f, 80},  {1.6f, 80},  {1.6f, 128}, {1.6f, 128}, {1.6f, 128}}},
    {vw_P,     {{0, 100},    {0, 50},     {0, 50},     {0, 50},     {0, 250},    {2, 100},
                {0, 50},     {0, 50},     {0, 100},    {0, 100},    {0, 100}}},
    {vw_RAS,   {{0, 1000},   {0, 500},    {0, 500},    {0, 1000},   {0, 1000},   {0, 1000},
                {0, 500},    {0, 500},    {0, 1000},   {0, 1000},   {0, 1000}}},
    {vw_NDF,   {{0, 1000},   {100, 875},  {100, 750},  {0, 1000},   {0, 1000},   {0, 1000},
                {100, 875},  {100, 875},  {0, 1000},   {0, 1000},   {0, 1000}}},
    {vw_ZET,   {{0, 1000},   {0, 1000},   {100, 750},  {0, 1000},   {0, 1000},   {0, 1000},
                {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000}}},
    {vw_SIL,   {{0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},
                {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000}}},
    {vw_BOV,   {{0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},
                {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000},   {0, 1000}}},
    {vw_CH4,   {{-20, 50},   {15, 29},    {10, 30},    {10, 50},    {-20, 50},   {-20, 50},
                {-20, 50},   {-20, 50},   {-20, 50},   {-20, 50},   {-20, 50}}},
    {vw_CO2b,  {{0, 100000}, {0, 10000},  {0, 10000},  {0, 10000},  {0, 10000},  {0, 100000},
                {0, 100000}, {0, 100000}, {0, 100000}, {0, 100000}, {0, 100000}}},
    {vw_CO2f,  {{0, 100000}, {5, 25000},  {5, 25000},  {5, 25000},  {25, 25000}, {0, 100000},
                {0, 100000}, {0, 100000}, {0, 100000}, {0, 100000}, {0, 100000}}},
    {vw_CO2l,  {{0, 300000}, {0, 30000},  {0, 30000},  {0, 30000},  {0, 30000},  {0, 300000},
                {0, 300000}, {0, 300000}, {0, 300000}, {0, 300000}, {0, 300000}}},
    {vw_CO2v,  {{0, 3000},   {0, 3000},   {0, 3000},   {0, 3000},   {0, 3000},   {0, 3000},
                {0, 3000},   {0, 3000},   {0, 3000},   {0, 3000},   {0, 3000}}},
};
// Guards the number of columns, not their order: reordering TvoerCat still compiles but shifts the
// ranges to other groups.
static_assert(AantalLeden<TvoerCat>() == 11);
static_assert(std::ssize(MinMaxVoer) == AantalLeden<TVoerVal>());  // one row per feed value

}  // namespace

// An unknown group and an unknown value are treated differently: the group silently falls back to
// a column, while the value gives a message and leaves the range at 0..0. For vw_VEM, column sm
// gives 500..2000.
void GetMinMax_Voer(TvoerCat g, TVoerVal w, float& mn, float& mx, TMeldingen* meldingen) {
    mn = 0;
    mx = 0;
    // A number that is no feed group gets the range of the groups no column singles out (nul).
    const auto kolom = static_cast<std::size_t>(IsGeldigLid<TvoerCat>(g) ? g : voer_nul);
    for (const auto& rij : MinMaxVoer)
        if (rij.waarde == w) {
            mn = rij.groep[kolom].mn;
            mx = rij.groep[kolom].mx;
            return;
        }
    MeldingMetLijst(meldingen, "GetMinMax_Voer: Onbekende voederwaarde: " + NaamVan(w), mtError, mbOK, 0);
}

// Piecewise linear: up to 300 unchanged, then one line up to 1500 and another above it. For
// example, 1000 becomes 1063.9 - 77.9 = 986.
float ConverteerVem(float x) {
    if (std::isnan(x)) return x;
    if (x <= 300) return x;
    if (x <= 1500) return static_cast<float>(1.0639L * x - 77.9L);
    return static_cast<float>(1.0925L * x - 139.0L);
}

// Inverts the lines of ConverteerVem, so the constants of both must change together. The limits
// are the results of the middle line at the limits there: 300 gives 241.27 and 1500 gives 1517.95.
// Going back, 986 becomes 1063.9 / 1.0639 = 1000.
float ConverteerVemTerug(float x) {
    if (std::isnan(x)) return x;
    if (x <= 241) return x;
    if (x <= 1518) return static_cast<float>((x + 77.9L) / 1.0639L);
    return static_cast<float>((x + 139.0L) / 1.0925L);
}

std::string EvaluatieTekst(std::int32_t nr) {
    if (nr < 0 || nr >= kAantalEvaluaties) return {};
    if (nr == 0) return "Standaard";
    // Most scale one parameter by 0.8, 0.9, 1.1 and 1.2 in groups of four.
    struct TGroep {
        std::int32_t eerste;
        const char* tekst;
    };
    // Each entry takes four numbers from its first one, so the ranges must not overlap each other
    // or the cases of the switch below, which is reached only when no group matches. Number 23
    // falls in the group from 21 at step 2: "VEM-behoefte vee : +10%".
    static constexpr TGroep groepen[] = {
        {1, "VEM-gehalte vers gras"}, {5, "N-gehalte vers gras"},   {9, "P-gehalte vers gras"},
        {13, "Grasopname"},           {21, "VEM-behoefte vee"},     {25, "Gewicht koe"},
        {29, "Dagen droogstand"},     {37, "VEM-behoefte jongvee"}, {41, "VEM-behoefte beweiding"},
        {57, "Voerverliezen"},        {61, "Conserveringsverliezen"}};
    static constexpr const char* stappen[] = {" : -20%", " : -10%", " : +10%", " : +20%"};
    for (const TGroep& g : groepen)
        if (nr >= g.eerste && nr < g.eerste + 4) return std::string(g.tekst) + stappen[nr - g.eerste];
    switch (nr) {
        case 19: return "Scheuren zaaigras : 0%";
        case 20: return "Scheuren zaaigras : 100%";
        case 49: return "Extra aandeel graskuil : 20%";
        case 50: return "Extra aandeel graskuil : 10%";
        case 51: return "Extra aandeel snijmais : 20%";
        case 52: return "Extra aandeel snijmais : 10%";
        case 53: return "Bijvoeding overige graasdieren naar vers gras";
        case 54: return "Bijvoeding overige graasdieren naar graskuil";
        case 55: return "Bijvoeding overige graasdieren naar snijmais";
        case 56: return "Snijmais overige graasdieren naar graskuil";
        case 69: return "Opnamefactoren gelijk aan 1";
        // Reached by the gaps between the groups and cases: 17, 18, 33 to 36, 45 to 48 and 65 to
        // 68.
        default: return "niet in gebruik";
    }
}

}  // namespace tolvane
