// What the rest of the game asks about levels: a fresh deal, its moves and the room it needs.
#pragma once

#include <memory>

#include "app/savedata/level_savedata.h"
#include "ecs/context.h"
#include "levels/database/level_desc.h"
#include "levels/tutorial_deal.h"  // IWYU pragma: export

namespace tessera::LevelExtensions {

// The tutorial's deal for the first level, a generated one for every other.
std::shared_ptr<LevelSavedata> CreateWorldSavedata(Context& context, int inId);

// A generated deal; it has no cards when the id has no description.
std::shared_ptr<LevelSavedata> CreateWorldSavedataWords2(Context& context, int inId);

// The moves that a remote parameter adds to the first levels.
int GetMovesBonus(Context& context, int levelId);

// Width and height in world units; zero without a layout configuration. Throws `ArgumentError` for
// a level without columns.
Vec2 CalculatePreferredPlayAreaSizeXY(Context& context, const LevelDesc& levelDesc);

// Whether the level in play has three foundations.
bool IsSimpleLevel(Context& context);

}  // namespace tessera::LevelExtensions
