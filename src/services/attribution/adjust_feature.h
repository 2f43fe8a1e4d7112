// Starts the attribution service, tells it the outcome of the consent flow, and keeps the unique
// `AdjustAttribution` at what it reports.
#pragma once

#include "ecs/logic.h"

namespace tessera {

class AdjustFeature final : public Feature {
 public:
  explicit AdjustFeature(Context& context);
};

// For a service that is set to hold its first session back. The game does not use it.
class AdjustFirstSessionDelayLogic final : public ReactiveLogic {
 public:
  explicit AdjustFirstSessionDelayLogic(Context& context);

 private:
  bool Accept(const Entity& entity) override;
  void Handle(std::span<Entity* const> entities) override;
};

}  // namespace tessera
