// Generated farms through every door, in every edition that takes their family: the main job
// (tolvane-reken, as the tools run it), the window (the document opened with "xml <", so loaded,
// read back and calculated, then written with "xml >"), the window's batch, and the family's
// library through its C export (Drelmo, Saltek, Fenrow; a library has no edition and calculates
// as the family's full one). Each door's output document is compared with the main job's field
// by field, its dump rows column by column (naaminv included) and its signal list line by line;
// where an edition or a library leaves an input out by design, the door must say so by name.
//
// What differs today and why is one table below (kBekendeVerschillen). A difference that is in
// no row fails the sweep; so does a row that no farm of the fixed seeds shows any more, so that
// the table only shrinks as the doors come together.
//
// Seeds and editions on demand:
//   TOLVANE_DEUREN_ZADEN=101-160     the seeds of every family (a range or a list "3,8,21")
//   TOLVANE_DEUREN_EDITIES=alle      every farm in every edition (default: see Cellen())
//   TOLVANE_DEUREN_FAMILIES=zuz      the families to sweep (ombrisk, zuz, navigator)
//   TOLVANE_DEUREN_VERSLAG=pad       every difference found, by door, edition and field, to a file
// e.g. TOLVANE_DEUREN_ZADEN=1-60 TOLVANE_DEUREN_EDITIES=alle ctest -R DeurenSweep

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "batch_support.h"
#include "door_sweep_compare.h"
#include "farm_generator.h"
#include "input/edition_scope.h"
#include "libraries/drelmo/drelmo.h"
#include "libraries/fenrow/fenrow.h"
#include "libraries/saltek/saltek.h"
#include "model/encoding.h"
#include "model/messages.h"
#include "model/screen_input_fields.h"
#include "rolling_window.h"
#include "sheets/program/editions.h"
#include "xml/import.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using deurtest::Lees;
using deurtest::TVerschil;
using test::kRollendAantal;
using test::TFamilie;

// --- the sweep's farms and editions ---------------------------------------------------------------

// The seeds of the fixed sweep: twenty farms of each family. Every tenth farm holds one value
// outside the range the window's control holds it to.
std::vector<std::uint64_t> VasteZaden() {
    std::vector<std::uint64_t> z;
    for (std::uint64_t i = 1; i <= 20; ++i) z.push_back(i);
    return z;
}
bool BuitenBereik(std::uint64_t zaad) { return zaad % 10 == 0; }
std::vector<std::uint64_t> ZadenUitOmgeving(bool& vast) {
    const char* t = std::getenv("TOLVANE_DEUREN_ZADEN");
    vast = !t || !*t;
    if (vast) return VasteZaden();
    std::vector<std::uint64_t> z;
    std::stringstream in(t);
    for (std::string deel; std::getline(in, deel, ',');) {
        const std::size_t streep = deel.find('-');
        if (streep == std::string::npos) {
            z.push_back(std::stoull(deel));
        } else {
            for (std::uint64_t i = std::stoull(deel.substr(0, streep)); i <= std::stoull(deel.substr(streep + 1)); ++i) z.push_back(i);
        }
    }
    return z;
}

TxmlType XmlFamilie(TFamilie f) {
    return f == TFamilie::ombrisk ? xml_zr : f == TFamilie::zuz ? xml_zuz : xml_qf;
}

// The editions that take a family's documents, the family's full one first.
std::vector<TRelease> EditiesVan(TFamilie f) {
    std::vector<TRelease> r;
    const TRelease vol = VolleEditie(ProgrammaVanFamilie(XmlFamilie(f)));
    r.push_back(vol);
    for (const TEditie& e : Edities())
        if (e.programma != prog_ontw && e.release != vol && EditieWeigering(XmlFamilie(f), e.programma, e.release).empty())
            r.push_back(e.release);
    return r;
}

// The fixed sweep's other editions: each meets one farm, every other farm by turns (the first,
// the third, ...); a family with one other edition gives it two.
bool InRotatie(std::size_t farm, std::size_t editie, std::size_t edities) {
    if (editie == 0) return true;
    if (edities == 2) return farm % 10 == 0;
    return farm % 2 == 0 && farm / 2 == editie - 1;
}

struct TBoerderij {
    std::uint64_t Zaad;
    test::TGegenereerdeBoerderij Doc;
    test::TGegenereerdeBoerderij ZonderExtra;  // as a library takes it
    std::string Kvk;
    std::vector<std::string> Kvks;  // each current year's, in document order (Kvk the first)
    std::shared_ptr<TSchermInvoer> Gelezen;  // its current year as the reader takes it
    std::string Bestand() const { return Doc.Naam + ".xml"; }
    void ZetKvks() {
        Kvks = deurtest::HuidigeKvks(Doc.Tekst);
        if (!Kvks.empty()) Kvk = Kvks.front();
    }
    // The document's (first) plan name.
    std::string PlanNaam() const {
        const std::size_t b = Doc.Tekst.find("<plannaam>"), e = Doc.Tekst.find("</plannaam>");
        return b == std::string::npos || e == std::string::npos || e < b ? std::string() : Doc.Tekst.substr(b + 10, e - b - 10);
    }
};

// A farm's current year as the reader takes it (what the edition's message is about); the
// document's bytes as a file holds them, in the encoding it declares.
std::shared_ptr<TSchermInvoer> GelezenPlan(const std::string& tekst) {
    TPlanLijst plannen;
    TRapportage r;
    TMeldingen m;
    xml::Document doc;
    doc.LaadBytes(tekst);
    UitlezenXML(true, plannen, doc, &test::BatchNormen(), &r, &m);
    return plannen.empty() ? nullptr : std::make_shared<TSchermInvoer>(plannen[0]->Invoer);
}

// --- one door's answers ------------------------------------------------------------------------------

struct TAntwoord {
    std::map<std::string, deurtest::TVeldenDocument> Documenten;  // by farm file stem
    // A door that writes a document per plan: each farm's, to be compared as one of several plans.
    std::map<std::string, std::vector<deurtest::TVeldenDocument>> PlanDocumenten;
    deurtest::TDumpTabellen Dumps;  // the door's tables of all farms
    // A door that writes each farm's tables apart (the window, a library): by farm, so that a
    // key the door gives two farms alike pairs no rows of the one with the other's.
    std::map<std::string, deurtest::TDumpTabellen> DumpsPerBoerderij;
    std::string Signalen;  // the signal list, where the door writes one
    bool MetSignaallijst = false;
    // The farms the door took, in its order: farms of one plan name have their signal blocks
    // under one header, one after another.
    std::vector<const TBoerderij*> Boerderijen;
    std::map<std::string, std::vector<std::string>> Stam;  // by farm, the stems of the native files the door took
    // Fenrow writes no dump blocks into its document and, taking no dump name from a navigator
    // document, no dump tables: by design, so neither is compared.
    bool ZonderDumps = false;
    std::string Log;       // what the door told, for the edition's message
    std::map<std::string, std::string> LogPerBoerderij;
};

