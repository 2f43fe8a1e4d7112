// Writes the log to a file while it lives. A full file becomes "<name>.1.log", replacing the one
// before, so the two never grow past twice `kLargestBytes`.
#pragma once

#include <filesystem>

#include "engine/core/log.h"

namespace engine {

class LogFile {
 public:
  static constexpr std::size_t kLargestBytes = 1 << 20;

  // With `echo`, the lines go to the terminal too. A file that cannot be written is done without.
  LogFile(const std::filesystem::path& file, bool echo);

 private:
  LogSink _sink;
};

}  // namespace engine
