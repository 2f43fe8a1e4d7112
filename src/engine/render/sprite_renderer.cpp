/*
 * Draws one centred rectangle per object, either a sprite, whole or nine-sliced, or an untextured
 * quad.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

REGISTER_SCRIPT(SpriteRenderer);
REGISTER_SCRIPT(MeshRenderer);

Vec2 SpriteRenderer::size() const {
  if (_size) return *_size;
  // 128 pixels at 100 pixels per unit make 1.28 units.
  return _sprite ? _sprite->pixelSize() / _sprite->pixelsPerUnit : Vec2(0);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) return;
  const Rect rect = Rect::Around(Vec2(0), size());
  if (_sliced) {
    // The scale turns border pixels into local units: 20 pixels at 100 per unit stay 0.2 wide at
    // whatever size is set.
    list.NineSlice(*_sprite, rect, _color, 1 / _sprite->pixelsPerUnit);
  } else {
    list.Quad(_sprite->texture.get(), rect, _color);
  }
}

void SpriteRenderer::Fields(FieldList& field) {
  Renderer::Fields(field);
  field("sprite", _sprite);
  field("color", _color);
  field("size", _size);
  field("sliced", _sliced);
}

void MeshRenderer::Draw(DrawList& list) {
  list.Quad(nullptr, Rect::Around(Vec2(0), _size), _color);
}

void MeshRenderer::Fields(FieldList& field) {
  Renderer::Fields(field);
  field("color", _color);
  field("size", _size);
}

}  // namespace engine
