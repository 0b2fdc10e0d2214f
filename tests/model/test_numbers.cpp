// Reading, rounding and formatting of numbers under both decimal separators.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/numbers.h"

using namespace tolvane;

namespace {

// Replaces "{d}" by the decimal separator and "{t}" by the thousands separator in force.
std::string Sep(std::string s) {
    // Both marks are three characters long, which the fixed length 3 in replace() relies on; a
    // longer mark would leave its tail in the text. With ',' in force "1{d}5" becomes "1,5".
    for (auto [mark, teken] : {std::pair{std::string("{d}"), Decimaalteken()}, {std::string("{t}"), Duizendtalteken()}}) {
        // The search starts from the front again after a replacement, so a mark may occur more
        // than once, as in "1{t}234{t}567{d}3". It ends because the character put in holds no mark
        // itself.
        for (auto p = s.find(mark); p != std::string::npos; p = s.find(mark)) s.replace(p, 3, 1, teken);
    }
    return s;
}

// A TEST_P on this fixture runs twice, once per separator. The separator is a setting of the whole
// process, so it has to be in place before a body calls Sep() or Decimaalteken().
class Getallen : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { ZetDecimaalteken(GetParam()); }
    // GoogleTest calls this after a failed ASSERT too, so a test that stops halfway does not hand
    // its separator to the next one.
    void TearDown() override { ZetDecimaaltekenUitOmgeving(); }
};

// GoogleTest accepts letters, digits and underscores in a parameter's name, so the separators
// appear there as words and not as '.' and ','.
INSTANTIATE_TEST_SUITE_P(BeideTekens, Getallen, ::testing::Values('.', ','),
                         [](const auto& geval) { return geval.param == '.' ? "punt" : "komma"; });

// TekstNaarGetal takes a comma or a point whichever is in force, so these texts do not go through
// Sep(). Unreadable text gives 0 and no error: by the value alone a caller cannot tell "abc" from
// "0".
TEST_P(Getallen, TekstNaarGetalLeestBeideScheidingstekens) {
    struct Geval {
        const char* tekst;
        float verwacht;
    };
    // The zeros mark what is refused: two separators in one text, a space between digits, an
    // exponent without digits or without a number before it, hexadecimal, the words nan and inf,
    // and 1e50, which a single cannot hold. Spaces around the number and a missing digit on one
    // side of the separator are accepted.
    const std::vector<Geval> gevallen = {
        {"1,5", 1.5f},    {"1.5", 1.5f},      {"", 0},          {"abc", 0},      {"1.234,5", 0},
        {"12", 12},       {" 2 ", 2},         {"-3,25", -3.25f}, {"1e3", 1000},   {"1,5e2", 150},
        {"nan", 0},       {"inf", 0},         {"1e50", 0},      {",5", 0.5f},    {"5.", 5},
        {"1 000", 0},     {"+7", 7},          {"e5", 0},        {"1e", 0},       {"0x10", 0},
    };
    for (const auto& g : gevallen) EXPECT_FLOAT_EQ(TekstNaarGetal(g.tekst), g.verwacht) << "'" << g.tekst << "'";
}

// Beyond the range of a single the result is not clamped to FLT_MAX: 1e39 and -1e39 both read as
// 0, like unreadable text.
TEST_P(Getallen, DeGrootsteSingleLeestTerug) {
    struct Geval {
        const char* tekst;
        float verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"3{d}4028235e38", FLT_MAX},       {"-3{d}4028235e38", -FLT_MAX},
        {"340282346638528859811704183484516925440", FLT_MAX},
        {"3{d}40282356e38", FLT_MAX},      // below the half-way point to 2^128: rounds to the largest
        {"3{d}4028236e38", 0},             // beyond it: no single, unreadable
        {"1e39", 0},                       {"-1e39", 0},
        {"1{d}17549435e-38", FLT_MIN},     {"1e-50", 0},
    };
    for (const auto& g : gevallen) {
        // Exact comparison on purpose of the last bit: EXPECT_FLOAT_EQ allows four units in the
        // last place and would accept a neighbour of FLT_MAX.
        EXPECT_EQ(TekstNaarGetal(Sep(g.tekst)), g.verwacht) << g.tekst;
        EXPECT_EQ(GetalUitTekst(Sep(g.tekst)), g.verwacht) << g.tekst;
    }
    // -0 and 0 compare equal, so a lost minus sign shows only through signbit.
    EXPECT_TRUE(std::signbit(TekstNaarGetal("-0")));
    EXPECT_TRUE(std::signbit(GetalUitTekst(Sep("-0{d}0"))));
}

