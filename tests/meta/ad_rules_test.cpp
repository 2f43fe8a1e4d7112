/*
 * Plays the whole game and checks when a forced interstitial comes, under which placement, and
 * when the banner shows. A test first writes the local services' settings, with the remote values
 * inside them, then launches, and then triggers a moment such as closing the settings or
 * completing a category. The helpers that trigger a moment end in NextAd, which closes the ad and
 * returns its placement, or an empty string. Waiting for an ad that does not come also uses up
 * game time, which counts towards the cooldowns.
 */
#include "app/screens/context_extensions.h"
#include "economy_fixture.h"
#include "engine/sdk/local/local_settings.h"

namespace tessera {
namespace {

constexpr char kChangedRules[] = R"("ApplyForcedAdsChangesV1": true)";
constexpr char kNoCooldown[] = R"("ForcedAds": {"InitialCooldown": 0, "Cooldown": 0})";

class AdRulesTest : public EconomyFixture {
 protected:
  // For the next launch, also when it is not the first.
  void SetServices(const std::string& json) {
    Configure("LocalServices", json);
    // Drops the settings kept from an earlier launch so that the new JSON is read. They must no
    // longer be in use, so a test that changes services midway stops the game first.
    resources.ReleaseUnused<LocalSettings>();
  }

  void SetRemote(const std::string& values) {
    SetServices(R"({"remoteValues": {)" + values + "}}");
  }

  // Closes the interstitial that comes now, and gives its placement; empty when none comes.
  std::string NextAd() {
    if (!RunUntil([&] { return context().isInterstitialAdPlaying(); }, 1.5)) return "";
    // The placement is read while the ad plays, before the tap that ends it.
    std::string placement = context().interstitialAdPlayingEntity()->adPlacement().Value;
    EXPECT_TRUE(RunUntil([&] { return IsShown("CloseAdButton"); }));
    Tap("CloseAdButton");
    // Waits until another ad is loaded. Otherwise a later empty result could mean that no ad was
    // ready, and not that the rules refused it.
    EXPECT_TRUE(RunUntil([&] { return context().isInterstitialAdReady(); }));
    RunFor(0.5);
    return placement;
  }

  std::string AdOnClosingSettings() {
    ContextExtensions::OpenSettingsView(context());
    RunFor(0.3);
    Tap("SettingsView/CloseButton");
    return NextAd();
  }

  // Ten frames of 0.1 seconds make one second.
  void PassSeconds(int seconds) { Step(seconds * 10, 0.1f); }

  // Enters a level whose stock deals categories of one piece, each after its category card.
  void LayCategories(int count, int level) {
    std::string stock;
    // Cards are dealt from the end of the string, so the last category is written first. A count
    // of 2 gives "b1 B a1 A ", which deals A, a1, B, b1.
    for (int i = count - 1; i >= 0; --i) stock += fmt::format("{:c}1 {:c} ", 'a' + i, 'A' + i);
    Lay({.stock = stock, .moves = 99, .level = level});
    // Closes an ad brought by entering the level, so that it is not taken for that of the first
    // category.
    NextAd();
  }

  // Must be called with 0, 1, 2 and so on, in the order of the deal. Each category is completed on
  // slot 0, which is free again for the next one.
  std::string AdOnCompleting(int category) {
    TapStock();
    Move(fmt::format("{:c}", 'A' + category), OnSlot(0));
    TapStock();
    Move(fmt::format("{:c}1", 'a' + category), OnSlot(0));
    return NextAd();
  }

