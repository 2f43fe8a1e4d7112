#include "engine/render/gl/gl_window.h"

#include <stdexcept>

#include <SDL_video.h>
#include <fmt/format.h>

#include "engine/io/muted_terminal.h"

// Last, for its macros.
#include <X11/Xlib.h>

namespace engine {
namespace {

// Xlib ends the program on an error that nobody handles. A graphics driver that fails to load
// causes one while SDL probes it, and the player would be left without a word.
class XErrorsIgnored {
 public:
  XErrorsIgnored() : _previous(XSetErrorHandler(&Ignore)) {}
  ~XErrorsIgnored() { XSetErrorHandler(_previous); }
  XErrorsIgnored(const XErrorsIgnored&) = delete;
  XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

 private:
  static int Ignore(Display*, XErrorEvent*) { return 0; }

  XErrorHandler _previous;
};

}  // namespace

GlWindow::GlWindow(const std::string& title, Vec2i size, std::uint32_t flags)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  const MutedTerminal muted;
  const XErrorsIgnored ignored;
  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y, SDL_WINDOW_OPENGL | flags));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) {
    throw std::runtime_error(fmt::format(
        "Cannot draw with OpenGL ES 3.0 ({}). Install a graphics driver, such as libgl1-mesa-dri.",
        SDL_GetError()));
  }
}

}  // namespace engine
