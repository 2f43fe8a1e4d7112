// Asks a server for the time whenever the "ServerTime" feature entity gets `Reset`: at the start,
// on pause and resume, and after midnight. The entity has `ServerTime` once a request has finished,
// also one that failed.
#pragma once

#include <functional>
#include <string>

#include "ecs/logic.h"

namespace tessera {

class IServerTimeService {
 public:
  struct Answer {
    std::function<void(DateTime)> onTime;
    std::function<void(const std::string& message)> onFailure;
  };

  virtual ~IServerTimeService() = default;

  // Calls one of the two between logic passes, unless `owner` is gone by then.
  virtual void GetServerTimeUtcAsync(Lifetime owner, Answer answer) = 0;
};

class ServerTimeFeature final : public Feature {
 public:
  explicit ServerTimeFeature(Context& context);
};

namespace ServerTimeExtensions {

bool IsServerTimeSynced(const Context& context);

}  // namespace ServerTimeExtensions

}  // namespace tessera
