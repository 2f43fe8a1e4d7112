/*
 * Turns pointer events into a drag in world space. A press stores the gap between the object and
 * the finger, and each later event adds that gap to the finger's new world point, so the object
 * keeps its place under the finger. The press has to come first, because drags and releases do
 * nothing until it has set `_isDragging`.
 */
#include "app/input/drag_handler.h"

#include "app/util/debug.h"
#include "engine/scene/scene_object.h"

namespace tessera {

using namespace engine;

namespace {

void Trace(std::string_view label, Vec3 v) {
  Debug::Error("{}: ({:.2f}, {:.2f}, {:.2f})", label, v.x, v.y, v.z);
}

}  // namespace

REGISTER_SCRIPT(DragHandler);

void DragHandler::OnPointerDown(const PointerEvent& event) {
  const auto world = _isCanDrag ? WorldPointOf(event) : std::nullopt;
  if (!world) return;
  _isDragging = true;
  const Vec3 position = object().position();
  // With the object at (5, 2) and the finger at (4, 1) the offset is (1, 1, 0); a finger at (6, 1)
  // then gives (7, 2).
  _dragOffset = Vec3(Vec2(position) - *world, 0);
  Trace("begin drag", position);
  Trace("begin offset", _dragOffset);
  _listener->OnDragBegin(position, _dragOffset);
}

void DragHandler::OnDrag(const PointerEvent& event) {
  const auto world = _isDragging ? WorldPointOf(event) : std::nullopt;
  if (!world) return;
  const Vec3 position = DraggedTo(*world);
  Trace("on drag", position);
  Trace("on drag offset", _dragOffset);
  // `IDragListener` has no object of its own, so the listener must also be a `Script`; otherwise
  // this cast throws `std::bad_cast`.
  dynamic_cast<Script&>(*_listener).object().position(position);
  _listener->OnDrag(position, _dragOffset, object().position());
}

void DragHandler::OnPointerUp(const PointerEvent& event) {
  const auto world = _isDragging ? WorldPointOf(event) : std::nullopt;
  if (!world) return;
  _isDragging = false;
  const Vec3 position = DraggedTo(*world);
  Trace("end drag", position);
  Trace("end drag offset", _dragOffset);
  _listener->OnDragEnd(position, _dragOffset, object().position());
}

std::optional<Vec2> DragHandler::WorldPointOf(const PointerEvent& event) const {
  if (_mainCamera) return _mainCamera->ScreenToWorld(event.position);
  Logger::Error("DragHandler: main camera is null");
  return std::nullopt;
}

Vec3 DragHandler::DraggedTo(Vec2 world) const {
  return {world + Vec2(_dragOffset), object().position().z};
}

}  // namespace tessera
