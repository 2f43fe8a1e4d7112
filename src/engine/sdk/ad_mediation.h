// The service that supplies ads. Like every interface in this folder it is owned by the host, and
// it answers on the main thread between logic passes, never inside the call that asked.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

enum class AdFormat { Rewarded, Interstitial, Banner };
constexpr auto EnumNames(AdFormat) {
  return std::to_array<std::string_view>({"Rewarded", "Interstitial", "Banner"});
}

struct AdInfo {
  std::string adUnitId;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  // In US dollars.
  double revenue = 0;

  std::string ToText() const;
};

struct AdEvent {
  // A show ends with either `DisplayFailed` or `Hidden`.
  enum class Kind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RevenuePaid,
    RewardReceived,
    Hidden,
    Expanded,
    Collapsed,
  };

  Kind kind;
  AdFormat format;
  AdInfo info;
  std::string error;
};

class AdMediation : public Service<AdMediation> {
 public:
  struct Setup {
    std::string sdkKey;
    std::vector<std::string> adUnitIds;
    std::vector<std::string> testDeviceIds;
    std::vector<std::pair<std::string, std::string>> extraParameters;
    bool hasUserConsent = false;
    bool doNotSell = true;
  };

  // Banners stand at the bottom centre of the screen and adapt to its width.
  struct BannerStyle {
    std::string placement;
    Color background;
  };

  virtual ~AdMediation() = default;

  virtual void Initialize(const Setup& setup, Lifetime owner, std::function<void()> done) = 0;

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void ShowFullscreen(AdFormat format, const std::string& adUnitId,
                              const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& adUnitId, const BannerStyle& style) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;

  // Pixels per density-independent unit.
  virtual float screenDensity() const = 0;
  // Both in density-independent units.
  virtual float AdaptiveBannerHeight(float width) const = 0;

  virtual void ShowDebugger() = 0;

  // Tells of every ad unit.
  Event<const AdEvent&> onEvent;
};

}  // namespace engine
