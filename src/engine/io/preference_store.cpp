/*
 * Keeps preferences in a map in memory and mirrors them to a SQLite file. Opening reads the whole
 * table into the map, and lookups are answered from there. Changes touch the map and note their
 * keys; `Save` writes just those keys in one transaction and forgets them once it has succeeded.
 * The kind of database error decides whether opening sets the file aside or gives up.
 */
#include "engine/io/preference_store.h"

#include <cerrno>
#include <charconv>
#include <stdexcept>

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

// Copies the message and both codes at once, since the next call on the connection may overwrite
// them and closing it ends them.
class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(sqlite3* database)
      : std::runtime_error(sqlite3_errmsg(database)),
        _code(sqlite3_errcode(database)),
        _systemError(sqlite3_system_errno(database)) {}

  // The plain error is what a database with other tables than ours gives.
  bool isDamage() const {
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_ERROR;
  }
  // Opening a sound file needs room too, for its shared memory.
  bool isDiskFull() const {
    return _code == SQLITE_FULL || (_code == SQLITE_IOERR && _systemError == ENOSPC);
  }

 private:
  int _code;
  int _systemError;
};

// Owns one prepared statement from its construction to its end. The connection must outlive it.
class Statement {
 public:
  // The arguments are borrowed.
  Statement(sqlite3* database, const char* sql,
            std::initializer_list<std::string_view> arguments = {})
      : _database(database) {
    // On failure SQLite leaves `_statement` null, so the throw leaks nothing although the
    // destructor does not run.
    if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) {
      throw DatabaseError(database);
    }
    // SQLite numbers parameters from 1, hence the increment before use. The null destructor
    // argument means that SQLite does not copy the text, which must therefore stay alive until the
    // last `Step`.
    for (int index = 0; const std::string_view text : arguments) {
      sqlite3_bind_text64(_statement, ++index, text.data(), text.size(), nullptr, SQLITE_UTF8);
    }
  }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Whether there is a row to read.
  bool Step() {
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(_database);
    return result == SQLITE_ROW;
  }

  // SQLite gives a null pointer for an empty value as well as for NULL, and both become an empty
  // string. The explicit length keeps zero bytes inside a value.
  std::string Column(int index) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, index)) : std::string();
  }

 private:
  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

// Returns the file's new name. Its journals go with it, since they may hold the latest values.
std::string SetAside(const std::filesystem::path& file) {
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}.damaged-{}", file.string(), number);
    // Files set aside earlier are kept: if "damaged-1" exists, the new one becomes "damaged-2".
    if (std::filesystem::exists(aside)) continue;
    std::filesystem::rename(file, aside);
    for (const char* suffix : {"-wal", "-shm"}) {
      std::error_code missing;
      std::filesystem::rename(file.string() + suffix, aside + suffix, missing);
    }
    return aside;
  }
}

}  // namespace

// The open connection to the database file. Its constructor either succeeds with everything read
// or throws and closes the connection.
class PreferenceFile {
 public:
  // Reads every value into `values`.
  PreferenceFile(const std::filesystem::path& file, Values& values) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // SQLite usually returns a handle even when opening fails, so it is owned before the result is
    // checked. The error is built from it before unwinding closes it.
    _database.reset(database);
    if (result != SQLITE_OK) throw DatabaseError(database);

    // A file that turns out to be damaged is closed exactly as it was found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // With a write-ahead log this is atomic even across a power cut, and no save waits for the
    // disk.
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
    // SQLite reads the file lazily, so damage may first show in these statements rather than in
    // `sqlite3_open`.
    Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // Rows are gathered here first, so a file that fails halfway leaves `values` untouched for the
    // second attempt on a new file.
    Values stored;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();) {
      stored.emplace(rows.Column(0), rows.Column(1));
    }
    values = std::move(stored);
    // Everything has been read, so closing may again move the log's contents into the main file.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  // A key without a value is deleted.
  void Write(const Keys& keys, const Values& values) {
    try {
      // Takes the write lock at the start, so a competing writer shows before anything is changed.
      Run("BEGIN IMMEDIATE");
      for (const std::string& key : keys) {
        if (const auto found = values.find(key); found != values.end()) {
          Run("REPLACE INTO preferences(key, value) VALUES (?, ?)", {key, found->second});
        } else {
          Run("DELETE FROM preferences WHERE key = ?", {key});
        }
      }
      Run("COMMIT");
    } catch (const DatabaseError&) {
      // Called directly, not through `Run`, so that a failing rollback cannot replace the first
      // error. It does fail if `BEGIN` was what went wrong, and that is ignored.
      sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  void Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
    // One step is enough for the statements passed here, whose rows, if there are any, are not
    // needed. The temporary is finalised at the end of the line, while the arguments are still
    // alive.
    Statement(_database.get(), sql, arguments).Step();
  }

  // `sqlite3_close` refuses while a statement is open, so each `Statement` must be gone before
  // this is released.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _database{nullptr, sqlite3_close};
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& file) {
  try {
    _file = std::make_unique<PreferenceFile>(file, _values);
  } catch (const DatabaseError& error) {
    // The file is sound, and setting it aside would lose the saved game.
    if (error.isDiskFull()) {
      throw std::runtime_error(
          fmt::format("Cannot open {} because the disk is full: free some space on it, then start "
                      "the game again.",
                      file.string()));
    }
    // What is left is a file that cannot be reached or used just now, for example for lack of
    // permission.
    if (!error.isDamage()) {
      throw std::runtime_error(
          fmt::format("Cannot open {} ({}). Move it out of the way, or name another folder with "
                      "--data-dir.",
                      file.string(), error.what()));
    }
    Log::Error("[Preferences] The store is damaged ({}); it is kept as {}", error.what(),
               SetAside(file));
    // The failed connection is closed and the old file renamed by now, so this creates an empty
    // store under the same path. An error here is not caught again and leaves the constructor.
    _file = std::make_unique<PreferenceFile>(file, _values);
  }
}

PreferenceStore::~PreferenceStore() { Save(); }

std::optional<std::string> PreferenceStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return Find(key).value_or(std::string(fallback));
}

// The whole text must be a number that fits. A missing key gives empty text, "12a" stops before
// the end and "99999999999" overflows, so each of them yields `fallback`.
int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const std::string text = GetString(key);
  const char* const end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? value : fallback;
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
  const auto [entry, isNew] = _values.try_emplace(std::string(key));
  // `isNew` matters for an empty value: the fresh entry already equals it but still has to be
  // saved. Setting the value that is already there causes no write.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  _unsavedKeys.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
  // `Write` will not find the noted key in `_values` and so deletes its row. Deleting an unknown
  // key notes nothing.
  if (_values.erase(std::string(key)) > 0) _unsavedKeys.emplace(key);
}

void PreferenceStore::DeleteAll() {
  // The keys are noted before the map is cleared, since afterwards nothing would tell which rows
  // to delete.
  for (const auto& [key, value] : _values) _unsavedKeys.insert(key);
  _values.clear();
}

bool PreferenceStore::Save() {
  try {
    // A store that lives in memory has no file, so it skips the write and still reports success.
    if (_file && !_unsavedKeys.empty()) _file->Write(_unsavedKeys, _values);
  } catch (const DatabaseError& error) {
    Log::Error("[Preferences] Could not save: {}",
               error.isDiskFull() ? "the disk is full" : error.what());
    // The noted keys stay, so the next call writes them again together with any newer ones.
    return false;
  }
  _unsavedKeys.clear();
  return true;
}

}  // namespace engine
