#include "app/savedata/migrator.h"

#include <nlohmann/json.hpp>

#include "app/util/debug.h"
#include "engine/core/fields.h"

namespace tessera {
namespace {

using engine::Json;

Json* Member(Json* object, const char* key) {
  return object && object->contains(key) ? &(*object)[key] : nullptr;
}

// Version 0 had 101 levels and then repeated them from the seventh on. A player beyond them keeps
// the level in progress and goes on with the first new one.
class Migration_0 final : public IMigration {
 public:
  int targetVersion() const override { return 0; }

  void Migrate(Json& json) const override {
    Json* game = Member(Member(&json, "data"), "game");
    const Json* levelId = Member(Member(game, "level"), "id");
    if (!levelId) return;
    const int id = engine::FromJson<int>(*levelId);
    if (id <= kOldLevelCount) return;

    const int repeatedLevel = kFirstRepeatedLevel + (id - kFirstRepeatedLevel) % kRepeatedCount;
    Set(*game, "newLevelsContentOffset", kOldLevelCount - id);
    Set(*game, "temporaryCurrentLevelContentOffset", repeatedLevel - kOldLevelCount);
  }

 private:
  static constexpr int kOldLevelCount = 101;
  static constexpr int kFirstRepeatedLevel = 7;
  static constexpr int kRepeatedCount = kOldLevelCount - kFirstRepeatedLevel + 1;

  static void Set(Json& game, const char* key, int offset) {
    game[key] = offset;
    Debug::BrightLog("[Migration_0] {}: {}", key, offset);
  }
};

}  // namespace

// Every migration, oldest first.
Migrator::Migrator() { _migrations.push_back(std::make_unique<Migration_0>()); }

void Migrator::Migrate(int version, Json& json) const {
  for (const auto& migration : _migrations) {
    if (migration->targetVersion() >= version) migration->Migrate(json);
  }
}

}  // namespace tessera
