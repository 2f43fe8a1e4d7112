// From a level's description to the saved state of a fresh deal.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "app/savedata/level_savedata.h"
#include "levels/database/level_desc.h"
#include "levels/deal/layout_smart_mixer.h"

namespace tessera::LevelDealer {

// The moves that the solver may use on a level.
int SolverBudget(const LevelDesc& level);

// The steps of `Deal`: a shuffle, the check that gives the moves of a line, and how to remix.
LayoutResult FirstDeal(const LevelDesc& level);
std::optional<int> Solve(const LayoutResult& layout, std::span<const int> categoryWordCounts,
                         int budget);
LayoutSmartMixer::Options RemixOptions(const LevelDesc& level);

// Remixes until the solver passes the layout, ten times at most; the last one is returned anyway.
LayoutResult RemixUntilSolvable(LayoutResult layout, std::span<const int> categoryWordCounts,
                                int budget,
                                const std::function<LayoutResult(const LayoutResult&)>& remix);

// A new, checked deal from the host's entropy.
LayoutResult Deal(const LevelDesc& level);

// One record for each card, in the order of their ids, face down and waiting to be dealt.
std::vector<CardSavedata> CreateCards(const LevelDesc& level, const LayoutResult& layout);

// Numbers the cards and keeps a copy of them as dealt.
std::shared_ptr<LevelSavedata> CreateLevelSavedata(int id, std::vector<CardSavedata> cards,
                                                   int remainingMoves);

}  // namespace tessera::LevelDealer
