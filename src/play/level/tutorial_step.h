// Tells the tutorial level from the others, and counts the player's moves on it in `TutorialStep`.
#pragma once

#include "ecs/logic.h"

namespace tessera {

namespace TutorialExtensions {

// Whether the current level, or before there is one the saved level, is the first.
bool IsTutorial(Context& context);

}  // namespace TutorialExtensions

class ForcedTutorialInitializeLogic final : public ReactiveLogic {
 public:
  explicit ForcedTutorialInitializeLogic(Context& context);

 private:
  bool Accept(const Entity& entity) override;
  void Handle(std::span<Entity* const> entities) override;
};

class ForcedTutorialIncrementStepLogic final : public ReactiveLogic {
 public:
  explicit ForcedTutorialIncrementStepLogic(Context& context);

 private:
  bool Accept(const Entity& card) override;
  void Handle(std::span<Entity* const> cards) override;
};

}  // namespace tessera
