// The desktop window with its OpenGL ES context.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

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
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
