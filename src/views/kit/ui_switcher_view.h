// The look of an on/off switch. Its owner takes the clicks and knows the state.
#pragma once

#include "ecs/component_types.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"

namespace tessera {

class UiSwitcherView final : public Script {
 public:
  void Toggle(bool isOn, bool animated);

  void Fields(FieldList& field) override;

 private:
  Handle<Image> _background;
  Handle<RectTransform> _knob;
  Color _onColor;
  Color _offColor;
  float _onPosX = 30;
  float _offPosX = -30;
  Tween _slide;
};

}  // namespace tessera
