/*
 * Plays the tutorial and the ten levels after it by touches, then checks the wins, the stored
 * progress and the log.
 */
#include <fmt/ranges.h>

#include "support/game/player.h"
#include "support/game/tutorial.h"

namespace tessera {
namespace {

// Errors that the game logs as a matter of course: as shipped it has no time server to ask.
constexpr std::string_view kRoutineErrors[] = {"[ServerTime] Failed to get server time: No URL"};

// Compares the beginning alone, so a routine error may end in further details.
bool IsRoutine(const std::string& error) {
  return std::ranges::any_of(kRoutineErrors,
                             [&](std::string_view routine) { return error.starts_with(routine); });
}

class NewPlayerTest : public TableFixture {};

TEST_F(NewPlayerTest, GoesThroughTheTutorialAndTenLevelsByTouchesAlone) {
  Launch();
  PlayTutorial(*this);
  Tap("LevelFinishedView/ContinueButton");
  WaitForLevel();

  const std::vector<LevelOutcome> outcomes = PlayLevels(*this, 10);
  std::vector<int> won;
  for (const LevelOutcome& outcome : outcomes) {
    if (outcome.won) won.push_back(outcome.id);
    EXPECT_EQ(outcome.error, "") << "level " << outcome.id;
  }
  // The tutorial counts as level 1, so ten more levels are 2 to 11 and the stored game waits at
  // 12.
  EXPECT_THAT(won, testing::ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(StoredSavedata().data.game->level->id, 12);
  std::vector<std::string> errors = log.errors();
  // Works on a copy of the errors; whatever is left after the routine ones fails the test.
  std::erase_if(errors, IsRoutine);
  EXPECT_THAT(errors, testing::IsEmpty()) << fmt::format("{}", fmt::join(errors, "\n"));
}

}  // namespace
}  // namespace tessera
