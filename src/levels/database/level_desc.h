// The records of the level database.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace tessera {

// The content ids from `LoopStart` to `LoopEnd` repeat for ever.
namespace LevelConstants {

inline constexpr int LoopStart = 7;
inline constexpr int OriginalLoopEnd = 101;
inline constexpr int NewContentStart = 102;
inline constexpr int LoopEnd = 401;

}  // namespace LevelConstants

struct WordDesc {
  std::string Id;
  // The category's picture; it is read from the category card.
  int ImageIndex = 0;
  // The card shows the image named `Id`.
  bool IsImage = false;

  void Fields(engine::FieldList& field) {
    field("Id", Id);
    field("ImageIndex", ImageIndex);
    field("IsImage", IsImage);
  }
};

struct CategoryDesc {
  WordDesc CategoryWord;
  // The cards besides the category card.
  std::vector<WordDesc> Words;

  void Fields(engine::FieldList& field) {
    field("CategoryWord", CategoryWord);
    field("Words", Words);
  }
};

struct LevelDesc {
  int Id = 0;
  int MovesLimit = 0;
  int VictoryCoinsReward = 0;
  // How many cards are dealt into each column.
  std::vector<int> TableauColumnWordsCount;
  std::vector<CategoryDesc> Categories;

  void Fields(engine::FieldList& field) {
    field("Id", Id);
    field("MovesLimit", MovesLimit);
    field("VictoryCoinsReward", VictoryCoinsReward);
    field("TableauColumnWordsCount", TableauColumnWordsCount);
    field("Categories", Categories);
  }

  std::vector<int> WordCounts() const {
    std::vector<int> counts;
    counts.reserve(Categories.size());
    for (const auto& category : Categories) counts.push_back(std::ssize(category.Words));
    return counts;
  }
};

struct LevelsDatabase {
  std::vector<LevelDesc> Levels;

  void Fields(engine::FieldList& field) { field("Levels", Levels); }
};

}  // namespace tessera
