/*
 * Creates the joker booster locked until the first level after the tutorial, and hands each
 * request to use it to the shared booster logics. The entity gets no price and the feature adds no
 * `BoosterBoughtLogic`, unlike the hint and the undo. The initializer and `FeatureUnlockLogic`
 * must name the same feature, `Features::JokerBooster`, or the lock and its release would concern
 * different things.
 */
#include "app/features/features.h"
#include "ecs/idle_logic.h"
#include "meta/boosters/booster_logics.h"
#include "meta/boosters/boosters.h"
#include "meta/unlocks/unlocks.h"

namespace tessera {
namespace {

class JokerBoosterInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Entity& joker = CreateBooster(_context, "JokerBooster", BoosterType::Joker, "Joker booster");
    joker.isJokerBooster(true);
    joker.isInteractable(true);
    MakeFeatureLockedUntil(joker, Features::JokerBooster, kFirstLevelAfterTutorial);
  }
};

class JokerBoosterTryUseLogic final : public BoosterLogic {
 public:
  explicit JokerBoosterTryUseLogic(Context& context)
      : BoosterLogic(context, Query::TryUse, BoosterType::Joker) {}

 private:
  // Goes on without the `Interactable` test that the hint and the undo make first.
  void HandleBooster(Entity& joker) override { UseOrObtain(joker, "JokerBoosterTryUseLogic"); }
};

// A joker can be used whatever the history holds.
using JokerBoosterUpdateLogic = IdleReactiveLogic;

}  // namespace

JokerBoosterFeature::JokerBoosterFeature(Context& context) {
  Add<JokerBoosterInitializeLogic>(context);
  Add<FeatureUnlockLogic>(context, Features::JokerBooster);
  Add<JokerBoosterTryUseLogic>(context);
  Add<BoosterUseLogic>(context, BoosterType::Joker);
  Add<JokerBoosterUpdateLogic>(context, Query::LevelStateHistory.SetOrRemoved());
  Add<BoosterSavedataLogic>(context, BoosterType::Joker);
}

}  // namespace tessera
