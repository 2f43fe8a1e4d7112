/*
 * Keeps two caches between a text and its drawing: the shaping, which depends on the string and
 * its style, and the layout, which also depends on format and area. Both are filled on demand from
 * const methods. Drawing, the caret and link lookup read the same layout, while the measuring
 * methods go to the shaping directly.
 */
#include "engine/text/text.h"

#include "engine/text/text_system.h"
#include "engine/text/utf8.h"

namespace engine {

REGISTER_SCRIPT(Text);

void Text::text(std::string value) {
  if (value == _text) return;
  _text = std::move(value);
  Reshape();
  // Raised after Reshape, so a listener that asks for the layout already gets that of the new
  // text.
  if (TextSystem::Exists()) TextSystem::Current().textChanged.Raise(*this);
}

void Text::richText(bool value) {
  _richText = value;
  Reshape();
}

Rect Text::textArea() const {
  const Rect rect = rectTransform().rect();
  return {rect.min + Vec2(_margin[0], _margin[1]), rect.max - Vec2(_margin[2], _margin[3])};
}

const TextLayout& Text::layout() const {
  const TextFormat format = CurrentFormat();
  const Rect area = textArea();
  // Comparing the inputs catches a moved or resized rectangle, which passes through no setter
  // here.
  if (!_cached || _cached->format != format || _cached->area != area) {
    _cached = {format, area, LayOutText(Shaped(), format, area)};
  }
  return _cached->layout;
}

Vec2 Text::PreferredSize(std::string_view text, float width) const {
  // Shapes the given string afresh on each call and leaves both caches alone.
  return MeasureText(Shape(text), CurrentFormat(), width);
}

bool Text::SplitsWord(std::string_view text, float width) const {
  const TextFormat format = CurrentFormat();
  // Lines are broken in ems: a width of 480 at size 48 is 10. A size of zero must not reach the
  // division.
  return format.wordWrap && format.maxSize > 0 &&
         Shape(text).BreakLines(width / format.maxSize, format.lineSpacing).splitsWord;
}

std::optional<std::string> Text::FindLink(Vec2 world) const {
  const Vec2 point = rectTransform().WorldToLocal(world);
  // A link that wraps has an area on each of its lines, and a hit in one of them is enough.
  for (const TextLayout::Link& link : layout().links) {
    if (link.area.Contains(point)) return link.id;
  }
  return std::nullopt;
}

float Text::PreferredWidth() const {
  return MeasureText(Shaped(), CurrentFormat(), kUnbounded).x + MarginSize().x;
}

float Text::PreferredHeight(float width) const {
  // Margins narrow the lines first and are added to the height afterwards: with 10 on both sides,
  // a width of 200 wraps at 180.
  return MeasureText(Shaped(), CurrentFormat(), width - MarginSize().x).y + MarginSize().y;
}

void Text::Draw(DrawList& list) {
  PaintText(list, TextSystem::Current().atlas(), layout(), shadedColor(), _shadow);
  if (_showsCaret) list.Quad(nullptr, layout().caret, shadedColor());
}

void Text::Fields(FieldList& field) {
  Graphic::Fields(field);
  field("text", _text);
  field("richText", _richText);
  field("bold", _bold);
  field("fontSize", _fontSize);
  field("autoSize", _autoSize);
  field("fontSizeMin", _fontSizeMin);
  field("fontSizeMax", _fontSizeMax);
  field("wordWrap", _format.wordWrap);
  field("lineSpacing", _format.lineSpacing);
  field("alignment", _format.alignment);
  field("verticalAlignment", _format.verticalAlignment);
  field("margin", _margin);
  field("shadowColor", _shadow.color);
  field("shadowOffset", _shadow.offset);
}

void Text::Reshape() {
  _shaped.reset();
  // The layout must go too, since its key holds format and area but not the text.
  _cached.reset();
  InvalidateLayout();
}

TextFormat Text::CurrentFormat() const {
  TextFormat format = _format;
  // Equal sizes switch the search off. With auto-size and neither limit set, a font size of 48
  // gives 24 to 48.
  format.minSize = _autoSize ? fontSizeMin() : _fontSize;
  format.maxSize = _autoSize ? fontSizeMax() : _fontSize;
  return format;
}

ShapedText Text::Shape(std::string_view text) const {
  const TextStyle style{.weight = _bold ? FontWeight::Bold : FontWeight::Normal};
  if (_richText) return {*Font::Default(), ParseMarkup(text, style)};
  return {*Font::Default(), {TextRun{.characters = Utf8::Decode(text), .style = style}}};
}

const ShapedText& Text::Shaped() const {
  if (!_shaped) _shaped = Shape(_text);
  return *_shaped;
}

}  // namespace engine
