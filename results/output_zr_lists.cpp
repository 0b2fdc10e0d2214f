// The Ombrisk document's result lists: the farm portrait, the key figures and the feeding
// figures. Each list is one row of a table (element name, block, rows, source, mean), walked by
// one loop; the descriptions are tables of block titles and row texts.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/driver/publish.h"
#include "model/numbers.h"
#include "results/output_writer.h"

namespace tolvane {

namespace {

// --- means ---------------------------------------------------------------------------------------

std::string ZonderProcent(std::string_view tekst) {
    std::string s;
    // Drops every percent sign wherever it stands and keeps all other characters, so "12%" becomes
    // "12" and a text of "%" alone becomes empty. ZrGemiddelde then leaves such a year out.
    for (char c : tekst)
        if (c != '%') s += c;
    return s;
}

}  // namespace

// The sum is divided by the number of years that have a text, not by three: "10", "" and "20" give
// 30 / 2 = 15. A text "0" is not empty and does count, so "10", "0" and "20" give 10.
std::string ZrGemiddelde(std::string_view patroon, std::string_view t0, std::string_view t1, std::string_view t2) {
    single som = 0;
    int aantal = 0;
    for (std::string_view t : {t0, t1, t2}) {
        if (t.empty()) continue;
        ++aantal;
        som += TekstNaarGetal(t);
    }
    // Leaves before the division when no year counted. The empty text is also the sign by which
    // ZrGemiddeldePercentage knows to leave off its "%".
    if (aantal == 0) return {};
    // The first argument is the name a failure mentions, so a mean that cannot be written is
    // reported as "gemiddelde", without the item or list it belongs to.
    return EindigeTekst("gemiddelde", patroon, VeiligDelen(som, aantal));
}

std::string ZrGemiddeldePercentage(std::string_view patroon, std::string_view t0, std::string_view t1,
                                   std::string_view t2) {
    // The stripped copies are temporaries that live until the end of this statement. ZrGemiddelde
    // reads them through views and returns a string of its own, so no view outlasts them. With
    // pattern "0", the texts "12%", "" and "16%" give 28 / 2 = 14 and so "14%".
    std::string gem = ZrGemiddelde(patroon, ZonderProcent(t0), ZonderProcent(t1), ZonderProcent(t2));
    if (!gem.empty()) gem += '%';
    return gem;
}

std::string ZrGemiddeldeMetTeken(std::string_view t0, std::string_view t1, std::string_view t2) {
    const std::string gem = ZrGemiddelde("0", ZonderProcent(t0), ZonderProcent(t1), ZonderProcent(t2));
    // The sign is decided on the formatted mean, not on the exact one: a mean of 0.3 has become
    // "0" under the pattern and gets no plus. A negative mean carries its own minus, so "-3%" and
    // "-5%" give "-4%". The "%" alone for three empty years rests on TekstNaarGetal reading an
    // empty text as not above 0.
    if (TekstNaarGetal(gem) <= 0) return gem + "%";
    return "+" + gem + "%";
}

// --- descriptions --------------------------------------------------------------------------------

namespace {

// One row text under its key, the pair of block and row number. The rows are found by comparing
// this pair, not by position, so numbering may start above 1 or have gaps.
struct TRegelTekst {
    std::int32_t Blok, Regel;
    const char* Tekst;
};

// Everything Omschrijving needs for one document part. Titles are found by position and rows by
// key. The spans own nothing and point at the constant tables below, which live as long as the
// program.
struct TOmschrijvingen {
    const char* BlokMelding;   // "... Onbekend blok "
    const char* RegelMelding;  // "... Onbekende blok+regel "
    std::span<const char* const> Titels;  // blocks 1..n
    std::span<const TRegelTekst> Regels;
};

// Rows that are not in the table may be made by `gegenereerd` (an empty result: none).
using TGegenereerdeRegel = std::string_view (*)(std::int32_t blok, std::int32_t regel, std::string& tekst);

// Into `uit`, whose storage the lists use again item by item. The rows are looked for from
// `vanaf` on, where the row after the one found last stands (the lists ask in table order).
void Omschrijving(std::string& uit, const TOmschrijvingen& tabel, std::int32_t blok, std::int32_t regel,
                  TMeldingen* meldingen, TGegenereerdeRegel gegenereerd, std::size_t& vanaf) {
    // The block must be checked before it is used as an index into the titles. An unknown block
    // gives a message and a bare " - ", and `vanaf` stays as it was for the next search.
    if (blok < 1 || blok > static_cast<std::int32_t>(tabel.Titels.size())) {
        MeldingMetLijst(meldingen, tabel.BlokMelding + IntNaarTekst(blok));
        uit.assign(" - ");
        return;
    }
    const std::string_view titel = tabel.Titels[static_cast<std::size_t>(blok - 1)];
    // This view points either at a literal in the table or into `gemaakt`, which a generated row
    // fills. So `gemaakt` has to stay alive and unchanged until the text is appended at the end.
    std::string_view tekst;
    std::string gemaakt;
    bool gevonden = false;
    const std::size_t n = tabel.Regels.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The search goes round the table once: `i` counts the rows looked at, and the remainder
        // brings the place back to the start after the last row. In the portrait table {2, 8}
        // stands at index 15, so the next search starts at 16 and meets {3, 1} at once. An empty
        // table never enters the loop, so there is no division by zero.
        const std::size_t plek = (vanaf + i) % n;
        const TRegelTekst& r = tabel.Regels[plek];
        if (r.Blok == blok && r.Regel == regel) {
            tekst = r.Tekst;
            gevonden = true;
            // May become equal to the number of rows after a hit on the last one, which the
            // remainder above turns into 0. A miss leaves it alone.
            vanaf = plek + 1;
            break;
        }
    }
    // The table goes first, and the generator is asked only for a pair that is not in it. An empty
    // result from the generator counts as not found and leads to the message below.
    if (!gevonden && gegenereerd) {
        tekst = gegenereerd(blok, regel, gemaakt);
        gevonden = !tekst.empty();
    }
    // The two numbers are written one after the other without a separator: block 3, row 9 reads
    // "39". The caller still gets the title and " - ", so a list goes on after an unknown row.
    if (!gevonden) MeldingMetLijst(meldingen, tabel.RegelMelding + IntNaarTekst(blok) + IntNaarTekst(regel));
    uit.assign(titel).append(" - ").append(tekst);
}

// For a single question: the search starts at the first row, and the place found is not kept for a
// following call.
std::string Omschrijving(const TOmschrijvingen& tabel, std::int32_t blok, std::int32_t regel,
                         TMeldingen* meldingen, TGegenereerdeRegel gegenereerd) {
    std::string uit;
    std::size_t vanaf = 0;
    Omschrijving(uit, tabel, blok, regel, meldingen, gegenereerd, vanaf);
    return uit;
}

// The position gives the block number, the first title being block 1. Inserting a title shifts all
// later blocks, and then the `Blok` values in the rows and in the lists must move along.
constexpr const char* kPortretTitels[] = {"Grond en gewassen", "Veestapel", "Melkproductie", "Beweiding",
                                          "Erf en gebouwen"};
// Block 1 begins at row 2, which is why the list "Gewassen" has a shift of 1. The rows stand in
// the order in which SchrijfLijsten asks for them, so each is met at the first look; another order
// would give the same texts after a longer search.
constexpr TRegelTekst kPortretRegels[] = {
    {1, 2, "Areaal gewassen totaal (ha)"},
    {1, 3, "Areaal productiegras (ha)"},
    {1, 4, "Areaal natuurgras (ha)"},
    {1, 5, "Areaal snijmais (ha)"},
    {1, 6, "Areaal akkerbouw (ha)"},
    {1, 7, "Gemiddeld aandeel klaver in grasland (%)"},
    {1, 8, "Grondsoort gras: veen / klei / nat zand / ov zand / drg zand / loss"},
    {1, 9, "Grondsoort bouw: veen / klei / nat zand / ov zand / drg zand / loss"},
    {2, 1, "Aantal melkkoeien"},
    {2, 2, "Aantal pinken"},
    {2, 3, "Aantal kalveren"},
    {2, 4, "Jongvee per 10 melkkoeien"},
    {2, 5, "Afvoer mk per 10 melkkoeien"},
    {2, 6, "Aantal GVE melkvee"},
    {2, 7, "Aantal GVE overige graasdieren"},
    {2, 8, "Aantal GVE staldieren (intensief)"},
    {3, 1, "Melkproductie per bedrijf (kg)"},
    {3, 2, "Melkproductie per hectare (kg)"},
    {3, 3, "Melkproductie per melkkoe (kg)"},
    {3, 4, "Vet-gehalte melk (%)"},
    {3, 5, "Eiwit-gehalte melk (%)"},
    {3, 6, "Fosfor-gehalte melk (mg/100 g)"},
    {3, 7, "Ureum-gehalte melk (mg/100 g)"},
    {4, 1, "Beweiding koeien: dagen per jaar"},
    {4, 2, "Beweiding koeien: uren per dag"},
    {4, 3, "Beweiding pinken: dagen per jaar"},
    {4, 4, "Beweiding kalveren: dagen per jaar"},
    {5, 1, "Stalsystemen: aandeel systemen met drijfmest (%)"},
    {5, 2, "Stalsystemen: reductie ammoniakemissie uit drijfmest (%)"},
    {5, 3, "Melkstallen: toegepast melksysteem"},
    {5, 4, "Melkstallen: afvoer van reinigingswater"},
    {5, 5, "Mestopslagen: opslagcapaciteit drijfmest (m3)"},
    {5, 6, "Mestopslagen: opslagcapaciteit drijfmest (aantal mnd)"},
};

constexpr const char* kKengetalTitels[] = {"Bedrijfsoverschot",   "Bodemoverschot",     "ZUZ-excretie bedrijf",
                                           "Efficientie voeding", "Efficientie bodem",  "Opbrengst grasland",
                                           "Opbrengst maisland",  "Ammoniak",           "Broeikasgassen LCA",
                                           "Broeikasgassen NIR"};
// Each block has as many rows as the list with that block number in kKengetalLijsten has items. A
// list made longer without a row here gives a message, in every document, and a description that
// ends after " - ".
constexpr TRegelTekst kKengetalRegels[] = {
    {1, 1, "Overschot per ha: stikstof (kg N)"},
    {1, 2, "Overschot per ha: fosfaat (kg P2O5)"},
    {2, 1, "Overschot per ha: stikstof (kg N)"},
    {2, 2, "Overschot per ha: fosfaat (kg P2O5)"},
    {2, 3, "Aanvoer effectieve org.stof per ha (kg OS)"},
    {3, 1, "Voordeel bedrijfsspecifieke excretie: stikstof"},
    {3, 2, "Voordeel bedrijfsspecifieke excretie: fosfaat"},
    {3, 3, "ZUZ-excretie per ton melk: stikstof (kg N)"},
    {3, 4, "ZUZ-excretie per ton melk: fosfaat (kg P2O5)"},
    {3, 5, "Meetmelk per kg ZUZ-excretie: stikstof (kg melk)"},
    {3, 6, "Meetmelk per kg ZUZ-excretie: fosfaat (kg melk)"},
    {4, 1, "Benutting: stikstof (%)"},
    {4, 2, "Benutting: fosfaat (%)"},
    {5, 1, "Benutting: stikstof (%)"},
    {5, 2, "Benutting: fosfaat (%)"},
    {6, 1, "Opbrengst bruto per ha: droge stof (kg ds)"},
    {6, 2, "Opbrengst netto per ha: droge stof (kg ds)"},
    {6, 3, "Opbrengst netto per ha: KVEM (kvem)"},
    {6, 4, "Opbrengst netto per ha: stikstof (kg N)"},
    {6, 5, "Opbrengst netto per ha: fosfaat (kg P2O5)"},
    {7, 1, "Opbrengst bruto per ha: droge stof (kg ds)"},
    {7, 2, "Opbrengst netto per ha: droge stof (kg ds)"},
    {7, 3, "Opbrengst netto per ha: KVEM (kvem)"},
    {7, 4, "Opbrengst netto per ha: stikstof (kg N)"},
    {7, 5, "Opbrengst netto per ha: fosfaat (kg P2O5)"},
    {8, 1, "Emissie per bedrijf: totaal (kg NH3)"},
    {8, 2, "Emissie per ton melk: totaal (kg NH3)"},
    {8, 3, "Emissie per GVE: stal en mestopslag (kg NH3)"},
    {8, 4, "Emissie per GVE: overige verliezen (kg NH3)"},
    {9, 1, "Emissie bedrijf per ton melk: on-farm methaan (kg CH4)"},
    {9, 2, "Emissie bedrijf per ton melk: on-farm lachgas (kg N2O)"},
    {9, 3, "Emissie bedrijf per ton melk: on-farm overig (kg CO2)"},
    {9, 4, "Emissie bedrijf per ton melk: on-farm totaal (kg CO2-eq)"},
    {9, 5, "Emissie bedrijf per ton melk: off-farm totaal (kg CO2-eq)"},
    {9, 6, "Emissie bedrijf per ton melk: totaal (kg CO2-eq)"},
    {10, 1, "Emissie bedrijf sector landbouw: methaan (kg CH4)"},
    {10, 2, "Emissie bedrijf sector landbouw: lachgas (kg N2O)"},
    {10, 3, "Emissie bedrijf sector landbouw: kooldioxide (kg CO2)"},
};

constexpr const char* kVoedingTitels[] = {"Voerefficientie melkvee", "Rantsoenkenmerken melkvee",
                                          "Rantsoensamenstelling DS", "Rantsoensamenstelling RE",
                                          "Eigen eiwit in rantsoen"};
// Only blocks 1 and 2 have rows. Blocks 3 to 5 have a title above but get their texts from
// VoerGroepRegel, after a search through these nine rows has found nothing.
constexpr TRegelTekst kVoedingRegels[] = {
    {1, 1, "Kg melk per kg ds voeropname veestapel"},
    {1, 2, "Kg meetmelk per kg ds voeropname veestapel"},
    {2, 1, "RE (g/kg ds)"},
    {2, 2, "P (g/kg ds)"},
    {2, 3, "VEM (/kg ds)"},
    {2, 4, "RE / kVEM (g/kvem)"},
    {2, 5, "P / kVEM (g/kvem)"},
    {2, 6, "EF CH4, excl. additief"},
    {2, 7, "EF CH4, incl. additief"},
};
// Row number minus 1 is the index. The upper bound 6 in VoerGroepRegel and the item counts of the
// three lists that use these groups have to follow the length of this table.
constexpr const char* kVoerGroepen[] = {"vers gras",      "grasland ookstproducten", "snijmais oogstproducten",
                                        "overig ruwvoer", "natte bijproducten",      "droge krachtvoeders en melkproducten"};

// Blocks 3 to 5 of the feeding texts: a share of one of the six feed groups.
std::string_view VoerGroepRegel(std::int32_t blok, std::int32_t regel, std::string& tekst) {
    // Keeps the index below inside the six groups. The empty result tells Omschrijving that the
    // pair is unknown, so that it reports it.
    if (blok < 3 || blok > 5 || regel < 1 || regel > 6) return {};
    // Block 5, row 1 gives "Aandeel in vers gras"; blocks 3 and 4 give "Aandeel vers gras". The
    // view returned points into the caller's string and holds only while that string is left
    // unchanged.
    tekst = std::string(blok == 5 ? "Aandeel in " : "Aandeel ") + kVoerGroepen[regel - 1];
    return tekst;
}

const TOmschrijvingen kPortret{"Omschrijving Portet: Onbekend blok ", "Omschrijving Portet: Onbekende blok+regel ",
                               kPortretTitels, kPortretRegels};
const TOmschrijvingen kKengetallen{"Omschrijving Kengetallen: Onbekend blok ",
                                   "Omschrijving Kengetallen: Onbekende blok+regel ", kKengetalTitels,
                                   kKengetalRegels};
const TOmschrijvingen kVoeding{"Omschrijving Voeding: Onbekend blok ", "Omsschrijving Voeding: Onbekende blok+regel ",
                               kVoedingTitels, kVoedingRegels};

}  // namespace

