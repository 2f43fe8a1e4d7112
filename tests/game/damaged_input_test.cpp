// What the game reads from outside, damaged: its saved game, the file that holds it, its cache of
// remote parameters, its level database and the replies of servers. Each gives a clear line in the
// log, and the game goes on. The cases include what the fuzzer of these readers found.
#include <fstream>

#include <fmt/ranges.h>

#include "levels/database/level_factory.h"
#include "support/engine/folders.h"
#include "support/engine/loopback_server.h"
#include "support/game/table.h"

namespace tessera {
namespace {

struct Damage {
  std::string name;
  // A saved game, a file or a reply, as the case needs.
  std::string bytes;
  std::string logged;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
std::string NameOf(const testing::TestParamInfo<Damage>& info) { return info.param.name; }

class DamagedInputTest : public testing::TestWithParam<Damage> {
 protected:
  // Launches, opens the level of the saved game from the menu if need be, and plays on a while.
  void PlayOn(Table& game) const { PlayOn(game, GetParam().logged); }
  void PlayOn(Table& game, std::string_view logged) const {
    game.Launch();
    if (game.IsShown("PlayButton")) game.Tap("PlayButton");
    game.RunFor(3);
    EXPECT_TRUE(game.log.Contains(logged)) << fmt::format("{}", fmt::join(game.log.lines(), "\n"));
    if (game.context().hasWorldId() && !game.IsShown("LevelLoadingView")) game.TapStock();
    game.RunFor(1);
  }

  std::filesystem::path preferencesFile() const { return folder.path() / "preferences.db"; }

  TemporaryFolder folder;
};

using DamagedSave = DamagedInputTest;

TEST_P(DamagedSave, StartsANewGame) {
  Table game({.dataFolder = folder.path()});
  game.preferences.SetString("Savedata", GetParam().bytes);
  PlayOn(game);
  EXPECT_EQ(game.savedata().data.game->level->id, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedSave,
    testing::Values(Damage{"Cut", R"({"data":{"game":{"level":{"id":2)",
                           "[LockerSavedataReadService]"},
                    Damage{"Binary", std::string("\0\xff\xfe{", 4), "[LockerSavedataReadService]"},
                    Damage{"Deep", std::string(10000, '[') + std::string(10000, ']'),
                           "[LockerSavedataReadService]"}),
    NameOf);

// A saved game that reads well, but whose level cannot be.
using ImpossibleLevel = DamagedInputTest;

TEST_P(ImpossibleLevel, IsDealtAfresh) {
  Table game({.dataFolder = folder.path()});
  game.preferences.SetString(
      "Savedata",
      fmt::format(
          R"({{"version":1,"data":{{"game":{{"tutorial":{{"isActive":false,"isMeetJokerShown":true}},
          "level":{{"id":3,"current":{{"remainingMoves":5,"cards":[{}]}}}}}}}}}})",
          GetParam().bytes));
  PlayOn(game);
  EXPECT_EQ(game.context().worldId().Value, 3);
  EXPECT_GT(game.context().Select(Query::Card).entities().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, ImpossibleLevel,
    testing::Values(
        Damage{"NoSuchColumn", R"({"uniqueId":0,"index":0,"isInPlay":true,"tableauIndex":9})",
               "is damaged; it is dealt afresh"},
        Damage{"NoSuchSlot", R"({"uniqueId":0,"index":0,"isInPlay":true,"foundationIndex":9})",
               "is damaged; it is dealt afresh"},
        Damage{"NoPlace", R"({"uniqueId":0,"index":0,"isInPlay":true})",
               "is damaged; it is dealt afresh"},
        Damage{"TwoPlaces",
               R"({"uniqueId":0,"index":0,"isInPlay":true,"isInStock":true,"tableauIndex":0})",
               "is damaged; it is dealt afresh"},
        Damage{
            "SameId",
            R"({"uniqueId":0,"index":0,"isInPlay":true,"tableauIndex":0},{"uniqueId":0,"index":1,"isInPlay":true,"tableauIndex":0})",
            "is damaged; it is dealt afresh"},
        Damage{
            "SameIdTwice",
            R"({"uniqueId":0,"index":0,"isInPlay":true,"isInWaste":true},{"uniqueId":0,"index":0,"isInPlay":true,"isInStock":true})",
            "is damaged; it is dealt afresh"}),
    NameOf);

using DamagedFile = DamagedInputTest;

TEST_P(DamagedFile, IsSetAsideForANewGame) {
  std::ofstream(preferencesFile(), std::ios::binary) << GetParam().bytes;
  // The device opens the file before the game runs.
  const LogCapture opening;
  Table game({.dataFolder = folder.path()});
  EXPECT_TRUE(opening.Contains(GetParam().logged));
  PlayOn(game, "");
  EXPECT_TRUE(game.context().hasWorldId());
  EXPECT_TRUE(std::filesystem::exists(preferencesFile().string() + ".damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(Bytes, DamagedFile,
                         testing::Values(Damage{"Text", std::string(700, 'x'), "damaged"},
                                         Damage{"Header",
                                                std::string("SQLite format 3\0", 16) +
                                                    std::string(5000, '\xa5'),
                                                "damaged"}),
                         NameOf);

// The parameters of the last fetch, kept for the next start.
using DamagedCache = DamagedInputTest;

TEST_P(DamagedCache, LeavesTheDefaults) {
  Table game({.dataFolder = folder.path()});
  game.preferences.SetInt("RC__HasCache", 1);
  game.preferences.SetString(GetParam().name, GetParam().bytes);
  PlayOn(game);
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedCache,
                         testing::Values(Damage{"RC_RateUs", "{\"LevelsToShow\":[1,",
                                                "[RemoteConfigService]"},
                                         Damage{"RC_ForcedAds", "[]", "[RemoteConfigService]"}),
                         NameOf);

TEST_F(DamagedInputTest, ADamagedLevelDatabaseLeavesALevelWithoutCardsAndTheWayBack) {
  Table game;
  game.resources.Override("text/" + std::string(LevelFactory::DatabasePath),
                          std::string(4096, 'x'));
  game.savedata().data.game->level->id = 4;
  game.Launch();
  game.Tap("PlayButton");
  game.RunFor(3);
  EXPECT_TRUE(game.log.Contains("[Level] Cannot deal level 4"));
  EXPECT_TRUE(game.IsShown("GameView"));
  game.LeaveToMenu();
  EXPECT_TRUE(game.IsShown("MainMenuView"));
}

// The time server, whose answer the game checks before it trusts it.
using DamagedReply = DamagedInputTest;

TEST_P(DamagedReply, LeavesTheDevicesTime) {
  const LoopbackServer server(GetParam().bytes);
  Table game;
  game.Configure("ServerTimeConfig",
                 fmt::format(R"({{"Url": "{}", "RetryCount": 2}})", server.url()));
  PlayOn(game);
  EXPECT_FALSE(server.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, DamagedReply,
    testing::Values(
        Damage{"NotHttp", "\x16\x03\x01 hello\r\n\r\n", "Failed to get server time"},
        Damage{"Cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"timestamp\":1",
               "Failed to get server time"},
        Damage{"Huge", LoopbackServer::Reply("{\"timestamp\":" + std::string(100000, '9') + "}"),
               "Failed to get server time"},
        Damage{"NotANumber", LoopbackServer::Reply(R"({"timestamp":"soon"})"),
               "Failed to get server time"}),
    NameOf);

}  // namespace
}  // namespace tessera
