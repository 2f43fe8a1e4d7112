/*
 * Builds small scenes from JSON and compares where rectangles and layout groups put things, with
 * edges given as left, bottom, right and top in screen pixels. Prose supplies content whose height
 * depends on its width and counts how often it is measured, while Surveyor reads a position during
 * creation. Many checks read edges straight after a change, with no frame between, so they also
 * hold the layout to being up to date on demand.
 */
#include "engine/ui/layout.h"

#include <fmt/format.h>

#include "engine/ui/graphic.h"
#include "support/engine/ui_fixture.h"

namespace engine {
namespace {

// Wraps like a text: lines 10 high, `length` long in all.
class Prose final : public Graphic {
 public:
  // Tells the layout of the change; without that a group or fitter above could keep the old
  // height.
  void length(float value) {
    _length = value;
    InvalidateLayout();
  }
  float PreferredWidth() const override { return _length; }
  // A length of 1001 in a width of 500 is 2.002 lines, rounded up to 3, so 30 high. The count lets
  // a test tell an idle layout from one that measures again.
  float PreferredHeight(float width) const override {
    ++measurements;
    return 10 * std::ceil(_length / width);
  }
  void Draw(DrawList&) override {}
  void Fields(FieldList& field) override { field("length", _length); }

  mutable int measurements = 0;

 private:
  float _length = 0;
};
REGISTER_SCRIPT(Prose);

// Notes where its child lies while the template is still being created.
class Surveyor final : public Script {
 public:
  Vec2 seen{0};

 private:
  void OnCreate() override { seen = object().Find("Far")->Require<RectTransform>().position(); }
};
REGISTER_SCRIPT(Surveyor);

class LayoutTest : public UiFixture {
 protected:
  // A box at the screen's origin, 600 by 400 unless a fitter says otherwise.
  SceneObject& ShowBox(std::string_view scripts, std::string_view children) {
    // Doubled braces come out as single ones. The scripts need at least one key, since a comma
    // follows them, and the children are whole objects joined by commas.
    return Show(fmt::format(R"({{"name": "Box", {}, "children": [{}],
        "RectTransform": {{"anchor": "BottomLeft", "size": [600, 400]}}}})",
                            scripts, children));
  }
};

TEST_F(LayoutTest, AuthoredRectanglesLieWhereTheySayAndSoDoTheirCopies) {
  // Insets run left, bottom, right, top. StretchTop with a height of 200 and an inset of [40, 0,
  // 20, 10] spans 40 to 1060 and ends 10 below the top, so 1950 to 2150. In the last case the
  // anchors give 540 to 1080 across and 0 to 540 up, and the inset draws each edge in by 10.
  const std::pair<std::string, Vec4> kCases[] = {
      {R"({})", {0, 0, 1080, 2160}},
      {R"({"inset": [10, 20, 30, 40]})", {10, 20, 1050, 2120}},
      {R"({"size": [100, 60]})", {490, 1050, 590, 1110}},
      {R"({"anchor": "TopLeft", "position": [40, -40], "size": 100})", {40, 2020, 140, 2120}},
      {R"({"inset": 30, "size": 100, "anchor": "BottomRight"})", {950, 30, 1050, 130}},
      {R"({"anchor": "StretchTop", "size": [0, 200], "inset": [40, 0, 20, 10]})",
       {40, 1950, 1060, 2150}},
      {R"({"anchor": "Right", "pivot": 0.5, "size": 100})", {1030, 1030, 1130, 1130}},
      {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.25], "pivot": 0, "inset": 10})",
       {550, 10, 1070, 530}}};
  for (const auto& [fields, edges] : kCases) {
    SceneObject& object = Show(R"({"name": "It", "RectTransform": )" + fields + "}");
    EXPECT_EQ(Edges("It"), edges) << fields;
    scene.Copy(object, &canvas).name("Copy");
    EXPECT_EQ(Edges("Copy"), edges) << fields;
    // The next round uses the names It and Copy again, so both objects go and a frame passes
    // first.
    object.Destroy();
    canvas.Find("Copy")->Destroy();
    Frames();
  }
}

