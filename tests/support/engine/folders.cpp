/*
 * Creates a uniquely named folder among the system's temporary files and deletes it at the end.
 */
#include "support/engine/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tessera-test-XXXXXX";
  // mkdtemp fills in the X's within pattern itself.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Keeps a failed removal from throwing in a destructor.
  std::error_code ignored;
  remove_all(_path, ignored);
}

}  // namespace engine
