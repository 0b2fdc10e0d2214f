/*
 * Keeps a tab-separated study group file in which each farm result takes up one column.
 * SchrijfStudiegroep takes the existing file, or the label template when there is none, and walks
 * it line by line. Block headings get a column title, and lines with a row number in their first
 * field get the text StudiegroepWaarde makes for that row. That function looks the row up in a
 * table of cells, which name result fields by path or refer to other rows. The lines on disk are
 * Windows-1252 while source texts and results are handled as UTF-8, so only newly added text is
 * converted.
 */
#include "results/study_group.h"

#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "model/encoding.h"
#include "model/error.h"
#include "model/field_table.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/phosphate.h"
#include "model/safe_write.h"
#include "results/dump.h"

namespace tolvane {

namespace {

// Must occur in the first line of an existing file, or the file is refused. The first template row
// carries the same text, so change both together; otherwise a file made from the template would be
// refused on its next use.
constexpr std::string_view kTitel = "OVERZICHT KENGETALLEN OMBRISK";
// Lines that contain one of these texts get the column title instead of a value. They are matched
// as substrings, so "STIKSTOFBALANS BEDRIJF" also finds the template row "STIKSTOFBALANS BEDRIJF
// IN KG PER HA". "STIKSTOF BALANS BODEM" keeps its extra space because the template spells it that
// way. The texts are plain ASCII, so they compare equal to the Windows-1252 bytes of the file
// without conversion.
constexpr std::array<std::string_view, 6> kBlokTitels = {
    "BEDRIJFSKENMERKEN", "STIKSTOFBALANS BEDRIJF", "STIKSTOFBALANS VEESTAPEL",
    "VOEDING VEESTAPEL", "STIKSTOF BALANS BODEM",  "BEMESTING BODEM"};

// One line of the template, written as two fields with a tab between them. Blank rows have two
// empty fields and so still hold the tab, which the writer needs before it will consider adding a
// column to a line.
struct TStgRegel {
    // The row number as text, which ties the line to its entry in Cellen. It is empty for headings
    // and blank rows, and on the first row it holds the file title, which does not parse as a
    // number and so gets no value.
    const char* Veld1;
    // The label, in UTF-8. Leading spaces are part of the text and indent it under its heading.
    const char* Veld2;
};

// The template of a new file, in order.
constexpr TStgRegel kRegels[] = {
    {"OVERZICHT KENGETALLEN OMBRISK", ""},
    {"", ""},
    {"", "BEDRIJFSKENMERKEN"},
    {"", ""},
    {"", "Grond"},
    {"1", "  natuurgras"},
    {"2", "  gras"},
    {"3", "  snijmaïs"},
    {"4", "  anders"},
    {"5", "  Totaal"},
    {"", ""},
    {"", "Veestapel"},
    {"6", "  melkkoeien"},
    {"7", "  pinken"},
    {"8", "  kalveren"},
    {"9", "  overig GVE (o.a. schapen)"},
    {"10", "  jongvee per 10 koeien"},
    {"", ""},
    {"", "Melkproductie"},
    {"11", "  kg melk"},
    {"12", "  vet %"},
    {"13", "  eiwit %"},
    {"14", "  ureum"},
    {"15", "  kg melk per koe"},
    {"16", "  kg meetmelk per koe"},
    {"17", "  kg meetmelk per ha"},
    {"", ""},
    {"", "MINERALENOVERSCHOT EN BENUTTING BEDRIJF"},
    {"", ""},
    {"18", "Stikstofoverschot (kg/ha)"},
    {"19", "Stikstof benutting (%)"},
    {"20", "Fosfaatoverschot (kg/ha)"},
    {"21", "Fosfaatbenutting (%)"},
    {"", ""},
    {"", "AMMONIAKVERLIEZEN EN BENUTTING MEST"},
    {"", ""},
    {"22", "Stal en opslag (kg N-NH3/ha)"},
    {"23", "Toediening mest (kg N-NH3/ha)"},
    {"24", "Beweiding (per ha)"},
    {"25", "Stikstofbenutting (%)"},
    {"", ""},
    {"", "STIKSTOFBALANS BEDRIJF IN KG PER HA"},
    {"", ""},
    {"", "Aanvoer stikstof 1"},
    {"26", "  kunstmest"},
    {"27", "  dierlijke mest"},
    {"28", "  krachtvoer"},
    {"29", "  ruwvoer"},
    {"30", "  vlinderbloemigen"},
    {"31", "  depositie"},
    {"32", "  mineralisatie"},
    {"33", "  Totaal aanvoer"},
    {"", ""},
    {"", "Afvoer stikstof 2"},
    {"34", "  melk"},
    {"35", "  vee"},
    {"36", "  Totaal afvoer"},
    {"", ""},
    {"37", "Overschot stikstof"},
    {"38", "Bedrijfsbenutting (%)"},
    {"", ""},
    {"", "FOSFAATBALANS BEDRIJF IN KG PER HA"},
    {"", ""},
    {"", "Aanvoer fosfaat 1"},
    {"39", "  kunstmest"},
    {"40", "  dierlijke mest"},
    {"41", "  krachtvoer"},
    {"42", "  ruwvoer"},
    {"43", "  Totaal aanvoer"},
    {"", ""},
    {"", "Afvoer fosfaat 2"},
    {"44", "  melk"},
    {"45", "  vee"},
    {"46", "  Totaal afvoer"},
    {"", ""},
    {"47", "Overschot fosfaat"},
    {"48", "Bedrijfsbenutting (%)"},
    {"", ""},
    {"", "1 gecorrigeerd voor afvoer en voorraden"},
    {"", "2 gecorrigeerd voor aanvoer en voorraden"},
    {"", ""},
    {"", ""},
    {"", "STIKSTOFBALANS VEESTAPEL IN KG PER HA"},
    {"", ""},
    {"", "Aanvoer stikstof"},
    {"49", "  krachtvoer"},
    {"50", "  kuilgras"},
    {"51", "  snijmaïs"},
    {"52", "  weidegras"},
    {"53", "  bijproducten"},
    {"54", "  Totaal aanvoer"},
    {"", ""},
    {"", "Afvoer stikstof"},
    {"55", "  melk"},
    {"56", "  vlees"},
    {"57", "  Totaal afvoer"},
    {"", ""},
    {"58", "Excretie stikstof"},
    {"59", "Benutting veestapel (%)"},
    {"", ""},
    {"", ""},
    {"", "FOSFAATBALANS VEESTAPEL IN KG PER HA"},
    {"", ""},
    {"", "Aanvoer fosfaat"},
    {"60", "  krachtvoer"},
    {"61", "  kuilgras"},
    {"62", "  snijmaïs"},
    {"63", "  weidegras"},
    {"64", "  bijproducten"},
    {"65", "  Totaal aanvoer"},
    {"", ""},
    {"", "Afvoer fosfaat"},
    {"66", "  melk"},
    {"67", "  vlees"},
    {"68", "  Totaal afvoer"},
    {"", ""},
    {"69", "Excretie fosfaat"},
    {"70", "Benutting veestapel (%)"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", "VOEDING VEESTAPEL"},
    {"", ""},
    {"", "Voedervoorziening"},
    {"71", "  % eigen eiwit in het rantsoen"},
    {"72", "  % eigengeteeld voer: stikstof 3"},
    {"73", "  % eigengeteeld voer: fosfor 3"},
    {"", ""},
    {"", "Rantsoenkenmerken"},
    {"74", "  RE-gehalte (g/kg ds)"},
    {"75", "  P-gehalte (g/kg ds)"},
    {"76", "  VEM-gehalte (VEM/kg ds)"},
    {"77", "  RE per kVEM (g/kVEM)"},
    {"78", "  P per kVEM (g/kVEM)"},
    {"", ""},
    {"79", "Meetmelk per koe (kg/dag)"},
    {"", ""},
    {"", "Efficiëntie"},
    {"80", "  kg meetmelk per kVEM (incl. jongvee)"},
    {"81", "  kg meetmelk per kg ds (incl. jongvee)"},
    {"82", "  VEM per kg meetmelk (incl. jongvee)"},
    {"", ""},
    {"83", "Stikstof benutting veestapel (%)"},
    {"84", "Fosfaat benutting veestapel (%)"},
    {"", ""},
    {"", "Excretie"},
    {"85", "  stikstof excretie per koe (incl. jongvee)"},
    {"86", "  fosfaat excretie per koe (incl. jongvee)"},
    {"", ""},
    {"", "C/N verhouding rantsoen"},
    {"87", "  eigen voer"},
    {"88", "  aankoop voer"},
    {"", ""},
    {"", "BENUTTING VAN HET GEWAS"},
    {"", ""},
    {"89", "Stikstofbenutting (%)"},
    {"90", "Fosfaatbenutting (%)"},
    {"", ""},
    {"", "STIKSTOFVERLIEZEN UIT HET GEWAS"},
    {"", ""},
    {"91", "Conservering (kg/ha)"},
    {"92", "Gewasresten (kg/ha) 4"},
    {"", "3 de hoeveelheid eigengeteelde N en P / opgenomen hoeveelheid N en P"},
    {"", "4 tijdens het afsterven van gewasresten treden NH3 verliezen op"},
    {"", ""},
    {"", "STIKSTOF BALANS BODEM IN KG PER HA"},
    {"", ""},
    {"", "Aanvoer stikstof"},
    {"93", "  drijfmest 5"},
    {"94", "  weidemest 5"},
    {"95", "  kunstmest"},
    {"96", "  vlinderbloemigen"},
    {"97", "  depositie"},
    {"98", "  mineralisatie"},
    {"99", "  Totaal aanvoer"},
    {"", ""},
    {"", "Afvoer stikstof"},
    {"100", "  bruto weidegras 7"},
    {"101", "  bruto graskuil 6"},
    {"102", "  bruto snijmais 6"},
    {"103", "  bruto overig voer 6"},
    {"104", "  Totaal afvoer"},
    {"", ""},
    {"105", "Overschot stikstof"},
    {"106", "Benutting bodem (%)"},
    {"", ""},
    {"", "FOSFAAT BALANS BODEM IN KG PER HA"},
    {"", ""},
    {"", "Aanvoer fosfaat"},
    {"107", "  drijfmest"},
    {"108", "  weidemest"},
    {"109", "  kunstmest"},
    {"110", "  depositie"},
    {"111", "  Totaal aanvoer"},
    {"", ""},
    {"", "Afvoer fosfaat"},
    {"112", "  bruto weidegras 7"},
    {"113", "  bruto graskuil 6"},
    {"114", "  bruto snijmais 6"},
    {"115", "  bruto overig voer 6"},
    {"116", "  Totaal afvoer"},
    {"", ""},
    {"117", "Overschot fosfaat"},
    {"118", "Benutting bodem (%)"},
    {"", ""},
    {"", "5 NH3 verliezen tijdens uitrijden en beweiding zijn in mindering gebracht"},
    {"", "6 de hoeveelheid opbrengst voordat een gewas wordt gemaaid/geoogst"},
    {"", "7 de hoeveelheid opbrengst voor beweiding"},
    {"", ""},
    {"", "BEMESTING BODEM"},
    {"", ""},
    {"", "Productiegrasland"},
    {"119", "  drijfmest (m3/ha)"},
    {"120", "  N-kunstmest (kg/ha)"},
    {"121", "  P2O5-kunstmest (kg/ha)"},
    {"", ""},
    {"", "Snijmaïsland"},
    {"122", "  drijfmest (m3/ha)"},
    {"123", "  N-kunstmest (kg/ha)"},
    {"124", "  P2O5-kunstmest (kg/ha)"},
    {"", ""},
    {"", "OPBRENGSTEN BODEM"},
    {"", ""},
    {"", "Netto opbrengst grasland, incl. natuur"},
    {"125", "  drogestof (kg/ha)"},
    {"126", "  kVEM (/ha)"},
    {"127", "  stikstof (kg/ha)"},
    {"128", "  fosfaat (kg/ha)"},
    {"", ""},
    {"129", "  RE-gehalte (g/kg ds)"},
    {"130", "  P-gehalte (g/kg ds)"},
    {"", ""},
    {"", "Netto opbrengst snijmaïs)"},
    {"131", "  drogestof (kg/ha)"},
    {"132", "  kVEM (/ha)"},
    {"133", "  stikstof (kg/ha)"},
    {"134", "  fosfaat (kg/ha)"},
    {"", ""},
    {"135", "  RE-gehalte (g/kg ds)"},
    {"136", "  P-gehalte (g/kg ds)"},
    {"", ""},
    {"", "Totaal netto opbrengst grasland en snijmaïs"},
    {"137", "  drogestof (kg/ha)"},
    {"138", "  kVEM (/ha)"},
    {"139", "  stikstof (kg/ha)"},
    {"140", "  fosfaat (kg/ha)"},
    {"", ""},
    {"141", "  RE-gehalte (g/kg ds)"},
    {"142", "  P-gehalte (g/kg ds)"},
    {"", ""},
    {"", "EMISSIES"},
    {"", ""},
    {"", "Ammoniak"},
    {"143", "  TAN productie per GVE (kg)"},
    {"144", "  TAN productie per ton melk (kg)"},
    {"145", "  Emissie uit stal en mestopslag per GVE (kg NH3)"},
    {"146", "  Emissie uit stal en mestopslag per ton melk (kg NH3)"},
    {"147", "  Emissie bij bemesting en oogst per ha (kg NH3)"},
    {"148", "  Totaal emissie per ha (kg NH3)"},
    {"", ""},
    {"", "Broeikasgassen per kg FPCM"},
    {"149", "  Allocatie melk (%)"},
    {"150", "  Emissie uit pensfermentatie(g CO2-eq)"},
    {"151", "  emissie uit stallen en mestopslagen(g CO2-eq)"},
    {"152", "  Emissie uit produceren van voer(g CO2-eq)"},
    {"153", "  Emissie uit verbruik en productie van energie(g CO2-eq)"},
    {"154", "  Emissie uit aanvoerbronnen (g CO2-eq)"},
    {"155", "  Totaal emissie per kg meetmelk (g CO2-eq)"},
};

// A term of a cell: a result field (by its path) or the cell of another row, with its sign.
struct TStgTerm {
    // 1 or -1, multiplied into the value. Cell 26 uses both: a first field of 120 and a second of
    // -5 give 120 - (-5) = 125.
    int Teken;
    // Path of a text field in TRekenUitvoer, or null when the term refers to another row through
    // Rij.
    const char* Pad;
    // Read only when Pad is null, and 0 in the other entries. It must name a row whose own terms
    // do not lead back to this one, because the value is found by recursion. The totals 33, 36, 43
    // and 46 refer only to rows above them, which are built from fields.
    int Rij;
};

// A cell: the signed terms, times Teller / Noemer, divided by the field Deler when given (0 when
// it reads 0), under Patroon. Without a pattern the cell is the one field's text as stored.
struct TStgCel {
    // Equals the position in the table plus one. Cells are found by position and not by searching
    // for this number, so an entry inserted or left out halfway would shift the values of all rows
    // after it.
    int Nr;
    // Holds at least one term: a cell without a pattern takes the first one without checking that
    // it exists.
    std::vector<TStgTerm> Termen;
    // Scale for the sum. Noemer is divided by directly, so it may not be 0. Rows 22 to 24 use 14 /
    // 17, the share of nitrogen in the mass of NH3, so a stored emission of 34 shows as 28.
    extended Teller = 1, Noemer = 1;
    // Path of a text field, like Pad. Row 129 divides by it: 250 in the term field and 10000 here
    // give 250 * 6250 / 10000 = 156.25, shown as 156 under pattern "0".
    const char* Deler = nullptr;
    // Decides how the whole cell is treated. When it is null, extra terms, the sign, the scale and
    // Deler have no effect, so a cell that needs any of them must have a pattern.
    const char* Patroon = nullptr;
};

// The cells of all numbered rows, in row order. The returned reference stays valid for the rest of
// the program, so callers may hold on to entries.
const std::vector<TStgCel>& Cellen() {
    // Built once, on the first call. In the KringBedrijf fields the last index is 1 for the
    // nitrogen rows and 2 for the phosphate rows, so rows 39 to 48 mirror the nitrogen rows with
    // that index changed. Paths are plain text: a misspelt one compiles and only shows up when its
    // cell is calculated.
    static const std::vector<TStgCel> cellen = {
    {1, {{1, "PortretGewassen[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {2, {{1, "PortretGewassen[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {3, {{1, "PortretGewassen[5][1]", 0}}, 1, 1, nullptr, nullptr},
    {4, {{1, "PortretGewassen[6][1]", 0}}, 1, 1, nullptr, nullptr},
    {5, {{1, "PortretGewassen[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {6, {{1, "PortretVeestapel[1][1]", 0}}, 1, 1, nullptr, nullptr},
    {7, {{1, "PortretVeestapel[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {8, {{1, "PortretVeestapel[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {9, {{1, "PortretVeestapel[7][1]", 0}}, 1, 1, nullptr, nullptr},
    {10, {{1, "PortretVeestapel[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {11, {{1, "PortretMelkprod[1][1]", 0}}, 1, 1, nullptr, nullptr},
    {12, {{1, "PortretMelkprod[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {13, {{1, "PortretMelkprod[5][1]", 0}}, 1, 1, nullptr, nullptr},
    {14, {{1, "PortretMelkprod[7][1]", 0}}, 1, 1, nullptr, nullptr},
    {15, {{1, "PortretMelkprod[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {16, {{1, "MeetmelkPerKoe", 0}}, 1, 1, nullptr, nullptr},
    {17, {{1, "MeetmelkPerHa", 0}}, 1, 1, nullptr, nullptr},
    {18, {{1, "ScoreOverHa[1][1]", 0}}, 1, 1, nullptr, nullptr},
    {19, {{1, "KringBenutTot[1]", 0}}, 1, 1, nullptr, nullptr},
    {20, {{1, "ScoreOverHa[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {21, {{1, "KringBenutTot[2]", 0}}, 1, 1, nullptr, nullptr},
    {22, {{1, "EmissieNH3_StalGraas[2]", 0}}, 14, 17, nullptr, "0"},
    {23, {{1, "EmissieNH3_OmGras[2]", 0}, {1, "EmissieNH3_OmBouw[2]", 0}, {1, "EmissieNH3_KmGras[2]", 0}, {1, "EmissieNH3_KmBouw[2]", 0}}, 14, 17, nullptr, "0"},
    {24, {{1, "EmissieNH3_Beweid[2]", 0}}, 14, 17, nullptr, "0"},
    {25, {{1, "KringBenutMst[1]", 0}}, 1, 1, nullptr, nullptr},
    {26, {{1, "KringBedrijfAan[3][1]", 0}, {-1, "KringBedrijfMut[3][1]", 0}}, 1, 1, nullptr, "0"},
    {27, {{1, "KringBedrijfAan[4][1]", 0}, {1, "KringBedrijfAan[5][1]", 0}, {1, "KringBedrijfAan[6][1]", 0}, {-1, "KringBedrijfMut[4][1]", 0}, {-1, "KringBedrijfAfv[4][1]", 0}}, 1, 1, nullptr, "0"},
    {28, {{1, "KringBedrijfAan[1][1]", 0}, {-1, "KringBedrijfMut[1][1]", 0}}, 1, 1, nullptr, "0"},
    {29, {{1, "KringBedrijfAan[2][1]", 0}, {-1, "KringBedrijfMut[2][1]", 0}, {-1, "KringBedrijfAfv[3][1]", 0}}, 1, 1, nullptr, "0"},
    {30, {{1, "KringBedrijfAan[8][1]", 0}}, 1, 1, nullptr, "0"},
    {31, {{1, "KringBedrijfAan[9][1]", 0}}, 1, 1, nullptr, "0"},
    {32, {{1, "KringBedrijfAan[10][1]", 0}}, 1, 1, nullptr, "0"},
    {33, {{1, nullptr, 26}, {1, nullptr, 27}, {1, nullptr, 28}, {1, nullptr, 29}, {1, nullptr, 30}, {1, nullptr, 31}, {1, nullptr, 32}}, 1, 1, nullptr, "0"},
    {34, {{1, "KringBedrijfAfv[1][1]", 0}}, 1, 1, nullptr, "0"},
    {35, {{1, "KringBedrijfAfv[2][1]", 0}, {-1, "KringBedrijfAan[7][1]", 0}, {1, "KringBedrijfMut[5][1]", 0}}, 1, 1, nullptr, "0"},
    {36, {{1, nullptr, 34}, {1, nullptr, 35}}, 1, 1, nullptr, "0"},
    {37, {{1, "KringBedrijfOvr[0][1]", 0}}, 1, 1, nullptr, nullptr},
    {38, {{1, "KringBenutTot[1]", 0}}, 1, 1, nullptr, nullptr},
    {39, {{1, "KringBedrijfAan[3][2]", 0}, {-1, "KringBedrijfMut[3][2]", 0}}, 1, 1, nullptr, "0"},
    {40, {{1, "KringBedrijfAan[4][2]", 0}, {1, "KringBedrijfAan[5][2]", 0}, {1, "KringBedrijfAan[6][2]", 0}, {-1, "KringBedrijfMut[4][2]", 0}, {-1, "KringBedrijfAfv[4][2]", 0}}, 1, 1, nullptr, "0"},
    {41, {{1, "KringBedrijfAan[1][2]", 0}, {-1, "KringBedrijfMut[1][2]", 0}}, 1, 1, nullptr, "0"},
    {42, {{1, "KringBedrijfAan[2][2]", 0}, {-1, "KringBedrijfMut[2][2]", 0}, {-1, "KringBedrijfAfv[3][2]", 0}}, 1, 1, nullptr, "0"},
    {43, {{1, nullptr, 39}, {1, nullptr, 40}, {1, nullptr, 41}, {1, nullptr, 42}}, 1, 1, nullptr, "0"},
    {44, {{1, "KringBedrijfAfv[1][2]", 0}}, 1, 1, nullptr, "0"},
    {45, {{1, "KringBedrijfAfv[2][2]", 0}, {-1, "KringBedrijfAan[7][2]", 0}, {1, "KringBedrijfMut[5][2]", 0}}, 1, 1, nullptr, "0"},
    {46, {{1, nullptr, 44}, {1, nullptr, 45}}, 1, 1, nullptr, "0"},
    {47, {{1, "KringBedrijfOvr[0][2]", 0}}, 1, 1, nullptr, nullptr},
    {48, {{1, "KringBenutTot[2]", 0}}, 1, 1, nullptr, nullptr},
    {49, {{1, "KringVeeAanKv[1]", 0}}, 1, 1, nullptr, nullptr},
    {50, {{1, "KringVeeAanGk[1]", 0}}, 1, 1, nullptr, nullptr},
    {51, {{1, "KringVeeAanSm[1]", 0}}, 1, 1, nullptr, nullptr},
    {52, {{1, "KringVeeAanVg[1]", 0}}, 1, 1, nullptr, nullptr},
    {53, {{1, "KringVeeAanBp[1]", 0}}, 1, 1, nullptr, nullptr},
    {54, {{1, "KringVeeAanTot[1]", 0}}, 1, 1, nullptr, nullptr},
    {55, {{1, "KringVeeAfvMlk[1]", 0}}, 1, 1, nullptr, nullptr},
    {56, {{1, "KringVeeAfvVee[1]", 0}, {1, "KringVeeAfvMut[1]", 0}}, 1, 1, nullptr, "0"},
    {57, {{1, "KringVeeAfvTot[1]", 0}}, 1, 1, nullptr, nullptr},
    {58, {{1, "KringVeeAfvExc[1]", 0}}, 1, 1, nullptr, nullptr},
    {59, {{1, "KringBenutVee[1]", 0}}, 1, 1, nullptr, nullptr},
    {60, {{1, "KringVeeAanKv[2]", 0}}, 1, 1, nullptr, nullptr},
    {61, {{1, "KringVeeAanGk[2]", 0}}, 1, 1, nullptr, nullptr},
    {62, {{1, "KringVeeAanSm[2]", 0}}, 1, 1, nullptr, nullptr},
    {63, {{1, "KringVeeAanVg[2]", 0}}, 1, 1, nullptr, nullptr},
    {64, {{1, "KringVeeAanBp[2]", 0}}, 1, 1, nullptr, nullptr},
    {65, {{1, "KringVeeAanTot[2]", 0}}, 1, 1, nullptr, nullptr},
    {66, {{1, "KringVeeAfvMlk[2]", 0}}, 1, 1, nullptr, nullptr},
    {67, {{1, "KringVeeAfvVee[2]", 0}, {1, "KringVeeAfvMut[2]", 0}}, 1, 1, nullptr, "0"},
    {68, {{1, "KringVeeAfvTot[2]", 0}}, 1, 1, nullptr, nullptr},
    {69, {{1, "KringVeeAfvExc[2]", 0}}, 1, 1, nullptr, nullptr},
    {70, {{1, "KringBenutVee[2]", 0}}, 1, 1, nullptr, nullptr},
    {71, {{1, "DzhBedrijf_EiwRants[1][1]", 0}}, 1, 1, nullptr, nullptr},
    {72, {{1, "Voedervoorziening[1]", 0}}, 1, 1, nullptr, nullptr},
    {73, {{1, "Voedervoorziening[2]", 0}}, 1, 1, nullptr, nullptr},
    {74, {{1, "RantsoenKenmerk[1][1]", 0}}, 1, 1, nullptr, nullptr},
    {75, {{1, "RantsoenKenmerk[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {76, {{1, "RantsoenKenmerk[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {77, {{1, "RantsoenKenmerk[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {78, {{1, "RantsoenKenmerk[5][1]", 0}}, 1, 1, nullptr, nullptr},
    {79, {{1, "MeetmelkPerKoe", 0}}, 1, 365, nullptr, "0.0"},
    {80, {{1, "VoerMelkEff[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {81, {{1, "VoerMelkEff[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {82, {{1, "VoerMelkEff[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {83, {{1, "KringBenutVee[1]", 0}}, 1, 1, nullptr, nullptr},
    {84, {{1, "KringBenutVee[2]", 0}}, 1, 1, nullptr, nullptr},
    {85, {{1, "ScoreExcretie[1][1]", 0}}, 1, 1, nullptr, nullptr},
    {86, {{1, "ScoreExcretie[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {87, {{1, "CNverhVoerEigen", 0}}, 1, 1, nullptr, nullptr},
    {88, {{1, "CNverhVoerAanv", 0}}, 1, 1, nullptr, nullptr},
    {89, {{1, "KringBenutGew[1]", 0}}, 1, 1, nullptr, nullptr},
    {90, {{1, "KringBenutGew[2]", 0}}, 1, 1, nullptr, nullptr},
    {91, {{1, "ScoreVerlHa[1][1]", 0}}, 1, 1, nullptr, nullptr},
    {92, {{1, "ScoreVerlHa[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {93, {{1, "KringBodAanDm[1]", 0}}, 1, 1, nullptr, nullptr},
    {94, {{1, "KringBodAanWm[1]", 0}}, 1, 1, nullptr, nullptr},
    {95, {{1, "KringBodAanKm[1]", 0}}, 1, 1, nullptr, nullptr},
    {96, {{1, "KringBodAanVlb[1]", 0}}, 1, 1, nullptr, nullptr},
    {97, {{1, "KringBodAanDep[1]", 0}}, 1, 1, nullptr, nullptr},
    {98, {{1, "KringBodAanMin[1]", 0}}, 1, 1, nullptr, nullptr},
    {99, {{1, "KringBodAanTot[1]", 0}}, 1, 1, nullptr, nullptr},
    {100, {{1, "KringBodAfvVg[1]", 0}}, 1, 1, nullptr, nullptr},
    {101, {{1, "KringBodAfvGk[1]", 0}}, 1, 1, nullptr, nullptr},
    {102, {{1, "KringBodAfvSm[1]", 0}}, 1, 1, nullptr, nullptr},
    {103, {{1, "KringBodAfvOv[1]", 0}}, 1, 1, nullptr, nullptr},
    {104, {{1, "KringBodAfvTot[1]", 0}}, 1, 1, nullptr, "0"},
    {105, {{1, "KringBodOvrTot[1]", 0}}, 1, 1, nullptr, "0"},
    {106, {{1, "KringBenutBod[1]", 0}}, 1, 1, nullptr, nullptr},
    {107, {{1, "KringBodAanDm[2]", 0}}, 1, 1, nullptr, nullptr},
    {108, {{1, "KringBodAanWm[2]", 0}}, 1, 1, nullptr, nullptr},
    {109, {{1, "KringBodAanKm[2]", 0}}, 1, 1, nullptr, nullptr},
    {110, {{1, "KringBodAanDep[2]", 0}}, 1, 1, nullptr, nullptr},
    {111, {{1, "KringBodAanTot[2]", 0}}, 1, 1, nullptr, nullptr},
    {112, {{1, "KringBodAfvVg[2]", 0}}, 1, 1, nullptr, nullptr},
    {113, {{1, "KringBodAfvGk[2]", 0}}, 1, 1, nullptr, nullptr},
    {114, {{1, "KringBodAfvSm[2]", 0}}, 1, 1, nullptr, nullptr},
    {115, {{1, "KringBodAfvOv[2]", 0}}, 1, 1, nullptr, nullptr},
    {116, {{1, "KringBodAfvTot[2]", 0}}, 1, 1, nullptr, nullptr},
    {117, {{1, "KringBodOvrTot[2]", 0}}, 1, 1, nullptr, nullptr},
    {118, {{1, "KringBenutBod[2]", 0}}, 1, 1, nullptr, nullptr},
    {119, {{1, "BemestingGraspr[2][0]", 0}}, 1, 1, nullptr, nullptr},
    {120, {{1, "BemestingGraspr[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {121, {{1, "BemestingGraspr[3][2]", 0}}, 1, 1, nullptr, nullptr},
    {122, {{1, "BemestingMais[2][0]", 0}}, 1, 1, nullptr, nullptr},
    {123, {{1, "BemestingMais[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {124, {{1, "BemestingMais[3][2]", 0}}, 1, 1, nullptr, nullptr},
    {125, {{1, "ScoreOpbGras[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {126, {{1, "ScoreOpbGras[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {127, {{1, "ScoreOpbGras[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {128, {{1, "ScoreOpbGras[5][1]", 0}}, 1, 1, nullptr, nullptr},
    {129, {{1, "ScoreOpbGras[4][1]", 0}}, 6250, 1, "ScoreOpbGras[2][1]", "0"},
    {130, {{1, "ScoreOpbGras[5][1]", 0}}, 1000, kP2O5_P, "ScoreOpbGras[2][1]", "0.0"},
    {131, {{1, "ScoreOpbMais[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {132, {{1, "ScoreOpbMais[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {133, {{1, "ScoreOpbMais[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {134, {{1, "ScoreOpbMais[5][1]", 0}}, 1, 1, nullptr, nullptr},
    {135, {{1, "ScoreOpbMais[4][1]", 0}}, 6250, 1, "ScoreOpbMais[2][1]", "0"},
    {136, {{1, "ScoreOpbMais[5][1]", 0}}, 1000, kP2O5_P, "ScoreOpbMais[2][1]", "0.0"},
    {137, {{1, "ScoreOpbGrMa[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {138, {{1, "ScoreOpbGrMa[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {139, {{1, "ScoreOpbGrMa[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {140, {{1, "ScoreOpbGrMa[5][1]", 0}}, 1, 1, nullptr, nullptr},
    {141, {{1, "ScoreOpbGrMa[4][1]", 0}}, 6250, 1, "ScoreOpbGrMa[2][1]", "0"},
    {142, {{1, "ScoreOpbGrMa[5][1]", 0}}, 1000, kP2O5_P, "ScoreOpbGrMa[2][1]", "0.0"},
    {143, {{1, "ProductieTAN_Gve[1]", 0}}, 1, 1, nullptr, nullptr},
    {144, {{1, "ProductieTAN_Melk[1]", 0}}, 1, 1, nullptr, nullptr},
    {145, {{1, "EmissieNH3_StalGraas[4]", 0}}, 1, 1, nullptr, nullptr},
    {146, {{1, "EmissieNH3_StalGraas[3]", 0}}, 1, 1, nullptr, nullptr},
    {147, {{1, "DzhBedrijf_Ammoniak[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {148, {{1, "DzhBedrijf_Ammoniak[3][1]", 0}}, 1, 1, nullptr, nullptr},
    {149, {{1, "DzhMelkvee_KlimaatE[2][1]", 0}}, 1, 1, nullptr, nullptr},
    {150, {{1, "DzhMelkvee_KlimaatE[4][1]", 0}}, 1, 1, nullptr, nullptr},
    {151, {{1, "DzhMelkvee_KlimaatE[5][1]", 0}}, 1, 1, nullptr, nullptr},
    {152, {{1, "DzhMelkvee_KlimaatE[6][1]", 0}}, 1, 1, nullptr, nullptr},
    {153, {{1, "DzhMelkvee_KlimaatE[7][1]", 0}}, 1, 1, nullptr, nullptr},
    {154, {{1, "DzhMelkvee_KlimaatE[8][1]", 0}}, 1, 1, nullptr, nullptr},
    {155, {{1, "DzhMelkvee_KlimaatE[3][1]", 0}}, 1, 1, nullptr, nullptr},
    };
    return cellen;
}

// The text of a result field named by its path; the paths are checked when first used.
const std::string& UitvoerTekst(const TRekenUitvoer& uitvoer, const char* pad) {
    // Turns the path into a description of the field and its byte offset from the start of the
    // record.
    const TVeldPlek plek = ZoekVeldPad(VeldTabel<TRekenUitvoer>(), pad);
    // This test has to come before the cast below. The offset alone says nothing about the type,
    // and reading another kind of field as a std::string would be undefined behaviour.
    if (plek.Rij->Soort != TVeldSoort::Tekst) throw EFout(std::string("Studiegroep: geen tekstveld: ") + pad);
    // The reference points into uitvoer itself, so it may not outlive that record.
    return *reinterpret_cast<const std::string*>(reinterpret_cast<const char*>(&uitvoer) + plek.Plek);
}

// A written field never breaks the line or the columns.
std::string SchoonVeld(std::string tekst) {
    // Replaces one character by one space, so a CR LF pair becomes two spaces. A tab left in a
    // value would push later columns one place to the right, and a line end would split the row in
    // two. Bytes of multi-byte UTF-8 characters never equal these three, so the text can be
    // cleaned before conversion.
    for (char& c : tekst)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return tekst;
}

// Puts extensie, given with its dot, in place of the last extension, or adds it when there is
// none. "groep.txt" becomes "groep.stg" and "groep" becomes "groep.stg".
std::string VervangExtensie(const std::string& naam, std::string_view extensie) {
    const auto slash = naam.find_last_of("/\\");
    const auto punt = naam.find_last_of('.');
    // A dot counts only when it comes after the last slash, so "map.v1/groep" becomes
    // "map.v1/groep.stg" and the folder name stays whole. The case without a slash needs its own
    // test, because npos is the largest value and no position is greater.
    const bool heeftExtensie = punt != std::string::npos && (slash == std::string::npos || punt > slash);
    return (heeftExtensie ? naam.substr(0, punt) : naam) + std::string(extensie);
}

// The row number in field 1 of a line: digits between blanks, 0 when none.
int RijNummer(std::string_view veld) {
    const std::string t = Trim(veld);
    // At most nine digits are accepted: 999999999 still fits in an int, while ten digits could
    // overflow in the loop below.
    if (t.empty() || t.size() > 9) return 0;
    int n = 0;
    for (char c : t) {
        // One other character rejects the whole field, so "12a" and "-3" give 0 and not a partial
        // number.
        if (c < '0' || c > '9') return 0;
        // Shifts the digits in from the left: "104" goes through 1 and 10 to 104.
        n = n * 10 + (c - '0');
    }
    return n;
}

// The lines of a file's text; a last line end closes the last line.
std::vector<std::string> Regels(const std::string& tekst) {
    // Splits at LF and keeps empty lines in the middle: "a\r\n\r\nb" gives "a", "" and "b". An
    // empty text gives no lines.
    std::vector<std::string> regels;
    std::size_t begin = 0;
    // Stops as soon as begin reaches the end, so the final line end does not produce an extra
    // empty line. Without this the file would grow by one line each time a column is added.
    while (begin < tekst.size()) {
        auto eind = tekst.find('\n', begin);
        if (eind == std::string::npos) eind = tekst.size();
        std::string regel = tekst.substr(begin, eind - begin);
        // Drops the CR of a CR LF pair, so that files with either line end read the same and the
        // new field does not land behind a stray CR.
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        regels.push_back(std::move(regel));
        // For a last line without a line end this goes one past the size, which also ends the
        // loop.
        begin = eind + 1;
    }
    return regels;
}

}  // namespace

// Gives the text of one row as it goes into the file, still in UTF-8 and not yet cleaned of tabs
// or line ends. It calls itself for terms that refer to another row.
std::string StudiegroepWaarde(const TRekenUitvoer& uitvoer, int rij) {
    const auto& cellen = Cellen();
    // Row numbers start at 1, and a number outside the table gives an empty text instead of an
    // exception.
    if (rij < 1 || rij > static_cast<int>(cellen.size())) return {};
    const TStgCel& cel = cellen[static_cast<std::size_t>(rij) - 1];
    // The stored text is passed on without a detour through a number, so it keeps the rounding and
    // notation it already had.
    if (!cel.Patroon) return UitvoerTekst(uitvoer, cel.Termen.front().Pad);
    extended som = 0;
    // Sums the numbers read back from text, so a total agrees with the rounded rows a reader sees.
    // With 10.4 in each of rows 34 and 35, both show 10 and row 36 shows 20, although the
    // unrounded sum 20.8 would show as 21.
    for (const TStgTerm& term : cel.Termen) {
        // A total reads back the cells shown above it.
        const std::string tekst = term.Pad ? UitvoerTekst(uitvoer, term.Pad) : StudiegroepWaarde(uitvoer, term.Rij);
        som += term.Teken * static_cast<extended>(GetalUitTekst(tekst));
    }
    // Scaling happens on the whole sum, before any rounding. Row 79 turns a yearly 9125 into 9125
    // / 365 = 25 per day.
    extended waarde = som * cel.Teller / cel.Noemer;
    // The divisor is also read from its stored text, so the quotient is as precise as that text.
    // With no maize yield recorded as dry matter 0, rows 135 and 136 show 0.
    if (cel.Deler) waarde = VeiligDelen(waarde, GetalUitTekst(UitvoerTekst(uitvoer, cel.Deler)));
    return FormatFloat(cel.Patroon, waarde);
}

// Gives the content of a new file without any result columns, already in Windows-1252, so
// SchrijfStudiegroep can handle it exactly like text read from disk.
std::string StudiegroepLabels() {
    std::string tekst;
    // Row 3 becomes "3", a tab, "  snijmaïs" and CR LF. The ï is one byte after conversion.
    for (const TStgRegel& r : kRegels) tekst += Utf8NaarCp1252(std::string(r.Veld1) + "\t" + r.Veld2) + "\r\n";
    return tekst;
}

// Joins the input file name, without folder and last extension, to Naam: "data/bedrijf7.xml" with
// Naam "2023" gives "bedrijf7_2023". The result is not cleaned here; SchrijfStudiegroep does that
// before writing it.
std::string StudiegroepKolomTitel(const TStudiegroepInvoer& venster) {
    return std::filesystem::path(venster.InvoerBestand).stem().string() + "_" + venster.Naam;
}

// The name under which the file is really read and written, whatever extension the caller passes.
// Applying it to its own result changes nothing.
std::string StudiegroepBestand(const std::string& aStgFile) { return VervangExtensie(aStgFile, ".stg"); }

// Adds one column for this result and returns true once it is written. It does not look for an
// earlier column of the same farm, so a second call with the same input adds a second column.
// Failures come back in two ways: trouble reading the existing file is thrown to the caller, while
// later errors are shown to the user and give false.
bool SchrijfStudiegroep(const std::string& aStgFile, const TStudiegroepInvoer& venster, const TRekenUitvoer& uitvoer) {
    const std::string stg = StudiegroepBestand(aStgFile);
    std::string oud;
    std::error_code fout;
    if (std::filesystem::exists(stg, fout)) {
        // Binary mode keeps the bytes as they are. Text mode on Windows would translate line ends
        // before Regels sees them.
        std::ifstream in(stg, std::ios::binary);
        if (!in) throw EInOutFout("Kan bestand \"" + stg + "\" niet lezen: " + Systeemfout(errno));
        oud.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) throw EInOutFout("Kan bestand \"" + stg + "\" niet lezen");
    } else {
        // The template exists only in memory at this point. A new file reaches the disk in one go,
        // with its first column already filled in.
        oud = StudiegroepLabels();
    }
    try {
        // Cleaned and converted once, because the same title is repeated at each block heading.
        // Old lines are not converted again: they are already Windows-1252, and a second pass
        // would treat those bytes as UTF-8.
        const std::string titel = Utf8NaarCp1252(SchoonVeld(StudiegroepKolomTitel(venster)));
        std::string nieuw;
        // Only an estimate of the room one column takes, to limit reallocation; the string still
        // grows when the column is longer.
        nieuw.reserve(oud.size() + 4096);
        int regelNr = 0;
        for (const std::string& regel : Regels(oud)) {
            // The counter rises on each line, but the title is tested on the first one only. The
            // exception leaves the loop before anything is written, so a file of another kind
            // keeps its content.
            if (++regelNr == 1 && regel.find(kTitel) == std::string::npos)
                throw EFout("Onjuiste of corrupte studiegroepfile");
            // The old line goes first and unchanged, which preserves earlier columns and labels
            // edited by hand. The new field can then only come at the end.
            nieuw += regel;
            const auto tab = regel.find('\t');
            // A line without a tab has no number field to read and is copied as it is.
            if (tab != std::string::npos) {
                bool blokTitel = false;
                // Searches the whole line, since the template puts headings in the second field. A
                // heading match goes before the row number.
                for (std::string_view t : kBlokTitels) blokTitel = blokTitel || regel.find(t) != std::string::npos;
                if (blokTitel) {
                    // Headings and numbered rows each gain exactly one field per call, so the
                    // title stays above its own values.
                    nieuw += "\t" + titel;
                } else if (const int nr = RijNummer(std::string_view(regel).substr(0, tab)); nr >= 1 && nr <= 155) {
                    // The number in the line picks the value, not its position, so rows moved
                    // within an existing file still get the right result. The tab is written even
                    // when the value is empty, otherwise the next farm would slide into this
                    // column. A new row needs a template line, an entry in Cellen and a higher
                    // upper limit in this condition; existing files keep the rows they have.
                    nieuw += "\t" + Utf8NaarCp1252(SchoonVeld(StudiegroepWaarde(uitvoer, nr)));
                }
            }
            // Regels removed the line ends, so each line gets one back, the last included. A file
            // that used bare LF comes out with CR LF throughout.
            nieuw += "\r\n";
        }
        // Called once, after all lines have been built, so an exception from a field path or a
        // conversion leaves the existing file untouched.
        SchrijfVeilig(stg, nieuw);
    } catch (const std::exception& e) {
        // Exceptions derived from std::exception stop here: the user sees the message and the
        // caller only gets false, so the caller need not report it again.
        ToonMelding(e.what(), mtError, mbOK);
        return false;
    }
    return true;
}

}  // namespace tolvane
