#include "engine/io/preference_store.h"

#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "support/engine/folders.h"
#include "support/engine/log_capture.h"

namespace engine {
namespace {

class PreferenceStoreTest : public testing::Test {
 protected:
  void RunSql(const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "preferences.db";
  LogCapture log;
};

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnSave) {
  const std::string awkward("a'\0\xff", 4);
  PreferenceStore store(file);
  store.SetString("text", awkward);
  store.SetString("empty", "");
  store.SetInt("number", -7);
  store.SetInt("gone", 1);
  EXPECT_FALSE(PreferenceStore(file).Has("text"));

  store.Save();
  store.Delete("gone");
  store.Save();

  const PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetString("text"), awkward);
  EXPECT_EQ(reopened.Find("empty"), "");
  EXPECT_EQ(reopened.GetInt("number"), -7);
  EXPECT_EQ(reopened.GetInt("text", 3), 3);
  EXPECT_FALSE(reopened.Has("gone"));
}

TEST_F(PreferenceStoreTest, AFailedSaveChangesNothingAndIsTriedAgain) {
  PreferenceStore store(file);
  store.SetInt("a", 1);
  store.Save();
  RunSql(
      "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN new.key = 'b' "
      "BEGIN SELECT RAISE(ABORT, 'no room'); END");

  store.SetInt("a", 2);
  store.SetInt("b", 2);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("no room"));
  EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);

  RunSql("DROP TRIGGER refuse");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(file).GetInt("a"), 2);
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsSetAsideAndTheStoreWorks) {
  for (const int size : {500, 600}) {
    std::ofstream(file) << std::string(size, 'x');
    PreferenceStore(file).SetInt("size", size);
    EXPECT_EQ(PreferenceStore(file).GetInt("size"), size);
  }
  EXPECT_EQ(file_size(folder.path() / "preferences.db.damaged-1"), 500u);
  EXPECT_EQ(file_size(folder.path() / "preferences.db.damaged-2"), 600u);
  EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeOpenedIsLeftAloneWithWordOfWhatToDo) {
  create_directory(file);
  EXPECT_THAT([&] { PreferenceStore{file}; },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--data-dir")));
  EXPECT_TRUE(is_directory(file));
}

}  // namespace
}  // namespace engine
