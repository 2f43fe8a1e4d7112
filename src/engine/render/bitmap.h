// Pixels in memory, and their way to and from PNG.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline std::uint8_t ToByte(float channel) {
  return channel >= 1  ? 255
         : channel > 0 ? static_cast<std::uint8_t>(std::lround(channel * 255))
                       : 0;
}

// Red, green, blue and alpha, a byte each. Rows run from the bottom up.
struct Bitmap {
  static constexpr int kChannels = 4;

  // Both throw for anything but a PNG file. Reading the size decodes nothing.
  static Vec2i PngSize(std::string_view png);
  static Bitmap FromPng(std::string_view png);

  explicit Bitmap(Vec2i size = {0, 0});

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  void Premultiply();

  std::string ToPng() const;
  void SavePng(const std::filesystem::path& file) const;

  Vec2i size;
  std::vector<std::uint8_t> bytes;
};

}  // namespace engine
