/*
 * Parses hex colours and builds, bounds and inverts plane transforms.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <glm/trigonometric.hpp>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  const char* end = text.data() + text.size();
  std::uint32_t rgba = 0;
  // The end check refuses texts where a character is not a hex digit.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    return std::nullopt;
  }
  // Without alpha the colour is opaque: "#1E5C54" becomes 0x1E5C54FF.
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec3 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

// Adding the absolute extents of both sides gives the box: a 4 by 2 rectangle turned by 90 degrees
// yields 2 by 4.
Rect Affine::Bounds(const Rect& rect) const {
  return Rect::Around(Apply(rect.center()),
                      glm::abs(xAxis * rect.width()) + glm::abs(yAxis * rect.height()));
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Also catches subnormal, infinite and NaN determinants, before the division.
  if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), {0, 0, -origin.z}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // The inverse's origin is still zero here, so `Apply` uses its axes alone; set the axes first.
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

}  // namespace engine
