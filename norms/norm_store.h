#pragma once
// The norm store: every reference value of the calculation, read once from the norms database,
// and the regional values of the postcode asked for last. The desktop program fills one at start;
// each library call creates and fills its own, sharing the tables of the stores of the same file
// before it. Apart from the four regional records nothing changes after filling. One thread at a
// time; keep it on the heap (it is large).

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/code_tables.h"
#include "model/enums.h"
#include "model/messages.h"
#include "norms/feed_norms.h"
#include "norms/ghg_norms.h"
#include "norms/norm_records.h"
#include "norms/norms_db.h"

namespace tolvane {

class TdmdNormen;

class TNormen {
public:
    // Opens the norms file read-only (a missing file raises EFout naming it); every table is
    // empty and every regional record holds postcode 0 until filled.
    explicit TNormen(const std::string& pad = StandaardNormenPad());
    ~TNormen();
    TNormen(const TNormen&) = delete;
    TNormen& operator=(const TNormen&) = delete;

    // Fills every table from the database. Any failure raises
    // "Problemen met vullen van de normen: " LF and the failing reader's message; the steps
    // after it do not run. A second call fills the store anew. A fill of a file that another
    // store of the process has filled from already, unchanged since and with the same decimal
    // separator, takes that store's tables without reading (AantalQueries stays as it was).
    void VulNormen();

    TdmdNormen& DataNormen() { return *FDataNormen; }

    // --- messages -----------------------------------------------------------------------
    // The list of this store's messages: a lookup of the store, of its feed and greenhouse-gas
    // norms or of the feed formulas that does not find its code or number sends to it, so do the
    // readers while they fill the store, and so does a code lookup of a caller that has no run
    // list of its own (the conversion). Through MeldingMetLijst: inside a library (run mode 3)
    // the texts are only kept here, in order, for the owner to read and clear; in the other modes
    // they become a dialog or a log line as every message does, and this list stays empty.
    const TMeldingen& Meldingen() const { return FMeldingen; }
    void WisMeldingen() { FMeldingen.clear(); }
    // Where lookups send to; the lookups of a const store send as well.
    TMeldingen* MeldLijst() const { return &FMeldingen; }

    // Statements run on the norms file since the store was created.
    std::int64_t AantalQueries() const;

    // --- regional values ----------------------------------------------------------------
    // Each record is read again only for another land code ("NL", "EU", "NW") or postcode: the
    // land chooses the regional rows, so a farm of another land with the postcode of the farm
    // before it gets its own land's values. A failing read passes the reader's error on and
    // leaves the record empty, so the next request reads again. No postcode (number 0, six
    // characters that IsGeldigePostcode refuses) empties the record without reading, so no
    // Dutch farm sees the values of the farm before it; a number outside 1000..9999 reads the
    // national rows; "EU" and "NW" have regional rows of their own and are read with any
    // postcode.
    void VulNormenPC4_Div(std::string_view aLand, std::int32_t aPC4);
    void VulNormenPC4_Bod(std::string_view aLand, std::int32_t aPC4);
    void VulNormenPC6_Bod(std::string_view aLand, std::string_view aPC6);
    void VulNormenPC4_Met(std::string_view aLand, std::int32_t aPC4);
    // Empties the four regional records (for a plan without regional norms).
    void LeegRegioNormen();
    // Whether the four regional records hold values read from the norms file.
    bool HeeftRegioNormen() const;
    // Whether no regional record holds values read for another postcode than this one (upper
    // case, blanks removed, its first four characters the number, as the completion asks): what
    // the calculation reads of them then belongs to the farm of this postcode or is empty.
    bool RegioNormenVan(std::string_view aPostcode) const;
    std::string GetProvincie(std::int32_t aPC4);

    // --- reference groups ---------------------------------------------------------------
    // Codes and names of the groups in slot order; both lists are emptied first.
    void GetRefGroepen(std::vector<std::string>& aStrCode, std::vector<std::string>& aStrNaam) const;
    // The value of a name in a group, both ignoring case; raises "Normen: groepnaam niet
    // gevonden: " or "Normen: veldnaam niet gevonden: " with the name asked for. GetNormR reads
    // the text as a number, 0 when it is none.
    float GetNormR(std::string_view aGroepCode, std::string_view aVeldNaam) const;
    std::string GetNormS(std::string_view aGroepCode, std::string_view aVeldNaam) const;
    // The number of the fill the store holds, unique in the process: another fill, also a failed
    // one, has another number; stores that share a fill share it. Until this number changes, the
    // same group, field name and decimal separator give the same GetNormR, so a caller may keep it.
    std::uint64_t VullingNr() const { return FVulling->Nr; }

