/*
 * Logs JSON errors as a path and a message, and writes values into nested objects by a dotted
 * path.
 */
#include "app/util/json_serializer.h"

#include <nlohmann/json.hpp>

#include "app/util/debug.h"

namespace tessera {

void JsonSerializer::LogError(const engine::JsonError& error) {
  Debug::Error("[Json] Path: {}", error.path());
  Debug::Error("[Json] Error: {}", error.what());
}

// Takes one key a call: `a.b` opens or creates `a`, then sets `b` in it, replacing an old value. A
// throw comes before anything is created, so it leaves `obj` unchanged.
void JsonExtensions::DeepInsert(engine::Json& obj, std::string_view pathDotSeparated,
                                engine::Json value) {
  const std::size_t dot = pathDotSeparated.find('.');
  const std::string key(pathDotSeparated.substr(0, dot));
  if (!obj.is_object()) throw engine::JsonError(key, "expected an object to insert into");
  if (dot == std::string_view::npos) {
    obj[key] = std::move(value);
    return;
  }
  if (!obj.contains(key)) obj[key] = engine::Json::object();
  DeepInsert(obj[key], pathDotSeparated.substr(dot + 1), std::move(value));
}

}  // namespace tessera
