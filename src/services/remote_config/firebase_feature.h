// Sets the unique `RemoteConfigService`, starts the analytics service (`FirebaseInitialized`) and
// fetches the remote parameters (`RemoteConfigActivated`).
#pragma once

#include "ecs/logic.h"

namespace tessera {

class FirebaseFeature final : public Feature {
 public:
  explicit FirebaseFeature(Context& context);
};

}  // namespace tessera
