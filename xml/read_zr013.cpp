// The frame of the Ombrisk reader: the profiles of the three document versions, plans, the
// edition flags of a new plan, the header steps and the report choice, the order of the
// sections with their labels, and what a failure of a plan leaves behind.

#include <algorithm>
#include <memory>

#include "input/post_read.h"
#include "model/encoding.h"
#include "model/field_ranges.h"
#include "model/numbers.h"
#include "model/text_bounds.h"
#include "model/process_state.h"
#include "norms/norm_store.h"
#include "xml/read_zr013_sections.h"
#include "xml/zr011_input.h"
#include "xml/zr012_input.h"

namespace tolvane {

namespace zr013lezer {

// The versions side by side; ARCHITECTURE.md lists where each switch acts.
const TZRProfiel kProfielZR013{
    .Versie = 13,
    .Familie = xml_zr,
    // The header under its own label, so that a fault in it is not sought among the herd.
    .Labels = {.Optie = "ALGEMEEN", .Kop = "ALGEMEEN", .Bedrijf = "BEDRIJF", .VrdEind = "VRDEIND",
               .Nummering = "Voorraden voernummering: ", .OvGraas = "OVGRAASDIER"},
    .Wortel = "ZR013_Input",
    .Bind = [](xml::Document& d) { return zr::GetZR013_Input(d).Knoop(); },
    .ScreeningAan = true,
    .DmpNaamBibliotheek = true,
    .HuisvestingVoorAlleOpties = true,
    .PrimApartLezen = TZRProfiel::PrimApart::AlsStalHetToelaat,
    .Vem2022 = true,
    .GraskuilCH4 = true,
    .OverigrvbpSpeciaal = true,
    .AkkerGesplitst = true,
    .TagOppRvoNatuur = "opp_nietlandb",
    .BodemKlassen = 6,
    .Gehv2 = true,
    .Strippen = true,
    .KmCode = true,
    .MethaanOxidatie = true,
    .PcDies = true,
    .OxidatieBlok = "OxidatieSpec",
    .OxidatieTag = "pcoxidatie",
    .PensVerlaging = false,
};

const TZRProfiel kProfielZR012{
    .Versie = 12,
    .Familie = xml_zr,
    // As the version's own reader reports them: the header in one step with BEDRIJF, optienr
    // in none.
    .Labels = {.Optie = nullptr, .Kop = "BEDRIJF", .Bedrijf = "BEDRIJF", .VrdEind = "VRDEIND",
               .Nummering = "Voorraden voernummering: ", .OvGraas = "OVGRAASDIER"},
    .Wortel = "ZR012_Input",
    .Bind = [](xml::Document& d) { return xml::zr012::GetZR012_Input(d).Knoop(); },
    .ScreeningAan = false,
    .DmpNaamBibliotheek = false,
    .HuisvestingVoorAlleOpties = false,
    .PrimApartLezen = TZRProfiel::PrimApart::AlleenKring,
    .Vem2022 = false,
    .GraskuilCH4 = false,
    .OverigrvbpSpeciaal = true,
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

// Schema 11 is schema 12 less a few elements.
const TZRProfiel kProfielZR011 = [] {
    TZRProfiel p = kProfielZR012;
    p.Versie = 11;
    p.Wortel = "ZR011_Input";
    p.Bind = [](xml::Document& d) { return xml::zr011::GetZR011_Input(d).Knoop(); };
    p.PrimApartLezen = TZRProfiel::PrimApart::Nooit;
    p.OverigrvbpSpeciaal = false;
    p.BodemKlassen = 5;
    p.KmCode = false;
    p.PensVerlaging = true;
    p.VolgOogstMaisAkker = false;
    // The library takes the dump name from the header, as in schema 13.
    p.DmpNaamBibliotheek = true;
    return p;
}();

bool StaatAan(const Element& ouder, const char* tag) {
    const std::optional<std::string> w = Kind(ouder, tag).NodeValue();
    if (!w) return false;
    const std::string t = KleineLettersAscii(Trim(*w));
    extended v = 0;
    return t == "true" || ((LeesGetal(t, '.', v) || LeesGetal(t, ',', v)) && v != 0);
}

std::string FoutIn(std::string_view label, std::string_view melding) {
    std::string t = "Fout in ";
    t += label;
    t += ": ";
    t += melding;
    return t;
}

void MeldWaarschuwing(TMeldingen* meldingen, const std::string& planNaam, const std::string& tekst) {
    MeldingMetLijst(meldingen, "Uitlezen XML: Waarschuwing bij bedrijf " + planNaam + ": \n" + tekst, mtWarning, mbOK,
                    0);
}

void MeldAangepast(TMeldingen* meldingen, TPlan& plan, const std::string& tekst) {
    MeldWaarschuwing(meldingen, plan.PlanNaam, tekst);
    plan.Aangepast += (plan.Aangepast.empty() ? "" : "\n") + tekst;
}

int BinnenGrens(const TPlanLezing& l, const xml::LijstBasis& lijst, const Element& ouder, const char* tag, int max,
                std::string_view soort) {
    const int aantal = lijst.Count();
    if (aantal <= max) return aantal;
    MeldAangepast(l.Meldingen, l.Plan,
                  ElementNaam(ouder, tag) + ": " + std::to_string(aantal - max) + " " + std::string(soort) +
                         " na de " + std::to_string(max) + "e niet meegenomen");
    return max;
}

single Omgezet(Omzet omzetting, const Element& el, const char* tag) {
    switch (omzetting) {
        case Omzet::Ongerond: return xml::DocGetal(el, tag);
        case Omzet::Afgerond0: return xml::DocAfgerondGetal0(el, tag);
        case Omzet::Afgerond1: return xml::DocAfgerondGetal1(el, tag);
        case Omzet::Afgerond2: return xml::DocAfgerondGetal2(el, tag);
    }
    return 0;
}

namespace {

// The report choice of the document header; it writes the choice shared by all plans.
void LeesRapport(const zr::TXMLRapportType& r, TRapportage& rapportage) {
    rapportage.SetRapportKeuzeNr(1);
    rapportage.SetAlleRapporten(r.allerapporten());
    if (rapportage.AlleRapporten()) return;
    const std::int32_t nr = r.rapportnr();
    if (nr >= -1 && nr <= 5) rapportage.SetRapportKeuzeNr(nr <= 2 ? nr : 2);
    if (nr != 0) return;
    // An own selection: the 22 page flags in document order.
    struct Vlag {
        const char* Tag;
        TSectieGroep Groep;
        int Nr;
    };
    using enum TSectieGroep;
    static constexpr Vlag kVlaggen[] = {
        {"bas1", Bas, 1}, {"bas2", Bas, 2}, {"bas3", Bas, 3}, {"bas4", Bas, 4}, {"bas5", Bas, 5},
        {"bed1", Bed, 1}, {"bed2", Bed, 2}, {"bed3", Bed, 3}, {"bed4", Bed, 4}, {"bed5", Bed, 5},
        {"vee1", Vee, 1}, {"vee2", Vee, 2}, {"vee3", Vee, 3}, {"mst1", Mst, 1}, {"mst2", Mst, 2},
        {"mst3", Mst, 3}, {"bod1", Bod, 1}, {"bod2", Bod, 2}, {"bod3", Bod, 3}, {"voe1", Voe, 1},
        {"voe2", Voe, 2}, {"voe3", Voe, 3},
    };
    for (const Vlag& v : kVlaggen) rapportage.Sectie(v.Groep, v.Nr) = r.LeesBoolean(v.Tag);
}

}  // namespace

void LeesKop(TPlanLezing& l) {
    TSchermInvoer& inv = l.Invoer;
    const zr::TXMLZRALGType kop = l.Wortel.ZRALG();
    const zr::TXMLALGEMEENType alg = l.El.ALGEMEEN();

    inv.XML_Schema = kop.schema();
    if (inv.IsVersieKring) {
        inv.IsVersiePilot = kop.release_pilot();
        if (inv.IsVersiePilot) inv.Release = vum_pilot;
    }
    inv.HistorieNr = alg.historie_nr();
    // Which year of the farm a plan is decides what every door does with it: a number that is none
    // of them is refused here, in the same words at every door, and not passed over as no year.
    if (const std::string m = BuitenBereikVanVeld("HistorieNr", inv.HistorieNr); !m.empty()) throw EFout(m);
    if (inv.HistorieNr == 0) {
        Bewaakt(FoutIn("LeesRapport"), [&] { LeesRapport(kop.Rapport(), l.Rapportage); });
        inv.IsMestCheck = kop.optie_mestcheck();
        // Kept as read; whoever makes a file of it reduces it to a plain name first.
        if (l.Opties.Bibliotheek && l.Profiel.DmpNaamBibliotheek) l.Plan.DmpNaam = kop.dmpnaam();
    }
    l.Plan.PlanNaam = alg.plannaam();
    // Schema 12 keeps no dump name in the library: a document that names one gets no dump tables,
    // which it is told rather than left to find out.
    if (inv.HistorieNr == 0 && l.Opties.Bibliotheek && !l.Profiel.DmpNaamBibliotheek && l.Profiel.Familie == xml_zr)
        if (const std::string naam = Trim(kop.dmpnaam()); !naam.empty())
            MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam,
                             "Dumpnaam (ZRALG/dmpnaam) \"" + naam + "\" wordt in schema " + std::to_string(l.Profiel.Versie) +
                                 " niet gelezen; er worden geen dumptabellen geschreven");
    inv.LandCode = "NL";

    inv.TypeBedrijfNr = alg.typebedrijfnr();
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
    if (inv.IsVersieKring) {
        inv.Perc_Fosfaat = alg.perctool_fosfaat();
        inv.Perc_Koolstof = alg.perctool_koolstof();
        inv.Perc_Vruchtw = alg.perctool_vruchtw();
        if (l.Profiel.ScreeningAan) inv.ScreeningAan = alg.screening_aan();
    } else if (l.Profiel.ScreeningAan) {
        // Without the cycle option the parcel data and the screening a plan asks for have no
        // calculation to go into: no door uses them, and the reader says so.
        std::string weg;
        for (const char* tag : {"perctool_fosfaat", "perctool_koolstof", "perctool_vruchtw", "screening_aan"})
            if (StaatAan(alg, tag)) weg += std::string(weg.empty() ? "" : ", ") + tag;
        if (!weg.empty())
            MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam,
                             "ALGEMEEN: optienr " + std::to_string(inv.OptieNr) +
                                 " rekent zonder kringloop; niet gebruikt: " + weg + ".");
    }
    inv.Gemachtigde1 = alg.gemachtigde1();
    inv.Gemachtigde2 = alg.gemachtigde2();
    inv.Gevolmachtigde1 = alg.gevolmachtigde1();
    inv.Gevolmachtigde2 = alg.gevolmachtigde2();
    if (inv.IsVersieKring && inv.HistorieNr == 0) {
        // File names of the history years, kept as read (see DmpNaam).
        inv.FileHistorie1 = alg.historie1();
        inv.FileHistorie2 = alg.historie2();
    }
}

namespace {

void Stap(const TPlanStap& stap, TSchermInvoer& invoer, TNormen* normen) {
    if (stap) stap(invoer, normen);
}

// Reads PLAN element i into a new plan: edition flags, sections, completion.
void LeesPlan(TPlan& plan, zr::TXMLZR013_InputType wortel, int i, TRapportage& rapportage, TMeldingen* meldingen,
              TNormen* normen, const TZR013Opties& opties, const TZRProfiel& profiel) {
    TSchermInvoer& inv = plan.Invoer;
    const zr::TXMLPLANType el = wortel.PLAN()[i];

    inv.Programma = prog_vum;
    inv.Release = vum_extern;
    inv.XML_Type = inv.Familie = xml_zr;
    const TZRProfiel::TLabels& label = profiel.Labels;
    if (label.Optie)
        Bewaakt(FoutIn(label.Optie), [&] { inv.OptieNr = el.ALGEMEEN().optienr(); });
    else
        inv.OptieNr = el.ALGEMEEN().optienr();
    if (inv.OptieNr == 0) inv.OptieNr = 2;
    if (!opties.Bibliotheek && opties.Editie == prog_zuz) inv.OptieNr = 1;
    const bool kring = inv.OptieNr == 2;
    inv.IsBestValidTvn = true;
    inv.IsBestKringloop = kring;
    inv.IsBestMarvic = false;
    inv.IsBestNavigator = false;
    inv.IsVersieZuzJv = false;
    inv.IsVersieKring = kring;
    inv.IsVersieIntern = false;
    inv.IsVersieControle = false;
    inv.IsVersiePlus = false;
    inv.IsVersiePilot = false;

    TPlanLezing l{plan, inv, wortel, el, rapportage, normen, meldingen, opties, profiel, {}};
    Bewaakt(FoutIn(label.Kop), [&] { LeesKop(l); });
    for (const std::string& m : BegrensPlanTeksten(plan)) MeldWaarschuwing(meldingen, plan.PlanNaam, m);
    Bewaakt(FoutIn(label.Bedrijf), [&] { LeesBEDRIJF(l); });
    Bewaakt(FoutIn("VRDBEGIN"), [&] { LeesVoorraden(l, TVoorraadDeel::Begin); });
    Bewaakt(FoutIn("VRDAANLEG"), [&] { LeesVoorraden(l, TVoorraadDeel::Aanleg); });
    Bewaakt(FoutIn(label.VrdEind), [&] { LeesVoorraden(l, TVoorraadDeel::Eind); });
    Stap(opties.Stappen.ConverteerVoercodes, inv, normen);
    Bewaakt(FoutIn(label.Nummering), [&] { NummerVoerpartijen(l); });
    Stap(opties.Stappen.AanvullenVoerpartijen, inv, normen);
    Bewaakt(FoutIn(label.OvGraas), [&] { LeesOVGRAASDIER(l); });
    if (inv.OptieNr == 2) {
        Bewaakt(FoutIn("INTENSIEF"), [&] { LeesINTENSIEF(l); });
        Bewaakt(FoutIn("AKKERBOUW"), [&] { LeesAKKERBOUW(l); });
        Bewaakt(FoutIn("BODEMGEWAS"), [&] { LeesBODEMGEWAS(l); });
        Bewaakt(FoutIn("OOGSTOVERIG"), [&] { LeesOOGSTOVERIG(l); });
        Bewaakt(FoutIn("MESTBEWERK"), [&] { LeesMESTBEWERK(l); });
        Bewaakt(FoutIn("ORGMEST"), [&] { LeesORGMEST(l); });
        Bewaakt(FoutIn("KUNSTMEST"), [&] { LeesKUNSTMEST(l); });
    }
    if (profiel.HuisvestingVoorAlleOpties || inv.OptieNr == 2)
        Bewaakt(FoutIn("HUISVESTING"), [&] { LeesHUISVESTING(l); });
    if (inv.OptieNr == 2) {
        Bewaakt(FoutIn("ENERGIE"), [&] { LeesENERGIE(l); });
        if (!opties.Bibliotheek) {
            // The special parameters never stop a plan: each block tells what it could not read.
            try {
                LeesEXTRA(l);
            } catch (const std::exception& e) {
                MeldWaarschuwing(meldingen, plan.PlanNaam, FoutIn("EXTRA", e.what()));
            }
        } else if (ExtraAan(l)) {
            // A library reads none of them: said, never passed over in silence.
            MeldAangepast(meldingen, plan,
                          "EXTRA (aangepaste gewichten, pensfermentatie, methaanoxidatie) wordt in een "
                             "rekenbibliotheek niet meegerekend");
        }
    }
    for (const std::string& m : BegrensPartijTeksten(inv)) MeldWaarschuwing(meldingen, plan.PlanNaam, m);
    // The numbers the window takes to their bounds on load, every door takes there, and says so.
    for (const std::string& m : BegrensVelden(inv)) MeldAangepast(meldingen, plan, m);
    Stap(opties.Stappen.AanvullenNaLezen, inv, normen);
}

}  // namespace

void LeesOmbrisk(const TZRProfiel& profiel, bool AllPlans, TPlanLijst& Plans, xml::Document& Doc,
                 TRapportage* Rapportage, TMeldingen* Messages, TNormen* Normen, const TZR013Opties& Opties) {
    // Every section asks its elements for their children one by one; the look for repeated
    // elements lists them for it.
    const xml::KindIndex kinderen;
    if (const std::string dubbel = xml::DubbelElement(Doc); !dubbel.empty()) throw EFout(dubbel);
    const zr::TXMLZR013_InputType wortel(profiel.Bind(Doc));
    // A document without any plan gives none, whoever asks: every door then says that no plan was
    // read (a library with its code for it), not that a list index failed.
    int n = wortel.PLAN().Count();
    // A library takes the first plan; Drelmo up to three Ombrisk plans, the year and the history
    // years it may hold.
    if (Opties.Bibliotheek)
        n = std::min(n, profiel.Familie == xml_zuz ? 1 : 3);
    else if (!AllPlans)
        n = std::min(n, profiel.Familie == xml_zuz ? 1 : 3);  // ZUZ: the first
    if (n > kMaxPlannen)
        throw EFout("Het document bevat " + std::to_string(n) + " plannen; er kunnen er hoogstens " +
                    std::to_string(kMaxPlannen) + " worden ingelezen");

    TRapportage zonderKeuze;
    TRapportage& rapportage = Rapportage ? *Rapportage : zonderKeuze;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<TPlan> plan = MaakPlan();
        const std::string voorlopig = "Bedrijf " + std::to_string(i + 1);
        plan->PlanNaam = voorlopig;
        const TRapportage rapportageVooraf = rapportage;
        try {
            if (profiel.Familie == xml_zuz)
                LeesPlanZUZ(*plan, wortel, i, rapportage, Messages, Normen, Opties, profiel);
            else
                LeesPlan(*plan, wortel, i, rapportage, Messages, Normen, Opties, profiel);
        } catch (const std::exception& e) {
            // The half-read plan is dropped, and takes its report choice with it.
            rapportage = rapportageVooraf;
            throw EFout("Uitlezen XML: Probleem bij bedrijf " +
                        (profiel.MeldtVoorlopigeNaam ? voorlopig : plan->PlanNaam) + ": \n" + e.what());
        }
        Plans.push_back(std::move(plan));
    }
}

}  // namespace zr013lezer

