#include "results/dump.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "calc/driver/publish.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/paths.h"
#include "model/safe_write.h"
#include "model/screen_input_fields.h"

namespace tolvane {

// --- columns ------------------------------------------------------------------------------------

TVeldPlek ZoekVeldPad(const TVeldTabel& tabel, std::string_view pad) {
    const TVeldTabel* t = &tabel;
    const TVeldRij* rij = nullptr;
    std::size_t plek = 0, i = 0;
    auto fout = [&] { return EFout("Dumpkolom: onbekend veld \"" + std::string(pad) + "\""); };
    while (i < pad.size()) {
        if (!t) throw fout();
        const std::size_t eind = pad.find_first_of(".[", i);
        const std::string_view naam = pad.substr(i, eind == std::string_view::npos ? pad.npos : eind - i);
        rij = nullptr;
        for (const TVeldRij& r : t->Rijen)
            if (naam == r.Naam) {
                rij = &r;
                break;
            }
        if (!rij) throw fout();
        plek += rij->Plek;
        i = eind == std::string_view::npos ? pad.size() : eind;
        while (i < pad.size() && pad[i] == '[') {
            const std::size_t sluit = pad.find(']', i);
            if (rij->Soort != TVeldSoort::Reeks || sluit == std::string_view::npos) throw fout();
            const int index = std::stoi(std::string(pad.substr(i + 1, sluit - i - 1)));
            if (index < rij->Laag || index > rij->Hoog) throw fout();
            plek += static_cast<std::size_t>(index - rij->Laag) * rij->Element->Grootte;
            rij = rij->Element;
            i = sluit + 1;
        }
        t = nullptr;
        if (i < pad.size()) {
            if (pad[i] != '.' || rij->Soort != TVeldSoort::Record) throw fout();
            t = &rij->Sub();
            ++i;
        }
    }
    if (!rij || rij->Soort == TVeldSoort::Record || rij->Soort == TVeldSoort::Reeks) throw fout();
    return {plek, rij};
}

namespace {

// The member a column of a record reads.
const unsigned char* KolomLid(const TDumpKolom& kolom, const TDumpBron& bron) {
    const void* record = kolom.Bron == 'S' ? static_cast<const void*>(&bron.Scherm)
                                           : static_cast<const void*>(&bron.Uitvoer);
    return static_cast<const unsigned char*>(record) + kolom.Plek;
}

}  // namespace

TDumpWaarde KolomWaarde(const TDumpKolom& kolom, const TDumpBron& bron) {
    if (kolom.Functie) return kolom.Functie(bron);
    const unsigned char* lid = KolomLid(kolom, bron);
    switch (kolom.Rij->Soort) {
        case TVeldSoort::Single: return {*reinterpret_cast<const float*>(lid), {}};
        case TVeldSoort::Geheel: return {static_cast<extended>(*reinterpret_cast<const std::int32_t*>(lid)), {}};
        case TVeldSoort::Boolean: return {*reinterpret_cast<const bool*>(lid) ? 1.0L : 0.0L, {}};
        case TVeldSoort::Tekst: return {0, *reinterpret_cast<const std::string*>(lid)};
        case TVeldSoort::Opsomming: return {static_cast<extended>(*reinterpret_cast<const std::uint8_t*>(lid)), {}};
        default: break;
    }
    throw EFout("Dumpkolom " + kolom.Naam + ": geen enkelvoudig veld");
}

namespace {

// KolomTekst into `uit`, which keeps what it held when the column fails. Most columns are a
// text of a record, taken over as it stands.
void ZetKolomTekst(const TDumpKolom& kolom, const TDumpBron& bron, std::string& uit) {
    if (!kolom.Functie && kolom.Formaat == TDumpFormaat::Tekst && kolom.Rij->Soort == TVeldSoort::Tekst) {
        const std::string& tekst = *reinterpret_cast<const std::string*>(KolomLid(kolom, bron));
        // An empty text, or one that starts with a digit (nearly all), reads as no "INF" or "NAN".
        const bool getal = tekst.empty() || (tekst[0] >= '0' && tekst[0] <= '9');
        if (kolom.Bron != 'S' && !getal) ControleerEindigeTekst(kolom.Naam, tekst);
        uit = tekst;
        return;
    }
    TDumpWaarde w = KolomWaarde(kolom, bron);
    // No table, document or list ever holds "INF" or "NAN": the farm-year's dump fails instead,
    // naming the column. A text of the screen input is the user's own, never a number.
    if (kolom.Formaat == TDumpFormaat::Tekst) {
        if (kolom.Bron != 'S') ControleerEindigeTekst(kolom.Naam, w.Tekst);
    } else if (!std::isfinite(w.Getal)) {
        GeenEindigeUitkomst(kolom.Naam, w.Getal);
    }
    switch (kolom.Formaat) {
        case TDumpFormaat::Tekst: uit = std::move(w.Tekst); return;
        case TDumpFormaat::Geheel: uit = IntNaarTekst(static_cast<long long>(w.Getal)); return;
        // Formatted into the text itself, not into a new one moved over it.
        case TDumpFormaat::Patroon: FormatFloatIn(uit, kolom.Patroon, w.Getal); return;
        case TDumpFormaat::PatroonNietNul:
            if (w.Getal == 0)
                uit.clear();
            else
                FormatFloatIn(uit, kolom.Patroon, w.Getal);
            return;
        case TDumpFormaat::JaNee: uit = JaNee(w.Getal != 0); return;
        case TDumpFormaat::Teken: uit = FormatTekenGetal(w.Getal); return;
        case TDumpFormaat::Opzoek: {
            const extended code = w.Getal;
            if (code >= 1 && code <= static_cast<extended>(kolom.Opzoek.size()) && code == std::floor(code))
                uit = kolom.Opzoek[static_cast<std::size_t>(code) - 1];
            else
                uit.clear();
            return;
        }
    }
    uit.clear();
}

}  // namespace

std::string KolomTekst(const TDumpKolom& kolom, const TDumpBron& bron) {
    std::string tekst;
    ZetKolomTekst(kolom, bron, tekst);
    return tekst;
}

bool KolomGeldt(const TDumpKolom& kolom, const TDumpBron& bron) {
    const TRelease r = bron.Invoer.Release;
    switch (kolom.Voorwaarde) {
        case TDumpVoorwaarde::Altijd: return true;
        case TDumpVoorwaarde::Intern: return bron.Scherm.IsVersieIntern;
        case TDumpVoorwaarde::FactorId:
            return bron.Scherm.IsVersieIntern && bron.Instelling.Variant == TDumpVariant::Programma;
        case TDumpVoorwaarde::ZuzJv: return bron.Scherm.IsVersieZuzJv;
        case TDumpVoorwaarde::NietZuzJv: return !bron.Scherm.IsVersieZuzJv;
        case TDumpVoorwaarde::VumPlusOfIntern: return r == vum_intern || r == vum_plus;
        case TDumpVoorwaarde::VumIntern: return r == vum_intern;
        case TDumpVoorwaarde::VumPlus: return r == vum_plus;
        case TDumpVoorwaarde::Maatregelen: return bron.Invoer.jnRekenMarvic || r == vum_veenweid;
        case TDumpVoorwaarde::Navigator: return (bron.Invoer.jnRekenMarvic || r == vum_veenweid) && r == qf_navigator;
    }
    return false;
}

std::string FormatTekenGetal(extended getal) {
    const std::string absoluut = FormatFloat("0", std::fabs(getal));
    if (getal > 0) return "+" + absoluut;
    if (getal < 0) return "-" + absoluut;
    return absoluut;
}

std::string NaamInvoer(std::string_view bestandNaam) {
    const auto map = bestandNaam.find_last_of("/\\");
    std::string_view naam = map == std::string_view::npos ? bestandNaam : bestandNaam.substr(map + 1);
    const auto punt = naam.rfind('.');
    if (punt != std::string_view::npos) naam = naam.substr(0, punt);
    return HoofdLetters(naam);
}

const std::vector<char>& TLijstNamen::Kolommen(const TDumpKolommen& kolommen) const {
    auto [plek, nieuw] = kolommen_.try_emplace(&kolommen);
    if (nieuw)
        for (const TDumpKolom& k : kolommen)
            plek->second.push_back(k.NaamKlein.empty() ? Bevat(KleineLetters(k.Naam)) : Bevat(k.NaamKlein));
    return plek->second;
}

bool NamenUniek(const TDumpKolommen& kolommen) {
    std::unordered_set<std::string_view> namen{"naaminv"};
    for (const TDumpKolom& k : kolommen)
        if (!xml::IsElementNaam(k.Naam) || !namen.insert(k.Naam).second) return false;
    return true;
}

std::vector<std::uint32_t> EerstenVanNamen(const TDumpKolommen& kolommen) {
    std::unordered_map<std::string_view, std::uint32_t> eerste;
    std::vector<std::uint32_t> uit;
    uit.reserve(kolommen.size());
    for (std::size_t k = 0; k < kolommen.size(); ++k) {
        const std::string& naam = kolommen[k].Naam;
        if (naam == "naaminv" || !xml::IsElementNaam(naam)) return {};
        uit.push_back(eerste.try_emplace(naam, static_cast<std::uint32_t>(k)).first->second);
    }
    return uit;
}

std::string DumpTabelBestand(std::string_view dumpNaam, int nr) {
    const auto map = dumpNaam.find_last_of("/\\");
    const auto punt = dumpNaam.rfind('.');
    std::string basis(punt != std::string_view::npos && (map == std::string_view::npos || punt > map)
                          ? dumpNaam.substr(0, punt)
                          : dumpNaam);
    return basis + ".dmp" + std::to_string(nr);
}

// --- the table files ----------------------------------------------------------------------------

namespace {

// What the text and list targets write for a value: one line, no field separators.
void SchoonOp(std::string& s, std::size_t vanaf) {
    for (std::size_t i = vanaf; i < s.size(); ++i) {
        char& c = s[i];
        if (c == '|' || c == '@')
            c = '-';
        else if (c == '\r' || c == '\n')
            c = ' ';
    }
}

std::string SchoneWaarde(std::string_view waarde) {
    std::string s(waarde);
    SchoonOp(s, 0);
    return s;
}

// Whether SchoonOp would change nothing: almost every value is a number, taken as it stands by
// every target instead of copied first.
constexpr auto kVuil = [] {
    std::array<bool, 256> t{};
    t['|'] = t['@'] = t['\r'] = t['\n'] = true;
    return t;
}();
bool IsSchoon(std::string_view s) {
    for (char c : s)
        if (kVuil[static_cast<unsigned char>(c)]) return false;
    return true;
}

// Bytes a value may hold to go into a document as it stands: printable ASCII and tabs, without the
// separators and line ends SchoonOp replaces or what printing escapes (&, < and >).
constexpr auto kDocumentSchoon = [] {
    std::array<bool, 256> t{};
    t['\t'] = true;
    for (std::size_t c = 0x20; c < 0x80; ++c) t[c] = true;
    t['|'] = t['@'] = t['&'] = t['<'] = t['>'] = false;
    return t;
}();
bool IsDocumentSchoon(std::string_view s) {
    for (char c : s)
        if (!kDocumentSchoon[static_cast<unsigned char>(c)]) return false;
    return true;
}

[[noreturn]] void BestandFout(const std::string& naam, const char* wat, int fout) {
    throw EInOutFout("Kan bestand \"" + naam + "\" niet " + wat + ": " + Systeemfout(fout));
}

struct TOpenBestand {
    int fd = -1;
    ~TOpenBestand() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads at most `n` bytes at `plek`; fewer only at the end of the file.
std::string LeesStuk(int fd, const std::string& naam, off_t plek, std::size_t n) {
    std::string buf(n, '\0');
    std::size_t klaar = 0;
    while (klaar < n) {
        const ssize_t r = ::pread(fd, buf.data() + klaar, n - klaar, plek + static_cast<off_t>(klaar));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) BestandFout(naam, "lezen", errno);
        if (r == 0) break;
        klaar += static_cast<std::size_t>(r);
    }
    buf.resize(klaar);
    return buf;
}

// Merges one row into the table file `naam`: a new file gets the names row and the row whole;
// an existing one with the same names row gets the row appended, once the clash question (when
// it may be asked) allows it. Gives what was added (nothing: not new, Van == Tot).
TDumpToevoeging VoegToeAanTabel(const std::string& naam, const TDumpRij& rij, bool magVragen, TMeldingen* meldingen) {
    namespace fs = std::filesystem;
    const std::string namen = Utf8NaarCp1252(rij.Namen), waarden = Utf8NaarCp1252(rij.Waarden);
    TDumpToevoeging niets{naam, false, 0, 0};
    std::error_code ec;
    // A link at the table's name is not followed (opening it below refuses it).
    const fs::file_status status = fs::symlink_status(naam, ec);
    // A new table is written whole; one that another batch created meanwhile gets the row appended.
    if (status.type() == fs::file_type::not_found) {
        const std::string heel = namen + "\r\n" + waarden + "\r\n";
        if (SchrijfVeiligNieuw(naam, heel)) return {naam, true, 0, static_cast<std::int64_t>(heel.size())};
    }
    if (status.type() == fs::file_type::directory) BestandFout(naam, "openen", EISDIR);

    TOpenBestand f;
    f.fd = OpenZonderKoppeling(naam, O_RDWR | O_APPEND);
    // Appends of other processes (a second batch on the same folder) wait for this one.
    while (::flock(f.fd, LOCK_EX) != 0)
        if (errno != EINTR) BestandFout(naam, "vergrendelen", errno);

    // The names row: the first line (without one CR at its end), compared whole. Only as many
    // bytes as the row and its line end are read: the file's first line is this row exactly
    // when they are the row followed by LF, CR LF, CR and the end, or the end.
    const std::string kop = LeesStuk(f.fd, naam, 0, namen.size() + 2);
    const std::string_view naKop = std::string_view(kop).substr(std::min(kop.size(), namen.size()));
    const bool zelfdeKop =
        kop.compare(0, namen.size(), namen) == 0 &&
        (naKop.empty() || naKop[0] == '\n' || (naKop[0] == '\r' && (naKop.size() == 1 || naKop[1] == '\n')));
    if (!zelfdeKop) {
        MeldingMetLijst(meldingen, "Error: dumpfile format niet gelijk");
        niets.FormaatAnders = true;
        return niets;
    }

    if (magVragen) {
        const std::string sleutel = Utf8NaarCp1252(rij.NaamInv) + "@";
        std::string rest;
        off_t lees = 0;
        bool eersteRegel = true, klaar = false;
        while (!klaar) {
            const std::string stuk = LeesStuk(f.fd, naam, lees, 1 << 20);
            lees += static_cast<off_t>(stuk.size());
            rest += stuk;
            const bool einde = stuk.size() < (1u << 20);
            std::size_t begin = 0;
            for (;;) {
                auto eind = rest.find('\n', begin);
                if (eind == std::string::npos && !einde) break;
                const std::string_view regel(rest.data() + begin,
                                             (eind == std::string::npos ? rest.size() : eind) - begin);
                if (!eersteRegel && regel.starts_with(sleutel)) {
                    const std::uint16_t antwoord = MeldingMetLijst(
                        meldingen,
                        "Dumpfile: " + AlleenBestandsnaam(naam) + " bevat al een bestand met de naam: " + rij.NaamInv +
                            "\nWilt u dit bestand toch (nogmaals) exporteren naar dumpfile?",
                        mtConfirmation, mbYesNo);
                    if (antwoord == mrNo || antwoord == mrCancel) return niets;
                    if (antwoord == mrYes) {
                        klaar = true;
                        break;
                    }
                }
                eersteRegel = false;
                if (eind == std::string::npos) {
                    klaar = true;
                    break;
                }
                begin = eind + 1;
            }
            rest.erase(0, begin);
            if (einde) klaar = true;
        }
    }

    // One write of the finished row; a file that lost its last line end gets one first.
    struct stat st{};
    if (::fstat(f.fd, &st) != 0) BestandFout(naam, "lezen", errno);
    const off_t oud = st.st_size;
    std::string uit;
    if (oud > 0 && (oud < 2 || LeesStuk(f.fd, naam, oud - 2, 2) != "\r\n")) uit = "\r\n";
    uit += waarden + "\r\n";
    std::size_t geschreven = 0;
    while (geschreven < uit.size()) {
        const ssize_t n = ::write(f.fd, uit.data() + geschreven, uit.size() - geschreven);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int fout = errno;
            // Back to the rows before; the write's own error is the one reported either way.
            [[maybe_unused]] const int terug = ::ftruncate(f.fd, oud);
            BestandFout(naam, "schrijven", fout);
        }
        geschreven += static_cast<std::size_t>(n);
    }
    const auto van = static_cast<std::int64_t>(oud);
    return {naam, false, van, van + static_cast<std::int64_t>(uit.size())};
}

// --- the engine ---------------------------------------------------------------------------------

const char* const kDumpFiles[] = {"DUMPFILES_JAAR0", "DUMPFILES_JAAR1", "DUMPFILES_JAAR2"};

// The Dmp element of a table in the document family of this run, created on first touch; null
// (after one message) when the table or history year has none.
xml::RuweKnoop DmpElement(int tabel, xml::RuweKnoop planZuz, xml::RuweKnoop planVum, xml::RuweKnoop planQf,
                          const TSchermInvoer& scherm, const TDumpInstelling& inst, TMeldingen* meldingen) {
    xml::RuweKnoop plan = nullptr;
    bool zuz = false, vum = false;
    switch (inst.Variant) {
        case TDumpVariant::Programma:
            zuz = inst.Programma == prog_zuz;
            vum = inst.Programma == prog_vum;
            plan = zuz ? planZuz : vum ? planVum : inst.Programma == prog_qf ? planQf : nullptr;
            break;
        case TDumpVariant::Drelmo:
            vum = true;
            if (scherm.IsBestKringloop || scherm.OptieNr == 1) plan = planVum;
            break;
        case TDumpVariant::Saltek:
            zuz = true;
            if (!scherm.IsBestKringloop && !scherm.IsBestNavigator) plan = planZuz;
            break;
        case TDumpVariant::Fenrow: break;
    }
    if (!plan) return nullptr;
    const char* dumpfiles = "DUMPFILES";
    if (vum) {
        if (scherm.HistorieNr < 0 || scherm.HistorieNr > 2) {
            MeldingMetLijst(meldingen, "Error Proc. WRITEDMP: onbekende DUMPFILE: " + IntNaarTekst(scherm.HistorieNr));
            return nullptr;
        }
        dumpfiles = kDumpFiles[scherm.HistorieNr];
    }
    if (tabel < 1 || tabel > (zuz ? 2 : 6)) {
        MeldingMetLijst(meldingen, "Error Proc. WRITEDMP: onbekende dmpnr: " + IntNaarTekst(tabel));
        return nullptr;
    }
    const xml::Element files(xml::Element(plan).Kind(dumpfiles));
    return files.Kind(("Dmp" + std::to_string(tabel)).c_str());
}

// The list-only check entries that follow a table's columns in a full-cycle run; with `namen`
// only theirs, each value still held to be finite.
void ControleRegels(const TRekenInvoer& ri, const TRekenUitvoer& ro, const TLijstNamen* namen,
                    std::vector<std::string>& lijst) {
    auto zet = [&](const char* naam, const char* patroon, extended waarde) {
        if (!std::isfinite(waarde)) GeenEindigeUitkomst(naam, waarde);
        if (namen && !namen->Bevat(naam)) return;
        lijst.push_back(std::string(naam) + "=" + SchoneWaarde(EindigeTekst(naam, patroon, waarde)));
    };
    zet("verh_vet_eiwit", "0.000", VeiligDelen(ri.PcVet(), ri.PcEiwit()));
    zet("vervperc", "0.000", VeiligDelen(ri.nKoeAfv(), ri.nKoe) * 100);
    extended kalveren = static_cast<extended>(ri.nKalfAfv()) + ri.nKalf + ri.nNukaAfv();
    for (int k : {3, 6, 7, 8}) kalveren += ri.OvGraas[k].nIntern;
    zet("kalvercheck", "0.00", kalveren);
    const RecMestA TRekenInvoer::* const begin[] = {
        &TRekenInvoer::DmGraasVrd_Begin, &TRekenInvoer::VmGraasVrd_Begin, &TRekenInvoer::DmStalVrd_Begin,
        &TRekenInvoer::VmStalVrd_Begin,  &TRekenInvoer::CompostVrd_Begin, &TRekenInvoer::FracDunVrd_Begin,
        &TRekenInvoer::FracDikVrd_Begin, &TRekenInvoer::RenuWatVrd_Begin, &TRekenInvoer::DigestVrd_Begin,
        &TRekenInvoer::MinConcVrd_Begin, &TRekenInvoer::OverigVrd_Begin};
    const RecMestA TRekenInvoer::* const eind[] = {
        &TRekenInvoer::DmGraasVrd_Eind, &TRekenInvoer::VmGraasVrd_Eind, &TRekenInvoer::DmStalVrd_Eind,
        &TRekenInvoer::VmStalVrd_Eind,  &TRekenInvoer::CompostVrd_Eind, &TRekenInvoer::FracDunVrd_Eind,
        &TRekenInvoer::FracDikVrd_Eind, &TRekenInvoer::RenuWatVrd_Eind, &TRekenInvoer::DigestVrd_Eind,
        &TRekenInvoer::MinConcVrd_Eind, &TRekenInvoer::OverigVrd_Eind};
    extended tb = 0, te = 0;
    for (auto m : begin) tb += (ri.*m).Ton;
    for (auto m : eind) te += (ri.*m).Ton;
    zet("omvrdbegin_ton", "0", tb);
    zet("omvrdeind_ton", "0", te);
    const bool weinigGras = ri.OppGras() < 0.01f;
    zet("pceigen_n_check", "0", weinigGras || PercentageNaarGetal(ro.Voedervoorziening[1]) > 0.1f ? 1 : 0);
    zet("pceigen_p_check", "0", weinigGras || PercentageNaarGetal(ro.Voedervoorziening[2]) > 0.1f ? 1 : 0);
    zet("pceigen_vem_check", "0", weinigGras || PercentageNaarGetal(ro.Voedervoorziening[3]) > 0.1f ? 1 : 0);
    zet("nvastleg_ovg_mlk", "0.00",
        VeiligDelen(TekstNaarGetal(ro.VastleggingOvg_Min[1]), TekstNaarGetal(ro.VastleggingMlk_Min[1])) * 100);
}

}  // namespace