    // --- housing ------------------------------------------------------------------------
    // Position 1..41 of a dairy housing code; 41 for an empty code and, after the message
    // "StalIndexMelkvee: Onbekende stalcode: ", for a code not in the table.
    std::int32_t StalIndexMelkvee(std::string_view aCode) const;
    // Whether StalIndexMelkvee finds `aCode` without a message: an empty code or one in the table.
    bool KentStalMelkvee(std::string_view aCode) const;
    RecStalMelkvee StalCodeToStalMlkv(std::string_view aCode) const;
    bool StalMetLuchtwasser(std::string_view aCode) const;
    std::string StalCodeToOwCode(std::string_view aCode) const;
    std::string StalCodeToStalNaam(std::string_view aCode) const;
    static std::string OwCodeToStalCode(std::string_view aCode);
    static std::string StalNaamToStalCode(std::string_view aNaam);
    // The number a housing code carries after "HA1_" or "HA2_"; 100 when it carries none.
    static std::int32_t StalCodeNr(std::string_view aCode);
    // Position of an intensive stall code in category 1..7 (another category raises); the
    // category's standard stall for an empty code and, after a message, for an unknown one.
    std::int32_t StalNrIntensief(std::int32_t aCatNr, std::string_view aCode) const;
    RecStalIntensief StalCodeToStalInt(std::int32_t aCatNr, std::string_view aCode) const;

    // --- manure, fertiliser and field operations ---------------------------------------
    float Norm_Mest(TomSoort aMestCat, TMestVal aMestVal) const;
    // kg N or P2O5 per tonne of the thin or thick fraction of separated standard slurry.
    float Mest_ScheidenNorm(TomSoort aMest, Tmineraal aMin, float aScheidRndDs, float aScheidDikDs) const;
    RecKunstMest Norm_Kunstmest(std::string_view aCode) const;
    std::string KunstmestCodeToNaam(std::string_view aCode) const;
    std::string KunstmestNaamToCode(std::string_view aNaam) const;
    RecEneAmo GetMechEneAmo(std::string_view aMechCod, std::string_view aSpecCod) const;
    // The same row without a message: nullptr for a pair the table does not hold. Valid while the
    // store holds its fill.
    const RecEneAmo* VindMechEneAmo(std::string_view aMechCod, std::string_view aSpecCod) const;

    // --- excretion ----------------------------------------------------------------------
    // The table of a calculation year: 2024 and before, or 2025 and after.
    const RecNormenExcretie& ExcretieTabel(std::int32_t aJaar) const;
    std::int32_t MlkIndex(std::int32_t aJaar, std::int32_t aMelk) const;
    float Zoek_Excretie_Drijf_N(std::int32_t aJaar, float aMelk, float aUreum) const;
    float Zoek_Excretie_Vast_N(std::int32_t aJaar, float aMelk, float aUreum) const;
    float Zoek_Excretie_P2O5(std::int32_t aJaar, float aMelk) const;
    float Zoek_Excretie_P(std::int32_t aJaar, float aMelk) const;
    float Zoek_ExcretieMk_Drijf_M3(std::int32_t aJaar, float aMelk) const;
    float Zoek_ExcretieMk_Vast_M3(std::int32_t aJaar, float aMelk) const;
    float Zoek_ExcretieMk_Drijf_Ton(std::int32_t aJaar, float aMelk) const;
    float Zoek_ExcretieMk_Vast_Ton(std::int32_t aJaar, float aMelk) const;
    // Young stock: aDier 2 heifer, 3 calf; another value raises the array's index error.
    float Zoek_ExcretieJv_Drijf_N(std::int32_t aJaar, std::int32_t aDier) const;
    float Zoek_ExcretieJv_Vast_N(std::int32_t aJaar, std::int32_t aDier) const;
    float Zoek_ExcretieJv_P2O5(std::int32_t aJaar, std::int32_t aDier) const;
    float Zoek_ExcretieJv_P(std::int32_t aJaar, std::int32_t aDier) const;
    float Zoek_ExcretieJv_Drijf_M3(std::int32_t aJaar, std::int32_t aDier) const;
    float Zoek_ExcretieJv_Vast_M3(std::int32_t aJaar, std::int32_t aDier) const;
    float Zoek_ExcretieJv_Drijf_Ton(std::int32_t aJaar, std::int32_t aDier) const;
    float Zoek_ExcretieJv_Vast_Ton(std::int32_t aJaar, std::int32_t aDier) const;

