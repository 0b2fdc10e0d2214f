/*
 * Turns key figures into plausibility signals: records of ready-made texts, appended to a list for
 * the input or the result of a farm-year. CheckSignaleringen is the way in: it empties one list,
 * then passes each category's rules a TSignaalBron that carries the data, the running category and
 * that list. Rules kept as rows run through LoopRegels, and every signal made here ends in
 * VoegSignaalToe, which drops plausible values and builds number, code, mark and advice for the
 * rest. The label, limit and advice tables are constant, so the list being filled is the state
 * that changes during an evaluation.
 */
#include "results/signals.h"

#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "calc/driver/history.h"
#include "model/error.h"

namespace tolvane {

// Name and code of a stock share an index that starts at 1, so the two tables must keep the same
// order: index 2 gives "Voorraad aanleg" with "AV_".
const Arr<std::string_view, 1, 3> SignVoorraadNaam{{"Voorraad begin", "Voorraad aanleg", "Voorraad eind"}};
const Arr<std::string_view, 1, 3> SignVoorraadCode{{"BV_", "AV_", "EV_"}};
// The feed group tables below are parallel and start at 0; moving an entry in one means moving it
// in the others. This one has the plural labels and the next the singular, as in "Melkproducten"
// and "Melkproduct" at index 5; groups 0 and 3 read the same in both.
const Arr<std::string_view, 0, 5> SignVoerGroepMv{{"Hooi/natuurvoer", "Grasland producten", "Snijmais producten",
                                                   "Overig rv/vochtr bp", "Krachtvoeders", "Melkproducten"}};
const Arr<std::string_view, 0, 5> SignVoerGroepEv{{"Hooi/natuurvoer", "Grasland product", "Snijmais product",
                                                   "Overig rv/vochtr bp", "Krachtvoeder", "Melkproduct"}};
// The same group codes twice, with and without the trailing underscore: group 2 is "SM_" here and
// "SM" in SignVoerGroepKort.
const Arr<std::string_view, 0, 5> SignVoerGroepCode{{"BH_", "GK_", "SM_", "OV_", "KV_", "MP_"}};
const Arr<std::string_view, 0, 5> SignVoerGroepKort{{"BH", "GK", "SM", "OV", "KV", "MP"}};
const Arr<std::string_view, 0, 2> SignMestLabel{{"Ton mest", "Kg N", "Kg P2O5"}};
// One number per feed group, in the index order of the labels above: index 2, the maize group, has
// 25.
const Arr<std::int32_t, 0, 5> SignAantalPartijen{{40, 40, 25, 60, 60, 15}};
// Each row gives both lower bounds first and then both upper ones, following TMestGrens. Row 1
// therefore reads as N from 1.4 to 6.4 and P from 0.2 to 2.6, not as two adjacent pairs.
const Arr<TMestGrens, 1, 4> SignMestGrenzen{{
    {"Drijfmest graasdieren", 1.4F, 0.2F, 6.4F, 2.6F},
    {"Vaste mest graasdieren", 0.2F, 0.2F, 21.6F, 16.9F},
    {"Drijfmest staldieren", 1.0F, 0.2F, 14.9F, 12.1F},
    {"Vaste mest staldieren", 0.2F, 0.2F, 56.7F, 41.1F},
}};

namespace {

// The advice texts, byte for byte.
const std::vector<std::pair<std::string_view, std::string>>& AdviesTabel() {
    // Built on the first call and constant afterwards, which lets SignaalAdvies keep pointers to
    // these strings. A run of X's marks a word that VoegSignaalToe fills in by the side on which
    // the value falls out: four X's in C17 become "laag" or "hoog", five in D11 to D14 become
    // "lager" or "hoger". A new text with such a word must use the same lengths.
    static const std::vector<std::pair<std::string_view, std::string>> t = {
        {"A1", "Controleer het aantal afgevoerde koeien (cat.100) en intern aangevoerde weidekoeien en zoogkoeien (cat.120)"},
        {"A2", "Controleer het aantal afgevoerde nuka en intern aangevoerde kalveren (cat.115 en cat.117)"},
        {"A3", "Controleer de ingevoerde waarde(n) van het kengetal"},
        {"A4", "Controleer of het aantal uren overeen komt met opgave bij uw melkafnemer"},
        {"A5", "Aandeel overige graasdieren is te hoog om mee te mogen doen aan de ZUZ"},
        {"A6", "Aandeel koeien in melkvee is te laag om mee te mogen doen aan de ZUZ"},
        {"A7", "Meetmelkproductie per koe is te laag om mee te mogen doen aan de ZUZ"},
        {"A8", "Meetmelkproductie per koe is te hoog om mee te mogen doen aan de ZUZ"},
        {"A9", "Controleer aandeel drijfmest bij koeien"},
        {"A10", "Controleer aandeel drijfmest bij kalveren"},
        {"A11", "Controleer aantal aangevoerde dieren van deze categorie"},
        {"A12", "Controleer de beginvoorraad van deze voercategorie, deze moet gelijk zijn aan de eindvoorraad vorig jaar"},
        {"A13", "Het verbruik obv de ingevoerde voorraden is negatief, controleer de voorraden, aanleg, aankoop en verkoop"},
        {"A14", "Het mineralenverbruik obv de ingevoerde voorraden is positief maar het kvem-verbruik is nul, controleer de gehalten"},
        {"A15", "Deze voerpartij in de eindvoorraad is niet aanwezig in de beginvoorraad of aanleg, controleer de gehalten en aankoop"},
        {"A16", "De aankoop van deze voercategorie bestaat voor meer dan de helft uit overige soorten, controleer de voersoorten van de voerpartijen"},
        {"A17", "Zowel afvoer als aanvoer van snijmais op bedrijf"},
        {"B1", "Deze voerpartij kan niet afkomstig zijn van eigen natuurgrasland, controleer voersoort en/of oppervlakte natuurgrasland"},
        {"B2", "Hoeveelheid van deze voerpartij is negatief, controleer de hoeveelheid"},
        {"B3", "Gehalte in deze voerpartij ligt buiten grenswaarden, controleer het gehalte"},
        {"B4", "Waarde van dit voer ligt buiten grenswaarden, controleer de waarde"},
        {"B5", "CO2-waarde voer aangepast naar deze standaard, geen specifieke CO2-waarde aangeleverd"},
        {"B6", "CH4-waarde voer aangepast naar deze standaard, geen specifieke CH4-waarde aangeleverd"},
        {"B7", "Gehalte in deze strooiselpartij ligt buiten grenswaarden, controleer het gehalte"},
        {"C1", "Maïsopbrengst per ha ligt buiten grenswaarden, controleer hoeveelheid aanleg en vinkjes bij aankoop maïs"},
        {"C2", "Opbrengst per ha eigen gevoerde akkerbouwgewassen ligt buiten grenswaarden, controleer hoeveelheid aanleg en vinkjes bij aankoop akkerbouwgewassen"},
        {"C3", "Opbrengst per ha akkerbouwgewassen totaal ligt buiten grenswaarden, controleer opbrengsten bij aanleg voer en akkerbouw"},
        {"C4", "Niet alle hectares akkerbouw zijn toebedeeld, controleer de verdeling van de oppervlakte akkerbouw over de gewassen"},
        {"C5", "Schade door ganzenvraat is onwaarschijnlijk, controleer de invoer met het schaderapport"},
        {"C6", "Mineralengehalte per ton mest \"intensieve tak\" ligt buiten grenswaarden, controleer de netto stalbalans en het aantal gem. aanwezige dieren"},
        {"C7", "Mineralengehalte per ton aangevoerde mest ligt buiten grenswaarden, controleer de mestaanvoer"},
        {"C8", "Mineralengehalte per ton afgevoerde mest ligt buiten grenswaarden, controleer de mestafvoer"},
        {"C9", "Mineralengehalte per ton beginvoorraad mest ligt buiten grenswaarden, controleer de mestvoorraden"},
        {"C10", "Mineralengehalte per ton eindvoorraad mest ligt buiten grenswaarden, controleer de mestvoorraden"},
        {"C11", "Mineralenaandeel in kunstmestsoort ligt buiten grenswaarden, controleer de gehalten"},
        {"C12", "Drijfmesttoediening op grasland (veen) is 100% zodebemesten, controleer de verdeling"},
        {"C13", "Drijfmesttoediening op grasland met sleepvoeten (onverdund) is niet toegestaan, controleer de verdeling"},
        {"C14", "Drijfmesttoediening op grasland met sleufkouter (onverdund) is niet toegestaan, controleer de verdeling"},
        {"C15", "Toegediende hoeveelheid org. mest ligt buiten grenswaarden, controleer org. mest giften"},
        {"C16", "Toegediende hoeveelheid kunstmest ligt buiten grenswaarden, controleer kunstmestgift"},
        {"C17", "Geregistreerd energieverbruik lijkt XXXX, controleer de energieregistraties"},
        {"C18", "Energieproductie uit biomassa wijkt sterk af van normatieve productie bij vergisten, controleer aandeel herkomst biomassa"},
        {"D1", "Voorraad mest is aangepast in berekening, controleer de hoeveelheden en gehalten van de mestvoorraden"},
        {"D2", "Tekort aan mest, controleer de hoeveelheden en/of gehalten van de mestvoorraden, mestaanvoer en mestafvoer"},
        {"D3", "Voorraad mest is nul, maar voorraad mineralen is positief, controleer de hoeveelheden van de mestvoorraden, mestaanvoer en mestafvoer"},
        {"D4", "Toegediende hoeveelheid mest aangepast in berekening, controleer de toegediende hoeveelheden mest"},
        {"D5", "Opgegeven hoeveelheid te scheiden drijfmest is niet aanwezig, controleer de invoer bij mestscheiden"},
        {"D6", "Benutting van de bodem valt buiten de grenswaarden, controleer bemesting en aanleg voer"},
        {"D7", "Benutting van het voer valt buiten de grenswaarden, controleer melkproductie, aanleg voer en voorraden voer"},
        {"D8", "De beginvoorraad is onvoldoende om de dieren de eerste 3 maanden te voeren, controleer de beginvoorraad"},
        {"D9", "Gehalte van totaal Ombrisk rantsoen valt buiten grenswaarden, controleer aanleg en voorraden voer"},
        {"D10", "Opname van totaal Ombrisk rantsoen valt buiten grenswaarden, controleer aanleg en voorraden krachtvoer"},
        {"D11", "De opname uit \"gemeten\" voorraden is XXXXX dan de berekende opname in ZUZ, controleer aanleg en voorraden voer"},
        {"D12", "De opname uit \"gemeten\" voorraden ruwvoer is XXXXX dan de berekende opname in ZUZ (vem-gat), controleer aanleg en voorraden voer"},
        {"D13", "De \"gemeten\" gewasopbrengst is XXXXX dan de berekende gewasopbrengst in BEP, controleer aanleg (+vinkjes)"},
        {"D14", "De \"gemeten\" gewasopbrengst natuurland is XXXXX dan de berekende gewasopbrengst in BEP, controleer aanleg (+vinkjes)"},
        {"D15", "De berekende gewasopbrengst in de BEP ligt buiten de grenswaarden, controleer aanleg (+vinkjes) en afvoer"},
        {"D16", "De gebruiksnorm uit dierlijke mest is overschreden, pas afvoer dierlijke mest of mestvoorraden aan"},
        {"D17", "De gebruiksnorm totaal is overschreden, pas afvoer dierlijke mest, aanvoer kunstmest of mestvoorraden aan"},
        {"D18", "De ingevulde mestafvoer is groter dan de som van de productie en de beginvoorraad. Controleer de ingeschatte beginvoorraad"},
        {"D19", "Zie ook controle meststromen. Controleer het gehalte van de beginvoorraad en wel/geen spoelwater in de mest"},
        {"D20", "Zie ook controle meststromen. Controleer het gehalte van de ingeschatte eindvoorraad"},
        {"D21", "Groot verschil tussen ingaande en overgebeleven drijfmest. Controleer het gehalte van de opgegeven ingaande drijfmest naar de scheider"},
        {"D22", "Berekend scheidingsrendement is onwaarschijnlijk, controleer de invoergegevens mestscheiden"},
        {"D23", "De opgegeven hoeveelheid N-RENURE past niet bij berekening, de hoeveelheid is verlaagd"},
        {"D24", "De eindvoorraad van graasdieren mest is onwaarschijnlijk, controleer de invoergegevens van de eindvoorraad"},
        {"D25", "Er is een onverklaard overschot in de balans, controleer de invoer nogmaals op onjuistheden"},
        {"D26", "Er is een onverklaard overschot in de balans, mogelijk geeft de historische uitvoer onjuiste resultaten"},
    };
    return t;
}

// The first occurrence of `wat` becomes `door`.
void VervangEerste(std::string& tekst, std::string_view wat, std::string_view door) {
    // A text without `wat` stays as it is, so callers may try a placeholder on any advice without
    // first checking for it.
    const auto p = tekst.find(wat);
    if (p != std::string::npos) tekst.replace(p, wat.size(), door);
}

// Picks the one-word mark of a signal. The fixed words for particular rule numbers are tried
// first; a rule that matches none of them falls through to the comparison with its bounds.
// Renumbering a rule can therefore change its mark as well as its number.
std::string Kenmerk(char type, std::int32_t cat, std::int32_t sub, std::int32_t tien, std::int32_t een, single waarde,
                    single onder, single boven) {
    if (type == 'I') {
        if (cat == 1 && sub == 3 && tien == 2 && een == 1) return "NORM";
        if (cat == 2 && sub == 3) return "NAW";
        if (cat == 2 && sub == 5) return "AANWEZIG";
        // Needs equal bounds too: an input rule of category 3 ending in 9 that has a real range is
        // marked "LAAG" or "HOOG" like the others.
        if (cat == 3 && een == 9 && onder == boven) return "AANGEPAST";
        if (cat == 8) return "FORF";
    }
    if (type == 'R') {
        if (cat == 1 && sub == 1) return "AANGEPAST";
        // Subcategory 1 has already returned, so this takes 2 to 4; from 5 on, category 1 is
        // marked by its bounds.
        if (cat == 1 && sub <= 4) return "TEKORT";
        if (cat == 8 && sub == 5) return "TEKORT";
        if (cat == 9) return "ONGELIJK";
    }
    // Equal bounds mean one expected value, where only the difference counts. This must come
    // before the two comparisons: 5 against bounds 0 and 0 is "ONGELIJK", not "HOOG".
    if (onder == boven) return "ONGELIJK";
    if (waarde < onder) return "LAAG";
    // Comparing with the lower bound is enough, because VoegSignaalToe asks for a mark only when
    // the value is outside the range: what is not below the lower bound is then above the upper
    // one. Called for a value inside the range, this would also say "HOOG".
    if (waarde > onder) return "HOOG";
    // A NaN fails both comparisons and ends here with an empty mark, unless its bounds are equal.
    return {};
}

}  // namespace

TSignaalInstelling SignaalInstellingBibliotheek(TProgramma programma) {
    TSignaalInstelling i;
    i.Bibliotheek = true;
    // Only prog_vum keeps the balance rules of the history years. A default TSignaalInstelling has
    // both switches off, so it leaves out neither group of rules.
    i.ZonderHistorieBalans = programma != prog_vum;
    return i;
}

std::string_view SignaalRantsoenWoord(const TRekenInvoer& invoer) {
    return invoer.TypeZUZ == "JV" ? "jongvee" : "melkvee";
}

// The reference points into the constant advice table and stays valid after the call. An unknown
// id raises an error rather than giving an empty text, so a mistyped id in a rule comes out the
// first time that rule gives a signal.
const std::string& SignaalAdvies(std::string_view id) {
    // Asked for every signal that is made: looked up by id rather than walked.
    static const std::unordered_map<std::string_view, const std::string*> index = [] {
        std::unordered_map<std::string_view, const std::string*> m;
        // The map stores addresses of the table's own strings, hence the loop by reference; a copy
        // of the row would leave them dangling. If an id occurred twice, try_emplace would keep
        // the first row.
        for (const auto& rij : AdviesTabel()) m.try_emplace(rij.first, &rij.second);
        return m;
    }();
    if (const auto gevonden = index.find(id); gevonden != index.end()) return *gevonden->second;
    throw EFout("Onbekend signaleringsadvies: " + std::string(id));
}

// The views refer to string literals in the table, so they outlive the returned vector.
std::vector<std::string_view> SignaalAdviesIds() {
    std::vector<std::string_view> ids;
    for (const auto& rij : AdviesTabel()) ids.push_back(rij.first);
    return ids;
}

std::string SignaalCategorie(char type, std::int32_t categorie, std::int32_t subcategorie) {
    static const Arr<std::string_view, 1, 9> invoer{{"Kengetallen bedrijf", "Voervoorraden", "Voerpartijen",
                                                     "Teelt gewassen", "Organische mest", "Kunstmestsoorten",
                                                     "Mesttoediening", "Fosfaatnormen", "Energie"}};
    static const Arr<std::string_view, 1, 9> resultaat{{"Tekorten mest", "Benuttingen", "Voervoorraad",
                                                        "Rantsoenkenmerken", "ZUZ-berekening", "BEP-berekening",
                                                        "Mestbeleid", "Meststromen", "Diversen"}};
    // Must come before the lookups, whose tables run from 1 to 9 only. The empty result also lets
    // VoegSignaalToe finish a record for a type or category it has just reported as unknown.
    if (categorie < 1 || categorie > 9 || (type != 'I' && type != 'R')) return {};
    // The one name that depends on the subcategory: 'I' with 3 and 5 gives "Strooiselpartijen",
    // 'I' with 3 and 1 gives "Voerpartijen", and 'R' with 3 gives "Voervoorraad" whatever the
    // subcategory.
    if (type == 'I' && categorie == 3 && subcategorie == 5) return "Strooiselpartijen";
    return std::string(type == 'I' ? invoer[categorie] : resultaat[categorie]);
}

// Makes one signal, or returns without touching the list when the value is plausible. A non-empty
// `waardeTekst` is shown as the value in place of the formatted number, while the test, the mark
// and the advice wording still go by `waarde`.
void VoegSignaalToe(TSignaleringen& lijst, const std::string& waardeTekst, char type, single waarde, single onder,
                    single boven, std::int32_t categorie, std::int32_t subcategorie, std::int32_t tientallen,
                    std::int32_t eenheden, std::string_view code, std::string_view onderwerp, std::string_view soort,
                    std::string_view kengetal, std::string_view formaat, std::string_view advies,
                    TMeldingen* meldingen) {
    // A bound itself is plausible; a value that does not compare is not.
    if (!SignaalBuiten(waarde, onder, boven)) return;
    // Every part has its own decimal place: type 'R', category 4, subcategory 2, tens 1 and units
    // 3 give 24213. A part above 9 would carry into the place before it, so units 12 under tens 1
    // would read as 22 and could coincide with another rule's number.
    const std::int32_t nummer = (type == 'I' ? 10000 : 20000) + 1000 * categorie + 100 * subcategorie +
                                10 * tientallen + eenheden;
    // These checks only report. The signal is still made and appended, with an empty category
    // name, and an unknown type hides a wrong category because one message at most is given.
    if (type != 'I' && type != 'R')
        MeldingMetLijst(meldingen, "Error - onbekende typenummer voor signaleringen: " + std::string(1, type));
    else if (categorie < 1 || categorie > 9)
        MeldingMetLijst(meldingen,
                        std::string(type == 'I' ? "Error - onbekende categorie voor invoer-signaleringen: "
                                                : "Error - onbekende categorie voor resultaat-signaleringen: ") +
                            std::to_string(categorie));
    // Each text made in its place in the new record, the code in one piece.
    const std::string cat = std::to_string(categorie);
    std::string cod;
    // The 2 stands for the type letter and the underscore. Type 'I', category 2 and code "BV_BH"
    // give "I2_BV_BH".
    cod.reserve(2 + cat.size() + code.size());
    cod.append(1, type).append(cat).append(1, '_').append(code);
    // The values follow the field order of TSignalering. Apart from the first they are all texts,
    // so a swapped pair would compile and only show up in the output; a field added to the struct
    // needs its place here too.
    TSignalering s{false,
                   IntNaarTekst(nummer),
                   std::move(cod),
                   SignaalCategorie(type, categorie, subcategorie),
                   std::string(onderwerp),
                   std::string(soort),
                   std::string(kengetal),
                   waardeTekst.empty() ? FormatFloat(formaat, waarde) : waardeTekst,
                   Kenmerk(type, categorie, subcategorie, tientallen, eenheden, waarde, onder, boven),
                   std::string(advies)};
    if (waarde < onder) {
        // The five X's must be replaced before the four: the shorter search also matches inside
        // the longer run and would leave "laagX". For C17 the first call finds nothing and the
        // second fills in "laag".
        VervangEerste(s.Actie, "XXXXX", "lager");
        VervangEerste(s.Actie, "XXXX", "laag");
    } else if (waarde > onder) {
        VervangEerste(s.Actie, "XXXXX", "hoger");
        VervangEerste(s.Actie, "XXXX", "hoog");
    }
    lijst.push_back(std::move(s));
}

void VoegSignaalToeRegel(TSignaleringen& lijst, char type, single waarde, single onder, single boven,
                         std::int32_t categorie, std::int32_t subcategorie, std::int32_t tientallen,
                         std::int32_t eenheden, std::string_view code, std::string_view onderwerp,
                         std::string_view soort, std::string_view kengetal, std::string_view formaat,
                         std::string_view advies, TMeldingen* meldingen) {
    // The empty text makes VoegSignaalToe format the value itself with `formaat`.
    VoegSignaalToe(lijst, "", type, waarde, onder, boven, categorie, subcategorie, tientallen, eenheden, code,
                   onderwerp, soort, kengetal, formaat, advies, meldingen);
}

namespace {

// Both milk bounds come from this one routine, so they share the ratio, the branches and the
// correction for milk products; `boven` selects the coefficients and the margins. With 25 calves
// to 100 cows and no milk products the ratio is 0.25, t is about 47.5 for the lower and 65.6 for
// the upper bound, and the results are about 299 and 499.
single SignaalGrens(single nKoe, single nKalf, single opnameMp, bool boven) {
    const extended x = VeiligDelen(nKalf, nKoe);
    const extended m = VeiligDelen(6.4L * opnameMp, nKalf);
    extended t = 0;
    // Written as a negation so that a ratio that is NaN also takes this branch; exactly 0.25 goes
    // to the quadratic.
    if (!(x >= 0.25L)) {
        const extended x2 = x * x, x3 = x2 * x, x4 = x3 * x, x5 = x4 * x, x6 = x5 * x;
        // Large terms cancel here: at ratio 0.2 the upper curve adds and subtracts amounts up to
        // about 32000 and ends near 110. That is why the powers are kept in extended and only the
        // final result is narrowed to single.
        t = boven ? 32789 * x - 459 - 530852 * x2 + 4002177 * x3 - 15778642 * x4 + 31521686 * x5 - 25209276 * x6
                  : 16580 * x - 172 - 272224 * x2 + 2035691 * x3 - 7914426 * x4 + 15562231 * x5 - 12243765 * x6;
    } else {
        t = boven ? 74.299L - 40.137L * x + 21.131L * x * x : 57.832L - 47.485L * x + 25 * x * x;
    }
    extended u = 8 * 0.8L * t - m;
    // Milk products can cover more than the computed need; the remainder then counts as zero
    // instead of pulling the bound down. The negated test turns a NaN into zero as well.
    if (!(u >= 0)) u = 0;
    const extended kalf = VeiligDelen(7.8431L, x);
    // The margins widen the range on both sides: the need is taken 10% and the share per calf 20%
    // up for the upper bound, and as much down for the lower.
    return static_cast<single>(boven ? 1.1L * u + 1.2L * kalf : 0.9L * u + 0.8L * kalf);
}

}  // namespace

single SignaalGrensOnder(single nKoe, single nKalf, single opnameMp) { return SignaalGrens(nKoe, nKalf, opnameMp, false); }
single SignaalGrensBoven(single nKoe, single nKalf, single opnameMp) { return SignaalGrens(nKoe, nKalf, opnameMp, true); }

void LoopRegels(const std::vector<TSignaalRegel>& regels, const TSignaalBron& bron) {
    for (const auto& r : regels) {
        // The condition is asked before any of the row's other functions, so those may rely on
        // what it has checked, such as a history being present.
        if (r.Voorwaarde && !r.Voorwaarde(bron)) continue;
        const single waarde = r.Waarde(bron), onder = r.Onder(bron), boven = r.Boven(bron);
        // VoegSignaalToe repeats this test; doing it here spares rows without a signal the choice
        // and lookup of their advice.
        if (!SignaalBuiten(waarde, onder, boven)) continue;
        // The number combines the running category with the row's digits, so the same row would be
        // numbered differently under another category. A row with AdviesKeus ignores its fixed
        // Advies.
        VoegSignaalToeRegel(bron.Lijst, 'I', waarde, onder, boven, bron.Categorie, r.Sub, r.Tien, r.Een, r.Code,
                            r.Onderwerp, r.Soort, r.Kengetal, r.Formaat,
                            SignaalAdvies(r.AdviesKeus ? r.AdviesKeus(waarde) : r.Advies), bron.Meldingen);
    }
}

void CheckSignaleringen(std::int32_t type, TSignaleringen& invoerLijst, TSignaleringen& resultaatLijst,
                        const TSchermInvoer& scherm, const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer,
                        const TNormen& normen, const THistorie* historie, TMeldingen* meldingen,
                        const TSignaalInstelling& instelling) {
    // Comes before either list is emptied, so an unknown type leaves both as they were. After it,
    // only the list of the requested family is cleared and the other keeps its earlier signals.
    if (type != sign_inv && type != sign_res) return;
    const std::string_view woord = SignaalRantsoenWoord(invoer);
    if (type == sign_res) {
        resultaatLijst.clear();
        // The earlier years, whether or not they were calculated: a year that was not holds a
        // reset output, whose residual texts read as 0.
        std::vector<THistorieJaar> jaren;
        // Without a history the vector stays empty; with one it always has two rows, year 1 before
        // year 2. The rows borrow the pointers and own nothing, so the history must stay alive
        // during the call.
        if (historie)
            jaren = {{historie->FRekenInvoer1.get(), historie->FRekenUitvoer1.get()},
                     {historie->FRekenInvoer2.get(), historie->FRekenUitvoer2.get()}};
        for (std::int32_t categorie = 1; categorie <= 9; ++categorie) {
            // Category 1 has already run when this first applies, so an output that is not
            // complete still gets its category 1 signals and then stops at 2.
            if (categorie > 1 && !uitvoer.UitvoerCompleet) break;
            // Made anew for each category because its Categorie field feeds the signal numbers. It
            // holds references, so the signals of all categories collect in the same list, in
            // category order.
            const TSignaalBron bron{scherm,     invoer,         uitvoer,   normen, historie, meldingen,
                                    instelling, resultaatLijst, categorie, woord};
            SignalenResultaat(bron, jaren);
        }
        return;
    }
    invoerLijst.clear();
    // Unlike the result family, this loop does not look at UitvoerCompleet: all nine input
    // categories run even when the calculation did not finish.
    for (std::int32_t categorie = 1; categorie <= 9; ++categorie) {
        const TSignaalBron bron{scherm,      invoer,      uitvoer,   normen, historie, meldingen,
                                instelling, invoerLijst, categorie, woord};
        switch (categorie) {
            case 1: SignalenKengetallen(bron); break;
            case 2: SignalenVoorraden(bron); break;
            case 3: SignalenVoerpartijen(bron); break;
            // Categories 4 to 9 share one function, which is therefore called six times and has to
            // select its rules by the category passed to it.
            default: SignalenTeeltTotEnergie(bron, categorie); break;
        }
    }
}

}  // namespace tolvane
