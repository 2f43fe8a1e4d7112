// Reading and writing JSON without paying for the JSON library's header in every file. Include
// <nlohmann/json.hpp> only to work on a tree directly.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Tracked;

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
 public:
  JsonError(std::string path, const std::string& problem);

  // Where in the document, as in "data.cards[3].index"; empty for the root.
  const std::string& path() const { return _path; }

  // The same error seen from the object or list around the value, which holds it under `key` or
  // at `index`.
  JsonError Within(std::string_view key) const;
  JsonError Within(std::size_t index) const;

 private:
  std::string _path;
  std::string _problem;
};

// Throws `JsonError` for text that is malformed or nested too deeply.
std::shared_ptr<Json> ParseJson(std::string_view text);

struct JsonReadOptions {
  // Authored files are strict: a key that no field takes is an error. Stored and received
  // documents are not, so that other versions can read them.
  bool strict = false;

  // Finds the object that a reference names; `accepts` tells whether a candidate has the right
  // type.
  std::function<Tracked*(std::string_view name, bool (*accepts)(Tracked&))> resolve;
};

// One value of a document that knows its place in it. It borrows the document, the options and the
// reader it came from. Asking for the wrong kind of value throws `JsonError`.
class JsonReader {
 public:
  JsonReader(const Json& value, const JsonReadOptions& options, std::string_view name = {})
      : _value(&value), _options(&options), _key(name) {}

  bool isNull() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  bool AsBool() const;
  std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsString() const;

  std::size_t ElementCount() const;
  JsonReader Element(std::size_t index) const;
  void ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const;

  const Json& value() const { return *_value; }
  const JsonReadOptions& options() const { return *_options; }
  std::string path() const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  static constexpr std::size_t kNoIndex = -1;

  JsonReader Child(const Json& value, std::string_view key, std::size_t index) const;

  const Json* _value;
  const JsonReadOptions* _options;
  const JsonReader* _parent = nullptr;
  std::string_view _key;
  std::size_t _index = kNoIndex;
};

// Builds compact JSON text.
class JsonWriter {
 public:
  void Null() { Raw("null"); }
  void Bool(bool value) { Raw(value ? "true" : "false"); }
  void Integer(std::int64_t value);
  // Whole numbers keep a ".0"; what JSON cannot express becomes 0.0.
  void Number(double value);
  void Number(float value);
  void String(std::string_view value);

  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void BeginObject() { Open('{'); }
  void Key(std::string_view key);
  void EndObject() { Close('}'); }

  // Writes one member, or one element of a list, through `write`, so that a `JsonError` raised
  // on the way names its place.
  template <class Write>
  void Member(std::string_view key, Write write) {
    Key(key);
    try {
      write();
    } catch (const JsonError& error) {
      throw error.Within(key);
    }
  }
  template <class Write>
  void Element(std::size_t index, Write write) {
    try {
      write();
    } catch (const JsonError& error) {
      throw error.Within(index);
    }
  }

  std::string Take() { return std::move(_text); }

 private:
  void Raw(std::string_view token);
  void Open(char bracket);
  void Close(char bracket);

  std::string _text;
  bool _needsComma = false;
};

}  // namespace engine
