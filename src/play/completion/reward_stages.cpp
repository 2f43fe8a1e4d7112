/*
 * Runs what follows a win as a chain of coroutines, one for each value of the stage component. The
 * first pays coins for unused moves and then sets the next stage, which opens the finish pop-up
 * with the victory coins; the last sets Start to go on. Each stage begins by raising the invisible
 * block screen, and its routine has to lower it again on every path, or input would stay blocked.
 * As the routines span many frames, entities needed after a wait are held by handles and tested
 * again.
 */
#include "play/completion/reward_stages.h"

#include <algorithm>
#include <cmath>

#include "app/economy/currency_extensions.h"
#include "app/feedback/audio_extensions.h"
#include "app/feedback/haptic_extensions.h"
#include "app/savedata/level_savedata.h"
#include "app/screens/context_extensions.h"
#include "app/util/coroutines.h"
#include "app/util/debug.h"
#include "app/view/entity_extensions.h"
#include "levels/level_service.h"
#include "play/completion/level_complete_stage_type.h"
#include "play/level/tutorial_extensions.h"
#include "play/view_interfaces.h"
#include "services/tracking/tracker.h"

namespace tessera {
namespace {

constexpr int kCoinsPerMove = 2;

constexpr double kNothingToPaySeconds = 1;
constexpr double kBeforePayingSeconds = 0.5;
constexpr double kAfterPayingSeconds = 0.25;

// The count runs down twice as fast after every so many coins, up to a limit.
double SecondsAfterPayment(int total) {
  constexpr double kSlowest = 0.25;
  constexpr double kFastest = 0.1;
  constexpr int kCoinsPerSpeedUp = 20;
  // The integer division makes steps: totals below 20 wait 0.25 seconds, 20 to 39 wait 0.125, and
  // from 40 on the halved 0.0625 is raised to the limit of 0.1. At two coins a move, the tenth
  // payment is the first to speed up.
  return std::max(kFastest, std::ldexp(kSlowest, -(total / kCoinsPerSpeedUp)));
}

void ClaimCoinsQuietly(Entity& item, int coins) {
  item.SetRewardAmount(coins);
  item.SetCurrencyType(CurrencyType::Coins);
  item.isCurrencyReward(true);
  item.isDontShowRewardReceivedPopup(true);
  // The claim is raised last, when the amount, the currency and the request for no pop-up are
  // already in place.
  item.isClaim(true);
}

// `ungranted` is what the balance does not hold yet.
void TrackCoins(Context& context, const std::string& reason, int coins, int ungranted = 0) {
  // Reports the balance as it will be after the reward: with 100 coins held and 20 ungranted, 120
  // is sent.
  context.trackingService().Value->TrackCurrencyReceive(
      CurrencyType::Coins, "level", reason, coins,
      CurrencyExtensions::GetBalance(context, CurrencyType::Coins) + ungranted);
}

// Lowers the count by one, which is also what brings the loop in PayForMovesLeft to its end.
void PayForOneMove(Context& context, IMovesView& counter) {
  context.SetRemainingMoves(context.remainingMoves().Value - 1);
  counter.AddCoinsEffect(kCoinsPerMove);
  Entity& payment = context.CreateEntity("Entity");
  ClaimCoinsQuietly(payment, kCoinsPerMove);
  // The entity exists only to carry this one claim, so it is marked for removal at once and
  // payments do not pile up.
  payment.isDestroyed(true);
  HapticExtensions::HapticFeedback(context, HapticType::MediumImpact);
  AudioExtensions::PlayAddCoins(context);
}

// The counter goes with its level, which ends the payments.
Routine PayForMovesLeft(Context& context, Handle<Entity> counter) {
  // The counter is dereferenced before any wait, so the caller must pass a live one. Without a
  // moves view, nothing is paid and only the closing pause runs.
  const Handle<IMovesView> view = EntityExtensions::FindInView<IMovesView>(*counter);
  if (view) {
    co_await Seconds(kBeforePayingSeconds);
    int total = 0;
    // The counter is tested before its value on each round, because it may have gone during the
    // wait. Three moves left give three payments of 2.
    while (counter && counter->remainingMoves().Value > 0) {
      PayForOneMove(context, *view);
      total += kCoinsPerMove;
      co_await Seconds(SecondsAfterPayment(total));
    }
    // Tracked once with the sum rather than for each move, so three moves are reported as 6 coins.
    // Nothing is sent if no payment was made.
    if (total > 0) TrackCoins(context, "Coins for remaining moves", total);
  }
  co_await Seconds(kAfterPayingSeconds);
}

Routine RewardWithCoins(Context& context) {
  Debug::BrightLog("Start rewarding...");
  // Held across the payments as a sign that the game is still in the same place. If the entity is
  // gone afterwards, the finish pop-up is not requested.
  const Handle<Entity> world = context.worldIdEntity();
  const Handle<Entity> counter = context.remainingMovesEntity();
  // The order of the tests matters: the moves are read only once the counter is known to exist. A
  // tutorial pays nothing for moves left.
  if (TutorialExtensions::IsTutorial(context) || !counter || counter->remainingMoves().Value < 1) {
    co_await Seconds(kNothingToPaySeconds);
  } else {
    co_await PayForMovesLeft(context, counter);
  }
  Debug::BrightLog("Finished rewarding!");
  // Lowered before the next stage is set, since that stage raises the block screen again for
  // itself.
  ContextExtensions::HideInvisibleBlockScreen(context);
  if (world) context.SetLevelCompleteStageType(LevelCompleteStageType::OpenLevelFinishView);
}

int GetVictoryCoins(Context& context) {
  // Taken from the level data, which still describes the won level; the world id has already moved
  // on to the next.
  const int id = context.levelSavedata().Value->id;
  const LevelDesc* level = context.levelService().Value->GetLevelDesc(id);
  // A missing description is logged and counts as 0 coins, so the pop-up still opens and the
  // player can continue.
  if (!level) Debug::Error("[Level] No victory coins: there is no description of level {}", id);
  return level ? level->VictoryCoinsReward : 0;
}

Routine OpenLevelFinishView(Context& context) {
  Debug::BrightLog("Opening level finish view...");
  const int coins = GetVictoryCoins(context);
  // The pop-up's own entity carries the claim, so no separate payment entity is needed here.
  ClaimCoinsQuietly(ContextExtensions::CreateLevelFinishedView(context, coins), coins);
  // The coins are passed twice, as the reward and as the part the balance lacks, because the claim
  // has only just been raised.
  TrackCoins(context, "Victory coins", coins, coins);
  ContextExtensions::HideInvisibleBlockScreen(context);
  co_await NextFrame();
  Debug::BrightLog("Opening level finish view ended!");
}

// Pays nothing itself, despite its log text: it waits a frame, frees the input and sets Start.
Routine ContinueToNextLevel(Context& context) {
  Debug::BrightLog("Big rewarding...");
  co_await NextFrame();
  ContextExtensions::HideInvisibleBlockScreen(context);
  context.isStart(true);
}

// Stage and routine are template arguments, so the three logics differ in nothing else and share
// the same guards.
template <LevelCompleteStageType kStage, Routine (*RunStage)(Context&)>
class StageLogic final : public ReactiveLogic {
 public:
  explicit StageLogic(Context& context) : ReactiveLogic(context, Query::LevelCompleteStageType) {}

