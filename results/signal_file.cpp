#include "results/signal_file.h"

#include <cerrno>
#include <filesystem>

#include "calc/driver/publish.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/messages.h"
#include "model/safe_write.h"

namespace tolvane {

namespace {

// A field never splits its line: tab, CR and LF (feed descriptions reach "kind") become a blank.
std::string Schoon(std::string_view tekst) {
    std::string t(tekst);
    for (char& c : t)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return t;
}

// Most lines are plain ASCII, which reads the same in Windows-1252.
std::string NaarCp1252(std::string r) {
    for (const char c : r)
        if (static_cast<unsigned char>(c) >= 0x80) return Utf8NaarCp1252(r);
    return r;
}

void Regel(std::string& uit, std::string_view familie, const TSignalering& s) {
    // A farm-year whose signal value is no finite number adds no line at all.
    if (IsGeenEindigGetal(s.Waarde)) ControleerEindigeTekst("signalering " + s.Sign_cod, s.Waarde);
    // The line is put together in place: cleaned, and converted only when it is not plain ASCII.
    const std::size_t begin = uit.size();
    uit += '\t';
    uit += familie;
    bool ascii = true;
    for (const std::string* veld : {&s.Sign_num, &s.Sign_cod, &s.Categorie, &s.Onderwerp, &s.Soort, &s.Kengetal,
                                    &s.Waarde, &s.Kenmerk, &s.Actie}) {
        uit += '\t';
        const std::size_t van = uit.size();
        uit += *veld;
        for (std::size_t i = van; i < uit.size(); ++i) {
            char& c = uit[i];
            if (c == '\t' || c == '\r' || c == '\n') c = ' ';
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        }
    }
    if (!ascii) {
        std::string regel = Utf8NaarCp1252(std::string_view(uit).substr(begin));
        uit.resize(begin);
        uit += regel;
    }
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
    inhoud_ += NaarCp1252(Schoon(tekst));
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
