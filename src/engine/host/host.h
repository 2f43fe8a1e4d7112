// One run of the game: it owns the engine's services and fixes the order of a frame. The window
// host and the headless host each put one on top of what stands for the device, which must outlive
// it: `Resources`, `PreferenceStore`, `WallClock`, `Application`, `Audio` and `Screen`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class Device;

inline constexpr char kStartScene[] = "Scenes/Start";
inline constexpr char kPreferencesFile[] = "preferences.db";

struct HostSettings {
  // Empty when nothing is to be kept.
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
};

class Host {
 public:
  // Without a device, nothing is drawn.
  Host(const HostSettings& settings, std::unique_ptr<Device> device);
  ~Host();

  // Everything up to drawing, which the caller asks of `Graphics` when it wants a picture.
  void RunFrame(float seconds);

  // These are called between frames. Scripts hear of a change only, and no time passes for them.
  void focused(bool focused);
  void paused(bool paused);
  bool paused() const { return _paused; }

  // Pauses first, so that the game saves. No frame runs afterwards.
  void Quit();
  bool hasQuit() const { return _hasQuit; }

 private:
  struct Services;

  void BeginExtraPass(bool isLeaving);

  std::unique_ptr<Services> _services;
  bool _focused = true;
  bool _paused = false;
  bool _hasQuit = false;
};

}  // namespace engine
