/*
 * Runs the game in a desktop window, from the command line to the exit status. Construction takes
 * the data folder, opens the window and the stores, and loads the start scene. Each turn of the
 * loop then waits for the frame's time, handles the queued events, runs the host and draws.
 * Start-up errors leave as exceptions and end in `RunInWindow`, which prints them.
 */
#include "engine/host/window_host.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>

#include <SDL_events.h>

#include "engine/audio/speakers.h"
#include "engine/core/wall_clock.h"
#include "engine/host/command_line.h"
#include "engine/host/data_folder_lock.h"
#include "engine/host/desktop_application.h"
#include "engine/host/host.h"
#include "engine/host/input_translator.h"
#include "engine/host/log_file.h"
#include "engine/host/window.h"
#include "engine/io/preference_store.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kIconFile = "images/Icon.png";

// Spaces the frames evenly, and lets the processor rest in between.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and returns the seconds since the last one.
  float AwaitFrame(int framesPerSecond) {
    std::this_thread::sleep_until(_due);
    // The next due time counts from the last due time, not from waking, so small oversleeps do not
    // add up. At 60 frames a second, a frame due at 100 ms that wakes at 100.3 ms sets the next at
    // 116.7 ms. One that wakes at 150 ms sets it to 150 ms, and the next frame starts without a
    // wait.
    const Clock::time_point now = Clock::now();
    // A late frame is not made up for by a burst of quick ones.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, now);
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
  }

 private:
  Clock::time_point _last = Clock::now();
  // Starts equal to `_last`, which must be declared first, so the first frame does not wait.
  Clock::time_point _due = _last;
};

class WindowHost {
 public:
  explicit WindowHost(const CommandLine& options)
      : _lock(options.dataFolder),
        _log(options.dataFolder / (ProgramName() + ".log"), options.verbose),
        _window(Application::productName(), options.windowSize),
        _resources(options.assetsFolder),
        _preferences(options.dataFolder / kPreferencesFile),
        _host({options.dataFolder, std::random_device()()}, CreateGlDevice()) {
    if (const auto icon = _resources.ReadFile(kIconFile)) _window.SetIcon(Bitmap::FromPng(*icon));
    // The screen gets its size before the start scene is loaded.
    FitScreenToWindow();
    StartScene();
  }

  void Run() {
    for (FramePacer pacer; !_host.hasQuit();) {
      // The rate is read anew for each frame, so a change made by the game counts from the next
      // wait on.
      const float seconds = pacer.AwaitFrame(_application.targetFrameRate());
      HandleEvents();
      Guarded("the frame", [&] {
        _host.RunFrame(seconds);
        // A frame that quits is not drawn.
        if (!_host.hasQuit()) Draw();
      });
    }
  }

 private:
  // `Add` returning false means that the scene is missing, while a `TemplateError` means that it
  // is there but cannot be used. Both become one message for the player, which passes through the
  // constructor to `RunInWindow`.
  void StartScene() {
    constexpr std::string_view kWhatToDo =
        "Build them again with ./run, or name a complete set with --assets.";
    try {
      if (SceneLoading::Add(kStartScene)) return;
    } catch (const TemplateError& error) {
      throw std::runtime_error(
          fmt::format("The game's assets are damaged: {}. {}", error.what(), kWhatToDo));
    }
    throw std::runtime_error(
        fmt::format("The game's assets lack the scene {}. {}", kStartScene, kWhatToDo));
  }

  // Does not return while the window is minimised.
  void HandleEvents() {
    SDL_Event event;
    // Polling ends the loop once the queue is empty. While paused, the loop blocks for each event
    // instead, until one of them resumes or quits the host; after a resume it goes back to polling
    // and empties the queue.
    while (!_host.hasQuit() && (_host.paused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
      if (event.type == SDL_QUIT) {
        // SIGINT and SIGTERM arrive this way too.
        _host.Quit();
      } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window);
      } else {
        _input.Translate(event);
      }
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreenToWindow();
      case SDL_WINDOWEVENT_EXPOSED: return Graphics::Current().Invalidate();
      case SDL_WINDOWEVENT_FOCUS_GAINED: return _host.focused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return _host.focused(false);
      case SDL_WINDOWEVENT_MINIMIZED: return _host.paused(true);
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: return _host.paused(false);
    }
  }

  void FitScreenToWindow() {
    const Vec2 pixels = _window.sizeInPixels();
    const Vec2 points = _window.sizeInPoints();
    _screen.Resize(pixels);
    // Skips the division for a window without width, and the density stays as it was. A window
    // 1080 points and 2160 pixels wide has a density of 2.
    if (pixels.x > 0 && points.x > 0) _screen.density(pixels.x / points.x);
  }

  void Draw() {
    if (Graphics::Current().DrawFrame()) _window.Present();
  }

  // Members are built from top to bottom and destroyed in reverse, so their order matters. The
  // lock is taken before the log and the preferences open their files, and is released after the
  // preferences have saved themselves. The window precedes the host, whose graphics device is
  // created for it.
  DataFolderLock _lock;
  LogFile _log;
  Window _window;
  Resources _resources;
  PreferenceStore _preferences;
  WallClock _wallClock;
  DesktopApplication _application;
  Speakers _speakers;
  Screen _screen;
  Host _host;
  InputTranslator _input;
};

}  // namespace

int RunInWindow(int argc, const char* const* argv) {
  try {
    const CommandLine options = CommandLine::Parse(argc, argv);
    if (options.answer) {
      fmt::print("{}", *options.answer);
    } else {
      // The temporary is destroyed at the end of this statement, so the preferences are saved
      // before the status is returned.
      WindowHost(options).Run();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", ProgramName(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace engine
