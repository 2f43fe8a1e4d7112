/*
 * Finds, reads and lists asset files below one folder, with overrides in memory that take
 * precedence. An override with bytes stands in for a file, and one without bytes hides it. Reading
 * and listing both go through `HasFile`, so they agree on what exists.
 */
#include "engine/io/resources.h"

#include <fstream>
#include <set>

namespace engine {
namespace {

// A leading slash would make the path replace the folder when the two are joined. The test for
// ".." is on the text, so a name such as "a..b" is refused too.
bool StaysInsideFolder(std::string_view file) {
  return !file.starts_with('/') && file.find("..") == std::string_view::npos &&
         file.find("//") == std::string_view::npos && file.find('\0') == std::string_view::npos;
}

}  // namespace

bool Resources::HasFile(std::string_view file) const {
  if (const auto found = _overrides.find(file); found != _overrides.end()) {
    return found->second.has_value();
  }
  std::error_code ignored;
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  return StaysInsideFolder(file) && is_regular_file(_folder / file, ignored);
}

std::optional<std::string> Resources::ReadFile(std::string_view file) const {
  if (const auto found = _overrides.find(file); found != _overrides.end()) return found->second;
  if (!HasFile(file)) return std::nullopt;
  // Opened at its end, so that `tellg` gives the size.
  std::ifstream stream(_folder / file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  // Read in one piece at its exact size: assets keep their bytes, and a growing buffer would leave
  // up to half of them as slack.
  std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
  stream.seekg(0);
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::vector<std::string> Resources::ListFiles(std::string_view folder) const {
  // The set sorts the names and merges a file with its override.
  std::set<std::string> files;
  std::error_code ignored;
  // A folder that does not exist yields no entries here, and overrides can still fill the list.
  for (const auto& entry : std::filesystem::directory_iterator(_folder / folder, ignored)) {
    files.insert(folder / entry.path().filename());
  }
  for (const auto& [file, bytes] : _overrides) {
    // Takes direct children only: "text/a.txt" belongs to "text", but "text/more/b.txt" does not.
    if (std::filesystem::path(file).parent_path() == folder) files.insert(file);
  }
  // Drops subfolders and the files that an override hides.
  std::erase_if(files, [this](const std::string& file) { return !HasFile(file); });
  return {files.begin(), files.end()};
}

void Resources::Override(std::string file, std::optional<std::string> bytes) {
  _overrides.insert_or_assign(std::move(file), std::move(bytes));
}

Asset<TextAsset> TextAsset::Load(Resources& resources, std::string_view path) {
  // The path is relative to "text/", and a file that cannot be read gives a null asset.
  std::optional<std::string> bytes = resources.ReadFile("text/" + std::string(path));
  return bytes ? std::make_shared<TextAsset>(TextAsset{std::move(*bytes)}) : nullptr;
}

}  // namespace engine
