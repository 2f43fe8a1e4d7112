// What picture cards and word cards do alike: follow their entity, turn over, shake, stay undrawn
// deep in the stock and the waste, and leave play. A card view never changes the game's state.
#pragma once

#include <array>
#include <string>

#include "app/view/host_view.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace tessera {

// A card's faces: for each kind a plain one, and one each for lying minimized in the waste and in a
// column.
template <class Variation>
class CardVariations {
 public:
  void Fields(FieldList& field) {
    for (std::size_t i = 0; i < kNames.size(); ++i) field(kNames[i], _all[i]);
  }

  const auto& all() const { return _all; }
  Variation& regular() const { return *_all[kRegular]; }
  Variation& category() const { return *_all[kCategory]; }

  // Null for a card that is minimized anywhere else.
  Variation* For(const Entity& card) const {
    const int kind = card.isCategoryCard() ? kCategory : card.isJokerCard() ? kJoker : kRegular;
    if (!card.isMinimized()) return &*_all[kind];
    if (card.isInWaste()) return &*_all[kind + 1];
    return card.hasTableauIndex() ? &*_all[kind + 2] : nullptr;
  }

 private:
  static constexpr int kRegular = 0;
  static constexpr int kCategory = 3;
  static constexpr int kJoker = 6;
  static constexpr std::array<std::string_view, 9> kNames{
      "Regular",  "RegularWasteMinimized",  "RegularTableauMinimized",
      "Category", "CategoryWasteMinimized", "CategoryTableauMinimized",
      "Joker",    "JokerWasteMinimized",    "JokerTableauMinimized"};

  std::array<Handle<Variation>, kNames.size()> _all;
};

// Such as "2/5": `count` of the cards that complete the card's category.
std::string CountText(Context& context, const Entity& card, int count);

class CardViewBase : public HostView {
 protected:
  void Fields(FieldList& field) override;
  // Shows the first state and subscribes to what all cards answer alike.
  void Set() override;
  void Remove() override;

  virtual void UpdateVisibility() = 0;
  void Optimize();
  void LeavePlay();

  Entity& card() const { return *_linkedEntity; }
  bool isEntering() const { return _context->hasEnterLevel(); }
  // The card's entity leaves play when its category's last card is dropped; its view does so later.
  bool isOutOfPlay() const { return _isOutOfPlay; }

  std::string CollectedText() const;
  // Whether `arrived` was the last of this card's category to come to rest on the foundation.
  bool IsCompletedBy(const Entity& arrived) const;
  // Leaves play, and leaves behind a copy that dissolves. The caller destroys it.
  SceneObject& Dissolve();

 private:
  void UpdatePosition();
  void UpdateIndexText();
  void ShowSide(bool back);
  void TurnOver();
  void Shake();

  Handle<SceneObject> _animatedTransform;
  Handle<Text> _indexText;
  Handle<Text> _categoryText;
  Handle<SceneObject> _frontView;
  Handle<SceneObject> _backView;
  Handle<SpriteRenderer> _backSideBackground;
  Tween _flipTween;
  Tween _wrongMoveTween;
  bool _isOutOfPlay = false;
};

}  // namespace tessera