TEST_F(LayoutTest, AResizeShowsAtOnceAndTheReferenceAlwaysFits) {
  auto& whole = Show(R"({"name": "Whole", "RectTransform": {}, "children": [{"children": [
      {"name": "Corner", "RectTransform": {"anchor": "TopRight", "size": 200}}]}]})")
                    .Require<RectTransform>();
  Frames();
  screen.Resize({540, 1260});
  // The smaller ratio to the 1080 by 2160 reference sets the scale: 540 / 1080 = 0.5 is below 1260
  // / 2160, so the height becomes 1260 / 0.5 = 2520 and the corner's 200 units cover 100 pixels.
  EXPECT_EQ(whole.size(), Vec2(1080, 2520));
  EXPECT_EQ(Edges("Corner"), Vec4(440, 1160, 540, 1260));
  screen.Resize({810, 1080});
  // Now the height decides, as 1080 / 2160 = 0.5 is below 810 / 1080 = 0.75, and the width becomes
  // 810 / 0.5 = 1620.
  EXPECT_EQ(Edges("Corner"), Vec4(710, 980, 810, 1080));
  EXPECT_EQ(whole.size(), Vec2(1620, 2160));

  // A minimised window may say it has no size; the game keeps its layout until it comes back.
  screen.Resize({0, 0});
  Frames();
  EXPECT_EQ(Edges("Corner"), Vec4(710, 980, 810, 1080));
  EXPECT_EQ(whole.size(), Vec2(1620, 2160));
}

TEST_F(LayoutTest, ATemplateIsLaidOutWhileItIsCreatedEvenIfInactive) {
  Frames();
  SceneObject& object = Show(R"({"active": false, "Surveyor": {}, "children": [
      {"name": "Far", "RectTransform": {"anchor": "TopRight"}}]})");
  // Far's pivot follows its anchor, so its position is the top right corner of the canvas. A zero
  // would mean that OnCreate ran before the layout.
  EXPECT_EQ(object.Require<Surveyor>().seen, Vec2(1080, 2160));
}

