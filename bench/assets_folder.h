// Where the build puts the assets: beside the program.
#pragma once

#include <filesystem>

namespace tessera {

inline std::filesystem::path AssetsFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace tessera
