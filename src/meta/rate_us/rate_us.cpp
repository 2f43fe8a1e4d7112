/*
 * Opens the rating pop-up when cards lose `Populate`, and acts on the player's answer. The level
 * must be on the remote list, and the savedata must not say that the app is rated. `AppRated` then
 * starts two separate reactions: one tracks the click and opens the rating URL, the other saves
 * the answer, which stops later pop-ups.
 */
#include "meta/rate_us/rate_us.h"

#include <algorithm>

#include "app/config/app_config.h"
#include "app/savedata/savedata.h"
#include "app/screens/context_extensions.h"
#include "engine/io/application.h"
#include "play/cards/card_queries.h"
#include "services/remote_config/remote_config_service.h"
#include "services/tracking/tracker.h"

namespace tessera {
namespace {

bool HasRateUsConfig(Context& context) {
  return context.hasRateUsConfig() && context.rateUsConfig().Value;
}

class RateUsLogic final : public ReactiveLogic {
 public:
  explicit RateUsLogic(Context& context) : ReactiveLogic(context, Query::Populate.Removed()) {}

 private:
  bool Accept(const Entity& card) override {
    // These tests also serve `Handle`, which reads the level and the remote config without
    // checking for them again.
    return CardExtensions::IsLiveCard(card) && !_context.savedata().Value->data.rateUs.isRated &&
           HasRateUsConfig(_context) && _context.hasCurrentLevelId() &&
           _context.hasRemoteConfigService();
  }

  void Handle(std::span<Entity* const>) override {
    const int level = _context.currentLevelId().Value;
    const auto& levels = _context.remoteConfigService().Value->configData().RateUs.LevelsToShow;
    // With 5 and 12 on the list, level 5 goes on and level 6 stops here; an empty list never shows
    // the pop-up. The cards themselves are not looked at, so a batch of many opens it once.
    if (std::ranges::count(levels, level) == 0) return;

    Entity& popup = ContextExtensions::GetOrCreateUniqueView(_context, "RateUsPopup");
    popup.isPopup(true);
    popup.isOpen(true);
    if (_context.hasTrackingService()) _context.trackingService().Value->TrackShowRateUs(level);
  }
};

class AppRateClickedLogic final : public ReactiveLogic {
 public:
  explicit AppRateClickedLogic(Context& context) : ReactiveLogic(context, Query::AppRated) {}

 private:
  void Handle(std::span<Entity* const>) override {
    // Tracking is optional: without the service or a level the URL is still opened.
    if (_context.hasTrackingService() && _context.hasCurrentLevelId()) {
      _context.trackingService().Value->TrackClickRateUs(_context.currentLevelId().Value);
    }
    if (HasRateUsConfig(_context)) {
      Application::Current().OpenUrl(_context.rateUsConfig().Value->AndroidRateAppUrl);
    }
  }
};

class AppRatedSavedataLogic final : public ReactiveLogic {
 public:
  explicit AppRatedSavedataLogic(Context& context) : ReactiveLogic(context, Query::AppRated) {}

 private:
  bool Accept(const Entity&) override { return _context.hasSavedata(); }

  void Handle(std::span<Entity* const>) override {
    // Does not depend on a URL having been configured or opened; `AppRated` alone counts as the
    // answer.
    _context.savedata().Value->data.rateUs.isRated = true;
    _context.isSavedataWrite(true);
  }
};

}  // namespace

RateUsFeature::RateUsFeature(Context& context) {
  Add<RateUsLogic>(context);
  Add<AppRateClickedLogic>(context);
  Add<AppRatedSavedataLogic>(context);
}

}  // namespace tessera
