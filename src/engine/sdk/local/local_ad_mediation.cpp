/*
 * Plays an ad service with placeholders and keeps the state of each ad unit in one map. Load makes
 * a unit ready, a fullscreen show uses that up, and a banner keeps it. The local settings can make
 * loads and fullscreen shows fail. Events go through Report, which posts them, so listeners are
 * not called inside the method that caused them.
 */
#include "engine/sdk/local/local_ad_mediation.h"

#include <fmt/format.h>

#include "engine/core/completions.h"
#include "engine/render/screen.h"
#include "engine/sdk/local/local_settings.h"
#include "engine/sdk/local/placeholder.h"

namespace engine {

using Kind = AdEvent::Kind;

void LocalAdMediation::Initialize(const Setup&, Lifetime owner, std::function<void()> done) {
  Completions::Current().Post(owner, std::move(done));
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
  _units[adUnitId].format = format;
  if (LocalSettings::Current().adsHaveNoFill) return Report(Kind::LoadFailed, adUnitId, "No fill");
  // Posted ahead of the Loaded event, so that a listener which asks IsReady at once gets true.
  // This relies on completions running in the order they were posted.
  Completions::Current().Post(*this, [this, adUnitId] { _units[adUnitId].isLoaded = true; });
  Report(Kind::Loaded, adUnitId);
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  const auto unit = _units.find(adUnitId);
  return unit != _units.end() && unit->second.format == format && unit->second.isLoaded;
}

void LocalAdMediation::ShowFullscreen(AdFormat format, const std::string& adUnitId,
                                      const std::string& placement) {
  // Readiness has to be read before the next statement resets the unit. A show that fails uses up
  // the load as well.
  const bool canShow = IsReady(format, adUnitId) && !LocalSettings::Current().adsFailOnDisplay;
  _units[adUnitId] = {.format = format, .placement = placement, .isLoaded = false, .banner = {}};

  Placeholder* ad = canShow ? Placeholder::Open("Sdk/" + EnumName(format)) : nullptr;
  if (!ad) return Report(Kind::DisplayFailed, adUnitId, "The ad cannot be shown");

  Report(Kind::Displayed, adUnitId);
  Report(Kind::RevenuePaid, adUnitId);
  ad->onClosed.Add(*this, [this, format, adUnitId](bool ranOut) {
    // The reward comes before Hidden, and only if a rewarded placeholder ran out. One closed early
    // brings Hidden alone.
    if (ranOut && format == AdFormat::Rewarded) Report(Kind::RewardReceived, adUnitId);
    Report(Kind::Hidden, adUnitId);
  });
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, const BannerStyle& style) {
  _units[adUnitId].placement = style.placement;
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
  // A second call while the banner is open does nothing. The unit stays loaded, so a hidden banner
  // can be shown again without another Load.
  if (!IsReady(AdFormat::Banner, adUnitId) || _units[adUnitId].banner) return;
  _units[adUnitId].banner = Placeholder::Open("Sdk/Banner");
  if (_units[adUnitId].banner) Report(Kind::RevenuePaid, adUnitId);
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
  const auto unit = _units.find(adUnitId);
  if (unit == _units.end()) return;
  // The handle is emptied before the banner closes, so hiding twice closes it once.
  if (const auto banner = std::exchange(unit->second.banner, {})) banner->Close(false);
}

void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
  // Comes first because the erased unit holds the only handle to the open banner.
  HideBanner(adUnitId);
  _units.erase(adUnitId);
}

float LocalAdMediation::screenDensity() const { return Screen::Current().density(); }

float LocalAdMediation::AdaptiveBannerHeight(float) const { return kPlaceholderBannerHeight; }

void LocalAdMediation::ShowDebugger() {
  if (Placeholder* debugger = Placeholder::Open("Sdk/Debugger")) debugger->Say(DescribeUnits());
}

// Placeholders earn nothing, so the revenue stays 0.
void LocalAdMediation::Report(Kind kind, const std::string& adUnitId, std::string error) {
  const Unit& unit = _units[adUnitId];
  // The event is built now and delivered later, so it keeps the format and placement of this
  // moment even if the unit changes or is destroyed in between.
  const AdInfo info{adUnitId, EnumName(unit.format), "Placeholder", unit.placement};
  Completions::Current().Post(
      *this, [this, event = AdEvent{kind, unit.format, info, error}] { onEvent.Raise(event); });
}

std::string LocalAdMediation::DescribeUnits() const {
  std::string text;
  for (const auto& [id, unit] : _units) {
    text += fmt::format("{}: {}\n", id, unit.isLoaded ? "ready" : "not loaded");
  }
  return text;
}

}  // namespace engine