std::string ZrOmschrijvingPortret(std::int32_t blok, std::int32_t regel, TMeldingen* meldingen) {
    return Omschrijving(kPortret, blok, regel, meldingen, nullptr);
}
std::string ZrOmschrijvingKengetallen(std::int32_t blok, std::int32_t regel, TMeldingen* meldingen) {
    return Omschrijving(kKengetallen, blok, regel, meldingen, nullptr);
}
std::string ZrOmschrijvingVoeding(std::int32_t blok, std::int32_t regel, TMeldingen* meldingen) {
    return Omschrijving(kVoeding, blok, regel, meldingen, VoerGroepRegel);
}

// --- the lists -----------------------------------------------------------------------------------

namespace {

// Chooses how SchrijfLijsten fills gem_waarde. Where a kind gives no mean, the element is left out
// altogether, not written empty.
enum class TGem : std::uint8_t {
    Geen,        // portrait: no mean
    Patroon,     // ZrGemiddelde with the item's pattern
    Procent,     // ZrGemiddeldePercentage "0"
    Mestproductie,  // items 1-2 signed percentage, 3-6 with the item's pattern on a dairy farm only
};

// The source row of item i in one year.
using TBron = const ars2& (*)(const TRekenUitvoer& u, std::int32_t i);

struct TLijst {
    const char* Naam;
    std::int32_t Blok;
    // At most 8, the length of `Patroon`, which is indexed by item number minus 1.
    std::int32_t Aantal;
    // With a shift of 1, the items 1 to 8 of "Gewassen" take the description rows 2 to 9. The item
    // number in the document stays unshifted.
    std::int32_t OmschrVerschuiving;  // description row = itemnr + this
    TBron Bron;
    TGem Gem;
    std::array<const char*, 8> Patroon;  // by item; an empty entry takes the first
};

// Entries not given are null, and the last two of the eight cannot be given at all. So P("0")
// means "0" for every item, and items 7 and 8 of a list always take the first pattern.
constexpr std::array<const char*, 8> P(const char* a, const char* b = nullptr, const char* c = nullptr,
                                       const char* d = nullptr, const char* e = nullptr, const char* f = nullptr) {
    return {a, b, c, d, e, f};
}

// The lambdas must spell out their return type: a deduced one would drop the reference and no
// longer fit TBron. The source of "Gewassen" starts at row 2, in step with the shift of its
// descriptions. The empty patterns are never used for formatting, because these lists have no
// mean.
const TLijst kPortretLijsten[] = {
    {"Gewassen", 1, 8, 1, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.PortretGewassen[i + 1]; },
     TGem::Geen, P("")},
    {"Veestapel", 2, 8, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.PortretVeestapel[i]; },
     TGem::Geen, P("")},
    {"Melkprod", 3, 7, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.PortretMelkprod[i]; },
     TGem::Geen, P("")},
    {"Beweiding", 4, 4, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.PortretBeweiding[i]; },
     TGem::Geen, P("")},
    {"Gebouwen", 5, 6, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.PortretGebouwen[i]; },
     TGem::Geen, P("")},
};

