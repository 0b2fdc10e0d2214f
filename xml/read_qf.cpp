// The frame of the Marvic navigator reader: the navigator profiles of schemas 13 and 12, the
// two-plan rules, the navigator block, the header of a navigator plan and the order of its
// sections with their labels. The sections themselves are the Ombrisk reader's.

#include "xml/read_qf.h"

#include <memory>
#include <string>

#include "model/field_ranges.h"
#include "model/text_bounds.h"
#include "model/field_table.h"
#include "model/numbers.h"
#include "model/report_choice.h"
#include "xml/qf012_input.h"
#include "xml/qf013_input.h"
#include "xml/read_zr013_sections.h"

namespace tolvane {

namespace zr013lezer {

// The two versions side by side; ARCHITECTURE.md lists where each switch acts. A navigator plan
// reads none of the special values of its feed lots but the feed additive of its concentrates
// (`sil`, `bov`), no stall balance, no methane treatment of the storage and no EXTRA block.
const TZRProfiel kProfielQF013{
    .Versie = 13,
    .Familie = xml_qf,
    // The navigator's frame (below) labels its own steps; these are its names for the same.
    .Labels = {.Optie = nullptr, .Kop = "BEDRIJF", .Bedrijf = "BEDRIJF", .VrdEind = "VRDEIND",
               .Nummering = "Voorraden voernummering: ", .OvGraas = "OVGRAASDIEREN"},
    .Wortel = "QF013_Input",
    .Bind = [](xml::Document& d) { return xml::qf013::GetQF013_Input(d).Knoop(); },
    .ScreeningAan = false,
    .DmpNaamBibliotheek = false,
    .HuisvestingVoorAlleOpties = true,
    .PrimApartLezen = TZRProfiel::PrimApart::AlsStalHetToelaat,
    .Vem2022 = true,
    .GraskuilCH4 = false,
    .OverigrvbpSpeciaal = false,
    .AkkerGesplitst = true,
    .TagOppRvoNatuur = "opp_nietlandb",
    .BodemKlassen = 6,
    .Gehv2 = true,
    .Strippen = true,
    .KmCode = true,
    .MethaanOxidatie = false,
    .PcDies = true,
    .OxidatieBlok = nullptr,
    .OxidatieTag = nullptr,
    .PensVerlaging = false,
    .Navigator = true,
    .LeeftijdenBegrensd = false,
    .BodemPerGebruik = false,
    .MelkstalAandeel = true,
    .MethodeGrasKlassen = 5,
};

const TZRProfiel kProfielQF012{
    .Versie = 12,
    .Familie = xml_qf,
    // The navigator's frame (below) labels its own steps; these are its names for the same.
    .Labels = {.Optie = nullptr, .Kop = "BEDRIJF", .Bedrijf = "BEDRIJF", .VrdEind = "VRDEIND",
               .Nummering = "Voorraden voernummering: ", .OvGraas = "OVGRAASDIEREN"},
    .Wortel = "QF012_Input",
    .Bind = [](xml::Document& d) { return xml::qf012::GetQF012_Input(d).Knoop(); },
    .ScreeningAan = false,
    .DmpNaamBibliotheek = false,
    .HuisvestingVoorAlleOpties = true,
    .PrimApartLezen = TZRProfiel::PrimApart::AlleenKring,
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
    .OxidatieBlok = nullptr,
    .OxidatieTag = nullptr,
    .PensVerlaging = false,
    .Navigator = true,
    .LeeftijdenBegrensd = false,
    .BodemPerGebruik = false,
    .MelkstalAandeel = false,
    .MethodeGrasKlassen = 5,
    .AanwezigAfgeleid = false,
};

namespace {

namespace qf = xml::qf013;

constexpr int kPlannen = 2;

constexpr TVeldRij kHoofdmeters[] = {
    TOLVANE_KOLOM("mestafzet_n", RecNavigator_Hfd, Mestafzet_Kg1),
    TOLVANE_KOLOM("mestafzet_p2o5", RecNavigator_Hfd, Mestafzet_Kg2),
    TOLVANE_KOLOM("ammoniak_ha", RecNavigator_Hfd, Ammoniak_Ha),
    TOLVANE_KOLOM("ammoniak_gve", RecNavigator_Hfd, Ammoniak_GVE),
    TOLVANE_KOLOM("co2bedr_tot", RecNavigator_Hfd, CO2_Bedr_Tot),
    TOLVANE_KOLOM("co2bedr_ch4", RecNavigator_Hfd, CO2_Bedr_CH4),
    TOLVANE_KOLOM("co2melk_tot", RecNavigator_Hfd, CO2_Melk_Tot),
    TOLVANE_KOLOM("co2melk_ch4", RecNavigator_Hfd, CO2_Melk_CH4),
    // The targets end here: the phosphate of the prognosis is the plan's own.
    TOLVANE_KOLOM("fosfaat_recht", RecNavigator_Hfd, Fosfaat_Recht),
    TOLVANE_KOLOM("fosfaat_prod", RecNavigator_Hfd, Fosfaat_Prod),
};
constexpr std::size_t kDoelen = 8;

constexpr TVeldRij kSubmeters[] = {
    TOLVANE_KOLOM("rantsoen_re", RecNavigator_Sub, Rantsoen_RE),
    TOLVANE_KOLOM("rantsoen_p", RecNavigator_Sub, Rantsoen_P),
    TOLVANE_KOLOM("voerbenut_n", RecNavigator_Sub, VoerBenut_N),
    TOLVANE_KOLOM("voerbenut_p", RecNavigator_Sub, VoerBenut_P),
    TOLVANE_KOLOM("zuzvoordeel_n", RecNavigator_Sub, ZUZ_Voordeel1),
    TOLVANE_KOLOM("zuzvoordeel_p", RecNavigator_Sub, ZUZ_Voordeel2),
    TOLVANE_KOLOM("jvper10mk", RecNavigator_Sub, JvPer10Mk),
    TOLVANE_KOLOM("urenweiden", RecNavigator_Sub, UrenWeiden),
    TOLVANE_KOLOM("aandeelmais", RecNavigator_Sub, AandeelMais),
    TOLVANE_KOLOM("voermelkeff", RecNavigator_Sub, VoerMelkEff),
    TOLVANE_KOLOM("afvoerkoeien", RecNavigator_Sub, AfvoerKoeien),
    TOLVANE_KOLOM("melkprodkoe", RecNavigator_Sub, MelkProdKoe),
    TOLVANE_KOLOM("melkvee_nkoe", RecNavigator_Sub, Melkvee_nKoe),
    TOLVANE_KOLOM("melkvee_npink", RecNavigator_Sub, Melkvee_nPink),
    TOLVANE_KOLOM("melkvee_nkalf", RecNavigator_Sub, Melkvee_nKalf),
    TOLVANE_KOLOM("tan_productie", RecNavigator_Sub, TAN_Productie),
    TOLVANE_KOLOM("ch4_pensferm", RecNavigator_Sub, CH4_Pensferm),
};

// The two-plan rules, before any plan is made.
void ControleerPlannen(const qf::TXMLQF013_InputType& wortel) {
    const auto plannen = wortel.PLAN();
    const int n = plannen.Count();
    if (n != kPlannen) throw EFout("XML bevat " + std::to_string(n) + " plannen ipv 2 plannen");
    const bool eerste = plannen[0].ALGEMEEN().isprognose();
    if (eerste != plannen[1].ALGEMEEN().isprognose())
        return;
    throw EFout(eerste ? "XML bevat geen plan met actuele gegevens" : "XML bevat geen plan met prognose gegevens");
}

// The plan's year as far as it can be told here; 0 when the element is no whole number (the
// header then fails on it in its own section).
std::int32_t Jaar(const qf::TXMLPLANType& el) {
    std::int32_t jaar = 0;
    const auto tekst = xml::Element(el.ALGEMEEN().Kind("jaartal")).NodeValue();
    if (!tekst || !xml::LeesGeheelGetal(*tekst, jaar)) return 0;
    return jaar;
}

// The navigator block, the same in both plans: the day rows as they come, then the targets.
void LeesNavigator(TSchermInvoer& inv, const qf::TXMLNAVIGATORType& nav, std::int32_t jaar) {
    const auto rijen = nav.NavigatorWaarden();
    const int n = rijen.Count();
    // The tables hold 24 days; a 25th would overwrite or lose a day without a word.
    if (n > static_cast<int>(ArrNavigator_Hfd::Aantal))
        throw EFout("NavigatorWaarden: " + std::to_string(n) + " rijen opgegeven, er kunnen er hoogstens " +
                    std::to_string(ArrNavigator_Hfd::Aantal) + " worden ingelezen");
    const int dagen = jaar > 0 && !IsSchrikkeljaar(jaar) ? 365 : 366;
    for (int k = 1; k <= n; ++k) {
        const qf::TXMLNavigatorWaardenType rij = rijen[k - 1];
        const std::int32_t dag = rij.Dagnummer();
        // A day outside the year has no place on the navigator's time axis.
        if (dag < 1 || dag > dagen)
            throw EFout("NavigatorWaarden rij " + std::to_string(k) + ": dagnummer " + std::to_string(dag) +
                        " is geen dag van het jaar" + (jaar > 0 ? " " + std::to_string(jaar) : std::string()));
        RecNavigator_Hfd& hfd = inv.Navigator_Hfd[k];
        hfd.Dagnummer = dag;
        LeesGetallen(rij.Hoofdmeters(), hfd, kHoofdmeters);
        RecNavigator_Sub& sub = inv.Navigator_Sub[k];
        sub.Dagnummer = dag;
        LeesGetallen(rij.Submeters(), sub, kSubmeters);
    }
    LeesGetallen(nav.NavigatorDoel(), inv.NavigatorDoel, std::span(kHoofdmeters, kDoelen));
}

// Section BEDRIJF: the header of the navigator plan, its identity, then the farm as the
// Ombrisk reader reads it, the phosphate rights and, for the prognosis, its phosphate target.
void LeesBedrijf(TPlanLezing& l, const qf::TXMLQF013_InputType& wortel, const qf::TXMLPLANType& el) {
    TSchermInvoer& inv = l.Invoer;
    const qf::TXMLQFALGType kop = wortel.QFALG();
    const qf::TXMLALGEMEENType alg = el.ALGEMEEN();
    inv.XML_Schema = kop.schema();
    inv.IsMestCheck = kop.optie_mestcheck();
    // Both plans carry the document's name; kept as read (see read_zr013.h).
    l.Plan.PlanNaam = kop.plannaam();
    inv.IsJaarPrognose = alg.isprognose();
    inv.LandCode = "NL";
    inv.TypeBedrijfNr = 1;
    inv.Jaartal = alg.jaartal();
    // The prognosis runs to the day of reading: it keeps the day a new plan gets.
    if (!inv.IsJaarPrognose) inv.Dagnummer = alg.dagnr();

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
    inv.Perc_Fosfaat = alg.perctool_fosfaat();
    inv.Perc_Koolstof = alg.perctool_koolstof();
    inv.Perc_Vruchtw = alg.perctool_vruchtw();

    LeesBEDRIJF(l);
    inv.FosfaatRechten = Getal(el.BEDRIJF(), "Fosfaatrechten");
    // The excretion target (Fosfaat_Recht) needs the excretion norms: the completion computes
    // it from the herd and milk read here.
    if (inv.IsJaarPrognose) inv.NavigatorDoel.Fosfaat_Prod = inv.FosfaatRechten;
}

void QfStap(const TPlanStap& stap, TSchermInvoer& invoer, TNormen* normen) {
    if (stap) stap(invoer, normen);
}

// Reads PLAN element i into the new plan: navigator block, edition flags, sections, completion.
void LeesPlan(TPlan& plan, const qf::TXMLQF013_InputType& wortel, int i, TMeldingen* meldingen, TNormen* normen,
              const TZR013Opties& opties, const TZRProfiel& profiel) {
    TSchermInvoer& inv = plan.Invoer;
    const qf::TXMLPLANType el = wortel.PLAN()[i];
    // Before the plan has its name: a failure here is the document's, not a plan's.
    LeesNavigator(inv, wortel.NAVIGATOR(), Jaar(el));
    plan.PlanNaam = "Bedrijf " + std::to_string(i + 1);

    inv.Programma = prog_qf;
    inv.Release = qf_navigator;
    inv.XML_Type = inv.Familie = xml_qf;
    inv.IsBestValidTvn = true;
    // The navigator calculates the full cycle of both years (without the measured-feed pass):
    // its indicators come from the cycle's results, which a plan off the cycle never gets.
    inv.IsBestKringloop = true;
    inv.IsBestMarvic = true;
    inv.IsBestNavigator = true;
    inv.IsVersieZuzJv = false;
    inv.IsVersieKring = false;
    inv.IsVersieIntern = false;
    inv.IsVersiePlus = false;
    inv.IsVersiePilot = false;

    TRapportage zonderKeuze;  // a navigator document has no report choice
    TPlanLezing l{plan,        inv,       zr::TXMLZR013_InputType(wortel.Knoop()), zr::TXMLPLANType(el.Knoop()),
                  zonderKeuze, normen,    meldingen,
                  opties,      profiel,   {}};
    Bewaakt(FoutIn("BEDRIJF"), [&] { LeesBedrijf(l, wortel, el); });
    for (const std::string& m : BegrensPlanTeksten(l.Plan)) MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam, m);
    Bewaakt(FoutIn("VRDBEGIN"), [&] { LeesVoorraden(l, TVoorraadDeel::Begin); });
    Bewaakt(FoutIn("VRDAANLEG"), [&] { LeesVoorraden(l, TVoorraadDeel::Aanleg); });
    Bewaakt(FoutIn("VRDEIND"), [&] { LeesVoorraden(l, TVoorraadDeel::Eind); });
    QfStap(opties.Stappen.ConverteerVoercodes, inv, normen);
    Bewaakt(FoutIn("Voorraden voernummering: "), [&] { NummerVoerpartijen(l); });
    QfStap(opties.Stappen.AanvullenVoerpartijen, inv, normen);
    Bewaakt(FoutIn("OVGRAASDIEREN"), [&] { LeesOVGRAASDIER(l); });
    Bewaakt(FoutIn("AKKERBOUW"), [&] { LeesAKKERBOUW(l); });
    Bewaakt(FoutIn("BODEMGEWAS"), [&] { LeesBODEMGEWAS(l); });
    Bewaakt(FoutIn("OOGSTOVERIG"), [&] { LeesOOGSTOVERIG(l); });
    Bewaakt(FoutIn("MESTBERWERK"), [&] { LeesMESTBEWERK(l); });
    Bewaakt(FoutIn("ORGMEST"), [&] { LeesORGMEST(l); });
    Bewaakt(FoutIn("KUNSTMEST"), [&] { LeesKUNSTMEST(l); });
    Bewaakt(FoutIn("HUISVESTING"), [&] { LeesHUISVESTING(l); });
    Bewaakt(FoutIn("Klimaat"), [&] { LeesENERGIE(l); });
    for (const std::string& m : BegrensPartijTeksten(inv)) MeldWaarschuwing(l.Meldingen, l.Plan.PlanNaam, m);
    // The navigator block is the document's, read into both sets: what it holds is told once,
    // with the first.
    for (const std::string& m : BegrensVelden(inv))
        if (i == 0 || m.find("(NAVIGATOR/") == std::string::npos) MeldAangepast(l.Meldingen, l.Plan, m);
    QfStap(opties.Stappen.AanvullenNaLezen, inv, normen);
}

void LeesNavigatorDocument(const TZRProfiel& profiel, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages,
                           TNormen* Normen, const TZR013Opties& Opties) {
    // Every section asks its elements for their children one by one; the look for repeated
    // elements lists them for it.
    const xml::KindIndex kinderen;
    if (const std::string dubbel = xml::DubbelElement(Doc); !dubbel.empty()) throw EFout(dubbel);
    // The version's own binding takes the root; the sections read it through the newest views.
    const qf::TXMLQF013_InputType wortel(profiel.Bind(Doc));
    // A document without any plan gives none: every door then says that no plan was read.
    if (wortel.PLAN().Count() == 0) return;
    TPlanLijst gelezen;
    std::unique_ptr<TPlan> plan;  // being read; none while the document itself is checked
    try {
        ControleerPlannen(wortel);
        for (int i = 0; i < kPlannen; ++i) {
            plan = MaakPlan();
            LeesPlan(*plan, wortel, i, Messages, Normen, Opties, profiel);
            gelezen.push_back(std::move(plan));
        }
    } catch (const std::exception& e) {
        throw EFout("Uitlezen XML: Probleem bij bedrijf " + (plan ? plan->PlanNaam : std::string()) + ": \n" +
                    e.what());
    }
    for (auto& p : gelezen) Plans.push_back(std::move(p));
}

}  // namespace

}  // namespace zr013lezer

void LeesXML_QF013(bool, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages, TNormen* Normen,
                   const TZR013Opties& Opties) {
    zr013lezer::LeesNavigatorDocument(zr013lezer::kProfielQF013, Plans, Doc, Messages, Normen, Opties);
}

void LeesXML_QF012(bool, TPlanLijst& Plans, xml::Document& Doc, TMeldingen* Messages, TNormen* Normen,
                   const TZR013Opties& Opties) {
    zr013lezer::LeesNavigatorDocument(zr013lezer::kProfielQF012, Plans, Doc, Messages, Normen, Opties);
}

void LeesXML_QF013(const TLeesOpdracht& o) {
    LeesXML_QF013(o.AllPlans, o.Plans, o.Doc, o.Messages, o.Normen, StandaardZR013Opties());
}

void LeesXML_QF012(const TLeesOpdracht& o) {
    LeesXML_QF012(o.AllPlans, o.Plans, o.Doc, o.Messages, o.Normen, StandaardZR013Opties());
}

}  // namespace tolvane
