/*
 * Moves the saved game between memory and one text in the preference store. Reading parses the
 * text to a tree, migrates that, turns it into records and checks the level id; a failure in any
 * of these steps ends in a new game. Reader and writer share one key, so each write replaces the
 * text that the next start will read.
 */
#include "app/savedata/savedata_storage.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/util/debug.h"
#include "app/util/json_serializer.h"
#include "app/util/preferences.h"

namespace tessera {
namespace {

constexpr std::string_view kKey = LockerSavedataWriteService::SavedataKey;

void KeepUnreadable(const std::string& text) {
  // Stops at the first free number, or earlier if a copy holds the same text. With a different
  // text under 1 and nothing under 2, the copy goes to 2; reading the same broken text again adds
  // nothing.
  for (int number = 1;; ++number) {
    const std::string key = fmt::format("{}.unreadable-{}", kKey, number);
    if (!Preferences::Has(key)) return Preferences::Set(key, text);
    if (Preferences::TryGet(key) == text) return;
  }
}

// Any other id would count as the tutorial and have no cards, or have no level after it.
void RequirePlayableLevel(const Savedata& savedata) {
  // A document without a game passes, because `Read` fills it in afterwards.
  if (!savedata.data.game) return;
  const int id = savedata.data.game->level->id;
  if (id < 1 || id == std::numeric_limits<int>::max()) {
    throw std::out_of_range(fmt::format("the level id {} is out of range", id));
  }
}

}  // namespace

std::string SavedataJsonSerializer::Serialize(const Savedata& savedata) const {
  return JsonSerializer::Serialize(savedata);
}

std::shared_ptr<Savedata> SavedataJsonSerializer::Deserialize(std::string_view json) const {
  return JsonSerializer::Deserialize<std::shared_ptr<Savedata>>(json);
}

LockerSavedataReadService::LockerSavedataReadService(
    Migrator migrator, int actualVersion, std::shared_ptr<const ISavedataSerializer> serializer,
    std::shared_ptr<const ISavedataFactory> savedataFactory)
    : _migrator(std::move(migrator)),
      _actualVersion(actualVersion),
      _serializer(std::move(serializer)),
      _savedataFactory(std::move(savedataFactory)) {}

std::shared_ptr<Savedata> LockerSavedataReadService::Read() const {
  std::shared_ptr<Savedata> savedata = ReadStored();
  if (!savedata) savedata = _savedataFactory->CreateNewSavedata();
  // Only the game is taken from the factory here; settings, purchases and the other stored records
  // survive.
  if (!savedata->data.game) savedata->data.game = _savedataFactory->CreateNewSavedata()->data.game;
  // Set after the migrations, which need the stored number. Once version 1 is written,
  // `Migration_0` with its target of 0 is skipped; running it again would compute the offsets anew
  // from a later level id.
  savedata->version = _actualVersion;
  return savedata;
}

std::shared_ptr<Savedata> LockerSavedataReadService::ReadStored() const {
  const std::optional<std::string> text = Preferences::TryGet(kKey);
  if (!text) return nullptr;
  try {
    return Parse(*text);
  } catch (const std::exception& error) {
    Debug::Error("[LockerSavedataReadService] Exception Message: {}", error.what());
    // The copy has to be made before returning, since the new game will be written under the same
    // key and replace the text.
    KeepUnreadable(*text);
    return nullptr;
  }
}

std::shared_ptr<Savedata> LockerSavedataReadService::Parse(std::string_view text) const {
  const std::shared_ptr<engine::Json> tree = engine::ParseJson(text);
  // A document without a version counts as version 0, so `Migration_0` runs on it.
  const int version = tree->contains("version") ? engine::FromJson<int>(tree->at("version")) : 0;
  _migrator.Migrate(version, *tree);
  // Migrations work on the raw tree, so they must finish before the records are built. The
  // serializer takes text, hence the dump.
  std::shared_ptr<Savedata> savedata = _serializer->Deserialize(tree->dump());
  RequirePlayableLevel(*savedata);
  return savedata;
}

void LockerSavedataWriteService::Write(const Savedata& savedata) const {
  Preferences::Set(SavedataKey, _serializer->Serialize(savedata));
}

std::shared_ptr<Savedata> FileSavedataReadService::Read() const {
  const std::optional<std::string> text = Preferences::TryGet(kKey);
  return text ? SavedataJsonSerializer().Deserialize(*text) : std::make_shared<Savedata>();
}

void FileSavedataWriteService::Write(const Savedata& savedata) const {
  Preferences::Set(SavedataKey, JsonSerializer::Serialize(savedata));
}

}  // namespace tessera
