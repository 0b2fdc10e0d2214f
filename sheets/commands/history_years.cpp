// The two history years of the window: choosing and removing a history file, reading and
// calculating it, and the questions that copy last year's closing values into this year.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "calc/driver/driver.h"
#include "calc/driver/history.h"
#include "calc/driver/history_source.h"
#include "input/native_file_norms.h"
#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/phosphate.h"
#include "model/process_state.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "norms/parameters.h"
#include "run/farm_year_run.h"
#include "sheets/commands/norm_services.h"
#include "sheets/commands/file_commands.h"
#include "sheets/rules/sheet_handlers.h"
#include "xml/import.h"

namespace tolvane {

namespace fs = std::filesystem;

namespace {


bool Ja(const std::string& vraag) { return ToonMelding(vraag, mtConfirmation, mbYesNo) == mrYes; }

// Last year's end-stock batches of feed group 1..5.
const RecVoorraadPartij* EindPartij(const TSchermInvoer& r, int groep, int par) {
    switch (groep) {
        case 1: return par <= 40 ? &r.VrdEindGk[par] : nullptr;
        case 2: return par <= 25 ? &r.VrdEindSm[par] : nullptr;
        case 3: return par <= 60 ? &r.VrdEindNt[par] : nullptr;
        case 4: return par <= 60 ? &r.VrdEindKv[par] : nullptr;
        case 5: return par <= 15 ? &r.VrdEindMp[par] : nullptr;
        default: return nullptr;
    }
}

}  // namespace

bool TBestandCommandos::BeginVoorradenLeeg() const {
    const TControlModel& m = venster_.Model();
    for (const char* n : {"LblBeginGkHoev", "LblBeginSmHoev", "LblBeginNtHoev", "LblBeginKVHoev", "LblBeginMpHoev", "LblKmBvHoev"})
        if (const TControl* c = m.Zoek(n); c && TekstNaarGetal(c->tekst) != 0) return false;
    const TControl& g = m.Control("GrdStrooisel");
    for (int rij = 2; rij < g.rijen; ++rij)
        if (g.kolommen > 5 && !m.Cel(g, 5, rij).tekst.empty()) return false;
    return true;
}

void TBestandCommandos::BtnHistorieClick(int jaar) {
    if (jaar != 1 && jaar != 2) return;
    TControlModel& m = venster_.Model();
    TControl& label = venster_.C(jaar == 1 ? "LblHistorie1" : "LblHistorie2");
    if (!label.tekst.empty()) {
        historie_->InitHistorie(jaar);
        venster_.LeegHistorieInvoer(jaar);
        m.ZetTekst(label, "");
        m.ZetBijschrift(venster_.C(jaar == 1 ? "BtnHistorie1" : "BtnHistorie2"), "Selecteer");
        // The saved file names the year it held: a removed year is a change to save.
        venster_.FIsOpgeslagen = false;
        NaHistorieWijziging();
        return;
    }
    const std::optional<std::string> bestand = dialogen_.OpenenHistorie();
    if (!bestand) return;
    VulHistorie(*bestand, jaar, jaar == 1 && BeginVoorradenLeeg());
}

void TBestandCommandos::NaHistorieWijziging() {
    // The window's figures, signals and pages follow the years it holds: calculated again when
    // the plan is complete, else its signals evaluated as they stand.
    if (Verwerkingsmodus() == modus_interactief && venster_.isInvoerOk())
        venster_.BerekenResultaat();
    else if (venster_.Reken)
        venster_.Reken->UitvoerenSignalering();
}

void TBestandCommandos::LeesGenoemdHistorieJaar(const std::string& naam, int jaar) {
    if (naam.empty() || (jaar != 1 && jaar != 2)) return;
    // Found as the main job finds it: its plain name beside the plan's own file.
    const std::string pad = HistorieBestandNaast(naam, venster_.FBestandNaam);
    const THoofdvenster::THistorieInvoer& gehouden = venster_.FHistorieInvoer[static_cast<std::size_t>(jaar - 1)];
    if (gehouden.Scherm && gehouden.Herkomst == pad) return;  // read already while loading
    std::error_code fout;
    if (!fs::is_regular_file(pad, fout)) {
        // A plan's file not yet written is not named; the folder it was looked in is.
        const bool geschreven = fs::is_regular_file(venster_.FBestandNaam, fout);
        ToonMelding(PlanKopVenster() + "Historie" + std::to_string(jaar) + " - Bestand " + naam +
                        (geschreven ? "\nDit historie-bestand staat niet naast " + venster_.FBestandNaam
                                    : "\nDit historie-bestand staat niet in de map " +
                                          fs::path(pad).parent_path().string()),
                    mtError, mbOK);
        return;
    }
    LeesHistorieJaarUit(pad, jaar, false, false);
}

std::string TBestandCommandos::PlanKopVenster() const {
    return venster_.FPlanNaam.empty() ? std::string() : venster_.FPlanNaam + ": ";
}

void TBestandCommandos::VulHistorie(const std::string& bestand, int jaar, bool vulActueel) {
    LeesHistorieJaarUit(bestand, jaar, vulActueel, true);
}

void TBestandCommandos::LeesHistorieJaarUit(const std::string& bestand, int jaar, bool vulActueel, bool naberekenen) {
    if (bestand.empty() || !fs::exists(bestand) || (jaar != 1 && jaar != 2)) return;
    const int verwacht = static_cast<int>(std::lround(venster_.Model().SpinWaarde(venster_.C("SpeJaartal")))) - jaar;
    // Records of half a megabyte: on the heap.
    const std::unique_ptr<TPlan> plan = MaakPlan();
    try {
        TPlanLijst plannen;
        const std::string extensie = KleineLettersAscii(fs::path(bestand).extension().string());
        if (extensie == ".tvn") {
            LeesInvoerBestand(bestand, plannen, normen_, venster_.Release(), venster_.Programma());
        } else {
            // Any other file is read as an input document, as the main job reads it.
            TRapportage rapportage;
            xml::Document doc;
            doc.LaadBestand(bestand);
            UitlezenXML(false, plannen, doc, &normen_, &rapportage, Meldingenlijst());
            for (const auto& p : plannen) {
                TSchermInvoer& i = p->Invoer;
                // Named after its plan, as "xml <" names the plans of a document: the key of
                // the year's dump rows is then the same whichever way the year was read.
                const std::string schoon = PlanBestandsnaam(p->PlanNaam);
                i.Bestand_Naam = schoon.empty() ? bestand : (fs::path(bestand).parent_path() / (schoon + ".tvn")).string();
                i.Bestand_Versie = venster_.FVersie6;
                i.SheetKlaar = 14;
                i.EvaluatieNum = 0;
            }
        }
        if (plannen.empty()) return;
        // A file of several plans (a document that holds its own history years) gives the plan
        // of the year asked for, never its first, which is the current year.
        try {
            *plan = HistoriePlanVanJaar(plannen, verwacht + jaar, jaar, bestand);
            // The farm as the window shows it now.
            TSchermInvoer dit;
            dit.KvkNummer = venster_.C("EdtKvkNum").tekst;
            if (const std::string ander = AnderBedrijf(plan->Invoer, dit, bestand); !ander.empty()) throw EFout(ander);
        } catch (const std::exception& e) {
            ToonMelding(e.what(), mtError, mbOK);
            return;
        }
    } catch (const std::exception& e) {
        // A file that cannot be read is told, never passed over in silence.
        ToonFout(e.what());
        return;
    }
    plan->Invoer.Programma = prog_vum;
    try {
        // Judged as the one run calculates it with the window's plan, as the window's edition.
        TMeldingen meldingen;
        TRunInstelling instelling = RunInstellingVanVenster(venster_, meldingen);
        const auto jaarInvoer = std::make_unique<TSchermInvoer>(plan->Invoer);
        const bool gelukt =
            RekenHistorieJaar(jaar, *jaarInvoer, bestand, *reken_, normen_, instelling, *historie_, false, plan->PlanNaam);
        if (!gelukt) {
            historie_->InitHistorie(jaar);
            ToonMelding("Error bij inlezen van het historie-bestand over rekenjaar " + std::to_string(verwacht), mtError, mbOK);
            return;
        }
        THoofdvenster::THistorieInvoer& gehouden = venster_.FHistorieInvoer[static_cast<std::size_t>(jaar - 1)];
        gehouden = {};
        // Held as the run made it the edition's: what the edition leaves out is told once, here.
        gehouden.Scherm = std::make_unique<TSchermInvoer>(*jaarInvoer);
        gehouden.Herkomst = bestand;
        gehouden.PlanNaam = plan->PlanNaam;
        if (jaar == 1 && vulActueel) NeemVorigJaarOver(historie_->FSchermInvoer1);
        venster_.Model().ZetTekst(venster_.C(jaar == 1 ? "LblHistorie1" : "LblHistorie2"), bestand);
        venster_.Model().ZetBijschrift(venster_.C(jaar == 1 ? "BtnHistorie1" : "BtnHistorie2"), "Verwijder");
        // A year chosen by the user is a change to save; one a loaded file names is not.
        if (naberekenen) {
            venster_.FIsOpgeslagen = false;
            NaHistorieWijziging();
        }
    } catch (const std::exception& e) {
        // What failed while calculating or copying is told; the year keeps what was reached.
        ToonFout("Historie " + std::to_string(verwacht) + ": " + e.what());
    }
}

void TBestandCommandos::NeemVorigJaarOver(const TSchermInvoer& vorig) {
    TControlModel& m = venster_.Model();
    if (Ja("Bedrijfsgegevens van vorig jaar inlezen?")) {
        // Another farm type sets the sheets for it, as the user's choice of it does.
        TControl& type = venster_.C("CbxTypeBedrijf");
        if (const int index = std::clamp(vorig.TypeBedrijfNr - 1, 0, 1); type.index != index) {
            m.ZetIndex(type, index);
            m.RoepHandler("CbxTypeBedrijf");
        }
        m.ZetTekst(venster_.C("EdtKvkNum"), vorig.KvkNummer);
        m.ZetTekst(venster_.C("EdtBrsNum"), vorig.BrsNummer);
        for (int i = 1; i <= 4; ++i) m.ZetTekst(venster_.C("EdtUbnNum" + std::to_string(i)), vorig.UbnNummer[i]);
        m.ZetVink(venster_.C("ChkBioBedrijf"), vorig.BioBedrijf ? TVinkStand::aan : TVinkStand::uit);
        m.ZetTekst(venster_.C("EdtNaam"), vorig.Veehouder);
        m.ZetTekst(venster_.C("EdtAdres"), vorig.Adres);
        m.ZetTekst(venster_.C("EdtPostcode"), vorig.Postcode);
        m.ZetTekst(venster_.C("EdtWoonplaats"), vorig.Woonplaats);
    }
    if (Ja("Eindvoorraden voer van vorig jaar inlezen?")) {
        static const char* const codes[] = {"Gk", "Sm", "Nt", "Kv", "Mp"};
        for (int groep = 1; groep <= 5; ++groep) {
            Regels(venster_).BtnDeleteVoorraadClick(venster_.C(std::string("BtnBegin") + codes[groep - 1]));
            TControl& g = *venster_.VrdVoer(1, groep);
            for (int par = 1; par < g.rijen; ++par) {
                const RecVoorraadPartij* p = EindPartij(vorig, groep, par);
                if (!p || p->Omschr.empty() || p->SoortNr < 0) continue;
                m.ZetCel(g, 3, par, p->Omschr);
                m.ZetCel(g, 4, par, venster_.VoerNaam ? venster_.VoerNaam(groep, p->SoortNr) : std::string());
                const std::pair<int, const std::string*> kolommen[] = {
                    {6, &p->Hoev}, {8, &p->DS}, {9, &p->VEM}, {10, &p->RE}, {11, &p->N}, {12, &p->P}};
                for (const auto& [kolom, waarde] : kolommen) m.ZetCel(g, kolom, par, *waarde);
                if (groep <= 2) m.ZetCel(g, 13, par, p->RAS), m.ZetCel(g, 14, par, p->NDF);
                if (groep == 2) m.ZetCel(g, 15, par, p->ZET);
                if (groep == 4) m.ZetCel(g, 16, par, p->SIL), m.ZetCel(g, 17, par, p->BOV);
                if (groep == 1 || groep == 3 || groep == 4)
                    for (int i = 1; i <= 3; ++i) m.ZetCel(g, 17 + i, par, p->CH4[i]);
                venster_.FVoerProdNr[1][static_cast<std::size_t>(groep)][static_cast<std::size_t>(par)] = p->SoortNr;
            }
            Regels(venster_).VulTotalenGrid_Voer(g);
        }
    }
    if (Ja("Eindvoorraden organische mest van vorig jaar inlezen?")) {
        const std::pair<const char*, const RecMestVrd*> mest[] = {
            {"DmGraas", &vorig.DmGraasVrd_Eind}, {"VmGraas", &vorig.VmGraasVrd_Eind}, {"DmStal", &vorig.DmStalVrd_Eind},
            {"VmStal", &vorig.VmStalVrd_Eind},   {"Compost", &vorig.CompostVrd_Eind}, {"FracDun", &vorig.FracDunVrd_Eind},
            {"FracDik", &vorig.FracDikVrd_Eind}, {"RenuWat", &vorig.RenuWatVrd_Eind}, {"MinConc", &vorig.MinConcVrd_Eind},
            {"Digest", &vorig.DigestVrd_Eind},   {"Overig", &vorig.OverigVrd_Eind}};
        for (const auto& [soort, vrd] : mest) {
            const float waarden[] = {vrd->ton, vrd->ghN, vrd->ghP2O5};
            for (int k = 0; k < 3; ++k)
                m.ZetSpinWaarde(venster_.C(std::string("Spe") + soort + "VrdBegin" + std::to_string(k)), waarden[k]);
        }
    }
    if (Ja("Eindvoorraden kunstmest van vorig jaar inlezen?")) {
        // Last year's end stock is this year's begin stock (column 6).
        TControl& g = venster_.C("GrdKunstmest");
        for (int n = 1; n <= 40 && n < g.rijen; ++n) {
            const RecKunstmestPartij& p = vorig.Kunstmesten[n];
            m.ZetCel(g, 1, n, p.Omschr);
            m.ZetCel(g, 2, n, venster_.KunstmestNaam ? venster_.KunstmestNaam(p.KmCode) : p.KmCode);
            m.Cel(g, 3, n).index = p.VormVlb ? 1 : 0;
            m.ZetCel(g, 6, n, p.VrdEind);
            const std::string* gehalten[] = {&p.Namm, &p.Nnit, &p.Nure, &p.Fosf, &p.Kali, &p.CaCO3, &p.MgCO3};
            for (int k = 8; k <= 14 && k < g.kolommen; ++k) m.ZetCel(g, k, n, *gehalten[k - 8]);
        }
    }
    if (Ja("Eindvoorraden strooisel van vorig jaar inlezen?")) {
        TControl& g = venster_.C("GrdStrooisel");
        // Row 1: last year's own straw, its contents from the arable crops' litter at the crop
        // norms, less what conservation loses.
        extended hoev = 0, stikstof = 0, fosfor = 0;
        for (int gewas = 1; gewas <= 15; ++gewas) {
            const RecAkkerbouwGewas& a = vorig.Akkerbouw.Gewassen[gewas];
            const TAkkerNorm norm = venster_.AkkerNorm ? venster_.AkkerNorm(gewas) : TAkkerNorm{};
            auto tel = [&](float q, double normN, double normP2O5) {
                hoev += q, stikstof += extended{q} * normN, fosfor += extended{q} * normP2O5 / kP2O5_P;
            };
            tel(a.HpHoev[5], norm.hpN, norm.hpP2O5);
            if (norm.metBP) tel(a.BpHoev[5], norm.bpN, norm.bpP2O5);
        }
        hoev *= RestFr_ConsDS("OV");
        stikstof *= RestFr_ConsN("OV");
        m.ZetCel(g, 1, 1, "Levering akkerbouw " + std::to_string(vorig.Jaartal));
        m.ZetCel(g, 2, 1, "Stro");
        m.ZetCel(g, 5, 1, vorig.StrooiIntern_Ev);
        m.ZetCel(g, 7, 1, FormatFloat("0.00", VeiligDelen(stikstof, hoev)));
        m.ZetCel(g, 8, 1, FormatFloat("0.00", VeiligDelen(fosfor, hoev)));
        // Last year's ten bedding batches become rows 2 to 11: every batch, the tenth included.
        static const char* const namen[] = {"Stro", "Zaagsel", "Kalk", "Overig"};
        for (int n = 1; n <= 10 && n + 1 < g.rijen; ++n) {
            const RecStrooiselPartij& p = vorig.Strooisels[n];
            m.ZetCel(g, 1, n + 1, p.Omschr);
            m.ZetCel(g, 2, n + 1, namen[std::clamp(p.SoortNr, 1, 4) - 1]);
            m.ZetCel(g, 5, n + 1, p.VrdEind);
            m.ZetCel(g, 7, n + 1, p.N);
            m.ZetCel(g, 8, n + 1, p.P);
        }
    }
    if (Ja("Mestsysteem en huisvesting van vorig jaar inlezen?")) {
        // Through the clamping setters, each choice with its handler so its dependants follow.
        auto spin = [&](const std::string& naam, double waarde) { m.ZetSpinWaarde(venster_.C(naam), waarde); };
        auto vink = [&](const std::string& naam, bool aan) {
            m.ZetVink(venster_.C(naam), aan ? TVinkStand::aan : TVinkStand::uit);
            m.RoepHandler(naam);
        };
        auto keuze = [&](const std::string& naam, int nr) {
            TControl& c = venster_.C(naam);
            m.ZetIndex(c, std::clamp(nr - 1, -1, static_cast<int>(c.items.size()) - 1));
            m.RoepHandler(naam);
        };
        auto radio = [&](const std::string& naam) {
            m.KiesRadio(venster_.C(naam));
            m.RoepHandler(naam);
        };
        spin("SpeDrijfMk", vorig.PcDrijfMk), spin("SpeDrijfPi", vorig.PcDrijfPi), spin("SpeDrijfKa", vorig.PcDrijfKa);
        for (int stal = 1; stal <= 2; ++stal) {
            const RecMelkstal& s = vorig.Melkstallen[stal];
            const std::string n = std::to_string(stal);
            vink("ChkStal" + n, s.jnAanwezig);
            if (stal == 2 && !s.jnAanwezig) break;
            spin("SpePcMelkstal" + n, s.PcAandeel);
            keuze("CbxMelksysteem" + n, s.MelkSysteemNr);
            spin("SpenMelkstellen" + n, s.nMelkstellen);
            keuze("CbxMelkMalen" + n, s.nMelkmalenNr);
            radio((s.RuimeLeiding ? "RbtLeidingRuimJa" : "RbtLeidingRuimNee") + n);
            spin("SpenAmsSystemen" + n, s.nAmsSystemen);
            keuze("CbxReiniging" + n, s.ReinSysteemNr);
            keuze("CbxReinAfvoer" + n, s.ReinAfvoerNr);
            keuze("CbxEnergieBron" + n, s.EnergieBronNr);
            radio((s.WarmeTerug ? "RbtWarmteTerugJa" : "RbtWarmteTerugNee") + n);
            radio((s.VoorKoeler ? "RbtVoorkoelenJa" : "RbtVoorkoelenNee") + n);
        }
        spin("SpeCapMestopslag", vorig.CapMestopslag);
        vink("ChkOxidatie", vorig.MethOxi_Aanwezig);
        if (vorig.MethOxi_Aanwezig) {
            keuze("CbxOxidatieSoort", vorig.MethOxi_SoortNr);
            spin("SpeOxidatieMopex", vorig.MethOxi_Opslag);
        }
    }
}

}  // namespace tolvane
