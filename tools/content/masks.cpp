/*
 * Turns random jigsaws into images of signed distances. MakeMask draws jigsaws until one has
 * well-spaced knobs and pieces of similar area. PiecesOf splits the picture into rows and the rows
 * into pieces, each a field of distances, and Encode packs those fields into the four channels.
 * BuildMasks does this for each number of pieces and each variant.
 */
#include "content/masks.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/jigsaw.h"

namespace tessera::content {
namespace {

constexpr glm::ivec2 kTile{120, 172};
// Texels are square: 3 / 120 and 4.3 / 172 are both 0.025.
constexpr float kTexel = kPictureSize.x / kTile.x;
constexpr float kLargestAreaRatio = 1.25f;

constexpr std::uint8_t Bitmap::Pixel::*kChannels[] = {&Bitmap::Pixel::r, &Bitmap::Pixel::g,
                                                      &Bitmap::Pixel::b, &Bitmap::Pixel::a};

// A signed distance for each texel of a tile, up to kMaskReach.
using Field = std::vector<float>;

struct Piece {
  Field distance;  // negative inside
  int channel;
};

int IndexOf(glm::ivec2 texel) { return texel.y * kTile.x + texel.x; }
glm::vec2 CentreOf(glm::ivec2 texel) { return (glm::vec2(texel) + 0.5f) * kTexel; }

// The first texel whose centre is not before the point.
glm::ivec2 TexelFrom(glm::vec2 point) {
  // The centre of texel 1 is at 0.0375 and that of texel 2 at 0.0625, so 0.05 gives 2. Clamping to
  // kTile, one past the last texel, lets the result serve as the end of a loop.
  return glm::clamp(glm::ivec2(glm::ceil(point / kTexel - 0.5f)), glm::ivec2(0), kTile);
}

// Visits just the texels near the segment; others are out of reach and keep their value. The ends
// must differ, because the squared length is a divisor.
void MeasureSegment(Field& field, glm::vec2 a, glm::vec2 b) {
  const glm::ivec2 low = TexelFrom(glm::min(a, b) - kMaskReach);
  const glm::ivec2 high = TexelFrom(glm::max(a, b) + kMaskReach);
  for (glm::ivec2 texel = low; texel.y < high.y; ++texel.y) {
    for (texel.x = low.x; texel.x < high.x; ++texel.x) {
      const glm::vec2 offset = CentreOf(texel) - a;
      const float t = std::clamp(glm::dot(offset, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
      float& distance = field[IndexOf(texel)];
      distance = std::min(distance, glm::distance(offset, t * (b - a)));
    }
  }
}

// Flips the sign of the texels that lie beyond the segment in the direction of the `across` axis.
void FlipBeyond(Field& field, glm::vec2 a, glm::vec2 b, int across) {
  const int along = 1 - across;
  // The range includes its lower end but not its upper, so two segments that share a point do not
  // both flip the same line of texels. A segment that spans no texel centre is skipped, which also
  // keeps the division below from meeting zero.
  const int end = TexelFrom(glm::max(a, b))[along];
  for (glm::ivec2 texel = TexelFrom(glm::min(a, b)); texel[along] < end; ++texel[along]) {
    const float t = (CentreOf(texel)[along] - a[along]) / (b[along] - a[along]);
    texel[across] = TexelFrom(glm::mix(a, b, t))[across];
    for (; texel[across] < kTile[across]; ++texel[across]) field[IndexOf(texel)] *= -1;
  }
}

// Positive before the cut and negative beyond it.
Field Measure(const Cut& cut, int across) {
  Field field(kTile.x * kTile.y, kMaskReach);
  for (std::size_t i = 1; i < cut.size(); ++i) MeasureSegment(field, cut[i - 1], cut[i]);
  // Signs come after all distances, since a minimum taken over negative values would go wrong.
  // Where a knob makes the cut double back, a texel is flipped once per crossing, and an odd
  // number leaves it beyond the cut.
  for (std::size_t i = 1; i < cut.size(); ++i) FlipBeyond(field, cut[i - 1], cut[i], across);
  return field;
}

// The parts into which cuts that follow each other along the `across` axis divide a shape.
std::vector<Field> Divide(Field shape, const std::vector<Cut>& cuts, int across) {
  std::vector<Field> parts;
  for (const Cut& cut : cuts) {
    const Field side = Measure(cut, across);
    Field& part = parts.emplace_back(shape);
    for (std::size_t i = 0; i < side.size(); ++i) {
      // The larger of two distances is the overlap of two shapes. Where the shape has -0.16 and
      // the side 0.05, the part gets -0.05 and is inside, while the remainder gets 0.05 and is
      // outside.
      part[i] = std::max(part[i], -side[i]);
      shape[i] = std::max(shape[i], side[i]);
    }
  }
  parts.push_back(std::move(shape));
  return parts;
}

std::vector<Piece> PiecesOf(const Jigsaw& jigsaw) {
  std::vector<Piece> pieces;
  // The whole picture starts as deep inside, so its own border never counts as an edge of a piece.
  const auto rows = Divide(Field(kTile.x * kTile.y, -kMaskReach), jigsaw.betweenRows, 1);
  for (int row = 0; row < std::ssize(rows); ++row) {
    int column = 0;
    for (Field& field : Divide(rows[row], jigsaw.withinRow[row], 0))
      pieces.push_back({std::move(field), row % 2 * 2 + column++ % 2});
  }
  return pieces;
}

bool AreasAreSimilar(const std::vector<Piece>& pieces) {
  std::vector<float> areas;
  areas.reserve(pieces.size());
  for (const Piece& piece : pieces)
    areas.push_back(std::ranges::count_if(piece.distance, [](float value) { return value < 0; }));
  // Areas are counted in texels: 2500 beside 2000 just passes.
  return std::ranges::max(areas) <= kLargestAreaRatio * std::ranges::min(areas);
}

Bitmap Encode(const std::vector<Piece>& pieces) {
  Bitmap mask(2 * kTile.x, kTile.y);
  for (int y = 0; y < kTile.y; ++y)
    std::fill_n(&mask.at(0, y), kTile.x, Bitmap::Pixel{255, 255, 255, 255});
  for (int number = 0; const Piece& piece : pieces) {
    const auto channel = kChannels[piece.channel];
    for (int y = 0; y < kTile.y; ++y) {
      for (int x = 0; x < kTile.x; ++x) {
        // Distances of -0.16, 0 and 0.16 become 0, 128 and 255.
        const int level = 128 + 127.5f * piece.distance[IndexOf({x, y})] / kMaskReach;
        // The nearest piece wins and a tie keeps the earlier one. Level and number are written
        // together so that they describe the same piece.
        if (level >= mask.at(x, y).*channel) continue;
        mask.at(x, y).*channel = level;
        mask.at(kTile.x + x, y).*channel = number;
      }
    }
    ++number;
  }
  return mask;
}

}  // namespace

Bitmap MakeMask(int pieces, int variant) {
  // With variants below kMaskVariants no two masks share a seed: they run from 90 for the first to
  // 299 for the last.
  engine::Random random(pieces * kMaskVariants + variant);
  while (true) {
    const std::optional<Jigsaw> jigsaw = TryJigsaw(pieces, random);
    // The generator has moved on, so the next attempt is a different jigsaw.
    if (!jigsaw) continue;
    if (const auto cut = PiecesOf(*jigsaw); AreasAreSimilar(cut)) return Encode(cut);
  }
}

void BuildMasks(const Path& output) {
  for (int pieces = kFewestPieces; pieces <= kMostPieces; ++pieces) {
    for (int variant = 0; variant < kMaskVariants; ++variant) {
      const std::string name = fmt::format("region_N{}_v{:03}", pieces, variant);
      WritePng(output / (name + ".png"), MakeMask(pieces, variant));
      WriteFile(output / (name + ".json"), "{\"filter\":\"Linear\",\"raw\":true}\n");
    }
  }
}

}  // namespace tessera::content
