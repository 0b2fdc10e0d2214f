#include "xml/import.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string_view>
#include <pugixml.hpp>

#include "model/encoding.h"
#include "model/error.h"
#include "xml/binding.h"
#include "xml/read_qf.h"
#include "xml/read_zr013.h"
#include "xml/read_zuz.h"

namespace tolvane {

namespace {

// Readers are filled in as they are built; until then their versions count as unknown.
constexpr TXmlLezerRegel kLezers[] = {
    {xml_zuz, 1200, 1299, LeesXML_ZUZ012},
    {xml_zuz, 1300, 1399, LeesXML_ZUZ013},
    {xml_zr, 1100, 1199, LeesXML_ZR011},
    {xml_zr, 1200, 1299, LeesXML_ZR012},
    {xml_zr, 1300, 1399, LeesXML_ZR013},
    {xml_qf, 1200, 1299, LeesXML_QF012},
    {xml_qf, 1300, 1399, LeesXML_QF013},
};

// The texts of a family's unknown-version message.
struct FamilieTekst {
    TxmlType Familie;
    const char* Afkorting;
    const char* Bereik;
};
constexpr FamilieTekst kFamilieTeksten[] = {
    {xml_zuz, "ZUZ", "1200-1399"},
    {xml_zr, "ZR", "1100-1399"},
    {xml_qf, "QF", "1200-1399"},
};

// All text directly or deeper inside an element, in document order: a text an element holds
// itself (a part of a document cut into plans) comes before its children.
std::string TekstInhoud(const pugi::xml_node& el) {
    std::string t = el.value();
    for (pugi::xml_node k = el.first_child(); k;) {
        const pugi::xml_node_type soort = k.type();
        if (soort == pugi::node_pcdata || soort == pugi::node_cdata || soort == pugi::node_element) t += k.value();
        if (k.first_child()) {
            k = k.first_child();
            continue;
        }
        while (k && k != el && !k.next_sibling()) k = k.parent();
        if (!k || k == el) break;
        k = k.next_sibling();
    }
    return t;
}

// A heading: the name, lower-case letters read as capitals, and no attributes. The name and its
// length are the caller's: every element of a document is asked.
bool IsKop(const pugi::xml_node& el, const char* naam, std::size_t lengte, std::string_view kop) {
    if (lengte != kop.size()) return false;
    for (std::size_t i = 0; i < lengte; ++i) {
        char c = naam[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != kop[i]) return false;
    }
    return !el.first_attribute();
}

}  // namespace

std::span<const TXmlLezerRegel> XmlLezers() { return kLezers; }

namespace {

// Looks at every node of a document in document order. The walk runs inside the parser's
// library; for most nodes one look at the first character of the name settles that they are
// none of the elements sought.
struct HerkenningsWandelaar final : pugi::xml_tree_walker {
    pugi::xml_node zuz, zr, qf;  // the first header of each family
    pugi::xml_node schema, plannaam;

    pugi::xml_node metAttribuut;
    pugi::xml_attribute attribuut;