TEST_F(LayoutTest, SettersAndReparentingMoveEverythingBelow) {
  auto& outer = InstantiateJson(R"({"RectTransform": {"size": 50}, "children": [
      {"name": "Inner", "Image": {}}]})")
                    .Require<RectTransform>();
  auto& inner = outer.object().Find("Inner")->Require<RectTransform>();
  // Inner has no rectangle in the JSON and so fills its parent.
  EXPECT_EQ(inner.size(), Vec2(50));

  outer.object().SetParent(&canvas);
  outer.anchorMin({0, 0.25f});
  outer.anchorMax({1, 0.75f});
  outer.offsetMin({10, 0});
  outer.offsetMax({0, -20});
  // The anchors give 0 to 1080 across and 540 to 1620 up; the offsets move the left edge in by 10
  // and the top down by 20.
  EXPECT_EQ(Edges("Inner"), Vec4(10, 540, 1080, 1600));
}

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
  const std::string kFixed = R"({"name": "A", "RectTransform": {"size": [100, 50]}})";
  struct Case {
    std::string group, second;
    Vec4 a, b;
  };
  // A horizontal group centres by default: 100 + 20 + 200 leaves 280 of 600, so A starts at 140.
  // Prose of 900 beside A gets the remaining 500 and wraps to 2 lines. In the padded column 1200
  // over 500 makes 3 lines, 30 high. Cells of 290 with a gap of 20 just fit twice into 600, while
  // cells of 300 need 620 and fall into one column.
  const Case kCases[] = {
      {R"("HorizontalLayoutGroup": {"spacing": 20})",
       R"("Prose": {"length": 200})",
       {140, 175, 240, 225},
       {260, 0, 460, 400}},
      {R"("HorizontalLayoutGroup": {"alignment": "TopRight", "padding": [0, 0, 10, 20]})",
       R"("RectTransform": {"size": 80})",
       {410, 330, 510, 380},
       {510, 300, 590, 380}},
      {R"("HorizontalLayoutGroup": {"alignment": "Bottom"})",
       R"("RectTransform": {"anchor": "Center"}, "Prose": {"length": 900})",
       {0, 0, 100, 50},
       {100, 0, 600, 20}},
      {R"("HorizontalLayoutGroup": {"fillWidth": true, "fillHeight": true, "spacing": 20})",
       R"("Prose": {"length": 900})",
       {0, 0, 290, 400},
       {310, 0, 600, 400}},
      {R"("VerticalLayoutGroup": {"spacing": 10, "padding": 50})",
       R"("Prose": {"length": 1200})",
       {250, 300, 350, 350},
       {50, 260, 550, 290}},
      {R"("VerticalLayoutGroup": {"alignment": "Left"})",
       R"("LayoutElement": {"flexibleHeight": 1, "preferredWidth": 30})",
       {0, 350, 100, 400},
       {0, 0, 30, 350}},
      {R"("VerticalLayoutGroup": {})",
       R"("LayoutElement": {"ignoreLayout": true})",
       {250, 350, 350, 400},
       {0, 0, 600, 400}},
      {R"("GridLayoutGroup": {"cellSize": [290, 100], "spacing": 20})",
       R"("Image": {})",
       {0, 300, 290, 400},
       {310, 300, 600, 400}},
      {R"("GridLayoutGroup": {"cellSize": [300, 100], "spacing": 20})",
       R"("Image": {})",
       {150, 300, 450, 400},
       {150, 180, 450, 280}},
      {R"("GridLayoutGroup": {"columns": 1, "alignment": "BottomLeft"})",
       R"("Image": {})",
       {0, 100, 100, 200},
       {0, 0, 100, 100}}};
  for (const auto& [group, second, a, b] : kCases) {
    SceneObject& box = ShowBox(group, fmt::format(R"({}, {{"name": "B", {}}})", kFixed, second));
    EXPECT_EQ(Edges("A"), a) << group;
    EXPECT_EQ(Edges("B"), b) << group;
    box.Destroy();
    Frames();
  }
}

TEST_F(LayoutTest, AFitterFollowsEveryChangeOfNestedContentAndIdlesOtherwise) {
  SceneObject& box = ShowBox(R"("VerticalLayoutGroup": {"spacing": 5},
                                "ContentSizeFitter": {"height": true})",
                             R"({"name": "Head", "RectTransform": {"size": 100}},
      {"HorizontalLayoutGroup": {"padding": 50}, "children": [{"Prose": {"length": 1000}}]})");
  Prose& prose = *box.GetInChildren<Prose>();
  SceneObject& head = *box.Find("Head");
  // The box stands on the bottom edge, so its top edge equals its height. The prose gets 600 - 2 *
  // 50 = 500 and wraps to 2 lines, its group is 120 high, and Head's 100 and the spacing of 5 make
  // 225.
  EXPECT_EQ(Edges("Box").w, 225);

  prose.length(1001);
  EXPECT_EQ(Edges("Box").w, 235);
  head.SetAsLastSibling();
  EXPECT_EQ(Edges("Head").y, 0);
  head.SetActive(false);
  // An inactive child takes its spacing with it, which leaves the nested group's 30 + 100.
  EXPECT_EQ(Edges("Box").w, 130);
  head.SetActive(true);
  EXPECT_EQ(Edges("Box").w, 235);
  head.Destroy();
  Frames();
  EXPECT_EQ(Edges("Box").w, 130);

  // Counts from here, since moving the box must not measure the text again; the top edge just
  // rises by 5.
  prose.measurements = 0;
  box.localPosition({5, 5, 0});
  Frames(3);
  EXPECT_EQ(Edges("Box").w, 135);
  EXPECT_EQ(prose.measurements, 0);
}

}  // namespace
}  // namespace engine
