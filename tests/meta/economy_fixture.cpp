#include "economy_fixture.h"

#include "app/economy/currency_extensions.h"
#include "app/features/features.h"
#include "app/screens/context_extensions.h"
#include "app/view/entity_extensions.h"
#include "app/view/host_view.h"
#include "meta/rewards/reward_extensions.h"
#include "meta/view_interfaces.h"

namespace tessera {
namespace {

class RecordingRewardView final : public Script, public IRewardReceivedView {
 public:
  void Initialize(Context& context, Entity&, RewardQueue rewards) override {
    for (prefabs.clear(); !rewards.empty(); rewards.pop()) {
      prefabs.push_back(RewardExtensions::FindRewardPrefab(context, *rewards.front()).value_or(""));
    }
  }
  void Remove() override { prefabs.clear(); }

  std::vector<std::string> prefabs;
};
REGISTER_SCRIPT(RecordingRewardView);

class BareItemScreen final : public Script,
                             public IShopView,
                             public ISkinsView,
                             public IOutOfMovesPopup {
  SceneObject& coinBundlesParentTransform() const override { return *object().children()[0]; }
  SceneObject& offersParentTransform() const override { return *object().children()[1]; }
  SceneObject& boosterPacksParentTransform() const override { return *object().children()[2]; }
  SceneObject& cardSkinsParentTransform() const override { return *object().children()[2]; }
  SceneObject& buttonsParent() const override { return *object().children()[2]; }
};
REGISTER_SCRIPT(BareItemScreen);

class SelfNamingView final : public HostView {
  void Set() override {
    object().name(_linkedEntity->prefabId().Value + " " + _linkedEntity->name());
  }
};
REGISTER_SCRIPT(SelfNamingView);

}  // namespace

EconomyFixture::EconomyFixture() {
  const auto replace = [this](const Names& templates, const std::string& json) {
    for (const std::string& name : templates)
      resources.Override("templates/" + name + ".json", json);
  };
  replace({"RewardReceivedView"}, R"({"UiHostViewProxy": {}, "RecordingRewardView": {}})");
  replace({"ShopView", "SkinsView", "OutOfMovesPopup"},
          R"({"UiHostViewProxy": {}, "BareItemScreen": {},
              "children": [{"name": "CoinItems"}, {"name": "Offers"}, {"name": "Items"}]})");
  replace({"InstantCoinsView", "CoinBundleView", "NoAdsOnlyOfferView", "NoAdsPackOfferView",
           "RegularPackOfferView", "BoosterPackView", "JokerBoosterPackView", "CardSkinView",
           "ExtraMovesForCoinsButtonView", "ExtraMovesForAdButtonView"},
          R"({"UiHostViewProxy": {}, "SelfNamingView": {}})");
}

void EconomyFixture::LaunchAtLevel(int level) {
  saved().level = ParseTable({.columns = "a1 | A", .level = level});
  saved().tutorial = {.isActive = false, .isMeetJokerShown = true};
  Launch();
}

Entity& EconomyFixture::FeatureEntity(std::string_view name) const {
  return *Handle(FeatureExtensions::GetFeatureEntity(context(), name));
}

double EconomyFixture::Coins() const {
  return CurrencyExtensions::GetBalance(context(), CurrencyType::Coins);
}

void EconomyFixture::FinishAd(Entity& requester) {
  ASSERT_TRUE(requester.isRequestReward());
  ASSERT_TRUE(RunUntil([&] { return !requester.isRequestReward(); }));
}

void EconomyFixture::WatchAd(Entity& requester) {
  ASSERT_TRUE(RunUntil([&] { return context().isRewardedAdReady(); }));
  requester.isRequestReward(true);
  FinishAd(requester);
}

EconomyFixture::Names EconomyFixture::PresentedRewards() const {
  const Entity& popup = *ContextExtensions::GetUniqueView(context(), "RewardReceivedView");
  const Names& prefabs = EntityExtensions::FindInView<RecordingRewardView>(popup)->prefabs;
  EXPECT_EQ(popup.isOpen(), !prefabs.empty());
  return prefabs;
}

EconomyFixture::Names EconomyFixture::ItemViewsOf(const std::string& screen,
                                                  std::string_view parent) {
  ContextExtensions::GetOrCreateUniqueView(context(), screen);
  Step();
  Names views;
  for (const auto& view : Shown(screen + "/" + std::string(parent)).children()) {
    views.push_back(view->name());
  }
  return views;
}

}  // namespace tessera
