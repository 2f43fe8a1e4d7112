/*
 * Follows one touch from its beginning until it lifts or vanishes, and sums up each frame in a
 * `Report` that the getters read. `Update` picks up a new touch only while none is tracked, so
 * further fingers are ignored meanwhile. A touch is followed in the very frame it is picked up,
 * which is how its press gets reported.
 */
#include "app/input/input_service.h"

#include <algorithm>

#include "app/util/debug.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/scene_object.h"

namespace tessera {

using namespace engine;

// The event system reports only raycast targets under a canvas, and each of those blocks.
bool UiRaycastBlocker::IsPointerOverBlockingUI(Vec2 screenPos) {
  if (!EventSystem::Exists()) return false;
  EventSystem::Current().Raycast(screenPos, _results);
  return !_results.empty();
}

void LegacyInputService::Update() {
  // Down, up and click last one frame because the report starts empty each time; held has to be
  // earned anew.
  _frame = {};
  if (!_tracked) TrackNewTouch();
  if (!_tracked) return;

  const auto touches = Input::Current().touches();
  const auto touch = std::ranges::find(touches, _tracked->fingerId, &Touch::fingerId);
  const bool hasVanished = touch == touches.end();
  if (!_tracked->startedOverUI) {
    _frame = hasVanished ? Report{.up = true} : Follow(*_tracked, *touch);
  }
  // The vanished test must stay first, as `touch` is then the end iterator and must not be
  // dereferenced. A touch that began over UI is dropped here too, which frees the tracker for the
  // next one.
  if (hasVanished || touch->isLifted()) _tracked.reset();
}

void LegacyInputService::TrackNewTouch() {
  const auto touches = Input::Current().touches();
  const auto touch = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
  if (touch == touches.end()) return;
  _tracked = Press{.fingerId = touch->fingerId,
                   .downPos = touch->position,
                   .downTime = FrameClock::Current().unscaledTime(),
                   .startedOverUI = _blocker.IsPointerOverBlockingUI(touch->position)};
}

LegacyInputService::Report LegacyInputService::Follow(Press& press, const Touch& touch) {
  _position = touch.position;
  if (touch.isLifted()) {
    const bool wasBrief = FrameClock::Current().unscaledTime() - press.downTime <= kMaxClickTime;
    return {.up = true, .click = wasBrief && !press.dragging};
  }
  // Stays set for the rest of the press: a finger that moves 25 pixels away and comes back no
  // longer clicks. One that stays within 20 pixels and lifts after 0.4 seconds does.
  if (glm::distance(_position, press.downPos) >= kDragThresholdPx) press.dragging = true;
  return {.down = touch.phase == TouchPhase::Began, .held = true};
}

bool LegacyInputService::IsPointerOverUI_Raycast() {
  if (!EventSystem::Exists()) return false;
  std::vector<RaycastHit> hits;
  EventSystem::Current().Raycast(Input::Current().mousePosition(), hits);
  for (const RaycastHit& hit : hits) Debug::BrightLog("r:{}", hit.object->name());
  return !hits.empty();
}

bool LegacyInputService::IsPointerOverUI() {
  const auto touches = Input::Current().touches();
  return EventSystem::Exists() && !touches.empty() &&
         EventSystem::Current().IsPointerOverUi(touches.front().fingerId);
}

}  // namespace tessera
