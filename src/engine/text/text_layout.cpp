/*
 * Turns shaped text, measured in ems, into positions in a box whose y axis points up. A font size
 * is chosen by breaking the text at trial sizes, the lines are broken once more at the chosen one,
 * and PlaceLine then emits them from the top down. Multiplying by the font size is what turns ems
 * into box units.
 */
#include "engine/text/text_layout.h"

#include <limits>

namespace engine {
namespace {

using Kind = TextCell::Kind;

// Halving a range of 24 ten times leaves about 0.02.
constexpr int kSizeSearchSteps = 10;

// In ems.
constexpr float kFitTolerance = 2e-3f;
constexpr float kCaretWidth = 0.08f;
constexpr float kUnderlineTop = -0.13f;
constexpr float kUnderlineBottom = -0.21f;

// How much of the spare room goes before the text.
template <class Alignment>
float LeadingShare(Alignment alignment) {
  // Relies on the order of the enumerators: 0, 1 and 2 become 0, a half and 1.
  return static_cast<float>(alignment) / 2;
}

TextBlock BreakAtSize(const ShapedText& text, const TextFormat& format, float width, float size) {
  // Without wrapping the width is infinite, and just newlines end a line.
  const bool wraps = format.wordWrap && size > 0;
  return text.BreakLines(wraps ? width / size : std::numeric_limits<float>::infinity(),
                         format.lineSpacing);
}

bool Overflows(const TextBlock& block, Vec2 room, float size) {
  // The tolerance lets a text fit a box of exactly its measured size in spite of rounding.
  const Vec2 needed = (block.size - kFitTolerance) * size;
  return !block.lines.empty() && (needed.x > room.x || needed.y > room.y);
}

// Shrinking is preferred to splitting a word.
float ChooseSize(const ShapedText& text, const TextFormat& format, Vec2 room) {
  const auto fits = [&](float size) {
    const TextBlock block = BreakAtSize(text, format, room.x, size);
    return !block.splitsWord && !Overflows(block, room, size);
  };
  float low = format.minSize;
  float high = format.maxSize;
  if (low >= high || fits(high)) return high;
  for (int step = 0; step < kSizeSearchSteps; ++step) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

// Lengthens the last strip if `strip` continues it, so that a strip has no seams.
template <class Strip, class Key>
void AddStrip(std::vector<Strip>& strips, Strip strip, Key Strip::*key) {
  // Exact comparison works because PlaceLine uses the right edge of one cell as the left edge of
  // the next.
  if (!strips.empty() && strips.back().*key == strip.*key &&
      Vec2(strips.back().area.max.x, strips.back().area.min.y) == strip.area.min) {
    strips.back().area.max.x = strip.area.max.x;
  } else {
    strips.push_back(std::move(strip));
  }
}

// Capitals are centred in the line, which is what the eye takes for centred text.
void PlaceLine(const ShapedText& text, const TextLine& line, Vec2 topLeft, TextLayout& layout) {
  const float em = layout.fontSize;
  const float bottom = topLeft.y - line.height * em;
  // The middle of the line less half the height of a capital. With an em of 10, a height of 1.2
  // and capitals of 0.7, the baseline lies 9.5 below the top, and capitals reach from 9.5 to 2.5,
  // around the middle at 6.
  const float baseline = topLeft.y - (line.height + text.capHeight() * line.scale) * em / 2;
  float left = topLeft.x;
  for (const TextCell& cell : line.cells) {
    if (!line.Shows(cell)) continue;
    const TextRun& run = text.RunOf(cell);
    const TextStyle& style = run.style;
    const float size = em * style.scale;
    // Advances and offsets already include the style's scale, so they take `em` and not `size`.
    const float right = left + cell.advance * em;

    if (cell.kind == Kind::Sprite) {
      const float side = ShapedText::kSpriteSize * size;
      const Vec2 center(left + side / 2, baseline + text.capHeight() * size / 2);
      layout.sprites.push_back({run.sprite, Rect::Around(center, Vec2(side)), style.color});
    } else if (cell.kind != Kind::Space) {
      const Vec2 pen = Vec2(left, baseline) + cell.offset * em;
      layout.glyphs.push_back({cell.glyph, style.weight, pen, size, style.color});
    }
    if (style.underline) {
      const Rect area{{left, baseline + kUnderlineBottom * size},
                      {right, baseline + kUnderlineTop * size}};
      AddStrip(layout.underlines, {area, style.color}, &TextLayout::Underline::color);
    }
    if (style.link) {
      const Rect area{{left, bottom}, {right, topLeft.y}};
      AddStrip(layout.links, {*style.link, area}, &TextLayout::Link::id);
    }
    left = right;
  }
  // Trailing spaces are no longer among the cells, but the caret must still move past them. Each
  // line overwrites the caret, so that of the last line remains.
  left += line.trailingWidth * em;
  layout.caret = {{left, bottom}, {left + kCaretWidth * em, topLeft.y}};
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, const Rect& box) {
  const float size = ChooseSize(text, format, box.size());
  TextBlock block = BreakAtSize(text, format, box.width(), size);
  TextLayout layout{.fontSize = size, .overflows = Overflows(block, box.size(), size)};
  if (block.lines.empty()) {
    // An empty text still has a place for the caret.
    block.size.y = ShapedText::kLineHeight;
    block.lines.push_back({.height = block.size.y});
  }

  // Negative when the text is too tall; a middle alignment then lets it stick out equally at both
  // ends.
  const float spareHeight = box.height() - block.size.y * size;
  float top = box.max.y - spareHeight * LeadingShare(format.verticalAlignment);
  for (const TextLine& line : block.lines) {
    const float spareWidth = box.width() - line.width * size;
    PlaceLine(text, line, {box.min.x + spareWidth * LeadingShare(format.alignment), top}, layout);
    top -= line.height * size;
  }
  return layout;
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
  return BreakAtSize(text, format, width, format.maxSize).size * format.maxSize;
}

}  // namespace engine
