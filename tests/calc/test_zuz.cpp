// The excretion module's frame: the input edits by farm type, the feed-use type and the
// results it writes.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/ammonia/bea.h"
#include "calc/phosphate/bep.h"
#include "calc/excretion/zuz.h"
#include "calc_examples.h"
#include "calc_fixture.h"
#include "model/numbers.h"
#include "test_support.h"

using namespace tolvane;

namespace {

using Excretie = test::RekenTest;

// The run edits the input object it is given, so the expectations read back `in` and not the
// output. With type JV the cows and both milk records are cleared while the ages stay; with type
// MK the cows stay and the ages are overwritten.
TEST_F(Excretie, InvoerNaarBedrijfstype) {
    in->nKoe = 80;
    in->Melk_LevFabriek.KgMelk = 700000;
    in->Melk_Voeren.KgMelk = 20000;
    in->LftJvAan = 3;
    in->LftJvAfv = 22;
    in->TypeZUZ = "JV";
    Bereken();
    EXPECT_EQ(in->nKoe, 0);
    // Held against a default record and not against KgMelk = 0 alone, so a value left behind in
    // another compared field of the record fails as well.
    EXPECT_EQ(in->Melk_LevFabriek, RecMelk{});
    EXPECT_EQ(in->Melk_Voeren, RecMelk{});
    EXPECT_EQ(in->LftJvAan, 3);  // a young-stock farm keeps its ages

    // The second run uses the same input object. The first run wrote 0 into nKoe, so the cows have
    // to be set again, while the ages 3 and 22 are still there for this run to replace by 0 and
    // 25.
    in->TypeZUZ = "MK";
    in->nKoe = 80;
    Voer();
    Bereken();
    EXPECT_EQ(in->nKoe, 80);
    EXPECT_EQ(in->LftJvAan, 0);
    EXPECT_EQ(in->LftJvAfv, 25);
}

// The type is compared with case: "meting" is refused with an exception and "METING" is taken. The
// message is matched letter for letter, so a change to the module's text has to be made here too.
TEST_F(Excretie, TypeVoerverbruikAlleenZoAlsGeschreven) {
    Bereken();
    EXPECT_EQ(test::Fout([&] { reken.ZUZ().SetTypeVoerverbruik("meting"); }),
              "Reken_ZUZ - Onbkende type TypeVoerverbruik: meting");
    // The accepted type stays set on the module after this call. That is what gives the last run
    // something to reset: without it the closing check on "ZUZ" would pass even if a run never
    // touched the type.
    EXPECT_NO_THROW(reken.ZUZ().SetTypeVoerverbruik("METING"));
    EXPECT_EQ(reken.ZUZ().TypeVoerverbruik(), "METING");
    // The next run starts on the main basis again.
    Bereken();
    EXPECT_EQ(reken.ZUZ().TypeVoerverbruik(), "ZUZ");
}

// Young stock per ten cows counts both groups together: (35 + 30) / 100 x 10 = 6.5. The list of
// published numbers has to be handed over before the run that fills it; the test asks only that
// something arrives, not which numbers.
TEST_F(Excretie, JongveeEnMeetmelkPerKoe) {
    in->nKoe = 100;
    in->nPink = 35;
    in->nKalf = 30;
    Voer();
    std::vector<TGepubliceerd> getallen;
    reken.ZetGepubliceerd(&getallen);
    Bereken();
    EXPECT_EQ(uit->JvPer10Mk, FormatFloat("0.0", 6.5L));
    ASSERT_FALSE(getallen.empty());

    // Without cows the division is safe.
    in->nKoe = 0;
    // The 65 young animals are still in the input, so the numerator is not zero here. A plain
    // division would give infinity; the expected text is that of 0.
    Bereken();
    EXPECT_EQ(uit->JvPer10Mk, FormatFloat("0.0", 0));
}

// The stocks' use and contents are kept for both passes of a run, never into the next one: a run
// on the same driver and input after the stocks changed gives what a fresh driver gives.
TEST_F(Excretie, VoorraadGeldtNietVoorDeVolgendeRonde) {
    in->nKoe = 100;
    in->nPink = 35;
    in->nKalf = 30;
    Voer();
    Bereken();
    // A copy by value, because the next run writes into the same output object and would otherwise
    // overwrite the figures to compare with.
    const TRekenUitvoer eerst = *uit;
    in->VoorraadAanlegGk.VEM = 900;
    in->VoorraadAanlegGk.RE = 190;
    // Crude protein is nitrogen times 6.25, so N is changed along with RE to keep the lot
    // consistent: 190 / 6.25 = 30.4.
    in->VoorraadAanlegGk.N = 190 / 6.25f;
    Bereken();
    TReken vers;
    auto versUit = std::make_unique<TRekenUitvoer>();
    // The fresh driver gets the same input object, as the second run left it, and an output of its
    // own. Any difference between the two outputs then comes from something the used driver
    // carried over from its first run.
    vers.BerekenUitvoer(*in, *versUit, test::GeleverdeNormen());
    // Guards the checks below: if the new stock contents had no effect on the feed values, kept
    // figures and fresh ones would be equal anyway and the comparison would prove nothing.
    EXPECT_NE(uit->Voer_Voederwaarde, eerst.Voer_Voederwaarde);  // the change shows
    EXPECT_EQ(uit->Voer_Voederwaarde, versUit->Voer_Voederwaarde);
    EXPECT_EQ(uit->Voeding_Vem, versUit->Voeding_Vem);
    EXPECT_EQ(uit->Voeding_Re, versUit->Voeding_Re);
    EXPECT_EQ(uit->ExcretieSpec_Melkvee, versUit->ExcretieSpec_Melkvee);
}

// A code's packed number is the same worked out while running as at compile time, for every
// length, from the start of a longer text as well; longer codes and the empty one give 0.
TEST(CodePlaatsen, GepaktZoalsBijHetBouwen) {
    // The checks further down pick the last two entries by position, 8 for the eight-letter code
    // and 9 for the empty one. A code added before them shifts those positions.
    static constexpr std::string_view kCodes[] = {"V",    "VG",    "VGN",    "HOEV",    "NT_RV",
                                                  "NT_BP", "CO2b", "ABCDEFG", "ABCDEFGH", ""};
    // Declaring the result constexpr forces the compiler to work out the whole table, so a packing
    // routine that cannot run at compile time fails the build here and not in the test.
    constexpr auto kGepakt = [] {
        std::array<std::uint64_t, std::size(kCodes)> r{};
        for (std::size_t i = 0; i < r.size(); ++i) r[i] = detail::Gepakt(kCodes[i]);
        return r;
    }();
    for (std::size_t i = 0; i < std::size(kCodes); ++i) {
        // The text is built while the test runs, so the call below goes through the run-time
        // route, whose result must equal the compiled table.
        const std::string tekst(kCodes[i]);
        EXPECT_EQ(detail::Gepakt(tekst), kGepakt[i]) << kCodes[i];
        // The view ends where the code ends, but the next characters in memory are "XYZ" and not a
        // terminator. For "VG" the text is "VGXYZ" with a view of length 2; a routine that reads
        // past that length would take in the X and give another number.
        const std::string langer = tekst + "XYZ";
        EXPECT_EQ(detail::Gepakt(std::string_view(langer).substr(0, tekst.size())), kGepakt[i]) << kCodes[i];
    }
    // Eight characters is already too long to pack. Such a code and the empty text share the
    // number 0, so 0 does not identify a code.
    EXPECT_EQ(kGepakt[8], 0u);
    EXPECT_EQ(kGepakt[9], 0u);
    // A round trip through the tables: the name at position v must be found at v again. A name
    // entered twice fails, since the lookup can return only one position for it.
    for (int v = 0; v < TZUZCodes::nVoer; ++v)
        EXPECT_EQ(TZUZCodes::VoerIndex(std::string(TZUZCodes::kVoeren[v])), v);
    for (int s = 0; s < TZUZCodes::nSoort; ++s)
        EXPECT_EQ(TZUZCodes::SoortIndex(std::string(TZUZCodes::kSoorten[s])), s);
    // Near misses must give -1: "MKX" starts with a valid code and "M" is the start of one, so a
    // lookup that compares only part of the text is caught.
    for (const auto& [groep, plaats] :
         {std::pair<const char*, int>{"MK", 0}, {"PI", 1}, {"KA", 2}, {"MKX", -1}, {"M", -1}})
        EXPECT_EQ(TZUZCodes::GroepIndex(std::string(groep)), plaats) << groep;
}

// Both numbers are finite floats themselves, just under the largest of about 3.4e38, so they are
// not infinite on input and the overflow arises in the calculation. The message must name the
// input section to look at, the result field and the kind of value.
TEST_F(Excretie, UitkomstDieGeenEindigGetalIsStoptDeBerekening) {
    in->nKoe = 1;
    in->nPink = 3e38f;
    in->nKalf = 3e38f;
    EXPECT_EQ(test::Fout([&] { Bereken(); }),
              "Controleer de invoer bij \"Veestapel: aantallen melkkoeien, pinken en kalveren\" op te grote of "
              "onmogelijke waarden: de berekening geeft daarmee geen eindig getal (uitkomst ExcretieForf_Melkvee[1], "
              "oneindig).");
    // A run that stops halfway must leave the flag false, so that a partly filled output is not
    // taken for a finished one.
    EXPECT_FALSE(uit->UitvoerCompleet);
}

// The figures the feed, ammonia and crop modules keep during a run must be the figures worked
// out afresh: each getter is asked during the run, where the kept figures answer, and again
// after it, where nothing is kept, and the two must agree to the bit (or fail alike).
using TUitkomsten = std::vector<std::pair<std::string, std::string>>;

// Asks the getters in a fixed order and keeps a label and an outcome for each, so two lists made
// with the same metTeelt can be compared position by position. It only reads from the driver,
// which lets it be called in the middle of a run.
TUitkomsten Getters(const TReken& reken, bool metTeelt) {
    const TReken_ZUZ& zuz = reken.ZUZ();
    const TReken_BEA& bea = reken.BEA();
    const TReken_BEP& bep = reken.BEP();
    TUitkomsten r;
    const auto vraag = [&](std::string naam, const std::function<float()>& f) {
        std::string w;
        try {
            // The float is kept as its bit pattern, so 1.0f becomes "1065353216". Comparing floats
            // with == would call 0 and -0 equal and a NaN unequal to itself; the bits tell the
            // first pair apart and let identical NaNs match.
            w = std::to_string(std::bit_cast<std::uint32_t>(f()));
        } catch (const std::exception& e) {
            // A refusal is an outcome too: its text takes the place of the number, so the same
            // question must fail with the same message both times.
            w = e.what();
        }
        r.emplace_back(std::move(naam), std::move(w));
    };
    const char* voeren[] = {"VG", "VGN", "VGP", "GK", "SM", "NT", "NT_RV", "NT_BP", "KV", "MP", "TOT"};
    const char* soorten[] = {"HOEV", "DS",  "KGDS", "KGPR", "N",    "OS",   "P",    "RE",   "RAS",  "VEM", "VRE",
                             "VOS",  "CH4a", "CH4b", "CH4c", "CO2", "CO2b", "CO2f", "CO2l", "CO2v", "P2O5", "VN"};
    // Every feed is crossed with every property, 11 x 22 = 242 pairs with ten questions each.
    // Pairs need not be meaningful, because a getter that throws on one is recorded like any
    // other.
    for (const char* v : voeren) {
        vraag(std::string("OpnameMelkvee ") + v, [&] { return zuz.OpnameMelkvee(v); });
        vraag(std::string("Voeding_Opname_Ds ") + v, [&] { return zuz.Voeding_Opname_Ds(v); });
        for (const char* s : soorten) {
            const std::string k = std::string(v) + " " + s;
            vraag("Voorraad " + k, [&] { return zuz.Voorraad(v, s); });
            vraag("VoorraadMelkvee " + k, [&] { return zuz.VoorraadMelkvee(v, s); });
            vraag("GehalteVoer " + k, [&] { return zuz.GehalteVoer(v, s); });
            vraag("GehalteVoer_NaCor " + k, [&] { return zuz.GehalteVoer_NaCor(v, s); });
            vraag("GehaltevoerGraas " + k, [&] { return zuz.GehaltevoerGraas(v, s); });
            vraag("VoeropnameMelkvee_Jaar " + k, [&] { return zuz.VoeropnameMelkvee_Jaar(v, s); });
            vraag("VoeropnameOvGraas_Jaar " + k, [&] { return zuz.VoeropnameOvGraas_Jaar(v, s); });
            for (const char* g : {"MK", "PI", "KA"})
                vraag(std::string("VoeropnameMelkveeGroep ") + g + " " + k,
                      [&] { return zuz.VoeropnameMelkveeGroep(g, v, s); });
        }
        // VoederwaardeRantsoen takes no feed, so it is asked in the TOT round only and not
        // repeated for all eleven.
        for (const char* s : {"VEM", "RE", "N", "P", "VRE", "CH4a"}) {
            if (std::string(v) == "TOT")
                vraag(std::string("Voeding_Gehalte ") + s, [&] { return zuz.VoederwaardeRantsoen(s); });
        }
    }
    // The getters share one signature, so a table of member pointers can drive them. The capture f
    // = f gives the lambda its own copy of the pointer, as capturing a structured binding directly
    // is not accepted by every compiler.
    for (const auto& [naam, f] : std::initializer_list<std::pair<const char*, float (TReken_ZUZ::*)(const std::string&) const>>{
             {"VEM", &TReken_ZUZ::Voeding_Gehalte_VEM}, {"RE", &TReken_ZUZ::Voeding_Gehalte_RE},
             {"N", &TReken_ZUZ::Voeding_Gehalte_N},     {"P", &TReken_ZUZ::Voeding_Gehalte_P},
             {"CH4b", &TReken_ZUZ::Voeding_Gehalte_CH4b}})
        for (const char* v : {"TOT", "VG", "KV"})
            vraag(std::string("Voeding_Gehalte_") + naam + " " + v, [&, f = f] { return (zuz.*f)(v); });
    // The cast from a counter needs the members of Tsysteem to be numbered from 0 without gaps.
    for (int s = 0; s < AantalLeden<Tsysteem>(); ++s) {
        const auto sys = static_cast<Tsysteem>(s);
        vraag("Formule_OpnameDsGras_Mlk " + NaamVan(sys), [&] { return zuz.Formule_OpnameDsGras_Mlk(sys); });
        vraag("Formule_OpnameDsGras_Drg " + NaamVan(sys), [&] { return zuz.Formule_OpnameDsGras_Drg(sys); });
        vraag("Formule_OpnameDsGras_Pi " + NaamVan(sys), [&] { return zuz.Formule_OpnameDsGras_Pi(sys); });
        vraag("Formule_OpnameDsGras_Ka " + NaamVan(sys), [&] { return zuz.Formule_OpnameDsGras_Ka(sys); });
    }
    for (Tmineraal m : {min_N, min_P2O5}) {
        const std::string k = NaamVan(m);
        for (const char* g : {"MELK", "MK", "PI", "KA"})
            vraag(std::string("VastleggingMelkveeGroep ") + g + " " + k, [&] { return zuz.VastleggingMelkveeGroep(g, m); });
        vraag("VastleggingOvGraas " + k, [&] { return zuz.VastleggingOvGraas(m); });
        vraag("ExcretieBruto_Melkvee " + k, [&] { return zuz.ExcretieBruto_Melkvee(m); });
        vraag("ExcretieBruto_OvGraasNorm " + k, [&] { return zuz.ExcretieBruto_OvGraasNorm(0, m); });
    }
    for (TdvwSoort t : {dvw_tot, dvw_drijf, dvw_vast, dvw_weid})
        for (const char* d : {"VEE", "MK", "PI", "KA"})
            vraag("VerdelingMestExcretieDVW " + NaamVan(t) + " " + d, [&] { return zuz.VerdelingMestExcretieDVW(t, d); });
    vraag("AandeelNatuur_Vg_Melkvee", [&] { return zuz.AandeelNatuur_Vg_Melkvee(); });
    vraag("kVemBehoefteRest", [&] { return zuz.kVemBehoefteRest(); });
    for (TdvwSoort t : {dvw_drijf, dvw_vast, dvw_weid})
        for (int g = 0; g <= 17; ++g)
            vraag("VerdelingMestExcretieOvGraasDVW " + NaamVan(t) + " " + std::to_string(g),
                  [&] { return zuz.VerdelingMestExcretieOvGraasDVW(t, g); });

    for (int g = 1; g <= 17; ++g)
        for (const char* n : {"N", "TAN"}) {
            for (char sw : {'S', 'W', 'T'}) {
                const std::string k = std::to_string(g) + " " + n + " " + sw;
                if (g <= 3) vraag("Excretie_MelkveeGroep " + k, [&] { return bea.Excretie_MelkveeGroep(g, n, sw); });
                vraag("Excretie_OvGraasGroep " + k, [&] { return bea.Excretie_OvGraasGroep(g, n, sw); });
            }
        }
    vraag("TAN_ProductieDm_Melkvee", [&] { return bea.TAN_ProductieDm_Melkvee(); });
    vraag("TAN_ProductieVm_Melkvee", [&] { return bea.TAN_ProductieVm_Melkvee(); });
    vraag("TAN_ProductieWm_Melkvee", [&] { return bea.TAN_ProductieWm_Melkvee(); });
    vraag("TAN_ProductieDm_OvGraas", [&] { return bea.TAN_ProductieDm_OvGraas(); });
    vraag("TAN_ProductieWm_OvGraas", [&] { return bea.TAN_ProductieWm_OvGraas(); });
    for (int gas = 0; gas < AantalLeden<TemGasN>(); ++gas)
        for (TdvSoort dv : {dv_tot, dv_drijf, dv_vast})
            for (Temibron bron : {emi_stal, emi_mest}) {
                const auto e = static_cast<TemGasN>(gas);
                vraag("EmissieN_Stal_Melkvee " + NaamVan(e) + " " + NaamVan(dv) + " " + NaamVan(bron),
                      [&] { return bea.EmissieN_Stal_Melkvee(e, dv, bron); });
            }
    for (const char* g : {"MK", "PI", "KA"})
        for (Temibron bron : {emi_stal, emi_mest}) {
            vraag(std::string("EmissieFactor_Stal ") + g + " " + NaamVan(bron),
                  [&] { return bea.EmissieFactor_Stal(g, bron); });
            vraag(std::string("Emissiefactor_Maatregel_Stal ") + g + " " + NaamVan(bron),
                  [&] { return bea.Emissiefactor_Maatregel_Stal(g, bron); });
        }

    // Without the crop getters the list is shorter, so it can be compared only with another list
    // made with metTeelt false.
    if (!metTeelt) return r;
    for (const char* hnpv : {"HOEV", "N", "P", "VEM"}) {
        for (const char* gso : {"GRN", "GRP", "GR", "SM", "OV"})
            for (const char* nbv : {"NETTO", "BRUTO", "VERL"})
                for (bool volg : {false, true})
                    vraag(std::string("TeeltGrond ") + hnpv + " " + gso + " " + nbv + (volg ? " volg" : ""),
                          [&] { return bep.TeeltGrond(hnpv, gso, nbv, volg); });
        for (const char* vgso : {"VG", "VGN", "VGP", "GK", "GKN", "GKP", "SM", "OV"})
            for (const char* rnbv : {"RANTSOEN", "NETTO", "BRUTO", "VERLM"})
                vraag(std::string("TeeltGewas ") + hnpv + " " + vgso + " " + rnbv,
                      [&] { return bep.TeeltGewas(hnpv, vgso, rnbv); });
    }
    return r;
}

// The sizes are checked first because the loop indexes both lists by the length of one. A failed
// ASSERT leaves this function only; the calling test goes on.
void VergelijkUitkomsten(const TUitkomsten& tijdens, const TUitkomsten& daarna) {
    ASSERT_EQ(tijdens.size(), daarna.size());
    for (std::size_t i = 0; i < tijdens.size(); ++i) EXPECT_EQ(tijdens[i].second, daarna[i].second) << tijdens[i].first;
}

TEST(OnthoudenFiguren, GelijkAanOpnieuwBerekend) {
    for (const test::TBerekendVoorbeeld& vb : test::BerekendeVoorbeelden()) {
        SCOPED_TRACE(vb.Naam);
        ASSERT_EQ(vb.Fout, "");
        // The example is shared with other tests and a run edits its input, so the run works on a
        // copy.
        auto in = std::make_unique<TRekenInvoer>(*vb.In);
        auto uit = std::make_unique<TRekenUitvoer>();
        TReken reken;
        // Once the feed module's main pass is done, and once every pass is done.
        TUitkomsten naZuz, naAlles;
        reken.ZetWaarnemer([&](const char* module, const char* operatie) {
            // Turned into strings so that == compares the text and not the pointers.
            const std::string m = module, o = operatie;
            // This operation can also come by while another feed-use type is set. The check on
            // "ZUZ" keeps the snapshot to the main basis.
            if (m == "Reken_BEP" && o == "BerekenModule" && reken.ZUZ().TypeVoerverbruik() == "ZUZ")
                naZuz = Getters(reken, false);
            if (m == "Reken_ZUZ" && o == "VulRekenUitvoer") naAlles = Getters(reken, true);
        });
        reken.BerekenUitvoer(*in, *uit, *vb.Normen);
        // The observer refers to the two lists above, so it is taken off before the getters are
        // asked again and cannot overwrite them.
        reken.ZetWaarnemer({});
        // If a module or operation name no longer matches, the observer never fills its list; that
        // stops the test here.
        ASSERT_FALSE(naZuz.empty());
        ASSERT_FALSE(naAlles.empty());
        // After the run nothing is kept: every getter works from the input and the fields.
        EXPECT_EQ(reken.ZUZ().OnthoudStempel(), 0u);
        VergelijkUitkomsten(naAlles, Getters(reken, true));
        // This snapshot dates from before the later passes but is compared with getters asked
        // after them. It therefore also requires that those passes leave what these getters read
        // as it was after the main one.
        VergelijkUitkomsten(naZuz, Getters(reken, false));
        // The reference column, written with the reference values the tables kept, against the
        // getters asked afresh: rows that ask a field another row asked too.
        ASSERT_FALSE(uit->Normen_GroepCode.empty());
        // Column 2 holds the reference, asked with 'R'. These are formatted texts, so agreement is
        // to the printed digits and not to the bit.
        EXPECT_EQ(uit->ProductieTAN_Bedrijf[2], FormatFloat("0", reken.GetProductieTAN('R', 1)));
        EXPECT_EQ(uit->ProductieTAN_Ha[2], FormatFloat("0.0", reken.GetProductieTAN('R', 2)));
        EXPECT_EQ(uit->ProductieTAN_Gve[2], FormatFloat("0.0", reken.GetProductieTAN('R', 4)));
        EXPECT_EQ(uit->Ammoniak_Bedrijf[9][2], FormatFloat("0", reken.GetAmmoniak_Bedrijf('R', 9)));
        EXPECT_EQ(uit->ScoreVerlHa[9][2], FormatFloat("0.0", reken.GetScoreVerlHa('R', 9)));
        for (int r = 1; r <= 6; ++r)
            EXPECT_EQ(uit->DzhBedrijf_Energie[r][2], FormatFloat("0", reken.GetDzhBedrijf_Energie('R', r))) << r;
        // The farm's ration shares, whose last row asks the others again.
        for (int r = 1; r <= 6; ++r) {
            // Column 1 is the farm itself, asked with 'B'. The getter gives a bare number, so the
            // percent sign is added here to match the written text.
            EXPECT_EQ(uit->RantsoenSamenstDs[r][1], FormatFloat("0", reken.GetRantsoenSamenstDs('B', r)) + "%") << r;
            EXPECT_EQ(uit->RantsoenSamenstRe[r][1], FormatFloat("0", reken.GetRantsoenSamenstRe('B', r)) + "%") << r;
        }
    }
}

}  // namespace