// Some lists share a result table and differ only in the row: "EffVoeding" takes row 2 of
// ScoreBenutN and ScoreBenutP, "EffBodem" row 4. The first two patterns of "Mestproductie" have no
// effect, since ZrGemiddeldeMetTeken has its own "0".
const TLijst kKengetalLijsten[] = {
    {"OverBedrijf", 1, 2, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.ScoreOverHa[i]; },
     TGem::Patroon, P("0")},
    {"OverBodem", 2, 3, 0,
     [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& {
         // Items 1 and 2 are rows 3 and 4 of ScoreOverHa, whose rows 1 and 2 go to "OverBedrijf".
         // Item 3 comes from another table.
         return i <= 2 ? u.ScoreOverHa[i + 2] : u.ScoreOrgStof[1];
     },
     TGem::Patroon, P("0")},
    {"Mestproductie", 3, 6, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.ScoreZuz[i]; },
     TGem::Mestproductie, P("0", "0", "0.0", "0.0", "0", "0.0")},
    {"EffVoeding", 4, 2, 0,
     [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return i == 1 ? u.ScoreBenutN[2] : u.ScoreBenutP[2]; },
     TGem::Patroon, P("0")},
    {"EffBodem", 5, 2, 0,
     [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return i == 1 ? u.ScoreBenutN[4] : u.ScoreBenutP[4]; },
     TGem::Patroon, P("0")},
    {"OpbrGrasland", 6, 5, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.ScoreOpbGras[i]; },
     TGem::Patroon, P("0")},
    {"OpbrMaisland", 7, 5, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.ScoreOpbMais[i]; },
     TGem::Patroon, P("0")},
    {"NH3Emissie", 8, 4, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.ScoreAmmoniak[i]; },
     TGem::Patroon, P("0", "0.00", "0.0", "0.0")},
    {"BkgEmissieLCA", 9, 6, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.ScoreBkgMelk[i]; },
     TGem::Patroon, P("0.0", "0.00", "0", "0", "0", "0")},
    {"BkgEmissieNIR", 10, 3, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.ScoreBkgNIR[i]; },
     TGem::Patroon, P("0")},
};

