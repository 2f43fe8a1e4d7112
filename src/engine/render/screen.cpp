/*
 * Fits the game's area into the window and insets it for the safe area.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Screen::Resize(Vec2i windowSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return;
  // Rounds up: a height of 1001 gives 750.75, so 751.
  const auto widest = static_cast<int>(std::ceil(static_cast<float>(windowSize.y) * kWidestAspect));
  _windowSize = windowSize;
  _size = {std::min(windowSize.x, widest), windowSize.y};
}

Rect Screen::safeArea() const {
  return {{_safeInsets.x, _safeInsets.y}, Vec2(_size) - Vec2(_safeInsets.z, _safeInsets.w)};
}

}  // namespace engine
