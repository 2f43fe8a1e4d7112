/*
 * Recognizes the tutorial by its level id and keeps a move counter for it. Entering the level sets
 * `TutorialStep` to 0, and each handled batch of card changes with a player move in it then raises
 * the step by one.
 */
#include "play/level/tutorial_step.h"

#include "app/savedata/savedata.h"
#include "play/cards/card_changes.h"

namespace tessera {

bool TutorialExtensions::IsTutorial(Context& context) {
  constexpr int kFirstRegularLevel = 2;

  if (!context.hasSavedata() || !context.savedata().Value) return false;
  const auto& game = context.savedata().Value->data.game;
  if (!game || !game->level) return false;
  const int id = context.hasCurrentLevelId() ? context.currentLevelId().Value : game->level->id;
  return id < kFirstRegularLevel;
}

ForcedTutorialInitializeLogic::ForcedTutorialInitializeLogic(Context& context)
    : ReactiveLogic(context, Query::EnterLevel) {}

// The entity is not looked at, since the level id alone decides.
bool ForcedTutorialInitializeLogic::Accept(const Entity&) {
  return TutorialExtensions::IsTutorial(_context);
}

void ForcedTutorialInitializeLogic::Handle(std::span<Entity* const>) {
  _context.SetTutorialStep(0);
}

ForcedTutorialIncrementStepLogic::ForcedTutorialIncrementStepLogic(Context& context)
    : ReactiveLogic(context, CardExtensions::CardChanges()) {}

bool ForcedTutorialIncrementStepLogic::Accept(const Entity& card) {
  return CardExtensions::IsPlayerMove(_context, card);
}

void ForcedTutorialIncrementStepLogic::Handle(std::span<Entity* const>) {
  if (!TutorialExtensions::IsTutorial(_context)) return;
  // One call is one step, so three cards handled together count once. A move without a stored step
  // counts as the first.
  _context.SetTutorialStep(_context.hasTutorialStep() ? _context.tutorialStep().Value + 1 : 1);
}

}  // namespace tessera
