// Tags that put a small picture into a text.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace tessera::SpriteInText {

// Raw strings, so the quotes inside the tags need no escapes.
inline constexpr char Coin[] = R"(<sprite="Coin" name="Coin">)";
inline constexpr char WatchAd[] = R"(<sprite="WatchAd" name="WatchAd">)";

inline std::string GetCoinColorized(engine::Color color) {
  // Clamped first, so that each channel fits two hex digits: 0.5 becomes 127.5, rounds to 128 and
  // is written as 80.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format(R"(<sprite="Coin" name="Coin" color=#{:02X}{:02X}{:02X}>)", byte(color.r),
                     byte(color.g), byte(color.b));
}

}  // namespace tessera::SpriteInText
