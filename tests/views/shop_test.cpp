/*
 * Goes through the shop, the reward pop-up, the skins and the theme handlers in a launched game,
 * mostly by tapping and reading texts and sprites. A claimed reward, whether from a tap or from
 * ClaimReward, opens the pop-up, and CollectRewards taps through it and returns what it showed, so
 * the order and the counters can be compared as a list. The later tests bind a small template of
 * their own to an entity and change features or the theme in the context. The fixture saves level
 * 7 but does not launch, so each test does that first.
 */
#include "app/config/skins_config.h"
#include "app/economy/currency_extensions.h"
#include "app/features/features.h"
#include "app/screens/context_extensions.h"
#include "app/text/sprite_in_text.h"
#include "app/view/entity_extensions.h"
#include "app/view/host_button.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/rewards/reward_extensions.h"
#include "support/game/table.h"
#include "views/skins/theme_handlers.h"

namespace tessera {
namespace {

using testing::ElementsAre;

class ShopViewsTest : public TableFixture {
 protected:
  ShopViewsTest() { savedata().data.game->level->id = 7; }

  // The wait lets a view finish opening, or a reward give way to the next, before the following
  // tap, since the pop-up ignores taps that come too soon.
  void TapAndWait(std::string_view path) {
    Tap(path);
    RunFor(0.4);
  }

  double Coins() { return CurrencyExtensions::GetBalance(context(), CurrencyType::Coins); }

  // The claim is flagged last, when the reward already has its currency and amount.
  void ClaimReward(CurrencyType type, double amount) {
    Entity& reward = context().CreateEntity("Reward");
    RewardExtensions::MakeCurrencyReward(reward, type, amount);
    reward.isClaim(true);
  }

  std::vector<std::string> TextsOfChildren(std::string_view path) {
    std::vector<std::string> texts;
    for (const auto& child : Shown(path).children()) {
      // Takes the first text found in each child, so every child must have one.
      texts.push_back(child->GetInChildren<Text>()->text());
    }
    return texts;
  }

  // Taps through the reward pop-up; each entry is an item and the counter, if that shows.
  std::vector<std::string> CollectRewards() {
    std::vector<std::string> seen;
    // Ends after ten items, so a pop-up that never closes fails the comparison instead of hanging
    // the test.
    while (IsOpen("RewardReceivedView") && seen.size() < 10) {
      seen.push_back(TextOf("ItemHolder") + (IsShown("Counter") ? " " + TextOf("Counter") : ""));
      TapAndWait("RewardReceivedView");
    }
    return seen;
  }

  // The titles of the offers on show.
  std::vector<std::string> OfferTitles() {
    std::vector<std::string> titles;
    for (const auto& offer : Shown("Offers").children()) {
      // Offers that are not on show remain as inactive children, so they are left out here.
      if (offer->activeSelf()) titles.push_back(offer->Find("Title")->Require<Text>().text());
    }
    return titles;
  }

  // Counts from 0 in the order of the children, and needs the skins view to be open.
  SceneObject& Skin(int index) { return *Shown("SkinsView/CardSkins").children()[index]; }

  // A letter for each skin: selected, locked, for an ad, or owned.
  std::string SkinStates() {
    std::string states;
    for (const auto& skin : Shown("SkinsView/CardSkins").children()) {
      const auto shows = [&](const char* name) { return skin->Find(name)->activeInHierarchy(); };
      const std::string state = std::string(shows("Selected") ? "S" : "") +
                                (shows("Locked") ? "L" : "") + (shows("WatchAdButton") ? "A" : "");
      // A skin in two states at once adds two letters, which makes the string longer than the
      // number of skins and fails the comparison.
      states += state.empty() ? "o" : state;
      EXPECT_EQ(shows("Bubble"), shows("WatchAdButton"));
    }
    return states;
  }

