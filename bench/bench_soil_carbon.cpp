// Both the soil-carbon pass and the day-by-day storage simulation run inside every full
// calculation. For the calculated sandy dairy example farm this prints the median time of the
// greenhouse-gas module's once-per-calculation pass (its soil carbon for every land use and
// sub-type), of one sub-type through the soil-carbon model, and of the storage simulation with
// a flare bag; each should stay well under 1 ms.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "calc/greenhouse/bec.h"
#include "calc/driver/driver.h"
#include "calc/greenhouse/soil_carbon.h"
#include "calc/greenhouse/methane_oxidation.h"
#include "input/convert.h"
#include "model/report_choice.h"
#include "norms/norm_store.h"
#include "xml/document.h"
#include "xml/import.h"

namespace {

using klok = std::chrono::steady_clock;

double Mediaan(int rondes, const std::function<void()>& werk) { return tolvane::bench::MediaanTijd<std::micro>(rondes, werk); }

}  // namespace

int main(int argc, char** argv) {
    const std::string voorbeeld =
        std::string(argc > 1 ? argv[1] : TOLVANE_EXAMPLES) + "/zandhoeve_melkvee_zand_beweiden.xml";
    try {
        auto normen = std::make_unique<tolvane::TNormen>();
        normen->VulNormen();
        tolvane::TPlanLijst plannen;
        tolvane::TRapportage rapportage;
        tolvane::TMeldingen meldingen;
        tolvane::xml::Document doc;
        doc.LaadBestand(voorbeeld);
        tolvane::UitlezenXML(true, plannen, doc, normen.get(), &rapportage, &meldingen);
        if (plannen.empty()) throw tolvane::EFout("geen plan in " + voorbeeld);
        auto invoer = std::make_unique<tolvane::TRekenInvoer>();
        auto uitvoer = std::make_unique<tolvane::TRekenUitvoer>();
        tolvane::VulRekenObject(plannen.front()->Invoer, *invoer, *normen);
        if (!invoer->jnRekenKringloop) throw tolvane::EFout(voorbeeld + " rekent geen kringloop");
        tolvane::TReken reken;
        reken.BerekenUitvoer(*invoer, *uitvoer, *normen, &meldingen);
        tolvane::TReken_BEC& bec = reken.BEC();

        std::printf("Voorbeeld: %s, grasland %.1f ha, mais %.1f ha, akker %.1f ha op minerale grond\n",
                    voorbeeld.c_str(), bec.GetMiner_Areaal('G'), bec.GetMiner_Areaal('M'), bec.GetMiner_Areaal('A'));
        std::printf("Koolstofronde van de module (per bedrijf)   mediaan %8.1f us\n",
                    Mediaan(501, [&] { bec.BerekenModule(); }));

        tolvane::TKoolstof k;
        k.InitWeer(bec.Koolstof().ZoneID(), bec.Koolstof().Weerdata());
        tolvane::RecOS_Aanvoer os;
        os.Wmest = 1500, os.OvMest = 2500, os.Vorest = 200, os.Gewas = 2800;
        tolvane::arb12 bedek;
        bedek.Vul(true);
        tolvane::arr12 fac;
        fac.Vul(0.8f);
        std::printf("Koolstofmodel, een subtype met wisselstart  mediaan %8.1f us\n", Mediaan(2001, [&] {
                        k.BerekenBalans_Miner("GRAS_WISSEL", 0.2f, 0.1f, 4.5f, 2.4f, 15, bedek, os, true, fac, os);
                    }));

        // The same farm with a flare on a bag of 600 m3 in a store of 3000 m3.
        invoer->MethOxi_Aanwezig = true;
        invoer->MethOxi_SoortCod = "FAKKEL";
        invoer->MethOxi_Opslag = 600;
        invoer->CapMestopslag = 3000;
        invoer->DmGraasVrd_Begin.Ton = 900;
        invoer->DmGraasVrd_Eind.Ton = 1100;
        tolvane::Arr<tolvane::single, 0, 3> prod;
        prod[0] = 4200, prod[1] = 3300, prod[2] = 600, prod[3] = 300;
        tolvane::TMethaanOxidatie ox;
        ox.BerekenOxidatie(*normen, *invoer, prod, 12000);
        std::printf("Opslagsimulatie: %.0f kg CH4 geoxideerd, extra afvoer dag %d\n", ox.HoevMethaan_Geoxideerd(),
                    ox.ExtraUit_dg());
        std::printf("Opslagsimulatie met fakkel (365 dagen)      mediaan %8.1f us\n",
                    Mediaan(2001, [&] { ox.BerekenOxidatie(*normen, *invoer, prod, 12000); }));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
