#include "ecs/entity.h"

#include "ecs/context.h"
#include "engine/core/log.h"

namespace ECS {

void Entity::Destroy() { _context.DestroyEntity(*this); }

void Entity::SetComponent(int componentId, IComponent& newComponent) {
  if (!_enabled) {
    _componentPools.Return(componentId, newComponent);
    throw EntityDisabledException("Can't replace component");
  }
  IComponent* old = std::exchange(_components[componentId], &newComponent);
  if (old) _componentPools.Return(componentId, *old);
  OnComponentSet.Raise(*this, componentId, old, newComponent, old == nullptr);
}

void Entity::RemoveComponent(int componentId) {
  if (!_enabled) throw EntityDisabledException("Can't remove component");
  removeComponent(componentId);
}

void Entity::RemoveAllComponents() {
  for (int id = 0; id < ComponentIds::TotalComponentIdsCount; ++id) removeComponent(id);
}

std::vector<IComponent*> Entity::GetComponents() const {
  std::vector<IComponent*> present(_components.begin(), _components.end());
  std::erase(present, nullptr);
  return present;
}

std::vector<const std::type_info*> Entity::GetComponentTypes() const {
  std::vector<const std::type_info*> types;
  for (const IComponent* component : GetComponents()) types.push_back(&typeid(*component));
  return types;
}

void Entity::LogComponents() const {
  const std::size_t count = GetComponents().size();
  if (count == 0) return engine::Log::Info("[Entity:{}] No components", _name);
  std::string lines;
  for (int id = 0; id < ComponentIds::TotalComponentIdsCount; ++id) {
    if (HasComponent(id)) lines += fmt::format("  {0}: {0}\n", ComponentTypes()[id].name);
  }
  engine::Log::Info("[Entity:{0}] Components ({1}):\n{2}", _name, count, lines);
}

void Entity::ThrowAbsent(int componentId) const {
  if (!_enabled) {
    throw EntityDisabledException(
        fmt::format("Can't get componentId {0} entity {1}", componentId, _name));
  }
  throw ECSException(fmt::format("ComponentId {0} not present on entity {1}", componentId, _name));
}

void Entity::SetFlag(int componentId, bool value) {
  if (value == HasComponent(componentId)) return;
  value ? SetComponent(componentId, CreateComponent(componentId)) : RemoveComponent(componentId);
}

void Entity::removeComponent(int componentId) {
  IComponent* old = std::exchange(_components[componentId], nullptr);
  if (!old) return;
  _componentPools.Return(componentId, *old);
  OnComponentRemoved.Raise(*this, componentId, *old);
}

void Entity::Reactivate(std::string_view name) {
  BeginLifetime();
  _name = name;
  _enabled = true;
}

void Entity::destroy() {
  _enabled = false;
  RemoveAllComponents();
  OnComponentSet.Clear();
  OnComponentRemoved.Clear();
  EndLifetime();
}

}  // namespace ECS
