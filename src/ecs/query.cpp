#include "ecs/query.h"

#include <algorithm>

namespace ECS {

ComponentIdList ComponentIdList::Sorted() const {
  ComponentIdList sorted = *this;
  const std::span ids = sorted.Ids();
  for (auto next = ids.begin(); next != ids.end(); ++next) {
    std::rotate(std::upper_bound(ids.begin(), next, *next), next, next + 1);
  }
  return sorted;
}

ComponentIdList ComponentIdList::operator+(const ComponentIdList& more) const {
  ComponentIdList joined = *this;
  for (const int id : more) joined.Append(id);
  return joined;
}

QueryExtensions Query::AllOf(const ComponentIdList& ids) { return {ids, {}, {}}; }
QueryExtensions Query::AnyOf(const ComponentIdList& ids) { return {{}, ids, {}}; }
QueryExtensions Query::NoneOf(const ComponentIdList& ids) { return {{}, {}, ids}; }

QueryExtensions Query::WithAllOf(const ComponentIdList& ids) const {
  return {_allOf + ids, _anyOf, _noneOf};
}

QueryExtensions Query::WithAnyOf(const ComponentIdList& ids) const {
  return {_allOf, _anyOf + ids, _noneOf};
}

QueryExtensions Query::WithNoneOf(const ComponentIdList& ids) const {
  return {_allOf, _anyOf, _noneOf + ids};
}

QueryChangeTypePair Query::Set() const { return {*this, ChangeType::Set}; }
QueryChangeTypePair Query::Removed() const { return {*this, ChangeType::Removed}; }
QueryChangeTypePair Query::SetOrRemoved() const { return {*this, ChangeType::SetOrRemoved}; }

bool Query::operator==(const Query& other) const {
  return std::ranges::is_permutation(_allOf, other._allOf) &&
         std::ranges::is_permutation(_anyOf, other._anyOf) &&
         std::ranges::is_permutation(_noneOf, other._noneOf);
}

std::int32_t Query::GetHashCode() const {
  std::uint32_t hash = 17;
  for (const int id : _allOf.Sorted()) hash = hash * 31 + id;
  for (const int id : _anyOf.Sorted()) hash = hash * 31 + id * 397;
  for (const int id : _noneOf.Sorted()) hash = hash * 31 + ~id;
  return static_cast<std::int32_t>(hash);
}

QueryExtensions Query::Join(Queries queries) {
  QueryExtensions joined;
  for (const Query* query : queries) {
    joined = {joined._allOf + query->_allOf, joined._anyOf + query->_anyOf,
              joined._noneOf + query->_noneOf};
  }
  return joined;
}

ComponentIdList Query::CollectAllOfIdsFromSimpleQueries(Queries queries, const char* caller) {
  return Flatten(queries, caller,
                 " accepts only 'simple' queries built as Query.AllOf(ids). The passed query "
                 "contains AnyOf/NoneOf which can't be represented as a flat elements list.");
}

ComponentIdList Query::ExtractAllOfIds(Queries queries, const char* caller) {
  return Flatten(queries, caller,
                 " accepts only simple component queries like Query.X = Query.AllOf(id). The "
                 "passed query contains AnyOf/NoneOf and can't be flattened safely.");
}

ComponentIdList Query::Flatten(Queries queries, const char* caller, const char* complaint) {
  const Query joined = Join(queries);
  if (!joined.isSimple()) throw std::invalid_argument(std::string(caller) + complaint);
  return joined._allOf;
}

}  // namespace ECS
