#include "engine/core/math.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {

Affine Affine::From(Vec3 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), {0, 0, -origin.z}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}

}  // namespace engine
