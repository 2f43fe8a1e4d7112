// Strings and integers by key, kept between runs. Changes can be read at once and reach the disk
// together, or not at all, on `Save`.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

class PreferenceFile;

class PreferenceStore : public Service<PreferenceStore> {
 public:
  // Lives in memory only.
  PreferenceStore();
  // A damaged file is set aside as "<file>.damaged-<n>", and the store starts empty. Throws if the
  // file is sound but cannot be opened, so that a saved game is never taken for missing.
  explicit PreferenceStore(const std::filesystem::path& file);
  // Saves.
  ~PreferenceStore();

  bool Has(std::string_view key) const { return _values.contains(key); }
  std::optional<std::string> Find(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // `fallback` also stands in for a value that is no integer.
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
  void Delete(std::string_view key);
  void DeleteAll();

  // A failure is logged, not thrown: the file keeps its earlier values, and the next call tries
  // again.
  bool Save();

 private:
  std::unique_ptr<PreferenceFile> _file;
  std::map<std::string, std::string, std::less<>> _values;
  std::set<std::string, std::less<>> _unsavedKeys;
};

}  // namespace engine
