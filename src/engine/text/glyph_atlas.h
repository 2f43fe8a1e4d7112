// Keeps rasterised glyphs in a few textures. When they are full the oldest is let go, and its
// glyphs are rasterised again if they are still wanted.
#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

struct AtlasGlyph {
  Asset<Texture> texture;  // null for a glyph without ink
  Rect uv;
  Rect bounds;  // in ems from the pen
};

class GlyphAtlas {
 public:
  static constexpr int kPageSide = 1024;
  static constexpr std::size_t kMostPages = 4;

  explicit GlyphAtlas(Asset<Font> font) : _font(std::move(font)) {}

  // The glyph for drawing an em `screenSize` pixels high. Valid until the next call.
  const AtlasGlyph& Find(GlyphId glyph, FontWeight weight, float screenSize);

 private:
  // Glyphs are packed from left to right in rows.
  struct Cursor {
    Vec2i at{0};
    int rowHeight = 0;
  };

  AtlasGlyph Store(const GlyphBitmap& bitmap, int pixelsPerEm);
  Vec2i Reserve(Vec2i size);
  void AddPage();

  Asset<Font> _font;
  std::deque<Asset<Texture>> _pages;
  // The frame under way may have drawn from it.
  Asset<Texture> _retiredPage;
  Cursor _cursor;
  std::map<std::tuple<int, GlyphId, FontWeight>, AtlasGlyph> _glyphs;
};

}  // namespace engine
