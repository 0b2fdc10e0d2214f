// The explanation buttons of the input sheets: one row per button with the sheet it lies on and
// its text; the few texts that depend on the edition, the farm type or an option are made where
// they are asked for. Texts in a row's second part follow an empty line.
#include <string>
#include <vector>

#include "model/messages.h"
#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

// Ties explanation buttons to their texts through one constant table, so that creating a button,
// listing its name and answering for it draw on the same rows. ToelichtingInventaris turns the
// rows into controls for the window, ToelichtingControls gives their names, and Toelichting takes
// such a name and shows the message. The name is the only link between the three, so renaming a
// row changes it in all of them. Most texts come straight from the table; for a few names
// Toelichting builds the text from the window's settings at that moment, which keeps it in line
// with later changes of those settings.
struct TToelichting {
    // Both the name of the control and the search key, so it has to be unique: Zoek stops at the
    // first match, and the text of a second row with the same name would never show.
    const char* naam;
    int blad;  // tab 0..13; 51..53 the side-branch pages
    // For the names that Toelichting handles in a branch of its own, the text is replaced there;
    // editing it here has no effect on the message.
    const char* tekst;
};

// Opens the text of BtnToelVee only. BtnToelGraasdieren has a similar sentence written out in its
// own branch, so a change of the regulation's name has to be made in both places.
constexpr const char* bijlageD = "Zie voor exacte omschrijving van de diercategorieën ook bijlage D van Uitvoeringsregeling Meststoffenwet.";

