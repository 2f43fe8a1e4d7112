// The process-wide log. A line goes to every sink that exists at that moment, or nowhere.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Receives every line while it lives.
class LogSink {
 public:
  using Writer = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Writer writer);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

 private:
  Writer _writer;
};

namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Calls game code from the engine: an exception is logged and the frame carries on. Returns whether
// the call ran to its end.
template <class Call>
bool Guarded(std::string_view where, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Log::Error("[Exception] In {}: {}", where, error.what());
    return false;
  }
}

}  // namespace engine
