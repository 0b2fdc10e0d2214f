/*
 * Judges a plan before it is calculated: each violated rule adds a line of text, and an empty text
 * means the plan may go on. ControleerInvoer is the way in; it collects the findings with
 * BevindingenInvoer, wraps them with OordeelInvoer and passes them on as one message. The groups
 * of checks read the screen input si as entered and the calculation input ri derived from it, so
 * ri has to be built from the same si beforehand. They change neither and share one TBevindingen.
 * A finding does not stop the groups after it, and their fixed order determines the order of the
 * text.
 */
#include "input/input_checks.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "input/calc_input.h"
#include "input/input_checks_bounds.h"
#include "input/input_checks_sheets.h"
#include "input/post_read.h"
#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "model/screen_input.h"
#include "norms/norm_store.h"

namespace tolvane {

namespace {

using E = extended;
using std::string_view;

// Opens the place description that ControleerIndex receives, so an index error can be traced to
// these checks.
constexpr string_view kPlaats = "ControleerInvoer";

// The findings text: every finding is its parts followed by a line feed.
class TBevindingen {
public:
    // Takes up to three parts so that callers need not join strings first. The views are read
    // during the call and not kept, so temporaries may be passed.
    void operator()(string_view a, string_view b = {}, string_view c = {}) {
        FTekst += a;
        FTekst += b;
        FTekst += c;
        FTekst += '\n';
    }
    // Handed out for writing, because the bounds, storage and sheet checks append to the same
    // text, and because the result is moved out of it at the end.
    std::string& Tekst() { return FTekst; }

private:
    std::string FTekst;
};

// Empty once blanks and control characters are gone from both ends.
bool IsLeeg(string_view t) {
    // The cast matters where char is signed: a byte of 128 or more, as in an accented letter,
    // would be negative there and pass for a blank.
    for (char c : t)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

// Sums of quantities are kept in single precision, as the checks have always compared them.
float Plus(float a, E b) { return static_cast<float>(static_cast<E>(a) + b); }

// Covers the whole array, from Lo to Hi, whatever its bounds. Callers round the result to whole
// percents, so 33.3 three times counts as 100.
template <int Lo, int Hi>
float SomAandelen(const Arr<float, Lo, Hi>& a) {
    float s = 0;
    for (float x : a) s = Plus(s, x);
    return s;
}

// Areas are compared at a hundredth of a hectare.
std::int64_t R100(E x) { return Round(x * 100); }

std::string Formaat0(E x) { return FormatFloat("0", x); }

// --- group 1: identity ----------------------------------------------------------------------

void Identiteit(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    // Name, address and town are asked of every plan; the three registration numbers only of a
    // plan with IsVersieKring set. Of the UBN numbers the first must be filled, the others are not
    // looked at.
    if (IsLeeg(si.Veehouder)) meld("Naam veehouder ontbreekt in invoerset");
    if (si.IsVersieKring && IsLeeg(si.KvkNummer)) meld("KvK-nummer ontbreekt in invoerset");
    if (si.IsVersieKring && IsLeeg(si.BrsNummer)) meld("BRS-nummer ontbreekt in invoerset");
    if (si.IsVersieKring && IsLeeg(si.UbnNummer[1])) meld("UBN-nummer ontbreekt in invoerset");
    if (IsLeeg(si.Adres)) meld("Adres ontbreekt in invoerset");
    if (IsLeeg(si.Woonplaats)) meld("Woonplaats ontbreekt in invoerset");
    // Every plan that reads regional norms needs a postcode that has them, not only a full cycle
    // (a native file does not keep that flag): without them it would calculate with none.
    const bool eigenRegio = si.LandCode == "EU" || si.LandCode == "NW";
    // The converted postcode is tested, but the text shows what was entered. Land code EU or NW
    // lifts the duty that comes from regional norms, not the one that comes from IsVersieKring.
    if ((si.IsVersieKring || (GebruiktRegioNormen(si) && !eigenRegio)) && !IsGeldigePostcode(ri.Postcode))
        meld("Ongeldige postcode:", si.Postcode);
}

// --- group 2: dairy cattle in the standard phosphate production -----------------------------

void AandeelMelkvee(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    // The share rules apply outside the full cycle version, so a plan with IsVersieKring set skips
    // them.
    if (si.IsVersieKring) return;
    // Standard phosphate excretion per animal times the number of animals, for cows, pinken and
    // calves in turn. The categories 1, 2 and 3 have to match the animal counts beside them.
    const float pk = static_cast<float>(static_cast<E>(ri.ExcretieForfaitMlk(1, min_P2O5)) * ri.nKoe);
    const float pp = static_cast<float>(static_cast<E>(ri.ExcretieForfaitMlk(2, min_P2O5)) * ri.nPink);
    const float pc = static_cast<float>(static_cast<E>(ri.ExcretieForfaitMlk(3, min_P2O5)) * ri.nKalf);
    const float pm = Plus(Plus(pk, pp), pc);
    float po = 0;
    // Other grazers weigh against the dairy cattle unless jnEigenVoer is set for them.
    for (int c = TOvGraas::Laag; c <= TOvGraas::Hoog; ++c)
        if (!ri.OvGraas[c].jnEigenVoer)
            po = Plus(po, static_cast<E>(ri.ExcretieForfaitOvg(c, min_P2O5)) * ri.OvGraas[c].nDieren);

    // With 3000 kg from dairy cattle and 1000 kg from other grazers the share is 0.75, which
    // passes, because only a lower share is reported.
    const E s = VeiligDelen(pm, static_cast<E>(pm) + po);
    if (s < 0.75L)
        meld("Het aandeel melkvee van ", Formaat0(s * 100),
             "% obv forfaitaire fosfaatproductie is te laag om de ZUZ te gebruiken (minimum = 75%).");

    if (ri.TypeZUZ != "MK") return;
    // A second rule within the dairy herd itself: the cows' share of pm. How high it must be
    // depends on the number of pinken per calf.
    const E k = VeiligDelen(pk, pm);
    const E r = VeiligDelen(ri.nPink, ri.nKalf);
    // Twelve pinken to nine calves gives 1.3333 and asks for 70 percent cows; eight to eight gives
    // 1 and asks for 50 percent. The same flag picks the limit and the text, so the two stay in
    // step.
    const bool hoog = r >= 1.333L;  // the limit as it has always been written, not 4/3
    if (k < (hoog ? 0.7L : 0.5L))
        meld("Het aandeel melkkoeien in de melkveestapel obv forfaitaire fosfaatproductie is te laag om de ZUZ te "
             "gebruiken.\nAandeel bedraagt " +
                 FormatFloat("0.0", k * 100),
             hoog ? "%, het minimum aandeel is 70% bij een pi/ka verhouding van "
                  : "%, het minimum aandeel is 50% bij een pi/ka verhouding van ",
             FormatFloat("0.000", r) + ".");
}

// --- group 3: young-stock rearing (ages in months) ------------------------------------------

void Jongvee(const TRekenInvoer& ri, TBevindingen& meld) {
    if (ri.TypeZUZ != "JV") return;
    const float aan = ri.LftJvAan, afv = ri.LftJvAfv;
    const bool pinken = ri.nPink > 0, kalveren = ri.nKalf > 0;
    // Equal ages are reported too, since the animals would then have no time on the farm.
    if (aan >= afv) meld("Jongvee: leeftijd van afvoer kan niet voor de  leeftijd van aanvoer liggen.");
    // Twelve months divides calves from pinken. With both present the stay has to span that age,
    // so 3 to 20 months passes.
    if (pinken && kalveren) {
        if (aan >= 12) meld("Jongvee: leeftijd van aanvoer moet kleiner zijn dan 12 maanden.");
        if (afv <= 12) meld("Jongvee: leeftijd van afvoer moet groter zijn dan 12 maanden.");
    } else if (pinken) {
        // Pinken alone: arrival at 12 months or later. A stay from 6 to 12 gives two findings
        // here, one from 12 to 24 gives none.
        if (aan < 12) meld("Jongvee: leeftijd van aanvoer moet groter zijn dan 12 maanden.");
        if (afv <= 12) meld("Jongvee: leeftijd van afvoer moet groter zijn dan 12 maanden.");
    } else if (kalveren) {
        // Calves alone: departure at exactly 12 months is still accepted, so 0 to 12 passes and 3
        // to 14 gives one finding.
        if (aan >= 12) meld("Jongvee: leeftijd van aanvoer moet kleiner zijn dan 12 maanden.");
        if (afv > 12) meld("Jongvee: leeftijd van afvoer moet kleiner zijn dan 12 maanden.");
    }
}

// --- group 4: milk --------------------------------------------------------------------------

void Melk(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    // Milk rules concern dairy farms; for another TypeZUZ the group has nothing to say.
    if (ri.TypeZUZ != "MK") return;
    const float perKoe = ri.KgMelkPerKoe();
    // The lower bound on plain milk belongs to the full cycle version and is dropped for an
    // internal calculation. Other plans are held to the bound on meetmelk below.
    if (si.IsVersieKring && !ri.jnRekenIntern && perKoe < 2000)
        meld("Een melkproductie van ", Formaat0(perKoe),
             " kg per koe is te laag om te kunnen rekenen (minimum = 2000).");
    if (!si.IsVersieKring) {
        // With a year factor of 0.5 the limit becomes 2800 kg, so 3000 kg passes.
        const float meetmelk = ri.MeetmelkPerKoe();
        // A partial navigator year lowers the minimum; the text keeps the whole year's.
        if (meetmelk < 5600.0L * ri.JaarFactorMonitor())
            meld("Een meetmelkproductie van ", Formaat0(meetmelk),
                 " kg per koe is te laag om de ZUZ te gebruiken (minimum = 5600).");
    }
    // The upper bound holds for both kinds of plan. Exactly 20000 passes.
    if (perKoe > 20000)
        meld("Een melkproductie van ", Formaat0(perKoe),
             " kg per koe is te hoog om te kunnen rekenen (maximum = 20000).");
    // Less than one kilogram counts as not entered. The years in which the two amounts are
    // required differ, 2022 here and 2021 for the other milk.
    if (ri.Jaartal >= 2022 && ri.Melk_Voeren.KgMelk < 1)
        meld("Er is geen gevoerde volle melk (incl. biest) aan kalveren opgegeven.");
    if (ri.Jaartal >= 2021 && ri.Melk_Overig.KgMelk < 1) meld("Er is geen overige melkproductie opgegeven.");
}

// --- group 5: animals over the stalls ------------------------------------------------------

void Stallen(const TRekenInvoer& ri, TBevindingen& meld) {
    // Sums the animals over the stalls and holds them against the farm's own counts, which are
    // entered separately.
    float koe = 0, pink = 0, kalf = 0, drijfKoe = 0, koeJongveestal = 0;
    for (const RecStal& s : ri.Stallen) {
        koe = Plus(koe, s.nKoe);
        pink = Plus(pink, s.nPink);
        kalf = Plus(kalf, s.nKalf);
        // Cows in a HA1_1 stall count for 95 percent towards the slurry share that is required
        // below.
        if (s.StalCod == "HA1_1") drijfKoe = Plus(drijfKoe, 0.95L * s.nKoe);
        // A substring test, so a code with something before or after 3_100 is counted as well.
        if (s.StalCod.find("3_100") != std::string::npos) koeJongveestal = Plus(koeJongveestal, s.nKoe);
    }
    // Compares at a tenth of an animal: 80.04 against 80 is equal, 80.2 is not. This absorbs the
    // rounding of the float sums.
    auto verschilt = [](float totaal, float toegedeeld) {
        return Round(static_cast<E>(totaal) * 10) != Round(static_cast<E>(toegedeeld) * 10);
    };
    if (verschilt(ri.nKoe, koe)) meld("Aantal toegedeelde koeien over stallen is ongelijk aan aantal koeien totaal");
    if (verschilt(ri.nPink, pink))
        meld("Aantal toegedeelde pinken over stallen is ongelijk aan aantal pinken totaal.");
    if (verschilt(ri.nKalf, kalf))
        meld("Aantal toegedeelde kalveren over stallen is ongelijk aan aantal kalveren totaal.");
    // Compared in whole percents. With 100 cows of which 60 are in HA1_1 stalls, at least 57
    // percent slurry has to be given.
    if (Round(ri.PcDrijfMk) < Round(VeiligDelen(drijfKoe, ri.nKoe) * 100))
        meld("Aandeel drijfmest voor koeien is te laag volgens opgave stallen.");
    // Rounded first, so a small fraction of a cow does not lead to a finding.
    if (Round(koeJongveestal) > 0) meld("Aantal koeien in de jongveestal mag niet groter zijn dan 0.");
}

// A reference stall (HA1_100, the young stock's HA3_100): the ammonia takes it as the reference
// without a row of its own, as it takes every code numbered 100.
bool IsReferentieStal(const std::string& code) {
    // Spaces and lower case are levelled out first, so ha3_100 is recognised as well.
    const std::string c = HoofdLetters(VerwijderSpaties(code));
    // Seven characters: HA, one digit and _100. The length test also guards the access to the
    // third character, since the conditions are evaluated from left to right, and it keeps out a
    // code with two digits.
    return c.size() == 7 && c.starts_with("HA") && std::isdigit(static_cast<unsigned char>(c[2])) && c.ends_with("_100");
}

// A housing code the norms do not hold: the run would look it up for every stall with animals.
void Stalcodes(const TRekenInvoer& ri, const TNormen& normen, TBevindingen& meld) {
    // Runs by index because the finding names the stall by its number. A stall without animals may
    // hold any code.
    for (int i = ArrStallen::Laag; i <= ArrStallen::Hoog; ++i) {
        const RecStal& s = ri.Stallen[i];
        if (!(static_cast<E>(s.nKoe) + s.nPink + s.nKalf > 0) || normen.KentStalMelkvee(s.StalCod) ||
            IsReferentieStal(s.StalCod))
            continue;
        meld("Stal " + IntNaarTekst(i) + ": stalcode \"" + s.StalCod +
             "\" staat niet in de lijst van stallen.");
    }
}

// --- group 6: grazing season ----------------------------------------------------------------

void Weideseizoen(const TRekenInvoer& ri, TBevindingen& meld) {
    // The cows' days are capped at the plan's day number, so only a day number above 365
    // can exceed the year here.
    if (ri.DgnWeidegangMk() > 365) meld("Lengte weideseizoen koeien kan niet langer zijn dan een jaar.");
    // The limit is 365 days in a leap year as well.
    if (ri.WeidPi_Dgn() > 365) meld("Lengte weideseizoen pinken kan niet langer zijn dan een jaar.");
    if (ri.WeidKa_Dgn() > 365) meld("Lengte weideseizoen kalveren kan niet langer zijn dan een jaar.");
}

// --- groups 7 to 9: grazing systems against the grassland ------------------------------------

struct TWeideSysteem {
    // Pointers to the same grazing system in both inputs: the number of days is read from ri, the
    // nature grass share Vgn from si. Pairing different systems in one row would compile without
    // complaint.
    RecSysteem TSchermInvoer::*scherm;
    RecSysteem TRekenInvoer::*reken;
    // One text for each of the situations that Grasland tells apart: no nature grassland, and no
    // production grassland.
    string_view geenNatuur, geenProductie;
    // An empty text switches the share check off for the row, which is how young stock is
    // exempted.
    string_view aandeelNatuur;  // cows only
};

// Six systems for the cows, two for the pinken and two for the calves. The rows are walked in this
// order for each situation, so it is also the order of the findings.
constexpr TWeideSysteem kWeideSystemen[] = {
    {&TSchermInvoer::WeidMk_B, &TRekenInvoer::WeidMk_B,
     "Er is geen natuurgrasland, de koeien kunnen geen natuurgras hebben opgenomen bij systeem Weiden beperkt",
     "Er is geen productiegrasland, de koeien kunnen alleen natuurgras hebben opgenomen bij systeem Weiden beperkt",
     "Aandeel natuurgras mag niet groter zijn dan aandeel natuurgrasland bij systeem Weiden beperkt"},
    {&TSchermInvoer::WeidMk_O, &TRekenInvoer::WeidMk_O,
     "Er is geen natuurgrasland, de koeien kunnen geen natuurgras hebben opgenomen bij systeem Weiden onbeperkt.",
     "Er is geen productiegrasland, de koeien kunnen alleen natuurgras hebben opgenomen bij systeem Weiden "
     "onbeperkt.",
     "Aandeel natuurgras mag niet groter zijn dan aandeel natuurgrasland bij systeem Weiden onbeperkt."},
    {&TSchermInvoer::ZstvMk_B, &TRekenInvoer::ZstvMk_B,
     "Er is geen natuurgrasland, de koeien kunnen geen natuurgras hebben opgenomen bij systeem Zstv beperkt",
     "Er is geen productiegrasland, de koeien kunnen alleen natuurgras hebben opgenomen bij systeem Zstv beperkt",
     "Aandeel natuurgras mag niet groter zijn dan aandeel natuurgrasland bij systeem Zstv beperkt"},
    {&TSchermInvoer::ZstvMk_O, &TRekenInvoer::ZstvMk_O,
     "Er is geen natuurgrasland, de koeien kunnen geen natuurgras hebben opgenomen bij systeem Zstv onbeperkt.",
     "Er is geen productiegrasland, de koeien kunnen alleen natuurgras hebben opgenomen bij systeem Zstv onbeperkt.",
     "Aandeel natuurgras mag niet groter zijn dan aandeel natuurgrasland bij systeem Zstv onbeperkt."},
    {&TSchermInvoer::CombiMk_B, &TRekenInvoer::CombiMk_B,
     "Er is geen natuurgrasland, de koeien kunnen geen natuurgras hebben opgenomen bij systeem Combi beperkt",
     "Er is geen productiegrasland, de koeien kunnen alleen natuurgras hebben opgenomen bij systeem Combi beperkt",
     "Aandeel natuurgras mag niet groter zijn dan aandeel natuurgrasland bij systeem Combi beperkt"},
    {&TSchermInvoer::CombiMk_O, &TRekenInvoer::CombiMk_O,
     "Er is geen natuurgrasland, de koeien kunnen geen natuurgras hebben opgenomen bij systeem Combi onbeperkt.",
     "Er is geen productiegrasland, de koeien kunnen alleen natuurgras hebben opgenomenn bij systeem Combi "
     "onbeperkt.",
     "Aandeel natuurgras mag niet groter zijn dan aandeel natuurgrasland bij systeem Combi onbeperkt."},
    {&TSchermInvoer::WeidPi_B, &TRekenInvoer::WeidPi_B,
     "Er is geen natuurgrasland, de pinken kunnen geen natuurgras hebben opgenomen bij systeem Weiden beperkt",
     "Er is geen productiegrasland, de pinken kunnen alleen natuurgras hebben opgenomen bij systeem Weiden beperkt",
     {}},
    {&TSchermInvoer::WeidPi_O, &TRekenInvoer::WeidPi_O,
     "Er is geen natuurgrasland, de pinken kunnen geen natuurgras hebben opgenomen bij systeem Weiden onbeperkt.",
     "Er is geen productiegrasland, de pinken kunnen alleen natuurgras hebben opgenomen bij systeem Weiden "
     "onbeperkt.",
     {}},
    {&TSchermInvoer::WeidKa_B, &TRekenInvoer::WeidKa_B,
     "Er is geen natuurgrasland, de kalveren kunnen geen natuurgras hebben opgenomen bij systeem Weiden beperkt",
     "Er is geen productiegrasland, de kalveren kunnen alleen natuurgras hebben opgenomen bij systeem Weiden "
     "beperkt",
     {}},
    {&TSchermInvoer::WeidKa_O, &TRekenInvoer::WeidKa_O,
     "Er is geen natuurgrasland, de kalveren kunnen geen natuurgras hebben opgenomen bij systeem Weiden onbeperkt.",
     "Er is geen productiegrasland, de kalveren kunnen alleen natuurgras hebben opgenomen bij systeem Weiden "
     "onbeperkt.",
     {}},
};

// Three situations are tried one after the other. The last two can both apply, since nature
// grassland alone also makes the total grassland area positive.
void Grasland(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    const float natuur = ri.OppNatuur(), graspr = ri.OppGraspr(), gras = ri.OppGras();

    if (natuur == 0) {  // exactly: a thousandth of a hectare of nature skips these checks
        for (const TWeideSysteem& w : kWeideSystemen)
            if ((ri.*w.reken).Dgn > 0 && (si.*w.scherm).Vgn > 0) meld(w.geenNatuur);
        // Only named batches from the farm's own land are held to this; bought silage may well
        // contain nature grass.
        for (const RecVoorraadPartij& p : si.VrdAanlegGk)
            if (p.PcNatuur > 0 && !p.Aankoop && !p.Omschr.empty())
                meld("Er is geen natuurgrasland, % natuur in voerpartij kan niet groter zijn dan 0: ", p.Omschr);
        if (si.Afvoer_Vgn.Hoev > 0)
            meld("Er is geen natuurgrasland, afvoer vers natuurgras kan niet groter zijn dan 0.");
        // One finding per sale with a quantity, so the same sentence can appear more than once.
        for (const RecVerkoop& v : si.Afvoer_Gkn)
            if (v.Hoev > 0) meld("Er is geen natuurgrasland, afvoer natuurkuil kan niet groter zijn dan 0.");
    }

    // Without production grassland, whatever the animals graze must be nature grass entirely, so a
    // share under 100 in a system that is in use is reported.
    if (graspr == 0 && natuur > 0)
        for (const TWeideSysteem& w : kWeideSystemen)
            if ((ri.*w.reken).Dgn > 0 && (si.*w.scherm).Vgn < 100) meld(w.geenProductie);

    if (gras > 0 && natuur > 0) {
        // Nature grassland as a whole percentage of the grassland: 10 ha out of 40 ha gives 25, so
        // a share of 25 passes and 26 does not. The number of grazing days is not asked here.
        const std::int64_t aandeel = Round(static_cast<E>(natuur) / gras * 100);
        for (const TWeideSysteem& w : kWeideSystemen)
            if (!w.aandeelNatuur.empty() && (si.*w.scherm).Vgn > aandeel) meld(w.aandeelNatuur);
    }
}

// --- group 10: usage norms ------------------------------------------------------------------

void Gebruiksnormen(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    // The norms are required from 2023 on. Rounding makes an entry such as 0.3 count as not filled
    // in.
    if (ri.Jaartal < 2023) return;
    if (Round(si.GebrRuimte_Dm1) == 0) meld("Gebruiksnorm N-dierlijke mest is niet ingevuld");
    // Total nitrogen is asked only when the cycle is calculated; animal manure nitrogen and
    // phosphate are asked regardless.
    if (ri.jnRekenKringloop && Round(si.GebrRuimte_Tot1) == 0) meld("Gebruiksnorm stikstof totaal is niet ingevuld");
    if (Round(si.GebrRuimte_Tot2) == 0) meld("Gebruiksnorm fosfaat totaal is niet ingevuld");
}

// --- group 11: negative feed quantities -----------------------------------------------------

// Most batches are empty: an empty text reads as 0.
bool Negatief(const std::string& tekst) { return !tekst.empty() && TekstNaarGetal(tekst) < 0; }

// Works for any of the feed lists, as long as the three stages have the same list type and
// therefore the same bounds.
template <typename Lijst>
void NegatieveVoorraden(const Lijst& begin, const Lijst& aanleg, const Lijst& eind, TBevindingen& meld) {
    // The stages are visited together per row, so findings on one batch stand near each other. The
    // closing stock has no sales to check.
    for (int i = Lijst::Laag; i <= Lijst::Hoog; ++i) {
        if (Negatief(begin[i].Hoev)) meld("Voorraad mag niet negatief zijn: ", begin[i].Omschr);
        if (Negatief(begin[i].Verk)) meld("Verkoop mag niet negatief zijn: ", begin[i].Omschr);
        if (Negatief(aanleg[i].Hoev)) meld("Aanleg mag niet negatief zijn: ", aanleg[i].Omschr);
        if (Negatief(aanleg[i].Verk)) meld("Verkoop mag niet negatief zijn: ", aanleg[i].Omschr);
        if (Negatief(eind[i].Hoev)) meld("Voorraad mag niet negatief zijn: ", eind[i].Omschr);
    }
}

// The net use of a feed group's stocks (opening stock and lots laid in, less their sales and the
// closing stock): the dairy cattle eat what is left of it after the other grazers, so a negative
// use leaves them a negative intake, which the calculation cannot take.
struct TVoerGebruik {
    // Reaches the five totals of a feed group through member pointers, so that one loop can handle
    // all groups.
    string_view naam;
    RecVoorraadTotaal TRekenInvoer::*begin, TRekenInvoer::*aanleg, TRekenInvoer::*eind, TRekenInvoer::*verkoopBegin,
        TRekenInvoer::*verkoopAanleg;
    bool product;  // concentrates are weighed as product, roughage as dry matter
};
// Pastes the group's stem onto five member names: Gk gives VoorraadBeginGk, VoorraadAanlegGk and
// so on. The initialisers follow the order of the fields in TVoerGebruik, so reordering those
// fields would swap stocks and sales.
#define TOLVANE_VOERGEBRUIK(naam, stam, product)                                                                        \
    TVoerGebruik {                                                                                                      \
        naam, &TRekenInvoer::VoorraadBegin##stam, &TRekenInvoer::VoorraadAanleg##stam, &TRekenInvoer::VoorraadEind##stam, \
            &TRekenInvoer::VerkoopBegin##stam, &TRekenInvoer::VerkoopAanleg##stam, product                              \
    }
// Milk powder is not in this table; its use is worked out from the entered rows after the loop.
constexpr TVoerGebruik kVoerGebruik[] = {
    TOLVANE_VOERGEBRUIK("graskuil", Gk, false),
    TOLVANE_VOERGEBRUIK("snijmais", Sm, false),
    TOLVANE_VOERGEBRUIK("overig ruwvoer en bijproducten", Nt, false),
    TOLVANE_VOERGEBRUIK("krachtvoer", Kv, true),
};
#undef TOLVANE_VOERGEBRUIK

// Begins with negative entries per batch, then looks at the net use per feed group. The second can
// be negative while all entries are positive.
void Voerhoeveelheden(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    NegatieveVoorraden(si.VrdBeginGk, si.VrdAanlegGk, si.VrdEindGk, meld);
    NegatieveVoorraden(si.VrdBeginSm, si.VrdAanlegSm, si.VrdEindSm, meld);
    NegatieveVoorraden(si.VrdBeginNt, si.VrdAanlegNt, si.VrdEindNt, meld);
    NegatieveVoorraden(si.VrdBeginKv, si.VrdAanlegKv, si.VrdEindKv, meld);
    NegatieveVoorraden(si.VrdBeginMp, si.VrdAanlegMp, si.VrdEindMp, meld);
    // The calculation weighs each group's use by its energy; the user sees it in kilograms.
    for (const TVoerGebruik& g : kVoerGebruik) {
        // One stock total as a weight: energy when vem is true, otherwise kilograms of product or
        // dry matter, depending on the group.
        const auto term = [&](RecVoorraadTotaal TRekenInvoer::*r, bool vem) -> E {
            const RecVoorraadTotaal& t = ri.*r;
            return vem ? static_cast<E>(t.Hoev) * t.VEM : static_cast<E>(g.product ? t.Hoev : t.KgDs);
        };
        // Opening stock plus lots laid in, less closing stock and both kinds of sales: 100 + 50 -
        // 120 - 0 - 40 = -10.
        const auto gebruik = [&](bool vem) {
            return term(g.begin, vem) + term(g.aanleg, vem) - term(g.eind, vem) - term(g.verkoopBegin, vem) -
                   term(g.verkoopAanleg, vem);
        };
        const E vem = gebruik(true), kg = gebruik(false);
        const std::string zin = "Verbruik " + std::string(g.naam) + " (voorraad begin + aanleg - verkoop - voorraad eind) is negatief: ";
        // Both measures must be negative, and the kilograms still so after rounding, so a deficit
        // of 0.3 kg passes. The continue keeps one group from being reported in kilograms and in
        // minerals.
        if (vem < 0 && Round(kg) < 0) {
            meld(zin, Formaat0(kg), g.product ? " kg." : " kg ds.");
            continue;
        }
        // A closing stock richer in nitrogen or phosphorus than what came in leaves the herd a
        // negative intake of it, and the excretion follows.
        const auto mineraal = [&](float RecVoorraadTotaal::*m) {
            // Content per 1000 of the quantity: 10000 kg at 30 gives 300 kg of the mineral.
            const auto t = [&](RecVoorraadTotaal TRekenInvoer::*r) { return static_cast<E>((ri.*r).Hoev) * (ri.*r).*m / 1000; };
            return t(g.begin) + t(g.aanleg) - t(g.eind) - t(g.verkoopBegin) - t(g.verkoopAanleg);
        };
        // Reports one mineral at most: phosphorus is examined when nitrogen is not short. A
        // deficit that rounds to 0 kg is let through.
        if (const E n = mineraal(&RecVoorraadTotaal::N); Round(n) < 0) meld(zin, Formaat0(n), " kg N.");
        else if (const E p = mineraal(&RecVoorraadTotaal::P); Round(p) < 0) meld(zin, Formaat0(p), " kg P.");
    }
    // Milk powder is fed to the calves only: what is sold beyond the stock leaves them a negative intake.
    E verbruik = 0;
    // Read directly from the entered texts, unlike the groups above, which use the converted
    // totals.
    for (const RecVoorraadPartij& p : si.VrdBeginMp) verbruik += static_cast<E>(TekstNaarGetal(p.Hoev)) - TekstNaarGetal(p.Verk);
    for (const RecVoorraadPartij& p : si.VrdAanlegMp) verbruik += static_cast<E>(TekstNaarGetal(p.Hoev)) - TekstNaarGetal(p.Verk);
    for (const RecVoorraadPartij& p : si.VrdEindMp) verbruik -= TekstNaarGetal(p.Hoev);
    // Infinity and not-a-number are excluded before Round, since such a value cannot be turned
    // into an integer.
    if (std::isfinite(static_cast<double>(verbruik)) && Round(verbruik) < 0)
        meld("Verbruik melkpoeder (voorraad begin + aanleg - verkoop - voorraad eind) is negatief: ",
             Formaat0(verbruik), " kg.");
}

// ==============================================================================================
// Full-cycle checks

// --- A: home-grown feed against the crops grown --------------------------------------------

bool IsEigenTeelt(const RecVoorraadPartij& p) { return TekstNaarGetal(p.Hoev) > 0 && !p.Aankoop; }

// Gives one finding per home-grown batch, with its description after the text. Callers use it once
// they know that the crop concerned has no area at all.
template <typename Lijst>
void GeenEigenTeelt(const Lijst& lijst, string_view tekst, TBevindingen& meld) {
    for (const RecVoorraadPartij& p : lijst)
        if (IsEigenTeelt(p)) meld(tekst, p.Omschr);
}

// The arable crop a home-grown batch of wet feed or concentrate comes from must have an area.
template <typename Lijst>
void HerkomstAkkerbouw(const Lijst& lijst, TvoerCat cat, string_view groep, const TRekenInvoer& ri,
                       const TNormen& normen, TBevindingen& meld) {
    // The list of feeds for this category. SoortNr counts from 1 in it, and a batch carries no
    // other link to the crop it came from.
    const auto& voeders = normen.Normen_Voer().Lijst(cat);
    for (int i = Lijst::Laag; i <= Lijst::Hoog; ++i) {
        const RecVoorraadPartij& p = lijst[i];
        // Bought and empty batches are passed over before their feed number is looked at, so that
        // number may be anything.
        if (!IsEigenTeelt(p)) continue;
        const std::string plaats = std::string(kPlaats) + ", aanleg " + std::string(groep) + " partij " +
                                   IntNaarTekst(i) + " (" + p.Omschr + ")";
        // Checked before it is used as an index one line further on.
        ControleerIndex(plaats, "voersoort", p.SoortNr, 1, static_cast<long long>(voeders.size()));
        const std::int32_t n = voeders[static_cast<std::size_t>(p.SoortNr - 1)].AkkerNr;
        // The crop number in turn indexes Gewassen, so it is checked as well. It comes from the
        // norms and not from the user.
        ControleerIndex(plaats, "akkerbouwgewas", n, 0, 15);
        // Feeds with crop number 0 do not stem from an arable crop, so such a batch has to be
        // marked as bought.
        if (n == 0) {
            meld("Partij voer kan niet van eigen land komen, voer is afkomstig uit fabriek of extern proces: ",
                 p.Omschr);
            continue;
        }
        // An area in one of the three fields is enough, so a crop grown on maize land or grassland
        // also explains the batch.
        const RecAkkerbouwGewas& g = ri.Akkerbouw.Gewassen[n];
        if (Plus(Plus(g.Opp_Akker, g.Opp_Mais), g.Opp_Gras) == 0)
            meld("Partij voer kan niet van eigen land komen, de oppervlakte " +
                     normen.Normen_Akkerbouw()[n].Gewas_Omschr,
                 " is nul: ", p.Omschr);
    }
}

// Grass silage and maize silage need an area of their own crop. Wet feed and concentrates are
// first held against the arable crops as a whole and then against the crop they come from.
void EigenVoer(const TSchermInvoer& si, const TRekenInvoer& ri, const TNormen& normen, TBevindingen& meld) {
    if (ri.OppGrasGewas() == 0)
        GeenEigenTeelt(si.VrdAanlegGk, "Er is geen eigen grasgewas geteeld, voerpartij kan niet van eigen land komen: ",
                       meld);
    if (ri.OppMaisGewas() == 0)
        GeenEigenTeelt(si.VrdAanlegSm,
                       "Er is geen eigen snijmais geteeld, voerpartij kan niet van eigen land komen: ", meld);
    // Kept in a variable because two exclusive cases depend on it: no crops at all, or crops to
    // look through one by one. A batch is thus not reported under both.
    const float akkerGewas = ri.OppAkkerGewas();
    if (akkerGewas == 0) {
        constexpr string_view tekst =
            "Er is geen eigen akkerbouwgewas geteeld, voerpartij kan niet van eigen land komen: ";
        GeenEigenTeelt(si.VrdAanlegNt, tekst, meld);
        GeenEigenTeelt(si.VrdAanlegKv, tekst, meld);
    }
    if (akkerGewas > 0) {
        HerkomstAkkerbouw(si.VrdAanlegNt, voer_nt, "Nt", ri, normen, meld);
        HerkomstAkkerbouw(si.VrdAanlegKv, voer_kv, "Kv", ri, normen, meld);
    }
}

// --- B: areas -----------------------------------------------------------------------------

void Oppervlakten(const TRekenInvoer& ri, TBevindingen& meld) {
    // Collects the areas once and lays the rules out in tables, so that a loop can compare them
    // all in the same way.
    const float natuur = ri.OppNatuur(), graspr = ri.OppGraspr(), mais = ri.OppMais(), akker = ri.OppAkker();
    const TVolgGewas& v = ri.Volggewas;

    // Both sums start with the fallow land. One then adds the main crops only, the other the whole
    // crop area, which may exceed the land when more than one crop is grown in a year.
    float hoofdteelt = ri.Akkerbouw.OppBraak, totaal = ri.Akkerbouw.OppBraak;
    for (const RecAkkerbouwGewas& g : ri.Akkerbouw.Gewassen) {
        hoofdteelt = Plus(hoofdteelt, g.Opp_AkkH);
        totaal = Plus(totaal, g.Opp_Akker);
    }

    // A part may not exceed its whole; fallow plus main crops must equal the arable area.
    struct TRij {
        // False leaves the row out, which is how a rule that starts in a certain year fits in the
        // table.
        bool actief;
        E deel, geheel;
        // Picks the comparison: true asks for equality, false allows the part to be smaller.
        bool gelijk;
        string_view tekst;
    };
    // The rows hold values and not pointers, since many of them are sums or results of methods.
    // With 12 ha of arable land the crops of 2023 and later may add up to 36 ha.
    const TRij rijen[] = {
        {true, ri.Ganzen_Natuur.Opp, natuur, false,
         "Oppervlakte natuurgrasland met ganzenvraat kan niet groter zijn dan oppervlakte natuurgrasland totaal."},
        {true, ri.Ganzen_Graspr.Opp, graspr, false,
         "Oppervlakte productiegrasland met ganzenvraat kan niet groter zijn dan oppervlakte productiegrasland "
         "totaal."},
        {true, hoofdteelt, akker, true,
         "Oppervlakte braak+akkerbouwgewassen hoofdteelt moet gelijk zijn dan de totale oppervlakte akkerbouw."},
        {ri.Jaartal >= 2023, totaal, 3.0L * akker, false,
         "Oppervlakte braak+akkerbouwgewassen totaal kan niet groter zijn dan 3 keer de totale oppervlakte akkerbouw."},
        {true, ri.OppVangMais(), mais, false,
         "Oppervlakte niet-geoogste vanggewassen snijmais kan niet groter zijn dan oppervlakte snijmais totaal."},
        {true, ri.OppVangAkker(), akker, false,
         "Oppervlakte niet-geoogste vanggewassen akkerbouw kan niet groter zijn dan totale oppervlakte akkerbouw."},
        {true, Plus(v.Grasland.Opp.TeeltMais, v.Grasland.Opp.TeeltAkker), graspr, false,
         "Oppervlakte geoogst voor- en/of nagewassen grasland kan niet groter zijn dan totale oppervlakte "
         "productiegrasland."},
        {true, Plus(v.Maisland.Opp.TeeltGras, v.Maisland.Opp.TeeltAkker), mais, false,
         "Oppervlakte geoogst voor- en/of nagewassen snijmais kan niet groter zijn dan oppervlakte snijmais totaal."},
        {true, Plus(v.Akkerland.Opp.TeeltGras, v.Akkerland.Opp.TeeltMais), akker, false,
         "Oppervlakte geoogst voor- en/of nagewassen akkerbouw kan niet groter zijn dan totale oppervlakte "
         "akkerbouw."},
        {true, ri.OppBlijGras, ri.OppGras(), false,
         "Oppervlakte blijvend grasland kan niet groter zijn dan oppervlakte grasland totaal."},
        {true, ri.OppRvoNatuur, natuur, false,
         "Oppervlakte code 332+335+338 kan niet groter zijn dan oppervlakte natuur totaal."},
        {true, Plus(ri.Teeltw_Graspr.OppContinu, ri.Teeltw_Graspr.OppWissel), graspr, false,
         "Oppervlakte productiegrasland continu+wisselteelt kan niet groter zijn dan oppervlakte productiegrasland "
         "totaal."},
        {true, Plus(ri.Teeltw_Mais.OppContinu, ri.Teeltw_Mais.OppWissel), mais, false,
         "Oppervlakte snijmais continu+wisselteelt kan niet groter zijn dan oppervlakte snijmais totaal."},
        {true, Plus(ri.Teeltw_Akker.OppContinu, ri.Teeltw_Akker.OppWissel), akker, false,
         "Oppervlakte akkerbouw continu+wisselteelt kan niet groter zijn dan oppervlakte akkerbouw totaal."},
        {true, ri.Teeltw_Graspr.OppWissel1, ri.Teeltw_Graspr.OppWissel, false,
         "Oppervlakte 1e jaars grasland wisselteelt kan niet groter zijn dan oppervlakte wisselteelt grasland "
         "totaal."},
        {true, ri.Teeltw_Mais.OppWissel1, ri.Teeltw_Mais.OppWissel, false,
         "Oppervlakte 1e jaars snijmais wisselteelt kan niet groter zijn dan oppervlakte wisselteelt snijmais "
         "totaal."},
        {true, ri.Teeltw_Akker.OppWissel1, ri.Teeltw_Akker.OppWissel, false,
         "Oppervlakte 1e jaars akkerbouw wisselteelt kan niet groter zijn dan oppervlakte wisselteelt akkerbouw "
         "totaal."},
    };
    for (const TRij& r : rijen) {
        if (!r.actief) continue;
        // Rounded on both sides: 10.004 ha against 10 ha is 1000 against 1000 and passes, 10.01 ha
        // does not.
        const std::int64_t deel = R100(r.deel), geheel = R100(r.geheel);
        if (r.gelijk ? deel != geheel : deel > geheel) meld(r.tekst);
    }

    struct TWissel {
        // A reference into ri, so the table must not outlive this function.
        const RecTeeltWijze& teelt;
        string_view graslandfase, bouwlandfase;
    };
    const TWissel wissels[] = {
        {ri.Teeltw_Graspr,
         "Oppervlakte wisselteelt productiegrasland is groter dan 0, de duur van de graslandfase kan geen 0 zijn.",
         "Oppervlakte wisselteelt productiegrasland is groter dan 0, de duur van de bouwlandfase kan geen 0 zijn."},
        {ri.Teeltw_Mais,
         "Oppervlakte wisselteelt snijmais is groter dan 0, de duur van de graslandfase kan geen 0 zijn.",
         "Oppervlakte wisselteelt snijmais is groter dan 0, de duur van de bouwlandfase kan geen 0 zijn."},
        {ri.Teeltw_Akker,
         "Oppervlakte wisselteelt akkerbouw is groter dan 0, de duur van de graslandfase kan geen 0 zijn.",
         "Oppervlakte wisselteelt akkerbouw is groter dan 0, de duur van de bouwlandfase kan geen 0 zijn."},
    };
    for (const TWissel& w : wissels) {
        // Land in rotation needs a duration for both phases. Without such land the durations may
        // stay empty.
        if (R100(w.teelt.OppWissel) <= 0) continue;
        if (R100(w.teelt.PcGrasfase) == 0) meld(w.graslandfase);
        if (R100(w.teelt.PcBouwfase) == 0) meld(w.bouwlandfase);
    }

    // The same comparison as in the table above, at a hundredth of a hectare.
    if (R100(ri.OppKlaver) > R100(ri.OppGras()))
        meld("Oppervlakte klaver kan niet groter zijn dan oppervlakte grasland totaal.");
}

// --- C: soil classes --------------------------------------------------------------------------

void Grondsoorten(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    struct TGebruik {
        // Areas are taken from the calculation input, shares from the entered screen input, both
        // for the same land use.
        float opp;
        const arr6& aandelen;
        float organ;
        const RecBodemOrgan& organisch;
        string_view geen100, kustHoog;
    };
    const TGebruik gebruik[] = {
        {ri.OppNatuur(), si.PcBodemNatuur, ri.OppNatuurOrgan(), si.Organ_Natuur,
         "Totale verdeling grondsoorten natuurgrasland is geen 100%.",
         "Totale verdeling over kustvlakte en hooggelegen veen bij natuurgrasland organisch is geen 100%."},
        {ri.OppGraspr(), si.PcBodemGraspr, ri.OppGrasprOrgan(), si.Organ_Graspr,
         "Totale verdeling grondsoorten productiegrasland is geen 100%.",
         "Totale verdeling over kustvlakte en hooggelegen veen bij productiegrasland organisch is geen 100%."},
        {ri.OppMais(), si.PcBodemMais, ri.OppMaisOrgan(), si.Organ_Mais,
         "Totale verdeling grondsoorten snijmais is geen 100%.",
         "Totale verdeling over kustvlakte en hooggelegen veen bij snijmais organisch is geen 100%."},
        {ri.OppAkker(), si.PcBodemAkker, ri.OppAkkerOrgan(), si.Organ_Akker,
         "Totale verdeling grondsoorten akkerbouw is geen 100%.",
         "Totale verdeling over kustvlakte en hooggelegen veen bij akkerbouw organisch is geen 100%."},
    };
    for (const TGebruik& g : gebruik) {
        // Shares are only checked for land that exists. They are rounded after summing, so 60 and
        // 39.6 count as 100.
        if (g.opp > 0 && Round(SomAandelen(g.aandelen)) != 100) meld(g.geen100);
        // The split over coastal plain and high peat concerns organic soil alone, and is asked
        // from 2023 on.
        if (ri.Jaartal >= 2023 && g.organ > 0 && Round(Plus(g.organisch.pcKust, g.organisch.pcHoog)) != 100)
            meld(g.kustHoog);
    }
}

// --- D: soil data sources -------------------------------------------------------------------

void ControleerBodemBronnen(string_view label, const RecBodemMiner& m, TBevindingen& meld) {
    // Start of each finding. The label distinguishes the land use, because this function runs for
    // several of them.
    const std::string begin = "Minerale gronden " + std::string(label);
    // The regional figures and the samples together must cover the whole area, separately for OS,
    // Lutum and CN.
    auto geen100 = [](float regio, float monster) { return Round(Plus(regio, monster)) != 100; };
    if (geen100(m.pcRegio_OS, m.pcMonst_OS)) meld(begin, ": totale areaal databronnen OS is geen 100%.");
    if (geen100(m.pcRegio_LUT, m.pcMonst_LUT)) meld(begin, ": totale areaal databronnen Lutum is geen 100%.");
    if (geen100(m.pcRegio_CN, m.pcMonst_CN)) meld(begin, ": totale areaal databronnen CN is geen 100%.");
    // Below this a value counts as missing, so a tiny remainder of a conversion is treated like 0.
    constexpr E kNul = 0.0001L;
    // A value is required only where its source has a share. With 100 percent regional OS, the
    // regional OS and SOC must be filled and those of the samples may be empty. SOC follows the
    // share of OS, having none itself.
    if (m.pcRegio_OS > 0 && m.Regio_OS < kNul) meld(begin, " - regio: OS is 0.");
    if (m.pcRegio_OS > 0 && m.Regio_SOC < kNul) meld(begin, " - regio: SOC is 0.");
    if (m.pcRegio_LUT > 0 && m.Regio_Lutum < kNul) meld(begin, " - regio: Lutum is 0.");
    if (m.pcRegio_CN > 0 && m.Regio_CN < kNul) meld(begin, " - regio: C/N is 0.");
    if (m.pcMonst_OS > 0 && m.Monst_OS < kNul) meld(begin, " - monsters: OS is 0.");
    if (m.pcMonst_OS > 0 && m.Monst_SOC < kNul) meld(begin, " - monsters: SOC is 0.");
    if (m.pcMonst_LUT > 0 && m.Monst_Lutum < kNul) meld(begin, " - monsters: Lutum is 0.");
    if (m.pcMonst_CN > 0 && m.Monst_CN < kNul) meld(begin, " - monsters: C/N is 0.");
}

void Bodembronnen(const TRekenInvoer& ri, TBevindingen& meld) {
    // Soil sources play a part from 2023 on.
    if (ri.Jaartal < 2023) return;
    if (ri.OppBedrijfOrgan() > 0) {
        struct TOrgan {
            float opp;
            const RecBodemOrgan& bron;
            string_view tekst;
        };
        const TOrgan organen[] = {
            {ri.OppNatuurOrgan(), ri.Organ_Natuur,
             "Organische gronden: totale areaal databronnen is geen 100% bij natuurgrasland."},
            {ri.OppGrasprOrgan(), ri.Organ_Graspr,
             "Organische gronden: totale areaal databronnen is geen 100% bij productiegrasland."},
            {ri.OppMaisOrgan(), ri.Organ_Mais,
             "Organische gronden: totale areaal databronnen is geen 100% snijmaisland."},
            {ri.OppAkkerOrgan(), ri.Organ_Akker,
             "Organische gronden: totale areaal databronnen is geen 100% bij akkerbouwland."},
        };
        // A land use without organic soil is passed over, so its shares may add up to anything.
        for (const TOrgan& o : organen)
            if (o.opp > 0 && Round(Plus(o.bron.pcRegio, o.bron.pcPerceel)) != 100) meld(o.tekst);
        // The CO2 figures are shared by the whole farm, so it is the farm's area of each soil kind
        // that decides whether one is needed.
        if (ri.OppBedrijfOrganK() > 0 && TekstNaarGetal(ri.Organ_Hydro.Kust.co2) == 0)
            meld("Organische gronden: CO2 kustvlakte grond is 0.");
        if (ri.OppBedrijfOrganH() > 0 && TekstNaarGetal(ri.Organ_Hydro.Hoog.co2) == 0)
            meld("Organische gronden: CO2 hooggelegen grond is 0.");
    }
    if (ri.OppBedrijfMiner() > 0) {
        // Each source is checked only if the farm has mineral land that would use it.
        if (ri.OppNatuurMiner() > 0) ControleerBodemBronnen("natuurgrasland", ri.Miner_Natuur, meld);
        if (ri.OppGrasprMinerC() > 0) ControleerBodemBronnen("productiegrasland continuteelt", ri.Miner_GrasCon, meld);
        if (ri.OppBouwMinerC() > 0) ControleerBodemBronnen("bouwland continuteelt", ri.Miner_BouwCon, meld);
        // Fallow counts as continuous arable land once more, so its findings may stand twice.
        if (ri.Akkerbouw.OppBraak > 0 && ri.OppAkkerMiner() > 0)
            ControleerBodemBronnen("bouwland continuteelt", ri.Miner_BouwCon, meld);
        // Rotating land passes through a grass phase and an arable phase, so a single area in
        // rotation calls for both sources.
        if (Plus(Plus(ri.OppGrasprMinerW(), ri.OppMaisMinerW()), ri.OppAkkerMinerW()) > 0) {
            ControleerBodemBronnen("productiegrasland wisselteelt", ri.Miner_GrasWis, meld);
            ControleerBodemBronnen("bouwland wisselteelt", ri.Miner_BouwWis, meld);
        }
    }
}

// --- E: the other arable crop ---------------------------------------------------------------

void OverigAkkerbouw(const TRekenInvoer& ri, TBevindingen& meld) {
    if (ri.Jaartal < 2021) return;
    // Crop 15 is the one without fixed contents in these checks, which is why the contents of its
    // product are asked here.
    const RecAkkerbouwGewas& g = ri.Akkerbouw.Gewassen[15];
    // Contents matter only when a quantity is given; the negated comparison also stops on a value
    // that is not a number.
    if (!(g.HpHoev[4] > 0)) return;
    if (g.HpGehAfN == 0) meld("Overig akkerbouw gewas: N-gehalte van afgevoerd product is niet ingevuld.");
    if (g.HpGehAfP == 0) meld("Overig akkerbouw gewas: P-gehalte van afgevoerd product is niet ingevuld.");
}

// --- F: manure stocks and flows -------------------------------------------------------------

// Stocks and flows of less than a tenth of a tonne carry no content worth checking.
bool HeeftHoeveelheid(float ton) { return std::fabs(static_cast<E>(ton)) > 0.1L; }

// Stocks are entered with their contents, so these can be compared directly. The minimum itself is
// refused: with a minimum of 0.5 a content of 0.5 is reported.
void ControleerGehalte(string_view label, const RecMestVrd& vrd, float minN, float minP, TBevindingen& meld) {
    if (!HeeftHoeveelheid(vrd.ton)) return;
    if (vrd.ghN <= minN) meld(label, ": N-gehalte is ongeldig.");
    if (vrd.ghP2O5 <= minP) meld(label, ": P2O5-gehalte is ongeldig.");
}

// Flows are entered in kilograms, so the content has to be derived: 160 kg N in 40 tonnes is 4 per
// tonne. The findings therefore speak of a quantity and not of a content.
void ControleerHoeveelheid(string_view label, const RecMestA& stroom, float minN, float minP, TBevindingen& meld) {
    if (!HeeftHoeveelheid(stroom.Ton)) return;
    if (VeiligDelen(stroom.kgN, stroom.Ton) <= minN) meld(label, ": N-hoeveelheid is ongeldig.");
    if (VeiligDelen(stroom.kgP2O5, stroom.Ton) <= minP) meld(label, ": P2O5-hoeveelheid is ongeldig.");
}

// Minimum contents, kg per tonne; -1 accepts every content from 0 on.
template <typename Rec>
struct TMestRij {
    // One row type serves both tables. Rec decides whether a row points at a stock or at a flow,
    // and so which of the two functions above fits it.
    string_view label;
    Rec TSchermInvoer::*rec;
    float minN, minP;
};

// Eleven kinds of manure, first as opening and then as closing stock. A kind has the same minimums
// in both halves, so a change to one row belongs in its counterpart too.
constexpr TMestRij<RecMestVrd> kVoorraden[] = {
    {"Beginvoorraad drijfmest graasdieren", &TSchermInvoer::DmGraasVrd_Begin, 0.5f, 0.01f},
    {"Beginvoorraad vaste mest graasdieren", &TSchermInvoer::VmGraasVrd_Begin, 0.5f, 0.5f},
    {"Beginvoorraad drijfmest staldieren", &TSchermInvoer::DmStalVrd_Begin, 0.5f, 0.01f},
    {"Beginvoorraad vaste mest staldieren", &TSchermInvoer::VmStalVrd_Begin, 0.5f, 0.5f},
    {"Beginvoorraad compost,champost", &TSchermInvoer::CompostVrd_Begin, 0.1f, 0.1f},
    {"Beginvoorraad dunne fractie", &TSchermInvoer::FracDunVrd_Begin, 0.1f, 0.01f},
    {"Beginvoorraad dikke fractie", &TSchermInvoer::FracDikVrd_Begin, 0.1f, 0.1f},
    {"Beginvoorraad digestaat", &TSchermInvoer::DigestVrd_Begin, 0.5f, 0.5f},
    {"Beginvoorraad spuiwater,stripwater", &TSchermInvoer::RenuWatVrd_Begin, 0.1f, -1.0f},
    {"Beginvoorraad mineralenconcentraat", &TSchermInvoer::MinConcVrd_Begin, 0.1f, -1.0f},
    {"Beginvoorraad overige mest", &TSchermInvoer::OverigVrd_Begin, 0.1f, -1.0f},
    {"Eindvoorraad drijfmest graasdieren", &TSchermInvoer::DmGraasVrd_Eind, 0.5f, 0.01f},
    {"Eindvoorraad vaste mest graasdieren", &TSchermInvoer::VmGraasVrd_Eind, 0.5f, 0.5f},
    {"Eindvoorraad drijfmest staldieren", &TSchermInvoer::DmStalVrd_Eind, 0.5f, 0.01f},
    {"Eindvoorraad vaste mest staldieren", &TSchermInvoer::VmStalVrd_Eind, 0.5f, 0.5f},
    {"Eindvoorraad compost,champost", &TSchermInvoer::CompostVrd_Eind, 0.1f, 0.1f},
    {"Eindvoorraad dunne fractie", &TSchermInvoer::FracDunVrd_Eind, 0.1f, 0.01f},
    {"Eindvoorraad dikke fractie", &TSchermInvoer::FracDikVrd_Eind, 0.1f, 0.1f},
    {"Eindvoorraad digestaat", &TSchermInvoer::DigestVrd_Eind, 0.5f, 0.5f},
    {"Eindvoorraad spuiwater,stripwater", &TSchermInvoer::RenuWatVrd_Eind, 0.1f, -1.0f},
    {"Eindvoorraad mineralenconcentraat", &TSchermInvoer::MinConcVrd_Eind, 0.1f, -1.0f},
    {"Eindvoorraad overige mest", &TSchermInvoer::OverigVrd_Eind, 0.1f, -1.0f},
};

// Digestate flows accept any phosphate content, unlike digestate stocks.
constexpr TMestRij<RecMestA> kStromen[] = {
    {"Aanvoer drijfmest graasdieren", &TSchermInvoer::DmGraasAan, 0.5f, 0.01f},
    {"Aanvoer vaste mest graasdieren", &TSchermInvoer::VmGraasAan, 0.5f, 0.5f},
    {"Aanvoer drijfmest staldieren", &TSchermInvoer::DmStalAan, 0.5f, 0.01f},
    {"Aanvoer vaste mest staldieren", &TSchermInvoer::VmStalAan, 0.5f, 0.5f},
    {"Aanvoer compost,champost", &TSchermInvoer::CompostAan, 0.1f, 0.1f},
    {"Aanvoer dunne fractie", &TSchermInvoer::FracDunAan, 0.1f, 0.01f},
    {"Aanvoer dikke fractie", &TSchermInvoer::FracDikAan, 0.1f, 0.1f},
    {"Aanvoer digestaat", &TSchermInvoer::DigestAan, 0.5f, -1.0f},
    {"Aanvoer spuiwater,stripwater", &TSchermInvoer::RenuWatAan, 0.1f, -1.0f},
    {"Aanvoer mineralenconcentraat", &TSchermInvoer::MinConcAan, 0.1f, -1.0f},
    {"Aanvoer overige mest", &TSchermInvoer::OverigAan, 0.1f, -1.0f},
    {"Afvoer drijfmest graasdieren", &TSchermInvoer::DmGraasAfv, 0.5f, 0.01f},
    {"Afvoer vaste mest graasdieren", &TSchermInvoer::VmGraasAfv, 0.5f, 0.5f},
    {"Afvoer drijfmest staldieren", &TSchermInvoer::DmStalAfv, 0.5f, 0.01f},
    {"Afvoer vaste mest staldieren", &TSchermInvoer::VmStalAfv, 0.5f, 0.5f},
    {"Afvoer compost,champost", &TSchermInvoer::CompostAfv, 0.1f, 0.1f},
    {"Afvoer dunne fractie", &TSchermInvoer::FracDunAfv, 0.1f, 0.01f},
    {"Afvoer dikke fractie", &TSchermInvoer::FracDikAfv, 0.1f, 0.1f},
    {"Afvoer digestaat", &TSchermInvoer::DigestAfv, 0.5f, -1.0f},
    {"Afvoer spuiwater,stripwater", &TSchermInvoer::RenuWatAfv, 0.1f, -1.0f},
    {"Afvoer mineralenconcentraat", &TSchermInvoer::MinConcAfv, 0.1f, -1.0f},
    {"Afvoer overige mest", &TSchermInvoer::OverigAfv, 0.1f, -1.0f},
};

// Works on the entered input alone. Slurry and solid manure of grazing animals are taken together,
// so one of them is enough, and less than one tonne counts as none.
void Mest(const TSchermInvoer& si, TBevindingen& meld) {
    if (Plus(si.DmGraasVrd_Begin.ton, si.VmGraasVrd_Begin.ton) < 1)
        meld("Er is geen beginvoorraad graasdieren mest opgegeven.");
    if (Plus(si.DmGraasVrd_Eind.ton, si.VmGraasVrd_Eind.ton) < 1)
        meld("Er is geen eindvoorraad graasdieren mest opgegeven.");
    // Stocks first, then flows, in the order of the tables.
    for (const auto& r : kVoorraden) ControleerGehalte(r.label, si.*r.rec, r.minN, r.minP, meld);
    for (const auto& r : kStromen) ControleerHoeveelheid(r.label, si.*r.rec, r.minN, r.minP, meld);
}

// --- G: external digestion ------------------------------------------------------------------

void ExterneVergisting(const TRekenInvoer& ri, TBevindingen& meld) {
    // Manure digested elsewhere must have left the farm, so it is bounded by the slurry removed.
    // Equal amounts pass, and no rounding is applied.
    if (ri.DmGraasAfv.Ton < ri.MestVergisting_Ext.Hoev_Ton)
        meld("De hoeveelheid externe vergiste mest kan niet groter zijn dan de hoeveelheid afgevoerde graasdieren "
             "drijfmest.");
}

// --- H: mineral fertiliser ------------------------------------------------------------------

void Kunstmest(const TRekenInvoer& ri, TBevindingen& meld) {
    // Links a kind for Toediening to the matching field of the farm totals. The two have to name
    // the same nutrient, or use and application of different things are subtracted.
    struct TSoort {
        TkmSoort soort;
        float RecKmTotaal::*verbruik;
        string_view tekst;
    };
    static constexpr TSoort soorten[] = {
        {km_namm, &RecKmTotaal::kgNamm, "Toediening stikstofkunstmest (ammonium) is negatief."},
        {km_nnit, &RecKmTotaal::kgNnit, "Toediening stikstofkunstmest (nitraat) is negatief."},
        {km_nure, &RecKmTotaal::kgNure, "Toediening stikstofkunstmest (ureum) is negatief."},
        {km_fosf, &RecKmTotaal::kgFosf, "Toediening fosfaatkunstmest is negatief."},
        {km_kali, &RecKmTotaal::kgKali, "Toediening kalikunstmest is negatief."},
        {km_lime, &RecKmTotaal::kgLime, "Toediening kalkkunstmest-kalksteen is negatief."},
        {km_dolo, &RecKmTotaal::kgDolo, "Toediening kalkkunstmest-dolomiet is negatief."},
    };
    // More applied than used, by over a kilogram.
    for (const TSoort& s : soorten) {
        // Use of the farm minus what was applied on all land. VerdeelRestant does not go below 0,
        // so too much assigned to particular crops shows up here: 500 kg used and 502 kg applied
        // gives -2 and a finding, 500.5 kg does not.
        const float rest =
            static_cast<float>(static_cast<E>(ri.Km.Verbruik().*s.verbruik) - ri.Km.Toediening(grond_t, 0, s.soort));
        if (rest < -1) meld(s.tekst);
    }
}

// --- I: application methods -----------------------------------------------------------------

void Toedieningsmethoden(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    // Generic because the methods come in arrays of different lengths.
    auto geen100 = [](const auto& aandelen) { return Round(SomAandelen(aandelen)) != 100; };
    // The grassland shares are asked unconditionally, those for arable land only when slurry goes
    // to maize or arable land.
    if (geen100(si.PcMethodeDmGras)) meld("Totale verdeling toediening dunne mest op grasland is geen 100%.");
    if (Plus(ri.DmGraasMaisHa, ri.DmGraasAkkerHa) > 0 && geen100(si.PcMethodeDmBouw))
        meld("Totale verdeling toediening dunne mest op bouwland is geen 100%.");
    // Mineral concentrate follows the same pattern as slurry, but only when its use is switched
    // on.
    if (si.jnMinConc && geen100(si.PcMethodeMcGras))
        meld("Totale verdeling toediening mineralenconcentraat op grasland is geen 100%.");
    if (si.jnMinConc && Plus(ri.MinConcMaisHa, ri.MinConcAkkerHa) > 0 && geen100(si.PcMethodeMcBouw))
        meld("Totale verdeling toediening mineralenconcentraat op bouwland is geen 100%.");
    if (ri.Km.Verbruik().kgNure > 0) {
        // Decides which shares matter. At 100 percent liquid the granular methods are not asked,
        // at 0 percent the liquid ones are not, and in between both are. Rounding makes 99.7 count
        // as entirely liquid.
        const std::int64_t vloeibaar = Round(ri.Km.NurePcVlb());
        if (vloeibaar != 100 && geen100(si.PcMethodeUreKor))
            meld("Totale verdeling methode toediening gekorrelde ureumkunstmest is geen 100%.");
        if (vloeibaar > 0 && geen100(si.PcMethodeUreVlb))
            meld("Totale verdeling methode toediening vloeibare ureumkunstmest is geen 100%.");
    }
}

// --- J: milking parlours --------------------------------------------------------------------

void Melkstallen(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    if (ri.TypeZUZ != "MK") return;
    // The shares of the two parlours together must be exactly 100; these are whole numbers, so no
    // rounding is needed.
    const ArrMelkstallen& m = si.Melkstallen;
    // Integers from input, added without overflow.
    if (static_cast<long long>(m[1].PcAandeel) + m[2].PcAandeel != 100)
        meld("Totaal aandeel types melkstal is geen 100%. ");
    // A parlour with a share has to have something to milk with. One without a share may be left
    // empty.
    for (int p = 1; p <= 2; ++p)
        if (m[p].PcAandeel > 0 && static_cast<long long>(m[p].nMelkstellen) + m[p].nAmsSystemen == 0)
            meld("Geen melkstellen of AMS-systemen ningevuld voor melkstal ", IntNaarTekst(p), ". ");
}

// --- K and L: bedding -----------------------------------------------------------------------

void StrooiselPartijen(const TSchermInvoer& si, const TRekenInvoer& ri, TBevindingen& meld) {
    // The straw of the farm's own arable branch is the grid's first row, which the window holds
    // to the same rule: no more sold and left at the end than the crops gave.
    const float eigen = static_cast<float>(static_cast<E>(ri.StrAkkerbouw.kg) - TekstNaarGetal(si.StrooiIntern_Afv) -
                                           TekstNaarGetal(si.StrooiIntern_Ev));
    // Rounded to whole kilograms, so a small difference between the calculated straw and the
    // entered amounts is tolerated.
    if (Round(eigen) < 0) meld("Verbruik strooisel is negatief: ", "Levering akkerbouw");
    for (const RecStrooiselPartij& p : si.Strooisels) {
        // Rows without a description are unused and are skipped, whatever quantities they hold.
        if (p.Omschr.empty()) continue;
        // Supply less removal plus opening less closing stock: 1000 - 0 + 200 - 1300 = -100 is
        // reported.
        const float verbruik = static_cast<float>(static_cast<E>(TekstNaarGetal(p.Aanvoer)) -
                                                  TekstNaarGetal(p.Afvoer) + TekstNaarGetal(p.VrdBegin) -
                                                  TekstNaarGetal(p.VrdEind));
        if (Round(verbruik) < 0) meld("Verbruik strooisel is negatief: ", p.Omschr);
    }
}

void StrooiselTotalen(const TRekenInvoer& ri, TBevindingen& meld) {
    struct TSoort {
        // Refers to the totals per kind of bedding in ri, which already combine the batches.
        const RecStrSoort& rec;
        string_view verbruik, toedeling;
    };
    const TSoort soorten[] = {
        {ri.Strooisel_Stro, "Verbruik stro als strooisel is negatief: ",
         "Toedeling stro als strooisel is ongelijk aan 100%: "},
        {ri.Strooisel_Zaag, "Verbruik zaagsel als strooisel is negatief: ",
         "Toedeling zaagsel als strooisel is ongelijk aan 100%: "},
        {ri.Strooisel_Kalk, "Verbruik kalk als strooisel is negatief: ",
         "Toedeling kalk als strooisel is ongelijk aan 100%: "},
        {ri.Strooisel_Over, "Verbruik overig strooisel is negatief: ",
         "Toedeling overig strooisel is ongelijk aan 100%: "},
    };
    // A negative figure among mass, nitrogen and phosphorus is enough, and the finding then shows
    // the three together. N or P can be short while the mass is not, when the closing stock is
    // richer.
    for (const TSoort& s : soorten) {
        const RecStrTotaal& v = s.rec.Verbruik;
        if (Round(v.kg) < 0 || Round(v.kgN) < 0 || Round(v.kgP) < 0)
            meld(s.verbruik, Formaat0(v.kg) + " kg, " + Formaat0(v.kgN) + " kg N, ", Formaat0(v.kgP) + " kg P");
    }
    // A separate loop, so the findings on use come before those on allocation.
    for (const TSoort& s : soorten) {
        const RecStrooiBest& b = s.rec.Bestemming;
        // The three destinations have to divide the use completely: 70, 20 and 5 gives 95 and a
        // finding. Without use there is nothing to divide.
        const float som = Plus(Plus(b.Melkvee, b.OvGraas), b.Intensief);
        if (Round(s.rec.Verbruik.kg) > 0 && Round(som) != 100) meld(s.toedeling, Formaat0(som), "%");
    }
}

// --- M: energy for heating water in the milking parlours -------------------------------------

void EnergieMelkstallen(const TRekenInvoer& ri, TBevindingen& meld) {
    struct TDrager {
        // Sought in the capitalised name of the energy source, so the key needs only to be a
        // distinctive part of that name.
        string_view sleutel;
        // Two ways of establishing that a carrier is there: a presence flag for years before 2023,
        // and a registration flag with the registered use from 2023 on.
        bool TRekenInvoer::*aanwezig;
        bool TRekenInvoer::*geregistreerd;
        RecEneRegis RecEneVerbruikRegis::*verbruik;
        string_view nietAanwezig, nietVoorBedrijf;
    };
    static constexpr TDrager dragers[] = {
        {"ELEK", &TRekenInvoer::jnEneAanw_Elek, &TRekenInvoer::jnEneRegis_Elek, &RecEneVerbruikRegis::Elek,
         "Energiebron voor verwarmen water is elektriciteit, maar er is geen elektriciteit aanwezig.",
         "Energiebron voor verwarmen water is elektriciteit, maar er is geen elektriciteit aanwezig voor het "
         "bedrijf."},
        {"AARD", &TRekenInvoer::jnEneAanw_Gas, &TRekenInvoer::jnEneRegis_Gas, &RecEneVerbruikRegis::Gas,
         "Energiebron voor verwarmen water is aardgas, maar er is geen aardgas aanwezig.",
         "Energiebron voor verwarmen water is aardgas/biogas, maar er is geen aardgas/biogas aanwezig voor het "
         "bedrijf."},
        {"PROP", &TRekenInvoer::jnEneAanw_Prop, &TRekenInvoer::jnEneRegis_Prop, &RecEneVerbruikRegis::Prop,
         "Energiebron voor verwarmen water is propaan, maar er is geen propaan aanwezig.",
         "Energiebron voor verwarmen water is propaan, maar er is geen propaan aanwezig voor het bedrijf."},
        {"OLIE", &TRekenInvoer::jnEneAanw_Olie, &TRekenInvoer::jnEneRegis_Olie, &RecEneVerbruikRegis::Olie,
         "Energiebron voor verwarmen water is stookolie, maar er is geen stookolie aanwezig.",
         "Energiebron voor verwarmen water is stookolie, maar er is geen stookolie aanwezig voor het bedrijf."},
    };
    for (int p = 1; p <= 2; ++p) {
        const RecMelkstal& stal = ri.Melkstallen[p];
        // A parlour that is not in use, or for which no source was chosen, has nothing to check.
        if (!(stal.PcAandeel > 0 && stal.EnergieBronNr > 0)) continue;
        // A source that is none of the four the bounds name.
        if (stal.EnergieBronNr > TekstTabel4::Hoog) continue;
        // The number is used as an index into the names right after this.
        ControleerIndex(std::string(kPlaats) + ", melkstal " + IntNaarTekst(p), "energiebron", stal.EnergieBronNr,
                        TekstTabel4::Laag, TekstTabel4::Hoog);
        // A copy, since the capitals are needed for the comparison only and the table of names
        // stays as it is.
        std::string bron(EnergieBronNamen[stal.EnergieBronNr]);
        for (char& c : bron) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const TDrager& d : dragers) {
            // A name that contains none of the keys passes through the loop without a finding.
            if (bron.find(d.sleutel) == std::string::npos) continue;
            // Before 2023 the presence flag settles it. Later the registered use for the farm must
            // be at least a whole unit after rounding, and a carrier that is not registered is
            // left alone.
            if (ri.Jaartal < 2023) {
                if (!(ri.*d.aanwezig)) meld(d.nietAanwezig);
            } else if (ri.*d.geregistreerd && Round((ri.EneVerbruikRegis.*d.verbruik).Bedrijf) == 0) {
                meld(d.nietVoorBedrijf);
            }
        }
    }
}

// --- N: own energy production ---------------------------------------------------------------

void EigenEnergie(const TRekenInvoer& ri, TBevindingen& meld) {
    const RecEneVerbruikRegis& r = ri.EneVerbruikRegis;
    // Electricity is checked from 2021 on; the same two checks for biogas below have no starting
    // year.
    if (ri.Jaartal >= 2021) {
        if (ri.EneProdEleBedr < ri.EneProdEleTerug)
            meld("Teruglevering elektriciteit is groter dan de productie aan elektriciteit op bedrijf.");
        // Produced less returned, plus what was taken in total, less the part for other purposes:
        // 10000 - 8000 + 5000 - 1000 = 6000 kWh for the farm.
        const float v = static_cast<float>(static_cast<E>(ri.EneProdEleBedr) - ri.EneProdEleTerug + r.Elek.Totaal -
                                           r.Elek.Overig);
        if (Round(v) < 0) meld("Verbruik elektriciteit bedrijf (excl. overig) is negatief: ", Formaat0(v), " kWh.");
    }
    // Returning exactly as much as was produced is allowed.
    if (ri.EneProdGasBedr < ri.EneProdGasTerug)
        meld("Teruglevering biogas is groter dan de productie aan biogas op bedrijf.");
    const float g =
        static_cast<float>(static_cast<E>(ri.EneProdGasBedr) - ri.EneProdGasTerug + r.Gas.Totaal - r.Gas.Overig);
    // Rounded to whole units, so a remainder just below 0 is accepted.
    if (Round(g) < 0) meld("Verbruik aardgas/biogas bedrijf (excl. overig) is negatief: ", Formaat0(g), " kWh.");
}

// --- O: manure digestion and energy production ----------------------------------------------

void Vergisting(const TRekenInvoer& ri, TBevindingen& meld) {
    const float vergister = ri.MestVergisting_Bed.Hoev_Ton;
    // The biomass share of the electricity produced, in whole percents. It connects the digester
    // with the electricity in the checks below.
    const std::int64_t biomassa = Round(ri.EneProdEleHerk[3]);
    if (ri.Jaartal >= 2022) {
        // The origins have to add up to 100 only when there is electricity of which the origin can
        // be asked.
        if (ri.EneProdEleAanw && Round(ri.EneProdEleBedr) > 0 && Round(SomAandelen(ri.EneProdEleHerk)) != 100)
            meld("Totale herkomst elektriciteitsproductie is geen 100%.");
        // From digester to energy: its output must appear as gas or as electricity from biomass.
        // The two findings exclude each other, and production of gas satisfies both.
        if (vergister > 0) {
            if (!ri.EneProdEleAanw && !ri.EneProdGasAanw)
                meld("Er is een mestvergister aanwezig, maar geen energieproductie opgegeven.");
            else if (!ri.EneProdGasAanw && biomassa == 0)
                meld("Er is een mestvergister aanwezig, maar geen herkomst biomassa opgegeven.");
        }
    }
    // The reverse direction, from 2023 on: energy that needs a digester requires one. A digested
    // amount that rounds to 0 tonnes counts as no digester.
    if (ri.Jaartal >= 2023) {
        if (ri.EneProdEleAanw && biomassa > 0 && Round(vergister) == 0)
            meld("Bij productie elektriciteit is herkomst biomassa opgegeven, maar er is geen mestvergister aanwezig.");
        if (ri.EneProdGasAanw && Round(vergister) == 0)
            meld("Er is opgewaardeerd biogas geproduceerd, maar er is geen mestvergister aanwezig.");
    }
}

// Runs the groups for a full cycle in a fixed order. They do not depend on one another's outcome,
// so the order matters for the text alone.
void Kringloop(const TSchermInvoer& si, const TRekenInvoer& ri, const TNormen& normen, TBevindingen& meld) {
    EigenVoer(si, ri, normen, meld);
    Oppervlakten(ri, meld);
    Grondsoorten(si, ri, meld);
    // The soil sources are converted only for a full-cycle calculation; without it there is
    // nothing of them to check.
    if (ri.jnRekenKringloop) Bodembronnen(ri, meld);
    OverigAkkerbouw(ri, meld);
    Mest(si, meld);
    ExterneVergisting(ri, meld);
    Kunstmest(ri, meld);
    Toedieningsmethoden(si, ri, meld);
    Melkstallen(si, ri, meld);
    StrooiselPartijen(si, ri, meld);
    StrooiselTotalen(ri, meld);
    EnergieMelkstallen(ri, meld);
    EigenEnergie(ri, meld);
    Vergisting(ri, meld);
}

}  // namespace

std::string BevindingenInvoer(const TSchermInvoer& si, const TRekenInvoer& ri, const TNormen& normen) {
    // The groups below write into this one text. Those kept elsewhere receive the string itself
    // and those here the object, so their findings mix in order of calling.
    TBevindingen meld;
    BevindingenBegrenzing(si, ri, meld.Tekst());
    Identiteit(si, ri, meld);
    AandeelMelkvee(si, ri, meld);
    Jongvee(ri, meld);
    Melk(si, ri, meld);
    Stallen(ri, meld);
    Stalcodes(ri, normen, meld);
    BevindingenMestopslag(si, meld.Tekst());
    Weideseizoen(ri, meld);
    Grasland(si, ri, meld);
    Gebruiksnormen(si, ri, meld);
    Voerhoeveelheden(si, ri, meld);
    // The cycle groups cover data that other calculations do not ask for, such as soil and manure
    // contents. Two flags can call for them.
    if (ri.jnRekenKringloop || ri.jnRekenMarvic) Kringloop(si, ri, normen, meld);
    BevindingenBladen(si, ri, meld.Tekst());
    // Tekst returns a reference to a member, so without the move the text would be copied.
    return std::move(meld.Tekst());
}

// Adds the verdict to the findings. These already end with a line feed, so the one in front of the
// closing sentence makes a blank line. The library form leaves out the heading with the year.
std::string OordeelInvoer(std::int32_t jaartal, const std::string& bevindingen, bool bibliotheek) {
    if (bibliotheek) return bevindingen + "\nDit bedrijf kan niet doorgerekend worden, de invoer is niet consistent.";
    return "Bedrijf " + IntNaarTekst(jaartal) + "\n\n" + bevindingen +
           "\nDit bedrijf kan niet doorgerekend worden, de invoer is niet consistent of valide.";
}

bool ControleerInvoer(const TSchermInvoer& si, const TRekenInvoer& ri, const TNormen& normen, TMeldingen* lijst) {
    const std::string bevindingen = BevindingenInvoer(si, ri, normen);
    // No findings means approval without a message. Callers should take false as the sign not to
    // calculate.
    if (bevindingen.empty()) return true;
    // Everything found goes out as one error message, so the user can correct the whole plan in
    // one go. The processing mode selects the wording.
    MeldingMetLijst(lijst, OordeelInvoer(si.Jaartal, bevindingen, Verwerkingsmodus() == modus_bibliotheek), mtError,
                    mbOK, 0);
    return false;
}

}  // namespace tolvane
