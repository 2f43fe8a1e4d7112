/*
 * Keeps a card's object in step with its entity: place, depth, visible side, index text and
 * visibility. `Set` applies the present state and then subscribes to changes, with each handler
 * reading the entity anew. Flips and shakes are tweens held in members, so a new one can end the
 * old, and `Remove` kills both. Derived views can use the helpers that count a category's cards
 * and dissolve a finished card.
 */
#include "views/cards/card_view_base.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animate.h"
#include "engine/scene/scene.h"
#include "play/cards/card_queries.h"
#include "views/cards/dissolve.h"

namespace tessera {
namespace {

using namespace CardExtensions;

// Added to a dragged card's depth to lift it over the rest. This holds while indices differ by
// less than 200.
constexpr int kDragDepth = 200;
constexpr int kDrawnWasteCards = 3;
constexpr int kDrawnStockCards = 6;
constexpr float kHalfFlipSeconds = 0.1f;

struct ShakeStep {
  float x;
  float seconds;
};
// Targets for x, not offsets. Each swing is smaller and the last returns to 0. The times match the
// distances, at 6 units a second: 0.3 in 0.05, then 0.498 in 0.083. The whole shake takes about
// 0.2 seconds.
constexpr ShakeStep kShake[] = {{0.3f, 0.05f}, {-0.198f, 0.083f}, {0.099f, 0.0495f}, {0, 0.0165f}};

}  // namespace

// Shows progress as "2/5": the given count, then the number the card's category requires.
std::string CountText(Context& context, const Entity& card, int count) {
  return fmt::format("{}/{}", count,
                     GetRequiredCardsCountWithCategoryId(context, CategoryOf(card)));
}

void CardViewBase::Fields(FieldList& field) {
  field("AnimatedTransform", _animatedTransform);
  field("indexText", _indexText);
  field("categoryText", _categoryText);
  field("FrontView", _frontView);
  field("BackView", _backView);
  field("BackSideBackground", _backSideBackground);
}

void CardViewBase::Set() {
  Entity& card = this->card();
  _isOutOfPlay = !card.isInPlay();
  UpdateVisibility();
  ShowSide(card.isBackSide());
  UpdateIndexText();
  if (_categoryText && card.hasCategory()) _categoryText->text(card.category().Id);

  const Handler<> updatePosition{*this, &CardViewBase::UpdatePosition};
  card.OnViewPosition(updatePosition);
  card.OnDrag(updatePosition);
  card.OnDragRemoved(updatePosition);
  card.OnIndex(updatePosition);
  card.OnIndex({*this, &CardViewBase::UpdateIndexText});

  card.OnBackSide({*this, &CardViewBase::TurnOver});
  card.OnBackSideRemoved({*this, &CardViewBase::TurnOver});
  card.OnWrongMove({*this, &CardViewBase::Shake});

  // Listens to any card entering or leaving the piles and not just this one, because the size of
  // the pile decides which cards are drawn.
  const Handler<> optimize{*this, &CardViewBase::Optimize};
  card.OnAnyInWaste(optimize);
  card.OnAnyInWasteRemoved(optimize);
  card.OnAnyInStock(optimize);
  card.OnAnyInStockRemoved(optimize);

  card.OnInPlay({*this, [this] {
                   _isOutOfPlay = false;
                   UpdateVisibility();
                 }});
  // A joker goes at once, also one that lay under another and so is still covered.
  card.OnInPlayRemoved(
      {*this, [this, &card] { card.isJokerCard() ? LeavePlay() : UpdateVisibility(); }});
}

void CardViewBase::Remove() {
  _flipTween.Kill();
  _wrongMoveTween.Kill();
}

// Keeps only the top of a pile active. With 10 cards in the waste, indices 7, 8 and 9 are drawn;
// with 10 in the stock, 4 to 9. This relies on indices counting up from 0 within the pile. A card
// in neither pile is left alone.
void CardViewBase::Optimize() {
  const auto drawTopOf = [this](const Query& pile, int drawn) {
    const auto count = static_cast<int>(_context->Select(pile).entities().size());
    object().SetActive(card().index().Value >= count - drawn);
  };
  if (card().isInWaste()) drawTopOf(Query::InWaste, kDrawnWasteCards);
  if (card().isInStock()) drawTopOf(Query::InStock, kDrawnStockCards);
}

void CardViewBase::LeavePlay() {
  _isOutOfPlay = true;
  UpdateVisibility();
}

std::string CardViewBase::CollectedText() const {
  const Entities collected = GetCollectedCardsOfCategory(*_context, CategoryOf(card()));
  return CountText(*_context, card(), static_cast<int>(collected.size()));
}

// Tells whether the arrival of `arrived` finishes this card's category. Cards still moving do not
// count, and the category card adds one to the required number: with 5 required, 6 must be at
// rest, so the answer stays false while the last one glides.
bool CardViewBase::IsCompletedBy(const Entity& arrived) const {
  const std::string_view category = CategoryOf(card());
  if (_isOutOfPlay || isEntering() || !arrived.isCard() || CategoryOf(arrived) != category) {
    return false;
  }
  const auto atRest =
      std::ranges::count(GetAllCardsOfCategoryIncludingCategoryCard(*_context, category), false,
                         [](const Entity* other) { return other->isMoving(); });
  return atRest == GetRequiredCardsCountWithCategoryId(*_context, category) + 1;
}

SceneObject& CardViewBase::Dissolve() {
  // A copy would stay half turned.
  _flipTween.Complete();
  SceneObject& copy = Scene::Current().Copy(object());
  copy.position(object().position());
  // Comes after the copy is made and placed, so the copy shows the card as it stood before leaving
  // play. The copy is then switched on in its own right.
  LeavePlay();
  copy.SetActive(true);
  for (const auto& effect : copy.GetAllInChildren<DissolveSpritesAndHideGlyph>()) effect->Play();
  return copy;
}

// Prefers the view position, then the logical position, then the origin. Higher indices get a
// lower z and lie in front: index 3 gives -3, or -203 while dragged.
void CardViewBase::UpdatePosition() {
  const Entity& card = this->card();
  const Vec2 place = card.hasViewPosition() ? card.viewPosition().Value
                     : card.hasPosition()   ? card.position().Value
                                            : Vec2(0);
  object().position({place, -card.index().Value - (card.isDrag() ? kDragDepth : 0)});
}

void CardViewBase::UpdateIndexText() {
  if (_indexText && card().hasIndex()) _indexText->text(std::to_string(card().index().Value));
}

void CardViewBase::ShowSide(bool back) {
  _backView->SetActive(back);
  _frontView->SetActive(!back);
}

// The entity already has its new side here, so `from` is the side still on show. It narrows to
// nothing in 0.1 seconds, the sides are swapped while no width is visible, and the other widens in
// 0.1 more.
void CardViewBase::TurnOver() {
  const bool toBack = card().isBackSide();
  SceneObject& from = toBack ? *_frontView : *_backView;
  SceneObject& to = toBack ? *_backView : *_frontView;
  _flipTween.Kill();
  // During entry the side changes at once, without a flip.
  if (isEntering()) return ShowSide(toBack);

  // Resets widths that an interrupted flip may have left part way.
  from.localScale(1);
  to.localScale({0, 1});
  ShowSide(!toBack);
  _flipTween = Animate::Sequence(*this)
                   .Append(Animate::ScaleX(from, 0, kHalfFlipSeconds))
                   .AppendCallback(*this, [this, toBack] { ShowSide(toBack); })
                   .Append(Animate::ScaleX(to, 1, kHalfFlipSeconds));
}

void CardViewBase::Shake() {
  // As the steps are absolute, a shake that replaces another still ends at 0.
  _wrongMoveTween.Kill();
  const TweenSequence shake = Animate::Sequence(*this);
  for (const auto [x, seconds] : kShake) {
    shake.Append(Animate::LocalMoveX(*_animatedTransform, x, seconds));
  }
  _wrongMoveTween = shake;
}

}  // namespace tessera
