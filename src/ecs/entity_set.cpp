#include "ecs/entity_set.h"

namespace ECS {

void EntitySet::Append(Entity& entity) {
  const int id = entity.id();
  if (id >= std::ssize(_nodes)) _nodes.resize(id + 1);
  _nodes[id] = {&entity, _last, kNone};
  (_last == kNone ? _first : _nodes[_last].next) = id;
  _last = id;
  ++_size;
}

void EntitySet::Remove(const Entity& entity) {
  if (!Contains(entity)) return;
  const Node node = std::exchange(_nodes[entity.id()], {});
  (node.previous == kNone ? _first : _nodes[node.previous].next) = node.next;
  (node.next == kNone ? _last : _nodes[node.next].previous) = node.previous;
  --_size;
}

void EntitySet::Clear() {
  while (_first != kNone) _first = std::exchange(_nodes[_first], {}).next;
  _last = kNone;
  _size = 0;
}

std::vector<Entity*> EntitySet::ToVector() const {
  std::vector<Entity*> entities;
  entities.reserve(_size);
  for (Entity* entity : *this) entities.push_back(entity);
  return entities;
}

}  // namespace ECS
