/*
 * Turns game events into named events for the analytics service. Each override picks an event name
 * and a small parameter set, and sends them through `Send`, the one place that talks to the
 * engine's analytics. Currency moves and received boosters share one parameter shape, built by
 * `SendTransfer`. The class keeps no state, so calls may come in any order, and other code gets it
 * only as an `ITracker` from the factory at the end.
 */
#include "services/tracking/firebase_tracker.h"

#include "app/util/debug.h"
#include "engine/sdk/analytics.h"

namespace tessera {
namespace {

using engine::EnumName;
using fmt::to_string;
using std::string;

// Level ids that divide by this get an event of their own: 5, 10, 15 and so on.
constexpr int kLevelsPerMilestone = 5;

void Send(std::string_view name, const engine::ReportParameters& parameters = {}) {
  engine::Analytics::Current().LogEvent(name, parameters);
}

// Gives receive and spend events the same three parameters, so that they can be compared. The
// amount goes out as text.
void SendTransfer(std::string_view name, const string& type, const string& actionGroup,
                  double amount) {
  Send(name, {{"type", type}, {"action_group", actionGroup}, {"amount", to_string(amount)}});
}

class FirebaseTracker final : public ITracker {
 public:
  // One impression is sent under three names with the same parameters, so a change to the list
  // reaches all three events. The ad unit object is not used; the unit's id comes from `adInfo`.
  void TrackAdRevenue(const IAdUnit&, const engine::AdInfo& adInfo) override {
    Debug::BrightLog("[FirebaseTracker] TrackAdRevenue");
    const engine::ReportParameters parameters{{"ad_platform", "AppLovin"},
                                              {"ad_source", adInfo.networkName},
                                              {"ad_unit_name", adInfo.adUnitId},
                                              {"ad_format", adInfo.adFormat},
                                              {"currency", "USD"},
                                              {"value", adInfo.revenue}};
    Send("RevenueAdv", parameters);
    Send("RevenueAll", parameters);
    Send(engine::Analytics::kAdImpressionEvent, parameters);
  }

  void TrackAdvertisement(ECS::Context&, AdType adType, const string& placement,
                          bool hasNoAds) override {
    Debug::BrightLog("[FirebaseTracker] TrackAdvertisement");
    Send("advertisement", AdvertisementParameters(adType, placement, hasNoAds));
  }

  // The milestone test looks at the level alone and not at the status, so each status reported for
  // level 10 sends `level_10` after the general `level` event, while level 11 sends just `level`.
  void TrackLevelStatus(int levelId, LevelStatus status) override {
    Debug::BrightLog("[FirebaseTracker] TrackLevelStatus");
    Send("level", {{"level_id", to_string(levelId)}, {"status", EnumName(status)}});
    if (levelId % kLevelsPerMilestone == 0) Send(fmt::format("level_{}", levelId));
  }

  // Sends nothing. The override has to exist because the base method is pure virtual.
  void TrackLevelIdGlobalParameter(int) override {}

  // The experiment name and group go to the debug log and no further.
  void TrackExperimentName(const string& name) override {
    Debug::BrightLog("[FirebaseTracker] TrackExperimentName: {}", name);
  }

  void TrackExperimentGroup(const string& group) override {
    Debug::BrightLog("[FirebaseTracker] TrackExperimentGroup: {}", group);
  }

  // Only the booster's type is reported; the amount used and the balance are dropped.
  void TrackBoosterUse(ECS::Context&, BoosterType type, double, double) override {
    Debug::BrightLog("[FirebaseTracker] TrackBoosterUse");
    Send("booster_use", {{"type", EnumName(type)}});
  }

  // The object name and the balance are left out of the event, as in the two currency methods
  // below.
  void TrackBoosterReceive(BoosterType type, const string& actionGroup, const string&,
                           double amount, double) override {
    Debug::BrightLog("[FirebaseTracker] TrackBoosterReceive");
    SendTransfer("booster_receive", EnumName(type), actionGroup, amount);
  }

  void TrackCurrencyReceive(CurrencyType type, const string& actionGroup, const string&,
                            double amount, double) override {
    SendTransfer("currency_receive", EnumName(type), actionGroup, amount);
  }

  void TrackCurrencySpend(CurrencyType type, const string& actionGroup, const string&,
                          double amount, double) override {
    Debug::BrightLog("[FirebaseTracker] TrackCurrencySpend");
    SendTransfer("currency_spend", EnumName(type), actionGroup, amount);
  }

  void TrackTutorialComplete() override {
    Debug::BrightLog("[FirebaseTracker] TrackTutorialComplete");
    Send("tutorial_complete");
  }

  // The level is part of the event name and not a parameter: level 12 gives `show_rate_us_12`.
  // Each level therefore counts as a separate event.
  void TrackShowRateUs(int levelId) override {
    Debug::BrightLog("[FirebaseTracker] TrackShowRateUs levelId: {}", levelId);
    Send(fmt::format("show_rate_us_{}", levelId));
  }

  void TrackClickRateUs(int levelId) override {
    Debug::BrightLog("[FirebaseTracker] TrackClickRateUs levelId: {}", levelId);
    Send(fmt::format("click_rate_us_{}", levelId));
  }
};

}  // namespace

std::unique_ptr<ITracker> MakeFirebaseTracker() { return std::make_unique<FirebaseTracker>(); }

}  // namespace tessera
