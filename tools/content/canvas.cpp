/*
 * Renders an SVG through librsvg onto a Cairo surface and converts the result to plain RGBA
 * pixels. DrawSvg sizes a Canvas from the drawing and renders through its pen; ToBitmap then
 * checks the pen and copies the pixels out.
 */
#include "content/canvas.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace tessera::content {
namespace {

// Cairo stores colours multiplied by alpha, so this divides them again, rounding to nearest: 64 at
// alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 leaves early, as it cannot divide.
Bitmap::Pixel Unpremultiply(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<std::uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Takes over the error, which is freed once its message has been copied into the exception.
[[noreturn]] void Throw(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(owned->message);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _pen(cairo_create(_surface.get())) {}

Bitmap Canvas::ToBitmap() const {
  // A Cairo context keeps its first error and ignores later drawing, so one check here covers all
  // that was drawn with the pen.
  if (const cairo_status_t status = cairo_status(pen()))
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
  cairo_surface_flush(surface());
  const unsigned char* data = cairo_image_surface_get_data(surface());
  const int stride = cairo_image_surface_get_stride(surface());
  Bitmap bitmap(width(), height());
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint32_t argb;
      // A pixel is one 32-bit number in the machine's byte order. Rows are found by stride, which
      // may be more than the width times four.
      std::memcpy(&argb, data + y * stride + x * sizeof argb, sizeof argb);
      bitmap.at(x, y) = Unpremultiply(argb);
    }
  }
  return bitmap;
}

Canvas DrawSvg(const std::string& svg) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!drawing) Throw(error);
  RsvgRectangle area{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height))
    throw std::runtime_error("the root needs a width and a height in pixels");
  // A fraction of a pixel gets a whole one, 10.2 becoming 11, while `area` keeps the exact size so
  // that the drawing is not stretched.
  Canvas canvas(std::ceil(area.width), std::ceil(area.height));
  if (!rsvg_handle_render_document(drawing.get(), canvas.pen(), &area, &error)) Throw(error);
  return canvas;
}

}  // namespace tessera::content
