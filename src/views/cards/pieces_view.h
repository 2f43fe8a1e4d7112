// Draws, on one face of a card, the pieces of its category's picture that the card stands for.
#pragma once

#include <string_view>

#include "ecs/context.h"
#include "engine/render/sprite_renderer.h"

namespace tessera {

// Null when there is no such picture, or when the id would lead out of the pictures' folder.
Asset<Sprite> LoadPicture(std::string_view id);

class PiecesView final : public Script {
 public:
  void Initialize(Context& context, Entity& card);
  // Does nothing while its own object is inactive.
  void UpdatePieces();
  void Show();

  void Fields(FieldList& field) override;

 private:
  Asset<Sprite> _testSprite;
  // A face that shows only a strip of the picture has no shadow.
  Handle<MeshRenderer> _shadowRenderer;
  Handle<MeshRenderer> _pieceRenderer;
  Handle<Context> _context;
  Handle<Entity> _linkedEntity;
};

}  // namespace tessera
