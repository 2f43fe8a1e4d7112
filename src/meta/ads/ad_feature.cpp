/*
 * Creates a feature's entity, gives it the level from the remote parameters and recomputes its
 * lock when a condition changes. Accept turns changes away until CreateFeature has run, so a
 * handler can use the entity unchecked.
 */
#include "meta/ads/ad_feature.h"

#include <algorithm>
#include <limits>

#include "meta/unlocks/unlocks.h"

namespace tessera {

int ClampToInt(std::int64_t remoteValue) {
  using Limits = std::numeric_limits<int>;
  // The limits are compared in 64 bits, before the narrowing: 3,000,000,000 becomes 2,147,483,647
  // where int has 32 bits.
  return static_cast<int>(std::clamp<std::int64_t>(remoteValue, Limits::min(), Limits::max()));
}

void AdFeatureInitializeLogic::CreateFeature() {
  _feature = &CreateLockedFeature(_context, _name);
  _feature->isRemainingSecondsEnabled(true);
  AdoptLevelToUnlock();
}

void AdFeatureInitializeLogic::UpdateLock() {
  AdoptLevelToUnlock();
  _feature->isLocked(!_context.isRemoteConfigActivated() || !_feature->isUnlockedByLevel());
}

bool AdFeatureInitializeLogic::Accept(const Entity& entity) {
  return _feature && (_context.isRemoteConfigActivated() ||
                      (&entity == _feature.get() && entity.isUnlockedByLevel()));
}

void AdFeatureInitializeLogic::AdoptLevelToUnlock() {
  // A level once set is not replaced here, so nothing may be adopted from parameters that are not
  // active yet.
  if (!_context.isRemoteConfigActivated() || _feature->hasLevelToUnlock()) return;
  if (const auto level = GetLevelToUnlock()) _feature->SetLevelToUnlock(ClampToInt(*level));
}

}  // namespace tessera
