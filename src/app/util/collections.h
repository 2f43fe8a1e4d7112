// Small operations on lists.
#pragma once

#include <algorithm>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace tessera {

namespace ListExtensions {

template <class T>
void AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace ListExtensions

namespace CollectionExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i + 1 < count; ++i) {
    std::swap(list[i], list[engine::Entropy::Current().Next(i, count)]);
  }
}

// A list is shuffled in place; any other range is copied first.
template <class T>
std::vector<T>& Shuffled(std::vector<T>& list) {
  engine::Entropy::Current().Shuffle(list);
  return list;
}

template <std::ranges::common_range Range>
auto Shuffled(const Range& source) {
  std::vector<std::ranges::range_value_t<Range>> list(std::begin(source), std::end(source));
  Shuffled(list);
  return list;
}

}  // namespace CollectionExtensions

}  // namespace tessera
