/*
 * Turns the level id that the player sees into the id that the level factory looks up.
 */
#include "levels/level_service.h"

#include "app/savedata/game_savedata.h"
#include "app/util/debug.h"

namespace tessera {

const LevelDesc* LevelService::GetLevelDesc(int id) {
  Debug::Log("[Level] Shown level id: {}", id);
  const GameSavedata& game = *_context.gameSavedata().Value;
  Debug::Log("[Level] New levels content offset: {}", game.newLevelsContentOffset);
  Debug::Log("[Level] Temporary current level content offset: {}",
             game.temporaryCurrentLevelContentOffset);
  // Widening the first operand makes both additions 64-bit. Id 12 with offsets of 100 and 5 asks
  // for 117.
  return _factory.GetLevelDesc(std::int64_t{id} + game.newLevelsContentOffset +
                               game.temporaryCurrentLevelContentOffset);
}

void LevelServiceInitializeLogic::Initialize() {
  _context.SetLevelService(std::make_shared<LevelService>(_context));
}

}  // namespace tessera
