// The nutrition page: the herd's feed efficiency, the ration's characteristics, its composition
// by dry matter and protein and the share of home-grown protein, each for the year, the two
// earlier years, their mean and the reference; then the fresh-grass intake per grazing system.

#include <span>

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/numbers.h"
#include "report/report.h"
#include "report/result_pages.h"

namespace tolvane {

namespace {

// The page is drawn from top to bottom in one pass, with the position kept in the page's own row
// cursors. The upper tables run on the fractional regelF and print texts as the outputs hold them;
// in these tables only the mean is worked out here. The lambda blok calls rij for its six rows,
// and rij takes the same item from the current output and the two history outputs. The grass table
// starts from where regelF ended and continues on the whole-row cursor regel.
const std::string kLeegVoeding[] = {""};

struct TVoedingRij {
    std::string_view Label, Eenheid, Formaat;
};
// Entry i - 1 labels item i of RantsoenKenmerk, so the order must follow that field. Formaat
// shapes only the mean, because the year, history and reference texts are printed as stored.
constexpr TVoedingRij kKenmerken[] = {
    {"- RE", "(g/kg ds)", "0"},
    {"- P", "(g/kg ds)", "0.00"},
    {"- VEM2022", "(vem/kg ds)", "0"},
    {"- RE / kVEM", "(g/kvem)", "0"},
    {"- P  / kVEM", "(g/kvem)", "0.0"},
    {"- CH4, excl. additief", "(g/kg ds),  na correcties", "0.0"},
    {"- CH4, incl. additief", "(g/kg ds),  na correcties", "0.0"},
};
// Items 1 to 6 of both the dry matter and the protein composition use these labels. The loop in
// blok runs to six without looking at the span's length, so a shorter list would be read past its
// end.
constexpr std::string_view kAandelen[] = {
    "- aandeel vers gras",          "- aandeel grasland oogstproducten", "- aandeel snijmais oogstproducten",
    "- aandeel overige ruwvoeders", "- aandeel vochtrijke bijproducten", "- aandeel krachtvoeders en melkproducten"};
constexpr std::string_view kEigenEiwit[] = {
    "- eigen eiwit in vers grasopname",       "- eigen eiwit in grasland oogstproducten",
    "- eigen eiwit in snijmais oogstproducten", "- eigen eiwit in overige ruwvoeders",
    "- eigen eiwit in vochtrijke bijproducten", "- eigen eiwit in krachtvoeders en melkproducten"};

}  // namespace

// The type of farm decides whether the efficiency block and the cow systems appear, while
// IsVersieZuzJv separately picks the set of grazing rows. Optional blocks take no room when left
// out, since later rows follow the cursor.
void TRapportPagina::TekenVoeding() {
    const TRekenUitvoer& u = Uitvoer;
    // Both history outputs are read by rij without a test for a history, so these two calls must
    // give a readable output in either case.
    const TRekenUitvoer& h1 = rapport::HistUitvoer1(G.Historie);
    const TRekenUitvoer& h2 = rapport::HistUitvoer2(G.Historie);
    const bool melkvee = Invoer.TypeZUZ == "MK";
    // Neither a dairy nor a young stock farm gives an empty word, and the ration headings then
    // name no kind of herd.
    const std::string soort = melkvee ? "melkvee" : Invoer.TypeZUZ == "JV" ? "jongvee" : "";
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintBalkTekst(titelkleur, kLeegVoeding, 5);
    ZetStijl(10, true);
    PrintTekst(0, "VEE - RESULTAAT Voeding", 0, 5);
    PrintBalk(1, subkleur, 7);
    ZetStijl(10, true);
    PrintTekst(0, "Voeding", 0, 7);
    // The five headings stand at the columns where rij puts its values: 15, 19, 23, 27 and 31. For
    // the year 2024 they read 2024, 2023, 2022, Gem and Ref.
    PrintTekst(2, IntNaarTekst(Scherm.Jaartal), 15, 7);
    PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 1), 19, 7);
    PrintTekst(2, IntNaarTekst(Scherm.Jaartal - 2), 23, 7);
    PrintTekst(2, "Gem", 27, 7);
    PrintTekst(2, "Ref", 31, 7);
    ZetStijl(10, false);
    // A five-column row of item i of a field: year, history years, mean, reference.
    auto rij = [&](std::string_view label, const auto& veld, int i, std::string_view formaat, bool procent,
                   std::string_view eenheid = {}) {
        // The argument veld is a pointer to a member, applied to all three outputs, so one row
        // cannot mix figures of different fields. In item i, text 1 is the value and text 2 the
        // reference.
        PrintTekst(0, label, 0, regelF);
        if (!eenheid.empty()) PrintTekst(0, eenheid, 6, regelF);
        const std::string& jaar = (u.*veld)[i][1];
        // The mean is made from the printed texts of the three years, not from unrounded figures.
        // The percent sign is added to the mean alone; the other columns show their text
        // unchanged.
        std::string gem = GemiddeldeTekst(formaat, jaar, (h1.*veld)[i][1], (h2.*veld)[i][1]);
        if (procent) gem += "%";
        PrintTekst(2, jaar, 15, regelF);
        PrintTekst(2, (h1.*veld)[i][1], 19, regelF);
        PrintTekst(2, (h2.*veld)[i][1], 23, regelF);
        PrintTekst(2, gem, 27, regelF);
        PrintTekst(2, (u.*veld)[i][2], 31, regelF);
    };
    using U = TRekenUitvoer;
    // Feed efficiency of the herd.
    regelF = 8;
    // On a dairy farm this block fills rows 8 to 10 and the ration heading comes at 11.5. On other
    // farms the heading moves up to 9.5.
    if (melkvee) {
        PrintTekst(0, "Voerefficiëntie melkveestapel", 0, regelF);
        VerhoogRegel(regelF, 1);
        rij("- kg melk per kg ds voeropname vee", &U::VoerMelkEff, 1, "0.00", false);
        VerhoogRegel(regelF, 1);
        rij("- kg meetmelk per kg ds voeropname vee", &U::VoerMelkEff, 2, "0.00", false);
    }
    // The ration features.
    VerhoogRegel(regelF, 1.5F);
    PrintTekst(0, "Rantsoenkenmerken " + soort, 0, regelF);
    for (int i = 1; i <= 7; ++i) {
        VerhoogRegel(regelF, 1);
        const TVoedingRij& k = kKenmerken[i - 1];
        rij(k.Label, &U::RantsoenKenmerk, i, k.Formaat, false, k.Eenheid);
    }
    // The intake blocks, each with its six rows.
    auto blok = [&](const std::string& titel, const auto& veld, std::span<const std::string_view> labels) {
        VerhoogRegel(regelF, 1.5F);
        PrintTekst(0, titel, 0, regelF);
        for (int i = 1; i <= 6; ++i) {
            VerhoogRegel(regelF, 1);
            rij(labels[static_cast<std::size_t>(i - 1)], veld, i, "0", true);
        }
    };
    // A block takes 1.5 + 6 = 7.5 rows. On a dairy farm the three headings fall at 20, 27.5 and 35
    // and the last row at 41, which puts the grass table's band at 41 + 2 = 43.
    blok("Rantsoensamenstelling " + soort + ": DS", &U::RantsoenSamenstDs, kAandelen);
    blok("Rantsoensamenstelling " + soort + ": RE", &U::RantsoenSamenstRe, kAandelen);
    blok("Aandeel eigen eiwit in rantsoen per voercategorie", &U::RantsoenEigenEiw, kEigenEiwit);
    // Fresh grass intake.
    regel = static_cast<std::int32_t>(Round(regelF)) + 2;
    PrintBalk(1, subkleur, static_cast<single>(regel));
    ZetStijl(10, true);
    PrintTekst(0, "Vers grasopname", 0, regel);
    PrintTekst(2, "Periode", 15, regel);
    PrintTekst(2, "Weiden", 19, regel);
    PrintTekst(2, "Weiden", 23, regel);
    PrintTekst(2, "Natuurgras", 27, regel);
    ZetStijl(10, false);
    ++regel;
    PrintTekst(0, Scherm.IsVersieZuzJv ? "Systemen jongvee" : "Systemen melkkoeien", 0, regel);
    PrintTekst(2, "(dagen)", 15, regel);
    PrintTekst(2, "(uur/dag)", 19, regel);
    PrintTekst(2, "(uren)", 23, regel);
    PrintTekst(2, "(%)", 27, regel);
    ++regel;
    // A 0-day system ("- ...") is left out by the row writer.
    auto dagen = [](extended d) { return FormatFloat("0", d); };
    auto systeem = [&](std::string_view label, const RecSysteem& s, bool uren = true) {
        // Systems called with uren false get an empty hours text, as zero grazing has no hours
        // outdoors. The call passes no position; the row writer takes it from the page.
        PrintRegelProduct(label, dagen(s.Dgn), uren ? FormatFloat("0.0", s.Uur) : std::string(),
                          FormatFloat("0", s.Vgn));
    };
    const TRekenInvoer& in = Invoer;
    if (Scherm.IsVersieZuzJv) {
        PrintRegelProduct("Kalveren: weidesysteem", dagen(in.WeidKa_Dgn()), "", "");
        systeem("- weiden beperkt", in.WeidKa_B);
        systeem("- weiden onbeperkt", in.WeidKa_O);
        PrintRegelProduct("Pinken: weidesysteem", dagen(in.WeidPi_Dgn()), "", "");
        systeem("- weiden beperkt", in.WeidPi_B);
        systeem("- weiden onbeperkt", in.WeidPi_O);
    } else {
        if (melkvee) {
            systeem("- weiden beperkt", in.WeidMk_B);
            systeem("- weiden onbeperkt", in.WeidMk_O);
            systeem("- weiden / zstv beperkt", in.CombiMk_B);
            systeem("- weiden / zstv onbeperkt", in.CombiMk_O);
            systeem("- zomerstalvoeren beperkt", in.ZstvMk_B, false);
            systeem("- zomerstalvoeren onbeperkt", in.ZstvMk_O, false);
        }
        ++regel;
        PrintTekst(0, "Overzicht weidegang", 0, regel);
        ++regel;
        // Days are kept in a variable because they are both printed and used as the divisor: 1800
        // hours over 180 days gives 10 hours a day. VeiligDelen does the division since the days
        // can be 0.
        const single dgnMk = in.DgnWeidegangMk();
        PrintRegelProduct("- melkkoeien", dagen(dgnMk), FormatFloat("0.0", VeiligDelen(in.UrenWeidegangMk(), dgnMk)),
                          "");
        // Young stock on pasture graze day and night.
        PrintRegelProduct("- pinken", dagen(in.WeidPi_Dgn()), "24", FormatFloat("0", in.WeidPi_O.Vgn));
        // The days come from the calves' total over their systems, but the nature grass share is
        // that of unrestricted grazing alone.
        PrintRegelProduct("- kalveren", dagen(in.WeidKa_Dgn()), "24", FormatFloat("0", in.WeidKa_O.Vgn));
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
