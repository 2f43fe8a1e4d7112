/*
 * Implements the ad units on top of the mediation service and picks the class for each
 * description. All units listen to the same event source and keep only the events of their own
 * format and id. A fullscreen unit runs in a cycle of load, show, answer and load again, with a
 * growing wait after each failed load. `_onComplete` marks that an ad is showing, so readiness,
 * the answer to the caller and the next load all depend on when it is set and cleared.
 */
#include "services/ads/ad_unit_factory.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "app/util/debug.h"
#include "engine/animation/animate.h"
#include "engine/core/completions.h"
#include "engine/render/screen.h"
#include "services/ads/hcpm_loading_controller.h"

namespace tessera {
namespace {

using engine::AdEvent;
using engine::AdFormat;
using engine::AdMediation;
using Kind = AdEvent::Kind;

AdMediation& Sdk() { return AdMediation::Current(); }

// Picks its own events out of the mediation service's.
template <class Interface, AdFormat Format>
class MaxAdUnit : public Interface {
 public:
  using Interface::Interface;

 protected:
  // Must run before the first `LoadAd`, or the outcome of that load could pass unheard.
  void Listen() {
    Sdk().onEvent.Add(*this, [this](const AdEvent& event) {
      if (event.format == Format && event.info.adUnitId == this->id()) OnEvent(event);
    });
  }

  void LoadAd() { Sdk().Load(Format, this->id()); }
  // Sends what `isReady` says now, so whatever decides readiness has to be updated before this is
  // called.
  void ReportState() { this->OnState.Send(*this, this->isReady()); }

 private:
  virtual void OnEvent(const AdEvent& event) = 0;
};

class MaxBannerAdUnit final : public MaxAdUnit<IBannerAdUnit, AdFormat::Banner> {
 public:
  using MaxAdUnit::MaxAdUnit;

  void Initialize() override {
    constexpr engine::Color kBackground{34 / 255.f, 38 / 255.f, 43 / 255.f, 0};
    Listen();
    Debug::BrightLog("Banner id: {} Initialize", id());
    // The banner is created before its load is requested, and `Show`, `Hide` and `DestroyBanner`
    // later address it by the same id.
    Sdk().CreateBanner(id(), {.placement = "Banner", .background = kBackground});
    LoadAd();
  }

  bool isReady() const override { return _isLoaded; }
  float bottomBannerHeight() const override { return _bottomBannerHeight; }

  void Show() override {
    Debug::BrightLog("[MaxBannerAdUnit] Show banner {}", id());
    Sdk().ShowBanner(id());
  }

  void Hide() override {
    Debug::BrightLog("[MaxBannerAdUnit] Hide banner {}", id());
    Sdk().HideBanner(id());
  }

  void DestroyBanner() override {
    Debug::BrightLog("[MaxBannerAdUnit] Destroy banner {}", id());
    Sdk().DestroyBanner(id());
  }

 private:
  void OnEvent(const AdEvent& event) override {
    const auto log = [&event](std::string_view name) {
      Debug::BrightLog("[MaxBannerAdUnit] OnAd{}Event adInfo: {}", name, event.info.ToText());
    };
    switch (event.kind) {
      case Kind::Loaded: log("Loaded"); return OnAdLoaded();
      case Kind::LoadFailed: return OnAdLoadFailed(event.error);
      case Kind::Expanded: log("Expanded"); return Update();
      case Kind::Collapsed: log("Collapsed"); return Update();
      case Kind::Clicked: return log("Clicked");
      case Kind::RevenuePaid: log("RevenuePaid"); return OnRevenuePaid.Send(*this, event.info);
      default: return;
    }
  }

