// Operations on the saved game of a running context.
#pragma once

#include "app/savedata/savedata_factory.h"  // IWYU pragma: export
#include "ecs/context.h"

namespace tessera::SavedataExtensions {

// Sets the component again, so that whatever follows the history sees a change.
inline void ClearLevelSavedataHistory(Context& context) {
  const Shared<LevelStateHistory> history = context.levelStateHistory().Value;
  history->states.clear();
  context.SetLevelStateHistory(history);
}

}  // namespace tessera::SavedataExtensions
