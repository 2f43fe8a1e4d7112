// Real drawing for tests, with no display. Make one after the `Resources`; while it lives it is the
// current `Graphics`, also in a headless host:
//
//   OffscreenGraphics offscreen;
//   offscreen.graphics.Capture().SavePng("shop.png");
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/render/gl/gl_device.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/graphics.h"

namespace engine {

struct OffscreenGraphics {
  // Captures have the size of the `Screen`, whatever that of the window.
  explicit OffscreenGraphics(Vec2i windowSize = {16, 16}) : context(windowSize) {}

  OffscreenContext context;
  Graphics graphics{CreateGlDevice()};
};

void PrintTo(Color color, std::ostream* stream);

// Matches a pixel, allowing for rounding.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

}  // namespace engine
