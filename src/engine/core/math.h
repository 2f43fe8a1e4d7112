// The vectors, colours and rectangles that everything shares. The y axis points up.
#pragma once

#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  float area() const { return width() * height(); }

  // A point on an edge is outside.
  bool Contains(Vec2 point) const {
    return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
  }

  // Has no area where the two do not meet.
  Rect Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    return {low, glm::max(low, glm::min(max, other.max))};
  }

  // The box around both.
  Rect Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// A scale, rotation and translation of the plane, with a depth that only adds up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec3 origin{0};

  static Affine From(Vec3 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + Vec2(origin); }
  Vec3 Apply(Vec3 point) const { return {Apply(Vec2(point)), origin.z + point.z}; }

  // The upright box around the transformed rectangle.
  Rect Bounds(const Rect& rect) const;

  // A transform that collapses the plane has no inverse; every point then maps to the origin.
  Affine Inverse() const;

  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
            outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.Apply(inner.origin)};
  }
  friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace engine
