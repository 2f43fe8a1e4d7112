/*
 * Animates the ghost card of a tutorial drag. `Set` records the path and subscribes to the real
 * card, whose events then drive everything: a drag hides the ghost, the end of a drag restarts it
 * after a pause, and the loss of `Tutorial` or of the card itself destroys it. Each transition
 * first stops the running tweens, so that only one animation moves the object.
 */
#include "meta/tutorial/forced_tutorial_card_move_helper.h"

#include "engine/animation/animate.h"

namespace tessera {
namespace {

// In front of every card that lies on the table.
constexpr float kGhostDepth = -50;
constexpr float kMoveSeconds = 1;
constexpr float kReturnDelay = 1;
constexpr float kLiftedScale = 1.05f;
constexpr float kLiftShare = 0.15f;

}  // namespace

REGISTER_SCRIPT(ForcedTutorialCardMoveHelper);

void ForcedTutorialCardMoveHelper::Set(Entity& entity, Vec2 targetPosition) {
  _targetPosition = targetPosition;
  _startPosition = entity.hasPosition() ? entity.position().Value : targetPosition;
  // Ghosts of a run keep their order in depth: index 0 lies at -50, index 2 at -52.
  _z = kGhostDepth - static_cast<float>(entity.hasIndex() ? entity.index().Value : 0);
  Restart();

  const auto restartSoon = [this] {
    // Drops a restart still pending from an earlier drag, so that quick repeated drags leave only
    // one.
    _delayedTween.Kill();
    _delayedTween = Animate::Delay(*this, kReturnDelay, [this] { Restart(); }).Unscaled();
  };
  _subs.Add(entity.OnDrag({*this, &ForcedTutorialCardMoveHelper::Hide}));
  _subs.Add(entity.OnDragRemoved({*this, restartSoon}));
  _subs.Add(entity.OnTutorialRemoved({*this, &ForcedTutorialCardMoveHelper::Finish}));
  _subs.Add(entity.OnDestroyed({*this, &ForcedTutorialCardMoveHelper::Finish}));
}

void ForcedTutorialCardMoveHelper::Restart() {
  StopTweens();
  object().position({_startPosition, _z});
  _tween = CreateMoveTween(_z, kMoveSeconds);
  object().SetActive(true);
}

void ForcedTutorialCardMoveHelper::Hide() {
  StopTweens();
  object().SetActive(false);
}

void ForcedTutorialCardMoveHelper::Finish() {
  StopTweens();
  _subs.CancelAll();
  object().Destroy();
}

void ForcedTutorialCardMoveHelper::StopTweens() {
  _delayedTween.Kill();
  _tween.Kill();
  Animate::Kill(object());
}

Tween ForcedTutorialCardMoveHelper::CreateMoveTween(float z, float duration) {
  const float liftSeconds = kLiftShare * duration;
  // A tween killed halfway can leave the object enlarged, so each loop is built from the normal
  // scale. With a duration of 1 the ghost grows from 0 to 0.15 seconds and shrinks from 0.85 to 1.
  object().localScale(1);
  return Animate::Sequence(*this)
      .Append(Animate::Move(object(), Vec3(_targetPosition, z), duration).Ease(Ease::InOutSine))
      .Insert(0, Animate::Scale(object(), kLiftedScale, liftSeconds))
      .Insert(duration - liftSeconds, Animate::Scale(object(), 1, liftSeconds))
      .Loops(Tween::kForever);
}

}  // namespace tessera
