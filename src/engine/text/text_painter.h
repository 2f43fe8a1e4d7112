// Turns laid-out text into quads.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

// A sharp copy of the text behind it.
struct TextShadow {
  Color color{0, 0, 0, 0};
  Vec2 offset{0, -0.07f};  // in ems
};

// The alpha of `color` also fades the shadow, the sprites and the parts with a colour of their own.
void PaintText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, Color color,
               const TextShadow& shadow = {});

}  // namespace engine
