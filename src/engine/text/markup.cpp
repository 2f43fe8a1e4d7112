/*
 * Splits text with tags into runs of one style each. `Parser` collects plain characters in
 * `_pending` and keeps a list of the tags that are open. Whenever a tag is about to change the
 * style, `EndRun` first closes the collected text under the old one. Anything that is not a
 * complete, known tag stays in the text as written. `UpperCaseOutsideTags` uses the same tag
 * reader but keeps no styles.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr int kLargestPercent = 1000;

// `<sprite="Coin" color=#FFF000>` has the name "sprite" and values for "sprite" and "color".
struct Tag {
  // The views point into the text being parsed, so a tag must not outlive it.
  std::string_view name;
  std::map<std::string_view, std::string_view> values;
  std::size_t length = 0;

  std::string_view Value(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string_view() : found->second;
  }
};

// Leaves the stop character in `text`; without one it takes everything.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::string_view& text, char expected) {
  const bool found = text.starts_with(expected);
  if (found) text.remove_prefix(1);
  return found;
}

// A quoted value may contain spaces and angle brackets. If the closing quote is missing, it
// swallows the rest, and `ReadTag` then fails for want of a ">".
std::string_view TakeValue(std::string_view& text) {
  if (!Skip(text, '"')) return TakeUntil(text, " <>");
  const std::string_view value = TakeUntil(text, "\"");
  Skip(text, '"');
  return value;
}

std::optional<Tag> ReadTag(std::string_view text) {
  std::string_view rest = text;
  if (!Skip(rest, '<')) return std::nullopt;
  Tag tag;
  do {
    const std::string_view key = TakeUntil(rest, "= <>");
    // Rejects "< b>" and "<b >" as well as "<>", so a stray "<" before a space is plain text.
    if (key.empty()) return std::nullopt;
    if (tag.name.empty()) tag.name = key;
    if (Skip(rest, '=')) tag.values[key] = TakeValue(rest);
  } while (Skip(rest, ' '));
  if (!Skip(rest, '>')) return std::nullopt;
  tag.length = text.size() - rest.size();
  return tag;
}

std::optional<float> ParsePercent(std::string_view text) {
  int percent = 0;
  const char* end = text.data() + text.size();
  const std::string_view unit(std::from_chars(text.data(), end, percent).ptr, end);
  // "150%" gives 1.5. "150" fails for its missing unit, and "0%" and "1001%" for their range.
  if (unit != "%" || percent <= 0 || percent > kLargestPercent) return std::nullopt;
  return static_cast<float>(percent) / 100;
}

// Applies a tag that encloses text; false for any other tag.
bool Restyle(TextStyle& style, const Tag& tag) {
  const std::string_view value = tag.Value(tag.name);
  if (tag.name == "b") {
    style.weight = FontWeight::Bold;
  } else if (tag.name == "u") {
    style.underline = true;
  } else if (tag.name == "link") {
    style.link = value;
  } else if (const auto color = Color::FromHex(value); color && tag.name == "color") {
    style.color = color;
  } else if (const auto scale = ParsePercent(value); scale && tag.name == "size") {
    // Sizes replace each other instead of multiplying: 50% within 200% is 0.5, not 1.
    style.scale = *scale;
  } else {
    return false;
  }
  return true;
}

class Parser {
 public:
  explicit Parser(const TextStyle& base) : _base(base) {}

  std::vector<TextRun> Parse(std::string_view text) && {
    while (!text.empty()) {
      const std::optional<Tag> tag = ReadTag(text);
      if (tag && Apply(*tag)) {
        text.remove_prefix(tag->length);
      } else {
        // Takes the "<" of a rejected tag as text, so each pass consumes at least one character
        // and the loop ends.
        if (Skip(text, '<')) _pending += '<';
        _pending += TakeUntil(text, "<");
      }
    }
    EndRun();
    return std::move(_runs);
  }

 private:
  bool Apply(const Tag& tag) {
    if (tag.name == "br") {
      _pending += '\n';
      return true;
    }
    if (tag.name == "sprite") return AddSprite(tag);
    return tag.name.starts_with('/') ? Close(tag.name.substr(1)) : Open(tag);
  }

  bool AddSprite(const Tag& tag) {
    // Accepts both `<sprite="Coin">` and `<sprite name="Coin">`.
    TextRun run{.sprite = std::string(tag.Value(tag.values.contains("name") ? "name" : "sprite")),
                .style = CurrentStyle()};
    if (run.sprite.empty()) return false;
    // Replaces the colour of the enclosing text: only the sprite's own tag can tint it.
    run.style.color = Color::FromHex(tag.Value("color"));
    EndRun();
    _runs.push_back(std::move(run));
    return true;
  }

  bool Open(const Tag& tag) {
    // Tries the tag on a throwaway style, so an unknown name or a bad value is refused before the
    // current run is ended.
    if (TextStyle trial; !Restyle(trial, tag)) return false;
    EndRun();
    _open.push_back(tag);
    return true;
  }

  bool Close(std::string_view name) {
    const auto innermost = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
    if (innermost == _open.rend()) return false;
    EndRun();
    // `base()` of a reverse iterator points one past its element, hence `prev`. Only the innermost
    // tag of that name goes: in `<b><u>x</b>y`, "y" is still underlined.
    _open.erase(std::prev(innermost.base()));
    return true;
  }

  TextStyle CurrentStyle() const {
    TextStyle style = _base;
    // Applied from the outermost to the innermost, so inner tags win, and closing a tag needs no
    // saved style.
    for (const Tag& tag : _open) Restyle(style, tag);
    return style;
  }

  void EndRun() {
    if (_pending.empty()) return;
    _runs.push_back({.characters = Utf8::Decode(_pending), .style = CurrentStyle()});
    _pending.clear();
  }

  const TextStyle& _base;
  std::vector<Tag> _open;
  std::string _pending;
  std::vector<TextRun> _runs;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, const TextStyle& base) {
  return Parser(base).Parse(text);
}

std::string UpperCaseOutsideTags(std::string_view text) {
  std::string upper;
  while (!text.empty()) {
    upper += Utf8::ToUpper(TakeUntil(text, "<"));
    const std::optional<Tag> tag = ReadTag(text);
    // A "<" that starts no tag is copied alone. At the end of the text this is empty, and the loop
    // stops. `a<size=150%>b` becomes `A<size=150%>B`, its tag untouched.
    const std::string_view kept = text.substr(0, tag ? tag->length : 1);
    upper += kept;
    text.remove_prefix(kept.size());
  }
  return upper;
}

}  // namespace engine
