// The picture and amount of one reward, in an offer or in the reward pop-up. Whoever makes one owns
// it, and ends it with `Discard`.
#pragma once

#include "ecs/context.h"
#include "engine/scene/scene_object.h"

namespace tessera {

class RewardViewBase : public Script {
 public:
  // Null for a reward that has no template.
  static RewardViewBase* Create(Context& context, Entity& rewardEntity, SceneObject& parent);

  virtual void Set(Context& context, Entity& rewardEntity);
  virtual void Remove() {}

  void Discard();

 protected:
  Handle<Context> _context;
  Handle<Entity> _rewardEntity;
};

}  // namespace tessera
