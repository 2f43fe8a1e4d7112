#pragma once

namespace engine {

// Plays the start scene in a window until it is closed, and returns the program's exit status. What
// keeps the game from running is said in one line on the standard error stream.
int RunInWindow(int argc, const char* const* argv);

}  // namespace engine
