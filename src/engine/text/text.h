// Rich text (markup.h) in its object's rectangle, under a canvas or in the world. Sizes are in the
// units of that rectangle.
//   text, color, bold
//   fontSize                            the height of an em; a line takes 1.2 of it
//   autoSize, fontSizeMin, fontSizeMax  the largest size that fits; by default from `fontSize` down
//                                       to half of it
//   wordWrap, lineSpacing               on, and 1
//   alignment, verticalAlignment        Left, Center, Right; Top, Middle, Bottom; centred by
//   default margin                              [left, bottom, right, top], or one number
//   shadowColor, shadowOffset           none by default; the offset is in ems
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text final : public Graphic {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  Text() { raycastTarget(false); }

  const std::string& text() const { return _text; }
  // A different text raises `TextSystem::textChanged` before this returns.
  void text(std::string value);

  // Off, tags are shown as they are written.
  bool richText() const { return _richText; }
  void richText(bool value);

  float fontSize() const { return _fontSize; }
  void fontSize(float value) { Change(_fontSize, value); }
  bool autoSize() const { return _autoSize; }
  void autoSize(bool value) { Change(_autoSize, value); }
  float fontSizeMin() const { return _fontSizeMin.value_or(fontSizeMax() / 2); }
  void fontSizeMin(float value) { Change(_fontSizeMin, value); }
  float fontSizeMax() const { return _fontSizeMax.value_or(_fontSize); }
  void fontSizeMax(float value) { Change(_fontSizeMax, value); }
  bool wordWrap() const { return _format.wordWrap; }
  void wordWrap(bool value) { Change(_format.wordWrap, value); }
  Vec4 margin() const { return _margin; }
  void margin(Vec4 value) { Change(_margin, value); }

  void showsCaret(bool value) { _showsCaret = value; }

  // The rectangle less the margins.
  Rect textArea() const;

  // Always up to date: it is redone when asked for after a change.
  const TextLayout& layout() const;
  bool isOverflowing() const { return layout().overflows; }

  // The room, margins aside, that `text` would take here in lines no wider than `width`. With
  // auto-size it is measured at the largest size.
  Vec2 PreferredSize(std::string_view text, float width = kUnbounded) const;
  // Whether such lines would have to end inside a word, where it allows no break.
  bool SplitsWord(std::string_view text, float width) const;

  // The id of the link at a point of the world, which under a canvas is the screen.
  std::optional<std::string> FindLink(Vec2 world) const;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Draw(DrawList& list) override;
  void Fields(FieldList& field) override;

 private:
  struct CachedLayout {
    TextFormat format;
    Rect area;
    TextLayout layout;
  };

  template <class Property, class Value>
  void Change(Property& property, Value value) {
    if (std::exchange(property, value) != value) InvalidateLayout();
  }
  void Reshape();

  TextFormat CurrentFormat() const;
  ShapedText Shape(std::string_view text) const;
  const ShapedText& Shaped() const;
  Vec2 MarginSize() const { return {_margin[0] + _margin[2], _margin[1] + _margin[3]}; }

  std::string _text;
  bool _richText = true;
  bool _bold = false;
  float _fontSize = 48;
  bool _autoSize = false;
  std::optional<float> _fontSizeMin;
  std::optional<float> _fontSizeMax;
  TextFormat _format;  // without its sizes
  Vec4 _margin{0};
  TextShadow _shadow;
  bool _showsCaret = false;

  mutable std::optional<ShapedText> _shaped;
  mutable std::optional<CachedLayout> _cached;
};

}  // namespace engine
