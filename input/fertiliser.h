#pragma once
// The fertiliser part of the calculation input: one batch per mineral fertiliser the farm
// actually used, built from the fertiliser rows of the screen input, with the farm totals.
// The calculation modules ask it per land-use category how much product or nutrient was
// applied, how much ammonia it emits and how much CO2 its production, urea and lime cause.
// Amounts are kg product, contents percent of the product mass.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/fixed_array.h"
#include "model/records.h"

namespace tolvane {

class TNormen;
struct TSchermInvoer;

// Application on arable land: index 1..15 per arable crop, index 0 their sum.
using arrAkker = Arr<float, 0, 15>;
// CO2 per kg product, parts in storage order (total, biogenic, fossil, land-use change, vox).
using TCo2Vector = arr04;

class TKunstmest {
public:
    void Init(std::int32_t aNum, const RecKunstmestPartij& aKmPartij, float aToedNatuur, float aToedGraspr,
              float aToedMais, const arrAkker& aToedAkker, float aToedMaisVang, float aToedAkkerVang,
              float aToedGrasVolg, float aToedMaisVolg, float aToedAkkerVolg, const arr2& aPcMethUreKor,
              const arr3& aPcMethUreVlb);

    std::int32_t Num() const { return FNum; }
    const std::string& Oms() const { return FOms; }
    const std::string& Code() const { return FCode; }
    bool VormVlb() const { return FVormVlb; }
    float Aanvoer() const { return FAanvoer; }
    float Afvoer() const { return FAfvoer; }
    float VrdBegin() const { return FVrdBegin; }
    float VrdEind() const { return FVrdEind; }
    float PcNamm() const { return FPcNamm; }
    float PcNnit() const { return FPcNnit; }
    float PcNure() const { return FPcNure; }
    float PcFosf() const { return FPcFosf; }
    float PcKali() const { return FPcKali; }
    float PcCaCO3() const { return FPcCaCO3; }
    float PcMgCO3() const { return FPcMgCO3; }
    float PcLime() const { return FPcLime; }
    float PcDolo() const { return FPcDolo; }
    float ToedNatuur() const { return FToedNatuur; }
    float ToedGrasPr() const { return FToedGrasPr; }
    float ToedMais() const { return FToedMais; }
    const arrAkker& ToedAkker() const { return FToedAkker; }
    float ToedMaisVang() const { return FToedMaisVang; }
    float ToedAkkerVang() const { return FToedAkkerVang; }
    float ToedGrasVolg() const { return FToedGrasVolg; }
    float ToedMaisVolg() const { return FToedMaisVolg; }
    float ToedAkkerVolg() const { return FToedAkkerVolg; }
    const arr2& MethUreKor() const { return FMethUreKor; }
    const arr3& MethUreVlb() const { return FMethUreVlb; }

    float PcStik() const;
    // Stock at start + supply - removal - stock at end; may be negative.
    float Verbruik() const;
    // Gives the use that no land use was given to the first land use the farm has of
    // production grassland, nature grassland, maize (that application is replaced).
    void VerdeelRestant(float aOppGraspr, float aOppNatuur, float aOppMais);
    // Ammonia emission factor, % of the batch's N.
    float EF_NH3(const TNormen& aNormen) const;
    TCo2Vector EF_CO2_Productie(const TNormen& aNormen) const;
    // Whether EF_CO2_Productie finds every norm it looks up, so working it out gives no message.
    bool ProductieNormenBekend(const TNormen& aNormen) const;
    TCo2Vector EF_CO2_ToedUreum(const TNormen& aNormen) const;
    TCo2Vector EF_CO2_ToedKalk(const TNormen& aNormen) const;

    bool operator==(const TKunstmest&) const = default;

private:
    std::int32_t FNum = 0;
    std::string FOms, FCode;
    bool FVormVlb = false;
    float FAanvoer = 0, FAfvoer = 0, FVrdBegin = 0, FVrdEind = 0;
    float FPcNamm = 0, FPcNnit = 0, FPcNure = 0, FPcFosf = 0, FPcKali = 0, FPcCaCO3 = 0, FPcMgCO3 = 0;
    float FPcLime = 0, FPcDolo = 0;
    float FToedNatuur = 0, FToedGrasPr = 0, FToedMais = 0;
    arrAkker FToedAkker;
    float FToedMaisVang = 0, FToedAkkerVang = 0;
    float FToedGrasVolg = 0, FToedMaisVolg = 0, FToedAkkerVolg = 0;
    arr2 FMethUreKor;
    arr3 FMethUreVlb;
};

class TRekenInvoer_Km {
public:
    // Rebuilds the batches and totals from the fertiliser rows of the screen input: a row
    // counts when it has a description and one of its four quantities is above 0.
    void Init(const TSchermInvoer& aSchermInvoer);

    const std::vector<TKunstmest>& LstKunstmest() const { return FLstKunstmest; }
    // The batch at list position aNr, counted from 1 (not its row number).
    const TKunstmest& GetKunstmestByNr(std::int32_t aNr) const;
    const RecKmTotaal& Aanvoer() const { return FAanvoer; }
    const RecKmTotaal& Afvoer() const { return FAfvoer; }
    const RecKmTotaal& VrdBegin() const { return FVrdBegin; }
    const RecKmTotaal& VrdEind() const { return FVrdEind; }
    const RecKmTotaal& Verbruik() const { return FVerbruik; }
    // Share (%) of the used ammonium, nitrate and urea N that came in liquid products.
    float NammPcVlb() const { return FNammPcVlb; }
    float NnitPcVlb() const { return FNnitPcVlb; }
    float NurePcVlb() const { return FNurePcVlb; }

    // Per land-use category; aGewasNr (0..15, 0 = all arable crops) only with grond_a, every
    // other category takes 0. A composite category is the sum of its parts.
    float Toediening(TgrondCat aGrond, std::int32_t aGewasNr, TkmSoort aSoort) const;
    // kg NH3-N; arable land counts as a whole.
    float Emissie_NH3(const TNormen& aNormen, TgrondCat aGrond) const;
    // CO2 of production, of urea and of lime applied, one part of the vector.
    float Aanvoer_CO2(const TNormen& aNormen, TgrondCat aGrond, std::int32_t aGewasNr, Tco2cat co2cat) const;
    // The same with the production factors of the batches worked out beforehand, in list order;
    // a batch without them works them out itself.
    float Aanvoer_CO2(const TNormen& aNormen, const std::vector<std::optional<TCo2Vector>>& aEF_Productie,
                      TgrondCat aGrond, std::int32_t aGewasNr, Tco2cat co2cat) const;
    float ToedUreum_CO2(const TNormen& aNormen, TgrondCat aGrond, std::int32_t aGewasNr, Tco2cat co2cat) const;
    float ToedKalk_CO2(const TNormen& aNormen, TgrondCat aGrond, std::int32_t aGewasNr, Tco2cat co2cat) const;

    bool operator==(const TRekenInvoer_Km&) const = default;

private:
    std::vector<TKunstmest> FLstKunstmest;
    RecKmTotaal FAanvoer, FAfvoer, FVrdBegin, FVrdEind, FVerbruik;
    float FNammPcVlb = 0, FNnitPcVlb = 0, FNurePcVlb = 0;
};

}  // namespace tolvane
