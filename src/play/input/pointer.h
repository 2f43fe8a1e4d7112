// Turns the pointer into events on the table: a tap into `Click`, and a held touch into `Drag` on
// the cards that it picks up. The drop rules take over when `Drag` is removed.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class ClickFeature final : public Feature {
 public:
  explicit ClickFeature(Context& context);
};

class DragFeature final : public Feature {
 public:
  explicit DragFeature(Context& context);
};

// Has no work of its own: each rule tests `Frozen` on the cards and piles that it would touch.
class FrozenFeature final : public Feature {
 public:
  explicit FrozenFeature(Context& context);
};

}  // namespace tessera
