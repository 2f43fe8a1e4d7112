/*
 * Sells the undo booster for coins and allows its use while there is a move to take back. The
 * level's state history decides that: a change to it refreshes `Interactable`, and a request reads
 * this flag instead of the history. An allowed request is passed to `UseOrObtain`, and a refused
 * one is answered with a message.
 */
#include "app/savedata/level_savedata.h"
#include "meta/boosters/booster_logics.h"
#include "meta/boosters/boosters.h"
#include "play/moves/snackbar_message.h"

namespace tessera {
namespace {

constexpr double kUndoPrice = 800;

class UndoBoosterInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Entity& undo = CreateBooster(_context, "UndoBooster", BoosterType::Undo, "Undo booster");
    undo.isUndoBooster(true);
    SetCoinPrice(undo, kUndoPrice);
  }
};

class UndoBoosterTryUseLogic final : public BoosterLogic {
 public:
  explicit UndoBoosterTryUseLogic(Context& context)
      : BoosterLogic(context, Query::TryUse, BoosterType::Undo) {}

 private:
  void HandleBooster(Entity& undo) override {
    if (undo.isInteractable()) {
      UseOrObtain(undo, "UndoBoosterUseLogic");
    } else {
      _context.SetSnackbarMessage(SnackbarMessage::UndoUseNothingToUndo);
    }
  }
};

// The first state of the history is the table before any move.
class UndoBoosterUpdateLogic final : public ReactiveLogic {
 public:
  explicit UndoBoosterUpdateLogic(Context& context)
      : ReactiveLogic(context, Query::LevelStateHistory.SetOrRemoved()) {}

 private:
  void Handle(std::span<Entity* const>) override {
    // With one stored state there is no move to undo; a first move makes it two and turns the
    // booster on. The history is tested for first because this also runs when it has been removed,
    // and then there is no value to read.
    _context.undoBoosterEntity()->isInteractable(
        _context.hasLevelStateHistory() && _context.levelStateHistory().Value->states.size() > 1);
  }
};

}  // namespace

UndoBoosterFeature::UndoBoosterFeature(Context& context) {
  Add<UndoBoosterInitializeLogic>(context);
  Add<UndoBoosterTryUseLogic>(context);
  Add<BoosterBoughtLogic>(context, Query::UndoBooster);
  Add<BoosterUseLogic>(context, BoosterType::Undo);
  Add<UndoBoosterUpdateLogic>(context);
  Add<BoosterSavedataLogic>(context, BoosterType::Undo);
}

}  // namespace tessera
