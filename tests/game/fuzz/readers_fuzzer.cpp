// Feeds the readers of outside data with damaged copies of what they normally read, and prints each
// input that makes one throw what it must not, or take too long. A crash under the sanitizers
// leaves its input in "fuzz-last-input" of the working folder. Built on demand:
//
//   cmake --build --preset sanitize --target fuzz-readers
//   build/sanitize/fuzz-readers --reader levels --runs 5000
//
// What it finds is kept as cases of the tests of damaged input.
#include <csignal>
#include <fstream>
#include <functional>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/savedata/savedata_storage.h"
#include "levels/database/level_factory.h"
#include "levels/database/levels_crypto.h"
#include "levels/level_dealer.h"
#include "services/remote_config/remote_config_service.h"
#include "support/engine/folders.h"
#include "support/engine/loopback_server.h"
#include "support/game/table.h"

namespace tessera {
namespace {

// Rewritten before each run, so after a crash or a hang it holds the input to blame. OnHang spells
// the name out again, and the two must agree.
constexpr const char* kLastInput = "fuzz-last-input";
constexpr unsigned kSecondsUntilHung = 20;

// Where the mutations leave a reader's input, and what the reader makes of it.
struct Reader {
  std::vector<std::string> seeds;
  // Throws for a finding.
  std::function<void(const std::string&)> read;
};

// Derives from a standard exception so that Fuzz catches and counts it like one thrown by the
// reader itself.
struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Mutations as a person damaging a file would make them, and as a file system would.
class Mutator {
 public:
  // The same seed and the same seeds of the reader give the same run of inputs.
  explicit Mutator(std::uint64_t seed) : _random(seed) {}

  // Works on its own copy, which leaves the reader's seed whole for later runs, and applies one to
  // four mutations in a row.
  std::string operator()(std::string input) {
    for (int count = 1 + Below(4); count > 0; --count) Mutate(input);
    return input;
  }

 private:
  // From 0 to count - 1, and 0 for an empty range, so that an input already cut to nothing can
  // still be mutated.
  int Below(std::size_t count) {
    return count == 0 ? 0 : static_cast<int>(_random() % static_cast<std::uint64_t>(count));
  }

  void Mutate(std::string& input) {
    static const std::vector<std::string> kTokens{"null",
                                                  "true",
                                                  "-1",
                                                  "0",
                                                  "1e309",
                                                  "-1e309",
                                                  "2147483648",
                                                  "-2147483649",
                                                  "9223372036854775808",
                                                  "\"\"",
                                                  "{}",
                                                  "[]",
                                                  "\"\\u0000\"",
                                                  "\"\\ud800\"",
                                                  "1.5",
                                                  "[null]",
                                                  "{\"$type\":\"X\"}",
                                                  std::string(300, '['),
                                                  "\xff\xfe"};
    // May equal the size, which erase, insert and resize all accept as the end.
    const int at = Below(input.size() + 1);
    switch (Below(7)) {
      case 0:
        if (!input.empty()) input[Below(input.size())] ^= static_cast<char>(1 << Below(8));
        break;
      // Erases at least one byte and about a quarter of the rest at most: with 100 bytes left, 1
      // to 26. A count past the end is cut short by erase.
      case 1: input.erase(at, Below(input.size() - at + 1) / 4 + 1); break;
      // Repeats up to 63 bytes from elsewhere in the input, which can double a key or a bracket.
      case 2: input.insert(at, input.substr(Below(input.size()), Below(64))); break;
      case 3: input.insert(at, kTokens[Below(kTokens.size())]); break;
      case 4: ReplaceValue(input, kTokens[Below(kTokens.size())]); break;
      case 5: input.resize(at); break;
      default:
        // The literal has 11 characters, so Below(11) stops short of its closing zero.
        if (!input.empty()) input[Below(input.size())] = "{}[]\",:-09e"[Below(11)];
    }
  }

  // Puts the token in place of a number or a word that follows a colon.
  void ReplaceValue(std::string& input, const std::string& token) {
    // Searches from a random place, so that any colon may be chosen; with none after it the input
    // stays as it was.
    const std::size_t colon = input.find(':', Below(input.size()));
    if (colon == std::string::npos) return;
    // The value ends at the first comma or closing bracket, even inside a nested object. Thus
    // {"a":{"b":1}} may become {"a":null}}, which is damage too.
    const std::size_t end = input.find_first_of(",}]", colon + 1);
    input.replace(colon + 1, (end == std::string::npos ? input.size() : end) - colon - 1, token);
  }

