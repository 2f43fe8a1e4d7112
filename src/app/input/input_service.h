// Follows one finger at a time and tells presses, releases and clicks apart.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

namespace tessera {

class IInputService {
 public:
  virtual ~IInputService() = default;

  // In screen pixels. It stays where the last touch ended.
  virtual engine::Vec2 pointerScreenPos() const = 0;
  virtual bool pointerDownThisFrame() const = 0;
  virtual bool pointerUpThisFrame() const = 0;
  virtual bool isPointerHeld() const = 0;
  virtual bool clickThisFrame() const = 0;

  // Once a frame, before the others are read.
  virtual void Update() = 0;
};

// Keeps its list of hits between tests.
class UiRaycastBlocker {
 public:
  bool IsPointerOverBlockingUI(engine::Vec2 screenPos);

 private:
  std::vector<engine::RaycastHit> _results;
};

// A touch that begins over blocking UI reports nothing for its whole life. One that vanishes is
// released without a click.
class LegacyInputService final : public IInputService {
 public:
  static constexpr float kDragThresholdPx = 20;
  static constexpr double kMaxClickTime = 1;

  engine::Vec2 pointerScreenPos() const override { return _position; }
  bool pointerDownThisFrame() const override { return _frame.down; }
  bool pointerUpThisFrame() const override { return _frame.up; }
  bool isPointerHeld() const override { return _frame.held; }
  bool clickThisFrame() const override { return _frame.click; }

  void Update() override;

  // At the mouse position; logs each hit.
  static bool IsPointerOverUI_Raycast();
  // Of the first touch.
  static bool IsPointerOverUI();

 private:
  struct Report {
    bool down = false;
    bool up = false;
    bool held = false;
    bool click = false;
  };

  struct Press {
    int fingerId;
    engine::Vec2 downPos;
    double downTime;
    bool startedOverUI;
    bool dragging = false;
  };

  void TrackNewTouch();
  Report Follow(Press& press, const engine::Touch& touch);

  UiRaycastBlocker _blocker;
  std::optional<Press> _tracked;
  engine::Vec2 _position{0};
  Report _frame;
};

}  // namespace tessera
