// Which components an entity must hold, and must not:
//
//   Query::Card
//   Query::AllOf(Query::Card, Query::InPlay).NoneOf(Query::JokerCard)
//
// A query is a value; one that names up to fifteen ids in each list is built without allocating.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

#include "ecs/entity.h"

namespace ECS {

class Query;
class QueryExtensions;
struct QueryChangeTypePair;

// Replacing a component counts as both a removal and a set.
enum class ChangeType { Set, Removed, SetOrRemoved };

// The few ids of a common query are held in place, so that building one allocates nothing; a
// longer list moves to the heap.
class ComponentIdList {
 public:
  constexpr ComponentIdList() = default;
  constexpr ComponentIdList(std::initializer_list<int> ids) {
    for (const int id : ids) Append(id);
  }

  constexpr const std::int16_t* begin() const { return isLong() ? _long.data() : _ids.data(); }
  constexpr const std::int16_t* end() const { return begin() + _size; }
  constexpr std::size_t size() const { return _size; }
  constexpr bool empty() const { return _size == 0; }

  ComponentIdList Sorted() const;
  ComponentIdList operator+(const ComponentIdList& more) const;
  bool operator==(const ComponentIdList& other) const { return std::ranges::equal(*this, other); }

 private:
  static constexpr std::size_t kHeldInPlace = 15;

  constexpr bool isLong() const { return _size > kHeldInPlace; }
  constexpr void Append(int id) {
    if (_size < kHeldInPlace) {
      _ids[_size] = static_cast<std::int16_t>(id);
    } else {
      if (_size == kHeldInPlace) _long.assign(_ids.begin(), _ids.end());
      _long.push_back(static_cast<std::int16_t>(id));
    }
    ++_size;
  }
  std::span<std::int16_t> Ids() { return {isLong() ? _long.data() : _ids.data(), _size}; }

  std::array<std::int16_t, kHeldInPlace> _ids{};
  std::size_t _size = 0;
  std::vector<std::int16_t> _long;  // Every id, once they are too many for `_ids`.
};

template <class T>
concept IsQuery = std::derived_from<T, Query>;

class Query {
 public:
  // One for each component: `Query::Card` passes the entities that hold `Card`.
#include "ecs/generated/query_members.inc"

  constexpr Query() = default;
  constexpr Query(const ComponentIdList& all, const ComponentIdList& any,
                  const ComponentIdList& none)
      : _allOf(all), _anyOf(any), _noneOf(none) {}

  static constexpr QueryExtensions Create();
  static constexpr QueryExtensions Of(int componentId);
  static QueryExtensions AllOf(const ComponentIdList& ids);
  static QueryExtensions AnyOf(const ComponentIdList& ids);
  static QueryExtensions NoneOf(const ComponentIdList& ids);

  // Joins the queries' lists.
  static QueryExtensions AllOf(const IsQuery auto&... queries);
  // These two throw std::invalid_argument for a query with anyOf or noneOf terms.
  static QueryExtensions AnyOf(const IsQuery auto&... queries);
  static QueryExtensions NoneOf(const IsQuery auto&... queries);

  QueryExtensions WithAllOf(const ComponentIdList& ids) const;
  QueryExtensions WithAnyOf(const ComponentIdList& ids) const;
  QueryExtensions WithNoneOf(const ComponentIdList& ids) const;

  const ComponentIdList& allOf() const { return _allOf; }
  const ComponentIdList& anyOf() const { return _anyOf; }
  const ComponentIdList& noneOf() const { return _noneOf; }

  // Stops at the first id that decides.
  bool Passes(const Entity& entity) const {
    const auto holds = [&entity](int id) { return entity.HasComponent(id); };
    return (_anyOf.empty() || std::ranges::any_of(_anyOf, holds)) &&
           std::ranges::all_of(_allOf, holds) && std::ranges::none_of(_noneOf, holds);
  }

  // What a reactive logic watches.
  QueryChangeTypePair Set() const;
  QueryChangeTypePair Removed() const;
  QueryChangeTypePair SetOrRemoved() const;

  // The order of the ids does not count; repeats do.
  bool operator==(const Query& other) const;
  std::int32_t GetHashCode() const;

 protected:
  using Queries = std::initializer_list<const Query*>;

  bool isSimple() const { return _anyOf.empty() && _noneOf.empty(); }
  static QueryExtensions Join(Queries queries);
  static ComponentIdList CollectAllOfIdsFromSimpleQueries(Queries queries, const char* caller);
  static ComponentIdList ExtractAllOfIds(Queries queries, const char* caller);

 private:
  static ComponentIdList Flatten(Queries queries, const char* caller, const char* complaint);

  ComponentIdList _allOf;
  ComponentIdList _anyOf;
  ComponentIdList _noneOf;
};

// What the builders return: a query on which the same three words narrow instead of starting anew.
class QueryExtensions : public Query {
 public:
  using Query::Query;

  QueryExtensions AllOf(const ComponentIdList& ids) const { return WithAllOf(ids); }
  QueryExtensions AnyOf(const ComponentIdList& ids) const { return WithAnyOf(ids); }
  QueryExtensions NoneOf(const ComponentIdList& ids) const { return WithNoneOf(ids); }

  QueryExtensions AllOf(const IsQuery auto&... queries) const {
    return WithAllOf(ExtractAllOfIds({&queries...}, "QueryExtensions.AllOf(Query[])"));
  }
  QueryExtensions AnyOf(const IsQuery auto&... queries) const {
    return WithAnyOf(ExtractAllOfIds({&queries...}, "QueryExtensions.AnyOf(Query[])"));
  }
  QueryExtensions NoneOf(const IsQuery auto&... queries) const {
    return WithNoneOf(ExtractAllOfIds({&queries...}, "QueryExtensions.NoneOf(Query[])"));
  }
};

struct QueryChangeTypePair {
  QueryChangeTypePair(const Query& query, ChangeType change = ChangeType::Set)
      : query(query), change(change) {}

  Query query;
  ChangeType change;
};

constexpr QueryExtensions Query::Create() { return {}; }
constexpr QueryExtensions Query::Of(int componentId) { return {{componentId}, {}, {}}; }

QueryExtensions Query::AllOf(const IsQuery auto&... queries) { return Join({&queries...}); }

QueryExtensions Query::AnyOf(const IsQuery auto&... queries) {
  return AnyOf(CollectAllOfIdsFromSimpleQueries({&queries...}, "Query.AnyOf(Query[])"));
}

QueryExtensions Query::NoneOf(const IsQuery auto&... queries) {
  return NoneOf(CollectAllOfIdsFromSimpleQueries({&queries...}, "Query.NoneOf(Query[])"));
}

}  // namespace ECS
