/*
 * Finds the description of a level by its id. The first call reads, decrypts and parses the whole
 * database, and later calls search the copy kept in the factory. Large ids are folded into the
 * repeating range before the search.
 */
#include "levels/database/level_factory.h"

#include <algorithm>

#include "app/util/debug.h"
#include "app/util/json_serializer.h"
#include "engine/io/resources.h"
#include "levels/database/levels_crypto.h"

namespace tessera {
namespace {

LevelsDatabase LoadDatabase() {
  // Past the cache, which would keep the bytes for the whole run, and damaged ones too.
  const auto resource =
      engine::TextAsset::Load(engine::Resources::Current(), LevelFactory::DatabasePath);
  if (!resource) throw std::runtime_error("The level database is missing");
  return JsonSerializer::Deserialize<LevelsDatabase>(LevelsCrypto::Decrypt(resource->text));
}

}  // namespace

const LevelDesc* LevelFactory::GetLevelDesc(std::int64_t id) {
  using LevelConstants::LoopEnd;
  using LevelConstants::LoopStart;
  if (!_database) _database = LoadDatabase();
  // The loop holds 401 - 7 + 1 = 395 ids, so 402 becomes 395 % 395 + 7 = 7, and 796 becomes 394 +
  // 7 = 401.
  if (id > LoopEnd) id = (id - LoopStart) % (LoopEnd - LoopStart + 1) + LoopStart;
  Debug::Log("[Level] Content from level id: {}", id);
  const auto found = std::ranges::find(_database->Levels, id, &LevelDesc::Id);
  return found == _database->Levels.end() ? nullptr : &*found;
}

}  // namespace tessera
