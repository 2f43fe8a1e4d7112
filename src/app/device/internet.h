// Keeps the unique flag `InternetAvailable`, checked at the start and after each resume. The host
// to ask is set in "config/InternetCheck.json"; without one, the answer is no.
#pragma once

#include <functional>

#include "ecs/logic.h"

namespace tessera {

class IInternetService {
 public:
  virtual ~IInternetService() = default;

  // Answers between logic passes, unless `owner` is gone by then.
  virtual void CheckAsync(Lifetime owner, std::function<void(bool)> done) = 0;
};

class InternetFeature final : public Feature {
 public:
  explicit InternetFeature(Context& context);
};

}  // namespace tessera
