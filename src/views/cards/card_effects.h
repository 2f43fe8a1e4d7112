// What the views of cards and piles need to answer a move with an effect.
#pragma once

#include "ecs/context.h"
#include "engine/scene/scene_object.h"

namespace tessera {

// Tells `listener` of every card that comes to rest. A card that is let go exactly on a foundation
// never glides, and arrives at once.
void OnAnyCardArrived(Entity& listener, Handler<Entity&> handler);

// Shows a copy of the inactive object `effect` for a second.
SceneObject& PlayEffect(const SceneObject& effect, SceneObject* parent);

}  // namespace tessera