  // The template is put in place before the entity asks for it. A second call in the same test
  // would replace the template under the same name.
  SceneObject& Bind(const std::string& json) {
    resources.Override("templates/Bound.json", json);
    Entity& entity = context().CreateEntity("Bound");
    EntityExtensions::SetPrefab(entity, context(), "Bound");
    return *EntityExtensions::FindViewObject(entity);
  }
};

TEST_F(ShopViewsTest, EveryItemShowsItsOwnIconAndWhatItGives) {
  Launch();
  TapAndWait("ShopButton");
  EXPECT_THAT(TextsOfChildren("CoinBundles"),
              ElementsAre("300", "1,000", "2,500", "5,000", "10,000", "25,000"));
  EXPECT_THAT(TextsOfChildren("Offers/Rewards"), ElementsAre("No ads", "2,000", "x2", "x2", "x1"));

  // The set drops repeats, so the number counts different pictures and falls when two items share
  // one by mistake.
  std::set<Asset<Sprite>> icons;
  for (const Handle<Image>& image : Shown("ShopView").GetAllInChildren<Image>()) {
    if (image->object().name() == "Goods" && image->sprite()) icons.insert(image->sprite());
  }
  EXPECT_EQ(icons.size(), 10);

  // An offer without rewards must clear the row it had filled before.
  RewardExtensions::SetRewards(context(), *context().GetEntityWithIapId(110), {});
  Step();
  EXPECT_THAT(TextsOfChildren("Offers/Rewards"), ElementsAre());

  TapAndWait("ShopView/CloseButton");
  EXPECT_FALSE(IsShown("ShopView"));
}

TEST_F(ShopViewsTest, AClaimedOfferIsPresentedItemByItemAndMakesWayForThePacks) {
  Launch();
  TapAndWait("ShopButton");
  EXPECT_THAT(OfferTitles(), ElementsAre("Ad-free bundle", "No ads"));
  TapAndWait("Offers/ClaimButton");
  // The offer holds five rewards, presented in the order of the shop row, with the counter running
  // from 1/5 to 5/5.
  EXPECT_THAT(CollectRewards(),
              ElementsAre("No ads 1/5", "2,000 2/5", "x2 3/5", "x2 4/5", "x1 5/5"));
  EXPECT_EQ(TextOf("ShopView/Balance"), "2,000");
  // Once claimed, the offer is gone, and the row found first now belongs to the starter bundle.
  EXPECT_THAT(TextsOfChildren("Offers/Rewards"), ElementsAre("3,000", "x3", "x3", "x2"));
  EXPECT_THAT(OfferTitles(), ElementsAre("Starter bundle", "Master bundle"));

  TapAndWait("CoinBundles/ClaimButton");
  // A single reward shows no counter. The 1,000 coins come on top of the 2,000 from the offer.
  EXPECT_THAT(CollectRewards(), ElementsAre("1,000"));
  EXPECT_EQ(Coins(), 3000);
}

TEST_F(ShopViewsTest, ThePopupSkipsWhatItCannotShowAndIgnoresHastyTaps) {
  Launch();
  ClaimReward(CurrencyType::Coins, 1);
  // The gems cannot be shown and are passed over, yet they still count in the total, so the second
  // coin reward reads 2/3.
  ClaimReward(CurrencyType::Gems, 2);
  ClaimReward(CurrencyType::Coins, 3);
  RunFor(0.4);
  Tap("RewardReceivedView");
  RunFor(0.1);
  // This tap comes 0.1 seconds after the first and must be ignored. If it counted, it would
  // dismiss the 3 coins and nothing would be left to collect.
  Tap("RewardReceivedView");
  RunFor(0.1);
  EXPECT_THAT(CollectRewards(), ElementsAre("3 2/3"));
}

TEST_F(ShopViewsTest, ANewBatchReplacesTheItemOnDisplayEvenWhileThatIsLeaving) {
  Launch();
  ClaimReward(CurrencyType::Coins, 1);
  RunFor(0.4);
  // The tap sends the first item off, and the new claim arrives before it has left. After a second
  // the holder must have one child, the new item, with no remains of the old one.
  Tap("RewardReceivedView");
  ClaimReward(CurrencyType::Coins, 2);
  RunFor(1);
  EXPECT_THAT(TextsOfChildren("ItemHolder"), ElementsAre("2"));
  EXPECT_THAT(CollectRewards(), ElementsAre("2"));
}

TEST_F(ShopViewsTest, TheAdButtonFollowsReadinessAndLanguageAndPaysAfterTheAd) {
  Launch();
  // Waits until an ad has loaded, so that lowering the flag further down is a real change.
  ASSERT_TRUE(RunUntil([&] { return context().isRewardedAdReady(); }));
  TapAndWait("ShopButton");
  // The language is set in two places: the localization, which supplies the texts, and the
  // context, which the views follow. The list has to contain "de", since the result of the search
  // is used directly.
  Localization::Current().selectedLocale(*std::ranges::find(
      Localization::Current().availableLocales(), std::string("de"), &Locale::code));
  context().SetLocale(std::make_shared<Locale>(Localization::Current().selectedLocale()));
  context().isRewardedAdReady(false);
  Step(2);
  EXPECT_EQ(TextOf("WatchAdButton"), SpriteInText::WatchAd + std::string("Abholen"));
  EXPECT_TRUE(IsShown("AdLoading"));
  EXPECT_FALSE(Shown("WatchAdButton").Require<HostButton>().interactable());

  context().isRewardedAdReady(true);
  Step();
  EXPECT_FALSE(IsShown("AdLoading"));
  Tap("WatchAdButton");
  // Gives the ad time to play. The coins are paid after it, not at the tap.
  RunFor(5);
  EXPECT_THAT(CollectRewards(), ElementsAre("300"));
  EXPECT_EQ(Coins(), 300);
}

TEST_F(ShopViewsTest, OnlyAnOwnedSkinCanBeChosenAndAnAdEarnsOne) {
  Launch();
  ASSERT_TRUE(RunUntil([&] { return context().isRewardedAdReady(); }));
  EXPECT_TRUE(IsShown("SkinsButton/News"));
  TapAndWait("SkinsButton");
  // Nine skins: the first is selected, the second and fourth are owned, the third is to be had for
  // an ad, and the other five are locked.
  EXPECT_EQ(SkinStates(), "SoAoLLLLL");
  EXPECT_EQ(TextOf("Locked/Level"), "Level 10");

  // One tap each on an owned skin, the one for an ad and a locked one. Only the owned skin becomes
  // selected, and reopening the view shows that the choice has been kept.
  for (const int skin : {1, 2, 5}) Tap(Skin(skin));
  Step(2);
  TapAndWait("SkinsView/CloseButton");
  TapAndWait("SkinsButton");
  EXPECT_EQ(SkinStates(), "oSAoLLLLL");

  Tap("SkinsView/WatchAdButton");
  RunFor(5);
  const Asset<Sprite> blossom = resources.Load<Sprite>("Cards/Backs/Blossom");
  // The pop-up and the skin in the list must show the same card back. The skin that was earned is
  // selected at once, and with it the news badge on the button goes.
  EXPECT_EQ(Shown("ItemHolder/Middle").Require<Image>().sprite(), blossom);
  EXPECT_EQ(Skin(2).Find("Card")->Require<Image>().sprite(), blossom);
  EXPECT_EQ(SkinStates(), "ooSoLLLLL");
  EXPECT_FALSE(IsShown("SkinsButton/News"));
}

TEST_F(ShopViewsTest, ABadgeForSeveralFeaturesShowsWhileAnyHasNews) {
  Launch();
  SceneObject& badge = Bind(R"({"GameHostViewProxy": {}, "MultipleNotificationsView": {},
      "MultipleFeaturesNotificationView": {"MultipleNotificationsView": ".",
                                           "FeatureNames": ["Unknown", "Snackbar", "NoAds"]}})");
  EXPECT_FALSE(badge.activeSelf());
  // Each step names a feature, whether it has news, and whether the badge should then show. The
  // steps build on each other: in the third, NoAds has no news left but Snackbar still does.
  // "Unknown" in the list must do no harm.
  const std::tuple<const char*, bool, bool> steps[] = {{"NoAds", true, true},
                                                       {"Snackbar", true, true},
                                                       {"NoAds", false, true},
                                                       {"Snackbar", false, false}};
  for (const auto& [feature, hasNews, isShown] : steps) {
    FeatureExtensions::GetFeatureEntity(context(), feature)->isNotification(hasNews);
    Step();
    EXPECT_EQ(badge.activeSelf(), isShown) << feature << hasNews;
  }
}

// A handler that is added from code and not through the template, to show that it receives the
// theme without being linked to an entity by the view.
class UnlinkedFieldColor final : public ThemeHandlerBase0 {
 public:
  Color color;

