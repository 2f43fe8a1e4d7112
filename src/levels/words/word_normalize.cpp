/*
 * Works on code points rather than bytes, since one letter may take several bytes. Normalize
 * trims, lower-cases and expands ß, then passes the encoded text through CollapseSpaces and
 * RemoveDiacritics, which can also be called alone.
 */
#include "levels/words/word_normalize.h"

#include "levels/words/unicode.h"

namespace tessera::WordNormalize {

// The Cyrillic "ё" needs no rule of its own: it loses its dots with the other diacritics.
std::string Normalize(std::string_view text) {
  std::u32string lowered;
  for (const char32_t c : Unicode::Trim(Unicode::Decode(text))) {
    const char32_t lower = Unicode::ToLower(c);
    if (lower == U'ß') {
      lowered += U"ss";
    } else {
      lowered += lower;
    }
  }
  return RemoveDiacritics(CollapseSpaces(Unicode::Encode(lowered)));
}

std::string CollapseSpaces(std::string_view text) {
  std::u32string collapsed;
  for (const char32_t c : Unicode::Decode(text)) {
    if (!Unicode::IsWhiteSpace(c)) {
      collapsed += c;
    } else if (!collapsed.ends_with(U' ')) {
      collapsed += U' ';
    }
  }
  return Unicode::Encode(collapsed);
}

std::string RemoveDiacritics(std::string_view text) {
  std::u32string letters = Unicode::Decompose(Unicode::Decode(text));
  // Decomposition has split é into e and a separate mark, so erasing the marks leaves the bare
  // letter.
  std::erase_if(letters, Unicode::IsNonSpacingMark);
  return Unicode::Encode(Unicode::Compose(letters));
}

}  // namespace tessera::WordNormalize
