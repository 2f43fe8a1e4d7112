// Serves the remote parameters in force: this run's, else those cached by the last successful
// fetch, else the defaults. The unique `RemoteConfigService` component owns it.
#pragma once

#include "services/remote_config/remote_config_data.h"

namespace tessera {

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  virtual IRemoteConfigData& configData() const = 0;
  virtual void Initialize(IRemoteConfigData& fetched) = 0;
};

class RemoteConfigService final : public IRemoteConfigService {
 public:
  explicit RemoteConfigService(RemoteConfigData defaults);

  IRemoteConfigData& configData() const override { return _data; }
  void Initialize(IRemoteConfigData& fetched) override;

 private:
  RemoteConfigData _data;
};

}  // namespace tessera
