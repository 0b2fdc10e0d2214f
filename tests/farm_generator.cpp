#include "farm_generator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace tolvane::test {

namespace {

// --- draws ---------------------------------------------------------------------------------

// splitmix64: the same numbers from a seed on every machine and library.
class TLoting {
public:
    explicit TLoting(std::uint64_t zaad) : toestand_(zaad) {}
    std::uint64_t Volgende() {
        std::uint64_t z = (toestand_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double Fractie() { return static_cast<double>(Volgende() >> 11) * 0x1.0p-53; }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Fractie(); }
    // lo .. hi, both included.
    int Geheel(int lo, int hi) { return lo + static_cast<int>(Volgende() % static_cast<std::uint64_t>(hi - lo + 1)); }
    bool Kans(double p) { return Fractie() < p; }
    template <class T, std::size_t N>
    const T& Kies(const T (&lijst)[N]) {
        return lijst[Volgende() % N];
    }

private:
    std::uint64_t toestand_;
};

// A seed of its own for each part of a farm, so that a part draws the same values however the
// parts before it drew (a navigator's two sets, a history year, a farm without EXTRA).
std::uint64_t Zaad(std::uint64_t zaad, std::string_view deel) {
    std::uint64_t h = 1469598103934665603ULL ^ zaad;
    for (char c : deel) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return TLoting(h).Volgende();
}

double Rond(double x, int decimalen) {
    const double f = std::pow(10.0, decimalen);
    return std::round(x * f) / f;
}

// --- the text of a document ------------------------------------------------------------------

class TXml {
public:
    explicit TXml(char scheiding) : scheiding_(scheiding) { tekst_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"; }
    void Commentaar(const std::string& t) { tekst_ += "<!-- " + t + " -->\n"; }
    void Open(std::string_view tag) {
        Inspring();
        tekst_ += "<";
        tekst_ += tag;
        tekst_ += ">\n";
        ++diepte_;
    }
    void Sluit(std::string_view tag) {
        --diepte_;
        Inspring();
        tekst_ += "</";
        tekst_ += tag;
        tekst_ += ">\n";
    }
    void Tekst(std::string_view tag, std::string_view waarde) {
        Inspring();
        if (waarde.empty()) {
            tekst_ += "<";
            tekst_ += tag;
            tekst_ += "/>\n";
            return;
        }
        tekst_ += "<";
        tekst_ += tag;
        tekst_ += ">";
        for (char c : waarde) {
            if (c == '&') tekst_ += "&amp;";
            else if (c == '<') tekst_ += "&lt;";
            else if (c == '>') tekst_ += "&gt;";
            else tekst_ += c;
        }
        tekst_ += "</";
        tekst_ += tag;
        tekst_ += ">\n";
    }
    // A number with `decimalen` decimals, in the document's separator; a zero is written as "0"
    // (documents hold their empty fields so).
    void Getal(std::string_view tag, double x, int decimalen = 0) { Tekst(tag, GetalTekst(x, decimalen)); }
    void Vlag(std::string_view tag, bool b) { Tekst(tag, b ? "true" : "false"); }
    std::string GetalTekst(double x, int decimalen) const {
        x = Rond(x, decimalen);
        if (x == 0) return "0";
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimalen);
        std::string s(buf, r.ptr);
        if (scheiding_ != '.')
            for (char& c : s)
                if (c == '.') c = scheiding_;
        return s;
    }
    const std::string& Resultaat() const { return tekst_; }

private:
    void Inspring() { tekst_.append(static_cast<std::size_t>(2 * diepte_), ' '); }
    std::string tekst_;
    int diepte_ = 0;
    char scheiding_;
};

// --- the farm -------------------------------------------------------------------------------

struct TRegio {
    const char* Postcode;
    const char* Plaats;
    int Grond;       // 0 sand, 1 clay, 2 peat
    int Bodem;       // the soil-category element 1..6 of the land: 1 peat, 2 clay, 4 sand
    double Os, Soc, Lutum, Cn;  // the postcode's soil values (grassland)
    double OsBouw, SocBouw;
};

constexpr TRegio kRegios[] = {
    {"5491AA", "Sint-Oedenrode", 0, 4, 5.19, 2.8, 4, 16, 3.52, 1.9},
    {"7131AB", "Lichtenvoorde", 0, 4, 5.74, 3.1, 5, 16, 3.89, 2.1},
    {"8801AA", "Franeker", 1, 2, 8.33, 4.5, 32, 10, 4.07, 2.2},
    {"9951AB", "Winsum", 1, 2, 7.78, 4.2, 38, 10, 3.89, 2.1},
    {"2811AB", "Reeuwijk", 2, 1, 22.2, 12, 40, 10, 11.1, 6},
    {"3641AB", "Mijdrecht", 2, 1, 20.4, 11, 35, 10, 10.2, 5.5},
};

constexpr const char* kAchternamen[] = {"Jansen",   "de Vries",  "van den Berg", "Bakker",    "Visser",
                                        "Smit",     "Meijer",    "de Boer",      "Mulder",    "de Groot",
                                        "Bos",      "Vos",       "Peters",       "Hendriks",  "van Dijk",
                                        "Dekker",   "Brouwer",   "van der Wiel", "Hoekstra",  "Kuipers"};
constexpr const char* kVoorletters[] = {"J.", "A.B.", "H.", "G.J.M.", "P.", "W.A.", "K.", "T.H."};
constexpr const char* kStraten[] = {"Dorpsstraat", "Kerkweg", "Polderdijk", "Molenweg", "Veldweg", "Zandkant", "Oude Dijk"};
constexpr const char* kVormen[] = {"Mts.", "Maatschap", "V.o.f.", "", "Fam.", "Mts. V.D."};

// The fifteen arable crops: tag, yield (t product per ha), N and P (kg per t) of the product,
// whether a by-product (straw) is harvested, and the feed code of a home-grown lot from it.
struct TGewas {
    const char* Tag;
    double Opbrengst, N, P;
    bool Stro;
    const char* Voercode;
};
constexpr TGewas kGewassen[15] = {
    {"gpsgranen", 34, 4.5, 0.8, false, "RV_gps"},    {"luzerne", 38, 6.5, 0.7, false, "RV_luzerne"},
    {"klaver", 33, 6.0, 0.65, false, "RV_klaver"},   {"bieten", 78, 1.7, 0.35, false, "BP_bieten"},
    {"ccmmks", 13, 9.0, 2.3, false, "BP_ccm"},       {"granengr", 8.6, 16.5, 3.2, true, "EV_graan"},
    {"granenkl", 8.9, 16.0, 3.1, false, ""},         {"graszaad", 1.6, 25, 5.2, true, ""},
    {"peulvruchten", 4.6, 38, 4.8, false, "EV_peulvr"}, {"aardappelen", 48, 3.5, 0.6, false, ""},
    {"pootgoed", 33, 3.2, 0.57, false, ""},         {"uienbollen", 52, 2.0, 0.35, false, ""},
    {"groentbla", 38, 2.5, 0.4, false, ""},         {"groentove", 44, 2.8, 0.44, false, ""},
    {"ovegewas", 21, 10, 1.7, false, ""},
};

constexpr const char* kOvgTags[17] = {"rund104",   "rund120",   "rund115",   "rund116",  "rund117",  "rund122",
                                      "schaap550", "schaap551", "schaap552", "geit600",  "geit601",  "geit602",
                                      "paard941",  "paard943",  "ezel961",   "buffel991", "buffel992"};
// Animals a farm of this kind keeps of a category, as a range.
constexpr int kOvgAantal[17][2] = {{1, 3},  {4, 14}, {3, 12}, {2, 10}, {2, 9}, {2, 8},  {15, 60}, {8, 30}, {2, 6},
                                   {4, 20}, {2, 10}, {1, 4},  {1, 4},  {1, 3}, {1, 2},  {2, 8},   {1, 5}};
constexpr const char* kIntensiefTags[7] = {"zeugkraam", "zeuggusdr", "gspbiggen", "vlsvarken",
                                           "leghennen", "vlskuiken", "witvlkalf"};
constexpr const char* kIntensiefStal[7] = {"HD1_2_1", "HD1_3_2", "HD1_1_1", "HD3_1", "HE2_2", "HE5_1", "HA4_1"};
constexpr double kIntensiefMest[7][3] = {{5500, 4.5, 3}, {4300, 4.5, 3}, {550, 5.5, 3.5}, {1150, 7, 3.2},
                                         {25, 27, 20},    {11, 30, 18},   {2600, 3, 1}};
constexpr int kIntensiefAantal[7][2] = {{40, 120}, {150, 420}, {600, 1800}, {400, 2200},
                                        {4000, 24000}, {8000, 40000}, {150, 600}};

constexpr const char* kMestTags[11] = {"DmGraas", "VmGraas", "DmStal",  "VmStal", "Compost", "FracDun",
                                       "FracDik", "SpuiWat", "MinConc", "Digest", "Overig"};

// What a farm holds, drawn once; the sections write it out.
struct TBedrijf {
    std::uint64_t Zaad = 0;
    TFamilie Familie = TFamilie::ombrisk;
    TBoerderijOpties Opties;
    // A navigator's actual set or a history year: flows (milk, feed made, manure moved,
    // fertiliser bought, energy) are this share of the farm's year.
    double Stroom = 1;
    int Jaar = 2025;
    bool Prognose = false;
    int Dagnr = 0;
    std::string PlanNaam;
    int HistorieNr = 0;
    std::string Historie1, Historie2;

    const TRegio* Regio = nullptr;
    char Scheiding = '.';
    bool Jongvee = false;
    int Optie = 2;
    std::string Veehouder, Adres, Kvk, Brs, Ubn1, Ubn2;
    bool Bio = false, Screening = false, PercKoolstof = false, Vruchtwisseling = false;
    // Values with more decimals than the window's controls show (ages in months with two, the
    // calves' slurry share and the grass phase's with one): a door that holds a value as its
    // control shows it changes them. Without, each has the decimals of its control.
    bool Decimalen = false;
    bool EigenHydrologie = false;  // a peat farm's own ditch distance, water levels and emission
    // Land in rotation with grass: per land use (grassland, maize, arable) with rotation per land
    // use, else the arable land's.
    bool Wissel[3] = {false, false, false}, WisselBouw = false;
    int LftDec() const { return Decimalen ? 2 : 1; }

    // Herd.
    int nKoe = 0, nPink = 0, nKalf = 0;
    double MelkPerKoe = 0;
    // Land per phosphate class (high .. poor).
    std::array<double, 5> Natuur{}, Gras{}, Mais{}, Akker{};
    double OppNatuur() const { return Som(Natuur); }
    double OppGras() const { return Som(Gras); }
    double OppMais() const { return Som(Mais); }
    double OppAkker() const { return Som(Akker); }
    double OppTotaal() const { return OppNatuur() + OppGras() + OppMais() + OppAkker(); }
    static double Som(const std::array<double, 5>& a) { return a[0] + a[1] + a[2] + a[3] + a[4]; }

    // Grazing.
    bool WeidenKoe = false, Zstv = false, WeidenOnbeperkt = false;

    // Arable crops on arable land (main crop), after grass and after maize.
    std::array<double, 15> AkkerH{}, AkkerV{}, OpGras{}, OpMais{};
    double Braak = 0;
    // Catch and follow crops.
    double VangMaisNiet = 0, VangMaisWel = 0, VangAkkerNiet = 0, VangAkkerWel = 0;
    double VolgGrasMais = 0, VolgMaisGras = 0, VolgAkkerGras = 0, VolgAkkerMais = 0;

    // Side branches and manure processing.
    bool OvGraas = false, Intensief = false;
    std::array<int, 17> OvgAantal{};
    std::array<int, 7> IntensiefAantal{};
    // Section EXTRA's parameters: a weight factor, an enteric correction, a methane oxidation.
    bool ExtraGewicht = false, ExtraPens = false, ExtraOxi = false;
    bool Vergisting = false, EigenVergister = false, Scheiden = false, Strippen = false, MethOxi = false, Extra = false;
    bool Digestaat = false, Compost = false, VasteMest = false;
    bool EigenStroom = false, Aardgas = false, Biogas = false, TweeMelkstallen = false;
    int Systeem[2] = {0, 0}, Ams[2] = {0, 0};  // each parlour's milking system and its AMS units
    // Manure of the year in tonnes, as the farm's estimate: what the grazing livestock make as
    // slurry and solid manure, what leaves the farm, lies in store, goes to the digester or
    // the separator, and what the intensive livestock make.
    double PcDrijfKa = 0, PcDrijfPi = 100;
    double DrijfmestProductie = 0, DrijfmestAfvoer = 0, DrijfmestBegin = 0, DrijfmestEind = 0;
    double VastemestProductie = 0;
    double Vergist = 0, VergistExtern = 0, Substraat = 0;
    double ScheidenIn = 0, ScheidenPc = 0, Dik = 0;
    bool ScheidenVol = false, ScheidenDik = false;
    double StalDrijfmest = 0, StalVastemest = 0, StalDmN = 0, StalDmP = 0, StalVmN = 0, StalVmP = 0;
    // The outside value, when asked: which one.
    int Buiten = -1;

    // Paths drawn from a stream of their own (`TrekPaden`), so that a farm that takes none of
    // them is the farm its seed gave before they were known.
    bool VeenBouw = false;         // maize and arable land on a peat farm
    bool Loess = false;            // loess beside the region's soil under maize and arable land
    bool PrimairScheiden = false;  // a cow housing that separates where the manure falls
    bool Luchtwasser = false;      // a cow housing with an air scrubber
    bool ScheidenStal = false, ScheidenDigest = false;  // separation of housed slurry, of digestate
    bool EigenStro = false;        // own straw taken off the arable land, some left at the end
    // The straw the cereals and grass seed left for bedding (t), as the arable section wrote it:
    // what the bedding section sells and keeps of it comes out of this.
    mutable double StroGeleverd = 0;
    bool AmsTweede = false;        // of two parlours, the automatic one second
    bool HistAnder = false;        // history years of another herd, land and lots
    bool HistVoorraad = false;     // the current year begins with last year's end stocks
    bool HistOngeldig = false;     // the last history year's stall rows hold other heifers than its herd
    bool NaamZonderJaar = false, NaamLang = false, NaamApostrof = false, NaamNietLatin1 = false;
    bool Latin1 = false;           // the document in ISO-8859-1, its name with a letter outside ASCII
    bool Jaar2026 = false;
    bool ZuzTweePlannen = false;
    bool PartijenBoven = false;    // more milk-powder lots than the section holds
    bool GehalteNul = false, GehalteLeeg = false;  // a laid-in lot's RE of 0, its P empty
    bool MeterBuitenAs = false;    // a navigator meter typed a hundred times too large
    bool UrenBuiten = false;       // limited grazing with more hours than its system allows
    bool PrognoseEigen = false;    // a prognosis with measures of its own
    int Rapport = -1;              // rapportnr; -2: every report (allerapporten)
    // The document's schema: 13, or an older one users still send (Ombrisk 12 and 11, ZUZ and
    // the navigator 12). What an older schema cannot hold the farm has not (`OuderSchema`).
    int Schema = 13;
    bool NaamGedeeld = false;         // a plan name other farms have too ("Melkveebedrijf 2025")
    bool NaamStreepApostrof = false;  // "/" and "'" in one name
    // The lots' own seed (another year's lots are other lots); the heifers the stall rows hold
    // beyond the herd; last year's farm, whose end stocks this year begins with.
    std::uint64_t VoerZaad = 0;
    int StalPinkExtra = 0;
    const TBedrijf* VorigJaarEind = nullptr;