  // The mediation service reckons banner sizes in density-independent units, the layout in pixels,
  // so the width is divided by the density and the height multiplied by it. At density 3, a safe
  // width of 1080 pixels is asked for as 360, and an answer of 50 becomes 150 pixels. The height
  // is stored before `OnLoaded` goes out, because the ad service reads it inside that handler.
  void OnAdLoaded() {
    const float density = Sdk().screenDensity();
    const float widthDp = engine::Screen::Current().safeArea().width() / density;
    const float heightDp = Sdk().AdaptiveBannerHeight(widthDp);
    _bottomBannerHeight = density * heightDp;
    Debug::BrightLog("density: {0}", density);
    Debug::BrightLog("bannerHeightDp: {0}, _bottomBannerHeight: {1}", heightDp,
                     _bottomBannerHeight);
    _isLoaded = true;
    OnLoaded.Send(*this);
    Update();
  }

  // Only readiness is withdrawn. The height of an earlier load stays, so the layout keeps its
  // strip.
  void OnAdLoadFailed(const std::string& error) {
    _isLoaded = false;
    Update();
    Debug::BrightLog("[MaxBannerAdUnit] OnAdLoadFailedEvent errorInfo: {}", error);
  }

  void Update() {
    Debug::BrightLog("[MaxBannerAdUnit] Update() {}", id());
    ReportState();
  }

  bool _isLoaded = false;
  float _bottomBannerHeight = 0;
};

// Keeps one ad loaded: it loads again after every show and retries failed loads.
template <class Interface, AdFormat Format>
class MaxFullscreenAdUnit : public MaxAdUnit<Interface, Format> {
 public:
  explicit MaxFullscreenAdUnit(const AdUnitDesc& desc) : MaxAdUnit<Interface, Format>(desc) {
    // Only high-value units get a throttle. Without one, a unit retries without limit.
    if (desc.Value == AdValueType::High) _throttle.emplace(desc.Id);
  }

  void Initialize() override {
    this->Listen();
    this->LoadAd();
  }

  // False while an ad of this unit shows, even if the mediation service has another one loaded. A
  // second show is thus refused instead of overwriting the callback of the first.
  bool isReady() const override { return !_onComplete && Sdk().IsReady(Format, this->id()); }

 protected:
  void ShowAd(const std::string& placement, std::function<void(bool)> onComplete) {
    if (!isReady()) return engine::Completions::Current().Post(*this, [=] { onComplete(false); });
    // Cleared for each show, so a reward earned in an earlier one cannot count for this one.
    _doReward = false;
    // Stored before the ad starts, so the event that ends it finds a callback to answer. From here
    // on `isReady` is false.
    _onComplete = std::move(onComplete);
    // A tracker that throws must not leave the request without its answer.
    engine::Guarded("the start of an ad",
                    [&] { this->OnStartAdvertisement.Send(*this, placement); });
    Sdk().ShowFullscreen(Format, this->id(), placement);
  }

  void OnEvent(const AdEvent& event) override {
    switch (event.kind) {
      case Kind::Loaded: return OnAdLoaded();
      case Kind::LoadFailed: return OnAdLoadFailed();
      case Kind::Displayed: return this->ReportState();
      // Only noted here. The caller hears of it when the ad is hidden, so the game does not carry
      // on underneath an ad that is still open.
      case Kind::RewardReceived: _doReward = true; return;
      case Kind::RevenuePaid: return this->OnRevenuePaid.Send(*this, event.info);
      // An ad that could not be displayed earns nothing, but it still has to answer and free the
      // unit for the next load.
      case Kind::DisplayFailed: return OnAdComplete(false);
      case Kind::Hidden: return OnAdComplete(_doReward);
      default: return;
    }
  }

 private:
  // Far beyond any session, and far from overflow.
  static constexpr int kMostDoublings = 30;

  void OnAdLoaded() {
    if (_throttle) _throttle->OnLoaded();
    this->OnLoaded.Send(*this);
    _loadRetryCount = 0;
    this->ReportState();
  }

