/*
 * Turns the events of one pointer into clicks. A press starts a hold and zeroes its timers, the
 * update of each frame advances them and sends `Holding` clicks if the button allows it, and the
 * release ends the hold. `Normal` clicks come separately, from the event system's own click event.
 * Both kinds go through `_clickEvent`, where the button itself listens to announce them on the
 * `MessageBus`.
 */
#include "app/view/host_button.h"

#include "engine/core/frame_clock.h"

namespace tessera {
namespace {

// In seconds. The first holding click comes after 0.3 and the next ones 0.1 apart; the 20th falls
// at about 2.2, and from then on they are 0.05 apart.
constexpr float kActivateHoldDuration = 0.3f;
constexpr float kHoldDuration = 0.1f;
constexpr float kFastHoldDuration = 0.05f;
constexpr int kNumClicksBeforeFast = 20;

}  // namespace

REGISTER_SCRIPT(HostButton);
REGISTER_SCRIPT(InvisibleButton);

void HostButton::Fields(FieldList& field) {
  field("interactable", _interactable);
  field("allowHoldClick", _allowHoldClick);
}

void HostButton::OnCreate() {
  _interactablePrev = _interactable;
  OnAwake();
  OnClick({*this, [] { MessageBus::Send(ButtonClickMessage()); }});
}

void HostButton::interactable(bool value) {
  // Sent even when the value is unchanged, and before it is stored, so a subscriber that calls
  // `interactable()` still reads the old one.
  _interactableEvent.Send(value);
  _interactable = value;
  if (!value) {
    _numHoldClicks = 0;
    _elapsedTime = _elapsedTimeSinsePointerDown = 0;
  }
  if (std::exchange(_interactablePrev, value) != value) SetState(value && _isHolding);
}

Subscription HostButton::OnClick(Handler<const ClickType&> action) {
  return _clickEvent.Subscribe(std::move(action));
}

void HostButton::OnClick(Subscriptions& subscriptions, Handler<const ClickType&> action) {
  OnClick(std::move(action)).AddTo(subscriptions);
}

void HostButton::OnInteractable(Subscriptions& subscriptions, Handler<const bool&> action) {
  _interactableEvent.Subscribe(std::move(action)).AddTo(subscriptions);
  _interactableEvent.Send(_interactable);
}

void HostButton::ToggleHoldingButton(bool pointerDown) {
  _isHolding = pointerDown;
  if (pointerDown) _elapsedTime = 0;
}

void HostButton::OnPointerDown(const PointerEvent& event) {
  if (isInvalidUiPointer(event) || !_interactable) return;
  ToggleHoldingButton(true);
  _elapsedTimeSinsePointerDown = 0;
  SetState(true);
}

// Also ends the hold of a button that was disabled while it was held.
void HostButton::OnPointerUp(const PointerEvent& event) {
  if (isInvalidUiPointer(event)) return;
  _numHoldClicks = 0;
  SetState(false);
  _isHolding = false;
}

void HostButton::OnPointerClick(const PointerEvent& event) {
  if (!isInvalidUiPointer(event) && _interactable) _clickEvent.Send(ClickType::Normal);
}

void HostButton::ManageButtonInteraction() {
  if (!_allowHoldClick || !_isHolding) return;
  const float seconds = FrameClock::Current().deltaTime();
  _elapsedTime += seconds;
  _elapsedTimeSinsePointerDown += seconds;

  const float interval = _numHoldClicks >= kNumClicksBeforeFast ? kFastHoldDuration : kHoldDuration;
  if (_elapsedTimeSinsePointerDown <= kActivateHoldDuration || _elapsedTime <= interval) return;
  // The excess is dropped, so a frame sends at most one holding click and a slow frame is not made
  // up for.
  _elapsedTime = 0;
  ++_numHoldClicks;
  if (_interactable) _clickEvent.Send(ClickType::Holding);
}

}  // namespace tessera
