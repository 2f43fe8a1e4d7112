// A window with the OpenGL ES 3.0 context that the device needs, current while it lives. SDL's
// video system must outlive it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

class GlWindow {
 public:
  // `flags` are SDL's. Throws with a line for the player when no driver has such a context to give.
  GlWindow(const std::string& title, Vec2i size, std::uint32_t flags = 0);

  SDL_Window* get() const { return _window.get(); }

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
