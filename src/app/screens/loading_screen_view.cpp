/*
 * Shows the build info, waits for the signal that the game logic is initialized, then fades out
 * and destroys itself.
 */
#include "app/screens/loading_screen_view.h"

#include "app/device/build_info.h"
#include "engine/animation/animate.h"

namespace tessera {

constexpr float kFadeSeconds = 0.2f;

REGISTER_SCRIPT(LoadingScreenView);

void LoadingScreenView::Fields(FieldList& field) {
  field("AnimatedCanvasGroup", _animatedCanvasGroup);
  field("buildInfo", _buildInfo);
}

void LoadingScreenView::Initialize(Context& context) {
  _buildInfo->text(BuildInfoExtensions::GetLocalizedAppInfoString());
  // This entity exists only to receive the signal, so FadeOut has to destroy it along with the
  // object.
  _appListener = &context.CreateEntity("LoadingScreenView");
  _appListener->OnAnyGameLogicInitialized({*this, &LoadingScreenView::FadeOut});
}

void LoadingScreenView::FadeOut() {
  Animate::Fade(*_animatedCanvasGroup, 0, kFadeSeconds).OnComplete(*this, [this] {
    _appListener->Destroy();
    object().Destroy();
  });
}

}  // namespace tessera
