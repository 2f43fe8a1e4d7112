// Records that describe a level's deal card by card, by text ids. Nothing reads or writes them yet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace tessera {

// Nests plain records from a database of levels down to single words. Each lists its members to a
// FieldList under a text key. The keys are separate strings, so renaming a member does not change
// its key.
struct LevelLayoutWord {
  std::optional<std::string> WordId;
  int Image = 0;

  void Fields(engine::FieldList& field) {
    field("WordId", WordId);
    field("Image", Image);
  }
};

struct LevelLayoutCategory {
  // Without a value, no id was given, which is not the same as an empty one.
  std::optional<std::string> CategoryId;
  int Image = 0;
  std::vector<LevelLayoutWord> WordsData;

  void Fields(engine::FieldList& field) {
    field("CategoryId", CategoryId);
    field("Image", Image);
    field("WordsData", WordsData);
  }
};

struct LevelLayoutColumn {
  std::vector<std::string> Cards;

  void Fields(engine::FieldList& field) { field("Cards", Cards); }
};

struct LevelLayout {
  // Stays -1 if nothing sets it, which tells an unset limit from 0.
  int MovesLimit = -1;
  bool IsRandom = false;
  std::vector<LevelLayoutCategory> Categories;
  std::vector<std::string> Stock;
  std::vector<LevelLayoutColumn> CardColumns;

  void Fields(engine::FieldList& field) {
    field("MovesLimit", MovesLimit);
    field("IsRandom", IsRandom);
    field("Categories", Categories);
    field("Stock", Stock);
    field("CardColumns", CardColumns);
  }
};

struct LevelLayoutsDatabase {
  std::vector<LevelLayout> Levels;

  void Fields(engine::FieldList& field) { field("Levels", Levels); }
};

}  // namespace tessera
