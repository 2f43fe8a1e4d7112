/*
 * Parses text into a tree, reads values from it with checks on their kind, and builds compact text
 * token by token. A child reader points back to its parent, and a failure follows those links to
 * the root to name its place. A writer has no such chain, so its errors gain their path one step
 * at a time through `Within`. One flag in the writer tells whether the next token needs a comma.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The 64th open bracket is accepted and the 65th refused.
constexpr int kDeepestNesting = 64;

// Copying and walking a tree recurse, so depth is refused before a tree exists.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that `\"` does not end the string and the brackets after
      // it are not counted.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return true;
    } else if (c == ']' || c == '}') {
      // Unbalanced brackets are not judged here; the parser refuses them.
      --depth;
    }
  }
  return false;
}

template <class Float>
std::string NumberText(Float value) {
  // `Float` stays the caller's type because the shortest text depends on it: 0.1f gives "0.1", but
  // widened to double it would give "0.10000000149011612".
  std::string text = fmt::to_string(std::isfinite(value) ? value : Float{0});
  // 3 becomes "3.0", while "1e+20" already reads as a floating-point number.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// The path of a value that lies at `path` within the value at `step`, written as the reader writes
// it: "cards" and "[3].index" give "cards[3].index".
std::string Below(std::string step, const std::string& path) {
  if (!path.empty() && !path.starts_with('[')) step += '.';
  return step + path;
}

}  // namespace

// The base is initialised first, so it still sees `path` before the move.
JsonError::JsonError(std::string path, const std::string& problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      _path(std::move(path)),
      _problem(problem) {}

// Builds on the bare problem, not on `what()`, so that the path is not put in front twice.
JsonError JsonError::Within(std::string_view key) const {
  return {Below(std::string(key), _path), _problem};
}

JsonError JsonError::Within(std::size_t index) const {
  return {Below(fmt::format("[{}]", index), _path), _problem};
}

std::shared_ptr<Json> ParseJson(std::string_view text) {
  if (IsNestedTooDeeply(text)) throw JsonError("", "the JSON is nested too deeply");
  try {
    return std::make_shared<Json>(Json::parse(text));
  } catch (const Json::exception& error) {
    // Callers then have one type of error to catch, for bad syntax as for bad values.
    throw JsonError("", error.what());
  }
}

bool JsonReader::isNull() const { return _value->is_null(); }
bool JsonReader::isString() const { return _value->is_string(); }
bool JsonReader::isArray() const { return _value->is_array(); }
bool JsonReader::isObject() const { return _value->is_object(); }

bool JsonReader::AsBool() const {
  if (!_value->is_boolean()) Fail("expected true or false");
  return _value->get<bool>();
}

// Accepts 3.0 as 3 but refuses 3.5. The double serves only for these checks; an integer is fetched
// from the tree itself, so digits beyond the 53 bits of a double survive.
std::int64_t JsonReader::AsInteger(std::int64_t min, std::int64_t max) const {
  const double approximate = AsDouble();
  if (approximate != std::trunc(approximate)) Fail("expected a whole number");
  // Converting a value that does not fit would wrap or be undefined, so this is settled before the
  // conversion. A floating-point number must lie strictly within 2^63 of zero.
  const bool fits = _value->is_number_unsigned()
                        ? std::in_range<std::int64_t>(_value->get<std::uint64_t>())
                        : _value->is_number_integer() || std::abs(approximate) < 0x1p63;
  if (fits) {
    const auto number = _value->get<std::int64_t>();
    if (number >= min && number <= max) return number;
  }
  Fail("the number is out of range");
}

double JsonReader::AsDouble() const {
  if (!_value->is_number()) Fail("expected a number");
  return _value->get<double>();
}

float JsonReader::AsFloat() const {
  const double number = AsDouble();
  // The check is made as a double, before narrowing could lose the range.
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is out of range");
  return static_cast<float>(number);
}

const std::string& JsonReader::AsString() const {
  if (!isString()) Fail("expected a text");
  return _value->get_ref<const std::string&>();
}

std::size_t JsonReader::ElementCount() const {
  if (!isArray()) Fail("expected a list");
  return _value->size();
}

JsonReader JsonReader::Element(std::size_t index) const {
  if (index >= ElementCount()) Fail("the list is too short");
  return Child((*_value)[index], {}, index);
}

void JsonReader::ForEachMember(
    const std::function<void(std::string_view, const JsonReader&)>& visit) const {
  if (!isObject()) Fail("expected an object");
  // `Json` keeps the order of insertion, so members are visited as the document lists them. The
  // reader passed to `visit` is a temporary and must not be kept.
  for (const auto& [key, member] : _value->get_ref<const Json::object_t&>()) {
    visit(key, Child(member, key, kNoIndex));
  }
}

// Recurses to the root and adds one step per reader: "cards", then index 3, then "index" give
// "cards[3].index".
std::string JsonReader::path() const {
  const std::string outer = _parent ? _parent->path() : "";
  if (_index != kNoIndex) return fmt::format("{}[{}]", outer, _index);
  return outer.empty() ? std::string(_key) : fmt::format("{}.{}", outer, _key);
}

void JsonReader::Fail(const std::string& problem) const { throw JsonError(path(), problem); }

JsonReader JsonReader::Child(const Json& value, std::string_view key, std::size_t index) const {
  JsonReader child(value, *_options, key);
  child._parent = this;
  child._index = index;
  return child;
}

void JsonWriter::Integer(std::int64_t value) { Raw(fmt::format_int(value).c_str()); }
void JsonWriter::Number(double value) { Raw(NumberText(value)); }
void JsonWriter::Number(float value) { Raw(NumberText(value)); }

void JsonWriter::String(std::string_view value) {
  const auto isPlain = [](unsigned char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
  };
  if (std::ranges::all_of(value, isPlain)) {
    Raw("\"");
    _text.append(value).push_back('"');
  } else {
    // The library does the escaping, and `replace` puts U+FFFD for invalid UTF-8 where the default
    // would throw.
    Raw(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

void JsonWriter::Key(std::string_view key) {
  String(key);
  _text += ':';
  // The name counted as a token and asked for a comma, which must not come between the colon and
  // the value.
  _needsComma = false;
}

void JsonWriter::Raw(std::string_view token) {
  if (_needsComma) _text += ',';
  _text += token;
  _needsComma = true;
}

// The bracket may need a comma before it, but the first item inside does not: 1 and then an empty
// list inside a list give "[1,[]]".
void JsonWriter::Open(char bracket) {
  Raw({&bracket, 1});
  _needsComma = false;
}

// Bypasses `Raw`, which would put a comma before the bracket.
void JsonWriter::Close(char bracket) {
  _text += bracket;
  _needsComma = true;
}

}  // namespace engine
