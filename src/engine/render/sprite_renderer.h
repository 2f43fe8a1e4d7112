// What the world is drawn with. Both renderers are centred on their object.
#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

// Draws nothing without a sprite.
class SpriteRenderer : public Renderer {
 public:
  const Asset<Sprite>& sprite() const { return _sprite; }
  void sprite(Asset<Sprite> value) { _sprite = std::move(value); }

  Color color() const { return _color; }
  void color(Color value) { _color = value; }

  // In local units. Until it is set, the sprite's natural size.
  Vec2 size() const;
  void size(Vec2 value) { _size = value; }

  // Keeps the sprite's border at its natural size.
  bool sliced() const { return _sliced; }
  void sliced(bool value) { _sliced = value; }

  void Draw(DrawList& list) override;
  void Fields(FieldList& field) override;

 private:
  Asset<Sprite> _sprite;
  Color _color;
  std::optional<Vec2> _size;
  bool _sliced = false;
};

// A quad for its material to fill, "_MainTex" included; without one, a rectangle of its colour.
class MeshRenderer : public Renderer {
 public:
  Color color() const { return _color; }
  void color(Color value) { _color = value; }

  Vec2 size() const { return _size; }
  void size(Vec2 value) { _size = value; }

  void Draw(DrawList& list) override;
  void Fields(FieldList& field) override;

 private:
  Color _color;
  Vec2 _size{1};
};

}  // namespace engine
