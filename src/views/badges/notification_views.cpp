// The badges that show while an entity has `Notification`, and their animations.
#include <algorithm>

#include "app/features/features.h"
#include "app/view/host_view.h"
#include "engine/animation/animate.h"
#include "views/kit/ui_animation_view.h"

namespace tessera {
namespace {

// Shows its own object while any of its entities has news.
class MultipleNotificationsView : public Script {
 public:
  // May be called again with other entities: the old subscriptions are cancelled first, so the
  // badge does not answer to entities it has left. The handles are dereferenced while subscribing,
  // so each must be valid at this point.
  void Set(std::vector<Handle<Entity>> entities) {
    Remove();
    _entities = std::move(entities);
    const Handler<> update{*this, &MultipleNotificationsView::UpdateView};
    for (const Handle<Entity>& entity : _entities) {
      _subscriptions.Add(entity->OnNotification(update));
      _subscriptions.Add(entity->OnNotificationRemoved(update));
    }
    UpdateView();
  }

  // Stops listening but leaves the badge as visible as it was.
  void Remove() { _subscriptions.CancelAll(); }

  // One entity with news is enough, so losing one notification hides the badge only if no other
  // entity has one. An empty list hides it. Handles are tested again here, because this also runs
  // long after `Set`.
  void UpdateView() {
    object().SetActive(std::ranges::any_of(_entities, [](const Handle<Entity>& entity) {
      return entity && entity->isNotification();
    }));
  }

 private:
  std::vector<Handle<Entity>> _entities;
  Subscriptions _subscriptions;
};
REGISTER_SCRIPT(MultipleNotificationsView);

class NotificationView final : public MultipleNotificationsView {
 public:
  // Wraps the single entity in a list of one and hides the base version that takes a vector.
  void Set(Entity& entity) { MultipleNotificationsView::Set({Handle<Entity>(&entity)}); }
};
REGISTER_SCRIPT(NotificationView);

// Links a badge to one feature, found by the name set in the scene.
class FeatureNotificationView final : public HostView {
  void Fields(FieldList& field) override {
    field("FeatureName", _featureName);
    field("NotificationView", _badge);
  }

  void Set() override {
    Entity* feature = FeatureExtensions::GetFeatureEntity(*_context, _featureName);
    // If the feature has no entity, the badge is neither subscribed nor switched, and keeps the
    // state it had.
    if (feature && _badge) _badge->Set(*feature);
  }

  void Remove() override {
    if (_badge) _badge->Remove();
  }

  std::string _featureName;
  Handle<NotificationView> _badge;
};
REGISTER_SCRIPT(FeatureNotificationView);

// Lets one badge stand for several features.
class MultipleFeaturesNotificationView final : public HostView {
  void Fields(FieldList& field) override {
    field("FeatureNames", _featureNames);
    field("MultipleNotificationsView", _badge);
  }

  void Set() override {
    std::vector<Handle<Entity>> features;
    for (const std::string& name : _featureNames) {
      Entity* feature = FeatureExtensions::GetFeatureEntity(*_context, name);
      // Names without an entity are skipped, since the badge needs valid handles. If none remain,
      // the badge receives an empty list and hides.
      if (feature) features.emplace_back(feature);
    }
    if (_badge) _badge->Set(std::move(features));
  }

  void Remove() override {
    if (_badge) _badge->Remove();
  }

  std::vector<std::string> _featureNames;
  Handle<MultipleNotificationsView> _badge;
};
REGISTER_SCRIPT(MultipleFeaturesNotificationView);

// Switches a separate target by the view's own entity, so the view itself stays active while the
// target is hidden.
class NotificationSelfView final : public HostView {
  void Fields(FieldList& field) override { field("Target", _target); }

  void Set() override {
    _linkedEntity->OnNotification({*this, &NotificationSelfView::UpdateView});
    _linkedEntity->OnNotificationRemoved({*this, &NotificationSelfView::UpdateView});
    UpdateView();
  }

  void UpdateView() {
    if (_target) _target->SetActive(_linkedEntity->isNotification());
  }

  Handle<SceneObject> _target;
};
REGISTER_SCRIPT(NotificationSelfView);

// A steady pulse.
class NotificationAnimation final : public Script {
  // One round takes 0.3 + 0.2 + 0.2 = 0.7 seconds.
  static constexpr float kRestSeconds = 0.3f;
  static constexpr float kSecondsEachWay = 0.2f;
  static constexpr float kSmallestScale = 0.7f;

  // Each round ends at scale 1, where the next one begins, so the loop shows no jump.
  void OnStart() override {
    Animate::Sequence(*this)
        .AppendInterval(kRestSeconds)
        .Append(Animate::Scale(object(), kSmallestScale, kSecondsEachWay))
        .Append(Animate::Scale(object(), 1, kSecondsEachWay))
        .Loops(Tween::kForever);
  }
};
REGISTER_SCRIPT(NotificationAnimation);

// Pops up, then wiggles now and again.
class NotificationBubbleView final : public UiAnimationView {
  static constexpr float kPopScale = 1.5f;
  static constexpr float kRestSeconds = 1;
  static constexpr float kWiggleScale = 1.2f;
  static constexpr float kSwellSeconds = 0.3f;
  static constexpr float kTiltDegrees = 10;
  static constexpr float kTiltSeconds = 0.1f;

  // The base fields are bound first; leaving that call out would lose them.
  void Fields(FieldList& field) override {
    UiAnimationView::Fields(field);
    field("notificationBubble", _bubble);
  }

  // Runs in two stages that share `_sequence`: the pop plays once, and its completion puts the
  // endless wiggle in its place. Killing the old tween first keeps a restart from running beside
  // it.
  void StartAnimation() override {
    _bubble->SetActive(true);
    _sequence.Kill();
    _sequence = Pop(*_bubble, kPopScale).OnComplete(*this, [this] { Wiggle(*_bubble); });
  }

  // Kills whichever stage is running, as both are kept in the same member.
  void StopAnimation() override {
    _sequence.Kill();
    if (_bubble) _bubble->SetActive(false);
  }

  // Swells, tilts to both sides and shrinks back. The two middle tilts cross 20 degrees, from one
  // side to the other, so they get double time and keep the speed of 100 degrees a second. With
  // the rest of 1 second a round takes 2.2 seconds, and it ends at scale 1 and angle 0, ready to
  // repeat.
  void Wiggle(SceneObject& bubble) {
    _sequence = Animate::Sequence(*this)
                    .AppendInterval(kRestSeconds)
                    .Append(Animate::Scale(bubble, kWiggleScale, kSwellSeconds))
                    .Append(Animate::Rotate(bubble, kTiltDegrees, kTiltSeconds))
                    .Append(Animate::Rotate(bubble, -kTiltDegrees, 2 * kTiltSeconds))
                    .Append(Animate::Rotate(bubble, kTiltDegrees, 2 * kTiltSeconds))
                    .Append(Animate::Rotate(bubble, 0, kTiltSeconds))
                    .Append(Animate::Scale(bubble, 1, kSwellSeconds))
                    .Loops(Tween::kForever);
  }

  Handle<SceneObject> _bubble;
  Tween _sequence;
};
REGISTER_SCRIPT(NotificationBubbleView);

}  // namespace
}  // namespace tessera