    double Ha() const { return std::max(OppTotaal(), 1.0); }
    bool EigenStroAan() const {
        return EigenStro && AkkerH[5] + AkkerV[5] + OpGras[5] + OpMais[5] + AkkerH[7] + AkkerV[7] >= 0.5;
    }
    bool ScheidenStalAan() const { return ScheidenStal && StalDrijfmest > 0; }
    // The digestate the run separates is the farm's own digester's: digestate bought in is not.
    bool ScheidenDigestAan() const { return ScheidenDigest && Kring() && !Zuz() && EigenVergister; }
    bool Kring() const { return Optie == 2; }
    bool Zuz() const { return Familie == TFamilie::zuz; }
    bool Oud() const { return Schema < 13; }
    bool Nav() const { return Familie == TFamilie::navigator; }
    double S(double x) const { return x * Stroom; }  // a flow of the year
};

// Spreads `totaal` over the five phosphate classes, one to three of them in use.
std::array<double, 5> Klassen(TLoting& r, double totaal) {
    std::array<double, 5> a{};
    if (totaal <= 0) return a;
    const int n = r.Geheel(1, 3);
    const int eerste = r.Geheel(0, 4 - (n - 1));
    double rest = totaal;
    for (int i = 0; i < n; ++i) {
        const double deel = i == n - 1 ? rest : Rond(rest * r.Uniform(0.3, 0.7), 2);
        a[static_cast<std::size_t>(eerste + i)] = deel;
        rest = Rond(rest - deel, 2);
    }
    return a;
}

// The paths users take that the first draws never gave, each on by a chance of its own; a path
// that needs what the farm has (peat, an intensive branch, history years) is named only where
// the farm has it.
void TrekPaden(TBedrijf& b) {
    TLoting p(Zaad(b.Zaad, "paden"));
    const bool zr = b.Familie == TFamilie::ombrisk, nav = b.Nav();
    b.VeenBouw = !b.Zuz() && p.Kans(0.6);
    b.Loess = !b.Zuz() && p.Kans(0.3);
    b.PrimairScheiden = !b.Zuz() && p.Kans(0.15);
    b.Luchtwasser = !b.PrimairScheiden && p.Kans(0.15);
    b.ScheidenStal = zr && p.Kans(0.9);
    b.ScheidenDigest = !b.Zuz() && p.Kans(0.35);
    b.EigenStro = !b.Zuz() && p.Kans(0.6);
    b.AmsTweede = p.Kans(0.4);
    b.HistAnder = zr && p.Kans(0.5);
    b.HistVoorraad = zr && p.Kans(0.5);
    b.HistOngeldig = zr && p.Kans(0.2);
    b.NaamZonderJaar = !nav && p.Kans(0.2);
    b.NaamLang = p.Kans(0.12);
    b.NaamApostrof = p.Kans(0.1);
    b.NaamNietLatin1 = p.Kans(0.12);
    b.Latin1 = !b.NaamNietLatin1 && p.Kans(0.2);
    b.Jaar2026 = p.Kans(0.25);
    b.ZuzTweePlannen = b.Zuz() && p.Kans(0.25);
    // A ZUZ document asks for its report or not; an Ombrisk one for every choice.
    b.PartijenBoven = p.Kans(0.06);
    b.GehalteNul = p.Kans(0.1);
    b.GehalteLeeg = p.Kans(0.1);
    b.MeterBuitenAs = nav && p.Kans(0.2);
    b.UrenBuiten = TLoting(Zaad(b.Zaad, "paden-uren")).Kans(0.25);
    b.PrognoseEigen = nav && p.Kans(0.5);
    const double rapport = p.Fractie();
    b.Rapport = nav || rapport < 0.6 ? -1 : rapport < 0.7 ? 0 : rapport < 0.8 ? 1 : rapport < 0.9 ? 2 : -2;
    TLoting n(Zaad(b.Zaad, "namen"));
    b.NaamGedeeld = n.Kans(0.2);
    b.NaamStreepApostrof = !b.NaamGedeeld && n.Kans(0.2);
}

// What a document of an older schema cannot hold, the farm has not: stripping, methane
// oxidation in the storage and screening came with schema 13, and so did the ZUZ document's
// parlours and the navigator's share of each parlour (one parlour, then); schema 11 has no
// primary separation in the housing and no loess.
void OuderSchema(TBedrijf& b) {
    if (!b.Oud()) return;
    b.Strippen = b.MethOxi = b.Screening = false;
    if (b.Zuz() || b.Nav()) {
        b.TweeMelkstallen = false;
        b.Systeem[1] = b.Ams[1] = 0;
    }
    if (b.Zuz()) b.Systeem[0] = b.Ams[0] = 0;
    if (b.Schema == 11) b.PrimairScheiden = b.Loess = false;
}

// `schema` 0: the seed decides.
TBedrijf TrekBedrijf(std::uint64_t zaad, TFamilie familie, const TBoerderijOpties& opties, int schema = 0) {
    TBedrijf b;
    b.Zaad = zaad;
    b.Familie = familie;
    b.Opties = opties;
    TLoting r(Zaad(zaad, "bedrijf"));
    b.VoerZaad = zaad;
    TrekPaden(b);
    b.Regio = &r.Kies(kRegios);
    b.Scheiding = r.Kans(0.3) ? ',' : '.';
    b.Jaar = r.Kans(0.75) ? 2025 : 2024;
    if (b.Jaar2026) b.Jaar = 2026;
    // A navigator and a ZUZ document are dairy farms; a young-stock farm is one Ombrisk farm in five.
    b.Jongvee = familie == TFamilie::ombrisk && r.Kans(0.2);
    b.Optie = familie == TFamilie::ombrisk && r.Kans(0.1) ? 1 : 2;

    const std::string naam = r.Kies(kAchternamen);
    const std::string vorm = r.Kies(kVormen);
    // The farm's number in its name, so that no two farms of a sweep share a dump key or a file.
    const std::string streep = r.Kans(0.15) ? "/" + std::string(r.Kies(kAchternamen)) : "";
    b.PlanNaam = (vorm.empty() ? "" : vorm + " ") + naam + streep + " (" + std::to_string(zaad) + ") " + std::to_string(b.Jaar);
    {
        // Names as farms give them: without the year (so that every year has the one name),
        // longer than a field holds (the number first, so that what is kept still tells the farm
        // apart), with an apostrophe, with letters outside Latin-1 or, in a Latin-1 document,
        // outside ASCII.
        std::string eigen = (vorm.empty() ? "" : vorm + " ") + naam + streep;
        if (b.NaamApostrof) eigen = "Hoeve 't " + std::string(kAchternamen[zaad % std::size(kAchternamen)]) + streep;
        if (b.NaamNietLatin1) eigen = "Gospodarstwo \xC5\x81\xC4\x85ka \xE7\x89\xA7\xE5\xA0\xB4 " + eigen;
        else if (b.Latin1) eigen += " B\xC3\xA9lair";
        if (b.NaamLang)
            b.PlanNaam = "(" + std::to_string(zaad) + ") " + eigen + " melkveehouderij en jongveeopfok aan de " +
                         std::string(kStraten[zaad % std::size(kStraten)]) + (b.NaamZonderJaar ? "" : " " + std::to_string(b.Jaar));
        else if (b.NaamZonderJaar || b.NaamApostrof || b.NaamNietLatin1 || b.Latin1)
            b.PlanNaam = eigen + " (" + std::to_string(zaad) + ")" + (b.NaamZonderJaar ? "" : " " + std::to_string(b.Jaar));
    }
    if (b.NaamGedeeld) {
        // The name many farms give their plan, whatever its year (a file copied from the year
        // before keeps it): two farms of a sweep share it.
        b.PlanNaam = "Melkveebedrijf 2025";
        b.NaamZonderJaar = b.NaamLang = b.NaamApostrof = b.NaamNietLatin1 = b.Latin1 = false;
    } else if (b.NaamStreepApostrof) {
        b.PlanNaam = "Mts. v.d. Hoek/'t Veld (" + std::to_string(zaad) + ")" + (b.NaamZonderJaar ? "" : " " + std::to_string(b.Jaar));
        b.NaamLang = b.NaamNietLatin1 = b.Latin1 = false;
    }
    b.Veehouder = std::string(r.Kies(kVoorletters)) + " " + naam;
    b.Adres = r.Kies(kStraten);
    b.Adres += " " + std::to_string(r.Geheel(1, 140));
    b.Kvk = std::to_string(r.Geheel(10000000, 99999999));
    b.Brs = std::to_string(r.Geheel(100000000, 999999999));
    b.Ubn1 = std::to_string(r.Geheel(1000000, 9999999));
    if (r.Kans(0.3)) b.Ubn2 = std::to_string(r.Geheel(1000000, 9999999));
    b.Bio = r.Kans(0.1);
    // Screening and rotation per land use are Ombrisk's: a ZUZ or navigator document has neither.
    b.Screening = familie == TFamilie::ombrisk && r.Kans(0.6);
    b.PercKoolstof = familie != TFamilie::zuz && TLoting(Zaad(zaad, "koolstof")).Kans(0.25);
    b.Vruchtwisseling = familie == TFamilie::ombrisk && r.Kans(0.35);
    b.Decimalen = r.Kans(0.5);
    b.EigenHydrologie = r.Kans(0.3);

    // Herd and land: the stocking rate of a Dutch farm of its kind, 1.6 to 2.6 cows per ha of
    // grass and maize on a dairy farm.
    const int grond = b.Regio->Grond;
    if (b.Jongvee) {
        b.nPink = r.Geheel(70, 240);
        b.nKalf = static_cast<int>(b.nPink * r.Uniform(0.6, 0.95));
    } else {
        b.nKoe = r.Geheel(55, 230);
        b.nPink = static_cast<int>(b.nKoe * r.Uniform(0.24, 0.38));
        b.nKalf = static_cast<int>(b.nKoe * r.Uniform(0.28, 0.38));
        b.MelkPerKoe = r.Uniform(7800, 10900);
    }
    const double gve = b.nKoe + 0.53 * b.nPink + 0.23 * b.nKalf;
    const double grasMais = Rond(gve / r.Uniform(grond == 2 ? 1.55 : 1.75, grond == 2 ? 2.0 : 2.55), 1);
    // A peat meadow farm keeps its land in grass.
    const double maisAandeel = grond == 2 && !b.VeenBouw ? 0 : b.Jongvee ? r.Uniform(0, 0.1) : r.Uniform(0.1, 0.3);
    const double mais = Rond(grasMais * maisAandeel, 1);
    const double gras = Rond(grasMais - mais, 1);
    const double natuur = r.Kans(0.4) ? Rond(r.Uniform(1.5, 9), 1) : 0;
    const double akker = b.Kring() && !b.Zuz() && (grond != 2 || b.VeenBouw) && r.Kans(grond == 0 ? 0.35 : 0.7) ? Rond(r.Uniform(4, 26), 1) : 0;
    b.Natuur = Klassen(r, natuur);
    b.Gras = Klassen(r, gras);
    b.Mais = Klassen(r, mais);
    b.Akker = Klassen(r, akker);

    {
        const bool g = r.Kans(0.7), m = r.Kans(0.7), a = r.Kans(0.7), bouw = r.Kans(0.3);
        b.Wissel[0] = b.Vruchtwisseling && gras > 0 && g;
        b.Wissel[1] = b.Vruchtwisseling && mais > 0 && m;
        b.Wissel[2] = b.Vruchtwisseling && akker > 0 && a;
        b.WisselBouw = !b.Vruchtwisseling && mais + akker > 0 && bouw;
    }
    // Grazing: most dairy farms graze in part of the day; others feed fresh grass indoors.
    if (!b.Jongvee) {
        b.WeidenKoe = r.Kans(0.7);
        b.WeidenOnbeperkt = b.WeidenKoe && r.Kans(0.25);
        b.Zstv = !b.WeidenKoe || r.Kans(0.2);
    }

    // Arable crops: main crops fill the arable land (with fallow), some after grass or maize.
    if (b.Kring() && !b.Zuz()) {
        if (akker > 0) {
            const int n = r.Geheel(1, 4);
            double rest = akker;
            if (r.Kans(0.25)) {
                b.Braak = Rond(std::min(rest * 0.2, r.Uniform(0.5, 2.5)), 2);
                rest = Rond(rest - b.Braak, 2);
            }
            for (int i = 0; i < n; ++i) {
                const int k = r.Geheel(0, 14);
                const double deel = i == n - 1 ? rest : Rond(rest * r.Uniform(0.25, 0.6), 2);
                b.AkkerH[static_cast<std::size_t>(k)] += deel;
                rest = Rond(rest - deel, 2);
            }
            if (r.Kans(0.3)) b.AkkerV[static_cast<std::size_t>(r.Geheel(0, 14))] = Rond(akker * r.Uniform(0.1, 0.3), 2);
        }
        // Cereals or maize for whole-crop silage after grass, and a crop after maize.
        if (grond != 2 && r.Kans(0.35)) b.OpGras[static_cast<std::size_t>(r.Kies({0, 5, 6, 1}))] = Rond(gras * r.Uniform(0.04, 0.12), 2);
        if (mais > 0 && r.Kans(0.25)) b.OpMais[static_cast<std::size_t>(r.Kies({0, 8, 3}))] = Rond(mais * r.Uniform(0.05, 0.2), 2);
        // Catch crops after maize and arable crops, follow crops on every land use.
        if (mais > 0) {
            b.VangMaisNiet = Rond(mais * r.Uniform(0.4, 0.9), 2);
            if (r.Kans(0.4)) b.VangMaisWel = Rond((mais - b.VangMaisNiet) * r.Uniform(0.2, 0.9), 2);
        }
        if (akker > 0 && r.Kans(0.6)) {
            b.VangAkkerNiet = Rond(akker * r.Uniform(0.2, 0.6), 2);
            if (r.Kans(0.4)) b.VangAkkerWel = Rond((akker - b.VangAkkerNiet) * r.Uniform(0.1, 0.8), 2);
        }
        if (mais > 0 && r.Kans(0.4)) b.VolgGrasMais = Rond(std::min(gras * 0.08, mais * r.Uniform(0.1, 0.4)), 2);
        if (mais > 0 && r.Kans(0.4)) b.VolgMaisGras = Rond(mais * r.Uniform(0.05, 0.25), 2);
        if (akker > 0 && r.Kans(0.3)) b.VolgAkkerGras = Rond(akker * r.Uniform(0.05, 0.2), 2);
        if (akker > 0 && mais > 0 && r.Kans(0.3)) b.VolgAkkerMais = Rond(akker * r.Uniform(0.05, 0.2), 2);
    }

    // Side branches.
    b.OvGraas = r.Kans(b.Jongvee ? 0.5 : 0.3);
    if (b.OvGraas) {
        const int n = r.Geheel(1, 3);
        for (int i = 0; i < n; ++i) {
            const int k = r.Geheel(0, 16);
            b.OvgAantal[static_cast<std::size_t>(k)] = r.Geheel(kOvgAantal[k][0], kOvgAantal[k][1]);
        }
    }
    b.Intensief = b.Kring() && !b.Zuz() && !b.Nav() && r.Kans(0.2);
    if (b.Intensief) {
        const int k = r.Geheel(0, 6);
        b.IntensiefAantal[static_cast<std::size_t>(k)] = r.Geheel(kIntensiefAantal[k][0], kIntensiefAantal[k][1]);
    }
    if (b.Kring() && !b.Zuz()) {
        b.Vergisting = !b.Jongvee && r.Kans(0.2);
        b.Scheiden = r.Kans(0.25);
        b.Strippen = r.Kans(0.1);
        b.MethOxi = !b.Jongvee && !b.Nav() && r.Kans(0.3);
        // Drawn whatever the options say, so that a farm without EXTRA is the same farm.
        const bool extra = r.Kans(0.35);
        const bool gewicht = r.Kans(0.6), pens = r.Kans(0.6), oxi = r.Kans(0.3);
        b.Extra = !b.Nav() && !opties.ZonderExtra && extra && (gewicht || pens || oxi);
        b.ExtraGewicht = b.Extra && gewicht, b.ExtraPens = b.Extra && pens, b.ExtraOxi = b.Extra && oxi;
        b.Digestaat = r.Kans(0.25);
        b.Compost = r.Kans(0.15);
        b.VasteMest = r.Kans(0.3);
        // Slurry digested on the farm or sent to a digester elsewhere. The farm's own digester
        // makes electricity from biomass (and now and then upgraded gas), and only it does.
        b.EigenVergister = b.Vergisting && r.Kans(0.6);
        const bool biogas = r.Kans(0.3);
        b.Biogas = b.EigenVergister && biogas;
        b.EigenStroom = b.EigenVergister || r.Kans(0.5);
    }
    b.TweeMelkstallen = !b.Jongvee && r.Kans(0.35);
    b.Aardgas = r.Kans(0.35);
    // One parlour of any system, or two of different ones: an automatic one beside a
    // walk-through parlour.
    for (int m = 0; m < 2; ++m) {
        const int systeem = r.Geheel(1, 4), ams = r.Geheel(1, 4);
        if (b.Jongvee || (m == 1 && !b.TweeMelkstallen)) continue;
        b.Systeem[m] = b.TweeMelkstallen ? ((m == 0) != b.AmsTweede ? 3 + systeem % 2 : 2) : systeem;
        b.Ams[m] = b.Systeem[m] >= 3 ? ams : 0;
    }

    // Manure of the grazing livestock: about 26 t per cow housed the year round, less for the
    // hours in the field, 9.5 t per heifer and 3.5 per calf, as slurry by the shares given.
    // The calves' share with one decimal, which the window's control holds whole.
    b.PcDrijfKa = Rond(r.Uniform(35, 75), b.Decimalen ? 1 : 0);
    b.PcDrijfPi = r.Kans(0.5) ? 100 : Rond(r.Uniform(70, 100), 0);
    const double stal = b.WeidenKoe ? (b.WeidenOnbeperkt ? 0.65 : 0.8) : 0.97;
    const double pink = b.nPink * 9.5 * (b.Jongvee ? 0.85 : 0.9), kalf = b.nKalf * 3.5 * 0.9;
    b.DrijfmestProductie = b.nKoe * 26 * stal + pink * b.PcDrijfPi / 100 + kalf * b.PcDrijfKa / 100;
    b.VastemestProductie = pink * (1 - b.PcDrijfPi / 100) + kalf * (1 - b.PcDrijfKa / 100);
    b.DrijfmestAfvoer = Rond(b.DrijfmestProductie * r.Uniform(0.05, 0.3), 0);
    b.DrijfmestBegin = Rond(b.DrijfmestProductie * r.Uniform(0.12, 0.3), 0);
    b.DrijfmestEind = Rond(b.DrijfmestBegin * r.Uniform(0.85, 1.2), 0);
    // Digestion on the farm takes a part of the slurry with some co-substrate; one elsewhere a
    // part of what leaves. The separator takes a part of what is left, by tonnes or by share.
    if (b.EigenVergister) {
        b.Vergist = Rond(b.DrijfmestProductie * r.Uniform(0.25, 0.45), 0);
        b.Substraat = Rond(r.Uniform(200, 900), 0);
    } else if (b.Vergisting) {
        b.VergistExtern = Rond(b.DrijfmestAfvoer * r.Uniform(0.3, 0.9), 0);
    }
    if (b.Scheiden) {
        const double over = b.DrijfmestProductie - b.DrijfmestAfvoer - b.Vergist;
        b.ScheidenVol = r.Kans(0.5);
        b.ScheidenDik = r.Kans(0.5);
        // A thick fraction weighed is of the tonnes that went in: given as a share, it would be
        // a share of what the run finds there, which this estimate does not know.
        if (b.ScheidenDik) b.ScheidenVol = true;
        b.ScheidenPc = Rond(r.Uniform(15, 40), 0);
        // By tonnes, a part of what this estimate leaves that the run leaves too (its slurry can
        // be half the estimate): all the slurry separated leaves none to spread, which it refuses.
        b.ScheidenIn = b.ScheidenVol ? Rond(over * r.Uniform(0.08, 0.2), 0) : over * b.ScheidenPc / 100;
        // Measured, a thick fraction of 8-14 % of the volume; by the norm, a press that takes
        // 25-45 % of the dry matter (some 90 kg per t) into a fraction of 220-320 kg per t.
        b.Dik = b.ScheidenDik ? b.ScheidenIn * r.Uniform(0.08, 0.14) : b.ScheidenIn * 0.09 * 0.25 / 0.32;
    }
    for (int k = 0; k < 7; ++k) {
        // The norms' kg of manure per animal place and year and its N and P2O5 per t: slurry for
        // the pigs and veal calves, solid manure for the poultry.
        const double t = b.IntensiefAantal[static_cast<std::size_t>(k)] * kIntensiefMest[k][0] / 1000;
        const bool vast = k == 4 || k == 5;
        (vast ? b.StalVastemest : b.StalDrijfmest) += t;
        (vast ? b.StalVmN : b.StalDmN) += t * kIntensiefMest[k][1];
        (vast ? b.StalVmP : b.StalDmP) += t * kIntensiefMest[k][2];
    }
    if (b.StalDrijfmest > 0) b.StalDmN /= b.StalDrijfmest, b.StalDmP /= b.StalDrijfmest;
    if (b.StalVastemest > 0) b.StalVmN /= b.StalVastemest, b.StalVmP /= b.StalVastemest;

    // The value outside the window's range: an Ombrisk farm's enteric correction below 0 (in
    // section EXTRA, which a farm as a library reads it has not), a navigator's ammonia target
    // below 40, a ZUZ farm's milk urea below 10.
    if (opties.BuitenVensterbereik) {
        b.Buiten = familie == TFamilie::navigator ? 1 : familie == TFamilie::zuz ? 2 : opties.ZonderExtra ? -1 : 0;
        if (b.Buiten == 0) b.Extra = b.ExtraPens = true;
    }
    // The schema, from a stream of its own: a farm of schema 13 is the farm its seed gave before.
    if (schema == 0) {
        const double s = TLoting(Zaad(zaad, "schema")).Fractie();
        schema = familie == TFamilie::ombrisk ? (s < 0.12 ? 11 : s < 0.27 ? 12 : 13) : s < 0.2 ? 12 : 13;
    }
    b.Schema = schema;
    OuderSchema(b);
    return b;
}

// --- sections ---------------------------------------------------------------------------------

void Algemeen(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "algemeen"));
    x.Open("ALGEMEEN");
    if (!b.Zuz()) x.Tekst("landcode", "NL");
    if (b.Familie == TFamilie::ombrisk || b.Zuz()) x.Tekst("plannaam", b.PlanNaam);
    if (b.Familie == TFamilie::ombrisk) {
        x.Getal("optienr", b.Optie);
        x.Getal("typebedrijfnr", b.Jongvee ? 2 : 1);
    }
    x.Getal("jaartal", b.Jaar);
    if (b.Nav()) x.Getal("dagnr", b.Dagnr);
    x.Tekst("omschrijving", std::string(b.Jongvee ? "Opfokbedrijf" : "Melkveebedrijf") + " bij " + b.Regio->Plaats);
    x.Tekst("kvk_nummer", b.Kvk);
    x.Tekst("brs_nummer", b.Brs);
    x.Tekst("ubn_nummer1", b.Ubn1);
    x.Tekst("ubn_nummer2", b.Ubn2);
    x.Tekst("ubn_nummer3", "");
    x.Tekst("ubn_nummer4", "");
    x.Vlag("biobedrijf", b.Bio);
    if (!b.Zuz()) {
        x.Vlag("perctool_fosfaat", false);
        x.Vlag("perctool_koolstof", b.PercKoolstof);
        x.Vlag("perctool_vruchtw", b.Vruchtwisseling);
    }
    if (b.Familie == TFamilie::ombrisk && !b.Oud()) x.Vlag("screening_aan", b.Screening);
    x.Tekst("veehouder", b.Veehouder);
    x.Tekst("adres", b.Adres);
    x.Tekst("postcode", b.Regio->Postcode);
    x.Tekst("plaats", b.Regio->Plaats);
    if (b.Familie == TFamilie::ombrisk) {
        x.Tekst("gemachtigde1", r.Kans(0.3) ? "Adviesbureau " + std::string(b.Regio->Plaats) : "");
        x.Tekst("gemachtigde2", "");
        x.Tekst("gevolmachtigde1", "");
        x.Tekst("gevolmachtigde2", "");
        x.Getal("historie_nr", b.HistorieNr);
        x.Tekst("historie1", b.Historie1);
        x.Tekst("historie2", b.Historie2);
    }
    if (b.Nav()) x.Vlag("isprognose", b.Prognose);
    x.Sluit("ALGEMEEN");
}

