// Other ways than the game's of turning a level id into the saved state of a fresh deal. None adds
// the moves bonus, and a deal that fails its check is used all the same.
#pragma once

#include <memory>
#include <vector>

#include "app/savedata/level_savedata.h"
#include "ecs/context.h"
#include "levels/deal/layout.h"

namespace tessera::LevelExtensions {

// The hardest reverse deal; the result of one check is logged.
std::shared_ptr<LevelSavedata> CreateWorldSavedataWords3(Context& context, int id);

// The game's deal and checks, with the easiest remixes.
std::shared_ptr<LevelSavedata> CreateWorldSavedataWords4(Context& context, int id);

// The hardest layered deal; the result of one check is logged.
std::shared_ptr<LevelSavedata> CreateWorldSavedataWords5(Context& context, int id);

// The easiest layered deal, unchecked, under two names.
std::shared_ptr<LevelSavedata> CreateWorldSavedataWords6(Context& context, int id);
std::shared_ptr<LevelSavedata> CreateWorldSavedataWords7(Context& context, int id);

// A trial of the saved-card generator and mixer on a table of its own. Only the move limit is the
// level's, and no copy of the cards as dealt is kept.
std::shared_ptr<LevelSavedata> CreateWorldSavedataImages2(Context& context, int inId);

// A stock card's `index` is its position in `cards`.
void AddCard(std::vector<CardSavedata>& cards, const CardPlacement& placement);

}  // namespace tessera::LevelExtensions
