// One of the faces of a picture card, with its pieces and its count.
#pragma once

#include "engine/text/text.h"
#include "views/cards/pieces_view.h"

namespace tessera {

class CardViewVariation2 final : public Script {
 public:
  void Initialize(Subscriptions& subs, Context& context, Entity& card);

  void Show();
  // Lingers a moment, while another card glides over it.
  void Hide();
  // On the copy of a category card that celebrates: the whole picture, without the count.
  void ShowCompleted(Context& context, Entity& card);

  void UpdateGroupSize(Context& context);
  // Null on a face without a count.
  Text* collected() const { return _collected.get(); }

  void Fields(FieldList& field) override;

 private:
  Routine DelayedUpdatePieces();
  Routine DelayedDisappear(float pause);

  Handle<Text> _word;
  Handle<Text> _collected;
  Handle<Text> _groupSize;
  Handle<SceneObject> _groupSizeHolder;
  Handle<SpriteRenderer> _background;
  Handle<SpriteRenderer> _cornerIcon;
  Handle<SpriteRenderer> _sprite;
  Handle<PiecesView> _piecesView;
  Handle<Entity> _linkedEntity;
  RoutineHandle _hideCoro;
  RoutineHandle _piecesCoro;
};

}  // namespace tessera
