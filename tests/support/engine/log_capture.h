/*
 * Copies each logged line into memory, errors into a second list as well, so that a test can
 * search them afterwards.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// Keeps what is logged while it lives.
class LogCapture {
 public:
  const std::vector<std::string>& lines() const { return _lines; }
  const std::vector<std::string>& errors() const { return _errors; }

  bool Contains(std::string_view text) const {
    return std::ranges::any_of(
        _lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  void Clear() {
    _lines.clear();
    _errors.clear();
  }

 private:
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  // Declared last, so that the lists exist before the first line arrives and outlive the sink on
  // destruction.
  LogSink _sink{[this](LogLevel level, std::string_view line) {
    _lines.emplace_back(line);
    if (level == LogLevel::Error) _errors.emplace_back(line);
  }};
};

}  // namespace engine
