// What the banner and the forced ads share: both stay locked until this run's remote parameters are
// active and the player has reached the level that those name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ecs/logic.h"
#include "services/remote_config/remote_config_service.h"

namespace tessera {

inline IRemoteConfigData& RemoteParametersOf(Context& context) {
  return context.remoteConfigService().Value->configData();
}

// Remote numbers have 64 bits and may be anything.
int ClampToInt(std::int64_t remoteValue);

class AdFeatureInitializeLogic : public ReactiveLogic, public IInitializeLogic {
 protected:
  AdFeatureInitializeLogic(Context& context, const char* feature)
      : ReactiveLogic(context, {Query::UnlockedByLevel, Query::RemoteConfigActivated}),
        _name(feature) {}

  void CreateFeature();
  void UpdateLock();

  // Empty until it is created.
  engine::Handle<Entity> _feature;

 private:
  // Nothing for a feature that never unlocks.
  virtual std::optional<std::int64_t> GetLevelToUnlock() const = 0;

  bool Accept(const Entity& entity) final;
  void AdoptLevelToUnlock();

  std::string_view _name;
};

}  // namespace tessera
