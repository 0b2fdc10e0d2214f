/*
 * Turns one calculated plan into a tab-separated text file of numbered records. A fixed table
 * pairs each record's caption with a function that picks its values from the window texts, the
 * calculation's input or its output. AidRegels walks that table in order and yields rows of equal
 * width, and SchrijfAidfile cleans, joins and encodes them and writes the result under the input
 * file's name with another extension. AidVensterUitPlan fills the window texts straight from a
 * plan, so it has to run before the rows are made when no other source supplies them.
 */
#include "results/control_file.h"

#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "model/encoding.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/safe_write.h"
#include "results/dump.h"

namespace tolvane {

namespace {

// Holds references only, so the three objects must outlive it; AidRegels makes one on its stack
// and hands it to every value function of the table.
struct TAidBron {
    const TAidVenster& Venster;
    const TRekenInvoer& Invoer;
    const TRekenUitvoer& Uitvoer;
};
using TAidWaarden = std::function<std::vector<std::string>(const TAidBron&)>;

// A fixed record: field 1 is its position; RECNUM, BRECNUM, group key, sub-key, caption, values.
struct TAidRecord {
    // Null for the records added in the loops of Records(); AidRegels then takes the number of the
    // row before and adds one.
    const char* Recnum;
    // Written as it stands and not derived from the row's position, so it may skip numbers: 14 is
    // followed by 18.
    int Brecnum;
    const char* Hoofditem;
    const char* Sub;
    std::string Kop;
    // Empty for a heading without values. It may return at most seven texts, because AidRegels
    // cuts a row at 14 fields and seven are taken by the fixed ones.
    TAidWaarden Waarden;
};

// Nitrogen and phosphate of a result array.
TAidWaarden NP(const ars2 TRekenUitvoer::*veld) {
    // Elements 1 and 2 are nitrogen and phosphate, in the order of the headings' captions; they
    // are passed on as text without further formatting.
    return [veld](const TAidBron& b) { return std::vector<std::string>{(b.Uitvoer.*veld)[1], (b.Uitvoer.*veld)[2]}; };
}
// One result text, followed by fixed texts that each take a column of their own: MelkPerHa with
// {"kg "} fills two value fields.
TAidWaarden Tekst(const std::string TRekenUitvoer::*veld, std::vector<std::string> achter = {}) {
    return [veld, achter](const TAidBron& b) {
        std::vector<std::string> w{b.Uitvoer.*veld};
        w.insert(w.end(), achter.begin(), achter.end());
        return w;
    };
}
// The texts are captured by value, since the function lives in the static table long after the
// argument is gone.
TAidWaarden Vast(std::vector<std::string> waarden) {
    return [waarden](const TAidBron&) { return waarden; };
}
// Gives an empty std::function, not one that returns no values. Calling it would throw
// std::bad_function_call, which is why AidRegels tests Waarden first.
TAidWaarden Geen() { return {}; }

// A stock at the beginning and the end of the year: quantity, RE and P per kVEM of each, change.
TAidWaarden Voorraad(const RecVoorraadTotaal TRekenInvoer::*begin, const RecVoorraadTotaal TRekenInvoer::*eind) {
    return [begin, eind](const TAidBron& b) {
        const RecVoorraadTotaal& B = b.Invoer.*begin;
        const RecVoorraadTotaal& E = b.Invoer.*eind;
        // VEM is divided by 1000 first to get kVEM, then the amount by that: 160000 of RE over
        // 1000000 VEM is 160000 / 1000 = 160 per kVEM.
        auto perKvem = [](float waarde, float vem) { return VeiligDelen(waarde, VeiligDelen(vem, 1000)); };
        // The order follows the column headings of record 4051: three figures for the beginning,
        // three for the end, then the change. The change is end minus beginning, so a stock going
        // from 120 to 100 gives -20; it is widened to extended before the subtraction.
        return std::vector<std::string>{
            FormatFloat("0", B.Hoev),          FormatFloat("0", perKvem(B.RE, B.VEM)),
            FormatFloat("0.0", perKvem(B.P, B.VEM)), FormatFloat("0", E.Hoev),
            FormatFloat("0", perKvem(E.RE, E.VEM)),  FormatFloat("0.0", perKvem(E.P, E.VEM)),
            FormatTekenGetalAid(static_cast<extended>(E.Hoev) - B.Hoev)};
    };
}

// The seven ration figures of element e.
TAidWaarden Rantsoen(int e) {
    // The same element is read from seven parallel arrays, in the order of the units that record
    // 4058 puts above these columns.
    return [e](const TAidBron& b) {
        const TRekenUitvoer& u = b.Uitvoer;
        return std::vector<std::string>{u.Voeding_OpnameHoev[e], u.Voeding_OpnamePerc[e], u.Voeding_Vem[e],
                                        u.Voeding_Re[e],         u.Voeding_P[e],          u.Voeding_REperKVEM[e],
                                        u.Voeding_PperKVEM[e]};
    };
}

// Takes pointers to member functions because the areas are computed by the input's methods. The
// caller's order is the column order, and the captions name it from "hoog" to "arm".
TAidWaarden Oppervlakten(std::array<float (TRekenInvoer::*)() const, 5> opp) {
    return [opp](const TAidBron& b) {
        std::vector<std::string> w;
        for (auto f : opp) w.push_back(FormatFloat("0.00", (b.Invoer.*f)()));
        return w;
    };
}

// Copies window texts as they are, one column for each member pointer, so any rounding has to be
// done when the window is filled.
TAidWaarden Venster(std::vector<std::string TAidVenster::*> velden) {
    return [velden](const TAidBron& b) {
        std::vector<std::string> w;
        for (auto v : velden) w.push_back(b.Venster.*v);
        return w;
    };
}

// The elements of the ration arrays under the captions of records 29 to 35 (0 the whole ration):
// other roughage with by-products, concentrates and milk powder as their captions say.
constexpr std::array<std::pair<const char*, int>, 7> kRantsoen = {{{"Gras", 1},
                                                                   {"Graskuil", 2},
                                                                   {"Mais", 3},
                                                                   {"Overig rv+bijpr", 4},
                                                                   {"Krachtvoer", 6},
                                                                   {"Melkpoeder", 7},
                                                                   {"Rantsoen", 0}}};

// Caption i - 1 belongs to SpeGraas[i], which AidVensterUitPlan fills from OvGraas[i]. Moving a
// caption without its element would put the counts under the wrong animals.
constexpr std::array<const char*, 13> kGraasKoppen = {
    "Fokstieren, 1 jaar en ouder (cat. 104)",
    "Weide- en zoogkoeien (cat. 120)",
    "Startkalveren voor rosévlees of roodvlees (cat. 115)",
    "Rosékalveren, 3 mnd - slacht (cat. 116)",
    "Rosékalveren, 2 wkn - slacht (cat. 117)",
    "Jongvee voor de vleesveehouderij (cat. 121)",
    "Fokschapen, incl. lammeren (cat. 550)",
    "Vleesschapen aangevoerd, < 4 mnd (cat. 551)",
    "Opfokooien en overige schapen, > 4 mnd (cat. 552)",
    "Melkgeiten (cat. 600)",
    "Opfokgeiten en vleesgeiten, < 4 mnd (cat. 601)",
    "Opfokgeiten en vleesgeiten, > 4 mnd (cat. 602)",
    "Pony's, incl. veulens < 6 mnd (cat. 941)",
};

// Built once, on the first call, and only read afterwards. The order of the table is the order of
// the rows and also matters for numbering, as records without a Recnum count on from their
// predecessor.
const std::vector<TAidRecord>& Records() {
    static const std::vector<TAidRecord> records = [] {
        using U = TRekenUitvoer;
        using I = TRekenInvoer;
        using AidV = TAidVenster;
        std::vector<TAidRecord> r = {
            {"0000", 0, "bedrijf_NAW", "", "Naw-gegevens",
             [](const TAidBron& b) {
                 const AidV& v = b.Venster;
                 // Postcode and town share one field, so this record has four values and not five.
                 return std::vector<std::string>{v.EdtNaam, v.EdtAdres, v.EdtPostcode + " " + v.EdtWoonplaats,
                                                 v.SpeJaartal};
             }},
            {"4028", 3, "", "", "EXCRETIE Stikstof Fosfaat", Geen()},
            {"4029", 4, "resultaat", "", "Bedrijfsspecifiek (kg)", NP(&U::ExcretieSpec_Bedrijf)},
            {"4030", 5, "resultaat", "", "Bedrijfsspecifiek (kg)", NP(&U::ExcretieSpec_Bedrijf)},
            {"4031", 6, "resultaat", "", "Forfaitair (kg)", NP(&U::ExcretieForf_Bedrijf)},
            {"4032", 7, "resultaat", "", "Voordeel bedrijfsspecifiek (kg)", NP(&U::ExcretieVoor_Bedrijf)},
            {"4033", 8, "resultaat", "", "MESTAFZER Stikstof Fosfaat", Geen()},
            {"4034", 9, "resultaat", "", "Gebruiksnorm dierlijke mest (kg)", NP(&U::GebruiksNorm)},
            {"4035", 10, "resultaat", "", "Mestafzet bij bedrijfsspecifieke excretie (kg)", NP(&U::MestafzetSpec_Min)},
            {"4036", 11, "resultaat", "", "Mestafzet bij forfaitaire excretie (kg)", NP(&U::MestafzetForf_Min)},
            {"4037", 12, "resultaat", "", "Voordeel bedrijfsspecifiek, incl. (kg)", NP(&U::MestafzetVoor_Min)},
            {"4038", 13, "resultaat", "", "VOEDING N P", Geen()},
            {"4039", 14, "resultaat", "", "Efficiëntie (%)", NP(&U::Efficientie_Voer)},
            {"4041", 18, "", "", "Analyse bedrijfsspecifieke excretie (rantsoenkenmerken)", Geen()},
            {"4042", 19, "bedrijf", "", "Melk per ha, (kg)", Tekst(&U::MelkPerHa, {"kg "})},
            {"4043", 20, "bedrijf", "", "Jongvee per 10 melkkoeien stuks", Tekst(&U::JvPer10Mk)},
            {"4044", 21, "bedrijf", "", "Krachtvoer per 100 kg melk, kg", Tekst(&U::KvPer100MelkE)},
            {"4045", 22, "bedrijf", "", "Voordeel bedrijfsspecifiek, stikstof (%)",
             [](const TAidBron& b) { return std::vector<std::string>{b.Uitvoer.VoordeelSpec[1]}; }},
            {"4046", 23, "bedrijf", "", "Voordeel bedrijfsspecifiek, fosfaat (%)",
             [](const TAidBron& b) { return std::vector<std::string>{b.Uitvoer.VoordeelSpec[2]}; }},
            // Both records carry the phosphate caption, the first over the nitrogen value.
            {"4047", 24, "bedrijf", "", "Maximale melkproductie zonder mestafzet, fosfaat (kg/ha)",
             [](const TAidBron& b) { return std::vector<std::string>{b.Uitvoer.MaxMelkprod[1], "kg/ha"}; }},
            {"4048", 25, "bedrijf", "", "Maximale melkproductie zonder mestafzet, fosfaat (kg/ha)",
             [](const TAidBron& b) { return std::vector<std::string>{b.Uitvoer.MaxMelkprod[2], "kg/ha"}; }},
            {"4049", 26, "", "", "VOERVOORRADEN op bedrijf", Geen()},
            {"4051", 28, "bedrijf_voer", "", "Begin RE/kVEM P/kVEM Eind RE/kVEM P/kVEM Mutatie",
             Vast({"Voer (eenh*)", "(g/kvem)", "(g/kvem)", "(eenh*)", "(g/kvem)", "(g/kvem)", "(eenh*)"})},
            {"4052", 29, "bedrijf_voer", "MUTATIE", "Graskuil", Voorraad(&I::VoorraadBeginGk, &I::VoorraadEindGk)},
            {"4053", 30, "bedrijf_voer", "MUTATIE", "Mais", Voorraad(&I::VoorraadBeginSm, &I::VoorraadEindSm)},
            {"4054", 31, "bedrijf_voer", "MUTATIE", "Overig rv+bijpr", Voorraad(&I::VoorraadBeginNt, &I::VoorraadEindNt)},
            {"4055", 32, "bedrijf_voer", "MUTATIE", "Krachtvoer", Voorraad(&I::VoorraadBeginKv, &I::VoorraadEindKv)},
            {"4056", 33, "", "", "VOEDING VEESTAPEL(melkkoeien, incl. jongvee)", Geen()},
            {"4058", 35, "bedrijf_rantsoen", "", "Verbruik veestapel Aandeel VEM RE P RE/kVEM P/kVEM",
             Vast({"Voer (kg ds)", "(% in ds)", "(vem/eenh*)", "(g/eenh*)", "(g/eenh*)", "(g/kvem)", "(g/kvem)"})},
        };
        // These follow 4058 and so become 4059 to 4065, with Brecnum 36 to 42. The next fixed
        // record is 4066, so adding or dropping a ration line here would make the numbers overlap
        // or leave a gap.
        for (int i = 1; i <= 7; ++i) {
            const auto& [kop, e] = kRantsoen[static_cast<std::size_t>(i) - 1];
            r.push_back({nullptr, 35 + i, "bedrijf_rantsoen", "VERBRUIK", kop, Rantsoen(e)});
        }
        // Kept as a separate list because these records must come after the ration loop and before
        // the grazing animals, whose numbers count on from 4083.
        const std::vector<TAidRecord> midden = {
            {"4066", 43, "bedrijf_rantsoen", "", "Aannames", Geen()},
            {"4067", 44, "bedrijf_rantsoen", "AANN", "Ds krachtvoer (g/kg)", Vast({"900"})},
            {"4068", 45, "bedrijf_rantsoen", "AANN", "Ds melkpoeder (g/kg)", Vast({"950"})},
            {"4071", 51, "", "", "MELKVEEBEDRIJF", Geen()},
            {"4072", 52, "Bedrijf_MVee", "", "Oppervlakte grasland, hoog/ruim/neutr/laag/arm (ha)",
             Oppervlakten({&I::OppGrasH, &I::OppGrasR, &I::OppGrasN, &I::OppGrasL, &I::OppGrasA})},
            {"4073", 53, "Bedrijf_MVee", "", "Oppervlakte bouwland, hoog/ruim/neutr/laag/arm (ha)",
             Oppervlakten({&I::OppBouwH, &I::OppBouwR, &I::OppBouwN, &I::OppBouwL, &I::OppBouwA})},
            {"4074", 54, "Bedrijf_MVee", "", "Ras koeien", Venster({&AidV::CbxRas})},
            {"4075", 55, "Bedrijf_MVee", "", "Aantal koeien, % drijfmest", Venster({&AidV::SpenKoe, &AidV::SpeDrijfMk})},
            {"4076", 56, "Bedrijf_MVee", "", "Aantal stuks jongvee < 1jaar, % drijfmest",
             Venster({&AidV::SpenKalf, &AidV::SpeDrijfKa})},
            {"4077", 57, "Bedrijf_MVee", "", "Aantal stuks jongvee > 1 jaar, % drijfmest",
             Venster({&AidV::SpenPink, &AidV::SpeDrijfPi})},
            {"4078", 58, "Bedrijf_MVee", "", "Melkleverantie (kg)",
             [](const TAidBron& b) {
                 // The two deliveries stay numbers in the window and are added in extended before
                 // rounding, so the sum does not carry two separate roundings.
                 return std::vector<std::string>{
                     FormatFloat("0", static_cast<extended>(b.Venster.SpeMelk1) + b.Venster.SpeMelk2)};
             }},
            {"4079", 59, "Bedrijf_MVee", "", "Melkproductie per koe (kg), %vet %eiwit",
             Venster({&AidV::LblMelkKoe, &AidV::LblVetKoe, &AidV::LblEiwitKoe})},
            {"4080", 60, "Bedrijf_MVee", "", "Ureumgehalte melk (g/100ml)", Venster({&AidV::LblUreumKoe})},
            {"4081", 61, "Bedrijf_MVee", "", "Forfaitaire norm excretie stikstof (kg/koe)", Venster({&AidV::LblExcrMk1})},
            {"4082", 62, "Bedrijf_MVee", "", "Forfaitaire norm excretie fosfaat (kg/koe)", Venster({&AidV::LblExcrMk2})},
            {"4083", 63, "", "", "OVERIGE GRAASDIEREN", Geen()},
        };
        r.insert(r.end(), midden.begin(), midden.end());
        // Counting on from 4083, these become 4084 to 4096, with Brecnum 64 to 76. The index is
        // captured by value for use when the rows are made.
        for (int i = 1; i <= 13; ++i)
            r.push_back({nullptr, 63 + i, "Bedrijf_OVee", "", kGraasKoppen[static_cast<std::size_t>(i) - 1],
                         [i](const TAidBron& b) { return std::vector<std::string>{b.Venster.SpeGraas[i]}; }});
        return r;
    }();
    return records;
}

// A written field never breaks the line or the columns.
std::string SchoonStuurVeld(std::string tekst) {
    // Replaced one for one, so the length stays the same: a line end of "\r\n" inside an address
    // becomes two spaces.
    for (char& c : tekst)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return tekst;
}

}  // namespace

// Reads the plan only; a field that is not assigned here keeps the default of TAidVenster.
TAidVenster AidVensterUitPlan(const TSchermInvoer& s, const TNormen& normen) {
    TAidVenster v;
    v.EdtNaam = s.Veehouder;
    v.EdtAdres = s.Adres;
    v.EdtPostcode = s.Postcode;
    v.EdtWoonplaats = s.Woonplaats;
    v.SpeJaartal = IntNaarTekst(s.Jaartal);
    static constexpr const char* kRassen[] = {"Groot", "Middel", "Klein"};
    // A number outside 1 to 3 leaves the breed at its default instead of reading past the array.
    if (s.VeerasNr >= 1 && s.VeerasNr <= 3) v.CbxRas = kRassen[s.VeerasNr - 1];
    v.SpenKoe = FormatGetal(s.nKoe);
    v.SpenKalf = FormatGetal(s.nKalf);
    v.SpenPink = FormatGetal(s.nPink);
    v.SpeDrijfMk = FormatGetal(s.PcDrijfMk);
    v.SpeDrijfKa = FormatGetal(s.PcDrijfKa);
    v.SpeDrijfPi = FormatGetal(s.PcDrijfPi);
    const RecMelk& a = s.Melk_LevFabriek;
    const RecMelk& z = s.Melk_ZelfZuivel;
    v.SpeMelk1 = a.KgMelk;
    v.SpeMelk2 = z.KgMelk;
    // All four milk flows count for the production per cow, but the contents are averaged over the
    // first two only, so these need their own divisor.
    const extended totaal = static_cast<extended>(a.KgMelk) + z.KgMelk + s.Melk_Voeren.KgMelk + s.Melk_Overig.KgMelk;
    const extended gemeten = static_cast<extended>(a.KgMelk) + z.KgMelk;
    // Without any milk the labels and both excretion norms keep their defaults, and no norm is
    // looked up.
    if (totaal > 0) {
        v.LblMelkKoe = FormatFloat("0", VeiligDelen(totaal, s.nKoe));
        // Average weighted by kilograms: 600000 kg at 4.40 and 200000 kg at 4.00 give 3440000 /
        // 800000 = 4.30, where a plain mean would give 4.20.
        v.LblVetKoe = FormatFloat("0.00", VeiligDelen(a.KgMelk * a.PcVet + z.KgMelk * z.PcVet, gemeten));
        v.LblEiwitKoe = FormatFloat("0.00", VeiligDelen(a.KgMelk * a.PcEiwit + z.KgMelk * z.PcEiwit, gemeten));
        v.LblUreumKoe = FormatFloat("0", VeiligDelen(a.KgMelk * a.GhUreum + z.KgMelk * z.GhUreum, gemeten));
        // Read back from the rounded labels, so the norms are looked up with the figures that the
        // file shows: 850000 kg over 98 cows is 8673.47, and the lookup uses 8673.
        const float melk = GetalUitTekst(v.LblMelkKoe);
        const float ureum = GetalUitTekst(v.LblUreumKoe);
        const float drijf = s.PcDrijfMk / 100;
        // The two nitrogen norms are mixed by the slurry share: at 80 percent, norms of 120 and
        // 110 give 0.8 * 120 + 0.2 * 110 = 118.0.
        v.LblExcrMk1 = FormatFloat("0.0", drijf * normen.Zoek_Excretie_Drijf_N(s.Jaartal, melk, ureum) +
                                              (1 - drijf) * normen.Zoek_Excretie_Vast_N(s.Jaartal, melk, ureum));
        // Phosphate has one norm, which depends on year and milk yield but not on urea or the
        // slurry share.
        v.LblExcrMk2 = FormatFloat("0.0", normen.Zoek_Excretie_P2O5(s.Jaartal, melk));
    }
    // Counts from 1 to match the captions, which Records() pairs with the same index.
    for (int i = 1; i <= 13; ++i) v.SpeGraas[i] = FormatFloat("0.0", s.OvGraas[i].nDieren);
    return v;
}

std::string FormatTekenGetalAid(extended getal) { return FormatTekenGetal(getal); }

// Returns the heading row followed by one row for each record of the table, uncleaned and still in
// UTF-8; SchrijfAidfile does both steps.
std::vector<std::vector<std::string>> AidRegels(const TAidVenster& venster, const TRekenInvoer& invoer,
                                                const TRekenUitvoer& uitvoer) {
    std::vector<std::vector<std::string>> regels;
    // Has 14 fields like the rows below it. Its second field is no number, so the first record of
    // the table must bring its own Recnum, or std::stoi would throw on this row.
    regels.push_back({"", "RECNUM", "BEDR", "BRECNUM", "HOOFDITEM", "", "TOLVANE MELKVEE", "", "", "", "", "", "", ""});
    const TAidBron bron{venster, invoer, uitvoer};
    int nr = 0;
    for (const TAidRecord& r : Records()) {
        // The records written by the loops number themselves from the record before them.
        const std::string recnum = r.Recnum ? r.Recnum : IntNaarTekst(std::stoi(regels.back()[1]) + 1);
        // Seven fixed fields come first. The position starts at 0 with the first record, as the
        // heading row is not counted.
        std::vector<std::string> velden = {IntNaarTekst(nr++), recnum,   venster.EdtNaam, IntNaarTekst(r.Brecnum),
                                           r.Hoofditem,        r.Sub,    r.Kop};
        if (r.Waarden)
            for (std::string& w : r.Waarden(bron)) velden.push_back(std::move(w));
        // Pads short rows with empty fields, so a heading without values has as many columns as a
        // ration line with seven.
        velden.resize(14);
        regels.push_back(std::move(velden));
    }
    return regels;
}

// Replaces the extension, or appends one if there is none. A dot counts only after the last slash
// of either kind: "plan.txt" gives "plan.aid", while "map.v2/plan" gives "map.v2/plan.aid".
std::string AidBestand(const std::string& invoerBestand) {
    const auto slash = invoerBestand.find_last_of("/\\");
    const auto punt = invoerBestand.find_last_of('.');
    const bool heeftExtensie = punt != std::string::npos && (slash == std::string::npos || punt > slash);
    return (heeftExtensie ? invoerBestand.substr(0, punt) : invoerBestand) + ".aid";
}

// Returns the name of the written file. The whole text is built before anything is written, so an
// exception while the rows are made leaves no half-filled file.
std::string SchrijfAidfile(const std::string& invoerBestand, const TAidVenster& venster, const TRekenInvoer& invoer,
                           const TRekenUitvoer& uitvoer) {
    const std::string naam = AidBestand(invoerBestand);
    std::string tekst;
    for (const auto& velden : AidRegels(venster, invoer, uitvoer)) {
        std::string regel;
        // Each field is cleaned before it is joined, so the only tabs in a line are the 13
        // separators between its 14 fields.
        for (std::size_t i = 0; i < velden.size(); ++i) regel += (i ? "\t" : "") + SchoonStuurVeld(velden[i]);
        // The line end is added after cleaning, which would otherwise turn it into spaces.
        tekst += Utf8NaarCp1252(regel) + "\r\n";
    }
    SchrijfVeilig(naam, tekst);
    // Comes after the write, so an exception from SchrijfVeilig leaves this method before success
    // is reported.
    ToonMelding("Controle bestand is opgeslagen in: " + naam, mtInformation, mbOK);
    return naam;
}

}  // namespace tolvane