void Veestapel(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "veestapel"));
    x.Open("Veestapel");
    struct TGroep {
        const char* Tag;
        int Aanwezig;
        double Aanvoer, AfvLev, AfvDood, LftAan, LftAfv;
    };
    // Numbers moved in the year; ages in months, with two decimals where the animal's age is
    // known to the day.
    const TGroep koe{"koe", b.nKoe, b.nKoe > 0 && r.Kans(0.3) ? r.Geheel(1, 5) : 0.0, b.nKoe * r.Uniform(0.24, 0.33),
                     std::max(1.0, b.nKoe * r.Uniform(0.02, 0.05)), r.Uniform(26, 40), r.Uniform(56, 76)};
    TGroep pink{"pink", b.nPink, 0, b.nPink * r.Uniform(0.02, 0.1), static_cast<double>(r.Geheel(0, 3)), 0, r.Uniform(19.5, 26)};
    TGroep kalf{"kalf", b.nKalf, 0, b.nKalf * r.Uniform(0.02, 0.08), std::max(1.0, b.nKalf * r.Uniform(0.03, 0.08)),
                0, r.Uniform(5.2, 8.8)};
    if (b.Jongvee) {
        // A rearing farm buys its calves young and returns the heifers before calving.
        pink.AfvLev = b.nPink * r.Uniform(0.4, 0.5);
        pink.LftAfv = r.Uniform(21.5, 25.5);
        kalf.Aanvoer = b.nKalf * r.Uniform(0.6, 0.9);
        kalf.LftAan = r.Uniform(0.55, 1.4);
        kalf.AfvLev = 0;
        kalf.LftAfv = r.Uniform(10.5, 11.9);
    }
    const double nukaLev = b.nKoe * r.Uniform(0.38, 0.5), nukaDood = b.nKoe * r.Uniform(0.03, 0.06);
    for (const TGroep* g : std::array<const TGroep*, 3>{&koe, &pink, &kalf}) {
        if (g == &koe && b.Jongvee && b.Zuz()) continue;
        x.Open(g->Tag);
        x.Getal("aanwezig", g->Aanwezig);
        if (!b.Zuz()) {
            x.Getal("aanvoer_n", Rond(b.S(g->Aanvoer), 0));
            x.Getal("afvoer_nlev", Rond(b.S(g->AfvLev), 0));
            x.Getal("afvoer_ndood", Rond(b.S(g->AfvDood), 0));
            x.Getal("aanvoer_lft", g->Aanvoer > 0 ? g->LftAan : 0, b.LftDec());
            x.Getal("afvoer_lft", g->Aanwezig > 0 ? g->LftAfv : 0, b.LftDec());
        }
        x.Sluit(g->Tag);
    }
    if (!b.Zuz()) {
        x.Open("nuka");
        x.Getal("aanwezig", 0);
        x.Getal("aanvoer_n", 0);
        x.Getal("afvoer_nlev", Rond(b.S(nukaLev), 0));
        x.Getal("afvoer_ndood", Rond(b.S(nukaDood), 0));
        x.Getal("aanvoer_lft", 0);
        x.Getal("afvoer_lft", 0);
        x.Sluit("nuka");
    }
    x.Getal("rasnr", r.Kans(0.85) ? 1 : 2);
    if (!b.Nav()) {
        x.Getal("lftjvaan", b.Jongvee ? r.Uniform(0.55, 1.45) : 0, b.LftDec());
        x.Getal("lftjvafv", b.Jongvee ? r.Uniform(21.5, 25.5) : 0, b.LftDec());
    }
    x.Sluit("Veestapel");
}

void Melk(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "melk"));
    const double fabriek = Rond(b.S(b.nKoe * b.MelkPerKoe), -2);
    const double zelf = !b.Jongvee && r.Kans(0.1) ? Rond(b.S(r.Uniform(15000, 60000)), -2) : 0;
    const double kalf = b.Jongvee ? 0 : Rond(b.S(b.nKalf * r.Uniform(450, 900)), 0);
    const double overig = b.Jongvee ? 0 : Rond(b.S(r.Uniform(3000, 22000)), 0);
    x.Open("Melk");
    auto levering = [&](const char* tag, double kg, bool inhoud) {
        x.Open(tag);
        x.Getal("kgmelk", kg);
        x.Getal("pcvet", inhoud && kg > 0 ? r.Uniform(4.0, 4.75) : 0, 2);
        x.Getal("pceiwit", inhoud && kg > 0 ? r.Uniform(3.35, 3.72) : 0, 2);
        x.Getal("ghfosfor", inhoud && kg > 0 ? r.Uniform(90, 112) : 0);
        const double ureum = r.Uniform(15, 28);
        x.Getal("ghureum", inhoud && kg > 0 ? (b.Buiten == 2 && std::string_view(tag) == "LeveringFabr" ? 8 : ureum) : 0);
        x.Sluit(tag);
    };
    levering("LeveringFabr", fabriek, true);
    levering("ZelfZuivelen", zelf, true);
    levering("VoerenKalf", kalf, false);
    levering("ProdOverig", overig, false);
    x.Sluit("Melk");
}

void Mest(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "stallen"));
    x.Open("Mest");
    auto stal = [&](const char* code, double koe, double pink, double kalf, bool primair = false) {
        x.Open("Stal");
        x.Tekst("stalcod", code);
        x.Getal("nkoe", koe);
        x.Getal("npink", pink);
        x.Getal("nkalf", kalf);
        if (!b.Zuz() && b.Schema != 11) x.Vlag("primapart", primair);
        x.Sluit("Stal");
    };
    // Cows in one or two housing systems; young stock in its own.
    double pcDrijfMk = 100;
    if (b.nKoe > 0) {
        static constexpr const char* kKoeStallen[] = {"HA1_1", "HA1_2", "HA1_5", "HA1_13", "HA1_100", "HA1_14"};
        const char* eerste = r.Kies(kKoeStallen);
        // A housing that separates where the manure falls, or one with an air scrubber.
        static constexpr const char* kPrimair[] = {"HA1_35", "HA1_36", "HA1_38"};
        static constexpr const char* kWasser[] = {"HA1_10", "HA1_11"};
        if (b.PrimairScheiden) eerste = kPrimair[b.Zaad % 3];
        if (b.Luchtwasser) eerste = kWasser[b.Zaad % 2];
        if (r.Kans(0.3)) {
            const int deel = static_cast<int>(b.nKoe * r.Uniform(0.15, 0.4));
            stal(eerste, b.nKoe - deel, 0, 0, b.PrimairScheiden);
            stal("HA1_100", deel, 0, 0);
        } else {
            stal(eerste, b.nKoe, 0, 0, b.PrimairScheiden);
        }
        if (!(std::string_view(eerste) == "HA1_1")) pcDrijfMk = Rond(r.Uniform(88, 100), 0);
    }
    stal("HA2_100", 0, b.nPink + b.StalPinkExtra, b.nKalf);
    x.Getal("pcdrijf_mk", b.nKoe > 0 ? pcDrijfMk : 0);
    x.Getal("pcdrijf_ka", b.PcDrijfKa, b.Decimalen ? 1 : 0);
    x.Getal("pcdrijf_pi", b.PcDrijfPi, 0);
    x.Sluit("Mest");
}

void Grond(TXml& x, const TBedrijf& b) {
    x.Open("Grond");
    const char* klassen[5] = {"hoog", "ruim", "neutraal", "laag", "arm"};
    const std::pair<const char*, const std::array<double, 5>*> gebruik[] = {
        {"opp_natuur", &b.Natuur}, {"opp_prgras", &b.Gras}, {"opp_mais", &b.Mais}, {"opp_akker", &b.Akker}};
    for (const auto& [tag, opp] : gebruik) {
        x.Open(tag);
        for (int k = 0; k < 5; ++k) x.Getal(klassen[k], (*opp)[static_cast<std::size_t>(k)], 2);
        x.Sluit(tag);
    }
    x.Sluit("Grond");
}

void Systeem(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "systeem"));
    // The share of nature grass in the grazed grass stays below nature's share of the grassland.
    const double natuur = b.OppNatuur() > 0 ? b.OppNatuur() / (b.OppNatuur() + b.OppGras()) * 100 * r.Uniform(0.2, 0.9) : 0;
    auto sys = [&](const char* tag, double dagen, double uren, double pcnatuur) {
        x.Open(tag);
        x.Getal("dagen", Rond(b.S(dagen), 0));
        x.Getal("uren", dagen > 0 ? uren : 0, 1);
        x.Getal("pcnatuur", dagen > 0 ? pcnatuur : 0);
        x.Sluit(tag);
    };
    x.Open("Systeem");
    const bool beperkt = b.WeidenKoe && !b.WeidenOnbeperkt;
    double urenB = r.Uniform(4, 9.5);
    const double urenO = r.Uniform(12, 19.5);
    // Limited grazing typed past the hours the reader holds it to (10 a day).
    if (b.UrenBuiten) urenB = TLoting(Zaad(b.Zaad, "uren")).Uniform(10.5, 13);
    sys("weidmk_b", beperkt ? r.Uniform(110, 200) : 0, urenB, natuur);
    sys("weidmk_o", b.WeidenOnbeperkt ? r.Uniform(120, 190) : 0, urenO, natuur);
    sys("zstvmk_b", b.Zstv && !b.WeidenKoe ? r.Uniform(90, 160) : 0, 0, 0);
    sys("zstvmk_o", b.Zstv && b.WeidenKoe ? r.Uniform(20, 60) : 0, 0, 0);
    sys("combimk_b", 0, 0, 0);
    sys("combimk_o", 0, 0, 0);
    sys("weidpi_o", b.Jongvee || r.Kans(0.6) ? r.Uniform(120, 200) : 0, 0, natuur);
    sys("weidka_o", r.Kans(0.5) ? r.Uniform(60, 140) : 0, 0, 0);
    if (b.Zuz()) {
        sys("weidpi_b", 0, 0, 0);
        sys("weidka_b", 0, 0, 0);
    }
    x.Sluit("Systeem");
}

void Gebruiksruimte(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "ruimte"));
    x.Open("Gebruiksruimte");
    const double grasland = b.OppGras() + b.OppNatuur(), bouw = b.OppMais() + b.OppAkker();
    x.Getal("stikstof_dm", Rond((grasland + bouw) * r.Uniform(170, 200), 0));
    const double nGras = r.Uniform(250, 320), nBouw = r.Uniform(140, 185);
    if (!b.Zuz()) x.Getal("stikstof_tot", Rond(grasland * nGras + bouw * nBouw, 0));
    x.Getal("fosfaat_tot", Rond((grasland + bouw) * r.Uniform(75, 100), 0));
    x.Sluit("Gebruiksruimte");
}

