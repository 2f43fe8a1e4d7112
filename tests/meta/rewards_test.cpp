/*
 * Checks how rewards are attached to an item, granted and shown in the pop-up. A claim is only a
 * flag: the grant happens in the next frame, so several claims can be prepared and settled
 * together. The pop-up then shows the rewards one at a time.
 */
#include "economy_fixture.h"
#include "meta/rewards/reward_extensions.h"
#include "services/ads/no_ads.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public EconomyFixture {
 protected:
  RewardsTest() { LaunchAtLevel(2); }

  // The reward is returned before any frame has run, so the caller can still change it.
  Entity& ClaimCurrency(CurrencyType type, double amount) {
    Entity& reward = context().CreateEntity("Reward");
    RewardExtensions::MakeCurrencyReward(reward, type, amount);
    reward.isClaim(true);
    return reward;
  }

  void SetRewards(Entity& item, std::string_view json) {
    RewardExtensions::SetRewards(context(), item, FromJsonText<RewardsConfig>(json));
  }
};

TEST_F(RewardsTest, AnItemGrantsAndPresentsEachOfItsRewards) {
  Entity& item = context().CreateEntity("Item");
  SetRewards(item, R"({"BoosterRewards": [{"BoosterType": "Joker", "Amount": 4}],
                       "CurrencyRewards": [{"Amount": 30}, {"Amount": 5}],
                       "NoAdsReward": {"Days": 1}})");
  item.isClaim(true);
  Step();
  EXPECT_EQ(Coins(), 35);
  // A new player owns two jokers, to which the reward adds four.
  EXPECT_EQ(context().jokerBoosterEntity()->amountOwned().Value, 2 + 4);
  EXPECT_TRUE(NoAdsExtensions::IsNoAdsActive(context()));
  EXPECT_EQ(Stored().shop.noAds.endTime.date(), DateTime::Utc(2125, 1, 15));
  // The order on show is not that of the JSON, and the two coin rewards appear apart although the
  // balance gets 30 + 5 = 35.
  EXPECT_THAT(TapThroughRewards(), ElementsAre("NoAds", "Coins", "Coins", "Joker"));
}

TEST_F(RewardsTest, NewRewardsReplaceTheOldOnes) {
  Entity& item = context().CreateEntity("Item");
  SetRewards(item, R"({"CurrencyRewards": [{"Amount": 30}]})");
  // The handle does not keep the entity alive: it turns false once the entity is destroyed, which
  // shows that the old reward is gone and not merely detached.
  const Handle<Entity> old = item.rewards().Value.at(0).entity();
  // Zero days must not switch ads off.
  SetRewards(item, R"({"CurrencyRewards": [{"Amount": 7}], "NoAdsReward": {"Days": 0}})");
  item.isClaim(true);
  Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(Coins(), 7);
  EXPECT_FALSE(NoAdsExtensions::IsNoAdsActive(context()));
}

TEST_F(RewardsTest, ThePopupIsLeftAloneWhenThereIsNothingToShow) {
  // The first claim pays its 10 coins silently. The other two, in gems and without a currency, pay
  // nothing and must not open the pop-up either.
  const auto claimUnseen = [&] {
    ClaimCurrency(CurrencyType::Coins, 10).isDontShowRewardReceivedPopup(true);
    ClaimCurrency(CurrencyType::Gems, 500);
    ClaimCurrency(CurrencyType::Coins, 500).RemoveCurrencyType();
    Step();
  };
  claimUnseen();
  EXPECT_EQ(Coins(), 10);
  EXPECT_THAT(TapThroughRewards(), IsEmpty());

  ClaimCurrency(CurrencyType::Coins, 1);
  Step();
  // The pop-up is open this time, and the unseen claims must neither add to it nor close it.
  claimUnseen();
  EXPECT_THAT(TapThroughRewards(), ElementsAre("Coins"));
}

}  // namespace
}  // namespace tessera
