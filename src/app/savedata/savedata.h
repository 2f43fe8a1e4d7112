// The saved game: one tree of records, stored as JSON with the fields in the order listed. Features
// change it in place. The records that components point at are shared, so a component never
// dangles when its record is replaced.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/savedata/game_savedata.h"
#include "engine/core/date_time.h"
#include "engine/core/fields.h"

namespace tessera {

struct IapSavedata {
  std::vector<int> boughtIapIds;

  void Fields(engine::FieldList& field) { field("boughtIapIds", boughtIapIds); }
};

struct SettingsSavedata {
  bool musicEnabled = true;
  bool soundsEnabled = true;
  bool hapticEnabled = true;

  void Fields(engine::FieldList& field) {
    field("musicEnabled", musicEnabled);
    field("soundsEnabled", soundsEnabled);
    field("hapticEnabled", hapticEnabled);
  }
};

struct CheatsSavedata {
  bool useLocalTime = false;

  void Fields(engine::FieldList& field) { field("useLocalTime", useLocalTime); }
};

struct SessionSavedata {
  // How often the app has been started.
  int currentSession = 0;

  void Fields(engine::FieldList& field) { field("currentSession", currentSession); }
};

struct StatsSavedata {
  SessionSavedata session;

  void Fields(engine::FieldList& field) { field("session", session); }
};

struct AdPlacementSavedata {
  std::optional<std::string> name;
  int watchedAdsCount = 0;

  void Fields(engine::FieldList& field) {
    field("name", name);
    field("watchedAdsCount", watchedAdsCount);
  }
};

struct AdsSavedata {
  std::vector<AdPlacementSavedata> adPlacements;

  void Fields(engine::FieldList& field) { field("adPlacements", adPlacements); }
};

struct RateUsSavedata {
  bool isRated = false;

  void Fields(engine::FieldList& field) { field("isRated", isRated); }
};

struct ResetDailySavedata {
  engine::DateTime lastResetDate;

  void Fields(engine::FieldList& field) { field("lastResetDate", lastResetDate); }
};

struct SavedataData {
  std::shared_ptr<IapSavedata> iap = std::make_shared<IapSavedata>();
  SettingsSavedata settings;
  CheatsSavedata cheats;
  StatsSavedata stats;
  std::shared_ptr<AdsSavedata> ads = std::make_shared<AdsSavedata>();
  RateUsSavedata rateUs;
  ResetDailySavedata resetDaily;
  // Null until it is read or the factory makes it.
  std::shared_ptr<GameSavedata> game;

  void Fields(engine::FieldList& field) {
    field("iap", iap);
    field("settings", settings);
    field("cheats", cheats);
    field("stats", stats);
    field("ads", ads);
    field("rateUs", rateUs);
    field("resetDaily", resetDaily);
    field("game", game);
  }
};

struct Savedata {
  // Unused; stored games carry it.
  std::string guid = "00000000-0000-0000-0000-000000000000";
  int version = 0;
  SavedataData data;

  void Fields(engine::FieldList& field) {
    field("guid", guid);
    field("version", version);
    field("data", data);
  }
};

}  // namespace tessera
