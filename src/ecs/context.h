// The world of entities. It owns them, their components, the selections and the indexes, and has
// brought all of these up to date by the time a change of a component returns.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ecs/change_buffer.h"
#include "ecs/entity.h"
#include "ecs/entity_index.h"
#include "ecs/selection.h"
#include "engine/core/service.h"

namespace ECS {

class Context final : public engine::Service<Context>, public engine::Tracked {
 public:
  // The context of the running game, which its root object owns.
  static Context& Main() { return Current(); }

  Context();
  ~Context() override;

  Entity& CreateEntity(std::string_view name);
  // Does nothing to an entity that is not live.
  void DestroyEntity(Entity& entity);
  // Null when no live entity has the id.
  Entity* GetEntity(int id) const;
  std::vector<Entity*> GetEntities() const { return _entities.ToVector(); }

  // Equal queries share one selection, which lives as long as the context.
  Selection& Select(const Query& query);
  Selection& Select(const ComponentIdList& allOf) { return Select(Query::AllOf(allOf)); }

  ChangeBuffer CreateChangeBuffer(std::span<const QueryChangeTypePair> queries);
  // Out of line, since a span of an initializer list costs every includer much compiling.
  ChangeBuffer CreateChangeBuffer(std::initializer_list<QueryChangeTypePair> queries);

  // For the unique flag `AppPaused`: appPausedEntity(), hasAppPaused(), isAppPaused([bool])
  // For the unique data `WorldId`:   worldIdEntity(), hasWorldId(), worldId(),
  // SetWorldId(fields...),
  //                                  RemoveWorldId()
  // For the indexed `PrefabId`:      GetEntityWithPrefabId(key), the earliest such entity or null
  //
  // Setting creates a holder when there is none; removing or clearing destroys the whole holder.
#include "ecs/generated/context_members.inc"

  // The first index of a component stays. Entities that already hold the component are not filed.
  template <class TComponent, class TKey>
  void RegisterEntityIndex(int componentId, TKey TComponent::*keySelector) {
    if (HasEntityIndex(componentId)) return;
    _entityIndexesById[componentId] = std::make_unique<EntityIndex<TComponent, TKey>>(keySelector);
  }

  bool HasEntityIndex(int componentId) const { return _entityIndexesById[componentId] != nullptr; }

  template <class TComponent, class TKey>
  Entity* GetIndexedEntityWithComponentValue(int componentId, const TKey& key) const {
    if (!HasEntityIndex(componentId)) return nullptr;
    const EntitySet* bucket = IndexOf<TComponent, TKey>(componentId).GetEntitiesUnsafe(key);
    return bucket ? bucket->first() : nullptr;
  }

  template <class TComponent, class TKey>
  std::vector<Entity*> GetIndexedEntitiesWithComponentValue(int componentId,
                                                            const TKey& key) const {
    if (!HasEntityIndex(componentId)) return {};
    return IndexOf<TComponent, TKey>(componentId).GetEntitiesCopy(key);
  }

 private:
  template <class T>
  using ByComponentId = std::array<T, ComponentIds::TotalComponentIdsCount>;

  struct QueryHash {
    std::size_t operator()(const Query& query) const { return query.GetHashCode(); }
  };

  template <class TComponent, class TKey>
  const EntityIndex<TComponent, TKey>& IndexOf(int componentId) const {
    return dynamic_cast<const EntityIndex<TComponent, TKey>&>(*_entityIndexesById[componentId]);
  }

  void RegisterCatalogueIndexes();
  Selection& SelectHolders(int componentId);
  Selection& FindOrCreateSelection(const Query& query);

  void OnComponentSetImpl(Entity& entity, int componentId, IComponent* oldComponent,
                          IComponent& newComponent, bool isFirstTime);
  void OnComponentRemovedImpl(Entity& entity, int componentId, IComponent& oldComponent);
  void UpdateSelections(Entity& entity, int componentId);

  Entity* FindHolder(int componentId);
  Entity& RequireHolder(int componentId);
  Entity& FindOrCreateHolder(int componentId, const char* name);
  void DestroyHolder(int componentId);
  void SetUniqueFlag(int componentId, bool value, const char* holderName);

  std::vector<std::unique_ptr<Entity>> _entitiesById;
  EntitySet _entities;
  std::vector<Entity*> _reusableEntities;
  std::unordered_map<Query, std::unique_ptr<Selection>, QueryHash> _selections;
  ByComponentId<std::vector<Selection*>> _selectionsByComponentId;
  // Spares the commonest queries, those of one component, the hashing.
  ByComponentId<Selection*> _holdersById{};
  ByComponentId<std::unique_ptr<IEntityIndex>> _entityIndexesById;
  std::unique_ptr<ComponentPools> _componentPools;
};

}  // namespace ECS
