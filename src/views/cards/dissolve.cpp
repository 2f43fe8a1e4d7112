/*
 * Runs a timed routine that passes a curve's value to Apply each frame, which writes it to
 * "_Dissolve" in the renderers' property blocks. Play gathers the children, may hide their labels,
 * then starts the routine. SetProgress writes a value at once and leaves a running routine alone,
 * which overwrites it on its next step.
 */
#include "views/cards/dissolve.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/text/text.h"

namespace tessera {

using namespace engine;

constexpr PropertyId kDissolve = "_Dissolve";

REGISTER_SCRIPT(DissolveSpritesAndHideGlyph);
REGISTER_SCRIPT(DissolveOut);

void DissolveEffect::Fields(FieldList& field) {
  field("duration", _duration);
  field("curve", _curve);
}

void DissolveEffect::Start(bool disableRootOnEnd) {
  // Stopping first keeps two routines from writing different values in the same frame.
  StopRoutines();
  StartRoutine(Run(disableRootOnEnd));
}

Routine DissolveEffect::Run(bool disableRootOnEnd) {
  // A duration of zero skips the loop, and with it the division, and goes straight to the final
  // value. With 0.35 seconds and frames of 0.1, the curve is read at about 0.29, 0.57, 0.86 and 1.
  for (float time = 0; time < _duration;) {
    time += FrameClock::Current().deltaTime();
    Apply(_curve.Evaluate(std::min(time / _duration, 1.f)));
    co_await NextFrame();
  }
  // Ends at exactly 1, even if the curve's last value differs.
  Apply(1);
  if (disableRootOnEnd) object().SetActive(false);
}

void DissolveSpritesAndHideGlyph::Play() {
  // Gathers again even when cached, so that a child's present active state counts if inactive ones
  // are left out.
  CacheChildren();
  if (_hideGlyphDuringEffect) {
    for (const auto& label : _labels) label->enabled(false);
  }
  Start(_disableRootOnEnd);
}

void DissolveSpritesAndHideGlyph::SetProgress(float progress) {
  Apply(std::clamp(progress, 0.f, 1.f));
}

void DissolveSpritesAndHideGlyph::CacheChildren() {
  _renderers.clear();
  _labels.clear();
  for (const Handle<Renderer>& renderer : object().GetAllInChildren<Renderer>()) {
    if (!_includeInactiveChildren && !renderer->object().activeInHierarchy()) continue;
    (dynamic_cast<Text*>(renderer.get()) ? _labels : _renderers).push_back(renderer);
  }
  _isCached = true;
}

void DissolveSpritesAndHideGlyph::Apply(float value) {
  if (!_isCached) CacheChildren();
  for (const auto& renderer : _renderers) {
    if (renderer) renderer->properties().SetFloat(kDissolve, value);
  }
}

void DissolveSpritesAndHideGlyph::Fields(FieldList& field) {
  DissolveEffect::Fields(field);
  field("includeInactiveChildren", _includeInactiveChildren);
  field("hideGlyphDuringEffect", _hideGlyphDuringEffect);
  field("disableRootOnEnd", _disableRootOnEnd);
}

void DissolveOut::Apply(float value) {
  object().Require<Renderer>().properties().SetFloat(kDissolve, value);
}

}  // namespace tessera
