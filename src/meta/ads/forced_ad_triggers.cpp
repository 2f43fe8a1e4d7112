/*
 * Turns changes in play into SetTryShowForcedAd calls, each naming one placement; whether an ad
 * follows is decided by the logics that react to that component. The category logic has rules of
 * its own, while the others share TriggerLogic, which fixes the handler and leaves Accept to
 * subclasses. The constructor at the end pairs each of these with its triggering change and its
 * placement.
 */
#include "meta/ads/forced_ad_triggers.h"

#include <algorithm>
#include <array>

#include "app/features/features.h"
#include "app/screens/context_extensions.h"
#include "levels/level_extensions.h"
#include "meta/ads/ad_feature.h"
#include "meta/ads/ad_placements.h"
#include "meta/ads/current_level_ads.h"
#include "play/cards/card_queries.h"
#include "play/completion/level_complete_stage_type.h"

namespace tessera {
namespace {

// Under the basic rules the fifth and the ninth completed category ask for an ad, and the sixth,
// for example, doesn't.
constexpr std::array kCompletionsWithAdUnderBasicRules{5, 9};
constexpr int kCategoryAdsPerLevel = 2;

class ForcedAdOnCategoryCompleteLogic final : public ReactiveLogic {
 public:
  explicit ForcedAdOnCategoryCompleteLogic(Context& context)
      : ReactiveLogic(context, Query::InPlay.Removed()) {}

 private:
  bool Accept(const Entity& card) override {
    // Handle reads the category unchecked, so a card without one has to be turned away here. The
    // remote parameters must be active before Handle chooses between the rules by them.
    return card.isCard() && card.hasCategory() && !card.isJokerCard() &&
           _context.isRemoteConfigActivated() &&
           FeatureExtensions::IsFeatureUnlockedAndAvailable(_context, Features::ForcedAds);
  }

  void Handle(std::span<Entity* const> cards) override {
    if (!CardExtensions::IsCategoryCollected(_context, cards.front()->category().Id)) return;
    if (!RemoteParametersOf(_context).ApplyForcedAdsChangesV1) {
      const int completed = CardExtensions::GetCompletedCategoriesCount(_context);
      Try(std::ranges::count(kCompletionsWithAdUnderBasicRules, completed) > 0);
    } else if (CountAdsInCurrentLevel(_context, AdPlacements::CategoryComplete) ==
               kCategoryAdsPerLevel) {
      // Counts of 0 and 1 go on to the next check; a count of 2 ends here.
      Skip("more than 2 times watched in this level!");
    } else if (LevelExtensions::IsSimpleLevel(_context)) {
      Skip("it's simple level!");
    } else {
      Try(true);
    }
  }

  static void Skip(std::string_view reason) {
    Debug::BrightLog("[ForcedAdOnCategoryCompleteLogic] Skip placement: {}, {}",
                     AdPlacements::CategoryComplete, reason);
  }

  // A refusal by the basic rules passes through here too, so that the log shows it.
  void Try(bool success) {
    Debug::BrightLog("[ForcedAdOnCategoryCompleteLogic] Try Show ad placement: {}, success: {}",
                     AdPlacements::CategoryComplete, BoolText(success));
    if (success) _context.SetTryShowForcedAd(AdPlacements::CategoryComplete);
  }
};

// Asks for the placement's ad on every change that it accepts.
class TriggerLogic : public ReactiveLogic {
 public:
  TriggerLogic(Context& context, const QueryChangeTypePair& change, const char* placement)
      : ReactiveLogic(context, change), _placement(placement) {}

 private:
  void Handle(std::span<Entity* const>) final { _context.SetTryShowForcedAd(_placement); }

  std::string _placement;
};

using ForcedAdOnRestartLogic = TriggerLogic;
using ForcedAdOnContinueLogic = TriggerLogic;

class ForcedAdOnLevelCompleteLogic final : public TriggerLogic {
 public:
  using TriggerLogic::TriggerLogic;

 private:
  // Only this value of the stage asks for the ad, so the other stage changes of the same win
  // don't.
  bool Accept(const Entity& stage) override {
    return stage.hasLevelCompleteStageType() &&
           stage.levelCompleteStageType().Value == LevelCompleteStageType::CoinBigRewardAndContinue;
  }
};

class ForcedAdOnSettingsClosedLogic final : public TriggerLogic {
 public:
  using TriggerLogic::TriggerLogic;

 private:
  bool Accept(const Entity& view) override {
    // Open is removed from other views as well, hence the test for this one. On a simple level,
    // closing the settings asks for an ad under the basic rules but not under the changed ones.
    return ContextExtensions::IsView(view, "SettingsView") && _context.isRemoteConfigActivated() &&
           !(RemoteParametersOf(_context).ApplyForcedAdsChangesV1 &&
             LevelExtensions::IsSimpleLevel(_context));
  }
};

class ForcedAdOnEnterMainMenuLogic final : public TriggerLogic {
 public:
  using TriggerLogic::TriggerLogic;

 private:
  // Entering the main menu asks only while isExitLevel is set; other ways into it bring no
  // request.
  bool Accept(const Entity&) override { return _context.isExitLevel(); }
};

}  // namespace

ForcedAdTriggersFeature::ForcedAdTriggersFeature(Context& context) {
  Add<ForcedAdOnCategoryCompleteLogic>(context);
  // Restart, like Continue below, uses TriggerLogic itself and adds no condition of its own.
  Add<ForcedAdOnRestartLogic>(context, Query::Restart, AdPlacements::Restart);
  Add<ForcedAdOnLevelCompleteLogic>(context, Query::LevelCompleteStageType,
                                    AdPlacements::LevelComplete);
  Add<ForcedAdOnContinueLogic>(context, Query::Continue, AdPlacements::ContinueLevel);
  Add<ForcedAdOnSettingsClosedLogic>(context, Query::Open.Removed(), AdPlacements::CloseSettings);
  Add<ForcedAdOnEnterMainMenuLogic>(context, Query::EnterMainMenu, AdPlacements::EnterMainMenu);
}

}  // namespace tessera
