/*
 * Offers extra moves for coins or for an ad, on two feature entities that differ in how they are
 * paid for. Both carry the same reward, so one claim logic serves them and adds the moves to
 * `RemainingMoves`; a coin purchase gets there through `Bought` and then `Claim`. The ad offer
 * also has a daily allowance in `Count`. Its logics do not call one another: an ad result or a new
 * day changes `Count`, and that change updates `Available` and the savedata.
 */
#include "meta/extra_moves/extra_moves.h"

#include <algorithm>

#include "app/economy/item_types.h"
#include "app/features/features.h"
#include "app/savedata/savedata.h"
#include "app/util/debug.h"
#include "meta/coins/coins.h"
#include "meta/rewards/claim_logic.h"
#include "meta/screen_setup_logic.h"
#include "meta/view_interfaces.h"
#include "services/ads/ad_requests.h"

namespace tessera {
namespace {

constexpr double kExtraMoves = 10;
constexpr double kExtraMovesPrice = 1500;
// Marks the offer and also finds its record in the ads savedata, so both uses must share one
// string. Changing it would lose touch with records saved under the old one.
constexpr char kAdPlacement[] = "Extra moves";

// The feature name is how the offer is found later, by the pop-up's setup logic and by the ad
// logics. The caller adds what the offers do not share: a price, or a placement and counts.
Entity& CreateOffer(Context& context, const std::string& feature) {
  Entity& offer = context.CreateEntity(feature + " Feature");
  offer.SetFeature(feature);
  offer.isAvailable(true);
  offer.isExtraMovesReward(true);
  offer.SetRewardType(RewardType::ExtraMoves);
  offer.SetRewardAmount(kExtraMoves);
  return offer;
}

class ExtraMovesBoughtLogic final : public BoughtLogic {
 public:
  explicit ExtraMovesBoughtLogic(Context& context)
      : BoughtLogic(context, Query::ExtraMovesReward) {}

 private:
  void Deliver(Entity& offer) override {
    Debug::BrightLog("ExtraMoves bought {}", offer.name());
    offer.isClaim(true);
  }
};

class ExtraMovesClaimLogic final : public ClaimLogic {
 public:
  explicit ExtraMovesClaimLogic(Context& context)
      : ClaimLogic(context, Query::AllOf(Query::ExtraMovesReward, Query::RewardAmount)) {}

 private:
  void Grant(Entity& offer) override {
    // Without a move count there is nothing to add to, and the claim adds no moves. Otherwise 3
    // moves left become 3 + 10 = 13.
    if (!_context.hasRemainingMoves()) return;
    _context.SetRemainingMoves(_context.remainingMoves().Value +
                               static_cast<int>(offer.rewardAmount().Value));
  }
};

class ExtraMovesSetupViewLogic final : public ScreenSetupLogic<IOutOfMovesPopup> {
 public:
  ExtraMovesSetupViewLogic(Context& context, const char* feature, const char* prefab)
      : ScreenSetupLogic(context, "OutOfMovesPopup"), _feature(feature), _prefab(prefab) {}

 private:
  void SetView(const IOutOfMovesPopup& popup) override {
    Entity* offer = FeatureExtensions::GetFeatureEntity(_context, _feature);
    // If the offer's entity does not exist, the pop-up is set up without this button.
    if (offer) AddItemView(*offer, _prefab, popup.buttonsParent());
  }

  std::string _feature;
  std::string _prefab;
};

class ExtraMovesForCoinsInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    SetCoinPrice(CreateOffer(_context, Features::ExtraMovesForCoins), kExtraMovesPrice);
  }
};

class ExtraMovesForAdInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Entity& offer = CreateOffer(_context, Features::ExtraMovesForAd);
    offer.SetAdPlacement(kAdPlacement);
    // The saved allowance may be 0 although `CreateOffer` has marked the offer available.
    // `ExtraMovesForAdAvailabilityLogic` reacts to `Count` and brings the mark into line.
    offer.SetCount(ExtraMovesForAdExtensions::GetExtraMovesForAdCountAvailable(_context));
    offer.SetMaxCount(ExtraMovesForAdExtensions::GetExtraMovesForAdMaxCount());
    offer.isResetDaily(true);
  }
};

// Reacts to a component being set on the ad offer.
class AdOfferLogic : public ReactiveLogic {
 protected:
  using ReactiveLogic::ReactiveLogic;

 private:
  virtual void HandleOffer(Entity& offer) = 0;

