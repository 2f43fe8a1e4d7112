// Lets the plain player loose on the built levels, prints how it fares on each, and fails if a
// level is harder than it may be.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/io/program_folder.h"
#include "engine/io/resources.h"
#include "levels/database/level_factory.h"
#include "levels/player/simulated_game.h"

namespace tessera {
namespace {

constexpr int kLastGentleLevel = 10;
constexpr double kGentleWinRate = 0.85;
constexpr double kLowestWinRate = 0.5;

// The level's id seeds its deals, so a level's figures do not depend on the others.
bool Report(const LevelDesc& level, int deals) {
  const engine::Entropy entropy(level.Id);
  const PlayRecord record = PlayLevel(level, deals);
  const bool isFair =
      record.winRate() >= (level.Id <= kLastGentleLevel ? kGentleWinRate : kLowestWinRate);
  fmt::print("{:5} {:7} {:10} {:5} {:6.1f} {:5} {:12} {:11}{}\n", level.Id,
             level.TableauColumnWordsCount.size(), level.Categories.size(), level.MovesLimit,
             100 * record.winRate(), record.stuck, record.deals - record.wins - record.stuck,
             record.spareMoves / std::max(1, record.wins), isFair ? "" : "  TOO HARD");
  return isFair;
}

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) try {
  using namespace tessera;
  int first = 2;
  int last = LevelConstants::LoopEnd;
  int deals = 200;
  std::string assets = engine::AssetsFolder();
  CLI::App app("Measures how often a plain player wins each level.");
  const CLI::Range levelIds(1, LevelConstants::LoopEnd);
  app.add_option("--first", first, "The first level")->check(levelIds);
  app.add_option("--last", last, "The last level")->check(levelIds);
  app.add_option("--deals", deals, "Deals for each level")->check(CLI::PositiveNumber);
  app.add_option("--assets", assets, "The built assets");
  CLI11_PARSE(app, argc, argv);

  const engine::Resources resources(assets);
  LevelFactory factory;
  bool allFair = true;
  fmt::print("level columns categories moves  won % stuck out-of-moves spare-moves\n");
  for (int id = first; id <= last; ++id) {
    const LevelDesc* level = factory.GetLevelDesc(id);
    if (!level) throw std::runtime_error(fmt::format("There is no level {}", id));
    allFair &= Report(*level, deals);
  }
  return allFair ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
