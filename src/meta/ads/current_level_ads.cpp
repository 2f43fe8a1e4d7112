/*
 * Keeps a list of ad counts on the context, one entry per placement. Entering a level replaces the
 * list with an empty one, ad results add to it, and CountAdsInCurrentLevel reads it. Lookups go
 * through FindCount, which gives null both when there is no list and when the placement has had no
 * ad.
 */
#include "meta/ads/current_level_ads.h"

#include "app/savedata/savedata.h"

namespace tessera {
namespace {

// The list owns the entry, so the pointer must not be kept once the list is replaced.
AdPlacementSavedata* FindCount(Context& context, std::string_view placement) {
  if (!context.hasCurrentLevelAds()) return nullptr;
  for (const auto& count : context.currentLevelAds().Value) {
    if (count->name == placement) return count.get();
  }
  return nullptr;
}

class CurrentLevelAdsFeatureInitializeLogic final : public ReactiveLogic {
 public:
  explicit CurrentLevelAdsFeatureInitializeLogic(Context& context)
      : ReactiveLogic(context, Query::EnterLevel) {}

 private:
  void Handle(std::span<Entity* const>) override { _context.SetCurrentLevelAds({}); }
};

class CurrentLevelAdsInterstitialAdSavedataLogic final : public ReactiveLogic {
 public:
  explicit CurrentLevelAdsInterstitialAdSavedataLogic(Context& context)
      : ReactiveLogic(context, {Query::InterstitialAdResult, Query::RewardedAdResult}) {}

 private:
  bool Accept(const Entity& ad) override {
    // Handle writes to the list unchecked, so results that come while there is none are dropped
    // here.
    return ad.hasAdPlacement() && _context.hasCurrentLevelId() && _context.hasCurrentLevelAds();
  }

  void Handle(std::span<Entity* const> ads) override {
    for (const Entity* ad : ads) {
      const std::string& placement = ad->adPlacement().Value;
      if (AdPlacementSavedata* count = FindCount(_context, placement)) {
        ++count->watchedAdsCount;
      } else {
        // The first ad starts its entry at 1, so two results for "Restart" leave one entry with 2.
        _context.currentLevelAds().Value.push_back(std::make_shared<AdPlacementSavedata>(
            AdPlacementSavedata{.name = placement, .watchedAdsCount = 1}));
      }
    }
  }
};

}  // namespace

int CountAdsInCurrentLevel(Context& context, std::string_view placement) {
  const AdPlacementSavedata* count = FindCount(context, placement);
  return count ? count->watchedAdsCount : 0;
}

CurrentLevelAdsFeature::CurrentLevelAdsFeature(Context& context) {
  Add<CurrentLevelAdsFeatureInitializeLogic>(context);
  Add<CurrentLevelAdsInterstitialAdSavedataLogic>(context);
}

}  // namespace tessera
