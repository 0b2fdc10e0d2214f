#include "results/signal_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "calc/driver/publish.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/safe_write.h"

namespace tolvane {

namespace {

// A field never splits its line, nor carries a control character into a list a program reads:
// tab, CR, LF (feed descriptions reach "kind") and every other control character become a
// blank, from `van` on.
void SchoonVanaf(std::string& t, std::size_t van) {
    for (std::size_t i = van; i < t.size(); ++i)
        if (static_cast<unsigned char>(t[i]) < 0x20 || t[i] == '\x7F') t[i] = ' ';
}

// Most lines are plain ASCII, which reads the same in Windows-1252: the text from `van` on is
// converted only when it is not.
void NaarCp1252Vanaf(std::string& t, std::size_t van) {
    for (std::size_t i = van; i < t.size(); ++i)
        if (static_cast<unsigned char>(t[i]) >= 0x80) {
            std::string omgezet = Utf8NaarCp1252(std::string_view(t).substr(van));
            t.resize(van);
            t += omgezet;
            return;
        }
}

// The line is put together in place, at the end of `uit`, whose room grows by doubling: each
// field is cleaned as SchoonVanaf does while it is seen for a byte beyond ASCII, and only a line
// with one is converted.
void Regel(std::string& uit, std::string_view familie, const TSignalering& s) {
    // A farm-year whose signal value is no finite number adds no line at all.
    ControleerEindigeTekst("signalering", s.Sign_cod, s.Waarde);
    const std::string* const velden[] = {&s.Sign_num, &s.Sign_cod, &s.Categorie, &s.Onderwerp, &s.Soort,
                                         &s.Kengetal, &s.Waarde,   &s.Kenmerk,   &s.Actie};
    const std::size_t begin = uit.size();
    std::size_t lengte = 1 + familie.size() + 2;
    for (const std::string* veld : velden) lengte += 1 + veld->size();
    if (uit.capacity() < begin + lengte) uit.reserve(std::max(begin + lengte, 2 * uit.capacity()));
    uit += '\t';
    uit += familie;
    bool hoog = false;
    for (const std::string* veld : velden) {
        uit += '\t';
        const std::size_t van = uit.size();
        uit += *veld;
        char* const t = uit.data();
        for (std::size_t i = van; i < uit.size(); ++i) {
            const auto c = static_cast<unsigned char>(t[i]);
            if (c < 0x20 || c == 0x7F) t[i] = ' ';
            hoog = hoog || c >= 0x80;
        }
    }
    if (hoog) NaarCp1252Vanaf(uit, begin);
    uit += "\r\n";
}

[[noreturn]] void NietTeMaken(const std::string& naam, int fout) {
    throw EInOutFout("Kan bestand \"" + naam + "\" niet schrijven: " + Systeemfout(fout));
}

void ControleerOpen(bool open) {
    if (!open) throw EInOutFout("Het signaleringenbestand is niet geopend");
}

}  // namespace

void TSignaalBestand::Open(const std::string& naam) {
    namespace fs = std::filesystem;
    // Told at once, not after the last farm: the folder must exist and the name must not be one.
    std::error_code fout;
    const fs::path pad(naam);
    if (naam.empty()) NietTeMaken(naam, ENOENT);
    if (fs::is_directory(pad, fout)) NietTeMaken(naam, EISDIR);
    if (!fs::is_directory(pad.has_parent_path() ? pad.parent_path() : fs::path("."), fout)) NietTeMaken(naam, ENOENT);
    naam_ = naam;
    inhoud_.clear();
    open_ = true;
}

void TSignaalBestand::SchrijfRegel(std::string_view tekst) {
    ControleerOpen(open_);
    const std::size_t begin = inhoud_.size();
    inhoud_ += tekst;
    SchoonVanaf(inhoud_, begin);
    NaarCp1252Vanaf(inhoud_, begin);
    inhoud_ += "\r\n";
}

void TSignaalBestand::SchrijfBytes(std::string_view bytes) {
    ControleerOpen(open_);
    inhoud_ += bytes;
}

void TSignaalBestand::Sluit() {
    ControleerOpen(open_);
    open_ = false;
    const std::string inhoud = std::move(inhoud_);
    inhoud_.clear();
    SchrijfVeilig(naam_, inhoud);
}

std::string SignaleringRegelsTekst(const TSignaleringen& invoer, const TSignaleringen& resultaat) {
    std::string t;
    for (const TSignalering& s : invoer) Regel(t, "Invoer", s);
    for (const TSignalering& s : resultaat) Regel(t, "Result", s);
    t += "\r\n";
    return t;
}

void SchrijfSignaleringRegels(TSignaalBestand& bestand, const TSignaleringen& invoer, const TSignaleringen& resultaat) {
    bestand.SchrijfBytes(SignaleringRegelsTekst(invoer, resultaat));
}

bool SchrijfSignaleringen(const std::string& naam, const TSignaleringen& invoer, const TSignaleringen& resultaat) {
    if (naam.empty()) {
        ToonMelding("Bestand moet eerst opgeslagen worden!", mtError, mbOK);
        return false;
    }
    TSignaalBestand bestand;
    bestand.Open(naam);
    bestand.SchrijfRegel(std::filesystem::path(naam).replace_extension().string());
    SchrijfSignaleringRegels(bestand, invoer, resultaat);
    bestand.Sluit();
    ToonMelding("Signaleringen zijn opgeslagen in: " + naam, mtInformation, mbOK);
    return true;
}

}  // namespace tolvane
