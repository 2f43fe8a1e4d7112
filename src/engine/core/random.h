// Pseudo-random numbers that mean the same on every platform and standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/service.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  // A counter scrambled by the SplitMix64 finaliser.
  std::uint64_t NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // From `low` up to but not including `high`; `low` when the range is empty.
  int Next(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % span));
  }
  int Next(int high) { return Next(0, high); }

  // From 0 up to but not including 1.
  double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

  float NextFloat(float low, float high) {
    return low + (high - low) * static_cast<float>(NextDouble());
  }

  // Fisher-Yates, from the last element down.
  template <class Range>
  void Shuffle(Range&& items) {
    using std::swap;
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
      swap(items[i], items[Next(i + 1)]);
  }

 private:
  std::uint64_t _state;
};

// The host's source of chance. Whatever has no seed of its own draws from here, so that one seed
// replays a whole run.
class Entropy : public Service<Entropy>, public Random {
 public:
  using Random::Random;
};

}  // namespace engine
