/*
 * Gathers the cards that changed in a frame into one state and puts it on a new entity, from which
 * the savedata sync appends it to the history. With an empty history, the initial logic must run
 * first in the frame, so that the capture finds all cards changed.
 */
#include "play/undo/snapshots.h"

#include "play/cards/card_changes.h"
#include "play/cards/card_records.h"

namespace tessera {

using namespace CardExtensions;

namespace {

bool HasRecordedStates(Context& context) {
  return context.hasLevelStateHistory() && !context.levelStateHistory().Value->states.empty();
}

}  // namespace

CaptureInitialSnapshotLogic::CaptureInitialSnapshotLogic(Context& context)
    : ReactiveLogic(context, Query::LevelStateHistory) {}

bool CaptureInitialSnapshotLogic::Accept(const Entity&) { return !HasRecordedStates(_context); }

void CaptureInitialSnapshotLogic::Handle(std::span<Entity* const>) {
  for (Entity* card : _context.Select(Query::Card).GetEntities()) {
    // Sets the index to the value it already has, say 4 to 4, only to mark the card as changed.
    // Each card must have an Index by now.
    card->SetIndex(card->index().Value);
  }
}

CaptureSnapshotLogic::CaptureSnapshotLogic(Context& context)
    : ReactiveLogic(context, CardChanges()) {}

bool CaptureSnapshotLogic::Accept(const Entity& card) {
  return IsRecordedChange(_context, card) && _context.hasRemainingMoves();
}

void CaptureSnapshotLogic::Handle(std::span<Entity* const> cards) {
  // On entering a level with recorded states, the cards change because the table is being
  // restored, which is no move. A new level has no states yet and goes on to record its deal.
  const bool isResuming = _context.hasEnterLevel() && HasRecordedStates(_context);
  if (isResuming) return;

  auto state = std::make_shared<LevelStateSavedata>();
  state->remainingMoves = _context.remainingMoves().Value;
  for (const Entity* card : cards) state->cards.push_back(CaptureCard(*card));
  _context.CreateEntity("Entity").SetSnapshot(std::move(state));
}

}  // namespace tessera
