// The plain player at a table with the real rules: only a column's top card is turned up, and the
// face-up cards of a column move as one.
#pragma once

#include <optional>
#include <span>

#include "levels/database/level_desc.h"
#include "levels/deal/layout.h"

namespace tessera {

// The moves that the player needs to clear the layout; nothing when it gets stuck. Throws if it
// tries a move that the rules forbid.
std::optional<int> PlayOut(const LayoutResult& layout, std::span<const int> categoryWordCounts);

struct PlayRecord {
  int deals = 0;
  // Within the level's limit of moves.
  int wins = 0;
  int stuck = 0;
  // Summed over the wins.
  int spareMoves = 0;

  double winRate() const { return static_cast<double>(wins) / deals; }
};

// Deals the level as the game does and plays each deal, without boosters or extra moves.
PlayRecord PlayLevel(const LevelDesc& level, int deals);

}  // namespace tessera
