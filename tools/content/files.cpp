/*
 * Moves whole files between disk and memory, as raw bytes or as RGBA bitmaps through libpng's
 * simplified interface. The writers create the folder first and test the result before they
 * return.
 */
#include "content/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <png.h>

namespace tessera::content {

std::string ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

Bitmap ReadPng(const Path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  // The first call fills in the size, which the bitmap needs; the format must be set before the
  // second call converts the pixels to it.
  if (png_image_begin_read_from_file(&image, file.c_str())) {
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(image.width, image.height);
    // A row stride of 0 means tightly packed rows, which is how Bitmap stores them.
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
  }
  throw std::runtime_error("cannot read " + file.string() + ": " + image.message);
}

void WriteFile(const Path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing before the test brings out errors that buffering would hide until the destructor.
  if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

void WritePng(const Path& file, const Bitmap& bitmap) {
  std::filesystem::create_directories(file.parent_path());
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr))
    throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
}

}  // namespace tessera::content
