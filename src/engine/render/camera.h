// An orthographic view of the world, centred on its object. Needs the `Screen`.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/script.h"

namespace engine {

// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

class Camera : public Script {
 public:
  // The camera that draws the screen: a running one without a target texture. Null if there is
  // none.
  static Camera* Main();

  // Half the height that it sees, in world units.
  float orthographicSize() const { return _orthographicSize; }
  void orthographicSize(float value) { _orthographicSize = value; }

  // Width over height of what it sees.
  float aspect() const;

  LayerMask cullingMask() const { return _cullingMask; }
  void cullingMask(LayerMask value) { _cullingMask = value; }

  Color clearColor() const { return _clearColor; }
  void clearColor(Color value) { _clearColor = value; }

  const Asset<Texture>& targetTexture() const { return _targetTexture; }
  void targetTexture(Asset<Texture> value) { _targetTexture = std::move(value); }

  // Screen points are pixels of the target texture, if there is one. The viewport runs from 0 to 1.
  Vec2i pixelSize() const;
  Affine worldToScreen() const;
  Vec2 WorldToScreen(Vec2 world) const { return worldToScreen().Apply(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return worldToScreen().Inverse().Apply(screen); }
  Vec2 ScreenToViewport(Vec2 screen) const { return screen / Vec2(pixelSize()); }

  // Takes over the other's place, size, aspect, mask and clear colour, but not its target.
  void CopyFrom(const Camera& other);

  // Draws the world, without the overlay, into the target texture now, even while disabled.
  void Render() const;

  void Fields(FieldList& field) override;

 private:
  float _orthographicSize = 5;
  std::optional<float> _copiedAspect;
  LayerMask _cullingMask = kAllLayers;
  Color _clearColor{0, 0, 0, 1};
  Asset<Texture> _targetTexture;
};

}  // namespace engine
