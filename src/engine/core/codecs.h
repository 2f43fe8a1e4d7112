// How the common types are read from and written to JSON. Include fields.h, which includes this.
#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {

// A full specialisation takes precedence over the constrained one below, which would otherwise
// match, since bool counts as an integral type.
template <>
struct Codec<bool> {
  static void Read(const JsonReader& json, bool& value) { value = json.AsBool(); }
  static void Write(JsonWriter& json, bool value) { json.Bool(value); }
};

template <std::integral T>
struct Codec<T> {
  static void Read(const JsonReader& json, T& value) {
    // AsInteger takes signed 64-bit bounds, so the upper one is capped where T reaches further: a
    // uint8_t is read within 0 to 255, a uint64_t within 0 to INT64_MAX.
    constexpr T kMax = std::numeric_limits<T>::max();
    value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(),
                                          std::in_range<std::int64_t>(kMax) ? kMax : INT64_MAX));
  }
  static void Write(JsonWriter& json, T value) { json.Integer(value); }
};

template <>
struct Codec<float> {
  static void Read(const JsonReader& json, float& value) { value = json.AsFloat(); }
  static void Write(JsonWriter& json, float value) { json.Number(value); }
};

template <>
struct Codec<double> {
  static void Read(const JsonReader& json, double& value) { value = json.AsDouble(); }
  static void Write(JsonWriter& json, double value) { json.Number(value); }
};

template <>
struct Codec<std::string> {
  static void Read(const JsonReader& json, std::string& value) { value = json.AsString(); }
  static void Write(JsonWriter& json, const std::string& value) { json.String(value); }
};

std::size_t ReadEnumerator(const JsonReader& json, std::span<const std::string_view> names);

// An enumeration is its number. Authored files may give the name instead if, beside the
// enumeration, stands: constexpr auto EnumNames(Side) { return std::array<std::string_view,
// 2>{"Left", "Right"}; }
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const JsonReader& json, T& value) {
    if constexpr (requires { EnumNames(value); }) {
      const auto names = EnumNames(value);
      // The position in `names` is the enumerator's value, so the names must be listed in value
      // order from 0 without gaps. With {"Left", "Right"}, numbers are read within 0 to 1.
      value = static_cast<T>(json.isString() ? ReadEnumerator(json, names)
                                             : json.AsInteger(0, std::ssize(names) - 1));
    } else {
      // Without names the only limit is the range of the underlying type, so a number that matches
      // no enumerator is accepted.
      std::underlying_type_t<T> number{};
      Codec<decltype(number)>::Read(json, number);
      value = static_cast<T>(number);
    }
  }
  static void Write(JsonWriter& json, T value) { json.Integer(static_cast<std::int64_t>(value)); }
};

// The name that `EnumNames` gives a value, or else its number.
template <class T>
std::string EnumName(T value) {
  const auto names = EnumNames(value);
  // A negative value turns into a huge index and so also falls through to its number: with two
  // names, -1 gives "-1" and 2 gives "2".
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

// [x, y, ...], or one number for every axis. A position may leave out its depth.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
  static void Read(const JsonReader& json, glm::vec<N, T>& value) {
    // A single number counts as N coordinates and is read once for each axis, so 2 fills a vec3
    // with (2, 2, 2).
    const int count = json.isArray() ? static_cast<int>(json.ElementCount()) : N;
    // Only a vec3 may be one short, and its z then keeps the value it had: [1, 2] read into (0, 0,
    // 5) gives (1, 2, 5). The loop below relies on this check to stay within the vector.
    if (count != N && (N != 3 || count != 2)) json.Fail("wrong number of coordinates");
    for (int i = 0; i < count; ++i)
      Codec<T>::Read(json.isArray() ? json.Element(i) : json, value[i]);
  }
};

