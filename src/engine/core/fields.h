// Records and scripts list their fields once:
//
//   void Fields(FieldList& field) {
//     field("amount", amount);
//     field("cards", cards);
//   }
//
// That list serves reading JSON, writing it, and copying a script with its references remapped.
// `Codec<T>` says how one type of value does each; codecs.h has those of the common types.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/json.h"

namespace engine {

// The copy of each object in a deep copy, by the original's lifetime slot.
using CopyMap = std::unordered_map<std::uint32_t, Tracked*>;

// A specialisation provides
//   static void Read(const JsonReader&, T&);
// and, where they apply,
//   static void Write(JsonWriter&, const T&);
//   static void Remap(T&, const CopyMap&);
template <class T>
struct Codec;

// Throws the `JsonError` of a value whose type has no `Write`.
[[noreturn]] void ThrowNotWritable();

template <class T>
void WriteValue(JsonWriter& writer, const T& value) {
  if constexpr (requires { Codec<T>::Write(writer, value); }) {
    Codec<T>::Write(writer, value);
  } else {
    ThrowNotWritable();
  }
}

template <class T>
void RemapValue(T& value, const CopyMap& copies) {
  if constexpr (requires { Codec<T>::Remap(value, copies); }) Codec<T>::Remap(value, copies);
}

// The fields of one object. It borrows them and their names.
class FieldList {
 public:
  template <class Record>
  static FieldList Of(Record& record) {
    FieldList list;
    list._fields.reserve(16);
    record.Fields(list);
    return list;
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    static constexpr Operations kOperations{
        [](const JsonReader& json, void* to) { Codec<T>::Read(json, *static_cast<T*>(to)); },
        [](JsonWriter& json, const void* from) { WriteValue(json, *static_cast<const T*>(from)); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* at, const CopyMap& copies) { RemapValue(*static_cast<T*>(at), copies); }};
    Add(name, &value, kOperations);
  }

  // A field whose key is missing or null keeps its value.
  void Read(const JsonReader& object) const;
  void Write(JsonWriter& writer) const;
  // `source` lists an object of the same class.
  void Assign(const FieldList& source) const;
  void Remap(const CopyMap& copies) const;

 private:
  struct Operations {
    void (*read)(const JsonReader&, void*);
    void (*write)(JsonWriter&, const void*);
    void (*assign)(void*, const void*);
    void (*remap)(void*, const CopyMap&);
  };
  struct Field {
    std::string_view name;
    void* address;
    const Operations* operations;
  };

  void Add(std::string_view name, void* address, const Operations& operations);

  std::vector<Field> _fields;
};

template <class T>
concept Record = requires(T& record, FieldList& list) {
  record.Fields(list);
};

template <class T>
T FromJson(const Json& json, const JsonReadOptions& options = {}) {
  T value{};
  Codec<T>::Read(JsonReader(json, options), value);
  return value;
}

template <class T>
T FromJsonText(std::string_view text, const JsonReadOptions& options = {}) {
  return FromJson<T>(*ParseJson(text), options);
}

template <class T>
std::string ToJsonText(const T& value) {
  JsonWriter writer;
  WriteValue(writer, value);
  return writer.Take();
}

}  // namespace engine

#include "engine/core/codecs.h"  // IWYU pragma: export
