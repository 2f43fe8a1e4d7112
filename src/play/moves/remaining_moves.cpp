/*
 * Keeps the count of moves for a level, from the saved value down to the pop-up at 0. The count is
 * set on a counter entity when the table is built, and from then on it is read and changed through
 * the context. Changes to cards lower it, and a change of the count leads to the check for the
 * pop-up.
 */
#include "play/moves/remaining_moves.h"

#include "app/screens/context_extensions.h"
#include "app/util/debug.h"
#include "app/view/entity_extensions.h"
#include "play/cards/card_changes.h"
#include "play/cards/card_queries.h"
#include "play/cards/view_motion.h"
#include "play/level/level.h"
#include "play/piles/play_area.h"

namespace tessera {
namespace {

using namespace CardExtensions;

constexpr char kMovesView[] = "MovesView";

class InitializeRemainingMovesLogic final : public BuildTableLogic {
 public:
  using BuildTableLogic::BuildTableLogic;

 private:
  void Build() override {
    Entity& counter = CreateLevelEntity(kMovesView);
    counter.SetRemainingMoves(_context.levelSavedata().Value->current.remainingMoves);
    EntityExtensions::SetPrefab(counter, _context, kMovesView);
  }
};

class DecreaseRemainingMovesLogic final : public ReactiveLogic {
 public:
  explicit DecreaseRemainingMovesLogic(Context& context) : ReactiveLogic(context, CardChanges()) {}

 private:
  // The count stops at 0, since below it there would be no limit.
  bool Accept(const Entity& card) override {
    // A count of 1 still passes and becomes 0, after which no change is accepted. A negative count
    // passes too and goes on down, from -1 to -2, without meeting 0.
    return IsPlayerMove(_context, card) && CanMove(_context);
  }

  void Handle(std::span<Entity* const>) override {
    // Runs once for the whole batch, so a run of three cards takes 12 to 11, not to 9.
    _context.SetRemainingMoves(_context.remainingMoves().Value - 1);
  }
};

class MovesViewPlayAreaAdjustLogic final : public PlayAreaAdjustLogic {
 public:
  using PlayAreaAdjustLogic::PlayAreaAdjustLogic;

 private:
  void Adjust() override {
    Entity* counter = _context.GetEntityWithPrefabId(kMovesView);
    if (!counter) return Debug::Error("MovesViewPlayAreaAdjustLogic: no moves view entity!");
    MoveTo(*counter, PlayAreaExtensions::GetMovesViewPlace(_context), Motion::Instant);
  }
};

class OpenOutOfMovesPopupLogic final : public ReactiveLogic {
 public:
  // Entering a level is watched too, so that one resumed with 0 moves left is also checked.
  explicit OpenOutOfMovesPopupLogic(Context& context)
      : ReactiveLogic(context, {Query::RemainingMoves, Query::EnterLevel}) {}

 private:
  bool Accept(const Entity&) override {
    // The first test guards the read of the value. The last keeps the pop-up away when the final
    // move wins the level.
    return _context.hasRemainingMoves() && _context.remainingMoves().Value == 0 &&
           !AreAllCategoriesComplete(_context);
  }

  void Handle(std::span<Entity* const>) override {
    Logger::Log("[OpenOutOfMovesPopupLogic] Opening...");
    ContextExtensions::OpenLastingPopup(_context, "OutOfMovesPopup");
  }
};

}  // namespace

RemainingMovesFeature::RemainingMovesFeature(Context& context) {
  Add<InitializeRemainingMovesLogic>(context);
  Add<DecreaseRemainingMovesLogic>(context);
  Add<MovesViewPlayAreaAdjustLogic>(context);
}

OutOfMovesFeature::OutOfMovesFeature(Context& context) { Add<OpenOutOfMovesPopupLogic>(context); }

}  // namespace tessera
