#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// Discards the standard error stream while it lives. Drivers complain there, at length, about every
// device that they try and do not find.
class MutedTerminal {
 public:
  MutedTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedTerminal() {
    dup2(_terminal, STDERR_FILENO);
    close(_terminal);
  }
  MutedTerminal(const MutedTerminal&) = delete;
  MutedTerminal& operator=(const MutedTerminal&) = delete;

 private:
  int _terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace engine
