// A solver for a simpler table without foundation slots: each category only counts its placed
// cards, so any number of them can be open at once.
#pragma once

#include <optional>
#include <span>

#include "levels/deal/layout.h"

namespace tessera::LayoutSolvabilitySolverV2 {

// The length of the line that the greedy play or else a beam search found. A column ends at its
// first negative id. A time limit of 0 or less is none.
std::optional<int> IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                              int movesLimit, int beamWidth = 200, int maxNodes = 200'000,
                              double timeLimitSeconds = 3);

}  // namespace tessera::LayoutSolvabilitySolverV2