  std::mt19937_64 _random;
};

// A sound save to start from, with the tutorial over and a level under way. The game's own
// serializer writes it, so the seed follows the format when that changes.
std::string SavedGame() {
  auto savedata = SavedataExtensions::CreateNewSavedata();
  savedata->version = kSavedataVersion;
  savedata->data.game->level =
      ParseTable({.stock = "a3 #b2", .waste = "b1", .slots = "A", .columns = "#b3 a1 | a2 | B"});
  savedata->data.game->tutorial = {.isActive = false, .isMeetJokerShown = true};
  return SavedataJsonSerializer().Serialize(*savedata);
}

// Nothing is caught here: an exception that leaves Read is a finding.
Reader SavedataReader() {
  return {{SavedGame()}, [](const std::string& text) {
            PreferenceStore preferences;
            preferences.SetString("Savedata", text);
            LockerSavedataReadService(Migrator(), kSavedataVersion,
                                      std::make_shared<SavedataJsonSerializer>(),
                                      std::make_shared<SavedataFactory>())
                .Read();
          }};
}

// The saved game read by the whole game, which lays out its level and plays on.
Reader GameReader() {
  return {{SavedGame()}, [](const std::string& text) {
            Table game;
            // Stored before the launch, so that the game starts from it.
            game.preferences.SetString("Savedata", text);
            game.Launch();
            // Goes on to the saved level without a tap on the menu.
            game.context().isContinue(true);
            game.RunFor(2);
            // An exception inside a frame shows up in the log and not as a throw, so the log is
            // searched.
            if (game.log.Contains("[Exception]")) throw Finding("an exception left a frame");
          }};
}

// One level of the database, which is also dealt, as entering it would.
Reader LevelsReader() {
  // Read while the reader is being built, before its first run overrides this same path with a
  // damaged level.
  const std::string database = LevelsCrypto::Decrypt(
      Resources::Current().ReadFile("text/" + std::string(LevelFactory::DatabasePath)).value());
  const auto levels = nlohmann::json::parse(database)["Levels"];
  std::vector<std::string> seeds;
  for (const int index : {1, 6, 200}) seeds.push_back(levels.at(index).dump());
  return {seeds, [](const std::string& level) {
            // The damage is done to the plain JSON, which is then encrypted, so that it gets past
            // the decryption to the parser and the dealer.
            Resources::Current().Override("text/" + std::string(LevelFactory::DatabasePath),
                                          LevelsCrypto::Encrypt("{\"Levels\":[" + level + "]}"));
            LevelFactory factory;
            try {
              // Asks for levels 1, 201 and 401, though the database holds a single entry, so ids
              // beyond its end are tried as well.
              for (int id = 1; id <= 401; id += 200) {
                if (const LevelDesc* desc = factory.GetLevelDesc(id)) {
                  LevelDealer::CreateCards(*desc, LevelDealer::Deal(*desc));
                }
              }
            } catch (const std::exception&) {
              // The game logs it and enters the level without cards.
            }
          }};
}

Reader CacheReader() {
  return {{R"({"LevelsToShow":[10,35,80,110]})",
           R"({"Enabled":true,"InitialCooldown":120,"Cooldown":120,"LevelToUnlock":5})"},
          [](const std::string& text) {
            // Both seeds go under all three keys, so each parameter also meets text shaped for
            // another. The constructor of the service does the reading, hence nothing is called on
            // it. Its braces matter: with parentheses the line would declare a function.
            PreferenceStore preferences;
            preferences.SetInt("RC__HasCache", 1);
            for (const char* key : {"RC_RateUs", "RC_ForcedAds", "RC_EnableBannerLevelV1"}) {
              preferences.SetString(key, text);
            }
            RemoteConfigService service{RemoteConfigData()};
          }};
}

Reader PreferencesReader(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "preferences.db";
  {
    // The inner block destroys the store before its file is read back as the seed.
    PreferenceStore preferences(file);
    preferences.SetString("Savedata", SavedGame());
    preferences.SetInt("RC__HasCache", 1);
  }
  std::ifstream stream(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  // Keeps the path by value, because the reader outlives this call.
  return {{bytes}, [file](const std::string& damaged) {
            // Clears what the last run left, including damaged files that were set aside, so that
            // each run starts from its one file.
            for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
              std::filesystem::remove(entry.path());
            }
            // The temporary stream closes at the end of the statement, so the bytes are in the
            // file before the store opens it.
            std::ofstream(file, std::ios::binary) << damaged;
            PreferenceStore(file).SetInt("a", 1);
          }};
}

Reader TimeReader() {
  return {{LoopbackServer::Reply(R"({"timestamp":1767000000000})")}, [](const std::string& reply) {
            // Declared before the game and so destroyed after it, which keeps the server there for
            // as long as the game may ask.
            const LoopbackServer server(reply);
            Game game;
            game.Configure("ServerTimeConfig",
                           fmt::format(R"({{"Url": "{}", "RetryCount": 1}})", server.url()));
            game.Launch();
            game.RunFor(1);
            if (game.log.Contains("[Exception]")) throw Finding("an exception left a frame");
          }};
}

// Writes the bytes so that they can be pasted into a test as a C++ literal.
std::string Escaped(std::string_view bytes) {
  std::string text;
  // Unsigned, or bytes from 0x80 up could turn negative and miss both the range test and the two
  // hex digits.
  for (const unsigned char byte : bytes) {
    if (byte == '"' || byte == '\\') {
      text += '\\';
      text += static_cast<char>(byte);
    } else if (byte < 0x20 || byte >= 0x7f) {
      // A hex escape swallows every hex digit after it, so the literal is closed and reopened:
      // byte 1 before an "a" gives \x01""a and not \x01a.
      text += fmt::format("\\x{:02x}\"\"", byte);
    } else {
      text += static_cast<char>(byte);
    }
  }
  return text;
}

// Runs as a signal handler in the middle of anything, so it keeps to write and _exit, which are
// allowed there. _exit skips destructors, and the status 3 tells a hang from findings, which give
// 1.
void OnHang(int) {
  constexpr char kLine[] = "Hung; the input is in fuzz-last-input\n";
  [[maybe_unused]] const auto written = write(2, kLine, sizeof kLine - 1);
  _exit(3);
}

int Fuzz(const Reader& reader, int runs, std::uint64_t seed) {
  Mutator mutate(seed);
  std::signal(SIGALRM, OnHang);
  int findings = 0;
  for (int run = 0; run < runs; ++run) {
    // Takes the seeds in turn, so each gets about the same number of runs.
    const std::string input = mutate(reader.seeds[run % reader.seeds.size()]);
    std::ofstream(kLastInput, std::ios::binary) << input;
    // Started anew for each input and cancelled below, also after an exception, so the limit holds
    // for one read and not for the whole run.
    alarm(kSecondsUntilHung);
    try {
      reader.read(input);
    } catch (const std::exception& error) {
      ++findings;
      fmt::print("{}: \"{}\"\n", error.what(), Escaped(input));
    }
    alarm(0);
  }
  fmt::print("{} runs, {} findings\n", runs, findings);
  return findings == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) {
  using namespace tessera;
  std::string name = "savedata";
  int runs = 2000;
  std::uint64_t seed = 1;
  CLI::App app("Fuzzes the readers of saved games, preferences, caches, levels and time replies.");
  // The names must match the keys of the map below, whose lookup throws for any other.
  app.add_option("--reader", name)
      ->check(CLI::IsMember({"savedata", "game", "levels", "cache", "preferences", "time"}));
  app.add_option("--runs", runs);
  app.add_option("--seed", seed);
  std::string replayed;
  app.add_option("--input", replayed, "Reads this file once instead, as fuzz-last-input");
  CLI11_PARSE(app, argc, argv);

  // Comes before the readers, as LevelsReader uses the current resources while it collects its
  // seeds.
  engine::Resources resources(engine::AssetsFolder());
  const engine::LogSink quiet{[](engine::LogLevel, std::string_view) {}};
  const engine::TemporaryFolder folder;
  // Holds functions and not readers, so that only the chosen one does the work of building its
  // seeds.
  const std::map<std::string, std::function<Reader()>> readers{{"savedata", SavedataReader},
                                                               {"game", GameReader},
                                                               {"levels", LevelsReader},
                                                               {"cache", CacheReader},
                                                               {"time", TimeReader},
                                                               {"preferences", [&] { return PreferencesReader(folder.path()); }}};
  const Reader reader = readers.at(name)();
  if (!replayed.empty()) {
    std::ifstream file(replayed, std::ios::binary);
    // Neither alarm nor catch is in place here, so a debugger can stop at the throw and take its
    // time.
    reader.read({std::istreambuf_iterator<char>(file), {}});
    return 0;
  }
  return Fuzz(reader, runs, seed);
}
