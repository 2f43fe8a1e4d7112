/*
 * Lets a test run a scene frame by frame without a host, and build objects from JSON written in
 * the test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/scene.h"
#include "support/engine/folders.h"
#include "support/engine/log_capture.h"

namespace engine {

// A scene with a clock, resources and tweens, and nothing else of the host.
class SceneFixture : public testing::Test {
 protected:
  // One frame. Tweens run before the late phase, so late updates see the values they set; doomed
  // objects go last, after every phase has run.
  void Step(float seconds = 0.05f) {
    clock.Advance(seconds);
    scene.Update(UpdatePhase::Early);
    scene.Update(UpdatePhase::Normal);
    scene.StepRoutines();
    tweens.Update();
    scene.Update(UpdatePhase::Late);
    scene.DestroyDoomed();
  }

  void DefineTemplate(const std::string& path, std::string json) {
    resources.Override("templates/" + path + ".json", std::move(json));
  }

  SceneObject& InstantiateJson(std::string json, SceneObject* parent = nullptr) {
    // A new name each time, Test1, Test2 and so on, keeps one template from replacing another.
    const std::string path = "Test" + std::to_string(++_templateCount);
    DefineTemplate(path, std::move(json));
    return *scene.Instantiate(path, parent);
  }

  // First, so that it also hears what the members below log as they are made and destroyed.
  LogCapture log;
  FrameClock clock;
  Resources resources{AssetsFolder()};
  Tweens tweens;
  Scene scene;

 private:
  int _templateCount = 0;
};

}  // namespace engine
