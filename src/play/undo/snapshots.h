// Records the undo history: a first state with every card, then one state for each frame in which
// cards changed, holding only those cards as that frame left them.
#pragma once

#include "ecs/logic.h"

namespace tessera {

// Touches every card when the history is empty, so that this frame's capture holds them all.
class CaptureInitialSnapshotLogic final : public ReactiveLogic {
 public:
  explicit CaptureInitialSnapshotLogic(Context& context);

 private:
  bool Accept(const Entity& history) override;
  void Handle(std::span<Entity* const> histories) override;
};

// Hands the frame's state to the saved level in a `Snapshot`.
class CaptureSnapshotLogic final : public ReactiveLogic {
 public:
  explicit CaptureSnapshotLogic(Context& context);

 private:
  bool Accept(const Entity& card) override;
  void Handle(std::span<Entity* const> cards) override;
};

// Empty and unused: the two captures stand apart in the frame, with the move count between them.
class SnapshotFeature final : public Feature {};

}  // namespace tessera
