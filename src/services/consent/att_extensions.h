// The request for permission to track, which this platform does not have.
#pragma once

#include "ecs/logic.h"
#include "engine/scene/routine.h"

namespace tessera {

enum class AttAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

namespace AttExtensions {

void RequestAuthorizationTracking();
Routine RequestAuthorizationTrackingImpl();

}  // namespace AttExtensions

// Asks once the bootstrap is complete. The game asks within the consent flow instead.
class AttRequestLogic final : public ReactiveLogic {
 public:
  explicit AttRequestLogic(Context& context);

 private:
  void Handle(std::span<Entity* const> entities) override;
};

}  // namespace tessera
