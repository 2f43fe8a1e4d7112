/*
 * Wraps a `Host` whose frames run when the caller asks, with `Step` as the one place where game
 * time moves. Press, move and release hand the touch to `Input`, record it and then step; tapping
 * and dragging are built from them. The device members outlast a run, since `Stop` and `Start`
 * replace the `Host` and not them.
 */
#include "engine/host/headless_host.h"

#include <cmath>
#include <stdexcept>

#include "engine/io/program_folder.h"
#include "engine/io/web_client.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_loading.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

constexpr int kFinger = 0;

PreferenceStore OpenPreferences(const std::filesystem::path& folder) {
  if (folder.empty()) return {};
  create_directories(folder);
  return PreferenceStore(folder / kPreferencesFile);
}

// Rounds, because the float nearest to 1/60 is slightly too large: 2 seconds come to about
// 119.99999 frames, which a plain cast would cut to 119.
int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / HeadlessHost::kFrameSeconds));
}

}  // namespace

// `_settings` is declared after `preferences`, so the folder is read before the move can empty it.
HeadlessHost::HeadlessHost(HostSettings settings)
    : resources(AssetsFolder()),
      preferences(OpenPreferences(settings.dataFolder)),
      _settings(std::move(settings)) {}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& png) const {
  Graphics::Current().Capture().SavePng(png);
}

void HeadlessHost::Start(const std::string& scene) {
  // `emplace` ends a previous run before it builds the new one.
  _host.emplace(_settings, _context ? CreateGlDevice() : nullptr);
  _touches.clear();
  _seconds = 0;
  if (!scene.empty() && !SceneLoading::Add(scene)) {
    throw std::invalid_argument("There is no scene \"" + scene + "\"");
  }
}

void HeadlessHost::Stop() { _host.reset(); }

void HeadlessHost::Step(int frames, float secondsEach) {
  for (int frame = 0; frame < frames; ++frame) {
    WebClient::Current().WaitForNews(secondsEach);
    // The wall clock moves before the frame, so that scripts see the new time. `_seconds` moves
    // after it, so that `afterEachFrame` finds the frame counted.
    wallClock.Advance(TimeSpan::FromSeconds(secondsEach));
    _host.value().RunFrame(secondsEach);
    _seconds += secondsEach;
    if (afterEachFrame) afterEachFrame();
  }
}

void HeadlessHost::RunFor(double seconds) { Step(FramesIn(seconds)); }

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the first frame and again after the last, so a limit of 0 still
  // tests it once.
  for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

void HeadlessHost::Press(Vec2 position) {
  Input::Current().Press(kFinger, position);
  Record(Touch::Kind::Press, position);
  Step();
}

void HeadlessHost::MoveTo(Vec2 position) {
  Input::Current().Move(kFinger, position);
  Record(Touch::Kind::Move, position);
  Step();
}

void HeadlessHost::Release() {
  Input::Current().Release(kFinger, Input::Current().mousePosition());
  Record(Touch::Kind::Release, Input::Current().mousePosition());
  Step();
}

void HeadlessHost::Tap(Vec2 position) {
  Press(position);
  Release();
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // Six frames from x = 0 to 60 move to 10, 20 and so on up to exactly 60. With the press and
    // the release, that takes 8 frames.
    MoveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Release();
}

}  // namespace engine
