/*
 * Lays out pages in a scroll view and turns them by drag or by call, checking the pagers together
 * with the layouts they rely on. ShowPages builds the view from the scripts and pages a test gives
 * and lets two frames pass; Spans, Position and DragBy then work on that latest view. The fixed
 * numbers in these helpers follow from its place on the screen, 1000 wide and starting at x = 40.
 */
#include <gmock/gmock.h>

#include "app/view/host_button.h"
#include "support/engine/ui_fixture.h"
#include "views/pages/pagers.h"

namespace tessera {
namespace {

using testing::ElementsAre;

class PagesTest : public UiFixture {
 protected:
  // A scroll view 1000 wide, from x = 40 to 1040 on the screen.
  SceneObject& ShowPages(const std::string& scripts, const std::string& pages) {
    // The scripts are pasted in as JSON members and the pages as array entries, so neither brings
    // its own outer brackets. The two frames let the layout run before anything is measured.
    view =
        &Show(R"({"RectTransform": {"size": [1000, 500]}, "ScrollView": {"horizontal": true}, )" +
              scripts + R"(, "children": [{"name": "Content",
                     "RectTransform": {"anchor": "StretchLeft"}, "children": [)" +
              pages + "]}]}");
    Frames(2);
    return *view;
  }

  // The left edge of each child of the content, in the viewport, and its width.
  std::vector<Vec2> Spans() const {
    std::vector<Vec2> spans;
    // Follows the order of the children, which need not be their order on screen. Taking off 40
    // makes the left edge of the viewport zero.
    for (const auto& page : view->Find("Content")->children()) {
      const Vec4 edges = Edges(page->name());
      spans.emplace_back(edges.x - 40, edges.z - edges.x);
    }
    return spans;
  }

  float Position() const { return view->Require<ScrollView>().normalizedPosition(); }

  void DragBy(float distance) {
    // Starts in the middle of the view, (40 + 1040) / 2. The short move of 12 comes first, so the
    // drag has begun in the right direction before the full distance follows, and the 90 frames at
    // the end let the page settle.
    const Vec2 start(540, 1080);
    input.Press(0, start);
    Frames();
    input.Move(0, start + Vec2(distance > 0 ? 12 : -12, 0));
    Frames();
    input.Move(0, start + Vec2(distance, 0));
    Frames();
    input.Release(0, start + Vec2(distance, 0));
    Frames(90);
  }

  // The view serves as its own viewport.
  const std::string rectangles = R"({"viewport": ".", "content": "Content"})";
  SceneObject* view = nullptr;
};

TEST_F(PagesTest, MarkedActivePagesAreLaidOutWithTheirPaddingAndCentredInTurn) {
  UIPager& pager = ShowPages(R"("UIPager": {}, "UIPagesLayout": )" + rectangles, R"(
      {"name": "A", "RectTransform": {}, "UIPagePadding": {"extraPercent": 0.1}},
      {"name": "Hidden", "active": false, "RectTransform": {}, "UIPagePadding": {}},
      {"name": "Unmarked", "RectTransform": {}},
      {"name": "B", "RectTransform": {}, "UIPagePadding": {}},
      {"name": "C", "RectTransform": {}, "UIPagePadding": {"extraPercent": 0.3}})")
                       .Require<UIPager>();
  // The inactive page and the one without a UIPagePadding are not counted.
  EXPECT_EQ(view->Require<UIPagesLayout>().pageCount(), 3);
  // The padding is added on both sides, so the pages are 1200, 1000 and 1600 wide, 3800 together.
  // The content is shorter by the outer padding of the first page, 100, and of the last, 300.
  EXPECT_EQ(Edges("Content").z - Edges("Content").x, 3400);
  for (const auto& [page, name, width] :
       {std::tuple(0, "A", 1200), {1, "B", 1000}, {9, "C", 1600}}) {
    pager.SetPageInstant(page);
    EXPECT_EQ(Edges(name).x, 540 - width / 2) << name;
    EXPECT_EQ(Edges(name).z, 540 + width / 2) << name;
  }
}

TEST_F(PagesTest, EqualPagesHaveTheirPaddingsBeyondTheEnds) {
  ShowPages(R"("PagesLayoutWithPadding": {"viewport": ".", "content": "Content",
                   "leftPadding": "Left", "rightPadding": "Right", "rightPaddingWidth": 50})",
            R"({"name": "Right", "RectTransform": {}}, {"name": "A"}, {"name": "B"},
               {"name": "Left", "RectTransform": {}})");
  // In the order of the children: Right stands after both pages with the 50 it was given, though
  // it is the first child. Left has no width in the template, gets 200 and lies before zero.
  EXPECT_THAT(Spans(),
              ElementsAre(Vec2(2000, 50), Vec2(0, 1000), Vec2(1000, 1000), Vec2(-200, 200)));
}