void SchrijfDumpTabellen(std::span<const TDumpTabel> tabellen, const std::string& dumpNaam, xml::RuweKnoop planZuz,
                         xml::RuweKnoop planVum, xml::RuweKnoop planQf, std::vector<std::string>* lijst,
                         const std::string& versie, const TSchermInvoer& scherm, const TRekenInvoer& invoer,
                         const TRekenUitvoer& uitvoer, TMeldingen* meldingen, const TDumpInstelling& instelling) {
    const bool tekstDoel = !dumpNaam.empty();
    const bool documentDoel = planZuz || planVum || planQf;
    const bool lijstDoel = !tekstDoel && !documentDoel && lijst;
    if (!tekstDoel && !documentDoel && !lijstDoel) return;
    const TDumpBron bron{scherm, invoer, uitvoer, versie, instelling};
    const std::string naamInv = instelling.Sleutel.empty() ? NaamInvoer(scherm.Bestand_Naam) : instelling.Sleutel;
    // Texts made once for the farm-year: used when they are this farm-year's, kept when none are.
    TDumpTeksten* const teksten = instelling.Teksten;
    auto zelfde = [&](const TDumpTeksten& t) {
        if (!t.Compleet || t.Scherm != &scherm || t.Invoer != &invoer || t.Uitvoer != &uitvoer ||
            t.Versie != versie || t.Variant != instelling.Variant || t.HeeftFactorSets != instelling.HeeftFactorSets ||
            t.ActieveFactorenSetID != instelling.ActieveFactorenSetID || t.Tabellen.size() != tabellen.size())
            return false;
        for (std::size_t i = 0; i < tabellen.size(); ++i)
            if (t.Tabellen[i].Kolommen != tabellen[i].Kolommen) return false;
        return true;
    };
    const TDumpTeksten* gemaakt = teksten && zelfde(*teksten) ? teksten : nullptr;
    if (!gemaakt && instelling.GemaakteTeksten && zelfde(*instelling.GemaakteTeksten))
        gemaakt = instelling.GemaakteTeksten;
    TDumpTeksten* maak = teksten && !teksten->Scherm ? teksten : nullptr;
    if (maak) {
        *maak = TDumpTeksten{&scherm, &invoer, &uitvoer, versie, instelling.Variant, instelling.HeeftFactorSets,
                             instelling.ActieveFactorenSetID, false, {}};
        maak->Tabellen.resize(tabellen.size());
    }

    // Every row is made before the first is written: a column that fails leaves every table as
    // it was, so the tables never hold part of a farm-year.
    std::vector<TDumpRij> rijen;
    bool controleGegeven = false;
    for (std::size_t t = 0; t < tabellen.size(); ++t) {
        const TDumpTabel& tabel = tabellen[t];
        const bool geldt = tabel.Nr == 1 || (tabel.Nr == 2 && (invoer.jnRekenMarvic || invoer.jnRekenKringloop)) ||
                           (tabel.Nr >= 3 && invoer.jnRekenKringloop);
        if (!geldt || !tabel.Kolommen) continue;
        const xml::RuweKnoop dmp =
            documentDoel ? DmpElement(tabel.Nr, planZuz, planVum, planQf, scherm, instelling, meldingen) : nullptr;
        // The columns of a table are hundreds of children of one element: set by name through
        // an index, never by a walk over the ones before.
        std::optional<xml::OpenSchrijver> dmpKinderen;
        if (dmp) dmpKinderen.emplace(dmp);
        const bool opVolgorde = dmpKinderen && dmpKinderen->WasLeeg() &&
                                (tabel.NamenUniek || tabel.EersteVanNaam.size() == tabel.Kolommen->size());
        // In writing order with names repeated: the element of each name's first column.
        std::vector<xml::RuweKnoop> eerste;
        if (opVolgorde && !tabel.NamenUniek) eerste.assign(tabel.Kolommen->size(), nullptr);
        constexpr std::size_t kGeenKolom = static_cast<std::size_t>(-1);
        auto zetDmp = [&](std::size_t k, const std::string& naam, std::string_view waarde) {
            if (!opVolgorde) return dmpKinderen->ZetKindWaarde(naam, waarde);
            if (eerste.empty() || k == kGeenKolom) {
                dmpKinderen->VoegKindToe(naam, waarde);
                return;
            }
            xml::RuweKnoop& el = eerste[tabel.EersteVanNaam[k]];
            if (el)
                xml::OpenSchrijver::ZetKindWaarde(el, waarde);
            else
                el = dmpKinderen->VoegKindToe(naam, waarde);
        };
        TDumpRij rij;
        rij.NaamInv = SchoneWaarde(naamInv);
        // Whether each column goes into a list that is limited to some names, kept for the tables
        // of the process (another table may come and go).
        const std::vector<char>* const inLijst =
            lijstDoel && instelling.LijstNamen && tabel.Kolommen == &DumpKolommen(tabel.Nr)
                ? &instelling.LijstNamen->Kolommen(*tabel.Kolommen)
                : nullptr;
        auto schrijf = [&](std::size_t k, const std::string& naam, const std::string& naamKlein,
                           const std::string& waarde) {
            if (tekstDoel || dmpKinderen) {
                // The document's value is the same with or without dump tables.
                std::string eigen;
                std::string_view schoon = waarde;
                if (!IsSchoon(waarde)) schoon = eigen = SchoneWaarde(waarde);
                if (tekstDoel) {
                    rij.Namen += naam;
                    rij.Namen += '@';
                    rij.Waarden += schoon;
                    rij.Waarden += '@';
                }
                if (dmpKinderen) zetDmp(k, naam, schoon);
            }
            const TLijstNamen* namen = instelling.LijstNamen;
            if (lijstDoel && (!namen || (k != kGeenKolom && inLijst ? (*inLijst)[k] != 0
                                         : naamKlein.empty()           ? namen->Bevat(KleineLetters(naam))
                                                                       : namen->Bevat(naamKlein)))) {
                std::string& regel = lijst->emplace_back();
                if (naamKlein.empty()) {
                    regel = KleineLetters(naam);
                } else {
                    regel.reserve(naamKlein.size() + 1 + waarde.size());
                    regel = naamKlein;
                }
                regel += '=';
                const std::size_t begin = regel.size();
                regel += waarde;
                SchoonOp(regel, begin);
            }
        };
        static const std::string kNaamInv = "naaminv";
        schrijf(kGeenKolom, kNaamInv, kNaamInv, naamInv);
        const TDumpKolommen& kolommen = *tabel.Kolommen;
        const TDumpTeksten::Tabel* klaar =
            gemaakt && gemaakt->Tabellen[t].Geldt.size() == kolommen.size() ? &gemaakt->Tabellen[t] : nullptr;
        if (klaar) {
            const TDumpTeksten::Tabel& tt = *klaar;
            // Only the document's elements to make, in writing order (the output document after
            // the screening): a value that needs nothing replaced or escaped, nearly every one,
            // is appended as it stands; the others go the general way.
            const bool alleenDocument = opVolgorde && !tekstDoel && !lijstDoel;
            for (std::size_t k = 0; k < kolommen.size(); ++k) {
                if (!tt.Geldt[k]) continue;
                const TDumpKolom& kolom = kolommen[k];
                if (kolom.LeestScreening) {
                    schrijf(k, kolom.Naam, kolom.NaamKlein, KolomTekst(kolom, bron));
                    continue;
                }
                const std::string& tekst = tt.Teksten[k];
                if (!alleenDocument || !IsDocumentSchoon(tekst)) {
                    schrijf(k, kolom.Naam, kolom.NaamKlein, tekst);
                } else if (eerste.empty()) {
                    dmpKinderen->VoegSchoonKindToe(kolom.Naam, tekst);
                } else {
                    xml::RuweKnoop& el = eerste[tabel.EersteVanNaam[k]];
                    if (el)
                        xml::OpenSchrijver::ZetKindWaarde(el, tekst);
                    else
                        el = dmpKinderen->VoegSchoonKindToe(kolom.Naam, tekst);
                }
            }
        } else if (maak) {
            TDumpTeksten::Tabel& tt = maak->Tabellen[t];
            tt.Kolommen = &kolommen;
            tt.Geldt.assign(kolommen.size(), 0);
            tt.Teksten.resize(kolommen.size());
            for (std::size_t k = 0; k < kolommen.size(); ++k) {
                const TDumpKolom& kolom = kolommen[k];
                if (kolom.Voorwaarde != TDumpVoorwaarde::Altijd && !KolomGeldt(kolom, bron)) continue;
                tt.Geldt[k] = 1;
                ZetKolomTekst(kolom, bron, tt.Teksten[k]);
                // The texts are made for the document; a list of a few names takes only theirs.
                if (!inLijst || (*inLijst)[k]) schrijf(k, kolom.Naam, kolom.NaamKlein, tt.Teksten[k]);
            }
        } else {
            for (std::size_t k = 0; k < kolommen.size(); ++k)
                if (KolomGeldt(kolommen[k], bron))
                    schrijf(k, kolommen[k].Naam, kolommen[k].NaamKlein, KolomTekst(kolommen[k], bron));
        }
        // A list limited to some names gets the check entries once: they are the same after
        // every table, and its reader takes the first entry of a name.
        if (lijstDoel && invoer.jnRekenKringloop && !(instelling.LijstNamen && controleGegeven)) {
            ControleRegels(invoer, uitvoer, instelling.LijstNamen, *lijst);
            controleGegeven = true;
        }
        if (!tekstDoel) continue;
        rij.Bestand = DumpTabelBestand(dumpNaam, tabel.Nr);
        rijen.push_back(std::move(rij));
    }
    if (maak) {
        // Tables that do not apply to the farm-year keep no texts, and none are used.
        for (std::size_t t = 0; t < tabellen.size(); ++t)
            if (!maak->Tabellen[t].Kolommen) maak->Tabellen[t].Kolommen = tabellen[t].Kolommen;
        maak->Compleet = true;
    }
    if (instelling.BewaardeRijen) {
        for (TDumpRij& rij : rijen) instelling.BewaardeRijen->push_back(std::move(rij));
        return;
    }
    // All rows or none, as when the rows are kept and appended later.
    for (const TDumpToevoeging& t : VoegDumpRijenToe(rijen, instelling, meldingen))
        if (t.FormaatAnders && instelling.AndereKolommen) instelling.AndereKolommen->push_back(t.Bestand);
}

