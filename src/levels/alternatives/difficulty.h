// What the generators and mixers that take a difficulty, from 0 (easy) to 1 (hard), do with it.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/random.h"

namespace tessera {

struct DifficultyOptions {
  std::optional<int> Seed;
  float Difficulty = 0;
};

// Not a number counts as 0.
inline float ClampDifficulty(float difficulty) {
  return difficulty > 0 ? std::min(difficulty, 1.f) : 0.f;
}

// Keeps a value computed from any settings within what the conversions below can represent.
inline float ClampCount(float value) {
  constexpr float kLargest = 1e9f;
  return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

inline int Truncate(float value) { return static_cast<int>(ClampCount(value)); }
inline int RoundHalfToEven(float value) { return static_cast<int>(std::lrint(ClampCount(value))); }
inline int RoundHalfAway(float value) { return static_cast<int>(std::lround(ClampCount(value))); }

// A shuffle that makes each of its swaps only with the given chance.
template <class Range>
void PartialShuffle(Range&& items, float chance, engine::Random& rng) {
  if (chance <= 0) return;
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
    if (chance >= 1 || rng.NextDouble() < chance) std::swap(items[i], items[rng.Next(i + 1)]);
  }
}

}  // namespace tessera
