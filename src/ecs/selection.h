// The entities that pass a query, kept current by the context, which owns it.
#pragma once

#include <vector>

#include "ecs/delegates.h"
#include "ecs/entity_set.h"
#include "ecs/query.h"

namespace ECS {

class Selection final : public engine::Tracked {
 public:
  Selection(const Query& query, const EntitySet& allEntities);

  // A copy, in order of entry, that may be walked while components change.
  std::vector<Entity*> GetEntities() const { return _entities.ToVector(); }
  // The members themselves, for walks that change nothing.
  const EntitySet& entities() const { return _entities; }
  // The earliest member, or null.
  Entity* GetSingleEntity() const { return _entities.first(); }

  // (entity, componentId), raised before the membership changes.
  Delegates<Entity&, int> OnEntityAdded;
  Delegates<Entity&, int> OnEntityRemoved;

 private:
  friend class Context;

  void HandleEntity(Entity& entity, int componentId);
  void UpdateEntity(Entity& entity, int componentId);
  void RemoveEntity(const Entity& entity) { _entities.Remove(entity); }

  Query _query;
  EntitySet _entities;
};

}  // namespace ECS
