/*
 * Puts utf8proc behind functions that work on whole code points. Character classes and case are
 * looked up directly, while normalization goes through UTF-8 and back because the library maps
 * bytes. The conversion to 16-bit units is done by hand and gives the word tools their common
 * measure of length and order.
 */
#include "levels/words/unicode.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <utf8proc.h>

namespace tessera::Unicode {
namespace {

constexpr char32_t kNextLine = 0x85;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;

// The tests for white space, capitals and marks below rest on this general category.
utf8proc_category_t CategoryOf(char32_t c) { return utf8proc_category(static_cast<int>(c)); }

std::u32string ToForm(std::u32string_view text, utf8proc_option_t form) {
  const std::string encoded = Encode(text);
  utf8proc_uint8_t* bytes = nullptr;
  const auto size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(encoded.data()),
                                 std::ssize(encoded), &bytes, form);
  // Takes over the buffer that the library allocated with `malloc`, before the size is checked, so
  // that it is also freed when the next line throws.
  const std::unique_ptr<void, decltype(&std::free)> owner(bytes, &std::free);
  if (size < 0) throw std::runtime_error(utf8proc_errmsg(size));
  return Decode({reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)});
}

}  // namespace

std::u16string CodeUnits(std::u32string_view text) {
  std::u16string units;
  for (const char32_t c : text) {
    if (c < kFirstPaired) {
      units += static_cast<char16_t>(c);
    } else {
      // U+1F600 becomes D83D DE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200. The low
      // half needs no subtraction, as 0x10000 has no bits there.
      units += static_cast<char16_t>(kHighSurrogate + ((c - kFirstPaired) >> 10));
      units += static_cast<char16_t>(kLowSurrogate + (c & 0x3FF));
    }
  }
  return units;
}

std::u16string CodeUnits(std::string_view text) { return CodeUnits(Decode(text)); }

bool IsWhiteSpace(char32_t c) {
  const auto category = CategoryOf(c);
  // Tab to carriage return and U+0085 are control characters, which the separator categories leave
  // out.
  return (c >= U'\t' && c <= U'\r') || c == kNextLine || category == UTF8PROC_CATEGORY_ZS ||
         category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

// Titlecase letters have a category of their own and do not count.
bool IsUpper(char32_t c) { return CategoryOf(c) == UTF8PROC_CATEGORY_LU; }
bool IsNonSpacingMark(char32_t c) { return CategoryOf(c) == UTF8PROC_CATEGORY_MN; }
// Maps one code point to one, so changing case keeps a text's length in code points.
char32_t ToLower(char32_t c) { return utf8proc_tolower(static_cast<int>(c)); }
char32_t ToUpper(char32_t c) { return utf8proc_toupper(static_cast<int>(c)); }

std::u32string Trim(std::u32string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return std::u32string(text);
}

// Also true for an empty text.
bool IsBlank(std::u32string_view text) { return std::ranges::all_of(text, IsWhiteSpace); }

// Splits "é" into "e" and U+0301, a mark that `IsNonSpacingMark` recognizes. Compatibility
// characters such as ligatures stay whole.
std::u32string Decompose(std::u32string_view text) { return ToForm(text, UTF8PROC_DECOMPOSE); }

std::u32string Compose(std::u32string_view text) {
  return ToForm(text, static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
}

}  // namespace tessera::Unicode
