/*
 * Recomputes the usable screen area on start and whenever something changes that could affect it
 * or the banner's right to its place. The result goes into the context both in pixels and as
 * fractions of the screen.
 */
#include "services/ads/safe_area.h"

#include "app/util/debug.h"
#include "engine/render/screen.h"
#include "services/ads/ad_service.h"
#include "services/ads/banner_extensions.h"

namespace tessera {
namespace {

class SafeAreaLogic final : public ReactiveLogic, public IInitializeLogic {
 public:
  explicit SafeAreaLogic(Context& context)
      : ReactiveLogic(context,
                      {Query::ScreenSize, Query::ShowBanner.SetOrRemoved(), Query::EnterLevel,
                       Query::EnterMainMenu, Query::Active.SetOrRemoved(),
                       Query::Locked.SetOrRemoved(), Query::BannerAdReady.SetOrRemoved()}) {}

  void Initialize() override { Update(); }

 private:
  void Handle(std::span<Entity* const>) override { Update(); }

  // The screen always has an area: a minimised window leaves it as it was.
  void Update() {
    const Vec2 screen = Screen::Current().size();
    // Dividing by the screen size gives fractions: a lower edge at 240 of 2400 pixels is stored as
    // 0.1.
    const Rect area = GetSafeAreaMinusBanner();
    _context.SetSafeArea(area.min / screen, area.max / screen, area);
  }

  Rect GetSafeAreaMinusBanner() const {
    Rect area = Screen::Current().safeArea();
    if (!BannerExtensions::CanBannerBeShown(_context)) {
      Debug::BrightLog("[SafeAreaLogic] No Banner");
    } else if (_context.hasAdService()) {
      const float height = _context.adService().Value->bottomBannerHeight();
      Debug::BrightLog("[SafeAreaLogic] BottomBannerHeight: {}", height);
      // The banner takes its strip from the lower edge, where y is smallest. Before any banner has
      // loaded, the height is 0 and the area stays whole.
      area.min.y += height;
      // Keeps the height from going negative when the banner is taller than the area.
      area.max.y = std::max(area.max.y, area.min.y);
    }
    return area;
  }
};

}  // namespace

SafeAreaFeature::SafeAreaFeature(Context& context) { Add<SafeAreaLogic>(context); }

}  // namespace tessera
