/*
 * Builds the column tables that the dump engine walks. The builder appends descriptors to one
 * vector: S and U look a member path up while the table is made, while R and F store a function
 * that runs later, once a farm-year is handed in as a TDumpBron. DumpKolommen makes the six tables
 * at its first call and keeps them for the process, so a column function may hold indexes and
 * member pointers but nothing of one farm-year. The stable and parlour helpers add whole groups of
 * text columns through F.
 */
#include "results/dump_columns.h"

#include "model/calc_output_fields.h"
#include "model/code_tables.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/screen_input_fields.h"

namespace tolvane {

// Runs when a column is evaluated, not when the table is built, so a farm-year without norms fails
// at the first column that asks for them.
const TNormen& Normen(const TDumpBron& bron) {
    if (!bron.Invoer.ObjNorm) throw EFout("SchrijfDumpfile: geen normen gekoppeld");
    return *bron.Invoer.ObjNorm;
}

// The reference is good only until the next column is appended, so callers fill in the source at
// once. The condition is copied: a later Als leaves columns already made as they are. Opzoek stays
// a view, so its texts must outlive the table.
TDumpKolom& TKolomBouwer::Nieuw(std::string naam, TDumpFmt fmt) {
    TDumpKolom& k = kolommen_.emplace_back();
    k.Naam = std::move(naam);
    k.NaamKlein = KleineLetters(k.Naam);
    k.Formaat = fmt.Formaat;
    k.Patroon = fmt.Patroon;
    k.Opzoek = fmt.Opzoek;
    k.Voorwaarde = voorwaarde_;
    return k;
}

// The path is resolved before the column is appended, so a path that names no member raises
// without leaving a column that has no source.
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
    // Tells which record Plek and Rij belong to; they come from the output's field table and mean
    // nothing in the screen input.
    k.Bron = 'U';
    k.Plek = plek.Plek;
    k.Rij = plek.Rij;
    return *this;
}

// Fills only the number of the value, so R suits the number formats; under a text format the text
// would be empty.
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

// With "excr_spec", "1" and "2" this gives excr_spec1 from element [1] and excr_spec2 from element
// [2].
TKolomBouwer& TKolomBouwer::NP(const std::string& naam, const std::string& veld, const char* n, const char* p) {
    U(naam + n, veld + "[1]", Tekst());
    return U(naam + p, veld + "[2]", Tekst());
}

std::string ZonderEersteCode(std::string naam) {
    const auto p = naam.find("Code: ");
    // 6 is the length of "Code: ", its space included: "Stal Code: 12" becomes "Stal 12".
    if (p != std::string::npos) naam.erase(p, 6);
    return naam;
}

void StalKolommen(TKolomBouwer& b, int i) {
    using TStalFn = TDumpWaarde (*)(const RecStal&);
    struct TKolom {
        const char* Naam;
        TStalFn Fn;
    };
    static constexpr TKolom kolommen[] = {
        {"_nkoe", [](const RecStal& s) { return TDumpWaarde{0, FormatFloat("0.00", s.nKoe)}; }},
        {"_npink", [](const RecStal& s) { return TDumpWaarde{0, FormatFloat("0.00", s.nPink)}; }},
        {"_nkalf", [](const RecStal& s) { return TDumpWaarde{0, FormatFloat("0.00", s.nKalf)}; }},
    };
    auto kolom = [&b, i](std::string naam, TStalFn fn) {
        b.F(std::move(naam), Tekst(), [i, fn](const TDumpBron& d) {
            const RecStal& s = d.Invoer.Stallen[i];
            // The test is on the three counts together: a stable with only 2 calves still shows
            // "0.00" style figures for its cows, while one with no animals leaves all its columns
            // empty.
            if (static_cast<extended>(s.nKoe) + s.nPink + s.nKalf <= 0) return TDumpWaarde{};
            return fn(s);
        });
    };
    const std::string nr = std::to_string(i);
    kolom("typestal" + nr, [](const RecStal& s) { return TDumpWaarde{0, ZonderEersteCode(s.StalNaam)}; });
    for (const TKolom& k : kolommen) kolom("stal" + nr + k.Naam, k.Fn);
}

