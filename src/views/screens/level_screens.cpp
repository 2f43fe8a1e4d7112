// The screens around a level: the one it is played on, its loading cover, and its two endings.
#include "app/features/features.h"
#include "app/text/localizer.h"
#include "app/text/sprite_in_text.h"
#include "app/view/host_button.h"
#include "app/view/host_view.h"
#include "engine/text/text.h"
#include "meta/view_interfaces.h"
#include "play/completion/level_complete_stage_type.h"
#include "play/view_interfaces.h"

namespace tessera {
namespace {

// Ties the screens around a level to the game's state: each view hooks its events or buttons up in
// Set, and answers by reordering itself, by closing, or by raising a flag or stage for the game to
// act on. The two views that speak of extra moves share WholeRewardAmount, which casts to int and
// so drops any fraction. It reads the amount unchecked, so callers test hasRewardAmount first, as
// both do here.
int WholeRewardAmount(const Entity& item) { return static_cast<int>(item.rewardAmount().Value); }

class GameView final : public HostView, public IGameView {
  void Fields(FieldList& field) override { field("gameAreaTransform", _gameAreaTransform); }

  void Set() override {
    // The first sibling lies beneath the others, so that the screens opened over a level cover it.
    object().SetAsFirstSibling();
    object().SetActive(true);
  }

  const RectTransform& gameAreaTransform() const override { return *_gameAreaTransform; }

  Handle<RectTransform> _gameAreaTransform;
};
REGISTER_SCRIPT(GameView);

class LevelLoadingView final : public HostView {
  void Set() override {
    // Repeated at each opening, since a screen that was added or raised in the meantime would
    // otherwise lie over the cover.
    _linkedEntity->OnOpen({*this, [this] { object().SetAsLastSibling(); }});
  }
};
REGISTER_SCRIPT(LevelLoadingView);

// Its button works once for each opening.
class LevelFinishedView final : public HostView {
  void Fields(FieldList& field) override { field("ContinueButton", _continueButton); }

  void Set() override {
    _continueButton->OnClick(_subs, {*this, &LevelFinishedView::Continue});
    // Lifts the pause that Continue leaves behind, so the button answers again at the next
    // opening.
    _linkedEntity->OnOpen({*this, [this] { _subs.Start(); }});
  }

  void Continue() {
    // Paused before the stage is set, so that a second click cannot set it again while the screen
    // is still visible.
    _subs.Pause();
    _context->SetLevelCompleteStageType(LevelCompleteStageType::CoinBigRewardAndContinue);
  }

  Handle<HostButton> _continueButton;
};
REGISTER_SCRIPT(LevelFinishedView);

class OutOfMovesPopup final : public HostView, public IOutOfMovesPopup {
  void Fields(FieldList& field) override {
    field("ButtonsParent", _buttonsParent);
    field("Desc", _desc);
  }

  void Set() override {
    _linkedEntity->OnAnyRemainingMoves({*this, &OutOfMovesPopup::OnRemainingMoves});
    _linkedEntity->OnAnyLocale({*this, &OutOfMovesPopup::UpdateDescription});
    UpdateDescription();
  }

  SceneObject& buttonsParent() const override { return *_buttonsParent; }

  void OnRemainingMoves(const Entity&, const RemainingMovesComponent& moves) {
    // Moves that come from any source close the pop-up: 5 closes it, while 0 leaves it as it is.
    // Opening it is not done here.
    if (moves.Value != 0) _linkedEntity->isOpen(false);
  }

  void UpdateDescription() {
    // The offer is looked up anew for each update and may be missing; the label then keeps the
    // text it has.
    const Entity* offer =
        FeatureExtensions::GetFeatureEntity(*_context, Features::ExtraMovesForCoins);
    if (!_desc || !offer || !offer->hasRewardAmount()) return;
    _desc->text(Localizer::Ui.OutOfMovesDesc(WholeRewardAmount(*offer)));
  }

  Handle<SceneObject> _buttonsParent;
  Handle<Text> _desc;
};
REGISTER_SCRIPT(OutOfMovesPopup);

// Linked to the offer of extra moves for an ad.
class ExtraMovesForAdView final : public HostView {
  void Fields(FieldList& field) override {
    field("WatchAdButton", _watchAdButton);
    field("ButtonLableText", _buttonLableText);
  }

  void Set() override {
    // One handler serves all three events, because UpdateView redraws both the button, which
    // depends on the ad, and the label, which depends on the language.
    const Handler<> update{*this, &ExtraMovesForAdView::UpdateView};
    _linkedEntity->OnAnyRewardedAdReady(update);
    _linkedEntity->OnAnyRewardedAdReadyRemoved(update);
    _linkedEntity->OnAnyLocale(update);
    UpdateView();
    if (_watchAdButton) _watchAdButton->OnClick(_subs, {*this, &ExtraMovesForAdView::RequestAd});
  }

  void UpdateView() {
    // Comes before the checks for the label, so that the button follows the ad's readiness even in
    // a template without a label.
    if (_watchAdButton) _watchAdButton->interactable(_context->isRewardedAdReady());
    if (!_buttonLableText || !_linkedEntity->hasRewardAmount()) return;
    _buttonLableText->text(SpriteInText::WatchAd +
                           Localizer::Ui.PlusMoves(WholeRewardAmount(*_linkedEntity)));
  }

  void RequestAd() {
    // The button's state reflects only whether an ad is ready, so the offer's own availability has
    // to be tested at the click.
    if (_linkedEntity->isAvailable()) _linkedEntity->isRequestReward(true);
  }

  Handle<HostButton> _watchAdButton;
  Handle<Text> _buttonLableText;
};
REGISTER_SCRIPT(ExtraMovesForAdView);

}  // namespace
}  // namespace tessera
