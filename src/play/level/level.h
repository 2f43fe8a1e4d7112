// Entering and leaving a level. Entering settles which saved level is played; the features after
// this one build the table from it in the same frame.
#pragma once

#include <memory>

#include "app/savedata/level_savedata.h"
#include "ecs/logic.h"

namespace tessera {

struct LevelDesc;

// A record without cards, which gets a fresh deal when it is entered.
std::shared_ptr<LevelSavedata> CreateUndealtLevel(int id);

// False outside a level, and in one that could not be dealt.
bool HasTable(Context& context);

// Of the level in play, for a context that has a table.
const LevelDesc& GetTableDesc(Context& context);

// Builds a part of the table, in the frame in which a level is entered.
class BuildTableLogic : public ReactiveLogic {
 public:
  explicit BuildTableLogic(Context& context) : ReactiveLogic(context, Query::EnterLevel) {}

 protected:
  // An entity that goes when the level is left.
  Entity& CreateLevelEntity(std::string_view name);

 private:
  virtual void Build() = 0;

  bool Accept(const Entity& entity) final { return entity.hasEnterLevel() && HasTable(_context); }
  void Handle(std::span<Entity* const>) final { Build(); }
};

class LevelFeature final : public Feature {
 public:
  explicit LevelFeature(Context& context);
};

}  // namespace tessera
