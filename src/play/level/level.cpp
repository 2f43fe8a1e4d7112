/*
 * Settles which saved table a level is played from and publishes it to the context. On
 * `EnterLevel` the world entity is created and the loading view opened, then the saved table is
 * resumed or replaced by a new deal, and after a delay a routine sets `StartPopulate` and hides
 * the view. A failed deal yields a record without cards, for which `HasTable` is false, so that
 * `BuildTableLogic` builds nothing.
 */
#include "play/level/level.h"

#include <algorithm>
#include <stdexcept>

#include "app/savedata/game_savedata.h"
#include "app/screens/context_extensions.h"
#include "app/util/coroutines.h"
#include "app/util/debug.h"
#include "levels/level_extensions.h"
#include "levels/level_service.h"
#include "play/level/places.h"
#include "play/level/tutorial_extensions.h"
#include "services/tracking/tracker.h"

namespace tessera {
namespace {

constexpr double kLoadingSeconds = 1;

// Throws on an unknown id: `ResumeOrDeal` catches that, while `GetTableDesc` passes it on to its
// caller.
const LevelDesc& RequireLevelDesc(Context& context, int id) {
  const LevelDesc* desc = context.levelService().Value->GetLevelDesc(id);
  if (!desc) throw std::runtime_error(fmt::format("there is no description of level {}", id));
  return *desc;
}

// The level behind an id can change between two runs, and the number of its piles with it.
bool CanResume(const LevelSavedata& saved, int piles) {
  // An index of -1 stands for no pile. With 4 piles, -1 to 3 pass and 4 is refused; the same count
  // bounds columns and foundations.
  const auto hasPile = [piles](const CardSavedata& card) {
    return card.tableauIndex >= -1 && card.tableauIndex < piles && card.foundationIndex >= -1 &&
           card.foundationIndex < piles;
  };
  const auto fits = [&](const LevelStateSavedata& state) {
    return std::ranges::all_of(state.cards, hasPile) &&
           std::ranges::all_of(state.initials, hasPile);
  };
  // A card marked `isPopulate` is not checked for its place, but must have a record among
  // `initials`.
  const auto canBeReached = [&](const CardSavedata& card) {
    if (card.isPopulate) {
      return std::ranges::count(saved.current.initials, card.uniqueId, &CardSavedata::uniqueId) > 0;
    }
    // The flags add up as 0 or 1 each. A card in the waste that also has a column index counts 2
    // and is refused; a card in play must count exactly 1.
    const int places =
        card.isInStock + card.isInWaste + (card.tableauIndex >= 0) + (card.foundationIndex >= 0);
    return card.isInPlay ? places == 1 : places <= 1;
  };
  // The mirror finds a card's record by its id, so two records of one id part the two.
  const auto isKnownOnce = [&](const CardSavedata& card) {
    return std::ranges::count(saved.current.cards, card.uniqueId, &CardSavedata::uniqueId) == 1;
  };
  // The history pointer is tested before its states are read.
  return !saved.current.cards.empty() && saved.history && fits(saved.current) &&
         std::ranges::all_of(saved.current.cards, isKnownOnce) &&
         std::ranges::all_of(saved.history->states, fits) &&
         std::ranges::all_of(saved.current.cards, canBeReached);
}

// A level that cannot be dealt is entered without cards, and leaves the saved game as it was.
std::shared_ptr<LevelSavedata> ResumeOrDeal(Context& context, int id) {
  // Held by reference, so that a new deal replaces the level in the saved game itself.
  std::shared_ptr<LevelSavedata>& saved = context.gameSavedata().Value->level;
  try {
    const int piles = std::ssize(RequireLevelDesc(context, id).TableauColumnWordsCount);
    // The tutorial is dealt anew on each entry, even when a table of it was saved.
    const bool isSaved = !TutorialExtensions::IsTutorial(context) && saved->id == id &&
                         !saved->current.cards.empty();
    if (isSaved && CanResume(*saved, piles)) return saved;
    if (isSaved)
      Debug::Error("[Level] The saved table of level {} is damaged; it is dealt afresh", id);
    saved = LevelExtensions::CreateWorldSavedata(context, id);
    return saved;
  } catch (const std::exception& error) {
    Debug::Error("[Level] Cannot deal level {}: {}", id, error.what());
    return CreateUndealtLevel(id);
  }
}

// After the wait, an empty handle together with a `WorldId` means that another level was entered
// meanwhile; that level's own routine then deals and hides the view. With no `WorldId` left, this
// routine still goes on and hides it.
Routine DealAfterLoading(Context& context, Handle<Entity> world) {
  co_await Seconds(kLoadingSeconds);
  const bool isAnotherLevelLoading = !world && context.hasWorldId();
  if (isAnotherLevelLoading) co_return;
  context.isStartPopulate(true);
  ContextExtensions::HideLevelLoadingView(context);
}

class CurrentLevelIdSetupLogic final : public ReactiveLogic, public IInitializeLogic {
 public:
  explicit CurrentLevelIdSetupLogic(Context& context) : ReactiveLogic(context, Query::EnterLevel) {}

