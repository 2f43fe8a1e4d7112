/*
 * Locks the data folder itself rather than a file in it, and holds the lock for as long as the
 * descriptor stays open.
 */
#include "engine/host/data_folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

int OpenForSaving(const std::filesystem::path& folder) {
  std::error_code error;
  create_directories(folder, error);
  if (!error) {
    // A folder can be opened for reading only, so `access` tests for writing separately. `errno`
    // then tells of whichever call failed.
    const bool isWritable = access(folder.c_str(), W_OK) == 0;
    // `O_CLOEXEC` keeps a program started by the game from inheriting the descriptor, and with it
    // the lock.
    const int descriptor = isWritable ? open(folder.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (descriptor >= 0) return descriptor;
    error.assign(errno, std::generic_category());
  }
  throw std::runtime_error(
      fmt::format("Cannot save in {} ({}). Name another folder with --data-dir.", folder.string(),
                  error.message()));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : _descriptor(OpenForSaving(folder)) {
  // A file system that knows no locks is no reason not to play.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  // The destructor does not run when the constructor throws, so the descriptor must be closed
  // here.
  close(_descriptor);
  throw std::runtime_error(fmt::format(
      "The game is already running on {}. Close it, or name another folder with --data-dir.",
      folder.string()));
}

DataFolderLock::~DataFolderLock() { close(_descriptor); }

}  // namespace engine
