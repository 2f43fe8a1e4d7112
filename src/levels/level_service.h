// Finds the description of the level that the player sees. The context's unique `LevelService`
// component owns the service, and the service the database.
#pragma once

#include "ecs/logic.h"
#include "levels/database/level_factory.h"

namespace tessera {

class LevelService {
 public:
  explicit LevelService(Context& context) : _context(context) {}

  // Adds the saved game's content offsets to the id. Null when there is no such level.
  const LevelDesc* GetLevelDesc(int id);

 private:
  LevelFactory _factory;
  Context& _context;
};

class LevelServiceInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() override;
};

}  // namespace tessera
