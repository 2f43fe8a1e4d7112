/*
 * Reacts to cards reaching or leaving a foundation, retires completed categories and declares the
 * level won when none is left in play. The two logics share one trigger and one filter, and
 * communicate through InPlay: the first clears it on a finished category, the second looks for
 * category cards that still have it. A win updates the saved game and then sets the first reward
 * stage, which starts the chain in the reward logics.
 */
#include "play/completion/completion.h"

#include "app/savedata/game_savedata.h"
#include "play/cards/card_queries.h"
#include "play/completion/level_complete_stage_type.h"
#include "play/completion/reward_stages.h"
#include "play/level/level.h"

namespace tessera {
namespace {

using namespace CardExtensions;

class CompletionLogic : public ReactiveLogic {
 public:
  explicit CompletionLogic(Context& context)
      : ReactiveLogic(context, Query::FoundationIndex.SetOrRemoved()) {}

 private:
  bool Accept(const Entity& card) final {
    return LevelCompleteExtensions::LevelCompeleLogicAcceptance(_context, card);
  }
};

class MakeCardsOutOfPlayLogic final : public CompletionLogic {
 public:
  using CompletionLogic::CompletionLogic;

 private:
  void Handle(std::span<Entity* const> cards) override {
    for (Entity* card : cards) {
      const std::string_view category = CategoryOf(*card);
      // The category card is not part of this count. With three plain cards required, the third
      // one to arrive makes it 3 of 3, and the category card then leaves play along with them.
      if (!IsCategoryCollected(_context, category)) continue;
      for (Entity* collected : GetAllCardsOfCategoryIncludingCategoryCard(_context, category)) {
        collected->isInPlay(false);
      }
      // The list above leaves jokers out, so the card that triggered the check is retired
      // separately.
      card->isInPlay(false);
    }
  }
};

class LevelCompleteLogic final : public CompletionLogic {
 public:
  using CompletionLogic::CompletionLogic;

 private:
  void Handle(std::span<Entity* const>) override {
    if (!AreAllCategoriesComplete(_context)) return;

    // `LevelSavedata` keeps the won level's record, so the table is not mirrored into the next.
    const int nextId = _context.levelSavedata().Value->id + 1;
    // After a win on level 7 the saved game holds an undealt level 8, while the context's level
    // data still describes 7. The reward stages rely on that to find the won level.
    GameSavedata& game = *_context.gameSavedata().Value;
    game.level = CreateUndealtLevel(nextId);
    game.temporaryCurrentLevelContentOffset = 0;
    _context.SetWorldId(nextId);
    _context.isSavedataWrite(true);
    _context.SetLevelCompleteStageType(LevelCompleteStageType::CoinSmallReward);
  }
};

}  // namespace

// Cards also receive foundation indexes while a level is being entered or dealt, and those
// placements must not retire a category or win the level.
bool LevelCompleteExtensions::LevelCompeleLogicAcceptance(Context& context, const Entity& entity) {
  return IsLiveCard(entity) && entity.hasCategory() && !context.hasEnterLevel() &&
         !context.isStartPopulate();
}

LevelCompleteFeature::LevelCompleteFeature(Context& context) {
  Add<MakeCardsOutOfPlayLogic>(context);
  Add<LevelCompleteLogic>(context);
  Add<RewardStagesFeature>(context);
}

}  // namespace tessera
