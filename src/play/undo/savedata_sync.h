// Keeps the saved level in step with the table, in every frame. It asks for no write of its own.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class SyncSavedataFeature final : public Feature {
 public:
  explicit SyncSavedataFeature(Context& context);
};

}  // namespace tessera
