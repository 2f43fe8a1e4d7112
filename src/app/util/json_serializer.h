// The game's JSON conventions: compact text, fields in their listed order, unknown keys ignored,
// and a missing or null key leaves the field's default.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace tessera {

namespace JsonSerializer {

void LogError(const engine::JsonError& error);

template <class T>
std::string Serialize(const T& value) {
  return engine::ToJsonText(value);
}

// Logs an `engine::JsonError` and passes it on.
template <class T>
T Deserialize(std::string_view json) {
  try {
    return engine::FromJsonText<T>(json);
  } catch (const engine::JsonError& error) {
    LogError(error);
    throw;
  }
}

}  // namespace JsonSerializer

namespace JsonExtensions {

// Creates the objects that are missing on the way; throws where something else is in the way.
void DeepInsert(engine::Json& obj, std::string_view pathDotSeparated, engine::Json value);

}  // namespace JsonExtensions

}  // namespace tessera
