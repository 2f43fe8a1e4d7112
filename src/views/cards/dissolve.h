// Effects that melt renderers away by raising their "_Dissolve" from 0 to 1.
#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/render/renderer.h"

namespace tessera {

class DissolveEffect : public engine::Script {
 public:
  void Fields(engine::FieldList& field) override;

 protected:
  // Replaces a running effect.
  void Start(bool disableRootOnEnd);
  virtual void Apply(float value) = 0;

 private:
  engine::Routine Run(bool disableRootOnEnd);

  float _duration = 0.35f;
  engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut();
};

// Dissolves every sprite and mesh on and below its object. Texts cannot dissolve, and are hidden.
class DissolveSpritesAndHideGlyph final : public DissolveEffect {
 public:
  void Play();
  void SetProgress(float progress);
  void CacheChildren();

  void Fields(engine::FieldList& field) override;

 private:
  void OnChildrenChanged() override { _isCached = false; }
  void Apply(float value) override;

  bool _includeInactiveChildren = true;
  bool _hideGlyphDuringEffect = true;
  bool _disableRootOnEnd = true;
  // Every card has this script and few play it, so the children are looked for on first use.
  bool _isCached = false;
  std::vector<engine::Handle<engine::Renderer>> _renderers;
  std::vector<engine::Handle<engine::Renderer>> _labels;
};

// Dissolves the renderer of its own object.
class DissolveOut final : public DissolveEffect {
 public:
  void PlayAndDisable() { Start(true); }

 private:
  void Apply(float value) override;
};

}  // namespace tessera