std::string MelkstalTekst(std::int32_t code, std::span<const char* const> teksten) {
    if (code < 1) code = 1;
    return static_cast<std::size_t>(code) <= teksten.size() ? teksten[static_cast<std::size_t>(code) - 1] : "";
}

void MelkstalKolommen(TKolomBouwer& b, int p) {
    // These lists are static because the captureless functions below, kept as plain pointers, can
    // reach only static data.
    static const std::span<const char* const> systemen = MelkSysteemNamen;
    static const char* const reiniging[] = {"Circulatie", "Hitte"};
    static const char* const melkmalen[] = {"2x daags", "3x daags"};
    static const char* const reinwater[] = {"Riool", "Mestput"};
    using TStalFn = std::string (*)(const RecMelkstal&);
    struct TKolom {
        const char* Naam;
        TStalFn Fn;
    };
    // A robot has system code 3 or more; its stalls and milkings do not apply, a parlour's
    // robots and cleaning system neither.
    static constexpr TKolom kolommen[] = {
        {"pcmelkstal", [](const RecMelkstal& m) { return FormatFloat("0", m.PcAandeel); }},
        {"melksysteem", [](const RecMelkstal& m) { return MelkstalTekst(m.MelkSysteemNr, systemen); }},
        {"namssystemen",
         [](const RecMelkstal& m) {
             // Where a column does not apply, counts give "0" and texts give "nvt"; empty is kept
             // for a parlour that is not present at all.
             return m.MelkSysteemNr >= 3 ? FormatFloat("0", m.nAmsSystemen) : std::string("0");
         }},
        {"reinsysteem",
         [](const RecMelkstal& m) {
             return m.MelkSysteemNr >= 3 ? MelkstalTekst(m.ReinSysteemNr, reiniging) : std::string("nvt");
         }},
        {"nmelkstellen",
         [](const RecMelkstal& m) {
             return m.MelkSysteemNr < 3 ? FormatFloat("0", m.nMelkstellen) : std::string("0");
         }},
        {"nmelkmalen",
         [](const RecMelkstal& m) {
             return m.MelkSysteemNr < 3 ? MelkstalTekst(m.nMelkmalenNr, melkmalen) : std::string("nvt");
         }},
        {"leidingruim",
         [](const RecMelkstal& m) { return m.MelkSysteemNr < 3 ? JaNee(m.RuimeLeiding) : std::string("nvt"); }},
        {"reinwatafvoer", [](const RecMelkstal& m) { return MelkstalTekst(m.ReinAfvoerNr, reinwater); }},
    };
    for (const TKolom& k : kolommen) {
        const TStalFn fn = k.Fn;
        b.F(k.Naam + std::to_string(p), Tekst(), [p, fn](const TDumpBron& d) {
            const RecMelkstal& m = d.Scherm.Melkstallen[p];
            return m.jnAanwezig ? TDumpWaarde{0, fn(m)} : TDumpWaarde{};
        });
    }
}

std::string TotaalMestTekst(const ars4_02& bemesting, int n, extended opp) {
    // Written as a negated test so that an area that is not a number also gives the empty text.
    if (!(opp > 0)) return {};
    extended som = 0;
    for (int m = 2; m <= 4; ++m) som += TekstNaarGetal(bemesting[m][n]);
    return FormatFloat("0", som);
}

extended TanExcretieBedrijf(const TRekenUitvoer& u) {
    return static_cast<extended>(u.TAN_Excretie_Stal) + u.TAN_Excretie_Wei;
}

const TDumpKolommen& DumpKolommen(int tabelNr) {
    // All six tables are made together, whichever number is asked first, and never move
    // afterwards. Callers may therefore keep a reference, or use the address as a key as
    // TLijstNamen does.
    static const TDumpKolommen tabellen[] = {DumpKolommenTabel1(), DumpKolommenTabel2(), DumpKolommenTabel3(),
                                             DumpKolommenTabel4(), DumpKolommenTabel5(), DumpKolommenTabel6()};
    static const TDumpKolommen leeg;
    return tabelNr >= 1 && tabelNr <= 6 ? tabellen[tabelNr - 1] : leeg;
}

}  // namespace tolvane
