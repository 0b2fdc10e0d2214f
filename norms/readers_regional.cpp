// Readers of the regional values that depend on the farm's postcode. Every value that comes from
// input (postcode, regional code) reaches the database as a bound parameter.

#include <mutex>
#include <string>
#include <vector>

#include "model/encoding.h"
#include "model/numbers.h"
#include "norms/norms_readers.h"
#include "norms/reader_support.h"

namespace tolvane {

using namespace lezers;

namespace {

// A table step: whatever goes wrong inside (no row, a missing table or column, an unreadable
// value) becomes the one message that names the table and the key.
template <typename F>
void Stap(const std::string& melding, F&& werk) {
    // Only EFout is translated; an exception of another type passes unchanged. The original text
    // is lost here, which is why the weather step has its own handler.
    try {
        werk();
    } catch (const EFout&) {
        throw EFout(melding);
    }
}

// Makes a missing row take the same way out as a failed read. Its text does not reach the caller,
// since the calls stand inside Stap, which replaces it.
[[noreturn]] void GeenRij() { throw EFout("geen rij"); }

// The prefix in the column names lets one row of Regio_Waarden carry both these values and the
// Hoog ones. The share, aandeel, is left out because the readers set it separately.
constexpr TVeldRij KustKolommen[] = {
    TOLVANE_KOLOM("Kust_grond_dom", RecNormen_Kust, grond_dom),
    TOLVANE_KOLOM("Kust_grond_dek", RecNormen_Kust, grond_dek),
    TOLVANE_KOLOM("Kust_profi_dom", RecNormen_Kust, profi_dom),
    TOLVANE_KOLOM("Kust_profi_dek", RecNormen_Kust, profi_dek),
    TOLVANE_KOLOM("Kust_arche_dom", RecNormen_Kust, arche_dom),
    TOLVANE_KOLOM("Kust_arche_dek", RecNormen_Kust, arche_dek),
    TOLVANE_KOLOM("Kust_slootafst", RecNormen_Kust, slootafst),
    TOLVANE_KOLOM("Kust_maaiveld", RecNormen_Kust, maaiveld), TOLVANE_KOLOM("Kust_zompeil", RecNormen_Kust, zompeil),
    TOLVANE_KOLOM("Kust_winpeil", RecNormen_Kust, winpeil), TOLVANE_KOLOM("Kust_maatregel", RecNormen_Kust, maatregel),
    TOLVANE_KOLOM("Kust_drainondw", RecNormen_Kust, drainondw),
    TOLVANE_KOLOM("Kust_draindruk", RecNormen_Kust, draindruk), TOLVANE_KOLOM("Kust_co2", RecNormen_Kust, co2),
};
// As with KustKolommen, aandeel is not included, so reading these columns never changes the share.
constexpr TVeldRij HoogKolommen[] = {
    TOLVANE_KOLOM("Hoog_grond_dom", RecNormen_Hoog, grond_dom),
    TOLVANE_KOLOM("Hoog_grond_dek", RecNormen_Hoog, grond_dek),
    TOLVANE_KOLOM("Hoog_ontw_dom", RecNormen_Hoog, ontw_dom), TOLVANE_KOLOM("Hoog_ontw_dek", RecNormen_Hoog, ontw_dek),
    TOLVANE_KOLOM("Hoog_co2", RecNormen_Hoog, co2),
};

// Used for the regional row and again for postcode_organB, so both sources get the same trimming.
// Trimming has to follow the reading, as it works on the stored texts.
void LeesKust(const TNormenQuery& q, RecNormen_Kust& kust) {
    LeesKolommenAltijd(q, kust, KustKolommen);
    kust.grond_dom = Trim(kust.grond_dom);
    kust.profi_dom = Trim(kust.profi_dom);
    kust.arche_dom = Trim(kust.arche_dom);
}

// The weather rows of the zones read last, per unchanged file: every farm of a zone has the
// same, and reading them is most of reading a postcode's regional values. Several stores may
// read at once.
class TWeerPerZone {
public:
    // Path, file identity and zone must all match. The data is copied while the lock is held, so
    // no reference into zones_ gets out that a later Bewaar could invalidate. On a miss weer is
    // left alone.
    bool Neem(const std::string& pad, const TNormenBestandId& id, std::int32_t zone, ArrWeerdata& weer) {
        std::lock_guard slot(mutex_);
        for (const auto& z : zones_)
            if (z.Zone == zone && z.Id == id && z.Pad == pad) {
                weer = z.Weer;
                return true;
            }
        return false;
    }
    // An older entry for the same file and zone also goes, so when two threads both missed and
    // read the same zone, the second replaces the first and no duplicate remains.
    void Bewaar(const std::string& pad, const TNormenBestandId& id, std::int32_t zone, const ArrWeerdata& weer) {
        std::lock_guard slot(mutex_);
        // A file changed since is never read from again.
        std::erase_if(zones_, [&](const TZone& z) { return z.Pad == pad && (!(z.Id == id) || z.Zone == zone); });
        // New entries go to the back, so the front one was stored longest ago; being used does not
        // move an entry. With 16 zones held, storing a 17th drops the first.
        if (zones_.size() >= MaxZones) zones_.erase(zones_.begin());
        zones_.push_back({pad, id, zone, weer});
    }

private:
    struct TZone {
        std::string Pad;
        TNormenBestandId Id;
        std::int32_t Zone = 0;
        ArrWeerdata Weer;
    };
    static constexpr std::size_t MaxZones = 16;
    std::mutex mutex_;
    std::vector<TZone> zones_;
};

// Never destroyed: a store that outlives the other statics can still read.
TWeerPerZone& WeerPerZone() {
    // Initialising a local static happens once, even when several threads arrive here together.
    static auto* weer = new TWeerPerZone;
    return *weer;
}

}  // namespace

// Outside 1000 to 9999 there is no lookup and the result is "NL". A postcode inside that range
// must have a row: without one this throws and does not fall back to "NL".
std::string TdmdNormen::GetProvincie(std::int32_t aPC4) {
    std::string provincie = "NL";
    if (aPC4 < 1000 || aPC4 > 9999) return provincie;
    Stap("Problemen met lezen van tabel Postcode_Prov voor postcode=" + std::to_string(aPC4), [&] {
        // Both conditions use the same parameter, so one bind is enough. The limits are inclusive
        // and only the first row is used, so the ranges in the table should not overlap.
        TNormenQuery q(db_, "Select * FROM postcode_prov WHERE (pc4_min <= ?1) AND (pc4_max >= ?1)");
        q.BindGetal(1, aPC4);
        if (!q.Volgende()) GeenRij();
        AlsGezet(q["ProvCode"], provincie);
    });
    return provincie;
}

// Callers that already know the province pass it to save a query; null means it is looked up here,
// and only for NL with a postcode. Thus NL with 0 gives LAND_NL, while NL with 500 gives PROV_NL,
// because GetProvincie returns "NL" for it. For EU and NW the postcode plays no part.
std::string TdmdNormen::RegioCode(std::string_view aLand, std::int32_t aPC4, const std::string* provincie) {
    if (aLand == "EU") return "REGIO_EU";
    if (aLand == "NW") return "LAND_NW";
    if (aLand == "NL") {
        if (aPC4 == 0) return "LAND_NL";
        return "PROV_" + (provincie ? *provincie : GetProvincie(aPC4));
    }
    throw EFout("Onbekende landcode: " + std::string(aLand));
}

void TdmdNormen::VulNormenPC4_Div(RecNormenPC4_Div& aNormenDiv, std::string_view aLand, std::int32_t aPC4) {
    Bewaakt<EFout>("DbNormen.VulNormenPC4_Div - ", [&] {
        // The record is reset first and Postcode4 is written last, so after a failure the postcode
        // still has its default, even if Provcode has been filled.
        aNormenDiv = {};
        aNormenDiv.Provcode = GetProvincie(aPC4);
        std::string regio = RegioCode(aLand, aPC4, &aNormenDiv.Provcode);
        Stap("Problemen met lezen van tabel Depositie voor regio=" + regio, [&] {
            TNormenQuery q(db_, "Select * FROM Depositie WHERE regiocode = ?1");
            q.BindTekst(1, regio);
            // The region must have a row; its absence counts as a failed step.
            if (!q.Volgende()) GeenRij();
            AlsGezet(q["depositie_n"], aNormenDiv.Depositie_N);
        });
        aNormenDiv.Postcode4 = aPC4;
    });
}

void TdmdNormen::VulNormenPC4_Bod(RecNormenPC4_Bod& aNormenBod, std::string_view aLand, std::int32_t aPC4) {
    Bewaakt<EFout>("DbNormen.VulNormenPC4_Bod - ", [&] {
        aNormenBod = {};
        std::string postcode = std::to_string(aPC4);
        // Looked up once and handed to RegioCode, which would otherwise query it again. This
        // happens for each country, so a postcode in range needs a province row even when the
        // region does not depend on it.
        std::string provincie = GetProvincie(aPC4);
        std::string regio = RegioCode(aLand, aPC4, &provincie);
        // The regional values go in first as a base; the postcode step after it may replace them.
        Stap("Problemen met lezen van tabel Regio_Waarden voor regio=" + regio, [&] {
            TNormenQuery q(db_, "Select * FROM Regio_Waarden WHERE regiocode = ?1");
            q.BindTekst(1, regio);
            if (!q.Volgende()) GeenRij();
            aNormenBod.BodemSOC_G = Getal(q, "SOC_Gras");
            aNormenBod.BodemSOC_B = Getal(q, "SOC_Bouw");
        });
        Stap("Problemen met lezen van tabel Postcode_SOC voor postcode=" + postcode, [&] {
            TNormenQuery q(db_, "Select * FROM Postcode_SOC WHERE pc4 = ?1");
            q.BindTekst(1, postcode);
            // Having no row is normal here, unlike in the regional step: the lambda ends and the
            // regional values stand.
            if (!q.Volgende()) return;
            // Only a positive postcode value replaces the regional one.
            float gras = Getal(q, "SOC_Gras"), bouw = Getal(q, "SOC_Bouw");
            // Each value is judged by itself: with 0 for grass and 2.5 for arable land, only
            // BodemSOC_B is replaced.
            if (gras > 0) aNormenBod.BodemSOC_G = gras;
            if (bouw > 0) aNormenBod.BodemSOC_B = bouw;
        });
        aNormenBod.Postcode4 = aPC4;
    });
}

void TdmdNormen::VulNormenPC6_Bod(RecNormenPC6_Bod& aNormenBod, std::string_view aLand, std::string_view aPC6) {
    Bewaakt<EFout>("DbNormen.VulNormenPC6_Bod - ", [&] {
        aNormenBod = {};
        // The keys in the pc6 columns are compared with this form, so "1234 ab" is looked up as
        // "1234AB".
        std::string postcode = VerwijderSpaties(HoofdLetters(aPC6));
        // A shorter text gives what there is, and an empty one gives an empty result; position 0
        // is valid for both.
        std::string vier = postcode.substr(0, 4);
        long long getal = 0;
        // If the first four characters are no number, 0 is used. For NL that leads to LAND_NL, so
        // an unusable postcode gets the national values and not an error.
        std::int32_t nummer = LeesGeheel(vier, getal) ? static_cast<std::int32_t>(getal) : 0;
        std::string regio = RegioCode(aLand, nummer);
        Stap("Problemen met lezen van tabel Regio_Waarden voor regio=" + regio, [&] {
            TNormenQuery q(db_, "Select * FROM Regio_Waarden WHERE regiocode = ?1");
            q.BindTekst(1, regio);
            if (!q.Volgende()) GeenRij();
            aNormenBod.BodemLutum = Getal(q, "Bodem_Lutum");
            // The regional step reads no column for this one, so it stays 0 unless Postcode_Moerig
            // has a row.
            aNormenBod.CorfacMoer = 0;
            aNormenBod.OrganKust.aandeel = Getal(q, "Kust_aandeel");
            aNormenBod.OrganHoog.aandeel = Getal(q, "Hoog_aandeel");
            LeesKust(q, aNormenBod.OrganKust);
            LeesKolommenAltijd(q, aNormenBod.OrganHoog, HoogKolommen);
        });
        // Each postcode table overrides the regional values when it has a row for the postcode.
        auto perPostcode = [&](std::string_view tabel, std::string_view melding, const std::string& sleutel,
                               auto&& lees) {
            // The argument sleutel appears only in the message; the query always uses the full
            // postcode. A missing row is no error and keeps the regional values.
            Stap("Problemen met lezen van tabel " + std::string(melding) + " voor postcode=" + sleutel, [&] {
                // A table name cannot be a bound parameter, so it is joined into the statement. It
                // must therefore stay one of the fixed names below and never come from input.
                TNormenQuery q(db_, "Select * FROM " + std::string(tabel) + " WHERE pc6 = ?1");
                q.BindTekst(1, postcode);
                if (q.Volgende()) lees(q);
            });
        };
        perPostcode("Postcode_Lutum", "Postcode_Lutum", vier,
                    [&](TNormenQuery& q) { aNormenBod.BodemLutum = Getal(q, "Clay_content"); });
        perPostcode("Postcode_Moerig", "Postcode_Moerig", vier,
                    [&](TNormenQuery& q) { aNormenBod.CorfacMoer = Getal(q, "correctie_moerig"); });
        perPostcode("postcode_organA", "Postcode_organA", postcode, [&](TNormenQuery& q) {
            // Both shares are read before either is stored, so a failing second column does not
            // leave a mix of postcode and regional shares.
            float kust = Getal(q, "Kust_aandeel"), hoog = Getal(q, "Hoog_aandeel");
            aNormenBod.OrganKust.aandeel = kust;
            aNormenBod.OrganHoog.aandeel = hoog;
        });
        perPostcode("postcode_organB", "Postcode_organB", postcode,
                    [&](TNormenQuery& q) { LeesKust(q, aNormenBod.OrganKust); });
        // Tables A, B and C are independent: A sets only the shares, B only the Kust fields and C
        // only the Hoog fields, so a postcode may occur in some of them and not in others.
        perPostcode("postcode_organC", "Postcode_organC", postcode,
                    [&](TNormenQuery& q) { LeesKolommenAltijd(q, aNormenBod.OrganHoog, HoogKolommen); });
        // Keeps the postcode as it was passed in, not the form used for the lookups.
        aNormenBod.Postcode6 = std::string(aPC6);
    });
}

void TdmdNormen::VulNormenPC4_Met(RecNormenPC4_Met& aNormenMet, std::string_view aLand, std::int32_t aPC4) {
    Bewaakt<EFout>("DbNormen.VulNormenPC4_Weer - ", [&] {
        aNormenMet = {};
        std::string postcode = std::to_string(aPC4);
        std::string provincie = GetProvincie(aPC4);
        std::string regio = RegioCode(aLand, aPC4, &provincie);
        Stap("Problemen met lezen van tabel Regio_Waarden voor regio=" + regio, [&] {
            TNormenQuery q(db_, "Select * FROM Regio_Waarden WHERE regiocode = ?1");
            q.BindTekst(1, regio);
            if (!q.Volgende()) GeenRij();
            aNormenMet.WeerzoneID = q["WeerzoneID"].AlsInteger();
        });
        Stap("Problemen met lezen van tabel Postcode_Zone voor postcode=" + postcode, [&] {
            TNormenQuery q(db_, "Select * FROM Postcode_Zone WHERE pc4 = ?1");
            q.BindTekst(1, postcode);
            // A row for the postcode replaces the zone of the region. The final zone has to be
            // known before the weather is looked up.
            if (q.Volgende()) aNormenMet.WeerzoneID = q["ZoneID"].AlsInteger();
        });
        // The weather step keeps what went wrong behind the table and the zone.
        std::string zone = std::to_string(aNormenMet.WeerzoneID);
        // A hit skips the Weerdata query. The early return also skips the last line of this block,
        // so Postcode4 has to be set here too.
        if (WeerPerZone().Neem(db_.Pad(), db_.BestandId(), aNormenMet.WeerzoneID, aNormenMet.Weerdata)) {
            aNormenMet.Postcode4 = aPC4;
            return;
        }
        try {
            Arr<bool, EersteWeerjaar, LaatsteWeerjaar> gevonden;
            // In key order the rows come straight from the table's index, not sorted afterwards;
            // each month is stored once, so the order does not change what is read.
            TNormenQuery q(db_, "Select * FROM Weerdata WHERE ZoneID = ?1 ORDER BY Jaar, Maand");
            q.BindGetal(1, aNormenMet.WeerzoneID);
            while (q.Volgende()) {
                auto jaar = q["Jaar"], maand = q["Maand"];
                // A null year or month becomes -1, which lies outside both ranges, so the row is
                // skipped by the test below.
                std::int32_t y = jaar.IsNull() ? -1 : jaar.AlsInteger();
                std::int32_t m = maand.IsNull() ? -1 : maand.AlsInteger();
                if (!ArrWeerdata::InBereik(y) || m < 1 || m > 12) continue;
                // One usable month is enough to mark a year as present; missing months are not
                // noticed.
                gevonden[y] = true;
                auto& w = aNormenMet.Weerdata[y];
                AlsGezet(q["Temperatuur"], w.Temperatuur[m]);
                AlsGezet(q["Neerslagsom"], w.Neerslagsom[m]);
                AlsGezet(q["Verdampsom"], w.Verdampsom[m]);
            }
            // Each year of the range needs at least one row. The first year without one is named
            // in the message.
            for (int y = EersteWeerjaar; y <= LaatsteWeerjaar; ++y)
                if (!gevonden[y]) throw EFout("Weerjaar niet gevonden in tabel: weerjaar=" + std::to_string(y));
            // Stored only after the check on years, so a zone that failed is read again next time
            // and never served from memory.
            WeerPerZone().Bewaar(db_.Pad(), db_.BestandId(), aNormenMet.WeerzoneID, aNormenMet.Weerdata);
        } catch (const EFout& e) {
            throw EFout("Problemen met lezen van tabel Weerdata voor ZoneID=" + zone + "\n" + e.what());
        }
        aNormenMet.Postcode4 = aPC4;
    });
}

}  // namespace tolvane