 private:
  void OnTheme(const IThemeConfig& theme) override { color = theme.Cards.FieldColor; }
};

TEST_F(ShopViewsTest, ThemeHandlersApplyTheThemeAtOnceAndFollowIt) {
  Launch();
  SceneObject& object = Bind(R"({"GameHostViewProxy": {}, "SpriteRenderer": {},
      "ThemeJokerBackgroundHandler": {}, "ThemeFieldColorHandler": {}})");
  const SpriteRenderer& renderer = object.Require<SpriteRenderer>();
  const UnlinkedFieldColor& unlinked = object.Add<UnlinkedFieldColor>();
  // Reads the theme from the context at each call, so the same check serves before and after the
  // change.
  const auto expectTheme = [&] {
    const CardsThemeData& cards = context().theme().Value->Cards;
    EXPECT_EQ(renderer.sprite(), cards.JokerBackground);
    EXPECT_EQ(renderer.color(), cards.FieldColor);
    EXPECT_EQ(unlinked.color, cards.FieldColor);
  };
  // Runs without a frame in between, so the handlers must have applied the theme when they were
  // created.
  expectTheme();

  // A new theme object replaces the old one. The red field and the circle stand out from the first
  // theme, so a handler that kept the old values is noticed.
  const auto other = std::make_shared<IThemeConfig>();
  other->Cards.JokerBackground = resources.Load<Sprite>("UI/Circle");
  other->Cards.FieldColor = {1, 0, 0, 1};
  context().SetTheme(other);
  Step();
  expectTheme();
}

}  // namespace
}  // namespace tessera
