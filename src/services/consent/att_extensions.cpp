/*
 * Only logs the request for tracking permission, whether called directly or by the logic that
 * reacts to `BootstrapComplete`; no dialog opens and no answer comes back.
 */
#include "services/consent/att_extensions.h"

#include "app/util/debug.h"

namespace tessera {

void AttExtensions::RequestAuthorizationTracking() { Debug::BrightLog("[Att] Request"); }

Routine AttExtensions::RequestAuthorizationTrackingImpl() { co_await NextFrame(); }

AttRequestLogic::AttRequestLogic(Context& context)
    : ReactiveLogic(context, Query::BootstrapComplete) {}

void AttRequestLogic::Handle(std::span<Entity* const>) {
  AttExtensions::RequestAuthorizationTracking();
}

}  // namespace tessera
