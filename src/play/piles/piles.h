// The piles of a level. Each feature creates its kind of pile, keeps it in its place, and then runs
// the rule for playing onto it.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class StockFeature final : public Feature {
 public:
  explicit StockFeature(Context& context);
};

class TableauFeature final : public Feature {
 public:
  explicit TableauFeature(Context& context);
};

class FoundationFeature final : public Feature {
 public:
  explicit FoundationFeature(Context& context);
};

}  // namespace tessera
