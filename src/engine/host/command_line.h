// What the player asked for when starting the program, with the defaults filled in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct CommandLine {
  // Throws with a line for the player if the arguments make no sense.
  static CommandLine Parse(int argc, const char* const* argv);

  // The help or the version, to print instead of running.
  std::optional<std::string> answer;
  std::filesystem::path dataFolder;
  std::filesystem::path assetsFolder;
  std::optional<Vec2i> windowSize;
  bool verbose = false;
};

// The product's name as commands and files spell it.
std::string ProgramName();

}  // namespace engine
