#pragma once
// Farm documents written from a seed, for tests that hold a property over many farms (two doors
// give the same answer, a check that passes means the run completes). The same seed gives the
// same document on every machine: the draws are our own, never the standard library's
// distributions. A farm takes each section's paths on or off by its seed, with distinct values
// inside the window's ranges and the bands an adviser knows (stocking rate, milk per cow, areas
// that add up, feed and manure that balance), so the check passes it unless an option asks
// otherwise.
//
// Uses nothing of the system: a test program links it beside whatever it tests.

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::test {

enum class TFamilie { ombrisk, zuz, navigator };

struct TBoerderijOpties {
    // History years of an Ombrisk farm: -1 the seed decides; 0 none; 1 held in the document as
    // plans of their own; 2 named by the plan (historie1, historie2) as documents beside it.
    int Historie = -1;
    // Leaves section EXTRA off whatever the seed says (the document as a door that does not
    // read it calculates it).
    bool ZonderExtra = false;
    // One value outside the range the window's control holds it to (a typing error a door may
    // change or refuse, but every door alike): a negative enteric correction, a navigator
    // ammonia target below the window's floor.
    bool BuitenVensterbereik = false;
};

struct TBoerderijBestand {
    std::string Naam;   // file name, beside the document
    std::string Tekst;
};

struct TGegenereerdeBoerderij {
    std::string Naam;                          // file stem of the document: "ombrisk_17"
    std::string Tekst;                         // the document
    std::vector<TBoerderijBestand> Historie;   // the history documents the plan names, to lie beside it
    // Every history year of the farm (held in the document or named) as a document of its own,
    // last year first: what a door that takes earlier years as documents is given.
    std::vector<std::string> HistorieJaren;
    std::string Paden;                         // the paths taken, for a failure's message
};

// The document of family `familie` that seed `zaad` gives.
TGegenereerdeBoerderij GenereerBoerderij(std::uint64_t zaad, TFamilie familie, const TBoerderijOpties& opties = {});

// "ombrisk", "zuz", "navigator".
const char* FamilieNaam(TFamilie familie);

}  // namespace tolvane::test
