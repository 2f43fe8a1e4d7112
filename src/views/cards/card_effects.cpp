/*
 * Plays short effects on copies of prepared objects and tells views when a card has come to rest.
 * The joker's view uses the copying helper when its card leaves play.
 */
#include "views/cards/card_effects.h"

#include "app/view/host_view.h"
#include "engine/animation/animate.h"
#include "engine/scene/scene.h"

namespace tessera {
namespace {

constexpr float kEffectSeconds = 1;

class JokerDisappearEffectView final : public HostView {
  void Fields(FieldList& field) override { field("effect", _effect); }

  void Set() override {
    _linkedEntity->OnInPlayRemoved({*this, &JokerDisappearEffectView::Disappear});
  }

  // Does nothing for other cards, or while the context has `EnterLevel`. The effect gets no
  // parent, so it takes its place and rotation from the card.
  void Disappear() {
    if (!_linkedEntity->isJokerCard() || _context->hasEnterLevel()) return;
    SceneObject& effect = PlayEffect(*_effect, nullptr);
    effect.position(object().position());
    effect.localRotation(object().rotation());
  }

  Handle<SceneObject> _effect;
};
REGISTER_SCRIPT(JokerDisappearEffectView);

}  // namespace

// A card that glides is reported when its moving mark goes. The second subscription skips cards
// still moving, so a gliding card is not reported early and then again.
void OnAnyCardArrived(Entity& listener, Handler<Entity&> handler) {
  listener.OnAnyMovingRemoved(handler);
  listener.OnAnyFoundationIndex(
      {handler.owner(), [handler](Entity& card, const FoundationIndexComponent&) {
         if (card.isMoveSuccessful() && !card.isMoving()) handler(card);
       }});
}

SceneObject& PlayEffect(const SceneObject& effect, SceneObject* parent) {
  SceneObject& copy = Scene::Current().Copy(effect, parent);
  copy.SetActive(true);
  // Unscaled time lets the copy vanish on schedule even if game time is slowed or stopped. Callers
  // must not use the returned reference after that.
  Animate::Delay(copy, kEffectSeconds, [&copy] { copy.Destroy(); }).Unscaled();
  return copy;
}

}  // namespace tessera
