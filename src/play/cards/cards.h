// Brings a level's cards onto the table. Those of a resumed level lie where they lay; those of a
// fresh deal wait in the stock until `StartPopulate`.
#pragma once

#include <vector>

#include "ecs/logic.h"
#include "engine/scene/routine.h"

namespace tessera {

class PopulateCardsLogic final : public ReactiveLogic {
 public:
  explicit PopulateCardsLogic(Context& context) : ReactiveLogic(context, Query::StartPopulate) {}

  // Deals these cards after a short wait. The game deals at once instead.
  Routine Start(std::vector<engine::Handle<Entity>> cards);

 private:
  void Handle(std::span<Entity* const> entities) override;
  void Deal(std::span<Entity* const> cards);
};

class CardsFeature final : public Feature {
 public:
  explicit CardsFeature(Context& context);
};

}  // namespace tessera
