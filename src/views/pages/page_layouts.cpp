/*
 * Works out the size and place of each page, and of the content that holds them, from the
 * viewport's size. Rebuild passes both to the Arrange of the layout in use, which sets the pages
 * from left to right, each starting where the one before ends. UIPagesLayout also stores the
 * scroll position that centres each page, for pagers to read.
 */
#include "views/pages/page_layouts.h"

#include <algorithm>

namespace tessera {
namespace {

// Centres closer together than this count as one, which avoids dividing by almost nothing.
constexpr float kSmallestRange = 0.0001f;

// As tall as its parent, with its pivot on the left or right edge.
void SetColumn(RectTransform& rectangle, float width, float pivotX = 0) {
  // Both anchors lie on the parent's left edge, so the width is absolute, while a height delta of
  // 0 means the parent's full height.
  rectangle.anchorMin({0, 0});
  rectangle.anchorMax({0, 1});
  rectangle.pivot({pivotX, 0.5f});
  rectangle.sizeDelta({width, 0});
}

void PlaceColumn(RectTransform& rectangle, float x, float width, float pivotX = 0) {
  SetColumn(rectangle, width, pivotX);
  rectangle.anchoredPosition({x, 0});
}

std::vector<RectTransform*> ChildrenOf(const RectTransform& content) {
  std::vector<RectTransform*> children;
  for (const auto& child : content.object().children()) {
    children.push_back(&RectTransform::Of(*child));
  }
  return children;
}

// Returns the width of them all.
float PlaceEqualPages(RectTransform& content, const std::vector<RectTransform*>& pages,
                      float width) {
  // Three pages in a viewport 400 wide start at 0, 400 and 800, and the content becomes 1200 wide.
  float end = 0;
  for (RectTransform* page : pages) {
    PlaceColumn(*page, end, width);
    end += width;
  }
  SetColumn(content, end);
  return end;
}

}  // namespace

REGISTER_SCRIPT(UIPagePadding);
REGISTER_SCRIPT(UIPagesLayout);
REGISTER_SCRIPT(PagesAutoLayout);
REGISTER_SCRIPT(PagesLayoutWithPadding);

void PagesLayoutBase::Fields(FieldList& field) {
  field("viewport", _viewport);
  field("content", _content);
}

void PagesLayoutBase::Rebuild() {
  if (_viewport && _content) Arrange(*_content, _viewport->size());
}

float UIPagesLayout::GetPageNormalizedPosition(int index) const {
  // Any index is accepted and moved into range. The test for no pages has to come first, as
  // std::clamp needs an upper bound that is not below the lower.
  return pageCount() > 0 ? _pageNormalizedPositions[std::clamp(index, 0, pageCount() - 1)] : 0;
}

void UIPagesLayout::Arrange(RectTransform& content, Vec2 viewportSize) {
  // A viewport without a size yet leaves the last layout and its positions in place.
  if (viewportSize.x <= 0 || viewportSize.y <= 0) return;

  struct Page {
    RectTransform* rectangle;
    float start;
    float width;
    // How far the content is scrolled when the page is centred.
    float offset;
  };
  std::vector<Page> pages;
  float end = 0;
  for (const auto& child : content.object().children()) {
    const auto* padding = child->Get<UIPagePadding>();
    auto* rectangle = child->Get<RectTransform>();
    if (!padding || !rectangle || !child->activeInHierarchy()) continue;
    // With a viewport 400 wide and a share of 0.1, extra is 40 and the page 480 wide. If it comes
    // first, it is centred at a scroll of 40, and the next page starts at 480.
    const float extra = viewportSize.x * padding->extraPercent();
    pages.push_back({rectangle, end, viewportSize.x + 2 * extra, end + extra});
    end += pages.back().width;
  }

  _pageNormalizedPositions.assign(pages.size(), 0);
  if (pages.empty()) return content.sizeDelta({0, 0});
  if (pages.size() == 1) {
    SetColumn(content, end);
    return PlaceColumn(*pages.front().rectangle, 0, end);
  }

  const auto [first, last] = std::ranges::minmax(pages, {}, &Page::offset);
  const float range = last.offset - first.offset < kSmallestRange ? 0 : last.offset - first.offset;
  // Leaves just enough room to scroll from the first centre to the last. Offsets of 40 and 480
  // give a range of 440 and a content 840 wide.
  SetColumn(content, viewportSize.x + range);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Shifting by the first offset makes scroll 0 centre the first page. In that example the pages
    // land at -40 and 440, with normalized positions 0 and 1.
    PlaceColumn(*pages[i].rectangle, pages[i].start - first.offset, pages[i].width);
    if (range > 0) _pageNormalizedPositions[i] = (pages[i].offset - first.offset) / range;
  }
}

void PagesAutoLayout::Arrange(RectTransform& content, Vec2 viewportSize) {
  PlaceEqualPages(content, ChildrenOf(content), viewportSize.x);
}

void PagesLayoutWithPadding::Fields(FieldList& field) {
  PagesLayoutBase::Fields(field);
  field("leftPadding", _leftPadding);
  field("rightPadding", _rightPadding);
  field("leftPaddingWidth", _leftPaddingWidth);
  field("rightPaddingWidth", _rightPaddingWidth);
}

void PagesLayoutWithPadding::Arrange(RectTransform& content, Vec2 viewportSize) {
  std::vector<RectTransform*> pages = ChildrenOf(content);
  // The two paddings are children of the content as well, but must not be counted or placed as
  // pages.
  std::erase(pages, _leftPadding.get());
  std::erase(pages, _rightPadding.get());
  _pageCount = std::ssize(pages);
  if (pages.empty()) return;

  const float end = PlaceEqualPages(content, pages, viewportSize.x);
  // A pivot on the right edge makes the left padding end at 0, just outside the content. The right
  // one begins where the pages end, and neither adds to the content's width.
  if (_leftPadding) PlaceColumn(*_leftPadding, 0, _leftPaddingWidth, 1);
  if (_rightPadding) PlaceColumn(*_rightPadding, end, _rightPaddingWidth);
}

}  // namespace tessera
