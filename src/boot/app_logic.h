#pragma once

#include "app/savedata/savedata_storage.h"
#include "ecs/logic.h"

namespace tessera {

// A whole frame: the services that live for the entire run, the slot that the game goes into, the
// signals to the views, the write of the saved game and the cleanup.
class AppLogic final : public LogicGroup {
 public:
  AppLogic(Context& context, const Shared<const ISavedataSerializer>& serializer,
           const Shared<const ISavedataFactory>& savedataFactory);
};

}  // namespace tessera
