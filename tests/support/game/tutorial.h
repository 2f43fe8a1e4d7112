// Plays the tutorial by touches, as a stranger would: by doing what the hand on the screen shows.
//
//   Launch();
//   PlayTutorial(*this);  // "LevelFinishedView" is now open
#pragma once

#include "support/game/table.h"

namespace tessera {

inline constexpr int kTutorialLessons = 15;

// These throw when the game does not go on as it should.
void WaitForLesson(Table& table);
void FollowLesson(Table& table);
// Wins the level from where the last lesson leaves it.
void FinishTutorial(Table& table);
void PlayTutorial(Table& table);

}  // namespace tessera
