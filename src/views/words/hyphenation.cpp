/*
 * Measures words with a Text and cuts them where they are too wide. HyphenateToFit and
 * HyphenateGreedy share one loop: while the rest is too wide, FindBestSplit picks a length and
 * BreakOff moves that many characters to the finished part. AddBreakOpportunities measures nothing
 * and only counts. Cuts are made on decoded code points, so none falls inside a UTF-8 sequence.
 */
#include "views/words/hyphenation.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace tessera::GlyphAutoHyphen {

using namespace engine;

namespace {

constexpr char32_t kZeroWidthSpace = U'\u200B';

int Length(std::string_view s) { return static_cast<int>(Utf8::Length(s)); }

bool IsHyphenated(std::string_view word) {
  return Utf8::Decode(word).find(kSoftHyphen) != std::u32string::npos;
}

// Takes the first `length` characters off `rest`, and gives them with a soft hyphen.
std::string BreakOff(std::string& rest, int length) {
  // With "window" and 3, `rest` becomes "dow" and the result is "win" plus the hyphen. `length`
  // must not exceed the length of `rest`, or substr throws.
  const std::u32string letters = Utf8::Decode(rest);
  rest = Utf8::Encode(letters.substr(length));
  return Utf8::Encode(letters.substr(0, length) + kSoftHyphen);
}

}  // namespace

std::string StripSoftHyphens(std::string_view s) {
  std::u32string letters = Utf8::Decode(s);
  std::erase(letters, kSoftHyphen);
  return Utf8::Encode(letters);
}

std::string HyphenateIfNotFitInAutoSizeRange(Text* text, const std::string& word, int minChunk) {
  if (!text || FitsAtFontSize(*text, word, text->textArea().width(), text->fontSizeMin())) {
    return word;
  }
  // FitsAtFontSize has put the old size back by now, so the word is cut for the text's current
  // size, not for its smallest.
  return HyphenateToFit(text, word, minChunk);
}

std::string HyphenateToFit(const Text* text, const std::string& word, int minChunk) {
  const float width = text ? text->textArea().width() : 0;
  // A null text has given a width of 0 and leaves here, before the loop dereferences it.
  if (width <= 0 || IsHyphenated(word)) return word;

  std::string done;
  std::string rest = word;
  while (PreferredWidth(*text, rest) > width) {
    const int split = FindBestSplit(*text, rest, width, minChunk);
    // The rest is then appended uncut, though it is too wide. A split is at least 1, so the loop
    // always ends.
    if (split < 0) break;
    done += BreakOff(rest, split);
  }
  return done + rest;
}

std::string HyphenateGreedy(const Text& text, const std::string& word, float width, int minChunk) {
  minChunk = std::max(minChunk, 1);
  if (Length(word) < 2 * minChunk || IsHyphenated(word)) return word;

  std::string done;
  std::string rest = word;
  while (PreferredWidth(text, rest) > width) {
    // If nothing fits, -1 becomes `minChunk`. With 3 and a rest of 8 letters, the split is min(3,
    // 5) = 3. With a rest of 3 letters it is 0, and the pieces already made are dropped for the
    // original word.
    const int best = std::max(FindBestSplit(text, rest, width, minChunk), minChunk);
    const int split = std::min(best, Length(rest) - minChunk);
    if (split <= 0) return word;
    done += BreakOff(rest, split);
  }
  return done + rest;
}

std::string AddBreakOpportunities(const std::string& word, int minChunk, int breakEvery,
                                  bool soft) {
  const std::u32string letters = Utf8::Decode(word);
  std::u32string broken;
  for (int before = 0; const char32_t letter : letters) {
    const int after = static_cast<int>(letters.size()) - before;
    // Positions count from the start of the word. With 10 letters, `minChunk` 3 and `breakEvery`
    // 2, breaks come after the 4th and 6th letters. The lower bound of 1 also prevents a division
    // by zero.
    if (std::min(before, after) >= std::max(minChunk, 1) && before % std::max(breakEvery, 1) == 0) {
      broken += soft ? kSoftHyphen : kZeroWidthSpace;
    }
    broken += letter;
    ++before;
  }
  return Utf8::Encode(broken);
}

bool FitsAtFontSize(Text& text, std::string_view word, float width, float fontSize) {
  const float oldSize = text.fontSize();
  const bool wasAutoSized = text.autoSize();
  // Auto-size goes off first, so that the measure is taken at exactly the given size. Both
  // settings are put back before returning.
  text.autoSize(false);
  text.fontSize(fontSize);
  const bool fits = PreferredWidth(text, word) <= width;
  text.fontSize(oldSize);
  text.autoSize(wasAutoSized);
  return fits;
}

float PreferredWidth(const Text& text, std::string_view s) { return text.PreferredSize(s).x; }

int FindBestSplit(const Text& text, std::string_view s, float width, int minChunk) {
  const std::u32string letters = Utf8::Decode(s);
  int best = -1;
  int low = std::max(minChunk, 1);
  int high = static_cast<int>(letters.size()) - low;
  // A binary search, which relies on longer beginnings being wider. With 10 letters and `minChunk`
  // 3 it looks at 3 to 7: if 5 fits and 6 does not, it gives 5. Under twice `minChunk` letters the
  // range is empty, and the result is -1.
  while (low <= high) {
    const int middle = (low + high) / 2;
    // A soft hyphen takes no room until the line breaks at it.
    if (PreferredWidth(text, Utf8::Encode(letters.substr(0, middle) + U'-')) <= width) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return best;
}

}  // namespace tessera::GlyphAutoHyphen
