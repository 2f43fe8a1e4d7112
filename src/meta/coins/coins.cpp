/*
 * Keeps the coin balance and runs purchases in steps that hand over through components. The
 * balance is loaded from the savedata into the coin entity's `Amount`, and later changes are
 * copied back. A new price or balance refreshes `Affordable`; `TryBuy` on an affordable item takes
 * the price and sets `Bought`; a subclass of `BoughtLogic` then delivers the item.
 */
#include "meta/coins/coins.h"

#include "app/economy/currency_extensions.h"
#include "app/features/features.h"
#include "app/savedata/savedata.h"
#include "meta/unlocks/unlocks.h"

namespace tessera {
namespace {

bool HasPrice(const Entity& item) { return item.hasPrice() && item.hasCurrencyType(); }

// The entity that holds the balance which the item is paid from, or null.
Entity* FindFundsFor(Context& context, const Entity& item) {
  Entity* currency = CurrencyExtensions::GetCurrencyEntity(context, item.currencyType().Value);
  return currency && currency->hasAmount() ? currency : nullptr;
}

bool Covers(const Entity& funds, const Entity& item) {
  return funds.amount().Value >= item.price().Value;
}

class CoinsCurrencyInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Entity& coins = _context.CreateEntity("Coins");
    coins.SetCurrency(CurrencyType::Coins);
    // Needed beside `Currency`: `AffordableLogic` lets balance changes through by this component,
    // while `CoinsSavedataLogic` goes by the other.
    coins.SetCurrencyType(CurrencyType::Coins);
    coins.SetAmount(_context.gameSavedata().Value->currency.coins);
    MakeFeatureLockedUntil(coins, Features::CoinsCurrency, kFirstLevelAfterTutorial);
  }
};

class CoinsSavedataLogic final : public ReactiveLogic {
 public:
  explicit CoinsSavedataLogic(Context& context) : ReactiveLogic(context, Query::Amount) {}

 private:
  bool Accept(const Entity& entity) override {
    return entity.hasAmount() && entity.hasCurrency() &&
           entity.currency().Value == CurrencyType::Coins;
  }

  void Handle(std::span<Entity* const> coins) override {
    _context.gameSavedata().Value->currency.coins = coins.front()->amount().Value;
  }
};

class AffordableLogic final : public ReactiveLogic {
 public:
  explicit AffordableLogic(Context& context)
      : ReactiveLogic(context, {Query::Price, Query::Amount}) {}

 private:
  bool Accept(const Entity& entity) override {
    // A balance change arrives on a currency entity, which need not have a price. Testing `Price`
    // alone would leave the items marked by the old balance.
    return entity.hasPrice() || entity.hasCurrencyType();
  }

  void Handle(std::span<Entity* const>) override {
    for (Entity* item : _priced.GetEntities()) {
      // An item whose balance cannot be found keeps the mark it had.
      if (const Entity* funds = FindFundsFor(_context, *item)) {
        item->isAffordable(Covers(*funds, *item));
      }
    }
  }

  const Selection& _priced = _context.Select(Query::AllOf(Query::Price, Query::CurrencyType));
};

class BuyLogic final : public ReactiveLogic {
 public:
  explicit BuyLogic(Context& context) : ReactiveLogic(context, Query::TryBuy) {}

 private:
  bool Accept(const Entity& item) override { return HasPrice(item) && item.isAffordable(); }

  void Handle(std::span<Entity* const> items) override {
    for (Entity* item : items) {
      // An earlier purchase in this frame may have taken the coins.
      Entity* funds = FindFundsFor(_context, *item);
      // `Affordable` does not reflect what this loop has just spent, so the balance is tested
      // again. With 1000 coins and two items at 800 and 900, the first leaves 200 and the second
      // is skipped, so the balance does not go below zero.
      if (!funds || !Covers(*funds, *item)) continue;
      item->isBought(true);
      funds->SetAmount(funds->amount().Value - item->price().Value);
    }
  }
};

}  // namespace

void SetCoinPrice(Entity& item, double price) {
  item.SetPrice(price);
  item.SetCurrencyType(CurrencyType::Coins);
}

CurrencyFeature::CurrencyFeature(Context& context) {
  Add<CoinsCurrencyInitializeLogic>(context);
  Add<FeatureUnlockLogic>(context, Features::CoinsCurrency);
  Add<CoinsSavedataLogic>(context);
}

BuyFeature::BuyFeature(Context& context) {
  Add<AffordableLogic>(context);
  Add<BuyLogic>(context);
}

bool BoughtLogic::Accept(const Entity& item) { return item.isBought() && _items.Passes(item); }

void BoughtLogic::Handle(std::span<Entity* const> items) {
  for (Entity* item : items) {
    Deliver(*item);
    // Cleared after delivery, because a price change also triggers this logic and would otherwise
    // deliver the same purchase again.
    item->isBought(false);
  }
}

}  // namespace tessera
