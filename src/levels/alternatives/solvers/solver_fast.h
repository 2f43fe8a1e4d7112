// Two solvers that respect face-down cards. Each tries the greedy line, then every opening move
// followed by the greedy line, then a beam search. A time limit of 0 or less is none.
#pragma once

#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "levels/deal/layout.h"

namespace tessera {

namespace LayoutSolvabilitySolverFast {

// The length of the line that was found.
std::optional<int> IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                              int movesLimit, int beamWidth = 400, int maxNodes = 250'000,
                              double timeLimitSeconds = 0);

}  // namespace LayoutSolvabilitySolverFast

// Also favours exposed category cards, and can be cancelled and asked for its line.
namespace LayoutSolvabilitySolverFast2 {

// Cancellation is noticed between the phases and before each layer of the search. `solutionLog`
// is replaced by one text for each move of the line.
std::optional<int> IsSolvable(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                              int movesLimit, int beamWidth = 400, int maxNodes = 250'000,
                              double timeLimitSeconds = 0, std::stop_token cancellation = {},
                              std::vector<std::string>* solutionLog = nullptr);

struct Winner {
  int winnerIndex = 0;
  int solvedMoves = 0;
};

// Checks each layout on a thread of its own and waits for all. The first to be solved wins and
// cancels the others; a layout whose check throws counts as unsolved.
std::optional<Winner> IsSolvableParallel(std::span<const LayoutResult> layouts,
                                         std::span<const int> categoryWordCounts, int movesLimit,
                                         int beamWidth = 200, int maxNodes = 100'000,
                                         double timeLimitSecondsEach = 0.3);

}  // namespace LayoutSolvabilitySolverFast2

}  // namespace tessera
