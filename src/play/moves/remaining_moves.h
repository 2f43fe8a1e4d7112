// The limit of moves. `RemainingMoves` sits on the moves counter; a negative count is no limit.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Whether a level is being played and has a move left.
inline bool CanMove(Context& context) {
  return context.hasRemainingMoves() && context.remainingMoves().Value != 0;
}

// Takes one move for each frame in which the player changed the table, however many cards moved.
class RemainingMovesFeature final : public Feature {
 public:
  explicit RemainingMovesFeature(Context& context);
};

// Opens the pop-up when the moves run out before the level is won.
class OutOfMovesFeature final : public Feature {
 public:
  explicit OutOfMovesFeature(Context& context);
};

}  // namespace tessera