int Voer(const std::string& opdracht) {
    const int s = std::system(opdracht.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

std::string Aanhalen(const fs::path& p) { return "\"" + p.string() + "\""; }

// The main job over the farms as edition `editie` (none: the family's full edition).
TAntwoord Hoofdprogramma(const fs::path& docs, const std::vector<const TBoerderij*>& farms, const std::string& editie,
                         const fs::path& uit) {
    std::string opdracht = Aanhalen(TOLVANE_REKEN) + (editie.empty() ? "" : " --editie " + editie) + " --uit " +
                           Aanhalen(uit) + " --dump bedrijven.dmp";
    for (const TBoerderij* b : farms) opdracht += " " + Aanhalen(docs / b->Bestand());
    const fs::path log = uit.string() + ".log";
    fs::create_directories(uit);
    Voer(opdracht + " > " + Aanhalen(log) + " 2>&1");
    TAntwoord a;
    a.Log = Lees(log);
    // The log by farm: each block begins with "# <path>".
    std::string huidig;
    for (const std::string& r : deurtest::Regels(a.Log)) {
        if (r.rfind("# ", 0) == 0) huidig = fs::path(r.substr(2)).stem().string();
        a.LogPerBoerderij[huidig] += r + "\n";
    }
    for (const TBoerderij* b : farms)
        a.Documenten[b->Doc.Naam] = deurtest::VeldenVanDocument(Lees(uit / (b->Doc.Naam + "_out.xml")));
    a.Dumps.Voeg(uit / "bedrijven.dmp");
    a.Signalen = Lees(uit / "Bedrijven.sgn");
    a.MetSignaallijst = true;
    a.Boerderijen = farms;
    return a;
}

// The farms' documents as native files, the way the tools write them (tolvane-check --tvn in
// the family's full edition): by farm, the verdict on its current year (GOED or ONGELDIG) and
// the file that year went into. A history year the check saves beside it is told as such
// ("bewaard historiejaar ..."): it is never the farm's file.
struct TControle {
    std::map<std::string, bool> Goed;
    std::map<std::string, std::string> Bestand;
    // Every file a farm's current years went into, in the document's order: a document of two
    // plans is two farms' files.
    std::map<std::string, std::vector<std::string>> Bestanden;
};
TControle Controle(const fs::path& docs, const std::vector<const TBoerderij*>& farms, const fs::path& tvn,
                   bool beideSets = false) {
    std::string opdracht = Aanhalen(TOLVANE_CHECK) + " --tvn " + Aanhalen(tvn);
    for (const TBoerderij* f : farms) opdracht += " " + Aanhalen(docs / f->Bestand());
    const fs::path log = tvn.string() + ".log";
    Voer(opdracht + " > " + Aanhalen(log) + " 2>&1");
    TControle c;
    // The current year is the document's first plan: its verdict and file come first. A
    // navigator document's two sets are both its current year: GOED only when both are.
    std::string huidig;
    for (const std::string& r : deurtest::Regels(Lees(log))) {
        if (r.rfind("== ", 0) == 0)
            huidig = fs::path(r.substr(3)).stem().string();
        else if ((r == "GOED" || r == "ONGELDIG") && !huidig.empty() && !c.Goed.count(huidig))
            c.Goed[huidig] = r == "GOED";
        else if (r == "ONGELDIG" && beideSets && !huidig.empty())
            c.Goed[huidig] = false;
        else if (r.rfind("bewaard: ", 0) == 0 && !huidig.empty()) {
            c.Bestanden[huidig].push_back(fs::path(r.substr(9)).filename().string());
            if (!c.Bestand.count(huidig)) c.Bestand[huidig] = c.Bestanden[huidig].front();
        }
    }
    return c;
}

// The window's batch over the farms, as edition `editie`: over the documents where its batch
// takes them, else over their native files; with `zonderXml` as the batch starts, "XML" off
// (no output documents: its dump tables and signal list are compared); with `natief` over the
// native files where it would take the documents. `gegeven` receives the farms the batch got: over
// native files only those the check saved (a refused plan is never saved as one).
TAntwoord Batch(const fs::path& docs, const std::vector<const TBoerderij*>& farms, const std::string& editie,
                std::vector<const TBoerderij*>& gegeven, bool zonderXml = false, bool natief = false) {
    test::TBatchVenster b(editie.c_str());
    if (natief) {
        b.automaat.RdgBestanden = 1;
        b.automaat.RdgBestandenClick();
    }
    const bool xml = b.automaat.MultiType() == TMultiType::multi_dir_xml;
    // By farm, its input files: its document, or a native file for each of its plans.
    std::map<std::string, std::vector<std::string>> bestanden;
    fs::path map = docs;
    if (xml) {
        for (const TBoerderij* f : farms) bestanden[f->Doc.Naam] = {f->Bestand()};
    } else {
        map = docs.string() + "_tvn";
        bestanden = Controle(docs, farms, map).Bestanden;
    }
    std::vector<std::string> namen;
    gegeven.clear();
    for (const TBoerderij* f : farms)
        if (const auto e = bestanden.find(f->Doc.Naam); e != bestanden.end() && !e->second.empty()) {
            gegeven.push_back(f);
            namen.insert(namen.end(), e->second.begin(), e->second.end());
        }
    b.automaat.KiesBestanden(map.string(), namen);
    // The navigator program's batch writes no output document: with "XML" it would write no
    // dump rows either, so it writes its tables as without.
    b.automaat.ChkXml = !zonderXml && (xml || b.venster.Programma() != prog_qf);
    b.automaat.BtnVerwerkenClick();
    TAntwoord a;
    a.Log = Lees(b.automaat.LblLogFile);
    for (const std::string& m : b.meldingen.meldingen) a.Log += m + "\n";
    // The log by farm: each block begins with the line that names the farm's saved file, by the
    // input file's name or by the plan's, which holds the farm's number.
    const fs::path multi = map / "Multi";
    // A farm's files in Multi are named after its plan: the batch's list says which input file
    // each came from.
    // With each file's place among its farm's plans: as the batch processed a document's plans,
    // or as the check saved them into the native files the batch took (which it took by name).
    std::map<std::string, const TBoerderij*> vanRij;
    std::map<std::string, std::size_t> plaatsVan;
    std::map<const TBoerderij*, std::size_t> gezien;
    for (const TAutomaatRij& rij : b.automaat.LstAutomat)
        for (const TBoerderij* f : gegeven) {
            const std::vector<std::string>& eigen = bestanden[f->Doc.Naam];
            const auto bron = std::find_if(eigen.begin(), eigen.end(), [&](const std::string& bestand) {
                return !rij.Bron.empty() && fs::path(rij.Bron).filename() == bestand;
            });
            if (bron == eigen.end()) continue;
            const std::string stam = fs::path(rij.Rekenset).stem().string();
            vanRij[stam] = f;
            plaatsVan[stam] = xml ? gezien[f]++ : static_cast<std::size_t>(bron - eigen.begin());
        }
    const auto vanBoerderij = [&](const std::string& naam) -> const TBoerderij* {
        if (const auto r = vanRij.find(fs::path(naam).stem().string()); r != vanRij.end()) return r->second;
        for (const TBoerderij* f : gegeven) {
            if (naam.find("(" + std::to_string(f->Zaad) + ")") != std::string::npos || fs::path(naam).stem().string() == f->Doc.Naam)
                return f;
            for (const std::string& bestand : bestanden[f->Doc.Naam])
                if (fs::path(naam).filename() == bestand) return f;
        }
        return nullptr;
    };
    const TBoerderij* huidig = nullptr;
    for (const std::string& r : deurtest::Regels(a.Log)) {
        if (r.size() > 4 && r.compare(r.size() - 4, 4, ".tvn") == 0) huidig = vanBoerderij(r);
        if (huidig) a.LogPerBoerderij[huidig->Doc.Naam] += r + "\n";
    }
    // Each plan's output document, named after its input file or its plan, in the order of the
    // farm's plans.
    std::map<std::string, std::vector<std::pair<std::size_t, std::string>>> perPlan;
    for (const TAutomaatRij& rij : b.automaat.LstAutomat) {
        if (rij.XmlUitvoer.empty()) continue;
        const std::string stam = rij.XmlUitvoer.substr(0, rij.XmlUitvoer.size() - 8);
        const TBoerderij* f = vanBoerderij(stam + ".tvn");
        if (!f) continue;
        const auto p = plaatsVan.find(stam);
        perPlan[f->Doc.Naam].emplace_back(p == plaatsVan.end() ? perPlan[f->Doc.Naam].size() : p->second, rij.XmlUitvoer);
    }
    for (auto& [naam, lijst] : perPlan) {
        std::stable_sort(lijst.begin(), lijst.end());
        for (const auto& [plaats, bestand] : lijst) a.PlanDocumenten[naam].push_back(deurtest::VeldenVanDocument(Lees(multi / bestand)));
    }
    a.Dumps.Voeg(multi / "bedrijven.dmp");
    a.Signalen = Lees(b.automaat.LblSgnFile);
    a.MetSignaallijst = true;
    a.Boerderijen = gegeven;
    // The stems that head a farm's signal blocks, in the order of its plans: its files in Multi,
    // then (over native files) the files the check saved.
    std::map<std::string, std::vector<std::pair<std::size_t, std::string>>> inMulti;
    for (const auto& [stam, f] : vanRij) inMulti[f->Doc.Naam].emplace_back(plaatsVan.at(stam), stam);
    for (auto& [farm, stammen] : inMulti) {
        std::stable_sort(stammen.begin(), stammen.end());
        for (const auto& [plaats, stam] : stammen) a.Stam[farm].push_back(stam);
    }
    if (!xml)
        for (const auto& [farm, eigen] : bestanden)
            for (const std::string& naam : eigen) a.Stam[farm].push_back(fs::path(naam).stem().string());
    return a;
}

// What a window told of a farm and wrote with "xml >" into its folder `eigen`, into `a`.
void VensterAntwoord(const test::TBatchVenster& w, const TBoerderij& f, const fs::path& eigen, TAntwoord& a) {
    std::string log;
    for (const std::string& m : w.meldingen.meldingen) log += m + "\n";
    a.LogPerBoerderij[f.Doc.Naam] = log;
    a.Log += log;
    a.Documenten[f.Doc.Naam] = deurtest::VeldenVanDocument(Lees(eigen / (f.Doc.Naam + "_out.xml")));
    a.DumpsPerBoerderij[f.Doc.Naam].Voeg(eigen / "bedrijven.dmp");
}

// The window: each farm opened with "xml <" (loaded, calculated as the window reads it back)
// and written with "xml >", in a folder of its own with the history documents it names.
TAntwoord Venster(const fs::path& map, const std::vector<const TBoerderij*>& farms, const std::string& editie) {
    test::TBatchVenster w(editie.c_str());
    TAntwoord a;
    for (const TBoerderij* f : farms) {
        const fs::path eigen = map / f->Doc.Naam;
        fs::create_directories(eigen);
        test::Schrijf((eigen / f->Bestand()).string(), f->Doc.Tekst);
        for (const test::TBoerderijBestand& h : f->Doc.Historie) test::Schrijf((eigen / h.Naam).string(), h.Tekst);
        w.meldingen.meldingen.clear();
        try {
            w.commandos.LeesXmlInvoer((eigen / f->Bestand()).string());
            // On demand, what the window reads back of the plan where the reader has another
            // value: the causes of what differs below.
            if (std::getenv("TOLVANE_DEUREN_TERUG")) {
                TPlanLijst plannen;
                TRapportage r;
                TMeldingen m;
                xml::Document doc;
                doc.LaadBytes(f->Doc.Tekst);
                UitlezenXML(false, plannen, doc, &test::BatchNormen(), &r, &m);
                std::map<std::string, std::string> gelezen;
                for (TVeld& v : VeldenVan(plannen[0]->Invoer)) gelezen[v.Naam] = v.Waarde;
                for (TVeld& v : VeldenVan(*w.venster.SchermNaarInvoer()))
                    if (gelezen[v.Naam] != v.Waarde)
                        std::cout << "terug " << editie << " " << f->Doc.Naam << " " << v.Naam << ": venster \"" << v.Waarde
                                  << "\" lezer \"" << gelezen[v.Naam] << "\"\n";
            }
            w.commandos.XmlOpslaanOut((eigen / (f->Doc.Naam + "_out.xml")).string(), (eigen / "bedrijven.dmp").string());
        } catch (const std::exception& e) {
            w.meldingen.meldingen.push_back(std::string("uitzondering: ") + e.what());
        }
        VensterAntwoord(w, *f, eigen, a);
    }
    return a;
}

// The window's Save As: each farm opened with "xml <" in a window of `editie` and saved under
// another name in another folder (the dialog's answer), as a user keeps a copy. By farm, the
// native file written.
struct TOpslaanAlsDialoog : IBestandDialogen {
    std::string Pad;
    std::optional<std::string> Opslaan(const std::string& /*voorstel*/) override { return Pad; }
};
std::map<std::string, std::string> OpslaanAls(const fs::path& map, const std::vector<const TBoerderij*>& farms,
                                              const std::string& editie) {
    std::map<std::string, std::string> uit;
    const fs::path elders = map / "elders";
    fs::create_directories(elders);
    // One window for every farm, as a user opens one farm after another.
    test::TBatchVenster w(editie.c_str());
    TOpslaanAlsDialoog dialoog;
    TBestandCommandos commandos(w.venster, test::BatchNormen(), dialoog);
    for (const TBoerderij* f : farms) {
        const fs::path eigen = map / f->Doc.Naam;
        fs::create_directories(eigen);
        test::Schrijf((eigen / f->Bestand()).string(), f->Doc.Tekst);
        for (const test::TBoerderijBestand& h : f->Doc.Historie) test::Schrijf((eigen / h.Naam).string(), h.Tekst);
        dialoog.Pad = (elders / ("Kopie van " + f->Doc.Naam + ".tvn")).string();
        try {
            commandos.LeesXmlInvoer((eigen / f->Bestand()).string());
            if (commandos.MitOpslaanalsClick()) uit[f->Doc.Naam] = dialoog.Pad;
        } catch (const std::exception&) {
            // Not saved: the farm is left out of the door, as its message says at the window's.
        }
    }
    return uit;
}

// The native files Save As wrote, each opened in a window of `editie` and written with "xml >".
TAntwoord Heropend(const fs::path& map, const std::vector<const TBoerderij*>& farms, const std::string& editie,
                   const std::map<std::string, std::string>& bestanden) {
    TAntwoord a;
    test::TBatchVenster w(editie.c_str());
    for (const TBoerderij* f : farms) {
        const auto b = bestanden.find(f->Doc.Naam);
        if (b == bestanden.end()) continue;
        const fs::path eigen = map / f->Doc.Naam;
        fs::create_directories(eigen);
        w.meldingen.meldingen.clear();
        try {
            w.commandos.LeesTvnInvoer(b->second);
            w.commandos.XmlOpslaanOut((eigen / (f->Doc.Naam + "_out.xml")).string(), (eigen / "bedrijven.dmp").string());
        } catch (const std::exception& e) {
            w.meldingen.meldingen.push_back(std::string("uitzondering: ") + e.what());
        }
        VensterAntwoord(w, *f, eigen, a);
    }
    return a;
}

// The family's library, farm by farm, each in a folder of its own.
TAntwoord Bibliotheek(const fs::path& map, const std::vector<const TBoerderij*>& farms, TFamilie familie) {
    TAntwoord a;
    for (const TBoerderij* f : farms) {
        const fs::path eigen = map / f->Doc.Naam;
        fs::create_directories(eigen);
        char* uit = nullptr;
        std::int32_t resultaat = -1;
        const std::string map_ = eigen.string() + "/";
        if (familie == TFamilie::ombrisk) {
            const std::vector<std::string>& h = f->Doc.HistorieJaren;
            DrelmoGetUitvoerVum(0, map_.c_str(), f->Doc.Tekst.c_str(), h.size() > 0 ? h[0].c_str() : "",
                                h.size() > 1 ? h[1].c_str() : "", &uit, &resultaat);
        } else if (familie == TFamilie::zuz) {
            SaltekGetUitvoerZuz(0, map_.c_str(), f->Doc.Tekst.c_str(), &uit, &resultaat);
        } else {
            FenrowGetUitvoerQf(0, map_.c_str(), f->Doc.Tekst.c_str(), &uit, &resultaat);
        }
        const std::string tekst = uit ? uit : "";
        if (familie == TFamilie::ombrisk) DrelmoVrijgeven(uit);
        else if (familie == TFamilie::zuz) SaltekVrijgeven(uit);
        else FenrowVrijgeven(uit);
        deurtest::TVeldenDocument d = deurtest::VeldenVanDocument(tekst);
        for (const std::string& m : d.Meldingen) a.LogPerBoerderij[f->Doc.Naam] += m + "\n";
        // A library's document carries its run's code, which the main job's has not: it must say
        // that the run succeeded where the main job completed.
        if (const auto code = d.Velden.find("ResultVal"); code != d.Velden.end()) {
            if (code->second != "0") a.LogPerBoerderij[f->Doc.Naam] += "resultaatcode " + code->second + "\n";
            d.Velden.erase(code);
        }
        a.Documenten[f->Doc.Naam] = std::move(d);
        a.DumpsPerBoerderij[f->Doc.Naam].Voeg(eigen / ("proef" + std::to_string(f->Zaad) + ".dmp"));
    }
    a.ZonderDumps = familie == TFamilie::navigator;
    return a;
}

// The tool's doors over the farms as edition `editie`: `tolvane-tool dump` (the dump tables as a
// batch writes them) and `tolvane-tool signalen --sgn` (the signal list).
TAntwoord Gereedschap(const fs::path& docs, const std::vector<const TBoerderij*>& farms, const std::string& editie,
                      const fs::path& uit) {
    fs::create_directories(uit);
    std::string bestanden;
    for (const TBoerderij* f : farms) bestanden += " " + Aanhalen(docs / f->Bestand());
    const fs::path log = uit.string() + ".log";
    Voer(Aanhalen(TOLVANE_TOOL) + " dump" + bestanden + " --map " + Aanhalen(uit) + " --editie " + editie + " > " +
         Aanhalen(log) + " 2>&1");
    Voer("TOLVANE_EDITIE=" + editie + " " + Aanhalen(TOLVANE_TOOL) + " signalen" + bestanden + " --sgn " +
         Aanhalen(uit / "Bedrijven.sgn") + " >> " + Aanhalen(log) + " 2>&1");
    TAntwoord a;
    a.Log = Lees(log);
    a.Dumps.Voeg(uit / "Bedrijven.dmp");
    a.Signalen = Lees(uit / "Bedrijven.sgn");
    a.MetSignaallijst = true;
    a.Boerderijen = farms;
    return a;
}

// --- what differs ----------------------------------------------------------------------------------

struct TGevonden {
    std::string Deur, Editie, Familie, Wat;
    std::uint64_t Zaad;
    std::string Detail;
};

// What the edition leaves out of a farm, as every door that calculates it as that edition must
// say it; empty when it leaves nothing out.
std::string EditieMeldingVan(const TBoerderij& f, TRelease editie) {
    if (!f.Gelezen) return {};
    const std::vector<std::string> namen = NietInEditie(*f.Gelezen, editie);
    if (namen.empty()) return {};
    const std::string volledig = EditieMelding("x", namen, editie);
    return volledig.substr(volledig.find("(editie"));
}

void Vergelijk(const TAntwoord& deur, const TAntwoord& hoofd, const std::string& deurNaam, const std::string& editie,
               TFamilie familie, const std::vector<const TBoerderij*>& farms, const std::map<std::string, std::string>& meldingen,
               std::vector<TGevonden>& uit) {
    // The signal lists by farm: a block's header names the farm's file or its plan. A farm of
    // several plans has a block for each, in the order of its plans (the header's plan number, or
    // the place of the file the door named after the plan), each begun by a line of its own so
    // that a block one door lacks is not read into the next. Farms that share a plan name share
    // the header (or take it with a counter): in the list's order, one block for each, when each
    // has one.
    const auto perBoerderij = [&](const std::string& tekst, const TAntwoord& a) {
        using TBlok = deurtest::TSignaalBlok;
        std::map<std::string, std::vector<std::pair<std::size_t, const TBlok*>>> gelezen;
        std::map<std::string, std::vector<const TBlok*>> gedeeld;  // by header
        // The list is in Windows-1252, the names of the files the door wrote in UTF-8.
        const auto lijst = deurtest::SignaalBlokken(Cp1252NaarUtf8(tekst));
        for (const TBlok& blok : lijst) {
            const std::string& kop = blok.Stam;
            const TBoerderij* eigen = nullptr;
            std::size_t plan = static_cast<std::size_t>(blok.Plan);
            for (const TBoerderij* f : farms) {
                bool vanStam = false;
                if (const auto s = a.Stam.find(f->Doc.Naam); s != a.Stam.end())
                    if (const auto p = std::find(s->second.begin(), s->second.end(), kop); p != s->second.end()) {
                        plan = static_cast<std::size_t>(p - s->second.begin()) + 1;
                        vanStam = true;
                    }
                if (vanStam || kop == f->Doc.Naam || kop.find("(" + std::to_string(f->Zaad) + ")") != std::string::npos) {
                    eigen = f;
                    break;
                }
            }
            if (eigen) {
                gelezen[eigen->Doc.Naam].emplace_back(plan, &blok);
                continue;
            }
            // The file a door names second after a plan takes a counter: "<plan>_2".
            static const std::regex teller("(.*)_\\d+");
            std::smatch m;
            gedeeld[std::regex_match(kop, m, teller) ? std::string(m[1]) : kop].push_back(&blok);
        }
        for (const auto& [kop, delen] : gedeeld) {
            std::vector<const TBoerderij*> namen;
            for (const TBoerderij* f : a.Boerderijen.empty() ? farms : a.Boerderijen)
                if (f->PlanNaam() == kop) namen.push_back(f);
            if (namen.size() == delen.size())
                for (std::size_t i = 0; i < namen.size(); ++i)
                    gelezen[namen[i]->Doc.Naam].emplace_back(static_cast<std::size_t>(delen[i]->Plan), delen[i]);
        }
        std::map<std::string, std::vector<std::string>> blokken;
        for (auto& [naam, l] : gelezen) {
            std::stable_sort(l.begin(), l.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            std::vector<std::string>& b = blokken[naam];
            for (std::size_t i = 0; i < l.size(); ++i) {
                b.push_back("blok " + std::to_string(i + 1));
                b.insert(b.end(), l[i].second->Regels.begin(), l[i].second->Regels.end());
            }
        }
        return blokken;
    };
    const auto sgnDeur = perBoerderij(deur.Signalen, deur), sgnHoofd = perBoerderij(hoofd.Signalen, hoofd);
    const deurtest::TDumpIndex id(deur.Dumps), ih(hoofd.Dumps);
    for (const TBoerderij* f : farms) {
        std::vector<TVerschil> v;
        const auto d = deur.Documenten.find(f->Doc.Naam), h = hoofd.Documenten.find(f->Doc.Naam);
        const auto per = deur.PlanDocumenten.find(f->Doc.Naam);
        if ((d != deur.Documenten.end() || per != deur.PlanDocumenten.end()) && h != hoofd.Documenten.end()) {
            deurtest::TVeldenDocument zonder = h->second;
            if (deur.ZonderDumps)
                std::erase_if(zonder.Velden, [](const auto& veld) { return veld.first.find("/DUMPFILES") != std::string::npos; });
            deurtest::VergelijkDocumenten(d != deur.Documenten.end() ? d->second : deurtest::PlannenSamen(per->second, h->second),
                                          zonder, v);
        }
        // The rows of each plan of the farm: a later plan the door wrote no row of at all is one
        // difference, as its missing document is.
        const auto eigen = deur.DumpsPerBoerderij.find(f->Doc.Naam);
        const deurtest::TDumpTabellen& dumps = eigen != deur.DumpsPerBoerderij.end() ? eigen->second : deur.Dumps;
        // The index holds the rows' addresses: built over the tables themselves, never a copy.
        const std::unique_ptr<deurtest::TDumpIndex> eigenIndex =
            eigen != deur.DumpsPerBoerderij.end() ? std::make_unique<deurtest::TDumpIndex>(eigen->second) : nullptr;
        const deurtest::TDumpIndex& index = eigenIndex ? *eigenIndex : id;
        for (std::size_t k = 0; k < f->Kvks.size() && !deur.ZonderDumps; ++k) {
            std::vector<TVerschil> rijen;
            deurtest::VergelijkDumps(dumps, index, hoofd.Dumps, ih, f->Kvks[k], rijen);
            const bool geenRij = std::all_of(rijen.begin(), rijen.end(), [](const TVerschil& x) {
                return x.Wat.ends_with(" rij") && x.Detail.ends_with("ontbreekt bij de deur");
            });
            if (k > 0 && !rijen.empty() && geenRij)
                v.push_back({"plan ontbreekt", "plan " + std::to_string(k + 1) + " (kvk " + f->Kvks[k] + "): geen dumpregels bij de deur"});
            else
                v.insert(v.end(), rijen.begin(), rijen.end());
        }
        // The signal list, where the door writes one: the farm's block, line by line.
        if (deur.MetSignaallijst) {
            const auto bd = sgnDeur.find(f->Doc.Naam), bh = sgnHoofd.find(f->Doc.Naam);
            static const std::vector<std::string> geen;
            deurtest::VergelijkSignalen(bd == sgnDeur.end() ? geen : bd->second, bh == sgnHoofd.end() ? geen : bh->second, v);
        }
        // The edition's message, by name, where the edition leaves something out.
        const auto p = meldingen.find(f->Doc.Naam);
        const std::string verwacht = p == meldingen.end() ? "" : p->second;
        const auto l = deur.LogPerBoerderij.find(f->Doc.Naam);
        const std::string log = l == deur.LogPerBoerderij.end() ? deur.Log : l->second;
        if (!verwacht.empty() && log.find(verwacht) == std::string::npos)
            v.push_back({"melding editie", "\"" + verwacht + "\" niet gezegd"});
        if (verwacht.empty() && log.find("deze invoer wordt in deze editie niet meegerekend") != std::string::npos)
            v.push_back({"melding editie", "een weglating gemeld die de editie niet maakt"});
        // A door that leaves plans of the document out says so, naming how many the document holds.
        const std::string plannen = "bevat " + std::to_string(f->Kvks.size()) + " plannen";
        if (std::any_of(v.begin(), v.end(), [](const TVerschil& x) { return x.Wat == "plan ontbreekt"; }) &&
            log.find(plannen) == std::string::npos)
            v.push_back({"plan ontbreekt zonder melding", "\"" + plannen + "\" niet gezegd"});
        // A library's run that did not succeed, where every farm the generator writes calculates.
        if (const std::size_t c = log.find("resultaatcode "); c != std::string::npos)
            v.push_back({"resultaat", log.substr(c, log.find('\n', c) - c)});
        for (TVerschil& x : v) uit.push_back({deurNaam, editie, test::FamilieNaam(familie), x.Wat, f->Zaad, x.Detail});
    }
}

// --- what holds of every farm, whatever the door ------------------------------------------------------

// Whether the main job completed a farm's current year, by its line "<plan>: compleet"; a history
// year's own line ("  historie 2 (2023): niet compleet") is that year's, which the run leaves out
// with its message and goes on without.
bool HuidigJaarCompleet(const std::string& log) {
    bool compleet = false;
    for (const std::string& r : deurtest::Regels(log)) {
        const std::size_t begin = r.find_first_not_of(' ');
        if (begin == std::string::npos || r.compare(begin, 9, "historie ") == 0) continue;
        if (r.ends_with(": niet compleet")) return false;
        if (r.ends_with(": compleet")) compleet = true;
    }
    return compleet;
}

// The figures of a calculated farm that hold whatever its paths: every closure residual of the
// farm and soil cycles is exactly 0.00, and no flow, stock, excretion or content of TAN, N or
// P2O5 is negative (balances, surpluses, changes in stock and emissions of carbon may be). What
// fails, by field, as the sweep's differences ("kringloop", "negatief").
//
// What the other grazers retain (`vastleg_ovg_*`, and its ratio to the dairy herd's) is no flow
// but a balance term: their intake from the farm's feed less their norm gross excretion, not held
// at zero. Grazers on a feed stream of their own (the farm books none of it) or on feed poorer in
// protein than their norm assumes retain less than nothing; in a cycle it is the term of the
// herd's stock change by which the farm cycle closes on the manure they leave. The dairy herd's
// retention, from body weights and milk, is a flow.
//
// The herd balance's animals out (`kring<n>_veeafv_vee`) is no flow either: the herd's retention
// less milk less the stock change of the livestock, so animals sold less animals bought less what
// the other grazers retain. A farm that buys more than it sells, or keeps grazers that grow and
// sells none, has less than nothing there; the report shows it with the stock change ("vlees").
void EigenschappenVanUitvoer(const deurtest::TVeldenDocument& d, std::vector<TVerschil>& uit) {
    static const std::regex kring("(^|/)(kringbed|kringbod)_check[12]$");
    static const std::regex stroom("(^|_)(pc)?tan(_|$)|excr|vastleg|uitsch|(^|_)vrd|aanv|afv|prod", std::regex::icase);
    static const std::regex geenStroom(
        "voordeel|mut|bal|over|verl|emi|check|minafv|minaan|mestafz|co2|ch4|cgrond|cminer|vastleg_ovg|veeafv_vee",
        std::regex::icase);
    for (const auto& [pad, tekst] : d.Velden) {
        // Only a residual or a negative number is looked at further (thousands of fields a farm).
        const std::string naam = pad.substr(pad.rfind('/') + 1);
        const bool rest = naam.rfind("kringb", 0) == 0;
        if (!rest && (tekst.empty() || tekst[0] != '-')) continue;
        std::string t = tekst;
        std::replace(t.begin(), t.end(), ',', '.');
        if (t.empty() || t.find_first_not_of("-0123456789.") != std::string::npos) continue;
        double waarde = 0;
        try {
            waarde = std::stod(t);
        } catch (const std::exception&) {
            continue;
        }
        if (rest && std::regex_search(naam, kring)) {
            if (waarde != 0) uit.push_back({"kringloop " + naam, pad + " = " + tekst});
        } else if (waarde < 0 && std::regex_search(naam, stroom) && !std::regex_search(naam, geenStroom)) {
            uit.push_back({"negatief " + naam, pad + " = " + tekst});
        }
    }
}

// The properties on a farm's fields: the other grazers' retention and the herd's animals out
// below nothing pass; a negative excretion, dairy herd's retention or milk beside them does not,
// nor a cycle that does not close.
TEST(EigenschappenVanUitvoer, DeVastleggingVanOverigeGraasdierenIsGeenStroom) {
    deurtest::TVeldenDocument d;
    d.Velden = {
        {"PLAN/DUMPFILES/Dmp1/vastleg_ovg_N", "-706"},     // 42 sheep on their own feed
        {"PLAN/DUMPFILES/Dmp1/vastleg_ovg_P", "-94"},
        {"PLAN/DUMPFILES/Dmp3/nvastleg_ovg_mlk", "-5.20"},  // of the herd's 13569 kg N
        {"PLAN/DUMPFILES/Dmp1/vastleg_mlk_N", "13569"},
        {"PLAN/DUMPFILES/Dmp1/excrbr_ovg_N", "706"},
        {"PLAN/DUMPFILES/Dmp6/kring1_veeafv_vee", "-5"},  // 31 heifers bought, 12 cows sold
        {"PLAN/DUMPFILES/Dmp6/kring1_veeafv_mut", "9"},
        {"PLAN/KRINGLOOP/kringbed_check1", "0.00"},
    };
    std::vector<TVerschil> v;
    EigenschappenVanUitvoer(d, v);
    EXPECT_TRUE(v.empty()) << v.front().Wat << ": " << v.front().Detail;

    d.Velden["PLAN/DUMPFILES/Dmp1/vastleg_mlk_P"] = "-2581";
    d.Velden["PLAN/DUMPFILES/Dmp1/excrbr_ovg_N"] = "-706";
    d.Velden["PLAN/DUMPFILES/Dmp6/kring1_veeafv_mlk"] = "-62";
    d.Velden["PLAN/KRINGLOOP/kringbed_check1"] = "-0.04";
    EigenschappenVanUitvoer(d, v);
    std::vector<std::string> wat;
    for (const TVerschil& x : v) wat.push_back(x.Wat);
    EXPECT_EQ(wat, (std::vector<std::string>{"negatief excrbr_ovg_N", "negatief vastleg_mlk_P",
                                             "negatief kring1_veeafv_mlk", "kringloop kringbed_check1"}));
}

// A farm's plans as the sweep pairs them: the current years of a document (an Ombrisk
// document's history years are none of them, a ZUZ document's second plan is one), and each
// signal block with the plan its header names.
TEST(DeurenSweepPlannen, EenDocumentsHuidigeJarenEnHunSignaalblokken) {
    const std::string ombrisk =
        "<ZR013_Input><PLAN><ALGEMEEN><kvk_nummer>55155939</kvk_nummer><historie_nr>0</historie_nr></ALGEMEEN></PLAN>"
        "<PLAN><ALGEMEEN><kvk_nummer>55155939</kvk_nummer><historie_nr>1</historie_nr></ALGEMEEN></PLAN>"
        "<PLAN><ALGEMEEN><kvk_nummer>30412877</kvk_nummer><historie_nr>2</historie_nr></ALGEMEEN></PLAN></ZR013_Input>";
    const std::string zuz = "<ZUZ013_Input><PLAN><ALGEMEEN><kvk_nummer>61820344</kvk_nummer></ALGEMEEN></PLAN>"
                            "<PLAN><ALGEMEEN><kvk_nummer>61820345</kvk_nummer></ALGEMEEN></PLAN></ZUZ013_Input>";
    EXPECT_EQ(deurtest::HuidigeKvks(ombrisk), std::vector<std::string>{"55155939"});
    EXPECT_EQ(deurtest::HuidigeKvks(zuz), (std::vector<std::string>{"61820344", "61820345"}));

    const auto blokken = deurtest::SignaalBlokken(
        "/m/docs/zuz_21.xml\n\tInvoer\t11223\n\n/m/docs/zuz_21.xml (plan 2)\n\tResult\t23111\n"
        "/m/Multi/Melkveebedrijf 2025 locatie 2_3.tvn\n\tInvoer\t11222\n");
    ASSERT_EQ(blokken.size(), 3u);
    EXPECT_EQ(std::make_tuple(blokken[0].Stam, blokken[0].Plan, blokken[0].Regels),
              std::make_tuple(std::string("zuz_21"), 1, std::vector<std::string>{"\tInvoer\t11223"}));
    EXPECT_EQ(std::make_tuple(blokken[1].Stam, blokken[1].Plan), std::make_tuple(std::string("zuz_21"), 2));
    EXPECT_EQ(std::make_tuple(blokken[2].Stam, blokken[2].Plan), std::make_tuple(std::string("Melkveebedrijf 2025 locatie 2_3"), 1));
}

// What holds of each farm whatever the door: GOED at the check if and only if the run
// completes; the figures' own properties; and the farm saved as a native file and
// opened again gives the document's figures, history years included (door "tvn").
void EigenschappenPerBoerderij(const fs::path& docs, const fs::path& map, const std::vector<const TBoerderij*>& alle,
                               const TAntwoord& hoofd, const std::string& naam, TFamilie familie,
                               const std::map<std::string, std::string>& meldingen, std::vector<TGevonden>& gevonden,
                               std::set<std::tuple<std::string, std::string, std::uint64_t>>& gelopen) {
    const TControle c = Controle(docs, alle, map / ("tvn_" + naam), familie == TFamilie::navigator);
    std::vector<const TBoerderij*> bewaard;
    for (const TBoerderij* f : alle) {
        const auto l = hoofd.LogPerBoerderij.find(f->Doc.Naam);
        const std::string log = l == hoofd.LogPerBoerderij.end() ? "" : l->second;
        const bool compleet = HuidigJaarCompleet(log);
        std::vector<TVerschil> v;
        const auto g = c.Goed.find(f->Doc.Naam);
        if (g == c.Goed.end()) v.push_back({"goed-compleet", "de controle gaf geen oordeel"});
        else if (g->second != compleet)
            v.push_back({"goed-compleet", std::string(g->second ? "GOED" : "ONGELDIG") + " bij de controle, de run " +
                                              (compleet ? "compleet" : "niet compleet")});
        if (const auto d = hoofd.Documenten.find(f->Doc.Naam); compleet && d != hoofd.Documenten.end())
            EigenschappenVanUitvoer(d->second, v);
        for (TVerschil& x : v) gevonden.push_back({"eigenschap", naam, test::FamilieNaam(familie), x.Wat, f->Zaad, x.Detail});
        gelopen.insert({"eigenschap", naam, f->Zaad});
        // A document of two plans is saved as two native files, reopened each on its own.
        if (const auto b = c.Bestanden.find(f->Doc.Naam); compleet && b != c.Bestanden.end() && b->second.size() == f->Kvks.size())
            bewaard.push_back(f);
    }
    // The main job on the saved native files, against itself on the documents.
    const fs::path tvn = map / ("tvn_" + naam), uit = map / ("reken_tvn_" + naam);
    std::string opdracht = Aanhalen(TOLVANE_REKEN) + " --editie " + naam + " --uit " + Aanhalen(uit) + " --dump bedrijven.dmp";
    for (const TBoerderij* f : bewaard)
        for (const std::string& b : c.Bestanden.at(f->Doc.Naam)) opdracht += " " + Aanhalen(tvn / b);
    fs::create_directories(uit);
    if (!bewaard.empty()) Voer(opdracht + " > " + Aanhalen(uit.string() + ".log") + " 2>&1");
    TAntwoord heropend;
    for (const TBoerderij* f : bewaard) {
        for (const std::string& b : c.Bestanden.at(f->Doc.Naam))
            heropend.PlanDocumenten[f->Doc.Naam].push_back(
                deurtest::VeldenVanDocument(Lees(uit / (fs::path(b).stem().string() + "_out.xml"))));
        heropend.LogPerBoerderij[f->Doc.Naam] = "";
    }
    heropend.Dumps.Voeg(uit / "bedrijven.dmp");
    Vergelijk(heropend, hoofd, "tvn", naam, familie, bewaard, meldingen, gevonden);
    for (const TBoerderij* f : bewaard) gelopen.insert({"tvn", naam, f->Zaad});
}

// --- known differences -----------------------------------------------------------------------------

// A difference the doors show today, with the point that explains it or the subject of the
// issue it waits on. Each field is a regular expression: the door ("venster", "batch", "tvn" (the
// saved native file through the main job), "drelmo", "saltek", "fenrow", and "eigenschap" for
// what a farm's own figures must hold), the edition, the family, the farm's paths (searched in
// the generator's list of the paths a farm takes, so that a cause is held to the farms that have
// it) and what differs ("uitvoer PLAN/...", "dmp3 kolom", "sgn", "melding editie", "resultaat",
// "kringloop ...", "negatief ...", "goed-compleet").
struct TBekend {
    const char* Deur;
    const char* Editie;
    const char* Familie;
    const char* Paden;
    const char* Wat;
    const char* Punt;
    const char* Waarom;
    // Met on the rolling window's farms only: the fixed sweep does not ask the row to show.
    bool AlleenVerdereZaden = false;
};

constexpr TBekend kBekendeVerschillen[] = {
    // --- point 3: the window's ranges ------------------------------------------------------------
    {"reken", ".*", "zuz", "\\bbuiten-vensterbereik\\b", "niet compleet", "3",
     "a ZUZ farm's milk urea below the window's range, refused at every door naming the element and the range"},
    {"saltek", ".*", "zuz", "\\bbuiten-vensterbereik\\b", "resultaat|uitvoer ResultVal", "3",
     "the same farm refused by the library (code 25) as by the main job (99 in its document)"},
    // --- a library ----------------------------------------------------------------------------
    {"drelmo", ".*", "ombrisk", "\\bhistorie-", "uitvoer PLAN/SIGNALERINGEN/SgnInv/.*", "ontwerp",
     "a library's signal rules lack the rules on begin stocks against last year's end stocks"},
    {"drelmo|saltek", "vum_intern|zuz_intern", ".*", "", "dmp1 factorid|uitvoer .*/Dmp1/factorid", "ontwerp",
     "the active factor set's column, which only the program's own dump writes: a library has no factor sets"},
    {"opslaanals", ".*", ".*", "", "dmp\\d naaminv|uitvoer .*/naaminv|uitvoer PLAN(\\[\\d\\])?/(ALGEMEEN/)?plannaam", "ontwerp",
     "saved under a name of the user's own, the plan is that file's, as opening it names it"},
    {"drelmo", ".*", "ombrisk", "\\bschema-12\\b", "dmp\\d rij", "ontwerp",
     "the library's reader of schema 12 takes no dump name from the header (those of 11 and 13 do): no dump tables"},
    {"tvn|batch|batch-natief", ".*", ".*", "\\bnaam-gedeeld\\b",
     "dmp\\d naaminv|uitvoer .*/naaminv|uitvoer PLAN(\\[\\d\\])?/(ALGEMEEN/)?plannaam", "ontwerp",
     "two farms of one plan name saved side by side as native files: the second takes a counter (\"_2\") so that it "
     "overwrites neither, and its plan is that file's name, as opening it names it"},
    {".*", ".*", ".*", "\\bnaam-gedeeld\\b", "dmp\\d naaminv|uitvoer .*/naaminv", "ontwerp",
     "two farms of one plan name in one run: a key met before takes a counter (\"_2\") so that every table's rows stay "
     "each farm's own; a door of one farm at a time (the window, a library) gives none, and the counter follows the "
     "door's order of farms"},
    // --- a ZUZ document of several plans ------------------------------------------------------------
    {"venster|saltek", ".*", "zuz", "\\btwee-plannen\\b", "plan ontbreekt", "ontwerp",
     "a ZUZ document of two plans: the window reads its first plan and Saltek calculates only that one, each saying that "
     "it leaves the second out (\"bevat 2 plannen\"); the main job and the batch calculate both"},
    {"opslaanals", ".*", "zuz", "\\btwee-plannen\\b", "plan ontbreekt( zonder melding)?", "ontwerp",
     "Save As writes the one plan the window holds, which the window said when it read the document: the native file "
     "opened again is that plan alone"},
    {"tvn|batch|batch-natief", ".*", "zuz", "\\bnaam-lang\\b.*\\btwee-plannen\\b",
     "dmp1 naaminv|uitvoer PLAN/ALGEMEEN/plannaam|uitvoer PLAN/DUMPFILES/Dmp1/naaminv", "ontwerp",
     "two plans of one document whose names meet once the reader cuts them at 50 characters: the native file of the "
     "second takes a counter (\"_2\") so that it overwrites neither, and its plan is that file's name, as opening it "
     "names it"},
};

struct TBekendRegex {
    std::regex Deur, Editie, Familie, Paden, Wat;
};

const std::vector<TBekendRegex>& BekendeRegexen() {
    static const std::vector<TBekendRegex> r = [] {
        std::vector<TBekendRegex> v;
        for (const TBekend& b : kBekendeVerschillen)
            v.push_back({std::regex(b.Deur), std::regex(b.Editie), std::regex(b.Familie), std::regex(b.Paden), std::regex(b.Wat)});
        return v;
    }();
    return r;
}

// The rows that explain a difference, the first first; none when no row does. A farm at a door
// differs in thousands of fields: the rows of its door, edition, family and paths are found once.
std::vector<int> BekendeRijen(const TGevonden& g, const std::string& paden) {
    const auto& r = BekendeRegexen();
    static std::map<std::string, std::vector<std::size_t>> kandidaten;
    const std::string sleutel = g.Deur + '\x1f' + g.Editie + '\x1f' + g.Familie + '\x1f' + paden;
    auto k = kandidaten.find(sleutel);
    if (k == kandidaten.end()) {
        std::vector<std::size_t> v;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (std::regex_match(g.Deur, r[i].Deur) && std::regex_match(g.Editie, r[i].Editie) &&
                std::regex_match(g.Familie, r[i].Familie) && std::regex_search(paden, r[i].Paden))
                v.push_back(i);
        k = kandidaten.emplace(sleutel, std::move(v)).first;
    }
    std::vector<int> rijen;
    for (const std::size_t i : k->second)
        if (std::regex_match(g.Wat, r[i].Wat)) rijen.push_back(static_cast<int>(i));
    return rijen;
}

// --- the sweep -------------------------------------------------------------------------------------

class DeurenSweep : public ::testing::TestWithParam<TFamilie> {};

TEST_P(DeurenSweep, ElkeDeurGeeftHetAntwoordVanHetHoofdprogramma) {
    const TFamilie familie = GetParam();
    if (const char* f = std::getenv("TOLVANE_DEUREN_FAMILIES"); f && *f && std::string(f).find(test::FamilieNaam(familie)) == std::string::npos)
        GTEST_SKIP() << "familie niet gevraagd";
    bool vast = true;
    const std::vector<std::uint64_t> zaden = ZadenUitOmgeving(vast);
    test::TMapVoorTest map("tolvane_deuren");
    const auto start = std::chrono::steady_clock::now();

    std::vector<TBoerderij> farms;
    for (std::uint64_t z : zaden) {
        test::TBoerderijOpties o;
        o.BuitenVensterbereik = BuitenBereik(z);
        TBoerderij f{z, test::GenereerBoerderij(z, familie, o), {}, {}, {}, {}};
        f.Gelezen = GelezenPlan(f.Doc.Tekst);
        o.ZonderExtra = true;
        f.ZonderExtra = test::GenereerBoerderij(z, familie, o);
        f.ZetKvks();
        farms.push_back(std::move(f));
    }

    auto schrijfDocs = [&](const fs::path& docs, bool zonderExtra) {
        fs::create_directories(docs);
        for (const TBoerderij& f : farms) {
            const test::TGegenereerdeBoerderij& d = zonderExtra ? f.ZonderExtra : f.Doc;
            test::Schrijf((docs / f.Bestand()).string(), d.Tekst);
            for (const test::TBoerderijBestand& h : d.Historie) test::Schrijf((docs / h.Naam).string(), h.Tekst);
        }
    };

    std::vector<TGevonden> gevonden;
    std::set<std::tuple<std::string, std::string, std::uint64_t>> gelopen;  // door, edition, seed
    TAntwoord volledig;  // the main job in the family's full edition
    const std::vector<TRelease> edities = EditiesVan(familie);
    std::map<std::string, std::string> opgeslagen;  // by farm, the native file the window's Save As wrote
    const char* gevraagd = std::getenv("TOLVANE_DEUREN_EDITIES");
    const std::string keuze = gevraagd ? gevraagd : "";
    for (std::size_t e = 0; e < edities.size(); ++e) {
        const TRelease editie = edities[e];
        const std::string naam = NaamVan(editie);
        // The farms of this edition: every one in the full edition (and in every edition when
        // asked), every other one in one more edition by turns.
        std::vector<const TBoerderij*> alle;
        for (std::size_t i = 0; i < farms.size(); ++i)
            if (e == 0 || keuze == "alle" || (keuze.empty() && InRotatie(i, e, edities.size())) ||
                ("," + keuze + ",").find("," + naam + ",") != std::string::npos)
                alle.push_back(&farms[i]);
        if (alle.empty()) continue;
        const fs::path docs = map / ("docs_" + naam);
        schrijfDocs(docs, false);
        std::map<std::string, std::string> meldingen;
        for (const TBoerderij* f : alle) meldingen[f->Doc.Naam] = EditieMeldingVan(*f, editie);
        const TAntwoord hoofd = Hoofdprogramma(docs, alle, naam, map / ("reken_" + naam));
        if (e == 0) volledig = hoofd;
        const TAntwoord venster = Venster(map / ("venster_" + naam), alle, naam);
        // The navigator batch (over native files of two sets each, a signal list all it writes)
        // costs the most of any door: in the fixed sweep it takes every other farm.
        std::vector<const TBoerderij*> batchFarms;
        for (std::size_t i = 0; i < alle.size(); ++i)
            if (!(keuze.empty() && familie == TFamilie::navigator && e == 0) || i % 2 == 0) batchFarms.push_back(alle[i]);
        std::vector<const TBoerderij*> gegeven;
        const TAntwoord batch = Batch(docs, batchFarms, naam, gegeven);
        Vergelijk(venster, hoofd, "venster", naam, familie, alle, meldingen, gevonden);
        Vergelijk(batch, hoofd, "batch", naam, familie, gegeven, meldingen, gevonden);
        for (const TBoerderij* f : alle) gelopen.insert({"venster", naam, f->Zaad});
        for (const TBoerderij* f : gegeven) gelopen.insert({"batch", naam, f->Zaad});
        // In the full edition also the batch as it starts, without "XML" (the navigator's runs so
        // already), over native files, the tool's dump and signal list and the window's Save As:
        // in the fixed sweep on every other farm, as each costs a batch or a window of its own.
        std::vector<const TBoerderij*> halve;
        for (std::size_t i = 0; i < alle.size(); ++i)
            if (!keuze.empty() || i % 2 == 0) halve.push_back(alle[i]);
        if (e == 0 && familie != TFamilie::navigator) {
            const fs::path kopie = map / ("docs_zonder_xml_" + naam);
            schrijfDocs(kopie, false);
            const TAntwoord zonderXml = Batch(kopie, halve, naam, gegeven, true);
            Vergelijk(zonderXml, hoofd, "batch-zonder-xml", naam, familie, gegeven, meldingen, gevonden);
            for (const TBoerderij* f : gegeven) gelopen.insert({"batch-zonder-xml", naam, f->Zaad});
            // And over the farms' native files, which the full edition's batch can take too.
            const fs::path natief = map / ("docs_natief_" + naam);
            schrijfDocs(natief, false);
            const TAntwoord overNatief = Batch(natief, halve, naam, gegeven, false, true);
            Vergelijk(overNatief, hoofd, "batch-natief", naam, familie, gegeven, meldingen, gevonden);
            for (const TBoerderij* f : gegeven) gelopen.insert({"batch-natief", naam, f->Zaad});
        }
        // The window's Save As to another folder and name in the full edition; the copy opened
        // again there and in each other edition its farm meets (door "opslaanals").
        if (e == 0) opgeslagen = OpslaanAls(map / "opslaanals", halve, naam);
        {
            const TAntwoord heropend = Heropend(map / ("heropend_" + naam), alle, naam, opgeslagen);
            std::vector<const TBoerderij*> bewaard;
            for (const TBoerderij* f : alle)
                if (opgeslagen.count(f->Doc.Naam)) bewaard.push_back(f);
            Vergelijk(heropend, hoofd, "opslaanals", naam, familie, bewaard, meldingen, gevonden);
            for (const TBoerderij* f : bewaard) gelopen.insert({"opslaanals", naam, f->Zaad});
        }
        if (e == 0) {
            const TAntwoord tool = Gereedschap(docs, halve, naam, map / ("tool_" + naam));
            Vergelijk(tool, hoofd, "tool", naam, familie, halve, meldingen, gevonden);
            for (const TBoerderij* f : halve) gelopen.insert({"tool", naam, f->Zaad});
        }
        // Every farm the generator writes calculates: in the family's full edition the main job
        // completes each, so that no door agrees with it on a farm that nobody calculated. A farm
        // it refuses is a difference like any other ("reken", "niet compleet").
        if (e == 0)
            for (const TBoerderij* f : alle) {
                const auto l = hoofd.LogPerBoerderij.find(f->Doc.Naam);
                std::string log = l == hoofd.LogPerBoerderij.end() ? "" : l->second;
                gelopen.insert({"reken", naam, f->Zaad});
                const bool compleet = HuidigJaarCompleet(log);
                if (!compleet) {
                    std::replace(log.begin(), log.end(), '\n', ' ');
                    gevonden.push_back({"reken", naam, test::FamilieNaam(familie), "niet compleet", f->Zaad, log});
                }
            }
        if (e == 0) EigenschappenPerBoerderij(docs, map.Pad(), alle, hoofd, naam, familie, meldingen, gevonden, gelopen);
    }
    // The library as the family's full edition, against the main job on the document as the
    // library reads it (no section EXTRA, which a library says it leaves out).
    {
        std::vector<const TBoerderij*> alle;
        for (const TBoerderij& f : farms) alle.push_back(&f);
        const std::string naam = NaamVan(edities[0]);
        // The main job's answer in the full edition, but for the farms whose document a library
        // reads otherwise: those again, without EXTRA.
        const fs::path docs = map / "docs_bibliotheek";
        schrijfDocs(docs, true);
        std::vector<const TBoerderij*> anders;
        // With them the farms of their plan names: their dump rows share a key.
        std::set<std::string> namen;
        for (const TBoerderij* f : alle)
            if (f->Doc.Tekst != f->ZonderExtra.Tekst) namen.insert(f->PlanNaam());
        for (const TBoerderij* f : alle)
            if (f->Doc.Tekst != f->ZonderExtra.Tekst || namen.count(f->PlanNaam())) anders.push_back(f);
        TAntwoord hoofd = volledig;
        if (!anders.empty()) {
            const TAntwoord zonder = Hoofdprogramma(docs, anders, naam, map / "reken_bibliotheek");
            for (const TBoerderij* f : anders) {
                hoofd.Documenten[f->Doc.Naam] = zonder.Documenten.at(f->Doc.Naam);
                hoofd.LogPerBoerderij[f->Doc.Naam] = zonder.LogPerBoerderij.count(f->Doc.Naam) ? zonder.LogPerBoerderij.at(f->Doc.Naam) : "";
            }
            hoofd.Dumps.VervangRijen(zonder.Dumps);
        }
        std::map<std::string, std::string> meldingen;
        // Only a farm calculated with the cycle reads EXTRA at any door; without it (optie1) no
        // door, the library neither, has anything of it to leave out.
        for (const TBoerderij& f : farms)
            if (std::regex_search(f.Doc.Paden, std::regex("\\bEXTRA\\b")) && !std::regex_search(f.Doc.Paden, std::regex("\\boptie1\\b")))
                meldingen[f.Doc.Naam] = "EXTRA (aangepaste gewichten, pensfermentatie, methaanoxidatie) wordt in een rekenbibliotheek niet meegerekend";
        const char* bib = familie == TFamilie::ombrisk ? "drelmo" : familie == TFamilie::zuz ? "saltek" : "fenrow";
        const TAntwoord b = Bibliotheek(map / "bibliotheek", alle, familie);
        Vergelijk(b, hoofd, bib, naam, familie, alle, meldingen, gevonden);
        for (const TBoerderij* f : alle) gelopen.insert({bib, naam, f->Zaad});
    }

    // Each difference explained by a row of the table, or not; by door, edition and what, with
    // the seeds that show it.
    std::map<std::uint64_t, std::string> paden;
    for (const TBoerderij& f : farms) paden[f.Zaad] = f.Doc.Paden;
    struct TCel {
        std::set<std::uint64_t> Zaden;
        std::string Detail;
        int Rij;
    };
    std::map<std::tuple<std::string, std::string, std::string, int>, TCel> cellen;
    std::map<int, std::set<std::uint64_t>> geraakt;
    for (const TGevonden& g : gevonden) {
        const std::vector<int> rijen = BekendeRijen(g, paden[g.Zaad]);
        const int rij = rijen.empty() ? -1 : rijen.front();
        TCel& c = cellen[{g.Deur, g.Editie, g.Wat, rij}];
        c.Rij = rij;
        c.Zaden.insert(g.Zaad);
        if (c.Detail.empty()) c.Detail = g.Detail;
        for (int i : rijen) geraakt[i].insert(g.Zaad);
    }
    const auto lijst = [](const std::set<std::uint64_t>& z) {
        std::string t;
        for (std::uint64_t i : z) t += (t.empty() ? "" : " ") + std::to_string(i);
        return t;
    };
    if (const char* v = std::getenv("TOLVANE_DEUREN_VERSLAG"); v && *v) {
        std::ofstream out(std::string(v) + "." + test::FamilieNaam(familie) + ".txt");
        for (const auto& [z, p] : paden) out << "zaad\t" << z << "\t" << p << "\n";
        for (const auto& [k, c] : cellen)
            out << std::get<0>(k) << "\t" << std::get<1>(k) << "\t" << std::get<2>(k) << "\t"
                << (c.Rij < 0 ? std::string("nieuw") : std::string("bekend: ") + kBekendeVerschillen[c.Rij].Punt) << "\tzaden "
                << lijst(c.Zaden) << "\t" << c.Detail << "\n";
    }
    int getoond = 0;
    for (const auto& [k, c] : cellen)
        if (c.Rij < 0 && getoond++ < 60)
            ADD_FAILURE() << "verschil dat geen bekend verschil is: " << std::get<0>(k) << ", " << std::get<1>(k) << ", "
                          << std::get<2>(k) << " (zaden " << lijst(c.Zaden) << "): " << c.Detail << "\n  paden van zaad "
                          << *c.Zaden.begin() << ": " << paden[*c.Zaden.begin()];
    // On the fixed seeds every row of the family's that a farm of its paths met at its door and
    // edition must still show: a row that none shows is a difference mended, and leaves the table.
    const bool vasteSweep = vast && keuze.empty();
    if (vasteSweep)
        for (std::size_t i = 0; i < std::size(kBekendeVerschillen); ++i) {
            const TBekend& b = kBekendeVerschillen[i];
            const TBekendRegex& r = BekendeRegexen()[i];
            if (!*b.Deur || b.AlleenVerdereZaden || !std::regex_match(test::FamilieNaam(familie), r.Familie)) continue;
            bool ontmoet = false;
            for (const auto& [deur, editie, zaad] : gelopen)
                ontmoet = ontmoet || (std::regex_match(deur, r.Deur) && std::regex_match(editie, r.Editie) &&
                                      std::regex_search(paden[zaad], r.Paden));
            if (ontmoet && !geraakt.count(static_cast<int>(i)))
                ADD_FAILURE() << "bekend verschil komt niet meer voor, haal het uit de tabel: " << b.Deur << ", " << b.Editie
                              << ", " << b.Paden << ", " << b.Wat << " (" << b.Punt << ": " << b.Waarom << ")";
        }
    if (const char* b = std::getenv("TOLVANE_DEUREN_BEWAAR"); b && *b && fs::create_directories(fs::path(b) / test::FamilieNaam(familie)))
        fs::copy(map.Pad(), fs::path(b) / test::FamilieNaam(familie), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::cout << test::FamilieNaam(familie) << ": " << gevonden.size() << " verschillen in " << cellen.size() << " cellen, "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
}

// --- a rolling window of further seeds ---------------------------------------------------------------

// The properties every farm holds (GOED iff complete, closures, no negative flow, the saved farm
// reopened) on the window's farms, at the main job and the saved native file: the doors that
// cost the most (the window, its batch, the libraries) stay with the fixed seeds. A difference
// in no row of the table fails, naming the seed and the command that runs it through every door.
class RollendVenster : public ::testing::TestWithParam<TFamilie> {};

TEST_P(RollendVenster, ElkeBoerderijHoudtHaarEigenschappen) {
    const TFamilie familie = GetParam();
    if (const char* f = std::getenv("TOLVANE_DEUREN_FAMILIES"); f && *f && std::string(f).find(test::FamilieNaam(familie)) == std::string::npos)
        GTEST_SKIP() << "familie niet gevraagd";
    std::string bron;
    const std::uint64_t begin = test::RollendBegin(TOLVANE_BRON, bron);
    std::cout << test::FamilieNaam(familie) << ": zaden " << begin << "-" << begin + kRollendAantal - 1 << " (" << bron << ")\n";
    test::TMapVoorTest map("tolvane_rollend");
    const TRelease editie = EditiesVan(familie)[0];
    const std::string naam = NaamVan(editie);
    std::vector<TBoerderij> farms;
    for (std::uint64_t z = begin; z < begin + kRollendAantal; ++z) {
        test::TBoerderijOpties o;
        o.BuitenVensterbereik = BuitenBereik(z);
        // Not read in process: the full edition leaves nothing out, so no edition's message.
        TBoerderij f{z, test::GenereerBoerderij(z, familie, o), {}, {}, {}, {}};
        f.ZetKvks();
        farms.push_back(std::move(f));
    }
    const fs::path docs = map / "docs";
    fs::create_directories(docs);
    std::vector<const TBoerderij*> alle;
    std::map<std::string, std::string> meldingen, paden;
    for (const TBoerderij& f : farms) {
        test::Schrijf((docs / f.Bestand()).string(), f.Doc.Tekst);
        for (const test::TBoerderijBestand& h : f.Doc.Historie) test::Schrijf((docs / h.Naam).string(), h.Tekst);
        alle.push_back(&f);
        meldingen[f.Doc.Naam] = EditieMeldingVan(f, editie);
    }
    const TAntwoord hoofd = Hoofdprogramma(docs, alle, naam, map / "reken");
    std::vector<TGevonden> gevonden;
    std::set<std::tuple<std::string, std::string, std::uint64_t>> gelopen;
    for (const TBoerderij* f : alle) {
        const auto l = hoofd.LogPerBoerderij.find(f->Doc.Naam);
        std::string log = l == hoofd.LogPerBoerderij.end() ? "" : l->second;
        if (HuidigJaarCompleet(log)) continue;
        std::replace(log.begin(), log.end(), '\n', ' ');
        gevonden.push_back({"reken", naam, test::FamilieNaam(familie), "niet compleet", f->Zaad, log});
    }
    EigenschappenPerBoerderij(docs, map.Pad(), alle, hoofd, naam, familie, meldingen, gevonden, gelopen);
    std::map<std::uint64_t, const TBoerderij*> perZaad;
    for (const TBoerderij& f : farms) perZaad[f.Zaad] = &f;
    // One failure per seed and door, with what differs (the first few) and the command.
    std::map<std::pair<std::uint64_t, std::string>, std::vector<const TGevonden*>> onbekend;
    for (const TGevonden& g : gevonden)
        if (BekendeRijen(g, perZaad.at(g.Zaad)->Doc.Paden).empty()) onbekend[{g.Zaad, g.Deur}].push_back(&g);
    for (const auto& [sleutel, lijst] : onbekend) {
        std::string wat;
        for (std::size_t i = 0; i < lijst.size() && i < 4; ++i) wat += "\n  " + lijst[i]->Wat + ": " + lijst[i]->Detail.substr(0, 200);
        ADD_FAILURE() << "zaad " << sleutel.first << " (" << test::FamilieNaam(familie) << "), " << sleutel.second << ", "
                      << lijst.size() << " verschillen in geen rij van de tabel:" << wat << "\n  paden: " << perZaad.at(sleutel.first)->Doc.Paden
                      << "\n  opnieuw door elke deur: TOLVANE_DEUREN_ZADEN=" << sleutel.first
                      << " TOLVANE_DEUREN_FAMILIES=" << test::FamilieNaam(familie)
                      << " ctest -R Families/DeurenSweep --output-on-failure\n  dit venster opnieuw: TOLVANE_ROLLEND_ZAAD=" << begin
                      << " ctest -R Families/RollendVenster --output-on-failure";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, RollendVenster, ::testing::Values(TFamilie::ombrisk, TFamilie::zuz, TFamilie::navigator),
                         [](const auto& g) { return std::string(test::FamilieNaam(g.param)); });

INSTANTIATE_TEST_SUITE_P(Families, DeurenSweep, ::testing::Values(TFamilie::ombrisk, TFamilie::zuz, TFamilie::navigator),
                         [](const auto& g) { return std::string(test::FamilieNaam(g.param)); });

}  // namespace
}  // namespace tolvane
