// Owns every component object of a context, and keeps those in no slot for reuse.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ecs/generated/component_ids.h"
#include "ecs/tables.h"

namespace ECS {

class ComponentPools {
 public:
  // The object returned last, or else a new one.
  IComponent& Take(int componentId) {
    std::vector<IComponent*>& pool = _pools[componentId];
    if (pool.empty()) [[unlikely]]
      return Make(componentId);
    IComponent& component = *pool.back();
    pool.pop_back();
    return component;
  }

  void Return(int componentId, IComponent& component) { _pools[componentId].push_back(&component); }

 private:
  // Apart, so that taking from the pool stays small enough to inline.
  [[gnu::noinline]] IComponent& Make(int componentId) {
    return *_all.emplace_back(ComponentTypes()[componentId].Make());
  }

  std::vector<std::unique_ptr<IComponent>> _all;
  std::array<std::vector<IComponent*>, ComponentIds::TotalComponentIdsCount> _pools;
};

}  // namespace ECS
