/*
 * Layout measures widths before heights, because the height of wrapped content depends on the
 * width it got. A group collects its children as fresh `Item`s, measures them along both axes,
 * aligns the block they form and then places each rectangle. Asking a group for its preferred size
 * runs the same measuring without a given room along the axis in question, and moves nothing.
 * Nested groups are measured through `ContentSize`, which asks a child group in the same way.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {
namespace {

// So that a cell which fits exactly is not lost to rounding.
constexpr float kFitTolerance = 0.01f;

LayoutElement::Wish WishOf(const RectTransform& rectangle, int axis) {
  const auto* element = GetEnabled<LayoutElement>(rectangle.object());
  return element ? element->wish(axis) : LayoutElement::Wish{};
}

bool IsFitted(const RectTransform& rectangle, int axis) {
  const auto* fitter = GetEnabled<ContentSizeFitter>(rectangle.object());
  return fitter && fitter->Fits(axis);
}

// `width` matters to heights only.
float ContentSize(const RectTransform& rectangle, int axis, float width) {
  const LayoutElement::Wish wish = WishOf(rectangle, axis);
  // A preferred size is returned as it is, without the bounds below.
  if (wish.preferred) return *wish.preferred;

  const auto ask = [&](const auto& content) {
    return axis == kAxisX ? content.PreferredWidth() : content.PreferredHeight(width);
  };
  float size = 0;
  if (const auto* group = GetEnabled<LayoutGroup>(rectangle.object())) {
    size = ask(*group);
  } else if (const auto* graphic = GetEnabled<Graphic>(rectangle.object())) {
    size = ask(*graphic);
  }
  // The minimum is applied last, so it wins over a smaller maximum.
  return std::max(std::min(size, wish.max.value_or(size)), wish.min);
}

// Nothing for a child that follows its content.
std::optional<float> FixedSize(const RectTransform& rectangle, int axis) {
  if (const auto preferred = WishOf(rectangle, axis).preferred) return preferred;
  const float own = rectangle.sizeDelta()[axis];
  // A size of 0 or less, or an axis governed by a fitter, means the child follows its content.
  return own > 0 && !IsFitted(rectangle, axis) ? std::optional(own) : std::nullopt;
}

}  // namespace

REGISTER_SCRIPT(LayoutElement);
REGISTER_SCRIPT(ContentSizeFitter);
REGISTER_SCRIPT(HorizontalLayoutGroup);
REGISTER_SCRIPT(VerticalLayoutGroup);
REGISTER_SCRIPT(GridLayoutGroup);

void LayoutElement::wish(int axis, const Wish& value) {
  _wishes[axis] = value;
  InvalidateLayout();
}

void LayoutElement::Fields(FieldList& field) {
  auto& [width, height] = _wishes;
  field("preferredWidth", width.preferred);
  field("preferredHeight", height.preferred);
  field("minWidth", width.min);
  field("minHeight", height.min);
  field("maxWidth", width.max);
  field("maxHeight", height.max);
  field("flexibleWidth", width.flexible);
  field("flexibleHeight", height.flexible);
  field("ignoreLayout", _ignoreLayout);
}

void ContentSizeFitter::Fields(FieldList& field) {
  field("width", _width);
  field("height", _height);
}

Vec2 FittedSize(const RectTransform& rectangle, Vec2 size) {
  for (const int axis : {kAxisX, kAxisY}) {
    // The x axis comes first, so the height is asked for the width just fitted.
    if (IsFitted(rectangle, axis)) size[axis] = ContentSize(rectangle, axis, size.x);
  }
  return size;
}

bool LayoutGroup::Arranges(const SceneObject& child) {
  const auto* element = GetEnabled<LayoutElement>(child);
  // A switched-off `LayoutElement` reads as none, so its `ignoreLayout` has no effect.
  return child.activeSelf() && child.Get<RectTransform>() && !(element && element->ignoreLayout());
}

float LayoutGroup::PreferredWidth() const {
  std::vector<Item> items = Items();
  return Measure(items, kAxisX, std::nullopt) + Padding(kAxisX);
}

float LayoutGroup::PreferredHeight(float width) const {
  std::vector<Item> items = Items();
  // Called for what it writes into the items: the heights below are measured from these widths.
  Measure(items, kAxisX, width - Padding(kAxisX));
  return Measure(items, kAxisY, std::nullopt) + Padding(kAxisY);
}

void LayoutGroup::Arrange(const Rect& rect) const {
  std::vector<Item> items = Items();
  const Vec2 room = rect.size() - Vec2(Padding(kAxisX), Padding(kAxisY));
  Vec2 extent;
  for (const int axis : {kAxisX, kAxisY}) extent[axis] = Measure(items, axis, room[axis]);

  // `Vec2(_padding)` takes left and bottom. With 300 units of room, an extent of 100 and an
  // alignment of 0.5, the block starts 100 beyond the padding. An extent larger than the room
  // makes the shift negative, so the overflow is split by the same alignment.
  const Vec2 corner = rect.min + Vec2(_padding) + (room - extent) * alignment();
  Position(items, {corner, corner + extent});
  for (const auto& [rectangle, size, position] : items) {
    // `position` is the bottom left corner, while `Place` is given the point where the pivot lies.
    rectangle->Place(position + size * rectangle->pivot(), size);
  }
}

void LayoutGroup::Fields(FieldList& field) {
  field("padding", _padding);
  field("alignment", _alignment);
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
  std::vector<Item> items;
  for (const auto& child : object().children()) {
    if (Arranges(*child)) items.push_back({child->Get<RectTransform>()});
  }
  return items;
}

void LinearLayoutGroup::Fields(FieldList& field) {
  LayoutGroup::Fields(field);
  field("spacing", _spacing);
  field("fillWidth", _fills[kAxisX]);
  field("fillHeight", _fills[kAxisY]);
}

float LinearLayoutGroup::Measure(std::span<Item> items, int axis, std::optional<float> room) const {
  if (items.empty()) return 0;
  for (Item& item : items) {
    const std::optional<float> fixed = FixedSize(*item.rectangle, axis);
    // In the height pass `item.size.x` already holds the settled width; in the width pass it is
    // not needed.
    item.size[axis] = fixed ? *fixed : ContentSize(*item.rectangle, axis, item.size.x);
  }
  return axis == _axis ? MeasureAlong(items, room) : MeasureAcross(items, axis, room);
}

float LinearLayoutGroup::MeasureAlong(std::span<Item> items, std::optional<float> room) const {
  struct Give {
    float growth = 0;
    float shrinkage = 0;
  };
  std::vector<Give> gives;
  Give total;
  // `Measure` has returned early for an empty list, so the subtraction cannot wrap around.
  float length = _spacing * static_cast<float>(items.size() - 1);
  for (Item& item : items) {
    const LayoutElement::Wish wish = WishOf(*item.rectangle, _axis);
    Give& give = gives.emplace_back(Give{.growth = wish.flexible});
    if (room && _fills[_axis] && !wish.preferred) {
      // Filled children start from nothing, so their content does not skew the shares. Without a
      // flexible wish each counts as 1, which makes them equal.
      item.size[_axis] = 0;
      if (give.growth == 0) give.growth = 1;
    } else if (_axis == kAxisX && !FixedSize(*item.rectangle, _axis)) {
      // Only widths that follow content can be squeezed, and no further than their minimum.
      give.shrinkage = item.size.x - wish.min;
    }
    total.growth += give.growth;
    total.shrinkage += give.shrinkage;
    length += item.size[_axis];
  }

  // Without a room the change is 0. A shortage is limited to what the children can give up, so a
  // row may still end up longer than its room.
  const float change = std::max(room.value_or(length) - length, -total.shrinkage);
  const auto share = change > 0 ? &Give::growth : &Give::shrinkage;
  if (total.*share <= 0) return length;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Widths of 200 and 100 with no minimum, in a room of 240, are 60 too long: they give up 40
    // and 20 and become 160 and 80. Spare room of 90 between flexible shares of 1 and 2 is split
    // into 30 and 60.
    items[i].size[_axis] += change * gives[i].*share / total.*share;
  }
  return length + change;
}

float LinearLayoutGroup::MeasureAcross(std::span<Item> items, int axis,
                                       std::optional<float> room) const {
  float extent = 0;
  for (Item& item : items) {
    const RectTransform& rectangle = *item.rectangle;
    const LayoutElement::Wish wish = WishOf(rectangle, axis);
    const bool isStretched =
        rectangle.IsStretched(axis) && !IsFitted(rectangle, axis) && !wish.preferred;
    // A fill or a flexible wish spans the room even over a preferred size; stretched anchors give
    // way to one, and to a fitter.
    if (room && (_fills[axis] || wish.flexible > 0 || isStretched)) {
      item.size[axis] = *room;
    } else if (room && axis == kAxisX && !FixedSize(rectangle, axis)) {
      // Capping the width here lets the height pass measure the content as wrapped to it.
      item.size.x = std::min(item.size.x, *room);
    }
    extent = std::max(extent, item.size[axis]);
  }
  return extent;
}

void LinearLayoutGroup::Position(std::span<Item> items, const Rect& block) const {
  float used = 0;
  for (Item& item : items) {
    item.position = block.min + (block.size() - item.size) * alignment();
    // Replaces the aligned value along the main axis. As y points up, a column fills from the top:
    // with the top at 500, heights of 80 and a spacing of 10, the corners lie at 420 and 330.
    item.position[_axis] = _axis == kAxisX ? block.min.x + used : block.max.y - used - item.size.y;
    used += item.size[_axis] + _spacing;
  }
}

void GridLayoutGroup::Fields(FieldList& field) {
  LayoutGroup::Fields(field);
  field("cellSize", _cellSize);
  field("spacing", _spacing);
  field("columns", _columns);
}

// The pass over the widths settles each cell's offset from the top left corner.
float GridLayoutGroup::Measure(std::span<Item> items, int axis, std::optional<float> room) const {
  float extent = 0;
  // Relies on the width pass having set the positions. The last item is in the lowest row: three
  // rows of 100 spaced by 10 put it at -220, so the extent is 320.
  if (axis == kAxisY) return items.empty() ? extent : _cellSize.y - items.back().position.y;

  Vec2 offset{0};
  int column = 0;
  for (Item& item : items) {
    // With no `columns` and no room, the cells form a single row. In a room of 320, cells of 100
    // spaced by 10 fit three times, as the third ends at exactly 320.
    const bool isRowFull =
        _columns > 0 ? column == _columns : room && offset.x + _cellSize.x > *room + kFitTolerance;
    // A row takes at least one cell, even one wider than the room; otherwise an empty row would
    // come first.
    if (isRowFull && column > 0) {
      offset = {0, offset.y - _cellSize.y - _spacing.y};
      column = 0;
    }
    item.size = _cellSize;
    item.position = offset;
    extent = std::max(extent, offset.x + _cellSize.x);
    offset.x += _cellSize.x + _spacing.x;
    ++column;
  }
  return extent;
}

void GridLayoutGroup::Position(std::span<Item> items, const Rect& block) const {
  // Turns the offsets of `Measure` into positions by adding to them, so it must run once per
  // measuring. The first cell's corner lies one cell height below the top of the block.
  for (Item& item : items) item.position += Vec2(block.min.x, block.max.y - _cellSize.y);
}

}  // namespace engine
