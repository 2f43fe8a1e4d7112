#pragma once

#include "ecs/logic.h"

namespace tessera {

// Puts each configuration into its unique component. One that is missing or damaged is logged, and
// leaves its component with a null value.
class ConfigsInitializeLogic final : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;
  void Initialize() override;
};

}  // namespace tessera
