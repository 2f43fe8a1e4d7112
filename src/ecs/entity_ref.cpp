#include "ecs/entity_ref.h"

#include "ecs/context.h"

namespace ECS {

EntityRef::EntityRef(const Entity* entity) {
  if (entity) *this = {entity->id(), &entity->context()};
}

Entity* EntityRef::entity() const { return _context ? _context->GetEntity(_id) : nullptr; }

}  // namespace ECS
