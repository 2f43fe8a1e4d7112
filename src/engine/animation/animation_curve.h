// A value over time, given by keys and joined smoothly between them.
#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace engine {

class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);

  // From (0, 0) to (1, 1), flat at both ends.
  static AnimationCurve EaseInOut() { return AnimationCurve({{0, 0}, {1, 1}}); }

  // Holds the first and last value outside the keys; 0 without keys.
  float Evaluate(float time) const;
  float length() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Key> _keys;
};

// [[time, value], ...]. A third number is the slope at that key, which is flat otherwise.
template <>
struct Codec<AnimationCurve> {
  static void Read(const JsonReader& json, AnimationCurve& curve);
};

}  // namespace engine
