/*
 * Works the cheats view by taps and checks the running game, the lines of text on the screen and
 * the savedata in storage. The fixture puts a known level and balance into the saved game before
 * launching, then opens the view, so a test starts with it on the main menu. Most of the helpers
 * find their target by the text it shows and then give the view a moment to react.
 */
#include "app/economy/currency_extensions.h"
#include "app/features/features.h"
#include "app/screens/context_extensions.h"
#include "app/view/host_button.h"
#include "engine/text/text_field.h"
#include "engine/ui/scroll_view.h"
#include "support/game/table.h"

namespace tessera {
namespace {

class CheatsTest : public TableFixture {
 protected:
  CheatsTest() {
    // The tests count on these two: 50 coins plus 100'000 make 100'050, and level 7 must still be
    // there after a refused entry.
    savedata().data.game->level->id = 7;
    savedata().data.game->currency.coins = 50;
    Launch();
    OpenCheats();
  }

  void OpenCheats() {
    ContextExtensions::OpenCheatsView(context());
    RunFor(0.3);
  }

  // Null unless a text on the screen begins so.
  const Text* FindText(std::string_view start) {
    for (const Handle<Text>& text : Shown("CheatsView").GetAllInChildren<Text>()) {
      if (text->isRunning() && text->text().starts_with(start)) return text.get();
    }
    return nullptr;
  }

  // The start of the label is enough, but it has to be on the screen, since FindText returns null
  // otherwise.
  void Click(std::string_view label) {
    Tap(Handle(FindText(label))->object());
    RunFor(0.3);
  }

  // Sets the text of the field directly; just the button is touched.
  void Enter(const std::string& level) {
    Shown("CheatsEnterLevelView/Level").Require<TextField>().text(level);
    Tap("EnterButton");
    RunFor(0.3);
  }
};

TEST_F(CheatsTest, ButtonsChangeTheGameAndTheLinesFollow) {
  Click("Add <sprite");
  EXPECT_EQ(CurrencyExtensions::GetBalance(context(), CurrencyType::Coins), 100'050);
  Click("Add boosters");
  EXPECT_EQ(savedata().data.game->boosters.joker.count, 1000);
  Click("Reset boosters");
  EXPECT_EQ(savedata().data.game->boosters.hint.count, 0);

  Click("Increment session");
  Click("Use local time");
  Screenshot("cheats");
  EXPECT_TRUE(StoredSavedata().data.cheats.useLocalTime);
  // The button's own label has turned into its opposite, next to the line that tells the state.
  for (const char* line : {"Current session: 2", "Using local time: True", "Don't use local time",
                           "Exp. name: none, Exp. group: none"}) {
    EXPECT_TRUE(FindText(line)) << line;
  }

  FeatureExtensions::GetFeatureEntity(context(), Features::ServerTime)
      ->SetServerTime(DateTime::Utc(2024, 5, 17, 9, 30));
  // Without the service the line about the experiment has to go, not stay with old values.
  context().RemoveRemoteConfigService();
  Step();
  EXPECT_EQ(TextOf("ServerTime"), "Server time: 2024-05-17 09:30:00Z");
  EXPECT_FALSE(FindText("Exp. name"));
}

TEST_F(CheatsTest, TheTabsTurnThePagesAndFollowASwipe) {
  const auto isOffered = [&](const char* tab) {
    return Shown(tab).Require<HostButton>().interactable();
  };
  // The tab of the open page cannot be pressed, which is how the test tells where the pager is.
  EXPECT_FALSE(isOffered("CheatsTab"));
  Tap("HapticsTab");
  RunFor(1);
  EXPECT_EQ(Shown("Pager").Require<ScrollView>().normalizedPosition(), 1);
  EXPECT_TRUE(isOffered("CheatsTab"));
  EXPECT_TRUE(FindText("SoftImpact"));

  const Vec2 middle = CenterOf(Shown("Pager"));
  Press(middle);
  // Dragging to the right pulls in the page on the left, the first one. The tabs follow on
  // release, before the pager has had time to come to rest.
  for (const float x : {50, 100, 150}) MoveTo(middle + Vec2(x, 0));
  Screenshot("pager-mid-swipe");
  Release();
  EXPECT_FALSE(isOffered("CheatsTab"));
  EXPECT_TRUE(isOffered("HapticsTab"));
}

TEST_F(CheatsTest, AResetLeavesNothingOfTheOldGameEvenFromALevel) {
  Tap("CheatsView/CloseButton");
  RunFor(0.3);
  ContinueLevel();
  OpenCheats();
  Tap(FindText("Reset game")->object());
  // Changes the balance after the reset but before the game quits. The late 77 must not reach the
  // storage, where 0 coins are expected.
  context().GetEntityWithCurrency(CurrencyType::Coins)->SetAmount(77);
  ASSERT_TRUE(RunUntil([&] { return hasQuit(); }, 1));

  const Savedata stored = StoredSavedata();
  EXPECT_EQ(stored.version, savedata().version);
  EXPECT_EQ(stored.data.game->currency.coins, 0);
  EXPECT_EQ(stored.data.game->level->id, 1);
  EXPECT_TRUE(stored.data.game->level->current.cards.empty());
}

TEST_F(CheatsTest, EnteringALevelIgnoresWhatIsNoLevel) {
  Click("Enter level...");
  EXPECT_EQ(TextOf("CheatsEnterLevelView/Level"), "1");
  // With the content moved on, "0" and "-3" would find the description of a real level; level 12
  // with its content moved before the first level has none.
  for (const auto& [input, contentOffset] :
       {std::pair("", 0), {"twelve", 0}, {"0", 10}, {"-3", 10}, {"99999999999", 0}, {"12", -100}}) {
    savedata().data.game->newLevelsContentOffset = contentOffset;
    // The dialog is not opened again between the inputs, so a refused one has to leave it in
    // place. "99999999999" is too large for a 32-bit number.
    Enter(input);
    EXPECT_TRUE(IsShown("MainMenuView")) << input;
    EXPECT_EQ(savedata().data.game->level->id, 7) << input;
  }
}

TEST_F(CheatsTest, EnteringALevelDealsItFromTheMenuAndFromAnotherLevel) {
  // Level 12 is entered from the menu, and level 3 from within level 12.
  for (const int level : {12, 3}) {
    OpenCheats();
    Click("Enter level...");
    Enter(std::to_string(level));
    EXPECT_EQ(StoredSavedata().data.game->level->id, level);
    // Checked before the deal: the new id is stored with no cards, so nothing of the level before
    // can be restored under it.
    EXPECT_TRUE(StoredSavedata().data.game->level->current.cards.empty());
    WaitForLevel();
    EXPECT_EQ(context().currentLevelId().Value, level);
    // A second one would have been left behind by the level before.
    EXPECT_EQ(context().Select(Query::WorldId).GetEntities().size(), 1);
    EXPECT_FALSE(IsShown("MainMenuView"));
  }
}

}  // namespace
}  // namespace tessera
