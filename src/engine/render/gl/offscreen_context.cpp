/*
 * Starts SDL's video system with its offscreen driver and shuts it down when the owning context
 * ends.
 */
#include "engine/render/gl/offscreen_context.h"

#include <stdexcept>
#include <string>

#include <SDL_video.h>

namespace engine {

OffscreenContext::VideoSystem::VideoSystem() {
  if (SDL_VideoInit("offscreen") != 0) {
    throw std::runtime_error(std::string("No offscreen context: ") + SDL_GetError());
  }
}

OffscreenContext::VideoSystem::~VideoSystem() { SDL_VideoQuit(); }

}  // namespace engine
