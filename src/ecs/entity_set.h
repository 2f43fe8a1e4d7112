// A set of entities that keeps their order of entry, with constant-time insert, remove and test.
// It is a doubly linked list whose nodes lie in an array indexed by entity id, so it allocates only
// when it meets a higher id than ever before.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "ecs/entity.h"

namespace ECS {

class EntitySet {
 public:
  // Invalidated by removing the entity it stands on.
  class Iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using value_type = Entity*;
    using difference_type = std::ptrdiff_t;

    Entity* operator*() const { return set->_nodes[id].entity; }
    Iterator& operator++() {
      id = set->_nodes[id].next;
      return *this;
    }
    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
    bool operator==(const Iterator&) const = default;

    const EntitySet* set = nullptr;
    int id = kNone;
  };

  Iterator begin() const { return {this, _first}; }
  Iterator end() const { return {this, kNone}; }
  bool empty() const { return _size == 0; }
  int size() const { return _size; }
  // Null when the set is empty.
  Entity* first() const { return empty() ? nullptr : _nodes[_first].entity; }

  bool Contains(const Entity& entity) const {
    return entity.id() < std::ssize(_nodes) && _nodes[entity.id()].entity;
  }

  // An entity that is already there keeps its place.
  void Insert(Entity& entity) {
    if (!Contains(entity)) Append(entity);
  }
  void Remove(const Entity& entity);
  void Clear();

  std::vector<Entity*> ToVector() const;

 private:
  static constexpr int kNone = -1;

  void Append(Entity& entity);

  struct Node {
    Entity* entity = nullptr;
    int previous = kNone;
    int next = kNone;
  };

  int _size = 0;
  int _first = kNone;
  int _last = kNone;
  std::vector<Node> _nodes;
};

}  // namespace ECS
