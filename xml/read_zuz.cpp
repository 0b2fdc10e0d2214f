// The ZUZ documents of schema 12 and 13 as profiles of the Ombrisk reader: the excretion
// calculation's own header (ZUZALG) and plan frame, and the Ombrisk sections a ZUZ plan carries
// (BEDRIJF, the feed stocks, OVGRAASDIER, in schema 13 HUISVESTING), read as an Ombrisk plan of
// option 1 on a dairy farm.

#include "xml/read_zuz.h"

#include "model/field_ranges.h"
#include "model/text_bounds.h"
#include "model/error.h"
#include "norms/norm_store.h"
#include "xml/read_zr013_sections.h"
#include "xml/zuz012_input.h"
#include "xml/zuz013_input.h"

namespace tolvane {

namespace zr013lezer {

namespace {

constexpr TZRProfiel::TLabels kLabelsZUZ{.Optie = nullptr,
                                         .Kop = "Bedrijf",
                                         .Bedrijf = "Bedrijf",
                                         .VrdEind = "Voorraad eind",
                                         .Nummering = "Voorraden voernummering",
                                         .OvGraas = "Overige graasdieren"};

}  // namespace

// Only the switches a plan of option 1 meets count; the others stand as in the Ombrisk
// version of the same number.
const TZRProfiel kProfielZUZ013{
    .Versie = 13,
    .Familie = xml_zuz,
    .Labels = kLabelsZUZ,
    .MeldtVoorlopigeNaam = true,
    .OvgVgnWeid = false,
    .Wortel = "ZUZ013_Input",
    .Bind = [](xml::Document& d) { return xml::zuz013::GetZUZ013_Input(d).Knoop(); },
    .ScreeningAan = false,
    .DmpNaamBibliotheek = true,
    .HuisvestingVoorAlleOpties = true,
    .PrimApartLezen = TZRProfiel::PrimApart::Nooit,
    .Vem2022 = true,
    .GraskuilCH4 = false,
    .OverigrvbpSpeciaal = false,
    .AkkerGesplitst = true,
    .TagOppRvoNatuur = "opp_nietlandb",
    .BodemKlassen = 6,
    .Gehv2 = false,
    .Strippen = false,
    .KmCode = true,
    .MethaanOxidatie = false,
    .PcDies = false,
    .OxidatieBlok = "OxidatieSpec",
    .OxidatieTag = "pcoxidatie",
    .PensVerlaging = false,
};

// Schema 12: no milking parlours, no vem2022 (the completion derives VEM).
const TZRProfiel kProfielZUZ012{
    .Versie = 12,
    .Familie = xml_zuz,
    .Labels = kLabelsZUZ,
    .MeldtVoorlopigeNaam = true,
    .OvgVgnWeid = false,
    .Wortel = "ZUZ012_Input",
    .Bind = [](xml::Document& d) { return xml::zuz012::GetZUZ012_Input(d).Knoop(); },
    .ScreeningAan = false,
    .DmpNaamBibliotheek = true,
    .HuisvestingVoorAlleOpties = false,
    .PrimApartLezen = TZRProfiel::PrimApart::Nooit,
    .Vem2022 = false,
    .GraskuilCH4 = false,
    .OverigrvbpSpeciaal = false,
    .AkkerGesplitst = false,
    .TagOppRvoNatuur = "opp_332en335",
    .BodemKlassen = 6,
    .Gehv2 = false,
    .Strippen = false,
    .KmCode = true,
    .MethaanOxidatie = false,
    .PcDies = false,
    .OxidatieBlok = "AffakkelSpec",
    .OxidatieTag = "pcaffakkelen",
    .PensVerlaging = false,
};

namespace {

// The header: the document's schema (and, in a library, its dump name and PDF choice), then
// the plan's own ALGEMEEN. The plan element is taken here, so a document without one fails in
// this step under the plan's number.
void LeesKopZUZ(TPlanLezing& l, int i) {
    TSchermInvoer& inv = l.Invoer;
    const Element kop(l.Wortel.Kind("ZUZALG"));
    inv.XML_Schema = kop.LeesInteger("schema");
    if (l.Opties.Bibliotheek) {
        // Kept as read; whoever makes a file of it reduces it to a plain name first.
        l.Plan.DmpNaam = kop.LeesTekst("dmpnaam");
        l.Plan.PdfMaken = kop.LeesBoolean("pdfmaken");
    }
    l.El = l.Wortel.PLAN()[i];
    const zr::TXMLALGEMEENType alg = l.El.ALGEMEEN();
    l.Plan.PlanNaam = alg.plannaam();
    inv.LandCode = "NL";
    inv.TypeBedrijfNr = 1;  // no element names the farm type: every ZUZ plan is a dairy farm
    inv.Jaartal = alg.jaartal();
    inv.Omschrijving = alg.omschrijving();
    inv.Veehouder = alg.veehouder();
    inv.Adres = alg.adres();
    inv.Postcode = alg.postcode();
    inv.Woonplaats = alg.plaats();
    inv.KvkNummer = alg.kvk_nummer();
    inv.BrsNummer = alg.brs_nummer();
    inv.UbnNummer[1] = alg.ubn_nummer1();
    inv.UbnNummer[2] = alg.ubn_nummer2();
    inv.UbnNummer[3] = alg.ubn_nummer3();
    inv.UbnNummer[4] = alg.ubn_nummer4();
    inv.BioBedrijf = alg.biobedrijf();
}

void ZuzStap(const TPlanStap& stap, TSchermInvoer& invoer, TNormen* normen) {
    if (stap) stap(invoer, normen);
}

}  // namespace

void LeesPlanZUZ(TPlan& plan, zr::TXMLZR013_InputType wortel, int i, TRapportage& rapportage, TMeldingen* meldingen,
                 TNormen* normen, const TZR013Opties& opties, const TZRProfiel& profiel) {
    TSchermInvoer& inv = plan.Invoer;
    // Program and release stay those of a new plan: the caller's edition decides.
    inv.XML_Type = inv.Familie = xml_zuz;
    inv.OptieNr = 1;
    inv.IsBestValidTvn = true;
    inv.IsBestKringloop = false;
    inv.IsBestMarvic = false;
    inv.IsBestNavigator = false;
    inv.IsVersieZuzJv = false;
    inv.IsVersieKring = false;
    inv.IsVersieIntern = false;
    inv.IsVersieControle = false;
    inv.IsVersiePlus = false;
    inv.IsVersiePilot = false;

    const TZRProfiel::TLabels& label = profiel.Labels;
    TPlanLezing l{plan, inv, wortel, zr::TXMLPLANType{}, rapportage, normen, meldingen, opties, profiel, {}};
    Bewaakt(FoutIn(label.Bedrijf), [&] {
        LeesKopZUZ(l, i);
        for (const std::string& m : BegrensPlanTeksten(plan)) MeldWaarschuwing(meldingen, plan.PlanNaam, m);
        LeesBEDRIJF(l);
    });
    Bewaakt(FoutIn("VRDBEGIN"), [&] { LeesVoorraden(l, TVoorraadDeel::Begin); });
    Bewaakt(FoutIn("VRDAANLEG"), [&] { LeesVoorraden(l, TVoorraadDeel::Aanleg); });
    Bewaakt(FoutIn(label.VrdEind), [&] { LeesVoorraden(l, TVoorraadDeel::Eind); });
    ZuzStap(opties.Stappen.ConverteerVoercodes, inv, normen);
    Bewaakt(FoutIn(label.Nummering), [&] { NummerVoerpartijen(l); });
    ZuzStap(opties.Stappen.AanvullenVoerpartijen, inv, normen);
    Bewaakt(FoutIn(label.OvGraas), [&] { LeesOVGRAASDIER(l); });
    if (profiel.HuisvestingVoorAlleOpties) Bewaakt(FoutIn("HUISVESTING"), [&] { LeesHUISVESTING(l); });
    // For a ZUZ plan the completion converts the stall codes only.
    for (const std::string& m : BegrensPartijTeksten(inv)) MeldWaarschuwing(meldingen, plan.PlanNaam, m);
    // The numbers the window takes to their bounds on load, every door takes there, and says so.
    for (const std::string& m : BegrensVelden(inv)) MeldAangepast(meldingen, plan, m);
    ZuzStap(opties.Stappen.AanvullenNaLezen, inv, normen);
}

}  // namespace zr013lezer

TZR013Opties StandaardZUZOpties() {
    TZR013Opties o = StandaardZR013Opties();
    // A feed code the norms do not know stops the plan, naming the group and the code.
    o.Normvragen.ZoekVoerNr_Code = [](TNormen* n, TvoerCat cat, const std::string& c) {
        return n ? n->Normen_Voer().ZoekVoerNr_Code(cat, c) : -1;
    };
    return o;
}

void LeesXML_ZUZ013(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages, TNormen* Normen,
                    const TZR013Opties& Opties) {
    zr013lezer::LeesOmbrisk(zr013lezer::kProfielZUZ013, AllPlans, Plans, Doc, nullptr, Messages, Normen, Opties);
}

void LeesXML_ZUZ012(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages, TNormen* Normen,
                    const TZR013Opties& Opties) {
    zr013lezer::LeesOmbrisk(zr013lezer::kProfielZUZ012, AllPlans, Plans, Doc, nullptr, Messages, Normen, Opties);
}

void LeesXML_ZUZ013(const TLeesOpdracht& o) {
    LeesXML_ZUZ013(o.AllPlans, o.Plans, o.Doc, o.Messages, o.Normen, StandaardZUZOpties());
}

void LeesXML_ZUZ012(const TLeesOpdracht& o) {
    LeesXML_ZUZ012(o.AllPlans, o.Plans, o.Doc, o.Messages, o.Normen, StandaardZUZOpties());
}

}  // namespace tolvane
