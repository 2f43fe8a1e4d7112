// Reading sources and writing assets. Every failure is an exception that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::content {

using Path = std::filesystem::path;

// Eight bits a channel, not premultiplied, top row first.
struct Bitmap {
  struct Pixel {
    std::uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
  };

  Bitmap(int width, int height) : width(width), height(height), pixels(width * height) {}

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

  int width;
  int height;
  std::vector<Pixel> pixels;
};

std::string ReadFile(const Path& file);
Bitmap ReadPng(const Path& file);

// Both create the file's folder.
void WriteFile(const Path& file, std::string_view bytes);
void WritePng(const Path& file, const Bitmap& bitmap);

}  // namespace tessera::content
