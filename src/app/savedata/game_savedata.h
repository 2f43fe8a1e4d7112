// The player's progress and belongings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/savedata/level_savedata.h"
#include "engine/core/date_time.h"
#include "engine/core/fields.h"

namespace tessera {

// Holds the player's state as nested records with `GameSavedata` at the root. Each record names
// its members in `Fields`, and a parent's `Fields` passes its children on, so a new member is
// stored only once it is listed there. The string keys are the stored format: renaming one cuts it
// off from games already saved, and `Migration_0` looks up some of them by name. The initial
// values are those of a bare record; `CreateNewSavedata` raises some of them for a new player.
inline constexpr int kMaxExtraMovesAds = 9;
inline constexpr char kDefaultSkinName[] = "Default";

struct ExtraMovesSavedata {
  // Zero only in a bare record; a new player starts with `kMaxExtraMovesAds`.
  int adWatchCountAvailable = 0;
  // Unused; stored games carry it.
  engine::DateTime lastAdsRefillTime;

  void Fields(engine::FieldList& field) {
    field("adWatchCountAvailable", adWatchCountAvailable);
    field("lastAdsRefillTime", lastAdsRefillTime);
  }
};

struct NoAdsSavedata {
  engine::DateTime endTime;

  void Fields(engine::FieldList& field) { field("endTime", endTime); }
};

struct ShopSavedata {
  NoAdsSavedata noAds;

  void Fields(engine::FieldList& field) { field("noAds", noAds); }
};

struct CardSkinsSavedata {
  // A new record selects the default skin although `availableSkins` is still empty, so the
  // selected name need not be in that list.
  std::string selectedSkinName = kDefaultSkinName;
  std::vector<std::string> availableSkins;

  void Fields(engine::FieldList& field) {
    field("selectedSkinName", selectedSkinName);
    field("availableSkins", availableSkins);
  }
};

struct SkinsSavedata {
  CardSkinsSavedata cardSkins;

  void Fields(engine::FieldList& field) { field("cardSkins", cardSkins); }
};

struct TutorialSavedata {
  bool isActive = true;
  bool isMeetJokerShown = false;

  void Fields(engine::FieldList& field) {
    field("isActive", isActive);
    field("isMeetJokerShown", isMeetJokerShown);
  }
};

struct CurrencySavedata {
  double coins = 0;
  // Unused; stored games carry it.
  double lifes = 0;

  void Fields(engine::FieldList& field) {
    field("coins", coins);
    field("lifes", lifes);
  }
};

struct BoosterSavedata {
  std::int64_t count = 0;

  void Fields(engine::FieldList& field) { field("count", count); }
};

// Separate types for the same data; all three inherit `Fields` and are stored alike, as a single
// count.
struct HintSavedata : BoosterSavedata {};
struct JokerSavedata : BoosterSavedata {};
struct UndoSavedata : BoosterSavedata {};

struct BoostersSavedata {
  HintSavedata hint;
  JokerSavedata joker;
  UndoSavedata undo;

  void Fields(engine::FieldList& field) {
    field("hint", hint);
    field("joker", joker);
    field("undo", undo);
  }
};

struct GameSavedata {
  ExtraMovesSavedata extraMoves;
  ShopSavedata shop;
  std::shared_ptr<SkinsSavedata> skins = std::make_shared<SkinsSavedata>();
  TutorialSavedata tutorial;
  CurrencySavedata currency;
  BoostersSavedata boosters;
  // Both are added to the player's level number to pick its content: the first for good, the
  // second until the level in progress is completed.
  int newLevelsContentOffset = 0;
  // For example, a version 0 player at level 150 was seeing level 55. `Migration_0` stores -49
  // above and -46 here, and 150 - 49 - 46 = 55. Once that level is completed only -49 counts, so
  // level 151 shows content 102, the first new one.
  int temporaryCurrentLevelContentOffset = 0;
  // A fresh record has the id 1, the lowest that the reader accepts.
  std::shared_ptr<LevelSavedata> level = std::make_shared<LevelSavedata>();

  void Fields(engine::FieldList& field) {
    field("extraMoves", extraMoves);
    field("shop", shop);
    field("skins", skins);
    field("tutorial", tutorial);
    field("currency", currency);
    field("boosters", boosters);
    field("newLevelsContentOffset", newLevelsContentOffset);
    field("temporaryCurrentLevelContentOffset", temporaryCurrentLevelContentOffset);
    field("level", level);
  }
};

}  // namespace tessera
