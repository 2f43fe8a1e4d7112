/*
 * Each frame, the phase of a touch leads to `Begin`, `Move` or `Lift`, and the wheel goes straight
 * to its receivers. The receivers of a press and of a drag are looked up when the finger goes down
 * and kept in `_pointers`, so later events reach the same objects wherever the finger goes. Hit
 * testing walks the scene in drawing order and reverses the result, and just the frontmost hit
 * counts.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Back to front, as they are drawn.
void CollectHits(SceneObject& object, Vec2 position, bool isInteractable,
                 std::vector<RaycastHit>& hits) {
  // Each early return here drops the children too, so an inactive object, a group that lets
  // touches through or a missed clip rules out its whole branch.
  if (!object.activeSelf()) return;
  if (const auto* group = GetEnabled<CanvasGroup>(object)) {
    if (!group->blocksRaycasts()) return;
    // One group that is not interactable settles it for everything below; a nested group cannot
    // turn it back on.
    isInteractable = isInteractable && group->interactable();
  }
  const auto* clip = GetEnabled<RectClip>(object);
  if (clip && !clip->rectTransform().Contains(position)) return;

  auto* graphic = GetEnabled<Graphic>(object);
  if (graphic && graphic->raycastTarget() && graphic->rectTransform().Contains(position)) {
    hits.push_back({&object, graphic, isInteractable});
  }
  for (const auto& child : object.children()) CollectHits(*child, position, isInteractable, hits);
}

}  // namespace

template <class Target>
template <class Call, class Argument>
void EventSystem::Receivers<Target>::Send(Call call, const Argument& argument) const {
  for (const Handle<Target>& script : scripts) {
    // The handle is tested right before its call, since an earlier receiver may have destroyed
    // this script. `isRunning` is not asked again, so a script stopped after the press still gets
    // its up.
    if (script) Guarded("a pointer event", [&] { (*script.*call)(argument); });
  }
}

template <class Target>
EventSystem::Receivers<Target> EventSystem::ReceiversAt(Vec2 position) const {
  std::vector<RaycastHit> hits;
  Raycast(position, hits);
  // A front hit that is not interactable ends the search here, so the touch does not fall through
  // to what lies behind.
  if (hits.empty() || !hits.front().isInteractable) return {};

  for (SceneObject* object = hits.front().object.get(); object; object = object->parent()) {
    Receivers<Target> receivers{object, {}};
    for (const auto& script : object->scripts()) {
      auto* target = dynamic_cast<Target*>(script.get());
      // Scripts of the same object that take the event all get it; the walk upwards stops at the
      // first object that has one.
      if (target && script->isRunning()) receivers.scripts.emplace_back(target);
    }
    if (!receivers.scripts.empty()) return receivers;
  }
  return {};
}

void EventSystem::Process() {
  const Input& input = Input::Current();
  for (const Touch& touch : input.touches()) {
    if (touch.phase == TouchPhase::Began) Begin(touch);
    // Looked up after `Begin`, so a new touch is found at once. A finger whose press was not seen
    // here is skipped.
    const auto pointer = _pointers.find(touch.fingerId);
    if (pointer == _pointers.end()) continue;
    if (touch.phase == TouchPhase::Moved) Move(pointer->second, touch.position);
    // The entry leaves the map before the callbacks run, so during them `IsPointerOverUi` is
    // already false for this finger.
    if (touch.isLifted())
      Lift(_pointers.extract(pointer).mapped(), touch.phase == TouchPhase::Ended);
  }
  if (input.wheel() != Vec2(0)) {
    ReceiversAt<WheelTarget>(input.mousePosition()).Send(&WheelTarget::OnWheel, input.wheel());
  }
}

void EventSystem::Raycast(Vec2 position, std::vector<RaycastHit>& hits) const {
  hits.clear();
  for (const Handle<Canvas>& canvas : Scene::Current().root().GetAllInChildren<Canvas>()) {
    if (canvas->isRunning()) CollectHits(canvas->object(), position, true, hits);
  }
  std::ranges::reverse(hits);
}

bool EventSystem::IsPointerOverUi(int fingerId) const {
  const auto pointer = _pointers.find(fingerId);
  std::vector<RaycastHit> hits;
  // A finger that is not down, such as a hovering mouse, leaves `hits` empty. Hits that are not
  // interactable count as well.
  if (pointer != _pointers.end()) Raycast(pointer->second.event.position, hits);
  return !hits.empty();
}

void EventSystem::Begin(const Touch& touch) {
  // Press and drag are searched separately and may land on different objects, such as a button and
  // the list around it.
  const Pointer& pointer =
      _pointers[touch.fingerId] = {.event = {touch.fingerId, touch.position, touch.position},
                                   .press = ReceiversAt<PressTarget>(touch.position),
                                   .drag = ReceiversAt<DragTarget>(touch.position)};
  pointer.press.Send(&PressTarget::OnPointerDown, pointer.event);
  pointer.drag.Send(&DragTarget::OnGrab, pointer.event);
}

void EventSystem::Move(Pointer& pointer, Vec2 position) {
  // Stored even when nothing takes the drag, because `Lift` and `IsPointerOverUi` read it.
  pointer.event.position = position;
  if (!pointer.drag.object) return;
  if (!pointer.isDragging) {
    const float distance = glm::distance(position, pointer.event.pressPosition);
    // At a density of 3 the drag starts 30 pixels from the press. Once it has started, smaller
    // distances no longer matter.
    if (distance < kDragThreshold * Screen::Current().density()) return;
    pointer.isDragging = true;
    if (pointer.press.object != pointer.drag.object) {
      // Emptying `press` keeps `Lift` from sending a second up or a click.
      std::exchange(pointer.press, {}).Send(&PressTarget::OnPointerUp, pointer.event);
    }
    pointer.drag.Send(&DragTarget::OnBeginDrag, pointer.event);
  }
  pointer.drag.Send(&DragTarget::OnDrag, pointer.event);
}

void EventSystem::Lift(const Pointer& pointer, bool mayClick) {
  // Asked before the up, which may change the look of the object and with it its shape.
  const auto under = ReceiversAt<PressTarget>(pointer.event.position);
  pointer.press.Send(&PressTarget::OnPointerUp, pointer.event);
  // After a drag has taken over, `press.object` is empty. It then matches only an empty `under`,
  // which has no scripts to click.
  if (mayClick && under.object == pointer.press.object) {
    under.Send(&PressTarget::OnPointerClick, pointer.event);
  }
  // Sent for a cancelled touch as well, so a drag that began also ends.
  if (pointer.isDragging) pointer.drag.Send(&DragTarget::OnEndDrag, pointer.event);
}

}  // namespace engine