void Bedrijf(TXml& x, const TBedrijf& b) {
    x.Open("BEDRIJF");
    Veestapel(x, b);
    if (!b.Jongvee) Melk(x, b);
    Mest(x, b);
    Grond(x, b);
    Systeem(x, b);
    Gebruiksruimte(x, b);
    if (b.Nav()) {
        TLoting r(Zaad(b.Zaad, "fosfaatrechten"));
        x.Getal("Fosfaatrechten", Rond(b.nKoe * r.Uniform(36, 44) + b.nPink * 10, 0));
    }
    x.Sluit("BEDRIJF");
}

// --- feed stocks ------------------------------------------------------------------------------

struct TPartij {
    const char* Soort;  // Graskuil, Snijmais, Overigrvbp, Krachtvoer, Melkpoeder
    std::string Omschr, Voercode;
    double Hoev = 0, Verkoop = 0;
    double Ds = 0, Vem = 0, Re = 0, P = 0, Ras = 0, Ndf = 0, Zet = 0;
    bool Aankoop = false;
    double PcNatuur = 0;
    bool Co2 = false, Ch4 = false, Additief = false;
    double Co2Waarden[4]{}, Ch4Waarden[3]{}, Sil = 0, Bov = 0;
    bool ReNul = false, PLeeg = false;  // a content typed as 0, one left empty
};

void SchrijfPartij(TXml& x, const TBedrijf& b, const TPartij& p, int deel) {
    const std::string soort = p.Soort;
    x.Open(soort);
    x.Tekst("omschr", p.Omschr);
    x.Getal("hoev", p.Hoev);
    if (deel < 2) x.Getal("verkoop", p.Verkoop);
    x.Getal("ds", p.Ds);
    x.Getal("vem", p.Vem + 15);
    if (!b.Oud()) x.Getal("vem2022", p.Vem);
    x.Getal("re", p.ReNul ? 0 : p.Re);
    if (p.PLeeg) x.Tekst("p", "");
    else x.Getal("p", p.P, 2);
    if (soort == "Graskuil" || soort == "Snijmais") x.Getal("ras", p.Ras);
    const bool kring = !b.Zuz();
    if (kring && (soort == "Graskuil" || soort == "Snijmais")) x.Getal("ndf", p.Ndf);
    if (kring && soort == "Snijmais") x.Getal("zet", p.Zet);
    if (kring && soort == "Krachtvoer") {
        x.Getal("sil", p.Additief ? p.Sil : 0, 1);
        x.Getal("bov", p.Additief ? p.Bov : 0, 2);
    }
    // Grass silage's methane values came with schema 13, the other roughage's with 12.
    const bool speciaal = soort == "Krachtvoer" || (soort == "Overigrvbp" && b.Schema != 11) || (soort == "Graskuil" && !b.Oud());
    if (kring && speciaal) {
        x.Getal("ch4_0", p.Ch4 ? p.Ch4Waarden[0] : 0, 2);
        x.Getal("ch4_40", p.Ch4 ? p.Ch4Waarden[1] : 0, 2);
        x.Getal("ch4_80", p.Ch4 ? p.Ch4Waarden[2] : 0, 2);
    }
    if (kring && soort == "Krachtvoer") x.Getal("co2ex", 0);
    if (kring && speciaal && soort != "Graskuil") {
        x.Getal("co2b", p.Co2 ? p.Co2Waarden[0] : 0);
        x.Getal("co2f", p.Co2 ? p.Co2Waarden[1] : 0);
        x.Getal("co2l", p.Co2 ? p.Co2Waarden[2] : 0);
        x.Getal("co2v", p.Co2 ? p.Co2Waarden[3] : 0);
    }
    x.Tekst("voercod", p.Voercode);
    if (soort != "Melkpoeder") {
        x.Vlag("aankoop", p.Aankoop);
        if (b.Familie == TFamilie::ombrisk) x.Vlag("buurt", false);
    }
    if (soort == "Graskuil" && deel == 1 && !b.Zuz() && b.OppNatuur() > 0) x.Getal("pcnatuur", p.PcNatuur);
    if (soort == "Graskuil" && b.Zuz()) x.Getal("pcnatuur", deel == 1 ? p.PcNatuur : 0);
    x.Sluit(soort);
}

// The feed of a year: the lots made or bought (with their opening and closing stocks), sized to
// the herd's energy need less what it grazes or is fed fresh. A cow of 9500 kg milk eats about
// 6500 kVEM a year, a heifer 2700, a calf 1400; the examples feed about 60 % of it from stocks.
std::vector<TPartij> Voer(const TBedrijf& b) {
    TLoting r(Zaad(b.VoerZaad, "voer"));
    std::vector<TPartij> lots;
    const double behoefte = b.nKoe * (3000 + 0.37 * b.MelkPerKoe) + b.nPink * 2700 + b.nKalf * 1400;  // kVEM
    const double vers = b.Jongvee ? r.Uniform(0.3, 0.42) : b.WeidenOnbeperkt ? r.Uniform(0.42, 0.52)
                                                         : b.WeidenKoe       ? r.Uniform(0.34, 0.44)
                                                                             : r.Uniform(0.26, 0.36);
    const double gevoerd = behoefte * (1 - vers);
    const bool eigenMais = b.OppMais() > 0;
    const double kvDeel = b.Jongvee ? r.Uniform(0.15, 0.25) : r.Uniform(0.28, 0.4);
    const double smDeel = eigenMais ? r.Uniform(0.2, 0.38) : r.Kans(0.4) ? r.Uniform(0.05, 0.15) : 0;
    const double ntDeel = r.Kans(0.45) ? r.Uniform(0.03, 0.09) : 0;
    const double gkDeel = 1 - kvDeel - smDeel - ntDeel;
    const std::string vorig = std::to_string(b.Jaar - 1), dit = std::to_string(b.Jaar);

    // The draws of a lot in a braced list, so that they are taken in the order written.
    struct TSpec {
        const char* Soort;
        std::string Omschr;
        const char* Code;
        double Kvem, Ds, Vem, Re, P;
        bool Aankoop;
    };
    auto partij = [&](const TSpec& s) {
        TPartij l;
        l.Soort = s.Soort;
        l.Omschr = s.Omschr;
        l.Voercode = s.Code;
        l.Ds = Rond(s.Ds, 0), l.Vem = Rond(s.Vem, 0), l.Re = Rond(s.Re, 0), l.P = Rond(s.P, 2);
        l.Hoev = Rond(s.Kvem * 1000 / (l.Ds / 1000 * l.Vem), -2);
        l.Aankoop = s.Aankoop;
        l.Ras = Rond(r.Uniform(80, 125), 0);
        l.Ndf = Rond(r.Uniform(430, 500), 0);
        return l;
    };
    // Grass silage in two to four cuts, made on the farm.
    const int sneden = r.Geheel(2, 4);
    for (int s = 0; s < sneden; ++s) {
        TPartij l = partij({"Graskuil", "Kuil " + dit + " snede " + std::to_string(s + 1), "GK_40100",
                           gkDeel * gevoerd / sneden * r.Uniform(0.8, 1.2), r.Uniform(380, 520), r.Uniform(820, 930),
                           r.Uniform(150, 200), r.Uniform(3.7, 4.6), false});
        lots.push_back(l);
    }
    if (b.OppNatuur() > 0 && r.Kans(0.6)) {
        TPartij l = partij({"Graskuil", "Natuurhooi", "GK_natuur", gevoerd * 0.02, r.Uniform(800, 880), r.Uniform(640, 720),
                           r.Uniform(85, 110), r.Uniform(2.4, 3.0), false});
        l.PcNatuur = 100;
        lots.push_back(l);
    }
    // Own maize is what its land gives, about 12,000 kVEM a hectare laid in (some 16 t DS harvested);
    // a herd that eats more from a small field buys the rest.
    double smEigen = smDeel * gevoerd, smKoop = 0;
    if (eigenMais && smEigen > b.OppMais() * 12000) smKoop = smEigen - b.OppMais() * 12000, smEigen -= smKoop;
    auto mais = [&](const std::string& omschr, double kvem, bool aankoop) {
        TPartij l = partij({"Snijmais", omschr, "SM_10000", kvem, r.Uniform(320, 390), r.Uniform(940, 1010),
                           r.Uniform(62, 78), r.Uniform(1.8, 2.2), aankoop});
        l.Zet = Rond(r.Uniform(300, 380), 0);
        l.Ndf = Rond(r.Uniform(350, 400), 0);
        l.Ras = Rond(r.Uniform(30, 45), 0);
        lots.push_back(l);
    };
    if (smDeel > 0) mais(eigenMais ? "Snijmais " + dit : "Snijmais aangekocht", smEigen, !eigenMais);
    if (smKoop > 0) mais("Snijmais aangekocht", smKoop, true);
    if (ntDeel > 0) {
        // Wet by-products bought, or whole-crop silage of the farm's own cereals.
        const bool gps = b.AkkerH[0] > 0.5;
        TPartij l = gps ? partij({"Overigrvbp", "GPS eigen teelt", "RV_gps", ntDeel * gevoerd, r.Uniform(330, 420),
                                 r.Uniform(760, 840), r.Uniform(85, 110), r.Uniform(2.4, 3.0), false})
                        : r.Kans(0.5) ? partij({"Overigrvbp", "Bierbostel", "BP_bierbostel", ntDeel * gevoerd, r.Uniform(220, 260),
                                               r.Uniform(960, 1020), r.Uniform(250, 290), r.Uniform(5.2, 6.2), true})
                                      : partij({"Overigrvbp", "Perspulp", "BP_perspulp", ntDeel * gevoerd, r.Uniform(215, 245),
                                               r.Uniform(1000, 1060), r.Uniform(88, 102), r.Uniform(0.8, 1.0), true});
        if (!gps && r.Kans(0.4)) {
            l.Co2 = true;
            l.Co2Waarden[0] = Rond(r.Uniform(5, 30), 0), l.Co2Waarden[1] = Rond(r.Uniform(80, 160), 0);
            l.Co2Waarden[2] = Rond(r.Uniform(0, 20), 0), l.Co2Waarden[3] = Rond(r.Uniform(10, 60), 0);
        }
        lots.push_back(l);
    }
    // Concentrates: a dairy compound, often a protein one, a young-stock compound, and now and
    // then one with a feed additive.
    const double kv = kvDeel * gevoerd;
    TPartij brok = partij({"Krachtvoer", "Standaardbrok", "MV_STAND", kv * (b.Jongvee ? 0.6 : 0.72), r.Uniform(880, 895),
                          r.Uniform(960, 1040), r.Uniform(160, 190), r.Uniform(4.3, 4.9), true});
    if (!b.Zuz() && r.Kans(0.4)) {
        brok.Ch4 = true;
        brok.Ch4Waarden[0] = Rond(r.Uniform(13.5, 15), 2), brok.Ch4Waarden[1] = Rond(brok.Ch4Waarden[0] - r.Uniform(0.3, 0.6), 2);
        brok.Ch4Waarden[2] = Rond(brok.Ch4Waarden[1] - r.Uniform(0.3, 0.6), 2);
    }
    if (!b.Zuz() && r.Kans(0.4)) {
        brok.Co2 = true;
        brok.Co2Waarden[0] = Rond(r.Uniform(40, 120), 0), brok.Co2Waarden[1] = Rond(r.Uniform(300, 480), 0);
        brok.Co2Waarden[2] = Rond(r.Uniform(50, 250), 0), brok.Co2Waarden[3] = Rond(r.Uniform(10, 60), 0);
    }
    lots.push_back(brok);
    if (!b.Jongvee && r.Kans(0.6))
        lots.push_back(partij({"Krachtvoer", "Eiwitrijke brok", "MV_eiwit", kv * 0.14, r.Uniform(880, 895), r.Uniform(960, 1010),
                              r.Uniform(240, 290), r.Uniform(4.9, 5.6), true}));
    lots.push_back(partij({"Krachtvoer", "Jongveebrok", "MV_STAND", kv * (b.Jongvee ? 0.4 : 0.1), r.Uniform(880, 890),
                          r.Uniform(920, 980), r.Uniform(150, 175), r.Uniform(4.5, 5.0), true}));
    if (!b.Zuz() && !b.Jongvee && r.Kans(0.3)) {
        TPartij l = partij({"Krachtvoer", "Brok met additief", "EX_937", kv * 0.04, r.Uniform(880, 895), r.Uniform(970, 1010),
                           r.Uniform(165, 185), r.Uniform(4.4, 4.8), true});
        l.Additief = true;
        l.Sil = Rond(r.Uniform(2, 8), 1);
        l.Bov = Rond(r.Uniform(0.1, 0.6), 2);
        lots.push_back(l);
    }
    if (b.AkkerH[5] > 1 && r.Kans(0.6))
        lots.push_back(partij({"Krachtvoer", "Tarwe eigen teelt", "EV_graan", kv * 0.05, r.Uniform(860, 875), r.Uniform(1120, 1180),
                              r.Uniform(110, 130), r.Uniform(3.4, 3.9), false}));
    // Milk powder for the calves; bought month by month, more lots than the section holds.
    lots.push_back(partij({"Melkpoeder", "Kunstmelk", "MP_kunstmelk", b.nKalf * r.Uniform(40, 75), 960, r.Uniform(1500, 1560),
                          r.Uniform(200, 240), r.Uniform(6.0, 7.0), true}));
    if (b.PartijenBoven) {
        const TPartij kunstmelk = lots.back();
        lots.pop_back();
        for (int m = 1; m <= 17; ++m) {
            TPartij l = kunstmelk;
            l.Omschr = "Kunstmelk levering " + std::to_string(m);
            l.Hoev = std::max(100.0, Rond(kunstmelk.Hoev / 17, -2));
            lots.push_back(l);
        }
    }
    // One laid-in lot with a content typed as 0, and one with a content left empty. The empty
    // one is the calves' milk powder, whose P the window raises to its column's minimum: a
    // roughage lot's P may be 0 there, and a large lot without P leaves the slurry less
    // phosphate than the farm moves and stores, which the run rightly refuses.
    if (b.GehalteNul) lots.front().ReNul = true;
    if (b.GehalteLeeg)
        for (TPartij& l : lots)
            if (l.Soort == std::string_view("Melkpoeder")) {
                l.PLeeg = true;
                break;
            }
    return lots;
}

// A lot's name with last year's number where it names this year.
std::string VorigJaar(std::string omschr, int jaar) {
    const std::string dit = std::to_string(jaar);
    if (const std::size_t p = omschr.find(dit); p != std::string::npos) omschr.replace(p, dit.size(), std::to_string(jaar - 1));
    return omschr;
}

// The lots of the three stock sections (begin, laid in, end), in the order they are written.
std::array<std::vector<TPartij>, 3> Partijen(const TBedrijf& b) {
    const std::vector<TPartij> lots = Voer(b);
    // A part of each lot made this year is still in stock at the end; last year's stock of the
    // farm's own roughage was used in this year.
    std::array<std::vector<TPartij>, 3> uit;
    for (int deel = 0; deel < 3; ++deel) {
        for (const char* soort : {"Graskuil", "Snijmais", "Overigrvbp", "Krachtvoer", "Melkpoeder"}) {
            int nr = 0;
            for (const TPartij& l : lots) {
                if (std::string_view(l.Soort) != soort) continue;
                TLoting rl(Zaad(b.Zaad, "partij" + std::to_string(nr++) + soort));
                const bool kv = std::string_view(soort) == "Krachtvoer";
                const double eindDeel = rl.Uniform(0.05, kv ? 0.06 : 0.4), beginDeel = rl.Uniform(0.05, kv ? 0.06 : 0.38);
                const bool metBegin = rl.Kans(0.8), metEind = rl.Kans(0.85);
                const bool verkocht = !l.Aankoop && std::string_view(soort) != "Melkpoeder" && rl.Kans(0.15);
                const double begin = metBegin ? Rond(l.Hoev * beginDeel, -2) : 0;
                const double aanleg = Rond(b.S(l.Hoev), -2);
                const double verkoop = verkocht ? Rond(aanleg * rl.Uniform(0.02, 0.08), -2) : 0;
                // Never more left than there was (a navigator's year so far made less).
                const double eind = metEind ? Rond(std::min(l.Hoev * eindDeel, 0.8 * (begin + aanleg - verkoop)), -2) : 0;
                TPartij p = l;
                if (deel == 0) {
                    p.Omschr = VorigJaar(p.Omschr, b.Jaar);
                    p.Hoev = begin;
                } else if (deel == 1) {
                    p.Hoev = aanleg, p.Verkoop = verkoop;
                } else {
                    p.Hoev = eind;
                }
                if (p.Hoev > 0) uit[static_cast<std::size_t>(deel)].push_back(p);
            }
        }
    }
    return uit;
}

