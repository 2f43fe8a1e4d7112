// A plain player at the real table: it sees what a person sees, and plays by touches alone, through
// the pop-ups that come its way.
//
//   Launch();
//   PlayTutorial(*this);
//   const LevelOutcome outcome = PlayLevels(*this, 10);
#pragma once

#include <string>
#include <vector>

#include "levels/player/plain_player.h"
#include "support/game/table.h"

namespace tessera {

SeenTable Look(const Table& table);

// Throws when the game refuses a move that its rules allow.
void Play(Table& table, const PlayerMove& move);

// Answers the pop-up on top, if there is one that the player has to get past: an ad, a reward, a
// question. Returns whether it touched something.
bool GetPastPopup(Table& table);

struct LevelOutcome {
  int id = 0;
  bool won = false;
  // Restarts by the buttons of the game, after running out of moves or getting stuck.
  int restarts = 0;
  std::string error;
};

// Plays the level on the table until it is won, then continues to the next one. Gives up after
// that many tries.
LevelOutcome PlayLevel(Table& table, int tries = 3);
std::vector<LevelOutcome> PlayLevels(Table& table, int count, int tries = 3);

}  // namespace tessera
