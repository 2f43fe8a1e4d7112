// Keeps two running games from saving over each other. The system lifts the lock however the
// process ends, so none is ever left behind.
#pragma once

#include <filesystem>

namespace engine {

class DataFolderLock {
 public:
  // Creates the folder if need be. Throws with a line for the player if it cannot be had.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _descriptor;
};

}  // namespace engine
