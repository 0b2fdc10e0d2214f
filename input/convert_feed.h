#pragma once
// The feed step of the conversion of screen input into calculation input. The feed stocks of a
// farm-year come as batches of typed text per feed group and phase (stock at the start, supply
// during the year, stock at the end). This step completes the contents of every batch, sums the
// batches into the stock, purchase and sales totals per feed group and phase, merges the
// batches of the three phases into the report lists, derives the feed shares the calculation
// modules need, and books the feed from the farm's own arable crops into the crop records.

namespace tolvane {

class TNormen;
class TRekenInvoer;
struct TSchermInvoer;

// `invoer` is the conversion's own copy of the screen input: the computed contents (N, crude
// ash, organic matter, digestibility, methane and footprint texts) are written into its batches
// and read back from there, so the caller's record keeps what was typed. Every feed field of
// `reken` is assigned (totals, report lists, shares, additive use, the basic grass silage, and
// of each arable crop HpHoev/BpHoev 1..3 with the fed-product values), so the step can run again
// on the same object. Of `reken` it reads only the peat shares of the grassland: the soils must
// be converted before it.
//
// Raises "Onbekende voercode voor: <description>" for a batch with a quantity or sale above 0
// whose feed number is not a feed of its group in `normen` (-1 for a code the norms do not know,
// 0 for no code), and "Onbekende code kunstmatig gedroogd grasland product." for an own dried
// grass product laid in under another code than the four known ones. A batch with a
// description and no valid feed number gets no contents; without a quantity it counts nowhere.
void VulVoergegevens(TSchermInvoer& invoer, TRekenInvoer& reken, const TNormen& normen);

// The same, leaving `invoer` as it is: the batches that get computed contents are worked on as
// copies of their own, so the conversion needs no copy of the whole screen input. The report
// lists of `reken` must be empty, as NulStellingRekenInvoer leaves them: they are filled, not
// first emptied.
void VulVoergegevensAlleenLezen(const TSchermInvoer& invoer, TRekenInvoer& reken, const TNormen& normen);

}  // namespace tolvane