TZR013Opties StandaardZR013Opties() {
    TZR013Opties o;
    o.Bibliotheek = Verwerkingsmodus() == modus_bibliotheek;
    // Without a norm store (tools that only list a document) every question is answered "no"
    // and the completion is skipped.
    auto& v = o.Normvragen;
    v.StalPrimScheid = [](TNormen* n, const std::string& code) {
        return n && n->StalCodeToStalMlkv(n->KentStalMelkvee(code) ? code : std::string()).Stal_PrimScheid;
    };
    v.GewasMetBP = [](TNormen* n, std::int32_t gewas) { return n && n->Normen_Akkerbouw()[gewas].Gewas_MetBP; };
    v.IsVoer_SpecCH4 = [](TNormen* n, const std::string& c) { return n && n->Normen_Voer().IsVoer_SpecCH4(c); };
    v.IsVoer_SpecCFP = [](TNormen* n, const std::string& c) { return n && n->Normen_Voer().IsVoer_SpecCFP(c); };
    v.IsVoer_SpecAdd = [](TNormen* n, const std::string& c) { return n && n->Normen_Voer().IsVoer_SpecAdd(c); };
    // Exact code, case ignored; -1 for a code the norms do not know, so the batch has no feed.
    v.ZoekVoerNr_Code = [](TNormen* n, TvoerCat cat, const std::string& c) {
        return n ? n->Normen_Voer().VindVoerNr_Code(cat, c) : -1;
    };
    v.Norm_Mest = [](TNormen* n, TomSoort soort, TMestVal val) { return n ? n->Norm_Mest(soort, val) : 0.0f; };
    auto& s = o.Stappen;
    s.ConverteerVoercodes = [](TSchermInvoer& inv, TNormen* n) {
        if (n) ConverteerVoercodes(inv, *n);
    };
    s.AanvullenVoerpartijen = [](TSchermInvoer& inv, TNormen* n) {
        if (n) AanvullenVoerpartijen(inv, *n);
    };
    s.AanvullenNaLezen = [](TSchermInvoer& inv, TNormen* n) {
        if (n) AanvullenNaLezen(inv, *n);
    };
    return o;
}

