// An OpenGL ES 3.0 context with a window that nobody sees. It needs no display, and is current
// while it lives.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

class OffscreenContext {
 public:
  // Throws when the system has no such context to give.
  explicit OffscreenContext(Vec2i windowSize);
  ~OffscreenContext();

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace engine
