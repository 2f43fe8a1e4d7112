// What the word tools need of Unicode. Their texts are UTF-8; a byte that is not reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/utf8.h"

namespace tessera::Unicode {

using engine::Utf8::Decode;
using engine::Utf8::Encode;

// Lengths, distances and the ordinal order of words are defined on 16-bit code units.
std::u16string CodeUnits(std::u32string_view text);
std::u16string CodeUnits(std::string_view text);

bool IsWhiteSpace(char32_t c);
bool IsUpper(char32_t c);
bool IsNonSpacingMark(char32_t c);
char32_t ToLower(char32_t c);
char32_t ToUpper(char32_t c);

std::u32string Trim(std::u32string_view text);
bool IsBlank(std::u32string_view text);

// The normalization forms D and C.
std::u32string Decompose(std::u32string_view text);
std::u32string Compose(std::u32string_view text);

}  // namespace tessera::Unicode
