/*
 * Checks that an item is bought only if the coin balance covers its price. A purchase is requested
 * by a flag on the item and settled in the next frame, which also updates the balance and what is
 * affordable.
 */
#include "meta/coins/coins.h"

#include "app/economy/item_types.h"
#include "economy_fixture.h"

namespace tessera {
namespace {

class CoinsTest : public EconomyFixture {
 protected:
  CoinsTest() {
    saved().currency.coins = 100;
    LaunchAtLevel(2);
  }

  Entity& Item(double price) {
    Entity& item = context().CreateEntity("Item");
    SetCoinPrice(item, price);
    return item;
  }
};

TEST_F(CoinsTest, OnlyWhatTheBalanceCoversIsBought) {
  Entity& dear = Item(101);
  // The price of 0 would suit any balance, so this item can be refused only for its currency.
  Entity& inGems = Item(0);
  inGems.SetCurrencyType(CurrencyType::Gems);
  Entity& exact = Item(100);
  Step();
  for (Entity* item : {&dear, &inGems, &exact}) {
    EXPECT_EQ(item->isAffordable(), item == &exact);
    item->isTryBuy(true);
    Step();
    EXPECT_EQ(item->isBought(), item == &exact);
  }
  EXPECT_EQ(Coins(), 0);

  Step();
  EXPECT_FALSE(exact.isAffordable());
  EXPECT_EQ(saved().currency.coins, 0);
}

// Both items are affordable when the frame begins. The second has to be checked against the 40
// coins that the first leaves, not against the 100 from before.
TEST_F(CoinsTest, TwoPurchasesInOneFrameCannotOverdraw) {
  Entity& first = Item(60);
  Entity& second = Item(60);
  Step();
  first.isTryBuy(true);
  second.isTryBuy(true);
  Step();
  EXPECT_TRUE(first.isBought());
  EXPECT_FALSE(second.isBought());
  EXPECT_EQ(Coins(), 40);
}

}  // namespace
}  // namespace tessera
