// What one renderer alone draws, for tests that check a look where it is drawn rather than in the
// fields that lead to it.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <set>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

// Placed as on the overlay, whose world units are the screen's pixels.
Drawing DrawnBy(Renderer& renderer);

// How a vertex is drawn.
struct VertexLook {
  // Premultiplied, as drawn.
  std::array<std::uint8_t, 4> color;
  // Null for the plain sprite shader.
  const Shader* shader;

  friend auto operator<=>(const VertexLook&, const VertexLook&) = default;
};

// The different looks among the vertices; empty when nothing is drawn.
std::set<VertexLook> LooksOf(const Drawing& drawing);

}  // namespace engine
