/*
 * Reports to the tracker how boosters and currency come in and go out, in reaction to claims,
 * purchases, uses and rewarded ads. Each logic picks the entities it can report on, and the
 * transfer logics share helpers that combine the amount moved with the balance or stock. The
 * entities are only read. Balances are taken at the moment of the reaction, so a change made later
 * is not in the report.
 */
#include "meta/tracking/economy_tracking.h"

#include "app/economy/currency_extensions.h"
#include "meta/boosters/booster_extensions.h"

namespace tessera {
namespace {

// Where something came from or went to.
constexpr char kLevelGroup[] = "level";
constexpr char kAdGroup[] = "ad";
constexpr char kShopGroup[] = "inapp";

// Rewards and packs have a `BoosterType` too, but own nothing.
bool IsBooster(const Entity& entity) {
  // The tracking methods read all three components without a further check, so callers rely on
  // this test.
  return entity.hasBoosterType() && entity.hasAmountOwned() && entity.hasRewardAmount();
}

// Shared by the general use logic and the joker's own logic, so both report a use in the same
// form.
void TrackUses(ITracker& tracker, std::span<Entity* const> boosters) {
  for (const Entity* booster : boosters) {
    tracker.TrackBoosterUse(booster->context(), booster->boosterType().Value,
                            booster->rewardAmount().Value, booster->amountOwned().Value);
  }
}

// Its reports are left out where the item or the currency lacks what they need.
class TransferTrackingLogic : public TrackingLogic {
 protected:
  using TrackingLogic::TrackingLogic;

  void TrackPayment(const Entity& item, const std::string& objectName) {
    const auto coins = BalanceOf(CurrencyType::Coins);
    if (!coins || !item.hasPrice() || !item.hasCurrencyType()) return;
    tracker().TrackCurrencySpend(item.currencyType().Value, kLevelGroup, objectName,
                                 item.price().Value, *coins);
  }

  void TrackIncome(const Entity& reward, CurrencyType type, const char* group,
                   const std::string& objectName) {
    const auto balance = BalanceOf(type);
    if (!balance || !reward.hasRewardAmount()) return;
    tracker().TrackCurrencyReceive(type, group, objectName, reward.rewardAmount().Value, *balance);
  }

  // The stock is passed in because its source differs: an offer's reward has it on a separate
  // booster entity, while a purchase has to add the bought amount. The reward must have a booster
  // type and an amount, which callers check.
  void TrackBoosters(const Entity& reward, const char* group, const std::string& objectName,
                     double owned) {
    tracker().TrackBoosterReceive(reward.boosterType().Value, group, objectName,
                                  reward.rewardAmount().Value, owned);
  }

 private:
  virtual void Track(const Entity& item) = 0;

  // Sealed here, so a derived logic decides only which entities it accepts and how one of them is
  // reported.
  void Handle(std::span<Entity* const> items) final {
    for (const Entity* item : items) Track(*item);
  }

  std::optional<double> BalanceOf(CurrencyType type) const {
    const Entity* currency = CurrencyExtensions::GetCurrencyEntity(_context, type);
    // No value means that the currency has no entity or no amount, and the report is dropped. A
    // balance of 0 is a value and is reported.
    if (!currency || !currency->hasAmount()) return std::nullopt;
    return currency->amount().Value;
  }
};

class TrackOnClaimLogic final : public TransferTrackingLogic {
 public:
  explicit TrackOnClaimLogic(Context& context) : TransferTrackingLogic(context, Query::Claim) {}

 private:
  void Track(const Entity& item) override {
    // Extra moves are reported as spending, named after their reward type. If the item has no
    // price, TrackPayment leaves the report out.
    if (item.isExtraMovesReward() && item.hasRewardType() && item.hasRewardAmount()) {
      TrackPayment(item, EnumName(item.rewardType().Value));
    }
    // Only shop products go on from here. Claims of other rewards are not reported as shop income.
    if (!item.hasIapId()) return;
    if (item.isCoinBundle()) {
      TrackIncome(item, CurrencyType::Coins, kShopGroup,
                  "CoinBundle id:" + std::to_string(item.iapId().Value));
    }
    if (!item.hasOfferType() || !item.hasRewards()) return;
    for (const EntityRef& reward : item.rewards().Value) {
      // A reference whose entity is gone is skipped, and the remaining rewards of the offer are
      // still reported.
      if (reward.entity()) TrackOfferReward(*reward.entity(), EnumName(item.offerType().Value));
    }
  }

