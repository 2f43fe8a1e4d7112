/*
 * Takes back one recorded state at a time. A state holds only the cards that changed in it, so
 * undoing means finding, for each of those cards, its latest record in the states that remain. The
 * history is the saved level's own object, published when the savedata is set; after a change it
 * is set again, which refreshes the flag telling whether an undo is possible.
 */
#include "play/undo/undo.h"

#include "app/util/debug.h"
#include "ecs/idle_logic.h"
#include "play/cards/card_records.h"

namespace tessera {
namespace {

using namespace CardExtensions;

// The first state is the table as it was dealt, which is no move.
bool HasMoveToUndo(const LevelStateHistory& history) { return history.states.size() > 1; }

// Searches from the newest state back. If card 7 changed in states 1 and 3, and state 3 has just
// been taken off, the record in state 1 is found; had it changed only in state 3, the search would
// reach the deal in state 0. The pointer leads into the history and holds only until its states
// change.
const CardSavedata* FindLatestRecord(LevelStateHistory& history, int uniqueId) {
  for (auto state = history.states.rbegin(); state != history.states.rend(); ++state) {
    if (const CardSavedata* record = FindRecord(state->cards, uniqueId)) return record;
  }
  return nullptr;
}

Entity* FindCard(Context& context, int uniqueId) {
  for (Entity* card : context.Select(Query::AllOf(Query::Card, Query::UniqueId)).entities()) {
    if (card->uniqueId().Value == uniqueId) return card;
  }
  return nullptr;
}

class UndoLogic final : public ReactiveLogic {
 public:
  explicit UndoLogic(Context& context) : ReactiveLogic(context, Query::UndoRequested) {}

 private:
  // The history outlives its level; the moves counter does not.
  bool Accept(const Entity&) override {
    return _context.isUndoRequested() && _context.hasLevelStateHistory() &&
           _context.hasRemainingMoves();
  }

  void Handle(std::span<Entity* const>) override {
    const auto history = _context.levelStateHistory().Value;
    // With one state left there is only the deal, so the request ends here with the table, the
    // history and the move count untouched.
    if (!HasMoveToUndo(*history)) {
      return Debug::Error("Failed to undo, history size: {0}, it should be more than one!",
                          history->states.size());
    }

    // The state must leave the history before the cards are restored. Otherwise FindLatestRecord
    // would find the very records being undone and nothing would go back.
    const LevelStateSavedata undone = std::move(history->states.back());
    history->states.pop_back();
    // Each state counts as one move: with 11 left, undoing makes 12. The count stored in the state
    // is not used.
    _context.SetRemainingMoves(_context.remainingMoves().Value + 1);
    for (const CardSavedata& changed : undone.cards) Restore(*history, changed.uniqueId);
    // The list was changed through its pointer, so the component is set again to let
    // UpdateHistoryAvailabilityLogic see it.
    _context.SetLevelStateHistory(history);
  }

  // An error concerns this card alone; the other cards of the undone state are still restored.
  void Restore(LevelStateHistory& history, int uniqueId) {
    const CardSavedata* before = FindLatestRecord(history, uniqueId);
    if (!before) return Debug::Error("Failed to find previous card unique id:{0} state!", uniqueId);
    Entity* card = FindCard(_context, uniqueId);
    if (!card) {
      return Debug::Error("Failed to find entity for a card unique id:{0} state!", uniqueId);
    }
    RestoreCard(*card, *before);
  }
};

class InitializeHistoryLogic final : public ReactiveLogic {
 public:
  explicit InitializeHistoryLogic(Context& context)
      : ReactiveLogic(context, Query::LevelSavedata) {}

 private:
  bool Accept(const Entity&) override { return _context.hasLevelSavedata(); }

  void Handle(std::span<Entity* const>) override {
    // Passes on the savedata's own history, so states appended or removed later are changed in the
    // save as well.
    _context.SetLevelStateHistory(_context.levelSavedata().Value->history);
  }
};

// Leaving a level clears nothing: its moves can still be undone when it is resumed.
using ClearUndoHistoryLogic = IdleReactiveLogic;

class UpdateHistoryAvailabilityLogic final : public ReactiveLogic {
 public:
  explicit UpdateHistoryAvailabilityLogic(Context& context)
      : ReactiveLogic(context, Query::LevelStateHistory) {}

 private:
  bool Accept(const Entity&) override { return _context.hasLevelStateHistory(); }

  void Handle(std::span<Entity* const>) override {
    // One state gives false, two give true, the same limit that UndoLogic checks.
    _context.isHasHistory(HasMoveToUndo(*_context.levelStateHistory().Value));
  }
};

}  // namespace

UndoFeature::UndoFeature(Context& context) {
  Add<UndoLogic>(context);
  Add<InitializeHistoryLogic>(context);
  Add<ClearUndoHistoryLogic>(context, Query::ExitLevel);
  Add<UpdateHistoryAvailabilityLogic>(context);
}

}  // namespace tessera
