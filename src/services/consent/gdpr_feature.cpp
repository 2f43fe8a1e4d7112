/*
 * Runs the consent flow as one routine, started when the logic initializes. It asks the consent
 * service for the status, shows the notice and then the service's form if consent is still
 * required, and stores the outcome in the context. Only then does it set `BootstrapComplete`, so
 * failures along the way are logged and passed over instead of stopping the start-up.
 */
#include "services/consent/gdpr_feature.h"

#include "app/util/coroutines.h"
#include "app/util/debug.h"
#include "app/view/entity_extensions.h"
#include "engine/scene/scene.h"
#include "services/consent/att_extensions.h"
#include "services/consent/gdpr_extensions.h"

namespace tessera {
namespace {

// Null when it cannot be shown: the start-up must not wait for a pop-up that nobody can close.
Entity* OpenNotice(Context& context) {
  // The loading screen is the parent of the popup, so it must exist and be active in the hierarchy
  // for the notice to be seen.
  SceneObject* loadingScreen = Scene::Current().root().Find("LoadingScreen");
  if (!loadingScreen || !loadingScreen->activeInHierarchy()) {
    Debug::Error("[Gdpr] loadingScreenObject is null!");
    return nullptr;
  }

  Entity& popup = context.CreateEntity("Entity");
  const bool isSound = Guarded("the consent notice", [&] {
    EntityExtensions::SetUiPrefab(popup, context, "GdprPopup", *loadingScreen);
  });
  // A failed build or a missing view object both count as not shown. The half-made entity is
  // marked for destruction, and it never gets the popup and open flags.
  if (!isSound || !EntityExtensions::FindViewObject(popup)) {
    popup.isDestroyed(true);
    return nullptr;
  }
  popup.isPopup(true);
  popup.isOpen(true);
  return &popup;
}

Routine AskForConsent(Context& context) {
  Debug::BrightLog("[Gdpr] Showing terms...");
  const Handle notice = OpenNotice(context);
  // Ends when the popup closes or its entity is gone. A null notice ends the wait at once, so the
  // form still follows.
  co_await While([&] { return notice && notice->isOpen(); });

  Debug::BrightLog("[Gdpr] Showing Ump...");
  co_await GdprExtensions::ShowUmpDialogIfNeededAndWait();
}

// The answer of an earlier launch holds like one given now, also when it was a refusal.
void SetOutcome(Context& context, ConsentStatus status) {
  // `Required` and `Obtained` are treated alike, so the status need not be read again after the
  // form: it is still `Required` here, while the answers come from the store. Any other status
  // sets both permissions to true.
  const bool isRequired = status == ConsentStatus::Required || status == ConsentStatus::Obtained;
  const DmaParameters dma = isRequired
                                ? GdprExtensions::GetDmaParametersFromGoogleUmp()
                                : DmaParameters{.adPersonalization = true, .adUserData = true};
  context.SetGdprConsent(isRequired, std::make_shared<DmaParameters>(dma));
}

Routine SettleConsent(Context& context) {
  ConsentStatus status = ConsentStatus::Unknown;
  co_await GdprExtensions::CheckCurrentConsentInformationStatusAndWait(status);
  Debug::BrightLog("[Gdpr] Consent status: {}", EnumName(status));
  if (status == ConsentStatus::Required) co_await AskForConsent(context);

  // The consent must be in the context before `BootstrapComplete` is set, since logic that reacts
  // to that flag may read it.
  SetOutcome(context, status);
  AttExtensions::RequestAuthorizationTracking();
  context.isBootstrapComplete(true);
  Debug::BrightLog("[Gdpr] Complete");
}

class GdprAndAttLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override { Coroutines::Execute(SettleConsent(_context)); }
};

}  // namespace

GdprAndAttFeature::GdprAndAttFeature(Context& context) { Add<GdprAndAttLogic>(context); }

}  // namespace tessera
