/*
 * Starts the Facebook SDK, or just reports the app's activation if the SDK is already up; after a
 * fresh start the callback does both the report and the context flag.
 */
#include "services/social/facebook_feature.h"

#include "app/util/debug.h"
#include "engine/sdk/social.h"

namespace tessera {
namespace {

class FacebookInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    Social& sdk = Social::Current();
    if (sdk.isInitialized()) return sdk.ActivateApp();
    sdk.Initialize(*this, [this] { InitCallback(); });
  }

 private:
  void InitCallback() {
    Social& sdk = Social::Current();
    // Either sign of life is enough to go on. Only when both are absent does it log and return,
    // leaving `FacebookInitialized` unset.
    if (!sdk.isInitialized() && !sdk.isLoggedIn()) {
      return Logger::Error("[Facebook] Failed to Initialize the Facebook SDK");
    }
    sdk.ActivateApp();
    _context.isFacebookInitialized(true);
    Logger::Log("[Facebook] Initialized: {}, logged in: {}", BoolText(sdk.isInitialized()),
                BoolText(sdk.isLoggedIn()));
  }
};

}  // namespace

FacebookFeature::FacebookFeature(Context& context) { Add<FacebookInitializeLogic>(context); }

}  // namespace tessera
