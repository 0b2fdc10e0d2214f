#pragma once
// Numbers and texts: one process-wide format setting (decimal separator), our own parser
// and pattern formatter, rounding with ties to even in extended precision, safe division,
// interpolation and day-of-year routines. The C library's locale is never consulted.

#include <atomic>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

using single = float;         // quantities of the data model
using extended = long double; // intermediate arithmetic where the model asks for it

// --- format setting ---------------------------------------------------------------
// Decimal separator of the process, taken from the user's locale (LC_ALL, LC_NUMERIC,
// LANG) at first use, overridable. The thousands separator is the other one of "," and ".".
// Every number text asks for it, so it is read inline.
inline char Decimaalteken();
char Duizendtalteken();
void ZetDecimaalteken(char teken);
// Decimal separator that a locale name ("nl_NL.UTF-8", "C", ...) uses; "." when unknown.
char DecimaaltekenVanLocale(std::string_view localeNaam);
// Sets the separator from the environment as at start.
void ZetDecimaaltekenUitOmgeving();

// --- reading ----------------------------------------------------------------------
// Strict reading of a decimal number with the given separator: blanks around, sign,
// digits, one separator, exponent. "nan", "inf", thousands separators are not numbers.
bool LeesGetal(std::string_view tekst, char decimaal, extended& waarde);
// The same without the shortcut for short numbers; the tests hold the shortcut against it.
bool LeesGetalVolledig(std::string_view tekst, char decimaal, extended& waarde);

std::string WisselDecimaalteken(std::string_view tekst);
// A number text made under the process's separator, given the separator `teken` instead (a run
// keeps the separator it started with). Number patterns carry no thousands separator.
void MetDecimaalteken(std::string& tekst, char teken);
single TekstNaarGetal(std::string_view tekst);
single PercentageNaarGetal(std::string_view tekst);
single GetalUitTekst(std::string_view tekst);
std::int32_t GeheelGetalUitTekst(std::string_view tekst);

// --- rounding ---------------------------------------------------------------------
// Round to the nearest integer, ties to even, as the original's Round on extended values.
// Nearly every figure of a calculation passes here, so the common case is inline.
std::int64_t Round(extended waarde);
// value x 10^decimals rounded (ties to even) and divided again, stored as single.
single RondAf(extended waarde, int decimalen);
single AfgerondGetal0(std::string_view tekst);
single AfgerondGetal1(std::string_view tekst);
single AfgerondGetal2(std::string_view tekst);
single Afronden2(single waarde);

// --- formatting -------------------------------------------------------------------
// Pattern formatting: "0", "0.0", "0.00", "0.####", "#,##0.0", sections ";" for
// positive;negative;zero, quoted literals. Rounds half away from zero on the decimal digits.
std::string FormatFloat(std::string_view patroon, extended waarde);
// The same into `uit`, whose storage is used again: the results are written field by field.
void FormatFloatIn(std::string& uit, std::string_view patroon, extended waarde);
// FormatFloat's text for the patterns of its shortcut and a value clearly on one side of every
// rounding step, built backwards into the kSnelOpmaakRuimte characters before `eind`; gives
// its first character, or nullptr when FormatFloat is needed. For results written by the
// thousand, with no text made in between. The separator is the one given: a run writes with
// the one it started with.
inline constexpr std::size_t kSnelOpmaakRuimte = 32;
char* FormatFloatSnel(const char* patroon, extended waarde, char* eind, char decimaalteken);
// The same without the shortcut for "0" and "0." with up to four '0's then '#'s ("0.00", "0.##",
// "0.####"); the tests hold the shortcut against it.
std::string FormatFloatVolledig(std::string_view patroon, extended waarde);
std::string FormatGetal(single waarde);  // "0.####"
// A value as a message shows it, read as typed: "0.####", and beyond 1e9 or below 1e-4 (but not 0)
// with an exponent, "1.0E+20", "-3.4E+38", "5.0E-07".
std::string FormatMeldingGetal(single waarde);
std::string FormatTekst0(std::string_view tekst);
std::string FormatTekst1(std::string_view tekst);
std::string FormatTekst2(std::string_view tekst);
std::string FormatNietNul(std::string_view patroon, extended waarde);
std::string GemiddeldeTekst(std::string_view patroon, std::string_view t1, std::string_view t2,
                            std::string_view t3);

