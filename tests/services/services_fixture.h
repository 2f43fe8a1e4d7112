// The whole game on a data folder, so that a test can read what the outside services were sent.
#pragma once

#include <string>
#include <vector>

#include "support/engine/folders.h"
#include "support/game/game.h"

namespace tessera {

class ServicesFixture : private TemporaryFolder, public GameFixture {
 protected:
  ServicesFixture() : GameFixture({.dataFolder = TemporaryFolder::path()}) {}

  void SetServices(std::string json) { Configure("LocalServices", std::move(json)); }

  // The reports since the last call, each as "service event name=value ...".
  std::vector<std::string> TakeReports();

  std::filesystem::path eventsFile() const { return TemporaryFolder::path() / "events.jsonl"; }
};

}  // namespace tessera
