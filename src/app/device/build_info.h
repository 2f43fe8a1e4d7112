// What the program knows about its own build.
#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"

namespace tessera {

namespace BuildInfoExtensions {

// Empty unless the resource "BuildNumber" holds an integer.
std::string GetBuildNumberAsString();

// The resource "BuildInfo"; null when it is missing or is no JSON object.
std::shared_ptr<const engine::Json> GetBuildInfoDocket();

// "Version 1.0.0 (42)"
std::string GetLocalizedAppInfoString();

}  // namespace BuildInfoExtensions

namespace DeveloperExtensions {

// Guards the developer views. The CMake option TESSERA_DEVELOPER_MODE turns it on.
bool IsDeveloperMode();

void ForceQuit();

}  // namespace DeveloperExtensions

}  // namespace tessera
