// Fits the table into the game screen, and says where things stand on it. World units, y up:
//
//   moves        waste  stock
//   slot 0    slot 1    ...
//   column 0  column 1  ...
#pragma once

#include "ecs/logic.h"

namespace engine {
class RectTransform;
}

namespace tessera {

namespace PlayAreaExtensions {

// The part of the screen that a UI rectangle covers, in fractions from the bottom left.
Rect GetViewportRectFromPlate(const Camera& camera, const RectTransform& plate);

Vec2 GetCardSize(Context& context);

// Centres, for a context that has a `PlayArea`.
Vec2 GetMovesViewPlace(Context& context);
Vec2 GetStockPlace(Context& context);
Vec2 GetFoundationPlace(Context& context, int index);
Vec2 GetTableauPlace(Context& context, int index);

}  // namespace PlayAreaExtensions

// Puts a part of the table in its place whenever the play area changes during a level.
class PlayAreaAdjustLogic : public ReactiveLogic {
 public:
  explicit PlayAreaAdjustLogic(Context& context) : ReactiveLogic(context, Query::PlayArea) {}

 private:
  virtual void Adjust() = 0;

  bool Accept(const Entity&) final { return _context.hasPlayArea() && _context.hasWorldId(); }
  void Handle(std::span<Entity* const>) final { Adjust(); }
};

// Sizes the camera and sets `PlayArea`, on entering a level and when the screen or its safe area
// changes.
class PlayAreaFeature final : public Feature {
 public:
  explicit PlayAreaFeature(Context& context);
};

}  // namespace tessera