// The order of the rows is the order in which names and controls are handed out. A new row is
// enough to get a control, a listed name and an answer to its click; a branch in Toelichting is
// needed only when the text depends on settings.
constexpr TToelichting toelichtingen[] = {
    {"BtnToelVee", 1, ""},
    {"BtnToelNuka", 1, "Nuka's (nuchtere kalveren) horen bij de kalveren jonger dan 1 jaar.\nHun aanvoer en afvoer (0 tot 35 dagen oud) wordt apart van de oudere kalveren ingevuld."},
    {"SttDiercat", 1, "Diercategorie 100: melk- en kalfkoeien die ten minste eenmaal hebben gekalfd.\nDiercategorie 101: jongvee jonger dan 1 jaar.\nDiercategorie 102: vrouwelijk jongvee van 1 jaar en ouder."},
    {"BtnToelRas", 1, "Vul het overheersende ras van de veestapel in.\nDe meeste melkkoeien vallen onder \"Middel of groot\"; een Jersey heeft ten minste 87,5 % Jersey-bloed, een kruisling tussen 50 en 87,5 %."},
    {"BtnToelHMelk", 1, "Melk gevoerd aan kalveren: de eigen melk die aan de kalveren wordt vervoederd.\nOverige productie: melk die niet wordt geleverd en niet zelf verwerkt, zoals melk voor eigen gebruik."},
    {"BtnToelPMelk", 1, "Het fosforgehalte van de melk wordt in de regel gemeten.\nZonder meting vult u de standaard van 97 mg per 100 g melk in."},
    {"BtnToelMest", 1, "Aandeel drijfmest systeem is het deel van de dieren dat NIET OP STRO wordt gehouden.\nBij emissiearme stallen en primair scheiden geldt het aandeel van het systeem waarin de dieren staan."},
    {"BtnToelGrond", 1, ""},
    {"BtnToelNatuur", 1, "Natuurgrasland is grasland met beperkingen in beheer of bemesting.\nHet aandeel natuurgras in de grasopname van het melkvee kan binnen een systeem nooit groter zijn dan natuurgrasland / totaal grasland x 100 %."},
    {"BtnToelNormen", 1, "De totale gebruiksruimte voor stikstof (dierlijke mest en totaal) en fosfaat op bedrijfsniveau, zoals in het bemestingsplan.\nDe ingevulde normen zijn een schatting.\n\nEigen natuurgrond telt mee wanneer die deel uitmaakt van de gecombineerde opgave."},
    {"BtnToelVerkoopVrdAanleg", 3, ""},
    {"BtnToelGraasdieren", 51, ""},
    {"BtnToelGraasNat", 51, "Het aandeel natuurgras in de grasopname van de overige graasdieren.\nDit aandeel bepaalt mede de geschatte grasopbrengsten van natuur- en productiegrasland."},
    {"BtnToelIntensief", 52, "Vul voor de intensieve tak de totale NETTO stalbalans stikstof en fosfaat in.\nVul per categorie het gemiddeld aantal aanwezige dieren in voor de mesthoeveelheid en de ammoniakemissie."},
    {"BtnToelGrondsoort", 6, "Grondsoort en landgebruik bepalen de stikstofverliezen naar het milieu via de uitspoelingsfractie en het neerslagoverschot, en de lachgasemissie van de bodem."},
    {"BtnToelOrgan", 6, "Organische gronden zijn veen- en moerige gronden.\nHun areaal voor de koolstofberekening kan groter zijn dan het veenareaal van de officiële bodemindeling."},
    {"BtnToelMiner", 6, "Minerale gronden zijn zand- en kleigronden.\nHun areaal kan kleiner zijn dan volgens de officiële bodemindeling."},
    {"BtnToelMoerig", 6, "Moerige gronden tellen als organische gronden en worden ingevuld als fractie van het zand- en kleiareaal van het landgebruik."},
    {"BtnRegioPerceel", 6, "VERDELING DATABRONNEN ORGANISCHE GRONDEN (als % van areaal)\nRegionale gegevens volgen uit de postcode; perceelsgegevens zijn eigen metingen per perceel."},
    {"BtnSomersKuikman", 6, "Methode SOMERS  : kustvlakte gronden\nMethode Kuikman : vnl. hooggelegen gronden\nDe methode volgt uit de ligging van de organische gronden."},
    {"BtnRegio", 6, "VERDELING DATABRONNEN MINERALE GRONDEN (als % van areaal)\nRegionale gegevens tegenover bodemmonsters en handmatig gekoppelde percelen."},
    {"BtnMonster", 6, "VERDELING DATABRONNEN MINERALE GRONDEN (als % van areaal)\nRegionale gegevens tegenover bodemmonsters en handmatig gekoppelde percelen."},
    {"BtnToelTeeltwijze", 6, "Graslandvernieuwing en vruchtwisseling beïnvloeden de koolstof- en stikstofdynamiek van de bodem."},
    {"BtnToelContinu", 6, "Continu grasland en continu bouwland: vuistregel meer dan 5 jaar dezelfde teelt."},
    {"BtnToelContinuKoto", 6, "Continu grasland en continu bouwland: vuistregel meer dan 5 jaar dezelfde teelt."},
    {"BtnToelWissel", 6, ""},
    {"BtnToelWisselKoto", 6, ""},
    {"BtnToelBlijGras1", 6, "Blijvend grasland zoals opgegeven in de gecombineerde opgave."},
    {"BtnToelBlijGras2", 6, "Het natuurgrasland met de codes 332, 335 en 338."},
    {"BtnToelBlijGras3", 6, "Het aandeel blijvend grasland in het totale grasland."},
    {"BtnToelGanzen", 6, "De schades staan weergegeven in het taxatierapport ganzenschade."},
    {"BtnToelKlaver", 6, "Klaver bindt stikstof uit de lucht.\nDe hoeveelheid klaver volgt uit de grasopbrengst, het klaverareaal en de bezetting."},
    {"BtnToelVoorNaGewas", 6, "Vanggewassen en voor- en nagewassen: hun oogst vult u in op het blad Oogst overig; hun bemesting wordt apart toegerekend."},
    {"BtnToelCopyAfvoerVoer1", 7, "De ingevoerde hoeveelheden en gehalten van verkoop uit de beginvoorraad worden hier automatisch overgenomen."},
    {"BtnToelCopyAfvoerVoer2", 7, "De verkoop uit de aangelegde voorraad wordt hier overgenomen.\nAfvoer van graskuil en mais die niet in de aangelegde voorraad zit, vult u hier in."},
    {"BtnToelAfvoerOverig1", 7, "Overig voer zijn voerproducten die ook in de voorraad staan (overig ruwvoer en bijproducten)."},
    {"BtnToelVoorNaOogst", 7, "Vul hier de netto geoogste ds-hoeveelheid in met de bijbehorende gehalten."},
    {"BtnToelStrippen", 8, "Ammoniakstrippen en de producten ervan: spuiwater en stripwater."},
    {"BtnToelStripZuur", 8, "Het zuur dat bij strippen wordt gebruikt; de nitraatstikstof van salpeterzuur telt mee in het product."},
    {"BtnToelHoevRenure", 8, "De productie van RENURE-stikstof staat onder toezicht van een certificerende instelling."},
    {"BtnToelOmTAN", 9, "Het aandeel minerale stikstof (TAN) van digestaat en overige mest van buiten het bedrijf.\nStandaard 69 % voor digestaat en 48 % voor overige mest."},
    {"BtnToelInjectDiep", 9, "Injecteren > 10 cm is injecteren met een bouwlandinjecteur op een normale diepte"},
    {"BtnToelInjectOndiep", 9, "Injecteren < 10 cm is ondiep injecteren, bijvoorbeeld met een zodebemester."},
    {"BtnToelOnderwerken", 9, "Mest die op de grond wordt gebracht en in dezelfde werkgang wordt ondergewerkt."},
    {"BtnToelKmVoorraad", 10, "Splits de stikstof van een kunstmest in percentages ammonium, nitraat en ureum."},
    {"BtnToelKunstmest3", 10, "Kali- en kalkmeststoffen hebben geen invloed op de kringloopresultaten, maar geven wel indirecte broeikasgasemissies."},
    {"BtnToelStrooisel", 11, "Strooisel uit de eigen akkerbouwtak is een interne levering.\nStandaardgehalten in g/kg: zaagsel 0,1 N en 0,1 P; tarwestro 6,4 en 1,0; gerstestro 6,7 en 0,7; roggestro 3,9 en 0,8."},
    {"BtnProdEle", 11, "Alleen elektriciteitsproductie die bij het melkveebedrijf hoort telt mee."},
    {"BtnProdGas", 11, "Alleen biogasproductie die bij het melkveebedrijf hoort telt mee."},
    {"BtnEneMethode", 11, "Per energiebron twee invoermethoden: \"Norm\" (berekend) en \"Regis\" (geregistreerd verbruik)."},
    {"BtnEneLevering", 11, "Elektriciteit geleverd van het net, volgens de jaarafrekeningen, omgerekend naar een jaar."},
    {"BtnEneOverig", 11, "Overig energieverbruik (andere takken, privé) telt niet mee."},
    {"BtnEneVerbruik", 11, "\"Verbruik, excl. overig\" is het totale verbruik voor de graasdieren en de akkerbouw."},
    {"BtnEleVerbruik", 11, "Het elektriciteitsverbruik is inclusief de eigen productie."},
    {"BtnGasVerbruik", 11, "Het gasverbruik is inclusief eigen opgewaardeerd biogas."},
    {"BtnToelGroenEle", 11, "Percentage van de elektriciteitslevering met een duurzame oorsprong."},
    {"BtnToelGroenGas", 11, "Aandeel aangekocht gas geregistreerd als biogas."},
};

