#pragma once
// The signal list file of a batch: one heading line per farm, then its signals.

namespace tolvane {}  // namespace tolvane
