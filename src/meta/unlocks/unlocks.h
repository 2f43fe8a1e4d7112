// Unlocking by level: an entity with `LevelToUnlock` has `UnlockedByLevel` while the current level
// is at least that, and its feature derives `Locked` from it.
#pragma once

#include <string_view>

#include "ecs/logic.h"

namespace tessera {

inline constexpr int kFirstLevelAfterTutorial = 2;

// Available, but locked until its own rule lifts the lock.
Entity& CreateLockedFeature(Context& context, std::string_view name);

// Turns the entity into a feature that is available, but locked until the level.
void MakeFeatureLockedUntil(Entity& entity, std::string_view feature, int level);

class LevelToUnlockFeature final : public Feature {
 public:
  explicit LevelToUnlockFeature(Context& context);
};

// Lifts the lock of one of the `Features` when its level is reached, and never puts it back.
class FeatureUnlockLogic final : public ReactiveLogic {
 public:
  FeatureUnlockLogic(Context& context, const char* feature)
      : ReactiveLogic(context, Query::UnlockedByLevel), _feature(feature) {}

 private:
  bool Accept(const Entity& entity) override;
  void Handle(std::span<Entity* const> features) override;

  std::string_view _feature;
};

}  // namespace tessera
