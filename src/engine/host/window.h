// The desktop window with its OpenGL ES context.
#pragma once

#include <optional>
#include <string>

#include "engine/render/gl/gl_window.h"

namespace engine {

struct Bitmap;

class Window {
 public:
  // Without a size it takes the default one, or a smaller one to fit the display. Throws with a
  // line for the player if there is no display or no graphics driver.
  Window(const std::string& title, std::optional<Vec2i> size);

  void SetIcon(const Bitmap& icon);
  void Present();

  // What events are measured in; a high-density display has several pixels to a point.
  Vec2i sizeInPoints() const;
  Vec2i sizeInPixels() const;

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
  };

  VideoSystem _video;
  GlWindow _window;
};

}  // namespace engine