void Voorraden(TXml& x, const TBedrijf& b) {
    std::array<std::vector<TPartij>, 3> lots = Partijen(b);
    // The year that begins with last year's end stocks: those lots, as last year ended them.
    if (b.VorigJaarEind) lots[0] = Partijen(*b.VorigJaarEind)[2];
    const char* secties[3] = {"VRDBEGIN", "VRDAANLEG", "VRDEIND"};
    for (int deel = 0; deel < 3; ++deel) {
        x.Open(secties[deel]);
        for (const TPartij& p : lots[static_cast<std::size_t>(deel)]) SchrijfPartij(x, b, p, deel);
        x.Sluit(secties[deel]);
    }
}

// --- other grazers, intensive livestock, arable crops -------------------------------------------

void OvGraasdier(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "ovgraas"));
    x.Open("OVGRAASDIER");
    x.Vlag("aanwezig", b.OvGraas);
    for (int k = 0; k < 17; ++k) {
        const int n = b.OvGraas ? b.OvgAantal[static_cast<std::size_t>(k)] : 0;
        x.Open(kOvgTags[k]);
        x.Getal("gemaanw", n);
        if (!b.Zuz()) {
            x.Getal("intern", n > 0 && k < 6 && r.Kans(0.3) ? r.Geheel(1, std::max(1, n / 3)) : 0);
            x.Getal("aankoop", n > 0 && r.Kans(0.4) ? Rond(b.S(r.Geheel(1, std::max(1, n / 4))), 0) : 0);
            x.Getal("verkoop", n > 0 && r.Kans(0.6) ? Rond(b.S(r.Geheel(1, std::max(1, n / 2))), 0) : 0);
        }
        x.Getal("pcdrijf", n > 0 && k < 6 ? Rond(r.Uniform(0, 80), 0) : 0);
        x.Vlag("eigenvoer", n > 0 && r.Kans(0.3));
        x.Sluit(kOvgTags[k]);
    }
    if (!b.Zuz()) x.Getal("vgn_weid", b.OvGraas && b.OppNatuur() > 0 ? r.Uniform(5, 40) : 0);
    x.Sluit("OVGRAASDIER");
}

void Intensief(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "intensief"));
    x.Open("INTENSIEF");
    x.Vlag("aanwezig", b.Intensief);
    // The stable balance the farm's intensive branch reports: the manure it made, by the norms'
    // amounts and contents, give or take a tenth.
    const double ton = b.StalDrijfmest + b.StalVastemest;
    const double n = b.StalDrijfmest * b.StalDmN + b.StalVastemest * b.StalVmN;
    const double p = b.StalDrijfmest * b.StalDmP + b.StalVastemest * b.StalVmP;
    const double fn = r.Uniform(0.95, 1.1), fp = r.Uniform(0.95, 1.1);
    x.Getal("stalbalans_ton", b.Intensief ? b.S(ton) : 0);
    x.Getal("stalbalans_n", b.Intensief ? b.S(n * fn) : 0);
    x.Getal("stalbalans_p2o5", b.Intensief ? b.S(p * fp) : 0);
    for (int k = 0; k < 7; ++k) {
        const int dieren = b.Intensief ? b.IntensiefAantal[static_cast<std::size_t>(k)] : 0;
        x.Open(kIntensiefTags[k]);
        x.Getal("ndieren", dieren);
        x.Getal("pcdrijf", dieren > 0 ? (k < 4 || k == 6 ? 100 : 0) : 0);
        x.Tekst("stalcod", dieren > 0 ? kIntensiefStal[k] : "");
        x.Sluit(kIntensiefTags[k]);
    }
    x.Sluit("INTENSIEF");
}

void Akkerbouw(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "akkerbouw"));
    b.StroGeleverd = 0;
    bool aanwezig = b.Braak > 0;
    for (std::size_t k = 0; k < 15; ++k) aanwezig = aanwezig || b.AkkerH[k] + b.AkkerV[k] + b.OpGras[k] + b.OpMais[k] > 0;
    x.Open("AKKERBOUW");
    x.Vlag("aanwezig", aanwezig);
    for (std::size_t k = 0; k < 15; ++k) {
        const TGewas& g = kGewassen[k];
        const double opp = b.AkkerH[k] + b.AkkerV[k] + b.OpGras[k] + b.OpMais[k];
        x.Open(g.Tag);
        if (b.Oud()) {
            // One area on arable land, which the reader splits into main and second crop.
            x.Getal("opp_akker", b.AkkerH[k] + b.AkkerV[k], 2);
        } else {
            x.Getal("opp_akkh", b.AkkerH[k], 2);
            x.Getal("opp_akkv", b.AkkerV[k], 2);
        }
        x.Getal("opp_gras", b.OpGras[k], 2);
        x.Getal("opp_mais", b.OpMais[k], 2);
        x.Open("oogst");
        const double product = opp > 0 ? b.S(opp * g.Opbrengst * r.Uniform(0.85, 1.15)) : 0;
        // Whole-crop silage, lucerne, clover, beets and ccm of the farm's own go to its own
        // cattle in part: "overig" is what stays on the farm.
        const bool voer = *g.Voercode != 0;
        const double eigen = voer ? product * r.Uniform(0.3, 0.8) : 0;
        x.Getal("hpafvoer", product - eigen, 1);
        x.Getal("hpoverig", eigen, 1);
        x.Getal("hpgehafn", opp > 0 ? g.N * r.Uniform(0.9, 1.1) : 0, 2);
        x.Getal("hpgehafp", opp > 0 ? g.P * r.Uniform(0.9, 1.1) : 0, 2);
        const bool stro = g.Stro && opp > 0;
        x.Getal("bpafvoer", stro ? b.S(opp * r.Uniform(1.5, 3.5)) : 0, 1);
        // A farm that sells or keeps own straw has some of every straw crop's.
        const bool strooi = stro && r.Kans(0.5);
        const double bpStrooi = strooi || (stro && b.EigenStroAan()) ? b.S(opp * r.Uniform(0.3, 1.2)) : 0;
        x.Getal("bpstrooi", bpStrooi, 1);
        b.StroGeleverd += Rond(bpStrooi, 1);
        x.Getal("bpgehafn", stro ? r.Uniform(4.5, 6.5) : 0, 2);
        x.Getal("bpgehafp", stro ? r.Uniform(0.8, 1.2) : 0, 2);
        x.Sluit("oogst");
        x.Sluit(g.Tag);
    }
    x.Getal("oppbraak", b.Braak, 2);
    x.Sluit("AKKERBOUW");
}

// --- soil and crops -----------------------------------------------------------------------------

void Bodemgewas(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "bodem"));
    const TRegio& g = *b.Regio;
    x.Open("BODEMGEWAS");
    x.Open("Grondsoort");
    // The land's soil category, with a share of another on a sand or clay farm.
    const int tweede = g.Grond == 2 ? 2 : g.Grond == 1 ? 3 : 5;
    const double gedeeld = r.Kans(0.4) ? Rond(r.Uniform(10, 40), 0) : 0;
    // With loess, maize and arable land lie on loess for a part, besides the region's soil; on a
    // peat farm that ploughs, its arable land on peat, sand and loess at once.
    TLoting rl(Zaad(b.Zaad, "loess"));
    const double loess = b.Loess ? Rond(rl.Uniform(10, 30), 0) : 0, zand = Rond(rl.Uniform(10, 20), 0);
    for (const char* gebruik : {"natuur", "graspr", "mais", "akker"}) {
        const std::string_view gb = gebruik;
        const double opp = gb == "natuur" ? b.OppNatuur() : gb == "graspr" ? b.OppGras() : gb == "mais" ? b.OppMais() : b.OppAkker();
        const bool bouw = gb == "mais" || gb == "akker";
        const double l = bouw ? loess : 0, zd = bouw && loess > 0 && g.Grond == 2 && gb == "akker" ? zand : 0;
        // Loess (category 6) came with schema 12.
        for (int k = 1; k <= (b.Schema == 11 ? 5 : 6); ++k) {
            double pc = 0;
            if (opp > 0 && k == g.Bodem) pc = 100 - gedeeld - l - zd;
            if (opp > 0 && k == tweede) pc = gedeeld;
            if (opp > 0 && k == 6) pc += l;
            if (opp > 0 && k == 4 && zd > 0) pc += zd;
            x.Getal(std::string("bodem_") + gebruik + std::to_string(k), pc);
        }
    }
    x.Sluit("Grondsoort");

    const bool veen = g.Grond == 2;
    x.Open("BodemOrgan");
    x.Getal("pcoverlap_kust", 0);
    x.Getal("pcoverlap_moerig", 0);
    for (const char* tag : {"Natuur", "Graspr", "Mais", "Akker"}) {
        x.Open(tag);
        x.Getal("cfmoerig", 0);
        x.Getal("pckust", veen ? 100 : 0);
        x.Getal("pcperceel", 0);
        x.Sluit(tag);
    }
    x.Sluit("BodemOrgan");

    // The regional soil values of the postcode, or left to the completion that fills them so.
    const bool regio = true;
    x.Open("BodemMiner");
    for (const char* tag : {"Natuur", "GrasCon", "GrasWis", "BouwCon", "BouwWis"}) {
        const bool bouw = tag[0] == 'B';
        x.Open(tag);
        x.Getal("regio_os", regio ? (bouw ? g.OsBouw : g.Os) : 0, 2);
        x.Getal("regio_soc", regio ? (bouw ? g.SocBouw : g.Soc) : 0, 2);
        x.Getal("regio_lutum", regio ? g.Lutum : 0, 2);
        x.Getal("regio_cn", regio ? g.Cn : 0, 1);
        for (const char* m : {"monst_os", "monst_soc", "monst_lutum", "monst_cn", "pcdek_os", "pcdek_lutum", "pcdek_cn", "pchandm"})
            x.Getal(m, 0);
        if (!b.Nav()) {
            x.Getal("pchandm1", 0);
            x.Getal("pchandm2", 0);
        }
        x.Sluit(tag);
    }
    x.Sluit("BodemMiner");

    // The hydrology of a coastal peat soil: the postcode's, or the farm's own (other ditch
    // distance, water levels and emission).
    x.Open("OrganKust");
    static constexpr const char* kKustTags[] = {"grond_dom", "grond_dek", "profiel_dom", "profiel_dek", "arche_dom",
                                                "arche_dek", "slootafst", "maaiveld",    "zomerpeil",   "winterpeil",
                                                "maatregel", "drainondw", "draindruk",   "co2"};
    static constexpr const char* kKust2811[] = {"hV", "70", "VEENMOSVEEN", "60", "KUSTVEEN-A", "55", "80",
                                                "-2.1", "55", "35", "0", "0", "0", "24000"};
    static constexpr const char* kKust3641[] = {"pV", "65", "BOSVEEN", "55", "KUSTVEEN-B", "50", "100",
                                                "-2.5", "60", "40", "1", "1", "0", "18000"};
    const bool eigen = veen && b.EigenHydrologie;
    const char* const* kust = std::string_view(g.Postcode) == "2811AB" ? kKust2811 : kKust3641;
    for (std::size_t i = 0; i < std::size(kKustTags); ++i) {
        std::string w = veen ? kust[i] : "";
        if (eigen && i == 6) w = x.GetalTekst(Rond(r.Uniform(60, 140), 0), 0);
        if (eigen && i == 8) w = x.GetalTekst(Rond(r.Uniform(40, 70), 0), 0);
        if (eigen && i == 13) w = x.GetalTekst(Rond(r.Uniform(14000, 30000), -2), 0);
        x.Tekst(kKustTags[i], w);
    }
    x.Sluit("OrganKust");
    x.Open("OrganHoog");
    const bool hoog = veen && std::string_view(g.Postcode) == "2811AB";
    x.Tekst("grond_dom", hoog ? "DALGROND" : "");
    x.Tekst("grond_dek", "");
    x.Tekst("ontwat_dom", hoog ? "ONTWATERD" : "");
    x.Tekst("ontwat_dek", "");
    x.Tekst("co2", "");
    x.Sluit("OrganHoog");

    x.Open("Bouwplan");
    const double gras = b.OppGras(), mais = b.OppMais(), akker = b.OppAkker();
    const double blijvend = Rond(gras * r.Uniform(0.75, 0.95), 2);
    x.Getal("opp_blijgras", blijvend, 2);
    x.Getal(b.Oud() ? "opp_332en335" : "opp_nietlandb", b.OppNatuur(), 2);
    x.Getal("opp_zaaigras", Rond((gras - blijvend) * r.Uniform(0.2, 0.9), 2), 2);
    if (b.Vruchtwisseling) {
        x.Getal("opp_continub", 0);
        x.Getal("opp_wisselb1", 0);
        // Rotation per land use; the shares of the grass phase with one decimal, which the
        // window's controls hold whole.
        auto teelt = [&](const char* voor, double opp, bool inWissel) {
            const double wissel = inWissel ? Rond(opp * r.Uniform(0.15, 0.5), 2) : 0;
            x.Getal(std::string(voor) + "_oppcon", Rond(opp - wissel, 2), 2);
            x.Getal(std::string(voor) + "_oppwis1", wissel > 0 ? Rond(wissel * r.Uniform(0.1, 0.35), 2) : 0, 2);
            const double pc = b.Decimalen ? Rond(r.Uniform(15, 75) * 2, 0) / 2 : Rond(r.Uniform(15, 75), 0);
            x.Getal(std::string(voor) + "_pcgras", wissel > 0 ? pc : 0, 1);
        };
        teelt("graspr", gras, b.Wissel[0]);
        teelt("mais", mais, b.Wissel[1]);
        teelt("akker", akker, b.Wissel[2]);
    } else {
        const double bouw = mais + akker;
        const double wissel = b.WisselBouw ? Rond(bouw * r.Uniform(0.1, 0.4), 2) : 0;
        x.Getal("opp_continub", Rond(bouw - wissel, 2), 2);
        x.Getal("opp_wisselb1", wissel > 0 ? Rond(wissel * r.Uniform(0.2, 0.5), 2) : 0, 2);
    }
    x.Sluit("Bouwplan");

    x.Open("Klaver");
    const bool klaver = gras > 0 && r.Kans(0.25);
    x.Getal("oppervlakte", klaver ? Rond(gras * r.Uniform(0.1, 0.5), 2) : 0, 2);
    x.Getal("bezetting", klaver ? r.Uniform(10, 40) : 0, 1);
    x.Sluit("Klaver");

    x.Open("VangVolggewas");
    x.Getal("vang_mais_gbniet", b.VangMaisNiet, 2);
    x.Getal("vang_mais_gbwel", b.VangMaisWel, 2);
    x.Getal("vang_akker_gbniet", b.VangAkkerNiet, 2);
    x.Getal("vang_akker_gbwel", b.VangAkkerWel, 2);
    x.Getal("volg_gras_maisteelt", b.VolgGrasMais, 2);
    x.Getal("volg_mais_grasteelt", b.VolgMaisGras, 2);
    x.Getal("volg_akker_grasteelt", b.VolgAkkerGras, 2);
    x.Getal("volg_akker_maisteelt", b.VolgAkkerMais, 2);
    x.Sluit("VangVolggewas");

    x.Open("Ganzen");
    const bool ganzen = r.Kans(0.3);
    x.Getal("natuur_oppschade", ganzen && b.OppNatuur() > 0 ? Rond(b.OppNatuur() * r.Uniform(0.3, 1), 2) : 0, 2);
    x.Getal("natuur_vraatschade", ganzen && b.OppNatuur() > 0 ? r.Uniform(10, 40) : 0);
    x.Getal("prgras_oppschade", ganzen ? Rond(gras * r.Uniform(0.05, 0.3), 2) : 0, 2);
    x.Getal("prgras_vraatschade", ganzen ? r.Uniform(5, 30) : 0);
    x.Sluit("Ganzen");
    x.Sluit("BODEMGEWAS");
}

