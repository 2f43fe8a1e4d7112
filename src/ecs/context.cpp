/*
 * Creates and recycles entities, and passes every component change on to the indexes and
 * selections. An entity's events lead to the two Impl handlers, which update the index of that
 * component and then only the selections whose query names it. Selections are made on first
 * request and kept by query. The unique component functions at the end build on this: a holder is
 * whatever entity the selection of that one component contains.
 */
#include "ecs/context.h"

#include <fmt/format.h>

#include "ecs/component_pools.h"

namespace ECS {

Context::Context() : _componentPools(std::make_unique<ComponentPools>()) {
  // Has to precede the first entity, because an index does not file entities that already hold its
  // component.
  RegisterCatalogueIndexes();
}

// Defined here, where ComponentPools is a complete type, as its unique_ptr requires for deletion.
Context::~Context() = default;

Entity& Context::CreateEntity(std::string_view name) {
  Entity* entity = nullptr;
  if (_reusableEntities.empty()) {
    // The id is the position in _entitiesById. A recycled entity keeps its position, so an id kept
    // from before its destruction finds the new occupant.
    const int id = static_cast<int>(_entitiesById.size());
    entity = _entitiesById.emplace_back(std::make_unique<Entity>(id, name, *this, *_componentPools))
                 .get();
  } else {
    entity = _reusableEntities.back();
    _reusableEntities.pop_back();
    entity->Reactivate(name);
  }
  entity->OnComponentRemoved.Subscribe<&Context::OnComponentRemovedImpl>(*this);
  entity->OnComponentSet.Subscribe<&Context::OnComponentSetImpl>(*this);
  _entities.Insert(*entity);
  return *entity;
}

void Context::DestroyEntity(Entity& entity) {
  // Without this check a second call would put the entity on the reuse list twice, and two later
  // creations would share it.
  if (!entity.enabled()) return;
  entity.destroy();
  _entities.Remove(entity);
  for (const auto& [query, selection] : _selections) selection->RemoveEntity(entity);
  _reusableEntities.push_back(&entity);
}

Entity* Context::GetEntity(int id) const {
  if (id < 0 || id >= std::ssize(_entitiesById)) return nullptr;
  return _entitiesById[id]->enabled() ? _entitiesById[id].get() : nullptr;
}

Selection& Context::Select(const Query& query) {
  const bool namesOne =
      query.allOf().size() == 1 && query.anyOf().empty() && query.noneOf().empty();
  return namesOne ? SelectHolders(*query.allOf().begin()) : FindOrCreateSelection(query);
}

ChangeBuffer Context::CreateChangeBuffer(std::span<const QueryChangeTypePair> queries) {
  std::vector<SelectionChangeTypePair> selections;
  for (const auto& [query, change] : queries) selections.push_back({&Select(query), change});
  // Built directly in the caller's object, without a copy or move, so the address given to the
  // subscriptions stays right.
  return ChangeBuffer(std::move(selections));
}

ChangeBuffer Context::CreateChangeBuffer(std::initializer_list<QueryChangeTypePair> queries) {
  return CreateChangeBuffer(std::span(queries));
}

Selection& Context::SelectHolders(int componentId) {
  Selection*& holders = _holdersById[componentId];
  // Calls FindOrCreateSelection directly, since Select would send a query of one component back
  // here without end.
  if (!holders) holders = &FindOrCreateSelection(Query::Of(componentId));
  return *holders;
}

Selection& Context::FindOrCreateSelection(const Query& query) {
  std::unique_ptr<Selection>& selection = _selections[query];
  if (selection) return *selection;

  // Receives the live entities now, because later it hears only of changes.
  selection = std::make_unique<Selection>(query, _entities);
  for (const ComponentIdList& ids : {query.allOf(), query.anyOf(), query.noneOf()}) {
    for (const int id : ids) {
      std::vector<Selection*>& watching = _selectionsByComponentId[id];
      // Only this selection is added during the loop, so looking at the last element is enough to
      // avoid a duplicate when an id stands in two lists of the query.
      if (watching.empty() || watching.back() != selection.get())
        watching.push_back(selection.get());
    }
  }
  return *selection;
}

void Context::OnComponentSetImpl(Entity& entity, int componentId, IComponent* /*oldComponent*/,
                                 IComponent& newComponent, bool isFirstTime) {
  // The index goes first, so that a receiver of a selection's event already finds the entity under
  // its new key.
  if (const auto& index = _entityIndexesById[componentId]) index->AddOrUpdate(entity, newComponent);
  // Only a component that is new to the entity can change which selections it belongs to. A
  // replaced value leaves membership alone, so those selections get UpdateEntity instead.
  if (isFirstTime) return UpdateSelections(entity, componentId);
  for (Selection* selection : _selectionsByComponentId[componentId]) {
    selection->UpdateEntity(entity, componentId);
  }
}

void Context::OnComponentRemovedImpl(Entity& entity, int componentId,
                                     IComponent& /*oldComponent*/) {
  if (const auto& index = _entityIndexesById[componentId]) index->Remove(entity);
  UpdateSelections(entity, componentId);
}

void Context::UpdateSelections(Entity& entity, int componentId) {
  for (Selection* selection : _selectionsByComponentId[componentId]) {
    selection->HandleEntity(entity, componentId);
  }
}

Entity* Context::FindHolder(int componentId) {
  return SelectHolders(componentId).GetSingleEntity();
}

Entity& Context::RequireHolder(int componentId) {
  if (Entity* holder = FindHolder(componentId)) return *holder;
  throw std::logic_error(fmt::format("No entity holds {}", ComponentTypes()[componentId].name));
}

Entity& Context::FindOrCreateHolder(int componentId, const char* name) {
  Entity* holder = FindHolder(componentId);
  return holder ? *holder : CreateEntity(name);
}

void Context::DestroyHolder(int componentId) {
  if (Entity* holder = FindHolder(componentId)) holder->Destroy();
}

void Context::SetUniqueFlag(int componentId, bool value, const char* holderName) {
  // Setting the flag twice finds the same holder again, and clearing it when there is no holder
  // does nothing.
  value ? FindOrCreateHolder(componentId, holderName).SetFlag(componentId, true)
        : DestroyHolder(componentId);
}

}  // namespace ECS
