// What the cards show: words, or pieces of their category's picture.
#pragma once

#include <array>
#include <string_view>

#include "app/config/scriptable_config.h"

namespace tessera {

enum class PuzzleType { Words, Images };
constexpr auto EnumNames(PuzzleType) {
  return std::to_array<std::string_view>({"Words", "Images"});
}

struct IPuzzleConfig {
  tessera::PuzzleType PuzzleType = tessera::PuzzleType::Words;

  void Fields(engine::FieldList& field) { field("PuzzleType", PuzzleType); }
};

using ScriptablePuzzleConfig = ScriptableConfig<IPuzzleConfig>;

}  // namespace tessera
