#include "engine/host/window_host.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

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

  // Plays the scene in an invisible window.
  int Run() const {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const char* const folder = path().c_str();
    const std::array arguments{"program",    "--assets", folder,
                               "--data-dir", folder,     "--size=100x200"};
    const int status = RunInWindow(arguments.size(), arguments.data());
    unsetenv("SDL_VIDEODRIVER");
    return status;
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

TEST(WindowHost, ADamagedStartSceneEndsTheRunWithWhatToDo) {
  const AssetsWithStartScene assets(R"({"name": "Start", "Diarist": )");
  testing::internal::CaptureStderr();
  EXPECT_EQ(assets.Run(), EXIT_FAILURE);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, testing::HasSubstr("templates/Scenes/Start.json"));
  EXPECT_THAT(said, testing::HasSubstr("./run"));
  EXPECT_EQ(std::ranges::count(said, '\n'), 1);
}

}  // namespace
}  // namespace engine
