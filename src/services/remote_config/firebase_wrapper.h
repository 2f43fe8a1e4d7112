// Starts the analytics service and then fetches the remote parameters, once per launch. Its logic
// owns it; what is under way ends with it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "services/remote_config/remote_config_data.h"

namespace tessera {

class FirebaseWrapper : public engine::Tracked {
 public:
  static constexpr int kRemoteConfigRetryCount = 3;
  static constexpr float kRemoteConfigRetryDelay = 5;

  // Starts `InitializeAsync` without waiting for it.
  void Initialize(RemoteConfigData defaults);
  engine::Routine InitializeAsync(RemoteConfigData defaults);

  bool isInitialized() const { return _isInitialized; }
  const std::optional<RemoteConfigData>& remoteConfigData() const { return _remoteConfigData; }

  engine::Event<> OnInitialized;
  engine::Event<const std::string&> OnInitializeFailed;
  engine::Event<IRemoteConfigData&> OnRemoteConfigActivated;
  engine::Event<const std::string&> OnRemoteConfigFetchFailed;

 private:
  engine::Routine FetchAndActivateRemoteConfigAsync(IRemoteConfigData& defaults);
  // Leaves `error` empty on success.
  engine::Routine TryFetch(std::optional<std::string>& error);

  bool _isInitialized = false;
  std::optional<RemoteConfigData> _remoteConfigData;
};

}  // namespace tessera
