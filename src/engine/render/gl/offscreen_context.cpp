#include "engine/render/gl/offscreen_context.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace engine {
namespace {

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("No offscreen context: ") + SDL_GetError());
}

}  // namespace

struct OffscreenContext::Parts {
  ~Parts() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

OffscreenContext::OffscreenContext(Vec2i windowSize) : _parts(std::make_unique<Parts>()) {
  Require(SDL_VideoInit("offscreen") == 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  _parts->window = SDL_CreateWindow("", 0, 0, windowSize.x, windowSize.y, SDL_WINDOW_OPENGL);
  Require(_parts->window);
  _parts->context = SDL_GL_CreateContext(_parts->window);
  Require(_parts->context);
}

OffscreenContext::~OffscreenContext() = default;

}  // namespace engine
