/*
 * Fits a canvas to the screen and lets canvases and groups alter the state that drawing uses. A
 * canvas replaces the transform, while a group multiplies the alpha.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "engine/render/screen.h"

namespace engine {

REGISTER_SCRIPT(Canvas);
REGISTER_SCRIPT(CanvasGroup);
REGISTER_SCRIPT(RectClip);

float Canvas::scaleFactor() {
  const Vec2 scale = Vec2(Screen::Current().size()) / kReferenceSize;
  // The smaller ratio keeps the whole reference size on the screen: of 2 and 1.5 it takes 1.5.
  return std::min(scale.x, scale.y);
}

// Objects are destroyed after the late updates, so the layout may be stale once more.
void Canvas::Modify(DrawState& state) const {
  state.toWorld = rectTransform().localToWorld();
  state.overlay = true;
}

void Canvas::OnCreate() {
  UiScript::OnCreate();
  rectTransform()._canvas = this;
}

void Canvas::FitToScreen() {
  const Vec2i screenSize = Screen::Current().size();
  // Stores the new size and stops if it is unchanged.
  if (std::exchange(_screenSize, screenSize) == screenSize) return;
  RectTransform& rectangle = rectTransform();
  rectangle.anchor(Anchor::Center);
  // The scale set below cancels this division: at a factor of 1.5, 1920 pixels are 1280 units.
  rectangle.sizeDelta(Vec2(screenSize) / scaleFactor());
  rectangle.anchoredPosition(Vec2(screenSize) / 2.f);
  object().localScale(scaleFactor());
}

// Factors multiply, so two groups at 0.5 give 0.25.
void CanvasGroup::Modify(DrawState& state) const { state.alpha *= std::clamp(_alpha, 0.f, 1.f); }

void CanvasGroup::Fields(FieldList& field) {
  field("alpha", _alpha);
  field("blocksRaycasts", _blocksRaycasts);
  field("interactable", _interactable);
}

}  // namespace engine
