/*
 * Makes one calculation call on a library object found by its class name, and handles the
 * documents around that call. Each program is a fixed description; TBibliotheekAanroep holds a
 * reference to one, and Maak must succeed before Versie or Bereken can reach the library. Bereken
 * neither reads the input document nor writes the output document: the caller reads the texts,
 * gets the target from UitvoerNaam, passes the texts in and hands the returned text to
 * SchrijfDocument. Failures detected here are raised as std::runtime_error with a message ready to
 * show.
 */
#include "testprogs/library_call.h"

#include <QLocale>
#include <QString>
#include <QXmlStreamReader>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <variant>
#include <vector>

#include "libraries/dispatch.h"

namespace tolvane::testprog {

namespace fs = std::filesystem;

namespace {

// Quillet's window: the input and two history documents.
constexpr TControl kQuillet[] = {
    {"StaticText1", TRol::tekst, 0, 16, 8, 70, 20, "Versie DLL"},
    {"LblVersie", TRol::versie, 0, 96, 8, 57, 16, ""},
    {"BtnSelectAct", TRol::kies, 0, 16, 40, 81, 25, "Select XML"},
    {"StaticText2", TRol::tekst, 0, 112, 44, 76, 20, "Invoer  XML:"},
    {"LblInput", TRol::pad, 0, 212, 45, 69, 16, ""},
    {"BtnSelectHist1", TRol::kies, 1, 16, 72, 81, 25, "Select XML"},
    {"StaticText6", TRol::tekst, 0, 112, 76, 89, 20, "Historie1 XML:"},
    {"LblHist1", TRol::pad, 1, 212, 77, 85, 16, ""},
    {"BtnSelectHist2", TRol::kies, 2, 16, 104, 81, 25, "Select XML"},
    {"StaticText7", TRol::tekst, 0, 112, 108, 89, 20, "Historie2 XML:"},
    {"LblHist2", TRol::pad, 2, 212, 109, 85, 16, ""},
    {"BtnRekenSingle", TRol::reken, 0, 16, 162, 185, 25, "Bereken uitvoer (single)"},
    {"StaticText3", TRol::tekst, 0, 16, 192, 79, 20, "Uitvoer XML:"},
    {"LblUitvoer", TRol::uitvoer, 0, 96, 193, 75, 16, ""},
    {"StaticText4", TRol::tekst, 0, 16, 216, 61, 20, "Foutcode"},
    {"LblFoutcode", TRol::foutcode, 0, 96, 217, 75, 16, ""},
    {"StaticText5", TRol::tekst, 0, 16, 240, 61, 20, "Rekentijd"},
    {"LblRekenTijd", TRol::tijd, 0, 96, 241, 52, 16, ""},
};

// The twins' window: one input document.
constexpr TControl kTweeling[] = {
    {"StaticText1", TRol::tekst, 0, 40, 24, 70, 20, "Versie DLL"},
    {"LblVersie", TRol::versie, 0, 120, 24, 57, 16, ""},
    {"Button1", TRol::kies, 0, 40, 72, 185, 25, "Kies een xml"},
    {"StaticText2", TRol::tekst, 0, 40, 104, 73, 20, "Invoer XML:"},
    {"LblInvoer", TRol::pad, 0, 120, 105, 69, 16, ""},
    {"Button2", TRol::reken, 0, 40, 160, 185, 25, "Bereken uitvoer"},
    {"StaticText3", TRol::tekst, 0, 40, 192, 79, 20, "Uitvoer XML:"},
    {"LblUitvoer", TRol::uitvoer, 0, 120, 193, 75, 16, ""},
    {"StaticText4", TRol::tekst, 0, 40, 216, 61, 20, "Foutcode"},
    {"LblFoutcode", TRol::foutcode, 0, 120, 217, 75, 16, ""},
    {"StaticText5", TRol::tekst, 0, 40, 264, 61, 20, "Rekentijd"},
    {"LblReken", TRol::tijd, 0, 120, 265, 52, 16, ""},
};

// Compares the last four characters in lower case: "plan.XML" passes, "xml" is too short.
bool EindigtOpXml(const std::string& naam) {
    if (naam.size() < 4) return false;
    std::string staart = naam.substr(naam.size() - 4);
    // std::tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast to unsigned char first.
    for (char& c : staart) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return staart == ".xml";
}

// A value of another type gives an empty text, where std::get would throw. Bereken uses this to
// report an output argument without text as no document.
std::string Tekst(const aanroep::TWaarde& w) {
    const auto* t = std::get_if<std::string>(&w);
    return t ? *t : std::string();
}

}  // namespace

// Quillet's window is 350 high: everything it shows lies in the top 260 pixels.
const TProgramma& Quillet() {
    // Built at the first call and kept until the program ends, so the reference that
    // TBibliotheekAanroep stores stays valid.
    static const TProgramma p{"quillet", "Drelmo.VumData", "Drelmo.dll", "GetUitvoerVum", true, true,
                              "Fout in aanroep DLL", 792, 350, kQuillet};
    return p;
}
const TProgramma& Ravensk() {
    // No history documents, and the input is read again at every calculation. The empty FoutKop
    // means a failure is told without a heading line.
    static const TProgramma p{"ravensk", "Fenrow.QfData", "Fenrow.dll", "GetUitvoerQf", false, false, "", 680, 441,
                              kTweeling};
    return p;
}
const TProgramma& Ostrun() {
    // Differs from Ravensk only in its names: the window table, size and flags are the same.
    static const TProgramma p{"ostrun", "Saltek.ZuzData", "Saltek.dll", "GetUitvoerZuz", false, false, "", 680, 441,
                              kTweeling};
    return p;
}

// "/data/plan.XML" becomes "/data/plan_out.xml", or "/tmp/uit/plan_out.xml" when map is
// "/tmp/uit"; "plan.txt" becomes "plan.txt_out.xml".
std::string UitvoerNaam(const std::string& invoer, const std::string& map) {
    const fs::path pad(invoer);
    std::string naam = pad.filename().string();
    // A path that ends in a slash has no file name.
    if (naam.empty()) throw std::runtime_error("Geen bestandsnaam: " + invoer);
    naam = EindigtOpXml(naam) ? naam.substr(0, naam.size() - 4) + "_out.xml" : naam + "_out.xml";
    const fs::path uit = (map.empty() ? pad.parent_path() : fs::path(map)) / naam;
    std::error_code ec;
    // The comparison of normalised paths needs no files on disk; equivalent also recognises the
    // input under another path, such as through a link. With an error code it answers false
    // instead of throwing when the output does not exist yet.
    if (uit.lexically_normal() == pad.lexically_normal() || fs::equivalent(uit, pad, ec))
        throw std::runtime_error("Uitvoerbestand zou het invoerbestand overschrijven: " + invoer);
    return uit.string();
}

std::string MapVan(const std::string& bestand) {
    // A relative name is first completed with the current folder. A file in the root already
    // yields "/", and gets no second slash.
    const std::string map = fs::absolute(fs::path(bestand)).parent_path().string();
    return map.empty() || map.back() == '/' ? map : map + "/";
}

std::string LeesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in) throw std::runtime_error("Bestand kan niet gelezen worden: " + pad);
    // An empty file inserts nothing, which marks s as failed but not the input stream, so the
    // result is an empty text and no error. LeesHistorieBestand depends on that to give its own
    // message.
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) throw std::runtime_error("Bestand kan niet gelezen worden: " + pad);
    return s.str();
}

