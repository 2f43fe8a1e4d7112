// Collects the entities that entered or left some selections, each once, until it is cleared.
#pragma once

#include <vector>

#include "ecs/selection.h"

namespace ECS {

struct SelectionChangeTypePair {
  engine::Handle<Selection> selection;
  ChangeType change;
};

class ChangeBuffer {
 public:
  explicit ChangeBuffer(std::vector<SelectionChangeTypePair> selection);
  ~ChangeBuffer() { Destroy(); }
  ChangeBuffer(const ChangeBuffer&) = delete;
  ChangeBuffer& operator=(const ChangeBuffer&) = delete;

  const EntitySet& changedEntities() const { return _changed; }
  void Clear() { _changed.Clear(); }

  // Stops collecting.
  void Destroy();
  void DebugPrint() const;

 private:
  void OnEntitySignal(Entity& entity, int /*componentId*/) { _changed.Insert(entity); }

  EntitySet _changed;
  std::vector<SelectionChangeTypePair> _selection;
};

}  // namespace ECS
