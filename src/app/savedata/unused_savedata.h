// Records that belong to no part of the saved game. Nothing reads or writes them.
#pragma once

#include "engine/core/fields.h"

namespace tessera {

struct GeneratorSavedata {
  int level = 0;

  void Fields(engine::FieldList& field) { field("level", level); }
};

struct LevelCurrencySavedata {
  double cash = 0;

  void Fields(engine::FieldList& field) { field("cash", cash); }
};

}  // namespace tessera
