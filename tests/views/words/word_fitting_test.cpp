/*
 * Checks the hyphenation functions and the two scripts that fit a word into its label, in German
 * and in Russian so that counting bytes instead of letters would show. Visible makes the invisible
 * break characters readable for comparison, and MakeLabel builds a label of a given size, with a
 * fitting script if one is named. Tests of the plain functions call them directly on a label,
 * while those of the scripts change the text or the box and take a step before reading the result.
 */
#include "engine/text/text_system.h"
#include "engine/text/utf8.h"
#include "support/engine/scene_fixture.h"
#include "views/words/hyphenation.h"

namespace tessera {
namespace {

using namespace engine;
using namespace GlyphAutoHyphen;

constexpr const char* kGerman = "Donaudampfschifffahrt";
constexpr const char* kRussian = "Достопримечательность";

// With "|" for a soft hyphen and "_" for a zero-width space.
std::string Visible(std::string_view text) {
  // Both characters take several bytes in UTF-8, so they are replaced among decoded code points.
  std::u32string letters = Utf8::Decode(text);
  std::ranges::replace(letters, kSoftHyphen, U'|');
  std::ranges::replace(letters, U'\u200B', U'_');
  return Utf8::Encode(letters);
}

class WordFittingTest : public SceneFixture {
 protected:
  Text& MakeLabel(Vec2 size, const std::string& script = "") {
    // The fitter lands between the Text entry and the closing brace, so the script sits on the
    // same object as the text.
    const std::string fitter = script.empty() ? "" : ", \"" + script + "\": {}";
    Text& text = InstantiateJson(R"({"Text": {"fontSize": 10})" + fitter + "}").Require<Text>();
    text.rectTransform().anchor(Anchor::Center);
    text.rectTransform().sizeDelta(size);
    return text;
  }

