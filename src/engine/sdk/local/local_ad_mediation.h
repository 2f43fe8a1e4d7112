// A stand-in for ad mediation that shows plainly labelled placeholders. The scene owns them.
#pragma once

#include <map>

#include "engine/sdk/ad_mediation.h"

namespace engine {

class Placeholder;

// It is Tracked so that it can name itself as the owner of the completions it posts and of its
// listeners on placeholders.
class LocalAdMediation final : public AdMediation, public Tracked {
 public:
  void Initialize(const Setup& setup, Lifetime owner, std::function<void()> done) override;

  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void ShowFullscreen(AdFormat format, const std::string& adUnitId,
                      const std::string& placement) override;

  void CreateBanner(const std::string& adUnitId, const BannerStyle& style) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;

  float screenDensity() const override;
  float AdaptiveBannerHeight(float width) const override;

  void ShowDebugger() override;

 private:
  // Lives from the first call that names the ad unit until DestroyBanner erases it.
  struct Unit {
    AdFormat format = AdFormat::Banner;
    std::string placement;
    // Set by a completion after Load, not by Load itself. ShowFullscreen clears it and ShowBanner
    // does not.
    bool isLoaded = false;
    // Empty while no banner is shown.
    Handle<Placeholder> banner;
  };

  void Report(AdEvent::Kind kind, const std::string& adUnitId, std::string error = {});
  std::string DescribeUnits() const;

  // Keyed by ad unit id. IsReady only looks up, so asking about an unknown unit adds no entry.
  std::map<std::string, Unit> _units;
};

}  // namespace engine
