/*
 * Drives the forced tutorial and the one-time joker introduction. On entering the tutorial level
 * the step is set to 0 and a scenario coroutine starts; each player move then raises the step,
 * which is what the scenario waits for. The joker popup is independent of this: one logic opens it
 * when the table is at rest, and another records in the saved game that it was shown.
 * `TutorialStep` and the saved flag are the state through which these logics cooperate.
 */
#include "meta/tutorial/tutorial.h"

#include "app/features/features.h"
#include "app/savedata/game_savedata.h"
#include "app/screens/context_extensions.h"
#include "app/util/coroutines.h"
#include "meta/tutorial/scenario.h"
#include "play/cards/card_changes.h"
#include "play/level/game_state_type.h"
#include "play/level/tutorial_extensions.h"

namespace tessera {
namespace {

constexpr char kMeetJokerPopup[] = "MeetJokerPopup";

class ForcedTutorialInitializeLogic final : public ReactiveLogic {
 public:
  explicit ForcedTutorialInitializeLogic(Context& context)
      : ReactiveLogic(context, Query::EnterLevel) {}

 private:
  bool Accept(const Entity&) override { return TutorialExtensions::IsTutorial(_context); }
  void Handle(std::span<Entity* const>) override { _context.SetTutorialStep(0); }
};

// A move is one step, however many cards it changes.
class ForcedTutorialIncrementStepLogic final : public ReactiveLogic {
 public:
  explicit ForcedTutorialIncrementStepLogic(Context& context)
      : ReactiveLogic(context, CardExtensions::CardChanges()) {}

 private:
  bool Accept(const Entity& card) override { return CardExtensions::IsPlayerMove(_context, card); }

  // Called once for the whole batch of changed cards, so dragging a run of four adds 1, not 4. If
  // no step has been set yet, the first move makes it 1.
  void Handle(std::span<Entity* const>) override {
    if (!TutorialExtensions::IsTutorial(_context)) return;
    _context.SetTutorialStep(_context.hasTutorialStep() ? _context.tutorialStep().Value + 1 : 1);
  }
};

// Each entry deals the tutorial afresh, so each entry has a scenario of its own.
class ForcedTutorialLogic final : public ReactiveLogic {
 public:
  explicit ForcedTutorialLogic(Context& context)
      : ReactiveLogic(context, {Query::EnterLevel, Query::ExitLevel}) {}

 private:
  void Handle(std::span<Entity* const>) override {
    // Comes first for entry and exit alike: an exit only stops the scenario, and a new entry never
    // leaves two of them running over the same table.
    _scenario.Stop();
    if (_context.hasEnterLevel() && TutorialExtensions::IsTutorial(_context)) {
      _scenario = Coroutines::Execute(TutorialScenario(_context));
    }
  }

  Coro _scenario;
};

class JokerBoosterMeetJokerPopupLogic final : public ReactiveLogic {
 public:
  // The removals are there because the conditions in `Accept` can become true at different
  // moments. Whichever obstacle goes last, the feature's lock, a moving card or an undealt one,
  // wakes the logic for another look.
  explicit JokerBoosterMeetJokerPopupLogic(Context& context)
      : ReactiveLogic(context,
                      {Query::EnterLevel, Query::Locked.Removed(), Query::Available.Removed(),
                       Query::Moving.Removed(), Query::Populate.Removed()}) {}

 private:
  bool Accept(const Entity&) override {
    // All of these must hold together: not shown before, not in the tutorial, no game state other
    // than `PlayLevel`, the joker usable, and no card still being dealt or moving. An absent game
    // state counts as playing.
    return !_context.gameSavedata().Value->tutorial.isMeetJokerShown &&
           !TutorialExtensions::IsTutorial(_context) &&
           (!_context.hasGameStateType() ||
            _context.gameStateType().Value == GameStateType::PlayLevel) &&
           FeatureExtensions::IsFeatureUnlockedAndAvailable(_context, Features::JokerBooster) &&
           _undealt.entities().empty() && _moving.entities().empty();
  }

  void Handle(std::span<Entity* const>) override {
    ContextExtensions::OpenLastingPopup(_context, kMeetJokerPopup);
  }

  const Selection& _undealt = _context.Select(Query::AllOf(Query::Card, Query::Populate));
  const Selection& _moving = _context.Select(Query::AllOf(Query::Card, Query::Moving));
};

class JokerBoosterMeetJokerSavedataLogic final : public ReactiveLogic {
 public:
  explicit JokerBoosterMeetJokerSavedataLogic(Context& context)
      : ReactiveLogic(context, Query::Open.Removed()) {}

 private:
  bool Accept(const Entity& view) override {
    return ContextExtensions::IsView(view, kMeetJokerPopup);
  }

  void Handle(std::span<Entity* const>) override {
    // Recorded when the popup closes rather than when it opens, so a run that ends with the popup
    // still open has not marked it as shown. The write flag then requests that the change be
    // saved.
    _context.gameSavedata().Value->tutorial.isMeetJokerShown = true;
    _context.isSavedataWrite(true);
  }
};

}  // namespace

// The step reset is added ahead of the scenario logic, since the scenario compares its lessons
// with that step.
TutorialFeature::TutorialFeature(Context& context) {
  Add<ForcedTutorialInitializeLogic>(context);
  Add<ForcedTutorialIncrementStepLogic>(context);
  Add<ForcedTutorialLogic>(context);
  Add<JokerBoosterMeetJokerPopupLogic>(context);
  Add<JokerBoosterMeetJokerSavedataLogic>(context);
}

}  // namespace tessera
