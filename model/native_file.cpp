/*
 * Writes a plan record to the binary plan file, reads it back, or lists it as name=value lines, by
 * one walk over its fields through a TVeldStroom whose subclass decides the direction. PlanKop
 * goes first, because a reader learns the layout version there; that version then decides in
 * PlanWaarden which values are present, and NavigatorBlokken ends the walk. The order of the calls
 * is the file format, so moving one makes existing files unreadable. TDeel objects keep the path
 * of open parts that names a value in listings and errors.
 */
#include "model/native_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <span>
#include <tuple>

#include "model/encoding.h"
#include "model/error.h"
#include "model/field_ranges.h"
#include "model/messages.h"
#include "model/numbers.h"
#include "model/paths.h"
#include "model/safe_write.h"
#include "model/screen_input_fields.h"
#include "model/value_stream.h"

namespace tolvane {

namespace {

// Layout versions at which the plan's values changed.
constexpr std::int32_t v202313 = 202313;  // the grass-intake switch
constexpr std::int32_t v202400 = 202400;  // the group before the soil shares dropped
constexpr std::int32_t v202402 = 202402;  // stripping, rumen and methane parameters, soil records, rotation
constexpr std::int32_t v202501 = 202501;  // sixth soil share
constexpr std::int32_t v202504 = 202504;  // fertiliser code
constexpr std::int32_t v202505 = 202505;  // primary separation per stall
constexpr std::int32_t v202600 = 202600;  // VEM columns, screening, methane treatment, wider fertiliser table
constexpr std::int32_t v202601 = 202601;  // the extra value after the grass-intake share dropped

// Marks a part or block without a number; Naam then writes no brackets for it.
constexpr int kGeenIndex = -1;

// The direction also tells which subclass a TVeldStroom is: the feed routines cast to TToonStroom
// on tonen and to TLeesStroom on lezen, so a new subclass may not reuse one of these values
// without breaking those casts.
enum class TRichting { schrijven, lezen, tonen };

// One pass over the values of a plan: writing them, reading them or listing them. The
// layout is walked by the same routines in all three directions, so writer and reader
// cannot drift apart. Every value carries its field name for the listing and for the
// messages on corrupt files.
class TVeldStroom {
public:
    TVeldStroom(TRichting r, std::int32_t v) : richting(r), versie(v) {}
    virtual ~TVeldStroom() = default;
    bool Leest() const { return richting == TRichting::lezen; }
    bool Schrijft() const { return richting == TRichting::schrijven; }
    bool Toont() const { return richting == TRichting::tonen; }

    // Values go by non-const reference so that one call serves all directions: a reader assigns to
    // it, the others take its value. Code that walks a const plan therefore has to make a copy
    // first.
    virtual void I(std::int32_t& v, const char* naam) = 0;
    virtual void F(float& v, const char* naam) = 0;
    virtual void FGeheel(std::int32_t& v, const char* naam) = 0;  // an integer field stored as a number
    virtual void B(bool& v, const char* naam) = 0;
    virtual void T(std::string& v, std::size_t n, const char* naam) = 0;
    virtual void R(std::span<std::uint8_t> blok, const char* naam) = 0;  // raw block
    virtual std::uint64_t Positie() const = 0;
    // A writer's next n bytes, 0, filled in place before anything else is written.
    virtual std::span<std::uint8_t> NieuwBlok(std::size_t) { return {}; }

    // The pointer is kept, not the text, so deel must live as long as the part is open. Parts form
    // a stack, and Sluit needs one that is open; TDeel pairs the two calls, also when a read
    // throws.
    void Open(const char* deel, int index) { delen_.push_back({deel, index}); }
    void Sluit() { delen_.pop_back(); }
    // "Stallen[3].nKoe" from the open parts and the field.
    std::string Naam(const char* veld) const {
        std::string n;
        // A part with an empty name adds just its brackets, without a dot. The open parts
        // ("OmToedAkker", 3), ("", no index) and ("", 2) with an empty field name thus give
        // "OmToedAkker[3][2]".
        auto voeg = [&n](const char* deel, int index) {
            if (deel && *deel) {
                if (!n.empty()) n += '.';
                n += deel;
            }
            if (index != kGeenIndex) {
                n += '[';
                n += std::to_string(index);
                n += ']';
            }
        };
        for (const auto& [deel, index] : delen_) voeg(deel, index);
        voeg(veld, kGeenIndex);
        return n;
    }

    const TRichting richting;
    std::int32_t versie;  // the layout: the writer's choice, the version of the plan read

private:
    std::vector<std::pair<const char*, int>> delen_;
};

// Names the values inside an array element or sub-record while it lives.
class TDeel {
public:
    // The part stays open until the end of the enclosing block. Two parts that stand side by side
    // need a block each, or the second is named as if it lay inside the first.
    TDeel(TVeldStroom& s, const char* deel, int index = kGeenIndex) : s_(s) { s_.Open(deel, index); }
    ~TDeel() { s_.Sluit(); }
    TDeel(const TDeel&) = delete;
    TDeel& operator=(const TDeel&) = delete;

private:
    TVeldStroom& s_;
};

// The layout passed in steers the version branches of the walk. It is separate from the version
// number in the file, which PlanKop writes from Bestand_Versie; SchrijfPlan sets both.
class TSchrijfStroom final : public TVeldStroom {
public:
    TSchrijfStroom(TWaardeSchrijver& w, std::int32_t indeling) : TVeldStroom(TRichting::schrijven, indeling), w_(w) {}
    void I(std::int32_t& v, const char*) override { w_.Geheel(v); }
    void F(float& v, const char*) override { w_.Getal(v); }
    void FGeheel(std::int32_t& v, const char*) override { w_.GetalGeheel(v); }
    void B(bool& v, const char*) override { w_.Boolean(v); }
    void T(std::string& v, std::size_t n, const char*) override { w_.Tekst(v, n); }
    void R(std::span<std::uint8_t> blok, const char*) override { w_.Blok(blok); }
    std::uint64_t Positie() const override { return w_.Positie(); }
    std::span<std::uint8_t> NieuwBlok(std::size_t n) override { return w_.NieuwBlok(n); }

private:
    TWaardeSchrijver& w_;
};

// Besides fetching values it carries what the feed codes need while reading: the norms to look
// them up in, and a text for each batch whose code was not found. The caller has to take those
// texts out before the stream goes out of scope.
class TLeesStroom final : public TVeldStroom {
public:
    // The layout starts at 0 because it is not known until PlanKop has been read. It must be set
    // before PlanWaarden runs: at 0 each version test would choose the oldest layout.
    TLeesStroom(TWaardeLezer& l, const IInvoerBestandNormen& n) : TVeldStroom(TRichting::lezen, 0), normen(n), l_(l) {}
    void I(std::int32_t& v, const char* naam) override { Met(naam, [&] { v = l_.Geheel(); }); }
    void F(float& v, const char* naam) override { Met(naam, [&] { v = l_.Getal(); }); }
    void FGeheel(std::int32_t& v, const char* naam) override { Met(naam, [&] { v = l_.GetalGeheel(); }); }
    void B(bool& v, const char* naam) override { Met(naam, [&] { v = l_.Boolean(); }); }
    void T(std::string& v, std::size_t n, const char* naam) override { Met(naam, [&] { v = l_.Tekst(n); }); }
    void R(std::span<std::uint8_t> blok, const char* naam) override { Met(naam, [&] { l_.Blok(blok); }); }
    std::uint64_t Positie() const override { return l_.Positie(); }