std::string LeesHistorieBestand(int nr, const std::string& pad) {
    std::string tekst = LeesBestand(pad);
    // Only the length is tested: a file holding a single space passes here.
    if (tekst.empty())
        throw std::runtime_error("Historie" + std::to_string(nr) + " - " + pad +
                                 ": het historiebestand is leeg (0 bytes) en geen XML-document");
    return tekst;
}

void SchrijfDocument(const std::string& pad, const std::string& tekst) {
    // fromRawData copies nothing: the reader works on the bytes of tekst, which must stay
    // unchanged while it runs. Parsing comes before any file is opened, so a refused text leaves
    // nothing on disk.
    QXmlStreamReader lezer(QByteArray::fromRawData(tekst.data(), static_cast<qsizetype>(tekst.size())));
    while (!lezer.atEnd()) lezer.readNext();
    // atEnd also turns true at the first error, so the loop stops there and the line number is
    // that of the error. An empty text is an error too.
    if (lezer.hasError())
        throw std::runtime_error("Uitvoer van de DLL is geen geldige XML (regel " + std::to_string(lezer.lineNumber()) +
                                 "): " + lezer.errorString().toStdString());
    // A failed write leaves an earlier document of that name as it was.
    const std::string tijdelijk = pad + ".~" + std::to_string(getpid());
    {
        // The process id in the name keeps two programs that write the same document out of each
        // other's temporary file.
        std::ofstream uit(tijdelijk, std::ios::binary | std::ios::trunc);
        if (!uit) throw std::runtime_error("Bestand kan niet geschreven worden: " + pad);
        uit.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
        // Closing flushes the buffer, so a full disk may show only now. The destructor would close
        // without reporting it, hence the test after an explicit close.
        uit.close();
        if (!uit) {
            std::remove(tijdelijk.c_str());
            throw std::runtime_error("Bestand kan niet geschreven worden: " + pad);
        }
    }
    std::error_code ec;
    // Renaming within one folder replaces an existing document in one step. The error code form
    // does not throw, so the temporary file can be removed first.
    fs::rename(tijdelijk, pad, ec);
    if (ec) {
        std::remove(tijdelijk.c_str());
        throw std::runtime_error("Bestand kan niet geschreven worden: " + pad + ": " + ec.message());
    }
}

