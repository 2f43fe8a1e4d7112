/*
 * Pays out entities that carry `Claim`, and shows what was received. An item with children passes
 * the flag on to them, and the logic for each kind then changes the boosters, the ads state or a
 * balance. The pop-up logic reacts to the same flag and is not called by those that grant. Each
 * logic tests `Claim` again before it acts, so a `Grant` that cleared it could hide the item from
 * the logics after it.
 */
#include "meta/rewards/rewards.h"

#include <algorithm>

#include "app/economy/currency_extensions.h"
#include "app/savedata/savedata.h"
#include "app/screens/context_extensions.h"
#include "app/util/debug.h"
#include "app/view/entity_extensions.h"
#include "engine/core/wall_clock.h"
#include "meta/boosters/booster_extensions.h"
#include "meta/rewards/claim_logic.h"
#include "meta/rewards/reward_extensions.h"
#include "meta/view_interfaces.h"

namespace tessera {
namespace {

class ClaimChildRewardsLogic final : public ClaimLogic {
 public:
  explicit ClaimChildRewardsLogic(Context& context) : ClaimLogic(context, Query::Rewards) {}

 private:
  void Grant(Entity& item) override {
    for (const EntityRef& reward : item.rewards().Value) {
      // The child's own `Claim` sets off the logic for its kind, so the parent needs no reward
      // flag. Children that no longer exist are passed over.
      if (Entity* child = reward.entity()) child->isClaim(true);
    }
  }
};

class BoosterRewardLogic final : public ClaimLogic {
 public:
  explicit BoosterRewardLogic(Context& context)
      : ClaimLogic(context, Query::AllOf(Query::BoosterReward, Query::RewardAmount)) {}

 private:
  void Grant(Entity& reward) override { BoosterExtensions::AddBoosterFromReward(_context, reward); }
};

class NoAdsRewardLogic final : public ClaimLogic {
 public:
  explicit NoAdsRewardLogic(Context& context) : ClaimLogic(context, Query::NoAdsReward) {}

 private:
  // A hundred years of about 365.24 days: 100 * 365.24 = 36,524.
  static constexpr int kDaysInCentury = 36'524;

  void Grant(Entity&) override {
    // Counted from now, so a second claim sets a new end time and does not add another century to
    // the old one.
    _context.gameSavedata().Value->shop.noAds = {.endTime = WallClock::Current().localNow() +
                                                            TimeSpan::FromDays(kDaysInCentury)};
    _context.isSavedataWrite(true);
    Debug::BrightLog("[Rewards] No Ads Reward received!");
    if (Entity* noAds = _context.noAdsFeatureEntity()) noAds->isActive(true);
  }
};

class CurrencyRewardLogic final : public ClaimLogic {
 public:
  explicit CurrencyRewardLogic(Context& context)
      : ClaimLogic(context,
                   Query::AllOf(Query::CurrencyReward, Query::CurrencyType, Query::RewardAmount)) {}

 private:
  void Grant(Entity& reward) override {
    const CurrencyType type = reward.currencyType().Value;
    Entity* currency = CurrencyExtensions::GetCurrencyEntity(_context, type);
    if (!currency) return;
    Debug::BrightLog("[Rewards] {0} currency received!", EnumName(type));
    // A balance of 200 and a reward of 50 give 250. Setting `Amount` also lets `AffordableLogic`
    // mark the priced items afresh.
    currency->SetAmount(currency->amount().Value + reward.rewardAmount().Value);
  }
};

class ShowRewardReceivedViewLogic final : public ReactiveLogic, public IInitializeLogic {
 public:
  explicit ShowRewardReceivedViewLogic(Context& context) : ReactiveLogic(context, Query::Claim) {}

  void Initialize() override {
    _popup = &ContextExtensions::GetOrCreateUniqueView(_context, "RewardReceivedView");
    _popup->isPopup(true);
    // `_popup` and `_view` are looked up once, here, and used again for later rewards, so the
    // pop-up must outlive its closing.
    _popup->isDoNotDestroyOnClose(true);
    _popup->isHideAdBannerOnOpen(true);
    _view = EntityExtensions::FindInView<IRewardReceivedView>(*_popup);
    if (_view) _popup->OnOpenRemoved({*this, [this] { _view->Remove(); }});
  }

 private:
  bool Accept(const Entity& entity) override {
    // A parent that has only `Rewards` is not shown; its children carry the flags and are shown in
    // its place.
    return entity.isClaim() && !entity.isDontShowRewardReceivedPopup() &&
           (entity.isCurrencyReward() || entity.isBoosterReward() || entity.isNoAdsReward() ||
            entity.isSkinReward() || entity.isExtraMovesReward());
  }

  void Handle(std::span<Entity* const> rewards) override {
    const auto hasView = [this](const Entity* reward) {
      return RewardExtensions::FindRewardPrefab(_context, *reward).has_value();
    };
    // One reward with a template is enough to open the pop-up, and the queue then gets the whole
    // batch. With none, the pop-up stays shut, but the granting logics still do their work.
    if (!_view || std::ranges::none_of(rewards, hasView)) return;

    // Opened first, because the view closes it again if it can make none of the items.
    _popup->isOpen(true);
    _view->Initialize(_context, *_popup, RewardQueue({rewards.begin(), rewards.end()}));
  }

  engine::Handle<Entity> _popup;
  engine::Handle<IRewardReceivedView> _view;
};

}  // namespace

RewardFeature::RewardFeature(Context& context) {
  Add<ClaimChildRewardsLogic>(context);
  Add<BoosterRewardLogic>(context);
  Add<NoAdsRewardLogic>(context);
  Add<CurrencyRewardLogic>(context);
  Add<ShowRewardReceivedViewLogic>(context);
}

}  // namespace tessera
