// Inspects and checks a norms database from a shell:
//   normen-tool [--normen PAD] schema              tables, column and row counts, data set
//   normen-tool [--normen PAD] check               fills every norm record once, reports failures
//   normen-tool [--normen PAD] lookup TABEL        the rows of one table as the readers read them
//   normen-tool [--normen PAD] lookup postcode LAND POSTCODE   the regional records of a postcode
// Without --normen the file is the one the programs use (setting TOLVANE_NORMEN, else normen.db
// beside the program).

#include <cstdio>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/encoding.h"
#include "model/error.h"
#include "model/numbers.h"
#include "norms/norm_store.h"
#include "norms/norms_readers.h"

using namespace tolvane;

namespace {

int Gebruik() {
    std::fprintf(stderr,
                 "Gebruik: normen-tool [--normen PAD] schema | check | lookup TABEL | lookup postcode LAND POSTCODE\n");
    return 2;
}

// Only a table of the file itself can be listed: the name is checked against the schema.
bool IsTabel(TNormenDb& db, const std::string& naam, std::string& echteNaam) {
    for (const auto& t : db.Tabellen())
        if (GelijkZonderHoofdletters(t.Naam, naam)) {
            echteNaam = t.Naam;
            return true;
        }
    return false;
}

int Schema(TdmdNormen& dm) {
    auto& db = dm.Db();
    std::printf("Normen-database: %s\n", db.Pad().c_str());
    std::string meta;
    if (IsTabel(db, "Metadata", meta)) {
        TNormenQuery q(db, "Select * FROM Metadata");
        while (q.Volgende())
            std::printf("Gegevens: %s, versie %s (%s)\n", q["naam"].AlsTekst().c_str(), q["versie"].AlsTekst().c_str(),
                        q["soort"].AlsTekst().c_str());
    }
    std::printf("%-20s %8s %8s\n", "tabel", "kolommen", "rijen");
    for (const auto& t : db.Tabellen())
        std::printf("%-20s %8d %8lld\n", t.Naam.c_str(), t.AantalKolommen, static_cast<long long>(t.AantalRijen));
    return 0;
}

int LookupTabel(TdmdNormen& dm, const std::string& gevraagd) {
    std::string naam;
    if (!IsTabel(dm.Db(), gevraagd, naam)) {
        std::fprintf(stderr, "Onbekende tabel: %s\n", gevraagd.c_str());
        return 1;
    }
    TNormenQuery q(dm.Db(), "Select * FROM \"" + naam + "\"");  // the name is one of the file's own tables
    bool kop = false;
    while (q.Volgende()) {
        if (!kop) {
            for (int i = 0; i < q.AantalVelden(); ++i) std::printf("%s%s", i ? "\t" : "", q.VeldNaam(i).c_str());
            std::printf("\n");
            kop = true;
        }
        for (int i = 0; i < q.AantalVelden(); ++i) std::printf("%s%s", i ? "\t" : "", q.Veld(i).AlsTekst().c_str());
        std::printf("\n");
    }
    return 0;
}

int LookupPostcode(TdmdNormen& dm, const std::string& land, const std::string& pc6) {
    RecNormenPC4_Div div;
    RecNormenPC4_Bod bod;
    RecNormenPC6_Bod bod6;
    RecNormenPC4_Met met;
    std::int32_t pc4 = GeheelGetalUitTekst(pc6.substr(0, 4));
    dm.VulNormenPC4_Div(div, land, pc4);
    dm.VulNormenPC4_Bod(bod, land, pc4);
    dm.VulNormenPC6_Bod(bod6, land, pc6);
    dm.VulNormenPC4_Met(met, land, pc4);
    auto g = [](float v) { return FormatGetal(v); };
    std::printf("Postcode4 %d: provincie %s, depositie N %s\n", div.Postcode4, div.Provcode.c_str(),
                g(div.Depositie_N).c_str());
    std::printf("SOC grasland %s, bouwland %s\n", g(bod.BodemSOC_G).c_str(), g(bod.BodemSOC_B).c_str());
    std::printf("Postcode6 %s: lutum %s, correctie moerig %s\n", bod6.Postcode6.c_str(), g(bod6.BodemLutum).c_str(),
                g(bod6.CorfacMoer).c_str());
    const auto& k = bod6.OrganKust;
    std::printf("Kustveen: aandeel %s, grond %s %s, profiel %s %s, archetype %s %s, co2 %s\n", g(k.aandeel).c_str(),
                k.grond_dom.c_str(), g(k.grond_dek).c_str(), k.profi_dom.c_str(), g(k.profi_dek).c_str(),
                k.arche_dom.c_str(), g(k.arche_dek).c_str(), g(k.co2).c_str());
    const auto& h = bod6.OrganHoog;
    std::printf("Hoogveen: aandeel %s, grond %s %s, ontwatering %s %s, co2 %s\n", g(h.aandeel).c_str(),
                h.grond_dom.c_str(), g(h.grond_dek).c_str(), h.ontw_dom.c_str(), g(h.ontw_dek).c_str(),
                g(h.co2).c_str());
    std::printf("Weerzone %d\n", met.WeerzoneID);
    for (int j = EersteWeerjaar; j <= LaatsteWeerjaar; ++j) {
        std::printf("  %d temperatuur", j);
        for (int m = 1; m <= 12; ++m) std::printf(" %s", g(met.Weerdata[j].Temperatuur[m]).c_str());
        std::printf("\n");
    }
    return 0;
}

// Distinct values of one column of a table, at most `max`.
std::vector<std::string> Waarden(TNormenDb& db, const std::string& tabel, const std::string& kolom, std::size_t max) {
    std::vector<std::string> uit;
    std::set<std::string> gezien;
    TNormenQuery q(db, "Select * FROM " + tabel);
    while (uit.size() < max && q.Volgende())
        if (gezien.insert(q[kolom].AlsTekst()).second) uit.push_back(q[kolom].AlsTekst());
    return uit;
}

int Check(TdmdNormen& dm) {
    int fouten = 0;
    auto stap = [&](const std::string& naam, const std::function<std::string()>& werk) {
        try {
            std::string uitkomst = werk();
            std::printf("%-24s OK%s%s\n", naam.c_str(), uitkomst.empty() ? "" : "  ", uitkomst.c_str());
        } catch (const std::exception& e) {
            ++fouten;
            std::printf("%-24s FOUT  %s\n", naam.c_str(), e.what());
        }
    };
    auto n = [](std::size_t x) { return std::to_string(x); };

    ars_groep codes, namen;
    std::vector<std::string> velden;
    arl_groep waarden;
    stap("VulNormenRefGroepen", [&] {
        dm.VulNormenRefGroepen(codes, namen, velden, waarden);
        int groepen = 0;
        for (const auto& c : codes) groepen += !c.empty();
        return n(static_cast<std::size_t>(groepen)) + " groepen, " + n(velden.size()) + " velden";
    });
    std::vector<TStalCodEx> stalCodEx;
    ArrNormenMest mest;
    RecNormenExcretie excr2024, excr2025;
    ArrNormenStallen stallen;
    RecNormenGrasMais grasMais;
    RecNormenUitspoel uitspoel;
    stap("VulNormenMelkvee", [&] {
        dm.VulNormenMelkvee(stalCodEx, mest, excr2024, excr2025, stallen, grasMais, uitspoel);
        std::size_t km = 0;
        for (const auto& k : mest.Km) km += k.Relevant;
        return n(stalCodEx.size()) + " stalcodes, " + n(km) + " kunstmeststoffen";
    });
    RecNormen_NH3 nh3;
    stap("VulNormenNH3", [&] {
        dm.VulNormenNH3(nh3);
        return std::string();
    });
    ArrNormenOvGraas ovGraas;
    stap("VulNormenOvGraas", [&] {
        dm.VulNormenOvGraas(ovGraas);
        return std::string();
    });
    ArrNormenIntensief intensief;
    stap("VulNormenIntensief", [&] {
        dm.VulNormenIntensief(intensief);
        std::size_t s = 0;
        for (const auto& r : intensief) s += static_cast<std::size_t>(r.nStallen);
        return n(s) + " stallen";
    });
    ArrNormenAkkerbouw akkerbouw;
    stap("VulNormenAkkerbouw", [&] {
        dm.VulNormenAkkerbouw(akkerbouw, grasMais);
        return std::string();
    });
    TNormen_GHG ghg;
    ArrMechEne mechEne;
    stap("VulNormenGHG", [&] {
        dm.VulNormenGHG(ghg, mechEne);
        return n(ghg.LstAan.size() + ghg.LstEne.size() + ghg.LstToed.size() + ghg.LstTra.size() - 4) +
               " coefficienten";
    });
    ArrScreening screening;
    stap("VulNormenScreening", [&] {
        dm.VulNormenScreening(screening);
        return std::string();
    });
    TNormen_Voer voer;
    stap("VulNormenVoeders", [&] {
        dm.VulNormenVoeders(voer);
        return "VG " + n(voer.LstVg.size()) + ", GK " + n(voer.LstGk.size()) + ", SM " + n(voer.LstSm.size()) +
               ", NT " + n(voer.LstNt.size()) + ", KV " + n(voer.LstKv.size()) + ", MP " + n(voer.LstMp.size());
    });
    stap("VulNormenVoedersMinMax", [&] {
        dm.VulNormenVoedersMinMax(voer);
        return std::string();
    });

    // Regional records: every land code, every province range and the postcodes of the tables.
    std::vector<std::pair<std::string, std::string>> postcodes = {{"NL", "0"}, {"EU", "0"}, {"NW", "0"}};
    auto& db = dm.Db();
    const std::size_t max = 200;
    try {
        for (const auto& pc : Waarden(db, "postcode_prov", "pc4_min", 1000)) postcodes.push_back({"NL", pc});
        for (const auto& t : {"Postcode_SOC", "Postcode_Zone"})
            for (const auto& pc : Waarden(db, t, "pc4", max)) postcodes.push_back({"NL", pc});
        for (const auto& t :
             {"Postcode_Lutum", "Postcode_Moerig", "postcode_organA", "postcode_organB", "postcode_organC"})
            for (const auto& pc : Waarden(db, t, "pc6", max)) postcodes.push_back({"NL", pc});
    } catch (const std::exception& e) {
        ++fouten;
        std::printf("%-24s FOUT  %s\n", "postcodes", e.what());
    }
    int regionaal = 0;
    for (const auto& [land, pc] : postcodes) {
        std::int32_t pc4 = GeheelGetalUitTekst(pc.substr(0, 4));
        try {
            RecNormenPC4_Div div;
            RecNormenPC4_Bod bod;
            RecNormenPC6_Bod bod6;
            RecNormenPC4_Met met;
            dm.VulNormenPC4_Div(div, land, pc4);
            dm.VulNormenPC4_Bod(bod, land, pc4);
            dm.VulNormenPC6_Bod(bod6, land, pc);
            dm.VulNormenPC4_Met(met, land, pc4);
            ++regionaal;
        } catch (const std::exception& e) {
            ++fouten;
            std::printf("%-24s FOUT  %s %s: %s\n", "regionaal", land.c_str(), pc.c_str(), e.what());
        }
    }
    std::printf("%-24s %d van %zu postcodes gelezen\n", "regionaal", regionaal, postcodes.size());
    // The whole norm store, with the standard feeds that its completion looks up.
    stap("TNormen.VulNormen", [&] {
        TNormen normen(dm.Db().Pad());
        normen.VulNormen();
        const TVoerNummers& v = normen.Normen_Voer().Nummers;
        return "standaardvoeders gevonden, " + n(static_cast<std::size_t>(v.nVoerKv)) + " krachtvoeders";
    });
    std::printf("%d fout(en), %lld queries\n", fouten, static_cast<long long>(dm.AantalQueries()));
    return fouten == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string pad = StandaardNormenPad();
    if (args.size() >= 2 && args[0] == "--normen") {
        pad = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Gebruik();
    // Without a window, notices of the code lookups go to standard error.
    try {
        TdmdNormen dm(pad);
        int rc;
        if (args[0] == "schema" && args.size() == 1)
            rc = Schema(dm);
        else if (args[0] == "check" && args.size() == 1)
            rc = Check(dm);
        else if (args[0] == "lookup" && args.size() == 2)
            rc = LookupTabel(dm, args[1]);
        else if (args[0] == "lookup" && args.size() == 4 && args[1] == "postcode")
            rc = LookupPostcode(dm, args[2], args[3]);
        else
            return Gebruik();
        return rc;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