 private:
  // All three logics hear each change of the component, and the value picks the one that acts. No
  // stage starts without a world or while the level is being left.
  bool Accept(const Entity& stage) override {
    return stage.hasLevelCompleteStageType() && stage.levelCompleteStageType().Value == kStage &&
           _context.hasWorldId() && !_context.isExitLevel();
  }

  void Handle(std::span<Entity* const>) override {
    // Raised before the routine starts, because the routine is what lowers it.
    ContextExtensions::ShowInvisibleBlockScreen(_context);
    Coroutines::Execute(RunStage(_context));
  }
};

using LevelCompleteRewardWithCoinsLogic =
    StageLogic<LevelCompleteStageType::CoinSmallReward, RewardWithCoins>;
using LevelCompleteOpenLevelFinishViewLogic =
    StageLogic<LevelCompleteStageType::OpenLevelFinishView, OpenLevelFinishView>;
using LevelCompleteCoinBigRewardAndContinueLogic =
    StageLogic<LevelCompleteStageType::CoinBigRewardAndContinue, ContinueToNextLevel>;

}  // namespace

// The order of these three does not matter, since each accepts a different stage value.
RewardStagesFeature::RewardStagesFeature(Context& context) {
  Add<LevelCompleteRewardWithCoinsLogic>(context);
  Add<LevelCompleteOpenLevelFinishViewLogic>(context);
  Add<LevelCompleteCoinBigRewardAndContinueLogic>(context);
}

}  // namespace tessera
