// Emoji from the installed colour font, made into stickers that stand out from any ground.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "content/canvas.h"

namespace tessera::content {

// The emoji, scaled to fit `box` and edged with a white `outline`, both in pixels. Throws when the
// font does not draw the text as one glyph.
Canvas MakeSticker(const std::string& emoji, glm::dvec2 box, double outline);

// Lays a sticker on the canvas, turned by `angle` radians, with a shadow `drop` pixels below it.
void Stick(const Canvas& canvas, const Canvas& sticker, glm::dvec2 centre, double angle,
           double drop);

}  // namespace tessera::content
