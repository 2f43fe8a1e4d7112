#include "views/cards/picture_card_face.h"

#include "views/cards/card_view_base.h"

namespace tessera {
namespace {

constexpr float kLingerSeconds = 0.2f;

// A label stands on a badge, which is shown and hidden with it.
void ShowBadge(const Text& label, bool shown) { label.object().parent()->SetActive(shown); }

}  // namespace

REGISTER_SCRIPT(CardViewVariation2);

void CardViewVariation2::Initialize(Subscriptions& subs, Context& context, Entity& card) {
  _linkedEntity = &card;
  if (_piecesView) _piecesView->Initialize(context, card);
  if (!(card.isCategoryCard() ? _collected : _groupSize)) return;

  const Handler<> update{*this, [this, &context] { UpdateGroupSize(context); }};
  update();
  subs.Add(card.OnMinimized(update));
  subs.Add(card.OnMinimizedRemoved(update));
  subs.Add(card.OnGroupSize(update));
  subs.Add(card.OnIndex(update));
  subs.Add(card.OnMovingRemoved(update));
  if (!card.isCategoryCard()) subs.Add(card.OnGroupSizeRemoved(update));
}

void CardViewVariation2::Show() {
  _hideCoro.Stop();
  const bool wasHidden = !object().activeSelf();
  object().SetActive(true);
  if (!_piecesView) return;
  // What a hidden face drew last is out of date, so it cannot wait for the card to come to rest.
  if (wasHidden && _linkedEntity->isMoving()) _piecesView->UpdatePieces();
  _piecesCoro.Stop();
  _piecesCoro = Routines::Current().Start(*this, DelayedUpdatePieces());
}

void CardViewVariation2::Hide() {
  if (_linkedEntity->isJokerCard()) object().SetActive(false);
  if (!object().activeSelf() || _hideCoro.isRunning()) return;
  _hideCoro = Routines::Current().Start(*this, DelayedDisappear(kLingerSeconds));
}

void CardViewVariation2::ShowCompleted(Context& context, Entity& card) {
  object().SetActive(true);
  if (_piecesView) _piecesView->Initialize(context, card);
  if (_collected) ShowBadge(*_collected, false);
}

void CardViewVariation2::UpdateGroupSize(Context& context) {
  const Entity& card = *_linkedEntity;
  const int size = card.hasGroupSize() ? card.groupSize().Value : 0;
  if (card.isCategoryCard() && _collected) {
    ShowBadge(*_collected, true);
    _collected->text(CountText(context, card, size));
  } else if (!card.isCategoryCard() && _groupSize) {
    ShowBadge(*_groupSize, card.hasGroupSize());
    _groupSize->text(std::to_string(size));
  }
}

// A card in hand is no part of its column, and would lose the pieces of its run.
Routine CardViewVariation2::DelayedUpdatePieces() {
  co_await While(
      [&] { return _linkedEntity && (_linkedEntity->isMoving() || _linkedEntity->isDrag()); });
  if (_linkedEntity) _piecesView->UpdatePieces();
}

Routine CardViewVariation2::DelayedDisappear(float pause) {
  co_await Seconds(pause);
  object().SetActive(false);
}

void CardViewVariation2::Fields(FieldList& field) {
  field("Word", _word);
  field("Collected", _collected);
  field("GroupSize", _groupSize);
  field("GroupSizeHolder", _groupSizeHolder);
  field("Background", _background);
  field("CornerIcon", _cornerIcon);
  field("Sprite", _sprite);
  field("piecesView", _piecesView);
}

}  // namespace tessera
