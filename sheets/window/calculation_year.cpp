// The calculation year and the end date of the navigator edition: what follows when either changes.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "model/numbers.h"
#include "model/process_state.h"
#include "sheets/window/main_window.h"

namespace tolvane {

int JaarUitTekst(const std::string& tekst) {
    try {
        std::size_t n = 0;
        const int j = std::stoi(tekst, &n);
        return n == tekst.size() ? j : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

namespace {

std::string Datum(unsigned dag, unsigned maand, int jaar) {
    char t[16];
    std::snprintf(t, sizeof t, "%02u-%02u-%04d", dag, maand, jaar);
    return t;
}

}  // namespace

void THoofdvenster::SpeJaartalChange() {
    const int jaar = JaarUitTekst(C("SpeJaartal").tekst);
    if (jaar > 2000) {
        if (regels_) regels_->UpdateOppTotaal();
        // A year change always drops the history years: they belonged to the former year.
        for (int n = 1; n <= 2; ++n) {
            LeegHistorieInvoer(n);
            const std::string nr = std::to_string(n);
            model_.ZetBijschrift(C("BtnHistorie" + nr), "Selecteer");
            model_.ZetTekst(C("SttHistorie" + nr), "Ombrisk over " + std::to_string(jaar - n));
            model_.ZetTekst(C("LblHistorie" + nr), "");
        }
        TControl& datum = C("EdtDatum");
        if (Release() == qf_navigator) {
            // The end date: today within the year, else its last day.
            const std::chrono::year_month_day vandaag = Vandaag();
            if (static_cast<int>(vandaag.year()) == jaar)
                model_.ZetTekst(datum, Datum(static_cast<unsigned>(vandaag.day()), static_cast<unsigned>(vandaag.month()), jaar));
            else
                model_.ZetTekst(datum, Datum(31, 12, jaar));
            EdtDatumChange();
            InitStringGrid(&C("GrdNavigator_Hfd"));
            InitStringGrid(&C("GrdNavigator_Sub"));
        } else if (datum.tekst.size() < 10 || JaarUitTekst(datum.tekst.substr(6)) != jaar) {
            // Outside the navigator the date only carries the year; one already in it stays.
            model_.ZetTekst(datum, Datum(31, 12, jaar));
        }
        for (int vrd : {1, 3})
            for (int groep = 1; groep <= 5; ++groep) SetOmvangStringGrid(VrdVoer(vrd, groep));
    }
    ControleerSheet(0, false);
}

void THoofdvenster::EdtDatumChange() {
    if (Release() != qf_navigator) return;
    const std::string& datum = C("EdtDatum").tekst;
    int dag = 0, maand = 0;
    if (datum.size() >= 5) dag = JaarUitTekst(datum.substr(0, 2)), maand = JaarUitTekst(datum.substr(3, 2));
    const std::string op = maand >= 1 && maand <= 12 ? std::to_string(dag) + " " + KorteMaandNaam(maand) : "";
    // The actual set's end stock is the stock on its date; the prognosis' that of the year's end.
    model_.ZetBijschrift(C("TabSheet4"), FIsJaarprognose ? "Voorraad op 31 dec" : "Voorraad op " + op);
    const std::string opDatum = FIsJaarprognose ? "op 31 dec" : "op " + op;
    model_.ZetTekst(C("SttKmVrdEind"), opDatum);
    // On the general sheet the label stands alone: it names the stock it dates.
    model_.ZetTekst(C("SttOmVrdEind"), "Eindvoorraad " + opDatum);
    SetOmvangStringGrid(&C("GrdKunstmest"));
}

}  // namespace tolvane
