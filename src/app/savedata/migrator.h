// Brings the JSON tree of a game that an older version stored up to date.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/json.h"

namespace tessera {

class IMigration {
 public:
  virtual ~IMigration() = default;

  // It runs for documents of this version and older ones.
  virtual int targetVersion() const = 0;
  virtual void Migrate(engine::Json& json) const = 0;
};

class Migrator {
 public:
  Migrator();

  // Throws `engine::JsonError` for a value that a migration cannot read.
  void Migrate(int version, engine::Json& json) const;

 private:
  std::vector<std::unique_ptr<IMigration>> _migrations;
};

}  // namespace tessera
