/*
 * Drawing first works out where the whole sprite would lie, then cuts that frame to the object's
 * rectangle and the fill amount. The texture coordinates come from what is left, so cropping does
 * not distort the picture.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where the whole sprite would lie; it may reach beyond `rect`.
Rect Frame(const Rect& rect, Vec2 spriteSize, ImageMode mode) {
  const Vec2 scale = rect.size() / spriteSize;
  switch (mode) {
    case ImageMode::Fit:
      // A 100 by 50 sprite in a 200 by 200 rectangle has scales 2 and 4: `Fit` gives 200 by 100,
      // `Cover` 400 by 200.
      return Rect::Around(rect.center(), spriteSize * std::min(scale.x, scale.y));
    case ImageMode::Cover:
      return Rect::Around(rect.center(), spriteSize * std::max(scale.x, scale.y));
    default: return rect;
  }
}

}  // namespace

REGISTER_SCRIPT(Image);

void Image::sprite(Asset<Sprite> value) {
  const auto sizeOf = [](const Asset<Sprite>& of) { return of ? of->pixelSize() : Vec2(0); };
  // The preferred size depends on the sprite's pixel size alone, so swapping sprites of equal size
  // costs no layout.
  if (sizeOf(value) != sizeOf(_sprite)) InvalidateLayout();
  _sprite = std::move(value);
}

void Image::Draw(DrawList& list) {
  const Rect rect = rectTransform().rect();
  const Rect frame = _sprite ? Frame(rect, _sprite->pixelSize(), _mode) : rect;
  Rect shown = frame.Intersection(rect);
  shown.max.x = std::lerp(shown.min.x, shown.max.x, std::clamp(_fillAmount, 0.f, 1.f));
  const Color tint = shadedColor();
  if (shown.area() <= 0 || tint.a <= 0) return;

  if (!_sprite) {
    list.Quad(nullptr, shown, tint);
  } else if (_mode == ImageMode::Sliced && _sprite->hasBorder()) {
    list.NineSlice(*_sprite, shown, tint, _borderScale);
  } else {
    // For that `Cover` frame, 400 wide around a 200 wide rectangle, u runs from 0.25 to 0.75.
    const Rect uv{(shown.min - frame.min) / frame.size(), (shown.max - frame.min) / frame.size()};
    list.Quad(_sprite->texture.get(), shown, tint, uv);
  }
}

void Image::Fields(FieldList& field) {
  Graphic::Fields(field);
  field("sprite", _sprite);
  field("mode", _mode);
  field("borderScale", _borderScale);
  field("fillAmount", _fillAmount);
}

}  // namespace engine
