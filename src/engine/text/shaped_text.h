// Rich text turned into a row of glyphs, and that row broken into lines. All of it is measured in
// ems, so one shaping serves every font size and every box.
#pragma once

#include <span>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

// One glyph, gap or inline sprite.
struct TextCell {
  enum class Kind : std::uint8_t {
    Glyph,
    Sprite,
    Space,
    Dash,        // a glyph after which a line may break
    SoftHyphen,  // a hyphen that is there only at the end of a line
    Newline,
  };

  Kind kind = Kind::Glyph;
  std::size_t run = 0;
  GlyphId glyph{};
  float advance = 0;
  Vec2 offset{0};
};

struct TextLine {
  std::span<const TextCell> cells;  // without trailing spaces
  float width = 0;
  float trailingWidth = 0;
  float height = 0;
  float scale = 1;  // that of its largest cell

  bool Shows(const TextCell& cell) const {
    return cell.kind != TextCell::Kind::SoftHyphen || &cell == &cells.back();
  }
};

// Borrows from the shaped text.
struct TextBlock {
  std::vector<TextLine> lines;
  Vec2 size{0};
  bool splitsWord = false;  // a word was wider than a line and had no place to break
};

class ShapedText {
 public:
  static constexpr float kLineHeight = 1.2f;
  // An inline sprite is fitted into a square of this size, which a small gap follows.
  static constexpr float kSpriteSize = 1.15f;
  static constexpr float kSpriteGap = 0.14f;

  ShapedText(const Font& font, std::vector<TextRun> runs);

  const TextRun& RunOf(const TextCell& cell) const { return _runs[cell.run]; }
  float capHeight() const { return _capHeight; }

  // `lineSpacing` multiplies the height of a line.
  TextBlock BreakLines(float maxWidth, float lineSpacing = 1) const;

 private:
  void AddCharacters(const Font& font, std::size_t run);
  TextLine MeasureLine(std::span<const TextCell> cells, float lineSpacing) const;

  std::vector<TextRun> _runs;
  std::vector<TextCell> _cells;
  float _capHeight;
};

}  // namespace engine
