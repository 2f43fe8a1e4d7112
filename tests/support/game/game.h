// The whole game without a window, driven as a player would drive it:
//
//   TEST_F(ShopTest, OpensFromTheMenu) {  // ShopTest is a GameFixture
//     savedata().data.game->level->id = 5;
//     Launch();
//     Tap("ShopButton");
//     RunFor(0.5);
//     EXPECT_TRUE(IsShown("ShopView"));
//     Screenshot("shop");
//   }
//
// Frames, touches and the device (`resources`, `preferences`, `wallClock`, `audio`...) are those of
// `HeadlessHost`. An exception that the frame loop logs fails the test, unless it was expected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/savedata/savedata.h"
#include "ecs/context.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scene.h"
#include "support/engine/log_capture.h"

namespace tessera {

class Game : public HeadlessHost {
 public:
  explicit Game(HostSettings settings = {});

  // Stores the prepared saved game and opens the start scene. No frame has run yet.
  void BeginLaunch();
  // Runs until the game logic is up and the loading screen has gone; throws if that never happens.
  void FinishLaunch();
  void Launch();
  // Closes the game, which saves, and launches it again on the same device. After `Stop()`, which
  // does not save, a plain `Launch()` is a start after a crash.
  void Relaunch();

  Context& context() const { return Context::Main(); }

  // Before a launch, the saved game to start from; afterwards the one being played.
  Savedata& savedata();
  // What the preference store holds. Throws when nothing was saved.
  Savedata StoredSavedata() const;

  // Replaces "config/<name>.json".
  void Configure(const std::string& name, std::string json);

  // A path is a name, or "Outer/Inner" for an object anywhere below another. Only active objects
  // count. All but the first two throw when there is none.
  SceneObject* FindShown(std::string_view path) const;
  bool IsShown(std::string_view path) const { return FindShown(path) != nullptr; }
  SceneObject& Shown(std::string_view path) const;
  // That of the first active text on or below the object.
  std::string TextOf(std::string_view path) const;

  // Touch the middle of a UI object, and so hit whatever lies on top of it.
  using HeadlessHost::Tap;
  void Tap(std::string_view path) { Tap(Shown(path)); }
  void Tap(const SceneObject& object) { Tap(CenterOf(object)); }
  static Vec2 CenterOf(const SceneObject& uiObject);

  // Saves "<name>.png" in the folder that TESSERA_SCREENSHOTS names; does nothing without it.
  void Screenshot(const std::string& name) const;

  // Lets logged exceptions pass that contain `text`.
  void ExpectException(std::string text) { _expectedExceptions.push_back(std::move(text)); }

  LogCapture log;

 private:
  void FailOnException(std::string_view line) const;

  Shared<Savedata> _prepared;
  std::vector<std::string> _expectedExceptions;
  LogSink _watchdog{[this](LogLevel, std::string_view line) { FailOnException(line); }};
};

class GameFixture : public testing::Test, public Game {
 protected:
  using Game::Game;
};

}  // namespace tessera
