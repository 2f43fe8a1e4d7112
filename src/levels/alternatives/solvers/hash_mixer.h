// Hashes the parts of a state that a solver wants to tell apart, in the manner of FNV-1a.
#pragma once

#include <cstdint>
#include <span>

namespace tessera {

class HashMixer {
 public:
  explicit HashMixer(std::uint64_t start = 0x14650FB0739D0383) : _hash(start) {}

  HashMixer& Mix(std::uint32_t value) {
    _hash = (_hash ^ value) * 0x100000001B3;
    return *this;
  }

  HashMixer& Mix(std::span<const std::uint8_t> values) {
    for (const std::uint8_t value : values) Mix(value);
    return *this;
  }

  // Folded, because a hash table looks at the low bits and those are the poorly mixed ones.
  std::uint64_t value() const { return _hash ^ (_hash >> 32); }

 private:
  std::uint64_t _hash;
};

}  // namespace tessera
