// The tables that are generated from the catalogue.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

#include "ecs/component.h"

namespace ECS {

struct ComponentType {
  template <class T>
  static constexpr ComponentType Of(std::string_view name) {
    return {name, &typeid(T), []() -> IComponent* { return new T; }};
  }

  std::unique_ptr<IComponent> Make() const { return std::unique_ptr<IComponent>(allocate()); }

  std::string_view name;
  const std::type_info* type;
  // A raw pointer, because 386 kinds of smart pointer take many seconds to compile.
  IComponent* (*allocate)();
};

enum class SignalTarget { Self, Any };
enum class SignalAction { Set, Removed };

struct SignalRow {
  int componentId;
  int listenersId;
  SignalTarget target;
  SignalAction action;
};

enum class CleanupType { DestroyEntity, RemoveComponent };

struct CleanupRow {
  int componentId;
  CleanupType type;
};

// By component id.
std::span<const ComponentType> ComponentTypes();
// In the order of delivery.
std::span<const SignalRow> SignalRows();
// In the order of the cleanup pass.
std::span<const CleanupRow> CleanupRows();

}  // namespace ECS
