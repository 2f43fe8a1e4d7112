// Sizes that follow content, and groups that place their children. Along each axis a child of a
// group is as large as its `LayoutElement` says, else as its own "size" says (where that is above
// 0), else as its content wants. A child stretched across a row or column spans it. Its "position"
// shifts it from the place it is given. Inactive children take no room.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

// Null where the object's first script of that kind is switched off.
template <class T>
T* GetEnabled(const SceneObject& object) {
  T* script = object.Get<T>();
  return script && script->enabled() ? script : nullptr;
}

// Overrides what the object asks of a group or a fitter.
//   preferredWidth, preferredHeight           the size to start from
//   minWidth, minHeight, maxWidth, maxHeight  bounds on a size that follows the content
//   flexibleWidth, flexibleHeight             its share of a group's spare room
//   ignoreLayout                              keeps to its anchors, as a background does
class LayoutElement final : public UiScript<> {
 public:
  struct Wish {
    std::optional<float> preferred;
    float min = 0;
    std::optional<float> max;
    float flexible = 0;
  };

  const Wish& wish(int axis) const { return _wishes[axis]; }
  void wish(int axis, const Wish& value);
  bool ignoreLayout() const { return _ignoreLayout; }

  void Fields(FieldList& field) override;

 private:
  std::array<Wish, 2> _wishes;
  bool _ignoreLayout = false;
};

// Sizes its object to its group, text or image: { "width": true, "height": true }. The rectangle
// grows from its pivot.
class ContentSizeFitter final : public UiScript<> {
 public:
  bool Fits(int axis) const { return axis == kAxisX ? _width : _height; }

  void Fields(FieldList& field) override;

 private:
  bool _width = false;
  bool _height = false;
};

// `size`, with the axes that the object's fitter governs replaced.
Vec2 FittedSize(const RectTransform& rectangle, Vec2 size);

//   padding    [left, bottom, right, top], or one number
//   alignment  a name of `Anchor`: where the children lie when there is room to spare
class LayoutGroup : public UiScript<> {
 public:
  static bool Arranges(const SceneObject& child);

  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  void Arrange(const Rect& rect) const;

  void Fields(FieldList& field) override;

 protected:
  struct Item {
    RectTransform* rectangle;
    Vec2 size{0};
    // Of its bottom left corner.
    Vec2 position{0};
  };

  explicit LayoutGroup(Anchor alignment) : _alignment(alignment) {}

  // Sizes the items along one axis, widths first, and returns the extent of them all. There is no
  // `room` while the group is asked how much it wants.
  virtual float Measure(std::span<Item> items, int axis, std::optional<float> room) const = 0;
  // `block` is the aligned rectangle that the measured items take up together.
  virtual void Position(std::span<Item> items, const Rect& block) const = 0;

  Vec2 alignment() const { return PivotOf(_alignment); }

 private:
  std::vector<Item> Items() const;
  float Padding(int axis) const { return _padding[axis] + _padding[axis + 2]; }

  Vec4 _padding{0};
  Anchor _alignment;
};

// A row or column. A row that is too narrow squeezes the children that follow their content.
//   spacing                between neighbours
//   fillWidth, fillHeight  the children span the group, or share its length equally
class LinearLayoutGroup : public LayoutGroup {
 public:
  void Fields(FieldList& field) override;

 protected:
  LinearLayoutGroup(int axis, Anchor alignment) : LayoutGroup(alignment), _axis(axis) {}

 private:
  float Measure(std::span<Item> items, int axis, std::optional<float> room) const override;
  void Position(std::span<Item> items, const Rect& block) const override;
  float MeasureAlong(std::span<Item> items, std::optional<float> room) const;
  float MeasureAcross(std::span<Item> items, int axis, std::optional<float> room) const;

  int _axis;
  float _spacing = 0;
  std::array<bool, 2> _fills{};
};

// Left to right; aligned at the centre unless told otherwise.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kAxisX, Anchor::Center) {}
};

// Top to bottom; aligned at the top unless told otherwise.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kAxisY, Anchor::Top) {}
};

// Equal cells in reading order; aligned at the top unless told otherwise.
//   cellSize  [width, height]
//   spacing   [x, y], or one number
//   columns   0 for as many as fit
class GridLayoutGroup final : public LayoutGroup {
 public:
  GridLayoutGroup() : LayoutGroup(Anchor::Top) {}

  void Fields(FieldList& field) override;

 private:
  float Measure(std::span<Item> items, int axis, std::optional<float> room) const override;
  void Position(std::span<Item> items, const Rect& block) const override;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 0;
};

}  // namespace engine
