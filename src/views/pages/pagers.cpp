/*
 * Moves a scroll view to whole pages and keeps a row of buttons in step with it. SetPage turns a
 * page index into a target scroll position, and Snap closes in on it a little with each call.
 * UIPager takes the count and positions from its layout where it can. `onPageChanged` carries the
 * new index to the tabs, and their clicks go back to the pager.
 */
#include "views/pages/pagers.h"

#include <algorithm>
#include <cmath>

#include "app/view/host_button.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace tessera {

REGISTER_SCRIPT(UIPager);
REGISTER_SCRIPT(UIPager2);

void PagerBase::Fields(FieldList& field) {
  field("scrollRect", _scrollRect);
  field("content", _content);
  field("swipeThreshold", _swipeThreshold);
  field("snapSpeed", _snapSpeed);
}

void PagerBase::OnCreate() {
  if (!_scrollRect) _scrollRect = object().Get<ScrollView>();
  if (!_content && _scrollRect) _content = &_scrollRect->content();
  // The count has to be known first, because SetPage ignores calls while it is 0.
  UpdatePageCount();
  SetPageInstant(0);
}

void PagerBase::UpdatePageCount() {
  _pageCount = CountPages();
  // If five pages shrink to three, page 4 becomes page 2. The inner std::max keeps the upper bound
  // at 0 when there are no pages.
  _currentPage = std::clamp(_currentPage, 0, std::max(0, _pageCount - 1));
}

float PagerBase::PositionOfPage(int index) const {
  // Five pages lie at 0, 0.25, 0.5, 0.75 and 1. A single page would divide by zero.
  return _pageCount > 1 ? static_cast<float>(index) / static_cast<float>(_pageCount - 1) : 0;
}

void PagerBase::SetPage(int index, bool instant) {
  if (_pageCount <= 0) return;
  _currentPage = std::clamp(index, 0, _pageCount - 1);
  _targetPos = PositionOfPage(_currentPage);
  _isSnapping = !instant;
  if (instant && _scrollRect) _scrollRect->normalizedPosition(_targetPos);
  // Raised even if the index is the same as before, so listeners must cope with repeats.
  onPageChanged.Raise(_currentPage);
}

void PagerBase::Snap() {
  if (!_isSnapping || !_scrollRect) return;
  // The clamp keeps a long frame from overshooting. At a speed of 10, a frame of 0.02 seconds
  // covers a fifth of the remaining way.
  const float share = std::clamp(FrameClock::Current().deltaTime() * _snapSpeed, 0.f, 1.f);
  const float position = std::lerp(_scrollRect->normalizedPosition(), _targetPos, share);
  // Each step covers only a share of the distance, so the last bit is closed by setting the target
  // exactly.
  _isSnapping = std::abs(position - _targetPos) >= kArrivalDistance;
  _scrollRect->normalizedPosition(_isSnapping ? position : _targetPos);
}

void PagerBase::OnBeginDrag(const PointerEvent&) {
  // A running snap would pull against the finger.
  _isSnapping = false;
  if (_scrollRect) _dragStartPos = _scrollRect->normalizedPosition();
}

void PagerBase::OnEndDrag(const PointerEvent&) {
  if (!_scrollRect) return;
  // The distance is a share of the whole scroll range, not of one page, and so is the threshold.
  // However long the drag, it turns one page at most.
  const float moved = _scrollRect->normalizedPosition() - _dragStartPos;
  const int turn = moved > 0 ? 1 : -1;
  SnapToPage(std::abs(moved) > _swipeThreshold ? _currentPage + turn : _currentPage);
}

void UIPager::Fields(FieldList& field) {
  PagerBase::Fields(field);
  field("pagesLayout", _pagesLayout);
}

void UIPager::OnCreate() {
  // Has to come before the base's OnCreate, which already counts pages through the layout.
  if (!_pagesLayout) _pagesLayout = object().Get<UIPagesLayout>();
  PagerBase::OnCreate();
}

void UIPager::Update() {
  // The layout is rebuilt every frame and its pages can come and go, so the count is refreshed
  // before snapping.
  UpdatePageCount();
  Snap();
}

int UIPager::CountPages() const {
  // The layout reports 0 until it has first arranged its pages, and the content's children stand
  // in until then.
  if (_pagesLayout && _pagesLayout->pageCount() > 0) return _pagesLayout->pageCount();
  return _content ? std::ssize(_content->object().children()) : 0;
}

float UIPager::PositionOfPage(int index) const {
  // Layout positions are used only while both counts agree. Otherwise the pages are taken as
  // evenly spaced.
  const bool isLaidOut = _pagesLayout && _pagesLayout->pageCount() == _pageCount;
  return isLaidOut ? _pagesLayout->GetPageNormalizedPosition(index)
                   : PagerBase::PositionOfPage(index);
}

void UIPager2::Fields(FieldList& field) {
  PagerBase::Fields(field);
  field("pages", _pages);
}

void UIPager2::pages(std::vector<Handle<RectTransform>> value) {
  _pages = std::move(value);
  UpdatePageCount();
}

namespace {

// One button for each page of its "pager", or of any pager in the scene.
class UIPagerTabs final : public Script {
  void Fields(FieldList& field) override {
    field("pager", _pager);
    field("buttons", _buttons);
    field("normalColor", _normalColor);
    field("selectedColor", _selectedColor);
  }

  void OnCreate() override {
    if (!_pager) _pager = Scene::Current().root().GetInChildren<UIPager>();
    if (_pager) Connect(*_pager);
    // Marks the first page even if there is no pager or its first event came before this script
    // was listening.
    OnPageChanged(0);
  }

  void Connect(UIPager& pager) {
    for (int page = 0; page < std::ssize(_buttons); ++page) {
      if (!_buttons[page]) continue;
      // The page number is captured by value, so each button keeps its own. The pager is captured
      // by reference and is also named as the handler's owner.
      _buttons[page]->OnClick({pager, [&pager, page] { pager.GoToPage(page); }});
    }
    pager.onPageChanged.Add(*this, [this](int page) { OnPageChanged(page); });
  }

  void OnPageChanged(int pageIndex) {
    for (int page = 0; page < std::ssize(_buttons); ++page) {
      if (!_buttons[page]) continue;
      // The current page's button cannot be pressed, and the others can.
      _buttons[page]->interactable(page != pageIndex);
      auto* image = _buttons[page]->object().Get<Image>();
      if (image) image->color(page == pageIndex ? _selectedColor : _normalColor);
    }
  }

  Handle<UIPager> _pager;
  std::vector<Handle<HostButton>> _buttons;
  Color _normalColor;
  Color _selectedColor{0, 1, 0, 1};
};
REGISTER_SCRIPT(UIPagerTabs);

}  // namespace
}  // namespace tessera
