// What it means for the table to change. The move count, the undo history, the hint and the
// tutorial all watch the same changes.
#pragma once

#include <array>

#include "ecs/context.h"

namespace tessera::CardExtensions {

// A card changed its place, its order or its face, or it left or re-entered play.
inline std::array<QueryChangeTypePair, 7> CardChanges() {
  return {Query::Index.Set(),
          Query::BackSide.SetOrRemoved(),
          Query::InStock.SetOrRemoved(),
          Query::InWaste.SetOrRemoved(),
          Query::TableauIndex.SetOrRemoved(),
          Query::FoundationIndex.SetOrRemoved(),
          Query::InPlay.SetOrRemoved()};
}

// Whether such a change of the entity belongs in the undo history.
inline bool IsRecordedChange(Context& context, const Entity& entity) {
  return entity.isCard() && !entity.isIgnoreSnapshotCapture() && !context.isUndoRequested();
}

// Whether it is a move of the player's, as opposed to the table being built, dealt or cleared.
inline bool IsPlayerMove(Context& context, const Entity& entity) {
  return IsRecordedChange(context, entity) && !entity.isDontDecreaseRemainingMoves() &&
         !context.hasEnterLevel() && !context.isRestart() && !context.isExitLevel();
}

}  // namespace tessera::CardExtensions
