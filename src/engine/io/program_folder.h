#pragma once

#include <filesystem>

namespace engine {

// Where the running program's file lies.
inline std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Where the build puts the assets.
inline std::filesystem::path AssetsFolder() { return ProgramFolder() / "assets"; }

}  // namespace engine
