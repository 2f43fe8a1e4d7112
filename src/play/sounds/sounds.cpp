/*
 * Turns changes on the table into a sound, mostly with a haptic pulse. The reactive logics filter
 * out changes that are not the player's doing, then give one cue for the whole batch; button
 * clicks come over the message bus instead. The populate and stock logics are not added by
 * SoundsFeature, because they must be placed ahead of the steps whose starting state they read.
 */
#include "play/sounds/sounds.h"

#include <algorithm>

#include "app/feedback/audio_extensions.h"
#include "app/feedback/haptic_extensions.h"
#include "app/view/host_button.h"
#include "play/cards/card_queries.h"

namespace tessera {
namespace {

using namespace AudioExtensions;
using namespace CardExtensions;

void Cue(Context& context, void (*play)(Context&), HapticType pulse) {
  HapticExtensions::HapticFeedback(context, pulse);
  play(context);
}

class SoundWrongMoveLogic final : public ReactiveLogic {
 public:
  explicit SoundWrongMoveLogic(Context& context) : ReactiveLogic(context, Query::WrongMove) {}

 private:
  bool Accept(const Entity&) override { return !_context.isUndoRequested(); }

  void Handle(std::span<Entity* const>) override {
    Cue(_context, PlayWrongMove, HapticType::Failure);
  }
};

class SoundMatchInTableauLogic final : public ReactiveLogic {
 public:
  explicit SoundMatchInTableauLogic(Context& context)
      : ReactiveLogic(context, Query::TableauIndex) {}

 private:
  // Entering a level, dealing and undoing can also put cards into columns, and none of these is a
  // match made by the player.
  bool Accept(const Entity&) override {
    return !_context.hasEnterLevel() && !_context.isStartPopulate() && !_context.isUndoRequested();
  }

  void Handle(std::span<Entity* const>) override {
    Cue(_context, PlayMatchInTableau, HapticType::HeavyImpact);
  }
};

class SoundMatchInFoundationLogic final : public ReactiveLogic {
 public:
  explicit SoundMatchInFoundationLogic(Context& context)
      : ReactiveLogic(context, Query::FoundationIndex) {}

 private:
  bool Accept(const Entity& card) override {
    return card.hasFoundationIndex() && !_context.hasEnterLevel() && !_context.isUndoRequested();
  }

  void Handle(std::span<Entity* const> cards) override {
    // The first card's category stands for the batch, and the state is read after the cards have
    // landed. With four categories, a card that leaves its own unfinished gives the match sound,
    // one that completes the third gives the category sound, and one that completes the fourth
    // gives the final sound.
    if (!IsCategoryCollected(_context, CategoryOf(*cards.front()))) {
      Cue(_context, PlayMatchInFoundation, HapticType::Success);
    } else if (!AreAllCategoriesComplete(_context)) {
      Cue(_context, PlayCategoryComplete, HapticType::Success);
    } else {
      Cue(_context, PlayFinalCategoryComplete, HapticType::Success);
    }
  }
};

class SoundLevelCompleteLogic final : public ReactiveLogic {
 public:
  explicit SoundLevelCompleteLogic(Context& context) : ReactiveLogic(context, Query::Open) {}

 private:
  bool Accept(const Entity& view) override {
    // Open is watched on all views, so the prefab id picks out the right one. It is checked for
    // presence before it is read.
    return view.isOpen() && view.hasPrefabId() && view.prefabId().Value == "LevelFinishedView";
  }

  void Handle(std::span<Entity* const>) override {
    Cue(_context, PlayLevelComplete, HapticType::Success);
  }
};

class SoundButtonClickOnLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    // The callback holds a pointer to this logic and must not outlive it. There is no undo check,
    // so a click that asks for an undo is still heard.
    MessageBus::Subscribe<ButtonClickMessage>(
        {*this, [this] { Cue(_context, PlayButtonClickSound, HapticType::RigidImpact); }});
  }
};

}  // namespace

bool SoundPopulateCardsLogic::Accept(const Entity&) { return !_context.isUndoRequested(); }

void SoundPopulateCardsLogic::Handle(std::span<Entity* const>) {
  // Silent when no card is waiting with Populate. Unlike the other cues, this one comes without a
  // pulse.
  if (_context.Select(Query::AllOf(Query::Card, Query::Populate)).GetSingleEntity()) {
    PlayPopulateCards(_context);
  }
}

bool SoundClickOnStockLogic::Accept(const Entity& pile) {
  return pile.isClick() && pile.isStock() && !_context.isUndoRequested();
}

void SoundClickOnStockLogic::Handle(std::span<Entity* const>) {
  const Entities stock = GetStockCards(_context);
  // The waste counts only when the stock is empty, as only then can the tap bring cards back. An
  // empty stock with five cards in the waste gives the return sound, and with one card the
  // ordinary click. A stock that still has cards clicks if at least one of them is not frozen; if
  // all are frozen, or both piles are empty, nothing is heard.
  const std::size_t returning = stock.empty() ? GetWasteCards(_context).size() : 0;
  if (returning > 1) {
    Cue(_context, PlayReturnToStock, HapticType::RigidImpact);
  } else if (returning == 1 ||
             std::ranges::any_of(stock, [](const Entity* card) { return !card->isFrozen(); })) {
    Cue(_context, PlayClickOnStockWithCards, HapticType::RigidImpact);
  }
}

SoundsFeature::SoundsFeature(Context& context) {
  Add<SoundWrongMoveLogic>(context);
  Add<SoundMatchInTableauLogic>(context);
  Add<SoundMatchInFoundationLogic>(context);
  Add<SoundLevelCompleteLogic>(context);
  Add<SoundButtonClickOnLogic>(context);
}

}  // namespace tessera
