/*
 * Checks how card skins are unlocked, selected and stored. A skin may need a level, a number of
 * ads, both or neither, and the fixture's configuration has one of each kind, plus one removed
 * from sale. Tests read the state through flags on the skin entities, and compare it with the
 * savedata where it has to last.
 */
#include "app/config/skins_config.h"
#include "app/features/features.h"
#include "economy_fixture.h"

namespace tessera {
namespace {

using testing::ElementsAre;

class SkinsTest : public EconomyFixture {
 protected:
  SkinsTest() {
    Configure("SkinsConfig", R"({"CardSkins": [
      {"Name": "Default"},
      {"Name": "Late", "LevelToUnlock": 5},
      {"Name": "Ad", "AdsWatchCountToUnlock": 2, "AdPlacement": "Ad skin"},
      {"Name": "LateAd", "LevelToUnlock": 5, "AdsWatchCountToUnlock": 1, "AdPlacement": "Late"},
      {"Name": "Gone", "RemovedFromSale": true}]})");
  }

  Entity& Skin(std::string_view name) const {
    for (Entity* skin : context().Select(Query::SkinName).entities()) {
      if (skin->skinName().Value == name) return *skin;
    }
    throw std::runtime_error("No such skin");
  }

  // Names come in the order of the skin entities, which the expectations rely on.
  Names SkinsWith(const Query& flag) const {
    Names names;
    for (const Entity* skin : context().Select(Query::SkinName).entities()) {
      if (flag.Passes(*skin)) names.push_back(skin->skinName().Value);
    }
    return names;
  }

  std::string InUse() const { return context().cardSkin().Value->Name; }
  bool HasBadge() const { return FeatureEntity(Features::CardSkins).isNotification(); }
};

TEST_F(SkinsTest, ANewPlayerHasTheDefaultSkinAndTheFirstTheme) {
  LaunchAtLevel(3);
  EXPECT_EQ(InUse(), "Default");
  EXPECT_EQ(context().theme().Value, context().themeListConfig().Value->Themes.at(0));
  // LateAd needs an ad as well, but gets no notification while its level lock holds.
  EXPECT_THAT(SkinsWith(Query::Notification), ElementsAre("Ad"));
  EXPECT_TRUE(HasBadge());
  // The skin removed from sale has no view.
  EXPECT_THAT(ItemViewsOf("SkinsView", "CardSkins"),
              ElementsAre("CardSkinView Card Skin Item Default", "CardSkinView Card Skin Item Late",
                          "CardSkinView Card Skin Item Ad", "CardSkinView Card Skin Item LateAd"));
}

TEST_F(SkinsTest, ALevelLockOutlastsARelaunchAndEndsAtItsLevel) {
  LaunchAtLevel(4);
  Relaunch();
  EXPECT_THAT(SkinsWith(Query::Locked), ElementsAre("Late", "LateAd"));

  // Reaching level 5 makes Late available at once. LateAd only loses its lock and still needs its
  // ad, so it gets a notification instead.
  context().SetCurrentLevelId(5);
  Step(3);
  EXPECT_THAT(SkinsWith(Query::Locked), ElementsAre());
  EXPECT_THAT(SkinsWith(Query::Notification), ElementsAre("Ad", "LateAd"));
  EXPECT_THAT(saved().skins->cardSkins.availableSkins, ElementsAre("Default", "Gone", "Late"));
}

TEST_F(SkinsTest, OneAdGivesAndSelectsASkinWhichSurvivesACrash) {
  LaunchAtLevel(3);
  // The configuration asks for two ads, but one watched for the skin itself is enough.
  WatchAd(Skin("Ad"));
  EXPECT_THAT(SkinsWith(Query::Selected), ElementsAre("Ad"));
  EXPECT_THAT(TapThroughRewards(), ElementsAre("CardSkin"));
  EXPECT_FALSE(HasBadge());

  Step();
  Stop();
  Launch();
  EXPECT_EQ(InUse(), "Ad");
}

TEST_F(SkinsTest, AdsWatchedEarlierCountIfTheyAreEnough) {
  // Ads are counted by placement, not by skin, so "Late" here belongs to LateAd. That skin needs
  // one ad and has it; the skin Ad has one of two.
  savedata().data.ads->adPlacements = {{"Ad skin", 1}, {"Late", 1}};
  LaunchAtLevel(5);
  EXPECT_FALSE(Skin("Ad").isAvailable());
  EXPECT_TRUE(Skin("LateAd").isAvailable());
}

TEST_F(SkinsTest, TheFirstOwnedSkinAskedForIsSelectedAndStored) {
  saved().skins->cardSkins = {.selectedSkinName = "Gone", .availableSkins = {"Gone"}};
  LaunchAtLevel(5);
  // Removal from sale does not take a skin from a player who owns it.
  EXPECT_EQ(InUse(), "Gone");

  // All three requests fall into one frame. Ad is not owned, so Late is the first that can be
  // selected, and Default after it must not override that.
  for (const char* name : {"Ad", "Late", "Default"}) Skin(name).isSelect(true);
  Step();
  EXPECT_EQ(InUse(), "Late");
  EXPECT_THAT(SkinsWith(Query::Selected), ElementsAre("Late"));
  EXPECT_EQ(Stored().skins->cardSkins.selectedSkinName, "Late");
}

}  // namespace
}  // namespace tessera
