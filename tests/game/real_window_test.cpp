// The real program in a real window on a virtual X display, driven by real mouse events: the
// touches of the tutorial, as a headless game records them, are played again with the mouse.
#include <chrono>
#include <fstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/savedata/savedata_storage.h"
#include "support/engine/folders.h"
#include "support/game/tutorial.h"

namespace tessera {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Vec2i kWindow{540, 1080};
// The window's frames are slower than the headless game's, so the touches come later than there.
constexpr double kSlower = 1.6;
constexpr auto kLeastGap = 60ms;

bool IsInstalled(const char* program) {
  return std::system(fmt::format("command -v {} >/dev/null", program).c_str()) == 0;
}

std::string Output(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extra = {}) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view name =
        std::string_view(*variable).substr(0, std::strcspn(*variable, "="));
    const auto isReplaced = [&](const std::string& other) {
      return other.starts_with(name) && other[name.size()] == '=';
    };
    if (std::ranges::none_of(extra, isReplaced)) variables.emplace_back(*variable);
  }
  variables.insert(variables.end(), extra.begin(), extra.end());
  std::vector<char*> envp;
  envp.reserve(variables.size() + 1);
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
    throw std::runtime_error("Cannot start " + arguments[0]);
  }
  return pid;
}

bool WaitFor(const std::function<bool()>& condition, Clock::duration limit) {
  for (const auto end = Clock::now() + limit; Clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

// A display of its own, so that tests and people on the machine do not meet.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("No pipe");
    const std::string xvfb = Output("command -v Xvfb");
    _pid = Spawn({xvfb.substr(0, xvfb.find('\n')), "-displayfd", std::to_string(fds[1]), "-screen",
                  "0", "600x1200x24", "-nolisten", "tcp"});
    close(fds[1]);
    char number[16] = {};
    const ssize_t length = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    if (length <= 0) throw std::runtime_error("Xvfb did not start");
    _name = ":" + std::string(number, std::strcspn(number, "\n"));
  }
  ~VirtualDisplay() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
  }
  const std::string& name() const { return _name; }

 private:
  pid_t _pid;
  std::string _name;
};

// The game in its window, which the mouse reaches through xdotool.
class RealGame {
 public:
  RealGame(const VirtualDisplay& display, const std::filesystem::path& data)
      : _display(display.name()),
        _log(data / "tessera.log"),
        _logStart(std::filesystem::exists(_log) ? std::filesystem::file_size(_log) : 0) {
    _pid = Spawn({TESSERA_PROGRAM, "--data-dir", data.string(), "--size",
                  fmt::format("{}x{}", kWindow.x, kWindow.y)},
                 // Under the leak check, the window's system libraries (the session bus, the GL
                 // driver) would be blamed for what they keep until the end.
                 {"DISPLAY=" + _display, "LSAN_OPTIONS=detect_leaks=0"});
    const bool isShown = WaitFor(
        [&] {
          _window = Output(fmt::format(
              "DISPLAY={} xdotool search --onlyvisible --pid {} 2>/dev/null", _display, _pid));
          return !_window.empty();
        },
        20s);
    if (!isShown) throw std::runtime_error("The game showed no window");
    _window = _window.substr(0, _window.find('\n'));
  }
  ~RealGame() {
    if (_pid) Close();
  }

  // What this run has written to the log so far.
  std::string log() const {
    std::ifstream file(_log);
    file.seekg(static_cast<std::streamoff>(_logStart));
    return {std::istreambuf_iterator<char>(file), {}};
  }
  bool WaitForLog(std::string_view text, Clock::duration limit = 20s) const {
    return WaitFor([&] { return log().find(text) != std::string::npos; }, limit);
  }

  // In the pixels of the window from its bottom left, as the headless game has them.
  void Touch(HeadlessHost::Touch::Kind kind, Vec2 at) const {
    using enum HeadlessHost::Touch::Kind;
    const std::string button = kind == Press ? " mousedown 1" : kind == Release ? " mouseup 1" : "";
    Run(fmt::format("xdotool mousemove --window {} {} {}{}", _window, std::lround(at.x),
                    std::lround(kWindow.y - at.y), button));
  }

