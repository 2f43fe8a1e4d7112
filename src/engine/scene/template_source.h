// The textual half of loading a template: includes, parameters and the palette.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/json.h"
#include "engine/io/resources.h"

namespace engine {

// Every object of the result carries under this key the file or files it was written in.
inline constexpr char kSourceFileKey[] = "sourceFile";

// The template as one plain tree, or null when there is none at `path`.
std::shared_ptr<Json> ReadTemplateSource(Resources& resources, std::string_view path);

}  // namespace engine
