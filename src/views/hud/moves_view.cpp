// The counter of the moves that are left, in the corner of the table.
#include "app/text/sprite_in_text.h"
#include "app/view/host_view.h"
#include "engine/animation/animate.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "play/cards/card_queries.h"
#include "play/view_interfaces.h"

namespace tessera {
namespace {

// The limit itself counts as low, so the colour changes at 5 and not at 4.
constexpr int kLowMovesThreshold = 5;
constexpr float kSquishDuration = 0.08f;
constexpr float kBounceDuration = 0.35f;
// Width grows as height shrinks, and the other way round in kStretched. The area stays nearly the
// same, 1.15 × 0.85 being about 0.98, so the number seems to deform and not to change size.
const Vec2 kSquashed{1.15f, 0.85f};
const Vec2 kStretched{0.85f, 1.15f};
constexpr Color kFlash{1, 1, 1, 1};

constexpr float kCoinsRise = 1.2f;
constexpr float kCoinsSeconds = 0.9f;

class MovesView final : public HostView, public IMovesView {
  void Fields(FieldList& field) override {
    field("BaseLableColor", _baseLableColor);
    field("LowAmountLableColor", _lowAmountLableColor);
    field("Lable", _lable);
    field("InfinitySign", _infinitySign);
    field("AddedCoinsTemplate", _addedCoinsTemplate);
  }

  void Set() override {
    _linkedEntity->OnViewPosition({*this, &MovesView::OnViewPosition});
    _linkedEntity->OnRemainingMoves({*this, &MovesView::OnRemainingMoves});
    UpdateView();
    // The template is only a model for AddCoinsEffect, which switches on the copies it makes.
    if (_addedCoinsTemplate) _addedCoinsTemplate->object().SetActive(false);
  }

  void OnViewPosition(const ViewPositionComponent& position) {
    // Only x and y follow the entity. The object keeps its own z, and with it its depth in the
    // scene.
    object().position({position.Value, object().position().z});
  }

  void OnRemainingMoves(const RemainingMovesComponent& moves) {
    // The new number is in place before the effect starts, so the animation plays on the text that
    // the player is to read.
    UpdateView();
    // Counting down the spare moves of a won level is nothing to warn of.
    PlayDecreaseEffect(moves.Value, !CardExtensions::AreAllCategoriesComplete(*_context));
  }

  Color ColorFor(int moves) const {
    return moves <= kLowMovesThreshold ? _lowAmountLableColor : _baseLableColor;
  }

  void UpdateView() {
    if (!_lable || !_linkedEntity->hasRemainingMoves()) return;
    const int moves = _linkedEntity->remainingMoves().Value;
    _lable->text(std::to_string(moves));
    _lable->color(ColorFor(moves));
    // A negative count means unlimited moves: the number hides and the infinity sign takes its
    // place. Zero is still shown as a number.
    _lable->object().SetActive(moves >= 0);
    if (_infinitySign) _infinitySign->SetActive(moves < 0);
  }

  // Squashes, stretches and bounces back in 0.08 + 0.08 + 0.35 = 0.51 s, flashing white on the
  // way. The colour of the last tint is the one that stays, so once all categories are complete
  // even a count of 3 ends in the base colour.
  void PlayDecreaseEffect(int remainingMoves, bool useLowAmountColor) {
    if (!_lable) return;
    SceneObject& number = _lable->object();
    const Color color = useLowAmountColor ? ColorFor(remainingMoves) : _baseLableColor;
    // Two quick moves would otherwise leave two sequences pulling at the same scale and colour.
    // The new one takes over from wherever the old one stopped and still ends at scale 1.
    _movesTween.Kill();
    _movesTween =
        Animate::Sequence(*this)
            .Append(Animate::Scale(number, kSquashed, kSquishDuration).Ease(Ease::OutQuad))
            .Join(Animate::Tint(*_lable, kFlash, kSquishDuration))
            .Append(Animate::Scale(number, kStretched, kSquishDuration).Ease(Ease::InQuad))
            .Append(Animate::Scale(number, 1, kBounceDuration).Ease(Ease::OutBounce))
            .Join(Animate::Tint(*_lable, color, kBounceDuration).Ease(Ease::OutQuad));
  }

  // Every call gets its own copy, so several rewards can rise at the same time. The amount is
  // shown without decimals.
  void AddCoinsEffect(double amount) override {
    if (!_addedCoinsTemplate) return;
    const SceneObject& original = _addedCoinsTemplate->object();
    SceneObject& copy = Scene::Current().Copy(original, original.parent());
    Text& text = copy.Require<Text>();
    text.text(fmt::format("{}+{:.0f}", SpriteInText::Coin, amount));
    // The copy is made from a hidden template, so it has to be switched on.
    copy.SetActive(true);

    const float top = copy.localPosition().y + kCoinsRise;
    Animate::Sequence(copy)
        .Append(Animate::LocalMoveY(copy, top, kCoinsSeconds).Ease(Ease::OutCubic))
        .Join(Animate::Fade(text, 0, kCoinsSeconds).Ease(Ease::InQuad))
        .OnComplete(copy, [&copy] { copy.Destroy(); });
  }

  Color _baseLableColor;
  Color _lowAmountLableColor;
  Handle<Text> _lable;
  Handle<SceneObject> _infinitySign;
  Handle<Text> _addedCoinsTemplate;
  Tween _movesTween;
};
REGISTER_SCRIPT(MovesView);

}  // namespace
}  // namespace tessera
