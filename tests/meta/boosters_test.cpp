/*
 * Checks how hints, undos and jokers are used, paid for and stored. Play writes the owned counts
 * and coins into the savedata and then lays a fixed table, and Click asks for a booster as its
 * button would. With some in stock a use costs one; with none, coins buy it for immediate use, or
 * an ad earns one for later. Refusals arrive as snackbar messages and are collected in the
 * fixture.
 */
#include "economy_fixture.h"
#include "meta/boosters/booster_extensions.h"
#include "meta/boosters/booster_packs.h"
#include "play/moves/snackbar_message.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoostersTest : public EconomyFixture {
 protected:
  // The savedata has to be filled before Lay, which starts the game from it. The table has five
  // cards: two in the stock, and a1, A and B in the columns.
  void Play(int owned, double coins) {
    BoostersSavedata& boosters = saved().boosters;
    boosters.hint.count = boosters.undo.count = boosters.joker.count = owned;
    saved().currency.coins = coins;
    Lay({.stock = "a2 b1", .columns = "a1 | A | B"});
    context().savedataEntity()->OnAnySnackbarMessage(
        {context(), [this](Entity&, const SnackbarMessageComponent& message) {
           refusals.push_back(message.Value);
         }});
  }

  Entity& Booster(BoosterType type) const {
    return *BoosterExtensions::GetBoosterEntityByBoosterType(context(), type);
  }
  double Owned(BoosterType type) const { return Booster(type).amountOwned().Value; }

  // Sets the request flag directly, without a tap, and gives the game three frames to act on it
  // and on what follows.
  void Click(BoosterType type) {
    Booster(type).isTryUse(true);
    Step(3);
  }

  int HintedCards() const { return context().Select(Query::HintShowCategory).entities().size(); }

  std::vector<SnackbarMessage> refusals;
};

TEST_F(BoostersTest, AHintMarksAllButJokersUntilTheNextMoveOrUndo) {
  Play(3, 5000);
  AddJoker();
  Click(BoosterType::Hint);
  EXPECT_EQ(HintedCards(), 5);
  EXPECT_FALSE(Card("*").isHintShowCategory());

  // A hint while one is active is refused and costs nothing, so the count stays at 3 - 1 = 2.
  Click(BoosterType::Hint);
  EXPECT_THAT(refusals, ElementsAre(SnackbarMessage::HintAlreadyActive));
  EXPECT_EQ(Owned(BoosterType::Hint), 2);

  TapStock();
  EXPECT_EQ(HintedCards(), 0);
  Click(BoosterType::Hint);
  EXPECT_EQ(HintedCards(), 5);
  Undo();
  EXPECT_EQ(HintedCards(), 0);
  EXPECT_EQ(Coins(), 5000);
}

TEST_F(BoostersTest, AHintIsNotSpentWithoutCards) {
  LaunchAtLevel(2);
  ContinueLevel();
  LeaveToMenu();
  Click(BoosterType::Hint);
  // Three is the number of hints a new player starts with.
  EXPECT_EQ(Owned(BoosterType::Hint), 3);
}

TEST_F(BoostersTest, AnUndoIsSpentOnlyOnAMove) {
  Play(3, 0);
  Click(BoosterType::Undo);
  EXPECT_THAT(refusals, ElementsAre(SnackbarMessage::UndoUseNothingToUndo));

  const std::string dealt = Piles();
  TapStock();
  Click(BoosterType::Undo);
  EXPECT_EQ(Piles(), dealt);
  EXPECT_EQ(Moves(), 20);
  EXPECT_EQ(Owned(BoosterType::Undo), 2);
  // The only move has been taken back, so there is nothing left to undo.
  EXPECT_FALSE(Booster(BoosterType::Undo).isInteractable());
}

TEST_F(BoostersTest, AJokerIsStoredTogetherWithItsCost) {
  Play(2, 0);
  Click(BoosterType::Joker);
  EXPECT_EQ(Columns(), "a1 * | A | B");
  // The five cards and the joker are stored along with the lowered count, so a restart can neither
  // lose the joker nor give it for free.
  EXPECT_EQ(Stored().level->current.cards.size(), 6u);
  EXPECT_EQ(Stored().boosters.joker.count, 1);
}

TEST_F(BoostersTest, WithNoneOwnedCoinsBuyAHintOrAnUndoForImmediateUse) {
  // Exactly the price of one undo, 800, and one hint, 900, so that both purchases together leave
  // 0.
  Play(0, 800 + 900);
  TapStock();
  Click(BoosterType::Undo);
  EXPECT_EQ(Waste(), "-");
  EXPECT_EQ(Coins(), 900);

  Click(BoosterType::Hint);
  EXPECT_EQ(HintedCards(), 5);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Owned(BoosterType::Undo), 0);
  EXPECT_EQ(Owned(BoosterType::Hint), 0);
  EXPECT_THAT(TapThroughRewards(), IsEmpty());
}

TEST_F(BoostersTest, OtherwiseAnAdEarnsOneForLater) {
  // One coin less than an undo, the cheaper of the two, costs.
  Play(0, 799);
  TapStock();
  const std::string table = Piles();
  for (const BoosterType type : {BoosterType::Undo, BoosterType::Hint, BoosterType::Joker}) {
    ASSERT_TRUE(RunUntil([&] { return context().isRewardedAdReady(); }));
    Click(type);
    FinishAd(Booster(type));
    EXPECT_THAT(TapThroughRewards(), ElementsAre("" + EnumName(type)));
    EXPECT_TRUE(log.Contains("Watched AdPlacement: " + EnumName(type) + " booster"));
  }
  // The earned undo and hint were not applied: the table is as it was and no card is marked.
  EXPECT_EQ(Piles(), table);
  EXPECT_EQ(HintedCards(), 0);

  Relaunch();
  EXPECT_EQ(Coins(), 799);
  for (const BoosterType type : {BoosterType::Undo, BoosterType::Hint, BoosterType::Joker}) {
    EXPECT_EQ(Owned(type), 1);
  }
}

TEST_F(BoostersTest, APackIsListedInTheShopAndSoldForCoins) {
  Configure("ShopConfig", R"({"BoosterPacks": [{"Type": "Joker", "Amount": 5, "CoinPrice": 70},
                                               {"Type": "Hint", "Amount": 4, "CoinPrice": 60}]})");
  saved().currency.coins = 100;
  LaunchAtLevel(2);
  const auto packs = std::make_shared<BoosterPackFeature>(context());
  // The feature is added by hand to the running game, and has to be initialised before it joins
  // the slot.
  packs->Initialize();
  context().beforeGameFeaturesSlot().Value->Add(packs);
  EXPECT_THAT(
      ItemViewsOf("ShopView", "BoosterPacks"),
      ElementsAre("BoosterPackView BoosterPack Hint", "JokerBoosterPackView BoosterPack Joker"));

  RunFor(0.5);
  Screenshot("booster-packs");
  // The path fits both packs and takes the first one listed, the hints, so 100 - 60 = 40 coins
  // remain.
  Tap("BoosterPacks/BuyButton");
  Step(3);
  EXPECT_EQ(Coins(), 40);
  EXPECT_EQ(Owned(BoosterType::Hint), 3 + 4);
}

}  // namespace
}  // namespace tessera
