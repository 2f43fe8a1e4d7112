// What follows from lying on top of a pile, or from not lying there.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Keeps `GroupSize`, the length of its run, on the top card of each column.
class GroupSizeFeature final : public Feature {
 public:
  explicit GroupSizeFeature(Context& context);
};

// Keeps `Covered` on every card that is not on top. Picking a card up uncovers nothing.
class CoveredFeature final : public Feature {
 public:
  explicit CoveredFeature(Context& context);
};

}  // namespace tessera