// Gives a pointer into the constant table, valid for the whole run and not to be freed, or null
// for a name without a row.
const TToelichting* Zoek(const std::string& naam) {
    // The comparison is of the characters, not of the pointers, and is case-sensitive. A plain
    // search from the top is enough for a table this short, used once per question.
    for (const TToelichting& t : toelichtingen)
        if (naam == t.naam) return &t;
    return nullptr;
}

}  // namespace

// The names come from the same table that Toelichting searches, so it returns true for each of
// them. The buttons of ToelichtingMelkstal are not among them and have to be connected separately.
std::vector<std::string> ToelichtingControls() {
    std::vector<std::string> namen;
    for (const TToelichting& t : toelichtingen) namen.push_back(t.naam);
    return namen;
}

// The explanation buttons as controls of the window, on the sheet they explain.
std::vector<TControlRij> ToelichtingInventaris() {
    std::vector<TControlRij> rijen;
    for (const TToelichting& t : toelichtingen) {
        // The position in this list is the tab number, so the order must stay as it is. Being
        // static, it is set up once and not again for each row.
        static const char* bladen[] = {"TabSheet0", "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6",
                                       "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10", "TabSheet11", "TabSheet12", "TabSheet13"};
        // The side-branch numbers are tested before the list is indexed, since they lie far
        // outside it. A row with 51 lands on TabGraasdier and one with 6 on TabSheet6. A new row
        // must keep to 0 to 13 or 51 to 53: another number would read past the end of the list.
        const char* ouder = t.blad == 51 ? "TabGraasdier" : t.blad == 52 ? "TabIntensief" : t.blad == 53 ? "TabAkkerbouw" : bladen[t.blad];
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix. SttDiercat becomes a label; names starting with Btn become buttons.
        const bool stt = std::string(t.naam).rfind("Stt", 0) == 0;
        // A button shows just a question mark. The label's caption is fixed here and not taken
        // from the row, so a second row starting with Stt would get the same words.
        rijen.push_back({t.naam, stt ? TSoortControl::label : TSoortControl::knop, ouder, 0, 0, 0,
                         stt ? "info diercategorieën" : "?", ""});
    }
    return rijen;
}

