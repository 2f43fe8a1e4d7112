// The device on OpenGL ES 3.0.
#pragma once

#include <memory>

#include "engine/render/device.h"

namespace engine {

// The calling thread's context must stay current for as long as the device lives. It needs no
// depth buffer and no multisampling. Throws when the built-in shaders are missing or do not
// compile.
std::unique_ptr<Device> CreateGlDevice();

}  // namespace engine