  // As the system asks a program to end; the game saves, as when its window is closed. Returns
  // whether it ended well.
  bool Close() {
    const pid_t pid = std::exchange(_pid, 0);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Into the folder that TESSERA_SCREENSHOTS names, if it does.
  void Screenshot(const std::string& name) const {
    if (const char* folder = std::getenv("TESSERA_SCREENSHOTS")) {
      std::filesystem::create_directories(folder);
      Run(fmt::format("import -window root {}/{}.png", folder, name));
    }
  }

 private:
  void Run(const std::string& command) const {
    const std::string line = fmt::format("DISPLAY={} {}", _display, command);
    if (std::system(line.c_str()) != 0) throw std::runtime_error("Failed: " + line);
  }

  std::string _display;
  std::filesystem::path _log;
  std::uintmax_t _logStart;
  pid_t _pid = 0;
  std::string _window;
};

// The tutorial's touches in a window of that size, timed from the first deal of its level.
struct Recording {
  std::vector<HeadlessHost::Touch> touches;
  double dealtAt = 0;
  Vec2 playButton{0};
};

constexpr std::string_view kTutorialDealt = "[Level] Content from level id: 1";

Recording RecordTutorial() {
  Recording recording;
  Table game;
  game.screen.Resize(kWindow);
  game.afterEachFrame = [&] {
    if (recording.dealtAt == 0 && game.log.Contains(kTutorialDealt)) {
      recording.dealtAt = game.seconds();
    }
  };
  game.Launch();
  PlayTutorial(game);
  recording.touches = game.touches();
  game.afterEachFrame = nullptr;
  game.Relaunch();
  recording.playButton = Game::CenterOf(game.Shown("PlayButton"));
  return recording;
}

int SavedLevel(const std::filesystem::path& data) {
  const PreferenceStore preferences(data / "preferences.db");
  const auto text = preferences.Find(LockerSavedataWriteService::SavedataKey);
  return text ? SavedataJsonSerializer().Deserialize(*text)->data.game->level->id : 0;
}

TEST(RealWindow, PlaysTheTutorialByMouseIsClosedAndComesBackAtLevel2) {
  if (!IsInstalled("Xvfb") || !IsInstalled("xdotool")) {
    GTEST_SKIP() << "Xvfb and xdotool are needed to show the game in a window";
  }
  const Recording recording = RecordTutorial();
  const VirtualDisplay display;
  const TemporaryFolder data;
  {
    RealGame game(display, data.path());
    ASSERT_TRUE(game.WaitForLog(kTutorialDealt));
    const Clock::time_point dealt = Clock::now();
    Clock::time_point last = dealt;
    for (const HeadlessHost::Touch& touch : recording.touches) {
      const auto at =
          dealt + std::chrono::duration_cast<Clock::duration>(
                      std::chrono::duration<double>((touch.seconds - recording.dealtAt) * kSlower));
      std::this_thread::sleep_until(last = std::max(at, last + kLeastGap));
      game.Touch(touch.kind, touch.position);
    }
    EXPECT_TRUE(game.WaitForLog("TrackLevelStatus levelId: 1, status: Complete")) << game.log();
    // Until the pop-up of the won level is up.
    std::this_thread::sleep_for(2s);
    game.Screenshot("window-tutorial-won");
    EXPECT_TRUE(game.Close());
  }
  EXPECT_EQ(SavedLevel(data.path()), 2);

  RealGame again(display, data.path());
  ASSERT_TRUE(again.WaitForLog("TrackLevelIdGlobalParameter levelId: 1"));
  std::this_thread::sleep_for(1s);
  again.Screenshot("window-menu-at-level-2");
  again.Touch(HeadlessHost::Touch::Kind::Press, recording.playButton);
  again.Touch(HeadlessHost::Touch::Kind::Release, recording.playButton);
  EXPECT_TRUE(again.WaitForLog("TrackLevelStatus levelId: 2")) << again.log();
  EXPECT_TRUE(again.Close());
}

}  // namespace
}  // namespace tessera
