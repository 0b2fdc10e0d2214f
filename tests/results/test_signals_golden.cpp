// One farm with many figures out of range: its whole input signal list against the golden
// file (set TOLVANE_GOLDEN_BIJWERKEN to write it anew after a deliberate change).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "results/signals.h"
#include "tests/shipped_norms.h"

namespace tolvane {
namespace {

// Puts one farm together whose figures provoke a long list of input signals, runs the check once
// and compares the result with a stored text. Tekst turns a signal into one line of nine fields
// with tabs between them, in list order, so a moved, added or reworded signal shows as a text
// difference. Partij supplies stock lots with fixed contents where the test needs no variation.
// After the comparison the same list is held against a few general rules, which a freshly
// rewritten golden file would not guard by itself.
std::string Tekst(const TSignaleringen& l) {
    std::string t;
    for (const auto& s : l)
        t += s.Sign_num + "\t" + s.Sign_cod + "\t" + s.Categorie + "\t" + s.Onderwerp + "\t" + s.Soort + "\t" +
             s.Kengetal + "\t" + s.Waarde + "\t" + s.Kenmerk + "\t" + s.Actie + "\n";
    return t;
}

// nr has to be a number that the norms know within cat: the result of GetVoerByNr is dereferenced
// at once to copy its code.
RecVoorraadPartij Partij(const TNormen& normen, TvoerCat cat, std::int32_t nr, const char* omschr, const char* hoev,
                         const char* vem) {
    RecVoorraadPartij p;
    p.Omschr = omschr;
    p.SoortNr = nr;
    p.Voercod = normen.Normen_Voer().GetVoerByNr(cat, nr)->Voer_Cod;
    p.Hoev = hoev;
    p.VEM = vem;
    p.RE = "150";
    p.P = "4";
    p.DS = "400";
    return p;
}

TEST(SignalenGolden, FarmWithManyFiguresOutOfRange) {
    const TNormen& normen = test::GeleverdeNormen();
    const TVoerNummers& nr = normen.Normen_Voer().Nummers;
    auto scherm = std::make_unique<TSchermInvoer>();
    auto in = std::make_unique<TRekenInvoer>();
    auto uit = std::make_unique<TRekenUitvoer>();
    in->ObjNorm = &normen;
    in->TypeZUZ = "MK";
    in->jnRekenKringloop = true;
    in->Dagnummer = 365;
    // The year and the animal numbers stand in both the screen input and the calculation input,
    // and the check gets both, so they are set together to stay alike.
    scherm->Jaartal = in->Jaartal = 2020;
    scherm->nKoe = in->nKoe = 100;
    scherm->nPink = in->nPink = 80;
    scherm->nKalf = in->nKalf = 40;
    in->nKoeAfvLev = 5;
    in->Melk_LevFabriek = {800000, 6.0F, 2.5F, 120, 40};
    in->Melk_Voeren.KgMelk = 100000;
    in->WeidMk_B = {250, 8, 0};
    in->PcDrijfKa = 95;
    scherm->OvGraas[1] = {10, 0, 0, 0, 0, false};
    in->OvGraas[1] = scherm->OvGraas[1];
    in->VoorraadBeginGk.Hoev = 1000;
    in->VoorraadBeginGk.VEM = 900;
    in->VoorraadEindGk.Hoev = 3000;
    in->VoorraadEindGk.VEM = 900;
    in->AandeelOvgSrtKvAk = 0.8F;
    scherm->VrdAanlegGk[1] = Partij(normen, voer_gk, nr.VoerNr_Gk, "Kuil 2020", "50000", "5");
    scherm->VrdAanlegGk[2] = Partij(normen, voer_gk, nr.VoerNr_Gk, "Hooi 2020", "2000", "5");
    scherm->VrdEindSm[1] = Partij(normen, voer_sm, nr.VoerNr_Sm, "Mais 2019", "1000", "950");
    scherm->Afvoer_Gkp[3].Hoev = 1000;
    scherm->Strooisels[1] = {"Stro", 1, "1", "", "", "", "20", "1"};
    scherm->Akkerbouw.OppBraak = 0.5F;
    scherm->Ganzen_Graspr = {1, 20000};
    in->DmGraasAan = {100, 1000, 50};
    scherm->Kunstmesten[1].Omschr = "NP";
    scherm->Kunstmesten[1].Aanvoer = "1000";
    scherm->Kunstmesten[1].Namm = "30";
    scherm->Kunstmesten[1].Nnit = "30";
    scherm->Kunstmesten[1].Fosf = "15";
    scherm->PcMethodeDmGras[5] = 20;
    scherm->OmToedMais[1] = 60;
    uit->EneVerbruikNorm.Elek_kwh = 10000;
    uit->EneVerbruikReken.Elek_kwh = 20000;

    TSignaleringen inv, res;
    CheckSignaleringen(sign_inv, inv, res, *scherm, *in, *uit, normen, nullptr, nullptr);
    const std::string tekst = Tekst(inv);
    const std::string pad = std::string(TOLVANE_GOLDEN) + "/signals_input.txt";
    // The temporary stream is closed at the end of this statement, so the read below sees the
    // complete new text and the comparison then passes.
    if (std::getenv("TOLVANE_GOLDEN_BIJWERKEN") != nullptr) std::ofstream(pad, std::ios::binary) << tekst;
    std::ifstream f(pad, std::ios::binary);
    // A file that cannot be opened reads as empty text, so a missing golden file fails the
    // comparison instead of skipping it.
    const std::string golden{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_EQ(tekst, golden);

    // A number and code repeat only for another entry or kind; every signal has its advice.
    std::map<std::string, int> gezien;
    for (const auto& s : inv) {
        EXPECT_EQ(++gezien[s.Sign_num + " " + s.Sign_cod + " " + s.Soort], 1) << s.Sign_cod;
        EXPECT_FALSE(s.Actie.empty()) << s.Sign_cod;
        // The second character of the number is the category: 12216 must have a code that starts
        // with I2.
        EXPECT_EQ(s.Sign_cod.substr(0, 2), "I" + s.Sign_num.substr(1, 1)) << s.Sign_cod;
    }
    EXPECT_TRUE(res.empty());
}

}  // namespace
}  // namespace tolvane
