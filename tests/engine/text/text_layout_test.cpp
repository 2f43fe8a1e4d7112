/*
 * Checks the way from markup to placed glyphs: ParseMarkup splits text into styled runs,
 * ShapedText shapes them with a font, and BreakLines or LayOutText arranges the result. Expected
 * widths are not fixed numbers but are measured with the same font through Width, so the cases
 * describe behaviour rather than metrics. Shaped widths are in ems, which is why a width times a
 * font size gives a box width.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/utf8.h"
#include "support/engine/folders.h"

namespace engine {
namespace {

constexpr float kWide = 1e6;
constexpr Color kRed{1, 0, 0, 1};

TEST(Markup, TagsNestAndEndInAnyOrder) {
  // The link address contains a ">", which does not end the tag because it is quoted. Closing
  // color before u and link leaves those two in force for "c", and the sprite's name attribute
  // wins over the value after "sprite=".
  const auto runs =
      ParseMarkup(R"(a<color="#FF0000"><link="http://x/?a=b c>"><u>b</color><size=50%>c</u></link>)"
                  R"(</size><br><sprite="Coin" name="Gold" color=#FF0000>)");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_FALSE(runs[0].style.color);
  EXPECT_EQ(runs[1].style.color, kRed);
  EXPECT_EQ(runs[1].style.link, "http://x/?a=b c>");
  EXPECT_TRUE(runs[2].style.underline && !runs[2].style.color && runs[2].style.scale == 0.5f);
  EXPECT_TRUE(runs[3].characters == U"\n" && !runs[3].style.link && !runs[3].style.underline);
  EXPECT_EQ(runs[4].sprite, "Gold");
  EXPECT_EQ(runs[4].style.color, kRed);
}

TEST(Markup, WhatIsNoTagIsShown) {
  // Bad values, unclosed quotes and end tags without a start make the whole text plain: one run
  // with the same characters, so nothing the user wrote disappears.
  for (const char* text : {"1 < 2 > 0", "<x>", "a</b>", "<color=red>", "<size=0%>", "<link=\"a>",
                           "<sprite>", "<<", "<>"}) {
    const auto runs = ParseMarkup(text);
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(Utf8::Encode(runs[0].characters), text);
  }
}

TEST(Markup, UpperCasingSparesTags) {
  // The lone "<" opens no tag, so the "b" after it is still raised, while the sprite keeps the
  // name it is looked up by.
  EXPECT_EQ(UpperCaseOutsideTags("a < b<sprite=Coin>c"), "A < B<sprite=Coin>C");
}

class TextLayoutTest : public testing::Test {
 protected:
  ShapedText Shape(std::string_view text) const { return {*font, ParseMarkup(text)}; }
  float Width(std::string_view text) const { return MeasureText(Shape(text), {}, kWide).x; }
  TextLayout LayOut(std::string_view text, Vec2 box, const TextFormat& format = {}) const {
    return LayOutText(Shape(text), format, {{0, 0}, box});
  }

  Resources resources{AssetsFolder()};
  Asset<Font> font = Font::Default();
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
  // Spaces at a break do not count towards the width, and a final line break adds no empty line. A
  // soft hyphen shows only where the line breaks: in the fifth case "nnnn-" would be wider than
  // "nnnn", so the break falls at the first one, giving "nnn-" and "nnnn". Words too long for a
  // line are split, with at least one character on each line even at width zero.
  const struct {
    const char* text;
    const char* widestThatFits;
    std::vector<const char*> lines;
  } cases[] = {
      {"one one  one", "one one", {"one one", "one"}},
      {"one<br><br>one\n", "one one", {"one", "", "one"}},
      {"non-non", "non-no", {"non-", "non"}},
      {"non\u00ADnon", "nonnon", {"nonnon"}},
      {"nnn\u00ADn\u00ADnnn", "nnnn", {"nnn-", "nnnn"}},
      {"nnn\u200Bnnn", "nnnn", {"nnn", "nnn"}},
      {"nnnnn", "nn", {"nn", "nn", "n"}},
      {"nn", "", {"n", "n"}},
  };
  for (const auto& [text, widestThatFits, lines] : cases) {
    SCOPED_TRACE(text);
    const ShapedText shaped = Shape(text);
    const TextBlock block = shaped.BreakLines(Width(widestThatFits));
    ASSERT_EQ(block.lines.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(block.lines[i].width, Width(lines[i]), 0.03);
    }
  }
}

TEST_F(TextLayoutTest, ShapingKerns) { EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.01); }

TEST_F(TextLayoutTest, AutoSizeShrinksRatherThanSplitsAWordAndStopsAtItsLimits) {
  const TextFormat format{.minSize = 10, .maxSize = 40};
  const float ems = Width("Einstellungen");

  EXPECT_EQ(LayOut("Einstellungen", {kWide, kWide}, format).fontSize, 40);
  // At size 25 the word is exactly as wide as the box; any larger size would have to split it.
  EXPECT_NEAR(LayOut("Einstellungen", {ems * 25, kWide}, format).fontSize, 25, 0.1);
  const TextLayout low = LayOut("Einstellungen", {kWide, 20 * ShapedText::kLineHeight}, format);
  EXPECT_NEAR(low.fontSize, 20, 0.1);
  EXPECT_FALSE(low.overflows);

  // The word would fit only at size 5, so the size stops at the minimum of 10 and the overflow is
  // reported.
  const TextLayout cramped = LayOut("Einstellungen", {ems * 5, 15}, format);
  EXPECT_EQ(cramped.fontSize, 10);
  EXPECT_TRUE(cramped.overflows);
  EXPECT_TRUE(LayOut("a b", {1, kWide}, {.wordWrap = false}).overflows);
}

TEST_F(TextLayoutTest, AlignsAndCentresCapitals) {
  // The trailing space is left out when centring. Vertically the capital's height is centred, not
  // the whole line box.
  const Vec2 centred = LayOut("H ", {10, 10}).glyphs.at(0).pen;
  EXPECT_NEAR(centred.x + Width("H") / 2, 5, 0.02);
  EXPECT_NEAR(centred.y + font->capHeight() / 2, 5, 0.001);

  const TextFormat format{.alignment = TextAlignment::Right,
                          .verticalAlignment = VerticalAlignment::Top};
  const Vec2 cornered = LayOut("H", {10, 10}, format).glyphs.at(0).pen;
  EXPECT_NEAR(cornered.x + Width("H"), 10, 0.02);
  // y grows upwards, so the baseline lies about one em below the top edge at 10.
  EXPECT_NEAR(cornered.y, 9, 0.1);
}

TEST_F(TextLayoutTest, AWrappedLinkHasOneAreaAndOneUnderlineOnEachLine) {
  // The box holds two words, so the first line has one plain and one linked word and the second
  // has two linked ones.
  const TextLayout layout = LayOut("nn <link=a><u>nn nn nn</u></link>", {Width("nn nn"), 10});
  ASSERT_EQ(layout.links.size(), 2u);
  EXPECT_EQ(layout.underlines.size(), 2u);
  EXPECT_NEAR(layout.links[0].area.width(), Width("nn"), 0.01);
  EXPECT_NEAR(layout.links[1].area.width(), Width("nn nn"), 0.01);
}

}  // namespace
}  // namespace engine
