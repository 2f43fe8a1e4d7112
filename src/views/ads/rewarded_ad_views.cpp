// The buttons that ask for a rewarded ad, and what they show until one is ready.
#include "app/text/localizer.h"
#include "app/text/sprite_in_text.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/animation/animate.h"
#include "engine/text/text.h"

namespace tessera {
namespace {

// Base for views that follow ad readiness. A derived class only says how ready and not ready look.
class AdReadinessView : public HostView {
 protected:
  virtual void UpdateView(bool isAdReady) = 0;

  // Readiness is a component on some entity, so its arrival and its removal are separate events,
  // and one handler serves both. The call at the end shows the present state, as the events only
  // report changes.
  void Set() override {
    const Handler<> update{*this, [this] { UpdateView(_context->isRewardedAdReady()); }};
    _linkedEntity->OnAnyRewardedAdReady(update);
    _linkedEntity->OnAnyRewardedAdReadyRemoved(update);
    update();
  }
};

// Leaves the click to the view that holds it.
class RewardedAdButton : public AdReadinessView {
 public:
  // A click marks `item` with a reward request; showing the ad is left to whoever reacts to that
  // mark. The handle is dereferenced at once, so it must be valid here. It is captured by value,
  // so the click does not depend on the caller's variable. Without a button nothing is subscribed.
  void RequestRewardOnClick(Subscriptions& subscriptions, Handle<Entity> item) {
    if (!_watchButton) return;
    _watchButton->OnClick(subscriptions, {*item, [item] { item->isRequestReward(true); }});
  }

 protected:
  // Protected because the derived view binds it under another field name.
  Handle<HostButton> _watchButton;

 private:
  void Fields(FieldList& field) override { field("WatchButton", _watchButton); }

  void UpdateView(bool isAdReady) override {
    if (_watchButton) _watchButton->interactable(isAdReady);
  }
};
REGISTER_SCRIPT(RewardedAdButton);

// A button that requests the reward for its own linked entity. Its `Fields` replaces the base
// version, so the button is bound only as `WatchAdButton`.
class RewardedAdButtonSelfView final : public RewardedAdButton {
  void Fields(FieldList& field) override { field("WatchAdButton", _watchButton); }

  void Set() override {
    // Without the base call the button would no longer follow ad readiness.
    RewardedAdButton::Set();
    RequestRewardOnClick(_subs, _linkedEntity);
  }
};
REGISTER_SCRIPT(RewardedAdButtonSelfView);

// Holds a separate `RewardedAdButton` and hands it this view's entity, so the click marks that
// entity and not the one linked to the button.
class WatchAdSelfView : public HostView {
 protected:
  void Fields(FieldList& field) override { field("WatchAdButton", _watchAdButton); }

 private:
  void Set() override {
    if (_watchAdButton) _watchAdButton->RequestRewardOnClick(_subs, _linkedEntity);
  }

  Handle<RewardedAdButton> _watchAdButton;
};

class InstantCoinsWatchAdSelfView final : public WatchAdSelfView {};
REGISTER_SCRIPT(InstantCoinsWatchAdSelfView);

class CardSkinWatchAdSelfView final : public WatchAdSelfView {
  void Fields(FieldList& field) override {
    // Binds the button, which would stay unset if only the new field were listed.
    WatchAdSelfView::Fields(field);
    field("LevelToUnlockLable", _levelToUnlockLable);
  }

  Handle<Text> _levelToUnlockLable;
};
REGISTER_SCRIPT(CardSkinWatchAdSelfView);

class RewardedAdLoadingOverlayView final : public AdReadinessView {
  void Fields(FieldList& field) override { field("LoadingOverlay", _loadingOverlay); }

  // The reverse of the button: the overlay is on while no ad is ready.
  void UpdateView(bool isAdReady) override {
    if (_loadingOverlay) _loadingOverlay->SetActive(!isAdReady);
  }

  Handle<SceneObject> _loadingOverlay;
};
REGISTER_SCRIPT(RewardedAdLoadingOverlayView);

// A spinner.
class RewardedAdLoadingButtonOverlay final : public Script {
  // One step turns 2 degrees in 0.015 seconds, so a full turn takes 180 steps, or 2.7 seconds.
  static constexpr float kStepDegrees = 2;
  static constexpr float kStepSeconds = 0.015f;

  void Fields(FieldList& field) override { field("RotatingImage", _rotatingImage); }

  void OnCreate() override {
    // Ends earlier animations of the image, so that two rotations never run on it together.
    Animate::Kill(*_rotatingImage);
    // Incremental loops start each step where the last one ended. A plain restart would jump back
    // and only tremble by 2 degrees.
    Animate::Rotate(*_rotatingImage, kStepDegrees, kStepSeconds)
        .Loops(Tween::kForever, LoopType::Incremental);
  }

  Handle<SceneObject> _rotatingImage;
};
REGISTER_SCRIPT(RewardedAdLoadingButtonOverlay);

class AdClaimLocalizeSelfView final : public HostView {
  void Fields(FieldList& field) override { field("Lable", _lable); }

  // Writes the text now and again on each change of locale.
  void Set() override {
    _subs.Add(_linkedEntity->OnAnyLocale({*this, &AdClaimLocalizeSelfView::UpdateView}));
    UpdateView();
  }

  void UpdateView() { _lable->text(SpriteInText::WatchAd + Localizer::Shared.Claim()); }

  Handle<Text> _lable;
};
REGISTER_SCRIPT(AdClaimLocalizeSelfView);

}  // namespace
}  // namespace tessera
