/*
 * Moves a switch's knob and tints its background together, in a single sequence.
 */
#include "views/kit/ui_switcher_view.h"

#include "engine/animation/animate.h"

namespace tessera {

REGISTER_SCRIPT(UiSwitcherView);

void UiSwitcherView::Fields(FieldList& field) {
  field("Background", _background);
  field("Knob", _knob);
  field("OnColor", _onColor);
  field("OffColor", _offColor);
  field("OnPosX", _onPosX);
  field("OffPosX", _offPosX);
}

void UiSwitcherView::Toggle(bool isOn, bool animated) {
  constexpr float kSlideSeconds = 0.1f;
  // A slide still under way would pull the knob towards the old side.
  _slide.Kill();
  _slide = Animate::Sequence(*this)
               .Append(Animate::Tint(*_background, isOn ? _onColor : _offColor, kSlideSeconds))
               .Join(Animate::AnchoredMoveX(*_knob, isOn ? _onPosX : _offPosX, kSlideSeconds));
  // Jumps to the end of the same sequence, so both ways reach the same look.
  if (!animated) _slide.Complete();
}

}  // namespace tessera
