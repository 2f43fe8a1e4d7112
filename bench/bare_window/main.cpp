// A window with the game's kind of GL context and nothing else, to measure the game's start-up
// time and memory against. It shows one frame, prints "shown", and closes after the
// seconds that its argument gives.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/host/window.h"

int main(int argc, char** argv) {
  const std::chrono::duration<double> open(argc > 1 ? std::stod(argv[1]) : 3.0);
  engine::Window window("Bare window", engine::Vec2i{540, 1080});
  window.Present();
  std::puts("shown");
  std::fflush(stdout);
  std::this_thread::sleep_for(open);
}
