/*
 * Runs the game with a prepared save and checks what the level screen shows and how it reacts to
 * taps: boosters, move counter, pop-ups, settings, tutorial messages. The save is written before
 * the launch; after that a test changes state through the context or by tapping, lets frames pass,
 * and reads the scene by object path. Checks straight after a change would see the old picture, so
 * the helpers that change something also let time run. Several tests pin a duration by looking
 * shortly before and shortly after the expected moment.
 */
#include "app/economy/item_types.h"
#include "app/screens/context_extensions.h"
#include "app/text/localizer.h"
#include "app/text/sprite_in_text.h"
#include "app/view/entity_extensions.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "meta/tutorial/forced_tutorial_card_move_helper.h"
#include "meta/tutorial/tutorial_snackbar_message.h"
#include "play/moves/snackbar_message.h"
#include "play/view_interfaces.h"
#include "support/engine/drawn.h"
#include "support/game/table.h"

namespace tessera {
namespace {

using testing::HasSubstr;

class HudTest : public TableFixture {
 protected:
  // The level and the joker flag go into the save before the launch, so the game starts from them.
  // Some saves open on the menu and some do not, so the play button is tapped only if it is there.
  void Play(int level = 5) {
    savedata().data.game->level->id = level;
    savedata().data.game->tutorial.isMeetJokerShown = true;
    Launch();
    if (IsShown("PlayButton")) Tap("PlayButton");
    WaitForLevel();
  }

  void TapAndWait(std::string_view path) {
    Tap(path);
    RunFor(0.3);
  }

  // Steps three frames after the change, so that the views have caught up when a test reads the
  // balance or a price.
  void SetCoins(double amount) {
    context().GetEntityWithCurrency(CurrencyType::Coins)->SetAmount(amount);
    Step(3);
  }

  // The longer wait also covers what a new number sets off, such as the out-of-moves pop-up that
  // tests expect right after SetMoves(0).
  void SetMoves(int moves) {
    context().SetRemainingMoves(moves);
    RunFor(0.6);
  }

