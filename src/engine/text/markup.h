// Rich text. These tags are understood, and those that enclose text nest:
//
//   <b>..</b>  <u>..</u>  <color=#RRGGBB>..</color>  <size=80%>..</size>  <link="id">..</link>
//   <br>  <sprite="Coin" name="Coin" color=#RRGGBB>
//
// Quotes around a value are optional. Anything else in angle brackets is shown as it is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace engine {

struct TextStyle {
  std::optional<Color> color;  // in place of the text's own
  float scale = 1;
  FontWeight weight = FontWeight::Normal;
  bool underline = false;
  std::optional<std::string> link;
};

// Characters of one style, or one inline sprite.
struct TextRun {
  std::u32string characters;
  std::string sprite;
  TextStyle style;
};

std::vector<TextRun> ParseMarkup(std::string_view text, const TextStyle& base = {});

std::string UpperCaseOutsideTags(std::string_view text);

}  // namespace engine
