/*
 * Host events queue up per finger, and `BeginFrame` moves at most one from each queue into the
 * frame that readers see. `isDown` and `position` follow the host at once, while the queue holds
 * what the frames have yet to show.
 */
#include "engine/ui/input.h"

#include <utility>

namespace engine {

void Input::Press(int fingerId, Vec2 position) {
  // Records the mouse position, and turns a repeated press into a move.
  Move(fingerId, position);
  Finger& finger = _fingers[fingerId];
  if (std::exchange(finger.isDown, true)) return;
  finger.position = position;
  finger.pending.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(int fingerId, Vec2 position) {
  if (fingerId == 0) _mousePosition = position;
  Finger& finger = _fingers[fingerId];
  if (!finger.isDown || std::exchange(finger.position, position) == position) return;
  // Successive moves merge into the latest, so a fast finger does not build up a backlog of
  // frames.
  if (!finger.pending.empty() && finger.pending.back().phase == TouchPhase::Moved) {
    finger.pending.pop_back();
  }
  finger.pending.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::Release(int fingerId, Vec2 position) {
  // A release at a new place first queues a move there, so the release comes a frame after it.
  Move(fingerId, position);
  Finger& finger = _fingers[fingerId];
  if (std::exchange(finger.isDown, false)) {
    finger.pending.push_back({fingerId, TouchPhase::Ended, position});
  }
}

void Input::CancelTouches() {
  for (auto& [fingerId, finger] : _fingers) {
    if (std::exchange(finger.isDown, false)) {
      finger.pending.push_back({fingerId, TouchPhase::Canceled, finger.position});
    }
  }
}

void Input::BeginFrame() {
  _touches.clear();
  for (auto& [fingerId, finger] : _fingers) {
    if (!finger.pending.empty()) {
      _touches.push_back(finger.pending.front());
      finger.pending.pop_front();
    } else if (finger.isDown) {
      _touches.push_back({fingerId, TouchPhase::Stationary, finger.position});
    }
  }
  // A lifted finger stays until its queue has drained, or its release would be lost.
  std::erase_if(_fingers, [](const auto& entry) {
    return !entry.second.isDown && entry.second.pending.empty();
  });
  _wheel = std::exchange(_pendingWheel, Vec2(0));
  _typedText = std::exchange(_pendingText, {});
}

void Input::BeginExtraPass() {
  // Lifted touches go first; marking them stationary would make them look held.
  std::erase_if(_touches, [](const Touch& touch) { return touch.isLifted(); });
  for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
  _wheel = Vec2(0);
  _typedText.clear();
}

}  // namespace engine
