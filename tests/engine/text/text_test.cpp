/*
 * Tests text components inside a running UI: how they follow their settings, rectangle and
 * language, how they find links and take typing, and how they end up as quads and pixels. Tests
 * build objects from JSON with Show, change them or send input, and then read the layout, the
 * drawing or a captured picture. The fixture's TextSystem announces text changes and owns the
 * glyph atlas that one test fills on purpose.
 */
#include "engine/text/text.h"

#include "engine/io/preference_store.h"
#include "engine/text/localization.h"
#include "engine/text/text_field.h"
#include "engine/text/text_system.h"
#include "support/engine/offscreen_graphics.h"
#include "support/engine/ui_fixture.h"

namespace engine {
namespace {

class TextTest : public UiFixture {
 protected:
  Vec2 ScreenCenter() const { return Vec2(screen.size()) / 2.f; }

  TextSystem texts;
};

TEST_F(TextTest, FollowsItsTextItsSettingsAndItsRectangle) {
  Text& text = Show(R"({"RectTransform": {"size": [300, 80]},
                        "Text": {"text": "Hi", "fontSize": 50, "margin": 10}})")
                   .Require<Text>();
  int changes = 0;
  texts.textChanged.Add({}, [&](Text& changed) { changes += &changed == &text; });
  EXPECT_FALSE(text.isOverflowing());

  text.text("Hello everybody");
  // Setting the same text again must not raise a second change.
  text.text("Hello everybody");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(text.isOverflowing());

  text.autoSize(true);
  EXPECT_FALSE(text.isOverflowing());
  EXPECT_LT(text.layout().fontSize, 40);

  // PreferredSize leaves out the margin, so 10 on both sides adds 20. The text then fits at its
  // full size, and auto-sizing goes back up to 50.
  text.rectTransform().sizeDelta(text.PreferredSize(text.text()) + 20.f);
  EXPECT_EQ(text.layout().fontSize, 50);
}

TEST_F(TextTest, AFittedRectangleGrowsWithTheText) {
  Text& text = Show(R"({"RectTransform": {"size": [200, 0]}, "ContentSizeFitter": {"height": true},
                        "Text": {"text": "one", "fontSize": 50, "margin": 5}})")
                   .Require<Text>();
  // One line at size 50 is 60 high, and the margins add 5 + 5, which makes 70. The longer text
  // wraps to three lines: 3 * 60 + 10 = 190.
  EXPECT_NEAR(text.rectTransform().size().y, 70, 0.01);
  text.text("three three three");
  EXPECT_NEAR(text.rectTransform().size().y, 190, 0.01);
}

TEST_F(TextTest, ItsGlyphsAndCaretAreDrawnInItsColourTimesItsShade) {
  Text& text =
      Show(R"({"RectTransform": {"size": [300, 80]}, "Text": {"text": "Hi"}})").Require<Text>();
  text.color({0.5f, 1, 1, 1});
  text.shade({0.4f, 0.6f, 0.2f, 1});
  text.showsCaret(true);
  const Drawing& drawing = Paint();
  // Two glyphs and the caret.
  ASSERT_EQ(drawing.vertices.size(), 3 * Drawing::kQuadVertices);
  for (const Drawing::Vertex& vertex : drawing.vertices) {
    // Colour and shade are multiplied per channel: 0.5 * 0.4 = 0.2, or 51 of 255, then 0.6 gives
    // 153 and 0.2 gives 51.
    EXPECT_EQ(vertex.color, (std::array<std::uint8_t, 4>{51, 153, 51, 255}));
  }
}

TEST_F(TextTest, FindsTheLinkAtAScreenPoint) {
  screen.Resize({540, 1080});
  const Text& text =
      Show(R"({"Text": {"text": "<link=a>nnn</link> nnn <link=b>nnn</link>", "fontSize": 100}})")
          .Require<Text>();
  Frames();
  EXPECT_EQ(text.FindLink(ScreenCenter() - Vec2(120, 0)), "a");
  EXPECT_EQ(text.FindLink(ScreenCenter() + Vec2(120, 0)), "b");
  // The centre lies on the plain word between the links. The next point has the x of the second
  // link but is 40 pixels higher, so a link's height counts as well as its width.
  EXPECT_EQ(text.FindLink(ScreenCenter()), std::nullopt);
  EXPECT_EQ(text.FindLink(ScreenCenter() + Vec2(120, 40)), std::nullopt);
}

TEST_F(TextTest, ALocalizedLabelFollowsTheLanguageAlsoWhileHidden) {
  PreferenceStore preferences;
  Localization localization("de");
  // The object is never activated, so the label must set its text and hear the language change
  // while inactive.
  const Text& text = Show(R"({"active": false, "Text": {},
                              "LocalizedLabel": {"key": "Settings", "upperCase": true}})")
                         .Require<Text>();
  EXPECT_EQ(text.text(), "EINSTELLUNGEN");
  localization.selectedLocale({"ru"});
  EXPECT_EQ(text.text(), "НАСТРОЙКИ");
}

