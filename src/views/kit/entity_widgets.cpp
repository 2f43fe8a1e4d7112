// Small views that follow one thing about their entity, a feature or the screen.
#include "app/features/features.h"
#include "app/util/debug.h"
#include "app/view/host_view.h"
#include "engine/text/text.h"

namespace tessera {
namespace {

// Writes the entity's count and its maximum as "3/10". A change of either one leads to the same
// UpdateView, which reads both afresh.
class CountMaxCountSelfView final : public HostView {
  void Fields(FieldList& field) override { field("Lable", _lable); }

  void Set() override {
    _linkedEntity->OnCount({*this, &CountMaxCountSelfView::UpdateView});
    _linkedEntity->OnMaxCount({*this, &CountMaxCountSelfView::UpdateView});
    // Fills the label at once, as the handlers run only when a value changes later.
    UpdateView();
  }

  void UpdateView() {
    const Entity& entity = *_linkedEntity;
    // Until the entity has both values the label keeps the text it had, so a half-known pair is
    // never written.
    if (!_lable || !entity.hasCount() || !entity.hasMaxCount()) return;
    _lable->text(fmt::format("{}/{}", entity.count().Value, entity.maxCount().Value));
  }

  Handle<Text> _lable;
};
REGISTER_SCRIPT(CountMaxCountSelfView);

// Shows while a feature is unlocked and available. A feature without an entity changes nothing.
class FeatureDependentView final : public HostView {
  void Fields(FieldList& field) override { field("FeatureType", _featureType); }

  void Set() override {
    _featureEntity = FeatureExtensions::GetFeatureEntity(*_context, _featureType);
    // Returning before the subscriptions means that UpdateView is never reached without a feature
    // entity. The object then stays as the template set it.
    if (!_featureEntity) return;
    // Visibility depends on two flags, and each can be added or removed, so one handler listens to
    // all four events.
    const Handler<> update{*this, &FeatureDependentView::UpdateView};
    _subs.Add(_featureEntity->OnLocked(update));
    _subs.Add(_featureEntity->OnLockedRemoved(update));
    _subs.Add(_featureEntity->OnAvailable(update));
    _subs.Add(_featureEntity->OnAvailableRemoved(update));
    UpdateView();
  }

  void UpdateView() {
    object().SetActive(!_featureEntity->isLocked() && _featureEntity->isAvailable());
  }

  std::string _featureType;
  Handle<Entity> _featureEntity;
};
REGISTER_SCRIPT(FeatureDependentView);

// Shows its object while the linked entity is locked. The same handler serves both events and is
// also called directly, to set the first state.
class LockedToVisibleSelfView final : public HostView {
  void Set() override {
    const Handler<> update{*this, [this] { object().SetActive(_linkedEntity->isLocked()); }};
    _linkedEntity->OnLocked(update);
    _linkedEntity->OnLockedRemoved(update);
    update();
  }
};
REGISTER_SCRIPT(LockedToVisibleSelfView);

// Shows its object while the linked entity is not available, which includes an entity that has not
// been made available yet.
class UnavailableToVisibleSelfView final : public HostView {
  void Set() override {
    const Handler<> update{*this, [this] { object().SetActive(!_linkedEntity->isAvailable()); }};
    _linkedEntity->OnAvailable(update);
    _linkedEntity->OnAvailableRemoved(update);
    update();
  }
};
REGISTER_SCRIPT(UnavailableToVisibleSelfView);

// Keeps a rectangle clear of notches and system bars.
class SafeAreaView final : public HostView {
  void Fields(FieldList& field) override { field("SafeArea", _safeArea); }

  void Set() override {
    // The event may come from any entity, so the handler ignores its source and UpdateView reads
    // the area from `_context`.
    _subs.Add(_linkedEntity->OnAnySafeArea({*this, &SafeAreaView::UpdateView}));
    UpdateView();
  }

  void UpdateView() {
    // The rectangle keeps the template's layout until a safe area is known.
    if (!_context->hasSafeArea()) return;
    _safeArea->anchorMin(_context->safeArea().anchorMin);
    _safeArea->anchorMax(_context->safeArea().anchorMax);
    // With zero offsets the edges lie exactly on the anchors. Offsets left from the template would
    // push the rectangle back out of the area or shrink it further.
    _safeArea->offsetMin(Vec2(0));
    _safeArea->offsetMax(Vec2(0));
  }

  Handle<RectTransform> _safeArea;
};
REGISTER_SCRIPT(SafeAreaView);

// Goes, with its entity, once the game has started.
class SplashScreenView final : public HostView {
  void Set() override {
    Logger::Error("SplashScreenView - Setup");
    // The listener sits on an entity of its own, which this view creates and therefore has to
    // destroy in Dismiss.
    _appListener = &_context->CreateEntity("SplashScreenView _appListener");
    _appListener->OnAnyGameLogicInitialized({*this, &SplashScreenView::Dismiss});
  }

  void Dismiss() {
    _appListener->Destroy();
    Logger::Error("DESTROY");
    // The linked entity is only marked here, unlike the listener, which is destroyed directly.
    _linkedEntity->isDestroyed(true);
  }

  Handle<Entity> _appListener;
};
REGISTER_SCRIPT(SplashScreenView);

}  // namespace
}  // namespace tessera
