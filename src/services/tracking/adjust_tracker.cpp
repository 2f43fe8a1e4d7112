/*
 * Turns game events into events, revenue reports and global parameters of the attribution service.
 * The tokens come from the config given at construction, and boosters and currencies pass through
 * a shared `Transfer` record, so their parameters keep the same keys and order. Level events also
 * depend on state: the tracker remembers when the current level began, so the order of status
 * calls decides the reported length. Some calls only write to the log.
 */
#include "services/tracking/adjust_tracker.h"

#include <cctype>

#include "app/util/debug.h"
#include "engine/core/wall_clock.h"
#include "engine/sdk/attribution.h"

namespace tessera {
namespace {

using engine::EnumName;
using fmt::to_string;
using std::string;

engine::Attribution& Sdk() { return engine::Attribution::Current(); }
engine::DateTime Now() { return engine::WallClock::Current().localNow(); }

// Puts an underscore before each capital except the first letter, then lowers it: a name like
// "LevelStart" becomes "level_start". The result is sent as a parameter, so renaming an enumerator
// changes the reported data.
string ToSnakeCase(ITracker::LevelStatus status) {
  string snake;
  // `unsigned char` matters, because `isupper` and `tolower` are undefined for negative values.
  for (const unsigned char letter : EnumName(status)) {
    if (std::isupper(letter) && !snake.empty()) snake += '_';
    snake += static_cast<char>(std::tolower(letter));
  }
  return snake;
}

// Something that the player got or spent.
struct Transfer {
  // Either "get" or "spent", sent under the key "get_spent". It carries the direction; callers
  // pass the amount on as they received it, without changing its sign.
  string direction;
  string actionGroup;
  string objectName;
  double amount;
  // The balance reported beside the change, as "value_balance". It is taken from the caller and
  // not computed here.
  double amountOwned;

  // The booster name is added only when one is given, so currency events have no "booster_name"
  // key.
  engine::ReportParameters ToParameters(std::optional<BoosterType> booster = {}) const {
    engine::ReportParameters parameters{
        {"get_spent", direction}, {"action_group", actionGroup}, {"object_name", objectName}};
    if (booster) parameters.push_back({"booster_name", EnumName(*booster)});
    parameters.push_back({"value_delta", to_string(amount)});
    parameters.push_back({"value_balance", to_string(amountOwned)});
    return parameters;
  }

  void Log(std::string_view operation, std::string_view type) const {
    Debug::BrightLog(
        "[AdjustTracker] {} type: {}, actionGroup: {}, objectName: {}, amount: {}, amountOwned: {}",
        operation, type, actionGroup, objectName, amount, amountOwned);
  }
};

class AdjustTracker final : public ITracker {
 public:
  explicit AdjustTracker(IAdjustConfig tokens) : _tokens(std::move(tokens)) {}

  // The ad unit argument is ignored; the unit and the placement come from `adInfo`. Each call
  // reports one impression, so call it once per paid impression.
  void TrackAdRevenue(const IAdUnit&, const engine::AdInfo& adInfo) override {
    Debug::BrightLog("[AdjustTracker] TrackAdRevenue");
    Sdk().TrackAdRevenue({.source = "applovin_max_sdk",
                          .revenue = adInfo.revenue,
                          .currency = "USD",
                          .impressions = 1,
                          .network = adInfo.networkName,
                          .adUnit = adInfo.adUnitId,
                          .placement = adInfo.placement});
  }

  void TrackAdvertisement(ECS::Context&, AdType adType, const string& placement,
                          bool hasNoAds) override {
    Debug::BrightLog("[AdjustTracker] TrackAdvertisement adType: {0}, placement: {1}",
                     EnumName(adType), placement);
    Sdk().TrackEvent(_tokens.AdvertisementEventToken,
                     AdvertisementParameters(adType, placement, hasNoAds));
  }

  // Start and Continue reset the clock before the length is taken, so they report 0. Other
  // statuses report the whole seconds since the last reset: a level started at 10:00:00 and
  // restarted at 10:01:30 sends 90.
  void TrackLevelStatus(int levelId, LevelStatus status) override {
    const engine::DateTime now = Now();
    if (status == LevelStatus::Start || status == LevelStatus::Continue) _levelStartTime = now;
    const auto length = static_cast<std::int64_t>((now - _levelStartTime).totalSeconds());
    // Reset only after the length is taken, so the restart event reports the attempt that ended
    // and the next status counts from here.
    if (status == LevelStatus::Restart) _levelStartTime = now;

    Debug::BrightLog(
        "[AdjustTracker] TrackLevelStatus levelId: {0}, status: {1}, statusStr: {2}, length: {3}",
        levelId, EnumName(status), ToSnakeCase(status), length);
    Sdk().TrackEvent(_tokens.LevelEventToken, {{"level_id", to_string(levelId)},
                                               {"status", ToSnakeCase(status)},
                                               {"length", to_string(length)}});
    // Only Start can send a milestone, so continuing or restarting a level does not send it again.
    if (status == LevelStatus::Start) TrackLevelIdForMarketing(levelId);
  }