// Texts of every shape: the shortcut for short numbers gives the general conversion's value to the
// last bit, and TekstNaarGetal is GetalUitTekst after the separator swap.
TEST_P(Getallen, SnelLezenGeeftDezelfdeWaarden) {
    const char d = Decimaalteken();
    // The fixed texts sit where a quick conversion can go wrong: 18446744073709551615 is the
    // largest unsigned 64-bit number and the next text is one more; 1e27 is the last power of ten
    // that a 64-bit mantissa holds exactly; 16777217 is the first whole number a single cannot
    // hold. Others have many leading zeros, no digits at all, or an exponent far out of range.
    std::vector<std::string> teksten = {
        "0", "-0", Sep("0{d}0"), Sep("-0{d}000"), "9999999999999999999", "18446744073709551615",
        "18446744073709551616", "99999999999999999999", Sep("0{d}1"), Sep("0{d}3"), Sep("2{d}675"),
        Sep("1{d}005"), "1e27", "1e28", "1e-27", "1e-28", Sep("123456789012345678{d}9e-27"),
        Sep("{d}5"), Sep("5{d}"), Sep("00000000000000000000001{d}5"), Sep("0{d}00000000000000000000000000001"),
        "16777217", "-16777217", "16777219", "999999999", "-999999999", "1000000001", "+16777217", "-000000007",
        "0000000000", "-", Sep("16777216{d}5"), Sep("0{d}1e-45"), Sep("7{d}0064923216240862e-46"), "1e400", "0e99999"};
    // A fixed seed gives the same random numbers in each run, so a failing text comes back when
    // the test is repeated.
    std::mt19937_64 rng(20260517);
    for (int i = 0; i < 100000; ++i) {
        std::string t;
        if (rng() % 4 == 0) t += rng() % 2 ? '-' : '+';
        // Zero to eleven digits on either side of the separator. Both counts can be 0, which the
        // lines below have to allow for.
        const int voor = static_cast<int>(rng() % 12), na = static_cast<int>(rng() % 12);
        for (int k = 0; k < voor; ++k) t += static_cast<char>('0' + rng() % 10);
        // Without digits in front, the separator and at least one digit after it are added, so a
        // random text has at least one digit: voor 0 and na 0 gives something like ",7", while
        // voor 3 and na 0 gives "123" without a separator.
        if (na > 0 || voor == 0) t += d;
        for (int k = 0; k < std::max(na, voor == 0 ? 1 : 0); ++k) t += static_cast<char>('0' + rng() % 10);
        // One text in five, on average, gets an exponent from -40 to 40.
        if (rng() % 5 == 0) t += "e" + std::to_string(static_cast<int>(rng() % 81) - 40);
        teksten.push_back(t);
    }
    for (const auto& t : teksten) {
        // Both results start at the same value and are compared even when both readers return
        // false, so a failed read must leave the same bytes behind in both.
        extended snel = -1, volledig = -1;
        const bool a = LeesGetal(t, d, snel), b = LeesGetalVolledig(t, d, volledig);
        ASSERT_EQ(a, b) << t;
        // An 80-bit extended uses ten bytes of its storage. The padding after them has no defined
        // content, so comparing sizeof(extended) bytes could fail on equal values.
        ASSERT_EQ(std::memcmp(&snel, &volledig, 10), 0) << t;  // the sign of a zero too
        std::string ander = t;
        // Puts the other separator in the text: with ',' in force "1,5" becomes "1.5".
        // TekstNaarGetal must then agree with swapping it back and calling GetalUitTekst.
        for (char& c : ander)
            if (c == d) c = Decimaalteken() == '.' ? ',' : '.';
        ASSERT_EQ(TekstNaarGetal(ander), GetalUitTekst(WisselDecimaalteken(ander))) << ander;
    }
}

