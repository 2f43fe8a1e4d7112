// Something drawn in its object's rectangle: the base of images and texts.
//   color          its tint
//   material       the path of a material, with "properties" for values of its own
//   raycastTarget  whether it catches touches, seen or not
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic : public UiScript<Renderer> {
 public:
  Color color() const { return _color; }
  void color(Color value) { _color = value; }
  float alpha() const { return _color.a; }
  void alpha(float value) { _color.a = value; }

  // A second tint over `color`, for greying the graphic out. Whoever owns `color` (a button's look,
  // a fade) and whoever greys it out then never undo each other.
  Color shade() const { return _shade; }
  void shade(Color value) { _shade = value; }
  // What is drawn.
  Color shadedColor() const { return _color * _shade; }

  bool raycastTarget() const { return _raycastTarget; }
  void raycastTarget(bool value) { _raycastTarget = value; }

  // What the content asks of groups and fitters. These run inside layout, perhaps several times, so
  // they are quick and do not read the rectangle. Call `InvalidateLayout` when the answers change.
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;

  void Fields(FieldList& field) override {
    Renderer::Fields(field);
    field("color", _color);
    field("raycastTarget", _raycastTarget);
  }

 private:
  Color _color;
  Color _shade;
  bool _raycastTarget = true;
};

}  // namespace engine
