/*
 * Puts Dutch words to the window's controls: a caption for a single control, the question a group
 * of radio buttons answers, a place in a table and a full name for use in a message. Opschrift
 * tries its sources in a fixed order, from text set at run time through the written list and the
 * design's text to rules that read the parts of a name. NaamInMelding searches the layout blocks
 * first and falls back on Opschrift. Both rest on exact, case-sensitive control names, so renaming
 * a control means renaming it here too. The tables are constant; the map of design captions is
 * built once, at its first use.
 */
#include "sheets/window/captions.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "sheets/window/inventory.h"

namespace tolvane {

namespace {

// Couples a control or group name to its words. It serves the list of captions below and the list
// of questions in VraagVanGroep. Both are searched from the top for an equal name, so with a name
// entered twice the first entry wins.
struct TOpschrift {
    // These are views on string literals, which live as long as the program, so VraagVanGroep can
    // hand its answer out without copying it. An entry made from a temporary string would be left
    // pointing at freed memory.
    std::string_view naam, tekst;
};

// The captions written for controls the design leaves without one, by name.
constexpr TOpschrift opschriften[] = {
    // Speed bar and menu.
    {"BtnProduktOndersteuning", "Produktondersteuning"},
    {"BtnHandleiding", "Handleiding"},
    {"BtnOverzichtFAQ", "FAQ"},
    {"BtnAchtergrondInformatie", "Rapport rekenregels VUM"},
    {"BtnSignalering", "Toon signaleringen"},
    {"BtnScreening", "Toon screening"},
    {"BtnInlezenXML", "xml <"},
    {"BtnUitvoerXML", "xml >"},
    {"BtnStudiegroep", "Studiegroep"},
    {"BtnDump", "Dump"},
    {"BtnVersturen", "Verzenden"},
    {"BtnControle", "NVWA"},
    {"CbxEvaluatie", "Evaluatie"},
    {"SttScreening", "Screening"},
    {"SttNavInvoer", "Navigator-invoer"},
    {"MitWebsite", "Website"},
    {"MitControleBestand", "NVWA-bestand maken"},
    {"MitSignaleringen", "Signaleringen opslaan in tekstbestand"},
    {"MitVersieControle", "&Versiecontrole uitvoeren"},
    {"MitBedrijfslogo", "&Bedrijfslogo aanpassen"},
    {"MitInlezenXML", "Inlezen van een XML-bestand"},
    {"MitOpslaanOutXML", "Uitvoer naar een XML-bestand"},
    {"MitOpslaanInpXML", "Invoer naar een XML-bestand"},
    {"MitMonteCarlo", "Uitvoeren Monte Carlo simulaties"},
    {"MitCheckScheiden", "Check mestscheiden"},
    {"MitConfrontatie", "Confrontatiematrix"},
    {"MitMeststromen", "Analyse meststromen"},
    {"MitCheckMest", "Check meststromen"},
    {"MitAutomat", "Verwerken multi-invoerbestand"},
    {"MitHandreikingZUZ", "Handreiking ZUZ melkvee"},
    {"MitAfdrukkennaarPDFbestand", "Afdrukken naar PDF-bestand"},
    {"MitRapportVUM", "Rapport rekenregels VUM"},
    {"MitCfpVoeders", "Overzicht CFP voedermiddelen"},
    {"MitOverzichtFAQ", "Veelgestelde vragen (FAQ)"},
    {"MitStudiegroep", "Bedrijf toevoegen aan studiegroep"},
    {"MitDump", "Export data toevoegen aan dumpfile"},
    // General sheet.
    {"CbxTypeBedrijf", "Type bedrijf"},
    {"CbxNormen", "Normen"},
    {"EdtOmschrijving", "Omschrijving"},
    {"ChkBioBedrijf", "Gecertificeerd volgens de geldende biologische regelgeving (SKAL)"},
    {"ChkScreenen", "Resultaten van VUM screenen op onrealistische waarden"},
    {"ChkPerc_Fosfaat", "Gewasarealen en fosfaatklassen (RVO)"},
    {"ChkPerc_Koolstof", "Bodemkoolstof en CO2-emissie bij organische gronden"},
    {"ChkPerc_Vruchtw", "Vruchtwisseling van grasland en bouwland"},
    {"ChkPilot_Pensferm", "Fokwaarde pensfermentatie"},
    {"EdtGemachtigde1", "Gemachtigde: naam"},
    {"EdtGemachtigde2", "Gemachtigde: nummer"},
    {"EdtGevolmachtigde1", "Gevolmachtigde: naam"},
    {"EdtGevolmachtigde2", "Gevolmachtigde: nummer"},
    {"SttScreenen", "Screening"},
    {"SttModule", "Berekening"},
    {"SttHandleiding", "Klik hier voor meer uitleg"},
    {"BtnToelHistorie", "?"},
    {"SttHistorie0", "Ombrisk over dit jaar"},
    {"SttHistorie1", "Ombrisk over vorig jaar"},
    {"SttHistorie2", "Ombrisk over twee jaar terug"},
    {"BtnHistorie1", "Selecteer"},
    {"BtnHistorie2", "Selecteer"},
    {"SttPilot", "Pilot"},
    {"SttDatum", "Einddatum"},
    {"SttOmVrdEind", "Eindvoorraad op"},
    {"PnlNavTonen", "Tonen in invoerschermen"},
    // Herd and milk.
    {"SpeLftJvAan", "Jongvee: leeftijd aanvoer"},
    {"SpeLftJvAfv", "Jongvee: leeftijd afvoer"},
    {"GrdStallen", "Huisvesting: dieren per stalsysteem"},
    {"SpeMelk3", "Melk, vervoederd aan kalveren"},
    {"SpeMelk4", "Melk, overig gebruik"},
    {"SpeFosfRecht", "Fosfaatrechten (kg P2O5)"},
    {"SttFosfRecht", "Fosfaatrechten"},
    {"SpeVgnWeidBMk", "Koeien, beperkt weiden: aandeel natuurgrasland (%)"},
    {"SpeVgnWeidOMk", "Koeien, onbeperkt weiden: aandeel natuurgrasland (%)"},
    {"SpeVgnZstvBMk", "Koeien, beperkt zomerstalvoeren: aandeel natuurgrasland (%)"},
    {"SpeVgnZstvOMk", "Koeien, onbeperkt zomerstalvoeren: aandeel natuurgrasland (%)"},
    {"SpeVgnCombiBMk", "Koeien, beperkt combinatie: aandeel natuurgrasland (%)"},
    {"SpeVgnCombiOMk", "Koeien, onbeperkt combinatie: aandeel natuurgrasland (%)"},
    {"SpeVgnWeidBPi", "Pinken, beperkt weiden: aandeel natuurgrasland (%)"},
    {"SpeVgnWeidOPi", "Pinken, onbeperkt weiden: aandeel natuurgrasland (%)"},
    {"SpeVgnWeidBKa", "Kalveren, beperkt weiden: aandeel natuurgrasland (%)"},
    {"SpeVgnWeidOKa", "Kalveren, onbeperkt weiden: aandeel natuurgrasland (%)"},
    {"SpeVgnWeidOvg", "Overige graasdieren: aandeel natuurgrasland (%)"},
    {"GrpDieren", "Melkvee"},
    {"GrpMelk", "Melkproductie"},
    {"GrpGrond", "Oppervlakte grond"},
    {"GrpMest", "Mest"},
    {"GrpBeweiding", "Weiden en zomerstalvoeren"},
    {"GrpHuisvesting", "Huisvesting"},
    {"GrpNormen", "Forfaitaire excretie"},
    {"SttnAfvDood", "Afvoer dood"},
    {"SttMelkprod", "Melkproductie"},
    {"SttnMelkstellen", "Aantal melkstellen"},
    {"BtnToelMelkStel", "?"},
    {"SttOxidatieMopex", "Opslagcapaciteit met methaanoxidatie (m3)"},
    {"BtnOxidatieMopex", "?"},
    {"LblOppGraspr", "Productiegrasland (ha)"},
    {"LblOppNatuur", "Natuurgrasland (ha)"},
    {"LblOppMais", "Snijmaisland (ha)"},
    {"LblOppAkker", "Akkerbouwland (ha)"},
    {"LblOppTotaal", "Totale oppervlakte"},
    {"LblOppBedrT", "Oppervlakte bedrijf (ha)"},
    {"LblPcGras", "Aandeel grasland (%)"},
    // Stocks.
    {"SttAanlegGk", "Graslandproducten"},
    {"SttAanlegSm", "Snijmaisproducten"},
    {"SttAanlegRv", "Overige ruwvoeders"},
    {"SttAanlegBp", "Bijproducten"},
    {"SttAanlegKv", "Krachtvoeders"},
    {"SttAanlegMp", "Melkproducten"},
    {"SttEindGk", "Graslandproducten"},
    {"SttEindSm", "Snijmaisproducten"},
    {"SttEindRv", "Overige ruwvoeders"},
    {"SttEindBp", "Bijproducten"},
    {"SttEindKv", "Krachtvoeders"},
    {"SttEindMp", "Melkproducten"},
    // Side branches.
    {"SttVoerstroom1", "Voerstroom"},
    {"SttVoerstroom2", "gescheiden"},
    {"SttOvgIntern1", "Aanvoer uit melkveetak"},
    {"SttOvgAanvoer1", "Aanvoer bedrijf"},
    {"SttOvgAfvoer1", "Afvoer bedrijf"},
    {"SttOvgraasDm1", "Aandeel drijfmest (%)"},
    {"PnlGraasdieren", "Overige graasdieren"},
    {"LblIntensiefDierTot", "Dieren: totalen"},
    {"LblIntensiefDierDrijf", "Dieren: drijfmest totaal"},
    {"LblIntensiefDierVast", "Dieren: vaste mest totaal"},
    {"LblExcrOvGraas1", "Overige graasdieren: ZUZ-excretie totaal N (kg)"},
    {"LblExcrOvGraas2", "Overige graasdieren: ZUZ-excretie totaal P2O5 (kg)"},
    {"LblOppAkker_AkkH", "Hoofdteelt op akkerbouwland totaal (ha)"},
    {"LblOppAkker_AkkV", "Volgteelt op akkerbouwland totaal (ha)"},
    {"LblOppAkker_Teelt", "Akkerbouw: oppervlakte totaal (ha)"},
    {"LblPcBlijGras", "Blijvend grasland vlg RVO"},
    {"LblMais_VolgG_Opp", "Graslandgewassen op snijmaisland (ha)"},
    {"LblAkker_VolgG_Opp", "Graslandgewassen op akkerbouwland (ha)"},
    {"LblGras_VolgM_Opp", "Snijmaisgewassen op grasland (ha)"},
    {"LblAkker_VolgM_Opp", "Snijmaisgewassen op akkerbouwland (ha)"},
    {"LblGras_VolgA_Opp", "Akkerbouwgewassen op grasland (ha)"},
    {"LblMais_VolgA_Opp", "Akkerbouwgewassen op snijmaisland (ha)"},
    {"EdtIntensiefDmStal0", "Netto mestproductie drijfmest (ton)"},
    {"EdtIntensiefDmStal1", "Netto mestproductie drijfmest (kg N)"},
    {"EdtIntensiefDmStal2", "Netto mestproductie drijfmest (kg P2O5)"},
    {"EdtIntensiefVmStal0", "Netto mestproductie vaste mest (ton)"},
    {"EdtIntensiefVmStal1", "Netto mestproductie vaste mest (kg N)"},
    {"EdtIntensiefVmStal2", "Netto mestproductie vaste mest (kg P2O5)"},
    {"EdtIntensiefStalBalGeh1", "Netto stalbalans: gehalte N (kg/ton)"},
    {"EdtIntensiefStalBalGeh2", "Netto stalbalans: gehalte P2O5 (kg/ton)"},
    {"EdtIntensiefDmStalGeh1", "Drijfmest: gehalte N (kg/ton)"},
    {"EdtIntensiefDmStalGeh2", "Drijfmest: gehalte P2O5 (kg/ton)"},
    {"EdtIntensiefVmStalGeh1", "Vaste mest: gehalte N (kg/ton)"},
    {"EdtIntensiefVmStalGeh2", "Vaste mest: gehalte P2O5 (kg/ton)"},
    {"PnlIntensiefJN", "Intensieve veeteelt aanwezig"},
    {"PnlIntensief", "Diercategorieën"},
    {"PnlIntensiefDetail", "Huisvesting - staltype (omgevingsregeling)"},
    {"PnlAkkerbouwBasis", "Gewassen en oppervlakte"},
    {"PnlAkkerbouwOogst", "Oogst"},
    {"PnlAkkerbouwToel", "Toelichting"},
    {"PnlAkkerHP", "Hoofdproducten"},
    {"PnlAkkerBP", "Bijproducten"},
    {"SpeAkkerOppBraak", "Braakliggend (ha)"},
    // Soil and crops.
    {"SpeOppGrasprCon", "Productiegrasland: continuteelt gras-/bouwland (ha)"},
    {"SpeOppGrasprWis1", "Productiegrasland: wv 1e jaars gras-/bouwland (ha)"},
    {"SpeGraspr_Grasfase", "Productiegrasland: aandeel graslandfase in rotatieduur (%)"},
    {"SpeOppMaisCon", "Snijmais: continuteelt gras-/bouwland (ha)"},
    {"SpeOppMaisWis1", "Snijmais: wv 1e jaars gras-/bouwland (ha)"},
    {"SpeMais_Grasfase", "Snijmais: aandeel graslandfase in rotatieduur (%)"},
    {"SpeOppMais_Vang0", "Snijmais: vanggewas niet-vlinderbloemigen (ha)"},
    {"SpeOppMais_Vang1", "Snijmais: vanggewas wel vlinderbloemigen (ha)"},
    {"SpeOppAkker_Vang0", "Akkerbouw: vanggewas niet-vlinderbloemigen (ha)"},
    {"SpeOppAkker_Vang1", "Akkerbouw: vanggewas wel vlinderbloemigen (ha)"},
    {"SpeOppGras_VolgM", "Grasland: volgteelt snijmaisgewassen (ha)"},
    {"SpeOppMais_VolgG", "Snijmais: volgteelt graslandgewassen (ha)"},
    {"SpeOppAkker_VolgG", "Akkerbouw: volgteelt graslandgewassen (ha)"},
    {"SpeOppAkker_VolgM", "Akkerbouw: volgteelt snijmaisgewassen (ha)"},
    {"EdtOppGras_VolgA", "Grasland: volgteelt akkerbouwgewassen (ha)"},
    {"EdtOppMais_VolgA", "Snijmais: volgteelt akkerbouwgewassen (ha)"},
    {"EdtOppAkker_VolgA", "Akkerbouw: volgteelt akkerbouwgewassen (ha)"},
    {"EdtOppGrasprWis", "Productiegrasland: wisselteelt gras-/bouwland (ha)"},
    {"EdtOppNatuurCon", "Natuurgrasland: continuteelt grasland (ha)"},
    {"EdtOppNatuurWis", "Natuurgrasland: wisselteelt grasland (ha)"},
    {"EdtOppMaisWis", "Snijmais: wisselteelt gras-/bouwland (ha)"},
    {"SpeGanzenOpp_Natuur", "Natuurgrasland: oppervlakte met ganzenschade (ha)"},
    {"SpeGanzenVraat_Natuur", "Natuurgrasland: totale schade ganzenvraat (kg ds)"},
    {"SpeGanzenOpp_Graspr", "Productiegrasland: oppervlakte met ganzenschade (ha)"},
    {"SpeGanzenVraat_Graspr", "Productiegrasland: totale schade ganzenvraat (kg ds)"},
    {"EdtGanzenOpp_Gras", "Totaal: oppervlakte met ganzenschade (ha)"},
    {"EdtGanzenVraat_Gras", "Totaal: totale schade ganzenvraat (kg ds)"},
    {"SpeMinerMonNatLut", "Monsters: minerale grond, natuurgrasland - Lutum"},
    {"SpeMinerMonGconLUT", "Monsters: minerale grond, grasland continu - Lutum"},
    {"SpeMinerMonGWisLUT", "Monsters: minerale grond, grasland wissel - Lutum"},
    {"SpeMinerMonBConLUT", "Monsters: minerale grond, bouwland continu - Lutum"},
    {"SpeMinerMonBWisLUT", "Monsters: minerale grond, bouwland wissel - Lutum"},
    {"SpeMinerMonNatCN", "Monsters: minerale grond, natuurgrasland - CN"},
    {"SpeMinerMonGconCN", "Monsters: minerale grond, grasland continu - CN"},
    {"SpeMinerMonGWisCN", "Monsters: minerale grond, grasland wissel - CN"},
    {"SpeMinerMonBConCN", "Monsters: minerale grond, bouwland continu - CN"},
    {"SpeMinerMonBWisCN", "Monsters: minerale grond, bouwland wissel - CN"},
    {"EdtMinerNatHand", "Natuurgrasland: handmatig gekoppeld"},
    {"EdtMinerGConHand", "Grasland continu: handmatig gekoppeld"},
    {"EdtMinerGWisHand", "Grasland wisselbouw: handmatig gekoppeld"},
    {"EdtMinerBConHand", "Bouwland continu: handmatig gekoppeld"},
    {"EdtMinerBWisHand", "Bouwland wisselbouw: handmatig gekoppeld"},
    {"SttVoorNa0", "Voorteelt"},
    {"SttVoorNa1", "Nateelt"},
    {"SttVoorNa2", "Crossteelt **"},
    {"SttVoorNa3", "Volgteelt"},
    {"GrpBodem", "Bodem"},
    {"GrpTeeltwijze", "Teeltwijze"},
    {"GrpVolgGewas", "Vanggewas en volgteelten"},
    {"GrpKlaver", "Klaver"},
    {"PnlTeeltKoto0", "Continuteelt"},
    {"PnlTeeltKoto1", "Wisselbouw"},
    {"PnlEleProd", "Eigen productie elektriciteit"},
    {"PnlGasProd", "Eigen productie biogas"},
    {"GrpGanzen", "Ganzenschade"},
    // Other harvest.
    {"RbtInvoerOogstGrasOpg", "opgeven"},
    {"RbtInvoerOogstMaisOpg", "opgeven"},
    {"RbtInvoerOogstAkkerOpg", "opgeven"},
    {"RbtInvoerOogstGrasNorm", "normatief"},
    {"RbtInvoerOogstMaisNorm", "normatief"},
    {"RbtInvoerOogstAkkerNorm", "normatief"},
    {"SttAanvoerVgN", "N (g/kg ds)"},
    {"SttAanvoerVgP", "P (g/kg ds)"},
    {"SttAanvoerVgV", "VEM (/kg ds)"},
    {"SttAfvN1", "N (g/kg ds)"},
    {"SttAfvN2", "N (g/kg product)"},
    {"SttAfvV1", "VEM (/kg ds)"},
    {"SttAfvV2", "P (g/kg product)"},
    {"GrpAfvoerVrd", "Afvoer veevoer uit beginvoorraad"},
    {"GrpAfvoerVoer", "Afvoer uit aangelegde voorraad"},
    {"GrpAfvoerAkker", "Afvoer akkerbouw producten"},
    {"GrpVoorNaOogst", "Oogst volgteelten"},
    // Manure processing.
    {"ChkScheidenDmGraas", "Drijfmest graasdieren"},
    {"ChkDmGraasOpg", "Gehalten mest opgeven"},
    {"ChkScheidenDmStal", "Drijfmest staldieren"},
    {"ChkDmStalOpg", "Gehalten mest opgeven"},
    {"ChkScheidenDigest", "Digestaat uit de vergister"},
    {"ChkVergistenBedrijf", "Vergisten op eigen bedrijf"},
    {"ChkVergistenExtern", "Vergisten op externe locatie"},
    {"RbtInvoerMethDmGraasDik", "dikke fractie"},
    {"RbtInvoerMethDmGraasRnd", "rendement"},
    {"RbtInvoerMethDmStalDik", "dikke fractie"},
    {"RbtInvoerMethDmStalRnd", "rendement"},
    {"RbtInvoerMethDigestDik", "dikke fractie"},
    {"RbtInvoerMethDigestRnd", "rendement"},
    {"RbtInvoerHoevDmGraasPerc", "percentage"},
    {"RbtInvoerHoevDmGraasTon", "ton"},
    {"RbtInvoerHoevDmStalPerc", "percentage"},
    {"RbtInvoerHoevDmStalTon", "ton"},
    {"RbtInvoerHoevDigestPerc", "percentage"},
    {"RbtInvoerHoevDigestTon", "ton"},
    {"GrpVergisten", "Vergisten"},
    {"GrpScheiden", "Mestscheiden"},
    {"GrpStrippen", "Strippen"},
    // Organic manure.
    {"ChkDmStal", "Staldieren drijfmest"},
    {"ChkVmStal", "Staldieren vaste mest"},
    {"ChkCompost", "Compost, champost"},
    {"ChkFracDun", "Gescheiden fractie dun"},
    {"ChkFracDik", "Gescheiden fractie dik"},
    {"ChkRenuWat", "Spuiwater, stripwater"},
    {"ChkMinConc", "Mineralenconcentraat"},
    {"ChkDigest", "Digestaat"},
    {"ChkOverig", "Overig"},
    {"SttOmEind", "Eindvoorraad"},
    {"SttOmAanv", "Aanvoer"},
    {"SttOmAfv", "Afvoer"},
    {"SttOmToed", "Toediening"},
    {"GrpOrgMest", "Organische mest"},
    {"SttFracDun1", "Gescheiden"},
    {"SttFracDun2", "fractie dun"},
    {"SttFracDik1", "Gescheiden"},
    {"SttFracDik2", "fractie dik"},
    {"SttRenuWat1", "Spuiwater"},
    {"SttRenuWat2", "stripwater"},
    {"SttMinConc1", "Mineralen"},
    {"SttMinConc2", "concentraat"},
    {"SttDigest1", "Digestaat"},
    {"SttOverig1", "Overig"},
    // Fertiliser.
    {"GrdKunstmest", "Kunstmest: partijen"},
    {"SttKmVrd", "Voorraad"},
    {"SttKmToed", "Toediening"},
    {"GrpKunstmest", "Kunstmest"},
    {"LblKmAanKali", "Aanvoer K2O (kg)"},
    {"LblKmAfvKali", "Afvoer K2O (kg)"},
    {"LblKmBvKali", "Beginvoorraad K2O (kg)"},
    {"LblKmEvKali", "Eindvoorraad K2O (kg)"},
    {"BtnToelKunstmest3", "?"},
    // Energy, bedding, milking.
    {"GrdStrooisel", "Strooisel: partijen"},
    {"ChkOxidatie", "Methaanoxidatie in externe mestopslag"},
    {"ChkEneElek", "Elektriciteit (kWh)"},
    {"ChkEneGas", "Aardgas (m3)"},
    {"ChkEneProp", "Propaan (ltr)"},
    {"ChkEneOlie", "Stookolie (ltr)"},
    {"ChkEneDies", "Diesel/loonwerk (ltr)"},
    {"RbtLoonwerkLx", "Verbruik loonwerk (ltr)"},
    {"SpeEneElekT", "Elektriciteit: levering totaal (kWh)"},
    {"SpeEneElekO", "Elektriciteit: verbruik overige takken (kWh)"},
    {"SpeEneGasT", "Aardgas: levering totaal (m3)"},
    {"SpeEneGasO", "Aardgas: verbruik overige takken (m3)"},
    {"SpeEnePropT", "Propaan: levering totaal (ltr)"},
    {"SpeEnePropO", "Propaan: verbruik overige takken (ltr)"},
    {"SpeEneOlieT", "Stookolie: levering totaal (ltr)"},
    {"SpeEneOlieO", "Stookolie: verbruik overige takken (ltr)"},
    {"SpeEneDiesT", "Diesel: levering totaal (ltr)"},
    {"SpeEneDiesO", "Diesel: verbruik overige takken (ltr)"},
    {"SpeEneLwLtrT", "Loonwerk: verbruik totaal (ltr)"},
    {"SpeEneLwLtrO", "Loonwerk: verbruik overige takken (ltr)"},
    {"CbxMelksysteem1", "Melkstaltype 1: toegepast melksysteem"},
    {"CbxMelksysteem2", "Melkstaltype 2: toegepast melksysteem"},
    {"CbxMelkMalen1", "Melkstaltype 1: aantal keren melken per dag"},
    {"CbxMelkMalen2", "Melkstaltype 2: aantal keren melken per dag"},
    {"CbxReiniging1", "Melkstaltype 1: type reiniging in AMS"},
    {"CbxReiniging2", "Melkstaltype 2: type reiniging in AMS"},
    {"CbxReinAfvoer1", "Melkstaltype 1: afvoer van reinigingswater melkstal"},
    {"CbxReinAfvoer2", "Melkstaltype 2: afvoer van reinigingswater melkstal"},
    {"CbxEnergieBron1", "Melkstaltype 1: energiebron warm water"},
    {"CbxEnergieBron2", "Melkstaltype 2: energiebron warm water"},
    {"ChkStal1", "Melkstaltype 1"},
    {"SpePcMelkstal1", "Melkstaltype 1: aandeel gemolken in dit type melkstal (%)"},
    {"SpenMelkstellen1", "Melkstaltype 1: aantal melkstellen totaal"},
    {"SpenAmsSystemen1", "Melkstaltype 1: aantal AMS-systemen totaal"},
    {"ChkStal2", "Melkstaltype 2"},
    {"SpePcMelkstal2", "Melkstaltype 2: aandeel gemolken in dit type melkstal (%)"},
    {"SpenMelkstellen2", "Melkstaltype 2: aantal melkstellen totaal"},
    {"SpenAmsSystemen2", "Melkstaltype 2: aantal AMS-systemen totaal"},
    {"SttWarmtewin", "Warmteterugwinning"},
    {"SttKoelen", "Voorkoelen"},
    {"PnlWarmtewin1", "Warmteterugwinning installatie"},
    {"PnlWarmtewin2", "Warmteterugwinning installatie"},
    {"PnlKoelen1", "Koelen van melk met voorkoeler"},
    {"PnlKoelen2", "Koelen van melk met voorkoeler"},
    {"SttEnergie", "Energie"},
    {"SttStrooi", "Strooisel"},
    {"SttCapMest", "Opslagcapaciteit mest"},
    {"GrpStrooisel", "Strooisel"},
    {"GrpEnergie", "Energie"},
    // Extra input.
    {"LblHistorie1", "Bestand vorig jaar"},
    {"LblHistorie2", "Bestand twee jaar terug"},
    {"ChkParamGrasVEMgat", "Vers grasopname in VEM-gat"},
    {"ChkRekenVEMgat", "Rekenen met VEM-gat"},
    {"SpeParamGrasOpn", "Vers grasopname koeien (kg ds/koe)"},
    {"SpeParamGrasVem", "Vers gras: gehalte VEM (vem/kg ds)"},
    {"SpeParamGrasRe", "Vers gras: gehalte RE (g/kg ds)"},
    {"SpeParamGrasP", "Vers gras: gehalte P (g/kg ds)"},
    {"SpeParamGrasCH4", "Vers gras: gehalte CH4 (g/kg ds)"},
    {"SpeHuiskavel", "Aandeel huiskavel (%)"},
    {"SpeGewFactor", "Factor gewicht"},
    {"SpeVemFactor", "Factor VEM"},
    {"SpeCorrectieCH4", "Correctiefactor CH4-pens agv selectie"},
    {"SpeOxidatieCH4", "CH4-reductie methaanoxidatie (%)"},
    {"SpeMinerVeen", "N-mineralisatie veengrond (kg N/ha)"},
    {"EdtOrganK_grond_dom", "Kleigrond: grondsoort dominant"},
    {"EdtOrganK_grond_dek", "Kleigrond: grondsoort dekking"},
    {"EdtOrganK_profiel_dom", "Kleigrond: profiel dominant"},
    {"EdtOrganK_profiel_dek", "Kleigrond: profiel dekking"},
    {"EdtOrganK_arche_dom", "Kleigrond: archetype dominant"},
    {"EdtOrganK_arche_dek", "Kleigrond: archetype dekking"},
    {"EdtOrganK_slootafs", "Slootafstand (m)"},
    {"EdtOrganK_maaiveld", "Maaiveldhoogte (m)"},
    {"EdtOrganK_zompeil", "Zomerpeil (m)"},
    {"EdtOrganK_winpeil", "Winterpeil (m)"},
    {"EdtOrganK_maatreg", "Maatregel"},
    {"EdtOrganK_drainondw", "Onderwaterdrainage"},
    {"EdtOrganK_draindruk", "Drukdrainage"},
    {"EdtOrganK_co2", "CO2-emissie (kg/ha)"},
    {"EdtOrganH_grond_dom", "Hoogveen: grondsoort dominant"},
    {"EdtOrganH_grond_dek", "Hoogveen: grondsoort dekking"},
    {"EdtOrganH_ontwat_dom", "Hoogveen: ontwatering dominant"},
    {"EdtOrganH_ontwat_dek", "Hoogveen: ontwatering dekking"},
    {"EdtOrganH_co2", "Hoogveen: CO2-emissie (kg/ha)"},
    {"ChkMaatStal1", "Aanwezigheid van een extra mestschuif / mestrobot"},
    {"ChkMaatStal2", "Intensiever schuiven (1x per uur) / schuif onderhoud (2x per jaar)"},
    {"ChkMaatStal3", "Spoelen met 10 liter water per m2 roosteroppervlakte"},
    {"ChkMaatStal4", "Verdunnen mest (1 op 1) in de kelder en bij mixen"},
    {"ChkMaatStal5", "Niet afdichten van de mixputten"},
    {"ChkMaatStal6", "Gescheiden mest in de ligboxen van koeien"},
    {"ChkMaatStal7", "Kalk in de ligboxen van koeien"},
    {"ChkMaatStal8", "ACNV (Automatische regeling gordijnstand) / beperken ventilatie"},
    {"ChkMaatToed1", "Verdunnen 1 deel water op 1 deel mest op klei en veen met sleepvoeten"},
    {"ChkMaatToed2", "In voorjaar en zomer 50% van de mest uitrijden onder gunstige omstandigheden"},
    {"ChkMaatToed3", "In alleen voorjaar 50% van de mest uitrijden onder gunstige omstandigen"},
    {"ChkMaatToed4", "Niet netjes werken met zodenbemester bij 50% van de uitgereden mest"},
    {"ChkMaatToed5", "Niet netjes werken met zodenbemester bij 100% van de uitgereden mest"},
    {"SpeMndSpoel", "Spoelen (mnd/jaar)"},
    {"SpeMndVerdun", "Verdunnen (mnd/jaar)"},
    {"GrpParamVUM", "Parameters"},
    {"SttParamGras", "Vers gras: eigen gehalten"},
    {"PnlParamGras", "Vers gras"},
    {"SttWeidAMS", "Weiden bij melkrobot"},
    {"PnlOpnVg", "Opname vers gras"},
    {"SttHuiskavel", "Huiskavel"},
    {"SttVemBeh", "VEM-behoefte"},
    {"PnlVemBeh", "VEM-behoefte"},
    {"SttGewicht", "Gewicht"},
    {"PnlGewicht", "Gewicht"},
    {"SttAffak", "Methaanoxidatie"},
    {"PnlOxidatie", "Methaanoxidatie"},
    {"SttPens", "Pensfermentatie"},
    {"PnlPens", "Pensfermentatie"},
    {"GrpMinerVeen", "Mineralisatie veengrond"},
    {"GrpBodemHydro", "Bodem en hydrologie"},
    {"GrpMaatregStal", "Maatregelen in de stal"},
    {"GrpMaatregToed", "Maatregelen bij toediening"},
    {"GrpNavigator", "Navigator-waarden"},
    // Navigator.
    {"GrdNavigator_Hfd", "Hoofdmeters"},
    {"GrdNavigator_Sub", "Submeters"},
    {"SpeDoelNavig1", "Streefwaarde mestafzet (kg N)"},
    {"SpeDoelNavig2", "Streefwaarde mestafzet (kg P2O5)"},
    {"SpeDoelNavig3", "Streefwaarde ammoniak per ha (kg NH3)"},
    {"SpeDoelNavig4", "Streefwaarde ammoniak per GVE (kg NH3)"},
    {"SpeDoelNavig5", "Streefwaarde broeikasgassen bedrijf (g CO2-eq/kg FPCM)"},
    {"SpeDoelNavig6", "Streefwaarde methaan bedrijf (g CO2-eq/kg FPCM)"},
    {"SpeDoelNavig7", "Streefwaarde broeikasgassen melk (g CO2-eq/kg FPCM)"},
    {"SpeDoelNavig8", "Streefwaarde methaan melk (g CO2-eq/kg FPCM)"},
    {"BtnNavigatorInit", "Leegmaken navigator-waarden"},
    {"GrdOm", "Organische mest per gewas"},
    {"GrdKm", "Kunstmest per gewas"},
    {"PnlScore10", "Score"},
    {"PnlSpeedbar", "Snelknoppen"},
    {"MnuHoofd", "Menu"},
    {"FrmBemesten", "Bemesting per gewas"},
    {"SttGemachtigde1", "Gemachtigde"},
    {"SttGemachtigde2", "Gemachtigde"},
    {"SttGevolmachtigde1", "Gevolmachtigde"},
    {"SttGevolmachtigde2", "Gevolmachtigde"},
    {"SpeVizuraBegin", "Beginvoorraad (ltr)"},
    {"SpeVizuraAanv", "Aanvoer (ltr)"},
    {"SpeVizuraEind", "Eindvoorraad (ltr)"},
    {"SpeOppZaaiGras", "Graslandvernieuwing, gras-gras (ha)"},
    {"SpeOppWisselB1", "Oppervlakte 1e jaars bouwland (ha)"},
    {"SpeOppContinuB", "Oppervlakte continu bouwland (ha)"},
    {"SpeOppAkkerWis1", "Akkerbouw: wv 1e jaars gras-/bouwland (ha)"},
    {"SpeOppAkkerCon", "Akkerbouw: continuteelt gras-/bouwland (ha)"},
    {"SpeAkker_Grasfase", "Akkerbouw: aandeel graslandfase in rotatieduur (%)"},
    {"EdtOppAkkerWis", "Akkerbouw: wisselteelt gras-/bouwland (ha)"},
};

// The position is the key: a row number r from a tag or a name reads entry r - 1. The 17 entries
// match the ranges 1 to 17 written out in PlaatsOpTag and Familie, so inserting a category means
// moving those bounds and the numbering of the controls along with it.
constexpr std::string_view graasdieren[] = {
    "Fokstieren, 1 jaar en ouder (cat. 104)", "Weide- en zoogkoeien (cat. 120)",
    "Startkalveren voor rosévlees of roodvlees (cat. 115)", "Rosékalveren, 3 mnd - slacht (cat. 116)",
    "Rosékalveren, 2 wkn - slacht (cat. 117)", "Roodvleesstieren, ca. 3 mnd - slacht (cat. 122)",
    "Fokschapen, incl. lammeren (cat. 550)", "Vleesschapen aangevoerd, < 4 mnd (cat. 551)",
    "Opfokooien en overige schapen, > 4 mnd (cat. 552)", "Melkgeiten (cat. 600)",
    "Opfokgeiten en vleesgeiten, < 4 mnd (cat. 601)", "Opfokgeiten en vleesgeiten, > 4 mnd (cat. 602)",
    "Pony's, incl. veulens < 6 mnd (cat. 941)", "Paarden, incl. veulens < 6 mnd (cat. 943)",
    "Ezels, incl. veulens < 6 mnd (cat. 961)", "Waterbuffels, koeien (cat. 991)", "Waterbuffels, jongvee (cat. 992)"};
// Rows 1 to 7 of the intensive categories, in the order of the control numbers: ChkIntensief4
// reads the fourth entry, "Vleesvarkens". The bound 7 is also written out in PlaatsOpTag, Familie
// and PlaatsInTabel, so a longer list needs a change there as well.
constexpr std::string_view intensief[] = {"Kraamzeugen (big tot spenen)", "Guste en dragende zeugen", "Gespeende biggen",
                                          "Vleesvarkens", "Leghennen", "Vleeskuikens", "Witvleeskalveren"};
// Sixteen crop groups, the last of them fallow land. The tick boxes and the area totals run to row
// 16, while the yield labels LblAkkerOHP and LblAkkerOBP stop at 15, because fallow land has no
// harvest to show.
constexpr std::string_view gewassen[] = {"GPS-granen", "Luzerne", "Rode klaver", "Bieten", "Mais", "Granen, grove korrel",
                                         "Granen, kleine korrel", "Graszaad", "Peulvruchten", "Aardappelen", "Pootgoed",
                                         "Uien en bloembollen", "Groenten, blad", "Groenten, overig", "Overige gewasgroep",
                                         "Braakliggend"};

// The land uses and other parts of names as words.
std::string_view Grondgebruik(char letter) {
    // The letter is the one that stands at a fixed place in names such as SpeBodemG2 and
    // EdtFrMoerM. The words returned are literals, so the view stays valid after the call.
    switch (letter) {
        case 'N': return "Natuurgrasland";
        case 'G': return "Productiegrasland";
        case 'M': return "Snijmais";
        case 'A': return "Akkerbouw";
    }
    // Another letter gives an empty view. The rule for the soil shares in Familie tests for that
    // before it builds a caption, so such a name goes on to the later rules.
    return {};
}

// The last digit of a SpeBodem name picks the entry, from 1 for veen up to 6 for löss. The first
// six rows of the table grondsoort further down follow the same order, so the two have to change
// together.
constexpr std::string_view grondsoorten[] = {"veen", "klei", "zand, nat (gt I - gt V)", "zand, matig droog (gt VI)",
                                             "zand, droog (gt VII - gt VIII)", "löss"};

// substr clips its count to what is there, so a name shorter than the prefix compares unequal
// instead of throwing.
bool BeginMet(std::string_view s, std::string_view v) { return s.substr(0, v.size()) == v; }
// The sizes are unsigned, so the length is compared first: with a name shorter than the ending the
// subtraction would wrap to a huge position and substr would throw.
bool EindigtOp(std::string_view s, std::string_view v) { return s.size() >= v.size() && s.substr(s.size() - v.size()) == v; }

// The number at the end of a name, or -1.
int Nummer(std::string_view s, std::size_t vanaf) {
    // One test covers two cases: a name that ends where the number should begin, and the npos that
    // find_first_of gives Familie for a name without digits. Both yield -1, which PlaatsOpTag
    // takes as no place.
    if (vanaf >= s.size()) return -1;
    int n = 0;
    for (std::size_t i = vanaf; i < s.size(); ++i) {
        // One other character in the tail rejects the whole number, so "305" is a tag and "3b" is
        // not. The cast is needed because isdigit is undefined for negative values, and a plain
        // char may be negative for bytes outside ASCII.
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
        // The digits are taken from left to right: for "305" n becomes 3, then 30, then 305.
        n = 10 * n + (s[i] - '0');
    }
    return n;
}

// Columns 1 to 5 of the grazing animals' table, chosen by the hundreds of a SpeGraas tag. Tag 504
// is column 5, row 4: the slurry share of "Rosékalveren, 3 mnd - slacht (cat. 116)".
constexpr std::string_view graasKolommen[] = {"Aanwezig gemiddeld (stuks)", "Aanvoer uit melkveetak (stuks)", "Aanvoer bedrijf (stuks)",
                                              "Afvoer bedrijf (stuks)", "Aandeel drijfmest (%)"};
// The hundreds of a LblGraas tag choose among these four. In the table they stand as columns 7 to
// 10, after the five inputs and the panel of column 6.
constexpr std::string_view graasLabels[] = {"Excretie forfait N (kg/dier)", "Excretie forfait P2O5 (kg/dier)",
                                            "ZUZ-excretie totaal N (kg)", "ZUZ-excretie totaal P2O5 (kg)"};
// The main crop comes first, then the follow crop by the land it grows on. The tag's hundreds
// choose the entry, so a change of order here would put the wrong head over existing controls.
constexpr std::string_view akkerKolommen[] = {"Hoofdteelt op akkerbouwland (ha)", "Volgteelt op akkerbouwland (ha)",
                                              "Volgteelt op snijmaisland (ha)", "Volgteelt op grasland (ha)"};
// Main products and by-products share these heads, for the Edt as well as the Spe controls: the
// column comes from the tag, the product from the name. The yield per hectare is not in the list
// because its labels carry the row alone as tag and get column 6 by a rule of their own.
constexpr std::string_view oogstKolommen[] = {"Veevoer (ton vers)", "Afvoer (ton)", "Overig, o.a. strooisel (ton)", "N-gehalte afvoer (g/kg)",
                                              "P-gehalte afvoer (g/kg)"};

std::string_view Rij(std::span<const std::string_view> rijen, int r) {
    // Rows count from 1; 0 or a number past the end gives an empty view instead of a read outside
    // the array. A caller may therefore leave the row untested: a SpeGraas control with tag 199
    // gets column 1 with an empty row head.
    return r >= 1 && r <= static_cast<int>(rijen.size()) ? rijen[static_cast<std::size_t>(r - 1)] : std::string_view();
}

// The place of a side-branch control in its page's table, from its name and tag (100 x column +
// row; the row's single controls carry the row, the slurry share of an intensive category 10 x
// row). Columns count from 1; column 0 is the row's own check box.
TTabelPlaats PlaatsOpTag(std::string_view n, int tag) {
    // The -1 that Nummer gives for a name without a number ends here, so c and r below cannot be
    // negative.
    if (tag < 0) return {};
    // Tag 305 gives column 3 and row 5; a bare row tag such as 12 gives column 0 and row 12. The
    // rules therefore test c where the tag codes a column and the whole tag where it holds the row
    // alone.
    const int c = tag / 100, r = tag % 100;
    // Both ends belong to the range. Where a column list is read with c - 1, this test is what
    // keeps the index inside it, so the upper bound has to equal the length of that list.
    auto in = [](int k, int van, int tot) { return k >= van && k <= tot; };
    // A tick box gets column 0 and no words. Familie asks here for columns above 0 and names these
    // boxes by rules of its own.
    if (BeginMet(n, "ChkGraas") && in(tag, 1, 17)) return {tag, 0, {}, {}, {}};
    // Tag 203 is row 3, column 2: "Aanvoer uit melkveetak (stuks)" for "Startkalveren voor
    // rosévlees of roodvlees (cat. 115)".
    if (BeginMet(n, "SpeGraas") && in(c, 1, 5)) return {r, c, graasKolommen[c - 1], Rij(graasdieren, r), {}};
    // The panel's tag is its row, so column 6 is written out. Because that is above 0, Opschrift
    // leaves such a panel without a caption of its own and its head speaks for it.
    if (BeginMet(n, "PnlGraas") && in(tag, 1, 17)) return {tag, 6, "Voerstroom gescheiden", Rij(graasdieren, tag), {}};
    // The shift by 6 puts the labels after the inputs and the panel: tag 203 is row 3, column 8,
    // with the head graasLabels[1], "Excretie forfait P2O5 (kg/dier)".
    if (BeginMet(n, "LblGraas") && in(c, 1, 4)) return {r, 6 + c, graasLabels[c - 1], Rij(graasdieren, r), {}};
    if (BeginMet(n, "ChkIntensief") && in(tag, 1, 7)) return {tag, 0, {}, {}, {}};
    if (BeginMet(n, "SpeIntensiefAanw") && in(tag, 1, 7)) return {tag, 1, "Gemiddeld aanwezige dieren (stuks)", Rij(intensief, tag), {}};
    // This tag is ten times the row: 40 stands for row 4, and 41 is turned away because it is no
    // multiple of ten. It has to be divided before it can choose a category. The column number 1
    // is shared with SpeIntensiefAanw, so the head is what tells the two apart.
    if (BeginMet(n, "SpeIntensiefHuis") && tag % 10 == 0 && in(tag / 10, 1, 7))
        return {tag / 10, 1, "Aandeel drijfmest (% dieren)", Rij(intensief, tag / 10), {}};
    // Column 2 here and column 4 in the rule below leave 3 open. That is the place of the
    // information button, which is recognised by its kind and its parent as well and is therefore
    // placed by PlaatsInTabel.
    if (BeginMet(n, "CbxIntensiefHuis") && in(tag, 1, 7))
        return {tag, 2, "Huisvesting - staltype (omgevingsregeling)", Rij(intensief, tag), {}};
    if (BeginMet(n, "LblIntensiefHuis") && in(tag, 1, 7)) return {tag, 4, "Omschrijving stal", Rij(intensief, tag), {}};
    if (BeginMet(n, "ChkAkker") && in(tag, 1, 16)) return {tag, 0, {}, {}, {}};
    // The tag is coded as with the grazing animals: 402 is column 4, row 2, luzerne as a follow
    // crop on grassland.
    if (BeginMet(n, "SpeAkkerOpp") && in(c, 1, 4)) return {r, c, akkerKolommen[c - 1], Rij(gewassen, r), {}};
    // The tag of a total holds the row alone, so its column, the one after the four areas, is
    // written out.
    if (BeginMet(n, "LblAkkerOpp") && in(tag, 1, 16)) return {tag, 5, "Totaal (ha)", Rij(gewassen, tag), {}};
    // Four prefixes share one rule: two kinds of control, each for main products and for
    // by-products. They differ in their product word alone, which is taken from the prefix and not
    // from the tag.
    for (std::string_view v : {"EdtAkkerOHP", "SpeAkkerOHP", "EdtAkkerOBP", "SpeAkkerOBP"})
        if (BeginMet(n, v) && in(c, 1, 5)) {
            // Nine characters are skipped, "EdtAkkerO" or "SpeAkkerO", which leaves "HP" or "BP".
            // Tag 204 on an OHP name thus becomes row 4, column 2: Bieten, hoofdproduct, with the
            // head "Afvoer (ton)".
            const std::string_view product = v.substr(9) == "HP" ? "hoofdproduct" : "bijproduct";
            return {r, c, oogstKolommen[c - 1], Rij(gewassen, r), product};
        }
    // The yields are labels with the row as tag. They end at row 15, where the other crop rules
    // with a bare row tag go on to 16.
    for (std::string_view v : {"LblAkkerOHP", "LblAkkerOBP"})
        if (BeginMet(n, v) && in(tag, 1, 15))
            return {tag, 6, "Opbrengst totaal (kg/ha)", Rij(gewassen, tag), v.substr(9) == "HP" ? "hoofdproduct" : "bijproduct"};
    // A name or tag outside the rules gets a default place. PlaatsInTabel then sees a column below
    // zero and tries its own rule.
    return {};
}

// Captions of families of like controls, from the parts of their names.
std::string Familie(std::string_view n) {
    // Yes/no and norm/registration pairs.
    for (std::string_view eind : {"Ja", "Ja1", "Ja2"})
        if (BeginMet(n, "Rbt") && EindigtOp(n, eind)) return "ja";
    // The yes and no endings have to be tested before the RbtGraas rule near the end. RbtGraasNee
    // is eleven characters long and would pass the length test there; Nummer would give -1 for
    // "Nee", -1 / 100 is 0, and the button would read "ja".
    for (std::string_view eind : {"Nee", "Nee1", "Nee2"})
        if (BeginMet(n, "Rbt") && EindigtOp(n, eind)) return "nee";
    // The two answers for an energy source differ in their ending, so one rule serves the sources
    // together: RbtEneGasNorm reads "norm". Which source is meant is told by the group's question
    // in VraagVanGroep.
    if (BeginMet(n, "RbtEne") && EindigtOp(n, "Norm")) return "norm";
    // "registratie" is the word for the ending Spec; the table energie heads the same buttons
    // "Registratie", so the two should keep the same word.
    if (BeginMet(n, "RbtEne") && EindigtOp(n, "Spec")) return "registratie";
    // Soil-type shares: land use by soil type.
    if (BeginMet(n, "SpeBodem") && n.size() == 10) {
        // Subtracting '1' turns the digit into an index. SpeBodemG2 has G at place 8 and 2 at
        // place 9, so s is 1 and the caption becomes "Productiegrasland: klei (%)".
        const int s = n[9] - '1';
        // Both parts are tested before use: a letter Grondgebruik does not know gives an empty
        // word, and a last character other than 1 to 6 falls outside 0 to 5. Such a name goes on
        // to the rules below.
        if (!Grondgebruik(n[8]).empty() && s >= 0 && s < 6)
            return std::string(Grondgebruik(n[8])) + ": " + std::string(grondsoorten[s]) + " (%)";
    }
    // The prefix is nine characters long, so with a length of ten n[9] exists and is the last one.
    // EdtFrMoerM becomes "Snijmais: fractie moerige grond in klei/zand".
    if (BeginMet(n, "EdtFrMoer") && n.size() == 10) return std::string(Grondgebruik(n[9])) + ": fractie moerige grond in klei/zand";
    if (BeginMet(n, "EdtOrgan") && n.size() == 15 && n[10] == '_')
        return std::string(Grondgebruik(n[9])) + (EindigtOp(n, "Some") ? ": methode SOMERS (%)" : ": methode Kuikman (%)");
    // These are the land uses as the control names spell them, longer than the single letter of
    // the rules above. The loop translates the spelling back to that letter so that the words come
    // from Grondgebruik here too.
    for (std::string_view w : {"Natuur", "Graspr", "Mais", "Akker"}) {
        const std::string v = "EdtOrgan" + std::string(w);
        // The letter is the first one of the name's word. The last branch stands for Akker without
        // a test, so a fifth word in the loop would need a branch of its own or be captioned as
        // arable land.
        const char l = w == "Natuur" ? 'N' : w == "Graspr" ? 'G' : w == "Mais" ? 'M' : 'A';
        // The whole name is compared, not its beginning: EdtOrganMaisReg gives "Snijmais:
        // organische grond regiospecifiek", and a longer name with the same start does not match.
        if (n == v + "Reg") return std::string(Grondgebruik(l)) + ": organische grond regiospecifiek";
        if (n == v + "Prc") return std::string(Grondgebruik(l)) + ": organische grond perceelspecifiek";
    }
    // Mineral soils: region and samples per land column.
    if (BeginMet(n, "EdtMiner")) {
        // The rest after "EdtMiner" is taken apart from the left: first the land column, then Reg
        // or Mon, then a digit. For EdtMinerGWisMon3 it starts as "GWisMon3" and is "Mon3" once
        // the column has been found.
        std::string_view rest = n.substr(8);
        std::string kolom;
        for (auto [d, w] : {std::pair{"Nat", "Natuurgrasland"}, {"GCon", "Grasland continu"}, {"GWis", "Grasland wisselbouw"},
                            {"BCon", "Bouwland continu"}, {"BWis", "Bouwland wisselbouw"}})
            if (BeginMet(rest, d)) kolom = w, rest = rest.substr(std::string_view(d).size());
        // The last character is taken for a digit without a test here. Another one gives a value
        // outside 1 to 3, as the d of "Hand" gives 52, and the next line turns it away.
        const int nr = rest.empty() ? -1 : rest.back() - '0';
        // A caption needs all three parts. Without a known column, without Reg or Mon, or with
        // another number the name goes on to the later rules.
        if (!kolom.empty() && (BeginMet(rest, "Reg") || BeginMet(rest, "Mon")) && nr >= 1 && nr <= 3) {
            constexpr std::string_view delen[] = {"dekking OS (%)", "dekking Lutum (%)", "dekking CN (%)"};
            // The digits count from 1, the list from 0: EdtMinerGWisMon3 becomes "Grasland
            // wisselbouw: grondmonsters dekking CN (%)".
            return kolom + (BeginMet(rest, "Reg") ? ": regiospecifiek " : ": grondmonsters ") + std::string(delen[nr - 1]);
        }
    }
    // Milk by kind.
    for (auto [voor, woord] : {std::pair{"SpeVet", "Vetgehalte (%)"}, {"SpeEiwit", "Eiwitgehalte (%)"},
                               {"SpeFosfor", "Fosforgehalte (mg/100 g)"}, {"SpeUreum", "Melkureumgehalte (mg/100 g)"}}) {
        // Nummer reads the tail as a whole, so SpeVet12 would be 12 and get no caption, where a
        // look at the last character would have taken it for 2.
        const int nr = BeginMet(n, voor) ? Nummer(n, std::string_view(voor).size()) : -1;
        // The number is the destination of the milk: 1 for the factory, 2 for the home dairy.
        // SpeUreum1 becomes "Leverantie fabriek: Melkureumgehalte (mg/100 g)". The table melk has
        // the same two columns.
        if (nr == 1) return std::string("Leverantie fabriek: ") + woord;
        if (nr == 2) return std::string("Zelf-zuivelen: ") + woord;
    }
    // Substrate of digestion.
    if (BeginMet(n, "SpeSubstraat_")) {
        // Thirteen is the length of the prefix with its underscore. What is left, such as "VrdB1",
        // begins with the flow and ends in the quantity.
        const std::string_view rest = n.substr(13);
        // The digits start at 0 here, for the tons, unlike the land and milk names above that
        // start at 1. An empty rest gives -1, because back() may not be called on an empty view.
        const int nr = rest.empty() ? -1 : rest.back() - '0';
        // Totals of the co-substrates: their nitrogen and phosphorus in kg, not per ton.
        constexpr std::string_view delen[] = {"hoeveelheid (ton)", "stikstof (kg N)", "fosfor (kg P)"};
        // VrdB and VrdE are compared up to their last letter, because the three they share does
        // not tell the opening stock from the closing one.
        std::string_view wat = BeginMet(rest, "VrdB") ? "beginvoorraad" : BeginMet(rest, "VrdE") ? "eindvoorraad"
                               : BeginMet(rest, "Aan") ? "aanvoer" : BeginMet(rest, "Afv") ? "afvoer" : "";
        // SpeSubstraat_VrdB1 becomes "Co-substraat beginvoorraad: stikstof (kg N)". A flow outside
        // the four or a last character other than 0 to 2 yields nothing here.
        if (!wat.empty() && nr >= 0 && nr <= 2) return "Co-substraat " + std::string(wat) + ": " + std::string(delen[nr]);
    }
    // Bedding per animal group and kind.
    if (BeginMet(n, "SpeStrooi") && n.size() == 11) {
        // The length of eleven tested above makes both places valid: the letter at 9 is the kind
        // of bedding, the digit at 10 the animal group.
        const char soort = n[9];
        const int nr = n[10] - '0';
        constexpr std::string_view groepen[] = {"melkvee", "overige graasdieren", "intensieve veehouderij"};
        std::string_view wat = soort == 'S' ? "Stro" : soort == 'Z' ? "Zaagsel" : soort == 'K' ? "Kalk" : soort == 'O' ? "Overig strooisel" : "";
        // SpeStrooiZ2 becomes "Zaagsel voor overige graasdieren (%)". An unknown letter or a group
        // outside 1 to 3 leaves the name to the later rules.
        if (!wat.empty() && nr >= 1 && nr <= 3) return std::string(wat) + " voor " + std::string(groepen[nr - 1]) + " (%)";
    }
    // Methods of applying mineral concentrate, by land.
    if (BeginMet(n, "SpeMethMcGras")) return "Grasland: toedieningsmethode " + std::to_string(Nummer(n, 13)) + " (%)";
    // The method is given by its number and not by its words: SpeMethMcBouw2 becomes "Bouwland:
    // toedieningsmethode 2 (%)". The words of the slurry methods in the tables further down belong
    // to the SpeMethDm names.
    if (BeginMet(n, "SpeMethMcBouw")) return "Bouwland: toedieningsmethode " + std::to_string(Nummer(n, 13)) + " (%)";
    // Feed removal: rows by product and stock, columns by content.
    if (BeginMet(n, "EdtAfvoer")) {
        // The name is read from the left: the row's code comes off first, and what remains has to
        // be exactly one of four quantities.
        std::string_view rest = n.substr(9);
        std::string rij;
        for (auto [d, w] : {std::pair{"Gkn2", "Natuurgrasland, aangelegde voorraad"}, {"Gkp2", "Productiegrasland, aangelegde voorraad"},
                            {"Gk1", "Graslandproducten, beginvoorraad"}, {"Sm1", "Snijmais, beginvoorraad"},
                            {"Sm2", "Snijmais, aangelegde voorraad"}, {"Ov1", "Overig veevoer, beginvoorraad"},
                            {"Ov2", "Overig veevoer, aangelegde voorraad"}, {"Ov3", "Akkerbouw hoofdproducten"},
                            {"Ov4", "Akkerbouw bijproducten"}})
            if (rij.empty() && BeginMet(rest, d)) rij = w, rest = rest.substr(std::string_view(d).size());
        // A name whose code is not in the list is not captioned here. The SpeAfvoer names of the
        // same table do not reach this rule, as the prefix asks for Edt.
        if (!rij.empty()) {
            // The remainder is compared as a whole, so "N" does not catch a longer word that
            // begins with it.
            if (rest == "Hoev") return "Afvoer " + rij + " (kg)";
            if (rest == "N") return "Afvoer " + rij + ": N (g/kg)";
            if (rest == "P") return "Afvoer " + rij + ": P (g/kg)";
            // The energy value is counted per kg of dry matter, the nitrogen and phosphorus above
            // per kg. EdtAfvoerGkp2Vem becomes "Afvoer Productiegrasland, aangelegde voorraad: VEM
            // (/kg ds)".
            if (rest == "Vem") return "Afvoer " + rij + ": VEM (/kg ds)";
        }
    }
    // Follow-crop harvests: land + "_Volg" + product + "_" + quantity.
    if (const std::size_t p = n.find("_Volg"); BeginMet(n, "Spe") && p != std::string_view::npos && n.size() == p + 8) {
        // p is where "_Volg" begins, so the land is what lies between "Spe" and p. In
        // SpeMais_VolgG_H p is 7 and the land "Mais".
        const std::string_view land = n.substr(3, p - 3);
        // Five characters make up "_Volg", so the product stands at p + 5 and the quantity, after
        // another underscore, at p + 7. The length test above makes that the last character. It
        // also keeps area fields such as SpeOppMais_VolgG out: p is 10 there and the name has 16
        // characters, not 18.
        const char product = n[p + 5], grootheid = n[p + 7];
        std::string_view op = land == "Gras" ? "grasland" : land == "Mais" ? "snijmaisland" : land == "Akker" ? "akkerbouwland" : "";
        std::string_view wat = product == 'G' ? "Graslandproduct" : product == 'M' ? "Snijmais" : product == 'A' ? "Akkerbouwproduct" : "";
        std::string_view hoe = grootheid == 'H' ? "opbrengst (kg ds/ha)" : grootheid == 'N' ? "N (g/kg ds)" : grootheid == 'P' ? "P (g/kg ds)"
                               : grootheid == 'V' ? "VEM (/kg ds)" : "";
        // One unknown part is enough to drop the caption, so a half-read name is not shown.
        // SpeMais_VolgG_H becomes "Graslandproduct op snijmaisland: opbrengst (kg ds/ha)".
        if (!op.empty() && !wat.empty() && !hoe.empty()) return std::string(wat) + " op " + std::string(op) + ": " + std::string(hoe);
    }
    // The rows of the side-branch tables and the feed-stock grids.
    if (BeginMet(n, "ChkGraas")) {
        // The number is taken from the name and not from the tag, since Familie knows nothing but
        // the name. ChkGraas7 reads entry 6, "Fokschapen, incl. lammeren (cat. 550)".
        const int nr = Nummer(n, 8);
        if (nr >= 1 && nr <= 17) return std::string(graasdieren[nr - 1]);
    }
    if (BeginMet(n, "ChkIntensief")) {
        // Twelve is the length of "ChkIntensief". A name without a number gives -1 and fails the
        // range test that follows.
        const int nr = Nummer(n, 12);
        if (nr >= 1 && nr <= 7) return std::string(intensief[nr - 1]);
    }
    if (BeginMet(n, "ChkAkker")) {
        // The crops have 16 rows, so the number may take two digits: ChkAkker12 gives "Uien en
        // bloembollen".
        const int nr = Nummer(n, 8);
        if (nr >= 1 && nr <= 16) return std::string(gewassen[nr - 1]);
    }
    for (auto [voor, voorraad] : {std::pair{"GrdBegin", "Beginvoorraad"}, {"GrdAanleg", "Aangelegde voorraad"}, {"GrdEind", "Eindvoorraad"}})
        if (BeginMet(n, voor)) {
            // The group is what follows the stock's prefix; the same two-letter codes end the
            // button names registered for the stock sheets.
            const std::string_view groep = n.substr(std::string_view(voor).size());
            std::string_view wat = groep == "Gk" ? "graslandproducten" : groep == "Sm" ? "snijmaisproducten"
                                   : groep == "Nt" ? "overige ruwvoeders en natte bijproducten" : groep == "Kv" ? "krachtvoeders"
                                   : groep == "Mp" ? "melkproducten" : "";
            // GrdEindKv becomes "Eindvoorraad: krachtvoeders". A grid with another ending gets no
            // words from this rule, and no other prefix in the list can match it.
            if (!wat.empty()) return std::string(voorraad) + ": " + std::string(wat);
        }
    // Fertiliser per land use: quantity and land from the name's parts.
    if (BeginMet(n, "Edt") && n.size() > 7) {
        // The land stands at the end of these names, so it is tested as an ending, and what lies
        // between "Edt" and the land is the quantity.
        for (auto [land, woord] : {std::pair{"Gras", "productiegrasland"}, {"Natuur", "natuurgrasland"}, {"Mais", "snijmaisland"}, {"Akker", "akkerbouwland"}}) {
            if (!EindigtOp(n, land)) continue;
            // The two known ends are cut off: EdtNammGras has 11 characters, and 11 - 3 - 4 leaves
            // the four of "Namm". The ending has been tested just before, so the subtraction
            // cannot go below zero.
            const std::string_view wat = n.substr(3, n.size() - 3 - std::string_view(land).size());
            std::string_view stof = wat == "Hoev" ? "kunstmest (kg)" : wat == "Namm" ? "ammonium-N (kg N)" : wat == "Nnit" ? "nitraat-N (kg N)"
                                    : wat == "Nure" ? "ureum-N (kg N)" : wat == "Fosf" ? "fosfaat (kg P2O5)" : wat == "Kali" ? "kali (kg K2O)"
                                    : wat == "Lime" ? "kalk (kg)" : wat == "Dolo" ? "dolomiet (kg)" : "";
            // EdtNammGras becomes "Kunstmest op productiegrasland: ammonium-N (kg N)". With an
            // unknown quantity the loop goes on and the later rules get their turn, which matters
            // because many other names begin with Edt.
            if (!stof.empty()) return "Kunstmest op " + std::string(woord) + ": " + std::string(stof);
        }
    }
    // Side-branch tables: a column head per tag column.
    // Organic manure applied per hectare of a land use.
    if (BeginMet(n, "Edt") && EindigtOp(n, "TonHa")) {
        // Eight characters go: three of "Edt" in front and five of "TonHa" at the end.
        // EdtDmGraasMaisTonHa leaves "DmGraasMais".
        std::string_view rest = n.substr(3, n.size() - 8);
        for (auto [soort, woord] : {std::pair{"DmGraas", "drijfmest graasdieren"}, {"VmGraas", "vaste mest graasdieren"},
                                    {"FracDun", "gescheiden fractie dun"}, {"FracDik", "gescheiden fractie dik"}})
            if (BeginMet(rest, soort)) {
                // After the kind of manure has been removed the remainder has to be exactly a
                // land. The kind is matched from the front because DmGraas itself contains
                // "Graas", which a search for the land inside the name could mistake.
                const std::string_view land = rest.substr(std::string_view(soort).size());
                std::string_view op = land == "Gras" ? "productiegrasland" : land == "Natuur" ? "natuurgrasland" : land == "Mais" ? "maisland"
                                      : land == "Akker" ? "akkerland" : "";
                // EdtDmGraasMaisTonHa becomes "Toediening drijfmest graasdieren op maisland
                // (ton/ha)". Kinds of manure outside the four in the list are left to the table
                // toedieningOm.
                if (!op.empty()) return "Toediening " + std::string(woord) + " op " + std::string(op) + " (ton/ha)";
            }
    }
    // Side-branch tables: the row's category or crop with the column's head.
    if (BeginMet(n, "RbtGraas") && n.size() >= 11) return Nummer(n, 8) / 100 == 1 ? "nee" : "ja";
    // The number in the name, from its first digit to its end, is used as if it were the tag,
    // because the real tag is not known here. A name without digits gives npos, Nummer turns that
    // into -1 and PlaatsOpTag finds no place. Column 0 is left out, since the tick boxes have been
    // named above.
    if (const TTabelPlaats p = PlaatsOpTag(n, Nummer(n, n.find_first_of("0123456789"))); p.kolom > 0) {
        // The row comes first, then the product where there is one. A crop name with OHP and the
        // number 204 gives "Bieten, hoofdproduct".
        std::string rij(p.rijKop);
        if (!p.product.empty()) rij += ", " + std::string(p.product);
        // The column's head closes the caption: "Bieten, hoofdproduct: Afvoer (ton)". If the row
        // number lies outside the list, its head is empty and the colon goes with it.
        return (rij.empty() ? "" : rij + ": ") + std::string(p.kop);
    }
    // No rule knows the name. NaamInMelding then shows the bare control name.
    return {};
}

// The caption a control is declared with, so that one the window sets later can be told from it.
std::string_view OntwerpBijschrift(std::string_view naam) {
    // The map is filled at the first call and kept, so later calls cost one lookup instead of a
    // walk through the inventory. It holds views, so the texts of the inventory's rows have to
    // stay alive for as long as the program asks for captions.
    static const std::unordered_map<std::string_view, std::string_view> ontwerp = [] {
        std::unordered_map<std::string_view, std::string_view> m;
        // emplace leaves an existing entry alone, so of two rows with the same name the first
        // one's caption counts.
        for (const TControlRij& r : InventarisHoofdvenster()) m.emplace(r.naam, r.bijschrift);
        return m;
    }();
    const auto o = ontwerp.find(naam);
    // A name outside the inventory has an empty design caption. Opschrift then takes whatever
    // words the control bears for text set at run time.
    return o == ontwerp.end() ? std::string_view{} : o->second;
}

}  // namespace

// The group is the part its radio buttons have in common, such as RbtVoorkoelen2 for the pair
// RbtVoorkoelenNee2 and RbtVoorkoelenJa2. The buttons themselves get "ja" or "nee" from Familie;
// the question gives those answers their meaning.
std::string_view VraagVanGroep(std::string_view groep) {
    // The number of a parlour type belongs to the group name, so each type has its own entry. The
    // groups for the separation of manure share "Invoermethode" and "Hoeveelheid in", because the
    // stream is named by the head of its column.
    static constexpr TOpschrift vragen[] = {
        {"RbtGraas", "Overige graasdieren aanwezig"},
        {"RbtIntensief", "Intensieve veeteelt aanwezig"},
        {"RbtAkkerbouw", "Akkerbouw aanwezig"},
        {"RbtStrippen", "Strippen"},
        {"RbtVergisten", "Vergisten"},
        {"RbtScheiden", "Mestscheiden"},
        {"RbtGasProd", "Eigen productie gas"},
        {"RbtEleProd", "Eigen productie elektriciteit"},
        {"RbtParamGras", "Eigen gehalten vers gras"},
        {"RbtOpnVg", "Opname vers gras opgeven"},
        {"RbtGewicht", "Rekenen met eigen gewicht"},
        {"RbtVemBeh", "Rekenen met eigen VEM-behoefte"},
        {"RbtPens", "Correctie pensfermentatie"},
        {"RbtOxidatie", "Methaanoxidatie"},
        {"RbtMiner", "Eigen N-mineralisatie veengrond"},
        {"RbtLeidingRuim1", "Melkstaltype 1: melkleidingen ruim gedimensioneerd"},
        {"RbtLeidingRuim2", "Melkstaltype 2: melkleidingen ruim gedimensioneerd"},
        {"RbtWarmteTerug1", "Melkstaltype 1: warmteterugwinning installatie"},
        {"RbtWarmteTerug2", "Melkstaltype 2: warmteterugwinning installatie"},
        {"RbtVoorkoelen1", "Melkstaltype 1: koelen van melk met voorkoeler"},
        {"RbtVoorkoelen2", "Melkstaltype 2: koelen van melk met voorkoeler"},
        {"RbtInvoerOogstGras", "Oogst graslandproducten"},
        {"RbtInvoerOogstMais", "Oogst snijmais"},
        {"RbtInvoerOogstAkker", "Oogst akkerbouwproducten"},
        {"RbtInvoerMethDmGraas", "Invoermethode"},
        {"RbtInvoerMethDmStal", "Invoermethode"},
        {"RbtInvoerMethDigest", "Invoermethode"},
        {"RbtInvoerHoevDmGraas", "Hoeveelheid in"},
        {"RbtInvoerHoevDmStal", "Hoeveelheid in"},
        {"RbtInvoerHoevDigest", "Hoeveelheid in"},
        {"RbtEneElek", "Elektriciteit"},
        {"RbtEneGas", "Aardgas"},
        {"RbtEneProp", "Propaan"},
        {"RbtEneOlie", "Stookolie"},
        {"RbtEneDies", "Diesel"},
        {"RbtNav", "Tonen in invoerschermen"},
        {"RbtLoonwerk", "Loonwerk opgeven in"},
    };
    // The comparison is for equality, so RbtGraas itself is answered here with the question about
    // the animals' presence.
    for (const TOpschrift& v : vragen)
        if (v.naam == groep) return v.tekst;
    // This prefix test has to come after the list. Placed before it, the group RbtGraas would be
    // asked about its feed stream instead of about the presence of the animals.
    if (BeginMet(groep, "RbtGraas")) return "Voerstroom gescheiden";
    // An empty answer means that no question is known for the group.
    return {};
}

// Gives a control's caption, or an empty text when there is none to give. The order of the sources
// decides: a caption changed at run time goes before the written list, the written list before the
// design's own text, and the rules of Familie come last because they know the name alone.
std::string Opschrift(const TControl& c) {
    // A panel in a table's cell is named by its column's head.
    if (c.soort == TSoortControl::paneel && PlaatsInTabel(c).kolom > 0) return {};
    // A value label's form text ("0", "0.00", ": 0 %") is its first value, not a caption.
    const bool waarde = c.soort == TSoortControl::label &&
                        std::none_of(c.bijschrift.begin(), c.bijschrift.end(), [](unsigned char ch) { return std::isalpha(ch); });
    // Three things disqualify a control's own caption: it is empty, it is a label's value without
    // a single letter such as "0.00", or it looks like a control name such as "BtnDump". With any
    // of them the words have to come from the lists below.
    const bool woorden = !c.bijschrift.empty() && !waarde && !LijktOpNaam(c.bijschrift);
    // A caption the window set while running (a count, "Verwijder", the edition's or the farm
    // type's text) tells the state; the written one below only knows the design.
    if (woorden && c.bijschrift != OntwerpBijschrift(c.naam)) return c.bijschrift;
    // Written here where the design's text is missing or says too little ("Aandeel melkstal" for
    // either parlour type).
    for (const TOpschrift& o : opschriften)
        if (o.naam == c.naam) return std::string(o.tekst);
    // Here the caption equals the design's and the written list has no entry, so the design's text
    // is good enough as it stands.
    if (woorden) return c.bijschrift;
    // The last resort reads the name itself and may return an empty text.
    return Familie(c.naam);
}

// Tells whether a label serves as a column's head and not as the caption of one control. It knows
// a fixed set of names, so a new head has to be entered here before it is recognised.
bool KopVanTabel(std::string_view naam) {
    // A head may also have words in the caption list above, as SttVoerstroom1 and SttKmVrd do. The
    // two lists answer different questions: what a label says, and whether it stands over a
    // column.
    static constexpr std::string_view koppen[] = {"SttVoerstroom1", "SttVoerstroom2", "SttOvgIntern1", "SttOvgAanvoer1", "SttOvgAfvoer1",
                                                  "SttOvgraasDm1", "SttVoorNa0", "SttVoorNa1", "SttVoorNa2", "SttVoorNa3",
                                                  // the herd's and its manure's heads
                                                  "SttnAanwezig", "SttnAanvoer", "SttnAfvLev", "SttnAfvDood", "SttLftAanvoer",
                                                  "SttLftAfvoer", "SttLftJvAan", "SttLftJvAfv", "SttPink1", "SttKalf1", "SttRas",
                                                  "SttPcDrijf", "SttPcVast",
                                                  // the removal's contents
                                                  "SttAfvN1", "SttAfvN2", "SttAfvV1", "SttAfvV2",
                                                  // the grazing systems and the fertiliser's
                                                  "SttSysteem1", "SttSysteem2", "SttSysteem3", "SttSysteem4", "SttSysteem5",
                                                  "SttSysteem6", "SttSysteem7", "SttSysteem8", "SttKmVrd", "SttKmToed",
                                                  // the parlours', storage's, bedding's and energy's
                                                  "SttnMelkstellen", "SttOxidatieMopex", "SttWarmtewin", "SttKoelen", "SttEnergie",
                                                  "SttStrooi", "SttCapMest", "SttStal2ene"};
    // The names are compared by content, since the array holds string views. The search is linear,
    // which is enough for a list of this length.
    return std::find(std::begin(koppen), std::end(koppen), naam) != std::end(koppen);
}

// Finds the table cell of an existing control. Familie uses the same rules with a number taken
// from the name; here the control's real tag is used, and its kind and parent can be considered
// too.
TTabelPlaats PlaatsInTabel(const TControl& c) {
    // The general rules go first. The button's rule below is tried when they have found no column,
    // so it cannot move a control that already has a place.
    TTabelPlaats p = PlaatsOpTag(c.naam, c.tag);
    // The information button of an intensive category's housing stands beside its choice.
    if (p.kolom < 0 && c.soort == TSoortControl::knop && c.ouder >= 0 && c.tag >= 1 && c.tag <= 7 &&
        (BeginMet(c.naam, "SttToelStalIntensief") || BeginMet(c.naam, "SpeedButton")))
        p = {c.tag, 3, {}, Rij(intensief, c.tag), {}};
    // The button of category 4 comes out as row 4, column 3, between the choice of housing in
    // column 2 and the description in column 4. It has no column head, and its row head is that of
    // the category.
    return p;
}

// Tells a text written for people from one that is merely a control's name. Opschrift uses it to
// set such a caption aside and look for better words. It first tests the whole text for a prefix
// and then examines it word by word.
bool LijktOpNaam(std::string_view t) {
    // Common beginnings of control names. The order does not matter for the result: "SpenKoe"
    // fails on "Spe" because an n follows, and matches on "Spen".
    static constexpr std::string_view voorvoegsels[] = {"Btn", "Spen", "Spe", "Edt", "Chk", "Rbt", "Cbx", "Lbl", "Stt",
                                                        "Grd", "Grp", "Pnl", "Mit", "Tab", "Img", "Rdg", "Lst"};
    // The capital after the prefix is what makes it a name: "GrdStallen" matches, while an
    // ordinary word that happens to begin with the same letters does not. The size test keeps the
    // index inside the text when it equals the prefix.
    for (std::string_view v : voorvoegsels)
        if (BeginMet(t, v) && t.size() > v.size() && std::isupper(static_cast<unsigned char>(t[v.size()]))) return true;
    // Inside one word: a small letter before a capital ("ProduktOndersteuning"; units such as kWh,
    // pH and KvK excepted), a word of letters with a small one joined to a digit ("Historie0"),
    // or two words joined by an underscore ("Perc_Koolstof").
    auto letter = [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; };
    // From here the text is cut into words of letters, digits and underscores. A space, a hyphen
    // or a slash ends a word, so "kWh/jaar" is examined as "kWh" and "jaar".
    std::size_t begin = 0;
    while (begin < t.size()) {
        // eind comes to stand on the first character after the word, or on the end of the text.
        std::size_t eind = begin;
        while (eind < t.size() && (std::isalnum(static_cast<unsigned char>(t[eind])) || t[eind] == '_')) ++eind;
        const std::string_view woord = t.substr(begin, eind - begin);
        // Two separators in a row give an empty word, which is skipped. The three exceptions are
        // compared with the whole word; they need it because the small letter before a capital in
        // each of them would make the text look like a name.
        if (!woord.empty() && woord != "kWh" && woord != "pH" && woord != "KvK") {
            // Counts the letters since the last digit or underscore, and klein remembers whether a
            // small one was among them. Together they separate a word with a number attached from
            // a chemical formula.
            std::size_t letters = 0;
            bool klein = false;
            for (std::size_t i = 0; i < woord.size(); ++i) {
                const char ch = woord[i];
                // The previous character is read, so the first one is skipped. A capital at the
                // start of a word is normal in a caption; a capital after a small letter inside a
                // word is not.
                if (i > 0 && std::islower(static_cast<unsigned char>(woord[i - 1])) && std::isupper(static_cast<unsigned char>(ch)))
                    return true;
                // An underscore at the edge of a word does not count, and neither does one beside
                // a digit. The index tests come before the neighbours are read, so neither read
                // leaves the word.
                if (ch == '_' && i > 0 && i + 1 < woord.size() && letter(woord[i - 1]) && letter(woord[i + 1])) return true;
                if (letter(ch)) {
                    ++letters;
                    klein = klein || std::islower(static_cast<unsigned char>(ch));
                } else if (std::isdigit(static_cast<unsigned char>(ch))) {
                    // Two letters of which one small are needed. "CO2" and "NH3" have no small
                    // letter, "m3" has one letter, and in "P2O5" each digit follows a single
                    // letter, so none of them is taken for a name, while "Stal2" is.
                    if (letters >= 2 && klein) return true;
                    // The count starts again after a digit. Without that, the two letters of
                    // "P2O5" would be added up across the digit.
                    letters = 0, klein = false;
                } else {
                    // The character that ends up here is an underscore, as the word holds nothing
                    // else; it separates two runs of letters.
                    letters = 0, klein = false;
                }
            }
        }
        // One step past the separator. At the end of the text begin becomes larger than its size,
        // which ends the loop as well.
        begin = eind + 1;
    }
    // No prefix and no suspicious word was found, so the text counts as readable words.
    return false;
}

namespace {

using TRij = TIndelingsBlok::TRij;

// A row has its head and six cells. An unused cell is an empty string and not a null pointer,
// because NaamInMelding looks at its first character. The information button stands in the third
// column, whose head is empty, so in a message it is counted under "Zelf-zuivelen", the nearest
// head to its left.
constexpr TRij melk[] = {
    {"Melk (kg)", {"SpeMelk1", "SpeMelk2", "", "", "", ""}},
    {"Vetgehalte (%)", {"SpeVet1", "SpeVet2", "", "", "", ""}},
    {"Eiwitgehalte (%)", {"SpeEiwit1", "SpeEiwit2", "", "", "", ""}},
    {"Fosforgehalte (mg/100 g)", {"SpeFosfor1", "SpeFosfor2", "BtnToelPMelk", "", "", ""}},
    {"Melkureumgehalte (mg/100 g)", {"SpeUreum1", "SpeUreum2", "", "", "", ""}},
};

// The last letter of a name is its phosphate class and the middle part its land, the same
// combinations for which the handlers are registered. The bottom row holds the totals, which are
// labels and not inputs. SpeOppMaisR is named "Oppervlakte per fosfaatklasse (ha) / Ruim /
// Bouwland snijmais".
constexpr TRij fosfaatklassen[] = {
    {"Hoog", {"SpeOppNatuurH", "SpeOppGrasprH", "SpeOppMaisH", "SpeOppAkkerH", "BtnToelGrond", ""}},
    {"Ruim", {"SpeOppNatuurR", "SpeOppGrasprR", "SpeOppMaisR", "SpeOppAkkerR", "", ""}},
    {"Neutraal", {"SpeOppNatuurN", "SpeOppGrasprN", "SpeOppMaisN", "SpeOppAkkerN", "", ""}},
    {"Laag", {"SpeOppNatuurL", "SpeOppGrasprL", "SpeOppMaisL", "SpeOppAkkerL", "", ""}},
    {"Arm", {"SpeOppNatuurA", "SpeOppGrasprA", "SpeOppMaisA", "SpeOppAkkerA", "", ""}},
    {"Totaal", {"LblOppNatuur", "LblOppGraspr", "LblOppMais", "LblOppAkker", "", ""}},
};

// In the first six rows the digit in the names is the row number, in the order of the list
// grondsoorten. These cells are found before Familie is asked, so SpeBodemM2 reads in a message
// "Bodem / RVO-grondsoort klei (%) / Bouwland snijmais" and not "Snijmais: klei (%)".
constexpr TRij grondsoort[] = {
    {"RVO-grondsoort veen (%)", {"SpeBodemN1", "SpeBodemG1", "SpeBodemM1", "SpeBodemA1", "BtnToelGrondsoort", ""}},
    {"RVO-grondsoort klei (%)", {"SpeBodemN2", "SpeBodemG2", "SpeBodemM2", "SpeBodemA2", "", ""}},
    {"RVO-grondsoort zand, nat (gt I - gt V) (%)", {"SpeBodemN3", "SpeBodemG3", "SpeBodemM3", "SpeBodemA3", "", ""}},
    {"RVO-grondsoort zand, matig droog (gt VI) (%)", {"SpeBodemN4", "SpeBodemG4", "SpeBodemM4", "SpeBodemA4", "", ""}},
    {"RVO-grondsoort zand, droog (gt VII - gt VIII) (%)", {"SpeBodemN5", "SpeBodemG5", "SpeBodemM5", "SpeBodemA5", "", ""}},
    {"RVO-grondsoort löss (%)", {"SpeBodemN6", "SpeBodemG6", "SpeBodemM6", "SpeBodemA6", "", ""}},
    {"Fractie moerige grond in klei/zand", {"EdtFrMoerN", "EdtFrMoerG", "EdtFrMoerM", "EdtFrMoerA", "BtnToelMoerig", ""}},
    {"Organische grond: regiospecifiek", {"EdtOrganNatuurReg", "EdtOrganGrasprReg", "EdtOrganMaisReg", "EdtOrganAkkerReg", "BtnToelOrgan", ""}},
    {"Organische grond: perceelspecifiek", {"EdtOrganNatuurPrc", "EdtOrganGrasprPrc", "EdtOrganMaisPrc", "EdtOrganAkkerPrc", "BtnRegioPerceel", ""}},
    {"Methode SOMERS (%)", {"EdtOrganN_Some", "EdtOrganG_Some", "EdtOrganM_Some", "EdtOrganA_Some", "BtnSomersKuikman", ""}},
    {"Methode Kuikman (%)", {"EdtOrganN_Kuik", "EdtOrganG_Kuik", "EdtOrganM_Kuik", "EdtOrganA_Kuik", "", ""}},
    {"Oppervlakte organische gronden (ha)", {"EdtOppOrganN", "EdtOppOrganG", "EdtOppOrganM", "EdtOppOrganA", "", ""}},
    {"Oppervlakte minerale gronden (ha)", {"EdtOppMinerN", "EdtOppMinerG", "EdtOppMinerM", "EdtOppMinerA", "BtnToelMiner", ""}},
};

// Five land columns: nature grassland, then grassland and arable land, each continuous and in
// rotation. The names differ in their capitals, as in NatLut beside GconLUT and Gcon beside GCon,
// and the comparison is exact, so they have to be copied letter by letter. The sixth cell holds
// the buttons for the region and the samples.
constexpr TRij mineraal[] = {
    {"Regiospecifiek: OS-gehalte", {"SpeMinerRegNatOS", "SpeMinerRegGconOS", "SpeMinerRegGWisOS", "SpeMinerRegBConOS", "SpeMinerRegBWisOS", "BtnRegio"}},
    {"Regiospecifiek: SOC-gehalte", {"SpeMinerRegNatSOC", "SpeMinerRegGconSOC", "SpeMinerRegGWisSOC", "SpeMinerRegBConSOC", "SpeMinerRegBWisSOC", ""}},
    {"Regiospecifiek: Lutum-gehalte", {"SpeMinerRegNatLut", "SpeMinerRegGconLUT", "SpeMinerRegGWisLUT", "SpeMinerRegBConLUT", "SpeMinerRegBWisLUT", ""}},
    {"Regiospecifiek: C/N-verhouding", {"SpeMinerRegNatCN", "SpeMinerRegGconCN", "SpeMinerRegGWisCN", "SpeMinerRegBConCN", "SpeMinerRegBWisCN", ""}},
    {"Regiospecifiek: dekking OS (%)", {"EdtMinerNatReg1", "EdtMinerGConReg1", "EdtMinerGWisReg1", "EdtMinerBConReg1", "EdtMinerBWisReg1", ""}},
    {"Regiospecifiek: dekking Lutum (%)", {"EdtMinerNatReg2", "EdtMinerGConReg2", "EdtMinerGWisReg2", "EdtMinerBConReg2", "EdtMinerBWisReg2", ""}},
    {"Regiospecifiek: dekking CN (%)", {"EdtMinerNatReg3", "EdtMinerGConReg3", "EdtMinerGWisReg3", "EdtMinerBConReg3", "EdtMinerBWisReg3", ""}},
    {"Grondmonsters: dekking OS (%)", {"EdtMinerNatMon1", "EdtMinerGConMon1", "EdtMinerGWisMon1", "EdtMinerBConMon1", "EdtMinerBWisMon1", "BtnMonster"}},
    {"Grondmonsters: dekking Lutum (%)", {"EdtMinerNatMon2", "EdtMinerGConMon2", "EdtMinerGWisMon2", "EdtMinerBConMon2", "EdtMinerBWisMon2", ""}},
    {"Grondmonsters: dekking CN (%)", {"EdtMinerNatMon3", "EdtMinerGConMon3", "EdtMinerGWisMon3", "EdtMinerBConMon3", "EdtMinerBWisMon3", ""}},
    {"Grondmonsters: OS-gehalte", {"SpeMinerMonNatOS", "SpeMinerMonGconOS", "SpeMinerMonGWisOS", "SpeMinerMonBConOS", "SpeMinerMonBWisOS", ""}},
    {"Grondmonsters: SOC-gehalte", {"SpeMinerMonNatSOC", "SpeMinerMonGconSOC", "SpeMinerMonGWisSOC", "SpeMinerMonBConSOC", "SpeMinerMonBWisSOC", ""}},
    {"Grondmonsters: Lutum-gehalte", {"SpeMinerMonNatLut", "SpeMinerMonGconLUT", "SpeMinerMonGWisLUT", "SpeMinerMonBConLUT", "SpeMinerMonBWisLUT", ""}},
    {"Grondmonsters: C/N-verhouding", {"SpeMinerMonNatCN", "SpeMinerMonGconCN", "SpeMinerMonGWisCN", "SpeMinerMonBConCN", "SpeMinerMonBWisCN", ""}},
    {"Handmatig gekoppeld", {"EdtMinerNatHand", "EdtMinerGConHand", "EdtMinerGWisHand", "EdtMinerBConHand", "EdtMinerBWisHand", ""}},
};

// The herd as an adviser reads it: an animal category a row, its numbers and ages side by side.
constexpr TRij kudde[] = {
    {"Koeien", {"SpenKoe", "SpenKoeAan", "SpenKoeLev", "SpenKoeDood", "SpeLftKoeAan", "SpeLftKoeAfv"}},
    {"Nuchtere kalveren", {"BtnToelNuka", "SpenNukaAan", "SpenNukaLev", "SpenNukaDood", "", ""}},
    {"Pinken", {"SpenPink", "SpenPinkAan", "SpenPinkLev", "SpenPinkDood", "SpeLftPinkAan", "SpeLftPinkAfv"}},
    {"Kalveren", {"SpenKalf", "SpenKalfAan", "SpenKalfLev", "SpenKalfDood", "SpeLftKalfAan", "SpeLftKalfAfv"}},
    {"Jongvee", {"", "", "", "", "SpeLftJvAan", "SpeLftJvAfv"}},
};

// An animal category a row, with its share of slurry and of solid manure side by side. The button
// belongs to the table as a whole but needs a row to stand in, so a message about it would mention
// the row of the pinken.
constexpr TRij mest[] = {
    {"Koeien", {"SpeDrijfMk", "EdtVastMk", "", "", "", ""}},
    {"Pinken", {"SpeDrijfPi", "EdtVastPi", "BtnToelMest", "", "", ""}},
    {"Kalveren", {"SpeDrijfKa", "EdtVastKa", "", "", "", ""}},
};

// The rows with a dash divide the row above them. Nature grassland has a continuous and a rotated
// area but no further division, hence its empty cells. The columns follow the order nature,
// grassland, maize and arable land of the block's heads.
constexpr TRij teeltwijze[] = {
    {"Continuteelt gras-/bouwland (ha)", {"EdtOppNatuurCon", "SpeOppGrasprCon", "SpeOppMaisCon", "SpeOppAkkerCon", "BtnToelTeeltwijze", "BtnToelContinu"}},
    {"Wisselteelt gras-/bouwland (ha)", {"EdtOppNatuurWis", "EdtOppGrasprWis", "EdtOppMaisWis", "EdtOppAkkerWis", "BtnToelWissel", ""}},
    {"- wv: 1e jaars gras-/bouwland (ha)", {"", "SpeOppGrasprWis1", "SpeOppMaisWis1", "SpeOppAkkerWis1", "", ""}},
    {"- aandeel graslandfase in rotatieduur (%)", {"", "SpeGraspr_Grasfase", "SpeMais_Grasfase", "SpeAkker_Grasfase", "", ""}},
    {"- aandeel bouwlandfase in rotatieduur (%)", {"", "EdtGraspr_Bouwfase", "EdtMais_Bouwfase", "EdtAkker_Bouwfase", "", ""}},
};

// Three columns here, as nature grassland does not take part; the first one is grassland. Catch
// crops have no cell under grassland, and a grass or maize crop has none on its own land, while an
// arable follow crop on arable land does have one.
constexpr TRij vangVolg[] = {
    {"Vanggewas: niet-vlinderbloemigen (ha)", {"", "SpeOppMais_Vang0", "SpeOppAkker_Vang0", "BtnToelVoorNaGewas", "", ""}},
    {"Vanggewas: wel vlinderbloemigen (ha)", {"", "SpeOppMais_Vang1", "SpeOppAkker_Vang1", "", "", ""}},
    {"Volgteelt: graslandgewassen (ha)", {"", "SpeOppMais_VolgG", "SpeOppAkker_VolgG", "", "", ""}},
    {"Volgteelt: snijmaisgewassen (ha)", {"SpeOppGras_VolgM", "", "SpeOppAkker_VolgM", "", "", ""}},
    {"Volgteelt: akkerbouwgewassen (ha)", {"EdtOppGras_VolgA", "EdtOppMais_VolgA", "EdtOppAkker_VolgA", "", "", ""}},
    {"Areaal beteeld met volgteelten (ha)", {"EdtOppGras_Volg", "EdtOppMais_Volg", "EdtOppAkker_Volg", "", "", ""}},
};

// The two label and input families have nearly the same names: SpeGanzenVraat holds the total
// damage in kg and LblGanzenVraat the damage per hectare. The position under the heads keeps them
// apart in a message.
constexpr TRij ganzen[] = {
    {"Natuurgrasland", {"SpeGanzenOpp_Natuur", "SpeGanzenVraat_Natuur", "LblGanzenVraat_Natuur", "BtnToelGanzen", "", ""}},
    {"Productiegrasland", {"SpeGanzenOpp_Graspr", "SpeGanzenVraat_Graspr", "LblGanzenVraat_Graspr", "", "", ""}},
    {"Totaal", {"EdtGanzenOpp_Gras", "EdtGanzenVraat_Gras", "LblGanzenVraat_Gras", "", "", ""}},
};

// The digit in a name is the origin: 1 for the opening stock, 2 for the stock laid in, 3 and 4 for
// conserved and fresh product outside it. For Ov it differs: 3 and 4 are the main products and the
// by-products of the arable land, which have no energy value. Familie knows the Edt names of this
// table; the words for the Spe names are given here.
constexpr TRij afvoerVeevoer[] = {
    {"Graslandproducten, beginvoorraad", {"EdtAfvoerGk1Hoev", "EdtAfvoerGk1N", "EdtAfvoerGk1P", "EdtAfvoerGk1Vem", "BtnToelCopyAfvoerVoer1", ""}},
    {"Snijmais, beginvoorraad", {"EdtAfvoerSm1Hoev", "EdtAfvoerSm1N", "EdtAfvoerSm1P", "EdtAfvoerSm1Vem", "", ""}},
    {"Overig veevoer, beginvoorraad", {"EdtAfvoerOv1Hoev", "EdtAfvoerOv1N", "EdtAfvoerOv1P", "EdtAfvoerOv1Vem", "BtnToelAfvoerOverig1", ""}},
    {"Natuurgrasland: uit aangelegde voorraad", {"EdtAfvoerGkn2Hoev", "EdtAfvoerGkn2N", "EdtAfvoerGkn2P", "EdtAfvoerGkn2Vem", "BtnToelCopyAfvoerVoer2", ""}},
    {"Natuurgrasland: niet-zuz, geconserveerd", {"SpeAfvoerGkn3Hoev", "SpeAfvoerGkn3N", "SpeAfvoerGkn3P", "SpeAfvoerGkn3Vem", "", ""}},
    {"Natuurgrasland: niet-zuz, vanaf land", {"SpeAfvoerGkn4Hoev", "SpeAfvoerGkn4N", "SpeAfvoerGkn4P", "SpeAfvoerGkn4Vem", "", ""}},
    {"Productiegrasland: uit aangelegde voorraad", {"EdtAfvoerGkp2Hoev", "EdtAfvoerGkp2N", "EdtAfvoerGkp2P", "EdtAfvoerGkp2Vem", "", ""}},
    {"Productiegrasland: niet-zuz, geconserveerd", {"SpeAfvoerGkp3Hoev", "SpeAfvoerGkp3N", "SpeAfvoerGkp3P", "SpeAfvoerGkp3Vem", "", ""}},
    {"Productiegrasland: niet-zuz, vanaf land", {"SpeAfvoerGkp4Hoev", "SpeAfvoerGkp4N", "SpeAfvoerGkp4P", "SpeAfvoerGkp4Vem", "", ""}},
    {"Snijmais: uit aangelegde voorraad", {"EdtAfvoerSm2Hoev", "EdtAfvoerSm2N", "EdtAfvoerSm2P", "EdtAfvoerSm2Vem", "", ""}},
    {"Snijmais: niet-zuz, geconserveerd", {"SpeAfvoerSm3Hoev", "SpeAfvoerSm3N", "SpeAfvoerSm3P", "SpeAfvoerSm3Vem", "", ""}},
    {"Snijmais: niet-zuz, vanaf land", {"SpeAfvoerSm4Hoev", "SpeAfvoerSm4N", "SpeAfvoerSm4P", "SpeAfvoerSm4Vem", "", ""}},
    {"Overig veevoer: uit aangelegde voorraad", {"EdtAfvoerOv2Hoev", "EdtAfvoerOv2N", "EdtAfvoerOv2P", "EdtAfvoerOv2Vem", "", ""}},
    {"Akkerbouw: hoofdproducten", {"EdtAfvoerOv3Hoev", "EdtAfvoerOv3N", "EdtAfvoerOv3P", "", "", ""}},
    {"Akkerbouw: bijproducten", {"EdtAfvoerOv4Hoev", "EdtAfvoerOv4N", "EdtAfvoerOv4P", "", "", ""}},
};

// The rest of the herd: its breed and what its categories mean.
constexpr TRij ras[] = {
    {"Ras", {"CbxRas", "BtnToelRas", "", "", "", ""}},
    {"Diercategorieën", {"SttDiercat", "BtnToelVee", "", "", "", ""}},
};

// One row without column heads, so the message for the grid is "Huisvesting / Dieren per
// stalsysteem" followed by its name in brackets.
constexpr TRij stalRijen[] = {
    {"Dieren per stalsysteem", {"GrdStallen", "BtnStallen", "", "", "", ""}},
};

// Milk that leaves neither to the factory nor to home dairy.
constexpr TRij melkGebruik[] = {
    {"Vervoederd aan kalveren", {"SpeMelk3", "BtnToelHMelk", "", "", "", ""}},
    {"Overig gebruik", {"SpeMelk4", "", "", "", "", ""}},
};

// A grazing system a row: its days, hours a day and the share of nature grassland.
constexpr TRij beweiding[] = {
    {"Koeien: weiden beperkt", {"SpeDgnWeidBMk", "SpeUurWeidBMk", "SpeVgnWeidBMk", "", "", ""}},
    {"Koeien: weiden onbeperkt", {"SpeDgnWeidOMk", "SpeUurWeidOMk", "SpeVgnWeidOMk", "", "", ""}},
    {"Koeien: zomerstalvoeren beperkt", {"SpeDgnZstvBMk", "", "SpeVgnZstvBMk", "", "", ""}},
    {"Koeien: zomerstalvoeren onbeperkt", {"SpeDgnZstvOMk", "", "SpeVgnZstvOMk", "", "", ""}},
    {"Koeien: combi weiden/zstv beperkt", {"SpeDgnCombiBMk", "SpeUurCombiBMk", "SpeVgnCombiBMk", "", "", ""}},
    {"Koeien: combi weiden/zstv onbeperkt", {"SpeDgnCombiOMk", "SpeUurCombiOMk", "SpeVgnCombiOMk", "", "", ""}},
    {"Pinken: weiden beperkt", {"SpeDgnWeidBPi", "SpeUurWeidBPi", "SpeVgnWeidBPi", "", "", ""}},
    {"Pinken: weiden onbeperkt", {"SpeDgnWeidOPi", "SpeUurWeidOPi", "SpeVgnWeidOPi", "BtnToelNatuur", "", ""}},
    {"Kalveren: weiden beperkt", {"SpeDgnWeidBKa", "SpeUurWeidBKa", "SpeVgnWeidBKa", "", "", ""}},
    {"Kalveren: weiden onbeperkt", {"SpeDgnWeidOKa", "SpeUurWeidOKa", "SpeVgnWeidOKa", "", "", ""}},
    {"Overige graasdieren", {"", "", "SpeVgnWeidOvg", "BtnToelGraasNat", "", ""}},
};

// The area the use norms and the grassland share follow from.
constexpr TRij grond[] = {
    {"Totale oppervlakte", {"LblOppTotaal", "", "", "", "", ""}},
    {"Oppervlakte bedrijf", {"LblOppBedrT", "", "", "", "", ""}},
    {"Grasland", {"LblPcGras", "", "", "", "", ""}},
};

// Tot1 and Tot2 differ by a digit while one is nitrogen and the other phosphate, so the row's head
// has to carry the substance and the unit. The block has no column heads to add them.
constexpr TRij normen[] = {
    {"Stikstof uit dierlijke mest (kg N)", {"SpeGebrNormDm1", "BtnToelNormen", "", "", "", ""}},
    {"Stikstof totaal (kg N)", {"SpeGebrNormTot1", "", "", "", "", ""}},
    {"Fosfaat (kg P2O5)", {"SpeGebrNormTot2", "", "", "", "", ""}},
    {"Fosfaatrechten (kg P2O5)", {"SpeFosfRecht", "", "", "", "", ""}},
};

// The fertiliser stock and its application, a quantity a row.
constexpr TRij kunstmestVoorraad[] = {
    // The end stock's date under its head ("Eindvoorraad" / "op 31 dec"): a row of no name of its own.
    {"", {"", "", "", "SttKmVrdEind", "", ""}},
    {"Kunstmest (kg)", {"LblKmBvHoev", "LblKmAanHoev", "LblKmAfvHoev", "LblKmEvHoev", "LblKmVlbHoev", ""}},
    {"N-ammonium (kg N)", {"LblKmBvNamm", "LblKmAanNamm", "LblKmAfvNamm", "LblKmEvNamm", "LblKmVlbNamm", "BtnToelKmVoorraad"}},
    {"N-nitraat (kg N)", {"LblKmBvNnit", "LblKmAanNnit", "LblKmAfvNnit", "LblKmEvNnit", "LblKmVlbNnit", ""}},
    {"N-ureum (kg N)", {"LblKmBvNure", "LblKmAanNure", "LblKmAfvNure", "LblKmEvNure", "LblKmVlbNure", ""}},
    {"Fosfaat (kg P2O5)", {"LblKmBvFosf", "LblKmAanFosf", "LblKmAfvFosf", "LblKmEvFosf", "LblKmVlbFosf", ""}},
    {"Kali (kg K2O)", {"LblKmBvKali", "LblKmAanKali", "LblKmAfvKali", "LblKmEvKali", "LblKmVlbKali", "BtnToelKunstmest3"}},
    {"Kalksteen (kg)", {"LblKmBvLime", "LblKmAanLime", "LblKmAfvLime", "LblKmEvLime", "LblKmVlbLime", ""}},
    {"Dolomiet (kg)", {"LblKmBvDolo", "LblKmAanDolo", "LblKmAfvDolo", "LblKmEvDolo", "LblKmVlbDolo", ""}},
};

// The land uses stand here as grassland, maize, arable and nature, with the total fifth, while the
// soil tables begin with nature grassland. A row copied from one of those would put its figures
// under the wrong heads.
constexpr TRij kunstmestToediening[] = {
    {"Kunstmest (kg)", {"EdtKmKgGras", "EdtKmKgMais", "EdtKmKgAkker", "EdtKmKgNatuur", "LblKmToedHoev", ""}},
    {"N-ammonium (kg N)", {"EdtNammGras", "EdtNammMais", "EdtNammAkker", "EdtNammNatuur", "LblKmToedNamm", ""}},
    {"N-nitraat (kg N)", {"EdtNnitGras", "EdtNnitMais", "EdtNnitAkker", "EdtNnitNatuur", "LblKmToedNnit", ""}},
    {"N-ureum (kg N)", {"EdtNureGras", "EdtNureMais", "EdtNureAkker", "EdtNureNatuur", "LblKmToedNure", ""}},
    {"Fosfaat (kg P2O5)", {"EdtFosfGras", "EdtFosfMais", "EdtFosfAkker", "EdtFosfNatuur", "LblKmToedFosf", ""}},
    {"Kali (kg K2O)", {"EdtKaliGras", "EdtKaliMais", "EdtKaliAkker", "EdtKaliNatuur", "LblKmToedKali", ""}},
    {"Kalksteen (kg)", {"EdtLimeGras", "EdtLimeMais", "EdtLimeAkker", "EdtLimeNatuur", "LblKmToedLime", ""}},
    {"Dolomiet (kg)", {"EdtDoloGras", "EdtDoloMais", "EdtDoloAkker", "EdtDoloNatuur", "LblKmToedDolo", ""}},
    {"Toedeling per gewas", {"BtnBemestKm", "SttBemestKm", "BtnInitKunstmest", "", "", ""}},
};

// The milking parlour types side by side, a yes/no as two cells under its type.
constexpr TRij melkstallen[] = {
    {"Aanwezig", {"ChkStal1", "", "ChkStal2", "", "", ""}},
    {"Toegepast melksysteem", {"CbxMelksysteem1", "", "CbxMelksysteem2", "", "BtnToelMelkSys", ""}},
    {"Aantal melkstellen totaal", {"SpenMelkstellen1", "", "SpenMelkstellen2", "", "BtnToelMelkStel", ""}},
    {"Aantal AMS-systemen totaal", {"SpenAmsSystemen1", "", "SpenAmsSystemen2", "", "BtnToelMelkAMS", ""}},
    {"Type reiniging in AMS", {"CbxReiniging1", "", "CbxReiniging2", "", "", ""}},
    {"Aantal keren melken per dag", {"CbxMelkMalen1", "", "CbxMelkMalen2", "", "", ""}},
    {"Melkleidingen ruim gedimensioneerd", {"RbtLeidingRuimNee1", "RbtLeidingRuimJa1", "RbtLeidingRuimNee2", "RbtLeidingRuimJa2", "BtnToelDimRuim", ""}},
    {"Afvoer van reinigingswater melkstal", {"CbxReinAfvoer1", "", "CbxReinAfvoer2", "", "BtnToelReinWater", ""}},
    {"Energiebron voor verwarming water", {"CbxEnergieBron1", "", "CbxEnergieBron2", "", "", ""}},
    {"Warmteterugwinning installatie", {"RbtWarmteTerugNee1", "RbtWarmteTerugJa1", "RbtWarmteTerugNee2", "RbtWarmteTerugJa2", "", ""}},
    {"Koelen van melk met voorkoeler", {"RbtVoorkoelenNee1", "RbtVoorkoelenJa1", "RbtVoorkoelenNee2", "RbtVoorkoelenJa2", "", ""}},
};

// The tick box for the oxidation stands in the second row. NaamInMelding takes a tick box for a
// column's name when it stands in the first row of a block without heads, so this one is treated
// as an ordinary cell.
constexpr TRij mestopslag[] = {
    {"Capaciteit mestopslag (m3)", {"SpeCapMestopslag", "", "", "", "", ""}},
    {"Methaanoxidatie", {"ChkOxidatie", "", "", "", "", ""}},
    {"Soort methaanoxidatie", {"CbxOxidatieSoort", "", "", "", "", ""}},
    {"Capaciteit mestopslag met methaanoxidatie (m3)", {"SpeOxidatieMopex", "BtnOxidatieMopex", "", "", "", ""}},
};

// The letter in a name is the kind of bedding and gives the row; the digit is the animal group and
// gives the column. The block's title carries the percent sign, because the heads name the groups.
constexpr TRij strooiselAandeel[] = {
    {"Stro", {"SpeStrooiS1", "SpeStrooiS2", "SpeStrooiS3", "BtnToelStrooisel", "", ""}},
    {"Zaagsel", {"SpeStrooiZ1", "SpeStrooiZ2", "SpeStrooiZ3", "", "", ""}},
    {"Kalk", {"SpeStrooiK1", "SpeStrooiK2", "SpeStrooiK3", "", "", ""}},
    {"Overig strooisel", {"SpeStrooiO1", "SpeStrooiO2", "SpeStrooiO3", "", "", ""}},
};

// The first digit is the kind and the second the quantity: EdtStrooisel21 is sawdust, nitrogen, or
// "Verbruik strooisel / Zaagsel / Stikstof (kg N)". The columns are quantities here, where the
// table of shares above has animal groups.
constexpr TRij strooiselVerbruik[] = {
    {"Stro", {"EdtStrooisel10", "EdtStrooisel11", "EdtStrooisel12", "", "", ""}},
    {"Zaagsel", {"EdtStrooisel20", "EdtStrooisel21", "EdtStrooisel22", "", "", ""}},
    {"Kalk", {"EdtStrooisel30", "EdtStrooisel31", "EdtStrooisel32", "", "", ""}},
    {"Overig", {"EdtStrooisel40", "EdtStrooisel41", "EdtStrooisel42", "", "", ""}},
};

// No and yes stand side by side under one head. The second head of the block is empty, so the yes
// button is counted under "Eigen productie" as well.
constexpr TRij eigenProductie[] = {
    {"Elektriciteit (kWh)", {"RbtEleProdNee", "RbtEleProdJa", "SpeEneEleProd", "SpeEneEleTerug", "BtnProdEle", ""}},
    {"Biogas (m3)", {"RbtGasProdNee", "RbtGasProdJa", "SpeEneGasProd", "SpeEneGasTerug", "BtnProdGas", ""}},
};

// One row, with the four sources as columns. The digit in a name is the place of its source in the
// block's heads: sun, wind, biomass and other.
constexpr TRij herkomst[] = {
    {"Aandeel (%)", {"SpeEleHerkomst1", "SpeEleHerkomst2", "SpeEleHerkomst3", "SpeEleHerkomst4", "", ""}},
};

// Contract work takes two rows, one in litres and one in euros, so the unit has to be part of the
// row's head. The x that ends EdtEneLwEurBx belongs to the control's name and may not be dropped.
constexpr TRij verbruik[] = {
    {"Elektriciteit (kWh)", {"EdtEneElekB", "BtnEleVerbruik", "", "", "", ""}},
    {"Aardgas (m3)", {"EdtEneGasB", "BtnGasVerbruik", "", "", "", ""}},
    {"Propaan (ltr)", {"EdtEnePropB", "", "", "", "", ""}},
    {"Stookolie (ltr)", {"EdtEneOlieB", "", "", "", "", ""}},
    {"Diesel (ltr)", {"EdtEneDiesB", "BtnEneVerbruik", "", "", "", ""}},
    {"Loonwerk (ltr)", {"EdtEneLwLtrB", "", "", "", "", ""}},
    {"Loonwerk (eur)", {"EdtEneLwEurBx", "", "", "", "", ""}},
};

// The block has no heads; its title "Duurzaam aandeel (%)" gives the unit for the three rows
// together.
constexpr TRij duurzaam[] = {
    {"Groene elektriciteit", {"SpeEneElecGroen", "BtnToelGroenEle", "", "", "", ""}},
    {"Biogas", {"SpeEneGasBio", "BtnToelGroenGas", "", "", "", ""}},
    {"HVO-diesel", {"SpeEneDiesHVO", "", "", "", "", ""}},
};

// How the slurry is applied, per land, and the mineral share of bought manure.
constexpr TRij methodeGras[] = {
    {"Zodebemesten", {"SpeMethDmGras1", "", "", "", "", ""}},
    {"Sleepvoeten verdund", {"SpeMethDmGras2", "", "", "", "", ""}},
    {"Sleufkouteren verdund", {"SpeMethDmGras3", "", "", "", "", ""}},
    {"Bovengronds", {"SpeMethDmGras4", "", "", "", "", ""}},
    {"Sleepvoeten", {"SpeMethDmGras5", "", "", "", "", ""}},
    {"Sleufkouteren", {"SpeMethDmGras6", "", "", "", "", ""}},
};

// The digits number the methods for arable land separately: 1 is "Onderwerken" here and
// "Zodebemesten" in the grassland table, and surface spreading is 5 here and 4 there. The words
// can therefore not be shared between the two tables.
constexpr TRij methodeBouw[] = {
    {"Onderwerken", {"SpeMethDmBouw1", "BtnToelOnderwerken", "", "", "", ""}},
    {"Sleepvoeten", {"SpeMethDmBouw2", "", "", "", "", ""}},
    {"Injecteren > 10 cm diepte", {"SpeMethDmBouw3", "BtnToelInjectDiep", "", "", "", ""}},
    {"Injecteren < 10 cm diepte", {"SpeMethDmBouw4", "BtnToelInjectOndiep", "", "", "", ""}},
    {"Bovengronds", {"SpeMethDmBouw5", "", "", "", "", ""}},
};

// The manure kinds a row each: what came in and went out, in ton and kg; the stocks on 1 January
// and 31 December with their contents.
#define TOLVANE_MESTSOORT(kop, k, a, b) {kop, {"Spe" k a "0", "Spe" k a "1", "Spe" k a "2", "Spe" k b "0", "Spe" k b "1", "Spe" k b "2"}}
// The macro joins literals at compile time: "Spe" "DmGraas" "Aan" "0" is SpeDmGraasAan0. The
// digits 0, 1 and 2 are tons, nitrogen and phosphate, first for the supply and then for the
// removal, which is the order of the block's six heads.
constexpr TRij mestStromen[] = {
    TOLVANE_MESTSOORT("Drijfmest graasdieren", "DmGraas", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Vaste mest graasdieren", "VmGraas", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Drijfmest staldieren", "DmStal", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Vaste mest staldieren", "VmStal", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Compost, champost", "Compost", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Gescheiden fractie dun", "FracDun", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Gescheiden fractie dik", "FracDik", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Spuiwater, stripwater", "RenuWat", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Mineralenconcentraat", "MinConc", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Digestaat", "Digest", "Aan", "Afv"),
    TOLVANE_MESTSOORT("Overig", "Overig", "Aan", "Afv"),
};
// The same eleven kinds in the same order, now for the opening and the closing stock. The digits 1
// and 2 mean something else than in the streams: contents in kg per ton, not amounts in kg.
// SpeDmStalVrdEind1 is named "Voorraad mest / Drijfmest staldieren / Eindvoorraad N (kg/ton)".
constexpr TRij mestVoorraad[] = {
    TOLVANE_MESTSOORT("Drijfmest graasdieren", "DmGraas", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Vaste mest graasdieren", "VmGraas", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Drijfmest staldieren", "DmStal", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Vaste mest staldieren", "VmStal", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Compost, champost", "Compost", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Gescheiden fractie dun", "FracDun", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Gescheiden fractie dik", "FracDik", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Spuiwater, stripwater", "RenuWat", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Mineralenconcentraat", "MinConc", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Digestaat", "Digest", "VrdBegin", "VrdEind"),
    TOLVANE_MESTSOORT("Overig", "Overig", "VrdBegin", "VrdEind"),
};
#undef TOLVANE_MESTSOORT

// A row of controls that act on the whole sheet. BtnBemestOm is the button whose handler opens the
// fertilisation dialog for organic manure.
constexpr TRij bemestingOm[] = {
    {"Toedeling per gewas", {"BtnBemestOm", "SttBemestOm", "BtnInitAanAfvMest", "", "", ""}},
};

// The parlour shares stand on the farm sheet, beside the milk they divide.
constexpr TRij melkstalAandeel[] = {
    {"Aandeel gemolken in dit type melkstal (%)", {"SpePcMelkstal1", "SpePcMelkstal2", "", "", "", ""}},
};

// The organic manure the fertilisation dialog spreads, in tons per hectare of each land use.
constexpr TRij toedieningOm[] = {
    {"Drijfmest graasdieren", {"", "EdtDmGraasNatuurTonHa", "EdtDmGraasMaisTonHa", "EdtDmGraasAkkerTonHa", "", ""}},
    {"Vaste mest graasdieren", {"", "EdtVmGraasNatuurTonHa", "EdtVmGraasMaisTonHa", "EdtVmGraasAkkerTonHa", "", ""}},
    {"Drijfmest staldieren", {"", "EdtDmStalNatuurTonHa", "EdtDmStalMaisTonHa", "EdtDmStalAkkerTonHa", "", ""}},
    {"Vaste mest staldieren", {"", "EdtVmStalNatuurTonHa", "EdtVmStalMaisTonHa", "EdtVmStalAkkerTonHa", "", ""}},
    {"Compost, champost", {"EdtCompostGrasTonHa", "EdtCompostNatuurTonHa", "EdtCompostMaisTonHa", "EdtCompostAkkerTonHa", "", ""}},
    {"Gescheiden fractie dun", {"", "EdtFracDunNatuurTonHa", "EdtFracDunMaisTonHa", "EdtFracDunAkkerTonHa", "", ""}},
    {"Gescheiden fractie dik", {"", "EdtFracDikNatuurTonHa", "EdtFracDikMaisTonHa", "EdtFracDikAkkerTonHa", "", ""}},
    {"Spuiwater, stripwater", {"", "EdtRenuWatNatuurTonHa", "EdtRenuWatMaisTonHa", "EdtRenuWatAkkerTonHa", "", ""}},
    {"Mineralenconcentraat", {"EdtMinConcGrasTonHa", "EdtMinConcNatuurTonHa", "EdtMinConcMaisTonha", "EdtMinConcAkkerTonHa", "", ""}},
    {"Digestaat", {"", "EdtDigestNatuurTonHa", "EdtDigestMaisTonHa", "EdtDigestAkkerTonHa", "", ""}},
    {"Overig", {"EdtOverigGrasTonHa", "EdtOverigNatuurTonHa", "EdtOverigMaisTonHa", "EdtOverigAkkerTonHa", "", ""}},
};

// Two kinds of manure have an input for their share of mineral nitrogen. The head "Aandeel (%)"
// stands in the block, so the rows name the kind alone.
constexpr TRij tan[] = {
    {"Digestaat", {"SpeDigestTAN", "BtnToelOmTAN", "", "", "", ""}},
    {"Overig", {"SpeOverigTAN", "", "", "", "", ""}},
};

// Two areas in hectares and the share that follows from them. The block has no column heads, so
// the units of the areas stand in the row heads.
constexpr TRij blijvendGras[] = {
    {"Volgens de gecombineerde opgave (ha)", {"SpeOppBlijGras", "BtnToelBlijGras1", "", "", "", ""}},
    {"Natuurgrasland met code 332, 335 of 338 (ha)", {"SpeOppRvoNatuur", "BtnToelBlijGras2", "", "", "", ""}},
    // Of all the farm's land but the nature grassland of those codes, as the rule divides it.
    {"Aandeel in de totale oppervlakte, zonder dit natuurgrasland", {"LblPcBlijGras", "BtnToelBlijGras3", "", "", "", ""}},
};

// The arable land's rotation where the plan gives it by area, not by field.
constexpr TRij bouwlandTeelt[] = {
    {"Continuteelt bouwland (ha)", {"SpeOppContinuB", "BtnToelContinuKoto", "", "", "", ""}},
    {"Bouwland in wisselbouw (ha)", {"SpeOppWisselB1", "BtnToelWisselKoto", "", "", "", ""}},
    {"- wv: > 1 jaar (ha)", {"EdtOppWisselB2", "", "", "", "", ""}},
};

// The same panel's overview of both land uses, so that it goes with the panel.
constexpr TRij teeltwijzeOverzicht[] = {
    {"Grasland", {"EdtOppContinuG", "EdtOppWisselG", "", "", "", ""}},
    {"Bouwland", {"EdtOppContinuB", "EdtOppWisselB", "", "", "", ""}},
};

// The co-substrates of the farm's own digester: totals, a kind of flow a row.
constexpr TRij substraat[] = {
    {"Beginvoorraad", {"SpeSubstraat_VrdB0", "SpeSubstraat_VrdB1", "SpeSubstraat_VrdB2", "", "", ""}},
    {"Aanvoer", {"SpeSubstraat_Aan0", "SpeSubstraat_Aan1", "SpeSubstraat_Aan2", "", "", ""}},
    {"Afvoer", {"SpeSubstraat_Afv0", "SpeSubstraat_Afv1", "SpeSubstraat_Afv2", "", "", ""}},
    {"Eindvoorraad", {"SpeSubstraat_VrdE0", "SpeSubstraat_VrdE1", "SpeSubstraat_VrdE2", "", "", ""}},
    {"Verbruik", {"EdtSubstraat_Verb0", "EdtSubstraat_Verb1", "EdtSubstraat_Verb2", "", "", ""}},
};

// Manure separation, a stream a column: its tick box heads it, its method's two answers side by
// side under it, what the method asks below.
constexpr TRij scheiden[] = {
    {"Scheiden", {"ChkScheidenDmGraas", "", "ChkScheidenDmStal", "", "ChkScheidenDigest", ""}},
    {"Invoermethode", {"RbtInvoerMethDmGraasRnd", "RbtInvoerMethDmGraasDik", "RbtInvoerMethDmStalRnd", "RbtInvoerMethDmStalDik",
                       "RbtInvoerMethDigestRnd", "RbtInvoerMethDigestDik"}},
    {"Hoeveelheid in", {"RbtInvoerHoevDmGraasPerc", "RbtInvoerHoevDmGraasTon", "RbtInvoerHoevDmStalPerc", "RbtInvoerHoevDmStalTon",
                        "RbtInvoerHoevDigestPerc", "RbtInvoerHoevDigestTon"}},
    {"Aandeel drijfmest scheiden (%)", {"SpeScheidenDmGraasPerc", "", "SpeScheidenDmStalPerc", "", "SpeScheidenDigestPerc", ""}},
    {"Hoeveelheid drijfmest scheiden (ton)", {"SpeScheidenDmGraasTon", "", "SpeScheidenDmStalTon", "", "SpeScheidenDigestTon", ""}},
    {"Scheidingsrendement droge stof (%)", {"SpeScheidenDmGraasRndDs", "", "SpeScheidenDmStalRndDs", "", "SpeScheidenDigestRndDs", ""}},
    {"DS-gehalte in dikke fractie (kg/ton)", {"SpeScheidenDmGraasDikDs", "", "SpeScheidenDmStalDikDs", "", "SpeScheidenDigestDikDs", ""}},
    {"Ingaande mest", {"ChkDmGraasOpg", "", "ChkDmStalOpg", "", "", ""}},
    {"N-gehalte ingaande mest (kg/ton)", {"SpeScheidenDmGraasGh1", "", "SpeScheidenDmStalGh1", "", "", ""}},
    {"P2O5-gehalte ingaande mest (kg/ton)", {"SpeScheidenDmGraasGh2", "", "SpeScheidenDmStalGh2", "", "", ""}},
    {"Hoeveelheid dikke fractie (ton)", {"SpeScheidenDmGraasDik0", "", "SpeScheidenDmStalDik0", "", "SpeScheidenDigestDik0", ""}},
    {"N-gehalte in dikke fractie (kg/ton)", {"SpeScheidenDmGraasDik1", "", "SpeScheidenDmStalDik1", "", "SpeScheidenDigestDik1", ""}},
    {"P2O5-gehalte in dikke fractie (kg/ton)", {"SpeScheidenDmGraasDik2", "", "SpeScheidenDmStalDik2", "", "SpeScheidenDigestDik2", ""}},
};

// The question comes first and what depends on it below. The block has no column heads, so "no"
// and "yes" share the message "Strippen", in which title and row are equal and are written once.
constexpr TRij strippen[] = {
    {"Strippen", {"RbtStrippenNee", "RbtStrippenJa", "BtnToelStrippen", "", "", ""}},
    {"Productie RENURE", {"SpeStrippenHoev", "BtnToelHoevRenure", "", "", "", ""}},
    {"Gebruikt zuur", {"CbxStrippenMeth", "BtnToelStripZuur", "", "", "", ""}},
};

// A single row, so that the label and its button are laid out by the same blocks as the inputs.
constexpr TRij navigator[] = {
    {"Navigator-invoer", {"LblNavigator", "BtnToelNavigator", "", "", "", ""}},
};

// The two answers to a yes/no question take a cell each, with the no on the left. The row's head
// repeats the question VraagVanGroep gives for RbtGraas, so a change of wording concerns both
// places.
constexpr TRij graasdierenAanwezig[] = {
    {"Overige graasdieren aanwezig", {"RbtGraasNee", "RbtGraasJa", "BtnToelGraasdieren", "", "", ""}},
};

// The row's head is the question VraagVanGroep gives for RbtIntensief. The block's title uses
// another word, "Intensieve veehouderij", so a message shows the title and the row both.
constexpr TRij intensiefAanwezig[] = {
    {"Intensieve veeteelt aanwezig", {"RbtIntensiefNee", "RbtIntensiefJa", "BtnToelIntensief", "", "", ""}},
};

// The area and the share of clover stand below each other, since they have different units and the
// block has no column heads to name them.
constexpr TRij klaver[] = {
    {"Oppervlakte klaver (ha)", {"SpeOppKlaver", "BtnToelKlaver", "", "", "", ""}},
    {"Percentage klaver (%)", {"SpePcKlaver", "", "", "", "", ""}},
};

// Fresh grass in and out, with the contents the fresh grass is counted at.
constexpr TRij versGras[] = {
    {"Aanvoer", {"SpeAanvoerVgHoev", "SttAanvoerVgN", "SttAanvoerVgP", "SttAanvoerVgV", "", ""}},
    {"Afvoer van natuurgrasland", {"SpeAfvoerVgnHoev", "", "", "", "", ""}},
    {"Afvoer van productiegrasland", {"SpeAfvoerVgpHoev", "", "", "", "", ""}},
};

// What the arable page's own crops give the removal table.
constexpr TRij akkerEigen[] = {
    {"Hoofdproducten", {"LblAfvoerOv3Hoev", "LblAfvoerOv3N", "LblAfvoerOv3P", "", "", ""}},
    {"Bijproducten", {"LblAfvoerOv4Hoev", "LblAfvoerOv4N", "LblAfvoerOv4P", "", "", ""}},
};

// The cells follow the order area, H, N, P and V of the name endings. Familie can read four of the
// five names by itself, but a message takes its words from this table: SpeMais_VolgG_H is "Oogst
// volgteelten / Graslandgewassen op snijmaisland / Opbrengst (kg ds/ha)".
constexpr TRij volgOogst[] = {
    {"Graslandgewassen op snijmaisland", {"LblMais_VolgG_Opp", "SpeMais_VolgG_H", "SpeMais_VolgG_N", "SpeMais_VolgG_P", "SpeMais_VolgG_V", "BtnToelVoorNaOogst"}},
    {"Graslandgewassen op akkerbouwland", {"LblAkker_VolgG_Opp", "SpeAkker_VolgG_H", "SpeAkker_VolgG_N", "SpeAkker_VolgG_P", "SpeAkker_VolgG_V", ""}},
    {"Snijmaisgewassen op grasland", {"LblGras_VolgM_Opp", "SpeGras_VolgM_H", "SpeGras_VolgM_N", "SpeGras_VolgM_P", "SpeGras_VolgM_V", ""}},
    {"Snijmaisgewassen op akkerbouwland", {"LblAkker_VolgM_Opp", "SpeAkker_VolgM_H", "SpeAkker_VolgM_N", "SpeAkker_VolgM_P", "SpeAkker_VolgM_V", ""}},
    {"Akkerbouwgewassen op grasland", {"LblGras_VolgA_Opp", "SpeGras_VolgA_H", "SpeGras_VolgA_N", "SpeGras_VolgA_P", "SpeGras_VolgA_V", ""}},
    {"Akkerbouwgewassen op snijmaisland", {"LblMais_VolgA_Opp", "SpeMais_VolgA_H", "SpeMais_VolgA_N", "SpeMais_VolgA_P", "SpeMais_VolgA_V", ""}},
};

// The tick boxes stand in the first row and below, but the block has a head for their column,
// "Aanwezig", so they do not serve as heads themselves. Contract work has no tick box and no
// choice between norm and registration, hence its three empty cells. The buttons fill the sixth
// column and do not belong to the row they stand in.
constexpr TRij energie[] = {
    {"Elektriciteit (kWh)", {"ChkEneElek", "RbtEneElekNorm", "RbtEneElekSpec", "SpeEneElekT", "SpeEneElekO", "BtnEneMethode"}},
    {"Aardgas (m3)", {"ChkEneGas", "RbtEneGasNorm", "RbtEneGasSpec", "SpeEneGasT", "SpeEneGasO", "BtnEneLevering"}},
    {"Propaan (ltr)", {"ChkEneProp", "RbtEnePropNorm", "RbtEnePropSpec", "SpeEnePropT", "SpeEnePropO", "BtnEneOverig"}},
    {"Stookolie (ltr)", {"ChkEneOlie", "RbtEneOlieNorm", "RbtEneOlieSpec", "SpeEneOlieT", "SpeEneOlieO", ""}},
    {"Diesel (ltr)", {"ChkEneDies", "RbtEneDiesNorm", "RbtEneDiesSpec", "SpeEneDiesT", "SpeEneDiesO", ""}},
    {"Loonwerk (ltr)", {"", "", "", "SpeEneLwLtrT", "SpeEneLwLtrO", ""}},
};

// Each block names its tab sheet, its title, its six column heads and one of the row tables above.
// Head and cell belong together by position alone, so a column added to a table has to be added to
// its heads at the same place. The blocks refer to the row tables and do not copy them. A control
// is looked up from the top, so its first occurrence decides its name in a message.
constexpr TIndelingsBlok blokken[] = {
    // The types' tick boxes head their columns.
    {"TabSheet11", "Melkstallen", {"", "", "", "", "", ""}, melkstallen},
    {"TabSheet11", "Mestopslag", {"", "", "", "", "", ""}, mestopslag},
    {"TabSheet11", "Strooisel per diergroep (%)", {"Melkvee", "Overige graasdieren", "Intensieve veehouderij", "", "", ""},
     strooiselAandeel},
    {"TabSheet11", "Verbruik strooisel", {"Product (kg)", "Stikstof (kg N)", "Fosfor (kg P)", "", "", ""}, strooiselVerbruik},
    {"TabSheet11", "Eigen energieproductie", {"Eigen productie", "", "Jaarproductie", "Teruglevering", "", ""}, eigenProductie},
    {"TabSheet11", "Herkomst geproduceerde elektriciteit", {"Zon", "Wind", "Biomassa", "Overig", "", ""}, herkomst},
    {"TabSheet11", "Energie per bron", {"Aanwezig", "Norm", "Registratie", "Levering totaal", "Verbruik overige takken", ""}, energie},
    {"TabSheet11", "Energieverbruik", {"Verbruik", "", "", "", "", ""}, verbruik},
    {"TabSheet11", "Duurzaam aandeel (%)", {"", "", "", "", "", ""}, duurzaam},
    {"TabSheet1", "Melkvee",
     {"Aanwezig (gemiddeld)", "Aanvoer (aantal)", "Afvoer levend (aantal)", "Afvoer dood (aantal)", "Leeftijd aanvoer (mnd)",
      "Leeftijd afvoer (mnd)"},
     kudde},
    {"TabSheet1", "Ras en diercategorieën", {"", "", "", "", "", ""}, ras},
    {"TabSheet1", "Huisvesting", {"", "", "", "", "", ""}, stalRijen},
    {"TabSheet1", "Mest", {"Aandeel drijfmest (%)", "Aandeel vaste mest (%)", "", "", "", ""}, mest},
    {"TabSheet1", "Melk voor eigen gebruik", {"Melk (kg)", "", "", "", "", ""}, melkGebruik},
    {"TabSheet1", "Beweiding", {"Dagen", "Uren per dag", "Aandeel natuurgrasland (%)", "", "", ""}, beweiding},
    {"TabSheet1", "Oppervlakte grond", {"", "", "", "", "", ""}, grond},
    {"TabSheet1", "Gebruiksnormen mest", {"", "", "", "", "", ""}, normen},
    {"TabSheet9", "Aanvoer en afvoer mest",
     {"Aanvoer (ton)", "Aanvoer stikstof (kg N)", "Aanvoer fosfaat (kg P2O5)", "Afvoer (ton)", "Afvoer stikstof (kg N)",
      "Afvoer fosfaat (kg P2O5)"},
     mestStromen},
    {"TabSheet9", "Voorraad mest",
     {"Beginvoorraad (ton)", "Beginvoorraad N (kg/ton)", "Beginvoorraad P2O5 (kg/ton)", "Eindvoorraad (ton)",
      "Eindvoorraad N (kg/ton)", "Eindvoorraad P2O5 (kg/ton)"},
     mestVoorraad},
    {"TabSheet9", "Aandeel minerale stikstof (TAN) van aangevoerde mest", {"Aandeel (%)", "", "", "", "", ""}, tan},
    {"TabSheet9", "Toedeling organische mest", {"", "", "", "", "", ""}, bemestingOm},
    {"TabSheet9", "Toediening organische mest (ton/ha)", {"Productiegrasland", "Natuurgrasland", "Snijmaisland", "Akkerbouw", "", ""},
     toedieningOm},
    {"TabSheet1", "Melkstallen", {"Melkstaltype 1", "Melkstaltype 2", "", "", "", ""}, melkstalAandeel},
    {"TabSheet9", "Toedieningsmethode drijfmest op grasland", {"Aandeel (%)", "", "", "", "", ""}, methodeGras},
    {"TabSheet9", "Toedieningsmethode drijfmest op bouwland", {"Aandeel (%)", "", "", "", "", ""}, methodeBouw},
    {"TabSheet10", "Kunstmestvoorraad",
     {"Beginvoorraad", "Aanvoer", "Afvoer", "Eindvoorraad", "Aandeel vloeibaar", ""}, kunstmestVoorraad},
    {"TabSheet10", "Toediening kunstmest",
     {"Grasland", "Snijmais", "Akkerbouw", "Natuurgrasland", "Totaal", ""}, kunstmestToediening},
    {"TabSheet1", "Melkproductie", {"Leverantie fabriek", "Zelf-zuivelen", "", "", "", ""}, melk},
    {"TabSheet1", "Oppervlakte per fosfaatklasse (ha)",
     {"Grasland natuur", "Grasland productie", "Bouwland snijmais", "Bouwland akkerbouw", "", ""}, fosfaatklassen},
    {"TabSheet6", "Bodem",
     {"Grasland natuur", "Grasland productie", "Bouwland snijmais", "Bouwland akkerbouw", "", ""}, grondsoort},
    {"TabSheet6", "Minerale gronden",
     {"Grasland natuur", "Grasland productie continu", "Grasland productie wisselbouw", "Bouwland totaal continu",
      "Bouwland totaal wisselbouw", ""},
     mineraal},
    {"TabSheet6", "Vruchtwisseling",
     {"Grasland natuur", "Grasland productie", "Bouwland snijmais", "Bouwland akkerbouw", "", ""}, teeltwijze},
    {"TabSheet0", "Navigator", {"", "", "", "", "", ""}, navigator},
    // The streams' tick boxes head their columns.
    {"TabSheet8", "Mestscheiden", {"", "", "", "", "", ""}, scheiden},
    {"TabSheet8", "Strippen", {"", "", "", "", "", ""}, strippen},
    {"TabSheet8", "Co-substraat bij vergisten op eigen bedrijf", {"Hoeveelheid (ton)", "Stikstof (kg N)", "Fosfor (kg P)", "", "", ""},
     substraat},
    {"TabGraasdier", "Overige graasdieren", {"", "", "", "", "", ""}, graasdierenAanwezig},
    {"TabIntensief", "Intensieve veehouderij", {"", "", "", "", "", ""}, intensiefAanwezig},
    {"TabSheet6", "Blijvend grasland", {"", "", "", "", "", ""}, blijvendGras},
    {"TabSheet6", "Klaver", {"", "", "", "", "", ""}, klaver},
    {"TabSheet6", "Teeltwijze bouwland", {"", "", "", "", "", ""}, bouwlandTeelt},
    {"TabSheet6", "Teeltwijze overzicht", {"Oppervlakte in continuteelt (ha)", "Oppervlakte in wisselbouw (ha)", "", "", "", ""},
     teeltwijzeOverzicht},
    {"TabSheet6", "Vanggewas en volgteelten", {"Grasland", "Snijmais", "Akkerbouw", "", "", ""}, vangVolg},
    {"TabSheet6", "Ganzenschade",
     {"Oppervlakte met ganzenschade (ha)", "Totale schade ganzenvraat (kg ds)", "Ganzenvraat per hectare (kg ds/ha)", "", "", ""},
     ganzen},
    {"TabSheet7", "Vers gras", {"Hoeveelheid (kg ds)", "N (g/kg ds)", "P (g/kg ds)", "VEM (/kg ds)", "", ""}, versGras},
    {"TabSheet7", "Afvoer veevoer en akkerbouwproducten", {"Hoeveelheid (kg)", "N (g/kg)", "P (g/kg)", "VEM (/kg ds)", "", ""}, afvoerVeevoer},
    {"TabSheet7", "Akkerbouwproducten uit de eigen teelt", {"Hoeveelheid (ton)", "N (g/kg product)", "P (g/kg product)", "", "", ""},
     akkerEigen},
    {"TabSheet7", "Oogst volgteelten",
     {"Oppervlakte (ha)", "Opbrengst (kg ds/ha)", "N (g/kg ds)", "P (g/kg ds)", "VEM (/kg ds)", ""}, volgOogst},
};

}  // namespace

// The span looks at a constant array that exists for the whole run, so a caller may keep it and
// does not have to free anything.
std::span<const TIndelingsBlok> IndelingsBlokken() { return blokken; }

// Builds the name a message uses, as title, row and column with the control's own name in
// brackets: SpeVet2 becomes "Melkproductie / Vetgehalte (%) / Zelf-zuivelen (SpeVet2)". The model
// is needed to look up a column's tick box and the herd's group, whose captions may change at run
// time.
std::string NaamInMelding(const TControlModel& m, const TControl& c) {
    // Holds the result and stops the search at the same time: once it is filled, the inner loops
    // do nothing more, so a later block cannot replace the first find.
    std::string woorden;
    // Some titles occur twice, such as "Melkstallen" on two tab sheets, so the search goes by the
    // cells and not by the title.
    for (const TIndelingsBlok& b : blokken)
        for (const TIndelingsBlok::TRij& r : b.rijen)
            for (std::size_t j = 0; j < r.cellen.size() && woorden.empty(); ++j) {
                // The name is compared with the cell's text. Empty cells take part too but match
                // no control that has a name.
                if (c.naam != r.cellen[j]) continue;
                // As the table shows it: a cell under an empty head belongs to the head before
                // it, and a column without any head is named by the tick box that opens it.
                std::size_t onder = j;
                while (onder > 0 && !*b.kolommen[onder]) --onder;
                // onder has moved left over empty heads. For RbtEleProdJa, the second cell, it
                // ends at the first head, "Eigen productie". If no head was found it stops at 0
                // and kolom is empty.
                std::string kolom = b.kolommen[onder];
                // The lookup uses the cell's own column j, not onder. For CbxMelksysteem2 j is 2,
                // the first row has ChkStal2 there, and its caption "Melkstaltype 2" becomes the
                // column. An empty cell is not looked up, and a control of another kind than a
                // tick box does not count as a head.
                if (const TControl* v = *b.rijen[0].cellen[j] ? m.Zoek(b.rijen[0].cellen[j]) : nullptr;
                    kolom.empty() && v && v->soort == TSoortControl::vink)
                    kolom = Opschrift(*v);
                // The herd's table bears the caption the farm type gives its group.
                std::string titel = b.titel;
                // The herd's block is recognised by a cell, not by its title or position, so it
                // may be moved or renamed as long as SpenKoe opens one of its rows.
                if (std::find_if(b.rijen.begin(), b.rijen.end(), [](const TIndelingsBlok::TRij& rij) {
                        return std::string_view(rij.cellen[0]) == "SpenKoe";
                    }) != b.rijen.end())
                    if (const TControl* g = m.Zoek("GrpDieren"); g && !Opschrift(*g).empty()) titel = Opschrift(*g);
                // A row named as its table (the young stock's row of the young-stock herd) once.
                woorden = titel + (titel == r.kop ? "" : " / " + std::string(r.kop)) + (kolom.empty() ? "" : " / " + kolom);
            }
    // A control outside the blocks, or one whose place gave no words, is named by its own caption.
    if (woorden.empty()) woorden = Opschrift(c);
    // The control's name stays in the message even when there are words, because one caption can
    // belong to several controls. Without words the name stands alone, without brackets, so the
    // result is empty for a nameless control alone.
    return woorden.empty() ? c.naam : woorden + " (" + c.naam + ")";
}

}  // namespace tolvane
