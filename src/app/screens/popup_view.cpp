// How screens and pop-ups appear while their entity has `Open`, and the ways to close them.
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/animation/animate.h"
#include "engine/ui/canvas.h"

namespace tessera {
namespace {

constexpr float kAnimationSeconds = 0.15f;

// A view that fades as a whole while its window scales.
class WindowView : public HostView {
 protected:
  void Fields(FieldList& field) override {
    field("CanvasGroup", _canvasGroup);
    field("Window", _window);
  }

  // A tween left running could reach its callback, which uses the linked entity, after the view is
  // removed.
  void Remove() override { _tween.Kill(); }

  void JumpTo(float alpha, float scale) {
    _canvasGroup->alpha(alpha);
    _window->localScale(scale);
  }

  Tween AnimateTo(float alpha, float scale) {
    // Killing the previous tween keeps an opening and a closing from driving the same alpha and
    // scale together, and drops the callback of the one that was interrupted.
    _tween.Kill();
    return _tween = Animate::Sequence(*this)
                        .Append(Animate::Fade(*_canvasGroup, alpha, kAnimationSeconds))
                        .Join(Animate::Scale(*_window, scale, kAnimationSeconds));
  }

  void FinishClosing() {
    // A lasting view stops here: its object is inactive but its entity lives on, ready for the
    // next `Open`.
    object().SetActive(false);
    if (!_linkedEntity->isDoNotDestroyOnClose()) _linkedEntity->isDestroyed(true);
  }

  Tween _tween;

 private:
  Handle<CanvasGroup> _canvasGroup;
  Handle<SceneObject> _window;
};

class PopupView : public WindowView {
 public:
  explicit PopupView(float openFromScale = 0.5f, float closeToScale = 0.7f)
      : _openFromScale(openFromScale), _closeToScale(closeToScale) {}

 private:
  void Set() override {
    object().SetActive(false);
    _linkedEntity->OnOpen({*this, &PopupView::Open});
    _linkedEntity->OnOpenRemoved({*this, &PopupView::Close});
  }

  void Open() {
    // The last sibling lies in front, so the pop-up opened latest covers the earlier ones.
    object().SetAsLastSibling();
    object().SetActive(true);
    // Each opening starts from transparent and small, even when it interrupts a closing.
    JumpTo(0, _openFromScale);
    AnimateTo(1, 1);
  }

  void Close() {
    // No animation for an entity that is going away; killing the tween also keeps FinishClosing
    // from running.
    if (_linkedEntity->isDestroyed()) return _tween.Kill();
    AnimateTo(0, _closeToScale).OnComplete(*this, [this] {
      // An `Open` set earlier in this frame has yet to be signalled.
      if (!_linkedEntity->isOpen()) FinishClosing();
    });
  }

  float _openFromScale;
  float _closeToScale;
};
REGISTER_SCRIPT(PopupView);

class FullscreenView final : public PopupView {
 public:
  // Nine tenths of full size both ways, a gentler movement than the 0.5 and 0.7 of a plain pop-up.
  FullscreenView() : PopupView(0.9f, 0.9f) {}
};
REGISTER_SCRIPT(FullscreenView);

// The older pop-up, with its own close buttons and one animation that it plays both ways.
class PopupViewOLD final : public WindowView {
  void Fields(FieldList& field) override {
    WindowView::Fields(field);
    field("CloseButton", _closeButton);
    field("BackgroundButton", _backgroundButton);
  }

  void Set() override {
    object().SetActive(false);
    // Rewinding ends at these values, so they are set before the tween can play.
    JumpTo(0, 0.5f);
    // Built once and paused. `AutoKill(false)` keeps the tween after it completes, so that Close
    // can play it backwards. Reaching the end runs FinishOpening, reaching the start runs
    // FinishClosing. Calling AnimateTo again would kill it together with these callbacks.
    AnimateTo(1, 1)
        .AutoKill(false)
        .Pause()
        .OnComplete(*this, [this] { FinishOpening(); })
        .OnRewind(*this, [this] { FinishClosing(); });

    // A tap only clears `Open`; the signal of its removal then runs Close.
    const Handler<> dismiss{*this, [this] { _linkedEntity->isOpen(false); }};
    _closeButton->OnClick(_subs, dismiss);
    _backgroundButton->OnClick(_subs, dismiss);
    // The buttons stay deaf until FinishOpening, so a tap during the animation does not dismiss
    // the pop-up.
    _subs.Pause();
    _linkedEntity->OnOpen({*this, &PopupViewOLD::Open});
    _linkedEntity->OnOpenRemoved({*this, &PopupViewOLD::Close});
  }

  void Open() {
    object().SetActive(true);
    _tween.PlayForwards();
  }

  void FinishOpening() {
    _subs.Start();
    object().SetAsLastSibling();
  }

  void Close() {
    // Paused before the animation plays back, so the buttons do not react while the pop-up closes.
    _subs.Pause();
    _tween.PlayBackwards();
  }

  Handle<HostButton> _closeButton;
  Handle<InvisibleButton> _backgroundButton;
};
REGISTER_SCRIPT(PopupViewOLD);

class ClosingView : public HostView {
 protected:
  // Bound by the derived classes, each under its own field name; Set needs it filled.
  Handle<HostButton> _button;

 private:
  void Set() override {
    // Clears the flag and does no more. Hiding and animating belong to the script that listens for
    // the removal of `Open`.
    _button->OnClick(_subs, {*this, [this] { _linkedEntity->isOpen(false); }});
  }
};

class CloseButtonView final : public ClosingView {
  void Fields(FieldList& field) override { field("CloseButton", _button); }
};
REGISTER_SCRIPT(CloseButtonView);

class PopupBackgroundView final : public ClosingView {
  void Fields(FieldList& field) override { field("BackgroundButton", _button); }
};
REGISTER_SCRIPT(PopupBackgroundView);

}  // namespace
}  // namespace tessera
