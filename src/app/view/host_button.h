// The one clickable element of every screen. Its variants differ only in how they look.
#pragma once

#include "ecs/component_types.h"
#include "ecs/reactive/message_bus.h"
#include "ecs/reactive/stream.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"

namespace tessera {

// Sent on the `MessageBus` for every click of every button.
struct ButtonClickMessage : IMessage {};

class HostButton : public Script, public PressTarget {
 public:
  enum class ClickType { Normal, Holding };

  bool interactable() const { return _interactable; }
  void interactable(bool value);

  // The action may take the `ClickType` or nothing.
  Subscription OnClick(Handler<const ClickType&> action);
  void OnClick(Subscriptions& subscriptions, Handler<const ClickType&> action);
  // Every subscriber then hears the current value.
  void OnInteractable(Subscriptions& subscriptions, Handler<const bool&> action);

  void ToggleHoldingButton(bool pointerDown);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  void Fields(FieldList& field) override;

 protected:
  virtual void OnAwake() {}
  // Applies the pressed or released, enabled or disabled look.
  virtual void SetState(bool /*pressed*/) {}

 private:
  // Only the first finger is served.
  static bool isInvalidUiPointer(const PointerEvent& event) { return event.pointerId > 0; }

  void OnCreate() final;
  void Update() final { ManageButtonInteraction(); }
  void ManageButtonInteraction();

  Stream<ClickType> _clickEvent;
  Stream<bool> _interactableEvent;
  bool _interactable = true;
  bool _interactablePrev = true;
  bool _allowHoldClick = false;
  bool _isHolding = false;
  float _elapsedTime = 0;
  float _elapsedTimeSinsePointerDown = 0;
  int _numHoldClicks = 0;
};

// Takes clicks without any visible response.
class InvisibleButton final : public HostButton {};

}  // namespace tessera
