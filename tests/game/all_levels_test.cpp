// Every level once, by touches, as the plain player plays: a report, not a check for CI, since it
// takes minutes.
//
//   test-game --gtest_also_run_disabled_tests --gtest_filter='*EveryLevel*'
#include <fmt/ranges.h>

#include "levels/database/level_desc.h"
#include "support/game/player.h"
#include "support/game/tutorial.h"

namespace tessera {
namespace {

class EveryLevel : public TableFixture {
 protected:
  // A level that was lost is left behind as a player who gave it up would never be able to.
  void StartAt(int id) {
    Stop();
    GameSavedata& game = *savedata().data.game;
    game.level = std::make_shared<LevelSavedata>(LevelSavedata{.id = id});
    Launch();
    ContinueLevel();
  }
};

TEST_F(EveryLevel, DISABLED_IsPlayedOnceByThePlainPlayer) {
  Launch();
  PlayTutorial(*this);
  Tap("LevelFinishedView/ContinueButton");
  WaitForLevel();

  std::vector<int> lost;
  for (int id = 2; id <= LevelConstants::LoopEnd; ++id) {
    const LevelOutcome outcome = PlayLevel(*this, 1);
    EXPECT_EQ(outcome.id, id);
    if (!outcome.won) {
      lost.push_back(id);
      EXPECT_TRUE(outcome.error.starts_with("Out of moves") || outcome.error.starts_with("Stuck"))
          << outcome.error;
      fmt::print("level {}: {}\n", id, outcome.error.substr(0, outcome.error.find(" at ")));
      if (id < LevelConstants::LoopEnd) StartAt(id + 1);
      continue;
    }
    ASSERT_TRUE(RunUntil([&] { return IsShown("LevelFinishedView/ContinueButton"); }));
    Tap("LevelFinishedView/ContinueButton");
    WaitForLevel();
  }
  fmt::print("The tutorial and {} of the other {} levels were won; lost: {}\n",
             LevelConstants::LoopEnd - 1 - std::ssize(lost), LevelConstants::LoopEnd - 1,
             fmt::join(lost, " "));
}

}  // namespace
}  // namespace tessera
