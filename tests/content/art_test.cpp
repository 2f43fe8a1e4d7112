/*
 * Renders small SVG drawings from strings and checks the pixels, the settings text and the reasons
 * given for refusals.
 */
#include "content/art.h"

#include <gmock/gmock.h>

namespace tessera::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Art, IsDrawnAtItsOwnSizeInPaletteColoursWithItsSettings) {
  const Art art = RenderArt(R"svg(
      <svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" viewBox="0 0 2 1"
           data-border="1 2 3 0" data-pixels-per-unit='50'>
        <rect width="1" height="1" fill="var(--gold)" opacity="0.2" data-filter="Nearest"/>
      </svg>)svg",
                            {{"gold", "#FFAA00"}});

  // The 2 by 1 view box is scaled by 4, so the unit square covers x from 0 to 3 and x = 4 is
  // empty. Opacity 0.2 gives alpha 0.2 * 255 = 51.
  EXPECT_EQ(art.image.width, 8);
  EXPECT_EQ(art.image.height, 4);
  EXPECT_EQ(art.image.at(3, 3), (Bitmap::Pixel{0xFF, 0xAA, 0, 51}));
  EXPECT_EQ(art.image.at(4, 3).a, 0);
  EXPECT_EQ(art.settings, "{\"border\":[1.0,2.0,3.0,0.0],\"pixelsPerUnit\":50.0}\n");
}

TEST(Art, AFaultyDrawingIsRefusedWithTheReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"width='1' height='1' fill='var(--glod)'/>", "no colour glod"},
      {"width='1' height='1' data-border='1 2 3'/>", "4 number"},
      {"viewBox='0 0 1 1'/>", "width and a height"},
      {"width='1' height='1'><g>", "XML"},
  };
  for (const auto& [rest, reason] : cases) {
    // The root tag is left open here, and each case supplies its remaining attributes and its end.
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' " + rest;
    EXPECT_THAT([&] { RenderArt(svg, {}); }, ThrowsMessage<std::exception>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace tessera::content
