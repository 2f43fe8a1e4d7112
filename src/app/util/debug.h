// The game's two log wrappers. They write to the same log; callers use either.
#pragma once

#include <utility>

#include "engine/core/log.h"

namespace tessera {

// How a log line spells a boolean.
constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }

namespace Logger {

using engine::Log::Error;
using engine::Log::Warning;

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Info(format, std::forward<Args>(args)...);
}

}  // namespace Logger

namespace Debug {

using Logger::Error;
using Logger::Log;
using Logger::Warning;

// An information line that a console shows in green.
template <class... Args>
void BrightLog(fmt::format_string<Args...> format, Args&&... args) {
  Log("<color=#00FF00>{0}</color>", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Debug

}  // namespace tessera