    const IInvoerBestandNormen& normen;
    std::vector<std::string> onbekendeVoercodes;  // one line per batch

private:
    // Runs one read and, when the file turns out damaged there, throws the error on with the full
    // name of the value. The name is built in the handler, so a good read costs no string work.
    // Other exceptions pass unchanged, and a number or flag whose read fails keeps its old value.
    template <typename Fn>
    void Met(const char* naam, Fn lees) {
        try {
            lees();
        } catch (const EBeschadigdBestand& e) {
            throw e.MetVeld(Naam(naam));
        }
    }
    TWaardeLezer& l_;
};

// Without a precision, to_chars gives the shortest text that reads back as the same float, and it
// ignores the locale: 0.1f gives "0.1" and not a row of digits. The buffer of 32 characters is
// ample for that form.
std::string GetalTekst(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Control characters are shown escaped so that every value stays on its line.
std::string ToonTekst(std::string_view t) {
    std::string uit;
    for (char c : t) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters; the cast keeps the bytes of UTF-8 text out of the escaping.
        const auto u = static_cast<unsigned char>(c);
        // The backslash is doubled so that an escape can be told from text that looks like one: a
        // tab gives \x09, while a typed \x09 gives \\x09.
        if (c == '\\')
            uit += "\\\\";
        else if (u < 0x20 || u == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            uit += "\\x";
            uit += hex[u >> 4];
            uit += hex[u & 15];
        } else
            uit += c;
    }
    return uit;
}

// Lists by the layout of VersieProgramma, whatever version the plan came from. Raw blocks give no
// line through R; RawBlok lists their fields one by one instead. Texts ignore their stored length
// here, which is why listing code passes 0 for it.
class TToonStroom final : public TVeldStroom {
public:
    explicit TToonStroom(std::vector<std::string>& regels) : TVeldStroom(TRichting::tonen, VersieProgramma), r_(regels) {}
    void I(std::int32_t& v, const char* naam) override { Regel(naam, std::to_string(v)); }
    void F(float& v, const char* naam) override { Regel(naam, GetalTekst(v)); }
    void FGeheel(std::int32_t& v, const char* naam) override { Regel(naam, std::to_string(v)); }
    void B(bool& v, const char* naam) override { Regel(naam, v ? "1" : "0"); }
    void T(std::string& v, std::size_t, const char* naam) override { Regel(naam, ToonTekst(v)); }
    void R(std::span<std::uint8_t>, const char*) override {}
    std::uint64_t Positie() const override { return 0; }
    void Regel(const char* naam, const std::string& waarde) { r_.push_back(Naam(naam) + "=" + waarde); }

private:
    std::vector<std::string>& r_;
};

// These shorten the walk and expect s with r, or s with e, in scope. The field is both accessed
// and turned into its name, so V(F, Akkerbouw.OppBraak) becomes s.F(r.Akkerbouw.OppBraak,
// "Akkerbouw.OppBraak"): renaming a field changes the listing and the error texts but not the
// file.
#define V(soort, veld) s.soort(r.veld, #veld)
#define VT(n, veld) s.T(r.veld, n, #veld)
#define E(soort, veld) s.soort(e.veld, #veld)
#define ET(n, veld) s.T(e.veld, n, #veld)

// --- values stored differently from the field ------------------------------------------

// Stored as the field minus 1; read back plus 1, at least `minimum`.
void Min1(TVeldStroom& s, std::int32_t& veld, const char* naam,
          std::int32_t minimum = std::numeric_limits<std::int32_t>::min()) {
    if (s.Toont()) return s.I(veld, naam);
    // The detour through unsigned makes the lowest integer wrap, where signed overflow would be
    // undefined. A field of 3 is stored as 2 and comes back as 3. With minimum 1, as for VeerasNr,
    // a stored -1 gives 0 and is raised to 1. The listing shows the field itself, not the stored
    // number.
    auto w = static_cast<std::int32_t>(static_cast<std::uint32_t>(veld) - 1u);
    s.I(w, naam);
    if (s.Leest()) veld = std::max(static_cast<std::int32_t>(static_cast<std::uint32_t>(w) + 1u), minimum);
}

// The negation first, then the flag; the reader keeps only the flag.
void NietEnWel(TVeldStroom& s, bool& veld, const char* naam) {
    // The file holds two flags for one field: true goes out as false, true. When reading, the
    // first flag lands in a local and is dropped, so a file in which the two disagree follows the
    // second. The listing shows one line.
    if (!s.Toont()) {
        bool niet = !veld;
        s.B(niet, naam);
    }
    s.B(veld, naam);
}

// A single field stored as an integer, rounded half to even.
void AlsGeheel(TVeldStroom& s, float& veld, const char* naam) {
    if (s.Toont()) return s.F(veld, naam);
    // Clamped before the cast, so that a value beyond 32 bits is stored as the nearest limit
    // instead of some unrelated number. A field of 12.5 is stored as 12 and 13.5 as 14. When
    // reading, w first holds the old value and is then overwritten by s.I.
    const std::int64_t g = Round(veld);
    auto w = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(g, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    s.I(w, naam);
    if (s.Leest()) veld = static_cast<float>(w);
}

// A percentage that the reader rounds to a whole number (halves to even).
void FRond(TVeldStroom& s, float& veld, const char* naam) {
    // The file keeps the fraction and the rounding comes with reading, so a plan saved with 33.5
    // comes back with 34, and one with 32.5 comes back with 32.
    s.F(veld, naam);
    if (s.Leest()) veld = std::nearbyint(veld);
}

// Values of older layouts that the reader passes over; older layouts write them as 0.
void WegF(TVeldStroom& s) {
    // The local takes what a reader finds, so that the reader moves on by the size of the value
    // and the plan stays as it is.
    float w = 0;
    s.F(w, "(vervallen)");
}
void WegB(TVeldStroom& s) {
    bool w = false;
    s.B(w, "(vervallen)");
}
void WegI(TVeldStroom& s) {
    std::int32_t w = 0;
    s.I(w, "(vervallen)");
}

// --- raw memory images -------------------------------------------------------------------

// A memory image of records whose fields are singles and integers of 4 bytes, by the rows of
// the record's table: `aantal` records `stap` bytes apart from `eerste` on, numbered from
// `nummer` on in the listing (kGeenIndex: one record without a number).
void RawBlok(TVeldStroom& s, std::span<const TVeldRij> rijen, void* eerste, std::size_t stap, int aantal, int nummer,
             const char* bloknaam) {
    // Steps through memory by stap, the size of a whole record. The file has no such gaps: there
    // the fields follow each other directly.
    auto record = [&](int k) { return static_cast<unsigned char*>(eerste) + static_cast<std::size_t>(k) * stap; };
    // Tested before anything is listed, written or read, because the image counts 4 bytes for each
    // row. A text or flag in the table would shift all that comes after it.
    for (const TVeldRij& r : rijen)
        if (r.Soort != TVeldSoort::Single && r.Soort != TVeldSoort::Geheel)
            throw EFout(std::string("RawBlok: geen veld van 4 bytes: ") + bloknaam + "." + r.Naam);
    TDeel blok(s, bloknaam);
    if (s.Toont()) {
        for (int k = 0; k < aantal; ++k) {
            // An array element is named by its number alone, straight behind the block name. A
            // single record gets no brackets.
            TDeel d(s, "", nummer == kGeenIndex ? kGeenIndex : nummer + k);
            for (const TVeldRij& r : rijen) {
                if (r.Soort == TVeldSoort::Single)
                    s.F(Lid<float>(record(k), r), r.Naam);
                else
                    s.I(Lid<std::int32_t>(record(k), r), r.Naam);
            }
        }
        return;
    }
    // Three records of five rows take 3 * 5 * 4 = 60 bytes. The fields are packed in the order of
    // the table's rows, so that order is part of the file format even though offsets and padding
    // in memory are not.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(aantal) * rijen.size() * 4);
    std::size_t b = 0;
    if (s.Schrijft())
        for (int k = 0; k < aantal; ++k)
            for (const TVeldRij& r : rijen) {
                if (r.Soort == TVeldSoort::Single)
                    ZetSingleLE(&bytes[b], Lid<float>(record(k), r));
                else
                    ZetGeheelLE(&bytes[b], Lid<std::int32_t>(record(k), r));
                b += 4;
            }
    s.R(bytes, bloknaam);
    // The block is in memory as a whole before a field is set, so a file that ends inside it
    // leaves the records untouched.
    if (s.Leest())
        for (int k = 0; k < aantal; ++k)
            for (const TVeldRij& r : rijen) {
                if (r.Soort == TVeldSoort::Single)
                    Lid<float>(record(k), r) = SingleLE(&bytes[b]);
                else
                    Lid<std::int32_t>(record(k), r) = GeheelLE(&bytes[b]);
                b += 4;
            }
}

template <class R>
void RawRecord(TVeldStroom& s, R& r, const char* bloknaam) {
    RawBlok(s, VeldTabel<R>().Rijen, &r, sizeof(R), 1, kGeenIndex, bloknaam);
}
// Counting from Lo gives the listing the same numbers as the array's own indexes.
template <class R, int Lo, int Hi>
void RawRecords(TVeldStroom& s, Arr<R, Lo, Hi>& a, const char* bloknaam) {
    RawBlok(s, VeldTabel<R>().Rijen, a.data(), sizeof(R), static_cast<int>(a.size()), Lo, bloknaam);
}

// Treats each number as a record with one nameless field at offset 0, so a row of singles goes
// through the same code as the records. The listing then reads "KmToedMais[1]", or
// "KmToedAkker[3][1]" where an index is given too.
void RawSingles(TVeldStroom& s, std::span<float> waarden, const char* naam, int index = kGeenIndex) {
    static constexpr TVeldRij kWaarde[] = {MaakRij<float>("", 0)};
    TDeel d(s, naam, index);
    RawBlok(s, kWaarde, waarden.data(), sizeof(float), static_cast<int>(waarden.size()), 1, "");
}

// --- tables of text blocks ------------------------------------------------------------------

std::string HaalCel(const TTekstTabel& t, int kolom, int rij, const char* tabel, const char* veld) {
    // The stream names a text table as a whole when it is read; damage inside one cell shows up
    // when the cell is taken out. This adds the place, such as "Kunstmesten[7].KmCode".
    try {
        return t.Haal(kolom, rij);
    } catch (const EBeschadigdBestand& e) {
        throw e.MetVeld(std::string(tabel) + "[" + std::to_string(rij) + "]." + veld);
    }
}

// The first n characters of a text.
std::string EersteTekens(const std::string& t, std::size_t n) {
    // Counted in code points and not in bytes, so a cut cannot fall in the middle of a UTF-8
    // sequence. A text that fits is returned as it came.
    std::u32string c = NaarCodepunten(t);
    if (c.size() <= n) return t;
    c.resize(n);
    return NaarUtf8(c);
}

// The fifteen feed-batch lists: the moments begin, laid in, end, each with the kinds grass
// silage, maize silage, wet by-products, concentrates and milk products.
struct TPartijLijst {
    const char* naam;
    TvoerCat categorie;
    std::span<RecVoorraadPartij> partijen;
};

// The order is that of the tables in the file, and the position l holds both the moment, l / 5,
// and the kind, l % 5. The spans point into r, so they may not outlive it, and writing through
// them changes the plan.
std::array<TPartijLijst, 15> PartijLijsten(TSchermInvoer& r) {
    return {{{"VrdBeginGk", voer_gk, r.VrdBeginGk.v},   {"VrdBeginSm", voer_sm, r.VrdBeginSm.v},
             {"VrdBeginNt", voer_nt, r.VrdBeginNt.v},   {"VrdBeginKv", voer_kv, r.VrdBeginKv.v},
             {"VrdBeginMp", voer_mp, r.VrdBeginMp.v},   {"VrdAanlegGk", voer_gk, r.VrdAanlegGk.v},
             {"VrdAanlegSm", voer_sm, r.VrdAanlegSm.v}, {"VrdAanlegNt", voer_nt, r.VrdAanlegNt.v},
             {"VrdAanlegKv", voer_kv, r.VrdAanlegKv.v}, {"VrdAanlegMp", voer_mp, r.VrdAanlegMp.v},
             {"VrdEindGk", voer_gk, r.VrdEindGk.v},     {"VrdEindSm", voer_sm, r.VrdEindSm.v},
             {"VrdEindNt", voer_nt, r.VrdEindNt.v},     {"VrdEindKv", voer_kv, r.VrdEindKv.v},
             {"VrdEindMp", voer_mp, r.VrdEindMp.v}}};
}
// Moment 1, kind 0: 1 * 5 + 0. This is the list whose batches carry a nature share.
constexpr int kLijstAanlegGk = 5;
// The tables have a fixed size, larger than what is used: 20 of the 25 columns are filled, and a
// list uses as many rows as it has batches. A list may not have more than 75 batches, because the
// flags of all lists lie 75 apart in one block.
constexpr int kVoerRijen = 75, kVoerKolommen = 25, kVoerTekst = 50, kVoerCode = 20;

// Column 1..20 of a feed-batch table; older layouts hold the old VEM in column 5.
std::string& VoerKolom(RecVoorraadPartij& p, int kolom, std::int32_t versie) {
    // Returning a reference lets the writer, the reader and the listing share one mapping. The
    // default case serves column 20, so callers must stay within 1 to 20. Column 5 goes to VEMex
    // or VEM by layout, which keeps old figures apart from new ones.
    switch (kolom) {
        case 1: return p.Omschr;
        case 2: return p.Hoev;
        case 3: return p.Verk;
        case 4: return p.DS;
        case 5: return versie < v202600 ? p.VEMex : p.VEM;
        case 6: return p.RE;
        case 7: return p.N;
        case 8: return p.P;
        case 9: return p.RAS;
        case 10: return p.NDF;
        case 11: return p.ZET;
        case 12: return p.SIL;
        case 13: return p.BOV;
        case 14: return p.CH4[1];
        case 15: return p.CH4[2];
        case 16: return p.CH4[3];
        case 17: return p.CO2b;
        case 18: return p.CO2f;
        case 19: return p.CO2l;
        default: return p.CO2v;
    }
}
constexpr const char* kVoerKolomNamen[20] = {"Omschr", "Hoev", "Verk", "DS",     "VEM",    "RE",     "N",
                                             "P",      "RAS",  "NDF",  "ZET",    "SIL",    "BOV",    "CH4[1]",
                                             "CH4[2]", "CH4[3]", "CO2b", "CO2f", "CO2l", "CO2v"};

// A table of text blocks: one that is written is made where it stands in the file, instead of
// beside it and copied in (a plan's feed tables come to a megabyte and a half); one that is read
// is read whole by Blok.
TTekstTabel NieuweTabel(TVeldStroom& s, int kolommen, int rijen, std::size_t n) {
    // For a writer the table's place in the file is fixed by this call, not by the later call to
    // Blok. The cells must be filled before the next value is written, since the table works
    // directly in the output.
    if (s.Schrijft()) return TTekstTabel(kolommen, rijen, n, s.NieuwBlok(TTekstTabel::Grootte(kolommen, rijen, n)));
    return TTekstTabel(kolommen, rijen, n);
}
void Blok(TVeldStroom& s, TTekstTabel& t, const char* naam) {
    // A written table already stands in the output, so there is nothing left to do. When reading,
    // the position is noted before the block is consumed, while it still marks the start of the
    // table.
    if (s.Schrijft()) return;
    t.begin = s.Positie();
    s.R(t.Bytes(), naam);
}

void ToonVoerpartijen(TToonStroom& s, TSchermInvoer& r) {
    int l = 0;
    for (const TPartijLijst& lijst : PartijLijsten(r)) {
        for (std::size_t j = 0; j < lijst.partijen.size(); ++j) {
            RecVoorraadPartij& e = lijst.partijen[j];
            // Batches equal to a fresh record are left out, which keeps the listing to what was
            // filled in. The number in the name remains the batch's place in its list, so gaps in
            // the numbering are normal.
            if (e == RecVoorraadPartij{}) continue;
            TDeel d(s, lijst.naam, static_cast<int>(j) + 1);
            for (int k = 1; k <= 20; ++k) s.T(VoerKolom(e, k, VersieProgramma), 0, kVoerKolomNamen[k - 1]);
            ET(0, Voercod);
            E(B, Aankoop);
            E(B, Buurt);
            // The file has room for this share in each list's moment, but the walk fills it for
            // this one list, so the others show no line for it.
            if (l == kLijstAanlegGk) E(I, PcNatuur);
            E(I, SoortNr);
        }
        ++l;
    }
}

// The fifteen feed-batch tables, then the purchase and neighbour flags, the nature shares
// and the feed codes of all batches.
void Voerpartijen(TVeldStroom& s, TSchermInvoer& r) {
    // The listing goes batch by batch, where the file goes table by table, so it has a routine of
    // its own. The cast holds because TToonStroom is the class that passes tonen.
    if (s.Toont()) return ToonVoerpartijen(static_cast<TToonStroom&>(s), r);
    const auto lijsten = PartijLijsten(r);
    for (const TPartijLijst& lijst : lijsten) {
        TTekstTabel t = NieuweTabel(s, kVoerKolommen, kVoerRijen, kVoerTekst);
        const int c = static_cast<int>(lijst.partijen.size());
        if (s.Schrijft())
            for (int j = 1; j <= c; ++j)
                for (int k = 1; k <= 20; ++k) t.Zet(k, j, VoerKolom(lijst.partijen[j - 1], k, s.versie));
        Blok(s, t, lijst.naam);
        if (s.Leest())
            for (int j = 1; j <= c; ++j)
                for (int k = 1; k <= 20; ++k) {
                    std::string w = HaalCel(t, k, j, lijst.naam, kVoerKolomNamen[k - 1]);
                    // The description is taken as it stands; the other columns go through
                    // WisselDecimaalteken. Names in errors come from kVoerKolomNamen, so column 5
                    // is called VEM there in old layouts too.
                    VoerKolom(lijst.partijen[j - 1], k, s.versie) = k == 1 ? w : WisselDecimaalteken(w);
                }
    }

    // [moment][kind][batch], the first index outermost: list l, batch j.
    std::vector<std::uint8_t> aankoop(15 * kVoerRijen, 0), buurt(15 * kVoerRijen, 0), natuur(3 * kVoerRijen * 4, 0);
    // The block holds 3 moments of 75 rows of 4 bytes, and this points into the second moment.
    // Batch 1 stands at byte 75 * 4 = 300 and batch 40 at (75 + 39) * 4 = 456. The other two
    // moments stay 0.
    auto natuurCel = [&](int j) { return &natuur[(static_cast<std::size_t>(kVoerRijen) + j - 1) * 4]; };
    if (s.Schrijft()) {
        for (int l = 0; l < 15; ++l) {
            const auto& partijen = lijsten[l].partijen;
            for (std::size_t j = 0; j < partijen.size(); ++j) {
                // List 5, VrdAanlegGk, starts at 5 * 75 = 375, so its third batch (j = 2) is byte
                // 377. Rows past the end of a list stay 0.
                aankoop[l * kVoerRijen + j] = partijen[j].Aankoop ? 1 : 0;
                buurt[l * kVoerRijen + j] = partijen[j].Buurt ? 1 : 0;
            }
        }
        for (int j = 1; j <= 40; ++j) ZetGeheelLE(natuurCel(j), r.VrdAanlegGk[j].PcNatuur);
    }
    s.R(aankoop, "(aankoop)");
    s.R(buurt, "(buurt)");
    s.R(natuur, "(natuur)");
    // This table has one column per list and one row per batch, the other way round from the
    // fifteen tables above. It must be made after the three blocks have been handed over, because
    // a writer places it on creation.
    TTekstTabel codes = NieuweTabel(s, 15, kVoerRijen, kVoerCode);
    if (s.Schrijft())
        for (int l = 0; l < 15; ++l) {
            const auto& partijen = lijsten[l].partijen;
            for (std::size_t j = 0; j < partijen.size(); ++j) codes.Zet(l + 1, static_cast<int>(j) + 1, partijen[j].Voercod);
        }
    Blok(s, codes, "(voercodes)");
    if (!s.Leest()) return;

    // The direction is lezen at this point, so the stream is a TLeesStroom and has the norms. The
    // codes are handled after all tables are in, with the batches of r already filled.
    auto& ls = static_cast<TLeesStroom&>(s);
    for (int l = 0; l < 15; ++l) {
        const TPartijLijst& lijst = lijsten[l];
        for (std::size_t j = 0; j < lijst.partijen.size(); ++j) {
            RecVoorraadPartij& p = lijst.partijen[j];
            const int rij = static_cast<int>(j) + 1;
            p.Aankoop = aankoop[l * kVoerRijen + j] != 0;
            p.Buurt = buurt[l * kVoerRijen + j] != 0;
            std::string code = HaalCel(codes, l + 1, rij, lijst.naam, "Voercod");
            // Conversion comes before cutting and looking up, so that both work on the code as
            // this call leaves it.
            if (!code.empty()) ls.normen.ConverteerVoercode(code, r);
            p.Voercod = EersteTekens(code, kVoerCode);
            if (p.Voercod.empty()) {
                p.SoortNr = -1;  // no feed, as in an empty batch
                continue;
            }
            p.SoortNr = ls.normen.VoerNrVanCode(lijst.categorie, p.Voercod);
            // A code that is not found does not stop the reading. The batch keeps its code text,
            // gets -1 like a batch without feed, and adds a text that LeesInvoerBestand shows once
            // the plan is in the list.
            if (p.SoortNr < 0) {
                p.SoortNr = -1;
                ls.onbekendeVoercodes.push_back(OnbekendeTekst(std::string(lijst.naam) + "[" + std::to_string(rij) + "]",
                                                               "voercode voor " + NaamVan(lijst.categorie), p.Voercod));
            }
        }
    }
    // The nature shares are taken over when the plan has nature land, and otherwise the batches
    // keep the shares they had. This relies on the areas being read earlier in PlanWaarden. The
    // first cast makes the whole sum run in double.
    const double oppNatuur = static_cast<double>(r.OppNatuurL) + r.OppNatuurN + r.OppNatuurR + r.OppNatuurH + r.OppNatuurA;
    if (oppNatuur > 0)
        for (int j = 1; j <= 40; ++j) r.VrdAanlegGk[j].PcNatuur = GeheelLE(natuurCel(j));
}

// Fertiliser columns: 1 description, 2 code, 4 to 14 the quantities and contents. Before
// 202504 the code was not stored and the quantities stood from column 2 on.
std::string* KmKolom(RecKunstmestPartij& p, int kolom, std::int32_t versie, const char** naam = nullptr) {
    // The order of these two arrays is the order of the columns, and the first four are the
    // quantities; Kunstmesten relies on that split when it stops after them. The two arrays must
    // stay in step.
    static constexpr const char* namen[11] = {"Aanvoer", "Afvoer", "VrdBegin", "VrdEind", "Namm", "Nnit",
                                              "Nure",    "Fosf",   "Kali",     "CaCO3",   "MgCO3"};
    std::string* velden[11] = {&p.Aanvoer, &p.Afvoer, &p.VrdBegin, &p.VrdEind, &p.Namm, &p.Nnit,
                               &p.Nure,    &p.Fosf,   &p.Kali,     &p.CaCO3,   &p.MgCO3};
    const char* dummy;
    const char*& n = naam ? *naam : dummy;
    if (kolom == 1) return n = "Omschr", &p.Omschr;
    int eerste = 2;
    if (versie >= v202504) {
        if (kolom == 2) return n = "KmCode", &p.KmCode;
        eerste = 4;
    }
    // From 202504 on, column 4 gives i = 0 (Aanvoer) and column 14 gives i = 10 (MgCO3), while
    // column 3 gives -1. Before that, columns 2 to 12 hold the same eleven. Other columns have no
    // field and give a null pointer, which writer and listing skip.
    const int i = kolom - eerste;
    if (i < 0 || i >= 11) return nullptr;
    n = namen[i];
    return velden[i];
}

// In use: a description, or a quantity above 0.
bool KunstmestInGebruik(const RecKunstmestPartij& p) {
    // The contents do not count: a batch with contents alone is not in use. Reading calls this
    // halfway through a row, when the description and the quantities are in and the contents are
    // not.
    return !p.Omschr.empty() || TekstNaarGetal(p.Aanvoer) > 0 || TekstNaarGetal(p.Afvoer) > 0 ||
           TekstNaarGetal(p.VrdBegin) > 0 || TekstNaarGetal(p.VrdEind) > 0;
}

void Kunstmesten(TVeldStroom& s, TSchermInvoer& r) {
    if (s.Toont()) {
        for (int j = 1; j <= 40; ++j) {
            RecKunstmestPartij& e = r.Kunstmesten[j];
            if (e == RecKunstmestPartij{}) continue;
            TDeel d(s, "Kunstmesten", j);
            for (int k = 1; k <= 14; ++k) {
                const char* naam = nullptr;
                if (std::string* veld = KmKolom(e, k, VersieProgramma, &naam)) s.T(*veld, 0, naam);
            }
            E(B, VormVlb);
        }
        return;
    }
    // The width of the table is part of the layout, since it sets how many bytes are read. The
    // added columns have no field, so KmKolom gives null for them and they are left as they are.
    const int kolommen = s.versie >= v202600 ? 20 : 15;
    TTekstTabel t = NieuweTabel(s, kolommen, 40, 100);
    if (s.Schrijft())
        for (int j = 1; j <= 40; ++j)
            for (int k = 1; k <= kolommen; ++k)
                if (std::string* veld = KmKolom(r.Kunstmesten[j], k, s.versie)) t.Zet(k, j, *veld);
    Blok(s, t, "Kunstmesten");
    if (s.Leest())
        for (int j = 1; j <= 40; ++j) {
            RecKunstmestPartij& p = r.Kunstmesten[j];
            // Layouts without a code column give each batch the code "KM_NB", in place of whatever
            // the record started with.
            p.KmCode = s.versie >= v202504 ? HaalCel(t, 2, j, "Kunstmesten", "KmCode") : "KM_NB";
            const int eerste = s.versie >= v202504 ? 4 : 2;
            p.Omschr = HaalCel(t, 1, j, "Kunstmesten", "Omschr");
            // The quantities always; the contents only of a batch in use, so that an
            // unused batch keeps the contents it starts with.
            for (int i = 0; i < 11; ++i) {
                const char* naam = nullptr;
                std::string* veld = KmKolom(p, eerste + i, s.versie, &naam);
                // At i = 4 the four quantities have been assigned, and the description before the
                // loop, so the question can be answered. Asking it sooner would judge the batch by
                // the values it had before reading.
                if (i == 4 && !KunstmestInGebruik(p)) break;
                *veld = WisselDecimaalteken(HaalCel(t, eerste + i, j, "Kunstmesten", naam));
            }
        }
    for (int j = 1; j <= 40; ++j) {
        TDeel d(s, "Kunstmesten", j);
        // The dropped number and the flag alternate per batch in old layouts, so the skip belongs
        // inside the loop.
        if (s.versie < v202504) WegI(s);
        s.B(r.Kunstmesten[j].VormVlb, "VormVlb");
    }
}

// Bedding columns: description, kind number as digits, quantities, N and P.
void Strooisels(TVeldStroom& s, TSchermInvoer& r) {
    // The columns after the first two, in file order; namen must keep the same order. Column k + 3
    // of the table holds entry k, so N is column 7 and P column 8.
    auto velden = [](RecStrooiselPartij& p) {
        return std::array<std::string*, 6>{&p.Aanvoer, &p.Afvoer, &p.VrdBegin, &p.VrdEind, &p.N, &p.P};
    };
    static constexpr const char* namen[6] = {"Aanvoer", "Afvoer", "VrdBegin", "VrdEind", "N", "P"};
    if (s.Toont()) {
        for (int j = 1; j <= 10; ++j) {
            RecStrooiselPartij& e = r.Strooisels[j];
            if (e == RecStrooiselPartij{}) continue;
            TDeel d(s, "Strooisels", j);
            ET(0, Omschr);
            E(I, SoortNr);
            for (int k = 0; k < 6; ++k) s.T(*velden(e)[k], 0, namen[k]);
        }
        return;
    }
    TTekstTabel t = NieuweTabel(s, 8, 10, 25);
    if (s.Schrijft())
        for (int j = 1; j <= 10; ++j) {
            RecStrooiselPartij& p = r.Strooisels[j];
            t.Zet(1, j, p.Omschr);
            t.Zet(2, j, IntNaarTekst(p.SoortNr));
            for (int k = 0; k < 6; ++k) t.Zet(k + 3, j, *velden(p)[k]);
        }
    Blok(s, t, "Strooisels");
    if (s.Leest())
        for (int j = 1; j <= 10; ++j) {
            RecStrooiselPartij& p = r.Strooisels[j];
            p.Omschr = HaalCel(t, 1, j, "Strooisels", "Omschr");
            // Digits with an optional sign; anything else counts as kind 2.
            const std::string soort = HaalCel(t, 2, j, "Strooisels", "SoortNr");
            std::int32_t nr = 0;
            const char* b = soort.data();
            const char* eind = b + soort.size();
            // from_chars accepts a minus sign but no plus, so the plus is stepped over by hand.
            if (b != eind && *b == '+') ++b;
            auto [ptr, fout] = std::from_chars(b, eind, nr);
            // The whole text has to be used up: "3" and "+3" give 3, while "3a", " 3", an empty
            // text and a number too large for 32 bits give 2.
            p.SoortNr = (fout == std::errc{} && ptr == eind && b != eind) ? nr : 2;
            for (int k = 0; k < 6; ++k) *velden(p)[k] = WisselDecimaalteken(HaalCel(t, k + 3, j, "Strooisels", namen[k]));
        }
}

// --- record parts ---------------------------------------------------------------------------

void MestA(TVeldStroom& s, RecMestA& e, const char* naam) {
    TDeel d(s, naam);
    E(F, Ton);
    E(F, kgN);
    E(F, kgP2O5);
}

// The fields of an arable crop by their number in declaration order.
float& GewasVeld(RecAkkerbouwGewas& g, int nr, const char*& naam) {
    // The numbers are names for the fields, used by the lists in Gewassen, and the gaps between
    // them are fields that the file does not hold. The comma sets naam before the reference is
    // returned. The default case serves number 22, so another unknown number would quietly land on
    // the same field.
    switch (nr) {
        case 1: return naam = "Opp_AkkH", g.Opp_AkkH;
        case 2: return naam = "Opp_AkkV", g.Opp_AkkV;
        case 3: return naam = "Opp_Akker", g.Opp_Akker;
        case 4: return naam = "Opp_Mais", g.Opp_Mais;
        case 5: return naam = "Opp_Gras", g.Opp_Gras;
        case 8: return naam = "HpHoev[2]", g.HpHoev[2];
        case 10: return naam = "HpHoev[4]", g.HpHoev[4];
        case 11: return naam = "HpHoev[5]", g.HpHoev[5];
        case 13: return naam = "BpHoev[2]", g.BpHoev[2];
        case 15: return naam = "BpHoev[4]", g.BpHoev[4];
        case 16: return naam = "BpHoev[5]", g.BpHoev[5];
        case 17: return naam = "HpGehAfN", g.HpGehAfN;
        case 18: return naam = "HpGehAfP", g.HpGehAfP;
        case 21: return naam = "BpGehAfN", g.BpGehAfN;
        default: return naam = "BpGehAfP", g.BpGehAfP;
    }
}

void Gewassen(TVeldStroom& s, TSchermInvoer& r) {
    // The order in these lists is the order in the file, which is why 5 comes before 4. From
    // 202600 on, fields 1 and 2 stand where older layouts have the single field 3. A crop thus
    // takes 14 or 13 numbers, and the wrong list would shift all later crops.
    static constexpr int nieuw[14] = {1, 2, 5, 4, 8, 10, 11, 13, 15, 16, 17, 18, 21, 22};
    static constexpr int oud[13] = {3, 5, 4, 8, 10, 11, 13, 15, 16, 17, 18, 21, 22};
    const std::span<const int> velden = s.versie >= v202600 ? std::span<const int>(nieuw) : std::span<const int>(oud);
    for (int k = 1; k <= 15; ++k) {
        TDeel d(s, "Akkerbouw.Gewassen", k);
        for (int nr : velden) {
            const char* naam = nullptr;
            float& veld = GewasVeld(r.Akkerbouw.Gewassen[k], nr, naam);
            s.F(veld, naam);
        }
    }
}

void Verkoop(TVeldStroom& s, ArrVerkoop4& a, const char* naam, bool metVem) {
    for (int i = 1; i <= 4; ++i) {
        TDeel d(s, naam, i);
        RecVerkoop& e = a[i];
        E(F, Hoev);
        E(F, P);
        // One of the four sales blocks, Afvoer_Ov, has no such value in the file. Where it is
        // present it stands between P and N, and old layouts fill VEMex instead of VEM.
        if (metVem) {
            if (s.versie >= v202600)
                E(F, VEM);
            else
                E(F, VEMex);
        }
        E(F, N);
    }
}

void Oogst(TVeldStroom& s, RecVolgOogst& e, const char* naam) {
    TDeel d(s, naam);
    E(F, Hoev);
    E(F, N);
    E(F, P);
    if (s.versie >= v202600)
        E(F, VEM);
    else
        E(F, VEMex);
}

void BodemMiner(TVeldStroom& s, RecBodemMiner& e, const char* naam) {
    TDeel d(s, naam);
    E(F, Regio_OS);
    E(F, Regio_SOC);
    E(F, Regio_Lutum);
    E(F, Regio_CN);
    E(F, Monst_OS);
    E(F, Monst_SOC);
    E(F, Monst_Lutum);
    E(F, Monst_CN);
    E(F, pcRegio_OS);
    E(F, pcRegio_LUT);
    E(F, pcRegio_CN);
    E(F, pcMonst_OS);
    E(F, pcMonst_LUT);
    E(F, pcMonst_CN);
    E(F, pcHandm);
}

// The soil of one land use in layouts before 202402: the sampled share of the mineral
// soil, the hand-entered share, the four regional values, then the coastal share of peat.
void OudeBodem(TVeldStroom& s, RecBodemMiner& m, RecBodemOrgan& o, const char* mNaam, const char* oNaam) {
    {
        TDeel d(s, mNaam);
        s.F(m.pcMonst_OS, "pcMonst_OS");
        s.F(m.pcHandm, "pcHandm");
        s.F(m.Regio_OS, "Regio_OS");
        s.F(m.Regio_SOC, "Regio_SOC");
        s.F(m.Regio_Lutum, "Regio_Lutum");
        s.F(m.Regio_CN, "Regio_CN");
    }
    {
        TDeel d(s, oNaam);
        s.F(o.pcKust, "pcKust");
    }
    WegF(s);
    if (!s.Leest()) return;
    // Old files hold one sampled share, which is used for all three contents here. With a
    // pcMonst_OS of 30, the three sampled shares become 30 and the three regional ones 70. For
    // peat, a coastal share of 40 makes pcHoog 60, all of it regional. Writing and listing must
    // not reach this, since it would alter what the plan holds.
    m.pcRegio_OS = 100 - m.pcMonst_OS;
    m.pcMonst_LUT = m.pcMonst_CN = m.pcMonst_OS;
    m.pcRegio_LUT = m.pcRegio_CN = m.pcRegio_OS;
    o.pcRegio = 100;
    o.pcPerceel = 0;
    o.pcHoog = 100 - o.pcKust;
}

// Points to the four fields of one manure kind as pointers to members, with their names. The flows
// and the stocks stand far apart in the file, and this lets both loops run over the same kinds in
// the same order.
struct TMestSoort {
    RecMestA TSchermInvoer::*afv;
    RecMestA TSchermInvoer::*aan;
    RecMestVrd TSchermInvoer::*begin;
    RecMestVrd TSchermInvoer::*eind;
    const char *afvNaam, *aanNaam, *beginNaam, *eindNaam;
};
// Pastes the kind into field and name alike: DmGraas gives DmGraasAfv, DmGraasAan,
// DmGraasVrd_Begin and DmGraasVrd_Eind. A kind whose fields do not follow this pattern will not
// compile.
#define MESTSOORT(k)                                                                                        \
    TMestSoort {                                                                                            \
        &TSchermInvoer::k##Afv, &TSchermInvoer::k##Aan, &TSchermInvoer::k##Vrd_Begin,                      \
            &TSchermInvoer::k##Vrd_Eind, #k "Afv", #k "Aan", #k "Vrd_Begin", #k "Vrd_Eind"                \
    }
// The order of the rows is file format twice over, once for the flows and once for the stocks. A
// kind added or moved here changes both places.
const TMestSoort kMestSoorten[11] = {MESTSOORT(DmGraas), MESTSOORT(VmGraas), MESTSOORT(DmStal), MESTSOORT(VmStal),
                                     MESTSOORT(Compost), MESTSOORT(FracDun), MESTSOORT(FracDik), MESTSOORT(RenuWat),
                                     MESTSOORT(MinConc), MESTSOORT(Digest),  MESTSOORT(Overig)};
#undef MESTSOORT

// Two series with the same nine destinations, first the OmToed arrays and then the KmToed ones.
// The length of each block follows from the length of its array, so a resized array changes the
// layout of all plans.
void Toedieningen(TVeldStroom& s, TSchermInvoer& r) {
    RawSingles(s, r.OmToedGraspr.v, "OmToedGraspr");
    RawSingles(s, r.OmToedNatuur.v, "OmToedNatuur");
    RawSingles(s, r.OmToedMais.v, "OmToedMais");
    for (int k = 1; k <= 15; ++k) RawSingles(s, r.OmToedAkker[k].v, "OmToedAkker", k);
    RawSingles(s, r.OmToedGrasVolg.v, "OmToedGrasVolg");
    RawSingles(s, r.OmToedMaisVang.v, "OmToedMaisVang");
    RawSingles(s, r.OmToedMaisVolg.v, "OmToedMaisVolg");
    RawSingles(s, r.OmToedAkkerVang.v, "OmToedAkkerVang");
    RawSingles(s, r.OmToedAkkerVolg.v, "OmToedAkkerVolg");

    RawSingles(s, r.KmToedGraspr.v, "KmToedGraspr");
    RawSingles(s, r.KmToedNatuur.v, "KmToedNatuur");
    RawSingles(s, r.KmToedMais.v, "KmToedMais");
    for (int k = 1; k <= 15; ++k) RawSingles(s, r.KmToedAkker[k].v, "KmToedAkker", k);
    RawSingles(s, r.KmToedGrasVolg.v, "KmToedGrasVolg");
    RawSingles(s, r.KmToedMaisVang.v, "KmToedMaisVang");
    RawSingles(s, r.KmToedMaisVolg.v, "KmToedMaisVolg");
    RawSingles(s, r.KmToedAkkerVang.v, "KmToedAkkerVang");
    RawSingles(s, r.KmToedAkkerVolg.v, "KmToedAkkerVolg");
}

void StrooiBest(TVeldStroom& s, RecStrooiBest& e, const char* naam) { RawRecord(s, e, naam); }

// --- the plan ---------------------------------------------------------------------------------

// The writer's decimal separator, informative only (readers use their own), and behind it the
// family of the plan's document. Every reader reads this text past whatever it holds, so the
// family needs no layout of its own: a file of an earlier version, which has none, opens as
// before, and an earlier version opens a file that has one. Without it the plan takes the family
// its content shows (the navigator's mark, below), else none: its old readers took it in every
// edition, and so does every door.
void DecimaaltekenEnFamilie(TVeldStroom& s, TSchermInvoer& r) {
    if (s.Toont()) {
        std::string naam = NaamVan(r.Familie);
        s.T(naam, 0, "(familie)");
        return;
    }
    std::string tekst(1, Decimaalteken());
    const TxmlType familie = FamilieVan(r);
    // The family goes out in the current layout and later ones, so bytes made for an older layout
    // hold the separator alone. Without a family there is likewise just the separator.
    if (s.Schrijft() && s.versie >= VersieHuidigeIndeling && familie != xml_nn) tekst += NaamVan(familie);
    s.T(tekst, 100, "(decimaalteken)");
    if (!s.Leest()) return;
    TxmlType bewaard = xml_nn;
    // Anything else behind the separator is no family: read past, as an earlier version does.
    r.Familie = tekst.size() > 1 && LidUitNaam(std::string_view(tekst).substr(1), bewaard) ? bewaard : xml_nn;
}

// The three values that come before everything else: the reader learns the layout here.
void PlanKop(TVeldStroom& s, TSchermInvoer& r) {
    // These three are read before the version is known, so their kind and order must be the same
    // in all layouts. VolgtEenPlan uses the same routine to test whether a further plan follows.
    V(I, SheetKlaar);
    V(FGeheel, Bestand_Versie);
    V(FGeheel, Jaartal);
}

void PlanWaarden(TVeldStroom& s, TSchermInvoer& r) {
    // Taken once at the start, so a reader's s.versie must be set before this call; a change
    // during the walk would not reach the tests below, though it would reach the routines that
    // look at s.versie themselves.
    const std::int32_t v = s.versie;

    // --- header and identity
    V(I, Dagnummer);
    DecimaaltekenEnFamilie(s, r);
    V(I, EvaluatieNum);
    Min1(s, r.OptieNr, "OptieNr");
    V(B, IsBestValidTvn);
    V(B, IsBestKringloop);
    V(B, IsBestMarvic);
    V(B, IsBestNavigator);
    // This cannot be decided in DecimaaltekenEnFamilie, because the flag comes later in the file
    // than the family. A family that was stored wins over the flag.
    if (s.Leest() && r.Familie == xml_nn && r.IsBestNavigator) r.Familie = xml_qf;
    Min1(s, r.TypeBedrijfNr, "TypeBedrijfNr");
    V(B, BioBedrijf);
    if (v >= v202600) V(B, ScreeningAan);
    VT(100, Veehouder);
    VT(100, Adres);
    VT(100, Postcode);
    VT(100, Woonplaats);
    VT(100, Omschrijving);
    VT(100, KvkNummer);
    VT(100, BrsNummer);
    for (int i = 1; i <= 4; ++i) {
        // The part carries the name and the index and the field name is empty, so the listing
        // reads "UbnNummer[2]=" without a dot behind it. The same form is used for other plain
        // arrays below.
        TDeel d(s, "UbnNummer", i);
        s.T(r.UbnNummer[i], 100, "");
    }
    VT(100, Gemachtigde1);
    VT(100, Gemachtigde2);
    VT(100, Gevolmachtigde1);
    VT(100, Gevolmachtigde2);
    VT(255, FileHistorie1);
    VT(255, FileHistorie2);
    V(B, IsJaarPrognose);

    // --- areas, herd, housing
    V(F, OppGrasprL), V(F, OppGrasprN), V(F, OppGrasprR), V(F, OppGrasprH), V(F, OppGrasprA);
    V(F, OppMaisL), V(F, OppMaisN), V(F, OppMaisR), V(F, OppMaisH), V(F, OppMaisA);
    V(F, OppAkkerL), V(F, OppAkkerN), V(F, OppAkkerR), V(F, OppAkkerH), V(F, OppAkkerA);
    V(F, OppNatuurL), V(F, OppNatuurN), V(F, OppNatuurR), V(F, OppNatuurH), V(F, OppNatuurA);
    V(F, nKoe);
    Min1(s, r.VeerasNr, "VeerasNr", 1);
    V(F, nKalf), V(F, nPink), V(F, nKoeAan), V(F, nKoeAfvLev), V(F, nKoeAfvDood), V(F, nKalfAan), V(F, nKalfAfvLev);
    V(F, nKalfAfvDood), V(F, nPinkAan), V(F, nPinkAfvLev), V(F, nPinkAfvDood), V(F, nNukaAan), V(F, nNukaAfvLev);
    V(F, nNukaAfvDood);
    V(F, LftKoeAan), V(F, LftKoeAfv), V(F, LftPinkAan), V(F, LftPinkAfv), V(F, LftKalfAan), V(F, LftKalfAfv);
    V(F, LftJvAan), V(F, LftJvAfv);
    for (int i = 1; i <= 8; ++i) {
        TDeel d(s, "Stallen", i);
        RecStal& e = r.Stallen[i];
        ET(100, StalNaam);
        ET(100, StalCod);
        E(F, nKoe), E(F, nPink), E(F, nKalf);
        if (v >= v202505) E(B, PrimApart);
    }
    V(F, PcDrijfMk), V(F, PcDrijfPi), V(F, PcDrijfKa);
    for (auto [e_, naam] : {std::pair{&r.ScheidenDmGraas, "ScheidenDmGraas"}, {&r.ScheidenDmStal, "ScheidenDmStal"},
                            {&r.ScheidenDigest, "ScheidenDigest"}}) {
        TDeel d(s, naam);
        RecScheiden& e = *e_;
        E(B, jnScheiden), E(B, MethodeDik), E(B, MethodeVol);
        E(F, HoevInPerc), E(F, Rendement), E(F, DikGh0), E(F, HoevInTon);
        E(B, DmInOpg);
        E(F, DmInGh1), E(F, DmInGh2), E(F, DikTon), E(F, DikGh1), E(F, DikGh2);
    }
    // Three cases: from 202600 on one set of values that go into the plan, from 202402 up to there
    // three sets of a flag and two numbers that are passed over, and before that nothing at all.
    if (v >= v202600) {
        V(B, jnMestStrippen);
        V(F, MestStrippen.Renure_kgN);
        V(I, MestStrippen.GebrZuurNr);
    } else if (v >= v202402) {
        for (int g = 0; g < 3; ++g) WegB(s), WegF(s), WegF(s);
    }

    // --- milk and side branches
    for (auto [e_, naam] : {std::pair{&r.Melk_LevFabriek, "Melk_LevFabriek"}, {&r.Melk_ZelfZuivel, "Melk_ZelfZuivel"}}) {
        TDeel d(s, naam);
        RecMelk& e = *e_;
        E(F, KgMelk), E(F, PcVet), E(F, PcEiwit), E(F, GhUreum), E(F, GhFosfor);
    }
    V(F, Melk_Voeren.KgMelk);
    V(F, Melk_Overig.KgMelk);
    NietEnWel(s, r.jnOvGraas, "jnOvGraas");
    // Stored field by field and not animal by animal: nDieren of all 17 kinds, then nIntern of all
    // 17, and so on, with the flags in a loop of their own at the end.
    for (auto [veld, naam] : {std::pair{&RecOvGraas::nDieren, "nDieren"}, {&RecOvGraas::nIntern, "nIntern"},
                              {&RecOvGraas::nAankoop, "nAankoop"}, {&RecOvGraas::nVerkoop, "nVerkoop"},
                              {&RecOvGraas::PcDrijf, "PcDrijf"}})
        for (int k = 1; k <= 17; ++k) {
            TDeel d(s, "OvGraas", k);
            s.F(r.OvGraas[k].*veld, naam);
        }
    for (int k = 1; k <= 17; ++k) {
        TDeel d(s, "OvGraas", k);
        s.B(r.OvGraas[k].jnEigenVoer, "jnEigenVoer");
    }
    NietEnWel(s, r.jnIntensief, "jnIntensief");
    for (int c = 1; c <= 7; ++c) {
        TDeel d(s, "Intensief.Categorie", c);
        RecIntensief& e = r.Intensief.Categorie[c];
        E(F, nDieren), E(F, PcDrijf);
        ET(100, StalCod);
    }
    MestA(s, r.Intensief.StalBalans, "Intensief.StalBalans");
    MestA(s, r.Intensief.DmStal, "Intensief.DmStal");
    MestA(s, r.Intensief.VmStal, "Intensief.VmStal");
    NietEnWel(s, r.jnAkkerbouw, "jnAkkerbouw");
    Gewassen(s, r);
    V(F, Akkerbouw.OppBraak);

    // --- feed batches, housing, grazing, parameters
    Voerpartijen(s, r);
    for (int i = 1; i <= 10; ++i) {
        TDeel d(s, "MaatregelStal", i);
        s.B(r.MaatregelStal[i], "");
    }
    V(F, Stal_MndSpoel), V(F, Stal_MndVerdun), V(F, CapMestopslag);
    if (v >= v202600) {
        V(B, MethOxi_Aanwezig);
        V(I, MethOxi_SoortNr);
        V(F, MethOxi_Opslag);
    }
    // The order on these lines is irregular and must stay so. For Dgn and Uur the _B fields go
    // before the _O fields, for Vgn it is the other way round, and the groups themselves do not
    // follow each other the same way in each series.
    V(F, WeidMk_B.Dgn), V(F, WeidMk_O.Dgn), V(F, CombiMk_B.Dgn), V(F, CombiMk_O.Dgn), V(F, ZstvMk_B.Dgn);
    V(F, ZstvMk_O.Dgn), V(F, WeidMk_B.Uur), V(F, WeidMk_O.Uur), V(F, CombiMk_B.Uur), V(F, CombiMk_O.Uur);
    V(F, WeidKa_B.Dgn), V(F, WeidKa_O.Dgn), V(F, WeidPi_B.Dgn), V(F, WeidPi_O.Dgn), V(F, WeidKa_B.Uur);
    V(F, WeidKa_O.Uur), V(F, WeidPi_B.Uur), V(F, WeidPi_O.Uur), V(F, WeidMk_O.Vgn), V(F, WeidMk_B.Vgn);
    V(F, CombiMk_O.Vgn), V(F, CombiMk_B.Vgn), V(F, ZstvMk_O.Vgn), V(F, ZstvMk_B.Vgn), V(F, WeidPi_O.Vgn);
    V(F, WeidPi_B.Vgn), V(F, WeidKa_O.Vgn), V(F, WeidKa_B.Vgn), V(F, WeidOvg_Vgn);
    V(B, Param_Gras.jnOpg), V(B, Param_Gras.VEMgat);
    V(F, Param_Gras.OpnMk), V(F, Param_Gras.GehVEM), V(F, Param_Gras.GehRE), V(F, Param_Gras.GehP);
    V(F, Param_Gras.GehCH4);
    if (v >= v202313) V(B, Param_OpnVg.jnOpg);
    V(F, Param_OpnVg.PcHuis);
    // Passed over in layouts before 202601. The test looks back, not forward: from that version on
    // the number is no longer in the file, and a read here would take the flag behind it for a
    // number.
    if (v < v202601) WegF(s);
    V(B, Param_Gewicht.jnOpg), V(F, Param_Gewicht.Factor);
    V(B, Param_VemBeh.jnOpg), V(F, Param_VemBeh.Factor), V(B, Param_VemBeh.VEMgat);
    if (v >= v202402) {
        V(B, Param_Pens.jnSelectie), V(F, Param_Pens.Correctie);
        V(B, Param_MethOxi.jnOxidatie), V(F, Param_MethOxi.PcOxidatie);
    }
    V(B, Param_Veen.jnOpg), V(F, Param_Veen.Nveenmin);
    V(F, Ganzen_Natuur.Opp), V(F, Ganzen_Natuur.Schade), V(F, Ganzen_Graspr.Opp), V(F, Ganzen_Graspr.Schade);
    V(F, GebrRuimte_Dm1), V(F, GebrRuimte_Tot1), V(F, GebrRuimte_Tot2), V(F, FosfaatRechten);

    // --- manure flows, fertiliser, application
    for (const TMestSoort& m : kMestSoorten) {
        MestA(s, r.*m.afv, m.afvNaam);
        MestA(s, r.*m.aan, m.aanNaam);
    }
    Kunstmesten(s, r);
    Toedieningen(s, r);
    // Inside the tuple the arrays become plain pointers and lose their length, so the counts are
    // given by hand. They must match the arrays, because the loop indexes the pointer without the
    // bounds check that Arr itself gives.
    for (auto [a, n, naam] : {std::tuple{r.PcMethodeDmGras.v, 6, "PcMethodeDmGras"},
                              {r.PcMethodeDmBouw.v, 5, "PcMethodeDmBouw"}, {r.PcMethodeMcGras.v, 6, "PcMethodeMcGras"},
                              {r.PcMethodeMcBouw.v, 5, "PcMethodeMcBouw"}, {r.PcMethodeUreKor.v, 2, "PcMethodeUreKor"},
                              {r.PcMethodeUreVlb.v, 3, "PcMethodeUreVlb"}})
        for (int i = 0; i < n; ++i) {
            TDeel d(s, naam, i + 1);
            FRond(s, a[i], "");
        }
    for (int i = 1; i <= 5; ++i) {
        TDeel d(s, "MaatregelToed", i);
        s.B(r.MaatregelToed[i], "");
    }

    // --- feed sales, follow crops
    V(F, OppKlaver), V(F, PcKlaver), V(F, Aanvoer_Vg.Hoev), V(F, Afvoer_Vgn.Hoev), V(F, Afvoer_Vgp.Hoev);
    Verkoop(s, r.Afvoer_Gkn, "Afvoer_Gkn", true);
    Verkoop(s, r.Afvoer_Gkp, "Afvoer_Gkp", true);
    Verkoop(s, r.Afvoer_Sm, "Afvoer_Sm", true);
    Verkoop(s, r.Afvoer_Ov, "Afvoer_Ov", false);
    V(F, VolgGewas.Maisland.Opp.VangNiet), V(F, VolgGewas.Maisland.Opp.VangWel);
    V(F, VolgGewas.Akkerland.Opp.VangNiet), V(F, VolgGewas.Akkerland.Opp.VangWel);
    V(F, VolgGewas.Grasland.Opp.TeeltMais), V(F, VolgGewas.Grasland.Opp.TeeltAkker);
    V(F, VolgGewas.Maisland.Opp.TeeltGras), V(F, VolgGewas.Maisland.Opp.TeeltAkker);
    V(F, VolgGewas.Akkerland.Opp.TeeltGras), V(F, VolgGewas.Akkerland.Opp.TeeltMais);
    V(B, VolgGewas.OogstGrasOpgeven);
    Oogst(s, r.VolgGewas.Maisland.OogstGras, "VolgGewas.Maisland.OogstGras");
    Oogst(s, r.VolgGewas.Akkerland.OogstGras, "VolgGewas.Akkerland.OogstGras");
    V(B, VolgGewas.OogstMaisOpgeven);
    Oogst(s, r.VolgGewas.Grasland.OogstMais, "VolgGewas.Grasland.OogstMais");
    Oogst(s, r.VolgGewas.Akkerland.OogstMais, "VolgGewas.Akkerland.OogstMais");
    V(B, VolgGewas.OogstAkkerOpgeven);
    Oogst(s, r.VolgGewas.Grasland.OogstAkker, "VolgGewas.Grasland.OogstAkker");
    Oogst(s, r.VolgGewas.Maisland.OogstAkker, "VolgGewas.Maisland.OogstAkker");

    // --- soil
    if (v < v202400) {
        // Files before 202400 have six numbers and a flag here. They are taken off the stream so
        // that the soil shares are read from the right place.
        for (int i = 0; i < 6; ++i) WegF(s);
        WegB(s);
    }
    // The sixth share is absent from files before 202501, and it then keeps the value the plan was
    // made with.
    const int aandelen = v >= v202501 ? 6 : 5;
    for (auto [a, naam] : {std::pair{&r.PcBodemGraspr, "PcBodemGraspr"}, {&r.PcBodemNatuur, "PcBodemNatuur"},
                           {&r.PcBodemMais, "PcBodemMais"}, {&r.PcBodemAkker, "PcBodemAkker"}})
        for (int i = 1; i <= aandelen; ++i) {
            TDeel d(s, naam, i);
            AlsGeheel(s, (*a)[i], "");
        }
    if (v >= v202402) {
        V(B, Perc_Fosfaat), V(B, Perc_Koolstof), V(B, Perc_Vruchtw);
        for (auto [o, naam] : {std::pair{&r.Organ_Natuur, "Organ_Natuur"}, {&r.Organ_Graspr, "Organ_Graspr"},
                               {&r.Organ_Mais, "Organ_Mais"}, {&r.Organ_Akker, "Organ_Akker"}}) {
            TDeel d(s, naam);
            RecBodemOrgan& e = *o;
            E(F, cfMoerig), E(F, pcKust), E(F, pcHoog), E(F, pcRegio), E(F, pcPerceel);
        }
        BodemMiner(s, r.Miner_Natuur, "Miner_Natuur");
        BodemMiner(s, r.Miner_GrasCon, "Miner_GrasCon");
        BodemMiner(s, r.Miner_GrasWis, "Miner_GrasWis");
        BodemMiner(s, r.Miner_BouwCon, "Miner_BouwCon");
        BodemMiner(s, r.Miner_BouwWis, "Miner_BouwWis");
    } else {
        // Old soil values go into the MinerEx_ records and not into the Miner_ ones, which are
        // left as they were. Just one of the three Perc_ flags is in these files, and cfMoerig is
        // not in them either.
        V(B, Perc_Fosfaat);
        OudeBodem(s, r.MinerEx_Natuur, r.Organ_Natuur, "MinerEx_Natuur", "Organ_Natuur");
        OudeBodem(s, r.MinerEx_Graspr, r.Organ_Graspr, "MinerEx_Graspr", "Organ_Graspr");
        OudeBodem(s, r.MinerEx_Mais, r.Organ_Mais, "MinerEx_Mais", "Organ_Mais");
        OudeBodem(s, r.MinerEx_Akker, r.Organ_Akker, "MinerEx_Akker", "Organ_Akker");
    }
    {
        TDeel d(s, "Organ_Hydro.Kust");
        RecHydroKust& e = r.Organ_Hydro.Kust;
        ET(100, grond_dom), ET(100, grond_dek), ET(100, profiel_dom), ET(100, profiel_dek), ET(100, arche_dom);
        ET(100, arche_dek), ET(100, slootafs), ET(100, maaiveld), ET(100, zompeil), ET(100, winpeil);
        ET(100, maatreg), ET(100, drainondw), ET(100, draindruk), ET(100, co2);
    }
    {
        TDeel d(s, "Organ_Hydro.Hoog");
        RecHydroHoog& e = r.Organ_Hydro.Hoog;
        ET(100, grond_dom), ET(100, grond_dek), ET(100, ontwat_dom), ET(100, ontwat_dek), ET(100, co2);
    }
    V(F, OppContinuB), V(F, OppWisselB1), V(F, OppZaaiGras), V(F, OppBlijGras), V(F, OppRvoNatuur);
    if (v >= v202402)
        for (auto [t, naam] : {std::pair{&r.Teeltw_Graspr, "Teeltw_Graspr"}, {&r.Teeltw_Mais, "Teeltw_Mais"},
                               {&r.Teeltw_Akker, "Teeltw_Akker"}}) {
            TDeel d(s, naam);
            RecTeeltWijze& e = *t;
            E(F, OppContinu), E(F, OppWissel), E(F, OppWissel1), E(F, PcGrasfase);
        }

    // --- manure kinds and stocks, bedding
    V(B, jnDmStal), V(B, jnVmStal), V(B, jnCompost), V(B, jnFracDun), V(B, jnFracDik), V(B, jnRenuWat);
    V(B, jnMinConc), V(B, jnDigest), V(B, jnOverig);
    V(F, DigestPcTAN), V(F, OverigPcTAN);
    for (const TMestSoort& m : kMestSoorten) {
        RecMestVrd& b = r.*m.begin;
        RecMestVrd& e = r.*m.eind;
        // Begin and end stock alternate per field: ton of both, then ghN of both, then ghP2O5 of
        // both. The inner block closes the name of the begin stock first; without it the second
        // value would be named as a part of that stock.
        for (auto [veld, naam] : {std::pair{&RecMestVrd::ton, "ton"}, {&RecMestVrd::ghN, "ghN"},
                                  {&RecMestVrd::ghP2O5, "ghP2O5"}}) {
            {
                TDeel d(s, m.beginNaam);
                s.F(b.*veld, naam);
            }
            TDeel d(s, m.eindNaam);
            s.F(e.*veld, naam);
        }
    }
    V(F, VizuraVrdBegin), V(F, VizuraAanvoer), V(F, VizuraVrdEind);
    Strooisels(s, r);
    VT(100, StrooiIntern_Afv);
    VT(100, StrooiIntern_Ev);
    StrooiBest(s, r.StrooiBest_Stro, "StrooiBest_Stro");
    StrooiBest(s, r.StrooiBest_Zaag, "StrooiBest_Zaag");
    StrooiBest(s, r.StrooiBest_Kalk, "StrooiBest_Kalk");
    StrooiBest(s, r.StrooiBest_Over, "StrooiBest_Over");

    // --- milking parlours and energy
    for (int m = 1; m <= 2; ++m) {
        // A milking parlour is stored in two halves, both parlours in each. The second loop, after
        // the energy figures, adds the energy source and the two heat flags to the same records.
        TDeel d(s, "Melkstallen", m);
        RecMelkstal& e = r.Melkstallen[m];
        E(B, jnAanwezig);
        E(I, PcAandeel), E(I, MelkSysteemNr), E(I, nAmsSystemen), E(I, ReinSysteemNr);
        E(B, RuimeLeiding);
        E(I, nMelkstellen), E(I, nMelkmalenNr), E(I, ReinAfvoerNr);
    }
    V(B, jnEneAanw_Elek), V(B, jnEneAanw_Gas), V(B, jnEneAanw_Prop), V(B, jnEneAanw_Olie), V(B, jnEneAanw_Dies);
    V(B, jnEneRegis_Elek), V(B, jnEneRegis_Gas), V(B, jnEneRegis_Prop), V(B, jnEneRegis_Olie);
    V(B, jnEneRegis_Dies), V(B, EneVerbruikRegis.Lw_in_Ltr);
    for (auto [e_, naam] :
         {std::pair{&r.EneVerbruikRegis.Elek, "EneVerbruikRegis.Elek"}, {&r.EneVerbruikRegis.Gas, "EneVerbruikRegis.Gas"},
          {&r.EneVerbruikRegis.Prop, "EneVerbruikRegis.Prop"}, {&r.EneVerbruikRegis.Olie, "EneVerbruikRegis.Olie"},
          {&r.EneVerbruikRegis.Dies, "EneVerbruikRegis.Dies"}, {&r.EneVerbruikRegis.LwLtr, "EneVerbruikRegis.LwLtr"},
          {&r.EneVerbruikRegis.LwEur, "EneVerbruikRegis.LwEur"}}) {
        TDeel d(s, naam);
        RecEneRegis& e = *e_;
        E(F, Totaal), E(F, Overig);
    }
    for (int m = 1; m <= 2; ++m) {
        TDeel d(s, "Melkstallen", m);
        RecMelkstal& e = r.Melkstallen[m];
        E(I, EnergieBronNr);
        E(B, WarmeTerug), E(B, VoorKoeler);
    }
    V(B, EneProdEleAanw), V(F, EneProdEleBedr), V(F, EneProdEleTerug);
    for (int i = 1; i <= 4; ++i) {
        TDeel d(s, "EneProdEleHerk", i);
        s.F(r.EneProdEleHerk[i], "");
    }
    V(B, EneProdGasAanw), V(F, EneProdGasBedr), V(F, EneProdGasTerug);
    V(F, EneGroen_PcElek), V(F, EneGroen_PcGas);
    if (v >= v202600) V(F, EneGroen_PcDies);
    V(B, jnMestVergisting);
    V(F, MestVergisting_Bed.Hoev_Ton), V(F, MestVergisting_Ext.Hoev_Ton);
    for (auto [e_, naam] : {std::pair{&r.MestVergisting_Bed.Substraat.Aanvoer, "MestVergisting_Bed.Substraat.Aanvoer"},
                            {&r.MestVergisting_Bed.Substraat.Afvoer, "MestVergisting_Bed.Substraat.Afvoer"},
                            {&r.MestVergisting_Bed.Substraat.Vrd_Begin, "MestVergisting_Bed.Substraat.Vrd_Begin"},
                            {&r.MestVergisting_Bed.Substraat.Vrd_Eind, "MestVergisting_Bed.Substraat.Vrd_Eind"}}) {
        TDeel d(s, naam);
        RecSubstr& e = *e_;
        E(F, Ton), E(F, kgN), E(F, kgP);
    }
}

// Kept apart from PlanWaarden because an edition other than the navigator reads these blocks into
// a record it throws away, or finds the file ended before them. They have no version tests, so the
// tables of these records fix their layout for all versions.
void NavigatorBlokken(TVeldStroom& s, TSchermInvoer& r) {
    RawRecord(s, r.NavigatorDoel, "NavigatorDoel");
    RawRecords(s, r.Navigator_Hfd, "Navigator_Hfd");
    RawRecords(s, r.Navigator_Sub, "Navigator_Sub");
    RawRecord(s, r.NavigatorRes_Hfd, "NavigatorRes_Hfd");
    RawRecord(s, r.NavigatorRes_Sub, "NavigatorRes_Sub");
}

#undef V
#undef VT
#undef E
#undef ET

void SchrijfPlan(TWaardeSchrijver& w, const TSchermInvoer& invoer, std::int32_t indeling, std::int32_t versie) {
    // The walk takes its record by reference in all directions; writing works on a copy.
    auto kopie = std::make_unique<TSchermInvoer>(invoer);
    // The number in the file and the layout are given separately: indeling steers the walk, versie
    // is what a reader will see and choose its layout by. The two must lead to the same branches,
    // or the file cannot be read back.
    kopie->Bestand_Versie = versie;
    TSchrijfStroom s(w, indeling);
    PlanKop(s, *kopie);
    PlanWaarden(s, *kopie);
    NavigatorBlokken(s, *kopie);
}

// --- files --------------------------------------------------------------------------------------

std::string WeigerTekst(const std::string& naam, std::int32_t versie) {
    // Splits the number into year and release: 202204 gives 2022 and 4, shown as "2022.04".
    return naam + "\n\nDit bestand is afkomstig uit een oude versie van het programma, namelijk versie: " +
           IntNaarTekst(versie / 100) + "." + FormatFloat("00", versie % 100) +
           "\nHelaas kunnen alleen bestanden gemaakt met een versie vanaf 2023.05 hier nog worden ingelezen.";
}

}  // namespace

void SchrijfInvoerBestand(const std::string& naam, const TPlanLijst& plannen, TDoelNaam doel) {
    std::vector<std::uint8_t> bytes;
    // Room for 1.6 million bytes per plan is set aside first, so that the buffer need not be
    // copied again and again while the large text tables are added.
    bytes.reserve(plannen.size() * 1'600'000);
    TWaardeSchrijver w(bytes);
    for (const auto& plan : plannen) {
        // Plans are gathered in memory and the file is written after the last one. A null entry
        // therefore stops the save before the file on disk is touched.
        if (!plan) throw EFout("SchrijfInvoerBestand: leeg plan in de lijst");
        // A plan from VersieHuidigeIndeling or later keeps its own number and an older one gets
        // VersieProgramma, while the layout is that of VersieProgramma for both. This holds as
        // long as no version test above draws a line between those two versions; a new layout step
        // has to move VersieHuidigeIndeling along.
        const std::int32_t versie =
            plan->Invoer.Bestand_Versie >= VersieHuidigeIndeling ? plan->Invoer.Bestand_Versie : VersieProgramma;
        SchrijfPlan(w, plan->Invoer, VersieProgramma, versie);
    }
    SchrijfVeilig(naam, bytes, doel);
}

// Layout and stored version are the same here, so the bytes look like a plan saved by that
// version. Values that the older layout has no place for are left out, and dropped ones go out as
// 0.
std::vector<std::uint8_t> PlanBytesInIndeling(const TSchermInvoer& invoer, std::int32_t indeling) {
    std::vector<std::uint8_t> bytes;
    TWaardeSchrijver w(bytes);
    SchrijfPlan(w, invoer, indeling, indeling);
    return bytes;
}

// Goes through the same three steps as the writer, so the lines come largely in file order; the
// feed, fertiliser and bedding tables are listed per batch. Works on a copy because the walk takes
// its record by non-const reference.
std::vector<std::string> PlanRegels(const TSchermInvoer& invoer) {
    std::vector<std::string> regels;
    auto kopie = std::make_unique<TSchermInvoer>(invoer);
    TToonStroom s(regels);
    PlanKop(s, *kopie);
    PlanWaarden(s, *kopie);
    NavigatorBlokken(s, *kopie);
    return regels;
}

namespace {

// Whether the bytes at the reader's place start a plan of a version this program reads.
bool VolgtEenPlan(TWaardeLezer& lezer, const IInvoerBestandNormen& normen) {
    // Reads the three head values into a record of its own and tests whether the version and year
    // make sense. The reader is left behind those values, so nothing else can be read from it
    // afterwards; the caller asks this after the last plan for that reason.
    auto r = std::make_unique<TSchermInvoer>();
    try {
        TLeesStroom s(lezer, normen);
        PlanKop(s, *r);
    } catch (const EFout&) {
        return false;
    }
    return r->Bestand_Versie >= VersieOudsteLeesbaar && r->Bestand_Versie <= VersieProgramma && r->Jaartal >= 1990 &&
           r->Jaartal <= 2100;
}

}  // namespace

void LeesInvoerBestand(const std::string& naam, TPlanLijst& plannen, const IInvoerBestandNormen& normen,
                       TRelease release, TProgramma programma, TMeldingen* meldingen) {
    std::error_code ec;
    // A directory can be opened as a stream on Linux and fails later, at the first read, with a
    // less useful message. The error code argument keeps this test from throwing; a path that
    // cannot be examined goes on to the open below.
    if (std::filesystem::is_directory(naam, ec))
        throw EInOutFout("Kan bestand \"" + naam + "\" niet openen: " + Systeemfout(EISDIR));
    std::ifstream in;
    // Cleared first, so that the message cannot quote an error from an earlier call. If opening
    // fails without setting it, the text falls back on "no such file".
    errno = 0;
    in.open(naam, std::ios::binary);
    if (!in.is_open()) throw EInOutFout("Kan bestand \"" + naam + "\" niet openen: " + Systeemfout(errno ? errno : ENOENT));

    TWaardeLezer lezer(in);
    // The navigator edition takes two plans from one file, the others one. The loop runs on with
    // the same reader, so the second plan starts where the first ended. If the second one fails,
    // the first is already in plannen.
    const int aantal = release == qf_navigator ? 2 : 1;
    for (int nr = 0; nr < aantal; ++nr) {
        std::unique_ptr<TPlan> plan = MaakPlan();
        TSchermInvoer& r = plan->Invoer;
        r.Programma = programma;
        r.Release = release;
        r.Bestand_Naam = naam;
        // The plan is the file's plain name, its escapes undone (PlanBestandsnaam): its folder and
        // extension are no part of it.
        plan->PlanNaam = PlanNaamVanBestand(std::filesystem::path(naam).stem().string());
        std::vector<std::string> onbekend;
        try {
            TLeesStroom s(lezer, normen);
            PlanKop(s, r);
            // Tested before PlanWaarden, because the walk knows no layout for such a file. It is
            // told as a message and not as an exception: the caller gets a normal return without
            // this plan in the list.
            if (r.Bestand_Versie < VersieOudsteLeesbaar) {
                MeldingMetLijst(meldingen, WeigerTekst(naam, r.Bestand_Versie), mtError, mbOK, 0);
                return;
            }
            // From here on the version tests follow the file. Until this line the stream still
            // stands at layout 0.
            s.versie = r.Bestand_Versie;
            PlanWaarden(s, r);
            normen.VoltooiNaLezen(r);
            // The navigator's blocks: another edition reads them past, so a file cut inside them is
            // told as damaged; one that ends before them holds a whole plan for that edition.
            if (release == qf_navigator) {
                NavigatorBlokken(s, r);
            } else if (in.peek() != std::char_traits<char>::eof()) {
                // Read into a throwaway record, so the plan itself keeps its own navigator values
                // while damage in the blocks is still noticed and the reader ends up behind them.
                auto weg = std::make_unique<TSchermInvoer>();
                NavigatorBlokken(s, *weg);
            }
            // What follows the last plan read may only be a further plan, which this edition
            // leaves unread (a navigator's second set); anything else is damage.
            const std::uint64_t eind = lezer.Positie();
            // Asked after the last plan alone, since between two plans more data is expected. The
            // position was noted before VolgtEenPlan reads on, so the error points at the first
            // byte that does not belong.
            if (nr + 1 == aantal && in.peek() != std::char_traits<char>::eof() && !VolgtEenPlan(lezer, normen))
                throw EBeschadigdBestand("na het laatste blok staan nog gegevens", eind);
            // Moved out because the stream ends with the try block, while the message is made
            // after the plan has been stored.
            onbekend = std::move(s.onbekendeVoercodes);
        } catch (const std::exception& e) {
            // Whatever goes wrong while reading, damage in the file or a failure in the norms,
            // comes out as one kind of error with the file name in front. The plan at hand is
            // dropped, as it has not been added to the list yet.
            throw EFout("Uitlezen tvn-bestand: " + naam + "\n\n" + e.what());
        }
        // The numbers the window takes to their bounds on load, every door takes there, and says so.
        for (const std::string& m : BegrensVelden(r)) {
            MeldingMetLijst(meldingen, "Uitlezen tvn-bestand: " + naam + "\n" + m, mtWarning, mbOK, 0);
            // Each correction is both reported and kept with the plan, one per line, so it can
            // still be looked up after the messages are gone. The line break goes between texts
            // and not before the first.
            plan->Aangepast += (plan->Aangepast.empty() ? "" : "\n") + m;
        }
        plannen.push_back(std::move(plan));
        if (!onbekend.empty()) {
            // All unknown codes of a plan go into one message, so a file with many of them does
            // not give a dialog for each batch. The plan is in the list by then: this is a
            // warning, not a refusal.
            std::string tekst = "Uitlezen tvn-bestand: " + naam + "\n";
            for (const std::string& regel : onbekend) tekst += "\n" + regel;
            tekst += "\n\nDeze partijen hebben geen voersoort.";
            MeldingMetLijst(meldingen, tekst, mtWarning, mbOK, 0);
        }
    }
}

}  // namespace tolvane
