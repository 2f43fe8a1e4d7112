// The rules move things by setting `Position`. `ViewPosition`, which the views draw, glides after
// it, with `Moving` set on the way.
#pragma once

#include "ecs/logic.h"

namespace tessera {

enum class Motion { Glide, Instant };

void MoveTo(Entity& entity, Vec2 place, Motion motion);

class MovingFeature final : public Feature {
 public:
  explicit MovingFeature(Context& context);
};

// An alternative to `MovingFeature`, which the game does not use: views jump.
class InstantViewPositionLogic final : public ReactiveLogic {
 public:
  explicit InstantViewPositionLogic(Context& context) : ReactiveLogic(context, Query::Position) {}

 private:
  bool Accept(const Entity& entity) override { return entity.hasPosition(); }
  void Handle(std::span<Entity* const> entities) override;
};

}  // namespace tessera
