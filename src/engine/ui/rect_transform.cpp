/*
 * Works out the rectangles of a tree of UI objects on demand. Changing anchors, pivot or size only
 * marks the topmost rectangle stale; UpdateLayout, which the layout-dependent getters call first,
 * lays the tree out again from there if the mark is set. LayOutWithin turns anchors into a size
 * and an origin, and Place stores them and goes down to the children. Template values take another
 * path: Adopt turns them into this state when an instance is copied.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

Rect AnchorsOf(Anchor anchor) {
  constexpr float kMiddle = 0.5f;
  const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
  switch (anchor) {
    case Anchor::Center: return point(kMiddle, kMiddle);
    case Anchor::Top: return point(kMiddle, 1);
    case Anchor::Bottom: return point(kMiddle, 0);
    case Anchor::Left: return point(0, kMiddle);
    case Anchor::Right: return point(1, kMiddle);
    case Anchor::TopLeft: return point(0, 1);
    case Anchor::TopRight: return point(1, 1);
    case Anchor::BottomLeft: return point(0, 0);
    case Anchor::BottomRight: return point(1, 0);
    case Anchor::StretchTop: return {{0, 1}, {1, 1}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    case Anchor::StretchX: return {{0, kMiddle}, {1, kMiddle}};
    case Anchor::StretchY: return {{kMiddle, 0}, {kMiddle, 1}};
    case Anchor::Fill: break;
  }
  return {{0, 0}, {1, 1}};
}

}  // namespace

REGISTER_SCRIPT(RectTransform);

// A stretched anchor gets the middle of its line: StretchTop spans (0, 1) to (1, 1), so its pivot
// is (0.5, 1).
Vec2 PivotOf(Anchor anchor) { return AnchorsOf(anchor).center(); }

RectTransform& RectTransform::Of(SceneObject& object) {
  RectTransform* found = object.Get<RectTransform>();
  return found ? *found : object.Add<RectTransform>();
}

void RectTransform::anchor(Anchor preset) {
  anchorMin(AnchorsOf(preset).min);
  anchorMax(AnchorsOf(preset).max);
  pivot(PivotOf(preset));
}

Rect RectTransform::rect() const {
  UpdateLayout();
  return _rect;
}

Affine RectTransform::localToWorld() const {
  UpdateLayout();
  return object().localToWorld();
}

void RectTransform::position(Vec3 world) {
  // Brings the origins set by the layout up to date before the world position is turned into a
  // local one.
  UpdateLayout();
  object().position(world);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  // Has to come before `_rect` is read, since this call is what refreshes it.
  const Affine toWorld = localToWorld();
  const auto corner = [&](float x, float y) { return toWorld.Apply(Vec3(x, y, 0)); };
  return {corner(_rect.min.x, _rect.min.y), corner(_rect.min.x, _rect.max.y),
          corner(_rect.max.x, _rect.max.y), corner(_rect.max.x, _rect.min.y)};
}

// Edges count on the low sides only, so that neighbours leave no gap and do not overlap. What is
// scaled to nothing contains nothing.
bool RectTransform::Contains(Vec2 world) const {
  const Affine toLocal = localToWorld().Inverse();
  const Vec2 point = toLocal.Apply(world);
  return toLocal.xAxis != Vec2(0) && point.x >= _rect.min.x && point.x < _rect.max.x &&
         point.y >= _rect.min.y && point.y < _rect.max.y;
}

void RectTransform::UpdateLayout() const {
  RectTransform& root = Root();
  // Comes before the flag is read, so that a mark set while fitting is dealt with in this same
  // call.
  if (root._canvas) root._canvas->FitToScreen();
  // The flag is cleared before the pass, not after it. A getter called during the pass then does
  // not start another, and a mark set meanwhile is kept for the next call.
  if (std::exchange(root._isStale, false)) LayOutWithin(root.object(), Rect{});
}

void RectTransform::Fields(FieldList& field) {
  field("anchor", _authored.anchor);
  field("anchorMin", _authored.anchorMin);
  field("anchorMax", _authored.anchorMax);
  field("pivot", _authored.pivot);
  field("position", _authored.position);
  field("size", _authored.size);
  field("inset", _authored.inset);
}

void RectTransform::OnCopy(const Script& original) {
  const auto& source = static_cast<const RectTransform&>(original);
  _anchors = source._anchors;
  _pivot = source._pivot;
  _sizeDelta = source._sizeDelta;
  // Emptied once applied. With nothing authored, Adopt keeps the state copied above, so an inset
  // is not taken off the size a second time.
  Adopt(std::exchange(_authored, {}));
}

// With a rectangle above this one, those below already share its root, and their cached `_root`
// stays right.
void RectTransform::OnCreate() {
  // Rectangles below may have been roots until now.
  &Root() == this ? OnParentChanged() : InvalidateLayout();
}

void RectTransform::OnParentChanged() {
  // A cached root may no longer be the topmost rectangle. Root() looks it up anew and marks what
  // it finds stale.
  for (const auto& below : object().GetAllInChildren<RectTransform>()) below->_root = nullptr;
  InvalidateLayout();
}

void RectTransform::Adopt(const Authored& authored) {
  // A size alone implies Center. With neither a name, nor a size, nor explicit anchors, the
  // anchors stay as they were, which is the whole parent by default.
  if (authored.anchor || (authored.size && !authored.anchorMin && !authored.anchorMax)) {
    _anchors = AnchorsOf(authored.anchor.value_or(Anchor::Center));
    _pivot = _anchors.center();
  }
  _anchors = {authored.anchorMin.value_or(_anchors.min), authored.anchorMax.value_or(_anchors.max)};
  _pivot = authored.pivot.value_or(_pivot);
  _sizeDelta = authored.size.value_or(_sizeDelta);

  Vec2 position = authored.position.value_or(anchoredPosition());
  const Vec4 inset = authored.inset.value_or(Vec4(0));
  // An inset shrinks a stretched axis but only moves a fixed one. StretchTop with 40 left and
  // right gets 80 taken off its width and, its pivot being in the middle, does not move: 40 * 0.5
  // - 40 * 0.5. TopLeft with 10 all round keeps its size and moves by (10, -10).
  for (const int axis : {kAxisX, kAxisY}) {
    const float low = inset[axis];
    const float high = inset[axis + 2];
    if (IsStretched(axis)) _sizeDelta[axis] -= low + high;
    position[axis] += low * (1 - _pivot[axis]) - high * _pivot[axis];
  }
  anchoredPosition(position);
}

void RectTransform::Change(Vec2& property, Vec2 value) {
  if (std::exchange(property, value) != value) InvalidateLayout();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first because the position is worked out from the new one. Offsets (10, 10) and
  // (110, 60) with a central pivot give the size (100, 50) and the position (60, 35).
  sizeDelta(max - min);
  anchoredPosition(min + _sizeDelta * _pivot);
}

RectTransform& RectTransform::Root() const {
  // The search goes up by recursion, so the rectangles passed on the way cache the same root.
  if (!_root) {
    const SceneObject* parent = object().parent();
    const RectTransform* above = parent ? parent->GetInParents<RectTransform>() : nullptr;
    _root = above ? &above->Root() : object().Get<RectTransform>();
    // A newcomer may be read before its creation is announced.
    _root->_isStale = true;
  }
  return *_root;
}

// An object without a rectangle hands its parent's on.
void RectTransform::LayOutWithin(SceneObject& object, const Rect& parent) {
  RectTransform* self = object.Get<RectTransform>();
  if (!self) {
    for (const auto& child : object.children()) LayOutWithin(*child, parent);
    return;
  }
  const Vec2 span = parent.size() * self->_anchors.size();
  // The pivot's place between the anchors. In a parent from -500 to 500, full stretch with a
  // central pivot and a size delta of -80 gives the span 1000, the origin 0 and the width 920
  // before fitting.
  const Vec2 origin = parent.min + parent.size() * self->_anchors.min + span * self->_pivot;
  self->Place(origin, FittedSize(*self, span + self->_sizeDelta));
}

void RectTransform::Place(Vec2 origin, Vec2 size) {
  size = glm::max(size, Vec2(0));
  object().layoutOrigin(origin);
  // Measured from the pivot: 100 by 50 with a central pivot runs from (-50, -25) to (50, 25). The
  // group and the children below need it set.
  _rect = {-size * _pivot, size * (1.f - _pivot)};

  const LayoutGroup* group = GetEnabled<LayoutGroup>(object());
  if (group) group->Arrange(_rect);
  for (const auto& child : object().children()) {
    // Children that the group arranges are left to it; others follow their own anchors.
    if (!group || !LayoutGroup::Arranges(*child)) LayOutWithin(*child, _rect);
  }
}

}  // namespace engine
