/*
 * Checks which products the shop lists, when they are offered, and that what was bought lasts. The
 * fixture replaces the catalogue and the shop configuration before launch, and Claim grants a
 * product without a payment. No-ads products are offered first; owning one hides them and brings
 * up the regular packs, each of which is sold once. A last test runs on the game's own
 * configuration.
 */
#include "app/config/shop_config.h"
#include "economy_fixture.h"
#include "meta/shop/no_ads_feature.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public EconomyFixture {
 protected:
  // Product 9 is not in the catalogue.
  ShopTest() {
    // Both files have to be replaced before the launch, so the constructor leaves launching to
    // each test.
    Configure("IapsConfig", R"({"IapConfigData": [
      {"Id": 1}, {"Id": 2}, {"Id": 100}, {"Id": 110}, {"Id": 120}, {"Id": 130}]})");
    Configure("ShopConfig", R"({
      "InstantCoins": [{"Amount": 25, "AdPlacement": "Coins"}],
      "CoinBundles": [{"IapId": 2, "Amount": 200}, {"IapId": 9}, {"IapId": 1, "Amount": 100}],
      "Offers": [
        {"IapId": 130, "OfferType": "RegularPack", "Order": 1},
        {"IapId": 120, "OfferType": "RegularPack", "Order": 1, "Rewards": {
          "CurrencyRewards": [{"Amount": 50}],
          "BoosterRewards": [{"BoosterType": "Undo", "Amount": 5}]}},
        {"IapId": 9, "OfferType": "RegularPack"},
        {"IapId": 100, "OfferType": "NoAdsOnly", "Order": 2,
         "Rewards": {"NoAdsReward": {"Days": 1}}},
        {"IapId": 110, "OfferType": "NoAdsPack"}]})");
  }

  void Claim(int id) {
    Product(id).isClaim(true);
    Step(2);
  }

  // Only asks whether a product is hidden. The screen may hold a view for a product that is not on
  // offer, as the listing test shows.
  std::vector<int> Offered() const {
    std::vector<int> ids{100, 110, 120, 130};
    std::erase_if(ids, [&](int id) { return Product(id).isHidden(); });
    return ids;
  }
};

TEST_F(ShopTest, TheScreenListsTheItemsThatTheCatalogueKnows) {
  LaunchAtLevel(2);
  // Bundles keep the order of the configuration, after the instant coins, and the entry for
  // product 9 is dropped.
  EXPECT_THAT(ItemViewsOf("ShopView", "CoinBundles"),
              ElementsAre("InstantCoinsView Entity", "CoinBundleView 2", "CoinBundleView 1"));
  // Offers are sorted by Order, and a missing one comes first: 110, then 120 and 130 with 1, then
  // 100 with 2. Between equals 120 precedes 130, although the configuration has them the other way
  // round.
  EXPECT_THAT(ItemViewsOf("ShopView", "Offers"),
              ElementsAre("NoAdsPackOfferView 110", "RegularPackOfferView 120",
                          "RegularPackOfferView 130", "NoAdsOnlyOfferView 100"));
}

TEST_F(ShopTest, CoinsCanBeHadAgainAndAgain) {
  LaunchAtLevel(2);
  Claim(2);
  Claim(2);
  WatchAd(*context().Select(Query::InstantCoins).GetSingleEntity());
  // Two bundles of 200 and one ad worth 25. The product is still recorded only once.
  EXPECT_EQ(Coins(), 425);
  EXPECT_THAT(StoredSavedata().data.iap->boughtIapIds, ElementsAre(2));
}

TEST_F(ShopTest, PacksFollowNoAdsAndAreSoldOnce) {
  LaunchAtLevel(2);
  EXPECT_THAT(Offered(), ElementsAre(100, 110));
  Claim(100);
  // Buying 100 also withdraws 110, the other product that ends ads.
  EXPECT_THAT(Offered(), ElementsAre(120, 130));
  Claim(120);
  EXPECT_THAT(Offered(), ElementsAre(130));

  Relaunch();
  EXPECT_TRUE(NoAdsExtensions::IsNoAdsActive(context()));
  EXPECT_THAT(Offered(), ElementsAre(130));
}

TEST_F(ShopTest, NoAdsThatRanOutIsNotOfferedAgain) {
  savedata().data.iap->boughtIapIds = {110};
  // The end time has been reached by the launch, so ads are back. The purchase still counts, which
  // keeps both no-ads products hidden.
  saved().shop.noAds.endTime = wallClock.utcNow();
  LaunchAtLevel(2);
  EXPECT_FALSE(NoAdsExtensions::IsNoAdsActive(context()));
  EXPECT_THAT(Offered(), IsEmpty());
}

TEST_F(ShopTest, ACrashAfterAClaimKeepsItsRewards) {
  LaunchAtLevel(2);
  Claim(120);
  // The game is cut off right after the claim, so the rewards must have been stored by then.
  Stop();
  Launch();
  EXPECT_EQ(Coins(), 50);
  // Three undos from the start and five from the pack.
  EXPECT_EQ(context().undoBoosterEntity()->amountOwned().Value, 3 + 5);
}

TEST_F(ShopTest, TheGameRunsWithUnreadableConfigurations) {
  ExpectException("Config.json");
  for (const char* name :
       {"IapsConfig", "ShopConfig", "SkinsConfig", "ThemeListConfig", "RewardViewsConfig"}) {
    Configure(name, "broken");
  }
  LaunchAtLevel(2);
  EXPECT_THAT(log.errors(),
              Contains("[IapId] entities are not created! The IapIdsConfig is invalid!"));
  WatchAd(*context().hintBoosterEntity());
  // The reward of an ad does not depend on these files: 3 + 1 = 4 hints. Only the pop-up has
  // nothing to show.
  EXPECT_EQ(context().hintBoosterEntity()->amountOwned().Value, 4);
  EXPECT_THAT(TapThroughRewards(), IsEmpty());
}

using ShippedShopTest = EconomyFixture;

TEST_F(ShippedShopTest, EveryItemHasAProductAndBothNoAdsProductsEndAds) {
  LaunchAtLevel(2);
  const IShopConfig& shop = *context().shopConfig().Value;
  // Items whose product is unknown get no view, so equal counts mean that each item has its
  // product.
  EXPECT_EQ(ItemViewsOf("ShopView", "CoinBundles").size(),
            shop.InstantCoins.size() + shop.CoinBundles.size());
  EXPECT_EQ(ItemViewsOf("ShopView", "Offers").size(), shop.Offers.size());
  for (const int id : {100, 110}) {
    EXPECT_TRUE(Product(id).rewards().Value.at(0).entity()->isNoAdsReward()) << id;
  }
}

}  // namespace
}  // namespace tessera
