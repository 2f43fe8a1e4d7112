// Which sound and which pulse answer what happens on the table: at most one of each kind in a
// frame, however many cards moved, and none for an undo.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Runs before the deal, while the cards still wait.
class SoundPopulateCardsLogic final : public ReactiveLogic {
 public:
  explicit SoundPopulateCardsLogic(Context& context)
      : ReactiveLogic(context, Query::StartPopulate) {}

 private:
  bool Accept(const Entity& request) override;
  void Handle(std::span<Entity* const> requests) override;
};

// Runs before the tap is carried out, and so sees the piles as they were.
class SoundClickOnStockLogic final : public ReactiveLogic {
 public:
  explicit SoundClickOnStockLogic(Context& context) : ReactiveLogic(context, Query::Click) {}

 private:
  bool Accept(const Entity& pile) override;
  void Handle(std::span<Entity* const> stocks) override;
};

// The cues that follow the frame's moves, and the click of every button.
class SoundsFeature final : public Feature {
 public:
  explicit SoundsFeature(Context& context);
};

}  // namespace tessera
