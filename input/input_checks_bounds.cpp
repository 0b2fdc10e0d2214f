#include "input/input_checks_bounds.h"

#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "input/calc_input.h"
#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/field_limits.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/screen_input.h"

namespace tolvane {

namespace {

using std::string_view;
using S = TSchermInvoer;

// A range with the unit its bounds are given in (empty when the field has none of its own).
struct TGrens {
    float min, max;
    string_view eenheid;
};

constexpr TGrens kProcent{0, 100, "%"};

void Meld(std::string& uit, string_view a, string_view b = {}, string_view c = {}) {
    uit += a;
    uit += b;
    uit += c;
    uit += '\n';
}

bool BinnenGrens(float w, const TGrens& g) { return std::isfinite(w) && !(w < g.min) && !(w > g.max); }

void MeldBuitenGrens(std::string& uit, string_view naam, float w, const TGrens& g) {
    if (!std::isfinite(w)) {
        Meld(uit, naam, " is geen eindig getal.");
        return;
    }
    std::string bereik = "[" + FormatFloat("0.##", g.min) + ".." + FormatFloat("0.##", g.max) + "]";
    if (!g.eenheid.empty()) bereik += " " + std::string(g.eenheid);
    Meld(uit, naam, " ligt buiten het bereik " + bereik, " (opgegeven: " + FormatMeldingGetal(w) + ").");
}

// --- single fields of the screen input ---------------------------------------------------------

// A field with its range; an indexed one is checked for every element, numbered from 1, and
// named with its number.
struct TBegrensdVeld {
    string_view label;
    float (*waarde)(const S&, int nr);
    TGrens grens;
    int aantal = 0;             // elements of an indexed field; 0 for a single one
    bool S::*als = nullptr;     // only when this flag is set
    bool kringloop = false;     // only in full-cycle and Marvic runs, which read it
};

// Peat in the coastal plain: levels, heights and distances in the units the sheet takes them
// (cm, m); no farm's lie beyond 10 km either way, and the soil-carbon formulas take them as given.
constexpr TGrens kVeenMaat{-10'000, 10'000, {}};
// The measures are texts that reach the output as they stand: one that spells an infinity or
// no number ("-INF", "NAN") is not finite, where reading it as a number would give 0.
template <std::string RecHydroKust::*veld>
float VeenMaat(const S& s, int) {
    const std::string t = KleineLetters(s.Organ_Hydro.Kust.*veld);
    if (t.find("inf") != std::string::npos || t.find("nan") != std::string::npos)
        return std::numeric_limits<float>::quiet_NaN();
    return TekstNaarGetal(t);
}

// The days a year of a grazing system, as the grazing sheet takes them. The season's check caps the
// cows' days at the plan's day number, but the calculation reads each system's days as typed.
constexpr TGrens kDagen{0, 365, "dagen"};

// The single fields with their ranges: the peat's measures, the grazing days, and the fields that
// hold a percentage.
constexpr TBegrensdVeld kVelden[] = {
    {"Veen kustvlakte: winterpeil", VeenMaat<&RecHydroKust::winpeil>, kVeenMaat, 0, nullptr, true},
    {"Veen kustvlakte: zomerpeil", VeenMaat<&RecHydroKust::zompeil>, kVeenMaat, 0, nullptr, true},
    {"Veen kustvlakte: maaiveld", VeenMaat<&RecHydroKust::maaiveld>, kVeenMaat, 0, nullptr, true},
    {"Veen kustvlakte: slootafstand", VeenMaat<&RecHydroKust::slootafs>, kVeenMaat, 0, nullptr, true},
    {"Veen kustvlakte: onderwaterdrainage", VeenMaat<&RecHydroKust::drainondw>, kVeenMaat, 0, nullptr, true},
    {"Veen kustvlakte: drukdrainage", VeenMaat<&RecHydroKust::draindruk>, kVeenMaat, 0, nullptr, true},
    {"Dagen koeien weiden beperkt", [](const S& s, int) { return s.WeidMk_B.Dgn; }, kDagen},
    {"Dagen koeien weiden onbeperkt", [](const S& s, int) { return s.WeidMk_O.Dgn; }, kDagen},
    {"Dagen koeien zomerstalvoedering beperkt", [](const S& s, int) { return s.ZstvMk_B.Dgn; }, kDagen},
    {"Dagen koeien zomerstalvoedering onbeperkt", [](const S& s, int) { return s.ZstvMk_O.Dgn; }, kDagen},
    {"Dagen koeien combinatie beperkt", [](const S& s, int) { return s.CombiMk_B.Dgn; }, kDagen},
    {"Dagen koeien combinatie onbeperkt", [](const S& s, int) { return s.CombiMk_O.Dgn; }, kDagen},
    {"Dagen pinken weiden beperkt", [](const S& s, int) { return s.WeidPi_B.Dgn; }, kDagen},
    {"Dagen pinken weiden onbeperkt", [](const S& s, int) { return s.WeidPi_O.Dgn; }, kDagen},
    {"Dagen kalveren weiden beperkt", [](const S& s, int) { return s.WeidKa_B.Dgn; }, kDagen},
    {"Dagen kalveren weiden onbeperkt", [](const S& s, int) { return s.WeidKa_O.Dgn; }, kDagen},
    {"Vetgehalte melk geleverd aan de fabriek", [](const S& s, int) { return s.Melk_LevFabriek.PcVet; }, kProcent},
    {"Eiwitgehalte melk geleverd aan de fabriek", [](const S& s, int) { return s.Melk_LevFabriek.PcEiwit; }, kProcent},
    {"Vetgehalte melk zelf gezuiveld", [](const S& s, int) { return s.Melk_ZelfZuivel.PcVet; }, kProcent},
    {"Eiwitgehalte melk zelf gezuiveld", [](const S& s, int) { return s.Melk_ZelfZuivel.PcEiwit; }, kProcent},
    {"Vetgehalte melk gevoerd aan kalveren", [](const S& s, int) { return s.Melk_Voeren.PcVet; }, kProcent},
    {"Eiwitgehalte melk gevoerd aan kalveren", [](const S& s, int) { return s.Melk_Voeren.PcEiwit; }, kProcent},
    {"Vetgehalte overige melkproductie", [](const S& s, int) { return s.Melk_Overig.PcVet; }, kProcent},
    {"Eiwitgehalte overige melkproductie", [](const S& s, int) { return s.Melk_Overig.PcEiwit; }, kProcent},
    {"Aandeel drijfmest koeien", [](const S& s, int) { return s.PcDrijfMk; }, kProcent},
    {"Aandeel drijfmest pinken", [](const S& s, int) { return s.PcDrijfPi; }, kProcent},
    {"Aandeel drijfmest kalveren", [](const S& s, int) { return s.PcDrijfKa; }, kProcent},
    {"Aandeel natuurgras koeien weiden beperkt", [](const S& s, int) { return s.WeidMk_B.Vgn; }, kProcent},
    {"Aandeel natuurgras koeien weiden onbeperkt", [](const S& s, int) { return s.WeidMk_O.Vgn; }, kProcent},
    {"Aandeel natuurgras koeien zomerstalvoedering beperkt", [](const S& s, int) { return s.ZstvMk_B.Vgn; }, kProcent},
    {"Aandeel natuurgras koeien zomerstalvoedering onbeperkt", [](const S& s, int) { return s.ZstvMk_O.Vgn; },
     kProcent},
    {"Aandeel natuurgras koeien combinatie beperkt", [](const S& s, int) { return s.CombiMk_B.Vgn; }, kProcent},
    {"Aandeel natuurgras koeien combinatie onbeperkt", [](const S& s, int) { return s.CombiMk_O.Vgn; }, kProcent},
    {"Aandeel natuurgras droge koeien", [](const S& s, int) { return s.WeidDk_O.Vgn; }, kProcent},
    {"Aandeel natuurgras pinken weiden beperkt", [](const S& s, int) { return s.WeidPi_B.Vgn; }, kProcent},
    {"Aandeel natuurgras pinken weiden onbeperkt", [](const S& s, int) { return s.WeidPi_O.Vgn; }, kProcent},
    {"Aandeel natuurgras kalveren weiden beperkt", [](const S& s, int) { return s.WeidKa_B.Vgn; }, kProcent},
    {"Aandeel natuurgras kalveren weiden onbeperkt", [](const S& s, int) { return s.WeidKa_O.Vgn; }, kProcent},
    {"Aandeel natuurgras overige graasdieren", [](const S& s, int) { return s.WeidOvg_Vgn; }, kProcent},
    {"Aandeel drijfmest overige graasdieren van categorie", [](const S& s, int nr) { return s.OvGraas[nr].PcDrijf; },
     kProcent, 17, &S::jnOvGraas},
    {"Aandeel drijfmest intensieve veehouderij van categorie",
     [](const S& s, int nr) { return s.Intensief.Categorie[nr].PcDrijf; }, kProcent, 7, &S::jnIntensief},
    {"Percentage opname vers gras (gevoeligheidsinstelling)", [](const S& s, int) { return s.Param_OpnVg.PcHuis; },
     kProcent},
    // --- full cycle
    {"Aandeel klaver", [](const S& s, int) { return s.PcKlaver; }, kProcent, 0, nullptr, true},
    {"Aandeel grondsoort natuurgrasland", [](const S& s, int nr) { return s.PcBodemNatuur[nr]; }, kProcent, 6,
     nullptr, true},
    {"Aandeel grondsoort productiegrasland", [](const S& s, int nr) { return s.PcBodemGraspr[nr]; }, kProcent, 6,
     nullptr, true},
    {"Aandeel grondsoort snijmais", [](const S& s, int nr) { return s.PcBodemMais[nr]; }, kProcent, 6, nullptr, true},
    {"Aandeel grondsoort akkerbouw", [](const S& s, int nr) { return s.PcBodemAkker[nr]; }, kProcent, 6, nullptr,
     true},
    {"Aandeel TAN in digestaat", [](const S& s, int) { return s.DigestPcTAN; }, kProcent, 0, nullptr, true},
    {"Aandeel TAN in overige mest", [](const S& s, int) { return s.OverigPcTAN; }, kProcent, 0, nullptr, true},
    {"Methode toediening dunne mest grasland", [](const S& s, int nr) { return s.PcMethodeDmGras[nr]; }, kProcent, 6,
     nullptr, true},
    {"Methode toediening mineralenconcentraat grasland", [](const S& s, int nr) { return s.PcMethodeMcGras[nr]; },
     kProcent, 6, nullptr, true},
    {"Methode toediening dunne mest bouwland", [](const S& s, int nr) { return s.PcMethodeDmBouw[nr]; }, kProcent, 5,
     nullptr, true},
    {"Methode toediening mineralenconcentraat bouwland", [](const S& s, int nr) { return s.PcMethodeMcBouw[nr]; },
     kProcent, 5, nullptr, true},
    {"Methode toediening gekorrelde ureumkunstmest", [](const S& s, int nr) { return s.PcMethodeUreKor[nr]; },
     kProcent, 2, nullptr, true},
    {"Methode toediening vloeibare ureumkunstmest", [](const S& s, int nr) { return s.PcMethodeUreVlb[nr]; },
     kProcent, 3, nullptr, true},
    {"Graslandfase productiegrasland wisselteelt", [](const S& s, int) { return s.Teeltw_Graspr.PcGrasfase; },
     kProcent, 0, nullptr, true},
    {"Bouwlandfase productiegrasland wisselteelt", [](const S& s, int) { return s.Teeltw_Graspr.PcBouwfase; },
     kProcent, 0, nullptr, true},
    {"Graslandfase snijmais wisselteelt", [](const S& s, int) { return s.Teeltw_Mais.PcGrasfase; }, kProcent, 0,
     nullptr, true},
    {"Bouwlandfase snijmais wisselteelt", [](const S& s, int) { return s.Teeltw_Mais.PcBouwfase; }, kProcent, 0,
     nullptr, true},
    {"Graslandfase akkerbouw wisselteelt", [](const S& s, int) { return s.Teeltw_Akker.PcGrasfase; }, kProcent, 0,
     nullptr, true},
    {"Bouwlandfase akkerbouw wisselteelt", [](const S& s, int) { return s.Teeltw_Akker.PcBouwfase; }, kProcent, 0,
     nullptr, true},
    {"Herkomst elektriciteitsproductie", [](const S& s, int nr) { return s.EneProdEleHerk[nr]; }, kProcent, 4,
     nullptr, true},
    {"Aandeel groene elektriciteit", [](const S& s, int) { return s.EneGroen_PcElek; }, kProcent, 0, nullptr, true},
    {"Aandeel groen gas", [](const S& s, int) { return s.EneGroen_PcGas; }, kProcent, 0, nullptr, true},
    {"Aandeel groene diesel", [](const S& s, int) { return s.EneGroen_PcDies; }, kProcent, 0, nullptr, true},
    {"Toedeling stro als strooisel aan melkvee", [](const S& s, int) { return s.StrooiBest_Stro.Melkvee; }, kProcent,
     0, nullptr, true},
    {"Toedeling stro als strooisel aan overige graasdieren", [](const S& s, int) { return s.StrooiBest_Stro.OvGraas; },
     kProcent, 0, nullptr, true},
    {"Toedeling stro als strooisel aan intensieve veehouderij",
     [](const S& s, int) { return s.StrooiBest_Stro.Intensief; }, kProcent, 0, nullptr, true},
    {"Toedeling zaagsel als strooisel aan melkvee", [](const S& s, int) { return s.StrooiBest_Zaag.Melkvee; },
     kProcent, 0, nullptr, true},
    {"Toedeling zaagsel als strooisel aan overige graasdieren",
     [](const S& s, int) { return s.StrooiBest_Zaag.OvGraas; }, kProcent, 0, nullptr, true},
    {"Toedeling zaagsel als strooisel aan intensieve veehouderij",
     [](const S& s, int) { return s.StrooiBest_Zaag.Intensief; }, kProcent, 0, nullptr, true},
    {"Toedeling kalk als strooisel aan melkvee", [](const S& s, int) { return s.StrooiBest_Kalk.Melkvee; }, kProcent,
     0, nullptr, true},
    {"Toedeling kalk als strooisel aan overige graasdieren", [](const S& s, int) { return s.StrooiBest_Kalk.OvGraas; },
     kProcent, 0, nullptr, true},
    {"Toedeling kalk als strooisel aan intensieve veehouderij",
     [](const S& s, int) { return s.StrooiBest_Kalk.Intensief; }, kProcent, 0, nullptr, true},
    {"Toedeling overig strooisel aan melkvee", [](const S& s, int) { return s.StrooiBest_Over.Melkvee; }, kProcent,
     0, nullptr, true},
    {"Toedeling overig strooisel aan overige graasdieren", [](const S& s, int) { return s.StrooiBest_Over.OvGraas; },
     kProcent, 0, nullptr, true},
    {"Toedeling overig strooisel aan intensieve veehouderij",
     [](const S& s, int) { return s.StrooiBest_Over.Intensief; }, kProcent, 0, nullptr, true},
    {"Aandeel geoxideerd methaan (gevoeligheidsinstelling)", [](const S& s, int) { return s.Param_MethOxi.PcOxidatie; },
     kProcent, 0, nullptr, true},
};

// --- the fields the window holds to its spin edits' ranges ---------------------------------------

bool VolgtGewicht(const S& s) { return s.Param_Gewicht.jnOpg; }
bool VolgtVem(const S& s) { return s.Param_VemBeh.jnOpg; }
bool StriptMest(const S& s) { return s.jnMestStrippen; }

}  // namespace

// The fields a document fills that the window types in a spin edit: each is held to the range the
// window gives that edit (model/field_limits.h), so a value the window could not take is refused
// here too, whichever door the plan came through.
// The eight quantities of one manure kind, read when the kind is on the farm (`als`: nullptr for
// the grazers' manure, which every farm has).
#define TOLVANE_MESTSOORT(Soort, naam, als) \
    {"Beginvoorraad " naam ": hoeveelheid (ton)", #Soort "Vrd_Begin.ton", "Spe" #Soort "VrdBegin0", \
     [](const S& s) { return s.Soort##Vrd_Begin.ton; }, als, true},                                 \
    {"Eindvoorraad " naam ": hoeveelheid (ton)", #Soort "Vrd_Eind.ton", "Spe" #Soort "VrdEind0",    \
     [](const S& s) { return s.Soort##Vrd_Eind.ton; }, als, true},                                  \
    {"Aanvoer " naam ": hoeveelheid (ton)", #Soort "Aan.Ton", "Spe" #Soort "Aan0",                  \
     [](const S& s) { return s.Soort##Aan.Ton; }, als, true},                                       \
    {"Aanvoer " naam ": N (kg)", #Soort "Aan.kgN", "Spe" #Soort "Aan1",                             \
     [](const S& s) { return s.Soort##Aan.kgN; }, als, true},                                       \
    {"Aanvoer " naam ": P2O5 (kg)", #Soort "Aan.kgP2O5", "Spe" #Soort "Aan2",                       \
     [](const S& s) { return s.Soort##Aan.kgP2O5; }, als, true},                                    \
    {"Afvoer " naam ": hoeveelheid (ton)", #Soort "Afv.Ton", "Spe" #Soort "Afv0",                   \
     [](const S& s) { return s.Soort##Afv.Ton; }, als, true},                                       \
    {"Afvoer " naam ": N (kg)", #Soort "Afv.kgN", "Spe" #Soort "Afv1",                              \
     [](const S& s) { return s.Soort##Afv.kgN; }, als, true},                                       \
    {"Afvoer " naam ": P2O5 (kg)", #Soort "Afv.kgP2O5", "Spe" #Soort "Afv2",                        \
     [](const S& s) { return s.Soort##Afv.kgP2O5; }, als, true}

constexpr TVensterVeld kVensterVelden[] = {
    // grazing hours, read only on days with grazing
    {"Uren weidegang koeien weiden beperkt", "WeidMk_B.Uur", "SpeUurWeidBMk", [](const S& s) { return s.WeidMk_B.Uur; },
     [](const S& s) { return s.WeidMk_B.Dgn > 0; }},
    {"Uren weidegang koeien weiden onbeperkt", "WeidMk_O.Uur", "SpeUurWeidOMk",
     [](const S& s) { return s.WeidMk_O.Uur; }, [](const S& s) { return s.WeidMk_O.Dgn > 0; }},
    {"Uren weidegang koeien combinatie beperkt", "CombiMk_B.Uur", "SpeUurCombiBMk",
     [](const S& s) { return s.CombiMk_B.Uur; }, [](const S& s) { return s.CombiMk_B.Dgn > 0; }},
    {"Uren weidegang koeien combinatie onbeperkt", "CombiMk_O.Uur", "SpeUurCombiOMk",
     [](const S& s) { return s.CombiMk_O.Uur; }, [](const S& s) { return s.CombiMk_O.Dgn > 0; }},
    {"Uren weidegang pinken weiden beperkt", "WeidPi_B.Uur", "SpeUurWeidBPi", [](const S& s) { return s.WeidPi_B.Uur; },
     [](const S& s) { return s.WeidPi_B.Dgn > 0; }},
    {"Uren weidegang kalveren weiden beperkt", "WeidKa_B.Uur", "SpeUurWeidBKa",
     [](const S& s) { return s.WeidKa_B.Uur; }, [](const S& s) { return s.WeidKa_B.Dgn > 0; }},
    // the sensitivity factors, when chosen
    {"Factor gewicht", "Param_Gewicht.Factor", "SpeGewFactor", [](const S& s) { return s.Param_Gewicht.Factor; },
     VolgtGewicht, false, true},
    {"Factor VEM-behoefte", "Param_VemBeh.Factor", "SpeVemFactor", [](const S& s) { return s.Param_VemBeh.Factor; },
     VolgtVem, false, true},
    // --- full cycle: areas of the rotation, catch and follow crops, clover and geese
    {"Oppervlakte blijvend grasland", "OppBlijGras", "SpeOppBlijGras", [](const S& s) { return s.OppBlijGras; },
     nullptr, true},
    {"Oppervlakte natuurgrasland (RVO)", "OppRvoNatuur", "SpeOppRvoNatuur", [](const S& s) { return s.OppRvoNatuur; },
     nullptr, true},
    {"Oppervlakte ingezaaid grasland", "OppZaaiGras", "SpeOppZaaiGras", [](const S& s) { return s.OppZaaiGras; },
     nullptr, true},
    {"Oppervlakte bouwland continuteelt", "OppContinuB", "SpeOppContinuB", [](const S& s) { return s.OppContinuB; },
     nullptr, true},
    {"Oppervlakte bouwland wisselteelt", "OppWisselB1", "SpeOppWisselB1", [](const S& s) { return s.OppWisselB1; },
     nullptr, true},
    {"Productiegrasland continuteelt (ha)", "Teeltw_Graspr.OppContinu", "SpeOppGrasprCon",
     [](const S& s) { return s.Teeltw_Graspr.OppContinu; }, nullptr, true},
    {"Snijmais continuteelt (ha)", "Teeltw_Mais.OppContinu", "SpeOppMaisCon",
     [](const S& s) { return s.Teeltw_Mais.OppContinu; }, nullptr, true},
    {"Akkerbouw continuteelt (ha)", "Teeltw_Akker.OppContinu", "SpeOppAkkerCon",
     [](const S& s) { return s.Teeltw_Akker.OppContinu; }, nullptr, true},
    {"Productiegrasland wisselteelt (ha)", "Teeltw_Graspr.OppWissel1", "SpeOppGrasprWis1",
     [](const S& s) { return s.Teeltw_Graspr.OppWissel1; }, nullptr, true},
    {"Snijmais wisselteelt (ha)", "Teeltw_Mais.OppWissel1", "SpeOppMaisWis1",
     [](const S& s) { return s.Teeltw_Mais.OppWissel1; }, nullptr, true},
    {"Akkerbouw wisselteelt (ha)", "Teeltw_Akker.OppWissel1", "SpeOppAkkerWis1",
     [](const S& s) { return s.Teeltw_Akker.OppWissel1; }, nullptr, true},
    {"Snijmais: vanggewas niet-vlinderbloemigen (ha)", "VolgGewas.Maisland.Opp.VangNiet", "SpeOppMais_Vang0",
     [](const S& s) { return s.VolgGewas.Maisland.Opp.VangNiet; }, nullptr, true},
    {"Snijmais: vanggewas vlinderbloemigen (ha)", "VolgGewas.Maisland.Opp.VangWel", "SpeOppMais_Vang1",
     [](const S& s) { return s.VolgGewas.Maisland.Opp.VangWel; }, nullptr, true},
    {"Akkerbouw: vanggewas niet-vlinderbloemigen (ha)", "VolgGewas.Akkerland.Opp.VangNiet", "SpeOppAkker_Vang0",
     [](const S& s) { return s.VolgGewas.Akkerland.Opp.VangNiet; }, nullptr, true},
    {"Akkerbouw: vanggewas vlinderbloemigen (ha)", "VolgGewas.Akkerland.Opp.VangWel", "SpeOppAkker_Vang1",
     [](const S& s) { return s.VolgGewas.Akkerland.Opp.VangWel; }, nullptr, true},
    {"Grasland: volggewas snijmais (ha)", "VolgGewas.Grasland.Opp.TeeltMais", "SpeOppGras_VolgM",
     [](const S& s) { return s.VolgGewas.Grasland.Opp.TeeltMais; }, nullptr, true},
    {"Snijmais: volggewas gras (ha)", "VolgGewas.Maisland.Opp.TeeltGras", "SpeOppMais_VolgG",
     [](const S& s) { return s.VolgGewas.Maisland.Opp.TeeltGras; }, nullptr, true},
    {"Akkerbouw: volggewas gras (ha)", "VolgGewas.Akkerland.Opp.TeeltGras", "SpeOppAkker_VolgG",
     [](const S& s) { return s.VolgGewas.Akkerland.Opp.TeeltGras; }, nullptr, true},
    {"Akkerbouw: volggewas snijmais (ha)", "VolgGewas.Akkerland.Opp.TeeltMais", "SpeOppAkker_VolgM",
     [](const S& s) { return s.VolgGewas.Akkerland.Opp.TeeltMais; }, nullptr, true},
    {"Oppervlakte klaver (ha)", "OppKlaver", "SpeOppKlaver", [](const S& s) { return s.OppKlaver; }, nullptr, true},
    {"Ganzen natuurgrasland: oppervlakte (ha)", "Ganzen_Natuur.Opp", "SpeGanzenOpp_Natuur",
     [](const S& s) { return s.Ganzen_Natuur.Opp; }, nullptr, true},
    {"Ganzen natuurgrasland: vraatschade", "Ganzen_Natuur.Schade", "SpeGanzenVraat_Natuur",
     [](const S& s) { return s.Ganzen_Natuur.Schade; }, nullptr, true},
    {"Ganzen productiegrasland: oppervlakte (ha)", "Ganzen_Graspr.Opp", "SpeGanzenOpp_Graspr",
     [](const S& s) { return s.Ganzen_Graspr.Opp; }, nullptr, true},
    {"Ganzen productiegrasland: vraatschade", "Ganzen_Graspr.Schade", "SpeGanzenVraat_Graspr",
     [](const S& s) { return s.Ganzen_Graspr.Schade; }, nullptr, true},
    // sale and purchase of roughage
    {"Vers natuurgras: afvoer hoeveelheid", "Afvoer_Vgn.Hoev", "SpeAfvoerVgnHoev",
     [](const S& s) { return s.Afvoer_Vgn.Hoev; }, nullptr, true},
    {"Vers productiegras: afvoer hoeveelheid", "Afvoer_Vgp.Hoev", "SpeAfvoerVgpHoev",
     [](const S& s) { return s.Afvoer_Vgp.Hoev; }, nullptr, true},
    {"Vers gras: aanvoer hoeveelheid", "Aanvoer_Vg.Hoev", "SpeAanvoerVgHoev", [](const S& s) { return s.Aanvoer_Vg.Hoev; },
     nullptr, true},
    {"Graslandproducten natuurgrasland: afvoer 3 hoeveelheid", "Afvoer_Gkn[3].Hoev", "SpeAfvoerGkn3Hoev",
     [](const S& s) { return s.Afvoer_Gkn[3].Hoev; }, nullptr, true},
    {"Graslandproducten natuurgrasland: afvoer 4 hoeveelheid", "Afvoer_Gkn[4].Hoev", "SpeAfvoerGkn4Hoev",
     [](const S& s) { return s.Afvoer_Gkn[4].Hoev; }, nullptr, true},
    {"Graslandproducten productiegrasland: afvoer 3 hoeveelheid", "Afvoer_Gkp[3].Hoev", "SpeAfvoerGkp3Hoev",
     [](const S& s) { return s.Afvoer_Gkp[3].Hoev; }, nullptr, true},
    {"Graslandproducten productiegrasland: afvoer 4 hoeveelheid", "Afvoer_Gkp[4].Hoev", "SpeAfvoerGkp4Hoev",
     [](const S& s) { return s.Afvoer_Gkp[4].Hoev; }, nullptr, true},
    {"Snijmais: afvoer 3 hoeveelheid", "Afvoer_Sm[3].Hoev", "SpeAfvoerSm3Hoev", [](const S& s) { return s.Afvoer_Sm[3].Hoev; },
     nullptr, true},
    {"Snijmais: afvoer 4 hoeveelheid", "Afvoer_Sm[4].Hoev", "SpeAfvoerSm4Hoev", [](const S& s) { return s.Afvoer_Sm[4].Hoev; },
     nullptr, true},
    // manure
    {"Mestvergisting op het bedrijf: hoeveelheid (ton)", "MestVergisting_Bed.Hoev_Ton", "SpeVergistBedrijf_Hoev",
     [](const S& s) { return s.MestVergisting_Bed.Hoev_Ton; }, nullptr, true},
    {"Mestvergisting extern: hoeveelheid (ton)", "MestVergisting_Ext.Hoev_Ton", "SpeVergistExtern_Hoev",
     [](const S& s) { return s.MestVergisting_Ext.Hoev_Ton; }, nullptr, true},
    {"Strippen: hoeveelheid RENURE (kg N)", "MestStrippen.Renure_kgN", "SpeStrippenHoev",
     [](const S& s) { return s.MestStrippen.Renure_kgN; }, StriptMest, true},
    // the manure kinds' stocks and flows
    TOLVANE_MESTSOORT(DmGraas, "drijfmest graasdieren", nullptr),
    TOLVANE_MESTSOORT(VmGraas, "vaste mest graasdieren", nullptr),
    TOLVANE_MESTSOORT(DmStal, "drijfmest staldieren", [](const S& s) { return s.jnDmStal; }),
    TOLVANE_MESTSOORT(VmStal, "vaste mest staldieren", [](const S& s) { return s.jnVmStal; }),
    TOLVANE_MESTSOORT(Compost, "compost, champost", [](const S& s) { return s.jnCompost; }),
    TOLVANE_MESTSOORT(FracDun, "fractie dun", [](const S& s) { return s.jnFracDun; }),
    TOLVANE_MESTSOORT(FracDik, "fractie dik", [](const S& s) { return s.jnFracDik; }),
    TOLVANE_MESTSOORT(RenuWat, "spuiwater, stripwater", [](const S& s) { return s.jnRenuWat; }),
    TOLVANE_MESTSOORT(MinConc, "mineralenconcentraat", [](const S& s) { return s.jnMinConc; }),
    TOLVANE_MESTSOORT(Digest, "digestaat", [](const S& s) { return s.jnDigest; }),
    TOLVANE_MESTSOORT(Overig, "overige mest", [](const S& s) { return s.jnOverig; }),
    // the contents of a manure stock (kg per ton), read only for a stock there is
    {"Beginvoorraad drijfmest graasdieren: N-gehalte (kg per ton)", "DmGraasVrd_Begin.ghN", "SpeDmGraasVrdBegin1",
     [](const S& s) { return s.DmGraasVrd_Begin.ghN; }, [](const S& s) { return s.DmGraasVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad drijfmest graasdieren: P2O5-gehalte (kg per ton)", "DmGraasVrd_Begin.ghP2O5", "SpeDmGraasVrdBegin2",
     [](const S& s) { return s.DmGraasVrd_Begin.ghP2O5; }, [](const S& s) { return s.DmGraasVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad vaste mest graasdieren: N-gehalte (kg per ton)", "VmGraasVrd_Begin.ghN", "SpeVmGraasVrdBegin1",
     [](const S& s) { return s.VmGraasVrd_Begin.ghN; }, [](const S& s) { return s.VmGraasVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad vaste mest graasdieren: P2O5-gehalte (kg per ton)", "VmGraasVrd_Begin.ghP2O5", "SpeVmGraasVrdBegin2",
     [](const S& s) { return s.VmGraasVrd_Begin.ghP2O5; }, [](const S& s) { return s.VmGraasVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad drijfmest staldieren: N-gehalte (kg per ton)", "DmStalVrd_Begin.ghN", "SpeDmStalVrdBegin1",
     [](const S& s) { return s.DmStalVrd_Begin.ghN; }, [](const S& s) { return s.DmStalVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad drijfmest staldieren: P2O5-gehalte (kg per ton)", "DmStalVrd_Begin.ghP2O5", "SpeDmStalVrdBegin2",
     [](const S& s) { return s.DmStalVrd_Begin.ghP2O5; }, [](const S& s) { return s.DmStalVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad vaste mest staldieren: N-gehalte (kg per ton)", "VmStalVrd_Begin.ghN", "SpeVmStalVrdBegin1",
     [](const S& s) { return s.VmStalVrd_Begin.ghN; }, [](const S& s) { return s.VmStalVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad vaste mest staldieren: P2O5-gehalte (kg per ton)", "VmStalVrd_Begin.ghP2O5", "SpeVmStalVrdBegin2",
     [](const S& s) { return s.VmStalVrd_Begin.ghP2O5; }, [](const S& s) { return s.VmStalVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad compost,champost: N-gehalte (kg per ton)", "CompostVrd_Begin.ghN", "SpeCompostVrdBegin1",
     [](const S& s) { return s.CompostVrd_Begin.ghN; }, [](const S& s) { return s.CompostVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad compost,champost: P2O5-gehalte (kg per ton)", "CompostVrd_Begin.ghP2O5", "SpeCompostVrdBegin2",
     [](const S& s) { return s.CompostVrd_Begin.ghP2O5; }, [](const S& s) { return s.CompostVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad dunne fractie: N-gehalte (kg per ton)", "FracDunVrd_Begin.ghN", "SpeFracDunVrdBegin1",
     [](const S& s) { return s.FracDunVrd_Begin.ghN; }, [](const S& s) { return s.FracDunVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad dunne fractie: P2O5-gehalte (kg per ton)", "FracDunVrd_Begin.ghP2O5", "SpeFracDunVrdBegin2",
     [](const S& s) { return s.FracDunVrd_Begin.ghP2O5; }, [](const S& s) { return s.FracDunVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad dikke fractie: N-gehalte (kg per ton)", "FracDikVrd_Begin.ghN", "SpeFracDikVrdBegin1",
     [](const S& s) { return s.FracDikVrd_Begin.ghN; }, [](const S& s) { return s.FracDikVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad dikke fractie: P2O5-gehalte (kg per ton)", "FracDikVrd_Begin.ghP2O5", "SpeFracDikVrdBegin2",
     [](const S& s) { return s.FracDikVrd_Begin.ghP2O5; }, [](const S& s) { return s.FracDikVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad spuiwater,stripwater: N-gehalte (kg per ton)", "RenuWatVrd_Begin.ghN", "SpeRenuWatVrdBegin1",
     [](const S& s) { return s.RenuWatVrd_Begin.ghN; }, [](const S& s) { return s.RenuWatVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad spuiwater,stripwater: P2O5-gehalte (kg per ton)", "RenuWatVrd_Begin.ghP2O5", "SpeRenuWatVrdBegin2",
     [](const S& s) { return s.RenuWatVrd_Begin.ghP2O5; }, [](const S& s) { return s.RenuWatVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad mineralenconcentraat: N-gehalte (kg per ton)", "MinConcVrd_Begin.ghN", "SpeMinConcVrdBegin1",
     [](const S& s) { return s.MinConcVrd_Begin.ghN; }, [](const S& s) { return s.MinConcVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad mineralenconcentraat: P2O5-gehalte (kg per ton)", "MinConcVrd_Begin.ghP2O5", "SpeMinConcVrdBegin2",
     [](const S& s) { return s.MinConcVrd_Begin.ghP2O5; }, [](const S& s) { return s.MinConcVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad digestaat: N-gehalte (kg per ton)", "DigestVrd_Begin.ghN", "SpeDigestVrdBegin1",
     [](const S& s) { return s.DigestVrd_Begin.ghN; }, [](const S& s) { return s.DigestVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad digestaat: P2O5-gehalte (kg per ton)", "DigestVrd_Begin.ghP2O5", "SpeDigestVrdBegin2",
     [](const S& s) { return s.DigestVrd_Begin.ghP2O5; }, [](const S& s) { return s.DigestVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad overige mest: N-gehalte (kg per ton)", "OverigVrd_Begin.ghN", "SpeOverigVrdBegin1",
     [](const S& s) { return s.OverigVrd_Begin.ghN; }, [](const S& s) { return s.OverigVrd_Begin.ton > 0; }, true},
    {"Beginvoorraad overige mest: P2O5-gehalte (kg per ton)", "OverigVrd_Begin.ghP2O5", "SpeOverigVrdBegin2",
     [](const S& s) { return s.OverigVrd_Begin.ghP2O5; }, [](const S& s) { return s.OverigVrd_Begin.ton > 0; }, true},
    {"Eindvoorraad drijfmest graasdieren: N-gehalte (kg per ton)", "DmGraasVrd_Eind.ghN", "SpeDmGraasVrdEind1",
     [](const S& s) { return s.DmGraasVrd_Eind.ghN; }, [](const S& s) { return s.DmGraasVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad drijfmest graasdieren: P2O5-gehalte (kg per ton)", "DmGraasVrd_Eind.ghP2O5", "SpeDmGraasVrdEind2",
     [](const S& s) { return s.DmGraasVrd_Eind.ghP2O5; }, [](const S& s) { return s.DmGraasVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad vaste mest graasdieren: N-gehalte (kg per ton)", "VmGraasVrd_Eind.ghN", "SpeVmGraasVrdEind1",
     [](const S& s) { return s.VmGraasVrd_Eind.ghN; }, [](const S& s) { return s.VmGraasVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad vaste mest graasdieren: P2O5-gehalte (kg per ton)", "VmGraasVrd_Eind.ghP2O5", "SpeVmGraasVrdEind2",
     [](const S& s) { return s.VmGraasVrd_Eind.ghP2O5; }, [](const S& s) { return s.VmGraasVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad drijfmest staldieren: N-gehalte (kg per ton)", "DmStalVrd_Eind.ghN", "SpeDmStalVrdEind1",
     [](const S& s) { return s.DmStalVrd_Eind.ghN; }, [](const S& s) { return s.DmStalVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad drijfmest staldieren: P2O5-gehalte (kg per ton)", "DmStalVrd_Eind.ghP2O5", "SpeDmStalVrdEind2",
     [](const S& s) { return s.DmStalVrd_Eind.ghP2O5; }, [](const S& s) { return s.DmStalVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad vaste mest staldieren: N-gehalte (kg per ton)", "VmStalVrd_Eind.ghN", "SpeVmStalVrdEind1",
     [](const S& s) { return s.VmStalVrd_Eind.ghN; }, [](const S& s) { return s.VmStalVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad vaste mest staldieren: P2O5-gehalte (kg per ton)", "VmStalVrd_Eind.ghP2O5", "SpeVmStalVrdEind2",
     [](const S& s) { return s.VmStalVrd_Eind.ghP2O5; }, [](const S& s) { return s.VmStalVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad compost,champost: N-gehalte (kg per ton)", "CompostVrd_Eind.ghN", "SpeCompostVrdEind1",
     [](const S& s) { return s.CompostVrd_Eind.ghN; }, [](const S& s) { return s.CompostVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad compost,champost: P2O5-gehalte (kg per ton)", "CompostVrd_Eind.ghP2O5", "SpeCompostVrdEind2",
     [](const S& s) { return s.CompostVrd_Eind.ghP2O5; }, [](const S& s) { return s.CompostVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad dunne fractie: N-gehalte (kg per ton)", "FracDunVrd_Eind.ghN", "SpeFracDunVrdEind1",
     [](const S& s) { return s.FracDunVrd_Eind.ghN; }, [](const S& s) { return s.FracDunVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad dunne fractie: P2O5-gehalte (kg per ton)", "FracDunVrd_Eind.ghP2O5", "SpeFracDunVrdEind2",
     [](const S& s) { return s.FracDunVrd_Eind.ghP2O5; }, [](const S& s) { return s.FracDunVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad dikke fractie: N-gehalte (kg per ton)", "FracDikVrd_Eind.ghN", "SpeFracDikVrdEind1",
     [](const S& s) { return s.FracDikVrd_Eind.ghN; }, [](const S& s) { return s.FracDikVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad dikke fractie: P2O5-gehalte (kg per ton)", "FracDikVrd_Eind.ghP2O5", "SpeFracDikVrdEind2",
     [](const S& s) { return s.FracDikVrd_Eind.ghP2O5; }, [](const S& s) { return s.FracDikVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad spuiwater,stripwater: N-gehalte (kg per ton)", "RenuWatVrd_Eind.ghN", "SpeRenuWatVrdEind1",
     [](const S& s) { return s.RenuWatVrd_Eind.ghN; }, [](const S& s) { return s.RenuWatVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad spuiwater,stripwater: P2O5-gehalte (kg per ton)", "RenuWatVrd_Eind.ghP2O5", "SpeRenuWatVrdEind2",
     [](const S& s) { return s.RenuWatVrd_Eind.ghP2O5; }, [](const S& s) { return s.RenuWatVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad mineralenconcentraat: N-gehalte (kg per ton)", "MinConcVrd_Eind.ghN", "SpeMinConcVrdEind1",
     [](const S& s) { return s.MinConcVrd_Eind.ghN; }, [](const S& s) { return s.MinConcVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad mineralenconcentraat: P2O5-gehalte (kg per ton)", "MinConcVrd_Eind.ghP2O5", "SpeMinConcVrdEind2",
     [](const S& s) { return s.MinConcVrd_Eind.ghP2O5; }, [](const S& s) { return s.MinConcVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad digestaat: N-gehalte (kg per ton)", "DigestVrd_Eind.ghN", "SpeDigestVrdEind1",
     [](const S& s) { return s.DigestVrd_Eind.ghN; }, [](const S& s) { return s.DigestVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad digestaat: P2O5-gehalte (kg per ton)", "DigestVrd_Eind.ghP2O5", "SpeDigestVrdEind2",
     [](const S& s) { return s.DigestVrd_Eind.ghP2O5; }, [](const S& s) { return s.DigestVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad overige mest: N-gehalte (kg per ton)", "OverigVrd_Eind.ghN", "SpeOverigVrdEind1",
     [](const S& s) { return s.OverigVrd_Eind.ghN; }, [](const S& s) { return s.OverigVrd_Eind.ton > 0; }, true},
    {"Eindvoorraad overige mest: P2O5-gehalte (kg per ton)", "OverigVrd_Eind.ghP2O5", "SpeOverigVrdEind2",
     [](const S& s) { return s.OverigVrd_Eind.ghP2O5; }, [](const S& s) { return s.OverigVrd_Eind.ton > 0; }, true},
    // energy
    {"Jaarproductie elektriciteit (kWh)", "EneProdEleBedr", "SpeEneEleProd", [](const S& s) { return s.EneProdEleBedr; },
     nullptr, true},
    {"Teruglevering elektriciteit (kWh)", "EneProdEleTerug", "SpeEneEleTerug", [](const S& s) { return s.EneProdEleTerug; },
     nullptr, true},
    {"Jaarproductie biogas (m3)", "EneProdGasBedr", "SpeEneGasProd", [](const S& s) { return s.EneProdGasBedr; }, nullptr,
     true},
    {"Teruglevering biogas (m3)", "EneProdGasTerug", "SpeEneGasTerug", [](const S& s) { return s.EneProdGasTerug; },
     nullptr, true},
    {"Elektriciteit: levering totaal (kWh)", "EneVerbruikRegis.Elek.Totaal", "SpeEneElekT",
     [](const S& s) { return s.EneVerbruikRegis.Elek.Totaal; }, nullptr, true},
    {"Elektriciteit: overig verbruik (kWh)", "EneVerbruikRegis.Elek.Overig", "SpeEneElekO",
     [](const S& s) { return s.EneVerbruikRegis.Elek.Overig; }, nullptr, true},
    {"Aardgas: levering totaal (m3)", "EneVerbruikRegis.Gas.Totaal", "SpeEneGasT",
     [](const S& s) { return s.EneVerbruikRegis.Gas.Totaal; }, nullptr, true},
    {"Aardgas: overig verbruik (m3)", "EneVerbruikRegis.Gas.Overig", "SpeEneGasO",
     [](const S& s) { return s.EneVerbruikRegis.Gas.Overig; }, nullptr, true},
    {"Propaan: levering totaal", "EneVerbruikRegis.Prop.Totaal", "SpeEnePropT",
     [](const S& s) { return s.EneVerbruikRegis.Prop.Totaal; }, nullptr, true},
    {"Propaan: overig verbruik", "EneVerbruikRegis.Prop.Overig", "SpeEnePropO",
     [](const S& s) { return s.EneVerbruikRegis.Prop.Overig; }, nullptr, true},
    {"Stookolie: levering totaal", "EneVerbruikRegis.Olie.Totaal", "SpeEneOlieT",
     [](const S& s) { return s.EneVerbruikRegis.Olie.Totaal; }, nullptr, true},
    {"Stookolie: overig verbruik", "EneVerbruikRegis.Olie.Overig", "SpeEneOlieO",
     [](const S& s) { return s.EneVerbruikRegis.Olie.Overig; }, nullptr, true},
    {"Diesel: levering totaal (liter)", "EneVerbruikRegis.Dies.Totaal", "SpeEneDiesT",
     [](const S& s) { return s.EneVerbruikRegis.Dies.Totaal; }, nullptr, true},
    {"Diesel: overig verbruik (liter)", "EneVerbruikRegis.Dies.Overig", "SpeEneDiesO",
     [](const S& s) { return s.EneVerbruikRegis.Dies.Overig; }, nullptr, true},
    {"Loonwerk: diesel totaal (liter)", "EneVerbruikRegis.LwLtr.Totaal", "SpeEneLwLtrT",
     [](const S& s) { return s.EneVerbruikRegis.LwLtr.Totaal; }, nullptr, true},
    {"Loonwerk: diesel overig (liter)", "EneVerbruikRegis.LwLtr.Overig", "SpeEneLwLtrO",
     [](const S& s) { return s.EneVerbruikRegis.LwLtr.Overig; }, nullptr, true},
};

#undef TOLVANE_MESTSOORT

std::span<const TVensterVeld> VensterVelden() { return kVensterVelden; }

namespace {

void VensterVeldenBinnenGrens(const S& si, bool kringloop, std::string& uit) {
    for (const TVensterVeld& v : kVensterVelden) {
        if ((v.kringloop && !kringloop) || (v.als && !v.als(si))) continue;
        const TVeldGrenzen* g = VeldGrenzenVan(v.control);
        if (!g) continue;  // a row without a limit is caught by the tests, not by a user
        // A floor above 0 on the sheet marks an unusual value, not an impossible one (hours of
        // grazing the farm calls unlimited), so it is applied only where the row asks for it.
        const float min = v.heelBereik || g->min < 0 ? static_cast<float>(g->min) : 0.0f;
        const TGrens grens{min, static_cast<float>(g->max), {}};
        if (const float w = v.waarde(si); !BinnenGrens(w, grens)) MeldBuitenGrens(uit, v.label, w, grens);
    }
}

// --- codes chosen from a list ----------------------------------------------------------------------

// A code outside its list, as the window would never give it; the run looks each one up.
void MeldCode(std::string& uit, string_view naam, std::int32_t code, int laag, int hoog) {
    Meld(uit, naam, " heeft een onbekende code " + IntNaarTekst(code),
         " (mogelijk: " + IntNaarTekst(laag) + " tot en met " + IntNaarTekst(hoog) + ").");
}

void Codes(const S& si, const TRekenInvoer& ri, bool kringloop, std::string& uit) {
    // 0 leaves the breed unchosen, which only a farm without cows may (the cows' figures take it).
    if (!RasNamen.InBereik(si.VeerasNr) && (si.VeerasNr != 0 || ri.nKoe > 0))
        MeldCode(uit, "Veeras", si.VeerasNr, RasNamen.Laag, RasNamen.Hoog);
    if (!kringloop) return;
    for (int nr = ArrMelkstallen::Laag; nr <= ArrMelkstallen::Hoog; ++nr) {
        const RecMelkstal& m = si.Melkstallen[nr];
        if (!m.jnAanwezig || !m.InGebruik()) continue;
        const std::string kop = "Melkstal " + IntNaarTekst(nr) + ": ";
        if (!MelkSysteemCodes.InBereik(m.MelkSysteemNr)) {
            MeldCode(uit, kop + "melksysteem", m.MelkSysteemNr, MelkSysteemCodes.Laag, MelkSysteemCodes.Hoog);
            continue;
        }
        // A robot has no milkings per day on the sheet, a parlour no cleaning system: 0 there.
        const bool robot = m.MelkSysteemNr >= 3;
        if (!MelkFrequentieCodes.InBereik(m.nMelkmalenNr) && (!robot || m.nMelkmalenNr != 0))
            MeldCode(uit, kop + "aantal keren melken", m.nMelkmalenNr, MelkFrequentieCodes.Laag,
                     MelkFrequentieCodes.Hoog);
        if (!ReinigingCodes.InBereik(m.ReinSysteemNr) && (robot || m.ReinSysteemNr != 0))
            MeldCode(uit, kop + "reinigingssysteem", m.ReinSysteemNr, ReinigingCodes.Laag, ReinigingCodes.Hoog);
        if (!ReinigingswaterCodes.InBereik(m.ReinAfvoerNr))
            MeldCode(uit, kop + "afvoer reinigingswater", m.ReinAfvoerNr, ReinigingswaterCodes.Laag,
                     ReinigingswaterCodes.Hoog);
        if (m.EnergieBronNr != 0 && !EnergieBronCodes.InBereik(m.EnergieBronNr))
            MeldCode(uit, kop + "energiebron", m.EnergieBronNr, EnergieBronCodes.Laag, EnergieBronCodes.Hoog);
    }
}

// The soil records of the full cycle: their percentages, and the organic matter, organic carbon
// and clay contents of the soil, percent of its mass.
struct TBodemRecord {
    string_view label;
    const RecBodemMiner S::*miner;
};
constexpr TBodemRecord kMinerBodems[] = {
    {"minerale gronden natuurgrasland", &S::Miner_Natuur},
    {"minerale gronden productiegrasland continuteelt", &S::Miner_GrasCon},
    {"minerale gronden productiegrasland wisselteelt", &S::Miner_GrasWis},
    {"minerale gronden bouwland continuteelt", &S::Miner_BouwCon},
    {"minerale gronden bouwland wisselteelt", &S::Miner_BouwWis},
    {"minerale gronden natuurgrasland (extra)", &S::MinerEx_Natuur},
    {"minerale gronden productiegrasland (extra)", &S::MinerEx_Graspr},
    {"minerale gronden snijmais (extra)", &S::MinerEx_Mais},
    {"minerale gronden akkerbouw (extra)", &S::MinerEx_Akker},
};
struct TMinerVeld {
    string_view label;
    float RecBodemMiner::*veld;
};
constexpr TMinerVeld kMinerVelden[] = {
    {"OS regio", &RecBodemMiner::Regio_OS},         {"SOC regio", &RecBodemMiner::Regio_SOC},
    {"Lutum regio", &RecBodemMiner::Regio_Lutum},   {"OS monsters", &RecBodemMiner::Monst_OS},
    {"SOC monsters", &RecBodemMiner::Monst_SOC},    {"Lutum monsters", &RecBodemMiner::Monst_Lutum},
    {"areaal OS regio", &RecBodemMiner::pcRegio_OS}, {"areaal Lutum regio", &RecBodemMiner::pcRegio_LUT},
    {"areaal CN regio", &RecBodemMiner::pcRegio_CN}, {"areaal OS monsters", &RecBodemMiner::pcMonst_OS},
    {"areaal Lutum monsters", &RecBodemMiner::pcMonst_LUT}, {"areaal CN monsters", &RecBodemMiner::pcMonst_CN},
    {"handmatig", &RecBodemMiner::pcHandm},
};
struct TOrganBodem {
    string_view label;
    const RecBodemOrgan S::*organ;
};
constexpr TOrganBodem kOrganBodems[] = {
    {"organische gronden natuurgrasland", &S::Organ_Natuur},
    {"organische gronden productiegrasland", &S::Organ_Graspr},
    {"organische gronden snijmais", &S::Organ_Mais},
    {"organische gronden akkerbouw", &S::Organ_Akker},
};
struct TOrganVeld {
    string_view label;
    float RecBodemOrgan::*veld;
};
constexpr TOrganVeld kOrganVelden[] = {
    {"kustvlakte", &RecBodemOrgan::pcKust},
    {"hooggelegen veen", &RecBodemOrgan::pcHoog},
    {"areaal regio", &RecBodemOrgan::pcRegio},
    {"areaal percelen", &RecBodemOrgan::pcPerceel},
};
struct TScheiding {
    string_view label;
    const RecScheiden S::*rec;
};
constexpr TScheiding kScheidingen[] = {
    {"Scheiden drijfmest graasdieren", &S::ScheidenDmGraas},
    {"Scheiden drijfmest staldieren", &S::ScheidenDmStal},
    {"Scheiden digestaat", &S::ScheidenDigest},
};

void Velden(const S& si, bool kringloop, std::string& uit) {
    for (const TBegrensdVeld& v : kVelden) {
        if ((v.kringloop && !kringloop) || (v.als && !(si.*v.als))) continue;
        if (v.aantal == 0) {
            if (const float w = v.waarde(si, 0); !BinnenGrens(w, v.grens)) MeldBuitenGrens(uit, v.label, w, v.grens);
            continue;
        }
        for (int nr = 1; nr <= v.aantal; ++nr)
            if (const float w = v.waarde(si, nr); !BinnenGrens(w, v.grens))
                MeldBuitenGrens(uit, std::string(v.label) + " " + IntNaarTekst(nr), w, v.grens);
    }
    if (!kringloop) return;
    auto veld = [&](string_view naam, string_view deel, float w) {
        if (!BinnenGrens(w, kProcent)) MeldBuitenGrens(uit, std::string(naam) + ": " + std::string(deel), w, kProcent);
    };
    for (const TBodemRecord& b : kMinerBodems)
        for (const TMinerVeld& v : kMinerVelden) veld(b.label, v.label, si.*b.miner.*v.veld);
    for (const TOrganBodem& b : kOrganBodems)
        for (const TOrganVeld& v : kOrganVelden) veld(b.label, v.label, si.*b.organ.*v.veld);
    for (const TScheiding& s : kScheidingen) {
        const RecScheiden& r = si.*s.rec;
        if (!r.jnScheiden) continue;
        veld(s.label, "hoeveelheid gescheiden (%)", r.HoevInPerc);
        veld(s.label, "rendement (%)", r.Rendement);
    }
}

// --- feed batches --------------------------------------------------------------------------------

// A list of feed batches with its stock and feed group.
struct TVoerLijst {
    string_view label;
    TvoerCat groep;
    std::span<const RecVoorraadPartij> (*partijen)(const S&);
};

template <int Lo, int Hi>
std::span<const RecVoorraadPartij> Reeks(const Arr<RecVoorraadPartij, Lo, Hi>& a) {
    return {a.data(), a.size()};
}

constexpr TVoerLijst kVoerLijsten[] = {
    {"Beginvoorraad graslandproducten", voer_gk, [](const S& s) { return Reeks(s.VrdBeginGk); }},
    {"Aanleg graslandproducten", voer_gk, [](const S& s) { return Reeks(s.VrdAanlegGk); }},
    {"Eindvoorraad graslandproducten", voer_gk, [](const S& s) { return Reeks(s.VrdEindGk); }},
    {"Beginvoorraad snijmais", voer_sm, [](const S& s) { return Reeks(s.VrdBeginSm); }},
    {"Aanleg snijmais", voer_sm, [](const S& s) { return Reeks(s.VrdAanlegSm); }},
    {"Eindvoorraad snijmais", voer_sm, [](const S& s) { return Reeks(s.VrdEindSm); }},
    {"Beginvoorraad overige ruwvoeders en bijproducten", voer_nt, [](const S& s) { return Reeks(s.VrdBeginNt); }},
    {"Aanleg overige ruwvoeders en bijproducten", voer_nt, [](const S& s) { return Reeks(s.VrdAanlegNt); }},
    {"Eindvoorraad overige ruwvoeders en bijproducten", voer_nt, [](const S& s) { return Reeks(s.VrdEindNt); }},
    {"Beginvoorraad krachtvoer", voer_kv, [](const S& s) { return Reeks(s.VrdBeginKv); }},
    {"Aanleg krachtvoer", voer_kv, [](const S& s) { return Reeks(s.VrdAanlegKv); }},
    {"Eindvoorraad krachtvoer", voer_kv, [](const S& s) { return Reeks(s.VrdEindKv); }},
    {"Beginvoorraad melkproducten", voer_mp, [](const S& s) { return Reeks(s.VrdBeginMp); }},
    {"Aanleg melkproducten", voer_mp, [](const S& s) { return Reeks(s.VrdAanlegMp); }},
    {"Eindvoorraad melkproducten", voer_mp, [](const S& s) { return Reeks(s.VrdEindMp); }},
};

constexpr unsigned Groep(TvoerCat g) { return 1u << static_cast<unsigned>(g); }
constexpr unsigned kAlleGroepen = Groep(voer_gk) | Groep(voer_sm) | Groep(voer_nt) | Groep(voer_kv) | Groep(voer_mp);

// A content typed on a batch, named as the input sheets name it, in the groups whose typed value
// the calculation reads (the others it computes from the norms, or does not use).
struct TVoerGehalte {
    string_view code;
    const std::string RecVoorraadPartij::*tekst;  // nullptr: the methane factor `ch4`
    int ch4;
    TVoerVal waarde;
    unsigned groepen;
    bool gram;  // grams per kg (else a value per kg: VEM, or one of its own unit)
};

constexpr TVoerGehalte kVoerGehalten[] = {
    {"DS", &RecVoorraadPartij::DS, 0, vw_DS, kAlleGroepen, true},
    {"VEM", &RecVoorraadPartij::VEM, 0, vw_VEM, kAlleGroepen, false},
    {"RE", &RecVoorraadPartij::RE, 0, vw_RE, kAlleGroepen, true},
    {"P", &RecVoorraadPartij::P, 0, vw_P, kAlleGroepen, true},
    {"RAS", &RecVoorraadPartij::RAS, 0, vw_RAS, Groep(voer_gk) | Groep(voer_sm), true},
    {"NDF", &RecVoorraadPartij::NDF, 0, vw_NDF, Groep(voer_gk) | Groep(voer_sm), true},
    {"ZET", &RecVoorraadPartij::ZET, 0, vw_ZET, Groep(voer_sm), true},
    {"SIL", &RecVoorraadPartij::SIL, 0, vw_SIL, Groep(voer_kv), false},
    {"BOV", &RecVoorraadPartij::BOV, 0, vw_BOV, Groep(voer_kv), false},
    {"CH4_0", nullptr, 1, vw_CH4, Groep(voer_nt) | Groep(voer_kv), false},
    {"CH4_40", nullptr, 2, vw_CH4, Groep(voer_nt) | Groep(voer_kv), false},
    {"CH4_80", nullptr, 3, vw_CH4, Groep(voer_nt) | Groep(voer_kv), false},
    {"CO2_bio", &RecVoorraadPartij::CO2b, 0, vw_CO2b, Groep(voer_nt) | Groep(voer_kv), false},
    {"CO2_fos", &RecVoorraadPartij::CO2f, 0, vw_CO2f, Groep(voer_nt) | Groep(voer_kv), false},
    {"CO2_luc", &RecVoorraadPartij::CO2l, 0, vw_CO2l, Groep(voer_nt) | Groep(voer_kv), false},
    {"CO2_ve", &RecVoorraadPartij::CO2v, 0, vw_CO2v, Groep(voer_nt) | Groep(voer_kv), false},
};

// The range of a typed content: up to the ceiling the input sheets allow for the group (no feed
// holds more), down to 0, or to the sheets' floor where that lies below 0 (a methane factor).
// A floor above 0 on the sheets marks an unusual feed, not an impossible one, so it is not
// applied here.
TGrens VoerGrens(TvoerCat groep, const TVoerGehalte& g) {
    float mn = 0, mx = 0;
    GetMinMax_Voer(groep, g.waarde, mn, mx, nullptr);
    const bool perProduct = groep == voer_kv || groep == voer_mp || g.waarde == vw_DS;
    string_view eenheid;
    if (g.gram)
        eenheid = perProduct ? "g per kg product" : "g per kg DS";
    else if (g.waarde == vw_VEM)
        eenheid = perProduct ? "per kg product" : "per kg DS";
    return {mn < 0 ? mn : 0, mx, eenheid};
}

bool HeeftHoeveelheid(const std::string& hoev, const std::string& verk) {
    return TekstNaarGetal(hoev) > 0 || TekstNaarGetal(verk) > 0;
}

// A batch's quantities (kg): at most what the largest farm stocks or feeds in a year.
constexpr TGrens kVoerHoeveelheid{0, 1e10f, "kg"};

void Voerpartijen(const S& si, std::string& uit) {
    for (const TVoerLijst& l : kVoerLijsten) {
        const std::span<const RecVoorraadPartij> partijen = l.partijen(si);
        for (std::size_t i = 0; i < partijen.size(); ++i) {
            const RecVoorraadPartij& p = partijen[i];
            // The batch's name is made only for a finding.
            auto partij = [&] {
                return std::string(l.label) + " partij " + IntNaarTekst(static_cast<long long>(i + 1)) + " (" +
                       p.Omschr + "): ";
            };
            // A negative quantity has its own message ("Voorraad mag niet negatief zijn").
            if (const float w = TekstNaarGetal(p.Hoev); !std::isfinite(w) || w > kVoerHoeveelheid.max) {
                MeldBuitenGrens(uit, partij() + "hoeveelheid", w, kVoerHoeveelheid);
                continue;
            }
            if (const float w = TekstNaarGetal(p.Verk); !std::isfinite(w) || w > kVoerHoeveelheid.max) {
                MeldBuitenGrens(uit, partij() + "verkoop", w, kVoerHoeveelheid);
                continue;
            }
            if (!HeeftHoeveelheid(p.Hoev, p.Verk)) continue;
            // The share of a silage lot from natural grassland, which only a lot laid in has (a
            // stock's lot keeps the window's -1 for none).
            if (l.groep == voer_gk && l.label.starts_with("Aanleg") && (p.PcNatuur < 0 || p.PcNatuur > 100))
                MeldBuitenGrens(uit, partij() + "aandeel natuurgrasland", static_cast<float>(p.PcNatuur), kProcent);
            for (const TVoerGehalte& g : kVoerGehalten) {
                if (!(g.groepen & Groep(l.groep))) continue;
                const float w = TekstNaarGetal(g.tekst ? p.*g.tekst : p.CH4[g.ch4]);
                const TGrens grens = VoerGrens(l.groep, g);
                if (BinnenGrens(w, grens)) continue;
                MeldBuitenGrens(uit, partij() + std::string(g.code), w, grens);
            }
        }
    }
}

// --- fertiliser and bedding batches --------------------------------------------------------------

struct TKunstmestGehalte {
    string_view label;
    const std::string RecKunstmestPartij::*tekst;
};
constexpr TKunstmestGehalte kKunstmestGehalten[] = {
    {"N-ammonium", &RecKunstmestPartij::Namm}, {"N-nitraat", &RecKunstmestPartij::Nnit},
    {"N-ureum", &RecKunstmestPartij::Nure},    {"P2O5", &RecKunstmestPartij::Fosf},
    {"K2O", &RecKunstmestPartij::Kali},        {"CaCO3", &RecKunstmestPartij::CaCO3},
    {"MgCO3", &RecKunstmestPartij::MgCO3},
};

// A batch's quantities (kg): a hundred thousand tonnes, more than any farm spreads in a year.
constexpr TGrens kKunstmestHoeveelheid{0, 1e8f, "kg"};

void Kunstmestpartijen(const S& si, std::string& uit) {
    for (int i = ArrKunstmesten::Laag; i <= ArrKunstmesten::Hoog; ++i) {
        const RecKunstmestPartij& p = si.Kunstmesten[i];
        if (TekstNaarGetal(p.Aanvoer) == 0 && TekstNaarGetal(p.Afvoer) == 0 && TekstNaarGetal(p.VrdBegin) == 0 &&
            TekstNaarGetal(p.VrdEind) == 0)
            continue;
        const std::string kop = "Kunstmest partij " + IntNaarTekst(i) + " (" + p.Omschr + "): ";
        // The grid takes any text: the quantities are held to what a farm can move in a year
        // (a negative one has its own message, on the application it gives).
        for (const auto& [label, tekst] : {std::pair{"aanvoer", &p.Aanvoer}, std::pair{"afvoer", &p.Afvoer},
                                           std::pair{"beginvoorraad", &p.VrdBegin}, std::pair{"eindvoorraad", &p.VrdEind}})
            if (const float w = TekstNaarGetal(*tekst); !std::isfinite(w) || w > kKunstmestHoeveelheid.max)
                MeldBuitenGrens(uit, kop + label, w, kKunstmestHoeveelheid);
        bool binnen = true;
        extended som = 0;
        for (const TKunstmestGehalte& g : kKunstmestGehalten) {
            const float w = TekstNaarGetal(p.*g.tekst);
            som += w;
            if (BinnenGrens(w, kProcent)) continue;
            binnen = false;
            MeldBuitenGrens(uit, kop + std::string(g.label) + "-gehalte", w, kProcent);
        }
        // The contents are shares of one product's mass: together at most the whole of it.
        if (binnen && Round(som) > 100)
            Meld(uit, "Totaal gehalten aan mineralen kan niet groter zijn dan 100 % voor kunstmestsoort: ", p.Omschr);
    }
}

// N and P of bedding, grams per kg.
constexpr TGrens kStrooiselGehalte{0, 100, "g per kg"};

void Strooiselpartijen(const S& si, std::string& uit) {
    for (int i = ArrStrooisels::Laag; i <= ArrStrooisels::Hoog; ++i) {
        const RecStrooiselPartij& p = si.Strooisels[i];
        if (TekstNaarGetal(p.Aanvoer) == 0 && TekstNaarGetal(p.Afvoer) == 0 && TekstNaarGetal(p.VrdBegin) == 0 &&
            TekstNaarGetal(p.VrdEind) == 0)
            continue;
        const std::string kop = "Strooisel partij " + IntNaarTekst(i) + " (" + p.Omschr + "): ";
        for (const auto& [label, tekst] : {std::pair{"N-gehalte", &p.N}, std::pair{"P-gehalte", &p.P}})
            if (const float w = TekstNaarGetal(*tekst); !BinnenGrens(w, kStrooiselGehalte))
                MeldBuitenGrens(uit, kop + label, w, kStrooiselGehalte);
    }
}

// --- the slurry additive -------------------------------------------------------------------------

// Litres of the nitrification inhibitor a hectare can take in a year: four doses of 2.5 litres,
// each treating 20 tonnes of slurry, so 80 tonnes per ha, more than any land receives.
constexpr float kLiterPerHa = 4 * 2.5f;

void Remmer(const S& si, const TRekenInvoer& ri, std::string& uit) {
    constexpr TGrens kLiters{0, 1e6f, "liter"};
    const std::pair<string_view, float> velden[] = {{"Beginvoorraad Vizura", si.VizuraVrdBegin},
                                                    {"Aanvoer Vizura", si.VizuraAanvoer},
                                                    {"Eindvoorraad Vizura", si.VizuraVrdEind}};
    bool binnen = true;
    for (const auto& [naam, w] : velden)
        if (!BinnenGrens(w, kLiters)) MeldBuitenGrens(uit, naam, w, kLiters), binnen = false;
    if (!binnen) return;
    // The slurry goes on the farm's own land, and the manure flows decide only later how much of
    // it on which: more than the farm's land can take was never used on it.
    const float opp = ri.OppBedrijf();
    const float max = static_cast<float>(static_cast<extended>(kLiterPerHa) * opp);
    const float gebruik = ri.VizuraVerbruik_ltr();
    if (Round(static_cast<extended>(gebruik) * 10) > Round(static_cast<extended>(max) * 10))
        Meld(uit, "Verbruik Vizura (begin + aanvoer - eind) ligt buiten het bereik [0.." + FormatFloat("0.#", max) +
                      "] liter",
             " (" + FormatFloat("0.#", kLiterPerHa) + " liter per ha, " + FormatFloat("0.##", opp) + " ha",
             "; opgegeven: " + FormatMeldingGetal(gebruik) + ").");
}

}  // namespace

void BevindingenBegrenzing(const TSchermInvoer& si, const TRekenInvoer& ri, std::string& bevindingen) {
    const bool kringloop = ri.jnRekenKringloop || ri.jnRekenMarvic;
    Velden(si, kringloop, bevindingen);
    VensterVeldenBinnenGrens(si, kringloop, bevindingen);
    Codes(si, ri, kringloop, bevindingen);
    Voerpartijen(si, bevindingen);
    if (!kringloop) return;
    Kunstmestpartijen(si, bevindingen);
    Strooiselpartijen(si, bevindingen);
    Remmer(si, ri, bevindingen);
}

}  // namespace tolvane
