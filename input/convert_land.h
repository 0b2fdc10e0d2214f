#pragma once
// The land steps of turning screen input into calculation input: soil class shares, arable
// crops, grassland and crop rotation, organic and mineral soils, follow crops, manure applied
// per hectare, own straw and bedding. The conversion calls each at its place in its sequence,
// on an input it has just reset and filled up to that place; each step reads the conversion's
// own copy of the screen input and writes only the calculation input. Derived quantities are
// evaluated on the calculation input as it stands when the step runs.

namespace tolvane {

struct TSchermInvoer;
class TRekenInvoer;
class TNormen;

// Soil class shares of the four land uses. A full-cycle run copies the shares of each land use
// that has area; any other run puts every land use on clay (class 2, 100 percent).
void VulBodemAandelen(const TSchermInvoer& si, TRekenInvoer& ri);

// The arable crops copied whole; per crop the arable area and the total area, the fed
// quantities cleared for the feed step, and for crops 1..14 the crop norm's N and P contents
// of a removed product whose contents were left at 0.
void VulAkkerbouw(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen);

// Full-cycle runs only (nothing otherwise): permanent and sown grassland, the crop rotation of
// the three land uses (as given, derived from the areas, or all permanent), clover and the
// goose damage of the land uses that have area.
void VulGraslandEnVruchtwisseling(const TSchermInvoer& si, TRekenInvoer& ri);

// Full-cycle runs only (nothing otherwise): organic soils, their hydrology and the mineral-soil
// records, with the regional carbon, lutum and C/N values filled in where the record's regional
// percentage is 0. Regional values are taken from the norm store only when it holds them for
// the plan's postcode; otherwise they count as 0, as for a plan without regional values.
void VulBodemOrganMiner(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen);

// Follow crops copied, the arable follow-crop areas recomputed from the crops, and the default
// harvests of follow crops whose harvest is not given (or may not be given in this edition).
void VulVolggewassen(const TSchermInvoer& si, TRekenInvoer& ri);

// Organic manure per hectare of arable, nature and maize land, by manure kind. Production
// grassland is left to the manure-flow calculation.
void VulMestToedieningHa(const TSchermInvoer& si, TRekenInvoer& ri);

// Straw from own arable crops, its sales and end stock, and the bedding batches: the totals
// supplied, removed and in stock, the use per litter kind and the kinds' destinations.
void VulStrooisel(const TSchermInvoer& si, TRekenInvoer& ri, const TNormen& normen);

}  // namespace tolvane
