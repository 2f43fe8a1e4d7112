// A set of well-mixed hashes that allocates nothing for an entry and is cheap to empty.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tessera {

class HashSet {
 public:
  // Returns whether the hash is new.
  bool Insert(std::uint64_t hash) {
    if (hash == kFree) hash = ~kFree;
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = hash & mask;
    for (; _slots[slot] != kFree; slot = (slot + 1) & mask) {
      if (_slots[slot] == hash) return false;
    }
    _slots[slot] = hash;
    if (++_count > _slots.size() / 4) Grow();
    return true;
  }

  void Clear() {
    std::ranges::fill(_slots, kFree);
    _count = 0;
  }

 private:
  static constexpr std::uint64_t kFree = 0;

  void Grow() {
    const auto old = std::exchange(_slots, std::vector<std::uint64_t>(_slots.size() * 2));
    _count = 0;
    for (const std::uint64_t hash : old) {
      if (hash != kFree) Insert(hash);
    }
  }

  std::vector<std::uint64_t> _slots = std::vector<std::uint64_t>(1024);
  std::size_t _count = 0;
};

}  // namespace tessera
