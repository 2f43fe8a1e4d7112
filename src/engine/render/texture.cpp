/*
 * Loads textures and sprites from an image and its optional settings, and keeps their pixels in
 * main memory. A texture from a file holds the compressed PNG and decodes it anew on each call of
 * Pixels; one made in code gets its buffer at the first Write. A filled `_png` tells the two apart
 * and rules out writing.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/bitmap.h"

namespace engine {
namespace {

// Both loads read this record: the texture takes the filter and `raw`, the sprite takes the border
// and scale.
struct ImageSettings {
  void Fields(FieldList& field) {
    field("border", border);
    field("pixelsPerUnit", pixelsPerUnit);
    field("filter", filter);
    field("raw", raw);
  }

  Vec4 border{0};
  float pixelsPerUnit = Sprite{}.pixelsPerUnit;
  Filter filter = Filter::Smooth;
  bool raw = false;
};

ImageSettings ReadSettings(const Resources& resources, std::string_view path) {
  return resources.ReadRecord<ImageSettings>(fmt::format("images/{}.json", path))
      .value_or(ImageSettings{});
}

}  // namespace

Asset<Texture> Texture::Load(Resources& resources, std::string_view path) {
  const std::string file = fmt::format("images/{}.png", path);
  std::optional<std::string> png = resources.ReadFile(file);
  if (!png) return nullptr;
  const ImageSettings settings = ReadSettings(resources, path);
  const Vec2i size = NamingFile(file, [&] { return Bitmap::PngSize(*png); });
  auto texture = std::make_shared<Texture>(size, PixelFormat::Rgba, settings.filter);
  texture->_png = std::move(*png);
  texture->_raw = settings.raw;
  return texture;
}

Texture::Texture(Vec2i size, PixelFormat format, Filter filter)
    : _size(size), _format(format), _filter(filter) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A texture needs an area");
}

void Texture::Write(Vec2i at, Vec2i size, std::span<const std::uint8_t> pixels) {
  const int channels = _format == PixelFormat::Alpha ? 1 : Bitmap::kChannels;
  const int rowBytes = size.x * channels;
  // The smaller of `at` and `size` is negative if either is, so one test covers both. All checks
  // come before any change, so a refused write leaves the texture as it was.
  const bool fits = glm::min(at, size).x >= 0 && glm::min(at, size).y >= 0 &&
                    at.x + size.x <= _size.x && at.y + size.y <= _size.y;
  if (!fits || std::ssize(pixels) != rowBytes * size.y) {
    throw std::out_of_range("The pixels do not fit the texture");
  }
  if (!_png.empty()) throw std::logic_error("A texture from a file cannot be written");
  // The first write allocates the whole picture, zeroed and so transparent outside the block;
  // later ones keep the size.
  _pixels.resize(_size.x * _size.y * channels);
  for (int y = 0; y < size.y; ++y) {
    // In an Rgba texture 10 pixels wide, a block at (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
    std::copy_n(pixels.data() + y * rowBytes, rowBytes,
                _pixels.data() + ((at.y + y) * _size.x + at.x) * channels);
  }
  ++_writes;
}

std::span<const std::uint8_t> Texture::Pixels(std::vector<std::uint8_t>& scratch) const {
  if (_png.empty()) return _pixels;
  Bitmap bitmap = Bitmap::FromPng(_png);
  if (!_raw) bitmap.Premultiply();
  // The span points into `scratch` and lasts only until the caller changes it.
  return scratch = std::move(bitmap.bytes);
}

Asset<Sprite> Sprite::Load(Resources& resources, std::string_view path) {
  Asset<Texture> texture = resources.Load<Texture>(path);
  if (!texture) return nullptr;
  const ImageSettings settings = ReadSettings(resources, path);
  return std::make_shared<Sprite>(
      Sprite{std::move(texture), settings.border, settings.pixelsPerUnit});
}

}  // namespace engine