TEST_P(Getallen, GetalUitTekstLeestAlleenHetHuidigeTeken) {
    EXPECT_FLOAT_EQ(GetalUitTekst(Sep("1{d}5")), 1.5f);
    // GetalUitTekst is the strict reader: the separator not in force makes the text unreadable and
    // gives 0.
    std::string ander = Decimaalteken() == '.' ? "1,5" : "1.5";
    EXPECT_FLOAT_EQ(GetalUitTekst(ander), 0);
    // PercentageNaarGetal reads the comma under both settings, unlike GetalUitTekst, and drops one
    // percent sign with the spaces around it. A second sign makes the text unreadable.
    EXPECT_FLOAT_EQ(PercentageNaarGetal("  12,5 % "), 12.5f);
    EXPECT_FLOAT_EQ(PercentageNaarGetal("12%%"), 0);
}

// A tie goes to the even neighbour here: 2.5 gives 2 and 3.5 gives 4. The pattern formatter below
// rounds ties away from zero, so the two routes can show different digits for one value.
TEST_P(Getallen, AfrondenNaarEvenBijEenGelijkeAfstand) {
    EXPECT_FLOAT_EQ(AfgerondGetal0(Sep("2{d}5")), 2);
    EXPECT_FLOAT_EQ(AfgerondGetal0(Sep("3{d}5")), 4);
    EXPECT_FLOAT_EQ(AfgerondGetal0(Sep("-2{d}5")), -2);
    EXPECT_FLOAT_EQ(AfgerondGetal1(Sep("0{d}25")), 0.2f);
    EXPECT_FLOAT_EQ(AfgerondGetal2(Sep("1{d}125")), 1.12f);
    EXPECT_FLOAT_EQ(Afronden2(0.125f), 0.12f);
    // No tie: the single nearest to 0.135 lies slightly above it, so it rounds up. 0.125 is exact
    // in binary and does go to the even 0.12.
    EXPECT_FLOAT_EQ(Afronden2(0.135f), 0.14f);
    EXPECT_FLOAT_EQ(AfgerondGetal0("1e30"), 1e30f);  // too large to scale: stays itself
    EXPECT_EQ(Round(2.5L), 2);
    EXPECT_EQ(Round(-3.5L), -4);
    // Rounds to even before formatting, so 2.25 shows as 2.2, where FormatFloat with "0.0" turns
    // 0.25 into 0.3.
    EXPECT_EQ(FormatTekst1(Sep("2{d}25")), Sep("2{d}2"));
    EXPECT_EQ(FormatTekst0(Sep("7{d}5")), "8");
    // Unreadable text is formatted as the zero it reads as, not left empty.
    EXPECT_EQ(FormatTekst2("abc"), Sep("0{d}00"));
}

