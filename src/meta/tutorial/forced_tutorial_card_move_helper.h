// Makes a copy of a card's view show, over and over, the move that the tutorial asks for. The copy
// hides while the real card is dragged, and destroys itself when the card's lesson is over.
#pragma once

#include "ecs/entity.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace tessera {

class ForcedTutorialCardMoveHelper final : public Script {
 public:
  void Set(Entity& entity, Vec2 targetPosition);

 private:
  void OnDestroy() override { _subs.CancelAll(); }

  void Restart();
  void Hide();
  void Finish();
  void StopTweens();
  Tween CreateMoveTween(float z, float duration);

  Vec2 _startPosition{0};
  Vec2 _targetPosition{0};
  float _z = 0;
  Subscriptions _subs;
  Tween _tween;
  Tween _delayedTween;
};

}  // namespace tessera
