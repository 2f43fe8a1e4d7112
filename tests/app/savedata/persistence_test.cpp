/*
 * Stored savedata text is read back under many conditions, and the running game is watched for the
 * moments when it writes. The read tests put text straight into the preferences and read it with a
 * migrating service, or use the plain file services for contrast. The write tests launch the game,
 * change one field in memory and ask whether the stored copy has followed.
 */
#include "app/savedata/savedata_storage.h"
#include "support/game/game.h"

namespace tessera {
namespace {

using namespace testing;

class SavedataReadTest : public Test {
 protected:
  // The service is built anew for each call, so nothing but the preferences carries over from one
  // read to the next.
  Shared<Savedata> Read(std::string stored) {
    preferences.SetString("Savedata", std::move(stored));
    return LockerSavedataReadService(Migrator(), 1, std::make_shared<SavedataJsonSerializer>(),
                                     std::make_shared<SavedataFactory>())
        .Read();
  }

  PreferenceStore preferences;
  LogCapture log;
};

// A missing version counts like version 0. The lasting offset is 101 minus the level: 101 - 250 =
// -149 and 101 - 102 = -1. Level 101 itself and documents already at version 1 keep zero offsets.
TEST_F(SavedataReadTest, OnlyAnOldGameBeyondTheOldLevelsIsMigrated) {
  const struct {
    const char* version;
    int level, lasting, temporary;
  } cases[] = {{"", 250, -149, -41},
               {R"("version":0,)", 102, -1, -94},
               {"", 101, 0, 0},
               {R"("version":1,)", 250, 0, 0}};
  for (const auto& [version, level, lasting, temporary] : cases) {
    // Doubled braces stand for single ones. The version part brings its own comma, so leaving it
    // out still gives valid JSON, such as {"data":{"game":{"level":{"id":250}}}}.
    const auto savedata =
        Read(fmt::format(R"({{{}"data":{{"game":{{"level":{{"id":{}}}}}}}}})", version, level));
    EXPECT_EQ(savedata->version, 1);
    EXPECT_EQ(savedata->data.game->level->id, level);
    EXPECT_EQ(savedata->data.game->newLevelsContentOffset, lasting);
    EXPECT_EQ(savedata->data.game->temporaryCurrentLevelContentOffset, temporary);
  }
}

TEST_F(SavedataReadTest, AGameThatIsMissingIsANewOneBesideTheRest) {
  // The unknown "$type" is skipped and the null "iap" becomes a default object, both without an
  // error in the log.
  const auto savedata = Read(R"({"$type":"X","data":{"iap":null,"rateUs":{"isRated":true}}})");
  EXPECT_TRUE(savedata->data.rateUs.isRated);
  EXPECT_TRUE(savedata->data.iap);
  EXPECT_EQ(savedata->data.game->boosters.hint.count, 3);
  EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SavedataReadTest, EachUnreadableTextIsKeptOnceAndANewGameStarts) {
  const std::vector<std::string> texts{"{\"data\":",
                                       "",
                                       "null",
                                       "[]",
                                       R"({"version":"one"})",
                                       R"({"data":{"game":{"level":{"id":3000000000}}}})",
                                       R"({"data":{"game":{"level":{"id":0}}}})",
                                       R"({"data":{"game":{"level":{"id":2147483647}}}})",
                                       R"({"data":{"game":{"newLevelsContentOffset":3e9}}})",
                                       R"({"data":{"ads":{"adPlacements":[null]}}})"};
  for (const std::string& text : texts) {
    log.Clear();
    Read(text);
    // This is the second read of the same text, so it must fail again without adding another copy.
    // A joker count of 2 is that of a new game.
    EXPECT_EQ(Read(text)->data.game->boosters.joker.count, 2) << text;
    EXPECT_TRUE(log.Contains("[LockerSavedataReadService] Exception Message: ")) << text;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Copies are numbered from 1 in the order in which the texts first failed, so "null", the
    // third text, lies under "Savedata.unreadable-3". A duplicate would shift the later numbers.
    EXPECT_EQ(preferences.Find(fmt::format("Savedata.unreadable-{}", i + 1)), texts[i]);
  }
}

TEST_F(SavedataReadTest, ThePlainServicesStoreADocumentAsItIs) {
  // With nothing stored, this service leaves the game empty, where the migrating one would create
  // it.
  EXPECT_FALSE(FileSavedataReadService().Read()->data.game);

  const auto old = SavedataExtensions::CreateNewSavedata();
  old->data.game->level->id = 250;
  FileSavedataWriteService().Write(*old);
  const auto read = FileSavedataReadService().Read();
  EXPECT_EQ(read->data.game->level->id, 250);
  // The migrating service would give an unversioned document at level 250 an offset of -149.
  EXPECT_EQ(read->data.game->newLevelsContentOffset, 0);
}

class SavedataWriteTest : public GameFixture {
 protected:
  // Past the writes of the start-up. Nothing in the game changes this field.
  void LaunchAndChange() {
    Launch();
    RunFor(4);
    savedata().data.cheats.useLocalTime = true;
  }

  // Looks at the stored copy, not at the document in memory, so it turns true only after a write.
  bool isStored() const { return StoredSavedata().data.cheats.useLocalTime; }
};

TEST_F(SavedataWriteTest, ARequestStoresTheWholeDocumentInItsFrame) {
  LaunchAndChange();
  Step();
  // A frame without a request writes nothing, which ties the write below to the request.
  EXPECT_FALSE(isStored());
  context().isSavedataWrite(true);
  Step();
  EXPECT_EQ(preferences.Find("Savedata"), SavedataJsonSerializer().Serialize(savedata()));
  EXPECT_EQ(StoredSavedata().version, 1);
}

TEST_F(SavedataWriteTest, LosingFocusAndClosingSaveWithoutAnotherFrame) {
  LaunchAndChange();
  SetFocused(false);
  // No Step comes before this check, so the write must happen inside the focus change.
  EXPECT_TRUE(isStored());

  // Still without focus, so the app already counts as paused.
  savedata().data.cheats.useLocalTime = false;
  Quit();
  EXPECT_FALSE(isStored());
}

TEST_F(SavedataWriteTest, WithoutItsConfigurationItSavesEveryFifteenSeconds) {
  resources.Override("config/SavedataConfig.json", std::nullopt);
  LaunchAndChange();
  EXPECT_THAT(log.errors(), Contains(HasSubstr("SavedataConfig")));
  // 4 s in LaunchAndChange and 10 s here make 14 s, just short of the interval. The next 1.5 s
  // pass it.
  RunFor(10);
  EXPECT_FALSE(isStored());
  RunFor(1.5);
  EXPECT_TRUE(isStored());

  savedata().data.cheats.useLocalTime = false;
  // A full interval contains a save wherever in it the change was made.
  RunFor(15);
  EXPECT_FALSE(isStored());
}

}  // namespace
}  // namespace tessera
