/*
 * Builds a new player's game from the records' initial values, plus three hints, three undos, two
 * jokers and the full number of extra-moves ads.
 */
#include "app/savedata/savedata_factory.h"

namespace tessera {

std::shared_ptr<Savedata> SavedataExtensions::CreateNewSavedata() {
  auto game = std::make_shared<GameSavedata>();
  game->boosters.hint.count = 3;
  game->boosters.undo.count = 3;
  game->boosters.joker.count = 2;
  game->extraMoves.adWatchCountAvailable = kMaxExtraMovesAds;

  auto savedata = std::make_shared<Savedata>();
  savedata->data.game = std::move(game);
  return savedata;
}

}  // namespace tessera