TEST_F(TextTest, AFieldTakesTypingOnlyWhileItHasTheFocus) {
  const TextField& field = Show(R"({"RectTransform": {"size": [400, 100]}, "Image": {},
                                    "TextField": {"label": "Label", "characterLimit": 4},
                                    "children": [{"name": "Label", "Text": {"text": "1"}}]})")
                               .Require<TextField>();
  const auto type = [&](std::string_view keys) {
    input.Type(keys);
    Frames();
    return field.text();
  };
  EXPECT_EQ(type("x"), "1");
  Tap(ScreenCenter());
  // The first backspace removes the "1" and the second finds nothing to remove. The third takes
  // the whole two-byte "ё", and the limit of 4 counts characters, not bytes, so the "5" is
  // dropped.
  EXPECT_EQ(type("\b\bяё\b2345"), "я234");
  // The line break ends the typing, so the "x" after it is ignored, as is the one in the next
  // call.
  EXPECT_EQ(type("\b\nx"), "я23");
  EXPECT_EQ(type("x"), "я23");

  Tap(ScreenCenter());
  // A tap outside the field takes the focus away.
  Tap({5, 5});
  EXPECT_EQ(type("x"), "я23");
}

TEST_F(TextTest, TheAtlasStaysBoundedAndReusesGlyphs) {
  const auto glyphOfH = Font::Default()->Shape(U"H", FontWeight::Normal).at(0).id;
  const auto findH = [&](float size) { return texts.atlas().Find(glyphOfH, {}, size); };
  // Nearby sizes share one stored glyph rather than each taking up room in the atlas.
  EXPECT_EQ(findH(20).uv, findH(20.5f).uv);

  // Weak pointers, so that the test itself keeps no page alive. If a new page gets the address of
  // a freed one, it replaces that entry, and the count of living pages stays right.
  std::map<const Texture*, std::weak_ptr<Texture>> pages;
  const std::weak_ptr firstPage = findH(20).texture;
  for (std::uint32_t id = 0; id < 400; ++id) {
    const Asset<Texture> page = texts.atlas().Find(GlyphId{id}, {}, 1e6).texture;
    pages[page.get()] = page;
  }
  std::erase_if(pages, [](const auto& page) { return page.second.expired(); });
  EXPECT_LE(pages.size(), GlyphAtlas::kMostPages + 1);
  EXPECT_TRUE(firstPage.expired());
  // A glyph whose page was dropped is simply drawn into the atlas again when it is next asked for.
  EXPECT_TRUE(findH(20).texture);
}

TEST_F(TextTest, IsDrawnUprightSharpAndInItsColoursAtAnyScale) {
  constexpr Color kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
  Bitmap white({2, 2});
  std::ranges::fill(white.bytes, 255);
  resources.Override("images/Inline/Box.png", white.ToPng());
  OffscreenGraphics offscreen;
  InstantiateJson(R"({"Camera": {"orthographicSize": 1}})");
  // The sprite is white and has its own green. Were that multiplied with the text's red, it would
  // come out black.
  InstantiateJson(R"({"position": [0, 0, -1], "RectTransform": {"size": [1, 1]},
                      "Text": {"text": "T<br><sprite=Box color=#00FF00>", "color": "#FF0000",
                               "fontSize": 0.6}})");

  for (const int side : {100, 300}) {
    screen.Resize({side, 2 * side});
    const Bitmap picture = offscreen.graphics.Capture();
    // The camera shows 2 units of height on 2 * side pixels, so one unit is side pixels and the
    // origin lies at (50, 100) when side is 100.
    const auto at = [&](float x, float y) {
      return picture.At(static_cast<int>((x + 0.5f) * side), static_cast<int>((y + 1) * side));
    };
    // Right of the stem, the upper point lies on the bar of the T and the lower one beside the
    // stem; upside down, they would not match.
    EXPECT_THAT(at(0.12f, 0.56f), IsColor(kRed));
    EXPECT_THAT(at(0.12f, 0.16f), IsColor(kBlack));
    EXPECT_THAT(at(0, -0.36f), IsColor(kGreen));

    // Counts half-covered pixels along a row through the stem. A sharp glyph has at most one at
    // each edge, however large it is drawn.
    int blurred = 0;
    for (int x = 0; x < side; ++x) {
      const float ink = picture.At(x, side * 4 / 3).r;
      blurred += ink > 0.1f && ink < 0.9f;
    }
    EXPECT_LE(blurred, 2) << "across the stem at " << side;
  }
}

}  // namespace
}  // namespace engine