const TLijst kVoedingLijsten[] = {
    {"VoerMelkEff", 1, 2, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.VoerMelkEff[i]; },
     TGem::Patroon, P("0.00")},
    {"Kenmerk", 2, 7, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.RantsoenKenmerk[i]; },
     TGem::Patroon, P("0.00")},
    {"SamenstDS", 3, 6, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.RantsoenSamenstDs[i]; },
     TGem::Procent, P("0")},
    {"SamenstRE", 4, 6, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.RantsoenSamenstRe[i]; },
     TGem::Procent, P("0")},
    {"EigenEiw", 5, 6, 0, [](const TRekenUitvoer& u, std::int32_t i) -> const ars2& { return u.RantsoenEigenEiw[i]; },
     TGem::Procent, P("0")},
};

// Every item of the lists under `blok`, list by list and row by row, each written whole after
// it is added. An item is a new element: its fields, distinct, are appended without a look among
// those before them.
void SchrijfLijsten(const xml::Element& blok, std::span<const TLijst> lijsten, const TZrJaren& jaren,
                    const TOmschrijvingen& omschrijvingen, TGegenereerdeRegel gegenereerd, bool melkvee,
                    TMeldingen* meldingen) {
    // Both live across all lists: the string keeps its storage from item to item, and `vanaf` lets
    // the search for a list's first row start where the previous list ended.
    std::string omschr;
    std::size_t vanaf = 0;
    for (const TLijst& l : lijsten) {
        const xml::Lijst<xml::Element> items(blok.Knoop(), l.Naam, xml::Toevoegen::AchterAan);
        for (std::int32_t i = 1; i <= l.Aantal; ++i) {
            const xml::Element item = items.Add();
            // Column 1 is the value and column 2 the reference. The reference is taken from the
            // year itself only; those of the history years are not written. All are references
            // into the outputs, which must stay unchanged during the loop.
            const ars2& rij0 = l.Bron(*jaren.Uitvoer[0], i);
            const std::string& w0 = rij0[1];
            const std::string& w1 = l.Bron(*jaren.Uitvoer[1], i)[1];
            const std::string& w2 = l.Bron(*jaren.Uitvoer[2], i)[1];
            // The order of these calls is the order of the elements in the item. No earlier field
            // is looked up, so a tag may be set only once per item.
            item.ZetNieuweTekst("itemnr", IntNaarTekst(i));
            Omschrijving(omschr, omschrijvingen, l.Blok, i + l.OmschrVerschuiving, meldingen, gegenereerd, vanaf);
            item.ZetNieuweTekst("omschr", omschr);
            item.ZetNieuweTekst("bed_waarde0", w0);
            item.ZetNieuweTekst("bed_waarde1", w1);
            item.ZetNieuweTekst("bed_waarde2", w2);
            item.ZetNieuweTekst("ref_waarde", rij0[2]);
            const char* patroon = l.Patroon[static_cast<std::size_t>(i - 1)];
            if (!patroon) patroon = l.Patroon[0];
            // The mean comes last, so when it cannot be formatted the item already holds its other
            // fields. The failure then ends this list and the results after it, up to the handler
            // in MaakXML_ZRout.
            switch (l.Gem) {
                case TGem::Geen: break;
                case TGem::Patroon: item.ZetNieuweTekst("gem_waarde", ZrGemiddelde(patroon, w0, w1, w2)); break;
                case TGem::Procent:
                    item.ZetNieuweTekst("gem_waarde", ZrGemiddeldePercentage(patroon, w0, w1, w2));
                    break;
                case TGem::Mestproductie:
                    // The advantages in items 1 and 2 get a signed percentage on any farm. Items 3
                    // to 6 get a mean only when `melkvee` is set; otherwise their year values and
                    // reference are written without gem_waarde.
                    if (i <= 2)
                        item.ZetNieuweTekst("gem_waarde", ZrGemiddeldeMetTeken(w0, w1, w2));
                    else if (melkvee)
                        item.ZetNieuweTekst("gem_waarde", ZrGemiddelde(patroon, w0, w1, w2));
                    break;
            }
        }
    }
}

}  // namespace

