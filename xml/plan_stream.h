#pragma once
// An Ombrisk document of many plans read one plan at a time, so that its plans are never all
// held (each takes some 600 KB, its part of the node tree some 300 KB more). The text is cut
// into the root's PLAN elements and what lies around them; each plan is read from a document of
// its own: everything but the other PLANs. Opening reads every plan once, in document order,
// as the whole document is read: its messages come out then, in the same order, a failing plan
// fails the opening, and the name, history number and (for the first plans, and the first plan
// of each history year) the plan itself are kept. A plan not kept is read again when it is
// taken, its messages held back.
//
// A plan's place in the document shows only in the message of a plan that fails before its
// name is read ("Bedrijf <n>"), and such a document is read whole (below).
//
// Opening says false for a document it does not read this way: not an Ombrisk document of a
// schema the import routine reads with the Ombrisk reader, a text the cut does not follow, a
// part that is not well-formed, a plan that fails, too many plans. Nothing has then been shown;
// the caller reads the document whole, which gives the plans and messages it always gave.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/report_choice.h"
#include "model/screen_input.h"
#include "xml/read_zr013.h"

namespace tolvane {

class TNormen;

// Byte range [Begin, Eind) of an element in a document text.
struct TTekstDeel {
    std::size_t Begin = 0, Eind = 0;
    bool operator==(const TTekstDeel&) const = default;
};

// The ranges of the root's child elements named `naam`, in document order; nullopt for a text the
// cut does not follow (a DTD, a tag, comment, section or instruction left open, an end tag
// without its start, more than one root). Names are compared as written.
std::optional<std::vector<TTekstDeel>> KindDelen(std::string_view tekst, std::string_view naam);

// Plans the main job keeps from the first reading of a document: some 20 MB, against some 600 MB
// for all plans of a document of 1,000; a later plan is read again when its turn comes.
constexpr std::size_t kBewaardePlannen = 32;

class TPlanStroom {
public:
    // `tekst` is the document as UTF-8 (AlsUtf8Tekst); the first `bewaard` plans are kept.
    bool Open(std::string tekst, TNormen* normen, std::size_t bewaard);

    std::size_t Aantal() const { return plannen_.size(); }
    std::int32_t HistorieNr(std::size_t i) const { return plannen_.at(i).HistorieNr; }
    // Plan i: the kept one (handed over once), else read again.
    std::unique_ptr<TPlan> Neem(std::size_t i);
    // The document's first plan of history year `jaar`, nullptr when it has none.
    const TPlan* HistoriePlan(std::int32_t jaar) const;
    // The document's report choice, as reading the whole document gives it.
    const TRapportage& Rapportage() const { return rapportage_; }

private:
    struct TDeel {
        TTekstDeel Bereik;
        std::size_t Plek = 0;  // where it stands in the frame
        std::string PlanNaam;
        std::int32_t HistorieNr = 0;
        std::unique_ptr<TPlan> Bewaard;
    };
    using TLezer = void (*)(bool, TPlanLijst&, xml::Document&, TRapportage*, TMeldingen*, TNormen*,
                            const TZR013Opties&);

    // The document of plan i alone, loaded into `doc`; the plan read from it.
    void LaadDeel(xml::Document& doc, std::size_t i) const;
    std::unique_ptr<TPlan> Lees(std::size_t i) const;

    std::string tekst_;
    std::string raam_;  // the text without its PLANs
    std::vector<TDeel> plannen_;
    std::unique_ptr<TPlan> historie_[2];
    TNormen* normen_ = nullptr;
    TLezer lezer_ = nullptr;
    TZR013Opties opties_;
    TRapportage rapportage_;
};

}  // namespace tolvane
