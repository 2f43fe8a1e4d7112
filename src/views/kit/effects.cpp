// Small behaviours that templates put on objects and no code refers to.
#include "engine/animation/animate.h"
#include "engine/core/frame_clock.h"
#include "engine/io/application.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"
#include "views/kit/ui_animation_view.h"

namespace tessera {

Tween UiAnimationView::Pop(SceneObject& target, float scale) {
  constexpr float kSecondsEachWay = 0.1f;
  // A tween that is cut off leaves the object at whatever size it had reached. Resetting the scale
  // and rotation here makes each pop start from the same pose, however quickly the calls follow
  // one another.
  Animate::Kill(target);
  target.localScale(1);
  target.localRotation(0);
  return Animate::Sequence(*this)
      .Append(Animate::Scale(target, scale, kSecondsEachWay).Ease(Ease::OutSine))
      .Append(Animate::Scale(target, 1, kSecondsEachWay).Ease(Ease::InSine));
}

namespace {

class JumpAppearAnimationView final : public UiAnimationView {
  static constexpr float kJumpScale = 1.25f;

  void Fields(FieldList& field) override {
    // The base adds "autoStart", so leaving this call out would lose that setting.
    UiAnimationView::Fields(field);
    field("animatedTransform", _animatedTransform);
  }

  // The base calls this from OnEnable when "autoStart" is set, so `_animatedTransform` has to be
  // assigned by then.
  void StartAnimation() override { Pop(*_animatedTransform, kJumpScale); }
  // The jump is short, and cutting it off would leave the object swollen.
  void StopAnimation() override {}

  Handle<SceneObject> _animatedTransform;
};
REGISTER_SCRIPT(JumpAppearAnimationView);

constexpr float kFullTurn = 360;

void TurnClockwise(SceneObject& object, float degrees) {
  // std::fmod keeps the sign of the angle, so the result stays between -360 and 360 instead of
  // growing without end: -350 less 30 is -380, which becomes -20.
  object.localRotation(std::fmod(object.localRotation() - degrees, kFullTurn));
}

class SmoothRotatorView final : public Script {
  void Fields(FieldList& field) override { field("SecondsPerRevolution", _secondsPerRevolution); }

  void OnEnable() override { StartRoutine(Turn()); }

  Routine Turn() {
    // A period of zero or less ends the routine before it can reach the division. The field is
    // read again each frame, so a new period takes effect while the object turns.
    while (_secondsPerRevolution > 0) {
      // With 1 second per revolution, a frame of 0.02 seconds turns the object by 7.2 degrees.
      TurnClockwise(object(),
                    kFullTurn / _secondsPerRevolution * FrameClock::Current().deltaTime());
      co_await NextFrame();
    }
  }

  float _secondsPerRevolution = 1;
};
REGISTER_SCRIPT(SmoothRotatorView);

class StepRotatorView final : public Script {
  void Fields(FieldList& field) override {
    field("StepDegrees", _stepDegrees);
    field("Interval", _interval);
  }

  void OnEnable() override { StartRoutine(Turn()); }

  Routine Turn() {
    while (true) {
      // The first step comes before the first wait. With the defaults, twelve steps of 30 degrees
      // make a full turn in about 1.2 seconds.
      TurnClockwise(object(), _stepDegrees);
      co_await Seconds(_interval);
    }
  }

  float _stepDegrees = 30;
  float _interval = 0.1f;
};
REGISTER_SCRIPT(StepRotatorView);

class SetAsFirstSiblingOnStart final : public Script {
  void OnStart() override { object().SetAsFirstSibling(); }
};
REGISTER_SCRIPT(SetAsFirstSiblingOnStart);

// Opens the link that is clicked in its object's text, which has to be a raycast target.
class GlyphLinkOpener final : public Script, public PressTarget {
  void OnPointerClick(const PointerEvent& event) override {
    const std::optional<std::string> link = object().Require<Text>().FindLink(event.position);
    // A click beside a link finds none, and a link with an empty target is ignored.
    if (link && !link->empty()) Application::Current().OpenUrl(*link);
  }
};
REGISTER_SCRIPT(GlyphLinkOpener);

}  // namespace
}  // namespace tessera
