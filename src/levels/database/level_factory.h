// Owns the level database, which it loads when the first level is asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "levels/database/level_desc.h"

namespace tessera {

class LevelFactory {
 public:
  static constexpr std::string_view DatabasePath = "Effects";

  // Ids beyond the content fold back into its loop. Null when there is no such level; a description
  // lives as long as the factory. If the database cannot be read this throws, and the next call
  // tries again.
  const LevelDesc* GetLevelDesc(std::int64_t id);

 private:
  std::optional<LevelsDatabase> _database;
};

}  // namespace tessera