  void Initialize() override { SetLevelId(_context.gameSavedata().Value->level->id); }

 private:
  bool Accept(const Entity&) override { return _context.hasEnterLevel(); }
  void Handle(std::span<Entity* const>) override { SetLevelId(_context.enterLevel().Id); }

  void SetLevelId(int id) {
    // The tracked id counts from zero: level 1 is reported as 0.
    _context.trackingService().Value->TrackLevelIdGlobalParameter(id - 1);
    _context.SetCurrentLevelId(id);
  }
};

class LevelCleanupLogic final : public ReactiveLogic {
 public:
  explicit LevelCleanupLogic(Context& context) : ReactiveLogic(context, Query::ExitLevel) {}

 private:
  bool Accept(const Entity& entity) override { return entity.isExitLevel(); }

  void Handle(std::span<Entity* const>) override {
    LeavePlace(_context, Query::CleanupOnExitLevel, Query::DoNotCloseOnWorldExit);
  }
};

class EnterLevelLogic final : public ReactiveLogic {
 public:
  explicit EnterLevelLogic(Context& context) : ReactiveLogic(context, Query::EnterLevel) {}

 private:
  bool Accept(const Entity& entity) override { return entity.hasEnterLevel(); }

  void Handle(std::span<Entity* const>) override {
    const int id = _context.enterLevel().Id;
    Entity& world = ContextExtensions::CreateWorldEntity(_context, id);
    world.SetWorldId(id);
    ContextExtensions::OpenLevelLoadingView(_context);
    // `HasTable` needs both `WorldId` and this record, so both are set within this call, ahead of
    // the delayed deal.
    _context.SetLevelSavedata(ResumeOrDeal(_context, id));
    Coroutines::Execute(DealAfterLoading(_context, &world));
  }
};

}  // namespace

std::shared_ptr<LevelSavedata> CreateUndealtLevel(int id) {
  auto level = std::make_shared<LevelSavedata>();
  level->id = id;
  return level;
}

bool HasTable(Context& context) {
  return context.hasWorldId() && context.hasLevelSavedata() &&
         !context.levelSavedata().Value->current.cards.empty();
}

const LevelDesc& GetTableDesc(Context& context) {
  return RequireLevelDesc(context, context.levelSavedata().Value->id);
}

Entity& BuildTableLogic::CreateLevelEntity(std::string_view name) {
  Entity& entity = _context.CreateEntity(name);
  entity.isCleanupOnExitLevel(true);
  return entity;
}

LevelFeature::LevelFeature(Context& context) {
  // Added ahead of `EnterLevelLogic`, which asks `IsTutorial`, and that reads the current level
  // id.
  Add<CurrentLevelIdSetupLogic>(context);
  Add<LevelCleanupLogic>(context);
  Add<EnterLevelLogic>(context);
}

}  // namespace tessera
