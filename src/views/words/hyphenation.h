// Breaks a word that is too wide for its text box with soft hyphens, which show only where a line
// ends. Lengths count code points. `minChunk`, the fewest on either side of a break, is at least 1.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text.h"

namespace tessera::GlyphAutoHyphen {

inline constexpr char32_t kSoftHyphen = U'\u00AD';

std::string StripSoftHyphens(std::string_view s);

// Leaves a word whole that fits at the smallest size of the text's auto-size range.
std::string HyphenateIfNotFitInAutoSizeRange(engine::Text* text, const std::string& word,
                                             int minChunk);
// Gives up on the rest of the word when no part of it fits.
std::string HyphenateToFit(const engine::Text* text, const std::string& word, int minChunk);
// Forces a break where no part fits, and gives up on the whole word when none is possible.
std::string HyphenateGreedy(const engine::Text& text, const std::string& word, float width,
                            int minChunk);
// Allows a break after every `breakEvery`-th character: with a hyphen if `soft`, else without.
std::string AddBreakOpportunities(const std::string& word, int minChunk, int breakEvery, bool soft);

bool FitsAtFontSize(engine::Text& text, std::string_view word, float width, float fontSize);
// On one line.
float PreferredWidth(const engine::Text& text, std::string_view s);
// The length of the longest beginning that fits together with its hyphen, or -1.
int FindBestSplit(const engine::Text& text, std::string_view s, float width, int minChunk);

}  // namespace tessera::GlyphAutoHyphen