// --- arithmetic -------------------------------------------------------------------
// Division that gives 0 for a zero denominator.
extended VeiligDelen(extended teller, extended noemer);
// Linear interpolation through (x1, y1) and (x2, y2); the mean of y1 and y2 when x1 and x2
// (nearly) coincide.
single Interpoleer(single x1, single x2, single x, single y1, single y2);
std::int32_t InterpoleerTabel(std::span<const std::int32_t> X, std::span<const std::int32_t> Y, std::int32_t x);
single MeetmelkFactor(single pcVet, single pcEiwit);

// --- days and dates ---------------------------------------------------------------
int DagNaarMaand(int dag);
bool IsSchrikkeljaar(int jaar);
// Day of the year of a date, 1 January being 1; 0 for a date that does not exist.
int DagVanHetJaar(int jaar, int maand, int dag);
// "dd-MM-yyyy"
std::string DatumTekst(int jaar, int maand, int dag);
// The program's Dutch short month name ("jan", ..., "juni", "juli", "aug", "sept", ...) of month
// 1..12, whatever the machine's locale says; empty outside 1..12.
std::string KorteMaandNaam(int maand);
// Day and month ("dd-MM") of a day of the year; empty outside 1..366 and for day 366
// of a year that has 365 days.
std::string DagnummerNaarDatum(int jaar, int dagnummer);

// --- texts ------------------------------------------------------------------------
std::string IntNaarTekst(long long waarde);
std::string VerwijderSpaties(std::string_view tekst);
int PosInTekst(std::string_view deel, std::string_view tekst);
std::string BeginHoofdletter(std::string_view tekst);
std::string JaNee(bool waarde);
// The first n characters in Windows-1252 (short strings of the native file).
std::string KortTekst(std::string_view tekst, std::size_t n);
inline std::string KortTekst20(std::string_view t) { return KortTekst(t, 20); }
inline std::string KortTekst25(std::string_view t) { return KortTekst(t, 25); }
inline std::string KortTekst50(std::string_view t) { return KortTekst(t, 50); }
inline std::string KortTekst100(std::string_view t) { return KortTekst(t, 100); }
inline std::string KortTekst255(std::string_view t) { return KortTekst(t, 255); }

// ---------------------------------------------------------------------------------
// Inline definitions of the rounding and division that every module calls in its loops.

namespace detail {
// The separator in force; 0 until first asked for or set.
extern std::atomic<char> gDecimaal;
char DecimaaltekenUitOmgeving();
// NaN, infinities and magnitudes from 4e18 on.
std::int64_t RoundBuitenBereik(extended waarde);
}  // namespace detail

inline char Decimaalteken() {
    const char c = detail::gDecimaal.load();
    return c != 0 ? c : detail::DecimaaltekenUitOmgeving();
}

inline std::int64_t Round(extended waarde) {
    // Also false for NaN, which the out-of-line path turns into 0.
    if (std::fabs(waarde) < 4.0e18L) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
        // What llrint does, without the call: one store in the current rounding mode (to
        // nearest, ties to even).
        long long r;
        __asm__("fistpll %0" : "=m"(r) : "t"(waarde) : "st");
        return r;
#else
        return std::llrint(waarde);
#endif
    }
    return detail::RoundBuitenBereik(waarde);
}

inline single RondAf(extended waarde, int decimalen) {
    extended schaal = 1;
    for (int i = 0; i < decimalen; ++i) schaal *= 10;
    const extended geschaald = waarde * schaal;
    // Beyond 2^63 a single has no fraction left to round; NaN and infinities stay as they are.
    if (!(std::fabs(geschaald) < 9.2e18L)) return static_cast<single>(waarde);
    return static_cast<single>(static_cast<extended>(Round(geschaald)) / schaal);
}

inline extended VeiligDelen(extended teller, extended noemer) {
    if (noemer == 0) return 0;
    return teller / noemer;
}

inline single Interpoleer(single x1, single x2, single x, single y1, single y2) {
    if (std::fabs(static_cast<extended>(x1) - x2) < 0.000001L) return static_cast<single>((static_cast<extended>(y1) + y2) / 2);
    const extended r =
        y1 + (static_cast<extended>(x) - x1) * (static_cast<extended>(y1) - y2) / (static_cast<extended>(x1) - x2);
    return static_cast<single>(r);
}

}  // namespace tolvane
