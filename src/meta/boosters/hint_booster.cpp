/*
 * Creates the hint booster with its price, decides whether a request to use it may go ahead, and
 * ends the hint after a move. Two facts gate a request: whether cards already carry
 * `HintShowCategory`, and whether `Interactable` says that there is a card to hint at. The logics
 * share the hint's state through that card component and keep no copy of it.
 */
#include "app/util/debug.h"
#include "meta/boosters/booster_logics.h"
#include "meta/boosters/boosters.h"
#include "play/cards/card_changes.h"
#include "play/moves/snackbar_message.h"

namespace tessera {
namespace {

constexpr double kHintPrice = 900;

class HintBoosterInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Entity& hint = CreateBooster(_context, "HintBooster", BoosterType::Hint, "Hint booster");
    hint.isHintBooster(true);
    hint.isInteractable(true);
    SetCoinPrice(hint, kHintPrice);
  }
};

class HintBoosterTryUseLogic final : public BoosterLogic {
 public:
  explicit HintBoosterTryUseLogic(Context& context)
      : BoosterLogic(context, Query::TryUse, BoosterType::Hint) {}

 private:
  // A running hint is tested first, so a second request gets a message and never reaches
  // `UseOrObtain`. With no hint showing and no card to hint at, the request is dropped without a
  // message.
  void HandleBooster(Entity& hint) override {
    if (!_hinted.entities().empty()) {
      Debug::Log("[HintBoosterTryUseLogic] Hint is already applied!");
      _context.SetSnackbarMessage(SnackbarMessage::HintAlreadyActive);
    } else if (hint.isInteractable()) {
      UseOrObtain(hint, "HintBoosterTryUseLogic");
    }
  }

  const Selection& _hinted = _context.Select(Query::HintShowCategory);
};

class HintBoosterInteractableLogic final : public ReactiveLogic {
 public:
  explicit HintBoosterInteractableLogic(Context& context)
      : ReactiveLogic(context, {Query::TryUse.SetOrRemoved(), Query::Card.SetOrRemoved(),
                                Query::InPlay.SetOrRemoved()}) {}

 private:
  // Works from the whole selection, so it does not matter which entity set it off. Jokers do not
  // count: with two jokers and no other card in play the booster is off, and one ordinary card
  // turns it on.
  void Handle(std::span<Entity* const>) override {
    _context.hintBoosterEntity()->isInteractable(!_hintable.entities().empty());
  }

  const Selection& _hintable =
      _context.Select(Query::AllOf(Query::Card, Query::InPlay).NoneOf(Query::JokerCard));
};

class HintBoosterHideCategoryLogic final : public ReactiveLogic {
 public:
  explicit HintBoosterHideCategoryLogic(Context& context)
      : ReactiveLogic(context, CardExtensions::CardChanges()) {}

 private:
  bool Accept(const Entity& card) override {
    // Other card changes, and those made while there is no `RemainingMoves`, leave the hint
    // showing.
    return CardExtensions::IsRecordedChange(_context, card) && _context.hasRemainingMoves();
  }

  void Handle(std::span<Entity* const>) override {
    for (Entity* card : _hinted.GetEntities()) card->isHintShowCategory(false);
  }

  const Selection& _hinted = _context.Select(Query::HintShowCategory);
};

}  // namespace

HintBoosterFeature::HintBoosterFeature(Context& context) {
  Add<HintBoosterInitializeLogic>(context);
  Add<HintBoosterTryUseLogic>(context);
  Add<BoosterBoughtLogic>(context, Query::HintBooster);
  Add<BoosterUseLogic>(context, BoosterType::Hint);
  Add<HintBoosterInteractableLogic>(context);
  Add<HintBoosterHideCategoryLogic>(context);
  Add<BoosterSavedataLogic>(context, BoosterType::Hint);
}

}  // namespace tessera
