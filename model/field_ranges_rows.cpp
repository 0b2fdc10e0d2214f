// The rows of the one table of the numbers of a plan (model/field_ranges.h), in the order of the
// document's sections. A row of a spin edit holds that edit's range, minimum, maximum and
// decimals as the window's design gives them, with the words the window names the edit by; a row
// without one holds a range a farm can have: amounts and contents from 0 and finite, shares 0 to
// 100, areas and counts no larger than the window takes for their like. A row's conditions are
// when the readers take the number and the run reads it: only then is it held to its range.

#include "model/field_ranges_rows.h"

#include <string>
#include <tuple>

#include "model/enums.h"

namespace tolvane::bereik {

namespace {

using std::to_string;

// The navigator's own numbers are read only by the navigator edition.
const std::string kNavigatorEditie = "Release=" + std::to_string(static_cast<int>(qf_navigator));

// The kinds of other grazing animals, intensive livestock and arable crops, and the eleven
// manure kinds, by their elements in the document.
constexpr const char* kIntensief[7] = {"zeugkraam", "zeuggusdr", "gspbiggen", "vlsvarken",
                                       "leghennen", "vlskuiken", "witvlkalf"};
// Runs parallel to the element list just above: entry k-1 of both belongs to
// Intensief.Categorie[k], so k = 4 gives the element vlsvarken and the words Vleesvarkens. Adding
// or moving a kind in one list alone would put a wrong name in front of a right number. The
// literal rows of the animal counts spell the same words out once more.
constexpr const char* kIntensiefNamen[7] = {"Kraamzeugen (big tot spenen)", "Guste en dragende zeugen", "Gespeende biggen", "Vleesvarkens",
                                            "Leghennen", "Vleeskuikens", "Witvleeskalveren"};
// The position is the crop's number in the record minus one: entry 0 is crop 1 of
// Akkerbouw.Gewassen, entry 14 is crop 15. The same list names the crop columns of the manure and
// fertiliser applications, so the order has to stay that of the literal rows in RijenAkkerbouw, or
// a document's element would be tied to another crop's field.
constexpr const char* kGewassen[15] = {"gpsgranen",    "luzerne",     "klaver",  "bieten",   "ccmmks",
                                       "granengr",     "granenkl",    "graszaad", "peulvruchten", "aardappelen",
                                       "pootgoed",     "uienbollen",  "groentbla", "groentove", "ovegewas"};
// One manure kind as the application rows of RijenOrgMest need it. The pointers are to string
// literals, which live as long as the program, so the table can be constexpr and nothing has to be
// freed.
struct TMestSoortRij {
    const char* veld;     // "DmStal": DmStalAan, DmStalVrd_Begin, ...
    // The middle part of the document path "ORGMEST/<element>/Toediening/...". It is kept apart
    // from the field's name because the two differ for one kind: the record says RenuWat where the
    // document says SpuiWat.
    const char* element;  // "DmStal"
    const char* naam;
    // Becomes the row's condition when it is there. Null means that the rows of this kind get no
    // such condition, so they are read in each full-cycle or Marvic run; RijenOrgMest tests for
    // null before it uses the pointer.
    const char* aanwezig;  // the flag of a kind that may be absent; nullptr for the grazers' manure
};
// The position gives the kind's index in the record's application arrays: entry k-1 belongs to
// OmToed...[k]. Spuiwater stands eighth, so its grassland application is OmToedNatuur[8].
// Reordering these lines would silently shift each later kind to a neighbour's numbers, and a
// twelfth kind would need the loop bound in RijenOrgMest raised as well.
constexpr TMestSoortRij kMestSoorten[11] = {
    {"DmGraas", "DmGraas", "Drijfmest graasdieren", nullptr},
    {"VmGraas", "VmGraas", "Vaste mest graasdieren", nullptr},
    {"DmStal", "DmStal", "Drijfmest staldieren", "jnDmStal"},
    {"VmStal", "VmStal", "Vaste mest staldieren", "jnVmStal"},
    {"Compost", "Compost", "Compost, champost", "jnCompost"},
    {"FracDun", "FracDun", "Gescheiden fractie dun", "jnFracDun"},
    {"FracDik", "FracDik", "Gescheiden fractie dik", "jnFracDik"},
    {"RenuWat", "SpuiWat", "Spuiwater, stripwater", "jnRenuWat"},
    {"MinConc", "MinConc", "Mineralenconcentraat", "jnMinConc"},
    {"Digest", "Digest", "Digestaat", "jnDigest"},
    {"Overig", "Overig", "Overig", "jnOverig"},
};
// The columns of an application element (ORGMEST and KUNSTMEST): the field per land use or
// crop, "<veld>" for a field of its own ("OmToedNatuur[k]"), "*" for the crop's row of an array
// by crop ("OmToedAkker[c][k]").
struct TToedKolom {
    // The last part of the element's path, below Toediening. It is the same text for organic
    // manure and for mineral fertiliser, which lets both sections walk one list.
    const char* tag;
    const char* veld;  // the field's name after "OmToed" or "KmToed"; nullptr: a crop
    const char* naam;
};
// Holds the land uses only; the crops are added by loops of their own over kGewassen, because
// their fields have a crop index in front of the lot or manure kind. Both loops over this list
// append veld straight to a std::string, which may not be done with a null pointer, so an entry
// here needs a field name.
constexpr TToedKolom kToedKolommen[] = {
    {"natuur", "Natuur", "Grasland natuur"},   {"mais", "Mais", "Bouwland snijmais"},
    {"akker_vang", "AkkerVang", "Akkerbouw: vanggewas"}, {"akker_volg", "AkkerVolg", "Akkerbouw: volggewas"},
    {"mais_vang", "MaisVang", "Snijmais: vanggewas"},    {"mais_volg", "MaisVolg", "Snijmais: volggewas"},
    {"gras_volg", "GrasVolg", "Grasland: volggewas"},
};
// Parallel to kGewassen, and used by the rows that are built in loops. The literal rows of
// RijenAkkerbouw carry their own wording, and crop 5 is Mais there and "CCM, MKS" here, so a
// change of a crop's name for the messages has to be made in both places.
constexpr const char* kGewasNamen[15] = {"GPS-granen", "Luzerne", "Rode klaver", "Bieten", "CCM, MKS", "Granen, grove korrel",
                                         "Granen, kleine korrel", "Graszaad", "Peulvruchten", "Aardappelen", "Pootgoed",
                                         "Uien en bloembollen", "Groenten, blad", "Groenten, overig", "Overige gewasgroep"};

// The rows come in one function per section of the document: a single function of a thousand calls
// costs the compilers minutes, its parts seconds.

// --- ALGEMEEN: the plan's header
void RijenAlgemeen(TBouw& b) {
    // Without Als or Kring a row counts in every run, and this section has only such rows. The
    // upper bound is the last plan year accepted: 2026 passes, 2027 is refused, and because the
    // window's edit takes its limits from the row, raising the bound here also opens the year in
    // the window.
    b.Spin("Jaartal", "ALGEMEEN/jaartal", "SpeJaartal", "Jaartal", 2015, 2026, 0).Geheel();
    // Decides what a plan is before the checks can run, so its finding has to be obtainable on its
    // own by field name, through BuitenBereikVanVeld. Geheel matters here: 0.5 lies between 0 and
    // 2 but stands for no year.
    b.Getal("HistorieNr", "ALGEMEEN/historie_nr", "Historie: jaar van het plan (0 actueel, 1 of 2 jaar eerder)", 0, 2, 0)
        .Geheel();
    // The range starts at 0 although the words name the choices 1 and 2, so a plan in which the
    // option was never filled in is not refused by this row.
    b.Getal("OptieNr", "ALGEMEEN/optienr", "Module (1 excretie, 2 kringloop)", 0, 2, 0).Geheel();
    // Starts at 1, so unlike the option number a 0 is refused here. Rows further on depend on the
    // value: the ages of reared young stock are read at TypeBedrijfNr=2 only.
    b.Getal("TypeBedrijfNr", "ALGEMEEN/typebedrijfnr", "Type bedrijf (1 melkvee, 2 jongvee-opfok)", 1, 2, 0).Geheel();
    // 366 rather than 365 so that the last day of a leap year is accepted. The same bounds come
    // back for the day of each navigator row.
    b.Getal("Dagnummer", "ALGEMEEN/dagnr", "Navigator: dagnummer van de actuele gegevens", 1, 366, 0).Geheel();
}

// --- BEDRIJF: herd, milk, stalls, land, grazing, usage room
void RijenBedrijf(TBouw& b) {
    // Average numbers present keep one decimal, since a herd averages to a fraction over the year:
    // 104.5 cows is a proper value. The counts of animals bought, sold or dead further down have
    // no decimals. None of these rows has a condition, so they are held in every run, also when
    // the rest of the herd is empty.
    b.Spin("nKoe", "BEDRIJF/Veestapel/koe/aanwezig", "SpenKoe", "Melkvee / Koeien / Aanwezig (gemiddeld)", 0, 5000, 1);
    b.Spin("nPink", "BEDRIJF/Veestapel/pink/aanwezig", "SpenPink", "Melkvee / Pinken / Aanwezig (gemiddeld)", 0, 5000, 1);
    b.Spin("nKalf", "BEDRIJF/Veestapel/kalf/aanwezig", "SpenKalf", "Melkvee / Kalveren / Aanwezig (gemiddeld)", 0, 5000, 1);
    // These counts switch the age rows below on and off, so they are themselves unconditional: a
    // negative count does not make a condition hold, and would go unseen if its own row depended
    // on something too. Having 0 decimals is not the same as Geheel, which alone demands a whole
    // number.
    b.Spin("nKoeAan", "BEDRIJF/Veestapel/koe/aanvoer_n", "SpenKoeAan", "Melkvee / Koeien / Aanvoer (aantal)", 0, 5000, 0);
    b.Spin("nPinkAan", "BEDRIJF/Veestapel/pink/aanvoer_n", "SpenPinkAan", "Melkvee / Pinken / Aanvoer (aantal)", 0, 5000, 0);
    b.Spin("nKalfAan", "BEDRIJF/Veestapel/kalf/aanvoer_n", "SpenKalfAan", "Melkvee / Kalveren / Aanvoer (aantal)", 0, 5000, 0);
    b.Spin("nNukaAan", "BEDRIJF/Veestapel/nuka/aanvoer_n", "SpenNukaAan", "Melkvee / Nuchtere kalveren / Aanvoer (aantal)", 0, 5000, 0);
    // Live and dead disposal are counted apart but share one age per kind of animal, which is why
    // the ages at disposal below name both counts in one condition.
    b.Spin("nKoeAfvLev", "BEDRIJF/Veestapel/koe/afvoer_nlev", "SpenKoeLev", "Melkvee / Koeien / Afvoer levend (aantal)", 0, 5000, 0);
    b.Spin("nPinkAfvLev", "BEDRIJF/Veestapel/pink/afvoer_nlev", "SpenPinkLev", "Melkvee / Pinken / Afvoer levend (aantal)", 0, 5000, 0);
    b.Spin("nKalfAfvLev", "BEDRIJF/Veestapel/kalf/afvoer_nlev", "SpenKalfLev", "Melkvee / Kalveren / Afvoer levend (aantal)", 0, 5000, 0);
    b.Spin("nNukaAfvLev", "BEDRIJF/Veestapel/nuka/afvoer_nlev", "SpenNukaLev", "Melkvee / Nuchtere kalveren / Afvoer levend (aantal)", 0, 5000, 0);
    b.Spin("nKoeAfvDood", "BEDRIJF/Veestapel/koe/afvoer_ndood", "SpenKoeDood", "Melkvee / Koeien / Afvoer dood (aantal)", 0, 5000, 0);
    b.Spin("nPinkAfvDood", "BEDRIJF/Veestapel/pink/afvoer_ndood", "SpenPinkDood", "Melkvee / Pinken / Afvoer dood (aantal)", 0, 5000, 0);
    b.Spin("nKalfAfvDood", "BEDRIJF/Veestapel/kalf/afvoer_ndood", "SpenKalfDood", "Melkvee / Kalveren / Afvoer dood (aantal)", 0, 5000, 0);
    b.Spin("nNukaAfvDood", "BEDRIJF/Veestapel/nuka/afvoer_ndood", "SpenNukaDood", "Melkvee / Nuchtere kalveren / Afvoer dood (aantal)", 0, 5000, 0);
    // The condition is needed because the range starts above 0. A farm that bought no cows leaves
    // the age at 0, which would be refused against 24 to 500; with nKoeAan at 0 the row is not
    // read and the plan passes. With 3 cows bought and no age given, the same 0 is refused.
    b.Spin("LftKoeAan", "BEDRIJF/Veestapel/koe/aanvoer_lft", "SpeLftKoeAan", "Melkvee / Koeien / Leeftijd aanvoer (mnd)", 24, 500, 1).Als("nKoeAan");
    b.Spin("LftPinkAan", "BEDRIJF/Veestapel/pink/aanvoer_lft", "SpeLftPinkAan", "Melkvee / Pinken / Leeftijd aanvoer (mnd)", 12, 30, 1).Als("nPinkAan");
    // Half a month is the youngest age taken for a bought calf, and 12 months closes the range
    // where that of the heifers begins. An animal of exactly 12 months fits either row.
    b.Spin("LftKalfAan", "BEDRIJF/Veestapel/kalf/aanvoer_lft", "SpeLftKalfAan", "Melkvee / Kalveren / Leeftijd aanvoer (mnd)", 0.5, 12, 1).Als("nKalfAan");
    // The bar means "either of these": the age counts as soon as cows left alive or dead. With 0
    // sold and 2 dead it is read and held to 24 to 500; with both at 0 it is skipped. Two separate
    // Als calls would instead demand both kinds of disposal at once.
    b.Spin("LftKoeAfv", "BEDRIJF/Veestapel/koe/afvoer_lft", "SpeLftKoeAfv", "Melkvee / Koeien / Leeftijd afvoer (mnd)", 24, 500, 1).Als("nKoeAfvLev|nKoeAfvDood");
    // Heifers may leave at up to 50 months while they may be bought at up to 30, so the two age
    // rows of one animal kind cannot share a range.
    b.Spin("LftPinkAfv", "BEDRIJF/Veestapel/pink/afvoer_lft", "SpeLftPinkAfv", "Melkvee / Pinken / Leeftijd afvoer (mnd)", 12, 50, 1).Als("nPinkAfvLev|nPinkAfvDood");
    b.Spin("LftKalfAfv", "BEDRIJF/Veestapel/kalf/afvoer_lft", "SpeLftKalfAfv", "Melkvee / Kalveren / Leeftijd afvoer (mnd)", 0.5, 12, 1).Als("nKalfAfvLev|nKalfAfvDood");
    // Belongs to farms of type 2, which rear young stock; on a dairy farm the term TypeBedrijfNr=2
    // fails and whatever stands in the field is ignored. The arrival age may be 0, the age at
    // departure has to be at least 4 months. The rows do not compare the two ages with each other.
    b.Spin("LftJvAan", "BEDRIJF/Veestapel/lftjvaan", "SpeLftJvAan", "Melkvee / Jongvee / Leeftijd aanvoer (mnd)", 0, 20, 1).Als("TypeBedrijfNr=2");
    b.Spin("LftJvAfv", "BEDRIJF/Veestapel/lftjvafv", "SpeLftJvAfv", "Melkvee / Jongvee / Leeftijd afvoer (mnd)", 4, 28, 1).Als("TypeBedrijfNr=2");
    // Shares of slurry need no condition on the number of animals: their range includes 0, so an
    // empty field on a farm without such animals passes by itself.
    b.Spin("PcDrijfMk", "BEDRIJF/Mest/pcdrijf_mk", "SpeDrijfMk", "Mest / Koeien / Aandeel drijfmest (%)", 0, 100, 0);
    b.Spin("PcDrijfPi", "BEDRIJF/Mest/pcdrijf_pi", "SpeDrijfPi", "Mest / Pinken / Aandeel drijfmest (%)", 0, 100, 0);
    b.Spin("PcDrijfKa", "BEDRIJF/Mest/pcdrijf_ka", "SpeDrijfKa", "Mest / Kalveren / Aandeel drijfmest (%)", 0, 100, 0);
    // The milk quantity is the switch for the four contents that follow. It is read without a
    // condition of its own, so a negative or far too large quantity is found even though it may
    // turn its contents off.
    b.Spin("Melk_LevFabriek.KgMelk", "BEDRIJF/Melk/LeveringFabr/kgmelk", "SpeMelk1", "Melkproductie / Melk (kg) / Leverantie fabriek", 0, 15000000, 0);
    // A fat content means something only with milk delivered. With 900000 kg and a fat content of
    // 43.8, typed a factor ten too large, the plan is refused as outside 2.00 - 8.00; with no milk
    // the field may stay 0, which the lower bound of 2 would not allow.
    b.Spin("Melk_LevFabriek.PcVet", "BEDRIJF/Melk/LeveringFabr/pcvet", "SpeVet1", "Melkproductie / Vetgehalte (%) / Leverantie fabriek", 2, 8, 2).Als("Melk_LevFabriek.KgMelk");
    b.Spin("Melk_LevFabriek.PcEiwit", "BEDRIJF/Melk/LeveringFabr/pceiwit", "SpeEiwit1", "Melkproductie / Eiwitgehalte (%) / Leverantie fabriek", 2, 6, 2).Als("Melk_LevFabriek.KgMelk");
    // Given in mg per 100 g, as is the urea below it, where fat and protein are percentages. The
    // lower bound of 75 refuses an empty content as soon as there is milk.
    b.Spin("Melk_LevFabriek.GhFosfor", "BEDRIJF/Melk/LeveringFabr/ghfosfor", "SpeFosfor1", "Melkproductie / Fosforgehalte (mg/100 g) / Leverantie fabriek", 75, 125, 0).Als("Melk_LevFabriek.KgMelk");
    b.Spin("Melk_LevFabriek.GhUreum", "BEDRIJF/Melk/LeveringFabr/ghureum", "SpeUreum1", "Melkproductie / Melkureumgehalte (mg/100 g) / Leverantie fabriek", 10, 80, 0).Als("Melk_LevFabriek.KgMelk");
    // Milk processed on the farm has a switch of its own: contents of one destination are never
    // read because of milk going to the other.
    b.Spin("Melk_ZelfZuivel.KgMelk", "BEDRIJF/Melk/ZelfZuivelen/kgmelk", "SpeMelk2", "Melkproductie / Melk (kg) / Zelf-zuivelen", 0, 15000000, 0);
    // The lower bound is 0 here and 2 for milk delivered to the factory, so a farm that processes
    // its milk without a known fat content passes. Protein and urea differ in the same way;
    // phosphorus does not, and keeps 75 as its minimum in both groups.
    b.Spin("Melk_ZelfZuivel.PcVet", "BEDRIJF/Melk/ZelfZuivelen/pcvet", "SpeVet2", "Melkproductie / Vetgehalte (%) / Zelf-zuivelen", 0, 8, 2).Als("Melk_ZelfZuivel.KgMelk");
    b.Spin("Melk_ZelfZuivel.PcEiwit", "BEDRIJF/Melk/ZelfZuivelen/pceiwit", "SpeEiwit2", "Melkproductie / Eiwitgehalte (%) / Zelf-zuivelen", 0, 6, 2).Als("Melk_ZelfZuivel.KgMelk");
    b.Spin("Melk_ZelfZuivel.GhFosfor", "BEDRIJF/Melk/ZelfZuivelen/ghfosfor", "SpeFosfor2", "Melkproductie / Fosforgehalte (mg/100 g) / Zelf-zuivelen", 75, 125, 0).Als("Melk_ZelfZuivel.KgMelk");
    b.Spin("Melk_ZelfZuivel.GhUreum", "BEDRIJF/Melk/ZelfZuivelen/ghureum", "SpeUreum2", "Melkproductie / Melkureumgehalte (mg/100 g) / Zelf-zuivelen", 0, 80, 0).Als("Melk_ZelfZuivel.KgMelk");
    // Milk fed to calves and milk for other use have a quantity only. No contents are listed for
    // them, so there is nothing in this table that such a quantity would switch on.
    b.Spin("Melk_Voeren.KgMelk", "BEDRIJF/Melk/VoerenKalf/kgmelk", "SpeMelk3", "Melk voor eigen gebruik / Vervoederd aan kalveren / Melk (kg)", 0, 15000000, 0);
    b.Spin("Melk_Overig.KgMelk", "BEDRIJF/Melk/ProdOverig/kgmelk", "SpeMelk4", "Melk voor eigen gebruik / Overig gebruik / Melk (kg)", 0, 15000000, 0);
    // Twenty rows: four land uses by five phosphate classes. The last letter of the field is the
    // class, H hoog, R ruim, N neutraal, L laag, A arm, and it has to agree with the element's
    // last part and with the words. Each area is bounded on its own at 1000 ha; a row cannot see
    // the total of the farm.
    b.Spin("OppNatuurH", "BEDRIJF/Grond/opp_natuur/hoog", "SpeOppNatuurH", "Oppervlakte per fosfaatklasse (ha) / Hoog / Grasland natuur", 0, 1000, 2);
    b.Spin("OppNatuurR", "BEDRIJF/Grond/opp_natuur/ruim", "SpeOppNatuurR", "Oppervlakte per fosfaatklasse (ha) / Ruim / Grasland natuur", 0, 1000, 2);
    b.Spin("OppNatuurN", "BEDRIJF/Grond/opp_natuur/neutraal", "SpeOppNatuurN", "Oppervlakte per fosfaatklasse (ha) / Neutraal / Grasland natuur", 0, 1000, 2);
    b.Spin("OppNatuurL", "BEDRIJF/Grond/opp_natuur/laag", "SpeOppNatuurL", "Oppervlakte per fosfaatklasse (ha) / Laag / Grasland natuur", 0, 1000, 2);
    b.Spin("OppNatuurA", "BEDRIJF/Grond/opp_natuur/arm", "SpeOppNatuurA", "Oppervlakte per fosfaatklasse (ha) / Arm / Grasland natuur", 0, 1000, 2);
    b.Spin("OppGrasprH", "BEDRIJF/Grond/opp_prgras/hoog", "SpeOppGrasprH", "Oppervlakte per fosfaatklasse (ha) / Hoog / Grasland productie", 0, 1000, 2);
    b.Spin("OppGrasprR", "BEDRIJF/Grond/opp_prgras/ruim", "SpeOppGrasprR", "Oppervlakte per fosfaatklasse (ha) / Ruim / Grasland productie", 0, 1000, 2);
    b.Spin("OppGrasprN", "BEDRIJF/Grond/opp_prgras/neutraal", "SpeOppGrasprN", "Oppervlakte per fosfaatklasse (ha) / Neutraal / Grasland productie", 0, 1000, 2);
    b.Spin("OppGrasprL", "BEDRIJF/Grond/opp_prgras/laag", "SpeOppGrasprL", "Oppervlakte per fosfaatklasse (ha) / Laag / Grasland productie", 0, 1000, 2);
    b.Spin("OppGrasprA", "BEDRIJF/Grond/opp_prgras/arm", "SpeOppGrasprA", "Oppervlakte per fosfaatklasse (ha) / Arm / Grasland productie", 0, 1000, 2);
    // The maize areas repeat the five classes in the same order as the grassland above. Only the
    // land use changes, so a new class would need a row in each of the four groups.
    b.Spin("OppMaisH", "BEDRIJF/Grond/opp_mais/hoog", "SpeOppMaisH", "Oppervlakte per fosfaatklasse (ha) / Hoog / Bouwland snijmais", 0, 1000, 2);
    b.Spin("OppMaisR", "BEDRIJF/Grond/opp_mais/ruim", "SpeOppMaisR", "Oppervlakte per fosfaatklasse (ha) / Ruim / Bouwland snijmais", 0, 1000, 2);
    b.Spin("OppMaisN", "BEDRIJF/Grond/opp_mais/neutraal", "SpeOppMaisN", "Oppervlakte per fosfaatklasse (ha) / Neutraal / Bouwland snijmais", 0, 1000, 2);
    b.Spin("OppMaisL", "BEDRIJF/Grond/opp_mais/laag", "SpeOppMaisL", "Oppervlakte per fosfaatklasse (ha) / Laag / Bouwland snijmais", 0, 1000, 2);
    b.Spin("OppMaisA", "BEDRIJF/Grond/opp_mais/arm", "SpeOppMaisA", "Oppervlakte per fosfaatklasse (ha) / Arm / Bouwland snijmais", 0, 1000, 2);
    b.Spin("OppAkkerH", "BEDRIJF/Grond/opp_akker/hoog", "SpeOppAkkerH", "Oppervlakte per fosfaatklasse (ha) / Hoog / Bouwland akkerbouw", 0, 1000, 2);
    b.Spin("OppAkkerR", "BEDRIJF/Grond/opp_akker/ruim", "SpeOppAkkerR", "Oppervlakte per fosfaatklasse (ha) / Ruim / Bouwland akkerbouw", 0, 1000, 2);
    b.Spin("OppAkkerN", "BEDRIJF/Grond/opp_akker/neutraal", "SpeOppAkkerN", "Oppervlakte per fosfaatklasse (ha) / Neutraal / Bouwland akkerbouw", 0, 1000, 2);
    b.Spin("OppAkkerL", "BEDRIJF/Grond/opp_akker/laag", "SpeOppAkkerL", "Oppervlakte per fosfaatklasse (ha) / Laag / Bouwland akkerbouw", 0, 1000, 2);
    b.Spin("OppAkkerA", "BEDRIJF/Grond/opp_akker/arm", "SpeOppAkkerA", "Oppervlakte per fosfaatklasse (ha) / Arm / Bouwland akkerbouw", 0, 1000, 2);
    // Each grazing system may take the whole year by itself. Since a row sees one number, 200 days
    // of limited and 200 of unlimited grazing both pass here, and that together they exceed a year
    // is no matter for this table. The days also switch on the hours of the same system below.
    b.Spin("WeidMk_B.Dgn", "BEDRIJF/Systeem/weidmk_b/dagen", "SpeDgnWeidBMk", "Beweiding / Koeien: weiden beperkt / Dagen", 0, 365, 0);
    b.Spin("WeidMk_O.Dgn", "BEDRIJF/Systeem/weidmk_o/dagen", "SpeDgnWeidOMk", "Beweiding / Koeien: weiden onbeperkt / Dagen", 0, 365, 0);
    b.Spin("CombiMk_B.Dgn", "BEDRIJF/Systeem/combimk_b/dagen", "SpeDgnCombiBMk", "Beweiding / Koeien: combi weiden/zstv beperkt / Dagen", 0, 365, 0);
    b.Spin("CombiMk_O.Dgn", "BEDRIJF/Systeem/combimk_o/dagen", "SpeDgnCombiOMk", "Beweiding / Koeien: combi weiden/zstv onbeperkt / Dagen", 0, 365, 0);
    b.Spin("ZstvMk_B.Dgn", "BEDRIJF/Systeem/zstvmk_b/dagen", "SpeDgnZstvBMk", "Beweiding / Koeien: zomerstalvoeren beperkt / Dagen", 0, 365, 0);
    b.Spin("ZstvMk_O.Dgn", "BEDRIJF/Systeem/zstvmk_o/dagen", "SpeDgnZstvOMk", "Beweiding / Koeien: zomerstalvoeren onbeperkt / Dagen", 0, 365, 0);
    // Hours count only for a system that is used: with 0 days the field may be 0, with 120 days it
    // has to lie between 2 and 10. Summer feeding indoors has days but no hours, so no such row
    // exists for it.
    b.Spin("WeidMk_B.Uur", "BEDRIJF/Systeem/weidmk_b/uren", "SpeUurWeidBMk", "Beweiding / Koeien: weiden beperkt / Uren per dag", 2, 10, 1).Als("WeidMk_B.Dgn");
    // Joins on to limited grazing: that one takes 2 to 10 hours, this one 10 to 20. Twelve hours a
    // day is therefore refused as limited grazing and accepted as unlimited; exactly 10 fits both.
    b.Spin("WeidMk_O.Uur", "BEDRIJF/Systeem/weidmk_o/uren", "SpeUurWeidOMk", "Beweiding / Koeien: weiden onbeperkt / Uren per dag", 10, 20, 1).Als("WeidMk_O.Dgn");
    b.Spin("CombiMk_B.Uur", "BEDRIJF/Systeem/combimk_b/uren", "SpeUurCombiBMk", "Beweiding / Koeien: combi weiden/zstv beperkt / Uren per dag", 2, 10, 1).Als("CombiMk_B.Dgn");
    b.Spin("CombiMk_O.Uur", "BEDRIJF/Systeem/combimk_o/uren", "SpeUurCombiOMk", "Beweiding / Koeien: combi weiden/zstv onbeperkt / Uren per dag", 2, 10, 1).Als("CombiMk_O.Dgn");
    b.Spin("WeidKa_O.Dgn", "BEDRIJF/Systeem/weidka_o/dagen", "SpeDgnWeidOKa", "Beweiding / Kalveren: weiden onbeperkt / Dagen", 0, 365, 0);
    b.Spin("WeidPi_O.Dgn", "BEDRIJF/Systeem/weidpi_o/dagen", "SpeDgnWeidOPi", "Beweiding / Pinken: weiden onbeperkt / Dagen", 0, 365, 0);
    b.Spin("WeidKa_B.Dgn", "BEDRIJF/Systeem/weidka_b/dagen", "SpeDgnWeidBKa", "Beweiding / Kalveren: weiden beperkt / Dagen", 0, 365, 0);
    b.Spin("WeidPi_B.Dgn", "BEDRIJF/Systeem/weidpi_b/dagen", "SpeDgnWeidBPi", "Beweiding / Pinken: weiden beperkt / Dagen", 0, 365, 0);
    // For young stock limited grazing runs from 1 to 23 hours, so a full day can only be given as
    // unlimited grazing, whose hours are fixed at 24 in the rows below.
    b.Spin("WeidKa_B.Uur", "BEDRIJF/Systeem/weidka_b/uren", "SpeUurWeidBKa", "Beweiding / Kalveren: weiden beperkt / Uren per dag", 1, 23, 1).Als("WeidKa_B.Dgn");
    b.Spin("WeidPi_B.Uur", "BEDRIJF/Systeem/weidpi_b/uren", "SpeUurWeidBPi", "Beweiding / Pinken: weiden beperkt / Uren per dag", 1, 23, 1).Als("WeidPi_B.Dgn");
    // The window shows this edit with 24 as its only possible value, and Nooit says that no door
    // reads it into the run. The row exists so that the edit still gets its limits and words from
    // the table; without Nooit, a plan that leaves the hours at 0 would be measured against 24 to
    // 24.
    b.Spin("WeidPi_O.Uur", "BEDRIJF/Systeem/weidpi_o/uren", "SpeUurWeidOPi", "Beweiding / Pinken: weiden onbeperkt / Uren per dag", 24, 24, 1).Nooit();
    b.Spin("WeidKa_O.Uur", "BEDRIJF/Systeem/weidka_o/uren", "SpeUurWeidOKa", "Beweiding / Kalveren: weiden onbeperkt / Uren per dag", 24, 24, 1).Nooit();
    // The share of nature grassland stands without a condition on the days of its system. That
    // does no harm, because 0 lies inside the range, and it means that a share of 120 is found
    // even on a system with no days.
    b.Spin("WeidMk_B.Vgn", "BEDRIJF/Systeem/weidmk_b/pcnatuur", "SpeVgnWeidBMk", "Beweiding / Koeien: weiden beperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("WeidMk_O.Vgn", "BEDRIJF/Systeem/weidmk_o/pcnatuur", "SpeVgnWeidOMk", "Beweiding / Koeien: weiden onbeperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("ZstvMk_B.Vgn", "BEDRIJF/Systeem/zstvmk_b/pcnatuur", "SpeVgnZstvBMk", "Beweiding / Koeien: zomerstalvoeren beperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("ZstvMk_O.Vgn", "BEDRIJF/Systeem/zstvmk_o/pcnatuur", "SpeVgnZstvOMk", "Beweiding / Koeien: zomerstalvoeren onbeperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("CombiMk_B.Vgn", "BEDRIJF/Systeem/combimk_b/pcnatuur", "SpeVgnCombiBMk", "Beweiding / Koeien: combi weiden/zstv beperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("CombiMk_O.Vgn", "BEDRIJF/Systeem/combimk_o/pcnatuur", "SpeVgnCombiOMk", "Beweiding / Koeien: combi weiden/zstv onbeperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("WeidPi_B.Vgn", "BEDRIJF/Systeem/weidpi_b/pcnatuur", "SpeVgnWeidBPi", "Beweiding / Pinken: weiden beperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("WeidPi_O.Vgn", "BEDRIJF/Systeem/weidpi_o/pcnatuur", "SpeVgnWeidOPi", "Beweiding / Pinken: weiden onbeperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("WeidKa_B.Vgn", "BEDRIJF/Systeem/weidka_b/pcnatuur", "SpeVgnWeidBKa", "Beweiding / Kalveren: weiden beperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    b.Spin("WeidKa_O.Vgn", "BEDRIJF/Systeem/weidka_o/pcnatuur", "SpeVgnWeidOKa", "Beweiding / Kalveren: weiden onbeperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    // Nitrogen from animal manure and the phosphate room are held in every run, while the total
    // nitrogen room between them counts in full-cycle and Marvic runs only.
    b.Spin("GebrRuimte_Dm1", "BEDRIJF/Gebruiksruimte/stikstof_dm", "SpeGebrNormDm1", "Gebruiksnormen mest / Stikstof uit dierlijke mest (kg N)", 0, 1000000, 0);
    // Kring makes the difference with its two neighbours: in a run that is neither a full cycle
    // nor Marvic this number is not read, so a value outside the range does not stop such a plan.
    b.Spin("GebrRuimte_Tot1", "BEDRIJF/Gebruiksruimte/stikstof_tot", "SpeGebrNormTot1", "Gebruiksnormen mest / Stikstof totaal (kg N)", 0, 1000000, 0).Kring();
    b.Spin("GebrRuimte_Tot2", "BEDRIJF/Gebruiksruimte/fosfaat_tot", "SpeGebrNormTot2", "Gebruiksnormen mest / Fosfaat (kg P2O5)", 0, 1000000, 0);
    // Depends on the navigator flag of the plan alone. The rows of the NAVIGATOR section ask for
    // the navigator edition as well, so in another edition this right can still be held to its
    // range where those targets are not.
    b.Spin("FosfaatRechten", "BEDRIJF/Fosfaatrechten", "SpeFosfRecht", "Gebruiksnormen mest / Fosfaatrechten (kg P2O5)", 0, 1000000, 0).Als("IsBestNavigator");
    // The dry cows' grazing, which only the native file holds.
    b.Getal("WeidDk_O.Dgn", "", "Beweiding / Droge koeien: weiden onbeperkt / Dagen", 0, 365, 0);
    // An empty element means that no document can deliver the number, so a lookup by element will
    // not lead here and a message has only the words to name it by. There are no hours for the dry
    // cows in this table.
    b.Getal("WeidDk_O.Vgn", "", "Beweiding / Droge koeien: weiden onbeperkt / Aandeel natuurgrasland (%)", 0, 100, 0);
    // A farm with animals needs its breed: the greenhouse gases of young stock too weigh by it.
    b.Getal("VeerasNr", "BEDRIJF/Veestapel/rasnr", "Ras en diercategorieën / Ras", 1, 3, 0).Als("nKoe|nPink|nKalf|VeerasNr").Geheel();
    // Eight stalls, numbered from 1 in the record, in the document and in the words alike, so one
    // number serves all three. Getal rather than Spin: these rows name no edit of the window, so
    // BereikVanControl has no key for them.
    for (int s = 1; s <= 8; ++s) {
        // Both prefixes end in their separator, a point for the member path and a slash for the
        // element. For stall 3 they give "Stallen[3].nKoe" and "BEDRIJF/Mest/Stal[3]/nkoe".
        const std::string stal = "Stallen[" + to_string(s) + "].", el = "BEDRIJF/Mest/Stal[" + to_string(s) + "]/";
        const std::string woorden = "Stallen / Stal " + to_string(s) + " / ";
        // The numbers per stall have the same bounds and the same single decimal as the herd's
        // averages at the top of this section. Whether the stalls add up to the herd is not
        // something a row can tell.
        b.Getal(stal + "nKoe", el + "nkoe", woorden + "Koeien", 0, 5000, 1);
        b.Getal(stal + "nPink", el + "npink", woorden + "Pinken", 0, 5000, 1);
        b.Getal(stal + "nKalf", el + "nkalf", woorden + "Kalveren", 0, 5000, 1);
    }
}

// --- OVGRAASDIER: other grazing animals
void RijenOvGraasdier(TBouw& b) {
    // Every row of this section carries the condition jnOvGraas: without other grazing animals the
    // whole section is left out, whatever numbers are still in the record from earlier entry.
    b.Spin("WeidOvg_Vgn", "OVGRAASDIER/vgn_weid", "SpeVgnWeidOvg", "Beweiding / Overige graasdieren / Aandeel natuurgrasland (%)", 0, 100, 0).Als("jnOvGraas");
    // The index in OvGraas is the place in this list, not the animal category, and the list does
    // not follow the category numbers: 1 is category 104, 2 is 120 and 3 is 115. The edit's name
    // holds the column in its first digit and the index in the last two, so SpeGraas305 is the
    // purchase of kind 5.
    b.Spin("OvGraas[1].nDieren", "OVGRAASDIER/rund104/gemaanw", "SpeGraas101", "Fokstieren, 1 jaar en ouder (cat. 104): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    // Two Als calls both have to hold: the farm has other grazing animals, and it has animals of
    // this kind. With an average of 0 the movements of the kind are not read, so a purchase left
    // behind in the field neither counts nor blocks the plan.
    b.Spin("OvGraas[1].nIntern", "OVGRAASDIER/rund104/intern", "SpeGraas201", "Fokstieren, 1 jaar en ouder (cat. 104): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[1].nDieren");
    b.Spin("OvGraas[1].nAankoop", "OVGRAASDIER/rund104/aankoop", "SpeGraas301", "Fokstieren, 1 jaar en ouder (cat. 104): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[1].nDieren");
    b.Spin("OvGraas[1].nVerkoop", "OVGRAASDIER/rund104/verkoop", "SpeGraas401", "Fokstieren, 1 jaar en ouder (cat. 104): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[1].nDieren");
    // The rows of one kind that follow its average carry the same two conditions and stand
    // together. Neighbours with equal conditions can share one outcome (alsVorige), so a row with
    // another condition is better placed outside such a run than in the middle of it.
    b.Spin("OvGraas[1].PcDrijf", "OVGRAASDIER/rund104/pcdrijf", "SpeGraas501", "Fokstieren, 1 jaar en ouder (cat. 104): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[1].nDieren");
    // The average of each kind depends on the section's flag alone, since it is itself the switch
    // for the four rows after it.
    b.Spin("OvGraas[2].nDieren", "OVGRAASDIER/rund120/gemaanw", "SpeGraas102", "Weide- en zoogkoeien (cat. 120): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[2].nIntern", "OVGRAASDIER/rund120/intern", "SpeGraas202", "Weide- en zoogkoeien (cat. 120): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[2].nDieren");
    b.Spin("OvGraas[2].nAankoop", "OVGRAASDIER/rund120/aankoop", "SpeGraas302", "Weide- en zoogkoeien (cat. 120): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[2].nDieren");
    b.Spin("OvGraas[2].nVerkoop", "OVGRAASDIER/rund120/verkoop", "SpeGraas402", "Weide- en zoogkoeien (cat. 120): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[2].nDieren");
    b.Spin("OvGraas[2].PcDrijf", "OVGRAASDIER/rund120/pcdrijf", "SpeGraas502", "Weide- en zoogkoeien (cat. 120): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[2].nDieren");
    // Category 115 comes after 120 here. The literal index has to be kept when a kind is added: a
    // new kind belongs at the end with the next free index, since inserting one would move the
    // meaning of the indexes behind it.
    b.Spin("OvGraas[3].nDieren", "OVGRAASDIER/rund115/gemaanw", "SpeGraas103", "Startkalveren voor rosévlees of roodvlees (cat. 115): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[3].nIntern", "OVGRAASDIER/rund115/intern", "SpeGraas203", "Startkalveren voor rosévlees of roodvlees (cat. 115): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[3].nDieren");
    b.Spin("OvGraas[3].nAankoop", "OVGRAASDIER/rund115/aankoop", "SpeGraas303", "Startkalveren voor rosévlees of roodvlees (cat. 115): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[3].nDieren");
    b.Spin("OvGraas[3].nVerkoop", "OVGRAASDIER/rund115/verkoop", "SpeGraas403", "Startkalveren voor rosévlees of roodvlees (cat. 115): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[3].nDieren");
    b.Spin("OvGraas[3].PcDrijf", "OVGRAASDIER/rund115/pcdrijf", "SpeGraas503", "Startkalveren voor rosévlees of roodvlees (cat. 115): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[3].nDieren");
    b.Spin("OvGraas[4].nDieren", "OVGRAASDIER/rund116/gemaanw", "SpeGraas104", "Rosékalveren, 3 mnd - slacht (cat. 116): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[4].nIntern", "OVGRAASDIER/rund116/intern", "SpeGraas204", "Rosékalveren, 3 mnd - slacht (cat. 116): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[4].nDieren");
    b.Spin("OvGraas[4].nAankoop", "OVGRAASDIER/rund116/aankoop", "SpeGraas304", "Rosékalveren, 3 mnd - slacht (cat. 116): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[4].nDieren");
    b.Spin("OvGraas[4].nVerkoop", "OVGRAASDIER/rund116/verkoop", "SpeGraas404", "Rosékalveren, 3 mnd - slacht (cat. 116): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[4].nDieren");
    b.Spin("OvGraas[4].PcDrijf", "OVGRAASDIER/rund116/pcdrijf", "SpeGraas504", "Rosékalveren, 3 mnd - slacht (cat. 116): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[4].nDieren");
    b.Spin("OvGraas[5].nDieren", "OVGRAASDIER/rund117/gemaanw", "SpeGraas105", "Rosékalveren, 2 wkn - slacht (cat. 117): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[5].nIntern", "OVGRAASDIER/rund117/intern", "SpeGraas205", "Rosékalveren, 2 wkn - slacht (cat. 117): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[5].nDieren");
    b.Spin("OvGraas[5].nAankoop", "OVGRAASDIER/rund117/aankoop", "SpeGraas305", "Rosékalveren, 2 wkn - slacht (cat. 117): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[5].nDieren");
    b.Spin("OvGraas[5].nVerkoop", "OVGRAASDIER/rund117/verkoop", "SpeGraas405", "Rosékalveren, 2 wkn - slacht (cat. 117): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[5].nDieren");
    b.Spin("OvGraas[5].PcDrijf", "OVGRAASDIER/rund117/pcdrijf", "SpeGraas505", "Rosékalveren, 2 wkn - slacht (cat. 117): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[5].nDieren");
    b.Spin("OvGraas[6].nDieren", "OVGRAASDIER/rund122/gemaanw", "SpeGraas106", "Roodvleesstieren, ca. 3 mnd - slacht (cat. 122): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[6].nIntern", "OVGRAASDIER/rund122/intern", "SpeGraas206", "Roodvleesstieren, ca. 3 mnd - slacht (cat. 122): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[6].nDieren");
    b.Spin("OvGraas[6].nAankoop", "OVGRAASDIER/rund122/aankoop", "SpeGraas306", "Roodvleesstieren, ca. 3 mnd - slacht (cat. 122): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[6].nDieren");
    b.Spin("OvGraas[6].nVerkoop", "OVGRAASDIER/rund122/verkoop", "SpeGraas406", "Roodvleesstieren, ca. 3 mnd - slacht (cat. 122): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[6].nDieren");
    b.Spin("OvGraas[6].PcDrijf", "OVGRAASDIER/rund122/pcdrijf", "SpeGraas506", "Roodvleesstieren, ca. 3 mnd - slacht (cat. 122): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[6].nDieren");
    // From here on the elements no longer start with "rund": sheep are schaap, goats geit, horses
    // and ponies paard, donkeys ezel, water buffaloes buffel, each with its category number behind
    // it. The part before the number cannot be left at one fixed word if these rows are ever built
    // in a loop.
    b.Spin("OvGraas[7].nDieren", "OVGRAASDIER/schaap550/gemaanw", "SpeGraas107", "Fokschapen, incl. lammeren (cat. 550): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[7].nIntern", "OVGRAASDIER/schaap550/intern", "SpeGraas207", "Fokschapen, incl. lammeren (cat. 550): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[7].nDieren");
    b.Spin("OvGraas[7].nAankoop", "OVGRAASDIER/schaap550/aankoop", "SpeGraas307", "Fokschapen, incl. lammeren (cat. 550): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[7].nDieren");
    b.Spin("OvGraas[7].nVerkoop", "OVGRAASDIER/schaap550/verkoop", "SpeGraas407", "Fokschapen, incl. lammeren (cat. 550): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[7].nDieren");
    b.Spin("OvGraas[7].PcDrijf", "OVGRAASDIER/schaap550/pcdrijf", "SpeGraas507", "Fokschapen, incl. lammeren (cat. 550): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[7].nDieren");
    b.Spin("OvGraas[8].nDieren", "OVGRAASDIER/schaap551/gemaanw", "SpeGraas108", "Vleesschapen aangevoerd, < 4 mnd (cat. 551): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[8].nIntern", "OVGRAASDIER/schaap551/intern", "SpeGraas208", "Vleesschapen aangevoerd, < 4 mnd (cat. 551): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[8].nDieren");
    b.Spin("OvGraas[8].nAankoop", "OVGRAASDIER/schaap551/aankoop", "SpeGraas308", "Vleesschapen aangevoerd, < 4 mnd (cat. 551): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[8].nDieren");
    b.Spin("OvGraas[8].nVerkoop", "OVGRAASDIER/schaap551/verkoop", "SpeGraas408", "Vleesschapen aangevoerd, < 4 mnd (cat. 551): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[8].nDieren");
    b.Spin("OvGraas[8].PcDrijf", "OVGRAASDIER/schaap551/pcdrijf", "SpeGraas508", "Vleesschapen aangevoerd, < 4 mnd (cat. 551): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[8].nDieren");
    b.Spin("OvGraas[9].nDieren", "OVGRAASDIER/schaap552/gemaanw", "SpeGraas109", "Opfokooien en overige schapen, > 4 mnd (cat. 552): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[9].nIntern", "OVGRAASDIER/schaap552/intern", "SpeGraas209", "Opfokooien en overige schapen, > 4 mnd (cat. 552): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[9].nDieren");
    b.Spin("OvGraas[9].nAankoop", "OVGRAASDIER/schaap552/aankoop", "SpeGraas309", "Opfokooien en overige schapen, > 4 mnd (cat. 552): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[9].nDieren");
    b.Spin("OvGraas[9].nVerkoop", "OVGRAASDIER/schaap552/verkoop", "SpeGraas409", "Opfokooien en overige schapen, > 4 mnd (cat. 552): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[9].nDieren");
    b.Spin("OvGraas[9].PcDrijf", "OVGRAASDIER/schaap552/pcdrijf", "SpeGraas509", "Opfokooien en overige schapen, > 4 mnd (cat. 552): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[9].nDieren");
    b.Spin("OvGraas[10].nDieren", "OVGRAASDIER/geit600/gemaanw", "SpeGraas110", "Melkgeiten (cat. 600): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[10].nIntern", "OVGRAASDIER/geit600/intern", "SpeGraas210", "Melkgeiten (cat. 600): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[10].nDieren");
    b.Spin("OvGraas[10].nAankoop", "OVGRAASDIER/geit600/aankoop", "SpeGraas310", "Melkgeiten (cat. 600): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[10].nDieren");
    b.Spin("OvGraas[10].nVerkoop", "OVGRAASDIER/geit600/verkoop", "SpeGraas410", "Melkgeiten (cat. 600): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[10].nDieren");
    b.Spin("OvGraas[10].PcDrijf", "OVGRAASDIER/geit600/pcdrijf", "SpeGraas510", "Melkgeiten (cat. 600): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[10].nDieren");
    b.Spin("OvGraas[11].nDieren", "OVGRAASDIER/geit601/gemaanw", "SpeGraas111", "Opfokgeiten en vleesgeiten, < 4 mnd (cat. 601): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[11].nIntern", "OVGRAASDIER/geit601/intern", "SpeGraas211", "Opfokgeiten en vleesgeiten, < 4 mnd (cat. 601): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[11].nDieren");
    b.Spin("OvGraas[11].nAankoop", "OVGRAASDIER/geit601/aankoop", "SpeGraas311", "Opfokgeiten en vleesgeiten, < 4 mnd (cat. 601): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[11].nDieren");
    b.Spin("OvGraas[11].nVerkoop", "OVGRAASDIER/geit601/verkoop", "SpeGraas411", "Opfokgeiten en vleesgeiten, < 4 mnd (cat. 601): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[11].nDieren");
    b.Spin("OvGraas[11].PcDrijf", "OVGRAASDIER/geit601/pcdrijf", "SpeGraas511", "Opfokgeiten en vleesgeiten, < 4 mnd (cat. 601): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[11].nDieren");
    b.Spin("OvGraas[12].nDieren", "OVGRAASDIER/geit602/gemaanw", "SpeGraas112", "Opfokgeiten en vleesgeiten, > 4 mnd (cat. 602): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[12].nIntern", "OVGRAASDIER/geit602/intern", "SpeGraas212", "Opfokgeiten en vleesgeiten, > 4 mnd (cat. 602): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[12].nDieren");
    b.Spin("OvGraas[12].nAankoop", "OVGRAASDIER/geit602/aankoop", "SpeGraas312", "Opfokgeiten en vleesgeiten, > 4 mnd (cat. 602): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[12].nDieren");
    b.Spin("OvGraas[12].nVerkoop", "OVGRAASDIER/geit602/verkoop", "SpeGraas412", "Opfokgeiten en vleesgeiten, > 4 mnd (cat. 602): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[12].nDieren");
    b.Spin("OvGraas[12].PcDrijf", "OVGRAASDIER/geit602/pcdrijf", "SpeGraas512", "Opfokgeiten en vleesgeiten, > 4 mnd (cat. 602): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[12].nDieren");
    // Foals are counted in with their mothers, as the words say, so they have no kind of their own
    // in this list.
    b.Spin("OvGraas[13].nDieren", "OVGRAASDIER/paard941/gemaanw", "SpeGraas113", "Pony's, incl. veulens < 6 mnd (cat. 941): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[13].nIntern", "OVGRAASDIER/paard941/intern", "SpeGraas213", "Pony's, incl. veulens < 6 mnd (cat. 941): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[13].nDieren");
    b.Spin("OvGraas[13].nAankoop", "OVGRAASDIER/paard941/aankoop", "SpeGraas313", "Pony's, incl. veulens < 6 mnd (cat. 941): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[13].nDieren");
    b.Spin("OvGraas[13].nVerkoop", "OVGRAASDIER/paard941/verkoop", "SpeGraas413", "Pony's, incl. veulens < 6 mnd (cat. 941): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[13].nDieren");
    b.Spin("OvGraas[13].PcDrijf", "OVGRAASDIER/paard941/pcdrijf", "SpeGraas513", "Pony's, incl. veulens < 6 mnd (cat. 941): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[13].nDieren");
    b.Spin("OvGraas[14].nDieren", "OVGRAASDIER/paard943/gemaanw", "SpeGraas114", "Paarden, incl. veulens < 6 mnd (cat. 943): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[14].nIntern", "OVGRAASDIER/paard943/intern", "SpeGraas214", "Paarden, incl. veulens < 6 mnd (cat. 943): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[14].nDieren");
    b.Spin("OvGraas[14].nAankoop", "OVGRAASDIER/paard943/aankoop", "SpeGraas314", "Paarden, incl. veulens < 6 mnd (cat. 943): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[14].nDieren");
    b.Spin("OvGraas[14].nVerkoop", "OVGRAASDIER/paard943/verkoop", "SpeGraas414", "Paarden, incl. veulens < 6 mnd (cat. 943): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[14].nDieren");
    b.Spin("OvGraas[14].PcDrijf", "OVGRAASDIER/paard943/pcdrijf", "SpeGraas514", "Paarden, incl. veulens < 6 mnd (cat. 943): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[14].nDieren");
    b.Spin("OvGraas[15].nDieren", "OVGRAASDIER/ezel961/gemaanw", "SpeGraas115", "Ezels, incl. veulens < 6 mnd (cat. 961): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[15].nIntern", "OVGRAASDIER/ezel961/intern", "SpeGraas215", "Ezels, incl. veulens < 6 mnd (cat. 961): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[15].nDieren");
    b.Spin("OvGraas[15].nAankoop", "OVGRAASDIER/ezel961/aankoop", "SpeGraas315", "Ezels, incl. veulens < 6 mnd (cat. 961): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[15].nDieren");
    b.Spin("OvGraas[15].nVerkoop", "OVGRAASDIER/ezel961/verkoop", "SpeGraas415", "Ezels, incl. veulens < 6 mnd (cat. 961): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[15].nDieren");
    b.Spin("OvGraas[15].PcDrijf", "OVGRAASDIER/ezel961/pcdrijf", "SpeGraas515", "Ezels, incl. veulens < 6 mnd (cat. 961): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[15].nDieren");
    b.Spin("OvGraas[16].nDieren", "OVGRAASDIER/buffel991/gemaanw", "SpeGraas116", "Waterbuffels, koeien (cat. 991): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[16].nIntern", "OVGRAASDIER/buffel991/intern", "SpeGraas216", "Waterbuffels, koeien (cat. 991): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[16].nDieren");
    b.Spin("OvGraas[16].nAankoop", "OVGRAASDIER/buffel991/aankoop", "SpeGraas316", "Waterbuffels, koeien (cat. 991): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[16].nDieren");
    b.Spin("OvGraas[16].nVerkoop", "OVGRAASDIER/buffel991/verkoop", "SpeGraas416", "Waterbuffels, koeien (cat. 991): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[16].nDieren");
    b.Spin("OvGraas[16].PcDrijf", "OVGRAASDIER/buffel991/pcdrijf", "SpeGraas516", "Waterbuffels, koeien (cat. 991): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[16].nDieren");
    b.Spin("OvGraas[17].nDieren", "OVGRAASDIER/buffel992/gemaanw", "SpeGraas117", "Waterbuffels, jongvee (cat. 992): Aanwezig gemiddeld (stuks)", 0, 10000, 1).Als("jnOvGraas");
    b.Spin("OvGraas[17].nIntern", "OVGRAASDIER/buffel992/intern", "SpeGraas217", "Waterbuffels, jongvee (cat. 992): Aanvoer uit melkveetak (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[17].nDieren");
    b.Spin("OvGraas[17].nAankoop", "OVGRAASDIER/buffel992/aankoop", "SpeGraas317", "Waterbuffels, jongvee (cat. 992): Aanvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[17].nDieren");
    b.Spin("OvGraas[17].nVerkoop", "OVGRAASDIER/buffel992/verkoop", "SpeGraas417", "Waterbuffels, jongvee (cat. 992): Afvoer bedrijf (stuks)", 0, 10000, 0).Als("jnOvGraas").Als("OvGraas[17].nDieren");
    b.Spin("OvGraas[17].PcDrijf", "OVGRAASDIER/buffel992/pcdrijf", "SpeGraas517", "Waterbuffels, jongvee (cat. 992): Aandeel drijfmest (%)", 0, 100, 0).Als("jnOvGraas").Als("OvGraas[17].nDieren");
}

// --- INTENSIEF: intensive livestock
void RijenIntensief(TBouw& b) {
    // This section is read only with jnIntensief set and only in full-cycle or Marvic runs. The
    // balance is a net amount bounded at 0 from below, so a negative balance is refused and not
    // taken to 0.
    b.Spin("Intensief.StalBalans.kgN", "INTENSIEF/stalbalans_n", "SpeIntensiefStalBal1", "Netto stalbalans stikstof", 0, 1000000, 0).Als("jnIntensief").Kring();
    b.Spin("Intensief.StalBalans.kgP2O5", "INTENSIEF/stalbalans_p2o5", "SpeIntensiefStalBal2", "Netto stalbalans fosfaat", 0, 1000000, 0).Als("jnIntensief").Kring();
    // The tonnes stand last here but have the edit with number 0, where nitrogen and phosphate
    // have 1 and 2. The same numbering, 0 quantity, 1 nitrogen, 2 phosphate or phosphorus, comes
    // back in the edits of the manure sections.
    b.Spin("Intensief.StalBalans.Ton", "INTENSIEF/stalbalans_ton", "SpeIntensiefStalBal0", "Netto mestproductie ton", 0, 1000000, 0).Als("jnIntensief").Kring();
    // The averages are written out one by one and take no decimals, unlike the other grazing
    // animals with one. Their bound of 100000 is wide enough to serve poultry and pigs with one
    // range.
    b.Spin("Intensief.Categorie[1].nDieren", "INTENSIEF/zeugkraam/ndieren", "SpeIntensiefAanw1", "Kraamzeugen (big tot spenen): Gemiddeld aanwezige dieren (stuks)", 0, 100000, 0).Als("jnIntensief").Kring();
    b.Spin("Intensief.Categorie[2].nDieren", "INTENSIEF/zeuggusdr/ndieren", "SpeIntensiefAanw2", "Guste en dragende zeugen: Gemiddeld aanwezige dieren (stuks)", 0, 100000, 0).Als("jnIntensief").Kring();
    b.Spin("Intensief.Categorie[3].nDieren", "INTENSIEF/gspbiggen/ndieren", "SpeIntensiefAanw3", "Gespeende biggen: Gemiddeld aanwezige dieren (stuks)", 0, 100000, 0).Als("jnIntensief").Kring();
    b.Spin("Intensief.Categorie[4].nDieren", "INTENSIEF/vlsvarken/ndieren", "SpeIntensiefAanw4", "Vleesvarkens: Gemiddeld aanwezige dieren (stuks)", 0, 100000, 0).Als("jnIntensief").Kring();
    b.Spin("Intensief.Categorie[5].nDieren", "INTENSIEF/leghennen/ndieren", "SpeIntensiefAanw5", "Leghennen: Gemiddeld aanwezige dieren (stuks)", 0, 100000, 0).Als("jnIntensief").Kring();
    b.Spin("Intensief.Categorie[6].nDieren", "INTENSIEF/vlskuiken/ndieren", "SpeIntensiefAanw6", "Vleeskuikens: Gemiddeld aanwezige dieren (stuks)", 0, 100000, 0).Als("jnIntensief").Kring();
    b.Spin("Intensief.Categorie[7].nDieren", "INTENSIEF/witvlkalf/ndieren", "SpeIntensiefAanw7", "Witvleeskalveren: Gemiddeld aanwezige dieren (stuks)", 0, 100000, 0).Als("jnIntensief").Kring();
    // Slurry shares of the seven kinds. The edits are numbered in tens, so k = 4 gives
    // SpeIntensiefHuis40 with the element INTENSIEF/vlsvarken/pcdrijf. A share is read only when
    // its own kind has animals, in addition to the section's flag.
    for (int k = 1; k <= 7; ++k)
        b.Spin("Intensief.Categorie[" + to_string(k) + "].PcDrijf", std::string("INTENSIEF/") + kIntensief[k - 1] + "/pcdrijf",
               "SpeIntensiefHuis" + to_string(10 * k), std::string(kIntensiefNamen[k - 1]) + ": Aandeel drijfmest (% dieren)",
               0, 100, 0)
            .Als("jnIntensief")
            .Als("Intensief.Categorie[" + to_string(k) + "].nDieren")
            .Kring();
}

// --- AKKERBOUW: arable crops (schema 12 and 11 give one area on arable land per crop)
void RijenAkkerbouw(TBouw& b) {
    // The fallow area has no crop and so stands outside the array. All rows of this section ask
    // for jnAkkerbouw and for a full-cycle or Marvic run.
    b.Spin("Akkerbouw.OppBraak", "AKKERBOUW/oppbraak", "SpeAkkerOppBraak", "Braakliggend (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    // Twelve rows per crop, in the same order for all fifteen: four areas, four numbers of the
    // main product, four of the by-product. In the edit's name the first digit is the column and
    // the last two the crop: SpeAkkerOpp310 is the follow crop on maize land of crop 10.
    b.Spin("Akkerbouw.Gewassen[1].Opp_AkkH", "AKKERBOUW/gpsgranen/opp_akkh", "SpeAkkerOpp101", "GPS-granen: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    // An area as a follow crop is apart from the main crop's area on the same land, so both may be
    // filled and neither limits the other. Follow crops on maize land and on grassland each have a
    // field of their own in the next two rows.
    b.Spin("Akkerbouw.Gewassen[1].Opp_AkkV", "AKKERBOUW/gpsgranen/opp_akkv", "SpeAkkerOpp201", "GPS-granen: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[1].Opp_Mais", "AKKERBOUW/gpsgranen/opp_mais", "SpeAkkerOpp301", "GPS-granen: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[1].Opp_Gras", "AKKERBOUW/gpsgranen/opp_gras", "SpeAkkerOpp401", "GPS-granen: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    // Only places 4 and 5 of the harvest array have a row, because those are the ones a user or a
    // document fills: what left the farm and the remaining use. The digits of the edits do not
    // follow the array: place 4 is column 2, place 5 is column 3.
    b.Spin("Akkerbouw.Gewassen[1].HpHoev[4]", "AKKERBOUW/gpsgranen/oogst/hpafvoer", "SpeAkkerOHP201", "GPS-granen, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[1].HpHoev[5]", "AKKERBOUW/gpsgranen/oogst/hpoverig", "SpeAkkerOHP301", "GPS-granen, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    // Contents are in grams per kilogram and may be 0, so they need no condition on the quantity
    // sold: a crop with nothing sold and nothing filled in passes.
    b.Spin("Akkerbouw.Gewassen[1].HpGehAfN", "AKKERBOUW/gpsgranen/oogst/hpgehafn", "SpeAkkerOHP401", "GPS-granen, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[1].HpGehAfP", "AKKERBOUW/gpsgranen/oogst/hpgehafp", "SpeAkkerOHP501", "GPS-granen, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    // The by-product repeats the four numbers of the main product with Bp for Hp in the field and
    // OBP for OHP in the edit.
    b.Spin("Akkerbouw.Gewassen[1].BpHoev[4]", "AKKERBOUW/gpsgranen/oogst/bpafvoer", "SpeAkkerOBP201", "GPS-granen, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    // The element is bpstrooi here, where the main product has hpoverig for the same place 5.
    // Replacing hp by bp in a copied row therefore gives an element that this row does not have.
    b.Spin("Akkerbouw.Gewassen[1].BpHoev[5]", "AKKERBOUW/gpsgranen/oogst/bpstrooi", "SpeAkkerOBP301", "GPS-granen, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[1].BpGehAfN", "AKKERBOUW/gpsgranen/oogst/bpgehafn", "SpeAkkerOBP401", "GPS-granen, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[1].BpGehAfP", "AKKERBOUW/gpsgranen/oogst/bpgehafp", "SpeAkkerOBP501", "GPS-granen, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    // Crops may be entered in any combination: a crop that is not grown keeps zeros, which lie
    // inside each of its ranges, so there is no condition per crop as there is per kind of grazing
    // animal.
    b.Spin("Akkerbouw.Gewassen[2].Opp_AkkH", "AKKERBOUW/luzerne/opp_akkh", "SpeAkkerOpp102", "Luzerne: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].Opp_AkkV", "AKKERBOUW/luzerne/opp_akkv", "SpeAkkerOpp202", "Luzerne: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].Opp_Mais", "AKKERBOUW/luzerne/opp_mais", "SpeAkkerOpp302", "Luzerne: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].Opp_Gras", "AKKERBOUW/luzerne/opp_gras", "SpeAkkerOpp402", "Luzerne: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].HpHoev[4]", "AKKERBOUW/luzerne/oogst/hpafvoer", "SpeAkkerOHP202", "Luzerne, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].HpHoev[5]", "AKKERBOUW/luzerne/oogst/hpoverig", "SpeAkkerOHP302", "Luzerne, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].HpGehAfN", "AKKERBOUW/luzerne/oogst/hpgehafn", "SpeAkkerOHP402", "Luzerne, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].HpGehAfP", "AKKERBOUW/luzerne/oogst/hpgehafp", "SpeAkkerOHP502", "Luzerne, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].BpHoev[4]", "AKKERBOUW/luzerne/oogst/bpafvoer", "SpeAkkerOBP202", "Luzerne, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].BpHoev[5]", "AKKERBOUW/luzerne/oogst/bpstrooi", "SpeAkkerOBP302", "Luzerne, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].BpGehAfN", "AKKERBOUW/luzerne/oogst/bpgehafn", "SpeAkkerOBP402", "Luzerne, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[2].BpGehAfP", "AKKERBOUW/luzerne/oogst/bpgehafp", "SpeAkkerOBP502", "Luzerne, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].Opp_AkkH", "AKKERBOUW/klaver/opp_akkh", "SpeAkkerOpp103", "Rode klaver: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].Opp_AkkV", "AKKERBOUW/klaver/opp_akkv", "SpeAkkerOpp203", "Rode klaver: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].Opp_Mais", "AKKERBOUW/klaver/opp_mais", "SpeAkkerOpp303", "Rode klaver: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].Opp_Gras", "AKKERBOUW/klaver/opp_gras", "SpeAkkerOpp403", "Rode klaver: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].HpHoev[4]", "AKKERBOUW/klaver/oogst/hpafvoer", "SpeAkkerOHP203", "Rode klaver, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].HpHoev[5]", "AKKERBOUW/klaver/oogst/hpoverig", "SpeAkkerOHP303", "Rode klaver, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].HpGehAfN", "AKKERBOUW/klaver/oogst/hpgehafn", "SpeAkkerOHP403", "Rode klaver, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].HpGehAfP", "AKKERBOUW/klaver/oogst/hpgehafp", "SpeAkkerOHP503", "Rode klaver, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].BpHoev[4]", "AKKERBOUW/klaver/oogst/bpafvoer", "SpeAkkerOBP203", "Rode klaver, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].BpHoev[5]", "AKKERBOUW/klaver/oogst/bpstrooi", "SpeAkkerOBP303", "Rode klaver, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].BpGehAfN", "AKKERBOUW/klaver/oogst/bpgehafn", "SpeAkkerOBP403", "Rode klaver, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[3].BpGehAfP", "AKKERBOUW/klaver/oogst/bpgehafp", "SpeAkkerOBP503", "Rode klaver, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].Opp_AkkH", "AKKERBOUW/bieten/opp_akkh", "SpeAkkerOpp104", "Bieten: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].Opp_AkkV", "AKKERBOUW/bieten/opp_akkv", "SpeAkkerOpp204", "Bieten: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].Opp_Mais", "AKKERBOUW/bieten/opp_mais", "SpeAkkerOpp304", "Bieten: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].Opp_Gras", "AKKERBOUW/bieten/opp_gras", "SpeAkkerOpp404", "Bieten: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].HpHoev[4]", "AKKERBOUW/bieten/oogst/hpafvoer", "SpeAkkerOHP204", "Bieten, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].HpHoev[5]", "AKKERBOUW/bieten/oogst/hpoverig", "SpeAkkerOHP304", "Bieten, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].HpGehAfN", "AKKERBOUW/bieten/oogst/hpgehafn", "SpeAkkerOHP404", "Bieten, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].HpGehAfP", "AKKERBOUW/bieten/oogst/hpgehafp", "SpeAkkerOHP504", "Bieten, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].BpHoev[4]", "AKKERBOUW/bieten/oogst/bpafvoer", "SpeAkkerOBP204", "Bieten, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].BpHoev[5]", "AKKERBOUW/bieten/oogst/bpstrooi", "SpeAkkerOBP304", "Bieten, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].BpGehAfN", "AKKERBOUW/bieten/oogst/bpgehafn", "SpeAkkerOBP404", "Bieten, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[4].BpGehAfP", "AKKERBOUW/bieten/oogst/bpgehafp", "SpeAkkerOBP504", "Bieten, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    // The element ccmmks and the word Mais belong together: this is maize grown as an arable crop,
    // apart from the silage maize land that has its own areas in BEDRIJF.
    b.Spin("Akkerbouw.Gewassen[5].Opp_AkkH", "AKKERBOUW/ccmmks/opp_akkh", "SpeAkkerOpp105", "Mais: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].Opp_AkkV", "AKKERBOUW/ccmmks/opp_akkv", "SpeAkkerOpp205", "Mais: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].Opp_Mais", "AKKERBOUW/ccmmks/opp_mais", "SpeAkkerOpp305", "Mais: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].Opp_Gras", "AKKERBOUW/ccmmks/opp_gras", "SpeAkkerOpp405", "Mais: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].HpHoev[4]", "AKKERBOUW/ccmmks/oogst/hpafvoer", "SpeAkkerOHP205", "Mais, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].HpHoev[5]", "AKKERBOUW/ccmmks/oogst/hpoverig", "SpeAkkerOHP305", "Mais, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].HpGehAfN", "AKKERBOUW/ccmmks/oogst/hpgehafn", "SpeAkkerOHP405", "Mais, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].HpGehAfP", "AKKERBOUW/ccmmks/oogst/hpgehafp", "SpeAkkerOHP505", "Mais, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].BpHoev[4]", "AKKERBOUW/ccmmks/oogst/bpafvoer", "SpeAkkerOBP205", "Mais, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].BpHoev[5]", "AKKERBOUW/ccmmks/oogst/bpstrooi", "SpeAkkerOBP305", "Mais, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].BpGehAfN", "AKKERBOUW/ccmmks/oogst/bpgehafn", "SpeAkkerOBP405", "Mais, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[5].BpGehAfP", "AKKERBOUW/ccmmks/oogst/bpgehafp", "SpeAkkerOBP505", "Mais, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].Opp_AkkH", "AKKERBOUW/granengr/opp_akkh", "SpeAkkerOpp106", "Granen, grove korrel: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].Opp_AkkV", "AKKERBOUW/granengr/opp_akkv", "SpeAkkerOpp206", "Granen, grove korrel: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].Opp_Mais", "AKKERBOUW/granengr/opp_mais", "SpeAkkerOpp306", "Granen, grove korrel: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].Opp_Gras", "AKKERBOUW/granengr/opp_gras", "SpeAkkerOpp406", "Granen, grove korrel: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].HpHoev[4]", "AKKERBOUW/granengr/oogst/hpafvoer", "SpeAkkerOHP206", "Granen, grove korrel, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].HpHoev[5]", "AKKERBOUW/granengr/oogst/hpoverig", "SpeAkkerOHP306", "Granen, grove korrel, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].HpGehAfN", "AKKERBOUW/granengr/oogst/hpgehafn", "SpeAkkerOHP406", "Granen, grove korrel, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].HpGehAfP", "AKKERBOUW/granengr/oogst/hpgehafp", "SpeAkkerOHP506", "Granen, grove korrel, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].BpHoev[4]", "AKKERBOUW/granengr/oogst/bpafvoer", "SpeAkkerOBP206", "Granen, grove korrel, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].BpHoev[5]", "AKKERBOUW/granengr/oogst/bpstrooi", "SpeAkkerOBP306", "Granen, grove korrel, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].BpGehAfN", "AKKERBOUW/granengr/oogst/bpgehafn", "SpeAkkerOBP406", "Granen, grove korrel, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[6].BpGehAfP", "AKKERBOUW/granengr/oogst/bpgehafp", "SpeAkkerOBP506", "Granen, grove korrel, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].Opp_AkkH", "AKKERBOUW/granenkl/opp_akkh", "SpeAkkerOpp107", "Granen, kleine korrel: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].Opp_AkkV", "AKKERBOUW/granenkl/opp_akkv", "SpeAkkerOpp207", "Granen, kleine korrel: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].Opp_Mais", "AKKERBOUW/granenkl/opp_mais", "SpeAkkerOpp307", "Granen, kleine korrel: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].Opp_Gras", "AKKERBOUW/granenkl/opp_gras", "SpeAkkerOpp407", "Granen, kleine korrel: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].HpHoev[4]", "AKKERBOUW/granenkl/oogst/hpafvoer", "SpeAkkerOHP207", "Granen, kleine korrel, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].HpHoev[5]", "AKKERBOUW/granenkl/oogst/hpoverig", "SpeAkkerOHP307", "Granen, kleine korrel, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].HpGehAfN", "AKKERBOUW/granenkl/oogst/hpgehafn", "SpeAkkerOHP407", "Granen, kleine korrel, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].HpGehAfP", "AKKERBOUW/granenkl/oogst/hpgehafp", "SpeAkkerOHP507", "Granen, kleine korrel, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].BpHoev[4]", "AKKERBOUW/granenkl/oogst/bpafvoer", "SpeAkkerOBP207", "Granen, kleine korrel, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].BpHoev[5]", "AKKERBOUW/granenkl/oogst/bpstrooi", "SpeAkkerOBP307", "Granen, kleine korrel, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].BpGehAfN", "AKKERBOUW/granenkl/oogst/bpgehafn", "SpeAkkerOBP407", "Granen, kleine korrel, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[7].BpGehAfP", "AKKERBOUW/granenkl/oogst/bpgehafp", "SpeAkkerOBP507", "Granen, kleine korrel, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].Opp_AkkH", "AKKERBOUW/graszaad/opp_akkh", "SpeAkkerOpp108", "Graszaad: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].Opp_AkkV", "AKKERBOUW/graszaad/opp_akkv", "SpeAkkerOpp208", "Graszaad: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].Opp_Mais", "AKKERBOUW/graszaad/opp_mais", "SpeAkkerOpp308", "Graszaad: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].Opp_Gras", "AKKERBOUW/graszaad/opp_gras", "SpeAkkerOpp408", "Graszaad: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].HpHoev[4]", "AKKERBOUW/graszaad/oogst/hpafvoer", "SpeAkkerOHP208", "Graszaad, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].HpHoev[5]", "AKKERBOUW/graszaad/oogst/hpoverig", "SpeAkkerOHP308", "Graszaad, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].HpGehAfN", "AKKERBOUW/graszaad/oogst/hpgehafn", "SpeAkkerOHP408", "Graszaad, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].HpGehAfP", "AKKERBOUW/graszaad/oogst/hpgehafp", "SpeAkkerOHP508", "Graszaad, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].BpHoev[4]", "AKKERBOUW/graszaad/oogst/bpafvoer", "SpeAkkerOBP208", "Graszaad, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].BpHoev[5]", "AKKERBOUW/graszaad/oogst/bpstrooi", "SpeAkkerOBP308", "Graszaad, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].BpGehAfN", "AKKERBOUW/graszaad/oogst/bpgehafn", "SpeAkkerOBP408", "Graszaad, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[8].BpGehAfP", "AKKERBOUW/graszaad/oogst/bpgehafp", "SpeAkkerOBP508", "Graszaad, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].Opp_AkkH", "AKKERBOUW/peulvruchten/opp_akkh", "SpeAkkerOpp109", "Peulvruchten: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].Opp_AkkV", "AKKERBOUW/peulvruchten/opp_akkv", "SpeAkkerOpp209", "Peulvruchten: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].Opp_Mais", "AKKERBOUW/peulvruchten/opp_mais", "SpeAkkerOpp309", "Peulvruchten: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].Opp_Gras", "AKKERBOUW/peulvruchten/opp_gras", "SpeAkkerOpp409", "Peulvruchten: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].HpHoev[4]", "AKKERBOUW/peulvruchten/oogst/hpafvoer", "SpeAkkerOHP209", "Peulvruchten, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].HpHoev[5]", "AKKERBOUW/peulvruchten/oogst/hpoverig", "SpeAkkerOHP309", "Peulvruchten, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].HpGehAfN", "AKKERBOUW/peulvruchten/oogst/hpgehafn", "SpeAkkerOHP409", "Peulvruchten, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].HpGehAfP", "AKKERBOUW/peulvruchten/oogst/hpgehafp", "SpeAkkerOHP509", "Peulvruchten, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].BpHoev[4]", "AKKERBOUW/peulvruchten/oogst/bpafvoer", "SpeAkkerOBP209", "Peulvruchten, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].BpHoev[5]", "AKKERBOUW/peulvruchten/oogst/bpstrooi", "SpeAkkerOBP309", "Peulvruchten, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].BpGehAfN", "AKKERBOUW/peulvruchten/oogst/bpgehafn", "SpeAkkerOBP409", "Peulvruchten, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[9].BpGehAfP", "AKKERBOUW/peulvruchten/oogst/bpgehafp", "SpeAkkerOBP509", "Peulvruchten, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    // From crop 10 on the index has two digits in the field and still two in the edit's name,
    // where crops 1 to 9 are padded with a zero: Gewassen[10] goes with 110, Gewassen[9] with 109.
    // A loop that built these names would have to pad.
    b.Spin("Akkerbouw.Gewassen[10].Opp_AkkH", "AKKERBOUW/aardappelen/opp_akkh", "SpeAkkerOpp110", "Aardappelen: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].Opp_AkkV", "AKKERBOUW/aardappelen/opp_akkv", "SpeAkkerOpp210", "Aardappelen: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].Opp_Mais", "AKKERBOUW/aardappelen/opp_mais", "SpeAkkerOpp310", "Aardappelen: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].Opp_Gras", "AKKERBOUW/aardappelen/opp_gras", "SpeAkkerOpp410", "Aardappelen: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].HpHoev[4]", "AKKERBOUW/aardappelen/oogst/hpafvoer", "SpeAkkerOHP210", "Aardappelen, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].HpHoev[5]", "AKKERBOUW/aardappelen/oogst/hpoverig", "SpeAkkerOHP310", "Aardappelen, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].HpGehAfN", "AKKERBOUW/aardappelen/oogst/hpgehafn", "SpeAkkerOHP410", "Aardappelen, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].HpGehAfP", "AKKERBOUW/aardappelen/oogst/hpgehafp", "SpeAkkerOHP510", "Aardappelen, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].BpHoev[4]", "AKKERBOUW/aardappelen/oogst/bpafvoer", "SpeAkkerOBP210", "Aardappelen, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].BpHoev[5]", "AKKERBOUW/aardappelen/oogst/bpstrooi", "SpeAkkerOBP310", "Aardappelen, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].BpGehAfN", "AKKERBOUW/aardappelen/oogst/bpgehafn", "SpeAkkerOBP410", "Aardappelen, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[10].BpGehAfP", "AKKERBOUW/aardappelen/oogst/bpgehafp", "SpeAkkerOBP510", "Aardappelen, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].Opp_AkkH", "AKKERBOUW/pootgoed/opp_akkh", "SpeAkkerOpp111", "Pootgoed: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].Opp_AkkV", "AKKERBOUW/pootgoed/opp_akkv", "SpeAkkerOpp211", "Pootgoed: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].Opp_Mais", "AKKERBOUW/pootgoed/opp_mais", "SpeAkkerOpp311", "Pootgoed: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].Opp_Gras", "AKKERBOUW/pootgoed/opp_gras", "SpeAkkerOpp411", "Pootgoed: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].HpHoev[4]", "AKKERBOUW/pootgoed/oogst/hpafvoer", "SpeAkkerOHP211", "Pootgoed, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].HpHoev[5]", "AKKERBOUW/pootgoed/oogst/hpoverig", "SpeAkkerOHP311", "Pootgoed, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].HpGehAfN", "AKKERBOUW/pootgoed/oogst/hpgehafn", "SpeAkkerOHP411", "Pootgoed, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].HpGehAfP", "AKKERBOUW/pootgoed/oogst/hpgehafp", "SpeAkkerOHP511", "Pootgoed, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].BpHoev[4]", "AKKERBOUW/pootgoed/oogst/bpafvoer", "SpeAkkerOBP211", "Pootgoed, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].BpHoev[5]", "AKKERBOUW/pootgoed/oogst/bpstrooi", "SpeAkkerOBP311", "Pootgoed, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].BpGehAfN", "AKKERBOUW/pootgoed/oogst/bpgehafn", "SpeAkkerOBP411", "Pootgoed, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[11].BpGehAfP", "AKKERBOUW/pootgoed/oogst/bpgehafp", "SpeAkkerOBP511", "Pootgoed, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].Opp_AkkH", "AKKERBOUW/uienbollen/opp_akkh", "SpeAkkerOpp112", "Uien en bloembollen: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].Opp_AkkV", "AKKERBOUW/uienbollen/opp_akkv", "SpeAkkerOpp212", "Uien en bloembollen: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].Opp_Mais", "AKKERBOUW/uienbollen/opp_mais", "SpeAkkerOpp312", "Uien en bloembollen: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].Opp_Gras", "AKKERBOUW/uienbollen/opp_gras", "SpeAkkerOpp412", "Uien en bloembollen: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].HpHoev[4]", "AKKERBOUW/uienbollen/oogst/hpafvoer", "SpeAkkerOHP212", "Uien en bloembollen, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].HpHoev[5]", "AKKERBOUW/uienbollen/oogst/hpoverig", "SpeAkkerOHP312", "Uien en bloembollen, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].HpGehAfN", "AKKERBOUW/uienbollen/oogst/hpgehafn", "SpeAkkerOHP412", "Uien en bloembollen, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].HpGehAfP", "AKKERBOUW/uienbollen/oogst/hpgehafp", "SpeAkkerOHP512", "Uien en bloembollen, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].BpHoev[4]", "AKKERBOUW/uienbollen/oogst/bpafvoer", "SpeAkkerOBP212", "Uien en bloembollen, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].BpHoev[5]", "AKKERBOUW/uienbollen/oogst/bpstrooi", "SpeAkkerOBP312", "Uien en bloembollen, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].BpGehAfN", "AKKERBOUW/uienbollen/oogst/bpgehafn", "SpeAkkerOBP412", "Uien en bloembollen, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[12].BpGehAfP", "AKKERBOUW/uienbollen/oogst/bpgehafp", "SpeAkkerOBP512", "Uien en bloembollen, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].Opp_AkkH", "AKKERBOUW/groentbla/opp_akkh", "SpeAkkerOpp113", "Groenten, blad: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].Opp_AkkV", "AKKERBOUW/groentbla/opp_akkv", "SpeAkkerOpp213", "Groenten, blad: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].Opp_Mais", "AKKERBOUW/groentbla/opp_mais", "SpeAkkerOpp313", "Groenten, blad: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].Opp_Gras", "AKKERBOUW/groentbla/opp_gras", "SpeAkkerOpp413", "Groenten, blad: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].HpHoev[4]", "AKKERBOUW/groentbla/oogst/hpafvoer", "SpeAkkerOHP213", "Groenten, blad, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].HpHoev[5]", "AKKERBOUW/groentbla/oogst/hpoverig", "SpeAkkerOHP313", "Groenten, blad, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].HpGehAfN", "AKKERBOUW/groentbla/oogst/hpgehafn", "SpeAkkerOHP413", "Groenten, blad, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].HpGehAfP", "AKKERBOUW/groentbla/oogst/hpgehafp", "SpeAkkerOHP513", "Groenten, blad, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].BpHoev[4]", "AKKERBOUW/groentbla/oogst/bpafvoer", "SpeAkkerOBP213", "Groenten, blad, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].BpHoev[5]", "AKKERBOUW/groentbla/oogst/bpstrooi", "SpeAkkerOBP313", "Groenten, blad, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].BpGehAfN", "AKKERBOUW/groentbla/oogst/bpgehafn", "SpeAkkerOBP413", "Groenten, blad, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[13].BpGehAfP", "AKKERBOUW/groentbla/oogst/bpgehafp", "SpeAkkerOBP513", "Groenten, blad, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].Opp_AkkH", "AKKERBOUW/groentove/opp_akkh", "SpeAkkerOpp114", "Groenten, overig: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].Opp_AkkV", "AKKERBOUW/groentove/opp_akkv", "SpeAkkerOpp214", "Groenten, overig: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].Opp_Mais", "AKKERBOUW/groentove/opp_mais", "SpeAkkerOpp314", "Groenten, overig: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].Opp_Gras", "AKKERBOUW/groentove/opp_gras", "SpeAkkerOpp414", "Groenten, overig: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].HpHoev[4]", "AKKERBOUW/groentove/oogst/hpafvoer", "SpeAkkerOHP214", "Groenten, overig, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].HpHoev[5]", "AKKERBOUW/groentove/oogst/hpoverig", "SpeAkkerOHP314", "Groenten, overig, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].HpGehAfN", "AKKERBOUW/groentove/oogst/hpgehafn", "SpeAkkerOHP414", "Groenten, overig, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].HpGehAfP", "AKKERBOUW/groentove/oogst/hpgehafp", "SpeAkkerOHP514", "Groenten, overig, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].BpHoev[4]", "AKKERBOUW/groentove/oogst/bpafvoer", "SpeAkkerOBP214", "Groenten, overig, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].BpHoev[5]", "AKKERBOUW/groentove/oogst/bpstrooi", "SpeAkkerOBP314", "Groenten, overig, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].BpGehAfN", "AKKERBOUW/groentove/oogst/bpgehafn", "SpeAkkerOBP414", "Groenten, overig, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[14].BpGehAfP", "AKKERBOUW/groentove/oogst/bpgehafp", "SpeAkkerOBP514", "Groenten, overig, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].Opp_AkkH", "AKKERBOUW/ovegewas/opp_akkh", "SpeAkkerOpp115", "Overige gewasgroep: Hoofdteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].Opp_AkkV", "AKKERBOUW/ovegewas/opp_akkv", "SpeAkkerOpp215", "Overige gewasgroep: Volgteelt op akkerbouwland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].Opp_Mais", "AKKERBOUW/ovegewas/opp_mais", "SpeAkkerOpp315", "Overige gewasgroep: Volgteelt op snijmaisland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].Opp_Gras", "AKKERBOUW/ovegewas/opp_gras", "SpeAkkerOpp415", "Overige gewasgroep: Volgteelt op grasland (ha)", 0, 500, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].HpHoev[4]", "AKKERBOUW/ovegewas/oogst/hpafvoer", "SpeAkkerOHP215", "Overige gewasgroep, hoofdproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].HpHoev[5]", "AKKERBOUW/ovegewas/oogst/hpoverig", "SpeAkkerOHP315", "Overige gewasgroep, hoofdproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].HpGehAfN", "AKKERBOUW/ovegewas/oogst/hpgehafn", "SpeAkkerOHP415", "Overige gewasgroep, hoofdproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].HpGehAfP", "AKKERBOUW/ovegewas/oogst/hpgehafp", "SpeAkkerOHP515", "Overige gewasgroep, hoofdproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].BpHoev[4]", "AKKERBOUW/ovegewas/oogst/bpafvoer", "SpeAkkerOBP215", "Overige gewasgroep, bijproduct: Afvoer (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].BpHoev[5]", "AKKERBOUW/ovegewas/oogst/bpstrooi", "SpeAkkerOBP315", "Overige gewasgroep, bijproduct: Overig, o.a. strooisel (ton)", 0, 1000000, 1).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].BpGehAfN", "AKKERBOUW/ovegewas/oogst/bpgehafn", "SpeAkkerOBP415", "Overige gewasgroep, bijproduct: N-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    b.Spin("Akkerbouw.Gewassen[15].BpGehAfP", "AKKERBOUW/ovegewas/oogst/bpgehafp", "SpeAkkerOBP515", "Overige gewasgroep, bijproduct: P-gehalte afvoer (g/kg)", 0, 100, 2).Als("jnAkkerbouw").Kring();
    // The single area per crop of the older schemas, next to the split areas above. For c = 10 the
    // row reads AKKERBOUW/aardappelen/opp_akker into Akkerbouw.Gewassen[10].Opp_Akker. Its bound
    // is 1000 ha, twice that of a split area, and it has no edit, since the window shows only the
    // split areas.
    for (int c = 1; c <= 15; ++c)
        b.Getal("Akkerbouw.Gewassen[" + to_string(c) + "].Opp_Akker", std::string("AKKERBOUW/") + kGewassen[c - 1] + "/opp_akker",
                std::string(kGewasNamen[c - 1]) + ": Akkerbouwland (ha)", 0, 1000, 2)
            .Als("jnAkkerbouw")
            .Kring();
}

// --- BODEMGEWAS: soils, crop plan, organic and mineral soils, hydrology
void RijenBodemGewas(TBouw& b) {
    // All rows of this section are full-cycle numbers. Apart from Kring they carry no conditions,
    // so a percentage of soil or clover is held to its range even when the land use it belongs to
    // has no area.
    b.Spin("OppBlijGras", "BODEMGEWAS/Bouwplan/opp_blijgras", "SpeOppBlijGras", "Blijvend grasland / Volgens de gecombineerde opgave (ha)", 0, 1000, 2).Kring();
    // Ook gives the name under which earlier versions of the document held the same number.
    // BereikVanElement finds this row by either name, so an older document gets the same range;
    // dropping the second name would leave its number without a row.
    b.Spin("OppRvoNatuur", "BODEMGEWAS/Bouwplan/opp_nietlandb", "SpeOppRvoNatuur", "Blijvend grasland / Natuurgrasland met code 332, 335 of 338 (ha)", 0, 1000, 2).Kring().Ook("BODEMGEWAS/Bouwplan/opp_332en335");
    b.Spin("OppZaaiGras", "BODEMGEWAS/Bouwplan/opp_zaaigras", "SpeOppZaaiGras", "Graslandvernieuwing, gras-gras (ha)", 0, 1000, 2).Kring();
    // Each of the three land uses has the same trio: continuous area, first-year area in rotation,
    // and the share of the grass phase. Areas are bounded at 1000 ha with two decimals, the share
    // at 100 with none.
    b.Spin("Teeltw_Graspr.OppContinu", "BODEMGEWAS/Bouwplan/graspr_oppcon", "SpeOppGrasprCon", "Vruchtwisseling / Continuteelt gras-/bouwland (ha) / Grasland productie", 0, 1000, 2).Kring();
    b.Spin("Teeltw_Graspr.OppWissel1", "BODEMGEWAS/Bouwplan/graspr_oppwis1", "SpeOppGrasprWis1", "Vruchtwisseling / - wv: 1e jaars gras-/bouwland (ha) / Grasland productie", 0, 1000, 2).Kring();
    // A share of the rotation's length in percent, not an area. The three numbers of a trio are
    // checked apart; nothing here ties the share to whether there is any area in rotation.
    b.Spin("Teeltw_Graspr.PcGrasfase", "BODEMGEWAS/Bouwplan/graspr_pcgras", "SpeGraspr_Grasfase", "Vruchtwisseling / - aandeel graslandfase in rotatieduur (%) / Grasland productie", 0, 100, 0).Kring();
    b.Spin("Teeltw_Mais.OppContinu", "BODEMGEWAS/Bouwplan/mais_oppcon", "SpeOppMaisCon", "Vruchtwisseling / Continuteelt gras-/bouwland (ha) / Bouwland snijmais", 0, 1000, 2).Kring();
    b.Spin("Teeltw_Mais.OppWissel1", "BODEMGEWAS/Bouwplan/mais_oppwis1", "SpeOppMaisWis1", "Vruchtwisseling / - wv: 1e jaars gras-/bouwland (ha) / Bouwland snijmais", 0, 1000, 2).Kring();
    b.Spin("Teeltw_Mais.PcGrasfase", "BODEMGEWAS/Bouwplan/mais_pcgras", "SpeMais_Grasfase", "Vruchtwisseling / - aandeel graslandfase in rotatieduur (%) / Bouwland snijmais", 0, 100, 0).Kring();
    b.Spin("Teeltw_Akker.OppContinu", "BODEMGEWAS/Bouwplan/akker_oppcon", "SpeOppAkkerCon", "Vruchtwisseling / Continuteelt gras-/bouwland (ha) / Bouwland akkerbouw", 0, 1000, 2).Kring();
    b.Spin("Teeltw_Akker.OppWissel1", "BODEMGEWAS/Bouwplan/akker_oppwis1", "SpeOppAkkerWis1", "Vruchtwisseling / - wv: 1e jaars gras-/bouwland (ha) / Bouwland akkerbouw", 0, 1000, 2).Kring();
    b.Spin("Teeltw_Akker.PcGrasfase", "BODEMGEWAS/Bouwplan/akker_pcgras", "SpeAkker_Grasfase", "Vruchtwisseling / - aandeel graslandfase in rotatieduur (%) / Bouwland akkerbouw", 0, 100, 0).Kring();
    // These two areas describe arable land as a whole, maize and arable crops together, where the
    // rows before split it by use. They are separate fields with their own elements, so filling
    // one set does not fill the other.
    b.Spin("OppContinuB", "BODEMGEWAS/Bouwplan/opp_continub", "SpeOppContinuB", "Teeltwijze bouwland / Continuteelt bouwland (ha)", 0, 1000, 2).Kring();
    b.Spin("OppWisselB1", "BODEMGEWAS/Bouwplan/opp_wisselb1", "SpeOppWisselB1", "Teeltwijze bouwland / Bouwland in wisselbouw (ha)", 0, 1000, 2).Kring();
    // The ending Niet or Wel tells whether the catch crop holds legumes. The edits count it as 0
    // and 1 and the elements as gbniet and gbwel, so the three names of one row have to be kept in
    // step by hand.
    b.Spin("VolgGewas.Maisland.Opp.VangNiet", "BODEMGEWAS/VangVolggewas/vang_mais_gbniet", "SpeOppMais_Vang0", "Vanggewas en volgteelten / Vanggewas: niet-vlinderbloemigen (ha) / Snijmais", 0, 1000, 2).Kring();
    b.Spin("VolgGewas.Maisland.Opp.VangWel", "BODEMGEWAS/VangVolggewas/vang_mais_gbwel", "SpeOppMais_Vang1", "Vanggewas en volgteelten / Vanggewas: wel vlinderbloemigen (ha) / Snijmais", 0, 1000, 2).Kring();
    b.Spin("VolgGewas.Akkerland.Opp.VangNiet", "BODEMGEWAS/VangVolggewas/vang_akker_gbniet", "SpeOppAkker_Vang0", "Vanggewas en volgteelten / Vanggewas: niet-vlinderbloemigen (ha) / Akkerbouw", 0, 1000, 2).Kring();
    b.Spin("VolgGewas.Akkerland.Opp.VangWel", "BODEMGEWAS/VangVolggewas/vang_akker_gbwel", "SpeOppAkker_Vang1", "Vanggewas en volgteelten / Vanggewas: wel vlinderbloemigen (ha) / Akkerbouw", 0, 1000, 2).Kring();
    // The field names the land first and the follow crop second: Grasland.Opp.TeeltMais is maize
    // after grass. The element has the same order, volg_gras_maisteelt. The harvests of these
    // follow crops are in OOGSTOVERIG.
    b.Spin("VolgGewas.Grasland.Opp.TeeltMais", "BODEMGEWAS/VangVolggewas/volg_gras_maisteelt", "SpeOppGras_VolgM", "Vanggewas en volgteelten / Volgteelt: snijmaisgewassen (ha) / Grasland", 0, 1000, 2).Kring();
    b.Spin("VolgGewas.Maisland.Opp.TeeltGras", "BODEMGEWAS/VangVolggewas/volg_mais_grasteelt", "SpeOppMais_VolgG", "Vanggewas en volgteelten / Volgteelt: graslandgewassen (ha) / Snijmais", 0, 1000, 2).Kring();
    b.Spin("VolgGewas.Akkerland.Opp.TeeltGras", "BODEMGEWAS/VangVolggewas/volg_akker_grasteelt", "SpeOppAkker_VolgG", "Vanggewas en volgteelten / Volgteelt: graslandgewassen (ha) / Akkerbouw", 0, 1000, 2).Kring();
    b.Spin("VolgGewas.Akkerland.Opp.TeeltMais", "BODEMGEWAS/VangVolggewas/volg_akker_maisteelt", "SpeOppAkker_VolgM", "Vanggewas en volgteelten / Volgteelt: snijmaisgewassen (ha) / Akkerbouw", 0, 1000, 2).Kring();
    // Area and percentage are two independent numbers: the area says where clover grows, the row
    // after it how dense it stands there.
    b.Spin("OppKlaver", "BODEMGEWAS/Klaver/oppervlakte", "SpeOppKlaver", "Klaver / Oppervlakte klaver (ha)", 0, 1000, 2).Kring();
    // Stops at 50 where other percentages run to 100, and keeps one decimal. A clover share of 60
    // is therefore refused although it is a valid percentage.
    b.Spin("PcKlaver", "BODEMGEWAS/Klaver/bezetting", "SpePcKlaver", "Klaver / Percentage klaver (%)", 0, 50, 1).Kring();
    // Damage by geese is held as an area and as a loss for nature and production grassland apart.
    b.Spin("Ganzen_Natuur.Opp", "BODEMGEWAS/Ganzen/natuur_oppschade", "SpeGanzenOpp_Natuur", "Ganzenschade / Natuurgrasland / Oppervlakte met ganzenschade (ha)", 0, 1000, 2).Kring();
    // The loss is the total in kilograms of dry matter, not per hectare, which is why it runs to a
    // million while the area beside it stops at 1000.
    b.Spin("Ganzen_Natuur.Schade", "BODEMGEWAS/Ganzen/natuur_vraatschade", "SpeGanzenVraat_Natuur", "Ganzenschade / Natuurgrasland / Totale schade ganzenvraat (kg ds)", 0, 1000000, 0).Kring();
    b.Spin("Ganzen_Graspr.Opp", "BODEMGEWAS/Ganzen/prgras_oppschade", "SpeGanzenOpp_Graspr", "Ganzenschade / Productiegrasland / Oppervlakte met ganzenschade (ha)", 0, 1000, 2).Kring();
    b.Spin("Ganzen_Graspr.Schade", "BODEMGEWAS/Ganzen/prgras_vraatschade", "SpeGanzenVraat_Graspr", "Ganzenschade / Productiegrasland / Totale schade ganzenvraat (kg ds)", 0, 1000000, 0).Kring();
    // Six soil kinds per land use, with the index fixed by the order of these rows: 1 peat, 2
    // clay, 3 to 5 sand from wet to dry, 6 loess. Each percentage is bounded by itself, so 60 for
    // peat and 60 for clay both pass here; that six shares should make a whole cannot be seen by
    // one row.
    b.Spin("PcBodemNatuur[1]", "BODEMGEWAS/Grondsoort/bodem_natuur1", "SpeBodemN1", "Bodem / RVO-grondsoort veen (%) / Grasland natuur", 0, 100, 0).Kring();
    b.Spin("PcBodemNatuur[2]", "BODEMGEWAS/Grondsoort/bodem_natuur2", "SpeBodemN2", "Bodem / RVO-grondsoort klei (%) / Grasland natuur", 0, 100, 0).Kring();
    b.Spin("PcBodemNatuur[3]", "BODEMGEWAS/Grondsoort/bodem_natuur3", "SpeBodemN3", "Bodem / RVO-grondsoort zand, nat (gt I - gt V) (%) / Grasland natuur", 0, 100, 0).Kring();
    b.Spin("PcBodemNatuur[4]", "BODEMGEWAS/Grondsoort/bodem_natuur4", "SpeBodemN4", "Bodem / RVO-grondsoort zand, matig droog (gt VI) (%) / Grasland natuur", 0, 100, 0).Kring();
    b.Spin("PcBodemNatuur[5]", "BODEMGEWAS/Grondsoort/bodem_natuur5", "SpeBodemN5", "Bodem / RVO-grondsoort zand, droog (gt VII - gt VIII) (%) / Grasland natuur", 0, 100, 0).Kring();
    b.Spin("PcBodemNatuur[6]", "BODEMGEWAS/Grondsoort/bodem_natuur6", "SpeBodemN6", "Bodem / RVO-grondsoort löss (%) / Grasland natuur", 0, 100, 0).Kring();
    // The soil kinds have the same index for each land use, and the edit's letter names the use: N
    // nature, G production grassland, M maize, A arable. The words repeat in the same order, so a
    // change of wording for one soil has to be made four times.
    b.Spin("PcBodemGraspr[1]", "BODEMGEWAS/Grondsoort/bodem_graspr1", "SpeBodemG1", "Bodem / RVO-grondsoort veen (%) / Grasland productie", 0, 100, 0).Kring();
    b.Spin("PcBodemGraspr[2]", "BODEMGEWAS/Grondsoort/bodem_graspr2", "SpeBodemG2", "Bodem / RVO-grondsoort klei (%) / Grasland productie", 0, 100, 0).Kring();
    b.Spin("PcBodemGraspr[3]", "BODEMGEWAS/Grondsoort/bodem_graspr3", "SpeBodemG3", "Bodem / RVO-grondsoort zand, nat (gt I - gt V) (%) / Grasland productie", 0, 100, 0).Kring();
    b.Spin("PcBodemGraspr[4]", "BODEMGEWAS/Grondsoort/bodem_graspr4", "SpeBodemG4", "Bodem / RVO-grondsoort zand, matig droog (gt VI) (%) / Grasland productie", 0, 100, 0).Kring();
    b.Spin("PcBodemGraspr[5]", "BODEMGEWAS/Grondsoort/bodem_graspr5", "SpeBodemG5", "Bodem / RVO-grondsoort zand, droog (gt VII - gt VIII) (%) / Grasland productie", 0, 100, 0).Kring();
    b.Spin("PcBodemGraspr[6]", "BODEMGEWAS/Grondsoort/bodem_graspr6", "SpeBodemG6", "Bodem / RVO-grondsoort löss (%) / Grasland productie", 0, 100, 0).Kring();
    b.Spin("PcBodemMais[1]", "BODEMGEWAS/Grondsoort/bodem_mais1", "SpeBodemM1", "Bodem / RVO-grondsoort veen (%) / Bouwland snijmais", 0, 100, 0).Kring();
    b.Spin("PcBodemMais[2]", "BODEMGEWAS/Grondsoort/bodem_mais2", "SpeBodemM2", "Bodem / RVO-grondsoort klei (%) / Bouwland snijmais", 0, 100, 0).Kring();
    b.Spin("PcBodemMais[3]", "BODEMGEWAS/Grondsoort/bodem_mais3", "SpeBodemM3", "Bodem / RVO-grondsoort zand, nat (gt I - gt V) (%) / Bouwland snijmais", 0, 100, 0).Kring();
    b.Spin("PcBodemMais[4]", "BODEMGEWAS/Grondsoort/bodem_mais4", "SpeBodemM4", "Bodem / RVO-grondsoort zand, matig droog (gt VI) (%) / Bouwland snijmais", 0, 100, 0).Kring();
    b.Spin("PcBodemMais[5]", "BODEMGEWAS/Grondsoort/bodem_mais5", "SpeBodemM5", "Bodem / RVO-grondsoort zand, droog (gt VII - gt VIII) (%) / Bouwland snijmais", 0, 100, 0).Kring();
    b.Spin("PcBodemMais[6]", "BODEMGEWAS/Grondsoort/bodem_mais6", "SpeBodemM6", "Bodem / RVO-grondsoort löss (%) / Bouwland snijmais", 0, 100, 0).Kring();
    b.Spin("PcBodemAkker[1]", "BODEMGEWAS/Grondsoort/bodem_akker1", "SpeBodemA1", "Bodem / RVO-grondsoort veen (%) / Bouwland akkerbouw", 0, 100, 0).Kring();
    b.Spin("PcBodemAkker[2]", "BODEMGEWAS/Grondsoort/bodem_akker2", "SpeBodemA2", "Bodem / RVO-grondsoort klei (%) / Bouwland akkerbouw", 0, 100, 0).Kring();
    b.Spin("PcBodemAkker[3]", "BODEMGEWAS/Grondsoort/bodem_akker3", "SpeBodemA3", "Bodem / RVO-grondsoort zand, nat (gt I - gt V) (%) / Bouwland akkerbouw", 0, 100, 0).Kring();
    b.Spin("PcBodemAkker[4]", "BODEMGEWAS/Grondsoort/bodem_akker4", "SpeBodemA4", "Bodem / RVO-grondsoort zand, matig droog (gt VI) (%) / Bouwland akkerbouw", 0, 100, 0).Kring();
    b.Spin("PcBodemAkker[5]", "BODEMGEWAS/Grondsoort/bodem_akker5", "SpeBodemA5", "Bodem / RVO-grondsoort zand, droog (gt VII - gt VIII) (%) / Bouwland akkerbouw", 0, 100, 0).Kring();
    b.Spin("PcBodemAkker[6]", "BODEMGEWAS/Grondsoort/bodem_akker6", "SpeBodemA6", "Bodem / RVO-grondsoort löss (%) / Bouwland akkerbouw", 0, 100, 0).Kring();
    // Each of the five groups of mineral soil has two sets of the same four contents: values for
    // the region and values from soil samples. Both sets are held to their range, whichever of
    // them the calculation goes on to use.
    b.Spin("Miner_Natuur.Regio_OS", "BODEMGEWAS/BodemMiner/Natuur/regio_os", "SpeMinerRegNatOS", "Minerale gronden / Regiospecifiek: OS-gehalte / Grasland natuur", 0, 100, 2).Kring();
    b.Spin("Miner_Natuur.Regio_SOC", "BODEMGEWAS/BodemMiner/Natuur/regio_soc", "SpeMinerRegNatSOC", "Minerale gronden / Regiospecifiek: SOC-gehalte / Grasland natuur", 0, 100, 2).Kring();
    b.Spin("Miner_Natuur.Regio_Lutum", "BODEMGEWAS/BodemMiner/Natuur/regio_lutum", "SpeMinerRegNatLut", "Minerale gronden / Regiospecifiek: Lutum-gehalte / Grasland natuur", 0, 100, 2).Kring();
    // A ratio and no percentage: it shares the bounds 0 to 100 with the contents but has one
    // decimal instead of two.
    b.Spin("Miner_Natuur.Regio_CN", "BODEMGEWAS/BodemMiner/Natuur/regio_cn", "SpeMinerRegNatCN", "Minerale gronden / Regiospecifiek: C/N-verhouding / Grasland natuur", 0, 100, 1).Kring();
    // The sampled values take the same ranges as the regional ones, so a value that is accepted in
    // one set is accepted in the other.
    b.Spin("Miner_Natuur.Monst_OS", "BODEMGEWAS/BodemMiner/Natuur/monst_os", "SpeMinerMonNatOS", "Minerale gronden / Grondmonsters: OS-gehalte / Grasland natuur", 0, 100, 2).Kring();
    b.Spin("Miner_Natuur.Monst_SOC", "BODEMGEWAS/BodemMiner/Natuur/monst_soc", "SpeMinerMonNatSOC", "Minerale gronden / Grondmonsters: SOC-gehalte / Grasland natuur", 0, 100, 2).Kring();
    // The clay edits of nature grassland end in Lut, those of the other four groups in LUT. The
    // names are keys to edits of the window, so each has to be left as it is spelled here.
    b.Spin("Miner_Natuur.Monst_Lutum", "BODEMGEWAS/BodemMiner/Natuur/monst_lutum", "SpeMinerMonNatLut", "Minerale gronden / Grondmonsters: Lutum-gehalte / Grasland natuur", 0, 100, 2).Kring();
    b.Spin("Miner_Natuur.Monst_CN", "BODEMGEWAS/BodemMiner/Natuur/monst_cn", "SpeMinerMonNatCN", "Minerale gronden / Grondmonsters: C/N-verhouding / Grasland natuur", 0, 100, 1).Kring();
    // Production grassland is split into continuous use and rotation, each with its own soil
    // contents; arable land further down is split in the same way, over maize and arable crops
    // together. Nature grassland has one group only.
    b.Spin("Miner_GrasCon.Regio_OS", "BODEMGEWAS/BodemMiner/GrasCon/regio_os", "SpeMinerRegGconOS", "Minerale gronden / Regiospecifiek: OS-gehalte / Grasland productie continu", 0, 100, 2).Kring();
    b.Spin("Miner_GrasCon.Regio_SOC", "BODEMGEWAS/BodemMiner/GrasCon/regio_soc", "SpeMinerRegGconSOC", "Minerale gronden / Regiospecifiek: SOC-gehalte / Grasland productie continu", 0, 100, 2).Kring();
    b.Spin("Miner_GrasCon.Regio_Lutum", "BODEMGEWAS/BodemMiner/GrasCon/regio_lutum", "SpeMinerRegGconLUT", "Minerale gronden / Regiospecifiek: Lutum-gehalte / Grasland productie continu", 0, 100, 2).Kring();
    b.Spin("Miner_GrasCon.Regio_CN", "BODEMGEWAS/BodemMiner/GrasCon/regio_cn", "SpeMinerRegGconCN", "Minerale gronden / Regiospecifiek: C/N-verhouding / Grasland productie continu", 0, 100, 1).Kring();
    b.Spin("Miner_GrasCon.Monst_OS", "BODEMGEWAS/BodemMiner/GrasCon/monst_os", "SpeMinerMonGconOS", "Minerale gronden / Grondmonsters: OS-gehalte / Grasland productie continu", 0, 100, 2).Kring();
    b.Spin("Miner_GrasCon.Monst_SOC", "BODEMGEWAS/BodemMiner/GrasCon/monst_soc", "SpeMinerMonGconSOC", "Minerale gronden / Grondmonsters: SOC-gehalte / Grasland productie continu", 0, 100, 2).Kring();
    b.Spin("Miner_GrasCon.Monst_Lutum", "BODEMGEWAS/BodemMiner/GrasCon/monst_lutum", "SpeMinerMonGconLUT", "Minerale gronden / Grondmonsters: Lutum-gehalte / Grasland productie continu", 0, 100, 2).Kring();
    b.Spin("Miner_GrasCon.Monst_CN", "BODEMGEWAS/BodemMiner/GrasCon/monst_cn", "SpeMinerMonGconCN", "Minerale gronden / Grondmonsters: C/N-verhouding / Grasland productie continu", 0, 100, 1).Kring();
    b.Spin("Miner_GrasWis.Regio_OS", "BODEMGEWAS/BodemMiner/GrasWis/regio_os", "SpeMinerRegGWisOS", "Minerale gronden / Regiospecifiek: OS-gehalte / Grasland productie wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_GrasWis.Regio_SOC", "BODEMGEWAS/BodemMiner/GrasWis/regio_soc", "SpeMinerRegGWisSOC", "Minerale gronden / Regiospecifiek: SOC-gehalte / Grasland productie wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_GrasWis.Regio_Lutum", "BODEMGEWAS/BodemMiner/GrasWis/regio_lutum", "SpeMinerRegGWisLUT", "Minerale gronden / Regiospecifiek: Lutum-gehalte / Grasland productie wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_GrasWis.Regio_CN", "BODEMGEWAS/BodemMiner/GrasWis/regio_cn", "SpeMinerRegGWisCN", "Minerale gronden / Regiospecifiek: C/N-verhouding / Grasland productie wisselbouw", 0, 100, 1).Kring();
    b.Spin("Miner_GrasWis.Monst_OS", "BODEMGEWAS/BodemMiner/GrasWis/monst_os", "SpeMinerMonGWisOS", "Minerale gronden / Grondmonsters: OS-gehalte / Grasland productie wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_GrasWis.Monst_SOC", "BODEMGEWAS/BodemMiner/GrasWis/monst_soc", "SpeMinerMonGWisSOC", "Minerale gronden / Grondmonsters: SOC-gehalte / Grasland productie wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_GrasWis.Monst_Lutum", "BODEMGEWAS/BodemMiner/GrasWis/monst_lutum", "SpeMinerMonGWisLUT", "Minerale gronden / Grondmonsters: Lutum-gehalte / Grasland productie wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_GrasWis.Monst_CN", "BODEMGEWAS/BodemMiner/GrasWis/monst_cn", "SpeMinerMonGWisCN", "Minerale gronden / Grondmonsters: C/N-verhouding / Grasland productie wisselbouw", 0, 100, 1).Kring();
    // Bouw stands for all arable land here, as the words say with "totaal", so these groups have
    // no counterpart per land use in the organic soils, which do keep maize and arable crops
    // apart.
    b.Spin("Miner_BouwCon.Regio_OS", "BODEMGEWAS/BodemMiner/BouwCon/regio_os", "SpeMinerRegBConOS", "Minerale gronden / Regiospecifiek: OS-gehalte / Bouwland totaal continu", 0, 100, 2).Kring();
    b.Spin("Miner_BouwCon.Regio_SOC", "BODEMGEWAS/BodemMiner/BouwCon/regio_soc", "SpeMinerRegBConSOC", "Minerale gronden / Regiospecifiek: SOC-gehalte / Bouwland totaal continu", 0, 100, 2).Kring();
    b.Spin("Miner_BouwCon.Regio_Lutum", "BODEMGEWAS/BodemMiner/BouwCon/regio_lutum", "SpeMinerRegBConLUT", "Minerale gronden / Regiospecifiek: Lutum-gehalte / Bouwland totaal continu", 0, 100, 2).Kring();
    b.Spin("Miner_BouwCon.Regio_CN", "BODEMGEWAS/BodemMiner/BouwCon/regio_cn", "SpeMinerRegBConCN", "Minerale gronden / Regiospecifiek: C/N-verhouding / Bouwland totaal continu", 0, 100, 1).Kring();
    b.Spin("Miner_BouwCon.Monst_OS", "BODEMGEWAS/BodemMiner/BouwCon/monst_os", "SpeMinerMonBConOS", "Minerale gronden / Grondmonsters: OS-gehalte / Bouwland totaal continu", 0, 100, 2).Kring();
    b.Spin("Miner_BouwCon.Monst_SOC", "BODEMGEWAS/BodemMiner/BouwCon/monst_soc", "SpeMinerMonBConSOC", "Minerale gronden / Grondmonsters: SOC-gehalte / Bouwland totaal continu", 0, 100, 2).Kring();
    b.Spin("Miner_BouwCon.Monst_Lutum", "BODEMGEWAS/BodemMiner/BouwCon/monst_lutum", "SpeMinerMonBConLUT", "Minerale gronden / Grondmonsters: Lutum-gehalte / Bouwland totaal continu", 0, 100, 2).Kring();
    b.Spin("Miner_BouwCon.Monst_CN", "BODEMGEWAS/BodemMiner/BouwCon/monst_cn", "SpeMinerMonBConCN", "Minerale gronden / Grondmonsters: C/N-verhouding / Bouwland totaal continu", 0, 100, 1).Kring();
    b.Spin("Miner_BouwWis.Regio_OS", "BODEMGEWAS/BodemMiner/BouwWis/regio_os", "SpeMinerRegBWisOS", "Minerale gronden / Regiospecifiek: OS-gehalte / Bouwland totaal wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_BouwWis.Regio_SOC", "BODEMGEWAS/BodemMiner/BouwWis/regio_soc", "SpeMinerRegBWisSOC", "Minerale gronden / Regiospecifiek: SOC-gehalte / Bouwland totaal wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_BouwWis.Regio_Lutum", "BODEMGEWAS/BodemMiner/BouwWis/regio_lutum", "SpeMinerRegBWisLUT", "Minerale gronden / Regiospecifiek: Lutum-gehalte / Bouwland totaal wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_BouwWis.Regio_CN", "BODEMGEWAS/BodemMiner/BouwWis/regio_cn", "SpeMinerRegBWisCN", "Minerale gronden / Regiospecifiek: C/N-verhouding / Bouwland totaal wisselbouw", 0, 100, 1).Kring();
    b.Spin("Miner_BouwWis.Monst_OS", "BODEMGEWAS/BodemMiner/BouwWis/monst_os", "SpeMinerMonBWisOS", "Minerale gronden / Grondmonsters: OS-gehalte / Bouwland totaal wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_BouwWis.Monst_SOC", "BODEMGEWAS/BodemMiner/BouwWis/monst_soc", "SpeMinerMonBWisSOC", "Minerale gronden / Grondmonsters: SOC-gehalte / Bouwland totaal wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_BouwWis.Monst_Lutum", "BODEMGEWAS/BodemMiner/BouwWis/monst_lutum", "SpeMinerMonBWisLUT", "Minerale gronden / Grondmonsters: Lutum-gehalte / Bouwland totaal wisselbouw", 0, 100, 2).Kring();
    b.Spin("Miner_BouwWis.Monst_CN", "BODEMGEWAS/BodemMiner/BouwWis/monst_cn", "SpeMinerMonBWisCN", "Minerale gronden / Grondmonsters: C/N-verhouding / Bouwland totaal wisselbouw", 0, 100, 1).Kring();
    // Names of the organic soils in their three spellings: the record's member, the element and
    // the words. A small local table keeps the three together, so one line added here gives a land
    // use all of its rows.
    const struct {
        const char* veld;
        const char* element;
        // Ends up behind the last slash of the words, so that a message tells which land use is
        // meant.
        const char* naam;
    } organ[] = {{"Organ_Natuur", "Natuur", "Grasland natuur"},
                 {"Organ_Graspr", "Graspr", "Grasland productie"},
                 {"Organ_Mais", "Mais", "Bouwland snijmais"},
                 {"Organ_Akker", "Akker", "Bouwland akkerbouw"}};
    // Three rows per land use, twelve in all. For the second line they start from "Organ_Graspr."
    // and "BODEMGEWAS/BodemOrgan/Graspr/".
    for (const auto& o : organ) {
        const std::string veld = std::string(o.veld) + ".", el = std::string("BODEMGEWAS/BodemOrgan/") + o.element + "/";
        // A fraction from 0 to 1, where the two rows after it are percentages. A quarter of the
        // land is 0.25 here, and 25 is refused. That is also why it has two decimals and they have
        // none.
        b.Getal(veld + "cfMoerig", el + "cfmoerig", std::string("Bodem / Fractie moerige grond in klei/zand / ") + o.naam, 0,
                1, 2)
            .Kring();
        // Shares of the organic soil by way of determination. They are held apart, so this range
        // does not guard against the two coming to more than 100 together.
        b.Getal(veld + "pcKust", el + "pckust", std::string("Bodem / Methode SOMERS (%) / ") + o.naam, 0, 100, 0).Kring();
        b.Getal(veld + "pcPerceel", el + "pcperceel",
                std::string("Bodem / Organische grond: perceelspecifiek / ") + o.naam, 0, 100, 0)
            .Kring();
    }
    // The five groups of mineral soil again, in the same order as the literal rows above. Only the
    // numbers without an edit are added from this table, since the contents themselves are already
    // there as spin rows.
    const struct {
        const char* veld;
        const char* element;
        const char* naam;
    } miner[] = {{"Miner_Natuur", "Natuur", "Grasland natuur"},
                 {"Miner_GrasCon", "GrasCon", "Grasland productie continu"},
                 {"Miner_GrasWis", "GrasWis", "Grasland productie wisselbouw"},
                 {"Miner_BouwCon", "BouwCon", "Bouwland totaal continu"},
                 {"Miner_BouwWis", "BouwWis", "Bouwland totaal wisselbouw"}};
    // Four rows per group, twenty in all: how far samples cover the land for each of three
    // contents, and the share linked by hand.
    for (const auto& m : miner) {
        const std::string veld = std::string(m.veld) + ".", el = std::string("BODEMGEWAS/BodemMiner/") + m.element + "/";
        // Field and element are named differently: pcMonst_OS in the record is pcdek_os in the
        // document. The prefix pc marks the coverage in percent; Monst_OS without it is the
        // content itself and has its own row.
        b.Getal(veld + "pcMonst_OS", el + "pcdek_os", std::string("Minerale gronden / Grondmonsters: dekking OS (%) / ") + m.naam,
                0, 100, 0)
            .Kring();
        // The record shortens clay to LUT where the document writes lutum, so the element cannot
        // be made from the field by lowering its case.
        b.Getal(veld + "pcMonst_LUT", el + "pcdek_lutum",
                std::string("Minerale gronden / Grondmonsters: dekking Lutum (%) / ") + m.naam, 0, 100, 0)
            .Kring();
        // Coverage exists for organic matter, clay and the carbon to nitrogen ratio. There is no
        // such row for SOC, although SOC does have a content row in each set.
        b.Getal(veld + "pcMonst_CN", el + "pcdek_cn", std::string("Minerale gronden / Grondmonsters: dekking CN (%) / ") + m.naam,
                0, 100, 0)
            .Kring();
        b.Getal(veld + "pcHandm", el + "pchandm", std::string("Minerale gronden / Handmatig gekoppeld / ") + m.naam, 0, 100, 0)
            .Kring();
    }
    // The extra mineral soils of older native files, per land use.
    for (const char* land : {"Natuur", "Graspr", "Mais", "Akker"})
        for (const char* q : {"Regio_OS", "Regio_SOC", "Regio_Lutum", "Monst_OS", "Monst_SOC", "Monst_Lutum", "pcRegio_OS",
                              "pcRegio_LUT", "pcRegio_CN", "pcMonst_OS", "pcMonst_LUT", "pcMonst_CN", "pcHandm", "Regio_CN",
                              "Monst_CN"})
            b.Getal(std::string("MinerEx_") + land + "." + q, "", std::string("Minerale gronden (extra) ") + land + ": " + q, 0,
                    100, 2)
                .Kring();
    // Peat in the coastal plain and on higher ground: levels, heights and distances as the
    // sheet takes them (cm, m), no farm's beyond 10 km either way, and the CO2 of the peat.
    const struct {
        // A full member path this time, without an index or suffix to be added, because the peat
        // numbers are single values and not a set per land use.
        const char* veld;
        const char* element;
        const char* naam;
        // Bounds per line, because the list mixes quantities that may be negative, such as a
        // ground level below the reference, with emissions that may not. A level of -150 passes,
        // an emission of -150 is refused.
        double min, max;
    } hydro[] = {
        {"Organ_Hydro.Kust.slootafs", "BODEMGEWAS/OrganKust/slootafst", "Veen kustvlakte: slootafstand", -10000, 10000},
        {"Organ_Hydro.Kust.maaiveld", "BODEMGEWAS/OrganKust/maaiveld", "Veen kustvlakte: maaiveld", -10000, 10000},
        {"Organ_Hydro.Kust.zompeil", "BODEMGEWAS/OrganKust/zomerpeil", "Veen kustvlakte: zomerpeil", -10000, 10000},
        {"Organ_Hydro.Kust.winpeil", "BODEMGEWAS/OrganKust/winterpeil", "Veen kustvlakte: winterpeil", -10000, 10000},
        {"Organ_Hydro.Kust.drainondw", "BODEMGEWAS/OrganKust/drainondw", "Veen kustvlakte: onderwaterdrainage", -10000,
         10000},
        {"Organ_Hydro.Kust.draindruk", "BODEMGEWAS/OrganKust/draindruk", "Veen kustvlakte: drukdrainage", -10000, 10000},
        {"Organ_Hydro.Kust.co2", "BODEMGEWAS/OrganKust/co2", "Veen kustvlakte: CO2-emissie (kg CO2/ha)", 0, 1000000},
        {"Organ_Hydro.Hoog.co2", "BODEMGEWAS/OrganHoog/co2", "Hoogveen: CO2-emissie (kg CO2/ha)", 0, 1000000},
    };
    // Two decimals for all of them, and read only in full-cycle or Marvic runs. As the lower bound
    // of the levels is far below 0 and that of the emissions is 0, an empty field passes in each
    // of these rows.
    for (const auto& h : hydro) b.Getal(h.veld, h.element, h.naam, h.min, h.max, 2).Kring();
}

// --- OOGSTOVERIG: feed sold, fresh grass, follow-crop harvests
void RijenOogstOverig(TBouw& b) {
    // Fresh grass is counted in kilograms of dry matter, while the feed sold in the rows that
    // follow is counted in kilograms as such. The two have the same upper bound but are not
    // comparable amounts.
    b.Spin("Afvoer_Vgn.Hoev", "OOGSTOVERIG/AanAfvGras/afv_grasn_hoev", "SpeAfvoerVgnHoev", "Vers gras / Afvoer van natuurgrasland / Hoeveelheid (kg ds)", 0, 1000000, 0).Kring();
    b.Spin("Afvoer_Vgp.Hoev", "OOGSTOVERIG/AanAfvGras/afv_grasp_hoev", "SpeAfvoerVgpHoev", "Vers gras / Afvoer van productiegrasland / Hoeveelheid (kg ds)", 0, 1000000, 0).Kring();
    // Places 3 and 4 are the sales outside the neighbour exchange, as the words say: 3 conserved,
    // 4 straight from the land. The elements carry this as nbkuil and nbvers. No other places of
    // these arrays have a row here.
    b.Spin("Afvoer_Gkn[3].Hoev", "OOGSTOVERIG/AfvoerVoer/afv_gkn_nbkuil/hoev", "SpeAfvoerGkn3Hoev", "Afvoer veevoer en akkerbouwproducten / Natuurgrasland: niet-zuz, geconserveerd / Hoeveelheid (kg)", 0, 1000000, 0).Kring();
    // Nitrogen in grass runs to 500 g/kg and phosphorus to 100. Both may be 0, so the contents
    // need no condition on the amount sold.
    b.Spin("Afvoer_Gkn[3].N", "OOGSTOVERIG/AfvoerVoer/afv_gkn_nbkuil/gehn", "SpeAfvoerGkn3N", "Afvoer veevoer en akkerbouwproducten / Natuurgrasland: niet-zuz, geconserveerd / N (g/kg)", 0, 500, 2).Kring();
    b.Spin("Afvoer_Gkn[3].P", "OOGSTOVERIG/AfvoerVoer/afv_gkn_nbkuil/gehp", "SpeAfvoerGkn3P", "Afvoer veevoer en akkerbouwproducten / Natuurgrasland: niet-zuz, geconserveerd / P (g/kg)", 0, 100, 2).Kring();
    // Read from gehv2, the feed value under the new evaluation. The old one has the element gehv
    // and a field of its own, VEMex, in the loop at the end of this section, so the two can stand
    // side by side in one document without the one overwriting the other.
    b.Spin("Afvoer_Gkn[3].VEM", "OOGSTOVERIG/AfvoerVoer/afv_gkn_nbkuil/gehv2", "SpeAfvoerGkn3Vem", "Afvoer veevoer en akkerbouwproducten / Natuurgrasland: niet-zuz, geconserveerd / VEM (/kg ds)", 0, 1500, 0).Kring();
    b.Spin("Afvoer_Gkn[4].Hoev", "OOGSTOVERIG/AfvoerVoer/afv_gkn_nbvers/hoev", "SpeAfvoerGkn4Hoev", "Afvoer veevoer en akkerbouwproducten / Natuurgrasland: niet-zuz, vanaf land / Hoeveelheid (kg)", 0, 1000000, 0).Kring();
    b.Spin("Afvoer_Gkn[4].N", "OOGSTOVERIG/AfvoerVoer/afv_gkn_nbvers/gehn", "SpeAfvoerGkn4N", "Afvoer veevoer en akkerbouwproducten / Natuurgrasland: niet-zuz, vanaf land / N (g/kg)", 0, 500, 2).Kring();
    b.Spin("Afvoer_Gkn[4].P", "OOGSTOVERIG/AfvoerVoer/afv_gkn_nbvers/gehp", "SpeAfvoerGkn4P", "Afvoer veevoer en akkerbouwproducten / Natuurgrasland: niet-zuz, vanaf land / P (g/kg)", 0, 100, 2).Kring();
    b.Spin("Afvoer_Gkn[4].VEM", "OOGSTOVERIG/AfvoerVoer/afv_gkn_nbvers/gehv2", "SpeAfvoerGkn4Vem", "Afvoer veevoer en akkerbouwproducten / Natuurgrasland: niet-zuz, vanaf land / VEM (/kg ds)", 0, 1500, 0).Kring();
    // The only purchase in this group of edits, and it has an amount without contents. It stands
    // between the sales of nature and of production grassland, which has no effect beyond the
    // order in which findings may appear.
    b.Spin("Aanvoer_Vg.Hoev", "OOGSTOVERIG/AanAfvGras/aan_gras_hoev", "SpeAanvoerVgHoev", "Vers gras / Aanvoer / Hoeveelheid (kg ds)", 0, 1000000, 0).Kring();
    b.Spin("Afvoer_Gkp[3].Hoev", "OOGSTOVERIG/AfvoerVoer/afv_gkp_nbkuil/hoev", "SpeAfvoerGkp3Hoev", "Afvoer veevoer en akkerbouwproducten / Productiegrasland: niet-zuz, geconserveerd / Hoeveelheid (kg)", 0, 1000000, 0).Kring();
    b.Spin("Afvoer_Gkp[3].N", "OOGSTOVERIG/AfvoerVoer/afv_gkp_nbkuil/gehn", "SpeAfvoerGkp3N", "Afvoer veevoer en akkerbouwproducten / Productiegrasland: niet-zuz, geconserveerd / N (g/kg)", 0, 500, 2).Kring();
    b.Spin("Afvoer_Gkp[3].P", "OOGSTOVERIG/AfvoerVoer/afv_gkp_nbkuil/gehp", "SpeAfvoerGkp3P", "Afvoer veevoer en akkerbouwproducten / Productiegrasland: niet-zuz, geconserveerd / P (g/kg)", 0, 100, 2).Kring();
    b.Spin("Afvoer_Gkp[3].VEM", "OOGSTOVERIG/AfvoerVoer/afv_gkp_nbkuil/gehv2", "SpeAfvoerGkp3Vem", "Afvoer veevoer en akkerbouwproducten / Productiegrasland: niet-zuz, geconserveerd / VEM (/kg ds)", 0, 1500, 0).Kring();
    b.Spin("Afvoer_Gkp[4].Hoev", "OOGSTOVERIG/AfvoerVoer/afv_gkp_nbvers/hoev", "SpeAfvoerGkp4Hoev", "Afvoer veevoer en akkerbouwproducten / Productiegrasland: niet-zuz, vanaf land / Hoeveelheid (kg)", 0, 1000000, 0).Kring();
    b.Spin("Afvoer_Gkp[4].N", "OOGSTOVERIG/AfvoerVoer/afv_gkp_nbvers/gehn", "SpeAfvoerGkp4N", "Afvoer veevoer en akkerbouwproducten / Productiegrasland: niet-zuz, vanaf land / N (g/kg)", 0, 500, 2).Kring();
    b.Spin("Afvoer_Gkp[4].P", "OOGSTOVERIG/AfvoerVoer/afv_gkp_nbvers/gehp", "SpeAfvoerGkp4P", "Afvoer veevoer en akkerbouwproducten / Productiegrasland: niet-zuz, vanaf land / P (g/kg)", 0, 100, 2).Kring();
    b.Spin("Afvoer_Gkp[4].VEM", "OOGSTOVERIG/AfvoerVoer/afv_gkp_nbvers/gehv2", "SpeAfvoerGkp4Vem", "Afvoer veevoer en akkerbouwproducten / Productiegrasland: niet-zuz, vanaf land / VEM (/kg ds)", 0, 1500, 0).Kring();
    // Silage maize has one array for all its land, where grass has one for nature and one for
    // production grassland.
    b.Spin("Afvoer_Sm[3].Hoev", "OOGSTOVERIG/AfvoerVoer/afv_sm_nbkuil/hoev", "SpeAfvoerSm3Hoev", "Afvoer veevoer en akkerbouwproducten / Snijmais: niet-zuz, geconserveerd / Hoeveelheid (kg)", 0, 1000000, 0).Kring();
    // Maize may hold at most 100 g/kg nitrogen, a fifth of the bound for grass. A content of 120
    // is accepted in the grass rows and refused here, so the rows of the two crops cannot be
    // copied from each other unchanged.
    b.Spin("Afvoer_Sm[3].N", "OOGSTOVERIG/AfvoerVoer/afv_sm_nbkuil/gehn", "SpeAfvoerSm3N", "Afvoer veevoer en akkerbouwproducten / Snijmais: niet-zuz, geconserveerd / N (g/kg)", 0, 100, 2).Kring();
    b.Spin("Afvoer_Sm[3].P", "OOGSTOVERIG/AfvoerVoer/afv_sm_nbkuil/gehp", "SpeAfvoerSm3P", "Afvoer veevoer en akkerbouwproducten / Snijmais: niet-zuz, geconserveerd / P (g/kg)", 0, 100, 2).Kring();
    b.Spin("Afvoer_Sm[3].VEM", "OOGSTOVERIG/AfvoerVoer/afv_sm_nbkuil/gehv2", "SpeAfvoerSm3Vem", "Afvoer veevoer en akkerbouwproducten / Snijmais: niet-zuz, geconserveerd / VEM (/kg ds)", 0, 1500, 0).Kring();
    b.Spin("Afvoer_Sm[4].Hoev", "OOGSTOVERIG/AfvoerVoer/afv_sm_nbvers/hoev", "SpeAfvoerSm4Hoev", "Afvoer veevoer en akkerbouwproducten / Snijmais: niet-zuz, vanaf land / Hoeveelheid (kg)", 0, 1000000, 0).Kring();
    b.Spin("Afvoer_Sm[4].N", "OOGSTOVERIG/AfvoerVoer/afv_sm_nbvers/gehn", "SpeAfvoerSm4N", "Afvoer veevoer en akkerbouwproducten / Snijmais: niet-zuz, vanaf land / N (g/kg)", 0, 100, 2).Kring();
    b.Spin("Afvoer_Sm[4].P", "OOGSTOVERIG/AfvoerVoer/afv_sm_nbvers/gehp", "SpeAfvoerSm4P", "Afvoer veevoer en akkerbouwproducten / Snijmais: niet-zuz, vanaf land / P (g/kg)", 0, 100, 2).Kring();
    b.Spin("Afvoer_Sm[4].VEM", "OOGSTOVERIG/AfvoerVoer/afv_sm_nbvers/gehv2", "SpeAfvoerSm4Vem", "Afvoer veevoer en akkerbouwproducten / Snijmais: niet-zuz, vanaf land / VEM (/kg ds)", 0, 1500, 0).Kring();
    // The harvest of a follow crop is a yield per hectare and its contents are per kilogram of dry
    // matter. Its area is a separate number in BODEMGEWAS, and no condition ties the two, so a
    // yield without an area is still held to its range.
    b.Spin("VolgGewas.Maisland.OogstGras.Hoev", "OOGSTOVERIG/OogstVolggewas/mais_volggras/hoev", "SpeMais_VolgG_H", "Oogst volgteelten / Graslandgewassen op snijmaisland / Opbrengst (kg ds/ha)", 0, 1000000, 0).Kring();
    b.Spin("VolgGewas.Maisland.OogstGras.N", "OOGSTOVERIG/OogstVolggewas/mais_volggras/gehn", "SpeMais_VolgG_N", "Oogst volgteelten / Graslandgewassen op snijmaisland / N (g/kg ds)", 0, 500, 2).Kring();
    b.Spin("VolgGewas.Maisland.OogstGras.P", "OOGSTOVERIG/OogstVolggewas/mais_volggras/gehp", "SpeMais_VolgG_P", "Oogst volgteelten / Graslandgewassen op snijmaisland / P (g/kg ds)", 0, 100, 2).Kring();
    b.Spin("VolgGewas.Maisland.OogstGras.VEM", "OOGSTOVERIG/OogstVolggewas/mais_volggras/gehv2", "SpeMais_VolgG_V", "Oogst volgteelten / Graslandgewassen op snijmaisland / VEM (/kg ds)", 0, 1500, 0).Kring();
    b.Spin("VolgGewas.Akkerland.OogstGras.Hoev", "OOGSTOVERIG/OogstVolggewas/akker_volggras/hoev", "SpeAkker_VolgG_H", "Oogst volgteelten / Graslandgewassen op akkerbouwland / Opbrengst (kg ds/ha)", 0, 1000000, 0).Kring();
    b.Spin("VolgGewas.Akkerland.OogstGras.N", "OOGSTOVERIG/OogstVolggewas/akker_volggras/gehn", "SpeAkker_VolgG_N", "Oogst volgteelten / Graslandgewassen op akkerbouwland / N (g/kg ds)", 0, 500, 2).Kring();
    b.Spin("VolgGewas.Akkerland.OogstGras.P", "OOGSTOVERIG/OogstVolggewas/akker_volggras/gehp", "SpeAkker_VolgG_P", "Oogst volgteelten / Graslandgewassen op akkerbouwland / P (g/kg ds)", 0, 100, 2).Kring();
    b.Spin("VolgGewas.Akkerland.OogstGras.VEM", "OOGSTOVERIG/OogstVolggewas/akker_volggras/gehv2", "SpeAkker_VolgG_V", "Oogst volgteelten / Graslandgewassen op akkerbouwland / VEM (/kg ds)", 0, 1500, 0).Kring();
    // Maize as a follow crop keeps the nitrogen bound of 500 that the other follow crops have, not
    // the 100 of silage maize that is sold.
    b.Spin("VolgGewas.Grasland.OogstMais.Hoev", "OOGSTOVERIG/OogstVolggewas/gras_volgmais/hoev", "SpeGras_VolgM_H", "Oogst volgteelten / Snijmaisgewassen op grasland / Opbrengst (kg ds/ha)", 0, 1000000, 0).Kring();
    b.Spin("VolgGewas.Grasland.OogstMais.N", "OOGSTOVERIG/OogstVolggewas/gras_volgmais/gehn", "SpeGras_VolgM_N", "Oogst volgteelten / Snijmaisgewassen op grasland / N (g/kg ds)", 0, 500, 2).Kring();
    b.Spin("VolgGewas.Grasland.OogstMais.P", "OOGSTOVERIG/OogstVolggewas/gras_volgmais/gehp", "SpeGras_VolgM_P", "Oogst volgteelten / Snijmaisgewassen op grasland / P (g/kg ds)", 0, 100, 2).Kring();
    b.Spin("VolgGewas.Grasland.OogstMais.VEM", "OOGSTOVERIG/OogstVolggewas/gras_volgmais/gehv2", "SpeGras_VolgM_V", "Oogst volgteelten / Snijmaisgewassen op grasland / VEM (/kg ds)", 0, 1500, 0).Kring();
    b.Spin("VolgGewas.Akkerland.OogstMais.Hoev", "OOGSTOVERIG/OogstVolggewas/akker_volgmais/hoev", "SpeAkker_VolgM_H", "Oogst volgteelten / Snijmaisgewassen op akkerbouwland / Opbrengst (kg ds/ha)", 0, 1000000, 0).Kring();
    b.Spin("VolgGewas.Akkerland.OogstMais.N", "OOGSTOVERIG/OogstVolggewas/akker_volgmais/gehn", "SpeAkker_VolgM_N", "Oogst volgteelten / Snijmaisgewassen op akkerbouwland / N (g/kg ds)", 0, 500, 2).Kring();
    b.Spin("VolgGewas.Akkerland.OogstMais.P", "OOGSTOVERIG/OogstVolggewas/akker_volgmais/gehp", "SpeAkker_VolgM_P", "Oogst volgteelten / Snijmaisgewassen op akkerbouwland / P (g/kg ds)", 0, 100, 2).Kring();
    b.Spin("VolgGewas.Akkerland.OogstMais.VEM", "OOGSTOVERIG/OogstVolggewas/akker_volgmais/gehv2", "SpeAkker_VolgM_V", "Oogst volgteelten / Snijmaisgewassen op akkerbouwland / VEM (/kg ds)", 0, 1500, 0).Kring();
    // Arable crops after grass or after maize complete the six pairs of land and follow crop.
    // Field names put the land before the point and the crop after Oogst; the elements do the same
    // as gras_volgakker.
    b.Spin("VolgGewas.Grasland.OogstAkker.Hoev", "OOGSTOVERIG/OogstVolggewas/gras_volgakker/hoev", "SpeGras_VolgA_H", "Oogst volgteelten / Akkerbouwgewassen op grasland / Opbrengst (kg ds/ha)", 0, 1000000, 0).Kring();
    b.Spin("VolgGewas.Grasland.OogstAkker.N", "OOGSTOVERIG/OogstVolggewas/gras_volgakker/gehn", "SpeGras_VolgA_N", "Oogst volgteelten / Akkerbouwgewassen op grasland / N (g/kg ds)", 0, 500, 2).Kring();
    b.Spin("VolgGewas.Grasland.OogstAkker.P", "OOGSTOVERIG/OogstVolggewas/gras_volgakker/gehp", "SpeGras_VolgA_P", "Oogst volgteelten / Akkerbouwgewassen op grasland / P (g/kg ds)", 0, 100, 2).Kring();
    b.Spin("VolgGewas.Grasland.OogstAkker.VEM", "OOGSTOVERIG/OogstVolggewas/gras_volgakker/gehv2", "SpeGras_VolgA_V", "Oogst volgteelten / Akkerbouwgewassen op grasland / VEM (/kg ds)", 0, 1500, 0).Kring();
    b.Spin("VolgGewas.Maisland.OogstAkker.Hoev", "OOGSTOVERIG/OogstVolggewas/mais_volgakker/hoev", "SpeMais_VolgA_H", "Oogst volgteelten / Akkerbouwgewassen op snijmaisland / Opbrengst (kg ds/ha)", 0, 1000000, 0).Kring();
    b.Spin("VolgGewas.Maisland.OogstAkker.N", "OOGSTOVERIG/OogstVolggewas/mais_volgakker/gehn", "SpeMais_VolgA_N", "Oogst volgteelten / Akkerbouwgewassen op snijmaisland / N (g/kg ds)", 0, 500, 2).Kring();
    b.Spin("VolgGewas.Maisland.OogstAkker.P", "OOGSTOVERIG/OogstVolggewas/mais_volgakker/gehp", "SpeMais_VolgA_P", "Oogst volgteelten / Akkerbouwgewassen op snijmaisland / P (g/kg ds)", 0, 100, 2).Kring();
    b.Spin("VolgGewas.Maisland.OogstAkker.VEM", "OOGSTOVERIG/OogstVolggewas/mais_volgakker/gehv2", "SpeMais_VolgA_V", "Oogst volgteelten / Akkerbouwgewassen op snijmaisland / VEM (/kg ds)", 0, 1500, 0).Kring();

    // The VEM under the old evaluation that a document gives beside the new one (gehv), of the
    // feed sold and the follow crops harvested.
    const struct {
        // The member path up to the point; the loop adds VEMex to it. For the array members the
        // index is part of the text.
        const char* veld;
        // Holds two levels of the path, since sold feed and follow crops lie under different
        // parents below OOGSTOVERIG. The loop supplies the section in front and gehv behind.
        const char* element;
        const char* woorden;
    } vemex[] = {
        {"Afvoer_Gkn[3]", "AfvoerVoer/afv_gkn_nbkuil", "Natuurgrasland: niet-zuz, geconserveerd"},
        {"Afvoer_Gkn[4]", "AfvoerVoer/afv_gkn_nbvers", "Natuurgrasland: niet-zuz, vanaf land"},
        {"Afvoer_Gkp[3]", "AfvoerVoer/afv_gkp_nbkuil", "Productiegrasland: niet-zuz, geconserveerd"},
        {"Afvoer_Gkp[4]", "AfvoerVoer/afv_gkp_nbvers", "Productiegrasland: niet-zuz, vanaf land"},
        {"Afvoer_Sm[3]", "AfvoerVoer/afv_sm_nbkuil", "Snijmais: niet-zuz, geconserveerd"},
        {"Afvoer_Sm[4]", "AfvoerVoer/afv_sm_nbvers", "Snijmais: niet-zuz, vanaf land"},
        {"VolgGewas.Maisland.OogstGras", "OogstVolggewas/mais_volggras", "Graslandgewassen op snijmaisland"},
        {"VolgGewas.Akkerland.OogstGras", "OogstVolggewas/akker_volggras", "Graslandgewassen op akkerbouwland"},
        {"VolgGewas.Grasland.OogstMais", "OogstVolggewas/gras_volgmais", "Snijmaisgewassen op grasland"},
        {"VolgGewas.Akkerland.OogstMais", "OogstVolggewas/akker_volgmais", "Snijmaisgewassen op akkerbouwland"},
        {"VolgGewas.Grasland.OogstAkker", "OogstVolggewas/gras_volgakker", "Akkerbouwgewassen op grasland"},
        {"VolgGewas.Maisland.OogstAkker", "OogstVolggewas/mais_volgakker", "Akkerbouwgewassen op snijmaisland"},
    };
    // Twelve rows, one for each set of contents above. The old value may run to 2000, where the
    // new one stops at 1500. They have no edit: the window shows the value under the new
    // evaluation only.
    for (const auto& v : vemex)
        b.Getal(std::string(v.veld) + ".VEMex", std::string("OOGSTOVERIG/") + v.element + "/gehv",
                std::string(v.woorden) + " / VEM, oude waardering (/kg ds)", 0, 2000, 0)
            .Kring();
}

// --- MESTBEWERK: digestion, separation, stripping
void RijenMestBewerk(TBouw& b) {
    // With jnMestVergisting off, neither the digestion rows nor the separation of digestate are
    // read. Manure of the farm's own digester and manure going to one elsewhere are counted in two
    // records.
    b.Spin("MestVergisting_Bed.Hoev_Ton", "MESTBEWERK/MestVergist/bedrijf/hoeveelheid", "SpeVergistBedrijf_Hoev", "Hoeveelheid mest naar vergister: eigen bedrijf (ton)", 0, 1000000, 0).Als("jnMestVergisting").Kring();
    b.Spin("MestVergisting_Ext.Hoev_Ton", "MESTBEWERK/MestVergist/extern/hoeveelheid", "SpeVergistExtern_Hoev", "Hoeveelheid mest naar vergister: extern (ton)", 0, 1000000, 0).Als("jnMestVergisting").Kring();
    // Co-substrate has four movements, opening stock, closing stock, supply and removal, each with
    // tonnes, nitrogen and phosphorus. The tonnes depend on digestion alone and switch on the two
    // contents of the same movement.
    b.Spin("MestVergisting_Bed.Substraat.Vrd_Begin.Ton", "MESTBEWERK/MestVergist/bedrijf/substraat/VrdBegin/ton", "SpeSubstraat_VrdB0", "Co-substraat bij vergisten op eigen bedrijf / Beginvoorraad / Hoeveelheid (ton)", 0, 1000000, 0).Als("jnMestVergisting").Kring();
    // Read only if the movement has tonnes. The amount is a total in kilograms for the whole
    // movement, so it runs to a million, and it is phosphorus (P) in the row after this one, where
    // the manure rows of ORGMEST count phosphate (P2O5).
    b.Spin("MestVergisting_Bed.Substraat.Vrd_Begin.kgN", "MESTBEWERK/MestVergist/bedrijf/substraat/VrdBegin/kgn", "SpeSubstraat_VrdB1", "Co-substraat bij vergisten op eigen bedrijf / Beginvoorraad / Stikstof (kg N)", 0, 1000000, 0).Als("jnMestVergisting").Als("MestVergisting_Bed.Substraat.Vrd_Begin.Ton").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Vrd_Begin.kgP", "MESTBEWERK/MestVergist/bedrijf/substraat/VrdBegin/kgp", "SpeSubstraat_VrdB2", "Co-substraat bij vergisten op eigen bedrijf / Beginvoorraad / Fosfor (kg P)", 0, 1000000, 0).Als("jnMestVergisting").Als("MestVergisting_Bed.Substraat.Vrd_Begin.Ton").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Vrd_Eind.Ton", "MESTBEWERK/MestVergist/bedrijf/substraat/VrdEind/ton", "SpeSubstraat_VrdE0", "Co-substraat bij vergisten op eigen bedrijf / Eindvoorraad / Hoeveelheid (ton)", 0, 1000000, 0).Als("jnMestVergisting").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Vrd_Eind.kgN", "MESTBEWERK/MestVergist/bedrijf/substraat/VrdEind/kgn", "SpeSubstraat_VrdE1", "Co-substraat bij vergisten op eigen bedrijf / Eindvoorraad / Stikstof (kg N)", 0, 1000000, 0).Als("jnMestVergisting").Als("MestVergisting_Bed.Substraat.Vrd_Eind.Ton").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Vrd_Eind.kgP", "MESTBEWERK/MestVergist/bedrijf/substraat/VrdEind/kgp", "SpeSubstraat_VrdE2", "Co-substraat bij vergisten op eigen bedrijf / Eindvoorraad / Fosfor (kg P)", 0, 1000000, 0).Als("jnMestVergisting").Als("MestVergisting_Bed.Substraat.Vrd_Eind.Ton").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Aanvoer.Ton", "MESTBEWERK/MestVergist/bedrijf/substraat/Aanvoer/ton", "SpeSubstraat_Aan0", "Co-substraat bij vergisten op eigen bedrijf / Aanvoer / Hoeveelheid (ton)", 0, 1000000, 0).Als("jnMestVergisting").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Aanvoer.kgN", "MESTBEWERK/MestVergist/bedrijf/substraat/Aanvoer/kgn", "SpeSubstraat_Aan1", "Co-substraat bij vergisten op eigen bedrijf / Aanvoer / Stikstof (kg N)", 0, 1000000, 0).Als("jnMestVergisting").Als("MestVergisting_Bed.Substraat.Aanvoer.Ton").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Aanvoer.kgP", "MESTBEWERK/MestVergist/bedrijf/substraat/Aanvoer/kgp", "SpeSubstraat_Aan2", "Co-substraat bij vergisten op eigen bedrijf / Aanvoer / Fosfor (kg P)", 0, 1000000, 0).Als("jnMestVergisting").Als("MestVergisting_Bed.Substraat.Aanvoer.Ton").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Afvoer.Ton", "MESTBEWERK/MestVergist/bedrijf/substraat/Afvoer/ton", "SpeSubstraat_Afv0", "Co-substraat bij vergisten op eigen bedrijf / Afvoer / Hoeveelheid (ton)", 0, 1000000, 0).Als("jnMestVergisting").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Afvoer.kgN", "MESTBEWERK/MestVergist/bedrijf/substraat/Afvoer/kgn", "SpeSubstraat_Afv1", "Co-substraat bij vergisten op eigen bedrijf / Afvoer / Stikstof (kg N)", 0, 1000000, 0).Als("jnMestVergisting").Als("MestVergisting_Bed.Substraat.Afvoer.Ton").Kring();
    b.Spin("MestVergisting_Bed.Substraat.Afvoer.kgP", "MESTBEWERK/MestVergist/bedrijf/substraat/Afvoer/kgp", "SpeSubstraat_Afv2", "Co-substraat bij vergisten op eigen bedrijf / Afvoer / Fosfor (kg P)", 0, 1000000, 0).Als("jnMestVergisting").Als("MestVergisting_Bed.Substraat.Afvoer.Ton").Kring();
    // The contents of the manure going in ask for three things: separation is on, the thick
    // fraction is given by weight and contents, and the user says the ingoing contents are known.
    // If one of these fails, the number is not read and may be empty.
    b.Spin("ScheidenDmGraas.DmInGh1", "MESTBEWERK/MestscheidenGraas/drijfin_gehn", "SpeScheidenDmGraasGh1", "Mestscheiden / N-gehalte ingaande mest (kg/ton) / Drijfmest graasdieren", 0, 20, 2).Als("ScheidenDmGraas.jnScheiden").Als("ScheidenDmGraas.MethodeDik").Als("ScheidenDmGraas.DmInOpg").Kring();
    // Starts at 0.01, so an empty phosphate content is refused once it is asked for, while the
    // nitrogen content above may be 0.
    b.Spin("ScheidenDmGraas.DmInGh2", "MESTBEWERK/MestscheidenGraas/drijfin_gehp2o5", "SpeScheidenDmGraasGh2", "Mestscheiden / P2O5-gehalte ingaande mest (kg/ton) / Drijfmest graasdieren", 0.01, 10, 2).Als("ScheidenDmGraas.jnScheiden").Als("ScheidenDmGraas.MethodeDik").Als("ScheidenDmGraas.DmInOpg").Kring();
    // MethodeDik chooses between two ways to describe the thick fraction. If it is set, tonnes
    // with nitrogen and phosphate contents are read; if not, the efficiency and dry matter content
    // below. One of the pairs is always out of use, and its left-over numbers do not count.
    b.Spin("ScheidenDmGraas.DikTon", "MESTBEWERK/MestscheidenGraas/dik_ton", "SpeScheidenDmGraasDik0", "Mestscheiden / Hoeveelheid dikke fractie (ton) / Drijfmest graasdieren", 0, 100000, 0).Als("ScheidenDmGraas.jnScheiden").Als("ScheidenDmGraas.MethodeDik").Kring();
    // The figure in DikGh tells the content: 0 dry matter, 1 nitrogen, 2 phosphate. The condition
    // does not ask for tonnes above 0, so with this method a missing content is refused against
    // the minimum of 0.1 even when the weight is 0.
    b.Spin("ScheidenDmGraas.DikGh1", "MESTBEWERK/MestscheidenGraas/dik_gehn", "SpeScheidenDmGraasDik1", "Mestscheiden / N-gehalte in dikke fractie (kg/ton) / Drijfmest graasdieren", 0.1, 100, 2).Als("ScheidenDmGraas.jnScheiden").Als("ScheidenDmGraas.MethodeDik").Kring();
    b.Spin("ScheidenDmGraas.DikGh2", "MESTBEWERK/MestscheidenGraas/dik_gehp2o5", "SpeScheidenDmGraasDik2", "Mestscheiden / P2O5-gehalte in dikke fractie (kg/ton) / Drijfmest graasdieren", 0.1, 31, 2).Als("ScheidenDmGraas.jnScheiden").Als("ScheidenDmGraas.MethodeDik").Kring();
    // The exclamation mark turns the term round: the row is read when MethodeDik is not set.
    // Together with the rows above, which ask for it to be set, that keeps the two methods from
    // being checked at once.
    b.Spin("ScheidenDmGraas.Rendement", "MESTBEWERK/MestscheidenGraas/rendement", "SpeScheidenDmGraasRndDs", "Mestscheiden / Scheidingsrendement droge stof (%) / Drijfmest graasdieren", 0, 90, 0).Als("ScheidenDmGraas.jnScheiden").Als("!ScheidenDmGraas.MethodeDik").Kring();
    // Dry matter in kilograms per ton, so 250 means a quarter. A percentage typed here by mistake,
    // 25, falls under the minimum of 50 and is refused.
    b.Spin("ScheidenDmGraas.DikGh0", "MESTBEWERK/MestscheidenGraas/dik_gehds", "SpeScheidenDmGraasDikDs", "Mestscheiden / DS-gehalte in dikke fractie (kg/ton) / Drijfmest graasdieren", 50, 700, 0).Als("ScheidenDmGraas.jnScheiden").Als("!ScheidenDmGraas.MethodeDik").Kring();
    // MethodeVol chooses how the amount to separate is given: tonnes when set, a percentage of the
    // slurry when not. It is independent of MethodeDik, so four combinations are possible.
    b.Spin("ScheidenDmGraas.HoevInTon", "MESTBEWERK/MestscheidenGraas/drijfin_ton", "SpeScheidenDmGraasTon", "Mestscheiden / Hoeveelheid drijfmest scheiden (ton) / Drijfmest graasdieren", 0, 100000, 0).Als("ScheidenDmGraas.jnScheiden").Als("ScheidenDmGraas.MethodeVol").Kring();
    // The counterpart of the tonnes above, read under the opposite condition. A share can be at
    // most 100, so an amount in tonnes left in this field would be refused, were it not that the
    // condition keeps it out.
    b.Spin("ScheidenDmGraas.HoevInPerc", "MESTBEWERK/MestscheidenGraas/drijfin_pc", "SpeScheidenDmGraasPerc", "Mestscheiden / Aandeel drijfmest scheiden (%) / Drijfmest graasdieren", 0, 100, 0).Als("ScheidenDmGraas.jnScheiden").Als("!ScheidenDmGraas.MethodeVol").Kring();
    // Slurry of housed animals adds jnIntensief to each condition of the grazers' rows: a
    // separation setting left on after the intensive branch was switched off has no effect. The
    // ranges are the same as for the grazers.
    b.Spin("ScheidenDmStal.DmInGh1", "MESTBEWERK/MestscheidenStal/drijfin_gehn", "SpeScheidenDmStalGh1", "Mestscheiden / N-gehalte ingaande mest (kg/ton) / Drijfmest staldieren", 0, 20, 2).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("ScheidenDmStal.MethodeDik").Als("ScheidenDmStal.DmInOpg").Kring();
    b.Spin("ScheidenDmStal.DmInGh2", "MESTBEWERK/MestscheidenStal/drijfin_gehp2o5", "SpeScheidenDmStalGh2", "Mestscheiden / P2O5-gehalte ingaande mest (kg/ton) / Drijfmest staldieren", 0.01, 10, 2).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("ScheidenDmStal.MethodeDik").Als("ScheidenDmStal.DmInOpg").Kring();
    b.Spin("ScheidenDmStal.DikTon", "MESTBEWERK/MestscheidenStal/dik_ton", "SpeScheidenDmStalDik0", "Mestscheiden / Hoeveelheid dikke fractie (ton) / Drijfmest staldieren", 0, 100000, 0).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("ScheidenDmStal.MethodeDik").Kring();
    b.Spin("ScheidenDmStal.DikGh1", "MESTBEWERK/MestscheidenStal/dik_gehn", "SpeScheidenDmStalDik1", "Mestscheiden / N-gehalte in dikke fractie (kg/ton) / Drijfmest staldieren", 0.1, 100, 2).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("ScheidenDmStal.MethodeDik").Kring();
    b.Spin("ScheidenDmStal.DikGh2", "MESTBEWERK/MestscheidenStal/dik_gehp2o5", "SpeScheidenDmStalDik2", "Mestscheiden / P2O5-gehalte in dikke fractie (kg/ton) / Drijfmest staldieren", 0.1, 31, 2).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("ScheidenDmStal.MethodeDik").Kring();
    b.Spin("ScheidenDmStal.Rendement", "MESTBEWERK/MestscheidenStal/rendement", "SpeScheidenDmStalRndDs", "Mestscheiden / Scheidingsrendement droge stof (%) / Drijfmest staldieren", 0, 90, 0).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("!ScheidenDmStal.MethodeDik").Kring();
    b.Spin("ScheidenDmStal.DikGh0", "MESTBEWERK/MestscheidenStal/dik_gehds", "SpeScheidenDmStalDikDs", "Mestscheiden / DS-gehalte in dikke fractie (kg/ton) / Drijfmest staldieren", 50, 700, 0).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("!ScheidenDmStal.MethodeDik").Kring();
    b.Spin("ScheidenDmStal.HoevInTon", "MESTBEWERK/MestscheidenStal/drijfin_ton", "SpeScheidenDmStalTon", "Mestscheiden / Hoeveelheid drijfmest scheiden (ton) / Drijfmest staldieren", 0, 100000, 0).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("ScheidenDmStal.MethodeVol").Kring();
    b.Spin("ScheidenDmStal.HoevInPerc", "MESTBEWERK/MestscheidenStal/drijfin_pc", "SpeScheidenDmStalPerc", "Mestscheiden / Aandeel drijfmest scheiden (%) / Drijfmest staldieren", 0, 100, 0).Als("ScheidenDmStal.jnScheiden").Als("jnIntensief").Als("!ScheidenDmStal.MethodeVol").Kring();
    // Digestate needs the digester switched on in the same way as stall slurry needs the intensive
    // branch. There are no rows for the contents of the ingoing material here, so this group has
    // two rows fewer than the other two.
    b.Spin("ScheidenDigest.DikTon", "MESTBEWERK/MestscheidenDigest/dik_ton", "SpeScheidenDigestDik0", "Mestscheiden / Hoeveelheid dikke fractie (ton) / Digestaat uit de vergister", 0, 100000, 0).Als("ScheidenDigest.jnScheiden").Als("jnMestVergisting").Als("ScheidenDigest.MethodeDik").Kring();
    b.Spin("ScheidenDigest.DikGh1", "MESTBEWERK/MestscheidenDigest/dik_gehn", "SpeScheidenDigestDik1", "Mestscheiden / N-gehalte in dikke fractie (kg/ton) / Digestaat uit de vergister", 0.1, 100, 2).Als("ScheidenDigest.jnScheiden").Als("jnMestVergisting").Als("ScheidenDigest.MethodeDik").Kring();
    b.Spin("ScheidenDigest.DikGh2", "MESTBEWERK/MestscheidenDigest/dik_gehp2o5", "SpeScheidenDigestDik2", "Mestscheiden / P2O5-gehalte in dikke fractie (kg/ton) / Digestaat uit de vergister", 0.1, 31, 2).Als("ScheidenDigest.jnScheiden").Als("jnMestVergisting").Als("ScheidenDigest.MethodeDik").Kring();
    b.Spin("ScheidenDigest.Rendement", "MESTBEWERK/MestscheidenDigest/rendement", "SpeScheidenDigestRndDs", "Mestscheiden / Scheidingsrendement droge stof (%) / Digestaat uit de vergister", 0, 90, 0).Als("ScheidenDigest.jnScheiden").Als("jnMestVergisting").Als("!ScheidenDigest.MethodeDik").Kring();
    b.Spin("ScheidenDigest.DikGh0", "MESTBEWERK/MestscheidenDigest/dik_gehds", "SpeScheidenDigestDikDs", "Mestscheiden / DS-gehalte in dikke fractie (kg/ton) / Digestaat uit de vergister", 50, 700, 0).Als("ScheidenDigest.jnScheiden").Als("jnMestVergisting").Als("!ScheidenDigest.MethodeDik").Kring();
    b.Spin("ScheidenDigest.HoevInTon", "MESTBEWERK/MestscheidenDigest/drijfin_ton", "SpeScheidenDigestTon", "Mestscheiden / Hoeveelheid drijfmest scheiden (ton) / Digestaat uit de vergister", 0, 100000, 0).Als("ScheidenDigest.jnScheiden").Als("jnMestVergisting").Als("ScheidenDigest.MethodeVol").Kring();
    b.Spin("ScheidenDigest.HoevInPerc", "MESTBEWERK/MestscheidenDigest/drijfin_pc", "SpeScheidenDigestPerc", "Mestscheiden / Aandeel drijfmest scheiden (%) / Digestaat uit de vergister", 0, 100, 0).Als("ScheidenDigest.jnScheiden").Als("jnMestVergisting").Als("!ScheidenDigest.MethodeVol").Kring();
    // Nitrogen produced by stripping, in kilograms. It may be 0 while stripping is on, unlike the
    // acid in the next row.
    b.Spin("MestStrippen.Renure_kgN", "MESTBEWERK/Meststrippen/renure_kgn", "SpeStrippenHoev", "Strippen / Productie RENURE", 0, 100000, 0).Als("jnMestStrippen").Kring();
    // The choice of acid starts at 1, so once stripping is switched on a plan without a choice is
    // refused. Geheel is needed because 1.5 lies inside the range and is no choice.
    b.Getal("MestStrippen.GebrZuurNr", "MESTBEWERK/Meststrippen/gebrzuurnr", "Strippen / Gebruikt zuur (1 zwavelzuur, 2 salpeterzuur)",
            1, 2, 0)
        .Als("jnMestStrippen")
        .Kring()
        .Geheel();
}

// --- ORGMEST: organic manure
void RijenOrgMest(TBouw& b) {
    // The stocks of the grazers' manure depend on no presence flag, only on the kind of run. The
    // nine other kinds below each ask for their own flag first.
    b.Spin("DmGraasVrd_Begin.ton", "ORGMEST/DmGraas/VrdBegin/tonmest", "SpeDmGraasVrdBegin0", "Voorraad mest / Drijfmest graasdieren / Beginvoorraad (ton)", 0, 100000, 1).Kring();
    b.Spin("DmGraasVrd_Eind.ton", "ORGMEST/DmGraas/VrdEind/tonmest", "SpeDmGraasVrdEind0", "Voorraad mest / Drijfmest graasdieren / Eindvoorraad (ton)", 0, 100000, 1).Kring();
    // A content is read only with a stock: an empty opening stock leaves its contents free, 800
    // tonnes ask for 0.5 to 20 kg nitrogen per ton. The closing stock has its own tonnes as a
    // switch, so one of the two may be empty without touching the other.
    b.Spin("DmGraasVrd_Begin.ghN", "ORGMEST/DmGraas/VrdBegin/gehn", "SpeDmGraasVrdBegin1", "Voorraad mest / Drijfmest graasdieren / Beginvoorraad N (kg/ton)", 0.5, 20, 2).Als("DmGraasVrd_Begin.ton").Kring();
    // The lowest phosphate content of slurry is 0.01, far below that of nitrogen, so thin slurry
    // passes. It is not 0, and so a missing content beside a filled stock is still found.
    b.Spin("DmGraasVrd_Begin.ghP2O5", "ORGMEST/DmGraas/VrdBegin/gehp2o5", "SpeDmGraasVrdBegin2", "Voorraad mest / Drijfmest graasdieren / Beginvoorraad P2O5 (kg/ton)", 0.01, 10, 2).Als("DmGraasVrd_Begin.ton").Kring();
    b.Spin("DmGraasVrd_Eind.ghN", "ORGMEST/DmGraas/VrdEind/gehn", "SpeDmGraasVrdEind1", "Voorraad mest / Drijfmest graasdieren / Eindvoorraad N (kg/ton)", 0.5, 20, 2).Als("DmGraasVrd_Eind.ton").Kring();
    b.Spin("DmGraasVrd_Eind.ghP2O5", "ORGMEST/DmGraas/VrdEind/gehp2o5", "SpeDmGraasVrdEind2", "Voorraad mest / Drijfmest graasdieren / Eindvoorraad P2O5 (kg/ton)", 0.01, 10, 2).Als("DmGraasVrd_Eind.ton").Kring();
    // Solid manure takes contents from 0.5 to 50 for nitrogen and phosphate alike, so a stock
    // entered as slurry with 30 kg nitrogen per ton is refused there and would be accepted here.
    b.Spin("VmGraasVrd_Begin.ton", "ORGMEST/VmGraas/VrdBegin/tonmest", "SpeVmGraasVrdBegin0", "Voorraad mest / Vaste mest graasdieren / Beginvoorraad (ton)", 0, 100000, 1).Kring();
    b.Spin("VmGraasVrd_Eind.ton", "ORGMEST/VmGraas/VrdEind/tonmest", "SpeVmGraasVrdEind0", "Voorraad mest / Vaste mest graasdieren / Eindvoorraad (ton)", 0, 100000, 1).Kring();
    b.Spin("VmGraasVrd_Begin.ghN", "ORGMEST/VmGraas/VrdBegin/gehn", "SpeVmGraasVrdBegin1", "Voorraad mest / Vaste mest graasdieren / Beginvoorraad N (kg/ton)", 0.5, 50, 2).Als("VmGraasVrd_Begin.ton").Kring();
    b.Spin("VmGraasVrd_Begin.ghP2O5", "ORGMEST/VmGraas/VrdBegin/gehp2o5", "SpeVmGraasVrdBegin2", "Voorraad mest / Vaste mest graasdieren / Beginvoorraad P2O5 (kg/ton)", 0.5, 50, 2).Als("VmGraasVrd_Begin.ton").Kring();
    b.Spin("VmGraasVrd_Eind.ghN", "ORGMEST/VmGraas/VrdEind/gehn", "SpeVmGraasVrdEind1", "Voorraad mest / Vaste mest graasdieren / Eindvoorraad N (kg/ton)", 0.5, 50, 2).Als("VmGraasVrd_Eind.ton").Kring();
    b.Spin("VmGraasVrd_Eind.ghP2O5", "ORGMEST/VmGraas/VrdEind/gehp2o5", "SpeVmGraasVrdEind2", "Voorraad mest / Vaste mest graasdieren / Eindvoorraad P2O5 (kg/ton)", 0.5, 50, 2).Als("VmGraasVrd_Eind.ton").Kring();
    // Here the flag of the kind comes in front of the conditions. Tonnes need the flag; contents
    // need the flag and tonnes. Left-over stock of a kind that has been switched off is therefore
    // not checked.
    b.Spin("DmStalVrd_Begin.ton", "ORGMEST/DmStal/VrdBegin/tonmest", "SpeDmStalVrdBegin0", "Voorraad mest / Drijfmest staldieren / Beginvoorraad (ton)", 0, 100000, 1).Als("jnDmStal").Kring();
    b.Spin("DmStalVrd_Eind.ton", "ORGMEST/DmStal/VrdEind/tonmest", "SpeDmStalVrdEind0", "Voorraad mest / Drijfmest staldieren / Eindvoorraad (ton)", 0, 100000, 1).Als("jnDmStal").Kring();
    b.Spin("DmStalVrd_Begin.ghN", "ORGMEST/DmStal/VrdBegin/gehn", "SpeDmStalVrdBegin1", "Voorraad mest / Drijfmest staldieren / Beginvoorraad N (kg/ton)", 0.5, 20, 2).Als("jnDmStal").Als("DmStalVrd_Begin.ton").Kring();
    // Up to 20 kg phosphate per ton for slurry of housed animals, against 10 for that of grazers:
    // a content of 12 is refused for the one and accepted for the other.
    b.Spin("DmStalVrd_Begin.ghP2O5", "ORGMEST/DmStal/VrdBegin/gehp2o5", "SpeDmStalVrdBegin2", "Voorraad mest / Drijfmest staldieren / Beginvoorraad P2O5 (kg/ton)", 0.01, 20, 2).Als("jnDmStal").Als("DmStalVrd_Begin.ton").Kring();
    b.Spin("DmStalVrd_Eind.ghN", "ORGMEST/DmStal/VrdEind/gehn", "SpeDmStalVrdEind1", "Voorraad mest / Drijfmest staldieren / Eindvoorraad N (kg/ton)", 0.5, 20, 2).Als("jnDmStal").Als("DmStalVrd_Eind.ton").Kring();
    b.Spin("DmStalVrd_Eind.ghP2O5", "ORGMEST/DmStal/VrdEind/gehp2o5", "SpeDmStalVrdEind2", "Voorraad mest / Drijfmest staldieren / Eindvoorraad P2O5 (kg/ton)", 0.01, 20, 2).Als("jnDmStal").Als("DmStalVrd_Eind.ton").Kring();
    b.Spin("VmStalVrd_Begin.ton", "ORGMEST/VmStal/VrdBegin/tonmest", "SpeVmStalVrdBegin0", "Voorraad mest / Vaste mest staldieren / Beginvoorraad (ton)", 0, 100000, 1).Als("jnVmStal").Kring();
    b.Spin("VmStalVrd_Eind.ton", "ORGMEST/VmStal/VrdEind/tonmest", "SpeVmStalVrdEind0", "Voorraad mest / Vaste mest staldieren / Eindvoorraad (ton)", 0, 100000, 1).Als("jnVmStal").Kring();
    b.Spin("VmStalVrd_Begin.ghN", "ORGMEST/VmStal/VrdBegin/gehn", "SpeVmStalVrdBegin1", "Voorraad mest / Vaste mest staldieren / Beginvoorraad N (kg/ton)", 0.5, 50, 2).Als("jnVmStal").Als("VmStalVrd_Begin.ton").Kring();
    b.Spin("VmStalVrd_Begin.ghP2O5", "ORGMEST/VmStal/VrdBegin/gehp2o5", "SpeVmStalVrdBegin2", "Voorraad mest / Vaste mest staldieren / Beginvoorraad P2O5 (kg/ton)", 0.5, 50, 2).Als("jnVmStal").Als("VmStalVrd_Begin.ton").Kring();
    b.Spin("VmStalVrd_Eind.ghN", "ORGMEST/VmStal/VrdEind/gehn", "SpeVmStalVrdEind1", "Voorraad mest / Vaste mest staldieren / Eindvoorraad N (kg/ton)", 0.5, 50, 2).Als("jnVmStal").Als("VmStalVrd_Eind.ton").Kring();
    b.Spin("VmStalVrd_Eind.ghP2O5", "ORGMEST/VmStal/VrdEind/gehp2o5", "SpeVmStalVrdEind2", "Voorraad mest / Vaste mest staldieren / Eindvoorraad P2O5 (kg/ton)", 0.5, 50, 2).Als("jnVmStal").Als("VmStalVrd_Eind.ton").Kring();
    // Compost and the separated fractions have their lowest nitrogen content at 0.1, lower than
    // the 0.5 of plain manure, and still above 0 so that a stock without a content is noticed.
    b.Spin("CompostVrd_Begin.ton", "ORGMEST/Compost/VrdBegin/tonmest", "SpeCompostVrdBegin0", "Voorraad mest / Compost, champost / Beginvoorraad (ton)", 0, 100000, 1).Als("jnCompost").Kring();
    b.Spin("CompostVrd_Eind.ton", "ORGMEST/Compost/VrdEind/tonmest", "SpeCompostVrdEind0", "Voorraad mest / Compost, champost / Eindvoorraad (ton)", 0, 100000, 1).Als("jnCompost").Kring();
    b.Spin("CompostVrd_Begin.ghN", "ORGMEST/Compost/VrdBegin/gehn", "SpeCompostVrdBegin1", "Voorraad mest / Compost, champost / Beginvoorraad N (kg/ton)", 0.1, 20, 2).Als("jnCompost").Als("CompostVrd_Begin.ton").Kring();
    b.Spin("CompostVrd_Begin.ghP2O5", "ORGMEST/Compost/VrdBegin/gehp2o5", "SpeCompostVrdBegin2", "Voorraad mest / Compost, champost / Beginvoorraad P2O5 (kg/ton)", 0.1, 20, 2).Als("jnCompost").Als("CompostVrd_Begin.ton").Kring();
    b.Spin("CompostVrd_Eind.ghN", "ORGMEST/Compost/VrdEind/gehn", "SpeCompostVrdEind1", "Voorraad mest / Compost, champost / Eindvoorraad N (kg/ton)", 0.1, 20, 2).Als("jnCompost").Als("CompostVrd_Eind.ton").Kring();
    b.Spin("CompostVrd_Eind.ghP2O5", "ORGMEST/Compost/VrdEind/gehp2o5", "SpeCompostVrdEind2", "Voorraad mest / Compost, champost / Eindvoorraad P2O5 (kg/ton)", 0.1, 20, 2).Als("jnCompost").Als("CompostVrd_Eind.ton").Kring();
    b.Spin("FracDunVrd_Begin.ton", "ORGMEST/FracDun/VrdBegin/tonmest", "SpeFracDunVrdBegin0", "Voorraad mest / Gescheiden fractie dun / Beginvoorraad (ton)", 0, 100000, 1).Als("jnFracDun").Kring();
    b.Spin("FracDunVrd_Eind.ton", "ORGMEST/FracDun/VrdEind/tonmest", "SpeFracDunVrdEind0", "Voorraad mest / Gescheiden fractie dun / Eindvoorraad (ton)", 0, 100000, 1).Als("jnFracDun").Kring();
    b.Spin("FracDunVrd_Begin.ghN", "ORGMEST/FracDun/VrdBegin/gehn", "SpeFracDunVrdBegin1", "Voorraad mest / Gescheiden fractie dun / Beginvoorraad N (kg/ton)", 0.1, 100, 2).Als("jnFracDun").Als("FracDunVrd_Begin.ton").Kring();
    // The thin fraction may hold as little as 0.01 kg phosphate per ton, the thick fraction not
    // less than 0.1. Otherwise the two fractions have the same bounds.
    b.Spin("FracDunVrd_Begin.ghP2O5", "ORGMEST/FracDun/VrdBegin/gehp2o5", "SpeFracDunVrdBegin2", "Voorraad mest / Gescheiden fractie dun / Beginvoorraad P2O5 (kg/ton)", 0.01, 50, 2).Als("jnFracDun").Als("FracDunVrd_Begin.ton").Kring();
    b.Spin("FracDunVrd_Eind.ghN", "ORGMEST/FracDun/VrdEind/gehn", "SpeFracDunVrdEind1", "Voorraad mest / Gescheiden fractie dun / Eindvoorraad N (kg/ton)", 0.1, 100, 2).Als("jnFracDun").Als("FracDunVrd_Eind.ton").Kring();
    b.Spin("FracDunVrd_Eind.ghP2O5", "ORGMEST/FracDun/VrdEind/gehp2o5", "SpeFracDunVrdEind2", "Voorraad mest / Gescheiden fractie dun / Eindvoorraad P2O5 (kg/ton)", 0.01, 50, 2).Als("jnFracDun").Als("FracDunVrd_Eind.ton").Kring();
    b.Spin("FracDikVrd_Begin.ton", "ORGMEST/FracDik/VrdBegin/tonmest", "SpeFracDikVrdBegin0", "Voorraad mest / Gescheiden fractie dik / Beginvoorraad (ton)", 0, 100000, 1).Als("jnFracDik").Kring();
    b.Spin("FracDikVrd_Eind.ton", "ORGMEST/FracDik/VrdEind/tonmest", "SpeFracDikVrdEind0", "Voorraad mest / Gescheiden fractie dik / Eindvoorraad (ton)", 0, 100000, 1).Als("jnFracDik").Kring();
    b.Spin("FracDikVrd_Begin.ghN", "ORGMEST/FracDik/VrdBegin/gehn", "SpeFracDikVrdBegin1", "Voorraad mest / Gescheiden fractie dik / Beginvoorraad N (kg/ton)", 0.1, 100, 2).Als("jnFracDik").Als("FracDikVrd_Begin.ton").Kring();
    b.Spin("FracDikVrd_Begin.ghP2O5", "ORGMEST/FracDik/VrdBegin/gehp2o5", "SpeFracDikVrdBegin2", "Voorraad mest / Gescheiden fractie dik / Beginvoorraad P2O5 (kg/ton)", 0.1, 50, 2).Als("jnFracDik").Als("FracDikVrd_Begin.ton").Kring();
    b.Spin("FracDikVrd_Eind.ghN", "ORGMEST/FracDik/VrdEind/gehn", "SpeFracDikVrdEind1", "Voorraad mest / Gescheiden fractie dik / Eindvoorraad N (kg/ton)", 0.1, 100, 2).Als("jnFracDik").Als("FracDikVrd_Eind.ton").Kring();
    b.Spin("FracDikVrd_Eind.ghP2O5", "ORGMEST/FracDik/VrdEind/gehp2o5", "SpeFracDikVrdEind2", "Voorraad mest / Gescheiden fractie dik / Eindvoorraad P2O5 (kg/ton)", 0.1, 50, 2).Als("jnFracDik").Als("FracDikVrd_Eind.ton").Kring();
    // Field, edit and flag say RenuWat, the element says SpuiWat. The difference holds for each
    // row of this kind, in the stocks, the movements and the applications.
    b.Spin("RenuWatVrd_Begin.ton", "ORGMEST/SpuiWat/VrdBegin/tonmest", "SpeRenuWatVrdBegin0", "Voorraad mest / Spuiwater, stripwater / Beginvoorraad (ton)", 0, 100000, 1).Als("jnRenuWat").Kring();
    b.Spin("RenuWatVrd_Eind.ton", "ORGMEST/SpuiWat/VrdEind/tonmest", "SpeRenuWatVrdEind0", "Voorraad mest / Spuiwater, stripwater / Eindvoorraad (ton)", 0, 100000, 1).Als("jnRenuWat").Kring();
    // From here on the contents may be 0, for this kind and for the mineral concentrate, digestate
    // and other manure after it. A stock without a content thus passes for these four, where it is
    // refused for the seven kinds before.
    b.Spin("RenuWatVrd_Begin.ghN", "ORGMEST/SpuiWat/VrdBegin/gehn", "SpeRenuWatVrdBegin1", "Voorraad mest / Spuiwater, stripwater / Beginvoorraad N (kg/ton)", 0, 100, 2).Als("jnRenuWat").Als("RenuWatVrd_Begin.ton").Kring();
    b.Spin("RenuWatVrd_Begin.ghP2O5", "ORGMEST/SpuiWat/VrdBegin/gehp2o5", "SpeRenuWatVrdBegin2", "Voorraad mest / Spuiwater, stripwater / Beginvoorraad P2O5 (kg/ton)", 0, 50, 2).Als("jnRenuWat").Als("RenuWatVrd_Begin.ton").Kring();
    b.Spin("RenuWatVrd_Eind.ghN", "ORGMEST/SpuiWat/VrdEind/gehn", "SpeRenuWatVrdEind1", "Voorraad mest / Spuiwater, stripwater / Eindvoorraad N (kg/ton)", 0, 100, 2).Als("jnRenuWat").Als("RenuWatVrd_Eind.ton").Kring();
    b.Spin("RenuWatVrd_Eind.ghP2O5", "ORGMEST/SpuiWat/VrdEind/gehp2o5", "SpeRenuWatVrdEind2", "Voorraad mest / Spuiwater, stripwater / Eindvoorraad P2O5 (kg/ton)", 0, 50, 2).Als("jnRenuWat").Als("RenuWatVrd_Eind.ton").Kring();
    b.Spin("MinConcVrd_Begin.ton", "ORGMEST/MinConc/VrdBegin/tonmest", "SpeMinConcVrdBegin0", "Voorraad mest / Mineralenconcentraat / Beginvoorraad (ton)", 0, 100000, 1).Als("jnMinConc").Kring();
    b.Spin("MinConcVrd_Eind.ton", "ORGMEST/MinConc/VrdEind/tonmest", "SpeMinConcVrdEind0", "Voorraad mest / Mineralenconcentraat / Eindvoorraad (ton)", 0, 100000, 1).Als("jnMinConc").Kring();
    b.Spin("MinConcVrd_Begin.ghN", "ORGMEST/MinConc/VrdBegin/gehn", "SpeMinConcVrdBegin1", "Voorraad mest / Mineralenconcentraat / Beginvoorraad N (kg/ton)", 0, 100, 2).Als("jnMinConc").Als("MinConcVrd_Begin.ton").Kring();
    b.Spin("MinConcVrd_Begin.ghP2O5", "ORGMEST/MinConc/VrdBegin/gehp2o5", "SpeMinConcVrdBegin2", "Voorraad mest / Mineralenconcentraat / Beginvoorraad P2O5 (kg/ton)", 0, 50, 2).Als("jnMinConc").Als("MinConcVrd_Begin.ton").Kring();
    b.Spin("MinConcVrd_Eind.ghN", "ORGMEST/MinConc/VrdEind/gehn", "SpeMinConcVrdEind1", "Voorraad mest / Mineralenconcentraat / Eindvoorraad N (kg/ton)", 0, 100, 2).Als("jnMinConc").Als("MinConcVrd_Eind.ton").Kring();
    b.Spin("MinConcVrd_Eind.ghP2O5", "ORGMEST/MinConc/VrdEind/gehp2o5", "SpeMinConcVrdEind2", "Voorraad mest / Mineralenconcentraat / Eindvoorraad P2O5 (kg/ton)", 0, 50, 2).Als("jnMinConc").Als("MinConcVrd_Eind.ton").Kring();
    // Digestate and other manure also give the share of mineral nitrogen in what was supplied. The
    // percentage depends on the kind's flag only and not on a supply, which is harmless because 0
    // is inside its range.
    b.Spin("DigestPcTAN", "ORGMEST/Digest/AandeelTan", "SpeDigestTAN", "Aandeel minerale stikstof (TAN) van aangevoerde mest / Digestaat / Aandeel (%)", 0, 100, 0).Als("jnDigest").Kring();
    b.Spin("DigestVrd_Begin.ton", "ORGMEST/Digest/VrdBegin/tonmest", "SpeDigestVrdBegin0", "Voorraad mest / Digestaat / Beginvoorraad (ton)", 0, 100000, 1).Als("jnDigest").Kring();
    b.Spin("DigestVrd_Eind.ton", "ORGMEST/Digest/VrdEind/tonmest", "SpeDigestVrdEind0", "Voorraad mest / Digestaat / Eindvoorraad (ton)", 0, 100000, 1).Als("jnDigest").Kring();
    b.Spin("DigestVrd_Begin.ghN", "ORGMEST/Digest/VrdBegin/gehn", "SpeDigestVrdBegin1", "Voorraad mest / Digestaat / Beginvoorraad N (kg/ton)", 0, 100, 2).Als("jnDigest").Als("DigestVrd_Begin.ton").Kring();
    b.Spin("DigestVrd_Begin.ghP2O5", "ORGMEST/Digest/VrdBegin/gehp2o5", "SpeDigestVrdBegin2", "Voorraad mest / Digestaat / Beginvoorraad P2O5 (kg/ton)", 0, 50, 2).Als("jnDigest").Als("DigestVrd_Begin.ton").Kring();
    b.Spin("DigestVrd_Eind.ghN", "ORGMEST/Digest/VrdEind/gehn", "SpeDigestVrdEind1", "Voorraad mest / Digestaat / Eindvoorraad N (kg/ton)", 0, 100, 2).Als("jnDigest").Als("DigestVrd_Eind.ton").Kring();
    b.Spin("DigestVrd_Eind.ghP2O5", "ORGMEST/Digest/VrdEind/gehp2o5", "SpeDigestVrdEind2", "Voorraad mest / Digestaat / Eindvoorraad P2O5 (kg/ton)", 0, 50, 2).Als("jnDigest").Als("DigestVrd_Eind.ton").Kring();
    // The last kind collects what fits none of the others, which is why its contents have the
    // widest bounds: 0 to 100 for nitrogen and 0 to 50 for phosphate.
    b.Spin("OverigPcTAN", "ORGMEST/Overig/AandeelTan", "SpeOverigTAN", "Aandeel minerale stikstof (TAN) van aangevoerde mest / Overig / Aandeel (%)", 0, 100, 0).Als("jnOverig").Kring();
    b.Spin("OverigVrd_Begin.ton", "ORGMEST/Overig/VrdBegin/tonmest", "SpeOverigVrdBegin0", "Voorraad mest / Overig / Beginvoorraad (ton)", 0, 100000, 1).Als("jnOverig").Kring();
    b.Spin("OverigVrd_Eind.ton", "ORGMEST/Overig/VrdEind/tonmest", "SpeOverigVrdEind0", "Voorraad mest / Overig / Eindvoorraad (ton)", 0, 100000, 1).Als("jnOverig").Kring();
    b.Spin("OverigVrd_Begin.ghN", "ORGMEST/Overig/VrdBegin/gehn", "SpeOverigVrdBegin1", "Voorraad mest / Overig / Beginvoorraad N (kg/ton)", 0, 100, 2).Als("jnOverig").Als("OverigVrd_Begin.ton").Kring();
    b.Spin("OverigVrd_Begin.ghP2O5", "ORGMEST/Overig/VrdBegin/gehp2o5", "SpeOverigVrdBegin2", "Voorraad mest / Overig / Beginvoorraad P2O5 (kg/ton)", 0, 50, 2).Als("jnOverig").Als("OverigVrd_Begin.ton").Kring();
    b.Spin("OverigVrd_Eind.ghN", "ORGMEST/Overig/VrdEind/gehn", "SpeOverigVrdEind1", "Voorraad mest / Overig / Eindvoorraad N (kg/ton)", 0, 100, 2).Als("jnOverig").Als("OverigVrd_Eind.ton").Kring();
    b.Spin("OverigVrd_Eind.ghP2O5", "ORGMEST/Overig/VrdEind/gehp2o5", "SpeOverigVrdEind2", "Voorraad mest / Overig / Eindvoorraad P2O5 (kg/ton)", 0, 50, 2).Als("jnOverig").Als("OverigVrd_Eind.ton").Kring();
    // Movements differ from stocks in what they hold: tonnes with the total kilograms of nitrogen
    // and phosphate, not contents per ton. Mind the spelling, too: the member is Ton for a
    // movement and ton for a stock, and the table finds the place in the record by that name.
    b.Spin("DmGraasAan.Ton", "ORGMEST/DmGraas/Aanvoer/tonmest", "SpeDmGraasAan0", "Aanvoer en afvoer mest / Drijfmest graasdieren / Aanvoer (ton)", 0, 100000, 1).Kring();
    // Not tied to the tonnes: kilograms given without a weight are still held to their range. As 0
    // is allowed, a farm without supply needs no condition.
    b.Spin("DmGraasAan.kgN", "ORGMEST/DmGraas/Aanvoer/kgn", "SpeDmGraasAan1", "Aanvoer en afvoer mest / Drijfmest graasdieren / Aanvoer stikstof (kg N)", 0, 1000000, 0).Kring();
    b.Spin("DmGraasAan.kgP2O5", "ORGMEST/DmGraas/Aanvoer/kgp2o5", "SpeDmGraasAan2", "Aanvoer en afvoer mest / Drijfmest graasdieren / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Kring();
    // Supply and removal share their ranges but nothing compares them with the stocks, so removing
    // more than the farm had is no finding of these rows.
    b.Spin("DmGraasAfv.Ton", "ORGMEST/DmGraas/Afvoer/tonmest", "SpeDmGraasAfv0", "Aanvoer en afvoer mest / Drijfmest graasdieren / Afvoer (ton)", 0, 100000, 1).Kring();
    b.Spin("DmGraasAfv.kgN", "ORGMEST/DmGraas/Afvoer/kgn", "SpeDmGraasAfv1", "Aanvoer en afvoer mest / Drijfmest graasdieren / Afvoer stikstof (kg N)", 0, 1000000, 0).Kring();
    b.Spin("DmGraasAfv.kgP2O5", "ORGMEST/DmGraas/Afvoer/kgp2o5", "SpeDmGraasAfv2", "Aanvoer en afvoer mest / Drijfmest graasdieren / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Kring();
    b.Spin("VmGraasAan.Ton", "ORGMEST/VmGraas/Aanvoer/tonmest", "SpeVmGraasAan0", "Aanvoer en afvoer mest / Vaste mest graasdieren / Aanvoer (ton)", 0, 100000, 1).Kring();
    b.Spin("VmGraasAan.kgN", "ORGMEST/VmGraas/Aanvoer/kgn", "SpeVmGraasAan1", "Aanvoer en afvoer mest / Vaste mest graasdieren / Aanvoer stikstof (kg N)", 0, 1000000, 0).Kring();
    b.Spin("VmGraasAan.kgP2O5", "ORGMEST/VmGraas/Aanvoer/kgp2o5", "SpeVmGraasAan2", "Aanvoer en afvoer mest / Vaste mest graasdieren / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Kring();
    b.Spin("VmGraasAfv.Ton", "ORGMEST/VmGraas/Afvoer/tonmest", "SpeVmGraasAfv0", "Aanvoer en afvoer mest / Vaste mest graasdieren / Afvoer (ton)", 0, 100000, 1).Kring();
    b.Spin("VmGraasAfv.kgN", "ORGMEST/VmGraas/Afvoer/kgn", "SpeVmGraasAfv1", "Aanvoer en afvoer mest / Vaste mest graasdieren / Afvoer stikstof (kg N)", 0, 1000000, 0).Kring();
    b.Spin("VmGraasAfv.kgP2O5", "ORGMEST/VmGraas/Afvoer/kgp2o5", "SpeVmGraasAfv2", "Aanvoer en afvoer mest / Vaste mest graasdieren / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Kring();
    // The flag that governs a kind's stocks governs its movements as well. A row added for a kind
    // should carry the same flag, or it would be checked for a kind the user has switched off.
    b.Spin("DmStalAan.Ton", "ORGMEST/DmStal/Aanvoer/tonmest", "SpeDmStalAan0", "Aanvoer en afvoer mest / Drijfmest staldieren / Aanvoer (ton)", 0, 100000, 1).Als("jnDmStal").Kring();
    b.Spin("DmStalAan.kgN", "ORGMEST/DmStal/Aanvoer/kgn", "SpeDmStalAan1", "Aanvoer en afvoer mest / Drijfmest staldieren / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnDmStal").Kring();
    b.Spin("DmStalAan.kgP2O5", "ORGMEST/DmStal/Aanvoer/kgp2o5", "SpeDmStalAan2", "Aanvoer en afvoer mest / Drijfmest staldieren / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnDmStal").Kring();
    b.Spin("DmStalAfv.Ton", "ORGMEST/DmStal/Afvoer/tonmest", "SpeDmStalAfv0", "Aanvoer en afvoer mest / Drijfmest staldieren / Afvoer (ton)", 0, 100000, 1).Als("jnDmStal").Kring();
    b.Spin("DmStalAfv.kgN", "ORGMEST/DmStal/Afvoer/kgn", "SpeDmStalAfv1", "Aanvoer en afvoer mest / Drijfmest staldieren / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnDmStal").Kring();
    b.Spin("DmStalAfv.kgP2O5", "ORGMEST/DmStal/Afvoer/kgp2o5", "SpeDmStalAfv2", "Aanvoer en afvoer mest / Drijfmest staldieren / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnDmStal").Kring();
    b.Spin("VmStalAan.Ton", "ORGMEST/VmStal/Aanvoer/tonmest", "SpeVmStalAan0", "Aanvoer en afvoer mest / Vaste mest staldieren / Aanvoer (ton)", 0, 100000, 1).Als("jnVmStal").Kring();
    b.Spin("VmStalAan.kgN", "ORGMEST/VmStal/Aanvoer/kgn", "SpeVmStalAan1", "Aanvoer en afvoer mest / Vaste mest staldieren / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnVmStal").Kring();
    b.Spin("VmStalAan.kgP2O5", "ORGMEST/VmStal/Aanvoer/kgp2o5", "SpeVmStalAan2", "Aanvoer en afvoer mest / Vaste mest staldieren / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnVmStal").Kring();
    b.Spin("VmStalAfv.Ton", "ORGMEST/VmStal/Afvoer/tonmest", "SpeVmStalAfv0", "Aanvoer en afvoer mest / Vaste mest staldieren / Afvoer (ton)", 0, 100000, 1).Als("jnVmStal").Kring();
    b.Spin("VmStalAfv.kgN", "ORGMEST/VmStal/Afvoer/kgn", "SpeVmStalAfv1", "Aanvoer en afvoer mest / Vaste mest staldieren / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnVmStal").Kring();
    b.Spin("VmStalAfv.kgP2O5", "ORGMEST/VmStal/Afvoer/kgp2o5", "SpeVmStalAfv2", "Aanvoer en afvoer mest / Vaste mest staldieren / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnVmStal").Kring();
    b.Spin("CompostAan.Ton", "ORGMEST/Compost/Aanvoer/tonmest", "SpeCompostAan0", "Aanvoer en afvoer mest / Compost, champost / Aanvoer (ton)", 0, 100000, 1).Als("jnCompost").Kring();
    b.Spin("CompostAan.kgN", "ORGMEST/Compost/Aanvoer/kgn", "SpeCompostAan1", "Aanvoer en afvoer mest / Compost, champost / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnCompost").Kring();
    b.Spin("CompostAan.kgP2O5", "ORGMEST/Compost/Aanvoer/kgp2o5", "SpeCompostAan2", "Aanvoer en afvoer mest / Compost, champost / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnCompost").Kring();
    b.Spin("CompostAfv.Ton", "ORGMEST/Compost/Afvoer/tonmest", "SpeCompostAfv0", "Aanvoer en afvoer mest / Compost, champost / Afvoer (ton)", 0, 100000, 1).Als("jnCompost").Kring();
    b.Spin("CompostAfv.kgN", "ORGMEST/Compost/Afvoer/kgn", "SpeCompostAfv1", "Aanvoer en afvoer mest / Compost, champost / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnCompost").Kring();
    b.Spin("CompostAfv.kgP2O5", "ORGMEST/Compost/Afvoer/kgp2o5", "SpeCompostAfv2", "Aanvoer en afvoer mest / Compost, champost / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnCompost").Kring();
    b.Spin("FracDunAan.Ton", "ORGMEST/FracDun/Aanvoer/tonmest", "SpeFracDunAan0", "Aanvoer en afvoer mest / Gescheiden fractie dun / Aanvoer (ton)", 0, 100000, 1).Als("jnFracDun").Kring();
    b.Spin("FracDunAan.kgN", "ORGMEST/FracDun/Aanvoer/kgn", "SpeFracDunAan1", "Aanvoer en afvoer mest / Gescheiden fractie dun / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnFracDun").Kring();
    b.Spin("FracDunAan.kgP2O5", "ORGMEST/FracDun/Aanvoer/kgp2o5", "SpeFracDunAan2", "Aanvoer en afvoer mest / Gescheiden fractie dun / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnFracDun").Kring();
    b.Spin("FracDunAfv.Ton", "ORGMEST/FracDun/Afvoer/tonmest", "SpeFracDunAfv0", "Aanvoer en afvoer mest / Gescheiden fractie dun / Afvoer (ton)", 0, 100000, 1).Als("jnFracDun").Kring();
    b.Spin("FracDunAfv.kgN", "ORGMEST/FracDun/Afvoer/kgn", "SpeFracDunAfv1", "Aanvoer en afvoer mest / Gescheiden fractie dun / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnFracDun").Kring();
    b.Spin("FracDunAfv.kgP2O5", "ORGMEST/FracDun/Afvoer/kgp2o5", "SpeFracDunAfv2", "Aanvoer en afvoer mest / Gescheiden fractie dun / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnFracDun").Kring();
    b.Spin("FracDikAan.Ton", "ORGMEST/FracDik/Aanvoer/tonmest", "SpeFracDikAan0", "Aanvoer en afvoer mest / Gescheiden fractie dik / Aanvoer (ton)", 0, 100000, 1).Als("jnFracDik").Kring();
    b.Spin("FracDikAan.kgN", "ORGMEST/FracDik/Aanvoer/kgn", "SpeFracDikAan1", "Aanvoer en afvoer mest / Gescheiden fractie dik / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnFracDik").Kring();
    b.Spin("FracDikAan.kgP2O5", "ORGMEST/FracDik/Aanvoer/kgp2o5", "SpeFracDikAan2", "Aanvoer en afvoer mest / Gescheiden fractie dik / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnFracDik").Kring();
    b.Spin("FracDikAfv.Ton", "ORGMEST/FracDik/Afvoer/tonmest", "SpeFracDikAfv0", "Aanvoer en afvoer mest / Gescheiden fractie dik / Afvoer (ton)", 0, 100000, 1).Als("jnFracDik").Kring();
    b.Spin("FracDikAfv.kgN", "ORGMEST/FracDik/Afvoer/kgn", "SpeFracDikAfv1", "Aanvoer en afvoer mest / Gescheiden fractie dik / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnFracDik").Kring();
    b.Spin("FracDikAfv.kgP2O5", "ORGMEST/FracDik/Afvoer/kgp2o5", "SpeFracDikAfv2", "Aanvoer en afvoer mest / Gescheiden fractie dik / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnFracDik").Kring();
    b.Spin("RenuWatAan.Ton", "ORGMEST/SpuiWat/Aanvoer/tonmest", "SpeRenuWatAan0", "Aanvoer en afvoer mest / Spuiwater, stripwater / Aanvoer (ton)", 0, 100000, 1).Als("jnRenuWat").Kring();
    b.Spin("RenuWatAan.kgN", "ORGMEST/SpuiWat/Aanvoer/kgn", "SpeRenuWatAan1", "Aanvoer en afvoer mest / Spuiwater, stripwater / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnRenuWat").Kring();
    b.Spin("RenuWatAan.kgP2O5", "ORGMEST/SpuiWat/Aanvoer/kgp2o5", "SpeRenuWatAan2", "Aanvoer en afvoer mest / Spuiwater, stripwater / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnRenuWat").Kring();
    b.Spin("RenuWatAfv.Ton", "ORGMEST/SpuiWat/Afvoer/tonmest", "SpeRenuWatAfv0", "Aanvoer en afvoer mest / Spuiwater, stripwater / Afvoer (ton)", 0, 100000, 1).Als("jnRenuWat").Kring();
    b.Spin("RenuWatAfv.kgN", "ORGMEST/SpuiWat/Afvoer/kgn", "SpeRenuWatAfv1", "Aanvoer en afvoer mest / Spuiwater, stripwater / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnRenuWat").Kring();
    b.Spin("RenuWatAfv.kgP2O5", "ORGMEST/SpuiWat/Afvoer/kgp2o5", "SpeRenuWatAfv2", "Aanvoer en afvoer mest / Spuiwater, stripwater / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnRenuWat").Kring();
    b.Spin("MinConcAan.Ton", "ORGMEST/MinConc/Aanvoer/tonmest", "SpeMinConcAan0", "Aanvoer en afvoer mest / Mineralenconcentraat / Aanvoer (ton)", 0, 100000, 1).Als("jnMinConc").Kring();
    b.Spin("MinConcAan.kgN", "ORGMEST/MinConc/Aanvoer/kgn", "SpeMinConcAan1", "Aanvoer en afvoer mest / Mineralenconcentraat / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnMinConc").Kring();
    b.Spin("MinConcAan.kgP2O5", "ORGMEST/MinConc/Aanvoer/kgp2o5", "SpeMinConcAan2", "Aanvoer en afvoer mest / Mineralenconcentraat / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnMinConc").Kring();
    b.Spin("MinConcAfv.Ton", "ORGMEST/MinConc/Afvoer/tonmest", "SpeMinConcAfv0", "Aanvoer en afvoer mest / Mineralenconcentraat / Afvoer (ton)", 0, 100000, 1).Als("jnMinConc").Kring();
    b.Spin("MinConcAfv.kgN", "ORGMEST/MinConc/Afvoer/kgn", "SpeMinConcAfv1", "Aanvoer en afvoer mest / Mineralenconcentraat / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnMinConc").Kring();
    b.Spin("MinConcAfv.kgP2O5", "ORGMEST/MinConc/Afvoer/kgp2o5", "SpeMinConcAfv2", "Aanvoer en afvoer mest / Mineralenconcentraat / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnMinConc").Kring();
    b.Spin("DigestAan.Ton", "ORGMEST/Digest/Aanvoer/tonmest", "SpeDigestAan0", "Aanvoer en afvoer mest / Digestaat / Aanvoer (ton)", 0, 100000, 1).Als("jnDigest").Kring();
    b.Spin("DigestAan.kgN", "ORGMEST/Digest/Aanvoer/kgn", "SpeDigestAan1", "Aanvoer en afvoer mest / Digestaat / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnDigest").Kring();
    b.Spin("DigestAan.kgP2O5", "ORGMEST/Digest/Aanvoer/kgp2o5", "SpeDigestAan2", "Aanvoer en afvoer mest / Digestaat / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnDigest").Kring();
    b.Spin("DigestAfv.Ton", "ORGMEST/Digest/Afvoer/tonmest", "SpeDigestAfv0", "Aanvoer en afvoer mest / Digestaat / Afvoer (ton)", 0, 100000, 1).Als("jnDigest").Kring();
    b.Spin("DigestAfv.kgN", "ORGMEST/Digest/Afvoer/kgn", "SpeDigestAfv1", "Aanvoer en afvoer mest / Digestaat / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnDigest").Kring();
    b.Spin("DigestAfv.kgP2O5", "ORGMEST/Digest/Afvoer/kgp2o5", "SpeDigestAfv2", "Aanvoer en afvoer mest / Digestaat / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnDigest").Kring();
    b.Spin("OverigAan.Ton", "ORGMEST/Overig/Aanvoer/tonmest", "SpeOverigAan0", "Aanvoer en afvoer mest / Overig / Aanvoer (ton)", 0, 100000, 1).Als("jnOverig").Kring();
    b.Spin("OverigAan.kgN", "ORGMEST/Overig/Aanvoer/kgn", "SpeOverigAan1", "Aanvoer en afvoer mest / Overig / Aanvoer stikstof (kg N)", 0, 1000000, 0).Als("jnOverig").Kring();
    b.Spin("OverigAan.kgP2O5", "ORGMEST/Overig/Aanvoer/kgp2o5", "SpeOverigAan2", "Aanvoer en afvoer mest / Overig / Aanvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnOverig").Kring();
    b.Spin("OverigAfv.Ton", "ORGMEST/Overig/Afvoer/tonmest", "SpeOverigAfv0", "Aanvoer en afvoer mest / Overig / Afvoer (ton)", 0, 100000, 1).Als("jnOverig").Kring();
    b.Spin("OverigAfv.kgN", "ORGMEST/Overig/Afvoer/kgn", "SpeOverigAfv1", "Aanvoer en afvoer mest / Overig / Afvoer stikstof (kg N)", 0, 1000000, 0).Als("jnOverig").Kring();
    b.Spin("OverigAfv.kgP2O5", "ORGMEST/Overig/Afvoer/kgp2o5", "SpeOverigAfv2", "Aanvoer en afvoer mest / Overig / Afvoer fosfaat (kg P2O5)", 0, 1000000, 0).Als("jnOverig").Kring();
    // Six methods on grassland, each with its share in percent. They are read in each full-cycle
    // or Marvic run, with or without slurry applied. The index is the method's number in the
    // document, pcmeth_gras1 to pcmeth_gras6, so the order cannot be changed freely.
    b.Spin("PcMethodeDmGras[1]", "ORGMEST/MethodeDm/pcmeth_gras1", "SpeMethDmGras1", "Toedieningsmethode drijfmest op grasland / Zodebemesten / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmGras[2]", "ORGMEST/MethodeDm/pcmeth_gras2", "SpeMethDmGras2", "Toedieningsmethode drijfmest op grasland / Sleepvoeten verdund / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmGras[3]", "ORGMEST/MethodeDm/pcmeth_gras3", "SpeMethDmGras3", "Toedieningsmethode drijfmest op grasland / Sleufkouteren verdund / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmGras[4]", "ORGMEST/MethodeDm/pcmeth_gras4", "SpeMethDmGras4", "Toedieningsmethode drijfmest op grasland / Bovengronds / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmGras[5]", "ORGMEST/MethodeDm/pcmeth_gras5", "SpeMethDmGras5", "Toedieningsmethode drijfmest op grasland / Sleepvoeten / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmGras[6]", "ORGMEST/MethodeDm/pcmeth_gras6", "SpeMethDmGras6", "Toedieningsmethode drijfmest op grasland / Sleufkouteren / Aandeel (%)", 0, 100, 0).Kring();
    // Arable land has five methods with a numbering of its own: trailing feet are 5 on grassland
    // and 2 here. An index therefore says nothing without the land it belongs to.
    b.Spin("PcMethodeDmBouw[1]", "ORGMEST/MethodeDm/pcmeth_bouw1", "SpeMethDmBouw1", "Toedieningsmethode drijfmest op bouwland / Onderwerken / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmBouw[2]", "ORGMEST/MethodeDm/pcmeth_bouw2", "SpeMethDmBouw2", "Toedieningsmethode drijfmest op bouwland / Sleepvoeten / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmBouw[3]", "ORGMEST/MethodeDm/pcmeth_bouw3", "SpeMethDmBouw3", "Toedieningsmethode drijfmest op bouwland / Injecteren > 10 cm diepte / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmBouw[4]", "ORGMEST/MethodeDm/pcmeth_bouw4", "SpeMethDmBouw4", "Toedieningsmethode drijfmest op bouwland / Injecteren < 10 cm diepte / Aandeel (%)", 0, 100, 0).Kring();
    b.Spin("PcMethodeDmBouw[5]", "ORGMEST/MethodeDm/pcmeth_bouw5", "SpeMethDmBouw5", "Toedieningsmethode drijfmest op bouwland / Bovengronds / Aandeel (%)", 0, 100, 0).Kring();
    // Methods for mineral concentrate count only where that kind is present. The words give the
    // method's number and not its name, so a message points to the place in the list.
    b.Spin("PcMethodeMcGras[1]", "ORGMEST/MethodeMc/pcmeth_gras1", "SpeMethMcGras1", "Grasland: toedieningsmethode 1 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcGras[2]", "ORGMEST/MethodeMc/pcmeth_gras2", "SpeMethMcGras2", "Grasland: toedieningsmethode 2 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcGras[3]", "ORGMEST/MethodeMc/pcmeth_gras3", "SpeMethMcGras3", "Grasland: toedieningsmethode 3 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcGras[4]", "ORGMEST/MethodeMc/pcmeth_gras4", "SpeMethMcGras4", "Grasland: toedieningsmethode 4 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcGras[5]", "ORGMEST/MethodeMc/pcmeth_gras5", "SpeMethMcGras5", "Grasland: toedieningsmethode 5 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcGras[6]", "ORGMEST/MethodeMc/pcmeth_gras6", "SpeMethMcGras6", "Grasland: toedieningsmethode 6 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcBouw[1]", "ORGMEST/MethodeMc/pcmeth_bouw1", "SpeMethMcBouw1", "Bouwland: toedieningsmethode 1 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcBouw[2]", "ORGMEST/MethodeMc/pcmeth_bouw2", "SpeMethMcBouw2", "Bouwland: toedieningsmethode 2 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcBouw[3]", "ORGMEST/MethodeMc/pcmeth_bouw3", "SpeMethMcBouw3", "Bouwland: toedieningsmethode 3 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcBouw[4]", "ORGMEST/MethodeMc/pcmeth_bouw4", "SpeMethMcBouw4", "Bouwland: toedieningsmethode 4 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    b.Spin("PcMethodeMcBouw[5]", "ORGMEST/MethodeMc/pcmeth_bouw5", "SpeMethMcBouw5", "Bouwland: toedieningsmethode 5 (%)", 0, 100, 0).Als("jnMinConc").Kring();
    // Counted in litres, where the manure stocks are in tonnes. The three numbers have no flag,
    // and with 0 allowed a farm that uses none passes without filling them in.
    b.Spin("VizuraVrdBegin", "ORGMEST/Vizura/begin_ltr", "SpeVizuraBegin", "Beginvoorraad (ltr)", 0, 10000, 0).Kring();
    b.Spin("VizuraAanvoer", "ORGMEST/Vizura/aanv_ltr", "SpeVizuraAanv", "Aanvoer (ltr)", 0, 10000, 0).Kring();
    b.Spin("VizuraVrdEind", "ORGMEST/Vizura/eind_ltr", "SpeVizuraEind", "Eindvoorraad (ltr)", 0, 10000, 0).Kring();
    // Applications of all eleven kinds, 22 rows each: seven land uses and fifteen crops, 242 in
    // all. The kind's number k is the last index of the field, which is why the walk goes over the
    // number and not over the table itself.
    for (int k = 1; k <= 11; ++k) {
        const TMestSoortRij& s = kMestSoorten[k - 1];
        // Built from the element's name and not the field's, so kind 8 gives
        // "ORGMEST/SpuiWat/Toediening/" and the column's tag is put behind it.
        const std::string el = std::string("ORGMEST/") + s.element + "/Toediening/";
        const std::string woorden = std::string("Toediening ") + s.naam + " / ";
        // Adds one application row of the current kind, so that the land uses and the crops get
        // the same range and the same conditions. It refers to this round's s, el and woorden and
        // is called inside the round only, while they still exist.
        auto rij = [&](std::string veld, std::string tag, std::string naam) {
            // The result is kept in a variable instead of being chained, because the next
            // condition is added only for some kinds. It is used before another row is added and
            // not kept after that.
            TRij r = b.Getal(std::move(veld), el + tag, woorden + naam, 0, 1000000, 0);
            // For the two grazers' kinds the pointer is null and the row is left with Kring as its
            // only restriction. Passing the null on as a condition's text is what this test
            // prevents.
            if (s.aanwezig) r.Als(s.aanwezig);
            r.Kring();
        };
        // For kind 3 and the maize column this gives the field "OmToedMais[3]" and the element
        // "ORGMEST/DmStal/Toediening/mais".
        for (const TToedKolom& kol : kToedKolommen)
            rij(std::string("OmToed") + kol.veld + "[" + to_string(k) + "]", kol.tag, kol.naam);
        // Crops have two indexes, the crop first and the manure kind second: beets with stall
        // slurry are "OmToedAkker[4][3]", read from "ORGMEST/DmStal/Toediening/bieten". Swapping
        // the two would still name a valid place for low numbers and tie the wrong amount to it.
        for (int c = 1; c <= 15; ++c)
            rij("OmToedAkker[" + to_string(c) + "][" + to_string(k) + "]", kGewassen[c - 1], kGewasNamen[c - 1]);
    }
}

// --- KUNSTMEST: mineral fertiliser lots, each held as typed

// Kilograms of one fertiliser a hectare of the farm can take in a year: 400 kg N as calcium
// ammonium nitrate is 1.5 tonnes, the heaviest dressing of lime some 5 tonnes; 10 tonnes holds
// any of them and refuses a quantity typed a thousand times too large.
constexpr double kKunstmestPerHa = 10000;
// The largest section: five shares by method and then 33 rows for each of forty lots. The shares
// are plain edits of the window; the lots have no edit per number, so their rows are made in loops
// and can be found by element or field only.
void RijenKunstmest(TBouw& b) {
    b.Spin("PcMethodeUreKor[1]", "KUNSTMEST/MethodeUreKor/pcmeth_zonzuur", "SpeMethKmKor1", "Ureum gekorreld: met ureaseremmer/zuur", 0, 100, 0).Kring();
    b.Spin("PcMethodeUreKor[2]", "KUNSTMEST/MethodeUreKor/pcmeth_metzuur", "SpeMethKmKor2", "Ureum gekorreld: zonder ureaseremmer/zuur", 0, 100, 0).Kring();
    b.Spin("PcMethodeUreVlb[1]", "KUNSTMEST/MethodeUreVlb/pcmeth_zonzuur", "SpeMethKmVlb1", "Ureum vloeibaar: met ureaseremmer/zuur", 0, 100, 0).Kring();
    b.Spin("PcMethodeUreVlb[2]", "KUNSTMEST/MethodeUreVlb/pcmeth_metzuur", "SpeMethKmVlb2", "Ureum vloeibaar: zonder ureaseremmer/zuur", 0, 100, 0).Kring();
    b.Spin("PcMethodeUreVlb[3]", "KUNSTMEST/MethodeUreVlb/pcmeth_inject", "SpeMethKmVlb3", "Ureum vloeibaar: injcetie", 0, 100, 0).Kring();
    // The eleven numbers of a lot itself: four quantities and seven contents in percent. They
    // share one loop because their conditions are the same, and what sets them apart is derived
    // from the maximum.
    const struct {
        const char* veld;
        // May hold a level of its own: the contents lie below Mineralen, the quantities directly
        // below the lot.
        const char* tag;
        const char* naam;
        // Does double duty. Above 100 the entry is taken for a quantity, with no decimals and a
        // bound per hectare; at 100 or less for a percentage, with two decimals and no such bound.
        // A new quantity with a maximum of 100 or lower would be treated as a percentage.
        double max;
    } km[] = {{"Aanvoer", "Aanvoer", "aanvoer (kg)", 1e8},          {"Afvoer", "Afvoer", "afvoer (kg)", 1e8},
              {"VrdBegin", "VrdBegin", "beginvoorraad (kg)", 1e8},  {"VrdEind", "VrdEind", "eindvoorraad (kg)", 1e8},
              {"Namm", "Mineralen/pcnamm", "N-ammonium (%)", 100},  {"Nnit", "Mineralen/pcnnit", "N-nitraat (%)", 100},
              {"Nure", "Mineralen/pcnure", "N-ureum (%)", 100},      {"Fosf", "Mineralen/pcfosf", "P2O5 (%)", 100},
              {"Kali", "Mineralen/pckali", "K2O (%)", 100},          {"CaCO3", "Mineralen/pccaco3", "CaCO3 (%)", 100},
              {"MgCO3", "Mineralen/pcmgco3", "MgCO3 (%)", 100}};
    // Forty lots, whether filled or not. The rows of an empty lot cost a look at their condition
    // and no more, because that condition fails.
    for (int p = 1; p <= 40; ++p) {
        // For lot 7 these prefixes make "Kunstmesten[7].Fosf" from
        // "KUNSTMEST/Km[7]/Mineralen/pcfosf". The application fields further down do not use the
        // first prefix, since they are arrays beside the lots and not members of them.
        const std::string veld = "Kunstmesten[" + to_string(p) + "].", el = "KUNSTMEST/Km[" + to_string(p) + "]/";
        const std::string woorden = "Kunstmest partij " + to_string(p) + " / ";
        // A lot is read when it moves or is held: its contents then count.
        const std::string inGebruik = veld + "Aanvoer|" + veld + "Afvoer|" + veld + "VrdBegin|" + veld + "VrdEind";
        // The condition lists the quantities themselves, so a quantity turns on its own row. The
        // bound per hectare works on top of the range: on 5 ha it is 10000 x 5 = 50000 kg, so
        // 60000 kg is refused although it is far below 1e8. A farm of half a hectare is counted as
        // one and gets 10000.
        for (const auto& k : km)
            b.Getal(veld + k.veld, el + k.tag, woorden + k.naam, 0, k.max, k.max > 100 ? 0 : 2)
                .Als(inGebruik)
                .Kring()
                .PerHa(k.max > 100 ? kKunstmestPerHa : 0);
        // Applications lack the condition of the lot's own numbers, so an amount applied from a
        // lot with no stock or supply is still held to its range. Lot 7 on maize land is
        // "KmToedMais[7]", from "KUNSTMEST/Km[7]/Toediening/mais".
        for (const TToedKolom& kol : kToedKolommen)
            b.Getal(std::string("KmToed") + kol.veld + "[" + to_string(p) + "]", el + "Toediening/" + kol.tag,
                    woorden + "toediening " + kol.naam + " (kg)", 0, 1e8, 0)
                .Kring()
                .PerHa(kKunstmestPerHa);
        // Here too the crop comes first and the lot second: "KmToedAkker[4][7]" is lot 7 on beets.
        // The bound per hectare is set per row, against the farm's land and not against the area
        // of the crop.
        for (int c = 1; c <= 15; ++c)
            b.Getal("KmToedAkker[" + to_string(c) + "][" + to_string(p) + "]", el + "Toediening/" + kGewassen[c - 1],
                    woorden + "toediening " + kGewasNamen[c - 1] + " (kg)", 0, 1e8, 0)
                .Kring()
                .PerHa(kKunstmestPerHa);
    }
}

// --- HUISVESTING: milking parlours, manure storage, bedding
void RijenHuisvesting(TBouw& b) {
    // The shares and counts in these first rows are held in every run, because they lack Kring;
    // the choices about the same parlours, in the loop further down, count in full-cycle and
    // Marvic runs only.
    b.Spin("Melkstallen[1].PcAandeel", "HUISVESTING/Melkstallen[1]/pcaandeel", "SpePcMelkstal1", "Melkstallen / Aandeel gemolken in dit type melkstal (%) / Melkstaltype 1", 0, 100, 0).Als("Melkstallen[1].jnAanwezig");
    b.Spin("Melkstallen[2].PcAandeel", "HUISVESTING/Melkstallen[2]/pcaandeel", "SpePcMelkstal2", "Melkstallen / Aandeel gemolken in dit type melkstal (%) / Melkstaltype 2", 0, 100, 0).Als("Melkstallen[2].jnAanwezig");
    // Places to milk and robots are both read for a parlour that is present, whatever system it
    // has, so either may be 0. The table does not demand that the one that fits the system is
    // filled.
    b.Spin("Melkstallen[1].nMelkstellen", "HUISVESTING/Melkstallen[1]/nmelkstellen", "SpenMelkstellen1", "Melkstallen / Aantal melkstellen totaal / Melkstaltype 1", 0, 100, 0).Als("Melkstallen[1].jnAanwezig");
    b.Spin("Melkstallen[1].nAmsSystemen", "HUISVESTING/Melkstallen[1]/namssystemen", "SpenAmsSystemen1", "Melkstallen / Aantal AMS-systemen totaal / Melkstaltype 1", 0, 10, 0).Als("Melkstallen[1].jnAanwezig");
    b.Spin("Melkstallen[2].nMelkstellen", "HUISVESTING/Melkstallen[2]/nmelkstellen", "SpenMelkstellen2", "Melkstallen / Aantal melkstellen totaal / Melkstaltype 2", 0, 100, 0).Als("Melkstallen[2].jnAanwezig");
    b.Spin("Melkstallen[2].nAmsSystemen", "HUISVESTING/Melkstallen[2]/namssystemen", "SpenAmsSystemen2", "Melkstallen / Aantal AMS-systemen totaal / Melkstaltype 2", 0, 10, 0).Als("Melkstallen[2].jnAanwezig");
    // The capacity is read without a flag, as any farm may give it. The part with methane
    // oxidation in the next row is only read when such an installation is present.
    b.Spin("CapMestopslag", "HUISVESTING/Mestopslag/capmestopslag", "SpeCapMestopslag", "Mestopslag / Capaciteit mestopslag (m3)", 0, 100000, 0).Kring();
    // Has the same bound as the whole storage. A row compares a number with fixed bounds only, so
    // oxidation on more cubic metres than the farm has is not found here.
    b.Spin("MethOxi_Opslag", "HUISVESTING/Mestopslag/methoxi_capopslag", "SpeOxidatieMopex", "Mestopslag / Capaciteit mestopslag met methaanoxidatie (m3)", 0, 100000, 0).Als("MethOxi_Aanwezig").Kring();
    // Four materials by three groups of animals. The edit's letter is the material, S straw, Z
    // sawdust, K lime, O other, and its figure the group. The shares of the other grazing and
    // intensive animals do not ask for those branches' flags, and 0 is allowed for each.
    b.Spin("StrooiBest_Stro.Melkvee", "HUISVESTING/Strooisel/GebruikStro/melkvee", "SpeStrooiS1", "Strooisel per diergroep (%) / Stro / Melkvee", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Stro.OvGraas", "HUISVESTING/Strooisel/GebruikStro/ovgraas", "SpeStrooiS2", "Strooisel per diergroep (%) / Stro / Overige graasdieren", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Stro.Intensief", "HUISVESTING/Strooisel/GebruikStro/intensief", "SpeStrooiS3", "Strooisel per diergroep (%) / Stro / Intensieve veehouderij", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Zaag.Melkvee", "HUISVESTING/Strooisel/GebruikZaagsel/melkvee", "SpeStrooiZ1", "Strooisel per diergroep (%) / Zaagsel / Melkvee", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Zaag.OvGraas", "HUISVESTING/Strooisel/GebruikZaagsel/ovgraas", "SpeStrooiZ2", "Strooisel per diergroep (%) / Zaagsel / Overige graasdieren", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Zaag.Intensief", "HUISVESTING/Strooisel/GebruikZaagsel/intensief", "SpeStrooiZ3", "Strooisel per diergroep (%) / Zaagsel / Intensieve veehouderij", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Kalk.Melkvee", "HUISVESTING/Strooisel/GebruikKalk/melkvee", "SpeStrooiK1", "Strooisel per diergroep (%) / Kalk / Melkvee", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Kalk.OvGraas", "HUISVESTING/Strooisel/GebruikKalk/ovgraas", "SpeStrooiK2", "Strooisel per diergroep (%) / Kalk / Overige graasdieren", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Kalk.Intensief", "HUISVESTING/Strooisel/GebruikKalk/intensief", "SpeStrooiK3", "Strooisel per diergroep (%) / Kalk / Intensieve veehouderij", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Over.Melkvee", "HUISVESTING/Strooisel/GebruikOverig/melkvee", "SpeStrooiO1", "Strooisel per diergroep (%) / Overig strooisel / Melkvee", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Over.OvGraas", "HUISVESTING/Strooisel/GebruikOverig/ovgraas", "SpeStrooiO2", "Strooisel per diergroep (%) / Overig strooisel / Overige graasdieren", 0, 100, 0).Kring();
    b.Spin("StrooiBest_Over.Intensief", "HUISVESTING/Strooisel/GebruikOverig/intensief", "SpeStrooiO3", "Strooisel per diergroep (%) / Overig strooisel / Intensieve veehouderij", 0, 100, 0).Kring();
    // Two parlours, each with five choices from a list. These have no spin edit and start at 1, so
    // they may only be checked where a choice is really needed; the conditions below see to that.
    for (int p = 1; p <= 2; ++p) {
        // The number is turned into text once, because the field, the element and the end of the
        // words all need it. For parlour 2 a message ends in "/ Melkstaltype 2".
        const std::string n = to_string(p), stal = "Melkstallen[" + n + "].", el = "HUISVESTING/Melkstallen[" + n + "]/";
        const std::string woorden = "Melkstallen / ", type = " / Melkstaltype " + n;
        // Conditions put in words for the rows below. A parlour is in use from a share of 1
        // percent, so one that is marked present with a share of 0 asks for no choices. The system
        // number splits the rest: below 3 there is no robot, from 3 on there is.
        const std::string inGebruik = stal + "PcAandeel>=1", robot = stal + "MelkSysteemNr>=3", geenRobot = stal + "MelkSysteemNr<3";
        // The choice the two conditions on robots look at. It cannot depend on them itself, so a
        // parlour in use with no system chosen is refused here on the minimum of 1.
        b.Getal(stal + "MelkSysteemNr", el + "melksysteemnr", woorden + "Toegepast melksysteem" + type, 1, 4, 0)
            .Als(stal + "jnAanwezig").Als(inGebruik).Kring().Geheel();
        // Asked only without a robot. With system 4 this row is skipped and the cleaning system
        // below is checked; with system 2 it is the other way round, so an unset number for the
        // wrong kind of parlour never stops a plan.
        b.Getal(stal + "nMelkmalenNr", el + "nmelkmalennr", woorden + "Aantal keren melken per dag" + type, 1, 2, 0)
            .Als(stal + "jnAanwezig").Als(inGebruik).Als(geenRobot).Kring().Geheel();
        // Asked only with a robot, the opposite of the row before. The two conditions leave no gap
        // between them, so for a parlour in use exactly one of the two rows is read.
        b.Getal(stal + "ReinSysteemNr", el + "reinsysteemnr", woorden + "Reinigingssysteem" + type, 1, 2, 0)
            .Als(stal + "jnAanwezig").Als(inGebruik).Als(robot).Kring().Geheel();
        // The drain for cleaning water and the source of energy concern each parlour in use, with
        // or without a robot, and so leave out the condition on the system.
        b.Getal(stal + "ReinAfvoerNr", el + "reinafvoernr", woorden + "Afvoer reinigingswater" + type, 1, 2, 0)
            .Als(stal + "jnAanwezig").Als(inGebruik).Kring().Geheel();
        b.Getal(stal + "EnergieBronNr", el + "energiebronnr", woorden + "Energiebron verwarmen water" + type, 1, 4, 0)
            .Als(stal + "jnAanwezig").Als(inGebruik).Kring().Geheel();
    }
    // Read under the same flag as the capacity with oxidation above. The capacity may be 0 but the
    // kind may not: an installation that is present has to be one of the two.
    b.Getal("MethOxi_SoortNr", "HUISVESTING/Mestopslag/methoxi_soortnr", "Mestopslag / Soort methaanoxidatie (1 affakkelen, 2 bodemfilter)",
            1, 2, 0)
        .Als("MethOxi_Aanwezig").Kring().Geheel();
    // Straw from the farm's own crops, in kilograms and without an edit, so both names of the row
    // come from the record and the document alone. It has no bound per hectare such as the
    // fertilisers have.
    b.Getal("StrooiIntern_Afv", "HUISVESTING/Strooisel/Akkerbouw/afvoer", "Strooisel uit eigen akkerbouw / afvoer (kg)", 0, 1e8, 0)
        .Kring();
    b.Getal("StrooiIntern_Ev", "HUISVESTING/Strooisel/Akkerbouw/vrdeind", "Strooisel uit eigen akkerbouw / eindvoorraad (kg)", 0,
            1e8, 0)
        .Kring();
    // Ten lots of bedding, seven rows each: the kind of material, four quantities and two
    // contents. The element is Voorraad with the lot's number, the field Strooisels with the same
    // number.
    for (int p = 1; p <= 10; ++p) {
        const std::string veld = "Strooisels[" + to_string(p) + "].", el = "HUISVESTING/Strooisel/Voorraad[" + to_string(p) + "]/";
        const std::string woorden = "Strooisel partij " + to_string(p) + " / ";
        // The kind is also asked for when a lot has nothing but a description: a lot named but
        // without a kind gives 0, and is refused against 1 to 4. The numbers below leave the
        // description out of their condition, since a name alone gives them no meaning.
        b.Getal(veld + "SoortNr", el + "soortnr", woorden + "soort (1 stro, 2 zaagsel, 3 kalk, 4 overig)", 1, 4, 0)
            .Als(veld + "Omschr|" + veld + "Aanvoer|" + veld + "Afvoer|" + veld + "VrdBegin|" + veld + "VrdEind")
            .Kring()
            .Geheel();
        // A list in braces needs elements of one type, so the last two maxima are written 100.0: a
        // plain 100 would make a tuple with an int and the list would no longer compile. As with
        // the fertilisers, a maximum above 100 marks a quantity without decimals and a lower one a
        // content with two.
        for (const auto& [lid, tag, naam, max] :
             {std::tuple{"Aanvoer", "aanvoer", "aanvoer (kg)", 1e8}, std::tuple{"Afvoer", "afvoer", "afvoer (kg)", 1e8},
              std::tuple{"VrdBegin", "vrdbegin", "beginvoorraad (kg)", 1e8}, std::tuple{"VrdEind", "vrdeind", "eindvoorraad (kg)", 1e8},
              std::tuple{"N", "stikstof", "N-gehalte (g per kg)", 100.0}, std::tuple{"P", "fosfor", "P-gehalte (g per kg)", 100.0}})
            b.Getal(veld + lid, el + tag, woorden + naam, 0, max, max > 100 ? 0 : 2)
                .Als(veld + "Aanvoer|" + veld + "Afvoer|" + veld + "VrdBegin|" + veld + "VrdEind")
                .Kring();
    }
}

// --- ENERGIE: production, use, green shares
void RijenEnergie(TBouw& b) {
    // Production is read only when the farm says it has it. Electricity and biogas have a flag
    // each, so one can be filled while the numbers of the other are ignored.
    b.Spin("EneProdEleBedr", "ENERGIE/EneProductie/elek_prod", "SpeEneEleProd", "Eigen energieproductie / Elektriciteit (kWh) / Jaarproductie", 0, 99000000, 0).Als("EneProdEleAanw").Kring();
    // What is fed back has the same bounds as what is produced. That it cannot be more than the
    // production is a relation between two numbers and lies outside this table.
    b.Spin("EneProdEleTerug", "ENERGIE/EneProductie/elek_terug", "SpeEneEleTerug", "Eigen energieproductie / Elektriciteit (kWh) / Teruglevering", 0, 99000000, 0).Als("EneProdEleAanw").Kring();
    // The index follows the order sun, wind, biomass, other, and the elements carry names in place
    // of numbers. The four shares each run to 100 and are not added up here.
    b.Spin("EneProdEleHerk[1]", "ENERGIE/EneProductie/elek_pczon", "SpeEleHerkomst1", "Herkomst geproduceerde elektriciteit / Aandeel (%) / Zon", 0, 100, 0).Als("EneProdEleAanw").Kring();
    b.Spin("EneProdEleHerk[2]", "ENERGIE/EneProductie/elek_pcwind", "SpeEleHerkomst2", "Herkomst geproduceerde elektriciteit / Aandeel (%) / Wind", 0, 100, 0).Als("EneProdEleAanw").Kring();
    b.Spin("EneProdEleHerk[3]", "ENERGIE/EneProductie/elek_pcbiomassa", "SpeEleHerkomst3", "Herkomst geproduceerde elektriciteit / Aandeel (%) / Biomassa", 0, 100, 0).Als("EneProdEleAanw").Kring();
    b.Spin("EneProdEleHerk[4]", "ENERGIE/EneProductie/elek_pcoverig", "SpeEleHerkomst4", "Herkomst geproduceerde elektriciteit / Aandeel (%) / Overig", 0, 100, 0).Als("EneProdEleAanw").Kring();
    b.Spin("EneProdGasBedr", "ENERGIE/EneProductie/gas_prod", "SpeEneGasProd", "Eigen energieproductie / Biogas (m3) / Jaarproductie", 0, 99000000, 0).Als("EneProdGasAanw").Kring();
    b.Spin("EneProdGasTerug", "ENERGIE/EneProductie/gas_terug", "SpeEneGasTerug", "Eigen energieproductie / Biogas (m3) / Teruglevering", 0, 99000000, 0).Als("EneProdGasAanw").Kring();
    // Each source has a total and the part used by other branches, under one flag for the source.
    // Electricity may run to 99 million kWh, and gas, propane, oil and diesel to one million of
    // their own units.
    b.Spin("EneVerbruikRegis.Elek.Totaal", "ENERGIE/EneVerbruik/Elektriciteit/totaal", "SpeEneElekT", "Energie per bron / Elektriciteit (kWh) / Levering totaal", 0, 99000000, 0).Als("jnEneRegis_Elek").Kring();
    // The part for other branches has a lower maximum than the electricity total above it, so the
    // two rows cannot be given one shared range.
    b.Spin("EneVerbruikRegis.Elek.Overig", "ENERGIE/EneVerbruik/Elektriciteit/overig", "SpeEneElekO", "Energie per bron / Elektriciteit (kWh) / Verbruik overige takken", 0, 1000000, 0).Als("jnEneRegis_Elek").Kring();
    b.Spin("EneVerbruikRegis.Gas.Totaal", "ENERGIE/EneVerbruik/Aardgas/totaal", "SpeEneGasT", "Energie per bron / Aardgas (m3) / Levering totaal", 0, 1000000, 0).Als("jnEneRegis_Gas").Kring();
    b.Spin("EneVerbruikRegis.Gas.Overig", "ENERGIE/EneVerbruik/Aardgas/overig", "SpeEneGasO", "Energie per bron / Aardgas (m3) / Verbruik overige takken", 0, 1000000, 0).Als("jnEneRegis_Gas").Kring();
    b.Spin("EneVerbruikRegis.Prop.Totaal", "ENERGIE/EneVerbruik/Propaan/totaal", "SpeEnePropT", "Energie per bron / Propaan (ltr) / Levering totaal", 0, 1000000, 0).Als("jnEneRegis_Prop").Kring();
    b.Spin("EneVerbruikRegis.Prop.Overig", "ENERGIE/EneVerbruik/Propaan/overig", "SpeEnePropO", "Energie per bron / Propaan (ltr) / Verbruik overige takken", 0, 1000000, 0).Als("jnEneRegis_Prop").Kring();
    b.Spin("EneVerbruikRegis.Olie.Totaal", "ENERGIE/EneVerbruik/Stookolie/totaal", "SpeEneOlieT", "Energie per bron / Stookolie (ltr) / Levering totaal", 0, 1000000, 0).Als("jnEneRegis_Olie").Kring();
    b.Spin("EneVerbruikRegis.Olie.Overig", "ENERGIE/EneVerbruik/Stookolie/overig", "SpeEneOlieO", "Energie per bron / Stookolie (ltr) / Verbruik overige takken", 0, 1000000, 0).Als("jnEneRegis_Olie").Kring();
    b.Spin("EneVerbruikRegis.Dies.Totaal", "ENERGIE/EneVerbruik/Diesel/totaal", "SpeEneDiesT", "Energie per bron / Diesel (ltr) / Levering totaal", 0, 1000000, 0).Als("jnEneRegis_Dies").Kring();
    b.Spin("EneVerbruikRegis.Dies.Overig", "ENERGIE/EneVerbruik/Diesel/overig", "SpeEneDiesO", "Energie per bron / Diesel (ltr) / Verbruik overige takken", 0, 1000000, 0).Als("jnEneRegis_Dies").Kring();
    // Fuel used by contractors has no flag of its own in these rows: it is read when the
    // registration of diesel is on. Its maximum is six million litres, against one million for the
    // farm's own diesel.
    b.Spin("EneVerbruikRegis.LwLtr.Totaal", "ENERGIE/EneVerbruik/Loonwerk/totaal", "SpeEneLwLtrT", "Energie per bron / Loonwerk (ltr) / Levering totaal", 0, 6000000, 0).Als("jnEneRegis_Dies").Kring();
    b.Spin("EneVerbruikRegis.LwLtr.Overig", "ENERGIE/EneVerbruik/Loonwerk/overig", "SpeEneLwLtrO", "Energie per bron / Loonwerk (ltr) / Verbruik overige takken", 0, 6000000, 0).Als("jnEneRegis_Dies").Kring();
    // Green shares stand apart from the registration flags, so they are held in each full-cycle or
    // Marvic run. With 0 allowed, a farm that gives none passes.
    b.Spin("EneGroen_PcElek", "ENERGIE/EneGroen/pcelek", "SpeEneElecGroen", "Duurzaam aandeel (%) / Groene elektriciteit", 0, 100, 0).Kring();
    b.Spin("EneGroen_PcGas", "ENERGIE/EneGroen/pcgas", "SpeEneGasBio", "Duurzaam aandeel (%) / Biogas", 0, 100, 0).Kring();
    b.Spin("EneGroen_PcDies", "ENERGIE/EneGroen/pcdies", "SpeEneDiesHVO", "Duurzaam aandeel (%) / HVO-diesel", 0, 100, 0).Kring();
}

// --- EXTRA: the special parameters, taken to their bounds as the window takes them
void RijenExtra(TBouw& b) {
    // Begrens changes what happens outside the range: the plan is not refused, but the number is
    // taken to the bound it passed and a message says so. A factor of 2 becomes 1.500 and one of
    // 0.2 becomes 0.500. Without Kring, these parameters count in each kind of run.
    b.Spin("Param_Gewicht.Factor", "EXTRA/GewichtSpec/factor", "SpeGewFactor", "Factor gewicht", 0.5, 1.5, 3).Als("Param_Gewicht.jnOpg").Begrens();
    // An earlier version of the document names the element pcverlaging, and Ook makes the row
    // findable under that name too. Both names lead to the one field and so to the one range.
    b.Spin("Param_Pens.Correctie", "EXTRA/PensfermSpec/correctie", "SpeCorrectieCH4", "Correctiefactor CH4-pens agv selectie", 0, 10, 2).Als("Param_Pens.jnSelectie").Begrens().Ook("EXTRA/PensfermSpec/pcverlaging");
    // For this number the earlier name differs in its parent as well, AffakkelSpec for
    // OxidatieSpec, so Ook holds the whole path and not just the last part.
    b.Spin("Param_MethOxi.PcOxidatie", "EXTRA/OxidatieSpec/pcoxidatie", "SpeOxidatieCH4", "CH4-reductie methaanoxidatie (%)", 0, 100, 0).Als("Param_MethOxi.jnOxidatie").Begrens().Ook("EXTRA/AffakkelSpec/pcaffakkelen");
}

// --- the window's own sensitivity settings and housing measures, held by the native file
void RijenVenster(TBouw& b) {
    // The empty element says that no document holds these settings; they come from the window or
    // the native file. The settings with a jnOpg flag are taken to their bounds, as the window
    // does with them when it loads a plan.
    b.Spin("Param_Gras.OpnMk", "", "SpeParamGrasOpn", "Vers grasopname koeien (kg ds/koe)", 0, 10000, 0).Als("Param_Gras.jnOpg").Kring().Begrens();
    b.Spin("Param_Gras.GehVEM", "", "SpeParamGrasVem", "Vers gras: gehalte VEM (vem/kg ds)", 0, 1500, 0).Als("Param_Gras.jnOpg").Kring().Begrens();
    b.Spin("Param_Gras.GehRE", "", "SpeParamGrasRe", "Vers gras: gehalte RE (g/kg ds)", 0, 1000, 0).Als("Param_Gras.jnOpg").Kring().Begrens();
    b.Spin("Param_Gras.GehP", "", "SpeParamGrasP", "Vers gras: gehalte P (g/kg ds)", 0, 100, 2).Als("Param_Gras.jnOpg").Kring().Begrens();
    b.Spin("Param_Gras.GehCH4", "", "SpeParamGrasCH4", "Vers gras: gehalte CH4 (g/kg ds)", 0, 50, 2).Als("Param_Gras.jnOpg").Kring().Begrens();
    // Without Kring, like the factor below it, so these two settings also apply to runs that are
    // not a full cycle, where the contents of fresh grass above do not.
    b.Spin("Param_OpnVg.PcHuis", "", "SpeHuiskavel", "Aandeel huiskavel (%)", 0, 100, 0).Als("Param_OpnVg.jnOpg").Begrens();
    b.Spin("Param_VemBeh.Factor", "", "SpeVemFactor", "Factor VEM", 0.75, 1.25, 2).Als("Param_VemBeh.jnOpg").Begrens();
    // The range starts at 100, so the condition is what lets the field stay empty when the setting
    // is off. With the setting on, an empty value is raised to 100 and not refused.
    b.Spin("Param_Veen.Nveenmin", "", "SpeMinerVeen", "N-mineralisatie veengrond (kg N/ha)", 100, 500, 0).Als("Param_Veen.jnOpg").Kring().Begrens();
    // The two housing measures are counted in months and have neither a flag nor Begrens: 13
    // months is refused and not cut back to 12.
    b.Spin("Stal_MndSpoel", "", "SpeMndSpoel", "Spoelen (mnd/jaar)", 0, 12, 0).Kring();
    b.Spin("Stal_MndVerdun", "", "SpeMndVerdun", "Verdunnen (mnd/jaar)", 0, 12, 0).Kring();
}

// --- NAVIGATOR: the targets, taken to their bounds as the window takes them, and the days
void RijenNavigator(TBouw& b) {
    // Targets need two things at once: the plan is a navigator plan and the program runs as the
    // navigator edition. The second term compares Release with the number of that edition, so in
    // another edition the targets of the same plan are not read.
    b.Spin("NavigatorDoel.Mestafzet_Kg1", "NAVIGATOR/NavigatorDoel/mestafzet_n", "SpeDoelNavig1", "Streefwaarde mestafzet (kg N)", 0, 1000000, 0).Als("IsBestNavigator").Als(kNavigatorEditie).Begrens();
    b.Spin("NavigatorDoel.Mestafzet_Kg2", "NAVIGATOR/NavigatorDoel/mestafzet_p2o5", "SpeDoelNavig2", "Streefwaarde mestafzet (kg P2O5)", 0, 1000000, 0).Als("IsBestNavigator").Als(kNavigatorEditie).Begrens();
    // The ammonia targets keep the decimal a document gives them (39.5 kg NH3/ha).
    b.Spin("NavigatorDoel.Ammoniak_Ha", "NAVIGATOR/NavigatorDoel/ammoniak_ha", "SpeDoelNavig3", "Streefwaarde ammoniak per ha (kg NH3)", 40, 80, 1).Als("IsBestNavigator").Als(kNavigatorEditie).Begrens();
    // Per livestock unit the target lies between 10 and 40 kg, with one decimal. As these rows are
    // taken to their bounds, 8.5 becomes 10.0 with a message, and the plan runs on.
    b.Spin("NavigatorDoel.Ammoniak_GVE", "NAVIGATOR/NavigatorDoel/ammoniak_gve", "SpeDoelNavig4", "Streefwaarde ammoniak per GVE (kg NH3)", 10, 40, 1).Als("IsBestNavigator").Als(kNavigatorEditie).Begrens();
    // The greenhouse gas targets have a range each, in grams of CO2 equivalents per kilogram of
    // milk: the totals lie higher than methane alone, and those of the farm higher than those of
    // the milk. They are not interchangeable, so a row copied for a new target needs bounds of its
    // own.
    b.Spin("NavigatorDoel.CO2_Bedr_Tot", "NAVIGATOR/NavigatorDoel/co2bedr_tot", "SpeDoelNavig5", "Streefwaarde broeikasgassen bedrijf (g CO2-eq/kg FPCM)", 800, 2200, 0).Als("IsBestNavigator").Als(kNavigatorEditie).Begrens();
    b.Spin("NavigatorDoel.CO2_Bedr_CH4", "NAVIGATOR/NavigatorDoel/co2bedr_ch4", "SpeDoelNavig6", "Streefwaarde methaan bedrijf (g CO2-eq/kg FPCM)", 400, 1400, 0).Als("IsBestNavigator").Als(kNavigatorEditie).Begrens();
    b.Spin("NavigatorDoel.CO2_Melk_Tot", "NAVIGATOR/NavigatorDoel/co2melk_tot", "SpeDoelNavig7", "Streefwaarde broeikasgassen melk (g CO2-eq/kg FPCM)", 600, 1800, 0).Als("IsBestNavigator").Als(kNavigatorEditie).Begrens();
    b.Spin("NavigatorDoel.CO2_Melk_CH4", "NAVIGATOR/NavigatorDoel/co2melk_ch4", "SpeDoelNavig8", "Streefwaarde methaan melk (g CO2-eq/kg FPCM)", 360, 1080, 0).Als("IsBestNavigator").Als(kNavigatorEditie).Begrens();
    // The ten main figures a navigator row holds per day. They are results and not targets, so
    // although eight share their names with the targets above, their bounds are wide and a value
    // outside them is refused, not cut.
    const struct {
        const char* veld;
        const char* tag;
        const char* naam;
        // Given per line so that both tables have the same shape, although the main figures all
        // start at 0. A figure that can be negative only needs another value here.
        double min;
    } hoofd[] = {{"Mestafzet_Kg1", "mestafzet_n", "mestafzet (kg N)", 0},       {"Mestafzet_Kg2", "mestafzet_p2o5", "mestafzet (kg P2O5)", 0},
                 {"Ammoniak_Ha", "ammoniak_ha", "ammoniak per ha", 0},          {"Ammoniak_GVE", "ammoniak_gve", "ammoniak per GVE", 0},
                 {"CO2_Bedr_Tot", "co2bedr_tot", "broeikasgassen bedrijf", 0},  {"CO2_Bedr_CH4", "co2bedr_ch4", "methaan bedrijf", 0},
                 {"CO2_Melk_Tot", "co2melk_tot", "broeikasgassen per kg melk", 0}, {"CO2_Melk_CH4", "co2melk_ch4", "methaan per kg melk", 0},
                 {"Fosfaat_Recht", "fosfaat_recht", "fosfaatrecht (kg P2O5)", 0}, {"Fosfaat_Prod", "fosfaat_prod", "fosfaatproductie (kg P2O5)", 0}};
    // The seventeen figures below the main ones. They have a table of their own because they go to
    // another array of the record and another element, Submeters.
    const struct {
        const char* veld;
        const char* tag;
        const char* naam;
        // Zero for most, and a billion below zero for the two advantages (ZUZ), which can turn out
        // as a disadvantage. The maximum is the same billion for all and is put in by the loop.
        double min;
    } sub[] = {{"Rantsoen_RE", "rantsoen_re", "RE in het rantsoen", 0},     {"Rantsoen_P", "rantsoen_p", "P in het rantsoen", 0},
               {"VoerBenut_N", "voerbenut_n", "voerbenutting N", 0},       {"VoerBenut_P", "voerbenut_p", "voerbenutting P", 0},
               {"ZUZ_Voordeel1", "zuzvoordeel_n", "ZUZ-voordeel N", -1e9}, {"ZUZ_Voordeel2", "zuzvoordeel_p", "ZUZ-voordeel P", -1e9},
               {"JvPer10Mk", "jvper10mk", "jongvee per 10 melkkoeien", 0}, {"UrenWeiden", "urenweiden", "uren weiden", 0},
               {"AandeelMais", "aandeelmais", "aandeel mais", 0},           {"VoerMelkEff", "voermelkeff", "voerefficientie", 0},
               {"AfvoerKoeien", "afvoerkoeien", "afvoer koeien", 0},        {"MelkProdKoe", "melkprodkoe", "melkproductie per koe", 0},
               {"Melkvee_nKoe", "melkvee_nkoe", "aantal koeien", 0},        {"Melkvee_nPink", "melkvee_npink", "aantal pinken", 0},
               {"Melkvee_nKalf", "melkvee_nkalf", "aantal kalveren", 0},    {"TAN_Productie", "tan_productie", "TAN-productie", 0},
               {"CH4_Pensferm", "ch4_pensferm", "methaan pensfermentatie", 0}};
    // Twenty-four dated rows of 29 numbers each: a day for both tables, ten main figures and
    // seventeen below them. The days come first because the figures depend on them.
    for (int d = 1; d <= 24; ++d) {
        // The element prefix covers both tables, since one row of the document fills both. That is
        // why the day of the second table gets an empty element: two rows claiming one element
        // would make the lookup by element ambiguous. A day's own row also depends on that day, so
        // 0 stands for an unused row and passes, while 367 is refused.
        const std::string n = to_string(d), rij = "NAVIGATOR/NavigatorWaarden[" + n + "]/";
        const std::string woorden = "Navigator rij " + n + " / ";
        // One element gives both tables their day.
        for (const char* tabel : {"Hfd", "Sub"})
            b.Getal(std::string("Navigator_") + tabel + "[" + n + "].Dagnummer", *tabel == 'H' ? rij + "Dagnummer" : "",
                    woorden + "dagnummer", 1, 366, 0)
                .Als("IsBestNavigator")
                .Als(kNavigatorEditie)
                .Als(std::string("Navigator_") + tabel + "[" + n + "].Dagnummer")
                .Geheel();
        // Figures are read only for a row that has a day. An unused row may hold anything, and for
        // a used one the values are held between the minimum and a billion, which mainly keeps out
        // numbers that are not finite or not meant.
        for (const auto& h : hoofd)
            b.Getal("Navigator_Hfd[" + n + "]." + h.veld, rij + "Hoofdmeters/" + h.tag, woorden + h.naam, h.min, 1e9, 2)
                .Als("IsBestNavigator")
                .Als(kNavigatorEditie)
                .Als("Navigator_Hfd[" + n + "].Dagnummer");
        // Depends on the day in its own table, Navigator_Sub, and not on the one of the main
        // figures, so each array can be judged by itself. For day row 3 the nitrogen advantage is
        // "Navigator_Sub[3].ZUZ_Voordeel1", from
        // "NAVIGATOR/NavigatorWaarden[3]/Submeters/zuzvoordeel_n".
        for (const auto& s : sub)
            b.Getal("Navigator_Sub[" + n + "]." + s.veld, rij + "Submeters/" + s.tag, woorden + s.naam, s.min, 1e9, 2)
                .Als("IsBestNavigator")
                .Als(kNavigatorEditie)
                .Als("Navigator_Sub[" + n + "].Dagnummer");
    }
}

}  // namespace

// Adds all rows to the builder, section by section; finding the places in the record is left to
// the step that builds the table. It needs kNavigatorEditie, a string made when the program
// starts, so the table should not be asked for by a static initialiser of another source file,
// which may run earlier.
void VulRijen(TBouw& b) {
    // Room set aside at once, so that the many rows with their strings are moved less often while
    // the table grows. It is no limit: more rows may be added, and when the storage has to grow
    // the rows move, so a pointer to one must not be kept while rows are still being added.
    b.rijen.reserve(2600);
    // The order of this list is the order of the table, and so the order in which a walk over the
    // rows meets the numbers of a plan. A new section needs its function named here, or its rows
    // never enter the table; all functions have the same signature, which is what lets them stand
    // in one list.
    for (auto* sectie : {&RijenAlgemeen, &RijenBedrijf, &RijenOvGraasdier, &RijenIntensief, &RijenAkkerbouw,
                         &RijenBodemGewas, &RijenOogstOverig, &RijenMestBewerk, &RijenOrgMest, &RijenKunstmest,
                         &RijenHuisvesting, &RijenEnergie, &RijenExtra, &RijenVenster, &RijenNavigator})
        sectie(b);
}

}  // namespace tolvane::bereik
