// Lets a finger drag an object through the world. The game does not use it: cards are dragged by
// logics.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace tessera {

class IDragListener {
 public:
  using Vec3 = engine::Vec3;

  virtual void OnDragBegin(Vec3 position, Vec3 offset) = 0;
  virtual void OnDrag(Vec3 newPosition, Vec3 offset, Vec3 oldPosition) = 0;
  virtual void OnDragEnd(Vec3 endPosition, Vec3 offset, Vec3 oldPosition) = 0;

 protected:
  ~IDragListener() = default;
};

// Moves the object of the script "_listenerBehaviour", and tells that script.
class DragHandler final : public engine::Script,
                          public engine::PressTarget,
                          public engine::DragTarget {
 public:
  bool isDragging() const { return _isDragging; }
  void SetCanDrag(bool value) { _isCanDrag = value; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void Fields(engine::FieldList& field) override { field("_listenerBehaviour", _listener); }
  void OnCreate() override { _mainCamera = engine::Camera::Main(); }

  // Nothing, and an error line, without a camera.
  std::optional<engine::Vec2> WorldPointOf(const engine::PointerEvent& event) const;
  engine::Vec3 DraggedTo(engine::Vec2 world) const;

  engine::Handle<IDragListener> _listener;
  engine::Handle<engine::Camera> _mainCamera;
  engine::Vec3 _dragOffset{0};
  bool _isCanDrag = true;
  bool _isDragging = false;
};

}  // namespace tessera
