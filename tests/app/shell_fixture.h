// The shell without the game: a context with a canvas and a camera, and only the features that a
// test adds to `logics`, which run in every frame before the signals and the cleanup.
#pragma once

#include "app/view/entity_extensions.h"
#include "ecs/cleanup.h"
#include "ecs/signals.h"
#include "support/game/game.h"

namespace tessera {

class ShellFixture : public GameFixture {
 protected:
  ShellFixture() {
    Start("");
    _frame.Add(logics).Add<SignalFeature>(_context).Add<CleanupFeature>(_context);
    Define("Stage", R"({"Canvas": {}, "UiHostViewProxy": {}, "MainCanvas": {},
                        "children": [{"name": "Camera", "Camera": {}}]})");
    EntityExtensions::SetPrefab(_context.CreateEntity("Stage"), _context, "Stage");
    Shown("Stage").Add<Driver>().frame = &_frame;
  }

  void Define(const std::string& path, std::string json) {
    resources.Override("templates/" + path + ".json", std::move(json));
  }

  // A new entity with a new UI template of that name.
  Entity& Show(const std::string& path, std::string json) {
    Define(path, std::move(json));
    Entity& entity = _context.CreateEntity(path);
    EntityExtensions::SetUiPrefab(entity, _context, path);
    return entity;
  }

 private:
  struct Driver final : Script {
    void EarlyUpdate() override {
      frame->Run();
      frame->Cleanup();
    }

    Handle<LogicGroup> frame;
  };

  Context _context;
  LogicGroup _frame;

 protected:
  const Shared<LogicGroup> logics = std::make_shared<LogicGroup>();
};

}  // namespace tessera
