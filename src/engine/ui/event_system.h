// Turns the touches of the frame into presses, clicks and drags on UI objects. An event goes to the
// nearest object, from the graphic that was hit upwards, that has a running script for it.
#pragma once

#include <map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

class Graphic;
class SceneObject;
struct Touch;

// Positions are screen pixels.
struct PointerEvent {
  // The finger; the mouse is 0.
  int pointerId = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
};

// A script that takes presses. Every down is followed by its up, even if the script has stopped
// running; the click follows the up when the finger is lifted over the same object.
class PressTarget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressTarget() = default;
};

// A script that takes drags. A drag ends the press of any other object, without a click.
class DragTarget {
 public:
  // A finger went down, and may or may not go on to drag.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragTarget() = default;
};

class WheelTarget {
 public:
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelTarget() = default;
};

struct RaycastHit {
  Handle<SceneObject> object;
  Handle<Graphic> graphic;
  // False below a canvas group that is not interactable: the hit then only blocks.
  bool isInteractable = true;
};

// Needs `Input`, `Screen` and a `Scene`.
class EventSystem : public Service<EventSystem> {
 public:
  // How far a finger moves, in points of the window system, before it drags.
  static constexpr float kDragThreshold = 10;

  // Delivers the events of the frame; the host calls it once, after `Input::BeginFrame`.
  void Process();

  // Replaces `hits` with the raycast targets at a screen position, the frontmost first.
  void Raycast(Vec2 position, std::vector<RaycastHit>& hits) const;
  // Whether that finger is down over a raycast target.
  bool IsPointerOverUi(int fingerId) const;

 private:
  template <class Target>
  struct Receivers {
    Handle<SceneObject> object;
    std::vector<Handle<Target>> scripts;

    template <class Call, class Argument>
    void Send(Call call, const Argument& argument) const;
  };

  struct Pointer {
    PointerEvent event;
    Receivers<PressTarget> press;
    Receivers<DragTarget> drag;
    bool isDragging = false;
  };

  template <class Target>
  Receivers<Target> ReceiversAt(Vec2 position) const;

  void Begin(const Touch& touch);
  void Move(Pointer& pointer, Vec2 position);
  void Lift(const Pointer& pointer, bool mayClick);

  std::map<int, Pointer> _pointers;
};

}  // namespace engine
