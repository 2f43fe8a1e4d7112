/*
 * Moves a content rectangle along one axis of its viewport by changing its anchored position. A
 * drag places the content directly, while LateUpdate measures its speed; once the finger is gone,
 * Coast lets it glide on at that speed or springs it back from beyond an end. The range of
 * positions that keeps the viewport covered is worked out afresh at each use, so a change of
 * layout needs no notice here.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Rates are per second, distances in units of the canvas.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kVelocityTrackingRate = 25;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;
constexpr float kLongestStretch = 400;
constexpr float kWheelStep = 160;

// How far the content follows a finger that is `pull` beyond the end, and the reverse.
float Stretch(float pull) { return pull / (1 + std::abs(pull) / kLongestStretch); }
// Undoes Stretch: a pull of 400 shows as 200, and Pull(200) is 400 again. The floor of 0.1 keeps
// the divisor above zero for a stretch of 400 or more, so the inverse is exact only up to 360.
float Pull(float stretch) {
  return stretch / std::max(1 - std::abs(stretch) / kLongestStretch, 0.1f);
}

}  // namespace

REGISTER_SCRIPT(ScrollView);

RectTransform& ScrollView::content() const {
  // Without a named content there has to be a child by the first call, as the result is a
  // reference.
  if (!_content && !object().children().empty()) {
    _content = &RectTransform::Of(*object().children().front());
  }
  return *_content;
}

// Content that fits rests at the top or left, and counts as showing that end.
float ScrollView::normalizedPosition() const {
  const auto [low, high] = range();
  if (high - low < kRestingDistance) return _horizontal ? 0 : 1;
  return (high - position()) / (high - low);
}

void ScrollView::normalizedPosition(float value) {
  const auto [low, high] = range();
  // The ends are swapped because a higher position shows more of the left or bottom: 0 gives
  // `high`, 1 gives `low`.
  position(std::lerp(high, low, value));
  _velocity = 0;
}

void ScrollView::Fields(FieldList& field) {
  field("content", _content);
  field("horizontal", _horizontal);
}

void ScrollView::OnCreate() {
  UiScript::OnCreate();
  SceneObject& window = viewport().object();
  if (!window.Get<RectClip>()) window.Add<RectClip>();
  // The invisible image gives the object a graphic of its own, so that touches between the items
  // count too.
  if (!object().Get<Graphic>()) object().Add<Image>().alpha(0);
}

void ScrollView::OnDisable() {
  UiScript::OnDisable();
  // A drag left over here would shut out new ones, since OnBeginDrag ignores a second finger.
  _drag.reset();
  _velocity = 0;
}

void ScrollView::LateUpdate() {
  const float seconds = FrameClock::Current().unscaledDeltaTime();
  // The time is a divisor below. It is unscaled, so scrolling goes on while game time is stopped.
  if (seconds <= 0 || !_content) return;
  if (!_drag) return Coast(seconds);
  const float speed = (position() - std::exchange(_drag->lastPosition, position())) / seconds;
  // Smooths the speed independently of the frame rate. At 60 frames a second about 66% of the old
  // value stays. A finger held still before release lets it fade, so the content is not flung.
  _velocity = std::lerp(speed, _velocity, std::exp(-kVelocityTrackingRate * seconds));
}

void ScrollView::Coast(float seconds) {
  const float excess = range().Excess(position());
  float step = 0;
  // A glide may cross an end in this step; the spring takes over in the next frame.
  if (excess == 0) {
    step = _velocity * seconds;
    _velocity *= std::exp(-kFrictionRate * seconds);
    if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
  } else {
    // A critically damped spring, solved exactly so that a long frame cannot upset it.
    const float decay = std::exp(-kSpringRate * seconds);
    // An excess of 100 at rest, after 1/60 second, gives a drift of 23.3, a remaining excess of
    // about 97.7 and a velocity of about -259.
    const float drift = (_velocity + kSpringRate * excess) * seconds;
    float remaining = (excess + drift) * decay;
    _velocity = (_velocity - kSpringRate * drift) * decay;
    if (std::abs(remaining) < kRestingDistance && std::abs(_velocity) < kRestingSpeed) {
      remaining = _velocity = 0;
    }
    step = remaining - excess;
  }
  position(position() + step);
}

void ScrollView::OnGrab(const PointerEvent&) { _velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (_drag) return;
  const float excess = range().Excess(position());
  // The offset is taken as if there were no resistance, so that OnDrag, which puts the resistance
  // back, does not make stretched content jump when caught.
  _drag = {event.pointerId, position() - excess + Pull(excess) - Along(event), position()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_drag || _drag->pointerId != event.pointerId) return;
  const float wanted = Along(event) + _drag->offset;
  const float excess = range().Excess(wanted);
  position(wanted - excess + Stretch(excess));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

// Most mice have one wheel, so it also serves sideways.
void ScrollView::OnWheel(Vec2 notches) {
  if (_drag) return;
  const auto [low, high] = range();
  const float turn = _horizontal ? notches.y - notches.x : -notches.y;
  // Unlike a drag, the wheel stops at the ends.
  position(std::clamp(position() + turn * kWheelStep, low, high));
  _velocity = 0;
}

ScrollView::Range ScrollView::range() const {
  // Calling rect() first brings the layout up to date, so the origin read below is current.
  const Rect window = viewport().rect();
  const Rect sheet = content().rect();
  const Vec2 origin = content().object().layoutOrigin();
  // Zero when the content fits; both ends of the range are then the same.
  const float slack = std::max(sheet.size()[axis()] - window.size()[axis()], 0.f);
  if (_horizontal) {
    const float atLeft = window.min.x - sheet.min.x - origin.x;
    return {atLeft - slack, atLeft};
  }
  // The position at which the top edges meet. Content 300 taller than its window may go up by 300
  // from there. Sideways it is the reverse: it moves left to show its right end.
  const float atTop = window.max.y - sheet.max.y - origin.y;
  return {atTop, atTop + slack};
}

void ScrollView::position(float value) {
  Vec2 anchored = content().anchoredPosition();
  anchored[axis()] = value;
  content().anchoredPosition(anchored);
}

float ScrollView::Along(const PointerEvent& event) const {
  // Measured in the viewport, which stays put while the content moves under the finger.
  return viewport().WorldToLocal(event.position)[axis()];
}

}  // namespace engine
