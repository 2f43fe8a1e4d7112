// Reads the saved game at the start, and writes it whole at the end of any frame in which
// `SavedataWrite` is raised. It raises that itself now and then, and when the app is paused.
#pragma once

#include "app/savedata/savedata_storage.h"
#include "ecs/logic.h"

namespace tessera {

class SavedataFeature final : public Feature {
 public:
  // The final slot must exist.
  SavedataFeature(int actualVersion, Context& context,
                  const Shared<const ISavedataSerializer>& serializer,
                  const Shared<const ISavedataFactory>& savedataFactory);
};

}  // namespace tessera