void ZrSchrijfPortret(const xml::Element& plan, const TZrJaren& jaren, TMeldingen* meldingen) {
    // The false for `melkvee` has no effect here, because no portrait list is of the kind
    // Mestproductie; the same holds for the feeding lists.
    SchrijfLijsten(xml::Element(plan.Kind("PORTRET")), kPortretLijsten, jaren, kPortret, nullptr, false, meldingen);
}

void ZrSchrijfKengetallen(const xml::Element& plan, const TZrJaren& jaren, const TRekenInvoer& invoer,
                          TMeldingen* meldingen) {
    // The type is read from the input of the year itself and decides for the mean over all three
    // years, whatever type the history years had.
    SchrijfLijsten(xml::Element(plan.Kind("KENGETALLEN")), kKengetalLijsten, jaren, kKengetallen, nullptr,
                   invoer.TypeZUZ == "MK", meldingen);
}

void ZrSchrijfVoeding(const xml::Element& plan, const TZrJaren& jaren, TMeldingen* meldingen) {
    // Without VoerGroepRegel, each of the eighteen items in blocks 3 to 5 would be reported as
    // unknown.
    SchrijfLijsten(xml::Element(plan.Kind("VOEDING")), kVoedingLijsten, jaren, kVoeding, VoerGroepRegel, false,
                   meldingen);
}

}  // namespace tolvane
