#include "support/engine/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

std::filesystem::path AssetsFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tessera-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  remove_all(_path, ignored);
}

}  // namespace engine
