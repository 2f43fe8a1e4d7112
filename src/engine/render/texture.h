// Pictures to draw with. They live on the processor's side; the device makes its own copy when one
// is first drawn and frees it once the texture is gone, or has long gone undrawn.
//
// The path "UI/Coin" is the file "images/UI/Coin.png". An optional "images/UI/Coin.json" holds
//   "border": [left, bottom, right, top]  the pixels that nine-slicing does not stretch
//   "pixelsPerUnit": 100                  its natural size in the world
//   "filter": "Smooth"                    or "Linear" or "Nearest"
//   "raw": false                          true for data, which must not be premultiplied
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/io/resources.h"

namespace engine {

// `Rgba` is four premultiplied bytes a pixel. `Alpha` is one, and reads as white of that opacity.
enum class PixelFormat { Rgba, Alpha };
constexpr auto EnumNames(PixelFormat) { return std::array<std::string_view, 2>{"Rgba", "Alpha"}; }

// `Smooth` is `Linear` that also stays clean when drawn at less than half its size.
enum class Filter { Smooth, Linear, Nearest };
constexpr auto EnumNames(Filter) {
  return std::array<std::string_view, 3>{"Smooth", "Linear", "Nearest"};
}

// Texture coordinates run from (0, 0) at the bottom left to (1, 1), and are clamped.
class Texture : public Tracked {
 public:
  static Asset<Texture> Load(Resources& resources, std::string_view path);

  // Transparent, until it is written or rendered to.
  explicit Texture(Vec2i size, PixelFormat format = PixelFormat::Rgba,
                   Filter filter = Filter::Linear);

  // Replaces a block of pixels with tightly packed rows, the one at `at.y` first.
  void Write(Vec2i at, Vec2i size, std::span<const std::uint8_t> pixels);

  Vec2i size() const { return _size; }
  int width() const { return _size.x; }
  int height() const { return _size.y; }
  PixelFormat format() const { return _format; }
  Filter filter() const { return _filter; }

  // Changes whenever the picture does.
  std::uint32_t version() const { return _writes + _renders; }
  std::uint32_t writes() const { return _writes; }
  void MarkRendered() { ++_renders; }

  // Empty while nothing was written. A file is decoded into `scratch`.
  std::span<const std::uint8_t> Pixels(std::vector<std::uint8_t>& scratch) const;

 private:
  Vec2i _size;
  PixelFormat _format;
  Filter _filter;
  std::uint32_t _writes = 0;
  std::uint32_t _renders = 0;
  std::vector<std::uint8_t> _pixels;
  std::string _png;
  bool _raw = false;
};

// A texture with what it takes to lay it out.
struct Sprite {
  static Asset<Sprite> Load(Resources& resources, std::string_view path);

  Vec2 pixelSize() const { return texture->size(); }
  bool hasBorder() const { return border != Vec4(0); }

  Asset<Texture> texture;
  // Left, bottom, right and top, in pixels.
  Vec4 border{0};
  float pixelsPerUnit = 100;
};

}  // namespace engine