std::vector<TDumpToevoeging> VoegDumpRijenToe(const std::vector<TDumpRij>& rijen, const TDumpInstelling& instelling,
                                              TMeldingen* meldingen) {
    const bool magVragen = instelling.Variant == TDumpVariant::Programma && !instelling.BatchActief;
    std::vector<TDumpToevoeging> gedaan;
    try {
        for (const TDumpRij& rij : rijen) {
            TDumpToevoeging t = VoegToeAanTabel(rij.Bestand, rij, magVragen, meldingen);
            if (t.Nieuw || t.Tot > t.Van || t.FormaatAnders) gedaan.push_back(std::move(t));
        }
    } catch (...) {
        NeemDumpRijenTerug(gedaan);
        throw;
    }
    return gedaan;
}

bool NeemDumpRijenTerug(const std::vector<TDumpToevoeging>& toevoegingen) {
    bool alles = true;
    for (auto t = toevoegingen.rbegin(); t != toevoegingen.rend(); ++t) {
        if (!t->Nieuw && t->Tot == t->Van) continue;  // nothing added there
        TOpenBestand f;
        f.fd = ::open(t->Bestand.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        bool terug = f.fd >= 0;
        while (terug && ::flock(f.fd, LOCK_EX) != 0)
            if (errno != EINTR) terug = false;
        struct stat st{};
        terug = terug && ::fstat(f.fd, &st) == 0 && st.st_size == t->Tot;
        if (terug) terug = t->Nieuw ? ::unlink(t->Bestand.c_str()) == 0 : ::ftruncate(f.fd, t->Van) == 0;
        alles = alles && terug;
    }
    return alles;
}

void SchrijfDumpfile(const std::string& dumpNaam, xml::RuweKnoop planZuz, xml::RuweKnoop planVum,
                     xml::RuweKnoop planQf, std::vector<std::string>* lijst, const std::string& versie,
                     const TSchermInvoer& scherm, const TRekenInvoer& invoer, const TRekenUitvoer& uitvoer,
                     TMeldingen* meldingen, const TDumpInstelling& instelling) {
    // Made once per process, as the columns are.
    static const std::array<TDumpTabel, 6> tabellen = [] {
        std::array<TDumpTabel, 6> t;
        for (int i = 1; i <= 6; ++i) {
            const TDumpKolommen& k = DumpKolommen(i);
            // A table whose columns are not built yet is left out whole.
            const bool uniek = NamenUniek(k);
            t[static_cast<std::size_t>(i - 1)] = {i, k.empty() ? nullptr : &k, uniek,
                                                  uniek ? std::vector<std::uint32_t>{} : EerstenVanNamen(k)};
        }
        return t;
    }();
    SchrijfDumpTabellen(tabellen, dumpNaam, planZuz, planVum, planQf, lijst, versie, scherm, invoer, uitvoer,
                        meldingen, instelling);
}

}  // namespace tolvane
