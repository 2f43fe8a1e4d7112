/*
 * Implements locks that depend on the player's level. `LevelToUnlockLogic` compares the current
 * level with each entity's threshold and sets `UnlockedByLevel`; `FeatureUnlockLogic` reacts to
 * that flag and updates `Locked` on the entity of its own feature.
 */
#include "meta/unlocks/unlocks.h"

#include "app/features/features.h"

namespace tessera {
namespace {

class LevelToUnlockLogic final : public ReactiveLogic {
 public:
  explicit LevelToUnlockLogic(Context& context)
      : ReactiveLogic(context, {Query::CurrentLevelId, Query::LevelToUnlock}) {}

 private:
  bool Accept(const Entity&) override { return _context.hasCurrentLevelId(); }

  // Rechecks every waiting entity, not just those that triggered, since a new level id can affect
  // them all. With a threshold of 2, level 1 gives false and level 2 gives true.
  void Handle(std::span<Entity* const>) override {
    const int level = _context.currentLevelId().Value;
    for (Entity* entity : _waiting.GetEntities()) {
      entity->isUnlockedByLevel(level >= entity->levelToUnlock().Value);
    }
  }

  const Selection& _waiting = _context.Select(Query::LevelToUnlock);
};

}  // namespace

Entity& CreateLockedFeature(Context& context, std::string_view name) {
  Entity& feature = FeatureExtensions::CreateFeatureEntity(context, name);
  feature.isLocked(true);
  feature.isAvailable(true);
  return feature;
}

// The caller supplies the entity. The lock stays until `LevelToUnlockLogic` has judged the level
// set here.
void MakeFeatureLockedUntil(Entity& entity, std::string_view feature, int level) {
  entity.SetFeature(std::string(feature));
  entity.SetLevelToUnlock(level);
  entity.isLocked(true);
  entity.isAvailable(true);
}

LevelToUnlockFeature::LevelToUnlockFeature(Context& context) { Add<LevelToUnlockLogic>(context); }

bool FeatureUnlockLogic::Accept(const Entity& entity) {
  return FeatureExtensions::IsFeature(entity, _feature);
}

void FeatureUnlockLogic::Handle(std::span<Entity* const> features) {
  for (Entity* feature : features) feature->isLocked(!feature->isUnlockedByLevel());
}

}  // namespace tessera