  // Expects the settings button to be on screen, and leaves the settings open afterwards, which
  // lets a test read their title in the new language.
  void Choose(const std::string& language) {
    TapAndWait("SettingsButton");
    TapAndWait("SettingsView/Language");
    TapAndWait("Languages/" + language);
  }
};

// A snackbar is put up first, so that it takes part in the check: a message over the cards must
// let touches through as well.
TEST_F(HudTest, TheGameAreaSpansTheWidthAndNothingOverItTakesTouches) {
  Play();
  context().SetSnackbarMessage(SnackbarMessage::DifferentCategories);
  Step();
  const auto corners = RectTransform::Of(Shown("GameArea")).worldCorners();
  EXPECT_NEAR(corners[0].x, 0, 0.01);
  EXPECT_NEAR(corners[2].x, screen.size().x, 0.01);

  std::vector<RaycastHit> hits;
  // Probes a grid of points, 6 apart upwards and 20 apart across, from the lower left corner to
  // the upper right one. The assertion stops at the first hit and names the object that took the
  // touch.
  for (float y = corners[0].y + 1; y < corners[2].y; y += 6) {
    for (float x = 1; x < corners[2].x; x += 20) {
      EventSystem::Current().Raycast({x, y}, hits);
      ASSERT_TRUE(hits.empty()) << hits.front().object->path();
    }
  }
}

TEST_F(HudTest, TheScreensThatMustBeAnsweredBlockAllFromTheirFirstFrame) {
  Play();
  for (const char* name : {"OutOfMovesPopup", "LevelFinishedView", "LevelLoadingView"}) {
    SCOPED_TRACE(name);
    Entity& view = ContextExtensions::OpenLastingPopup(context(), name);
    // A single frame passes between opening and probing, so a view that begins to block after its
    // opening animation fails here.
    Step();
    std::vector<RaycastHit> hits;
    // Shares of the screen size: a point near each of two opposite corners and the middle, which a
    // view smaller than the screen would not cover.
    for (const Vec2 share : {Vec2(0.01, 0.01), Vec2(0.5, 0.5), Vec2(0.99, 0.99)}) {
      EventSystem::Current().Raycast(share * Vec2(screen.size()), hits);
      ASSERT_FALSE(hits.empty());
      EXPECT_THAT(hits.front().object->path(), HasSubstr(name));
    }

    // A tap near the corner must neither close the view nor find a close button. The test then
    // closes the view itself, or it would still lie over the screen when the next one is probed.
    Tap(Vec2(2, 2));
    RunFor(0.3);
    EXPECT_TRUE(view.isOpen());
    EXPECT_FALSE(IsShown(std::string(name) + "/CloseButton"));
    view.isOpen(false);
  }
}

TEST_F(HudTest, ABoosterShowsItsCountOrItsPriceOrAnAd) {
  Play();
  // Joins the names of all badges on show, so two at once give something like "AmountPrice" and
  // fail the comparison with a single name.
  const auto badges = [this](const std::string& booster) {
    std::string shown;
    for (const char* badge : {"Amount", "Price", "AdBadge"}) {
      if (IsShown(booster + "/" + badge)) shown += badge;
    }
    return shown;
  };
  context().hintBoosterEntity()->SetAmountOwned(12);
  SetCoins(5000);
  EXPECT_EQ(TextOf("Balance"), "5,000");
  EXPECT_EQ(badges("HintBooster"), "Amount");
  EXPECT_EQ(TextOf("HintBooster/Amount"), "12");

  // With 5,000 coins the hint can be paid for and shows its price of 900, while the joker offers
  // an ad in spite of the same balance.
  context().hintBoosterEntity()->SetAmountOwned(0);
  context().jokerBoosterEntity()->SetAmountOwned(0);
  Step();
  EXPECT_EQ(badges("HintBooster"), "Price");
  EXPECT_EQ(TextOf("HintBooster/Price"), SpriteInText::Coin + std::string("900"));
  EXPECT_EQ(badges("JokerBooster"), "AdBadge");

  // 10 coins are less than the 900 asked, so the hint falls back to an ad too.
  SetCoins(10);
  EXPECT_EQ(badges("HintBooster"), "AdBadge");
}

TEST_F(HudTest, AGreyBoosterStillAnswersAndEachAnswerRestartsTheSnackbar) {
  Play();
  // No move has been made yet, so there is nothing to undo and that icon carries the grey
  // material. The usable hint has none.
  EXPECT_NE(Shown("UndoBooster/Icon").Require<Image>().material(), nullptr);
  EXPECT_EQ(Shown("HintBooster/Icon").Require<Image>().material(), nullptr);

  TapAndWait("UndoBooster");
  EXPECT_EQ(TextOf("Snackbar"), "No moves to undo");
  // The second tap comes 3.5 seconds after the first, 0.3 of them from TapAndWait. The message is
  // still up 3.8 seconds after the second tap and gone after 4.2. Had the second tap not restarted
  // the time, the message would have vanished within a second of it.
  RunFor(3.2);
  Tap("UndoBooster");
  RunFor(3.8);
  EXPECT_TRUE(IsShown("Snackbar"));
  RunFor(0.4);
  EXPECT_FALSE(IsShown("Snackbar"));
}

// The button sets its own colour on every press and release; the grey lies over it.
TEST_F(HudTest, AGreyBoosterStaysGreyWhilePressedAndAfterwards) {
  Play();
  const Shader* grey = resources.Load<Material>("Grey")->shader.get();
  // What the background and the icon of a booster draw.
  const auto drawn = [&](const std::string& booster) {
    // Each part yields the set of looks its vertices have. One entry means the whole image is
    // drawn with the same shader and colour, which is what makes comparing the first entries
    // enough.
    std::vector<std::set<VertexLook>> parts;
    for (const char* part : {"/Button", "/Icon"}) {
      parts.push_back(LooksOf(DrawnBy(Shown(booster + part).Require<Image>())));
    }
    return parts;
  };
  const auto looks = drawn("UndoBooster");
  const auto usable = drawn("HintBooster");
  for (std::size_t part = 0; part < looks.size(); ++part) {
    ASSERT_EQ(looks[part].size(), 1) << part;
    ASSERT_EQ(usable[part].size(), 1) << part;
    EXPECT_EQ(looks[part].begin()->shader, grey) << part;
    EXPECT_EQ(usable[part].begin()->shader, nullptr) << part;
    EXPECT_NE(looks[part].begin()->color, usable[part].begin()->color) << part;
  }

  // Pressed without a release, so the drawing can be compared while the finger is down, and again
  // once it is lifted.
  Press(CenterOf(Shown("UndoBooster/Button")));
  Step();
  EXPECT_EQ(drawn("UndoBooster"), looks);
  Release();
  Step();
  EXPECT_EQ(drawn("UndoBooster"), looks);
}

TEST_F(HudTest, TheCounterWarnsFromFiveMovesAndShowsInfinityBelowZero) {
  Play();
  const Text& count = Shown("MovesView/Count").Require<Text>();
  // The colour at the start of the level serves as the normal one, so the test does not depend on
  // a particular shade. It holds at 6 and differs at 5, which pins the limit between the two.
  const Color plenty = count.color();
  SetMoves(6);
  EXPECT_EQ(count.color(), plenty);
  SetMoves(5);
  EXPECT_EQ(count.text(), "5");
  EXPECT_NE(count.color(), plenty);
  EXPECT_FALSE(IsShown("InfinitySign"));
  SetMoves(-1);
  EXPECT_FALSE(IsShown("MovesView/Count"));
  EXPECT_TRUE(IsShown("InfinitySign"));
}

// The counter may be bound before the level has given it a number of moves.
TEST_F(HudTest, ACounterWithoutMovesWaitsForThem) {
  Launch();
  Entity& counter = context().CreateEntity("Counter");
  EntityExtensions::SetPrefab(counter, context(), "MovesView");
  // The view is created for an entity that has no moves, and must show an empty text instead of a
  // 0 or a failure.
  Step();
  const SceneObject& view = *EntityExtensions::FindViewObject(counter);
  EXPECT_EQ(view.Find("Count")->Require<Text>().text(), "");

  counter.SetRemainingMoves(7);
  Step();
  EXPECT_EQ(view.Find("Count")->Require<Text>().text(), "7");
}

TEST_F(HudTest, CoinsForASpareMoveFloatUpAndGo) {
  Play();
  const Entity& counter = *context().remainingMovesEntity();
  EntityExtensions::FindInView<IMovesView>(counter)->AddCoinsEffect(2);
  // The handle turns false once the object is destroyed, so it can be asked about the coins after
  // they are gone, when a plain reference would dangle.
  const Handle<SceneObject> coins = &Shown("AddedCoins");
  const float start = coins->position().y;
  EXPECT_EQ(TextOf("AddedCoins"), SpriteInText::Coin + std::string("+2"));
  // The coins have risen by 1.2 after 0.85 seconds and must be destroyed by 0.95.
  RunFor(0.85);
  EXPECT_NEAR(coins->position().y, start + 1.2, 0.01);
  RunFor(0.1);
  EXPECT_FALSE(coins);
}

TEST_F(HudTest, TheAdOfferWaitsForAnAd) {
  Play();
  SetMoves(0);
  // No moves are left, so the offer is on screen, but without a loaded ad a tap must not start
  // one.
  context().isRewardedAdReady(false);
  Step();
  TapAndWait("ExtraMovesForAdButtonView");
  EXPECT_FALSE(context().isRewardedAdPlaying());

  context().isRewardedAdReady(true);
  Step();
  Tap("ExtraMovesForAdButtonView");
  // The ad takes its time to play, so the test waits up to 5 seconds for the pop-up to close.
  EXPECT_TRUE(RunUntil([this] { return !IsShown("OutOfMovesPopup"); }, 5));
}

TEST_F(HudTest, TheCoinOfferLeadsToTheShopWhenItCannotBePaid) {
  Play();
  // With no coins the offer opens the shop instead, and the moves stay at 0 since nothing was
  // bought.
  SetCoins(0);
  SetMoves(0);
  TapAndWait("ExtraMovesForCoinsButtonView");
  EXPECT_TRUE(IsOpen("ShopView"));
  EXPECT_EQ(Moves(), 0);
}

TEST_F(HudTest, OnlyMoreMovesCloseTheOutOfMovesPopup) {
  Play();
  SetCoins(5000);
  SetMoves(0);
  // Neither a tap beside the pop-up nor being told of zero moves again may close it. Buying moves
  // does.
  Tap(Vec2(5, 5));
  SetMoves(0);
  ASSERT_TRUE(IsShown("OutOfMovesPopup"));

  TapAndWait("ExtraMovesForCoinsButtonView");
  EXPECT_GT(context().remainingMoves().Value, 0);
  EXPECT_FALSE(IsShown("OutOfMovesPopup"));
}

TEST_F(HudTest, EveryLabelFollowsTheLanguage) {
  Play();
  // The pop-up is shown and dismissed once in the first language, so at its second opening it must
  // not bring back the old texts.
  SetMoves(0);
  SetMoves(9);
  Choose("de");
  EXPECT_TRUE(IsShown("de/Selected"));
  EXPECT_FALSE(IsShown("en/Selected"));
  EXPECT_EQ(TextOf("SettingsView/Title"), "Einstellungen");

  SetMoves(0);
  EXPECT_THAT(TextOf("OutOfMovesPopup/Description"), HasSubstr("Züge"));
  EXPECT_THAT(TextOf("ExtraMovesForAdButtonView"), HasSubstr("Züge"));
}

TEST_F(HudTest, ASwitchInvertsItsSettingAndShowsItAtOnceOnOpening) {
  Play();
  const auto isOn = [this](const std::string& row) {
    // The knob rests at x = 30 when its switch is on. The exact comparison also fails while it is
    // still sliding.
    return Shown(row + "/Knob").localPosition().x == 30;
  };
  context().isSoundsEnabled(true);
  context().isMusicEnabled(false);
  context().isHapticEnabled(true);
  Step();
  ContextExtensions::OpenSettingsView(context());
  // One frame after opening, the knobs must already stand in their places. The mix of on and off
  // catches a row that shows a fixed state or that of its neighbour.
  Step();
  EXPECT_TRUE(isOn("Sounds") && !isOn("Music") && isOn("Vibration"));

  RunFor(0.3);
  for (const char* row : {"Sounds", "Music", "Vibration"}) TapAndWait(row);
  EXPECT_TRUE(!isOn("Sounds") && isOn("Music") && !isOn("Vibration"));
  EXPECT_TRUE(!context().isSoundsEnabled() && context().isMusicEnabled() &&
              !context().isHapticEnabled());
}

TEST_F(HudTest, TheSettingsLeadToTheMenuOnlyFromALevel) {
  Play();
  TapAndWait("SettingsButton");
  TapAndWait("MenuButton");
  EXPECT_FALSE(IsShown("GameView"));
  // Leaving through the menu keeps the level, so the play button still offers level 5.
  EXPECT_EQ(TextOf("PlayButton"), "Level 5");
  TapAndWait("SettingsButton");
  EXPECT_TRUE(IsShown("SettingsView"));
  EXPECT_FALSE(IsShown("MenuButton"));
}

TEST_F(HudTest, TheTutorialHasNoBoostersAndNoWayOut) {
  // Level 1 is the tutorial. The settings still open there, but without the buttons that leave or
  // restart it.
  Play(1);
  TapAndWait("SettingsButton");
  EXPECT_TRUE(IsShown("SettingsView"));
  for (const char* name : {"Boosters", "CoinPlate", "SkinsButton", "MenuButton", "RestartButton"}) {
    EXPECT_FALSE(IsShown(name)) << name;
  }
}

TEST_F(HudTest, ALessonStaysUpUntilTheNext) {
  Play(1);
  context().SetTutorialSnackbarMessage(TutorialSnackbarMessage::TutorialMessage3);
  // Ten seconds is far longer than the ordinary snackbar lasts, so a lesson that timed out would
  // be gone. The message with value 6 then takes it down within a frame.
  RunFor(10);
  EXPECT_EQ(TextOf("TutorialSnackbar"), Localizer::Ui.ForcedTutorialMessage3());
  context().SetTutorialSnackbarMessage(TutorialSnackbarMessage{6});
  Step();
  EXPECT_FALSE(IsShown("TutorialSnackbar"));
}

TEST_F(HudTest, TheContinueButtonWorksOnceForEachOpening) {
  Play();
  int clicks = 0;
  context().CreateEntity("Listener").OnAnyLevelCompleteStageType({kForever, [&] { ++clicks; }});
  for (const int expected : {1, 2}) {
    Entity& popup = ContextExtensions::CreateLevelFinishedView(context(), 0);
    RunFor(0.3);
    const Vec2 button = CenterOf(Shown("ContinueButton"));
    // Two taps in a row on the same spot may count once. The second round shows that a new opening
    // makes the button work again, so the total goes from 1 to 2.
    Tap(button);
    Tap(button);
    EXPECT_EQ(clicks, expected);
    popup.isOpen(false);
    WaitForLevel();
  }
}

TEST_F(HudTest, TheGhostCardGivesWayToTheRealOneAndGoesWithItsLesson) {
  Launch();
  Entity& card = context().CreateEntity("Taught");
  card.SetPosition(Vec2(1, 2));
  card.isTutorial(true);
  const Handle<SceneObject> ghost = &Scene::Current().Create("Ghost");
  ghost->Add<ForcedTutorialCardMoveHelper>().Set(card, {9, 2});
  // The ghost travels from the card at x = 1 to the target at x = 9, and after 1.5 seconds is
  // about halfway, at 5.
  RunFor(1.5);
  EXPECT_NEAR(ghost->position().x, 5, 0.3);

  // Dragging the real card hides the ghost, which is still hidden 0.9 seconds after the release.
  // The second drag shows that the waiting starts anew each time.
  for (int drag = 0; drag < 2; ++drag) {
    card.isDrag(true);
    RunFor(0.5);
    card.isDrag(false);
    RunFor(0.9);
    EXPECT_FALSE(ghost->activeSelf());
  }
  // The ghost returns between 0.9 and 1.1 seconds after the release, and starts its way from the
  // card again, drawn at depth -50.
  ASSERT_TRUE(RunUntil([&] { return ghost->activeSelf(); }, 0.2));
  EXPECT_EQ(ghost->position(), Vec3(1, 2, -50));

  card.isTutorial(false);
  Step();
  EXPECT_FALSE(ghost);
}

}  // namespace
}  // namespace tessera
