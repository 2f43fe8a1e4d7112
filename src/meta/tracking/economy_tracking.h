// Reports the coins and boosters that the player receives, spends and uses.
#pragma once

#include "meta/tracking/tracking_logic.h"

namespace tessera {

class EconomyTrackingFeature final : public Feature {
 public:
  explicit EconomyTrackingFeature(Context& context);
};

// Reports every attempt to use the joker. The game does not add it, and reports the uses instead.
class TrackOnJokerUseLogic final : public TrackingLogic {
 public:
  explicit TrackOnJokerUseLogic(Context& context) : TrackingLogic(context, Query::TryUse) {}

 private:
  bool Accept(const Entity& entity) override;
  void Handle(std::span<Entity* const> jokers) override;
};

}  // namespace tessera
