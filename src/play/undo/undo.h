// `UndoRequested` takes back the last recorded state and returns its move. `LevelStateHistory`
// holds the saved level's own history, and is set again after every change to it.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class UndoFeature final : public Feature {
 public:
  explicit UndoFeature(Context& context);
};

}  // namespace tessera
