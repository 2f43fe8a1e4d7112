/*
 * Turns level events into calls of the tracking service. Each logic waits for its query, narrows
 * the entities in `Accept` where a condition applies, and makes its tracker calls in `Handle`.
 * Level ids come from the saved game, the current level or `worldId`, depending on the event, and
 * a global parameter derived from the id is renewed at beginnings and wins. The two win logics
 * share one detection base and differ only in what they report. The restart logic goes into a
 * separate slot, apart from the rest.
 */
#include "meta/tracking/level_tracking.h"

#include "app/savedata/game_savedata.h"
#include "app/screens/context_extensions.h"
#include "meta/tracking/tracking_logic.h"
#include "meta/unlocks/unlocks.h"
#include "play/cards/card_queries.h"
#include "play/completion/completion.h"
#include "play/level/tutorial_extensions.h"

namespace tessera {
namespace {

using Status = ITracker::LevelStatus;

constexpr char kOutOfMovesPopup[] = "OutOfMovesPopup";

int SavedLevelId(Context& context) { return context.gameSavedata().Value->level->id; }

// Later reports carry the number of levels won.
void TrackBeginning(ITracker& tracker, int levelId, Status status) {
  // For level 5 the parameter becomes 4. It is set before the status is sent, so that the status
  // report already goes out with the new value.
  tracker.TrackLevelIdGlobalParameter(levelId - 1);
  tracker.TrackLevelStatus(levelId, status);
}

class TrackOnLevelLeaveLogic final : public TrackingLogic {
 public:
  explicit TrackOnLevelLeaveLogic(Context& context)
      : TrackingLogic(context, {Query::ExitLevel, Query::EnterMainMenu}) {}

 private:
  // Either query wakes the logic, but both flags must be present, so an exit that does not lead to
  // the main menu is not reported as `Leave`. The level id is checked here because `Handle` reads
  // it unconditionally.
  bool Accept(const Entity&) override {
    return _context.isExitLevel() && _context.isEnterMainMenu() && _context.hasCurrentLevelId();
  }

  void Handle(std::span<Entity* const>) override {
    tracker().TrackLevelStatus(_context.currentLevelId().Value, Status::Leave);
  }
};

// By its turn the saved game has moved on to the next level.
class WinTrackingLogic : public TrackingLogic {
 public:
  explicit WinTrackingLogic(Context& context)
      : TrackingLogic(context, Query::FoundationIndex.SetOrRemoved()) {}

 private:
  virtual void TrackWin(int nextLevelId) = 0;

  bool Accept(const Entity& card) final {
    return LevelCompleteExtensions::LevelCompeleLogicAcceptance(_context, card);
  }

  // The whole batch is handled in one call, so several cards accepted together yield a single win
  // report. A foundation change that leaves some category incomplete reports nothing.
  void Handle(std::span<Entity* const>) final {
    if (CardExtensions::AreAllCategoriesComplete(_context)) TrackWin(SavedLevelId(_context));
  }
};

class TrackOnLevelCompleteLogic final : public WinTrackingLogic {
 public:
  using WinTrackingLogic::WinTrackingLogic;

 private:
  void TrackWin(int nextLevelId) override {
    // The level just won counts as won here, unlike in `TrackBeginning`: if the save has moved on
    // to level 6, both the parameter and the completed level are 5.
    tracker().TrackLevelIdGlobalParameter(nextLevelId - 1);
    tracker().TrackLevelStatus(nextLevelId - 1, Status::Complete);
  }
};

class TrackOnTutorialCompleteLogic final : public WinTrackingLogic {
 public:
  using WinTrackingLogic::WinTrackingLogic;

 private:
  void TrackWin(int nextLevelId) override {
    // The next level is 2 only when level 1 was the one won, so wins of later levels pass without
    // a report.
    if (nextLevelId == kFirstLevelAfterTutorial) tracker().TrackTutorialComplete();
  }
};

// The tutorial is never resumed: it always starts over.
class TrackOnLevelContinueLogic final : public TrackingLogic {
 public:
  explicit TrackOnLevelContinueLogic(Context& context) : TrackingLogic(context, Query::Continue) {}

 private:
  void Handle(std::span<Entity* const>) override {
    TrackBeginning(tracker(), SavedLevelId(_context),
                   TutorialExtensions::IsTutorial(_context) ? Status::Start : Status::Continue);
  }
};

class TrackOnLevelStartLogic final : public TrackingLogic {
 public:
  explicit TrackOnLevelStartLogic(Context& context) : TrackingLogic(context, Query::Start) {}

 private:
  // Guards the read of `worldId` in `Handle`.
  bool Accept(const Entity&) override { return _context.hasWorldId(); }

  void Handle(std::span<Entity* const>) override {
    TrackBeginning(tracker(), _context.worldId().Value, Status::Start);
  }
};

class TrackOnLevelLoseLogic final : public TrackingLogic {
 public:
  explicit TrackOnLevelLoseLogic(Context& context) : TrackingLogic(context, Query::Open) {}

 private:
  bool Accept(const Entity& view) override {
    return ContextExtensions::IsView(view, kOutOfMovesPopup) && _context.hasCurrentLevelId();
  }

  void Handle(std::span<Entity* const>) override {
    tracker().TrackLevelStatus(_context.currentLevelId().Value, Status::Lose);
  }
};

// Runs before the game's features, to see the screens as they were when the player asked.
class TrackOnLeveRestartLogic final : public TrackingLogic {
 public:
  explicit TrackOnLeveRestartLogic(Context& context) : TrackingLogic(context, Query::Restart) {}

 private:
  bool Accept(const Entity&) override { return _context.hasWorldId(); }

  // A restart sends two statuses for the same level: how the last attempt ended, then a new start.
  // For level 7 the parameter becomes 6, then `Restart` or `LoseRestart` is sent, then `Start`.
  // The popup may not exist at all, hence the null test before asking whether it is open.
  void Handle(std::span<Entity* const>) override {
    const int id = _context.worldId().Value;
    const Entity* popup = _context.GetEntityWithPrefabId(kOutOfMovesPopup);
    TrackBeginning(tracker(), id, popup && popup->isOpen() ? Status::LoseRestart : Status::Restart);
    tracker().TrackLevelStatus(id, Status::Start);
  }
};

}  // namespace

LevelTrackingFeature::LevelTrackingFeature(Context& context) {
  Add<TrackOnLevelLeaveLogic>(context);
  Add<TrackOnLevelCompleteLogic>(context);
  Add<TrackOnTutorialCompleteLogic>(context);
  Add<TrackOnLevelContinueLogic>(context);
  Add<TrackOnLevelStartLogic>(context);
  Add<TrackOnLevelLoseLogic>(context);
  context.beforeGameFeaturesSlot().Value->Add<TrackOnLeveRestartLogic>(context);
}

}  // namespace tessera