std::string Seconden(double seconden) {
    // QString::number writes a point whatever the locale, so there is exactly one to replace:
    // 1.234 gives "1.23" and then "1,23" where the comma is used.
    QString tekst = QString::number(seconden, 'f', 2);
    tekst.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return tekst.toStdString();
}

// The reason is kept after a failure so that Bereken can repeat it, and cleared once an object
// exists.
void TBibliotheekAanroep::Maak() {
    try {
        object_ = aanroep::Maak(programma_.Klasse);
        reden_.clear();
    } catch (const std::exception& e) {
        reden_ = e.what();
        throw std::runtime_error("Kan " + std::string(programma_.Dll) + " niet laden\n" + reden_);
    }
}

std::string TBibliotheekAanroep::Versie() {
    std::vector<aanroep::TWaarde> geen;
    // Without an object no call is made; a failed result is put together instead, so both cases
    // share the error below.
    const aanroep::TUitslag u =
        object_ ? aanroep::Roep(object_, "GetVersieDll", geen) : aanroep::TUitslag{tolvane_fout, {}, "Geen object"};
    // A call that succeeds but returns something other than text counts as a failure as well.
    if (u.Status != tolvane_goed || !std::holds_alternative<std::string>(u.Resultaat))
        throw std::runtime_error("Kan Versienummer niet uitlezen\n" + (u.Fout.empty() ? "geen tekst" : u.Fout));
    return Tekst(u.Resultaat);
}

TAanroepUitkomst TBibliotheekAanroep::Bereken(const std::string& invoerPad, const std::array<std::string, 3>& teksten,
                                              const std::string& uitMap) {
    if (!object_)
        throw std::runtime_error("Kan " + std::string(programma_.Dll) + " niet laden" +
                                 (reden_.empty() ? std::string() : "\n" + reden_));
    // The handle is not read by the libraries.
    const std::string map = uitMap.empty() ? MapVan(invoerPad) : uitMap.back() == '/' ? uitMap : uitMap + "/";
    // The order is fixed: handle, folder, input, the two history texts if the program has them,
    // output. That makes six arguments for Quillet and four for the twins.
    std::vector<aanroep::TWaarde> argumenten{std::int32_t{0}, map, teksten[0]};
    if (programma_.Historie) {
        argumenten.emplace_back(teksten[1]);
        argumenten.emplace_back(teksten[2]);
    }
    // The output text is read back from this element after the call, so it must stay the last one.
    argumenten.emplace_back(std::string());
    // A monotonic clock: the time of day jumps at midnight and with the system's clock.
    const auto t0 = std::chrono::steady_clock::now();
    const aanroep::TUitslag u = aanroep::Roep(object_, programma_.Methode, argumenten);
    const auto t1 = std::chrono::steady_clock::now();
    // Status tells whether the call itself worked. A non-zero code from the calculation is no
    // exception: it is returned in Foutcode.
    if (u.Status != tolvane_goed) throw std::runtime_error(u.Fout.empty() ? "Aanroep mislukt" : u.Fout);
    TAanroepUitkomst uitkomst;
    // Without this test a result of another type would leave Foutcode at its default 0 and pass
    // for a success.
    if (const auto* code = std::get_if<std::int32_t>(&u.Resultaat)) uitkomst.Foutcode = *code;
    else throw std::runtime_error(std::string(programma_.Methode) + " gaf geen foutcode");
    uitkomst.Seconden = std::chrono::duration<double>(t1 - t0).count();
    uitkomst.Uitvoer = Tekst(argumenten.back());
    return uitkomst;
}

}  // namespace tolvane::testprog
