#pragma once
// The native input file (".tvn"): the screen input of one plan, or of the two plans of the
// navigator edition, as a flat sequence of tagged values (model/value_stream.h) without a
// header or a plan count. Which layout a plan has is told only by its version, the second
// value of the plan; the reader accepts every layout from version 202305 on, the writer
// writes the newest one.

#include <cstdint>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/messages.h"
#include "model/safe_write.h"
#include "model/screen_input.h"
#include "model/version.h"

namespace tolvane {

// The six-digit version of the running program: year x 100 + release month.
constexpr std::int32_t VersieProgramma = TOLVANE_VERSIE_NUMMER;
// The oldest version whose layout equals the one written now, and the oldest one read.
constexpr std::int32_t VersieHuidigeIndeling = 202601;
constexpr std::int32_t VersieOudsteLeesbaar = 202305;

// What reading a native file needs of the norms: converting old feed codes, numbering the
// feeds of the batches and completing each plan after its values. The norm store provides
// the real ones.
class IInvoerBestandNormen {
public:
    virtual ~IInvoerBestandNormen() = default;
    // Replaces an old feed code in place by its current code, given the record's origin
    // (XML_Type, XML_Schema, Bestand_Versie); a code without a conversion stays as it is.
    virtual void ConverteerVoercode(std::string& code, const TSchermInvoer& invoer) const = 0;
    // Number of the feed with this (non-empty) code within the category, -1 when the
    // category holds no such feed.
    virtual std::int32_t VoerNrVanCode(TvoerCat categorie, const std::string& code) const = 0;
    // The post-read completion of a plan read from a native file, after its values and
    // before its navigator blocks.
    virtual void VoltooiNaLezen(TSchermInvoer& invoer) const = 0;
};

// Writes the screen input of every plan, in list order, in the newest layout; the other
// plan fields are not stored. An empty list gives an empty file. The file is written under
// a temporary name in the same folder, flushed to disk and then renamed over `naam`, so a
// failure never destroys the previous file. Each plan keeps the family of its document
// (FamilieVan) behind the decimal separator. A plan whose Bestand_Versie is older than the
// newest layout is stored with VersieProgramma, so that the file never claims a layout it
// does not have. Failures raise EInOutFout with the system's text. `doel` says what happens to
// what stands at `naam`: an output folder's file is replaced, a user's own file is refused when
// the user may not write it, and a link to it stays a link.
void SchrijfInvoerBestand(const std::string& naam, const TPlanLijst& plannen, TDoelNaam doel = TDoelNaam::Vervangen);

// Reads the plans of a native file and appends them to `plannen`: two in the navigator
// edition, one otherwise (further plans are ignored). Each plan starts from the defaults,
// gets `programma`, `release` and Bestand_Naam = PlanNaam = `naam`, and after its values the
// completion of `normen`; its navigator blocks are read in the navigator edition only. Its
// Familie is the one the file keeps, else xml_qf for a plan with the navigator's mark, else xml_nn.
// - a plan older than version 202305 is refused with a message; it and the plans after it
//   are not added and the call returns normally;
// - a feed code that `normen` does not know gives that batch SoortNr -1 and one message per
//   plan that lists every such batch; the plan is added;
// - any other failure (data ending early, a wrong tag, a corrupt value, a failing
//   completion) raises EFout "Uitlezen tvn-bestand: <naam>\n\n<reason>"; plans appended
//   before it stay in the list, the partly read plan is dropped;
// - a file that cannot be opened raises EInOutFout before anything is read.
// Its messages go through MeldingMetLijst: inside a library they land in `meldingen`.
void LeesInvoerBestand(const std::string& naam, TPlanLijst& plannen, const IInvoerBestandNormen& normen,
                       TRelease release, TProgramma programma, TMeldingen* meldingen = nullptr);

// The values of one plan in the layout of version `indeling`, which is also stored as the
// plan's version. The program always writes the newest layout; older layouts serve to
// check the reading of files written by earlier versions.
std::vector<std::uint8_t> PlanBytesInIndeling(const TSchermInvoer& invoer, std::int32_t indeling);

// The stored fields of a plan as "name=value" lines in the order of the file; batches are
// listed when they are not empty. For inspecting files.
std::vector<std::string> PlanRegels(const TSchermInvoer& invoer);

}  // namespace tolvane
