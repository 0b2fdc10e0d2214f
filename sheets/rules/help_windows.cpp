/*
 * Turns fixed Dutch text, the window's settings and the norm tables into THelpVenster values,
 * which the button handlers at the end pass to the ToonHelpVenster callback. The stock and
 * intensive-livestock windows carry state and need an order of calls: first the settings or
 * category number, then VulMemoTekst or FormShow to fill the lines, then Venster to copy them out.
 * The phosphate and dairy windows are static and build everything in one call. Nothing is drawn
 * here, and without a callback the handlers show nothing.
 */
#include "sheets/rules/help_windows.h"

#include <cstdio>

#include "sheets/rules/sheet_handlers.h"
#include "sheets/window/controls.h"
#include "sheets/window/main_window.h"

namespace tolvane {

namespace {

const char* const kMaanden[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                "juli",    "augustus", "september", "oktober", "november", "december"};

// "15-06-2026" gives "15 juni"; anything unreadable the year's end, as the stock then is.
std::string DagEnMaand(const std::string& datum) {
    // The text must be at least five characters long and start with two numbers joined by a
    // hyphen; what follows the month is not read. %d takes "09" as decimal 9, so leading zeros
    // disappear: "01-09-2026" gives "1 september".
    int dag = 0, maand = 0;
    if (datum.size() < 5 || std::sscanf(datum.c_str(), "%d-%d", &dag, &maand) != 2 || maand < 1 || maand > 12 || dag < 1 ||
        dag > 31)
        return "31 december";
    return std::to_string(dag) + " " + kMaanden[maand - 1];
}

// The space for an empty string matches no case label in VulMemoTekst, so an empty argument leaves
// its part of the text out.
char Eerste(const std::string& s) { return s.empty() ? ' ' : s[0]; }

}  // namespace

// Takes a snapshot: later changes in the main window do not reach the returned object. Without an
// EdtDatum control EindDatum stays empty, which DagEnMaand turns into 31 december.
TFrmHelpVoorraad TFrmHelpVoorraad::Van(const THoofdvenster& venster) {
    TFrmHelpVoorraad h;
    h.jnAsToelichting = venster.jnOptieKring() || venster.Programma() == prog_qf;
    h.jnNavigator = venster.Programma() == prog_qf && venster.Release() == qf_navigator;
    if (const TControl* d = venster.Model().Zoek("EdtDatum")) h.EindDatum = d->tekst;
    return h;
}

// Builds the memo in three parts: an introduction chosen by stock, a feed list with its unit note,
// and a closing note. Clearing first lets one object be filled again. An unknown letter skips its
// part without an error. For example "E" with "G" and jnAsToelichting set gives 2 + 5 + 5 = 12
// lines, blank ones included.
void TFrmHelpVoorraad::VulMemoTekst(const std::string& aVoorraad, const std::string& aVoer) {
    EdtMemo.clear();
    auto regel = [this](std::string s) { EdtMemo.push_back(std::move(s)); };
    switch (Eerste(aVoorraad)) {
        case 'B':
            regel("Vul hier de voervoorraden met bijbehorende gehaltes in zoals die aan het begin van het jaar (1 januari)");
            regel("op het bedrijf aanwezig zijn. Het gaat om de voorraden die in het voorgaande jaar zijn aangelegd");
            regel("en nog niet zijn vervoederd of afgevoerd, voor de voedermiddelen:");
            break;
        case 'A':
            regel("Vul hier de voervoorraden met bijbehorende gehaltes in die in de loop van het jaar door aankoop of");
            regel("oogst op het bedrijf zijn aangelegd, voor de voedermiddelen:");
            break;
        case 'E':
            // EindDatum counts only for the navigator; otherwise the period ends on 31 december
            // whatever date was entered.
            regel("Vul hier de voervoorraden met bijbehorende gehaltes in zoals die aan het eind van de periode (" +
                  (jnNavigator ? DagEnMaand(EindDatum) : std::string("31 december")) + ")");
            regel("op het bedrijf aanwezig zijn voor de voedermiddelen:");
            break;
        default: break;
    }
    const char voer = Eerste(aVoer);
    // Stays null for an unknown feed letter, which drops both the list and the unit note. The
    // lists differ in length and the loop below stops at their closing nullptr, so a new list
    // needs one too.
    const char* const* feeds = nullptr;
    static const char* const gras[] = {"- graskuil", "- hooi", "- kuil van natuurgras", nullptr};
    static const char* const mais[] = {"- snijmaiskuil", "- maiskolvenschroot (MKS)", "- corn cob mix (CCM)", nullptr};
    static const char* const nat[] = {"- overig ruwvoer (zoals GPS, luzerne en voederbieten)",
                                      "- natte bijproducten (zoals bierbostel, perspulp en aardappelproducten)", nullptr};
    static const char* const kv[] = {"- standaard krachtvoer", "- eiwitrijk krachtvoer", "- enkelvoudige krachtvoeders en mineralen",
                                     nullptr};
    static const char* const mp[] = {"- kunstmelk", "- melkpoeder", "- wei en andere melkproducten", nullptr};
    switch (voer) {
        case 'G': feeds = gras; break;
        case 'S': feeds = mais; break;
        case 'N': feeds = nat; break;
        case 'K': feeds = kv; break;
        case 'M': feeds = mp; break;
        default: break;
    }
    if (feeds) {
        for (const char* const* f = feeds; *f; ++f) regel(*f);
        regel("");
        // Concentrates and milk products are given per kg of product, the other feeds per kg of
        // dry matter (ds).
        regel(voer == 'K' || voer == 'M' ? "Let op: Hoeveelheden en gehaltes per kg product opgeven"
                                         : "Let op: Hoeveelheden en gehaltes per kg ds opgeven");
    }
    // Milk products take precedence: with 'M' the crude-ash note is left out even when
    // jnAsToelichting is set. For other letters, unknown ones included, that flag alone decides.
    if (voer == 'M') {
        regel("");
        regel("Melkproducten brengen naast energie en eiwit ook mineralen in het rantsoen.");
        regel("Vul daarom naast de hoeveelheid ook het gehalte aan stikstof en fosfor in,");
        regel("zoals op de leveringsbon of het etiket staat vermeld.");
        regel("Zonder opgave rekent het programma met de standaardgehaltes van het product.");
    } else if (jnAsToelichting) {
        regel("");
        regel("Het ruw asgehalte wordt gebruikt bij het berekenen van de verteerbaarheid van ruw eiwit.");
        regel("De verteerbaarheid van ruw eiwit bepaalt mede hoeveel stikstof in de urine komt");
        regel("en daarmee de ammoniakemissie uit stal en mestopslag.");
        regel("Vul daarom het ruw asgehalte in wanneer dit bekend is.");
    }
}

const std::vector<std::string>& TFrmHelpVoorraad::Legenda() {
    static const std::vector<std::string> legenda = {
        "Uitleg buttons bij tabel:", "?  : toelichting bij de tabel", "X  : tabel leegmaken",
        "C  : voorraad overnemen van een andere tabel", "+  : extra regel voor een partij toevoegen"};
    return legenda;
}

// The legend is added to the copy, not to EdtMemo, so repeated calls do not pile it up. Before
// VulMemoTekst has run, the memo holds just a blank line and the legend.
THelpVenster TFrmHelpVoorraad::Venster() const {
    THelpVenster h;
    h.Caption = Caption;
    h.Memo = EdtMemo;
    h.Memo.push_back("");
    for (const std::string& r : Legenda()) h.Memo.push_back(r);
    return h;
}

std::vector<std::string> TFrmHelpPNorm::Memo() {
    struct TKlasse {
        const char* naam;
        int gras[5], bouw[5];
    };
    // The five numbers follow the years in the heading below, 2018 first: "Hoog" on grassland in
    // 2020 is the third, 75.
    static constexpr TKlasse klassen[] = {{"Hoog", {80, 80, 75, 75, 75}, {50, 50, 40, 40, 40}},
                                          {"Ruim", {80, 80, 90, 90, 90}, {50, 50, 60, 60, 60}},
                                          {"Neutraal", {90, 90, 95, 95, 95}, {60, 60, 70, 70, 70}},
                                          {"Laag", {100, 100, 105, 105, 105}, {75, 75, 80, 80, 80}},
                                          {"Arm", {120, 120, 120, 120, 120}, {120, 120, 120, 120, 120}}};
    std::vector<std::string> m = {"WETTELIJKE GEBRUIKSNORMEN FOSFAAT 2018-2022", "(kg P2O5 per ha)", ""};
    for (const bool gras : {true, false}) {
        m.push_back(gras ? "GRASLAND" : "BOUWLAND");
        m.push_back("KLASSE     2018  2019  2020  2021  2022");
        for (const TKlasse& k : klassen) {
            char regel[64];
            const int* n = gras ? k.gras : k.bouw;
            // Nine characters for the name plus five times six make 39, well within the buffer.
            // The first number ends at position 15, under the last digit of 2018 in the heading,
            // so widths and heading must change together. A name longer than nine characters would
            // push its numbers to the right.
            std::snprintf(regel, sizeof regel, "%-9s%6d%6d%6d%6d%6d", k.naam, n[0], n[1], n[2], n[3], n[4]);
            m.emplace_back(regel);
        }
        m.push_back("");
    }
    m.push_back("Bij fosfaattoestand HOOG, mag u 5 kilogram fosfaat per hectare extra uitrijden");
    m.push_back("indien u mest gebruikt die zorgt voor meer organische stof in de grond.");
    m.push_back("Bij een biologisch bedrijf mag u 10 kilogram fosfaat per hectare extra uitrijden.");
    return m;
}

THelpVenster TFrmHelpPNorm::Venster() {
    THelpVenster h;
    h.Caption = "Gebruiksnormen fosfaat";
    h.Memo = Memo();
    return h;
}

std::vector<std::string> TFrmHelpStal::MemoStal() {
    return {"STANDAARD STALLEN:", "Ligboxenstal - roostervloer met of zonder mestschuif (HA1.100)", "Jongveestal (HA2.100)", "",
            "OVERIGE STALSYSTEMEN:"};
}

// Row r shows entry r + 1. An entry outside the table gives an empty pair instead of being
// skipped, so there are always 41 rows and positions keep matching entry numbers.
std::vector<std::pair<std::string, std::string>> TFrmHelpStal::GrdStal(const ArrNormenStallen& stallen) {
    std::vector<std::pair<std::string, std::string>> rijen;
    for (int r = 0; r <= 40; ++r) {
        const int nr = r + 1;
        if (!ArrNormenStallen::InBereik(nr)) {
            rijen.emplace_back("", "");  // the table holds one entry less than the grid's rows
            continue;
        }
        const RecStalMelkvee& s = stallen[nr];
        rijen.emplace_back(s.Stal_OwCode, "=  " + s.Stal_Omschr);
    }
    return rijen;
}

THelpVenster TFrmHelpStal::Venster(const ArrNormenStallen& stallen) {
    THelpVenster h;
    h.Caption = "Verdeling van dieren over stalsystemen:";
    h.Instructie = "Verdeel de dieren over de stalsystemen waarin zij gehouden worden. Het totaal per diercategorie "
                   "is 100 %. Gebruik de code van het stalsysteem uit onderstaande lijst.";
    h.Memo = MemoStal();
    h.Rijen = GrdStal(stallen);
    h.LinkTekst = "Bijlage V van de Omgevingsregeling";
    h.LinkPad = "/BWBR0045528/2026-01-01#BijlageV";
    return h;
}

// FCatNr must be set first. The lists are cleared before the checks, so a category outside 1..7,
// an empty norm function or a null answer leaves the window without lines rather than with those
// of an earlier category.
void TFrmHelpStalIntensief::FormShow(const std::function<const RecNormenIntensief*(int categorie)>& norm) {
    MemoStal.clear();
    MemoCod.clear();
    MemoOms.clear();
    if (FCatNr < 1 || FCatNr > 7 || !norm) return;
    const RecNormenIntensief* cat = norm(FCatNr);
    if (!cat) return;
    using TRijen = decltype(cat->Stallen);
    // The standard stall is the one the store marks, with its own description: the last row (and
    // for laying hens the second row's description) would name an emission-poor system instead.
    const int n = cat->nStallen;
    const int c = TRijen::InBereik(cat->Stal_Stand) ? cat->Stal_Stand : n;
    // Code and description come from the same row when Stal_Stand is in range: 3 gives row 3 for
    // both. Otherwise, with 6 housing rows, both come from row 6, except in category 5, which
    // takes its code from row 6 and its description from row 2.
    const int s = TRijen::InBereik(cat->Stal_Stand) ? c : FCatNr == 5 ? 2 : n;
    MemoStal.push_back("STANDAARD STAL:");
    // A category without housing rows has no standard stall to name.
    if (TRijen::InBereik(c) && TRijen::InBereik(s)) MemoStal.push_back(cat->Stallen[c].Stal_Code + " = " + cat->Stallen[s].Stal_Omschr);
    MemoStal.push_back("");
    MemoStal.push_back("OVERIGE STALLEN:");
    MemoStal.push_back("Kies een code uit onderstaande lijst met stalsystemen");
    for (int r = 1; r <= 45; ++r) {
        const RecStalIntensief& st = cat->Stallen[r];
        // Rows without Stal_Code are passed over, so a position in the list is not a row number in
        // Stallen. Both lists grow together, which keeps code and description paired.
        if (st.Stal_Code.empty()) continue;
        MemoCod.push_back(st.Stal_OwCode);
        MemoOms.push_back("=  " + st.Stal_Omschr);
    }
}

THelpVenster TFrmHelpStalIntensief::Venster() const {
    THelpVenster h;
    h.Caption = "Toelichting stalsystemen ";
    h.Memo = MemoStal;
    // Both lists are public, so the loop stops at the shorter one; after FormShow they are equally
    // long.
    for (std::size_t i = 0; i < MemoCod.size() && i < MemoOms.size(); ++i) h.Rijen.emplace_back(MemoCod[i], MemoOms[i]);
    h.LinkTekst = "Bijlage V van de Omgevingsregeling";
    h.LinkPad = "/BWBR0045528/2024-10-01#BijlageV";
    return h;
}

// The sheets' explanation buttons that open these windows.
void TSheetRegels::ToelStalClick() {
    if (!ToonHelpVenster) return;
    // Stands in when there is no table function or it returns null, so the window still opens with
    // its fixed text and link.
    static const ArrNormenStallen leeg{};
    const ArrNormenStallen* stallen = MelkveeStallen ? MelkveeStallen() : nullptr;
    ToonHelpVenster(TFrmHelpStal::Venster(stallen ? *stallen : leeg));
}

// The tag is the category number. One outside 1..7 still opens the window, with caption and link
// but no lines.
void TSheetRegels::ToelStalIntensiefClick(int tag) {
    TFrmHelpStalIntensief h;
    h.FCatNr = tag;
    h.FormShow(IntensiefNorm);
    if (ToonHelpVenster) ToonHelpVenster(h.Venster());
}

void TSheetRegels::ToelPNormClick() {
    if (ToonHelpVenster) ToonHelpVenster(TFrmHelpPNorm::Venster());
}

}  // namespace tolvane
