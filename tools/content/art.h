// Turns an SVG drawing into an image and the settings that the renderer reads beside it.
#pragma once

#include <map>
#include <string>

#include "content/files.h"

namespace tessera::content {

// Colours by name, written as in CSS.
using Palette = std::map<std::string, std::string>;

struct Art {
  Bitmap image;
  std::string settings;  // JSON
};

// Draws at the SVG's own size. `var(--name)` stands for a colour of the palette; the root's
// `data-border`, `data-pixels-per-unit` and `data-filter` become the settings.
Art RenderArt(const std::string& svg, const Palette& palette);

void BuildArt(const Path& source, const Path& palette, const Path& image);

}  // namespace tessera::content
