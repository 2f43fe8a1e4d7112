/*
 * Starts the real game in a headless host and gives tests access to its saved game, its objects
 * and its log. A saved game is prepared first, written to the preferences by BeginLaunch(), and
 * then belongs to the running context. Objects are found by searching the active part of the
 * current scene.
 */
#include "support/game/game.h"

#include <cstdlib>

#include "app/savedata/savedata_storage.h"
#include "engine/text/text.h"

namespace tessera {
namespace {

constexpr std::string_view kSavedataKey = LockerSavedataWriteService::SavedataKey;

// Null when the variable is not set, which turns off both drawing and screenshots.
const char* ScreenshotFolder() { return std::getenv("TESSERA_SCREENSHOTS"); }

// Searches depth first. For "Outer/Inner", once Outer matches, only "Inner" is sought at any depth
// below it; if that fails, the search goes on with Outer's siblings. An inactive object hides
// everything below it.
SceneObject* FindActive(const SceneObject& parent, std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const auto& child : parent.children()) {
    if (!child->activeSelf()) continue;
    const bool matches = child->name() == path.substr(0, slash);
    if (matches && slash == path.npos) return child.get();
    if (auto* found = FindActive(*child, matches ? path.substr(slash + 1) : path)) return found;
  }
  return nullptr;
}

}  // namespace

Game::Game(HostSettings settings) : HeadlessHost(std::move(settings)) {}

void Game::BeginLaunch() {
  // Handed over only once, so a later launch starts from what the game itself has saved. If
  // savedata() was not called, the preferences stay as they are.
  if (const auto prepared = std::exchange(_prepared, nullptr)) {
    preferences.SetString(kSavedataKey, SavedataJsonSerializer().Serialize(*prepared));
  }
  if (ScreenshotFolder()) EnableDrawing();
  Start();
}

void Game::FinishLaunch() {
  const auto isUp = [&] {
    // The order matters: context() may be asked only once a context exists.
    return Context::Exists() && context().isGameLogicInitialized() && !IsShown("LoadingScreen");
  };
  if (RunUntil(isUp)) return;
  throw std::runtime_error(
      fmt::format("The game did not start:\n{}", fmt::join(log.lines(), "\n")));
}

void Game::Launch() {
  BeginLaunch();
  FinishLaunch();
}

void Game::Relaunch() {
  Quit();
  Stop();
  Launch();
}

// Changes made before a launch go to a copy, from the store or new, that later calls return again.
// Once the context has its own saved game, that one is returned instead, so a reference taken
// before the launch no longer affects the game.
Savedata& Game::savedata() {
  if (Context::Exists() && context().hasSavedata()) return *context().savedata().Value;
  if (!_prepared) {
    _prepared = preferences.Has(kSavedataKey) ? std::make_shared<Savedata>(StoredSavedata())
                                              : SavedataExtensions::CreateNewSavedata();
    _prepared->version = kSavedataVersion;
  }
  return *_prepared;
}

Savedata Game::StoredSavedata() const {
  return *SavedataJsonSerializer().Deserialize(preferences.Find(kSavedataKey).value());
}

void Game::Configure(const std::string& name, std::string json) {
  resources.Override("config/" + name + ".json", std::move(json));
}

SceneObject* Game::FindShown(std::string_view path) const {
  return FindActive(Scene::Current().root(), path);
}

SceneObject& Game::Shown(std::string_view path) const {
  if (SceneObject* object = FindShown(path)) return *object;
  throw std::runtime_error(fmt::format("\"{}\" is not shown", path));
}

std::string Game::TextOf(std::string_view path) const {
  // Texts that are not running are passed over, even if they come first.
  for (const Handle<Text>& text : Shown(path).GetAllInChildren<Text>()) {
    if (text->isRunning()) return text->text();
  }
  throw std::runtime_error(fmt::format("\"{}\" shows no text", path));
}

Vec2 Game::CenterOf(const SceneObject& uiObject) {
  const auto& area = uiObject.Require<RectTransform>();
  // The rectangle is in the object's own space, so its centre is converted to the world units that
  // touches use.
  return area.localToWorld().Apply(area.rect().center());
}

void Game::Screenshot(const std::string& name) const {
  if (!ScreenshotFolder()) return;
  const std::filesystem::path folder = ScreenshotFolder();
  create_directories(folder);
  SaveScreenshot(folder / (name + ".png"));
}

// An expected text need only occur somewhere in the line, and it stays valid for any number of
// exceptions. ADD_FAILURE marks the test as failed but lets it run on.
void Game::FailOnException(std::string_view line) const {
  const auto isInLine = [line](const std::string& text) { return line.find(text) != line.npos; };
  if (line.starts_with("[Exception]") && std::ranges::none_of(_expectedExceptions, isInLine)) {
    ADD_FAILURE() << line;
  }
}

}  // namespace tessera
