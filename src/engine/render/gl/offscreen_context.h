// An OpenGL ES 3.0 context with a window that nobody sees. It needs no display, and is current
// while it lives.
#pragma once

#include "engine/render/gl/gl_window.h"

namespace engine {

class OffscreenContext {
 public:
  // Throws when the system has no such context to give.
  explicit OffscreenContext(Vec2i windowSize) : _window("", windowSize) {}

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
  };

  VideoSystem _video;
  GlWindow _window;
};

}  // namespace engine