  // The failure is counted before the delay is computed, so the first retry of an unthrottled unit
  // waits 2 seconds, the second 4 and the third 8, up to 2 to the power of 30. A throttled unit
  // takes its delay from the throttle instead and sets no timer once that refuses further tries.
  void OnAdLoadFailed() {
    if (_throttle) _throttle->OnLoadFailed();
    _loadRetryCount = std::min(_loadRetryCount + 1, kMostDoublings);
    this->ReportState();
    if (!canTryLoad()) return;
    const float delay = _throttle ? _throttle->GetRetryDelay() : std::ldexp(1.f, _loadRetryCount);
    engine::Animate::Delay(*this, delay, [this] { LoadNextAd(); }).Unscaled();
  }

  void OnAdComplete(bool rewarded) {
    // The callback is taken out before it is called. That makes the unit free again by the time
    // the caller's code runs, and a second closing event for the same show finds nothing left to
    // answer.
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) onComplete(rewarded);
    LoadNextAd();
  }

  // Reached after a show and when a retry delay ends. An ad may have become ready in the meantime,
  // in which case no load is requested.
  void LoadNextAd() {
    this->ReportState();
    if (!isReady() && canTryLoad()) this->LoadAd();
  }

  bool canTryLoad() const { return !_throttle || _throttle->CanTryLoad(); }

  // Set while an ad shows.
  std::function<void(bool)> _onComplete;
  // Empty for regular units.
  std::optional<HcpmLoadingController> _throttle;
  int _loadRetryCount = 0;
  bool _doReward = false;
};

class MaxInterstitialAdUnit final
    : public MaxFullscreenAdUnit<IInterstitialAdUnit, AdFormat::Interstitial> {
 public:
  using MaxFullscreenAdUnit::MaxFullscreenAdUnit;

  void Initialize() override {
    Debug::BrightLog("[MaxInterstitialAdUnit] Initialize: id: {}", id());
    MaxFullscreenAdUnit::Initialize();
  }

  void Show(const std::string& placement, std::function<void()> onComplete) override {
    if (isReady()) {
      Debug::BrightLog("[MaxInterstitialAdUnit] Show: id: {}, placement: {}", id(), placement);
    }
    // The result is dropped: the caller learns that the interstitial is over, not whether it was
    // shown.
    ShowAd(placement, [onComplete](bool) { onComplete(); });
  }

 private:
  void OnEvent(const AdEvent& event) override {
    if (event.kind == Kind::Loaded) {
      Debug::BrightLog("[MaxInterstitialAdUnit] OnAdLoadedEvent: id: {}", id());
    }
    MaxFullscreenAdUnit::OnEvent(event);
  }
};

class MaxRewardedAdUnit final : public MaxFullscreenAdUnit<IRewardedAdUnit, AdFormat::Rewarded> {
 public:
  using MaxFullscreenAdUnit::MaxFullscreenAdUnit;

  void Show(const std::string& placement, std::function<void(bool)> onComplete) override {
    ShowAd(placement, std::move(onComplete));
  }

 private:
  void OnEvent(const AdEvent& event) override {
    if (event.kind == Kind::RevenuePaid) {
      Debug::Log("[MaxRewardedAdUnit] OnAdRevenuePaidEvent adUnitId: {0}, Revenue: {1}", id(),
                 event.info.revenue);
    }
    MaxFullscreenAdUnit::OnEvent(event);
  }
};

}  // namespace

// An unsupported SDK yields null, which lets the ad service skip the unit and go on with the rest.
// A type outside the enum throws instead. The class chosen here also fixes the format used for
// loading, showing and filtering events.
std::unique_ptr<IAdUnit> AdUnitFactory::CreateAdUnit(const AdUnitDesc& desc) const {
  if (desc.Sdk != AdSdkType::ApplovinMax) {
    Logger::Error("Unsupported Sdk:{}", static_cast<int>(desc.Sdk));
    return nullptr;
  }
  switch (desc.Type) {
    case AdType::Banner: return std::make_unique<MaxBannerAdUnit>(desc);
    case AdType::Interstitial: return std::make_unique<MaxInterstitialAdUnit>(desc);
    case AdType::Rewarded: return std::make_unique<MaxRewardedAdUnit>(desc);
  }
  throw std::out_of_range("Unsupported ad unit type");
}

}  // namespace tessera
