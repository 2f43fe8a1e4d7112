/*
 * Compares the current UTC time with the saved end of the no-ads period and keeps the answer as a
 * flag on one entity, at start-up and again on request. Callers of Enable must store the new end
 * time first, because Enable only reads it.
 */
#include "meta/shop/no_ads_feature.h"

#include "app/features/features.h"
#include "app/savedata/savedata.h"
#include "app/time/time_provider.h"

namespace tessera {
namespace {

bool HasNoAdsTimeLeft(Context& context) {
  // The end is exclusive: at exactly endTime nothing is left.
  return context.timeProvider().Value->nowUtc() < context.gameSavedata().Value->shop.noAds.endTime;
}

class NoAdsInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Entity& noAds = _context.CreateEntity("NoAdsFeature");
    noAds.isNoAdsFeature(true);
    noAds.SetFeature(Features::NoAds);
    noAds.isAvailable(true);
    noAds.isActive(HasNoAdsTimeLeft(_context));
  }
};

}  // namespace

NoAdsFeature::NoAdsFeature(Context& context) { Add<NoAdsInitializeLogic>(context); }

void NoAdsExtensions::Enable(Context& context) {
  Entity* noAds = context.noAdsFeatureEntity();
  // Until start-up has made the entity, the call does nothing.
  if (!noAds) return;
  noAds->isActive(HasNoAdsTimeLeft(context));
  noAds->isAvailable(false);
}

}  // namespace tessera
