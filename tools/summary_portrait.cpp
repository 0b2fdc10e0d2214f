// The farm's portrait and key figures beside those of its reference group, as the result pages
// show them: one line per row, the farm's text and the group's.

#include <cstdio>
#include <string>

#include "calc/driver/driver.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "tools/summary.h"

namespace tolvane::tool {

namespace {

// A table of the output with the label of each of its rows, from its first row on.
template <class Tabel>
void Rijen(const char* kop, const Tabel& tabel, std::initializer_list<const char*> labels, int van = 1) {
    // Column 1 of a table is the farm's text and column 2 the reference group's. The number of
    // labels decides how many rows are read; the table's own size is not checked, so a list must
    // never run past its last row.
    std::printf("  %-38s %16s %16s\n", kop, "bedrijf", "referentie");
    // Labels are matched to rows by position alone: leaving one out shifts the labels after it
    // onto the wrong figures.
    int rij = van;
    for (const char* label : labels) {
        std::printf("    %-36s %16s %16s\n", label, tabel[rij][1].c_str(), tabel[rij][2].c_str());
        ++rij;
    }
}

}  // namespace

// Prints the reference group first, then one table per subject through Rijen. Only the output is
// read, and its texts are printed unchanged. Fields with a single row, which Rijen cannot index,
// have their own printf.
void SamenvattingPortret(const TRekenInvoer&, const TRekenUitvoer& uit, const TReken&) {
    std::printf("  %-38s %s %s\n", "referentiegroep", uit.Normen_GroepCode.c_str(), uit.Normen_GroepOmschr.c_str());
    // Starts at row 2, so row 1 is not shown; the eight labels cover rows 2 to 9.
    Rijen("gewassen en grond", uit.PortretGewassen,
          {"oppervlakte (ha)", "productiegrasland (ha)", "natuurgrasland (ha)", "mais (ha)", "overig (ha)",
           "klaver (%)", "grond grasland (%)", "grond bouwland (%)"},
          2);
    Rijen("veestapel", uit.PortretVeestapel,
          {"koeien", "pinken", "kalveren", "jongvee per 10 koeien", "afvoer per 10 koeien", "gve melkvee",
           "gve overige graasdieren", "gve intensief"});
    Rijen("melkproductie", uit.PortretMelkprod,
          {"melk (kg)", "melk per ha (kg)", "melk per koe (kg)", "vet (%)", "eiwit (%)", "fosfor (mg/100 g)",
           "ureum (mg/100 g)"});
    Rijen("beweiding", uit.PortretBeweiding,
          {"weidedagen koeien", "uren per weidedag", "weidedagen pinken", "weidedagen kalveren"});
    Rijen("gebouwen", uit.PortretGebouwen,
          {"drijfmest (%)", "emissiereductie stal (%)", "melksysteem", "spoelwater", "mestopslag (m3)",
           "mestopslag (maanden)"});
    // The last two rows express one ratio both ways round: 1.25 kg per kVEM equals 800 VEM per kg.
    // Both are read from the output, not derived from each other.
    Rijen("voerefficientie", uit.VoerMelkEff,
          {"kg melk per kg ds", "kg meetmelk per kg ds", "kg meetmelk per kVEM", "VEM per kg meetmelk"});
    Rijen("rantsoen", uit.RantsoenKenmerk,
          {"RE (g/kg ds)", "P (g/kg ds)", "VEM (per kg ds)", "RE per kVEM", "P per kVEM", "CH4 (g/kg ds)",
           "CH4 incl. reductie (g/kg ds)"});
    // One list of feed groups serves three tables, so those must keep the same row order. The auto
    // makes it an initializer_list, whose elements live as long as this variable.
    const auto groepen = {"vers gras", "graskuil", "snijmais", "ruwvoerachtige bijproducten", "overige bijproducten",
                          "krachtvoer en overig"};
    Rijen("aandeel in de droge stof", uit.RantsoenSamenstDs, groepen);
    Rijen("aandeel in het ruw eiwit", uit.RantsoenSamenstRe, groepen);
    Rijen("eigen eiwit per voergroep", uit.RantsoenEigenEiw, groepen);
    // Here the three columns are N, P and VEM, not farm and reference group, which is why Rijen is
    // not used.
    std::printf("  %-38s %16s %16s %16s\n", "zelfvoorziening N, P, VEM", uit.Voedervoorziening[1].c_str(),
                uit.Voedervoorziening[2].c_str(), uit.Voedervoorziening[3].c_str());
    Rijen("overschot per ha (kg)", uit.ScoreOverHa,
          {"bedrijf N", "bedrijf P2O5", "bodem N", "bodem P2O5"});
    Rijen("benutting N (%)", uit.ScoreBenutN, {"bedrijf", "vee", "mest", "bodem", "gewas"});
    Rijen("uitscheiding per koe (kg)", uit.ScoreExcretie, {"N", "P2O5"});
    Rijen("voordeel en uitscheiding", uit.ScoreZuz,
          {"voordeel N", "voordeel P2O5", "N per ton meetmelk", "P2O5 per ton meetmelk", "meetmelk per kg N",
           "meetmelk per kg P2O5"});
    Rijen("ammoniak", uit.ScoreAmmoniak,
          {"kg NH3", "kg NH3 per ton melk", "stal per gve", "overig per ha"});
    // The order must stay as it is: row 6, the total, is also the one Kopcijfers prints.
    Rijen("broeikasgassen per ton meetmelk", uit.ScoreBkgMelk,
          {"methaan (kg)", "lachgas (kg)", "overig (kg CO2)", "op het bedrijf (kg CO2-eq)",
           "buiten het bedrijf (kg CO2-eq)", "totaal (kg CO2-eq)"});
    Rijen("ammoniak en TAN", uit.Ammoniak_Bedrijf,
          {"oppervlakte (ha)", "melk per koe (kg)", "melk per ha (ton)", "gve graasdieren", "weide-uren koeien",
           "weidedagen pinken", "N-excretie bruto (kg)", "TAN-excretie (kg)", "TAN-productie (kg)",
           "TAN in stalmest (%)"});
    Rijen("voer en stal", uit.Ammoniak_VoedStal, {"RE (g/kg ds)", "RE per kVEM", "stalemissie"});
    Rijen("drijfmest toedienen (%)", uit.Ammoniak_DmToed, {"grasland", "bouwland"});
    // One row without a row index: element 1 is the farm, element 2 the reference group. The line
    // below is built the same way.
    std::printf("  %-38s %16s %16s\n", "TAN-productie per ha (kg)", uit.ProductieTAN_Ha[1].c_str(),
                uit.ProductieTAN_Ha[2].c_str());
    std::printf("  %-38s %16s %16s\n", "TAN-productie per ton melk (kg)", uit.ProductieTAN_Melk[1].c_str(),
                uit.ProductieTAN_Melk[2].c_str());
}

}  // namespace tolvane::tool
