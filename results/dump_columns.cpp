#include "results/dump_columns.h"

#include "model/calc_output_fields.h"
#include "model/error.h"
#include "model/screen_input_fields.h"

namespace tolvane {

const TNormen& Normen(const TDumpBron& bron) {
    if (!bron.Invoer.ObjNorm) throw EFout("SchrijfDumpfile: geen normen gekoppeld");
    return *bron.Invoer.ObjNorm;
}

TDumpKolom& TKolomBouwer::Nieuw(std::string naam, TDumpFmt fmt) {
    TDumpKolom& k = kolommen_.emplace_back();
    k.Naam = std::move(naam);
    k.Formaat = fmt.Formaat;
    k.Patroon = fmt.Patroon;
    k.Opzoek = fmt.Opzoek;
    k.Voorwaarde = voorwaarde_;
    return k;
}

TKolomBouwer& TKolomBouwer::S(std::string naam, std::string_view pad, TDumpFmt fmt) {
    const TVeldPlek plek = ZoekVeldPad(VeldTabel<TSchermInvoer>(), pad);
    TDumpKolom& k = Nieuw(std::move(naam), fmt);
    k.Bron = 'S';
    k.Plek = plek.Plek;
    k.Rij = plek.Rij;
    return *this;
}

TKolomBouwer& TKolomBouwer::U(std::string naam, std::string_view pad, TDumpFmt fmt) {
    const TVeldPlek plek = ZoekVeldPad(VeldTabel<TRekenUitvoer>(), pad);
    TDumpKolom& k = Nieuw(std::move(naam), fmt);
    k.Bron = 'U';
    k.Plek = plek.Plek;
    k.Rij = plek.Rij;
    return *this;
}

TKolomBouwer& TKolomBouwer::R(std::string naam, TDumpFmt fmt, std::function<extended(const TRekenInvoer&)> fn) {
    Nieuw(std::move(naam), fmt).Functie = [fn = std::move(fn)](const TDumpBron& b) {
        return TDumpWaarde{fn(b.Invoer), {}};
    };
    return *this;
}

TKolomBouwer& TKolomBouwer::F(std::string naam, TDumpFmt fmt, std::function<TDumpWaarde(const TDumpBron&)> fn) {
    Nieuw(std::move(naam), fmt).Functie = std::move(fn);
    return *this;
}

TKolomBouwer& TKolomBouwer::NP(const std::string& naam, const std::string& veld, const char* n, const char* p) {
    U(naam + n, veld + "[1]", Tekst());
    return U(naam + p, veld + "[2]", Tekst());
}

const TDumpKolommen& DumpKolommen(int tabelNr) {
    static const TDumpKolommen tabel1 = DumpKolommenTabel1();
    static const TDumpKolommen leeg;
    return tabelNr == 1 ? tabel1 : leeg;
}

}  // namespace tolvane
