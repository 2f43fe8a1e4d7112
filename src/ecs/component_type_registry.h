// Converts between component classes and their ids.
#pragma once

#include <typeinfo>

#include "ecs/generated/component_ids.h"

namespace ECS::ComponentTypeRegistry {

inline constexpr int Count = ComponentIds::TotalComponentIdsCount;

// Both throw std::out_of_range for what is no component.
int IndexOf(const std::type_info& type);
const std::type_info& TypeOf(int index);

template <class T>
int IndexOf() {
  return IndexOf(typeid(T));
}

}  // namespace ECS::ComponentTypeRegistry