void OogstOverig(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "oogstoverig"));
    auto detail = [&](const char* tag, double hoev, double n, double p, double vem) {
        x.Open(tag);
        x.Getal("hoev", hoev);
        x.Getal("gehn", hoev > 0 ? n : 0, 2);
        x.Getal("gehp", hoev > 0 ? p : 0, 2);
        x.Getal("gehv", hoev > 0 ? vem + 10 : 0);
        if (!b.Oud()) x.Getal("gehv2", hoev > 0 ? vem : 0);
        x.Sluit(tag);
    };
    x.Open("OOGSTOVERIG");
    x.Open("AfvoerVoer");
    const bool verkoopGras = b.OppGras() > 0 && r.Kans(0.2);
    detail("afv_gkn_nbkuil", 0, 0, 0, 0);
    detail("afv_gkn_nbvers", 0, 0, 0, 0);
    const double verkocht = verkoopGras ? b.S(b.OppGras() * r.Uniform(200, 800)) : 0;
    const double vn = r.Uniform(22, 30), vp = r.Uniform(3.5, 4.3), vv = r.Uniform(820, 900);
    detail("afv_gkp_nbkuil", verkocht, vn, vp, vv);
    detail("afv_gkp_nbvers", 0, 0, 0, 0);
    detail("afv_sm_nbkuil", 0, 0, 0, 0);
    detail("afv_sm_nbvers", 0, 0, 0, 0);
    x.Sluit("AfvoerVoer");
    x.Open("AanAfvGras");
    x.Getal("aan_gras_hoev", 0);
    x.Getal("afv_grasn_hoev", 0);
    x.Getal("afv_grasp_hoev", 0);
    x.Sluit("AanAfvGras");
    // The harvests of the follow crops, given where the farm weighed them.
    x.Open("OogstVolggewas");
    auto oogst = [&](const char* vlag, std::initializer_list<std::pair<const char*, double>> teelten, double kg, double n,
                     double p, double vem) {
        bool opgeven = false;
        for (const auto& t : teelten) opgeven = opgeven || t.second > 0;
        opgeven = opgeven && r.Kans(0.6);
        // Schema 11 gives the harvest of follow crops of grass only.
        if (b.Schema == 11 && std::string_view(vlag) != "jnopgevengras") opgeven = false;
        x.Vlag(vlag, opgeven);
        for (const auto& [tag, opp] : teelten) {
            const double hoev = opgeven && opp > 0 ? b.S(opp * kg * r.Uniform(0.8, 1.2)) : 0;
            const double gn = n * r.Uniform(0.9, 1.1), gp = p * r.Uniform(0.9, 1.1), gv = vem * r.Uniform(0.97, 1.03);
            detail(tag, hoev, gn, gp, gv);
        }
    };
    oogst("jnopgevengras", {{"mais_volggras", b.VolgMaisGras}, {"akker_volggras", b.VolgAkkerGras}}, 2600, 27, 4.0, 870);
    oogst("jnopgevenmais", {{"gras_volgmais", b.VolgGrasMais}, {"akker_volgmais", b.VolgAkkerMais}}, 8500, 12, 2.1, 950);
    double opGras = 0, opMais = 0;
    for (std::size_t k = 0; k < 15; ++k) opGras += b.OpGras[k], opMais += b.OpMais[k];
    oogst("jnopgevenakker", {{"gras_volgakker", opGras}, {"mais_volgakker", opMais}}, 4000, 21, 3.3, 800);
    x.Sluit("OogstVolggewas");
    x.Sluit("OOGSTOVERIG");
}

// --- manure ------------------------------------------------------------------------------------

void Scheiden(TXml& x, const char* tag, const TBedrijf* b, TLoting& r) {
    const bool aan = b != nullptr;
    x.Open(tag);
    x.Vlag("jnscheiden", aan);
    const bool dik = aan && b->ScheidenDik, vol = aan && b->ScheidenVol;
    x.Vlag("methodedik", dik);
    x.Vlag("methodevol", vol);
    x.Getal("drijfin_ton", vol ? b->S(b->ScheidenIn) : 0);
    x.Getal("drijfin_pc", aan && !vol ? b->ScheidenPc : 0);
    // By the norm: the share of the volume in the thick fraction and its dry matter.
    x.Getal("rendement", aan && !dik ? r.Uniform(25, 45) : 0);
    x.Getal("dik_gehds", aan && !dik ? r.Uniform(220, 320) : 0);
    // With a thick fraction weighed, the slurry's own contents too: the run's share of the
    // phosphate in the thick fraction is then of known contents, not of what its own balance
    // leaves in a part-year's slurry.
    const bool opg = dik;
    x.Vlag("drijfin_opg", opg);
    x.Getal("drijfin_gehn", opg ? r.Uniform(3.8, 4.6) : 0, 2);
    x.Getal("drijfin_gehp2o5", opg ? r.Uniform(1.4, 1.8) : 0, 2);
    // Measured: the thick fraction's tonnes and contents. The run takes the share of the
    // phosphate (and so of the dry matter) in it as its tonnes times its content over what went
    // in: at most 0.14 x 5.0 kg per t of a slurry's 1.3 or more, well inside the 100 % it holds.
    x.Getal("dik_ton", dik ? b->S(b->Dik) : 0);
    x.Getal("dik_gehn", dik ? r.Uniform(6.5, 8.5) : 0, 2);
    x.Getal("dik_gehp2o5", dik ? r.Uniform(3.5, 5.0) : 0, 2);
    x.Sluit(tag);
}

void Mestbewerk(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "mestbewerk"));
    x.Open("MESTBEWERK");
    auto substraat = [&](const char* tag, double ton, double n, double p) {
        x.Open(tag);
        x.Getal("ton", ton);
        x.Getal("kgn", ton > 0 ? ton * n : 0);
        x.Getal("kgp", ton > 0 ? ton * p : 0);
        x.Sluit(tag);
    };
    x.Open("MestVergist");
    x.Vlag("aanwezig", b.Vergisting);
    x.Open("bedrijf");
    x.Getal("hoeveelheid", b.S(b.Vergist));
    x.Open("substraat");
    substraat("Aanvoer", b.S(b.Substraat), 4.5, 0.8);
    substraat("Afvoer", 0, 0, 0);
    substraat("VrdBegin", Rond(b.Substraat * 0.1, 0), 4.4, 0.8);
    substraat("VrdEind", Rond(b.Substraat * 0.12, 0), 4.4, 0.8);
    x.Sluit("substraat");
    x.Sluit("bedrijf");
    x.Open("extern");
    x.Getal("hoeveelheid", b.S(b.VergistExtern));
    x.Open("substraat");
    for (const char* tag : {"Aanvoer", "Afvoer", "VrdBegin", "VrdEind"}) substraat(tag, 0, 0, 0);
    x.Sluit("substraat");
    x.Sluit("extern");
    x.Sluit("MestVergist");
    Scheiden(x, "MestscheidenGraas", b.Scheiden ? &b : nullptr, r);
    // The housed slurry of the intensive branch and the digestate by a share, with the norm's
    // thick fraction (draws of their own, so that the sections after keep theirs).
    TLoting rs(Zaad(b.Zaad, "scheiden-stal-digestaat"));
    for (const auto& [tag, aan] : {std::pair{"MestscheidenStal", b.ScheidenStalAan()}, std::pair{"MestscheidenDigest", b.ScheidenDigestAan()}}) {
        if (!aan) {
            Scheiden(x, tag, nullptr, r);
            continue;
        }
        TBedrijf deel = b;
        deel.ScheidenVol = deel.ScheidenDik = false;
        deel.ScheidenPc = Rond(rs.Uniform(20, 45), 0);
        Scheiden(x, tag, &deel, rs);
    }
    if (b.Oud()) {
        // Before schema 13 an Ombrisk document holds three stripping blocks, which no reader
        // takes (the farm strips nothing); a navigator document none.
        if (!b.Nav())
            for (const char* tag : {"MeststrippenGraas", "MeststrippenFracDun", "MeststrippenDigest"}) {
                x.Open(tag);
                x.Vlag("jnstrippen", false);
                x.Getal("mestin_pc", 0);
                x.Getal("rendement", 0);
                x.Sluit(tag);
            }
        x.Sluit("MESTBEWERK");
        return;
    }
    x.Open("Meststrippen");
    x.Vlag("jnstrippen", b.Strippen);
    x.Getal("renure_kgn", b.Strippen ? b.S(r.Uniform(200, 1500)) : 0);
    x.Getal("gebrzuurnr", b.Strippen ? r.Geheel(1, 2) : 0);
    x.Sluit("Meststrippen");
    x.Sluit("MESTBEWERK");
}

// One application element: what of `hoeveel` goes to the land uses other than grassland (which
// takes the rest), over the ones the farm has: tonnes per ha for manure (`perHa`), kg of the
// lot for fertiliser. With `volg` the catch and follow crops get some too, by the areas the
// document gives (the arable crops after grass and maize among them).
void Toediening(TXml& x, const TBedrijf& b, TLoting& r, double hoeveel, bool perHa, bool volg) {
    struct TDoel {
        const char* Tag;
        double Opp;
    };
    double opGras = b.VolgGrasMais, opMais = b.VolgMaisGras, opAkker = b.VolgAkkerGras + b.VolgAkkerMais;
    for (std::size_t k = 0; k < 15; ++k) opGras += b.OpGras[k], opMais += b.OpMais[k];
    std::vector<TDoel> doelen = {{"natuur", b.OppNatuur()}, {"mais", b.OppMais()}};
    for (std::size_t k = 0; k < 15; ++k) doelen.push_back({kGewassen[k].Tag, b.AkkerH[k] + b.AkkerV[k]});
    doelen.push_back({"akker_vang", volg ? b.VangAkkerNiet + b.VangAkkerWel : 0});
    doelen.push_back({"akker_volg", volg ? opAkker : 0});
    doelen.push_back({"mais_vang", volg ? b.VangMaisNiet + b.VangMaisWel : 0});
    doelen.push_back({"mais_volg", volg ? opMais : 0});
    doelen.push_back({"gras_volg", volg ? opGras : 0});
    // Which get some, and their weights; then the rates that give `hoeveel` in all.
    std::vector<double> gewicht;
    double som = 0;
    for (const TDoel& d : doelen) {
        const bool krijgt = d.Opp > 0 && hoeveel > 0 && r.Kans(std::string_view(d.Tag) == "natuur" ? 0.3 : 0.75);
        const double w = krijgt ? r.Uniform(0.6, 1.2) * (std::string_view(d.Tag) == "natuur" ? 0.4 : 1) : 0;
        gewicht.push_back(w);
        som += w * d.Opp;
    }
    x.Open("Toediening");
    for (std::size_t i = 0; i < doelen.size(); ++i) {
        const double perHaWaarde = som > 0 ? hoeveel * gewicht[i] / som : 0;
        x.Getal(doelen[i].Tag, perHa ? perHaWaarde : perHaWaarde * doelen[i].Opp, perHa ? 1 : 0);
    }
    x.Sluit("Toediening");
}

void Orgmest(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "orgmest"));
    x.Open("ORGMEST");
    // Each kind: its flows and stocks, and a part of what is available for the land other than
    // grassland, so that grassland keeps the larger part and nothing is spread that is not there.
    struct TSoort {
        bool Aan = false;
        double Aanvoer = 0, Afvoer = 0, Begin = 0, Eind = 0, N = 0, P = 0, Bouw = 0;
        bool Volg = false;
    };
    // A part-year that separates by tonnes ends with no more slurry in store than it began with:
    // a year's growth of the store in a few months leaves the separator none.
    const double dmEind = b.Scheiden && b.Stroom < 1 ? std::min(b.DrijfmestEind, b.DrijfmestBegin) : b.DrijfmestEind;
    const double dmOver = b.S(b.DrijfmestProductie - b.DrijfmestAfvoer - b.Vergist - b.ScheidenIn) + b.DrijfmestBegin - dmEind;
    const double digestaat = b.Digestaat ? Rond(b.S(r.Uniform(100, 500)), 0) : 0;
    const double compost = b.Compost ? Rond(b.S(r.Uniform(40, 200)), 0) : 0;
    TSoort soorten[11];
    soorten[0] = {true, 0, b.S(b.DrijfmestAfvoer), b.DrijfmestBegin, dmEind, r.Uniform(3.8, 4.7), r.Uniform(1.35, 1.8),
                  0.3 * dmOver, true};
    // Separated where it falls, the slurry keeps the dung and the urine goes with the thin
    // fraction: what is sold and stored of it is as poor in N as the farm's own.
    if (b.PrimairScheiden && b.nKoe > 0) soorten[0].N *= 0.35;
    {
        const double begin = Rond(b.VastemestProductie * r.Uniform(0.1, 0.4), 0);
        const double eind = Rond(begin * r.Uniform(0.8, 1.2), 0);
        soorten[1] = {true, 0, 0, begin, eind, r.Uniform(6.2, 7.5), r.Uniform(3.2, 4.0),
                      0.4 * std::max(0.0, b.S(b.VastemestProductie) + begin - eind), false};
    }
    if (b.StalDrijfmest > 0) {
        // A farm that separates its housed slurry sells the fractions, not the slurry: what it
        // sells of the slurry takes its dry matter at the norm's 107 kg per t, more than a veal
        // calf's slurry holds, and would leave the separator less than none.
        const double afvoer = Rond(b.S(b.StalDrijfmest * r.Uniform(0.5, 0.8) * (b.ScheidenStalAan() ? 0.12 : 1)), 0);
        const double begin = Rond(b.StalDrijfmest * r.Uniform(0.1, 0.25), 0);
        const double eind = Rond(begin * r.Uniform(0.8, 1.1), 0);
        soorten[2] = {true, 0, afvoer, begin, eind, b.StalDmN * r.Uniform(0.93, 1.0), b.StalDmP * r.Uniform(0.93, 1.0),
                      0.4 * (b.S(b.StalDrijfmest) - afvoer + begin - eind), false};
    }
    if (b.StalVastemest > 0) {
        const double afvoer = Rond(b.S(b.StalVastemest * r.Uniform(0.6, 0.85)), 0);
        soorten[3] = {true, 0, afvoer, 0, 0, b.StalVmN * r.Uniform(0.93, 1.0), b.StalVmP * r.Uniform(0.93, 1.0),
                      0.3 * (b.S(b.StalVastemest) - afvoer), false};
    }
    if (compost > 0) soorten[4] = {true, compost, 0, 0, 0, r.Uniform(6, 9), r.Uniform(3.5, 5), 0.6 * compost, false};
    if (b.Scheiden) {
        const double dik = b.S(b.Dik), dun = b.S(b.ScheidenIn - b.Dik);
        // What the separator makes is the norm's, not this estimate: a small part of it on the
        // arable land and nothing sold, so that none is spread that is not there.
        soorten[5] = {true, 0, 0, 0, 0, r.Uniform(3.2, 4.2), r.Uniform(0.8, 1.3), 0.2 * dun, false};
        soorten[6] = {true, 0, 0, 0, 0, r.Uniform(6, 9), r.Uniform(5, 8), 0.15 * dik, false};
    } else if (b.ScheidenStalAan() || b.ScheidenDigestAan()) {
        // Fractions of the housed slurry or the digestate alone, all on the grassland.
        TLoting rf(Zaad(b.Zaad, "fracties"));
        soorten[5] = {true, 0, 0, 0, 0, rf.Uniform(3.2, 4.2), rf.Uniform(0.8, 1.3), 0, false};
        soorten[6] = {true, 0, 0, 0, 0, rf.Uniform(6, 9), rf.Uniform(5, 8), 0, false};
    }
    if (b.Strippen) soorten[7] = {true, 0, 0, 0, 0, 0, 0, 0, false};
    // A cow housing's air scrubber fills a store of scrubber water, in store at the start and
    // less of it at the end: a part-year's own water alone may be under half a tonne, which
    // the run takes for N without tonnes. Drawn apart, so that no other value moves.
    TLoting rs(Zaad(b.Zaad, "spuiwater"));
    if (b.Luchtwasser && b.nKoe > 0) {
        const double begin = Rond(rs.Uniform(4, 15), 0);
        soorten[7] = {true, 0, 0, begin, Rond(begin * rs.Uniform(0.3, 0.8), 0), rs.Uniform(40, 50), 0, 0, false};
    }
    if (digestaat > 0 || b.EigenVergister) {
        const double gemaakt = b.S(b.Vergist + b.Substraat) * 0.93;
        const double begin = b.EigenVergister ? Rond(gemaakt * r.Uniform(0.1, 0.2), 0) : 0;
        const double eind = Rond(begin * r.Uniform(0.8, 1.1), 0);
        soorten[9] = {true, digestaat, 0, begin, eind, r.Uniform(4.5, 6), r.Uniform(1.5, 2.2),
                      0.4 * (digestaat + (b.EigenVergister ? gemaakt : 0) + begin - eind), false};
    }
    for (int k = 0; k < 11; ++k) {
        const TSoort& m = soorten[k];
        x.Open(kMestTags[k]);
        x.Vlag("Aanwezig", m.Aan);
        x.Getal("AandeelTan", k == 9 && m.Aan && r.Kans(0.5) ? r.Uniform(55, 70) : 0);
        auto aanAfv = [&](const char* t, double ton) {
            ton = Rond(ton, 0);
            x.Open(t);
            x.Getal("tonmest", ton);
            x.Getal("kgn", ton > 0 ? ton * m.N : 0);
            x.Getal("kgp2o5", ton > 0 ? ton * m.P : 0);
            x.Sluit(t);
        };
        TLoting& rv = k == 7 ? rs : r;
        auto voorraad = [&](const char* t, double ton) {
            x.Open(t);
            x.Getal("tonmest", ton);
            x.Getal("gehn", ton > 0 ? m.N * rv.Uniform(0.97, 1.03) : 0, 2);
            x.Getal("gehp2o5", ton > 0 ? m.P * rv.Uniform(0.97, 1.03) : 0, 2);
            x.Sluit(t);
        };
        aanAfv("Aanvoer", m.Aanvoer);
        aanAfv("Afvoer", m.Afvoer);
        voorraad("VrdBegin", m.Begin);
        voorraad("VrdEind", m.Eind);
        Toediening(x, b, r, std::max(0.0, m.Bouw), true, m.Volg);
        x.Sluit(kMestTags[k]);
    }
    x.Open("Vizura");
    x.Getal("begin_ltr", 0);
    x.Getal("aanv_ltr", 0);
    x.Getal("eind_ltr", 0);
    x.Sluit("Vizura");
    // Application methods of slurry: on grassland the two low-emission ones, now and then a
    // little by the third; on arable land one.
    x.Open("MethodeDm");
    const int grasKlassen = b.Nav() ? 5 : 6;
    const int m1 = r.Kans(0.8) ? 1 : 2;
    const double deel = r.Kans(0.5) ? Rond(r.Uniform(m1 == 1 ? 20 : 70, 80), 0) : 100;
    for (int m = 1; m <= grasKlassen; ++m)
        x.Getal("pcmeth_gras" + std::to_string(m), m == m1 ? deel : m == m1 + 1 ? 100 - deel : 0);
    for (int m = 1; m <= 5; ++m) x.Getal("pcmeth_bouw" + std::to_string(m), m == 1 ? 100 : 0);
    x.Sluit("MethodeDm");
    x.Open("MethodeMc");
    for (int m = 1; m <= grasKlassen; ++m) x.Getal("pcmeth_gras" + std::to_string(m), 0);
    for (int m = 1; m <= 5; ++m) x.Getal("pcmeth_bouw" + std::to_string(m), 0);
    x.Sluit("MethodeMc");
    x.Sluit("ORGMEST");
}

