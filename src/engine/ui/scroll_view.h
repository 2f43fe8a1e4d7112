// Lets the player move content that is larger than its viewport, by dragging or with the wheel. It
// clips the viewport and takes touches anywhere on its own rectangle. A list is:
//
//   { "ScrollView": {}, "children": [
//     { "RectTransform": { "anchor": "StretchTop" }, "VerticalLayoutGroup": { "spacing": 20 },
//       "ContentSizeFitter": { "height": true } } ] }
//
//   content     the object that moves, whose parent is the viewport; the first child unless named
//   horizontal  true to scroll sideways instead of up and down
#pragma once

#include <optional>

#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace engine {

class ScrollView final : public UiScript<>, public DragTarget, public WheelTarget {
 public:
  RectTransform& content() const;
  RectTransform& viewport() const { return RectTransform::Of(*content().object().parent()); }

  // 0 shows the content's left or bottom end and 1 its right or top end; it passes them while the
  // content is pulled beyond. Setting it stops the content.
  float normalizedPosition() const;
  void normalizedPosition(float value);

  void Fields(FieldList& field) override;

 private:
  // The values of the content's anchored position between which it covers the viewport.
  struct Range {
    float low;
    float high;

    float Excess(float position) const { return position - glm::clamp(position, low, high); }
  };

  struct Drag {
    int pointerId;
    // From the finger to where the content would be without resistance at the ends.
    float offset;
    float lastPosition;
  };

  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnGrab(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  void Coast(float seconds);

  int axis() const { return _horizontal ? kAxisX : kAxisY; }
  Range range() const;
  float position() const { return content().anchoredPosition()[axis()]; }
  void position(float value);
  float Along(const PointerEvent& event) const;

  mutable Handle<RectTransform> _content;
  bool _horizontal = false;
  std::optional<Drag> _drag;
  float _velocity = 0;
};

}  // namespace engine
