/*
 * Emits a layout as quads in a fixed order: the shadow's letters and underlines, the same again in
 * their own colours, then the sprites, which cast no shadow. Both passes of letters share
 * PaintLetters and differ in shift and colour.
 */
#include "engine/text/text_painter.h"

#include <algorithm>

namespace engine {
namespace {

Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

void PaintLetters(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, Vec2 shift,
                  auto colorOf) {
  const float pixelsPerUnit = list.pixelsPerUnit();
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    // Looked up by size in pixels, so the glyph suits the current scale; its bounds are in ems and
    // grow with the glyph's size.
    const auto& [texture, uv, bounds] =
        atlas.Find(glyph.id, glyph.weight, glyph.size * pixelsPerUnit);
    if (!texture) continue;
    const Vec2 pen = glyph.pen + shift;
    list.Quad(texture.get(), {pen + bounds.min * glyph.size, pen + bounds.max * glyph.size},
              colorOf(glyph.color), uv);
  }
  for (const auto& [area, color] : layout.underlines) {
    // A line thinner than a pixel could fall between two rows.
    const Vec2 size(area.width(), std::max(area.height(), 1 / pixelsPerUnit));
    // Thickened around its centre: at 2 pixels per unit, a height of 0.3 becomes 0.5.
    list.Quad(nullptr, Rect::Around(area.center() + shift, size), colorOf(color));
  }
}

void PaintSprites(DrawList& list, const TextLayout& layout, float alpha) {
  for (const auto& [name, area, color] : layout.sprites) {
    const Asset<Sprite> sprite = Resources::Current().Load<Sprite>("Inline/" + name);
    if (!sprite) continue;
    const Vec2 pixels = sprite->pixelSize();
    // The longer side fills the area and the ratio is kept: 64 by 32 pixels in a square of 10
    // become 10 by 5.
    const Vec2 size = area.size() * pixels / std::max(pixels.x, pixels.y);
    list.Quad(sprite->texture.get(), Rect::Around(area.center(), size),
              Faded(color.value_or(Color{}), alpha));
  }
}

}  // namespace

void PaintText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, Color color,
               const TextShadow& shadow) {
  // Also keeps PaintLetters from dividing by zero.
  if (color.a <= 0 || list.pixelsPerUnit() <= 0) return;
  if (shadow.color.a > 0) {
    // One offset for the whole text, taken from its base size even where a run is scaled.
    PaintLetters(list, atlas, layout, shadow.offset * layout.fontSize,
                 [&](std::optional<Color>) { return Faded(shadow.color, color.a); });
  }
  PaintLetters(list, atlas, layout, Vec2(0),
               [&](std::optional<Color> own) { return own ? Faded(*own, color.a) : color; });
  PaintSprites(list, layout, color.a);
}

}  // namespace engine
