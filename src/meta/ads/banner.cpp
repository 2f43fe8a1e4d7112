/*
 * Splits the banner between two logics: one keeps the feature's lock, the other shows or hides the
 * banner itself. They meet through entity state: a change of Locked, among other triggers, makes
 * the second logic ask CanBannerBeShown again and record the result in isShowBanner.
 */
#include "meta/ads/banner.h"

#include "meta/ads/ad_feature.h"
#include "services/ads/ad_service.h"
#include "services/ads/banner_extensions.h"

namespace tessera {
namespace {

class BannerFeatureInitializeLogic final : public AdFeatureInitializeLogic {
 public:
  explicit BannerFeatureInitializeLogic(Context& context)
      : AdFeatureInitializeLogic(context, Features::Banner) {}

  void Initialize() override {
    // With ads turned off at the start no entity is created, and the base class then accepts no
    // changes.
    if (NoAdsExtensions::IsNoAdsActive(_context)) return;
    CreateFeature();
    Debug::BrightLog(
        "[BannerFeatureInitializeLogic] Initialize() remoteConfigActivated: {0} "
        "EnableBannerLevelV1 : {1} ",
        BoolText(_context.isRemoteConfigActivated()),
        RemoteParametersOf(_context).EnableBannerLevelV1);
  }

 private:
  std::optional<std::int64_t> GetLevelToUnlock() const override {
    const std::int64_t level = RemoteParametersOf(_context).EnableBannerLevelV1;
    // Zero or less gives no level, so the banner stays locked; 3 gives level 3.
    return level > 0 ? std::optional(level) : std::nullopt;
  }

  void Handle(std::span<Entity* const>) override {
    if (NoAdsExtensions::IsNoAdsActive(_context)) return;
    UpdateLock();
    Debug::BrightLog(
        "[BannerFeatureInitializeLogic] Handle() remoteConfigActivated: {0} "
        "featureEntity.isLocked : {1} ",
        BoolText(_context.isRemoteConfigActivated()), BoolText(_feature->isLocked()));
  }
};

class ShowHideAdBannerLogic final : public ReactiveLogic {
 public:
  explicit ShowHideAdBannerLogic(Context& context)
      : ReactiveLogic(context, {Query::BannerAdReady.SetOrRemoved(), Query::Open.SetOrRemoved(),
                                Query::Active.SetOrRemoved(), Query::Locked.SetOrRemoved(),
                                Query::EnterLevel, Query::EnterMainMenu}) {}

 private:
  // Handle dereferences the ad service, so changes that come before it exists are dropped.
  bool Accept(const Entity&) override { return _context.hasAdService(); }

  void Handle(std::span<Entity* const>) override {
    // The whole state is worked out afresh, whichever trigger fired. One open entity marked
    // HideAdBannerOnOpen is enough to hide the banner.
    const bool show = _hiding.entities().empty() && BannerExtensions::CanBannerBeShown(_context);
    IAdService& ads = *_context.adService().Value;
    show ? ads.ShowBanner() : ads.HideBanner();
    _context.isShowBanner(show);
  }

  const Selection& _hiding = _context.Select(Query::AllOf(Query::HideAdBannerOnOpen, Query::Open));
};

}  // namespace

BannerFeature::BannerFeature(Context& context) {
  Add<BannerFeatureInitializeLogic>(context);
  Add<ShowHideAdBannerLogic>(context);
}

}  // namespace tessera
