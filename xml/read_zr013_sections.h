#pragma once
// Inside the Ombrisk reader: the profile of a document version, the state of the plan being
// read, the helpers every section uses and the section routines, one source file per group of
// sections.

#include <cstdint>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "model/error.h"
#include "model/field_table.h"
#include "model/report_choice.h"
#include "xml/document_numbers.h"
#include "xml/read_zr013.h"
#include "xml/zr013_input.h"
#include "xml/zr013_tables.h"

namespace tolvane::zr013lezer {

using xml::Element;
namespace zr = xml::zr013;

// What an earlier version of the document does differently from schema 13. The sections read
// every version through the schema-13 views (the element types of the versions carry the same
// names, and children are found by name); an element that only an earlier version has is read
// by its tag. Each switch is one place in a section.
struct TZRProfiel {
    int Versie;              // 11, 12 or 13, for messages
    // The family: xml_zr, or xml_zuz for the excretion documents (header ZUZALG, read by the
    // ZUZ frame in read_zuz.cpp: option 1, dairy farm, only the sections a ZUZ plan has).
    TxmlType Familie = xml_zr;
    // Labels of the frame's steps; a failure inside one reads "Fout in <label>: ...".
    struct TLabels {
        const char* Optie;      // ALGEMEEN/optienr; none: the plan-level message alone
        const char* Kop;        // the header (the same as Bedrijf: one step with BEDRIJF)
        const char* Bedrijf;
        const char* VrdEind;
        const char* Nummering;  // the numbering of the feed lots
        const char* OvGraas;
    } Labels;
    // The plan-level message names the plan by its number ("Bedrijf 2"), also once the plan
    // name is read (ZUZ), or by the name it has when the failure comes.
    bool MeldtVoorlopigeNaam = false;
    bool OvgVgnWeid = true;  // OVGRAASDIER/vgn_weid (Ombrisk)
    const char* Wortel;      // the root element, bound by the version's own binding
    xml::RuweKnoop (*Bind)(xml::Document&);
    bool ScreeningAan;       // ALGEMEEN/screening_aan (Kring)
    bool DmpNaamBibliotheek; // the library takes the dump name from ZRALG/dmpnaam
    // Option gate: schema 13 reads HUISVESTING for every option (its own gates inside); the
    // earlier versions read nothing after OVGRAASDIER unless the option is 2.
    bool HuisvestingVoorAlleOpties;
    enum class PrimApart : std::uint8_t { AlsStalHetToelaat, AlleenKring, Nooit } PrimApartLezen;
    bool Vem2022;            // feed lots carry vem2022 into VEM
    bool GraskuilCH4;        // grass silage lots carry methane values
    bool OverigrvbpSpeciaal; // other roughage lots carry methane and footprint values
    bool AkkerGesplitst;     // opp_akkh and opp_akkv (13) or one opp_akker per crop
    const char* TagOppRvoNatuur;
    int BodemKlassen;        // soil classes per land use in Grondsoort
    bool Gehv2;              // sold feed and follow-crop harvests carry gehv2 into VEM
    bool Strippen;           // Meststrippen read (13) or stripping switched off
    bool KmCode;             // Km/Soort/kmcod (13, 12) or the code "KM_NB" for every lot (11)
    bool MethaanOxidatie;    // Mestopslag/methoxi_*
    bool PcDies;             // EneGroen/pcdies
    const char* OxidatieBlok;  // EXTRA block and element of the storage methane percentage
    const char* OxidatieTag;
    bool PensVerlaging;      // PensfermSpec/pcverlaging (a reduction in percent) or correctie
    bool VolgOogstMaisAkker = true;  // OogstVolggewas/jnopgevenmais and jnopgevenakker (not 11)
    // The Marvic navigator documents run the same sections under their own frame (read_qf.cpp):
    // a navigator plan has no option, and reads its farm sections as a full-cycle plan does.
    bool Navigator = false;
    bool LeeftijdenBegrensd = true;  // ages of the animals bought and sold held to their bounds
    bool BodemPerGebruik = true;     // organic and mineral soils only of the land uses present
    bool MelkstalAandeel = true;     // pcaandeel read, else 100 for every parlour present
    int MethodeGrasKlassen = 6;      // pcmeth_gras elements of MethodeDm and MethodeMc
    // FracDun, FracDik, SpuiWat and Digest present also through a separation, the stripping or
    // the digestion; Marvic 12 takes their own Aanwezig alone, so an absent kind is not read.
    bool AanwezigAfgeleid = true;
};
extern const TZRProfiel kProfielZR013, kProfielZR012, kProfielZR011, kProfielZUZ013, kProfielZUZ012;

// The farm sections are read as for a full-cycle plan: option 2, or a navigator plan.
inline bool LeestKring(const TSchermInvoer& inv, const TZRProfiel& profiel) {
    return inv.OptieNr == 2 || profiel.Navigator;
}

// Land-use area totals, formed once section BEDRIJF has read the areas.
struct TOppTotalen {
    single Natuur = 0, Graspr = 0, Mais = 0, Akker = 0, MaisAkker = 0;
};

// One plan while it is read.
struct TPlanLezing {
    TPlan& Plan;
    TSchermInvoer& Invoer;
    zr::TXMLZR013_InputType Wortel;
    zr::TXMLPLANType El;
    TRapportage& Rapportage;
    TNormen* Normen;
    TMeldingen* Meldingen;  // the caller's list, for the plan's warnings
    const TZR013Opties& Opties;
    const TZRProfiel& Profiel;
    TOppTotalen Opp;
};

// "Fout in <label>: <melding>", the text of a failure inside a labelled step.
std::string FoutIn(std::string_view label, std::string_view melding);

// "Fout in <label>: ", the head of a failure inside a labelled step: a step runs under
// Bewaakt(FoutIn(label), ...), so any failure leaves it as "Fout in <label>: <message>".
inline std::string FoutIn(std::string_view label) { return FoutIn(label, ""); }

// A warning about plan `planNaam`: "Uitlezen XML: Waarschuwing bij bedrijf <plan>: " LF <tekst>.
void MeldWaarschuwing(TMeldingen* meldingen, const std::string& planNaam, const std::string& tekst);
// The same warning for a reading that changes a figure of the plan; the plan keeps it
// (TPlan::Aangepast) for the report.
void MeldAangepast(TMeldingen* meldingen, TPlan& plan, const std::string& tekst);

// How many items of `lijst` (the children `tag` of `ouder`) a plan with room for `max` takes.
// The items past it are not read: told once per list, naming it ("VRDAANLEG/Graskuil: 33
// partijen na de 40e niet meegenomen"), since the figures of the plan leave them out.
int BinnenGrens(const TPlanLezing& l, const xml::LijstBasis& lijst, const Element& ouder, const char* tag, int max,
                std::string_view soort);

// A value counts as positive when it is not zero or less (so a value without order counts too).
inline bool IsPositief(single w) { return !(w <= 0); }

inline Element Kind(const Element& ouder, const char* tag) { return Element(ouder.Kind(tag)); }
// Whether a Boolean element says true, as the reader would read it; an empty one or one that is
// no Boolean says nothing, without failing, for an element the reader does not read.
bool StaatAan(const Element& ouder, const char* tag);
// A number of the document, either decimal separator; 0 when the element is empty, a failure
// naming the element when its text is no number.
inline single Getal(const Element& el, const char* tag) { return xml::DocGetal(el, tag); }

// How a numeric text of the document is stored.
using zr013::Omzet;
single Omgezet(Omzet omzetting, const Element& el, const char* tag);

// Reads numeric elements into the record by a table of rows: the row names the element and its
// single field, its pattern the decimals the number is rounded to ("0.00"; none: as written).
inline void LeesGetallen(const Element& el, void* rec, std::span<const TVeldRij> velden) {
    static constexpr Omzet kOmzet[] = {Omzet::Ongerond, Omzet::Afgerond0, Omzet::Afgerond1, Omzet::Afgerond2};
    for (const TVeldRij& v : velden) {
        const int d = Decimalen(v);
        if (v.Soort != TVeldSoort::Single || d > 2) throw EFout(std::string("LeesGetallen: geen getalveld: ") + v.Naam);
        Lid<float>(rec, v) = Omgezet(kOmzet[d + 1], el, v.Naam);
    }
}
template <class R>
void LeesGetallen(const Element& el, R& rec, std::span<const TVeldRij> velden) {
    LeesGetallen(el, static_cast<void*>(&rec), velden);
}

// The fifteen arable crops in the order of section AKKERBOUW (crop k at index k - 1); the
// application columns of ORGMEST and KUNSTMEST carry the same tags.
using zr013::kGewasTags;

// Where one application element (ORGMEST and KUNSTMEST) is stored: per column its field.
struct TToedDoelen {
    float* Natuur;
    float* Mais;
    float* Akker[15];  // crop 1..15 at index 0..14
    float *MaisVang, *AkkerVang, *GrasVolg, *MaisVolg, *AkkerVolg;
};
// Reads the columns of one application whose land-use or crop area is positive.
void LeesToediening(const TPlanLezing& l, const Element& toed, const TToedDoelen& doelen);

// --- sections, each run under its label by the frame ----------------------------------------
void LeesKop(TPlanLezing& l);  // header steps, under their own label ALGEMEEN
void LeesBEDRIJF(TPlanLezing& l);
enum class TVoorraadDeel : std::uint8_t { Begin, Aanleg, Eind };
void LeesVoorraden(TPlanLezing& l, TVoorraadDeel deel);
void NummerVoerpartijen(TPlanLezing& l);
void LeesOVGRAASDIER(TPlanLezing& l);
void LeesINTENSIEF(TPlanLezing& l);
void LeesAKKERBOUW(TPlanLezing& l);
void LeesBODEMGEWAS(TPlanLezing& l);
void LeesOOGSTOVERIG(TPlanLezing& l);
void LeesMESTBEWERK(TPlanLezing& l);
void LeesORGMEST(TPlanLezing& l);
void LeesKUNSTMEST(TPlanLezing& l);
void LeesHUISVESTING(TPlanLezing& l);
void LeesENERGIE(TPlanLezing& l);
void LeesEXTRA(TPlanLezing& l);
// Whether the plan's EXTRA section switches on any of its parameters (a section that cannot be
// read switches on none).
bool ExtraAan(TPlanLezing& l);

// The ZUZ frame of one plan (read_zuz.cpp): header ZUZALG and ALGEMEEN, BEDRIJF, the feed
// stocks, OVGRAASDIER and, in schema 13, HUISVESTING, each under its label.
void LeesPlanZUZ(TPlan& plan, zr::TXMLZR013_InputType wortel, int i, TRapportage& rapportage, TMeldingen* meldingen,
                 TNormen* normen, const TZR013Opties& opties, const TZRProfiel& profiel);

// Reads every plan of a document of the profile's version.
void LeesOmbrisk(const TZRProfiel& profiel, bool AllPlans, TPlanLijst& Plans, xml::Document& Doc,
                 TRapportage* Rapportage, TMeldingen* Messages, TNormen* Normen, const TZR013Opties& Opties);

}  // namespace tolvane::zr013lezer
