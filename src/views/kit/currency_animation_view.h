// Sends coins flying across the screen to a plate.
#pragma once

#include <functional>

#include "ecs/component_types.h"
#include "engine/ui/image.h"

namespace tessera {

class CurrencyAnimationView final : public Script {
 public:
  // `startPosition` is in screen pixels. As each coin lands, `onArrived` is told how many landed
  // before it.
  void Spawn(int count, bool scatter, Vec2 startPosition, bool useStartPosition,
             std::function<void(int)> onArrived);

  void Fields(FieldList& field) override;

 private:
  Handle<RectTransform> _targetPlate;
  Asset<Sprite> _currencySprite;
};

}  // namespace tessera
