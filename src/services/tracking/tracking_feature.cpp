/*
 * Passes each tracking call on to a list of trackers, and fills that list as the services behind
 * them become ready. At initialization the attribution tracker goes in first, the analytics
 * tracker follows if its service is already up, and the finished service is then set on the
 * context. Otherwise the analytics tracker joins later, when the reactive logic sees the service
 * come up. Both routes go through one guarded method, so it joins once.
 */
#include "services/tracking/tracking_feature.h"

#include "app/util/debug.h"
#include "services/attribution/adjust_config.h"
#include "services/tracking/adjust_tracker.h"
#include "services/tracking/firebase_tracker.h"

namespace tessera {
namespace {

// Is itself an `ITracker`, so callers need not know how many trackers there are. With an empty
// list a call does nothing.
class TrackingService final : public ITracker {
 public:
  // Takes ownership. Trackers are called in the order they were added.
  void AddTracker(std::unique_ptr<ITracker> tracker) { _trackers.push_back(std::move(tracker)); }

  void TrackAdRevenue(const IAdUnit& adUnit, const AdInfo& adInfo) override {
    TrackForEach(&ITracker::TrackAdRevenue, adUnit, adInfo);
  }
  void TrackAdvertisement(Context& context, AdType adType, const std::string& placement,
                          bool hasNoAds) override {
    TrackForEach(&ITracker::TrackAdvertisement, context, adType, placement, hasNoAds);
  }
  void TrackLevelStatus(int levelId, LevelStatus status) override {
    TrackForEach(&ITracker::TrackLevelStatus, levelId, status);
  }
  void TrackLevelIdGlobalParameter(int levelId) override {
    TrackForEach(&ITracker::TrackLevelIdGlobalParameter, levelId);
  }
  void TrackExperimentName(const std::string& name) override {
    TrackForEach(&ITracker::TrackExperimentName, name);
  }
  void TrackExperimentGroup(const std::string& group) override {
    TrackForEach(&ITracker::TrackExperimentGroup, group);
  }
  void TrackBoosterUse(Context& context, BoosterType type, double amount,
                       double amountOwned) override {
    TrackForEach(&ITracker::TrackBoosterUse, context, type, amount, amountOwned);
  }
  void TrackBoosterReceive(BoosterType type, const std::string& actionGroup,
                           const std::string& objectName, double amount,
                           double amountOwned) override {
    TrackForEach(&ITracker::TrackBoosterReceive, type, actionGroup, objectName, amount,
                 amountOwned);
  }
  void TrackCurrencyReceive(CurrencyType type, const std::string& actionGroup,
                            const std::string& objectName, double amount,
                            double amountOwned) override {
    TrackForEach(&ITracker::TrackCurrencyReceive, type, actionGroup, objectName, amount,
                 amountOwned);
  }
  void TrackCurrencySpend(CurrencyType type, const std::string& actionGroup,
                          const std::string& objectName, double amount,
                          double amountOwned) override {
    TrackForEach(&ITracker::TrackCurrencySpend, type, actionGroup, objectName, amount, amountOwned);
  }
  void TrackTutorialComplete() override { TrackForEach(&ITracker::TrackTutorialComplete); }
  void TrackShowRateUs(int levelId) override { TrackForEach(&ITracker::TrackShowRateUs, levelId); }
  void TrackClickRateUs(int levelId) override {
    TrackForEach(&ITracker::TrackClickRateUs, levelId);
  }

 private:
  // Calls one interface method on each tracker, through virtual dispatch. The arguments are taken
  // as lvalue references and passed on without a move, because the same values must still be
  // intact for the next tracker. A tracker must not cause `AddTracker` to run during the loop, as
  // growing the vector would invalidate the iteration.
  template <class Operation, class... Args>
  void TrackForEach(Operation operation, Args&... args) {
    for (const auto& tracker : _trackers) std::invoke(operation, *tracker, args...);
  }

  std::vector<std::unique_ptr<ITracker>> _trackers;
};

class TrackingInitializeLogic final : public ReactiveLogic, public IInitializeLogic {
 public:
  explicit TrackingInitializeLogic(Context& context)
      : ReactiveLogic(context, Query::FirebaseInitialized) {}

  // The config component is read here without a check that it exists, so it must be set earlier.
  // If its value is empty, the attribution tracker gets a default `IAdjustConfig`.
  void Initialize() override {
    Debug::BrightLog("[TrackingInitializeLogic] Initialize");
    const auto& config = _context.adjustConfig().Value;
    _trackingService->AddTracker(MakeAdjustTracker(config ? *config : IAdjustConfig()));
    // Covers a service that came up before this logic ran; `Handle` covers one that comes up
    // later.
    if (_context.isFirebaseInitialized()) AddAnalyticsOnce();
    // Comes last, so that whoever receives the service finds the trackers known so far already in
    // it.
    _context.SetTrackingService(_trackingService);
  }

 private:
  bool Accept(const Entity&) override { return _context.isFirebaseInitialized(); }

  // The entities do not matter, only the fact that the flag was set.
  void Handle(std::span<Entity* const>) override {
    Debug::BrightLog("[TrackingInitializeLogic] Handle");
    AddAnalyticsOnce();
  }

  // `std::exchange` returns the old flag while setting it: the first call sees false and adds the
  // tracker, later calls see true and do nothing. A second analytics tracker would report each
  // event twice.
  void AddAnalyticsOnce() {
    if (!std::exchange(_hasAnalytics, true)) _trackingService->AddTracker(MakeFirebaseTracker());
  }

  // Shared with the context, so a tracker added here later also serves callers who already hold
  // the service.
  Shared<TrackingService> _trackingService = std::make_shared<TrackingService>();
  bool _hasAnalytics = false;
};

}  // namespace

TrackingFeature::TrackingFeature(Context& context) { Add<TrackingInitializeLogic>(context); }

}  // namespace tessera
