/*
 * Puts an overlay over the game during ads and keeps the `CleanScreen` flag up to date. One logic
 * makes a single entity with the overlay's prefab at initialization; from then on the view script
 * works by itself, fading in and out on the signals of the ad flags. The other logic derives
 * `CleanScreen` from the same ad flags and the open pop-ups, without involving the overlay.
 */
#include "app/screens/screen_states.h"

#include "app/features/features.h"
#include "app/view/entity_extensions.h"
#include "engine/animation/animate.h"
#include "engine/ui/canvas.h"

namespace tessera {
namespace {

class BlockScreenView final : public HostView {
  static constexpr float kFadeSeconds = 0.1f;

  void Fields(FieldList& field) override { field("CanvasGroup", _canvasGroup); }

  void Set() override {
    _linkedEntity->OnAnyInterstitialAdPlaying({*this, &BlockScreenView::ShowForInterstitial});
    _linkedEntity->OnAnyRewardedAdPlaying({*this, &BlockScreenView::Show});
    _linkedEntity->OnAnyInterstitialAdPlayingRemoved({*this, &BlockScreenView::Hide});
    _linkedEntity->OnAnyRewardedAdPlayingRemoved({*this, &BlockScreenView::Hide});
    object().SetActive(false);
  }

  // A delayed interstitial brings a screen of its own.
  void ShowForInterstitial() {
    using FeatureExtensions::IsFeatureUnlockedAndAvailable;
    if (!IsFeatureUnlockedAndAvailable(*_context, Features::DelayedInterstitialAd)) Show();
  }

  void Show() {
    // Views added since the last ad would otherwise lie in front of the overlay.
    object().SetAsLastSibling();
    object().SetActive(true);
    FadeTo(1);
  }

  void Hide() {
    // The end of one ad may be signalled after the start of the next.
    if (_context->isRewardedAdPlaying() || _context->isInterstitialAdPlaying()) return;
    // The object stays active until the fade ends. If an ad starts meanwhile, Show kills this
    // tween, and with it the callback that would switch the overlay off during that ad.
    FadeTo(0).OnComplete(*this, [this] { object().SetActive(false); });
  }

  Tween FadeTo(float alpha) {
    _fade.Kill();
    return _fade = Animate::Fade(*_canvasGroup, alpha, kFadeSeconds);
  }

  Handle<CanvasGroup> _canvasGroup;
  Tween _fade;
};
REGISTER_SCRIPT(BlockScreenView);

class BlockScreenInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override {
    EntityExtensions::SetUiPrefab(_context.CreateEntity("BlockScreen"), _context,
                                  "BlockScreenView");
  }
};

class CleanScreenLogic final : public ReactiveLogic {
 public:
  // Reacts to both setting and removal, so the flag is worked out again when a pop-up or an ad
  // ends too.
  explicit CleanScreenLogic(Context& context)
      : ReactiveLogic(context, {Query::Open.SetOrRemoved(), Query::RewardedAdPlaying.SetOrRemoved(),
                                Query::InterstitialAdPlaying.SetOrRemoved()}) {}

 private:
  // The changed entities are ignored: one pop-up closing does not tell whether another is still
  // open.
  void Handle(std::span<Entity* const>) override {
    _context.isCleanScreen(!_openPopups.GetSingleEntity() && !_context.isInterstitialAdPlaying() &&
                           !_context.isRewardedAdPlaying());
  }

  // Both flags are needed: the shop, for one, is `Open` without `Popup` and leaves the screen
  // clean.
  const Selection& _openPopups = _context.Select(Query::AllOf(Query::Open, Query::Popup));
};

}  // namespace

BlockScreenFeature::BlockScreenFeature(Context& context) {
  Add<BlockScreenInitializeLogic>(context);
}

CleanScreenFeature::CleanScreenFeature(Context& context) { Add<CleanScreenLogic>(context); }

}  // namespace tessera
