/*
 * Reads types straight from the component table, and finds ids through a map made from it.
 */
#include "ecs/component_type_registry.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "ecs/tables.h"

namespace ECS::ComponentTypeRegistry {

int IndexOf(const std::type_info& type) {
  // Built once, on the first call. The lookup with `at` throws for a type that is not in it.
  static const auto typeToIndex = [] {
    std::unordered_map<std::type_index, int> map(Count);
    for (int index = 0; index < Count; ++index) map.emplace(TypeOf(index), index);
    return map;
  }();
  return typeToIndex.at(type);
}

const std::type_info& TypeOf(int index) {
  if (index < 0 || index >= Count) throw std::out_of_range("No component has this id");
  return *ComponentTypes()[index].type;
}

}  // namespace ECS::ComponentTypeRegistry