void LeesXML_ZR013(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TRapportage* Rapportage,
                   TMeldingen* Messages, TNormen* Normen, const TZR013Opties& Opties) {
    zr013lezer::LeesOmbrisk(zr013lezer::kProfielZR013, AllPlans, Plans, Doc, Rapportage, Messages, Normen, Opties);
}

void LeesXML_ZR012(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TRapportage* Rapportage,
                   TMeldingen* Messages, TNormen* Normen, const TZR013Opties& Opties) {
    zr013lezer::LeesOmbrisk(zr013lezer::kProfielZR012, AllPlans, Plans, Doc, Rapportage, Messages, Normen, Opties);
}

void LeesXML_ZR011(bool AllPlans, TPlanLijst& Plans, xml::Document& Doc, TRapportage* Rapportage,
                   TMeldingen* Messages, TNormen* Normen, const TZR013Opties& Opties) {
    zr013lezer::LeesOmbrisk(zr013lezer::kProfielZR011, AllPlans, Plans, Doc, Rapportage, Messages, Normen, Opties);
}

void LeesXML_ZR013(const TLeesOpdracht& o) {
    LeesXML_ZR013(o.AllPlans, o.Plans, o.Doc, o.Rapportage, o.Messages, o.Normen, StandaardZR013Opties());
}

void LeesXML_ZR012(const TLeesOpdracht& o) {
    LeesXML_ZR012(o.AllPlans, o.Plans, o.Doc, o.Rapportage, o.Messages, o.Normen, StandaardZR013Opties());
}

void LeesXML_ZR011(const TLeesOpdracht& o) {
    LeesXML_ZR011(o.AllPlans, o.Plans, o.Doc, o.Rapportage, o.Messages, o.Normen, StandaardZR013Opties());
}

}  // namespace tolvane