  // Expects a level of a single category, whose completion wins it. An ad for the category itself
  // is closed and ignored.
  std::string AdOnWinning() {
    AdOnCompleting(0);
    EXPECT_TRUE(RunUntil([&] { return IsOpen("LevelFinishedView"); }));
    RunFor(0.5);
    Tap("ContinueButton");
    return NextAd();
  }
};

TEST_F(AdRulesTest, ForcedAdsKeepTheirDistanceFromTheStartAndFromEveryAd) {
  SetRemote(R"("ForcedAds": {"InitialCooldown": 10, "Cooldown": 20})");
  LaunchAtLevel(5);
  EXPECT_EQ(AdOnClosingSettings(), "");
  PassSeconds(10);
  EXPECT_EQ(NextAd(), "") << "a refused request is not tried again";
  EXPECT_EQ(AdOnClosingSettings(), "Close settings");
  PassSeconds(12);
  // Twelve seconds after the last ad are too few for the cooldown of 20; the next eight complete
  // it.
  EXPECT_EQ(AdOnClosingSettings(), "");
  PassSeconds(8);
  EXPECT_EQ(AdOnClosingSettings(), "Close settings");

  // Clears the cooldown of the last interstitial, so that the refusal below can come only from the
  // rewarded ad, which restarts the cooldown too.
  PassSeconds(21);
  WatchAd(*context().hintBoosterEntity());
  context().SetTryShowForcedAd("Restart");
  EXPECT_EQ(NextAd(), "");
}

TEST_F(AdRulesTest, EachMomentNamesItsPlacement) {
  SetRemote(kNoCooldown);
  LaunchAtLevel(5);
  EXPECT_EQ(NextAd(), "") << "the menu at start-up";
  Tap("PlayButton");
  EXPECT_EQ(NextAd(), "Continue level");
  context().isRestart(true);
  EXPECT_EQ(NextAd(), "Restart");
  LeaveToMenu();
  EXPECT_EQ(NextAd(), "Enter main menu");
}

TEST_F(AdRulesTest, SomePlayersGetNoForcedAds) {
  const auto expectNoAd = [this](const std::string& services, int level) {
    SetServices(services);
    LaunchAtLevel(level);
    PassSeconds(1);
    EXPECT_EQ(AdOnClosingSettings(), "") << services;
    // A refused request must not leave the game waiting for an ad result.
    EXPECT_FALSE(context().isWaitForcedAdResult());
    Stop();
  };
  // Doubled braces are literal ones for the formatter. The switches go in front of another key, so
  // they have to end with a comma.
  const auto with = [](std::string_view rules, std::string_view switches = "") {
    return fmt::format(R"({{{}"remoteValues": {{"ForcedAds": {{{}}}}}}})", switches, rules);
  };
  expectNoAd(with(R"("InitialCooldown": 0)"), 4);
  // This level is 2^32 + 1. Cut to 32 bits it would become 1, and ads would be unlocked at level
  // 5.
  expectNoAd(with(R"("InitialCooldown": 0, "LevelToUnlock": 4294967297)"), 5);
  // The number still fits into 64 bits, but would overflow when scaled to a finer unit of time.
  expectNoAd(with(R"("InitialCooldown": 9000000000000000000)"), 5);
  expectNoAd(with(R"("InitialCooldown": 0)", R"("adsHaveNoFill": true,)"), 5);
  saved().shop.noAds.endTime = DateTime::Utc(2100, 1, 1);
  expectNoAd(with(R"("InitialCooldown": 0)"), 5);
}

TEST_F(AdRulesTest, UnderTheBasicRulesTheFifthAndNinthCategoryBringAnAd) {
  SetRemote(kNoCooldown);
  // Ten categories are laid and nine completed, so the level is never won and no ad for winning
  // mixes in.
  LayCategories(10, 7);
  for (int category = 0; category < 9; ++category) {
    EXPECT_EQ(AdOnCompleting(category), category == 4 || category == 8 ? "Category complete" : "");
  }
}

TEST_F(AdRulesTest, UnderTheChangedRulesTwoCategoriesOfALargeLevelBringAnAd) {
  SetRemote(fmt::format("{}, {}", kChangedRules, kNoCooldown));
  LayCategories(5, 7);
  EXPECT_EQ(AdOnCompleting(0), "Category complete");
  EXPECT_EQ(AdOnCompleting(1), "Category complete");
  EXPECT_EQ(AdOnCompleting(2), "");

  // Leaving and continuing keeps the table but resets the count, so the fourth category is the
  // first of this entry. The ads for the menu and for continuing are closed on the way.
  LeaveToMenu();
  NextAd();
  Tap("PlayButton");
  NextAd();
  EXPECT_EQ(AdOnCompleting(3), "Category complete") << "each entry counts anew";
}

TEST_F(AdRulesTest, UnderTheChangedRulesALevelWithThreeSlotsIsNotInterrupted) {
  SetRemote(fmt::format("{}, {}", kChangedRules, kNoCooldown));
  LayCategories(2, 2);
  // Lifts the level lock by hand, since otherwise the lock alone could explain the empty results.
  FeatureEntity("ForcedAds").isLocked(false);
  EXPECT_EQ(AdOnCompleting(0), "");
  EXPECT_EQ(AdOnClosingSettings(), "");
}

TEST_F(AdRulesTest, UnderTheChangedRulesEveryWinFromTheFourthOnBringsAnAd) {
  SetRemote(kChangedRules);
  for (const int level : {3, 4, 5}) {
    LayCategories(1, level);
    EXPECT_EQ(AdOnWinning(), level < 4 ? "" : "Level complete") << level;
    Stop();
  }

  // The changed rules are now in the cache, but this run never activates them.
  SetServices(R"({"remoteFetchFails": true})");
  // Level 4 brought an ad in the loop above, so the difference comes from the failed fetch.
  LayCategories(1, 4);
  EXPECT_EQ(AdOnWinning(), "");
}

TEST_F(AdRulesTest, ThePreAdScreenBlocksTheGameFromTheRequestToTheEndOfTheAd) {
  SetRemote(fmt::format("{}, {}", kChangedRules, kNoCooldown));
  LaunchAtLevel(5);
  PassSeconds(1);
  context().SetTryShowForcedAd("Restart");
  Step();
  // The tap lands on the pre-ad screen, so the settings must stay closed.
  Tap("SettingsButton");
  RunFor(0.7);
  Screenshot("pre-ad");
  EXPECT_TRUE(IsShown("PreAdScreenView"));
  EXPECT_FALSE(IsOpen("SettingsView") || context().isInterstitialAdPlaying());

  // A second request during the wait must not replace the first, whose placement is the one
  // reported.
  context().SetTryShowForcedAd("Another");
  EXPECT_EQ(NextAd(), "Restart");
  EXPECT_FALSE(IsShown("PreAdScreenView"));
}

TEST_F(AdRulesTest, TheBannerShowsFromItsLevelExceptOverTheShopAndWithoutAds) {
  // Only 7 turns the banner on at level 7: -1 and 0 do not count as levels, and 8 is not reached
  // yet. The 7 comes last because the steps after the loop go on with that launch.
  for (const int from : {-1, 0, 8, 7}) {
    Stop();
    SetRemote(fmt::format(R"("EnableBannerLevelV1": {})", from));
    LaunchAtLevel(7);
    PassSeconds(1);
    EXPECT_EQ(IsShown("BannerPlaceholder"), from == 7) << from;
  }
  ContextExtensions::OpenShop(context());
  Step(2);
  EXPECT_FALSE(context().isShowBanner() || IsShown("BannerPlaceholder"));
  ContextExtensions::GetUniqueView(context(), "ShopView")->isOpen(false);
  Step(2);
  EXPECT_TRUE(context().isShowBanner() && IsShown("BannerPlaceholder"));

  Product(100).isClaim(true);
  Step(2);
  // Closes the reward pop-up, so that the missing banner is due to the purchase and not to a
  // window on top.
  ContextExtensions::GetUniqueView(context(), "RewardReceivedView")->isOpen(false);
  Step(2);
  EXPECT_FALSE(IsShown("BannerPlaceholder"));
  Relaunch();
  PassSeconds(1);
  EXPECT_FALSE(IsShown("BannerPlaceholder"));
}

}  // namespace
}  // namespace tessera
