/*
 * Converts pictures between PNG bytes and tightly packed RGBA pixels by way of SDL surfaces, and
 * reads, sets and premultiplies those pixels. Decoding checks the header first, so memory is only
 * taken for sides within the limit. Surfaces start at the top and may pad their rows, so both
 * directions copy row by row and turn the picture over.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {
namespace {

constexpr int kLargestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of a surface that SDL has just returned. Null means that the call failed, and
// SDL still holds the reason.
Surface Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(std::string("Bad picture: ") + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// Surfaces keep their rows from the top down.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
  // The pitch is the bytes from one row to the next, padding included. In a surface 3 high, y = 0
  // is the third row in memory.
  return static_cast<std::uint8_t*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

// The index of a pixel's first byte. In a 4 by 3 bitmap, (1, 2) gives (2 * 4 + 1) * 4 = 36.
std::size_t Offset(Vec2i size, int x, int y) {
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) throw std::out_of_range("No such pixel");
  return static_cast<std::size_t>(y * size.x + x) * Bitmap::kChannels;
}

}  // namespace

Vec2i Bitmap::PngSize(std::string_view png) {
  // The PNG signature, then the length and type of the header chunk, which the standard puts
  // first. The length of 16 is spelled out because the text contains zero bytes.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
  if (!png.starts_with(kStart) || png.size() < kStart.size() + 8) {
    throw std::runtime_error("Bad picture: not a PNG file");
  }
  const auto sideAt = [png](std::size_t offset) {
    // PNG stores numbers with the high byte first: 0, 0, 1, 2 gives 258. The range is checked
    // while unsigned, before the cast could turn it negative.
    std::uint32_t side = 0;
    for (const char byte : png.substr(offset, 4))
      side = side << 8 | static_cast<std::uint8_t>(byte);
    if (side == 0 || side > kLargestSide) throw std::runtime_error("Bad picture: unusable size");
    return static_cast<int>(side);
  };
  return {sideAt(kStart.size()), sideAt(kStart.size() + 4)};
}

Bitmap Bitmap::FromPng(std::string_view png) {
  Bitmap bitmap(PngSize(png));
  // The 1 has SDL_image close the stream, which only borrows the bytes of `png`.
  const Surface decoded =
      Own(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"));
  // Whatever the file's own format, this gives bytes in the order red, green, blue, alpha.
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(RowFromBottom(*rgba, y), bitmap.size.x * kChannels,
                &bitmap.bytes[Offset(bitmap.size, 0, y)]);
  }
  return bitmap;
}

Bitmap::Bitmap(Vec2i size)
    : size(size), bytes(static_cast<std::size_t>(size.x * size.y) * kChannels) {}

Color Bitmap::At(int x, int y) const {
  const std::uint8_t* pixel = &bytes[Offset(size, x, y)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color color) {
  std::uint8_t* pixel = &bytes[Offset(size, x, y)];
  for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

// Not to be applied twice, as the colours would darken again. Adding 127 rounds to the nearest:
// 101 at alpha 128 gives 13055 / 255 = 51, where plain division gives 50.
void Bitmap::Premultiply() {
  std::uint8_t* const end = bytes.data() + bytes.size();
  for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += kChannels) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int i = 0; i < 3; ++i)
      pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

std::string Bitmap::ToPng() const {
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&bytes[Offset(size, 0, y)], size.x * kChannels, RowFromBottom(*surface, y));
  }
  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t each, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), each * count);
    return count;
  };
  // The 0 leaves the sink open; it lives on the stack and has no close function.
  if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw std::runtime_error(SDL_GetError());
  return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::ofstream stream(file, std::ios::binary);
  // Flushing before the check brings out errors that buffering would hide.
  stream << ToPng() << std::flush;
  if (!stream) throw std::runtime_error("Could not write " + file.string());
}

}  // namespace engine