// "#RRGGBB" or "#RRGGBBAA".
template <>
struct Codec<Color> {
  static void Read(const JsonReader& json, Color& color);
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const JsonReader& json, std::optional<T>& value) {
    // The value is read into a fresh default T, not over the old one.
    Codec<T>::Read(json, value.emplace());
  }
  static void Write(JsonWriter& json, const std::optional<T>& value) {
    value ? WriteValue(json, *value) : json.Null();
  }
  static void Remap(std::optional<T>& value, const CopyMap& copies) {
    if (value) RemapValue(*value, copies);
  }
};

// Reading replaces the list. A null element is an error.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const JsonReader& json, std::vector<T>& list) {
    // The elements are made first and then filled in place, so T must be default-constructible. A
    // vector<bool> does not compile here, because its elements cannot bind to bool&.
    list = std::vector<T>(json.ElementCount());
    for (std::size_t i = 0; i < list.size(); ++i) Codec<T>::Read(json.Element(i), list[i]);
  }
  static void Write(JsonWriter& json, const std::vector<T>& list) {
    json.BeginArray();
    for (std::size_t i = 0; i < list.size(); ++i)
      json.Element(i, [&] { WriteValue(json, list[i]); });
    json.EndArray();
  }
  static void Remap(std::vector<T>& list, const CopyMap& copies) {
    for (T& element : list) RemapValue(element, copies);
  }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
  static void Read(const JsonReader& json, std::map<std::string, T, Less>& map) {
    // Entries from before do not survive, even under keys that the JSON lacks. Writing follows the
    // map's own order, so equal maps are written alike.
    map.clear();
    json.ForEachMember([&](std::string_view key, const JsonReader& member) {
      Codec<T>::Read(member, map[std::string(key)]);
    });
  }
  static void Write(JsonWriter& json, const std::map<std::string, T, Less>& map) {
    json.BeginObject();
    for (const auto& entry : map) json.Member(entry.first, [&] { WriteValue(json, entry.second); });
    json.EndObject();
  }
};

// Reading, writing and remapping all work from the list that FieldList::Of builds, so a type
// describes its fields in one place.
template <Record T>
struct Codec<T> {
  static void Read(const JsonReader& json, T& record) { FieldList::Of(record).Read(json); }
  static void Write(JsonWriter& json, const T& record) {
    // Listing the fields changes none of them.
    FieldList::Of(const_cast<T&>(record)).Write(json);
  }
  static void Remap(T& record, const CopyMap& copies) { FieldList::Of(record).Remap(copies); }
};

// Reading makes a new record, so that holders of the old one are not disturbed.
template <Record T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const JsonReader& json, std::shared_ptr<T>& record) {
    // The pointer is replaced before its fields are read, so an exception on the way leaves it at
    // the new, partly filled record.
    record = std::make_shared<T>();
    Codec<T>::Read(json, *record);
  }
  static void Write(JsonWriter& json, const std::shared_ptr<T>& record) {
    record ? Codec<T>::Write(json, *record) : json.Null();
  }
};

Tracked& ReadReference(const JsonReader& json, bool (*accepts)(Tracked&));

// The name of an object in the same template.
template <class T>
struct Codec<Handle<T>> {
  static void Read(const JsonReader& json, Handle<T>& handle) {
    // The lambda captures nothing, so it converts to the plain function pointer that ReadReference
    // takes. That brings the test for T into a function that is not a template.
    const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    handle = dynamic_cast<T*>(&ReadReference(json, accepts));
  }
  // Points a handle at the copy of its object, if there is one in `copies`, which is keyed by the
  // original's slot. When A and B are copied together, a handle in A's copy that named B moves to
  // B's copy, while one that named an object outside the map stays as it is. A copy that is not a
  // T would leave the handle empty.
  static void Remap(Handle<T>& handle, const CopyMap& copies) {
    if (!handle) return;
    const auto copy = copies.find(handle.lifetime().slot());
    if (copy != copies.end()) handle = dynamic_cast<T*>(copy->second);
  }
};

}  // namespace engine
