// The game's JSON conventions: compact text, fields in their listed order, unknown keys ignored,
// and a missing or null key leaves the field's default.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace tessera {

namespace JsonSerializer {

void LogError(const engine::JsonError& error);

// Runs a reading or a writing; an `engine::JsonError` is logged and passed on.
template <class Operation>
auto LoggingErrors(Operation operation) {
  try {
    return operation();
  } catch (const engine::JsonError& error) {
    LogError(error);
    throw;
  }
}

template <class T>
std::string Serialize(const T& value) {
  return LoggingErrors([&] { return engine::ToJsonText(value); });
}

template <class T>
T Deserialize(std::string_view json) {
  return LoggingErrors([&] { return engine::FromJsonText<T>(json); });
}

// A type as a value, for reading a text whose type is known only while the game runs.
struct Type {
  template <class T>
  static constexpr Type Of() {
    return {[](std::string_view json) { return std::any(Deserialize<T>(json)); }};
  }

  std::any (*read)(std::string_view json);
};

inline std::any Deserialize(std::string_view json, Type type) { return type.read(json); }

}  // namespace JsonSerializer

namespace JsonExtensions {

// Creates the objects that are missing on the way; throws where something else is in the way.
void DeepInsert(engine::Json& obj, std::string_view pathDotSeparated, engine::Json value);

}  // namespace JsonExtensions

}  // namespace tessera
