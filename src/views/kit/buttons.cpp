// How buttons look while they are pressed or disabled.
#include "app/view/host_button.h"
#include "engine/animation/animate.h"
#include "engine/ui/image.h"

namespace tessera {
namespace {

// Its content rests above the middle, and sinks as far below it while pressed.
class SinkingButton : public HostButton {
 protected:
  // Subclasses add their fields after calling this, or the content and colours would stay unbound.
  void Fields(FieldList& field) override {
    HostButton::Fields(field);
    field("contentTransform", _contentTransform);
    field("normalColor", _normalColor);
    field("disabledColor", _disabledColor);
  }

  void OnAwake() override {
    // Has to come before SetState, which may place the content at the captured position. Until
    // then that position is zero.
    if (_contentTransform) CaptureRestingPosition();
    // Goes to the subclass's SetState, so each kind of button puts on its own released look from
    // the beginning.
    SetState(false);
  }

  void CaptureRestingPosition() { _anchoredPosition = _contentTransform->anchoredPosition(); }
  // Pressing mirrors the resting position through the anchor: content resting at (0, 6) goes to
  // (0, -6). The x is negated too, so it stays in its column only if its resting x is 0.
  void Sink(bool pressed) {
    _contentTransform->anchoredPosition(pressed ? -_anchoredPosition : _anchoredPosition);
  }
  Color tint() const { return interactable() ? _normalColor : _disabledColor; }

  Handle<RectTransform> _contentTransform;

 private:
  Color _normalColor;
  Color _disabledColor{0.5f, 0.5f, 0.5f, 1};
  Vec2 _anchoredPosition{0};
};

class GameButton final : public SinkingButton {
  void Fields(FieldList& field) override {
    SinkingButton::Fields(field);
    field("normalStateSprite", _normalStateSprite);
    field("pressedStateSprite", _pressedStateSprite);
    field("buttonImage", _buttonImage);
  }

  // Takes the position a second time, so one that was changed between awake and start becomes the
  // resting place.
  void OnStart() override { CaptureRestingPosition(); }

  void SetState(bool pressed) override {
    _buttonImage->color(tint());
    // A disabled button keeps its normal sprite even under a finger. Only the tint tells that it
    // is disabled.
    _buttonImage->sprite(interactable() && pressed ? _pressedStateSprite : _normalStateSprite);
    Sink(pressed);
  }

  Asset<Sprite> _normalStateSprite;
  Asset<Sprite> _pressedStateSprite;
  Handle<Image> _buttonImage;
};
REGISTER_SCRIPT(GameButton);

class FlexableButton final : public SinkingButton {
  void Fields(FieldList& field) override {
    SinkingButton::Fields(field);
    field("buttonColoredImages", _buttonColoredImages);
  }

  // Tints a whole list of images and swaps no sprites. Without a content transform it does nothing
  // at all, tinting included.
  void SetState(bool pressed) override {
    if (!_contentTransform) return;
    for (const Handle<Image>& image : _buttonColoredImages) image->color(tint());
    Sink(pressed);
  }

  std::vector<Handle<Image>> _buttonColoredImages;
};
REGISTER_SCRIPT(FlexableButton);

class ScaleButton final : public HostButton {
  void Fields(FieldList& field) override {
    HostButton::Fields(field);
    field("contentTransform", _contentTransform);
    field("pressedScale", _pressedScale);
    field("duration", _duration);
  }

  void SetState(bool pressed) override {
    // A quick tap releases the button while the press is still animating. The old tween is stopped
    // so that the two do not fight over the scale, and the new one goes on from the size reached.
    _tween.Kill();
    _tween = Animate::Scale(*_contentTransform, pressed ? _pressedScale : 1, _duration)
                 .Ease(Ease::OutQuad);
  }

  Handle<SceneObject> _contentTransform;
  float _pressedScale = 0.9f;
  float _duration = 0.08f;
  Tween _tween;
};
REGISTER_SCRIPT(ScaleButton);

class InvisibleScalelableButton final : public HostButton {
  void Fields(FieldList& field) override {
    HostButton::Fields(field);
    field("contentTransform", _contentTransform);
    field("scaleOnPressed", _scaleOnPressed);
  }

  // Sets the scale at once, without a tween. While disabled the content stays at full size.
  void SetState(bool pressed) override {
    if (!_contentTransform) return;
    _contentTransform->localScale(interactable() && pressed ? _scaleOnPressed : 1);
  }

  Handle<SceneObject> _contentTransform;
  float _scaleOnPressed = 0.97f;
};
REGISTER_SCRIPT(InvisibleScalelableButton);

}  // namespace
}  // namespace tessera
