#include "xml/plan_stream.h"

#include <array>
#include <cstring>

#include "model/error.h"
#include "model/report_choice.h"
#include "xml/document.h"
#include "xml/import.h"

namespace tolvane {

namespace {

// Bytes that end an element's name, and those that matter inside a tag; a table, because the cut
// looks at every byte of every tag of a document.
constexpr auto Tabel(std::string_view tekens) {
    std::array<bool, 256> t{};
    for (char c : tekens) t[static_cast<unsigned char>(c)] = true;
    return t;
}
constexpr auto kNaamEinde = Tabel("> \t\n\r/");
constexpr auto kTagTeken = Tabel(">\"'");

// The first occurrence of `naald` ("</NAME") in `t` from `van`. Looked for by the name's first
// letter, which is rare in a document's text, and not by its '<', which starts every tag: a plan
// is tens of kilobytes that are passed over this way once per plan.
std::size_t ZoekEindTag(std::string_view t, std::size_t van, std::string_view naald) {
    constexpr std::size_t npos = std::string_view::npos;
    if (van > t.size() || t.size() - van < naald.size()) return npos;
    const char* begin = t.data();
    const char* eind = begin + t.size();
    const char* p = begin + van + 2;
    while (p < eind) {
        p = static_cast<const char*>(std::memchr(p, naald[2], static_cast<std::size_t>(eind - p)));
        if (!p) return npos;
        const char* kandidaat = p - 2;
        if (static_cast<std::size_t>(eind - kandidaat) >= naald.size() && kandidaat[1] == '/' && kandidaat[0] == '<' &&
            std::memcmp(kandidaat, naald.data(), naald.size()) == 0)
            return static_cast<std::size_t>(kandidaat - begin);
        ++p;
    }
    return npos;
}

// Whether a plan's text may hold an element the recognition of a document looks for: a family's
// header (ZUZALG, ZRALG or QFALG in any case) or a schema number. A part whose plan holds none is
// recognised as the frame alone is; so is the first part when its plan holds none, and the walk
// over the later part can be spared. The headers' first letters are rare in a plan's text, and
// "schema" is looked for by its second: the look costs a fifth of the walk. What merely looks like
// one (in a text, a comment) only costs the walk.
bool KanHerkenningRaken(std::string_view plan) {
    // The text from place i, in any case, is `naam` followed by the end of a name.
    const auto kop = [&](std::size_t i, std::string_view naam) {
        if (plan.size() - i <= naam.size()) return false;
        for (std::size_t k = 0; k < naam.size(); ++k)
            if ((plan[i + k] | 0x20) != naam[k]) return false;
        return kNaamEinde[static_cast<unsigned char>(plan[i + naam.size()])];
    };
    const auto elk = [&](char teken, auto&& treft) {
        const char* p = plan.data();
        const char* const eind = p + plan.size();
        while ((p = static_cast<const char*>(std::memchr(p, teken, static_cast<std::size_t>(eind - p))))) {
            if (treft(static_cast<std::size_t>(p - plan.data()))) return true;
            ++p;
        }
        return false;
    };
    const auto zuzOfZr = [&](std::size_t i) { return kop(i, "zuzalg") || kop(i, "zralg"); };
    const auto qf = [&](std::size_t i) { return kop(i, "qfalg"); };
    // An attribute, which the recognition names (a '=' also stands in some texts: looked at then).
    if (plan.find('=') != std::string_view::npos) return true;
    return elk('z', zuzOfZr) || elk('Z', zuzOfZr) || elk('q', qf) || elk('Q', qf) || elk('c', [&](std::size_t i) {
               return i > 0 && plan[i - 1] == 's' && plan.substr(i + 1, 4) == "hema";
           });
}

}  // namespace

std::optional<std::vector<TTekstDeel>> KindDelen(std::string_view t, std::string_view naam) {
    constexpr std::size_t npos = std::string_view::npos;
    std::vector<TTekstDeel> delen;
    std::size_t p = 0;
    int diepte = 0;
    bool wortel = false;
    const std::string eindTagNaam = "</" + std::string(naam);
    auto tot = [&](std::string_view eind) {
        const std::size_t e = t.find(eind, p);
        if (e == npos) return false;
        p = e + eind.size();
        return true;
    };
    while ((p = t.find('<', p)) != npos) {
        const char tweede = p + 1 < t.size() ? t[p + 1] : '\0';
        if (tweede == '!' || tweede == '?') {
            const std::string_view rest = t.substr(p);
            if (rest.starts_with("<!--")) {
                if (!tot("-->")) return std::nullopt;
            } else if (rest.starts_with("<![CDATA[")) {
                if (diepte == 0 || !tot("]]>")) return std::nullopt;
            } else if (tweede == '?') {
                if (!tot("?>")) return std::nullopt;
            } else {
                return std::nullopt;
            }
            continue;
        }
        const bool eindTag = tweede == '/';
        std::size_t q = p + (eindTag ? 2 : 1);
        const std::size_t naamBegin = q;
        while (q < t.size() && !kNaamEinde[static_cast<unsigned char>(t[q])]) ++q;
        const std::string_view tag = t.substr(naamBegin, q - naamBegin);
        if (tag.empty()) return std::nullopt;
        // To the end of the tag; a '>' inside an attribute's value is not it.
        for (;; ++q) {
            while (q < t.size() && !kTagTeken[static_cast<unsigned char>(t[q])]) ++q;
            if (q >= t.size()) return std::nullopt;
            if (t[q] == '>') break;
            if ((q = t.find(t[q], q + 1)) == npos) return std::nullopt;
        }
        const std::size_t na = q + 1;
        if (eindTag) {
            if (diepte == 0) return std::nullopt;
            --diepte;
        } else {
            const bool leeg = t[q - 1] == '/';
            if (diepte == 0) {
                if (wortel) return std::nullopt;
                wortel = true;
            }
            if (diepte == 1 && tag == naam && !leeg) {
                // Inside a sought child only its end tag is looked for, the first one: one that
                // is not (in a comment, a section or a value) leaves the real one behind as an
                // end tag without its start, which fails the cut.
                for (std::size_t e = na;; ++e) {
                    e = ZoekEindTag(t, e, eindTagNaam);
                    if (e == npos) return std::nullopt;
                    std::size_t r = e + eindTagNaam.size();
                    while (r < t.size() && (t[r] == ' ' || t[r] == '\t' || t[r] == '\n' || t[r] == '\r')) ++r;
                    if (r < t.size() && t[r] == '>') {
                        delen.push_back({p, r + 1});
                        p = r + 1;
                        break;
                    }
                }
                continue;
            }
            if (diepte == 1 && tag == naam) delen.push_back({p, na});
            if (!leeg) ++diepte;
        }
        p = na;
    }
    if (diepte != 0 || !wortel) return std::nullopt;
    return delen;
}

void TPlanStroom::LaadDeel(xml::Document& doc, std::size_t i) const {
    const TDeel& d = plannen_[i];
    const std::string_view raam = raam_;
    doc.LaadTekstUit({raam.substr(0, d.Plek),
                      std::string_view(tekst_).substr(d.Bereik.Begin, d.Bereik.Eind - d.Bereik.Begin),
                      raam.substr(d.Plek)});
}

std::unique_ptr<TPlan> TPlanStroom::Lees(std::size_t i) const {
    xml::Document doc;
    LaadDeel(doc, i);
    TPlanLijst een;
    TRapportage rapportage;
    lezer_(true, een, doc, &rapportage, nullptr, normen_, opties_);
    if (een.size() != 1) throw EFout("Het deel van plan " + std::to_string(i + 1) + " geeft geen plan");
    return std::move(een.front());
}

bool TPlanStroom::Open(std::string tekst, TNormen* normen, std::size_t bewaard) {
    plannen_.clear();
    raam_.clear();
    historie_[0].reset();
    historie_[1].reset();
    lezer_ = nullptr;
    opties_ = StandaardZR013Opties();
    rapportage_ = TRapportage();
    // A library reads its first plan only, and gives its messages to a list.
    if (opties_.Bibliotheek || tekst.size() > xml::kMaxDocumentGrootte) return false;
    const auto delen = KindDelen(tekst, "PLAN");
    if (!delen || delen->empty() || delen->size() > static_cast<std::size_t>(kMaxPlannen)) return false;
    std::size_t vorige = 0;
    for (const TTekstDeel& d : *delen) {
        raam_.append(tekst, vorige, d.Begin - vorige);
        plannen_.push_back({d, raam_.size(), {}, 0, nullptr});
        vorige = d.Eind;
    }
    raam_.append(tekst, vorige);
    tekst_ = std::move(tekst);
    normen_ = normen;

    // Messages come out only once the document is known to be read this way.
    TOpgehoudenMeldingen opgehouden;
    TXmlHerkenning eerste;
    bool eersteKaal = false;  // the first part's plan holds nothing the recognition looks for
    const auto planTekst = [&](std::size_t i) {
        const TTekstDeel& d = plannen_[i].Bereik;
        return std::string_view(tekst_).substr(d.Begin, d.Eind - d.Begin);
    };
    for (std::size_t i = 0; i < plannen_.size(); ++i) {
        std::unique_ptr<TPlan> plan;
        try {
            xml::Document doc;
            LaadDeel(doc, i);
            // Every part must be the document the whole one is: its family and schema number.
            // (The plan's name, which the recognition also gives, is read with the plan.)
            const bool kaal = i > 0 && eersteKaal && !KanHerkenningRaken(planTekst(i));
            const TXmlHerkenning h = kaal ? eerste : HerkenXML(doc);
            // The whole document's reading refuses these.
            if (!h.VreemdeKop.empty() || !h.AttribuutElement.empty()) return false;
            if (i == 0) {
                eerste = h;
                eersteKaal = !KanHerkenningRaken(planTekst(0));
                TXmlLezer lezer = nullptr;
                for (const TXmlLezerRegel& r : XmlLezers())
                    if (r.Familie == h.Familie && h.Schema >= r.Van && h.Schema <= r.Tot && r.Lezer) {
                        lezer = r.Lezer;
                        break;
                    }
                if (lezer == static_cast<TXmlLezer>(&LeesXML_ZR013))
                    lezer_ = &LeesXML_ZR013;
                else if (lezer == static_cast<TXmlLezer>(&LeesXML_ZR012))
                    lezer_ = &LeesXML_ZR012;
                else if (lezer == static_cast<TXmlLezer>(&LeesXML_ZR011))
                    lezer_ = &LeesXML_ZR011;
                else
                    return false;
            } else if (h.Familie != eerste.Familie || h.Schema != eerste.Schema) {
                return false;
            }
            TPlanLijst een;
            // One choice over all parts, as the whole document's reading keeps it.
            lezer_(true, een, doc, &rapportage_, nullptr, normen_, opties_);
            if (een.size() != 1) return false;
            plan = std::move(een.front());
        } catch (const std::exception&) {
            return false;
        }
        TDeel& d = plannen_[i];
        d.PlanNaam = plan->PlanNaam;
        d.HistorieNr = plan->Invoer.HistorieNr;
        if ((d.HistorieNr == 1 || d.HistorieNr == 2) && !historie_[d.HistorieNr - 1])
            historie_[d.HistorieNr - 1] = std::move(plan);
        else if (d.HistorieNr == 0 && i < bewaard)
            d.Bewaard = std::move(plan);
    }
    opgehouden.Toon();
    return true;
}

std::unique_ptr<TPlan> TPlanStroom::Neem(std::size_t i) {
    TDeel& d = plannen_.at(i);
    if (d.Bewaard) return std::move(d.Bewaard);
    // Read as when the stream was opened: its messages were given then.
    TOpgehoudenMeldingen stil;
    std::unique_ptr<TPlan> plan = Lees(i);
    if (plan->PlanNaam != d.PlanNaam || plan->Invoer.HistorieNr != d.HistorieNr)
        throw EFout("Plan " + std::to_string(i + 1) + " leest anders dan bij het openen van het document");
    return plan;
}

const TPlan* TPlanStroom::HistoriePlan(std::int32_t jaar) const {
    return jaar == 1 || jaar == 2 ? historie_[jaar - 1].get() : nullptr;
}

}  // namespace tolvane
