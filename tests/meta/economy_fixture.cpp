/*
 * Implements the shared steps of the economy tests: launching to the menu, watching rewarded ads,
 * and reading what the pop-ups and screens show. The helpers drive the running game frame by
 * frame, so all but LaunchAtLevel need a launched game.
 */
#include "economy_fixture.h"

#include "app/economy/currency_extensions.h"
#include "app/features/features.h"
#include "app/screens/context_extensions.h"
#include "app/view/entity_extensions.h"

namespace tessera {

void EconomyFixture::LaunchAtLevel(int level) {
  // A minimal table takes the place of the saved level, and the tutorial is switched off so that
  // it does not interfere.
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
  // The request must already be pending. A failed ASSERT leaves only this helper, and the test
  // that called it goes on.
  ASSERT_TRUE(requester.isRequestReward());
  ASSERT_TRUE(RunUntil([&] { return !requester.isRequestReward(); }));
}

void EconomyFixture::WatchAd(Entity& requester) {
  ASSERT_TRUE(RunUntil([&] { return context().isRewardedAdReady(); }));
  requester.isRequestReward(true);
  FinishAd(requester);
}

EconomyFixture::Names EconomyFixture::TapThroughRewards() {
  // Ends the loop if a pop-up fails to close.
  constexpr std::size_t kMoreThanAnyOffer = 10;
  Names items;
  while (IsOpen("RewardReceivedView") && items.size() < kMoreThanAnyOffer) {
    // The item on show is the last child of the holder, and each tap moves on to the next item or
    // closes the pop-up.
    items.push_back(Shown("RewardReceivedView/ItemHolder").children().back()->name());
    Tap("RewardReceivedView");
    RunFor(0.5);
  }
  return items;
}

EconomyFixture::Names EconomyFixture::ItemViewsOf(const std::string& screen,
                                                  std::string_view parent) {
  ContextExtensions::OpenLastingPopup(context(), screen);
  Step();
  Names views;
  // Walks the children of the parent, so the names come in screen order. Each view is matched to
  // its entity by object identity, and a view without an entity is left out.
  for (const auto& view : Shown(screen + "/" + std::string(parent)).children()) {
    for (const Entity* item : context().Select(Query::PrefabId).entities()) {
      if (EntityExtensions::FindViewObject(*item) != view.get()) continue;
      views.push_back(item->prefabId().Value + " " + item->name());
    }
  }
  return views;
}

}  // namespace tessera