  // Other entities may carry the same components, so the feature name singles out the ad offer.
  // One entity is created under that name, which is why `Handle` takes just the first.
  bool Accept(const Entity& entity) final {
    return FeatureExtensions::IsFeature(entity, Features::ExtraMovesForAd);
  }
  void Handle(std::span<Entity* const> offers) final { HandleOffer(*offers.front()); }
};

// An ad counts against the allowance whether or not it was watched to its end.
class ExtraMovesForAdDecreaseCountLogic final : public AdOfferLogic {
 public:
  explicit ExtraMovesForAdDecreaseCountLogic(Context& context)
      : AdOfferLogic(context, Query::RewardedAdResult) {}

 private:
  // The count is raised to at least 1 before the subtraction, so 3 becomes 2, and 0 stays 0
  // instead of turning into -1.
  void HandleOffer(Entity& offer) override { offer.SetCount(std::max(offer.count().Value, 1) - 1); }
};

class ExtraMovesForAdAvailabilityLogic final : public AdOfferLogic {
 public:
  explicit ExtraMovesForAdAvailabilityLogic(Context& context)
      : AdOfferLogic(context, Query::Count) {}

 private:
  void HandleOffer(Entity& offer) override { offer.isAvailable(offer.count().Value > 0); }
};

class ExtraMovesForAdRefillLogic final : public AdOfferLogic {
 public:
  explicit ExtraMovesForAdRefillLogic(Context& context) : AdOfferLogic(context, Query::NewDay) {}

 private:
  void HandleOffer(Entity& offer) override {
    // The flag is used up here, so that the next new day can set it again. The new `Count` then
    // refreshes `Available` and the saved allowance through the logics that react to it.
    offer.isNewDay(false);
    offer.SetCount(offer.maxCount().Value);
  }
};

class ExtraMovesForAdSavedataLogic final : public AdOfferLogic {
 public:
  explicit ExtraMovesForAdSavedataLogic(Context& context) : AdOfferLogic(context, Query::Count) {}

 private:
  void HandleOffer(Entity& offer) override {
    _context.gameSavedata().Value->extraMoves.adWatchCountAvailable = offer.count().Value;
  }
};

}  // namespace

ExtraMovesFeature::ExtraMovesFeature(Context& context) {
  Add<ExtraMovesBoughtLogic>(context);
  Add<ExtraMovesClaimLogic>(context);
}

ExtraMovesForCoinsFeature::ExtraMovesForCoinsFeature(Context& context) {
  Add<ExtraMovesForCoinsInitializeLogic>(context);
  Add<ExtraMovesSetupViewLogic>(context, Features::ExtraMovesForCoins,
                                "ExtraMovesForCoinsButtonView");
}

ExtraMovesForAdFeature::ExtraMovesForAdFeature(Context& context) {
  Add<ExtraMovesForAdInitializeLogic>(context);
  Add<ExtraMovesSetupViewLogic>(context, Features::ExtraMovesForAd, "ExtraMovesForAdButtonView");
  Add<ExtraMovesForAdDecreaseCountLogic>(context);
  Add<ExtraMovesForAdAvailabilityLogic>(context);
  Add<ExtraMovesForAdRefillLogic>(context);
  Add<ExtraMovesForAdSavedataLogic>(context);
}

namespace ExtraMovesForAdExtensions {

int GetExtraMovesForAdMaxCount() { return kMaxExtraMovesAds; }

int GetExtraMovesForAdCountAvailable(Context& context) {
  // Reads the stored number and not the offer's `Count`, so it works before the offer exists, as
  // `ExtraMovesForAdInitializeLogic` needs.
  return context.gameSavedata().Value->extraMoves.adWatchCountAvailable;
}

AdPlacementSavedata* GetAdPlacementSavedata(Context& context) {
  return FindWatchedAds(context.adsSavedata().Value->adPlacements, kAdPlacement);
}

int GetExtraMovesForAdWatchedCount(Context& context) {
  const AdPlacementSavedata* record = GetAdPlacementSavedata(context);
  return record ? record->watchedAdsCount : 0;
}

void RefillExtraMovesForAd(Context& context) {
  AdPlacementSavedata* record = GetAdPlacementSavedata(context);
  // Without a record the watched count already reads as 0, so there is nothing to reset or write.
  if (!record) return;
  record->watchedAdsCount = 0;
  context.isSavedataWrite(true);
}

}  // namespace ExtraMovesForAdExtensions

}  // namespace tessera
