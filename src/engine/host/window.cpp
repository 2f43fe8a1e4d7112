/*
 * Opens the game's desktop window through SDL and reports its size in points and in pixels. The
 * video system is a member declared ahead of the window, so SDL is running before the window is
 * made and shuts down after it is destroyed. Without a requested size, the window starts at a
 * portrait default shrunk to the usable part of the first display.
 */
#include "engine/host/window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "engine/io/muted_terminal.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

constexpr Vec2i kDefaultSize{540, 1080};
constexpr Vec2i kSmallestSize{100, 100};
// Room for the title bar and a little air.
constexpr int kFrameHeight = 64;

// One factor scales both sides, so the shape is kept, and the cap of 1 stops a large display from
// enlarging the window. With 1920 by 1040 usable, the height leaves 976 of 1080, and the window
// becomes about 488 by 976.
Vec2i SizeForDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDefaultSize;
  const Vec2 room = Vec2(usable.w, usable.h - kFrameHeight) / Vec2(kDefaultSize);
  return glm::max(Vec2i(Vec2(kDefaultSize) * std::min({room.x, room.y, 1.f})), kSmallestSize);
}

// Without a display SDL falls back to a driver that shows nothing, which nobody wants unasked.
bool IsDriverInvisible() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // The hint also reads the environment variable SDL_VIDEODRIVER, so a driver asked for by name is
  // accepted.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::VideoSystem::VideoSystem() {
  // Mouse and fingers are told apart here; neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

  const MutedTerminal muted;
  // The driver has a name only after SDL has started, so the order of these two tests matters.
  if (SDL_Init(SDL_INIT_VIDEO) == 0 && !IsDriverInvisible()) return;
  // The destructor does not run for a constructor that throws, so SDL is shut down here.
  SDL_Quit();
  throw std::runtime_error(
      "There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
}

Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

Window::Window(const std::string& title, std::optional<Vec2i> size)
    : _window(title, size ? *size : SizeForDisplay(),
              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
  SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
  // This acts on the current OpenGL context, so it has to follow the making of `_window`.
  SDL_GL_SetSwapInterval(1);
}

// The bitmap's rows are copied in reverse order: with a height of 4, surface row 0 takes bitmap
// row 3. Each row is copied by itself because the surface's pitch may be larger than `rowBytes`.
// SDL keeps its own copy of the icon, so the surface can be freed on return.
void Window::SetIcon(const Bitmap& icon) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, icon.size.x, icon.size.y, 0, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return;
  const int rowBytes = icon.size.x * Bitmap::kChannels;
  for (int row = 0; row < icon.size.y; ++row) {
    std::copy_n(icon.bytes.begin() + (icon.size.y - 1 - row) * rowBytes, rowBytes,
                static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch);
  }
  SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

Vec2i Window::sizeInPoints() const {
  Vec2i size{};
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

Vec2i Window::sizeInPixels() const {
  Vec2i size{};
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

}  // namespace engine
