// Draws the scene. The host owns it, with a device or, when headless, without one: then nothing is
// drawn and renders and blits do nothing. Needs the `Screen` and the `Scene` when it draws.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/service.h"
#include "engine/render/bitmap.h"
#include "engine/render/damage.h"
#include "engine/render/device.h"
#include "engine/render/scene_painter.h"

namespace engine {

class Graphics : public Service<Graphics> {
 public:
  explicit Graphics(std::unique_ptr<Device> device = nullptr) : _device(std::move(device)) {}

  // What the screen shows now: the main camera's view under the overlay. Good until the next call.
  const Drawing& BuildFrame();

  // Returns whether the window must be swapped; a frame like the last one is not drawn again.
  bool DrawFrame();
  // Has the next frame shown whatever it holds, as after the window was uncovered.
  void Invalidate() { _shownWindowSize = {0, 0}; }

  void Render(const Camera& camera);
  // Replaces `target` with `source`, which the material sees as "_MainTex".
  void Blit(const Texture& source, Texture& target, const Material* material = nullptr);

  // A picture of the screen as it would be drawn now. Throws without a device.
  Bitmap Capture();

  // Values for every material that does not set them itself.
  PropertyBlock& globals() { return _globals; }

  // Null when headless.
  Device* device() const { return _device.get(); }

 private:
  void DrawInto(Texture& target);

  std::unique_ptr<Device> _device;
  PropertyBlock _globals;
  ScenePainter _painter;
  DrawList _list;
  // The screen as last drawn. It is kept so that only what changes has to be drawn again.
  std::optional<Texture> _picture;
  DamageTracker _damage;
  Vec2i _shownWindowSize{0};
};

}  // namespace engine