  void TrackLevelIdGlobalParameter(int levelId) override {
    Debug::BrightLog("[AdjustTracker] TrackLevelIdGlobalParameter levelId: {0}", levelId);
    // Set as a parameter of the service and not sent as an event, so this call needs no token.
    Sdk().SetGlobalParameter("level_id_global", to_string(levelId));
  }

  void TrackExperimentName(const string& name) override {
    Debug::BrightLog("[AdjustTracker] TrackExperimentName: {}", name);
    Sdk().SetGlobalParameter("ab_name", name);
  }

  void TrackExperimentGroup(const string& group) override {
    Debug::BrightLog("[AdjustTracker] TrackExperimentGroup: {}", group);
    Sdk().SetGlobalParameter("ab_group", group);
  }

  void TrackBoosterUse(ECS::Context&, BoosterType type, double amount,
                       double amountOwned) override {
    Debug::BrightLog("[AdjustTracker] TrackBoosterUse type: {0}, amountUsed: {1}, amountOwned: {2}",
                     EnumName(type), amount, amountOwned);
    // Use always counts as spending in the "level" group with the object "use"; receiving takes
    // both names from the caller. The two share one event token and differ in "get_spent".
    const Transfer transfer{"spent", "level", "use", amount, amountOwned};
    Sdk().TrackEvent(_tokens.BoostersEventToken, transfer.ToParameters(type));
  }

  void TrackBoosterReceive(BoosterType type, const string& actionGroup, const string& objectName,
                           double amount, double amountOwned) override {
    const Transfer transfer{"get", actionGroup, objectName, amount, amountOwned};
    transfer.Log("TrackBoosterReceive", EnumName(type));
    Sdk().TrackEvent(_tokens.BoostersEventToken, transfer.ToParameters(type));
  }

  void TrackCurrencyReceive(CurrencyType type, const string& actionGroup, const string& objectName,
                            double amount, double amountOwned) override {
    TrackCurrency("TrackCurrencyReceive", type,
                  {"get", actionGroup, objectName, amount, amountOwned});
  }

  void TrackCurrencySpend(CurrencyType type, const string& actionGroup, const string& objectName,
                          double amount, double amountOwned) override {
    TrackCurrency("TrackCurrencySpend", type,
                  {"spent", actionGroup, objectName, amount, amountOwned});
  }

  void TrackTutorialComplete() override {
    Debug::BrightLog("[AdjustTracker] TrackTutorialComplete");
    Sdk().TrackEvent(_tokens.TutorialCompleteEventToken, {});
  }

  void TrackShowRateUs(int levelId) override {
    // Only logged: no event goes to the attribution service, and the same holds for the click
    // below.
    Debug::BrightLog("[AdjustTracker] TrackShowRateUs levelId: {}", levelId);
  }

  void TrackClickRateUs(int levelId) override {
    Debug::BrightLog("[AdjustTracker] TrackClickRateUs levelId: {}", levelId);
  }

 private:
  void TrackCurrency(std::string_view operation, CurrencyType type,
                     const Transfer& transfer) const {
    transfer.Log(operation, EnumName(type));
    // Only coins have an event here. Other currencies are logged and go no further, so a new
    // currency needs its own token and branch to be reported.
    if (type == CurrencyType::Coins)
      Sdk().TrackEvent(_tokens.SoftEventToken, transfer.ToParameters());
  }

  void TrackLevelIdForMarketing(int levelId) const {
    // The milestone table is keyed by the level number as text, so level 10 is looked up as "10".
    // Levels without an entry send nothing.
    const auto milestone = _tokens.LevelMilestoneEventTokens.find(to_string(levelId));
    // An entry with an empty token counts as no milestone, so the service is not called with an
    // empty token.
    if (milestone == _tokens.LevelMilestoneEventTokens.end() || milestone->second.empty()) return;
    Sdk().TrackEvent(milestone->second, {});
    Debug::BrightLog("[AdjustTracker] TrackLevelIdForMarketing: levelId={}", levelId);
  }

  IAdjustConfig _tokens;
  // Starts at the tracker's creation, so a status that arrives before any Start or Continue still
  // gets a length, measured from then.
  engine::DateTime _levelStartTime = Now();
};

}  // namespace

std::unique_ptr<ITracker> MakeAdjustTracker(IAdjustConfig tokens) {
  return std::make_unique<AdjustTracker>(std::move(tokens));
}

}  // namespace tessera
