// The rules only say which pile a card is in, and in what order. After them, in the same frame,
// this lays out again every pile that changed or moved.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class SortOutFeature final : public Feature {
 public:
  explicit SortOutFeature(Context& context);
};

// Reacts when the waste gains or loses a card, or its top card is picked up or comes back.
class WasteWatchingLogic : public ReactiveLogic {
 public:
  explicit WasteWatchingLogic(Context& context)
      : ReactiveLogic(context, {Query::Drag, Query::WrongMove, Query::InWaste.SetOrRemoved()}) {}

 private:
  bool Accept(const Entity& card) final {
    return card.isInWaste() || !(card.isDrag() || card.isWrongMove());
  }
};

}  // namespace tessera
