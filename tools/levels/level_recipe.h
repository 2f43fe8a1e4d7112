// Levels as their authors write them, and the rules that they must keep.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "levels/database/level_desc.h"

namespace tessera {

// What a level needs to know of a picture.
struct PictureInfo {
  int id = 0;
  std::string name;
  std::string ground;
  std::string pattern;

  void Fields(engine::FieldList& field) {
    field("id", id);
    field("name", name);
    field("ground", ground);
    field("pattern", pattern);
  }
};

// Written as ["panda", 4].
struct CategoryRecipe {
  std::string picture;
  int pieces = 0;
};

struct LevelRecipe {
  int id = 0;
  int moves = 0;
  int coins = 0;
  std::vector<int> columns;
  std::vector<CategoryRecipe> categories;

  void Fields(engine::FieldList& field) {
    field("id", id);
    field("moves", moves);
    field("coins", coins);
    field("columns", columns);
    field("categories", categories);
  }
};

// One line for each broken rule, naming the level; empty when all is well.
std::vector<std::string> FindBrokenRules(std::span<const LevelRecipe> levels,
                                         std::span<const PictureInfo> pictures);

// The JSON text of the `LevelsDatabase`, for levels that break no rule.
std::string WriteDatabase(std::span<const LevelRecipe> levels,
                          std::span<const PictureInfo> pictures);

}  // namespace tessera

template <>
struct engine::Codec<tessera::CategoryRecipe> {
  static void Read(const JsonReader& json, tessera::CategoryRecipe& category) {
    if (json.ElementCount() != 2) json.Fail("expected a picture's name and a number of pieces");
    category.picture = json.Element(0).AsString();
    Codec<int>::Read(json.Element(1), category.pieces);
  }
};
