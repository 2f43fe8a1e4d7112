// The view of a card in words mode, where every card of a column or a foundation is drawn.
#include "app/util/debug.h"
#include "engine/animation/animate.h"
#include "views/cards/card_effects.h"
#include "views/cards/card_view_base.h"
#include "views/cards/pieces_view.h"
#include "views/words/hyphenation.h"

namespace tessera {
namespace {

// Words of fewer than six letters are therefore left whole.
constexpr int kMinChunk = 3;
constexpr float kStepSeconds = 0.1f;
constexpr float kPulseScale = 1.1f;
constexpr float kDragScale = 1.05f;
constexpr float kDragShadowDrop = -0.1f;
constexpr float kSettleSeconds = 1;
constexpr float kCopyLingerSeconds = 0.3f;

// A card can be on top of its deck without lying on a foundation, so both are asked.
bool IsTopOfFoundation(const Entity& card) {
  return card.isTopInDeck() && card.hasFoundationIndex();
}

// One of the faces of a word card.
class CardViewVariation final : public Script {
 public:
  // Has to run before Show, because UpdateView dereferences the linked card. CardView::Set calls
  // it for its faces before it chooses one.
  void Initialize(Entity& card) {
    _linkedEntity = &card;
    // Whatever changes, the face is drawn again as a whole, so the handler need not know which
    // event called it.
    const Handler<> update{*this, &CardViewVariation::UpdateView};
    card.OnFoundationIndex(update);
    card.OnFoundationIndexRemoved(update);
    card.OnIndex(update);
    card.OnTopInDeck(update);
    card.OnTopInDeckRemoved(update);
    card.OnTableauIndex(update);
    card.OnTableauIndexRemoved(update);
    card.OnWord(update);
    card.OnHintShowCategory(update);
    card.OnHintShowCategoryRemoved(update);
    // The shadow is optional, and MoveShadow dereferences it unchecked, so the drag handlers are
    // added only when there is one.
    if (!_shadow) return;
    card.OnDrag({*this, [this] { MoveShadow(kDragShadowDrop); }});
    card.OnDragRemoved({*this, [this] { MoveShadow(0); }});
  }

  void Show() {
    // The object must be active first, or UpdateView would return without drawing anything.
    object().SetActive(true);
    UpdateView();
  }

  Text* collected() const { return _collected.get(); }

 private:
  void Fields(FieldList& field) override {
    field("Word", _word);
    field("CategoryTitle", _categoryTitle);
    field("CategoryHint", _categoryHint);
    field("Collected", _collected);
    field("Background", _background);
    field("CenterBackground", _centerBackground);
    field("CornerIcon", _cornerIcon);
    field("Sprite", _sprite);
    field("Shadow", _shadow);
  }

  // Fitting words is slow, so a hidden face waits until it is shown.
  void UpdateView() {
    if (!object().activeSelf()) return;
    const Entity& card = *_linkedEntity;
    if (_collected) {
      // A category card shows its counter on top of its deck or in the waste. Another card shows
      // it only on top of a foundation, so a word card on top of a column has none.
      _collected->object().SetActive(card.isCategoryCard() ? card.isTopInDeck() || card.isInWaste()
                                                           : IsTopOfFoundation(card));
    }
    if (_categoryHint) {
      _categoryHint->text(card.hasCategory() ? card.category().Id : "");
      _categoryHint->object().SetActive(card.isHintShowCategory());
    }
    if (card.hasWord()) ShowWord(card);
    if (_sprite) ShowImage(card);
  }

  void ShowWord(const Entity& card) {
    // The word is measured against the box of `_word`, and the same result goes into the title.
    // Without `_word` the title gets the word unbroken.
    const std::string word =
        GlyphAutoHyphen::HyphenateIfNotFitInAutoSizeRange(_word.get(), card.word().Id, kMinChunk);
    if (_categoryTitle && card.isCategoryCard()) _categoryTitle->text(word);
    if (_word) _word->text(word);
  }

  void ShowImage(const Entity& card) {
    if (!card.hasImage()) return _sprite->object().SetActive(false);
    const Asset<Sprite> image = LoadPicture(card.image().Id);
    // If the picture cannot be loaded, nothing changes. The word is hidden only after a picture
    // has taken its place.
    if (!image) return;
    _sprite->sprite(image);
    _sprite->object().SetActive(true);
    if (_word) _word->object().SetActive(false);
  }

  // Moves the shadow to a local height within a tenth of a second: -0.1 while the card is dragged,
  // 0 when it is let go.
  void MoveShadow(float y) {
    Animate::Scale(*_shadow, 1, kStepSeconds);
    Animate::LocalMoveY(*_shadow, y, kStepSeconds);
  }

  Handle<Text> _word;
  Handle<Text> _categoryTitle;
  Handle<Text> _categoryHint;
  Handle<Text> _collected;
  Handle<SpriteRenderer> _background;
  Handle<SpriteRenderer> _centerBackground;
  Handle<SpriteRenderer> _cornerIcon;
  Handle<SpriteRenderer> _sprite;
  Handle<SceneObject> _shadow;
  Handle<Entity> _linkedEntity;
};
REGISTER_SCRIPT(CardViewVariation);

// Chooses which face of the card is active and leaves the drawing to that face. It also answers
// clicks, drags and arrivals with movement.
class CardView final : public CardViewBase {
  void Fields(FieldList& field) override {
    CardViewBase::Fields(field);
    _variations.Fields(field);
    field("CategoryWithCards", _categoryWithCards);
  }

