// Makes a horizontal scroll view come to rest on whole pages. A pager stands on the scroll view's
// object, so that it hears the same drags.
//   scrollRect, content  the scroll view of its own object and that view's content, unless named
//   swipeThreshold       the share of the whole content that a drag must cover to turn a page
//   snapSpeed            times the frame's seconds: the share of the way that it covers in a frame
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/scroll_view.h"
#include "views/pages/page_layouts.h"

namespace tessera {

class PagerBase : public Script, public DragTarget {
 public:
  // Does nothing without pages.
  void SetPage(int index, bool instant);
  void SnapToPage(int index) { SetPage(index, false); }
  void GoToPage(int index) { SetPage(index, false); }
  void SetPageInstant(int index) { SetPage(index, true); }
  void UpdatePageCount();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Fields(FieldList& field) override;

  // Raised by every `SetPage`, also for the current page.
  Event<int> onPageChanged;

 protected:
  virtual int CountPages() const = 0;
  // Evenly spaced, unless overridden.
  virtual float PositionOfPage(int index) const;

  void OnCreate() override;
  void Snap();

  Handle<RectTransform> _content;
  int _pageCount = 0;

 private:
  static constexpr float kArrivalDistance = 0.001f;

  Handle<ScrollView> _scrollRect;
  float _swipeThreshold = 0.1f;
  float _snapSpeed = 10;
  int _currentPage = 0;
  bool _isSnapping = false;
  float _targetPos = 0;
  float _dragStartPos = 0;
};

// Follows its "pagesLayout" (that of its own object, unless named), or else the content's children.
class UIPager final : public PagerBase {
 public:
  void Fields(FieldList& field) override;

 private:
  int CountPages() const override;
  float PositionOfPage(int index) const override;
  void OnCreate() override;
  void Update() override;

  Handle<UIPagesLayout> _pagesLayout;
};

// Is told its "pages".
class UIPager2 final : public PagerBase {
 public:
  const std::vector<Handle<RectTransform>>& pages() const { return _pages; }
  void pages(std::vector<Handle<RectTransform>> value);

  void Fields(FieldList& field) override;

 private:
  int CountPages() const override { return std::ssize(_pages); }
  void Update() override { Snap(); }

  std::vector<Handle<RectTransform>> _pages;
};

}  // namespace tessera
