// Page 1 of every report: logos, the title by edition, the farm's identity and, in the full
// cycle report, the box that tells whether signals and unrealistic screening values were found.

#include <algorithm>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/encoding.h"
#include "model/numbers.h"
#include "model/process_state.h"
#include "report/report.h"

namespace tolvane {

namespace {

// Texts of the publisher, kept here as the report's settings.
constexpr std::string_view kWebNavigator = "www.tolvane.nl/navigator", kWebVeenweiden = "www.tolvane.nl/veenweiden",
                           kWebKringloop = "www.tolvane.nl/ombrisk", kWebZuivel = "www.tolvane.nl/zuz-melkvee";
// TekenVoorblad prints these three by index at fixed offsets 250 apart, so an extra line needs its
// own TextOut call and a new look at fondsBoven.
constexpr std::string_view kFondsRegels[] = {
    "Dit project wordt mede gefinancierd door het",
    "fonds voor plattelandsontwikkeling:",
    "investeren in een duurzaam platteland",
};
constexpr std::string_view kCreditsJongvee[] = {
    "Ontwikkeld door de projectgroep jongvee van Tolvane",
    "Wetenschappelijk verantwoordelijk: de werkgroep excretie jongvee",
};
constexpr std::string_view kCreditsMelkvee[] = {
    "Deze rekenregels zijn ontwikkeld in het samenwerkingsproject ZUZ melkvee,",
    "waarin melkveehouders, adviseurs en onderzoekers samen de bedrijfsspecifieke",
    "excretie van melkvee in de praktijk hebben beproefd.",
    "Het project werd gefinancierd door de deelnemende zuivel- en veehouderijorganisaties.",
};

// An empty result means the cover prints no address. Editions not named in the switch get one only
// for type "MK" outside the young-stock version.
std::string_view WebAdres(const TSchermInvoer& scherm, const TRekenInvoer& invoer, TRelease editie) {
    switch (editie) {
        case qf_standaard:
        case qf_navigator: return kWebNavigator;
        case vum_veenweid: return kWebVeenweiden;
        case vum_intern:
        case vum_extern: return kWebKringloop;
        case vum_plus:
        case vum_pilot: return {};
        default: return !scherm.IsVersieZuzJv && invoer.TypeZUZ == "MK" ? kWebZuivel : std::string_view();
    }
}

// Tekst is a view and owns nothing, so it may only refer to text that outlives the struct, as the
// literals in Titel do. Rij is the row handed to PrintTekst.
struct TTitel {
    std::string_view Tekst;
    int Rij;
};

// The order of the tests decides: the young-stock version wins over everything, then the full
// cycle report, then jnRekenMarvic. Type "JV" under prog_vum falls through the melkvee test and
// gets "ZUZ jongvee" on row 2, while the young-stock version has the same text on row 3.
TTitel Titel(const TSchermInvoer& scherm, const TRekenInvoer& invoer, TRelease editie, bool kring) {
    if (scherm.IsVersieZuzJv) return {"ZUZ jongvee", 3};
    if (kring) {
        switch (editie) {
            case vum_plus: return {"Ombrisk PLUS", 4};
            case vum_pilot: return {"Ombrisk PILOT", 4};
            case vum_veenweid: return {"Ombrisk Veenweiden", 4};
            case vum_intern: return {"Ombrisk Intern", 4};
            default: return {"Uitslag Ombrisk", 4};
        }
    }
    if (invoer.jnRekenMarvic) return editie == qf_navigator ? TTitel{"Marvic Navigator", 5} : TTitel{"Marvic-BEA", 3};
    if (invoer.Programma == prog_vum && invoer.TypeZUZ != "JV") return {"ZUZ melkvee", 2};
    if (invoer.TypeZUZ == "JV") return {"ZUZ jongvee", 2};
    return {"Uitslag Tolvane", 2};
}

// The first column and one past the last that hold ink: a pixel neither clear nor near white.
std::pair<int, int> InktKolommen(const TBeeld& b) {
    // The bounds start crossed, so a picture without ink still has van >= tot at the end and can
    // be recognised.
    int van = b.Breedte, tot = 0;
    for (int y = 0; y < b.Hoogte; ++y)
        for (int x = 0; x < b.Breedte; ++x) {
            const std::uint32_t p = b.Pixels[static_cast<std::size_t>(y) * b.Breedte + x];
            // The top byte is the opacity and must exceed 0x40; one colour channel below 0xE0 is
            // then enough. 0xFFE0E0E0 is not ink, 0xFFE0E0DF is.
            const bool inkt =
                (p >> 24) > 0x40 && ((p >> 16 & 0xFF) < 0xE0 || (p >> 8 & 0xFF) < 0xE0 || (p & 0xFF) < 0xE0);
            if (!inkt) continue;
            van = std::min(van, x);
            tot = std::max(tot, x + 1);
        }
    // Without ink the whole width is returned, so the caller centres the full picture.
    return van < tot ? std::pair{van, tot} : std::pair{0, b.Breedte};
}

// An agent's name with the second name behind it, when there is one.
std::string MetTweede(const std::string& eerste, const std::string& tweede) {
    return tweede.empty() ? eerste : eerste + " - " + tweede;
}

std::string UbnNummers(const TSchermInvoer& scherm) {
    // Numbers are read from index 1 to 4. Empty later ones are skipped along with their separator:
    // with 1 and 3 filled the result is "a - c".
    std::string ubn = scherm.UbnNummer[1];
    for (int i = 2; i <= 4; ++i)
        if (!scherm.UbnNummer[i].empty()) ubn += " - " + scherm.UbnNummer[i];
    return ubn;
}

}  // namespace

// Steps share state, so their order matters: the young-stock logos set fondsBoven, which later
// limits where the farm's identity may start, and the font and brush left on the canvas carry over
// from one step to the next.
void TRapportPagina::TekenVoorblad() {
    const bool kring = IsKring();
    // A full cycle report of type "JV" does not count as young stock here unless the young-stock
    // version is set.
    const bool jongvee = Scherm.IsVersieZuzJv || (!kring && Invoer.TypeZUZ == "JV");
    auto R = [](extended v) { return static_cast<int>(Round(v)); };

    // A library's cover has no young-stock logos (its own logos are loaded by the library).
    const bool bibliotheek = Verwerkingsmodus() == modus_bibliotheek;
    // Kept apart from jongvee because the credits at the end still follow jongvee in library mode,
    // where these logos are left out.
    const bool jongveeLogos = jongvee && !bibliotheek;
    const TObjRapport& r = Rapport;
    // The company logo (in Drelmo the maker's) top right in the margin.
    if (G.LogoBedrijf && !G.LogoBedrijf->Leeg()) {
        const TBeeld& b = *G.LogoBedrijf;
        // The smaller ratio keeps the proportions within the text width and 800 twips of height.
        // For a 400 by 200 picture limited by its height, 800 / 200 = 4 becomes 3.6, so it is
        // drawn 1440 by 720.
        const extended s = 0.9L * std::min(VeiligDelen(right - left, b.Breedte), VeiligDelen(800, b.Hoogte));
        Canvas.StretchDraw(right + 300 - R(b.Breedte * s), top - R(b.Hoogte * s), right + 300, top, b);
        // Drelmo's dairy-sector logo top left beside it, without the factor.
        const TBeeld& z = r.FImageZuivel;
        // Nested in the company logo's branch, so this logo appears only when that one does.
        if (bibliotheek && !z.Leeg()) {
            const extended sz = std::min(VeiligDelen(right - left, z.Breedte), VeiligDelen(800, z.Hoogte));
            Canvas.StretchDraw(left - 400, top - R(z.Hoogte * sz), left - 400 + R(z.Breedte * sz), top, z);
        }
    }
    // The young-stock logos with the fund's lines.
    int fondsBoven = bottom;  // the top of the fund's first line
    if (jongveeLogos) {
        const TBeeld& p = r.FImagePelmik;
        if (!p.Leeg())
            Canvas.StretchDraw(left, top - 950, left + R(6.0L * p.Breedte), top - 950 + R(6.0L * p.Hoogte), p);
        const TBeeld& eu = r.FImageEU;
        if (!eu.Leeg())
            Canvas.StretchDraw(left, bottom + 200 - R(3.0L * eu.Hoogte), left + R(3.0L * eu.Breedte), bottom + 200, eu);
        Canvas.Brush = TKwast{clWit, TStijl::Vol};
        ZetFont(9);
        const int x = left + R(3.0L * eu.Breedte) + 25;
        // The lines move down as the EU logo gets taller. At 200 pixels high, 3 x 200 = 600 gives
        // y0 = bottom - 200, and the lines start at bottom - 850, - 600 and - 350.
        const int y0 = bottom - 800 + R(3.0L * eu.Hoogte);
        fondsBoven = y0 - 650;
        Canvas.TextOut(x, y0 - 650, kFondsRegels[0]);
        Canvas.TextOut(x, y0 - 400, kFondsRegels[1]);
        Canvas.TextOut(x, y0 - 150, kFondsRegels[2]);
    }
    // The web address.
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    const std::string_view web = WebAdres(Scherm, Invoer, Editie);
    // TextWidth measures in the current font, so the font has to be set before this line for the
    // address to end at the right margin.
    if (!web.empty()) Canvas.TextOut(right - Canvas.TextWidth(web), bottom + 500, web);
    Canvas.Brush = TKwast{clWit, TStijl::Vol};
    // The centre logo.
    const int cx = centreX, cy = centreY;
    // Centres a picture across the page with its top at y; an empty picture draws nothing. The
    // half width is rounded once and used on both sides: 101 pixels at 4.5 gives 227, so 454 wide.
    auto midden = [&](const TBeeld& b, extended schaal, int y, std::optional<TKleur> sleutel = std::nullopt) {
        if (b.Leeg()) return;
        const int half = R(schaal * b.Breedte / 2);
        Canvas.StretchDraw(cx - half, y, cx + half, y + R(schaal * b.Hoogte), b, sleutel);
    };
    const bool navigator = Editie == qf_standaard || Editie == qf_navigator;
    if (kring && Editie == vum_veenweid) {
        // Drawn transparent: the picture's bottom-left colour is its background.
        const TBeeld& v = r.FImageVeen;
        std::optional<TKleur> sleutel;
        if (!v.Leeg()) {
            // Rows are stored from the top down, so the first pixel of the last row is the
            // bottom-left one. The test for an empty picture must come first, as there would be no
            // pixel to read.
            const std::uint32_t p = v.Pixels[static_cast<std::size_t>(v.Hoogte - 1) * v.Breedte];
            // Pixels hold red above blue and TKleur holds blue above red, so the two are swapped
            // and the opacity is dropped: 0xFF112233 becomes 0x332211.
            sleutel = static_cast<TKleur>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
        }
        midden(v, 40, cy, sleutel);
    } else if (kring) {
        midden(r.FImageKring, 4.5L, cy - 550);
    } else if (!navigator) {
        if (jongveeLogos)
            midden(r.FImageJv, 15, cy);
        else
            midden(r.FImageVosk, 18, cy - 250);
    } else {
        // The navigator's picture has its ink at the left: the ink stands centred.
        const TBeeld& b = r.FImageMarv;
        if (!b.Leeg()) {
            constexpr extended schaal = 30;
            const auto [van, tot] = InktKolommen(b);
            // Shifts the picture so the middle of its ink falls on cx. With ink in columns 10 up
            // to 30, x = cx - 30 x 40 / 2 = cx - 600, and the ink runs from cx - 300 to cx + 300.
            const int x = cx - R(schaal * (van + tot) / 2);
            Canvas.StretchDraw(x, cy - 250, x + R(schaal * b.Breedte), cy - 250 + R(schaal * b.Hoogte), b);
        }
    }
    // The title.
    Canvas.Brush.Stijl = TStijl::Leeg;
    ZetFont(40, true);
    const TTitel titel = Titel(Scherm, Invoer, Editie, kring);
    PrintTekst(1, titel.Tekst, 15.5, titel.Rij);
    // The subtitle.
    ZetFont(20, true);
    // A report with jnRekenKringloop set gets no subtitle, unless it is the young-stock version or
    // the navigator edition.
    if (Scherm.IsVersieZuzJv)
        PrintTekst(1, "Bedrijfsspecifieke excretie jongvee", 15.5, 7);
    else if (!Invoer.jnRekenKringloop || Editie == qf_navigator)
        PrintTekst(1,
                   Invoer.TypeZUZ != "JV" ? "Bedrijfsspecifieke excretie melkvee"
                                          : "Bedrijfsspecifieke excretie jongvee",
                   // Under the navigator's title, which stands lower and takes three rows.
                   15.5, Editie == qf_navigator ? 8.5 : 7);
    if (Editie == qf_standaard) PrintTekst(1, "Bedrijfsspecifieke emissie ammoniak", 15.5, 9);
    // The farm's identity, above the fund's lines: a farm with a description and both agents has
    // fifteen rows, which from row 33 would reach them.
    ZetFont(10);
    regel = kring ? 29 : 33;
    const bool agenten = !Scherm.Gemachtigde1.empty() || !Scherm.Gevolmachtigde1.empty();
    // Eleven counts the nine labels printed in every case and two blank rows; a description adds
    // one, and agents add a blank row plus one row each, up to 15. The count must match the
    // printing below, because the loop after it moves the start up until the last row clears
    // fondsBoven.
    const int rijen = 11 + !Scherm.Omschrijving.empty() +
                      (agenten ? 1 + !Scherm.Gemachtigde1.empty() + !Scherm.Gevolmachtigde1.empty() : 0);
    while (regel > 0 && Y(regel + rijen) > fondsBoven) --regel;
    std::string jaar = IntNaarTekst(Scherm.Jaartal);
    // With G.RekenInvoerAct set, the year comes from that record instead of Scherm, followed by
    // the date of its day number.
    if (Editie == qf_navigator && G.RekenInvoerAct) {
        const TRekenInvoer& act = *G.RekenInvoerAct;
        jaar = IntNaarTekst(act.Jaartal) + "  (t/m " + DagnummerNaarDatum(act.Jaartal, act.Dagnummer) + "-" +
               IntNaarTekst(act.Jaartal) + ")";
    }
    PrintRegelLabel("Jaaropgave", jaar);
    if (!Scherm.Omschrijving.empty()) PrintRegelLabel("Omschrijving", Scherm.Omschrijving);
    ++regel;
    // An unknown type still prints its label with an empty value, so the row count above holds.
    PrintRegelLabel("Bedrijfstype", Scherm.TypeBedrijfNr == 1   ? "Melkveebedrijf"
                                    : Scherm.TypeBedrijfNr == 2 ? "Jongvee-opfokbedrijf"
                                                                : "");
    PrintRegelLabel("KvK-nummer", Scherm.KvkNummer);
    PrintRegelLabel("BRS-nummer", Scherm.BrsNummer);
    PrintRegelLabel("UBN-nummer(s)", UbnNummers(Scherm));
    PrintRegelLabel("Biologisch bedrijf", JaNee(Scherm.BioBedrijf));
    ++regel;
    std::string naam = Scherm.Veehouder;
    // Works on a local copy; the name in Scherm keeps its commas.
    std::replace(naam.begin(), naam.end(), ',', '.');
    PrintRegelLabel("Naam veehouder", naam);
    PrintRegelLabel("Adres", Scherm.Adres);
    PrintRegelLabel("Postcode en woonplaats", Scherm.Postcode + "  " + HoofdLetters(Scherm.Woonplaats));
    // Only the first names decide whether a row appears: a second name without a first prints
    // nothing, just as in the row count.
    if (!Scherm.Gemachtigde1.empty() || !Scherm.Gevolmachtigde1.empty()) {
        ++regel;
        if (!Scherm.Gemachtigde1.empty())
            PrintRegelLabel("Gemachtigde", HoofdLetters(MetTweede(Scherm.Gemachtigde1, Scherm.Gemachtigde2)));
        if (!Scherm.Gevolmachtigde1.empty())
            PrintRegelLabel("Gevolmachtigde", HoofdLetters(MetTweede(Scherm.Gevolmachtigde1, Scherm.Gevolmachtigde2)));
    }
    // The quality box of the full cycle report.
    if (kring) {
        // The box's texts stand clear of its left line.
        constexpr double kBinnen = 0.15;
        // The box counts its own rows in regelF, apart from regel, so moving the identity block up
        // does not move the box.
        regelF = 45;
        PrintKader(44.75F, 6.25F);
        ZetFont(10, true);
        PrintTekst(0, "Kwaliteit inputwaarden en uitkomsten", kBinnen, regelF);
        ZetFont(10);
        VerhoogRegel(regelF, 1.5F);
        PrintTekst(0, "Signaleringen, kruisverbanden", kBinnen, regelF);
        PrintTekst(0, ":", 8.5, regelF);
        const std::size_t nSign = G.SignInv.size() + G.SignRes.size();
        if (nSign == 0) {
            ZetFont(10, true);
            PrintTekst(0, "AFWEZIG", 9, regelF);
            ZetFont(10);
            // Both outcomes end on the same row: 46.5 + 2.5 here, or 46.5 + 1 + 1.5 in the other
            // branch, is 49. The screening text therefore has a fixed place.
            VerhoogRegel(regelF, 2.5F);
        } else {
            ZetFont(10, true);
            PrintTekst(0, "AANWEZIG", 9, regelF);
            ZetFont(10);
            VerhoogRegel(regelF, 1);
            // Without the signal annex there is no page to refer to.
            const std::int32_t p = PaginaVanOnderdeel(72);
            const std::string aantal = std::to_string(nSign) + " signaleringswaarden";
            PrintTekst(0,
                       p > 0 ? "Zie pagina " + IntNaarTekst(p) + " in rapport voor de details (" + aantal + ")"
                             : "(" + aantal + ")",
                       9, regelF);
            VerhoogRegel(regelF, 1.5F);
        }
        // The screening's verdict under its label, in every edition that screens.
        if (Editie == vum_intern || Scherm.ScreeningAan) {
            // regelF is not advanced after the label, so the verdict below lands on the same row,
            // at column 9.
            PrintTekst(0, "Uitslag screeningsprotocol", kBinnen, regelF);
            PrintTekst(0, ":", 8.5, regelF);
        }
        // Excludes the ScreeningAan branch that follows, so at most one verdict is printed.
        if (Editie == vum_intern && !Scherm.ScreeningAan) {
            ZetFont(10, true);
            PrintTekst(0, "Niet uitgevoerd", 9, regelF);
            ZetFont(10);
            VerhoogRegel(regelF, 2.5F);
        }
        if (Scherm.ScreeningAan) {
            // An empty list of unrealistic values is the positive outcome.
            if (G.Screen.empty()) {
                ZetFont(10, true, false, clGroen);
                PrintTekst(0, "POSITIEF", 9, regelF);
                VerhoogRegel(regelF, 2.5F);
            } else {
                ZetFont(10, true, false, clRood);
                PrintTekst(0, "NEGATIEF", 9, regelF);
                VerhoogRegel(regelF, 1);
                ZetFont(10);
                PrintTekst(0,
                           "Zie pagina " + IntNaarTekst(PaginaVanOnderdeel(81)) + " in rapport voor de details (" +
                               std::to_string(G.Screen.size()) + " onrealistische waarden)",
                           9, regelF);
                VerhoogRegel(regelF, 1.5F);
            }
        }
        // The positive branch leaves the bold green font set; this puts the plain one back.
        ZetFont(10);
    }
    // The credits of the excretion reports.
    if (Invoer.Programma == prog_zuz && !kring) {
        ZetFont(8);
        if (jongvee) {
            PrintTekstSchaal(0, kCreditsJongvee[0], 15, 61);
            PrintTekstSchaal(0, kCreditsJongvee[1], 15, 62);
        } else {
            // The bound must equal the number of lines in kCreditsMelkvee. They fill rows 59 to
            // 62, ending on the same row as the young-stock credits.
            for (int i = 0; i < 4; ++i) PrintTekstSchaal(0, kCreditsMelkvee[i], 0, 59 + i);
        }
    }
    PrintVoet(1);
}

}  // namespace tolvane