  TextSystem texts;
};

TEST(HyphenationTest, BreakOpportunitiesKeepClearOfBothEnds) {
  EXPECT_EQ(Visible(AddBreakOpportunities("abcdefgh", 3, 1, true)), "abc|d|e|fgh");
  // Of the eight letters only a break after the fourth is expected, with a zero-width space
  // because the last argument is false.
  EXPECT_EQ(Visible(AddBreakOpportunities("абвгдежз", 3, 2, false)), "абвг_дежз");
  // Three letters on both sides of a break take six, and the word has five.
  EXPECT_EQ(Visible(AddBreakOpportunities("абвгд", 3, 1, true)), "абвгд");
  // Limits of zero still allow no break before the first letter or after the last.
  EXPECT_EQ(Visible(AddBreakOpportunities("abc", 0, 0, true)), "a|b|c");
}

TEST_F(WordFittingTest, EveryPieceOfAHyphenatedWordFitsWithItsHyphen) {
  Text& text = MakeLabel({45, 100});
  for (const std::string word : {kGerman, kRussian}) {
    const std::string hyphenated = HyphenateToFit(&text, word, 3);
    EXPECT_EQ(StripSoftHyphens(hyphenated), word);
    // Hyphenating a word again must change nothing, so text that already holds soft hyphens may be
    // passed in.
    EXPECT_EQ(HyphenateToFit(&text, hyphenated, 3), hyphenated);
    EXPECT_EQ(HyphenateGreedy(text, word, 45, 3), hyphenated);
    text.wordWrap(true);
    text.text(hyphenated);
    const auto breaks = std::ranges::count(Visible(hyphenated), '|');
    EXPECT_GE(breaks, 2);
    // A line is 12 high at font size 10, and n breaks make n + 1 lines: two breaks give 36. A
    // piece too wide for the box with its hyphen would wrap once more and raise the height.
    EXPECT_NEAR(text.PreferredHeight(45), 12.f * static_cast<float>(breaks + 1), 0.1f);
  }
}

// A word that only just fails to fit breaks near its end, yet keeps `minChunk` letters, not bytes,
// after the hyphen.
TEST_F(WordFittingTest, ABreakJustShortOfTheEndStillLeavesThreeLetters) {
  for (const std::string word : {kGerman, kRussian}) {
    Text& text = MakeLabel({1, 100});
    // The box is half a unit narrower than the whole word, which can be measured only once the
    // label exists.
    text.rectTransform().sizeDelta({PreferredWidth(text, word) - 0.5f, 100});
    const std::string hyphenated = Visible(HyphenateToFit(&text, word, 3));
    // The mark is a single byte, so the tail starts right after it. Without a mark, rfind + 1
    // wraps to 0 and the whole word is counted, which fails the test.
    EXPECT_EQ(Utf8::Length(hyphenated.substr(hyphenated.rfind('|') + 1)), 3) << hyphenated;
  }
}

TEST_F(WordFittingTest, AWordThatFitsAtTheSmallestSizeStaysWhole) {
  Text& text = MakeLabel({80, 100});
  text.autoSize(true);
  EXPECT_EQ(HyphenateIfNotFitInAutoSizeRange(&text, kGerman, 3), kGerman);
  // Trying the smallest size must leave the settings of the label as they were.
  EXPECT_TRUE(text.autoSize());
  EXPECT_EQ(text.fontSize(), 10);

  // A higher minimum takes away the small sizes at which the word fitted into 80.
  text.fontSizeMin(9);
  EXPECT_NE(HyphenateIfNotFitInAutoSizeRange(&text, kGerman, 3), kGerman);
}

TEST_F(WordFittingTest, ABoxTooNarrowForAnyPieceLeavesTheWordAlone) {
  // Room for the hyphen alone, so that only a piece of no letters would fit.
  Text& text = MakeLabel({1, 100});
  const float width = PreferredWidth(text, "-");
  text.rectTransform().sizeDelta({width, 100});
  // Zero and a negative chunk must not let a piece without letters through either.
  for (const int minChunk : {3, 0, -2}) {
    EXPECT_EQ(HyphenateToFit(&text, kRussian, minChunk), kRussian);
    EXPECT_EQ(HyphenateGreedy(text, kRussian, width, minChunk), kRussian);
  }
}

TEST_F(WordFittingTest, SmartFitTakesTheLargestSizeAndFollowsItsBox) {
  // The height is that of one line at size 8, so height and not width limits the short word.
  Text& text = MakeLabel({100, 8 * 1.2f}, "GlyphSmartFitWord");
  text.text("Cat");
  Step();
  EXPECT_EQ(text.fontSize(), 8);
  EXPECT_THAT(log.errors(), testing::ElementsAre("_rawText:Cat"));

  // No size fits a height of 1, and the text stops at 5 instead of shrinking further.
  text.rectTransform().sizeDelta({100, 1});
  Step();
  EXPECT_EQ(text.fontSize(), 5);

  text.rectTransform().sizeDelta({50, 60});
  text.text(kGerman);
  Step();
  EXPECT_EQ(text.fontSize(), 10);
  EXPECT_THAT(Visible(text.text()), testing::HasSubstr("|"));
  // Two texts were set over three box sizes, so resizing alone adds no entry.
  EXPECT_EQ(log.errors().size(), 2);
}

TEST_F(WordFittingTest, OneLineIsPreferredToHyphens) {
  Text& text = MakeLabel({80, 40}, "GlyphAutoSizePreferSingleLineThenHyphenate");
  text.text(kGerman);
  Step();
  EXPECT_EQ(text.text(), kGerman);
  // The smaller size is read from the layout, as this script shrinks the line instead of breaking
  // the word.
  EXPECT_LT(text.layout().fontSize, 10);

  text.rectTransform().sizeDelta({40, 40});
  Step();
  // The first break comes after three letters, and from there one is allowed after each letter.
  EXPECT_THAT(Visible(text.text()), testing::StartsWith("Don|a|u"));
  EXPECT_FALSE(text.isOverflowing());
}

}  // namespace
}  // namespace tessera
