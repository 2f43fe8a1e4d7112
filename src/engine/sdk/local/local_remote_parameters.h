// A stand-in for remote parameters whose "server" is the `remoteValues` of the local settings.
#pragma once

#include <map>

#include "engine/sdk/remote_parameters.h"

namespace engine {

class LocalRemoteParameters final : public RemoteParameters {
 public:
  // A local fetch takes one frame and is never throttled.
  void SetFetchSettings(FetchSettings) override {}
  void SetDefaults(const Values& defaults) override;
  void FetchAndActivate(Lifetime owner, SdkAnswer answer) override;

  std::string GetText(std::string_view key) const override;
  // True for "true", "True" and "1".
  bool GetBool(std::string_view key) const override;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  Table _defaults;
  Table _fetched;
};

}  // namespace engine
