// The screens that the game puts up unasked: the request for a rating, and the notice before an ad.
#include "app/features/features.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/animation/animate.h"
#include "engine/ui/canvas.h"

namespace tessera {
namespace {

class RateUsPopup final : public HostView {
  void Fields(FieldList& field) override { field("RateButton", _rateButton); }

  void Set() override {
    if (_rateButton) _rateButton->OnClick(_subs, {*this, &RateUsPopup::Rate});
  }

  // The button can still be hit while the pop-up fades.
  void Rate() {
    if (!_linkedEntity->isOpen()) return;
    _context->isAppRated(true);
    _linkedEntity->isOpen(false);
  }

  Handle<HostButton> _rateButton;
};
REGISTER_SCRIPT(RateUsPopup);

class PreAdScreenView final : public HostView {
  static constexpr float kFadeSeconds = 0.2f;

  void Fields(FieldList& field) override { field("CanvasGroup", _canvasGroup); }

  void Set() override {
    _linkedEntity->OnAnyRequestDelayedInterstitialAd({*this, &PreAdScreenView::Show});
    _linkedEntity->OnAnyInterstitialAdPlayingRemoved({*this, &PreAdScreenView::Hide});
    object().SetActive(false);
  }

  // The next level's screens open meanwhile, and must not come out on top.
  void Update() override { object().SetAsLastSibling(); }

  void Show() {
    object().SetAsLastSibling();
    object().SetActive(true);
    _fade.Kill();
    _fade = Animate::Fade(*_canvasGroup, 1, kFadeSeconds);
  }

  void Hide() {
    using FeatureExtensions::IsFeatureUnlockedAndAvailable;
    if (!IsFeatureUnlockedAndAvailable(*_context, Features::DelayedInterstitialAd)) return;
    _fade.Kill();
    _fade = Animate::Fade(*_canvasGroup, 0, kFadeSeconds).OnComplete(*this, [this] {
      object().SetActive(false);
    });
  }

  Handle<CanvasGroup> _canvasGroup;
  Tween _fade;
};
REGISTER_SCRIPT(PreAdScreenView);

}  // namespace
}  // namespace tessera