// Shows the explanation for one button and returns true, or returns false without a message when
// the name has no row, so the caller can try elsewhere. A name with a branch below must have a row
// as well, because the search comes first.
bool TSheetRegels::Toelichting(const std::string& knop) {
    const TToelichting* t = Zoek(knop);
    if (!t) return false;
    // A copy, since the branches replace or extend the text while the table stays constant. Names
    // without a branch keep the row's text as it is.
    std::string tekst = t->tekst;
    const bool kring = v_.FjnOptieKring;
    if (knop == "BtnToelVee") {
        // The conversion to std::string is needed: two character pointers cannot be joined with +.
        tekst = std::string(bijlageD) + "\n\nLET OP:\n- Dierdagen van uitgeschaarde dieren tellen niet mee in het gemiddeld aantal aanwezig.\n"
                "- Nuka's horen bij de kalveren jonger dan 1 jaar (categorie 101).";
        // The option adds to the list and takes nothing away: without it the message has two
        // points, with it four. The added lines start with a line break because the text so far
        // ends without one.
        if (kring)
            tekst += "\n- Aanvoer en afvoer van nuka's en van oudere kalveren worden apart ingevuld.\n"
                     "- Doodgeboren en gestorven dieren worden als aparte categorie afvoer ingevuld.";
    } else if (knop == "BtnToelGrond") {
        // Used only in the general text below; the prog_zuz text leaves this sentence out.
        const std::string tweede = "Door het areaal grasland op te delen in productiegrasland en natuurgrasland wordt ook de grasopbrengst opgedeeld.";
        // The two texts differ in what the user has to enter. For prog_zuz buffer strips are
        // filled in as nature grassland; for the others the areas go in per land use and phosphate
        // class, with buffer strips left out. The closing sentence on land abroad stands in both
        // and has to be kept equal by hand.
        if (v_.Programma() == prog_zuz)
            tekst = "De oppervlakten zijn exclusief bufferstroken; die worden als natuurgrasland ingevuld.\n"
                    "Het bouwland wordt opgedeeld in snijmais en overig bouwland.\n\n"
                    "Grond in het buitenland wordt bij de gewasoppervlakten opgeteld.";
        else
            tekst = "Vul de oppervlakten per landgebruik en fosfaatklasse in, exclusief bufferstroken.\n" + tweede +
                    "\nHet bouwland wordt opgedeeld in snijmais en overig bouwland.\n\n"
                    "Grond in het buitenland wordt bij de gewasoppervlakten opgeteld.";
    } else if (knop == "BtnToelVerkoopVrdAanleg") {
        tekst = "Afvoer van eigen geteeld voer wordt zowel als aanleg (positief) als als afvoer ingevuld, zodat productie en "
                "vervoedering beide kloppen.";
        // Only this edition gets the extra line on arable products that are fed; the advice before
        // it holds for the others too.
        if (v_.Programma() == prog_vum)
            tekst += "\nAkkerbouwproducten die worden vervoederd, zoals graan en aardappelen, vult u in als aanleg van eigen teelt.";
    } else if (knop == "BtnToelGraasdieren") {
        tekst = "Zie voor exacte omschrijving van de diercategorieën bijlage D van Uitvoeringsregeling Meststoffenwet.\n\nLET OP:\n"
                "- Dierdagen van uitgeschaarde dieren tellen niet mee.";
        // Here the option brings three more points, on transfers from the dairy branch, purchases
        // and dead animals, after the single one that is shown regardless.
        if (kring)
            tekst += "\n- Aanvoer vanuit de melkveetak zijn dieren die van een melkveecategorie naar overige graasdieren gaan.\n"
                     "- Aanvoer van buiten het bedrijf is aankoop.\n- Gestorven dieren tellen als afvoer.";
    } else if (knop == "BtnToelWissel" || knop == "BtnToelWisselKoto") {
        // Both buttons share this branch, so their messages stay the same. The introduction ends
        // with an empty line, and one of two instructions follows it.
        tekst = "LET OP: Het gaat hier alleen om de percelen in wisselbouw met grasland.\n"
                "Wisselbouw is de afwisseling van grasland en bouwland op hetzelfde perceel.\n\n";
        // Zoek is used because the control may be absent; it then counts as not ticked and the
        // question about hectares is shown.
        const TControl* vw = m_.Zoek("ChkPerc_Vruchtw");
        // The whole condition is evaluated before the choice of text. When ticked, the user is
        // asked for the average length of the grass and arable phases, otherwise for hectares per
        // age class, so the message matches the kind of input wanted.
        tekst += vw && vw->vink == TVinkStand::aan
                     ? "Geef per gewascategorie voor de wisselteelt de gemiddelde duur van de graslandfase en bouwlandfase op."
                     : "Geef de hectares bouwland in wisselbouw op per leeftijdsklasse.";
    }
    // The one place where a message is shown, for texts from the table and built texts alike. It
    // has only an OK button, so there is no answer to handle.
    ToonMelding(tekst, mtInformation, mbOK);
    return true;
}

}  // namespace tolvane
