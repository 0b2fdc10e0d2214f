// The ration frame (page 22): milk and intake key figures with the history years in the cycle
// calculation, the feed stocks and the herd's ration per feed group. The feeding frame (page 23):
// feed efficiency, ration characteristics and composition, home-grown protein. The soil frame
// (page 25): crop yields, the soil balance per land category and of the farm.

#include <array>
#include <tuple>

#include "calc/driver/history.h"
#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "results/result_figures.h"
#include "sheets/frames/result_frame_build.h"

namespace tolvane {

using namespace frames;
using U = TRekenUitvoer;
using I = TRekenInvoer;

// --- ration -------------------------------------------------------------------------------------

namespace {

using TKengetal = double (*)(const I& in, const U& u, bool melkvee);

// Turns a text field of the output into a function of the common signature; the input and the
// dairy flag are ignored. The number read back is formatted again with the row's own pattern.
template <auto Veld>
double T(const I&, const U& u, bool) {
    return TekstNaarGetal(u.*Veld);
}
// The same for one element of an array field. The index is part of the type, so the result is
// still a plain function pointer.
template <auto Veld, int n>
double T2(const I&, const U& u, bool) {
    return TekstNaarGetal((u.*Veld)[n]);
}

// One key figure of the ration page, read by three loops that place the row, show or hide its
// caption, and fill its cells. Together blok and rij form the tags as well as the caption's name.
struct TRantsoenRij {
    int blok, rij;
    const char* melkvee;
    // Used for block 3 alone, where a young-stock farm shows other quantities; elsewhere the first
    // caption applies, so this one may be empty.
    const char* jongvee;
    TKengetal bron;
    const char* patroon;
};

// Lambdas stand where the figure comes from the input or changes with the farm type. Block 3, row
// 1 reads element 1 of the fresh grass intake for a dairy farm and element 2 otherwise. They
// capture nothing, which is what lets them convert to function pointers.
const TRantsoenRij kRantsoen[] = {
    {1, 1, "Melkproductie per ha (kg/ha)", "", T<&U::MelkPerHa>, "0"},
    {1, 2, "Melkproductie per koe (kg/koe)", "", [](const I& in, const U&, bool) -> double { return in.KgMelkPerKoe(); }, "0"},
    {1, 3, "Ureum-gehalte melk (mg/100 g)", "", [](const I& in, const U&, bool) -> double { return in.GhUreum(); }, "0"},
    {1, 4, "Jongvee per 10 melkkoeien (stuks)", "", T<&U::JvPer10Mk>, "0.0"},
    {3, 1, "Opname vers gras per koe per jaar (kg ds)", "Opname vers gras per pink per jaar (kg ds)",
     [](const I&, const U& u, bool mk) -> double { return u.Opname_Vg_PerDier[mk ? 1 : 2]; }, "0"},
    {3, 2, "Opname vers gras en ruwvoer per 100 kg melk (kg ds)", "Opname vers gras per kalf per jaar (kg ds)",
     [](const I&, const U& u, bool mk) -> double { return mk ? TekstNaarGetal(u.RvPer100MelkI) : u.Opname_Vg_PerDier[3]; },
     "0"},
    {3, 3, "Opname krachtvoer per 100 kg melk (kg)", "Opname krachtvoer per bedrijf (kg)",
     [](const I&, const U& u, bool mk) -> double { return TekstNaarGetal(mk ? u.KvPer100MelkE : u.KvPerBedrijfE); }, "0"},
    {3, 4, "Opname krachtvoer + vochtrijke bijprod per 100 kg melk (kg, 88% ds)",
     "Opname krachtvoer + vochtrijke bijprod per bedrijf (kg, 88% ds)",
     [](const I&, const U& u, bool mk) -> double { return TekstNaarGetal(mk ? u.KvPer100MelkI : u.KvPerBedrijfI); }, "0"},
    {4, 1, "ZUZ-excretie per ton melk: stikstof (kg)", "ZUZ-excretie per ton melk: stikstof (kg)", T2<&U::Excretie_Melk, 1>, "0.0"},
    {4, 2, "ZUZ-excretie per ton melk: fosfaat (kg)", "ZUZ-excretie per ton melk: fosfaat (kg)", T2<&U::Excretie_Melk, 2>, "0.0"},
    {4, 3, "Voordeel bedrijfsspecifiek: stikstof (%)", "Voordeel bedrijfsspecifiek: stikstof (%)", T2<&U::VoordeelSpec, 1>, "0"},
    {4, 4, "Voordeel bedrijfsspecifiek: fosfaat (%)", "Voordeel bedrijfsspecifiek: fosfaat (%)", T2<&U::VoordeelSpec, 2>, "0"},
    {4, 5, "Efficiëntie voeding: stikstof (%)", "Efficiëntie voeding: stikstof (%)", T2<&U::Efficientie_Voer, 1>, "0.0"},
    {4, 6, "Efficiëntie voeding: fosfaat (%)", "Efficiëntie voeding: fosfaat (%)", T2<&U::Efficientie_Voer, 2>, "0.0"},
};

// Gives captions the same name when they are placed and when they are looked up. Block 3, row 2
// becomes SttKv2; block 4 falls under the default, so a new block needs a case of its own to avoid
// sharing names with it.
std::string CaptionNaam(int blok, int rij) {
    switch (blok) {
        case 1: return "SttDier" + std::to_string(rij);
        case 3: return "SttKv" + std::to_string(rij);
        default: return "SttZuz" + std::to_string(rij);
    }
}

}  // namespace

TFrameInhoud SchrijfResultaatRantsoen(const TFrameBron& b) {
    TFrameInhoud f;
    TBouwer m(f, 22, "TFraRantsoen");
    const bool melkvee = b.Melkvee(), jongvee = b.invoer.TypeZUZ == "JV";
    // These two flags decide about the history: the columns for earlier years and the mean are
    // filled only in a cycle calculation without Marvic.
    const bool kring = b.Kringloop(), marvic = b.invoer.jnRekenMarvic;
    // The heads are placed without text, since whether they get one depends on the kind of
    // calculation.
    m.Blok("Panel1", "Bedrijf", {N("SttJaar0", ""), N("SttJaar1", ""), N("SttJaar2", ""), N("SttGemid", "")});
    for (const TRantsoenRij& r : kRantsoen) {
        const int t0 = 100 * r.blok + 10 * r.rij;
        // Column 3 is the mean, and there is no reference column. Block 4, row 3 gives 431, -431,
        // -432 and 433.
        m.Rij(N(CaptionNaam(r.blok, r.rij), jongvee && r.blok == 3 ? r.jongvee : r.melkvee),
              {t0 + 1, -(t0 + 1), -(t0 + 2), t0 + 3});
    }
    // The year heads and the mean: shown in the cycle calculation, filled there without Marvic.
    for (const char* n : {"SttJaar0", "SttJaar1", "SttJaar2", "SttGemid"}) f[n].zichtbaar = kring;
    // The same condition guards the cells of these columns further down; change both together, or
    // heads would stand above empty columns.
    if (kring && !marvic) {
        JaarKoppen(f, {"SttJaar0", "SttJaar1", "SttJaar2"}, b.jaar);
        f["SttGemid"].tekst = "Gemiddeld";
    }
    for (const TRantsoenRij& r : kRantsoen) {
        TFrameLabel& c = f[CaptionNaam(r.blok, r.rij)];
        c.zichtbaar = melkvee || r.blok == 3 || (r.blok == 4 && r.rij >= 3);
        if (r.blok == 4) c.zichtbaar = kring;
    }
    // The key figures.
    const TRekenUitvoer* hu[] = {&b.uitvoer, b.Compleet(1), b.Compleet(2)};
    // Some figures come from the input, so a history year needs its input as well as its output.
    const TRekenInvoer* hi[] = {&b.invoer, b.HistInvoer(1), b.HistInvoer(2)};
    for (const TRantsoenRij& r : kRantsoen) {
        // Tells whether the row has a figure for this kind of farm. Block 1 needs dairy, block 3
        // applies to all, and block 4 needs the cycle calculation, with its first two rows, per
        // ton of milk, needing dairy too.
        const bool levert = (r.blok == 1 && melkvee) || r.blok == 3 || (r.blok == 4 && kring && (r.rij >= 3 || melkvee));
        std::string jaar[3];
        for (int j = 0; j < 3; ++j)
            if (levert && hu[j] && hi[j]) jaar[j] = FormatFloat(r.patroon, r.bron(*hi[j], *hu[j], melkvee));
        for (int kolom : {1, -1, -2, 3}) {
            const int t0 = 100 * r.blok + 10 * r.rij;
            // For block 4, row 3 the tag 430 with column -2 gives -(430 + 2), so the label is
            // T-432.
            TFrameLabel& l = f["T" + std::to_string(kolom < 0 ? -(t0 - kolom) : t0 + kolom)];
            l.kleur = kFrameZwart;
            // Cells start hidden and blank, and only those that pass the test below are shown
            // again.
            l.zichtbaar = false;
            l.tekst.clear();
            // The current year is shown in every kind of calculation, provided the row has a
            // figure; the history and the mean need the cycle calculation without Marvic.
            if (!levert || (kolom != 1 && !(kring && !marvic))) continue;
            std::string t = kolom == 1 ? jaar[0] : kolom == -1 ? jaar[1] : kolom == -2 ? jaar[2]
                                                                           : GemiddeldeTekst(r.patroon, jaar[0], jaar[1], jaar[2]);
            if (r.blok == 4 && (r.rij == 3 || r.rij == 4) && !t.empty()) {
                // The number is read back from the rounded text, so sign and colour agree with
                // what is displayed.
                t = TekstMetTeken(TekstNaarGetal(t));
                // The first character decides, so a text that does not start with a plus turns
                // red.
                l.kleur = t[0] == '+' ? kFrameGroen : kFrameRood;
                t += "%";
            }
            l.tekst = VerwijderSpaties(t);
            // A permitted cell is visible even when its year is missing; it is then just empty.
            l.zichtbaar = true;
        }
    }

    // Feed stocks.
    m.Blok("Panel3", "Voervoorraden op bedrijf",
           {"Begin", "RE/kVEM", "P/kVEM", "Eind", "RE/kVEM", "P/kVEM", "Mutatie"});
    m.KopRij({"", "(kg)", "(g/kvem)", "(g/kvem)", "(kg)", "(g/kvem)", "(g/kvem)", "(kg)"});
    // Pointers to the stocks in the input, so nothing is copied; they are valid as long as
    // b.invoer is.
    const std::tuple<const char*, const RecVoorraadTotaal*, const RecVoorraadTotaal*> voorraden[] = {
        {"Grasland oogstproducten (ds)", &b.invoer.VoorraadBeginGk, &b.invoer.VoorraadEindGk},
        {"Snijmais oogstproducten (ds)", &b.invoer.VoorraadBeginSm, &b.invoer.VoorraadEindSm},
        {"Overig ruwvoer en vochtrijke bijprod (ds)", &b.invoer.VoorraadBeginNt, &b.invoer.VoorraadEindNt},
        {"Droge krachtvoeders en mineralen", &b.invoer.VoorraadBeginKv, &b.invoer.VoorraadEindKv}};
    for (int r = 1; r <= 4; ++r) {
        // These cells have names instead of tags: LblVoor, the row and the column. The closing
        // stock of maize, row 2, stands in LblVoor24.
        const std::string v = "LblVoor" + std::to_string(r);
        std::vector<frames::TCel> cellen;
        for (int k = 1; k <= 7; ++k) cellen.emplace_back(v + std::to_string(k));
        m.Rij(std::get<0>(voorraden[r - 1]), cellen);
        const RecVoorraadTotaal& begin = *std::get<1>(voorraden[r - 1]);
        const RecVoorraadTotaal& eind = *std::get<2>(voorraden[r - 1]);
        // Fills three neighbouring cells from column k: the quantity and its two densities. Called
        // with 1 and 4, it covers columns 1 to 6 and leaves 7 for the change.
        auto stock = [&](const RecVoorraadTotaal& s, int k) {
            f[v + std::to_string(k)].tekst = FormatFloat("0", s.Hoev);
            const TVoorraadDichtheid d = VoorraadDichtheid(s);
            // Without stock a density has no meaning, so the cell stays empty while the quantity
            // still shows 0.
            f[v + std::to_string(k + 1)].tekst = s.Hoev > 0 ? FormatFloat("0", d.rePerKvem) : std::string();
            f[v + std::to_string(k + 2)].tekst = s.Hoev > 0 ? FormatFloat("0.0", d.pPerKvem) : std::string();
        };
        stock(begin, 1);
        stock(eind, 4);
        // Closing minus opening stock, computed in double: from 1500 to 1200 gives -300, a stock
        // that has been drawn down.
        f[v + "7"].tekst = TekstMetTeken(static_cast<double>(eind.Hoev) - begin.Hoev);
    }

    // The ration per feed group.
    m.Blok("Panel7", N("SttKopVoeding", jongvee ? "Voeding jongvee" : "Voeding melkvee (incl. jongvee)"),
           {"Opname", "Aandeel", "DS", "VEM2022", "RE", "P", "RE/kVEM", "P/kVEM", "CH4", "VEM2022", "RE", "P"});
    m.KopRij({"", "(kg ds)", "(%)", "(g/kg)", "(/kg ds)", "(g/kg ds)", "(g/kg ds)", "(g/kvem)", "(g/kvem)", "(g/kg ds)",
              "(/kg)", "(g/kg)", "(g/kg)"});
    const U& u = b.uitvoer;
    // The order is that of the columns on the page: cell k reads entry k - 1. Within each array,
    // elements 1 to 7 are the feed groups and element 0 is the whole ration.
    const ars07* kolommen[] = {&u.Voeding_OpnameHoev, &u.Voeding_OpnamePerc, &u.Voeding_Ds,
                               &u.Voeding_Vem,        &u.Voeding_Re,         &u.Voeding_P,
                               &u.Voeding_REperKVEM,  &u.Voeding_PperKVEM,   &u.Voeding_CH4};
    const char* groepen[] = {"Vers gras", "Grasland oogstproducten", "Snijmais oogstproducten", "Overig ruwvoer",
                             "Vochtrijke bijproducten", "Droge krachtvoeders en mineralen", "Melkproducten", "Rantsoen"};
    for (int r = 1; r <= 8; ++r) {
        std::vector<frames::TCel> cellen;
        // The last cell of the ration row gets a name of its own, because it is placed to keep the
        // row complete but is not filled and is hidden below.
        for (int k = 1; k <= 9; ++k) cellen.emplace_back(r == 8 && k == 9 ? std::string("LblVoedCH4")
                                                                         : "LblVoed" + std::to_string(r) + std::to_string(k));
        // Only concentrates and milk products get the three extra columns with contents per kg of
        // product; the other rows end after column 9.
        if (r == 6) cellen.insert(cellen.end(), {"LblKvVem", "LblKvRE", "LblKvP"});
        if (r == 7) cellen.insert(cellen.end(), {"LblMpVem", "LblMpRE", "LblMpP"});
        m.Rij(groepen[r - 1], cellen);
        // Row 8 is the ration and reads element 0. It stops at column 8, since no label LblVoed89
        // has been placed.
        for (int k = 1; k <= (r == 8 ? 8 : 9); ++k)
            f["LblVoed" + std::to_string(r) + std::to_string(k)].tekst = (*kolommen[k - 1])[r == 8 ? 0 : r];
    }
    f["LblVoedCH4"].zichtbaar = false;
    // Here e is both the row on the page and the element in the arrays. The contents per kg of dry
    // matter are converted with the dry matter content of the same feed group; phosphorus gets two
    // decimals because its values are small.
    for (int e : {6, 7}) {
        const std::string p = e == 6 ? "LblKv" : "LblMp";
        const std::string& ds = u.Voeding_Ds[e];
        f[p + "Vem"].tekst = FormatFloat("0", GehaltePerKgProduct(u.Voeding_Vem[e], ds));
        f[p + "RE"].tekst = FormatFloat("0", GehaltePerKgProduct(u.Voeding_Re[e], ds));
        f[p + "P"].tekst = FormatFloat("0.00", GehaltePerKgProduct(u.Voeding_P[e], ds));
    }
    return f;
}

// --- feeding ------------------------------------------------------------------------------------

TFrameInhoud SchrijfResultaatVoeding(const TFrameBron& b) {
    // Tagged cells are filled through ElkeWaarde and the ratio cells by name, so the page has two
    // kinds of value labels that must be kept apart.
    TFrameInhoud f;
    TBouwer m(f, 23, "TFraVoeding");
    m.Blok("Panel26", "Voeding",
           {N("SttJaar0", "jaar0"), N("SttJaar1", "jaar1"), N("SttJaar2", "jaar2"), N("StaticText1", "Gemiddelde"),
            N("SttTZJaartal1", "Referentie")});
    auto rij = [&](TNaamTekst t, int blok, int r) {
        // Column 3 is the mean and stands before the reference, which is column 2. Block 4, row 2
        // gives 421, -421, -422, 423 and 422.
        const int t0 = 100 * blok + 10 * r;
        m.Rij(std::move(t), {t0 + 1, -(t0 + 1), -(t0 + 2), t0 + 3, t0 + 2});
    };
    m.Rij(N("SttVoerEff0", "Voerefficiëntie melkveestapel"));
    rij(N("SttVoerEff1", "- kg melk per kg ds voeropname veestapel"), 3, 1);
    rij(N("SttVoerEff2", "- kg meetmelk per kg ds voeropname veestapel"), 3, 2);
    m.Rij("Rantsoenkenmerken melkvee");
    const TNaamTekst kenmerk[] = {"- RE (g/kg ds)",
                                  "- P (g/kg ds)",
                                  N("SttVem", "- VEM2022 (vem/kg ds)"),
                                  N("SttNVem", "- RE / kVEM2022 (g/kvem)"),
                                  N("SttPVem", "- P / kVEM2022 (g/kvem)"),
                                  "- CH4, excl. additief (g/kg ds),   na correcties",
                                  "- CH4, incl. additief (g/kg ds),   na correcties"};
    for (int r = 1; r <= 7; ++r) rij(kenmerk[r - 1], 4, r);
    // One set of captions serves both compositions: block 5 for dry matter and block 6 for crude
    // protein. A change in the order affects both.
    const char* samenst[] = {"- aandeel vers gras", "- aandeel grasland oogstproducten", "- aandeel snijmais oogstproducten",
                             "- aandeel overige ruwvoeders", "- aandeel vochtrijke bijproducten",
                             "- aandeel droge krachtvoeders en melkproducten"};
    m.Rij("Rantsoensamenstelling melkvee: DS");
    for (int r = 1; r <= 6; ++r) rij(samenst[r - 1], 5, r);
    m.Rij("Rantsoensamenstelling melkvee: RE");
    for (int r = 1; r <= 6; ++r) rij(samenst[r - 1], 6, r);
    m.Rij("Aandeel eigen eiwit in rantsoen per voercategorie");
    m.Toelichting("SttToelVoedervoorziening", "Toelichting berekening van kengetal Voedervoorziening",
                  "De hoeveelheid eigen geteelde eiwit van een voercategorie in het rantsoen / de totale hoeveelheid "
                  "eiwit van een voercategorie in het rantsoen. \nBij een waarde van 60% komt 60% van het gevoerde "
                  "eiwit van eigen land.\nBij een waarde van 100% komt alle gevoerde eiwit van het eigen land.");
    const TNaamTekst eigen[] = {"- aandeel eigen eiwit in grasland oogstproducten",
                                "- aandeel eigen eiwit in snijmais oogstproducten",
                                "- aandeel eigen eiwit in overige ruwvoeders",
                                N("SttVoeraank1", "- aandeel eigen eiwit in vochtige bijproducten"),
                                N("SttVoeraank2", "- aandeel eigen eiwit in krachtvoeders en melkproducten")};
    // Row 1 of block 7 has no line, so the captions start at row 2, hence the r - 2.
    for (int r = 2; r <= 6; ++r) rij(eigen[r - 2], 7, r);
    // The visibility of this panel is set through the last block in the list, so no other block
    // may be opened before that statement.
    m.Blok("PnlVerhouding");
    m.Rij(N("SttVerhouding0", "Verhouding opname-voorraden / opname-zuz"));
    const char* verh[] = {"- DS", "- VEM", "- N", "- P", "- Rv (vem-gat)"};
    for (int r = 1; r <= 5; ++r)
        m.Rij(N("SttVerhouding" + std::to_string(r), verh[r - 1]),
              {"LblVerhouding" + std::to_string(r) + "0", "LblVerhouding" + std::to_string(r) + "1",
               "LblVerhouding" + std::to_string(r) + "2"});
    // The ratio block only in the internal edition.
    f.blokken.back().zichtbaar = b.release == vum_intern && b.programma != prog_zuz;

    const bool melkvee = b.Melkvee();
    JaarKoppen(f, {"SttJaar0", "SttJaar1", "SttJaar2"}, b.jaar);
    // The cells of block 3 are left empty by the same flag in the loop below, and empty cells are
    // hidden there.
    for (const char* n : {"SttVoerEff0", "SttVoerEff1", "SttVoerEff2"}) f[n].zichtbaar = melkvee;
    const TTekstBron bronnen[] = {nullptr, nullptr, nullptr, Uit<&U::VoerMelkEff>, Uit<&U::RantsoenKenmerk>,
                             Uit<&U::RantsoenSamenstDs>, Uit<&U::RantsoenSamenstRe>, Uit<&U::RantsoenEigenEiw>};
    // Blocks 0 to 2 do not occur on this page. The limits match the rows placed above, with 6 for
    // block 7 although its lines start at row 2.
    const int rijen[] = {0, 0, 0, 2, 7, 6, 6, 6};
    ElkeWaarde(f, [&](TFrameLabel& l) {
        // The ratio cells carry no tag and are filled later. Without this return they would get an
        // empty text here and be hidden, and the later loop does not show them again.
        if (l.tag == 0) return;
        const TTagDeel d = DeelTag(l.tag);
        std::string t;
        if (d.blok >= 3 && d.blok <= 7 && (d.blok != 3 || melkvee) && d.rij >= 1 && d.rij <= rijen[d.blok]) {
            if (d.kolom == 3) {
                // Whole numbers, unless the values are too small for that: two decimals for the
                // feed efficiency and for phosphorus per kg of dry matter, one decimal from row 5
                // of block 4 onwards.
                const char* patroon = "0";
                if (d.blok == 3 || (d.blok == 4 && d.rij == 2)) patroon = "0.00";
                if (d.blok == 4 && d.rij >= 5) patroon = "0.0";
                t = Gemiddelde(b, bronnen[d.blok], d.rij, patroon);
                // Blocks 5 to 7 hold shares. The sign is added to the mean here; the texts of the
                // years are shown as JaarTekst gives them.
                if (d.blok >= 5 && !t.empty()) t += "%";
            } else {
                t = JaarTekst(b, bronnen[d.blok], d.rij, d.kolom);
            }
        }
        l.kleur = kFrameZwart;
        // Has to be decided before the next line moves the text away.
        l.zichtbaar = !t.empty();
        l.tekst = std::move(t);
    });
    // The ratios of the stocks' intake to the excretion's, per year calculated.
    const float U::*verhouding[] = {&U::Verhouding_VrdZuz_Ds, &U::Verhouding_VrdZuz_Vem, &U::Verhouding_VrdZuz_N,
                                    &U::Verhouding_VrdZuz_P, &U::Verhouding_VrdZuz_Rv};
    // A history year that has not been calculated is a null pointer, and the test in the loop
    // below turns it into an empty cell.
    const TRekenUitvoer* jaren[] = {&b.uitvoer, b.Compleet(1), b.Compleet(2)};
    // The first digit of the name is the ratio and the second the number of years back:
    // LblVerhouding31 is the nitrogen ratio of last year.
    for (int r = 1; r <= 5; ++r)
        for (int j = 0; j <= 2; ++j)
            f["LblVerhouding" + std::to_string(r) + std::to_string(j)].tekst =
                jaren[j] ? FormatFloat("0.00", jaren[j]->*verhouding[r - 1]) : std::string();
    return f;
}

// --- soil yields and balance --------------------------------------------------------------------

TFrameInhoud SchrijfResultaatBodem(const TFrameBron& b) {
    // This page shows the current year only. Tag blocks are numbered per table, not in the order
    // of the columns, so the lists of block numbers below and the switch at the end must agree.
    TFrameInhoud f;
    TBouwer m(f, 25, "TFraBodem");
    // Shared by the explanations of organic manure, fertiliser and grazing manure.
    const char* toelOm = "Netto hoeveelheid bemesting, dus excl. NH3-verliezen tijdens toediening.\nDe hoeveelheid stikstof "
                         "is niet alleen het werkzame deel, maar totaal.";
    const char* toelOpbr = "Het verschil tussen bruto en netto gewasopbrengst betreft veldverliezen en "
                           "beweidingsverliezen.\nDeze verliezen vloeien via een interne stroom terug naar de bodem.";
    m.Blok("Panel24", N("SttOpbrengst", "Gewasopbrengsten grond *"),
           {"Natuurgrasland", "Productiegrasland", "Snijmais", "Akkerbouw", N("SttVoorNa2", "Crossteelt **")});
    const TNaamTekst opbrengst[] = {"Droge stof, bruto (kg ds/ha) ",
                                    "Droge stof, netto (kg ds/ha)",
                                    N("SttVemOpb", "KVEM2022, netto (kvem/ha)"),
                                    "Stikstof, netto (kg/ha)",
                                    "Fosfaat, netto (kg/ha)",
                                    N("SttVemVw", "Voederwaarde, netto: VEM2022 (/kg ds)"),
                                    "Voederwaarde, netto: RE (g/kg ds)",
                                    "Voederwaarde, netto: P (g/kg ds)"};
    for (int r = 1; r <= 8; ++r) {
        // Each column has a block of its own and one figure per row, so the column digit is 1
        // throughout.
        const int t = 10 * r + 1;
        // Of the arable crops only the nitrogen and phosphate yields are shown.
        const bool akker = r == 4 || r == 5;
        // The empty cell keeps cross-cropping in the fifth column. Row 4 gives 1141, 441, 541, 641
        // and 1341; in row 1 the fourth place is empty.
        m.Rij(opbrengst[r - 1], {1100 + t, 400 + t, 500 + t, akker ? frames::TCel(600 + t) : frames::TCel{}, 1300 + t});
        if (r == 1) m.Toelichting("SttToelOpbrBruto", "Toelichting bruto gewasopbrengsten", toelOpbr);
        if (r == 2) m.Toelichting("SttToelOpbrNetto", "Toelichting netto gewasopbrengsten", toelOpbr);
    }
    m.Noot(" *  De gewasopbrengsten per oppervlakte eenheid zijn uitgedrukt in hoeveelheden per hectare inclusief "
           "bufferstroken");
    // Has a name, unlike the note before it, because it is hidden together with its column when
    // there is no cross-cropping.
    m.Noot(N("SttVoorNaToel", "** De gewasopbrengsten van gras, snijmais en akkerbouw als volggewas op een andere "
                              "grondcategorie (crossteelt) zijn apart weergegeven"));

    m.Blok("Panel21", N("SttBalans", "Bodembalans per grondcategorie"),
           {"Natuurgrasland", "", "Productiegrasland", "", "Snijmais", "", "Akkerbouw", ""});
    m.KopRij({"", "stikstof", "fosfaat", "stikstof", "fosfaat", "stikstof", "fosfaat", "stikstof", "fosfaat"});
    // The blocks of the four land categories for a row: nature, production grass, maize, arable.
    auto balans = [&](TNaamTekst t, std::array<int, 4> blokken, int r, bool fosfaat, bool bouw = true) {
        // Every row gets eight cells, nitrogen and phosphate for each of four categories, so that
        // the columns stay under their heads even where a figure does not apply.
        std::vector<frames::TCel> cellen;
        for (std::size_t i = 0; i < 4; ++i) {
            // Without bouw only the first two categories, both grassland, get a cell; grazing
            // manure does not fall on maize or arable land.
            const bool aanwezig = blokken[i] > 0 && (bouw || i < 2);
            // The tag comes from the category's block: row 4 of the supply gives 1041 and 1042 for
            // nature grassland, then 141 and 142 for production grassland.
            const int t0 = 100 * blokken[i] + 10 * r;
            cellen.push_back(aanwezig ? frames::TCel(t0 + 1) : frames::TCel{});
            cellen.push_back(aanwezig && fosfaat ? frames::TCel(t0 + 2) : frames::TCel{});
        }
        m.Rij(std::move(t), cellen);
    };
    // The order is that of the columns, which is why block 10, nature grassland, comes first.
    const std::array<int, 4> aanvoer = {10, 1, 2, 3};
    balans("Aanvoer (kg/ha)", aanvoer, 1, true);
    // Makes the caption of the row just placed bold. It relies on that row being the last one, so
    // it must directly follow it.
    f.labels[f.blokken.back().rijen.back().labels[0]].vet = true;
    balans("- organische mest", aanvoer, 2, true);
    m.Toelichting("SttToelOm", "Toelichting bemesting met organische mest", toelOm);
    balans("- kunstmest", aanvoer, 3, true);
    m.Toelichting("SttToelKm", "Toelichting bemesting met kunstmest", toelOm);
    balans("- weidemest", aanvoer, 4, true, false);
    m.Toelichting("SttToelWm", "Toelichting bemesting weidemest",
                  std::string("Weidemest is de mest die tijdens beweiding op het grasland terecht komt.\nLet op: Deze "
                              "mest kan ook afkomstig zijn van de overige graasdieren en/of ganzen.\n\n") +
                      toelOm);
    // Clover, deposition and peat supply nitrogen only, so the phosphate cells stay empty.
    balans("- vlinderbloemigen", aanvoer, 5, false);
    balans("- depositie", aanvoer, 6, false);
    balans("- veenmineralisatie", aanvoer, 7, false);
    balans("Afvoer (kg/ha)", {15, 16, 17, 18}, 1, true);
    m.Toelichting("SttToelAfv", "Toelichting afvoer",
                  "Afvoer betreft de som van de afvoer in geoogst product en het NH3-N-verlies uit gewasresten die op "
                  "het land achterblijven.");
    balans("Overschot (kg/ha)", {12, 7, 8, 9}, 1, true);
    f.labels[f.blokken.back().rijen.back().labels[0]].vet = true;
    // Rows 1 to 5 of these blocks are ammonia losses, thus nitrogen without phosphate; row 4,
    // grazing manure, is again limited to grassland.
    const std::array<int, 4> nh3 = {21, 22, 23, 24};
    balans("NH3-N verliezen bemesting (kg/ha)", nh3, 1, false);
    balans("- organische mest", nh3, 2, false);
    balans("- kunstmest", nh3, 3, false);
    balans("- weidemest", nh3, 4, false, false);
    balans("NH3-N verliezen gewasresten (kg/ha)", nh3, 5, false);

    m.Blok("Panel1", "Bodembalans op bedrijfsniveau", {"Per ha grond", "", "Per ton melk", ""});
    m.KopRij({"", "stikstof", "fosfaat", "stikstof", "fosfaat"});
    // Block 19 is per hectare and block 20 per ton of milk: 1911 and 1912 are nitrogen and
    // phosphate of the surplus per hectare.
    m.Rij("Bodemoverschot (kg)", {1911, 1912, 2011, 2012});
    f.labels[f.blokken.back().rijen.back().labels[0]].vet = true;
    // The parts of the surplus concern nitrogen only; the empty cell in between keeps the figure
    // per ton of milk in the third column.
    m.Rij("- voorraadverandering in bodem (kg N)", {1921, frames::TCel{}, 2021});
    m.Rij("- emissie van N2O uit de bodem (kg N)", {1931, frames::TCel{}, 2031});
    m.Rij("- overige N-verliezen uit bodem (kg N)", {1941, frames::TCel{}, 2041});
    m.Toelichting("SttToelOverig", "Toelichting overige N-verliezen",
                  "Overige N-verliezen bestaan uit: nitraat (NO3), luchtstiktstof (N2) en stikstofoxiden (NOx).");

    const bool crossteelt = b.invoer.jnVoorNa();
    // Hides the column head and its note; the cells of block 13 stay empty by the same flag in the
    // switch below.
    f["SttVoorNa2"].zichtbaar = f["SttVoorNaToel"].zichtbaar = crossteelt;
    const U& u = b.uitvoer;
    ElkeWaarde(f, [&](TFrameLabel& l) {
        const TTagDeel d = DeelTag(l.tag);
        const int r = d.rij, k = d.kolom;
        // Remains empty when no table fits the tag, so the cell is then blank.
        std::string t;
        // For tables with a row and a column. The limits passed in are checked before the read, so
        // a tag outside the table gives an empty text.
        auto rk = [&](const auto& a, int rijen, int kolommen) {
            if (r >= 1 && r <= rijen && k >= 1 && k <= kolommen) t = Tekst(a, r, k);
        };
        // For the surpluses, which have a single row: the column is the index, 1 for nitrogen and
        // 2 for phosphate.
        auto kol = [&](const ars2& a) {
            if (r == 1 && (k == 1 || k == 2)) t = a[k];
        };
        // For the ammonia losses, which have a single column: here the row is the index.
        auto rij1 = [&](const ars5& a) {
            if (r >= 1 && r <= 5 && k == 1) t = a[r];
        };
        // Links tag blocks to output tables. Block 14 is not in use. A new category needs a case
        // here and its number in the lists above, or its cells stay empty.
        switch (d.blok) {
            case 1: rk(u.AanvoerGraspr, 7, 2); break;
            case 2: rk(u.AanvoerMais, 7, 2); break;
            case 3: rk(u.AanvoerAkker, 7, 2); break;
            case 4: rk(u.ScoreOpbGraspr, 8, 1); break;
            case 5: rk(u.ScoreOpbMais, 8, 1); break;
            case 6: rk(u.ScoreOpbAkker, 8, 1); break;
            case 7: kol(u.OverschotGraspr); break;
            case 8: kol(u.OverschotMais); break;
            case 9: kol(u.OverschotAkker); break;
            case 10: rk(u.AanvoerNatuur, 7, 2); break;
            case 11: rk(u.ScoreOpbNatuur, 8, 1); break;
            case 12: kol(u.OverschotNatuur); break;
            case 13:
                if (crossteelt) rk(u.ScoreOpbVoorNa, 8, 2);
                break;
            // The removal tables are readable up to row 3, while the page places row 1 alone.
            case 15: rk(u.AfvoerNatuur, 3, 2); break;
            case 16: rk(u.AfvoerGraspr, 3, 2); break;
            case 17: rk(u.AfvoerMais, 3, 2); break;
            case 18: rk(u.AfvoerAkker, 3, 2); break;
            case 19: rk(u.OverschotBedrijf_Ha, 4, 2); break;
            case 20: rk(u.OverschotBedrijf_Melk, 4, 2); break;
            case 21: rij1(u.VerliesNH3Natuur); break;
            case 22: rij1(u.VerliesNH3Graspr); break;
            case 23: rij1(u.VerliesNH3Mais); break;
            case 24: rij1(u.VerliesNH3Akker); break;
            default: break;
        }
        l.kleur = kFrameZwart;
        l.tekst = std::move(t);
    });
    return f;
}

}  // namespace tolvane
