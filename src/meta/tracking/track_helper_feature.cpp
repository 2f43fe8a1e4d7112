/*
 * Assembles the tracking features and reports the experiment that the remote config assigns to the
 * player. The helper feature merely adds the economy and level features. The experiment logic
 * reads the config at start-up if it is already active, and otherwise when the activation arrives,
 * and both paths end in `TrackExperiment`.
 */
#include "meta/tracking/track_helper_feature.h"

#include "ecs/idle_logic.h"
#include "meta/tracking/economy_tracking.h"
#include "meta/tracking/level_tracking.h"
#include "services/remote_config/remote_config_service.h"

namespace tessera {
namespace {

class TrackExperimentParametersLogic final : public TrackingLogic, public IInitializeLogic {
 public:
  explicit TrackExperimentParametersLogic(Context& context)
      : TrackingLogic(context, Query::RemoteConfigActivated) {}

  // Covers an activation that came before this logic was initialized, without waiting for a
  // further change of the flag.
  void Initialize() override {
    if (_context.isRemoteConfigActivated()) TrackExperiment();
  }

 private:
  // An empty name or group is sent as "none", so the tracker receives a non-empty value either
  // way.
  static std::string Normalize(const std::string& value) { return value.empty() ? "none" : value; }

  void Handle(std::span<Entity* const>) override { TrackExperiment(); }

  void TrackExperiment() {
    IRemoteConfigData& remote = _context.remoteConfigService().Value->configData();
    tracker().TrackExperimentName(Normalize(remote.ExperimentName));
    tracker().TrackExperimentGroup(Normalize(remote.ExperimentGroup));
  }
};

using GameAnalyticsInitializeLogic = IdleInitializeLogic;

}  // namespace

TrackHelperFeature::TrackHelperFeature(Context& context) {
  Add<EconomyTrackingFeature>(context);
  Add<LevelTrackingFeature>(context);
}

ExperimentsFeature::ExperimentsFeature(Context& context) {
  Add<TrackExperimentParametersLogic>(context);
}

GameAnalyticsFeature::GameAnalyticsFeature(Context& context) {
  Add<GameAnalyticsInitializeLogic>(context);
}

}  // namespace tessera
