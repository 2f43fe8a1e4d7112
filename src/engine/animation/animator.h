// Plays authored curves on the local transforms of objects, from the start whenever it is enabled:
//
//   "Animator": {"tracks": [{"property": "Scale", "curve": [[0, 1], [0.6, 1.08], [1.2, 1]]}]}
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/scene/scene_object.h"

namespace engine {

enum class AnimatedProperty { X, Y, Rotation, Scale, ScaleX, ScaleY };

constexpr auto EnumNames(AnimatedProperty) {
  return std::to_array<std::string_view>({"X", "Y", "Rotation", "Scale", "ScaleX", "ScaleY"});
}

class Animator final : public Script {
 public:
  struct Track {
    void Fields(FieldList& field);

    // The animator's own object when not given.
    std::optional<Handle<SceneObject>> target;
    AnimatedProperty property = AnimatedProperty::Scale;
    AnimationCurve curve;
  };

  void Fields(FieldList& field) override;

  void Restart();
  void Advance(float seconds);
  // That of the longest track.
  float length() const;

  // Names the animation for those who look it up.
  std::string clipName;
  std::vector<Track> tracks;
  // Otherwise the last pose stays.
  bool loop = true;
  // Otherwise only `Advance` moves it.
  bool automatic = true;

 private:
  void OnEnable() override { Restart(); }
  void Update() override;

  float _time = 0;
};

}  // namespace engine
