// A numbered, named record with one slot for each kind of component. The context owns entities and
// gives a destroyed one out again: an `Entity*` never dangles, but may come to mean another entity.
// Across frames keep a `Handle<Entity>`, which reads as empty once this one is destroyed.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ecs/component_pools.h"
#include "ecs/delegates.h"
#include "ecs/errors.h"
#include "ecs/generated/component_ids.h"
#include "ecs/generated/components.h"
#include "ecs/reactive/handler.h"
#include "ecs/reactive/subscription.h"

namespace ECS {

class Context;

class Entity final : public engine::Tracked {
 public:
  Entity(int id, std::string_view name, Context& context, ComponentPools& pools)
      : _context(context), _componentPools(pools), _id(id), _name(name) {}

  int id() const { return _id; }
  const std::string& name() const { return _name; }
  // False from its destruction until it is reused.
  bool enabled() const { return _enabled; }
  Context& context() const { return _context; }

  // Destroys it at once. Game code usually sets `Destroyed`, so that views hear of it first.
  void Destroy();

  // For the flag `Card`:     hasCard(), isCard(), isCard(bool)
  // For the data `Size`:     hasSize(), size(), SetSize(fields...), RemoveSize()
  // For the signals of each: OnSize, OnSizeRemoved, OnAnySize, OnAnySizeRemoved
  //
  // A getter throws when the component is absent. Writing through it tells nobody, and what it
  // returns is good only until that component next changes. A signal's handler is called at the
  // frame's signal step, with the changed entity ("Any") and then the component (data, when set).
#include "ecs/generated/entity_members.inc"

  bool HasComponent(int componentId) const { return _components[componentId] != nullptr; }

  IComponent& GetComponent(int componentId) const {
    IComponent* component = _components[componentId];
    if (!component) ThrowAbsent(componentId);
    return *component;
  }

  template <class T>
  T& GetComponent(int componentId) const {
    return dynamic_cast<T&>(GetComponent(componentId));
  }

  // An object from the pool, with the values of its last use, to fill and pass to `SetComponent`.
  IComponent& CreateComponent(int componentId) { return _componentPools.Take(componentId); }

  template <class T>
  T& CreateComponent(int componentId) {
    return dynamic_cast<T&>(CreateComponent(componentId));
  }

  void SetComponent(int componentId, IComponent& newComponent);
  void RemoveComponent(int componentId);
  void RemoveAllComponents();

  std::vector<IComponent*> GetComponents() const;
  std::vector<const std::type_info*> GetComponentTypes() const;
  void LogComponents() const;

  // (entity, componentId, oldComponent, newComponent, isFirstTime)
  Delegates<Entity&, int, IComponent*, IComponent&, bool> OnComponentSet;
  // (entity, componentId, oldComponent)
  Delegates<Entity&, int, IComponent&> OnComponentRemoved;

 private:
  friend class Context;

  [[noreturn]] void ThrowAbsent(int componentId) const;
  void SetFlag(int componentId, bool value);
  void removeComponent(int componentId);
  void Reactivate(std::string_view name);
  void destroy();

  Context& _context;
  ComponentPools& _componentPools;
  int _id;
  bool _enabled = true;
  std::string _name;
  std::array<IComponent*, ComponentIds::TotalComponentIdsCount> _components{};
};

}  // namespace ECS
