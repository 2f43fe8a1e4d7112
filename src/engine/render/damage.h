// Tells which part of a drawing differs from the one before, so that only that part is rasterised
// again: a dragged card then costs its own area and not the whole screen's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class DamageTracker {
 public:
  // A box of whole pixels around every change since the last call; nothing when there is none.
  std::optional<Rect> Update(const Drawing& drawing);

 private:
  static constexpr int kTileSide = 32;

  void HashTiles(const Drawing& drawing);
  void MixIntoTiles(const Rect& area, std::uint64_t hash);

  Vec2i _size{0};
  int _columns = 0;
  // For each tile, row by row, a hash of the quads that touch it, in their order.
  std::vector<std::uint64_t> _tiles;
  std::vector<std::uint64_t> _tilesBefore;
};

}  // namespace engine
