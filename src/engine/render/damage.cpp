/*
 * Finds what changed between two drawings by keeping, for each square tile of the target, a hash
 * of the quads whose boxes touch it. Each update sets the previous hashes aside, computes new ones
 * and unites the tiles that differ. Shading is hashed along with the vertices, and in drawing
 * order, so a new texture version or a swapped order counts as a change too.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/core/random.h"

namespace engine {
namespace {

class Hash {
 public:
  explicit Hash(std::uint64_t start = 0) : _value(start) {}

  // For values without padding.
  template <class T>
  Hash& Add(std::span<const T> values) {
    const std::span bytes = std::as_bytes(values);
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(_value)) {
      // Starts at zero so that a short last word is filled up: 12 bytes make two words, the second
      // with four zero bytes.
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at, std::min(sizeof(word), bytes.size() - at));
      // Each step starts from the last result, which makes the order of the values count.
      _value = Random(_value ^ word).NextBits();
    }
    return *this;
  }

  template <class T>
  Hash& Add(const T& value) {
    return Add(std::span(&value, 1));
  }

  Hash& Add(const Drawing::TextureUse& use) { return Add(use.texture.lifetime()).Add(use.version); }

  std::uint64_t value() const { return _value; }

 private:
  std::uint64_t _value;
};

// Hashes what the uniforms hold and not where their runs start, since those positions shift when
// an earlier batch grows.
Hash HashShading(const Drawing& drawing, const Drawing::Batch& batch) {
  Hash hash;
  hash.Add(batch.shader.lifetime()).Add(batch.texture).Add(batch.clip);
  for (const Drawing::Uniform& uniform : batch.uniforms.Of(drawing.uniforms)) {
    hash.Add(uniform.id).Add(uniform.texture).Add(uniform.numbers.Of(drawing.numbers));
  }
  return hash;
}

}  // namespace

std::optional<Rect> DamageTracker::Update(const Drawing& drawing) {
  const Rect everything{Vec2(0), drawing.size};
  const bool resized = drawing.size != _size;
  // Must precede the hashing, which overwrites `_tiles`.
  _tiles.swap(_tilesBefore);
  HashTiles(drawing);
  // Grids of different sizes cannot be compared tile by tile. The hashes are already made, so the
  // next call has something to compare with.
  if (resized) return everything;

  std::optional<Rect> damage;
  for (int i = 0; i < std::ssize(_tiles); ++i) {
    if (_tiles[i] == _tilesBefore[i]) continue;
    const Vec2i corner = Vec2i(i % _columns, i / _columns) * kTileSide;
    // Cuts off what the last column and row have beyond the edge.
    const Rect tile = everything.Intersection({corner, corner + kTileSide});
    damage = damage.value_or(tile).Union(tile);
  }
  return damage;
}

void DamageTracker::HashTiles(const Drawing& drawing) {
  // Rounds up, so a width of 100 gives 131 / 32 = 4 columns.
  const Vec2i grid = (drawing.size + (kTileSide - 1)) / kTileSide;
  _size = drawing.size;
  _columns = grid.x;
  // Every tile starts from the clear colour, so a new one damages the whole picture.
  _tiles.assign(grid.x * grid.y, Hash().Add(drawing.clearColor).value());
  for (const Drawing::Batch& batch : drawing.batches) {
    const Hash shading = HashShading(drawing, batch);
    const auto vertices = batch.vertices.Of(drawing.vertices);
    for (std::size_t first = 0; first < vertices.size(); first += Drawing::kQuadVertices) {
      const auto quad = vertices.subspan(first, Drawing::kQuadVertices);
      MixIntoTiles(batch.clip.Intersection(Drawing::Bounds(quad)), Hash(shading).Add(quad).value());
    }
  }
}

// The area must lie within the drawing, as the tile index is not checked; a clip from `DrawList`
// ensures it.
void DamageTracker::MixIntoTiles(const Rect& area, std::uint64_t hash) {
  const Vec2i first = Vec2i(area.min) / kTileSide;
  // The far edge is exclusive: an area ending at 32 stays in tile 0, one ending at 33 reaches tile
  // 1.
  const Vec2i last = (Vec2i(glm::ceil(area.max)) - 1) / kTileSide;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      std::uint64_t& tile = _tiles[y * _columns + x];
      tile = Hash(tile).Add(hash).value();
    }
  }
}

}  // namespace engine
