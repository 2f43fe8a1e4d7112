// The game begins in the template "Scenes/Start", whose root script brings up everything else.
#include "engine/host/window_host.h"

int main(int argc, char** argv) { return engine::RunInWindow(argc, argv); }
