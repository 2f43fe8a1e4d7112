/*
 * Compares a level id with the first regular level, and answers false as long as no saved game
 * with a level is loaded, even if a current level id exists.
 */
#include "play/level/tutorial_extensions.h"

#include "app/savedata/savedata.h"

namespace tessera {

bool TutorialExtensions::IsTutorial(Context& context) {
  constexpr int kFirstRegularLevel = 2;

  if (!context.hasSavedata() || !context.savedata().Value) return false;
  const auto& game = context.savedata().Value->data.game;
  if (!game || !game->level) return false;
  const int id = context.hasCurrentLevelId() ? context.currentLevelId().Value : game->level->id;
  return id < kFirstRegularLevel;
}

}  // namespace tessera
