#pragma once
// The readers of the norms database. Each reader runs its SELECT statements, walks the rows and
// writes the values into records that its caller (the norm store) owns; the module keeps no values.
// A reader fails with EFout whose message starts with the reader's prefix, followed by what went
// wrong (a check, a missing table or column, an unreadable value). What was stored before the
// failure stays. A column read "if set" is stored only when it is not NULL.
//
// The norm store calls them in this order when it fills itself: VulNormenRefGroepen;
// VulNormenMelkvee, VulNormenNH3; VulNormenOvGraas, VulNormenIntensief, VulNormenAkkerbouw;
// VulNormenGHG, VulNormenScreening, VulNormenVoeders, (its own completion of the feed lists),
// VulNormenVoedersMinMax. The four regional readers run later, once per postcode asked for.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/code_tables.h"
#include "model/messages.h"
#include "norms/feed_norms.h"
#include "norms/ghg_norms.h"
#include "norms/norm_records.h"
#include "norms/norms_db.h"

namespace tolvane {

class TdmdNormen {
public:
    // Opens the norms file read-only (by default the one StandaardNormenPad names). The code
    // lookups of the readers send their messages to the given list (the norm store's), or to the
    // module's own when none is given.
    explicit TdmdNormen(const std::string& pad = StandaardNormenPad(), TMeldingen* meldingen = nullptr);
    TMeldingen& Meldingen() { return *meldingen_; }

    TNormenDb& Db() { return db_; }
    // Statements run so far; the norm store's tests count its postcode reloads with it.
    std::int64_t AantalQueries() const { return db_.AantalQueries(); }

    // --- reference groups, dairy, ammonia and side branches -------------------------------
    void VulNormenRefGroepen(ars_groep& aRef_GroepCodes, ars_groep& aRef_GroepNamen,
                             std::vector<std::string>& aRef_FieldNames, arl_groep& aRef_Fieldvalues);
    // The same with the values kept as stored (the norm store's form): the same checks and
    // messages, and each value's text (TRefWaarden::Tekst) is the one the form above holds.
    void VulNormenRefGroepen(ars_groep& aRef_GroepCodes, ars_groep& aRef_GroepNamen,
                             std::vector<std::string>& aRef_FieldNames, TRefWaarden& aRef_Waarden);
    void VulNormenMelkvee(std::vector<TStalCodEx>& aLstStalCodEx, ArrNormenMest& aNormen_Mest,
                          RecNormenExcretie& aNormen_Excr_2024, RecNormenExcretie& aNormen_Excr_2025,
                          ArrNormenStallen& aNormen_Stallen, RecNormenGrasMais& aNormen_GrasMais,
                          RecNormenUitspoel& aNormen_Uitspoel);
    void VulNormenNH3(RecNormen_NH3& aNormen_NH3);
    void VulNormenOvGraas(ArrNormenOvGraas& aNormen_OvGraas);
    void VulNormenIntensief(ArrNormenIntensief& aNormen_Intensief);
    void VulNormenAkkerbouw(ArrNormenAkkerbouw& aNormen_Akkerbouw, RecNormenGrasMais& aNormen_GrasMais);

    // --- greenhouse gas, screening and feeds ----------------------------------------------
    void VulNormenGHG(TNormen_GHG& aNormen_GHG, ArrMechEne& aNormen_MechEne);
    void VulNormenScreening(ArrScreening& aNormen_Screening);
    void VulNormenVoeders(TNormen_Voer& aNormen_Voer);
    void VulNormenVoedersMinMax(TNormen_Voer& aNormen_Voer);

    // --- regional values by postcode ------------------------------------------------------
    // Province code of a postcode number; "NL" outside 1000..9999 (no statement runs then).
    std::string GetProvincie(std::int32_t aPC4);
    // Each resets its record, reads it for the land code ("NL", "EU", "NW") and postcode, and
    // records the postcode in it only after it has succeeded.
    void VulNormenPC4_Div(RecNormenPC4_Div& aNormenDiv, std::string_view aLand, std::int32_t aPC4);
    void VulNormenPC4_Bod(RecNormenPC4_Bod& aNormenBod, std::string_view aLand, std::int32_t aPC4);
    void VulNormenPC6_Bod(RecNormenPC6_Bod& aNormenBod, std::string_view aLand, std::string_view aPC6);
    void VulNormenPC4_Met(RecNormenPC4_Met& aNormenMet, std::string_view aLand, std::int32_t aPC4);

private:
    // Key of the regional tables for a land code; for "NL" with a postcode number the province,
    // looked up unless the caller already has it.
    std::string RegioCode(std::string_view aLand, std::int32_t aPC4, const std::string* provincie = nullptr);
    TNormenDb db_;
    TMeldingen eigenMeldingen_;
    TMeldingen* meldingen_;
};

}  // namespace tolvane