    bool for_each(pugi::xml_node& k) override {
        const char* naam = k.name();  // "" for text nodes
        if (!metAttribuut && k.first_attribute() && k.type() == pugi::node_element)
            for (pugi::xml_attribute a = k.first_attribute(); a; a = a.next_attribute()) {
                const std::string_view n = a.name();
                if (n == "xmlns" || n.starts_with("xmlns:") || n.starts_with("xsi:")) continue;
                metAttribuut = k, attribuut = a;
                break;
            }
        switch (naam[0]) {
            case 'Z': case 'z': case 'Q': case 'q': case 's': case 'p': break;
            default: return true;
        }
        if (k.type() != pugi::node_element) return true;
        const std::size_t lengte = std::strlen(naam);
        if (!zuz && IsKop(k, naam, lengte, "ZUZALG")) zuz = k;
        if (!zr && IsKop(k, naam, lengte, "ZRALG")) zr = k;
        if (!qf && IsKop(k, naam, lengte, "QFALG")) qf = k;
        if (!schema && lengte == 6 && std::strcmp(naam, "schema") == 0) schema = k;
        if (!plannaam && lengte == 8 && std::strcmp(naam, "plannaam") == 0) plannaam = k;
        return true;
    }
};

}  // namespace

TXmlHerkenning HerkenXML(const xml::Document& doc) {
    HerkenningsWandelaar w;
    pugi::xml_node wortel = doc.Pugi();  // the walk only reads
    wortel.traverse(w);
    const pugi::xml_node schema = w.schema, plannaam = w.plannaam;
    TXmlHerkenning h;
    // The later family wins, so a document with both ZRALG and QFALG is a navigator document;
    // but a root of a family's own ("ZR013_Input") that holds its own header is that family,
    // whatever a section inside it holds: a stray navigator header in a farm document would
    // otherwise hand the farm to the navigator reader, which fails on the root with an internal
    // text. The other header is named, for the import to refuse or pass over.
    const TxmlType vanWortel = FamilieVanWortel(doc.Pugi().document_element().name());
    const std::pair<TxmlType, pugi::xml_node> koppen[] = {{xml_zuz, w.zuz}, {xml_zr, w.zr}, {xml_qf, w.qf}};
    bool eigenKop = false;
    for (const auto& [familie, kop] : koppen) eigenKop = eigenKop || (kop && familie == vanWortel);
    for (const auto& [familie, kop] : koppen) {
        if (!kop) continue;
        if (!eigenKop) h.Familie = familie;
        else if (familie != vanWortel) h.VreemdeKop = kop.name();
    }
    if (eigenKop) h.Familie = vanWortel;
    if (schema && !xml::LeesGeheelGetal(TekstInhoud(schema), h.Schema)) h.Schema = 0;
    if (plannaam) h.PlanNaam = Trim(TekstInhoud(plannaam));
    if (w.metAttribuut) {
        // Named from below the root, as the readers name a section's elements.
        for (pugi::xml_node k = w.metAttribuut; k && k.parent() && k.parent().type() == pugi::node_element; k = k.parent())
            h.AttribuutElement = std::string(k.name()) + (h.AttribuutElement.empty() ? "" : "/" + h.AttribuutElement);
        if (h.AttribuutElement.empty()) h.AttribuutElement = w.metAttribuut.name();
        h.AttribuutNaam = w.attribuut.name();
        h.AttribuutWaarde = w.attribuut.value();
    }
    return h;
}

std::string OnbekendSchemaTekst(const TXmlHerkenning& h) {
    for (const FamilieTekst& f : kFamilieTeksten)
        if (f.Familie == h.Familie)
            return h.PlanNaam + ": Onbekend " + f.Afkorting + "-schemanummer: " + std::to_string(h.Schema) +
                   "\nAlleen xml-bestanden met een " + f.Afkorting + "-schemanummer van " + f.Bereik +
                   " kunnen worden ingelezen.";
    return "Onbekend XML-type: " + NaamVan(h.Familie);
}

namespace {

// A root of one version ("ZR013_Input") with the schema number of another would be handed to the
// other version's binding, which fails on the root with an internal text.
void WeigerAndereVersie(const xml::Document& doc, const TXmlHerkenning& h) {
    const std::string wortel = doc.Pugi().document_element().name();
    if (FamilieVanWortel(wortel) != h.Familie) return;
    const std::size_t cijfer = wortel.find_first_of("0123456789");
    const int versie = std::atoi(wortel.c_str() + cijfer);
    if (h.Schema / 100 == versie) return;
    throw EFout((h.PlanNaam.empty() ? std::string() : h.PlanNaam + ": ") + "het schemanummer " +
                std::to_string(h.Schema) + " hoort niet bij de wortel <" + wortel + ">, die schemanummers " +
                std::to_string(versie * 100) + "-" + std::to_string(versie * 100 + 99) +
                " neemt; pas het schemanummer of de wortel aan.");
}

}  // namespace

void UitlezenXMLMet(std::span<const TXmlLezerRegel> lezers, bool AllPlans, TPlanLijst& Plans, xml::Document& Doc,
                    TNormen* Normen, TRapportage* Rapportage, TMeldingen* Messages,
                    std::optional<TxmlType> AlleenFamilie, const TXmlHerkenning* Herkend) {
    try {
        const TXmlHerkenning h = Herkend ? *Herkend : HerkenXML(Doc);
        if (AlleenFamilie && h.Familie != xml_nn && h.Familie != *AlleenFamilie) return;
        if (!h.VreemdeKop.empty()) {
            const char k = h.VreemdeKop[0];
            const TxmlType van = k == 'Q' || k == 'q' ? xml_qf : h.VreemdeKop.size() == 6 ? xml_zuz : xml_zr;
            const std::string wortel = Doc.Pugi().document_element().name();
            const std::string wat = "Het element <" + h.VreemdeKop + "> is de kop van een " + FamilieNaam(van) +
                                    "-document en hoort niet in dit " + FamilieNaam(h.Familie) + "-document (<" +
                                    wortel + ">)";
            // A header of a later family would once have made the document that family's, which
            // the reader then fails on: what was meant is unclear, so it is refused. An earlier
            // family's header was always passed over; it still is, but not without a word.
            const auto rang = [](TxmlType f) { return f == xml_zuz ? 0 : f == xml_zr ? 1 : 2; };
            if (rang(van) > rang(h.Familie)) throw EFout(wat + "; verwijder het uit het bestand.");
            MeldingMetLijst(Messages, wat + "; het is niet gelezen.", mtWarning, mbOK, 0);
        }
        // No element of a document has attributes: a number written as one would read as empty.
        if (!h.AttribuutElement.empty())
            throw EFout("Het element <" + h.AttribuutElement + "> heeft een attribuut " + h.AttribuutNaam + "=\"" +
                        h.AttribuutWaarde + "\", dat niet wordt gelezen; een waarde hoort als tekst in het element");
        for (const TXmlLezerRegel& r : lezers) {
            if (r.Familie == h.Familie && h.Schema >= r.Van && h.Schema <= r.Tot && r.Lezer) {
                WeigerAndereVersie(Doc, h);
                r.Lezer(TLeesOpdracht{AllPlans, Plans, Doc, Normen, Rapportage, Messages});
                return;
            }
        }
        MeldingMetLijst(Messages, OnbekendSchemaTekst(h), mtError, mbOK, 0);
    } catch (const std::exception& e) {
        throw EFout(std::string("Het uitlezen van de XML is mislukt.\n") + FoutOorzaak(e));
    }
}

void UitlezenXML(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TNormen* Normen, TRapportage* Rapportage,
                 TMeldingen* Messages, std::optional<TxmlType> AlleenFamilie, const TXmlHerkenning* Herkend) {
    UitlezenXMLMet(XmlLezers(), AllPlans, Plans, Doc, Normen, Rapportage, Messages, AlleenFamilie, Herkend);
}

}  // namespace tolvane

