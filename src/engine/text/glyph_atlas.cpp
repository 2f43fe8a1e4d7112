#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A few fixed sizes serve every size on the screen, so a text that grows or shrinks costs little.
constexpr std::array kRasterSizes{12, 16, 21, 28, 37, 49, 65, 86, 114, 152, 200, 264};

// Drawn from a somewhat larger picture, a glyph is sharp wherever it falls between pixels, so it
// need not snap to them and moves smoothly. Beyond twice the size, filtering would skip texels.
constexpr float kLeastOversampling = 1.5f;

// A clear rim lets edges fade out and keeps neighbours from bleeding in.
constexpr int kRim = 1;
constexpr int kPadding = kRim + 1;

int RasterSize(float screenSize) {
  const auto size = std::ranges::lower_bound(kRasterSizes, screenSize * kLeastOversampling);
  return size == kRasterSizes.end() ? kRasterSizes.back() : *size;
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Find(GlyphId glyph, FontWeight weight, float screenSize) {
  const int size = RasterSize(screenSize);
  const std::tuple key(size, glyph, weight);
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
  AtlasGlyph stored = Store(_font->Rasterize(glyph, weight, size), size);
  return _glyphs.emplace(key, std::move(stored)).first->second;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixelsPerEm) {
  if (bitmap.coverage.empty()) return {};
  const Vec2i at = Reserve(bitmap.size + 2 * kPadding) + kPadding;
  _pages.back()->Write(at, bitmap.size, bitmap.coverage);

  const auto withRim = [&](Vec2i corner, float unit) {
    return Rect{Vec2(corner - kRim) / unit, Vec2(corner + bitmap.size + kRim) / unit};
  };
  return {_pages.back(), withRim(at, kPageSide),
          withRim(bitmap.bottomLeft, static_cast<float>(pixelsPerEm))};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
  if (_cursor.at.x + size.x > kPageSide) _cursor = {{0, _cursor.at.y + _cursor.rowHeight}};
  if (_pages.empty() || _cursor.at.y + size.y > kPageSide) AddPage();
  const Vec2i at = _cursor.at;
  _cursor = {{at.x + size.x, at.y}, std::max(_cursor.rowHeight, size.y)};
  return at;
}

void GlyphAtlas::AddPage() {
  if (_pages.size() == kMostPages) {
    _retiredPage = _pages.front();
    _pages.pop_front();
    std::erase_if(_glyphs, [&](const auto& entry) { return entry.second.texture == _retiredPage; });
  }
  _pages.push_back(std::make_shared<Texture>(Vec2i(kPageSide), PixelFormat::Alpha));
  _cursor = {};
}

}  // namespace engine
