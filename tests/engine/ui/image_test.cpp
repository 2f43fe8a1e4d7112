/*
 * Checks the quads an image produces: where they lie, which part of the texture they show, their
 * colour and their clip. Each case shows an object, reads what Paint returns and, where cases
 * share a test, hides the object again, since Paint covers the whole UI and an earlier image would
 * add its own vertices.
 */
#include "engine/ui/image.h"

#include "support/engine/ui_fixture.h"

namespace engine {
namespace {

class ImageTest : public UiFixture {
 protected:
  // Left, bottom, right and top of what is drawn.
  Vec4 Bounds(Vec2 Drawing::Vertex::*member) {
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const Drawing::Vertex& vertex : Paint().vertices) {
      low = glm::min(low, vertex.*member);
      high = glm::max(high, vertex.*member);
    }
    return {low, high};
  }
};

TEST_F(ImageTest, ModesPlaceAndCropAWideSprite) {
  const auto sprite = std::make_shared<Sprite>(Sprite{std::make_shared<Texture>(Vec2i(20, 10))});
  // The sprite is twice as wide as high and the box is 200 square. Fit makes it 200 by 100,
  // leaving 50 free below and above. Cover makes it 400 by 200 and shows the middle half, from
  // 0.25 to 0.75. A fill of 0.25 cuts both the quad and the texture range, so the picture is
  // cropped, not squeezed.
  const std::tuple<std::string, Vec4, Vec4> kCases[] = {
      {R"({})", {0, 0, 200, 200}, {0, 0, 1, 1}},
      {R"({"mode": "Fit"})", {0, 50, 200, 150}, {0, 0, 1, 1}},
      {R"({"mode": "Cover"})", {0, 0, 200, 200}, {0.25f, 0, 0.75f, 1}},
      {R"({"fillAmount": 0.25})", {0, 0, 50, 200}, {0, 0, 0.25f, 1}}};
  for (const auto& [fields, pixels, uv] : kCases) {
    SceneObject& object = Show(
        R"({"RectTransform": {"anchor": "BottomLeft", "size": 200}, "Image": )" + fields + "}");
    object.Require<Image>().sprite(sprite);
    EXPECT_EQ(Bounds(&Drawing::Vertex::pixel), pixels) << fields;
    EXPECT_EQ(Bounds(&Drawing::Vertex::uv), uv) << fields;
    object.SetActive(false);
  }
}

// The shade is how a control is greyed out, so it must reach every quad, whatever the image's mode.
TEST_F(ImageTest, IsDrawnInItsColourTimesItsShade) {
  const auto texture = std::make_shared<Texture>(Vec2i(30, 30));
  const auto plain = std::make_shared<Sprite>(Sprite{texture});
  // The border of 10 on each side divides the 30 by 30 texture into three columns and three rows,
  // hence nine quads.
  const auto framed = std::make_shared<Sprite>(Sprite{texture, Vec4(10)});
  const std::tuple<const char*, Asset<Sprite>, std::size_t> kCases[] = {
      {"no sprite", nullptr, 1}, {"whole sprite", plain, 1}, {"nine-slice", framed, 9}};
  const std::array<std::uint8_t, 4> kShaded{51, 153, 51, 255};
  for (const auto& [name, sprite, quads] : kCases) {
    SceneObject& object = Show(R"({"RectTransform": {"size": 200}, "Image": {}})");
    Image& image = object.Require<Image>();
    image.sprite(sprite);
    image.color({0.5f, 1, 1, 1});
    image.shade({0.4f, 0.6f, 0.2f, 1});
    const Drawing& drawing = Paint();
    EXPECT_EQ(drawing.vertices.size(), quads * Drawing::kQuadVertices) << name;
    for (const Drawing::Vertex& vertex : drawing.vertices) EXPECT_EQ(vertex.color, kShaded) << name;
    object.SetActive(false);
  }
}

TEST_F(ImageTest, IsDrawnScaledFadedAndClippedRightAfterAResize) {
  Show(R"({"CanvasGroup": {"alpha": 0.4}, "ScrollView": {}, "RectTransform": {"inset": 100},
           "children": [{"Image": {}, "RectTransform": {"size": 2000}}]})");
  Frames();
  // No frame runs between the resize and the drawing, so Paint itself must bring the layout up to
  // date.
  screen.Resize({540, 1080});

  const Drawing& drawing = Paint();
  ASSERT_EQ(drawing.vertices.size(), Drawing::kQuadVertices);
  // The group's alpha reaches the child: 0.4 * 255 = 102.
  EXPECT_EQ(drawing.vertices[0].color[3], 102);
  // The inset of 100 is 50 pixels on this screen, which leaves 50 to 490 across and 50 to 1030 up.
  // The larger child stays one uncut quad; the batch's clip does the cropping.
  EXPECT_EQ(drawing.batches[0].clip, (Rect{{50, 50}, {490, 1030}}));
}

}  // namespace
}  // namespace engine
