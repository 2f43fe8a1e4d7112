// The scripts that govern a whole branch of the UI: the canvas at its root, groups that fade or
// disable, and clips.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Covers the screen, over the world. It is scaled so that the reference size just fits, and is
// wider or taller than that on screens of another shape. No object above it has a rectangle or is
// moved.
class Canvas final : public UiScript<DrawModifier> {
 public:
  static inline const Vec2 kReferenceSize{1080, 2160};

  // Screen pixels to one unit.
  static float scaleFactor();

  void Modify(DrawState& state) const override;

 private:
  friend class RectTransform;

  void OnCreate() override;
  void LateUpdate() override { rectTransform().UpdateLayout(); }
  void FitToScreen();

  Vec2i _screenSize{0};
};

//   alpha           multiplies that of everything in the branch
//   blocksRaycasts  false lets touches through it
//   interactable    false has it swallow touches without answering them
class CanvasGroup final : public DrawModifier {
 public:
  float alpha() const { return _alpha; }
  void alpha(float value) { _alpha = value; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void blocksRaycasts(bool value) { _blocksRaycasts = value; }
  bool interactable() const { return _interactable; }
  void interactable(bool value) { _interactable = value; }

  void Modify(DrawState& state) const override;
  void Fields(FieldList& field) override;

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
  bool _interactable = true;
};

// Nothing of the branch is seen or touched outside this object's rectangle.
class RectClip final : public UiScript<DrawModifier> {
 public:
  void Modify(DrawState& state) const override { state.ClipTo(rectTransform().rect()); }
};

}  // namespace engine