void Kunstmest(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "kunstmest"));
    x.Open("KUNSTMEST");
    struct TSoort {
        const char* Omschr;
        const char* Code;
        double Amm, Nit, Ure, Fosf, Kali;
    };
    static constexpr TSoort kSoorten[] = {
        {"KAS 27%", "KM_KAS27", 13.5, 13.5, 0, 0, 0},      {"NP 26-14", "KM_NP2614", 13, 13, 0, 14, 0},
        {"Ureum 46%", "KM_UREUM46", 0, 0, 46, 0, 0},       {"NPK 12-10-18", "KM_NPK121018", 6, 6, 0, 10, 18},
        {"Zwavelzure ammoniak", "KM_AS21", 21, 0, 0, 0, 0}, {"Kali 60%", "KM_KALI60", 0, 0, 0, 0, 60},
    };
    // A fertiliser plan of 80-160 kg N per ha on grassland, less on the other land.
    const double ha = b.Ha();
    const double nPerHa = b.Bio ? 0 : r.Uniform(80, 160);
    bool ureum = false;
    const int n = b.Bio ? 0 : r.Geheel(1, 3);
    for (int i = 0; i < n; ++i) {
        const TSoort& s = i == 0 ? kSoorten[0] : r.Kies(kSoorten);
        const double nDeel = (s.Amm + s.Nit + s.Ure) / 100;
        const double kg = Rond(b.S(nDeel > 0 ? ha * nPerHa / n / nDeel : ha * r.Uniform(30, 80)), -1);
        const double begin = r.Kans(0.4) ? Rond(kg * r.Uniform(0.03, 0.12), -1) : 0;
        const double eind = r.Kans(0.4) ? Rond(kg * r.Uniform(0.03, 0.12), -1) : 0;
        ureum = ureum || s.Ure > 0;
        x.Open("Km");
        x.Open("Soort");
        x.Tekst("omschr", s.Omschr);
        if (b.Schema != 11) x.Tekst("kmcod", s.Code);
        x.Vlag("vormvlb", false);
        x.Sluit("Soort");
        x.Getal("Aanvoer", kg);
        x.Getal("Afvoer", 0);
        x.Getal("VrdBegin", begin);
        x.Getal("VrdEind", eind);
        x.Open("Mineralen");
        x.Getal("pcnamm", s.Amm, 1);
        x.Getal("pcnnit", s.Nit, 1);
        x.Getal("pcnure", s.Ure, 1);
        x.Getal("pcfosf", s.Fosf, 1);
        x.Getal("pckali", s.Kali, 1);
        x.Getal("pccaco3", 0);
        x.Getal("pcmgco3", 0);
        x.Sluit("Mineralen");
        // The other land uses get a part of what was used, by their share of the land and
        // less per ha; grassland takes the rest.
        const double gebruikt = kg + begin - eind;
        const double anders = b.OppMais() + b.OppAkker() + b.OppNatuur();
        const double elders = gebruikt * anders / ha * r.Uniform(0.3, 0.7);
        const bool volg = r.Kans(0.3);
        Toediening(x, b, r, elders, false, volg);
        x.Sluit("Km");
    }
    x.Open("MethodeUreKor");
    x.Getal("pcmeth_zonzuur", ureum ? 100 : 0);
    x.Getal("pcmeth_metzuur", 0);
    x.Getal("pcmeth_inject", 0);
    x.Sluit("MethodeUreKor");
    x.Open("MethodeUreVlb");
    x.Getal("pcmeth_zonzuur", 0);
    x.Getal("pcmeth_metzuur", 0);
    x.Getal("pcmeth_inject", 0);
    x.Sluit("MethodeUreVlb");
    x.Sluit("KUNSTMEST");
}

// --- housing, energy, EXTRA ---------------------------------------------------------------------

void Huisvesting(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "huisvesting"));
    x.Open("HUISVESTING");
    // One parlour, or two of different systems: an automatic one beside a walk-through parlour.
    const int aandeel1 = b.TweeMelkstallen ? r.Geheel(20, 45) : 100;
    for (int m = 1; m <= 2; ++m) {
        const int systeem = b.Systeem[m - 1];
        const bool aanwezig = systeem > 0;
        x.Open("Melkstallen");
        x.Vlag("jnaanwezig", aanwezig);
        x.Getal("pcaandeel", aanwezig ? (m == 1 ? aandeel1 : 100 - aandeel1) : 0);
        x.Getal("melksysteemnr", systeem);
        if (!b.Zuz()) {
            const bool ams = systeem >= 3;
            x.Getal("namssystemen", b.Ams[m - 1]);
            x.Getal("reinsysteemnr", aanwezig && ams ? r.Geheel(1, 2) : 0);
            x.Getal("nmelkstellen", aanwezig && !ams ? r.Geheel(8, 32) : 0);
            x.Getal("nmelkmalennr", aanwezig && !ams ? r.Geheel(1, 2) : 0);
            x.Vlag("ruimeleiding", aanwezig && systeem == 2 && r.Kans(0.5));
            x.Getal("reinafvoernr", aanwezig ? r.Geheel(1, 2) : 0);
            x.Getal("energiebronnr", aanwezig ? (b.Aardgas && r.Kans(0.5) ? 2 : 1) : 0);
            x.Vlag("warmeterug", aanwezig && r.Kans(0.6));
            x.Vlag("voorkoeler", aanwezig && r.Kans(0.7));
        }
        x.Sluit("Melkstallen");
    }
    if (b.Zuz()) {
        x.Vlag("dum_bool", false);
        x.Sluit("HUISVESTING");
        return;
    }
    x.Open("Mestopslag");
    const double opslag = Rond(b.DrijfmestProductie * r.Uniform(0.5, 0.75), -1);
    x.Getal("capmestopslag", b.Jongvee ? 0 : opslag);
    if (!b.Nav() && !b.Oud()) {
        x.Vlag("methoxi_aanwezig", b.MethOxi);
        x.Getal("methoxi_soortnr", b.MethOxi ? r.Geheel(1, 2) : 0);
        x.Getal("methoxi_capopslag", b.MethOxi ? Rond(opslag * r.Uniform(0.25, 0.6), -1) : 0);
    }
    x.Sluit("Mestopslag");
    x.Open("Strooisel");
    x.Open("Akkerbouw");
    // Straw of the farm's own cereals or grass seed taken off for bedding, some left at the end.
    // Of the straw the crops left (less some 4 % lost in store), a quarter to a half sold.
    TLoting rst(Zaad(b.Zaad, "eigen-stro"));
    const double stro = b.EigenStroAan() ? Rond(b.StroGeleverd * 1000 * rst.Uniform(0.25, 0.55), -1) : 0;
    x.Getal("afvoer", stro);
    x.Getal("vrdeind", stro > 0 ? Rond(stro * rst.Uniform(0.1, 0.3), -1) : 0);
    x.Sluit("Akkerbouw");
    // Bedding: sawdust for the cubicles, straw for the calves, now and then lime.
    struct TStrooi {
        const char* Omschr;
        int Soort;
        double PerDier, N, P;
    };
    static constexpr TStrooi kStrooi[] = {{"Zaagsel ligboxen", 2, 140, 1.5, 0.2}, {"Stro kalverhokken", 1, 110, 5.0, 0.8},
                                          {"Kalk ligboxen", 3, 90, 0, 0}};
    const double dieren = b.nKoe + b.nPink + b.nKalf;
    bool soort[5] = {};
    for (const TStrooi& s : kStrooi) {
        if (s.Soort == 3 && !r.Kans(0.3)) continue;
        soort[s.Soort] = true;
        const double aanvoer = Rond(b.S(dieren * s.PerDier * r.Uniform(0.7, 1.3)), -2);
        x.Open("Voorraad");
        x.Tekst("omschrijving", s.Omschr);
        x.Getal("soortnr", s.Soort);
        x.Getal("aanvoer", aanvoer);
        x.Getal("afvoer", 0);
        x.Getal("vrdbegin", Rond(aanvoer * r.Uniform(0.05, 0.15), -1));
        x.Getal("vrdeind", Rond(aanvoer * r.Uniform(0.05, 0.15), -1));
        x.Getal("stikstof", s.N * r.Uniform(0.9, 1.1), 2);
        x.Getal("fosfor", s.P * r.Uniform(0.9, 1.1), 2);
        x.Sluit("Voorraad");
    }
    const char* gebruik[4] = {"GebruikStro", "GebruikZaagsel", "GebruikKalk", "GebruikOverig"};
    for (int s = 1; s <= 4; ++s) {
        x.Open(gebruik[s - 1]);
        const double ov = soort[s] && b.OvGraas ? Rond(r.Uniform(5, 25), 0) : 0;
        x.Getal("melkvee", 100 - ov);
        x.Getal("ovgraas", ov);
        x.Getal("intensief", 0);
        x.Sluit(gebruik[s - 1]);
    }
    x.Sluit("Strooisel");
    x.Sluit("HUISVESTING");
}

void Energie(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "energie"));
    x.Open("ENERGIE");
    const double dieren = b.nKoe + 0.4 * b.nPink + 0.2 * b.nKalf;
    const double stroom = Rond(b.S(dieren * r.Uniform(520, 900)), -2);
    x.Open("EneProductie");
    x.Vlag("elek_aanw", b.EigenStroom);
    const double prod = b.EigenStroom ? Rond(b.S(dieren * r.Uniform(250, 900)), -2) : 0;
    x.Getal("elek_prod", prod);
    x.Getal("elek_terug", b.EigenStroom ? Rond(prod * r.Uniform(0.3, 0.7), -2) : 0);
    const double biomassa = b.EigenVergister ? Rond(r.Uniform(40, 100), 0) : 0;
    const double zon = b.EigenStroom ? (r.Kans(0.6) ? 100 - biomassa : Rond((100 - biomassa) * r.Uniform(0.3, 0.9), 0)) : 0;
    x.Getal("elek_pczon", zon);
    x.Getal("elek_pcwind", b.EigenStroom ? 100 - biomassa - zon : 0);
    x.Getal("elek_pcbiomassa", biomassa);
    x.Getal("elek_pcoverig", 0);
    const bool biogas = b.Biogas;
    const double gasProd = biogas ? Rond(b.S(r.Uniform(40000, 250000)), -2) : 0;
    x.Vlag("gas_aanw", biogas);
    x.Getal("gas_prod", gasProd);
    x.Getal("gas_terug", biogas ? Rond(gasProd * r.Uniform(0.5, 0.9), -2) : 0);
    x.Sluit("EneProductie");
    x.Open("EneVerbruik");
    struct TDrager {
        const char* Tag;
        bool Aan;
        double Totaal, Overig;
    };
    const bool gas = b.Aardgas;
    const TDrager dragers[] = {
        {"Elektriciteit", true, stroom, Rond(stroom * r.Uniform(0.03, 0.1), -2)},
        {"Aardgas", gas, gas ? Rond(b.S(r.Uniform(1500, 6000)), -2) : 0, 0},
        {"Propaan", false, 0, 0},
        {"Stookolie", false, 0, 0},
        {"Diesel", true, Rond(b.S(b.Ha() * r.Uniform(90, 200)), -2), 0},
    };
    for (const TDrager& d : dragers) {
        x.Open(d.Tag);
        x.Vlag("aanwezig", d.Aan);
        x.Vlag("registratie", d.Aan);
        x.Getal("totaal", d.Totaal);
        x.Getal("overig", d.Overig);
        x.Sluit(d.Tag);
    }
    x.Open("Loonwerk");
    x.Getal("totaal", Rond(b.S(b.Ha() * r.Uniform(60, 140)), -2));
    x.Getal("overig", 0);
    x.Sluit("Loonwerk");
    x.Sluit("EneVerbruik");
    x.Open("EneGroen");
    x.Getal("pcelek", r.Kans(0.5) ? Rond(r.Uniform(20, 100), 0) : 0);
    x.Getal("pcgas", 0);
    if (!b.Nav() && !b.Oud()) x.Getal("pcdies", r.Kans(0.2) ? Rond(r.Uniform(5, 30), 0) : 0);
    x.Sluit("EneGroen");
    x.Sluit("ENERGIE");
}

void Extra(TXml& x, const TBedrijf& b) {
    TLoting r(Zaad(b.Zaad, "extra"));
    // Which parameters: a weight factor, an enteric correction, a methane oxidation share.
    const bool gewicht = b.ExtraGewicht, pens = b.ExtraPens, oxi = b.ExtraOxi;
    x.Open("EXTRA");
    x.Open("GewichtSpec");
    x.Vlag("jnspec", gewicht);
    x.Getal("factor", gewicht ? r.Uniform(0.85, 1.2) : 0, 3);
    x.Sluit("GewichtSpec");
    x.Open("VeestapelSpec");
    x.Vlag("jnspec", false);
    for (const char* t : {"ngebka_mk", "ngebka_pi", "nafka_pi", "nafka_mk", "nafka_mk2", "nafka_mk3", "gemtkt_mk", "lftafka_pi"})
        x.Getal(t, 0);
    x.Sluit("VeestapelSpec");
    x.Open("PensfermSpec");
    x.Vlag("jnspec", pens);
    // Outside the window's range (0 to 10) when asked: a negative correction.
    const double correctie = b.Buiten == 0 ? -r.Uniform(2, 5) : pens ? r.Uniform(0.85, 1.1) : 0;
    // Schema 11 holds the reduction of the rumen methane in percent.
    if (b.Schema == 11) x.Getal("pcverlaging", pens || b.Buiten == 0 ? (1 - correctie) * 100 : 0);
    else x.Getal("correctie", correctie, 2);
    x.Sluit("PensfermSpec");
    // Before schema 13 the storage's methane was flared, not oxidised.
    const char* oxidatie = b.Oud() ? "AffakkelSpec" : "OxidatieSpec";
    x.Open(oxidatie);
    x.Vlag("jnspec", oxi);
    x.Getal(b.Oud() ? "pcaffakkelen" : "pcoxidatie", oxi ? r.Uniform(5, 40) : 0);
    x.Sluit(oxidatie);
    x.Sluit("EXTRA");
}

void Plan(TXml& x, const TBedrijf& b) {
    x.Open("PLAN");
    Algemeen(x, b);
    Bedrijf(x, b);
    Voorraden(x, b);
    OvGraasdier(x, b);
    if (b.Familie == TFamilie::ombrisk) Intensief(x, b);
    if (!b.Zuz()) {
        Akkerbouw(x, b);
        Bodemgewas(x, b);
        OogstOverig(x, b);
        Mestbewerk(x, b);
        Orgmest(x, b);
        Kunstmest(x, b);
    }
    // A ZUZ document of schema 12 holds no parlours.
    if (!(b.Zuz() && b.Oud())) Huisvesting(x, b);
    if (!b.Zuz()) Energie(x, b);
    if (b.Familie == TFamilie::ombrisk) Extra(x, b);
    x.Sluit("PLAN");
}

