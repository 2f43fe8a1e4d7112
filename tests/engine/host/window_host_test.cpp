#include "engine/host/window_host.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <SDL2/SDL_events.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/host/host.h"
#include "engine/io/preference_store.h"
#include "engine/scene/script.h"
#include "support/engine/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets a variable of the environment, or unsets it for null, and puts it back as it was.
class Environment {
 public:
  Environment(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Environment() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

// In the first frame it minimises and restores the window and takes the focus away and back; in the
// second it raises a signal. It keeps a diary in the preferences, and leaves saving them to the
// host.
class Diarist final : public Script {
 public:
  void Fields(FieldList& field) override { field("signal", _signal); }

 private:
  static void Note(std::string_view entry) {
    PreferenceStore& store = PreferenceStore::Current();
    store.SetString("diary", fmt::format("{}{} ", store.GetString("diary"), entry));
  }

  void Update() override {
    Note("frame");
    if (std::exchange(_hasMinimised, true)) {
      std::raise(_signal);
      return;
    }
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                               SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
      SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
      SDL_PushEvent(&event);
    }
  }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }

  int _signal = 0;
  bool _hasMinimised = false;
};
REGISTER_SCRIPT(Diarist);

// The game's assets with another start scene, which also serve as the data folder.
class AssetsWithStartScene {
 public:
  explicit AssetsWithStartScene(std::string_view scene) {
    for (const fs::path& asset : fs::directory_iterator(AssetsFolder())) {
      if (asset.filename() != "templates") create_symlink(asset, path() / asset.filename());
    }
    create_directories(path() / "templates/Scenes");
    std::ofstream(path() / "templates/Scenes/Start.json") << scene;
  }

  // Plays the scene in an invisible window, or with the video driver that SDL picks for null.
  int Run(const char* videoDriver = "offscreen") const {
    const Environment driver("SDL_VIDEODRIVER", videoDriver);
    const char* const folder = path().c_str();
    const std::array arguments{"program",    "--assets", folder,
                               "--data-dir", folder,     "--size=100x200"};
    return RunInWindow(arguments.size(), arguments.data());
  }

  const fs::path& path() const { return _folder.path(); }

 private:
  TemporaryFolder _folder;
};

std::string DiaryOfARunEndedBy(int signal) {
  const AssetsWithStartScene assets(
      fmt::format(R"({{"name": "Start", "Diarist": {{"signal": {}}}}})", signal));
  // A shell starts its background jobs with SIGINT ignored.
  std::signal(signal, SIG_DFL);
  EXPECT_EQ(assets.Run(), EXIT_SUCCESS);
  return PreferenceStore(assets.path() / kPreferencesFile).GetString("diary");
}

TEST(WindowHost, MinimisingPausesLosingFocusBlursAndASignalPausesBeforeItQuits) {
  for (const int signal : {SIGTERM, SIGINT}) {
    EXPECT_EQ(DiaryOfARunEndedBy(signal), "frame pause resume blur focus frame pause quit ");
  }
}

// What a run that fails says: one line, which a player can act on.
std::string SaidByAFailedRun(const AssetsWithStartScene& assets, const char* videoDriver) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(assets.Run(videoDriver), EXIT_FAILURE);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  return said;
}

TEST(WindowHost, ADamagedStartSceneEndsTheRunWithWhatToDo) {
  const AssetsWithStartScene assets(R"({"name": "Start", "Diarist": )");
  const std::string said = SaidByAFailedRun(assets, "offscreen");
  EXPECT_THAT(said, testing::HasSubstr("templates/Scenes/Start.json"));
  EXPECT_THAT(said, testing::HasSubstr("./run"));
}

// SDL would rather fall back to a window that nobody sees.
TEST(WindowHost, WithoutADisplayTheRunEndsWithWhatToDo) {
  // Should a window open all the same, the scene ends the run in its second frame.
  const AssetsWithStartScene assets(
      fmt::format(R"({{"name": "Start", "Diarist": {{"signal": {}}}}})", SIGTERM));
  const Environment x11("DISPLAY", ":64999");
  const Environment wayland("WAYLAND_DISPLAY", "no-such-display");
  EXPECT_THAT(SaidByAFailedRun(assets, nullptr), testing::HasSubstr("set DISPLAY"));
}

}  // namespace
}  // namespace engine
