// Lays pages side by side in the content of a horizontal scroll view, late in every frame.
#pragma once

#include <vector>

#include "ecs/component_types.h"
#include "engine/ui/rect_transform.h"

namespace tessera {

// Does nothing until it has both its "viewport" and its "content".
class PagesLayoutBase : public Script {
 public:
  void Rebuild();

  void Fields(FieldList& field) override;

 protected:
  virtual void Arrange(RectTransform& content, Vec2 viewportSize) = 0;

 private:
  void LateUpdate() final { Rebuild(); }

  Handle<RectTransform> _viewport;
  Handle<RectTransform> _content;
};

// Marks a page of a `UIPagesLayout`.
class UIPagePadding final : public Script {
 public:
  // The share of the viewport's width that the page gains on each side.
  float extraPercent() const { return _extraPercent; }

  void Fields(FieldList& field) override { field("extraPercent", _extraPercent); }

 private:
  float _extraPercent = 0;
};

// Its pages are the active children with a `UIPagePadding`, and may differ in width.
class UIPagesLayout final : public PagesLayoutBase {
 public:
  int pageCount() const { return std::ssize(_pageNormalizedPositions); }
  // The scroll position at which the middle of the page is in the middle of the viewport.
  float GetPageNormalizedPosition(int index) const;

 private:
  void Arrange(RectTransform& content, Vec2 viewportSize) override;

  std::vector<float> _pageNormalizedPositions;
};

// Every child, active or not, is a page as wide as the viewport.
class PagesAutoLayout final : public PagesLayoutBase {
  void Arrange(RectTransform& content, Vec2 viewportSize) override;
};

// The same, but for two children that lie beyond the ends and show when the pages are pulled there.
class PagesLayoutWithPadding final : public PagesLayoutBase {
 public:
  int pageCount() const { return _pageCount; }

  void Fields(FieldList& field) override;

 private:
  void Arrange(RectTransform& content, Vec2 viewportSize) override;

  Handle<RectTransform> _leftPadding;
  Handle<RectTransform> _rightPadding;
  float _leftPaddingWidth = 200;
  float _rightPaddingWidth = 200;
  int _pageCount = 0;
};

}  // namespace tessera
