// The lines that cut a picture into rows of interlocking pieces. Lengths are in table units, from
// the picture's top left corner with y pointing down.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/random.h"

namespace tessera::content {

constexpr glm::vec2 kPictureSize{3.0f, 4.3f};
constexpr int kFewestPieces = 3;
constexpr int kMostPieces = 9;

// A line through the whole picture and a little beyond.
using Cut = std::vector<glm::vec2>;

struct Jigsaw {
  std::vector<Cut> betweenRows;             // top to bottom
  std::vector<std::vector<Cut>> withinRow;  // for each row, left to right
};

// A random jigsaw, or nothing when its knobs came to lie too close to each other.
std::optional<Jigsaw> TryJigsaw(int pieces, engine::Random& random);

}  // namespace tessera::content