namespace tolvane {

TxmlType FamilieVanWortel(std::string_view wortel) {
    // The version digits between family and "_Input" say which reader; the family is the prefix.
    auto van = [&](std::string_view voor) {
        if (!wortel.starts_with(voor) || !wortel.ends_with("_Input")) return false;
        const std::string_view cijfers = wortel.substr(voor.size(), wortel.size() - voor.size() - 6);
        return !cijfers.empty() && cijfers.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (van("ZUZ")) return xml_zuz;
    if (van("ZR")) return xml_zr;
    if (van("QF")) return xml_qf;
    return xml_nn;
}

std::string WortelVanTekst(std::string_view t) {
    if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
    for (;;) {
        const std::size_t p = t.find('<');
        if (p == std::string_view::npos || p + 1 >= t.size()) return {};
        t.remove_prefix(p);
        // Declaration, processing instruction, comment or DOCTYPE: passed over to their end.
        const std::string_view einde = t.starts_with("<!--") ? "-->" : t[1] == '?' ? "?>" : t[1] == '!' ? ">" : "";
        if (einde.empty()) break;
        const std::size_t e = t.find(einde, 2);
        if (e == std::string_view::npos) return {};
        t.remove_prefix(e + einde.size());
    }
    const std::size_t eind = t.find_first_of(" \t\r\n/>", 1);
    return eind == std::string_view::npos ? std::string{} : std::string(t.substr(1, eind - 1));
}

namespace {

// The markup of a document's first bytes as single bytes: a UTF-16 document (with or without its
// byte-order mark, either byte order) gives its ASCII characters, which is all a root name is;
// any other text stays as it is.
std::string AsciiVanBegin(const std::string& b) {
    const auto u = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    int laag = -1;  // the index of the character byte within each pair
    if (b.size() >= 2 && u(0) == 0xFF && u(1) == 0xFE) laag = 0;
    else if (b.size() >= 2 && u(0) == 0xFE && u(1) == 0xFF) laag = 1;
    else if (b.size() >= 2 && u(0) == '<' && u(1) == 0) laag = 0;
    else if (b.size() >= 2 && u(0) == 0 && u(1) == '<') laag = 1;
    if (laag < 0) return b;
    std::string ascii;
    ascii.reserve(b.size() / 2);
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        const unsigned char c = u(i + static_cast<std::size_t>(laag));
        const unsigned char hoog = u(i + 1 - static_cast<std::size_t>(laag));
        ascii += hoog == 0 && c < 0x80 ? static_cast<char>(c) : '?';
    }
    // The byte-order mark itself is no markup.
    if (!ascii.empty() && ascii[0] == '?') ascii.erase(0, 1);
    return ascii;
}

}  // namespace

TxmlType FamilieVanBestand(const std::string& pad) {
    if (KleineLetters(pad).ends_with(".tvn")) return xml_nn;
    // The root element stands near the top, behind the declaration and a comment or two.
    std::ifstream f(pad, std::ios::binary);
    std::string begin(64 * 1024, '\0');
    f.read(begin.data(), static_cast<std::streamsize>(begin.size()));
    begin.resize(static_cast<std::size_t>(f.gcount()));
    return FamilieVanWortel(WortelVanTekst(AsciiVanBegin(begin)));
}

TxmlType FamilieVanDocument(const xml::Document& doc) {
    const TxmlType f = FamilieVanWortel(doc.Pugi().document_element().name());
    return f != xml_nn ? f : HerkenXML(doc).Familie;
}

std::string FamilieNaam(TxmlType f) {
    switch (f) {
        case xml_zr: return "Ombrisk";
        case xml_zuz: return "ZUZ";
        case xml_qf: return "Marvic";
        default: return NaamVan(f);
    }
}

std::string VerderePlannenMelding(const xml::Document& doc, const std::string& document, std::string_view lezer) {
    const int n = doc.Wortel() ? xml::LijstBasis(doc.Wortel(), "PLAN").Count() : 0;
    if (n <= 1) return {};
    return document + " bevat " + std::to_string(n) + " plannen; " + std::string(lezer) + " rekent alleen het eerste door" +
           (n == 2 ? ", het tweede wordt niet gelezen." : ", de andere " + std::to_string(n - 1) + " worden niet gelezen.");
}

std::string ProgrammaKort(TProgramma p) {
    switch (p) {
        case prog_vum: return "vum";
        case prog_zuz: return "zuz";
        case prog_qf: return "qf";
        default: return NaamVan(p);
    }
}

TProgramma ProgrammaVanFamilie(TxmlType f) {
    switch (f) {
        case xml_zr: return prog_vum;
        case xml_zuz: return prog_zuz;
        case xml_qf: return prog_qf;
        default: return prog_ontw;
    }
}

bool ProgrammaNeemtFamilie(TProgramma programma, TxmlType familie) {
    // The ZUZ program calculates the excretion, which an Ombrisk plan carries whole; the
    // development program both.
    if (programma == prog_zuz || programma == prog_ontw) return familie == xml_zuz || familie == xml_zr;
    return programma == ProgrammaVanFamilie(familie);
}

void ZetProgramma(TSchermInvoer& scherm, TProgramma programma) {
    if (programma != prog_zuz) return;
    scherm.Programma = prog_zuz;
    scherm.Release = scherm.TypeBedrijfNr == 2 ? zuz_jongvee : zuz_melkvee;
    scherm.IsBestKringloop = false;
}

TProgramma KiesProgramma(TxmlType familie, std::optional<TProgramma> gevraagd, TProgramma standaard) {
    const TProgramma eigen = ProgrammaVanFamilie(familie);
    if (eigen == prog_ontw) return gevraagd.value_or(standaard);
    if (gevraagd && !ProgrammaNeemtFamilie(*gevraagd, familie))
        throw EFout("het document is een " + FamilieNaam(familie) + "-document; het gekozen programma " +
                    ProgrammaKort(*gevraagd) + " past daar niet bij (" + FamilieNaam(familie) + ": " +
                    ProgrammaKort(eigen) + ")");
    return gevraagd.value_or(eigen);
}

}  // namespace tolvane