  void TrackOfferReward(const Entity& reward, const std::string& offer) {
    // Coins are the only currency reported for an offer. The booster part below is checked
    // independently of this one.
    if (reward.isCurrencyReward() && reward.hasCurrencyType() &&
        reward.currencyType().Value == CurrencyType::Coins) {
      TrackIncome(reward, CurrencyType::Coins, kShopGroup, offer);
    }
    if (!reward.hasBoosterType() || !reward.hasRewardAmount()) return;
    // The reward says how many boosters were given, but the number owned is on the booster's own
    // entity, found by type.
    const Entity* booster =
        BoosterExtensions::GetBoosterEntityByBoosterType(_context, reward.boosterType().Value);
    if (booster && booster->hasAmountOwned()) {
      TrackBoosters(reward, kShopGroup, offer, booster->amountOwned().Value);
    }
  }
};

// A bought booster is used at once and never added to the stock, so it is counted in here.
class TrackOnBoughtLogic final : public TransferTrackingLogic {
 public:
  explicit TrackOnBoughtLogic(Context& context) : TransferTrackingLogic(context, Query::Bought) {}

 private:
  bool Accept(const Entity& item) override { return IsBooster(item); }

  void Track(const Entity& booster) override {
    // With 2 in stock and 3 bought, the report says 3 received and 5 owned.
    TrackBoosters(booster, kLevelGroup, booster.name(),
                  booster.amountOwned().Value + booster.rewardAmount().Value);
    // A purchase is reported from both sides: the booster received above, and the price paid here.
    TrackPayment(booster, booster.name());
  }
};

class TrackOnUseLogic final : public TrackingLogic {
 public:
  explicit TrackOnUseLogic(Context& context) : TrackingLogic(context, Query::Use) {}

 private:
  bool Accept(const Entity& item) override { return IsBooster(item); }
  void Handle(std::span<Entity* const> boosters) override { TrackUses(tracker(), boosters); }
};

class TrackOnRewardedAdResultLogic final : public TransferTrackingLogic {
 public:
  explicit TrackOnRewardedAdResultLogic(Context& context)
      : TransferTrackingLogic(context, Query::RewardedAdResult) {}

 private:
  bool Accept(const Entity& item) override {
    // A result of false is not reported. The placement is required because it names the source in
    // the report.
    return item.hasRewardedAdResult() && item.rewardedAdResult().Value && item.hasAdPlacement();
  }

  void Track(const Entity& item) override {
    const std::string& placement = item.adPlacement().Value;
    // Other items with a rewarded ad, such as skins, pass Accept but match neither check, so
    // nothing is reported for them.
    if (IsBooster(item)) TrackBoosters(item, kAdGroup, placement, item.amountOwned().Value);
    if (item.isInstantCoins() && item.hasCurrencyType()) {
      TrackIncome(item, item.currencyType().Value, kAdGroup, placement);
    }
  }
};

}  // namespace

EconomyTrackingFeature::EconomyTrackingFeature(Context& context) {
  Add<TrackOnClaimLogic>(context);
  Add<TrackOnBoughtLogic>(context);
  Add<TrackOnUseLogic>(context);
  Add<TrackOnRewardedAdResultLogic>(context);
}

// EconomyTrackingFeature does not add this logic, so a feature that wants joker uses reported has
// to add it itself.
bool TrackOnJokerUseLogic::Accept(const Entity& entity) {
  return entity.isJokerBooster() && IsBooster(entity);
}

void TrackOnJokerUseLogic::Handle(std::span<Entity* const> jokers) { TrackUses(tracker(), jokers); }

}  // namespace tessera