    // --- the tables, read only ----------------------------------------------------------
    const ars_groep& Ref_GroepCodes() const { return FVulling->FRef_GroepCodes; }
    const ars_groep& Ref_GroepNamen() const { return FVulling->FRef_GroepNamen; }
    const std::vector<std::string>& Ref_FieldNames() const { return FVulling->FRef_FieldNames; }
    // Every value as text, made at the first call after a fill.
    const arl_groep& Ref_Fieldvalues() const;
    const RecNormenExcretie& Normen_Excretie_2024() const { return FVulling->FNormen_Excretie_2024; }
    const RecNormenExcretie& Normen_Excretie_2025() const { return FVulling->FNormen_Excretie_2025; }
    const ArrNormenMest& Normen_Mest() const { return FVulling->FNormen_Mest; }
    const ArrNormenStallen& Normen_Stallen() const { return FVulling->FNormen_Stallen; }
    const RecNormenGrasMais& Normen_GrasMais() const { return FVulling->FNormen_GrasMais; }
    const RecNormenUitspoel& Normen_Uitspoel() const { return FVulling->FNormen_Uitspoel; }
    const RecNormen_NH3& Normen_NH3() const { return FVulling->FNormen_NH3; }
    const ArrNormenOvGraas& Normen_OvGraas() const { return FVulling->FNormen_OvGraas; }
    const ArrNormenIntensief& Normen_Intensief() const { return FVulling->FNormen_Intensief; }
    const ArrNormenAkkerbouw& Normen_Akkerbouw() const { return FVulling->FNormen_Akkerbouw; }
    const TNormen_GHG& Normen_GHG() const { return FNormen_GHG; }
    const ArrScreening& Normen_Screening() const { return FVulling->FNormen_Screening; }
    const ArrMechEne& Normen_MechEne() const { return FVulling->FNormen_MechEne; }
    const TNormen_Voer& Normen_Voer() const { return FVulling->FNormen_Voer; }
    const RecNormenPC4_Div& NormenPC4_Div() const { return FNormenPC4_Div; }
    const RecNormenPC4_Bod& NormenPC4_Bod() const { return FNormenPC4_Bod; }
    const RecNormenPC6_Bod& NormenPC6_Bod() const { return FNormenPC6_Bod; }
    const RecNormenPC4_Met& NormenPC4_Met() const { return FNormenPC4_Met; }
    const std::vector<TStalCodEx>& LstStalCodEx() const { return FVulling->FLstStalCodEx; }

private:
    // Case-blind hashing and comparison of ASCII names for the indexes below.
    struct TAsciiZonderHoofdletters {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    struct TCodePaarZonderHoofdletters {
        using is_transparent = void;
        template <class P>
        std::size_t operator()(const P& p) const {
            const TAsciiZonderHoofdletters h;
            return h(p.first) * 31 + h(p.second);
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const TAsciiZonderHoofdletters gelijk;
            return gelijk(a.first, b.first) && gelijk(a.second, b.second);
        }
    };

    // A name's hash as spelled, for lookups by a view.
    struct TExacteNaam {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // The numbers of the reference groups' values, a group's made once under a lock and
    // published for readers on any thread. A copied fill (the start of a new one) makes its own.
    class TRefGetallen {
    public:
        TRefGetallen() = default;
        TRefGetallen(const TRefGetallen&) {}
        TRefGetallen& operator=(const TRefGetallen&) = delete;
        ~TRefGetallen();
        // The numbers of group `groep` (1..36) of `waarden`, read with TekstNaarGetal under the
        // decimal separator of the moment, which the caller has checked is the fill's own.
        const std::vector<float>& Groep(const TRefWaarden& waarden, int groep) const;

    private:
        mutable std::mutex slot_;
        mutable std::array<std::atomic<const std::vector<float>*>, 37> groepen_{};
    };

