/*
 * Prints colours readably in test failures and compares them channel by channel.
 */
#include "support/engine/offscreen_graphics.h"

#include <fmt/format.h>

namespace engine {

void PrintTo(Color color, std::ostream* stream) {
  *stream << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

// With a tolerance of 0.02, an expected 0.5 accepts 0.49 but not 0.53.
testing::Matcher<Color> IsColor(Color expected, float tolerance) {
  const auto near = [tolerance](float channel) { return testing::FloatNear(channel, tolerance); };
  return testing::FieldsAre(near(expected.r), near(expected.g), near(expected.b), near(expected.a));
}

}  // namespace engine
