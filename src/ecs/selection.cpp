/*
 * Keeps the set of entities that pass a query by comparing the query's answer with the present
 * membership, and raises the difference.
 */
#include "ecs/selection.h"

namespace ECS {

Selection::Selection(const Query& query, const EntitySet& allEntities) : _query(query) {
  for (Entity* entity : allEntities) {
    if (query.Passes(*entity)) _entities.Insert(*entity);
  }
}

void Selection::HandleEntity(Entity& entity, int componentId) {
  const bool passes = _query.Passes(entity);
  if (passes == _entities.Contains(entity)) return;
  if (!passes) {
    OnEntityRemoved.Raise(entity, componentId);
    _entities.Remove(entity);
  } else if (entity.enabled()) {
    // A disabled entity is not let in, but a member that still passes stays.
    OnEntityAdded.Raise(entity, componentId);
    _entities.Insert(entity);
  }
}

void Selection::UpdateEntity(Entity& entity, int componentId) {
  // Members are reported as leaving and entering again, with the set untouched.
  if (!_entities.Contains(entity)) return;
  OnEntityRemoved.Raise(entity, componentId);
  OnEntityAdded.Raise(entity, componentId);
}

}  // namespace ECS