std::string Paden(const TBedrijf& b) {
    std::string p = FamilieNaam(b.Familie);
    p += std::string(" ") + b.Regio->Postcode + (b.Jongvee ? " jongvee" : " melkvee");
    auto zet = [&](bool aan, const char* naam) {
        if (aan) p += std::string(" ") + naam;
    };
    zet(b.Optie == 1, "optie1");
    // A farm's name that no file can carry whole: a native file's name is its plan's name.
    zet(b.PlanNaam.find('/') != std::string::npos, "naam-met-streep");
    zet(b.Decimalen, "decimalen");
    zet(b.EigenHydrologie && b.Regio->Grond == 2 && b.Familie != TFamilie::zuz, "eigen-hydrologie");
    zet(b.WeidenKoe, b.WeidenOnbeperkt ? "weiden-onbeperkt" : "weiden-beperkt");
    zet(b.Zstv, "zomerstalvoedering");
    zet(b.OppNatuur() > 0, "natuur");
    zet(b.OppAkker() > 0, "akkerbouw");
    double opGras = 0, opMais = 0;
    for (std::size_t k = 0; k < 15; ++k) opGras += b.OpGras[k], opMais += b.OpMais[k];
    zet(opGras > 0, "akkerbouw-na-gras");
    zet(opMais > 0, "akkerbouw-na-mais");
    // The harvest of arable crops grown after grass or maize, given by the farm (drawn with
    // the other harvests, so read off that section).
    if (!b.Zuz() && opGras + opMais > 0) {
        TXml oogst(b.Scheiding);
        OogstOverig(oogst, b);
        zet(oogst.Resultaat().find("<jnopgevenakker>true</jnopgevenakker>") != std::string::npos, "volgoogst-akker");
    }
    zet(b.VolgGrasMais + b.VolgMaisGras + b.VolgAkkerGras + b.VolgAkkerMais > 0, "volggewassen");
    zet(b.VangMaisNiet + b.VangAkkerNiet > 0, "vanggewassen");
    zet(b.Vruchtwisseling, "vruchtwisseling");
    zet(b.Wissel[0] || b.Wissel[1] || b.Wissel[2], "wisselteelt");
    zet(b.WisselBouw, "wisselbouw");
    zet(b.OvGraas, "overige-graasdieren");
    zet(b.Intensief, "intensief");
    zet(b.Vergisting, b.EigenVergister ? "vergisting-eigen" : "vergisting-extern");
    zet(b.Digestaat, "digestaat");
    zet(b.Scheiden, "scheiden");
    zet(b.Strippen, "strippen");
    zet(b.MethOxi, "methaanoxidatie");
    zet(b.Extra, "EXTRA");
    zet(b.EigenStroom, "eigen-stroom");
    zet(b.Biogas, "biogas");
    zet(b.Biogas && !b.Aardgas, "biogas-zonder-aardgas");
    zet(b.TweeMelkstallen, "twee-melkstallen");
    zet(b.Systeem[0] == 1 || b.Systeem[1] == 1, "grupstal");
    zet(b.Ams[0] > 1 || b.Ams[1] > 1, "meer-ams");
    zet(b.Screening, "screening");
    zet(b.Buiten >= 0, "buiten-vensterbereik");
    zet(b.VeenBouw && b.Regio->Grond == 2 && b.OppMais() + b.OppAkker() > 0, "veen-bouwland");
    zet(b.Loess && b.OppMais() + b.OppAkker() > 0, "loess");
    zet(b.PrimairScheiden && b.nKoe > 0, "primair-scheiden");
    zet(b.Luchtwasser && b.nKoe > 0, "luchtwasser");
    zet(b.ScheidenStalAan(), "scheiden-stal");
    zet(b.ScheidenDigestAan(), "scheiden-digestaat");
    zet(b.EigenStroAan(), "eigen-stro");
    zet(b.PercKoolstof, "koolstoftool");
    zet(b.TweeMelkstallen && b.Systeem[1] >= 3, "ams-tweede");
    zet(b.NaamZonderJaar, "naam-zonder-jaar");
    zet(b.PlanNaam.size() > 50, "naam-lang");
    zet(b.PlanNaam.find('\'') != std::string::npos, "naam-apostrof");
    zet(b.NaamNietLatin1, "naam-niet-latin1");
    zet(b.Latin1, "latin1-document");
    zet(b.Jaar == 2026, "jaar-2026");
    zet(b.ZuzTweePlannen, "twee-plannen");
    zet(b.PartijenBoven, "partijen-boven-limiet");
    zet(b.GehalteNul, "gehalte-nul");
    zet(b.GehalteLeeg, "gehalte-leeg");
    zet(b.MeterBuitenAs, "meter-buiten-as");
    zet(b.UrenBuiten && b.WeidenKoe && !b.WeidenOnbeperkt, "weide-uren-buiten");
    zet(b.PrognoseEigen, "prognose-eigen");
    zet(b.Zuz() && b.Rapport != -1, "rapport-pdf");
    zet(b.NaamGedeeld, "naam-gedeeld");
    zet(b.NaamStreepApostrof, "naam-streep-apostrof");
    zet(b.Schema == 12, "schema-12");
    zet(b.Schema == 11, "schema-11");
    return p;
}

// A document in ISO-8859-1: its declaration says so and each letter of U+0080..U+00FF is one byte
// (the generator writes no other letter outside ASCII into such a farm).
std::string Latin1(const std::string& utf8) {
    std::string uit;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            uit += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            uit += static_cast<char>(c);
        }
    }
    const std::string utf = "encoding=\"UTF-8\"";
    if (const std::size_t p = uit.find(utf); p != std::string::npos && p < 60) uit.replace(p, utf.size(), "encoding=\"ISO-8859-1\"");
    return uit;
}

}  // namespace

const char* FamilieNaam(TFamilie familie) {
    switch (familie) {
        case TFamilie::ombrisk: return "ombrisk";
        case TFamilie::zuz: return "zuz";
        case TFamilie::navigator: return "navigator";
    }
    return "?";
}

TGegenereerdeBoerderij GenereerBoerderij(std::uint64_t zaad, TFamilie familie, const TBoerderijOpties& opties) {
    TBedrijf b = TrekBedrijf(zaad, familie, opties);
    TGegenereerdeBoerderij uit;
    uit.Naam = std::string(FamilieNaam(familie)) + "_" + std::to_string(zaad);
    TLoting r(Zaad(zaad, "document"));
    TXml x(b.Scheiding);
    x.Commentaar("Gegenereerd bedrijf, zaad " + std::to_string(zaad) + ": " + Paden(b));
    const std::string dmpnaam = "proef" + std::to_string(zaad);

    if (familie == TFamilie::zuz) {
        const std::string wortel = "ZUZ0" + std::to_string(b.Schema) + "_Input";
        x.Open(wortel);
        x.Open("ZUZALG");
        x.Getal("schema", b.Schema * 100 + r.Geheel(0, 5));
        x.Tekst("dmpnaam", dmpnaam);
        x.Vlag("pdfmaken", b.Rapport != -1);
        x.Sluit("ZUZALG");
        Plan(x, b);
        if (b.ZuzTweePlannen) {
            // A second location of the farm, with a herd and land of its own and a name of its own.
            TBedrijf tweede = TrekBedrijf(zaad ^ 0x5A5A5A5AULL, familie, opties, b.Schema);
            tweede.Zaad = b.Zaad ^ 0x5A5A5A5AULL;
            tweede.Jaar = b.Jaar;
            tweede.PlanNaam = b.PlanNaam + " locatie 2";
            Plan(x, tweede);
        }
        x.Sluit(wortel);
    } else if (familie == TFamilie::navigator) {
        // The year so far (the actual set, its flows a share of the year) and the prognosis.
        b.Dagnr = r.Geheel(60, 300);
        const std::string wortel = "QF0" + std::to_string(b.Schema) + "_Input";
        x.Open(wortel);
        x.Open("QFALG");
        x.Getal("schema", b.Schema * 100);
        x.Tekst("plannaam", b.PlanNaam);
        x.Tekst("dmpnaam", dmpnaam);
        x.Vlag("optie_mestcheck", false);
        x.Sluit("QFALG");
        x.Open("NAVIGATOR");
        const double gve = b.nKoe + 0.5 * b.nPink;
        for (int w = 0; w < r.Geheel(1, 3); ++w) {
            x.Open("NavigatorWaarden");
            x.Getal("Dagnummer", std::max(1, b.Dagnr - 91 * (2 - w)));
            x.Open("Hoofdmeters");
            const std::pair<const char*, double> hoofd[] = {
                {"mestafzet_n", gve * r.Uniform(30, 50)}, {"mestafzet_p2o5", gve * r.Uniform(2, 5)},
                {"ammoniak_ha", r.Uniform(40, 70)},      {"ammoniak_gve", r.Uniform(20, 35)},
                {"co2bedr_tot", r.Uniform(850, 1100)},   {"co2bedr_ch4", r.Uniform(450, 600)},
                {"co2melk_tot", r.Uniform(750, 950)},    {"co2melk_ch4", r.Uniform(330, 420)},
                {"fosfaat_recht", b.nKoe * 40.0},        {"fosfaat_prod", b.nKoe * r.Uniform(38, 44)}};
            for (const auto& [tag, w2] : hoofd) x.Getal(tag, w2);
            x.Sluit("Hoofdmeters");
            x.Open("Submeters");
            const std::pair<const char*, double> sub[] = {
                {"rantsoen_re", r.Uniform(160, 180)}, {"rantsoen_p", r.Uniform(3.8, 4.3)},  {"voerbenut_n", r.Uniform(22, 28)},
                {"voerbenut_p", r.Uniform(28, 36)},   {"zuzvoordeel_n", r.Uniform(-8, 8)},  {"zuzvoordeel_p", r.Uniform(-6, 8)},
                {"jvper10mk", r.Uniform(6, 8)},       {"urenweiden", r.Uniform(0, 1500)},   {"aandeelmais", r.Uniform(10, 35)},
                {"voermelkeff", r.Uniform(1.0, 1.2)}, {"afvoerkoeien", r.Uniform(10, 30)},  {"melkprodkoe", b.MelkPerKoe},
                {"melkvee_nkoe", b.nKoe * 1.0},       {"melkvee_npink", b.nPink * 1.0},      {"melkvee_nkalf", b.nKalf * 1.0},
                {"tan_productie", b.nKoe * r.Uniform(50, 60)}, {"ch4_pensferm", b.nKoe * r.Uniform(80, 90)}};
            for (const auto& [tag, w2] : sub) {
                // The feed efficiency of the last set typed without its point: 104 for 1.04.
                const bool buitenAs = b.MeterBuitenAs && w == 0 && tag == std::string_view("voermelkeff");
                x.Getal(tag, buitenAs ? Rond(w2, 2) * 100 : w2, tag == std::string_view("rantsoen_p") || tag == std::string_view("voermelkeff") ? 2 : 1);
            }
            x.Sluit("Submeters");
            x.Sluit("NavigatorWaarden");
        }
        // The targets, inside the window's ranges; the ammonia per ha below its floor of 40
        // when asked.
        x.Open("NavigatorDoel");
        x.Getal("mestafzet_n", Rond(gve * r.Uniform(25, 45), 0));
        x.Getal("mestafzet_p2o5", Rond(gve * r.Uniform(1, 4), 0));
        x.Getal("ammoniak_ha", b.Buiten == 1 ? r.Geheel(30, 39) : r.Geheel(41, 75));
        x.Getal("ammoniak_gve", r.Geheel(15, 35));
        x.Getal("co2bedr_tot", r.Geheel(820, 2100));
        x.Getal("co2bedr_ch4", r.Geheel(420, 1300));
        x.Getal("co2melk_tot", r.Geheel(650, 1700));
        x.Getal("co2melk_ch4", r.Geheel(380, 1000));
        x.Sluit("NavigatorDoel");
        x.Sluit("NAVIGATOR");
        TBedrijf act = b;
        act.Stroom = b.Dagnr / 365.0;
        Plan(x, act);
        TBedrijf prog = b;
        prog.Prognose = true;
        if (b.PrognoseEigen) {
            // The prognosis with measures of its own: more milk per cow, other lots, and the cows
            // out in the field where the year so far kept them in.
            prog.MelkPerKoe = Rond(b.MelkPerKoe * 1.04, 0);
            prog.VoerZaad = b.Zaad ^ 0xC0FFEEULL;
            if (!prog.WeidenKoe) prog.WeidenKoe = true, prog.Zstv = false;
        }
        Plan(x, prog);
        x.Sluit(wortel);
    } else {
        const bool inDocument = r.Kans(0.25), alsBestand = r.Kans(0.2);
        const int historie = opties.Historie >= 0 ? opties.Historie : inDocument ? 1 : alsBestand ? 2 : 0;
        const int jaren = historie == 0 ? 0 : r.Geheel(1, 2);
        // A year before has less milk and feed, so that no year's figures are another's.
        auto historieJaar = [&](int nr) {
            TBedrijf h = b;
            h.Stroom = 1 - 0.035 * nr;
            h.Jaar = b.Jaar - nr;
            // A name without the year is every year's.
            if (!b.NaamZonderJaar) h.PlanNaam = b.PlanNaam.substr(0, b.PlanNaam.size() - 4) + std::to_string(h.Jaar);
            h.Historie1.clear(), h.Historie2.clear();
            h.VorigJaarEind = nullptr;
            if (b.HistAnder) {
                // Another herd on other land, with other lots: a farm that grew into this year.
                h.nKoe = static_cast<int>(b.nKoe * (1 - 0.06 * nr));
                h.nPink = static_cast<int>(b.nPink * (1 - 0.05 * nr)) + 2;
                for (auto* land : {&h.Gras, &h.Mais})
                    for (double& ha : *land) ha = Rond(ha * (1 - 0.04 * nr), 2);
                h.VoerZaad = Zaad(b.Zaad, "voer-historie" + std::to_string(nr));
            }
            if (b.HistOngeldig && nr == jaren) h.StalPinkExtra = 3;
            return h;
        };
        const TBedrijf vorig = jaren > 0 ? historieJaar(1) : b;
        if (b.HistVoorraad && jaren > 0) b.VorigJaarEind = &vorig;
        const std::string rapportPaden = b.Rapport == -1 ? "" : b.Rapport == -2 ? " rapport-alle" : " rapport-" + std::to_string(b.Rapport);

        auto kop = [&](TXml& d, bool rapport) {
            d.Open("ZRALG");
            d.Getal("schema", b.Schema * 100 + r.Geheel(0, 10));
            d.Open("Rapport");
            // The farm's report choice: none, an own selection of pages, a standard one, or all.
            const int keuze = rapport ? b.Rapport : -1;
            d.Vlag("allerapporten", keuze == -2);
            d.Getal("rapportnr", keuze == -2 ? -1 : keuze);
            int pagina = 0;
            for (const char* g : {"bas", "bed"})
                for (int i = 1; i <= 5; ++i) d.Vlag(g + std::to_string(i), keuze == 0 && (pagina++ + b.Zaad) % 3 == 0);
            for (const char* g : {"vee", "mst", "bod", "voe"})
                for (int i = 1; i <= 3; ++i) d.Vlag(g + std::to_string(i), keuze == 0 && (pagina++ + b.Zaad) % 3 == 0);
            d.Sluit("Rapport");
            d.Tekst("dmpnaam", dmpnaam);
            d.Vlag("optie_mestcheck", false);
            d.Vlag("release_pilot", false);
            d.Sluit("ZRALG");
        };
        const std::string wortel = "ZR0" + std::to_string(b.Schema) + "_Input";
        x.Open(wortel);
        kop(x, true);
        for (int nr = 1; nr <= jaren; ++nr) {
            TBedrijf h = historieJaar(nr);
            TXml d(b.Scheiding);
            d.Open(wortel);
            kop(d, false);
            Plan(d, h);
            d.Sluit(wortel);
            uit.HistorieJaren.push_back(d.Resultaat());
            if (historie != 2) continue;
            const std::string naam = uit.Naam + "_" + std::to_string(h.Jaar) + ".xml";
            // Named as the machine that wrote it had it, or by its name alone: the file lies
            // beside the document either way.
            (nr == 1 ? b.Historie1 : b.Historie2) = r.Kans(0.5) ? naam : "C:\\Bedrijven\\" + naam;
            uit.Historie.push_back({naam, d.Resultaat()});
        }
        Plan(x, b);
        if (historie == 1)
            for (int nr = 1; nr <= jaren; ++nr) {
                TBedrijf h = historieJaar(nr);
                h.HistorieNr = nr;
                Plan(x, h);
            }
        x.Sluit(wortel);
        if (historie > 0) {
            uit.Paden = Paden(b) + (historie == 1 ? " historie-in-document" : " historie-als-bestand") + std::to_string(jaren);
            if (b.HistAnder) uit.Paden += " historie-ander-bedrijf";
            if (b.HistVoorraad) uit.Paden += " historie-voorraden-gelijk";
            if (b.HistOngeldig) uit.Paden += " historie-ongeldig";
            if (b.NaamZonderJaar) uit.Paden += " naam-gedeeld-met-historie";
        }
        if (uit.Paden.empty()) uit.Paden = Paden(b);
        uit.Paden += rapportPaden;
    }
    if (uit.Paden.empty()) uit.Paden = Paden(b);
    uit.Tekst = x.Resultaat();
    if (b.Latin1) {
        uit.Tekst = Latin1(uit.Tekst);
        for (std::string& h : uit.HistorieJaren) h = Latin1(h);
        for (TBoerderijBestand& h : uit.Historie) h.Tekst = Latin1(h.Tekst);
    }
    return uit;
}

}  // namespace tolvane::test
