/*
 * Checks how PreferenceStore keeps values in an SQLite file through saves, refused writes, damage
 * and a full disk. Tests write through one store and read through another on the same path, so
 * what they see has come from the file. Failures are caused from outside the store: RunSql plants
 * a trigger, junk bytes take the file's place, and Disk puts itself between SQLite and the real
 * files.
 */
#include "engine/io/preference_store.h"

#include <cerrno>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "support/engine/folders.h"
#include "support/engine/log_capture.h"

namespace engine {
namespace {

class PreferenceStoreTest : public testing::Test {
 protected:
  // Uses a connection of its own, so a test can alter the database while a store has it open.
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

// While full, every file that SQLite opens during its life acts as on a disk without room:
// writing fails, and so does making room for the shared memory beside a database.
class Disk {
 public:
  // Copies SQLite's default file system, replaces its Open and registers the copy as the new
  // default, so stores opened from now on use it without being told.
  Disk() {
    _real = sqlite3_vfs_find(nullptr);
    _vfs = *_real;
    _vfs.zName = "fillable";
    _vfs.xOpen = Open;
    sqlite3_vfs_register(&_vfs, 1);
  }
  ~Disk() {
    sqlite3_vfs_unregister(&_vfs);
    // The flag is static and would otherwise outlast this Disk.
    _full = false;
  }
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;

  void full(bool value) { _full = value; }

 private:
  // A kind of file's own methods, and ours in their place.
  struct Methods {
    // Must stay the first member: SQLite holds a pointer to it, which RealOf casts back to the
    // whole Methods.
    sqlite3_io_methods ours;
    const sqlite3_io_methods* real;
  };
  static const sqlite3_io_methods& RealOf(sqlite3_file* file) {
    return *reinterpret_cast<const Methods*>(file->pMethods)->real;
  }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
    const int result = _real->xOpen(_real, name, file, flags, out);
    if (result != SQLITE_OK || !file->pMethods) return result;
    // Keyed by the real table, so files of one kind share an entry. Nodes of a std::map do not
    // move, so the pointers given to SQLite stay valid as more kinds are added.
    const auto [entry, isNew] = _methods.try_emplace(file->pMethods);
    Methods& methods = entry->second;
    if (isNew) {
      methods = {*file->pMethods, file->pMethods};
      methods.ours.xWrite = Write;
      // A kind without shared memory has null here and must keep it.
      if (methods.ours.xShmMap) methods.ours.xShmMap = ShmMap;
    }
    file->pMethods = &methods.ours;
    return result;
  }

  static int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    if (!_full) return RealOf(file).xWrite(file, data, size, offset);
    errno = ENOSPC;
    return SQLITE_FULL;
  }

  static int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
    // Memory that exists is still mapped on a full disk, as that takes no room. It fails only if
    // SQLite asked for more and got null.
    const int mapped = RealOf(file).xShmMap(file, page, size, extend && !_full, memory);
    if (mapped != SQLITE_OK || *memory || !extend) return mapped;
    errno = ENOSPC;
    return SQLITE_IOERR_SHMSIZE;
  }

  // Static because SQLite calls the functions above through plain pointers, with no Disk to reach.
  static inline sqlite3_vfs* _real = nullptr;
  static inline std::map<const sqlite3_io_methods*, Methods> _methods;
  static inline bool _full = false;
  sqlite3_vfs _vfs{};
};

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnSave) {
  // A quote, a null byte and a byte that UTF-8 never uses: each must survive the way into the
  // database and back.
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

// The trigger refuses only b, yet a must stay 1 as well, since a save is all or nothing. The last
// Save is given no new values, so the store must have kept the refused ones.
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
  // The journal may hold the latest values, so it goes with its file.
  std::ofstream(file.string() + "-wal") << std::string(40, 'w');
  for (const int size : {500, 600}) {
    std::ofstream(file) << std::string(size, 'x');
    // Without a call to Save, the value reaches the file when the temporary store is destroyed.
    PreferenceStore(file).SetInt("size", size);
    EXPECT_EQ(PreferenceStore(file).GetInt("size"), size);
  }
  EXPECT_EQ(file_size(folder.path() / "preferences.db.damaged-1"), 500u);
  EXPECT_EQ(file_size(folder.path() / "preferences.db.damaged-2"), 600u);
  EXPECT_EQ(file_size(folder.path() / "preferences.db.damaged-1-wal"), 40u);
  EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeOpenedIsLeftAloneWithWordOfWhatToDo) {
  create_directory(file);
  EXPECT_THAT([&] { PreferenceStore{file}; },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--data-dir")));
  EXPECT_TRUE(is_directory(file));
}

// The saved game is sound, and moving it away would lose it.
TEST_F(PreferenceStoreTest, OnAFullDiskTheSavedValuesStayAndTheStoreSaysWhatToDo) {
  Disk disk;
  const auto stored = [&] { return PreferenceStore(file).GetInt("level"); };
  {
    PreferenceStore store(file);
    store.SetInt("level", 7);
    store.Save();
    disk.full(true);
    store.SetInt("level", 8);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("Could not save: the disk is full"));
    EXPECT_EQ(stored(), 7);
    // Room must be back before the store leaves its scope, because its destructor then writes the
    // 8 that Save could not.
    disk.full(false);
  }
  EXPECT_EQ(stored(), 8);

  disk.full(true);
  for (const auto& path : {file, folder.path() / "new.db"}) {
    EXPECT_THAT([&] { PreferenceStore{path}; },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("the disk is full: free some space"),
                                   testing::Not(testing::HasSubstr("out of the way")))))
        << path;
  }
  disk.full(false);
  EXPECT_EQ(stored(), 8);
  EXPECT_FALSE(exists(folder.path() / "preferences.db.damaged-1"));
}

}  // namespace
}  // namespace engine
