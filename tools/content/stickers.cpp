/*
 * Draws an emoji with Pango, cuts it down to its inked pixels, scales it to a box and edges it in
 * white. The edge is made of copies of the glyph shifted around a circle, turned white as a whole
 * and then covered by the glyph itself. Stick later places the finished canvas on another one,
 * first as a faint black mask for the shadow and then in colour.
 */
#include "content/stickers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <glm/common.hpp>
#include <pango/pangocairo.h>

namespace tessera::content {
namespace {

// The font holds bitmaps, which this size draws pixel for pixel.
constexpr const char* kFont = "Noto Color Emoji 109px";
constexpr int kGlyphSize = 136;
constexpr double kLargestScale = 1.6;
constexpr int kOutlineStamps = 20;
constexpr double kShadowOpacity = 0.11;

Canvas DrawGlyph(const std::string& emoji) {
  Canvas canvas(kGlyphSize, kGlyphSize);
  const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(canvas.pen()));
  const Owned<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string(kFont));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), emoji.c_str(), -1);
  int width = 0;
  pango_layout_get_pixel_size(layout.get(), &width, nullptr);
  // Text that falls apart into two emoji would come out about twice as wide as one glyph, so the
  // width exposes it even when the font knows every character.
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || std::abs(width - kGlyphSize) > 1)
    throw std::runtime_error('"' + emoji + "\" is not one glyph of the emoji font");
  pango_cairo_show_layout(canvas.pen(), layout.get());
  return canvas;
}

struct Box {
  glm::dvec2 low, high;
};

Box InkOf(const Bitmap& glyph) {
  // The box starts inside out, so that the first inked pixel sets both corners. The high corner is
  // exclusive, hence the + 1 below: a single pixel has size 1.
  Box ink{{glyph.width, glyph.height}, {0, 0}};
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (glyph.at(x, y).a == 0) continue;
      ink = {glm::min(ink.low, {x, y}), glm::max(ink.high, {x + 1, y + 1})};
    }
  }
  return ink;
}

Canvas FitGlyph(const Canvas& glyph, glm::dvec2 box, double margin) {
  const Box ink = InkOf(glyph.ToBitmap());
  const glm::dvec2 size = ink.high - ink.low;
  // The tighter side decides: ink of 120 by 100 in a box of 60 by 60 gives min(0.5, 0.6, 1.6) =
  // 0.5. With a margin of 5 the halves are then 35 and 30, for a canvas of 70 by 60.
  const double scale = std::min({box.x / size.x, box.y / size.y, kLargestScale});
  // Even sides keep the pixels sharp when the sticker is centred on a whole position.
  const glm::ivec2 half = glm::ceil(size * scale / 2.0 + margin);
  Canvas fitted(2 * half.x, 2 * half.y);
  const glm::dvec2 centre = (ink.low + ink.high) / 2.0;
  cairo_translate(fitted.pen(), half.x, half.y);
  cairo_scale(fitted.pen(), scale, scale);
  cairo_set_source_surface(fitted.pen(), glyph.surface(), -centre.x, -centre.y);
  // The filter belongs to the pattern that setting the source has just created, so it must be set
  // after the source and before the paint.
  cairo_pattern_set_filter(cairo_get_source(fitted.pen()),
                           scale > 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
  cairo_paint(fitted.pen());
  return fitted;
}

}  // namespace

Canvas MakeSticker(const std::string& emoji, glm::dvec2 box, double outline) {
  const Canvas glyph = FitGlyph(DrawGlyph(emoji), box, outline + 2);
  Canvas sticker(glyph.width(), glyph.height());
  for (int stamp = 0; stamp < kOutlineStamps; ++stamp) {
    const double angle = 2 * std::numbers::pi * stamp / kOutlineStamps;
    cairo_set_source_surface(sticker.pen(), glyph.surface(), outline * std::cos(angle),
                             outline * std::sin(angle));
    cairo_paint(sticker.pen());
  }
  // IN keeps the coverage of the stamps and replaces their colour, which turns them white without
  // filling the clear pixels around them. OVER must come back before the glyph is drawn on top.
  cairo_set_operator(sticker.pen(), CAIRO_OPERATOR_IN);
  cairo_set_source_rgb(sticker.pen(), 1, 1, 1);
  cairo_paint(sticker.pen());
  cairo_set_operator(sticker.pen(), CAIRO_OPERATOR_OVER);
  cairo_set_source_surface(sticker.pen(), glyph.surface(), 0, 0);
  cairo_paint(sticker.pen());
  return sticker;
}

void Stick(const Canvas& canvas, const Canvas& sticker, glm::dvec2 centre, double angle,
           double drop) {
  cairo_t* pen = canvas.pen();
  const auto moveTo = [&](double below) {
    // Each call starts from the identity, so the shadows and the sticker do not add up their
    // shifts, and `centre` is in plain canvas pixels whatever transform the caller had set. The
    // drop comes before the rotation, so the shadow falls straight down at any angle.
    cairo_identity_matrix(pen);
    cairo_translate(pen, centre.x, centre.y + below);
    cairo_rotate(pen, angle);
    // Whole pixels, so that the sticker stays crisp.
    cairo_translate(pen, -std::trunc(sticker.width() / 2.0), -std::trunc(sticker.height() / 2.0));
  };
  cairo_save(pen);
  cairo_set_source_rgba(pen, 0, 0, 0, kShadowOpacity);
  for (const double below : {drop, drop / 2}) {
    moveTo(below);
    cairo_mask_surface(pen, sticker.surface(), 0, 0);
  }
  moveTo(0);
  cairo_set_source_surface(pen, sticker.surface(), 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

}  // namespace tessera::content
