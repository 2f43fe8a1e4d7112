#include "content/canvas.h"

#include <cstring>
#include <stdexcept>

namespace tessera::content {
namespace {

Bitmap::Pixel Unpremultiply(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _pen(cairo_create(_surface.get())) {}

Bitmap Canvas::ToBitmap() const {
  if (const cairo_status_t status = cairo_status(pen()))
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
  cairo_surface_flush(surface());
  const unsigned char* data = cairo_image_surface_get_data(surface());
  const int stride = cairo_image_surface_get_stride(surface());
  Bitmap bitmap(width(), height());
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint32_t argb;
      std::memcpy(&argb, data + y * stride + x * sizeof argb, sizeof argb);
      bitmap.at(x, y) = Unpremultiply(argb);
    }
  }
  return bitmap;
}

}  // namespace tessera::content
