// What turns drawings into pixels. `Graphics` owns the device; a headless host has none.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class Device {
 public:
  virtual ~Device() = default;

  // Draws within `area`, a box of whole pixels; the rest of the target stays as it is.
  virtual void Draw(const Drawing& drawing, const Texture& target, const Rect& area) = 0;
  // Copies the picture to `origin` in the window, and fills the rest with bars.
  virtual void Show(const Texture& picture, Vec2i origin, Color barColor) = 0;

  // The window can be read only until it is swapped.
  virtual Bitmap ReadWindow(Vec2i origin, Vec2i size) = 0;
  virtual Bitmap ReadTexture(const Texture& texture) = 0;

  // Once a frame: frees its copies of the textures and shaders that are gone, and of the textures
  // that have long gone undrawn and can be uploaded again.
  virtual void ReleaseOrphans() = 0;
};

}  // namespace engine