TEST_P(Getallen, PatronenOpmaken) {
    struct Geval {
        const char* patroon;
        // Wide enough to take a single, a double or an extended unchanged, so 1.005f keeps the
        // small error it has as a single.
        long double waarde;
        const char* verwacht;
    };
    // A '0' forces a digit and a '#' shows one only if it counts, so 0.5 under "#.##" loses its
    // leading zero. Semicolons separate the patterns for positive, negative and zero; the negative
    // one supplies its own sign, here the brackets of "(0.0)". Quoted text is copied as it stands.
    const std::vector<Geval> gevallen = {
        {"0", 2.5L, "3"},                      // half away from zero on the decimal digits
        {"0", 0, "0"},
        {"0.0", 0.25L, "0{d}3"},
        {"0.00", 1.005f, "1{d}00"},            // the single lies below 1.005
        {"0.00", 12.3456L, "12{d}35"},
        {"0.####", 1.5L, "1{d}5"},
        {"0.####", 2, "2"},
        {"0.####", 0.123456L, "0{d}1235"},
        {"#,##0.0", 1234567.25L, "1{t}234{t}567{d}3"},
        {"#,##0", 999, "999"},
        {"0.0", -0.04L, "0{d}0"},              // no minus sign on a zero
        {"0.0", -1.25L, "-1{d}3"},
        {"0.0;(0.0)", -1.25L, "(1{d}3)"},
        {"0;-0;\"nul\"", 0, "nul"},
        {"0.0 \"kg\"", 3, "3{d}0 kg"},
        {"#.##", 0.5L, "{d}5"},
        {"00", 7, "07"},
        {"0.00E+00", 12345, "1{d}23E+04"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(FormatFloat(g.patroon, g.waarde), Sep(g.verwacht)) << g.patroon << " " << static_cast<double>(g.waarde);
    // The single nearest to 0.1 is about 0.1000000015; the extra digits must not show.
    EXPECT_EQ(FormatGetal(0.1f), Sep("0{d}1"));
    EXPECT_EQ(FormatNietNul("0.0", 0), "");
    EXPECT_EQ(FormatNietNul("0.0", 1.25L), Sep("1{d}3"));
}

// A value in a message reads as typed: a single far beyond its seven digits once came out as
// "100000002004087734000", a tiny one as 0.
TEST_P(Getallen, GetalInEenMeldingLeesbaar) {
    // The cases stand on both sides of the change to exponent form: 99000000 is written in full
    // and 1.5e9 is not, -0.01 is written in full and 5e-7 is not.
    const struct {
        float waarde;
        const char* verwacht;
    } gevallen[] = {
        {1e20f, "1{d}0E+20"},  {-1e20f, "-1{d}0E+20"}, {3.4e38f, "3{d}4E+38"}, {12345, "12345"},
        {0.5f, "0{d}5"},       {-0.01f, "-0{d}01"},    {1.5e9f, "1{d}5E+09"},  {99000000, "99000000"},
        {5e-7f, "5{d}0E-07"},  {0, "0"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(FormatMeldingGetal(g.waarde), Sep(g.verwacht)) << g.verwacht;
}

// Patterns of the shortcut ("0", "0." with up to four '0's then '#'s), and near ones it leaves alone.
const char* const kSnellePatronen[] = {"0",     "0.0",  "0.00", "0.000", "0.0000", "0.#",   "0.##",  "0.###",
                                       "0.####", "0.0#", "0.00##", "0.",   "0.#0",   "00.0",  "0.00000", "0.#####"};

// The shortcut gives the general formatter's text for halves, values near a power of ten, near a
// half at the 18th digit, zeros of both signs and large values.
TEST_P(Getallen, SnelOpmakenGeeftDezelfdeTekst) {
    // 1.005f and 2.675 are a single and a double and bring their own rounding errors along.
    // Infinity and NaN can be in the list because the texts are compared, not the values.
    std::vector<long double> waarden = {
        0.0L, -0.0L, 0.5L, 1.5L, 2.5L, -2.5L, 0.05L, 0.15L, 0.25L, 0.125L, 0.375L, 1.005f, 2.675, 0.005L,
        0.0049999999999999999L, 0.12499999999999999999L, 0.124999999999999999L, 0.12499999999999999L,
        0.4999999999999999999L, 0.49999999999999999L, 2.4999999999999999L, 9.9949999999999999999L,
        9.995L, 9.9999999999999999L, 99.999999999999999L, 0.0099999999999999999L, 0.095L,
        1e15L, 1e15L - 0.5L, 1e14L - 0.5L, 1e13L - 0.005L, 999999999999999.5L, 99999999999999.95L,
        9999999999999.995L, 123456789012.345L, 1e20L, 3.4028235e38L, FLT_MAX, 1e-16L, 1e-20L, 1e-300L,
        0x1p-50L, 0x1p-51L, std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::max(),
        std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()};
    // Around a power of ten rounding can add a digit: 10 - 0.005 is 9.995, which becomes 10.00 at
    // two decimals.
    for (long double macht = 1; macht <= 1e16L; macht *= 10) {
        for (long double w : {macht, std::nextafter(macht, 0.0L), std::nextafter(macht, 1e30L), macht - 0.5L,
                              macht - 0.05L, macht - 0.005L, macht / 1000})
            waarden.push_back(w);
    }
    // Just below a half by about 2^-11 of the last decimal, where the shortcut's quick decision
    // stops, at 1 to 15 digits.
    for (long double n : {0.0L, 7.0L, 12345.0L, 9999999999998.0L, 99999999999998.0L, 99999999999999.0L, 999999999999998.0L})
        for (long double d : {0x1p-9L, 0x1p-10L, 0x1p-11L, 0x1p-12L, 0x1p-20L, 0x1p-40L})
            for (long double schaal : {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L}) waarden.push_back((n + 0.5L - d) / schaal);
    // Just below and at the edge of the range at three and four decimals, and trailing zeros.
    for (long double w : {1e12L, 1e11L, 1e12L - 0.0005L, 1e11L - 0.00005L, 999999999999.9995L, 99999999999.99995L,
                          0.0005L, 0.00005L, 0.00049999999999999999L, 1.10005L, 2.0001L, 3.1L, 3.0004999L, 0.0995L})
        for (long double teken : {1.0L, -1.0L}) waarden.push_back(w * teken);
    char buf[kSnelOpmaakRuimte];
    // The shortcut fills the buffer from the back: it returns where the text begins, and the text
    // runs up to this end.
    char* const eind = buf + sizeof buf;
    for (long double w : waarden) {
        for (const char* patroon : kSnellePatronen) {
            // The general formatter is the reference. FormatFloat has to match it for all patterns
            // and values here, the shortcut only where it takes the case.
            const std::string volledig = FormatFloatVolledig(patroon, w);
            ASSERT_EQ(FormatFloat(patroon, w), volledig) << patroon << " " << std::hexfloat << w;
            // A null pointer means the shortcut leaves this value or pattern to the general
            // formatter, which is no failure.
            if (char* begin = FormatFloatSnel(patroon, w, eind, Decimaalteken())) {
                ASSERT_EQ(std::string(begin, eind), volledig) << patroon << " " << std::hexfloat << w;
            }
        }
    }
    // The shortcut of a field's pattern takes what FormatFloat's takes, and nothing else.
    for (const char* patroon : kSnellePatronen) {
        // The search for the point comes first because "0" has length 1, and 1 - 2 wraps round in
        // an unsigned length. At most four decimals are taken: "0.0000" has 6 - 2 = 4, "0.00000"
        // has 5.
        const bool snel = std::strchr(patroon, '.') == nullptr || std::strlen(patroon) - 2 <= 4;
        const bool neemt = std::strcmp(patroon, "0.") != 0 && std::strcmp(patroon, "0.#0") != 0 &&
                           std::strcmp(patroon, "00.0") != 0 && snel;
        // 1.5 is a plain value, so a refusal comes from the pattern and not from the number.
        EXPECT_EQ(FormatFloatSnel(patroon, 1.5L, eind, Decimaalteken()) != nullptr, neemt) << patroon;
    }
    // The separator given, whatever the process's setting.
    for (char teken : {',', '.'}) {
        // -2.125 is exact in binary, a true tie at two decimals, and goes away from zero to -2.13.
        char* const begin = FormatFloatSnel("0.0#", -2.125L, eind, teken);
        ASSERT_NE(begin, nullptr);
        EXPECT_EQ(std::string(begin, eind), std::string("-2") + teken + "13");
    }
    // Fixed answers, since comparing two formatters would miss an error they share.
    // 0.12499999999999999999 lies just below the half and still gives 0.13, because the tie is
    // judged on rounded decimal digits. A negative value that rounds to zero loses its minus sign.
    const std::vector<std::pair<long double, const char*>> bekend = {
        {0.125L, "0{d}13"}, {-0.125L, "-0{d}13"}, {0.12499999999999999999L, "0{d}13"}, {-0.0L, "0{d}00"},
        {-0.004L, "0{d}00"}, {999999999999.995L, "1000000000000{d}00"}, {1e20L, "100000000000000000000{d}00"}};
    for (const auto& [w, verwacht] : bekend) EXPECT_EQ(FormatFloat("0.00", w), Sep(verwacht)) << std::hexfloat << w;
    // Trailing zeros under '#' disappear, and the separator goes with them when no decimal is
    // left: 1.004 gives "1" but 2 under "0.0#" keeps "2.0".
    const struct {
        const char* patroon;
        long double waarde;
        const char* verwacht;
    } metHekjes[] = {{"0.##", 1.004L, "1"},     {"0.##", -0.004L, "0"},     {"0.##", 2.5L, "2{d}5"},
                     {"0.0#", 2, "2{d}0"},      {"0.####", 0.00005L, "0{d}0001"}, {"0.000", -1.0005L, "-1{d}001"}};
    for (const auto& g : metHekjes) EXPECT_EQ(FormatFloat(g.patroon, g.waarde), Sep(g.verwacht)) << g.patroon;
}

// Into a text that held something, long or short: the same text as a new one, on every path.
TEST_P(Getallen, OpmakenInBestaandeTekst) {
    for (const char* patroon : {"0", "0.0", "0.00", "0.##", "0.####", "#,##0.0", "0;-0;\"nul\"", "00", "0.000"}) {
        for (long double w : {0.0L, -0.0L, 0.5L, -2.5L, 1234567.125L, 1e20L, -0.004L, 3.14159L}) {
            // What the text held must be replaced, not added to. Forty characters no longer fit
            // the inline buffer of the common std::string implementations, so that case starts
            // from allocated memory.
            for (const std::string& voor : {std::string(), std::string("x"), std::string(40, 'y')}) {
                std::string uit = voor;
                FormatFloatIn(uit, patroon, w);
                EXPECT_EQ(uit, FormatFloat(patroon, w)) << patroon << " " << static_cast<double>(w) << " na " << voor;
            }
        }
    }
}

// The separator only changes one character, so the long run needs one of them.
TEST(Opmaak, SnelOpmakenGeeftDezelfdeTekstVoorWillekeurigeWaarden) {
    // A plain TEST has no fixture to set and restore the separator, so the body does both.
    ZetDecimaalteken(',');
    std::vector<long double> waarden;
    std::mt19937_64 rng(20260517);
    // Drawing the exponent spreads the values evenly over the orders of magnitude; drawing the
    // value itself would leave hardly any small ones.
    std::uniform_real_distribution<double> exp10(-6, 16);
    for (int i = 0; i < 40000; ++i) {
        const long double w = std::pow(10.0L, static_cast<long double>(exp10(rng))) * (rng() % 2 ? 1 : -1);
        waarden.push_back(w);                               // every bit of an extended used
        waarden.push_back(static_cast<double>(w));          // a double
        waarden.push_back(static_cast<float>(w));           // a single, as most quantities are
        waarden.push_back(std::round(w * 1000) / 1000);     // three decimals: halves at two
        waarden.push_back(std::round(w * 100000) / 100000);  // five decimals: halves at four
        // Multiples of 0.005 from -5000 to 5000; the odd ones, such as 1 / 200 = 0.005, end in a
        // half at two decimals.
        waarden.push_back((static_cast<long double>(rng() % 2000001) - 1000000) / 200);  // exact halves
    }
    for (long double w : waarden) {
        for (const char* patroon : {"0", "0.0", "0.00", "0.000", "0.####"})
            ASSERT_EQ(FormatFloat(patroon, w), FormatFloatVolledig(patroon, w)) << patroon << " " << std::hexfloat << w;
    }
    ZetDecimaaltekenUitOmgeving();
}

TEST_P(Getallen, GemiddeldeVanTeksten) {
    // An empty text does not count towards the average: (10 + 20) / 2 = 15. A lone "%" counts as
    // empty too.
    EXPECT_EQ(GemiddeldeTekst("0.0", "10%", "", "20"), Sep("15{d}0"));
    EXPECT_EQ(GemiddeldeTekst("0.0", "", "%", ""), "");
    // Unreadable text does count, as zero: (1.5 + 2.5 + 0) / 3 = 1.33.
    EXPECT_EQ(GemiddeldeTekst("0.00", "1,5", "2.5", "x"), Sep("1{d}33"));
}

TEST(Rekenen, VeiligDelenEnInterpoleren) {
    EXPECT_EQ(VeiligDelen(5, 0), 0);
    EXPECT_EQ(VeiligDelen(5, 2), 2.5L);
    // With both ends of the interval at 10 there is no slope to follow, and the result is the
    // middle of 4 and 8.
    EXPECT_FLOAT_EQ(Interpoleer(10, 10, 12, 4, 8), 6);
    // Outside the interval the line is extended: 15 on 0..10 gives 150. InterpoleerTabel below
    // stops at its first and last value instead.
    EXPECT_FLOAT_EQ(Interpoleer(0, 10, 15, 0, 100), 150);
    EXPECT_FLOAT_EQ(MeetmelkFactor(4.4f, 3.5f), 1.0574f);

    struct Geval {
        std::vector<std::int32_t> X, Y;
        std::int32_t x, verwacht;
    };
    const std::vector<Geval> gevallen = {
        {{0, 10, 20}, {0, 100, 200}, -5, 0},
        {{0, 10, 20}, {0, 100, 200}, 25, 200},
        {{0, 10, 20}, {0, 100, 200}, 5, 50},
        {{0, 10, 20}, {0, 100, 200}, 20, 200},
        {{0, 10, 5, 20}, {0, 100, 50, 200}, 15, 100},  // only the first ascending run counts
        {{0, 10, 20}, {7, 100}, 5, 7},                  // Y of the wrong length: first Y
        {{}, {}, 5, 0},
        {{0, 4}, {0, 1}, 2, 0},                          // 0.5 rounds to even
        {{0, 4}, {0, 3}, 2, 2},                          // 1.5 rounds to even
    };
    for (const auto& g : gevallen) EXPECT_EQ(InterpoleerTabel(g.X, g.Y, g.x), g.verwacht) << g.x;
}

TEST(Dagen, MaandEnDatumVanEenDagnummer) {
    struct Geval {
        int dag, maand;
    };
    // Counts in a year of 365 days: day 60 is in March, and day 366 has no month and gives 0.
    for (auto g : std::vector<Geval>{{1, 1}, {31, 1}, {32, 2}, {59, 2}, {60, 3}, {365, 12}, {366, 0}, {0, 0}, {-1, 0}})
        EXPECT_EQ(DagNaarMaand(g.dag), g.maand) << g.dag;
    // January and February of 2025 have 59 days together, so day 64 is 5 March.
    EXPECT_EQ(DagnummerNaarDatum(2025, 64), "05-03");
    EXPECT_EQ(DagnummerNaarDatum(2024, 366), "31-12");
    EXPECT_EQ(DagnummerNaarDatum(2025, 366), "");  // no day 366 in 2025: empty, not a failure
    EXPECT_EQ(DagnummerNaarDatum(2025, 0), "");
    EXPECT_EQ(DatumTekst(2026, 5, 1), "01-05-2026");
    // The program's own short month names, not the locale's three letters.
    std::string namen;
    // Runs one past either end: months 0 and 13 give an empty name, hence the leading comma and
    // the double one at the end.
    for (int m = 0; m <= 13; ++m) namen += KorteMaandNaam(m) + ",";
    EXPECT_EQ(namen, ",jan,feb,mrt,apr,mei,juni,juli,aug,sept,okt,nov,dec,,");
}

TEST(Teksten, KleineTekstroutines) {
    EXPECT_EQ(BeginHoofdletter("mAIS"), "Mais");
    EXPECT_EQ(BeginHoofdletter("a"), "");
    EXPECT_EQ(BeginHoofdletter("élan"), "Élan");
    EXPECT_EQ(VerwijderSpaties(" 1234 AB "), "1234AB");
    // Positions count from 1, which leaves 0 for not found; an empty search text counts as not
    // found.
    EXPECT_EQ(PosInTekst("AB", "12AB"), 3);
    EXPECT_EQ(PosInTekst("x", "12AB"), 0);
    EXPECT_EQ(PosInTekst("", "12AB"), 0);
    EXPECT_EQ(JaNee(true), "Ja");
    EXPECT_EQ(JaNee(false), "Nee");
    EXPECT_EQ(IntNaarTekst(-42), "-42");

    struct Geval {
        const char* tekst;
        int n;
        std::string verwacht;
    };
    // The result has one byte per character: é becomes E9 and the euro sign 80, and a character
    // without such a code becomes '?'.
    const std::vector<Geval> gevallen = {
        {"abcdefghijklmnopqrstuvwxyz", 20, "abcdefghijklmnopqrst"},
        {"café", 20, "caf\xE9"},
        {"€ 5", 20, "\x80 5"},
        {"中文", 20, "??"},
        {"ééé", 2, "\xE9\xE9"},  // cut at characters, not bytes
    };
    for (const auto& g : gevallen) EXPECT_EQ(KortTekst(g.tekst, static_cast<std::size_t>(g.n)), g.verwacht) << g.tekst;

    struct Geheel {
        const char* tekst;
        std::int32_t verwacht;
    };
    // Stricter than the readers above: a space in front is accepted, one behind is not. A '$'
    // starts a hexadecimal number, so $1F is 16 + 15 = 31. A number too large for 32 bits gives 0.
    for (auto g : std::vector<Geheel>{{"12", 12}, {" 12", 12}, {"12 ", 0}, {"1.5", 0}, {"-7", -7}, {"$1F", 31},
                                      {"99999999999", 0}, {"", 0}, {"2147483647", 2147483647}})
        EXPECT_EQ(GeheelGetalUitTekst(g.tekst), g.verwacht) << g.tekst;
}

// The language decides, with or without an encoding behind it; "C" and an empty name fall back to
// the point.
TEST(Formaatinstelling, DecimaaltekenVolgtDeLocale) {
    EXPECT_EQ(DecimaaltekenVanLocale("nl_NL.UTF-8"), ',');
    EXPECT_EQ(DecimaaltekenVanLocale("nl_NL"), ',');
    EXPECT_EQ(DecimaaltekenVanLocale("de_DE.UTF-8"), ',');
    EXPECT_EQ(DecimaaltekenVanLocale("en_US.UTF-8"), '.');
    EXPECT_EQ(DecimaaltekenVanLocale("C"), '.');
    EXPECT_EQ(DecimaaltekenVanLocale("C.UTF-8"), '.');
    EXPECT_EQ(DecimaaltekenVanLocale(""), '.');
}

}  // namespace
