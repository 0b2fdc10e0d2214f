// The energy input page: the milking parlours (dairy farms), the farm's own production of
// electricity and upgraded biogas, the registered use per carrier, the renewable shares and the
// dairy herd's energy efficiency per 1000 kg of milk.

#include "input/calc_input.h"
#include "model/calc_output.h"
#include "model/code_tables.h"
#include "model/numbers.h"
#include "report/report.h"
#include "report/result_pages.h"

namespace tolvane {

namespace {

// Goes with the title band only; the title is printed after it.
const std::string kLeegEnergie[] = {""};

// Rounds to a whole number, 12.6 to "13", and gives "0" for zero. Where a blank is wanted, the
// caller has to decide that itself.
std::string Getal(extended waarde) { return FormatFloat("0", waarde); }

}  // namespace

// Mostly shows what was entered on the screen; only the last block uses calculated results. The
// blocks follow each other through regel: kop prints on the current row, rij steps down first, and
// adding 2 between blocks leaves one blank row. The first and last blocks are for dairy farms, and
// without the first the page simply starts higher.
void TRapportPagina::TekenEnergie() {
    const TSchermInvoer& s = Scherm;
    // The header and the title band.
    PrintKop();
    ZetFont(10);
    Canvas.Brush.Stijl = TStijl::Leeg;
    PrintBalkTekst(titelkleur, kLeegEnergie, 5);
    ZetStijl(10, true);
    PrintTekst(0, "BEDRIJF - INVOER Energie", 0, 5);
    ZetStijl(10, false);
    regel = 7;
    // The heads may be views because they are literals, with each column given as its right edge.
    auto kop = [&](std::string_view titel, std::initializer_list<std::pair<std::string_view, double>> koppen) {
        PrintBalk(1, subkleur, static_cast<single>(regel));
        ZetStijl(10, true);
        PrintTekst(0, titel, 0, regel);
        for (const auto& [tekst, kolom] : koppen) PrintTekst(2, tekst, kolom, regel);
        ZetStijl(10, false);
    };
    // A row one down: the label and values right-aligned at their columns.
    auto rij = [&](std::string_view label, std::initializer_list<std::pair<std::string, double>> waarden) {
        ++regel;
        PrintTekst(0, label, 0, regel);
        for (const auto& [tekst, kolom] : waarden) PrintTekst(2, tekst, kolom, regel);
    };
    const bool melkvee = Invoer.TypeZUZ == "MK";
    // The parlours, each in its column; a parlour not present shows only its share.
    if (melkvee) {
        kop("Energie melkstal en melkwinning", {{"Melkstaltype 1", 19}, {"Melkstaltype 2", 31}});
        // Waarde is a plain function pointer; lambdas without a capture convert to it, which lets
        // the table below be constexpr. A row that needed something besides the parlour itself
        // would not fit.
        struct TCelRegel {
            std::string_view Label;
            std::string (*Waarde)(const RecMelkstal& m);
            int Voorwaarde;  // 0 always, 1 present, 2 present and not automatic, 3 present and automatic
        };
        // One table serves both parlours, so a label is printed even when neither parlour shows a
        // value for it. A new row needs only its label, its text and the condition under which it
        // applies.
        static constexpr TCelRegel kRegels[] = {
            {"Aandeel gemolken in dit type melkstal",
             [](const RecMelkstal& m) { return Getal(m.PcAandeel) + "%"; }, 0},
            {"Toegepast systeem voor het melken",
             [](const RecMelkstal& m) { return rapport::CodeTekst(MelkSysteemNamen, m.MelkSysteemNr); }, 1},
            {"Aantal melkstellen totaal", [](const RecMelkstal& m) { return Getal(m.nMelkstellen); }, 2},
            {"Aantal AMS-systemen totaal", [](const RecMelkstal& m) { return Getal(m.nAmsSystemen); }, 3},
            {"Type reiniging in AMS",
             [](const RecMelkstal& m) { return rapport::CodeTekst(ReinigingNamen, m.ReinSysteemNr); }, 3},
            {"Aantal keren melken per dag",
             [](const RecMelkstal& m) { return rapport::CodeTekst(MelkFrequentieNamen, m.nMelkmalenNr); }, 2},
            {"Melkleidingen ruim gedimensioneerd", [](const RecMelkstal& m) { return JaNee(m.RuimeLeiding); }, 2},
            {"Afvoer van reinigingswater melkstal",
             [](const RecMelkstal& m) { return rapport::CodeTekst(ReinigingswaterNamen, m.ReinAfvoerNr); }, 1},
            {"Energiebron voor verwarming water",
             [](const RecMelkstal& m) { return rapport::CodeTekst(EnergieBronNamen, m.EnergieBronNr); }, 1},
            {"Warmteterugwinning installatie", [](const RecMelkstal& m) { return JaNee(m.WarmeTerug); }, 1},
            {"Koelen van melk met voorkoeler", [](const RecMelkstal& m) { return JaNee(m.VoorKoeler); }, 1},
        };
        for (const TCelRegel& r : kRegels) {
            ++regel;
            PrintTekst(0, r.Label, 0, regel);
            for (int p = 1; p <= 2; ++p) {
                const RecMelkstal& m = s.Melkstallen[p];
                // System numbers above 2 count as automatic. The test depends on the numbering of
                // the systems, so a new conventional system with a higher number would get the
                // rows for automatic milking.
                const bool ams = m.MelkSysteemNr > 2;
                // A present parlour with system 3 shows the number of AMS units and their cleaning
                // but not the milking stalls; with system 1 it is the reverse. The rows with
                // condition 1 appear for both.
                const bool tonen = r.Voorwaarde == 0 || (m.jnAanwezig && (r.Voorwaarde == 1 ||
                                                                          (r.Voorwaarde == 2 && !ams) ||
                                                                          (r.Voorwaarde == 3 && ams)));
                if (tonen) PrintTekst(2, r.Waarde(m), p == 1 ? 19 : 31, regel);
            }
        }
    }
    // Own production; its figures only when there is such production.
    regel += 2;
    kop("Productie van energie", {});
    const bool ele = s.EneProdEleAanw, gas = s.EneProdGasAanw;
    // Blank instead of "0" when there is no production, so that a real zero can be told from not
    // applicable. The labels are still printed, which keeps the rows below in place.
    auto alsEle = [&](extended v) { return ele ? Getal(v) : std::string(); };
    rij("Elektriciteit geproduceerd op bedrijf", {{JaNee(ele), 19}});
    rij("Jaarproductie elektriciteit (kWh)", {{alsEle(s.EneProdEleBedr), 19}});
    rij("Teruglevering aan stroomnet (kWh)", {{alsEle(s.EneProdEleTerug), 19}});
    rij("Herkomst geproduceerde energie (%)", {});
    constexpr std::string_view kHerkomst[] = {"- zon", "- wind", "- biomassa", "- overig"};
    // The origins are stored from 1, in the order of the labels above.
    for (int k = 1; k <= 4; ++k) rij(kHerkomst[k - 1], {{alsEle(s.EneProdEleHerk[k]), 19}});
    ++regel;
    rij("Opgewaardeerd biogas geproduceerd op bedrijf", {{JaNee(gas), 19}});
    // Tests gas, not ele: a farm can have one kind of production without the other.
    rij("Jaarproductie opgewaardeerd biogas (m3)", {{gas ? Getal(s.EneProdGasBedr) : std::string(), 19}});
    rij("Teruglevering aan gasnet (m3)", {{gas ? Getal(s.EneProdGasTerug) : std::string(), 19}});
    // The registered use; a carrier used but not registered goes by the norm.
    regel += 2;
    kop("Energieverbruik", {{"Levering", 19}, {"Verbruik", 25}, {"Graasdieren", 31}});
    ++regel;
    // The heads take two rows; this second band has no title of its own and only completes the
    // column texts.
    kop("", {{"totaal", 19}, {"ov. takken", 25}, {"Akkerbouw", 31}});
    const RecEneVerbruikRegis& v = s.EneVerbruikRegis;
    // Contractor diesel has its own amounts but shares the two flags of the farm's diesel, so both
    // diesel rows switch together between amounts, norm and blank.
    const std::tuple<std::string_view, const RecEneRegis*, bool, bool> dragers[] = {
        {"Elektriciteit (kWh)", &v.Elek, s.jnEneRegis_Elek, s.jnEneAanw_Elek},
        {"Aardgas/biogas (m3)", &v.Gas, s.jnEneRegis_Gas, s.jnEneAanw_Gas},
        {"Propaangas (ltr)", &v.Prop, s.jnEneRegis_Prop, s.jnEneAanw_Prop},
        {"Stookolie (ltr)", &v.Olie, s.jnEneRegis_Olie, s.jnEneAanw_Olie},
        {"Diesel eigen (ltr)", &v.Dies, s.jnEneRegis_Dies, s.jnEneAanw_Dies},
        {"Diesel loonwerk (ltr)", &v.LwLtr, s.jnEneRegis_Dies, s.jnEneAanw_Dies},
    };
    for (const auto& [label, drager, geregistreerd, gebruikt] : dragers) {
        // Registered goes first: a registered carrier prints its amounts even if it is not marked
        // as used. Only without registration does the second flag choose between "norm" and an
        // empty row.
        if (geregistreerd)
            rij(label, {{Getal(drager->Totaal), 19}, {Getal(drager->Overig), 25}, {Getal(drager->Bedrijf), 31}});
        else if (gebruikt)
            rij(label, {{"norm", 19}, {"norm", 25}, {"norm", 31}});
        else
            rij(label, {});
    }
    // The renewable shares of the delivered energy.
    regel += 2;
    kop("Duurzame energie", {{"Aandeel", 19}});
    rij("Groene elektriciteit in levering (%)", {{Getal(s.EneGroen_PcElek), 19}});
    rij("Biogas in gasverbruik (%)", {{Getal(s.EneGroen_PcGas), 19}});
    rij("HVO-diesel in levering (%)", {{Getal(s.EneGroen_PcDies), 19}});
    // The dairy herd's use per tonne of milk.
    if (melkvee) {
        regel += 2;
        kop("Energieverbruik melkvee", {{"Efficiëntie", 19}});
        // Dividing by a floating-point number keeps the fraction: 850500 kg becomes 850.5 tons and
        // not 850.
        const extended tonMelk = Invoer.KgMelkTotaal() / 1000.0L;
        // The calculated use, not the registered amounts from the block above, so the two need not
        // agree.
        const RecEneVerbruik& r = Uitvoer.EneVerbruikReken;
        // For example, 42525 kWh over 850.5 tons prints 50.00. The division goes through
        // VeiligDelen because the milk total may be zero.
        rij("Elektriciteit (kWh/1000 kg melk)", {{FormatFloat("0.00", VeiligDelen(r.Elek_kwh, tonMelk)), 19}});
        rij("Aardgas (m3/1000 kg melk)", {{FormatFloat("0.00", VeiligDelen(r.Gas_m3, tonMelk)), 19}});
    }
    PrintVoet(Pagina);
}

}  // namespace tolvane
