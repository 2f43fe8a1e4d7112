// Places shaped text in a box: chooses the font size, wraps and aligns. Needs no graphics context.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/shaped_text.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

constexpr auto EnumNames(TextAlignment) {
  return std::array<std::string_view, 3>{"Left", "Center", "Right"};
}
constexpr auto EnumNames(VerticalAlignment) {
  return std::array<std::string_view, 3>{"Top", "Middle", "Bottom"};
}

struct TextFormat {
  // The largest size from `minSize` to `maxSize` at which the text fits is taken.
  float minSize = 1;
  float maxSize = 1;
  bool wordWrap = true;
  float lineSpacing = 1;
  TextAlignment alignment = TextAlignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// Everything is in the coordinates of the box. An empty colour stands for the text's own, except
// that a sprite then keeps its colours.
struct TextLayout {
  struct Glyph {
    GlyphId id;
    FontWeight weight;
    Vec2 pen;
    float size;
    std::optional<Color> color;
  };
  struct Sprite {
    std::string name;
    Rect area;
    std::optional<Color> color;
  };
  struct Underline {
    Rect area;
    std::optional<Color> color;
  };
  struct Link {
    std::string id;
    Rect area;
  };

  std::vector<Glyph> glyphs;
  std::vector<Sprite> sprites;
  std::vector<Underline> underlines;
  std::vector<Link> links;
  Rect caret;  // after the last character
  float fontSize = 0;
  bool overflows = false;
};

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, const Rect& box);

// The room that the text takes at the format's largest size, in lines no wider than `width`.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width);

}  // namespace engine