    // Everything a fill produces. Nothing changes it once the fill is over, so every store of
    // the same unchanged file (read with the same decimal separator) shares one: the process
    // keeps the last fills, and the next store's fill takes one of those instead of reading.
    struct TVulling {
        std::uint64_t Nr = 0;  // VullingNr; 0 for the empty fill
        ars_groep FRef_GroepCodes, FRef_GroepNamen;
        std::vector<std::string> FRef_FieldNames;
        TRefWaarden FRef_Waarden;
        // The first position of each ASCII field name, found without regard to case: the driver
        // asks for hundreds of reference values per run.
        std::unordered_map<std::string, std::size_t, TAsciiZonderHoofdletters, TAsciiZonderHoofdletters> FRef_VeldIndex;
        // The same positions by the name exactly as the file spells it, which is how the driver
        // asks: found without comparing letters one by one.
        std::unordered_map<std::string, std::size_t, TExacteNaam, std::equal_to<>> FRef_VeldExact;
        // GetNormR's numbers of a group's values under the fill's own decimal separator, made
        // when the group is first asked for: every store of the fill shares them, so a new store
        // (one per library call) does not read each value's text again.
        TRefGetallen FRef_Getallen;
        // The first position of each ASCII reference group code and of each pair of ASCII machine
        // code and its sub-code (`SpecCod`) of the energy norms: the driver and the field-work
        // norms ask for them thousands of times per run.
        std::unordered_map<std::string, std::int32_t, TAsciiZonderHoofdletters, TAsciiZonderHoofdletters>
            FRef_GroepIndex;
        std::unordered_map<std::pair<std::string, std::string>, std::int32_t, TCodePaarZonderHoofdletters,
                           TCodePaarZonderHoofdletters>
            FMechEneIndex;
        // The first slot of each fertiliser code and name and of each dairy housing code, spaces
        // removed: the calculation looks them up many times per run. Made whenever the dairy step
        // has run, also when it failed halfway.
        std::unordered_map<std::string, std::int32_t> FKmCodeIndex, FKmNaamIndex, FStalIndex;
        RecNormenExcretie FNormen_Excretie_2024, FNormen_Excretie_2025;
        ArrNormenMest FNormen_Mest;
        ArrNormenStallen FNormen_Stallen;
        RecNormenGrasMais FNormen_GrasMais;
        RecNormenUitspoel FNormen_Uitspoel;
        RecNormen_NH3 FNormen_NH3;
        ArrNormenOvGraas FNormen_OvGraas;
        ArrNormenIntensief FNormen_Intensief;
        ArrNormenAkkerbouw FNormen_Akkerbouw;
        TNormen_GHG FNormen_GHG;  // sends to no list: each store has its own copy
        ArrScreening FNormen_Screening;
        ArrMechEne FNormen_MechEne;
        TNormen_Voer FNormen_Voer;
        std::vector<TStalCodEx> FLstStalCodEx;
    };
    // The fills the process keeps, the latest last.
    class TBewaardeVullingen;

    // The six filling steps, in the order VulNormen runs them, each on the fill being made.
    void VulReferentiewaarden(TVulling& v);
    void VulNormenMelkvee(TVulling& v);
    void VulNormenNeventakken(TVulling& v);
    void VulNormenGHG(TVulling& v);
    void VulNormenScreening(TVulling& v);
    void VulNormenVoedermiddelen(TVulling& v);
    static void MaakMelkveeIndexen(TVulling& v);
    // Takes a finished fill: the store's own copy of the greenhouse-gas norms, the memos emptied.
    void NeemVulling(std::shared_ptr<const TVulling> vulling);

    mutable TMeldingen FMeldingen;  // before FDataNormen, which sends to it
    std::unique_ptr<TdmdNormen> FDataNormen;
    // Never null: an empty fill that all new stores share until they are filled.
    std::shared_ptr<const TVulling> FVulling;
    // The fill's greenhouse-gas norms, sending to this store's list.
    TNormen_GHG FNormen_GHG;
    mutable arl_groep FRef_Fieldvalues;
    mutable bool FRef_FieldvaluesGemaakt = false;
    // GetNormR's number per value, made when first asked for: the driver asks for the same values
    // of one group in every run. It holds for the decimal separator it was read with.
    struct TRefGetal {
        float Waarde = 0;
        char Teken = 0;
        bool Bekend = false;
    };
    mutable Arr<std::vector<TRefGetal>, 1, 36> FRef_Getallen;
    // The group code found last through the index, exactly as asked, and its group.
    mutable std::string FRef_LaatsteCode;
    mutable int FRef_LaatsteGroep = 0;
    // The group and the position of a value; raises as GetNormS describes.
    std::pair<int, std::size_t> RefPositie(std::string_view aGroepCode, std::string_view aVeldNaam) const;
    RecNormenPC4_Div FNormenPC4_Div;
    RecNormenPC4_Bod FNormenPC4_Bod;
    RecNormenPC6_Bod FNormenPC6_Bod;
    RecNormenPC4_Met FNormenPC4_Met;
    // Whether each regional record holds read values (not the empty record of a new store or
    // of a plan without regional norms), and of which land.
    struct TRegioStand {
        bool Geladen = false;
        std::string Land;
    };
    TRegioStand FStandPC4_Div, FStandPC4_Bod, FStandPC6_Bod, FStandPC4_Met;
};

}  // namespace tolvane
