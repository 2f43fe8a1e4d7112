// The rectangle of a UI object, tied by its anchors to the nearest rectangle above it. Its pivot is
// the object's origin. Every getter answers with the layout up to date. In a template:
//
//   "RectTransform": { "anchor": "TopLeft", "position": [40, -40], "size": [120, 120] }
//   "RectTransform": { "anchor": "StretchTop", "size": [0, 200], "inset": [40, 0, 40, 0] }
//
//   anchor    a name of `Anchor`, which also sets the pivot; "Center" if there is a size, else
//   "Fill" size      [width, height]; on a stretched axis, what it adds to the span between the
//   anchors position  of the pivot, from the anchor; x to the right, y up inset     [left, bottom,
//   right, top], or one number: the distance to keep from the anchored edges anchorMin, anchorMax,
//   pivot   fractions from the bottom left, for what no name covers
//
// A UI script on an object without a `RectTransform` adds one that fills the parent.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Canvas;

enum class Anchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,
  // Along one edge.
  StretchTop,
  StretchBottom,
  StretchLeft,
  StretchRight,
  // Through the middle.
  StretchX,
  StretchY
};
constexpr auto EnumNames(Anchor) {
  return std::to_array<std::string_view>({"Center", "Top", "Bottom", "Left", "Right", "TopLeft",
                                          "TopRight", "BottomLeft", "BottomRight", "Fill",
                                          "StretchTop", "StretchBottom", "StretchLeft",
                                          "StretchRight", "StretchX", "StretchY"});
}

// The middle of the anchors, in fractions from the bottom left.
Vec2 PivotOf(Anchor anchor);

class RectTransform final : public Script {
 public:
  // The object's own, which is added if there is none.
  static RectTransform& Of(SceneObject& object);

  // Sets both anchors and the pivot.
  void anchor(Anchor preset);
  Vec2 anchorMin() const { return _anchors.min; }
  void anchorMin(Vec2 value) { Change(_anchors.min, value); }
  Vec2 anchorMax() const { return _anchors.max; }
  void anchorMax(Vec2 value) { Change(_anchors.max, value); }
  Vec2 pivot() const { return _pivot; }
  void pivot(Vec2 value) { Change(_pivot, value); }
  bool IsStretched(int axis) const { return _anchors.min[axis] != _anchors.max[axis]; }

  // The size beyond the span between the anchors.
  Vec2 sizeDelta() const { return _sizeDelta; }
  void sizeDelta(Vec2 value) { Change(_sizeDelta, value); }

  // The object's local position. Under a layout group it is measured from the place given there.
  Vec2 anchoredPosition() const { return object().localPosition(); }
  void anchoredPosition(Vec2 value) { object().localPosition({value, object().localPosition().z}); }

  // From each anchor to its corner. Setting one leaves the other corner where it is.
  Vec2 offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
  void offsetMin(Vec2 value) { SetOffsets(value, offsetMax()); }
  Vec2 offsetMax() const { return anchoredPosition() + _sizeDelta * (1.f - _pivot); }
  void offsetMax(Vec2 value) { SetOffsets(offsetMin(), value); }

  // In the object's own space.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }

  // Under a canvas, the world is the screen in pixels.
  Affine localToWorld() const;
  Vec3 position() const { return localToWorld().origin; }
  void position(Vec3 world);
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> worldCorners() const;
  Vec2 WorldToLocal(Vec2 world) const { return localToWorld().Inverse().Apply(world); }
  bool Contains(Vec2 world) const;

  // Has the layout redone before anything of it is next read or drawn.
  void InvalidateLayout() const { Root()._isStale = true; }
  void UpdateLayout() const;

  void Fields(FieldList& field) override;

 private:
  friend class Canvas;
  friend class LayoutGroup;

  // What a template says. Each instance turns it into its own state.
  struct Authored {
    std::optional<Anchor> anchor;
    std::optional<Vec2> anchorMin, anchorMax, pivot, position, size;
    std::optional<Vec4> inset;
  };

  void OnCopy(const Script& original) override;
  void OnCreate() override;
  void OnEnable() override { InvalidateLayout(); }
  void OnDisable() override { InvalidateLayout(); }
  void OnChildrenChanged() override { InvalidateLayout(); }
  void OnParentChanged() override;

  void Adopt(const Authored& authored);
  void Change(Vec2& property, Vec2 value);
  void SetOffsets(Vec2 min, Vec2 max);
  RectTransform& Root() const;

  static void LayOutWithin(SceneObject& object, const Rect& parent);
  void Place(Vec2 origin, Vec2 size);

  Authored _authored;
  Rect _anchors{Vec2(0), Vec2(1)};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
  Rect _rect;

  // Layout runs from the topmost rectangle, which alone uses `_isStale` and `_canvas`.
  mutable Handle<RectTransform> _root;
  Handle<Canvas> _canvas;
  bool _isStale = true;
};

// A script that works on its object's rectangle and may bear on the layout. An override of a
// life-cycle call calls this class's first.
template <class Base = Script>
class UiScript : public Base {
 public:
  RectTransform& rectTransform() const {
    if (!_rectTransform) _rectTransform = &RectTransform::Of(this->object());
    return *_rectTransform;
  }

 protected:
  void OnCreate() override {
    Base::OnCreate();
    InvalidateLayout();
  }
  void OnEnable() override {
    Base::OnEnable();
    InvalidateLayout();
  }
  void OnDisable() override {
    Base::OnDisable();
    InvalidateLayout();
  }

  void InvalidateLayout() const { rectTransform().InvalidateLayout(); }

 private:
  mutable Handle<RectTransform> _rectTransform;
};

}  // namespace engine
