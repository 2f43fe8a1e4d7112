// The view of a picture card. A run in a column, or a category on its foundation, is drawn as one
// card that shows the pieces of all.
#include "engine/animation/animate.h"
#include "play/cards/card_queries.h"
#include "views/cards/card_effects.h"
#include "views/cards/card_view_base.h"
#include "views/cards/picture_card_face.h"

namespace tessera {
namespace {

constexpr float kCoveredHideSeconds = 0.3f;
constexpr float kCelebrationScale = 1.1f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;

bool LieInOneColumn(const Entity& a, const Entity& b) {
  return a.hasTableauIndex() && b.hasTableauIndex() &&
         a.tableauIndex().Index == b.tableauIndex().Index;
}

bool LieInOnePile(const Entity& a, const Entity& b) {
  return LieInOneColumn(a, b) || (a.isInWaste() && b.isInWaste()) ||
         (a.hasFoundationIndex() && b.hasFoundationIndex() &&
          a.foundationIndex().Value == b.foundationIndex().Value);
}

class CardView2 final : public CardViewBase {
  void Fields(FieldList& field) override {
    CardViewBase::Fields(field);
    _variations.Fields(field);
  }

  // The faces subscribe first, so that the view has the last word on a category card's count.
  void Set() override {
    for (const auto& variation : _variations.all()) variation->Initialize(_subs, *_context, card());
    UpdateViews();
    CardViewBase::Set();
    Subscribe(card());
  }

  void Subscribe(Entity& card) {
    const Handler<> refresh{*this, &CardView2::Refresh};
    card.OnTopInDeck(refresh);
    card.OnTopInDeckRemoved(refresh);
    card.OnBackSideRemoved(refresh);
    card.OnMovingRemoved(refresh);
    card.OnAnyUndoRequested(refresh);
    // This signal follows those of the piles, so it covers all that entering changes.
    card.OnAnyEnterLevel(refresh);
    card.OnMinimizedRemoved({*this, [this, &card] {
                               if (card.isInWaste()) Refresh();
                             }});

    card.OnIndex({*this, &CardView2::UpdateCardsCount});
    card.OnTableauIndexRemoved({*this, &CardView2::UpdateCardsCount});
    // A card from deep in the stock has to be seen flying to its column.
    card.OnTableauIndex({*this, &CardView2::UpdateVisibility});
    card.OnHintShowCategory({*this, &CardView2::UpdateViews});
    card.OnHintShowCategoryRemoved({*this, &CardView2::UpdateViews});
    OnAnyCardArrived(card, {*this, &CardView2::OnArrived});
  }

  void Refresh() {
    UpdateCardsCount();
    UpdateViews();
    UpdateVisibility();
  }

  void UpdateViews() {
    CardViewVariation2* const chosen = _variations.For(card());
    for (const auto& variation : _variations.all()) {
      if (variation.get() != chosen) variation->Hide();
    }
    if (chosen) chosen->Show();
  }

  void UpdateVisibility() override {
    const Entity& card = this->card();
    _coveredHide.Kill();
    if (isOutOfPlay()) return object().SetActive(false);

    if (card.hasFoundationIndex() && !card.isCategoryCard()) {
      // The hidden cards of a run stay hidden, so that it lands showing all its pieces.
      if (!card.isMoving()) object().SetActive(false);
    } else if (card.isJokerCard() || card.isCategoryCard() || card.isTopInDeck() ||
               card.isBackSide() || !card.hasTableauIndex()) {
      object().SetActive(true);
    } else if (IsCoveredByItsRun()) {
      _coveredHide = Animate::Delay(*this, kCoveredHideSeconds, [this] {
                       object().SetActive(false);
                     }).Unscaled();
    }
    Optimize();
  }

  bool IsCoveredByItsRun() const {
    for (const Entity* other : _context->Select(Query::TableauIndex).entities()) {
      if (LieInOneColumn(card(), *other) && other->index().Value == card().index().Value + 1) {
        return !other->isJokerCard();
      }
    }
    return false;
  }

  void UpdateCardsCount() {
    if (!card().hasFoundationIndex()) return;
    Text* const regular = _variations.regular().collected();
    Text* const category = _variations.category().collected();
    if (regular && card().isTopInDeck()) regular->text(CollectedText());
    if (category && card().isCategoryCard()) category->text(CollectedText());
  }

  void OnArrived(Entity& arrived) {
    if (LieInOnePile(card(), arrived)) Refresh();
    if (card().isCategoryCard() && IsCompletedBy(arrived)) Celebrate();
  }

  void Celebrate() {
    SceneObject& copy = Dissolve();
    copy.Require<CardView2>()._variations.category().ShowCompleted(*_context, card());
    Animate::Sequence(copy)
        .Append(Animate::Scale(copy, kCelebrationScale, kGrowSeconds))
        .Append(Animate::Scale(copy, 0, kShrinkSeconds))
        .OnComplete(copy, [&copy] { copy.Destroy(); });
  }

  CardVariations<CardViewVariation2> _variations;
  Tween _coveredHide;
};
REGISTER_SCRIPT(CardView2);

}  // namespace
}  // namespace tessera
