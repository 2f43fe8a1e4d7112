// The game's assets, by path. Loaded assets are shared and cached.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/service.h"

namespace engine {

class Resources;

// A kind of asset knows where its files lie and how to read one. `Load` returns null for a missing
// asset and throws for a damaged one.
template <class T>
concept AssetKind = requires(Resources& resources, std::string_view path) {
  { T::Load(resources, path) } -> std::convertible_to<std::shared_ptr<T>>;
};

template <class T>
using Asset = std::shared_ptr<T>;

// Calls `read`, putting the file's name before the message of whatever it throws.
template <class Read>
auto NamingFile(std::string_view file, Read read) {
  try {
    return read();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string(file) + ": " + error.what());
  }
}

class Resources : public Service<Resources> {
 public:
  explicit Resources(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // Null when there is no such asset.
  template <AssetKind T>
  Asset<T> Load(std::string_view path) {
    auto& loaded = _cache[typeid(T)];
    if (const auto found = loaded.find(path); found != loaded.end()) {
      return std::static_pointer_cast<T>(found->second);
    }
    Asset<T> asset = T::Load(*this, path);
    if (asset) loaded.emplace(path, asset);
    return asset;
  }

  // A file below the assets folder. Paths come from saved games too, so one that could leave the
  // folder counts as missing.
  std::optional<std::string> ReadFile(std::string_view file) const;
  bool HasFile(std::string_view file) const;
  // The files directly in a folder, sorted, as `ReadFile` takes them.
  std::vector<std::string> ListFiles(std::string_view folder) const;

  // An authored JSON file, read strictly; nothing when it is missing. Errors name the file.
  template <class T>
  std::optional<T> ReadRecord(std::string_view file) const {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return std::nullopt;
    return NamingFile(file, [&] { return FromJsonText<T>(*text, {.strict = true}); });
  }

  // Makes a file read as `bytes`, or as missing, whatever the folder holds.
  void Override(std::string file, std::optional<std::string> bytes);

  // Forgets the assets of one kind that nobody else holds.
  template <AssetKind T>
  void ReleaseUnused() {
    std::erase_if(_cache[typeid(T)],
                  [](const auto& entry) { return entry.second.use_count() == 1; });
  }

  const std::filesystem::path& folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
  std::map<std::string, std::optional<std::string>, std::less<>> _overrides;
  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> _cache;
};

// The bytes of the file "text/<path>".
struct TextAsset {
  static Asset<TextAsset> Load(Resources& resources, std::string_view path);

  std::string text;
};

// A field that holds an asset is written as the asset's path.
template <AssetKind T>
struct Codec<Asset<T>> {
  static void Read(const JsonReader& json, Asset<T>& asset) {
    asset = Resources::Current().Load<T>(json.AsString());
    if (!asset) json.Fail("there is no asset \"" + json.AsString() + "\"");
  }
};

}  // namespace engine