  void Set() override {
    // All faces get the card before UpdateViews, which shows one of them and so reads it.
    for (const auto& variation : _variations.all()) variation->Initialize(card());
    _categoryWithCards->Initialize(card());
    UpdateViews();
    CardViewBase::Set();
    Subscribe(card());
  }

  void Remove() override {
    CardViewBase::Remove();
    // A pulse that is still running would otherwise go on scaling the object after the view has
    // been removed from its card.
    _tween.Kill();
  }

  void Subscribe(Entity& card) {
    card.OnClick({*this, &CardView::Pulse});
    card.OnDrag({*this, [this] { Animate::Scale(object(), kDragScale, kStepSeconds); }});
    card.OnDragRemoved({*this, [this] { Animate::Scale(object(), 1, kStepSeconds); }});

    // Entering a level runs both this handler and the visibility one below, as it can change the
    // face and whether the card is seen.
    const Handler<> updateViews{*this, &CardView::UpdateViews};
    card.OnAnyEnterLevel(updateViews);
    card.OnFoundationIndex(updateViews);
    card.OnFoundationIndexRemoved(updateViews);
    card.OnTopInDeck(updateViews);
    card.OnTopInDeckRemoved(updateViews);
    card.OnMinimized(updateViews);
    card.OnMinimizedRemoved(updateViews);

    const Handler<> updateVisibility{*this, &CardView::UpdateVisibility};
    card.OnAnyEnterLevel(updateVisibility);
    card.OnInvisibleRemoved(updateVisibility);
    card.OnMoving(updateVisibility);
    card.OnMovingRemoved(updateVisibility);
    // Becoming invisible takes effect at once only while the level is being entered, or in the
    // stock, the waste or a foundation. Elsewhere this handler leaves the object as it is, and the
    // flag is obeyed at the next call of UpdateVisibility, for instance when a move ends.
    card.OnInvisible({*this, [this, &card] {
                        const bool isInPile =
                            card.isInStock() || card.isInWaste() || card.hasFoundationIndex();
                        if (isEntering() || isInPile) UpdateVisibility();
                      }});

    OnAnyCardArrived(card, {*this, &CardView::OnArrived});
    card.OnTutorialRemoved(
        {*this, [&card] { Debug::BrightLog("ON TUTORIAL REMOVED: {}", card.name()); }});
  }

  void UpdateViews() {
    const Entity& card = this->card();
    CardViewVariation* chosen = _variations.For(card);
    // A category card that lies on a foundation under other cards has a face of its own.
    if (chosen == &_variations.category() && card.hasFoundationIndex() && !card.isTopInDeck()) {
      chosen = &*_categoryWithCards;
    }
    // Every face goes off before the chosen one comes on, so no two stay active together. If no
    // face is chosen, none is shown.
    for (const auto& variation : _variations.all()) variation->object().SetActive(false);
    _categoryWithCards->object().SetActive(false);
    if (chosen) chosen->Show();
    UpdateCardsCount();
  }

  void UpdateCardsCount() {
    Text* const regular = _variations.regular().collected();
    Text* const category = _variations.category().collected();
    // The regular face gets its count only on top of a foundation, the one place where it shows
    // it. A category card gets its count wherever it lies.
    if (regular && IsTopOfFoundation(card())) regular->text(CollectedText());
    if (category && card().isCategoryCard()) category->text(CollectedText());
  }

  void UpdateVisibility() override {
    // Being out of play outweighs the other flags. Otherwise a moving card is shown even if it is
    // invisible, and is hidden once the move ends.
    if (isOutOfPlay()) return object().SetActive(false);
    object().SetActive(!card().isInvisible() || card().isMoving());
    Optimize();
  }

  void Pulse() {
    // A second click during a pulse ends the first one, so that two sequences do not pull at the
    // same scale.
    _tween.Kill();
    _tween = Animate::Sequence(*this)
                 .Append(Animate::Scale(object(), kPulseScale, kStepSeconds))
                 .Append(Animate::Scale(object(), 1, kStepSeconds));
  }

  void OnArrived(Entity& arrived) {
    // Arrivals are heard by every card view, so a card first checks that it lies on a foundation
    // and that the arrived card completes its category.
    if (!card().hasFoundationIndex() || !IsCompletedBy(arrived)) return;
    // Cards underneath leave at once. Only the top card goes on to Dissolve, so one copy stands
    // for the whole pile.
    if (!card().isTopInDeck()) return LeavePlay();
    SceneObject& copy = Dissolve();
    Animate::Scale(copy, 1, kSettleSeconds / 2);
    // The copy settles to scale 1 in half a second and is destroyed after 1 + 0.3 = 1.3 seconds.
    // The lambda refers to the copied object itself, not to a local of this method, so it may run
    // after the method has returned.
    Animate::Delay(copy, kSettleSeconds + kCopyLingerSeconds, [&copy] {
      copy.Destroy();
    }).Unscaled();
  }

  CardVariations<CardViewVariation> _variations;
  Handle<CardViewVariation> _categoryWithCards;
  Tween _tween;
};
REGISTER_SCRIPT(CardView);

}  // namespace
}  // namespace tessera
