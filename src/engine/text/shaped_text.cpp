/*
 * Shapes runs of rich text once into one flat row of cells, then cuts that row into lines for
 * whatever width is asked. The constructor fills the row in run order; BreakLines then alternates
 * between FindLineEnd, which picks the next cut, and MeasureLine, which trims and sizes the piece.
 * Lines are views into the row, so a ShapedText must outlive the blocks made from it.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

namespace engine {
namespace {

using Kind = TextCell::Kind;

constexpr char32_t kSoftHyphen = 0xAD;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kEnDash = 0x2013;
constexpr char32_t kEmDash = 0x2014;

// Keeps rounding from wrapping a text in a box of exactly its preferred width.
constexpr float kWidthTolerance = 1e-3f;

Kind KindOf(char32_t character) {
  switch (character) {
    case U'\n': return Kind::Newline;
    case U' ':
    case kZeroWidthSpace: return Kind::Space;
    case U'-':
    case kEnDash:
    case kEmDash: return Kind::Dash;
    case kSoftHyphen: return Kind::SoftHyphen;
    default: return Kind::Glyph;
  }
}

struct LineEnd {
  std::size_t length = 0;
  bool splitsWord = false;
};

// Takes as many cells as fit, but at least one.
LineEnd FindLineEnd(std::span<const TextCell> cells, float maxWidth) {
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const TextCell& cell = cells[i];
    const bool fits = width + cell.advance <= maxWidth + kWidthTolerance;
    // The newline belongs to the line it ends, whatever the width, so "a\n" gives one line and no
    // empty one after it.
    if (cell.kind == Kind::Newline) return {i + 1};
    if (cell.kind == Kind::SoftHyphen) {
      // The hyphen adds no width while the line goes on, but breaking here needs room for it.
      if (fits && i > 0) lastBreak = i + 1;
      continue;
    }
    // Spaces may hang over the edge, and marks without an advance stay with their letter. The test
    // of `i` guarantees progress, without which BreakLines would loop forever. With advances of
    // 0.6 and a width of 2, "ab cd" stops at c (2.4) and returns to the break after the space.
    if (!fits && i > 0 && cell.kind != Kind::Space && cell.advance > 0) {
      return lastBreak > 0 ? LineEnd{lastBreak} : LineEnd{i, true};
    }
    width += cell.advance;
    // A dash after a space or at the start of a line gives no break, so the minus of "-5" stays
    // with its number.
    const bool joinsWords = cell.kind == Kind::Dash && i > 0 && cells[i - 1].kind != Kind::Space;
    if (cell.kind == Kind::Space || joinsWords) lastBreak = i + 1;
  }
  return {cells.size()};
}

}  // namespace

ShapedText::ShapedText(const Font& font, std::vector<TextRun> runs)
    : _runs(std::move(runs)), _capHeight(font.capHeight()) {
  for (std::size_t run = 0; run < _runs.size(); ++run) {
    if (_runs[run].sprite.empty()) {
      AddCharacters(font, run);
    } else {
      const float gap = run + 1 < _runs.size() ? kSpriteGap : 0;
      _cells.push_back({Kind::Sprite, run, {}, (kSpriteSize + gap) * _runs[run].style.scale});
    }
  }
}

void ShapedText::AddCharacters(const Font& font, std::size_t run) {
  const auto& [characters, sprite, style] = _runs[run];
  for (ShapedGlyph glyph : font.Shape(characters, style.weight)) {
    const char32_t character = characters[glyph.character];
    if (character == U'\r') continue;
    // Takes the glyph and advance of a real hyphen, while the cell's kind still comes from the
    // original character.
    if (character == kSoftHyphen) glyph = font.Shape(U"-", style.weight).at(0);
    _cells.push_back({KindOf(character), run, glyph.id, glyph.advance * style.scale,
                      glyph.offset * style.scale});
  }
}

TextBlock ShapedText::BreakLines(float maxWidth, float lineSpacing) const {
  TextBlock block;
  for (std::span rest(_cells); !rest.empty();) {
    const LineEnd end = FindLineEnd(rest, maxWidth);
    const TextLine line = MeasureLine(rest.first(end.length), lineSpacing);
    block.lines.push_back(line);
    block.size = {std::max(block.size.x, line.width), block.size.y + line.height};
    block.splitsWord |= end.splitsWord;
    rest = rest.subspan(end.length);
  }
  return block;
}

TextLine ShapedText::MeasureLine(std::span<const TextCell> cells, float lineSpacing) const {
  TextLine line{.scale = 0};
  // Done before trimming, so a line that holds nothing but a newline still has a height.
  for (const TextCell& cell : cells) line.scale = std::max(line.scale, RunOf(cell).style.scale);
  line.height = kLineHeight * lineSpacing * line.scale;

  while (!cells.empty() &&
         (cells.back().kind == Kind::Space || cells.back().kind == Kind::Newline)) {
    if (cells.back().kind == Kind::Space) line.trailingWidth += cells.back().advance;
    cells = cells.first(cells.size() - 1);
  }
  // Must be set before the widths are summed: Shows compares a cell's address with the last of
  // these.
  line.cells = cells;
  for (const TextCell& cell : cells) {
    if (line.Shows(cell)) line.width += cell.advance;
  }
  return line;
}

}  // namespace engine
