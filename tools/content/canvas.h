// A Cairo image to draw on, and ownership of the drawing libraries' objects.
#pragma once

#include <memory>

#include <cairo.h>

#include "content/files.h"

namespace tessera::content {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Starts out transparent.
class Canvas {
 public:
  Canvas(int width, int height);

  cairo_t* pen() const { return _pen.get(); }
  cairo_surface_t* surface() const { return _surface.get(); }
  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }

  Bitmap ToBitmap() const;

 private:
  Owned<cairo_surface_t, cairo_surface_destroy> _surface;
  Owned<cairo_t, cairo_destroy> _pen;
};

// At the size that the root element states.
Canvas DrawSvg(const std::string& svg);

}  // namespace tessera::content
