/*
 * Tests what happens before the first frame: reading the command line, locking the data folder and
 * opening the log file. Failures are expected as exceptions whose text tells the player what to
 * do, so the tests look for the advice in the message.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/host/command_line.h"
#include "engine/host/data_folder_lock.h"
#include "engine/host/log_file.h"
#include "engine/io/resources.h"
#include "support/engine/folders.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

CommandLine Parse(std::vector<const char*> arguments) {
  // The first argument is the program's own name, as in main, and is not read as an option.
  arguments.insert(arguments.begin(), "program");
  return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, TakesWhatIsGivenAndFindsTheRest) {
  const CommandLine given = Parse({"--size", "360x640", "--data-dir", "saves", "--verbose"});
  EXPECT_EQ(given.windowSize, Vec2i(360, 640));
  EXPECT_EQ(given.dataFolder, "saves");
  EXPECT_EQ(given.assetsFolder, AssetsFolder());
  EXPECT_TRUE(given.verbose);

  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Parse({}).dataFolder, "/data/tessera");
  // The environment belongs to the whole process, so the variable must not stay set for other
  // tests.
  unsetenv("XDG_DATA_HOME");

  // Help and version come back as text for the caller to print; parsing does not end the program.
  EXPECT_THAT(Parse({"--help"}).answer.value(), HasSubstr("--data-dir DIR"));
  EXPECT_THAT(Parse({"--version"}).answer.value(), testing::StartsWith("Tessera "));
}

TEST(CommandLine, AMistakeIsAnsweredWithWhatToDo) {
  // Each mistake is paired with a part of the advice it must bring. A size has to be two positive
  // numbers that fit, with nothing after them, and otherwise the answer shows an example.
  const std::pair<const char*, const char*> cases[] = {{"--colour", "--help"},
                                                       {"--size=540", "540x1080"},
                                                       {"--size=0x900", "540x1080"},
                                                       {"--size=540x1080px", "540x1080"},
                                                       {"--size=540x99999999999", "540x1080"},
                                                       {"--assets=/nowhere", "./run"}};
  for (const auto& mistake : cases) {
    EXPECT_THAT(
        [&] {
          Parse({"--data-dir=saves", mistake.first});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }

  // The folder exists and holds one of the assets, so the parser must look for the start scene
  // itself to notice that it is incomplete.
  const TemporaryFolder incomplete;
  std::ofstream(incomplete.path() / "palette.json") << "{}";
  const std::string assets = "--assets=" + incomplete.path().string();
  EXPECT_THAT(
      [&] {
        Parse({"--data-dir=saves", assets.c_str()});
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("lack templates/Scenes/Start.json")));
}

TEST(DataFolderLock, AdmitsOneGameAtATime) {
  const TemporaryFolder parent;
  // Neither "new" nor "saves" exists yet, so the lock has to create both.
  const auto lock = [&] { return DataFolderLock(parent.path() / "new/saves"); };
  {
    const DataFolderLock first = lock();
    EXPECT_THAT([&] { lock(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  }
  // The first lock ended with its block, so the folder is free again.
  EXPECT_NO_THROW(lock());
  // No folder can be made below /dev/null, which is not a folder, whatever rights the user has.
  EXPECT_THAT([] { DataFolderLock("/dev/null/saves"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot save")));
}

TEST(LogFile, KeepsTheLatestLinesWithoutMarkupAndWithinItsSize) {
  const TemporaryFolder folder;
  const LogFile log(folder.path() / "game.log", false);
  const std::string filler(LogFile::kLargestBytes / 100, '.');
  // A hundred lines of filler make up the largest size, so 350 are over three times as much and
  // the log has to drop old lines more than once.
  for (int line = 0; line < 350; ++line) Log::Info("{}", filler);
  Log::Info("<color=#00FF00>[Ads] 1 < 2</color> <color=");

  // Complete tags are removed, while a lone "<" and a tag that is never closed stay as text.
  EXPECT_THAT(Resources(folder.path()).ReadFile("game.log").value(),
              testing::EndsWith(" I [Ads] 1 < 2 <color=\n"));
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    bytes += file.file_size();
  }
  // The limit is for the folder as a whole, so older lines kept in another file count too.
  EXPECT_LE(bytes, 2 * LogFile::kLargestBytes);
}

}  // namespace
}  // namespace engine
