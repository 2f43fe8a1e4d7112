// Runs the game without a window, for tests, benchmarks and tools: time passes only in steps, input
// is scripted, and the same seed gives the same run. Templates, layout and hit tests are real.
//
//   HeadlessHost host;
//   host.resources.Override("config/Rules.json", "{}");
//   host.Start();
//   host.Tap({270, 300});
//   host.RunFor(2);
//
// To relaunch, `Stop` and `Start` again, or make another host on the same data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/wall_clock.h"
#include "engine/host/host.h"
#include "engine/host/recording_application.h"
#include "engine/io/preference_store.h"
#include "engine/io/resources.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/screen.h"

namespace engine {

class HeadlessHost {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  // Sets up the device. Without a data folder, the preferences live in memory.
  explicit HeadlessHost(HostSettings settings = {});

  // Before `Start`: draws for real, on an offscreen context, so that pictures can be taken.
  void EnableDrawing() {
    if (!_context) _context.emplace(screen.windowSize());
  }
  void SaveScreenshot(const std::filesystem::path& png) const;

  // Brings up the other services and the scene, if one is named. Throws for a missing scene.
  void Start(const std::string& scene = kStartScene);
  // Ends the run without a word to the game. The device stays as it is, loaded assets too.
  void Stop();

  // Each frame also moves the wall clock on. While a web request is under way, a frame waits for it
  // in real time, so that the game cannot outrun the network.
  void Step(int frames = 1, float secondsEach = kFrameSeconds);
  void RunFor(double seconds);
  // Whether the condition came true within that much game time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

  // Finger 0, in screen pixels from the bottom left. Each runs frames until the game has seen it.
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release();
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames = 6);

  void SetFocused(bool focused) { _host.value().focused(focused); }
  void SetPaused(bool paused) { _host.value().paused(paused); }
  // As closing the window does. A host that ends without it tells the game nothing.
  void Quit() { _host.value().Quit(); }
  bool hasQuit() const { return _host && _host->hasQuit(); }

  // The device, to prepare before `Start` and to change or inspect at any time.
  Resources resources;
  PreferenceStore preferences;
  WallClock wallClock{DateTime::Utc(2025, 1, 15, 12)};
  RecordingApplication application;
  RecordingAudio audio;
  Screen screen;
  // Called after every frame, to watch the game as it runs; what it throws leaves the step.
  std::function<void()> afterEachFrame;

  // The touches of finger 0 since `Start`, to be played again elsewhere.
  struct Touch {
    enum class Kind { Press, Move, Release };
    Kind kind;
    Vec2 position;
    // Of game time since `Start`.
    double seconds;
  };
  const std::vector<Touch>& touches() const { return _touches; }
  double seconds() const { return _seconds; }

 private:
  void Record(Touch::Kind kind, Vec2 position) { _touches.push_back({kind, position, _seconds}); }

  HostSettings _settings;
  std::vector<Touch> _touches;
  double _seconds = 0;
  std::optional<OffscreenContext> _context;
  std::optional<Host> _host;
};

}  // namespace engine
