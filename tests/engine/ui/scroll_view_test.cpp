/*
 * Drives a scroll view of 1000 by 1000 with a finger and a wheel, and reads the result from where
 * the content's top edge lies. A release straight after a drag gives a fling, while holding still
 * for some frames first leaves the content at rest.
 */
#include "engine/ui/scroll_view.h"

#include "support/engine/ui_fixture.h"

namespace engine {
namespace {

constexpr int kFramesToSettle = 300;

class ScrollViewTest : public UiFixture {
 protected:
  void DragAndHold(float from, float to) {
    constexpr float kPixelsAFrame = 20;
    input.Press(0, {100, from});
    // The last step is the remainder, so y lands exactly on the target and the loop ends; 100 to
    // 320 takes 11 moves.
    for (float y = from; y != to;) {
      Frames();
      y += std::clamp(to - y, -kPixelsAFrame, kPixelsAFrame);
      input.Move(0, {100, y});
    }
    Frames();
  }

  // Zero at the top end, and 3000 - 1000 = 2000 at the bottom.
  float scrolled() const { return Edges("Content").w - 1000; }

  ScrollView& view = Show(R"({"ScrollView": {},
      "RectTransform": {"anchor": "BottomLeft", "size": 1000}, "children": [
        {"name": "Content", "RectTransform": {"anchor": "StretchTop", "size": [0, 3000]}}]})")
                         .Require<ScrollView>();
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAndStaysWhereItRested) {
  EXPECT_EQ(view.normalizedPosition(), 1);
  DragAndHold(100, 620);
  Frames(30);
  input.Release(0, {100, 620});
  Frames(30);
  EXPECT_EQ(scrolled(), 500);
  // The position runs from 1 at the top to 0 at the bottom: 1 - 500 / 2000.
  EXPECT_NEAR(view.normalizedPosition(), 0.75f, 1e-4);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilItIsCaught) {
  DragAndHold(100, 320);
  input.Release(0, {100, 320});
  Frames(10);
  const float caught = scrolled();
  // The finger travelled just 220, so the rest is the fling.
  EXPECT_GT(caught, 300);
  input.Press(0, {100, 100});
  Frames(10);
  EXPECT_EQ(scrolled(), caught);
}

TEST_F(ScrollViewTest, TheEndsGiveWayAndSpringBack) {
  DragAndHold(900, 100);
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
  input.Release(0, {100, 100});
  Frames(kFramesToSettle);
  EXPECT_EQ(scrolled(), 0);

  view.normalizedPosition(0);
  // Content shorter than the view must settle at the top.
  view.content().sizeDelta({0, 400});
  Frames(kFramesToSettle);
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsWhatIsUnderTheMouseAndStopsAtTheEnd) {
  input.Move(0, {100, 1500});
  input.TurnWheel({0, -1});
  Frames();
  EXPECT_EQ(scrolled(), 0);
  input.Move(0, {100, 100});
  input.TurnWheel({0, -100});
  Frames();
  EXPECT_EQ(scrolled(), 2000);
}

TEST_F(ScrollViewTest, SidewaysPositionsRunFromTheLeftEnd) {
  auto& pager = Show(R"({"ScrollView": {"horizontal": true}, "children": [
      {"name": "Pages", "RectTransform": {"anchor": "StretchY", "size": [3080, 0]}}]})")
                    .Require<ScrollView>();
  pager.normalizedPosition(0);
  EXPECT_EQ(Edges("Pages").x, 0);
  // Of 3080 - 1080 = 2000 to scroll, a quarter is 500.
  pager.normalizedPosition(0.25f);
  EXPECT_EQ(Edges("Pages").x, -500);
}

}  // namespace
}  // namespace engine
