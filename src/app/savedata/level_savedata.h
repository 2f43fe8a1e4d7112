// The saved state of the level in play. Piles count from their bottom card; -1 means "none".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace tessera {

struct CardSavedata {
  static constexpr bool kSerializable = true;

  int uniqueId = 0;
  std::optional<std::string> wordId;
  std::optional<std::string> imageId;
  std::optional<std::string> categoryId;
  // The card's position in its pile.
  int index = 0;
  bool isInPlay = true;
  bool isBackSide = true;
  bool isInWaste = false;
  bool isInStock = false;
  bool isJoker = false;
  bool isCategory = false;
  int foundationIndex = -1;
  int tableauIndex = -1;
  int lastTableauIndex = -1;
  bool isInvisible = false;
  // The card is still to be dealt onto the table.
  bool isPopulate = false;
  bool isCovered = false;
  int cardIndexInCategory = 0;

  void Fields(engine::FieldList& field) {
    field("uniqueId", uniqueId);
    field("wordId", wordId);
    field("imageId", imageId);
    field("categoryId", categoryId);
    field("index", index);
    field("isInPlay", isInPlay);
    field("isBackSide", isBackSide);
    field("isInWaste", isInWaste);
    field("isInStock", isInStock);
    field("isJoker", isJoker);
    field("isCategory", isCategory);
    field("foundationIndex", foundationIndex);
    field("tableauIndex", tableauIndex);
    field("lastTableauIndex", lastTableauIndex);
    field("isInvisible", isInvisible);
    field("isPopulate", isPopulate);
    field("isCovered", isCovered);
    field("cardIndexInCategory", cardIndexInCategory);
  }

  bool operator==(const CardSavedata&) const = default;
};

struct LevelStateSavedata {
  // Negative for no limit.
  int remainingMoves = 0;
  std::vector<CardSavedata> cards;
  // The cards as they were dealt.
  std::vector<CardSavedata> initials;

  void Fields(engine::FieldList& field) {
    field("remainingMoves", remainingMoves);
    field("cards", cards);
    field("initials", initials);
  }
};

struct LevelStateHistory {
  // Oldest first.
  std::vector<LevelStateSavedata> states;

  void Fields(engine::FieldList& field) { field("states", states); }
};

struct LevelSavedata {
  int id = 1;
  LevelStateSavedata current;
  std::shared_ptr<LevelStateHistory> history = std::make_shared<LevelStateHistory>();

  void Fields(engine::FieldList& field) {
    field("id", id);
    field("current", current);
    field("history", history);
  }
};

}  // namespace tessera
