/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Evaluation searches by time and needs this order. Keys of equal time stay as given and form a
  // jump, where the last one counts from that time on.
  std::ranges::stable_sort(_keys, {}, &Key::time);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return _keys.front().value;
  if (next == _keys.end()) return _keys.back().value;

  // The cubic that meets both keys with their slopes.
  const Key& from = *std::prev(next);
  // Above 0, because `from.time <= time < next->time`.
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  // With flat keys (0, 0) and (1, 1), time 0.25 gives 0.15625 and no bend.
  const float blend = t * t * (3 - 2 * t);
  const float bend = span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
  return from.value + (next->value - from.value) * blend + bend;
}

void Codec<AnimationCurve>::Read(const JsonReader& json, AnimationCurve& curve) {
  std::vector<Vec3> rows;
  Codec<decltype(rows)>::Read(json, rows);
  std::vector<AnimationCurve::Key> keys;
  keys.reserve(rows.size());
  for (const Vec3& row : rows) keys.push_back({row.x, row.y, row.z});
  curve = AnimationCurve(std::move(keys));
}

}  // namespace engine
