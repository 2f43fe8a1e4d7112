/*
 * Converts between UTF-8 and code points with utf8proc. Counting and upper-casing both go through
 * Decode, so malformed input reaches them as replacement characters.
 */
#include "engine/text/utf8.h"

#include <array>

#include <utf8proc.h>

namespace engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSharpS = 0xDF;

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
    codePoints += length > 0 ? static_cast<char32_t>(codePoint) : kReplacement;
    // Skipping one byte after an error keeps the loop moving: "a", a stray 0xFF and "b" give three
    // code points.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    // The length is 0 for a value beyond Unicode's range, which then adds nothing.
    text.append(bytes.begin(), bytes.begin() + length);
  }
  return text;
}

std::size_t Length(std::string_view text) { return Decode(text).size(); }

std::string ToUpper(std::string_view text) {
  std::u32string upper;
  for (const char32_t codePoint : Decode(text)) {
    // Handled apart because utf8proc_toupper maps one code point to exactly one.
    if (codePoint == kSharpS) {
      upper += U"SS";
    } else {
      upper += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
    }
  }
  return Encode(upper);
}

}  // namespace engine::Utf8
