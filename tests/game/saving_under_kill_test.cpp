// The game is killed by the system while it saves, again and again, with no word to it beforehand.
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/economy/item_types.h"
#include "support/engine/folders.h"
#include "support/game/game.h"

namespace tessera {
namespace {

constexpr int kKills = 8;

using Coins = long long;

// In the child: stores one coin balance a frame, each one more than the last, and reports each
// once it is stored.
[[noreturn]] void SaveWithoutEnd(const std::filesystem::path& folder, int reports) {
  try {
    Game game({.dataFolder = folder});
    game.Launch();
    Entity& coins = *game.context().GetEntityWithCurrency(CurrencyType::Coins);
    for (auto balance = static_cast<Coins>(coins.amount().Value) + 1;; ++balance) {
      coins.SetAmount(static_cast<double>(balance));
      game.context().isSavedataWrite(true);
      game.Step();
      if (write(reports, &balance, sizeof balance) != sizeof balance) break;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "The saving game failed: {}\n", error.what());
  }
  _exit(1);
}

// Kills the saving child once it has reported `saves` saves and a moment has passed. Returns the
// last balance that it reported stored.
Coins KillWhileSaving(const std::filesystem::path& folder, int saves, int moment) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::system_error(errno, std::generic_category());
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    SaveWithoutEnd(folder, pipe[1]);
  }
  close(pipe[1]);
  Coins last = 0;
  const auto readReport = [&] { return read(pipe[0], &last, sizeof last) == sizeof last; };
  for (int report = 0; report < saves && readReport(); ++report) {
  }
  usleep(moment);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (readReport()) {
  }
  close(pipe[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
  return last;
}

TEST(SavingUnderKill, TheGameComesBackWithOneOfItsLastTwoSaves) {
  const TemporaryFolder folder;
  std::mt19937 random(1);
  for (int kill = 0; kill < kKills; ++kill) {
    const Coins stored = KillWhileSaving(folder.path(), 1 + random() % 40, random() % 3000);
    SCOPED_TRACE(fmt::format("killed after storing {} coins", stored));
    ASSERT_GT(stored, 0);

    Game game({.dataFolder = folder.path()});
    game.Launch();
    const auto coins = static_cast<Coins>(game.savedata().data.game->currency.coins);
    EXPECT_TRUE(coins == stored || coins == stored + 1) << coins;
    EXPECT_THAT(game.log.errors(), testing::Each(testing::HasSubstr("[ServerTime]")));
    game.Stop();
  }
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
  }
}

}  // namespace
}  // namespace tessera
