// Logics that do nothing. They hold a place in the frame's order for work that the game has none of
// at present.
#pragma once

#include "ecs/logic.h"

namespace ECS {

class IdleInitializeLogic : public InitializeLogic {
 public:
  using InitializeLogic::InitializeLogic;

  void Initialize() final {}
};

class IdleReactiveLogic : public ReactiveLogic {
 public:
  IdleReactiveLogic(Context& context, const QueryChangeTypePair& change)
      : ReactiveLogic(context, change) {}

 private:
  void Handle(std::span<Entity* const>) final {}
};

}  // namespace ECS
