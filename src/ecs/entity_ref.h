// A reference to an entity by its id. Ids are reused, so its holder gives it up together with the
// entity; where that cannot be promised, use `Handle<Entity>`.
#pragma once

#include <functional>

namespace ECS {

class Context;
class Entity;

class EntityRef {
 public:
  EntityRef() = default;
  EntityRef(int id, Context* context) : _context(context), _id(id) {}
  EntityRef(const Entity* entity);

  // -1 for a reference to no entity.
  int id() const { return _id; }
  // Null when no live entity has the id.
  Entity* entity() const;

  // A reference to no entity equals nothing.
  bool operator==(const EntityRef& other) const { return _id >= 0 && _id == other._id; }

 private:
  Context* _context = nullptr;
  int _id = -1;
};

}  // namespace ECS

template <>
struct std::hash<ECS::EntityRef> {
  std::size_t operator()(const ECS::EntityRef& reference) const { return reference.id(); }
};
