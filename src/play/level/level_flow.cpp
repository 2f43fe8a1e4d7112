/*
 * Chooses the first place at startup and runs the timed sequences that lead into a level. A
 * sequence opens the loading view, waits, requests the exit from the old place, waits again and
 * sets `EnterLevel` last. The logics for continuing, starting and restarting differ in their
 * request and sequence, but share one routine handle through `TransitionLogic`, which keeps a
 * second sequence from starting while one runs.
 */
#include "play/level/level_flow.h"

#include "app/savedata/game_savedata.h"
#include "app/screens/context_extensions.h"
#include "app/util/coroutines.h"
#include "play/level/level.h"
#include "play/level/tutorial_extensions.h"

namespace tessera {
namespace {

constexpr double kCoverScreenSeconds = 0.2;
constexpr double kClearScreenSeconds = 0.1;

Routine EnterFromMainMenu(Context& context, int id) {
  ContextExtensions::OpenLevelLoadingView(context);
  co_await Seconds(kCoverScreenSeconds);
  // A tutorial started directly has no main menu to leave.
  if (ContextExtensions::GetUniqueView(context, "MainMenuView")) context.isExitMainMenu(true);
  co_await Seconds(kClearScreenSeconds);
  context.SetEnterLevel(id);
}

Routine EnterFromLevel(Context& context, int id) {
  ContextExtensions::OpenLevelLoadingView(context);
  co_await Seconds(kCoverScreenSeconds);
  context.isExitLevel(true);
  co_await Seconds(kClearScreenSeconds);
  // Replaced after the old level has been told to exit. The new record has no cards, so
  // `ResumeOrDeal` deals afresh even for the same id.
  context.gameSavedata().Value->level = CreateUndealtLevel(id);
  context.SetEnterLevel(id);
}

class StartupLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    if (TutorialExtensions::IsTutorial(_context)) {
      _context.isContinue(true);
    } else {
      _context.isEnterMainMenu(true);
    }
  }
};

class TransitionLogic : public ReactiveLogic {
 public:
  TransitionLogic(Context& context, const Query& request, LevelTransition transition)
      : ReactiveLogic(context, request), _request(request), _transition(std::move(transition)) {}

 protected:
  // Writing through the shared handle makes the sequence visible to the other transition logics.
  void Begin(Routine sequence) { *_transition = Coroutines::Execute(std::move(sequence)); }

 private:
  bool Accept(const Entity& entity) final {
    // `EnterLevel` is tested too because the sequence sets it last, and so can be finished while
    // the entry is still pending.
    return _request.Passes(entity) && !_transition->isRunning() && !_context.hasEnterLevel();
  }

  Query _request;
  LevelTransition _transition;
};

class ContinueLogic final : public TransitionLogic {
 public:
  using TransitionLogic::TransitionLogic;

 private:
  void Handle(std::span<Entity* const>) override {
    // A level in play is left alone.
    if (_context.hasWorldId()) return;
    Begin(EnterFromMainMenu(_context, _context.gameSavedata().Value->level->id));
  }
};

// Deals the level of `WorldId` afresh.
class RestartLogic final : public TransitionLogic {
 public:
  using TransitionLogic::TransitionLogic;

 private:
  void Handle(std::span<Entity* const>) override {
    if (_context.hasWorldId()) Begin(EnterFromLevel(_context, _context.worldId().Value));
  }
};

// A win has moved `WorldId` on to the next level already.
using StartLogic = RestartLogic;

}  // namespace

StartupFeature::StartupFeature(Context& context) { Add<StartupLogic>(context); }

ContinueFeature::ContinueFeature(Context& context, LevelTransition transition) {
  Add<ContinueLogic>(context, Query::Continue, std::move(transition));
}

StartFeature::StartFeature(Context& context, LevelTransition transition) {
  Add<StartLogic>(context, Query::Start, std::move(transition));
}

RestartFeature::RestartFeature(Context& context, LevelTransition transition) {
  Add<RestartLogic>(context, Query::Restart, std::move(transition));
}

}  // namespace tessera