TEST_F(PagesTest, ADragTurnsOnePageAtMostAndAShortOneSnapsBack) {
  ShowPages(R"("UIPager": {}, "PagesAutoLayout": )" + rectangles,
            R"({"name": "A"}, {"name": "B"}, {"name": "C"})");
  // Each drag starts where the one before ended, and three pages rest at 0, 0.5 and 1. A distance
  // of 150 snaps back and 300 turns the page. The drag of -1900 still moves by one page, and
  // pulling past either end changes nothing.
  const std::pair<float, float> drags[] = {{400, 0},  {-150, 0}, {-1900, 0.5f}, {150, 0.5f},
                                           {-300, 1}, {-400, 1}, {300, 0.5f}};
  for (const auto& [distance, position] : drags) {
    DragBy(distance);
    EXPECT_FLOAT_EQ(Position(), position) << distance;
  }
}

TEST_F(PagesTest, APagerThatIsToldItsPagesIsSilentWithoutAny) {
  UIPager2& pager = ShowPages(R"("UIPager2": {}, "PagesAutoLayout": )" + rectangles,
                              R"({"name": "A"}, {"name": "B"})")
                        .Require<UIPager2>();
  std::vector<int> heard;
  pager.onPageChanged.Add(pager, [&](int page) { heard.push_back(page); });
  // Before the pages are given the call is not announced. Afterwards each call is, even the second
  // one to the same page, so two entries are heard out of three calls.
  pager.GoToPage(1);
  pager.pages({view->Find("A")->Get<RectTransform>(), view->Find("B")->Get<RectTransform>()});
  pager.GoToPage(1);
  pager.GoToPage(1);
  EXPECT_THAT(heard, ElementsAre(1, 1));
  Frames();
  // After one frame the view has covered 10/60 of the way from 0 to 1, so the turn is eased and
  // not a jump.
  EXPECT_NEAR(Position(), 10.f / 60, 0.001);
}

TEST_F(PagesTest, PartsThatAreNotThereAreDoneWithout) {
  // Tabs that find no pager anywhere still mark the first page.
  const SceneObject& lone = Show(R"({"RectTransform": {}, "UIPagerTabs": {"buttons": ["Tab"]},
      "children": [{"name": "Tab", "RectTransform": {}, "HostButton": {}}]})");
  EXPECT_FALSE(lone.Find("Tab")->Require<HostButton>().interactable());

  // Without a scroll view there is no content, so no page to count or to scroll to.
  SceneObject& bare = Show(R"({"RectTransform": {}, "UIPager": {}, "UIPagesLayout": {},
      "UIPagerTabs": {"buttons": ["Plain"]},
      "children": [{"name": "Plain", "RectTransform": {}, "HostButton": {}}]})");
  UIPager& pager = bare.Require<UIPager>();
  int heard = 0;
  pager.onPageChanged.Add(pager, [&](int) { ++heard; });
  // Turning and dragging must pass quietly when there is nothing to scroll, and must not announce
  // a page. The first tab is still marked by being disabled.
  pager.GoToPage(1);
  pager.OnBeginDrag({});
  pager.OnEndDrag({});
  Frames(2);
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(bare.Find("Plain")->Require<HostButton>().interactable());

  // This layout names no paddings, so the two pages simply fill the content from zero.
  ShowPages(R"("PagesLayoutWithPadding": )" + rectangles, R"({"name": "A"}, {"name": "B"})");
  EXPECT_THAT(Spans(), ElementsAre(Vec2(0, 1000), Vec2(1000, 1000)));
  EXPECT_THAT(log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessera
