/*
 * Connects the Firebase wrapper's events to the context. One logic creates the config service from
 * the default or cached values; the next starts the wrapper, whose fetched values later replace
 * them. Failures are logged and leave the matching flag unset, so readers keep the values the
 * service already has.
 */
#include "services/remote_config/firebase_feature.h"

#include "app/util/debug.h"
#include "services/remote_config/firebase_wrapper.h"
#include "services/remote_config/remote_config_service.h"

namespace tessera {
namespace {

RemoteConfigData DefaultConfig(Context& context) {
  const auto& settings = context.remoteConfigSettings().Value;
  return settings ? settings->DefaultConfig : RemoteConfigData();
}

class RemoteConfigServiceInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    _context.SetRemoteConfigService(std::make_shared<RemoteConfigService>(DefaultConfig(_context)));
  }
};

class FirebaseInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    // The handlers are added before the wrapper starts, so an event raised early in its routine is
    // not missed.
    _wrapper.OnInitialized.Add(*this, [this] { _context.isFirebaseInitialized(true); });
    _wrapper.OnInitializeFailed.Add(
        *this, [](const std::string& error) { Debug::Error("[Firebase] Init failed: {}", error); });
    _wrapper.OnRemoteConfigActivated.Add(*this, [this](IRemoteConfigData& config) {
      Debug::Log("[Firebase] OnRemoteConfigActivated");
      // The service takes the new values before the flag is set, so whoever reacts to
      // `RemoteConfigActivated` reads the fetched parameters.
      _context.remoteConfigService().Value->Initialize(config);
      _context.isRemoteConfigActivated(true);
    });
    _wrapper.OnRemoteConfigFetchFailed.Add(*this, [](const std::string& error) {
      Debug::Error("[Firebase] RemoteConfig fetch failed: {}", error);
    });
    _wrapper.Initialize(DefaultConfig(_context));
  }

 private:
  FirebaseWrapper _wrapper;
};

}  // namespace

FirebaseFeature::FirebaseFeature(Context& context) {
  // This logic must come first: the activation handler of the next one uses the config service
  // without checking for null.
  Add<RemoteConfigServiceInitializeLogic>(context);
  Add<FirebaseInitializeLogic>(context);
}

}  // namespace tessera
