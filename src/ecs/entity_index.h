// Finds entities by one field of one component. The context owns its indexes and keeps them
// current.
#pragma once

#include <unordered_map>
#include <vector>

#include "ecs/entity_set.h"

namespace ECS {

class IEntityIndex {
 public:
  virtual ~IEntityIndex() = default;
  virtual void AddOrUpdate(Entity& entity, const IComponent& component) = 0;
  virtual void Remove(Entity& entity) = 0;
};

template <class TComponent, class TKey>
class EntityIndex final : public IEntityIndex {
 public:
  explicit EntityIndex(TKey TComponent::*keySelector) : _keySelector(keySelector) {}

  void AddOrUpdate(Entity& entity, const IComponent& component) override {
    const TKey& key = dynamic_cast<const TComponent&>(component).*_keySelector;
    const auto filed = _entityIdToKey.find(entity.id());
    if (filed != _entityIdToKey.end() && filed->second == key) return;
    Remove(entity);
    _index[key].Insert(entity);
    _entityIdToKey.emplace(entity.id(), key);
  }

  void Remove(Entity& entity) override {
    const auto filed = _entityIdToKey.extract(entity.id());
    if (!filed) return;
    const auto bucket = _index.find(filed.mapped());
    bucket->second.Remove(entity);
    if (bucket->second.empty()) _index.erase(bucket);
  }

  // The bucket itself, or null.
  const EntitySet* GetEntitiesUnsafe(const TKey& key) const {
    const auto bucket = _index.find(key);
    return bucket == _index.end() ? nullptr : &bucket->second;
  }

  std::vector<Entity*> GetEntitiesCopy(const TKey& key) const {
    const EntitySet* bucket = GetEntitiesUnsafe(key);
    return bucket ? bucket->ToVector() : std::vector<Entity*>();
  }

 private:
  std::unordered_map<TKey, EntitySet> _index;
  std::unordered_map<int, TKey> _entityIdToKey;
  TKey TComponent::*_keySelector;
};

}  // namespace ECS
