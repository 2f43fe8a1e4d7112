// A typeface: shapes characters into glyphs and rasterises them. Lengths are in ems unless they are
// called pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/resources.h"

namespace engine {

enum class GlyphId : std::uint32_t {};

// Both weights thicken the font's own outlines, which are too slender for a game.
enum class FontWeight : std::uint8_t { Normal, Bold };

struct ShapedGlyph {
  GlyphId id{};
  std::size_t character = 0;  // index of the first character it stands for
  float advance = 0;
  Vec2 offset{0};
};

struct GlyphBitmap {
  Vec2i size{0};
  Vec2i bottomLeft{0};                 // in pixels from the pen
  std::vector<std::uint8_t> coverage;  // bottom row first
};

class Font {
 public:
  // Reads "fonts/<path>.ttf".
  static Asset<Font> Load(Resources& resources, std::string_view path);
  // The game's font. Throws if it is missing.
  static Asset<Font> Default();

  // Throws unless `file` holds a scalable font.
  explicit Font(std::string file);
  ~Font();

  float capHeight() const { return _capHeight; }
  bool HasGlyph(char32_t character) const;

  std::vector<ShapedGlyph> Shape(std::u32string_view characters, FontWeight weight) const;
  GlyphBitmap Rasterize(GlyphId glyph, FontWeight weight, int pixelsPerEm) const;

 private:
  struct Faces;

  std::unique_ptr<Faces> _faces;
  float _capHeight = 0;
};

}  // namespace engine
