// The saved game's way into and out of the preference store, where it is one JSON text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/savedata/migrator.h"
#include "app/savedata/savedata_factory.h"

namespace tessera {

inline constexpr int kSavedataVersion = 1;

class ISavedataSerializer {
 public:
  virtual ~ISavedataSerializer() = default;
  virtual std::string Serialize(const Savedata& savedata) const = 0;
  virtual std::shared_ptr<Savedata> Deserialize(std::string_view json) const = 0;
};

class SavedataJsonSerializer final : public ISavedataSerializer {
 public:
  std::string Serialize(const Savedata& savedata) const override;
  std::shared_ptr<Savedata> Deserialize(std::string_view json) const override;
};

class ISavedataReadService {
 public:
  virtual ~ISavedataReadService() = default;
  virtual std::shared_ptr<Savedata> Read() const = 0;
};

class ISavedataWriteService {
 public:
  virtual ~ISavedataWriteService() = default;
  virtual void Write(const Savedata& savedata) const = 0;
};

// Always yields a complete document of the current version. A text that it cannot read gives way to
// a new game, once it has been copied to "Savedata.unreadable-1", or the next free number.
class LockerSavedataReadService final : public ISavedataReadService {
 public:
  LockerSavedataReadService(Migrator migrator, int actualVersion,
                            std::shared_ptr<const ISavedataSerializer> serializer,
                            std::shared_ptr<const ISavedataFactory> savedataFactory);

  std::shared_ptr<Savedata> Read() const override;

 private:
  // Null when nothing readable is stored.
  std::shared_ptr<Savedata> ReadStored() const;
  std::shared_ptr<Savedata> Parse(std::string_view text) const;

  Migrator _migrator;
  int _actualVersion;
  std::shared_ptr<const ISavedataSerializer> _serializer;
  std::shared_ptr<const ISavedataFactory> _savedataFactory;
};

class LockerSavedataWriteService final : public ISavedataWriteService {
 public:
  static constexpr std::string_view SavedataKey = "Savedata";

  explicit LockerSavedataWriteService(std::shared_ptr<const ISavedataSerializer> serializer)
      : _serializer(std::move(serializer)) {}

  void Write(const Savedata& savedata) const override;

 private:
  std::shared_ptr<const ISavedataSerializer> _serializer;
};

// A plainer pair, which the game does not use. It neither migrates nor repairs: an unreadable text
// throws, and a missing one gives a document without a game.
class FileSavedataReadService final : public ISavedataReadService {
 public:
  std::shared_ptr<Savedata> Read() const override;
};

class FileSavedataWriteService final : public ISavedataWriteService {
 public:
  static constexpr std::string_view SavedataKey = LockerSavedataWriteService::SavedataKey;

  void Write(const Savedata& savedata) const override;
};

}  // namespace tessera
