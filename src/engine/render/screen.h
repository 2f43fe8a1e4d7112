// The part of the window that the game sees, in pixels, with the origin at the bottom left. The
// host owns it and resizes it; a window that is too wide gets a bar on either side.
#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

class Screen : public Service<Screen> {
 public:
  // Width over height.
  static constexpr float kWidestAspect = 3.f / 4.f;

  explicit Screen(Vec2i windowSize = {540, 1080}) { Resize(windowSize); }

  // A window without area, such as a minimised one, leaves the screen as it was.
  void Resize(Vec2i windowSize);

  Vec2i size() const { return _size; }
  int width() const { return _size.x; }
  int height() const { return _size.y; }
  float aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }

  Vec2i windowSize() const { return _windowSize; }
  // Where the screen's bottom left corner lies in the window.
  Vec2i origin() const { return (_windowSize - _size) / 2; }

  // What no notch or system bar covers.
  Rect safeArea() const;
  // The pixels covered at the left, bottom, right and top.
  void safeInsets(Vec4 insets) { _safeInsets = insets; }

  // Pixels to one point of the window system: 2 on a typical high-density display.
  float density() const { return _density; }
  void density(float density) { _density = density; }

 private:
  Vec2i _windowSize{1};
  Vec2i _size{1};
  Vec4 _safeInsets{0};
  float _density = 1;
};

}  // namespace engine
