// Strings are UTF-8 everywhere; these helpers work on them by code point.
#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

// Each malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::size_t Length(std::string_view text);

// The same in every language. "ß" becomes "SS".
std::string ToUpper(std::string_view text);

}  // namespace engine::Utf8
